// The ribbon's shortcut dialog, driven by real clicks and keys: a key typed into the capture field is
// assigned to the chosen command and fires it from the frame afterwards; a key of another command
// moves over; Reset All asks first; "All Commands" lists every command of the ribbon once.
#include "tests/uilib/ribbon/ModalScriptSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/customization/ZUVIRibbonKeyboardCustomizeDlg.h"

namespace ribbon_keyboard_dialog_test
{
using namespace ribbontest;

// Sets up a frame with a ribbon and one accelerator, then drives the modal shortcut dialog with
// simulated mouse and keyboard input. A test hands RunDialog a script that picks a command, types
// into the capture field, clicks buttons and closes the dialog through IDCANCEL. PressInFrame then
// sends the same keys to the frame and counts the commands that arrive, so the tests compare what
// the dialog shows with what the frame does. The frame and its accelerator table are the state
// shared between the two halves.
class RibbonKeyboardDialogTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        frame.handled = {kCmdBold, kCmdItalic};
        // FVIRTKEY makes 'B' a virtual-key code; FCONTROL has a meaning only together with it.
        ACCEL bold{FVIRTKEY | FCONTROL, 'B', WORD(kCmdBold)};
        // Bold starts with Ctrl+B and Italic with no key, which the tests build on. The system
        // copies the entries, so the local may go out of scope.
        frame.m_hAccelTable = ::CreateAcceleratorTableW(&bold, 1);
        BringToFront(frame.GetSafeHwnd());
    }

    // The dialog is a local here, so the reference given to the script holds only during this
    // call. Clicks and reads of controls belong inside the script, checks on the frame after it.
    INT_PTR RunDialog(const std::function<void(CZUVIRibbonKeyboardCustomizeDlg&)>& script)
    {
        CZUVIRibbonKeyboardCustomizeDlg dlg(&Bar(), &frame);
        return modalscript::RunModal([&] { return dlg.DoModal(); }, [&] { return modalscript::IsShown(dlg); },
                                     [&]
                                     {
                                         // Simulated input goes to whatever window is in front, so
                                         // the dialog is raised and given time to settle before
                                         // the script starts.
                                         BringToFront(dlg.GetSafeHwnd());
                                         PumpFor(100);
                                         script(dlg);
                                     });
    }

    // The cast relies on the dialog having attached its own list box object to this control;
    // GetDlgItem returns that object rather than a temporary CWnd.
    static CZUVIRibbonCommandsListBox& Commands(CWnd& dlg)
    {
        return *static_cast<CZUVIRibbonCommandsListBox*>(dlg.GetDlgItem(IDC_ZUVI_KEY_COMMANDS));
    }
    static CListBox& ListOf(CWnd& dlg, UINT nID) { return *static_cast<CListBox*>(dlg.GetDlgItem(int(nID))); }

    static void ClickEntry(CListBox& list, int nIndex)
    {
        CRect rect;
        // ASSERT_NE needs a function returning void and leaves only this helper, so a caller runs
        // on after a failure.
        ASSERT_NE(LB_ERR, list.GetItemRect(nIndex, rect));
        // GetItemRect answers in client coordinates, while the click takes a screen point. Nothing
        // scrolls here, so the entry has to be in view already.
        list.ClientToScreen(rect);
        ClickAt(rect.CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return list.GetCurSel() == nIndex; }, 30000));
    }
    // The text the dialog shows for Ctrl and the key.
    static CString CtrlKeyText(WORD wKey)
    {
        const ACCEL accel{FVIRTKEY | FCONTROL, wKey, 0};
        CString text;
        // The expected text comes from the key helper instead of a literal, so the tests don't
        // depend on how a shortcut is spelled. The command id plays no part and stays 0.
        CZUVIKeyHelper(&accel).Format(text);
        return text;
    }
    static void ChooseCommand(CWnd& dlg, UINT uiCmd)
    {
        // No category is chosen first, so the command has to be in the list the dialog is showing
        // at that moment.
        const int nIndex = Commands(dlg).FindCommand(uiCmd);
        ASSERT_GE(nIndex, 0) << uiCmd;
        ClickEntry(Commands(dlg), nIndex);
        // Checked again because a failed assertion inside ClickEntry doesn't stop this function.
        ASSERT_EQ(Commands(dlg).GetCurSel(), nIndex);
    }
    // Ctrl and the key pressed in the capture field.
    static void PressInCaptureField(CWnd& dlg, WORD wKey)
    {
        const HWND hField = dlg.GetDlgItem(IDC_ZUVI_KEY_NEW)->GetSafeHwnd();
        ClickWindow(hField);
        // Keys go to the window with the focus; sent too early, they would miss the capture field.
        ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == hField; }, 30000));
        editstest::SendKey(VK_CONTROL);
        editstest::Key(wKey);
        // Without the release Ctrl would stay down and alter the keys and clicks that follow.
        editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        PumpFor(80);
    }
    // Returns the whole list in its order, so comparing with a one-element vector also catches a
    // surplus key, and a command without keys gives an empty vector.
    static std::vector<CString> CurrentKeys(CWnd& dlg)
    {
        std::vector<CString> keys;
        CListBox& list = ListOf(dlg, IDC_ZUVI_KEY_CURRENT);
        for (int i = 0; i < list.GetCount(); i++)
        {
            CString text;
            list.GetText(i, text);
            keys.push_back(text);
        }
        return keys;
    }
    static CString AssignedTo(CWnd& dlg)
    {
        CString text;
        dlg.GetDlgItemText(IDC_ZUVI_KEY_ASSIGNED_TO, text);
        return text;
    }
    static BOOL Enabled(CWnd& dlg, UINT nID) { return dlg.GetDlgItem(int(nID))->IsWindowEnabled(); }

    // Ctrl and the key pressed in the frame; answers how often each command ran.
    std::pair<int, int> PressInFrame(WORD wKey)
    {
        // Drops what earlier presses recorded, so the counts belong to this press alone.
        frame.commands.clear();
        BringToFront(frame.GetSafeHwnd());
        frame.SetFocus();
        PumpFor(50);
        editstest::SendKey(VK_CONTROL);
        editstest::Key(wKey);
        editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        PumpFor(100);
        // Bold comes first, Italic second: {0, 1} means that Italic ran once and Bold not at all.
        return {CountCommand(frame, kCmdBold), CountCommand(frame, kCmdItalic)};
    }

    // As a fixture member it is constructed before SetUp and outlives the dialogs a test opens.
    CZUVIKeyboardManager m_keyboardManager;
};

TEST_F(RibbonKeyboardDialogTest, AnAssignedKeyFiresTheCommandFromTheFrame)
{
    // The baseline: only Ctrl+B is in the table, so a later {0, 1} for the same key must come from
    // the dialog.
    EXPECT_EQ(PressInFrame('I'), std::make_pair(0, 0));
    RunDialog(
        [&](CZUVIRibbonKeyboardCustomizeDlg& dlg)
        {
            CString owner;
            dlg.GetDlgItemText(IDC_ZUVI_KEY_TARGET, owner);
            EXPECT_EQ(owner, CString(L"Default"));
            ChooseCommand(dlg, kCmdItalic);
            EXPECT_TRUE(CurrentKeys(dlg).empty());
            EXPECT_FALSE(Enabled(dlg, IDC_ZUVI_KEY_ASSIGN));
            PressInCaptureField(dlg, 'I');
            EXPECT_EQ(AssignedTo(dlg), CString(L"[Unassigned]"));
            EXPECT_TRUE(dlg.GetDlgItem(IDC_ZUVI_KEY_ASSIGNED_LABEL)->IsWindowVisible());
            ASSERT_TRUE(Enabled(dlg, IDC_ZUVI_KEY_ASSIGN));
            ClickWindow(dlg.GetDlgItem(IDC_ZUVI_KEY_ASSIGN)->GetSafeHwnd());
            PumpFor(80);
            EXPECT_EQ(CurrentKeys(dlg), std::vector<CString>{CtrlKeyText('I')});

            // Reset All answered No keeps the keys and tells the frame nothing.
            const UINT nResetMessage = ZUVITOOLBAR_RESETKEYBAORD;
            // The click that raises the box is passed in as a lambda, so the answer 'N' can be
            // arranged around it; the box's texts come back for the check below.
            const std::vector<CString> texts = modalscript::AnswerNextBox(
                dlg.GetSafeHwnd(), 'N', [&] { ClickWindow(dlg.GetDlgItem(IDC_ZUVI_KEY_RESET_ALL)->GetSafeHwnd()); });
            EXPECT_TRUE(modalscript::HasText(
                texts, L"All your changes will be lost! Do you really want to reset the keyboard assignments?"));
            EXPECT_EQ(CurrentKeys(dlg), std::vector<CString>{CtrlKeyText('I')});
            EXPECT_FALSE(frame.WasSent(nResetMessage));
            ClickWindow(dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd());
        });
    // The dialog was left through IDCANCEL, yet the assignment holds: it takes effect on Assign,
    // not on closing.
    EXPECT_EQ(PressInFrame('I'), std::make_pair(0, 1));
    // The key from SetUp must survive the change to the table.
    EXPECT_EQ(PressInFrame('B'), std::make_pair(1, 0));
}

TEST_F(RibbonKeyboardDialogTest, AKeyOfAnotherCommandMovesToTheChosenOne)
{
    RunDialog(
        [&](CZUVIRibbonKeyboardCustomizeDlg& dlg)
        {
            ChooseCommand(dlg, kCmdBold);
            EXPECT_EQ(CurrentKeys(dlg), std::vector<CString>{CtrlKeyText('B')});
            PressInCaptureField(dlg, 'B');
            EXPECT_EQ(AssignedTo(dlg), CString(L"Bold"));
            EXPECT_FALSE(Enabled(dlg, IDC_ZUVI_KEY_ASSIGN)) << "the key is this command's already";

            // The same key is captured again for a different command: the owner shown is still
            // Bold, but now Assign is available.
            ChooseCommand(dlg, kCmdItalic);
            PressInCaptureField(dlg, 'B');
            EXPECT_EQ(AssignedTo(dlg), CString(L"Bold"));
            ASSERT_TRUE(Enabled(dlg, IDC_ZUVI_KEY_ASSIGN));
            ClickWindow(dlg.GetDlgItem(IDC_ZUVI_KEY_ASSIGN)->GetSafeHwnd());
            PumpFor(80);
            EXPECT_EQ(CurrentKeys(dlg), std::vector<CString>{CtrlKeyText('B')});
            // Going back to Bold shows that the key was taken from its former owner and not merely
            // added to Italic.
            ChooseCommand(dlg, kCmdBold);
            EXPECT_TRUE(CurrentKeys(dlg).empty());
            ClickWindow(dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd());
        });
    // SetUp's table would give {1, 0} here; the move swaps the two counts.
    EXPECT_EQ(PressInFrame('B'), std::make_pair(0, 1));
}

TEST_F(RibbonKeyboardDialogTest, RemovingTheLastKeyOfACommandTakesItOutOfTheFrame)
{
    // Two entries, so that one remains after the removal and can be checked at the end.
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'B', WORD(kCmdBold)}, {FVIRTKEY | FCONTROL, 'I', WORD(kCmdItalic)}};
    CZUVIKeyboardManager::UpdateAcceleratorTable(nullptr, keys, 2, &frame);
    RunDialog(
        [&](CZUVIRibbonKeyboardCustomizeDlg& dlg)
        {
            ChooseCommand(dlg, kCmdItalic);
            ASSERT_EQ(CurrentKeys(dlg), std::vector<CString>{CtrlKeyText('I')});
            // Having a key in the list isn't enough; Remove waits until one is selected.
            EXPECT_FALSE(Enabled(dlg, IDC_ZUVI_KEY_REMOVE));
            ClickEntry(ListOf(dlg, IDC_ZUVI_KEY_CURRENT), 0);
            ASSERT_TRUE(Enabled(dlg, IDC_ZUVI_KEY_REMOVE));
            ClickWindow(dlg.GetDlgItem(IDC_ZUVI_KEY_REMOVE)->GetSafeHwnd());
            PumpFor(80);
            EXPECT_TRUE(CurrentKeys(dlg).empty());
            EXPECT_FALSE(Enabled(dlg, IDC_ZUVI_KEY_REMOVE));
            ClickWindow(dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd());
        });
    EXPECT_EQ(PressInFrame('I'), std::make_pair(0, 0));
    // Removing Italic's key must leave the other entry working.
    EXPECT_EQ(PressInFrame('B'), std::make_pair(1, 0));
}

TEST_F(RibbonKeyboardDialogTest, AllCommandsListsEveryCommandOfTheRibbonOnce)
{
    // Puts two commands on the quick access bar as well, so that collecting them from more than
    // one place would show up as duplicates.
    Bar().SetQuickAccessCommands({kCmdCut, kCmdZoom});
    std::vector<UINT> ids;
    CZUVIRibbonKeyboardCustomizeDlg::CollectAllCommandIds(Bar(), ids);
    std::vector<UINT> sorted = ids;
    // adjacent_find compares neighbours only, so equal ids must be brought together first: 5, 7, 5
    // becomes 5, 5, 7. The copy leaves the collected order untouched.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no command twice";
    for (UINT uiCmd : {kCmdPaste, kCmdCut, kCmdCopy, kCmdBold, kCmdItalic, kCmdZoom, kCmdCrop})
        EXPECT_NE(std::find(ids.begin(), ids.end(), uiCmd), ids.end()) << uiCmd;

    RunDialog(
        [&](CZUVIRibbonKeyboardCustomizeDlg& dlg)
        {
            CListBox& categories = ListOf(dlg, IDC_ZUVI_KEY_CATEGORY);
            // The checks count from the end: "All Commands" comes last, with the context tab right
            // before it.
            const int nLast = categories.GetCount() - 1;
            CString text;
            categories.GetText(nLast, text);
            ASSERT_EQ(text, CString(L"All Commands"));
            categories.GetText(nLast - 1, text);
            EXPECT_EQ(text, CString(L"Picture Tools | Format")) << "a context tab carries its context's name";
            ClickEntry(categories, nLast);
            // Every command once; the panels' own collapsed-panel buttons are not commands to list.
            std::vector<UINT> listed;
            Commands(dlg).GetCommandIds(listed);
            // A count of 1 rules out both a missing and a doubled command; the sorted check below
            // extends the second part to ids not named here.
            for (UINT uiCmd : {kCmdPaste, kCmdCut, kCmdCopy, kCmdBold, kCmdItalic, kCmdZoom, kCmdCrop})
                EXPECT_EQ(std::count(listed.begin(), listed.end(), uiCmd), 1) << uiCmd;
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
            ClickWindow(dlg.GetDlgItem(IDCANCEL)->GetSafeHwnd());
        });
}
}  // namespace ribbon_keyboard_dialog_test
