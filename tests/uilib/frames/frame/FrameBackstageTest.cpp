// A ribbon's backstage view hides the frame's bars while it is open. Closing the frame with the view
// open must save the bars as the user left them, and a frame activated again gives the focus back
// to the view that covers its client area. In an MDI frame the detached frames wait while the main
// frame's view is open, and a child that goes closes the view.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

namespace frame_backstage_test
{
using framestest::CFramesTestFrame;

// A toolbar that notes whether it counted as shown each time its state was saved.
class CSaveProbeBar : public CZUVIToolBar
{
public:
    std::vector<BOOL> savedVisible;

    BOOL SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) override
    {
        savedVisible.push_back(IsBarVisible());
        return CZUVIToolBar::SaveState(lpszProfileName, nIndex, uiID);
    }
};

// Gives the frame's ribbon an application button and a backstage with one command.
BOOL AddBackstage(CZUVIRibbonBar& ribbon, CZUVIRibbonMainButton& button)
{
    ribbon.SetApplicationButton(&button, CSize(45, 45));
    CZUVIRibbonBackstageViewPanel* pPanel = ribbon.AddBackstageCategory(L"File", 0);
    if (pPanel == nullptr)
        return FALSE;
    auto* pInfo = new CZUVIRibbonButton(0x8600, L"&Info");
    pInfo->SetInMainPanel(TRUE);
    pPanel->Insert(pInfo, 0);
    ribbon.RecalcAll(TRUE);
    return TRUE;
}

class FrameBackstage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(m_bar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, 0xE820));
        ASSERT_TRUE(m_ribbon.Create(&m_frame));
        ASSERT_TRUE(AddBackstage(m_ribbon, m_button));
        m_frame.RecalcLayout();
        framestest::Settle(m_frame, 100);
    }

    void TearDown() override
    {
        for (CFramesTestFrame* pFrame : {&m_frame, &m_other})
        {
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
        }
        PumpFor(20);
    }

    CZUVIRibbonBackstageView* OpenView()
    {
        EXPECT_TRUE(m_ribbon.ShowBackstageView());
        PumpUntil([&] { return m_frame.GetFrameImpl().GetBackstageView() != nullptr; }, 1500);
        return m_frame.GetFrameImpl().GetBackstageView();
    }

    framestest::CFramesTestApp m_app{L"FrameBackstageTest"};
    CZUVIWorkspace m_workspace;
    CZUVIRibbonMainButton m_button;
    CZUVIRibbonBar m_ribbon;
    CSaveProbeBar m_bar;
    CFramesTestFrame m_frame;
    CFramesTestFrame m_other;
};

TEST_F(FrameBackstage, ClosingTheFrameWithTheViewOpenSavesTheBarsAsShown)
{
    ASSERT_TRUE(m_bar.IsWindowVisible());
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_FALSE(m_bar.IsWindowVisible()) << "the view hides the frame's bars";

    m_frame.SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(m_frame.GetSafeHwnd()));
    EXPECT_EQ(m_bar.savedVisible, std::vector<BOOL>{TRUE});
}

TEST_F(FrameBackstage, ActivatingTheFrameAgainFocusesTheOpenView)
{
    CZUVIRibbonBackstageView* pView = OpenView();
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(m_other.CreateFrame(CRect(680, 60, 880, 260)));
    ASSERT_TRUE(PumpUntil([&] { return ::GetActiveWindow() == m_other.GetSafeHwnd(); }, 1500));

    BringToFront(m_frame.GetSafeHwnd());
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const HWND hFocus = ::GetFocus();
            return hFocus == pView->GetSafeHwnd() || ::IsChild(pView->GetSafeHwnd(), hFocus);
        },
        1500))
        << "the view covers the client area; the focus must not stay on the hidden view";
}
// Esc closes the view also when the focus is outside it, on the ribbon.
TEST_F(FrameBackstage, EscapeOutsideTheViewClosesIt)
{
    ASSERT_NE(OpenView(), nullptr);
    BringToFront(m_frame.GetSafeHwnd());
    m_ribbon.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == m_ribbon.GetSafeHwnd(); }, 1500));
    editstest::SendKey(VK_ESCAPE);
    editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
    EXPECT_TRUE(PumpUntil([&] { return m_frame.GetFrameImpl().GetBackstageView() == nullptr; }, 1500));
}

TEST(FrameBackstageMDI, DetachedFramesWaitWhileTheViewIsOpenAndAChildThatGoesClosesIt)
{
    CZUVIRibbonMainButton button;
    CZUVIRibbonBar ribbon;
    auto* pMain = new CZUVIMDIFrameWnd;  // the window's end deletes it, and its children
    ASSERT_TRUE(pMain->Create(nullptr, L"App", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 840, 640)));
    ASSERT_TRUE(ribbon.Create(pMain));
    ASSERT_TRUE(AddBackstage(ribbon, button));
    pMain->RecalcLayout();
    auto* pFirst = new CZUVIMDIChildWnd;
    auto* pSecond = new CZUVIMDIChildWnd;
    for (CZUVIMDIChildWnd* pChild : {pFirst, pSecond})
        ASSERT_TRUE(pChild->Create(nullptr, L"Doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(10, 10, 310, 210), pMain));
    pMain->EnableDetachedFrames(TRUE);
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pSecond, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    const HWND hDetached = pDetached->GetSafeHwnd();
    BringToFront(pMain->GetSafeHwnd());
    framestest::Settle(*pMain, 100);

    ASSERT_TRUE(ribbon.ShowBackstageView());
    ASSERT_TRUE(PumpUntil([&] { return pMain->GetFrameImpl().GetBackstageView() != nullptr; }, 1500));
    EXPECT_FALSE(::IsWindowEnabled(hDetached));
    EXPECT_TRUE(pMain->IsWindowEnabled()) << "only the detached frames wait";

    pFirst->DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return pMain->GetFrameImpl().GetBackstageView() == nullptr; }, 1500));
    EXPECT_TRUE(::IsWindowEnabled(hDetached));

    if (::IsWindow(hDetached))
        ::DestroyWindow(hDetached);
    pMain->DestroyWindow();
    PumpFor(20);
}
}  // namespace frame_backstage_test
