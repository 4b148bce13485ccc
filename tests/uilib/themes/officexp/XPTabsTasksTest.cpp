// The Office XP theme's 3-D tabs (separators and the unfilled inactive tab), tasks (the hot text
// colour that follows the system's hot-light colour) and push buttons (tint, frame and text colour).

#include "tests/support/SystemColors.h"
#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using StripPaper = xptest::XPPaperTest<260, 60>;

// Three 3-D tabs along the top of a strip, the middle one active, laid out as a tab window would.
class CTabStrip : public CZUVITabWnd
{
public:
    // The strip is set up as a bare object: nothing here creates a window. The tabs are added
    // before SetActiveTab, because index 1 names the second tab ("B") only once the loop has run.
    explicit CTabStrip(const CRect& strip)
    {
        ModifyTabStyle(STYLE_3D);
        SetLocation(LOCATION_TOP);
        // Set by hand because no layout pass runs here.
        m_rectTabsArea = strip;
        for (LPCTSTR label : {L"A", L"B", L"C"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Neighbouring tabs share an edge: tab 0 spans x 10 to 70, tab 1 70 to 130 and tab 2 130 to
    // 190. CRect's right is exclusive, so the pixel column at TabRect(0).right, 70, already
    // belongs to the next tab.
    static CRect TabRect(int nTab) { return CRect(10 + nTab * 60, 10, 70 + nTab * 60, 34); }
};

class XPTabsTest : public StripPaper
{
protected:
    // Asks the theme itself for its frame colours, so the expected line colour follows the scheme
    // in force. The other outputs are there because the call demands them.
    COLORREF DarkLine()
    {
        COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
        CBrush* pFace = nullptr;
        CBrush* pBlack = nullptr;
        theme.GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
        return dark;
    }
    CTabStrip tabs{CRect(0, 8, 260, 34)};
};

// Tab 1 is the active one and is not drawn, so a line found at x 70 or 190 can come only from the
// inactive tabs 0 and 2.
TEST_F(XPTabsTest, SeparatorsEndEveryTabButTheOneBeforeTheActiveTab)
{
    for (int nTab : {0, 2})
        theme.OnDrawTab(&dc, CTabStrip::TabRect(nTab), nTab, FALSE, &tabs);
    // Half-way down the tabs, which run from 10 to 34.
    const int y = 22;
    EXPECT_EQ(At(CTabStrip::TabRect(0).right, y), kThemePaperColor) << "the tab before the active one";
    EXPECT_EQ(At(CTabStrip::TabRect(2).right, y), DarkLine()) << "the last tab ends with a line too";
    // The tab starts at row 10, so row 12 is the last of the free rows 10, 11 and 12.
    EXPECT_EQ(At(CTabStrip::TabRect(2).right, 12), kThemePaperColor) << "3 pixels free at the top";
    // an inactive tab without a colour of its own is not filled: the erased area shows through
    EXPECT_EQ(At(CTabStrip::TabRect(0).right - 5, CTabStrip::TabRect(0).top + 2), kThemePaperColor);
}

// A tab control of three tabs in one row, none drawn by its owner.
class XPTabCtrlTest : public StripPaper
{
protected:
    // The items live in a real tab control, so a window is needed. WS_POPUP lets it exist without
    // a parent, and without WS_VISIBLE it stays off the screen.
    XPTabCtrlTest()
    {
        tabs.CWnd::CreateEx(0, WC_TABCONTROL, nullptr, WS_POPUP, CRect(0, 0, 240, 40), nullptr, 0);
        // Inserting at the current count appends, so "Three" gets index 2, the last tab.
        for (LPCTSTR label : {L"One", L"Two", L"Three"})
            tabs.InsertItem(tabs.GetItemCount(), label);
    }
    // Destroys the window while the control object is still whole; the member itself is destroyed
    // after this body.
    ~XPTabCtrlTest() override { tabs.DestroyWindow(); }
    CZUVITabCtrl tabs;
    // Handed to the theme directly in place of the control's own item rectangle. Its edge columns
    // are x 20 and 79, and (50, 20) lies well inside.
    const CRect tab{20, 10, 80, 34};
};

// The three fills go over each other without a refill. That works because the first leaves the
// paper bare and the last covers the edge column that the hot fill spared.
TEST_F(XPTabCtrlTest, OnlyTheHotTabIsLitInsideItsEdges)
{
    theme.OnFillTabCtrlBackground(&dc, &tabs, tab, FALSE, FALSE);
    EXPECT_EQ(At(50, 20), kThemePaperColor) << "a tab that is neither the page nor hot";
    theme.OnFillTabCtrlBackground(&dc, &tabs, tab, FALSE, TRUE);
    EXPECT_EQ(At(50, 20), theme.m_clrHighlight);
    EXPECT_EQ(At(50, tab.top), theme.m_clrHighlight) << "its full height";
    EXPECT_EQ(At(tab.left, 20), kThemePaperColor) << "one pixel in from its sides";
    EXPECT_EQ(At(tab.right - 1, 20), kThemePaperColor);
    theme.OnFillTabCtrlBackground(&dc, &tabs, tab, TRUE, FALSE);
    EXPECT_EQ(At(tab.left, 20), ZUVIGlobalData.barHighlightColor) << "the page's fill, whole";
}

TEST_F(XPTabCtrlTest, TabsInARowArePartedByALineButTheLastAndTheSelectedKeepTheirOutline)
{
    // The outline is drawn with whatever pen the caller has selected, so pure blue marks exactly
    // what the theme drew.
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* pOld = dc.SelectObject(&pen);
    theme.OnDrawTabCtrlBorder(&dc, &tabs, tab, 0, FALSE);
    EXPECT_EQ(At(tab.right - 1, 20), RGB(0, 0, 255)) << "a separator on the right";
    EXPECT_EQ(At(50, tab.top), kThemePaperColor) << "no outline along the top";
    EXPECT_EQ(At(tab.left, 20), kThemePaperColor);

    // The next call uses the same rectangle, so the first tab's separator at x 79 has to go first.
    dib.Fill(kThemePaper);
    // The rectangle is unchanged; index 2 of three items is what makes this the last tab.
    theme.OnDrawTabCtrlBorder(&dc, &tabs, tab, 2, FALSE);
    EXPECT_EQ(At(tab.right - 1, 20), kThemePaperColor) << "nothing after the last tab";

    theme.OnDrawTabCtrlBorder(&dc, &tabs, tab, 1, TRUE);
    EXPECT_EQ(At(50, tab.top), RGB(0, 0, 255)) << "the selected tab's outline, open to the page";
    EXPECT_EQ(At(tab.left, 20), RGB(0, 0, 255));
    // GDI does not delete a pen that is still selected into a device context, so the old one goes
    // back before pen is destroyed.
    dc.SelectObject(pOld);
}

class XPTasksTest : public StripPaper
{
protected:
    // No layout runs, so the task gets its rectangle here. pTask points at a task added through
    // the pane and is not deleted by the tests.
    XPTasksTest()
    {
        pTask = pane.AddGroup(L"Group")->AddTask(L"Move this file with care", -1, 1);
        pTask->m_rect = CRect(4, 10, 250, 30);
    }
    // Counts exact colour matches inside the task. The number depends on the font's glyphs, so the
    // tests ask for more than 20 and not for a fixed figure.
    int Pixels(COLORREF color) { return CountColor(dib, color, pTask->m_rect); }

    CZUVITasksPane pane;
    CZUVITasksPaneTask* pTask = nullptr;
};

// Goes through the sources of the hot colour in turn: the system colour, the same after a change,
// then the task's own, which wins over both.
TEST_F(XPTasksTest, AHotTaskWithoutItsOwnColourFollowsTheSystemHotLight)
{
    theme.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE);
    EXPECT_GT(Pixels(xptest::kClassic.hotLight), 20);
    // If drawing stored the colour it had found in the task, the change of system colour below
    // would no longer reach it.
    EXPECT_EQ(pTask->m_clrTextHot, kNoColor) << "the task keeps having no colour of its own";

    CZUVIScopedValue<COLORREF> newHotLight(ZUVIGlobalData.hotLightColor, RGB(0, 140, 0));
    theme.OnUpdateSystemColors();
    // Without the refill, text from the previous drawing would be counted too.
    dib.Fill(kThemePaper);
    theme.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE);
    EXPECT_GT(Pixels(RGB(0, 140, 0)), 20);

    pTask->m_clrTextHot = RGB(160, 0, 0);
    dib.Fill(kThemePaper);
    theme.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE);
    EXPECT_GT(Pixels(RGB(160, 0, 0)), 20);
    EXPECT_EQ(Pixels(RGB(0, 140, 0)), 0);
}

// Some colour schemes leave the system's hot-tracking colour a pale grey: a hot task still reads.
TEST_F(XPTasksTest, AHotTaskStaysReadableWhereTheSystemHotLightIsPale)
{
    // Both colours are replaced before OnUpdateSystemColors, so that the theme's refresh sees
    // them.
    SystemColors paleHotLight{{COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_HOTLIGHT, RGB(224, 224, 224)}};
    theme.OnUpdateSystemColors();
    // The text goes on the bar face because its contrast is measured against that colour. Bare
    // paper in the rectangle would also enter the search for the darkest pixel.
    CBrush face(ZUVIGlobalData.barFaceColor);
    dc.FillRect(pTask->m_rect, &face);
    theme.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE);
    // The weights add up to 1000, so a grey keeps its own value: RGB(224, 224, 224) gives 224.
    const auto luminance = [](COLORREF c)
    { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; };
    int nDarkest = 255;
    for (int y = pTask->m_rect.top; y < pTask->m_rect.bottom; ++y)
        for (int x = pTask->m_rect.left; x < pTask->m_rect.right; ++x)
            nDarkest = std::min(nDarkest, luminance(At(x, y)));
    // The darkest pixel must be at least 96 below the face: on a face of luminance 212, for
    // example, it may be 116 at most.
    EXPECT_LE(nDarkest + 96, luminance(ZUVIGlobalData.barFaceColor)) << "darkest text " << nDarkest;
}

TEST_F(XPTasksTest, ASeparatorTaskIsOneBarShadowLineAcrossItsMiddle)
{
    pTask->m_bIsSeparator = TRUE;
    theme.OnDrawTask(&dc, pTask, nullptr, FALSE, FALSE);
    LOGPEN pen{};
    ZUVIGlobalData.barShadowPen.GetObject(sizeof pen, &pen);
    // The middle of rows 10 to 30 is row 20, and the line runs the task's full width, 250 - 4 =
    // 246 pixels.
    EXPECT_EQ(CountColor(dib, pen.lopnColor, CRect(4, 20, 250, 21)), 246);
    // Everything else stays paper: 260 * 60 - 246 = 15354 pixels, so no text or second line is
    // drawn.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), dib.Width() * dib.Height() - 246);
}

// Uses no fixture, since each case needs a theme built under its own scheme.
TEST(XPPushButton, TintFrameAndTextColourByState)
{
    struct Case
    {
        const char* name;
        xptest::Scheme scheme;
        BOOL pushed, highlighted, checked;
        COLORREF CZUVIVisualManagerXP::*tint;  // null: the bar face
        // True where the theme must replace the caller's text colour with white.
        bool whiteText;
    };
    const xptest::Scheme dark{RGB(30, 30, 30), RGB(60, 60, 70), RGB(0, 120, 215), RGB(90, 90, 90), RGB(0, 0, 255)};
    const Case cases[] = {
        {"pressed, light tint: the caller's text colour", xptest::kClassic, TRUE, TRUE, FALSE,
         &CZUVIVisualManagerXP::m_clrHighlightDn, false},
        {"hot, dark tint: white text", dark, FALSE, TRUE, FALSE, &CZUVIVisualManagerXP::m_clrHighlight, true},
        {"checked", xptest::kClassic, FALSE, FALSE, TRUE, &CZUVIVisualManagerXP::m_clrHighlightDn, false},
        {"idle", xptest::kClassic, FALSE, FALSE, FALSE, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared before the theme so that the theme is built under this scheme, and is destroyed
        // before the scheme goes.
        xptest::ScopedScheme scheme(c.scheme);
        CZUVIVisualManagerXP theme(TRUE);
        DibDC dib(60, 40);
        dib.Fill(kThemePaper);
        CZUVIButton button;
        button.SetPushed(c.pushed);
        button.SetHighlighted(c.highlighted);
        button.SetChecked(c.checked);
        // Passed by reference, so the theme can change it. An odd value such as this shows whether
        // it was left alone.
        COLORREF clrText = RGB(1, 2, 3);
        EXPECT_TRUE(theme.OnDrawPushButton(&dib.Cdc(), CRect(5, 5, 55, 35), &button, clrText));
        // (30, 20) is the centre of the button; (5, 20) below is on its left edge, where the frame
        // lies.
        EXPECT_EQ(SampleColor(dib, 30, 20), c.tint != nullptr ? theme.*c.tint : c.scheme.barFace);
        EXPECT_EQ(SampleColor(dib, 5, 20),
                  c.tint != nullptr ? theme.m_clrHighlightBorder : ZUVIGlobalData.barDarkShadowColor);
        EXPECT_EQ(clrText, c.whiteText ? RGB(255, 255, 255) : RGB(1, 2, 3));
    }
}
}  // namespace
