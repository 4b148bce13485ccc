// The base window answers an accessibility client in this process through WM_GETOBJECT, and keeps
// the state that dialogs push into their children.
#include "uilib/core/windows/ZUVIWnd.h"
#include "tests/support/AccessibleArguments.h"

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"

#include <windows.h>
#include <oleacc.h>

#include <functional>

#include <gtest/gtest.h>

namespace
{
using acctest::Child;
using acctest::Take;

// Two windowless buttons: child 1 "Start", child 2 "Stop" (with a shortcut); the hit test finds
// child 2 on the right half.
class CButtonsWnd : public CZUVIWnd
{
public:
    // The id is either a child number or a screen point packed as MAKELONG(x, y), which is what a
    // hit test passes. Ids 1 and 2 get their button's data; for another id the low word is
    // compared with rightHalfFrom, and filled is set when it lies beyond. The data is cleared
    // first so that nothing of the child asked for before stays in the answer.
    BOOL PrepareAccChildData(int nChildId) override
    {
        m_AccData.ClearAccessibilityData();
        if (nChildId == 1 || nChildId == 2)
        {
            m_AccData.name = nChildId == 1 ? L"Start" : L"Stop";
            m_AccData.keyboardShortcut = nChildId == 2 ? L"Ctrl+S" : L"";
            m_AccData.role = ROLE_SYSTEM_PUSHBUTTON;
            // filled marks that the id stands for something. When it is left unset, get_accName
            // answers S_FALSE and a hit test falls back to the window itself.
            m_AccData.filled = 1;
        }
        else if (LOWORD(nChildId) > rightHalfFrom)
            m_AccData.filled = 1;
        return TRUE;
    }
    // Records the argument of each call in order, so a test can check both how often the window
    // reports a direction change and which way it went.
    void OnToggleCustomizeMode(BOOL bRTL) override { rtlChanges.push_back(bRTL); }

    // A screen x coordinate, not one relative to the window, because hit tests arrive in screen
    // coordinates.
    int rightHalfFrom = 0;
    std::vector<BOOL> rtlChanges;
};

class ZUVIWndTest : public testing::Test
{
protected:
    // The popup has no parent, so 100, 100 are screen coordinates and the window covers (100, 100)
    // to (300, 130). The location and hit tests below rely on these numbers.
    void SetUp() override
    {
        const CString windowClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVITestBar");
        ASSERT_TRUE(m_wnd.CreateEx(0, windowClass, L"Run bar", WS_POPUP | WS_VISIBLE, 100, 100, 200, 30, nullptr, 0));
        // At 200 the tested point with x = 150 counts as a miss, and small ids such as 7 stay
        // unfilled. A test lowers the value when it wants a hit.
        m_wnd.rightHalfFrom = 200;
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    // Goes through the system call a real client uses, which sends WM_GETOBJECT to the window. The
    // caller owns the returned reference and must release it; the pointer stays null when the call
    // fails, so the tests assert on it first.
    IAccessible* Client()
    {
        IAccessible* accessible = nullptr;
        ::AccessibleObjectFromWindow(m_wnd.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                     reinterpret_cast<void**>(&accessible));
        return accessible;
    }

    CButtonsWnd m_wnd;
};

TEST_F(ZUVIWndTest, AClientInThisProcessSeesTheWindowAndItsParts)
{
    IAccessible* accessible = Client();
    ASSERT_NE(accessible, nullptr);
    BSTR text = nullptr;
    VARIANT result;
    long count = -1;
    EXPECT_EQ(accessible->get_accName(Child(0), &text), S_OK);
    EXPECT_STREQ(Take(text), L"Run bar");
    EXPECT_EQ(accessible->get_accRole(Child(0), &result), S_OK);
    EXPECT_EQ(result.lVal, ROLE_SYSTEM_TOOLBAR);
    EXPECT_EQ(accessible->get_accState(Child(0), &result), S_OK);
    EXPECT_EQ(result.lVal, STATE_SYSTEM_DEFAULT);
    // The pointer is reset before the next call so that a string left over from the previous one
    // cannot be mistaken for the new answer.
    text = nullptr;
    EXPECT_EQ(accessible->get_accHelp(Child(0), &text), S_OK);
    EXPECT_STREQ(Take(text), L"ControlPane");
    text = nullptr;
    EXPECT_EQ(accessible->get_accKeyboardShortcut(Child(0), &text), S_OK);
    EXPECT_STREQ(Take(text), L"");
    EXPECT_EQ(accessible->get_accValue(Child(0), &text), S_FALSE);
    EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
    // The count is 0 although children 1 and 2 answer when asked by id, because the override
    // describes children one at a time and reports no number of them.
    EXPECT_EQ(count, 0);
    long x, y, width, height;
    EXPECT_EQ(accessible->accLocation(&x, &y, &width, &height, Child(0)), S_OK);
    // accLocation gives a position and a size, so right and bottom are sums: 100 + 200 = 300 and
    // 100 + 30 = 130.
    EXPECT_EQ(CRect(x, y, x + width, y + height), CRect(100, 100, 300, 130));

    text = nullptr;
    EXPECT_EQ(accessible->get_accName(Child(2), &text), S_OK);
    EXPECT_STREQ(Take(text), L"Stop");
    text = nullptr;
    EXPECT_EQ(accessible->get_accKeyboardShortcut(Child(1), &text), S_FALSE);  // an empty shortcut
    EXPECT_EQ(accessible->get_accRole(Child(2), &result), S_OK);
    EXPECT_EQ(result.lVal, ROLE_SYSTEM_PUSHBUTTON);
    // Id 7 is neither button and 7 is not above 200, so the override leaves the data unfilled and
    // there is no name to give.
    EXPECT_EQ(accessible->get_accName(Child(7), &text), S_FALSE);
    EXPECT_EQ(accessible->get_accRole(Child(-1), &result), S_OK);
    EXPECT_EQ(result.lVal, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(accessible->get_accFocus(&result), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(1)), E_FAIL);
    // A null output pointer is refused with an error code instead of being written through.
    EXPECT_EQ(accessible->get_accName(Child(0), nullptr), E_INVALIDARG);

    // The point is inside the window, but 150 is not above 200, so no child claims it and the
    // window itself is the answer.
    EXPECT_EQ(accessible->accHitTest(150, 110, &result), S_OK);
    EXPECT_EQ(result.lVal, CHILDID_SELF);
    m_wnd.rightHalfFrom = 120;
    EXPECT_EQ(accessible->accHitTest(150, 110, &result), S_OK);
    // With the limit at 120 the point is claimed since 150 > 120, and the id handed back is the
    // packed point itself, not 1 or 2.
    EXPECT_EQ(result.lVal, LONG(MAKELONG(150, 110)));
    accessible->Release();
}

// A client releases the child it asks for, as COM callers must; the window's own object stays.
TEST_F(ZUVIWndTest, AChildReleasedByItsClientStaysUsable)
{
    IAccessible* accessible = Client();
    ASSERT_NE(accessible, nullptr);
    // Two rounds are needed: if the first client's release took away a reference belonging to the
    // window, the second request would meet a dead object.
    for (int nClient = 0; nClient < 2; ++nClient)
    {
        IDispatch* pChild = nullptr;
        ASSERT_EQ(accessible->get_accChild(Child(1), &pChild), S_OK);
        ASSERT_NE(pChild, nullptr);
        // Release returns the count that remains, so at least 1 shows that a reference is still
        // held after the client has dropped its own.
        EXPECT_GE(pChild->Release(), 1u) << nClient;
    }
    VARIANT role;
    EXPECT_EQ(m_wnd.GetStandardAccessible()->get_accRole(Child(0), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
    accessible->Release();
}

TEST_F(ZUVIWndTest, WithAccessibilityOffTheSystemAnswers)
{
    ZUVIGlobalData.accessibilityEnabled = 0;
    IAccessible* accessible = Client();
    // The switch is global and is turned back on before the assertion, since a failed ASSERT
    // leaves the test at once and would keep accessibility off for the tests that follow.
    ZUVIGlobalData.accessibilityEnabled = 1;
    ASSERT_NE(accessible, nullptr);
    VARIANT role;
    EXPECT_EQ(accessible->get_accRole(Child(0), &role), S_OK);
    // The system's own object reports a plain client area, where the library's answer for the same
    // window is ROLE_SYSTEM_TOOLBAR.
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
    accessible->Release();
}

TEST_F(ZUVIWndTest, RightToLeftChangesAreReportedOnce)
{
    // Four style changes follow: one sets the right-to-left bit, one adds WS_EX_TOOLWINDOW with
    // that bit unchanged, one touches the normal style, and one restores the first value. The
    // first and the last alter the direction, hence one TRUE and one FALSE.
    const LONG style = ::GetWindowLongW(m_wnd.GetSafeHwnd(), GWL_EXSTYLE);
    ::SetWindowLongW(m_wnd.GetSafeHwnd(), GWL_EXSTYLE, style | WS_EX_LAYOUTRTL);
    ::SetWindowLongW(m_wnd.GetSafeHwnd(), GWL_EXSTYLE, style | WS_EX_LAYOUTRTL | WS_EX_TOOLWINDOW);
    ::SetWindowLongW(m_wnd.GetSafeHwnd(), GWL_STYLE, ::GetWindowLongW(m_wnd.GetSafeHwnd(), GWL_STYLE) | WS_BORDER);
    ::SetWindowLongW(m_wnd.GetSafeHwnd(), GWL_EXSTYLE, style);
    EXPECT_EQ(m_wnd.rtlChanges, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(ZUVIWndTest, DialogsPushThemeGlassAndFont)
{
    EXPECT_FALSE(m_wnd.IsVisualManagerStyle());
    m_wnd.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_wnd.SendMessage(RUVO_ONSETCONTROLAERO, TRUE);
    EXPECT_TRUE(m_wnd.IsVisualManagerStyle());
    EXPECT_TRUE(m_wnd.IsOnGlass());
    // WM_SETFONT passes no ownership: the font still belongs to the global data, and the window
    // has to hand back the very same handle, not a copy.
    const HFONT font = HFONT(ZUVIGlobalData.boldFont.GetSafeHandle());
    m_wnd.SendMessage(WM_SETFONT, WPARAM(font), 0);
    EXPECT_EQ(HFONT(m_wnd.SendMessage(WM_GETFONT)), font);
}

TEST_F(ZUVIWndTest, AHostedControlTakesTheThemeLookOfItsLibraryHost)
{
    CZUVIDialog dialog;
    CZUVIPropertyPage page(1);
    CZUVIDialogBar dialogBar;
    // The setter is called on each concrete type while InheritDialogOption takes a CWnd pointer,
    // so the calls are wrapped here in the same order as the hosts below; index i must mean the
    // same host in both arrays.
    const std::function<void(BOOL)> setMode[] = {
        [&](BOOL b) { dialog.EnableVisualManagerStyle(b); },
        [&](BOOL b) { page.EnableVisualManagerStyle(b); },
        [&](BOOL b) { dialogBar.EnableVisualManagerStyle(b); },
    };
    CWnd* hosts[] = {&dialog, &page, &dialogBar};
    for (size_t i = 0; i < std::size(hosts); ++i)
    {
        setMode[i](TRUE);
        m_wnd.InheritDialogOption(hosts[i]);  // no window yet: nothing to take
        EXPECT_FALSE(m_wnd.IsVisualManagerStyle()) << i;
        // A bare STATIC window gives the host a handle without running a dialog template. It is
        // detached again before it is destroyed, so the host object does not keep a dead handle.
        hosts[i]->Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
        m_wnd.InheritDialogOption(hosts[i]);
        EXPECT_TRUE(m_wnd.IsVisualManagerStyle()) << i;
        // Turning the host's flag off shows that the value is copied both ways, and leaves m_wnd
        // at FALSE, which the next round's first check depends on.
        setMode[i](FALSE);
        m_wnd.InheritDialogOption(hosts[i]);
        EXPECT_FALSE(m_wnd.IsVisualManagerStyle()) << i;
        ::DestroyWindow(hosts[i]->Detach());
    }

    CWnd plainHost;  // any other host leaves the flag as it is
    plainHost.Attach(::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    // The flag is set to TRUE beforehand so that a plain or null host clearing it would be
    // noticed.
    m_wnd.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    m_wnd.InheritDialogOption(&plainHost);
    m_wnd.InheritDialogOption(nullptr);
    EXPECT_TRUE(m_wnd.IsVisualManagerStyle());
    ::DestroyWindow(plainHost.Detach());
}
}  // namespace

namespace
{
// A library control that takes a placeholder's place: a CZUVIWnd created on request.
class CPlacedControl : public CZUVIWnd, public CZUVICtrlPlaceHolderHelper
{
protected:
    // Returns this when the window was created and null when it was not, so the caller can tell
    // failure. For a child window the menu parameter carries the control id, which is why nID is
    // cast to HMENU.
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID) override
    {
        return CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVITestBar"), L"", dwStyle, rect.left, rect.top,
                        rect.Width(), rect.Height(), pParent->GetSafeHwnd(), HMENU(UINT_PTR(nID)))
                   ? this
                   : nullptr;
    }
};

class PlaceHolderTest : public testing::Test
{
protected:
    // The placeholder is created between two siblings, so the tests can tell whether the control
    // took its place in the z-order or stayed at the end. The ids are 101, 102 and 103.
    void SetUp() override
    {
        m_dialog = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        m_first = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, m_dialog, HMENU(101), nullptr,
                                  nullptr);
        m_placeholder = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 40, 120, 60, m_dialog, HMENU(102),
                                        nullptr, nullptr);
        m_last = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 150, 50, 20, m_dialog, HMENU(103), nullptr,
                                 nullptr);
    }
    void TearDown() override
    {
        // The control goes first, through its own object; destroying the parent would otherwise
        // take the child window down with it.
        m_control.DestroyWindow();
        ::DestroyWindow(m_dialog);
    }

    HWND m_dialog = nullptr, m_first = nullptr, m_placeholder = nullptr, m_last = nullptr;
    CPlacedControl m_control;
};

TEST_F(PlaceHolderTest, TheControlTakesThePlaceholdersPlace)
{
    CWnd* dialog = CWnd::FromHandle(m_dialog);
    // An id of 0 keeps the placeholder's id, 102, and the final FALSE keeps the placeholder window
    // alive, so its state can still be examined below.
    ASSERT_TRUE(m_control.ReplacePlaceHolder(dialog, 102, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP, FALSE));
    EXPECT_EQ(::GetDlgCtrlID(m_control.GetSafeHwnd()), 102);
    // GetWindowRect answers in screen coordinates; mapping two points converts both corners to the
    // parent's, giving 20 + 120 = 140 and 40 + 60 = 100 for right and bottom.
    CRect rect;
    ::GetWindowRect(m_control.GetSafeHwnd(), &rect);
    ::MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect, CRect(20, 40, 140, 100));
    // Standing right after the placeholder in the z-order gives the control the placeholder's turn
    // in the tab order.
    EXPECT_EQ(::GetWindow(m_placeholder, GW_HWNDNEXT), m_control.GetSafeHwnd());
    EXPECT_FALSE(::IsWindowVisible(m_placeholder));
    EXPECT_FALSE(::IsWindowEnabled(m_placeholder));
}

TEST_F(PlaceHolderTest, AMissingPlaceholderCreatesNothing)
{
    // No child has the id 999, so the call fails before any window is made, which the null handle
    // on the next line confirms. A null parent fails in the same way.
    EXPECT_FALSE(m_control.ReplacePlaceHolder(CWnd::FromHandle(m_dialog), 999, 5, WS_CHILD, TRUE));
    EXPECT_EQ(m_control.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(m_control.ReplacePlaceHolder(nullptr, 102, 5, WS_CHILD, TRUE));
}

TEST_F(PlaceHolderTest, WithoutTabStopTheZOrderStaysAndTheDestroyFlagDestroys)
{
    ASSERT_TRUE(m_control.ReplacePlaceHolder(CWnd::FromHandle(m_dialog), 102, 7, WS_CHILD | WS_VISIBLE, TRUE));
    // An id other than 0 is given to the control in place of the placeholder's 102.
    EXPECT_EQ(::GetDlgCtrlID(m_control.GetSafeHwnd()), 7);
    EXPECT_FALSE(::IsWindow(m_placeholder));
    EXPECT_EQ(::GetWindow(m_last, GW_HWNDNEXT), m_control.GetSafeHwnd());  // created last, stays last
}
}  // namespace
