// The Visual Studio 2012 family's docking panes: accent pane captions with their dotted grip, the
// auto-hide strip on the docked side, caption button fills and sliders.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <gtest/gtest.h>

namespace vs2012docking
{
using vs2012paint::Palette;
using VS2012DockingTest = vs2012paint::PaintTest<200, 60>;

class VS2012PaneCaptionTest : public VS2012DockingTest
{
protected:
    // This leaves thirty rows of paper under the caption. CRect excludes its bottom, so row 30 is
    // already the first row outside the rectangle, and rows 30 and 31 can both be sampled.
    const CRect caption{10, 10, 190, 30};
};

struct CaptionCase
{
    const char* name;
    Palette palette;
    BOOL active;
    COLORREF fill;
    COLORREF text;
};

TEST_F(VS2012PaneCaptionTest, ActiveCaptionsAreAnAccentBandOneRowDeeperInactiveOnesTheBarFace)
{
    const CaptionCase cases[] = {
        {"light, active", CZUVIVisualManagerVS2012::Light, TRUE, vs2012paint::kAccent, RGB(255, 255, 255)},
        {"light, inactive", CZUVIVisualManagerVS2012::Light, FALSE, vs2012paint::kLightFace, vs2012paint::kLightText},
        {"dark, active", CZUVIVisualManagerVS2012::Dark, TRUE, vs2012paint::kAccent, RGB(255, 255, 255)},
        {"dark, inactive", CZUVIVisualManagerVS2012::Dark, FALSE, vs2012paint::kDarkFace, RGB(241, 241, 241)},
    };
    for (const CaptionCase& c : cases)
    {
        UsePalette(c.palette);
        // The fill call also returns the caption's text colour, so one call yields both the colour
        // checked here and the pixels sampled below.
        EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, c.active, caption), c.text) << c.name;
        EXPECT_EQ(At(12, 12), c.fill) << c.name;
        // With the caption ending at 30, rows 10 to 30 must carry the fill and row 31 must still
        // be paper. Painting just the rectangle would fail here, and painting two rows too many
        // would fail on the next line.
        EXPECT_EQ(At(12, caption.bottom), c.fill) << c.name << ": one row below the caption";
        EXPECT_EQ(At(12, caption.bottom + 1), kThemePaperColor) << c.name;
    }
}

TEST_F(VS2012PaneCaptionTest, TheBluePaletteKeepsTheOlderCaption)
{
    UsePalette(CZUVIVisualManagerVS2012::Blue);
    theme.OnFillPaneCaption(&dc, nullptr, TRUE, caption);
    // This only rules out the accent. The colour the older caption really has is not pinned down,
    // so a change to it does not fail here.
    EXPECT_NE(At(12, 12), vs2012paint::kAccent);
}

TEST_F(VS2012PaneCaptionTest, TheGripFollowsTheTextOnlyWhereElevenPixelsRemain)
{
    // The regular font has to be selected before the text is measured, because GetTextExtent
    // answers for whatever font the device context holds at that moment.
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont, vs2012paint::kLightText, TRUE);
    const CSize textSize = dc.GetTextExtent(L"Output");
    // The grip begins half a text height after the text. With a text of 40 by 16 pixels, for
    // example, it would begin at 10 + 40 + 8 = 58.
    const int gripStart = caption.left + textSize.cx + textSize.cy / 2;

    theme.OnDrawPaneCaptionText(&dc, nullptr, FALSE, L"Output", caption);
    EXPECT_GT(Count(theme.m_clrGripper, CRect(gripStart, caption.top, caption.right, caption.bottom)), 10);
    EXPECT_EQ(Count(theme.m_clrBarGripper, CRect(caption.left, caption.top, gripStart - 1, caption.bottom)), 0)
        << "no grip over the text";

    // The grip of the first drawing must be wiped, or its pixels would still be there for the
    // second count.
    dib.Fill(kThemePaper);
    // The rectangle now ends ten pixels after the grip's start, one fewer than the eleven the grip
    // needs, so this is the widest caption that must go without one.
    const CRect narrow(caption.left, caption.top, gripStart + 10, caption.bottom);
    theme.OnDrawPaneCaptionText(&dc, nullptr, FALSE, L"Output", narrow);
    EXPECT_EQ(Count(theme.m_clrBarGripper, CRect(gripStart, caption.top, narrow.right, caption.bottom)), 0);
}

TEST_F(VS2012PaneCaptionTest, AnActiveCaptionDrawsItsGripOverTheAccentAndKeepsTheGripperColours)
{
    // Both colours are read before drawing so that the last two checks can tell whether the call
    // left the theme's own fields changed. A changed field would leak into whatever is drawn next.
    const COLORREF gripper = theme.m_clrGripper;
    const COLORREF barGripper = theme.m_clrBarGripper;
    // An empty text takes no width, which leaves nearly the whole caption to the grip. The caption
    // is not filled beforehand, so the accent pixels counted below come from this call.
    theme.OnDrawPaneCaptionText(&dc, nullptr, TRUE, CString(), caption);
    EXPECT_GT(Count(vs2012paint::kAccent, caption), 100) << "dots on the accent";
    EXPECT_GT(Count(vs2012paint::kAccentHilite, caption), 10) << "a dark accent outside the dark palette";
    EXPECT_EQ(theme.m_clrGripper, gripper);
    EXPECT_EQ(theme.m_clrBarGripper, barGripper);
}

class VS2012AutoHideTest : public VS2012DockingTest
{
protected:
    // A button of a strip docked on a side.
    class CSideButton : public CZUVIAutoHideButton
    {
    public:
        // The side is written straight into the inherited member, so the border can be drawn for
        // each side without a real auto-hide bar or docked pane behind the button.
        explicit CSideButton(DWORD dwSide) { m_dwSide = dwSide; }
    };
    // At 100 by 40 pixels the strip's size tells the sides apart: top and bottom give 94 by 6 =
    // 564 pixels, left and right give 6 by 34 = 204.
    const CRect bounds{20, 10, 120, 50};
};

TEST_F(VS2012AutoHideTest, TheBorderIsASixPixelStripOnTheDockedSideThreeShorterAtEachEnd)
{
    struct SideCase
    {
        DWORD side;
        CRect strip;
    } cases[] = {
        {CZUVIBaseControlBar::AlignBottom, CRect(23, 44, 117, 50)},
        {CZUVIBaseControlBar::AlignTop, CRect(23, 10, 117, 16)},
        {CZUVIBaseControlBar::AlignLeft, CRect(20, 13, 26, 47)},
        {CZUVIBaseControlBar::AlignRight, CRect(114, 13, 120, 47)},
    };
    for (const SideCase& c : cases)
    {
        // Without fresh paper the strip of the previous side would be counted too.
        dib.Fill(kThemePaper);
        CSideButton button(c.side);
        theme.OnDrawAutoHideButtonBorder(&dc, bounds, CRect(), &button);
        // The two counts work as a pair. This one says how many pixels of the colour lie anywhere
        // in the button, the next that the strip alone holds that many, so the strip is solid and
        // the colour appears nowhere else in the button.
        EXPECT_EQ(Count(theme.m_clrAutoHideButton, bounds), c.strip.Width() * c.strip.Height()) << c.side;
        EXPECT_EQ(Count(theme.m_clrAutoHideButton, c.strip), c.strip.Width() * c.strip.Height()) << c.side;
    }
    CSideButton hot(CZUVIBaseControlBar::AlignBottom);
    hot.HighlightButton(TRUE);
    theme.OnDrawAutoHideButtonBorder(&dc, bounds, CRect(), &hot);
    // The paper still shows the right-hand strip of the last case, but this point lies in the
    // bottom strip (columns 23 to 116, rows 44 to 49) and clear of columns 114 to 119, so only the
    // hot button can have coloured it.
    EXPECT_EQ(At(60, 47), theme.m_clrAutoHideButtonHot);
    EXPECT_EQ(theme.GetAutoHideButtonTextColor(&hot), theme.m_clrAccentText);
}

TEST_F(VS2012DockingTest, CaptionButtonFillsFollowTheirStateAndTheCaption)
{
    CZUVICaptionButton button;
    button.SetPosition(CPoint(20, 10));
    // The rectangle is read after the button is placed, since both the drawing and the sampled
    // corner depend on that position.
    const CRect rect = button.GetRect();
    struct ButtonCase
    {
        const char* name;
        BOOL hot, pushed, active;
        COLORREF fill;
    } cases[] = {
        {"hot, active caption", TRUE, FALSE, TRUE, vs2012paint::kAccentHilite},
        {"pressed, active caption", TRUE, TRUE, TRUE, vs2012paint::kAccentText},
        {"pressed, inactive caption", TRUE, TRUE, FALSE, vs2012paint::kAccent},
        {"hot, inactive caption", TRUE, FALSE, FALSE, theme.m_clrHighlight},
        {"neither", FALSE, FALSE, TRUE, kThemePaperColor},
    };
    for (const ButtonCase& c : cases)
    {
        dib.Fill(kThemePaper);
        // The state is set directly on the members, without mouse messages. What the table calls
        // hot is the button's m_bFocused.
        button.m_bFocused = c.hot;
        button.m_bPushed = c.pushed;
        theme.OnDrawCaptionButton(&dc, &button, c.active, TRUE, FALSE, FALSE, -1);
        // The sample is the very corner of the button, so the fill has to reach the edge of the
        // rectangle.
        EXPECT_EQ(At(rect.left, rect.top), c.fill) << c.name;
    }
}

TEST_F(VS2012DockingTest, SlidersAreFilledWithTheBarShadowOrDrawnAsOneLineWhenFlat)
{
    CZUVISlider slider;
    slider.SetSliderStyle(CZUVISlider::StyleHorizontal);
    theme.OnDrawSlider(&dc, &slider, CRect(0, 20, 200, 24), FALSE);
    EXPECT_EQ(At(100, 21), vs2012paint::kLightShadow);

    // The flag is a static member shared by all themes of the class, so it is changed through a
    // scoped object. A plain assignment would outlast this test and alter later ones.
    CZUVIScopedValue<BOOL> flat(CZUVIVisualManagerVS2012::m_bFlatSliders, TRUE);
    dib.Fill(kThemePaper);
    theme.OnDrawSlider(&dc, &slider, CRect(0, 20, 200, 24), FALSE);
    // The slider covers rows 20 to 23. In the flat look row 20 carries the line and row 22 shows
    // the bar face, where the first drawing had the shadow colour.
    EXPECT_EQ(At(100, 20), theme.m_clrControlBorder) << "a slider not aligned to the top: line at its top";
    EXPECT_EQ(At(100, 22), vs2012paint::kLightFace);
}
}  // namespace vs2012docking
