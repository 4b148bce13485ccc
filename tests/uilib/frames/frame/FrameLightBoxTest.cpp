// The frame keeps the one light box it shows: above the frame's other windows after sizing, caption
// clicks and restore, laid out again when the frame moves, and able to keep the frame open by
// refusing to end.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/controls/dialogs/ZUVILightBoxShadow.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include <functional>

#include <gtest/gtest.h>

namespace frame_light_box_test
{
// A light box whose cancel can be refused, as a dialog with unsaved input would.
class CRefusingLightBox : public CZUVILightBoxDialog
{
public:
    using CZUVILightBoxDialog::CZUVILightBoxDialog;
    void OnCancel() override
    {
        if (!bRefuse)
            CZUVILightBoxDialog::OnCancel();
    }
    BOOL bRefuse = TRUE;
};

std::function<void()> g_modalStep;
void CALLBACK RunModalStep(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    const std::function<void()> step = std::move(g_modalStep);
    g_modalStep = nullptr;
    if (step)
        step();
}

// TRUE when the first window lies above the second in the z-order.
bool IsAbove(HWND hUpper, HWND hLower)
{
    for (HWND hWnd = ::GetWindow(hUpper, GW_HWNDNEXT); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        if (hWnd == hLower)
            return true;
    return false;
}

class FrameLightBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(30, 30, 630, 480)));
        m_app.App().m_pMainWnd = &m_frame;
        m_options.openDuration = 0;
        m_options.closeDuration = 0;
    }
    void TearDown() override
    {
        m_app.App().m_pMainWnd = nullptr;
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    CZUVIFrameImpl& Impl() { return m_frame.GetFrameImpl(); }

    framestest::CFramesTestApp m_app{L"FrameLightBox"};
    framestest::CFramesTestFrame m_frame;
    CZUVILightBoxOptions m_options;
};
}  // namespace frame_light_box_test

using namespace frame_light_box_test;

TEST_F(FrameLightBox, ARefusingLightBoxKeepsTheFrameOpenAndTheFrameEndsItWithItsResult)
{
    CRefusingLightBox dialog(0, nullptr, &m_options);
    BOOL bStepRan = FALSE;
    g_modalStep = [&]
    {
        bStepRan = TRUE;
        EXPECT_EQ(Impl().GetLightBoxDialog(), &dialog);
        m_frame.SendMessage(WM_CLOSE);
        EXPECT_TRUE(::IsWindow(m_frame.GetSafeHwnd()));
        EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd()));
        EXPECT_EQ(Impl().GetLightBoxDialog(), &dialog);
        EXPECT_FALSE(Impl().CloseLightBoxDialog(IDOK));

        dialog.bRefuse = FALSE;
        EXPECT_TRUE(Impl().CloseLightBoxDialog(IDOK));
        EXPECT_EQ(Impl().GetLightBoxDialog(), nullptr);
    };
    ::SetTimer(nullptr, 0, 100, RunModalStep);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(bStepRan);
    EXPECT_EQ(Impl().GetLightBoxDialog(), nullptr);
    // Without a light box the frame has nothing to ask.
    EXPECT_TRUE(Impl().CloseLightBoxDialog());
}

TEST_F(FrameLightBox, SizingCaptionClicksAndRestoreBringTheLightBoxAboveItsShadow)
{
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &m_options);  // modeless: deletes itself
    ASSERT_TRUE(pDialog->Create());
    ASSERT_EQ(Impl().GetLightBoxDialog(), pDialog);
    const HWND hDialog = pDialog->GetSafeHwnd();
    const HWND hShadow = pDialog->GetShadow()->GetSafeHwnd();
    const struct
    {
        const char* name;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"sizing starts", WM_ENTERSIZEMOVE, 0},
        {"sizing ends", WM_EXITSIZEMOVE, 0},
        {"caption click", WM_NCLBUTTONDOWN, HTNOWHERE},
        {"restore", WM_SYSCOMMAND, SC_RESTORE},
    };
    for (const auto& c : cases)
    {
        ::SetWindowPos(hShadow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_TRUE(IsAbove(hShadow, hDialog)) << c.name;
        m_frame.SendMessage(c.message, c.wParam, 0);
        EXPECT_TRUE(IsAbove(hDialog, hShadow)) << c.name;
    }
    pDialog->DestroyWindow();
    EXPECT_EQ(Impl().GetLightBoxDialog(), nullptr);
}

TEST_F(FrameLightBox, TheLightBoxFollowsTheFrameWhenItMovesOrChangesSize)
{
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &m_options);
    ASSERT_TRUE(pDialog->Create());
    CRect before;
    pDialog->GetWindowRect(before);
    CRect frame;
    m_frame.GetWindowRect(frame);

    m_frame.SetWindowPos(nullptr, frame.left + 40, frame.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect after;
    pDialog->GetWindowRect(after);
    EXPECT_EQ(after, before + CPoint(40, 30));

    // Wider by 100: the shadow covers the new client area and the light box stays inside it.
    m_frame.SetWindowPos(nullptr, 0, 0, frame.Width() + 100, frame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CRect client;
    m_frame.GetClientRect(client);
    m_frame.ClientToScreen(client);
    EXPECT_EQ(framestest::WindowRectOf(*pDialog->GetShadow()), client);
    CRect wider;
    pDialog->GetWindowRect(wider);
    CRect inside;
    EXPECT_TRUE(inside.IntersectRect(wider, client));
    EXPECT_EQ(inside, wider);
    EXPECT_GE(wider.Width(), after.Width());
    pDialog->DestroyWindow();
}
