// The themes' parts of a real popup menu opened over a frame: where a separator starts beside the
// image column, which a menu the frame builds for itself holds twice; the two looks of the Office
// 2007 image column; and the visual-styles look filling a rebar inside a menu the system's way.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/themes/VS2005TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/themes/WinXPTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

#include <gtest/gtest.h>
#include <vssym32.h>

namespace popupmenuparts
{
// Menus of two items around a separator, opened without animation over a frame of their own.
class MenuHost
{
public:
    MenuHost() : m_nSavedAnimation(CZUVIPopupMenu::GetStoredAnimationKind())
    {
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        m_frame.CreateFrame(CRect(60, 60, 460, 300));
    }
    ~MenuHost()
    {
        CloseMenus();
        m_frame.DestroyWindow();
        CZUVIPopupMenu::SetAnimationKind(m_nSavedAnimation);
    }
    // The origin kind decides the image column's width, so it is set before the menu lays out.
    CZUVIPopupMenuBar* Open(int nOriginKind)
    {
        CloseMenus();
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 101, L"First");
        ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuW(hMenu, MF_STRING, 102, L"Second");
        auto* pMenu = new CZUVIPopupMenu;
        pMenu->SetOriginKind(nOriginKind);
        if (!pMenu->Create(&m_frame, 120, 120, hMenu))
            return nullptr;
        editstest::Pump();
        return pMenu->GetMenuBar();
    }
    BOOL HasFrame() const { return m_frame.GetSafeHwnd() != nullptr; }

private:
    static void CloseMenus()
    {
        while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        editstest::Pump();
    }

    int m_nSavedAnimation;
    barstest::CBarsTestFrame m_frame;
};

// A two-item menu that fits the paper, its client rectangle and its image column's width.
void OpenMenuWithImageColumn(MenuHost& host, DibDC& dib, CZUVIPopupMenuBar*& pBar, CRect& client, int& columnWidth)
{
    pBar = host.Open(2);
    ASSERT_NE(pBar, nullptr);
    pBar->GetClientRect(client);
    ASSERT_LT(client.Height(), dib.Height());
    columnWidth = pBar->GetImageColumnWidth();
    ASSERT_GT(columnWidth, 4);
}

class PopupMenuPartsTest : public office2007test::Office2007StyleTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.HasFrame());
        ASSERT_TRUE(office2007test::LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
    }
    // The first column off the paper after the theme drew a separator across the menu bar.
    int SeparatorStart(CZUVIVisualManager& drawing, CZUVIPopupMenuBar& bar)
    {
        CRect client;
        bar.GetClientRect(client);
        dib.Fill(kThemePaper);
        drawing.OnDrawSeparator(&dib.Cdc(), &bar, CRect(0, 4, client.right, 12), FALSE);
        for (int x = 0; x < dib.Width(); ++x)
            for (int y = 0; y < dib.Height(); ++y)
                if (SampleColor(dib, x, y) != kThemePaperColor)
                    return x;
        return -1;
    }

    MenuHost host;
    DibDC dib{400, 240};
};

TEST_F(PopupMenuPartsTest, ASeparatorStartsPastTheImageColumnWhichAFramesOwnMenuHoldsTwice)
{
    CZUVIVisualManagerXP officeXP(TRUE);
    const int image = CZUVIToolBar::GetScaledMenuImageSize().cx;
    for (CZUVIVisualManager* pTheme :
         {static_cast<CZUVIVisualManager*>(&officeXP), static_cast<CZUVIVisualManager*>(&theme)})
    {
        SCOPED_TRACE(pTheme->GetRuntimeClass()->m_lpszClassName);
        const int margin = pTheme->GetMenuImageMargin();
        CZUVIPopupMenuBar* pOrdinary = host.Open(2);
        ASSERT_NE(pOrdinary, nullptr);
        const int nOrdinaryColumn = pOrdinary->GetImageColumnWidth();
        EXPECT_EQ(SeparatorStart(*pTheme, *pOrdinary), image + margin + 1);

        CZUVIPopupMenuBar* pFramesOwn = host.Open(0);
        ASSERT_NE(pFramesOwn, nullptr);
        EXPECT_EQ(pFramesOwn->GetImageColumnWidth(), 2 * nOrdinaryColumn);
        EXPECT_EQ(SeparatorStart(*pTheme, *pFramesOwn), 3 * margin + 2 * (image + 1));

        pFramesOwn->SetImageColumnDisabled(TRUE);
        EXPECT_EQ(SeparatorStart(*pTheme, *pFramesOwn), 0) << "no column: from the menu's edge";
    }
}

// The column is one pixel shorter at top and bottom with its edge line just outside; a menu in its
// alternate look runs it the bar's full height with the edge line in its last two pixels.
TEST_F(PopupMenuPartsTest, Office2007ImageColumnShortWithTheEdgeOutsideOrFullHeightWithTheEdgeInside)
{
    CZUVIPopupMenuBar* pBar = nullptr;
    CRect client;
    int right = 0;
    ASSERT_NO_FATAL_FAILURE(OpenMenuWithImageColumn(host, dib, pBar, client, right));
    const COLORREF menu = xptest::BrushColor(theme.m_brMenuBkgnd);
    const COLORREF column = xptest::BrushColor(theme.m_brBarBkgnd);
    ASSERT_NE(menu, column);
    const int middle = client.Height() / 2;
    const auto fill = [&](BOOL bFullHeight)
    {
        pBar->SetFullHeightImageColumn(bFullHeight);
        dib.Fill(kThemePaper);
        theme.OnFillBarBackground(&dib.Cdc(), pBar, client, client, FALSE);
    };

    fill(FALSE);
    EXPECT_EQ(SampleColor(dib, 2, 0), menu);
    EXPECT_EQ(SampleColor(dib, 2, client.bottom - 1), menu);
    EXPECT_EQ(SampleColor(dib, 2, 1), column);
    EXPECT_EQ(SampleColor(dib, right - 1, middle), column);
    EXPECT_NE(SampleColor(dib, right, middle), menu) << "the edge line lies outside";
    EXPECT_NE(SampleColor(dib, right, middle), column);
    EXPECT_EQ(SampleColor(dib, right + 2, middle), menu);

    fill(TRUE);
    EXPECT_EQ(SampleColor(dib, 2, 0), column);
    EXPECT_EQ(SampleColor(dib, 2, client.bottom - 1), column);
    EXPECT_NE(SampleColor(dib, right - 2, middle), column) << "the edge line lies inside";
    EXPECT_EQ(SampleColor(dib, right - 3, middle), column);
    EXPECT_EQ(SampleColor(dib, right, middle), menu);
}

// The Visual Studio 2008 blue look closes its grey column with a separator line; the column keeps off
// the bar's top and bottom rows unless the menu asks for it at full height.
TEST_F(PopupMenuPartsTest, VS2008BlueImageColumnSpansTheFullHeightOnlyWhenTheMenuAsks)
{
    vs2005test::CSchemeTheme<CZUVIVisualManagerVS2008> vs2008(CZUVIVisualManager2003::SchemeBlue);
    CZUVIPopupMenuBar* pBar = nullptr;
    CRect client;
    int right = 0;
    ASSERT_NO_FATAL_FAILURE(OpenMenuWithImageColumn(host, dib, pBar, client, right));
    constexpr COLORREF kColumn = RGB(241, 241, 241);
    ASSERT_NE(vs2008.m_clrMenuBkgnd, kColumn);
    for (const BOOL bFullHeight : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFullHeight ? "full height" : "short");
        pBar->SetFullHeightImageColumn(bFullHeight);
        dib.Fill(kThemePaper);
        vs2008.OnFillBarBackground(&dib.Cdc(), pBar, client, client, FALSE);
        const COLORREF edge = bFullHeight ? kColumn : vs2008.m_clrMenuBkgnd;
        EXPECT_EQ(SampleColor(dib, 2, 0), edge);
        EXPECT_EQ(SampleColor(dib, 2, client.bottom - 1), edge);
        EXPECT_EQ(SampleColor(dib, 2, client.Height() / 2), kColumn);
        EXPECT_EQ(SampleColor(dib, right, client.Height() / 2), vs2008.m_clrSeparator);
        EXPECT_EQ(SampleColor(dib, right + 3, client.Height() / 2), vs2008.m_clrMenuBkgnd);
    }
}
// The Office XP column in the bar colour keeps off the bar's top and bottom rows unless the menu asks
// for it at full height.
TEST_F(PopupMenuPartsTest, OfficeXPImageColumnSpansTheFullHeightOnlyWhenTheMenuAsks)
{
    CZUVIVisualManagerXP officeXP(TRUE);
    CZUVIPopupMenuBar* pBar = nullptr;
    CRect client;
    int right = 0;
    ASSERT_NO_FATAL_FAILURE(OpenMenuWithImageColumn(host, dib, pBar, client, right));
    ASSERT_NE(officeXP.m_clrBarBkgnd, officeXP.m_clrMenuBkgnd);
    for (const BOOL bFullHeight : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFullHeight ? "full height" : "short");
        pBar->SetFullHeightImageColumn(bFullHeight);
        dib.Fill(kThemePaper);
        officeXP.OnFillBarBackground(&dib.Cdc(), pBar, client, client, FALSE);
        const COLORREF edge = bFullHeight ? officeXP.m_clrBarBkgnd : officeXP.m_clrMenuBkgnd;
        EXPECT_EQ(SampleColor(dib, 2, 0), edge);
        EXPECT_EQ(SampleColor(dib, 2, client.bottom - 1), edge);
        EXPECT_EQ(SampleColor(dib, right - 1, client.Height() / 2), officeXP.m_clrBarBkgnd);
        EXPECT_EQ(SampleColor(dib, right, client.Height() / 2), officeXP.m_clrMenuBkgnd);
    }
}
// The Scenic column in the bar colour keeps off the bar's top and bottom rows with its edge line just
// outside, or runs the full height with the edge line in its last two pixels when the menu asks.
class ScenicMenuColumnTest : public scenictest::ScenicTest
{
protected:
    MenuHost host;
    DibDC dib{400, 240};
};

TEST_F(ScenicMenuColumnTest, TheColumnSpansTheFullHeightOnlyWhenTheMenuAsks)
{
    ASSERT_TRUE(theme.m_bStyleLoaded);
    CZUVIPopupMenuBar* pBar = nullptr;
    CRect client;
    int columnWidth = 0;
    ASSERT_NO_FATAL_FAILURE(OpenMenuWithImageColumn(host, dib, pBar, client, columnWidth));
    const int right = columnWidth + 2;
    const COLORREF menu = xptest::BrushColor(theme.m_brMenuBkgnd);
    const COLORREF column = xptest::BrushColor(theme.m_brBarBkgnd);
    ASSERT_NE(menu, column);
    const int middle = client.Height() / 2;
    for (const BOOL bFullHeight : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFullHeight ? "full height" : "short");
        pBar->SetFullHeightImageColumn(bFullHeight);
        dib.Fill(kThemePaper);
        theme.OnFillBarBackground(&dib.Cdc(), pBar, client, client, FALSE);
        EXPECT_EQ(SampleColor(dib, 2, 0), bFullHeight ? column : menu);
        EXPECT_EQ(SampleColor(dib, 2, client.bottom - 1), bFullHeight ? column : menu);
        EXPECT_EQ(SampleColor(dib, right - 3, middle), column);
        const int edge = bFullHeight ? right - 2 : right;
        EXPECT_NE(SampleColor(dib, edge, middle), column) << "the edge line";
        EXPECT_NE(SampleColor(dib, edge, middle), menu);
        EXPECT_EQ(SampleColor(dib, right + 3, middle), menu);
    }
}
}  // namespace popupmenuparts

namespace
{
using winxptest::DrawStylePart;
using winxptest::Theme;
using winxptest::WinXPPaperTest;

// A rebar inside a popup menu keeps the style's rebar background in the visual-styles look, where
// the Office XP look gives it the menu's bar face.
TEST_F(WinXPPaperTest, WithStylesARebarInAMenuTakesTheStylesRebarBackground)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME hRebar = theme.GetThemeHandle(Theme::ThemeRebar);
    if (hRebar == nullptr)
        GTEST_SKIP() << "the style has no rebar part";
    popupmenuparts::MenuHost host;
    CZUVIPopupMenuBar* pBar = host.Open(2);
    ASSERT_NE(pBar, nullptr);
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pBar->GetParent());
    ASSERT_NE(pMenu, nullptr);
    pMenu->SetImageMargin(4);
    ASSERT_NE(theme.GetPopupMenuImageMargin(pBar), 0);
    const CRect rect(0, 0, kWidth, kHeight);

    DrawStylePart(hRebar, xpSheet.Dc(), 0, 0, rect);
    ASSERT_LT(CountColor(xpSheet, ZUVIGlobalData.barFaceColor), kWidth * kHeight)
        << "the style's rebar background is not the plain bar face";
    theme.FillRebarPane(&sheet.Cdc(), pBar, rect);
    EXPECT_EQ(Differences(), 0);

    CZUVIVisualManagerXP officeXP(TRUE);
    officeXP.FillRebarPane(&sheet.Cdc(), pBar, rect);
    EXPECT_EQ(CountColor(sheet, xptest::BrushColor(ZUVIGlobalData.barFaceBrush)), kWidth * kHeight);
}
// The style's gutter beside a popup menu's images keeps off the bar's top and bottom rows, reaching two
// pixels past the column, unless the menu asks for it at full height.
TEST_F(WinXPPaperTest, WithStylesTheMenuGutterSpansTheFullHeightOnlyWhenTheMenuAsks)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME hMenuStyle = theme.GetThemeHandle(Theme::ThemeMenu);
    if (hMenuStyle == nullptr || theme.GetThemeHandle(Theme::ThemeRebar) == nullptr)
        GTEST_SKIP() << "the style has no menu or rebar part";
    popupmenuparts::MenuHost host;
    CZUVIPopupMenuBar* pBar = host.Open(2);
    ASSERT_NE(pBar, nullptr);
    const int column = pBar->GetImageColumnWidth();
    ASSERT_GT(column, 4);
    ASSERT_LT(column + 2, kWidth);
    const CRect rect(0, 0, kWidth, kHeight);
    for (const BOOL bFullHeight : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFullHeight ? "full height" : "short");
        pBar->SetFullHeightImageColumn(bFullHeight);
        ::FillRect(xpSheet.Dc(), rect, ::GetSysColorBrush(COLOR_MENU));
        DrawStylePart(hMenuStyle, xpSheet.Dc(), MENU_POPUPGUTTER, 0,
                      bFullHeight ? CRect(0, 0, column, kHeight) : CRect(0, 1, column + 2, kHeight - 1));
        ASSERT_LT(CountColor(xpSheet, ::GetSysColor(COLOR_MENU)), kWidth * kHeight) << "the style draws a gutter";
        sheet.Fill(kThemePaper);
        theme.OnFillBarBackground(&sheet.Cdc(), pBar, rect, rect, FALSE);
        EXPECT_EQ(Differences(), 0);
    }
}
}  // namespace
