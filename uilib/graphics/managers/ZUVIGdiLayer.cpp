/*
 * Reads a rectangle of a context into memory, lets the caller draw over it, then blends the result
 * back toward the stored pixels. Begin fixes the area and the opacity that the later steps rely
 * on, so it has to succeed first. TakeCoverage is optional and wipes the area, so it belongs
 * before the layer's own drawing. End reads that drawing and writes the blend in its place.
 */
#include "uilib/graphics/managers/ZUVIGdiLayer.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The pixels of the area of a context, or of `pixels` into it, through a 32-bit bitmap.
BOOL TransferPixels(HDC hdc, const CRect& area, std::vector<DWORD>& pixels, BOOL bRead)
{
    void* bits = nullptr;
    const HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{area.Width(), area.Height()}, &bits);
    if (bitmap == nullptr || bits == nullptr)
    {
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    const size_t count = size_t(area.Width()) * size_t(area.Height());
    {
        // The inner block ends this context's life before DeleteObject, as GDI does not delete a
        // bitmap that is still selected.
        CZUVIBitmapDC copy(bitmap, hdc);
        if (bRead)
        {
            ::BitBlt(copy.Dc(), 0, 0, area.Width(), area.Height(), hdc, area.left, area.top, SRCCOPY);
            ::GdiFlush();
            // GDI may batch its calls, so the flush has to come before the bitmap's memory is read
            // directly.
            pixels.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + count);
        }
        else
        {
            // Reads width times height values, so the caller's vector must hold that many.
            std::memcpy(bits, pixels.data(), count * sizeof(DWORD));
            ::BitBlt(hdc, area.left, area.top, area.Width(), area.Height(), copy.Dc(), 0, 0, SRCCOPY);
        }
    }
    ::DeleteObject(bitmap);
    return TRUE;
}

// The channel of `below` moved toward `drawn` by weight / 255.
DWORD Mix(DWORD below, DWORD drawn, int weight)
{
    DWORD result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int from = int((below >> shift) & 0xFF);
        const int to = int((drawn >> shift) & 0xFF);
        // The 127 takes the difference's sign, so both directions round alike: at weight 128, 100
        // toward 200 and 200 toward 100 both give 150.
        const int mixed = from + ((to - from) * weight + (to >= from ? 127 : -127)) / 255;
        result |= DWORD(std::clamp(mixed, 0, 255)) << shift;
    }
    return result;
}
}  // namespace

BOOL CZUVIGdiLayer::Begin(CDC& dc, double opacity)
{
    CRect clip;
    if (::GetClipBox(dc.GetSafeHdc(), &clip) == NULLREGION || clip.IsRectEmpty())
        return FALSE;
    m_area = clip;
    m_nOpacity = int(std::lround(std::clamp(opacity, 0., 1.) * 255.));
    return TransferPixels(dc.GetSafeHdc(), m_area, m_below, TRUE);
}

void CZUVIGdiLayer::TakeCoverage(CDC& dc, const std::function<void()>& paint)
{
    const HDC hdc = dc.GetSafeHdc();
    ::PatBlt(hdc, m_area.left, m_area.top, m_area.Width(), m_area.Height(), BLACKNESS);
    paint();
    std::vector<DWORD> painted;
    // An unreadable mask counts as black, which makes the coverage 0 and hides the layer.
    if (!TransferPixels(hdc, m_area, painted, TRUE))
        painted.assign(m_below.size(), 0);
    m_coverage.resize(painted.size());
    // SVG's luminance weights; a bitmap's pixel holds blue in its lowest byte.
    std::transform(painted.begin(), painted.end(), m_coverage.begin(),
                   [](DWORD pixel)
                   {
                       return BYTE(std::lround(.2125 * double((pixel >> 16) & 0xFF) +
                                               .7154 * double((pixel >> 8) & 0xFF) + .0721 * double(pixel & 0xFF)));
                   });
    TransferPixels(hdc, m_area, m_below, FALSE);
}

void CZUVIGdiLayer::End(CDC& dc) const
{
    std::vector<DWORD> drawn;
    if (!TransferPixels(dc.GetSafeHdc(), m_area, drawn, TRUE) || drawn.size() != m_below.size())
        return;
    for (size_t i = 0; i < drawn.size(); i++)
    {
        // Rounds the product back to 0..255: opacity 128 with coverage 128 gives 64.
        const int weight = m_coverage.empty() ? m_nOpacity : (m_nOpacity * m_coverage[i] + 127) / 255;
        drawn[i] = Mix(m_below[i], drawn[i], weight);
    }
    TransferPixels(dc.GetSafeHdc(), m_area, drawn, FALSE);
}
