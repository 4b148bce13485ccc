/*
 * Finds the pixel memory behind a device context so that a caller can write to it without GDI.
 * Find starts from an empty target and rejects the context unless bitmap, mapping and clip all
 * fit; Row then turns a device row into a pointer, which is meaningful only after Find returned
 * TRUE.
 */
#include "uilib/chart/ZUVIDibTarget.h"

namespace
{
BOOL HasPlainPixelOrder(const DIBSECTION& dib)
{
    if (dib.dsBmih.biCompression == BI_RGB)
        return TRUE;
    return dib.dsBmih.biCompression == BI_BITFIELDS && dib.dsBitfields[0] == 0xFF0000u &&
           dib.dsBitfields[1] == 0xFF00u && dib.dsBitfields[2] == 0xFFu;
}
}  // namespace

BOOL CZUVIDibTarget::Find(HDC hDC)
{
    *this = CZUVIDibTarget();
    DIBSECTION dib{};
    const auto hBitmap = HBITMAP(::GetCurrentObject(hDC, OBJ_BITMAP));
    // GetObject fills the whole DIBSECTION only for a DIB section; for a device-dependent bitmap
    // it returns a smaller size.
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
    topDown = dib.dsBmih.biHeight < 0;
    // Added to a logical x this gives the device x: with viewport origin 10 and window origin 4,
    // dx is 6 and logical 4 lands on pixel 10.
    dx = int(viewport.x - window.x);
    dy = int(viewport.y - window.y);
    return TRUE;
}

DWORD* CZUVIDibTarget::Row(int y) const
{
    const int row = topDown ? y : height - 1 - y;
    return reinterpret_cast<DWORD*>(pBits + size_t(row) * size_t(stride));
}
