#pragma once
// A private 32-bit top-down DIB section for a box of a device context, selected into a memory
// context compatible with it. Pixels are words with blue in the low byte and alpha in the high one.
// Small canvases for the screen come from a few kept by the thread: under Wine the first drawing on
// a new memory context or DIB section costs many times what a small shape's pixels do. A kept one
// still holds what its last user drew: a user that does not overwrite every pixel clears it first.

#include <windows.h>

#include <span>

class CZUVIPixelCanvas
{
public:
    CZUVIPixelCanvas(HDC target, const RECT& box);
    ~CZUVIPixelCanvas();
    CZUVIPixelCanvas(const CZUVIPixelCanvas&) = delete;
    CZUVIPixelCanvas& operator=(const CZUVIPixelCanvas&) = delete;

    bool IsValid() const { return m_pixels != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC Dc() const { return m_dc; }
    const RECT& Box() const { return m_box; }

    // Pixel access waits for GDI to finish drawing into the canvas.
    DWORD* Row(int y);
    std::span<DWORD> Pixels();

    // Makes every pixel transparent (zero).
    void Clear();
    // Copies what the target shows under the box; false when there is no canvas.
    bool CopyFromTarget();
    void WriteBack();
    // Blends the canvas onto the target through its alpha (a copy where per-pixel alpha is
    // unavailable).
    void BlendBack(BYTE opacity = 255);

private:
    HDC m_target;
    RECT m_box;
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    DWORD* m_pixels = nullptr;
    // A new DIB section starts all zero; a kept one does not.
    bool m_bReused = false;
    // Handed back to the thread's kept surfaces when the canvas goes, its context's state restored.
    int m_nSavedState = 0;
};
