/*
 * Works out the addresses and the signed step that let callers visit the pixel rows of a DIB from
 * top to bottom, whatever their order in memory. AttachBitmap reads the layout from a bitmap and
 * passes it through AttachSize to Attach, which does the arithmetic. The walker does not own the
 * bits: the bitmap must outlive it. A failed attach leaves the fields at zero and null.
 */
#include "uilib/drawing/images/ZUVIRowWalker.h"

BOOL CZUVIRowWalker::Attach(void* bits, const RECT& rect, int imageHeight, unsigned int rowStride, BYTE pixelBytes,
                            BOOL bottomUp)
{
    Detach();
    if (bits == nullptr)
        return FALSE;

    const int width = rect.right - rect.left;
    const int rectRows = rect.bottom - rect.top;
    if (rowStride == 0)
        rowStride = static_cast<unsigned int>(width);
    if (imageHeight == 0)
        imageHeight = rect.top + rectRows;
    if (rowStride < static_cast<unsigned int>(width) ||
        static_cast<unsigned int>(imageHeight) < static_cast<unsigned int>(rect.top + rectRows))
        return FALSE;

    rows = rectRows;
    stride = rowStride;
    // Moving one image row down means moving backwards in memory when rows are stored bottom-up.
    step = bottomUp ? -int(rowStride) : int(rowStride);
    height = imageHeight;
    top = rect.top;
    left = rect.left;
    bytesPerPixel = pixelBytes;
    rowBytes = width * pixelBytes;

    BYTE* base = static_cast<BYTE*>(bits);
    // For a bottom-up image of 10 rows and a rectangle of 3 rows from top 2, the first row is
    // stored at 10 - 2 - 1 = 7 and the last at 10 - 3 - 2 = 5.
    const int firstStored = bottomUp ? imageHeight - rect.top - 1 : rect.top;
    const int lastStored = bottomUp ? imageHeight - rectRows - rect.top : rect.top + rectRows - 1;
    firstRow = base + firstStored * rowStride + rect.left * pixelBytes;
    lastRow = base + lastStored * rowStride + rect.left * pixelBytes;
    currentRow = firstRow;
    return TRUE;
}

BOOL CZUVIRowWalker::AttachSize(void* bits, SIZE size, int imageHeight, unsigned int rowStride, BYTE pixelBytes,
                                BOOL bottomUp)
{
    const RECT rect{0, 0, size.cx, size.cy};
    return Attach(bits, rect, imageHeight, rowStride, pixelBytes, bottomUp);
}

BOOL CZUVIRowWalker::AttachBitmap(HBITMAP bitmap)
{
    Detach();
    if (bitmap == nullptr)
        return FALSE;

    DIBSECTION section{};
    BITMAP& plain = section.dsBm;
    int width = 0;
    int signedHeight = 0;
    if (GetObjectW(bitmap, sizeof(section), &section) == sizeof(section) && plain.bmBits != nullptr &&
        plain.bmBitsPixel >= 8)
    {
        width = section.dsBmih.biWidth;
        signedHeight = section.dsBmih.biHeight;
    }
    else
    {
        // Not a DIB section with usable bits: the plain BITMAP is tried, and it fails here if it
        // gives no bits pointer or less than a byte per pixel.
        if (GetObjectW(bitmap, sizeof(BITMAP), &plain) == 0 || plain.bmBits == nullptr || plain.bmBitsPixel < 8)
            return FALSE;
        width = plain.bmWidth;
        signedHeight = plain.bmHeight;
    }

    const BYTE pixelBytes = BYTE(plain.bmBitsPixel / 8);
    const int imageRows = signedHeight < 0 ? -signedHeight : signedHeight;
    // DIB rows end on a four-byte boundary: 5 pixels of 3 bytes make 15, rounded up to 16.
    const unsigned int rowStride = (unsigned(width) * pixelBytes + 3) & ~3u;
    return AttachSize(plain.bmBits, SIZE{width, imageRows}, imageRows, rowStride, pixelBytes, signedHeight > 0);
}
