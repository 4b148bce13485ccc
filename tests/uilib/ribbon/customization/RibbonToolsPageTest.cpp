// The customization sheet's Tools page, driven by real clicks and keys: it edits a copy of the
// application's user tools; OK hands the copy back in the list's order, Cancel leaves the tools as
// they were, and a full id range refuses a new tool.
#include "tests/uilib/ribbon/ModalScriptSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"
#include "uilib/ribbon/customization/ZUVIRibbonToolsPage.h"

#include <memory>

namespace ribbon_tools_page_test
{
using namespace ribbontest;

// Each test fills m_pManager through MakeTools, runs the sheet through RunToolsPage with a script,
// and looks at the manager again once the sheet has closed. While the script runs there are two
// sets of tools to tell apart: page.GetToolsCopy() holds the pending edits and m_pManager the
// application's own. MakeTools has to come before RunToolsPage, and the script ends with a click
// on OK or Cancel, which is what lets DoModal return.
constexpr UINT kFirstToolCmd = 0x9100;

class RibbonToolsPageTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        BringToFront(frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        // The manager goes before the base class takes down what it set up, the reverse of the
        // order in which they were made.
        m_pManager.reset();
        RibbonFrameTest::TearDown();
    }

    // The application's tools: the labels in order, in an id range of the given size.
    void MakeTools(std::initializer_list<LPCTSTR> labels, UINT nRange)
    {
        // The last id is inclusive, hence the - 1: a range of 2 covers 0x9100 and 0x9101. The
        // first argument, 0x90FF, lies just outside the range.
        m_pManager =
            std::make_unique<CZUVIUserToolsManager>(kFirstToolCmd - 1, kFirstToolCmd, kFirstToolCmd + nRange - 1);
        // The tools take ids in the order they are made, the first label 0x9100 and the second
        // 0x9101, which the FindTool calls of the tests rely on. Pass no more labels than nRange,
        // as the new tool is used without a check.
        for (LPCTSTR label : labels)
            m_pManager->CreateNewTool()->m_strLabel = label;
    }

    // Gives the labels in list order, which need not be id order once a tool has been moved.
    std::vector<CString> Labels(const CZUVIUserToolsManager& manager) const
    {
        std::vector<CString> labels;
        const CObList& tools = manager.GetUserTools();
        // GetNext returns the tool at pos and moves pos on, to null after the last. An empty list
        // starts at null and gives an empty vector.
        for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
            labels.push_back(static_cast<CZUVIUserTool*>(tools.GetNext(pos))->m_strLabel);
        return labels;
    }

    // The sheet on its Tools page; the script drives the page.
    INT_PTR RunToolsPage(const std::function<void(CZUVIRibbonCustomize&, CZUVIRibbonToolsPage&)>& script)
    {
        // A new sheet for each run, so nothing edited in a cancelled run can reach the next one.
        CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
        CZUVIRibbonToolsPage* pPage = sheet.GetToolsPage();
        // ASSERT_NE would need a function returning void, so the check is followed by a plain
        // return. IDABORT equals neither IDOK nor IDCANCEL, so a caller comparing the result fails
        // too.
        EXPECT_NE(pPage, nullptr);
        if (pPage == nullptr)
            return IDABORT;
        return modalscript::RunModal([&] { return sheet.DoModal(); }, [&] { return modalscript::IsShown(sheet); },
                                     [&]
                                     {
                                         sheet.SetActivePage(pPage);
                                         // The script reads and clicks the page's controls, so it
                                         // may start only when the page is on screen.
                                         PumpUntil([&] { return modalscript::IsShown(*pPage); }, 30000);
                                         BringToFront(sheet.GetSafeHwnd());
                                         PumpFor(100);
                                         script(sheet, *pPage);
                                     });
    }

    // nButton counts the list's own buttons from 0: New, Delete, Move Up.
    static void ClickListButton(CRibbonToolsList& list, int nButton)
    {
        ClickWindow(list.GetButton(nButton)->GetSafeHwnd());
        PumpFor(100);
    }

    static void SelectTool(CRibbonToolsList& list, int nItem)
    {
        CRect rect;
        // The rectangle comes in the list's client coordinates. Mapping its two corners to the
        // null window turns them into the screen coordinates that ClickAt is given.
        ListView_GetItemRect(list.GetListHwnd(), nItem, &rect, LVIR_LABEL);
        ::MapWindowPoints(list.GetListHwnd(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        ClickAt(rect.CenterPoint());
        // The wait's result is dropped here, so a caller that depends on the selection checks it
        // again.
        PumpUntil([&] { return list.GetSelItem() == nItem; }, 30000);
    }

    // Moves the second tool up and gives it a command typed into the command edit.
    void EditTools(CZUVIRibbonToolsPage& page)
    {
        CRibbonToolsList& list = page.GetToolsList();
        // A failed ASSERT leaves only this helper. The script that called it goes on to click its
        // button, so the sheet still closes.
        ASSERT_EQ(list.GetCount(), 2);
        SelectTool(list, 1);
        ASSERT_EQ(list.GetSelItem(), 1);
        ClickListButton(list, 2);  // Move Up
        EXPECT_EQ(list.GetItemText(0), CString(L"Viewer"));
        const HWND hCommand = page.GetDlgItem(IDC_ZUVI_TOOLS_COMMAND)->GetSafeHwnd();
        ClickWindow(hCommand);
        // Keys go to the window with the focus; typed too early, the command would land in the
        // list.
        ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == hCommand; }, 30000));
        editstest::Type(L"viewer.exe");
        PumpFor(50);
        EXPECT_EQ(Labels(page.GetToolsCopy()), (std::vector<CString>{L"Viewer", L"Editor"}));
        EXPECT_EQ(Labels(*m_pManager), (std::vector<CString>{L"Editor", L"Viewer"})) << "the application waits for OK";
    }

    std::unique_ptr<CZUVIUserToolsManager> m_pManager;
};

TEST_F(RibbonToolsPageTest, OkHandsTheToolsBackInTheListsOrderAndCancelLeavesThem)
{
    MakeTools({L"Editor", L"Viewer"}, 5);
    // Cancel runs first on purpose: EditTools expects to find Editor before Viewer, and after OK
    // they would be the other way round.
    EXPECT_EQ(RunToolsPage(
                  [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonToolsPage& page)
                  {
                      EditTools(page);
                      ClickWindow(sheet.GetDlgItem(IDCANCEL)->GetSafeHwnd());
                  }),
              IDCANCEL);
    EXPECT_EQ(Labels(*m_pManager), (std::vector<CString>{L"Editor", L"Viewer"}));
    EXPECT_TRUE(m_pManager->FindTool(kFirstToolCmd + 1)->GetCommand().IsEmpty());

    EXPECT_EQ(RunToolsPage(
                  [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonToolsPage& page)
                  {
                      EditTools(page);
                      ClickWindow(sheet.GetDlgItem(IDOK)->GetSafeHwnd());
                  }),
              IDOK);
    EXPECT_EQ(Labels(*m_pManager), (std::vector<CString>{L"Viewer", L"Editor"}));
    // The id stays with its tool when the tool moves: Viewer is now first in the list but is still
    // found under 0x9101.
    EXPECT_EQ(m_pManager->FindTool(kFirstToolCmd + 1)->GetCommand(), CString(L"viewer.exe"));
}

TEST_F(RibbonToolsPageTest, NewAddsAToolUntilTheRangeIsFull)
{
    // Ids 0x9100 and 0x9101, the first taken by Editor, so exactly one more tool fits.
    MakeTools({L"Editor"}, 2);
    RunToolsPage(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonToolsPage& page)
        {
            CRibbonToolsList& list = page.GetToolsList();
            ClickListButton(list, 0);  // New
            editstest::Type(L"Mail");
            SendKeys({VK_RETURN});
            PumpFor(100);
            ASSERT_EQ(list.GetCount(), 2);
            EXPECT_EQ(Labels(page.GetToolsCopy()), (std::vector<CString>{L"Editor", L"Mail"}));
            // The new tool is selected at once and has the free id 0x9101. Both pointers lead into
            // the page's copy, not into m_pManager.
            EXPECT_EQ(page.GetSelectedTool(), page.GetToolsCopy().FindTool(kFirstToolCmd + 1));
            EXPECT_TRUE(page.GetDlgItem(IDC_ZUVI_TOOLS_COMMAND)->IsWindowEnabled());

            // The steps that raise the box are handed over as a function, so that the box can be
            // answered with Return while they are under way. The texts found in it come back for
            // the check below.
            const std::vector<CString> texts = modalscript::AnswerNextBox(sheet.GetSafeHwnd(), VK_RETURN,
                                                                          [&]
                                                                          {
                                                                              ClickListButton(list, 0);
                                                                              editstest::Type(L"Third");
                                                                              SendKeys({VK_RETURN});
                                                                          });
            EXPECT_TRUE(modalscript::HasText(texts, L"You may define up to 2 tools.")) << texts.size();
            // The refused tool leaves neither a row in the list nor an entry in the copy.
            EXPECT_EQ(list.GetCount(), 2);
            EXPECT_EQ(page.GetToolsCopy().GetUserTools().GetCount(), 2);
            ClickWindow(sheet.GetDlgItem(IDOK)->GetSafeHwnd());
        });
    EXPECT_EQ(Labels(*m_pManager), (std::vector<CString>{L"Editor", L"Mail"}));
}

TEST_F(RibbonToolsPageTest, DeletingTheSelectedToolEmptiesAndDisablesTheEdits)
{
    MakeTools({L"Editor"}, 5);
    // Set before the sheet opens, because the page works on a copy and would not see a later
    // change.
    m_pManager->FindTool(kFirstToolCmd)->SetCommand(L"editor.exe");
    RunToolsPage(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonToolsPage& page)
        {
            // Without menus of the manager both menu buttons stay hidden.
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_TOOLS_ARGUMENTS_MENU)->IsWindowVisible());
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_TOOLS_DIRECTORY_MENU)->IsWindowVisible());
            // The first tool is shown at once.
            CString text;
            page.GetDlgItemText(IDC_ZUVI_TOOLS_COMMAND, text);
            EXPECT_EQ(text, CString(L"editor.exe"));
            EXPECT_TRUE(page.GetDlgItem(IDC_ZUVI_TOOLS_COMMAND)->IsWindowEnabled());
            CRibbonToolsList& list = page.GetToolsList();
            ClickListButton(list, 1);  // Delete
            EXPECT_EQ(list.GetCount(), 0);
            EXPECT_EQ(page.GetSelectedTool(), nullptr);
            page.GetDlgItemText(IDC_ZUVI_TOOLS_COMMAND, text);
            EXPECT_TRUE(text.IsEmpty());
            // The casts give the ids one type, which the braced list needs, and GetDlgItem takes
            // an int again.
            for (UINT nID : {UINT(IDC_ZUVI_TOOLS_COMMAND), UINT(IDC_ZUVI_TOOLS_ARGUMENTS),
                             UINT(IDC_ZUVI_TOOLS_DIRECTORY), UINT(IDC_ZUVI_TOOLS_BROWSE)})
                EXPECT_FALSE(page.GetDlgItem(int(nID))->IsWindowEnabled()) << nID;
            ClickWindow(sheet.GetDlgItem(IDOK)->GetSafeHwnd());
        });
    // OK hands back an empty list as well, which removes the application's last tool.
    EXPECT_EQ(m_pManager->GetUserTools().GetCount(), 0);
}
}  // namespace ribbon_tools_page_test
