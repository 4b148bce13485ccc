// The Carbon theme on a live frame: it loads over the black Office 2007 scheme and gives back the
// style statics it borrows, its sources reach the Office 2007 members and global colours through
// the links, a hue rotation recolours linked colours and pixels but never greys or direct values,
// and the Office 2007 scheme that follows it loads exactly as it does fresh.

#include "tests/uilib/themes/CarbonTestSupport.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace carbontheme
{
using App = CZUVIWinApp;
using VM2007 = CZUVIVisualManager2007;
using Carbon = CZUVIVisualManagerCarbon;

double Hue(COLORREF color)
{
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    return hue * 360.0;
}

double Lightness(COLORREF color)
{
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    return lightness;
}

// What a loaded Office 2007 look shows, to compare a load after Carbon with a fresh one.
struct LookSnapshot
{
    COLORREF barFace, barShadow, barDkShadow, barLight, activeCaption, highlight;
    COLORREF toolBarLight, menuBkgnd, highlightDark, editBorder, comboStart, tab3DFace;
    CString prefix;
    bool operator==(const LookSnapshot&) const = default;
};

LookSnapshot Snapshot(VM2007& theme)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    return {g.barFaceColor,
            g.barShadowColor,
            g.barDarkShadowColor,
            g.barLightColor,
            g.activeCaptionColor,
            g.highlightColor,
            theme.m_clrToolBarGradientLight,
            theme.m_clrMenuBkgnd,
            theme.m_clrHighlightGradientDark,
            theme.m_clrEditBorder,
            theme.m_clrComboBtnStart,
            theme.m_clrTab3DFace,
            VM2007::m_strImagePrefix};
}

using carbontest::CarbonLiveTest;

TEST_F(CarbonLiveTest, LoadsOverBlackAndGivesBackTheBorrowedStatics)
{
    app.SetVisualTheme(App::ThemeOfficeXP);
    VM2007::SetStyle(VM2007::VS2007_Silver);
    app.SetVisualTheme(App::ThemeCarbon);
    Carbon* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    ASSERT_TRUE(pTheme->m_bStyleLoaded);
    EXPECT_FALSE(pTheme->m_bLoading);
    EXPECT_EQ(pTheme->m_nType, 20);
    // the scheme, module ownership and image prefix are as they were before the load
    EXPECT_EQ(VM2007::GetStyle(), VM2007::VS2007_Silver);
    EXPECT_FALSE(VM2007::m_bStyleModuleOwned);
    EXPECT_TRUE(VM2007::m_strImagePrefix.IsEmpty());

    // sources reach their links; direct values are there; links missing from the document keep black
    EXPECT_NE(pTheme->m_clrSrcBarFace, kNoColor);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, Carbon::ShiftColor(pTheme->m_clrSrcBarFace, 0, 0));
    EXPECT_EQ(pTheme->m_clrTab3DFace, Carbon::ShiftColor(pTheme->m_clrSrcTab3D[0], 0, 0));
    EXPECT_NE(pTheme->m_clrLinkText, VM2007::kColorNotSet);
    EXPECT_TRUE(pTheme->m_ctrlMainBorderL.GetImages().GetCount() > 0);
    EXPECT_TRUE(pTheme->m_ctrlSysBtnBackHot[0].GetImages().GetCount() > 0);
    EXPECT_NE(pTheme->m_clrMenuGutterLight, VM2007::kColorNotSet);
    // the small caption buttons keep the black Office 2007 images
    EXPECT_EQ(pTheme->m_ctrlSysBtnBackSrc[1].GetImages().GetCount(), 0);
    // edits and combos follow the highlights whatever the documents say
    EXPECT_EQ(pTheme->m_clrEditBorder, pTheme->m_clrPressedButtonBorder);
    EXPECT_EQ(pTheme->m_clrComboBtnStart, pTheme->m_clrHighlightGradientDark);
    Repaint();
}

TEST_F(CarbonLiveTest, HueRotationRecoloursLinksButNotGreysOrDirectValues)
{
    app.SetVisualTheme(App::ThemeCarbon);
    Carbon* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    const COLORREF tabFace = pTheme->m_clrTab3DFace;
    const COLORREF highlight = ZUVIGlobalData.highlightColor;
    const COLORREF barText = ZUVIGlobalData.barTextColor;
    CZUVIToolBarImages& source = pTheme->m_ctrlToolBarBtnSrc.GetImages();
    CZUVIToolBarImages& target = pTheme->m_rndToolBarBtn.GetImages();
    const HBITMAP sourceCopy = CZUVIToolBarImages::CopyBitmap(source.GetImageWell());
    ASSERT_NE(sourceCopy, nullptr);

    pTheme->SetHueSaturationOffsets(180.0, 0.0);
    const double hueBefore = Hue(Carbon::ShiftColor(pTheme->m_clrSrcTab3D[0], 0, 0));
    EXPECT_NEAR(std::fmod(Hue(pTheme->m_clrTab3DFace) - hueBefore + 360.0, 360.0), 180.0, 4.0);
    EXPECT_NEAR(Lightness(pTheme->m_clrTab3DFace), Lightness(tabFace), 0.01);
    EXPECT_EQ(ZUVIGlobalData.highlightColor, highlight);
    EXPECT_EQ(ZUVIGlobalData.barTextColor, barText);

    // pixels: greys copied bit for bit, colours turned, the source untouched
    DIBSECTION from{}, to{}, kept{};
    ASSERT_EQ(::GetObjectW(source.GetImageWell(), sizeof(from), &from), int(sizeof(from)));
    ASSERT_EQ(::GetObjectW(target.GetImageWell(), sizeof(to), &to), int(sizeof(to)));
    ASSERT_EQ(::GetObjectW(sourceCopy, sizeof(kept), &kept), int(sizeof(kept)));
    const int pixels = from.dsBm.bmWidth * std::abs(from.dsBm.bmHeight);
    const auto* pFrom = static_cast<const BYTE*>(from.dsBm.bmBits);
    const auto* pTo = static_cast<const BYTE*>(to.dsBm.bmBits);
    EXPECT_EQ(std::memcmp(pFrom, kept.dsBm.bmBits, size_t(pixels) * 4), 0);
    int greys = 0, turned = 0;
    for (int i = 0; i < pixels; ++i, pFrom += 4, pTo += 4)
    {
        if (pFrom[0] == pFrom[1] && pFrom[1] == pFrom[2])
        {
            greys += std::memcmp(pFrom, pTo, 4) == 0;
            EXPECT_EQ(std::memcmp(pFrom, pTo, 4), 0) << i;
        }
        else
            turned += std::memcmp(pFrom, pTo, 3) != 0;
        EXPECT_LE(pTo[0], pTo[3]);
    }
    EXPECT_GT(turned, 0);
    ::DeleteObject(sourceCopy);

    // a saturation of -1 leaves every linked colour grey
    pTheme->SetHueSaturationOffsets(0.0, -1.0);
    EXPECT_EQ(GetRValue(pTheme->m_clrTab3DFace), GetBValue(pTheme->m_clrTab3DFace));
    EXPECT_EQ(GetRValue(ZUVIGlobalData.barFaceColor), GetGValue(ZUVIGlobalData.barFaceColor));
    pTheme->SetHueSaturationOffsets(0.0, 0.0);
    EXPECT_EQ(pTheme->m_clrTab3DFace, tabFace);
}

TEST_F(CarbonLiveTest, ControlsTakeTheCarbonColoursOnlyWhileSkinned)
{
    app.SetVisualTheme(App::ThemeCarbon);
    Carbon* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    EXPECT_EQ(pTheme->GetListControlBkColor(nullptr), pTheme->m_clrToolBarSeparatorLight);
    EXPECT_EQ(pTheme->GetGridSelectionBorderColor(nullptr), RGB(197, 197, 197));
    EXPECT_EQ(pTheme->GetGridPopupBorderColor(nullptr), RGB(0, 0, 0));
    COLORREF low = 0, middle = 0, high = 0;
    pTheme->GetGridColorScaleColors(nullptr, low, middle, high);
    EXPECT_EQ(low, RGB(50, 0, 0));
    EXPECT_EQ(middle, RGB(174, 112, 0));
    EXPECT_EQ(high, RGB(0, 100, 0));
    EXPECT_FALSE(pTheme->IsButtonFocusRectShown());
    EXPECT_EQ(pTheme->GetPopupWindowLinkTextColor(nullptr, TRUE), pTheme->m_clrLinkHotText);

    // property lists change only when they ask for theme colours
    CZUVIPropList plain, themed;
    themed.SetVisualManagerStyle(TRUE);
    EXPECT_EQ(pTheme->GetPropListLineColor(&themed), pTheme->m_clrToolBarBtnText);
    EXPECT_EQ(pTheme->GetPropListGroupTextColor(&themed), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(pTheme->GetPropListGroupTextColor(&plain), kNoColor);

    // the data bar keeps its fixed green gradient and frame
    DibDC dib(40, 10);
    dib.Fill(kThemePaper);
    pTheme->OnDrawGridDataBar(nullptr, &dib.Cdc(), CRect(0, 0, 40, 10));
    EXPECT_EQ(SampleColor(dib, 0, 5), RGB(44, 116, 69));
    EXPECT_TRUE(ColorNear(SampleColor(dib, 38, 5), RGB(60, 160, 95), 6));

    // after a reset the link colours are "not set": commands and popup links take the hot light
    pTheme->ResetStyleResources();
    EXPECT_EQ(pTheme->m_clrActionText, VM2007::kColorNotSet);
    EXPECT_EQ(pTheme->GetPopupWindowLinkTextColor(nullptr, FALSE), ZUVIGlobalData.hotLightHoverColor);
    EXPECT_EQ(pTheme->GetPopupWindowLinkTextColor(nullptr, TRUE), ZUVIGlobalData.hotLightHoverColor);
    EXPECT_NE(pTheme->GetGridSelectionBorderColor(nullptr), RGB(197, 197, 197));
}

TEST(CarbonShiftColor, HueWrapsBothWaysAndGreyStaysGrey)
{
    const struct
    {
        COLORREF color;
        double hue;
        COLORREF same;
    } cases[] = {
        {RGB(200, 40, 40), -30.0, Carbon::ShiftColor(RGB(200, 40, 40), 330.0, 0)},
        {RGB(200, 40, 40), 390.0, Carbon::ShiftColor(RGB(200, 40, 40), 30.0, 0)},
        {RGB(200, 40, 40), 720.0, Carbon::ShiftColor(RGB(200, 40, 40), 0.0, 0)},
        {RGB(90, 90, 90), 123.0, RGB(90, 90, 90)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Carbon::ShiftColor(c.color, c.hue, 0), c.same) << c.hue;
    // saturation is clamped: +1 gives a full colour of the same lightness, -1 grey
    const COLORREF full = Carbon::ShiftColor(RGB(120, 100, 100), 0, 1.0);
    EXPECT_NEAR(Lightness(full), Lightness(RGB(120, 100, 100)), 0.01);
    EXPECT_EQ(GetGValue(full), GetBValue(full));
    const COLORREF grey = Carbon::ShiftColor(RGB(120, 100, 100), 0, -1.0);
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
}

TEST_F(CarbonLiveTest, TheBlackSchemeAfterCarbonLoadsAsFreshAndSwitchingLeaksNothing)
{
    app.SetVisualTheme(App::ThemeOffice2007Black);
    ASSERT_NE(DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager()), nullptr);
    const LookSnapshot fresh =
        Snapshot(*DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager()));
    app.SetVisualTheme(App::ThemeCarbon);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_NE(ZUVIGlobalData.barFaceColor, fresh.barFace);
    app.SetVisualTheme(App::ThemeOffice2007Black);
    VM2007* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    EXPECT_TRUE(Snapshot(*pTheme) == fresh);

    EXPECT_EQ(GdiObjectsLeftByRoundTrips(
                  {App::ThemeCarbon, App::ThemeOffice2010Blue, App::ThemeOffice2010Black, App::ThemeOffice2010Silver}),
              0);
}
}  // namespace carbontheme
