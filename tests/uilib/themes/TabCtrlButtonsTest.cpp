// Flat button-style tabs of a real tab control: under the Visual Studio 2010 look an idle tab
// between others is parted from its neighbour by the Office XP separator line, not drawn as a raised
// button of its own; in each flat look a pushed button is drawn apart from the selected one.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"
#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include <commctrl.h>

#include <memory>

#include <gtest/gtest.h>

namespace tabctrlbuttons
{
class TabCtrlButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManagerVS2010));
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), L"Tabs", WS_POPUP, CRect(0, 0, 340, 60), nullptr, 0));
        m_tabs.SetThemed(TRUE);
        ASSERT_TRUE(
            m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BUTTONS | TCS_FLATBUTTONS, CRect(0, 0, 320, 40), &m_host, 300));
        m_tabs.SendMessage(TCM_SETEXTENDEDSTYLE, TCS_EX_FLATSEPARATORS, TCS_EX_FLATSEPARATORS);
        m_tabs.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        for (LPCTSTR label : {L"One", L"Two", L"Three"})
            m_tabs.InsertItem(m_tabs.GetItemCount(), label);
        m_tabs.SetCurSel(0);
    }
    void TearDown() override
    {
        m_tabs.DestroyWindow();
        m_host.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    }

    // A point of a tab's face clear of its outline and its label.
    CPoint FaceOf(int nTab)
    {
        CRect rect;
        m_tabs.GetItemRect(nTab, rect);
        return rect.TopLeft() + CPoint(3, 3);
    }
    // A point of a tab's left outline, half-way down.
    CPoint EdgeOf(int nTab)
    {
        CRect rect;
        m_tabs.GetItemRect(nTab, rect);
        return CPoint(rect.left, rect.CenterPoint().y);
    }
    std::unique_ptr<DibDC> Print()
    {
        CRect client;
        m_tabs.GetClientRect(client);
        auto dib = std::make_unique<DibDC>(client.Width(), client.Height());
        dib->Fill(kThemePaper);
        m_tabs.SendMessage(WM_PRINTCLIENT, WPARAM(dib->Dc()), PRF_CLIENT);
        return dib;
    }

    xptest::ScopedScheme m_scheme{xptest::kClassic};
    CWnd m_host;
    CZUVITabCtrl m_tabs;
};

TEST_F(TabCtrlButtonsTest, AnIdleFlatTabIsPartedByTheSeparatorLine)
{
    ASSERT_EQ(m_tabs.SendMessage(TCM_GETEXTENDEDSTYLE) & TCS_EX_FLATSEPARATORS, LRESULT(TCS_EX_FLATSEPARATORS));
    CRect client;
    m_tabs.GetClientRect(client);
    DibDC dib(client.Width(), client.Height());
    dib.Fill(kThemePaper);
    m_tabs.SendMessage(WM_PRINTCLIENT, WPARAM(dib.Dc()), PRF_CLIENT);

    CRect idle;
    m_tabs.GetItemRect(1, idle);
    const int y = idle.CenterPoint().y;
    EXPECT_NE(SampleColor(dib, idle.right - 1, y), kThemePaperColor) << "the separator at the tab's right edge";
    EXPECT_EQ(SampleColor(dib, idle.right - 1, idle.top), kThemePaperColor) << "one pixel short of the top";
    // no face and no outline of its own: the sheet shows through beside the label
    EXPECT_EQ(SampleColor(dib, idle.left, y), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, idle.left + 2, idle.top + 2), kThemePaperColor);
}

// The third button is pushed (as a multi-select row leaves it) while the first stays selected.
TEST_F(TabCtrlButtonsTest, APushedButtonIsDrawnApartFromTheSelectedOne)
{
    TCITEM item{};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_BUTTONPRESSED;
    item.dwState = TCIS_BUTTONPRESSED;
    ASSERT_TRUE(m_tabs.SetItem(2, &item));
    using Colour = COLORREF (*)(const CZUVIVisualManagerXP&);
    const struct
    {
        const char* name;
        CRuntimeClass* pClass;
        Colour selectedFace, selectedEdge, pushedFace, pushedEdge;
    } cases[] = {
        {"Office XP", RUNTIME_CLASS(CZUVIVisualManagerXP),
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlight; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightBorder; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightDn; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightBorder; }},
        {"Visual Studio 2010", RUNTIME_CLASS(CZUVIVisualManagerVS2010),
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightChecked; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrSeparator; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightDn; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightBorder; }},
        {"Visual Studio 2012", RUNTIME_CLASS(CZUVIVisualManagerVS2012),
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightChecked; },
         [](const CZUVIVisualManagerXP&) { return CZUVIVisualManagerVS2012::m_clrAccent; },
         [](const CZUVIVisualManagerXP& t) { return t.m_clrHighlightDn; },
         [](const CZUVIVisualManagerXP&) { return ZUVIGlobalData.barDarkShadowColor; }},
    };
    for (const auto& c : cases)
    {
        CZUVIVisualManager::SetDefaultManager(c.pClass);
        auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManagerXP, CZUVIVisualManager::GetCurrentManager());
        ASSERT_NE(pTheme, nullptr) << c.name;
        const CZUVIVisualManagerXP& t = *pTheme;
        ASSERT_TRUE(c.selectedFace(t) != c.pushedFace(t) || c.selectedEdge(t) != c.pushedEdge(t)) << c.name;
        const auto dib = Print();
        EXPECT_EQ(SampleColor(*dib, FaceOf(0).x, FaceOf(0).y), c.selectedFace(t)) << c.name;
        EXPECT_EQ(SampleColor(*dib, EdgeOf(0).x, EdgeOf(0).y), c.selectedEdge(t)) << c.name;
        EXPECT_EQ(SampleColor(*dib, FaceOf(2).x, FaceOf(2).y), c.pushedFace(t)) << c.name;
        EXPECT_EQ(SampleColor(*dib, EdgeOf(2).x, EdgeOf(2).y), c.pushedEdge(t)) << c.name;
    }
}
}  // namespace tabctrlbuttons
