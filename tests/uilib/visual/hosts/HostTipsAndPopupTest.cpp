// The host windows' tips in the info-tip popup driven by the real mouse, a host window floating as
// a popup, and the window that hosts one visual object.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <functional>
#include <vector>

using visualtest::CBoxObject;

namespace
{
// A box that names itself in a tip and answers its three tip colours; it counts the presses it gets.
class CTipBox : public CBoxObject
{
public:
    CTipBox(const CZUVIRect& rect, COLORREF color, CZUVIVisualContainer* pContainer, LPCTSTR text, LPCTSTR description)
        : CBoxObject(rect, color, pContainer), m_strText(text), m_strDescription(description)
    {
    }

    BOOL OnGetToolTip(const CZUVIPoint&, CString& text, CString& description) override
    {
        text = m_strText;
        description = m_strDescription;
        return TRUE;
    }
    COLORREF GetColorAtPoint(const CZUVIPoint&, int kind) override
    {
        return kind == 1 ? RGB(250, 240, 200) : kind == 2 ? RGB(20, 20, 20) : RGB(40, 40, 120);
    }
    BOOL OnMouseDown(int button, const CZUVIPoint&) override
    {
        presses += button == 0;
        return TRUE;
    }

    CString m_strText;
    CString m_strDescription;
    int presses = 0;
};

// Pumps until the condition holds or a deadline passes; the condition's last answer.
bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs = 2000)
{
    const DWORD start = ::GetTickCount();
    while (!done())
    {
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        editstest::PumpFor(10);
    }
    return true;
}

CPoint CursorPos()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}

CPoint TopLeft(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.TopLeft();
}
}  // namespace

class HostTipsTest : public visualtest::ContainerFixture
{
protected:
    void CreateTipBoxes()
    {
        CreateCtrl();
        m_ctrl.SetInfoTipMode(TRUE);
        m_red =
            new CTipBox(CZUVIRect(40., 40., 140., 140.), RGB(255, 0, 0), &Container(), L"Red box", L"Holds the value");
        m_blue = new CTipBox(CZUVIRect(200., 40., 300., 140.), RGB(0, 0, 255), &Container(), L"Blue box", L"");
        m_ctrl.RedrawWindow();
        // The cursor may stand where the next test hovers: a move there would be no move.
        editstest::MoveMouse(Screen(20, 20));
        editstest::PumpFor(50);
    }

    CZUVIPopupWindow* WaitForTip(LPCTSTR text)
    {
        WaitFor([&] { return m_ctrl.GetInfoTip() != nullptr && TipText() == text; });
        return m_ctrl.GetInfoTip();
    }

    CString TipText()
    {
        CZUVIPopupWindow* pTip = m_ctrl.GetInfoTip();
        return pTip != nullptr && pTip->GetDialog() != nullptr ? pTip->GetDialog()->GetParams().strText : CString();
    }

    CTipBox* m_red = nullptr;
    CTipBox* m_blue = nullptr;
};

// The cursor moves up and to the left of a shown tip: a move onto the tip would leave the window.
TEST_F(HostTipsTest, InfoTipShowsFollowsAndGoesWithTheTextUnderTheCursor)
{
    CreateTipBoxes();
    editstest::MoveMouse(Screen(120, 120));
    CZUVIPopupWindow* pTip = WaitForTip(L"Red box\r\n\r\nHolds the value");
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(TopLeft(*pTip), CursorPos() + CSize(20, 20));
    EXPECT_TRUE(pTip->HasCustomColors());
    EXPECT_EQ(pTip->GetCustomColors().clrFill, RGB(250, 240, 200));
    EXPECT_EQ(pTip->GetCustomColors().clrText, RGB(20, 20, 20));
    // Without a callout the border is the visual's own.
    EXPECT_EQ(pTip->GetCustomColors().clrBorder, RGB(40, 40, 120));
    EXPECT_EQ(pTip->GetTailPosition(), CZUVIPopupWindow::TailNone);
    EXPECT_EQ(pTip->GetAutoCloseTime(), 0);
    EXPECT_EQ(pTip->GetCloseButton(), nullptr);

    // The same text at another place: the popup follows the cursor.
    editstest::MoveMouse(Screen(70, 65));
    EXPECT_TRUE(WaitFor([&] { return m_ctrl.GetInfoTip() == pTip && TopLeft(*pTip) == CursorPos() + CSize(20, 20); }));

    // Another text without a description: the same popup, no blank lines.
    editstest::MoveMouse(Screen(250, 60));
    ASSERT_EQ(WaitForTip(L"Blue box"), pTip);
    EXPECT_EQ(TopLeft(*pTip), CursorPos() + CSize(20, 20));

    // No text where nothing is: the popup goes with its window.
    const HWND hTip = pTip->GetSafeHwnd();
    editstest::MoveMouse(Screen(20, 20));
    EXPECT_TRUE(WaitFor([&] { return m_ctrl.GetInfoTip() == nullptr; }));
    EXPECT_FALSE(::IsWindow(hTip));

    // Back on a box after the empty text, its tip shows again.
    editstest::MoveMouse(Screen(120, 120));
    EXPECT_NE(WaitForTip(L"Red box\r\n\r\nHolds the value"), nullptr);
}

TEST_F(HostTipsTest, CalloutPointsAtTheCursorAndAClickHidesTheTip)
{
    CreateTipBoxes();
    m_ctrl.SetInfoTipCallout(CZUVIPopupWindow::TailTopLeft, 10);
    m_ctrl.SetInfoTipColors(RGB(255, 255, 255), COLORREF(-1), COLORREF(-1));
    editstest::MoveMouse(Screen(120, 120));
    CZUVIPopupWindow* pTip = WaitForTip(L"Red box\r\n\r\nHolds the value");
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->GetTailPosition(), CZUVIPopupWindow::TailTopLeft);
    const int tail = pTip->GetTailSize();
    // Made at the place 20 right of and below the cursor, with its tail's tip 20 below that.
    EXPECT_EQ(TopLeft(*pTip), CursorPos() + CSize(20 - tail, 40));
    EXPECT_EQ(pTip->GetCustomColors().clrFill, RGB(255, 255, 255));
    EXPECT_EQ(pTip->GetCustomColors().clrText, RGB(20, 20, 20));
    // A dark border is lightened beside a callout.
    EXPECT_EQ(pTip->GetCustomColors().clrBorder, CZUVIDrawManager::ColorMakeLighter(RGB(40, 40, 120), .4));

    // Following, the tail's tip stands 20 below the cursor.
    editstest::MoveMouse(Screen(70, 65));
    EXPECT_TRUE(
        WaitFor([&] { return m_ctrl.GetInfoTip() == pTip && TopLeft(*pTip) == CursorPos() + CSize(-tail, 20); }));

    const HWND hTip = pTip->GetSafeHwnd();
    editstest::Click(Screen(70, 65));
    EXPECT_EQ(m_ctrl.GetInfoTip(), nullptr);
    EXPECT_FALSE(::IsWindow(hTip));
    EXPECT_EQ(m_red->presses, 1);
}

TEST_F(HostTipsTest, DestroyingTheFrameFirstLeavesTheHostWithoutATip)
{
    CreateTipBoxes();
    editstest::MoveMouse(Screen(120, 120));
    CZUVIPopupWindow* pTip = WaitForTip(L"Red box\r\n\r\nHolds the value");
    ASSERT_NE(pTip, nullptr);
    const HWND hTip = pTip->GetSafeHwnd();
    // The popup belongs to the top-level window: it goes, and deletes itself, before the host.
    m_host.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hTip));
    EXPECT_EQ(m_ctrl.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_ctrl.GetInfoTip(), nullptr);
}

namespace
{
// A popup host that reports its deletion.
class CPopupHost : public CZUVIVisualContainerCtrl
{
public:
    explicit CPopupHost(bool& deleted) : m_deleted(deleted) {}
    ~CPopupHost() override { m_deleted = true; }

    bool& m_deleted;
    std::vector<WPARAM> m_floatStatus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_FLOATSTATUS)
            m_floatStatus.push_back(wParam);
        return CZUVIVisualContainerCtrl::WindowProc(message, wParam, lParam);
    }
};

CPopupHost* CreatePopupHost(bool& deleted, CWnd* pOwner, DWORD flags)
{
    auto* pHost = new CPopupHost(deleted);
    pHost->SetPopup(TRUE, flags);
    // A popup whose window cannot be made has deleted itself.
    if (!pHost->CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIVisualCtrl"), L"", WS_POPUP | WS_VISIBLE,
                         CRect(600, 100, 800, 250), pOwner, 0))
        return nullptr;
    editstest::PumpFor(30);
    return pHost;
}
}  // namespace

TEST_F(HostTipsTest, PopupHostClosesWithTheApplicationUnlessAskedToStay)
{
    CreateCtrl();
    bool keptDeleted = false;
    CPopupHost* pKept = CreatePopupHost(keptDeleted, &m_host, 1);
    ASSERT_NE(pKept, nullptr);
    const HWND hKept = pKept->GetSafeHwnd();
    bool closedDeleted = false;
    CPopupHost* pClosed = CreatePopupHost(closedDeleted, &m_host, 0);
    ASSERT_NE(pClosed, nullptr);
    const HWND hClosed = pClosed->GetSafeHwnd();
    // The popup got its container and its rectangle like a child host.
    EXPECT_EQ(pClosed->GetVisualContainer()->GetRect(), CZUVIRect(0., 0., 200., 150.));

    for (HWND hWnd : {hKept, hClosed, m_ctrl.GetSafeHwnd()})
        ::SendMessageW(hWnd, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_TRUE(WaitFor([&] { return closedDeleted; }));
    EXPECT_FALSE(::IsWindow(hClosed));
    editstest::PumpFor(50);
    EXPECT_TRUE(::IsWindow(hKept));
    EXPECT_FALSE(keptDeleted);
    EXPECT_TRUE(::IsWindow(m_ctrl.GetSafeHwnd()));

    ::DestroyWindow(hKept);
    EXPECT_TRUE(keptDeleted);
}

TEST_F(HostTipsTest, PopupHostFollowsTheFloatStatusItIsSent)
{
    CreateCtrl();
    bool deleted = false;
    CPopupHost* pPlain = CreatePopupHost(deleted, &m_host, 1);
    ASSERT_NE(pPlain, nullptr);
    pPlain->SendMessage(WM_FLOATSTATUS, FS_HIDE);
    EXPECT_FALSE(pPlain->IsWindowVisible());
    pPlain->SendMessage(WM_FLOATSTATUS, FS_SHOW);
    EXPECT_TRUE(pPlain->IsWindowVisible());
    pPlain->SendMessage(WM_FLOATSTATUS, FS_DISABLE);
    EXPECT_FALSE(pPlain->IsWindowEnabled());
    pPlain->SendMessage(WM_FLOATSTATUS, FS_ENABLE);
    EXPECT_TRUE(pPlain->IsWindowEnabled());
    // The notify style a host takes is the synchronised-activation bit of a floating window.
    EXPECT_NE(pPlain->GetStyle() & MFS_SYNCACTIVE, 0u);
    EXPECT_NE(pPlain->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE), 0);
    pPlain->ModifyStyle(MFS_SYNCACTIVE, 0);
    EXPECT_EQ(pPlain->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE), 0);
    // Created while its owner (the fixture's front window) was active, it took the active caption.
    ASSERT_FALSE(pPlain->m_floatStatus.empty());
    EXPECT_EQ(pPlain->m_floatStatus.front(), WPARAM(FS_ACTIVATE));
    // A child host is no popup: the message gets the default answer.
    EXPECT_EQ(m_ctrl.SendMessage(WM_FLOATSTATUS, FS_HIDE), 0);
    EXPECT_TRUE(m_ctrl.IsWindowVisible());

    pPlain->DestroyWindow();
    EXPECT_TRUE(deleted);
}

namespace
{
// A tip box that reports its deletion.
class CCountedBox : public CTipBox
{
public:
    CCountedBox(bool& deleted) : CTipBox(CZUVIRect(), RGB(0, 160, 0), nullptr, L"Green", L""), m_deleted(deleted) {}
    ~CCountedBox() override { m_deleted = true; }

    bool& m_deleted;
};
}  // namespace

TEST(VisualCtrlTest, HostsOneObjectThatFillsItAndTakesItsInput)
{
    visualtest::CVisualHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 400, 300)));
    bool deleted = false;
    {
        CZUVIVisualCtrl ctrl;
        auto* pBox = new CCountedBox(deleted);
        ctrl.SetVisual(pBox);
        ASSERT_TRUE(ctrl.CreateCustomControl(CRect(10, 10, 210, 160), &host, 1));
        editstest::PumpFor(50);
        // An object without a rectangle takes the client area.
        EXPECT_EQ(pBox->GetRect(), CZUVIRect(0., 0., 200., 150.));
        EXPECT_EQ(pBox->GetOwner(), &ctrl);
        EXPECT_EQ(ctrl.GetVisualObject(), pBox);
        CPoint centre(100, 75);
        ctrl.ClientToScreen(&centre);
        EXPECT_EQ(WaitForScreenPixel(centre, RGB(0, 160, 0)), RGB(0, 160, 0));

        editstest::Click(centre);
        EXPECT_EQ(pBox->presses, 1);
        EXPECT_FALSE(ctrl.IsCaptured());
        CString text;
        CString description;
        EXPECT_TRUE(ctrl.OnGetToolTip(CZUVIPoint(100., 75.), text, description));
        EXPECT_EQ(text, L"Green");
        EXPECT_FALSE(ctrl.OnGetToolTip(CZUVIPoint(250., 75.), text, description));
        EXPECT_EQ(ctrl.GetColorAtPoint(CZUVIPoint(100., 75.), 1), RGB(250, 240, 200));

        ctrl.DestroyWindow();
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
    host.DestroyWindow();
    editstest::PumpFor(20);
}

namespace
{
// Counts the steps that follow the window's creation.
class CCountingHost : public CZUVIVisualContainerCtrl
{
public:
    void OnAfterCreate() override
    {
        ++afterCreate;
        CZUVIVisualContainerCtrl::OnAfterCreate();
    }
    void AttachVisual() override
    {
        ++attached;
        CZUVIVisualContainerCtrl::AttachVisual();
    }

    int afterCreate = 0;
    int attached = 0;
};
}  // namespace

TEST(VisualCtrlTest, ACreatedHostRunsItsCreationStepsOnce)
{
    visualtest::CVisualHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(100, 100, 400, 300)));
    CCountingHost ctrl;
    ASSERT_TRUE(ctrl.CreateCustomControl(CRect(0, 0, 200, 100), &host, 1));
    EXPECT_EQ(ctrl.afterCreate, 1);
    EXPECT_EQ(ctrl.attached, 1);
    EXPECT_NE(ctrl.GetStyle() & SS_NOTIFY, 0u);
    ctrl.DestroyWindow();
    host.DestroyWindow();
    editstest::PumpFor(20);
}
