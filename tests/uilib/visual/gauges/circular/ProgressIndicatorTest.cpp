// The circular progress indicator: its automatic ring width, value text, clamped values, the ring
// drawn either way round with its non-complete part, the marquee's dots and timer, themes, a real
// click inside the circle and its accessibility as a progress bar.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/circular/ZUVICircularProgressIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVITextGaugeImpl.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
using gaugetest::Near;

CZUVICircularProgressIndicatorOptions Options(int shape, double width = 0., BOOL clockwise = TRUE, BOOL marquee = FALSE)
{
    CZUVICircularProgressIndicatorOptions options;
    options.m_nShapeType = shape;
    options.m_dblWidth = width;
    options.m_bClockwise = clockwise;
    options.m_bMarquee = marquee;
    return options;
}

// Red progress over a blue rest, no outlines, no text.
CZUVICircularProgressIndicatorColors RedOverBlue()
{
    CZUVICircularProgressIndicatorColors colors;
    colors.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    colors.m_brFrameOutline.Empty();
    colors.m_brProgressFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    colors.m_brProgressOutline.Empty();
    colors.m_brProgressFillNonComplete = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
    colors.m_brValue.Empty();
    return colors;
}

const wchar_t* ValueText(const CZUVICircularProgressIndicatorImpl& indicator)
{
    return static_cast<const CZUVITextGaugeImpl*>(indicator.GetSubGauges()[0])->GetText();
}
}  // namespace

TEST(ProgressIndicatorTest, RingWidthIsAutomaticAShareOrPixels)
{
    const struct
    {
        int shape;
        double option, side, width;
        BOOL small;
    } cases[] = {
        {PROGRESS_SHAPE_RING, 0., 200., 200. / 30., FALSE},
        {PROGRESS_SHAPE_RING, .5, 200., 25., FALSE},
        {PROGRESS_SHAPE_RING, 12., 200., 12., FALSE},
        {PROGRESS_SHAPE_DOTS, 0., 200., 200. / 15., FALSE},
        {PROGRESS_SHAPE_ARCS, 0., 200., 20., FALSE},
        {PROGRESS_SHAPE_MARQUEE_DOTS, 0., 160., 10., FALSE},
        // Small: never thinner than two pixels.
        {PROGRESS_SHAPE_RING, 0., 20., 2., TRUE},
        {PROGRESS_SHAPE_DOTS, 0., 20., 4., TRUE},
    };
    for (const auto& c : cases)
    {
        CZUVICircularProgressIndicatorImpl indicator;
        indicator.SetOptions(Options(c.shape, c.option));
        indicator.SetRect(CZUVIRect(0., 0., c.side, c.side));
        EXPECT_DOUBLE_EQ(indicator.GetLevelBar(0)->m_dblWidth, c.width) << c.shape << " " << c.side;
        EXPECT_EQ(indicator.IsSmall(), c.small);
    }
}

TEST(ProgressIndicatorTest, ValueTextIsThePercentageThroughASafeFormat)
{
    const struct
    {
        const wchar_t* format;
        double start, finish, value;
        const wchar_t* text;
    } cases[] = {
        {L"%1.0f%%", 0., 100., 45., L"45%"},
        // A single trailing percent sign is dropped before formatting.
        {L"%1.0f%", 0., 100., 45., L"45"},
        {L"%1.1f%%", 50., 150., 75., L"25.0%"},
        {L"%1.0f%%", 100., 0., 25., L"75%"},
        {L"%1.0f%%", 5., 5., 5., L"0%"},
        // Anything but one floating conversion falls back to the default.
        {L"%s%n%%", 0., 100., 45., L"45%"},
        {L"%99999.0f%%", 0., 100., 45., L"45%"},
        {L"%", 0., 100., 45., L"%"},
        {L"", 0., 100., 45., L""},
    };
    for (const auto& c : cases)
    {
        CZUVICircularProgressIndicatorImpl indicator;
        CZUVICircularProgressIndicatorOptions options;
        options.m_strValueFormat = c.format;
        indicator.SetOptions(options);
        indicator.SetRange(c.start, c.finish);
        EXPECT_EQ(indicator.FormatValueText(c.value), CString(c.text)) << c.format;
    }
}

TEST(ProgressIndicatorTest, ValuesAreClampedTextFollowsAndMarqueeRefuses)
{
    CZUVICircularProgressIndicatorImpl indicator;
    ASSERT_EQ(indicator.GetSubGauges().size(), 2u);
    EXPECT_EQ(indicator.SetValue(45.), 0.);
    EXPECT_STREQ(ValueText(indicator), L"45%");
    // An animated change is stored at once and drawn on its way until it arrives.
    EXPECT_EQ(indicator.SetValue(90., 300), 45.);
    EXPECT_EQ(indicator.GetValue(), 90.);
    EXPECT_TRUE(PumpUntil([&] { return !indicator.GetLevelBar(0)->IsAnimating(); }, 8000));
    EXPECT_EQ(indicator.GetLevelBar(0)->GetDisplayValue(), 90.);
    EXPECT_EQ(indicator.SetValue(250.), 90.);
    EXPECT_EQ(indicator.GetValue(), 100.);
    indicator.SetValue(-3.);
    EXPECT_EQ(indicator.GetValue(), 0.);
    indicator.SetValue(std::nan(""));
    EXPECT_EQ(indicator.GetValue(), 0.);
    EXPECT_EQ(indicator.GetStep(TRUE), 1.);
    indicator.SetRange(10., -10.);
    EXPECT_EQ(indicator.GetStep(TRUE), -1.);
    EXPECT_EQ(indicator.GetStep(), 0.);

    indicator.SetLabel(L"Loading");
    EXPECT_STREQ(static_cast<const CZUVITextGaugeImpl*>(indicator.GetSubGauges()[1])->GetText(), L"Loading");
    indicator.SetOptions(Options(PROGRESS_SHAPE_RING, 0., TRUE, TRUE));
    EXPECT_EQ(indicator.GetValue(), -10.) << "a marquee fills the whole ring";
    EXPECT_EQ(indicator.SetValue(5.), 0.);
    EXPECT_EQ(indicator.GetValue(), -10.);

    // Laid out: the value text over the label; a small indicator shows neither.
    indicator.SetOptions(Options(PROGRESS_SHAPE_RING));
    indicator.SetRect(CZUVIRect(0., 0., 120., 120.));
    indicator.AdjustSubGauges(nullptr);
    const CZUVIRect value = indicator.GetSubGauges()[0]->GetRect();
    const CZUVIRect label = indicator.GetSubGauges()[1]->GetRect();
    EXPECT_TRUE(indicator.GetSubGauges()[1]->IsVisible());
    EXPECT_LE(value.bottom, label.top + 1e-9);
    EXPECT_NEAR(label.Width(), value.Width() / 2., 1e-9);
    indicator.SetRect(CZUVIRect(0., 0., 20., 20.));
    indicator.AdjustSubGauges(nullptr);
    EXPECT_FALSE(indicator.GetSubGauges()[0]->IsVisible());
    EXPECT_FALSE(indicator.GetSubGauges()[1]->IsVisible());
}

TEST(ProgressIndicatorTest, RingFillsFromTwelveOClockEitherWayWithItsRestBeside)
{
    CZUVIGraphicsManagerGDI gm;
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    const struct
    {
        int shape;
        BOOL clockwise;
        double value;
        COLORREF right, left;
    } cases[] = {
        {PROGRESS_SHAPE_RING, TRUE, 50., red, blue},
        {PROGRESS_SHAPE_RING, FALSE, 50., blue, red},
        {PROGRESS_SHAPE_RING, TRUE, 0., blue, blue},
        {PROGRESS_SHAPE_RING, TRUE, 100., red, red},
        // Dots: at 0 every dot takes the non-complete brushes.
        {PROGRESS_SHAPE_DOTS, TRUE, 0., blue, blue},
        {PROGRESS_SHAPE_DOTS, TRUE, 60., red, blue},
    };
    for (const auto& c : cases)
    {
        CZUVICircularProgressIndicatorImpl indicator;
        CZUVICircularProgressIndicatorOptions options = Options(c.shape, 10., c.clockwise);
        options.m_bFadeColor = FALSE;
        options.m_strValueFormat.Empty();
        indicator.SetOptions(options);
        indicator.SetColors(RedOverBlue());
        indicator.SetRect(CZUVIRect(0., 0., 100., 100.));
        indicator.SetValue(c.value);
        HBITMAP picture = indicator.GetBitmap(&gm);
        // The ring runs between radii 40 and 50 round (50, 50). Of 18 dots on radius 42.75 from
        // twelve o'clock, the tenth sits at six o'clock and the fourteenth at 170 degrees.
        const bool ring = c.shape == PROGRESS_SHAPE_RING;
        const CPoint right = ring ? CPoint(95, 50) : CPoint(50, 92);
        const CPoint left = ring ? CPoint(5, 50) : CPoint(8, 57);
        EXPECT_TRUE(Near(gaugetest::PixelOf(picture, right.x, right.y), c.right))
            << c.shape << " " << c.clockwise << " " << c.value;
        EXPECT_TRUE(Near(gaugetest::PixelOf(picture, left.x, left.y), c.left))
            << c.shape << " " << c.clockwise << " " << c.value;
        EXPECT_EQ(gaugetest::PixelOf(picture, 50, 50), RGB(255, 255, 255)) << "the centre is the face";
        ::DeleteObject(picture);
    }
}

// Drawn through GDI+, whose curves Wine flattens only to a whole pixel, the ring is still round:
// every pixel well inside the band is ring and every pixel well outside it is face.
TEST(ProgressIndicatorTest, RingIsRoundThroughGdiPlus)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    ASSERT_NE(nullptr, pGM);
    // Radii 115 and 125 round (125, 125).
    const CZUVIPoint centre(125., 125.);
    const double inner = 115.;
    const double outer = 125.;
    constexpr double kTolerance = 1.;
    for (const double value : {0., 50.})
    {
        CZUVICircularProgressIndicatorImpl indicator;
        CZUVICircularProgressIndicatorOptions options = Options(PROGRESS_SHAPE_RING, 10.);
        options.m_strValueFormat.Empty();
        indicator.SetOptions(options);
        indicator.SetColors(RedOverBlue());
        indicator.SetRect(CZUVIRect(0., 0., 250., 250.));
        indicator.SetValue(value);
        HBITMAP picture = gaugetest::PaintGaugeThrough(*pGM, indicator);
        int missing = 0;
        int spilt = 0;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 250; ++x)
            {
                const double d = std::hypot(x + .5 - centre.x, y + .5 - centre.y);
                const COLORREF pixel = gaugetest::PixelOf(picture, x, y);
                const bool ring = Near(pixel, RGB(255, 0, 0)) || Near(pixel, RGB(0, 0, 255));
                if (d > inner + kTolerance && d < outer - kTolerance && !ring)
                    ++missing;
                if ((d < inner - kTolerance || d > outer + kTolerance) && ring)
                    ++spilt;
            }
        EXPECT_EQ(0, missing) << value;
        EXPECT_EQ(0, spilt) << value;
        ::DeleteObject(picture);
    }
}

// A solid ring's rest lies whole in the cached static picture, under the progress: a value that
// falls after the picture was made shows the rest again where the progress was.
TEST(ProgressIndicatorTest, CachedRestShowsWhereTheProgressFellBack)
{
    CZUVIGraphicsManagerGDI gm;
    CZUVICircularProgressIndicatorImpl indicator;
    CZUVICircularProgressIndicatorOptions options = Options(PROGRESS_SHAPE_RING, 10., TRUE);
    options.m_strValueFormat.Empty();
    indicator.SetOptions(options);
    indicator.SetColors(RedOverBlue());
    indicator.SetRect(CZUVIRect(0., 0., 100., 100.));
    indicator.SetValue(100.);
    HBITMAP full = gaugetest::PaintGaugeThrough(gm, indicator);
    EXPECT_TRUE(Near(gaugetest::PixelOf(full, 5, 50), RGB(255, 0, 0)));
    ::DeleteObject(full);
    ASSERT_FALSE(indicator.IsDirty()) << "the next paint copies the picture";
    indicator.SetValue(50.);
    HBITMAP half = gaugetest::PaintGaugeThrough(gm, indicator);
    EXPECT_TRUE(Near(gaugetest::PixelOf(half, 95, 50), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(gaugetest::PixelOf(half, 5, 50), RGB(0, 0, 255)));
    ::DeleteObject(half);
}

TEST(ProgressIndicatorTest, MarqueeDotsAndTimerRunUntilStopped)
{
    CZUVICircularProgressIndicatorImpl dots;
    dots.SetOptions(Options(PROGRESS_SHAPE_MARQUEE_DOTS, 0., TRUE, TRUE));
    dots.SetRect(CZUVIRect(0., 0., 100., 100.));
    dots.StartMarquee(TRUE, .05);
    EXPECT_TRUE(dots.IsMarqueeRunning());
    EXPECT_EQ(dots.GetMarqueeDotCount(), 5);
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(dots.GetBitmap(&gm));
    dots.StartMarquee(FALSE);
    EXPECT_FALSE(dots.IsMarqueeRunning());

    CZUVICircularProgressIndicatorImpl spinner;
    spinner.SetOptions(Options(PROGRESS_SHAPE_ARCS, 0., TRUE, TRUE));
    spinner.SetRect(CZUVIRect(0., 0., 100., 100.));
    spinner.StartMarquee(TRUE);
    EXPECT_TRUE(PumpUntil([&] { return spinner.GetMarqueePhase() >= .03; }, 5000));
    // The framework's request to stop animations stops it, through the object's base.
    CZUVIBaseVisualObject& object = spinner;
    EXPECT_FALSE(object.QueryCustomFlag());
    object.OnCustomRefresh();
    EXPECT_FALSE(spinner.IsMarqueeRunning());
    EXPECT_FALSE(spinner.GetPointer(0)->IsAnimating());
    spinner.SetInteractive(TRUE);
    EXPECT_TRUE(object.QueryCustomFlag());
    spinner.StartMarquee(TRUE);
    // Switching the marquee off stops it.
    spinner.SetOptions(Options(PROGRESS_SHAPE_ARCS));
    EXPECT_FALSE(spinner.IsMarqueeRunning());
    EXPECT_FALSE(spinner.GetPointer(0)->IsAnimating());
}

namespace
{
// Counts the segments a ring draws: each dot and arc is filled once, each line drawn once.
class CSegmentCountingGM : public CZUVIGraphicsManagerGDI
{
public:
    void FillEllipse(const CZUVIEllipse&, CZUVIBrush&) override { ++m_nSegments; }
    void FillGeometry(CZUVIGeometry&, CZUVIBrush&) override { ++m_nSegments; }
    void DrawLine(const CZUVIPoint&, const CZUVIPoint&, CZUVIBrush&, double, const CZUVIStrokeStyle*) override
    {
        ++m_nSegments;
    }
    int m_nSegments = 0;
};

// Draws the segments round a ring of any radius, without a picture of that size.
class CSegmentProbe : public CZUVICircularProgressIndicatorImpl
{
public:
    using CZUVICircularProgressIndicatorImpl::DrawSegments;
};
}  // namespace

// A ring of hair-thin dots or of a huge radius would otherwise be drawn in millions of segments,
// or in a count past what an int holds; a count that is no number draws nothing.
TEST(ProgressIndicatorTest, SegmentCountStaysBoundedForHostileWidthsAndSizes)
{
    constexpr int kCap = 1000;
    const struct
    {
        int shape;
        BOOL marquee;
        double width;
        int expected;
    } widths[] = {
        {PROGRESS_SHAPE_DOTS, FALSE, .25, 30},
        {PROGRESS_SHAPE_DOTS, FALSE, 1e-4, kCap},
        {PROGRESS_SHAPE_DOTS, FALSE, 1e-12, kCap},
        {PROGRESS_SHAPE_ARCS, FALSE, 0., 13},
    };
    for (const auto& c : widths)
    {
        CZUVICircularProgressIndicatorImpl indicator;
        CZUVICircularProgressIndicatorOptions options = Options(c.shape, c.width, TRUE, c.marquee);
        options.m_strValueFormat.Empty();
        indicator.SetOptions(options);
        indicator.SetColors(RedOverBlue());
        indicator.SetRect(CZUVIRect(0., 0., 100., 100.));
        indicator.SetValue(100.);
        CSegmentCountingGM gm;
        ::DeleteObject(indicator.GetBitmap(&gm));
        // The face beneath the ring takes two fills of its own.
        EXPECT_EQ(gm.m_nSegments - 2, c.expected) << c.shape << " " << c.width;
    }

    const struct
    {
        int shape;
        BOOL marquee;
        double radius;
        int expected;
    } radii[] = {
        {PROGRESS_SHAPE_ARCS, FALSE, 1e7, kCap},
        {PROGRESS_SHAPE_ARCS, FALSE, 1e300, kCap},
        {PROGRESS_SHAPE_LINES, TRUE, 1e7, kCap / 2},
        {PROGRESS_SHAPE_DOTS, FALSE, std::numeric_limits<double>::infinity(), 0},
        {PROGRESS_SHAPE_DOTS, FALSE, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : radii)
    {
        CSegmentProbe probe;
        probe.SetOptions(Options(c.shape, 10., TRUE, c.marquee));
        probe.SetColors(RedOverBlue());
        CSegmentCountingGM gm;
        probe.DrawSegments(&gm, CZUVIPoint(50., 50.), c.radius, 5., 0., 1., true);
        EXPECT_EQ(gm.m_nSegments, c.expected) << c.shape << " " << c.radius;
    }
}

TEST(ProgressIndicatorTest, ThemesKeepTheCurrentOneAndAnswerAsAProgressBar)
{
    CZUVICircularProgressIndicatorImpl indicator;
    EXPECT_EQ(indicator.AddColorTheme(0), 1);
    ASSERT_TRUE(indicator.SetColorTheme(1));
    EXPECT_FALSE(indicator.RemoveColorTheme(1));
    EXPECT_TRUE(indicator.RemoveColorTheme(0));
    EXPECT_EQ(indicator.GetColorTheme(), 0);
    EXPECT_FALSE(indicator.SetColorTheme(3));

    indicator.SetValue(45.);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(indicator.get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PROGRESSBAR);
    VARIANT state;
    ASSERT_EQ(indicator.get_accState(self, &state), S_OK);
    EXPECT_EQ(state.lVal, STATE_SYSTEM_READONLY);
    BSTR value = nullptr;
    ASSERT_EQ(indicator.get_accValue(self, &value), S_OK);
    EXPECT_STREQ(value, L"45%");
    ::SysFreeString(value);
    EXPECT_EQ(indicator.get_accValue(self, nullptr), E_INVALIDARG);
}

using ProgressIndicatorWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(ProgressIndicatorWindowTest, ClickInsideTheCircleIsReportedAndKeysClickToo)
{
    auto* pIndicator = new CZUVICircularProgressIndicatorImpl(&Container());
    pIndicator->SetRect(CZUVIRect(20., 20., 120., 120.));
    pIndicator->SetInteractive(TRUE);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    // The corner of the square lies outside the circle.
    editstest::Click(Screen(23, 23));
    editstest::PumpFor(100);
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CLICK), 0);
    editstest::Press(Screen(70, 70));
    ASSERT_TRUE(PumpUntil([&] { return pIndicator->IsPressed(); }));
    editstest::Release(Screen(70, 70));
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_CLICK) == 1; }));
    EXPECT_FALSE(pIndicator->IsPressed());
    EXPECT_TRUE(pIndicator->OnKeyDown(VK_SPACE, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_CLICK) == 2; }));
    EXPECT_EQ(m_host.received.back().lParam, LPARAM(MAKELONG(0xFFFF, 0xFFFF)));
}

TEST_F(ProgressIndicatorWindowTest, FocusedIndicatorWindowShowsAndAnswersItsFocus)
{
    m_ctrl.ShowWindow(SW_HIDE);
    CZUVICircularProgressIndicatorCtrl window;
    ASSERT_TRUE(window.CreateCustomControl(CRect(20, 20, 120, 120), &m_host, 2));
    CZUVICircularProgressIndicatorImpl& indicator = *window.GetIndicator();
    // Magenta progress at 0: only the focus circle can show the colour.
    CZUVICircularProgressIndicatorColors colors = RedOverBlue();
    colors.m_brProgressFillNonComplete.Empty();
    colors.m_brProgressFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 255)));
    indicator.SetColors(colors);
    indicator.SetInteractive(TRUE);
    ASSERT_EQ(indicator.GetRect(), CZUVIRect(0., 0., 100., 100.));

    // Plain GDI draws the dashed line on whole pixels.
    std::unique_ptr<CZUVIGraphicsManager> pGM(new CZUVIGraphicsManagerGDI);
    // Samples on the circle 1 pixel inside the rectangle that show the progress colour.
    const auto focusSamples = [&]
    {
        HBITMAP picture = indicator.GetBitmap(pGM.get());
        int count = 0;
        for (int degrees = 0; degrees < 360; degrees += 3)
        {
            const double angle = degrees * std::numbers::pi / 180.;
            const COLORREF pixel =
                gaugetest::PixelOf(picture, int(50. + 49. * std::cos(angle)), int(50. + 49. * std::sin(angle)));
            count += GetGValue(pixel) + 60 < std::min(GetRValue(pixel), GetBValue(pixel));
        }
        ::DeleteObject(picture);
        return count;
    };
    const auto state = [&]
    {
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT answer;
        return indicator.get_accState(self, &answer) == S_OK ? answer.lVal : -1;
    };

    EXPECT_EQ(focusSamples(), 0);
    EXPECT_EQ(state(), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
    // A click takes the focus.
    CPoint centre(50, 50);
    window.ClientToScreen(&centre);
    editstest::Click(centre);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == window.GetSafeHwnd(); }));
    EXPECT_GT(focusSamples(), 10);
    EXPECT_EQ(state(), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED);
    // An indicator that takes no input shows no focus.
    indicator.SetInteractive(FALSE);
    EXPECT_EQ(focusSamples(), 0);
    EXPECT_EQ(state(), STATE_SYSTEM_READONLY);
    indicator.SetInteractive(TRUE);
    m_host.SetFocus();
    EXPECT_EQ(focusSamples(), 0);
    window.DestroyWindow();
}
