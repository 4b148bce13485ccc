#pragma once
// The 32-bit DIB section under a GDI device context, where a chart may write pixels straight instead
// of through GDI: plain pixel order, device pixels (text mapping, compatible graphics mode, no mirrored
// layout) and a rectangular clip.

#include <windows.h>

#include <optional>

class CZUVIGraphicsManager;
class CZUVIGraphicsManagerGDI;

struct CZUVIDibTarget
{
    BYTE* pBits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    BOOL topDown = FALSE;
    // Where the DC's logical coordinates land in device pixels.
    int dx = 0;
    int dy = 0;
    // The DC's clip box, in logical units.
    RECT clip{};

    // The manager when it is the GDI manager itself: a subclass may draw its own way, so it is
    // drawn through.
    static const CZUVIGraphicsManagerGDI* PlainGdiManager(const CZUVIGraphicsManager* pGM);

    // FALSE, leaving the target empty, where the DC draws on anything else.
    BOOL Find(HDC hDC);
    // The pixels of a device row, counted from the top.
    DWORD* Row(int y) const;

private:
    // Whether the first row in memory is the top one, found by writing a pixel through the DC
    // (the header's height does not keep its sign everywhere); nothing where GDI wrote nowhere.
    std::optional<BOOL> ProbeRowOrder(HDC hDC) const;
};
