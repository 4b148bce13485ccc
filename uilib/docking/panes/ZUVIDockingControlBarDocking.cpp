// How a docking pane changes its place: dragged by its caption, docked to a frame side in a new
// default slider, beside or as a tab of another pane, or back to its remembered place.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace docking_control_bar_docking
{
constexpr int kDefaultSliderWidth = 6;
// Passed by GetDropTarget while smart docking is on. TrackDockingAt then takes the whole pane area
// as a hit instead of a band along its border.
constexpr int kSmartSensitivity = -1;
// When the smart docking manager reports this marker as highlighted, TrackDockingAt answers with a
// tab drop wherever the cursor is over the pane.
constexpr int kCentreMarker = 8;
constexpr DWORD kTabbingWindowStyle = 0x40;
constexpr DWORD kTabbedBarTabStyle = 32;
constexpr DWORD kAllBehaviourBits = 0xF;
// Leaves position, size and z-order alone. SWP_FRAMECHANGED makes Windows work out the non-client
// area again, which is needed after the caption has been switched on or off.
constexpr UINT kFrameChangedShow =
    SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW;

BOOL IsSmartDocking()
{
    return (CZUVIDockManager::GetDockingMode() & CZUVIDockManager::DockingModeSmart) != 0;
}

// A one-pixel inverted frame; drawing it twice erases it.
void InvertFrame(CDC& dc, const CRect& rect)
{
    // An empty rectangle draws nothing, so DrawDragOutline can be given one when there is no old
    // or no new outline.
    if (rect.IsRectEmpty())
        return;
    const HDC hdc = dc.GetSafeHdc();
    // SaveDC and RestoreDC put the caller's brush back. The side strips below leave out the first
    // and last row, since a corner pixel inverted twice would vanish from the frame: a 10 by 5
    // rectangle gets two rows of 10 pixels and two columns of 3.
    const int nSaved = ::SaveDC(hdc);
    ::SelectObject(hdc, ::GetStockObject(GRAY_BRUSH));
    ::PatBlt(hdc, rect.left, rect.top, rect.Width(), 1, PATINVERT);
    ::PatBlt(hdc, rect.left, rect.bottom - 1, rect.Width(), 1, PATINVERT);
    ::PatBlt(hdc, rect.left, rect.top + 1, 1, rect.Height() - 2, PATINVERT);
    ::PatBlt(hdc, rect.right - 1, rect.top + 1, 1, rect.Height() - 2, PATINVERT);
    ::RestoreDC(hdc, nSaved);
}

BOOL IsLeftButtonDown()
{
    // GetAsyncKeyState reports the physical buttons, so with swapped buttons the user's primary
    // button is VK_RBUTTON. The high bit means that it is down right now.
    return (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) != 0;
}
}  // namespace docking_control_bar_docking

// ---------------------------------------------------------------------------------------------
// Default slider

CZUVISlider* CZUVIDockingControlBar::GetDefaultSlider() const
{
    // The pane keeps the slider's window handle, not a pointer, so a slider that has been
    // destroyed gives null here. Code in this class tests the result to tell whether the pane sits
    // in a slider.
    if (m_hDefaultSlider == nullptr || !::IsWindow(m_hDefaultSlider))
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVISlider, CWnd::FromHandlePermanent(m_hDefaultSlider));
}

void CZUVIDockingControlBar::SetDefaultSlider(HWND hSlider)
{
    m_hDefaultSlider = hSlider;
}

// Makes the slider that separates a docked pane from the rest of the frame. Without a runtime
// class the stock slider is used; a class that is not a kind of CZUVISlider gives null. The caller
// adds the panes and registers the slider with the dock manager.
CZUVISlider* CZUVIDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite, CRuntimeClass* pSliderRTC)
{
    using namespace docking_control_bar_docking;
    if (pDockSite == nullptr)
        return nullptr;
    CZUVISlider* pSlider = nullptr;
    if (pSliderRTC == nullptr)
        pSlider = CZUVISlider::CreateFromClass(TRUE, pDockSite);
    else if ((pSlider = CREATE_OBJECT_OF_KIND(CZUVISlider, pSliderRTC)) != nullptr)
        pSlider->Init(TRUE, pDockSite);
    if (pSlider == nullptr)
        return nullptr;
    // Any bit of AlignHorizontal in the alignment gives a horizontal slider, everything else a
    // vertical one.
    const DWORD dwSliderStyle =
        (dwAlignment & AlignHorizontal) != 0 ? CZUVISlider::StyleHorizontal : CZUVISlider::StyleVertical;
    const int nWidth = ZUVIGlobalUtils.ScaleForDpi(kDefaultSliderWidth);
    // A slider whose window cannot be made has deleted itself.
    if (!pSlider->CreateEx(0, dwSliderStyle, CRect(0, 0, nWidth, nWidth), pDockSite, UINT(-1), nullptr))
        return nullptr;
    // Shown without activation, so that creating a slider does not take the activation away from
    // the user's window.
    pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    pSlider->SetCurrentAlignment(dwAlignment);
    return pSlider;
}

// ---------------------------------------------------------------------------------------------
// Docking to a frame side, beside a pane, back to the remembered place

BOOL CZUVIDockingControlBar::DockToFrameSide(DWORD dwAlignment, LPCRECT lpRect, int)
{
    // The short form ignores its third argument and docks with bOuterEdge off.
    return DockToFrameSide(dwAlignment, lpRect, 0, nullptr, 0, FALSE);
}

// Docks the pane to a side of the dock site with a slider of its own. The pane is moved under the
// dock site, fitted in size, put into a new slider, and both are then listed with the dock
// manager. The rectangle gives only a size, and null or empty keeps the fitted one.
BOOL CZUVIDockingControlBar::DockToFrameSide(DWORD dwAlignment, LPCRECT lpRect, DWORD, CZUVISlider*, DWORD,
                                             BOOL bOuterEdge)
{
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    CWnd* pDockSite = GetDockSiteWnd();
    if (pDockManager == nullptr || pDockSite == nullptr)
        return FALSE;

    // Painting stays off while the pane changes parent and size, to avoid showing the steps
    // between. Every return from here on has to turn it on again, as the failure branch below
    // does.
    SetRedraw(FALSE);
    if (GetParent() != pDockSite)
        SetDockSite(pDockSite, 0);
    // A pane that still belongs to a live slider goes through OnBeforeClose before it is handed to
    // the new one.
    if (GetDefaultSlider() != nullptr)
        OnBeforeClose(FALSE);

    CZUVISlider* pSlider = CreateDefaultSlider(dwAlignment, pDockSite);
    if (pSlider == nullptr)
    {
        SetRedraw(TRUE);
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    CRect rectPane;
    GetWindowRect(&rectPane);
    // Kept for comparison, so that the window is resized only if the fitting below really changed
    // the size.
    const CRect rectOriginal = rectPane;
    CSize sizeMin;
    GetMinSize(sizeMin);
    // The minimum size is applied first and the dock manager's limit second, so the limit has the
    // last word. A pane of 80 by 300 with a minimum of 120 by 50 goes into LimitEdgeDockRect as
    // 120 by 300.
    rectPane.right = std::max<LONG>(rectPane.right, rectPane.left + sizeMin.cx);
    rectPane.bottom = std::max<LONG>(rectPane.bottom, rectPane.top + sizeMin.cy);
    pDockManager->LimitEdgeDockRect(rectPane, dwAlignment);
    if (rectPane.Size() != rectOriginal.Size())
        SetWindowPos(nullptr, 0, 0, rectPane.Width(), rectPane.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    pSlider->AddFirstBar(this);
    if (bOuterEdge)
    {
        // The slider is listed before the pane here and after it in the other branch. The order
        // goes with the last flag, so change the two together.
        pDockManager->AddControlBar(pSlider, FALSE, FALSE, TRUE);
        pDockManager->AddControlBar(this, FALSE, FALSE, TRUE);
    }
    else
    {
        pDockManager->AddControlBar(this);
        pDockManager->AddControlBar(pSlider);
    }
    SetDefaultSlider(pSlider->GetSafeHwnd());
    SetCurrentAlignment(dwAlignment);
    pSlider->SetCurrentAlignment(dwAlignment);
    // Remembered as the side that DockToTarget uses when it finds neither a tab partner nor a
    // slider place to go back to.
    m_dwRecentAlignmentToFrame = dwAlignment;
    ShowCaption(TRUE);
    // Only width and height are used, because of SWP_NOMOVE: a rectangle from (100, 50) to (300,
    // 450) makes the pane 200 by 400 and leaves its position to the layout.
    if (lpRect != nullptr && !::IsRectEmpty(lpRect))
    {
        SetWindowPos(nullptr, 0, 0, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    SetRedraw(TRUE);
    ShowWindow(SW_SHOW);
    // The slider is told about its pane only after size, alignment and visibility are final, and
    // the frame layout is worked out after that.
    pSlider->OnContainerChanged(this, TRUE);
    RecalcFrameLayout();
    OnAfterDockFromMiniFrame(this, nullptr, 0);
    return TRUE;
}

// Picks one of three routes. Methods 2 and 3 go back to the remembered place and ignore the
// cursor; without a target the cursor must be at an edge of the dock site; with a target it must
// be near one of that pane's sides. FALSE means that the pane was not docked by this call.
BOOL CZUVIDockingControlBar::DockToTarget(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod)
{
    // A refusal comes before anything has been changed. The pane itself as target is let through,
    // because it is handled below like no target at all.
    if (pTarget != nullptr && pTarget != this && !pTarget->CanAcceptBar(this))
        return FALSE;
    if (nDockMethod == 4 && lpRect == nullptr)
        return FALSE;
    // Ends a caption drag, so that OnCaptionDragMove ignores the mouse moves that still arrive.
    m_bDragByCaption = FALSE;

    if (nDockMethod == 2 || nDockMethod == 3)
    {
        // Hidden while it changes parent, so that it does not flash up at its old position inside
        // the new parent.
        ShowWindow(SW_HIDE);
        if (CWnd* pDockSite = GetDockSiteWnd(); pDockSite != nullptr && GetParent() != pDockSite)
            SetDockSite(pDockSite, 0);
        SetCurrentAlignment(m_dwRecentAlignmentToFrame);
        // The closest match is tried first: the pane it was tabbed with, then its node in the
        // slider's tree, then just the remembered side.
        if (CZUVIDockingControlBar* pPartner = GetRecentTabPartner())
            return DockBackAsTab(pPartner);
        // Both parts are needed: the slider says which tree to use, the container where in that
        // tree the pane was.
        if (CZUVISlider* pSlider = m_recentDockInfo.GetRecentDefaultSlider();
            pSlider != nullptr && m_recentDockInfo.GetRecentContainer(TRUE) != nullptr)
            return DockBackIntoTree(pSlider);
        ShowWindow(SW_SHOW);
        // The last docked rectangle stands in when the caller gives none; DockToFrameSide takes
        // just its size.
        return DockToFrameSide(m_dwRecentAlignmentToFrame, lpRect != nullptr ? lpRect : &m_rectRecentDocked);
    }

    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (pTarget == nullptr || pTarget == this)
    {
        // Only these two methods come from a mouse position, so for others the cursor says nothing
        // about the wanted side.
        if (nDockMethod != DockMouse && nDockMethod != DockOutlineDrop)
            return FALSE;
        DWORD dwAlignment = 0;
        BOOL bOuterEdge = FALSE;
        CZUVIDockManager* pDockManager = GetPaneDockManager();
        // The hit test fills in both the side and whether it is the outer edge. A side that the
        // pane is not enabled for is refused here.
        if (pDockManager == nullptr || !pDockManager->HitTestDockSiteEdge(ptCursor, dwAlignment, bOuterEdge) ||
            (dwAlignment & GetEnabledAlignment()) == 0)
            return FALSE;
        return DockToFrameSide(dwAlignment, nullptr, 0, nullptr, 0, bOuterEdge);
    }
    auto* pTargetPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pTarget);
    if (pTargetPane == nullptr)
        return FALSE;
    // A request with a target but no cursor has no side to dock at: the pane stays where it is.
    if (nDockMethod != DockMouse && nDockMethod != DockOutlineDrop)
        return FALSE;
    DWORD dwAlignment = 0;
    // The side comes from where the cursor lies on the target pane, within the dock sensitivity.
    // Away from its sides there is nothing to dock to.
    if (!ZUVIGlobalUtils.DockSideHitTest(ptCursor, pTargetPane, CZUVIDockManager::s_nDockSensitivity,
                                         GetPaneDockManager(), FALSE, dwAlignment))
        return FALSE;
    const BOOL bAfter = (dwAlignment & (AlignRight | AlignBottom)) != 0;
    return DockBesideBar(pTargetPane, dwAlignment, bAfter);
}

// Puts the pane into the slider tree that already holds the target. The alignment tells only on
// which side of the target it goes; the frame side is taken from the target. A pane dropped with
// AlignBottom on one docked at AlignLeft is inserted below it and itself gets AlignLeft.
BOOL CZUVIDockingControlBar::DockBesideBar(CZUVIDockingControlBar* pTarget, DWORD dwAlignment, BOOL)
{
    using namespace docking_control_bar_docking;
    CZUVISlider* pSlider = pTarget != nullptr ? pTarget->GetDefaultSlider() : nullptr;
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    CWnd* pDockSite = GetDockSiteWnd();
    // Without a slider on the target there is no tree to insert into, so the pane is only made
    // visible.
    if (pSlider == nullptr || pDockManager == nullptr || pDockSite == nullptr)
    {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    if (GetDefaultSlider() != nullptr)
        OnBeforeClose(FALSE);
    if (GetParent() != pDockSite)
        SetDockSite(pDockSite, 0);
    // The tree comes first: when it refuses the pane, the dock manager's list has not been
    // touched.
    if (!pSlider->InsertBar(this, pTarget, dwAlignment))
    {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    // TRUE places the pane behind the target in the dock manager's list.
    pDockManager->InsertControlBar(this, pTarget, TRUE);
    SetDefaultSlider(pSlider->GetSafeHwnd());
    SetCurrentAlignment(pTarget->GetCurrentAlignment());
    m_dwBarStyle &= ~StyleFloating;
    ShowCaption(TRUE);
    SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChangedShow);
    RecalcFrameLayout();
    OnAfterDockFromMiniFrame(this, nullptr, 0);
    return TRUE;
}

// Joins a whole tree of panes to the slider this pane is docked in, on the given side of this
// pane. The pane must already have a slider. Each shown pane of the tree takes over this pane's
// slider and alignment.
BOOL CZUVIDockingControlBar::DockInContainer(CZUVIBarContainerManager* pTree, DWORD dwAlignment)
{
    CZUVISlider* pSlider = GetDefaultSlider();
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pSlider == nullptr || pDockManager == nullptr || pTree == nullptr)
        return FALSE;
    // Only the shown panes go; hidden ones stay with the group.
    std::vector<CZUVIDockingControlBar*> panes;
    // The panes are collected before AddBar, so the loop further down does not depend on what
    // AddBar does to the tree's own list.
    const CObList& bars = pTree->GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, bars.GetNext(pos));
        // Tests the pane's own style bit rather than IsWindowVisible, which would also fail for a
        // shown pane inside a hidden parent.
        if (pPane != nullptr && (pPane->GetStyle() & WS_VISIBLE) != 0)
            panes.push_back(pPane);
    }
    if (!pSlider->AddBar(this, pTree, dwAlignment))
        return FALSE;
    // The group's panes follow this one in the dock manager's list, in their own order.
    CZUVIBaseControlBar* pAfter = this;
    // Each pane goes behind the one before it. For A, B and C this gives this pane, A, B, C;
    // inserting all of them behind this pane would turn them round to C, B, A.
    for (CZUVIDockingControlBar* pPane : panes)
    {
        pDockManager->InsertControlBar(pPane, pAfter, TRUE);
        pPane->SetDefaultSlider(pSlider->GetSafeHwnd());
        pPane->SetCurrentAlignment(GetCurrentAlignment());
        pAfter = pPane;
    }
    return TRUE;
}

// Gives this pane's place to another one: in the floating frame when it has one, otherwise in the
// slider's tree. The new pane is handed to the dock manager as a replacement only with bReplace;
// TurnIntoTabbedBar passes FALSE because it has already listed the new bar.
BOOL CZUVIDockingControlBar::ReplaceInLayout(CZUVIDockingControlBar* pNewPane, BOOL bReplace)
{
    if (pNewPane == nullptr)
        return FALSE;
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
    {
        pMiniFrame->ReplaceBar(this, pNewPane);
        return TRUE;
    }
    CZUVISlider* pSlider = GetDefaultSlider();
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pSlider == nullptr || pDockManager == nullptr || !pSlider->ReplaceBar(this, pNewPane))
        return FALSE;
    // The new pane has to receive the handle before it is cleared here. With the handle cleared,
    // GetDefaultSlider returns null and this pane no longer counts as belonging to the slider.
    pNewPane->SetDefaultSlider(m_hDefaultSlider);
    SetDefaultSlider(nullptr);
    pDockManager->RemoveControlBar(this, FALSE, FALSE, FALSE, bReplace ? pNewPane : nullptr);
    return TRUE;
}

void CZUVIDockingControlBar::OnContainerChanged(CZUVISlider*)
{
    // Sliders report no container rectangle yet, so the window keeps its place.
}

// Makes an empty tabbed bar with the same parent and rectangle as this pane. It is not yet part of
// any layout; TurnIntoTabbedBar puts it there. Null when the pane has no parent, no tabbed bar
// class is set or the window cannot be made.
CZUVIDockingControlBar* CZUVIDockingControlBar::CreateTabbedBar()
{
    using namespace docking_control_bar_docking;
    CWnd* pParent = GetParent();
    if (pParent == nullptr || m_pTabbedBarClass == nullptr)
        return nullptr;
    CRect rect;
    GetWindowRect(&rect);
    // Child windows are placed in their parent's client coordinates, while GetWindowRect gives
    // screen coordinates.
    pParent->ScreenToClient(&rect);
    auto* pTabbedBar = CREATE_OBJECT_OF_KIND(CZUVIDockingControlBar, m_pTabbedBarClass);
    if (pTabbedBar == nullptr)
        return nullptr;
    // The bar's class decides whether it deletes itself with a window that cannot be made.
    if (AfxCreateOrEndWindowObject(pTabbedBar,
                                   [&](CZUVIDockingControlBar& bar)
                                   {
                                       return bar.CreateWithRect(L"", pParent, rect, TRUE, UINT(-1),
                                                                 GetStyle() | kTabbingWindowStyle, kTabbedBarTabStyle,
                                                                 kAllBehaviourBits);
                                   }) == nullptr)
        return nullptr;
    // The new bar takes over the pane's last floating and docked rectangles, so that the group has
    // them as its own remembered places.
    pTabbedBar->m_rectRecentFloatingRect = m_rectRecentFloatingRect;
    pTabbedBar->m_rectRecentDocked = m_rectRecentDocked;
    return pTabbedBar;
}

// Adds this pane as a tab to the target, to the tabbed bar the target is already in, or to a new
// one made around the target. Returns this pane when the tab was added, the tabbed bar when AddTab
// refused it, and null when no tabbed bar could be used. The out parameter receives the tabbed
// bar.
CZUVIDockingControlBar* CZUVIDockingControlBar::AttachAsTab(CZUVIDockingControlBar* pTarget, int nDockMethod,
                                                            BOOL bActivate, CZUVIDockingControlBar** ppTabbedBar)
{
    // Cleared first, so that the early returns leave null there and not an old value.
    if (ppTabbedBar != nullptr)
        *ppTabbedBar = nullptr;
    if (pTarget == nullptr || pTarget == this || !pTarget->IsPaneKind() || !IsPaneKind() ||
        !pTarget->CanAcceptBar(this))
        return nullptr;
    CZUVIBaseTabbedBar* pTabbedBar = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pTarget);
    if (pTabbedBar == nullptr)
        pTabbedBar = pTarget->GetParentTabbedBar();
    CRect rectTarget;
    if (pTabbedBar == nullptr)
    {
        // The target's place and rectangle must be recorded before TurnIntoTabbedBar moves it into
        // the new bar, where it no longer has them.
        pTarget->SaveRecentDockInfo();
        pTarget->GetWindowRect(&rectTarget);
        pTarget->GetParent()->ScreenToClient(&rectTarget);
        pTabbedBar = TurnIntoTabbedBar(pTarget);
        if (pTabbedBar == nullptr)
            return nullptr;
    }
    if (ppTabbedBar != nullptr)
        *ppTabbedBar = pTabbedBar;

    ShowCaption(FALSE);
    CZUVIBaseControlBar* pHit = pTabbedBar;
    OnDockHit(pHit, nullptr, nDockMethod);
    const BOOL bAdded = pTabbedBar->AddTab(this, TRUE, bActivate, TRUE);
    if (bAdded)
        OnAfterDockFromMiniFrame(pTabbedBar, nullptr, nDockMethod);
    // The rectangle is filled only when a new tabbed bar was made, which then gets the target's
    // former position and size. An existing bar keeps its own.
    if (!rectTarget.IsRectEmpty())
    {
        pTabbedBar->SetWindowPos(nullptr, rectTarget.left, rectTarget.top, rectTarget.Width(), rectTarget.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        if (bAdded)
            pTabbedBar->RecalcFrameLayout();
    }
    pTabbedBar->RecalcLayout();
    return bAdded ? this : pTabbedBar;
}

// A new tabbed pane takes the target's place in its container or floating frame and holds the
// target as its first tab; null (the target left as it was) when that cannot be done.
CZUVIBaseTabbedBar* CZUVIDockingControlBar::TurnIntoTabbedBar(CZUVIDockingControlBar* pTarget)
{
    CZUVIDockingControlBar* pCreated = pTarget->CreateTabbedBar();
    auto* pTabbedBar = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pCreated);
    CZUVIDockManager* pDockManager = pTarget->GetPaneDockManager();
    // Undoes a half-made bar. It leaves the dock manager's list before it is destroyed, as the
    // list would otherwise keep a pointer to a deleted object.
    const auto discard = [pCreated, pTabbedBar, pDockManager]
    {
        if (pDockManager != nullptr)
            pDockManager->RemoveControlBar(pCreated);
        if (pTabbedBar != nullptr)
        {
            pTabbedBar->Discard();
            return;
        }
        // A bar of another class may go with its window.
        AfxEndWindowObject(pCreated);
    };
    if (pCreated == nullptr)
        return nullptr;
    if (pTabbedBar == nullptr || pDockManager == nullptr)
    {
        discard();
        return nullptr;
    }
    // Only a docked target has a place in the dock manager's list to insert next to; for a
    // floating one the mini frame does the exchange.
    if (!pTarget->IsFloating())
        pDockManager->InsertControlBar(pTabbedBar, pTarget, TRUE);
    if (!pTarget->ReplaceInLayout(pTabbedBar, FALSE))
    {
        discard();
        return nullptr;
    }
    pTabbedBar->EnableDocking(pTarget->GetEnabledAlignment());
    pTabbedBar->SetCurrentAlignment(pTarget->GetCurrentAlignment());
    // The tabbed bar already holds the place in the layout, so the target can now leave it and
    // become a tab. It is added without being activated; AttachAsTab decides about activation for
    // the pane it adds next.
    pTarget->OnBeforeClose(TRUE);
    pTabbedBar->AddTab(pTarget, TRUE, FALSE, TRUE);
    pTarget->ShowCaption(FALSE);
    return pTabbedBar;
}

// Copies remembered rectangles, side and modes. The default slider and the remembered tree nodes
// are left out, so this pane does not claim the other one's place in a layout.
void CZUVIDockingControlBar::CopyPaneState(const CZUVIDockingControlBar* pOrgPane)
{
    if (pOrgPane == nullptr)
        return;
    m_rectRecentFloatingRect = pOrgPane->m_rectRecentFloatingRect;
    m_rectRecentDocked = pOrgPane->m_rectRecentDocked;
    m_dwRecentAlignmentToFrame = pOrgPane->m_dwRecentAlignmentToFrame;
    m_bRecentFloatingState = pOrgPane->m_bRecentFloatingState;
    m_rectRestore = pOrgPane->m_rectRestore;
    m_nSlideMode = pOrgPane->m_nSlideMode;
    m_bEnableAutoHideAll = pOrgPane->m_bEnableAutoHideAll;
}

void CZUVIDockingControlBar::OnAfterDockFromMiniFrame(CZUVIBaseControlBar*, LPCRECT, int)
{
    // While a saved state is being restored, panes are docked one after another, and each would
    // otherwise pull the focus to itself.
    if (!CZUVIDockManager::s_bRestoringDockState)
        SetFocus();
    OnScrollToClient();
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// ---------------------------------------------------------------------------------------------
// Docking targets

int CZUVIDockingControlBar::TrackDockingAt(CPoint ptScreen, int nSensitivity)
{
    using namespace docking_control_bar_docking;
    // Decides what a drop at this point would mean for this pane as the target. The caption, a tab
    // area or the centre marker means a tab; the remaining area, or a band along its border, means
    // docking beside it.
    int nMarker = -1;
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (IsSmartDocking() && pDockManager != nullptr)
    {
        CZUVISmartDockingManager* pSmart = pDockManager->GetSmartDockingManagerPermanent();
        if (pSmart != nullptr && pSmart->IsActive())
            nMarker = pSmart->GetHighlightedMarker();
    }
    if (HitTestForDocking(ptScreen, TRUE) == HitCaption)
        return DockActionTab;
    CRect rectTabTop;
    CRect rectTabBottom;
    GetTabAreas(rectTabTop, rectTabBottom);
    if (rectTabTop.PtInRect(ptScreen) || rectTabBottom.PtInRect(ptScreen) || nMarker == kCentreMarker)
        return DockActionTab;

    CRect rect;
    GetWindowRect(&rect);
    // Caption and tab rows have been dealt with above, so they are cut off and only the space
    // between them counts for docking beside.
    rect.top += GetCaptionHeight() + rectTabTop.Height();
    rect.bottom -= rectTabBottom.Height();
    if (nSensitivity == kSmartSensitivity)
        return rect.PtInRect(ptScreen) ? DockActionBeside : DockActionNone;
    CRect rectInner = rect;
    // With an area from (0, 0) to (200, 100) and a sensitivity of 10, the inner part runs from
    // (10, 10) to (190, 90). A cursor at (5, 50) is in the band and docks beside; one at (100, 50)
    // does nothing.
    rectInner.DeflateRect(nSensitivity, nSensitivity);
    if (rect.PtInRect(ptScreen) && !rectInner.PtInRect(ptScreen))
        return DockActionBeside;
    return DockActionNone;
}

// The result is one of the DockAction values, not a plain yes or no, so compare it with those
// constants. The target may be null, also when an action is returned.
BOOL CZUVIDockingControlBar::DockAtCursor(int nSensitivity, CZUVIBaseControlBar*& pTarget)
{
    pTarget = nullptr;
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pDockManager == nullptr)
        return DockActionNone;
    CZUVIDockQuery query;
    ::GetCursorPos(&query.m_ptScreen);
    query.m_nSensitivity = nSensitivity;
    query.m_dwAllowedSides = GetEnabledAlignment();
    // The dragged pane can lie under the cursor itself and would otherwise be found as its own
    // target.
    query.m_pBarToIgnore = this;
    query.m_pDraggedBar = this;
    const int nAction = pDockManager->ResolveDockAction(query);
    pTarget = query.m_pTarget;
    return nAction;
}

// Carries out the drop at the end of a drag. A drop beside a docked pane is done here in full and
// returns null, with bHandled telling whether it worked; a tab drop returns what AttachAsTab gave.
CZUVIBaseControlBar* CZUVIDockingControlBar::GetDropTarget(BOOL& bHandled)
{
    using namespace docking_control_bar_docking;
    bHandled = FALSE;
    CZUVIBaseControlBar* pTarget = nullptr;
    const int nAction =
        DockAtCursor(IsSmartDocking() ? kSmartSensitivity : CZUVIDockManager::s_nDockSensitivity, pTarget);
    // Holding Ctrl while dropping suppresses docking, and a pane cannot be docked to itself.
    if (pTarget == this || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
        return nullptr;
    if (nAction == DockActionBeside)
    {
        // Into a multi-bar floating frame only panes that float with others go.
        auto* pMultiFrame =
            pTarget != nullptr ? DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pTarget->GetParentMiniFrame()) : nullptr;
        if (pMultiFrame != nullptr)
        {
            if ((GetBarStyle() & StyleFloatMulti) == 0)
                return nullptr;
            bHandled = !pMultiFrame->AddBarAtCursor(this);
            return this;
        }
        bHandled = DockByMouse(pTarget, nullptr, DockOutlineDrop);
        return nullptr;
    }
    auto* pTargetPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pTarget);
    if (nAction == DockActionTab && pTargetPane != nullptr && pTargetPane->CanAcceptBar(this) && IsPaneKind())
    {
        // The pane leaves its old place before it becomes a tab of the target.
        OnBeforeClose(FALSE);
        CZUVIDockingControlBar* pResult = AttachAsTab(pTargetPane, 5, TRUE);
        bHandled = pResult != nullptr;
        return pResult;
    }
    return nullptr;
}

// Inverting the old outline again removes it from the screen, so the caller must pass exactly the
// rectangle drawn last. When both are equal the two passes cancel out and the outline stays
// visible.
void CZUVIDockingControlBar::DrawDragOutline(CRect rectNew, CRect rectOld)
{
    CWindowDC dc(CWnd::GetDesktopWindow());
    docking_control_bar_docking::InvertFrame(dc, rectOld);
    docking_control_bar_docking::InvertFrame(dc, rectNew);
}

// ---------------------------------------------------------------------------------------------
// Dragging by the caption

void CZUVIDockingControlBar::EnterDragMode(BOOL bKeepOffset)
{
    // The tear-off distance counts from where this drag starts: a pane that joined a group while its
    // frame was dragged goes on from there, not from where the frame's drag began; and from where the
    // mouse was when that message was queued, not where it went on to before the message was taken.
    m_ptDragStart = ZUVIGlobalUtils.GetMessagePoint();
    // OnCaptionDragMove does not tear the pane off until the cursor has been seen inside its
    // window during this drag.
    m_bCursorInside = FALSE;
    m_bDragByCaption = TRUE;
    CZUVIControlBar::EnterDragMode(bKeepOffset);
}

void CZUVIDockingControlBar::OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay)
{
    const BOOL bToMDIChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pWndNewParent) != nullptr;
    // Only a docked pane has a place to go back to; a floating one keeps the place it came from.
    if (bToMDIChild && !IsFloating())
        SaveRecentDockInfo();
    // In an MDI child, a mini frame or a tab window the pane no longer belongs to its slider, so
    // it leaves that first. The place was saved above because it is lost after this step.
    if (bToMDIChild || DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pWndNewParent) != nullptr ||
        DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pWndNewParent) != nullptr)
        OnBeforeClose(bDelay);
    CZUVIControlBar::OnBeforeChangeParent(pWndNewParent, bDelay);
}

BOOL CZUVIDockingControlBar::OnBeforeDock(CRect&, int nMethod)
{
    // Docking by mouse ends the caption drag; the other methods leave it alone. The docking itself
    // is never refused here.
    if (nMethod == DockMouse)
        m_bDragByCaption = FALSE;
    return TRUE;
}

void CZUVIDockingControlBar::OnCaptionButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // Kept in screen coordinates, like the point it is compared with in OnCaptionDragMove, so that
    // it stays valid if the window moves.
    m_ptDragStart = ptScreen;
    m_bCursorInside = FALSE;
    // An auto-hidden pane, a tab, or a pane that may not float does not start a drag. It still
    // gets the focus below.
    if (!m_bAutoHideMode && !IsTabbed() && HitTestForDocking(ptScreen, TRUE) == HitCaption && CanFloat())
    {
        m_bDragByCaption = TRUE;
        CZUVIControlBar::OnLButtonDown(nFlags, point);
    }
    SetFocus();
}

void CZUVIDockingControlBar::OnCaptionButtonUp(UINT nFlags, CPoint point)
{
    // The base class finishes the drag first, while the flag is still set.
    CZUVIControlBar::OnLButtonUp(nFlags, point);
    m_bDragByCaption = FALSE;
}

// Returns FALSE only when no caption drag is going on; otherwise the move has been dealt with. In
// outline mode the base class does the tracking, and in the other mode the pane floats as soon as
// it has been pulled far enough.
BOOL CZUVIDockingControlBar::OnCaptionDragMove(UINT nFlags, CPoint point)
{
    using namespace docking_control_bar_docking;
    if (!m_bDragByCaption)
        return FALSE;
    if (IsOutlineOnlyMode())
    {
        CZUVIControlBar::OnMouseMove(nFlags, point);
        return TRUE;
    }
    // The button can be released, or the capture lost, without this window getting a button-up
    // message. The drag is then ended here, unless the caption holds the capture.
    if ((::GetCapture() != GetSafeHwnd() || !IsLeftButtonDown()) && !m_bCaptionCaptured)
    {
        FinishDrag(FALSE);
        m_bDragByCaption = FALSE;
        KillTimer(TimerScrollRepeat);
        return TRUE;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectWindow.PtInRect(ptScreen))
        m_bCursorInside = TRUE;
    CZUVIControlBar::OnMouseMove(nFlags, point);
    // Measured from the start of the drag, and either axis is enough. With drag metrics of 4 by 4,
    // a move of (3, -4) stays docked and one of (5, 0) tears the pane off.
    const CSize moved = ptScreen - m_ptDragStart;
    const BOOL bWithinThreshold =
        std::abs(moved.cx) <= ::GetSystemMetrics(SM_CXDRAG) && std::abs(moved.cy) <= ::GetSystemMetrics(SM_CYDRAG);
    if (bWithinThreshold || !m_bCursorInside || IsTabbed())
        return TRUE;

    CRect rectFloat = rectWindow;
    // The docked window grows by the caption border and one pixel on each side. With a border of
    // 4, a pane of 200 by 100 becomes 210 by 110. Unless panes float at their current size, the
    // last floating rectangle replaces this one.
    rectFloat.InflateRect(m_nCaptionBorder + 1, m_nCaptionBorder + 1);
    if (!s_bFloatAtCurrentSize)
        rectFloat = m_rectRecentFloatingRect;
    FloatBar(rectFloat, DockMouse, true);
    if (GetSafeHwnd() != nullptr)
        ZUVIGlobalUtils.ForceFrameRelayout(GetPaneDockManager(), TRUE);
    m_bDragByCaption = FALSE;
    m_bCursorInside = FALSE;
    return TRUE;
}
// A pane floating in a group docks back; a docked pane whose group still keeps its place goes back
// into that group; any other pane toggles as a control bar does. A tab acts for its tabbed pane.
void CZUVIDockingControlBar::OnCaptionDoubleClick(UINT nFlags, CPoint point)
{
    CZUVIDockingControlBar* pActing = this;
    // The tabbed bar holds the place in the layout, so it is the one that moves, together with its
    // tabs.
    if (CZUVIBaseTabbedBar* pTabbed = IsTabbed() ? GetParentTabbedBar() : nullptr)
        pActing = pTabbed;
    if (auto* pGroup = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pActing->GetParentMiniFrame()))
    {
        // The first press of the double click may have started a caption drag, which has to end
        // before the pane is moved elsewhere.
        StopDragging();
        pGroup->OnBarShown(pActing);
        pGroup->DockBarToFrame(pActing);
        return;
    }
    if (CZUVIMultiMiniFrameWnd* pRecent = pActing->GetRecentGroup())
    {
        CRect rectFloat = pActing->m_rectRecentFloatingRect;
        pActing->OnBeforeDock(rectFloat, DockToRecent);
        StopDragging();
        pActing->OnBeforeClose(FALSE);
        const HWND hActing = pActing->GetSafeHwnd();
        pRecent->AddRecentBar(pActing);
        if (::IsWindow(hActing))
            pActing->OnFloated();
        if (pActing->ShowsCaptionByDefault())
            pRecent->SetFocus();
        return;
    }
    CZUVIControlBar::OnLButtonDblClk(nFlags, point);
}

// Finds the floating group this pane can return to. Null when the frame is gone, when no place in
// it was remembered, or when the pane is in that group already.
CZUVIMultiMiniFrameWnd* CZUVIDockingControlBar::GetRecentGroup() const
{
    auto* pGroup =
        DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, CWnd::FromHandlePermanent(m_recentDockInfo.m_hRecentMiniFrame));
    CZUVIBarContainer* pRoot = pGroup != nullptr ? pGroup->GetContainerManager().GetRoot() : nullptr;
    CZUVIBarContainer* pPlace = m_recentDockInfo.GetRecentContainer(FALSE);
    if (pPlace == nullptr)
        pPlace = m_recentDockInfo.GetRecentTabContainer(FALSE);
    if (pRoot == nullptr || pPlace == nullptr || pGroup == GetParentMiniFrame())
        return nullptr;
    // The remembered node may have left the tree since. It counts only if the search from the root
    // meets that very node.
    return pRoot->FindNode(pPlace, CZUVIBarContainer::FindNodeItself) != nullptr ? pGroup : nullptr;
}

BOOL CZUVIDockingControlBar::OnEscapeWhileDragging()
{
    if (!m_bDragByCaption || !IsOutlineOnlyMode())
        return FALSE;
    // Posted rather than sent, so the drag is cancelled only after the handling of the key has
    // finished.
    PostMessage(WM_CANCELMODE);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Back to the recent place

void CZUVIDockingControlBar::SaveRecentDockInfo()
{
    CZUVIControlBar::SaveRecentDockInfo();
    // A tab has no place of its own in the layout, so the place of its tabbed bar is recorded for
    // it.
    CZUVIDockingControlBar* pTabbedBar = IsTabbed() ? GetParentTabbedBar() : nullptr;
    RecordPlace(pTabbedBar);
}

// The place is looked up through the tabbed bar when there is one, but remembered for this pane. A
// multi-bar floating frame is asked first, then the default slider; with neither, nothing is
// recorded here.
void CZUVIDockingControlBar::RecordPlace(CZUVIDockingControlBar* pTabbedBar)
{
    CZUVIDockingControlBar* pPlaced = pTabbedBar != nullptr ? pTabbedBar : this;
    if (auto* pMultiFrame = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pPlaced->GetParentMiniFrame()))
        pMultiFrame->GetContainerManager().RememberNodeOfBar(this, pTabbedBar);
    else if (CZUVISlider* pSlider = pPlaced->GetDefaultSlider();
             pSlider != nullptr && pSlider->GetContainerManager() != nullptr)
        pSlider->GetContainerManager()->RememberNodeOfBar(this, pTabbedBar);
}

// Returns the pane that the remembered tab node now holds, so that this pane can become its tab
// again. Null when the node has been released or no longer belongs to a tree.
CZUVIDockingControlBar* CZUVIDockingControlBar::GetRecentTabPartner() const
{
    const CZUVIBarContainer* pNode = m_recentDockInfo.GetRecentTabContainer(TRUE);
    if (pNode == nullptr || pNode->IsReleased() || pNode->GetManager() == nullptr)
        return nullptr;
    CZUVIDockingControlBar* pPartner =
        m_recentDockInfo.IsRecentFirstPane(TRUE) ? pNode->GetFirstPane() : pNode->GetSecondPane();
    // Only a pane the tree still lists is alive; a gone tabbed pane leaves the list first.
    if (pPartner == nullptr || pPartner == this || pNode->GetManager()->GetBars().Find(pPartner) == nullptr)
        return nullptr;
    return pPartner;
}

BOOL CZUVIDockingControlBar::DockBackAsTab(CZUVIDockingControlBar* pPartner)
{
    const BOOL bAttached = AttachAsTab(pPartner, 2, TRUE) != nullptr;
    if (bAttached)
        ShowWindow(SW_SHOW);
    // Runs whether or not the tab was added, since DockToTarget may already have changed the
    // pane's parent.
    RecalcFrameLayout();
    return bAttached;
}

// Puts the pane back at its remembered node in the slider's tree. Slider handle, alignment and
// dock manager entry are set up before CheckRecentBar looks for the node, and are taken back if
// the node is gone.
BOOL CZUVIDockingControlBar::DockBackIntoTree(CZUVISlider* pSlider)
{
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pDockManager == nullptr)
        return FALSE;
    SetDefaultSlider(pSlider->GetSafeHwnd());
    SetCurrentAlignment(m_recentDockInfo.m_dwRecentAlignmentToFrame);
    m_dwBarStyle &= ~StyleFloating;
    ShowCaption(TRUE);
    // FALSE places the pane in front of the slider in the list, the same order in which
    // DockToFrameSide adds them for an inner edge.
    pDockManager->InsertControlBar(this, pSlider, FALSE);
    ShowWindow(SW_SHOW);
    CZUVIDockingControlBar* pPlaced = pSlider->CheckRecentBar(this);
    if (pPlaced == nullptr)
    {
        // The remembered node is gone: the pane takes its side afresh.
        pDockManager->RemoveControlBar(this);
        // Without this, DockToFrameSide would find a slider and call OnBeforeClose for a place the
        // pane never got.
        SetDefaultSlider(nullptr);
        return DockToFrameSide(m_dwRecentAlignmentToFrame, &m_rectRecentDocked);
    }
    pPlaced->RecalcFrameLayout();
    // CheckRecentBar may return another pane than this one. That pane's frame has been laid out
    // above, but the steps after docking are skipped for this pane and FALSE is returned.
    if (pPlaced != this)
        return FALSE;
    OnAfterDockFromMiniFrame(this, nullptr, 0);
    return TRUE;
}
