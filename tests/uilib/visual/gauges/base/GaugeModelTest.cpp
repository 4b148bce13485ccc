// The gauge model without a window: values against their scales, ranges, level bars, animations
// reaching their end, label formats, part themes, copies and accessibility answers.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "tests/uilib/graphics/BrushDigest.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/gauges/base/ZUVIGaugeFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

using gaugetest::CBarGauge;

// A value is accepted when it lies between the scale's two ends, whichever end is larger, and a
// refused value must leave the pointer where it was.
TEST(GaugeModelTest, ValuesMustLieOnTheirScale)
{
    const struct
    {
        // The rows 1e-9 outside either end show that no rounding tolerance is granted. NaN is a
        // row of its own because every ordered comparison with it is false, so a check written as
        // "below start or above finish" would let it through.
        double start, finish, value;
        BOOL accepted;
    } cases[] = {
        {0., 100., 0., TRUE},     {0., 100., 100., TRUE},  {0., 100., 100. + 1e-9, FALSE},
        {0., 100., -1e-9, FALSE}, {100., 0., 30., TRUE},   {100., 0., 100., TRUE},
        {100., 0., 101., FALSE},  {-50., 50., -50., TRUE}, {0., 100., std::nan(""), FALSE},
    };
    for (const auto& c : cases)
    {
        // A new gauge for each row keeps a value accepted earlier from becoming the starting point
        // of the next.
        CBarGauge gauge;
        gauge.SetRange(c.start, c.finish);
        // Read after SetRange, because changing the range can itself move the pointer; what is
        // compared is the effect of SetValue alone.
        const double before = gauge.GetValue(0);
        EXPECT_EQ(gauge.SetValue(c.value), c.accepted) << c.start << ".." << c.finish << " " << c.value;
        if (c.accepted)
            EXPECT_EQ(gauge.GetValue(0), c.value);
        else
            EXPECT_EQ(gauge.GetValue(0), before);
    }
    CBarGauge gauge;
    // The CBarGauge constructor adds a single data object, so index 0 is the one valid pointer.
    EXPECT_FALSE(gauge.SetValue(10., 1)) << "no pointer 1";
}

// The steps build on one another: the pointer goes from 30 to 40 to 20 as the range moves, so
// their order matters.
TEST(GaugeModelTest, RangeChangesClampPointersOfThatScale)
{
    CBarGauge gauge;
    ASSERT_TRUE(gauge.SetValue(30.));
    // Reversed ends keep a value that lies between them.
    gauge.SetRange(100., 0.);
    EXPECT_EQ(gauge.GetValue(0), 30.);
    EXPECT_EQ(gauge.GetScaleStart(), 100.);
    EXPECT_EQ(gauge.GetScaleFinish(), 0.);
    // 30 lies below the new range 40..60 and moves to the nearer end, 40.
    gauge.SetRange(40., 60.);
    EXPECT_EQ(gauge.GetValue(0), 40.);
    // 40 now lies above -10..20 and comes down to 20; the range's length is 20 - (-10) = 30.
    gauge.SetRange(-10., 20.);
    EXPECT_EQ(gauge.GetValue(0), 20.);
    EXPECT_EQ(gauge.GetValueRange(0), 30.);
    // Another scale's change leaves the pointer alone.
    gauge.AdoptScale(new CZUVIGaugeScaleObject);
    // The last argument is the scale index. The pointer belongs to scale 0; were it wrongly
    // clamped to 50..60, its 20 would become 50.
    gauge.SetRange(50., 60., 1);
    EXPECT_EQ(gauge.GetValue(0), 20.);
}

TEST(GaugeModelTest, BadIndexesAnswerDefaultsAndChangeNothing)
{
    CBarGauge gauge;
    // The gauge has scale 0 alone, so 3 and -1 are both out of range. Each getter has its own
    // fallback: null, 0, -1 or an empty object, and callers must be able to tell these from real
    // answers.
    EXPECT_EQ(gauge.GetScale(3), nullptr);
    EXPECT_EQ(gauge.GetScaleStep(3), 0.);
    EXPECT_EQ(gauge.GetMajorTickMarkStep(3), -1.);
    EXPECT_EQ(gauge.GetTickMarkSize(TRUE, 3), -1.);
    EXPECT_EQ(gauge.GetTickMarkStyle(FALSE, -1), -1);
    EXPECT_TRUE(gauge.GetScaleLabelFormat(3).IsEmpty());
    EXPECT_TRUE(gauge.GetScaleFillBrush(3).IsEmpty());
    EXPECT_FALSE(gauge.RemoveScale(3));
    // CBarGauge starts without level bars, so even index 0 is refused here.
    EXPECT_FALSE(gauge.SetLevelBarValue(5., 0)) << "no level bar";
    gauge.SetStep(-7.5);
    EXPECT_EQ(gauge.GetScaleStep(), 7.5) << "steps are stored as their size";
}

TEST(GaugeModelTest, ColouredRangesAreFoundByValueAndBrushes)
{
    CBarGauge gauge;
    const CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    // Range 0 is given as 80 to 60 and has neither a text nor a tick mark brush. Range 1 covers
    // 70..90 with a text brush, and range 2 covers 0..10 with a tick mark brush. The value 75
    // therefore lies in both of the first two.
    gauge.AddColoredRange(80., 60., red, CZUVIBrush());
    gauge.AddColoredRange(70., 90., red, CZUVIBrush(), 0, 0., 0., 0., red);
    gauge.AddColoredRange(0., 10., red, CZUVIBrush(), 0, 0., 0., 0., CZUVIBrush(), CZUVIBrush(), red);
    EXPECT_EQ(gauge.FindColoredRange(60., 0), gauge.GetColoredRange(0)) << "ends included, either order";
    EXPECT_EQ(gauge.FindColoredRange(75., 0), gauge.GetColoredRange(0)) << "the first in order";
    // The flag passes over range 0, which also holds 75 but has no text brush, and the search goes
    // on to range 1.
    EXPECT_EQ(gauge.FindColoredRange(75., 0, GAUGE_RANGE_WITH_TEXT), gauge.GetColoredRange(1));
    // Range 2 is the one with a tick mark brush, but it ends at 10, so nothing matches both the
    // value and the flag.
    EXPECT_EQ(gauge.FindColoredRange(75., 0, GAUGE_RANGE_WITH_TICKMARKS), nullptr);
    EXPECT_EQ(gauge.FindColoredRange(5., 0, GAUGE_RANGE_WITH_TICKMARKS), gauge.GetColoredRange(2));
    EXPECT_EQ(gauge.FindColoredRange(75., 1), nullptr) << "another scale";
    EXPECT_EQ(gauge.GetColoredRange(1)->GetGauge(), &gauge);
}

// GetValue gives the target as soon as it is set, while GetDisplayValue lags behind until the
// animation ends. Code that draws and code that reads the value thus see different numbers in
// between.
TEST(GaugeModelTest, AnimatedValuesAreStoredAtOnceAndDrawnUntilTheyArrive)
{
    CBarGauge gauge;
    gauge.AddLevelBar(CZUVIBrush(), CZUVIBrush(), CZUVIBrush());
    // 100 x 0.0001 x the scale's length of 100: one second.
    ASSERT_TRUE(gauge.SetValue(80., 0, 100));
    ASSERT_TRUE(gauge.SetLevelBarValue(60., 0, 100));
    CZUVIGaugeDataObject* pPointer = gauge.GetPointer(0);
    CZUVIGaugeLevelBarObject* pBar = gauge.GetLevelBar(0);
    EXPECT_EQ(gauge.GetValue(0), 80.);
    EXPECT_EQ(pBar->GetValue(), 60.);
    EXPECT_TRUE(pPointer->IsAnimating());
    EXPECT_TRUE(pBar->IsAnimating());
    // This holds as long as the check runs within the second the animation takes.
    EXPECT_LT(pPointer->GetDisplayValue(), 80.);
    // The animations advance while messages are pumped, so a plain wait would not do. Both must
    // stop before the final display values are compared.
    EXPECT_TRUE(PumpUntil([&] { return !pPointer->IsAnimating() && !pBar->IsAnimating(); }, 8000));
    EXPECT_EQ(pPointer->GetDisplayValue(), 80.);
    EXPECT_EQ(pBar->GetDisplayValue(), 60.);

    // A scale whose finish lies below its start gives no positive time: the value just changes.
    gauge.SetRange(100., 0.);
    // By the same formula the time would be 500 x 0.0001 x (0 - 100) = -5, so no animation starts
    // and the display value is 30 at once.
    ASSERT_TRUE(gauge.SetValue(30., 0, 500));
    EXPECT_FALSE(pPointer->IsAnimating());
    EXPECT_EQ(pPointer->GetDisplayValue(), 30.);
    // An unchanged level bar value starts nothing either.
    pBar->SetValue(60., .5);
    // The bar already stands at 60, so asking for 60 again has no distance to animate, even with a
    // positive time.
    EXPECT_FALSE(pBar->IsAnimating());
}

// A label format is handed a single double, so it must contain exactly one conversion that takes a
// double and nothing that consumes another argument.
TEST(GaugeModelTest, LabelFormatsAreOnePlainFloatingConversion)
{
    const struct
    {
        // Width and precision may have two digits each: %99.99f passes, %100f and %.100f do not.
        // %% is literal text, so alone it leaves no conversion, while "100%% at %g" has one. %*f
        // would take an extra int argument, %s would read the double as a pointer, and a second %f
        // would have no argument to read.
        const wchar_t* format;
        BOOL safe;
    } cases[] = {
        {L"%.0f", TRUE},   {L"%5.2f km", TRUE},  {L"%+.1e", TRUE},   {L"100%% at %g", TRUE}, {L"%99.99f", TRUE},
        {L"%100f", FALSE}, {L"%.100f", FALSE},   {L"%s", FALSE},     {L"%n", FALSE},         {L"%d", FALSE},
        {L"%f %f", FALSE}, {L"no value", FALSE}, {L"%", FALSE},      {L"%*f", FALSE},        {L"%lf", FALSE},
        {L"%%", FALSE},    {L"%.f", TRUE},       {L"%-08.3F", TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gaugeformat::IsSafeValueFormat(c.format), c.safe) << CStringA(c.format).GetString();

    CBarGauge gauge;
    gauge.SetTextLabelFormat(L"%s%s%n");
    EXPECT_EQ(gauge.GetScaleLabelFormat(), L"%.0f") << "a hostile format falls back";
    gauge.SetTextLabelFormat(L"");
    // Starts out non-empty so that the check below proves the call cleared the string.
    CString none = L"x";
    gauge.GetTickMarkLabel(none, gauge.GetScaleLabelFormat(), 12.34, 0);
    EXPECT_TRUE(none.IsEmpty()) << "an empty format shows no labels";
    gauge.SetTextLabelFormat(L"%.1f V");
    CString label;
    gauge.GetTickMarkLabel(label, gauge.GetScaleLabelFormat(), 12.34, 0);
    EXPECT_EQ(label, L"12.3 V");
    // GetTickMarkLabel also checks a format passed to it directly, not just one stored by
    // SetTextLabelFormat; 3 is shown as %.0f would show it.
    gauge.GetTickMarkLabel(label, L"%s", 3., 0);
    EXPECT_EQ(label, L"3");
}

// x goes into the low word and y into the high word of the LPARAM, so a receiver gets back just
// the low 16 bits of each.
TEST(GaugeModelTest, ClickPointsPackIntoSixteenBitsEach)
{
    const struct
    {
        // 70000 wraps to 70000 - 65536 = 4464, and -1 becomes 0xFFFF. Infinity, NaN and 1e300 have
        // no integer value to pack and give 0; 5.9 loses its fraction and gives 5.
        double x, y;
        WORD low, high;
    } cases[] = {
        {12., 34., 12, 34},         {70000., 20., WORD(70000 & 0xFFFF), 20},
        {-1., -1., 0xFFFF, 0xFFFF}, {std::numeric_limits<double>::infinity(), std::nan(""), 0, 0},
        {1e300, 5.9, 0, 5},
    };
    for (const auto& c : cases)
    {
        const LPARAM packed = CZUVIGaugeImpl::PackClickPoint(CZUVIPoint(c.x, c.y));
        EXPECT_EQ(LOWORD(packed), c.low) << c.x;
        EXPECT_EQ(HIWORD(packed), c.high) << c.y;
    }
}

TEST(GaugeModelTest, PartThemesFollowTheirRules)
{
    CZUVIGaugeLevelBarObject bar;
    // A colour unlike the default makes the comparison with the stored theme meaningful.
    bar.GetColors().m_brFill.SetColor(CZUVIColor(RGB(255, 0, 0)));
    // No themes yet: the present colours become entry 0, then the copy of the asked entry (0).
    EXPECT_EQ(bar.AddColorTheme(5), 1);
    EXPECT_EQ(bar.GetThemes().GetCount(), 2);
    EXPECT_EQ(bar.GetThemes().GetAt(1), bar.GetColors());

    CZUVIGaugeScaleObject scale;
    scale.GetColors().m_brText.SetColor(CZUVIColor(RGB(0, 0, 255)));
    scale.SetColorThemeCount(1);
    // Growing from one entry to three fills the new entries with the present colours, so entry 2
    // equals them without having been set.
    scale.SetColorThemeCount(3);
    EXPECT_EQ(scale.GetThemes().GetCount(), 3);
    EXPECT_EQ(scale.GetThemes().GetAt(2), scale.GetColors());
    EXPECT_EQ(scale.GetCurrentTheme(), -1) << "no gauge gives an index";
    ASSERT_TRUE(scale.SetColorTheme(2));
    // Three entries exist with 2 current: 2 is refused because it is in use, 3 because it lies
    // past the end.
    EXPECT_FALSE(scale.RemoveColorTheme(2)) << "the current theme stays";
    EXPECT_FALSE(scale.RemoveColorTheme(3));
    // Removing an entry before the current one shifts the current index down from 2 to 1, so it
    // still refers to the same theme.
    EXPECT_TRUE(scale.RemoveColorTheme(0));
    EXPECT_EQ(scale.GetCurrentTheme(), 1);
    EXPECT_EQ(scale.GetThemes().GetCount(), 2);
}

// An edit made while a theme is current is written back to that theme in edit mode, and is lost on
// the next switch otherwise.
TEST(GaugeModelTest, ThemeSwitchesKeepDesignEditsOnlyInEditMode)
{
    const CZUVIColor green(RGB(0, 255, 0));
    for (BOOL editMode : {FALSE, TRUE})
    {
        CZUVIVisualContainer container;
        container.SetEditMode(editMode);
        auto* pGauge = new CBarGauge(&container);
        CZUVIGaugeScaleObject* pScale = pGauge->GetScale(0);
        pScale->SetColorThemeCount(2);
        ASSERT_TRUE(pScale->SetColorTheme(0));
        // Theme 0 was filled before this call, so its stored fill brush is still empty. Going to
        // theme 1 and back reloads theme 0: the brush comes back green if the edit was saved,
        // empty if not.
        pGauge->SetScaleFillBrush(CZUVIBrush(green));
        ASSERT_TRUE(pScale->SetColorTheme(1));
        ASSERT_TRUE(pScale->SetColorTheme(0));
        EXPECT_EQ(pGauge->GetScaleFillBrush().IsEmpty(), !editMode) << editMode;
    }
}

// A copy must have the source's settings in part objects of its own, each pointing back to the
// copy.
TEST(GaugeModelTest, CopiesCarryPartsOwnedByTheCopy)
{
    CBarGauge source;
    source.SetRange(-20., 40.);
    source.SetStep(4.);
    source.SetTextLabelFormat(L"%.2f");
    source.AddColoredRange(0., 10., CZUVIBrush(CZUVIColor(RGB(255, 0, 0))), CZUVIBrush());
    source.AddLevelBar(CZUVIBrush(), CZUVIBrush(), CZUVIBrush(), 0, 8., 2., GAUGE_LEVELBAR_ROUND_START);
    source.SetToolTip(L"Pressure", L"bar");
    ASSERT_TRUE(source.SetValue(12.5));

    std::unique_ptr<CZUVIBaseVisualObject> copy(source.CreateCopy());
    auto* pCopy = DYNAMIC_DOWNCAST(CBarGauge, copy.get());
    ASSERT_NE(pCopy, nullptr);
    // The CBarGauge constructor already gives every new gauge a scale, so adding the source's
    // scale to it instead of replacing it would make two.
    EXPECT_EQ(pCopy->GetScalesCount(), 1) << "the copy's own scale was replaced";
    EXPECT_EQ(pCopy->GetScaleStart(), -20.);
    EXPECT_EQ(pCopy->GetScaleStep(), 4.);
    EXPECT_EQ(pCopy->GetScaleLabelFormat(), L"%.2f");
    EXPECT_EQ(pCopy->GetValue(0), 12.5);
    EXPECT_EQ(pCopy->GetToolTipText(), L"Pressure");
    ASSERT_EQ(pCopy->GetColoredRangesCount(), 1);
    ASSERT_EQ(pCopy->GetLevelBarsCount(), 1);
    // A part still pointing at the source would work with the wrong gauge, and would dangle once
    // the source is destroyed.
    EXPECT_EQ(pCopy->GetScale(0)->GetGauge(), pCopy);
    EXPECT_EQ(pCopy->GetColoredRange(0)->GetGauge(), pCopy);
    EXPECT_EQ(pCopy->GetLevelBar(0)->GetGauge(), pCopy);
    EXPECT_EQ(pCopy->GetLevelBar(0)->m_nStyle, GAUGE_LEVELBAR_ROUND_START);
    EXPECT_NE(pCopy->GetColoredRange(0), source.GetColoredRange(0));
}

TEST(GaugeModelTest, AccessibleNameAndValues)
{
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The answer's text, read after the call has filled it.
    auto text = [](auto ask)
    {
        // The caller owns a returned BSTR, so it is copied to a CString and then freed;
        // SysFreeString accepts null when no text was given.
        BSTR value = nullptr;
        const HRESULT hr = ask(&value);
        CString result = hr == S_OK && value != nullptr ? CString(value) : CString(L"<none>");
        ::SysFreeString(value);
        return result;
    };

    CBarGauge gauge;
    // The name comes from the first of these that is set: the gauge's name, the tooltip text, then
    // the fixed "GaugeCtrl". The test sets them from the weakest up, so each one must override the
    // last.
    auto name = [&](BSTR* pValue) { return gauge.get_accName(self, pValue); };
    EXPECT_EQ(text(name), L"GaugeCtrl");
    gauge.SetToolTip(L"Speed");
    EXPECT_EQ(text(name), L"Speed");
    gauge.SetName(L"Tachometer");
    EXPECT_EQ(text(name), L"Tachometer");

    ASSERT_TRUE(gauge.SetValue(10.));
    auto* pSecond = new CZUVIGaugeDataObject;
    gauge.AddData(pSecond);
    ASSERT_TRUE(gauge.SetValue(20.5, 1));
    // Pointers are numbered from 1 in the text though their indexes start at 0. Each value has six
    // decimals and a trailing space, the last one included.
    EXPECT_EQ(text([&](BSTR* pValue) { return gauge.get_accValue(self, pValue); }),
              L"Value1=10.000000 Value2=20.500000 ");

    VARIANT selection;
    // The variant is not initialised here, so the VT_EMPTY below has to come from the call itself.
    EXPECT_EQ(gauge.get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.vt, VT_EMPTY);
    EXPECT_EQ(gauge.get_accSelection(nullptr), E_INVALIDARG);
}

// One figure a look for every brush of a round and of a linear gauge's colour set, taken from the
// looks as first written: the built-in looks 0 to 4, and ids beside them that leave the set empty.
TEST(GaugeModelTest, BuiltInLooksOfRoundAndLinearGaugesKeepEveryBrush)
{
    // The positions match the two tables below. Ids -1 and 6 leave the set empty, which is why the
    // first and last figures of each table are equal; 5 is left out because it selects the visual
    // manager's theme and is checked after the loop.
    const int looks[] = {-1, 0, 1, 2, 3, 4, 6};
    const uint64_t expectedCircular[std::size(looks)] = {
        0x1A2118F5F53BAFD8ull, 0x0A83E818E17736DAull, 0xDC91E5994D3DF804ull, 0x3D63F3CEBA8BEC32ull,
        0x942883426FB12C34ull, 0x1F4364A3CF9A66C9ull, 0x1A2118F5F53BAFD8ull};
    const uint64_t expectedLinear[std::size(looks)] = {
        0xE77F8FAC1A5E45D5ull, 0xDFFBE2B28EDBACC5ull, 0xE94CB25485431243ull, 0xDEFA42D9A9EB035Bull,
        0xF0BEF52B050A2766ull, 0xE012B4A1054CC5A4ull, 0xE77F8FAC1A5E45D5ull};
    for (size_t i = 0; i < std::size(looks); ++i)
    {
        const CZUVICircularGaugeColors round(looks[i]);
        // A new digest for each look keeps the figures independent. They cover just the brushes
        // listed here, so a brush added to a colour set is not checked until it is listed and its
        // figures are renewed.
        CBrushDigest roundDigest;
        for (const CZUVIBrush* pBrush :
             {&round.m_brPointer, &round.m_brPointerOutline, &round.m_brScale, &round.m_brScaleOutline, &round.m_brText,
              &round.m_brFrame, &round.m_brFrameInv, &round.m_brFrameOutline, &round.m_brFill, &round.m_brCap,
              &round.m_brCapOutline, &round.m_brTickMark, &round.m_brTickMarkOutline})
            roundDigest.Add(*pBrush);
        EXPECT_EQ(expectedCircular[i], roundDigest.Value()) << "round look " << looks[i];
        EXPECT_FALSE(round.m_bIsVisualManagerTheme);

        const CZUVILinearGaugeColors linear(looks[i]);
        CBrushDigest linearDigest;
        for (const CZUVIBrush* pBrush :
             {&linear.m_brPointer, &linear.m_brPointerOutline, &linear.m_brScale, &linear.m_brScaleOutline,
              &linear.m_brText, &linear.m_brFrame, &linear.m_brFrameOutline, &linear.m_brFill, &linear.m_brTickMark,
              &linear.m_brTickMarkOutline})
            linearDigest.Add(*pBrush);
        EXPECT_EQ(expectedLinear[i], linearDigest.Value()) << "linear look " << looks[i];
        EXPECT_FALSE(linear.m_bIsVisualManagerTheme);
    }
    EXPECT_TRUE(CZUVICircularGaugeColors(5).m_bIsVisualManagerTheme);
    EXPECT_TRUE(CZUVILinearGaugeColors(5).m_bIsVisualManagerTheme);
}
