// Office 2007 tabs on a live tab window under Xvfb, printed into a 32-bit device context: tabs in
// colours of their own keep the older look that shows them, and the close button on a tab takes
// the light glyph where that tab's text is light; and the buttons of a button-style tab control.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace office2007tabslive
{
using App = CZUVIWinApp;

BOOL Near(COLORREF a, COLORREF b, int nTolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

int CountNear(const DibDC& dib, COLORREF color, const CRect& rect, int nTolerance)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += Near(SampleColor(dib, x, y), color, nTolerance) ? 1 : 0;
    return count;
}

class Office2007TabsLiveTest : public themelive::ToolbarFrameTest
{
protected:
    Office2007TabsLiveTest() : ToolbarFrameTest(L"Office2007TabsLiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOffice2007Blue, 1000, nullptr, TRUE);
        ASSERT_TRUE(tabs.Create(CZUVITabWnd::STYLE_3D_SCROLLED, CRect(10, 40, 390, 200), &frame, 300,
                                CZUVIBaseTabWnd::LOCATION_TOP));
        tabs.EnableAutoDestroy(FALSE);
        for (size_t i = 0; i < pages.size(); ++i)
        {
            ASSERT_TRUE(
                pages[i].Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &tabs, UINT(301 + i)));
            tabs.AddTab(&pages[i], i == 0 ? L"Home" : L"Mail lists");
        }
        tabs.SetActiveTab(0);
    }
    void TearDown() override
    {
        tabs.DestroyWindow();
        ToolbarFrameTest::TearDown();
    }
    // The tab window as it paints itself, and the rectangle of a tab in it.
    std::unique_ptr<DibDC> Print(int nTab, CRect& tab)
    {
        tabs.RecalcLayout();
        CRect client;
        tabs.GetClientRect(client);
        auto paper = std::make_unique<DibDC>(client.Width(), client.Height());
        paper->Fill(kThemePaper);
        tabs.SendMessage(WM_PRINTCLIENT, WPARAM(paper->Dc()), PRF_CLIENT);
        EXPECT_TRUE(tabs.GetTabRect(nTab, tab));
        return paper;
    }

    CZUVITabWnd tabs;
    std::array<CWnd, 2> pages;
};

// The active tab in a colour of its own: the older look fills it with that colour; the skin would hide it.
TEST_F(Office2007TabsLiveTest, ATabInItsOwnColourShowsThatColourInsteadOfTheSkin)
{
    const COLORREF own = RGB(200, 60, 60);
    tabs.SetActiveTab(1);
    CRect tab;
    std::unique_ptr<DibDC> skinned = Print(1, tab);
    EXPECT_EQ(CountNear(*skinned, own, tab, 40), 0) << "the skin has no such red";

    tabs.SetTabBkColor(1, own);
    std::unique_ptr<DibDC> coloured = Print(1, tab);
    EXPECT_GT(CountNear(*coloured, own, tab, 40), tab.Width() * tab.Height() / 4);
}

// The quiet close button on the active tab takes the light glyph exactly where that tab's text is
// light. The glyphs are compared with the glyph set's own drawing of each variant.
TEST_F(Office2007TabsLiveTest, TheCloseButtonsGlyphFollowsTheTextColourOfItsTab)
{
    tabs.EnableActiveTabCloseButton(TRUE);
    const struct
    {
        const char* name;
        COLORREF clrText;
        int nVariant;
    } cases[] = {{"the style's dark text", COLORREF(-1), CZUVIMenuGlyphSet::Plain},
                 {"a light text of the tab's own", RGB(230, 230, 240), CZUVIMenuGlyphSet::Silver},
                 {"a dark text of the tab's own", RGB(30, 30, 30), CZUVIMenuGlyphSet::Plain}};
    for (const auto& c : cases)
    {
        tabs.SetTabTextColor(0, c.clrText);
        CRect tab;
        std::unique_ptr<DibDC> paper = Print(0, tab);
        CRect button;
        BOOL bHot = FALSE, bPressed = FALSE;
        ASSERT_TRUE(tabs.GetTabCloseButton(0, button, bHot, bPressed)) << c.name;
        ASSERT_FALSE(button.IsRectEmpty()) << c.name;
        for (const int nVariant : {int(CZUVIMenuGlyphSet::Plain), int(CZUVIMenuGlyphSet::Silver)})
        {
            DibDC glyph(button.Width(), button.Height());
            glyph.Fill(kThemePaper);
            CZUVIMenuGlyphSet::Draw(&glyph.Cdc(), CZUVIMenuGlyphSet::Close, CRect(CPoint(0, 0), button.Size()),
                                    nVariant);
            int inked = 0, matching = 0;
            for (int y = 0; y < button.Height(); ++y)
                for (int x = 0; x < button.Width(); ++x)
                {
                    const COLORREF ink = SampleColor(glyph, x, y);
                    if (ink == kThemePaperColor)
                        continue;
                    ++inked;
                    matching += SampleColor(*paper, button.left + x, button.top + y) == ink ? 1 : 0;
                }
            ASSERT_GT(inked, 0);
            if (nVariant == c.nVariant)
                EXPECT_GT(matching, inked / 2) << c.name << ": the glyph in its variant";
            else
                EXPECT_LT(matching, inked / 4) << c.name << ": not the other variant";
        }
    }
}
// Each button of a button-style tab control shows the push skin's row for its state: the selected
// one the checked row, a pushed one the pressed row, an idle one the normal row.
TEST_F(Office2007TabsLiveTest, TabControlButtonsShowThePushSkinRowOfTheirState)
{
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    CZUVITabCtrl buttons;
    buttons.SetThemed(TRUE);
    ASSERT_TRUE(buttons.Create(WS_CHILD | WS_VISIBLE | TCS_BUTTONS, CRect(10, 10, 330, 40), &frame, 310));
    buttons.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    for (LPCTSTR label : {L"One", L"Two", L"Three"})
        buttons.InsertItem(buttons.GetItemCount(), label);
    buttons.SetCurSel(0);
    TCITEM item{};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_BUTTONPRESSED;
    item.dwState = TCIS_BUTTONPRESSED;
    ASSERT_TRUE(buttons.SetItem(2, &item));

    CRect client;
    buttons.GetClientRect(client);
    DibDC paper(client.Width(), client.Height());
    paper.Fill(kThemePaper);
    buttons.SendMessage(WM_PRINTCLIENT, WPARAM(paper.Dc()), PRF_CLIENT);

    // Left of the label, half-way down: clear of the skin's corners and of the text.
    const auto rowAt = [&](const CRect& face, int nRow)
    {
        DibDC skin(face.Width(), face.Height());
        skin.Fill(kThemePaper);
        pTheme->m_rndRibbonBtnPush.Draw(&skin.Cdc(), CRect(CPoint(0, 0), face.Size()), UINT(nRow));
        return SampleColor(skin, 3, face.Height() / 2);
    };
    const struct
    {
        int nTab, nRow;
    } cases[] = {{0, 3}, {1, 0}, {2, 2}};
    CRect first;
    buttons.GetItemRect(0, first);
    ASSERT_NE(rowAt(first, 2), rowAt(first, 3)) << "the pressed and checked rows differ where sampled";
    for (const auto& c : cases)
    {
        CRect face;
        buttons.GetItemRect(c.nTab, face);
        EXPECT_EQ(SampleColor(paper, face.left + 3, face.top + face.Height() / 2), rowAt(face, c.nRow))
            << "tab " << c.nTab;
    }
    buttons.DestroyWindow();
}
}  // namespace office2007tabslive
