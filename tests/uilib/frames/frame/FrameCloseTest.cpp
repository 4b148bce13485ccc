// A close that reaches the frame while dialogs run their modal loops over it: the dialogs are
// cancelled, the code that opened them still finds its frame, and the frame closes after them; a
// dialog that refuses to end keeps the frame open.

#include "tests/uilib/frames/FramesTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace frame_close_test
{
std::map<UINT_PTR, std::function<void()>> g_steps;

void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    const std::function<void()> step = std::move(g_steps[id]);
    g_steps.erase(id);
    step();
}

// Runs the step from whatever message loop runs next: the one of the dialog about to be shown.
void RunInNextLoop(std::function<void()> step)
{
    g_steps[::SetTimer(nullptr, 0, 50, RunStep)] = std::move(step);
}

// A shown dialog with a Cancel button, built in memory; it records its name when cancelled, or
// refuses to end.
class CCloseTestDialog : public CDialog
{
public:
    CCloseTestDialog(CWnd* pParent, std::vector<CString>& cancelled, LPCWSTR lpszName)
        : m_template(WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 60), m_cancelled(cancelled), m_strName(lpszName)
    {
        m_template.Item(L"BUTTON", L"Cancel", IDCANCEL, BS_PUSHBUTTON, 40, 30, 40, 14);
        InitModalIndirect(m_template.Get(), pParent);
    }

    void OnCancel() override
    {
        if (bRefuse)
            return;
        m_cancelled.push_back(m_strName);
        CDialog::OnCancel();
    }

    BOOL bRefuse = FALSE;

private:
    DialogTemplateBuilder m_template;
    std::vector<CString>& m_cancelled;
    CString m_strName;
};

class FrameClose : public ::testing::Test
{
protected:
    // As the application's main window: destroyed, it ends the loops that run over it.
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 600, 420)));
        m_app.App().m_pMainWnd = &m_frame;
    }
    void TearDown() override
    {
        m_app.App().m_pMainWnd = nullptr;
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    framestest::CFramesTestApp m_app{L"FrameClose"};
    framestest::CFramesTestFrame m_frame;
    std::vector<CString> m_cancelled;
};
}  // namespace frame_close_test

using namespace frame_close_test;

TEST_F(FrameClose, AClosePostedOverNestedDialogsCancelsThemAndClosesTheFrameAfterTheirOpeners)
{
    const HWND hFrame = m_frame.GetSafeHwnd();
    CCloseTestDialog outer(&m_frame, m_cancelled, L"outer");
    INT_PTR innerResult = 0;
    BOOL bFrameAfterInner = FALSE;
    RunInNextLoop(
        [&]
        {
            CCloseTestDialog inner(&outer, m_cancelled, L"inner");
            RunInNextLoop([&] { ::PostMessageW(hFrame, WM_CLOSE, 0, 0); });
            innerResult = inner.DoModal();
            bFrameAfterInner = ::IsWindow(hFrame);
        });
    EXPECT_EQ(IDCANCEL, outer.DoModal());
    EXPECT_EQ(IDCANCEL, innerResult);
    EXPECT_EQ((std::vector<CString>{L"inner", L"outer"}), m_cancelled);
    EXPECT_TRUE(bFrameAfterInner) << "the inner dialog's opener runs on in its frame";
    EXPECT_TRUE(::IsWindow(hFrame)) << "the outer dialog's opener runs on in its frame";
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hFrame); })) << "then the frame closes";
}

TEST_F(FrameClose, ADialogThatRefusesToEndKeepsTheFrameOpen)
{
    const HWND hFrame = m_frame.GetSafeHwnd();
    CCloseTestDialog dialog(&m_frame, m_cancelled, L"refusing");
    dialog.bRefuse = TRUE;
    BOOL bShownAfterClose = FALSE;
    RunInNextLoop(
        [&]
        {
            m_frame.SendMessage(WM_CLOSE);
            bShownAfterClose = dialog.IsWindowVisible();
            dialog.EndDialog(IDOK);
        });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(bShownAfterClose);
    EXPECT_TRUE(m_cancelled.empty());
    PumpFor(100);
    EXPECT_TRUE(::IsWindow(hFrame));
}
