// The popup menu window: creation, filling, the chain of open menus, keyboard, closing and
// accessibility. Placement, painting, shadows and tear-off live in files of their own.

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "uilib/bars/managers/ZUVIMenuHash.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIMenuSounds.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIPopupMenu, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIPopupMenu, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_WM_SETCURSOR()
ON_WM_MOUSEACTIVATE()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_WINDOWPOSCHANGED()
ON_WM_ACTIVATEAPP()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CZUVIPopupMenu* CZUVIPopupMenu::m_pActivePopupMenu = nullptr;
// Kept as a window handle rather than a pointer, so GetSecondMenu can test it with IsWindow and
// answers null once the window is gone.
HWND CZUVIPopupMenu::s_hwndSecondMenu = nullptr;
// SystemDefault is resolved at each call of GetAnimationKind, so a change of the system setting
// applies to the next menu. Any other value overrides the system.
int CZUVIPopupMenu::s_nAnimationKind = CZUVIPopupMenu::SystemDefault;
int CZUVIPopupMenu::s_nAnimationStep = 15;
BOOL CZUVIPopupMenu::s_bMenuSound = TRUE;
BOOL CZUVIPopupMenu::s_bMenuShadows = TRUE;
BOOL CZUVIPopupMenu::s_bShadowOutsideMainWindow = TRUE;
DWORD CZUVIPopupMenu::s_dwAnimationTick = 0;

namespace popup_menu
{
constexpr UINT kMenuBarId = 1;
}  // namespace popup_menu

CZUVIPopupMenu::CZUVIPopupMenu()
{
    ResetFields();
}

CZUVIPopupMenu::CZUVIPopupMenu(CObject* pOwner, LPCTSTR lpszTitle) : m_pOwnerObject(pOwner), m_strTitle(lpszTitle)
{
    ResetFields();
}

void CZUVIPopupMenu::ResetFields()
{
    // The flag is static: clearing it here turns the shadows off for later menus too, not just for
    // this one.
    if (ZUVIGlobalData.IsHighContrastMode())
        s_bMenuShadows = FALSE;
    // The depth is fixed when the menu is constructed. OnCreate sets it back to 0 when a separate
    // shadow window takes over the drawing.
    const BOOL bShadow = s_bMenuShadows && !CZUVIToolBar::IsCustomizeMode() && ZUVIGlobalData.bitsPerPixel > 8;
    m_nShadowDepth = bShadow ? CZUVIVisualManager::GetCurrentManager()->m_nMenuShadowDepth : 0;
    if (ZUVIGlobalData.accessibilityEnabled)
        EnableActiveAccessibility();
    // A fade on a screen of 256 colours or fewer is not worth the blending.
    if (ZUVIGlobalData.bitsPerPixel <= 8 && GetAnimationKind() == Fade)
        s_nAnimationKind = NoAnimation;
}

CZUVIPopupMenu::~CZUVIPopupMenu()
{
    m_pRibbonElement = nullptr;
    // The handle is destroyed only when this menu owns it, and IsMenu skips one that has been
    // destroyed elsewhere.
    if (m_bOwnsMenuHandle && m_hMenu != nullptr && ::IsMenu(m_hMenu))
        ::DestroyMenu(m_hMenu);
    ReleaseAnimationImages();
    delete m_pShadowWnd;
    delete m_pTearOffTip;
}

int CZUVIPopupMenu::GetAnimationKind()
{
    if (s_nAnimationKind != SystemDefault)
        return s_nAnimationKind;
    // Both start as FALSE, so a failed system query counts as "off" and yields NoAnimation.
    BOOL bAnimation = FALSE;
    BOOL bFade = FALSE;
    ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &bAnimation, 0);
    ::SystemParametersInfoW(SPI_GETMENUFADE, 0, &bFade, 0);
    if (!bAnimation)
        return NoAnimation;
    if (bFade && ZUVIGlobalData.bitsPerPixel > 8)
        return Fade;
    // A fade the screen cannot show becomes no animation, not a slide. With menu animation on,
    // fade set and 8 bits per pixel the result is NoAnimation; with fade not set it is Slide.
    return bFade ? NoAnimation : Slide;
}

// The button or ribbon element that opens the menu must be set before this call, because
// GetParentMenu finds the chain through it. OnCreate runs inside CreateEx and fills and lays out
// the items, so the lines after it work with a complete menu that is not yet visible. Shadow and
// animation are prepared before the window is shown.
BOOL CZUVIPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    PlayMenuSound(ZUVIMenuSound::Popup);
    const CString strClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1));
    m_hMenu = hMenu;
    // Only -1 for both coordinates means "no position": x = -1 with y = 40 is a real place on a
    // screen left of the primary one. Without a position the menu opens 5 pixels inside the
    // parent's client corner, or at the screen origin when there is no parent window.
    if (x != -1 || y != -1)
        m_ptLocation = CPoint(x, y);
    else if (pWndParent != nullptr && pWndParent->GetSafeHwnd() != nullptr)
    {
        CPoint pt(0, 0);
        pWndParent->ClientToScreen(&pt);
        m_ptLocation = pt + CPoint(5, 5);
    }
    else
        m_ptLocation = CPoint(0, 0);
    // ShowAllCommands lays the grown menu out from this point again, whatever has happened to
    // m_ptLocation by then.
    m_ptStartLocation = m_ptLocation;

    const BOOL bParentRtl = pWndParent != nullptr && pWndParent->GetSafeHwnd() != nullptr &&
                            (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    DWORD dwStyle = WS_POPUP | (m_pOwnerObject != nullptr ? WS_CAPTION | WS_SYSMENU : 0);
    DWORD dwExStyle = (ZUVIGlobalData.isRtlLayout || bParentRtl) ? WS_EX_LAYOUTRTL : 0;
    if (bParentRtl)
    {
        // Must come before m_bAnimationDone is worked out below, which reads this flag.
        m_bAnimationDisabled = TRUE;
        m_bShadowUpdatePending = FALSE;
    }
    // TRUE here means there is nothing to animate. It has to be settled before CreateEx, because
    // OnCreate uses it to decide whether the item bar starts visible.
    m_bAnimationDone =
        !(GetAnimationKind() != NoAnimation && !CZUVIToolBar::IsCustomizeMode() && !m_bAnimationDisabled);

    if (CZUVIPopupMenu* pParentMenu = GetParentMenu())
    {
        // A sub-menu takes over its parent's tracking mode and message window, so commands from
        // the whole chain reach the same target. With bOwnMessage the caller's window is the
        // target instead.
        m_bTrackMode = pParentMenu->m_bTrackMode;
        if (!bOwnMessage)
            m_pMessageWnd = pParentMenu->m_pMessageWnd;
    }
    if (bOwnMessage)
        m_pMessageWnd = pWndParent;

    CWnd* pOwnerWnd = pWndParent;
    if (pWndParent != nullptr && pWndParent->GetSafeHwnd() != nullptr)
    {
        // The new window is owned by the owner or parent of pWndParent, and by pWndParent itself
        // only when it has neither. If pWndParent is itself a popup, the new menu thus becomes its
        // sibling, and Windows does not destroy it along with that popup.
        HWND hOwner = ::GetWindow(pWndParent->GetSafeHwnd(), GW_OWNER);
        if (hOwner == nullptr)
            hOwner = ::GetParent(pWndParent->GetSafeHwnd());
        if (hOwner != nullptr)
            pOwnerWnd = CWnd::FromHandle(hOwner);
    }
    // Must be set before CreateEx: OnCreate, which runs inside it, builds the item bar only when
    // this flag is up.
    m_bOpenedAsMenu = TRUE;
    // An MFC frame window deletes itself in PostNcDestroy, and a failed creation gets there too.
    // No member may be touched after a failure, here or in the caller.
    if (!CMiniFrameWnd::CreateEx(dwExStyle, strClass, m_strTitle, dwStyle, CRect(m_ptLocation, CSize(0, 0)), pOwnerWnd))
        return FALSE;

    if (m_bRightAlign)
    {
        // The given x becomes the last pixel column of the menu. With x = 500 and a width of 200
        // the left edge moves to 500 - 199 = 301, and 301 + 199 is 500 again.
        m_ptLocation.x -= m_FinalSize.cx - 1;
        RecalcLayout();
    }
    GetMenuBar()->SetLocked(bLocked);
    GetMenuBar()->SetListMode(m_bShowScrollBar);

    CheckShadow();
    // The screen has to be captured while the menu is still hidden, or the picture would contain
    // the menu itself.
    if (!m_bAnimationDone || m_nShadowDepth > 0)
        CaptureScreenUnderWindow();
    if (!m_bAnimationDone)
        StartAnimation();
    if (m_nShadowDepth == 0 && GetAnimationKind() == Fade)
        m_AnimSize = m_FinalSize;

    // Shown on top but not activated, so the frame window keeps its active caption and the focus.
    // OnMouseActivate keeps it that way when the menu is clicked.
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (CZUVIToolBar::IsCustomizeMode())
        GetMenuBar()->RedrawWindow();
    return TRUE;
}

int CZUVIPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Kinds that build their own content open through CreateEx and get no item bar.
    if (!m_bOpenedAsMenu)
        return 0;

    // While an animation is due the bar is created without WS_VISIBLE, so the items do not appear
    // before it has run.
    const BOOL bAnimating = !m_bAnimationDone;
    const DWORD dwBarStyle = WS_CHILD | (bAnimating ? 0 : WS_VISIBLE);
    if (!GetMenuBar()->Create(this, dwBarStyle, popup_menu::kMenuBarId))
        return -1;
    GetMenuBar()->SetTrackMode(m_bTrackMode);
    // A sub-menu uses its parent's width limit even if it has one of its own; its own limit counts
    // only at the top of the chain.
    if (CZUVIPopupMenu* pParentMenu = GetParentMenu())
        GetMenuBar()->SetMaxWidth(pParentMenu->m_nMaxWidth);
    else if (m_nMaxWidth > 0)
        GetMenuBar()->SetMaxWidth(m_nMaxWidth);
    GetMenuBar()->SetMinWidth(ZUVIGlobalUtils.ScaleForDpi(50));
    // For a popup window GetParent returns the owner chosen in Create. GetMessageTarget reads it
    // back from the bar when no message window has been set.
    GetMenuBar()->SetOwner(GetParent());
    m_nScrollButtonHeight = 2 * GetBorderSize() + ZUVIGlobalUtils.ScaleForDpi(10);

    if (m_nShadowDepth > 0 && ZUVIGlobalData.hasLayeredWindows && (m_pRibbonElement != nullptr || IsFloaty()))
    {
        m_pShadowWnd = new CZUVIShadowWnd(this, m_nShadowDepth);
        // The separate window draws the shadow, so this window must not reserve room for it. The
        // depth stays 0 even if that window cannot be created, and the menu then has no shadow.
        m_nShadowDepth = 0;
        if (!m_pShadowWnd->Create())
        {
            delete m_pShadowWnd;
            m_pShadowWnd = nullptr;
        }
    }
    if (FillMenuItems())
        return 0;
    // A window whose creation fails goes without WM_DESTROY, and so do its children: the bar would
    // keep its tooltip and its place among the toolbars.
    GetMenuBar()->DestroyWindow();
    return -1;
}

// FALSE makes OnCreate fail and with it Create, so a menu that could not be loaded or that a frame
// refused never appears. The message window is settled before the frames and the hosting dialog
// are asked, because SetCurrentMenu looks for the dialog through it.
BOOL CZUVIPopupMenu::FillMenuItems()
{
    // Without a menu handle nothing is loaded here, which is not an error.
    if (m_hMenu != nullptr && !LoadMenuItems())
        return FALSE;
    if (!CZUVIToolBar::IsCustomizeMode())
    {
        InsertRecentFiles();
        if (g_pUserToolsManager != nullptr)
            InsertUserTools();
    }
    if (m_pMessageWnd == nullptr)
        m_pMessageWnd = GetMessageTarget();
    // The library's frames may refuse the menu or fill it as it opens (an MDI frame adds its window
    // list to a Window menu).
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pTopFrame);
        pMDIFrame != nullptr && !pMDIFrame->OnPopupMenuOpening(this))
        return FALSE;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pTopFrame); pFrame != nullptr && !pFrame->ShowPopupMenu(this))
        return FALSE;
    // Comes before RecalcLayout because it may append the item that shows all commands, and that
    // item has to be counted in the menu's size.
    if (!SetCurrentMenu(GetTopLevelFrame(), this))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

// A menu opened on its own shows the buttons the user last edited into it, when there are any.
BOOL CZUVIPopupMenu::LoadMenuItems()
{
    // A menu dropped from a button skips the hash and is loaded from its handle, since only that
    // path leaves out rarely used items.
    if (m_pParentButton == nullptr && g_menuHash.LoadButtons(m_hMenu, GetMenuBar()))
        return TRUE;
    return GetMenuBar()->LoadItemsFromMenu(m_hMenu, ShowsAllCommands());
}

// Personalised menus hide rarely used items once there are enough usage data, until the user
// expands the menus.
BOOL CZUVIPopupMenu::ShowsAllCommands() const
{
    if (CZUVIMenuBar::IsShowAllCommands() || !CZUVIToolBar::s_bRecentlyUsedMenus ||
        !CZUVIToolBar::GetCommandsUsage().HasMinimumData())
        return TRUE;
    // A menu without a parent button has to show everything: AppendShowAllItem and ShowAllCommands
    // both need the button, so the user could not expand it.
    return m_pParentButton == nullptr || !m_pParentButton->IsPersonalized();
}

CWnd* CZUVIPopupMenu::GetMessageTarget()
{
    CWnd* pTarget = GetMenuBar()->GetOwner();
    return pTarget != nullptr ? pTarget : GetTopLevelFrame();
}

// --- the chain of open menus ---------------------------------------------------------------------

CZUVIPopupMenu* CZUVIPopupMenu::GetCurrentMenu()
{
    // A menu whose window does not exist, not yet or no longer, does not count as open.
    if (m_pActivePopupMenu != nullptr && ::IsWindow(m_pActivePopupMenu->GetSafeHwnd()))
        return m_pActivePopupMenu;
    return nullptr;
}

CZUVIPopupMenu* CZUVIPopupMenu::GetSecondMenu()
{
    if (s_hwndSecondMenu == nullptr || !::IsWindow(s_hwndSecondMenu))
        return nullptr;
    // The permanent map holds only windows attached to lasting MFC objects, so no temporary
    // wrapper is made. An unknown handle gives null, which the cast passes on.
    return DYNAMIC_DOWNCAST(CZUVIPopupMenu, CWnd::FromHandlePermanent(s_hwndSecondMenu));
}

void CZUVIPopupMenu::SetSecondMenu(CZUVIPopupMenu* pMenu)
{
    s_hwndSecondMenu = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
}

namespace popup_menu
{
// The dialog or property page or sheet that routes keys to an open menu, else null.
CWnd* FindHostingDialog(CWnd* pTarget)
{
    if (pTarget != nullptr &&
        (DYNAMIC_DOWNCAST(CZUVIDialog, pTarget) != nullptr || DYNAMIC_DOWNCAST(CZUVIPropertyPage, pTarget) != nullptr))
        return pTarget;
    // A target that is no such host ends the search. Falling through would tell the application's
    // main dialog about a menu that belongs to another window.
    if (pTarget != nullptr)
        return nullptr;
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return nullptr;
    for (CWnd* pWnd : {pApp->m_pMainWnd, pApp->m_pActiveWnd})
        if (pWnd != nullptr &&
            (DYNAMIC_DOWNCAST(CZUVIDialog, pWnd) != nullptr || DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd) != nullptr))
            return pWnd;
    return nullptr;
}

// A null pMenu tells the host that no menu is open any more. At most one host is told, and when
// none is found the casts of null give null and nothing happens.
void TellHostingDialog(CWnd* pTarget, CZUVIPopupMenu* pMenu)
{
    CWnd* pHost = FindHostingDialog(pTarget);
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pHost))
        pDialog->SetActiveMenu(pMenu);
    else if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pHost))
        pPage->SetActiveMenu(pMenu);
    else if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pHost))
        pSheet->SetActiveMenu(pMenu);
}

// The library frame keeps its own bookkeeping of open menus (the bars menu's flag, accessibility
// end events).
void TellFrameMenuClosed(CFrameWnd* pFrame, CZUVIPopupMenu* pMenu)
{
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        pMDIFrame->OnClosePopupMenu(pMenu);
    else if (auto* pSDIFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        pSDIFrame->OnClosePopupMenu(pMenu);
    else if (auto* pInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, pFrame))
        pInPlaceFrame->OnClosePopupMenu(pMenu);
    else if (auto* pDocInPlaceFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, pFrame))
        pDocInPlaceFrame->OnClosePopupMenu(pMenu);
}

// The bar whose neighbouring menu Left and Right open: a menu bar or toolbar, never the items of
// a parent menu, where Left and Right go back to or into sub-menus.
CZUVIToolBar* NavigatingToolBar(CZUVIToolBar* pParentBar)
{
    if (pParentBar == nullptr || pParentBar->GetSafeHwnd() == nullptr ||
        DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pParentBar) != nullptr)
        return nullptr;
    return pParentBar;
}
}  // namespace popup_menu

using popup_menu::TellHostingDialog;

// Runs when a menu opens and again for the parent when a sub-menu closes through CloseMenu, so its
// steps must bear repeating. It returns TRUE in every case, and the window argument is not used.
BOOL CZUVIPopupMenu::SetCurrentMenu(CWnd*, CZUVIPopupMenu* pMenu)
{
    TellHostingDialog(pMenu != nullptr ? pMenu->m_pMessageWnd : nullptr, pMenu);
    if (pMenu != nullptr)
        pMenu->AppendShowAllItem();
    // The frames do not keep the open menu themselves: every opened menu becomes the current one.
    m_pActivePopupMenu = pMenu;
    return TRUE;
}

// A menu that hides rarely used items ends with the item that shows them again.
void CZUVIPopupMenu::AppendShowAllItem()
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    if (m_pParentButton == nullptr || pBar->AreAllItemsShown())
        return;
    // The parent menu passes here again each time one of its sub-menus closes; this test keeps it
    // from getting a second such item.
    const int nCount = pBar->GetButtonCount();
    if (nCount > 0 && DYNAMIC_DOWNCAST(CZUVIShowAllButton, pBar->GetButton(nCount - 1)) != nullptr)
        return;
    auto* pShowAll = new CZUVIShowAllButton;
    // A negative index means the bar did not take the button, so it still belongs to this method.
    if (pBar->InsertButton(pShowAll) < 0)
        delete pShowAll;
}

// Closes one menu and leaves its parent open as the current menu. The focus goes back to the
// toolbar only for the first menu of a chain, and only on request: Escape asks for it, Left does
// not.
void CZUVIPopupMenu::CloseMenu(CZUVIPopupMenu* pMenu, BOOL bRestoreFocus)
{
    if (pMenu == nullptr || pMenu->GetSafeHwnd() == nullptr)
        return;
    pMenu->m_bClosing = TRUE;
    pMenu->CommitCustomizedItems();
    if (CZUVIPopupMenu* pParent = pMenu->GetParentMenu())
    {
        // Otherwise OnDestroy would post WM_CLOSE to the parent, and the whole chain would close
        // with this menu.
        pMenu->m_bCloseParentOnDestroy = FALSE;
        SetCurrentMenu(pParent->GetTopLevelFrame(), pParent);
    }
    else
    {
        TellHostingDialog(pMenu->m_pMessageWnd, nullptr);
        m_pActivePopupMenu = nullptr;
        if (bRestoreFocus)
            if (CZUVIToolBar* pBar = pMenu->GetParentToolBar(); pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
                pBar->SetFocus();
    }
    // Sent, not posted: closing destroys the window, and the frame object deletes itself with it.
    // This must stay the last use of pMenu.
    pMenu->SendMessage(WM_CLOSE);
}

// The menu that holds the button or the ribbon element that opened this one.
CZUVIPopupMenu* CZUVIPopupMenu::GetParentMenu() const
{
    CWnd* pBar = nullptr;
    if (m_pParentButton != nullptr)
        pBar = m_pParentButton->GetParentWnd();
    else if (m_pRibbonElement != nullptr)
        pBar = m_pRibbonElement->GetParentMenuBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    // Never its own parent, even where the element that opened it counts as shown in it (as with
    // the category popup of a minimized ribbon).
    auto* pParent = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pBar->GetParent());
    // Without this test the loops that walk up the chain with GetParentMenu would never end for
    // such a menu.
    return pParent != this ? pParent : nullptr;
}

CZUVIRibbonPanelMenuBar* CZUVIPopupMenu::GetParentRibbonMenuBar() const
{
    CZUVIPopupMenu* pParent = GetParentMenu();
    return pParent != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pParent->GetMenuBar()) : nullptr;
}

CZUVIToolBar* CZUVIPopupMenu::GetParentToolBar() const
{
    return m_pParentButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBar, m_pParentButton->GetParentWnd()) : nullptr;
}

void CZUVIPopupMenu::RefreshAllShadows(LPCRECT lpRectScreen)
{
    // The walk starts at the innermost open menu and goes outwards to the first one of the chain.
    for (CZUVIPopupMenu* pMenu = GetCurrentMenu(); pMenu != nullptr; pMenu = pMenu->GetParentMenu())
        if (pMenu->IsWindowVisible())
            pMenu->RefreshShadow(lpRectScreen);
}

// --- items -----------------------------------------------------------------------------------------

int CZUVIPopupMenu::InsertItemAt(CZUVIToolbarButton* pButton, int nIndex)
{
    return GetMenuBar()->InsertButton(pButton, nIndex);
}

int CZUVIPopupMenu::InsertSeparatorAt(int nIndex)
{
    auto* pSeparator = new CZUVIToolbarButton(0, CZUVIToolbarButton::StyleSeparator);
    const int nPos = GetMenuBar()->InsertButton(pSeparator, nIndex);
    if (nPos < 0)
        delete pSeparator;
    return nPos;
}

BOOL CZUVIPopupMenu::RemoveItemAt(int nIndex)
{
    return GetMenuBar()->RemoveButton(nIndex);
}

int CZUVIPopupMenu::GetItemCount() const
{
    return const_cast<CZUVIPopupMenu*>(this)->GetMenuBar()->GetButtonCount();
}

CZUVIToolbarButton* CZUVIPopupMenu::GetItemAt(int nIndex) const
{
    return const_cast<CZUVIPopupMenu*>(this)->GetMenuBar()->GetButton(nIndex);
}

void CZUVIPopupMenu::CloseAllSubMenus()
{
    // Closes from the innermost menu outwards and stops at this one. If this menu is not part of
    // the open chain, the loop closes the entire chain.
    for (CZUVIPopupMenu* pMenu = GetCurrentMenu(); pMenu != nullptr && pMenu != this;)
    {
        // Read before WM_CLOSE, because pMenu may not be used after it.
        CZUVIPopupMenu* pParent = pMenu->GetParentMenu();
        pMenu->m_bCloseParentOnDestroy = FALSE;
        pMenu->SendMessage(WM_CLOSE);
        pMenu = pParent;
    }
}

int CZUVIPopupMenu::GetItemRowHeight()
{
    return GetMenuBar()->GetRowHeight();
}

BOOL CZUVIPopupMenu::IsCommandInProgress() const
{
    return const_cast<CZUVIPopupMenu*>(this)->GetMenuBar()->IsCommandInProgress();
}

BOOL CZUVIPopupMenu::IsListMode() const
{
    return const_cast<CZUVIPopupMenu*>(this)->GetMenuBar()->IsListMode();
}

int CZUVIPopupMenu::GetBorderSize() const
{
    return CZUVIVisualManager::GetCurrentManager()->GetPopupMenuBorderSize();
}

CWnd* CZUVIPopupMenu::GetParentButtonRect(CRect& rect) const
{
    // On a null return rect is left as the caller passed it.
    if (m_pParentButton == nullptr || m_pParentButton->GetParentWnd() == nullptr)
        return nullptr;
    rect = m_pParentButton->Rect();
    return m_pParentButton->GetParentWnd();
}

void CZUVIPopupMenu::SetLogo(int nSize, int nLocation, BOOL bScrolls)
{
    m_nLogoSize = nSize;
    m_nLogoLocation = nLocation;
    // A logo at any other location stays in place, even when the caller asks for scrolling.
    m_bLogoScrolls = bScrolls && (nLocation == LogoTop || nLocation == LogoBottom);
    GetMenuBar()->SetLogoScrolls(m_bLogoScrolls);
    RecalcLayout();
}

void CZUVIPopupMenu::AllowResize(int nMinWidth, int nMinHeight)
{
    // Either limit alone is enough to make the menu resizable; 0 for both turns resizing off.
    m_bResizable = nMinWidth != 0 || nMinHeight != 0;
    m_nMinResizeWidth = nMinWidth;
    m_nMinResizeHeight = nMinHeight;
    // The minimum height grows by 12 scaled pixels when a minimum width is given, else by 9. At
    // 100% scaling (0, 100) gives 109 and (80, 100) gives 112.
    if (m_bResizable)
        m_nMinResizeHeight += ZUVIGlobalUtils.ScaleForDpi(nMinWidth != 0 ? 12 : 9);
}

void CZUVIPopupMenu::SetFloatingBarCaptionMenu()
{
    // Personalised menus are switched off for all toolbars while this menu exists, and OnDestroy
    // puts the saved value back. The call must come before the items are loaded, as
    // ShowsAllCommands reads the flag then. A second call would save the FALSE set by the first.
    m_bSavedPersonalizedMenus = CZUVIToolBar::s_bRecentlyUsedMenus;
    CZUVIToolBar::s_bRecentlyUsedMenus = FALSE;
    m_bFloatingBarCaption = TRUE;
}

void CZUVIPopupMenu::ShowAllCommands()
{
    if (m_pParentButton == nullptr)
        return;
    // The flag belongs to the menu bar class, not to this menu, so menus opened after this one
    // show all their items too.
    CZUVIMenuBar::SetShowAllCommands(TRUE);
    PlayMenuSound(ZUVIMenuSound::Popup);
    // The opening animation's images have the old size: the grown menu shows at once.
    if (!m_bAnimationDone)
        FinishAnimation();
    // Hidden while the items, size and position change. The shadow bitmaps fit the old size and
    // are dropped, so that they are not painted around the grown menu.
    ShowWindow(SW_HIDE);
    m_bPaintedOnce = FALSE;
    m_bmpShadowRight.DeleteObject();
    m_bmpShadowBottom.DeleteObject();
    m_ptLocation = m_ptStartLocation;
    if (m_hMenu != nullptr)
        GetMenuBar()->LoadItemsFromMenu(m_hMenu, TRUE);
    RecalcLayout();
    UpdateItemArea();
    CheckShadow();
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CZUVIPopupMenu::ApplySizeChange()
{
    // Menu and bar carry the flag only during this pass. An early return added below would leave
    // both in resize mode.
    m_bResizeTracking = TRUE;
    GetMenuBar()->SetResizeTracking(TRUE);
    GetMenuBar()->AdjustLayout();
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CheckShadow();
    m_bResizeTracking = FALSE;
    GetMenuBar()->SetResizeTracking(FALSE);
}

int CZUVIPopupMenu::HitTest(CPoint ptScreen)
{
    // While the focus is inside the menu every point counts as items, even one outside the window.
    if (IsFocusInside())
        return HitItems;
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (!rectClient.PtInRect(ptScreen))
        return HitOutside;
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    // Fetched again because the rectangle was turned into screen coordinates above, while the
    // tests below use client coordinates.
    GetClientRect(rectClient);
    if (m_nLogoSize > 0)
    {
        CRect rectMenu = rectClient;
        // The shadow strips at the right and bottom are part of the client area, so they come off
        // before the logo is placed.
        rectMenu.right -= m_nShadowDepth;
        rectMenu.bottom -= m_nShadowDepth;
        const CRect rectLogo = LogoRect(rectMenu);
        if (rectLogo.PtInRect(pt))
            return HitLogo;
    }
    if (m_nShadowDepth > 0)
    {
        // With a client width of 200 and a depth of 5, x from 195 to 199 is the right shadow. The
        // corner where both strips meet counts as right, because that side is tested first.
        if (pt.x >= rectClient.right - m_nShadowDepth)
            return HitRightShadow;
        if (pt.y >= rectClient.bottom - m_nShadowDepth)
            return HitBottomShadow;
    }
    if (m_rectTearOffCaption.PtInRect(pt))
        return HitTearOffCaption;
    return HitItems;
}

// --- routing, closing and the keyboard -------------------------------------------------------------

BOOL CZUVIPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The menu's own handlers come first; what they leave goes to the message window, which is how
    // an item's command and its update handlers reach the caller's window.
    if (CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pMessageWnd != nullptr && m_pMessageWnd->GetSafeHwnd() != nullptr &&
           m_pMessageWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    if (m_pTearOffTip != nullptr && m_pTearOffTip->GetSafeHwnd() != nullptr)
        m_pTearOffTip->RelayEvent(pMsg);
    // A move over a scroll arrow may be addressed to the item bar, so it is caught here before
    // dispatch. The point is taken from the cursor because the message's coordinates belong to the
    // window it was sent to.
    if (pMsg->message == WM_MOUSEMOVE && IsMenuWindow() && m_bScrollable)
    {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (m_rectScrollUp.PtInRect(pt) || m_rectScrollDown.PtInRect(pt))
        {
            OnMouseMove(UINT(pMsg->wParam), pt);
            return TRUE;
        }
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

int CZUVIPopupMenu::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (!IsMenuWindow())
        return CMiniFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    return MA_NOACTIVATE;
}

void CZUVIPopupMenu::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    // Switching to another application closes the menu, except during customizing or while a
    // command is still running.
    if (bActive || !IsMenuWindow() || CZUVIToolBar::IsCustomizeMode() || IsCommandInProgress())
        return;
    if (m_bTrackMode)
        m_bClosing = TRUE;
    // Posted, so the window is not destroyed in the middle of the activation message.
    PostMessage(WM_CLOSE);
}

void CZUVIPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Swapped before the switch, so on a right-to-left menu the cases below read "left" as back
    // and "right" as onward.
    if (IsRtl() && (nChar == VK_LEFT || nChar == VK_RIGHT))
        nChar = nChar == VK_LEFT ? VK_RIGHT : VK_LEFT;
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    switch (nChar)
    {
    case VK_ESCAPE:
        m_bClosedByEscape = TRUE;
        CloseMenu(this, TRUE);
        return;
    case VK_RETURN:
        // MAKELPARAM rebuilds the original lParam: MFC has split it into the repeat count (low
        // word) and the flags (high word).
        if (!CZUVIToolBar::IsCustomizeMode())
            pBar->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    case VK_PRIOR:
    case VK_NEXT:
        if (!m_bShowScrollBar)
            return;
        pBar->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        EnsureHotItemVisible();
        return;
    case VK_DOWN:
        // Ctrl+Down expands a menu that hides rarely used items. Without Ctrl, or without a parent
        // button, Down moves the hot item like the keys below.
        if (::GetKeyState(VK_CONTROL) < 0 && m_pParentButton != nullptr)
        {
            ShowAllCommands();
            return;
        }
        [[fallthrough]];
    case VK_HOME:
    case VK_END:
    case VK_UP:
        if (CZUVIToolBar::IsCustomizeMode())
            return;
        pBar->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        EnsureHotItemVisible();
        return;
    case VK_LEFT:
        HandleLeftKey();
        return;
    case VK_RIGHT:
        // Right tries three things in order: open the hot item's sub-menu, drop the next menu of
        // the toolbar this menu hangs from, or hand the key to the parent menu. From a nested menu
        // the key climbs the chain in this way.
        if (OpenHighlightedSubMenu())
            return;
        if (CZUVIToolBar* pBar = popup_menu::NavigatingToolBar(GetParentToolBar()))
        {
            pBar->DropNextMenu();
            return;
        }
        // The parent sees the key the user pressed.
        if (CZUVIPopupMenu* pParent = GetParentMenu())
            pParent->SendMessage(WM_KEYDOWN, IsRtl() ? VK_LEFT : VK_RIGHT, MAKELPARAM(nRepCnt, nFlags));
        return;
    default:
        // Zero from the bar means it did not use the key, and only then does the frame's default
        // handling follow.
        if (pBar->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags)) == 0)
            CMiniFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CZUVIPopupMenu::HandleLeftKey()
{
    // A menu dropped from a toolbar moves to the neighbouring one. A menu opened on its own, with
    // neither parent menu nor button, ignores Left.
    if (CZUVIToolBar* pBar = popup_menu::NavigatingToolBar(GetParentToolBar()))
    {
        pBar->DropPreviousMenu();
        return;
    }
    // A sub-menu goes back to its parent; the parent keeps the focus.
    if (GetParentMenu() != nullptr || (m_pParentButton != nullptr && m_pParentButton->IsMenuOpen()))
        CloseMenu(this, FALSE);
}

// Right on the hot item, when it has a sub-menu, opens it with no animation and makes its first item hot.
BOOL CZUVIPopupMenu::OpenHighlightedSubMenu()
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pBar->GetButton(pBar->GetHotIndex()));
    // An id of 0 or -1 marks an item that only leads to a sub-menu. For an ordinary command FALSE
    // is returned, and Right goes on to the next menu instead.
    if (pItem == nullptr || !(pItem->m_nID == 0 || pItem->m_nID == UINT(-1) || pItem->CanOpenWithoutMenu()))
        return FALSE;
    const BOOL bOpened = [&]
    {
        // The animation kind is shared by all menus, so the change is held only while OpenMenu
        // runs and the old value returns at the end of the lambda.
        CZUVIScopedValue<int> noAnimation(s_nAnimationKind, NoAnimation);
        return pItem->OpenMenu();
    }();
    // Opening a menu runs frame and dialog code that may change the bar. The hot item is fetched
    // again and compared first, so pItem is used only if it is still there.
    if (bOpened && pBar->GetButton(pBar->GetHotIndex()) == pItem && pItem->GetPopupMenu() != nullptr)
        pItem->GetPopupMenu()->SendMessage(WM_KEYDOWN, VK_HOME);
    return bOpened;
}

// The hot item (the bar moves it, not the toolbar highlight) scrolls into the visible rows.
void CZUVIPopupMenu::EnsureHotItemVisible()
{
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    const int nHot = pBar->GetHotIndex();
    CZUVIToolbarButton* pItem = pBar->GetButton(nHot);
    if (pItem != nullptr && pBar->GetSafeHwnd() != nullptr)
    {
        CRect rectClient;
        pBar->GetClientRect(rectClient);
        // At least 1, because the row height is a divisor below.
        const int nRow = std::max(1, pBar->GetRowHeight());
        const CRect rectItem = pItem->Rect();
        int nLine = pBar->GetOffset();
        // The offset counts rows, and the distance is rounded up so that the item becomes fully
        // visible. With rows of 20, an item 30 pixels above the top moves the list back (30 + 19)
        // / 20 = 2 rows; one 10 pixels below the bottom moves it on by 1.
        if (rectItem.top < rectClient.top)
            nLine -= (rectClient.top - rectItem.top + nRow - 1) / nRow;
        else if (rectItem.bottom > rectClient.bottom)
            nLine += (rectItem.bottom - rectClient.bottom + nRow - 1) / nRow;
        const int nVisibleRows = rectClient.Height() / nRow;
        // With 30 buttons and 10 visible rows the offset stays within 0 and 21. When all the
        // buttons fit, the inner max turns the negative limit into 0.
        nLine = std::clamp(nLine, 0, std::max(0, pBar->GetButtonCount() - nVisibleRows + 1));
        if (nLine != pBar->GetOffset())
        {
            pBar->SetOffset(nLine);
            pBar->AdjustLayout();
        }
        UpdateItemArea();
    }
    if (IsListMode())
    {
        // The flag is up only during this call, so a hot item chosen by key can be told from one
        // chosen with the mouse.
        const CZUVIScopedValue keySelection(m_bKeySelection, TRUE);
        OnChangeHotItem(nHot);
    }
}

void CZUVIPopupMenu::OnDestroy()
{
    if (!IsMenuWindow())
    {
        CMiniFrameWnd::OnDestroy();
        return;
    }
    KillTimer(AnimationTimer);
    KillTimer(ScrollTimer);
    if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
        m_pShadowWnd->DestroyWindow();
    if (m_bFloatingBarCaption)
        CZUVIToolBar::s_bRecentlyUsedMenus = m_bSavedPersonalizedMenus;

    // Looked up before the ribbon element is cleared below, since the parent may be found only
    // through it.
    CZUVIPopupMenu* pParent = GetParentMenu();
    const BOOL bWasCurrent = m_pActivePopupMenu == this;
    if (bWasCurrent)
    {
        // The parent takes over as the current menu, so GetCurrentMenu and the hosting dialog do
        // not keep a menu that is going away.
        m_pActivePopupMenu = pParent;
        TellHostingDialog(m_pMessageWnd, pParent);
    }
    popup_menu::TellFrameMenuClosed(GetTopLevelFrame(), this);
    // The button may already refer to another menu; then it must not be told that its menu has
    // closed.
    if (m_pParentButton != nullptr && m_pParentButton->GetPopupMenu() == this)
        m_pParentButton->OnPopupMenuClosed();
    // The ribbon element that opened the menu stops showing itself dropped down.
    if (CZUVIBaseRibbonElement* pElement = m_pRibbonElement)
    {
        // Cleared before the call, so nothing the element does in return reaches it through this
        // menu.
        m_pRibbonElement = nullptr;
        pElement->OnPopupMenuDestroyed(this);
    }
    // This is how a whole chain closes: each menu posts the close to its parent as it goes.
    // CloseMenu and CloseAllSubMenus clear the flag to stop at one level.
    if (pParent != nullptr && m_bCloseParentOnDestroy && !CZUVIToolBar::IsCustomizeMode())
        pParent->PostMessage(WM_CLOSE);
    if (m_pTearOffTip != nullptr && m_pTearOffTip->GetSafeHwnd() != nullptr)
        m_pTearOffTip->DestroyWindow();
    CMiniFrameWnd::OnDestroy();
}

void CZUVIPopupMenu::PostNcDestroy()
{
    // A button that opened another menu meanwhile keeps it.
    if (m_pParentButton != nullptr && m_pParentButton->GetPopupMenu() == nullptr)
        m_pParentButton->OnCancelMode();
    // Must stay last, because the base class deletes the object here.
    CMiniFrameWnd::PostNcDestroy();
}

BOOL CZUVIPopupMenu::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (m_pTearOffTip != nullptr && pHeader != nullptr && pHeader->hwndFrom == m_pTearOffTip->GetSafeHwnd() &&
        (pHeader->code == TTN_SHOW || pHeader->code == TTN_POP))
    {
        // The tear-off caption is drawn hot for exactly as long as its tooltip is showing, so no
        // mouse tracking of its own is needed.
        m_bTearOffCaptionHot = pHeader->code == TTN_SHOW;
        InvalidateRect(m_rectTearOffCaption);
    }
    return CMiniFrameWnd::OnNotify(wParam, lParam, pResult);
}

// --- accessibility ---------------------------------------------------------------------------------

HRESULT CZUVIPopupMenu::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return S_FALSE;
    // The object comes with a reference that the caller has to release.
    return ::CreateStdAccessibleObject(pParent->GetSafeHwnd(), OBJID_WINDOW, IID_IDispatch,
                                       reinterpret_cast<void**>(ppdispParent));
}

HRESULT CZUVIPopupMenu::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = GetMenuBar()->GetSafeHwnd() != nullptr ? 1 : 0;
    // The item bar is the menu's one accessible child; the items themselves belong to the bar.
    return *pcountChildren != 0 ? S_OK : S_FALSE;
}

HRESULT CZUVIPopupMenu::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // Any id other than the menu itself is answered with the bar, whatever its number.
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF || GetMenuBar()->GetSafeHwnd() == nullptr)
        return S_FALSE;
    return ::CreateStdAccessibleObject(GetMenuBar()->GetSafeHwnd(), OBJID_CLIENT, IID_IDispatch,
                                       reinterpret_cast<void**>(ppdispChild));
}

HRESULT CZUVIPopupMenu::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    // Ids of single items go on to the bar, here and in the role and state below, so a client can
    // ask the menu about them directly.
    if (varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->get_accName(varChild, pszName);
    CString strName = m_pParentButton != nullptr ? m_pParentButton->m_strText : CString(L"PopupMenu");
    // A button text of "&File" is read out as "File". The string allocated below belongs to the
    // caller, who has to free it.
    strName.Remove(L'&');
    *pszName = strName.AllocSysString();
    return S_OK;
}

HRESULT CZUVIPopupMenu::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_MENUPOPUP;
    return S_OK;
}

HRESULT CZUVIPopupMenu::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal != CHILDID_SELF)
        return GetMenuBar()->get_accState(varChild, pvarState);
    pvarState->vt = VT_I4;
    // A fixed answer: it does not depend on whether the window really has the focus, which an open
    // menu normally leaves with the frame.
    pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
    return S_OK;
}
