// The base look of the ribbon, drawn over real ribbon elements into a DIB and sampled.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{
}  // namespace

// Draws ribbon elements with the base theme into a 48 by 40 DIB and checks single pixels, pixel
// counts and the colours the calls return. A test sets an element's rectangle and state, calls the
// theme, then samples points chosen to lie on an edge, inside a shape or just outside it. The
// constructor fills the DIB with paper, so a paper pixel means nothing was drawn there; a test
// refills it where an earlier drawing could be mistaken for a new one. GoogleTest builds a fresh
// fixture for each test, but ZUVIGlobalData is shared by them, so changes to it must be undone.
class VisualManagerRibbonLook : public ::testing::Test
{
protected:
    VisualManagerRibbonLook() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    // What a colour drawn on glass leaves in the DIB: the colour, fully opaque.
    static DWORD Opaque(COLORREF color) { return Argb(0xFF, GetRValue(color), GetGValue(color), GetBValue(color)); }

    // The order of these members matters: dc and dcCheck are built from dib, and destruction runs
    // backwards, so the theme goes first and dcCheck ends while the DC still exists.
    DibDC dib{48, 40};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager theme{TRUE};
    // A reference, not a copy, so expected colours are read at the moment of the check and follow
    // a test that changes the global data.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerRibbonLook, ApplicationButtonOnItsMenuIsRoundUnlessTheRibbonIsScenic)
{
    CZUVIRibbonBar bar;
    CZUVIRibbonMainButton button;
    button.SetParentRibbonBar(&bar);
    button.SetRect(CRect(4, 4, 44, 36));
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    // (24, 20) is the centre of the button's rectangle. (7, 7) is inside the rectangle but outside
    // the ellipse with half axes 20 and 16: (17/20)² + (13/16)² is about 1.38, more than 1.
    EXPECT_EQ(g.barFaceColor, At(24, 20));
    EXPECT_EQ(kThemePaperColor, At(7, 7)) << "outside the ellipse";

    // The DIB is not refilled for the scenic half: (4, 4) is a corner the ellipse cannot reach,
    // and the centre must change from the face colour to the lightened button colour.
    bar.SetScenicLook(TRUE);
    button.SetHighlighted(TRUE);
    theme.m_clrRibbonAppButton = RGB(40, 80, 160);
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    EXPECT_EQ(g.barDarkShadowColor, At(4, 4)) << "a hot square outline";
    EXPECT_EQ(CZUVIDrawManager::ColorMakeLighter(RGB(40, 80, 160), .1), At(24, 20));
}

TEST_F(VisualManagerRibbonLook, CategoryFrameIsOpenUnderItsTabAndTakesTheContextColourOnlyWhenTabsAreNotFilled)
{
    // With filled context tabs the top line keeps the ordinary shadow colour; without them it
    // takes context colour 6. The side and bottom edges keep the shadow colour in both runs.
    for (const BOOL bContextFill : {TRUE, FALSE})
    {
        SCOPED_TRACE(bContextFill);
        dib.Fill(kThemePaper);
        theme.m_bRibbonContextColorFill = bContextFill;
        theme.m_bRibbonFlatLook = TRUE;
        CZUVIRibbonCategory category;
        category.SetContextColor(6);
        // The tab ends at y = 4, where the category's frame begins, and covers x from 10 up to 24.
        // So x = 15 falls in the gap of the top line, while 5 and 30 fall on the line to its left
        // and right.
        category.GetTab().SetRect(CRect(10, 0, 24, 4));
        theme.OnDrawRibbonCategory(&dc, &category, CRect(2, 4, 42, 34));

        const COLORREF clrTop = bContextFill ? g.barShadowColor : theme.GetRibbonContextColor(6);
        EXPECT_EQ(clrTop, At(5, 4));
        EXPECT_EQ(g.barFaceColor, At(15, 4)) << "open under the tab";
        EXPECT_EQ(clrTop, At(30, 4));
        EXPECT_EQ(g.barShadowColor, At(40, 20)) << "right edge";
        EXPECT_EQ(g.barShadowColor, At(20, 32)) << "bottom edge";
        EXPECT_EQ(g.barFaceColor, At(20, 20));
    }
}

// The theme's panel menu drawing reaches the category through the virtual OnDrawRibbonCategory. An
// override therefore sees the parent popup that is set during the call, which cannot be seen
// afterwards because the old one is put back.
TEST_F(VisualManagerRibbonLook, PanelMenuCategoryIsDrawnAsThePopupsWhileItIsDrawn)
{
    // Records which popup the category belonged to while the theme drew it.
    struct RecordingTheme : CZUVIVisualManager
    {
        RecordingTheme() : CZUVIVisualManager(TRUE) {}
        void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override
        {
            // Recorded before the base class draws, so the entry shows what the caller had set up
            // for the drawing.
            seen.push_back(pCategory->GetParentMenuBar());
            CZUVIVisualManager::OnDrawRibbonCategory(pDC, pCategory, rect);
        }
        std::vector<CZUVIRibbonPanelMenuBar*> seen;
    } recorder;

    CZUVIRibbonPanelMenuBar minimisedPopup;
    CZUVIRibbonCategory category;
    // The category starts with a popup of its own. That makes putting the old value back
    // distinguishable from merely clearing it to null.
    category.SetParentMenuBar(&minimisedPopup);
    CZUVIRibbonPanelMenuBar menuBar;
    menuBar.SetPanel(nullptr);
    recorder.OnDrawRibbonPanelMenuCategory(&dc, &menuBar, CRect(2, 2, 46, 38));
    EXPECT_TRUE(recorder.seen.empty()) << "a popup without a panel has no category to draw";

    auto* pPanel = new CZUVIRibbonPanel;
    pPanel->SetParentCategory(&category);
    menuBar.SetPanel(pPanel);
    recorder.OnDrawRibbonPanelMenuCategory(&dc, &menuBar, CRect(2, 2, 46, 38));
    // Must be fatal, since front() on an empty vector is undefined. The exact count also shows
    // that the category is drawn once per call.
    ASSERT_EQ(1u, recorder.seen.size());
    EXPECT_EQ(&menuBar, recorder.seen.front());
    EXPECT_EQ(&minimisedPopup, category.GetParentMenuBar()) << "the category's own popup is given back";
    EXPECT_EQ(g.barFaceColor, At(20, 20));
}

TEST_F(VisualManagerRibbonLook, CategoryTabFillFollowsActiveHotAndFocusedStates)
{
    struct Case
    {
        const char* name;
        BOOL bActive, bHot, bFocused;
        int nContext;
        // A plain function pointer, which the lambdas without captures convert to. They cannot
        // reach the fixture's members, so the global data and the theme are passed in when the
        // case is checked.
        COLORREF (*fill)(const CZUVIGlobalData&, CZUVIVisualManager&);
    };
    // The rows also fix which state wins. The focused tab has context colour 2 as well, yet is
    // expected in the highlight colour, so focus goes before context; the last row has the same
    // context without focus and takes the context colour.
    const Case cases[] = {
        {"idle tab draws nothing", FALSE, FALSE, FALSE, 0, [](auto&, auto&) { return kThemePaperColor; }},
        {"hot tab is only outlined", FALSE, TRUE, FALSE, 0, [](auto&, auto&) { return kThemePaperColor; }},
        {"active tab", TRUE, FALSE, FALSE, 0, [](auto& g, auto&) { return g.barFaceColor; }},
        {"active hot tab", TRUE, TRUE, FALSE, 0, [](auto& g, auto&) { return g.windowColor; }},
        {"active focused tab", TRUE, FALSE, TRUE, 2, [](auto& g, auto&) { return g.barHighlightColor; }},
        {"active context tab", TRUE, FALSE, FALSE, 2, [](auto&, auto& t) { return t.GetRibbonContextColor(2); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(kThemePaper);
        CZUVIRibbonCategory category;
        category.SetContextColor(c.nContext);
        CZUVIRibbonTab& tab = category.GetTab();
        tab.SetRect(CRect(4, 4, 40, 30));
        tab.SetHighlighted(c.bHot);
        tab.SetFocused(c.bFocused);
        // The returned text colour is the same for all six rows; the state shows only in the fill
        // and the outline.
        EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonCategoryTab(&dc, &tab, c.bActive));
        EXPECT_EQ(c.fill(g, theme), At(20, 18));
        // The outline is sampled at x = 5, one pixel inside the tab's left edge at 4. Being active
        // or hot is enough to get it, so the hot row has an outline around an unfilled middle.
        EXPECT_EQ(c.bActive || c.bHot ? g.barShadowColor : kThemePaperColor, At(5, 18)) << "left outline";
    }
}

TEST_F(VisualManagerRibbonLook, CategoryTabSeparatorAndMinimisedRibbon)
{
    CZUVIRibbonBar bar;
    // The separator value of 40 is expected to show as the face colour scaled to 80, in the tab's
    // last column, x = 39. It is drawn even though the minimised ribbon leaves the tab itself
    // unfilled.
    bar.SetTabSeparatorValue(40);
    bar.SetRibbonState(CZUVIRibbonBar::StateMinimized);
    CZUVIRibbonCategory category;
    CZUVIRibbonTab& tab = category.GetTab();
    tab.SetParentRibbonBar(&bar);
    tab.SetRect(CRect(4, 4, 40, 30));

    // A minimised ribbon shows no tab as active until its panels drop down.
    theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE);
    EXPECT_EQ(CZUVIDrawManager::ScaleColor(g.barFaceColor, 80), At(39, 10)) << "separator";
    EXPECT_EQ(kThemePaperColor, At(20, 18));

    // Only the dropped-down state changes between the two calls, both of which pass TRUE for
    // active. The middle was just checked to be paper, so the face colour found next must come
    // from the second call.
    tab.SetDroppedDown(TRUE);
    theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE);
    EXPECT_EQ(g.barFaceColor, At(20, 18));
}

TEST_F(VisualManagerRibbonLook, PanelHighlightsItsCollapsedButtonAndAMenuPanelFillsItsCommandColumn)
{
    CZUVIRibbonPanel panel;
    // The collapsed button covers the same rectangle as the panel, and its highlight decides both
    // the fill and the returned text colour.
    panel.GetDefaultButton().SetRect(CRect(4, 4, 40, 36));
    panel.GetDefaultButton().SetHighlighted(TRUE);
    EXPECT_EQ(g.highlightTextColor, theme.OnDrawRibbonPanel(&dc, &panel, CRect(4, 4, 40, 36), CRect()));
    EXPECT_EQ(g.highlightColor, At(20, 20));
    EXPECT_EQ(g.barHighlightColor, At(39, 20)) << "outer frame";
    EXPECT_EQ(g.barShadowColor, At(3, 20)) << "inner frame, one pixel up and left";

    dib.Fill(kThemePaper);
    CZUVIRibbonMainPanel menu;
    // The commands frame is much smaller than the rectangle passed to the draw call. (5, 5) is
    // inside the frame and gets filled; (20, 20) is inside the panel rectangle but outside the
    // frame and must stay paper.
    menu.SetCommandsFrame(CRect(0, 0, 10, 10));
    EXPECT_EQ(theme.GetRibbonAreaTextColor(), theme.OnDrawRibbonPanel(&dc, &menu, CRect(4, 4, 40, 36), CRect()));
    EXPECT_EQ(g.barFaceColor, At(5, 5));
    EXPECT_EQ(kThemePaperColor, At(20, 20));
}

TEST_F(VisualManagerRibbonLook, PanelCaptionTakesTheActiveCaptionColourWhenThePanelIsHighlighted)
{
    CZUVIRibbonPanel panel;
    panel.SetName(L"Panel");
    theme.OnDrawRibbonPanelCaption(&dc, &panel, CRect(0, 20, 48, 36));
    EXPECT_EQ(g.inactiveCaptionColor, At(2, 22));
    EXPECT_EQ(kThemePaperColor, At(46, 22)) << "right end left free";

    panel.SetHighlighted(TRUE);
    // Calls the background step directly, without the caption text. Its rectangle ends at y = 10,
    // above the first caption that starts at y = 20, so the DIB needs no refill.
    EXPECT_EQ(g.captionTextColor, theme.OnFillRibbonPanelCaptionBackground(&dc, &panel, CRect(0, 0, 10, 10)));
    EXPECT_EQ(g.activeCaptionColor, At(5, 5));
}

// OnFillRibbonButton reports through its return value which text colour goes with the fill.
// kNoColor is the answer for a button on an ordinary panel, whose highlight does not show up as a
// fill either.
TEST_F(VisualManagerRibbonLook, ButtonFillByPlaceAndState)
{
    struct Case
    {
        const char* name;
        BOOL bMainPanel, bMenuMode, bHighlighted, bChecked, bDisabled;
        COLORREF (*answer)(const CZUVIGlobalData&);
        COLORREF (*fill)(const CZUVIGlobalData&);
    };
    // The flags follow the order main panel, menu mode, highlighted, checked, disabled. The row
    // named idle is in fact checked, which shows that a checked item in the application menu gets
    // no fill of its own and keeps the normal bar text colour.
    const Case cases[] = {
        {"application menu, highlighted", TRUE, FALSE, TRUE, FALSE, FALSE, [](auto& g) { return g.highlightTextColor; },
         [](auto& g) { return g.highlightColor; }},
        {"application menu, disabled", TRUE, FALSE, FALSE, FALSE, TRUE, [](auto& g) { return g.grayTextColor; },
         [](auto&) { return kThemePaperColor; }},
        {"application menu, idle", TRUE, FALSE, FALSE, TRUE, FALSE, [](auto& g) { return g.barTextColor; },
         [](auto&) { return kThemePaperColor; }},
        {"menu panel, highlighted", FALSE, TRUE, TRUE, FALSE, FALSE, [](auto& g) { return g.highlightTextColor; },
         [](auto& g) { return g.highlightColor; }},
        {"panel, highlighted", FALSE, FALSE, TRUE, FALSE, FALSE, [](auto&) { return kNoColor; },
         [](auto&) { return kThemePaperColor; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(kThemePaper);
        CZUVIRibbonButton button;
        button.SetRect(CRect(4, 4, 40, 30));
        button.SetInMainPanel(c.bMainPanel);
        button.SetInMenuModePanel(c.bMenuMode);
        button.SetHighlighted(c.bHighlighted);
        button.SetChecked(c.bChecked);
        button.SetDisabled(c.bDisabled);
        EXPECT_EQ(c.answer(g), theme.OnFillRibbonButton(&dc, &button));
        EXPECT_EQ(c.fill(g), At(20, 16));
    }
}

TEST_F(VisualManagerRibbonLook, CheckedButtonIsDitheredAndOnGlassFilledOpaque)
{
    CZUVIRibbonButton button;
    button.SetRect(CRect(4, 4, 40, 30));
    button.SetChecked(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    // A dither mixes colours from pixel to pixel, so the check only asks that the paper is gone
    // inside the button, and that it is still there outside at (2, 2).
    EXPECT_NE(kThemePaperColor, At(20, 16));
    EXPECT_EQ(kThemePaperColor, At(2, 2));

    // Zero clears the alpha byte too. Plain GDI drawing does not set alpha, so an opaque pixel
    // afterwards proves that the theme wrote it.
    dib.Fill(0);
    {
        // Glass drawing lasts as long as this object lives, so the braces end it before the pixel
        // is read.
        CZUVIDrawOnGlass glass;
        theme.OnFillRibbonButton(&dc, &button);
    }
    EXPECT_EQ(Opaque(g.windowColor), dib.Pixel(20, 16));
}

TEST_F(VisualManagerRibbonLook, EditFillsOnlyItsBoxWindowColouredWhileInUse)
{
    CZUVIRibbonEdit edit;
    edit.SetRect(CRect(0, 0, 48, 30));
    // The box takes only the right part of the edit. x = 20 is its left border column, x = 30 lies
    // inside it, and x = 10 is in the label area that the fill must leave alone.
    edit.SetEditRect(CRect(20, 4, 44, 26));
    edit.SetHighlighted(TRUE);
    EXPECT_EQ(kNoColor, theme.OnFillRibbonButton(&dc, &edit));
    EXPECT_EQ(g.windowColor, At(30, 15));
    EXPECT_EQ(g.barShadowColor, At(20, 15));
    EXPECT_EQ(kThemePaperColor, At(10, 15)) << "the label stays";
}

TEST_F(VisualManagerRibbonLook, ButtonBorderFollowsStateAndSplitsAroundTheMenuPart)
{
    CZUVIRibbonButton button;
    button.SetRect(CRect(4, 4, 40, 30));
    theme.OnDrawRibbonButtonBorder(&dc, &button);
    // Counts over the whole DIB rather than sampling one point, so a border in an unexpected place
    // would be noticed as well.
    EXPECT_EQ(0, CountColor(dib, g.barShadowColor, CRect(0, 0, 48, 40))) << "idle: no border";

    button.SetHighlighted(TRUE);
    // The menu part spans the full width below y = 20, so the dividing line is horizontal and lies
    // on its top row.
    button.SetMenuRect(CRect(4, 20, 40, 30));
    theme.OnDrawRibbonButtonBorder(&dc, &button);
    EXPECT_EQ(g.barHighlightColor, At(4, 10));
    EXPECT_EQ(g.barShadowColor, At(39, 10));
    EXPECT_EQ(g.barShadowColor, At(20, 20)) << "line between the parts";

    // Pressing swaps the light and dark sides to make the button look sunken. The second border
    // covers the same pixels as the first, so no refill is needed.
    button.SetPressed(TRUE);
    theme.OnDrawRibbonButtonBorder(&dc, &button);
    EXPECT_EQ(g.barShadowColor, At(4, 10));
    EXPECT_EQ(g.barHighlightColor, At(39, 10));
}

TEST_F(VisualManagerRibbonLook, SplitLineStaysOpaqueOnGlass)
{
    CZUVIRibbonButton button;
    button.SetRect(CRect(4, 4, 40, 30));
    // Here the menu part stands to the right of the command part, so the dividing line is
    // vertical, at x = 28. The line is checked apart from the border because its alpha has to be
    // opaque too.
    button.SetMenuRect(CRect(28, 4, 40, 30));
    button.SetHighlighted(TRUE);
    dib.Fill(0);
    {
        CZUVIDrawOnGlass glass;
        theme.OnDrawRibbonButtonBorder(&dc, &button);
    }
    EXPECT_EQ(Opaque(g.barShadowColor), dib.Pixel(28, 16));
}

TEST_F(VisualManagerRibbonLook, ComboDropButtonCarriesTheDropDownStateAndTheRibbonMark)
{
    // Records the combo button that reaches the toolbar's drop-button drawing.
    struct RecordingTheme : CZUVIVisualManager
    {
        RecordingTheme() : CZUVIVisualManager(TRUE) {}
        void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                   CZUVIToolbarButton* pButton) override
        {
            // The parameter is a general toolbar button, and DYNAMIC_DOWNCAST gives null for
            // another class. The two flags are then copied during the call, so the test does not
            // depend on the button outliving it.
            pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
            if (pCombo != nullptr)
            {
                bButtonDropped = pCombo->IsDroppedDown();
                bButtonRibbon = pCombo->IsRibbonCombo();
            }
            CZUVIVisualManager::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        }
        CZUVIToolbarComboBoxButton* pCombo = nullptr;
        // Neither FALSE nor TRUE, so the later comparison with the dropped state cannot pass on a
        // value that was never written.
        BOOL bButtonDropped = -1;
        BOOL bButtonRibbon = -1;
    } recorder;

    for (const BOOL bDropped : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDropped);
        dib.Fill(kThemePaper);
        recorder.OnDrawRibbonComboDropButton(&dc, nullptr, CRect(24, 4, 40, 30), FALSE, bDropped, FALSE);
        // The override fills the two flags only when the cast succeeds, so the checks below mean
        // something only once this holds. The pointer is compared with null and not followed.
        ASSERT_NE(nullptr, recorder.pCombo);
        EXPECT_EQ(bDropped, recorder.bButtonDropped);
        EXPECT_TRUE(recorder.bButtonRibbon);
        EXPECT_EQ(kThemePaperColor, At(10, 16)) << "only the drop button is drawn";
        EXPECT_NE(kThemePaperColor, At(32, 16));
    }
}

TEST_F(VisualManagerRibbonLook, StatusBarPaneIsFramedOnlyWhileHighlighted)
{
    struct Case
    {
        const char* name;
        BOOL bHighlighted, bPressed;
        COLORREF (*topLeft)(const CZUVIGlobalData&);
        COLORREF (*bottomRight)(const CZUVIGlobalData&);
    };
    // The first row is pressed but not highlighted and expects no frame, so being pressed has no
    // effect on its own. Among the highlighted rows, pressing swaps the light and dark sides.
    const Case cases[] = {
        {"idle", FALSE, TRUE, [](auto&) { return kThemePaperColor; }, [](auto&) { return kThemePaperColor; }},
        {"hot", TRUE, FALSE, [](auto& g) { return g.barHighlightColor; }, [](auto& g) { return g.barShadowColor; }},
        {"pressed", TRUE, TRUE, [](auto& g) { return g.barShadowColor; }, [](auto& g) { return g.barHighlightColor; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(kThemePaper);
        CZUVIStatusBarPaneInfo pane;
        // Moved in by one pixel, the rectangle covers x from 5 up to 39, so the frame's left and
        // right columns are 5 and 38.
        pane.rect = CRect(4, 4, 40, 30);
        pane.bHighlighted = c.bHighlighted;
        pane.bPressed = c.bPressed;
        EXPECT_EQ(kNoColor, theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane));
        EXPECT_EQ(kThemePaperColor, At(4, 16)) << "the frame sits one pixel inside";
        EXPECT_EQ(c.topLeft(g), At(5, 16));
        EXPECT_EQ(c.bottomRight(g), At(38, 16));
        EXPECT_EQ(kThemePaperColor, At(20, 16));
    }
}

TEST_F(VisualManagerRibbonLook, RecentFileItemHighlightsTheHotPart)
{
    CZUVIRecentFileButton item;
    item.SetRect(CRect(0, 0, 48, 20));
    // The menu part begins at x = 36, so (40, 10) samples that part and (10, 10) the command part.
    item.SetMenuRect(CRect(36, 0, 48, 20));
    // A part is hot only while the mouse is over the item.
    item.SetHighlighted(TRUE);
    item.SetMenuPartHighlighted(TRUE);
    // Only the menu part is hot, so no text colour is asked for. Once the command part is hot as
    // well, the fill reaches it and the highlight text colour is returned.
    EXPECT_EQ(kNoColor, theme.OnFillRibbonRecentFileButton(&dc, &item, nullptr));
    EXPECT_EQ(g.highlightColor, At(40, 10));
    EXPECT_EQ(kThemePaperColor, At(10, 10));

    item.SetCommandPartHighlighted(TRUE);
    EXPECT_EQ(g.highlightTextColor, theme.OnFillRibbonRecentFileButton(&dc, &item, nullptr));
    EXPECT_EQ(g.highlightColor, At(10, 10));
}

TEST_F(VisualManagerRibbonLook, RecentFileItemAsksForLightTextUnderALightHighlightText)
{
    // The fixture's reference is const, so changing the colour needs a second, writable one.
    CZUVIGlobalData& data = ZUVIGlobalData;
    const COLORREF clrSaved = data.highlightTextColor;
    CZUVIRecentFileButton item;
    // The two middle pairs sit on either side of the limit. With all channels at 193 the colour
    // counts as light and the flag is FALSE; with blue at 192 it is TRUE although red and green
    // are 255, so one channel is enough to fail.
    for (const auto& [clrHighlightText, bDark] :
         {std::pair{RGB(255, 255, 255), FALSE}, std::pair{RGB(193, 193, 193), FALSE},
          std::pair{RGB(255, 255, 192), TRUE}, std::pair{RGB(0, 0, 0), TRUE}})
    {
        data.highlightTextColor = clrHighlightText;
        // Set to a value that is neither FALSE nor TRUE, so the check fails if the theme leaves
        // the flag alone. The item is not highlighted here, and the flag is still expected.
        BOOL bDarkText = -1;
        theme.OnFillRibbonRecentFileButton(&dc, &item, &bDarkText);
        EXPECT_EQ(bDark, bDarkText) << std::hex << clrHighlightText;
    }
    // The checks in the loop are not fatal, so this line is reached even after a mismatch and
    // later tests see the saved colour again.
    data.highlightTextColor = clrSaved;
}

TEST_F(VisualManagerRibbonLook, CaptionButtonDrawsAGlyphOnlyForSystemCommands)
{
    for (const UINT nCommand : {UINT(SC_CLOSE), UINT(SC_MINIMIZE), 1234u})
    {
        SCOPED_TRACE(nCommand);
        dib.Fill(kThemePaper);
        CZUVIRibbonCaptionButton button;
        button.SetID(nCommand);
        button.SetRect(CRect(8, 8, 40, 32));
        button.SetLightBackground(TRUE);
        theme.OnDrawRibbonCaptionButton(&dc, &button);
        const CRect face(8, 8, 40, 32);
        // Ink is whatever is no longer paper: the face has 32 × 24 = 768 pixels, less those still
        // in the paper colour. An ordinary command ID must leave all 768 untouched.
        const int nInk = face.Width() * face.Height() - CountColor(dib, kThemePaperColor, face);
        if (nCommand == 1234u)
            EXPECT_EQ(0, nInk);
        else
            EXPECT_GT(nInk, 0);
    }
}

TEST_F(VisualManagerRibbonLook, MissingImageBallIsGreenOrGrey)
{
    theme.OnDrawDefaultImage(&dc, CRect(0, 0, 48, 40), FALSE);
    EXPECT_EQ(RGB(160, 208, 128), At(24, 20));
    EXPECT_EQ(kThemePaperColor, At(4, 4));
    // Drawn over the green ball without a refill; the centre turning grey shows that the second
    // ball covers the first.
    theme.OnDrawDefaultImage(&dc, CRect(0, 0, 48, 40), TRUE);
    EXPECT_EQ(g.grayTextColor, At(24, 20));
}

TEST_F(VisualManagerRibbonLook, ContextCaptionFillsWithItsContextColour)
{
    CZUVIRibbonContextCaption caption;
    caption.SetRect(CRect(4, 4, 40, 20));
    // The bar text colour comes back even when there is nothing to fill, so the result alone does
    // not tell whether a context is set.
    EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonContextCaption(&dc, &caption));
    EXPECT_EQ(kThemePaperColor, At(20, 10)) << "no context: nothing drawn";

    caption.SetContextColor(4);
    EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonContextCaption(&dc, &caption));
    EXPECT_EQ(theme.GetRibbonContextColor(4), At(20, 10));
}

TEST_F(VisualManagerRibbonLook, SliderColoursAndZoomButton)
{
    struct Case
    {
        BOOL bHighlighted, bPressed, bDisabled;
        COLORREF (*pen)(const CZUVIGlobalData&);
        COLORREF (*brush)(const CZUVIGlobalData&);
    };
    // The flags are highlighted, pressed, disabled. Pressed wins over highlighted for the brush,
    // and the disabled row differs from the normal one only in the pen.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, [](auto& g) { return g.barDarkShadowColor; }, [](auto& g) { return g.barFaceColor; }},
        {TRUE, FALSE, FALSE, [](auto& g) { return g.barDarkShadowColor; }, [](auto& g) { return g.barHighlightColor; }},
        {TRUE, TRUE, FALSE, [](auto& g) { return g.barDarkShadowColor; }, [](auto& g) { return g.barShadowColor; }},
        {FALSE, FALSE, TRUE, [](auto& g) { return g.barShadowColor; }, [](auto& g) { return g.barFaceColor; }},
    };
    for (const Case& c : cases)
    {
        COLORREF clrPen = 0;
        COLORREF clrBrush = 0;
        theme.GetRibbonSliderColors(nullptr, c.bHighlighted, c.bPressed, c.bDisabled, clrPen, clrBrush);
        EXPECT_EQ(c.pen(g), clrPen);
        EXPECT_EQ(c.brush(g), clrBrush);
    }
}

// On 8 bits per pixel and under high contrast the buttons are drawn with lines, without faces.
TEST_F(VisualManagerRibbonLook, ZoomButtonOnFewColoursOrHighContrastIsDrawnWithLines)
{
    {
        // Limited to this block, so the high contrast half below runs at the usual colour depth
        // and each condition is tested by itself.
        CZUVIScopedValue<int> fewColours(ZUVIGlobalData.bitsPerPixel, 8);
        // A plus button: the bar and the stroke cross near the centre; a minus button has no stroke.
        theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), FALSE, FALSE, FALSE, FALSE);
        // (21, 18) lies on the plus's upright stroke, above the bar; (17, 21) lies on the bar,
        // left of the stroke. For the minus button the first point must show the face colour
        // instead.
        EXPECT_EQ(g.barDarkShadowColor, At(21, 18));
        EXPECT_EQ(g.barDarkShadowColor, At(17, 21));
        dib.Fill(kThemePaper);
        theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), TRUE, FALSE, FALSE, FALSE);
        EXPECT_EQ(g.barFaceColor, At(21, 18));
        EXPECT_EQ(g.barDarkShadowColor, At(17, 21));
        // Still null after both buttons, so drawing with lines does not go on to render the stored
        // faces.
        EXPECT_EQ(nullptr, theme.m_pZoomButtonImages);
    }
    CZUVIScopedValue<int> highContrast(ZUVIGlobalData.isHighContrastWhite, 1);
    COLORREF clrPen = 0;
    COLORREF clrBrush = 0;
    // The expected pen and brush are asked from the theme while high contrast is on, so the test
    // does not assume which colours that mode uses.
    theme.GetRibbonSliderColors(nullptr, FALSE, FALSE, FALSE, clrPen, clrBrush);
    dib.Fill(kThemePaper);
    theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(clrPen, At(21, 18));
    EXPECT_EQ(clrBrush, At(16, 17));
    EXPECT_EQ(nullptr, theme.m_pZoomButtonImages);
}

// Six faces of 15 x 15 (a circle of radius 7): minus then plus, each normal, highlighted and pressed,
// rendered once with alpha around the disc.
TEST_F(VisualManagerRibbonLook, ZoomButtonFacesAreRenderedOnceIntoSixCells)
{
    // This first draw is what fills the store, so it has to come before the pointer is taken.
    theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), TRUE, FALSE, FALSE, FALSE);
    const CZUVIToolBarImages* pFaces = theme.m_pZoomButtonImages.get();
    // Asks whether Direct2D can be had on this machine. If not, the store must have stayed empty
    // and the rest is skipped; the manager is released when the if statement ends.
    if (std::unique_ptr<CZUVIGraphicsManager> d2d(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
        d2d == nullptr)
    {
        EXPECT_EQ(nullptr, pFaces);
        GTEST_SKIP() << "the faces are rendered by Direct2D only, which does not draw here (32-bit Wine has no "
                        "OpenGL): the buttons are drawn with lines";
    }
    ASSERT_NE(nullptr, pFaces);
    EXPECT_EQ(6, pFaces->GetCount());
    EXPECT_EQ(CSize(15, 15), CSize(pFaces->GetImageSize()));
    EXPECT_EQ(32, pFaces->GetBitsPerPixel());

    HBITMAP strip = pFaces->GetImageWell();
    // The faces lie side by side in one strip, so column x of a cell is at cell × 15 + x; for cell
    // 4 and x = 7 that is 67.
    const auto face = [strip](int cell, int x, int y) { return StripPixel(strip, cell * 15 + x, y); };
    const DWORD pen = Opaque(g.barDarkShadowColor);
    // Distances are from the centre (7, 7) with radius 7. The corner is about 9.9 away and so
    // transparent; (3, 10) is 5 away, inside the disc but off both strokes. (7, 5) lies on the
    // upright stroke, which only cells 3 to 5 have.
    for (int cell = 0; cell < 6; ++cell)
    {
        SCOPED_TRACE(cell);
        EXPECT_EQ(0u, face(cell, 0, 0)) << "transparent outside the disc";
        EXPECT_EQ(0xFFu, face(cell, 3, 10) >> 24) << "opaque inside";
        EXPECT_EQ(pen, face(cell, 4, 7)) << "the minus bar";
        EXPECT_EQ(cell >= 3, face(cell, 7, 5) == pen) << "the plus bar";
    }
    EXPECT_NE(face(0, 3, 10), face(1, 3, 10)) << "highlighted";
    EXPECT_NE(face(0, 3, 10), face(2, 3, 10)) << "pressed";

    // Drawn from the faces: the same store, the disabled face at half opacity over the paper.
    dib.Fill(kThemePaper);
    theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), FALSE, TRUE, TRUE, FALSE);
    // The same pointer means this draw used the faces already rendered instead of building new
    // ones.
    EXPECT_EQ(pFaces, theme.m_pZoomButtonImages.get());
    // The face's centre (7, 7) lands on the rectangle's centre (20, 20), a shift of 13. So (20,
    // 18) is face pixel (7, 5) on the plus stroke, and (14, 14) is face pixel (1, 1), outside the
    // disc.
    EXPECT_EQ(g.barDarkShadowColor, At(20, 18)) << "plus bar";
    EXPECT_EQ(kThemePaperColor, At(14, 14)) << "outside the disc";
    dib.Fill(kThemePaper);
    theme.OnDrawSliderZoomButton(&dc, nullptr, CRect(4, 4, 36, 36), TRUE, FALSE, FALSE, TRUE);
    // Weighs the face by 127 and the paper by 128 out of 255 and cuts off the fraction: 0 over
    // 0xFE gives 254 × 128 / 255 = 127. The constants passed below are the paper's channels.
    const auto half = [](BYTE over, BYTE under) { return BYTE((over * 127 + under * 128) / 255); };
    const COLORREF clrHalfPen =
        RGB(half(GetRValue(g.barDarkShadowColor), 0xFE), half(GetGValue(g.barDarkShadowColor), 0),
            half(GetBValue(g.barDarkShadowColor), 0xFE));
    // A tolerance of 2 per channel leaves room for a blend that rounds differently from the
    // integer formula above.
    EXPECT_TRUE(ColorNear(At(17, 20), clrHalfPen, 2)) << std::hex << At(17, 20);

    // The faces hold colours fixed when they were rendered, so a change of system colours has to
    // drop them. pFaces points into that store and must not be used after this.
    theme.OnUpdateSystemColors();
    EXPECT_EQ(nullptr, theme.m_pZoomButtonImages);
}

TEST_F(VisualManagerRibbonLook, ProgressBarFillsInsideItsFilledPartAndStaysOpaqueOnGlass)
{
    // The second rectangle is the filled part, up to x = 20. (10, 10) is within it, (30, 10) is in
    // the empty rest, and (10, 2) is on the top outline.
    theme.OnDrawRibbonProgressBar(&dc, nullptr, CRect(2, 2, 46, 20), CRect(2, 2, 20, 20), FALSE);
    EXPECT_EQ(g.highlightColor, At(10, 10));
    EXPECT_EQ(g.barShadowColor, At(10, 2));
    EXPECT_EQ(kThemePaperColor, At(30, 10));

    dib.Fill(0);
    {
        CZUVIDrawOnGlass glass;
        theme.OnDrawRibbonProgressBar(&dc, nullptr, CRect(2, 2, 46, 20), CRect(2, 2, 20, 20), FALSE);
    }
    EXPECT_EQ(0xFFu, dib.Pixel(10, 10) >> 24);
    // Sampled beyond the filled part, so the alpha found here comes from the outline and not from
    // the fill.
    EXPECT_EQ(0xFFu, dib.Pixel(30, 2) >> 24) << "outline";
}

TEST_F(VisualManagerRibbonLook, CaptionDocumentTabBorderAndColours)
{
    CZUVIRibbonCaptionMDITab tab;
    tab.SetRect(CRect(4, 4, 40, 30));
    theme.OnDrawRibbonCaptionMDITab(&dc, &tab);
    EXPECT_EQ(0, CountColor(dib, g.barShadowColor, CRect(0, 0, 48, 40))) << "idle tab: no border";
    EXPECT_EQ(kNoColor, theme.GetRibbonCaptionMDITabColor(&tab));

    tab.SetChecked(TRUE);
    theme.OnDrawRibbonCaptionMDITab(&dc, &tab);
    EXPECT_EQ(g.barShadowColor, At(4, 20));
    EXPECT_EQ(g.barShadowColor, At(20, 4));
    EXPECT_EQ(g.barShadowColor, At(39, 20));
    // The border call leaves the inside unpainted. The same pixel turns to the face colour further
    // down, after the text call, which shows that the tab's background is filled there.
    EXPECT_EQ(kThemePaperColor, At(20, 28)) << "open at the bottom";
    EXPECT_EQ(g.barFaceColor, theme.GetRibbonCaptionMDITabColor(&tab));
    EXPECT_EQ(g.barTextColor, theme.OnDrawRibbonCaptionMDIButtonText(&dc, &tab));
    EXPECT_EQ(g.barFaceColor, At(20, 28));
}

TEST_F(VisualManagerRibbonLook, AutoHideButtonDrawsThreeDotsFromTheRight)
{
    // kNoColor is passed for both colours, and the dots are then expected in the bar text colour.
    // The returned value is the left end of the drawing.
    const int nEnd = theme.OnDrawRibbonAutoHideButton(&dc, CRect(0, 0, 48, 12), FALSE, kNoColor, kNoColor);
    const int d = ZUVIGlobalUtils.ScaleForDpi(3);
    // The three dots take 9 × d altogether, 3 × d each; with d = 3 the drawing would end at 48 -
    // 27 = 21. The first dot is looked for between 48 - 3d and 48 - 2d, and nothing may lie left
    // of the end.
    EXPECT_EQ(48 - 9 * d, nEnd);
    EXPECT_GT(CountColor(dib, g.barTextColor, CRect(48 - 3 * d, 0, 48 - 2 * d, 12)), 0);
    EXPECT_EQ(0, CountColor(dib, g.barTextColor, CRect(0, 0, nEnd, 12)));
}

TEST_F(VisualManagerRibbonLook, KeyTipOfADisabledElementUsesTheDisabledColour)
{
    // Without visual styles for tooltips the tip takes the system's info colours.
    struct UnstyledTheme : CZUVIVisualManager
    {
        UnstyledTheme() : CZUVIVisualManager(TRUE) { m_pfnDrawThemeBackground = nullptr; }
    } unstyled;
    CZUVIRibbonButton element;
    element.SetDisabled(TRUE);
    {
        // Transparent mode keeps the text from painting a background box behind its letters, and
        // the block limits it to this one call.
        CZUVIBkModeSelector transparent(dc, TRANSPARENT);
        unstyled.OnDrawRibbonKeyTip(&dc, &element, CRect(4, 4, 44, 36), L"w");
    }
    // Where the letter's pixels fall depends on the font, so they are counted instead of sampled.
    // The area is one pixel smaller on each side to leave the frame out.
    EXPECT_GT(CountColor(dib, g.buttonShadowColor, CRect(5, 5, 43, 35)), 0);
    EXPECT_EQ(::GetSysColor(COLOR_INFOTEXT), At(4, 20)) << "frame";
}

TEST_F(VisualManagerRibbonLook, LinkColoursFollowTheLinkState)
{
    CZUVIRibbonHyperlink link;
    EXPECT_EQ(g.hotLightColor, theme.GetRibbonHyperlinkTextColor(&link));
    link.SetHighlighted(TRUE);
    EXPECT_EQ(g.hotLightHoverColor, theme.GetRibbonHyperlinkTextColor(&link));
    // The link is still highlighted at this point, so the result shows that disabled wins over
    // hot.
    link.SetDisabled(TRUE);
    EXPECT_EQ(theme.GetDisabledTextColor(), theme.GetRibbonHyperlinkTextColor(&link));
}

TEST_F(VisualManagerRibbonLook, PanelMarginSetsTheApplicationMenuApart)
{
    // A missing category is a valid argument and gets the same margin as one with an ordinary
    // panel.
    EXPECT_EQ(2, theme.GetRibbonPanelMarginTop(nullptr));
    CZUVIRibbonCategory plain;
    plain.AddPanel(L"Plain");
    EXPECT_EQ(2, theme.GetRibbonPanelMarginTop(&plain));

    struct Case
    {
        BOOL bBackstage, bScenic;
        int nMargin;
    };
    // Only the classic application menu gets the wider margin of 4; the scenic look goes back to
    // 2, and the backstage view has none.
    for (const Case& c : {Case{FALSE, FALSE, 4}, Case{FALSE, TRUE, 2}, Case{TRUE, FALSE, 0}})
    {
        auto* pMenu = new CZUVIRibbonMainPanel;
        pMenu->SetBackstage(c.bBackstage);
        pMenu->SetScenicLook(c.bScenic);
        CZUVIRibbonCategory category;
        category.InsertPanel(pMenu);
        EXPECT_EQ(c.nMargin, theme.GetRibbonPanelMarginTop(&category)) << c.bBackstage << c.bScenic;
    }
}

TEST_F(VisualManagerRibbonLook, CaptionTextIsTheFrameTitlePlacedAsTheBarAsks)
{
    CFrameWnd frame;
    // STATIC is a window class built into Windows, so nothing has to be registered. The windows
    // are created without WS_VISIBLE and do not appear on screen.
    frame.Attach(::CreateWindowW(L"STATIC", L"W", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    CZUVIRibbonBar bar;
    // The bar is a child of the frame and has an empty text of its own, so any letter drawn can
    // come only from the frame's title.
    bar.Attach(
        ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 200, 40, frame.GetSafeHwnd(), nullptr, nullptr, nullptr));
    const COLORREF clrText = theme.GetRibbonMDIButtonsMetric(&bar, TRUE);
    // If the text colour equalled the paper, the search below would take column 0 for text in an
    // empty DIB.
    ASSERT_NE(kThemePaperColor, clrText);

    // The first column that shows text, or -1.
    auto firstInk = [&]
    {
        for (int x = 0; x < dib.Width(); ++x)
            if (CountColor(dib, clrText, CRect(x, 0, x + 1, dib.Height())) > 0)
                return x;
        return -1;
    };
    const CRect textRect(0, 0, 48, 40);
    bar.SetCaptionHidden(TRUE);
    theme.OnDrawRibbonCaption(&dc, &bar, textRect, textRect);
    EXPECT_EQ(-1, firstInk()) << "the bar draws its caption itself";

    bar.SetCaptionHidden(FALSE);
    theme.OnDrawRibbonCaption(&dc, &bar, textRect, textRect);
    const int nLeft = firstInk();
    EXPECT_GE(nLeft, 0);

    // Without this refill the left-aligned text would still be there and would be found first.
    dib.Fill(kThemePaper);
    bar.SetCaptionCentered(TRUE);
    theme.OnDrawRibbonCaption(&dc, &bar, textRect, textRect);
    EXPECT_GT(firstInk(), nLeft + 10) << "centred";

    // The wrappers give up their handles before they are destroyed, because a CWnd destructor
    // would otherwise try to destroy a window it still holds. Destroying the frame's window then
    // takes the child window with it.
    bar.Detach();
    ::DestroyWindow(frame.Detach());
}
