// The base theme's colour answers for bars, tabs and the ribbon in black and in white high contrast,
// forced on the global data whatever the system's own setting.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>

namespace
{
// Gives every global colour a getter may answer with a value of its own, so that an answer taken
// from the wrong one shows (the system's colours share values: black text, white windows).
class ScopedDistinctColors
{
public:
    // The formula gives each index its own colour: 0 becomes RGB(20, 230, 40) and 13, the last,
    // becomes RGB(176, 74, 131). The channels stay within a byte up to index 19, so the table can
    // grow to 20 entries before green drops below zero.
    ScopedDistinctColors()
    {
        for (size_t i = 0; i < std::size(kMembers); ++i)
        {
            // The old value has to be read before the next line overwrites it.
            m_saved[i] = ZUVIGlobalData.*kMembers[i];
            ZUVIGlobalData.*kMembers[i] = RGB(20 + 12 * i, 230 - 12 * i, 40 + 7 * i);
        }
    }
    ~ScopedDistinctColors()
    {
        for (size_t i = 0; i < std::size(kMembers); ++i)
            ZUVIGlobalData.*kMembers[i] = m_saved[i];
    }
    // A copy would write the saved colours back in its own destructor as well, ending the distinct
    // colours while the first object is still alive.
    ScopedDistinctColors(const ScopedDistinctColors&) = delete;
    ScopedDistinctColors& operator=(const ScopedDistinctColors&) = delete;

private:
    // Pointers to members let the constructor and destructor walk the same list, so a colour added
    // here is both replaced and restored. A getter's possible wrong sources belong here as well as
    // the right ones.
    static constexpr COLORREF CZUVIGlobalData::*kMembers[] = {
        &CZUVIGlobalData::barTextColor,       &CZUVIGlobalData::windowTextColor,
        &CZUVIGlobalData::grayTextColor,      &CZUVIGlobalData::highlightColor,
        &CZUVIGlobalData::highlightTextColor, &CZUVIGlobalData::buttonTextColor,
        &CZUVIGlobalData::buttonFaceColor,    &CZUVIGlobalData::windowColor,
        &CZUVIGlobalData::barWindowColor,     &CZUVIGlobalData::barFaceColor,
        &CZUVIGlobalData::barShadowColor,     &CZUVIGlobalData::barDarkShadowColor,
        &CZUVIGlobalData::barHighlightColor,  &CZUVIGlobalData::activeCaptionGradientColor,
    };
    // Uses the same index as kMembers, whose size it follows.
    COLORREF m_saved[std::size(kMembers)] = {};
};

// One of the two high-contrast modes for the life of the object.
class ScopedHighContrast
{
public:
    // Both flags are set, not just the wanted one. On a system already in the other high-contrast
    // mode, both would otherwise be on together.
    explicit ScopedHighContrast(bool black)
        : m_black(ZUVIGlobalData.isHighContrastBlack, black ? 1 : 0),
          m_white(ZUVIGlobalData.isHighContrastWhite, black ? 0 : 1)
    {
    }

private:
    CZUVIScopedValue<int> m_black;
    CZUVIScopedValue<int> m_white;
};

// A tab control drawn as buttons, a real window destroyed with the object.
class ButtonTabs : public CZUVITabCtrl
{
public:
    // Creates the common control directly, with CWnd's own CreateEx, as a popup that needs no
    // parent. TCS_BUTTONS is a window style, so the button look needs a real window.
    ButtonTabs() { CWnd::CreateEx(0, WC_TABCONTROL, nullptr, WS_POPUP | TCS_BUTTONS, CRect(0, 0, 60, 20), nullptr, 0); }
    // Destroyed here while the object is still a complete ButtonTabs, before the base destructors
    // run.
    ~ButtonTabs() { DestroyWindow(); }
};
}  // namespace

class VisualManagerHighContrast : public ThemePaperTest<48, 40>
{
protected:
    // The base class is built before this member and destroyed after it, so the distinct colours
    // last for the test body and are gone before the base's cleanup.
    ScopedDistinctColors colors;
};

// The objects are set up once and shared by both modes. The table then pairs each getter with the
// colour expected in black and in white, and the loop at the end runs the whole table under each
// mode.
TEST_F(VisualManagerHighContrast, BarTabAndRibbonColorsInBothModes)
{
    CZUVIOutlookButton outlook(100, 0);
    CZUVIOutlookButton outlookDisabled(100, CZUVIToolbarButton::StateDisabled);
    CZUVICaptionBar messageBar;
    messageBar.SetMessageBarMode(TRUE);
    ButtonTabs tabs;
    // Fatal on failure, because the two tab cases would otherwise be asked about a control without
    // a window and its styles.
    ASSERT_NE(tabs.GetSafeHwnd(), nullptr);
    CZUVIRibbonCategory contextCategory;
    contextCategory.SetContextColor(1);
    CZUVIRibbonTab& tab = contextCategory.GetTab();
    // Rectangles are given by hand, as no layout runs here, and they lie inside the 48 by 40
    // surface.
    tab.SetRect(CRect(4, 4, 40, 30));
    CZUVIRibbonButton ownTextButton;
    ownTextButton.SetOwnTextColor(TRUE);
    ownTextButton.SetRect(CRect(4, 4, 40, 30));
    CZUVIRibbonContextCaption caption;
    caption.SetContextColor(1);
    caption.SetRect(CRect(4, 4, 40, 20));
    // Turns the two output parameters into a pair, pen first and brush second, so that a table row
    // can pick one. Both start as kNoColor, so a value the theme fails to set would not match the
    // expected colours.
    const auto sliderColors = [&](BOOL bHighlighted, BOOL bDisabled)
    {
        COLORREF pen = kNoColor, brush = kNoColor;
        theme.GetRibbonSliderColors(nullptr, bHighlighted, FALSE, bDisabled, pen, brush);
        return std::make_pair(pen, brush);
    };

    struct Case
    {
        const char* name;
        // A function and not a value: the call has to happen inside the loop, after the contrast
        // flags are set. A stored answer would come from the system's mode.
        std::function<COLORREF()> answer;
        COLORREF black, white;
    };
    // The expected colours are read once, here, which works because the modes change flags and not
    // the colours. Just one row differs between the modes: the ribbon tabs area answers the button
    // text colour in black and kNoColor in white. The gradient row expects the highlight colour
    // although the global gradient colour has a value of its own.
    const Case cases[] = {
        {"Outlook button text", [&] { return theme.GetToolbarButtonTextColor(&outlook, 0); }, g.windowTextColor,
         g.windowTextColor},
        {"disabled Outlook button text", [&] { return theme.GetToolbarButtonTextColor(&outlookDisabled, 0); },
         g.grayTextColor, g.grayTextColor},
        {"active caption gradient", [&] { return theme.GetActiveCaptionGradientColor(FALSE); }, g.highlightColor,
         g.highlightColor},
        {"message bar text", [&] { return theme.GetCaptionBarTextColor(&messageBar); }, g.barTextColor, g.barTextColor},
        {"caption bar text", [&] { return theme.GetCaptionBarTextColor(nullptr); }, g.barTextColor, g.barTextColor},
        {"selected button tab text", [&] { return theme.GetTabCtrlTextColor(&tabs, TRUE, FALSE, FALSE, FALSE); },
         g.highlightTextColor, g.highlightTextColor},
        {"pushed button tab text", [&] { return theme.GetTabCtrlTextColor(&tabs, FALSE, FALSE, TRUE, FALSE); },
         g.highlightTextColor, g.highlightTextColor},
        {"ribbon tabs area text", [&] { return theme.OnDrawRibbonTabsArea(&dc, nullptr, CRect(0, 0, 48, 20)); },
         g.buttonTextColor, kNoColor},
        {"active category tab text", [&] { return theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE); },
         g.highlightTextColor, g.highlightTextColor},
        {"idle category tab text", [&] { return theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE); }, g.barTextColor,
         g.barTextColor},
        {"ribbon button with its own text colour", [&] { return theme.OnFillRibbonButton(&dc, &ownTextButton); },
         g.windowTextColor, g.windowTextColor},
        {"first context colour", [&] { return theme.GetRibbonContextColor(1); }, RGB(255, 0, 0), RGB(255, 0, 0)},
        {"seventh context colour", [&] { return theme.GetRibbonContextColor(7); }, RGB(255, 0, 255), RGB(255, 0, 255)},
        {"context caption text", [&] { return theme.OnDrawRibbonContextCaption(&dc, &caption); }, g.barTextColor,
         g.barTextColor},
        {"ribbon status pane text", [&] { return theme.OnDrawRibbonStatusBarPane(&dc, nullptr, nullptr); },
         g.windowTextColor, g.windowTextColor},
        {"hot slider brush", [&] { return sliderColors(TRUE, FALSE).second; }, g.highlightColor, g.highlightColor},
        {"hot slider pen", [&] { return sliderColors(TRUE, FALSE).first; },
         CZUVIDrawManager::GetContrastColor(g.highlightColor, kNoColor),
         CZUVIDrawManager::GetContrastColor(g.highlightColor, kNoColor)},
        {"idle slider brush", [&] { return sliderColors(FALSE, FALSE).second; }, g.windowColor, g.windowColor},
        {"disabled slider pen", [&] { return sliderColors(FALSE, TRUE).first; }, g.barShadowColor, g.barShadowColor},
        {"ribbon edit label", [&] { return theme.GetRibbonEditLabelColor(nullptr); }, g.windowTextColor,
         g.windowTextColor},
        {"backstage text", [&] { return theme.GetBackstageTextColor(); }, g.barTextColor, g.barTextColor},
    };
    for (const bool black : {true, false})
    {
        // Lives for one pass of the loop, so the black mode is undone before the white one is set.
        ScopedHighContrast highContrast(black);
        for (const Case& c : cases)
            EXPECT_EQ(c.answer(), black ? c.black : c.white) << c.name << (black ? ", black" : ", white");
    }
    // Checked after the last ScopedHighContrast has gone out of scope, to catch a flag left set
    // for the tests that follow.
    EXPECT_FALSE(g.IsHighContrastMode()) << "the system's own setting is back";
}
