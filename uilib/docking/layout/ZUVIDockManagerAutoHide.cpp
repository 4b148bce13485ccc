// Panes hidden in auto-hide strips, and the groups of windows hidden for a while: bars during
// print preview and in-place activation, floating frames on the frame's request or while the
// backstage view is open. Each hiding mode is consumed by the call that leaves it.

#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include <algorithm>

namespace dock_manager_auto_hide
{
// The platform's bar style bit of bars hidden while an embedded item is active in place.
constexpr DWORD kHideInPlaceStyle = 0x8;

// Hidden lists keep window handles, and a frame may be destroyed while it waits in one. The handle
// is tested first, then looked up in the permanent map, so a dead handle, or one that now belongs
// to a window of another class, gives null.
CZUVIMiniFrameWnd* LiveFloatingFrame(HWND hWnd)
{
    return ::IsWindow(hWnd) ? DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, CWnd::FromHandlePermanent(hWnd)) : nullptr;
}
}  // namespace dock_manager_auto_hide

using namespace dock_manager_auto_hide;

// Puts the pane on the strip as a button. With a null pStrip a new strip is created and docked at
// the pane's side; a given strip stays where it is and only gains the button. Null comes back when
// that side has no auto-hide dock bar or the strip can't be made, and up to then the pane has not
// been changed.
CZUVIAutoHideToolBar* CZUVIDockManager::AutoHidePane(CZUVIDockingControlBar* pPane, CZUVIAutoHideToolBar* pStrip)
{
    auto* pAutoHideBar = DYNAMIC_DOWNCAST(CZUVIAutoHideDockBar, DockBarForSide(pPane->GetCurrentAlignment(), FALSE));
    if (pAutoHideBar == nullptr)
        return nullptr;
    // Noted before pStrip is overwritten, because the docking step below must run for a new strip
    // only.
    const BOOL bNewStrip = pStrip == nullptr;
    if (bNewStrip)
    {
        pStrip = CREATE_OBJECT_OF_KIND(CZUVIAutoHideToolBar, s_pAutoHideStripClass);
        if (pStrip == nullptr)
            return nullptr;
        // A strip whose window cannot be made has deleted itself.
        if (!pStrip->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), m_pFrame, 1, 0))
            return nullptr;
    }
    pStrip->EnableDocking(CZUVIBaseControlBar::AlignAny);
    pStrip->AddButton(pPane, pPane->GetCurrentAlignment());
    if (bNewStrip)
    {
        if (!pAutoHideBar->IsWindowVisible())
            pAutoHideBar->ShowWindow(SW_SHOWNOACTIVATE);
        pStrip->DockByMouse(pAutoHideBar, nullptr, CZUVIDockBar::DockAtRect);
    }
    RecalcDockingLayout();
    if (CZUVISlider* pSlider = pPane->GetDefaultSlider())
    {
        AddControlBar(pSlider, TRUE, TRUE);
        PlaceAutoHideSlider(pSlider, TRUE);
        // The slider is raised after its pane, so it ends above the pane in the Z order.
        pPane->BringWindowToTop();
        pSlider->BringWindowToTop();
    }
    return pStrip;
}

// Two ways of placing: with bFromSize the slider gets the size of its own fixed layout and is
// aligned to its side of the inner rectangle; otherwise slider and pane are moved together by
// MoveAutoHideSliderToEdge. A slider without a first bar is left alone.
void CZUVIDockManager::PlaceAutoHideSlider(CZUVISlider* pSlider, BOOL bFromSize)
{
    CZUVIDockingControlBar* pPane = pSlider->GetFirstBar();
    if (pPane == nullptr || m_pFrame == nullptr)
        return;
    // m_rectInner is kept in frame client coordinates, while the slider's rectangle below comes
    // from GetWindowRect, so the copy is converted to screen coordinates.
    CRect rectInner(m_rectInner);
    m_pFrame->ClientToScreen(rectInner);
    // The mask drops other bits, so that the value can be compared with a single side.
    const DWORD dwSide = pSlider->GetCurrentAlignment() & CZUVIBaseControlBar::AlignAny;
    if (bFromSize)
    {
        const BOOL bHorizontal = pSlider->IsHorizontal();
        const CSize size = pSlider->CalcFixedLayout(FALSE, bHorizontal);
        CRect rect;
        pSlider->GetWindowRect(rect);
        if (bHorizontal)
        {
            // The edge on the docking side stays and the opposite one moves. A top slider with its
            // top at 200 and a layout height of 6 gets its bottom at 206; a bottom slider with its
            // bottom at 600 gets its top at 594.
            if (dwSide == CZUVIBaseControlBar::AlignTop)
                rect.bottom = rect.top + size.cy;
            else
                rect.top = rect.bottom - size.cy;
        }
        else if (dwSide == CZUVIBaseControlBar::AlignLeft)
            rect.right = rect.left + size.cx;
        else
            rect.left = rect.right - size.cx;
        AlignRectToSide(rectInner, rect, pSlider->GetCurrentAlignment(), bHorizontal, TRUE);
        HDWP hdwp = nullptr;
        pSlider->PlaceInRect(rect, hdwp);
        return;
    }
    MoveAutoHideSliderToEdge(pSlider, pPane, dwSide);
}

// Stretches slider and pane along their side of the inner rectangle and shifts both by one common
// offset, so their distance from each other across that side is kept. m_pFrame must not be null
// here; PlaceAutoHideSlider checks it before calling.
void CZUVIDockManager::MoveAutoHideSliderToEdge(CZUVISlider* pSlider, CZUVIDockingControlBar* pPane, DWORD dwSide)
{
    CRect rectSlider, rectPane;
    pSlider->GetWindowRect(rectSlider);
    pPane->GetWindowRect(rectPane);
    // Both rectangles go to frame client coordinates, the ones m_rectInner uses, before they are
    // compared with it.
    m_pFrame->ScreenToClient(rectSlider);
    m_pFrame->ScreenToClient(rectPane);
    const BOOL bHorizontalSide = (dwSide & CZUVIBaseControlBar::AlignHorizontal) != 0;
    for (CRect* pRect : {&rectSlider, &rectPane})
    {
        // Only the direction along the side is stretched: a top or bottom slider takes the full
        // inner width, a left or right one the full inner height. The other direction is left to
        // the offset.
        if (bHorizontalSide)
        {
            pRect->left = m_rectInner.left;
            pRect->right = m_rectInner.right;
        }
        else
        {
            pRect->top = m_rectInner.top;
            pRect->bottom = m_rectInner.bottom;
        }
    }
    const BOOL bRTL = (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CSize offset(0, 0);
    switch (dwSide)
    {
    case CZUVIBaseControlBar::AlignLeft:
        // In a mirrored frame the left side is measured at the right edge of the inner rectangle,
        // and the right side at its left edge. Unmirrored, with the inner left at 20 and the
        // slider's left at 215, the offset is -195, and the pane is shifted by the same amount.
        offset.cx = bRTL ? m_rectInner.right - rectSlider.right : m_rectInner.left - rectSlider.left;
        break;
    case CZUVIBaseControlBar::AlignRight:
        offset.cx = bRTL ? m_rectInner.left - rectSlider.left : m_rectInner.right - rectSlider.right;
        break;
    case CZUVIBaseControlBar::AlignTop:
        offset.cy = m_rectInner.top - rectSlider.top;
        break;
    default:
        offset.cy = m_rectInner.bottom - rectPane.bottom;
        break;
    }
    rectSlider.OffsetRect(offset);
    rectPane.OffsetRect(offset);
    constexpr UINT kMove = SWP_NOZORDER | SWP_NOACTIVATE;
    pSlider->SetWindowPos(nullptr, rectSlider.left, rectSlider.top, rectSlider.Width(), rectSlider.Height(), kMove);
    pPane->SetWindowPos(nullptr, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(), kMove);
    pPane->RecalcLayout();
}

// Slides out each visible auto-hidden pane except pKeep; a null pKeep spares none.
void CZUVIDockManager::SlideOutAutoHidePanes(CZUVIDockingControlBar* pKeep, BOOL bNoAnimation)
{
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIDockingControlBar* pPane = AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos));
        // Panes that are not visible are passed over, so a pane already slid out is not asked
        // again. SlideAutoHidden takes the opposite sense of the flag: it is told whether to
        // animate.
        if (pPane != nullptr && pPane != pKeep && pPane->GetSafeHwnd() != nullptr && pPane->IsWindowVisible())
            pPane->SlideAutoHidden(FALSE, !bNoAnimation);
    }
}

// Raises the bars of one side, or of all sides when dwSide is below AlignLeft. The list is walked
// from its tail, so bars nearer the head are raised later and end higher in the Z order.
void CZUVIDockManager::BringSideToTop(DWORD dwSide, BOOL bSkipBars)
{
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
    {
        auto* pEntry = static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetPrev(pos));
        if (bSkipBars &&
            (pEntry->IsKindOf(RUNTIME_CLASS(CZUVIControlBar)) || pEntry->IsKindOf(RUNTIME_CLASS(CZUVISlider))))
            continue;
        // Skipping ends at the first entry that is neither a control bar nor a slider. With dock
        // bar A, control bar B, dock bar C and slider D in the list, D is skipped, then C, B and A
        // are raised, B included.
        bSkipBars = FALSE;
        if (pEntry->GetSafeHwnd() != nullptr &&
            (dwSide < CZUVIBaseControlBar::AlignLeft ||
             pEntry->GetCurrentAlignment() == (dwSide & CZUVIBaseControlBar::AlignAny)))
            pEntry->BringWindowToTop();
    }
}

// Entering hides and records what is visible; leaving shows just the recorded windows.
// m_bPreviewMode makes a repeated call in the same direction harmless to the list. In OLE
// container mode neither branch runs and only the flag follows bEnter.
void CZUVIDockManager::HideBarsForPreview(BOOL bEnter, BOOL)
{
    if (bEnter && !m_bPreviewMode && !IsOleContainerMode())
    {
        m_lstPreviewHidden.clear();
        auto hideBar = [this](CZUVIBaseControlBar* pBar)
        {
            // Bars already hidden are not recorded, so leaving the preview does not bring up a bar
            // the user had closed.
            if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && pBar->IsBarVisible() && pBar->CanBeShown())
            {
                pBar->ShowBar(FALSE, TRUE, FALSE);
                m_lstPreviewHidden.push_back(pBar->GetSafeHwnd());
            }
        };
        for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
            hideBar(DYNAMIC_DOWNCAST(CZUVIBaseControlBar, m_lstAutoHideSliders.GetNext(pos)));
        for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
            hideBar(DYNAMIC_DOWNCAST(CZUVIBaseControlBar, m_lstControlBars.GetNext(pos)));
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        {
            // Floating frames are not control bars and have no ShowBar here, so they are hidden
            // directly. Their handles share the list with the bars, and the way back tells the two
            // apart by class.
            auto* pFrame = static_cast<CWnd*>(m_lstMiniFrames.GetNext(pos));
            if (pFrame->GetSafeHwnd() != nullptr && pFrame->IsWindowVisible())
            {
                pFrame->ShowWindow(SW_HIDE);
                m_lstPreviewHidden.push_back(pFrame->GetSafeHwnd());
            }
        }
    }
    else if (!bEnter && m_bPreviewMode && !IsOleContainerMode())
    {
        for (HWND hWnd : m_lstPreviewHidden)
        {
            // A window destroyed during the preview is simply passed over.
            if (!::IsWindow(hWnd))
                continue;
            if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(hWnd)))
                pBar->ShowBar(TRUE, TRUE, FALSE);
            else
                ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
        }
        m_lstPreviewHidden.clear();
    }
    m_bPreviewMode = bEnter;
}

// FALSE hides the bars that carry the in-place style, TRUE shows them again. The result is 0 on
// every path, so it tells the caller nothing about whether anything changed.
int CZUVIDockManager::HideInPlaceBars(BOOL bRestore)
{
    // Hiding runs only while nothing is hidden this way, and restoring only after a hiding. The
    // values are compared directly, so bRestore must be exactly TRUE or FALSE; another nonzero
    // value would match neither state.
    if (bRestore != m_bInPlaceHiding)
        return 0;
    // The previous state is saved rather than assumed to be FALSE, so a suspension begun by the
    // caller survives this call.
    const BOOL bWasSuspended = s_bLayoutSuspended;
    s_bLayoutSuspended = TRUE;
    // Auto-hidden panes let their strips answer while they are hidden and shown back here.
    CZUVIDockingControlBar::s_bHidingInPlaceBars = TRUE;
    if (!bRestore)
    {
        m_lstInPlaceHiddenBars.clear();
        CObList bars;
        CollectControlBars(bars, TRUE, nullptr, TRUE);
        for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, bars.GetNext(pos));
            // An auto-hidden pane counts as shown even when its own window is not visible, since
            // its button still stands in a strip.
            if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || (pBar->GetBarStyle() & kHideInPlaceStyle) == 0 ||
                !(pBar->IsWindowVisible() || pBar->IsAutoHideMode()))
                continue;
            pBar->ShowBar(FALSE, TRUE, FALSE);
            m_lstInPlaceHiddenBars.push_back(pBar->GetSafeHwnd());
        }
    }
    else
    {
        for (HWND hBar : m_lstInPlaceHiddenBars)
        {
            auto* pBar =
                ::IsWindow(hBar) ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(hBar)) : nullptr;
            if (pBar != nullptr)
                pBar->ShowBar(TRUE, TRUE, FALSE);
        }
        m_lstInPlaceHiddenBars.clear();
    }
    CZUVIDockingControlBar::s_bHidingInPlaceBars = FALSE;
    m_bInPlaceHiding = !bRestore;
    // The suspension state is put back before the layout call, so one layout follows the whole
    // batch instead of one for each bar.
    s_bLayoutSuspended = bWasSuspended;
    RecalcDockingLayout();
    return 0;
}

// Adds to the list without clearing it, so repeated hiding before a show collects everything.
// Frames that are already hidden are not added, and the later show leaves them hidden.
void CZUVIDockManager::HideFloatingFramesInto(std::vector<HWND>& lstHidden, BOOL bToolbarsOnly)
{
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->GetSafeHwnd() == nullptr || !pFrame->IsWindowVisible())
            continue;
        if (bToolbarsOnly && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pFrame->GetBar()) == nullptr)
            continue;
        pFrame->ShowWindow(SW_HIDE);
        // A frame hidden earlier, shown by other means and now hidden again is already listed,
        // hence the search.
        if (std::find(lstHidden.begin(), lstHidden.end(), pFrame->GetSafeHwnd()) == lstHidden.end())
            lstHidden.push_back(pFrame->GetSafeHwnd());
    }
}

// Shows the listed frames that still exist and still hold a bar, without taking the activation.
// The list is emptied in any case, so a skipped frame is not tried again and a second call does
// nothing.
void CZUVIDockManager::ShowFloatingFramesFrom(std::vector<HWND>& lstHidden)
{
    for (HWND hFrame : lstHidden)
    {
        CZUVIMiniFrameWnd* pFrame = LiveFloatingFrame(hFrame);
        if (pFrame != nullptr && pFrame->HasBar() > 0)
            pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    lstHidden.clear();
}

// In an MDI child frame all visible floating frames are hidden, in any other frame only those
// holding a toolbar.
void CZUVIDockManager::ShowFloatingFrames(BOOL bShow)
{
    if (m_pFrame == nullptr)
        return;
    if (bShow)
        ShowFloatingFramesFrom(m_lstHiddenFloatingFrames);
    else
        HideFloatingFramesInto(m_lstHiddenFloatingFrames, !m_pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)));
}

// Uses a list of its own so the two kinds of hiding can overlap. A frame already hidden by
// ShowFloatingFrames is not visible here, so it isn't recorded, and showing this list again leaves
// it hidden.
void CZUVIDockManager::ShowAllFloatingFrames(BOOL bShow)
{
    if (m_pFrame == nullptr)
        return;
    if (bShow)
        ShowFloatingFramesFrom(m_lstBackstageHiddenFrames);
    else
        HideFloatingFramesInto(m_lstBackstageHiddenFrames, FALSE);
}

void CZUVIDockManager::LockFrameUpdates(BOOL bLock)
{
    if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    if (bLock)
    {
        // Locks are not counted: a second lock is ignored, and one unlock releases the first.
        if (IsSmartDockingActive() || m_nUpdateLock != 0)
            return;
        // Windows lets only one window be locked at a time, so the call can fail and give 0. The
        // unlock branch then returns early and does not release a lock held by someone else.
        m_nUpdateLock = ::LockWindowUpdate(m_pFrame->GetSafeHwnd());
    }
    else
    {
        if (m_nUpdateLock == 0)
            return;
        ::LockWindowUpdate(nullptr);
        m_nUpdateLock = 0;
    }
    auto refresh = [](CWnd* pWnd)
    {
        // Validating without a rectangle or region covers the whole window, so its pending
        // painting is dropped rather than carried out.
        if (pWnd->GetSafeHwnd() != nullptr)
            pWnd->RedrawWindow(nullptr, nullptr, RDW_VALIDATE | RDW_UPDATENOW);
    };
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        refresh(static_cast<CWnd*>(m_lstMiniFrames.GetNext(pos)));
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        refresh(static_cast<CWnd*>(m_lstControlBars.GetNext(pos)));
}
