// The toolbar's registry state: the archived button list with the bar's caption and its default
// buttons, the application-wide toolbar parameters, the merge with changed defaults and the reset.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <memory>

namespace toolbar_state
{
// Keeps the bar's buttons, caption and default lists in the registry, along with parameters common
// to the application. LoadState hands the stored bytes to Serialize, which reads the whole list
// before ApplyLoadedButtons replaces the live buttons; the reset list follows, and then the merge
// with changed defaults, which edits that reset list. Button lists read here own their objects
// until they are moved on or deleted, so every failure path has to empty them. SaveState writes
// the same values, the extra lists only after the buttons themselves.
constexpr int kMRUWidthVersion = 0x601FF;
constexpr UINT kArchiveBufferSize = 4096;
constexpr UINT kMemFileGrowth = 1024;
// Cleared from each loaded button, so none comes back checked or held down from the earlier
// session.
constexpr UINT kUnloadableStyle = CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StatePressed;

constexpr LPCTSTR kButtonsValue = L"Buttons";
constexpr LPCTSTR kNameValue = L"Name";
constexpr LPCTSTR kOriginalItemsValue = L"OriginalItems";
constexpr LPCTSTR kResetItemsValue = L"OrigResetItems";
constexpr LPCTSTR kLargeIconsValue = L"LargeIcons";
constexpr LPCTSTR kCommandsUsageValue = L"CommandsUsage";

CString SectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZToolBars", lpszProfileName);
}

CString ParametersKey(LPCTSTR lpszProfileName)
{
    return SectionPath(lpszProfileName) + L"RUZToolbarParameters";
}

BOOL IsResourceUpdateMode()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->m_bResourceUpdateMode;
}

BOOL ReadsMRUWidth()
{
    // Without a workspace, or with a data version of -1, the stored width is left unread.
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() != -1 &&
           pWorkspace->GetDataVersion() > kMRUWidthVersion;
}

void DeleteObjects(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

CZUVIToolbarButton* FindEqual(const CObList& list, const CZUVIToolbarButton& button)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = static_cast<CZUVIToolbarButton*>(list.GetNext(pos));
        if (pOther->IsEqualTo(button))
            return pOther;
    }
    return nullptr;
}

}  // namespace toolbar_state

// --- the archive ---

void CZUVIToolBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The base part comes first in both directions, and a locked bar ends there both when
        // storing and when loading; the two branches must keep the same order.
        CZUVIBaseToolBar::Serialize(ar);
        if (m_bLocked)
            return;
        // Borrows the pointers: CObList does not delete its elements, so the buttons still belong
        // to m_Buttons. Those that cannot be dragged are left out.
        CObList stored;
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        {
            CObject* pButton = m_Buttons.GetNext(pos);
            if (static_cast<CZUVIToolbarButton*>(pButton)->CanBeDragged())
                stored.AddTail(pButton);
        }
        // Writes a count and then the objects, the form ReadButtonList takes apart again.
        stored.Serialize(ar);
        CString strName;
        if (GetSafeHwnd() != nullptr)
            GetWindowText(strName);
        // The width is last, so a reader that skips it for older data misreads nothing else.
        ar << m_bTextLabels << strName << m_nMRUWidth;
        return;
    }

    // Everything is read before anything changes, so that a damaged archive leaves the bar as it was.
    const DWORD dwBarStyle = m_dwBarStyle;
    const BOOL bRecentVisible = m_bRecentVisibleState;
    CObList loaded;
    CZUVIToolbarButton::ImageRegistrationHold hold;
    try
    {
        CZUVIBaseToolBar::Serialize(ar);
        if (m_bLocked)
            return;
        ReadButtonList(ar, loaded);
        BOOL bTextLabels = FALSE;
        CString strName;
        ar >> bTextLabels >> strName;
        // Starts from the current width, which therefore stays when the archive's width is not
        // read.
        int nMRUWidth = m_nMRUWidth;
        if (toolbar_state::ReadsMRUWidth())
            ar >> nMRUWidth;

        // Moves the buttons out of loaded, so after this call the catch block finds no list left
        // to delete.
        ApplyLoadedButtons(loaded);
        hold.Commit();
        if (AllowsTextLabels())
            m_bTextLabels = bTextLabels;
        RepositionButtons();
        if (GetSafeHwnd() != nullptr)
            SetWindowText(strName);
        // Runs after the swap, because it works on the bar's own buttons by index.
        RemoveNonPermittedButtons();
        m_nMRUWidth = nMRUWidth;
    }
    catch (CException*)
    {
        toolbar_state::DeleteObjects(loaded);
        m_dwBarStyle = dwBarStyle;
        m_bRecentVisibleState = bRecentVisible;
        // Passes the same exception on; the caller has to delete it, as LoadState does.
        throw;
    }
}

// Every element must be a button, present once and not null; the count cannot exceed what the
// archive still holds.
void CZUVIToolBar::ReadButtonList(CArchive& ar, CObList& buttons)
{
    const DWORD_PTR nCount = ar.ReadCount();
    CFile* pFile = ar.GetFile();
    const ULONGLONG nLeft = pFile != nullptr ? pFile->GetLength() : 0;
    // Each stored object begins with a tag of at least one WORD, so 4096 bytes cannot hold more
    // than 2048 objects. A larger count is refused before the loop allocates anything. Without a
    // file nLeft is 0 and only an empty list passes.
    if (nCount > nLeft / sizeof(WORD))
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (DWORD_PTR i = 0; i < nCount; ++i)
    {
        // A reference would be a button listed twice, or a child of a menu listed beside it.
        buttons.AddTail(ar.ReadNewObject(RUNTIME_CLASS(CZUVIToolbarButton)));
    }
}

// Takes over the buttons and leaves the list empty. The chevron is not part of the loaded list, so
// it is copied through its runtime class before RemoveAllButtons and added again at the end, where
// RepositionButtons looks for it after the last button. m_pCustomizeBtn must then point to the
// copy.
void CZUVIToolBar::ApplyLoadedButtons(CObList& buttons)
{
    CZUVIToolbarButton* pChevronCopy = nullptr;
    if (m_pCustomizeBtn != nullptr)
    {
        pChevronCopy = static_cast<CZUVIToolbarButton*>(m_pCustomizeBtn->GetRuntimeClass()->CreateObject());
        if (pChevronCopy != nullptr)
            pChevronCopy->CopyFrom(*m_pCustomizeBtn);
    }
    RemoveAllButtons();
    while (!buttons.IsEmpty())
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(buttons.RemoveHead());
        pButton->m_nStyle &= ~toolbar_state::kUnloadableStyle;
        pButton->OnChangeParent(this);
        m_Buttons.AddTail(pButton);
    }
    if (pChevronCopy != nullptr)
    {
        m_Buttons.AddTail(pChevronCopy);
        pChevronCopy->OnChangeParent(this);
        m_pCustomizeBtn = pChevronCopy;
    }
}

void CZUVIToolBar::RemoveNonPermittedButtons()
{
    // Goes backwards, so a removal shifts only indices already visited.
    for (int i = GetButtonCount() - 1; i >= 0; --i)
    {
        const UINT nID = GetButton(i)->m_nID;
        if (!IsCommandPermitted(nID))
            RemoveButton(i);
    }
}

// A registry value holding a button list; a damaged one is refused whole (FALSE, the list empty).
BOOL CZUVIToolBar::ReadButtonsValue(CZUVIRegistry& registry, LPCTSTR lpszName, CObList& buttons)
{
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!registry.ReadBinary(lpszName, pData, nBytes) || pData == nullptr)
        return FALSE;
    // Takes ownership of the buffer at once, so each way out frees it. CMemFile only reads from
    // these bytes, so they must be declared before it and outlive it.
    const std::unique_ptr<BYTE[]> bytes(pData);
    CZUVIToolbarButton::ImageRegistrationHold hold;
    try
    {
        CMemFile file(bytes.get(), nBytes);
        CArchive ar(&file, CArchive::load, toolbar_state::kArchiveBufferSize);
        ReadButtonList(ar, buttons);
        hold.Commit();
        return TRUE;
    }
    catch (CException* pException)
    {
        pException->Delete();
        // Reading may fail halfway, so the buttons already read are deleted here.
        toolbar_state::DeleteObjects(buttons);
        return FALSE;
    }
}

// --- the bar's key ---

CString CZUVIToolBar::StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    return BarStateKey(toolbar_state::SectionPath(lpszProfileName), L"RUZToolBar", nIndex, uiID);
}

BOOL CZUVIToolBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    BOOL bRead = FALSE;
    {
        // The inner block ends the provider's life before the base class loads its own part.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        // With no key or no button value the method stops here, and neither the base state nor the
        // layout is touched.
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex, uiID)))
            return FALSE;
        BYTE* pData = nullptr;
        UINT nBytes = 0;
        if (!registry.ReadBinary(toolbar_state::kButtonsValue, pData, nBytes) || pData == nullptr)
            return FALSE;
        const std::unique_ptr<BYTE[]> bytes(pData);
        try
        {
            CMemFile file(bytes.get(), nBytes);
            CArchive ar(&file, CArchive::load, toolbar_state::kArchiveBufferSize);
            Serialize(ar);
            bRead = TRUE;
        }
        catch (CException* pException)
        {
            // A damaged archive was refused whole: the bar keeps the buttons it had.
            pException->Delete();
        }
        // Comes before LoadOriginalItems, since the merge may add to and remove from the reset
        // list loaded here.
        LoadResetItems(registry);
        if (bRead && toolbar_state::IsResourceUpdateMode())
            LoadOriginalItems(registry);
    }
    // The base state is loaded even when the button archive was refused, and the result is that of
    // the base class alone. The layout follows once buttons and base state are both in place.
    const BOOL bLoaded = CZUVIControlBar::LoadState(lpszProfileName, nIndex, uiID);
    AdjustLayout();
    return bLoaded;
}

// Buttons that do not archive (a menu nested deeper than a load takes) or that the registry refuses
// leave the stored ones as they were, and the save answers FALSE.
BOOL CZUVIToolBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    BOOL bButtons = TRUE;
    try
    {
        CMemFile file(toolbar_state::kMemFileGrowth);
        {
            CArchive ar(&file, CArchive::store, toolbar_state::kArchiveBufferSize);
            Serialize(ar);
            // Flushes the archive's buffer into the file; before that, GetLength and Detach would
            // miss the last bytes.
            ar.Close();
        }
        const UINT nBytes = UINT(file.GetLength());
        // Detach hands over the block CMemFile allocated with the C runtime, so it is released
        // with free and not delete.
        const std::unique_ptr<BYTE, decltype(&free)> bytes(file.Detach(), &free);
        if (nBytes > 0)
        {
            CZUVIRegistryProvider provider;
            CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
            if (registry.CreateKey(StateKey(lpszProfileName, nIndex, uiID)))
            {
                CString strName;
                if (GetSafeHwnd() != nullptr)
                {
                    GetWindowText(strName);
                    registry.WriteString(toolbar_state::kNameValue, strName);
                }
                bButtons = registry.WriteBinary(toolbar_state::kButtonsValue, bytes.get(), nBytes);
                // The default and reset lists are written only after the buttons were, so they do
                // not get ahead of a button value that was refused.
                if (bButtons)
                {
                    if (toolbar_state::IsResourceUpdateMode())
                        SaveOriginalItems(registry);
                    SaveResetItems(registry);
                }
            }
            else
                bButtons = FALSE;
        }
    }
    catch (CException* pException)
    {
        pException->Delete();
        bButtons = FALSE;
    }
    // The base state is saved even if the buttons failed; the answer is TRUE only when both
    // succeeded.
    const BOOL bBar = CZUVIControlBar::SaveState(lpszProfileName, nIndex, uiID);
    return bButtons && bBar;
}

BOOL CZUVIToolBar::DeleteSavedState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.DeleteKeyTree(StateKey(lpszProfileName, nIndex, uiID));
}

// --- default and reset buttons ---

void CZUVIToolBar::SaveOriginalItems(CZUVIRegistry& registry)
{
    if (!m_OrigButtons.IsEmpty())
        registry.WriteObList(toolbar_state::kOriginalItemsValue, m_OrigButtons);
}

BOOL CZUVIToolBar::LoadOriginalItems(CZUVIRegistry& registry)
{
    // Holds the defaults as they were at the time of saving. RestoreButtonsFromList only compares
    // and copies from them, so they are deleted here afterwards.
    CObList previous;
    if (!ReadButtonsValue(registry, toolbar_state::kOriginalItemsValue, previous))
        return FALSE;
    const BOOL bRestored = RestoreButtonsFromList(previous);
    toolbar_state::DeleteObjects(previous);
    return bRestored;
}

void CZUVIToolBar::SaveResetItems(CZUVIRegistry& registry)
{
    if (!m_OrigResetButtons.IsEmpty())
        registry.WriteObList(toolbar_state::kResetItemsValue, m_OrigResetButtons);
}

BOOL CZUVIToolBar::LoadResetItems(CZUVIRegistry& registry)
{
    CObList loaded;
    // The present reset list is given up only once a complete, non-empty replacement has been
    // read.
    if (!ReadButtonsValue(registry, toolbar_state::kResetItemsValue, loaded) || loaded.IsEmpty())
        return FALSE;
    DeleteButtonList(m_OrigResetButtons);
    while (!loaded.IsEmpty())
        m_OrigResetButtons.AddTail(loaded.RemoveHead());
    return TRUE;
}

// Merges in three passes: defaults that are gone are removed, new ones are inserted, and then both
// lists are compared in order. With old defaults A, B, C and new ones A, C, D, an unedited bar
// loses B and gets D at index 2, while the user's own buttons stay.
BOOL CZUVIToolBar::RestoreButtonsFromList(const CObList& previousDefaults)
{
    m_bResourceWasChanged = FALSE;

    for (POSITION pos = previousDefaults.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pPrevious = static_cast<const CZUVIToolbarButton*>(previousDefaults.GetNext(pos));
        if (toolbar_state::FindEqual(m_OrigButtons, *pPrevious) != nullptr)
            continue;
        m_bResourceWasChanged = TRUE;
        RemoveButton(FindCommandIndex(pPrevious->m_nID));
        if (m_bQuickCustomize)
        {
            for (POSITION resetPos = m_OrigResetButtons.GetHeadPosition(); resetPos != nullptr;)
            {
                // Remembered because GetNext moves resetPos on, and RemoveAt needs the position of
                // the button just read.
                const POSITION current = resetPos;
                auto* pReset = static_cast<CZUVIToolbarButton*>(m_OrigResetButtons.GetNext(resetPos));
                if (pReset->m_nID == pPrevious->m_nID)
                {
                    m_OrigResetButtons.RemoveAt(current);
                    delete pReset;
                    break;
                }
            }
        }
    }

    int nPosition = 0;
    for (POSITION pos = m_OrigButtons.GetHeadPosition(); pos != nullptr; ++nPosition)
    {
        const auto* pDefault = static_cast<const CZUVIToolbarButton*>(m_OrigButtons.GetNext(pos));
        if (toolbar_state::FindEqual(previousDefaults, *pDefault) != nullptr)
            continue;
        m_bResourceWasChanged = TRUE;
        // The position in the default list may lie past the end of a bar the user has shortened:
        // position 7 in a bar of 5 buttons becomes 5, the end.
        const int nInsertAt = std::min(nPosition, GetButtonCount());
        // Command 0 marks a separator.
        if (pDefault->m_nID == 0)
        {
            InsertSeparator(nInsertAt);
            continue;
        }
        const CZUVIToolbarButton button(pDefault->m_nID, GetDefaultImage(pDefault->m_nID), nullptr, FALSE, m_bLocked);
        InsertButtonCopy(button, nInsertAt);
        if (m_bQuickCustomize)
        {
            // A separate heap copy, because the reset list owns its buttons and the one above is a
            // local.
            auto* pReset = new CZUVIToolbarButton;
            pReset->CopyFrom(button);
            // FindIndex gives null past the end of the list, and the copy is then appended.
            const POSITION resetPos = m_OrigResetButtons.FindIndex(nInsertAt);
            if (resetPos == nullptr)
                m_OrigResetButtons.AddTail(pReset);
            else
                m_OrigResetButtons.InsertBefore(resetPos, pReset);
        }
    }

    POSITION previousPos = previousDefaults.GetHeadPosition();
    POSITION defaultPos = m_OrigButtons.GetHeadPosition();
    if (previousDefaults.GetCount() != m_OrigButtons.GetCount())
        m_bResourceWasChanged = TRUE;
    // Catches a mere change of order: going from A, B to B, A, the first two passes find nothing,
    // but the pairs differ. Only the flag is set; no button is moved.
    while (previousPos != nullptr && defaultPos != nullptr)
    {
        const auto* pPrevious = static_cast<const CZUVIToolbarButton*>(previousDefaults.GetNext(previousPos));
        const auto* pDefault = static_cast<const CZUVIToolbarButton*>(m_OrigButtons.GetNext(defaultPos));
        if (!pPrevious->IsEqualTo(*pDefault))
            m_bResourceWasChanged = TRUE;
    }
    return TRUE;
}

void CZUVIToolBar::RestoreOriginalButtons()
{
    // Without an original resource there is nothing to reload, and the buttons stay as they are.
    if (m_uiOriginalResID == 0)
        return;
    LoadToolBarSet(m_uiOriginalResID, 0, 0, m_bLocked);
    AdjustLayout();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CZUVIToolBar::OnResetPrompt(WPARAM, LPARAM)
{
    CString strCaption;
    GetWindowText(strCaption);
    strCaption.Trim();
    CString strPrompt;
    {
        // Covers only the loading of the strings; the block ends before the message box opens.
        CZUVILocalResource localResource;
        if (strCaption.IsEmpty())
            strCaption.LoadString(IDS_ZUVI_TOOLBAR_UNTITLED);
        CString strFormat;
        strFormat.LoadString(IDS_ZUVI_TOOLBAR_RESET_PROMPT);
        strPrompt.Format(strFormat, strCaption.GetString());
    }
    if (ZUVIMessageBoxOwned(GetSafeHwnd(), strPrompt, nullptr, MB_OKCANCEL | MB_ICONWARNING) == IDOK)
        RestoreOriginalButtons();
    return 0;
}

// --- application-wide parameters ---

std::array<CZUVIToolBar::Parameter, 8> CZUVIToolBar::ParameterTable(int& nMenuAnimation, int& nLook2000)
{
    // Ties each value name to the variable it is read into or written from, so loading and saving
    // cannot drift apart. Menu animation and Look2000 go through setters, so the caller lends
    // locals for them; these must outlive the table, which keeps their addresses.
    return {{{L"Tooltips", &s_bShowTooltips},
             {L"ShortcutKeys", &s_bShowShortcutKeys},
             {toolbar_state::kLargeIconsValue, &s_bLargeIcons},
             {L"MenuAnimation", &nMenuAnimation},
             {L"RecentlyUsedMenus", &s_bRecentlyUsedMenus},
             {L"MenuShadows", &CZUVIPopupMenu::s_bMenuShadows},
             {L"ShowAllMenusAfterDelay", &s_bShowAllMenusAfterDelay},
             {L"Look2000", &nLook2000}}};
}

BOOL CZUVIToolBar::LoadParameters(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(toolbar_state::ParametersKey(lpszProfileName)))
        return FALSE;
    int nMenuAnimation = 0, nLook2000 = 0;
    const auto parameters = ParameterTable(nMenuAnimation, nLook2000);
    // Stops at the first value that cannot be read: the later ones keep what they had, and the
    // usage counts are then not read either.
    const BOOL bAllRead = std::all_of(parameters.begin(), parameters.end(),
                                      [&registry](const Parameter& p) { return registry.ReadInt(p.name, *p.value); }) &&
                          registry.ReadObject(toolbar_state::kCommandsUsageValue, s_usageCount);
    // The setters run even after a partial read, with 0 for an animation or look that was not
    // reached.
    CZUVIPopupMenu::SetAnimationKind(nMenuAnimation);
    SwitchLargeIcons(s_bLargeIcons);
    CZUVIVisualManager::GetCurrentManager()->SetLook2000(nLook2000);
    return bAllRead;
}

BOOL CZUVIToolBar::SaveParameters(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(toolbar_state::ParametersKey(lpszProfileName)))
        return FALSE;
    // Both locals are filled before the table is used, since it writes whatever its pointers lead
    // to.
    int nMenuAnimation = CZUVIPopupMenu::GetStoredAnimationKind();
    int nLook2000 = CZUVIVisualManager::GetCurrentManager()->IsLook2000();
    const auto parameters = ParameterTable(nMenuAnimation, nLook2000);
    // Stops at the first failed write; values written before it stay in the registry.
    return std::all_of(parameters.begin(), parameters.end(),
                       [&registry](const Parameter& p) { return registry.WriteInt(p.name, *p.value); }) &&
           registry.WriteObject(toolbar_state::kCommandsUsageValue, s_usageCount);
}

// Reads just this one flag and does not switch the icons, unlike LoadParameters.
BOOL CZUVIToolBar::LoadLargeIconsParameter(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(toolbar_state::ParametersKey(lpszProfileName)) &&
           registry.ReadInt(toolbar_state::kLargeIconsValue, s_bLargeIcons);
}
