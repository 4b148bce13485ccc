/*
 * Sets up a tab strip window, turns its style number into flags, applies settings, switches the
 * active page and answers general window messages. The flags are stored before the window exists,
 * because OnCreate builds buttons, brush and tooltips from them. Most setters store a value and
 * then ask RecalcLayout to apply it. SetActiveTab allows a veto first, then swaps the pages and
 * updates the strip, and announces the change near its end. One timer steps the images of the
 * animated tabs, while the sliding indicator is moved by the animation callbacks.
 */
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include "platform/mfc/MfcDocView.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNCREATE(CZUVITabWnd, CZUVIBaseTabWnd)

namespace tab_wnd
{
// The tooltip type the tooltip manager uses for tab windows.
constexpr UINT kTabToolTipType = 4;
// The tooltip manager's bit for tab windows in its update message.
constexpr WPARAM kTabToolTipBit = 0x4;
// Timer of the animated tab images.
constexpr UINT_PTR kAnimationTimer = 1;
}  // namespace tab_wnd

BEGIN_MESSAGE_MAP(CZUVITabWnd, CZUVIBaseTabWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_PRINTCLIENT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_HSCROLL()
ON_WM_TIMER()
ON_WM_SYSCOLORCHANGE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_WINDOWPOSCHANGED()
ON_WM_WININICHANGE()
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVITabWnd::OnUpdateToolTips)
END_MESSAGE_MAP()

CZUVITabWnd::CZUVITabWnd()
{
    m_bAutoDestroyWindow = TRUE;
}

CZUVITabWnd::~CZUVITabWnd() = default;

// --- creation and style ---

void CZUVITabWnd::SetStyleFlags(int nStyle)
{
    // Two numbers can share one flag: 1 and 2 both give m_bFlat, 6 and 7 both give m_bStyle6or7.
    // What separates such a pair is decided from the number itself by the callers.
    m_bFlat = nStyle == STYLE_FLAT || nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    m_bStyle4 = nStyle == STYLE_OVERLAPPED_HOT;
    m_bStyle5 = nStyle == STYLE_OVERLAPPED;
    m_bStyle6or7 = nStyle == STYLE_ROUNDED || nStyle == STYLE_ROUNDED_SCROLLED;
    m_bStyle8 = nStyle == STYLE_INDICATOR_BAND;
    m_bStyle9 = nStyle == STYLE_PAGE_INDICATORS;
    m_bStyle10 = nStyle == STYLE_UNDERLINE;
    // Highlighting is rewritten with each style change, so a value set earlier does not outlive a
    // switch to another style.
    m_bHighLightTabs = m_bStyle4;
}

BOOL CZUVITabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location, BOOL bCloseBtn)
{
    // The flags have to be in place before CWnd::Create, since WM_CREATE arrives during that call
    // and OnCreate already tests m_bFlat.
    SetStyleFlags(nStyle);
    m_bSharedScroll = nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    // The style number is needed besides the flags here. For example, 7 gets scroll buttons and 6
    // does not, yet both set only m_bStyle6or7; 3 gets them and 0 does not, yet neither sets a
    // flag.
    m_bScroll = m_bFlat || nStyle == STYLE_3D_SCROLLED || m_bStyle4 || m_bStyle5 || nStyle == STYLE_ROUNDED_SCROLLED ||
                m_bStyle8 || m_bStyle10;
    m_location = location;
    m_bCloseBtn = bCloseBtn;
    LPCTSTR lpszClass = ZUVIGlobalData.RegisterWindowClass(_T("ZUVITabWnd"));
    return CWnd::Create(lpszClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                        nID);
}

// Creates this same object as a plain strip at the top without a close button. The caller's style
// bits are added afterwards, because Create passes a fixed set of window styles.
CWnd* CZUVITabWnd::DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID)
{
    if (!Create(STYLE_3D, rect, pParent, nID, LOCATION_TOP, FALSE))
        return nullptr;
    ModifyStyle(0, dwStyle);
    return this;
}

BOOL CZUVITabWnd::ModifyTabStyle(int nStyle, BOOL bFull)
{
    SetStyleFlags(nStyle);
    if (bFull)
    {
        m_bScroll = m_bFlat || nStyle == STYLE_3D_SCROLLED || m_bStyle4 || m_bStyle5 ||
                    nStyle == STYLE_ROUNDED_SCROLLED || m_bStyle8;
        m_bSharedScroll = nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
        // The buttons are child windows and need the strip's own window. Before that exists only
        // the flags change, and OnCreate makes the buttons later.
        if (GetSafeHwnd() != nullptr)
            CreateButtons();
    }
    UpdateButtonGlyphs();
    RecalcTabsHeight();
    if (bFull)
        RecalcLayout();
    return TRUE;
}

// Styles 0 and 3 have no flag of their own, so they are recognised by all the others being off.
// The answer is therefore TRUE for both, not for 3 alone.
BOOL CZUVITabWnd::IsStyle3() const
{
    return !m_bFlat && !m_bStyle4 && !m_bStyle5 && !m_bStyle6or7 && !m_bStyle8 && !m_bStyle9 && !m_bStyle10;
}

int CZUVITabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes Windows give up the creation, so nothing is built on a
    // base that failed.
    if (CZUVIBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateButtons();
    if (m_bFlat)
    {
        // A CBrush can take a new handle only when it holds none, so the old brush goes first.
        m_brActiveTab.DeleteObject();
        m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
    }
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, tab_wnd::kTabToolTipType);
    CZUVITooltipManager::CreateToolTip(m_pToolTipClose, this, tab_wnd::kTabToolTipType);
    // Only the z-order changes here; the flags keep position and size and leave the activation
    // where it is.
    if (m_bFlat && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Tabs may already be in the list before the window exists; they get their tooltip tools here.
    for (const auto& pTab : m_arTabs)
        RegisterTabTools(*pTab);
    RecalcTabsHeight();
    return 0;
}

void CZUVITabWnd::OnDestroy()
{
    // The strip owns the marker: its window is destroyed first, then the object is deleted, and
    // the pointer is cleared so that nothing uses it afterwards.
    if (m_pPlaceMarker != nullptr)
    {
        if (m_pPlaceMarker->GetSafeHwnd() != nullptr)
            m_pPlaceMarker->DestroyWindow();
        delete m_pPlaceMarker;
        m_pPlaceMarker = nullptr;
    }
    StopAnimation(FALSE);
    m_brActiveTab.DeleteObject();
    m_lstButtons.clear();
    CZUVIBaseTabWnd::OnDestroy();
}

void CZUVITabWnd::CleanUp()
{
    // Count and timer have to go together. StartTabAnimation sets the timer only on the step from
    // 0 to 1, so a leftover count would keep the next animated tab from getting one.
    if (m_nAnimatedTabs > 0)
    {
        m_nAnimatedTabs = 0;
        if (GetSafeHwnd() != nullptr)
            KillTimer(tab_wnd::kAnimationTimer);
    }
    CZUVIBaseTabWnd::CleanUp();
}

// --- settings ---

void CZUVITabWnd::SetTabCloseButtonMode(int nMode)
{
    m_nTabCloseButtonMode = nMode;
    if (GetSafeHwnd() == nullptr)
        return;
    // The mode is stored even without a window, but layout and scrolling wait for one. The active
    // tab is brought into view after the layout, since its rectangle may have moved.
    RecalcLayout();
    EnsureVisible(m_iActiveTab);
}

BOOL CZUVITabWnd::EnableActiveFilesMenu(BOOL bEnable, int nGlyphKind)
{
    // The refusal comes before anything is stored, so a FALSE result leaves the earlier menu
    // setting as it was.
    if (m_bFlat && !m_bScroll)
        return FALSE;
    m_bTabsMenu = bEnable;
    m_nTabsMenuGlyph = nGlyphKind;
    // The right scroll button doubles as the menu button, so its tooltip has to change with its
    // role.
    if (m_btnScrollRight.GetSafeHwnd() != nullptr)
    {
        CZUVILocalResource localResource;
        CString tip;
        tip.LoadString(bEnable ? IDS_ZUVI_TAB_ACTIVE_FILES : IDS_ZUVI_TAB_SCROLL_RIGHT);
        m_btnScrollRight.SetTooltip(tip);
    }
    UpdateButtonGlyphs();
    // Scrolling starts again from the first tab, and EnsureVisible below then moves on to the
    // active one if necessary.
    m_nTabsHorzOffset = 0;
    m_nFirstVisibleTab = 0;
    if (GetSafeHwnd() != nullptr)
    {
        RecalcLayout();
        EnsureVisible(m_iActiveTab);
    }
    return TRUE;
}

void CZUVITabWnd::SetExtraTab(CObject* pNewTab)
{
    if (pNewTab != nullptr)
    {
        m_pNewTab = pNewTab;
        // Only the last tab is checked for being the pseudo-tab. A second call with another object
        // thus replaces the pointer without adding a second pseudo-tab, as long as the first is
        // still at the end.
        if (GetTabsNum() == 0 || !m_arTabs.back()->m_bIsNewTab)
        {
            auto pTab = std::make_unique<CZUVITabInfo>(nullptr, m_strNewTabLabel, UINT(-1), m_nNextTabID++, FALSE);
            pTab->m_bIsNewTab = TRUE;
            RegisterTabTools(*pTab);
            m_arTabs.push_back(std::move(pTab));
        }
    }
    else if (m_pNewTab != nullptr)
    {
        if (GetTabsNum() > 0 && m_arTabs.back()->m_bIsNewTab)
        {
            // The flag marks this removal as that of the pseudo-tab while RemoveTab runs.
            const CZUVIScopedValue removing(m_bRemovingNewTab, TRUE);
            RemoveTab(GetTabsNum() - 1);
        }
        // Cleared after the removal, so IsNewTabEnabled still answers TRUE while RemoveTab works.
        // The caller's object is not deleted here.
        m_pNewTab = nullptr;
    }
    RecalcLayout();
}

void CZUVITabWnd::EnableInPlaceEdit(BOOL bEnable)
{
    m_bIsInPlaceEdit = bEnable;
}

void CZUVITabWnd::HideNoTabs(BOOL bHide)
{
    m_bHideNoTabs = bHide;
    RecalcLayout();
}

void CZUVITabWnd::AutoHideScrollButtons(BOOL bHide)
{
    m_bAutoHideScrollButtons = bHide;
    RecalcLayout();
}

void CZUVITabWnd::ShowTabButtons(BOOL bShow)
{
    m_bShowButtons = bShow;
    RecalcLayout();
}

void CZUVITabWnd::SetResizeBarMode(int nOrientation)
{
    m_nResizeMode = nOrientation;
    RecalcLayout();
}

void CZUVITabWnd::EnableBoldActiveTab(BOOL bEnable)
{
    // A flat strip turns the request into FALSE, whatever the caller asked for.
    m_bBoldActiveTab = m_bFlat ? FALSE : bEnable;
    RecalcLayout();
}

void CZUVITabWnd::SetMDIGroupHighlight(BOOL bOn)
{
    m_bMDIGroupHighlight = bOn;
    if (!bOn)
        ClearTabSelection();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
}

void CZUVITabWnd::HideSingleTab(BOOL bHide)
{
    CZUVIBaseTabWnd::HideSingleTab(bHide);
    SyncSharedScrollBar();
}

void CZUVITabWnd::SetTabMaxWidth(int nWidth)
{
    m_nTabMaxWidth = nWidth;
    RecalcLayout();
}

void CZUVITabWnd::SetTabMinWidth(int nWidth)
{
    m_nTabMinWidth = nWidth;
    RecalcLayout();
}

// Takes effect at the next activation; a slide already running keeps its course. SetActiveTab
// needs a duration above zero, so zero seconds also means no slide.
void CZUVITabWnd::EnableSlideIndicator(BOOL bSlide, double dSeconds)
{
    m_bSlideIndicator = bSlide;
    m_dSlideDuration = dSeconds;
}

void CZUVITabWnd::SetToolTipByCallback(BOOL bOn)
{
    CZUVIBaseTabWnd::SetToolTipByCallback(bOn);
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    for (const auto& pTab : m_arTabs)
    {
        if (bOn)
        {
            // The tool is deleted and added again with LPSTR_TEXTCALLBACK, which makes the tooltip
            // ask its owner for the text each time. Switching back below only needs the stored
            // label as the text.
            m_pToolTip->DelTool(this, pTab->m_uiId);
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pTab->m_rect, pTab->m_uiId);
        }
        else
        {
            m_pToolTip->UpdateTipText(pTab->m_strText, this, pTab->m_uiId);
        }
    }
    RecalcLayout();
}

// --- interface answers ---

int CZUVITabWnd::GetTabsHeight() const
{
    // A strip with the shared scroll bar keeps its height even when no tab is visible, because the
    // bar lives in the same strip.
    if (m_bSharedScroll)
        return m_nTabsHeight;
    const int nVisible = GetVisibleTabsNum();
    // With m_bHideSingleTab on, one visible tab or none gives 0 and two give the full height. With
    // only m_bHideNoTabs on, one visible tab still keeps the strip.
    if ((m_bHideSingleTab && nVisible <= 1) || (m_bHideNoTabs && nVisible == 0))
        return 0;
    return m_nTabsHeight;
}

BOOL CZUVITabWnd::SetImageList(HIMAGELIST hImageList)
{
    return m_bFlat ? FALSE : CZUVIBaseTabWnd::SetImageList(hImageList);
}

BOOL CZUVITabWnd::SetImageListFromResource(UINT uiID, int cx, COLORREF clrTransp)
{
    return m_bFlat ? FALSE : CZUVIBaseTabWnd::SetImageListFromResource(uiID, cx, clrTransp);
}

void CZUVITabWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    // Both results are emptied first, and just one is filled: the top one for LOCATION_TOP, the
    // bottom one for any other location. The rectangle is in screen coordinates once the window
    // exists.
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    CRect rect = m_rectTabsArea;
    if (GetSafeHwnd() != nullptr)
        ClientToScreen(rect);
    (m_location == LOCATION_TOP ? rectTabAreaTop : rectTabAreaBottom) = rect;
}

CFont* CZUVITabWnd::GetTabFont()
{
    // A font set by handle comes first, but only while GDI still knows the handle as a font; a
    // deleted one falls through to the next choice. FromHandle may return a temporary object, so
    // callers should not keep the pointer.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT)
        return CFont::FromHandle(m_hFont);
    if (m_bFlat && m_fntTabs.GetSafeHandle() != nullptr)
        return &m_fntTabs;
    return m_bLargeFont ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.regularFont;
}

CWnd* CZUVITabWnd::GetMDIClientArea() const
{
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    if (pParent == nullptr)
        return nullptr;
    TCHAR className[32] = {};
    ::GetClassName(pParent->GetSafeHwnd(), className, 32);
    // MDIClient is the window class Windows itself gives to an MDI client area. Any other parent
    // yields null, which callers take as not being in an MDI frame.
    return lstrcmpi(className, _T("MDIClient")) == 0 ? pParent : nullptr;
}

int CZUVITabWnd::GetFirstShownTab() const
{
    // The index list is used only when it has an entry for each tab; a list of another length does
    // not match the tabs, and the scroll position answers instead.
    if (int(m_arTabIndices.size()) == GetTabsNum() && !m_arTabIndices.empty())
        return m_arTabIndices.front();
    return m_nFirstVisibleTab;
}

void CZUVITabWnd::MoveTab(int nSource, int nDest)
{
    CZUVIBaseTabWnd::MoveTab(nSource, nDest);
    // Offset and first visible tab describe the same scroll position, so they are reset together.
    if (m_bStyle4 || m_bStyle5 || m_bStyle6or7)
        m_nTabsHorzOffset = m_nFirstVisibleTab = 0;
}

void CZUVITabWnd::SwapTabs(int nFirst, int nSecond)
{
    CZUVIBaseTabWnd::SwapTabs(nFirst, nSecond);
    if (m_bStyle4 || m_bStyle5 || m_bStyle6or7)
        m_nTabsHorzOffset = m_nFirstVisibleTab = 0;
}

// --- activation ---

BOOL CZUVITabWnd::SetActiveTab(int nTab)
{
    if (TabAt(nTab) == nullptr)
        return FALSE;
    // The tab may be current while its MDI child is not the active one, so the client area is
    // asked to activate it. No change is announced in this case.
    if (nTab == m_iActiveTab)
    {
        CWnd* pClient = GetMDIClientArea();
        if (m_bIsMDITab && pClient != nullptr && GetActiveWnd() != nullptr)
            pClient->SendMessage(WM_MDIACTIVATE, WPARAM(GetActiveWnd()->GetSafeHwnd()));
        return TRUE;
    }
    // INT_MAX means that no slide is running. An unfinished slide is ended here so that it cannot
    // go on moving the indicator towards the earlier tab.
    m_nIndicatorPos = INT_MAX;
    StopAnimation(FALSE);
    if (IsNewTabEnabled())
    {
        // The pseudo-tab never becomes the active page. Alone in the strip it leaves nothing to
        // activate; otherwise its left neighbour is taken, so with four tabs index 3 becomes 2.
        if (GetTabsNum() < 2)
            return FALSE;
        if (m_arTabs[size_t(nTab)]->m_bIsNewTab)
            --nTab;
    }
    // TRUE from the listeners is a veto; it comes before any page is hidden or shown.
    if (FireChangingActiveTab(nTab))
        return FALSE;

    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    // Painting is held back while the pages change places. The parent has to be visible already,
    // because WM_SETREDRAW with TRUE also sets its visible style and would make a hidden parent
    // appear. Each way out below has to switch redraw on again.
    const BOOL bSuspendRedraw =
        m_bIsMDITab && GetTabsNum() > 1 && pParent != nullptr && pParent->IsWindowVisible() != FALSE;
    if (bSuspendRedraw)
        pParent->SendMessage(WM_SETREDRAW, FALSE);

    const int nOldActive = m_iActiveTab;
    // Asked before m_iActiveTab changes, since the same call afterwards gives the new page.
    CWnd* pOldWnd = GetActiveWnd();
    if (m_bHideInactiveWnd && pOldWnd != nullptr && pOldWnd->GetSafeHwnd() != nullptr)
        pOldWnd->ShowWindow(SW_HIDE);
    m_iActiveTab = nTab;
    CWnd* pNewWnd = GetActiveWnd();
    ShowActivePage(pNewWnd);
    OnActivateTabPage(nTab);
    if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == nullptr && !m_bIsDlgControl)
    {
        // Without this the parent would stay frozen after the early return.
        if (bSuspendRedraw)
            pParent->SendMessage(WM_SETREDRAW, TRUE);
        return FALSE;
    }
    // When inactive pages stay shown, the new one has to be raised above them instead.
    if (!m_bHideInactiveWnd && pNewWnd != nullptr && pNewWnd->GetSafeHwnd() != nullptr)
        pNewWnd->BringWindowToTop();

    if (GetSafeHwnd() != nullptr)
    {
        EnsureVisible(nTab);
        SyncSharedScrollBar();
        if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVITabbedControlBar, pParent);
            pTabbed != nullptr && pTabbed->GetCaptionFollowsTab())
        {
            pTabbed->SetWindowText(m_arTabs[size_t(nTab)]->m_strText);
            CWnd* pFrame = pTabbed->GetParentMiniFrame();
            // A floating bar shows its caption in the mini frame, a docked one in itself.
            // RDW_FRAME is needed because the caption may lie outside the client area.
            CWnd* pRedraw = pFrame != nullptr ? pFrame : static_cast<CWnd*>(pTabbed);
            pRedraw->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
        // Bold text or a close button can change the width of the old and the new active tab, so
        // layout and scrolling are done once more.
        if (m_bBoldActiveTab || m_nTabCloseButtonMode != CLOSE_NONE)
        {
            RecalcLayout();
            EnsureVisible(nTab);
        }
        if ((m_bStyle8 || m_bStyle10) && !m_bIsMDITab && m_bIndicatorClicked && m_bSlideIndicator &&
            m_dSlideDuration > 0 && TabAt(nOldActive) != nullptr)
        {
            // The slide runs between the left edges of the two tabs. With the old tab at 20 and
            // the new one at 140, m_nIndicatorPos starts at 20 and moves to 140 within
            // m_dSlideDuration seconds.
            m_nSlideFrom = m_arTabs[size_t(nOldActive)]->m_rect.left;
            m_nIndicatorPos = m_nSlideFrom;
            StartAnimation(double(m_nSlideFrom), double(m_arTabs[size_t(nTab)]->m_rect.left), m_dSlideDuration, 3);
        }
        // A click allows one slide only; a later activation from code moves the indicator at once.
        m_bIndicatorClicked = FALSE;
        Invalidate();
        UpdateWindow();

        if (nOldActive >= 0 && pNewWnd != nullptr && pNewWnd->GetSafeHwnd() != nullptr)
        {
            // Only a CView page is made the frame's active view, which is what MFC routes commands
            // through. The very first activation, with no earlier tab, leaves the frame alone.
            auto* pView = DYNAMIC_DOWNCAST(CView, pNewWnd);
            CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
            if (pView != nullptr && pFrame != nullptr && !m_bNoViewActivation)
                pFrame->SetActiveView(pView);
        }
        if (m_bCloseBtn && m_btnClose.GetSafeHwnd() != nullptr)
        {
            BOOL bEnable = TRUE;
            if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() != nullptr)
            {
                HMENU hMenu = ::GetSystemMenu(pNewWnd->GetSafeHwnd(), FALSE);
                // The close button follows the Close item in the page's system menu. GetMenuState
                // gives UINT(-1) when there is no such item, and that counts as enabled, as does a
                // page without a system menu.
                const UINT uiState = hMenu != nullptr ? ::GetMenuState(hMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
                bEnable = uiState == UINT(-1) || (uiState & (MF_GRAYED | MF_DISABLED)) == 0;
            }
            m_btnClose.EnableWindow(bEnable);
        }
    }
    FireChangeActiveTab(nTab);
    if (bSuspendRedraw)
    {
        pParent->SendMessage(WM_SETREDRAW, TRUE);
        // Changes made while redraw was off left nothing marked for painting, so the frame, the
        // background and all children are invalidated at once.
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVITabbedControlBar, pParent))
    {
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pNewWnd))
        {
            // Bit 0x10 is copied from the active pane and the other bits stay: with 0x0F on the
            // tabbed bar and 0x30 on the pane the result is 0x1F.
            const DWORD dwBit = pBar->GetControlBarStyle() & 0x10;
            pTabbed->SetControlBarStyle((pTabbed->GetControlBarStyle() & ~DWORD(0x10)) | dwBit);
        }
    }
    return TRUE;
}

// Shows the newly active page; one pixel wider first, so that a page of the same size still lays
// itself out again.
void CZUVITabWnd::ShowActivePage(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return;
    if (m_bResizePageWindows && GetSafeHwnd() != nullptr)
    {
        pWnd->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width() + 1,
                           m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pWnd->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                           m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Showing without activation leaves the focus alone; ActivateFromKeyboard sets it itself.
    pWnd->ShowWindow(SW_SHOWNOACTIVATE);
}

void CZUVITabWnd::OnAnimationValueChanged(double, double newValue)
{
    // The fraction is cut off, so 57.9 gives 57. UpdateWindow paints at once, otherwise several
    // steps could merge into one paint.
    m_nIndicatorPos = int(newValue);
    if (GetSafeHwnd() != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CZUVITabWnd::OnAnimationFinished()
{
    m_nIndicatorPos = INT_MAX;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVITabWnd::ActivateFromKeyboard(int nTab)
{
    if (nTab < 0 || nTab == m_iActiveTab)
        return;
    // The focus moves only if the switch went through, so a refused change leaves the user where
    // he was.
    if (ActivateByUser(nTab, FALSE))
    {
        if (CWnd* pWnd = GetActiveWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
            pWnd->SetFocus();
    }
}

BOOL CZUVITabWnd::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+PageDown and Ctrl+PageUp go to the next and previous tab, but not while a label is
    // being edited in place.
    if (pMsg->message == WM_KEYDOWN && m_iActiveTab >= 0 && (::GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
        (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) && m_pInPlaceEdit == nullptr)
    {
        const int nStep = pMsg->wParam == VK_NEXT ? 1 : -1;
        const int nCount = GetTabsNum();
        for (int i = 1; i < nCount; ++i)
        {
            // In C++ the remainder keeps the sign of the dividend, hence the added count. With
            // five tabs and tab 0 active, PageUp gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the
            // last tab.
            const int nTab = ((m_iActiveTab + nStep * i) % nCount + nCount) % nCount;
            if (IsTabVisible(nTab) && !IsNewTab(nTab))
            {
                ActivateFromKeyboard(nTab);
                break;
            }
        }
        // The key is used up even when no other tab could be chosen.
        return TRUE;
    }
    // Tooltips see no input of their own; they time showing and hiding by the mouse and key
    // messages relayed to them.
    const BOOL bRelay = (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST) ||
                        (pMsg->message >= WM_NCMOUSEMOVE && pMsg->message <= WM_NCMBUTTONDBLCLK) ||
                        pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    if (bRelay)
    {
        for (CToolTipCtrl* pTip : {m_pToolTipClose, m_pToolTip})
        {
            if (pTip != nullptr && pTip->GetSafeHwnd() != nullptr)
                pTip->RelayEvent(pMsg);
        }
    }
    // TRUE stops the message here, so the button does not receive the double-click.
    if (pMsg->message == WM_LBUTTONDBLCLK && m_btnClose.GetSafeHwnd() != nullptr &&
        pMsg->hwnd == m_btnClose.GetSafeHwnd())
        return TRUE;
    return CZUVIBaseTabWnd::PreTranslateMessage(pMsg);
}

// --- window messages ---

void CZUVITabWnd::OnSize(UINT nType, int cx, int cy)
{
    CZUVIBaseTabWnd::OnSize(nType, cx, cy);
    if (m_bSharedScroll)
    {
        // The shared bar gets half of the remaining width, all of it when half is too narrow, or
        // none. With 17-pixel metrics and a border of 1, a width of 800 gives (800 - 68 - 2) / 2 =
        // 365. At 120 half is 25, not above 34, so the whole 50 is taken; at 100 even 30 is too
        // little and the result is 0.
        const int nHalf = (cx - 4 * ::GetSystemMetrics(SM_CXVSCROLL) - 2 * GetTabBorderSize()) / 2;
        const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        const int nWhole = cx - 4 * ::GetSystemMetrics(SM_CXVSCROLL) - 2 * GetTabBorderSize();
        m_nHorzScrollWidth = nHalf > nMin ? nHalf : (nWhole > nMin ? nWhole : 0);
    }
    RecalcLayout();
    SyncSharedScrollBar();
}

BOOL CZUVITabWnd::OnEraseBkgnd(CDC* pDC)
{
    // With an active page the erase is skipped, which avoids flicker; TRUE tells Windows not to
    // erase either.
    if (m_bNoErase || GetActiveWnd() != nullptr)
        return TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    HBRUSH hBrush = CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(nullptr);
    pDC->FillRect(rectClient, CBrush::FromHandle(hBrush));
    return TRUE;
}

void CZUVITabWnd::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIBaseTabWnd::OnSetFocus(pOldWnd);
    if (CWnd* pWnd = GetActiveWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->SetFocus();
}

void CZUVITabWnd::OnSysColorChange()
{
    CZUVIBaseTabWnd::OnSysColorChange();
    // COLORREF(-1) stands for no colour chosen by the caller; a chosen colour does not depend on
    // the system colours and keeps its brush.
    if (m_bFlat && m_clrActiveTabBk == COLORREF(-1))
    {
        m_brActiveTab.DeleteObject();
        m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
        Invalidate();
    }
}

void CZUVITabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CZUVIBaseTabWnd::OnWindowPosChanging(lpwndpos);
    if (m_bIsMDITab)
    {
        // An MDI strip is forced below its siblings, so it cannot cover the MDI children.
        // SWP_NOZORDER must be cleared too, or Windows would ignore the new position.
        lpwndpos->hwndInsertAfter = HWND_BOTTOM;
        lpwndpos->flags &= ~UINT(SWP_NOZORDER);
    }
}

void CZUVITabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CZUVIBaseTabWnd::OnWindowPosChanged(lpwndpos);
}

void CZUVITabWnd::OnWinIniChange(LPCTSTR lpszSection)
{
    CZUVIBaseTabWnd::OnWinIniChange(lpszSection);
    if (!m_bFlat)
        return;
    RecalcTabsHeight();
    RecalcLayout();
    SyncSharedScrollBar();
}

LRESULT CZUVITabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // The mask says which kinds of tooltip have changed; a message without the tab bit concerns
    // other windows.
    if ((wParam & tab_wnd::kTabToolTipBit) == 0)
        return 0;
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CZUVITooltipManager::DeleteToolTip(m_pToolTipClose);
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, tab_wnd::kTabToolTipType);
    CZUVITooltipManager::CreateToolTip(m_pToolTipClose, this, tab_wnd::kTabToolTipType);
    // The tools went away with the deleted tooltips, so each tab has to register again.
    for (const auto& pTab : m_arTabs)
        RegisterTabTools(*pTab);
    RecalcLayout();
    return 0;
}

BOOL CZUVITabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = CZUVIBaseTabWnd::OnNotify(wParam, lParam, pResult);
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code == TTN_SHOW)
    {
        for (CToolTipCtrl* pTip : {m_pToolTip, m_pToolTipClose})
        {
            if (pTip != nullptr && pTip->GetSafeHwnd() != nullptr)
                pTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    else if (pHeader->code == HDN_ENDTRACK)
    {
        // Dragging a header column can change how wide the page's content is, so the shared bar is
        // brought into line again.
        SyncSharedScrollBar();
    }
    return bHandled;
}

void CZUVITabWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != tab_wnd::kAnimationTimer)
    {
        CZUVIBaseTabWnd::OnTimer(nIDEvent);
        return;
    }
    const int nImages = GetTabImageCount();
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        if (tab.m_nAnimationFrame < 0)
            continue;
        // A frame below zero means not animated. With four images frame 3 is followed by 0;
        // without images the frame stays at 0 and no division by zero occurs.
        tab.m_nAnimationFrame = nImages > 0 ? (tab.m_nAnimationFrame + 1) % nImages : 0;
        RedrawTab(i);
    }
}

BOOL CZUVITabWnd::StartTabAnimation(int nTab, BOOL bRedraw)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    // A tab already running is refused as well, so it is counted once.
    if (pTab == nullptr || GetTabImageCount() == 0 || pTab->m_nAnimationFrame >= 0)
        return FALSE;
    pTab->m_nAnimationFrame = 0;
    if (m_nAnimatedTabs++ == 0 && GetSafeHwnd() != nullptr)
        SetTimer(tab_wnd::kAnimationTimer, UINT(m_nAnimationInterval), nullptr);
    if (bRedraw)
        RedrawTab(nTab);
    return TRUE;
}

void CZUVITabWnd::StopTabAnimation(int nTab, BOOL bRedraw)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || pTab->m_nAnimationFrame < 0)
        return;
    pTab->m_nAnimationFrame = -1;
    // The last animated tab to stop ends the timer. The test above returns early for a tab that is
    // not running, which keeps the count from falling too far.
    if (--m_nAnimatedTabs == 0 && GetSafeHwnd() != nullptr)
        KillTimer(tab_wnd::kAnimationTimer);
    if (bRedraw)
        RedrawTab(nTab);
}

BOOL CZUVITabWnd::IsTabAnimated(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr && pTab->m_nAnimationFrame >= 0;
}
