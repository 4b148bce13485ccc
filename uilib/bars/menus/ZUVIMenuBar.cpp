/*
 * Shows a frame's menu as toolbar buttons and switches between the menus of the default frame and
 * the document types. BuildFromMenu stores the outgoing buttons in g_menuHash under their menu
 * handle and loads or builds the incoming ones. Two groups belong to no menu: the buttons of a
 * maximised MDI child and copies of the buttons the application added. The order is child icon,
 * menu items, added copies, window buttons, chevron, and index arithmetic throughout relies on it.
 * The child's buttons are taken off before the shown items are stored.
 */
#include "uilib/bars/menus/ZUVIMenuBar.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/customize/ZUVIMenuPage.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButtonsButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarSystemMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIMenuBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIHelpComboBoxButton, CZUVIToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

BOOL CZUVIMenuBar::s_bShowAllCommands = FALSE;

BEGIN_MESSAGE_MAP(CZUVIMenuBar, CZUVIToolBar)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CANCELMODE()
ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

namespace menu_bar
{
constexpr DWORD kHideInPlace = 0x0008;
constexpr UINT_PTR kExpandTimer = 1;
constexpr UINT kExpandDelayMs = 5000;

CZUVIToolbarButton* NewSeparator()
{
    auto* pButton = new CZUVIToolbarButton;
    pButton->m_nStyle = CZUVIToolbarButton::StyleSeparator;
    return pButton;
}

// A button for one top-level item: a separator, a menu button of the bar's class for a sub-menu, a
// text button for a command.
CZUVIToolbarButton* ButtonForItem(HMENU hMenu, int nIndex, BOOL bWithText, CRuntimeClass* pMenuButtonClass)
{
    const UINT uiID = ::GetMenuItemID(hMenu, nIndex);
    HMENU hSubMenu = ::GetSubMenu(hMenu, nIndex);
    CString strText;
    if (bWithText)
    {
        // The first call only asks for the length; the buffer needs one more character for the
        // terminator.
        const int nLength = ::GetMenuString(hMenu, UINT(nIndex), nullptr, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, UINT(nIndex), strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
    }
    // A separator reports id 0 and has no sub-menu.
    if (hSubMenu == nullptr && uiID == 0)
        return NewSeparator();
    CZUVIToolbarButton* pButton = nullptr;
    if (hSubMenu != nullptr)
    {
        // A sub-menu that can be torn off carries its bar id in front of its text.
        const UINT uiTearOffId = g_pTearOffIdPool != nullptr ? CZUVITearOffIdPool::DecodeMenuText(strText) : 0;
        // The cast relies on SetMenuButtonClass, which accepts only creatable classes derived from
        // CZUVIToolbarMenuButton.
        auto* pMenuButton = static_cast<CZUVIToolbarMenuButton*>(pMenuButtonClass->CreateObject());
        pMenuButton->Initialize(0, hSubMenu, -1, strText);
        pMenuButton->SetTearOffId(uiTearOffId);
        pButton = pMenuButton;
    }
    else
    {
        pButton = new CZUVIToolbarButton(uiID, -1, strText);
    }
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    return pButton;
}

// Collects the document templates that have a menu loaded; without an application object the
// result is empty.
std::vector<CMultiDocTemplate*> TemplatesWithMenus()
{
    std::vector<CMultiDocTemplate*> templates;
    const CWinApp* pApp = AfxGetApp();
    for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : nullptr; pos != nullptr;)
    {
        auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
        if (pTemplate != nullptr && pTemplate->m_hMenuShared != nullptr)
            templates.push_back(pTemplate);
    }
    return templates;
}

}  // namespace menu_bar

std::vector<std::pair<UINT, HMENU>> CZUVIMenuBar::GetTemplateMenus()
{
    std::vector<std::pair<UINT, HMENU>> menus;
    for (const CMultiDocTemplate* pTemplate : menu_bar::TemplatesWithMenus())
        menus.emplace_back(pTemplate->m_nIDResource, pTemplate->m_hMenuShared);
    return menus;
}

CZUVIMenuBar::CZUVIMenuBar() : m_pMenuButtonClass(RUNTIME_CLASS(CZUVIToolbarMenuButton))
{
    // Items are laid out, painted and announced to accessibility clients as menu items.
    m_bMenuMode = TRUE;
}

BOOL CZUVIMenuBar::IsMenuModeButton(CZUVIToolbarButton* pButton) const
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton));
}

void CZUVIMenuBar::SetMenuButtonClass(CRuntimeClass* pClass)
{
    // An unsuitable class is ignored and the previous one stays in use. A class without a create
    // function could not be instantiated by ButtonForItem.
    if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIToolbarMenuButton)) &&
        pClass->m_pfnCreateObject != nullptr)
        m_pMenuButtonClass = pClass;
}

CZUVIMenuBar::~CZUVIMenuBar()
{
    // The stored buttons are filed under the menu handle, so they go while the handle still means
    // this menu.
    if (m_bDropSavedContents && m_hMenu != nullptr)
        g_menuHash.RemoveButtons(m_hMenu);
    // A document template's menu is the template's to destroy.
    const auto templateMenus = GetTemplateMenus();
    const BOOL bTemplateMenu = std::any_of(templateMenus.begin(), templateMenus.end(),
                                           [this](const auto& menu) { return menu.second == m_hMenu; });
    // IsMenu guards against a handle that has already been destroyed elsewhere.
    if (m_hMenu != nullptr && ::IsMenu(m_hMenu) && !bTemplateMenu)
        ::DestroyMenu(m_hMenu);
}

BOOL CZUVIMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Set before the base call, because OnCreate runs inside it and already needs the parent
    // frame.
    m_pParentWnd = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    return CZUVIToolBar::Create(pParentWnd, dwStyle, nID);
}

int CZUVIMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bar reports itself to its frame; the two frame classes are not related by cast, so each
    // is tried.
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, m_pParentWnd))
        pFrame->GetFrameImpl().OnMenuBarCreated(this);
    else if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pParentWnd))
        pMDIFrame->GetFrameImpl().OnMenuBarCreated(this);
    CString strName;
    strName.LoadString(IDS_ZUVI_MENU_BAR_TITLE);
    SetWindowText(strName);
    m_dwBarStyle |= menu_bar::kHideInPlace;
    MeasureWindowButtons();
    return 0;
}

// Finds the size of the child's window buttons by letting the system shrink a square to the close
// button it would draw. If no memory DC can be made, the full square is the size.
void CZUVIMenuBar::MeasureWindowButtons()
{
    const int nSide = ::GetSystemMetrics(SM_CXMENUSIZE);
    CRect rect(0, 0, nSide, nSide);
    CWindowDC dcScreen(nullptr);
    CDC dc;
    if (dc.CreateCompatibleDC(&dcScreen))
        ::DrawFrameControl(dc.GetSafeHdc(), rect, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_ADJUSTRECT);
    m_sizeWindowButton = rect.Size();
}

void CZUVIMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIToolBar::OnSettingChange(uFlags, lpszSection);
    // The system metrics may have changed, so the size is taken again before the layout uses it.
    MeasureWindowButtons();
    AdjustLayout();
    Invalidate();
}

// Makes hMenu the shown menu. bDefaultMenu also records it as the default one; bForceUpdate builds
// from the menu itself, ignoring stored buttons and the test for an unchanged menu. A null or
// invalid handle leaves the bar as it is.
void CZUVIMenuBar::BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate)
{
    // The focus goes back to the frame before the buttons are exchanged.
    if (GetSafeHwnd() != nullptr && ::GetFocus() == GetSafeHwnd() && m_pParentWnd != nullptr)
        m_pParentWnd->SetFocus();
    if (hMenu == m_hMenu && !IsCustomizeMode() && !bForceUpdate)
    {
        // The same menu again, as after the child was restored: the child's buttons go.
        if (m_bChildButtonsShown)
            ShowChildWindowButtons(FALSE, nullptr, TRUE);
        return;
    }
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return;

    const BOOL bChildButtonsWereShown = m_bChildButtonsShown;
    // Must come before SaveButtons, or the child's buttons would be stored as items of the menu.
    if (bChildButtonsWereShown)
        RemoveChildWindowButtons();
    // The user's items of the menu shown so far are kept for the next time it is shown.
    if (m_hMenu != nullptr)
    {
        if (g_pTearOffIdPool != nullptr)
            g_pTearOffIdPool->Reset(m_hMenu);
        g_menuHash.SaveButtons(m_hMenu, this);
    }
    // Reset by hand, since RemoveChildWindowButtons leaves the flag alone and
    // ShowChildWindowButtons below does nothing when the flag is already TRUE.
    m_bChildButtonsShown = FALSE;
    m_nChildWindowButtons = 0;
    m_hMenu = hMenu;
    if (bDefaultMenu)
        m_hDefaultMenu = hMenu;
    m_iHot = -1;
    // Stored buttons carry the user's changes and take precedence; the menu itself is read when
    // there are none or when forced.
    if (bForceUpdate || !g_menuHash.LoadButtons(hMenu, this))
    {
        if (g_pTearOffIdPool != nullptr)
            g_pTearOffIdPool->PrepareMenu(hMenu);
        RemoveAllButtons();
        const int nCount = ::GetMenuItemCount(hMenu);
        for (int i = 0; i < nCount; i++)
            InsertButton(menu_bar::ButtonForItem(hMenu, i, TRUE, m_pMenuButtonClass));
    }
    // Put back before the child's window buttons, which then go in behind the added ones.
    PutBackAddedButtons();
    // The active child is asked for anew, as it may not be the one whose buttons were removed
    // above.
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pParentWnd); pMDIFrame != nullptr && bChildButtonsWereShown)
        ShowChildWindowButtons(TRUE, pMDIFrame->MDIGetActive(), FALSE);
    if (GetSafeHwnd() != nullptr)
        AdjustLayout();
}

void CZUVIMenuBar::ShowChildWindowButtons(BOOL bShow, CWnd* pChildFrame, BOOL bRecalcLayout)
{
    // Repeated calls do nothing, so the buttons are neither added twice nor removed twice.
    if (bShow == m_bChildButtonsShown)
        return;
    if (!bShow)
        RemoveChildWindowButtons();
    else if (pChildFrame != nullptr)
        AddChildWindowButtons(pChildFrame);
    m_bChildButtonsShown = bShow;
    if (bRecalcLayout && GetSafeHwnd() != nullptr)
    {
        // Callers that go on changing the bar pass FALSE and do the layout once at the end.
        AdjustLayout();
        UpdateLayoutFromSize(TRUE);
    }
}

// Call this only while the buttons are on the bar: m_hChildSysMenu keeps its value, so a second
// call would remove the menu item now standing at index 0.
void CZUVIMenuBar::RemoveChildWindowButtons()
{
    if (m_hChildSysMenu != nullptr && GetButtonCount() > 0)
        RemoveButton(0);
    // The chevron stays last and is skipped. With 9 buttons left, a chevron and 3 window buttons,
    // nEnd is 8 and indices 7, 6 and 5 go; working from the right keeps the remaining indices
    // valid.
    const int nEnd = GetButtonCount() - (GetChevronButton() != nullptr ? 1 : 0);
    for (int i = 0; i < m_nChildWindowButtons && nEnd - 1 - i >= 0; ++i)
        RemoveButton(nEnd - 1 - i);
    m_nChildWindowButtons = 0;
}

// Puts the child's buttons back after a temporary removal. It relies on m_hChildSysMenu surviving
// RemoveChildWindowButtons: null means that the last child had no usable system menu, and nothing
// is added.
void CZUVIMenuBar::RefreshChildWindowButtons(BOOL bRecalcLayout)
{
    CMDIChildWnd* pChild = ActiveMDIChild();
    if (m_bChildButtonsShown || m_hChildSysMenu == nullptr || pChild == nullptr)
        return;
    AddChildWindowButtons(pChild);
    m_bChildButtonsShown = TRUE;
    if (!bRecalcLayout || GetSafeHwnd() == nullptr)
        return;
    // The frame's layout may keep the bar's size, so the new buttons are placed here.
    AdjustLayout();
    if (m_pParentWnd != nullptr)
        m_pParentWnd->RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

CMDIChildWnd* CZUVIMenuBar::ActiveMDIChild() const
{
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pParentWnd);
    return pMDIFrame != nullptr && pMDIFrame->GetSafeHwnd() != nullptr ? pMDIFrame->MDIGetActive() : nullptr;
}

// Handles the child's window buttons here and passes other buttons to the toolbar. TRUE is also
// returned for a disabled button, so the click is used up without sending a command.
BOOL CZUVIMenuBar::OnMenuItemChosen(CZUVIToolbarButton* pButton)
{
    const auto* pWindowButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButtonsButton, pButton);
    if (pWindowButton == nullptr)
        return CZUVIToolBar::OnMenuItemChosen(pButton);
    if ((pWindowButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        return TRUE;
    // Posted: the command may rebuild this bar's buttons, the pressed one among them.
    if (CMDIChildWnd* pChild = ActiveMDIChild())
        pChild->PostMessage(WM_SYSCOMMAND, pWindowButton->GetSystemCommand());
    else
        ::MessageBeep(MB_OK);
    return TRUE;
}

void CZUVIMenuBar::RepositionButtons()
{
    // The toolbar places the buttons in a row first; the steps after it move the end groups to the
    // right edge.
    CZUVIToolBar::RepositionButtons();
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    int nWindowButtonsLeft = rectClient.right;
    if (m_bChildButtonsShown && m_nChildWindowButtons > 0)
        nWindowButtonsLeft = PlaceChildWindowButtons(rectClient);
    // The added buttons end where the window buttons begin, so the window buttons must be placed
    // first.
    PlaceAddedButtons(rectClient, nWindowButtonsLeft);
}

// Places the window buttons from the right edge leftwards, or upwards on a vertical bar, and
// returns where the space to their left ends. With a right edge of 500 and a width of 20, close
// takes 480 to 500, restore 459 to 479 and minimize 438 to 458; the result is 437.
int CZUVIMenuBar::PlaceChildWindowButtons(CRect rectClient)
{
    const BOOL bHorz = IsHorizontal();
    if (!bHorz)
        rectClient.bottom -= m_cyTopBorder + m_cyBottomBorder;
    const CSize sizeButton = m_sizeWindowButton;
    // Close was appended last, so it is reached first and gets the outermost place.
    const int nLast = GetButtonCount() - 1 - (GetChevronButton() != nullptr ? 1 : 0);
    CRect rect(rectClient.BottomRight() - sizeButton, sizeButton);
    int nLeft = rectClient.right;
    for (int i = 0; i < m_nChildWindowButtons && nLast - i >= 0; ++i)
    {
        GetButton(nLast - i)->SetRect(rect);
        nLeft = rect.left - 1;
        rect.OffsetRect(bHorz ? -(sizeButton.cx + 1) : 0, bHorz ? 0 : -(sizeButton.cy + 1));
    }
    return nLeft;
}

void CZUVIMenuBar::AddChildWindowButtons(CWnd* pChildFrame)
{
    const DWORD dwStyle = pChildFrame->GetStyle();
    // FALSE asks for the window's current menu; TRUE would reset it to the standard one.
    HMENU hSysMenu = ::GetSystemMenu(pChildFrame->GetSafeHwnd(), FALSE);
    const BOOL bInPlaceFrame = pChildFrame->IsKindOf(RUNTIME_CLASS(COleIPFrameWnd));
    // An in-place OLE frame counts even without the WS_SYSMENU style. With no usable menu no
    // button is added at all, and the null handle tells the other methods so.
    m_hChildSysMenu = ::IsMenu(hSysMenu) && ((dwStyle & WS_SYSMENU) != 0 || bInPlaceFrame) ? hSysMenu : nullptr;
    m_nChildWindowButtons = 0;
    if (m_hChildSysMenu == nullptr)
        return;
    auto hIcon = HICON(pChildFrame->SendMessage(WM_GETICON, ICON_SMALL));
    // A window without a small icon of its own falls back on its class; if that is null too, the
    // button takes the application's icon.
    if (hIcon == nullptr)
        hIcon = HICON(::GetClassLongPtrW(pChildFrame->GetSafeHwnd(), GCLP_HICONSM));
    // The icon must stand at index 0, because RemoveChildWindowButtons takes it from there.
    InsertButton(new CZUVIToolbarSystemMenuButton(m_hChildSysMenu, hIcon), 0);
    const auto append = [this](UINT uiCommand, UINT nStyle)
    {
        auto* pButton = new CZUVIToolbarMenuButtonsButton(uiCommand);
        pButton->SetStyle(nStyle);
        // Inserted in front of the chevron if there is one, which keeps the chevron last.
        InsertButton(pButton, GetChevronButton() != nullptr ? GetButtonCount() - 1 : -1);
        // The count is what removal, placement and the end index calculations go by, so each
        // button must be counted.
        ++m_nChildWindowButtons;
    };
    if ((dwStyle & WS_MINIMIZEBOX) != 0)
        append(SC_MINIMIZE, 0);
    // The child is maximised, so its maximize box appears as a restore button.
    if ((dwStyle & WS_MAXIMIZEBOX) != 0)
        append(SC_RESTORE, 0);
    const UINT nCloseState = ::GetMenuState(m_hChildSysMenu, SC_CLOSE, MF_BYCOMMAND);
    // A system menu without a close item disables the button just as a greyed item does.
    const BOOL bCloseOff = nCloseState == UINT(-1) || (nCloseState & (MF_GRAYED | MF_DISABLED)) != 0;
    append(SC_CLOSE, bCloseOff ? CZUVIToolbarButton::StateDisabled : 0);
}

// Loads the menus of the templates and the default menu from the resources again, dropping the
// user's changes to them, and then shows the successor of the menu that was shown before. Without
// a default menu resource and without template menus there is nothing to reload.
void CZUVIMenuBar::RestoreOriginalButtons()
{
    const std::vector<CMultiDocTemplate*> templates = menu_bar::TemplatesWithMenus();
    if (m_uiDefMenuResId == 0 && templates.empty())
        return;
    // Follows the shown menu through the reloads: each one replaces this handle when it was the
    // one destroyed.
    HMENU hShow = m_hMenu;
    const BOOL bChildButtonsShown = m_bChildButtonsShown;
    // The reloads store the bar's buttons under the new menus, so the child's buttons must be off
    // the bar until they are done.
    if (bChildButtonsShown)
        ShowChildWindowButtons(FALSE, nullptr, FALSE);
    for (CMultiDocTemplate* pTemplate : templates)
        ReloadTemplateMenu(*pTemplate, hShow);
    ReloadDefaultMenu(hShow);
    // Each reload leaves its own menu on the bar, so the wanted one is fetched back from the hash
    // here.
    if (hShow != m_hMenu)
        BuildFromMenu(hShow, FALSE, FALSE);
    // An MDI frame puts up the new menu of its active child's document type.
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pParentWnd);
        pMDIFrame != nullptr && pMDIFrame->GetSafeHwnd() != nullptr && !templates.empty())
        pMDIFrame->OnUpdateFrameMenu(nullptr);
    if (bChildButtonsShown)
        RefreshChildWindowButtons(TRUE);
    else if (m_pParentWnd != nullptr)
        m_pParentWnd->RecalcLayout();
    if (m_pMenuPage != nullptr)
        m_pMenuPage->SelectFrameMenu(ActiveDocumentTemplate(), FALSE);
    if (GetSafeHwnd() != nullptr)
    {
        AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

BOOL CZUVIMenuBar::ReloadDefaultMenu(HMENU& hFollow)
{
    HMENU hNew =
        m_uiDefMenuResId != 0 ? ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_uiDefMenuResId)) : nullptr;
    // Without a new menu nothing has been changed yet, and the old one stays in use.
    if (hNew == nullptr)
        return FALSE;
    // Kept aside, since BuildFromMenu overwrites m_hDefaultMenu with the new handle.
    const HMENU hOld = m_hDefaultMenu;
    if (hFollow == hOld)
        hFollow = hNew;
    OnMenuChanged(hNew);
    BuildFromMenu(hNew, TRUE, TRUE);
    g_menuHash.SaveButtons(hNew, this);
    // The frame holds the old handle as well and must let go of it before the menu is destroyed.
    if (m_pParentWnd != nullptr && m_pParentWnd->m_hMenuDefault == hOld)
        m_pParentWnd->m_hMenuDefault = hNew;
    if (hOld != nullptr && hOld != hNew)
    {
        if (m_pMenuPage != nullptr)
            m_pMenuPage->OnFrameMenuReplaced(hOld, hNew);
        // Must follow BuildFromMenu, which stores the outgoing buttons under the old handle if
        // that menu was shown. The entry goes before the menu, as Windows may give the same handle
        // value to a later menu.
        g_menuHash.RemoveButtons(hOld);
        ::DestroyMenu(hOld);
    }
    return TRUE;
}

// Replaces the menu of one document type and redirects the holders of the old handle before
// destroying it. hFollow changes to the new handle if it named the old one. FALSE means that the
// resource did not load and nothing was changed.
BOOL CZUVIMenuBar::ReloadTemplateMenu(CMultiDocTemplate& docTemplate, HMENU& hFollow)
{
    const LPCWSTR lpszName = MAKEINTRESOURCEW(docTemplate.m_nIDResource);
    // The resource may be in another module than the application, so the module that has it is
    // looked up first.
    HMENU hNew = ::LoadMenuW(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
    if (hNew == nullptr)
        return FALSE;
    const HMENU hOld = docTemplate.m_hMenuShared;
    docTemplate.m_hMenuShared = hNew;
    BuildFromMenu(hNew, FALSE, TRUE);
    g_menuHash.SaveButtons(hNew, this);
    // Each open child frame has its own copy of the template's menu handle. Without this walk
    // through the documents and views, the frames would go on using a destroyed menu.
    for (POSITION docPos = docTemplate.GetFirstDocPosition(); docPos != nullptr;)
    {
        CDocument* pDocument = docTemplate.GetNextDoc(docPos);
        for (POSITION viewPos = pDocument->GetFirstViewPosition(); viewPos != nullptr;)
        {
            auto* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pDocument->GetNextView(viewPos)->GetParentFrame());
            if (pChild == nullptr)
                continue;
            pChild->m_hMenuShared = hNew;
            pChild->m_hAccelTable = docTemplate.m_hAccelTable;
        }
    }
    if (hFollow == hOld)
        hFollow = hNew;
    if (m_pMenuPage != nullptr)
        m_pMenuPage->OnFrameMenuReplaced(hOld, hNew);
    // Done last, when the template, the child frames and the menu page have the new handle.
    g_menuHash.RemoveButtons(hOld);
    ::DestroyMenu(hOld);
    return TRUE;
}

// Null when no child is active, the child has no document, or the document's template is not a
// CMultiDocTemplate.
CMultiDocTemplate* CZUVIMenuBar::ActiveDocumentTemplate() const
{
    CMDIChildWnd* pChild = ActiveMDIChild();
    CDocument* pDocument = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    return pDocument != nullptr ? DYNAMIC_DOWNCAST(CMultiDocTemplate, pDocument->GetDocTemplate()) : nullptr;
}

BOOL CZUVIMenuBar::LoadMenuResource(UINT uiMenuResId)
{
    // The toolbar state compares these default buttons with the ones saved beside the user's
    // items, so that items added to the menu resource since then join the saved menu.
    CObList defaults;
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    HMENU hMenu = nullptr;
    // Loaded only in the workspace's resource update mode; otherwise an empty list of defaults is
    // set below and the result is FALSE.
    if (pWorkspace != nullptr && pWorkspace->m_bResourceUpdateMode && uiMenuResId != 0)
        hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiMenuResId));
    if (hMenu != nullptr)
    {
        const int nCount = ::GetMenuItemCount(hMenu);
        for (int i = 0; i < nCount; i++)
            defaults.AddTail(menu_bar::ButtonForItem(hMenu, i, FALSE, m_pMenuButtonClass));
        ::DestroyMenu(hMenu);
    }
    SetOriginalButtons(defaults);
    return hMenu != nullptr;
}

// Without images, 2 is taken off the text height, but the minimum wins: a horizontal bar with a
// text height of 20 gets max(18, 20) = 20. Only larger images make the row higher.
int CZUVIMenuBar::GetRowHeight() const
{
    const int nMinimum = IsHorizontal() ? ZUVIGlobalData.textHeight : ZUVIGlobalData.verticalTextHeight;
    const int nHeight = m_bHasMenuImages ? int(GetButtonSizeInEffect().cy) : ZUVIGlobalData.textHeight - 2;
    return std::max(nHeight, nMinimum);
}

int CZUVIMenuBar::GetColumnWidth() const
{
    return m_bHasMenuImages ? int(GetButtonSizeInEffect().cx) : ZUVIGlobalData.textWidth - 2;
}

BOOL CZUVIMenuBar::FindMenuImages() const
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // The child's buttons are no menu items and must not make the bar switch to the image row
        // height.
        if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarSystemMenuButton)) ||
            pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButtonsButton)))
            continue;
        if (pButton->m_bImage && pButton->GetActiveImage() >= 0)
            return TRUE;
    }
    return FALSE;
}

int CZUVIMenuBar::CalcMaxButtonHeight()
{
    // Called for what the toolbar works out inside; its result is dropped in favour of the menu's
    // own row height.
    CZUVIToolBar::CalcMaxButtonHeight();
    m_bHasMenuImages = FindMenuImages();
    return GetRowHeight();
}

CSize CZUVIMenuBar::CalcBarLayout(int nLength, DWORD dwMode)
{
    // The buttons may have been reloaded since the last layout, so missing added copies are
    // inserted before anything is measured.
    PutBackAddedButtons();
    m_bHasMenuImages = FindMenuImages();
    // A floating bar, or one without a parent window, has no row to fill and is laid out like a
    // plain toolbar.
    if (IsFloating() || GetParent() == nullptr || GetParent()->GetSafeHwnd() == nullptr)
        return CZUVIToolBar::CalcBarLayout(nLength, dwMode);
    const CSize size = CalcRowFillingLayout((dwMode & LayoutHorizontal) != 0 && IsHorizontal());
    // The toolbar's layout did not run on this path, so the command map is rebuilt here.
    RebuildCommandMap();
    return size;
}

// Makes a docked bar as long as its row. A horizontal bar wraps its items to the row's width and
// grows in height; a vertical one takes its width from the content and the full height. The caller
// has made sure that a parent window exists.
CSize CZUVIMenuBar::CalcRowFillingLayout(BOOL bHorz)
{
    SetChevronHidden(FALSE);
    CalcMaxButtonHeight();
    CRect rectAvailable;
    if (const CZUVIDockBarRow* pRow = GetDockBarRow())
        pRow->GetAvailableRect(rectAvailable);
    // Without a dock row, or with one that reports no space, the parent's client area is used.
    if (rectAvailable.IsRectEmpty())
        GetParent()->GetClientRect(rectAvailable);
    const CRect borders = GetBorders();
    if (!bHorz)
    {
        const CSize sizeContent = CalcContentSize(TRUE);
        return CSize(sizeContent.cx + borders.left + borders.right,
                     rectAvailable.Height() + (borders.top + borders.bottom) / 2);
    }
    {
        CWindowDC dc(nullptr);
        const CZUVIObjectSelector font(dc, &ZUVIGlobalData.regularFont);
        // A width of 800 with borders of 2 on each side leaves 800 - 4 - 1 = 795 for the items.
        WrapButtons(rectAvailable.Width() - borders.left - borders.right - 1, UnlimitedLength, &dc);
    }
    // Measured after the wrapping, so the height covers all the rows it made.
    const CSize sizeContent = CalcContentSize(FALSE);
    return CSize(rectAvailable.Width() + (borders.left + borders.right) / 2,
                 sizeContent.cy + borders.top + borders.bottom);
}

void CZUVIMenuBar::ResetAllImages()
{
    // The shown menu's items go into the hash first, so that its reset reaches what is shown; a
    // maximized child's buttons are no items of any menu.
    const BOOL bChildButtonsShown = m_bChildButtonsShown;
    if (bChildButtonsShown)
        ShowChildWindowButtons(FALSE, nullptr, FALSE);
    if (m_hMenu != nullptr)
        g_menuHash.SaveButtons(m_hMenu, this);
    std::vector<HMENU> waiting{m_hDefaultMenu};
    for (const auto& [uiResId, hTemplateMenu] : GetTemplateMenus())
        waiting.push_back(hTemplateMenu);
    // Each menu that is not shown is loaded into the bar in turn, reset and stored again. Menus
    // without stored buttons are skipped, as there is nothing to reset.
    for (HMENU hWaiting : waiting)
    {
        if (hWaiting == nullptr || hWaiting == m_hMenu || !g_menuHash.LoadButtons(hWaiting, this))
            continue;
        CZUVIToolBar::ResetAllImages();
        g_menuHash.SaveButtons(hWaiting, this);
    }
    // The loop may have left another menu's buttons on the bar, so the shown menu is loaded back
    // before its own reset.
    if (m_hMenu != nullptr && g_menuHash.LoadButtons(m_hMenu, this))
        CZUVIToolBar::ResetAllImages();
    if (bChildButtonsShown)
        RefreshChildWindowButtons(FALSE);
    if (GetSafeHwnd() != nullptr)
    {
        AdjustLayout();
        Invalidate();
    }
}

INT_PTR CZUVIMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nHit = const_cast<CZUVIMenuBar*>(this)->HitTestButton(point);
    // An item that opens a menu gets no tooltip; -1 means that no tool was hit.
    if (GetButton(nHit) != nullptr && GetButton(nHit)->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)))
        return -1;
    return CZUVIToolBar::OnToolHitTest(point, pTI);
}

CString CZUVIMenuBar::GetButtonTooltipText(CZUVIToolbarButton* pButton)
{
    CString strText;
    // The item is looked up by command in the shown menu and its sub-menus; the toolbar's own text
    // serves when it is not there.
    if (!FindMenuItemText(m_hMenu, pButton->m_nID, strText))
        return CZUVIToolBar::GetButtonTooltipText(pButton);
    // The item's shortcut column is not part of its name.
    if (const int nTab = strText.Find(L'\t'); nTab >= 0)
        strText = strText.Left(nTab);
    // An item text of "&Open\tCtrl+O" gives the tooltip "Open".
    strText.Remove(L'&');
    return strText;
}

BOOL CZUVIMenuBar::IsMenuItem(int nIndex) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    return pButton != nullptr && !pButton->IsSeparator();
}

void CZUVIMenuBar::SetHotButton(int iHot)
{
    // Stands before the test for an unchanged item on purpose of timing: OnMouseMove comes through
    // here on each move, and setting the same timer again restarts it, so the five seconds count
    // from the last move.
    if (FindOpenMenuButton() != nullptr && GetSafeHwnd() != nullptr)
        SetTimer(menu_bar::kExpandTimer, menu_bar::kExpandDelayMs, nullptr);
    if (iHot == m_iHot)
        return;
    // With a menu open the toolbar moves the open menu to the new item as well.
    if (FindOpenMenuButton() != nullptr)
    {
        CZUVIToolBar::SetHotButton(iHot);
        NotifyAccessibleFocus();
        return;
    }
    // Only the item that loses the highlight and the one that gets it are painted again.
    if (CZUVIToolbarButton* pOld = GetButton(m_iHot))
        InvalidateRect(pOld->Rect());
    m_iHot = iHot;
    if (CZUVIToolbarButton* pNew = GetButton(m_iHot))
        InvalidateRect(pNew->Rect());
    NotifyAccessibleFocus();
}

void CZUVIMenuBar::NotifyAccessibleFocus()
{
    if (m_iHot >= 0)
        NotifyAccFocus(m_iHot);
}

void CZUVIMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIToolBar::OnMouseMove(nFlags, point);
    // During keyboard navigation the mouse does not take the highlight away.
    if (!m_bKeyboardMode)
        SetHotButton(HitTestButton(point));
}

void CZUVIMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != menu_bar::kExpandTimer)
    {
        CZUVIToolBar::OnTimer(nIDEvent);
        return;
    }
    // The timer repeats by itself, so it is stopped on its first tick.
    KillTimer(menu_bar::kExpandTimer);
    CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton();
    CZUVIPopupMenu* pPopup = pOpen != nullptr ? pOpen->GetPopupMenu() : nullptr;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Expands the menu only if the mouse still rests on the item that opened it and some items are
    // hidden.
    if (pPopup != nullptr && pOpen->Rect().PtInRect(point) && !pPopup->GetMenuBar()->AreAllItemsShown())
        pPopup->ShowAllCommands();
}

void CZUVIMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nHit = HitTestButton(point);
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetButton(nHit));
    // The toolbar's double click applies where there is nothing to expand: no menu item was hit,
    // it is the child's icon, full menus are already on, recently used menus are off, too little
    // usage is recorded, or the bar is being customized.
    if (pMenuButton == nullptr || IsMDISystemMenuButton(pMenuButton) || s_bShowAllCommands || !s_bRecentlyUsedMenus ||
        !GetCommandsUsage().HasMinimumData() || IsCustomizeMode())
    {
        CZUVIToolBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    // The first click opened the menu with its frequent items; this one opens it whole.
    pMenuButton->OnCancelMode();
    SetHotButton(nHit);
    // Set before OpenMenu, so that it already holds while the menu is built. The next single click
    // with no menu open clears it.
    s_bShowAllCommands = TRUE;
    if ((pMenuButton->m_nStyle & CZUVIToolbarButton::StateDisabled) == 0)
        pMenuButton->OpenMenu(this);
    InvalidateRect(pMenuButton->Rect());
}

void CZUVIMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A menu opened by a single click shows its frequent items again.
    if (CZUVIPopupMenu::GetCurrentMenu() == nullptr)
        s_bShowAllCommands = FALSE;
    const int nHit = HitTestButton(point);
    if (nHit < 0)
    {
        CZUVIToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    // DropDownHot acts on the hot item, so the item hit must be made hot first.
    SetHotButton(nHit);
    DropDownHot();
}

// Opens the hot item's menu, or sends a plain item's command to the frame.
void CZUVIMenuBar::DropDownHot()
{
    CZUVIToolbarButton* pButton = GetButton(m_iHot);
    if (pButton == nullptr)
        return;
    // The button was looked up before this call, so the steps below do not depend on m_iHot
    // keeping its value.
    LeaveKeyboardMode();
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButtonsButton)))
    {
        OnMenuItemChosen(pButton);
        return;
    }
    if (auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton))
    {
        // A click on an item whose menu is already open leaves that menu open.
        if (!pMenuButton->IsMenuOpen())
            pMenuButton->OpenMenu(this);
        return;
    }
    if ((pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) == 0 && GetOwner() != nullptr)
        GetOwner()->PostMessage(WM_COMMAND, pButton->m_nID);
}

void CZUVIHelpComboBoxButton::Serialize(CArchive& ar)
{
    // The prompt follows the base data in both directions; changing this order would make stored
    // bars unreadable.
    CZUVIToolbarComboBoxButton::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strPrompt;
    else
        ar >> m_strPrompt;
}

// --- buttons of the application ---------------------------------------------------------------------

void CZUVIMenuBar::AddButtonAtEnd(CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr)
        return;
    // The list keeps this button as the master and the bar shows a copy of it. The mark is how
    // FindAddedCopy tells such copies from the menu's own items.
    pButton->m_bTemporary = TRUE;
    m_addedButtons.emplace_back(pButton);
    PutBackAddedButtons();
    if (GetSafeHwnd() != nullptr)
        AdjustLayout();
}

CZUVIToolbarButton* CZUVIMenuBar::FindAddedCopy(const CZUVIToolbarButton* pAdded, int* pIndex) const
{
    // Matched by class as well: every sub-menu item has command 0 too.
    for (int i = 0; i < GetButtonCount(); i++)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (pButton->m_bTemporary && pButton->m_nID == pAdded->m_nID &&
            pButton->GetRuntimeClass() == pAdded->GetRuntimeClass())
        {
            if (pIndex != nullptr)
                *pIndex = i;
            return pButton;
        }
    }
    return nullptr;
}

// Inserts a copy of each added button that is missing from the bar. Existing copies are left
// alone, so it can be called before every layout.
void CZUVIMenuBar::PutBackAddedButtons()
{
    for (const auto& pAdded : m_addedButtons)
    {
        if (!pAdded->m_bTemporary || FindAddedCopy(pAdded.get()) != nullptr)
            continue;
        // Behind the menu items but in front of the window buttons and the chevron: 10 buttons
        // with 3 window buttons and a chevron give index 6.
        const int nEnd = GetButtonCount() - m_nChildWindowButtons - (GetChevronButton() != nullptr ? 1 : 0);
        InsertButtonCopy(*pAdded, GetButtonCount() > 0 ? nEnd : -1);
    }
}

// Moves the added copies to the right end, the last one outermost. With nRight 437 and widths of
// 100 and 60, the second copy takes 377 to 437 and the first 277 to 377.
void CZUVIMenuBar::PlaceAddedButtons(const CRect& rectClient, int nRight)
{
    const BOOL bWrapped = HasWrappedButtons();
    // On a wrapped bar the copies keep the places the wrapping gave them, unless a single added
    // button stands there without window buttons.
    if (bWrapped && (m_nChildWindowButtons > 0 || m_addedButtons.size() > 1))
        return;
    int x = nRight;
    for (auto it = m_addedButtons.rbegin(); it != m_addedButtons.rend(); ++it)
    {
        CZUVIToolbarButton* pCopy = FindAddedCopy(it->get());
        if (pCopy == nullptr || !IsCommandPermitted(pCopy->m_nID))
            continue;
        if (!IsHorizontal())
        {
            // A vertical bar has no right end to align to; the empty rectangle leaves the copy
            // without any area.
            pCopy->SetRect(CRect());
            continue;
        }
        CRect rect = pCopy->Rect();
        rect.OffsetRect(std::min<int>(x, rectClient.right) - rect.right, 0);
        pCopy->SetRect(rect);
        x = rect.left;
    }
}

void CZUVIMenuBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The added buttons are the application's and are not stored with the bar. CalcBarLayout
        // puts the copies back at the next layout.
        for (const auto& pAdded : m_addedButtons)
        {
            int nIndex = -1;
            if (FindAddedCopy(pAdded.get(), &nIndex) != nullptr)
                RemoveButton(nIndex);
        }
    }
    CZUVIToolBar::Serialize(ar);
}

// Searches depth first and stops at the first item with the command. Ids 0 and -1 are refused
// because separators and sub-menus report them, so they name no single command.
BOOL CZUVIMenuBar::FindMenuItemText(HMENU hMenu, UINT nItemID, CString& strText)
{
    if (hMenu == nullptr || nItemID == 0 || nItemID == UINT(-1))
        return FALSE;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++)
    {
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i))
        {
            if (FindMenuItemText(hSubMenu, nItemID, strText))
                return TRUE;
            // A sub-menu's own entry is not compared, only the items inside it.
            continue;
        }
        if (::GetMenuItemID(hMenu, i) != nItemID)
            continue;
        const int nLength = ::GetMenuString(hMenu, UINT(i), nullptr, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, UINT(i), strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIMenuBar::HasWrappedButtons() const
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        if (static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->m_bWrap)
            return TRUE;
    return FALSE;
}

// Tells on which side of the button its menu opens on a floating bar with several rows; in other
// cases the bar states no preference. With A B C in the first row and D E F in the second, C gives
// right, A and D left, B above, and E and F below.
int CZUVIMenuBar::GetDropSide(const CZUVIToolbarButton* pButton) const
{
    if (m_Buttons.Find(const_cast<CZUVIToolbarButton*>(pButton)) == nullptr || !IsFloating() || !HasWrappedButtons())
        return DropNone;
    int nWrappedBefore = 0;
    int nSinceWrap = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pCurrent = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pCurrent == pButton)
            break;
        nSinceWrap++;
        // m_bWrap marks the last button of a row, so the count for the next row starts again after
        // it.
        if (pCurrent->m_bWrap)
        {
            nWrappedBefore++;
            nSinceWrap = 0;
        }
    }
    // Tested first, so a button alone in a wrapped row opens to the right.
    if (pButton->m_bWrap)
        return DropRight;
    if (nSinceWrap == 0)
        return DropLeft;
    if (nWrappedBefore == 0)
        return DropAbove;
    return DropBelow;
}

// --- customize drops -----------------------------------------------------------------------------

int CZUVIMenuBar::FirstEndButton() const
{
    int nFirst = -1;
    for (const auto& pAdded : m_addedButtons)
    {
        int nIndex = -1;
        if (FindAddedCopy(pAdded.get(), &nIndex) != nullptr && (nFirst < 0 || nIndex < nFirst))
            nFirst = nIndex;
    }
    if (nFirst < 0 && m_bChildButtonsShown && m_nChildWindowButtons > 0)
        nFirst = GetButtonCount() - m_nChildWindowButtons - (GetChevronButton() != nullptr ? 1 : 0);
    return nFirst;
}

int CZUVIMenuBar::FindDropIndex(CPoint point, CRect& rectMarker)
{
    const int nIndex = CZUVIToolBar::FindDropIndex(point, rectMarker);
    if (nIndex < 0)
        return nIndex;
    // Nothing may be dropped in front of the child's icon, since removal expects the icon at index
    // 0.
    if (nIndex == 0 && m_bChildButtonsShown && m_hChildSysMenu != nullptr)
    {
        rectMarker.SetRectEmpty();
        return -1;
    }
    const int nFirstEnd = FirstEndButton();
    // Positions among the menu's own items, and the one right behind them, are accepted as they
    // are.
    if (nFirstEnd < 0 || nIndex <= nFirstEnd)
        return nIndex;
    // The marker stands at the right edge of the last item of the menu itself.
    rectMarker.SetRectEmpty();
    if (const CZUVIToolbarButton* pLast = GetButton(nFirstEnd - 1))
    {
        const CRect rect = pLast->Rect();
        rectMarker.SetRect(rect.right, rect.top, rect.right, rect.bottom);
        CRect rectClient;
        GetClientRect(rectClient);
        // The marker has no width so far; this step gives it one within the client area.
        ThickenMarker(rectMarker, rectClient, TRUE);
    }
    // A drop further right is drawn back to the end of the menu: with the first end button at 6,
    // position 8 becomes 6 and the marker stands behind item 5.
    return nFirstEnd;
}
