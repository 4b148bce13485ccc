// A dialog shown as a popup closes it through the back-pointer of the control that opened it: once,
// by OK, Cancel or its destruction, whichever comes first.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"

#include <gtest/gtest.h>

namespace
{
struct PopupCall
{
    // Only whether a text was passed is kept, so nothing depends on how long the caller's string
    // lives.
    bool hasText;
    BOOL ok;
};

// The opening control's side, recorded.
class RecordingPopup : public CZUVIClosePopupDialogImpl
{
public:
    // Keeps a reference, so the vector has to outlive every call the dialog makes through this
    // object.
    explicit RecordingPopup(std::vector<PopupCall>& calls) : m_calls(calls) {}
    void ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL) override { m_calls.push_back({lpszText != nullptr, bOK}); }
    void OnPopupDestroyed() override {}
    CWnd* GetParentRect(RECT*) override { return nullptr; }
    void GetParentText(CString&) override {}
    void SetParentText(const CString&) override {}

private:
    std::vector<PopupCall>& m_calls;
};

class DialogPopup : public ::testing::Test
{
protected:
    // The back-pointer is set before the window exists, and the fixture keeps no pointer to it
    // afterwards.
    BOOL Open()
    {
        m_dialog.SetParentPopup(new RecordingPopup(m_calls));
        return m_dialog.CreateIndirect(m_template.Get());
    }
    // m_calls is declared after m_dialog and so is destroyed before it. Closing the window here
    // lets a last ClosePopup still find the vector.
    void TearDown() override { m_dialog.DestroyWindow(); }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION, 80, 40};
    CZUVIDialog m_dialog;
    std::vector<PopupCall> m_calls;
};
}  // namespace

TEST_F(DialogPopup, OkClosesThePopupOnceWithoutText)
{
    ASSERT_TRUE(Open());
    m_dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_FALSE(m_calls[0].hasText);
    EXPECT_TRUE(m_calls[0].ok);
    // OK only reports to the opener. The recorder closes nothing, so the window is still there for
    // the second OK.
    EXPECT_TRUE(::IsWindow(m_dialog.GetSafeHwnd()));

    // The second OK is the dialog's own; destruction closes nothing more.
    m_dialog.SendMessage(WM_COMMAND, IDOK);
    m_dialog.DestroyWindow();
    EXPECT_EQ(m_calls.size(), 1u);
    // The dialog has dropped its back-pointer, which is why neither the second OK nor the
    // destruction added a call.
    EXPECT_EQ(m_dialog.GetParentPopup(), nullptr);
}

TEST_F(DialogPopup, DestructionClosesAPopupThatIsStillOpenAsCancelled)
{
    // No OK or Cancel comes first here, so the destruction itself has to report the close, with ok
    // false.
    ASSERT_TRUE(Open());
    m_dialog.DestroyWindow();
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_FALSE(m_calls[0].ok);
}

TEST(DialogPopupEdit, TheEditTakesTheTextOnlyWhenConfirmed)
{
    const HWND host = ::CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 200, 60, nullptr, nullptr, nullptr, nullptr);
    CZUVIEdit edit;
    edit.Attach(
        ::CreateWindowW(L"Edit", L"before", WS_CHILD | WS_VISIBLE, 4, 4, 120, 20, host, nullptr, nullptr, nullptr));
    CZUVIParentEditPtr backPointer(&edit);
    // With bOK false the text is ignored and the edit keeps "before".
    backPointer.ClosePopup(L"cancelled", FALSE, FALSE);
    CString text;
    backPointer.GetParentText(text);
    EXPECT_EQ(text, CString(L"before"));
    backPointer.ClosePopup(L"confirmed", TRUE, FALSE);
    backPointer.GetParentText(text);
    EXPECT_EQ(text, CString(L"confirmed"));
    CRect rect;
    // The rectangle is in the edit's own client coordinates: created at 4, 4 with a size of 120 by
    // 20, it reports 0, 0, 120, 20.
    EXPECT_EQ(backPointer.GetParentRect(rect), &edit);
    EXPECT_EQ(rect, CRect(0, 0, 120, 20));

    edit.DestroyWindow();
    // The edit object still exists but has no window, and the back-pointer answers null for that.
    EXPECT_EQ(backPointer.GetParentRect(rect), nullptr);
    backPointer.SetParentText(L"gone");  // nothing to write to
    ::DestroyWindow(host);
}
