// Gradient fills and drop shadows of the draw manager.
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVIReusedCanvas.h"
#include "uilib/drawing/images/ZUVIPixelCanvas.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

void FillSolid(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// One of 64 steps from start to finish.
COLORREF BandColor(COLORREF start, COLORREF finish, int step)
{
    const auto channel = [step](int a, int b) { return BYTE(((64 - step) * a + step * b) >> 6); };
    return RGB(channel(GetRValue(start), GetRValue(finish)), channel(GetGValue(start), GetGValue(finish)),
               channel(GetBValue(start), GetBValue(finish)));
}

// Horizontal gradients run from the start colour at the bottom to the finish colour at the top,
// vertical ones from the start colour at the left.
void FillBands(HDC dc, RECT rect, COLORREF start, COLORREF finish, BOOL horizontal, int startFlat, int endFlat)
{
    if (start == finish)
    {
        FillSolid(dc, rect, start);
        return;
    }
    if (startFlat > 0)
    {
        startFlat = std::min(startFlat, 100);
        if (horizontal)
        {
            const int size = (rect.bottom - rect.top) * startFlat / 100;
            FillSolid(dc, RECT{rect.left, rect.top, rect.right, rect.top + size}, finish);
            rect.top += size;
        }
        else
        {
            const int size = (rect.right - rect.left) * startFlat / 100;
            FillSolid(dc, RECT{rect.left, rect.top, rect.left + size, rect.bottom}, start);
            rect.left += size;
        }
    }
    if (endFlat > 0)
    {
        endFlat = std::min(endFlat, 100);
        if (horizontal)
        {
            const int size = (rect.bottom - rect.top) * endFlat / 100;
            FillSolid(dc, RECT{rect.left, rect.bottom - size, rect.right, rect.bottom}, start);
            rect.bottom -= size;
        }
        else
        {
            const int size = (rect.right - rect.left) * endFlat / 100;
            FillSolid(dc, RECT{rect.right - size, rect.top, rect.right, rect.bottom}, finish);
            rect.right -= size;
        }
    }
    if (startFlat + endFlat > 100)
        return;

    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    for (int r = 0; r < 64; ++r)
    {
        RECT band = rect;
        if (horizontal)
        {
            band.bottom = rect.bottom - ((r * height) >> 6);
            band.top = rect.bottom - (((r + 1) * height) >> 6);
        }
        else
        {
            band.left = rect.left + ((width * r) >> 6);
            band.right = rect.left + ((width * (r + 1)) >> 6);
        }
        if (band.left != band.right && band.top != band.bottom)
            FillSolid(dc, band, BandColor(start, finish, r));
    }
}

}  // namespace

void CZUVIDrawManager::FillGradientBands(const RECT& rect, COLORREF start, COLORREF finish, BOOL horizontal,
                                         int startFlatPercentage, int endFlatPercentage)
{
    FillBands(m_dc.GetSafeHdc(), rect, start, finish, horizontal, startFlatPercentage, endFlatPercentage);
}

void CZUVIDrawManager::FillGradient(const RECT& rect, COLORREF start, COLORREF finish, BOOL horizontal,
                                    int startFlatPercentage, int endFlatPercentage)
{
    if (!CZUVIToolBarImages::IsDrawOnGlass())
    {
        FillGradientBands(rect, start, finish, horizontal, startFlatPercentage, endFlatPercentage);
        return;
    }
    // GDI leaves alpha 0, which glass shows as transparent: fill a copy and make it opaque.
    const RECT box{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom)};
    CZUVIPixelCanvas canvas(m_dc.GetSafeHdc(), box);
    if (!canvas.IsValid())
        return;
    FillBands(canvas.Dc(), RECT{0, 0, canvas.Width(), canvas.Height()}, start, finish, horizontal, startFlatPercentage,
              endFlatPercentage);
    for (DWORD& pixel : canvas.Pixels())
        pixel |= 0xFF000000;
    canvas.WriteBack();
}

void CZUVIDrawManager::FillGradient2(const RECT& rect, COLORREF firstStart, COLORREF firstFinish, COLORREF secondStart,
                                     COLORREF secondFinish, BOOL horizontal, int splitPercentage)
{
    const int percentage = std::clamp(splitPercentage, 0, 100);
    RECT first = rect;
    RECT second = rect;
    if (horizontal)
    {
        first.bottom = rect.top + (rect.bottom - rect.top) * percentage / 100;
        second.top = first.bottom;
    }
    else
    {
        first.right = rect.left + (rect.right - rect.left) * percentage / 100;
        second.left = first.right;
    }
    FillGradient(first, firstStart, firstFinish, horizontal);
    FillGradient(second, secondStart, secondFinish, horizontal);
}

void CZUVIDrawManager::FillGradientAngle(const RECT& rect, COLORREF start, COLORREF finish, int angle)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width < 1 || height < 1)
        return;
    if (start == finish)
    {
        FillSolid(m_dc.GetSafeHdc(), rect, start);
        return;
    }
    switch (angle)
    {
    case 0:
    case 360:
        FillGradient(rect, start, finish, FALSE);
        return;
    case 90:
        FillGradient(rect, start, finish, TRUE);
        return;
    case 180:
        FillGradient(rect, finish, start, FALSE);
        return;
    case 270:
        FillGradient(rect, finish, start, TRUE);
        return;
    default:
        break;
    }

    HDC target = m_dc.GetSafeHdc();
    CBitmap bitmap;
    if (!bitmap.Attach(CreateCompatibleBitmap(target, width, height)))
        return;
    CZUVIBitmapDC bands(static_cast<HBITMAP>(bitmap.GetSafeHandle()), target);
    if (!bands.IsValid())
        return;
    HDC dc = bands.Dc();
    CZUVIPenSelector pen(bands.Cdc(), GetStockObject(NULL_PEN));
    CZUVIBrushSelector brush(bands.Cdc(), GetStockObject(DC_BRUSH));

    // Slanted bands: each is shifted by dx between the top and the bottom edge.
    const int dx = int(std::cos((angle + 180) * std::numbers::pi / 180) * height);
    const int span = std::abs(dx) + width;
    const int shift = dx >= 1 ? -dx : 0;
    for (int c = 0; c < 64; ++c)
    {
        const int x0 = ((c * span) >> 6) + shift;
        const int x1 = (((c + 1) * span) >> 6) + shift;
        if (x0 == x1)
            continue;
        SetDCBrushColor(dc, BandColor(start, finish, c));
        const POINT band[4] = {{x0, 0}, {x1, 0}, {x1 + dx, height}, {x0 + dx, height}};
        Polygon(dc, band, 4);
    }
    BitBlt(target, rect.left, rect.top, width, height, dc, 0, 0, SRCCOPY);
}

namespace
{

COLORREF TwoPhaseColor(int y, int top, int bottom, COLORREF color1, COLORREF color2, COLORREF color3, COLORREF color4)
{
    const int rows = bottom - top;
    const int middle = (top + bottom) / 2;
    if (y < middle)
        return CZUVIDrawManager::InterpolateColor(color1, color2, double(y - top) * 2 / rows);
    return CZUVIDrawManager::InterpolateColor(color3, color4, double(y - middle) * 2 / rows);
}

}  // namespace

void CZUVIDrawManager::FillTwoPhaseGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                            COLORREF color2, COLORREF color3, COLORREF color4)
{
    if (bottom - top <= 0)
        return;
    for (int y = top; y < bottom; ++y)
        FillSolid(dc.GetSafeHdc(), RECT{left, y, right, y + 1},
                  TwoPhaseColor(y, top, bottom, color1, color2, color3, color4));
}

void CZUVIDrawManager::DrawTwoPhaseGradientFrame(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                                 COLORREF color2, COLORREF color3, COLORREF color4)
{
    if (bottom - top < 1)
        return;
    HDC hdc = dc.GetSafeHdc();
    FillSolid(hdc, RECT{left, top, right, top + 1}, color1);
    FillSolid(hdc, RECT{left, bottom - 1, right, bottom}, color4);
    for (int y = top + 1; y < bottom - 1; ++y)
    {
        const COLORREF color = TwoPhaseColor(y, top, bottom, color1, color2, color3, color4);
        FillSolid(hdc, RECT{left, y, left + 1, y + 1}, color);
        FillSolid(hdc, RECT{right - 1, y, right, y + 1}, color);
    }
}

namespace
{

// Darkens one pixel of a shadow, tinted toward the base colour: each channel scaled as ScaleColor
// scales it, here where it is not a call for every channel of every pixel.
void ShadePixel(BYTE* pixel, int percentage, COLORREF baseColor)
{
    // Up to 100 per cent a channel stays within 0..255 and neither bound has anything to do: the
    // arithmetic alone, without a branch, for the many thousands of pixels a paint shades.
    if (percentage >= 0 && percentage <= 100)
    {
        const unsigned part = unsigned(percentage);
        const auto darken = [part](unsigned c, unsigned b) { return BYTE((3 * (c * part / 100) + b) / 4); };
        pixel[0] = darken(pixel[0], GetBValue(baseColor));
        pixel[1] = darken(pixel[1], GetGValue(baseColor));
        pixel[2] = darken(pixel[2], GetRValue(baseColor));
        return;
    }
    const auto shade = [percentage](int c, int b)
    { return BYTE(std::min(255, (3 * std::clamp(c * percentage / 100, 0, 255) + b) / 4)); };
    pixel[0] = shade(pixel[0], GetBValue(baseColor));
    pixel[1] = shade(pixel[1], GetGValue(baseColor));
    pixel[2] = shade(pixel[2], GetRValue(baseColor));
}

void DrawSavedStrip(HDC dc, CBitmap* saved, int x, int y, int width, int height)
{
    DrawStateW(dc, nullptr, nullptr, LPARAM(saved->GetSafeHandle()), 0, x, y, width, height, DST_BITMAP);
}

// Keeps what the screen shows under a shadow strip, for drawing it back later.
void SaveStrip(HDC dc, CBitmap* save, int x, int y, int width, int height, int bitmapWidth, int bitmapHeight)
{
    save->DeleteObject();
    HBITMAP bitmap = CreateCompatibleBitmap(dc, bitmapWidth, bitmapHeight);
    if (bitmap == nullptr)
        return;
    save->Attach(bitmap);
    CZUVIBitmapDC memory(bitmap, dc);
    BitBlt(memory.Dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
}

// Where a context draws into known pixels of a DIB section, moving coordinates only (no scaling
// or mirroring) and clipping to one rectangle: the device point of the logical origin and that
// rectangle in device coordinates. Elsewhere topRow stays null.
struct TargetPixels
{
    BYTE* topRow = nullptr;
    ptrdiff_t stride = 0;
    POINT offset = {};
    RECT clip = {};

    TargetPixels(HDC target, const CZUVIDrawManager::XPixels& pixels)
    {
        if (pixels.bits == nullptr || !OriginOf(target, offset))
            return;
        const int kind = GetClipBox(target, &clip);
        if (kind != SIMPLEREGION && kind != NULLREGION)
            return;
        if (kind == NULLREGION)
            clip = RECT{};
        OffsetRect(&clip, offset.x, offset.y);
        const RECT bounds = {0, 0, pixels.width, pixels.height};
        IntersectRect(&clip, &clip, &bounds);
        topRow = pixels.bits;
        stride = ptrdiff_t(pixels.width) * 4;
    }

private:
    // The device point of the logical origin where coordinates only move. Pixels as units, no
    // world transform and nothing mirrored make it the two origins' difference, read from the
    // context's own state rather than transformed by the system.
    static bool OriginOf(HDC target, POINT& origin)
    {
        POINT viewport = {};
        POINT window = {};
        if (GetMapMode(target) == MM_TEXT && GetGraphicsMode(target) == GM_COMPATIBLE && GetLayout(target) == 0 &&
            GetViewportOrgEx(target, &viewport) && GetWindowOrgEx(target, &window))
        {
            origin = POINT{viewport.x - window.x, viewport.y - window.y};
            return true;
        }
        POINT axes[3] = {{0, 0}, {1, 0}, {0, 1}};
        if (!LPtoDP(target, axes, 3) || axes[1].x - axes[0].x != 1 || axes[1].y != axes[0].y ||
            axes[2].x != axes[0].x || axes[2].y - axes[0].y != 1)
            return false;
        origin = axes[0];
        return true;
    }
};

// The box of an object and its shadow, where its pixels are shaded: in the target's own pixels
// where its owner told them (see TargetPixels), else on a canvas the box is copied to and
// back. One copy each way costs less than the two thin bands the shadow changes, a copy each way
// each, for the small objects that draw shadows by the hundred (a planner's appointments); the
// target's own pixels need neither.
class ShadowBox
{
public:
    ShadowBox(HDC target, const CZUVIDrawManager::XPixels& targetPixels, int x0, int top, int width, int height,
              int depth)
        : m_target(target), m_x0(x0), m_top(top), m_boxWidth(width + depth), m_boxHeight(height - 1 + depth)
    {
        const TargetPixels pixels(target, targetPixels);
        if (pixels.topRow != nullptr)
        {
            m_topRow = pixels.topRow;
            m_stride = pixels.stride;
            m_left = x0 + pixels.offset.x;
            m_firstRow = top + pixels.offset.y;
            m_shown = pixels.clip;
            OffsetRect(&m_shown, -m_left, -m_firstRow);
            return;
        }
        m_dc = Canvas().Reserve(m_boxWidth, m_boxHeight);
        if (m_dc == nullptr)
            return;
        m_topRow = Canvas().Pixel(0, 0);
        m_stride = Canvas().Pixel(0, 1) - m_topRow;
        m_shown = RECT{0, 0, m_boxWidth, m_boxHeight};
    }
    ~ShadowBox()
    {
        if (m_dc != nullptr)
            Canvas().Done();
    }
    ShadowBox(const ShadowBox&) = delete;
    ShadowBox& operator=(const ShadowBox&) = delete;

    bool IsValid() const { return m_topRow != nullptr; }
    void CopyIn() const
    {
        if (m_dc != nullptr)
            BitBlt(m_dc, 0, 0, m_boxWidth, m_boxHeight, m_target, m_x0, m_top, SRCCOPY);
        GdiFlush();
        if (m_dc == nullptr)
            AskForShownRows();
    }
    void CopyOut() const
    {
        if (m_dc != nullptr)
            BitBlt(m_target, m_x0, m_top, m_boxWidth, m_boxHeight, m_dc, 0, 0, SRCCOPY);
    }
    // Pixel (column, row) of the box, or null where the target's clip leaves it out.
    BYTE* Pixel(int column, int row) const
    {
        if (column < m_shown.left || column >= m_shown.right || row < m_shown.top || row >= m_shown.bottom)
            return nullptr;
        return m_topRow + ptrdiff_t(m_firstRow + row) * m_stride + ptrdiff_t(m_left + column) * 4;
    }

private:
    // The target's rows are far apart in a large buffer, and the shading walks down the box's
    // sides a pixel a row: asked for at once, the rows' lines come in together rather than one
    // after the other.
    void AskForShownRows() const
    {
        if (m_shown.left >= m_shown.right)
            return;
        for (int row = m_shown.top; row < m_shown.bottom; ++row)
        {
            const BYTE* pRow = m_topRow + ptrdiff_t(m_firstRow + row) * m_stride + ptrdiff_t(m_left) * 4;
            for (int column = m_shown.left; column < m_shown.right; column += 16)
                __builtin_prefetch(pRow + ptrdiff_t(column) * 4, 1);
            __builtin_prefetch(pRow + ptrdiff_t(m_shown.right - 1) * 4, 1);
        }
    }

    // Kept for the next shadow: a planner paints one shadow per appointment, and a new DIB section
    // and context for each took most of its paint time. Shadows are drawn on the UI thread only.
    static CZUVIReusedCanvas& Canvas()
    {
        static CZUVIReusedCanvas canvas;
        return canvas;
    }

    HDC m_target;
    int m_x0;
    int m_top;
    int m_boxWidth;
    int m_boxHeight;
    HDC m_dc = nullptr;
    BYTE* m_topRow = nullptr;  // row 0 of the pixels shaded, of the target or of the canvas
    ptrdiff_t m_stride = 0;
    int m_left = 0;  // the box's first column and row in them
    int m_firstRow = 0;
    RECT m_shown = {};  // the part of the box the target shows, in the box's coordinates
};

}  // namespace

BOOL CZUVIDrawManager::DrawShadow(const RECT& rect, int depth, int farPercentage, int nearPercentage,
                                  CBitmap* saveRight, CBitmap* saveBottom, COLORREF baseColor, BOOL rightSide)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (depth <= 0 || width <= 0 || height <= 0 || depth >= width || depth >= height)
        return TRUE;
    if (baseColor == kNoColor)
        baseColor = RGB(0xC0, 0xC0, 0xC0);

    HDC dc = m_dc.GetSafeHdc();
    const int x0 = rightSide ? rect.left : rect.left - depth;
    const int stripX = rightSide ? rect.right : rect.left - depth;
    if (saveRight != nullptr && saveBottom != nullptr && saveRight->GetSafeHandle() != nullptr &&
        saveBottom->GetSafeHandle() != nullptr)
    {
        DrawSavedStrip(dc, saveRight, stripX, rect.top, depth, height + depth);
        DrawSavedStrip(dc, saveBottom, x0, rect.bottom, width + depth, depth);
        return TRUE;
    }

    const ShadowBox box(dc, m_target, x0, rect.top, width, height, depth);
    if (!box.IsValid())
        return FALSE;
    box.CopyIn();
    // (x, y) count from the box's top-left corner, y from 1; the far side mirrors for a left shadow.
    const auto shade = [&](int x, int y, int percentage)
    {
        if (BYTE* pixel = box.Pixel(rightSide ? x : width + depth - x, y - 1))
            ShadePixel(pixel, percentage, baseColor);
    };
    const int step = (nearPercentage - farPercentage) / depth;
    for (int c = 0; c < depth; ++c)
    {
        const int nearSide = nearPercentage - c * step;
        const int corner = nearPercentage - (depth - c) * step;
        for (int x = 2 * depth - c; x < width + c; ++x)
            shade(x, height + c, nearSide);
        for (int y = height; y < height + depth - c; ++y)
            shade(depth + c, y, corner);
        for (int y = 2 * depth - c; y <= height + c; ++y)
            shade(width + c, y, nearSide);
        for (int x = width; x < width + depth - c; ++x)
            shade(x, depth + c, corner);
    }
    box.CopyOut();

    if (saveRight != nullptr)
        SaveStrip(dc, saveRight, stripX, rect.top, depth, height + depth, depth + 1, height + depth);
    if (saveBottom != nullptr)
        SaveStrip(dc, saveBottom, x0, rect.bottom, width + depth, depth, width + depth, depth + 1);
    return TRUE;
}
