// A push button of a dialog template subclassed into the date-time control: it becomes an
// owner-drawn, bordered control that lays itself out, paints, and takes the dialog's arrow keys.
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <gtest/gtest.h>

namespace date_time_dialog_test
{
constexpr WORD kEditId = 500, kDateId = 501;

class CommandRecordingDialog : public CZUVIDialog
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kDateId && HIWORD(wParam) == 0)
            ++dateChanges;
        return CZUVIDialog::OnCommand(wParam, lParam);
    }
    int dateChanges = 0;
};
}  // namespace date_time_dialog_test

TEST(DateTimeDialog, ASubclassedButtonBecomesABorderedControlThatTakesTheDialogsKeys)
{
    using namespace date_time_dialog_test;
    DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU, 220, 80);
    builder.Item(L"EDIT", L"", kEditId, WS_TABSTOP | WS_BORDER, 5, 5, 60, 12)
        .Item(L"BUTTON", L"", kDateId, BS_PUSHBUTTON | WS_TABSTOP, 5, 25, 150, 14);
    CommandRecordingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(builder.Get()));
    CZUVIDateTimeCtrl ctrl;
    ctrl.SetDate(COleDateTime(2026, 7, 9, 8, 0, 0));
    ASSERT_TRUE(ctrl.SubclassDlgItem(kDateId, &dialog));
    EXPECT_EQ(ctrl.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    EXPECT_NE(ctrl.GetStyle() & WS_BORDER, 0u);
    EXPECT_GT(ctrl.GetPartCount(), 3);
    ASSERT_NE(ctrl.GetSpin().GetSafeHwnd(), nullptr);
    EXPECT_NE(ctrl.GetSpin().GetStyle() & WS_VISIBLE, 0u);

    dialog.SetWindowPos(nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
    BringToFront(dialog.GetSafeHwnd());
    dialog.GetDlgItem(kEditId)->SetFocus();
    SendKeys({VK_TAB});
    ASSERT_EQ(::GetFocus(), ctrl.GetSafeHwnd());
    // The first part after the check box is current; Up steps it, and the dialog hears of it.
    const int nFirstType = ctrl.GetCurrentPartType();
    SendKeys({VK_UP});
    EXPECT_NE(ctrl.GetDate(), COleDateTime(2026, 7, 9, 8, 0, 0));
    EXPECT_EQ(dialog.dateChanges, 1);
    SendKeys({VK_RIGHT});
    EXPECT_NE(ctrl.GetCurrentPartType(), nFirstType);

    // Owner-drawn: the parts area is painted in the window colour.
    ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(50);
    HDC hdc = ::GetDC(ctrl.GetSafeHwnd());
    const CRect rectParts = ctrl.GetPartsAreaRect();
    EXPECT_EQ(::GetPixel(hdc, rectParts.right - 2, rectParts.top + 1), ZUVIGlobalData.windowColor);
    ::ReleaseDC(ctrl.GetSafeHwnd(), hdc);
    dialog.DestroyWindow();
}
