#include "uilib/docking/panes/ZUVIControlBarImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <vector>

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
    const DWORD nBytes = ::GetRegionData(HRGN(region.GetSafeHandle()), 0, nullptr);
    if (nBytes < sizeof(RGNDATAHEADER))
        return;
    std::vector<BYTE> bytes(nBytes);
    auto* pData = reinterpret_cast<RGNDATA*>(bytes.data());
    if (::GetRegionData(HRGN(region.GetSafeHandle()), nBytes, pData) != nBytes)
        return;
    auto* pRects = reinterpret_cast<RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; ++i)
        pRects[i] = RECT{nWidth - pRects[i].right, pRects[i].top, nWidth - pRects[i].left, pRects[i].bottom};
    const CRect rectBound = pData->rdh.rcBound;
    pData->rdh.rcBound = RECT{nWidth - rectBound.right, rectBound.top, nWidth - rectBound.left, rectBound.bottom};
    const HRGN hMirrored = ::ExtCreateRegion(nullptr, nBytes, pData);
    if (hMirrored == nullptr)
        return;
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
