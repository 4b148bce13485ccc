// The image element's placement of an image inside its rectangle: alignment, stretching with and
// without proportions, cutting, and scale ratios.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"

// Each row feeds one image size, ratio and alignment pair into the static CalcPlacement and
// compares both rectangles it fills: where to draw in the area and which part of the image to
// take. No graphics manager is involved.
TEST(ImageElementTest, PlacementTable)
{
    const CZUVIRect area(0., 0., 100., 100.);
    const struct
    {
        const char* name;
        // The ratio is area units per image unit: at ratio 2 an area 100 wide takes only 50 units
        // of the image.
        CZUVISize image, ratio;
        // In these rows 0 is the near edge, 1 the centre, 2 the far edge and 3 a stretch.
        int horizontal, vertical;
        // Matters when one axis is stretched: 32 x 16 widened to 100 grows to 50 high, centred at
        // 25 to 75. Without it the height stays 16, at 42 to 58. With both axes stretched, 20 x 10
        // fills the square even when this is TRUE.
        BOOL keep;
        CZUVIRect destination, source;
    } cases[] = {
        {"stretched across, proportions kept",
         {32., 16.},
         {1., 1.},
         3,
         1,
         TRUE,
         {0., 25., 100., 75.},
         {0., 0., 32., 16.}},
        {"stretched across only", {32., 16.}, {1., 1.}, 3, 1, FALSE, {0., 42., 100., 58.}, {0., 0., 32., 16.}},
        {"too large, top left", {200., 200.}, {1., 1.}, 0, 0, TRUE, {0., 0., 100., 100.}, {0., 0., 100., 100.}},
        {"too large at ratio 2", {200., 200.}, {2., 2.}, 0, 0, TRUE, {0., 0., 100., 100.}, {0., 0., 50., 50.}},
        {"too large, bottom right", {200., 200.}, {1., 1.}, 2, 2, TRUE, {0., 0., 100., 100.}, {100., 100., 200., 200.}},
        {"centred", {20., 10.}, {1., 1.}, 1, 1, TRUE, {40., 45., 60., 55.}, {0., 0., 20., 10.}},
        {"filled both ways", {20., 10.}, {1., 1.}, 3, 3, TRUE, {0., 0., 100., 100.}, {0., 0., 20., 10.}},
    };
    for (const auto& c : cases)
    {
        CZUVIRect destination;
        CZUVIRect source;
        CZUVIImageGaugeImpl::CalcPlacement(area, c.image, c.ratio, c.horizontal, c.vertical, c.keep, destination,
                                           source);
        EXPECT_EQ(destination, c.destination) << c.name;
        EXPECT_EQ(source, c.source) << c.name;
    }
}

TEST(ImageElementTest, AnImageThatCannotLoadLeavesBackgroundAndOutline)
{
    CZUVIImageGaugeImpl element(0xFFF0);
    element.SetRect(CZUVIRect(0., 0., 50., 30.));
    element.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 0, 0))));
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance());
    ASSERT_NE(pGM, nullptr);
    // With no image there is no natural size, so the width is zero rather than that of the
    // rectangle.
    EXPECT_EQ(element.GetDefaultSize(pGM.get(), nullptr).cx, 0.);
    HBITMAP picture = element.GetBitmap(pGM.get());
    ASSERT_NE(picture, nullptr);
    // The middle of the 50 x 30 rectangle, where the fill brush must still show.
    EXPECT_EQ(gaugetest::PixelOf(picture, 25, 15), RGB(255, 0, 0));
    ::DeleteObject(picture);
}
