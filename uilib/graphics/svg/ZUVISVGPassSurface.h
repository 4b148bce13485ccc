#pragma once
// The all-zero DIB section a render's pass draws on. Under Wine making and freeing one maps and
// unmaps memory, which costs a small icon as much as drawing a few of its shapes: each thread
// keeps the surfaces of its last small renders, cleared when taken again, and makes one only when
// it has none of the size.

#include "platform/mfc/Mfc.h"

class CZUVISVGPassSurface
{
public:
    // 3 or 4 bytes a pixel.
    CZUVISVGPassSurface(SIZE size, int bytesPerPixel);
    ~CZUVISVGPassSurface();
    CZUVISVGPassSurface(const CZUVISVGPassSurface&) = delete;
    CZUVISVGPassSurface& operator=(const CZUVISVGPassSurface&) = delete;

    // Null when none could be made.
    HBITMAP Get() const { return m_bitmap; }
    void* Bits() const { return m_pBits; }
    // The caller owns the bitmap from now on; the thread keeps it no longer.
    HBITMAP Release();

private:
    SIZE m_size;
    int m_bytesPerPixel;
    HBITMAP m_bitmap = nullptr;
    void* m_pBits = nullptr;
};
