// The Office XP colour set: every field from the system colours by the theme's integer rules, for
// several schemes; what a change of the highlight alone changes; the tab face's lightness rule; the
// plain set at 8 bits and in high contrast; the gripper patterns; and the brushes kept in step.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using xptest::BrushColor;
using xptest::Scheme;
using xptest::ScopedScheme;

// Blends two colours with weights in 255ths, adding before the one truncating division. The
// weights must not add up to more than 255, or a channel could overflow; the callers use 219 + 36,
// 215 + 40 and 178 + 77. For 250 and 200 at 219 and 36 the result is 61950 / 255 = 242.
COLORREF Mix(COLORREF a, int wa, COLORREF b, int wb)
{
    return RGB((GetRValue(a) * wa + GetRValue(b) * wb) / 255, (GetGValue(a) * wa + GetGValue(b) * wb) / 255,
               (GetBValue(a) * wa + GetBValue(b) * wb) / 255);
}

// Scales each channel, truncates and caps at 255. The cap matters above 100 percent: 240 at 110
// percent would be 264 and becomes 255.
COLORREF Percent(COLORREF c, int p)
{
    const auto channel = [p](int v) { return std::min(255, v * p / 100); };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

// Each channel times the percentage, rounded halves up in integers.
COLORREF Factor(COLORREF c, int p)
{
    // There is no cap here, so the percentage must stay at or below 100. For 25 at 86 percent,
    // (2150 + 50) / 100 gives 22, where the truncating Percent would give 21. A field must
    // therefore use the right one of the two helpers.
    const auto channel = [p](int v) { return (v * p + 50) / 100; };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

// The fields the rules fix, as the rules give them.
struct ExpectedSet
{
    COLORREF menuBkgnd, barBkgnd, menuImageMargin, inactiveTabText, highlight, highlightDn, highlightBorder,
        highlightChecked, separator, paneBorder, menuBorder, floatBorder, gripper, scrollButton;
};

// Works out the expected fields independently of the theme. The order matters: the menu and bar
// backgrounds come first, because the image margin, the highlights and the checked tint are
// derived from their already truncated values.
ExpectedSet Expected(const Scheme& s, bool lightHighlight)
{
    ExpectedSet e{};
    e.menuBkgnd = Mix(s.window, 219, s.barFace, 36);
    e.barBkgnd = Mix(s.barFace, 215, s.window, 40);
    e.menuImageMargin = Percent(e.barBkgnd, 94);
    e.inactiveTabText = Percent(s.barFace, 55);
    // The shared base of the hot and pressed tints. In the bluish scheme the red channel is (242 *
    // 178 + 200 * 77) / 255 = 229.
    const COLORREF mix = Mix(e.menuBkgnd, 178, s.highlight, 77);
    e.highlight = Percent(mix, lightHighlight ? 91 : 102);
    // With a light highlight the pressed tint comes from the mix, not from the hot tint, and ends
    // up lighter than it: 229 gives 208 for hot and 224 for pressed. Otherwise it is a darkened
    // hot tint: in the dark face scheme a mix of 23 gives 23 for hot and 20 for pressed.
    e.highlightDn = lightHighlight ? Percent(mix, 98) : Percent(e.highlight, 87);
    e.highlightBorder = lightHighlight ? Percent(s.highlight, 84) : s.highlight;
    // One part highlight to five parts menu background, truncated. In the bluish scheme red is
    // (200 + 5 * 242) / 6 = 235.
    const auto sixth = [&](int h, int m) { return (h + 5 * m) / 6; };
    e.highlightChecked = RGB(sixth(GetRValue(s.highlight), GetRValue(e.menuBkgnd)),
                             sixth(GetGValue(s.highlight), GetGValue(e.menuBkgnd)),
                             sixth(GetBValue(s.highlight), GetBValue(e.menuBkgnd)));
    e.separator = Factor(s.barFace, 86);
    e.paneBorder = s.barShadow;
    e.menuBorder = Percent(s.barFace, 55);
    // Uses the rounding helper, while the gripper below scales the same shadow colour with the
    // truncating and capping one.
    e.floatBorder = Factor(s.barShadow, 85);
    e.gripper = Percent(s.barShadow, 110);
    e.scrollButton = Percent(s.barFace, 91);
    return e;
}

struct SchemeCase
{
    const char* name;
    Scheme scheme;
    // Set by hand for each scheme rather than computed, so a new scheme needs the right value. For
    // RGB(200, 225, 255) the HSL lightness is (255 + 200) / 510 = 0.89, which is light; for RGB(0,
    // 120, 215) it is 0.42, which is not.
    bool lightHighlight;  // lightness above 0.8
};

// The colours of a scheme stand in the order window, bar face, highlight, bar shadow, hot light.
const SchemeCase kSchemes[] = {
    {"classic grey, dark blue highlight", xptest::kClassic, false},
    {"bluish face, light highlight",
     {RGB(250, 250, 245), RGB(200, 215, 235), RGB(200, 225, 255), RGB(90, 110, 140), RGB(0, 102, 204)},
     true},
    {"dark face, bright shadow that overflows at 110 %",
     {RGB(30, 30, 30), RGB(60, 60, 70), RGB(0, 120, 215), RGB(240, 240, 240), RGB(255, 200, 0)},
     false},
    // 25, 75 and 125 x 0.86 and 10, 30 and 50 x 0.85 end in exactly one half, which rounds up.
    {"face and shadow whose scaled channels end in one half",
     {RGB(255, 255, 255), RGB(25, 75, 125), RGB(0, 84, 227), RGB(10, 30, 50), RGB(0, 0, 128)},
     false},
};

TEST(XPColorSet, EveryFieldFollowsTheSystemColoursByTheIntegerRules)
{
    for (const SchemeCase& c : kSchemes)
    {
        SCOPED_TRACE(c.name);
        // The scheme has to be in force before the theme is constructed, since the constructor
        // already derives the colours and brushes from it.
        ScopedScheme forced(c.scheme);
        CZUVIVisualManagerXP theme(TRUE);
        const ExpectedSet e = Expected(c.scheme, c.lightHighlight);
        EXPECT_EQ(theme.m_clrMenuBkgnd, e.menuBkgnd);
        EXPECT_EQ(theme.m_clrBarBkgnd, e.barBkgnd);
        EXPECT_EQ(theme.m_clrMenuImageMargin, e.menuImageMargin);
        EXPECT_EQ(theme.m_clrInactiveTabText, e.inactiveTabText);
        EXPECT_EQ(theme.m_clrHighlight, e.highlight);
        EXPECT_EQ(theme.m_clrHighlightDn, e.highlightDn);
        EXPECT_EQ(theme.m_clrHighlightBorder, e.highlightBorder);
        EXPECT_EQ(theme.m_clrHighlightChecked, e.highlightChecked);
        EXPECT_EQ(theme.m_clrSeparator, e.separator);
        EXPECT_EQ(theme.m_clrPaneBorder, e.paneBorder);
        EXPECT_EQ(theme.m_clrMenuBorder, e.menuBorder);
        // The floating border is checked through its brush, because the set is read here without a
        // separate colour field for it.
        EXPECT_EQ(BrushColor(theme.m_brFloatToolBarBorder), e.floatBorder);
        EXPECT_EQ(theme.m_clrGripper, e.gripper);
        EXPECT_EQ(theme.m_clrDockingBarScrollButton, e.scrollButton);
        EXPECT_EQ(theme.m_clrDockingBarScrollButtonBorder, c.scheme.barShadow);
        EXPECT_EQ(theme.m_clrTaskHotText, c.scheme.hotLight);
        EXPECT_EQ(theme.m_clrPressedButtonBorder, kNoColor);
        EXPECT_EQ(theme.m_clrMenuSeparator, kNoColor);
        // the brushes paint what the fields say
        EXPECT_EQ(BrushColor(theme.m_brBarBkgnd), theme.m_clrBarBkgnd);
        // The menu joint takes the bar background, not the menu background.
        EXPECT_EQ(BrushColor(theme.m_brMenuJoint), theme.m_clrBarBkgnd);
        EXPECT_EQ(BrushColor(theme.m_brMenuBkgnd), theme.m_clrMenuBkgnd);
        EXPECT_EQ(BrushColor(theme.m_brMenuImageMargin), theme.m_clrMenuImageMargin);
        EXPECT_EQ(BrushColor(theme.m_brHighlight), theme.m_clrHighlight);
        EXPECT_EQ(BrushColor(theme.m_brHighlightDn), theme.m_clrHighlightDn);
        EXPECT_EQ(BrushColor(theme.m_brHighlightChecked), theme.m_clrHighlightChecked);
        // the colours other controls ask for
        EXPECT_EQ(theme.GetBarFaceColor(), theme.m_clrHighlight);
        EXPECT_EQ(theme.GetMenuBkColor(), theme.m_clrMenuBkgnd);
        EXPECT_EQ(theme.GetSeparatorColor(), theme.m_clrSeparator);
        EXPECT_EQ(theme.GetPopupWindowBorderColor(), theme.m_clrMenuBorder);
        // The selection background is the hot tint when the flag is TRUE and the plain window
        // colour when it is FALSE.
        EXPECT_EQ(theme.GetSelectionBkColor(nullptr, TRUE), theme.m_clrHighlight);
        EXPECT_EQ(theme.GetSelectionBkColor(nullptr, FALSE), c.scheme.window);
    }
}

TEST(XPColorSet, AChangeOfTheHighlightAloneChangesOnlyTheHighlightFields)
{
    ScopedScheme classic(xptest::kClassic);
    CZUVIVisualManagerXP theme(TRUE);
    // A second theme built under the same scheme serves as the snapshot to compare with. It is not
    // refreshed, so it keeps the colours from before the change.
    const CZUVIVisualManagerXP before(TRUE);
    // Replaces one global colour for the rest of the test and puts the old one back at the end.
    // The theme does not see the change until OnUpdateSystemColors runs.
    CZUVIScopedValue<COLORREF> newHighlight(ZUVIGlobalData.highlightColor, RGB(200, 40, 40));
    theme.OnUpdateSystemColors();

    EXPECT_NE(theme.m_clrHighlight, before.m_clrHighlight);
    EXPECT_NE(theme.m_clrHighlightDn, before.m_clrHighlightDn);
    EXPECT_NE(theme.m_clrHighlightChecked, before.m_clrHighlightChecked);
    // RGB(200, 40, 40) has a lightness of 240 / 510 = 0.47, so it falls under the rule that takes
    // the highlight as the border without scaling it to 84 percent.
    EXPECT_EQ(theme.m_clrHighlightBorder, RGB(200, 40, 40));
    // Pointers to members let one loop compare the same field in both themes. A new field that
    // does not depend on the highlight belongs in this list.
    const COLORREF CZUVIVisualManagerXP::*unchanged[] = {
        &CZUVIVisualManagerXP::m_clrBarBkgnd,        &CZUVIVisualManagerXP::m_clrMenuBkgnd,
        &CZUVIVisualManagerXP::m_clrMenuImageMargin, &CZUVIVisualManagerXP::m_clrInactiveTabText,
        &CZUVIVisualManagerXP::m_clrSeparator,       &CZUVIVisualManagerXP::m_clrPaneBorder,
        &CZUVIVisualManagerXP::m_clrMenuBorder,      &CZUVIVisualManagerXP::m_clrGripper,
        &CZUVIVisualManagerXP::m_clrTaskHotText,     &CZUVIVisualManagerXP::m_clrDockingBarScrollButton,
    };
    for (auto field : unchanged)
        EXPECT_EQ(theme.*field, before.*field);
    EXPECT_EQ(BrushColor(theme.m_brTabBack), BrushColor(before.m_brTabBack));
}

TEST(XPColorSet, TheTabFaceLiftsTheBarFaceHalfWayToWhite)
{
    struct Case
    {
        const char* name;
        COLORREF face;
        double lightness, saturation;  // of the tab face
    };
    // a pure grey stays grey; a nearly grey face gains 0.1 saturation; a coloured one doubles it
    double h = 0, s = 0, l = 0;
    CZUVIDrawManager::RGBToHSL(RGB(200, 196, 188), &h, &s, &l);
    // These two guards make sure that the sample face really falls under the nearly grey rule. Its
    // saturation is 12 / 122 = 0.098, just below the limit of 0.1, so even a small change of the
    // colour could move it to another rule.
    ASSERT_GT(s, 0.0);
    ASSERT_LT(s, 0.1);
    // Copied now, because the next RGBToHSL call overwrites s and l with the values of the
    // coloured face.
    const double nearlyGreyS = s, nearlyGreyL = l;
    CZUVIDrawManager::RGBToHSL(RGB(150, 180, 220), &h, &s, &l);
    // Half way to white is l + (1 - l) / 2, which equals l / 2 + 0.5. For the coloured face,
    // lightness 0.73 becomes 0.86 and saturation 0.5 doubles to the maximum of 1.0.
    const Case cases[] = {
        {"pure grey", RGB(192, 192, 192), 192 / 255.0 + (1 - 192 / 255.0) / 2, 0.0},
        {"nearly grey", RGB(200, 196, 188), nearlyGreyL + (1 - nearlyGreyL) / 2, nearlyGreyS + 0.1},
        {"coloured", RGB(150, 180, 220), l / 2 + 0.5, std::min(2 * s, 1.0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Scheme scheme = xptest::kClassic;
        scheme.barFace = c.face;
        ScopedScheme forced(scheme);
        CZUVIVisualManagerXP theme(TRUE);
        double hue = 0, saturation = 0, lightness = 0;
        CZUVIDrawManager::RGBToHSL(BrushColor(theme.m_brTabBack), &hue, &saturation, &lightness);
        // The brush holds whole channel values, so converting back to HSL cannot give the exact
        // numbers. Close to white one channel step moves the saturation by more than the
        // lightness, hence the wider tolerance below.
        EXPECT_NEAR(lightness, c.lightness, 0.01);
        EXPECT_NEAR(saturation, c.saturation, 0.03);
    }
}

TEST(XPColorSet, FewColoursAndHighContrastTakeOnlySystemColours)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    {
        // Each forced setting lives in its own block, so the first is undone before the second
        // begins. As g is a reference, the comparisons read the values in force inside the block.
        ScopedScheme eightBits(xptest::kClassic, 8);
        CZUVIVisualManagerXP theme(TRUE);
        EXPECT_EQ(theme.m_clrMenuBkgnd, g.windowColor);
        EXPECT_EQ(theme.m_clrBarBkgnd, g.buttonFaceColor);
        EXPECT_EQ(theme.m_clrHighlight, g.buttonFaceColor);
        EXPECT_EQ(theme.m_clrHighlightDn, g.buttonFaceColor);
        EXPECT_EQ(theme.m_clrHighlightChecked, g.windowColor);
        EXPECT_EQ(theme.m_clrMenuImageMargin, g.buttonLightColor);
        EXPECT_EQ(theme.m_clrHighlightBorder, g.highlightColor);
        EXPECT_EQ(theme.m_clrSeparator, g.buttonShadowColor);
        EXPECT_EQ(theme.m_clrMenuBorder, g.buttonDarkShadowColor);
        EXPECT_EQ(BrushColor(theme.m_brTabBack), g.buttonFaceColor);
        // the popup border falls back with the set
        EXPECT_EQ(theme.GetPopupWindowBorderColor(), g.barDarkShadowColor);
    }
    {
        // The depth is 32 bits here, so it is the high contrast flag alone that selects the plain
        // set.
        ScopedScheme highContrast(xptest::kClassic, 32, TRUE);
        CZUVIVisualManagerXP theme(TRUE);
        EXPECT_EQ(theme.m_clrHighlight, g.highlightColor);
        EXPECT_EQ(theme.m_clrHighlightDn, g.highlightColor);
        EXPECT_EQ(theme.m_clrHighlightChecked, g.highlightColor);
        EXPECT_EQ(theme.m_clrHighlightBorder, g.buttonDarkShadowColor);
        EXPECT_EQ(theme.m_clrMenuImageMargin, g.buttonFaceColor);
    }
}

TEST(XPColorSet, TheConstructorSetsTheFlatLookOfTheBase)
{
    xptest::ScopedScheme classic(xptest::kClassic);
    CZUVIVisualManagerXP theme(TRUE);
    EXPECT_TRUE(theme.IsLook2000());
    EXPECT_EQ(theme.m_nMenuShadowDepth, 4);
    EXPECT_TRUE(theme.m_bMenuFlatLook);
    EXPECT_TRUE(theme.m_bFadeInactiveImage);
    EXPECT_FALSE(theme.m_bEmbossDisabledImage);
    EXPECT_TRUE(theme.IsShadowHighlightedImage());
    EXPECT_EQ(theme.GetPopupMenuBorderSize(), 1);
    EXPECT_EQ(theme.GetSubMenuOffset(), 0);
    EXPECT_FALSE(theme.IsCustomizeDialogOptionShown());
    // without the dialog's choice the look cannot be switched off
    theme.SetLook2000(FALSE);
    EXPECT_TRUE(theme.IsLook2000());
    // The theme must also be creatable from its runtime class. CreateObject hands over a heap
    // object that the caller owns, hence the unique_ptr.
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CZUVIVisualManagerXP)->CreateObject());
    EXPECT_TRUE(created != nullptr && created->IsKindOf(RUNTIME_CLASS(CZUVIVisualManagerXP)));
}

TEST(XPColorSet, RefreshingTheColoursLeavesNoGdiObjectsBehind)
{
    xptest::ScopedScheme classic(xptest::kClassic);
    CZUVIVisualManagerXP theme(TRUE);
    // A refresh makes new brushes, so the old ones have to be released in the same step. The
    // second check covers the whole life of a theme, from constructor to destructor.
    EXPECT_EQ(GdiObjectsLeftBehind([&] { theme.OnUpdateSystemColors(); }), 0);
    EXPECT_EQ(GdiObjectsLeftBehind([] { CZUVIVisualManagerXP temporary(TRUE); }), 0);
}
}  // namespace
