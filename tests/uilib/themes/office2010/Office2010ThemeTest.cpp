// The Office 2010 theme on a live frame: each theme id installs its scheme and reads the scheme's
// document (type 30, one-piece panels, backstage, context additions), the scheme outlives the theme,
// switching leaks no GDI objects; and what it draws: the backstage separator, the accent bottom line
// and its recoloured application button, panels and element group frames.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include <gtest/gtest.h>

namespace office2010theme
{
using App = CZUVIWinApp;
using VM2010 = CZUVIVisualManager2010;

BOOL Loaded(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() > 0;
}

class Office2010LiveTest : public themelive::ToolbarFrameTest
{
protected:
    Office2010LiveTest() : ToolbarFrameTest(L"Office2010LiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        for (int i = 0; i < 3; ++i)
            app.AddVisualTheme(App::ThemeOffice2010Blue + i, 1020 + i);
    }
    void TearDown() override
    {
        ToolbarFrameTest::TearDown();
        VM2010::SetStyle(VM2010::Office2010_Silver);
    }
    static VM2010* Theme() { return DYNAMIC_DOWNCAST(CZUVIVisualManager2010, CZUVIVisualManager::GetCurrentManager()); }
};

TEST_F(Office2010LiveTest, EachThemeIdReadsItsSchemeDocumentAndTheSchemeOutlivesTheTheme)
{
    const struct
    {
        int theme;
        int scheme;
    } cases[] = {{App::ThemeOffice2010Blue, VM2010::Office2010_Blue},
                 {App::ThemeOffice2010Black, VM2010::Office2010_Black},
                 {App::ThemeOffice2010Silver, VM2010::Office2010_Silver}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.theme);
        app.SetVisualTheme(c.theme);
        VM2010* pTheme = Theme();
        ASSERT_NE(pTheme, nullptr);
        EXPECT_EQ(VM2010::GetStyle(), c.scheme);
        ASSERT_TRUE(pTheme->m_bStyleLoaded);
        EXPECT_EQ(pTheme->m_nType, 30);
        EXPECT_TRUE(pTheme->IsNewLook());
        EXPECT_EQ(pTheme->IsDarkColorScheme(), c.scheme == VM2010::Office2010_Black);
        // slider ticks in the style's bar shadow, not the older theme's dark shadow
        EXPECT_EQ(pTheme->m_clrSliderTick, ZUVIGlobalData.barShadowColor);
        // one-piece panels: the two-part Office 2007 panel stays empty
        EXPECT_TRUE(Loaded(pTheme->m_rndRibbonPanelBack));
        EXPECT_FALSE(Loaded(pTheme->m_rndRibbonPanelBack_T));
        EXPECT_FALSE(Loaded(pTheme->m_rndRibbonPanelBack_B));
        EXPECT_TRUE(Loaded(pTheme->m_rndRibbonCategoryTabFrame));
        EXPECT_EQ(pTheme->m_imgRibbonMinimizeIcon.GetCount(), 2);
        for (CZUVIControlRenderer* pRenderer : {&pTheme->m_rndBackstagePanelBack, &pTheme->m_rndBackstageBtnNormal,
                                                &pTheme->m_rndBackstageBtnView, &pTheme->m_rndBackstageBtnPush})
            EXPECT_TRUE(Loaded(*pRenderer));
        for (CZUVIToolBarImages* pImages : {&pTheme->m_imgBackstageViewIcon, &pTheme->m_imgBackstageListIcon,
                                            &pTheme->m_imgBackstageSepHorz, &pTheme->m_imgBackstageSepVert})
            EXPECT_GT(pImages->GetCount(), 0);
        for (VM2010::ContextCategoryExtra& extra : pTheme->m_ctxCategoryExtra)
        {
            EXPECT_TRUE(Loaded(extra.rndTabGlow));
            EXPECT_TRUE(Loaded(extra.rndSeparator));
            EXPECT_TRUE(Loaded(extra.rndPanel));
        }
        // panel buttons keep the toolbar texts; backstage texts come from the document
        EXPECT_EQ(pTheme->m_clrRibbonPanelBtnText, pTheme->m_clrToolBarBtnText);
        EXPECT_EQ(pTheme->m_clrRibbonPanelBtnTextDisabled, pTheme->m_clrToolBarBtnTextDisabled);
        EXPECT_NE(pTheme->m_clrBackstageText, kNoColor);
        EXPECT_EQ(pTheme->m_clrBackstageTextHighlighted, pTheme->m_clrBackstageText);
        EXPECT_FALSE(pTheme->m_bRibbonPanelCaptionPanelText);
        Repaint();
        app.SetVisualTheme(App::ThemeOfficeXP);
        EXPECT_EQ(Theme(), nullptr);
        EXPECT_EQ(VM2010::GetStyle(), c.scheme);
    }
    EXPECT_EQ(
        GdiObjectsLeftByRoundTrips({App::ThemeOffice2010Blue, App::ThemeOffice2010Black, App::ThemeOffice2010Silver}),
        0);
}

TEST_F(Office2010LiveTest, SchemeNamesAndRefusedDocuments)
{
    EXPECT_EQ(VM2010::GetStyleResourceName(0), L"BLUE_IDX_RUZ_OFFICE2010_STYLE");
    EXPECT_EQ(VM2010::GetStyleResourceName(1), L"SILVER_IDX_RUZ_OFFICE2010_STYLE");
    EXPECT_EQ(VM2010::GetStyleResourceName(2), L"BLACK_IDX_RUZ_OFFICE2010_STYLE");
    EXPECT_EQ(VM2010::GetStyleResourceName(3), L"IDX_RUZ_OFFICE2010_STYLE");
    app.SetVisualTheme(App::ThemeOffice2010Blue);
    VM2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    // an Office 2007 document, and a scheme no module holds, are refused
    EXPECT_FALSE(pTheme->ParseStyleVersion(L"<NUMBER>2007</NUMBER><TYPE>20</TYPE>"));
    EXPECT_FALSE(pTheme->ParseStyleVersion(L""));
    EXPECT_FALSE(VM2010::SetStyle(3));
    EXPECT_EQ(VM2010::GetStyle(), VM2010::Office2010_Blue);
    VM2010::ReleaseStyleModule();
    EXPECT_EQ(VM2010::GetStyle(), VM2010::Office2010_Silver);
}

TEST_F(Office2010LiveTest, BackstageSeparatorFillsAndTilesItsMiddleRow)
{
    app.SetVisualTheme(App::ThemeOffice2010Silver);
    VM2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    DibDC dib(50, 9);
    dib.Fill(kThemePaper);
    {
        DcStateCheckAtEnd check(dib.Dc());
        pTheme->OnDrawSeparatorGradient(&dib.Cdc(), CRect(0, 0, 50, 9), TRUE);
    }
    LOGPEN pen{};
    pTheme->m_penMenuSeparator2.GetLogPen(&pen);
    // the fill everywhere but the middle row, the tiled image (not the fill) along the whole row
    for (int x : {0, 25, 49})
    {
        EXPECT_EQ(SampleColor(dib, x, 0), pen.lopnColor) << x;
        EXPECT_EQ(SampleColor(dib, x, 8), pen.lopnColor) << x;
        EXPECT_NE(SampleColor(dib, x, 3), kThemePaperColor) << x;
    }
    EXPECT_LT(CountColor(dib, pen.lopnColor, CRect(0, 3, 50, 4)), 50);
    // vertical separators keep the two-line Office 2007 look: the paper shows beside them
    dib.Fill(kThemePaper);
    pTheme->OnDrawSeparatorGradient(&dib.Cdc(), CRect(0, 0, 50, 9), FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 4), kThemePaperColor);
}

TEST_F(Office2010LiveTest, AccentColourTintsTheBottomLineAndTheApplicationButton)
{
    app.SetVisualTheme(App::ThemeOffice2010Blue);
    VM2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    DibDC dib(60, 6);
    const CRect line(0, 0, 60, 6);
    pTheme->OnDrawRibbonBarBottomLine(&dib.Cdc(), line);
    EXPECT_EQ(SampleColor(dib, 0, 0), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_TRUE(ColorNear(SampleColor(dib, 0, 3), RGB(0, 0, 192), 8));

    const COLORREF accent = RGB(200, 30, 20);
    pTheme->SetThemeOption(int(accent));
    pTheme->OnDrawRibbonBarBottomLine(&dib.Cdc(), line);
    EXPECT_TRUE(ColorNear(SampleColor(dib, 0, 3), accent, 8));

    CZUVIControlRenderer& tinted = pTheme->TintedRenderer(pTheme->m_rndRibbonBtnMain, pTheme->m_rndRibbonBtnMainTinted);
    ASSERT_EQ(&tinted, &pTheme->m_rndRibbonBtnMainTinted);
    const CSize size = pTheme->m_rndRibbonBtnMain.GetParams().m_rectImage.Size();
    DibDC plain(size.cx, size.cy), recoloured(size.cx, size.cy);
    plain.Fill(0);
    recoloured.Fill(0);
    pTheme->m_rndRibbonBtnMain.Draw(&plain.Cdc(), CRect(CPoint(0, 0), size), 0);
    tinted.Draw(&recoloured.Cdc(), CRect(CPoint(0, 0), size), 0);
    const CRect all(0, 0, size.cx, size.cy);
    // every pixel of the marked blue turns to the accent's red hue
    int marked = 0;
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
        {
            if (SampleColor(plain, x, y) != RGB(0, 0, 192))
                continue;
            ++marked;
            const COLORREF color = SampleColor(recoloured, x, y);
            EXPECT_GT(GetRValue(color), GetBValue(color)) << x << "," << y;
        }
    }
    EXPECT_GT(marked, 0);
    // a new option cleans the copy, which is rebuilt on next use
    pTheme->SetThemeOption(-1);
    EXPECT_FALSE(Loaded(pTheme->m_rndRibbonBtnMainTinted));
    EXPECT_EQ(&pTheme->TintedRenderer(pTheme->m_rndRibbonBtnMain, pTheme->m_rndRibbonBtnMainTinted),
              &pTheme->m_rndRibbonBtnMain);
}

TEST_F(Office2010LiveTest, PanelsAndElementGroupsDrawFromTheirSkins)
{
    app.SetVisualTheme(App::ThemeOffice2010Silver);
    VM2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    DibDC dib(80, 90);
    dib.Fill(kThemePaper);
    CZUVIRibbonPanel panel(L"Panel");
    {
        DcStateCheckAtEnd check(dib.Dc());
        EXPECT_EQ(pTheme->OnDrawRibbonPanel(&dib.Cdc(), &panel, CRect(0, 0, 80, 90), CRect(0, 70, 80, 90)),
                  pTheme->m_clrRibbonPanelText);
    }
    EXPECT_NE(SampleColor(dib, 40, 45), kThemePaperColor);
    // one cached stretch for the panel height, reused on the next paint
    EXPECT_EQ(pTheme->m_cacheRibbonPanelBack.FindIndex(
                  CSize(pTheme->m_rndRibbonPanelBack.GetParams().m_rectImage.Width(), 90)),
              0);

    app.SetVisualTheme(App::ThemeOffice2010Black);
    pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    ASSERT_TRUE(Loaded(pTheme->m_rndRibbonBtnGroupSeparator));
    dib.Fill(kThemePaper);
    pTheme->OnDrawRibbonElementGroupFrame(&dib.Cdc(), CRect(10, 10, 40, 30));
    EXPECT_NE(SampleColor(dib, 10, 20), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 25, 20), kThemePaperColor);  // the frame has no interior
    EXPECT_EQ(SampleColor(dib, 50, 20), kThemePaperColor);

    // every scheme finds its separator skin, whatever the order of names among the resources
    for (App::ZUVI_VISUAL_THEME nTheme : {App::ThemeOffice2010Blue, App::ThemeOffice2010Silver})
    {
        app.SetVisualTheme(nTheme);
        ASSERT_NE(Theme(), nullptr);
        EXPECT_TRUE(Loaded(Theme()->m_rndRibbonBtnGroupSeparator)) << nTheme;
    }
}
}  // namespace office2010theme
