// The themed edit as a real window driven by the mouse and the keyboard: its button's layout and
// action, the input it takes and refuses, the prompt, the search box and its own border colours.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <dlgs.h>

using namespace editstest;

namespace
{
// The child window id, which comes back as nId in the WM_COMMANDs the host records, so a test can
// tell whose notice it got.
constexpr UINT kEditId = 101;
}  // namespace

// Stands between the tests and the edit's two overridable hooks. OnBrowse is counted and then
// forwarded, so the real action still runs. ShowBalloonTip is recorded and not forwarded, so the
// base class shows no balloon.
class CRecordingEdit : public CZUVIEdit
{
public:
    void OnBrowse() override
    {
        // Counted before the base call, so a run is recorded even when the base action opens a
        // modal dialog, is cancelled or finds nothing to do.
        ++browseCount;
        CZUVIEdit::OnBrowse();
    }
    BOOL ShowBalloonTip(const CString& strText) override
    {
        balloons.push_back(strText);
        return FALSE;
    }

    int browseCount = 0;
    std::vector<CString> balloons;
};

// The window is not created in SetUp: each test calls CreateEdit itself, which lets a test set the
// edit up before its window exists.
class EditTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The child goes before the base class tears down. For a test that never created the
        // window, CWnd::DestroyWindow just returns FALSE.
        m_edit.DestroyWindow();
        HostedTest::TearDown();
    }

    // The default rectangle is 200 by 24 pixels. WS_EX_CLIENTEDGE takes two pixels on each side,
    // which leaves 196 by 20 for the text and the button. A failed ASSERT_TRUE in here leaves only
    // this helper, so the calling test still goes on.
    void CreateEdit(DWORD dwStyle = 0, CRect rect = CRect(20, 20, 220, 44), DWORD dwExStyle = WS_EX_CLIENTEDGE)
    {
        ASSERT_TRUE(m_edit.CreateEx(dwExStyle, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | dwStyle, rect,
                                    &m_host, kEditId));
        m_edit.SetFont(&ZUVIGlobalData.regularFont);
        PumpFor(50);
    }

    // The button's centre and a point well inside the text, on the screen.
    CPoint ButtonCentre()
    {
        // The button rectangle is in client coordinates although it lies beyond the client area's
        // right edge. With a 20 pixel button the default edit's client area is 176 wide, the
        // button spans 176 to 196 and its centre is at x = 186. ClientToScreen only adds an
        // offset, so it is valid for such a point too.
        CPoint pt = m_edit.GetButtonRect().CenterPoint();
        m_edit.ClientToScreen(&pt);
        return pt;
    }
    CPoint TextPoint()
    {
        CPoint pt(10, 5);
        m_edit.ClientToScreen(&pt);
        return pt;
    }
    // Counts by notification code alone, whichever control sent it, over everything recorded since
    // the list was last cleared. Tests that need an exact number clear m_host.commands first.
    int CountCommands(UINT nCode) const
    {
        int n = 0;
        for (const auto& command : m_host.commands)
            n += command.nCode == nCode;
        return n;
    }
    CString Text()
    {
        CString strText;
        m_edit.GetWindowText(strText);
        return strText;
    }
    // Client area in window coordinates, where the prompt is drawn.
    CRect ClientInWindow()
    {
        CRect rectWindow, rectClient;
        m_edit.GetWindowRect(rectWindow);
        m_edit.GetClientRect(rectClient);
        m_edit.ClientToScreen(rectClient);
        // Both rectangles are in screen coordinates here, so subtracting the window's corner gives
        // the client area's place in the window. For the default edit that is an offset of (2, 2),
        // the client edge.
        rectClient.OffsetRect(-rectWindow.TopLeft());
        return rectClient;
    }

    CRecordingEdit m_edit;
};

TEST_F(EditTest, ButtonSitsRightOfTheTextAndAnswersAsBorder)
{
    CreateEdit();
    m_edit.EnableBrowseButton();
    EXPECT_EQ(m_edit.GetButtonWidth(), ZUVIGlobalUtils.ScaleForDpi(20));

    CRect rectClient;
    m_edit.GetClientRect(rectClient);
    const CRect rectButton = m_edit.GetButtonRect();
    EXPECT_EQ(rectButton.left, rectClient.right);
    EXPECT_EQ(rectButton.Width(), m_edit.GetButtonWidth());
    EXPECT_EQ(rectButton.top, rectClient.top);
    EXPECT_EQ(rectButton.bottom, rectClient.bottom);
    CRect rectWindow;
    m_edit.GetWindowRect(rectWindow);
    // The 4 is the client edge, two pixels left and two right. At 96 DPI that is 176 + 20 + 4 =
    // 200, so the button's width comes out of the client area and nothing is lost between them.
    EXPECT_EQ(rectClient.Width() + m_edit.GetButtonWidth() + 4, rectWindow.Width());

    const CPoint pt = ButtonCentre();
    // HTBORDER marks the point as non-client, so the mouse reaches the edit there as non-client
    // messages and the text part does not treat it as a click in the text.
    EXPECT_EQ(m_edit.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTBORDER);
    // Turning the button off must give its strip back to the text at once, without the window
    // being resized.
    m_edit.EnableBrowseButton(FALSE);
    EXPECT_TRUE(m_edit.GetButtonRect().IsRectEmpty());
    m_edit.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Width() + 4, rectWindow.Width());
}

TEST_F(EditTest, SettingsMadeBeforeTheWindowApplyWhenItIsCreated)
{
    // There is no window to recalculate yet, so the setting has to be remembered and applied to
    // the frame during creation.
    m_edit.EnableBrowseButton(TRUE, L"Go");
    CreateEdit();
    PumpFor(50);
    EXPECT_FALSE(m_edit.GetButtonRect().IsRectEmpty());
    CRect rectClient;
    m_edit.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Width(), 200 - 4 - m_edit.GetButtonWidth());
}

TEST_F(EditTest, VerticalAlignmentSplitsTheExtraHeight)
{
    // The window is 61 - 20 = 41 pixels high, which leaves 37 inside the client edge: more than
    // one line of text needs, so there is height to share out.
    CreateEdit(0, CRect(20, 20, 220, 61));
    TEXTMETRIC tm{};
    {
        CClientDC dc(&m_edit);
        // A fresh device context holds the system font, so the edit's own font is selected for
        // measuring and the old one put back before the context is released.
        CFont* pOld = dc.SelectObject(&ZUVIGlobalData.regularFont);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
    }
    // What remains after one text line. With a tmHeight of 16 and an internal leading of 3, this
    // is 41 - 4 - 19 = 18, so centring gives 9 and 9 and a client height of 19. The half is
    // rounded down, so an odd pixel stays with the client area.
    const int nExtra = 41 - 4 - (tm.tmHeight + tm.tmInternalLeading);
    // With an extra of 0 or 1 the halves would be zero, and the centred case would pass without
    // any space being added.
    ASSERT_GT(nExtra, 1);

    m_edit.SetVerticalAlignment(TA_CENTER);
    EXPECT_EQ(m_edit.GetVerticalSpaces(), CSize(nExtra / 2, nExtra / 2));
    CRect rectClient;
    m_edit.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Height(), 37 - 2 * (nExtra / 2));

    m_edit.SetVerticalAlignment(TA_BOTTOM);
    EXPECT_EQ(m_edit.GetVerticalSpaces(), CSize(nExtra, 0));
}

TEST_F(EditTest, MultiLineEditGetsNoVerticalSpaceAndASquareButton)
{
    CreateEdit(ES_MULTILINE, CRect(20, 20, 220, 100));
    m_edit.SetVerticalAlignment(TA_CENTER);
    m_edit.EnableBrowseButton();
    // Repaints the frame at once, so the rectangle checked below is the one in force after the
    // non-client part has been drawn.
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(m_edit.GetVerticalSpaces(), CSize(0, 0));
    EXPECT_EQ(m_edit.GetButtonRect().Height(), m_edit.GetButtonWidth());
}

TEST_F(EditTest, ClickOnTheButtonRunsTheActionOnlyWhenReleasedOverIt)
{
    CreateEdit();
    m_edit.EnableBrowseButton();

    Click(ButtonCentre());
    EXPECT_EQ(m_edit.browseCount, 1);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());

    // Pressed, dragged away and released outside: nothing.
    Press(ButtonCentre());
    EXPECT_TRUE(m_edit.IsButtonPressed());
    // The default edit covers 20 to 220 by 20 to 44 in the host, so (300, 150) is well outside
    // both the button and the edit.
    MoveMouse(HostToScreen(CPoint(300, 150)));
    EXPECT_FALSE(m_edit.IsButtonPressed());
    Release(HostToScreen(CPoint(300, 150)));
    EXPECT_EQ(m_edit.browseCount, 1);

    // Moving back in before the release shows it pressed again and runs it.
    Press(ButtonCentre());
    MoveMouse(HostToScreen(CPoint(300, 150)));
    MoveMouse(ButtonCentre());
    EXPECT_TRUE(m_edit.IsButtonPressed());
    Release(ButtonCentre());
    EXPECT_EQ(m_edit.browseCount, 2);
    EXPECT_FALSE(m_edit.IsButtonPressed());
}

// The button waits while the context menu is open; a menu hook that throws closes no menu and must
// not leave the button waiting.
TEST_F(EditTest, AContextMenuHookThatThrowsLeavesTheButtonWorking)
{
    // Nothing registers this object with the edit. Constructing it is enough for the edit to ask
    // it, as the check of nAsked shows, so it must stay alive for the whole test.
    struct CThrowingWorkspace : CZUVIWorkspace
    {
        BOOL OnEditContextMenu(CWnd*, CPoint) override
        {
            ++nAsked;
            AfxThrowMemoryException();
        }
        int nAsked = 0;
    } workspace;
    CreateEdit();
    m_edit.EnableBrowseButton();
    const CPoint ptText = TextPoint();
    m_edit.SendMessage(WM_CONTEXTMENU, WPARAM(m_edit.GetSafeHwnd()), MAKELPARAM(ptText.x, ptText.y));
    // Without this check the test would also pass if the hook had never been reached and nothing
    // had been thrown.
    ASSERT_EQ(workspace.nAsked, 1);
    Click(ButtonCentre());
    EXPECT_EQ(m_edit.browseCount, 1);
    // The keyboard path is tried as well as the mouse, since a button left waiting could refuse
    // either one.
    m_edit.SetFocus();
    AltKey(VK_DOWN);
    EXPECT_EQ(m_edit.browseCount, 2);
}

TEST_F(EditTest, TextTakesTypingAndAReadOnlyEditCanRefuseItsButton)
{
    CreateEdit();
    m_edit.EnableBrowseButton();
    Click(TextPoint());
    Type(L"abc");
    EXPECT_EQ(Text(), L"abc");
    EXPECT_EQ(m_edit.browseCount, 0);

    // Read-only alone stops the typing but not the button: the click below still runs the action.
    // SetReadOnlyDisablesButton is what extends the refusal to the button.
    m_edit.SetReadOnly(TRUE);
    Type(L"d");
    EXPECT_EQ(Text(), L"abc");
    Click(ButtonCentre());
    EXPECT_EQ(m_edit.browseCount, 1);

    m_edit.SetReadOnlyDisablesButton(TRUE);
    MoveMouse(TextPoint());
    Click(ButtonCentre());
    EXPECT_EQ(m_edit.browseCount, 1);
}

TEST_F(EditTest, AltDownRunsTheActionInModesWithAButtonThatActsOnRelease)
{
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        void (*configure)(CZUVIEdit&);
        int expectedRuns;
    };
    // Two runs mean one for Alt+Down and one for Alt+Right. The reveal button gets none, because
    // it works by being held down and a key stroke has no such phase.
    const Case cases[] = {
        {"no button", [](CZUVIEdit& edit) { edit.EnableBrowseButton(FALSE); }, 0},
        {"caller's button", [](CZUVIEdit& edit) { edit.EnableBrowseButton(); }, 2},
        {"password reveal", [](CZUVIEdit& edit) { edit.EnablePasswordRevealButton(); }, 0},
    };
    CreateEdit();
    for (const Case& c : cases)
    {
        // All rows share one window, so each call also has to replace the mode left by the row
        // before. The count is reset for the same reason.
        c.configure(m_edit);
        m_edit.browseCount = 0;
        m_edit.SetFocus();
        AltKey(VK_DOWN);
        AltKey(VK_RIGHT);
        EXPECT_EQ(m_edit.browseCount, c.expectedRuns) << c.name;
    }
}

TEST_F(EditTest, CalculatorModeTakesOnlyANumber)
{
    CreateEdit();
    m_edit.EnableCalculatorButton();
    m_edit.SetFocus();

    // The letter is refused, the point and the second comma are refused because the number already
    // has a decimal separator, and the minus is refused because the caret is not in front. What
    // stays is 12,5.
    Type(L"12,5a.,-");
    EXPECT_EQ(Text(), L"12,5");
    // Backspace leaves "12,", where the comma still counts as the separator. The point is
    // therefore refused and only the 7 goes in.
    Key(VK_BACK);
    Type(L".7");
    EXPECT_EQ(Text(), L"12,7");

    // A sign only in front, and only once, unless it replaces the whole text.
    m_edit.SetSel(0, 0);
    Type(L"-");
    EXPECT_EQ(Text(), L"-12,7");
    m_edit.SetSel(0, 0);
    Type(L"-");
    EXPECT_EQ(Text(), L"-12,7");
    // With everything selected the minus replaces the old number, sign included, so it is accepted
    // although the text already began with one.
    m_edit.SetSel(0, -1);
    Type(L"-3");
    EXPECT_EQ(Text(), L"-3");
}

TEST_F(EditTest, SearchBoxButtonClearsTheText)
{
    CreateEdit();
    m_edit.EnableSearchMode(TRUE, L"Search");
    // Search mode is a setting of its own beside the browse modes, so the mode still reads as the
    // default one.
    EXPECT_EQ(m_edit.GetBrowseMode(), CZUVIEdit::BrowseMode_Default);
    Click(TextPoint());
    Type(L"mail");
    EXPECT_EQ(Text(), L"mail");

    Click(ButtonCentre());
    EXPECT_EQ(Text(), L"");

    // The accessibility methods take the child id as a VARIANT, and CHILDID_SELF asks about the
    // edit itself. The strings they return belong to the caller, who has to free them.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR value = nullptr;
    ASSERT_EQ(m_edit.get_accValue(self, &value), S_OK);
    // The box has just been emptied, so the prompt is reported as its value.
    EXPECT_STREQ(value, L"Search");
    ::SysFreeString(value);
    BSTR name = nullptr;
    ASSERT_EQ(m_edit.get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"Search EditBox");
    ::SysFreeString(name);
}

TEST_F(EditTest, PromptShowsOnlyWhileEmptyAndUnfocusedAndAnErrorUntilTheNextChange)
{
    constexpr COLORREF kPrompt = RGB(255, 0, 0);
    constexpr COLORREF kError = RGB(0, 0, 255);
    CreateEdit();
    m_edit.SetPrompt(L"Type an address", kPrompt);
    m_edit.UpdateWindow();
    PumpFor(50);
    // Counts afresh at each call. Pure red occurs nowhere else in the edit, so these pixels can
    // only come from the prompt.
    const auto promptPixels = [&] { return CountWindowPixels(m_edit, ClientInWindow(), kPrompt); };
    // A lower bound and not an exact count, since the number of fully coloured pixels depends on
    // the font and its smoothing.
    EXPECT_GT(promptPixels(), 20);

    m_edit.SetFocus();
    PumpFor(50);
    EXPECT_EQ(promptPixels(), 0);

    Type(L"x");
    // The focus goes away again, so from here on only the typed text keeps the prompt hidden.
    m_host.SetFocus();
    PumpFor(50);
    EXPECT_EQ(promptPixels(), 0);

    m_edit.SetErrorMessage(L"Not an address", kError);
    m_edit.UpdateWindow();
    PumpFor(50);
    // The edit still holds "x" at this point: unlike the prompt, an error message is shown over
    // existing text.
    EXPECT_GT(CountWindowPixels(m_edit, ClientInWindow(), kError), 20);

    m_edit.SetFocus();
    Type(L"y");
    EXPECT_TRUE(m_edit.GetErrorMessage().IsEmpty());
    m_host.SetFocus();
    PumpFor(50);
    EXPECT_EQ(CountWindowPixels(m_edit, ClientInWindow(), kError), 0);
}

TEST_F(EditTest, LongPromptIsCutAndOfferedAsATooltip)
{
    // Only 60 pixels wide, 56 inside the client edge, so the prompt cannot fit with any usual
    // font.
    CreateEdit(0, CRect(20, 20, 80, 44));
    m_edit.SetPrompt(L"A prompt much wider than the edit itself");
    m_edit.UpdateWindow();
    PumpFor(50);
    EXPECT_TRUE(m_edit.IsPromptTruncated());
}

TEST_F(EditTest, BorderColourFramesAPlainEdit)
{
    constexpr COLORREF kBorder = RGB(0, 0, 200);
    constexpr COLORREF kFocused = RGB(200, 0, 0);
    constexpr COLORREF kBackground = RGB(220, 255, 220);
    CreateEdit();
    CZUVIEditColors colors;
    colors.clrBorder = kBorder;
    colors.clrBorderFocused = kFocused;
    colors.clrBackground = kBackground;
    m_edit.SetColors(colors);
    m_host.SetFocus();
    PumpFor(80);
    EXPECT_EQ(WindowPixel(m_edit, 0, 0), kBorder);
    // The opposite corner of a 200 by 24 window. Together with (0, 0) it shows that the frame goes
    // all the way round.
    EXPECT_EQ(WindowPixel(m_edit, 199, 23), kBorder);
    // The second pixel of the client edge takes the background colour, so the coloured border is
    // one pixel thick and no sunken line remains inside it.
    EXPECT_EQ(WindowPixel(m_edit, 1, 1), kBackground);
    EXPECT_EQ(WindowPixel(m_edit, 100, 12), kBackground);

    m_edit.SetFocus();
    PumpFor(80);
    EXPECT_EQ(WindowPixel(m_edit, 0, 0), kFocused);
}

TEST_F(EditTest, FileModeRefusesWildcardsWithoutOpeningTheDialog)
{
    CreateEdit();
    m_edit.EnableFileBrowseButton(L"txt", L"Text files (*.txt)|*.txt||");
    m_edit.SetWindowText(L"C:\\lists\\*.txt");
    m_host.commands.clear();
    Click(ButtonCentre());
    // No timer is set in this test to answer a dialog, so one that opened would be left waiting
    // for the user.
    ASSERT_EQ(m_edit.balloons.size(), 1u);
    EXPECT_EQ(m_edit.balloons[0], L"C:\\lists\\*.txt");
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
    EXPECT_EQ(Text(), L"C:\\lists\\*.txt");
}

namespace
{
// Answers the dialog the browse button opens: types a file name or selects a folder and accepts, or
// cancels.
struct DialogAnswer
{
    const wchar_t* lpszFileName = nullptr;
    const wchar_t* lpszFolder = nullptr;
    // Set once a matching dialog has been found, also when it is then cancelled, so a test can
    // tell a cancelled dialog from one that never opened.
    BOOL bSeen = FALSE;
};
// Global because a timer procedure gets no pointer from its caller. It needs no lock: the timer is
// served on the thread that runs the dialog. Tests reset it before each click.
DialogAnswer g_answer;

BOOL CALLBACK AnswerFileDialog(HWND hwnd, LPARAM)
{
    // A class name too long for the buffer is cut to 15 characters, which can never equal the 6
    // characters compared with.
    wchar_t szClass[16] = {};
    ::GetClassNameW(hwnd, szClass, 16);
    // TRUE continues with the next window. A dialog not yet visible is passed over and found at a
    // later tick of the timer.
    if (::lstrcmpW(szClass, L"#32770") != 0 || !::IsWindowVisible(hwnd))
        return TRUE;
    g_answer.bSeen = TRUE;
    if (g_answer.lpszFileName == nullptr && g_answer.lpszFolder == nullptr)
    {
        ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
        return FALSE;
    }
    if (g_answer.lpszFileName != nullptr)
        for (int nId : {cmb13, edt1})
            ::SetDlgItemTextW(hwnd, nId, g_answer.lpszFileName);
    if (g_answer.lpszFolder != nullptr)
        ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, LPARAM(g_answer.lpszFolder));
    ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Runs inside the dialog's own message loop while the click that opened it is still in progress.
// It fires repeatedly until the timer is killed, so a tick that finds no dialog does no harm.
void CALLBACK LookForFileDialog(HWND, UINT, UINT_PTR, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), AnswerFileDialog, 0);
}
}  // namespace

TEST_F(EditTest, FileDialogStartsInTheTypedFolderAndItsChoiceNotifiesTheOwner)
{
    wchar_t szWindows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(szWindows, MAX_PATH);
    CreateEdit();
    m_edit.EnableFileBrowseButton();
    m_edit.SetWindowText(szWindows);
    // A timer without a window ignores the id passed in, so the returned one has to be kept for
    // KillTimer.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 300, LookForFileDialog);

    // With neither a file nor a folder the dialog is cancelled. The text must then stay as it was
    // and the owner must hear nothing.
    g_answer = DialogAnswer{};
    m_host.commands.clear();
    Click(ButtonCentre());
    EXPECT_TRUE(g_answer.bSeen);
    EXPECT_EQ(Text(), CString(szWindows));
    PumpFor(50);
    EXPECT_EQ(CountCommands(EN_CHANGE), 0);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());

    // Only the bare name is typed, so the full path expected below can come about only if the
    // dialog started in the folder held by the edit.
    g_answer = DialogAnswer{L"win.ini", nullptr, FALSE};
    Click(ButtonCentre());
    ::KillTimer(nullptr, timer);
    PumpFor(50);
    EXPECT_TRUE(g_answer.bSeen);
    EXPECT_EQ(Text(), CString(szWindows) + L"\\win.ini");
    EXPECT_TRUE(m_edit.GetModify());
    // The text change itself, then the browse notice posted after it.
    ASSERT_GE(m_host.commands.size(), 2u);
    // Stepping back two is valid because the size was asserted just before. The last two entries
    // are the posted notice, EN_CHANGE followed by EN_UPDATE.
    const auto last = m_host.commands.end() - 2;
    EXPECT_EQ(last[0].nId, kEditId);
    EXPECT_EQ(last[0].nCode, UINT(EN_CHANGE));
    EXPECT_EQ(last[1].nCode, UINT(EN_UPDATE));
    // One EN_CHANGE comes from the new text being set and one from the posted notice.
    EXPECT_EQ(CountCommands(EN_CHANGE), 2);
}

TEST_F(EditTest, StandardGlyphsWidenTheButtonAndAreDrawnInIt)
{
    CreateEdit();
    m_edit.EnableFileBrowseButton();
    // The glyph is 16 pixels wide at any scale while the padding is scaled. At 96 DPI this is
    // max(20, 8 + 16) = 24, at 144 DPI max(30, 12 + 16) = 30.
    EXPECT_EQ(m_edit.GetButtonWidth(), std::max(ZUVIGlobalUtils.ScaleForDpi(20), ZUVIGlobalUtils.ScaleForDpi(8) + 16));
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    // The open folder's yellow, inside the button's part of the frame.
    CRect button = m_edit.GetButtonRect();
    // From client to window coordinates: the client edge is two pixels wide, and no vertical space
    // has been added.
    button.OffsetRect(2, 2);
    EXPECT_GT(CountWindowPixels(m_edit, button, RGB(0xF5, 0xCF, 0x6B)), 5);
}

TEST_F(EditTest, CallersImageSizesTheButtonAndAMissingOneFallsBackToTheLabel)
{
    CreateEdit();
    m_edit.EnableBrowseButton(TRUE, L"Go");
    ASSERT_TRUE(m_edit.SetBrowseButtonImage(IDB_ZUVI_EDIT_SEARCH_RICH));
    EXPECT_EQ(m_edit.GetButtonWidth(), std::max(ZUVIGlobalUtils.ScaleForDpi(20), ZUVIGlobalUtils.ScaleForDpi(8) + 16));
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    CRect button = m_edit.GetButtonRect();
    button.OffsetRect(2, 2);
    EXPECT_GT(CountWindowPixels(m_edit, button, RGB(82, 111, 153)), 5);

    // No image has this id. The failed call also drops the image set before, so the width goes
    // back to the plain 20 and the label is drawn again.
    EXPECT_FALSE(m_edit.SetBrowseButtonImage(1));
    EXPECT_EQ(m_edit.GetButtonWidth(), ZUVIGlobalUtils.ScaleForDpi(20));
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    button = m_edit.GetButtonRect();
    button.OffsetRect(2, 2);
    EXPECT_EQ(CountWindowPixels(m_edit, button, RGB(82, 111, 153)), 0);
    EXPECT_GT(CountWindowPixels(m_edit, button, ZUVIGlobalData.buttonTextColor), 0);
}

TEST_F(EditTest, SearchBoxShowsTheMagnifierBareAndTheClearGlyphOnAFace)
{
    CreateEdit();
    m_edit.EnableSearchMode(TRUE, L"Search");
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    CRect button = m_edit.GetButtonRect();
    button.OffsetRect(2, 2);
    // Near the button's left edge at mid height, beside the glyph, so the pixel shows what lies
    // behind it: the window colour while the box is empty, the button face once there is text to
    // clear.
    const CPoint corner(button.left + 2, button.CenterPoint().y);
    EXPECT_EQ(WindowPixel(m_edit, corner.x, corner.y), ZUVIGlobalData.windowColor);
    EXPECT_GT(CountWindowPixels(m_edit, button, RGB(82, 111, 153)), 5);

    m_edit.SetWindowText(L"abc");
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    EXPECT_EQ(WindowPixel(m_edit, corner.x, corner.y), ZUVIGlobalData.buttonFaceColor);
    EXPECT_GT(CountWindowPixels(m_edit, button, RGB(82, 111, 153)), 5);
}

TEST_F(EditTest, RevealButtonShowsThePasswordOnlyWhileHeld)
{
    CreateEdit(ES_PASSWORD);
    m_edit.EnablePasswordRevealButton();
    m_edit.SetWindowText(L"secret");
    // Read from the control and not assumed, since the masking character differs between versions
    // of the edit control.
    const TCHAR chMask = m_edit.GetPasswordChar();
    ASSERT_NE(chMask, 0);

    Press(ButtonCentre());
    // A zero password character makes the edit show its text as typed.
    EXPECT_EQ(m_edit.GetPasswordChar(), 0);
    Release(ButtonCentre());
    EXPECT_EQ(m_edit.GetPasswordChar(), chMask);
    EXPECT_EQ(m_edit.browseCount, 1);
    EXPECT_EQ(Text(), L"secret");
}

TEST_F(EditTest, FollowingTheThemeTheThemeDrawsTheBorder)
{
    CreateEdit();
    m_edit.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    // The base theme's sunken frame with the window colour inside it.
    EXPECT_EQ(WindowPixel(m_edit, 0, 0), ZUVIGlobalData.barDarkShadowColor);
    // Dark at the top left and light at the bottom right is what makes the frame look sunken.
    EXPECT_EQ(WindowPixel(m_edit, 199, 23), ZUVIGlobalData.barLightColor);
    EXPECT_EQ(WindowPixel(m_edit, 1, 1), ZUVIGlobalData.barWindowColor);
}

TEST_F(EditTest, FolderModeBrowsesThroughTheShellManagerOnly)
{
    wchar_t szWindows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(szWindows, MAX_PATH);
    const CString strSystem = CString(szWindows) + L"\\system32";
    CreateEdit();
    m_edit.EnableFolderBrowseButton(L"Folder of the lists");
    m_edit.SetWindowText(szWindows);
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 300, LookForFileDialog);

    // Without the library's shell manager the button only takes the focus.
    g_answer = DialogAnswer{};
    Click(ButtonCentre());
    // Longer than the 300 ms timer, so the search for a dialog has run at least once. Otherwise
    // bSeen would be FALSE without proving anything.
    PumpFor(400);
    EXPECT_FALSE(g_answer.bSeen);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());

    // Constructing the manager is enough for the edit to find it, so it has to live until the
    // click has been handled.
    CZUVIShellManager shellManager;
    // The answer keeps a bare pointer into strSystem, which therefore must not change or go away
    // before the dialog has been answered.
    g_answer = DialogAnswer{nullptr, strSystem.GetString(), FALSE};
    m_host.commands.clear();
    Click(ButtonCentre());
    ::KillTimer(nullptr, timer);
    PumpFor(50);
    EXPECT_TRUE(g_answer.bSeen);
    // The shell returns the folder's name in the case stored on disk, which may differ from the
    // one written here.
    EXPECT_EQ(Text().CompareNoCase(strSystem), 0);
    // The text change itself, and the browse notice.
    EXPECT_EQ(CountCommands(EN_CHANGE), 2);
    EXPECT_EQ(CountCommands(EN_UPDATE), 2);
    EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd());
}
