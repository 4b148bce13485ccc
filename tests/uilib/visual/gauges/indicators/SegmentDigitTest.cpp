// Seven-segment digits: which segments each character lights, the size and scale picked for a
// cell per back-end, the lit pixels, and the digital numeric indicator that draws with them.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/indicators/ZUVIDigit.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"

#include <memory>
#include <vector>

namespace
{
std::unique_ptr<CZUVIGraphicsManager> AntialiasedManager()
{
    return std::unique_ptr<CZUVIGraphicsManager>(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus));
}

struct DrawnCell
{
    wchar_t ch;
    int kind;
    CZUVIRect rect;
};

class CRecordingDigital : public CZUVINumericIndicatorImpl
{
public:
    CRecordingDigital() : CZUVINumericIndicatorImpl(NUMERIC_STYLE_DIGITAL) {}
    void DrawChar(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, const CZUVIRect& rect, wchar_t ch, int cell,
                  int kind) override
    {
        drawn.push_back({ch, kind, rect});
        CZUVINumericIndicatorImpl::DrawChar(pGM, format, rect, ch, cell, kind);
    }
    std::vector<DrawnCell> drawn;
};

// A GDI manager that counts its geometry fills.
class CCountingGDI : public CZUVIGraphicsManagerGDI
{
public:
    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override
    {
        ++fills;
        CZUVIGraphicsManagerGDI::FillGeometry(geometry, brush);
    }
    int fills = 0;
};

// One character of a digit filling the object, its unlit segments at the given opacity factor.
class CDigitObject : public CZUVIBaseVisualObject
{
public:
    explicit CDigitObject(double unlit) : m_dblUnlit(unlit) { m_digit.BuildSegments(0.); }
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD) override
    {
        box = m_digit.GetDigitRect(pGM, m_rect, false);
        m_digit.DrawDigit(pGM, m_brush, L'1', box, m_dblUnlit);
    }
    // The middle of a segment's drawn polygon.
    CPoint SegmentMiddle(CZUVIGraphicsManager* pGM, int segment) const
    {
        const CZUVIPointsArray& points =
            m_digit.GetDigit(pGM, m_digit.GetSelectedSize()).m_Segments[segment].m_ScaledPoints;
        double x = 0.;
        double y = 0.;
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
        {
            x += points[i].x;
            y += points[i].y;
        }
        const double n = double(points.GetSize());
        return CPoint(int(box.left + x / n), int(box.top + y / n));
    }

    CZUVIBrush m_brush{CZUVIColor(RGB(200, 0, 0)), 1.};
    CZUVIRect box;

private:
    CZUVIDigit8 m_digit;
    double m_dblUnlit;
};
}  // namespace

TEST(SegmentDigitTest, CharactersLightTheirSegments)
{
    const struct
    {
        wchar_t ch;
        const char* mask;
    } cases[] = {
        {L'0', "1111110"}, {L'1', "0011000"}, {L'2', "0110111"}, {L'7', "0111000"},
        {L'8', "1111111"}, {L'A', "1111011"}, {L'a', "1111011"}, {L'f', "1100011"},
        {L'r', "0000011"}, {L'-', "0000001"}, {L'x', "0000000"}, {L' ', "0000000"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CZUVIDigit::GetMask(c.ch), c.mask) << char(c.ch);
}

TEST(SegmentDigitTest, CellPicksTheLargestFittingSizeAndScale)
{
    CZUVIGraphicsManagerGDI gdi;
    const auto aa = AntialiasedManager();
    ASSERT_NE(aa, nullptr);
    CZUVIDigit8 digit;
    digit.BuildSegments(0.);
    const struct
    {
        CZUVIGraphicsManager* pGM;
        CZUVIRect cell;
        bool point;
        int size;
        double width, height;
    } cases[] = {
        // GDI sizes 1 to 3 are drawn at their own pixel size, centred.
        {&gdi, CZUVIRect(0, 0, 12, 20), false, 1, 10., 18.},
        {&gdi, CZUVIRect(0, 0, 8, 12), false, 0, 6., 12.},
        {&gdi, CZUVIRect(0, 0, 100, 100), false, 4, 100. * 35. / 63. * 63. / 63., 100.},
        {&gdi, CZUVIRect(0, 0, 30, 50), false, 3, 25., 45.},
        // With the point the box reaches to the point's right.
        {&gdi, CZUVIRect(0, 0, 14, 20), true, 1, 13., 18.},
        // Smaller than size 0 at the threshold: size 0, scaled down.
        {aa.get(), CZUVIRect(0, 0, 2, 4), false, 0, 2., 4.},
        {aa.get(), CZUVIRect(0, 0, 10, 14), false, 1, 10. * 14. / 18., 14.},
    };
    for (const auto& c : cases)
    {
        const CZUVIRect box = digit.GetDigitRect(c.pGM, c.cell, c.point);
        EXPECT_EQ(digit.GetSelectedSize(), c.size) << c.cell.Width() << "x" << c.cell.Height();
        EXPECT_NEAR(box.Width(), c.width, 1e-9) << c.cell.Width() << "x" << c.cell.Height();
        EXPECT_NEAR(box.Height(), c.height, 1e-9);
        EXPECT_NEAR(box.left + box.right, c.cell.left + c.cell.right, 1e-9) << "centred";
        EXPECT_NEAR(box.top + box.bottom, c.cell.top + c.cell.bottom, 1e-9);
    }
    EXPECT_EQ(digit.GetCellSize(&gdi, true), CZUVISize(18., 20.));
    EXPECT_EQ(digit.GetCellSize(aa.get(), false), CZUVISize(8.75, 17.5));
}

TEST(SegmentDigitTest, SlantShearsOnlyTheAntialiasedBevelledSizes)
{
    CZUVIGraphicsManagerGDI gdi;
    const auto aa = AntialiasedManager();
    CZUVIDigit8 digit;
    digit.BuildSegments(10.);
    // Size 0 is lines only and stays upright; size 4 leans and grows wider; GDI never leans.
    EXPECT_EQ(digit.GetDigit(aa.get(), 0).m_rectBounds.Width(), 5.);
    EXPECT_GT(digit.GetDigit(aa.get(), 4).m_rectBounds.Width(), 35.);
    EXPECT_EQ(digit.GetDigit(aa.get(), 4).m_rectBounds.left, 0.);
    EXPECT_EQ(digit.GetDigit(&gdi, 4).m_rectBounds.Width(), 35.);
}

TEST(SegmentDigitTest, DigitalIndicatorLightsSegmentsAndPutsThePointInTheDigitsCell)
{
    CZUVIGraphicsManagerGDI gm;
    CRecordingDigital indicator;
    indicator.SetRect(CZUVIRect(0., 0., 210., 60.));
    indicator.SetDrawDecimalPoint(TRUE);
    indicator.SetDrawLeadingZeros(FALSE);
    ASSERT_TRUE(indicator.SetValue(12.5));
    HBITMAP picture = indicator.GetBitmap(&gm);
    ASSERT_EQ(indicator.drawn.size(), 4u);
    EXPECT_EQ(indicator.drawn[0].ch, L'5');
    EXPECT_EQ(indicator.drawn[1].ch, L'.');
    EXPECT_EQ(indicator.drawn[1].kind, NUMERIC_CHAR_DOT);
    EXPECT_EQ(indicator.drawn[2].ch, L'2');
    EXPECT_EQ(indicator.drawn[1].rect, indicator.drawn[2].rect) << "the point shares the 2's cell";
    EXPECT_EQ(indicator.drawn[3].ch, L'1');
    const double cellW = 210. / 7.;
    EXPECT_NEAR(indicator.drawn[3].rect.left + indicator.drawn[3].rect.right, 2. * (210. - 2.5 * cellW), 2.);

    // The 1 lights only its right segments: its middle-left is the face, its middle-right the digit.
    const CZUVIRect one = indicator.drawn[3].rect;
    const COLORREF digit = RGB(47, 79, 79);
    const int midY = int(one.top + one.Height() / 4.);
    EXPECT_NE(gaugetest::PixelOf(picture, int(one.left + 2), midY), digit);
    bool lit = false;
    for (int x = int(one.right) - 6; x <= int(one.right); ++x)
        lit = lit || gaugetest::PixelOf(picture, x, midY) == digit;
    EXPECT_TRUE(lit);
    // The point is a square in the lower right corner of the 2's box.
    const CZUVIRect two = indicator.drawn[2].rect;
    EXPECT_EQ(gaugetest::PixelOf(picture, int(two.right) - 1, int(two.bottom) - 1), digit);
    ::DeleteObject(picture);
}

// The digits of a row are filled together, one fill per brush look, and each keeps its colour.
TEST(SegmentDigitTest, DigitsOfOneLookAreFilledTogether)
{
    CCountingGDI gm;
    CRecordingDigital indicator;
    indicator.SetRect(CZUVIRect(0., 0., 210., 60.));
    indicator.SetDecimals(2);
    indicator.SetDrawDecimalPoint(TRUE);
    ASSERT_TRUE(indicator.SetValue(1234.56));
    ::DeleteObject(indicator.GetBitmap(&gm));
    // Seven digits (a leading zero) in the style's one colour, integer and decimal brushes alike.
    EXPECT_EQ(gm.fills, 1);

    CZUVINumericIndicatorColors colors = indicator.GetColors();
    colors.m_brDecimal = CZUVIBrush(CZUVIColor(RGB(200, 0, 0)), 1.);
    indicator.SetColors(colors);
    gm.fills = 0;
    indicator.drawn.clear();
    HBITMAP picture = indicator.GetBitmap(&gm);
    EXPECT_EQ(gm.fills, 2);
    // Every digit's box holds its own colour and not the other: red for 5 and 6, the style's for 0
    // to 4.
    const COLORREF red = RGB(200, 0, 0);
    const COLORREF slate = RGB(47, 79, 79);
    int checked = 0;
    for (const DrawnCell& cell : indicator.drawn)
    {
        if (cell.kind == NUMERIC_CHAR_DOT)
            continue;
        const bool decimal = cell.kind == NUMERIC_CHAR_DECIMAL;
        int own = 0;
        int other = 0;
        for (int y = int(cell.rect.top); y < int(cell.rect.bottom); ++y)
            for (int x = int(cell.rect.left); x < int(cell.rect.right); ++x)
            {
                const COLORREF pixel = gaugetest::PixelOf(picture, x, y);
                own += pixel == (decimal ? red : slate) ? 1 : 0;
                other += pixel == (decimal ? slate : red) ? 1 : 0;
            }
        EXPECT_GT(own, 20) << char(cell.ch);
        EXPECT_EQ(other, 0) << char(cell.ch);
        ++checked;
    }
    EXPECT_EQ(checked, 7);
    ::DeleteObject(picture);
}

TEST(SegmentDigitTest, DigitalDefaultSizeFollowsTheDigitCell)
{
    CZUVIGraphicsManagerGDI gm;
    CZUVINumericIndicatorImpl indicator(NUMERIC_STYLE_DIGITAL);
    indicator.SetCells(4);
    indicator.SetSeparatorWidth(0);
    // A cell of 10 x 20 plus the 1-pixel margins on both sides, four cells, plus the outer margins.
    const CZUVISize size = indicator.GetDefaultSize(&gm, nullptr);
    EXPECT_DOUBLE_EQ(size.cx, (10. + 2.) * 4. + 2.);
    EXPECT_DOUBLE_EQ(size.cy, 20. + 4.);
}

TEST(SegmentDigitTest, ChangingDigitalDigitsCrossFadeToTheNewValue)
{
    CZUVIGraphicsManagerGDI gm;
    CRecordingDigital indicator;
    indicator.SetRect(CZUVIRect(0., 0., 210., 60.));
    ASSERT_TRUE(indicator.SetValue(12.));
    // Long enough that the picture is taken mid-fade on a loaded machine.
    ASSERT_TRUE(indicator.SetValue(15., 0, 4000));
    ASSERT_TRUE(PumpUntil([&] { return indicator.GetPointer(0)->GetDisplayValue() > 0.; }, 4000));
    ::DeleteObject(indicator.GetBitmap(&gm));
    // Seven cells ("0000120", the last one the decimal): the changing units digit is drawn twice,
    // old and new, in the same box.
    ASSERT_EQ(indicator.drawn.size(), 8u);
    EXPECT_EQ(indicator.drawn[1].ch, L'2');
    EXPECT_EQ(indicator.drawn[2].ch, L'5');
    EXPECT_EQ(indicator.drawn[1].rect, indicator.drawn[2].rect);
    EXPECT_DOUBLE_EQ(indicator.GetColors().m_brDigit.GetOpacity(), 1.) << "the brush's opacity is restored";
    indicator.SetDirty(TRUE);
    EXPECT_EQ(indicator.GetValue(0), 15.);
}

TEST(SegmentDigitTest, UnlitSegmentsShowFaintlyOnlyWhenAsked)
{
    const auto pGM = AntialiasedManager();
    ASSERT_NE(pGM, nullptr);
    const struct
    {
        double unlit;
        COLORREF top;
    } cases[] = {
        // The numeric indicator's 0: the top segment of a 1 stays the background.
        {0., RGB(255, 255, 255)},
        // A third of red over white.
        {1. / 3., RGB(235, 170, 170)},
    };
    for (const auto& c : cases)
    {
        CDigitObject digit(c.unlit);
        digit.SetRect(CZUVIRect(0., 0., 80., 140.));
        HBITMAP picture = digit.GetBitmap(pGM.get());
        ASSERT_NE(picture, nullptr);
        const CPoint top = digit.SegmentMiddle(pGM.get(), 1);
        const CPoint right = digit.SegmentMiddle(pGM.get(), 2);
        EXPECT_TRUE(gaugetest::Near(gaugetest::PixelOf(picture, top.x, top.y), c.top, 25)) << c.unlit;
        EXPECT_TRUE(gaugetest::Near(gaugetest::PixelOf(picture, right.x, right.y), RGB(200, 0, 0), 25)) << c.unlit;
        EXPECT_DOUBLE_EQ(digit.m_brush.GetOpacity(), 1.) << "the brush's opacity is restored";
        ::DeleteObject(picture);
    }
}
