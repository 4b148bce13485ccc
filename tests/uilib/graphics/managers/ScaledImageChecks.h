#pragma once
// Checks that a back-end gives an image asked at a size above a million pixels, which it leaves to
// the drawing to scale the bitmap to, as the bitmap redrawn at that size ahead would: the same
// pixels drawn and filled as a texture, the size it stands for, and no bitmap of that size kept.
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/PremultipliedBitmap.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIImage.h"

#include <windows.h>

#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace scaled_image_checks
{
constexpr int kPatternScale = 16;
constexpr int kScaledSide = 256;

inline DWORD PatternPixel(int x, int y)
{
    return Argb(255, BYTE(x * 3), BYTE(y * 3), (x + y) % 2 != 0 ? 255 : 0);
}

// A pattern of 64 rows at 16 times. Each source pixel differs from its neighbours, so a pattern
// scaled or placed otherwise, or not smoothed as the back-end smooths, shows.
struct ScaledPattern
{
    explicit ScaledPattern(int columns) : source(columns, 64)
    {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < columns; ++x)
                source.SetPixel(x, y, PatternPixel(x, y));
        image = CZUVIImage(source.Handle());
        image.SetSize(CZUVISize(columns * kPatternScale, 64 * kPatternScale));
        texture.SetTexture(image, CZUVIColor());
    }

    // The image drawn and the texture filled with the pattern's middle (source pixels 30 to 46)
    // at the surfaces' corners.
    void Paint(CZUVIGraphicsManager& manager)
    {
        for (TestDib* surface : {&drawn, &filled})
            surface->Fill(0x00FFFFFF);
        const double shift = -30. * kPatternScale;
        manager.BindDC(CDC::FromHandle(drawn.Dc()), CRect(0, 0, kScaledSide, kScaledSide));
        ASSERT_TRUE(manager.BeginDraw());
        manager.DrawImage(image, CZUVIPoint(shift, shift));
        manager.EndDraw();
        manager.BindDC(CDC::FromHandle(filled.Dc()), CRect(0, 0, kScaledSide, kScaledSide));
        ASSERT_TRUE(manager.BeginDraw());
        size = manager.GetImageSize(image);
        manager.FillRectangle(CZUVIRect(shift, shift, kScaledSide, kScaledSide), texture);
        manager.EndDraw();
    }

    TestDib source;
    CZUVIImage image;
    CZUVIBrush texture;
    CZUVISize size;
    TestDib drawn{kScaledSide, kScaledSide};
    TestDib filled{kScaledSide, kScaledSide};
};

// Wine fills PagefileUsage (committed private memory), not PrivateUsage.
inline SIZE_T CommittedBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

inline int LargestChannelGap(DWORD a, DWORD b)
{
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

// Whether the colour shows, within 2 levels, in the square of a source pixel at (left, top) or
// half a square round it.
inline bool ShowsAbout(const TestDib& surface, int left, int top, DWORD color)
{
    for (int y = std::max(top - kPatternScale / 2, 0); y < top + 3 * kPatternScale / 2; ++y)
        for (int x = std::max(left - kPatternScale / 2, 0); x < left + 3 * kPatternScale / 2; ++x)
            if (LargestChannelGap(surface.Pixel(x, y), color) <= 2)
                return true;
    return false;
}

// A 64 x 64 pattern at 1024 x 1024 (redrawn ahead) beside its 65 x 64 widening at 1040 x 1024
// (left to the drawing), both drawn as an image and filled as a texture.
inline void ExpectLargeSizeLooksAsRedrawnAhead(CZUVIGraphicsManager& manager)
{
    ScaledPattern ahead(64);
    ScaledPattern scaled(65);
    ahead.Paint(manager);
    scaled.Paint(manager);
    EXPECT_EQ(ahead.size, CZUVISize(1024., 1024.));
    EXPECT_EQ(scaled.size, CZUVISize(1040., 1024.)) << "the size it stands for";

    for (const auto& [name, before, after] :
         {std::tuple{"image", &ahead.drawn, &scaled.drawn}, std::tuple{"texture", &ahead.filled, &scaled.filled}})
    {
        int worst = 0;
        for (int y = 4; y < kScaledSide; y += 8)
            for (int x = 4; x < kScaledSide; x += 8)
                worst = std::max(worst, LargestChannelGap(before->Pixel(x, y), after->Pixel(x, y)));
        EXPECT_LE(worst, 2) << name << ": the same colours at the same places";
        // Each source pixel's colour shows about its square: where exactly its centre falls differs
        // between back-ends.
        for (const auto& [x, y] : {std::pair{30, 30}, std::pair{32, 30}, std::pair{31, 33}})
            EXPECT_TRUE(ShowsAbout(*after, (x - 30) * kPatternScale, (y - 30) * kPatternScale, PatternPixel(x, y)))
                << name << ", source pixel " << x << ", " << y;
    }
}

// The texture of a hostile size (cut to 4096 x 4096) keeps a bitmap of its own size, not one of
// 64 MB, and paints its colour.
inline void ExpectHugeSizeKeepsNoBitmapOfThatSize(CZUVIGraphicsManager& manager)
{
    const HBITMAP blue = PremultipliedBitmap(8, RGB(0, 0, 255), 255);
    TestDib surface(64, 64);
    surface.Fill(0x00FFFFFF);
    {
        CZUVIImage image(blue);
        image.SetSize(CZUVISize(1e300, 1e300));
        CZUVIBrush texture;
        texture.SetTexture(image, CZUVIColor());
        manager.BindDC(CDC::FromHandle(surface.Dc()), CRect(0, 0, 64, 64));
        ASSERT_TRUE(manager.BeginDraw());
        const SIZE_T before = CommittedBytes();
        manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), texture);
        EXPECT_LT(CommittedBytes() - before, SIZE_T(16) << 20) << "4096 x 4096 x 4 bytes is 64 MB";
        EXPECT_EQ(manager.GetImageSize(image), CZUVISize(4096., 4096.));
        manager.EndDraw();
    }
    EXPECT_EQ(surface.Pixel(10, 50) & 0xFFFFFF, 0x0000FFu);
    DeleteObject(blue);
}
}  // namespace scaled_image_checks
