// Check boxes, radio buttons, push buttons, scroll bars and edit-like controls of the Visual Studio
// 2012 family drawn on paper and on real edit windows: the squared box and its fills per palette,
// the checkerboard of an undecided box, the flat scroll bar parts, the control border that takes
// the focus colour, and the colour answers of lists and selections.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

namespace vs2012controls
{
using namespace vs2012test;
using VS2012ControlsPaper = VS2012PaperTest<60, 40>;

// Both the fill of an idle light box and the frame of a selected combo box item are compared with
// this.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Checks how a box is fitted into a rectangle that is wider than it is high.
TEST_F(VS2012ControlsPaper, AWideCheckBoxBecomesASquareBoxCentredAcross)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // The inset leaves 1 to 19 across and 1 to 12 down. A side of 11 leaves 7 columns spare, 3 of
    // them go to the left, so the box starts at 4 and ends before 15.
    t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 20, 13), 0, FALSE, FALSE, TRUE);
    // one pixel in gives 18 by 11; the 11 by 11 box keeps the centre
    const CRect box(4, 1, 15, 12);
    const COLORREF clrFrame = ZUVIGlobalData.barDarkShadowColor;
    EXPECT_EQ(At(box.left, box.top), clrFrame);
    EXPECT_EQ(At(box.right - 1, box.bottom - 1), clrFrame);
    EXPECT_EQ(At(box.left - 1, box.top + 5), kThemePaperColor);
    EXPECT_EQ(At(box.right, box.top + 5), kThemePaperColor);
    // Inside the one-pixel frame an 11 by 11 box has 9 by 9 pixels, hence 81, all of them white.
    EXPECT_EQ(CountColor(dib, kWhite, CRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1)), 81);
}

// Works out the expected fill and frame from the state in the same order as the rules apply: the
// idle colours first, then the hot or pressed ones over them.
TEST_F(VS2012ControlsPaper, TheBoxFillFollowsStateAndPalette)
{
    struct Case
    {
        VS2012::PaletteStyle style;
        BOOL bHighlighted;
        BOOL bPressed;
    };
    for (const Case& c : {Case{VS2012::Light, FALSE, FALSE}, Case{VS2012::Dark, FALSE, FALSE},
                          Case{VS2012::Light, TRUE, FALSE}, Case{VS2012::Dark, FALSE, TRUE}})
    {
        VS2012& t = Use(Class2012, c.style);
        dib.Fill(kThemePaper);
        t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 0, c.bHighlighted, c.bPressed, TRUE);
        // An idle dark box has no fill of its own, so the paper shows through; a light one is
        // filled white.
        COLORREF clrFill = c.style == VS2012::Dark ? kThemePaperColor : kWhite;
        COLORREF clrFrame = ZUVIGlobalData.barDarkShadowColor;
        if (c.bHighlighted || c.bPressed)
        {
            // Pressed and hot differ in the fill but share one frame colour, the one that also
            // fills a pressed box.
            clrFill = c.bPressed ? t.m_clrHighlightDn : t.m_clrHighlight;
            clrFrame = t.m_clrHighlightDn;
        }
        EXPECT_EQ(At(8, 8), clrFill) << c.style << c.bHighlighted << c.bPressed;
        // Column 1 is the left side of the frame, because the box is drawn one pixel inside its
        // rectangle.
        EXPECT_EQ(At(1, 8), clrFrame) << c.style << c.bHighlighted << c.bPressed;
    }
}

TEST_F(VS2012ControlsPaper, ADisabledBoxIsFramedInTheShadowAndItsMarkGrey)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 1, FALSE, FALSE, FALSE);
    EXPECT_EQ(At(1, 8), ZUVIGlobalData.barShadowColor);
    // The mark is looked for inside the frame; since no pixel comes near the accent, it must have
    // been drawn in another colour.
    EXPECT_EQ(CountNear(dib, t.m_clrAccent, CRect(2, 2, 14, 14)), 0);
}

// State 2 is the undecided box, next to 0 for unchecked and 1 for checked.
TEST_F(VS2012ControlsPaper, AnUndecidedBoxIsACheckerboardOfTheBarFace)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 16, 16), 2, FALSE, FALSE, TRUE);
    const CRect inner(3, 3, 13, 13);
    const int nFace = CountColor(dib, ZUVIGlobalData.barFaceColor, inner);
    // The inner area is 10 by 10 pixels, and a checkerboard gives half of those 100 to the bar
    // face.
    EXPECT_EQ(nFace, 50);
    // The count alone would also fit two solid halves; a neighbour that differs and a diagonal one
    // that matches prove the alternating pattern.
    EXPECT_NE(At(4, 4), At(5, 4));
    EXPECT_EQ(At(4, 4), At(5, 5));
}

TEST_F(VS2012ControlsPaper, AHotCheckedBoxDrawsItsMarkInTheAccent)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 20, 20), 1, TRUE, FALSE, TRUE);
    // A lower limit is enough here, as the exact number of pixels depends on how the mark is
    // drawn.
    EXPECT_GT(CountNear(dib, t.m_clrAccent, CRect(2, 2, 18, 18)), 4);
}

// A 2 by 2 rectangle has nothing left after the one-pixel inset, so the drawing has to stop there
// and leave all 2400 pixels as paper.
TEST_F(VS2012ControlsPaper, TooSmallARectangleDrawsNothing)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawCheckBoxEx(&dc, CRect(0, 0, 2, 2), 1, FALSE, FALSE, TRUE);
    t.OnDrawRadioButton(&dc, CRect(10, 0, 12, 2), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40);
}

TEST_F(VS2012ControlsPaper, ACheckedRadioButtonHasAWhiteRingAndABarTextDot)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawRadioButton(&dc, CRect(0, 0, 20, 20), TRUE, FALSE, FALSE, TRUE);
    EXPECT_EQ(At(10, 10), ZUVIGlobalData.barTextColor);
    // Row 4 lies between the dot in the centre and the outer circle, so it shows the ring's fill.
    EXPECT_EQ(At(10, 4), kWhite);

    dib.Fill(kThemePaper);
    // The same button when hot: the dot changes to the accent text colour and the ring to the
    // highlight.
    t.OnDrawRadioButton(&dc, CRect(0, 0, 20, 20), TRUE, TRUE, FALSE, TRUE);
    EXPECT_EQ(At(10, 10), t.m_clrAccentText);
    EXPECT_EQ(At(10, 4), t.m_clrHighlight);
}

// The button object never gets a window, so the theme has to draw from the rectangle and the
// object's state alone.
TEST_F(VS2012ControlsPaper, AButtonWithoutWindowIsAFramedControlBackBox)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    CZUVIButton button;
    // Filled by the call with the colour for the button's label, which the theme leaves to the
    // caller.
    COLORREF clrText = 0;
    EXPECT_TRUE(t.OnDrawPushButton(&dc, CRect(0, 0, 40, 20), &button, clrText));
    EXPECT_EQ(clrText, ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(At(20, 10), t.m_clrControlBack);
}

TEST_F(VS2012ControlsPaper, TheScrollBarThumbCarriesABarFourPixelsInAcrossItsDirection)
{
    struct Case
    {
        BOOL bHot;
        BOOL bPressed;
        COLORREF (*expected)(const VS2012&);
    };
    const Case cases[] = {
        {FALSE, FALSE, [](const VS2012&) { return ZUVIGlobalData.barShadowColor; }},
        {TRUE, FALSE, [](const VS2012&) { return ZUVIGlobalData.barDarkShadowColor; }},
        {TRUE, TRUE, [](const VS2012& t) { return t.m_clrLightGrayText; }},
    };
    for (const Case& c : cases)
    {
        VS2012& t = Use(Class2012, VS2012::Dark);
        dib.Fill(kThemePaper);
        // A vertical thumb 16 pixels wide: the bar runs from column 4 to 11, with 4 columns of
        // highlight on either side. The samples at 3, 4, 11 and 12 fix both edges.
        t.OnScrollBarDrawThumb(&dc, nullptr, CRect(0, 0, 16, 40), FALSE, c.bHot, c.bPressed, FALSE);
        EXPECT_EQ(At(3, 20), t.m_clrHighlight);
        EXPECT_EQ(At(4, 20), c.expected(t));
        EXPECT_EQ(At(11, 20), c.expected(t));
        EXPECT_EQ(At(12, 20), t.m_clrHighlight);
    }
}

// Makes the calls on an 8-bit display and then on a rich one, so the empty result of the first
// round is due to the display and not to the arguments.
TEST_F(VS2012ControlsPaper, ScrollBarPartsAreOnlyDrawnOnARichDisplay)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    {
        // Lives in its own block so that the rich scheme is back before the second round of
        // drawing.
        xptest::ScopedScheme lowColour{xptest::kClassic, 8};
        t.OnScrollBarFillBackground(&dc, nullptr, CRect(0, 0, 60, 20), TRUE, FALSE, FALSE, TRUE, FALSE);
        t.OnScrollBarDrawButton(&dc, nullptr, CRect(0, 20, 20, 40), TRUE, FALSE, FALSE, TRUE, FALSE);
        EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40);
    }
    t.OnScrollBarFillBackground(&dc, nullptr, CRect(0, 0, 60, 20), TRUE, FALSE, FALSE, TRUE, FALSE);
    t.OnScrollBarDrawButton(&dc, nullptr, CRect(0, 20, 20, 40), TRUE, TRUE, FALSE, TRUE, FALSE);
    EXPECT_EQ(CountColor(dib, ZUVIGlobalData.barFaceColor, CRect(0, 0, 60, 20)), 60 * 20);
    // This button is drawn hot, unlike the one in the block above, and its arrow then shows the
    // accent.
    EXPECT_GT(CountNear(dib, t.m_clrAccent, CRect(0, 20, 20, 40)), 3);
}

TEST_F(VS2012ControlsPaper, ListAndComboSelectionsTakeTheAccent)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    // The returned value is the text colour that goes with the fill just painted; the fill itself
    // is checked by the pixel.
    EXPECT_EQ(t.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 60, 10), FALSE, TRUE), t.GetAccentTextColor());
    EXPECT_EQ(At(30, 5), t.m_clrAccent);
    // A hot item is filled too, but answers kNoColor instead of a text colour.
    EXPECT_EQ(t.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 10, 60, 20), TRUE, FALSE), kNoColor);
    EXPECT_EQ(At(30, 15), t.m_clrHighlight);

    EXPECT_EQ(t.OnFillComboBoxItem(&dc, nullptr, 0, CRect(0, 20, 60, 30), FALSE, FALSE), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(30, 25), t.m_clrControlBack);
    EXPECT_EQ(t.OnFillComboBoxItem(&dc, nullptr, 0, CRect(0, 30, 60, 40), TRUE, TRUE), t.GetAccentTextColor());
    // The left edge is white while the middle is accent: a selected combo box item gets a frame
    // around its fill.
    EXPECT_EQ(At(0, 35), kWhite);
    EXPECT_EQ(At(30, 35), t.m_clrAccent);
}

TEST_F(VS2012ControlsPaper, ColourAnswersPerPalette)
{
    for (VS2012::PaletteStyle style : {VS2012::Light, VS2012::Dark})
    {
        VS2012& t = Use(Class2012, style);
        EXPECT_EQ(t.GetControlTextColor(nullptr), style == VS2012::Dark ? RGB(144, 144, 144) : RGB(90, 90, 90));
        EXPECT_EQ(t.GetWindowBkColor(), t.m_clrControlBack);
        EXPECT_EQ(t.GetDisabledTextColor(), t.m_clrTextDisabled);
        EXPECT_EQ(t.GetSelectionBkColor(nullptr, TRUE), t.m_clrAccentHilite);
        EXPECT_EQ(t.GetSelectionBkColor(nullptr, FALSE), t.m_clrControlBack);
        const COLORREF h = t.m_clrAccentHilite;
        // A hilite counts as light only if all three channels are above 128. RGB(200, 220, 240)
        // does and gets dark text; RGB(0, 170, 255) fails on red and gets light text.
        const BOOL bLight = GetRValue(h) > 128 && GetGValue(h) > 128 && GetBValue(h) > 128;
        EXPECT_EQ(t.GetSelectionTextColor(nullptr, TRUE), bLight ? RGB(30, 30, 30) : RGB(241, 241, 241));
        EXPECT_EQ(t.GetComboBoxTextColor(nullptr, TRUE), ZUVIGlobalData.grayTextColor);
    }
}

// Edits on a hidden popup host: the border takes the focus colour, a read-only edit the dialog brush.
class VS2012EditWindows : public VS2012ControlsPaper
{
protected:
    VS2012EditWindows()
    {
        m_host =
            ::CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, nullptr, nullptr, nullptr, nullptr);
        // Attach only ties the object to the handle and does not subclass it, so the window still
        // runs the plain system edit procedure.
        m_edit.Attach(
            ::CreateWindowW(L"Edit", L"text", WS_CHILD | WS_VISIBLE, 4, 4, 120, 20, m_host, nullptr, nullptr, nullptr));
    }
    ~VS2012EditWindows() override
    {
        // The edit goes first and through its wrapper, so m_edit no longer holds a handle when the
        // host is destroyed.
        m_edit.DestroyWindow();
        ::DestroyWindow(m_host);
    }
    HWND m_host = nullptr;
    CZUVIEdit m_edit;
};

// Goes through three states of one real window, since the border depends on the actual focus and
// enabled state of the control.
TEST_F(VS2012EditWindows, TheOuterBorderShowsFocusAndDisabledState)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    ::SetFocus(m_host);
    // The focus was put on the host just before, so this is the border of an edit that is enabled
    // but not focused.
    t.OnDrawControlBorder(&dc, CRect(0, 0, 20, 20), &m_edit, FALSE);
    EXPECT_EQ(At(0, 10), t.m_clrSeparator);
    // The border is two lines deep; the inner one has the bar highlight colour.
    EXPECT_EQ(At(1, 10), ZUVIGlobalData.barHighlightColor);

    m_edit.SetFocus();
    // Stops the test if the focus did not arrive, because the next comparison would then blame the
    // theme.
    ASSERT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
    t.OnDrawControlBorder(&dc, CRect(0, 0, 20, 20), &m_edit, FALSE);
    EXPECT_EQ(At(0, 10), t.m_clrFocusedBorder);

    ::SetFocus(m_host);
    // The focus has already moved back to the host, so the focus colour cannot compete with the
    // disabled one.
    m_edit.EnableWindow(FALSE);
    t.OnDrawControlBorder(&dc, CRect(0, 0, 20, 20), &m_edit, TRUE);
    EXPECT_EQ(At(0, 10), t.m_clrTextDisabled);
}

// Compares brush handles and not colours, so the theme must return its own shared brush objects.
TEST_F(VS2012EditWindows, AReadOnlyEditTakesTheDialogBrushAndAnOrdinaryOneTheControlBack)
{
    VS2012& t = Use(Class2012, VS2012::Dark);
    EXPECT_EQ(t.GetEditBackgroundBrush(&m_edit), static_cast<HBRUSH>(t.m_brControlBack.GetSafeHandle()));
    m_edit.SetReadOnly(TRUE);
    EXPECT_EQ(t.GetEditBackgroundBrush(&m_edit), t.GetDialogBackgroundBrush(nullptr));
    // Guards the line above: if both backgrounds shared one brush, the read-only state would not
    // be tested at all.
    EXPECT_NE(t.GetEditBackgroundBrush(&m_edit), static_cast<HBRUSH>(t.m_brControlBack.GetSafeHandle()));
}
}  // namespace vs2012controls

namespace vs2012progress
{
using namespace vs2012test;
using VS2012ProgressPaper = VS2012PaperTest<80, 20>;

// Draws the same progress, 30 of 80 pixels, with a border in the upper half and without one in the
// lower.
TEST_F(VS2012ProgressPaper, ABorderedBarHasNoBackgroundAndAnUnborderedOneALightAccent)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawProgressBarBorder(&dc, nullptr, CRect(0, 0, 80, 10), CRect(0, 0, 30, 10), FALSE);
    EXPECT_EQ(At(0, 5), ZUVIGlobalData.buttonDarkShadowColor);
    EXPECT_EQ(At(15, 0), ZUVIGlobalData.buttonDarkShadowColor);
    EXPECT_EQ(At(15, 5), t.m_clrAccent);
    EXPECT_EQ(At(29, 5), kThemePaperColor);  // the done part is one pixel in
    EXPECT_EQ(At(50, 5), kThemePaperColor);

    // Without the border the done part fills its whole rectangle, columns 0 to 29, and the rest
    // gets the accent hilite at lightness 0.9 instead of staying paper.
    t.m_bProgressBarBorder = FALSE;
    EXPECT_TRUE(t.DrawProgressBar(&dc, CRect(0, 10, 80, 20), CRect(0, 10, 30, 20)));
    EXPECT_EQ(At(0, 15), t.m_clrAccent);
    EXPECT_EQ(At(29, 15), t.m_clrAccent);
    EXPECT_EQ(At(50, 15), CZUVIDrawManager::SetColorLightness(t.m_clrAccentHilite, 0.9));
}

// The percentage is drawn across both parts of the bar in two colours. The rest is compared with a
// reference drawn by hand, the done part by its two permitted colours.
TEST_F(VS2012ProgressPaper, TheStatusBarShowsThePercentageInEachPartsContrastColour)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    const CRect rect(0, 0, 80, 20);
    // Set before the call and checked after it, so a value changed for the drawing has to be put
    // back.
    t.m_bIsRibbonProgressBar = FALSE;
    // 37 of 80 is 46.25 percent, shown as 46%.
    t.OnDrawStatusBarProgress(&dc, nullptr, rect, 80, 37, kNoColor, kNoColor, kNoColor, TRUE);
    EXPECT_FALSE(t.m_bIsRibbonProgressBar);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barHighlightColor);  // the status bar frame

    // the same text on the plain background, as drawn by hand
    DibDC expected{80, 20};
    expected.Fill(kThemePaper);
    expected.Cdc().FillSolidRect(rect, t.m_clrAccentHilite);
    expected.Cdc().SetBkMode(TRANSPARENT);
    // The text colour is derived from the fill behind it, here the accent hilite of the part not
    // yet done.
    expected.Cdc().SetTextColor(CZUVIDrawManager::GetContrastColor(t.m_clrAccentHilite, kNoColor));
    // The text is centred in the whole bar and not in one part, otherwise the two colours would
    // not meet in the same glyphs.
    CRect textRect = rect;
    expected.Cdc().DrawText(L"46%", textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int nTextPixels = 0;
    for (int y = 1; y < 19; ++y)
        for (int x = 38; x < 79; ++x)
        {
            EXPECT_EQ(At(x, y), SampleColor(expected, x, y)) << x << "," << y;
            nTextPixels += SampleColor(expected, x, y) != t.m_clrAccentHilite;
        }
    // Without this the comparison could pass on two plain backgrounds with no text in either.
    EXPECT_GT(nTextPixels, 10);

    // over the done part the text takes the contrast of the accent fill
    const COLORREF clrDoneText = CZUVIDrawManager::GetContrastColor(t.m_clrAccent, kNoColor);
    int nDoneText = 0;
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 36; ++x)
        {
            // Two colours are allowed and nothing between them, so the text must have no smoothed
            // edges.
            EXPECT_TRUE(At(x, y) == t.m_clrAccent || At(x, y) == clrDoneText) << x << "," << y;
            nDoneText += At(x, y) == clrDoneText;
        }
    // The text is centred near column 40 and reaches only partly into the done area, so a single
    // pixel is enough.
    EXPECT_GT(nDoneText, 0);
}

// A total of zero has no percentage, as it would mean a division by zero; the text is requested
// and progress is 5, yet neither may show.
TEST_F(VS2012ProgressPaper, AZeroTotalDrawsAnEmptyBarAndNoText)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 80, 20), 0, 5, kNoColor, kNoColor, kNoColor, TRUE);
    // All 1404 pixels inside the one-pixel frame have the background colour, which leaves no room
    // for a done part or text.
    EXPECT_EQ(CountColor(dib, t.m_clrAccentHilite, CRect(1, 1, 79, 19)), 78 * 18);
}
}  // namespace vs2012progress

namespace vs2012combo
{
using namespace vs2012test;
using VS2012ComboPaper = VS2012PaperTest<60, 20>;

// Compares an idle and a hot button of the same size, sampled inside and just outside their
// rectangles.
TEST_F(VS2012ComboPaper, AToolbarDropButtonGrowsWhenHotAndCarriesALeftLine)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnDrawComboDropButton(&dc, CRect(0, 2, 16, 18), FALSE, FALSE, FALSE, nullptr);
    EXPECT_EQ(At(8, 2), t.m_clrComboItemArea);
    EXPECT_EQ(At(8, 1), kThemePaperColor);

    t.OnDrawComboDropButton(&dc, CRect(30, 2, 46, 18), FALSE, FALSE, TRUE, nullptr);
    // The rectangle covers columns 30 to 45 and rows 2 to 17, so row 1, column 46 and row 18 are
    // the pixels gained above, to the right and below.
    EXPECT_EQ(At(38, 1), t.m_clrComboButtonBack);
    EXPECT_EQ(At(46, 10), t.m_clrComboButtonBack);
    EXPECT_EQ(At(38, 18), t.m_clrComboButtonBack);
    // A light accent would hardly stand out as a line, so the pressed highlight takes its place.
    EXPECT_EQ(At(30, 10), t.m_bIsAccentLight ? t.m_clrHighlightDn : t.m_clrAccent);
    // The search starts at column 31 to leave out the left line, which may itself be in the
    // accent; what remains is the arrow.
    EXPECT_GT(CountNear(dib, t.m_clrAccent, CRect(31, 2, 46, 18)), 2);
}

TEST_F(VS2012ComboPaper, ADialogComboButtonIsFramedInTheFocusColourWhenHotOrDropped)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    CZUVIToolbarComboBoxButton button;
    // Marks the button as a dialog combo box, which has a frame on its own rectangle instead of
    // growing when hot.
    button.SetControlCombo(TRUE);
    t.OnDrawComboDropButton(&dc, CRect(0, 2, 16, 18), FALSE, FALSE, FALSE, &button);
    EXPECT_EQ(At(0, 10), ZUVIGlobalData.barFaceColor);
    t.OnDrawComboDropButton(&dc, CRect(20, 2, 36, 18), FALSE, FALSE, TRUE, &button);
    EXPECT_EQ(At(20, 10), t.m_clrFocusedBorder);
    // Two pixels in from the corner lies past the frame and still clear of the arrow, so it shows
    // the fill: the accent hilite when hot, the pressed highlight when dropped.
    EXPECT_EQ(At(22, 4), t.m_clrAccentHilite);
    t.OnDrawComboDropButton(&dc, CRect(40, 2, 56, 18), FALSE, TRUE, FALSE, &button);
    EXPECT_EQ(At(40, 10), t.m_clrFocusedBorder);
    EXPECT_EQ(At(42, 4), t.m_clrHighlightDn);
}

// No window is passed, so the answers follow from the flags alone: for the list the first is the
// focus, for the tree the first is the selection and the second the focus.
TEST_F(VS2012ComboPaper, SelectedListAndTreeItemsTakeTheAccentOnlyWithFocus)
{
    for (VS2012::PaletteStyle style : {VS2012::Light, VS2012::Dark})
    {
        VS2012& t = Use(Class2012, style);
        // The grey for a selection without focus differs by palette, and lists and trees share it.
        const COLORREF clrUnfocused =
            style == VS2012::Dark ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.barShadowColor;
        EXPECT_EQ(t.GetListControlItemBkColor(nullptr, TRUE, FALSE), t.m_clrAccent);
        EXPECT_EQ(t.GetListControlItemBkColor(nullptr, FALSE, FALSE), clrUnfocused);
        EXPECT_EQ(t.GetListControlItemTextColor(nullptr, FALSE, FALSE), ZUVIGlobalData.barTextColor);
        // An unselected tree item takes the control's own background.
        EXPECT_EQ(t.GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE), t.m_clrControlBack);
        EXPECT_EQ(t.GetTreeControlBkColor(nullptr, TRUE, TRUE, FALSE), t.m_clrAccent);
        EXPECT_EQ(t.GetTreeControlBkColor(nullptr, TRUE, FALSE, FALSE), clrUnfocused);
        EXPECT_EQ(t.GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE), t.GetAccentTextColor());
    }
}
}  // namespace vs2012combo
