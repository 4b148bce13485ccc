// Operations the flat themes state on top of their bases: the Visual Studio 2005 grid colours that
// skip the Office 2003 ones, the Visual Studio 2010 combo edit area, group box, breadcrumb items and
// grid expanding boxes, the Office 2013 planner's drawing steps, and the Visual Studio 2019 blue
// palette's tab button glyphs, on paper and through a real tab window.

#include "tests/uilib/themes/VS2010TestSupport.h"
#include "tests/uilib/themes/VS2012TestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"
#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace flatthemesslots
{
using vs2010test::VS2010PaperTest;

// Compares the raw bytes of the ZUVI_GRID_COLOR_DATA base part alone, so whatever CZUVIGridColors
// holds beyond that base does not count.
bool SameColors(const CZUVIGridColors& a, const CZUVIGridColors& b)
{
    return std::memcmp(static_cast<const ZUVI_GRID_COLOR_DATA*>(&a), static_cast<const ZUVI_GRID_COLOR_DATA*>(&b),
                       sizeof(ZUVI_GRID_COLOR_DATA)) == 0;
}

TEST(VS2005GridColors, TheGridTakesTheOfficeXPColoursNotTheOffice2003Ones)
{
    const xptest::ScopedScheme scheme{xptest::kClassic};
    const office2003test::ScopedBarColors barColors;
    CZUVIVisualManagerVS2005 vs2005(TRUE);
    CZUVIVisualManagerXP xp(TRUE);
    CZUVIVisualManager2003 office2003(TRUE);
    vs2005.OnUpdateSystemColors();
    CZUVIGridColors fromVS2005, fromXP, from2003;
    vs2005.OnSetGridColorTheme(nullptr, fromVS2005);
    // The qualified call bypasses virtual dispatch and runs the Office XP step on the same VS2005
    // object. Both results thus start from the same theme colours, and a difference can only come
    // from the override.
    vs2005.CZUVIVisualManagerXP::OnSetGridColorTheme(nullptr, fromXP);
    office2003.OnSetGridColorTheme(nullptr, from2003);
    EXPECT_TRUE(SameColors(fromVS2005, fromXP));
    // Guards the check above: if the Office 2003 colours were equal to the Office XP ones under
    // this scheme, that check would pass whichever base was used.
    EXPECT_FALSE(SameColors(fromVS2005, from2003)) << "the 2003 colours would have leaked in";
}

// The base theme in force again when a test that installed another ends.
struct BaseThemeAfter
{
    // Runs at scope end, also when an ASSERT leaves the test early. The tests declare it after the
    // scoped settings, so it is destroyed before them and the base theme is back before the
    // settings are restored.
    ~BaseThemeAfter() { CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager)); }
};

using VS2010SlotsTest = VS2010PaperTest<80, 60>;

// The last two arguments are the hot and the disabled flag. The sampled point (20, 12) lies well
// inside the rectangle, clear of any edge.
TEST_F(VS2010SlotsTest, TheComboEditAreaTakesItsOwnColourAndTheDisabledOneWhenDisabled)
{
    const CRect rect(4, 4, 40, 20);
    theme.OnFillComboBoxItemArea(&dc, rect, FALSE, FALSE);
    EXPECT_EQ(At(20, 12), theme.m_clrComboItemArea);
    theme.OnFillComboBoxItemArea(&dc, rect, TRUE, FALSE);
    EXPECT_EQ(At(20, 12), theme.m_clrComboItemArea) << "hot keeps the area's colour";
    theme.OnFillComboBoxItemArea(&dc, rect, FALSE, TRUE);
    EXPECT_EQ(At(20, 12), theme.m_clrEditBackDisabled);
}

// The expected geometry follows from the caption's height: the top line runs through the middle of
// the caption and is left out where the text stands.
TEST_F(VS2010SlotsTest, AGroupBoxIsARoundedFrameInTheSeparatorColourBrokenUnderItsCaption)
{
    CZUVIGroup group;
    group.SetVisualManagerStyle(TRUE);
    const CString caption = L"Options";
    const CSize text = group.GetCaptionTextSize(&dc, caption);
    EXPECT_EQ(theme.OnDrawGroup(&dc, &group, CRect(0, 0, 80, 60), caption), 0);
    const COLORREF separator = vs2010test::PenColor(theme.m_penSeparator);
    // With a caption 16 pixels high the line is at row 8, and the gap is sampled at x = 10, just
    // past where the text begins.
    const int lineY = text.cy / 2;
    EXPECT_EQ(At(0, 30), separator) << "the left side";
    EXPECT_EQ(At(40, 59), separator) << "the bottom";
    EXPECT_EQ(At(0, 59), kThemePaperColor) << "a rounded corner";
    EXPECT_EQ(At(text.cy / 2 + 2, lineY), kThemePaperColor) << "under the caption";
    EXPECT_EQ(At(78, lineY), kThemePaperColor) << "the top right corner is rounded";
    EXPECT_EQ(At(70, lineY), separator);

    // a group on glass is left to the base theme's frame
    dib.Fill(kThemePaper);
    group.SetOnGlass(TRUE);
    theme.OnDrawGroup(&dc, &group, CRect(0, 0, 80, 60), caption);
    EXPECT_NE(At(0, 30), separator);
}

// Calls the theme's item fill directly with one state bit at a time, on a breadcrumb that must be
// following the theme; the control itself is never asked to paint.
TEST_F(VS2010SlotsTest, BreadcrumbItemsInTheThemesLookFillByStateAndFrame)
{
    // Set before the breadcrumb is created and put back at scope end. The assertion on
    // IsVisualManagerStyle makes sure the control really picked it up, as the fills below depend
    // on it.
    const CZUVIScopedValue<int> followTheme(ZUVIGlobalData.controlsFollowTheme, TRUE);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 40), nullptr, 0));
    CZUVIBreadcrumb breadcrumb;
    ASSERT_TRUE(breadcrumb.Create(CRect(0, 0, 180, 24), &parent, 100));
    ASSERT_TRUE(breadcrumb.IsVisualManagerStyle());
    const CRect rect(4, 4, 44, 24);
    const struct
    {
        int nState;
        // kNoColor marks a state whose fill is not tied to one palette colour. For it the centre
        // pixel only has to differ from the paper.
        COLORREF fill;
    } cases[] = {{0x0001, theme.m_clrHighlightDn}, {0x0040, kNoColor}, {0x0800, kNoColor}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nState);
        dib.Fill(kThemePaper);
        theme.OnFillItemByState(&dc, &breadcrumb, rect, c.nState);
        // The rectangle starts at (4, 4), so the border is expected at (5, 5) while (4, 4) stays
        // paper. The fill is sampled at the rectangle's centre, (24, 14).
        EXPECT_EQ(At(5, 5), theme.m_clrHighlightBorder) << "framed one pixel inside";
        EXPECT_EQ(At(4, 4), kThemePaperColor);
        if (c.fill != kNoColor)
            EXPECT_EQ(At(24, 14), c.fill);
        else
            EXPECT_NE(At(24, 14), kThemePaperColor);
    }
    dib.Fill(kThemePaper);
    theme.OnFillItemByState(&dc, &breadcrumb, rect, 0);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 60) << "other states draw nothing";
    // State 0x0001 did fill while the control was enabled, so the blank result comes from
    // disabling it. The sheet needs no new paper, since the step before was just shown to leave it
    // untouched.
    breadcrumb.EnableWindow(FALSE);
    theme.OnFillItemByState(&dc, &breadcrumb, rect, 0x0001);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 60) << "a disabled control draws nothing";
    parent.DestroyWindow();
}

// Draws the same box through the grid's operation and through the general one on two equal sheets
// and compares them pixel by pixel. The dark shadow count then rules out that both sheets match
// merely because both are blank.
TEST_F(VS2010SlotsTest, GridExpandingBoxesAreTheThemesOwnTriangles)
{
    DibDC expected(80, 60);
    for (const BOOL bExpanded : {TRUE, FALSE})
    {
        SCOPED_TRACE(bExpanded);
        dib.Fill(kThemePaper);
        expected.Fill(kThemePaper);
        theme.OnDrawGridExpandingBox(&dc, CRect(10, 10, 21, 21), bExpanded, g.barTextColor);
        theme.OnDrawExpandingBox(&expected.Cdc(), CRect(10, 10, 21, 21), bExpanded, g.barTextColor);
        EXPECT_TRUE(SamePixels(dib, expected));
        EXPECT_GT(CountColor(dib, g.barDarkShadowColor), 0);
    }
}

// The two masks share no bits, so the Office 2013 value is a plain sum of steps: 0xCE76EB5C with
// 0x30890000 gives 0xFEFFEB5C.
TEST(Office2013PlannerFlags, TheModernPlannerAddsItsStepsToTheVS2012Ones)
{
    vs2012test::ScopedFamilySettings settings;
    const xptest::ScopedScheme scheme{xptest::kClassic};
    CZUVIVisualManagerVS2012 vs2012(TRUE);
    CZUVIVisualManager2013 office2013(TRUE);
    EXPECT_EQ(vs2012.GetPlannerDrawFlags(), DWORD(0xCE76EB5C));
    EXPECT_EQ(office2013.GetPlannerDrawFlags(), DWORD(0xCE76EB5C | 0x30890000));

    // Replaces the scheme with one of 8 bits per pixel while the same theme objects stay alive, so
    // the flags must be worked out at each call. The VS2012 part drops to 0 and leaves the Office
    // 2013 addition alone.
    const xptest::ScopedScheme poor{xptest::kClassic, 8};
    EXPECT_EQ(vs2012.GetPlannerDrawFlags(), DWORD(0));
    EXPECT_EQ(office2013.GetPlannerDrawFlags(), DWORD(0x30890000)) << "the modern steps stay on a poor display";
}

// The planner control takes its drawing steps from the theme in force while it follows the theme.
TEST(Office2013PlannerFlags, APlannerFollowingTheThemeTakesTheThemesSteps)
{
    vs2012test::ScopedFamilySettings settings;
    const xptest::ScopedScheme scheme{xptest::kClassic};
    const BaseThemeAfter baseThemeAfter;
    // One planner is kept across both theme changes and was built before either, so the flags it
    // returns cannot have been fixed at construction.
    CZUVIPlannerManagerCtrl planner;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2013));
    EXPECT_EQ(planner.GetDrawFlags(), DWORD(0xCE76EB5C | 0x30890000));
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerVS2012));
    EXPECT_EQ(planner.GetDrawFlags(), DWORD(0xCE76EB5C));
}
// The glyph of a tab button as the theme draws it while it draws that tab's content.
class TabGlyphTheme : public CZUVIVisualManagerVS2019
{
public:
    // The inherited members set by DrawingTab tell the glyph code which tab is being drawn.
    // Setting them by hand stands in for a real paint of that tab, so each combination of flags
    // can be tried without a mouse.
    TabGlyphTheme() : CZUVIVisualManagerVS2019(TRUE) {}
    void DrawingTab(CZUVIBaseTabWnd* pTabWnd, int nTab)
    {
        m_pDrawnTabWnd = pTabWnd;
        m_nCurrDrawedTab = nTab;
    }
};

// Two static pages on a tab window, the first one shown.
void AddTwoPages(CZUVITabWnd& tabs, CWnd (&pages)[2], const wchar_t* firstLabel)
{
    // A failed ASSERT returns from this helper only, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The pages stay the caller's objects and get the control ids 201 and
    // 202.
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(pages[i].Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 20, 20), &tabs, UINT(201 + i)));
        tabs.AddTab(&pages[i], i == 0 ? firstLabel : L"Second");
    }
    // Tab 0 must be the active one: the expected glyph variants differ between the active tab and
    // the other.
    tabs.SetActiveTab(0);
}

// Checks every row against a glyph drawn directly in the expected variant, so the test fixes which
// variant is chosen rather than what the glyph looks like.
TEST(VS2019TabButtonGlyph, TheBluePaletteShowsTheStateInTheGlyphAlone)
{
    vs2012test::ScopedFamilySettings settings;
    const xptest::ScopedScheme scheme{xptest::kClassic};
    // The palette is a static member shared by the theme objects, so it is set before the theme is
    // built and OnUpdateSystemColors runs. ScopedFamilySettings is declared first for that reason.
    CZUVIVisualManagerVS2012::m_Style = CZUVIVisualManagerVS2012::Blue;
    TabGlyphTheme theme;
    theme.OnUpdateSystemColors();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CZUVITabWnd tabs;
    ASSERT_TRUE(tabs.Create(CZUVITabWnd::STYLE_3D, CRect(0, 0, 280, 80), &parent, 200, CZUVIBaseTabWnd::LOCATION_TOP));
    // The pages are local objects of the test, so the tab window must not dispose of them itself.
    tabs.EnableAutoDestroy(FALSE);
    CWnd pages[2];
    ASSERT_NO_FATAL_FAILURE(AddTwoPages(tabs, pages, L"First"));

    // glyph variants: 0 plain, 4 light grey, 5 accent
    const struct
    {
        int nTab;
        BOOL bHot;
        BOOL bPressed;
        // On the active tab 0, hot and pressed together give the accent, either one alone the
        // plain glyph, and neither the light grey one. On the inactive tab 1 it is the other way
        // round: hot gives light grey and rest gives plain.
        int nVariant;
    } cases[] = {{0, TRUE, TRUE, 5},   {0, TRUE, FALSE, 0}, {0, FALSE, TRUE, 0},
                 {0, FALSE, FALSE, 4}, {1, TRUE, FALSE, 4}, {1, FALSE, FALSE, 0}};
    DibDC drawn(20, 20), expected(20, 20);
    const CRect rect(2, 2, 18, 18);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tab " << c.nTab << " hot " << c.bHot << " pressed " << c.bPressed);
        drawn.Fill(kThemePaper);
        expected.Fill(kThemePaper);
        theme.DrawingTab(&tabs, c.nTab);
        theme.OnDrawTabButtonGlyph(&drawn.Cdc(), rect, CZUVIMenuGlyphSet::Close, c.bHot, c.bPressed);
        CZUVIMenuGlyphSet::Draw(&expected.Cdc(), CZUVIMenuGlyphSet::Close, rect, c.nVariant);
        EXPECT_TRUE(SamePixels(drawn, expected));
        // (2, 2) is the top left corner of the glyph's rectangle, where a filled or framed button
        // would show first.
        EXPECT_EQ(SampleColor(drawn, 2, 2), kThemePaperColor) << "no fill behind the glyph";
    }
    // Drops the theme's pointer to the tab window before that window is destroyed, so that no
    // stale pointer is left in it.
    theme.DrawingTab(nullptr, -1);
    tabs.DestroyWindow();
    parent.DestroyWindow();
}

// The screen under a client rectangle of a window, copied to the top left of a bitmap.
void CaptureClient(CWnd& wnd, const CRect& rect, DibDC& dib)
{
    // Reads the screen itself, not the window's own DC, so the result is what the user would see.
    // The window must therefore be visible and uncovered at that spot, and the bitmap at least as
    // large as the rectangle.
    CPoint origin = rect.TopLeft();
    wnd.ClientToScreen(&origin);
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(dib.Dc(), 0, 0, rect.Width(), rect.Height(), screen, origin.x, origin.y, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
}

// A tab window under the theme's blue palette draws its active tab's close glyph through the theme,
// in the variant the real mouse calls for: light grey at rest, plain under the mouse, the accent
// while held down; on the tab's own face, with no fill behind it.
TEST(VS2019TabButtonGlyph, ATabWindowShowsTheCloseGlyphsStateFromTheRealMouse)
{
    vs2012test::ScopedFamilySettings settings;
    const xptest::ScopedScheme scheme{xptest::kClassic};
    const BaseThemeAfter baseThemeAfter;
    CZUVIVisualManagerVS2012::m_Style = CZUVIVisualManagerVS2012::Blue;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerVS2019));
    // Parks the mouse outside the popup, which spans (500, 100) to (800, 220), before the window
    // appears. Otherwise the first case could find the button already hot.
    editstest::MoveMouse(CPoint(2, 2));
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"VS2019TabsHost", L"Tabs", CRect(500, 100, 800, 220)));
    CZUVITabWnd tabs;
    ASSERT_TRUE(tabs.Create(CZUVITabWnd::STYLE_3D, CRect(0, 0, 280, 100), &host, 200, CZUVIBaseTabWnd::LOCATION_TOP));
    tabs.EnableAutoDestroy(FALSE);
    CWnd pages[2];
    ASSERT_NO_FATAL_FAILURE(AddTwoPages(tabs, pages, L"A long first label"));
    tabs.SetTabCloseButtonMode(CZUVITabWnd::CLOSE_ACTIVE);
    // Paints at once and then lets messages run, so the close button has its place before its
    // rectangle is asked for below.
    tabs.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpFor(100);
    CRect rectClose;
    BOOL bHot = FALSE, bPressed = FALSE;
    ASSERT_TRUE(tabs.GetTabCloseButton(0, rectClose, bHot, bPressed));
    ASSERT_GT(rectClose.Width(), 4);
    CPoint ptClose = rectClose.CenterPoint();
    // The button's rectangle is in client coordinates while the mouse is moved in screen ones. The
    // converted point is captured by reference in the second case below.
    tabs.ClientToScreen(&ptClose);

    // glyph variants: 0 plain, 4 light grey, 5 accent
    const struct
    {
        const char* name;
        // The order of the cases matters, as each one builds on the mouse state left by the one
        // before: the press does not move the mouse and relies on it already being over the
        // button.
        std::function<void()> input;
        int nVariant;
    } cases[] = {{"at rest", [] {}, 4},
                 {"under the mouse", [&] { editstest::MoveMouse(ptClose); }, 0},
                 {"held down", [] { editstest::SendMouse(MOUSEEVENTF_LEFTDOWN); }, 5}};
    // The button's rectangle moved to the origin, because CaptureClient copies to the bitmap's top
    // left. The glyph must be drawn at the same offset for the pixels to match.
    const CRect cell(CPoint(0, 0), rectClose.Size());
    DibDC shown(cell.Width(), cell.Height()), expected(cell.Width(), cell.Height());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.input();
        PumpFor(150);
        CaptureClient(tabs, rectClose, shown);
        // The tab's face colour is taken from the captured corner instead of being assumed, and
        // the expected picture is built on it. Any border or uneven shading around the glyph
        // therefore breaks the comparison.
        const COLORREF face = SampleColor(shown, 0, 0);
        expected.Cdc().FillSolidRect(cell, face);
        CZUVIMenuGlyphSet::Draw(&expected.Cdc(), CZUVIMenuGlyphSet::Close, cell, c.nVariant);
        EXPECT_TRUE(SamePixels(shown, expected));
        // At least one pixel must differ from the face, so two empty pictures cannot pass as a
        // match.
        EXPECT_LT(CountColor(shown, face), cell.Width() * cell.Height()) << "a glyph shows";
    }
    // let go away from the button, which leaves the tab open
    editstest::MoveMouse(CPoint(2, 2));
    // The button must be released here, since the last case leaves it held down and real input
    // outlives the test.
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
    tabs.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace flatthemesslots
