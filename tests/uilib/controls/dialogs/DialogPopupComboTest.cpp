// A dialog dropped down from a menu button inside a themed dialog is that dialog's open menu: a click
// elsewhere closes it, but a click in the list of one of its combo boxes, even where the list stands
// outside the menu, is the combo box's.
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"
#include "uilib/controls/buttons/ZUVIMenuButton.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <functional>

#include <gtest/gtest.h>

namespace dialog_popup_combo_test
{
constexpr UINT kButtonId = 1301;
// Wider than the popup on purpose: the dropped list has to reach past the popup's right edge,
// which the tests assert by more than 20 pixels before they click there.
constexpr int kListWidth = 700;

// A library page template with a drop-down list: the page is created disabled, the popup enables it.
class ComboPickDialog : public CZUVIDialog
{
    // The button is given only a runtime class and a template id, so the dialog class has to
    // support dynamic creation.
    DECLARE_DYNCREATE(ComboPickDialog)
public:
    static constexpr UINT kTemplateId = IDD_ZUVI_CUSTOMIZE_KEYBOARD;

    // GetDlgItem may return a temporary CWnd, so callers fetch the combo box anew each time
    // instead of keeping the pointer.
    CComboBox* Combo() { return static_cast<CComboBox*>(GetDlgItem(IDC_ZUVI_KEY_CATEGORY)); }

protected:
    BOOL OnInitDialog() override
    {
        CZUVIDialog::OnInitDialog();
        EnableWindow(TRUE);
        for (LPCTSTR lpszItem : {L"alpha", L"beta", L"gamma"})
            Combo()->AddString(lpszItem);
        Combo()->SetDroppedWidth(kListWidth);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(ComboPickDialog, CZUVIDialog)

class DialogPopupCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(m_template.Get()));
        m_dialog.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(m_button.Create(L"Pick", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 120, 36), &m_dialog,
                                    kButtonId));
        // Class and template id are set before any click, because together they are all the button
        // knows about the dialog to drop down.
        m_button.m_pPopupDlgClass = RUNTIME_CLASS(ComboPickDialog);
        m_button.m_nPopupDlgTemplateId = ComboPickDialog::kTemplateId;
        // The tests send real mouse input, which goes to whatever window lies under the cursor, so
        // the host has to be in front.
        BringToFront(m_dialog.GetSafeHwnd());
        PumpFor(50);
    }
    void TearDown() override
    {
        m_button.DestroyWindow();
        m_dialog.DestroyWindow();
        PumpFor(50);
    }

    // Returns null when no popup appears in time or when it is of an unrelated class. The result
    // of the wait is not checked here, so callers assert the pointer. A ClosingPickDialog passes
    // too, since it derives from ComboPickDialog.
    ComboPickDialog* OpenPopup()
    {
        ClickWindow(m_button.GetSafeHwnd());
        PumpUntil([this] { return m_button.GetPopupDialog() != nullptr; });
        return DYNAMIC_DOWNCAST(ComboPickDialog, m_button.GetPopupDialog());
    }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION, 120, 40};
    CZUVIDialog m_dialog;
    CZUVIMenuButton m_button;
};
}  // namespace dialog_popup_combo_test

using dialog_popup_combo_test::ComboPickDialog;
using dialog_popup_combo_test::DialogPopupCombo;

TEST_F(DialogPopupCombo, AClickInAComboListOutsideTheMenuKeepsItOpenAndOneElsewhereClosesIt)
{
    ComboPickDialog* pDialog = OpenPopup();
    ASSERT_NE(pDialog, nullptr);
    CWnd* pPopup = pDialog->GetParent();
    // The handle is kept because it can still be tested with IsWindow after the menu has closed,
    // when the pointer may no longer be used.
    const HWND hPopup = pPopup->GetSafeHwnd();
    ASSERT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pPopup);

    ClickWindow(pDialog->Combo()->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return pDialog->Combo()->GetDroppedState() != FALSE; }));
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof info;
    ASSERT_TRUE(::GetComboBoxInfo(pDialog->Combo()->GetSafeHwnd(), &info));
    CRect rectList;
    ::GetWindowRect(info.hwndList, rectList);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    ASSERT_GT(rectList.right, rectPopup.right + 20) << "the list reaches out of the menu";

    const int nItemHeight = int(::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    // The point is over the list but 10 pixels outside the menu. Vertically it is the middle of
    // the second row: with rows 16 pixels high, 16 * 3 / 2 = 24 lies in the row from 16 to 31,
    // hence the expected selection 1.
    ClickAt(CPoint(rectPopup.right + 10, rectList.top + nItemHeight * 3 / 2));
    EXPECT_TRUE(PumpUntil([&] { return pDialog->Combo()->GetDroppedState() == FALSE; }));
    EXPECT_TRUE(::IsWindow(hPopup));
    EXPECT_EQ(pDialog->Combo()->GetCurSel(), 1);

    CRect rectHost;
    m_dialog.GetWindowRect(rectHost);
    // Six pixels below the host's top edge is its caption, outside both the menu and the list, so
    // this click has to close the menu.
    ClickAt(CPoint(rectHost.CenterPoint().x, rectHost.top + 6));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_EQ(m_button.GetPopupDialog(), nullptr);
}

namespace dialog_popup_combo_test
{
// A longer list, which shows a scroll bar, and a choice that confirms the dialog when asked to.
class ClosingPickDialog : public ComboPickDialog
{
    DECLARE_DYNCREATE(ClosingPickDialog)
public:
    // Off by default, so a choice leaves the dialog open. The frame test sets it after the popup
    // has opened.
    BOOL m_bCloseOnPick = FALSE;

protected:
    BOOL OnInitDialog() override
    {
        // The base class adds its three entries first, so the list ends up with 43, more than it
        // can show at once.
        ComboPickDialog::OnInitDialog();
        for (int i = 0; i < 40; ++i)
        {
            CString strItem;
            strItem.Format(L"item %d", i);
            Combo()->AddString(strItem);
        }
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // CBN_SELENDOK arrives when a row is chosen, not when the list opens, scrolls or is
        // dismissed, so only a real choice confirms the dialog.
        if (HIWORD(wParam) == CBN_SELENDOK && m_bCloseOnPick)
            OnOK();
        return ComboPickDialog::OnCommand(wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(ClosingPickDialog, ComboPickDialog)

// Real clicks whose press and release are queued together, so that a control that tracks the
// mouse in a loop of its own (a scroll bar) sees its release.
void QueuedClickAt(POINT screen, const std::function<void(DWORD)>& pump)
{
    ::SetCursorPos(screen.x, screen.y);
    // Lets the mouse move be handled before the button goes down.
    pump(30);
    // Zeroed inputs carry no movement, so press and release happen where SetCursorPos left the
    // cursor.
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, inputs, sizeof(INPUT));
    pump(250);
}

// The combo box's list is a window of its own, so its place is asked from the system. The
// rectangle stays empty if the query fails.
CRect ListRect(CComboBox& combo)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    CRect rect;
    if (::GetComboBoxInfo(combo.GetSafeHwnd(), &info))
        ::GetWindowRect(info.hwndList, rect);
    return rect;
}

// A frame is the application's main window: clicks on windows outside it, the dropped list among
// them, reach the frame's pre-translation as in the application's message loop.
class FramePopupCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CZUVIFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        // MFC's pre-translation passes messages of windows outside the main window to m_pMainWnd,
        // so without this line the frame would not see clicks in the list.
        m_app.m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_button.Create(L"Pick", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 120, 36), m_pFrame,
                                    kButtonId));
        m_button.m_pPopupDlgClass = RUNTIME_CLASS(ClosingPickDialog);
        m_button.m_nPopupDlgTemplateId = ClosingPickDialog::kTemplateId;
        BringToFront(m_pFrame->GetSafeHwnd());
    }
    void TearDown() override
    {
        m_button.DestroyWindow();
        // Cleared before the frame goes, because MFC posts WM_QUIT when the window registered as
        // the main one is destroyed.
        m_app.m_pMainWnd = nullptr;
        m_pFrame->DestroyWindow();
        AppPump(50);
    }
    // Runs at least one pass even for 0 ms. A message taken by pre-translation is not dispatched.
    // The unsigned subtraction survives a tick counter wrap: from 0xFFFFFFF0 to 0x10 it gives 32.
    void AppPump(DWORD ms)
    {
        const DWORD start = ::GetTickCount();
        do
        {
            MSG message;
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            {
                if (m_app.PreTranslateMessage(&message))
                    continue;
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            ::Sleep(10);
        } while (::GetTickCount() - start < ms);
    }
    void Click(POINT pt)
    {
        QueuedClickAt(pt, [this](DWORD ms) { AppPump(ms); });
    }
    // No further wait is needed, as Click has already pumped for 250 ms. Null if no popup came up.
    ClosingPickDialog* OpenPopup()
    {
        CRect rectButton;
        m_button.GetWindowRect(rectButton);
        Click(rectButton.CenterPoint());
        return DYNAMIC_DOWNCAST(ClosingPickDialog, m_button.GetPopupDialog());
    }

    // Declared first so that it is destroyed last, after the button that runs under it.
    CWinApp m_app{L"FramePopupCombo"};
    CZUVIFrameWnd* m_pFrame = nullptr;
    CZUVIMenuButton m_button;
};
}  // namespace dialog_popup_combo_test

using dialog_popup_combo_test::ClosingPickDialog;
using dialog_popup_combo_test::FramePopupCombo;
using dialog_popup_combo_test::ListRect;
using dialog_popup_combo_test::QueuedClickAt;

TEST_F(DialogPopupCombo, ClicksOnTheScrollBarOfTheListKeepTheListAndTheMenuOpen)
{
    // Only the class changes; the template id set by the fixture is the one ClosingPickDialog
    // inherits. This also makes the static_cast below valid.
    m_button.m_pPopupDlgClass = RUNTIME_CLASS(ClosingPickDialog);
    auto* pDialog = static_cast<ClosingPickDialog*>(OpenPopup());
    ASSERT_NE(pDialog, nullptr);
    const HWND hPopup = pDialog->GetParent()->GetSafeHwnd();
    ClickWindow(pDialog->Combo()->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return pDialog->Combo()->GetDroppedState() != FALSE; }));
    const CRect rectList = ListRect(*pDialog->Combo());
    const auto pump = [](DWORD ms) { PumpFor(ms); };
    // The arrows at the bottom and top of the scroll bar, 5 pixels in from the list's corners;
    // neither click chooses a row.
    for (const CPoint& point :
         {CPoint(rectList.right - 5, rectList.bottom - 5), CPoint(rectList.right - 5, rectList.top + 5)})
        QueuedClickAt(point, pump);
    EXPECT_TRUE(pDialog->Combo()->GetDroppedState());
    EXPECT_TRUE(::IsWindow(hPopup));
}

TEST_F(FramePopupCombo, AClickInTheListKeepsTheMenuAndAChoiceThatConfirmsClosesIt)
{
    // The first round leaves the menu open after the choice and closes it by hand, so the second
    // starts with a fresh popup.
    for (const BOOL bCloseOnPick : {FALSE, TRUE})
    {
        SCOPED_TRACE(bCloseOnPick);
        ClosingPickDialog* pDialog = OpenPopup();
        ASSERT_NE(pDialog, nullptr);
        pDialog->m_bCloseOnPick = bCloseOnPick;
        const HWND hPopup = pDialog->GetParent()->GetSafeHwnd();
        CRect rectCombo;
        pDialog->Combo()->GetWindowRect(rectCombo);
        Click(rectCombo.CenterPoint());
        ASSERT_TRUE(pDialog->Combo()->GetDroppedState());
        const CRect rectList = ListRect(*pDialog->Combo());
        CRect rectPopup;
        ::GetWindowRect(hPopup, rectPopup);
        ASSERT_GT(rectList.right, rectPopup.right + 20) << "the list reaches out of the menu";
        Click(CPoint(rectList.right - 5, rectList.bottom - 5));
        ASSERT_TRUE(::IsWindow(hPopup)) << "the list's scroll bar is the list's";
        // Inside a row this time, still to the right of the menu: this click makes the choice.
        Click(CPoint(rectPopup.right + 10, rectList.top + 20));
        AppPump(100);
        EXPECT_EQ(::IsWindow(hPopup), !bCloseOnPick);
        EXPECT_EQ(m_button.GetPopupDialog() != nullptr, !bCloseOnPick);
        // pDialog is read only while the popup's window exists, since after a confirmed choice the
        // dialog may be gone.
        if (::IsWindow(hPopup))
        {
            EXPECT_GE(pDialog->Combo()->GetCurSel(), 0);
            ::SendMessageW(hPopup, WM_CLOSE, 0, 0);
            AppPump(100);
        }
    }
}
