#pragma once
// What the application-menu and backstage tests share: the ribbon test frame with an application
// button, an application menu (main category) and a backstage, each filled on demand, a frame that
// can refuse either to open, and finders for the open menu and the open backstage view.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace appmenutest
{
constexpr UINT kCmdNew = 0x8501;
constexpr UINT kCmdOpen = 0x8502;
constexpr UINT kCmdPrint = 0x8503;
constexpr UINT kCmdExit = 0x8504;
constexpr UINT kPageTemplate = 9301;

// The ribbon test frame that can refuse the application menu and the backstage view.
class CAppMenuFrame : public ribbontest::CRibbonTestFrame
{
public:
    BOOL bRefuseMenu = FALSE;
    BOOL bRefuseBackstage = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT lResult = CRibbonTestFrame::WindowProc(message, wParam, lParam);
        if ((message == RUVO_ON_BEFORE_RIBBON_MAIN_PANEL && bRefuseMenu) ||
            (message == RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW && bRefuseBackstage))
            return 1;
        return lResult;
    }
};

// A visible ribbon frame with an application button; the test adds the menu or the backstage.
class AppMenuFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateRibbonFrame());
        frame.handled = {kCmdNew, kCmdOpen, kCmdPrint, kCmdExit};
        Bar().SetApplicationButton(&button, CSize(45, 45));
        Relayout();
        ASSERT_FALSE(button.GetRect().IsRectEmpty());
    }

    void TearDown() override
    {
        button.ClosePopupMenu();
        Bar().CloseBackstageView();
        editstest::Pump();
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
        editstest::Pump();
    }

    CZUVIRibbonBar& Bar() { return frame.Ribbon(); }

    // Lays the bar out again after its categories changed.
    void Relayout()
    {
        Bar().RecalcAll(TRUE);
        framestest::Settle(frame, 100);
    }

    // The application menu: New and Open in the command column, Exit in the bottom row.
    CZUVIRibbonMainPanel* AddMenu()
    {
        CZUVIRibbonMainPanel* pPanel = Bar().AddMainCategory(L"File", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        pPanel->Add(new CZUVIRibbonButton(kCmdNew, L"&New", -1, 0));
        pPanel->Add(new CZUVIRibbonButton(kCmdOpen, L"&Open", -1, 1));
        pPanel->AddToBottom(new CZUVIRibbonMainPanelButton(kCmdExit, L"E&xit", 1));
        Relayout();
        return pPanel;
    }

    // The backstage: Info and Save with a page each, Print without one.
    CZUVIRibbonBackstageViewPanel* AddBackstage()
    {
        CZUVIRibbonBackstageViewPanel* pPanel = Bar().AddBackstageCategory(L"File", IDB_RIBBON_TEST_SMALL);
        const LPCTSTR names[] = {L"&Info", L"&Print", L"&Save"};
        for (int i = 0; i < 3; ++i)
        {
            auto* pCommand = new CZUVIRibbonButton(i == 1 ? kCmdPrint : 0x8600 + i, names[i]);
            pCommand->SetInMainPanel(TRUE);
            if (i != 1)
                pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(kPageTemplate, nullptr));
            pPanel->Insert(pCommand, pPanel->GetCount());
            backstageCommands.push_back(pCommand);
        }
        Relayout();
        return pPanel;
    }

    CZUVIRibbonPanelMenu* Menu() { return DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, button.GetPopupMenu()); }

    CZUVIRibbonBackstageView* FindView()
    {
        for (CWnd* pChild = frame.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
            if (auto* pView =
                    DYNAMIC_DOWNCAST(CZUVIRibbonBackstageView, CWnd::FromHandlePermanent(pChild->GetSafeHwnd())))
                return pView;
        return nullptr;
    }

    // A real click on the application button.
    void ClickApplicationButton() { ribbontest::ClickElement(Bar(), button.GetRect()); }

    // A real click on an element of the open menu, by its index in the menu's panel.
    void ClickMenuElement(int nIndex)
    {
        CZUVIRibbonPanelMenuBar& menuBar = Menu()->GetRibbonMenuBar();
        const CPoint point = ribbontest::ElementScreenPoint(menuBar, menuBar.GetPanel()->GetElement(nIndex)->GetRect());
        barstest::DragWithHand(point, point);
    }

    CAppMenuFrame frame;
    CZUVIRibbonMainButton button;
    std::vector<CZUVIBaseRibbonElement*> backstageCommands;
};
}  // namespace appmenutest
