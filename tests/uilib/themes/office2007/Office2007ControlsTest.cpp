// The Office 2007 theme's ordinary controls with the shipped Luna blue document, drawn into 32-bit
// device contexts: check and radio boxes per state, combo borders by state, header items.

#include "tests/uilib/themes/DisabledListItemSupport.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"

#include <memory>
#include <vector>

namespace office2007controls
{
class Office2007ControlsTest : public office2007test::Office2007StyleTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(office2007test::LoadShippedScheme(theme, office2007test::kSchemeDocuments[0]));
    }

    // A fresh sheet with one drawing on it.
    template <typename Draw>
    std::unique_ptr<DibDC> Sheet(Draw draw)
    {
        auto sheet = std::make_unique<DibDC>(24, 24);
        sheet->Fill(kThemePaper);
        draw(sheet->Cdc());
        return sheet;
    }
};

TEST_F(Office2007ControlsTest, EveryCheckAndRadioStateShowsItsOwnImage)
{
    const CRect box(2, 2, 22, 22);
    struct State
    {
        int nCheck;
        BOOL bHot;
        BOOL bPressed;
        BOOL bEnabled;
    };
    const State states[] = {{0, FALSE, FALSE, TRUE},  {0, TRUE, FALSE, TRUE},  {0, TRUE, TRUE, TRUE},
                            {0, FALSE, FALSE, FALSE}, {1, FALSE, FALSE, TRUE}, {2, FALSE, FALSE, TRUE}};
    std::vector<std::unique_ptr<DibDC>> checks, radios;
    for (const State& s : states)
    {
        checks.push_back(
            Sheet([&](CDC& dc) { theme.OnDrawCheckBoxEx(&dc, box, s.nCheck, s.bHot, s.bPressed, s.bEnabled); }));
        EXPECT_NE(SampleColor(*checks.back(), 12, 12), kThemePaperColor);
        if (s.nCheck < 2)
            radios.push_back(Sheet(
                [&](CDC& dc) { theme.OnDrawRadioButton(&dc, box, s.nCheck == 1, s.bHot, s.bPressed, s.bEnabled); }));
    }
    for (size_t a = 0; a < checks.size(); ++a)
        for (size_t b = a + 1; b < checks.size(); ++b)
            EXPECT_FALSE(SamePixels(*checks[a], *checks[b])) << "check states " << a << " and " << b;
    for (size_t a = 0; a < radios.size(); ++a)
        for (size_t b = a + 1; b < radios.size(); ++b)
            EXPECT_FALSE(SamePixels(*radios[a], *radios[b])) << "radio states " << a << " and " << b;
}

// Scaled up, a checked box is the empty image under a vector mark in the panel button text colour.
TEST_F(Office2007ControlsTest, AScaledCheckedBoxIsTheEmptyImageWithAVectorMark)
{
    const CRect box(2, 2, 22, 22);
    CZUVIScopedValue<int> scaled(theme.m_nVectorCheckMark, 1);
    CZUVIScopedValue<double> width(theme.m_dblCheckMarkLineWidth, 2.0);
    const auto empty = Sheet([&](CDC& dc) { theme.DrawCheckBox(&dc, box, FALSE, 0, TRUE, FALSE); });
    const auto checked = Sheet([&](CDC& dc) { theme.DrawCheckBox(&dc, box, FALSE, 1, TRUE, FALSE); });
    EXPECT_FALSE(SamePixels(*empty, *checked));
    EXPECT_EQ(SampleColor(*checked, 3, 3), SampleColor(*empty, 3, 3)) << "the box itself is the empty one";
    EXPECT_GT(CountColor(*checked, theme.m_clrRibbonPanelBtnText), 0);
}

// In a right-to-left layout a checked box shows its image mirrored, and the strip is turned back
// afterwards. (The radio strip goes the same way; its round marks look the same either way.)
TEST_F(Office2007ControlsTest, InARightToLeftLayoutTheCheckImageIsMirrored)
{
    const CRect box(2, 2, 22, 22);
    const auto inked = [](const DibDC& dib)
    {
        CRect bounds;
        for (int y = 0; y < dib.Height(); ++y)
            for (int x = 0; x < dib.Width(); ++x)
                if (SampleColor(dib, x, y) != kThemePaperColor)
                    bounds.UnionRect(bounds.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : bounds,
                                     CRect(x, y, x + 1, y + 1));
        return bounds;
    };
    const auto draw = [&](CDC& dc) { theme.DrawCheckBox(&dc, box, FALSE, 1, TRUE, FALSE); };
    const auto leftToRight = Sheet(draw);
    std::unique_ptr<DibDC> rightToLeft;
    {
        CZUVIScopedValue<int> rtl(ZUVIGlobalData.isRtlLayout, 1);
        rightToLeft = Sheet(draw);
    }
    EXPECT_TRUE(SamePixels(*leftToRight, *Sheet(draw))) << "the strip is turned back";
    const CRect l = inked(*leftToRight);
    const CRect r = inked(*rightToLeft);
    ASSERT_EQ(l.Size(), r.Size());
    int asymmetric = 0, mismatched = 0;
    for (int y = l.top; y < l.bottom; ++y)
        for (int x = l.left; x < l.right; ++x)
        {
            const int mirrored = l.right - 1 - (x - l.left);
            asymmetric += SampleColor(*leftToRight, x, y) != SampleColor(*leftToRight, mirrored, y);
            mismatched += SampleColor(*leftToRight, x, y) !=
                          SampleColor(*rightToLeft, r.left + (mirrored - l.left), y - l.top + r.top);
        }
    ASSERT_GT(asymmetric, 0) << "the image must tell its sides apart";
    EXPECT_EQ(mismatched, 0);
}

TEST_F(Office2007ControlsTest, ComboBordersTakeTheColourOfTheirState)
{
    const struct
    {
        BOOL bDisabled;
        BOOL bDropped;
        BOOL bHot;
        COLORREF expected;
    } cases[] = {{FALSE, FALSE, FALSE, theme.m_clrComboBorder},
                 {TRUE, TRUE, TRUE, theme.m_clrComboBorderDisabled},
                 {FALSE, FALSE, TRUE, theme.m_clrComboBorderHighlighted},
                 {FALSE, TRUE, TRUE, theme.m_clrComboBorderPressed},
                 {FALSE, TRUE, FALSE, theme.m_clrComboBorderPressed}};
    for (const auto& c : cases)
    {
        const auto sheet =
            Sheet([&](CDC& dc)
                  { theme.OnDrawComboBorder(&dc, CRect(0, 0, 24, 24), c.bDisabled, c.bDropped, c.bHot, nullptr); });
        EXPECT_EQ(SampleColor(*sheet, 1, 12), c.expected) << c.bDisabled << c.bDropped << c.bHot;
        EXPECT_EQ(SampleColor(*sheet, 0, 12), kThemePaperColor) << "inside by one pixel";
    }
}

TEST_F(Office2007ControlsTest, AMarkedHeaderItemIsClosedOnItsLeftAndANormalOneIsNot)
{
    CRect item(2, 2, 22, 20);
    const auto normal = Sheet([&](CDC& dc) { theme.OnDrawHeaderCtrlBorder(nullptr, &dc, item, FALSE, FALSE); });
    EXPECT_EQ(SampleColor(*normal, 21, 10), theme.m_clrHeaderNormalBorder) << "right edge";
    EXPECT_EQ(SampleColor(*normal, 10, 19), theme.m_clrHeaderNormalBorder) << "bottom edge";
    EXPECT_NE(SampleColor(*normal, 2, 10), theme.m_clrHeaderNormalBorder) << "no left edge";
    const auto pressed = Sheet([&](CDC& dc) { theme.OnDrawHeaderCtrlBorder(nullptr, &dc, item, TRUE, FALSE); });
    EXPECT_EQ(SampleColor(*pressed, 2, 10), theme.m_clrHeaderPressedBorder) << "left edge";
    EXPECT_EQ(theme.GetHeaderCtrlTextColor(nullptr, TRUE, TRUE), theme.m_clrHeaderPressedText);
    EXPECT_EQ(theme.GetHeaderCtrlTextColor(nullptr, FALSE, TRUE), theme.m_clrHeaderHighlightedText);
}
// The thumb shows a row per state over the track; a disabled one leaves the track alone.
TEST_F(Office2007ControlsTest, ScrollBarThumbStatesDifferAndADisabledThumbShowsOnlyTheTrack)
{
    const CRect thumb(0, 4, 24, 20);
    ASSERT_TRUE(theme.IsOwnerDrawnScrollBar());
    const auto track =
        Sheet([&](CDC& dc) { theme.OnScrollBarFillBackground(&dc, nullptr, thumb, TRUE, FALSE, FALSE, FALSE, FALSE); });
    const auto disabled =
        Sheet([&](CDC& dc) { theme.OnScrollBarDrawThumb(&dc, nullptr, thumb, TRUE, FALSE, FALSE, TRUE); });
    EXPECT_TRUE(SamePixels(*track, *disabled));
    std::vector<std::unique_ptr<DibDC>> states;
    for (const auto& [hot, pressed] : {std::pair{FALSE, FALSE}, std::pair{TRUE, FALSE}, std::pair{TRUE, TRUE}})
        states.push_back(
            Sheet([&](CDC& dc) { theme.OnScrollBarDrawThumb(&dc, nullptr, thumb, TRUE, hot, pressed, FALSE); }));
    for (size_t a = 0; a < states.size(); ++a)
    {
        EXPECT_FALSE(SamePixels(*states[a], *track)) << a;
        for (size_t b = a + 1; b < states.size(); ++b)
            EXPECT_FALSE(SamePixels(*states[a], *states[b])) << a << " and " << b;
    }
}

// A disabled item is framed and filled in the disabled combo colours whatever its selection; an
// enabled selected one shows the small button skin.
TEST_F(Office2007ControlsTest, ADisabledListItemIsDrawnDisabledEvenWhenSelected)
{
    ListWithADisabledItem lists;
    ASSERT_NO_FATAL_FAILURE(lists.Create());
    CZUVIListBox& list = lists.list;
    DibDC dib(24, 24);
    const CRect item(0, 0, 24, 24);  // the fill keeps a pixel free above and below
    for (const BOOL bSelected : {FALSE, TRUE})
    {
        dib.Fill(kThemePaper);
        EXPECT_EQ(theme.OnFillListBoxItem(&dib.Cdc(), &list, 1, item, FALSE, bSelected),
                  theme.m_clrToolBarBtnTextDisabled);
        EXPECT_EQ(SampleColor(dib, 12, 0), kThemePaperColor);
        EXPECT_EQ(SampleColor(dib, 0, 12), theme.m_clrRibbonComboBtnBorderDisabled);
        EXPECT_EQ(SampleColor(dib, 12, 22), theme.m_clrRibbonComboBtnBorderDisabled);
        EXPECT_EQ(SampleColor(dib, 12, 12), theme.m_clrRibbonComboBtnDisabledStart);
    }
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillListBoxItem(&dib.Cdc(), &list, 0, item, FALSE, TRUE), theme.m_clrToolBarBtnTextHighlighted);
    EXPECT_NE(SampleColor(dib, 12, 12), theme.m_clrRibbonComboBtnDisabledStart);
    EXPECT_NE(SampleColor(dib, 12, 12), kThemePaperColor);
}
// The breadcrumb's progress is the progress skin at the control's full width, slid in from the left
// so that only its right end shows: squeezed into the done part, its left end would show too. The
// skin here is a ramp with a colour of its own in every column, so that the two differ.
TEST_F(Office2007ControlsTest, BreadcrumbProgressSlidesInAtTheControlsWidth)
{
    TestDib ramp(20, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ramp.SetPixel(x, y, Argb(255, BYTE(12 * x), 40, BYTE(240 - 12 * x)));
    ASSERT_TRUE(theme.m_rndRibbonProgressNormal.Create(
        CZUVIControlRendererParams(ramp.Handle(), kNoColor, CRect(0, 0, 20, 12), CRect(0, 0, 0, 0))));

    const CRect client(0, 0, 100, 20);
    const auto progress = [&](int nRight)
    {
        auto sheet = std::make_unique<DibDC>(client.Width(), client.Height());
        sheet->Fill(kThemePaper);
        theme.OnDrawBreadcrumbProgress(&sheet->Cdc(), nullptr, client, CRect(0, 0, nRight, 20), nRight);
        return sheet;
    };
    const auto full = progress(100);
    const auto part = progress(40);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(SampleColor(*part, x, 10), SampleColor(*full, x + 60, 10)) << "column " << x;
    EXPECT_EQ(CountColor(*part, kThemePaperColor, CRect(40, 0, 100, 20)), 60 * 20) << "nothing past the done part";
    EXPECT_EQ(CountColor(*progress(0), kThemePaperColor), 100 * 20);
}

}  // namespace office2007controls
