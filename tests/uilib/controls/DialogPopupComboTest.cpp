// A dialog dropped down from a menu button inside a themed dialog is that dialog's open menu: a click
// elsewhere closes it, but a click in the list of one of its combo boxes, even where the list stands
// outside the menu, is the combo box's.
#include "uilib/controls/ZUVIDlgPopupMenu.h"
#include "uilib/controls/ZUVIMenuButton.h"

#include "DialogTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/ZUVIDialog.h"

#include <gtest/gtest.h>

namespace dialog_popup_combo_test
{
constexpr UINT kButtonId = 1301;
// Wide enough for the dropped list to reach past the right edge of the menu, which gives the test
// a point that is in the list but outside the menu.
constexpr int kListWidth = 700;

// A library page template with a drop-down list: the page is created disabled, the popup enables it.
class ComboPickDialog : public CZUVIDialog
{
    // The menu button is given only the runtime class, so the dialog must be creatable from it.
    DECLARE_DYNCREATE(ComboPickDialog)
public:
    static constexpr UINT kTemplateId = IDD_ZUVI_CUSTOMIZE_KEYBOARD;

    // MFC may hand out a temporary object here, so the pointer is asked for anew each time and not
    // kept.
    CComboBox* Combo() { return static_cast<CComboBox*>(GetDlgItem(IDC_ZUVI_KEY_CATEGORY)); }

protected:
    BOOL OnInitDialog() override
    {
        CZUVIDialog::OnInitDialog();
        EnableWindow(TRUE);
        // The names are in alphabetical order, so beta is item 1 whether or not the list sorts.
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
        // The button needs both the class and the template before the first click, because it
        // creates the popup dialog itself.
        m_button.m_pPopupDlgClass = RUNTIME_CLASS(ComboPickDialog);
        m_button.m_nPopupDlgTemplateId = ComboPickDialog::kTemplateId;
        BringToFront(m_dialog.GetSafeHwnd());
        PumpFor(50);
    }
    void TearDown() override
    {
        // The button is a child of the dialog, so its window is destroyed before the parent's.
        m_button.DestroyWindow();
        m_dialog.DestroyWindow();
        PumpFor(50);
    }

    // Clicks the button and waits for its popup. The result is null if none opens in time or if it
    // is of another class.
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
    // The plain handle can still be tested with IsWindow after the menu has closed, when its
    // window object may be gone.
    const HWND hPopup = pPopup->GetSafeHwnd();
    ASSERT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pPopup);

    ClickWindow(pDialog->Combo()->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return pDialog->Combo()->GetDroppedState() != FALSE; }));
    // The dropped list is a window of its own, and its handle comes from this call, which fails
    // unless cbSize is set.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(::GetComboBoxInfo(pDialog->Combo()->GetSafeHwnd(), &info));
    CRect rectList;
    ::GetWindowRect(info.hwndList, rectList);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    // The list must reach more than 20 pixels past the menu, so that the click 10 pixels past it
    // lands on the list.
    ASSERT_GT(rectList.right, rectPopup.right + 20) << "the list reaches out of the menu";

    const int nItemHeight = int(::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    // One and a half rows down is the middle of the second row: with rows of 16 pixels, 24 lies
    // between 16 and 32. That picks item 1.
    ClickAt(CPoint(rectPopup.right + 10, rectList.top + nItemHeight * 3 / 2));
    EXPECT_TRUE(PumpUntil([&] { return pDialog->Combo()->GetDroppedState() == FALSE; }));
    // Picking the item closes the list but must leave the menu open.
    EXPECT_TRUE(::IsWindow(hPopup));
    EXPECT_EQ(pDialog->Combo()->GetCurSel(), 1);

    CRect rectHost;
    m_dialog.GetWindowRect(rectHost);
    // A point near the top edge of the host dialog, in its caption and away from the button.
    ClickAt(CPoint(rectHost.CenterPoint().x, rectHost.top + 6));
    // From here on neither pDialog nor pPopup may be used; only the handle and the button are
    // asked.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_EQ(m_button.GetPopupDialog(), nullptr);
}
