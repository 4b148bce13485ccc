// The knob: its set-up, marker geometry and shadows, rotate gestures, labels from a picture strip,
// and turning it with a real drag under Xvfb.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "tests/uilib/visual/gauges/GaugesTestResources.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/gauges/circular/ZUVIKnob.h"

#include <cmath>
#include <numbers>

using gaugetest::Distance;

namespace
{
CZUVIPoint Middle(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return CZUVIPoint((a.x + b.x) / 2., (a.y + b.y) / 2.);
}

}  // namespace

TEST(KnobTest, NewKnobIsASmallUncachedDialWithOneDot)
{
    CZUVIKnob knob;
    EXPECT_EQ(knob.GetFrameSize(), 2);
    EXPECT_EQ(knob.GetCapSize(), 0.);
    EXPECT_EQ(knob.GetMinSize(), CZUVISize(20., 20.));
    EXPECT_FALSE(knob.IsCacheImage());
    EXPECT_TRUE(knob.IsInteractive());
    EXPECT_EQ(knob.GetTicksAreaStart(), 225.);
    EXPECT_EQ(knob.GetTicksAreaFinish(), -45.);
    ASSERT_EQ(knob.GetDataCount(), 1);
    const auto* pPointer = DYNAMIC_DOWNCAST(CZUVIKnobPointer, knob.GetData(0));
    ASSERT_NE(pPointer, nullptr);
    EXPECT_EQ(pPointer->m_nStyle, KNOB_POINTER_DOT);
    EXPECT_EQ(pPointer->m_nScale, 0);
    // Theme 1 with the knob's own face and a pointer shaded from grey into the old face.
    EXPECT_EQ(COLORREF(knob.GetColors().m_brFill.GetColor()), RGB(47, 79, 79));
    EXPECT_EQ(COLORREF(knob.GetColors().m_brPointer.GetColor()), RGB(128, 128, 128));
    EXPECT_EQ(COLORREF(knob.GetColors().m_brPointer.GetGradientColor()), RGB(192, 192, 192));

    // Replacing the pointer keeps the value.
    ASSERT_TRUE(knob.SetValue(40.));
    knob.SetKnobPointer(CZUVIKnobPointer(CZUVIBrush(), CZUVIBrush(), KNOB_POINTER_BAR));
    ASSERT_EQ(knob.GetDataCount(), 1);
    EXPECT_EQ(knob.GetValue(0), 40.);
}

// Picture labels: label n of the scale shows cell n of the strip (cells of one colour each), a cell
// high and wide, moved away from the ticks by half a cell times the cosine of its angle.
TEST(KnobTest, PictureLabelsShowTheirOwnCellOfTheStrip)
{
    CZUVIKnob knob;
    knob.SetRect(CZUVIRect(0., 0., 200., 200.));
    knob.SetLabelImage(CZUVIImage(IDB_GAUGETEST_KNOB_LABEL_CELLS, L"PNG"), 20.);
    CZUVIGraphicsManagerGDI gm;
    HBITMAP picture = knob.GetBitmap(&gm);
    ASSERT_NE(picture, nullptr);
    const CZUVICircularGaugeScale* pScale = knob.GetCircularScale(0);
    ASSERT_NE(pScale, nullptr);
    // A label every ten from 0 to 100.
    ASSERT_EQ(pScale->m_arLabelRects.size(), 11u);
    for (int n = 0; n < 11; ++n)
    {
        const CZUVIRect& rect = pScale->m_arLabelRects[size_t(n)];
        EXPECT_NEAR(rect.Width(), 20., 1e-9) << n;
        EXPECT_NEAR(rect.Height(), 16., 1e-9) << n;
        double angle = 0.;
        ASSERT_TRUE(knob.AngleFromValue(10. * n, angle, 0));
        const double x = rect.left + 10. + std::cos(angle * std::numbers::pi / 180.) * 10.;
        const COLORREF pixel = visualtest::PixelOf(picture, int(x), int(rect.top + 8.));
        EXPECT_TRUE(gaugetest::Near(pixel, RGB(20 * n, 100, 200 - 15 * n), 12))
            << "label " << n << " shows " << std::hex << pixel;
    }
    ::DeleteObject(picture);
}

// The library's own strip of labels 0 to 100: each label a 24 x 14 cell holding dark figures.
TEST(KnobTest, TheLibraryLabelStripGivesElevenPictureLabels)
{
    CZUVIKnob knob;
    knob.SetRect(CZUVIRect(0., 0., 200., 200.));
    knob.SetLabelImage(CZUVIImage(IDB_ZUVI_KNOB_LABELS, L"PNG"), 24.);
    CZUVIGraphicsManagerGDI gm;
    HBITMAP picture = knob.GetBitmap(&gm);
    ASSERT_NE(picture, nullptr);
    const CZUVICircularGaugeScale* pScale = knob.GetCircularScale(0);
    ASSERT_NE(pScale, nullptr);
    ASSERT_EQ(pScale->m_arLabelRects.size(), 11u);
    for (size_t n = 0; n < 11; ++n)
    {
        const CZUVIRect& rect = pScale->m_arLabelRects[n];
        EXPECT_NEAR(rect.Width(), 24., 1e-9) << n;
        EXPECT_NEAR(rect.Height(), 14., 1e-9) << n;
        int dark = 0;
        for (int y = int(rect.top); y < int(rect.bottom); ++y)
            for (int x = int(rect.left); x < int(rect.right); ++x)
                dark += gaugetest::Near(visualtest::PixelOf(picture, x, y), RGB(47, 79, 79), 40) ? 1 : 0;
        EXPECT_GT(dark, 4) << "label " << n;
    }
    ::DeleteObject(picture);
}

TEST(KnobTest, BarsStartAtTheirOffsetAndOnlyTheNeedleCastsAShadow)
{
    CZUVIKnob knob;
    knob.SetRect(CZUVIRect(0., 0., 100., 100.));
    const CZUVIPoint centre(50., 50.);
    const double radius = 40.;
    const struct
    {
        double offset, start;
    } bars[] = {{.3, 20.}, {.75, 30.}, {2., 40.}};
    for (const auto& bar : bars)
    {
        knob.SetKnobPointer(CZUVIKnobPointer(CZUVIBrush(), CZUVIBrush(), KNOB_POINTER_BAR, bar.offset));
        CZUVIPointsArray points;
        knob.CreatePointerPoints(radius, points, 0, FALSE);
        ASSERT_EQ(points.GetSize(), 4);
        EXPECT_NEAR(Distance(Middle(points[0], points[1]), centre), bar.start, 1e-9) << bar.offset;
        knob.CreatePointerPoints(radius, points, 0, TRUE);
        EXPECT_EQ(points.GetSize(), 0) << "no shadow";
    }
    knob.SetKnobPointer(CZUVIKnobPointer());
    CZUVIPointsArray dot;
    knob.CreatePointerPoints(radius, dot, 0, FALSE);
    ASSERT_EQ(dot.GetSize(), 2);
    EXPECT_EQ(dot[1], CZUVIPoint(5., 5.)) << "radius / 8";
    knob.CreatePointerPoints(radius, dot, 0, TRUE);
    EXPECT_EQ(dot.GetSize(), 0);

    knob.SetKnobPointer(CZUVIKnobPointer(CZUVIBrush(), CZUVIBrush(), KNOB_POINTER_NEEDLE));
    CZUVIPointsArray needle;
    CZUVIPointsArray shadow;
    knob.CreatePointerPoints(radius, needle, 0, FALSE);
    knob.CreatePointerPoints(radius, shadow, 0, TRUE);
    ASSERT_EQ(needle.GetSize(), 5);
    ASSERT_EQ(shadow.GetSize(), 5);
    for (INT_PTR i = 0; i < needle.GetSize(); ++i)
    {
        EXPECT_NEAR(shadow[i].x - needle[i].x, 2., 1e-9);
        EXPECT_NEAR(shadow[i].y - needle[i].y, 2., 1e-9);
    }
}

TEST(KnobTest, RotateGesturesTurnTheValueWithinTheScale)
{
    CZUVIKnob knob;
    ASSERT_TRUE(knob.SetValue(50.));
    // Clockwise on screen is a negative angle: 27 degrees of the 270 are a tenth of the scale.
    EXPECT_TRUE(knob.OnGestureRotate(CZUVIPoint(), -27.));
    EXPECT_NEAR(knob.GetValue(0), 60., 1e-9);
    EXPECT_FALSE(knob.OnGestureRotate(CZUVIPoint(), -120.)) << "into the gap past the finish";
    EXPECT_NEAR(knob.GetValue(0), 60., 1e-9);
    EXPECT_FALSE(knob.OnGestureRotate(CZUVIPoint(), 0.)) << "the same value";
}

using KnobWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(KnobWindowTest, DraggingTurnsTheKnob)
{
    auto* pKnob = new CZUVIKnob(&Container());
    pKnob->SetRect(CZUVIRect(0., 0., 200., 200.));
    editstest::PumpFor(50);
    // Press at twelve o'clock (50), drag round to three o'clock.
    editstest::Press(Screen(100, 40));
    EXPECT_TRUE(PumpUntil([&] { return std::abs(pKnob->GetValue(0) - 50.) < 1.; }));
    editstest::MoveMouse(Screen(140, 50));
    editstest::MoveMouse(Screen(160, 100));
    editstest::Release(Screen(160, 100));
    EXPECT_TRUE(PumpUntil([&] { return std::abs(pKnob->GetValue(0) - 83.333) < 1.; }));
}
