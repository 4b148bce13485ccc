#pragma once
// Hands out row addresses of a DIB's pixels in top-to-bottom order, whether the rows are stored
// bottom-up or top-down, for the whole image or a sub-rectangle of it.

#include <windows.h>

class CZUVIRowWalker
{
public:
    // A stride of 0 means the rectangle's width in bytes; an image height of 0 the rectangle's
    // bottom.
    BOOL Attach(void* bits, const RECT& rect, int imageHeight, unsigned int stride, BYTE bytesPerPixel, BOOL bottomUp);
    BOOL AttachSize(void* bits, SIZE size, int imageHeight, unsigned int stride, BYTE bytesPerPixel, BOOL bottomUp);
    // Bitmaps of at least 8 bits per pixel whose bits are reachable (DIB sections).
    BOOL AttachBitmap(HBITMAP bitmap);
    void Detach() { *this = CZUVIRowWalker{}; }

    // The row below the current one.
    void NextRow() { currentRow += step; }
    BYTE* Row(int index) const { return firstRow + index * step; }

    BYTE* currentRow = nullptr;
    BYTE* firstRow = nullptr;
    BYTE* lastRow = nullptr;
    unsigned int stride = 0;
    int top = 0;
    int left = 0;
    int rows = 0;
    int rowBytes = 0;
    int step = 0;
    BYTE bytesPerPixel = 0;
    int height = 0;
};
