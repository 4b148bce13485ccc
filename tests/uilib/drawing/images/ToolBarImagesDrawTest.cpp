/*
 * Draws small, known image strips into memory bitmaps and reads single pixels back to check
 * CZUVIToolBarImages. Most tests follow one sequence: fill the target with a paper colour, call
 * PrepareDrawImage, draw cells with DrawInternal, then call EndDrawImage with the same state. Draw
 * wraps such a sequence into one call. The image context, the theme flags, the global colours and
 * the glass setting are shared by the whole process, so tests that change them put them back.
 * Results are usually masked to 24 bits, because GDI does not maintain the alpha byte.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace
{

// COLORREF keeps red in its lowest byte, while a DIB pixel read as a DWORD keeps blue there. The
// other two constants are already DIB pixels; this one must go through PixelOf first.
constexpr COLORREF kKeyMagenta = RGB(255, 0, 255);
constexpr DWORD kSquareRed = 0x00FF0000;
constexpr DWORD kPaperColor = 0x00336699;

DWORD PixelOf(COLORREF color)
{
    return DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | GetBValue(color);
}
BYTE RedOf(DWORD pixel)
{
    return BYTE(pixel >> 16);
}
BYTE GreenOf(DWORD pixel)
{
    return BYTE(pixel >> 8);
}
BYTE BlueOf(DWORD pixel)
{
    return BYTE(pixel);
}

// Two 8 x 8 cells: a 4 x 4 square at (2, 2) on magenta, then plain magenta. 32-bit cells are an
// opaque square on transparent black instead.
void FillCells(TestDib& strip, int bits, DWORD squareColor)
{
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
        {
            // Columns and rows 2 to 5 are filled, which leaves a two-pixel border all round. The
            // tests probe that border to see that the background stays transparent.
            const bool square = x >= 2 && x < 6 && y >= 2 && y < 6;
            if (bits == 32)
                strip.SetPixel(x, y, square ? squareColor | 0xFF000000 : 0);
            else
                strip.SetPixel(x, y, square ? squareColor : PixelOf(kKeyMagenta));
        }
}

// The two cells as an 8-bit palette bitmap, as bitmap resources of few colours load.
HBITMAP PaletteCells()
{
    // BITMAPINFO has room for just one colour, so this layout adds the second directly behind the
    // header. The height of -8 makes the rows top-down, and the RGBQUADs list blue first: entry 0
    // is magenta, entry 1 red.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{{sizeof(BITMAPINFOHEADER), 16, -8, 1, 8, BI_RGB, 0, 0, 0, 2, 2}, {{255, 0, 255, 0}, {0, 0, 255, 0}}};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    // Sixteen 8-bit pixels already fill a multiple of 4 bytes, so rows follow each other without
    // padding.
    auto* row = static_cast<BYTE*>(bits);
    for (int y = 0; y < 8; ++y, row += 16)
        for (int x = 0; x < 16; ++x)
            row[x] = x >= 2 && x < 6 && y >= 2 && y < 6 ? 1 : 0;
    return bitmap;
}

// A store of the two cells at the given depth, magenta transparent below 32 bits.
class Strip
{
public:
    explicit Strip(int bits, DWORD squareColor = kSquareRed)
    {
        // The cell size has to be known before a bitmap is added, since it decides how the
        // 16-pixel width is divided: here into two cells of 8.
        images.SetImageSize(SIZE{8, 8});
        if (bits == 8)
        {
            HBITMAP cells = PaletteCells();
            // The source bitmap is freed right after this call here and in the other branch, so
            // all later drawing depends on the pixels the store holds itself.
            EXPECT_EQ(images.AddImage(cells, TRUE, FALSE, FALSE), 1);
            DeleteObject(cells);
        }
        else
        {
            TestDib cells(16, 8, bits);
            FillCells(cells, bits, squareColor);
            EXPECT_EQ(images.AddImage(cells.Handle(), TRUE, FALSE, FALSE), 1);
        }
        // 32-bit cells carry their transparency in the alpha and get no key colour.
        if (bits < 32)
            images.SetTransparentColor(kKeyMagenta);
    }
    CZUVIToolBarImages images;
};

struct StateCase
{
    const char* name;
    int bits;
    BOOL hot, disabled, indeterminate, shadow;
};

// What one image state leaves at the square's centre and on the cell's transparent background.
void ExpectState(const StateCase& c, DWORD square, DWORD background)
{
    SCOPED_TRACE(c.name);
    // The order of the branches settles which state counts if several flags were set: shadow, then
    // indeterminate, then disabled, then hot. The cases in use set at most one flag each.
    if (c.shadow)
    {
        EXPECT_EQ(square, PixelOf(ZUVIGlobalData.buttonShadowColor));
        EXPECT_EQ(background, kPaperColor);
    }
    else if (c.indeterminate)
    {
        EXPECT_EQ(square, PixelOf(ZUVIGlobalData.buttonShadowColor));
        EXPECT_NE(background, kPaperColor);  // the light pattern around the image
    }
    else if (c.disabled)
    {
        // Equal channels mean grey, whatever its level. The 8-bit case is painted in
        // buttonShadowColor, so this also relies on that system colour being a neutral grey.
        EXPECT_EQ(RedOf(square), GreenOf(square));
        EXPECT_EQ(GreenOf(square), BlueOf(square));
        EXPECT_EQ(background, kPaperColor);
    }
    else if (c.hot)
    {
        EXPECT_EQ(square, kSquareRed);
        // The hot state paints a highlight behind the image, so even the transparent part of the
        // cell must change.
        EXPECT_NE(background, kPaperColor);
    }
    else
    {
        EXPECT_EQ(square, kSquareRed);
        EXPECT_EQ(background, kPaperColor);
    }
}

}  // namespace

TEST(ToolBarImagesDraw, EveryStateOfATransparentColourStrip)
{
    const StateCase cases[] = {
        {"normal", 24, FALSE, FALSE, FALSE, FALSE},  {"hot", 24, TRUE, FALSE, FALSE, FALSE},
        {"disabled", 24, FALSE, TRUE, FALSE, FALSE}, {"indeterminate", 24, FALSE, FALSE, TRUE, FALSE},
        {"shadow", 24, FALSE, FALSE, FALSE, TRUE},   {"disabled 8-bit", 8, FALSE, TRUE, FALSE, FALSE},
    };
    for (const StateCase& c : cases)
    {
        Strip strip(c.bits);
        DibDC target(40, 20);
        target.Fill(kPaperColor);
        CZUVIImageDrawState state;
        ASSERT_TRUE(strip.images.PrepareDrawImage(state));
        EXPECT_TRUE(strip.images.DrawInternal(&target.Cdc(), 10, 6, 0, c.hot, c.disabled, c.indeterminate, c.shadow));
        // The strip has two cells, so 2 is the first index out of range; it is refused without
        // ending the sequence.
        EXPECT_FALSE(strip.images.DrawInternal(&target.Cdc(), 10, 6, 2));
        strip.images.EndDrawImage(state);
        // The cell is drawn at (10, 6), so its square covers (12, 8) to (15, 11). The point (13,
        // 9) lies inside it, and (10, 6) is the cell's transparent corner.
        ExpectState(c, target.Pixel(13, 9) & 0xFFFFFF, target.Pixel(10, 6) & 0xFFFFFF);
    }
}

// Below 24 bits the disabled look is made of two silhouettes: one in the highlight colour, shifted
// by one pixel, and over it one in the shadow colour. The shape ends at (15, 11), so (16, 12)
// belongs to the shifted copy alone.
TEST(ToolBarImagesDraw, DisabledBelow24BitsIsEmbossedThroughTheMask)
{
    Strip strip(8);
    DibDC target(40, 20);
    target.Fill(kPaperColor);
    CZUVIImageDrawState state;
    ASSERT_TRUE(strip.images.PrepareDrawImage(state));
    ASSERT_TRUE(strip.images.DrawInternal(&target.Cdc(), 10, 6, 0, FALSE, TRUE));
    strip.images.EndDrawImage(state);
    EXPECT_EQ(target.Pixel(13, 9) & 0xFFFFFF, PixelOf(ZUVIGlobalData.buttonShadowColor));
    // the highlight copy shows one pixel right of and below the shape
    EXPECT_EQ(target.Pixel(16, 12) & 0xFFFFFF, PixelOf(ZUVIGlobalData.buttonHighlightColor));
    EXPECT_EQ(target.Pixel(11, 7) & 0xFFFFFF, kPaperColor);
}

TEST(ToolBarImagesDraw, AlphaStripOpacities)
{
    // expectedOpacity is the strength that should reach the target, which need not be the alpha
    // passed in: a disabled image has a fixed 127, and an inactive one drops to 150 only while
    // fading is on.
    struct Case
    {
        const char* name;
        BOOL fadeEveryDepth, disabled, inactive;
        BYTE alpha, expectedOpacity;
    } const cases[] = {
        {"plain", FALSE, FALSE, FALSE, 255, 255},
        {"opacity argument", FALSE, FALSE, FALSE, 64, 64},
        {"disabled ignores the argument", FALSE, TRUE, FALSE, 200, 127},
        {"inactive without fading", FALSE, FALSE, TRUE, 255, 255},
        {"inactive while fading", TRUE, FALSE, TRUE, 255, 150},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Strip strip(32);
        strip.images.SetFadeEveryDepth(c.fadeEveryDepth);
        DibDC target(20, 20);
        // On white, an opaque red square loses green in proportion to its opacity while red stays
        // at 255. Opacity 64 therefore leaves green at 255 - 64 = 191, give or take rounding.
        target.Fill(0x00FFFFFF);
        CZUVIImageDrawState state;
        ASSERT_TRUE(strip.images.PrepareDrawImage(state, SIZE{0, 0}, TRUE));
        ASSERT_TRUE(
            strip.images.DrawInternal(&target.Cdc(), 4, 4, 0, FALSE, c.disabled, FALSE, FALSE, c.inactive, c.alpha));
        strip.images.EndDrawImage(state);
        const DWORD square = target.Pixel(7, 7);
        EXPECT_EQ(RedOf(square), 255);
        EXPECT_NEAR(GreenOf(square), 255 - c.expectedOpacity, 2);
        EXPECT_EQ(target.Pixel(4, 4) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST(ToolBarImagesDraw, ShadowOnA256ColourDisplayDrawsNothing)
{
    Strip strip(24);
    DibDC target(20, 20);
    target.Fill(kPaperColor);
    // The colour depth is a process-wide setting, so it is saved here and put back before the
    // pixel is checked.
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 8;
    CZUVIImageDrawState state;
    ASSERT_TRUE(strip.images.PrepareDrawImage(state));
    // Drawing nothing still counts as success here; FALSE is kept for calls that could not be
    // served, such as a bad index.
    EXPECT_TRUE(strip.images.DrawInternal(&target.Cdc(), 4, 4, 0, FALSE, FALSE, FALSE, TRUE));
    strip.images.EndDrawImage(state);
    ZUVIGlobalData.bitsPerPixel = bits;
    EXPECT_EQ(target.Pixel(7, 7) & 0xFFFFFF, kPaperColor);
}

TEST(ToolBarImagesDraw, ScaledSequenceStretchesThroughTheWorkContext)
{
    for (int bits : {24, 32})
    {
        SCOPED_TRACE(bits);
        Strip strip(bits);
        DibDC target(40, 40);
        target.Fill(kPaperColor);
        CZUVIImageDrawState state;
        // Asking for 16 x 16 doubles the 8 x 8 cell, so the square moves from 2..5 to 4..11.
        // Offsets 5 and 10 fall inside it, offsets 1 and 14 outside.
        ASSERT_TRUE(strip.images.PrepareDrawImage(state, SIZE{16, 16}));
        ASSERT_TRUE(strip.images.DrawInternal(&target.Cdc(), 10, 10, 0));
        strip.images.EndDrawImage(state);
        EXPECT_EQ(target.Pixel(10 + 5, 10 + 5) & 0xFFFFFF, kSquareRed);
        EXPECT_EQ(target.Pixel(10 + 10, 10 + 10) & 0xFFFFFF, kSquareRed);
        EXPECT_EQ(target.Pixel(10 + 1, 10 + 1) & 0xFFFFFF, kPaperColor);
        EXPECT_EQ(target.Pixel(10 + 14, 10 + 14) & 0xFFFFFF, kPaperColor);
    }
}

TEST(ToolBarImagesDraw, DisabledStripIsBuiltGreyOnRequest)
{
    Strip strip(24);
    DibDC target(20, 20);
    target.Fill(kPaperColor);
    CZUVIImageDrawState state;
    // The flag has to be set before PrepareDrawImage, which reads it. DrawInternal is then called
    // without its disabled argument, so the grey can only come from the prepared strip.
    state.createDisabledImage = TRUE;
    ASSERT_TRUE(strip.images.PrepareDrawImage(state));
    ASSERT_TRUE(strip.images.DrawInternal(&target.Cdc(), 4, 4, 0));
    strip.images.EndDrawImage(state);
    const DWORD square = target.Pixel(7, 7);
    EXPECT_NE(square & 0xFFFFFF, kSquareRed);
    EXPECT_EQ(RedOf(square), GreenOf(square));
    EXPECT_EQ(target.Pixel(4, 4) & 0xFFFFFF, kPaperColor);
}

TEST(ToolBarImagesDraw, OneCallDrawAlignsAndClips)
{
    // (alignment, expected left edge of the square) in a 12-pixel-wide rectangle from x = 10
    struct Case
    {
        int horizontal;
        int squareLeft;
    } const cases[] = {{0, 12}, {1, 14}, {2, 16}};
    // The 8-pixel image leaves 4 of the 12 pixels free, so its left edge is at 10, 12 or 14. The
    // square starts two columns further in, at 12, 14 or 16. Checking the pixel on either side of
    // both edges catches a shift by one.
    for (int bits : {24, 32})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << bits << " bits, alignment " << c.horizontal);
            Strip strip(bits);
            DibDC target(40, 40);
            target.Fill(kPaperColor);
            ASSERT_TRUE(strip.images.Draw(&target.Cdc(), RECT{10, 10, 22, 18}, 0, c.horizontal, 0));
            EXPECT_EQ(target.Pixel(c.squareLeft - 1, 13) & 0xFFFFFF, kPaperColor);
            EXPECT_EQ(target.Pixel(c.squareLeft, 13) & 0xFFFFFF, kSquareRed);
            EXPECT_EQ(target.Pixel(c.squareLeft + 3, 13) & 0xFFFFFF, kSquareRed);
            EXPECT_EQ(target.Pixel(c.squareLeft + 4, 13) & 0xFFFFFF, kPaperColor);
        }
    }
    Strip strip(24);
    DibDC target(40, 40);
    target.Fill(kPaperColor);
    EXPECT_FALSE(strip.images.Draw(&target.Cdc(), RECT{10, 10, 22, 18}, -1));
    // A rectangle without width is refused just like a negative index.
    EXPECT_FALSE(strip.images.Draw(&target.Cdc(), RECT{10, 10, 10, 18}, 0));
    // a narrow rectangle cuts the centred image on both sides: columns 2..5 of 8 stay
    ASSERT_TRUE(strip.images.Draw(&target.Cdc(), RECT{10, 10, 14, 18}, 0, 1, 1));
    EXPECT_EQ(target.Pixel(10, 12) & 0xFFFFFF, kSquareRed);
    EXPECT_EQ(target.Pixel(13, 12) & 0xFFFFFF, kSquareRed);
    EXPECT_EQ(target.Pixel(14, 12) & 0xFFFFFF, kPaperColor);
    // alignment 3 stretches the cell across the rectangle
    ASSERT_TRUE(strip.images.Draw(&target.Cdc(), RECT{20, 20, 36, 36}, 0, 3, 3));
    EXPECT_EQ(target.Pixel(25, 25) & 0xFFFFFF, kSquareRed);
    EXPECT_EQ(target.Pixel(21, 21) & 0xFFFFFF, kPaperColor);
}

TEST(ToolBarImagesDraw, TransparentCopyWithoutTransparentBlt)
{
    // The right-to-left switch takes the mask path instead of the system's transparent copy.
    TestDib source(4, 1);
    source.SetPixel(0, 0, kSquareRed);
    source.SetPixel(1, 0, PixelOf(kKeyMagenta));
    source.SetPixel(2, 0, 0x000000FF);
    source.SetPixel(3, 0, PixelOf(kKeyMagenta));
    CDC sourceDc;
    // The context is only borrowed from the TestDib. Without the Detach at the end, the CDC
    // destructor would delete it as well.
    sourceDc.Attach(source.Dc());
    for (BOOL rtl : {FALSE, TRUE})
    {
        SCOPED_TRACE(rtl);
        DibDC target(10, 4);
        target.Fill(kPaperColor);
        CZUVIToolBarImages::SetMirrorOnLoad(rtl);
        // The 4 x 1 source is stretched to 8 x 2 at (1, 1), so each source pixel covers two
        // columns and two rows: red at x = 1 and 2, magenta at 3 and 4, blue at 5 and 6, magenta
        // at 7 and 8.
        CZUVIToolBarImages::DrawTransparent(&target.Cdc(), 1, 1, 4, 1, &sourceDc, 0, 0, kKeyMagenta, 8, 2);
        // The switch is static and would otherwise affect whatever is loaded or drawn afterwards.
        CZUVIToolBarImages::SetMirrorOnLoad(FALSE);
        EXPECT_EQ(target.Pixel(1, 1) & 0xFFFFFF, kSquareRed);
        EXPECT_EQ(target.Pixel(2, 2) & 0xFFFFFF, kSquareRed);
        EXPECT_EQ(target.Pixel(3, 1) & 0xFFFFFF, kPaperColor);
        EXPECT_EQ(target.Pixel(5, 1) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(target.Pixel(8, 1) & 0xFFFFFF, kPaperColor);
    }
    sourceDc.Detach();
}

TEST(ToolBarImagesDraw, ShadowAndFadedStripsFollowTheTheme)
{
    CZUVIVisualManager* theme = CZUVIVisualManager::GetCurrentManager();
    // Both theme flags must be on before a sequence begins, since PrepareDrawImage decides which
    // extra strips are needed.
    theme->m_bShadowHighlightedImage = 1;
    theme->m_bFadeInactiveImage = 1;
    const auto drawShadow = [](int bits)
    {
        Strip strip(bits);
        DibDC target(20, 20);
        target.Fill(kPaperColor);
        CZUVIImageDrawState state;
        EXPECT_TRUE(strip.images.PrepareDrawImage(state));
        EXPECT_TRUE(strip.images.DrawInternal(&target.Cdc(), 4, 4, 0, FALSE, FALSE, FALSE, TRUE));
        strip.images.EndDrawImage(state);
        EXPECT_EQ(target.Pixel(4, 4) & 0xFFFFFF, kPaperColor);
        return target.Pixel(7, 7) & 0xFFFFFF;
    };
    // With the theme flag on, the shadow takes a darkened bar face colour instead of
    // buttonShadowColor. Both depths must give the same silhouette, however their transparency is
    // stored.
    const DWORD silhouette = PixelOf(CZUVIDrawManager::ScaleColor(theme->GetBarFaceColor(), 67));
    EXPECT_EQ(drawShadow(24), silhouette);
    EXPECT_EQ(drawShadow(32), silhouette);
    ZUVIGlobalData.isHighContrastBlack = 1;
    EXPECT_EQ(drawShadow(24), PixelOf(ZUVIGlobalData.buttonShadowColor));  // no strip: through the mask
    ZUVIGlobalData.isHighContrastBlack = 0;

    // the faded strip lightens inactive images by 130 %; active ones come from the strip itself
    for (BOOL inactive : {FALSE, TRUE})
    {
        Strip strip(24, 0x00604020);
        strip.images.SetFadeEveryDepth(TRUE);
        DibDC target(20, 20);
        CZUVIImageDrawState state;
        ASSERT_TRUE(strip.images.PrepareDrawImage(state, SIZE{0, 0}, TRUE));
        ASSERT_TRUE(strip.images.DrawInternal(&target.Cdc(), 4, 4, 0, FALSE, FALSE, FALSE, FALSE, inactive));
        strip.images.EndDrawImage(state);
        // Each channel is multiplied by 1.3 and rounded: 0x60 = 96 gives 124.8, so 0x7D; 0x40 = 64
        // gives 83.2, so 0x53; 0x20 = 32 gives 41.6, so 0x2A.
        EXPECT_EQ(target.Pixel(7, 7) & 0xFFFFFF, inactive ? 0x007D532Au : 0x00604020u) << inactive;
    }
    // The theme object outlives this test, so its flags are cleared for the ones that follow.
    theme->m_bShadowHighlightedImage = 0;
    theme->m_bFadeInactiveImage = 0;
}

TEST(ToolBarImagesDraw, SequencesOfTwoThreadsTakeTurnsWhenMultiThreaded)
{
    // Both threads share the image context; each must see its own strip for its whole sequence.
    CZUVIToolBarImages::SetMultiThreaded(TRUE);
    // Each thread has its own strip, target and counter, so the image context is the only thing
    // they contend for. Failures are counted and checked after the join, which keeps the
    // assertions on the main thread.
    const auto drawMany = [](DWORD color, int* wrong)
    {
        Strip strip(24, color);
        DibDC target(20, 20);
        for (int i = 0; i < 300; ++i)
        {
            target.Fill(kPaperColor);
            CZUVIImageDrawState state;
            // A size other than the cell's own brings in the stretching path with its work
            // context, so more shared state is at stake. At 12 / 8 = 1.5 the square covers offsets
            // 3 to 8, and the pixel (8, 8) is offset 6.
            if (!strip.images.PrepareDrawImage(state, SIZE{12, 12}))
                ++*wrong;
            strip.images.DrawInternal(&target.Cdc(), 2, 2, 0);
            // Ending the sequence lets the other thread have its turn; a sequence left open would
            // hold on to the shared context.
            strip.images.EndDrawImage(state);
            if ((target.Pixel(8, 8) & 0xFFFFFF) != color)
                ++*wrong;
        }
    };
    int wrongRed = 0;
    int wrongBlue = 0;
    std::thread other(drawMany, 0x000000FFu, &wrongBlue);
    drawMany(kSquareRed, &wrongRed);
    // Both counters and the multi-thread setting may be touched only once the other thread has
    // finished.
    other.join();
    CZUVIToolBarImages::SetMultiThreaded(FALSE);
    EXPECT_EQ(wrongRed, 0);
    EXPECT_EQ(wrongBlue, 0);
}

TEST(ToolBarImagesDraw, OnGlassOpaqueStripsAreBlendedWithFullAlpha)
{
    // The blending functions must be bound before the glass cases, which depend on them to write
    // alpha.
    CZUVIToolBarImages::BindBlendFunctions();
    const auto drawSquare = [](int bits)
    {
        Strip strip(bits);
        DibDC target(12, 12);  // all zero: glass shows through wherever alpha stays 0
        CZUVIImageDrawState state;
        EXPECT_TRUE(strip.images.PrepareDrawImage(state));
        EXPECT_TRUE(strip.images.DrawInternal(&target.Cdc(), 2, 2, 0));
        strip.images.EndDrawImage(state);
        EXPECT_EQ(target.Pixel(2, 2), 0u) << bits;  // the transparent colour is never drawn
        return target.Pixel(5, 5);
    };
    EXPECT_EQ(drawSquare(24), kSquareRed);  // plain GDI leaves alpha 0
    {
        // Glass mode lasts as long as this object. The braces end it, and the check after them
        // confirms that the former setting came back.
        CZUVIDrawOnGlass glass;
        EXPECT_EQ(drawSquare(24), kSquareRed | 0xFF000000);
        EXPECT_EQ(drawSquare(8), kSquareRed | 0xFF000000);
    }
    EXPECT_FALSE(CZUVIToolBarImages::IsDrawOnGlass());
}

// The global light brush is, for the life of the object, a checkerboard of two colours stored at
// the given depth, as the global data makes it on 256 colours and fewer.
class ScopedCheckerLightBrush
{
public:
    ScopedCheckerLightBrush(WORD bitsPerPixel, COLORREF first, COLORREF second)
    {
        // A packed DIB, as CreateDIBPatternBrushPt expects it: header, colour table and pixel rows
        // without gaps between them.
        struct
        {
            BITMAPINFOHEADER header;
            RGBQUAD colors[2];
            BYTE rows[8 * 8];
        } pattern{};
        // The 2 near the end is the number of colours used. Without it an 8-bit DIB is taken to
        // have 256 table entries, and the rows would be looked for far behind their real place.
        pattern.header = {sizeof(BITMAPINFOHEADER), 8, 8, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 2, 0};
        pattern.colors[0] = {GetBValue(first), GetGValue(first), GetRValue(first), 0};
        pattern.colors[1] = {GetBValue(second), GetGValue(second), GetRValue(second), 0};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x + y) % 2 == 1)
                {
                    // At 1 bit the leftmost pixel is the highest bit of its byte. At 8 bits a row
                    // is 8 bytes and needs no padding.
                    if (bitsPerPixel == 1)
                        pattern.rows[y * 4] |= BYTE(0x80 >> x);  // rows of 1 bit are 4 bytes apart
                    else
                        pattern.rows[y * 8 + x] = 1;
                }
        // Detach keeps the original brush alive while the global object holds the checkerboard.
        // The destructor goes the other way: it deletes the checkerboard first, then attaches the
        // saved brush again.
        m_saved = ZUVIGlobalData.lightBrush.Detach();
        ZUVIGlobalData.lightBrush.Attach(CreateDIBPatternBrushPt(&pattern, DIB_RGB_COLORS));
    }
    ~ScopedCheckerLightBrush()
    {
        DeleteObject(ZUVIGlobalData.lightBrush.Detach());
        ZUVIGlobalData.lightBrush.Attach(m_saved);
    }
    // A copy would delete the brush and restore the saved handle a second time.
    ScopedCheckerLightBrush(const ScopedCheckerLightBrush&) = delete;
    ScopedCheckerLightBrush& operator=(const ScopedCheckerLightBrush&) = delete;

private:
    HGDIOBJ m_saved;
};

TEST(ToolBarImagesDraw, DitheredFillOnGlassTakesTheMeanOfAPatternBrush)
{
    // On glass a dither pattern cannot keep its alpha, so its two colours are mixed.
    for (WORD bits : {WORD(1), WORD(8)})
    {
        ScopedCheckerLightBrush checker(bits, RGB(200, 100, 0), RGB(100, 50, 250));
        DibDC target(6, 6);
        {
            CZUVIDrawOnGlass glass;
            CZUVIToolBarImages::FillDitheredRect(&target.Cdc(), RECT{1, 1, 5, 5});
        }
        // Neighbouring pixels would show different colours if the pattern were painted as it is.
        // Both must be the mean instead: (200 + 100) / 2 = 150, (100 + 50) / 2 = 75 and (0 + 250)
        // / 2 = 125.
        for (const POINT& at : {POINT{2, 2}, POINT{3, 2}})
        {
            const DWORD pixel = target.Pixel(at.x, at.y);
            EXPECT_EQ(pixel >> 24, 0xFFu) << bits;
            EXPECT_NEAR(RedOf(pixel), 150, 1) << bits;
            EXPECT_NEAR(GreenOf(pixel), 75, 1) << bits;
            EXPECT_NEAR(BlueOf(pixel), 125, 1) << bits;
        }
    }
}

TEST(ToolBarImagesDraw, DitheredFillOnGlassIsOpaque)
{
    LOGBRUSH light{};
    // For a solid brush lbColor is the very colour of the fill, so the expected pixel is read from
    // the brush and not fixed here.
    GetObjectW(ZUVIGlobalData.lightBrush.GetSafeHandle(), sizeof(light), &light);
    DibDC target(6, 6);
    {
        CZUVIDrawOnGlass glass;
        CZUVIToolBarImages::FillDitheredRect(&target.Cdc(), RECT{1, 1, 5, 5});
    }
    EXPECT_EQ(target.Pixel(2, 3), PixelOf(light.lbColor) | 0xFF000000);
    EXPECT_EQ(target.Pixel(0, 0), 0u);
    {
        CZUVIDrawOnGlass glass;
        // The innermost object decides, and since destruction runs in reverse order, the outer
        // glass setting is back before its own object ends.
        CZUVIDrawOnGlass notHere(FALSE);  // a nested step off glass
        EXPECT_FALSE(CZUVIToolBarImages::IsDrawOnGlass());
        CZUVIToolBarImages::FillDitheredRect(&target.Cdc(), RECT{1, 1, 5, 5});
    }
    // The same pixel was opaque after the first fill, so an alpha of 0 shows that the second fill
    // really painted it, this time through plain GDI.
    EXPECT_EQ(target.Pixel(2, 3) >> 24, 0u);
}
