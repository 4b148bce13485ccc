/*
 * Supplies the behaviour ribbon elements share: texts, size modes, copies, search, key tips,
 * commands, popups, redrawing and accessibility. An element reaches its window through its bar,
 * its category or the menu bar that holds it, and many methods try these in a fixed order. A copy
 * is tied to its original by m_pOriginal and the original's m_copies, which have to change
 * together; its commands run through the original. Popup state is spread over m_pPopupMenu,
 * m_bIsDroppedDown and m_bMenuNotified, so opening and closing go through the methods that reset
 * them together.
 */
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIBaseRibbonElement, CZUVIBaseAccessibleObject)

namespace base_ribbon_element
{
BOOL IsUserToolCommand(UINT nID)
{
    // The tools manager is optional; without one no id counts as a user tool.
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(nID) != nullptr;
}

BOOL IsUserToolsPlaceholder(UINT nID)
{
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->GetToolsEntryCmd() == nID;
}

CString StrippedLabel(CString text)
{
    ZUVIGlobalUtils.StripMnemonicMarks(text);
    return text;
}
}  // namespace base_ribbon_element

using base_ribbon_element::IsUserToolCommand;
using base_ribbon_element::IsUserToolsPlaceholder;

CZUVIBaseRibbonElement::CZUVIBaseRibbonElement() = default;

CZUVIBaseRibbonElement::~CZUVIBaseRibbonElement()
{
    if (m_pPopupMenu != nullptr)
    {
        CZUVIPopupMenu* pPopup = m_pPopupMenu;
        // The link is cut on both sides before the popup is closed. Otherwise its closing could
        // call back into an element that is already being destroyed.
        m_pPopupMenu = nullptr;
        pPopup->SetRibbonElement(nullptr);
        if (::IsWindow(pPopup->GetSafeHwnd()))
            pPopup->SendMessage(WM_CLOSE);
    }
    // Copies in popups and on the toolbar may outlive this element; they must not reach it again.
    for (CZUVIBaseRibbonElement* pCopy : m_copies)
        pCopy->m_pOriginal = nullptr;
    // Takes this element out of its original's list of copies, which would otherwise keep a
    // dangling pointer. The loop above writes m_pOriginal directly because LinkOriginal would
    // erase from the very list being walked.
    LinkOriginal(nullptr);
}

// --- parents and hosts ---

CWnd* CZUVIBaseRibbonElement::GetParentWnd() const
{
    // The element's own bar wins; the category's bar is the fallback, and null means the element
    // is not attached to either.
    if (m_pRibbonBar != nullptr)
        return m_pRibbonBar;
    return m_pParentCategory != nullptr ? m_pParentCategory->GetParentRibbonBar() : nullptr;
}

BOOL CZUVIBaseRibbonElement::IsInMenuModePanel() const
{
    if (m_bForcedMenuModePanel)
        return TRUE;
    // The forced flag has already been tested, so from here the answer depends on the panel of the
    // menu bar; an element outside a menu bar gets FALSE.
    const CZUVIRibbonPanel* pPanel = m_pParentMenuBar != nullptr ? m_pParentMenuBar->GetPanel() : nullptr;
    return pPanel != nullptr && pPanel->IsMenuMode();
}

BOOL CZUVIBaseRibbonElement::IsInMenu(BOOL) const
{
    return m_pParentMenuBar != nullptr;
}

BOOL CZUVIBaseRibbonElement::IsFrameActive() const
{
    // Without a bar window there is no frame to ask, and the element counts as active.
    // IsFrameMaximized answers FALSE in the same situation.
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return TRUE;
    CWnd* pFrame = m_pRibbonBar->GetParent();
    return pFrame == nullptr || CZUVIVisualManager::GetCurrentManager()->GetFrameActiveState(pFrame);
}

BOOL CZUVIBaseRibbonElement::IsFrameMaximized() const
{
    CWnd* pFrame =
        m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr ? m_pRibbonBar->GetParent() : nullptr;
    return pFrame != nullptr && pFrame->IsZoomed();
}

UINT CZUVIBaseRibbonElement::GetListTextFormat() const
{
    return m_bShowPrefix ? DT_SINGLELINE | DT_VCENTER : DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
}

int CZUVIBaseRibbonElement::GetPanelThemeState() const
{
    return 0;
}

CZUVIRibbonPanel* CZUVIBaseRibbonElement::GetParentPanel() const
{
    // A menu bar settles the answer even if its panel is null; the search through the category is
    // for elements outside a menu.
    if (m_pParentMenuBar != nullptr)
        return m_pParentMenuBar->GetPanel();
    return m_pParentCategory != nullptr ? m_pParentCategory->FindPanelWithElement(this) : nullptr;
}

void CZUVIBaseRibbonElement::SetParentRibbonBar(CZUVIRibbonBar* pBar)
{
    m_pRibbonBar = pBar;
    m_bOnStatusBar = pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar));
}

CWnd* CZUVIBaseRibbonElement::GetNotifyWnd() const
{
    // An explicitly set window takes precedence. Otherwise commands go to the parent of the bar,
    // and the result is null until the bar has a window.
    if (m_pNotifyWnd != nullptr)
        return m_pNotifyWnd;
    CWnd* pHost = GetParentWnd();
    return pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetParent() : nullptr;
}

CWnd* CZUVIBaseRibbonElement::GetAccHostWnd()
{
    // An element shown in a popup can have a ribbon bar as well, so the popup's menu bar is tested
    // first.
    if (m_bHostedInPopup && m_pParentMenuBar != nullptr)
        return m_pParentMenuBar;
    if (m_pRibbonBar != nullptr)
        return m_pRibbonBar;
    if (m_pParentMenuBar != nullptr)
        return m_pParentMenuBar;
    return m_pParentCategory != nullptr ? m_pParentCategory->GetParentRibbonBar() : nullptr;
}

// --- texts ---

void CZUVIBaseRibbonElement::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText != nullptr ? lpszText : L"";
    // The text may carry the keys after a line break: "Open\nO" sets the text "Open" and the keys
    // "O". Without a line break the keys set earlier stay.
    const int nNewLine = m_strText.Find(L'\n');
    if (nNewLine >= 0)
    {
        m_strKeys = m_strText.Mid(nNewLine + 1);
        m_strText = m_strText.Left(nNewLine);
    }
    // Runs after the split, so it trims the label and leaves the keys as they were given.
    if (ZUVIGlobalData.ribbonOptions[1])
        m_strText.Trim();
}

void CZUVIBaseRibbonElement::SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys)
{
    m_strKeys = lpszKeys != nullptr ? lpszKeys : L"";
    m_strMenuKeys = lpszMenuKeys != nullptr ? lpszMenuKeys : L"";
}

void CZUVIBaseRibbonElement::SetToolTipText(LPCTSTR lpszText)
{
    m_strToolTip = lpszText != nullptr ? lpszText : L"";
}

void CZUVIBaseRibbonElement::SetDescription(LPCTSTR lpszText)
{
    m_strDescription = lpszText != nullptr ? lpszText : L"";
}

CString CZUVIBaseRibbonElement::GetToolTipText() const
{
    // No tip while the element's own drop-down is open.
    if (IsDroppedDown())
        return CString();
    CString tip = m_strToolTip;
    // A toolbar copy without a tip falls back to its label, stripped of mnemonic marks.
    if (tip.IsEmpty() && m_bQATCopy)
        tip = base_ribbon_element::StrippedLabel(m_strText);
    if (!m_bShortcutInToolTip || tip.IsEmpty())
        return tip;
    CFrameWnd* pFrame = ZUVIFindParentFrameWnd(GetParentWnd());
    if (pFrame == nullptr)
        return tip;
    CFrameWnd* pTop = pFrame->GetTopLevelFrame() != nullptr ? pFrame->GetTopLevelFrame() : pFrame;
    CString shortcut;
    // The top-level frame is asked first and the active child frame second. A command "Save" bound
    // to Ctrl+S in either of them gives "Save (Ctrl+S)".
    BOOL bFound = CZUVIKeyboardManager::FindDefaultAccelerator(GetID(), shortcut, pTop, TRUE);
    CFrameWnd* pChild = pTop->GetActiveFrame();
    // GetActiveFrame returns the frame itself when it has no active child, hence the comparison
    // with pTop.
    if (!bFound && pChild != nullptr && pChild != pTop)
        bFound = CZUVIKeyboardManager::FindDefaultAccelerator(GetID(), shortcut, pChild, FALSE);
    if (bFound)
        tip += L" (" + shortcut + L")";
    return tip;
}

void CZUVIBaseRibbonElement::LoadCommandTexts()
{
    if (!m_bLoadCommandTexts || HasNoCommand())
        return;
    CString resource;
    // A missing string resource leaves the texts as they are; they are cleared only after a
    // successful load.
    if (!resource.LoadString(m_nID))
        return;
    m_strToolTip.Empty();
    m_strDescription.Empty();
    // The part before the first line break is the description and the next part the tip: "Opens a
    // file\nOpen" gives the tip "Open". Text after a second line break is ignored.
    const int nNewLine = resource.Find(L'\n');
    m_strDescription = nNewLine >= 0 ? resource.Left(nNewLine) : resource;
    if (nNewLine >= 0)
    {
        const CString rest = resource.Mid(nNewLine + 1);
        const int nNext = rest.Find(L'\n');
        m_strToolTip = nNext >= 0 ? rest.Left(nNext) : rest;
    }
    ZUVIGlobalUtils.StripMnemonicMarks(m_strToolTip);
}

void CZUVIBaseRibbonElement::OnAfterChangeRect(CDC*)
{
    // Loading waits until the element is given a place. A tip that is already set blocks it, so
    // neither that tip nor the description is overwritten.
    if (m_strToolTip.IsEmpty())
        LoadCommandTexts();
}

void CZUVIBaseRibbonElement::SetFromCustomData(const CZUVIRibbonCustomElementData& data)
{
    SetText(data.name);
    m_nCustomFlags = data.nFlags;
}

// --- size modes ---

CSize CZUVIBaseRibbonElement::GetSize(CDC* pDC)
{
    // A hidden element takes no room, whatever mode it is in.
    if (IsHidden())
        return CSize(0, 0);
    if (m_bIntermediate)
        return GetIntermediateSize(pDC);
    if (m_bCompact)
        return GetCompactSize(pDC);
    return GetRegularSize(pDC);
}

BOOL CZUVIBaseRibbonElement::CanShrink() const
{
    if (IsAlwaysLarge() || m_bCompact)
        return FALSE;
    // Shrinking goes from regular to intermediate to compact, and the question is whether the next
    // step exists.
    return m_bIntermediate ? HasCompactMode() : HasIntermediateMode();
}

void CZUVIBaseRibbonElement::SetCompactMode(BOOL bCompact)
{
    if (bCompact)
    {
        if (m_bCompact)
            return;
        // Each call with TRUE goes one step down: a regular element becomes intermediate, and a
        // second call makes it compact. A step the element does not support leaves the mode
        // unchanged.
        if (m_bIntermediate)
        {
            if (HasCompactMode())
            {
                m_bIntermediate = FALSE;
                m_bCompact = TRUE;
            }
        }
        else if (HasIntermediateMode())
            m_bIntermediate = TRUE;
        return;
    }
    // FALSE undoes the compact step alone; an intermediate element stays intermediate.
    if (!m_bCompact)
        return;
    m_bCompact = FALSE;
    m_bIntermediate = HasIntermediateMode();
}

void CZUVIBaseRibbonElement::ResetMode(BOOL bInMenu)
{
    m_bCompact = FALSE;
    m_bIntermediate = FALSE;
    // Elements in a group or a menu start in their smallest supported mode. The others start
    // regular unless they have no large mode.
    if (m_pParentGroup != nullptr || bInMenu)
    {
        if (HasCompactMode())
            m_bCompact = TRUE;
        else if (HasIntermediateMode())
            m_bIntermediate = TRUE;
    }
    else if (!HasLargeMode() && HasIntermediateMode())
        m_bIntermediate = TRUE;
}

CSize CZUVIBaseRibbonElement::GetTextSize(CDC* pDC)
{
    OnCalcTextSize(pDC);
    // The regular size is returned whichever mode is current, unlike GetSize.
    return GetRegularSize(pDC);
}

BOOL CZUVIBaseRibbonElement::StretchToHeight(CDC*, int nHeight)
{
    // Only the regular mode stretches. FALSE means the rectangle was not touched; otherwise the
    // top stays and the bottom moves.
    if (!CanStretchVertically() || m_bCompact || m_bIntermediate)
        return FALSE;
    m_rect.bottom = m_rect.top + nHeight;
    return TRUE;
}

// --- images ---

CSize CZUVIBaseRibbonElement::GetImageSize(RibbonImageType) const
{
    return CSize(0, 0);
}

BOOL CZUVIBaseRibbonElement::DrawImage(CDC*, RibbonImageType, CRect)
{
    return FALSE;
}

HICON CZUVIBaseRibbonElement::GetIcon(BOOL) const
{
    return nullptr;
}

BOOL CZUVIBaseRibbonElement::OnDrawMenuImage(CDC* pDC, CRect rect)
{
    DrawImage(pDC, RibbonImageSmall, rect);
    return TRUE;
}

int CZUVIBaseRibbonElement::GetDropDownWidth() const
{
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    return size.cx;
}

// --- visibility ---

BOOL CZUVIBaseRibbonElement::IsHidden() const
{
    if (!CZUVIToolBar::IsCommandPermitted(m_nID))
        return TRUE;
    // A copy disappears with its original, whatever its own state.
    if (m_pOriginal != nullptr && m_pOriginal->IsHidden())
        return TRUE;
    if (m_dwApplicationModes == 0)
        return TRUE;
    const CZUVIRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != nullptr && pPanel->IsHidden())
        return TRUE;
    // The placeholder merely marks where the user tools go and is not shown itself.
    return !HasNoCommand() && IsUserToolsPlaceholder(m_nID);
}

BOOL CZUVIBaseRibbonElement::IsScrolledOut() const
{
    if (m_pParentMenuBar == nullptr || m_pParentMenuBar->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect client;
    m_pParentMenuBar->GetClientRect(client);
    // An element that is partly outside counts as scrolled out: with a client area from 0 to 100,
    // a rectangle from 90 to 110 gives TRUE.
    return m_rect.top < client.top || m_rect.bottom > client.bottom;
}

// --- copies ---

void CZUVIBaseRibbonElement::LinkOriginal(CZUVIBaseRibbonElement* pOriginal)
{
    // Leaving the old original's list first keeps the rule that an element is listed just with the
    // original it points to. A null argument simply unlinks.
    if (m_pOriginal != nullptr)
    {
        auto& copies = m_pOriginal->m_copies;
        copies.erase(std::remove(copies.begin(), copies.end(), this), copies.end());
    }
    m_pOriginal = pOriginal;
    if (pOriginal != nullptr)
        pOriginal->m_copies.push_back(this);
}

// Takes over identity, texts and settings, but not what belongs to one place on screen: the
// rectangle, the bar, the menu bar, the open popup and the disabled state. The link to an original
// is not copied either; callers that want one use SetOriginal. A new setting that copies should
// share has to be added here.
void CZUVIBaseRibbonElement::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    m_nID = src.m_nID;
    m_dwApplicationModes = src.m_dwApplicationModes;
    m_dwData = src.m_dwData;
    m_sizeExtra = src.m_sizeExtra;
    m_bCustom = src.m_bCustom;
    m_nCustomFlags = src.m_nCustomFlags;
    m_bLayoutOption = src.m_bLayoutOption;
    m_strText = src.m_strText;
    m_strKeys = src.m_strKeys;
    m_strMenuKeys = src.m_strMenuKeys;
    m_pParentCategory = src.m_pParentCategory;
    m_pParentGroup = src.m_pParentGroup;
    m_strToolTip = src.m_strToolTip;
    m_strDescription = src.m_strDescription;
    m_bQATCopy = src.m_bQATCopy;
    m_bIsVisible = src.m_bIsVisible;
    m_bMenuItemLook = src.m_bMenuItemLook;
    m_bIsRadio = src.m_bIsRadio;
    m_bAlwaysLarge = src.m_bAlwaysLarge;
    m_bOnTop = src.m_bOnTop;
    m_bLoadCommandTexts = src.m_bLoadCommandTexts;
    m_bShortcutInToolTip = src.m_bShortcutInToolTip;
    m_bInMainPanel = src.m_bInMainPanel;
    m_bImageInApplicationMenu = src.m_bImageInApplicationMenu;
    m_pNotifyWnd = src.m_pNotifyWnd;
    m_bDynamicItem = src.m_bDynamicItem;
    m_bAlwaysShowDescription = src.m_bAlwaysShowDescription;
    m_bExcludedFromCustomization = src.m_bExcludedFromCustomization;
    m_nMenuStyle = src.m_nMenuStyle;
    // Window-list items carry their checked state; commands take theirs from command UI.
    if (m_nID >= WindowListCommand)
        m_bIsChecked = src.m_bIsChecked;
}

// Fills in what is still empty and keeps existing values. The category and group are the
// exception: they are replaced in any case.
void CZUVIBaseRibbonElement::MergeFrom(const CZUVIBaseRibbonElement& src)
{
    if (m_nID == 0)
        m_nID = src.m_nID;
    if (m_dwData == 0)
        m_dwData = src.m_dwData;
    if (m_strText.IsEmpty())
        m_strText = src.m_strText;
    if (m_strKeys.IsEmpty())
        m_strKeys = src.m_strKeys;
    if (m_strMenuKeys.IsEmpty())
        m_strMenuKeys = src.m_strMenuKeys;
    m_pParentCategory = src.m_pParentCategory;
    m_pParentGroup = src.m_pParentGroup;
    if (m_strToolTip.IsEmpty())
        m_strToolTip = src.m_strToolTip;
    if (m_strDescription.IsEmpty())
        m_strDescription = src.m_strDescription;
}

void CZUVIBaseRibbonElement::SetOriginal(CZUVIBaseRibbonElement* pOriginal)
{
    // Follows the chain to its root, so a copy of a copy links straight to the first element: with
    // C made from B and B from A, C points to A.
    while (pOriginal != nullptr && pOriginal->m_pOriginal != nullptr)
        pOriginal = pOriginal->m_pOriginal;
    // Items made for one drop-down are deleted with it; a copy must not point at them.
    if (pOriginal != nullptr && pOriginal->m_bDynamicItem)
        pOriginal = nullptr;
    // An element that was its own original would make IsHidden and NotifyCommand call themselves
    // without end.
    LinkOriginal(pOriginal == this ? nullptr : pOriginal);
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::CreateQATCopy()
{
    auto* pCopy = static_cast<CZUVIBaseRibbonElement*>(GetRuntimeClass()->CreateObject());
    // CreateObject yields null for a class that was not declared as dynamically creatable.
    if (pCopy == nullptr)
        return nullptr;
    pCopy->CopyFrom(*this);
    // CopyFrom brings neither the link nor a TRUE toolbar flag from an ordinary source, so both
    // are set after it. Setting the flag earlier would let CopyFrom overwrite it.
    pCopy->SetOriginal(m_pOriginal != nullptr ? m_pOriginal : this);
    pCopy->m_bQATCopy = TRUE;
    return pCopy;
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::CreateListCopy()
{
    auto* pCopy = static_cast<CZUVIBaseRibbonElement*>(GetRuntimeClass()->CreateObject());
    if (pCopy == nullptr)
        return nullptr;
    pCopy->CopyFrom(*this);
    // The list copy drops what tied the source to its group or menu. Unlike the toolbar copy it is
    // not linked to this element, so its commands are not forwarded here.
    pCopy->m_pParentGroup = nullptr;
    pCopy->m_bMenuItemLook = FALSE;
    pCopy->m_bInMainPanel = FALSE;
    pCopy->m_bAlwaysShowDescription = FALSE;
    // An element that shows just an image still needs something to read in the list.
    if (pCopy->m_strText.IsEmpty())
        pCopy->m_strText = pCopy->m_strToolTip;
    return pCopy;
}

BOOL CZUVIBaseRibbonElement::AddToQAT(CZUVIBaseRibbonElement* pQAT)
{
    auto* pToolbar = DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessToolbar, pQAT);
    if (pToolbar == nullptr)
        return FALSE;
    pToolbar->Add(this);
    return TRUE;
}

// --- customization ---

BOOL CZUVIBaseRibbonElement::CanBeAddedToQAT() const
{
    if (HasNoCommand() || IsUserToolCommand(m_nID) || IsUserToolsPlaceholder(m_nID))
        return FALSE;
    return !ZUVIIsStandardCommandId(m_nID) && !m_bExcludedFromCustomization;
}

BOOL CZUVIBaseRibbonElement::IsCustomizable() const
{
    // Looser than CanBeAddedToQAT: user tool commands and their placeholder are not excluded here.
    return m_nID != 0 && !ZUVIIsStandardCommandId(m_nID) && !m_bExcludedFromCustomization;
}

int CZUVIBaseRibbonElement::AddToListBox(CListBox* pList, BOOL)
{
    if (pList == nullptr || HasNoCommand() || (m_nID >= RecentFileFirst && m_nID <= RecentFileLast) || IsHidden() ||
        IsUserToolCommand(m_nID) || IsUserToolsPlaceholder(m_nID))
        return -1;
    // One entry per command, but a listed element that has a menu does not block a plain one with
    // the same id. The item data is read as an element pointer, so the list may hold nothing else
    // there but zero.
    for (int i = 0; i < pList->GetCount(); i++)
    {
        auto* pListed = reinterpret_cast<CZUVIBaseRibbonElement*>(pList->GetItemData(i));
        if (pListed != nullptr && pListed->GetID() == m_nID && !pListed->HasMenu())
            return -1;
    }
    LoadCommandTexts();
    const CString entry = base_ribbon_element::StrippedLabel(m_strToolTip.IsEmpty() ? m_strText : m_strToolTip);
    const int nSelected = pList->GetCurSel();
    // Goes right below the selection: with row 2 selected the new index is 3. Without a selection
    // AddString picks the place, sorted if the list box has that style.
    const int nIndex = nSelected >= 0 ? pList->InsertString(nSelected + 1, entry) : pList->AddString(entry);
    // The list stores a bare pointer, so this element has to outlive the entry.
    pList->SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(this));
    return nIndex;
}

// A row of its own under the parent row (at the top without one), its data the element.
CZUVIGridRow* CZUVIBaseRibbonElement::AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow)
{
    if (pGrid == nullptr || HasNoCommand() || IsUserToolCommand(m_nID) || IsUserToolsPlaceholder(m_nID))
        return nullptr;
    LoadCommandTexts();
    CZUVIGridRow* pRow = pGrid->CreateRow(1);
    // The row refers to the element without owning it.
    pRow->SetData(reinterpret_cast<DWORD_PTR>(this));
    pRow->GetItem(0)->SetValue(COleVariant(base_ribbon_element::StrippedLabel(m_strText)), FALSE);
    if (pParentRow != nullptr)
        pParentRow->AddSubRow(pRow, FALSE);
    else
        pGrid->AddRow(pRow, FALSE);
    return pRow;
}

// --- find ---

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::Find(const CZUVIBaseRibbonElement* pElement)
{
    return pElement == this ? this : nullptr;
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::FindByID(UINT nID)
{
    return m_nID == nID ? this : nullptr;
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::FindByIDNonCustom(UINT nID)
{
    return m_bCustom ? nullptr : FindByID(nID);
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::FindByData(DWORD_PTR dwData)
{
    return m_dwData == dwData ? this : nullptr;
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::FindByOriginal(const CZUVIBaseRibbonElement* pOriginal)
{
    // A null argument would match an element that has no original.
    return m_pOriginal == pOriginal ? this : nullptr;
}

void CZUVIBaseRibbonElement::GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements)
{
    if (m_nID == nID)
        elements.push_back(this);
}

void CZUVIBaseRibbonElement::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements)
{
    // Visible means laid out here: an element with an empty rectangle is left out.
    if (!m_rect.IsRectEmpty())
        elements.push_back(this);
}

void CZUVIBaseRibbonElement::GetElements(std::vector<CZUVIBaseRibbonElement*>& elements)
{
    elements.push_back(this);
}

void CZUVIBaseRibbonElement::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements, DWORD)
{
    if (HasNoCommand() || lpszName == nullptr)
        return;
    CString name(lpszName);
    name.MakeUpper();
    CString text = m_strText;
    text.MakeUpper();
    // The displayed tip is searched, including a shortcut that GetToolTipText has appended, so
    // part of a key name can match too.
    CString tip = GetToolTipText();
    tip.MakeUpper();
    if (text.Find(name) >= 0 || tip.Find(name) >= 0)
        elements.push_back(this);
}

void CZUVIBaseRibbonElement::CollectIDs(std::vector<UINT>& ids)
{
    // Keeps the ids unique, in the order in which they were first met.
    if (!HasNoCommand() && std::find(ids.begin(), ids.end(), m_nID) == ids.end())
        ids.push_back(m_nID);
}

BOOL CZUVIBaseRibbonElement::MatchesWords(const CString& source, const CZUVIRibbonSearchRequest& request) const
{
    CString text = source;
    text.MakeLower();
    text.Trim();
    // Mnemonic marks go before the comparison, so "Pa&ste" is matched as "paste". The wanted words
    // are compared as they are and therefore have to be in lower case.
    text.Remove(L'&');
    int nMatches = 0;
    int nPos = 0;
    // Tokenize sets nPos to -1 once no word is left, which ends the loop; an empty text does not
    // enter it.
    for (CString word = text.Tokenize(L" ", nPos); nPos >= 0; word = text.Tokenize(L" ", nPos))
    {
        const BOOL bMatch = std::any_of(request.words.begin(), request.words.end(),
                                        [&word](const CString& wanted) { return word.Find(wanted) == 0; });
        // A wanted word matches the start of a text word. For "Page Setup" and the words "pa" and
        // "se" with all words required, "page" brings the count to 1 and "setup" to 2, which
        // returns TRUE.
        if (bMatch && (!request.bAllWords || ++nMatches >= int(request.words.size())))
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIBaseRibbonElement::MatchesSearch(CZUVIRibbonSearchRequest& request)
{
    // An element with a default sub-item does not report itself, just as NotifyCommand sends
    // nothing for it.
    if (request.pResults == nullptr || request.words.empty() || GetDefaultSubItem() != nullptr)
        return FALSE;
    auto& results = *request.pResults;
    BOOL bMatch = FALSE;
    if (request.bDescriptions)
    {
        // In a search of the descriptions, an element already among the results is passed over
        // instead of being listed twice.
        if (std::find(results.begin(), results.end(), this) != results.end())
            return FALSE;
        bMatch = MatchesWords(m_strDescription, request);
    }
    else
        bMatch = MatchesWords(m_strText, request) || MatchesWords(m_strToolTip, request);
    if (!bMatch)
        return FALSE;
    results.push_back(this);
    // TRUE means the list is full and the search can stop, not that this element matched. With a
    // limit of 3, the first two matches return FALSE and the third TRUE.
    return int(results.size()) >= request.nMaxResults;
}

// --- tab stops ---

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::GetFirstTabStop()
{
    // An element that is not laid out cannot take the focus. With a single element, the first and
    // the last tab stop are the same.
    return IsTabStop() && !m_rect.IsRectEmpty() ? this : nullptr;
}

CZUVIBaseRibbonElement* CZUVIBaseRibbonElement::GetLastTabStop()
{
    return GetFirstTabStop();
}

// --- key tips ---

CString CZUVIBaseRibbonElement::GetEffectiveKeys() const
{
    // Keys of two or more characters win over the mnemonic. Toolbar copies, palette icons and
    // elements outside menus use their assigned keys as well.
    if (m_bQATCopy || !IsInMenu(FALSE) || IsPaletteIcon() || m_strKeys.GetLength() >= 2)
        return m_strKeys;
    const int nAmp = m_strText.Find(L'&');
    // A mark at the very end or a doubled one is not a mnemonic. "&Save" gives "S", while "Cut &&
    // Paste" falls back to the assigned keys.
    if (nAmp < 0 || nAmp == m_strText.GetLength() - 1 || m_strText[nAmp + 1] == L'&')
        return m_strKeys;
    return CString(m_strText[nAmp + 1]);
}

CSize CZUVIBaseRibbonElement::GetKeyTipSize(CDC* pDC)
{
    const CString keys = GetEffectiveKeys();
    if (keys.IsEmpty())
        return CSize(0, 0);
    // The letter O sets a minimum, so narrow keys do not make a thin tip. With O at 8 by 13 and
    // the keys at 4 by 13, the tip measures 18 by 15.
    const CSize sizeO = pDC->GetTextExtent(L"O");
    const CSize sizeKeys = pDC->GetTextExtent(keys);
    return CSize(std::max(sizeO.cx, sizeKeys.cx) + 10, std::max(sizeO.cy, sizeKeys.cy) + 2);
}

// The keys the tip answers to: a menu item without keys of its own shows the letter after its "&".
void CZUVIBaseRibbonElement::OnDrawKeyTip(CDC* pDC, CRect rect, BOOL bIsMenu)
{
    const CString keys = bIsMenu ? m_strMenuKeys : GetEffectiveKeys();
    if (keys.IsEmpty())
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonKeyTip(pDC, this, rect, keys);
}

void CZUVIBaseRibbonElement::AddKeyTips(std::vector<CZUVIRibbonKeyTip*>& keyTips)
{
    if (IsHidden())
        return;
    // The tips are allocated here and handed over as raw pointers; this element keeps no reference
    // to them.
    keyTips.push_back(new CZUVIRibbonKeyTip(this, FALSE));
    // An element with a menu gets a second tip if it has separate menu keys: one runs the command,
    // the other stands for the menu.
    if (!m_strMenuKeys.IsEmpty() && HasMenu())
        keyTips.push_back(new CZUVIRibbonKeyTip(this, TRUE));
}

BOOL CZUVIBaseRibbonElement::OnKey(BOOL)
{
    if (IsDisabled())
        return FALSE;
    // A laid-out element reports whether its command was sent. One without a rectangle still runs
    // if it sits in a collapsed panel, and then TRUE is returned regardless of the outcome.
    if (!m_rect.IsRectEmpty())
        return NotifyCommand(TRUE);
    CZUVIRibbonPanel* pPanel = GetParentPanel();
    if (pPanel == nullptr || !pPanel->IsCollapsed())
        return FALSE;
    NotifyCommand(TRUE);
    return TRUE;
}

// --- commands ---

BOOL CZUVIBaseRibbonElement::SendCommandTo(CWnd* pReceiver, UINT nID, BOOL bPost)
{
    // The id travels zero-extended: a signed conversion on the way would turn ids from 0x8000 up
    // into negative values (and set the notification word) on 64-bit builds.
    const WPARAM wParam = static_cast<WPARAM>(nID);
    if (bPost)
        return pReceiver->PostMessage(WM_COMMAND, wParam, 0);
    // A sent command has been handled by the time this returns, and its result is dropped. In the
    // posted case the return value tells whether posting worked.
    pReceiver->SendMessage(WM_COMMAND, wParam, 0);
    return TRUE;
}

BOOL CZUVIBaseRibbonElement::ActivateWindowListItem(BOOL bPost)
{
    // For a window-list item the data is the handle of the child window, which may have been
    // closed since the list was made.
    const HWND hChild = reinterpret_cast<HWND>(m_dwData);
    if (hChild == nullptr || !::IsWindow(hChild))
        return FALSE;
    CWnd* pHost = GetParentWnd();
    CFrameWnd* pTop = pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetTopLevelFrame() : nullptr;
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pTop);
    if (pMDIFrame == nullptr || pMDIFrame->m_hWndMDIClient == nullptr)
        return FALSE;
    // A minimized child is restored first, since activation alone would leave it as an icon.
    WINDOWPLACEMENT placement = {sizeof(placement)};
    if (::GetWindowPlacement(hChild, &placement) && placement.showCmd == SW_SHOWMINIMIZED)
        ::ShowWindow(hChild, SW_RESTORE);
    if (bPost)
        ::PostMessage(pMDIFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
    else
        ::SendMessage(pMDIFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
    return TRUE;
}

BOOL CZUVIBaseRibbonElement::NotifyCommand(BOOL bWithDelay)
{
    if (m_pOriginal != nullptr)
    {
        // The copy clears its own highlight first, because the original resets just its own state.
        // The command then goes to the original's receiver.
        if (m_bQATCopy && (m_bIsHighlighted || m_bIsPressed || m_bIsFocused))
        {
            m_bIsHighlighted = m_bIsPressed = m_bIsFocused = FALSE;
            Redraw();
        }
        return m_pOriginal->NotifyCommand(bWithDelay);
    }
    // Checked after forwarding, so for a copy the original's id and default sub-item decide.
    if (HasNoCommand() || GetDefaultSubItem() != nullptr)
        return FALSE;
    CWnd* pReceiver = GetNotifyWnd();
    if (pReceiver == nullptr || pReceiver->GetSafeHwnd() == nullptr)
        return FALSE;
    // Reset and repainted before the command goes out: a sent command runs its handler, perhaps
    // with a modal dialog, before control comes back here.
    m_bIsHighlighted = m_bIsPressed = m_bIsFocused = FALSE;
    Redraw();
    if (m_nID == WindowListCommand)
        return ActivateWindowListItem(bWithDelay);
    // User tools are started by their manager and do not travel as WM_COMMAND.
    if (g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(m_nID))
        return TRUE;
    SendCommandTo(pReceiver, m_nID, bWithDelay);
    CZUVIMDIFrameWnd::ActivatePendingFrame();
    return TRUE;
}

LRESULT CZUVIBaseRibbonElement::NotifyHighlightListItem(int nIndex)
{
    CWnd* pHost = GetParentWnd();
    // Goes to the parent of the bar even if a separate notify window is set; OnShowPopupMenu does
    // the same.
    CWnd* pReceiver = pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetParent() : nullptr;
    if (pReceiver == nullptr)
        return 0;
    return pReceiver->SendMessage(RUVO_ON_HIGHLIGHT_RIBBON_LIST_ITEM, WPARAM(nIndex), reinterpret_cast<LPARAM>(this));
}

void CZUVIBaseRibbonElement::OnShowPopupMenu()
{
    if (m_bMenuNotified)
        return;
    CWnd* pHost = GetParentWnd();
    CWnd* pReceiver = pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetParent() : nullptr;
    if (pReceiver == nullptr)
        return;
    // Set before the message, so a handler that leads back here does not cause a second one.
    // Opening or closing a popup clears it for the next time.
    m_bMenuNotified = TRUE;
    pReceiver->SendMessage(RUVO_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, 0, reinterpret_cast<LPARAM>(this));
}

void CZUVIBaseRibbonElement::OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    const UINT nID = m_nID;
    // These ids get no command update. The first range ends before 0xF1F0: 0xF1EF is skipped and
    // 0xF1F0 is not.
    if (pCmdUI == nullptr || nID == 0 || nID == UINT(-1) || (nID >= 0xF000 && nID < 0xF1F0) || nID >= 0xFF00)
        return;
    // Tool commands are run by the manager, so command routing may find no handler for them;
    // disabling on that ground would grey out working tools.
    if (g_pUserToolsManager != nullptr && g_pUserToolsManager->IsToolCommand(nID))
        bDisableIfNoHandler = FALSE;
    CCmdTarget* pRouting = m_pNotifyWnd != nullptr ? static_cast<CCmdTarget*>(m_pNotifyWnd) : pTarget;
    if (pRouting == nullptr)
        return;
    // The element is attached just for the duration of the update, so the state set by the handler
    // reaches it and no pointer stays behind in the shared object.
    pCmdUI->m_pElement = this;
    pCmdUI->m_nID = nID;
    pCmdUI->DoUpdate(pRouting, bDisableIfNoHandler);
    pCmdUI->m_pElement = nullptr;
}

// --- popups ---

void CZUVIBaseRibbonElement::SetDroppedDown(CZUVIPopupMenu* pPopup)
{
    m_pPopupMenu = pPopup;
    if (pPopup != nullptr)
        pPopup->SetRibbonElement(this);
    else
    {
        // Index -1 tells the receiver that no list item is highlighted any more.
        NotifyHighlightListItem(-1);
        m_bIsHighlighted = FALSE;
        m_bIsPressed = FALSE;
    }
    const BOOL bDropped = pPopup != nullptr;
    // Repaints on a real change only; swapping one popup for another keeps the state.
    if (bDropped != m_bIsDroppedDown)
    {
        m_bIsDroppedDown = bDropped;
        Redraw();
    }
    // When a sub-menu closes, the popup that holds this element becomes the current menu again.
    if (pPopup == nullptr && m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr)
    {
        auto* pHolder = DYNAMIC_DOWNCAST(CZUVIPopupMenu, m_pParentMenuBar->GetParent());
        if (pHolder != nullptr)
            CZUVIPopupMenu::SetCurrentMenu(pHolder->GetTopLevelFrame(), pHolder);
    }
    m_bMenuNotified = FALSE;
}

void CZUVIBaseRibbonElement::OnPopupMenuDestroyed(CZUVIPopupMenu* pPopup)
{
    // A popup that has been replaced may be destroyed later; it must not reset the state of its
    // successor.
    if (pPopup != nullptr && pPopup == m_pPopupMenu)
        SetDroppedDown(static_cast<CZUVIPopupMenu*>(nullptr));
}

void CZUVIBaseRibbonElement::CloseOwnPopup()
{
    // Closes the popup in which this element is shown, not one it opened. The close message comes
    // last, and no member is touched after it.
    m_bIsDroppedDown = FALSE;
    Redraw();
    if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr)
    {
        CWnd* pHolder = m_pParentMenuBar->GetParent();
        if (pHolder != nullptr)
            pHolder->SendMessage(WM_CLOSE);
    }
}

void CZUVIBaseRibbonElement::ClosePopupMenu()
{
    CZUVIPopupMenu* pPopup = m_pPopupMenu;
    if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()))
    {
        // Both links are cut before closing, so the popup's destruction does not come back through
        // OnPopupMenuDestroyed. Unlike SetDroppedDown with null, this path sends no highlight
        // message and does not repaint.
        pPopup->SetRibbonElement(nullptr);
        m_pPopupMenu = nullptr;
        CZUVIPopupMenu::CloseMenu(pPopup, FALSE);
    }
    m_pPopupMenu = nullptr;
    m_bIsDroppedDown = FALSE;
    m_bMenuNotified = FALSE;
}

// --- drawing ---

CWnd* CZUVIBaseRibbonElement::GetRedrawWnd()
{
    if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr)
        return m_pParentMenuBar;
    return GetAccHostWnd();
}

void CZUVIBaseRibbonElement::Redraw()
{
    RedrawRect(m_rect);
}

void CZUVIBaseRibbonElement::RedrawRect(CRect rect)
{
    if (rect.IsRectEmpty())
        return;
    CWnd* pWnd = m_pRedrawWnd;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
    {
        // The margin covers drawing just outside the element: 10 to 30 becomes 8 to 32. A window
        // set through RedrawIn gets the exact rectangle.
        rect.InflateRect(2, 2);
        pWnd = GetRedrawWnd();
    }
    // RDW_UPDATENOW paints before the call returns, so the state to be shown has to be set
    // beforehand.
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIBaseRibbonElement::RedrawIn(CWnd* pWnd)
{
    // The earlier target is put back afterwards, so nested calls work and later repaints go to the
    // usual window.
    CWnd* pSaved = m_pRedrawWnd;
    m_pRedrawWnd = pWnd;
    Redraw();
    m_pRedrawWnd = pSaved;
}

int CZUVIBaseRibbonElement::DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT nFormat,
                                             COLORREF clrText) const
{
    // COLORREF(-1) means the colour already in the device context stays, and then nothing is
    // restored at the end.
    const COLORREF clrSaved = clrText != COLORREF(-1) ? pDC->SetTextColor(clrText) : COLORREF(-1);
    CString shown = text;
    if (m_bCommandListItem)
        ZUVIGlobalUtils.StripMnemonicMarks(shown);
    else if (m_bTabRowElement && CZUVIVisualManager::GetCurrentManager()->IsRibbonButtonFlat())
        shown.MakeUpper();
    const int nHeight = pDC->DrawText(shown, rect, nFormat);
    if (clrSaved != COLORREF(-1))
        pDC->SetTextColor(clrSaved);
    return nHeight;
}

void CZUVIBaseRibbonElement::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    const BOOL bDisabled = m_bIsDisabled;
    // Lists show commands as enabled. The flag is changed on the element itself, so every way out
    // of this method has to pass the restoring line at the end.
    m_bIsDisabled = FALSE;
    if (m_bDefaultImageOnList)
    {
        CRect rectImage = rect;
        rectImage.right = rectImage.left + nTextOffset;
        CZUVIVisualManager::GetCurrentManager()->OnDrawDefaultImage(pDC, rectImage, FALSE);
    }
    const int nPad = ZUVIGlobalUtils.ScaleForDpi(3);
    CRect rectText = rect;
    // With an image offset of 20 and a padding of 3, the text starts 23 pixels from the left edge
    // and ends 3 before the right one.
    rectText.left += nTextOffset + nPad;
    rectText.right -= nPad;
    pDC->DrawText(strText, rectText, GetListTextFormat());
    m_bIsDisabled = bDisabled;
}

// --- mouse ---

// A press elsewhere ends the drop-downs that could stay open beside this element. A press on a
// menu item whose sub-menu is open keeps that sub-menu, as menus do: nothing in the click opens it
// again.
void CZUVIBaseRibbonElement::OnLButtonDown(CPoint)
{
    const auto closeOther = [this](CZUVIBaseRibbonElement* pDropped)
    {
        if (pDropped != nullptr && !(pDropped == this && IsInMenuModePanel()))
            pDropped->ClosePopupMenu();
    };
    if (CZUVIRibbonPanel* pPanel = GetParentPanel())
        closeOther(pPanel->GetDroppedDown());
    // Inside a menu the search ends with the element's own panel; on the bar, a drop-down open in
    // another panel of the category is closed too.
    if (IsInMenu(FALSE) || m_pParentCategory == nullptr)
        return;
    closeOther(m_pParentCategory->GetDroppedDown());
}

void CZUVIBaseRibbonElement::OnMouseMove(CPoint)
{
    if (HCURSOR hCursor = GetHoverCursor())
        ::SetCursor(hCursor);
}

// --- accessibility ---

HRESULT CZUVIBaseRibbonElement::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    // Just the elements that sit directly on the bar name it as their parent. For the others the
    // result is S_FALSE with a null pointer.
    const BOOL bHasParent =
        m_bTabRowElement || m_bOnStatusBar || m_bCaptionElement || IsCaptionButton() || IsBackstageClose();
    if (!bHasParent || m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    return ::AccessibleObjectFromWindow(m_pRibbonBar->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(ppdispParent));
}

HRESULT CZUVIBaseRibbonElement::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                            VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || m_rect.IsRectEmpty())
        return S_FALSE;
    CRect rect = m_rect;
    // The element's own rectangle is in client coordinates and needs converting. A child's
    // location is passed on as it stands, so PrepareAccChildData has to supply it in screen
    // coordinates.
    if (varChild.lVal == CHILDID_SELF)
    {
        CWnd* pHost =
            m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr ? m_pRibbonBar : GetAccHostWnd();
        if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
            return S_FALSE;
        pHost->ClientToScreen(rect);
    }
    else
    {
        if (!PrepareAccChildData(varChild.lVal))
            return S_FALSE;
        rect = AccData().location;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

// Elements of the tab row lead to their neighbours in the row's group.
HRESULT CZUVIBaseRibbonElement::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (!m_bTabRowElement)
        return S_FALSE;
    if (varStart.vt != VT_I4 || pvarEndUpAt == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    auto* pGroup = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, m_pParentGroup);
    if (varStart.lVal != CHILDID_SELF || pGroup == nullptr)
        return S_FALSE;
    int nStep = 0;
    if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
        nStep = -1;
    else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
        nStep = 1;
    const int nIndex = pGroup->GetButtonIndex(this);
    const int nTarget = nIndex + nStep;
    // An unsupported direction leaves the step at 0. From index 2 of 4 buttons, right leads to 3;
    // from 3 it would be 4, which ends in S_FALSE instead of wrapping around.
    if (nStep == 0 || nIndex < 0 || nTarget < 0 || nTarget >= pGroup->GetCount())
        return S_FALSE;
    CZUVIBaseRibbonElement* pTarget = pGroup->GetButton(nTarget);
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTarget->GetAccessible();
    // The caller releases the returned interface and therefore needs a reference of its own.
    pvarEndUpAt->pdispVal->AddRef();
    return S_OK;
}

HRESULT CZUVIBaseRibbonElement::accHitTest(long, long, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    pvarChild->vt = VT_I4;
    // The point is not examined: with a bar window present, the answer is the element itself.
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

HRESULT CZUVIBaseRibbonElement::accDoDefaultAction(VARIANT)
{
    OnAccDefaultAction();
    return S_OK;
}

BOOL CZUVIBaseRibbonElement::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.ClearAccessibilityData();
    // An element without a label is announced by its tip.
    CString name = m_strText.IsEmpty() ? m_strToolTip : m_strText;
    ZUVIGlobalUtils.StripMnemonicMarks(name);
    name.Trim();
    data.name = name;
    const BOOL bMenu = IsInMenuModePanel();
    data.role = bMenu ? ROLE_SYSTEM_MENUITEM : ROLE_SYSTEM_PUSHBUTTON;
    data.description = m_strDescription;
    data.defaultAction = bMenu ? L"Execute" : L"Press";
    // Invisible stands alone; checked, disabled and focused are reported for a laid-out element.
    if (m_rect.IsRectEmpty())
        data.state = STATE_SYSTEM_INVISIBLE;
    else
    {
        data.state = STATE_SYSTEM_FOCUSABLE;
        if (IsChecked())
            data.state |= STATE_SYSTEM_CHECKED;
        if (IsDisabled())
            data.state |= STATE_SYSTEM_UNAVAILABLE;
        if (IsPressed() || IsHighlighted() || IsFocused())
            data.state |= STATE_SYSTEM_FOCUSED;
    }
    // Stored in client coordinates first; without a host window it stays that way.
    data.location = m_rect;
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->ClientToScreen(data.location);
    const CString keys = GetEffectiveKeys();
    if (!keys.IsEmpty())
    {
        // Spells out the key sequence: category keys "H" and element keys "FN" give "Alt, H, FN".
        data.keyboardShortcut = L"Alt, ";
        // A category without keys of its own adds no empty step.
        const CString categoryKeys = m_pParentCategory != nullptr ? m_pParentCategory->GetTab().GetKeys() : CString();
        if (!categoryKeys.IsEmpty())
            data.keyboardShortcut += categoryKeys + L", ";
        data.keyboardShortcut += keys;
    }
    return TRUE;
}
