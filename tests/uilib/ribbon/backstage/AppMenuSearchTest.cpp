// The search box of an application menu opened by a real click: one character keeps the command
// column, two list the ribbon commands that contain the text in its place with the first one
// selected, Enter runs the selected result at the frame and closes the menu, and deleting the text
// brings the commands back.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "uilib/ribbon/edits/ZUVIRibbonSearchBox.h"

namespace app_menu_search_test
{
using namespace appmenutest;

class AppMenuSearchTest : public AppMenuFrameTest
{
protected:
    void SetUp() override
    {
        AppMenuFrameTest::SetUp();
        frame.handled.push_back(ribbontest::kCmdCut);
        frame.handled.push_back(ribbontest::kCmdCopy);
        Bar().OnUpdateCmdUI(&frame, TRUE);
        CZUVIRibbonMainPanel* pPanel = AddMenu();
        ASSERT_TRUE(pPanel->SetSearchBox(TRUE, L"Search commands", nullptr, 160));
        ribbontest::ClickElement(Bar(), button.GetRect());
        ASSERT_TRUE(PumpUntil([&] { return Menu() != nullptr && Menu()->GetRibbonMenuBar().IsWindowVisible(); }));
        PumpFor(100);
    }

    CZUVIRibbonMainPanel* MenuPanel()
    {
        return DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, Menu()->GetRibbonMenuBar().GetPanel());
    }

    CZUVIRibbonSearchBox* SearchBox() { return MenuPanel()->GetSearchBox(); }

    // What the box's edit window does on every change of its text.
    void Type(LPCTSTR lpszText)
    {
        SearchBox()->SetEditText(lpszText);
        SearchBox()->OnEditChange();
        PumpFor(50);
    }
};

TEST_F(AppMenuSearchTest, TwoTypedCharactersListTheMatchesAndEnterRunsTheFirst)
{
    CZUVIRibbonMainPanel* pPanel = MenuPanel();
    ASSERT_NE(SearchBox(), nullptr);
    EXPECT_FALSE(SearchBox()->GetRect().IsRectEmpty());
    CZUVIBaseRibbonElement* pNew = pPanel->GetElement(0);
    Type(L"c");
    EXPECT_FALSE(pPanel->AreSearchResultsShown());
    EXPECT_FALSE(pNew->GetRect().IsRectEmpty());

    Type(L"cu");
    ASSERT_TRUE(pPanel->AreSearchResultsShown());
    ASSERT_EQ(pPanel->GetSearchResultCount(), 1);
    EXPECT_TRUE(pNew->GetRect().IsRectEmpty());
    CZUVIBaseRibbonElement* pResult = pPanel->GetElement(pPanel->GetCount() - 1);
    EXPECT_EQ(pResult->GetID(), ribbontest::kCmdCut);
    EXPECT_EQ(pResult->GetText(), CString(L"Cut"));
    EXPECT_FALSE(pResult->IsDisabled());
    EXPECT_EQ(pPanel->GetHighlighted(), pResult);
    const CRect rectColumn = pPanel->GetCommandsFrame();
    EXPECT_FALSE(pResult->GetRect().IsRectEmpty());
    EXPECT_GE(pResult->GetRect().top, rectColumn.top);
    EXPECT_LE(pResult->GetRect().bottom, rectColumn.bottom);

    EXPECT_FALSE(SearchBox()->OnKeyDown('X'));
    EXPECT_TRUE(SearchBox()->OnKeyDown(VK_RETURN));
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, ribbontest::kCmdCut) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return button.GetPopupMenu() == nullptr; }));
}

TEST_F(AppMenuSearchTest, DeletingTheTextBringsTheCommandsBackAndNoMatchLeavesTheColumnEmpty)
{
    CZUVIRibbonMainPanel* pPanel = MenuPanel();
    CZUVIBaseRibbonElement* pNew = pPanel->GetElement(0);
    const int nCount = pPanel->GetCount();
    Type(L"co");
    EXPECT_EQ(pPanel->GetSearchResultCount(), 1);
    Type(L"qz");
    EXPECT_TRUE(pPanel->AreSearchResultsShown());
    EXPECT_EQ(pPanel->GetSearchResultCount(), 0);
    EXPECT_TRUE(pNew->GetRect().IsRectEmpty());
    EXPECT_FALSE(pPanel->GetSearchBox()->GetRect().IsRectEmpty());

    Type(L"");
    EXPECT_FALSE(pPanel->AreSearchResultsShown());
    EXPECT_EQ(pPanel->GetCount(), nCount);
    EXPECT_FALSE(pNew->GetRect().IsRectEmpty());
    EXPECT_TRUE(frame.commands.empty());
}
}  // namespace app_menu_search_test
