// The ribbon's customization sheet, driven by real clicks: the Quick Access Toolbar page composes
// the toolbar from a tab's commands; the bar keeps its toolbar until OK, and Cancel drops the edit.
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/ribbon/ModalScriptSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/ribbon/customization/ZUVIRenameDlg.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"
#include "uilib/ribbon/customization/ZUVIRibbonItemDlg.h"
#include "uilib/ribbon/customization/ZUVIRibbonKeyboardCustomizeDlg.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeQATPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/customization/ZUVIRibbonTreeCtrl.h"

#include <cstdlib>
#include <functional>
#include <utility>

namespace ribbon_customize_test
{
using namespace ribbontest;

// The texts of the next message box the page opens, which is then answered with the key.
std::vector<CString> g_boxTexts;
// Timer callbacks act on a dialog after checking that this window owns it, which keeps them off
// unrelated windows. ClickAndAnswer takes it from the page's parent, and the keyboard test sets it
// directly. It has to be set while the sheet is up, since the handle belongs to that one run.
HWND g_hSheet = nullptr;
// A global because a timer procedure gets no user pointer: ClickAndAnswer stores the key here
// before it starts the timer, and AnswerBox reads it on a later tick. VK_RETURN presses the box's
// default button, 'N' presses No.
WORD g_answerKey = VK_RETURN;

// EnumChildWindows calls this once for each child of the box. Button captions land in the list
// beside the message, so callers search it for the message and do not rely on positions. A text
// longer than 511 characters is cut to fit the buffer.
BOOL CALLBACK CollectText(HWND hChild, LPARAM)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(hChild, text, int(std::size(text)));
    // Hidden children and those without text, such as an icon, add nothing. An empty list then
    // means that the box shows no text yet, which AnswerBox relies on.
    if (::IsWindowVisible(hChild) && text[0] != 0)
        g_boxTexts.emplace_back(text);
    return TRUE;
}

// Thread timer procedure, called from whatever loop dispatches messages, including the message
// box's own. That is how the test gets control while the page is blocked inside the box. Since the
// timer has no window, idEvent is the id SetTimer returned, and killing it stops exactly this
// timer.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hActive = ::GetActiveWindow();
    // The box counts as up when it is active, visible, not the sheet itself and owned by the
    // sheet. Any other state returns with the timer still running, so the next tick, 100 ms later,
    // looks again.
    if (hActive == nullptr || hActive == g_hSheet || ::GetWindow(hActive, GW_OWNER) != g_hSheet ||
        !::IsWindowVisible(hActive))
        return;
    // An earlier tick may have collected texts from the same box, so each look starts from an
    // empty list and no text is listed twice.
    g_boxTexts.clear();
    ::EnumChildWindows(hActive, CollectText, 0);
    // The box may be active before its message shows; look again on the next tick.
    const bool bMessageShown = std::any_of(g_boxTexts.begin(), g_boxTexts.end(),
                                           [](const CString& text) { return text != L"OK" && text != L"Cancel"; });
    // A box that shows just its "OK" caption gives the list {"OK"}, which does not count as a
    // message. One more text, such as the question itself, is enough to go on and answer.
    if (!bMessageShown)
    {
        // ClickAndAnswer takes a non-empty list as the sign that the box has been answered. A
        // half-read list left here would end its wait while the box is still open.
        g_boxTexts.clear();
        return;
    }
    ::KillTimer(nullptr, idEvent);
    // The timer is stopped before the key goes out, so ticks that would come while the box closes
    // do not start a second answer. The texts stay in g_boxTexts for ClickAndAnswer to return.
    SendKeys({g_answerKey});
}

// With DAPPLIN_HOLD_CUSTOMIZE_SHEET=<ms> the edited sheet stays up that long for a screenshot.
void HoldForScreenshot()
{
    // Without the variable the test does not wait at all. A value that is not a number reads as 0,
    // so it asks for no holding time.
    if (const char* pszHold = std::getenv("DAPPLIN_HOLD_CUSTOMIZE_SHEET"))
        PumpFor(DWORD(std::atoi(pszHold)));
}

// Fixture for tests that run the sheet modally and act on it from a script called inside DoModal.
// A failed ASSERT in a helper leaves that helper alone; the script goes on after the call and can
// still reach the click that closes the sheet. Each script has to end with such a click, or the
// modal run does not finish by itself.
class RibbonCustomizeTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        // The toolbar starts with one known command, so a test can compare the whole list
        // afterwards, order included: {Cut} when nothing was applied, {Bold, Cut} after
        // AddBoldAboveCut and OK.
        Bar().SetQuickAccessCommands({kCmdCut});
        framestest::Settle(frame, 100);
        // Clicks in these tests are real mouse input, which goes to whatever window lies under the
        // cursor. The frame therefore has to be in front of other windows before a script starts.
        BringToFront(frame.GetSafeHwnd());
    }

    // Reads the live bar, not the list shown on the sheet. Comparing the two is how the tests see
    // that an edit is still pending: the page may list two commands while this still answers
    // {Cut}.
    std::vector<UINT> Commands()
    {
        std::vector<UINT> commands;
        Bar().GetQuickAccessCommands(commands);
        return commands;
    }

    // Runs the sheet modally; the script drives it once the QAT page is up. Answers DoModal's result.
    INT_PTR RunSheet(CZUVIRibbonCustomize& sheet, const std::function<void(CZUVIRibbonCustomizeQATPage&)>& script)
    {
        // The page object is there before DoModal has made its window. The readiness check can
        // therefore hold the address and keep asking until the page is shown.
        CZUVIRibbonCustomizeQATPage* pPage = sheet.GetQATPage();
        // The first callable blocks for as long as the sheet is open, the second says when the
        // script may begin, the third is the script. The call returns after the sheet has closed,
        // so checks written after RunSheet see the bar with OK or Cancel already carried out.
        return modalscript::RunModal([&] { return sheet.DoModal(); }, [&] { return modalscript::IsShown(*pPage); },
                                     [&]
                                     {
                                         BringToFront(sheet.GetSafeHwnd());
                                         script(*pPage);
                                     });
    }

    // The button is looked up among the direct children of parent. Pass the page for the page's
    // own controls and the sheet for IDOK and IDCANCEL, which sit on the sheet. A disabled button
    // would swallow the click, so it fails here with its id instead of as a puzzling result
    // further on.
    static void ClickButton(CWnd& parent, UINT nID)
    {
        CWnd* pButton = parent.GetDlgItem(int(nID));
        ASSERT_NE(nullptr, pButton);
        ASSERT_TRUE(pButton->IsWindowEnabled()) << nID;
        ClickWindow(pButton->GetSafeHwnd());
    }

    // A real click on a list entry.
    static void ClickEntry(CListBox& list, int nIndex)
    {
        // GetItemRect answers in the list's client coordinates and the click needs screen
        // coordinates. The entry has to be scrolled into view, because the rectangle of one
        // outside the view lies outside the list.
        CRect rect;
        ASSERT_NE(LB_ERR, list.GetItemRect(nIndex, rect));
        list.ClientToScreen(rect);
        ClickAt(rect.CenterPoint());
        // Input arrives through the message queue, so the selection changes some time after the
        // click. Going on sooner would let the next button act on the old entry.
        ASSERT_TRUE(PumpUntil([&] { return list.GetCurSel() == nIndex; }, 30000));
    }

    // A click on a page button that opens a message box, answered with the key (Enter takes the
    // default button); answers the box's texts.
    static std::vector<CString> ClickAndAnswer(CWnd& page, UINT nID, WORD answerKey = VK_RETURN)
    {
        // The page's parent is the sheet, and the sheet owns the message box. AnswerBox compares
        // the box's owner with this handle.
        g_hSheet = page.GetParent()->GetSafeHwnd();
        g_answerKey = answerKey;
        // The wait below ends on a non-empty list. Texts left from an earlier box would end it at
        // once and be returned as this box's.
        g_boxTexts.clear();
        // Started before the click, because the click may not return until the box has closed; the
        // timer then fires inside the box's loop. With no window given, SetTimer makes up the id,
        // so the return value is needed to stop it.
        const UINT_PTR answer = ::SetTimer(nullptr, 0, 100, AnswerBox);
        ClickButton(page, nID);
        // Ends at once if the box was already answered during the click. If none appears within 30
        // seconds the list stays empty, and the caller's HasText check reports the missing
        // message.
        PumpUntil([] { return !g_boxTexts.empty(); }, 30000);
        ::KillTimer(nullptr, answer);
        // Returned by value, so the caller's list survives the clearing done by the next
        // ClickAndAnswer.
        return g_boxTexts;
    }

    // The whole text has to match, case and punctuation included. A box whose wording changes by
    // one character fails the test that expects it.
    static bool HasText(const std::vector<CString>& texts, LPCTSTR lpszText)
    {
        return std::find(texts.begin(), texts.end(), CString(lpszText)) != texts.end();
    }

    // Answers the entry's index, or -1 when the list has no such command. Check the index before
    // passing it to ClickEntry.
    static int FindEntry(CZUVIRibbonCommandsListBox& list, UINT uiID) { return list.FindCommand(uiID); }

    // Adds Bold from the first tab and moves it above Cut, checking the bar stays as it was.
    void AddBoldAboveCut(CZUVIRibbonCustomizeQATPage& page)
    {
        CZUVIRibbonCommandsListBox& commands = page.GetCommandsList();
        CZUVIRibbonCommandsListBox& toolbar = page.GetToolbarList();
        // The steps below count positions from this start. The toolbar goes {Cut}, then {Cut,
        // Bold} after Add puts Bold behind the selected entry 0, then {Bold, Cut} after Up. The
        // selection follows Bold from 1 to 0.
        ASSERT_EQ(0, FindEntry(toolbar, kCmdCut));
        ASSERT_EQ(1, toolbar.GetCount());
        const int nBold = FindEntry(commands, kCmdBold);
        ASSERT_GE(nBold, 0) << "the Home tab's commands are offered";
        ClickEntry(commands, nBold);
        ClickButton(page, IDC_ZUVI_RIBBON_CMD_ADD);
        ASSERT_EQ(2, toolbar.GetCount());
        EXPECT_EQ(1, FindEntry(toolbar, kCmdBold)) << "added after the selected entry";
        EXPECT_EQ(1, toolbar.GetCurSel());
        // No entry is clicked in between: Add has left Bold selected, and Up moves the selected
        // entry. If Add stopped selecting what it adds, this would move the wrong one.
        ClickButton(page, IDC_ZUVI_RIBBON_CMD_UP);
        EXPECT_EQ(0, FindEntry(toolbar, kCmdBold));
        EXPECT_EQ(0, toolbar.GetCurSel());
        EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_UP)->IsWindowEnabled()) << "the first entry goes no higher";
        EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands()) << "the bar waits for OK";
    }
};

// The bar's setting is read when the sheet is constructed. The sheet built before
// EnableCustomization has the toolbar page alone, so one page; the one built after it has two.
// Code that wants the ribbon page must enable customization first.
TEST_F(RibbonCustomizeTest, TheSheetHasARibbonPageOnlyForACustomizableBar)
{
    CZUVIRibbonCustomize plain(&frame, &Bar());
    EXPECT_EQ(nullptr, plain.GetRibbonPage());
    EXPECT_EQ(1, plain.GetPageCount());
    Bar().EnableCustomization(TRUE);
    CZUVIRibbonCustomize customizable(&frame, &Bar());
    EXPECT_NE(nullptr, customizable.GetRibbonPage());
    EXPECT_EQ(2, customizable.GetPageCount());
}

TEST_F(RibbonCustomizeTest, OkHandsTheComposedToolbarToTheBar)
{
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    const INT_PTR result = RunSheet(sheet,
                                    [&](CZUVIRibbonCustomizeQATPage& page)
                                    {
                                        AddBoldAboveCut(page);
                                        HoldForScreenshot();
                                        ClickButton(sheet, IDOK);
                                    });
    // DoModal's result shows that the sheet was closed by its OK button. The next check compares
    // order as well as content, so Bold has to come before Cut.
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<UINT>{kCmdBold, kCmdCut}), Commands());
}

// The title of the shortcut dialog the sheet opened, which is then closed.
CString g_keyboardTitle;

// The counterpart of AnswerBox for a dialog recognised by its class. It runs on the sheet's thread
// inside the dialog's modal loop, while the test waits for the title to be filled.
void CALLBACK CloseKeyboardDialog(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hActive = ::GetActiveWindow();
    // FromHandlePermanent answers only for windows that already have a C++ object of their own and
    // makes no temporary wrapper. For any other window it gives null, the cast of null is null,
    // and the tick is skipped.
    auto* pDialog = dynamic_cast<CZUVIRibbonKeyboardCustomizeDlg*>(CWnd::FromHandlePermanent(hActive));
    if (pDialog == nullptr || ::GetWindow(hActive, GW_OWNER) != g_hSheet)
        return;
    ::KillTimer(nullptr, idEvent);
    // The title has to be read while the window still exists, so before EndDialog. A non-empty
    // title is also what ends the test's PumpUntil.
    pDialog->GetWindowText(g_keyboardTitle);
    pDialog->EndDialog(IDCANCEL);
}

TEST_F(RibbonCustomizeTest, TheKeyboardButtonNeedsAKeyboardManagerAndOpensTheShortcutDialog)
{
    {
        // The first sheet has a scope of its own, so it is gone before the keyboard manager below
        // is made. Its page is checked with no manager present and must hide both the button and
        // its label.
        CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
        RunSheet(sheet,
                 [&](CZUVIRibbonCustomizeQATPage& page)
                 {
                     EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD)->IsWindowVisible());
                     EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD_LABEL)->IsWindowVisible());
                     ClickButton(sheet, IDCANCEL);
                 });
    }
    // Nothing in the test hands the manager to the sheet; its existence alone makes the button
    // appear. It is declared before the sheet, so it is destroyed after it and is there for as
    // long as the sheet is.
    CZUVIKeyboardManager keyboardManager;
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    // Emptied first, because the wait in the script ends as soon as the title is not empty.
    g_keyboardTitle.Empty();
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 EXPECT_TRUE(page.GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD_LABEL)->IsWindowVisible());
                 CWnd* pButton = page.GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD);
                 ASSERT_TRUE(pButton->IsWindowVisible());
                 // Set inside the script, since the sheet has a window handle only while DoModal
                 // runs. CloseKeyboardDialog leaves alone any dialog this window does not own.
                 g_hSheet = sheet.GetSafeHwnd();
                 // The timer must run before the click, as the shortcut dialog is modal and may
                 // hold the click until it is closed.
                 const UINT_PTR close = ::SetTimer(nullptr, 0, 100, CloseKeyboardDialog);
                 ClickButton(page, IDC_ZUVI_RIBBON_KEYBOARD);
                 PumpUntil([] { return !g_keyboardTitle.IsEmpty(); }, 30000);
                 ::KillTimer(nullptr, close);
                 ClickButton(sheet, IDCANCEL);
             });
    EXPECT_EQ(CString(L"Customize Keyboard"), g_keyboardTitle);
}

TEST_F(RibbonCustomizeTest, CancelLeavesTheToolbarAsItWas)
{
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    const INT_PTR result = RunSheet(sheet,
                                    [&](CZUVIRibbonCustomizeQATPage& page)
                                    {
                                        AddBoldAboveCut(page);
                                        // AddBoldAboveCut leaves Bold selected at index 0, so
                                        // Remove takes Bold without another click. The edit is
                                        // then back to {Cut}, and Cancel has to drop it all the
                                        // same.
                                        ClickButton(page, IDC_ZUVI_RIBBON_CMD_REMOVE);
                                        EXPECT_EQ(-1, FindEntry(page.GetToolbarList(), kCmdBold));
                                        ClickButton(sheet, IDCANCEL);
                                    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
}
// A command its owner keeps on the Quick Access Toolbar.
class CPinnedButton : public CZUVIRibbonButton
{
public:
    // The caption and id are fixed here, so the tests can name the command by kPinnedCommand
    // alone, both when they put it on the toolbar and when they look for its entry.
    CPinnedButton() : CZUVIRibbonButton(kPinnedCommand, L"Pinned", 1) {}
    // The page asks the element behind an entry, not the entry itself. FALSE disables Remove while
    // this entry is selected and also makes a double click on it do nothing.
    BOOL CanBeRemovedFromQAT() const override { return FALSE; }
    static constexpr UINT kPinnedCommand = 0x81F0;
};

TEST_F(RibbonCustomizeTest, AnEntryWhoseElementRefusesIsNotRemoved)
{
    // The button goes on the bar before its id goes on the toolbar, so the id has an element
    // behind it whose CanBeRemovedFromQAT can be asked. Panel 1 of category 0 is the Font group of
    // Home.
    Bar().GetCategory(0)->GetPanel(1)->Add(new CPinnedButton);
    Bar().SetQuickAccessCommands({kCmdCut, CPinnedButton::kPinnedCommand});
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 CZUVIRibbonCommandsListBox& toolbar = page.GetToolbarList();
                 const int nPinned = FindEntry(toolbar, CPinnedButton::kPinnedCommand);
                 // The entries follow the order given to SetQuickAccessCommands: Cut at 0, the
                 // pinned command at 1.
                 ASSERT_EQ(1, nPinned);
                 ClickEntry(toolbar, nPinned);
                 EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_REMOVE)->IsWindowEnabled());
                 // A double click removes as the button does: not this entry.
                 page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZUVI_RIBBON_QAT_LIST, LBN_DBLCLK),
                                  LPARAM(toolbar.GetSafeHwnd()));
                 EXPECT_EQ(nPinned, FindEntry(toolbar, CPinnedButton::kPinnedCommand));
                 // The same list, page and button are used for Cut, whose element does not refuse.
                 // This shows that Remove was disabled by the element and not by the state of the
                 // page.
                 ClickEntry(toolbar, FindEntry(toolbar, kCmdCut));
                 ClickButton(page, IDC_ZUVI_RIBBON_CMD_REMOVE);
                 EXPECT_EQ(-1, FindEntry(toolbar, kCmdCut)) << "an element that agrees goes";
                 ClickButton(sheet, IDCANCEL);
             });
}

TEST_F(RibbonCustomizeTest, TheBelowTheRibbonBoxMovesTheToolbarOnOkOnly)
{
    // The test is about the move from top to below, so it depends on the toolbar starting on top.
    // From the other position the click would clear the box instead of checking it.
    ASSERT_TRUE(Bar().IsQuickAccessToolbarOnTop());
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 ClickButton(page, IDC_ZUVI_RIBBON_QAT_BELOW);
                 EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_ZUVI_RIBBON_QAT_BELOW));
                 // The checked box is pending like the command list. Moving the toolbar at the
                 // click would leave Cancel with something to undo on the bar.
                 EXPECT_TRUE(Bar().IsQuickAccessToolbarOnTop());
                 ClickButton(sheet, IDOK);
             });
    EXPECT_FALSE(Bar().IsQuickAccessToolbarOnTop());
    // OK hands over the command list together with the position. The list was not edited here, so
    // it must come back unchanged.
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
}

TEST_F(RibbonCustomizeTest, AddingACommandTheToolbarHoldsSaysSoAndChangesNothing)
{
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 CZUVIRibbonCommandsListBox& commands = page.GetCommandsList();
                 // Cut is offered in the tab's commands although the toolbar already holds it, and
                 // Add stays enabled for it. The refusal therefore comes as a message, which
                 // ClickAndAnswer closes with Enter.
                 ClickEntry(commands, FindEntry(commands, kCmdCut));
                 const std::vector<CString> texts = ClickAndAnswer(page, IDC_ZUVI_RIBBON_CMD_ADD);
                 EXPECT_TRUE(HasText(texts, L"You already have this on the Quick Access Toolbar"));
                 EXPECT_EQ(1, page.GetToolbarList().GetCount());
                 // Closed with OK so that the check below tests the page's list. After Cancel the
                 // bar would hold {Cut} whatever the list had become.
                 ClickButton(sheet, IDOK);
             });
    EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
}

TEST_F(RibbonCustomizeTest, ResetAsksThenRefillsTheToolbarWithTheShownDefaults)
{
    CZUVIRibbonQATDefaults defaults;
    defaults.Add(kCmdCopy);
    // FALSE marks Bold as a default that is not shown. The set then has three commands but a reset
    // yields two, {Copy, Paste}, with the order kept and Bold left out.
    defaults.Add(kCmdBold, FALSE);
    defaults.Add(kCmdPaste);
    Bar().SetQuickAccessDefaults(defaults);
    // Set after the defaults, so the toolbar differs from them and the reset has something to
    // change: {Cut} turns into {Copy, Paste}.
    Bar().SetQuickAccessCommands({kCmdCut});
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 // Enter takes the question's default button, which here agrees to the reset. The
                 // list is refilled when this call returns, while the bar keeps {Cut} until OK.
                 const std::vector<CString> texts = ClickAndAnswer(page, IDC_ZUVI_RIBBON_CMD_RESET);
                 EXPECT_TRUE(HasText(texts, L"All your changes will be lost! Do you really want to reset the "
                                            L"toolbar ?"));
                 std::vector<UINT> shown;
                 page.GetToolbarList().GetCommandIds(shown);
                 EXPECT_EQ((std::vector<UINT>{kCmdCopy, kCmdPaste}), shown) << "hidden defaults stay off";
                 EXPECT_EQ(std::vector<UINT>{kCmdCut}, Commands());
                 ClickButton(sheet, IDOK);
             });
    EXPECT_EQ((std::vector<UINT>{kCmdCopy, kCmdPaste}), Commands());
}
}  // namespace ribbon_customize_test

namespace ribbon_customize_test
{
// Tests the command list box alone, as a child of the frame and without a sheet or a message loop
// of its own. The pages use the same class for both the offered commands and the toolbar, so its
// rules on duplicates, the separator and unknown ids hold for both lists.
class RibbonCommandsListTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        // LBS_HASSTRINGS matters next to the owner-drawn style: without it the list box keeps no
        // text for its entries and GetText could not answer the caption checked in the first test.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                  CRect(10, 200, 250, 380), &frame, 0x7F00));
    }

    std::vector<UINT> Ids() const
    {
        std::vector<UINT> ids;
        m_list.GetCommandIds(ids);
        return ids;
    }

    CZUVIRibbonCommandsListBox m_list{&Bar(), TRUE, 0};
};

TEST_F(RibbonCommandsListTest, ATabListsItsCommandsThenTheSeparatorAndRefusesDuplicates)
{
    m_list.FillFromCategory(frame.Home());
    // Id 0 stands for the separator, which comes after the tab's five commands. The order is that
    // of the groups on the tab: Paste, Cut and Copy, then Bold and Italic.
    EXPECT_EQ((std::vector<UINT>{kCmdPaste, kCmdCut, kCmdCopy, kCmdBold, kCmdItalic, 0}), Ids());
    CString strLast;
    m_list.GetText(m_list.GetCount() - 1, strLast);
    EXPECT_EQ(CString(L" <Separator>"), strLast);
    EXPECT_EQ(m_list.GetSeparator(), m_list.GetElementAt(m_list.GetCount() - 1));
    EXPECT_EQ(0, m_list.GetCurSel());

    // Cut is already listed, so AddCommand answers FALSE and the count stays at 6. The return
    // value is how a caller learns that nothing was added.
    EXPECT_FALSE(m_list.AddCommand(Bar().FindByID(kCmdCut, FALSE, TRUE)));
    EXPECT_EQ(6, m_list.GetCount());
}

TEST_F(RibbonCommandsListTest, IdsTheBarNoLongerHasAreSkipped)
{
    constexpr UINT kGone = 0x7777;
    // Four ids go in and three entries come out: kGone has no element on the bar and is dropped,
    // while 0 is kept as a separator. The entries behind the dropped id move up, so Bold lands at
    // index 2 and not 3.
    m_list.FillFromCommandIds({kCmdCut, 0, kGone, kCmdBold});
    EXPECT_EQ((std::vector<UINT>{kCmdCut, 0, kCmdBold}), Ids());
    EXPECT_EQ(1, m_list.FindCommand(0));
    EXPECT_EQ(-1, m_list.FindCommand(kGone));

    // Filling replaces what the list held. An empty set of ids leaves it with no entries, not even
    // a separator.
    m_list.FillFromCommandIds({});
    EXPECT_EQ(0, m_list.GetCount());
    EXPECT_EQ(18, m_list.GetImageColumnWidth()) << "16 pixels and 2 at 100 %";
}
}  // namespace ribbon_customize_test

namespace ribbon_customize_test
{
// Runs a modal dialog; the script drives it once it is up.
INT_PTR RunDialog(CDialog& dialog, const std::function<void()>& script)
{
    // Does for a single dialog what RunSheet does for the sheet. The script must end by closing
    // the dialog, and DoModal's result is passed on.
    return modalscript::RunModal([&] { return dialog.DoModal(); }, [&] { return modalscript::IsShown(dialog); },
                                 [&]
                                 {
                                     BringToFront(dialog.GetSafeHwnd());
                                     script();
                                 });
}

TEST_F(RibbonCustomizeTest, RenameDialogReturnsTheTypedNameAndMayRefuseAnEmptyOne)
{
    // One row for each setting: bAllowEmpty goes into the dialog, bOkForEmpty is whether OK must
    // be enabled once the name is empty.
    const struct
    {
        BOOL bAllowEmpty;
        bool bOkForEmpty;
    } cases[] = {{TRUE, true}, {FALSE, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bAllowEmpty);
        CZUVIRenameDlg dialog(&frame);
        // The name has four letters, which is why four backspaces after End clear it below. A
        // longer name here would need as many more. Both members are set before DoModal, so the
        // dialog opens with them.
        dialog.m_strName = L"Home";
        dialog.m_bAllowEmpty = c.bAllowEmpty;
        const INT_PTR result =
            RunDialog(dialog,
                      [&]
                      {
                          // Each step waits on what it caused: a loaded machine delivers late.
                          CWnd* pEdit = dialog.GetDlgItem(IDC_ZUVI_RENAME_NAME);
                          ClickWindow(pEdit->GetSafeHwnd());
                          ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == pEdit->GetSafeHwnd(); }, 30000));
                          SendKeys({VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK});
                          ASSERT_TRUE(PumpUntil([&] { return pEdit->GetWindowTextLength() == 0; }, 30000));
                          // Read after the edit is known to be empty. A check right after sending
                          // the keys could still see the button as it was for a partly deleted
                          // name.
                          EXPECT_EQ(c.bOkForEmpty, bool(dialog.GetDlgItem(IDOK)->IsWindowEnabled()));
                          // These are virtual key codes, which for letters equal the capital
                          // letters. Pressed without Shift they give small letters, hence "tools"
                          // at the end; MakeLower makes the comparison hold with Caps Lock on too.
                          SendKeys({'T', 'O', 'O', 'L', 'S'});
                          ASSERT_TRUE(PumpUntil([&] { return pEdit->GetWindowTextLength() == 5; }, 30000));
                          EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
                          ClickWindow(dialog.GetDlgItem(IDOK)->GetSafeHwnd());
                      });
        EXPECT_EQ(IDOK, result);
        EXPECT_EQ(CString(L"tools"), dialog.m_strName.MakeLower());
    }
}
}  // namespace ribbon_customize_test

namespace ribbon_customize_test
{
TEST_F(RibbonCustomizeTest, ItemDialogPicksASymbolByClickAndKeepsNoneWhenNoneIsPicked)
{
    CZUVIToolBarImages& images = frame.Home()->GetSmallImages();
    // Two images are the least the test can do with: it starts on image 1 and clicks image 0, so
    // that the result differs from the start.
    ASSERT_GE(images.GetCount(), 2);
    {
        CZUVIRibbonItemDlg dialog(images, &frame);
        dialog.m_strName = L"Cut";
        dialog.m_nImage = 1;
        RunDialog(dialog,
                  [&]
                  {
                      CButtonsList& list = dialog.GetImageList();
                      // The list has one button for each image, in the images' order, so a
                      // button's index is the image index returned in m_nImage. Clicking button 0
                      // must give 0.
                      ASSERT_EQ(images.GetCount(), list.GetButtonCount());
                      ASSERT_NE(nullptr, list.GetSelectedButton());
                      EXPECT_EQ(1, list.GetSelectedButton()->GetActiveImage());
                      CRect rect = list.GetButtonAt(0)->Rect();
                      list.ClientToScreen(rect);
                      ClickAt(rect.CenterPoint());
                      // A loaded machine may deliver the click late: OK only after it selected.
                      EXPECT_TRUE(PumpUntil([&] { return list.GetSelectedButton() == list.GetButtonAt(0); }, 30000));
                      ClickWindow(dialog.GetDlgItem(IDOK)->GetSafeHwnd());
                  });
        EXPECT_EQ(0, dialog.m_nImage);
        EXPECT_EQ(CString(L"Cut"), dialog.m_strName);
    }
    // -1 is no image at all and 99 lies past the last one. Neither has a button to select, so the
    // dialog opens without a selection, and OK must hand the number back and not replace it with 0
    // or -1.
    for (int nStart : {-1, 99})
    {
        SCOPED_TRACE(nStart);
        CZUVIRibbonItemDlg dialog(images, &frame);
        dialog.m_nImage = nStart;
        RunDialog(dialog,
                  [&]
                  {
                      EXPECT_EQ(nullptr, dialog.GetImageList().GetSelectedButton());
                      ClickWindow(dialog.GetDlgItem(IDOK)->GetSafeHwnd());
                  });
        EXPECT_EQ(nStart, dialog.m_nImage) << "OK without a pick returns the same index";
    }
}
}  // namespace ribbon_customize_test

namespace ribbon_customize_test
{
TEST_F(RibbonCustomizeTest, ChoosingTheSeparatorSourceStepsPastItFromWhereTheUserCame)
{
    CZUVIRibbonCustomize sheet(&frame, &Bar(), TRUE);
    RunSheet(sheet,
             [&](CZUVIRibbonCustomizeQATPage& page)
             {
                 auto* pSource = static_cast<CComboBox*>(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_SOURCE));
                 // The indexes used below come from this order: 0 Home, 1 View, 2 the separator, 3
                 // the context tab. The separator is an ordinary entry to the combo box, and it is
                 // the page that moves the choice off it.
                 ASSERT_EQ(4, pSource->GetCount()) << "Home, View, the separator, the context tab";
                 CString strSeparator;
                 pSource->GetLBText(2, strSeparator);
                 ASSERT_EQ(CString(L"----------"), strSeparator);
                 // A loaded machine may deliver the click and keys late: each step waits on what it caused.
                 // Clicks on one spot within the double-click time would make a double click.
                 const auto choose = [&](WORD key, int nExpected)
                 {
                     // The pause is a little longer than the double-click time, so the second
                     // call's click on the same spot opens the list again and is not taken as the
                     // second half of a double click.
                     PumpFor(::GetDoubleClickTime() + 50);
                     ClickWindow(pSource->GetSafeHwnd());
                     ASSERT_TRUE(PumpUntil([&] { return pSource->GetDroppedState() != FALSE; }, 30000));
                     SendKeys({key, VK_RETURN});
                     // Waits for both the closed list and the final entry, since the page corrects
                     // the choice after the key has picked the separator. A timeout is not
                     // asserted here; the EXPECT after the call then shows which entry was left.
                     PumpUntil([&] { return !pSource->GetDroppedState() && pSource->GetCurSel() == nExpected; }, 30000);
                 };
                 // SetCurSel sends the parent no notification. The CBN_SELENDOK below is sent by
                 // hand so that the page takes View as the entry the user came from; without it
                 // the page would judge the direction from the wrong start.
                 pSource->SetCurSel(1);
                 page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZUVI_RIBBON_CMD_SOURCE, CBN_SELENDOK),
                                  LPARAM(pSource->GetSafeHwnd()));
                 // Down goes from 1 to the separator at 2, and the page steps on to 3. The later
                 // Up goes from 3 to 2, and the page steps on to 1. The direction comes from the
                 // previous choice, not from the key.
                 choose(VK_DOWN, 3);
                 EXPECT_EQ(3, pSource->GetCurSel()) << "from above: the entry below";
                 // Crop is a command of the context tab and Zoom, checked below, one of View.
                 // Finding them shows that the command list was refilled for the corrected entry.
                 EXPECT_GE(page.GetCommandsList().FindCommand(kCmdCrop), 0);
                 choose(VK_UP, 1);
                 EXPECT_EQ(1, pSource->GetCurSel()) << "from below: the entry above";
                 EXPECT_GE(page.GetCommandsList().FindCommand(kCmdZoom), 0);
                 ClickButton(sheet, IDCANCEL);
             });
}
}  // namespace ribbon_customize_test

namespace ribbon_customize_test
{
// The application object and the SaveState and LoadState calls all use this one name. If they
// differed, the second frame would not find what the first one saved.
constexpr LPCTSTR kRibbonPageProfile = L"RibbonCustomizeRibbonPage";

// The letters typed into the next rename dialog, which is then accepted with Enter.
std::vector<WORD> g_nameKeys;

// Timer procedure for RenameTo. It knows the dialog by its name edit, so it also fits other
// dialogs that have this control; for commands the Rename button opens the item dialog, which
// PickSymbolAndName handles.
void CALLBACK TypeName(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hActive = ::GetActiveWindow();
    if (hActive == nullptr || ::GetDlgItem(hActive, IDC_ZUVI_RENAME_NAME) == nullptr || !::IsWindowVisible(hActive))
        return;
    ::KillTimer(nullptr, idEvent);
    // The letters go to the focused edit without clearing it first, so they replace the old name
    // only if the dialog opens with that name selected. Enter is added to a copy, which leaves
    // g_nameKeys as the test set it.
    std::vector<WORD> keys = g_nameKeys;
    keys.push_back(VK_RETURN);
    SendKeys(keys);
}

// The symbol clicked in the next item dialog before its name is typed as for the rename dialog.
int g_symbol = -1;
// Set by PickSymbolAndName once it has found the item dialog. The test clears it before the click,
// so it proves that Rename on a command opened this dialog and not the plain rename dialog.
bool g_itemDialogShown = false;

// Timer procedure for the item dialog: clicks the symbol g_symbol, replaces the name with
// g_nameKeys and presses Enter. Both globals must be set before the timer starts, and g_symbol
// must be the index of an existing button, as it is used without a check.
void CALLBACK PickSymbolAndName(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hActive = ::GetActiveWindow();
    auto* pDialog = dynamic_cast<CZUVIRibbonItemDlg*>(CWnd::FromHandlePermanent(hActive));
    if (pDialog == nullptr || !::IsWindowVisible(hActive))
        return;
    ::KillTimer(nullptr, idEvent);
    // The timer is stopped before this point because the steps below pump messages. A timer still
    // running would call this procedure again in the middle of its own work.
    g_itemDialogShown = true;
    CButtonsList& list = pDialog->GetImageList();
    CRect rect = list.GetButtonAt(g_symbol)->Rect();
    list.ClientToScreen(rect);
    ClickAt(rect.CenterPoint());
    // The name is typed after the symbol is selected. Otherwise a late click could take the focus
    // from the edit, and the letters would go elsewhere.
    PumpUntil([&] { return list.GetSelectedButton() == list.GetButtonAt(g_symbol); }, 30000);
    const HWND hEdit = ::GetDlgItem(hActive, IDC_ZUVI_RENAME_NAME);
    // Clicking gives the edit the focus but merely places the caret. The EM_SETSEL from 0 to -1
    // then selects the whole old name, so that the typed letters replace it.
    ClickWindow(hEdit);
    PumpUntil([&] { return ::GetFocus() == hEdit; }, 30000);
    ::SendMessageW(hEdit, EM_SETSEL, 0, -1);
    std::vector<WORD> keys = g_nameKeys;
    keys.push_back(VK_RETURN);
    SendKeys(keys);
}

// The items of the next platform popup menu (text, greyed), and the text of the one to click in it.
std::vector<std::pair<CString, bool>> g_menuItems;
// Compared with the item's text as stored, so an ampersand that marks the access key belongs in
// it, as in "Ne&w Tab". It must match an item exactly, otherwise there is no rectangle to click.
CString g_menuPick;

// Runs inside the menu's own loop: notes the items and clicks the chosen one without pumping, so
// that the loop reads the click itself.
void CALLBACK PickFromMenu(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // #32768 is the window class of the platform's popup menus. The menu has no object on the
    // application's side that the test could ask, so its window is found by class and then asked
    // for its menu handle.
    const HWND hMenuWnd = ::FindWindowW(L"#32768", nullptr);
    if (hMenuWnd == nullptr || !::IsWindowVisible(hMenuWnd))
        return;
    const auto hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    if (hMenu == nullptr)
        return;
    ::KillTimer(nullptr, idEvent);
    RECT rectPick{};
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
    {
        wchar_t text[128] = {};
        ::GetMenuStringW(hMenu, UINT(i), text, int(std::size(text)), MF_BYPOSITION);
        // Separators count as enabled, whatever state the platform gives them.
        const bool bGrayed = text[0] != 0 && (::GetMenuState(hMenu, UINT(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        g_menuItems.emplace_back(text, bGrayed);
        // The search does not stop at a match, because the test compares the complete list of
        // items. With a null window, GetMenuItemRect answers for a popup menu in screen
        // coordinates, which SetCursorPos takes as they are.
        if (g_menuPick == text)
            ::GetMenuItemRect(nullptr, hMenu, UINT(i), &rectPick);
    }
    ::SetCursorPos((rectPick.left + rectPick.right) / 2, (rectPick.top + rectPick.bottom) / 2);
    // SendInput queues the press and the release and returns. The menu's own loop handles them
    // after this procedure has returned.
    for (DWORD flags : {DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)})
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    }
}

// The application whose registry key the bars save under; it must exist before any frame does.
struct RibbonPageTestApp
{
    // In a struct of its own so that it can be a base class listed ahead of RibbonCustomizeTest.
    // Bases are constructed in the order listed, so the application exists before the fixture's
    // frame, and it is destroyed after it.
    framestest::CFramesTestApp m_app{kRibbonPageProfile};
};

// The ribbon page driven by real clicks; a second frame loads what the first saved.
class RibbonCustomizeRibbonPageTest : public RibbonPageTestApp, public RibbonCustomizeTest
{
protected:
    void SetUp() override
    {
        RibbonCustomizeTest::SetUp();
        // Must come before a sheet is constructed: without it GetRibbonPage answers null and
        // RunRibbonSheet gives up.
        Bar().EnableCustomization(TRUE);
    }

    void TearDown() override
    {
        // Tests that do not load a saved state leave the second frame without a window, so it is
        // destroyed only if it was made, and before the base fixture takes down the first frame.
        if (m_second.GetSafeHwnd() != nullptr)
            m_second.DestroyWindow();
        RibbonCustomizeTest::TearDown();
    }

    using PageScript = std::function<void(CZUVIRibbonCustomize&, CZUVIRibbonCustomizeRibbonPage&)>;

    INT_PTR RunRibbonSheet(const PageScript& script)
    {
        CZUVIRibbonCustomize sheet(&frame, &Bar());
        CZUVIRibbonCustomizeRibbonPage* pPage = sheet.GetRibbonPage();
        // ASSERT cannot be used in a function that returns a value, so a missing page is recorded
        // as a failure and IDABORT returned, which neither OK nor Cancel would give.
        EXPECT_NE(nullptr, pPage);
        if (pPage == nullptr)
            return IDABORT;
        return modalscript::RunModal([&] { return sheet.DoModal(); }, [&] { return modalscript::IsShown(*pPage); },
                                     [&]
                                     {
                                         BringToFront(sheet.GetSafeHwnd());
                                         script(sheet, *pPage);
                                     });
    }

    // A real click on the row of an object; its parents are expanded first so that it shows.
    static void ClickRow(CZUVIRibbonTreeCtrl& tree, CObject* pObject)
    {
        // The tree stores each object's address as its row's data, so a tab, group or command is
        // found by pointer, not by caption. The object must still exist and be the one the tree
        // was filled with.
        CZUVIGridRow* pRow = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject));
        ASSERT_NE(nullptr, pRow);
        // Expanding and scrolling move the rows. The layout is brought up to date before GetRect
        // is read, or the click would go to the row's former place.
        tree.EnsureVisible(pRow, TRUE);
        tree.AdjustLayout();
        tree.RedrawWindow();
        CRect rect = pRow->GetRect();
        tree.ClientToScreen(rect);
        // The middle of the row is well to the right of a tab's check box. The click selects the
        // row and does not toggle the tab's visibility.
        ClickAt(CPoint(rect.left + rect.Width() / 2, rect.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return tree.GetCurSelRow() == pRow; }, 30000));
    }

    // Rename acts on the row selected in the ribbon tree, so select it first. The timer is killed
    // right after the click, so the dialog has to open and close within ClickButton; there is no
    // further wait.
    static void RenameTo(CWnd& page, std::vector<WORD> letters)
    {
        g_nameKeys = std::move(letters);
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, TypeName);
        ClickButton(page, IDC_ZUVI_RIBBON_RENAME);
        ::KillTimer(nullptr, timer);
    }

    // A caption row has no item; its caption is its name.
    static CString RowText(CZUVIGridRow* pRow)
    {
        return pRow->GetItemCount() > 0 ? pRow->GetItem(0)->GetLabel() : pRow->GetName();
    }

    static CString ObjectText(CZUVIRibbonTreeCtrl& tree, CObject* pObject)
    {
        // An object without a row gives a marker text and not a null pointer, so the failed
        // comparison in the test says what is wrong.
        CZUVIGridRow* pRow = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject));
        return pRow != nullptr ? RowText(pRow) : CString(L"<no row>");
    }

    // How many pixels of an object's row show the colour on the screen.
    static int RowPixels(CZUVIRibbonTreeCtrl& tree, CObject* pObject, COLORREF clr)
    {
        // The tree is painted at once and given 50 ms to reach the screen, since the pixels are
        // counted from what is shown. The object must have a row.
        tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        PumpFor(50);
        CRect rect = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject))->GetRect();
        tree.ClientToScreen(rect);
        // Turns screen coordinates into offsets from the window's corner, which include the
        // border. With a window at x = 100 and a 1-pixel border, client x 0 is 101 on the screen
        // and 1 from the corner.
        rect.OffsetRect(-framestest::WindowRectOf(tree).TopLeft());
        return editstest::CountWindowPixels(tree, rect, clr);
    }

    static bool HasRow(CZUVIRibbonTreeCtrl& tree, CObject* pObject)
    {
        return tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject)) != nullptr;
    }

    // For comparing the order of two rows: the smaller value is higher up. Both objects must have
    // a row; use HasRow first where one may be hidden.
    static int RowTop(CZUVIRibbonTreeCtrl& tree, CObject* pObject)
    {
        return tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject))->GetRect().top;
    }

    static bool IsTabChecked(CZUVIRibbonTreeCtrl& tree, CZUVIRibbonCategory* pTab)
    {
        CZUVIGridRow* pRow = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pTab));
        // A tab's first cell is a check item. A row whose first cell is of another kind answers
        // false, the same as an unchecked tab.
        const auto* pCheck = DYNAMIC_DOWNCAST(CZUVIGridCheckItem, pRow->GetItem(0));
        return pCheck != nullptr && pCheck->GetCheck() != 0;
    }

    // A real click in the check box of a tab's row, which the first click selects.
    static void ClickTabBox(CZUVIRibbonTreeCtrl& tree, CZUVIRibbonCategory* pTab)
    {
        ClickRow(tree, pTab);
        CRect rect = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pTab))->GetItem(0)->GetRect();
        tree.ClientToScreen(rect);
        // Aims half the cell's height in from its left edge, the middle of a square box as high as
        // the cell: for a height of 20 that is 10 pixels. The cell's rectangle is read after
        // ClickRow, which may have scrolled the tree.
        ClickAt(CPoint(rect.left + rect.Height() / 2, rect.CenterPoint().y));
    }

    // Returns the first tab with exactly this name, or null. Tests call it again after OK or a new
    // load, since it searches the tabs the bar has at that moment.
    static CZUVIRibbonCategory* FindCategory(CZUVIRibbonBar& bar, LPCTSTR lpszName)
    {
        for (int i = 0; i < bar.GetCategoryCount(); i++)
            if (bar.GetCategory(i)->GetName() == lpszName)
                return bar.GetCategory(i);
        return nullptr;
    }

    // The tab made in the sheet: after Home, its renamed group holding Italic then Bold, and a second,
    // empty group.
    static void ExpectMyTab(CRibbonTestFrame& ribbonFrame)
    {
        CZUVIRibbonBar& bar = ribbonFrame.Ribbon();
        CZUVIRibbonCategory* pMine = FindCategory(bar, L"mine");
        ASSERT_NE(nullptr, pMine);
        EXPECT_TRUE(pMine->IsCustom());
        // Home was selected when the tab was made, so the new tab stands directly behind it. The
        // same check runs on a second frame, which shows that the position is saved too.
        EXPECT_EQ(bar.GetCategoryIndex(ribbonFrame.Home()) + 1, bar.GetCategoryIndex(pMine));
        ASSERT_EQ(2, pMine->GetPanelCount());
        CZUVIRibbonPanel* pGroup = pMine->GetPanel(0);
        EXPECT_EQ(CString(L"grp"), pGroup->GetName());
        ASSERT_EQ(2, pGroup->GetCount());
        EXPECT_EQ(kCmdItalic, pGroup->GetElement(0)->GetID());
        EXPECT_EQ(kCmdBold, pGroup->GetElement(1)->GetID());
        EXPECT_EQ(CString(L"New Group"), pMine->GetPanel(1)->GetName());
        EXPECT_EQ(0, pMine->GetPanel(1)->GetCount());
    }

    CRibbonTestFrame m_second;
};

TEST_F(RibbonCustomizeRibbonPageTest, NewTabGroupAndCommandsReachTheBarOnOkAndComeBackInANewFrame)
{
    // Bold and Italic are the first two elements of Home's second group. The commands tree is
    // searched by these live pointers, while the user's group receives elements of its own.
    CZUVIBaseRibbonElement* pBold = frame.Home()->GetPanel(1)->GetElement(0);
    CZUVIBaseRibbonElement* pItalic = frame.Home()->GetPanel(1)->GetElement(1);
    const INT_PTR result = RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            CZUVIRibbonTreeCtrl& commands = page.GetCommandsTree();
            ASSERT_EQ(3, static_cast<CComboBox*>(page.GetDlgItem(IDC_ZUVI_RIBBON_TAB_KIND))->GetCount());
            EXPECT_EQ(CString(L"Main Tabs"), RowText(ribbon.GetRow(0))) << "the ordinary tabs' caption row";
            ClickRow(ribbon, frame.Home());
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_REMOVE)->IsWindowEnabled()) << "a standard tab stays";

            ClickButton(page, IDC_ZUVI_RIBBON_NEW_TAB);
            // New Tab makes a tab together with one group and selects the group, not the tab. That
            // is why the first rename below changes the group, and the tab needs a click before
            // the second.
            CZUVIRibbonPanel* pGroup = CZUVIRibbonTreeCtrl::GetRowPanel(ribbon.GetCurSelRow());
            ASSERT_NE(nullptr, pGroup) << "the new tab's group is selected";
            CZUVIRibbonCategory* pTab = pGroup->GetParentCategory();
            EXPECT_EQ(CString(L"New Tab (Custom)"), ObjectText(ribbon, pTab));
            EXPECT_EQ(CString(L"New Group (Custom)"), ObjectText(ribbon, pGroup));
            // The tree adds " (Custom)" to the names of the user's tabs and groups. It is for
            // display: after OK the bar has "grp" and "mine" without it.
            RenameTo(page, {'G', 'R', 'P'});
            EXPECT_EQ(CString(L"grp (Custom)"), ObjectText(ribbon, pGroup));
            ClickRow(ribbon, pTab);
            RenameTo(page, {'M', 'I', 'N', 'E'});
            EXPECT_EQ(CString(L"mine (Custom)"), ObjectText(ribbon, pTab));
            // The tab is selected here, so the new group goes to its end. It stays empty and keeps
            // the name "New Group", which shows that an empty group is also saved and loaded.
            ClickButton(page, IDC_ZUVI_RIBBON_NEW_GROUP);

            for (CZUVIBaseRibbonElement* pCommand : {pBold, pItalic})
            {
                // Add takes the command from one tree and the target from the other, so both rows
                // are selected anew for every command. Bold and then Italic give the group {Bold,
                // Italic}.
                ClickRow(commands, pCommand);
                ClickRow(ribbon, pGroup);
                ClickButton(page, IDC_ZUVI_RIBBON_CMD_ADD);
            }
            // The group's Italic is not pItalic, so its row is found by command id inside the
            // group. The row's data is then turned back into the object pointer that ClickRow
            // expects. Up makes the order {Italic, Bold}.
            CZUVIGridRow* pItalicRow = ribbon.FindElementRow(pGroup, kCmdItalic);
            ASSERT_NE(nullptr, pItalicRow);
            ClickRow(ribbon, reinterpret_cast<CObject*>(pItalicRow->GetData()));
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_UP);
            CZUVIGridRow* pGroupRow = ribbon.FindRowByData(reinterpret_cast<DWORD_PTR>(pGroup));
            ASSERT_EQ(2, pGroupRow->GetSubRowCount());
            EXPECT_EQ(CString(L"Italic"), RowText(pGroupRow->GetSubRow(0)));
            EXPECT_EQ(CString(L"Bold"), RowText(pGroupRow->GetSubRow(1)));

            EXPECT_TRUE(Bar().GetCustomizationData().IsEmpty()) << "the bar waits for OK";
            HoldForScreenshot();
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(IDOK, result);
    ExpectMyTab(frame);

    ASSERT_TRUE(Bar().SaveState(kRibbonPageProfile));
    ASSERT_TRUE(m_second.CreateRibbonFrame());
    // Customization is enabled before the state is loaded, as the loaded state holds the user's
    // tabs. The order matches the first frame, where it was enabled before the sheet ran.
    m_second.Ribbon().EnableCustomization(TRUE);
    ASSERT_TRUE(m_second.Ribbon().LoadState(kRibbonPageProfile));
    ExpectMyTab(m_second);
}

// Every way out but OK puts the bar back: the Cancel button, Esc and the close box (whose click
// arrives as SC_CLOSE).
// A bar in print preview leaves it when the page is made. Renaming the user's tab and a command of
// its group, the command with a symbol through the item dialog, shows in the tree (the symbol's
// image in the command's row) and leaves the live bar as it was until OK, which gives the bar the
// names and the symbol: the command's button on the bar shows the symbol's image.
TEST_F(RibbonCustomizeRibbonPageTest, RenamesAndSymbolsWaitForOkAndThePageEndsThePrintPreview)
{
    // The options name the bitmap from which the bar offers symbols. The check below wants at
    // least two, since the test picks symbol 1.
    CZUVIRibbonCustomizationOptions options;
    options.uiSmallImagesResID = IDB_RIBBON_TEST_SMALL;
    Bar().EnableCustomization(TRUE, &options);
    ASSERT_GE(Bar().GetCustomizationImages().GetCount(), 2);
    CZUVIRibbonCustomizationData data;
    {
        // Serves as a pattern for the data and is destroyed at the end of this block, before the
        // data is applied. From then on the test works with the tab it looks up on the bar by
        // name.
        CZUVIRibbonCategory tab(&Bar());
        tab.SetName(L"Mine");
        tab.SetKey(Bar().GetNextCategoryKey());
        CZUVIRibbonPanel* pGroup = tab.AddPanel(L"Group", static_cast<HICON>(nullptr));
        pGroup->SetKey(900);
        pGroup->Add(new CZUVIRibbonButton(kCmdBold, L"Bold"));
        data.AddCustomCategory(&tab, 0, 0);
    }
    Bar().ApplyCustomizationData(data);
    CZUVIRibbonCategory* pMine = FindCategory(Bar(), L"Mine");
    ASSERT_NE(nullptr, pMine);
    CZUVIBaseRibbonElement* pBold = pMine->GetPanel(0)->FindByID(kCmdBold);
    ASSERT_NE(nullptr, pBold);
    Bar().SetPrintPreviewMode(TRUE);
    ASSERT_TRUE(Bar().IsPrintPreviewMode());

    g_itemDialogShown = false;
    const INT_PTR result = RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            EXPECT_FALSE(Bar().IsPrintPreviewMode());
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ClickRow(ribbon, pMine);
            RenameTo(page, {'T', 'A', 'B'});
            EXPECT_EQ(CString(L"tab (Custom)"), ObjectText(ribbon, pMine));
            EXPECT_EQ(CString(L"Mine"), pMine->GetName()) << "the live tab waits for OK";

            ClickRow(ribbon, pBold);
            // Zero pixels of the symbol's colour before the choice is what gives the count of more
            // than 50 afterwards its meaning.
            EXPECT_EQ(0, RowPixels(ribbon, pBold, kSmallColors[1])) << "the user's tab has no images of its own";
            g_nameKeys = {'C', 'U', 'T'};
            g_symbol = 1;
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, PickSymbolAndName);
            ClickButton(page, IDC_ZUVI_RIBBON_RENAME);
            ::KillTimer(nullptr, timer);
            EXPECT_TRUE(g_itemDialogShown);
            EXPECT_EQ(CString(L"cut"), ObjectText(ribbon, pBold));
            // The pending choice is kept in the page's data under the live element's pointer. The
            // element itself still answers -1, no symbol of its own, until OK turns that into 1.
            EXPECT_EQ(1, page.GetCustomizationData().GetElementImage(pBold));
            EXPECT_GT(RowPixels(ribbon, pBold, kSmallColors[1]), 50) << "the row shows the chosen symbol";
            EXPECT_EQ(CString(L"Bold"), pBold->GetText()) << "the live command waits for OK";
            EXPECT_EQ(-1, pBold->GetCustomFlags()) << "the live command's symbol waits for OK";
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(IDOK, result);
    // The tab and its command are looked up again by the new name and the id. The pointers taken
    // before the sheet ran are not used past this point, since OK rebuilds the customization on
    // the bar.
    pMine = FindCategory(Bar(), L"tab");
    ASSERT_NE(nullptr, pMine);
    CZUVIBaseRibbonElement* pCut = pMine->GetPanel(0)->FindByID(kCmdBold);
    ASSERT_NE(nullptr, pCut);
    EXPECT_EQ(CString(L"cut"), pCut->GetText());
    EXPECT_EQ(1, pCut->GetCustomFlags());
    // A tab's buttons are drawn only while it is the active one, so it is activated and the bar
    // repainted before the pixels are counted.
    ASSERT_TRUE(Bar().SetActiveCategory(pMine));
    framestest::Settle(frame);
    Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    PumpFor(50);
    EXPECT_GT(editstest::CountWindowPixels(Bar(), pCut->GetRect(), kSmallColors[1]), 50)
        << "the button shows the chosen symbol";
}

TEST_F(RibbonCustomizeRibbonPageTest, CancelLeavesTheBarAsItWas)
{
    // Each way out has a name for the trace and an action that is sent without waiting for the
    // sheet to close. All three must end in IDCANCEL and leave the bar unchanged.
    const std::pair<const char*, std::function<void(CZUVIRibbonCustomize&)>> ways[] = {
        {"Cancel", [](CZUVIRibbonCustomize& sheet) { ClickButton(sheet, IDCANCEL); }},
        // Left to the sheet's own loop, which is where the key is turned into Cancel.
        {"Esc",
         [](CZUVIRibbonCustomize&)
         {
             editstest::SendKey(VK_ESCAPE);
             editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
         }},
        {"close box", [](CZUVIRibbonCustomize& sheet) { sheet.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    const int nCategories = Bar().GetCategoryCount();
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    for (const auto& [name, cancel] : ways)
    {
        SCOPED_TRACE(name);
        // Tells a sheet closed by the user's action from one that the modal helper had to end
        // itself: the first takes well under 20 seconds. The difference of two unsigned tick
        // counts is right even when the counter wraps.
        const DWORD dwStart = ::GetTickCount();
        const INT_PTR result = RunRibbonSheet(
            [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
            {
                CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
                // Two kinds of edit are pending when the sheet is cancelled: a tab added after
                // Home and the standard Font group hidden. The checks below look for traces of
                // both, on the bar and in its customization data.
                ClickRow(ribbon, frame.Home());
                ClickButton(page, IDC_ZUVI_RIBBON_NEW_TAB);
                ClickRow(ribbon, pFont);
                ClickButton(page, IDC_ZUVI_RIBBON_CMD_REMOVE);
                EXPECT_EQ(nullptr, ribbon.FindRowByData(reinterpret_cast<DWORD_PTR>(pFont))) << "hidden";
                cancel(sheet);
            });
        EXPECT_LT(::GetTickCount() - dwStart, 20000u) << "closed by the watchdog, not by the user";
        EXPECT_EQ(IDCANCEL, result);
        EXPECT_EQ(nCategories, Bar().GetCategoryCount());
        for (int i = 0; i < Bar().GetCategoryCount(); i++)
            EXPECT_FALSE(Bar().GetCategory(i)->IsCustom());
        EXPECT_TRUE(Bar().GetCustomizationData().IsEmpty());
        ASSERT_EQ(2, frame.Home()->GetPanelCount());
        EXPECT_FALSE(frame.Home()->GetPanel(1)->IsRemoved());
    }
}

TEST_F(RibbonCustomizeRibbonPageTest, ACommandGoesOnlyIntoTheUsersOwnGroups)
{
    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    CZUVIBaseRibbonElement* pBold = frame.Home()->GetPanel(1)->GetElement(0);
    RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ClickRow(page.GetCommandsTree(), pBold);
            ClickRow(ribbon, pClipboard);
            // Add is enabled on a standard group, but it answers with a message and changes
            // nothing. The next line but one checks that no Bold row appeared under Clipboard.
            const std::vector<CString> texts = ClickAndAnswer(page, IDC_ZUVI_RIBBON_CMD_ADD);
            EXPECT_TRUE(HasText(texts, L"Commands need to be added to custom group. To create a group, pick a tab "
                                       L"in the list, then click New Group"));
            EXPECT_EQ(nullptr, ribbon.FindElementRow(pClipboard, kCmdBold));

            // Clipboard is still selected, so the group is made right behind it. Home becomes
            // Clipboard, the user's group, Font, which is why the group is found at index 1 after
            // OK.
            ClickButton(page, IDC_ZUVI_RIBBON_NEW_GROUP);
            CZUVIRibbonPanel* pMine = CZUVIRibbonTreeCtrl::GetRowPanel(ribbon.GetCurSelRow());
            ASSERT_NE(nullptr, pMine);
            EXPECT_EQ(frame.Home(), pMine->GetParentCategory());
            ClickRow(page.GetCommandsTree(), pBold);
            ClickRow(ribbon, pMine);
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_ADD);
            EXPECT_NE(nullptr, ribbon.FindElementRow(pMine, kCmdBold));
            ClickRow(page.GetCommandsTree(), pBold);
            ClickRow(ribbon, pMine);
            // The command and the group are selected again because the button's state depends on
            // both selections. A group takes each command once, so Add is disabled and not
            // answered with a message.
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_ADD)->IsWindowEnabled()) << "the group holds it";
            ClickButton(sheet, IDOK);
        });
    ASSERT_EQ(3, frame.Home()->GetPanelCount());
    CZUVIRibbonPanel* pMine = frame.Home()->GetPanel(1);
    EXPECT_TRUE(pMine->IsCustom()) << "put after the group selected when it was made";
    ASSERT_EQ(1, pMine->GetCount());
    EXPECT_EQ(kCmdBold, pMine->GetElement(0)->GetID());
}

// The toolbar page takes a command from a tab the ribbon page made; the ribbon page then removes
// that command's copy. Back on the toolbar page no entry points at the deleted copy, and OK keeps
// the command on the toolbar.
TEST_F(RibbonCustomizeRibbonPageTest, TheToolbarPageKeepsNoCommandCopyTheRibbonPageDeleted)
{
    CZUVIBaseRibbonElement* pBold = frame.Home()->GetPanel(1)->GetElement(0);
    // A page gets its window when it is first activated, so the wait checks the handle before it
    // asks whether the window is visible.
    const auto showPage = [](CZUVIRibbonCustomize& sheet, CPropertyPage& shown)
    {
        sheet.SetActivePage(&shown);
        ASSERT_TRUE(PumpUntil([&] { return shown.GetSafeHwnd() != nullptr && shown.IsWindowVisible(); }, 30000));
    };
    const INT_PTR result = RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ClickRow(ribbon, frame.Home());
            ClickButton(page, IDC_ZUVI_RIBBON_NEW_TAB);
            CZUVIRibbonPanel* pGroup = CZUVIRibbonTreeCtrl::GetRowPanel(ribbon.GetCurSelRow());
            ASSERT_NE(nullptr, pGroup);
            ClickRow(page.GetCommandsTree(), pBold);
            ClickRow(ribbon, pGroup);
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_ADD);
            ASSERT_EQ(1, pGroup->GetCount());
            // Valid until the ribbon page removes the command further down. It is used to show
            // that the toolbar page offers this very object, and to find its row for the removal.
            CZUVIBaseRibbonElement* pCopy = pGroup->GetElement(0);

            CZUVIRibbonCustomizeQATPage& qat = *sheet.GetQATPage();
            showPage(sheet, qat);
            auto* pSource = static_cast<CComboBox*>(qat.GetDlgItem(IDC_ZUVI_RIBBON_CMD_SOURCE));
            // The whole name is searched, and without the "(Custom)" that the tree shows. As
            // SetCurSel does not notify the page, the message below tells it to load this tab's
            // commands.
            const int nNewTab = pSource->FindStringExact(-1, L"New Tab");
            ASSERT_GE(nNewTab, 0);
            pSource->SetCurSel(nNewTab);
            qat.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZUVI_RIBBON_CMD_SOURCE, CBN_SELENDOK),
                            reinterpret_cast<LPARAM>(pSource->GetSafeHwnd()));
            CZUVIRibbonCommandsListBox& commands = qat.GetCommandsList();
            const int nBold = FindEntry(commands, kCmdBold);
            ASSERT_GE(nBold, 0);
            ASSERT_EQ(pCopy, commands.GetElementAt(nBold)) << "the new tab's own copy is offered";
            ClickEntry(commands, nBold);
            ClickButton(qat, IDC_ZUVI_RIBBON_CMD_ADD);
            CZUVIRibbonCommandsListBox& toolbar = qat.GetToolbarList();
            ASSERT_GE(FindEntry(toolbar, kCmdBold), 0);

            showPage(sheet, page);
            ClickRow(ribbon, pCopy);
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_REMOVE);
            ASSERT_EQ(0, pGroup->GetCount());

            showPage(sheet, qat);
            // The entry is looked up by command id, which outlives the deleted element. The entry
            // must now point to Home's own Bold; keeping pCopy would leave it with the address of
            // a destroyed object.
            const int nKept = FindEntry(toolbar, kCmdBold);
            ASSERT_GE(nKept, 0);
            EXPECT_EQ(pBold, toolbar.GetElementAt(nKept)) << "the command stands for its standard element now";
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<UINT>{kCmdCut, kCmdBold}), Commands());
}

// The fill of a row beyond its text, as it is on the screen.
COLORREF RowFill(CZUVIRibbonTreeCtrl& tree, CObject* pObject)
{
    // An object without a row answers CLR_INVALID, which no painted pixel has, so a comparison
    // with a real colour fails cleanly.
    CZUVIGridRow* pRow = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(pObject));
    if (pRow == nullptr)
        return CLR_INVALID;
    const CRect rect = pRow->GetRect();
    return editstest::ClientPixel(tree, CPoint(rect.right - 6, rect.CenterPoint().y));
}

TEST_F(RibbonCustomizeRibbonPageTest, ANewGroupShowsSelectedAndTheMoveButtonsShowArrows)
{
    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ClickRow(ribbon, pClipboard);
            // The selection colour is taken from a row the test has just clicked, not written down
            // as a constant, so the test holds for whatever colours the system uses. It must
            // differ from the window colour, or the comparisons below would prove nothing.
            const COLORREF clrSelected = RowFill(ribbon, pClipboard);
            ASSERT_NE(::GetSysColor(COLOR_WINDOW), clrSelected) << "a clicked group shows selected";

            // Made after the selected group, and at the end of the selected tab.
            for (CObject* pFrom : {static_cast<CObject*>(pClipboard), static_cast<CObject*>(frame.Home())})
            {
                ClickRow(ribbon, pFrom);
                ClickButton(page, IDC_ZUVI_RIBBON_NEW_GROUP);
                CZUVIRibbonPanel* pMine = CZUVIRibbonTreeCtrl::GetRowPanel(ribbon.GetCurSelRow());
                ASSERT_NE(nullptr, pMine);
                // Lets the repainting caused by the new selection finish, since RowFill reads the
                // pixel from the screen.
                PumpFor(100);
                EXPECT_EQ(clrSelected, RowFill(ribbon, pMine)) << "the new group's row is highlighted";
                EXPECT_NE(clrSelected, RowFill(ribbon, pFrom)) << "the row it was made from is not";
            }
            // After the loop Home holds Clipboard, a new group, Font and another new group. This
            // one goes directly behind Clipboard, so it has neighbours on both sides and can move
            // either way.
            ClickRow(ribbon, pClipboard);
            ClickButton(page, IDC_ZUVI_RIBBON_NEW_GROUP);

            // The new group sits between two others: both arrows are enabled and drawn in colour.
            for (UINT nID : {UINT(IDC_ZUVI_RIBBON_CMD_UP), UINT(IDC_ZUVI_RIBBON_CMD_DOWN)})
            {
                CWnd* pButton = page.GetDlgItem(int(nID));
                ASSERT_TRUE(pButton->IsWindowEnabled()) << nID;
                CRect rect;
                pButton->GetWindowRect(rect);
                // The rectangle is moved to the origin because the pixels are counted from the
                // button's own corner. What remains of the screen position is the size.
                rect.MoveToXY(0, 0);
                EXPECT_GE(editstest::CountTintedPixels(*pButton, rect, RGB(0, 0, 255)), 40) << nID;
            }
            HoldForScreenshot();
            ClickButton(sheet, IDOK);
        });
}
// View hidden by its box, Home moved behind it, Font moved first in Home and Clipboard hidden: what
// the sheet in the test below leaves on a bar.
void ExpectStandardItemsRearranged(CRibbonTestFrame& ribbonFrame)
{
    CZUVIRibbonBar& bar = ribbonFrame.Ribbon();
    CZUVIRibbonCategory* pHome = ribbonFrame.Home();
    CZUVIRibbonCategory* pView = ribbonFrame.View();
    EXPECT_TRUE(pView->IsHidden());
    EXPECT_FALSE(pHome->IsHidden());
    EXPECT_LT(bar.GetCategoryIndex(pView), bar.GetCategoryIndex(pHome));
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    // A hidden group still counts and can be reached by index, so the count stays 2 and the order
    // of both can be checked. Hiding differs from removing in this.
    ASSERT_EQ(2, pHome->GetPanelCount());
    EXPECT_EQ(CString(L"Font"), pHome->GetPanel(0)->GetName());
    EXPECT_FALSE(pHome->GetPanel(0)->IsHidden());
    EXPECT_EQ(CString(L"Clipboard"), pHome->GetPanel(1)->GetName());
    EXPECT_TRUE(pHome->GetPanel(1)->IsHidden());
}

TEST_F(RibbonCustomizeRibbonPageTest, HidingAndMovingStandardTabsAndGroupsReachTheBarOnOkAndComeBackInANewFrame)
{
    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    const INT_PTR result = RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ASSERT_TRUE(IsTabChecked(ribbon, frame.View()));
            // Unchecking hides the tab in the edit, but the row stays so that the box can be
            // checked again. A hidden group has no such box and loses its row instead.
            ClickTabBox(ribbon, frame.View());
            EXPECT_FALSE(IsTabChecked(ribbon, frame.View()));
            EXPECT_TRUE(HasRow(ribbon, frame.View())) << "a hidden tab keeps its row";

            ClickRow(ribbon, pFont);
            // Takes {Clipboard, Font} to {Font, Clipboard}. Clipboard is hidden after that and so
            // ends up second and hidden, which is what ExpectStandardItemsRearranged looks for.
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_UP);
            EXPECT_LT(RowTop(ribbon, pFont), RowTop(ribbon, pClipboard));
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_UP)->IsWindowEnabled()) << "first of its tab";
            ClickRow(ribbon, pClipboard);
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_REMOVE);
            EXPECT_FALSE(HasRow(ribbon, pClipboard)) << "a hidden group has no row";

            ClickRow(ribbon, frame.Home());
            // Home moves behind View even though View is hidden, so hidden tabs keep their place
            // in the order: {Home, View} becomes {View, Home}.
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_DOWN);
            EXPECT_LT(RowTop(ribbon, frame.View()), RowTop(ribbon, frame.Home()));
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_DOWN)->IsWindowEnabled())
                << "a standard tab does not move among the tool tabs";

            EXPECT_FALSE(frame.View()->IsHidden()) << "the bar waits for OK";
            EXPECT_FALSE(pClipboard->IsHidden());
            EXPECT_EQ(0, Bar().GetCategoryIndex(frame.Home()));
            EXPECT_EQ(pClipboard, frame.Home()->GetPanel(0));
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(IDOK, result);
    ExpectStandardItemsRearranged(frame);

    ASSERT_TRUE(Bar().SaveState(kRibbonPageProfile));
    ASSERT_TRUE(m_second.CreateRibbonFrame());
    m_second.Ribbon().EnableCustomization(TRUE);
    ASSERT_TRUE(m_second.Ribbon().LoadState(kRibbonPageProfile));
    ExpectStandardItemsRearranged(m_second);
}

TEST_F(RibbonCustomizeRibbonPageTest, ResetAsksThenDropsEveryCustomizationOnOk)
{
    // The bar already carries a customization: Font hidden and a tab of the user's.
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    CZUVIRibbonCustomizationData data;
    // FALSE hides the group with this key. Data names standard groups by key and not by pointer,
    // which lets it be applied to a bar in another frame.
    data.ShowPanelByKey(Bar().GetPanelKey(pFont), FALSE);
    CZUVIRibbonCategory tab(&Bar());
    tab.SetName(L"Mine");
    tab.SetKey(Bar().GetNextCategoryKey());
    tab.AddPanel(L"Own group", static_cast<HICON>(nullptr))->SetKey(900);
    data.AddCustomCategory(&tab, 0, 0);
    Bar().ApplyCustomizationData(data);
    CZUVIRibbonCategory* pMine = FindCategory(Bar(), L"Mine");
    ASSERT_NE(nullptr, pMine);
    ASSERT_TRUE(pFont->IsHidden());

    RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ASSERT_TRUE(HasRow(ribbon, pMine));
            ASSERT_FALSE(HasRow(ribbon, pFont));
            // Answers No first. Everything must still be there, the user's tab shown and Font
            // without a row, before the second question is answered with Enter for the default
            // button, Yes.
            const std::vector<CString> asked = ClickAndAnswer(page, IDC_ZUVI_RIBBON_CMD_RESET, 'N');
            EXPECT_TRUE(HasText(asked, L"Delete all Ribbon customizations for this program?"));
            EXPECT_TRUE(HasRow(ribbon, pMine)) << "No keeps everything";
            EXPECT_FALSE(HasRow(ribbon, pFont));

            ClickAndAnswer(page, IDC_ZUVI_RIBBON_CMD_RESET);
            EXPECT_FALSE(HasRow(ribbon, pMine));
            EXPECT_TRUE(HasRow(ribbon, pFont));
            // The tree already shows Font again, but the live group stays hidden. The two disagree
            // on purpose until OK.
            EXPECT_TRUE(pFont->IsHidden()) << "the bar waits for OK";
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(nullptr, FindCategory(Bar(), L"Mine"));
    EXPECT_FALSE(pFont->IsHidden());
}

TEST_F(RibbonCustomizeRibbonPageTest, TheTreesContextMenuOffersTheButtonsAsTheyStandAndRunsTheChoice)
{
    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ClickRow(ribbon, pFont);
            // The wait below ends on a non-empty list, and PickFromMenu appends to it. Items from
            // an earlier menu would end the wait early and spoil the comparison.
            g_menuItems.clear();
            g_menuPick = L"Move Item Up";
            const UINT_PTR pick = ::SetTimer(nullptr, 0, 100, PickFromMenu);
            CRect rect = ribbon.FindRowByData(reinterpret_cast<DWORD_PTR>(pFont))->GetRect();
            ribbon.ClientToScreen(rect);
            ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
            // The right click is sent as raw input and not through a helper that pumps. The menu
            // then opens within PumpUntil, whose loop lets the timer fire while the menu is up.
            for (DWORD flags : {DWORD(MOUSEEVENTF_RIGHTDOWN), DWORD(MOUSEEVENTF_RIGHTUP)})
            {
                INPUT input{};
                input.type = INPUT_MOUSE;
                input.mi.dwFlags = flags;
                ::SendInput(1, &input, sizeof input);
            }
            PumpUntil([] { return !g_menuItems.empty(); }, 30000);
            ::KillTimer(nullptr, pick);
            // The menu is gone once its item has been clicked, but the command it chose still has
            // to be delivered and run before the row order is read.
            PumpFor(200);

            // A standard group, last of its tab: no new tab, no moving down.
            const std::vector<std::pair<CString, bool>> expected = {
                {L"Ne&w Tab", true},      {L"&New Group", false},   {L"", false},
                {L"Rena&me...", false},   {L"Delete", false},       {L"", false},
                {L"Move Item Up", false}, {L"Move Item Down", true}};
            EXPECT_EQ(expected, g_menuItems);
            EXPECT_LT(RowTop(ribbon, pFont), RowTop(ribbon, pClipboard)) << "the choice ran Up";
            ClickButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(pClipboard, frame.Home()->GetPanel(0));
}
// Tool tabs sit below their context's caption row; a standard tab stays in its group, the user's own
// tab may cross into the next one and takes that group's context.
TEST_F(RibbonCustomizeRibbonPageTest, TheUsersTabCrossesIntoAToolTabGroupAndTakesItsContext)
{
    RunRibbonSheet(
        [&](CZUVIRibbonCustomize& sheet, CZUVIRibbonCustomizeRibbonPage& page)
        {
            CZUVIRibbonTreeCtrl& ribbon = page.GetRibbonTree();
            ASSERT_FALSE(HasRow(ribbon, frame.Picture())) << "the page starts on the main tabs";
            ClickWindow(page.GetDlgItem(IDC_ZUVI_RIBBON_TAB_KIND)->GetSafeHwnd());
            // The click has dropped the list; Home goes to its first entry and Enter takes it.
            // That entry shows the main and the tool tabs together, so Picture gets a row.
            SendKeys({VK_HOME, VK_RETURN});
            ASSERT_TRUE(HasRow(ribbon, frame.Picture())) << "All Tabs";
            const CZUVIGridRow* pPictureRow = ribbon.FindRowByData(reinterpret_cast<DWORD_PTR>(frame.Picture()));
            // The row's position among the shown rows is found by comparing pointers. The row just
            // before it must be the caption, so a position of 0 is ruled out first.
            int nPictureRow = -1;
            for (int i = 0; i < ribbon.GetRowCount(TRUE); i++)
                nPictureRow = ribbon.GetRow(i) == pPictureRow ? i : nPictureRow;
            ASSERT_GT(nPictureRow, 0);
            EXPECT_EQ(CString(L"Picture Tools"), RowText(ribbon.GetRow(nPictureRow - 1)));
            ClickRow(ribbon, frame.Picture());
            EXPECT_FALSE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_UP)->IsWindowEnabled()) << "first of its group";

            // View is the last of the main tabs, so a tab made behind it borders on the tool tabs.
            // One step down is then enough to cross into their group.
            ClickRow(ribbon, frame.View());
            ClickButton(page, IDC_ZUVI_RIBBON_NEW_TAB);
            CZUVIRibbonCategory* pMine = CZUVIRibbonTreeCtrl::GetRowPanel(ribbon.GetCurSelRow())->GetParentCategory();
            ClickRow(ribbon, pMine);
            EXPECT_EQ(0u, pMine->GetContextID());
            ASSERT_TRUE(page.GetDlgItem(IDC_ZUVI_RIBBON_CMD_DOWN)->IsWindowEnabled()) << "the user's tab may cross";
            ClickButton(page, IDC_ZUVI_RIBBON_CMD_DOWN);
            // The context is part of the edited tab, so it changes with the move and not at OK:
            // from 0, an ordinary tab, to the context Picture belongs to.
            EXPECT_EQ(kPictureContext, pMine->GetContextID());
            EXPECT_LT(RowTop(ribbon, frame.Picture()), RowTop(ribbon, pMine)) << "below the caption row";
            ClickButton(sheet, IDOK);
        });
    CZUVIRibbonCategory* pMine = FindCategory(Bar(), L"New Tab");
    ASSERT_NE(nullptr, pMine);
    EXPECT_EQ(kPictureContext, pMine->GetContextID());
    EXPECT_LT(Bar().GetCategoryIndex(frame.Picture()), Bar().GetCategoryIndex(pMine));
}

// A theme with grid selection colours and a disabled text colour of its own.
class TreeColorsTheme : public CZUVIVisualManager
{
    // Run-time creation is needed because the theme is installed by its class: SetDefaultManager
    // gets RUNTIME_CLASS and no object.
    DECLARE_DYNCREATE(TreeColorsTheme)
public:
    // Three colours that can be told apart on the screen: the fill is counted exactly, the two
    // text colours by their tint. The blue selection text stays recognisable as blue after
    // dimming, the disabled text as green.
    static constexpr COLORREF kSelection = RGB(250, 230, 160);
    static constexpr COLORREF kSelectionText = RGB(30, 30, 220);
    static constexpr COLORREF kDisabledText = RGB(0, 150, 0);

    BOOL OnSetGridColorTheme(CZUVIGridCtrl*, CZUVIGridColors& colors) override
    {
        colors.m_SelColors.m_clrBackground = kSelection;
        colors.m_SelColors.m_clrText = kSelectionText;
        return TRUE;
    }
    COLORREF GetDisabledTextColor() override { return kDisabledText; }
};
IMPLEMENT_DYNCREATE(TreeColorsTheme, CZUVIVisualManager)

class RibbonTreeColorsTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        // The theme is installed before the base fixture makes the frame and removed in TearDown
        // after the frame is gone, so the windows live under one theme throughout and later tests
        // do not inherit it.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(TreeColorsTheme));
        RibbonFrameTest::SetUp();
    }
    void TearDown() override
    {
        if (m_tree.GetSafeHwnd() != nullptr)
            m_tree.DestroyWindow();
        RibbonFrameTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    // Pixels of a row's text part (past the image column) tinted like the colour.
    int TextPixels(CZUVIGridRow* pRow, COLORREF clrTint)
    {
        CRect rect = pRow->GetRect();
        // Leaves out the image column, whose icons have colours of their own that would be counted
        // as text. The 24 pixels are scaled with the display's resolution, as the column is.
        rect.left += ZUVIGlobalUtils.ScaleForDpi(24);
        m_tree.ClientToScreen(rect);
        rect.OffsetRect(-framestest::WindowRectOf(m_tree).TopLeft());
        return editstest::CountTintedPixels(m_tree, rect, clrTint);
    }

    int SelectionPixels(CZUVIGridRow* pRow)
    {
        CRect rect = pRow->GetRect();
        m_tree.ClientToScreen(rect);
        rect.OffsetRect(-framestest::WindowRectOf(m_tree).TopLeft());
        // Counts the exact colour, since a fill is painted flat. Text is smoothed at its edges,
        // which is why TextPixels accepts a tint.
        return editstest::CountWindowPixels(m_tree, rect, TreeColorsTheme::kSelection);
    }

    // Declared before m_tree, which is given its address: members are constructed in this order
    // and destroyed in reverse, so the data outlives the tree.
    CZUVIRibbonCustomizationData m_data;
    CZUVIRibbonTreeCtrl m_tree{&m_data, &Bar(), FALSE};
};

// A themed ribbon tree fills a selected command's row with the theme's grid selection colours and
// writes a command that has no group among its rows (here: a flat list) in the theme's disabled
// colour, or, when selected, in the dimmed selection text colour.
TEST_F(RibbonTreeColorsTest, CommandRowsTakeTheThemesSelectionAndDisabledColours)
{
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 260, 200), &frame, 1001));
    m_tree.InsertColumn(0, L"Name", 80);
    m_tree.EnableColumnAutoSize(TRUE);
    m_tree.EnableHeader(FALSE, 0);
    // Without this the grid keeps its own colours and does not take those from
    // OnSetGridColorTheme.
    m_tree.SetVisualManagerColorTheme(TRUE);
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    // Filled from bare elements, so the rows stand at the top level with no tab or group row above
    // them. That is the case in which commands are written in the disabled colour.
    m_tree.FillFromElements({pFont->GetElement(0), pFont->GetElement(1)});
    ASSERT_EQ(2, m_tree.GetRowCount(TRUE));
    CZUVIGridRow* pSelected = m_tree.GetRow(0);
    CZUVIGridRow* pOther = m_tree.GetRow(1);
    m_tree.SetCurSel(CZUVIGridItemPos(pSelected->GetRowId(), 0));
    BringToFront(frame.GetSafeHwnd());
    m_tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    PumpFor(50);

    EXPECT_GT(SelectionPixels(pSelected), 500) << "the theme's selection fill";
    EXPECT_EQ(0, SelectionPixels(pOther));
    // The selected row's text is a dimmed mix and not kSelectionText itself, so it is looked for
    // as a blue tint. The last check makes sure that the selected row does not use the green of
    // the unselected one.
    EXPECT_GT(TextPixels(pSelected, RGB(0, 0, 255)), 5) << "the theme's selection text, dimmed";
    EXPECT_GT(TextPixels(pOther, TreeColorsTheme::kDisabledText), 5) << "the theme's disabled text";
    EXPECT_EQ(0, TextPixels(pSelected, TreeColorsTheme::kDisabledText));
}
}  // namespace ribbon_customize_test
