// A ribbon button whose menu holds window commands lists the MDI children on every drop-down:
// numbered "&1 ..." to "&9 ..." after one separator, the active child checked, and the frame's
// windows command after them when the list is full or the frame always shows it. Choosing an entry
// brings its child back from the minimized state and activates it.
#include "tests/uilib/ribbon/RibbonElementHost.h"

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

#include <memory>

namespace window_list_test
{
using ribbonelementhost::CElementHostBar;
using ribbonelementhost::Mode;

// Each test runs against real windows: an MDI frame, a host bar inside it and one ribbon button
// placed on that bar. A test opens document children, drops the button's menu and then examines
// the button's sub-items, which every drop rebuilds, so entries have to be looked up after the
// drop they are meant to come from. Messages are pumped between an action and its check, so that
// posted work is done before the state is read.
constexpr UINT kWindowsCommand = 0xE1F0;

// The MDI frame also keeps the commands that reach it.
class CRecordingMDIFrame : public mdiclienttest::CClientAreaTestFrame
{
public:
    std::vector<WPARAM> commands;

protected:
    // Records the whole wParam before the base class handles the message, so a command counts as
    // having reached the frame whatever the base does with it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(wParam);
        return mdiclienttest::CClientAreaTestFrame::WindowProc(message, wParam, lParam);
    }
};

class RibbonWindowList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(30, 30, 730, 530)));
        ASSERT_TRUE(m_host.Create(&m_frame, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0xE805));
        m_host.SetWindowPos(&CWnd::wndTop, 0, 0, 600, 60, SWP_SHOWWINDOW);
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade\tShift+F5");
        m_button = std::make_unique<CZUVIRibbonButton>(0, L"Windows");
        // The menu handle is destroyed straight after this call, so every later drop depends on
        // what the button took from it here.
        m_button->SetMenu(hMenu);
        ::DestroyMenu(hMenu);
        m_host.Place(*m_button, CPoint(4, 4), Mode::Intermediate);
    }
    void TearDown() override
    {
        // Teardown runs from the inside out: popup, button, the bar the button was placed on, then
        // the frame that is the bar's parent.
        m_button->ClosePopupMenu();
        m_button.reset();
        m_host.DestroyWindow();
        m_frame.DestroyWindow();
        PumpFor(30);
    }

    std::vector<CString> DropAndListTexts()
    {
        // Closes the popup of an earlier call first, so that each call is a fresh drop. The new
        // popup is still open on return.
        m_button->ClosePopupMenu();
        m_button->OnShowPopupMenu();
        std::vector<CString> texts;
        for (CZUVIBaseRibbonElement* pItem : m_button->GetSubItems())
            texts.push_back(pItem->IsSeparator() ? CString(L"-") : pItem->GetText());
        return texts;
    }

    // Members are destroyed in reverse order, so the button goes before the bar and the bar before
    // the frame, as in TearDown.
    CRecordingMDIFrame m_frame;
    CElementHostBar m_host;
    std::unique_ptr<CZUVIRibbonButton> m_button;
};

TEST_F(RibbonWindowList, TwelveChildrenListNineThenTheWindowsCommand)
{
    m_frame.SetWindowsCommand(kWindowsCommand, L"&Windows...");
    for (int i = 1; i <= 12; i++)
        ASSERT_NE(nullptr, m_frame.OpenDocumentChild(CString(L"Doc") + std::to_wstring(i).c_str()));
    PumpFor(30);

    const std::vector<CString> texts = DropAndListTexts();
    // Cascade, separator, nine of the twelve children and the windows command make 12 texts.
    ASSERT_EQ(size_t(1 + 1 + 9 + 1), texts.size());
    EXPECT_EQ(CString(L"&Cascade"), texts[0]) << "the accelerator part of a menu text is dropped";
    EXPECT_EQ(CString(L"-"), texts[1]);
    // Entry n stands at index n + 1, after Cascade and the separator: "&1 Doc" begins texts[2] and
    // "&9 Doc" texts[10]. Find must return 0, so the number has to open the text.
    for (int n = 1; n <= 9; n++)
        EXPECT_EQ(0, texts[size_t(n + 1)].Find(CString(L"&") + std::to_wstring(n).c_str() + L" Doc")) << n;
    EXPECT_EQ(CString(L"&Windows..."), texts.back());
    EXPECT_EQ(kWindowsCommand, m_button->GetSubItems().back()->GetID());

    // Child entries share one command id and differ by their data, the child's window handle,
    // which is how the checked one is matched to the active child.
    int nChecked = 0;
    for (CZUVIBaseRibbonElement* pItem : m_button->GetSubItems())
        if (pItem->GetID() == CZUVIBaseRibbonElement::WindowListCommand && pItem->IsChecked())
        {
            nChecked++;
            EXPECT_EQ(reinterpret_cast<DWORD_PTR>(m_frame.MDIGetActive()->GetSafeHwnd()), pItem->GetData());
        }
    EXPECT_EQ(1, nChecked);

    EXPECT_EQ(texts.size(), DropAndListTexts().size()) << "a new drop-down replaces the list, it does not add";
}

TEST_F(RibbonWindowList, ShortListShowsTheWindowsCommandOnlyWhenAlwaysShown)
{
    for (LPCTSTR title : {L"Alpha", L"Beta", L"Gamma"})
        ASSERT_NE(nullptr, m_frame.OpenDocumentChild(title));
    m_frame.SetWindowsCommand(kWindowsCommand, L"&Windows...");
    // Three children do not fill the list, so setting the command adds nothing: 1 + 1 + 3 = 5
    // texts. With TRUE as the last argument it becomes the sixth.
    EXPECT_EQ(size_t(1 + 1 + 3), DropAndListTexts().size());
    m_frame.SetWindowsCommand(kWindowsCommand, L"&Windows...", TRUE);
    const std::vector<CString> texts = DropAndListTexts();
    ASSERT_EQ(size_t(1 + 1 + 3 + 1), texts.size());
    EXPECT_EQ(CString(L"&Windows..."), texts.back());
}

TEST_F(RibbonWindowList, ChoosingAMinimizedChildRestoresAndActivatesIt)
{
    CZUVIMDIChildWnd* pFirst = m_frame.OpenDocumentChild(L"First");
    m_frame.OpenDocumentChild(L"Second");
    pFirst->ShowWindow(SW_MINIMIZE);
    PumpFor(30);
    ASSERT_TRUE(pFirst->IsIconic());

    DropAndListTexts();
    m_button->ClosePopupMenu();
    // The sub-items outlive the closed popup, so the entry can still be found by its child's
    // handle.
    CZUVIBaseRibbonElement* pEntry = m_button->FindByData(reinterpret_cast<DWORD_PTR>(pFirst->GetSafeHwnd()));
    ASSERT_NE(nullptr, pEntry);
    EXPECT_TRUE(pEntry->NotifyCommand(FALSE));
    PumpFor(30);
    EXPECT_FALSE(pFirst->IsIconic());
    EXPECT_EQ(pFirst, m_frame.MDIGetActive());
}
}  // namespace window_list_test

namespace window_list_test
{
// An entry whose child has gone runs nothing: passing its id on would let the frame activate
// whichever child now holds that list position.
TEST_F(RibbonWindowList, EntryOfAClosedChildActivatesNothing)
{
    CZUVIMDIChildWnd* pFirst = m_frame.OpenDocumentChild(L"First");
    CZUVIMDIChildWnd* pSecond = m_frame.OpenDocumentChild(L"Second");
    PumpFor(30);
    DropAndListTexts();
    m_button->ClosePopupMenu();
    // The entry is fetched while its child still exists. Without another drop it stays in the list
    // after the child closes, holding a handle that no longer names a window.
    CZUVIBaseRibbonElement* pEntry = m_button->FindByData(reinterpret_cast<DWORD_PTR>(pSecond->GetSafeHwnd()));
    ASSERT_NE(nullptr, pEntry);
    m_frame.MDIActivate(pFirst);
    pSecond->SendMessage(WM_CLOSE);
    PumpFor(50);
    // Cleared only after the close has been pumped, so whatever is recorded from here on comes
    // from the entry.
    m_frame.commands.clear();
    EXPECT_FALSE(pEntry->NotifyCommand(FALSE));
    // A command that was posted rather than sent would arrive only now, before the list is
    // checked.
    PumpFor(30);
    EXPECT_EQ(pFirst, m_frame.MDIGetActive());
    EXPECT_TRUE(m_frame.commands.empty()) << "no window-list command reaches the frame";
}
}  // namespace window_list_test
