/*
 * Draws shapes, lines and copies into small memory bitmaps and compares single pixels with a known
 * background and ink colour. Drawing tests run on a fixture that binds the blend functions first.
 * Further tests cover helper objects that act through their lifetime: state is put back, or a
 * layer composited, when the scope closes, so results are read after the brace. The final test
 * uses a real window, moves the cursor and pumps messages until the leave notification arrives.
 */
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIAlphaDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Alpha 0 sets untouched pixels apart from opaque drawing, so a test for equality with this value
// also notices a change of alpha alone.
constexpr DWORD kBackground = Argb(0, 10, 20, 30);
constexpr COLORREF kInk = RGB(200, 40, 0);
constexpr DWORD kInkPixel = Argb(255, 200, 40, 0);

// Per-pixel alpha is what the library runs with: msimg32 bound as the first image strip does.
class DrawManagerShapes : public ::testing::Test
{
protected:
    void SetUp() override { CZUVIToolBarImages::BindBlendFunctions(); }
};

// Draws on a background of kBackground; AlphaBlend leaves the destination's alpha as it blends it.
bool IsInk(DWORD pixel)
{
    return (pixel & 0xFFFFFF) == (kInkPixel & 0xFFFFFF);
}

}  // namespace

TEST_F(DrawManagerShapes, RectangleOutlineKeepsTheInteriorAndFillIsOpaque)
{
    DibDC dib(6, 5);
    dib.Fill(kBackground);
    CZUVIDrawManager dm(dib.Cdc());
    // Right and bottom are exclusive: the outline's last pixel is (4, 3), and (5, 4) stays
    // background.
    dm.DrawRect(RECT{1, 1, 5, 4}, kNoColor, kInk);
    EXPECT_TRUE(IsInk(dib.Pixel(1, 1)));
    EXPECT_TRUE(IsInk(dib.Pixel(4, 3)));
    EXPECT_EQ(dib.Pixel(2, 2), kBackground);
    EXPECT_EQ(dib.Pixel(0, 0), kBackground);

    dm.DrawRect(RECT{1, 1, 5, 4}, RGB(0, 0, 255), kNoColor);
    EXPECT_EQ(dib.Pixel(2, 2), Argb(255, 0, 0, 255));
    EXPECT_EQ(dib.Pixel(5, 4), kBackground);
    // With neither a fill nor an outline colour the call draws nothing.
    dm.DrawRect(RECT{0, 0, 6, 5}, kNoColor, kNoColor);
    EXPECT_EQ(dib.Pixel(0, 0), kBackground);
}

// The canvas a filled shape leaves to the thread is taken again by an outline of its size: the
// outline's inside still shows what lay below.
TEST_F(DrawManagerShapes, OutlineOnAReusedCanvasKeepsWhatLayBelow)
{
    DibDC dib(11, 4);
    dib.Fill(kBackground);
    CZUVIDrawManager dm(dib.Cdc());
    // Both rectangles are 5 by 4. Blue left over at (2, 1) of the canvas would surface at (8, 1)
    // of the bitmap.
    dm.DrawRect(RECT{0, 0, 5, 4}, RGB(0, 0, 255), kNoColor);
    dm.DrawRect(RECT{6, 0, 11, 4}, kNoColor, kInk);
    EXPECT_TRUE(IsInk(dib.Pixel(6, 0)));
    EXPECT_TRUE(IsInk(dib.Pixel(10, 3)));
    EXPECT_EQ(dib.Pixel(8, 1), kBackground);
    EXPECT_EQ(dib.Pixel(8, 2), kBackground);
}

TEST_F(DrawManagerShapes, LinesFollowTheirDashPattern)
{
    DibDC dib(12, 3);
    dib.Fill(kBackground);
    CZUVIDrawManager dm(dib.Cdc());
    // A line whose ends coincide draws nothing, not even a single pixel.
    dm.DrawLine(4, 1, 4, 1, kInk);
    EXPECT_EQ(dib.Pixel(4, 1), kBackground);

    dm.DrawLine(0, 1, 9, 1, kInk, 2);
    // A dash value of 2 inks two pixels and skips three, so the pattern repeats every five: 0 and
    // 1, then 5 and 6.
    const bool expected[10] = {true, true, false, false, false, true, true, false, false, false};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(IsInk(dib.Pixel(x, 1)), expected[x]) << x;

    dm.DrawLine(11, 2, 9, 0, kInk);  // a diagonal, both ends included
    EXPECT_TRUE(IsInk(dib.Pixel(11, 2)));
    EXPECT_TRUE(IsInk(dib.Pixel(10, 1)));
    EXPECT_TRUE(IsInk(dib.Pixel(9, 0)));

    // Whole coordinates fall on the middle of a pixel. If they fell on its edge, the line would be
    // shared by two rows and red would stay below 200.
    dm.DrawLineA(0.0, 0.0, 8.0, 0.0, kInk);  // on the pixel row: full coverage inside
    EXPECT_EQ(dib.At(4, 0)[2], 200);
}

// A polyline looks as its lines drawn one by one do, where they cross and meet too, whether its
// points lie close (one canvas) or far apart (a canvas a run).
TEST_F(DrawManagerShapes, PolylineMatchesItsLinesDrawnOneByOne)
{
    // The first set stays within 17 pixels, crosses itself and repeats a point, which gives a
    // segment of no length. The second spans about 90 pixels each way.
    const std::vector<std::vector<CZUVIDrawManager::PointA>> cases{
        {{1.3, 1.7}, {14.2, 9.5}, {3.5, 12.25}, {16.8, 2.1}, {16.8, 2.1}, {8., 15.5}},
        {{1., 1.}, {90., 2.5}, {2., 3.}, {1.5, 90.}, {89., 88.}}};
    for (const auto& points : cases)
    {
        DibDC single(96, 96);
        DibDC together(96, 96);
        single.Fill(kBackground);
        together.Fill(kBackground);
        CZUVIDrawManager one(single.Cdc());
        for (size_t i = 1; i < points.size(); ++i)
            one.DrawLineA(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, kInk);
        CZUVIDrawManager all(together.Cdc());
        // Neighbouring segments share an end point, so the pixels there are blended once per
        // segment, and the polyline has to reproduce that.
        all.DrawPolylineA(points, kInk);
        int inked = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
            {
                inked += single.Pixel(x, y) != kBackground;
                // Two levels of tolerance leave room for rounding when segments are gathered on a
                // canvas instead of being blended one at a time.
                for (int channel = 0; channel < 4; ++channel)
                    ASSERT_NEAR(single.At(x, y)[channel], together.At(x, y)[channel], 2) << x << "," << y;
            }
        // Two empty bitmaps would match as well, so enough pixels must have been drawn.
        EXPECT_GT(inked, 40);
    }
}

TEST_F(DrawManagerShapes, EllipsesAndArcs)
{
    DibDC dib(21, 21);
    dib.Fill(kBackground);
    CZUVIDrawManager dm(dib.Cdc());
    // A box only two pixels wide is too narrow for an ellipse, and nothing is drawn.
    dm.DrawEllipse(RECT{0, 0, 2, 21}, kInk, kInk);
    EXPECT_EQ(dib.Pixel(1, 10), kBackground);

    dm.DrawEllipse(RECT{0, 0, 21, 21}, RGB(0, 0, 255), kInk);
    EXPECT_EQ(dib.Pixel(10, 10), Argb(255, 0, 0, 255));
    EXPECT_TRUE(IsInk(dib.Pixel(0, 10)));     // the leftmost point of the outline
    EXPECT_EQ(dib.Pixel(0, 0), kBackground);  // the corner is outside

    // One point of the outline in each quarter, away from the quarters' ends.
    const auto touched = [&](int x, int y) { return dib.Pixel(x, y) != kBackground; };
    dib.Fill(kBackground);
    // Angles start at three o'clock and run counter-clockwise, so 0 to 90 is the upper right
    // quarter. Its middle is 7 pixels right of and above the centre (10, 10), which is (17, 3).
    dm.DrawArc(RECT{0, 0, 21, 21}, 0, 90, FALSE, kInk);
    EXPECT_TRUE(touched(17, 3));
    EXPECT_FALSE(touched(3, 3));
    EXPECT_FALSE(touched(3, 17));
    EXPECT_FALSE(touched(17, 17));

    dib.Fill(kBackground);
    // The TRUE flag with the same angles draws the other three quarters.
    dm.DrawArc(RECT{0, 0, 21, 21}, 0, 90, TRUE, kInk);
    EXPECT_FALSE(touched(17, 3));
    EXPECT_TRUE(touched(3, 3));
    EXPECT_TRUE(touched(3, 17));
    EXPECT_TRUE(touched(17, 17));
}

TEST_F(DrawManagerShapes, CheckMarkAndRotatedCopy)
{
    DibDC dib(12, 12);
    dib.Fill(kBackground);
    CZUVIDrawManager dm(dib.Cdc());
    dm.DrawCheckMark(RECT{1, 1, 11, 11}, kInk, 2);
    // RGB keeps red in the low byte, but a bitmap pixel keeps blue there. With red and blue
    // exchanged, RGB(0, 40, 200) is 0xC82800, which is kInk as it is stored.
    int inked = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            inked += (dib.Pixel(x, y) & 0xFFFFFF) == RGB(0, 40, 200);
    EXPECT_GT(inked, 10);

    DibDC source(3, 2);
    source.SetPixel(2, 0, Argb(0, 9, 9, 9));
    DibDC target(4, 4);
    target.Fill(kBackground);
    // The corners (0, 0) and (1, 2) are both included, which makes two columns by three rows for a
    // source of three by two.
    CZUVIDrawManager(target.Cdc()).DrawRotated(0, 0, 1, 2, source.Cdc(), FALSE);
    EXPECT_EQ(target.Pixel(0, 2) & 0xFFFFFF, Argb(0, 9, 9, 9));  // source (2, 0) lands at (0, 2)
}

TEST_F(DrawManagerShapes, CheckMarkOnGlassIsDrawnOpaqueLineByLine)
{
    const auto opaqueInk = [](BOOL onGlass)
    {
        DibDC dib(12, 12);
        // The glass setting holds while this object lives, so it has to exist before the drawing
        // call and outlast it.
        CZUVIDrawOnGlass glass(onGlass);
        CZUVIDrawManager(dib.Cdc()).DrawCheckMark(RECT{1, 1, 11, 11}, kInk, 2);
        int count = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                count += dib.Pixel(x, y) == kInkPixel;
        EXPECT_EQ(dib.Pixel(1, 6) == kInkPixel, bool(onGlass));  // where the first stroke starts
        EXPECT_EQ(dib.Pixel(3, 6) == kInkPixel, bool(onGlass));  // where the second pass starts
        return count;
    };
    EXPECT_EQ(opaqueInk(FALSE), 0);  // GDI's pen leaves alpha 0
    EXPECT_GT(opaqueInk(TRUE), 20);
}

TEST_F(DrawManagerShapes, AlphaDcCompositesWhatWasDrawn)
{
    DibDC dib(10, 4);
    dib.Fill(kBackground);
    {
        // The last argument is the opacity. The layer reaches the bitmap when this object is
        // destroyed, and at 0.0 the filled rectangle leaves no trace.
        CZUVIAlphaDC alpha(dib.Cdc(), RECT{2, 0, 8, 4}, 0.0);
        HBRUSH brush = CreateSolidBrush(kInk);
        RECT drawn{2, 0, 8, 4};
        FillRect(alpha.GetSafeHdc(), &drawn, brush);
        DeleteObject(brush);
    }
    EXPECT_EQ(dib.Pixel(4, 1), kBackground);
    {
        CZUVIAlphaDC alpha(dib.Cdc(), RECT{2, 0, 8, 4}, 1.0);
        HBRUSH brush = CreateSolidBrush(kInk);
        RECT drawn{3, 1, 5, 3};  // logical coordinates of the target
        FillRect(alpha.GetSafeHdc(), &drawn, brush);
        DeleteObject(brush);
    }
    // The fill from (3, 1) to (5, 3) shows at the same coordinates in the target although the
    // layer itself begins at x = 2.
    EXPECT_TRUE(IsInk(dib.Pixel(3, 1)));
    EXPECT_TRUE(IsInk(dib.Pixel(4, 2)));
    EXPECT_EQ(dib.Pixel(6, 1), kBackground);  // inside the rectangle but not drawn
    EXPECT_EQ(dib.Pixel(1, 1), kBackground);
}

TEST_F(DrawManagerShapes, SelectorsPutBackWhatTheyReplaced)
{
    DibDC dib(2, 2);
    CDC& dc = dib.Cdc();
    SetTextColor(dc.GetSafeHdc(), RGB(1, 2, 3));
    {
        // This colour value means no change. The selector below is destroyed first, so the two
        // unwind in reverse order.
        CZUVITextColorSelector keep(dc, 0xFF000000);
        EXPECT_EQ(GetTextColor(dc.GetSafeHdc()), RGB(1, 2, 3));
        CZUVITextColorSelector change(dc, RGB(9, 9, 9));
        EXPECT_EQ(GetTextColor(dc.GetSafeHdc()), RGB(9, 9, 9));
    }
    EXPECT_EQ(GetTextColor(dc.GetSafeHdc()), RGB(1, 2, 3));

    // The handles themselves are compared later, so an equal but newly made pen would not pass.
    HGDIOBJ pen = GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH);
    const int mode = GetBkMode(dc.GetSafeHdc());
    {
        CZUVIPenSelector penSelector(dc, RGB(255, 0, 0), 2);
        CZUVIBrushSelector brushSelector(dc, RGB(0, 255, 0));
        CZUVIFontSelector fontSelector(dc, nullptr, RGB(4, 5, 6), TRUE);
        EXPECT_NE(GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen);
        EXPECT_NE(GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH), brush);
        EXPECT_EQ(GetBkMode(dc.GetSafeHdc()), TRANSPARENT);
        EXPECT_EQ(GetTextColor(dc.GetSafeHdc()), RGB(4, 5, 6));
    }
    EXPECT_EQ(GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetBkMode(dc.GetSafeHdc()), mode);
    EXPECT_EQ(GetTextColor(dc.GetSafeHdc()), RGB(1, 2, 3));
}

// Changing the state several times through the same selectors still ends in the state found before
// the first change, with or without a clip region, and leaves none of the selectors' own objects.
TEST_F(DrawManagerShapes, SelectorsUsedSeveralTimesPutBackTheFirstState)
{
    DibDC dib(8, 8);
    CDC& dc = dib.Cdc();
    CRgn found;
    found.CreateRectRgn(1, 1, 7, 7);
    // The first round starts with a clip region, the second with none, because putting back "no
    // region" is a case of its own.
    for (CRgn* clipFound : {&found, static_cast<CRgn*>(nullptr)})
    {
        dc.SelectClipRgn(clipFound);
        // The snapshot and the object count are taken before any selector exists and serve as the
        // reference after the scope.
        const DcState before(dib.Dc());
        const DWORD objects = GdiObjectCount();
        {
            // Declared before the selector, so it is destroyed after it; a pen must not be deleted
            // while it is still selected.
            CPen other;
            other.CreatePen(PS_DOT, 1, RGB(1, 1, 1));
            CZUVIPenSelector pen(dc, RGB(255, 0, 0));
            pen.Select(&other);
            CZUVIBrushSelector brush(dc, RGB(0, 255, 0));
            brush.Select(::GetStockObject(NULL_BRUSH));
            CZUVITextColorSelector text(dc);
            text.Set(RGB(1, 2, 3));
            // Only the colour found before the first Set may come back. A selector that saved
            // again here would restore RGB(1, 2, 3).
            text.Set(RGB(4, 5, 6));
            CZUVIBkColorSelector background(dc, RGB(7, 8, 9));
            background.Set(RGB(10, 11, 12));
            CZUVIBkModeSelector mode(dc, TRANSPARENT);
            CZUVIFontSelector font(dc, nullptr);
            font.SelectFont(&ZUVIGlobalData.boldFont);
            CRgn corner;
            corner.CreateRectRgn(0, 0, 3, 3);
            // The region shrinks from (0, 0, 3, 3) to (1, 1, 3, 3) and then loses the pixel (1,
            // 1), so it differs from the starting clip in both rounds.
            CZUVIClipSelector clip(dc, &corner);
            clip.Intersect(CRect(1, 1, 5, 5));
            clip.Exclude(CRect(1, 1, 2, 2));
            // Proves that each kind of state really was changed; without it the empty result after
            // the scope would mean little.
            EXPECT_EQ(DcState(dib.Dc()).ChangesSince(before),
                      "pen, brush, font, text colour, background colour, background mode, clip region");
        }
        EXPECT_EQ(DcState(dib.Dc()).ChangesSince(before), "");
        // A leaked pen, brush or region would raise the count, while a lower count does no harm.
        EXPECT_LE(GdiObjectCount(), objects);
    }
}

// The bitmap is drawn on while the helper lives and is free for another context afterwards.
TEST_F(DrawManagerShapes, BitmapDCHoldsItsBitmapForItsLifetimeOnly)
{
    TestDib bitmap(4, 4);
    bitmap.Fill(0);
    {
        CZUVIBitmapDC memory(bitmap.Handle());
        ASSERT_TRUE(memory.IsValid());
        PatBlt(memory.Dc(), 0, 0, 4, 4, WHITENESS);
        // GDI lets a bitmap be selected into one memory context at a time, so the second helper
        // cannot take it while the first lives.
        CZUVIBitmapDC elsewhere(bitmap.Handle());
        EXPECT_FALSE(elsewhere.IsValid());
    }
    EXPECT_EQ(bitmap.Pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    CZUVIBitmapDC next(bitmap.Handle());
    EXPECT_TRUE(next.IsValid());
}

namespace
{

// Notes messages as window properties, which the test polls with GetPropW. The value is 1 because
// a missing property reads as null.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE)
        SetPropW(hwnd, L"left", HANDLE(1));
    if (message == WM_TIMER && wParam == 2)
        SetPropW(hwnd, L"own timer", HANDLE(1));
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

TEST(TrackMouse, PostsMouseLeaveAndLeavesTheControlsTimersAlone)
{
    // The size field is wrong and there is no window, so the request must be turned down.
    TRACKMOUSEEVENT request{15, TME_LEAVE, nullptr, 0};
    EXPECT_FALSE(ZUVITrackMouse(&request));

    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TrackMouseTestWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr,
                                nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // The structure is valid now, but hover tracking is not offered and is refused as well.
    request = {sizeof(request), TME_HOVER, hwnd, 0};
    EXPECT_FALSE(ZUVITrackMouse(&request));

    // The control runs its own timer 2 (the value of TME_LEAVE) beside the emulation.
    SetTimer(hwnd, 2, 30, nullptr);
    // Places the cursor inside the window, which covers 100 to 150 in both directions, so that the
    // later move to (400, 400) is a real leave.
    SetCursorPos(120, 120);
    request = {sizeof(request), TME_LEAVE, hwnd, 0};
    ASSERT_TRUE(ZUVITrackMouse(&request));
    SetCursorPos(400, 400);

    const DWORD deadline = GetTickCount() + 2000;
    MSG message;
    // Timer messages arrive only while the thread pumps its queue. The loop ends at the first
    // WM_MOUSELEAVE or after two seconds, so a missing message fails the test instead of hanging
    // it.
    while (GetPropW(hwnd, L"left") == nullptr && GetTickCount() < deadline)
    {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
    EXPECT_NE(GetPropW(hwnd, L"left"), nullptr);
    // Clears the ticks seen so far, so that only one arriving after the leave can set the mark
    // again. At 30 ms a tick, 300 ms leave room for several.
    SetPropW(hwnd, L"own timer", nullptr);
    const DWORD later = GetTickCount() + 300;
    while (GetTickCount() < later)
    {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    }
    EXPECT_NE(GetPropW(hwnd, L"own timer"), nullptr);  // still ticking after the leave
    // Properties are removed while the window still exists, and the class is unregistered last
    // because that fails while a window of it remains.
    RemovePropW(hwnd, L"left");
    RemovePropW(hwnd, L"own timer");
    DestroyWindow(hwnd);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}
