// The Visual Studio 2010 theme installed by its theme id on a live frame under Xvfb: the toolbar
// repaints in the theme's flat blue-grey, the global bar colours it rewrites go back when another
// theme takes over, switching to it and back leaves no GDI objects behind, and the controls that ask
// it (group box, toolbar combo, breadcrumb, grid) paint themselves in its look.

#include "tests/uilib/themes/VS2010TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <gtest/gtest.h>

namespace vs2010live
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class VS2010LiveTest : public themelive::ToolbarFrameTest
{
protected:
    VS2010LiveTest() : ToolbarFrameTest(L"VS2010LiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeVS2010, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
    }

    CZUVIVisualManagerVS2010* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2010, CZUVIVisualManager::GetCurrentManager());
    }
};

TEST_F(VS2010LiveTest, TheThemeIdInstallsTheThemeAndTheToolbarShowsItsColour)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(240, 240, 240));
    Repaint();
    CRect client;
    toolbar.GetClientRect(client);
    EXPECT_TRUE(
        ColorNear(ClientPixel(toolbar, CPoint(client.right - 8, client.CenterPoint().y)), RGB(188, 199, 216), 3));
}

TEST_F(VS2010LiveTest, AnotherThemeGetsTheSystemBarColoursBack)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    app.SetVisualTheme(App::ThemeOfficeXP);
    EXPECT_EQ(Theme(), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ZUVIGlobalData.barDarkShadowColor, ::GetSysColor(COLOR_3DDKSHADOW));
}

// A push button of the theme look paints its face through the theme: grey at rest, the warm tint
// under the real mouse and the deeper one while the button is held down. (The drawing tests give the
// same tints from the theme alone.)
TEST_F(VS2010LiveTest, APushButtonTakesTheThemesTintsFromTheRealMouse)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    editstest::MoveMouse(CPoint(2, 2));
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"VS2010ButtonHost", L"Buttons", CRect(500, 100, 700, 200)));
    CZUVIButton button;
    button.m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;  // hot under the mouse without a press
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 140, 60), &host, 100));
    button.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    button.RedrawWindow();
    PumpFor(100);
    const CPoint centre(60, 20);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(240, 240, 240), 3)) << "at rest";

    CPoint ptScreen = centre;
    button.ClientToScreen(&ptScreen);
    editstest::MoveMouse(ptScreen);
    PumpFor(100);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(255, 239, 187), 3)) << "under the mouse";

    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(100);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(255, 232, 166), 3)) << "held down";
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
    host.DestroyWindow();
}

TEST_F(VS2010LiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeVS2010}), 0);
}
// A themed group box paints through the theme in force: asked to paint itself, the control draws
// the theme's rounded frame in its separator colour, not the base theme's.
TEST_F(VS2010LiveTest, AThemedGroupBoxPaintsTheThemesRoundedFrame)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    CZUVIGroup group;
    ASSERT_TRUE(group.Create(L"Options", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 40, 90, 100), &frame, 300));
    group.SetVisualManagerStyle(TRUE);
    DibDC dib(80, 60);
    dib.Fill(kThemePaper);
    group.SendMessage(WM_PRINTCLIENT, WPARAM(dib.Dc()), PRF_CLIENT);
    const COLORREF separator = vs2010test::PenColor(Theme()->m_penSeparator);
    EXPECT_EQ(SampleColor(dib, 0, 30), separator) << "the left side";
    EXPECT_EQ(SampleColor(dib, 40, 59), separator) << "the bottom";
    EXPECT_EQ(SampleColor(dib, 0, 59), kThemePaperColor) << "a rounded corner";
    group.DestroyWindow();
}

// The toolbar's combo box fills its closed edit area through the theme: the area's own colour, and
// the disabled one once its command is disabled.
TEST_F(VS2010LiveTest, AToolbarComboFillsItsEditAreaThroughTheTheme)
{
    constexpr UINT kCombo = 104;
    app.SetVisualTheme(App::ThemeVS2010);
    CZUVIVisualManagerVS2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    auto* pCombo = new CZUVIToolbarComboBoxButton(kCombo, -1, CBS_DROPDOWNLIST, 120);
    ASSERT_GE(toolbar.InsertButton(pCombo), 0);
    toolbar.AdjustLayout();
    const struct
    {
        BOOL bEnabled;
        COLORREF fill;
    } cases[] = {{TRUE, pTheme->m_clrComboItemArea}, {FALSE, pTheme->m_clrEditBackDisabled}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bEnabled);
        frame.states[kCombo] = {c.bEnabled, 0};
        toolbar.OnUpdateCmdUI(&frame, FALSE);
        Repaint();
        const CRect rect = pCombo->Rect();
        ASSERT_FALSE(rect.IsRectEmpty());
        EXPECT_EQ(ClientPixel(toolbar, CPoint(rect.left + 6, rect.CenterPoint().y)), c.fill);
    }
}

// The client rectangle of an item's text in a breadcrumb, found by hit-testing across its middle
// row and down its middle column.
CRect CrumbTextRect(CZUVIBreadcrumb& crumb, HBREADCRUMBITEM hItem)
{
    const auto isText = [&](int x, int y)
    {
        BREADCRUMBHITTEST hit{};
        hit.x = x;
        hit.y = y;
        crumb.SendMessage(BCCM_HITTEST, 0, LPARAM(&hit));
        return hit.nPart == BCHT_ITEMTEXT && hit.hItem == hItem;
    };
    CRect client;
    crumb.GetClientRect(client);
    CRect text;
    for (int x = client.left; x < client.right; ++x)
        if (isText(x, client.CenterPoint().y))
            text.SetRect(text.IsRectEmpty() ? x : text.left, 0, x + 1, 1);
    if (text.IsRectEmpty())
        return text;
    const int xMiddle = text.CenterPoint().x;
    text.top = client.bottom;
    text.bottom = client.top;
    for (int y = client.top; y < client.bottom; ++y)
        if (isText(xMiddle, y))
        {
            text.top = std::min(int(text.top), y);
            text.bottom = y + 1;
        }
    return text;
}

// A breadcrumb of the theme's look frames the item under the real mouse through the theme, one
// pixel inside the item, in the theme's highlight border.
TEST_F(VS2010LiveTest, ABreadcrumbFramesTheItemUnderTheMouseThroughTheTheme)
{
    app.SetVisualTheme(App::ThemeVS2010);
    CZUVIVisualManagerVS2010* pTheme = Theme();
    ASSERT_NE(pTheme, nullptr);
    const CZUVIScopedValue<int> followTheme(ZUVIGlobalData.controlsFollowTheme, TRUE);
    editstest::MoveMouse(CPoint(2, 2));
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"VS2010CrumbHost", L"Crumbs", CRect(500, 100, 800, 160)));
    CZUVIBreadcrumb crumb;
    ASSERT_TRUE(crumb.Create(CRect(10, 10, 290, 36), &host, 100, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(crumb.IsVisualManagerStyle());
    const HBREADCRUMBITEM hAlpha = crumb.InsertItem(crumb.GetRootItem(), L"Alpha");
    crumb.SelectItem(crumb.InsertItem(hAlpha, L"Beta"));
    PumpFor(100);
    const CRect text = CrumbTextRect(crumb, hAlpha);
    ASSERT_GT(text.Width(), 4);
    ASSERT_GT(text.Height(), 4);
    const CPoint left(text.left + 1, text.CenterPoint().y);
    const CPoint top(text.CenterPoint().x, text.top + 1);
    EXPECT_NE(ClientPixel(crumb, left), pTheme->m_clrHighlightBorder) << "at rest";

    CPoint ptScreen = text.CenterPoint();
    crumb.ClientToScreen(&ptScreen);
    editstest::MoveMouse(ptScreen);
    PumpFor(150);
    EXPECT_EQ(ClientPixel(crumb, left), pTheme->m_clrHighlightBorder);
    EXPECT_EQ(ClientPixel(crumb, top), pTheme->m_clrHighlightBorder);
    EXPECT_NE(ClientPixel(crumb, CPoint(text.left, left.y)), pTheme->m_clrHighlightBorder) << "inside the item";
    editstest::MoveMouse(CPoint(2, 2));
    host.DestroyWindow();
}

// A grid of the theme draws its parent rows' expand boxes through the theme: its triangles, a filled
// one in the lower right half for an expanded row and an outline pointing right for a collapsed one,
// where the base theme draws a framed square.
TEST_F(VS2010LiveTest, AGridDrawsItsExpandBoxesAsTheThemesTriangles)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"VS2010GridHost", L"Grid", CRect(500, 100, 760, 260)));
    CZUVIGridCtrl grid;
    ASSERT_EQ(grid.InsertColumn(0, L"Name", 120), 0);
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 140), &host, 100));
    CZUVIGridRow* pParent = grid.CreateGroupRow(L"Parent");
    grid.AddRow(pParent, FALSE);
    ASSERT_TRUE(pParent->AddSubRow(grid.CreateRow(1), FALSE));
    grid.AdjustLayout();
    ASSERT_TRUE(pParent->HasExpandButton());
    for (const BOOL bExpanded : {TRUE, FALSE})
    {
        SCOPED_TRACE(bExpanded);
        pParent->Expand(bExpanded);
        grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(100);
        CRect box;
        pParent->GetExpandBoxRect(box, 0);
        // the dark ink's bounds inside the box, which also holds the light row edges
        const auto inked = [&](int x, int y)
        {
            const COLORREF c = ClientPixel(grid, CPoint(x, y));
            return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 < 160 * 1000;
        };
        CRect ink(box.right, box.bottom, box.left, box.top);
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (inked(x, y))
                    ink.SetRect(std::min(int(ink.left), x), std::min(int(ink.top), y), std::max(int(ink.right), x + 1),
                                std::max(int(ink.bottom), y + 1));
        ASSERT_GT(ink.Width(), 2);
        ASSERT_GT(ink.Height(), 2);
        if (bExpanded)
        {
            EXPECT_FALSE(inked(ink.left, ink.top)) << "the upper left half is empty";
            EXPECT_TRUE(inked(ink.right - 1, ink.bottom - 1));
            EXPECT_TRUE(inked(ink.left, ink.bottom - 1));
        }
        else
        {
            EXPECT_TRUE(inked(ink.left, ink.top));
            EXPECT_TRUE(inked(ink.left, ink.bottom - 1));
            EXPECT_FALSE(inked(ink.right - 1, ink.top)) << "the point is in the middle of the right side";
            EXPECT_FALSE(inked(ink.right - 1, ink.bottom - 1));
        }
    }
    host.DestroyWindow();
}
}  // namespace vs2010live
