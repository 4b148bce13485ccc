/*
 * Generates a soft shadow bitmap for a depth and colour and draws it around a rectangle with the
 * base class's nine-part drawing. Create crops the bitmap to an odd size and derives the corner,
 * side and middle rectangles from it. Draw adds filled squares inside the corners of a mostly
 * opaque shadow, then leaves the rest to DrawFrame, which adapts the side flags to right-to-left
 * layouts. Create must succeed first: without an image the base DrawFrame returns FALSE.
 */
#include "uilib/drawing/painting/ZUVIShadowRenderer.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIShadowRenderer, CZUVIControlRenderer)

namespace
{

// The centre square of a shadow bitmap; the draw manager makes small shadows larger than the
// renderer's image, and a corner of that would make the shadow lopsided.
HBITMAP CentreSquare(HBITMAP bitmap, int side)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    // The function takes over the bitmap: one that is small enough comes back as it is, a larger
    // one is deleted even if no square could be made.
    if (info.bmWidth <= side)
        return bitmap;
    HBITMAP square = CZUVIDrawManager::CreateBitmap32(SIZE{side, side}, nullptr);
    if (square != nullptr)
    {
        CZUVIBitmapDC from(bitmap);
        CZUVIBitmapDC to(square);
        const int offset = (info.bmWidth - side) / 2;
        BitBlt(to.Dc(), 0, 0, side, side, from.Dc(), offset, offset, SRCCOPY);
    }
    DeleteObject(bitmap);
    return square;
}

}  // namespace

BOOL CZUVIShadowRenderer::Create(const CZUVIControlRendererParams&, BOOL)
{
    return FALSE;
}

BOOL CZUVIShadowRenderer::Create(int nDepth, COLORREF color, int nLightestPercent, int nDarkestPercent, BOOL bMirror,
                                 double factor1, double factor2)
{
    // The count check keeps the remembered values from matching after CleanUp, which empties the
    // images but not these fields.
    if (m_images.GetCount() > 0 && nDepth == m_nDepth && color == m_color && nLightestPercent == m_nLightestPercent &&
        nDarkestPercent == m_nDarkestPercent)
        return TRUE;
    CleanUp();
    if (nDepth == 0 || nDarkestPercent == 0)
        return FALSE;

    m_nDepth = nDepth;
    m_color = color;
    m_nLightestPercent = nLightestPercent;
    m_nDarkestPercent = nDarkestPercent;
    // Two corners of d pixels and one pixel between them to stretch: depth 5 gives a side of 11,
    // depth 1 is raised to d = 2 and gives 5.
    const int d = std::max(nDepth, 2);
    const int side = 2 * d + 1;
    HBITMAP bitmap =
        CZUVIDrawManager::PrepareShadowBitmap(nDepth, color == COLORREF(-1) ? ZUVIGlobalData.barFaceColor : color,
                                              nLightestPercent, nDarkestPercent, factor1, factor2);
    if (bitmap == nullptr || (bitmap = CentreSquare(bitmap, side)) == nullptr)
        return FALSE;

    m_params.m_rectImage = CRect(0, 0, side, side);
    m_params.m_rectCorners = CRect(d, d, d, d);
    m_params.m_rectSides = CRect(d, d, d, d);
    m_params.m_rectInter = CRect(d, d, d + 1, d + 1);
    m_images.SetImageSize(SIZE{side, side});
    m_images.SetMapTo3DColors(m_params.m_bMapTo3DColors);
    m_images.AddImage(bitmap, TRUE, FALSE, FALSE);
    DeleteObject(bitmap);

    if (bMirror && CZUVIToolBarImages::IsRTL() && m_images.GetCount() > 0)
        Mirror();
    return m_images.GetCount() == 1;
}

BOOL CZUVIShadowRenderer::Draw(CDC* pDC, CRect rect, UINT nRow, BYTE alpha)
{
    // True from alpha 128 upwards.
    if (alpha & 0x80)
    {
        // Under an opaque shadow the square inside each drawn corner is filled, not left to the
        // corner's fading edge.
        const int d = m_params.m_rectCorners.left;
        const bool rtl = CZUVIToolBarImages::IsRTL();
        // With d = 5 and a rectangle from 0 to 100 the right squares span 90 to 95; right to left
        // they span 5 to 10.
        const int rightLeft = rtl ? rect.left + d : rect.right - 2 * d;
        const auto fill = [&](int sides, int left, int top)
        {
            // Both sides must be on, so the default right and bottom flags fill just the bottom
            // right square.
            if ((m_nSideFlags & sides) == sides)
                FillInterior(pDC, CRect(left, top, left + d, top + d), nRow, alpha);
        };
        fill(SideLeft | SideTop, rect.left + d, rect.top + d);
        fill(SideRight | SideTop, rightLeft, rect.top + d);
        fill(SideLeft | SideBottom, rect.left + d, rect.bottom - 2 * d);
        fill(SideRight | SideBottom, rightLeft, rect.bottom - 2 * d);
    }
    return DrawFrame(pDC, rect, nRow, alpha);
}

BOOL CZUVIShadowRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nRow, BYTE alpha)
{
    if (!CZUVIToolBarImages::IsRTL() || m_bMirror)
        return CZUVIControlRenderer::DrawFrame(pDC, rect, nRow, alpha);
    // Right to left, the shadow falls on the other side while the image stays as it is: the left
    // and right flags trade places.
    const int flags = m_nSideFlags;
    // The base class reads the flags from the member, so it is changed for the call and put back
    // afterwards.
    m_nSideFlags =
        (flags & ~(SideLeft | SideRight)) | ((flags & SideLeft) ? SideRight : 0) | ((flags & SideRight) ? SideLeft : 0);
    const BOOL drawn = CZUVIControlRenderer::DrawFrame(pDC, rect, nRow, alpha);
    m_nSideFlags = flags;
    return drawn;
}

BOOL CZUVIShadowRenderer::CopyTo(CZUVIControlRenderer& target)
{
    auto* shadow = DYNAMIC_DOWNCAST(CZUVIShadowRenderer, &target);
    if (shadow == nullptr || !CZUVIControlRenderer::CopyTo(target))
        return FALSE;
    // Create on the copy compares its arguments with these values, so they must describe the
    // copied image.
    shadow->m_nDepth = m_nDepth;
    shadow->m_color = m_color;
    shadow->m_nLightestPercent = m_nLightestPercent;
    shadow->m_nDarkestPercent = m_nDarkestPercent;
    return TRUE;
}
