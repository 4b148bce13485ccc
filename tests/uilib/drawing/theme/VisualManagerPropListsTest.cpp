// The base look of property lists, splitters, the date-time button and the info box colours.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <gtest/gtest.h>

// Checks how CZUVIVisualManager paints property lists, splitters, captions and drop-down buttons,
// and how it fills the colour sets of the info box, calendar, chart, gauges, switches and tiles.
// The painting tests use this fixture's 24 by 24 bitmap and sample it after each call. The colour
// set tests build their own manager and pass in a set by reference, often with marker values,
// because what the manager leaves alone matters as much as what it fills. Where plain button
// drawing is expected, the theme handles must be closed before the first draw.
class VisualManagerPropLists : public ThemePaperTest<24, 24>
{
};

TEST_F(VisualManagerPropLists, InfoBoxFillsOnlyUnsetColours)
{
    constexpr COLORREF kUnset = 0xFF000000;
    // Only the background and the border ask for a default. The text has a real colour and the
    // link has kNoColor, and both must come back as they went in.
    COLORREF background = kUnset, text = RGB(1, 2, 3), border = kUnset, link = kNoColor;
    theme.GetInfoBoxColors(nullptr, background, text, border, link);
    EXPECT_EQ(text, RGB(1, 2, 3));
    EXPECT_EQ(link, kNoColor);
    if (!g.IsHighContrastMode())
    {
        EXPECT_EQ(background, RGB(252, 247, 182));
        EXPECT_EQ(border, RGB(0xDC, 0xDC, 0xDC));
    }
}

TEST_F(VisualManagerPropLists, SplitterBorderAndBar)
{
    // Without a splitter the border is two rings: shadow and highlight outside, bar face inside.
    // From pixel 2 on the paper must be untouched, as the border never fills the middle.
    theme.OnDrawSplitterBorder(&dc, nullptr, CRect(0, 0, 24, 24));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 23, 23), g.barHighlightColor);
    EXPECT_EQ(SampleColor(dib, 1, 1), g.barFaceColor);
    // The mask drops the top byte, so only the colour is compared and not the alpha.
    EXPECT_EQ(dib.Pixel(2, 2) & 0xFFFFFF, kThemePaper);

    CRect bar(4, 4, 10, 20);
    // The rect is passed by reference and comes back one pixel wider on the left and right, 4 to
    // 10 becoming 3 to 11. Top and bottom stay as they were, so a caller that reuses the rect gets
    // the grown one.
    theme.OnDrawSplitterBar(&dc, nullptr, bar);
    EXPECT_EQ(bar, CRect(3, 4, 11, 20));
    EXPECT_EQ(SampleColor(dib, 6, 10), g.barFaceColor);
    EXPECT_EQ(SampleColor(dib, 3, 10), g.barHighlightColor);
}

TEST_F(VisualManagerPropLists, SplitterBorderFollowsTheSplittersBorderWidth)
{
    CZUVISplitterWnd splitter;
    // The style is the number of rings drawn: 1 leaves pixel (1, 1) as paper and 0 draws nothing.
    splitter.SetBorderStyle(1);
    theme.OnDrawSplitterBorder(&dc, &splitter, CRect(0, 0, 24, 24));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(dib.Pixel(1, 1) & 0xFFFFFF, kThemePaper);

    // Clears the ring of the first draw, which would otherwise still be found at (0, 0).
    dib.Fill(kThemePaper);
    splitter.SetBorderStyle(0);
    theme.OnDrawSplitterBorder(&dc, &splitter, CRect(0, 0, 24, 24));
    EXPECT_EQ(dib.Pixel(0, 0) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerPropLists, ExpandBoxStrokeOnlyWhenTallEnough)
{
    // The dot covers (7, 5), while (7, 9) is where a stroke below it would show.
    theme.OnDrawPropListExpandBox(&dc, nullptr, CRect(0, 0, 14, 14));  // 10 high once shrunk: the dot only
    const COLORREF ink = g.grayTextColor;
    EXPECT_EQ(SampleColor(dib, 7, 5), ink);
    EXPECT_NE(SampleColor(dib, 7, 9), ink);
    // This box is 20 - 4 = 16 high once shrunk, tall enough for the stroke to be drawn as well.
    theme.OnDrawPropListExpandBox(&dc, nullptr, CRect(0, 0, 20, 20));
    EXPECT_EQ(SampleColor(dib, 10, 10), ink);
}

TEST_F(VisualManagerPropLists, InactiveCaptionAreaAnswersItsTextColour)
{
    // The fill also draws a border, so the corner has the inactive border colour and only the
    // inside has the caption colour.
    EXPECT_EQ(theme.OnFillInactiveCaptionArea(&dc, CRect(0, 0, 24, 24)), g.inactiveCaptionTextColor);
    EXPECT_EQ(SampleColor(dib, 10, 10), g.inactiveCaptionColor);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.inactiveBorderColor);
}

TEST_F(VisualManagerPropLists, EitherLookFlagTurnsTheListToBarColours)
{
    // Each of the two flags is set on a list of its own, so each must be enough without the other.
    // The plain list has neither and keeps the button colours.
    CZUVIPropList plain, dialog, bar;
    dialog.SetVisualManagerStyle(TRUE);
    bar.SetControlBarColors(TRUE);
    struct Case
    {
        CZUVIPropList* list;
        bool barColours;
    };
    for (const Case& c : {Case{nullptr, false}, Case{&plain, false}, Case{&dialog, true}, Case{&bar, true}})
    {
        SCOPED_TRACE(c.barColours);
        EXPECT_EQ(theme.GetPropListGroupColor(c.list), c.barColours ? g.barFaceColor : g.buttonFaceColor);
        EXPECT_EQ(theme.GetPropListLineColor(c.list), c.barColours ? g.barDarkShadowColor : g.buttonDarkShadowColor);
        EXPECT_EQ(theme.OnFillPropListExpandBoxArea(&dc, c.list, CRect(0, 0, 24, 24)),
                  c.barColours ? g.barShadowColor : g.buttonShadowColor);
        // Sampled at once, since the selected item fill below paints over the same rect.
        EXPECT_EQ(SampleColor(dib, 5, 5), c.barColours ? g.barFaceColor : g.buttonFaceColor);
        EXPECT_EQ(theme.OnFillPropListSelectedItem(&dc, nullptr, c.list, CRect(0, 0, 24, 24), FALSE),
                  c.barColours ? g.barTextColor : g.buttonTextColor);
        theme.OnFillPropListCommandsArea(&dc, c.list, CRect(0, 0, 24, 24));
        // Without a list the commands area is part of a bar.
        EXPECT_EQ(SampleColor(dib, 5, 5), c.barColours || c.list == nullptr ? g.barFaceColor : g.buttonFaceColor);
    }
}

TEST_F(VisualManagerPropLists, DisabledPropertyTextIsGreyFocusedOrNot)
{
    CZUVIProp prop;
    prop.Enable(FALSE);
    // Focus, the last argument, still decides the background, so a disabled property sits on the
    // highlight but its text is grey.
    EXPECT_EQ(theme.OnFillPropListSelectedItem(&dc, &prop, nullptr, CRect(0, 0, 24, 24), TRUE), g.grayTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.highlightColor);
    EXPECT_EQ(theme.OnFillPropListSelectedItem(&dc, &prop, nullptr, CRect(0, 0, 24, 24), FALSE), g.grayTextColor);
    prop.Enable(TRUE);
    // The same property gets the highlight text once enabled, so the state is read anew at each
    // call.
    EXPECT_EQ(theme.OnFillPropListSelectedItem(&dc, &prop, nullptr, CRect(0, 0, 24, 24), TRUE), g.highlightTextColor);
}

TEST_F(VisualManagerPropLists, ExpandBoxOfABarLookListIsFilledInBarHighlight)
{
    CZUVIPropList bar;
    bar.SetControlBarColors(TRUE);
    theme.OnDrawPropListExpandBox(&dc, &bar, CRect(0, 0, 20, 20));
    // This pixel lies inside the box but to the left of its grey mark, so it shows the fill.
    EXPECT_EQ(SampleColor(dib, 6, 10), g.barHighlightColor);
    // The stroke stops 4 pixels above the shrunk box's bottom.
    EXPECT_EQ(SampleColor(dib, 10, 14), g.grayTextColor);
    // The shrunk box runs from 2 to 18, so the stroke's last row is 18 - 4 = 14 and row 15 already
    // shows the fill.
    EXPECT_NE(SampleColor(dib, 10, 15), g.grayTextColor);
}

TEST_F(VisualManagerPropLists, UnthemedButtonsDrawFromTheirState)
{
    // With the handles closed, Windows visual styles can't draw the buttons. The pixels then
    // depend only on the state flags and the global colours, whatever theme the machine runs.
    theme.CloseThemeHandles();
    theme.OnDrawPropListComboButton(&dc, CRect(0, 0, 24, 24), nullptr, FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 2, 2), g.barFaceColor);

    struct Case
    {
        BOOL barLook, enabled;
        COLORREF face, text;
    };
    // The bar look picks the face colour, while a disabled button answers grey text. The return
    // value is the text colour for whatever is drawn on the button next.
    for (const Case& c :
         {Case{TRUE, TRUE, g.barFaceColor, g.barTextColor}, Case{FALSE, FALSE, g.buttonFaceColor, g.grayTextColor}})
    {
        EXPECT_EQ(
            theme.OnDrawPropListBrowseButton(&dc, CRect(0, 0, 24, 24), nullptr, c.barLook, c.enabled, FALSE, FALSE),
            c.text);
        EXPECT_EQ(SampleColor(dib, 12, 12), c.face);
    }
}

TEST_F(VisualManagerPropLists, DateTimeButtonOnGlassIsOpaqueAndFramedByState)
{
    theme.CloseThemeHandles();
    // Clears the alpha as well as the colour, so an alpha of 0xFF afterwards must come from the
    // button drawing.
    dib.Fill(0);
    {
        // The object matters for its lifetime: the button is drawn while it exists, and the block
        // ends it before the pixels are read.
        CZUVIDrawOnGlass glass;
        theme.OnDrawDateTimeDropButton(&dc, CRect(0, 0, 24, 24), FALSE, TRUE, FALSE, nullptr);
    }
    EXPECT_EQ(dib.Pixel(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.buttonShadowColor);
    EXPECT_EQ(SampleColor(dib, 3, 3), g.buttonFaceColor);
    {
        CZUVIDrawOnGlass glass;
        theme.OnDrawDateTimeDropButton(&dc, CRect(0, 0, 24, 24), FALSE, FALSE, FALSE, nullptr);
    }
    // Only the second BOOL differs from the first draw. With it the corner is in shadow, as on a
    // pressed button, and without it the corner is highlighted, as on a raised one.
    EXPECT_EQ(SampleColor(dib, 0, 0), g.buttonHighlightColor);
}

TEST(VisualManagerColourSets, CalendarColoursFollowTheWindowState)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL highContrast = g.IsHighContrastMode();
    CZUVICalendarColors enabled;
    // With no calendar to ask, the colours are those of an enabled one.
    theme.GetCalendarColors(nullptr, enabled);
    EXPECT_EQ(enabled.m_clrCaption, g.buttonFaceColor);
    EXPECT_EQ(enabled.m_clrCaptionText, g.buttonTextColor);
    // High contrast swaps the face and text colours for the selection, so a selected day still
    // stands out from the caption colours.
    EXPECT_EQ(enabled.m_clrSelected, highContrast ? g.buttonTextColor : g.buttonFaceColor);
    EXPECT_EQ(enabled.m_clrSelectedText, highContrast ? g.buttonFaceColor : g.buttonTextColor);
    EXPECT_EQ(enabled.m_clrTodayBorder, RGB(187, 85, 3));
    // For an enabled calendar the text and line entries aren't filled in. They get a colour only
    // in the disabled case below.
    EXPECT_EQ(enabled.m_clrText, kNoColor);
    EXPECT_EQ(enabled.m_clrLine, kNoColor);

    CZUVICalendar calendar;
    // The disabled state is read from the window itself, so a real window with WS_DISABLED is
    // needed.
    calendar.Attach(
        ::CreateWindowW(L"STATIC", L"", WS_POPUP | WS_DISABLED, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr));
    CZUVICalendarColors disabled;
    // A marker: the disabled colours must not touch the background.
    disabled.m_clrBackground = RGB(1, 2, 3);
    theme.GetCalendarColors(&calendar, disabled);
    EXPECT_EQ(disabled.m_clrCaptionText, g.grayTextColor);
    EXPECT_EQ(disabled.m_clrSelectedText, g.grayTextColor);
    EXPECT_EQ(disabled.m_clrText, g.grayTextColor);
    EXPECT_EQ(disabled.m_clrLine, g.buttonLightColor);
    EXPECT_EQ(disabled.m_clrBackground, RGB(1, 2, 3));
    EXPECT_EQ(disabled.m_clrInactiveText, kNoColor);
    calendar.DestroyWindow();
}

TEST(VisualManagerColourSets, ChartKeepsItsFirstColour)
{
    CZUVIVisualManager theme(TRUE);
    CZUVIChartColors colors;
    // Set beforehand with an alpha of .4, to show that a colour already present survives whole
    // while the empty ones are filled.
    colors.m_clrText = CZUVIColor(.1, .2, .3, .4);
    theme.GetChartColors(colors);
    EXPECT_EQ(colors.m_clrText, CZUVIColor(.1, .2, .3, .4));
    EXPECT_EQ(colors.m_clrBackground, CZUVIColor(ZUVIGlobalData.barWindowColor));
    EXPECT_EQ(colors.m_clrAxis, CZUVIColor(ZUVIGlobalData.windowTextColor));
    EXPECT_EQ(colors.m_clrPlot, CZUVIColor(ZUVIGlobalData.barWindowColor));
    // A colour made from a COLORREF is opaque, and the axis doesn't take over the alpha of the
    // text.
    EXPECT_EQ(colors.m_clrAxis.a, 1.);
}

TEST(VisualManagerColourSets, GaugesShareTheirBrushesAndLeaveTheScaleAlone)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The expected brushes are worked out from the global colours with CZUVIDrawManager's own
    // helpers, so the test holds under any system palette.
    const CZUVIColor dark(CZUVIDrawManager::ColorMakeDarker(g.barShadowColor, .2));
    const CZUVIBrush face(CZUVIColor(CZUVIDrawManager::ColorMakeDarker(g.barFaceColor, .1)),
                          CZUVIColor(CZUVIDrawManager::SetColorLightness(g.barFaceColor, .97)), 3);
    const CZUVIBrush frame(CZUVIColor(g.barShadowColor), CZUVIColor(g.barHighlightColor), 3);
    // A marker brush for the entries that the manager must leave as the caller set them.
    const CZUVIBrush kept(CZUVIColor(RGB(9, 9, 9)));

    CZUVICircularGaugeColors round;
    round.m_brScale = kept;
    round.m_brFrameInv = kept;
    theme.GetCircularGaugeColors(round);
    EXPECT_EQ(round.m_brPointer, CZUVIBrush(CZUVIColor(g.highlightColor)));
    EXPECT_EQ(round.m_brText.GetColor(), CZUVIColor(CZUVIDrawManager::ColorMakeLighter(g.barTextColor, .5)));
    EXPECT_EQ(round.m_brFrame, frame);
    EXPECT_EQ(round.m_brFill, face);
    EXPECT_EQ(round.m_brCap.GetGradientType(), 7);
    EXPECT_EQ(round.m_brCapOutline.GetColor(), dark);
    EXPECT_EQ(round.m_brTickMarkOutline.GetColor(), dark);
    EXPECT_EQ(round.m_brScale, kept);
    EXPECT_EQ(round.m_brFrameInv, kept);

    // Frame and fill must equal the circular gauge's, while the tick marks have a gradient of
    // their own and the scale outline keeps its marker.
    CZUVILinearGaugeColors linear;
    linear.m_brScaleOutline = kept;
    theme.GetLinearGaugeColors(linear);
    EXPECT_EQ(linear.m_brFrame, frame);
    EXPECT_EQ(linear.m_brFrameOutline.GetColor(), dark);
    EXPECT_EQ(linear.m_brFill, face);
    EXPECT_EQ(linear.m_brTickMark, CZUVIBrush(CZUVIColor(g.barFaceColor), CZUVIColor(g.barHighlightColor), 3));
    EXPECT_EQ(linear.m_brScaleOutline, kept);
}

TEST(VisualManagerColourSets, SwitchSchemes)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVISwitchColors face;
    theme.GetSwitchColors(face, FALSE);
    EXPECT_EQ(COLORREF(face.m_brFillOutline.GetColor()), g.barShadowColor);
    EXPECT_EQ(COLORREF(face.m_brFill.GetColor()), g.barLightColor);
    EXPECT_EQ(COLORREF(face.m_brThumbOutline.GetColor()), g.barDarkShadowColor);
    EXPECT_EQ(COLORREF(face.m_brFillOn.GetColor()), g.highlightColor);
    EXPECT_EQ(COLORREF(face.m_brFillOff.GetColor()), g.barFaceColor);
    // The label colours are derived from the track behind them, the highlight when on and the bar
    // face when off, so they stay readable under any palette.
    EXPECT_EQ(COLORREF(face.m_brLabelOn.GetColor()), CZUVIDrawManager::GetContrastColor(g.highlightColor));
    EXPECT_EQ(COLORREF(face.m_brLabelOff.GetColor()), CZUVIDrawManager::GetContrastColor(g.barFaceColor));

    // The system look sets the track only: thumb, labels and focus keep the built-in colours.
    const CZUVISwitchColors builtIn;
    // The third constructor argument chooses the system look.
    CZUVISwitchColors system(FALSE, FALSE, TRUE);
    theme.GetSwitchColors(system, FALSE);
    EXPECT_EQ(system.m_brThumb, builtIn.m_brThumb);
    EXPECT_EQ(system.m_brLabelOn, builtIn.m_brLabelOn);
    EXPECT_EQ(system.m_brFocus, builtIn.m_brFocus);
    EXPECT_NE(system.m_brFillOn, builtIn.m_brFillOn);
    // Leaves out high contrast and the systems from Windows 8 up to but not including Windows 10,
    // where these two track colours are not expected.
    if (!g.IsHighContrastMode() && !(g.isWin8OrLater && !g.isWin10OrLater))
    {
        EXPECT_EQ(COLORREF(system.m_brFillOff.GetColor()), g.barHighlightColor);
        EXPECT_EQ(COLORREF(system.m_brFillOutline.GetColor()), g.barDarkShadowColor);
    }
}

TEST(VisualManagerColourSets, TilesInDeclarationOrder)
{
    CZUVIVisualManager theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIWinUITilesColors tiles;
    theme.GetWinUITilesColors(tiles);
    // The fill is the only entry here that depends on high contrast.
    EXPECT_EQ(COLORREF(tiles.m_brFill.GetColor()), g.IsHighContrastMode() ? g.barWindowColor : g.barLightColor);
    EXPECT_EQ(COLORREF(tiles.m_brFrame.GetColor()), g.barShadowColor);
    EXPECT_EQ(COLORREF(tiles.m_brTile.GetColor()), g.barFaceColor);
    EXPECT_EQ(COLORREF(tiles.m_clrBorderHot), g.highlightColor);
    EXPECT_EQ(COLORREF(tiles.m_clrBorderFocused), g.barShadowColor);
    EXPECT_EQ(COLORREF(tiles.m_clrTileText), g.barTextColor);
    // Compared with the manager's own backstage colour, so the two must stay in step.
    EXPECT_EQ(COLORREF(tiles.m_clrCaptionText), theme.GetBackstagePageTextColor());
}

TEST(VisualManagerColourSets, ColourBytesRoundTripAndShadesSpareTheEmptyColour)
{
    // The component is divided as a float and then widened. 128 / 255 worked out in double differs
    // by more than EXPECT_DOUBLE_EQ allows, so the expected value is rounded in the same way.
    EXPECT_DOUBLE_EQ(CZUVIColor(RGB(128, 0, 255)).r, double(128.f / 255.f));
    // Red and green each run through all 256 byte values, in opposite directions. A conversion
    // that cut off the fraction instead of rounding could come back one step too low.
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(COLORREF(CZUVIColor(RGB(v, 255 - v, v / 2))), RGB(v, 255 - v, v / 2));

    CZUVIColor darker(RGB(100, 150, 200), .5);
    darker.MakeDarker(-.2);  // a negative ratio lightens
    EXPECT_EQ(COLORREF(darker), CZUVIDrawManager::ColorMakeLighter(RGB(100, 150, 200), .2));
    // Shading changes the colour only and keeps the alpha.
    EXPECT_EQ(darker.a, .5);
    CZUVIColor empty;
    // An empty colour must stay empty, or an entry that nobody set would turn into a real colour.
    empty.MakePale();
    EXPECT_TRUE(empty.IsEmpty());
}
