// The Visual Studio 2012 family's frame caption: glyph variants of the caption buttons, the buttons,
// the caption text and the whole caption drawn on paper, the frame border colours with and without a
// custom frame colour, the status bar band, and a live frame painted by the theme under its theme ids.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <gtest/gtest.h>

#include <climits>

namespace vs2012caption
{
using namespace vs2012test;
using VS2012CaptionPaper = VS2012PaperTest<120, 40>;

constexpr int kNormal = 0;
constexpr int kPressed = 1;
constexpr int kHot = 2;

TEST_F(VS2012CaptionPaper, CaptionButtonGlyphVariantsFollowStatePaletteAndAccent)
{
    // The glyph variant depends on state, palette, active and enabled together. In the light
    // palette a plain button is Silver both when its frame is inactive and when it is disabled.
    const struct
    {
        VS2012::PaletteStyle style;
        int state;
        BOOL active, enabled;
        int variant;
    } cases[] = {
        {VS2012::Light, kHot, TRUE, TRUE, CZUVIMenuGlyphSet::Black},
        {VS2012::Light, kPressed, TRUE, TRUE, CZUVIMenuGlyphSet::White},
        {VS2012::Light, kNormal, TRUE, TRUE, CZUVIMenuGlyphSet::Plain},
        {VS2012::Light, kNormal, FALSE, TRUE, CZUVIMenuGlyphSet::Silver},
        {VS2012::Light, kNormal, TRUE, FALSE, CZUVIMenuGlyphSet::Silver},
        {VS2012::Dark, kHot, TRUE, TRUE, CZUVIMenuGlyphSet::White},
        {VS2012::Dark, kNormal, FALSE, TRUE, CZUVIMenuGlyphSet::DarkGray},
        {VS2012::Blue, kPressed, TRUE, TRUE, CZUVIMenuGlyphSet::Plain},
        {VS2012::Blue, kHot, TRUE, TRUE, CZUVIMenuGlyphSet::Black},
    };
    VS2012& t = Use(Class2012, VS2012::Light);
    for (const auto& c : cases)
    {
        // Only the static palette is changed, without building the theme again, because the
        // variant is chosen from it at the time of the call.
        VS2012::m_Style = c.style;
        EXPECT_EQ(t.GetCaptionSysButtonImageState(c.state, c.active, c.enabled), c.variant)
            << c.style << " " << c.state << c.active << c.enabled;
    }
    // The palette is still Blue from the last row of the table. There, a light accent turns the
    // pressed glyph from Plain to DarkGray.
    t.m_bIsAccentLight = TRUE;
    EXPECT_EQ(t.GetCaptionSysButtonImageState(kPressed, TRUE, TRUE), CZUVIMenuGlyphSet::DarkGray);
}

TEST_F(VS2012CaptionPaper, AHotCaptionButtonIsFilledAndShowsItsGlyphInTheAccent)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    const CRect rect(10, 5, 40, 30);
    t.OnDrawCaptionSysButton(&dc, rect, SC_CLOSE, kHot, TRUE, TRUE);
    // Two opposite corners show that the fill covers the whole rectangle, since right and bottom
    // are exclusive: 39,29 is the last pixel.
    EXPECT_EQ(At(rect.left, rect.top), t.m_clrCaptionButtonHot);
    EXPECT_EQ(At(rect.right - 1, rect.bottom - 1), t.m_clrCaptionButtonHot);
    // The glyph's edges may be blended with the fill, so pixels near the accent are counted
    // instead of exact matches.
    EXPECT_GT(CountNear(dib, RGB(0, 122, 204), rect), 4);
    EXPECT_EQ(At(rect.left - 1, rect.top), kThemePaperColor);
}

TEST_F(VS2012CaptionPaper, ACommandWithoutAGlyphIsOnlyFilledAndInTheBluePaletteOutlined)
{
    VS2012& t = Use(Class2012, VS2012::Blue);
    const CRect rect(10, 5, 40, 30);
    // SC_MOVE has no glyph, so inside the one-pixel outline every pixel must be the pressed fill.
    // A stray glyph would lower the count.
    t.OnDrawCaptionSysButton(&dc, rect, SC_MOVE, kPressed, TRUE, TRUE);
    EXPECT_EQ(At(rect.left, rect.top), t.m_clrHighlightBorder);
    EXPECT_EQ(At(rect.right - 1, rect.bottom - 1), t.m_clrHighlightBorder);
    const CRect inside(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    EXPECT_EQ(CountColor(dib, t.m_clrCaptionButtonPressed, inside), inside.Width() * inside.Height());
}

TEST_F(VS2012CaptionPaper, WithACustomFrameTheGlyphContrastsWithTheFrameColour)
{
    // The custom colour is set before Use, because the theme makes its brush from it while it is
    // being set up.
    VS2012::m_clrCustomFrame = RGB(20, 20, 20);
    VS2012& t = Use(Class2012, VS2012::Light);
    const CRect rect(10, 5, 40, 30);
    t.OnDrawCaptionSysButton(&dc, rect, SC_CLOSE, kNormal, TRUE, TRUE);
    // On a frame this dark the glyph has to be white to be seen.
    EXPECT_GT(CountColor(dib, RGB(255, 255, 255), rect), 4);
    EXPECT_EQ(BrushColor(t.m_brCustomFrame), RGB(20, 20, 20));
}

TEST_F(VS2012CaptionPaper, FrameBorderColoursWithAndWithoutACustomFrame)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_EQ(t.GetFrameBorderColor(TRUE), t.m_clrAccentText);
    EXPECT_EQ(t.GetFrameBorderColor(FALSE), t.m_clrInactiveFrameBorder);
    // Set after Use this time: the border colour looks at the static on each call. Only the
    // inactive border follows it, and the active one stays the accent text colour.
    VS2012::m_clrCustomFrame = RGB(1, 2, 3);
    EXPECT_EQ(t.GetFrameBorderColor(TRUE), t.m_clrAccentText);
    EXPECT_EQ(t.GetFrameBorderColor(FALSE), RGB(1, 2, 3));
}

TEST_F(VS2012CaptionPaper, CaptionTextColoursPreferTheCustomOnes)
{
    VS2012& t = Use(Class2012, VS2012::Dark);
    EXPECT_EQ(t.GetCaptionTextColor(nullptr, TRUE), RGB(241, 241, 241));
    EXPECT_EQ(t.GetCaptionTextColor(nullptr, FALSE), RGB(190, 190, 190));
    // With only the general custom colour set, the inactive caption uses it as well. Once the
    // inactive one is set too, each state has its own colour. The scoped values put both statics
    // back at the end of the test.
    CZUVIScopedValue<COLORREF> text(VS2012::m_clrCustomCaptionText, RGB(1, 1, 1));
    EXPECT_EQ(t.GetCaptionTextColor(nullptr, FALSE), RGB(1, 1, 1));
    CZUVIScopedValue<COLORREF> inactive(VS2012::m_clrCustomInactiveCaptionText, RGB(2, 2, 2));
    EXPECT_EQ(t.GetCaptionTextColor(nullptr, TRUE), RGB(1, 1, 1));
    EXPECT_EQ(t.GetCaptionTextColor(nullptr, FALSE), RGB(2, 2, 2));
}

TEST_F(VS2012CaptionPaper, TheCaptionIsFilledOutlinedAndItsTextStopsBeforeTheButtons)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // The caption height comes from the system, so every row below is worked out from it and not
    // fixed.
    const int nHeight = ::GetSystemMetrics(SM_CYCAPTION);
    const CRect caption(0, 0, 120, nHeight);
    VS2012::CaptionButtonList buttons;
    // The list owns the button, which is why it is reached through back() afterwards. Its
    // rectangle must be set before drawing, since the caption text stops where the button begins.
    buttons.push_back(std::make_unique<CZUVIFrameCaptionButton>(CZUVICaptionButton::HitClose));
    const CRect closeRect(90, 1, 119, nHeight - 1);
    buttons.back()->SetRect(closeRect);
    // The title is far too long for the room between 4 and 89, so it must be cut for the gap check
    // to pass.
    t.OnDrawFrameCaption(&dc, caption, WS_CAPTION, 0, L"WWWWWWWWWWWWWWWWWWWWWWWWWWWW", nullptr, TRUE, buttons,
                         CSize(0, 0));
    const COLORREF border = t.GetFrameBorderColor(TRUE);
    EXPECT_EQ(At(0, 0), border);
    EXPECT_EQ(At(119, nHeight - 1), border);
    EXPECT_EQ(At(2, nHeight / 2), ZUVIGlobalData.barFaceColor);
    const COLORREF text = t.m_clrCaptionText;
    // Columns 1..3 lie between the outline and the text and must hold no text pixel, and neither
    // may column 89, the one just before the button.
    const CRect beforeText(1, 1, 4, nHeight - 1);
    const CRect textArea(4, 1, closeRect.left - 1, nHeight - 1);
    const CRect gap(closeRect.left - 1, 1, closeRect.left, nHeight - 1);
    EXPECT_EQ(CountColor(dib, text, beforeText), 0);
    EXPECT_GT(CountColor(dib, text, textArea), 10);
    EXPECT_EQ(CountColor(dib, text, gap), 0);
    EXPECT_GT(CountNear(dib, RGB(113, 113, 113), closeRect), 4);
}

TEST_F(VS2012CaptionPaper, TheStatusBarBandContinuesTheAccentAndFramesItOnlyForALightAccent)
{
    VS2012& darkAccent = Use(Class2012, VS2012::Light);
    // With a dark accent the band has no frame, so the bottom left corner shows the accent like
    // the middle does.
    darkAccent.OnFillStatusBarFrame(&dc, CRect(0, 0, 60, 20), TRUE);
    EXPECT_EQ(At(0, 19), RGB(0, 122, 204));
    EXPECT_EQ(At(30, 10), RGB(0, 122, 204));

    // With the index at INT_MAX the accent assigned on the next line is still in force after Use,
    // as the last check shows. It has to be assigned before Use, which derives the other accent
    // colours and the light accent flag from it.
    CZUVIScopedValue<int> keepAccent(VS2012::m_nAccentIndex, INT_MAX);
    VS2012::m_clrAccent = RGB(250, 250, 250);
    VS2012& lightAccent = Use(Class2012, VS2012::Light);
    lightAccent.OnFillStatusBarFrame(&dc, CRect(0, 0, 60, 20), TRUE);
    const COLORREF border = lightAccent.GetFrameBorderColor(TRUE);
    EXPECT_EQ(At(0, 10), border);
    EXPECT_EQ(At(59, 10), border);
    EXPECT_EQ(At(30, 19), border);
    // The top row stays the accent: the band is framed on the left, right and bottom only, so no
    // line crosses it where it joins what lies above.
    EXPECT_EQ(At(30, 0), RGB(250, 250, 250));
}

// The theme ids of the family installed on a live frame under Xvfb.
COLORREF WindowPixel(CWnd& wnd, int x, int y)
{
    // The window DC covers the caption and borders and counts from the window's outer corner. A
    // client DC would start below the caption and could not reach these pixels.
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    const COLORREF color = ::GetPixel(hdc, x, y);
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return color;
}

class VS2012LiveFrame : public ::testing::Test
{
protected:
    void SetUp() override { app.DeleteSettings(); }
    // The frame goes first, while the theme that paints it is still installed, and only then is
    // the manager dropped. The handle is tested because a failed assertion may end a test before
    // the frame exists.
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(nullptr);
        app.DeleteSettings();
    }
    // Returns null when the current manager isn't of this family, which the tests assert on. The
    // 2013 and 2019 classes pass too, as they derive from the 2012 one.
    VS2012* Theme() { return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2012, CZUVIVisualManager::GetCurrentManager()); }

    // Members are destroyed in reverse order, so the settings outlive both the application and the
    // frame.
    ScopedFamilySettings settings;
    themelive::CThemeTestApp app{L"VS2012CaptionTest"};
    barstest::CBarsTestFrame frame;
};

TEST_F(VS2012LiveFrame, TheFrameCaptionAndBorderArePaintedByTheTheme)
{
    app.SetVisualTheme(CZUVIWinApp::ThemeVS2012Light);
    ASSERT_NE(Theme(), nullptr);
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
    // RDW_FRAME is needed to have the caption and borders painted again, and RDW_UPDATENOW paints
    // before the call returns. The messages still waiting are then pumped.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(200);
    // Whether the new frame is active depends on the window system, so the expected border is
    // asked for with the state the theme itself sees.
    const COLORREF border = Theme()->GetFrameBorderColor(Theme()->GetFrameActiveState(&frame));
    EXPECT_EQ(WindowPixel(frame, 0, 120), border);
    EXPECT_EQ(WindowPixel(frame, 200, 0), border);
    // Four rows down the pixel is past the border and inside the caption, which has the face
    // colour of the light palette.
    EXPECT_EQ(WindowPixel(frame, 200, 4), RGB(239, 239, 242));
}

TEST_F(VS2012LiveFrame, EveryThemeIdInstallsItsClassAndPaletteAndLeavesNoGdiObjects)
{
    // One frame lives through all nine themes, so each theme is installed over the one before it
    // on an existing window.
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
    const struct
    {
        int nTheme;
        CRuntimeClass* pClass;
        COLORREF face;
    } cases[] = {
        {CZUVIWinApp::ThemeVS2012Light, RUNTIME_CLASS(CZUVIVisualManagerVS2012), RGB(239, 239, 242)},
        {CZUVIWinApp::ThemeVS2012Dark, RUNTIME_CLASS(CZUVIVisualManagerVS2012), RGB(45, 45, 48)},
        {CZUVIWinApp::ThemeVS2012Blue, RUNTIME_CLASS(CZUVIVisualManagerVS2012), RGB(214, 219, 233)},
        {CZUVIWinApp::ThemeVS2013Light, RUNTIME_CLASS(CZUVIVisualManagerVS2013), RGB(239, 239, 242)},
        {CZUVIWinApp::ThemeVS2013Dark, RUNTIME_CLASS(CZUVIVisualManagerVS2013), RGB(45, 45, 48)},
        {CZUVIWinApp::ThemeVS2013Blue, RUNTIME_CLASS(CZUVIVisualManagerVS2013), RGB(214, 219, 233)},
        {CZUVIWinApp::ThemeVS2019Light, RUNTIME_CLASS(CZUVIVisualManagerVS2019), RGB(239, 239, 242)},
        {CZUVIWinApp::ThemeVS2019Dark, RUNTIME_CLASS(CZUVIVisualManagerVS2019), RGB(45, 45, 48)},
        {CZUVIWinApp::ThemeVS2019Blue, RUNTIME_CLASS(CZUVIVisualManagerVS2019), RGB(204, 213, 240)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nTheme);
        app.SetVisualTheme(c.nTheme);
        // The pointer is fetched again for each id, because installing a theme replaces the
        // current manager.
        VS2012* pTheme = Theme();
        ASSERT_NE(pTheme, nullptr);
        // The exact class is compared, because the cast in Theme() would also accept a 2013 theme
        // where a 2012 one is due.
        EXPECT_EQ(pTheme->GetRuntimeClass(), c.pClass);
        EXPECT_EQ(ZUVIGlobalData.barFaceColor, c.face);
        EXPECT_EQ(pTheme->IsDarkTheme(), c.face == RGB(45, 45, 48));
        const auto repaint = [&]
        { frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN); };
        // The full repaint makes the theme create what it needs for drawing, so the count of
        // leftover GDI objects covers painting as well as installing.
        EXPECT_EQ(themelive::GdiObjectsLeftByRoundTrips(app, {c.nTheme}, repaint), 0);
    }
}
}  // namespace vs2012caption
