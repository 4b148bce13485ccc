/*
 * Renders a series' marker once into a small picture with transparency and then puts that picture
 * at each point, which spares running the marker painter for every one. Prepare has to succeed
 * before Stamp has anything to draw; when it returns FALSE the caller must draw the markers
 * another way. Prepare has DrawOver paint the marker on two backgrounds and derives each pixel's
 * transparency from the difference.
 */
#include "uilib/chart/ZUVIChartMarkerStamp.h"

#include "uilib/chart/ZUVIChartFormats.h"
#include "uilib/chart/ZUVIChartVisualObject.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Room around the marker's box for smoothed edges.
constexpr int kStampMargin = 2;
// Larger markers are few per plot: they are drawn on their own.
constexpr int kLargestStamp = 64;
}  // namespace

// The image was built on the bitmap's handle, so it is released before the bitmap is deleted.
CZUVIChartMarkerStamp::~CZUVIChartMarkerStamp()
{
    m_image.reset();
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}

// Paints the marker in the middle of an opaque canvas and copies the pixels out; pPixels needs
// room for m_nSide * m_nSide values.
BOOL CZUVIChartMarkerStamp::DrawOver(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart,
                                     CZUVIChartSeries& series, int index, const ZUVIChartFormatMarker& marker,
                                     DWORD background, DWORD* pPixels)
{
    void* pBits = nullptr;
    // Prepare gives the stamp the same negative height, so the rows run alike and pixels match by
    // index.
    const HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(CSize(m_nSide, -m_nSide), &pBits);
    if (hBitmap == nullptr || pBits == nullptr)
        return FALSE;
    auto* pCanvas = static_cast<DWORD*>(pBits);
    std::fill(pCanvas, pCanvas + m_nSide * m_nSide, background);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    // The same kind of manager and the same smoothing as the target make the stamp look like a
    // marker drawn directly.
    const std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(target.GetType(), FALSE));
    BOOL drawn = FALSE;
    if (pGM != nullptr)
    {
        pGM->BindDC(&dc, CRect(0, 0, m_nSide, m_nSide));
        pGM->EnableAntialiasing(target.IsAntialiasingEnabled());
        if (pGM->BeginDraw())
        {
            const double middle = m_nSide / 2.;
            chart.OnDrawSeriesMarker(pGM.get(), CZUVIPoint(middle, middle), marker, &series, index, FALSE);
            pGM->EndDraw();
            drawn = TRUE;
        }
        // The manager lets go of the device context before the bitmap is taken out of it and
        // deleted.
        pGM->BindDCEx(nullptr, FALSE);
    }
    ::GdiFlush();
    // Reading the bits directly is only valid after the flush, since GDI may batch its drawing,
    // and only before DeleteObject frees them.
    std::copy(pCanvas, pCanvas + m_nSide * m_nSide, pPixels);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
    return drawn;
}

BOOL CZUVIChartMarkerStamp::Prepare(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart,
                                    CZUVIChartSeries& series, int index, const ZUVIChartFormatMarker& marker)
{
    const double size = marker.m_options.m_nSize * marker.m_sizeScaleRatio.cy + marker.m_outline.GetScaledWidth();
    if (!std::isfinite(size) || size <= 0. || size > kLargestStamp)
        return FALSE;
    // A marker of size 7 with an outline of 1 gives 8 + 4 + 1 = 13 pixels a side.
    m_nSide = int(std::ceil(size)) + 2 * kStampMargin + 1;
    // Drawn over black and over white: where the two differ the marker lets the background through,
    // which gives each pixel's coverage; over black the colour is already multiplied by it.
    const size_t count = size_t(m_nSide) * size_t(m_nSide);
    std::vector<DWORD> overBlack(count), overWhite(count);
    if (!DrawOver(target, chart, series, index, marker, 0xFF000000u, overBlack.data()) ||
        !DrawOver(target, chart, series, index, marker, 0xFFFFFFFFu, overWhite.data()))
        return FALSE;
    void* pBits = nullptr;
    m_hBitmap = CZUVIDrawManager::CreateBitmap32(CSize(m_nSide, -m_nSide), &pBits);
    if (m_hBitmap == nullptr || pBits == nullptr)
        return FALSE;
    auto* pStamp = static_cast<DWORD*>(pBits);
    for (size_t i = 0; i < count; ++i)
    {
        // One channel is enough, here green. For a half-covering red marker it is 0 over black and
        // 127 over white, so alpha is 255 - 127 = 128.
        const int through = int(overWhite[i] >> 8 & 0xFF) - int(overBlack[i] >> 8 & 0xFF);
        const DWORD alpha = DWORD(std::clamp(255 - through, 0, 255));
        // A colour multiplied by its coverage cannot exceed alpha; the limit removes excess left
        // by rounding.
        const auto channel = [&](int shift) { return std::min(overBlack[i] >> shift & 0xFF, alpha) << shift; };
        pStamp[i] = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    m_image = std::make_unique<CZUVIImage>(m_hBitmap);
    return TRUE;
}

void CZUVIChartMarkerStamp::Stamp(CZUVIGraphicsManager& target, const CZUVIPoint& centre)
{
    if (m_image == nullptr)
        return;
    // The marker was drawn about the picture's middle, as the painter places it about a point.
    const double middle = m_nSide / 2.;
    // Rounds to whole pixels, so the picture is not resampled: a centre at 100.2 with a side of 13
    // puts the left edge at 94.
    target.DrawImage(*m_image, CZUVIPoint(std::floor(centre.x - middle + .5), std::floor(centre.y - middle + .5)));
}
