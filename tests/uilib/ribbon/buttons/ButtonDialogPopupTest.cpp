// A dialog dropped down from a ribbon button talks back through the button: it hangs from the
// button's rectangle in the bar, confirming hands its text to the button and runs the button's
// command, cancelling does neither, and either way the menu closes and the button stops showing
// itself dropped down.
#include "tests/uilib/ribbon/RibbonElementHost.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"

#include <memory>

namespace ribbon_button_dialog_popup_test
{
constexpr UINT kButtonId = 41100;

class TextButton : public CZUVIRibbonButton
{
public:
    TextButton() : CZUVIRibbonButton(kButtonId, L"Find") {}

    CString GetEditText() const override { return m_strText; }
    void SetEditText(LPCTSTR lpszText) override { m_strText = lpszText; }

    CString m_strText = L"before";
};

// The library's find dialog, whose confirmation hands its text to the opener.
class FindTextDialog : public CZUVIDialog
{
    DECLARE_DYNCREATE(FindTextDialog)
public:
    static constexpr UINT kTemplateId = IDD_ZUVI_FIND_DIALOG;

protected:
    void OnOK() override
    {
        CString strText;
        GetDlgItemText(IDC_ZUVI_FIND_TEXT, strText);
        GetParentPopup()->SetParentText(strText);
        CZUVIDialog::OnOK();
    }
};
IMPLEMENT_DYNCREATE(FindTextDialog, CZUVIDialog)

class RibbonButtonDialogPopup : public ribbonelementhost::ElementHostTest
{
};
}  // namespace ribbon_button_dialog_popup_test

using ribbon_button_dialog_popup_test::RibbonButtonDialogPopup;

TEST_F(RibbonButtonDialogPopup, TheDialogTalksBackThroughTheButton)
{
    struct Case
    {
        const char* name;
        WORD key;
        const wchar_t* text;
        std::vector<UINT> commands;
    };
    using ribbon_button_dialog_popup_test::FindTextDialog;
    using ribbon_button_dialog_popup_test::kButtonId;
    Handle({kButtonId});
    ribbon_button_dialog_popup_test::TextButton button;
    m_host.Place(button, CPoint(10, 10), ribbonelementhost::Mode::Intermediate);
    framestest::Settle(m_frame);
    for (const Case& c : {Case{"cancel", VK_ESCAPE, L"before", {}}, Case{"confirm", VK_RETURN, L"do", {kButtonId}}})
    {
        SCOPED_TRACE(c.name);
        m_frame.commands.clear();
        auto* pPopup = new CZUVIDlgPopupMenu(&button, RUNTIME_CLASS(FindTextDialog), FindTextDialog::kTemplateId);
        CRect rectButton = button.GetRect();
        m_host.ClientToScreen(rectButton);
        button.SetDroppedDown(pPopup);
        ASSERT_TRUE(pPopup->Create(&m_host, rectButton.left, rectButton.bottom, nullptr));
        const HWND hPopup = pPopup->GetSafeHwnd();

        CRect rectOpener;
        EXPECT_EQ(pPopup->GetParentButtonRect(rectOpener), &m_host);
        EXPECT_EQ(rectOpener, button.GetRect());
        CRect rectPopup;
        pPopup->GetWindowRect(rectPopup);
        EXPECT_EQ(rectPopup.TopLeft(), CPoint(rectButton.left, rectButton.bottom));
        EXPECT_TRUE(button.IsDroppedDown());

        SendKeys({'D', 'O', c.key});
        EXPECT_TRUE(PumpUntil([hPopup] { return !::IsWindow(hPopup); }));
        framestest::Settle(m_frame, 40);
        EXPECT_EQ(button.m_strText, CString(c.text));
        EXPECT_EQ(m_frame.commands, c.commands);
        EXPECT_FALSE(button.IsDroppedDown());
        EXPECT_EQ(button.GetPopupMenu(), nullptr);
    }
}
