#pragma once
// The 32-bit DIB section under a GDI device context, where a chart may write pixels straight instead
// of through GDI: plain pixel order, device pixels (text mapping, compatible graphics mode, no mirrored
// layout) and a rectangular clip.

#include <windows.h>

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

    // The row order probed for a bitmap selected into a DC. It holds while the bitmap stays
    // selected (a selected bitmap cannot be deleted and its handle come back for another), so its
    // keeper forgets it when its drawing ends: a frame writes thousands of sides into one bitmap.
    struct KnownRows
    {
        HDC hDC = nullptr;
        HBITMAP hBitmap = nullptr;
        BOOL topDown = FALSE;
    };

    // FALSE, leaving the target empty, where the DC draws on anything else. The known rows, when
    // given, spare probing the same bitmap again.
    BOOL Find(HDC hDC, KnownRows* pKnown = nullptr);
    // The pixels of a device row, counted from the top.
    DWORD* Row(int y) const;

private:
    enum class RowOrder
    {
        BottomUp,
        TopDown,
        // Only the middle row, or nothing, may be drawn on.
        Either,
        // GDI wrote the probe pixel nowhere.
        Unknown,
    };

    RowOrder RowOrderOf(HDC hDC, HBITMAP hBitmap, KnownRows* pKnown) const;
    // Whether the first row in memory is the top one, found by writing a pixel through the DC
    // (the header's height does not keep its sign everywhere).
    RowOrder ProbeRowOrder(HDC hDC) const;
};
