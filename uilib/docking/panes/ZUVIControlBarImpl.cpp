/*
 * Sizes and paints the frame strip around a control bar's client area. CalcNcSize reserves the
 * space, and the painting and gripper code then reads the result back from the window and client
 * rectangles, so both follow whatever was reserved. Painting works in window coordinates with the
 * origin at the window's top left corner. It narrows the clip step by step: first the update
 * region, then everything outside the client area.
 */
#include "uilib/docking/panes/ZUVIControlBarImpl.h"

#include "uilib/drawing/painting/ZUVIRegionRects.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace
{
// The gripper is drawn only on a bar that keeps one and is not floating.
bool ShowsGripper(DWORD dwBarStyle)
{
    return (dwBarStyle & CZUVIBaseControlBar::StyleGripper) != 0 &&
           (dwBarStyle & CZUVIBaseControlBar::StyleFloating) == 0;
}

// A mirrored context mirrors the clip region it is given, so a region in window coordinates is
// mirrored first to land where the screen has it.
void MirrorRegion(CRgn& region, int nWidth)
{
    // With a width of 200, a rectangle from 10 to 30 becomes 170 to 190: the old right edge gives
    // the new left one, so left stays below right. An empty region, or a failure to build the
    // mirrored one, leaves the caller's region as it was.
    CZUVIRegionRects mirrored = CZUVIRegionRects::Read(HRGN(region.GetSafeHandle()));
    if (mirrored.rects.empty())
        return;
    const auto mirror = [nWidth](const RECT& rect) {
        return RECT{nWidth - rect.right, rect.top, nWidth - rect.left, rect.bottom};
    };
    for (RECT& rect : mirrored.rects)
        rect = mirror(rect);
    mirrored.box = mirror(mirrored.box);
    const HRGN hMirrored = mirrored.CreateRegion();
    if (hMirrored == nullptr)
        return;
    // The old handle has to go first, because Attach would only overwrite it and leak the region.
    region.DeleteObject();
    region.Attach(hMirrored);
}
}  // namespace

void CZUVIControlBarImpl::CalcNcSize(NCCALCSIZE_PARAMS* lpncsp) const
{
    CRect rectInside;
    m_pBar->CalcInsideRect(rectInside, m_pBar->IsHorizontal());
    const BOOL bRTL = (m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRTL && m_pBar->IsHorizontal() && ShowsGripper(m_pBar->GetStyle()))
        rectInside.OffsetRect(-CZUVIControlBar::GripperWidth, 0);
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectInside.left;
    rect.top += rectInside.top;
    rect.right += rectInside.right;
    rect.bottom += rectInside.bottom;
}

void CZUVIControlBarImpl::DrawNcArea(HRGN hUpdate) const
{
    CWindowDC dc(m_pBar);
    CZUVIDCStateSaver saved(dc);
    ClipToUpdateRegion(dc, hUpdate);
    CRect rectClient;
    m_pBar->GetClientRect(rectClient);
    CRect rectWindow;
    m_pBar->GetWindowRect(rectWindow);
    m_pBar->ScreenToClient(rectWindow);
    // ScreenToClient left the window's corner at minus the frame's thickness, so subtracting it
    // moves the client rectangle into window coordinates. With 13 pixels of frame on the left, the
    // corner is at -13 and the client area starts at 13.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(rectClient);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!m_pBar->IsParentPaintingBackground())
    {
        pTheme->OnDrawBarBorder(&dc, m_pBar, rectWindow);
        dc.IntersectClipRect(rectWindow);
        pTheme->OnFillBarBackground(&dc, m_pBar, rectWindow, rectWindow, TRUE);
    }
    else
        PaintParentBackground(&dc);
    CRect rectGripper;
    GetGripperRect(rectGripper);
    if (ShowsGripper(m_pBar->GetBarStyle()) && !rectGripper.IsRectEmpty())
        pTheme->OnDrawBarGripper(&dc, rectGripper, (m_pBar->GetBarStyle() & CZUVIBaseControlBar::AlignHorizontal) != 0,
                                 m_pBar);
}

void CZUVIControlBarImpl::ClipToUpdateRegion(CDC& dc, HRGN hUpdate) const
{
    if (hUpdate == nullptr || hUpdate == HRGN(1))
        return;
    CRect rectWindow;
    m_pBar->GetWindowRect(rectWindow);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    // The update region comes with the message, so a copy is shifted and mirrored instead.
    // CombineRgn needs an existing destination, hence the empty region above. If copying fails,
    // painting goes on without this clip.
    if (::CombineRgn(HRGN(region.GetSafeHandle()), hUpdate, nullptr, RGN_COPY) == ERROR)
        return;
    region.OffsetRgn(-rectWindow.left, -rectWindow.top);
    if ((m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        MirrorRegion(region, rectWindow.Width());
    dc.SelectClipRgn(&region);
}

void CZUVIControlBarImpl::PaintParentBackground(CDC* pDC) const
{
    ZUVIGlobalData.PaintParentBackground(m_pBar, pDC);
}

void CZUVIControlBarImpl::GetGripperRect(CRect& rectGripper, BOOL bClientCoords) const
{
    rectGripper.SetRectEmpty();
    if (m_pBar->GetParentDockBar() == nullptr)
        return;
    CRect rectWindow;
    m_pBar->GetWindowRect(rectWindow);
    CRect rectClient;
    m_pBar->GetClientRect(rectClient);
    m_pBar->ClientToScreen(rectClient);
    rectGripper = rectWindow;
    // The strip ends one pixel before the client area. With the window at 100 and the client area
    // at 113, a horizontal bar's gripper spans 100 to 112, or 0 to 12 in window coordinates. Where
    // no space was reserved, the edges cross and DrawNcArea sees an empty rectangle.
    if ((m_pBar->GetCurrentAlignment() & CZUVIBaseControlBar::AlignHorizontal) == 0)
        rectGripper.bottom = std::min(rectGripper.bottom, rectClient.top - 1);
    else if ((m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        rectGripper.left = rectClient.right - 1;
    else
        rectGripper.right = std::min(rectGripper.right, rectClient.left - 1);
    if (bClientCoords)
        m_pBar->ScreenToClient(rectGripper);
    else
        rectGripper.OffsetRect(-rectWindow.left, -rectWindow.top);
}
