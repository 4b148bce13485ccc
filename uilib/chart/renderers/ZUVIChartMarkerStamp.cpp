#include "uilib/chart/renderers/ZUVIChartMarkerStamp.h"

#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/engine3d/ZUVIDibTarget.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Room around the marker's box for smoothed edges.
constexpr int kStampMargin = 2;
// Larger markers are few per plot: they are drawn on their own.
constexpr int kLargestStamp = 64;
// Stamps farther out than this lie outside every bitmap and stay clear of int overflow.
constexpr double kLargestCoordinate = 1e8;

// Blue, green and red in the low three bytes and alpha above, as the stamp keeps its pixels.
// A premultiplied pixel over another, rounded as AlphaBlend rounds it.
DWORD BlendOver(DWORD target, DWORD source)
{
    const DWORD alpha = source >> 24;
    if (alpha == 0xFF)
        return source;
    if (source == 0)
        return target;
    DWORD blended = 0;
    for (const int shift : {0, 8, 16, 24})
    {
        const DWORD channel = (source >> shift & 0xFF) + ((target >> shift & 0xFF) * (255 - alpha) + 127) / 255;
        blended |= std::min<DWORD>(channel, 0xFF) << shift;
    }
    return blended;
}
// A gradient is placed on the marker's own box, so a stamp keeps it; only translucency is blended
// again.
BOOL IsOpaque(const CZUVIBrush* pBrush)
{
    if (pBrush == nullptr || pBrush->IsEmpty())
        return TRUE;
    const BOOL solid = pBrush->GetGradientType() == CZUVIBrush::kGradientSolid;
    return pBrush->GetTexture().IsEmpty() && pBrush->GetColor().a >= 1. && pBrush->GetOpacity() >= 1. &&
           (solid || (pBrush->GetGradientColor().a >= 1. && pBrush->GetGradientStops().IsEmpty()));
}
}  // namespace

BOOL CZUVIChartMarkerStamp::CanStamp(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart,
                                     CZUVIChartSeries& series)
{
    if (target.IsShadowMode() || series.IsPerPointPalette() || !series.m_format.m_marker.m_options.m_bShown)
        return FALSE;
    if (target.GetType() == CZUVIGraphicsManager::kGDI)
        return TRUE;
    if (target.GetType() != CZUVIGraphicsManager::kGdiPlus ||
        (target.GetGlobalOpacity() >= 0. && target.GetGlobalOpacity() < 1.))
        return FALSE;
    ZUVISeriesColorRefs colors;
    return chart.GetSeriesColors(&series, -1, colors) != nullptr && IsOpaque(colors.MarkerFill) &&
           IsOpaque(colors.MarkerLine);
}

CZUVIChartMarkerStamp::~CZUVIChartMarkerStamp()
{
    m_image.reset();
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}

BOOL CZUVIChartMarkerStamp::DrawOver(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart,
                                     CZUVIChartSeries& series, int index, const ZUVIChartFormatMarker& marker,
                                     DWORD background, DWORD* pPixels)
{
    void* pBits = nullptr;
    const HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(CSize(m_nSide, -m_nSide), &pBits);
    if (hBitmap == nullptr || pBits == nullptr)
        return FALSE;
    auto* pCanvas = static_cast<DWORD*>(pBits);
    std::fill(pCanvas, pCanvas + m_nSide * m_nSide, background);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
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
        pGM->BindDCEx(nullptr, FALSE);
    }
    ::GdiFlush();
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
        const int through = int(overWhite[i] >> 8 & 0xFF) - int(overBlack[i] >> 8 & 0xFF);
        const DWORD alpha = DWORD(std::clamp(255 - through, 0, 255));
        const auto channel = [&](int shift) { return std::min(overBlack[i] >> shift & 0xFF, alpha) << shift; };
        pStamp[i] = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    m_pPixels = pStamp;
    m_image = std::make_unique<CZUVIImage>(m_hBitmap);
    return TRUE;
}

void CZUVIChartMarkerStamp::Stamp(CZUVIGraphicsManager& target, const CZUVIPoint& centre)
{
    if (m_image == nullptr)
        return;
    // The marker was drawn about the picture's middle, as the painter places it about a point.
    const double middle = m_nSide / 2.;
    const double left = std::floor(centre.x - middle + .5);
    const double top = std::floor(centre.y - middle + .5);
    // A fading series' stamps go through the manager, which blends them at its global opacity.
    const CZUVIGraphicsManagerGDI* pGDI = CZUVIDibTarget::PlainGdiManager(&target);
    const HDC hDC = pGDI != nullptr && !pGDI->IsGloballyTranslucent() ? pGDI->GetUntransformedDC() : nullptr;
    if (hDC != nullptr && std::fabs(left) < kLargestCoordinate && std::fabs(top) < kLargestCoordinate &&
        BlendInto(hDC, int(left), int(top)))
        return;
    // At its size on whole pixels the picture is the same unsmoothed, and unsmoothed the GDI+
    // manager copies an opaque one into its canvas where Wine's GDI+ blends each pixel by a call.
    target.DrawImage(*m_image, CZUVIPoint(left, top), CZUVISize(), 1.,
                     CZUVIGraphicsManager::InterpolationNearestNeighbor);
}

BOOL CZUVIChartMarkerStamp::BlendInto(HDC hDC, int left, int top) const
{
    CZUVIDibTarget target;
    if (!target.Find(hDC))
        return FALSE;
    const RECT& clip = target.clip;
    const int dx = target.dx, dy = target.dy;
    // The picture's part inside the clip and the bitmap, in device pixels.
    const int x0 = std::max({left + dx, int(clip.left) + dx, 0});
    const int y0 = std::max({top + dy, int(clip.top) + dy, 0});
    const int x1 = std::min({left + dx + m_nSide, int(clip.right) + dx, target.width});
    const int y1 = std::min({top + dy + m_nSide, int(clip.bottom) + dy, target.height});
    ::GdiFlush();
    for (int y = y0; y < y1; ++y)
    {
        DWORD* pTarget = target.Row(y);
        const DWORD* pSource = m_pPixels + size_t(y - top - dy) * size_t(m_nSide) - (left + dx);
        for (int x = x0; x < x1; ++x)
            pTarget[x] = BlendOver(pTarget[x], pSource[x]);
    }
    return TRUE;
}
