#pragma once
// A top-down 32-bit DIB section selected into a memory context, kept by its owner for the next
// drawing that lays out pixels of its own: under Wine a new section and context for each such
// drawing cost more than the few pixels of a shadow or a small fill. It only grows, up to a size
// past which the pixels outweigh a new section: a larger canvas is let go when its drawing is done.

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>

class CZUVIReusedCanvas
{
public:
    CZUVIReusedCanvas() = default;
    ~CZUVIReusedCanvas() { Release(); }
    CZUVIReusedCanvas(const CZUVIReusedCanvas&) = delete;
    CZUVIReusedCanvas& operator=(const CZUVIReusedCanvas&) = delete;

    // Room for the union of a window's shadows or fills of many shapes (a planner's tall and wide
    // bars): a smaller bound made a new section for every other one.
    static constexpr LONGLONG kMaxKeptPixels = 2048 * 2048;

    // The canvas's context with at least the size, or null when none could be made; Done once the
    // drawing on it is over.
    HDC Reserve(int width, int height)
    {
        if (width <= m_width && height <= m_height)
            return m_dc;
        int newWidth = std::max(width, m_width);
        int newHeight = std::max(height, m_height);
        // one past the bound is made for this drawing alone, of its size
        if (LONGLONG(newWidth) * newHeight > kMaxKeptPixels)
        {
            newWidth = width;
            newHeight = height;
        }
        Release();
        void* bits = nullptr;
        m_bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{newWidth, -newHeight}, &bits);
        m_dc = m_bitmap != nullptr && bits != nullptr ? ::CreateCompatibleDC(nullptr) : nullptr;
        if (m_dc == nullptr)
        {
            Release();
            return nullptr;
        }
        m_previous = ::SelectObject(m_dc, m_bitmap);
        m_bits = static_cast<BYTE*>(bits);
        m_width = newWidth;
        m_height = newHeight;
        return m_dc;
    }
    // Lets a canvas past the kept size go.
    void Done()
    {
        if (LONGLONG(m_width) * m_height > kMaxKeptPixels)
            Release();
    }
    BYTE* Pixel(int x, int y) const { return m_bits + (size_t(y) * size_t(m_width) + size_t(x)) * 4; }

private:
    void Release()
    {
        if (m_previous != nullptr)
            ::SelectObject(m_dc, m_previous);
        if (m_dc != nullptr)
            ::DeleteDC(m_dc);
        if (m_bitmap != nullptr)
            ::DeleteObject(m_bitmap);
        m_dc = nullptr;
        m_bitmap = nullptr;
        m_previous = nullptr;
        m_bits = nullptr;
        m_width = m_height = 0;
    }

    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    BYTE* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};
