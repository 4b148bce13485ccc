/*
 * Keeps the ordered list of panes in a container and answers which of them a screen point meets
 * during docking, and how a pane's rectangle is divided when another joins it. The queries walk
 * the list through ForEachBar, whose visitor returns false to stop, so the pane listed first wins
 * within a pass. BarFromPointForDocking runs its passes from the most specific target to the
 * loosest. CalcSplitRects only computes rectangles and moves no window.
 */
#include "uilib/docking/ZUVIBarContainerManager.h"

#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/ZUVISmartDockingManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIBarContainerManager, CObject)

namespace
{
constexpr int kContainerSliderThickness = 6;

// Reads the pane's own WS_VISIBLE bit, so a pane inside a hidden parent still counts as shown. The
// handle test comes first because a pane without a window has no style to read.
BOOL ContainerBarIsShown(const CZUVIDockingControlBar* pBar)
{
    return pBar->GetSafeHwnd() != nullptr && (pBar->GetStyle() & WS_VISIBLE) != 0;
}

// The smart-docking manager of the pane's dock site while it runs a drag.
const CZUVISmartDockingManager* ContainerActiveSmartDocking(const CZUVIDockingControlBar* pBar)
{
    CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(pBar->GetParent());
    const CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    // A manager that exists but is not active is reported as null, so callers need only one test.
    return pSmart != nullptr && pSmart->IsActive() ? pSmart : nullptr;
}
}  // namespace

template <typename Visit>
void CZUVIBarContainerManager::ForEachBar(Visit visit) const
{
    // GetNext moves pos on before the visitor runs, so the walk no longer depends on the current
    // entry.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (!visit(static_cast<CZUVIDockingControlBar*>(m_lstControlBars.GetNext(pos))))
            return;
    }
}

void CZUVIBarContainerManager::AddBarToList(CZUVIDockingControlBar* pBar)
{
    // Null and panes already listed are ignored, so each pane is stored once and keeps its place.
    if (pBar != nullptr && m_lstControlBars.Find(pBar) == nullptr)
        m_lstControlBars.AddTail(pBar);
}

int CZUVIBarContainerManager::GetVisibleBarCount() const
{
    int nCount = 0;
    ForEachBar(
        [&nCount](const CZUVIDockingControlBar* pBar)
        {
            nCount += ContainerBarIsShown(pBar) ? 1 : 0;
            return true;
        });
    return nCount;
}

CZUVIDockingControlBar* CZUVIBarContainerManager::GetFirstBar() const
{
    return m_lstControlBars.IsEmpty() ? nullptr : static_cast<CZUVIDockingControlBar*>(m_lstControlBars.GetHead());
}

CZUVIDockingControlBar* CZUVIBarContainerManager::GetFirstVisibleBar() const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&pFound](CZUVIDockingControlBar* pBar)
        {
            if (ContainerBarIsShown(pBar))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Stops at the first pane that is not of the kind; an empty list gives TRUE.
BOOL CZUVIBarContainerManager::AllBarsArePaneKind() const
{
    BOOL bAll = TRUE;
    ForEachBar(
        [&bAll](const CZUVIDockingControlBar* pBar)
        {
            bAll = pBar->IsPaneKind();
            return bAll != FALSE;
        });
    return bAll;
}

// Returns null when nothing is hit. Both flags are reset first, since the helpers set them only on
// some paths.
CZUVIDockingControlBar* CZUVIBarContainerManager::BarFromPointForDocking(CPoint ptScreen, int nSensitivity, BOOL bExact,
                                                                         BOOL& bOnTabArea, BOOL& bOnCaption) const
{
    bOnTabArea = FALSE;
    bOnCaption = FALSE;
    if (CZUVIDockingControlBar* pBar = VisibleBarOnTabAreaOrCaption(ptScreen, bOnTabArea, bOnCaption))
        return pBar;
    if (CZUVIDockingControlBar* pBar = VisibleBarNearEdge(ptScreen, nSensitivity, bOnCaption))
        return pBar;
    if (bExact)
        return nullptr;

    // The loosest pass tests the whole window grown by the sensitivity. It catches points just
    // outside a pane and also those deep inside that the edge test turned down: with a sensitivity
    // of 10, a pane spanning 0 to 200 is hit from -10 up to 209.
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            CRect rectWindow;
            pBar->GetWindowRect(&rectWindow);
            rectWindow.InflateRect(nSensitivity, nSensitivity);
            if (ContainerBarIsShown(pBar) && rectWindow.PtInRect(ptScreen))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Tab areas and captions win over the edge tests of panes listed before.
CZUVIDockingControlBar* CZUVIBarContainerManager::VisibleBarOnTabAreaOrCaption(CPoint ptScreen, BOOL& bOnTabArea,
                                                                               BOOL& bOnCaption) const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            if (!ContainerBarIsShown(pBar))
                return true;
            CRect rectTop;
            CRect rectBottom;
            pBar->GetTabAreas(rectTop, rectBottom);
            // The tab area is tested before the caption, so at most one of the two flags is set.
            if (rectTop.PtInRect(ptScreen) || rectBottom.PtInRect(ptScreen))
                bOnTabArea = TRUE;
            else if (pBar->HitTestForDocking(ptScreen, TRUE) == CZUVIDockingControlBar::HitCaption)
                bOnCaption = TRUE;
            else
                return true;
            pFound = pBar;
            return false;
        });
    return pFound;
}

// Finds the shown pane that has the point within nSensitivity of its border, or anywhere inside it
// while smart docking is active. bOnCaption is written only in the smart-docking case.
CZUVIDockingControlBar* CZUVIBarContainerManager::VisibleBarNearEdge(CPoint ptScreen, int nSensitivity,
                                                                     BOOL& bOnCaption) const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            CRect rectWindow;
            pBar->GetWindowRect(&rectWindow);
            if (!ContainerBarIsShown(pBar) || !rectWindow.PtInRect(ptScreen))
                return true;
            if (const CZUVISmartDockingManager* pSmart = ContainerActiveSmartDocking(pBar))
            {
                // The centre marker tabs the dragged pane onto this one.
                bOnCaption = pSmart->GetHighlightedMarker() == CZUVISmartDockingManager::MarkerCentre;
                pFound = pBar;
                return false;
            }
            // A pane spanning 0 to 200 both ways with a sensitivity of 10 has an inner rectangle
            // from 10 to 190: (5, 100) hits, (100, 100) does not. In a pane narrower than twice
            // the sensitivity the inner rectangle turns inside out and holds no point, so the
            // whole pane counts as edge.
            CRect rectInner = rectWindow;
            rectInner.DeflateRect(nSensitivity, nSensitivity);
            // With zero sensitivity the inner rectangle equals the window and would reject every
            // point, so the whole pane is accepted instead.
            if (nSensitivity == 0 || !rectInner.PtInRect(ptScreen))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Lets the caption of a floating frame stand for its only shown pane. It gives FALSE for any other
// kind of parent and when several panes are shown, as the caption then names no single one.
BOOL CZUVIBarContainerManager::SingleBarFromCaption(CPoint ptScreen, CZUVIDockingControlBar*& pBar) const
{
    pBar = nullptr;
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, m_pParentWnd);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || GetVisibleBarCount() > 1)
        return FALSE;
    CRect rectCaption;
    pFrame->GetCaptionRect(rectCaption);
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    // The caption rectangle is taken as relative to the frame's window, so it is shifted to screen
    // coordinates before the test.
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (!rectCaption.PtInRect(ptScreen))
        return FALSE;
    // The count test above lets zero shown panes through; the pointer is then null and the result
    // FALSE.
    pBar = GetFirstVisibleBar();
    return pBar != nullptr;
}

// Splits rectExisting between the old pane, a slider and the new pane. On entry only the size of
// rectNew matters, since its position is recomputed for each of the four sides.
void CZUVIBarContainerManager::CalcSplitRects(CRect& rectExisting, CRect& rectNew, CRect& rectSlider,
                                              DWORD& dwSliderStyle, DWORD dwAlignment, CSize sizeMinNew) const
{
    // Grows the new pane to its minimum size before the share is taken. The cap at half of the
    // existing pane comes later and wins over this minimum.
    rectNew.right = std::max<LONG>(rectNew.right, rectNew.left + sizeMinNew.cx);
    rectNew.bottom = std::max<LONG>(rectNew.bottom, rectNew.top + sizeMinNew.cy);

    const int nThickness = kContainerSliderThickness;
    int nShare = 0;
    if ((dwAlignment & CZUVIBaseControlBar::AlignHorizontal) != 0)
    {
        rectNew.left = rectSlider.left = rectExisting.left;
        rectNew.right = rectSlider.right = rectExisting.right;
        dwSliderStyle = SliderHorizontal;
        // The new pane gets its own height, but at most half of the existing one: from 300, a wish
        // of 200 gives 150 and a wish of 100 gives 100.
        nShare = std::min<int>(rectExisting.Height() / 2, rectNew.Height());
    }
    else
    {
        rectNew.top = rectSlider.top = rectExisting.top;
        rectNew.bottom = rectSlider.bottom = rectExisting.bottom;
        dwSliderStyle = SliderVertical;
        nShare = std::min<int>(rectExisting.Width() / 2, rectNew.Width());
    }

    switch (dwAlignment & CZUVIBaseControlBar::AlignAny)
    {
    case CZUVIBaseControlBar::AlignRight:
        // The new pane is placed from the old edge before that edge moves, so the order matters.
        // With existing 0 to 400 and a share of 150, the new pane takes 250 to 400, the existing
        // one shrinks to 0 to 244 and the slider fills 244 to 250.
        rectNew.left = rectExisting.right - nShare;
        rectNew.right = rectExisting.right;
        rectExisting.right = rectNew.left - nThickness;
        rectSlider.left = rectExisting.right;
        rectSlider.right = rectNew.left;
        break;
    case CZUVIBaseControlBar::AlignLeft:
        rectNew.left = rectExisting.left;
        rectNew.right = rectExisting.left + nShare;
        rectExisting.left = rectNew.right + nThickness;
        rectSlider.left = rectNew.right;
        rectSlider.right = rectExisting.left;
        break;
    case CZUVIBaseControlBar::AlignTop:
        // The slider's thickness comes out of the existing pane alone: with 0 to 300 and a share
        // of 150, the new pane has 0 to 150, the slider 150 to 156 and the existing pane 156 to
        // 300.
        rectNew.top = rectExisting.top;
        rectNew.bottom = rectExisting.top + nShare;
        rectExisting.top = rectNew.bottom + nThickness;
        rectSlider.top = rectNew.bottom;
        rectSlider.bottom = rectExisting.top;
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rectNew.top = rectExisting.bottom - nShare;
        rectNew.bottom = rectExisting.bottom;
        rectExisting.bottom = rectNew.top - nThickness;
        rectSlider.top = rectExisting.bottom;
        rectSlider.bottom = rectNew.top;
        break;
    // Without exactly one side given, the existing pane is not reduced; only the edges across the
    // split and the slider style have been set.
    default:
        break;
    }
}
