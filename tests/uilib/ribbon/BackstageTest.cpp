// The backstage: the application button opens the backstage view over the frame after asking the
// frame, WM_CLOSE (or the recent files list inside it) closes it; its panel lays out the command
// column, selects the first command that has a page and switches pages, creating each page window once.
#include "uilib/ribbon/ZUVIRibbonBackstageViewPanel.h"

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/ZUVIRecentFilesListBox.h"
#include "uilib/ribbon/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonMainButton.h"

namespace backstage_test
{
// Both commands with a page share this template, so the tests tell pages apart by their windows,
// not by content.
constexpr UINT kPageTemplate = 9301;

class CBackstageFrame : public framestest::CFramesTestFrame
{
public:
    CZUVIRibbonBar& Ribbon() { return m_ribbon; }
    BOOL CreateRibbonFrame() { return CreateFrame(CRect(40, 40, 760, 520)) && m_ribbon.Create(this); }

private:
    CZUVIRibbonBar m_ribbon;
};

// The bar keeps no backstage category yet: the test hands the button its category.
class CTestMainButton : public CZUVIRibbonMainButton
{
public:
    CZUVIRibbonCategory* pCategory = nullptr;

protected:
    // The button picks what to open from this category's panel: here a backstage panel leads to
    // the backstage view and its own question to the frame.
    CZUVIRibbonCategory* CategoryToShow() const override { return pCategory; }
};

// Holds a category with one backstage panel of three commands, kept apart from the bar and handed
// to the button.
class BackstageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        m_pPanel =
            DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel,
                             m_category.AddPanel(L"File", nullptr, RUNTIME_CLASS(CZUVIRibbonBackstageViewPanel)));
        ASSERT_NE(m_pPanel, nullptr);
        // Commands: the first and the third with a page, the second without.
        for (int i = 0; i < 3; ++i)
        {
            auto* pCommand = new CZUVIRibbonButton(0x8600 + i, i == 1 ? L"&Print" : L"&Info");
            pCommand->SetInMainPanel(TRUE);
            // The page hangs below its command as a sub-item, and PageOf finds it from the
            // command; command 1 gets none.
            if (i != 1)
                pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(kPageTemplate, nullptr));
            // Inserting at the current count appends, so index i in m_commands is also the
            // command's place in the panel.
            m_pPanel->Insert(pCommand, m_pPanel->GetCount());
            m_commands.push_back(pCommand);
        }
        m_button.pCategory = &m_category;
        m_button.SetParentRibbonBar(&m_frame.Ribbon());
        m_button.SetRect(CRect(4, 4, 44, 44));
    }

    void TearDown() override
    {
        // SendMessage returns after the close has been handled, so the view goes before its frame.
        // A test that already closed it finds null here.
        if (CZUVIRibbonBackstageView* pView = FindView())
            pView->SendMessage(WM_CLOSE);
        m_frame.DestroyWindow();
        editstest::Pump();
    }

    // Walks the direct children of m_frame. FromHandlePermanent gives null for a window without a
    // lasting MFC object, and the downcast passes null on, so such children are skipped. Hidden
    // views are found too, hence the separate visibility check in the tests.
    CZUVIRibbonBackstageView* FindView()
    {
        for (CWnd* pChild = m_frame.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
            if (auto* pView =
                    DYNAMIC_DOWNCAST(CZUVIRibbonBackstageView, CWnd::FromHandlePermanent(pChild->GetSafeHwnd())))
                return pView;
        return nullptr;
    }

    // Null has two meanings: the command has no page, as with index 1, or its page window has not
    // been created yet.
    CWnd* PageWindow(int nCommand)
    {
        auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                       CZUVIRibbonBackstageViewPanel::PageOf(m_commands[nCommand]));
        return pPage != nullptr ? pPage->GetPageWnd() : nullptr;
    }

    // Comes before the category, which stores this frame's ribbon from its initialiser and must be
    // destroyed first.
    CBackstageFrame m_frame;
    CZUVIRibbonCategory m_category{&m_frame.Ribbon()};
    CZUVIRibbonBackstageViewPanel* m_pPanel = nullptr;
    std::vector<CZUVIBaseRibbonElement*> m_commands;
    CTestMainButton m_button;
};

TEST_F(BackstageTest, TheButtonOpensTheViewOverTheFrameAndTheRecentListClosesIt)
{
    ASSERT_TRUE(m_button.ShowMainPanel());
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW));
    CZUVIRibbonBackstageView* pView = FindView();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsWindowVisible());
    EXPECT_TRUE(m_button.IsDroppedDown());
    CRect rectView;
    pView->GetClientRect(rectView);
    CRect rectFrame;
    m_frame.GetClientRect(rectFrame);
    // Client rectangles start at (0, 0), so equal sizes mean that the view is as large as the
    // frame's client area.
    EXPECT_EQ(rectView.Size(), rectFrame.Size());

    CZUVIRecentFilesListBox list;
    // The list is a child of the view, which is how it sits inside the backstage it has to close;
    // its window goes with the view.
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 100, 100), pView, 1));
    EXPECT_TRUE(list.CloseBackstage());
    // Checked without pumping: the view has to be gone by the time CloseBackstage returns.
    EXPECT_EQ(FindView(), nullptr);
}

TEST_F(BackstageTest, AFrameThatRefusesKeepsTheViewClosed)
{
    class CRefusingFrame : public CBackstageFrame
    {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The answer is given without calling the base, so this test goes by ShowMainPanel's
            // result and not by the frame's message record.
            return message == RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW
                       ? 1
                       : CBackstageFrame::WindowProc(message, wParam, lParam);
        }
    };
    CRefusingFrame frame;
    ASSERT_TRUE(frame.CreateRibbonFrame());
    // The button reaches the frame it asks through its parent bar, so giving it the other frame's
    // ribbon brings the refusal in.
    m_button.SetParentRibbonBar(&frame.Ribbon());
    EXPECT_FALSE(m_button.ShowMainPanel());
    EXPECT_EQ(FindView(), nullptr);
    frame.DestroyWindow();
}

TEST_F(BackstageTest, TheFirstCommandWithAPageIsSelectedAndPagesSwitch)
{
    ASSERT_TRUE(m_button.ShowMainPanel());
    CZUVIRibbonBackstageView* pView = FindView();
    ASSERT_NE(pView, nullptr);
    // The test drives the panel's layout itself, and the panel needs the view as the parent for
    // its page windows.
    m_pPanel->SetParentMenuBar(pView);
    CRect rect;
    pView->GetClientRect(rect);
    {
        // The inner block releases the view's device context as soon as the layout is done.
        CClientDC dc(pView);
        m_pPanel->Reposition(&dc, rect);
    }
    ASSERT_EQ(m_pPanel->GetSelectedCommand(), m_commands[0]);
    EXPECT_TRUE(m_commands[0]->IsChecked());
    ASSERT_NE(PageWindow(0), nullptr);
    EXPECT_TRUE(PageWindow(0)->IsWindowVisible());
    CRect rectPage;
    PageWindow(0)->GetWindowRect(rectPage);
    // GetWindowRect answers in screen coordinates, while the page rectangle and the command
    // rectangles are relative to the view.
    pView->ScreenToClient(rectPage);
    EXPECT_EQ(rectPage.left, m_pPanel->GetPageRect().left);
    EXPECT_GE(rectPage.left, m_commands[0]->GetRect().right);

    // A command without a page is not selectable.
    m_pPanel->SelectView(m_commands[1]);
    EXPECT_EQ(m_pPanel->GetSelectedCommand(), m_commands[0]);

    // Kept to compare later: the same pointer after switching away and back shows that the window
    // was hidden, not destroyed.
    CWnd* pFirstPage = PageWindow(0);
    m_pPanel->SelectView(m_commands[2]);
    EXPECT_EQ(m_pPanel->GetSelectedCommand(), m_commands[2]);
    EXPECT_TRUE(m_commands[2]->IsChecked());
    EXPECT_FALSE(m_commands[0]->IsChecked());
    EXPECT_FALSE(pFirstPage->IsWindowVisible());
    // Selecting the command has to create its page window at once; nothing is pumped in between.
    ASSERT_NE(PageWindow(2), nullptr);
    EXPECT_TRUE(PageWindow(2)->IsWindowVisible());

    // Back to the first page: its window is shown again, not made anew.
    m_pPanel->SelectView(m_commands[0]);
    EXPECT_EQ(PageWindow(0), pFirstPage);
    EXPECT_TRUE(pFirstPage->IsWindowVisible());
    EXPECT_FALSE(PageWindow(2)->IsWindowVisible());
    // The panel belongs to the fixture's category and outlives the view, which TearDown closes, so
    // the link is cut while the view still exists.
    m_pPanel->SetParentMenuBar(nullptr);
}
}  // namespace backstage_test
