// The Office 2013 to 2019 themes' smaller ribbon parts: button texts on the dark panels, the caption's
// document buttons, the panel menus of Blue and Gray, the white minimise glyph of the coloured
// captions and the outline of caption document tabs.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"

#include <gtest/gtest.h>

namespace office2016ribbonparts
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using O19 = CZUVIVisualManager2019;
using RibbonPaper = OfficePaperTest<60, 40>;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The argument of GetRibbonButtonTextColor tells whether the button is disabled. The enabled text
// is shared by both dark styles, while the disabled one differs between them.
TEST_F(RibbonPaper, ButtonTextsOnTheDarkStylesPanels)
{
    const struct
    {
        int nStyle;
        COLORREF enabled;
        COLORREF disabled;
    } cases[] = {{O16::DarkGray, ZUVIGlobalData.buttonHighlightColor, kNoColor},
                 {O16::Black, ZUVIGlobalData.buttonHighlightColor, kNoColor}};
    for (const auto& c : cases)
    {
        O16& t = Use<O16>(c.nStyle);
        EXPECT_EQ(t.GetRibbonButtonTextColor(FALSE), c.enabled) << c.nStyle;
        // Read after Use, because both candidates change with the style: Gray takes a global bar
        // colour and Black a colour of the theme object.
        const COLORREF disabled = c.nStyle == O16::DarkGray ? ZUVIGlobalData.barLightColor : t.m_clrHighlightDn;
        EXPECT_EQ(t.GetRibbonButtonTextColor(TRUE), disabled) << c.nStyle;
    }
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetRibbonButtonTextColor(FALSE), ZUVIGlobalData.buttonHighlightColor)
        << "Blue's quick access toolbar on the coloured caption";
    // Nothing else changes between the two checks, so the toolbar's position alone decides whether
    // Blue uses its light text or the base class's.
    blue.m_bQuickAccessToolbarOnTop = FALSE;
    EXPECT_EQ(blue.GetRibbonButtonTextColor(FALSE), blue.CZUVIVisualManagerVS2012::GetRibbonButtonTextColor(FALSE))
        << "below the ribbon Blue keeps the Visual Studio text";
}

// GetRibbonMDIButtonsMetric returns a colour here, despite its name. Both values of its second
// argument are checked, since Blue and Black agree for TRUE and differ for FALSE.
TEST_F(RibbonPaper, CaptionDocumentButtonsPerStyle)
{
    CZUVIRibbonBar bar;
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetRibbonMDIButtonsMetric(&bar, TRUE), kWhite) << "the default accent is dark";
    EXPECT_EQ(blue.GetRibbonMDIButtonsMetric(&bar, FALSE), ZUVIGlobalData.barFaceColor);
    O16& black = Use<O16>(O16::Black);
    EXPECT_EQ(black.GetRibbonMDIButtonsMetric(&bar, FALSE), black.m_clrInactiveCaptionText);
    EXPECT_EQ(black.GetRibbonMDIButtonsMetric(&bar, TRUE), kWhite);
}

// The two menu parts are painted by different methods. Each gets its own half of the 40-pixel-high
// paper, rows 0 to 19 and 20 to 39, and is read in the middle of that half.
TEST_F(RibbonPaper, PanelMenusOfBlueAndGrayTakeTheMenuBackground)
{
    O16& blue = Use<O16>(O16::Colorful);
    blue.OnFillRibbonPanelMenuBar(&dc, nullptr, CRect(0, 0, 60, 20));
    EXPECT_EQ(At(30, 10), blue.m_clrMenuBkgnd);
    O16& gray = Use<O16>(O16::DarkGray);
    gray.OnDrawRibbonPanelMenuCategory(&dc, nullptr, CRect(0, 20, 60, 40));
    EXPECT_EQ(At(30, 30), RGB(240, 240, 240));
    // The label colour is compared with the literal value, so a change of the grey in the theme
    // has to be made here too.
    EXPECT_EQ(gray.GetRibbonEditLabelColor(nullptr), RGB(240, 240, 240));
}

TEST_F(RibbonPaper, TheMinimiseGlyphIsWhiteOnTheColouredCaptions)
{
    CZUVIRibbonMinimizeButton button;
    button.SetRect(CRect(10, 10, 50, 30));
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        // Without fresh paper the white glyph of one style would still be there for the next, and
        // the count would pass even if that style drew nothing.
        dib.Fill(kThemePaper);
        O16& t = Use<O16>(nStyle);
        t.OnDrawRibbonMinimizeButtonImage(&dc, &button, FALSE);
        int white = 0;
        // The loops cover exactly the button's rectangle, so white drawn outside it does not help
        // the test pass.
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 50; ++x)
                white += At(x, y) == kWhite ? 1 : 0;
        EXPECT_GT(white, 3) << nStyle;
    }
}

// The border colour and the highlighted state are separate questions to the theme that have to
// agree: no colour and FALSE for a plain tab, the separator colour and TRUE for a checked one.
TEST_F(RibbonPaper, OnlyTheActiveCaptionDocumentTabIsOutlined)
{
    O13& t = Use<O13>(O13::White);
    CZUVIRibbonCaptionMDITab tab;
    // kNoColor stands for no border at all.
    EXPECT_EQ(t.GetRibbonCaptionMDITabBorderColor(&tab), kNoColor);
    EXPECT_FALSE(t.IsRibbonCaptionMDITabHighlighted(&tab));
    tab.SetChecked(TRUE);
    EXPECT_EQ(t.GetRibbonCaptionMDITabBorderColor(&tab), t.m_clrSeparator);
    EXPECT_TRUE(t.IsRibbonCaptionMDITabHighlighted(&tab));
}

// An edit in the tab row stands on the coloured caption: its window's fill, text and prompt follow
// the caption; an edit elsewhere, or the White style's, keeps the Visual Studio answers.
TEST_F(RibbonPaper, TabRowEditsTakeTheCaptionsColours)
{
    CZUVIRibbonEdit tabRowEdit(1, 60);
    tabRowEdit.SetTabRowElement(TRUE);
    // The theme is given the window and not the edit, so it has to get from the window to the edit
    // to learn that it stands in the tab row.
    CZUVIRibbonEditCtrl tabRowWindow(tabRowEdit);
    CZUVIRibbonEdit panelEdit(2, 60);
    CZUVIRibbonEditCtrl panelWindow(panelEdit);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        // The second argument lights the edit and the third disables it. The three calls show that
        // disabled wins: lit and disabled together give the same fill as idle.
        EXPECT_EQ(t.GetRibbonEditBackgroundColor(&tabRowWindow, FALSE, FALSE, FALSE), t.m_clrCaptionBack);
        EXPECT_EQ(t.GetRibbonEditBackgroundColor(&tabRowWindow, TRUE, FALSE, FALSE), t.m_clrCaptionButtonPressed);
        EXPECT_EQ(t.GetRibbonEditBackgroundColor(&tabRowWindow, TRUE, TRUE, FALSE), t.m_clrCaptionBack)
            << "a disabled edit is not lit";
        EXPECT_EQ(t.GetRibbonEditTextColor(&tabRowWindow, FALSE, FALSE), kWhite);
        EXPECT_EQ(t.GetRibbonEditTextColor(&tabRowWindow, FALSE, TRUE), t.m_clrTextDisabled);
        EXPECT_EQ(t.GetRibbonEditBorderColor(&tabRowWindow), Gray(192)) << "the prompt";
        // The panel edit goes through the same theme object, which shows that the caption colours
        // depend on the edit's place and not just on the style.
        EXPECT_EQ(t.GetRibbonEditBackgroundColor(&panelWindow, FALSE, FALSE, FALSE),
                  t.CZUVIVisualManagerVS2012::GetRibbonEditBackgroundColor(&panelWindow, FALSE, FALSE, FALSE));
        EXPECT_EQ(t.GetRibbonEditTextColor(&panelWindow, FALSE, FALSE), ZUVIGlobalData.barTextColor);
    }
    // Focus is set on the edit after its window was built, and the call below passes FALSE for
    // highlighted, so the lit fill must come from the focus alone.
    tabRowEdit.SetFocused(TRUE);
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetRibbonEditBackgroundColor(&tabRowWindow, FALSE, FALSE, FALSE), blue.m_clrCaptionButtonPressed)
        << "a focused edit is lit";

    O16& white = Use<O16>(O16::White);
    // The edit is still focused and in the tab row, the state that lit it in Blue, and White must
    // nevertheless give the base class's answer.
    EXPECT_EQ(white.GetRibbonEditBackgroundColor(&tabRowWindow, FALSE, FALSE, FALSE),
              white.CZUVIVisualManagerVS2012::GetRibbonEditBackgroundColor(&tabRowWindow, FALSE, FALSE, FALSE));
    EXPECT_EQ(white.GetRibbonEditBorderColor(&tabRowWindow), white.GetLightGrayTextColor());
}

// A combo box in the tab row fills its drop button with the caption's colours and draws a glyph
// that shows on them; its texts are light.
TEST_F(RibbonPaper, TabRowComboDropButtonsStandOnTheCaption)
{
    // The flag set next is the one difference from the panel combo at the end of the test.
    CZUVIRibbonComboBox combo(1, FALSE, 60);
    combo.SetTabRowElement(TRUE);
    const CRect button(10, 5, 30, 35);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        const struct
        {
            // The table is built inside the loop because its fills are members of the current
            // theme. Its last row shows that a dropped button takes the pressed colour even when
            // it is highlighted.
            BOOL bDropped;
            BOOL bHighlighted;
            COLORREF fill;
        } cases[] = {{FALSE, FALSE, t.m_clrCaptionBack},
                     {FALSE, TRUE, t.m_clrCaptionButtonHot},
                     {TRUE, TRUE, t.m_clrCaptionButtonPressed}};
        for (const auto& c : cases)
        {
            dib.Fill(kThemePaper);
            t.OnDrawRibbonComboDropButton(&dc, &combo, button, FALSE, c.bDropped, c.bHighlighted);
            // The top left corner is away from the glyph, so it shows the plain fill.
            EXPECT_EQ(At(button.left, button.top), c.fill);
            int nContrasting = 0;
            // Compares brightness with the fill and not with a fixed glyph colour, so a dark or a
            // light glyph will do. On a fill of brightness 40, a pixel counts from 121 upwards.
            for (int y = button.top; y < button.bottom; ++y)
                for (int x = button.left; x < button.right; ++x)
                    nContrasting += std::abs(Luma(At(x, y)) - Luma(c.fill)) > 80;
            EXPECT_GT(nContrasting, 3) << "a glyph that shows on the fill";
        }
        EXPECT_EQ(t.GetRibbonComboDropButtonColor(&combo, FALSE, FALSE), kWhite);
        EXPECT_EQ(t.GetRibbonComboDropButtonColor(&combo, FALSE, TRUE), Gray(192)) << "its prompt";
    }
    CZUVIRibbonComboBox panelCombo(2, FALSE, 60);
    O16& blue = Use<O16>(O16::Colorful);
    // Idle and not dropped, the state in which the tab row combo takes the caption's background,
    // so the two are compared like for like.
    blue.OnDrawRibbonComboDropButton(&dc, &panelCombo, button, FALSE, FALSE, FALSE);
    EXPECT_NE(At(button.left, button.top), blue.m_clrCaptionBack) << "a combo elsewhere keeps the bar's look";
}

// Over Blue's caption a quick access progress bar is drawn as the status bar's; the dark styles draw
// a slider's channel as a hairline through its middle.
TEST_F(RibbonPaper, QuickAccessProgressAndDarkSliderChannels)
{
    CZUVIRibbonProgressBar progress(1, 40);
    progress.SetRange(0, 100);
    progress.SetPos(50);
    progress.SetQATCopy(TRUE);
    O16& blue = Use<O16>(O16::Colorful);
    const CRect bar(4, 10, 56, 24);
    // The finished part is passed ready-made: the bar runs from x 4 to 56, 52 pixels, and position
    // 50 of 100 is half of that, 26, so the part ends at x 30.
    blue.OnDrawRibbonProgressBar(&dc, &progress, bar, CRect(bar.left, bar.top, 30, bar.bottom), FALSE);
    // A second paper of the same size and ground, so that both drawings can be compared pixel by
    // pixel at the same coordinates.
    DibDC expected{60, 40};
    expected.Fill(kThemePaper);
    blue.OnDrawStatusBarProgress(&expected.Cdc(), nullptr, bar, 100, 50, kNoColor, kNoColor, kNoColor, FALSE);
    // One point in the finished half, one in the rest and one on the corner, so that both fills
    // and the edge are covered.
    for (const CPoint pt : {CPoint(10, 17), CPoint(45, 17), CPoint(bar.left, bar.top)})
        EXPECT_EQ(At(pt.x, pt.y), SampleColor(expected, pt.x, pt.y)) << pt.x << "," << pt.y;

    CZUVIRibbonSlider slider(2, 50);
    for (int nStyle : {O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        const CRect channel(5, 10, 55, 30);
        t.OnDrawRibbonSliderTrack(&dc, &slider, channel);
        // The channel runs from y 10 to 30, so its middle is row 20. The rows on both sides must
        // stay paper for the line to be one pixel high.
        EXPECT_EQ(At(30, 20), ZUVIGlobalData.barDarkShadowColor);
        EXPECT_EQ(At(30, 19), kThemePaperColor) << "one pixel high";
        EXPECT_EQ(At(30, 21), kThemePaperColor);
        // The second drawing goes over the first without clearing the paper; the line lies in the
        // same row, so its new colour replaces the old one.
        slider.SetQATCopy(TRUE);
        t.OnDrawRibbonSliderTrack(&dc, &slider, channel);
        EXPECT_EQ(At(30, 20), nStyle == O16::Black ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.barFaceColor)
            << "on the caption";
        // The slider is shared by both styles. Left set, this flag would make Black's first check
        // see the colour meant for the caption.
        slider.SetQATCopy(FALSE);
    }
}

// Blue's caption is the accent: the ribbon's caption picture is copied with its white tinted by the
// accent, its alpha and other colours kept, the bar's own picture untouched. The other styles leave
// the copy empty, so the ribbon shows its picture as it is.
TEST_F(RibbonPaper, BlueTintsTheWhiteOfTheCaptionPicture)
{
    CZUVIRibbonBar bar;
    // A reference to the bar's own list, so the picture added below is the one the theme reads,
    // and the last check can tell whether it was changed.
    CZUVIToolBarImages& picture = bar.GetBackgroundImages();
    // Set before the picture is added, so that the three-pixel strip counts as one image and gets
    // index 0.
    picture.SetImageSize(SIZE{3, 1});
    TestDib strip(3, 1);
    // The three pixels are the three cases: opaque white to be tinted, an opaque colour to be kept
    // and a fully transparent pixel that must stay empty.
    strip.SetPixel(0, 0, Argb(255, 255, 255, 255));
    strip.SetPixel(1, 0, Argb(255, 200, 20, 10));
    strip.SetPixel(2, 0, Argb(0, 0, 0, 0));
    ASSERT_EQ(picture.AddImage(strip.Handle(), TRUE), 0);

    O16& blue = Use<O16>(O16::Colorful);
    CZUVIToolBarImages recolored;
    blue.OnRecolorRibbonImages(&bar, &recolored);
    ASSERT_EQ(recolored.GetCount(), 1);
    const COLORREF tint = CZUVIDrawManager::ColorMakeLighter(CZUVIVisualManagerVS2012::m_clrAccent, 0.05);
    // If the tint came out white, a theme that copied the picture unchanged would pass the next
    // check.
    ASSERT_NE(tint, kWhite);
    // The tint has no alpha of its own, so its three channels are put together with the full alpha
    // of the source pixel.
    EXPECT_EQ(StripPixel(recolored.GetImageWell(), 0, 0), Argb(255, GetRValue(tint), GetGValue(tint), GetBValue(tint)));
    EXPECT_EQ(StripPixel(recolored.GetImageWell(), 1, 0), Argb(255, 200, 20, 10));
    EXPECT_EQ(StripPixel(recolored.GetImageWell(), 2, 0), Argb(0, 0, 0, 0));
    EXPECT_EQ(StripPixel(picture.GetImageWell(), 0, 0), Argb(255, 255, 255, 255)) << "the bar keeps its picture";

    for (int nStyle : {O16::DarkGray, O16::White, O16::Black})
    {
        // A new list for each style, so a count of 0 means that this style added nothing.
        CZUVIToolBarImages untouched;
        Use<O16>(nStyle).OnRecolorRibbonImages(&bar, &untouched);
        EXPECT_EQ(untouched.GetCount(), 0) << nStyle;
    }
}
}  // namespace office2016ribbonparts
