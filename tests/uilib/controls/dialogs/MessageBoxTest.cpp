// The themed message box as a real modal dialog driven by real input: the buttons of each style in
// a right-aligned row, the command that closes it by click, Enter, Escape and accelerator letters,
// the check box's result, the text copy on Ctrl+C, the header line and the icons.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace message_box_test
{
// FindBox looks the box up by this caption, so no other visible dialog may carry it while a test
// runs.
constexpr LPCWSTR kCaption = L"Box under test";

// What runs inside the box's modal loop once the box shows.
struct BoxScript
{
    // Runs when the window found is a CZUVIMessageBox. It may be empty only if the box is of
    // another class, since calling an empty std::function throws.
    std::function<void(CZUVIMessageBox&)> action;
    LPCWSTR caption;
    std::function<void(HWND)> windowAction;  // for boxes of other classes
    // Set once the script has started; RunBox fails the test if it is still FALSE when the box has
    // closed.
    BOOL ran = FALSE;
};
// A timer callback has no parameter for user data, so the running script is handed over here. It
// is null outside RunBox, and there is one slot, so RunBox calls cannot be nested.
BoxScript* g_pScript = nullptr;

// Finds the box by the system's dialog class and the script's caption. A box that is not visible
// yet counts as not found, which makes RunScript wait for the next tick.
HWND FindBox()
{
    const HWND hBox = g_pScript != nullptr ? ::FindWindowW(L"#32770", g_pScript->caption) : nullptr;
    return hBox != nullptr && ::IsWindowVisible(hBox) ? hBox : nullptr;
}

// Timer callback that runs the test's steps from within the box's own modal loop, on the thread
// that owns the box. It ticks until the box shows, then stops its timer and acts once.
void CALLBACK RunScript(HWND, UINT, UINT_PTR id, DWORD)
{
    const HWND hBox = FindBox();
    // Returning before the timer is killed is what makes the next tick try again.
    if (g_pScript == nullptr || g_pScript->ran || hBox == nullptr)
        return;
    ::KillTimer(nullptr, id);
    // Marked before the action starts, because the action pumps messages itself: if RunScript is
    // entered again meanwhile, it returns at the check above.
    g_pScript->ran = TRUE;
    BringToFront(hBox);
    // FromHandlePermanent answers only for windows with a lasting CWnd object in this thread and
    // makes no temporary one. A window that is not a CZUVIMessageBox falls through to
    // windowAction.
    if (auto* pBox = DYNAMIC_DOWNCAST(CZUVIMessageBox, CWnd::FromHandlePermanent(hBox)))
        g_pScript->action(*pBox);
    else if (g_pScript->windowAction)
        g_pScript->windowAction(hBox);
}

// A box that does not close by itself fails its test instead of holding the run.
void CALLBACK CloseStuckBox(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // DestroyWindow works only on the thread that made the window, and the timer is dispatched
    // there. The modal loop then ends and show() returns to RunBox.
    if (const HWND hBox = FindBox())
        ::DestroyWindow(hBox);
}

// Shows a box through `show` and runs `action` on it inside its loop; answers what `show` returned.
int RunBox(const std::function<int()>& show, const std::function<void(CZUVIMessageBox&)>& action,
           LPCWSTR lpszCaption = kCaption, const std::function<void(HWND)>& windowAction = nullptr)
{
    // The script lives on this stack frame. That is enough because show() does not return before
    // the box has closed.
    BoxScript script{action, lpszCaption, windowAction};
    g_pScript = &script;
    // A timer without a window is dispatched by whichever message loop runs on this thread, here
    // the box's modal loop. It therefore has to be set before show() blocks.
    const UINT_PTR step = ::SetTimer(nullptr, 0, 50, RunScript);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 8000, CloseStuckBox);
    const int result = show();
    ::KillTimer(nullptr, step);
    ::KillTimer(nullptr, watchdog);
    // A WM_TIMER already in the queue survives KillTimer. With the pointer cleared, such a late
    // tick finds no box and does nothing.
    g_pScript = nullptr;
    EXPECT_TRUE(script.ran);
    return result;
}

int ShowBox(LPCWSTR lpszText, UINT nType, LPCWSTR lpszCheckBox = nullptr, int* pState = nullptr,
            LPCWSTR lpszHeader = nullptr)
{
    // pState works both ways: a non-zero value checks the box at the start, and the result is
    // written back through it on closing.
    return ZUVIMessageBoxOwned(nullptr, lpszText, kCaption, nType, lpszCheckBox, pState, lpszHeader);
}

// Gives the child's window rectangle in the parent's client coordinates, so that positions of
// different children can be compared directly.
CRect ClientRectOf(CWnd& parent, CWnd& child)
{
    CRect rect;
    child.GetWindowRect(rect);
    parent.ScreenToClient(rect);
    return rect;
}

CString Stripped(CString text)
{
    // Every ampersand goes, so the result can be compared with captions that hold mnemonics but no
    // literal ampersand.
    text.Remove(L'&');
    return text;
}

// The captions the system's user32 gives for the buttons, or the built-in ones where it has none.
CString SystemCaption(UINT nStringId, LPCWSTR lpszBuiltIn)
{
    wchar_t buffer[256] = {};
    const int length =
        LoadStringFromModule(::GetModuleHandleW(L"user32.dll"), nStringId, buffer, int(std::size(buffer)), 0);
    // A length of 0 means that the module has no such string, and the built-in caption is taken.
    // Either way the mnemonic is removed: "&Yes" becomes "Yes".
    return Stripped(length > 0 ? CString(buffer) : CString(lpszBuiltIn));
}

// Answers an empty text when the clipboard cannot be opened or holds no Unicode text.
CString ClipboardText()
{
    CString text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT))
    {
        // The assignment copies the characters while the memory is locked. The handle still
        // belongs to the clipboard, so it is unlocked but not freed.
        text = static_cast<LPCWSTR>(::GlobalLock(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return text;
}

// Pixels of a client rectangle within a distance of a colour.
int CountNear(CWnd& wnd, const CRect& rect, COLORREF color)
{
    // The pixels come from the window's own DC, so the box has to be painted and uncovered before
    // this is called.
    CClientDC dc(&wnd);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            const COLORREF pixel = dc.GetPixel(x, y);
            // The comparison binds tighter than +=, so each pixel adds 0 or 1. Against RGB(232,
            // 163, 23), a pixel of (220, 150, 40) differs by 12 + 13 + 17 = 42 and counts; (200,
            // 150, 40) differs by 62 and does not.
            count += std::abs(GetRValue(pixel) - GetRValue(color)) + std::abs(GetGValue(pixel) - GetGValue(color)) +
                         std::abs(GetBValue(pixel) - GetBValue(color)) <
                     60;
        }
    return count;
}

// A key pressed while Ctrl is held down.
void SendCtrlKey(WORD key)
{
    // Ctrl goes down first and comes up last. Without the final release it would still be held for
    // the keys and tests that follow.
    const WORD sequence[][2] = {{VK_CONTROL, 0}, {key, 0}, {key, KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    for (const auto& step : sequence)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = step[0];
        input.ki.dwFlags = step[1];
        ::SendInput(1, &input, sizeof input);
    }
    // The script runs inside a timer callback, so the box's loop is not turning. Pumping here is
    // what gets the keys delivered before the next step.
    PumpFor(150);
}

// Help records the box handed to its callback.
int g_helpCalls = 0;
UINT g_helpSize = 0;
void CALLBACK RecordHelp(LPHELPINFO pHelpInfo)
{
    // The callback is a plain function pointer without a context argument, so it leaves its
    // findings in globals, and a test has to reset the counter before it counts.
    ++g_helpCalls;
    g_helpSize = pHelpInfo->cbSize;
}

// A box class of the application's own, created from the record.
class CountingMessageBox : public CZUVIMessageBox
{
    // Supplies the runtime class that a test puts into the record's dialogClass, and lets the box
    // be created from it by default construction.
    DECLARE_DYNCREATE(CountingMessageBox)
public:
    static int s_opened;
    BOOL OnInitDialog() override
    {
        ++s_opened;
        // The base class fills the box here, and its answer decides whether the dialog manager
        // sets the initial focus, so it is passed on unchanged.
        return CZUVIMessageBox::OnInitDialog();
    }
};
IMPLEMENT_DYNCREATE(CountingMessageBox, CZUVIMessageBox)
int CountingMessageBox::s_opened = 0;

class ThemedMessageBox : public ::testing::Test
{
protected:
    // Constructed anew for each test, since MFC expects one application object at a time. Its name
    // also serves as the caption of the boxes shown from resources without a caption of their own.
    CWinApp m_app{L"MessageBoxTest"};
};
}  // namespace message_box_test

using namespace message_box_test;

// For each style the script compares ids, captions and positions with the table, then clicks one
// button; the id of that button has to come back as the box's result.
TEST_F(ThemedMessageBox, LaysOutTheStyleButtonsInARightAlignedRowAndAnswersTheClickedOne)
{
    struct Case
    {
        UINT style;
        std::vector<UINT> ids;
        std::vector<CString> captions;
        int clicked;  // index of the button clicked
    };
    // Ids and captions stand in the order of the row from left to right. MB_YESNOCANCEL with index
    // 1, for instance, clicks No and expects IDNO.
    const std::vector<Case> cases = {
        {MB_OK, {IDOK}, {SystemCaption(800, L"OK")}, 0},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, {SystemCaption(800, L"OK"), SystemCaption(801, L"Cancel")}, 1},
        {MB_YESNOCANCEL,
         {IDYES, IDNO, IDCANCEL},
         {SystemCaption(805, L"&Yes"), SystemCaption(806, L"&No"), SystemCaption(801, L"Cancel")},
         1},
        {MB_ABORTRETRYIGNORE,
         {IDABORT, IDRETRY, IDIGNORE},
         {SystemCaption(802, L"&Abort"), SystemCaption(803, L"&Retry"), SystemCaption(804, L"&Ignore")},
         2},
        {MB_CANCELTRYCONTINUE | MB_HELP,
         {IDCANCEL, IDTRYAGAIN, IDCONTINUE, IDHELP},
         {SystemCaption(801, L"Cancel"), SystemCaption(809, L"&Try Again"), SystemCaption(810, L"&Continue"),
          SystemCaption(808, L"&Help")},
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        const int result = RunBox([&] { return ShowBox(L"Please import email list at first!", c.style); },
                                  [&](CZUVIMessageBox& box)
                                  {
                                      const auto& buttons = box.GetButtons();
                                      // A failed ASSERT leaves the lambda before the click, so the
                                      // box stays open until the watchdog closes it after eight
                                      // seconds.
                                      ASSERT_EQ(buttons.size(), c.ids.size());
                                      CRect client;
                                      box.GetClientRect(client);
                                      CRect previous;
                                      for (size_t i = 0; i < buttons.size(); ++i)
                                      {
                                          EXPECT_EQ(UINT(buttons[i]->GetDlgCtrlID()), c.ids[i]);
                                          CString caption;
                                          buttons[i]->GetWindowText(caption);
                                          EXPECT_EQ(Stripped(caption), c.captions[i]);
                                          const CRect rect = ClientRectOf(box, *buttons[i]);
                                          EXPECT_TRUE(CRect().IntersectRect(rect, client) &&
                                                      CRect(client).IntersectRect(client, rect));
                                          EXPECT_GE(rect.left, client.left);
                                          EXPECT_LE(rect.bottom, client.bottom);
                                          // The first button has no neighbour to compare with, as
                                          // previous is still empty.
                                          if (i > 0)
                                          {
                                              EXPECT_EQ(rect.top, previous.top);
                                              EXPECT_GT(rect.left, previous.right);  // in order, with a gap
                                          }
                                          previous = rect;
                                      }
                                      // Right-aligned: the last button ends near the right edge, below the message.
                                      EXPECT_LT(client.right - previous.right, client.Width() / 8);
                                      EXPECT_GE(previous.top, ClientRectOf(box, *box.GetMessageStatic()).bottom);
                                      // Clicking ends the box, so this has to be the last step
                                      // that uses it.
                                      ClickWindow(buttons[c.clicked]->GetSafeHwnd());
                                  });
        EXPECT_EQ(result, int(c.ids[c.clicked]));
    }
}

TEST_F(ThemedMessageBox, KeysCloseWithTheDefaultButtonEscapeWhereAllowedAndAcceleratorLetters)
{
    struct Case
    {
        UINT style;
        // Virtual key codes, pressed in order; for letters the code is the upper-case character.
        std::vector<WORD> keys;
        int expected;
    };
    // Where a key is expected to do nothing, a second one follows to close the box. In the Tab
    // case the focus starts on No, Tab wraps round to Yes, and Enter answers IDYES.
    const Case cases[] = {
        {MB_YESNO, {VK_RETURN}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, {VK_TAB, VK_RETURN}, IDYES},  // the default follows the focus
        {MB_YESNO, {VK_ESCAPE, 'N'}, IDNO},                      // no way out by Escape
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_YESNOCANCEL, {'N'}, IDNO},
        {MB_ABORTRETRYIGNORE, {'R'}, IDRETRY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.style << " key " << c.keys[0]);
        EXPECT_EQ(
            RunBox([&] { return ShowBox(L"Delete the list?", c.style); }, [&](CZUVIMessageBox&) { SendKeys(c.keys); }),
            c.expected);
    }
}

TEST_F(ThemedMessageBox, DefaultButtonTakesTheFocusAndTheDefaultLook)
{
    RunBox([] { return ShowBox(L"Delete the list?", MB_YESNO | MB_DEFBUTTON2); },
           [](CZUVIMessageBox& box)
           {
               const auto& buttons = box.GetButtons();
               // GetFocus sees just the calling thread's focus, which suits here because the
               // script runs on the box's thread.
               EXPECT_EQ(::GetFocus(), buttons[1]->GetSafeHwnd());
               EXPECT_FALSE(buttons[0]->IsDefaultButton(FALSE));
               EXPECT_TRUE(buttons[1]->IsDefaultButton(FALSE));
               // The dialog manager learns the default button through this message: the id comes
               // in the low word and the DC_HASDEFID mark in the high word.
               EXPECT_EQ(box.SendMessage(DM_GETDEFID), MAKELRESULT(IDNO, 0x534B));
               SendKeys({VK_TAB});
               EXPECT_TRUE(buttons[0]->IsDefaultButton(FALSE));
               EXPECT_FALSE(buttons[1]->IsDefaultButton(FALSE));
               // Escape has no effect on a Yes/No box, so it is N that closes it.
               SendKeys({VK_ESCAPE, 'N'});
           });
}

TEST_F(ThemedMessageBox, CloseCommandOnlyWhereTheBoxHasAWayOut)
{
    // Gives 0 for an enabled Close command and non-zero for a greyed one. A system menu without
    // the item gives -1, which has the MF_GRAYED bit set as well.
    const auto closeState = [](CZUVIMessageBox& box)
    { return ::GetMenuState(box.GetSystemMenu(FALSE)->GetSafeHmenu(), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED; };
    EXPECT_EQ(RunBox([] { return ShowBox(L"Done.", MB_OK); },
                     [&](CZUVIMessageBox& box)
                     {
                         EXPECT_EQ(closeState(box), 0u);
                         // With a single OK button, closing through the system menu counts as OK.
                         box.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
                     }),
              IDOK);
    EXPECT_EQ(RunBox([] { return ShowBox(L"Delete the list?", MB_YESNO); },
                     [&](CZUVIMessageBox& box)
                     {
                         EXPECT_NE(closeState(box), 0u);
                         // This is the command the dialog manager sends for Escape. A Yes/No box
                         // has no Cancel, so it has to swallow the command and stay open.
                         box.SendMessage(WM_COMMAND, IDCANCEL);
                         PumpFor(100);
                         EXPECT_TRUE(::IsWindowVisible(box.GetSafeHwnd()));
                         SendKeys({'Y'});
                     }),
              IDYES);
}

TEST_F(ThemedMessageBox, CheckBoxResultIsTheClosingCommandWhenChecked)
{
    struct Case
    {
        int initial;
        BOOL click;  // toggles the box
        WORD key;
        int expectedResult;
        int expectedState;
    };
    // The state ends as the closing command if the box is checked, otherwise as 0. In the last row
    // it starts checked, the click clears it, and N gives the result IDNO but the state 0.
    const Case cases[] = {
        {0, TRUE, 'Y', IDYES, IDYES},
        {0, FALSE, 'Y', IDYES, 0},
        {1, FALSE, 'N', IDNO, IDNO},
        {1, TRUE, 'N', IDNO, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.initial << c.click);
        // The box writes its answer into this variable, so each case works on a copy of its
        // initial value.
        int state = c.initial;
        const int result = RunBox([&] { return ShowBox(L"Stop checking?", MB_YESNO, L"&Don't ask again", &state); },
                                  [&](CZUVIMessageBox& box)
                                  {
                                      EXPECT_EQ(box.GetCheckBox().GetCheck(), c.initial ? BST_CHECKED : BST_UNCHECKED);
                                      if (c.click)
                                          ClickWindow(box.GetCheckBox().GetSafeHwnd());
                                      SendKeys({c.key});
                                  });
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(state, c.expectedState);
    }
}

TEST_F(ThemedMessageBox, CtrlCAndCtrlInsertCopyTheBoxAsText)
{
    // The clipboard is emptied below before the box shows, so text left from earlier cannot
    // satisfy the first comparison.
    const CString line = L"---------------------------\r\n";
    // Each button is written with a space after its bracket, which is why the button line ends
    // with a space before the line break.
    const CString ok = L"[ " + SystemCaption(800, L"OK") + L" ] ";
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_EQ(RunBox([] { return ShowBox(L"Please import email list at first!", MB_OKCANCEL); },
                     [](CZUVIMessageBox&)
                     {
                         // The copy has to happen while the box is open; Escape then closes it
                         // with IDCANCEL.
                         SendCtrlKey('C');
                         SendKeys({VK_ESCAPE});
                     }),
              IDCANCEL);
    // Without a header or a check box the text has three parts, caption, message and buttons, with
    // a dashed line before, between and after them.
    EXPECT_EQ(ClipboardText(), line + kCaption + L"\r\n" + line + L"Please import email list at first!\r\n" + line +
                                   ok + L"[ " + SystemCaption(801, L"Cancel") + L" ] \r\n" + line);

    // A state of 1 shows the check box checked, which the copied text marks with [X].
    int state = 1;
    EXPECT_EQ(RunBox([&]
                     { return ShowBox(L"Import finished.", MB_OK, L"&Don't show && ask again", &state, L"Import"); },
                     [](CZUVIMessageBox&)
                     {
                         SendCtrlKey(VK_INSERT);
                         SendKeys({VK_RETURN});
                     }),
              IDOK);
    // The header stands above the message with an empty line between them. In the check box's text
    // the mnemonic mark is gone and the doubled ampersand has become a single one.
    EXPECT_EQ(ClipboardText(), line + kCaption + L"\r\n" + line + L"Import\r\n\r\nImport finished.\r\n" + line +
                                   L"[X] Don't show & ask again\r\n" + line + ok + L"\r\n" + line);
}

TEST_F(ThemedMessageBox, HeaderSitsAboveTheMessageInATwiceTallerFont)
{
    RunBox([] { return ShowBox(L"The list holds 20 addresses.", MB_OK, nullptr, nullptr, L"Import finished"); },
           [](CZUVIMessageBox& box)
           {
               CStatic& header = box.GetHeaderStatic();
               ASSERT_NE(header.GetSafeHwnd(), nullptr);
               CString text;
               header.GetWindowText(text);
               EXPECT_EQ(text, L"Import finished");
               LOGFONTW headerFont{};
               LOGFONTW messageFont{};
               ::GetObjectW(reinterpret_cast<HFONT>(header.SendMessage(WM_GETFONT)), sizeof headerFont, &headerFont);
               ::GetObjectW(reinterpret_cast<HFONT>(box.GetMessageStatic()->SendMessage(WM_GETFONT)),
                            sizeof messageFont, &messageFont);
               // Both heights come from the fonts the two statics actually use, so the ratio holds
               // at every screen scaling.
               EXPECT_EQ(headerFont.lfHeight, 2 * messageFont.lfHeight);
               EXPECT_LE(ClientRectOf(box, header).bottom, ClientRectOf(box, *box.GetMessageStatic()).top);
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, IconFollowsTheStyleAndDefaultsByButtonSet)
{
    struct Case
    {
        UINT style;
        // The colour that must fill a good part of the icon's area.
        COLORREF dominant;  // CLR_NONE: no icon
    };
    const Case cases[] = {
        {MB_OK | MB_ICONHAND, RGB(0xd6, 0x45, 0x41)},
        {MB_OK, RGB(0xe8, 0xa3, 0x17)},     // exclamation by default
        {MB_YESNO, RGB(0x2b, 0x6c, 0xb0)},  // question by default
        {MB_ABORTRETRYIGNORE, CLR_NONE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        RunBox([&] { return ShowBox(L"Checking stopped.", c.style); },
               [&](CZUVIMessageBox& box)
               {
                   const CRect icon = box.GetIconRect();
                   const CRect message = ClientRectOf(box, *box.GetMessageStatic());
                   if (c.dominant == CLR_NONE)
                   {
                       EXPECT_TRUE(icon.IsRectEmpty());
                       // The text begins further left than an icon's width, so no room was kept
                       // for the missing icon.
                       EXPECT_LT(message.left, ::GetSystemMetrics(SM_CXICON));
                   }
                   else
                   {
                       EXPECT_EQ(icon.Size(), CSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)));
                       EXPECT_GT(message.left, icon.right);
                       // Paints what is still pending, because CountNear reads what is already on
                       // the window.
                       box.UpdateWindow();
                       // More than a fifth of the area has to match: for a 32 x 32 icon, 1024 / 5
                       // = 204, so at least 205 pixels.
                       EXPECT_GT(CountNear(box, icon, c.dominant), icon.Width() * icon.Height() / 5);
                   }
                   // Escape closes a box that allows it; for the others Enter presses the default
                   // button.
                   SendKeys({VK_ESCAPE, VK_RETURN});
               });
    }
}

TEST_F(ThemedMessageBox, LongMessageWrapsIntoAWideBlockInsideTheWorkArea)
{
    // Sixty times twenty characters make 1200 without a line break, far too long for a single
    // line.
    CString longLine;
    for (int i = 0; i < 60; ++i)
        longLine += L"address@example.com ";
    RunBox([&] { return ShowBox(longLine, MB_OK); },
           [](CZUVIMessageBox& box)
           {
               const CRect message = ClientRectOf(box, *box.GetMessageStatic());
               // One side is converted first, because integer division would cut a ratio such as
               // 3.9 down to 3. A block of 600 x 100 gives 6.0 and lies within the bounds.
               const double ratio = double(message.Width()) / message.Height();
               EXPECT_GT(ratio, 3.5);
               EXPECT_LT(ratio, 8.0);
               CRect window;
               box.GetWindowRect(window);
               RECT work{};
               ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
               EXPECT_LE(window.Width(), work.right - work.left);
               SendKeys({VK_RETURN});
           });
    RunBox([] { return ShowBox(L"One\nTwo", MB_OK); },
           [](CZUVIMessageBox& box)
           {
               CClientDC dc(box.GetMessageStatic());
               TEXTMETRICW metrics{};
               // A fresh DC has the system font selected, so the static's own font has to go in
               // before its line height is measured.
               CFont* pOld = dc.SelectObject(box.GetMessageStatic()->GetFont());
               dc.GetTextMetrics(&metrics);
               dc.SelectObject(pOld);
               // The line break in the text has to start a new line, so the static must be at
               // least two lines high.
               EXPECT_GE(ClientRectOf(box, *box.GetMessageStatic()).Height(), 2 * metrics.tmHeight);
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, FromResourceShowsACheckBoxOnlyWithAStateToKeep)
{
    int state = 0;
    // No caption is passed, so the box bears the application's name, and RunBox has to search for
    // that instead of kCaption.
    RunBox([&]
           { return ZUVIMessageBoxFromResource(IDS_ZUVI_INVALID_FILENAME, MB_OK, IDS_ZUVI_SEARCH_EDITBOX, &state); },
           [](CZUVIMessageBox& box)
           {
               EXPECT_EQ(box.GetMessageText(), L"Invalid filename.");
               CString text;
               box.GetCheckBox().GetWindowText(text);
               EXPECT_EQ(text, L"Search EditBox");
               SendKeys({VK_RETURN});
           },
           L"MessageBoxTest");
    // The same check box text without a state pointer: there is nowhere to keep the answer, so no
    // check box window is made.
    RunBox([] { return ZUVIMessageBoxFromResource(IDS_ZUVI_INVALID_FILENAME, MB_OK, IDS_ZUVI_SEARCH_EDITBOX); },
           [](CZUVIMessageBox& box)
           {
               EXPECT_EQ(box.GetCheckBox().GetSafeHwnd(), nullptr);
               SendKeys({VK_RETURN});
           },
           L"MessageBoxTest");
}

TEST_F(ThemedMessageBox, HelpGoesToTheCallbackAndLeavesTheBoxOpen)
{
    CZUVIMessageBoxParams params;
    params.lpszText = L"Checking stopped.";
    params.lpszCaption = kCaption;
    params.dwStyle = MB_OK | MB_HELP;
    params.lpfnMsgBoxCallback = RecordHelp;
    // The counter is a global and keeps its value between runs, so it is reset before the box
    // opens.
    g_helpCalls = 0;
    EXPECT_EQ(RunBox([&] { return ZUVIMessageBoxIndirect(&params); },
                     [](CZUVIMessageBox& box)
                     {
                         // The second button is Help. It calls RecordHelp and, unlike the others,
                         // must not end the modal loop.
                         ClickWindow(box.GetButtons()[1]->GetSafeHwnd());
                         EXPECT_EQ(g_helpCalls, 1);
                         EXPECT_EQ(g_helpSize, sizeof(HELPINFO));
                         EXPECT_TRUE(::IsWindowVisible(box.GetSafeHwnd()));
                         // A lone OK button makes Escape mean OK, but with Help beside it that no
                         // longer applies, so a click on OK closes the box.
                         SendKeys({VK_ESCAPE});  // OK and Help: Escape does nothing
                         ClickWindow(box.GetButtons()[0]->GetSafeHwnd());
                     }),
              IDOK);
}

TEST_F(ThemedMessageBox, CustomButtonsAndTheRecordsDialogClass)
{
    CZUVIMessageBoxParams params;
    params.lpszText = L"Which list?";
    params.lpszCaption = kCaption;
    // Leaves out the buttons that the style would give, so the box has just the two listed below
    // and returns their ids.
    params.customButtonsOnly = TRUE;
    params.customButtonIds[0] = 100;
    params.customButtonIds[1] = 101;
    params.customButtonCaptions[0] = L"&First";
    params.customButtonCaptions[1] = L"&Second";
    struct Case
    {
        CRuntimeClass* dialogClass;
        int opened;  // by the counting class
    };
    // With CZUVIDialog as the record's class the counter stays at 0, yet the script still receives
    // a CZUVIMessageBox: a class that is no message box is passed over for the standard one.
    const Case cases[] = {{RUNTIME_CLASS(CountingMessageBox), 1}, {RUNTIME_CLASS(CZUVIDialog), 0}};
    for (const Case& c : cases)
    {
        params.dialogClass = c.dialogClass;
        CountingMessageBox::s_opened = 0;
        EXPECT_EQ(RunBox([&] { return ZUVIMessageBoxIndirect(&params); },
                         [](CZUVIMessageBox& box)
                         {
                             ASSERT_EQ(box.GetButtons().size(), 2u);
                             // S is the mnemonic of "&Second", the button with id 101.
                             SendKeys({'S'});
                         }),
                  101);
        EXPECT_EQ(CountingMessageBox::s_opened, c.opened);
    }
}

TEST_F(ThemedMessageBox, ButtonsGrowForTheirCaptionsUpToALimitBeyondWhichATipShowsTheWhole)
{
    // Forty times five characters give a caption of 200, well beyond the width limit checked
    // below.
    CString longCaption;
    for (int i = 0; i < 40; ++i)
        longCaption += L"Keep ";
    CZUVIMessageBoxParams params;
    params.lpszText = L"Which list?";
    params.lpszCaption = kCaption;
    params.customButtonsOnly = TRUE;
    params.customButtonIds[0] = 100;
    params.customButtonIds[1] = 101;
    params.customButtonCaptions[0] = L"Keep the imported list";
    params.customButtonCaptions[1] = longCaption;
    RunBox([&] { return ZUVIMessageBoxIndirect(&params); },
           [&](CZUVIMessageBox& box)
           {
               // Seven units of padding on each side of the caption, scaled to the screen.
               const int padding = 2 * ZUVIGlobalUtils.ScaleForDpi(7);
               const CRect medium = ClientRectOf(box, *box.GetButtons()[0]);
               const CRect wide = ClientRectOf(box, *box.GetButtons()[1]);
               EXPECT_GT(medium.Width(), ZUVIGlobalUtils.ScaleForDpi(75));  // wider than the minimum
               // The caption's part is capped at 512 units and the padding comes on top: without
               // scaling that is 512 + 14 = 526 pixels.
               EXPECT_EQ(wide.Width(), ZUVIGlobalUtils.ScaleForDpi(512) + padding);
               ASSERT_NE(box.GetToolTip(), nullptr);
               // One tool belongs to the cut caption; the first button shows its caption whole and
               // gets no tip.
               EXPECT_EQ(box.GetToolTip()->SendMessage(TTM_GETTOOLCOUNT), 1);
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, SeparatedCheckBoxSitsUnderAnEtchedLine)
{
    CZUVIMessageBoxParams params;
    params.lpszText = L"Import finished.";
    params.lpszCaption = kCaption;
    params.noDialogTheme = TRUE;
    params.hasCheckBox = TRUE;
    params.separatedCheckBox = TRUE;
    params.checkBoxText = L"Don't show again";
    RunBox([&] { return ZUVIMessageBoxIndirect(&params); },
           [](CZUVIMessageBox& box)
           {
               const int y = box.GetSeparatorY();
               const CRect message = ClientRectOf(box, *box.GetMessageStatic());
               const CRect check = ClientRectOf(box, box.GetCheckBox());
               EXPECT_GT(y, message.bottom);
               EXPECT_GT(check.top, y);
               box.UpdateWindow();
               // The band is two pixels high, rows y - 1 and y, because the bottom edge is
               // exclusive. It spans the message's width, of which more than half has to show the
               // shadow colour.
               const CRect line(message.left, y - 1, message.right, y + 1);
               EXPECT_GT(CountNear(box, line, ZUVIGlobalData.buttonShadowColor), message.Width() / 2);
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, RightAlignedTextsEndAtTheContentsRightEdge)
{
    // The header is the longer text and sets the width of the contents, so a right-aligned message
    // has to start further right than the header does.
    RunBox([] { return ShowBox(L"Short.", MB_OK | MB_RIGHT, nullptr, nullptr, L"A much longer header line"); },
           [](CZUVIMessageBox& box)
           {
               const CRect header = ClientRectOf(box, box.GetHeaderStatic());
               const CRect message = ClientRectOf(box, *box.GetMessageStatic());
               EXPECT_NE(box.GetMessageStatic()->GetStyle() & SS_RIGHT, 0u);
               EXPECT_NE(box.GetHeaderStatic().GetStyle() & SS_RIGHT, 0u);
               // Two scaled pixels of tolerance, since the two statics are measured in different
               // fonts.
               EXPECT_NEAR(message.right, header.right, ZUVIGlobalUtils.ScaleForDpi(2));
               EXPECT_GT(message.left, header.left);
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, RightToLeftReadingMirrorsTheWindowAndItsButtonRow)
{
    RunBox([] { return ShowBox(L"Delete the list?", MB_YESNO | MB_RTLREADING); },
           [](CZUVIMessageBox& box)
           {
               EXPECT_NE(box.GetExStyle() & WS_EX_LAYOUTRTL, 0u);
               // Client coordinates are mirrored together with the window and would hide the
               // effect, so the positions are compared on the screen.
               CRect window, yes, no;
               box.GetWindowRect(window);
               box.GetButtons()[0]->GetWindowRect(yes);
               box.GetButtons()[1]->GetWindowRect(no);
               EXPECT_GT(yes.left, no.right);                               // the first button on the right
               // The gap on the left of the row has to be smaller than the gap on its right.
               EXPECT_LT(no.left - window.left, window.right - yes.right);  // the row at the left
               SendKeys({VK_RETURN});
           });
}

TEST_F(ThemedMessageBox, LightBoxVersionAnswersTheCommandOverTheMainFrame)
{
    auto* pFrame = new CZUVIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
    // The frame object deletes itself, so the cleanup goes by the window handle and does not touch
    // pFrame.
    const HWND hFrame = pFrame->GetSafeHwnd();
    // The light box is shown over the application's main window, so the frame has to be registered
    // before the box opens.
    m_app.m_pMainWnd = pFrame;
    BringToFront(hFrame);

    CZUVIMessageBoxParams params;
    params.lpszText = L"Delete the list?";
    params.lpszCaption = kCaption;
    params.dwStyle = MB_YESNO | MB_DEFBUTTON2;
    // With both durations at 0 there is no animation for the script to wait for.
    params.appearance.openDuration = 0;
    params.appearance.closeDuration = 0;
    int state = 0;
    params.hasCheckBox = TRUE;
    params.checkBoxText = L"Don't ask again";
    params.checkResult = &state;
    CZUVIMessageLightBox box(&params);
    // The window that shows is not itself a CZUVIMessageBox, so the action stays empty and the
    // steps run as windowAction, reaching the controls through box.
    EXPECT_EQ(RunBox([&] { return int(box.DoModal()); }, nullptr, kCaption,
                     [&](HWND hBox)
                     {
                         CRect client;
                         ::GetClientRect(hBox, client);
                         // The window shown has to be wide enough for the row's last button to
                         // fit.
                         EXPECT_GE(client.Width(), ClientRectOf(box, *box.GetButtons()[1]).right);
                         ClickWindow(box.GetCheckBox().GetSafeHwnd());
                         // The click has checked the box; Enter now presses the default button,
                         // which MB_DEFBUTTON2 makes No. Both the result and the state therefore
                         // become IDNO.
                         SendKeys({VK_RETURN});
                     }),
              IDNO);
    EXPECT_EQ(state, IDNO);
    // Cleared before the frame is destroyed, so the application keeps no pointer to an object that
    // deletes itself.
    m_app.m_pMainWnd = nullptr;
    if (::IsWindow(hFrame))
        ::DestroyWindow(hFrame);
}

// String resources lie in blocks of sixteen: string 805 is entry 5 of block 51, as 805 / 16 + 1 =
// 51. The cases cover a present entry, a short buffer, an empty entry and a block that does not
// exist.
TEST(MessageBoxStrings, LoadStringFromModuleReadsOneEntryOfAStringBlock)
{
    const HINSTANCE hUser32 = ::GetModuleHandleW(L"user32.dll");
    const HINSTANCE hTests = ::GetModuleHandleW(nullptr);
    wchar_t expected[256] = {};
    struct Case
    {
        HINSTANCE module;
        UINT id;
        int maxChars;
        int expectedLength;  // -1: as the system's LoadStringW
    };
    // maxChars counts the terminator, so a buffer of 7 keeps the six letters "Search" of the
    // fourteen characters.
    const Case cases[] = {
        {hUser32, 805, 256, -1},                        // a system caption where the system has one
        {hTests, IDS_ZUVI_SEARCH_EDITBOX, 256, 14},     // "Search EditBox"
        {hTests, IDS_ZUVI_SEARCH_EDITBOX, 7, 6},        // cut to the buffer
        {hTests, IDS_ZUVI_SEARCH_EDITBOX + 1, 256, 0},  // no such entry in the block
        {hTests, 0xFFF0, 256, 0},                       // no such block
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        wchar_t buffer[256];
        // Starts the buffer as non-empty, so a failed load that leaves it untouched shows up in
        // the wcslen check below.
        buffer[0] = L'x';
        const int length = LoadStringFromModule(c.module, c.id, buffer, c.maxChars, 0);
        // For -1 the system's own function sets the expected length, so the case also holds on a
        // system that lacks the string, where both answer 0.
        const int wanted = c.expectedLength >= 0 ? c.expectedLength : ::LoadStringW(c.module, c.id, expected, 256);
        EXPECT_EQ(length, wanted);
        // The returned length excludes the terminator and has to agree with the text actually
        // written.
        EXPECT_EQ(int(wcslen(buffer)), wanted);
    }
}
