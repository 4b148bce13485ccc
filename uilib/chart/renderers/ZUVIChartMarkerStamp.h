#pragma once
// A marker drawn once through the chart's painters into a small picture with its own coverage,
// then stamped at every point that shares its look. On the GDI manager each marker drawn on its
// own costs a bitmap of its own (for a gradient fill or a smoothed outline), and on GDI+ each
// filled shape is turned into a region, which made a line of ten thousand markers take seconds.

#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/types/ZUVIPoint.h"

#include <memory>

class CZUVIChartSeries;
class CZUVIChartVisualObject;
class CZUVIGraphicsManager;
class ZUVIChartFormatMarker;

class CZUVIChartMarkerStamp
{
public:
    CZUVIChartMarkerStamp() = default;
    ~CZUVIChartMarkerStamp();
    CZUVIChartMarkerStamp(const CZUVIChartMarkerStamp&) = delete;
    CZUVIChartMarkerStamp& operator=(const CZUVIChartMarkerStamp&) = delete;

    // Whether the series' own markers may be stamped on the manager: on GDI+ only opaque markers,
    // which a stamp gives pixel for pixel (blending a translucent one again rounds differently).
    static BOOL CanStamp(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart, CZUVIChartSeries& series);
    // Draws the marker of the series' point (its look stands for every point stamped later) with a
    // manager of the target's kind; FALSE when the picture cannot be made.
    BOOL Prepare(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart, CZUVIChartSeries& series, int index,
                 const ZUVIChartFormatMarker& marker);
    BOOL IsPrepared() const { return m_image != nullptr; }
    void Stamp(CZUVIGraphicsManager& target, const CZUVIPoint& centre);

private:
    // Blends the picture straight into the pixels of the 32-bit DIB section selected into the
    // device context, as AlphaBlend would; FALSE (nothing drawn) where the context maps, turns or
    // clips in a way this does not follow, so that the caller draws through the manager.
    BOOL BlendInto(HDC hDC, int left, int top) const;
    // The marker over an opaque background of the colour, into the bitmap's pixels.
    BOOL DrawOver(CZUVIGraphicsManager& target, CZUVIChartVisualObject& chart, CZUVIChartSeries& series, int index,
                  const ZUVIChartFormatMarker& marker, DWORD background, DWORD* pPixels);

    int m_nSide = 0;
    HBITMAP m_hBitmap = nullptr;
    // The picture's premultiplied pixels, top row first, owned by the bitmap.
    const DWORD* m_pPixels = nullptr;
    // Declared after the bitmap it shows, so that it is released first.
    std::unique_ptr<CZUVIImage> m_image;
};
