// The ribbon bar under the real mouse: clicks that reach the frame as commands, tabs that switch
// categories, hot tracking, the wheel, caption double-clicks, hit testing and tooltips.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace ribbon_bar_input_test
{
using namespace ribbontest;

class RibbonBarInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tooltips.SetTooltipParams(CZUVIRibbonBar::ToolTipType, RUNTIME_CLASS(CZUVIToolTipCtrl));
        ASSERT_TRUE(frame.CreateRibbonFrame());
        frame.handled = {kCmdPaste, kCmdCut, kCmdCopy, kCmdBold, kCmdItalic, kCmdZoom};
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
    }

    CZUVIRibbonBar& Bar() { return frame.Ribbon(); }
    CRect RectOf(UINT nID) { return Bar().FindByID(nID)->GetRect(); }

    CZUVITooltipManager tooltips;
    CRibbonTestFrame frame;
};

TEST_F(RibbonBarInputTest, ClicksOnButtonsReachTheFrameAsCommands)
{
    ClickElement(Bar(), RectOf(kCmdPaste));
    ClickElement(Bar(), RectOf(kCmdBold));
    // A second element of the same panel takes its click too.
    ClickElement(Bar(), RectOf(kCmdItalic));
    ASSERT_TRUE(PumpUntil([&] { return frame.commands.size() >= 3; }));
    // Paste's id lies above 0x7FFF and arrives whole.
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdPaste, kCmdBold, kCmdItalic}));
    // The click leaves nothing pressed.
    EXPECT_EQ(Bar().GetPressedElement(), nullptr);
    EXPECT_FALSE(Bar().FindByID(kCmdPaste)->IsPressed());
}

// The Quick Access Toolbar stands in the caption, or below the ribbon.
TEST_F(RibbonBarInputTest, QuickAccessToolbarStandsInTheCaptionOrBelow)
{
    Bar().SetQuickAccessCommands({kCmdCopy});
    framestest::Settle(frame);
    std::vector<UINT> commands;
    Bar().GetQuickAccessCommands(commands);
    EXPECT_EQ(commands, std::vector<UINT>{kCmdCopy});
    const CRect rectQAT = Bar().GetQuickAccessToolbar().GetRect();
    ASSERT_FALSE(rectQAT.IsRectEmpty());
    EXPECT_TRUE(Bar().GetCaptionRect().PtInRect(rectQAT.CenterPoint()));
    // The caption's title starts after the toolbar.
    EXPECT_GE(Bar().GetCaptionTextRect().left, rectQAT.right);
    EXPECT_NE(Bar().HitTest(CPoint(rectQAT.right - 3, rectQAT.CenterPoint().y)), nullptr);

    // Below the ribbon: the toolbar runs along the bar's bottom, under the category.
    const int nHeightBefore = framestest::WindowRectOf(Bar()).Height();
    Bar().SetQuickAccessToolbarOnTop(FALSE);
    Bar().RecalcAll(TRUE);
    framestest::Settle(frame);
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    const CRect rectBelow = Bar().GetQuickAccessToolbar().GetRect();
    EXPECT_EQ(rectBelow.bottom, rectBar.bottom);
    EXPECT_EQ(rectBar.Height(),
              Bar().GetCaptionHeight() + Bar().GetTabRowHeight() + Bar().GetCategoryHeight() + rectBelow.Height());
    EXPECT_GT(rectBar.Height(), nHeightBefore);
    EXPECT_LE(frame.Home()->GetRect().bottom, rectBelow.top);
}

TEST_F(RibbonBarInputTest, PressAndReleaseOnDifferentElementsRunNoCommand)
{
    const CPoint ptFrom = ElementScreenPoint(Bar(), RectOf(kCmdCut));
    const CPoint ptTo = ElementScreenPoint(Bar(), RectOf(kCmdBold));
    BringToFront(frame.GetSafeHwnd());
    barstest::DragWithHand(ptFrom, ptTo);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(Bar().GetPressedElement(), nullptr);
    EXPECT_FALSE(Bar().FindByID(kCmdCut)->IsPressed());
}

TEST_F(RibbonBarInputTest, ElementWithoutCommandSendsNothing)
{
    CZUVIRibbonButton noCommand(UINT(-1), L"Nothing");
    noCommand.SetParentRibbonBar(&Bar());
    noCommand.SetPressed(TRUE);
    Bar().ExecuteElementCommand(&noCommand);
    EXPECT_FALSE(noCommand.IsPressed());
    EXPECT_TRUE(frame.commands.empty());

    CZUVIRibbonButton zoom(kCmdZoom, L"Zoom");
    Bar().ExecuteElementCommand(&zoom);
    EXPECT_EQ(frame.commands, std::vector<UINT>{kCmdZoom});
}

TEST_F(RibbonBarInputTest, ElementsOfANewlyActiveCategoryTakeClicks)
{
    ASSERT_TRUE(Bar().SetActiveCategory(frame.View()));
    framestest::Settle(frame);
    // The old category's elements are gone from the bar, the new ones are laid out.
    EXPECT_FALSE(RectOf(kCmdZoom).IsRectEmpty());
    ClickElement(Bar(), RectOf(kCmdZoom));
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty(); }));
    EXPECT_EQ(frame.commands, std::vector<UINT>{kCmdZoom});
}

TEST_F(RibbonBarInputTest, HotTrackingFollowsTheMouse)
{
    // Tabs are the bar's own elements: the bar keeps the hot one.
    CZUVIRibbonTab& homeTab = frame.Home()->GetTab();
    CZUVIRibbonTab& viewTab = frame.View()->GetTab();
    HoverElement(Bar(), homeTab.GetRect());
    EXPECT_EQ(Bar().GetHotElement(), &homeTab);
    EXPECT_TRUE(homeTab.IsHighlighted());
    HoverElement(Bar(), viewTab.GetRect());
    EXPECT_EQ(Bar().GetHotElement(), &viewTab);
    EXPECT_FALSE(homeTab.IsHighlighted());

    // Panel elements are tracked through the active category.
    CZUVIBaseRibbonElement* pCut = Bar().FindByID(kCmdCut);
    HoverElement(Bar(), pCut->GetRect());
    EXPECT_EQ(Bar().GetHotElement(), nullptr);
    EXPECT_FALSE(viewTab.IsHighlighted());
    EXPECT_TRUE(pCut->IsHighlighted());

    // Out of the bar: nothing stays hot.
    HoverElement(Bar(), homeTab.GetRect());
    const CPoint ptOutside = framestest::WindowRectOf(frame).BottomRight() + CSize(40, 40);
    editstest::MoveMouse(ptOutside);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetHotElement() == nullptr; }));
    EXPECT_FALSE(homeTab.IsHighlighted());
}

TEST_F(RibbonBarInputTest, HitTestFindsTabsElementsAndTheApplicationButton)
{
    CZUVIRibbonMainButton appButton;
    Bar().SetApplicationButton(&appButton, CSize(45, 45));
    Bar().RecalcLayout();
    const CRect rectApp = appButton.GetRect();
    ASSERT_FALSE(rectApp.IsRectEmpty());
    EXPECT_EQ(Bar().HitTest(rectApp.CenterPoint()), &appButton);
    // Without the scenic look the button's corner reaches the bar's origin.
    EXPECT_EQ(Bar().HitTest(CPoint(0, 0)), &appButton);
    appButton.SetDisabled(TRUE);
    EXPECT_EQ(Bar().HitTest(rectApp.CenterPoint()), nullptr);

    EXPECT_EQ(Bar().HitTest(frame.View()->GetTabRect().CenterPoint()), &frame.View()->GetTab());
    const CPoint ptPaste = RectOf(kCmdPaste).CenterPoint();
    EXPECT_EQ(Bar().HitTest(ptPaste, FALSE), nullptr);
    EXPECT_EQ(Bar().HitTest(ptPaste, TRUE), Bar().FindByID(kCmdPaste));

    Bar().ShowContextCategories(kPictureContext, TRUE);
    Bar().RecalcLayout();
    CZUVIRibbonContextCaption* pCaption = Bar().GetContextCaption(kPictureContext);
    EXPECT_EQ(Bar().HitTest(pCaption->GetRect().CenterPoint()), pCaption);
    Bar().SetApplicationButton(nullptr, CSize());
}

TEST_F(RibbonBarInputTest, WheelSwitchesCategories)
{
    const CPoint ptTab = ElementScreenPoint(Bar(), frame.Home()->GetTabRect());
    HoverElement(Bar(), frame.Home()->GetTabRect());
    // Wheel back (negative) moves to later tabs; past the last one nothing changes.
    Bar().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(ptTab.x, ptTab.y));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    Bar().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-3 * WHEEL_DELTA)), MAKELPARAM(ptTab.x, ptTab.y));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    Bar().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), MAKELPARAM(ptTab.x, ptTab.y));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
}

// The caption strip stands for the frame's caption: a drag there moves the frame, a double click
// maximizes it.
TEST_F(RibbonBarInputTest, CaptionMovesAndMaximizesTheFrame)
{
    const CRect rectCaption = Bar().GetCaptionRect();
    ASSERT_FALSE(rectCaption.IsRectEmpty());
    const CPoint ptCaption(rectCaption.left + rectCaption.Width() / 3, rectCaption.CenterPoint().y);
    CPoint ptScreen = ptCaption;
    Bar().ClientToScreen(&ptScreen);
    const CRect rectBefore = framestest::WindowRectOf(frame);
    BringToFront(frame.GetSafeHwnd());
    barstest::DragWithHand(ptScreen, ptScreen + CSize(60, 40));
    ASSERT_TRUE(PumpUntil([&] { return framestest::WindowRectOf(frame).TopLeft() != rectBefore.TopLeft(); }));
    EXPECT_EQ(framestest::WindowRectOf(frame).TopLeft(), rectBefore.TopLeft() + CSize(60, 40));

    Bar().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptCaption.x, ptCaption.y));
    EXPECT_TRUE(PumpUntil([&] { return frame.IsZoomed() != FALSE; }));
}

TEST_F(RibbonBarInputTest, TooltipShowsTextAndDescription)
{
    CZUVIBaseRibbonElement* pCopy = Bar().FindByID(kCmdCopy);
    pCopy->SetToolTipText(L"Copy the selection");
    pCopy->SetDescription(L"Puts a copy on the clipboard.");
    Bar().EnableToolTipHelpLine(TRUE, L"Press F1 for help");
    auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, Bar().GetToolTip());
    ASSERT_NE(pTip, nullptr);

    HoverElement(Bar(), pCopy->GetRect());
    editstest::MoveMouse(ElementScreenPoint(Bar(), pCopy->GetRect()) + CSize(1, 0));
    ASSERT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() != FALSE; }, 4000));
    EXPECT_EQ(pTip->GetDescription(), CString(L"Puts a copy on the clipboard."));
    EXPECT_EQ(Bar().GetToolTipHelpLineCommand(), kCmdCopy);
    // The tip sits below the bar, at the element's left edge.
    CRect rectTip;
    pTip->GetWindowRect(rectTip);
    EXPECT_GE(rectTip.top, framestest::WindowRectOf(Bar()).bottom - 1);

    // Tooltips switched off: no tip appears.
    HoverElement(Bar(), frame.Home()->GetTabRect());
    pTip->Pop();
    Bar().EnableToolTips(FALSE);
    HoverElement(Bar(), pCopy->GetRect());
    PumpFor(1200);
    EXPECT_FALSE(pTip->IsWindowVisible());
}
// A drop-down whose menu comes from a menu with a pop-up in it (as a menu resource gives it): a
// click opens the menu, the pop-up item opens its own menu when the mouse rests on it and when it is
// clicked, a click on it once its menu is open keeps that menu, and an item chosen there reaches the
// frame and closes every menu.
TEST_F(RibbonBarInputTest, AMenuWithASubMenuOpensBothAndRunsTheItemChosenInTheSubMenu)
{
    HMENU hMenu = ::CreatePopupMenu();
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenuW(hMore, MF_STRING, kCmdItalic, L"&Italic");
    ::AppendMenuW(hMore, MF_STRING, kCmdZoom, L"&Zoom");
    ::AppendMenuW(hMenu, MF_STRING, kCmdBold, L"&Bold");
    ::AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), L"&More");
    auto* pButton = new CZUVIRibbonButton(UINT(-1), L"Styles");
    pButton->SetMenu(hMenu);
    ::DestroyMenu(hMenu);
    Bar().AddToTabs(pButton);
    Bar().RecalcLayout();
    framestest::Settle(frame);

    const auto openMenu = [&]() -> CZUVIRibbonPanelMenuBar*
    {
        ClickElement(Bar(), pButton->GetRect());
        if (!PumpUntil([&] { return pButton->GetPopupMenu() != nullptr; }))
            return nullptr;
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pButton->GetPopupMenu());
        return pMenu != nullptr ? &pMenu->GetRibbonMenuBar() : nullptr;
    };
    const auto chooseInSubMenu = [&](CZUVIBaseRibbonElement* pMore, UINT nID)
    {
        auto* pSubMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMore->GetPopupMenu());
        ASSERT_NE(pSubMenu, nullptr);
        CZUVIRibbonPanelMenuBar& subBar = pSubMenu->GetRibbonMenuBar();
        ASSERT_EQ(subBar.GetPanel()->GetCount(), 2);
        CZUVIBaseRibbonElement* pItem = subBar.GetPanel()->GetElement(nID == kCmdItalic ? 0 : 1);
        ASSERT_EQ(pItem->GetID(), nID);
        const CPoint point = ElementScreenPoint(subBar, pItem->GetRect());
        const auto nBefore = CountCommand(frame, nID);
        editstest::MoveMouse(point);
        PumpFor(100);
        editstest::Click(point);
        EXPECT_TRUE(PumpUntil([&] { return CountCommand(frame, nID) == nBefore + 1; }));
        EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
    };

    enum class Click
    {
        None,
        AtOnce,
        OnceOpen
    };
    const struct
    {
        const char* name;
        Click click;
        UINT nChosen;
    } cases[] = {{"sub-menu opened by the resting mouse", Click::None, kCmdItalic},
                 {"sub-menu opened by a click", Click::AtOnce, kCmdZoom},
                 {"sub-menu clicked once open", Click::OnceOpen, kCmdItalic}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZUVIRibbonPanelMenuBar* pMenuBar = openMenu();
        ASSERT_NE(pMenuBar, nullptr);
        ASSERT_EQ(pMenuBar->GetPanel()->GetCount(), 2);
        CZUVIBaseRibbonElement* pMore = pMenuBar->GetPanel()->GetElement(1);
        ASSERT_TRUE(pMore->HasMenu());
        const CPoint point = ElementScreenPoint(*pMenuBar, pMore->GetRect());
        editstest::MoveMouse(point + CPoint(12, 0));
        PumpFor(50);
        editstest::MoveMouse(point);
        if (c.click == Click::AtOnce)
            editstest::Click(point);
        ASSERT_TRUE(PumpUntil([&] { return pMore->GetPopupMenu() != nullptr; }, 3000));
        if (c.click == Click::OnceOpen)
        {
            editstest::Click(point);
            UINT nShowDelay = 0;
            ::SystemParametersInfoW(SPI_GETMENUSHOWDELAY, 0, &nShowDelay, 0);
            PumpFor(int(nShowDelay) + 200);
            ASSERT_NE(pMore->GetPopupMenu(), nullptr) << "the click closed the open sub-menu";
        }
        chooseInSubMenu(pMore, c.nChosen);
    }
    EXPECT_EQ(CountCommand(frame, kCmdBold), 0);
}
}  // namespace ribbon_bar_input_test
