// The library's themed folder dialog over a real folder tree: it arranges itself by its flags,
// answers the shell browse dialog's messages, reports to a callback written for that dialog and
// returns the folder clicked in its tree.
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/shell/ZUVIBrowseForFolderDlg.h"
#include "uilib/controls/shell/ZUVIShellManager.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/TestFolderSupport.h"
#include "tests/uilib/ribbon/ModalScriptSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace browse_for_folder_test
{
using editstest::Pump;
using editstest::PumpFor;

// What the callback was told, and what it answers to a failed validation.
struct CallbackLog
{
    std::vector<UINT> messages;
    CString strFailedText;
    // The callback returns this for BFFM_VALIDATEFAILEDW: 1 at first, so that a rejected name
    // leaves the dialog up, until a test sets 0 to let it close.
    int nValidationAnswer = 1;
};

// Gets its CallbackLog through lpData, the raw pointer handed to the dialog's constructor, so the
// log has to outlive the dialog.
int CALLBACK RecordCallback(HWND, UINT message, LPARAM lParam, LPARAM lpData)
{
    auto* pLog = reinterpret_cast<CallbackLog*>(lpData);
    pLog->messages.push_back(message);
    // Only for this message is lParam read as text; every other message is just recorded and
    // answered with 0.
    if (message != BFFM_VALIDATEFAILEDW)
        return 0;
    pLog->strFailedText = reinterpret_cast<LPCWSTR>(lParam);
    return pLog->nValidationAnswer;
}

// A folder made for each test: Alpha and Beta side by side.
class BrowseForFolderDlgTest : public testfolders::AlphaBetaFolderTest
{
protected:
    BrowseForFolderDlgTest() : AlphaBetaFolderTest(L"BrowseForFolderDlgTest") {}
    void SetUp() override
    {
        AlphaBetaFolderTest::SetUp();
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 300, 200), RGB(240, 240, 240)));
    }
    void TearDown() override
    {
        // The reverse of SetUp: the host goes first and its remaining messages are pumped before
        // the base class tears down its part.
        m_host.DestroyWindow();
        Pump();
        AlphaBetaFolderTest::TearDown();
    }

    // Converts to the dialog's client coordinates, so that places measured in one dialog can be
    // compared with those in another, wherever each window lies.
    static CRect ChildRect(CWnd& dialog, UINT nID)
    {
        CRect rect;
        dialog.GetDlgItem(int(nID))->GetWindowRect(rect);
        dialog.ScreenToClient(rect);
        return rect;
    }
    // By style: the dialog itself need not be on the screen.
    static bool IsShown(CWnd& dialog, UINT nID) { return (dialog.GetDlgItem(int(nID))->GetStyle() & WS_VISIBLE) != 0; }
    static bool IsEnabled(CWnd& dialog, UINT nID) { return dialog.GetDlgItem(int(nID))->IsWindowEnabled() != FALSE; }

    // The screen point of a tree item's label.
    static CPoint ItemPoint(CZUVIShellTree& tree, HTREEITEM hItem)
    {
        // TRUE limits the rectangle to the label. The item has to be in view, or the point does
        // not lie on a visible label; callers use EnsureVisible first.
        CRect rect;
        tree.GetItemRect(hItem, &rect, TRUE);
        CPoint point = rect.CenterPoint();
        tree.ClientToScreen(&point);
        return point;
    }

    CZUVIShellManager m_manager;
    editstest::CHostWnd m_host;
};

TEST_F(BrowseForFolderDlgTest, ControlsLeftOutByTheFlagsGiveTheirRoomToTheTree)
{
    // Where the template puts the message text, the edit and the tree.
    CRect rectMessage, rectEdit, rectTree;
    {
        // With both a title and BIF_EDITBOX nothing is left out, so this dialog yields the
        // unshifted positions from which the cases below are computed.
        CZUVIBrowseForFolderDlg reference(&m_host, m_strRoot, L"Pick one", BIF_EDITBOX);
        ASSERT_TRUE(reference.Create(IDD_ZUVI_BROWSE_FOR_FOLDER, &m_host));
        rectMessage = ChildRect(reference, IDC_ZUVI_BROWSE_MESSAGE);
        rectEdit = ChildRect(reference, IDC_ZUVI_BROWSE_NAME);
        rectTree = ChildRect(reference, IDC_ZUVI_BROWSE_TREE);
        EXPECT_TRUE(IsShown(reference, IDC_ZUVI_BROWSE_MESSAGE));
        EXPECT_TRUE(IsShown(reference, IDC_ZUVI_BROWSE_NAME));
        reference.DestroyWindow();
    }
    // Expected tops follow from the reference. With the message at 10, the edit at 30 and the tree
    // at 60, the first case puts the edit at 10 and the tree at 60 - (30 - 10) = 40; the second
    // puts the tree at 10, the third at 30.
    const struct
    {
        const char* name;
        LPCTSTR lpszTitle;
        UINT nFlags;
        bool bMessage, bEdit;
        int nEditTop, nTreeTop;
    } cases[] = {
        {"no title, edit", nullptr, BIF_EDITBOX, false, true, rectMessage.top,
         rectTree.top - (rectEdit.top - rectMessage.top)},
        {"no title, no edit", nullptr, 0, false, false, rectEdit.top, rectMessage.top},
        {"title, no edit", L"Pick one", 0, true, false, rectEdit.top, rectEdit.top},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CZUVIBrowseForFolderDlg dialog(&m_host, m_strRoot, test.lpszTitle, test.nFlags);
        ASSERT_TRUE(dialog.Create(IDD_ZUVI_BROWSE_FOR_FOLDER, &m_host));
        EXPECT_EQ(test.bMessage, IsShown(dialog, IDC_ZUVI_BROWSE_MESSAGE));
        EXPECT_EQ(test.bEdit, IsShown(dialog, IDC_ZUVI_BROWSE_NAME));
        // A hidden edit has no position worth checking, so nEditTop counts only in the first case.
        if (test.bEdit)
        {
            EXPECT_EQ(test.nEditTop, ChildRect(dialog, IDC_ZUVI_BROWSE_NAME).top);
        }
        const CRect rect = ChildRect(dialog, IDC_ZUVI_BROWSE_TREE);
        EXPECT_EQ(test.nTreeTop, rect.top);
        EXPECT_EQ(rectTree.bottom, rect.bottom) << "the tree keeps its bottom edge";
        dialog.DestroyWindow();
    }
}

TEST_F(BrowseForFolderDlgTest, TheShellDialogsMessagesAndTheCallbackWorkUnchanged)
{
    // Declared before the dialog and therefore destroyed after it, since the callback writes here
    // through a raw pointer.
    CallbackLog log;
    CZUVIBrowseForFolderDlg dialog(&m_host, m_strRoot + L"\\Alpha", L"Pick one", BIF_EDITBOX | BIF_VALIDATE,
                                   RecordCallback, reinterpret_cast<LPARAM>(&log));
    ASSERT_TRUE(dialog.Create(IDD_ZUVI_BROWSE_FOR_FOLDER, &m_host));
    dialog.ShowWindow(SW_SHOW);
    BringToFront(dialog.GetSafeHwnd());
    // Must be an ASSERT: calling back() on an empty vector is undefined.
    ASSERT_FALSE(log.messages.empty());
    EXPECT_EQ(UINT(BFFM_INITIALIZED), log.messages.back()) << "told last, once the dialog is ready";
    CString strCaption;
    dialog.GetWindowText(strCaption);
    EXPECT_EQ(CString(L"Browse for Folder"), strCaption);
    CString strEdit;
    dialog.GetDlgItemText(IDC_ZUVI_BROWSE_NAME, strEdit);
    EXPECT_EQ(0, strEdit.CompareNoCase(m_strRoot + L"\\Alpha")) << "the initial folder is selected";
    EXPECT_TRUE(IsEnabled(dialog, IDOK));

    dialog.SendMessage(BFFM_SETSTATUSTEXTW, 0, LPARAM(L"Folders only"));
    CString strMessage;
    dialog.GetDlgItemText(IDC_ZUVI_BROWSE_MESSAGE, strMessage);
    EXPECT_EQ(CString(L"Pick one\r\n\r\nFolders only"), strMessage);
    dialog.SendMessage(BFFM_SETOKTEXT, 0, LPARAM(L"Choose"));
    CString strOK;
    dialog.GetDlgItemText(IDOK, strOK);
    EXPECT_EQ(CString(L"Choose"), strOK);
    // Besides being checked itself, the disabled button prepares the later check that a new
    // selection enables OK again.
    dialog.SendMessage(BFFM_ENABLEOK, 0, 0);
    EXPECT_FALSE(IsEnabled(dialog, IDOK));

    // Drops the messages from the start-up, so that the exact comparison below also catches a
    // second BFFM_SELCHANGED for the one selection.
    log.messages.clear();
    // TRUE in wParam says that lParam is a path string; FALSE would mean an item ID list.
    dialog.SendMessage(BFFM_SETSELECTIONW, TRUE, LPARAM(static_cast<LPCWSTR>(m_strRoot + L"\\Beta")));
    Pump();
    EXPECT_EQ(std::vector<UINT>{BFFM_SELCHANGED}, log.messages);
    EXPECT_TRUE(IsEnabled(dialog, IDOK)) << "a folder with a path may be chosen";

    // A name the shell cannot find goes to the callback, whose non-zero answer keeps the dialog open.
    const CString strMissing = m_strRoot + L"\\Missing";
    dialog.SetDlgItemText(IDC_ZUVI_BROWSE_NAME, strMissing);
    ClickWindow(dialog.GetDlgItem(IDOK)->GetSafeHwnd());
    // A fixed wait, because staying open gives no event to wait for: the dialog gets time to close
    // wrongly before its visibility is checked.
    PumpFor(100);
    EXPECT_EQ(strMissing, log.strFailedText);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // The same missing name is tried again, and only the callback's answer differs, so the closing
    // must come from that answer.
    log.nValidationAnswer = 0;
    ClickWindow(dialog.GetDlgItem(IDOK)->GetSafeHwnd());
    EXPECT_TRUE(PumpUntil([&] { return !dialog.IsWindowVisible(); }));
    EXPECT_EQ(strMissing, dialog.GetSelectedPath()) << "the typed name is the answer";
    dialog.DestroyWindow();
}

// Uses one HWND both ways: on entry it holds the owner to look for, and on a match it is
// overwritten with the window found.
BOOL CALLBACK FindShownOwnedWindow(HWND hWnd, LPARAM lParam)
{
    auto* pFound = reinterpret_cast<HWND*>(lParam);
    if (!::IsWindowVisible(hWnd) || ::GetWindow(hWnd, GW_OWNER) != *pFound)
        return TRUE;
    *pFound = hWnd;
    // The enumeration has to stop here: *pFound is no longer the owner, so going on would look for
    // windows owned by the one just found.
    return FALSE;
}

// The dialog the host owns once it shows, or nullptr.
HWND ShownOwnedWindow(HWND hOwner)
{
    // Starts as the owner itself; if it is still that after the enumeration, no visible owned
    // window exists.
    HWND hFound = hOwner;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindShownOwnedWindow, reinterpret_cast<LPARAM>(&hFound));
    return hFound != hOwner ? hFound : nullptr;
}

// Runs the shell manager's modal browse; the script drives its dialog once it shows.
INT_PTR RunBrowse(HWND hOwner, const std::function<INT_PTR()>& browse, const std::function<void(HWND)>& script)
{
    return modalscript::RunModal(
        browse, [hOwner] { return ShownOwnedWindow(hOwner) != nullptr; },
        [&]
        {
            // The condition above only tells that a dialog shows, so its handle is looked up again
            // here.
            const HWND hDialog = ShownOwnedWindow(hOwner);
            BringToFront(hDialog);
            script(hDialog);
        });
}

// Runs the modal browse twice: first from Alpha, where the script clicks Beta and OK, then again
// with Cancel.
TEST_F(BrowseForFolderDlgTest, TheShellManagerReturnsTheFolderClickedInTheLibraryDialog)
{
    CString strResult;
    // Starts at an invalid index, so that a value of 0 or more proves the call filled it in.
    int nImage = -1;
    // A failed ASSERT inside the script leaves only the lambda, so this flag tells the test body
    // whether the script got as far as pressing OK.
    bool bClicked = false;
    const INT_PTR nChosen = RunBrowse(
        m_host.GetSafeHwnd(),
        [&]
        {
            return INT_PTR(m_manager.BrowseForFolderPath(strResult, &m_host, m_strRoot + L"\\Alpha", nullptr,
                                                         BIF_NEWDIALOGSTYLE, &nImage, TRUE));
        },
        [&](HWND hDialog)
        {
            // FromHandlePermanent finds only windows that have a lasting MFC object, and the cast
            // then checks its class, so a dialog of the system's own would give nullptr here.
            auto* pDialog = dynamic_cast<CZUVIBrowseForFolderDlg*>(CWnd::FromHandlePermanent(hDialog));
            ASSERT_NE(nullptr, pDialog);
            CZUVIShellTree& tree = pDialog->GetTree();
            const HTREEITEM hAlpha = tree.GetSelectedItem();
            ASSERT_NE(nullptr, hAlpha);
            ASSERT_EQ(CString(L"Alpha"), tree.GetItemText(hAlpha));
            // Relies on Beta coming directly after Alpha in the tree; the text check below
            // confirms it.
            const HTREEITEM hBeta = tree.GetNextSiblingItem(hAlpha);
            ASSERT_NE(nullptr, hBeta);
            ASSERT_EQ(CString(L"Beta"), tree.GetItemText(hBeta));
            // Scrolls before the point is computed, and the pump lets the tree settle, so that the
            // click lands on Beta's label.
            tree.EnsureVisible(hBeta);
            PumpFor(100);
            ClickAt(ItemPoint(tree, hBeta));
            // OK is pressed only once the tree reports Beta as selected; sooner, the answer could
            // still be Alpha.
            ASSERT_TRUE(PumpUntil([&] { return tree.GetSelectedItem() == hBeta; }, 30000));
            bClicked = true;
            ClickWindow(pDialog->GetDlgItem(IDOK)->GetSafeHwnd());
        });
    ASSERT_TRUE(bClicked);
    EXPECT_TRUE(nChosen);
    EXPECT_EQ(0, strResult.CompareNoCase(m_strRoot + L"\\Beta"));
    EXPECT_GE(nImage, 0);

    // Cancel chooses nothing.
    strResult.Empty();
    bClicked = false;
    EXPECT_FALSE(RunBrowse(
        m_host.GetSafeHwnd(),
        [&]
        { return INT_PTR(m_manager.BrowseForFolderPath(strResult, &m_host, m_strRoot, nullptr, 0, nullptr, TRUE)); },
        [&](HWND hDialog)
        {
            // Shows that the dialog really appeared; without it, a browse that failed at once
            // would also return zero and pass as a cancel.
            bClicked = true;
            ClickWindow(::GetDlgItem(hDialog, IDCANCEL));
        }));
    EXPECT_TRUE(bClicked);
    // The string was emptied before this run, so Beta's path from the first one cannot hide or
    // fake a result.
    EXPECT_TRUE(strResult.IsEmpty());
}
}  // namespace browse_for_folder_test
