#pragma once
// An image as the GDI manager realises it: its strip and the size it stands for. That is the
// strip's own size, except for a large requested size, to which the drawing stretches the strip.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/managers/ZUVIImageScaling.h"

#include <memory>
#include <utility>

class CZUVIGdiImage
{
public:
    // Takes the strip over; an empty size stands for the strip's own.
    explicit CZUVIGdiImage(std::unique_ptr<CZUVIToolBarImages> strip, const CZUVISize& size = CZUVISize())
        : m_strip(std::move(strip)), m_pixels(m_strip->GetImageSize().cx, m_strip->GetImageSize().cy),
          m_size(size.IsEmpty() ? m_pixels : size)
    {
    }
    CZUVIGdiImage(const CZUVIGdiImage&) = delete;
    CZUVIGdiImage& operator=(const CZUVIGdiImage&) = delete;

    CZUVIToolBarImages& Strip() const { return *m_strip; }
    const CZUVISize& GetSize() const { return m_size; }
    BOOL IsScaled() const { return !(m_size == m_pixels); }
    // The area of the size it stands for, in the strip's pixels.
    CZUVIRect PixelArea(const CZUVIRect& area) const { return image_scaling::PixelArea(m_pixels, m_size, area); }

private:
    std::unique_ptr<CZUVIToolBarImages> m_strip;
    CZUVISize m_pixels;
    CZUVISize m_size;
};
