// The Visual Studio 2012 family's breadcrumb: the control back colour behind a breadcrumb in the
// theme's look, items and arrows filled by state in the highlight colours, texts and arrows in
// the accent when hot, and the older look for a breadcrumb of its own colours.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include <gtest/gtest.h>

namespace vs2012breadcrumb
{
using namespace vs2012paint;
using VS2012 = CZUVIVisualManagerVS2012;

// A real breadcrumb window, hidden, in the theme's look or the system's.
class LiveBreadcrumb : public CZUVIBreadcrumb
{
public:
    // The look flag is set before Create, so the window has its look from the start. Without
    // WS_VISIBLE the popup stays hidden, but it has a real handle, which EnableWindow needs later.
    explicit LiveBreadcrumb(BOOL bThemeLook)
    {
        m_bVisualManagerStyle = bThemeLook;
        Create(CRect(0, 0, 100, 20), nullptr, 0, WS_POPUP);
    }
    // The window is destroyed here, while the object is still a whole breadcrumb, and not left to
    // a base destructor.
    ~LiveBreadcrumb() override { DestroyWindow(); }
};

// State values passed straight to the theme's breadcrumb methods. The tests give one at a time and
// never combine them.
constexpr int kPressed = 1;
constexpr int kHot = 64;
constexpr int kOtherSideHot = 2048;
constexpr int kNormal = 32;

class VS2012BreadcrumbTest : public PaintTest<40, 20>
{
protected:
    // Item at 0..10, arrow at 10..20, overflow button at 20..30.
    void FillParts(CZUVIBreadcrumb& crumb, int nState, COLORREF clrValue = kNoColor)
    {
        // Each call starts from clean paper, so a state that fills nothing can be recognised by
        // the paper colour and nothing is left over from the case before.
        dib.Fill(kThemePaper);
        theme.OnFillBreadcrumbItem(&dc, &crumb, nullptr, CRect(0, 0, 10, 20), nState, clrValue);
        theme.OnFillBreadcrumbArrow(&dc, &crumb, nullptr, CRect(10, 0, 20, 20), nState, clrValue);
        theme.OnFillBreadcrumbLeftArrow(&dc, &crumb, CRect(20, 0, 30, 20), nState, clrValue);
    }
};

TEST_F(VS2012BreadcrumbTest, AreaIsTheControlBackUnlessTheBreadcrumbHasItsOwn)
{
    LiveBreadcrumb crumb(TRUE);
    // The fill returns the text colour to use on it, so one call checks both the ink and the
    // painted background.
    EXPECT_EQ(g.barTextColor, theme.OnFillBreadcrumbArea(&dc, &crumb, CRect(0, 0, 40, 20)));
    EXPECT_EQ(theme.m_clrControlBack, At(20, 10));
    crumb.EnableWindow(FALSE);
    EXPECT_EQ(theme.m_clrTextDisabled, theme.OnFillBreadcrumbArea(&dc, &crumb, CRect(0, 0, 40, 20)));

    // The breadcrumb is still disabled here, and its own background colour replaces the control
    // back all the same.
    crumb.SetBackgroundColor(RGB(10, 120, 30));
    theme.OnFillBreadcrumbArea(&dc, &crumb, CRect(0, 0, 40, 20));
    EXPECT_EQ(RGB(10, 120, 30), At(20, 10)) << "its own colour, the older way";
}

TEST_F(VS2012BreadcrumbTest, PartsAreFilledByStateInTheHighlightColours)
{
    LiveBreadcrumb crumb(TRUE);
    for (const Palette palette : {VS2012::Light, VS2012::Dark})
    {
        UsePalette(palette);
        // The table is built inside the loop because it copies colours out of the theme. Built
        // before UsePalette, it would hold those of the previous palette.
        const struct
        {
            int nState;
            COLORREF item, arrow;
        } cases[] = {
            {kPressed, theme.m_clrHighlightDn, theme.m_clrHighlightDn},
            {kHot, theme.m_clrHighlight, theme.m_clrHighlight},
            {kOtherSideHot, theme.m_clrHighlightChecked, theme.m_clrHighlight},
            {kNormal, kThemePaperColor, kThemePaperColor},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << palette << " state " << c.nState);
            FillParts(crumb, c.nState);
            EXPECT_EQ(c.item, At(5, 10));
            // Column 9 is the last of the item's 0..10, so a fill that stopped short of the arrow
            // would fail here.
            EXPECT_EQ(c.item, At(9, 10)) << "the whole item";
            EXPECT_EQ(c.arrow, At(15, 10));
            EXPECT_EQ(c.item, At(25, 10)) << "the overflow button as an item";
        }
    }
}

TEST_F(VS2012BreadcrumbTest, AColourPassedInOrTheSystemLookKeepsTheOlderFills)
{
    LiveBreadcrumb themed(TRUE);
    // The state is hot, which would otherwise give the highlight colour, so the green shows that a
    // passed colour wins over the state.
    FillParts(themed, kHot, RGB(10, 120, 30));
    EXPECT_EQ(RGB(10, 120, 30), At(5, 10));

    LiveBreadcrumb plain(FALSE);
    // The XP theme paints the same item first and its pixel serves as the reference. This way the
    // test fixes no colour of its own for the older look.
    CZUVIVisualManagerXP olderTheme(TRUE);
    dib.Fill(kThemePaper);
    olderTheme.OnFillBreadcrumbItem(&dc, &plain, nullptr, CRect(0, 0, 10, 20), kHot, kNoColor);
    const COLORREF older = At(5, 10);
    // FillParts lays new paper before drawing, so the pixel compared next can't be the one the XP
    // theme left.
    FillParts(plain, kHot);
    EXPECT_EQ(older, At(5, 10));
    // Rules out the case where both themes agree only because both used the highlight colour.
    EXPECT_NE(theme.m_clrHighlight, At(5, 10));
}

TEST_F(VS2012BreadcrumbTest, ArrowsTakeTheStatesInk)
{
    LiveBreadcrumb crumb(TRUE);
    // kNoColor marks an ink that has to be read from the theme, which is possible only once the
    // loop has chosen the palette. Only the pressed arrow of the light palette has a fixed ink,
    // white.
    const struct
    {
        Palette palette;
        int nState;
        COLORREF ink;
    } cases[] = {
        {VS2012::Light, kPressed, RGB(255, 255, 255)},
        {VS2012::Dark, kPressed, kNoColor},
        {VS2012::Light, kHot, kNoColor},
        {VS2012::Light, kOtherSideHot, kNoColor},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.palette << " state " << c.nState);
        UsePalette(c.palette);
        COLORREF ink = c.ink;
        if (ink == kNoColor)
            ink = c.nState == kHot ? theme.m_clrAccentText : g.barTextColor;
        theme.OnDrawBreadcrumbArrow(&dc, &crumb, nullptr, CRect(0, 0, 20, 20), c.nState, kNoColor);
        EXPECT_GT(Count(ink, CRect(0, 0, 20, 20)), 4);
        // The overflow button goes to 20..40 on new paper, which also leaves 0..20 clean for the
        // arrow of the next case.
        dib.Fill(kThemePaper);
        theme.OnDrawBreadcrumbLeftArrow(&dc, &crumb, CRect(20, 0, 40, 20), c.nState, kNoColor);
        // The overflow button has no white case: pressed in the light palette, its chevrons keep
        // the bar text colour while the arrow above turns white.
        const COLORREF overflowInk = c.nState == kHot ? theme.m_clrAccentText : g.barTextColor;
        EXPECT_GT(Count(overflowInk, CRect(20, 0, 40, 20)), 4) << "the overflow chevrons";
    }
}
}  // namespace vs2012breadcrumb
