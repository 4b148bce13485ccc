// The base look of tooltips, scroll bars, push buttons, group boxes, sliders and tab controls.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vssym32.h>

namespace
{
// How far the edges of shapes the draw manager smooths may stray from their colour.
constexpr int kControlsSmoothing = 12;

// A slider whose layout placed a selection.
class ControlsTestSlider : public CZUVISliderCtrl
{
public:
    explicit ControlsTestSlider(const CRect& selection)
    {
        // No window exists, so no layout pass runs; the rectangle goes straight into the inherited
        // field, and the track test can hand in one that sticks out of the track.
        m_rectSelection = selection;
        // Set together with the rectangle so that the track drawing has a selection to paint.
        SetFillToPosition(TRUE);
    }
};

// A real window of a system control class, destroyed with the test.
template <typename Control>
class ControlsWindow : public Control
{
public:
    // The window has no parent, hence WS_POPUP, and WS_VISIBLE is not passed, so nothing appears
    // on screen. A constructor cannot report that creation failed, so the tests assert on
    // GetSafeHwnd() before they use the control.
    ControlsWindow(LPCTSTR lpszClass, DWORD dwStyle, DWORD dwExStyle = 0)
    {
        // The call names CWnd's CreateEx explicitly so that an overload in the control class
        // cannot hide it, and goes through this because the base depends on the template
        // parameter.
        this->CWnd::CreateEx(dwExStyle, lpszClass, nullptr, WS_POPUP | dwStyle, CRect(0, 0, 60, 20), nullptr, 0);
    }
    // Destroying the window here, while the Control part is still whole, lets the messages sent
    // during destruction reach the control's own handlers.
    ~ControlsWindow() { this->DestroyWindow(); }
};
// The system's visual styles, reached directly, to draw the part a theme operation should have drawn.
class ControlsSystemStyles
{
public:
    ControlsSystemStyles() : m_hModule(::LoadLibraryW(L"UxTheme.dll"))
    {
        // On this early return the function pointers keep their null initialisers, which is what
        // Draw tests for.
        if (m_hModule == nullptr)
            return;
        m_pfnOpen = reinterpret_cast<decltype(m_pfnOpen)>(::GetProcAddress(m_hModule, "OpenThemeData"));
        m_pfnClose = reinterpret_cast<decltype(m_pfnClose)>(::GetProcAddress(m_hModule, "CloseThemeData"));
        m_pfnDraw = reinterpret_cast<decltype(m_pfnDraw)>(::GetProcAddress(m_hModule, "DrawThemeBackground"));
    }
    ~ControlsSystemStyles()
    {
        if (m_hModule != nullptr)
            ::FreeLibrary(m_hModule);
    }
    // The object owns one reference to the module; a copy would release it a second time.
    ControlsSystemStyles(const ControlsSystemStyles&) = delete;
    ControlsSystemStyles& operator=(const ControlsSystemStyles&) = delete;

    // Returns false when the library, one of its functions or the theme class is unavailable,
    // which lets a test stop at the reference instead of comparing against blank paper. The theme
    // is opened and closed within the call, so no handle outlives it.
    bool Draw(LPCWSTR lpszClass, int nPart, int nState, DibDC& dib, const CRect& rect) const
    {
        if (m_pfnOpen == nullptr || m_pfnClose == nullptr || m_pfnDraw == nullptr)
            return false;
        HTHEME hTheme = m_pfnOpen(nullptr, lpszClass);
        if (hTheme == nullptr)
            return false;
        m_pfnDraw(hTheme, dib.Dc(), nPart, nState, &rect, nullptr);
        m_pfnClose(hTheme);
        return true;
    }

private:
    HMODULE m_hModule;
    // The three pointers are usable only while the module stays loaded, so they share its lifetime
    // in this object.
    HTHEME(WINAPI* m_pfnOpen)(HWND, LPCWSTR) = nullptr;
    HRESULT(WINAPI* m_pfnClose)(HTHEME) = nullptr;
    HRESULT(WINAPI* m_pfnDraw)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
};

// Draws with a theme that keeps the system's visual styles, and the reference part with the styles
// directly, each on fresh paper; skips where the system has no visual styles.
class ControlsStyledCase
{
public:
    explicit ControlsStyledCase(CRect rect = CRect(0, 0, 40, 24)) : m_rect(rect)
    {
        // Both sheets must start from the same paper: the comparison covers whole sheets, and
        // themed parts may leave corners or edges untouched.
        drawn.Fill(kThemePaper);
        expected.Fill(kThemePaper);
    }
    // Paints into the expected sheet only; the test itself draws into the other one through the
    // theme. The result is false when the styles cannot supply the part.
    bool Reference(LPCWSTR lpszClass, int nPart, int nState)
    {
        return m_styles.Draw(lpszClass, nPart, nState, expected, m_rect);
    }
    // Public because tests draw into this sheet directly and sometimes prepare the expected one
    // before calling Reference.
    DibDC drawn{40, 24};
    DibDC expected{40, 24};

private:
    // The area of the reference part. The test must pass the same rectangle to the theme, or the
    // sheets differ for that reason alone.
    CRect m_rect;
    ControlsSystemStyles m_styles;
};
}  // namespace

// The tests share the inherited 40 by 24 sheet, its device context, the theme and the global
// colours. The sheet starts as paper, so an expected kThemePaperColor means that the drawing left
// that pixel alone.
class VisualManagerControlParts : public ThemePaperTest<40, 24>
{
protected:
    // The classic look whether or not the system's visual styles are on.
    VisualManagerControlParts() { theme.CloseThemeHandles(); }
};

TEST_F(VisualManagerControlParts, TooltipDefaults)
{
    CZUVIToolTipParams params;
    // Both fields start at values that differ from the expected ones, so the checks below can pass
    // only if the theme overwrites them.
    params.m_bBalloonTooltip = TRUE;
    params.m_nMaxDescrWidth = 7;
    EXPECT_TRUE(theme.GetToolTipParams(params, nullptr));
    EXPECT_FALSE(params.m_bBalloonTooltip);
    EXPECT_EQ(params.m_nMaxDescrWidth, 200);

    // The value 1 is a marker: finding it unchanged afterwards shows that the fill leaves the
    // caller's text colour as it was.
    COLORREF text = 1, border = 2;
    theme.OnFillToolTip(&dc, nullptr, CRect(0, 0, 40, 24), text, border);
    EXPECT_EQ(SampleColor(dib, 20, 12), ::GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(text, 1u);
    // The nonzero margins passed in must not leak into the result, which is zero in both
    // directions.
    CSize margins(9, 9);
    EXPECT_EQ(theme.GetToolTipExtraMargins(margins, nullptr), CSize(0, 0));
}

TEST_F(VisualManagerControlParts, InfoTipIsAnIInAnOutlinedCircle)
{
    // The exact colours below need more than a 256-colour display.
    ASSERT_GT(g.bitsPerPixel, 8);
    theme.OnDrawInfoTipGlyph(&dc, CRect(0, 0, 16, 16), nullptr);
    // (8, 0) is the top of the circle's outline, whose edge is smoothed, so this check allows a
    // tolerance; the dot, the stem and the inside are compared exactly.
    EXPECT_PRED3(ColorNear, SampleColor(dib, 8, 0), RGB(147, 175, 215), kControlsSmoothing);
    EXPECT_EQ(SampleColor(dib, 8, 3), RGB(90, 127, 173));   // the dot
    EXPECT_EQ(SampleColor(dib, 8, 10), RGB(90, 127, 173));  // the stem
    EXPECT_EQ(SampleColor(dib, 4, 8), RGB(255, 255, 255));

    // The 16-pixel glyph would otherwise still lie around and under the smaller one.
    dib.Fill(kThemePaper);
    theme.OnDrawInfoTipGlyph(&dc, CRect(0, 0, 10, 10), nullptr);
    EXPECT_EQ(SampleColor(dib, 5, 3), RGB(90, 127, 173));
    EXPECT_NE(SampleColor(dib, 5, 7), RGB(90, 127, 173));  // too small for a stem
}

TEST_F(VisualManagerControlParts, ScrollBarThumbByState)
{
    struct Case
    {
        BOOL hot, pressed, disabled;
        COLORREF fill, outline;
    };
    // Pressing changes both fill and outline, while hovering only darkens the outline. The
    // disabled row expects paper in both places, because no thumb is drawn at all.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, g.barFaceColor, g.barShadowColor},
        {TRUE, FALSE, FALSE, g.barFaceColor, g.barDarkShadowColor},
        {FALSE, TRUE, FALSE, g.barShadowColor, g.barDarkShadowColor},
        {FALSE, FALSE, TRUE, kThemePaperColor, kThemePaperColor},
    };
    for (const Case& c : cases)
    {
        // Without fresh paper the disabled case would find the thumb left by the case before it.
        dib.Fill(kThemePaper);
        theme.OnScrollBarDrawThumb(&dc, nullptr, CRect(0, 0, 20, 10), TRUE, c.hot, c.pressed, c.disabled);
        EXPECT_EQ(SampleColor(dib, 10, 5), c.fill) << c.hot << c.pressed << c.disabled;
        EXPECT_EQ(SampleColor(dib, 0, 0), c.outline) << c.hot << c.pressed << c.disabled;
    }
}

// The shift goes towards the side that has room: a very light face is darkened by a tenth and
// another face is lightened by a tenth. Sampling the first and the last pixel, (0, 0) and (39,
// 23), shows that the fill reaches both corners of the rectangle.
TEST_F(VisualManagerControlParts, ScrollBarTrackIsTheFaceShiftedInLightness)
{
    theme.OnScrollBarFillBackground(&dc, nullptr, CRect(0, 0, 40, 24), TRUE, FALSE, FALSE, TRUE, FALSE);
    const COLORREF face = g.barFaceColor;
    const COLORREF expected = CZUVIDrawManager::IsVeryLightColor(face) ? CZUVIDrawManager::ColorMakeDarker(face, .1)
                                                                       : CZUVIDrawManager::ColorMakeLighter(face, .1);
    EXPECT_EQ(SampleColor(dib, 0, 0), expected);
    EXPECT_EQ(SampleColor(dib, 39, 23), expected);
}

TEST_F(VisualManagerControlParts, ScrollBarButtonGlyphOrLine)
{
    DibDC left(16, 16), right(16, 16), mirrored(16, 16);
    for (DibDC* pDib : {&left, &right, &mirrored})
        pDib->Fill(kThemePaper);
    // The two reference images differ only in the flag that marks the first button: set, the glyph
    // points left; clear, it points right.
    theme.OnScrollBarDrawButton(&left.Cdc(), nullptr, CRect(0, 0, 16, 16), TRUE, FALSE, FALSE, TRUE, FALSE);
    theme.OnScrollBarDrawButton(&right.Cdc(), nullptr, CRect(0, 0, 16, 16), TRUE, FALSE, FALSE, FALSE, FALSE);
    // A mirrored bar draws its first button pointing right.
    ControlsWindow<CZUVIScrollBar> bar(L"SCROLLBAR", SBS_HORZ, WS_EX_LAYOUTRTL);
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    // The arguments are those of the left image, with the mirrored bar added. The result must
    // therefore come from the bar's layout direction, not from the flags.
    theme.OnScrollBarDrawButton(&mirrored.Cdc(), &bar, CRect(0, 0, 16, 16), TRUE, FALSE, FALSE, TRUE, FALSE);
    // Whole images are compared, so the test needs no knowledge of the glyph's shape. No
    // difference from the right image, together with at least one from the left, also proves that
    // the two glyphs are distinct.
    int differentFromLeft = 0, differentFromRight = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            differentFromLeft += mirrored.Pixel(x, y) != left.Pixel(x, y);
            differentFromRight += mirrored.Pixel(x, y) != right.Pixel(x, y);
        }
    EXPECT_GT(differentFromLeft, 0);
    EXPECT_EQ(differentFromRight, 0);
    EXPECT_EQ(SampleColor(left, 0, 0), g.barShadowColor);
    EXPECT_EQ(SampleColor(left, 2, 2), g.barFaceColor);

    // Without the alpha image sets the glyph is a plain diagonal.
    const int saved = ZUVIGlobalData.allowAlphaImageSets;
    // This setting is global and outlives the test, so the old value is put back right after the
    // one draw that needs the change, before any check.
    ZUVIGlobalData.allowAlphaImageSets = 0;
    theme.OnScrollBarDrawButton(&dc, nullptr, CRect(0, 0, 16, 16), FALSE, FALSE, TRUE, TRUE, FALSE);
    ZUVIGlobalData.allowAlphaImageSets = saved;
    // (5, 5) lies on the diagonal and takes the text colour; (10, 4) lies off it and shows the
    // fill of a pressed button.
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barTextColor);
    EXPECT_EQ(SampleColor(dib, 10, 4), g.barShadowColor);
}

TEST_F(VisualManagerControlParts, PushButtonFrames)
{
    // The three colours are sampled at (0, 0), (1, 1) and (2, 2), so each one belongs to a frame
    // one pixel further in, or to the face once the frames end.
    struct Case
    {
        BOOL isDefault, pressed;
        COLORREF at0, at1, at2;
    };
    // A default button gets one dark outer frame, which pushes the others inwards. Unpressed, the
    // light colour moves from (0, 0) to (1, 1) and the highlight from (1, 1) to (2, 2), so the
    // face is no longer reached at (2, 2).
    const Case cases[] = {
        {FALSE, FALSE, g.barLightColor, g.barHighlightColor, g.barFaceColor},
        {FALSE, TRUE, g.barDarkShadowColor, g.barShadowColor, g.barFaceColor},
        {TRUE, FALSE, g.barDarkShadowColor, g.barLightColor, g.barHighlightColor},
        // Default and pressed: three frames, two pixels lost on each side.
        {TRUE, TRUE, g.barDarkShadowColor, g.barDarkShadowColor, g.barShadowColor},
    };
    for (const Case& c : cases)
    {
        // These states live in the button object, so no window is needed; a new button for each
        // case keeps one case's state out of the next.
        CZUVIButton button;
        button.SetDefaultButton(c.isDefault);
        button.SetPushed(c.pressed);
        button.SetHighlighted(c.pressed);
        COLORREF text = 0;
        EXPECT_TRUE(theme.OnDrawPushButton(&dc, CRect(0, 0, 40, 24), &button, text));
        EXPECT_EQ(text, g.barTextColor);
        EXPECT_EQ(SampleColor(dib, 0, 0), c.at0) << c.isDefault << c.pressed;
        EXPECT_EQ(SampleColor(dib, 1, 1), c.at1) << c.isDefault << c.pressed;
        EXPECT_EQ(SampleColor(dib, 2, 2), c.at2) << c.isDefault << c.pressed;
    }
}

// Being disabled outranks hovering: after EnableWindow(FALSE) even the hover request, TRUE,
// returns grey. The enabled colours are checked first, on the same button.
TEST_F(VisualManagerControlParts, DisabledButtonTextIsGrey)
{
    // A real window is needed because the enabled state belongs to the window handle.
    ControlsWindow<CZUVIButton> button(L"BUTTON", BS_PUSHBUTTON);
    ASSERT_NE(button.GetSafeHwnd(), nullptr);
    // The library's link colours, which stand in for a system hot-tracking colour too pale to read.
    EXPECT_EQ(theme.GetButtonTextColorDefault(&button, FALSE), g.hotLightColor);
    EXPECT_EQ(theme.GetButtonTextColor(&button, TRUE), g.hotLightHoverColor);
    // The weights add up to 1000, so the result runs from 0 for black to 255 for white. The link
    // colour must be at least 96 steps away from the window background, whichever of the two is
    // lighter.
    const auto luminance = [](COLORREF c)
    { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; };
    EXPECT_GE(std::abs(luminance(g.hotLightColor) - luminance(g.windowColor)), 96);
    button.EnableWindow(FALSE);
    COLORREF text = 0;
    theme.OnDrawPushButton(&dc, CRect(0, 0, 40, 24), &button, text);
    EXPECT_EQ(text, g.grayTextColor);
    EXPECT_EQ(theme.GetButtonTextColor(&button, TRUE), g.grayTextColor);
}

TEST_F(VisualManagerControlParts, GroupFrameLeavesAGapForTheCaption)
{
    // The inherited sheet is only 40 pixels wide, too narrow for the caption and a stretch of
    // frame line beyond it.
    DibDC wide(120, 40);
    wide.Fill(kThemePaper);
    CDC& wideDC = wide.Cdc();
    CZUVIGroup group;
    group.SetVisualManagerStyle(TRUE);
    const CString caption = L"&Options";
    const CSize text = group.GetCaptionTextSize(&wideDC, caption);
    // The ampersand marks the access key and takes no room, so the measured width is that of the
    // bare word.
    EXPECT_EQ(text, wideDC.GetTextExtent(CString(L"Options")));
    EXPECT_EQ(theme.OnDrawGroup(&wideDC, &group, CRect(0, 0, 120, 40), caption), 0);
    // The frame's top line runs through the middle of the caption's line height h, and the gap
    // reaches from h / 2 to the text width plus h. With a text of 48 by 16, the line is at y 8 and
    // the gap covers x 8 to 63: x 10 is paper, x 66 is frame again, and the caption rectangle is
    // (8, 0, 64, 16).
    const int h = text.cy;
    const int lineY = h / 2;
    EXPECT_EQ(SampleColor(wide, 0, 30), g.barDarkShadowColor);
    EXPECT_EQ(SampleColor(wide, h / 2 + 2, lineY), kThemePaperColor);  // under the caption
    EXPECT_EQ(SampleColor(wide, text.cx + h + 2, lineY), g.barDarkShadowColor);
    EXPECT_EQ(group.GetCaptionRect(), CRect(h / 2, 0, text.cx + h, h));

    // No caption: no gap, and the frame sits half a line down all the same.
    wide.Fill(kThemePaper);
    theme.OnDrawGroup(&wideDC, &group, CRect(0, 0, 120, 40), CString());
    // An empty caption has no height of its own, so the expected line position is taken from the
    // height of a single letter.
    const int emptyLineY = wideDC.GetTextExtent(CString(L"A")).cy / 2;
    // The same column that was inside the gap before now has to show the line.
    EXPECT_EQ(SampleColor(wide, h / 2 + 2, emptyLineY), g.barDarkShadowColor);
}

TEST_F(VisualManagerControlParts, SliderTrackOnGlassAndItsSelection)
{
    // The track covers rows 10 to 13. Off glass it looks sunken, with a shadow on the top row and
    // a highlight on the bottom one; on glass, the last flag, the bottom row is shadow too.
    theme.OnDrawSliderTrack(&dc, nullptr, FALSE, CRect(0, 10, 40, 14), FALSE);
    EXPECT_EQ(SampleColor(dib, 5, 10), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 5, 13), g.barHighlightColor);

    dib.Fill(kThemePaper);
    theme.OnDrawSliderTrack(&dc, nullptr, FALSE, CRect(0, 10, 40, 14), TRUE);
    EXPECT_EQ(SampleColor(dib, 5, 13), g.barShadowColor);

    // The selection stays inside the track and one pixel off its long sides.
    dib.Fill(kThemePaper);
    // The selection begins at -5, left of the track. Clipped to the track and kept off its frame,
    // it fills columns 1 to 19 and rows 11 and 12, which gives the 19 * 2 pixels counted below.
    // Column 20 is paper again because the right edge of a rectangle is exclusive.
    ControlsTestSlider slider(CRect(-5, 10, 20, 14));
    slider.SetSelectionColor(RGB(0, 200, 0));
    theme.OnDrawSliderTrack(&dc, &slider, FALSE, CRect(0, 10, 40, 14), FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 12), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 1, 11), RGB(0, 200, 0));
    EXPECT_EQ(SampleColor(dib, 19, 12), RGB(0, 200, 0));
    EXPECT_EQ(SampleColor(dib, 20, 12), kThemePaperColor);
    EXPECT_EQ(CountColor(dib, RGB(0, 200, 0)), 19 * 2);

    // A thin track grows to three pixels.
    dib.Fill(kThemePaper);
    // The rectangle covers columns 10 and 11 only. Widened to three pixels, the track puts its
    // highlight edge in column 12, outside what was passed in.
    theme.OnDrawSliderTrack(&dc, nullptr, TRUE, CRect(10, 0, 12, 20), FALSE);
    EXPECT_EQ(SampleColor(dib, 12, 5), g.barHighlightColor);
}

TEST_F(VisualManagerControlParts, RoundThumbNeedsElevenPixels)
{
    // Braces are required here: with parentheses around CRect() the line would declare a function
    // instead of a slider.
    ControlsTestSlider slider{CRect()};
    slider.SetRoundThumb(TRUE);
    // At 10 pixels wide the slider's wish for a round thumb is not honoured. The plain thumb fills
    // the whole rectangle, so both opposite corners carry its colour.
    theme.OnDrawSliderThumb(&dc, &slider, CRect(0, 0, 10, 20), FALSE, FALSE, FALSE, FALSE, 0, FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.highlightColor);
    EXPECT_EQ(SampleColor(dib, 9, 19), g.highlightColor);

    dib.Fill(kThemePaper);
    theme.OnDrawSliderThumb(&dc, &slider, CRect(0, 0, 11, 20), FALSE, FALSE, FALSE, FALSE, 0, FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 0), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 0, 5), kThemePaperColor);  // the circle is centred across the track
    // The circle has its centre at (5, 10) and a radius of 5, so (5, 5) is its topmost border
    // pixel and (5, 4) is already outside. The border is smoothed and gets a tolerance, while the
    // fill is exact.
    EXPECT_EQ(SampleColor(dib, 5, 10), theme.GetSliderCtrlThumbFillColor(&slider, FALSE, FALSE, FALSE));
    EXPECT_PRED3(ColorNear, SampleColor(dib, 5, 5), theme.GetSliderCtrlBorderColor(&slider, FALSE, FALSE, FALSE),
                 kControlsSmoothing);
    EXPECT_EQ(SampleColor(dib, 5, 4), kThemePaperColor);
}

TEST_F(VisualManagerControlParts, ClassicThumbIsTwiceAsLongAcrossTheTrack)
{
    theme.OnDrawSliderThumb(&dc, nullptr, CRect(10, 0, 18, 24), TRUE, FALSE, FALSE, FALSE, 0, FALSE);
    // Shrunk to (11, 2, 17, 22), then 12 high around the vertical centre 12.
    EXPECT_EQ(SampleColor(dib, 11, 6), g.highlightColor);
    EXPECT_EQ(SampleColor(dib, 14, 12), theme.GetSliderCtrlThumbFillColor(nullptr, TRUE, FALSE, FALSE));
    // The shrunk thumb is 6 pixels wide, so it becomes 12 high and covers rows 6 to 17. Rows 5 and
    // 18 lie just outside, as does column 10, which was lost in the shrinking.
    EXPECT_EQ(SampleColor(dib, 14, 5), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 14, 18), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 10, 12), kThemePaperColor);
}

// Without a slider the theme supplies its own colours. The selection falls back to the highlight
// colour until the slider has one of its own, and the flag in the last check outranks even that.
TEST_F(VisualManagerControlParts, SliderColoursByState)
{
    EXPECT_EQ(theme.GetSliderCtrlThumbFillColor(nullptr, FALSE, FALSE, TRUE), g.barShadowColor);
    EXPECT_EQ(theme.GetSliderCtrlThumbFillColor(nullptr, FALSE, TRUE, FALSE),
              theme.GetActiveCaptionGradientColor(FALSE));
    EXPECT_EQ(theme.GetSliderCtrlThumbFillColor(nullptr, FALSE, FALSE, FALSE), g.highlightColor);
    CZUVISliderCtrl slider;
    EXPECT_EQ(theme.GetSliderCtrlSelectionColor(&slider, FALSE), g.highlightColor);
    slider.SetSelectionColor(RGB(1, 2, 3));
    EXPECT_EQ(theme.GetSliderCtrlSelectionColor(&slider, FALSE), RGB(1, 2, 3));
    EXPECT_EQ(theme.GetSliderCtrlSelectionColor(&slider, TRUE), g.barShadowColor);
}

TEST_F(VisualManagerControlParts, SliderTicsAndTickMarks)
{
    // The first three marks sit side by side, in columns starting at 0, 10 and 20, so they can
    // share the sheet without refilling it.
    theme.OnDrawSliderCtrlTic(&dc, nullptr, CRect(0, 0, 4, 4), FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    theme.OnDrawSliderCtrlTic(&dc, nullptr, CRect(10, 0, 14, 4), TRUE);
    EXPECT_EQ(SampleColor(dib, 10, 0), g.buttonDarkShadowColor);
    // With the flag set, only an outline is drawn: the corner is coloured and the pixel diagonally
    // inside it is still paper.
    EXPECT_EQ(SampleColor(dib, 11, 1), kThemePaperColor);

    theme.OnDrawSliderCtrlTics(&dc, nullptr, CRect(20, 0, 24, 4), FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(dib, 22, 2), g.barTextColor);

    // Pointing up: the wide end at the bottom.
    dib.Fill(kThemePaper);
    theme.OnDrawSliderCtrlTics(&dc, nullptr, CRect(0, 10, 12, 22), TRUE, FALSE, FALSE);
    // Near the left edge the bottom row is covered and the top one is not, while the middle column
    // is covered close to the top: a triangle with its tip up.
    EXPECT_EQ(SampleColor(dib, 1, 20), g.barTextColor);
    EXPECT_EQ(SampleColor(dib, 1, 11), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 6, 12), g.barTextColor);
}

TEST_F(VisualManagerControlParts, TabControlTabsByState)
{
    struct Case
    {
        BOOL selected, hot, pressed, separator;
        COLORREF outer, inner, middle, left;
    };
    // the plain look sinks only selected and pushed buttons; the mouse alone changes nothing
    const Case cases[] = {
        {TRUE, FALSE, FALSE, FALSE, g.barDarkShadowColor, g.barShadowColor, g.barHighlightColor, g.barDarkShadowColor},
        {FALSE, FALSE, TRUE, TRUE, g.barDarkShadowColor, g.barShadowColor, g.barHighlightColor, g.barDarkShadowColor},
        {FALSE, TRUE, FALSE, FALSE, g.barShadowColor, g.barHighlightColor, g.barFaceColor, g.barShadowColor},
        {FALSE, FALSE, FALSE, TRUE, kThemePaperColor, kThemePaperColor, kThemePaperColor, kThemePaperColor},
    };
    for (const Case& c : cases)
    {
        // The last case expects bare paper, so nothing of an earlier tab may remain.
        dib.Fill(kThemePaper);
        theme.OnDrawTabCtrlTab(&dc, nullptr, CRect(0, 0, 40, 24), 0, c.selected, c.hot, c.pressed, c.separator);
        const auto label = ::testing::Message() << c.selected << c.hot << c.pressed << c.separator;
        EXPECT_EQ(SampleColor(dib, 0, 0), c.outer) << label;
        EXPECT_EQ(SampleColor(dib, 1, 1), c.inner) << label;
        EXPECT_EQ(SampleColor(dib, 20, 12), c.middle) << label;
        EXPECT_EQ(SampleColor(dib, 0, 12), c.left) << label;
    }
    // These two checks read what the loop's last case left on the sheet, a plain tab with a
    // separator, so that case has to stay last. The strip takes the final two columns of the
    // 40-pixel tab.
    EXPECT_EQ(SampleColor(dib, 38, 12), g.barShadowColor);  // the separator strip
    EXPECT_EQ(SampleColor(dib, 39, 12), g.barHighlightColor);
}

TEST_F(VisualManagerControlParts, TabControlBorderIsOpenOnOneSide)
{
    struct Case
    {
        DWORD style;
        CPoint drawn, open;
    };
    // The rectangle used below covers columns 5 to 31 and rows 2 to 21. The open point lies on the
    // bottom edge for the default style, then on the top, right and left edges for the styles that
    // follow. For the right-hand tabs the drawn line is expected in column 32, the rectangle's
    // right coordinate itself.
    const Case cases[] = {
        {0, CPoint(5, 2), CPoint(20, 21)},
        {TCS_BOTTOM, CPoint(5, 21), CPoint(20, 2)},
        {TCS_VERTICAL, CPoint(5, 2), CPoint(31, 10)},
        {TCS_VERTICAL | TCS_RIGHT, CPoint(32, 10), CPoint(5, 10)},
    };
    // The border is drawn with whatever pen the caller has selected, so a blue pen makes its
    // pixels unmistakable.
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        // The open side follows from the window's style, which is given at creation, so each case
        // needs its own control.
        ControlsWindow<CZUVITabCtrl> tabs(WC_TABCONTROL, c.style);
        ASSERT_NE(tabs.GetSafeHwnd(), nullptr);
        CPen* pOld = dc.SelectObject(&pen);
        theme.OnDrawTabCtrlBorder(&dc, &tabs, CRect(5, 2, 32, 22), 0, FALSE);
        // The pen is a local object and must be out of the device context before it is destroyed,
        // since the context belongs to the fixture and lives longer.
        dc.SelectObject(pOld);
        EXPECT_EQ(SampleColor(dib, c.drawn.x, c.drawn.y), RGB(0, 0, 255)) << c.style;
        EXPECT_EQ(SampleColor(dib, c.open.x, c.open.y), kThemePaperColor) << c.style;
    }
}

// The bar text colour is reached in three separate ways: through the button style with the flags
// clear, through the first flag, and through the third. With neither of those flags nor the button
// style, the dialog text colour applies, even when the second and fourth flags are set.
TEST_F(VisualManagerControlParts, TabControlTextColours)
{
    ControlsWindow<CZUVITabCtrl> buttons(WC_TABCONTROL, TCS_BUTTONS);
    EXPECT_EQ(theme.GetTabCtrlTextColor(&buttons, FALSE, FALSE, FALSE, FALSE), g.barTextColor);
    EXPECT_EQ(theme.GetTabCtrlTextColor(nullptr, TRUE, FALSE, FALSE, FALSE), g.barTextColor);
    EXPECT_EQ(theme.GetTabCtrlTextColor(nullptr, FALSE, FALSE, TRUE, FALSE), g.barTextColor);
    EXPECT_EQ(theme.GetTabCtrlTextColor(nullptr, FALSE, TRUE, FALSE, TRUE), theme.GetDialogTextColor(nullptr));
}

TEST_F(VisualManagerControlParts, PopupMenuMarginAndRibbonCaption)
{
    CZUVIPopupMenu menu;
    menu.SetImageMargin(5);
    EXPECT_EQ(theme.GetPopupMenuImageMargin(&menu), 5);
    // A window that is not a popup menu has no margin to offer, and the theme answers 0 for it
    // just as it does for a null pointer.
    CWnd other;
    EXPECT_EQ(theme.GetPopupMenuImageMargin(&other), 0);
    EXPECT_EQ(theme.GetPopupMenuImageMargin(nullptr), 0);

    // No handle, or a window without a ribbon: the system draws the caption.
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(&other));
    ControlsWindow<CWnd> plain(L"STATIC", 0);
    ASSERT_NE(plain.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(theme.IsRibbonInFrameCaption(&plain));
}

TEST(VisualManagerControlStyles, PushButtonStateFromTheButton)
{
    // Unlike the fixture's theme, this one keeps its handles open, so the system's visual styles
    // do the drawing; without a handle there is nothing to compare and the test skips.
    CZUVIVisualManager theme(TRUE);
    if (theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeButton) == nullptr)
        GTEST_SKIP() << "no visual styles";
    enum Setup
    {
        Normal,
        Disabled,
        Pressed,
        Checked,
        Hot,
        Default
    };
    struct Case
    {
        Setup setup;
        int state;
    };
    // The numbers are the system's push button states: 1 normal, 2 hot, 3 pressed, 4 disabled, 5
    // default. A checked button has no state of its own here and shares the pressed one.
    const Case cases[] = {{Normal, 1}, {Disabled, 4}, {Pressed, 3}, {Checked, 3}, {Hot, 2}, {Default, 5}};
    for (const Case& c : cases)
    {
        // A check box that looks like a push button can hold a check mark state and still be drawn
        // as a push button, so one control type serves all the cases.
        ControlsWindow<CZUVIButton> button(L"BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE);
        ASSERT_NE(button.GetSafeHwnd(), nullptr);
        button.SetFaceColor(RGB(10, 20, 30));
        button.m_bHighlightChecked = FALSE;  // the plain own face under the system part, checked or not
        button.EnableWindow(c.setup != Disabled);
        button.SetPushed(c.setup == Pressed);
        // A pressed button is marked as highlighted as well, so the case also shows that pressed,
        // 3, wins over hot, 2.
        button.SetHighlighted(c.setup == Pressed || c.setup == Hot);
        button.SetCheck(c.setup == Checked ? BST_CHECKED : BST_UNCHECKED);
        button.SetDefaultButton(c.setup == Default);
        ControlsStyledCase styled;
        // The button fills its own face first, then the system part goes over it.
        styled.expected.Cdc().FillSolidRect(CRect(0, 0, 40, 24), RGB(10, 20, 30));
        ASSERT_TRUE(styled.Reference(L"BUTTON", BP_PUSHBUTTON, c.state));
        EXPECT_TRUE(theme.DrawPushButton(&styled.drawn.Cdc(), CRect(0, 0, 40, 24), &button, 0));
        EXPECT_TRUE(SamePixels(styled.drawn, styled.expected)) << c.setup;
    }
}

TEST(VisualManagerControlStyles, StatusBarProgressOfHugeOrStrayPositionsDrawsAsItsFraction)
{
    CZUVIVisualManager theme(TRUE);
    if (theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeProgress) == nullptr)
        GTEST_SKIP() << "no visual styles";
    const CRect rect(0, 0, 60, 20);  // on wider sheets, so that a chunk past the bar's end would show
    for (const ProgressFractionCase& c : kProgressFractionCases)
    {
        // Both sheets come from the same operation, so the test needs no knowledge of where the
        // chunks fall: a large total and position must give exactly the picture of their small
        // equivalents.
        DibDC huge(90, 20);
        DibDC small(90, 20);
        for (DibDC* pDib : {&huge, &small})
            pDib->Fill(kThemePaper);
        EXPECT_TRUE(
            theme.DrawStatusBarProgress(&huge.Cdc(), nullptr, rect, c.total, c.position, 0, kNoColor, kNoColor, TRUE));
        EXPECT_TRUE(theme.DrawStatusBarProgress(&small.Cdc(), nullptr, rect, c.smallTotal, c.smallPosition, 0, kNoColor,
                                                kNoColor, TRUE));
        EXPECT_TRUE(SamePixels(huge, small)) << c.name;
    }
}

TEST(VisualManagerControlStyles, ScrollBarSliderTooltipAndExpandButtonParts)
{
    CZUVIVisualManager theme(TRUE);
    // The cases below draw from all four theme classes, so a single missing one skips the whole
    // test, as do a low colour depth and high contrast mode.
    if (theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeScrollBar) == nullptr ||
        theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeTrackBar) == nullptr ||
        theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeToolTip) == nullptr ||
        theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeTaskDialog) == nullptr || ZUVIGlobalData.bitsPerPixel <= 8 ||
        ZUVIGlobalData.IsHighContrastMode())
        GTEST_SKIP() << "no visual styles";
    const CRect rect(0, 0, 40, 24);
    // The tooltip fill takes both colours by reference. They are declared outside the table
    // because its lambdas capture by reference and run later, in the loop.
    COLORREF text = kNoColor, border = kNoColor;
    struct Case
    {
        const wchar_t* name;
        LPCWSTR lpszClass;
        int part, state;
        std::function<void(CDC*)> draw;
    };
    // Scroll bar arrows come in groups of four states, normal, hot, pressed and disabled, for up,
    // down, left and right in turn. Right starts at 13, so hot right is 14, and disabled up is 4
    // although hot and pressed are set too. Expand buttons have three collapsed states and then
    // three expanded ones, so expanded and pressed is 3 + 3 = 6. For slider thumbs the number
    // before the last flag selects the tick sides: 3 for both, 1 for top, 2 for the right of a
    // vertical slider.
    const Case cases[] = {
        {L"second right button, hot", L"SCROLLBAR", SBP_ARROWBTN, 14,
         [&](CDC* pDC) { theme.OnScrollBarDrawButton(pDC, nullptr, rect, TRUE, TRUE, FALSE, FALSE, FALSE); }},
        {L"first up button, disabled", L"SCROLLBAR", SBP_ARROWBTN, 4,
         [&](CDC* pDC) { theme.OnScrollBarDrawButton(pDC, nullptr, rect, FALSE, TRUE, TRUE, TRUE, TRUE); }},
        {L"vertical thumb, pressed", L"SCROLLBAR", SBP_THUMBBTNVERT, 3,
         [&](CDC* pDC) { theme.OnScrollBarDrawThumb(pDC, nullptr, rect, FALSE, TRUE, TRUE, FALSE); }},
        {L"second horizontal track", L"SCROLLBAR", SBP_UPPERTRACKHORZ, 1,
         [&](CDC* pDC) { theme.OnScrollBarFillBackground(pDC, nullptr, rect, TRUE, FALSE, FALSE, FALSE, FALSE); }},
        {L"thumb with ticks on both sides", L"TRACKBAR", TKP_THUMB, 2,
         [&](CDC* pDC) { theme.OnDrawSliderThumb(pDC, nullptr, rect, TRUE, FALSE, FALSE, FALSE, 3, FALSE); }},
        {L"thumb pointing up", L"TRACKBAR", TKP_THUMBTOP, 5,
         [&](CDC* pDC) { theme.OnDrawSliderThumb(pDC, nullptr, rect, FALSE, FALSE, TRUE, FALSE, 1, FALSE); }},
        {L"vertical thumb pointing right", L"TRACKBAR", TKP_THUMBRIGHT, 3,
         [&](CDC* pDC) { theme.OnDrawSliderThumb(pDC, nullptr, rect, FALSE, TRUE, FALSE, TRUE, 2, FALSE); }},
        {L"vertical track", L"TRACKBAR", TKP_TRACKVERT, TRS_NORMAL,
         [&](CDC* pDC) { theme.OnDrawSliderTrack(pDC, nullptr, TRUE, rect, FALSE); }},
        {L"tooltip", L"TOOLTIP", TTP_STANDARD, 0,
         [&](CDC* pDC) { theme.OnFillToolTip(pDC, nullptr, rect, text, border); }},
        {L"expanded expand button, pressed", L"TASKDIALOG", TDLG_EXPANDOBUTTON, 6,
         [&](CDC* pDC) { theme.OnDrawExpandButton(pDC, rect, TRUE, TRUE, TRUE, TRUE); }},
        {L"collapsed expand button, hot", L"TASKDIALOG", TDLG_EXPANDOBUTTON, 2,
         [&](CDC* pDC) { theme.OnDrawExpandButton(pDC, rect, FALSE, TRUE, FALSE, TRUE); }},
    };
    for (const Case& c : cases)
    {
        // The default rectangle of the case object equals rect, so the reference and the theme's
        // drawing cover the same area.
        ControlsStyledCase styled;
        ASSERT_TRUE(styled.Reference(c.lpszClass, c.part, c.state));
        c.draw(&styled.drawn.Cdc());
        EXPECT_TRUE(SamePixels(styled.drawn, styled.expected)) << c.name;
    }
}
