// The colour lamp and the text element: their shapes and layouts, derived flash looks, themes,
// measuring, and accessibility answers.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/visual/gauges/indicators/ZUVIColorIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVITextGaugeImpl.h"

namespace
{
// Builds the child id that asks an accessibility getter about the element itself and not about one
// of its children.
VARIANT Self()
{
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

CString Answer(const std::function<HRESULT(BSTR*)>& ask)
{
    BSTR value = nullptr;
    const HRESULT hr = ask(&value);
    CString result = hr == S_OK && value != nullptr ? CString(value) : CString(L"<none>");
    ::SysFreeString(value);
    return result;
}

const CZUVIBrush kRed(CZUVIColor(RGB(255, 0, 0)));
}  // namespace

// Creates the control before each test, because the graphics manager used for drawing and
// measuring comes from it.
class IndicatorTextTest : public gaugetest::GaugeFixture
{
protected:
    void SetUp() override { CreateCtrl(); }

    // The caller owns the returned bitmap and has to delete it.
    HBITMAP Picture(CZUVIBaseVisualObject& object) { return object.GetBitmap(m_ctrl.GetGraphicsManager()); }
};

// In a 40 x 20 rectangle the unstretched lamp takes a square with the side of the shorter edge,
// 20, centred at 10 to 30. Pixels on either side of that square, and in its corners for a circle,
// must keep the white of the empty bitmap.
TEST_F(IndicatorTextTest, LampIsACentredCircleUnlessStretched)
{
    auto* pLamp = new CZUVIColorIndicatorImpl(&Container(), FALSE);
    pLamp->SetRect(CZUVIRect(0., 0., 40., 20.));
    pLamp->SetColors(kRed, kRed);
    EXPECT_EQ(pLamp->GetLampRect().left, 10.);
    EXPECT_EQ(pLamp->GetLampRect().right, 30.);
    HBITMAP picture = Picture(*pLamp);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(gaugetest::PixelOf(picture, 20, 10), RGB(255, 0, 0));
    EXPECT_EQ(gaugetest::PixelOf(picture, 4, 10), RGB(255, 255, 255));
    // The circle has its centre at (20, 10) and radius 10; this pixel is about 12.7 away from the
    // centre.
    EXPECT_EQ(gaugetest::PixelOf(picture, 11, 1), RGB(255, 255, 255)) << "the square's corner lies outside the circle";
    ::DeleteObject(picture);

    pLamp->SetStretched(TRUE);
    picture = Picture(*pLamp);
    // Stretched, the circle becomes an ellipse with half axes 20 and 10. This pixel, white before,
    // is 16 from the centre and now lies inside.
    EXPECT_EQ(gaugetest::PixelOf(picture, 4, 10), RGB(255, 0, 0));
    ::DeleteObject(picture);

    pLamp->SetShape(GAUGE_LAMP_RECTANGLE);
    pLamp->SetStretched(FALSE);
    picture = Picture(*pLamp);
    // The same corner pixel that the circle left white is filled by the square, while x = 6 is
    // still left of it.
    EXPECT_EQ(gaugetest::PixelOf(picture, 11, 1), RGB(255, 0, 0));
    EXPECT_EQ(gaugetest::PixelOf(picture, 6, 10), RGB(255, 255, 255));
    ::DeleteObject(picture);
}

TEST_F(IndicatorTextTest, LampFlashLookFollowsItsColoursAndOpacity)
{
    CZUVIColorIndicatorImpl lamp(nullptr, FALSE);
    EXPECT_EQ(lamp.GetLampFillBrush().GetGradientType(), 12);
    // Repeats the derivation on a copy: the flash fill is the lamp's own fill made lighter by .3.
    CZUVIBrush lighter = lamp.GetLampFillBrush();
    lighter.MakeLighter(.3);
    EXPECT_EQ(lamp.GetAlternateColors().m_brFill, lighter);

    // A theme switch brings another colour and its own flash look.
    const CZUVIBrush green = lamp.GetLampFillBrush();
    // Both themes start from the present look: theme 1 still answers green after theme 0 has been
    // changed.
    lamp.SetColorThemeCount(2);
    ASSERT_TRUE(lamp.SetColorTheme(0));
    const CZUVIBrush blue(CZUVIColor(RGB(0, 0, 255)));
    lamp.SetColors(blue, blue);
    // Stores the blue in theme 0 before leaving it, so that the switch back below finds it again.
    lamp.UpdateColorTheme();
    ASSERT_TRUE(lamp.SetColorTheme(1));
    EXPECT_EQ(lamp.GetLampFillBrush(), green);
    ASSERT_TRUE(lamp.SetColorTheme(0));
    EXPECT_EQ(lamp.GetLampFillBrush(), blue);
    CZUVIBrush blueLighter = blue;
    blueLighter.MakeLighter(.3);
    EXPECT_EQ(lamp.GetAlternateColors().m_brFill, blueLighter);

    lamp.SetOpacity(.5);
    // Opacity has to reach the derived flash brushes as well as the two normal ones.
    for (const CZUVIBrush* pBrush : {&lamp.GetLampFillBrush(), &lamp.GetLampOutlineBrush(),
                                     &lamp.GetAlternateColors().m_brFill, &lamp.GetAlternateColors().m_brOutline})
        EXPECT_EQ(pBrush->GetOpacity(), .5);

    EXPECT_EQ(lamp.GetDefaultSize(nullptr, nullptr).cx, 15.);
    CZUVIColorIndicatorImpl dpiLamp(nullptr, TRUE);
    // The second constructor argument selects DPI scaling: the same default of 15 is scaled here
    // and was left as it is for the lamp above.
    EXPECT_EQ(dpiLamp.GetDefaultSize(nullptr, nullptr).cx, ZUVIGlobalUtils.ScaleForDpi(15));
}

TEST_F(IndicatorTextTest, LampAnswersItsColourAndRole)
{
    CZUVIColorIndicatorImpl lamp;
    const VARIANT self = Self();
    // The lamp's accessible value is its colour as text, here the fill it has by default.
    EXPECT_EQ(Answer([&](BSTR* p) { return lamp.get_accValue(self, p); }), CZUVIColor(RGB(50, 205, 50)).ToString());
    VARIANT role;
    // The role is read only after the call succeeded, since the variant is not initialised
    // beforehand.
    ASSERT_EQ(lamp.get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_INDICATOR);
}

TEST_F(IndicatorTextTest, TextBrushesAndExtraTextRatios)
{
    CZUVITextGaugeImpl text(L"42", kRed);
    EXPECT_EQ(text.GetTextBrush(), kRed);
    EXPECT_EQ(text.GetAlternateTextBrush().GetOpacity(), .5) << "the flash look is half opaque";
    EXPECT_FALSE(text.GetTextFormat().GetFontFamily().IsEmpty()) << "the regular UI font by default";
    text.SetText(L"43", CZUVIColor(0., 0., 0., 0.));
    EXPECT_EQ(text.GetTextBrush(), kRed) << "a colour of all zeros keeps the brush";
    // Unlike the all-zero colour, an empty brush is taken literally and replaces the old one.
    text.SetText(L"44", CZUVIBrush());
    EXPECT_TRUE(text.GetTextBrush().IsEmpty());

    const struct
    {
        // The ratio is held between .1 and 1: .05 is raised to .1, 3 is lowered to 1, and .4
        // passes unchanged.
        double asked, used;
    } ratios[] = {{.05, .1}, {3., 1.}, {.4, .4}};
    for (const auto& ratio : ratios)
    {
        CZUVITextGaugeImpl element(L"1", kRed);
        element.SetExtraText(L"km", ratio.asked);
        EXPECT_EQ(element.GetExtraTextSizeRatio(), ratio.used);
        // The extra text's font size is derived from the main one with the limited ratio, not with
        // the one asked for.
        EXPECT_FLOAT_EQ(element.GetExtraTextFormat().GetFontSize(),
                        float(ratio.used * element.GetTextFormat().GetFontSize()));
    }

    const VARIANT self = Self();
    // The accessible name follows the latest text; an element without text gives none.
    EXPECT_EQ(Answer([&](BSTR* p) { return text.get_accName(self, p); }), L"44");
    CZUVITextGaugeImpl nameless;
    EXPECT_EQ(Answer([&](BSTR* p) { return nameless.get_accName(self, p); }), L"<none>");
}

// LayoutTexts splits the rectangle between the main text and the extra text. The leading case
// checks the width reserved for the main text, the trailing case that the extra text keeps its
// place when the main text gains a digit.
TEST_F(IndicatorTextTest, ExtraTextStaysPutWhileDigitsChange)
{
    CZUVIGraphicsManager* pGM = m_ctrl.GetGraphicsManager();
    ASSERT_NE(pGM, nullptr);
    // Measuring outside painting needs the window's device context.
    CClientDC dc(&m_ctrl);
    pGM->BindDC(&dc, CRect(0, 0, 400, 300));
    ASSERT_TRUE(pGM->BeginDraw());
    auto* pText = new CZUVITextGaugeImpl(L"1111", kRed, &Container());
    pText->SetRect(CZUVIRect(0., 0., 300., 40.));
    CZUVITextFormat format = pText->GetTextFormat();
    format.SetTextAlignment(0);
    pText->SetTextFormat(format);
    pText->SetExtraText(L"rpm", .5, FALSE);

    CZUVIRect main;
    CZUVIRect extra;
    pText->LayoutTexts(pGM, pText->GetRect(), main, extra);
    const double zeros = pGM->GetTextSize(L"0000", pText->GetTextFormat()).cx;
    const double ones = pGM->GetTextSize(L"1111", pText->GetTextFormat()).cx;
    ASSERT_GT(zeros, 0.);
    // The space reserved is the wider of the text itself and as many zeros, plus a gap of 2 scaled
    // for DPI. In a font with a narrow 1, going from "1111" to "0000" therefore does not push the
    // unit aside.
    EXPECT_DOUBLE_EQ(extra.left, std::max(zeros, ones) + ZUVIGlobalUtils.ScaleForDpi(2.));
    EXPECT_EQ(extra.right, 300.);

    // Trailing: the extra text keeps the right edge and a longer text grows to the left.
    format.SetTextAlignment(1);
    pText->SetTextFormat(format);
    pText->SetExtraText(L"rpm", .5, FALSE);
    pText->LayoutTexts(pGM, pText->GetRect(), main, extra);
    const CZUVIRect shortExtra = extra;
    // Five digits instead of four: the main text's right edge stays one gap before the extra text,
    // so the growth can only go left.
    pText->SetText(L"11111", kRed);
    pText->LayoutTexts(pGM, pText->GetRect(), main, extra);
    EXPECT_GT(shortExtra.left, 250.);
    EXPECT_EQ(extra.left, shortExtra.left);
    EXPECT_EQ(main.right, shortExtra.left - ZUVIGlobalUtils.ScaleForDpi(2.));
    // Drawing is ended and the manager released from the device context while dc still exists; dc
    // is destroyed when the test returns.
    pGM->EndDraw();
    pGM->BindDC(nullptr, CRect());
}

TEST_F(IndicatorTextTest, EmptyTextDrawsNothingAndWrappedTextNeedsAWidth)
{
    auto* pText = new CZUVITextGaugeImpl(L"", kRed, &Container());
    pText->SetRect(CZUVIRect(0., 0., 60., 30.));
    pText->SetFillBrush(kRed);
    HBITMAP picture = Picture(*pText);
    ASSERT_NE(picture, nullptr);
    // The fill brush is set, so white here shows that an empty text skips the whole drawing.
    EXPECT_EQ(gaugetest::PixelOf(picture, 30, 15), RGB(255, 255, 255)) << "not even the background";
    ::DeleteObject(picture);

    CZUVIGraphicsManager* pGM = m_ctrl.GetGraphicsManager();
    pText->SetText(L"a rather long text", kRed);
    // Without wrapping, the text is measured at its full length, even beyond the 60 wide
    // rectangle.
    EXPECT_GT(pText->GetContentSize(pGM).cx, 60.);
    CZUVITextFormat format = pText->GetTextFormat();
    format.SetWordWrap(TRUE);
    pText->SetTextFormat(format);
    // A wrapped text is measured against the rectangle's width, so zero width gives zero content
    // and there is nothing to scroll.
    pText->SetRect(CZUVIRect(0., 0., 0., 30.));
    EXPECT_EQ(pText->GetContentSize(pGM).cx, 0.);
    EXPECT_FALSE(pText->StartScrollAnimation(1.));
}
