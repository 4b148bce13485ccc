// The layout pass: the frame's client area is carved, in bar-list order, into the strips of the
// dock bars, auto-hide bars, default sliders and bars docked at the frame; the rest is the view's.

#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace dock_manager_layout
{
// Keeps just the side bits of an alignment word, so that border and style bits cannot spoil a
// comparison with a single side.
DWORD SideOf(DWORD dwAlignment)
{
    return dwAlignment & CZUVIBaseControlBar::AlignAny;
}

// IsKindOf also accepts classes derived from CZUVIDockBar. The entry is dereferenced, so it must
// not be null.
BOOL IsDockBarEntry(const CObject* pEntry)
{
    return pEntry->IsKindOf(RUNTIME_CLASS(CZUVIDockBar));
}

// The bottom case reads the low word as a signed value, so that 0x8000 with border bits wins
// over any other side bit.
BOOL IsBottomAlignment(DWORD dwAlignment)
{
    // A low word of 0x8200 reads as -32256, which is below -28672, and passes; 0x2000 stays
    // positive and fails.
    return short(LOWORD(dwAlignment)) < -0x7000;
}
}  // namespace dock_manager_layout

using namespace dock_manager_layout;

CRect CZUVIDockManager::ClientRect() const
{
    // A non-empty override wins over the window's own rectangle. RecalcDockingLayout passes either
    // one through ClientToScreen, so an override has to be in the frame's client coordinates.
    if (!m_rectClientOverride.IsRectEmpty())
        return m_rectClientOverride;
    CRect rect;
    m_pFrame->GetClientRect(rect);
    return rect;
}

// While this answers FALSE, the conditions that use it in SkipsInLayout and RecalcDockingLayout
// rest on their other terms.
BOOL CZUVIDockManager::IsOleContainerMode() const
{
    return FALSE;
}

BOOL CZUVIDockManager::IsFrameMinimized() const
{
    // The top-level frame is asked because a child frame inside a minimized window is not iconic
    // itself.
    CWnd* pTop = m_pFrame->GetTopLevelFrame();
    return (pTop != nullptr ? pTop : m_pFrame)->IsIconic();
}

// Finds the entry that follows the last dock bar by searching from the tail. For dock bar A, dock
// bar B, slider C, pane D it returns the position of C. The result is null when there is no dock
// bar or when the last one is the tail, and RecalcDockingLayout then uses its fallback for the
// inner rectangle.
POSITION CZUVIDockManager::LayoutBoundary() const
{
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
    {
        // GetPrev moves pos on, so the position of the entry being tested is kept here first.
        POSITION posEntry = pos;
        if (IsDockBarEntry(m_lstControlBars.GetPrev(pos)))
        {
            m_lstControlBars.GetNext(posEntry);
            return posEntry;
        }
    }
    return nullptr;
}

BOOL CZUVIDockManager::SkipsInLayout(CZUVIBaseControlBar* pBar) const
{
    // A bar held by a dock bar, a floating frame or a tab window is placed there, not in the frame.
    if (pBar->GetParent() != m_pFrame)
        return TRUE;
    // A pane in a default slider's tree is placed by its slider.
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    if (pPane != nullptr && pPane->GetDefaultSlider() != nullptr)
        return TRUE;
    // IsWindowVisible also fails while a parent window is hidden, so the tests below still run for
    // bars of a frame that is not shown yet.
    if (pBar->IsWindowVisible())
        return FALSE;
    // A hidden dock bar keeps its strip unless every bar is hidden for a while.
    if (IsDockBarEntry(pBar))
        return m_bPreviewMode || IsOleContainerMode() || m_bInPlaceHiding;
    // Hidden control bars and sliders give up their strip; a hidden bar of another kind is still
    // placed.
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVISlider));
}

// Places one bar against its side of rectWork and cuts the strip it took from rectWork, all in
// screen coordinates. With 0,0-800,600 left, a top bar 30 high gets 0,0-800,30 and leaves
// 0,30-800,600; a left bar 50 wide placed next gets 0,30-50,600. List order therefore decides
// which bar owns a corner.
CRect CZUVIDockManager::PlaceInLayout(CZUVIBaseControlBar* pBar, CRect& rectWork, HDWP& hdwp)
{
    const DWORD dwAlignment = pBar->GetCurrentAlignment();
    const BOOL bHorizontal = pBar->IsHorizontal();
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    // Only the thickness is used from this size; the length along the side comes from
    // AlignRectToSide.
    const CSize size = pBar->CalcFixedLayout(FALSE, bHorizontal);
    if (bHorizontal)
    {
        if (SideOf(dwAlignment) == CZUVIBaseControlBar::AlignTop)
            rectBar.bottom = rectBar.top + size.cy;
        else
            rectBar.top = rectBar.bottom - size.cy;
    }
    else if (SideOf(dwAlignment) == CZUVIBaseControlBar::AlignLeft)
        rectBar.right = rectBar.left + size.cx;
    else
        rectBar.left = rectBar.right - size.cx;

    // This can reduce the thickness, so it has to run before the dock bar arranges its own bars
    // and before the strip is subtracted.
    AlignRectToSide(rectWork, rectBar, dwAlignment, bHorizontal, pBar->DocksInPaneLayout());
    if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, pBar))
    {
        // A copy is converted, because rectBar must stay in screen coordinates for the move and
        // the subtraction below.
        CRect rectFit(rectBar);
        pDockBar->ScreenToClient(rectFit);
        if ((bHorizontal ? rectFit.Width() : rectFit.Height()) > 0)
            pDockBar->RepositionBars(rectFit);
    }
    if (auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, pBar))
        pSlider->PlaceInRect(rectBar, hdwp);
    else
        MoveLayoutEntry(pBar, rectBar, hdwp);

    // Subtracts the rectangle as finally aligned, not the size first asked for, so the next bar
    // starts exactly where this one ends.
    switch (SideOf(dwAlignment))
    {
    case CZUVIBaseControlBar::AlignTop:
        rectWork.top += rectBar.Height();
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rectWork.bottom -= rectBar.Height();
        break;
    case CZUVIBaseControlBar::AlignLeft:
        rectWork.left += rectBar.Width();
        break;
    default:
        rectWork.right -= rectBar.Width();
        break;
    }
    return rectBar;
}

// Takes a screen rectangle and positions the bar in the frame's client coordinates. The old
// rectangle is read before the move, since the message to the frame reports the shift.
void CZUVIDockManager::MoveLayoutEntry(CZUVIBaseControlBar* pBar, const CRect& rectPlaced, HDWP& hdwp)
{
    CRect rectOld;
    pBar->GetWindowRect(rectOld);
    CRect rectClient(rectPlaced);
    m_pFrame->ScreenToClient(rectClient);
    // The returned handle must replace the old one, since a deferred batch can be reallocated as
    // windows are added to it.
    hdwp = pBar->SetBarWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE, hdwp);
    if (IsDockBarEntry(pBar))
    {
        // Old minus new: a dock bar going from left 100 to left 60 reports 40. The array lives on
        // the stack, which works because SendMessage returns only after the message is handled.
        int offsets[2] = {rectOld.left - rectPlaced.left, rectOld.top - rectPlaced.top};
        m_pFrame->SendMessage(s_uiOnMoveDockBarMessage, WPARAM(pBar), LPARAM(offsets));
    }
}

// Runs one layout pass over the bar list. A batch passed in stays the caller's to end. m_bInLayout
// turns away nested calls made while bars are moved, and an early return added after it is set
// would have to clear it again.
void CZUVIDockManager::RecalcDockingLayout(HDWP hdwp)
{
    if (s_bLayoutSuspended || m_bInLayout || m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    // Set before the next test, so the outer rectangle follows the client area even when no bars
    // are placed.
    m_rectOuter = ClientRect();
    if (!m_bLayoutEnabled || m_lstControlBars.IsEmpty() || IsFrameMinimized())
        return;

    const CRect rectInnerBefore = m_rectInner;
    m_bInLayout = TRUE;
    // In preview mode no batch is opened, so the bars get a null handle unless the caller supplied
    // one.
    const BOOL bOwnBatch = hdwp == nullptr && !m_bPreviewMode;
    if (bOwnBatch)
        hdwp = ::BeginDeferWindowPos(int(m_lstControlBars.GetCount()));

    CRect rectWork = ClientRect();
    m_pFrame->ClientToScreen(rectWork);
    const POSITION posBoundary = LayoutBoundary();
    // Left empty, this triggers the fallback below when the loop never meets the boundary.
    m_rectInner.SetRectEmpty();
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetNext(pos));
        if (pBar->GetSafeHwnd() != nullptr && !SkipsInLayout(pBar))
            PlaceInLayout(pBar, rectWork, hdwp);
        // GetNext has already advanced pos, so this matches right after the last dock bar was
        // handled. The inner rectangle is thus what the dock bars leave, before later sliders and
        // panes take their share.
        if (pos != nullptr && pos == posBoundary)
            m_rectInner = rectWork;
    }

    // The outer rectangle ends up as the space left after all bars, so it is the smaller of the
    // two when bars follow the last dock bar.
    m_rectOuter = rectWork;
    if (m_rectInner.IsRectEmpty() || IsOleContainerMode())
        m_rectInner = rectWork;
    m_pFrame->ScreenToClient(m_rectOuter);
    m_pFrame->ScreenToClient(m_rectInner);
    // Both sides of the comparison are in client coordinates, so moving the frame alone does not
    // count as a change.
    if (m_rectInner != rectInnerBefore)
        SlideOutAutoHidePanes(nullptr, TRUE);
    LayoutAutoHideBars();

    // The handle is null if adding a window to the batch failed, and then there is nothing left to
    // end.
    if (bOwnBatch && hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    m_bInLayout = FALSE;
}

void CZUVIDockManager::LayoutAutoHideBars()
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (auto* pAutoHideBar = DYNAMIC_DOWNCAST(CZUVIAutoHideDockBar, m_lstControlBars.GetNext(pos)))
        {
            pAutoHideBar->SetOffsets(0, 0);
            CalcAutoHideOffsets(pAutoHideBar);
        }
    }
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, m_lstControlBars.GetNext(pos));
        // RDW_UPDATENOW repaints the bar and its children before the call returns.
        if (pDockBar != nullptr && pDockBar->GetCurrentAlignment() == CZUVIBaseControlBar::AlignRight)
            pDockBar->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Uses only the width and height of rectBar and gives it a new position along the side, spanning
// the whole remaining length. An unrecognized side leaves it untouched.
void CZUVIDockManager::AlignRectToSide(const CRect& rectRemaining, CRect& rectBar, DWORD dwAlignment, BOOL bHorizontal,
                                       BOOL bStretch)
{
    const int nWidth = rectBar.Width();
    const int nHeight = rectBar.Height();
    DWORD dwSide = SideOf(dwAlignment);
    if (IsBottomAlignment(dwAlignment))
        dwSide = CZUVIBaseControlBar::AlignBottom;
    switch (dwSide)
    {
    case CZUVIBaseControlBar::AlignLeft:
        rectBar.SetRect(rectRemaining.left, rectRemaining.top, rectRemaining.left + nWidth, rectRemaining.bottom);
        break;
    case CZUVIBaseControlBar::AlignTop:
        rectBar.SetRect(rectRemaining.left, rectRemaining.top, rectRemaining.right, rectRemaining.top + nHeight);
        break;
    case CZUVIBaseControlBar::AlignRight:
        rectBar.SetRect(rectRemaining.right - nWidth, rectRemaining.top, rectRemaining.right, rectRemaining.bottom);
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rectBar.SetRect(rectRemaining.left, rectRemaining.bottom - nHeight, rectRemaining.right, rectRemaining.bottom);
        break;
    default:
        return;
    }
    if (!bStretch)
        return;
    // Caps the thickness while the edge on the docking side stays put. With 20 left, a top bar 30
    // high is cut to 20, so PlaceInLayout cannot turn its work rectangle inside out.
    if (bHorizontal && rectBar.Height() > rectRemaining.Height())
    {
        if (dwSide == CZUVIBaseControlBar::AlignTop)
            rectBar.bottom = rectBar.top + rectRemaining.Height();
        else
            rectBar.top = rectBar.bottom - rectRemaining.Height();
    }
    else if (!bHorizontal && rectBar.Width() > rectRemaining.Width())
    {
        if (dwSide == CZUVIBaseControlBar::AlignLeft)
            rectBar.right = rectBar.left + rectRemaining.Width();
        else
            rectBar.left = rectBar.right - rectRemaining.Width();
    }
}

// Finds auto-hide bars that meet pBar at a corner, by exact equality of their edges, and indents
// them. A left bar 0,30-20,600 under a top bar 0,0-800,30 makes the top bar start at 20. Each pair
// of neighbouring sides is matched in one order of roles only, so the reverse call for that pair
// does nothing.
void CZUVIDockManager::CalcAutoHideOffsets(CZUVIAutoHideDockBar* pBar)
{
    const DWORD dwSide = SideOf(pBar->GetCurrentAlignment());
    CRect o;
    pBar->GetWindowRect(o);
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIAutoHideDockBar, m_lstControlBars.GetNext(pos));
        // Parallel bars share no corner.
        if (pOther == nullptr || pOther == pBar || pOther->IsHorizontal() == pBar->IsHorizontal())
            continue;
        CRect r;
        pOther->GetWindowRect(r);
        if (r.IsRectEmpty())
            continue;
        const DWORD dwOtherSide = SideOf(pOther->GetCurrentAlignment());
        // SetOffsets takes both ends, so these helpers pass the other end back unchanged and
        // corners at both ends can be recorded.
        auto setStart = [](CZUVIAutoHideDockBar* pTarget, int n) { pTarget->SetOffsets(n, pTarget->GetEndOffset()); };
        auto setEnd = [](CZUVIAutoHideDockBar* pTarget, int n) { pTarget->SetOffsets(pTarget->GetStartOffset(), n); };
        if (dwSide == CZUVIBaseControlBar::AlignLeft && dwOtherSide == CZUVIBaseControlBar::AlignTop)
        {
            if (o.top == r.bottom)
                setStart(pOther, o.Width());
            if (o.right == r.left)
                setStart(pBar, r.Height());
        }
        else if (dwSide == CZUVIBaseControlBar::AlignTop && dwOtherSide == CZUVIBaseControlBar::AlignRight)
        {
            if (o.right == r.left)
                setStart(pOther, o.Height());
            if (o.bottom == r.top)
                setEnd(pBar, r.Width());
        }
        else if (dwSide == CZUVIBaseControlBar::AlignRight && dwOtherSide == CZUVIBaseControlBar::AlignBottom)
        {
            if (o.bottom == r.top)
                setEnd(pOther, o.Width());
            if (o.left == r.right)
                setEnd(pBar, o.Width());
        }
        else if (dwSide == CZUVIBaseControlBar::AlignLeft && dwOtherSide == CZUVIBaseControlBar::AlignBottom)
        {
            if (o.bottom == r.top)
                setStart(pOther, o.Width());
            if (o.right == r.left)
                setEnd(pBar, r.Height());
        }
    }
}

// Caps the thickness of a pane docked at the edge to a percentage of the outer rectangle from the
// latest layout pass, and returns TRUE when the limit was applied. At 30 percent of a height of
// 600 the limit is 180: a pane 400 high is cut to 180, one 179 high returns FALSE.
BOOL CZUVIDockManager::LimitEdgeDockRect(CRect& rect, DWORD dwSide) const
{
    // 0 leaves the rectangle alone: a zero share would thin every edge-docked pane to nothing.
    if (s_nEdgeDockPercent <= 0)
        return FALSE;
    const int nHeightLimit = m_rectOuter.Height() * s_nEdgeDockPercent / 100;
    const int nWidthLimit = m_rectOuter.Width() * s_nEdgeDockPercent / 100;
    const BOOL bRTL = m_pFrame != nullptr && (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    switch (SideOf(dwSide))
    {
    case CZUVIBaseControlBar::AlignTop:
    case CZUVIBaseControlBar::AlignBottom:
        if (rect.Height() < nHeightLimit)
            return FALSE;
        if (SideOf(dwSide) == CZUVIBaseControlBar::AlignTop)
            rect.bottom = rect.top + nHeightLimit;
        else
            rect.top = rect.bottom - nHeightLimit;
        return TRUE;
    case CZUVIBaseControlBar::AlignLeft:
    case CZUVIBaseControlBar::AlignRight:
    {
        if (rect.Width() < nWidthLimit)
            return FALSE;
        // A mirrored frame swaps the sides: with right-to-left layout a left-docked rectangle
        // keeps its right edge.
        const BOOL bFromLeft = (SideOf(dwSide) == CZUVIBaseControlBar::AlignLeft) != bRTL;
        if (bFromLeft)
            rect.right = rect.left + nWidthLimit;
        else
            rect.left = rect.right - nWidthLimit;
        return TRUE;
    }
    default:
        return FALSE;
    }
}
