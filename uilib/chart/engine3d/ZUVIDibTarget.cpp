/*
 * Works out whether the pixels under a GDI device context can be addressed straight in memory, and
 * where each device row then begins. Find reads the selected bitmap and the context's mapping,
 * layout and clip, and gives up on anything but a plain 32-bit case. A negative header height
 * settles the row order; otherwise it comes from the caller's known rows or a probe pixel. Row
 * relies on what a successful Find stored.
 */
#include "uilib/chart/engine3d/ZUVIDibTarget.h"

#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <algorithm>
#include <typeinfo>

namespace
{
BOOL HasPlainPixelOrder(const DIBSECTION& dib)
{
    if (dib.dsBmih.biCompression == BI_RGB)
        return TRUE;
    return dib.dsBmih.biCompression == BI_BITFIELDS && dib.dsBitfields[0] == 0xFF0000u &&
           dib.dsBitfields[1] == 0xFF00u && dib.dsBitfields[2] == 0xFFu;
}

// A colour unlike both pixels' (alpha aside), as GDI takes it.
COLORREF MarkUnlike(DWORD first, DWORD second)
{
    // Inverting the first pixel differs from it in every bit, so flipping one bit still differs:
    // 0x000000 and 0xFFFFFF give 0xFFFFFF, then 0xFFFFFE.
    DWORD mark = ~first & 0xFFFFFFu;
    if (mark == (second & 0xFFFFFFu))
        mark ^= 1u;
    return RGB(mark >> 16 & 0xFF, mark >> 8 & 0xFF, mark & 0xFF);
}
}  // namespace

const CZUVIGraphicsManagerGDI* CZUVIDibTarget::PlainGdiManager(const CZUVIGraphicsManager* pGM)
{
    // The dynamic type, which a subclass without a runtime class of its own still has.
    return pGM != nullptr && typeid(*pGM) == typeid(CZUVIGraphicsManagerGDI)
               ? static_cast<const CZUVIGraphicsManagerGDI*>(pGM)
               : nullptr;
}

BOOL CZUVIDibTarget::Find(HDC hDC, KnownRows* pKnown)
{
    *this = CZUVIDibTarget();
    DIBSECTION dib{};
    const auto hBitmap = HBITMAP(::GetCurrentObject(hDC, OBJ_BITMAP));
    // GetObject fills a whole DIBSECTION only for a DIB section; other bitmaps return a smaller
    // size.
    if (hBitmap == nullptr || ::GetObjectW(hBitmap, sizeof(dib), &dib) != int(sizeof(dib)) ||
        dib.dsBm.bmBits == nullptr || dib.dsBm.bmBitsPixel != 32 || !HasPlainPixelOrder(dib))
        return FALSE;
    if (::GetMapMode(hDC) != MM_TEXT || ::GetGraphicsMode(hDC) != GM_COMPATIBLE || ::GetLayout(hDC) != 0 ||
        ::GetClipBox(hDC, &clip) != SIMPLEREGION)
        return FALSE;
    POINT window{}, viewport{};
    ::GetWindowOrgEx(hDC, &window);
    ::GetViewportOrgEx(hDC, &viewport);
    pBits = static_cast<BYTE*>(dib.dsBm.bmBits);
    width = int(dib.dsBm.bmWidth);
    height = int(dib.dsBm.bmHeight);
    stride = int(dib.dsBm.bmWidthBytes);
    // With window origin 10 and viewport origin 30, dx is 20, so logical 15 lands on pixel 35.
    dx = int(viewport.x - window.x);
    dy = int(viewport.y - window.y);
    const RowOrder order = dib.dsBmih.biHeight < 0 ? RowOrder::TopDown : RowOrderOf(hDC, hBitmap, pKnown);
    if (order == RowOrder::Unknown)
    {
        *this = CZUVIDibTarget();
        return FALSE;
    }
    // Either ends up as bottom-up, which does no harm: the middle row is its own mirror.
    topDown = order == RowOrder::TopDown;
    return TRUE;
}

CZUVIDibTarget::RowOrder CZUVIDibTarget::RowOrderOf(HDC hDC, HBITMAP hBitmap, KnownRows* pKnown) const
{
    if (pKnown != nullptr && pKnown->hDC == hDC && pKnown->hBitmap == hBitmap)
        return pKnown->topDown ? RowOrder::TopDown : RowOrder::BottomUp;
    const RowOrder order = ProbeRowOrder(hDC);
    // Either depends on the clip of the moment, so it is not remembered for the bitmap.
    if (pKnown != nullptr && (order == RowOrder::BottomUp || order == RowOrder::TopDown))
        *pKnown = {hDC, hBitmap, order == RowOrder::TopDown};
    return order;
}

CZUVIDibTarget::RowOrder CZUVIDibTarget::ProbeRowOrder(HDC hDC) const
{
    // The first pixel that may be drawn on, off the middle row (which reads the same either way).
    const int x = std::max(int(clip.left) + dx, 0);
    const int top = std::max(int(clip.top) + dy, 0), bottom = std::min(int(clip.bottom) + dy, height);
    if (x >= std::min(int(clip.right) + dx, width))
        return RowOrder::Either;
    // In a bitmap of 5 rows, row 2 mirrors itself, so the probe moves to row 3, whose mirror is
    // row 1.
    int y = top;
    if (y < bottom && y == height - 1 - y)
        ++y;
    if (y >= bottom)
        return RowOrder::Either;
    auto* pFirst = reinterpret_cast<DWORD*>(pBits + size_t(y) * size_t(stride)) + x;
    auto* pMirrored = reinterpret_cast<DWORD*>(pBits + size_t(height - 1 - y) * size_t(stride)) + x;
    ::GdiFlush();
    const DWORD first = *pFirst, mirrored = *pMirrored;
    const COLORREF mark = MarkUnlike(first, mirrored);
    ::SetPixelV(hDC, x - dx, y - dy, mark);
    ::GdiFlush();
    // A COLORREF keeps red in its low byte, a pixel here keeps blue there, so the two are swapped
    // before comparing.
    const DWORD written = RGB(GetBValue(mark), GetGValue(mark), GetRValue(mark));
    const bool inFirst = (*pFirst & 0xFFFFFFu) == written, inMirrored = (*pMirrored & 0xFFFFFFu) == written;
    *pFirst = first;
    *pMirrored = mirrored;
    if (inFirst == inMirrored)
        return RowOrder::Unknown;
    return inFirst ? RowOrder::TopDown : RowOrder::BottomUp;
}

DWORD* CZUVIDibTarget::Row(int y) const
{
    // For a bottom-up bitmap of 100 rows, y 0 is row 99 in memory. The caller keeps y within 0 to
    // height - 1.
    const int row = topDown ? y : height - 1 - y;
    return reinterpret_cast<DWORD*>(pBits + size_t(row) * size_t(stride));
}
