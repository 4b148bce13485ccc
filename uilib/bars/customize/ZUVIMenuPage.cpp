/*
 * Swaps the menu on the bar while the user edits it, and opens named context menus as floating
 * popups. Items that are about to leave the screen are first saved in g_menuHash under their menu
 * handle, and only then is the next menu built or opened. m_hMenuShown is the handle the bar's
 * present items are saved under, and m_hMenuAtOpening the one the bar is rebuilt from when the
 * page goes. The popup is remembered as a pointer and a window handle, and GetContextPopup checks
 * both before use. Animation and shadow choices stay in members until OnDestroy hands them to
 * CZUVIPopupMenu.
 */
#include "uilib/bars/customize/ZUVIMenuPage.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CZUVIMenuPage, CZUVIPropertyPage)

CPoint CZUVIMenuPage::s_ptContextMenu(-1, -1);

BEGIN_MESSAGE_MAP(CZUVIMenuPage, CZUVIPropertyPage)
ON_CBN_SELCHANGE(IDC_ZUVI_FRAME_MENU, &CZUVIMenuPage::OnSelChangeFrameMenu)
ON_CBN_SELCHANGE(IDC_ZUVI_CONTEXT_MENU, &CZUVIMenuPage::OnSelChangeContextMenu)
ON_BN_CLICKED(IDC_ZUVI_CONTEXT_RESET, &CZUVIMenuPage::OnResetContextMenu)
ON_BN_CLICKED(IDC_ZUVI_FRAME_MENU_RESET, &CZUVIMenuPage::OnResetFrameMenu)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace menu_page
{
// An id without a string gives an empty text, as the result of LoadString is not checked.
CString LoadLibraryString(UINT nID)
{
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(nID);
    return str;
}

// The combo-box strings of the page's dialog initialisation data (resource type 240): records of
// control id, 16-bit add-string message, 32-bit length and that many bytes of ANSI text, ended by
// a zero id. A record that runs past the resource ends the reading.
void AddInitialComboStrings(CWnd& page, UINT nIDTemplate)
{
    // The 16-bit number differs from the Win32 CB_ADDSTRING, so it is only compared with the
    // record; the Win32 message is the one sent.
    constexpr WORD kAddString16 = 0x403;
    const LPCWSTR lpszName = MAKEINTRESOURCEW(nIDTemplate);
    const LPCWSTR lpszType = MAKEINTRESOURCEW(240);
    HINSTANCE hInstance = AfxFindResourceHandle(lpszName, lpszType);
    HRSRC hResource = ::FindResourceW(hInstance, lpszName, lpszType);
    HGLOBAL hData = hResource != nullptr ? ::LoadResource(hInstance, hResource) : nullptr;
    const auto* pBytes = static_cast<const BYTE*>(hData != nullptr ? ::LockResource(hData) : nullptr);
    if (pBytes == nullptr)
        return;
    const size_t nSize = ::SizeofResource(hInstance, hResource);
    // 2 + 2 + 4 = 8 bytes. A record with 5 bytes of text takes 13, so the next one starts at an
    // odd offset; this is why the fields are copied with memcpy and not read through cast
    // pointers.
    constexpr size_t kHeader = 2 * sizeof(WORD) + sizeof(DWORD);
    for (size_t nPos = 0; nPos + kHeader <= nSize;)
    {
        WORD nID = 0, nMessage = 0;
        DWORD nLength = 0;
        memcpy(&nID, pBytes + nPos, sizeof nID);
        memcpy(&nMessage, pBytes + nPos + 2, sizeof nMessage);
        memcpy(&nLength, pBytes + nPos + 4, sizeof nLength);
        nPos += kHeader;
        // The loop condition keeps nPos within nSize, so the subtraction cannot wrap, whereas
        // adding a huge nLength to nPos could.
        if (nID == 0 || nLength > nSize - nPos)
            return;
        const auto* pText = reinterpret_cast<const char*>(pBytes + nPos);
        // Stops at the terminating zero if the record holds one, else at the record's length, so
        // text without a zero is not read past its end.
        const int nChars = int(strnlen(pText, nLength));
        // A multi-byte character never needs more UTF-16 units than it has bytes, so nChars units
        // are enough. If fewer are filled, the remaining zeros end the string early.
        std::wstring strText(size_t(nChars), L'\0');
        ::MultiByteToWideChar(CP_ACP, 0, pText, nChars, strText.data(), nChars);
        // A record with another message, or for a control the page does not have, adds nothing,
        // but its length is still skipped to reach the next one.
        if (CWnd* pControl = nMessage == kAddString16 ? page.GetDlgItem(nID) : nullptr)
            pControl->SendMessage(CB_ADDSTRING, 0, LPARAM(strText.c_str()));
        nPos += nLength;
    }
}
}  // namespace menu_page

// The stored animation kind is used directly as the combo box index; only the system default needs
// translating, which OnInitDialog does once the item count is known.
CZUVIMenuPage::CZUVIMenuPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_MENU), m_nAnimationIndex(CZUVIPopupMenu::GetStoredAnimationKind()),
      m_bShadows(CZUVIPopupMenu::s_bMenuShadows), m_bAutoSet(bAutoSet), m_pParentFrame(pParentFrame)
{
}

void CZUVIMenuPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_ANIMATION_LABEL, m_wndAnimationLabel);
    DDX_Control(pDX, IDC_ZUVI_MENU_ANIMATION, m_wndAnimation);
    DDX_Control(pDX, IDC_ZUVI_MENU_SHADOWS, m_wndShadows);
    DDX_Control(pDX, IDC_ZUVI_CONTEXT_GROUP, m_wndContextGroup);
    DDX_Control(pDX, IDC_ZUVI_CONTEXT_HINT, m_wndContextHint);
    DDX_Control(pDX, IDC_ZUVI_CONTEXT_RESET, m_wndResetContext);
    DDX_Control(pDX, IDC_ZUVI_CONTEXT_LABEL, m_wndContextLabel);
    DDX_Control(pDX, IDC_ZUVI_CONTEXT_MENU, m_wndContextMenus);
    DDX_Control(pDX, IDC_ZUVI_MENU_ICON, m_wndIcon);
    DDX_Control(pDX, IDC_ZUVI_FRAME_MENU, m_wndFrameMenus);
    DDX_Text(pDX, IDC_ZUVI_MENU_DESCRIPTION, m_strDescription);
    // Selects by index, so the combo box must already hold its strings when data first goes to the
    // controls.
    DDX_CBIndex(pDX, IDC_ZUVI_MENU_ANIMATION, m_nAnimationIndex);
    DDX_Check(pDX, IDC_ZUVI_MENU_SHADOWS, m_bShadows);
}

BOOL CZUVIMenuPage::OnInitDialog()
{
    // Has to come before the base class, whose initialisation runs the first data exchange and
    // selects the animation by index. The control members are not attached yet, so the strings go
    // through GetDlgItem.
    menu_page::AddInitialComboStrings(*this, IDD_ZUVI_CUSTOMIZE_MENU);
    CZUVIPropertyPage::OnInitDialog();
    // "[Default]" is stored as the system-default kind and listed last.
    if (m_nAnimationIndex == CZUVIPopupMenu::SystemDefault)
        m_nAnimationIndex = m_wndAnimation.GetCount() - 1;

    m_pMenuBar = FindMenuBar();
    if (m_pMenuBar != nullptr)
    {
        m_pMenuBar->SetMenuPage(this);
        // Needed by ListFrameMenus, which selects the document type whose menu has this handle.
        m_hMenuAtOpening = m_pMenuBar->GetHMenu();
        m_pMenuBar->SetHotButton(-1);
        // Saves the bar as it was when the page opened. m_hMenuShown is still null, so the save
        // inside OnSelChangeFrameMenu does nothing this first time.
        g_menuHash.SaveButtons(m_hMenuAtOpening, m_pMenuBar);
        ListFrameMenus();
        // Puts the corrected animation index on screen. It must precede OnSelChangeFrameMenu,
        // which starts by reading the controls back and would otherwise replace the index with the
        // old selection.
        UpdateData(FALSE);
        OnSelChangeFrameMenu();
    }
    else
    {
        m_wndFrameMenus.EnableWindow(FALSE);
        GetDlgItem(IDC_ZUVI_FRAME_MENU_RESET)->EnableWindow(FALSE);
        m_strDescription = menu_page::LoadLibraryString(IDS_ZUVI_CANT_CUSTOMIZE_MENUS);
        UpdateData(FALSE);
    }
    ListContextMenus();
    HideUnofferedOptions();
    return TRUE;
}

// Returns the first menu bar in the toolbar list that has a window, or null, in which case the
// page disables its frame menu controls.
CZUVIMenuBar* CZUVIMenuPage::FindMenuBar() const
{
    for (CZUVIToolBar* pBar : CZUVIToolBar::GetToolbarList())
    {
        if (pBar->GetSafeHwnd() != nullptr)
            if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIMenuBar, pBar))
                return pMenuBar;
    }
    return nullptr;
}

// Document types sharing a menu resource are listed once; the item of the menu on show is
// selected, the default menu's when it is no document type's.
void CZUVIMenuPage::ListFrameMenus()
{
    int nShown = -1;
    // Without m_bAutoSet the list holds the default menu alone.
    if (m_bAutoSet)
    {
        std::vector<UINT> listed;
        const CWinApp* pApp = AfxGetApp();
        for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : nullptr; pos != nullptr;)
        {
            auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
            if (pTemplate == nullptr || pTemplate->m_hMenuShared == nullptr ||
                std::find(listed.begin(), listed.end(), pTemplate->m_nIDResource) != listed.end())
                continue;
            listed.push_back(pTemplate->m_nIDResource);
            CString strName;
            pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
            const int nItem = m_wndFrameMenus.AddString(strName);
            m_wndFrameMenus.SetItemData(nItem, DWORD_PTR(pTemplate));
            if (pTemplate->m_hMenuShared == m_hMenuAtOpening)
                nShown = nItem;
        }
    }
    const int nDefault = m_wndFrameMenus.AddString(menu_page::LoadLibraryString(IDS_ZUVI_DEFAULT_MENU));
    // Zero item data marks the default menu: SelectedTemplate turns it into a null template, and
    // SelectFrameMenu(nullptr, ...) finds it by the same value.
    m_wndFrameMenus.SetItemData(nDefault, 0);
    if (nShown < 0)
    {
        // Tells ResetDefaultMenu that m_hMenuAtOpening has to follow the default menu when that is
        // reloaded.
        m_bDefaultMenuActive = TRUE;
        nShown = nDefault;
    }
    m_wndFrameMenus.SetCurSel(nShown);
}

void CZUVIMenuPage::ListContextMenus()
{
    // Item 0 means that no context menu is open, so real menus have an index above 0; the
    // selection tests and the count below rely on this.
    m_wndContextMenus.AddString(menu_page::LoadLibraryString(IDS_ZUVI_NO_CONTEXT_MENU));
    m_wndContextMenus.SetCurSel(0);
    if (g_pContextMenuManager == nullptr)
    {
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndContextLabel), static_cast<CWnd*>(&m_wndContextMenus),
                           static_cast<CWnd*>(&m_wndContextHint), static_cast<CWnd*>(&m_wndContextGroup),
                           static_cast<CWnd*>(&m_wndResetContext)})
            pWnd->ShowWindow(SW_HIDE);
        return;
    }
    CStringList names;
    g_pContextMenuManager->GetMenuNames(names);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        m_wndContextMenus.AddString(names.GetNext(pos));
    const BOOL bAnyMenu = m_wndContextMenus.GetCount() > 1;
    m_wndContextLabel.EnableWindow(bAnyMenu);
    m_wndContextMenus.EnableWindow(bAnyMenu);
}

// If the parent is not a customization sheet the flags count as 0 and both options are hidden.
// Hidden controls still take part in the data exchange, so OnDestroy writes their unchanged values
// back.
void CZUVIMenuPage::HideUnofferedOptions()
{
    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
    const UINT uiFlags = pSheet != nullptr ? pSheet->GetFlags() : 0;
    if ((uiFlags & CZUVIToolbarCustomize::OptionMenuShadows) == 0)
        m_wndShadows.ShowWindow(SW_HIDE);
    if ((uiFlags & CZUVIToolbarCustomize::OptionMenuAnimations) == 0)
    {
        m_wndAnimationLabel.ShowWindow(SW_HIDE);
        m_wndAnimation.ShowWindow(SW_HIDE);
    }
}

// ---------------------------------------------------------------------------------------------
// Frame menus

BOOL CZUVIMenuPage::SelectFrameMenu(CDocTemplate* pTemplate, BOOL bKeepShown)
{
    for (int i = 0; i < m_wndFrameMenus.GetCount(); i++)
    {
        if (m_wndFrameMenus.GetItemData(i) != DWORD_PTR(pTemplate))
            continue;
        // With no handle remembered, SaveShownMenu returns at once and the bar's present items are
        // dropped.
        if (!bKeepShown)
            m_hMenuShown = nullptr;
        // SetCurSel sends no selection notification, so the handler is called directly.
        m_wndFrameMenus.SetCurSel(i);
        OnSelChangeFrameMenu();
        return TRUE;
    }
    return FALSE;
}

void CZUVIMenuPage::OnSelChangeFrameMenu()
{
    // Reads the animation and shadow controls first; otherwise the UpdateData(FALSE) in
    // ShowSelectedFrameMenu would put older values over what the user has just chosen.
    UpdateData();
    if (m_pMenuBar == nullptr)
        return;
    // The bar still holds the previous menu's items here; showing the new menu replaces them.
    SaveShownMenu();
    ShowSelectedFrameMenu();
}

void CZUVIMenuPage::SaveShownMenu()
{
    if (m_hMenuShown == nullptr)
        return;
    m_pMenuBar->SetHotButton(-1);
    g_menuHash.SaveButtons(m_hMenuShown, m_pMenuBar);
}

// Null stands both for the default menu and for no selection, so callers that must tell them apart
// check GetCurSel first.
CMultiDocTemplate* CZUVIMenuPage::SelectedTemplate() const
{
    const int nSel = m_wndFrameMenus.GetCurSel();
    return nSel < 0 ? nullptr : reinterpret_cast<CMultiDocTemplate*>(m_wndFrameMenus.GetItemData(nSel));
}

void CZUVIMenuPage::ShowSelectedFrameMenu()
{
    if (m_wndFrameMenus.GetCurSel() < 0)
    {
        m_strDescription.Empty();
        m_wndIcon.SetIcon(nullptr);
        // Nothing is selected, so later saves have no handle to store the bar's items under and
        // are skipped.
        m_hMenuShown = nullptr;
        UpdateData(FALSE);
        return;
    }
    HICON hIcon = nullptr;
    HMENU hMenu = nullptr;
    if (CMultiDocTemplate* pTemplate = SelectedTemplate())
    {
        pTemplate->GetDocString(m_strDescription, CDocTemplate::regFileTypeName);
        const LPCWSTR lpszIcon = MAKEINTRESOURCEW(pTemplate->m_nIDResource);
        // The document type's icon shares its resource id with the menu; the system's application
        // icon stands in when there is none.
        hIcon = ::LoadIconW(AfxFindResourceHandle(lpszIcon, RT_GROUP_ICON), lpszIcon);
        if (hIcon == nullptr)
            hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
        hMenu = pTemplate->m_hMenuShared;
    }
    else
    {
        m_strDescription = menu_page::LoadLibraryString(IDS_ZUVI_DEFAULT_MENU_DESCRIPTION);
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != nullptr)
            hIcon = HICON(::GetClassLongPtrW(pMainWnd->GetSafeHwnd(), GCLP_HICON));
        hMenu = m_pMenuBar->GetDefaultMenu();
    }
    m_pMenuBar->BuildFromMenu(hMenu, FALSE, FALSE);
    m_wndIcon.SetIcon(hIcon);
    // Set only after the bar has been rebuilt: from here on its items are saved under this handle.
    m_hMenuShown = hMenu;
    UpdateData(FALSE);
}

// Both members can hold the same handle, so each is tested on its own. If one kept the destroyed
// handle, the next save or the rebuild in OnDestroy would use a dead menu.
void CZUVIMenuPage::OnFrameMenuReplaced(HMENU hOld, HMENU hNew)
{
    if (m_hMenuAtOpening == hOld)
        m_hMenuAtOpening = hNew;
    if (m_hMenuShown == hOld)
        m_hMenuShown = hNew;
}

// The name fills the placeholder in the loaded question. Callers go on only with IDYES, so any
// other answer, or a box that fails to open, leaves the menu as it is.
int CZUVIMenuPage::AskResetMenu(const CString& strName)
{
    CString strQuestion;
    strQuestion.Format(menu_page::LoadLibraryString(IDS_ZUVI_QUERY_RESET_MENU), strName.GetString());
    if (IsVisualManagerStyle())
        return ZUVIMessageBoxOwned(GetSafeHwnd(), strQuestion, nullptr, MB_YESNO | MB_ICONQUESTION);
    return ::MessageBoxW(GetSafeHwnd(), strQuestion, AfxGetAppName(), MB_YESNO | MB_ICONQUESTION);
}

void CZUVIMenuPage::OnResetFrameMenu()
{
    const int nSel = m_wndFrameMenus.GetCurSel();
    if (m_pMenuBar == nullptr || nSel < 0)
        return;
    CString strName;
    m_wndFrameMenus.GetLBText(nSel, strName);
    if (AskResetMenu(strName) != IDYES)
        return;
    if (CMultiDocTemplate* pTemplate = SelectedTemplate())
        ResetTemplateMenu(*pTemplate);
    else
        ResetDefaultMenu();
    // Comes after the reset, which can change m_hMenuAtOpening, so that the frame gets the current
    // handle.
    if (m_pParentFrame != nullptr)
        m_pParentFrame->OnUpdateFrameMenu(m_hMenuAtOpening);
    m_pMenuBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The frame may change the bar in response; a nonzero answer makes the bar recompute its layout.
void CZUVIMenuPage::TellFrameMenuReset(UINT uiResId)
{
    if (m_pParentFrame != nullptr && m_pParentFrame->SendMessage(ZUVITOOLBAR_RESETMENU, uiResId) != 0)
        m_pMenuBar->AdjustLayout();
}

// The bar's items are rebuilt from the new menu; the menus the page remembers follow it.
void CZUVIMenuPage::ResetTemplateMenu(CMultiDocTemplate& docTemplate)
{
    // A copy, because OnFrameMenuReplaced can change the member while the bar reloads. If the
    // reload fails, the frame is not told of a reset.
    HMENU hShown = m_hMenuShown;
    if (!m_pMenuBar->ReloadTemplateMenu(docTemplate, hShown))
        return;
    TellFrameMenuReset(docTemplate.m_nIDResource);
}

void CZUVIMenuPage::ResetDefaultMenu()
{
    HMENU hShown = m_hMenuShown;
    if (!m_pMenuBar->ReloadDefaultMenu(hShown))
        return;
    TellFrameMenuReset(m_pMenuBar->GetDefaultMenuResId());
    // When the page opened on the default menu, OnDestroy must rebuild the bar from the reloaded
    // one.
    if (m_bDefaultMenuActive)
        m_hMenuAtOpening = m_pMenuBar->GetDefaultMenu();
}

// ---------------------------------------------------------------------------------------------
// Context menus

CZUVIPopupMenu* CZUVIMenuPage::GetContextPopup() const
{
    // The popup deletes itself when its window goes; only a live window of ours is still it.
    if (m_hWndContextPopup == nullptr || !::IsWindow(m_hWndContextPopup) ||
        CWnd::FromHandlePermanent(m_hWndContextPopup) != m_pContextPopup)
        return nullptr;
    return m_pContextPopup;
}

// Empty when nothing or the "no menu" item at index 0 is selected.
CString CZUVIMenuPage::SelectedContextName() const
{
    CString strName;
    const int nSel = m_wndContextMenus.GetCurSel();
    if (nSel > 0)
        m_wndContextMenus.GetLBText(nSel, strName);
    return strName;
}

void CZUVIMenuPage::SaveContextMenu()
{
    CZUVIPopupMenu* pPopup = GetContextPopup();
    if (pPopup == nullptr)
        return;
    // The position is kept along with the items, so the next popup opens where the user left this
    // one.
    CRect rectWindow;
    pPopup->GetWindowRect(rectWindow);
    s_ptContextMenu = rectWindow.TopLeft();
    g_menuHash.SaveButtons(pPopup->GetHMenu(), pPopup->GetMenuBar());
}

void CZUVIMenuPage::CloseContextPopup()
{
    CZUVIPopupMenu* pPopup = GetContextPopup();
    if (pPopup == nullptr)
        return;
    // Needs the live window, for its position and items, so it comes before the members are
    // cleared.
    SaveContextMenu();
    // Forgotten before it closes, so that its closing does not reset the selection made now.
    m_pContextPopup = nullptr;
    m_hWndContextPopup = nullptr;
    // The popup deletes itself with its window, so the pointer must not be used after this.
    pPopup->SendMessage(WM_CLOSE);
}

// Used when the popup is already closing, so unlike CloseContextPopup it sends no WM_CLOSE and
// instead sets the combo box back to "no menu". When CloseContextPopup started the closing, the
// members are already null and this returns at once.
void CZUVIMenuPage::CloseContextMenu()
{
    if (GetContextPopup() == nullptr)
        return;
    SaveContextMenu();
    m_pContextPopup = nullptr;
    m_hWndContextPopup = nullptr;
    m_wndContextMenus.SetCurSel(0);
    m_wndResetContext.EnableWindow(FALSE);
}

void CZUVIMenuPage::OnSelChangeContextMenu()
{
    // Disabled up front and enabled only once a popup is open, so every early return leaves the
    // button off.
    m_wndResetContext.EnableWindow(FALSE);
    if (g_pContextMenuManager == nullptr)
        return;
    // Saves the old popup's items and position before the next one opens, which therefore appears
    // in the same place.
    CloseContextPopup();
    if (m_wndContextMenus.GetCurSel() <= 0)
        return;
    UpdateData();
    if (OpenContextPopup(SelectedContextName()))
        m_wndResetContext.EnableWindow(TRUE);
}

BOOL CZUVIMenuPage::OpenContextPopup(const CString& strName)
{
    UINT uiResId = 0;
    HMENU hMenu = g_pContextMenuManager->GetMenuByName(strName, &uiResId);
    if (hMenu == nullptr)
    {
        ::MessageBeep(UINT(-1));
        return FALSE;
    }
    auto* pPopup = new CZUVIPopupMenu(this, strName);
    // The manager keeps the menu: closing the popup must not destroy it.
    pPopup->SetOwnsMenuHandle(FALSE);
    // A popup menu loaded from a resource sits inside a bar-like parent, so the first submenu
    // holds the items to show.
    if (!pPopup->Create(GetTopLevelFrame(), s_ptContextMenu.x, s_ptContextMenu.y, ::GetSubMenu(hMenu, 0)))
    {
        // A window that got as far as its creation messages deletes itself; the object is not
        // touched again.
        ::MessageBoxW(GetSafeHwnd(), L"Can't create context menu!", AfxGetAppName(), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // Remembered only after Create has succeeded, so a failed popup is never returned by
    // GetContextPopup.
    m_pContextPopup = pPopup;
    m_hWndContextPopup = pPopup->GetSafeHwnd();
    m_uiContextMenuResId = uiResId;
    return TRUE;
}

void CZUVIMenuPage::OnResetContextMenu()
{
    if (g_pContextMenuManager == nullptr)
        return;
    const CString strName = SelectedContextName();
    if (AskResetMenu(strName) != IDYES)
        return;
    UINT uiResId = 0;
    HMENU hMenu = g_pContextMenuManager->GetMenuByName(strName, &uiResId);
    CZUVIPopupMenu* pPopup = GetContextPopup();
    if (hMenu == nullptr || pPopup == nullptr)
    {
        ::MessageBeep(UINT(-1));
        return;
    }
    // Replaces the items in the open popup; the hash still holds the edited ones until the popup
    // is saved.
    pPopup->GetMenuBar()->LoadItemsFromMenu(::GetSubMenu(hMenu, 0));
    // Sent after the items are reloaded and before they are saved, so that changes the frame makes
    // to the popup are saved with them.
    if (m_pParentFrame != nullptr)
        m_pParentFrame->SendMessage(ZUVITOOLBAR_RESETCONTEXTMENU, uiResId, LPARAM(pPopup));
    // Reopening saves the reset items and replaces the popup: only the new one may be laid out.
    OnSelChangeContextMenu();
    if (CZUVIPopupMenu* pReopened = GetContextPopup())
    {
        pReopened->RecalcLayout();
        pReopened->GetMenuBar()->RedrawWindow();
    }
}

// WM_DESTROY arrives while the child controls still exist, so their values can be read one last
// time before the settings are stored and the bar is put back.
void CZUVIMenuPage::OnDestroy()
{
    UpdateData();
    // Reverses the mapping in OnInitDialog: with five items, index 4 is stored as SystemDefault
    // and 0 to 3 are stored as they are.
    const BOOL bDefaultKind = m_nAnimationIndex == m_wndAnimation.GetCount() - 1;
    CZUVIPopupMenu::SetAnimationKind(bDefaultKind ? int(CZUVIPopupMenu::SystemDefault) : m_nAnimationIndex);
    if (m_pMenuBar != nullptr)
    {
        m_pMenuBar->SetMenuPage(nullptr);
        // The edited menu is saved before the rebuild below replaces the bar's items.
        SaveShownMenu();
        m_pMenuBar->BuildFromMenu(m_hMenuAtOpening, FALSE, FALSE);
    }
    if (CZUVIPopupMenu* pPopup = GetContextPopup())
    {
        // Ends any mode the popup is in, such as a mouse capture. CloseContextPopup looks the
        // popup up again, so it does no harm if the popup is gone by then.
        pPopup->SendMessage(WM_CANCELMODE);
        CloseContextPopup();
    }
    CZUVIPopupMenu::s_bMenuShadows = m_bShadows;
    CZUVIPropertyPage::OnDestroy();
}
