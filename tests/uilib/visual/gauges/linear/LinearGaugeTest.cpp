// The bar gauge: values against points in both orientations, pointer outlines, the tick walk,
// range and level-bar shapes, colour schemes, drawing and dragging a pointer with real input.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"

#include <cmath>
#include <vector>

namespace
{
// Records the ticks a drawing produced: value and whether major.
class CRecordingLinearGauge : public CZUVILinearGaugeImpl
{
public:
    void DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to, int style, BOOL bMajor,
                      double value, int scale, CZUVIBrush& brFill, CZUVIBrush& brOutline) override
    {
        // The tick is recorded before the base class draws it, so the lists follow the order of
        // the walk and the picture stays that of a normal gauge.
        ticks.push_back(value);
        // Turned into a plain bool, so that any nonzero BOOL compares equal to the expected true.
        majors.push_back(bMajor != FALSE);
        CZUVILinearGaugeImpl::DrawTickMark(pGM, from, to, style, bMajor, value, scale, brFill, brOutline);
    }
    void GetTickMarkLabel(CString& label, const CString& format, double value, int scale) override
    {
        // Measuring asks for labels as well as drawing, so a value may be entered more than once;
        // the list serves to show that no label was made at all.
        labels.push_back(value);
        CZUVILinearGaugeImpl::GetTickMarkLabel(label, format, value, scale);
    }

    std::vector<double> ticks;
    std::vector<bool> majors;
    // The values whose labels were made, measured or drawn.
    std::vector<double> labels;
};

bool ColourNear(COLORREF actual, COLORREF expected, int tolerance = 40)
{
    // Each channel is compared on its own. With the default tolerance of 40, a red of 215 still
    // counts as near 255, provided green and blue are close too.
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}
}  // namespace

TEST(LinearGaugeTest, NewGaugeHasOneScaleAThinFrameAndSchemeZero)
{
    CZUVILinearGaugeImpl gauge;
    EXPECT_EQ(gauge.GetScalesCount(), 1);
    EXPECT_EQ(gauge.GetDataCount(), 0);
    EXPECT_EQ(gauge.GetFrameSize(), 2);
    EXPECT_EQ(gauge.GetAnimationType(), 1);
    EXPECT_TRUE(gauge.IsCacheImage());
    EXPECT_FALSE(gauge.IsVerticalOrientation());
    EXPECT_EQ(COLORREF(gauge.GetColors().m_brPointer.GetColor()), RGB(0, 191, 255));
    EXPECT_TRUE(gauge.GetColors().m_brScale.IsEmpty());
    // A new gauge has scale 0 alone, so a pointer for scale 3 is refused with -1 instead of an
    // index.
    EXPECT_EQ(gauge.AddPointer(CZUVILinearGaugePointer(), 3), -1) << "no scale 3";
    EXPECT_EQ(gauge.GetDefaultSize(nullptr, nullptr), CZUVISize(100., 20.));
    gauge.SetVerticalOrientation(TRUE);
    gauge.SetScaleRatio(CZUVISize(1., 2.));
    // The result matches scaling the lying size first, 100 x 20 to 100 x 40, and swapping the
    // sides afterwards. Swapping first would give 20 x 200.
    EXPECT_EQ(gauge.GetDefaultSize(nullptr, nullptr), CZUVISize(40., 100.));
}

TEST(LinearGaugeTest, PrecisionFactorFollowsTheStep)
{
    // The factor is the power of ten that brings the step's first significant digit before the
    // decimal point, and is never below 1: .25 gives 10, not 100. The sign does not count, a step
    // of 0 gives 1, and a minute step stops at 1e15.
    const struct
    {
        double step, factor;
    } cases[] = {{.1, 10.}, {.25, 10.}, {5., 1.}, {.01, 100.}, {0., 1.}, {-.1, 10.}, {1e-300, 1e15}};
    for (const auto& c : cases)
        EXPECT_EQ(CZUVILinearGaugeImpl::PrecisionFactor(c.step), c.factor) << c.step;
}

// Before any drawing the label extent and the margins are zero, so the ends lie (frame + 1) inside.
TEST(LinearGaugeTest, ValuesAndPointsMapOntoEachOtherInBothOrientations)
{
    // With a frame of 2 the ends lie at 3 and 197, 194 apart. Lying, 50 is at 3 + 97 = 100.
    // Upright, the scale grows from the bottom, so 25 is at 197 - 48.5 = 148.5. With the ends
    // exchanged the share is counted from START: 25 on a scale from 100 to 0 is three quarters
    // along, 3 + 145.5 = 148.5.
    const struct
    {
        BOOL vertical;
        double start, finish, value, x, y;
    } cases[] = {
        {FALSE, 0., 100., 50., 100., 7.},  {FALSE, 0., 100., 0., 3., 7.},    {FALSE, 0., 100., 100., 197., 7.},
        {TRUE, 0., 100., 25., 7., 148.5},  {TRUE, 0., 100., 100., 7., 3.},   {FALSE, 100., 0., 100., 3., 7.},
        {FALSE, 100., 0., 25., 148.5, 7.}, {TRUE, 100., 0., 75., 7., 148.5},
    };
    for (const auto& c : cases)
    {
        CZUVILinearGaugeImpl gauge;
        gauge.SetVerticalOrientation(c.vertical);
        gauge.SetRect(c.vertical ? CZUVIRect(0., 0., 40., 200.) : CZUVIRect(0., 0., 200., 40.));
        gauge.SetRange(c.start, c.finish);
        CZUVIPoint point;
        ASSERT_TRUE(gauge.ValueToPoint(c.value, point, 0, FALSE)) << c.vertical << " " << c.value;
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.vertical << " " << c.value;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.vertical << " " << c.value;
        // This start value lies outside every tested range, so a call that succeeds without
        // writing its result would be noticed.
        double back = -1.;
        ASSERT_TRUE(gauge.ValueFromPoint(point, back, 0, TRUE));
        EXPECT_NEAR(back, c.value, 1e-9);
    }

    CZUVILinearGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 40.));
    CZUVIPoint point;
    double value = 0.;
    EXPECT_FALSE(gauge.ValueToPoint(100.5, point, 0, FALSE)) << "outside the scale";
    EXPECT_FALSE(gauge.ValueToPoint(std::nan(""), point, 0, FALSE));
    EXPECT_FALSE(gauge.ValueToPoint(50., point, 1, FALSE)) << "no scale 1";
    // x = 1 lies before the scale's start at 3. The point is refused, not moved to the nearest
    // end.
    EXPECT_FALSE(gauge.ValueFromPoint(CZUVIPoint(1., 20.), value, 0, TRUE)) << "before the scale start";
    EXPECT_FALSE(gauge.ValueFromPoint(CZUVIPoint(100., 36.), value, 0, TRUE)) << "across beyond the inset";
    // START = FINISH: no point for any value, START for any accepted point.
    gauge.SetRange(30., 30.);
    // A range without length gives no share along the scale to compute, so even the value equal to
    // both ends has no point.
    EXPECT_FALSE(gauge.ValueToPoint(30., point, 0, FALSE));
    ASSERT_TRUE(gauge.ValueFromPoint(CZUVIPoint(150., 20.), value, 0, TRUE));
    EXPECT_EQ(value, 30.);
}

TEST(LinearGaugeTest, PointerOutlinesFollowSizeStyleAndPosition)
{
    CZUVILinearGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 40.));
    // Major ticks 10, minor 5: the full length is 10.
    const int full = gauge.AddPointer(CZUVILinearGaugePointer(CZUVIBrush(), CZUVIBrush(), LINEAR_POINTER_TRIANGLE));
    // The last three arguments are the size as a share of the full length, the width, and a
    // position; 2 puts the pointer at the far side of the tick band.
    const int tiny =
        gauge.AddPointer(CZUVILinearGaugePointer(CZUVIBrush(), CZUVIBrush(), LINEAR_POINTER_RECT, .01, 4., 2));
    ASSERT_TRUE(gauge.SetValue(50., full));
    ASSERT_TRUE(gauge.SetValue(50., tiny));
    CZUVIPointsArray points;
    gauge.CreatePointerPoints(points, full, FALSE);
    ASSERT_EQ(points.GetSize(), 3);
    // The value 50 lies at x = 100. The base is 10 wide on the scale line at y = 7, and the tip
    // points 10 further down.
    EXPECT_EQ(points[0], CZUVIPoint(105., 7.));
    EXPECT_EQ(points[1], CZUVIPoint(95., 7.));
    EXPECT_EQ(points[2], CZUVIPoint(100., 17.));
    // 0.01 of 10 is raised to 2, pushed to the far side by 8, 4 wide.
    gauge.CreatePointerPoints(points, tiny, FALSE);
    // The full length is 10, so a length of 2 starts 8 below the scale line: y runs from 15 to 17
    // and x from 98 to 102.
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[0], CZUVIPoint(102., 17.));
    EXPECT_EQ(points[2], CZUVIPoint(98., 15.));
    gauge.CreatePointerPoints(points, full, TRUE);
    // Without the shadow flag the same tip was at (100, 17).
    EXPECT_EQ(points[2], CZUVIPoint(102., 19.)) << "the shadow lies 2 units down and right";

    BOOL onPointer = FALSE;
    // Both pointers stand at 50 and are equally near. The point also lies inside the triangle,
    // which reaches from y = 7 to 17, so the flag is set.
    EXPECT_EQ(gauge.HitTestPointer(CZUVIPoint(100., 10.), 0, onPointer), full) << "ties go to the first";
    EXPECT_TRUE(onPointer);
    // A point on neither pointer still yields the index of the nearest one, so a caller must look
    // at the flag to tell a real hit.
    EXPECT_EQ(gauge.HitTestPointer(CZUVIPoint(160., 30.), 0, onPointer), full);
    EXPECT_FALSE(onPointer);
}

TEST(LinearGaugeTest, RangeShapesAreBandsOrWedges)
{
    CZUVILinearGaugeImpl gauge;
    gauge.SetVerticalOrientation(TRUE);
    gauge.SetRect(CZUVIRect(0., 0., 40., 200.));
    CZUVIRect rect;
    CZUVIPointsArray polygon;
    // Widths of 0 stand for the length of the major ticks, 10, and the offset of 2 moves the band
    // from x = 7 to 9, hence 9 to 19. Upright, the value 0 is at y = 197 and 50 at y = 100, so top
    // and bottom have to be exchanged for a valid rect.
    ASSERT_TRUE(gauge.CreateRangeShape(rect, polygon, 0., 50., 0., 0., 2., 0));
    EXPECT_EQ(rect, CZUVIRect(9., 100., 19., 197.)) << "normalised, as wide as the major ticks";
    EXPECT_EQ(polygon.GetSize(), 0);
    // Two different widths cannot be a rect, so the shape goes into the polygon and the rect left
    // from the call above is emptied. Exactly one of the two outputs holds the shape.
    ASSERT_TRUE(gauge.CreateRangeShape(rect, polygon, 0., 50., 2., 6., 0., 0));
    EXPECT_TRUE(rect.IsRectEmpty());
    ASSERT_EQ(polygon.GetSize(), 4);
    // The wedge is 6 wide at the value 50, 7 + 6 = 13, and 2 wide at the value 0, 7 + 2 = 9.
    EXPECT_EQ(polygon[2], CZUVIPoint(13., 100.));
    EXPECT_EQ(polygon[3], CZUVIPoint(9., 197.));
    // An end outside the scale gives no shape; the range is not cut to the part that fits.
    EXPECT_FALSE(gauge.CreateRangeShape(rect, polygon, 0., 150., 0., 0., 0., 0));

    CZUVIComplexGeometry shape;
    EXPECT_TRUE(gauge.CreateLevelBarShape(shape, 4., 0., 0, GAUGE_LEVELBAR_PLAIN));
    EXPECT_EQ(shape.GetStart(), CZUVIPoint(7., 197.));
    // The start point and the ends of three segments are the four corners of a plain bar.
    EXPECT_EQ(shape.GetSegments().size(), 3u);
    EXPECT_TRUE(gauge.CreateLevelBarShape(shape, 4., 0., 0, GAUGE_LEVELBAR_ROUNDED));
    EXPECT_EQ(shape.GetStart(), CZUVIPoint(7., 198.5)) << "the straight part lengthens upwards";
    EXPECT_FALSE(gauge.CreateLevelBarShape(shape, 4., 0., 2, GAUGE_LEVELBAR_PLAIN));
}

TEST(LinearGaugeTest, TickWalkIsBoundedAndForcesOnlyAnAscendingLastTickMajor)
{
    CZUVIGraphicsManagerGDI gm;
    // The major step counts ticks, not units: with 2, ticks 0 and 2 are major. In the second case
    // tick 2 is no multiple of 5 and is major only as the last tick of an ascending scale. The
    // descending scale ends at 2 with a minor tick, as nothing is forced there. A step of 0 draws
    // no ticks.
    const struct
    {
        double start, finish, step, majorStep;
        std::vector<double> ticks;
        std::vector<bool> majors;
    } cases[] = {
        {0., 10., 4., 2., {0., 4., 8.}, {true, false, true}},
        {0., 9., 4., 5., {0., 4., 8.}, {true, false, true}},
        {10., 0., 4., 5., {10., 6., 2.}, {true, false, false}},
        {0.,
         1.,
         .1,
         5.,
         {0., .1, .2, .3, .4, .5, .6, .7, .8, .9, 1.},
         {true, false, false, false, false, true, false, false, false, false, true}},
        {0., 10., 0., 2., {}, {}},
    };
    for (const auto& c : cases)
    {
        CRecordingLinearGauge gauge;
        gauge.SetRect(CZUVIRect(0., 0., 300., 60.));
        gauge.SetRange(c.start, c.finish);
        gauge.SetStep(c.step);
        gauge.SetMajorTickMarkStep(c.majorStep);
        ::DeleteObject(gauge.GetBitmap(&gm));
        // The sizes must match before the loop below may index both lists by the same number.
        ASSERT_EQ(gauge.ticks.size(), c.ticks.size()) << c.start << ".." << c.finish << " step " << c.step;
        for (size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_NEAR(gauge.ticks[i], c.ticks[i], 1e-12) << i;
        EXPECT_EQ(gauge.majors, c.majors) << c.start << ".." << c.finish;
    }
    CRecordingLinearGauge gauge;
    gauge.SetRect(CZUVIRect(0., 0., 300., 60.));
    // A range of 0 to 100 with this step would need about 1e11 ticks; the walk stops after 10000,
    // so drawing ends in a reasonable time.
    gauge.SetStep(1e-9);
    ::DeleteObject(gauge.GetBitmap(&gm));
    EXPECT_EQ(gauge.ticks.size(), 10000u);

    // Equal ends are no scale: neither a tick nor a label is made, measured or drawn.
    CRecordingLinearGauge flat;
    flat.SetRect(CZUVIRect(0., 0., 300., 60.));
    // A range without length has to be caught before labels are measured as well as before ticks
    // are drawn, which is why both lists are checked.
    flat.SetRange(5., 5.);
    ::DeleteObject(flat.GetBitmap(&gm));
    EXPECT_TRUE(flat.ticks.empty());
    EXPECT_TRUE(flat.labels.empty());
}

TEST(LinearGaugeTest, SchemesFillTheirBrushesAndUnknownOnesChangeNothing)
{
    CZUVILinearGaugeImpl gauge;
    gauge.SetColors(3);
    EXPECT_EQ(COLORREF(gauge.GetColors().m_brFill.GetColor()), RGB(47, 79, 79));
    EXPECT_EQ(COLORREF(gauge.GetColors().m_brTickMarkOutline.GetColor()), RGB(250, 235, 215));
    EXPECT_EQ(gauge.GetColors().m_brFrame.GetGradientType(), 3);
    // An unknown scheme leaves the brushes of scheme 3 in place instead of falling back to a
    // default one.
    gauge.SetColors(42);
    EXPECT_EQ(COLORREF(gauge.GetColors().m_brFill.GetColor()), RGB(47, 79, 79));
    EXPECT_FALSE(gauge.GetColors().m_bIsVisualManagerTheme);
    gauge.SetColors(5);
    EXPECT_TRUE(gauge.GetColors().m_bIsVisualManagerTheme);
}

TEST(LinearGaugeTest, ColourThemesKeepEveryPartInStep)
{
    CZUVILinearGaugeImpl gauge;
    const int pointer = gauge.AddPointer(CZUVILinearGaugePointer());
    gauge.AddLevelBar(CZUVIBrush(), CZUVIBrush(), CZUVIBrush());
    // The gauge returns the index of the new theme and gives one to its pointers, level bars and
    // scales too. The counts must stay equal, because one theme index is used for the gauge and
    // all its parts.
    EXPECT_EQ(gauge.AddColorTheme(0), 1);
    EXPECT_EQ(gauge.GetColorThemeCount(), 2);
    EXPECT_EQ(gauge.GetPointer(pointer)->GetThemes().GetCount(), 2);
    EXPECT_EQ(gauge.GetLevelBar(0)->GetThemes().GetCount(), 2);
    EXPECT_EQ(gauge.GetScale(0)->GetThemes().GetCount(), 2);
    ASSERT_TRUE(gauge.SetColorTheme(1));
    EXPECT_EQ(gauge.GetColorTheme(), 1);
    EXPECT_FALSE(gauge.RemoveColorTheme(1)) << "the current one stays";
    // The current theme was number 1 and moves down to 0 when the one before it goes. Index 1 then
    // no longer exists, so selecting it fails.
    EXPECT_TRUE(gauge.RemoveColorTheme(0));
    EXPECT_EQ(gauge.GetColorTheme(), 0);
    EXPECT_FALSE(gauge.SetColorTheme(1));
}

TEST(LinearGaugeTest, ValueChangesAnimateWithoutInvalidatingTheStaticPart)
{
    CZUVILinearGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 40.));
    const int pointer = gauge.AddPointer(CZUVILinearGaugePointer());
    // Cleared first, so that a set flag further down could only come from the value change.
    gauge.SetDirty(FALSE);
    ASSERT_TRUE(gauge.SetValue(80., pointer, 300));
    // The value is the new target at once, while the displayed value follows during the animation.
    // Code that wants what is on screen has to read the latter.
    EXPECT_EQ(gauge.GetValue(pointer), 80.);
    EXPECT_FALSE(gauge.IsDirty());
    CZUVIGaugeDataObject* pPointer = gauge.GetPointer(pointer);
    EXPECT_TRUE(PumpUntil([&] { return !pPointer->IsAnimating(); }, 8000));
    // The last step must land exactly on the target, with no rounding rest from the steps in
    // between.
    EXPECT_EQ(pPointer->GetDisplayValue(), 80.);
}

using LinearGaugeWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(LinearGaugeWindowTest, DrawsFaceFilledLevelBarAndPointer)
{
    auto* pGauge = new CZUVILinearGaugeImpl(&Container());
    pGauge->SetRect(CZUVIRect(0., 0., 300., 60.));
    // The bar is 10 wide with an offset of 0, so it reaches from the scale line to 10 below it,
    // and the samples 5 below the line fall in its middle.
    pGauge->AddLevelBar(CZUVIBrush(CZUVIColor(RGB(255, 255, 255))), CZUVIBrush(),
                        CZUVIBrush(CZUVIColor(RGB(255, 0, 0))), 0, 10., 0.);
    ASSERT_TRUE(pGauge->SetLevelBarValue(50.));
    const int pointer = pGauge->AddPointer(
        CZUVILinearGaugePointer(CZUVIBrush(CZUVIColor(RGB(0, 0, 255))), CZUVIBrush(), LINEAR_POINTER_RECT));
    ASSERT_TRUE(pGauge->SetValue(75., pointer));
    HBITMAP picture = pGauge->GetBitmap(m_ctrl.GetGraphicsManager());
    ASSERT_NE(picture, nullptr);
    CZUVIPoint quarter, threeQuarters, pointerAt;
    // The points are asked for only after the picture is made, because drawing measures the labels
    // and margins that shift the scale.
    ASSERT_TRUE(pGauge->ValueToPoint(25., quarter, 0, FALSE));
    // 65 lies beyond the level of 50 and short of the pointer at 75, so neither covers the track
    // there.
    ASSERT_TRUE(pGauge->ValueToPoint(65., threeQuarters, 0, FALSE));
    ASSERT_TRUE(pGauge->ValueToPoint(75., pointerAt, 0, FALSE));
    // Filled red up to the level, the white track beyond it, the blue pointer over the ticks.
    EXPECT_TRUE(ColourNear(gaugetest::PixelOf(picture, int(quarter.x), int(quarter.y + 5.)), RGB(255, 0, 0)));
    EXPECT_TRUE(ColourNear(gaugetest::PixelOf(picture, int(threeQuarters.x), int(threeQuarters.y + 5.)),
                           RGB(255, 255, 255), 10));
    EXPECT_TRUE(ColourNear(gaugetest::PixelOf(picture, int(pointerAt.x), int(pointerAt.y + 5.)), RGB(0, 0, 255)));
    ::DeleteObject(picture);
}

TEST_F(LinearGaugeWindowTest, DraggingAPointerSlidesIt)
{
    auto* pGauge = new CZUVILinearGaugeImpl(&Container());
    pGauge->SetRect(CZUVIRect(0., 0., 300., 60.));
    pGauge->SetInteractive(TRUE);
    const int pointer = pGauge->AddPointer(CZUVILinearGaugePointer());
    ASSERT_TRUE(pGauge->SetValue(20., pointer));
    // The gauge has to be drawn before the points below are computed: the first drawing sets the
    // margins, and points from before it would miss the pointer.
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    CZUVIPoint from, to;
    ASSERT_TRUE(pGauge->ValueToPoint(20., from, 0, FALSE));
    ASSERT_TRUE(pGauge->ValueToPoint(80., to, 0, FALSE));
    // Three below the scale line is inside the pointer's triangle, whose base lies on that line.
    // The press must hit it for the drag to concern this pointer.
    editstest::Press(Screen(int(from.x), int(from.y + 3.)));
    // A short move comes first, so the drag is under way before the long jump to the target.
    editstest::MoveMouse(Screen(int(from.x + 20.), int(from.y + 3.)));
    editstest::MoveMouse(Screen(int(to.x), int(from.y + 3.)));
    editstest::Release(Screen(int(to.x), int(from.y + 3.)));
    // Mouse positions are whole pixels, so the value cannot be expected to be exactly 80; less
    // than one unit away is enough.
    EXPECT_TRUE(PumpUntil([&] { return std::abs(pGauge->GetValue(pointer) - 80.) < 1.; }));
    EXPECT_GT(m_host.Count(RUVO_ON_GAUGE_FINISH_TRACK), 0);
}

// At its START a level bar fills nothing, unless its bulb stays filled.
TEST_F(LinearGaugeWindowTest, ALevelBarAtItsStartFillsOnlyItsBulb)
{
    for (int style : {GAUGE_LEVELBAR_PLAIN, GAUGE_LEVELBAR_ROUND_START})
    {
        CZUVILinearGaugeImpl gauge;
        gauge.SetVerticalOrientation(TRUE);
        gauge.SetRect(CZUVIRect(0., 0., 60., 300.));
        // No level is set afterwards, so the bar stays at the scale's START.
        gauge.AddLevelBar(CZUVIBrush(CZUVIColor(RGB(255, 255, 255))), CZUVIBrush(),
                          CZUVIBrush(CZUVIColor(RGB(255, 0, 0))), 0, 10., 0., style);
        HBITMAP picture = gauge.GetBitmap(m_ctrl.GetGraphicsManager());
        ASSERT_NE(picture, nullptr);
        CZUVIPoint start;
        ASSERT_TRUE(gauge.ValueToPoint(0., start, 0, FALSE));
        const int x = int(start.x + 5.);
        // Upright, smaller y means larger values, so this point lies on the bar just above START
        // and must show the unfilled track in both styles.
        EXPECT_TRUE(ColourNear(gaugetest::PixelOf(picture, x, int(start.y - 4.)), RGB(255, 255, 255), 10)) << style;
        if (style == GAUGE_LEVELBAR_ROUND_START)
        {
            // Four below START is outside the scale's values, where only the round end reaches; it
            // is filled although the level is at its lowest.
            EXPECT_TRUE(ColourNear(gaugetest::PixelOf(picture, x, int(start.y + 4.)), RGB(255, 0, 0))) << "bulb";
        }
        ::DeleteObject(picture);
    }
}
