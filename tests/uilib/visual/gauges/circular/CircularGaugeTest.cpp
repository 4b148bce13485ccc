// The round gauge: values against angles and points, needle geometry, closed scales, sub-gauge
// placement, colour themes, the tick walk, drawing and dragging the needle with real input.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using gaugetest::Distance;

namespace
{
// Records the ticks and labels a drawing produced.
class CRecordingGauge : public CZUVICircularGaugeImpl
{
public:
    // The override notes the value, then hands on to the base, so the gauge still draws as usual.
    // The lists are never cleared: a recorder painted twice would hold both walks, so the tests
    // paint each one once.
    void DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& outer, const CZUVIPoint& inner, int style,
                      BOOL bMajor, double value, double angle, int scale, CZUVIBrush& brFill,
                      CZUVIBrush& brOutline) override
    {
        ticks.push_back(value);
        CZUVICircularGaugeImpl::DrawTickMark(pGM, outer, inner, style, bMajor, value, angle, scale, brFill, brOutline);
    }
    void OnDrawTickMarkTextLabel(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, const CZUVIRect& rect,
                                 const CString& text, double value, int scale, CZUVIBrush& brText) override
    {
        labels.push_back(text);
        CZUVICircularGaugeImpl::OnDrawTickMarkTextLabel(pGM, format, rect, text, value, scale, brText);
    }

    std::vector<double> ticks;
    std::vector<CString> labels;
};

using gaugetest::Near;
}  // namespace

// The tests below lean on these defaults: a scale from 0 to 100 spread clockwise over 270 degrees,
// from 225 down to -45, so one degree is about 0.37 of a unit.
TEST(CircularGaugeTest, NewGaugeHasOneScaleAndOnePointer)
{
    CZUVICircularGaugeImpl gauge;
    EXPECT_EQ(gauge.GetScalesCount(), 1);
    EXPECT_EQ(gauge.GetDataCount(), 1);
    EXPECT_EQ(gauge.GetTicksAreaStart(), 225.);
    EXPECT_EQ(gauge.GetTicksAreaFinish(), -45.);
    EXPECT_EQ(gauge.GetScaleFinish(), 100.);
    EXPECT_EQ(gauge.GetValue(0), 0.);
    EXPECT_EQ(gauge.GetFrameSize(), 5);
    EXPECT_EQ(gauge.GetCapSize(), 15.);
    EXPECT_EQ(gauge.GetMinSize(), CZUVISize(150., 150.));
    EXPECT_EQ(COLORREF(gauge.GetColors().m_brPointer.GetColor()), RGB(0, 191, 255));
    EXPECT_TRUE(gauge.GetColors().m_brScale.IsEmpty()) << "no scale band by default";
    // The rectangle is not square on purpose: the default size must still come back with equal
    // sides.
    gauge.SetRect(CZUVIRect(0., 0., 300., 210.));
    EXPECT_EQ(gauge.GetDefaultSize(nullptr, nullptr), CZUVISize(60., 60.));
    EXPECT_FALSE(gauge.RemovePointer(0)) << "the first pointer stays";
    EXPECT_EQ(gauge.AddPointer(CZUVICircularGaugePointer(), 5), -1) << "no scale 5";
}

// Angles count counter-clockwise from three o'clock, so a value on the default scale is (225 -
// angle) / 270 * 100. Twelve o'clock is 90 degrees: 135 / 270 gives 50. Nine o'clock is 180
// degrees: 45 / 270 gives 16.6667.
TEST(CircularGaugeTest, ValuesAnglesAndPointsMapOntoEachOther)
{
    CZUVICircularGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
    // The last two points lie in the gap between 225 and 315 degrees. (95, 190) is at about 267
    // degrees, 42 from the start and 48 from the finish, so it gives 0; (105, 190), at about 273,
    // is nearer the finish and gives 100.
    const struct
    {
        double x, y, value;
    } points[] = {
        {190., 100., 83.3333},  // three o'clock: 45 of 270 degrees before the finish
        {100., 10., 50.},       // twelve o'clock
        {10., 100., 16.6667},   // nine o'clock
        {95., 190., 0.},        // the gap at the bottom snaps to the nearer end
        {105., 190., 100.},
    };
    for (const auto& p : points)
    {
        // Begins off the scale, so a call that succeeds without writing a value fails the
        // comparison.
        double value = -1.;
        ASSERT_TRUE(gauge.ValueFromPoint(CZUVIPoint(p.x, p.y), value, 0, FALSE)) << p.x << "," << p.y;
        EXPECT_NEAR(value, p.value, 1e-3) << p.x << "," << p.y;
    }
    double value = 0.;
    // The corner is about 141 from the centre while the circle reaches 100 at most. With TRUE as
    // the last argument such a point is refused.
    EXPECT_FALSE(gauge.ValueFromPoint(CZUVIPoint(0., 0.), value, 0, TRUE)) << "outside the circle";

    const struct
    {
        double value, angle;
    } angles[] = {{0., 225.}, {50., 90.}, {100., -45.}};
    for (const auto& a : angles)
    {
        double angle = 0.;
        ASSERT_TRUE(gauge.AngleFromValue(a.value, angle));
        EXPECT_DOUBLE_EQ(angle, a.angle);
        double back = -1.;
        ASSERT_TRUE(gauge.ValueFromAngle(a.angle, back)) << a.angle;
        EXPECT_NEAR(back, a.value, 1e-9);
    }
    // 315 is -45 plus a full turn, so both spellings of the finish must give 100.
    ASSERT_TRUE(gauge.ValueFromAngle(315., value)) << "the finish, normalised";
    EXPECT_NEAR(value, 100., 1e-9);
    // Unlike ValueFromPoint, which snaps a point in the gap to the nearer end, ValueFromAngle
    // refuses an angle between 225 and 315.
    EXPECT_FALSE(gauge.ValueFromAngle(270., value)) << "in the gap";
    double angle = 0.;
    // A value past the finish is refused, not clamped to it.
    EXPECT_FALSE(gauge.AngleFromValue(101., angle));
    // Equal angles have no value for a point.
    gauge.SetTicksAreaAngles(90., 90.);
    // With both ends at 90 the sweep is zero and a share of it cannot be worked out. Both
    // conversions must refuse, even for the angle 90 itself.
    EXPECT_FALSE(gauge.ValueFromPoint(CZUVIPoint(190., 100.), value, 0, FALSE));
    EXPECT_FALSE(gauge.ValueFromAngle(90., value));
}

// A closed scale has its finish exactly 360 degrees below its start: 90 gives -270. Later angle
// changes may move the start but must not open the circle.
TEST(CircularGaugeTest, ClosedScalesKeepAFullTurn)
{
    CZUVICircularGaugeImpl gauge;
    ASSERT_TRUE(gauge.SetClosedRange(0., 12., 90.));
    EXPECT_EQ(gauge.GetTicksAreaStart(), 90.);
    EXPECT_EQ(gauge.GetTicksAreaFinish(), -270.);
    // 450 comes back as 90, one turn less, and the finish passed in is ignored: it is worked out
    // from the start again.
    gauge.SetTicksAreaAngles(450., 12345.);
    EXPECT_EQ(gauge.GetTicksAreaStart(), 90.);
    EXPECT_EQ(gauge.GetTicksAreaFinish(), -270.);
    // A new gauge has scale 0 alone, so closing scale 1 fails.
    EXPECT_FALSE(gauge.SetClosedRange(0., 12., 90., TRUE, TRUE, 1));
}

// On a closed scale of 12 the values 11.8 and -0.2 are the same place. Going from 11.8 to 0, the
// animation therefore starts at 11.8 - 12 = -0.2 and climbs 0.2 units, where a plain one would
// sweep back round nearly the whole dial.
TEST(CircularGaugeTest, FallingValueOnAClosedScaleAnimatesForwardAcrossTheStart)
{
    CZUVICircularGaugeImpl gauge;
    ASSERT_TRUE(gauge.SetClosedRange(0., 12., 90.));
    ASSERT_TRUE(gauge.SetValue(11.8));
    // Clears the flag left by the set-up, so that the check further down sees only what the
    // animated SetValue does.
    gauge.SetDirty(FALSE);
    ASSERT_TRUE(gauge.SetValue(0., 0, 300));
    CZUVIGaugeDataObject* pPointer = gauge.GetPointer(0);
    // The stored value is the target at once; only the display value travels towards it.
    EXPECT_EQ(gauge.GetValue(0), 0.);
    ASSERT_TRUE(pPointer->IsAnimating());
    EXPECT_LT(pPointer->GetDisplayValue(), 0.) << "starts at -0.2, not at 11.8";
    // The animation may have taken a step already, so the start is checked as a lower bound, with
    // 1e-9 for rounding in 11.8 - 12.
    EXPECT_GE(pPointer->GetDisplayValue(), -.2 - 1e-9);
    EXPECT_FALSE(gauge.IsDirty()) << "a value change keeps the cached static part";
    EXPECT_TRUE(PumpUntil([&] { return !pPointer->IsAnimating(); }, 8000));
    // Compared exactly: the last step must land on the target itself, not merely close to it.
    EXPECT_EQ(pPointer->GetDisplayValue(), 0.);

    // Without a time the value is set at once.
    ASSERT_TRUE(gauge.SetValue(11.8));
    ASSERT_TRUE(gauge.SetValue(0.));
    EXPECT_FALSE(pPointer->IsAnimating());
    EXPECT_EQ(pPointer->GetDisplayValue(), 0.);
}

TEST(CircularGaugeTest, NeedleLengthFollowsItsSizeAndNarrowNeedlesBecomeLines)
{
    CZUVICircularGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
    const CZUVIPoint centre(100., 100.);
    const double radius = 80.;
    // The size is a share of the radius held between a half and one: .3 is raised to .5 and gives
    // 40, .7 gives 56, 1.5 is cut to 1 and gives 80. Zero means automatic: the needle stops short
    // of the scale's offset and major ticks, 80 - 15 = 65.
    const struct
    {
        double size, length;
    } cases[] = {
        {.3, 40.}, {.7, 56.}, {1.5, 80.}, {0., 80. - (5. + 10.)},  // offset 5 and major tick 10
    };
    for (const auto& c : cases)
    {
        CZUVICircularGaugePointer settings;
        settings.m_dblSize = c.size;
        ASSERT_TRUE(gauge.ModifyPointer(0, settings));
        CZUVIPointsArray points;
        // Called directly with a radius, so the geometry is checked without painting. The tip of
        // this needle is the third point.
        gauge.CreatePointerPoints(radius, points, 0, FALSE);
        ASSERT_EQ(points.GetSize(), 3);
        EXPECT_NEAR(Distance(points[2], centre), c.length, 1e-9) << c.size;
        // The value 0 sits at 225 degrees: lower left.
        EXPECT_LT(points[2].x, centre.x);
        // Screen y grows downwards, so a greater y is below the centre.
        EXPECT_GT(points[2].y, centre.y);
    }
    for (int style : {CIRCULAR_POINTER_NEEDLE_RECT, CIRCULAR_POINTER_NEEDLE_PENCIL, CIRCULAR_POINTER_NEEDLE_ARROW})
    {
        CZUVICircularGaugePointer settings;
        settings.m_nStyle = style;
        // At a width of 1.5 each style shrinks to the two ends of a line; at 6 it gets its full
        // outline.
        settings.m_dblWidth = 1.5;
        ASSERT_TRUE(gauge.ModifyPointer(0, settings));
        CZUVIPointsArray points;
        gauge.CreatePointerPoints(radius, points, 0, FALSE);
        EXPECT_EQ(points.GetSize(), 2) << style;
        settings.m_dblWidth = 6.;
        ASSERT_TRUE(gauge.ModifyPointer(0, settings));
        // The array still holds the two points of the narrow needle. The counts of 4, 5 and 7 also
        // show that the call replaces its contents: appending would give 6, 7 and 9.
        gauge.CreatePointerPoints(radius, points, 0, FALSE);
        EXPECT_EQ(points.GetSize(), style == CIRCULAR_POINTER_NEEDLE_RECT     ? 4
                                    : style == CIRCULAR_POINTER_NEEDLE_PENCIL ? 5
                                                                              : 7)
            << style;
    }
    CZUVICircularGaugePointer circle;
    circle.m_nStyle = CIRCULAR_POINTER_MARKER_CIRCLE;
    ASSERT_TRUE(gauge.ModifyPointer(0, circle));
    EXPECT_TRUE(gauge.GetPointer(0)->IsEllipse());
    CZUVIPointsArray points;
    gauge.CreatePointerPoints(radius, points, 0, FALSE);
    ASSERT_EQ(points.GetSize(), 2);
    // For an ellipse the second entry is a size, not a place. Read as a point, (5, 5) would lie
    // about 134 from the centre, far outside the radius of 80.
    EXPECT_EQ(points[1], CZUVIPoint(5., 5.));
}

// Adding a sub-gauge only stores its size and position code; its rectangle is worked out later by
// AdjustSubGauges. The test never deletes pSub, since the gauge owns what it is given unless told
// otherwise.
TEST(CircularGaugeTest, SubGaugesArePlacedInsideAndNeverContainThemselves)
{
    CZUVICircularGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
    auto* pSub = new CZUVICircularGaugeImpl;
    gauge.AddSubGauge(pSub, SUBGAUGE_POS_TOP, CZUVISize(40., 20.), CZUVIPoint(0., 0.));
    ASSERT_EQ(gauge.GetSubGauges().size(), 1u);
    EXPECT_TRUE(pSub->IsSubGauge());
    EXPECT_FALSE(pSub->IsCacheImage());
    // A left edge of -1 marks a sub-gauge that has not been placed yet.
    EXPECT_EQ(pSub->GetRect().left, -1.);
    gauge.AdjustSubGauges(nullptr);
    // The width of 40 is centred on x = 100, giving 80 to 120, and the height stays 20.
    EXPECT_EQ(pSub->GetRect(), CZUVIRect(80., 38.75, 120., 58.75));

    EXPECT_FALSE(gauge.AddSubGauge(&gauge, SUBGAUGE_POS_TOP, CZUVISize(40., 20.)));
    // The gauge already holds pSub, so the reverse would close a ring: a walk down the sub-gauges
    // would never end, and each would own the other.
    EXPECT_FALSE(pSub->AddSubGauge(&gauge, SUBGAUGE_POS_TOP, CZUVISize(40., 20.)));
    EXPECT_EQ(gauge.GetSubGauges().size(), 1u);
    EXPECT_TRUE(pSub->GetSubGauges().empty());
}

// A sub-gauge has one owner: a gauge in a list already is refused by any other, the bound on the
// levels counts those above the gauge added to, and a gauge let go may be added again.
TEST(CircularGaugeTest, AGaugeInAListAlreadyOrTooDeepBelowTheTopIsRefused)
{
    const CZUVISize size(40., 20.);
    CZUVICircularGaugeImpl first, second;
    auto* pSub = new CZUVICircularGaugeImpl;
    ASSERT_TRUE(first.AddSubGauge(pSub, SUBGAUGE_POS_TOP, size));
    EXPECT_FALSE(first.AddSubGauge(pSub, SUBGAUGE_POS_TOP, size)) << "twice in one list";
    // Two lists owning one gauge would both delete it.
    EXPECT_FALSE(second.AddSubGauge(pSub, SUBGAUGE_POS_TOP, size)) << "in another gauge's list";
    EXPECT_EQ(first.GetSubGauges().size(), 1u);
    EXPECT_TRUE(second.GetSubGauges().empty());
    EXPECT_EQ(pSub->GetParentGauge(), &first);

    // A chain grown at its bottom: each level added checks the levels above it.
    CZUVICircularGaugeImpl* pBottom = pSub;
    // pSub is level 1, so the loop starts at 2 and leaves pBottom on the deepest level allowed.
    // Each new gauge belongs to the one above it, and the whole chain goes with the first gauge.
    for (int level = 2; level <= CZUVICircularGaugeImpl::MaxSubGaugeDepth; ++level)
    {
        auto* pLevel = new CZUVICircularGaugeImpl;
        ASSERT_TRUE(pBottom->AddSubGauge(pLevel, SUBGAUGE_POS_TOP, size)) << level;
        pBottom = pLevel;
    }
    CZUVICircularGaugeImpl tooDeep;
    // The FALSE leaves ownership with the caller, which a gauge on the stack needs. The refused
    // call must not mark it as a sub-gauge either.
    EXPECT_FALSE(pBottom->AddSubGauge(&tooDeep, SUBGAUGE_POS_TOP, size, CZUVIPoint(), FALSE));
    EXPECT_FALSE(tooDeep.IsSubGauge());

    CZUVICircularGaugeImpl kept;
    ASSERT_TRUE(first.AddSubGauge(&kept, SUBGAUGE_POS_BOTTOM, size, CZUVIPoint(), FALSE));
    // This also lets go of the chain the gauge owned, so pSub and pBottom must not be used from
    // here on. The gauge added with FALSE survives and loses its parent.
    first.RemoveAllSubGauges();
    EXPECT_FALSE(kept.IsSubGauge());
    EXPECT_TRUE(second.AddSubGauge(&kept, SUBGAUGE_POS_BOTTOM, size, CZUVIPoint(), FALSE));
    // Needed before the scope ends: locals are destroyed in reverse order, so kept goes before
    // second, whose list would otherwise still point to it.
    second.RemoveAllSubGauges();
}

TEST(CircularGaugeTest, RemovingTheCurrentThemeFailsAndOneBelowMovesItDown)
{
    CZUVICircularGaugeImpl gauge;
    EXPECT_EQ(gauge.AddColorTheme(0), 1);
    EXPECT_EQ(gauge.AddColorTheme(0), 2);
    // Scales keep theme lists of their own, which must grow in step with the gauge's, or one index
    // would mean different themes in each.
    EXPECT_EQ(gauge.GetScale(0)->GetThemes().GetCount(), 3) << "the parts follow";
    ASSERT_TRUE(gauge.SetColorTheme(2));
    EXPECT_FALSE(gauge.RemoveColorTheme(2));
    // Theme 0 lies below the current theme 2, so the later themes move down one. The current index
    // becomes 1 and still names the same theme. With two themes left, index 2 is then out of
    // range.
    EXPECT_TRUE(gauge.RemoveColorTheme(0));
    EXPECT_EQ(gauge.GetColorTheme(), 1);
    EXPECT_EQ(gauge.GetColorThemeCount(), 2);
    EXPECT_FALSE(gauge.SetColorTheme(2));
}

TEST(CircularGaugeTest, TickWalkLabelsMajorTicksAndStopsOnHostileSteps)
{
    // Falling, the walk gives 100, 70, 40, 10, and every second tick is major: 100 and 40. Rising,
    // it gives 0, 30, 60, 90, where 90 is labelled as the last tick although it is not a second
    // one. A major step of 0 leaves the two ends alone. A zero or NaN step, an empty range or an
    // infinite end draws nothing.
    const struct
    {
        double start, finish, step, majorStep;
        std::vector<CString> labels;
    } cases[] = {
        {100., 0., 30., 2., {L"100", L"40"}},  // a falling scale has no last tick
        {0., 100., 30., 2., {L"0", L"60", L"90"}},
        {0., 100., 10., 0., {L"0", L"100"}},
        {0., 100., 0., 2., {}},
        {0., 0., 5., 2., {}},
        {0., 100., std::numeric_limits<double>::quiet_NaN(), 2., {}},
        {0., std::numeric_limits<double>::infinity(), 5., 2., {}},
    };
    CZUVIGraphicsManagerGDI gm;
    for (const auto& c : cases)
    {
        CRecordingGauge gauge;
        gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
        gauge.SetRange(c.start, c.finish);
        gauge.SetStep(c.step);
        gauge.SetMajorTickMarkStep(c.majorStep);
        // Drawing is what fills the lists; the bitmap itself is not looked at and is the caller's
        // to delete.
        HBITMAP picture = gauge.GetBitmap(&gm);
        ::DeleteObject(picture);
        EXPECT_EQ(gauge.labels, c.labels) << c.start << ".." << c.finish << " step " << c.step;
    }
    // A step far too small for the range still walks a bounded number of ticks.
    CRecordingGauge gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
    // A range of 100 in steps of 1e-9 would be 1e11 ticks. The walk gives up after 10000, which
    // keeps a paint finite.
    gauge.SetStep(1e-9);
    ::DeleteObject(gauge.GetBitmap(&gm));
    EXPECT_EQ(gauge.ticks.size(), 10000u);
}

// On a closed scale 0 and 12 share one angle, so a walk in steps of 1 would draw 13 ticks on 12
// places and print two labels over each other. The flag chooses which end stays: 1 to 12, or 0 to
// 11.
TEST(CircularGaugeTest, ClosedScaleDrawsOnlyOneOfItsCoincidingEnds)
{
    CZUVIGraphicsManagerGDI gm;
    for (BOOL drawLast : {TRUE, FALSE})
    {
        CRecordingGauge gauge;
        gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
        gauge.SetClosedRange(0., 12., 90., drawLast);
        gauge.SetStep(1.);
        ::DeleteObject(gauge.GetBitmap(&gm));
        ASSERT_EQ(gauge.ticks.size(), 12u);
        EXPECT_EQ(gauge.ticks.front(), drawLast ? 1. : 0.);
        EXPECT_EQ(gauge.ticks.back(), drawLast ? 12. : 11.);
        // Without the last tick the walk ends at 11, a minor tick. It gets no label for being
        // last, so the final label is 10.
        EXPECT_EQ(gauge.labels.back(), drawLast ? CString(L"12") : CString(L"10"));
    }
}

namespace
{
// How many pixels differ down through the frame at the top and left of the face (from just inside
// the frame's edge: Direct2D leaves what it does not draw black), beside the upright needle.
int FrameDifferences(HBITMAP a, HBITMAP b, int at)
{
    int differing = 0;
    // Two lines of 34 depths each are compared, one down from the top edge and one in from the
    // left, so the result lies between 0 and 68. The lines sit 30 off the centre to miss the
    // needle.
    for (int d = 6; d < 40; ++d)
    {
        for (const CPoint pt : {CPoint(at + 130, at + d), CPoint(at + d, at + 130)})
            differing += !gaugetest::Near(gaugetest::PixelOf(a, pt.x, pt.y), gaugetest::PixelOf(b, pt.x, pt.y), 12);
    }
    return differing;
}
}  // namespace

// The cached static picture belongs to the manager that made it: a second manager (a printout's)
// makes its own rather than drawing nothing, and the first one's later paints still show it.
TEST(CircularGaugeTest, CachedPictureIsDrawnByEveryManagerThatPaintsTheGauge)
{
    CZUVIGraphicsManagerGDI first;
    CZUVIGraphicsManagerGDI second;
    CZUVICircularGaugeImpl gauge;
    gauge.SetRect(CZUVIRect(0., 0., 200., 200.));
    ASSERT_TRUE(gauge.SetValue(50.));
    HBITMAP made = gaugetest::PaintGaugeThrough(first, gauge);
    // The needle stands straight up: the face beside it and the frame's band come from the picture.
    const COLORREF face = gaugetest::PixelOf(made, 130, 60);
    const COLORREF frame = gaugetest::PixelOf(made, 100, 5);
    // If the first picture were blank, the comparisons below would hold for blank ones too and
    // prove nothing.
    EXPECT_NE(face, RGB(255, 255, 255));
    EXPECT_NE(frame, RGB(255, 255, 255));
    // The second manager has to make a picture of its own. The first then paints twice: once after
    // the other one has taken its turn, and once more to show that the picture it uses then stays
    // good.
    for (CZUVIGraphicsManagerGDI* pGM : {&second, &first, &first})
    {
        HBITMAP again = gaugetest::PaintGaugeThrough(*pGM, gauge);
        EXPECT_EQ(gaugetest::PixelOf(again, 130, 60), face);
        EXPECT_EQ(gaugetest::PixelOf(again, 100, 5), frame);
        ::DeleteObject(again);
    }
    ::DeleteObject(made);
}

// The gauge's and the container's pictures show what the gauge draws without them, frame rings
// included, wherever the gauge stands and through every back-end; also when the gauge is the first
// thing the process draws (the smoothed outlines then blended differently before an image strip
// existed).
TEST(CircularGaugeTest, CachedPictureShowsWhatTheGaugeDrawsAtEveryPlace)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        // A back-end that cannot be created here is passed over.
        if (pGM == nullptr)
            continue;
        // At 0 a mix-up between the gauge's own and the window's coordinates would not show; the
        // offset of 30 brings it out.
        for (const double at : {0., 30.})
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << at);
            CZUVICircularGaugeImpl gauge;
            gauge.SetRect(CZUVIRect(at, at, at + 200., at + 200.));
            ASSERT_TRUE(gauge.SetValue(50.));
            // The uncached drawing is the yardstick for both cached ones, so its bitmap is kept
            // until the container has been compared as well.
            gauge.SetCacheImage(FALSE);
            HBITMAP direct = gaugetest::PaintGaugeThrough(*pGM, gauge);
            gauge.SetCacheImage(TRUE);
            // Marks the picture as out of date. The next paint builds it, and the one after copies
            // it; only that second paint is compared.
            gauge.SetDirty(TRUE, FALSE);
            ::DeleteObject(gaugetest::PaintGaugeThrough(*pGM, gauge));
            HBITMAP cached = gaugetest::PaintGaugeThrough(*pGM, gauge);
            EXPECT_EQ(FrameDifferences(cached, direct, int(at)), 0);
            ::DeleteObject(cached);

            // The container's picture, with the gauge in it.
            CZUVIVisualContainer container;
            container.SetRect(CZUVIRect(0., 0., 260., 260.), FALSE);
            container.SetCacheImage(TRUE);
            container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
            auto* pGauge = new CZUVICircularGaugeImpl(&container);
            pGauge->SetRect(CZUVIRect(at, at, at + 200., at + 200.));
            ASSERT_TRUE(pGauge->SetValue(50.));
            const auto paintContainer = [&] { container.OnDraw(pGM.get(), CZUVIRect(0., 0., 260., 260.)); };
            ::DeleteObject(gaugetest::PaintThrough(*pGM, paintContainer));
            // Clears the flags, so the next paint shows the container's stored picture instead of
            // drawing the gauge afresh.
            container.SetDirtyAll(FALSE);
            cached = gaugetest::PaintThrough(*pGM, paintContainer);
            EXPECT_EQ(FrameDifferences(cached, direct, int(at)), 0) << "container";
            ::DeleteObject(cached);
            ::DeleteObject(direct);
        }
    }
}

using CircularGaugeWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(CircularGaugeWindowTest, DrawsFrameFaceCapAndNeedle)
{
    auto* pGauge = new CZUVICircularGaugeImpl(&Container());
    pGauge->SetRect(CZUVIRect(0., 0., 200., 200.));
    ASSERT_TRUE(pGauge->SetValue(50.));
    HBITMAP picture = pGauge->GetBitmap(m_ctrl.GetGraphicsManager());
    ASSERT_NE(picture, nullptr);
    // Theme 0: a cap at the centre, the needle straight up, the pale face beside it, white outside.
    EXPECT_TRUE(Near(gaugetest::PixelOf(picture, 100, 100), RGB(176, 196, 222), 80));
    EXPECT_TRUE(Near(gaugetest::PixelOf(picture, 100, 60), RGB(0, 191, 255)));
    EXPECT_FALSE(Near(gaugetest::PixelOf(picture, 130, 60), RGB(0, 191, 255)));
    // (2, 2) is about 139 from the centre, outside the round frame, so the background shows.
    EXPECT_EQ(gaugetest::PixelOf(picture, 2, 2), RGB(255, 255, 255));
    ::DeleteObject(picture);
}

TEST_F(CircularGaugeWindowTest, DraggingTheNeedleTurnsIt)
{
    auto* pGauge = new CZUVICircularGaugeImpl(&Container());
    pGauge->SetRect(CZUVIRect(0., 0., 200., 200.));
    pGauge->SetInteractive(TRUE);
    ASSERT_TRUE(pGauge->SetValue(50.));
    // The condition never holds, so this simply handles messages for the full 50 before any input
    // is sent.
    PumpUntil([] { return false; }, 50);
    // The press lands on the upright needle. The moves then lead it clockwise through about 60 and
    // 75 to 83.3 at three o'clock, where the mouse is let go.
    editstest::Press(Screen(100, 50));
    editstest::MoveMouse(Screen(130, 40));
    editstest::MoveMouse(Screen(170, 70));
    editstest::MoveMouse(Screen(190, 100));
    editstest::Release(Screen(190, 100));
    // Input arrives through the message queue, so the value is waited for. One unit of slack is
    // 2.7 degrees, room for whole-pixel mouse positions.
    EXPECT_TRUE(PumpUntil([&] { return std::abs(pGauge->GetValue(0) - 83.333) < 1.; }));
    EXPECT_GT(m_host.Count(RUVO_ON_GAUGE_FINISH_TRACK), 0);
}

TEST_F(CircularGaugeWindowTest, CachedPictureHoldsSubGaugesWhereTheyArePlaced)
{
    auto* pGauge = new CZUVICircularGaugeImpl(&Container());
    pGauge->SetRect(CZUVIRect(50., 20., 250., 220.));
    auto* pFrame = new CZUVIStaticFrameImpl;
    pFrame->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 0, 0))));
    pGauge->AddSubGauge(pFrame, SUBGAUGE_POS_TOP, CZUVISize(40., 20.));
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    // The placing from the earlier test, (80, 38.75), moved by the gauge's own corner (50, 20).
    ASSERT_EQ(pFrame->GetRect(), CZUVIRect(130., 58.75, 170., 78.75));
    EXPECT_FALSE(pGauge->IsDirty()) << "drawing sub-gauges into the picture leaves it valid";
    // Twice: the second paint takes the static part from the cached picture.
    for (int paint = 0; paint < 2; ++paint)
    {
        HBITMAP picture = Container().GetBitmap(m_ctrl.GetGraphicsManager(), FALSE);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(gaugetest::PixelOf(picture, 150, 68), RGB(255, 0, 0)) << paint;
        // (110, 50) is where the red frame would appear if the gauge's offset were lost on the way
        // into the picture: without it the frame covers 80 to 120 by 38.75 to 58.75.
        EXPECT_NE(gaugetest::PixelOf(picture, 110, 50), RGB(255, 0, 0)) << paint;
        ::DeleteObject(picture);
    }
    // Drawing into the cached picture must leave the sub-gauge's rectangle in the container's
    // coordinates.
    EXPECT_EQ(pFrame->GetRect(), CZUVIRect(130., 58.75, 170., 78.75));
}
