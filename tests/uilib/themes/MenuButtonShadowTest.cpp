// The shadow beside a toolbar button whose menu is open, in the Office XP look and the skinned Office
// 2007 look: it falls only while the menu shows and casts a shadow of its own, and the menu-shadows
// option switches it off.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include <gtest/gtest.h>

namespace menubuttonshadow
{
using editstest::PumpFor;

// A toolbar with one drop-down button over a frame small enough that its menu can stick out of it.
class MenuButtonShadowTest : public office2007test::Office2007StyleTest
{
protected:
    void SetUp() override
    {
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
        frame.states[101] = {};
        ASSERT_TRUE(bar.Create(&frame));
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, 101, L"First");
        ::AppendMenuW(hMenu, MF_STRING, 101, L"Second");
        pButton = new CZUVIToolbarMenuButton(0, hMenu, -1, L"&File");
        ::DestroyMenu(hMenu);
        pButton->m_bText = TRUE;
        bar.InsertButton(pButton);
        frame.RecalcLayout();
        bar.AdjustLayout();
        ASSERT_TRUE(office2007test::LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
    }
    void TearDown() override
    {
        pButton->OnCancelMode();
        PumpFor(50);
        frame.DestroyWindow();
        CZUVIPopupMenu::SetAnimationKind(m_nSavedAnimation);
        CZUVIPopupMenu::s_bMenuShadows = m_bSavedShadows;
        CZUVIPopupMenu::s_bShadowOutsideMainWindow = m_bSavedOutside;
        Office2007StyleTest::TearDown();
    }

    // Drops the menu and waits until its frame has been painted.
    CZUVIPopupMenu* Open()
    {
        if (!pButton->DropDownNow(&bar))
            return nullptr;
        CZUVIPopupMenu* pPopup = pButton->GetPopupMenu();
        if (pPopup == nullptr || !PumpUntil([&] { return pPopup->IsPaintedOnce() != FALSE; }))
            return nullptr;
        return pPopup;
    }

    // Whether the theme darkened the paper right of the button's rectangle, where its shadow falls.
    bool ShadowFalls(CZUVIVisualManager& drawing)
    {
        dib.Fill(kThemePaper);
        drawing.OnDrawButtonBorder(&dib.Cdc(), pButton, kButton, 1);
        return SampleColor(dib, kButton.right + 2, kButton.CenterPoint().y) != kThemePaperColor;
    }

    static inline const CRect kButton{20, 20, 80, 44};
    int m_nSavedAnimation = CZUVIPopupMenu::GetStoredAnimationKind();
    BOOL m_bSavedShadows = CZUVIPopupMenu::s_bMenuShadows;
    BOOL m_bSavedOutside = CZUVIPopupMenu::s_bShadowOutsideMainWindow;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar bar;
    CZUVIToolbarMenuButton* pButton = nullptr;
    CZUVIVisualManagerXP officeXP{TRUE};
    DibDC dib{160, 80};
};

TEST_F(MenuButtonShadowTest, FallsWhileTheMenuShowsAndAfterItPaintedOnceButNotWhenTheOptionIsOff)
{
    CZUVIPopupMenu* pPopup = Open();
    ASSERT_NE(pPopup, nullptr);
    ASSERT_GT(pPopup->GetShadowDepth(), 0);
    for (CZUVIVisualManager* pTheme :
         {static_cast<CZUVIVisualManager*>(&officeXP), static_cast<CZUVIVisualManager*>(&theme)})
    {
        SCOPED_TRACE(pTheme->GetRuntimeClass()->m_lpszClassName);
        CZUVIPopupMenu::s_bMenuShadows = TRUE;
        EXPECT_TRUE(ShadowFalls(*pTheme)) << "the menu shows";
        CZUVIPopupMenu::s_bMenuShadows = FALSE;
        EXPECT_FALSE(ShadowFalls(*pTheme)) << "menu shadows switched off";
        CZUVIPopupMenu::s_bMenuShadows = TRUE;
    }

    // Hidden without a show message the menu stays marked as painted: the button still joins it.
    pPopup->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_FALSE(::IsWindowVisible(pPopup->GetSafeHwnd()));
    ASSERT_TRUE(pPopup->IsPaintedOnce());
    EXPECT_TRUE(ShadowFalls(officeXP));
    EXPECT_TRUE(ShadowFalls(theme));
    dib.Fill(kThemePaper);
    officeXP.OnDrawButtonBorder(&dib.Cdc(), pButton, kButton, 1);
    EXPECT_EQ(SampleColor(dib, kButton.left, kButton.CenterPoint().y), officeXP.m_clrMenuBorder);
}

// A menu that casts no shadow of its own (here one sticking out of the main window while shadows must
// stay inside it) leaves the button without one; the Office XP button keeps the menu's border colour.
TEST_F(MenuButtonShadowTest, NoneBesideAMenuThatCastsNone)
{
    CZUVIPopupMenu::s_bShadowOutsideMainWindow = FALSE;
    frame.SetWindowPos(nullptr, 0, 0, 400, bar.CalcFixedLayout(FALSE, TRUE).cy + 60,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.RecalcLayout();
    CZUVIPopupMenu* pPopup = Open();
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(pPopup->GetShadowDepth(), 0);
    EXPECT_FALSE(ShadowFalls(officeXP));
    EXPECT_FALSE(ShadowFalls(theme));
    EXPECT_EQ(SampleColor(dib, kButton.left, kButton.CenterPoint().y), kThemePaperColor)
        << "the skinned button draws no border";
    dib.Fill(kThemePaper);
    officeXP.OnDrawButtonBorder(&dib.Cdc(), pButton, kButton, 1);
    EXPECT_EQ(SampleColor(dib, kButton.left, kButton.CenterPoint().y), officeXP.m_clrMenuBorder);
}
// The Office 2003 look tints the shadows of its menus and of the button under an open menu with the
// bar face, where the Office XP look leaves them grey.
TEST_F(MenuButtonShadowTest, Office2003TintsTheShadowsWithTheBarFace)
{
    CZUVIVisualManager2003 office2003(TRUE);
    ASSERT_EQ(office2003.m_clrMenuShadowTint, ZUVIGlobalData.barFaceColor);
    ASSERT_NE(office2003.m_clrMenuShadowTint, RGB(0xC0, 0xC0, 0xC0)) << "the untinted shadow's own base";
    ASSERT_EQ(officeXP.m_clrMenuShadowTint, kNoColor);
    ASSERT_NE(Open(), nullptr);
    officeXP.m_nMenuShadowDepth = office2003.m_nMenuShadowDepth;
    const CPoint inShadow(kButton.right + 1, kButton.CenterPoint().y);
    const auto buttonShadow = [&](CZUVIVisualManager& drawing)
    {
        EXPECT_TRUE(ShadowFalls(drawing));
        return SampleColor(dib, inShadow.x, inShadow.y);
    };
    const auto menuShadow = [&](CZUVIVisualManager& drawing)
    {
        dib.Fill(kThemePaper);
        CBitmap bottom, right;
        drawing.OnDrawMenuShadow(&dib.Cdc(), kButton, CRect(), 3, 100, 75, bottom, right, FALSE);
        return SampleColor(dib, inShadow.x, inShadow.y);
    };
    const COLORREF grey[] = {buttonShadow(officeXP), menuShadow(officeXP)};
    const COLORREF tinted[] = {buttonShadow(office2003), menuShadow(office2003)};
    EXPECT_NE(tinted[0], grey[0]);
    EXPECT_NE(tinted[1], grey[1]);
    officeXP.m_clrMenuShadowTint = office2003.m_clrMenuShadowTint;
    EXPECT_EQ(buttonShadow(officeXP), tinted[0]);
    EXPECT_EQ(menuShadow(officeXP), tinted[1]);
}
}  // namespace menubuttonshadow
