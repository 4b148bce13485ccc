// The library's helpers that work on real windows: frame metrics, drop shadows, snapshots, the
// open popup menu, wheel routing, edit keys and auto-completion, and dialog fonts.
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcCommonControls.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>

namespace
{
CZUVIGlobalUtils& WindowUtils()
{
    return ZUVIGlobalUtils;
}

// Empties the message queue and returns without waiting, so a new window is painted before a test
// reads its pixels or asks what lies under the cursor.
void PumpProbeMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// A window class whose windows fill themselves with the colour given at creation, count the wheel
// messages they get and answer WM_GETTITLEBARINFOEX with fixed button rectangles.
constexpr wchar_t kProbeClass[] = L"GlobalUtilsProbe";
// Keyed by window; looking up a window that got none adds it with 0, so a test can read a count
// without asking first. TearDown clears it because window handles can be reused.
std::map<HWND, int> g_wheelMessages;

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // The colour travels as the creation parameter and is stored here, ahead of the first erase.
    // DefWindowProcW still has to run, as its answer lets the creation go on.
    case WM_NCCREATE:
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        break;
    case WM_ERASEBKGND:
    {
        RECT client;
        ::GetClientRect(hWnd, &client);
        HBRUSH brush = ::CreateSolidBrush(COLORREF(::GetWindowLongPtrW(hWnd, GWLP_USERDATA)));
        ::FillRect(HDC(wParam), &client, brush);
        ::DeleteObject(brush);
        return 1;
    }
    // Not passed on: the default handling would send the wheel message to the parent window, and
    // the parent would count it as well.
    case WM_MOUSEWHEEL:
        ++g_wheelMessages[hWnd];
        return 0;
    case WM_GETTITLEBARINFOEX:
    {
        // Fills just the minimize, maximize and close entries, each with its own width, so that a
        // mix-up between buttons shows in the test.
        auto* info = reinterpret_cast<TITLEBARINFOEX*>(lParam);
        ::SetRect(&info->rgrect[2], 0, 0, 20, 18);
        ::SetRect(&info->rgrect[3], 0, 0, 22, 18);
        ::SetRect(&info->rgrect[5], 0, 0, 30, 18);
        return 0;
    }
    default:
        break;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class GlobalUtilsWindows : public testing::Test
{
protected:
    // Runs for each suite built on this fixture; when the class is already registered, the second
    // call fails and the first registration stands.
    static void SetUpTestSuite()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ProbeProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kProbeClass;
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        ::RegisterClassW(&windowClass);
    }
    void TearDown() override
    {
        for (HWND window : m_windows)
            ::DestroyWindow(window);
        g_wheelMessages.clear();
    }

    HWND Probe(DWORD style, CRect rect, COLORREF color = RGB(0, 0, 255), HWND parent = nullptr, DWORD exStyle = 0)
    {
        HWND window =
            ::CreateWindowExW(exStyle, kProbeClass, L"", style, rect.left, rect.top, rect.Width(), rect.Height(),
                              parent, nullptr, ::GetModuleHandleW(nullptr), reinterpret_cast<void*>(LONG_PTR(color)));
        // A child is destroyed along with its parent, so it is not recorded for TearDown.
        if (parent == nullptr)
            m_windows.push_back(window);
        return window;
    }

    std::vector<HWND> m_windows;
};

// A dialog template in memory: no controls, the system's dialog font.
std::vector<WORD> DialogTemplate(DWORD style)
{
    // The three zero words after the header mean no menu, the default dialog class and an empty
    // title.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3);
    // The header is filled in before anything is appended, because push_back may move the buffer
    // and leave this pointer dangling.
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = style | DS_SETFONT;
    header->cx = 100;
    header->cy = 50;
    words.push_back(8);
    for (const wchar_t* face = L"MS Shell Dlg";; ++face)
    {
        words.push_back(WORD(*face));
        if (*face == 0)
            break;
    }
    return words;
}

TEST_F(GlobalUtilsWindows, FrameBordersCountTheCaptionADialogOrSheetStartedWith)
{
    EXPECT_EQ(WindowUtils().CalcFrameBorderSize(static_cast<CWnd*>(nullptr)), CSize(0, 0));
    const CSize dialogFrame(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    for (const DWORD caption : {DWORD(WS_CAPTION), DWORD(0)})
    {
        const std::vector<WORD> dialogTemplate = DialogTemplate(WS_POPUP | caption);
        CZUVIDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(dialogTemplate.data())));
        // Takes the caption away after creation. The border must still follow the caption the
        // dialog was created with, so the first round expects the dialog frame and the second,
        // which had none, expects zero.
        dialog.ModifyStyle(WS_CAPTION, 0);
        EXPECT_EQ(WindowUtils().CalcFrameBorderSize(&dialog), caption != 0 ? dialogFrame : CSize(0, 0));
        dialog.DestroyWindow();
    }

    // A sheet counts the caption the system gave it, after the caller's style replaced it.
    const std::vector<WORD> pageTemplate = DialogTemplate(WS_CHILD);
    CPropertyPage page(UINT(1));
    // PSP_DLGINDIRECT makes the page read its template from pResource in place of a resource
    // number. The pointer leads into pageTemplate, so that vector must live as long as the page is
    // in use.
    page.m_psp.dwFlags |= PSP_DLGINDIRECT;
    page.m_psp.pResource = reinterpret_cast<LPCDLGTEMPLATE>(pageTemplate.data());
    CZUVIPropertySheet sheet(L"Sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP));
    EXPECT_EQ(WindowUtils().CalcFrameBorderSize(&sheet), dialogFrame);
    sheet.DestroyWindow();

    // An MDI child frame is measured as a top-level frame.
    const DWORD childStyle = WS_CHILD | WS_THICKFRAME | WS_CAPTION;
    HWND parent = Probe(WS_POPUP, CRect(0, 0, 200, 200));
    CZUVIMDIChildWnd child;
    ASSERT_TRUE(child.Attach(Probe(childStyle, CRect(0, 0, 100, 100), 0, parent)));
    // The expected value comes from the same styles without WS_CHILD, which is how the style
    // overload sees a top-level frame.
    EXPECT_EQ(WindowUtils().CalcFrameBorderSize(&child), WindowUtils().CalcFrameBorderSize(childStyle & ~WS_CHILD));
    // Lets go of the borrowed window, so that it is destroyed with its parent in TearDown and not
    // by the child object.
    child.Detach();
}

TEST_F(GlobalUtilsWindows, CaptionButtonsComeFromTheTitleBar)
{
    ASSERT_TRUE(ZUVIGlobalData.isVistaOrLater);
    CWnd* frame = CWnd::FromHandle(Probe(WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    EXPECT_EQ(WindowUtils().MeasureCaptionButton(frame, SC_MINIMIZE), CSize(20, 18));
    EXPECT_EQ(WindowUtils().MeasureCaptionButton(frame, SC_MAXIMIZE), CSize(22, 18));
    EXPECT_EQ(WindowUtils().MeasureCaptionButton(frame, SC_CLOSE), CSize(30, 18));

    NONCLIENTMETRICSW metrics{};
    ZUVIGlobalData.QueryNonClientMetrics(metrics);
    EXPECT_EQ(WindowUtils().MeasureCaptionButton(nullptr, SC_CLOSE),
              CSize(metrics.iCaptionWidth, metrics.iCaptionHeight));
}

TEST_F(GlobalUtilsWindows, DropShadowSwitchKeepsTheWindowState)
{
    // Visible and then maximized, because switching the shadow must leave both states as they
    // were.
    HWND frame = Probe(WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100));
    ::ShowWindow(frame, SW_MAXIMIZE);
    // The shadow is a style of the window class and not of one window, so it affects all probes;
    // the test switches it off again before it ends.
    const auto hasShadow = [frame] { return (::GetClassLongPtrW(frame, GCL_STYLE) & CS_DROPSHADOW) != 0; };

    WindowUtils().SetWindowDropShadow(CWnd::FromHandle(frame), TRUE);
    EXPECT_TRUE(hasShadow());
    EXPECT_TRUE(::IsWindowVisible(frame));
    EXPECT_TRUE(::IsZoomed(frame));
    WindowUtils().SetWindowDropShadow(CWnd::FromHandle(frame), FALSE);
    EXPECT_FALSE(hasShadow());
    EXPECT_TRUE(::IsZoomed(frame));
    WindowUtils().SetWindowDropShadow(nullptr, TRUE);
}

TEST_F(GlobalUtilsWindows, SnapshotsAreOpaqueImagesOfTheWindow)
{
    HWND top = Probe(WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 50), RGB(0, 0, 255));
    HWND child = Probe(WS_CHILD | WS_VISIBLE, CRect(5, 5, 25, 15), RGB(0, 255, 0), top);
    PumpProbeMessages();
    struct Case
    {
        HWND window;
        CSize size;
        DWORD pixel;  // alpha, red, green, blue
    };
    // The popup is 60 - 10 = 50 by 50 - 10 = 40 pixels. The child's own green shows that its
    // snapshot holds the child and not the parent.
    for (const Case& c : {Case{top, CSize(50, 40), 0xFF0000FF}, Case{child, CSize(20, 10), 0xFF00FF00}})
    {
        CBitmap snapshot;
        ASSERT_TRUE(WindowUtils().CreateWindowSnapshot(snapshot, CWnd::FromHandle(c.window)));
        DIBSECTION section{};
        // GetObjectW fills a whole DIBSECTION, and returns its size, just for a bitmap made as a
        // DIB section, so this also proves that the pixels can be read through bmBits.
        ASSERT_EQ(::GetObjectW(snapshot.GetSafeHandle(), sizeof section, &section), int(sizeof section));
        EXPECT_EQ(CSize(section.dsBm.bmWidth, section.dsBm.bmHeight), c.size);
        EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
        const auto* pixels = static_cast<const DWORD*>(section.dsBm.bmBits);
        // The first and last pixels are opposite corners whichever way the rows run, and an alpha
        // of FF makes them opaque.
        EXPECT_EQ(pixels[0], c.pixel);
        EXPECT_EQ(pixels[c.size.cx * c.size.cy - 1], c.pixel);
    }

    CBitmap kept;
    // An old bitmap is put in to show that a failed snapshot still empties the object.
    kept.Attach(::CreateBitmap(1, 1, 1, 1, nullptr));
    EXPECT_FALSE(WindowUtils().CreateWindowSnapshot(kept, CWnd::FromHandle(nullptr)));
    EXPECT_EQ(kept.GetSafeHandle(), nullptr);
}

TEST_F(GlobalUtilsWindows, CaptureTakesTheGivenWindowOnly)
{
    HWND top = Probe(WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 50), RGB(0, 0, 255));
    PumpProbeMessages();
    CBitmap capture;
    ASSERT_TRUE(WindowUtils().CaptureWindow(capture, CWnd::FromHandle(top)));
    DIBSECTION section{};
    ASSERT_EQ(::GetObjectW(capture.GetSafeHandle(), sizeof section, &section), int(sizeof section));
    EXPECT_EQ(CSize(section.dsBm.bmWidth, section.dsBm.bmHeight), CSize(50, 40));
    EXPECT_EQ(static_cast<const DWORD*>(section.dsBm.bmBits)[0], 0xFF0000FFu);

    // Unlike a snapshot, no window does not mean the main window: the old picture goes all the same.
    EXPECT_FALSE(WindowUtils().CaptureWindow(capture, nullptr));
    EXPECT_EQ(capture.GetSafeHandle(), nullptr);
    capture.Attach(::CreateBitmap(1, 1, 1, 1, nullptr));
    EXPECT_FALSE(WindowUtils().CaptureWindow(capture, CWnd::FromHandle(nullptr)));
    EXPECT_EQ(capture.GetSafeHandle(), nullptr);
}

TEST_F(GlobalUtilsWindows, OnlyDescendantsOfTheOpenMenuAreInIt)
{
    CZUVIPopupMenu menu;
    ASSERT_TRUE(menu.CreateEx(0, kProbeClass, L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // One child and one grandchild of the menu, so that the search has to climb more than one
    // level.
    HWND item = Probe(WS_CHILD, CRect(0, 0, 50, 50), 0, menu.GetSafeHwnd());
    HWND edit = Probe(WS_CHILD, CRect(0, 0, 20, 20), 0, item);
    HWND elsewhere = Probe(WS_POPUP, CRect(0, 0, 10, 10));

    // The global pointer is set by hand, as if the menu had been opened. It must be cleared at the
    // end, because menu is a local object.
    CZUVIPopupMenu::m_pActivePopupMenu = &menu;
    EXPECT_TRUE(WindowUtils().IsInActivePopupMenu(CWnd::FromHandle(edit)));
    EXPECT_TRUE(WindowUtils().IsInActivePopupMenu(CWnd::FromHandle(item)));
    EXPECT_FALSE(WindowUtils().IsInActivePopupMenu(&menu));
    EXPECT_FALSE(WindowUtils().IsInActivePopupMenu(CWnd::FromHandle(elsewhere)));
    // The pointer still names the menu, but the menu has no window any more, and the answer has to
    // be FALSE.
    menu.DestroyWindow();
    EXPECT_FALSE(WindowUtils().IsInActivePopupMenu(CWnd::FromHandle(elsewhere)));
    CZUVIPopupMenu::m_pActivePopupMenu = nullptr;
}

// Counts the wheel messages that reach it; the calendar's own wheel handling is not what is tested.
class CTestCalendar : public CZUVICalendar
{
public:
    explicit CTestCalendar(BOOL bOwnCreate) { m_bCreatedByOwnCreate = bOwnCreate; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_MOUSEWHEEL)
            return CZUVICalendar::WindowProc(message, wParam, lParam);
        ++g_wheelMessages[m_hWnd];
        return 0;
    }
};

TEST_F(GlobalUtilsWindows, WheelGoesToAFocusedOpenListOrCalendarElseUnderTheCursor)
{
    // Topmost and under the cursor, so the wheel lands here unless something with the focus claims
    // it; host lies clear of the cursor and holds the calendars.
    HWND target = Probe(WS_POPUP | WS_VISIBLE, CRect(100, 100, 200, 200), RGB(0, 0, 255), nullptr, WS_EX_TOPMOST);
    HWND host = Probe(WS_POPUP | WS_VISIBLE, CRect(300, 100, 500, 300));
    ASSERT_TRUE(::SetCursorPos(150, 150));
    PumpProbeMessages();

    // The high word of the first parameter is the delta, one notch of 120; the second is the
    // cursor position in screen coordinates.
    EXPECT_TRUE(WindowUtils().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150)));
    EXPECT_EQ(g_wheelMessages[target], 1);

    for (const BOOL ownCreate : {TRUE, FALSE})
    {
        CTestCalendar calendar(ownCreate);
        ASSERT_TRUE(calendar.CreateEx(0, kProbeClass, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50),
                                      CWnd::FromHandle(host), 1));
        calendar.SetFocus();
        g_wheelMessages.clear();
        EXPECT_TRUE(WindowUtils().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150)));
        // With the flag set, the focused calendar gets the message although the cursor is over
        // target; without it, the message goes to target in spite of the focus.
        EXPECT_EQ(g_wheelMessages[calendar.GetSafeHwnd()], ownCreate ? 1 : 0);
        EXPECT_EQ(g_wheelMessages[target], ownCreate ? 0 : 1);
        calendar.DestroyWindow();
    }

    // Over a ribbon's child the wheel is left to the ribbon.
    CZUVIRibbonBar ribbon;
    // Topmost, in the same place as target and created later, so that the ribbon's child is what
    // lies under the cursor.
    ASSERT_TRUE(
        ribbon.CreateEx(WS_EX_TOPMOST, kProbeClass, L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 200, 200), nullptr, 0));
    HWND ribbonChild = Probe(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), RGB(0, 0, 255), ribbon.GetSafeHwnd());
    ::SetFocus(host);
    PumpProbeMessages();
    // Checks the setup first: without the ribbon child under the point, the FALSE below would
    // prove nothing.
    ASSERT_EQ(::WindowFromPoint(CPoint(150, 150)), ribbonChild);
    EXPECT_FALSE(WindowUtils().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150)));
    EXPECT_EQ(g_wheelMessages[ribbonChild], 0);
    ribbon.DestroyWindow();
}

// The combo box's own procedure, kept so that the counting one can pass messages on to it.
WNDPROC g_comboProc = nullptr;

// Counts and then passes on, as the combo box still needs the messages to open and close its list.
LRESULT CALLBACK CountingComboProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEWHEEL)
        ++g_wheelMessages[hWnd];
    return ::CallWindowProcW(g_comboProc, hWnd, message, wParam, lParam);
}

TEST_F(GlobalUtilsWindows, WheelGoesToADroppedComboList)
{
    HWND host = Probe(WS_POPUP | WS_VISIBLE, CRect(300, 100, 500, 300));
    HWND target = Probe(WS_POPUP | WS_VISIBLE, CRect(100, 100, 200, 200), RGB(0, 0, 255), nullptr, WS_EX_TOPMOST);
    HWND combo = ::CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 100, 200, host,
                                 nullptr, nullptr, nullptr);
    for (const wchar_t* text : {L"one", L"two", L"three"})
        ::SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(text));
    g_comboProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingComboProc)));
    ::SetFocus(combo);
    ASSERT_TRUE(::SetCursorPos(150, 150));
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(WindowUtils().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150)));
    EXPECT_EQ(g_wheelMessages[combo], 1);
    EXPECT_EQ(g_wheelMessages[target], 0);
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    // With the list closed the combo box keeps the focus but loses its claim, so its count stays
    // at 1 and target gets the message.
    EXPECT_TRUE(WindowUtils().RouteMouseWheel(MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 150)));
    EXPECT_EQ(g_wheelMessages[combo], 1);
    EXPECT_EQ(g_wheelMessages[target], 1);
}

// Holds the modifier keys down for the system's asynchronous key state while it lives.
class HeldKeys
{
public:
    // Pumps messages for about 20 * 10 = 200 milliseconds and then presses the keys in the order
    // given. Create the object after the focus has been set.
    explicit HeldKeys(std::initializer_list<WORD> keys) : m_keys(keys)
    {
        // A focus change still on its way from the X server would reset the keys to its own state.
        for (int i = 0; i < 20; ++i)
        {
            PumpProbeMessages();
            ::Sleep(10);
        }
        Send(0);
    }
    // Releasing in the destructor keeps a key from staying down when a test leaves early.
    ~HeldKeys() { Send(KEYEVENTF_KEYUP); }

private:
    void Send(DWORD flags)
    {
        for (WORD key : m_keys)
        {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            ::SendInput(1, &input, sizeof input);
        }
    }
    // A real copy, because the list passed to the constructor is gone by the time the destructor
    // needs the keys.
    std::vector<WORD> m_keys;
};

class EditKeys : public GlobalUtilsWindows
{
protected:
    void SetUp() override
    {
        m_host = Probe(WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 200));
        m_edit.Attach(::CreateWindowW(L"EDIT", L"hello world", WS_CHILD | WS_VISIBLE, 0, 0, 200, 24, m_host, nullptr,
                                      nullptr, nullptr));
        m_edit.SetFocus();
        m_edit.SendMessage(EM_SETSEL, 0, 0);
    }
    void TearDown() override
    {
        // Gives the edit up before the base class destroys m_host and the edit with it.
        m_edit.Detach();
        GlobalUtilsWindows::TearDown();
    }
    CString Text()
    {
        CString text;
        m_edit.GetWindowText(text);
        return text;
    }
    BOOL Key(UINT key, BOOL editable = TRUE)
    {
        // The helper writes m_changed, and the tests check it apart from the return value: the one
        // says whether the text changed, the other whether the key was used up.
        return WindowUtils().HandleEditShortcutKey(&m_edit, key, editable, m_changed);
    }

    HWND m_host = nullptr;
    CWnd m_edit;
    BOOL m_changed = FALSE;
};

TEST_F(EditKeys, PlainKeysEditOnlyWhenEditable)
{
    EXPECT_FALSE(Key('Q'));
    EXPECT_FALSE(Key(VK_DELETE, FALSE));
    EXPECT_STREQ(Text(), L"hello world");
    EXPECT_TRUE(Key(VK_DELETE));
    EXPECT_TRUE(m_changed);
    EXPECT_STREQ(Text(), L"ello world");
    // Without a control the key is refused, and the flag, still TRUE from the deletion, is reset
    // to FALSE.
    EXPECT_FALSE(WindowUtils().HandleEditShortcutKey(nullptr, VK_DELETE, TRUE, m_changed));
    EXPECT_FALSE(m_changed);
}

TEST_F(EditKeys, ControlKeysSelectCutUndoAndNavigate)
{
    HeldKeys control({VK_CONTROL});
    EXPECT_TRUE(Key('A'));
    EXPECT_FALSE(m_changed);
    DWORD start = 0;
    DWORD end = 0;
    m_edit.SendMessage(EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 11u);

    EXPECT_TRUE(Key('V', FALSE));  // read-only: swallowed, nothing pasted
    EXPECT_FALSE(m_changed);
    // Cuts what Ctrl+A selected, the whole text, so these steps depend on their order; Ctrl+Z then
    // brings it back.
    EXPECT_TRUE(Key('X'));
    EXPECT_TRUE(m_changed);
    EXPECT_STREQ(Text(), L"");
    EXPECT_TRUE(Key('Z'));
    EXPECT_STREQ(Text(), L"hello world");
    EXPECT_FALSE(Key('Y'));  // a plain edit has no redo
    EXPECT_FALSE(Key('Q'));

    m_edit.SendMessage(EM_SETSEL, 0, 0);
    EXPECT_TRUE(Key(VK_END));
    m_edit.SendMessage(EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(end, 11u);
}

TEST_F(EditKeys, RichEditsRedo)
{
    AfxInitRichEdit2();
    CRichEditCtrl rich;
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 200, 60), CWnd::FromHandle(m_host), 2));
    HeldKeys control({VK_CONTROL});
    // There is nothing to redo, so the key counts as handled while the text is reported unchanged.
    EXPECT_TRUE(WindowUtils().HandleEditShortcutKey(&rich, 'Y', TRUE, m_changed));
    EXPECT_FALSE(m_changed);
    rich.DestroyWindow();
}

// Whether the system's SHAutoComplete attaches completion to an edit (Wine's answers S_FALSE and
// attaches nothing).
bool SystemAttachesCompletion(HWND edit)
{
    HMODULE shlwapi = ::LoadLibraryW(L"shlwapi.dll");
    using AutoCompleteProc = HRESULT(WINAPI*)(HWND, DWORD);
    const auto proc = reinterpret_cast<AutoCompleteProc>(::GetProcAddress(shlwapi, "SHAutoComplete"));
    // S_OK alone counts: S_FALSE is a success code too, and a mere success test would take it for
    // an attachment.
    const bool attached = proc != nullptr && proc(edit, SHACF_FILESYS_ONLY) == S_OK;
    ::FreeLibrary(shlwapi);
    return attached;
}

// The answer says whether completion was attached, not merely that nothing failed.
TEST_F(EditKeys, AutoCompletionNeedsAnEditAndSaysWhetherItWasAttached)
{
    EXPECT_FALSE(WindowUtils().SetupEditAutoComplete(nullptr, FALSE));
    ::CoInitialize(nullptr);
    // The system is asked on an edit of its own, so that m_edit comes to the helper without
    // completion attached.
    CEdit scratch;
    ASSERT_TRUE(scratch.Create(WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(m_host), 9));
    const BOOL bAttaches = SystemAttachesCompletion(scratch.GetSafeHwnd());
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    EXPECT_EQ(WindowUtils().SetupEditAutoComplete(&m_edit, TRUE, folder), bAttaches);
    EXPECT_EQ(WindowUtils().SetupEditAutoComplete(&m_edit, FALSE), bAttaches);
    scratch.DestroyWindow();
    ::CoUninitialize();
}

TEST_F(GlobalUtilsWindows, ControlsTakeTheFontOfTheirLibraryDialog)
{
    const std::vector<WORD> dialogTemplate = DialogTemplate(WS_POPUP | WS_CAPTION);
    CZUVIDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(dialogTemplate.data())));
    const auto dialogFont = reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT));
    ASSERT_NE(dialogFont, nullptr);
    // group is a direct child of the dialog and control sits one level deeper, while plain has no
    // dialog above it at all.
    HWND group = Probe(WS_CHILD, CRect(0, 0, 50, 50), 0, dialog.GetSafeHwnd());
    CWnd* control = CWnd::FromHandle(Probe(WS_CHILD, CRect(0, 0, 20, 20), 0, group));
    CWnd* plain = CWnd::FromHandle(Probe(WS_CHILD, CRect(0, 0, 20, 20), 0, Probe(WS_POPUP, CRect(0, 0, 9, 9))));

    const int saved = ZUVIGlobalData.useDialogFont;
    HFONT font = nullptr;
    ZUVIGlobalData.useDialogFont = 0;
    EXPECT_FALSE(WindowUtils().TakeParentDialogFont(CWnd::FromHandle(group), font));
    ZUVIGlobalData.useDialogFont = 1;
    EXPECT_TRUE(WindowUtils().TakeParentDialogFont(CWnd::FromHandle(group), font));
    EXPECT_EQ(font, dialogFont);
    EXPECT_FALSE(WindowUtils().TakeParentDialogFont(CWnd::FromHandle(group), font));  // already a font

    font = nullptr;
    EXPECT_FALSE(WindowUtils().TakeParentDialogFont(control, font));
    // By default just the direct parent is tried, which is group here; TRUE goes on up the chain
    // to the dialog.
    EXPECT_TRUE(WindowUtils().TakeParentDialogFont(control, font, TRUE));
    EXPECT_EQ(font, dialogFont);
    font = nullptr;
    EXPECT_FALSE(WindowUtils().TakeParentDialogFont(plain, font, TRUE));
    EXPECT_EQ(font, nullptr);
    // Put back by hand, as the setting is shared with the other tests.
    ZUVIGlobalData.useDialogFont = saved;
    dialog.DestroyWindow();
}
}  // namespace
