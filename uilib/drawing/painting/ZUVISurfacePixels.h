#pragma once
// A drawing's pixels on a small surface of its own: the graphics managers' start-up checks draw one
// picture two ways and take a quicker way only where both give the same pixels.

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// The pixels, top row first, of a new 32-bit surface of the size that starts with the given ones
// (clear where none are given) after the drawing drew on a context showing it. Empty where the
// surface cannot be made or the drawing answers FALSE.
template <class Draw>
std::vector<DWORD> ZUVIPixelsDrawnOnSurface(SIZE size, const std::vector<DWORD>& start, Draw&& draw)
{
    struct Surface
    {
        HBITMAP handle = nullptr;
        ~Surface()
        {
            if (handle != nullptr)
                ::DeleteObject(handle);
        }
    };
    void* bits = nullptr;
    Surface surface{CZUVIDrawManager::CreateBitmap32(SIZE{size.cx, -size.cy}, &bits)};
    if (surface.handle == nullptr)
        return {};
    auto* first = static_cast<DWORD*>(bits);
    const size_t count = size_t(size.cx) * size_t(size.cy);
    std::copy(start.begin(), start.begin() + ptrdiff_t(std::min(start.size(), count)), first);
    BOOL drawn = FALSE;
    {
        CZUVIBitmapDC dc(surface.handle);
        drawn = dc.IsValid() && draw(dc);
    }
    ::GdiFlush();
    return drawn ? std::vector<DWORD>(first, first + count) : std::vector<DWORD>();
}
