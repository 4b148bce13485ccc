/*
 * Checks the four shadow windows around a real top-level window: where they lie, how they are
 * styled, what shows on the screen and how they answer the mouse. The fixture creates an owner for
 * each test, and each test builds its own shadow manager on it. After the owner moves or changes
 * its show state, the tests call RepositionShadows before they look at the shadows again. The
 * owner records forwarded presses, so the tests can compare them with the hit codes.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// An owner that records the non-client presses its shadows pass on instead of starting a resize.
class ShadowOwner : public CWnd
{
public:
    std::vector<std::pair<UINT, WPARAM>> presses;

protected:
    // Returning 0 keeps the two presses from the default handling, which would start a modal
    // sizing loop and hold up the test until the button is released.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK)
        {
            presses.emplace_back(message, wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Empties the message queue without waiting: PeekMessage returns at once when nothing is left,
// where GetMessage would block.
void PumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

class ShadowSides : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIShadowOwner"), L"Owner",
                                     WS_POPUP | WS_BORDER, 200, 150, 300, 200, nullptr, 0));
        // neither active nor resizable: destroying such a window waits for the X server under Wine
        m_owner.ShowWindow(SW_SHOWNA);
    }
    // Runs after the test body has ended, so the local shadow manager is destroyed while the owner
    // window still exists.
    void TearDown() override { m_owner.DestroyWindow(); }

    ShadowOwner m_owner;
};

}  // namespace

TEST_F(ShadowSides, FollowTheOwnerAndPassPressesOn)
{
    CZUVIShadowManager shadows(&m_owner, TRUE);
    // The percentages lie outside their range on purpose: -5 is clamped to 0 and 150 to 100.
    ASSERT_TRUE(shadows.Create(CSize(8, 8), -5, 150));
    EXPECT_EQ(shadows.GetLightestPercent(), 0);
    EXPECT_EQ(shadows.GetDarkestPercent(), 100);
    EXPECT_EQ(shadows.GetBorderSize(), CSize(8, 8));
    EXPECT_EQ(shadows.GetRenderer().GetDepth(), 16);
    shadows.RepositionShadows();
    PumpMessages();

    CRect owner;
    m_owner.GetWindowRect(&owner);
    // Listed in side order: left, top, right, bottom. The top and bottom strips also cover the
    // corners. With the owner at 200,150 to 500,350, the left strip is 192,150 to 200,350 and the
    // top one 192,142 to 508,150.
    const CRect expected[] = {{owner.left - 8, owner.top, owner.left, owner.bottom},
                              {owner.left - 8, owner.top - 8, owner.right + 8, owner.top},
                              {owner.right, owner.top, owner.right + 8, owner.bottom},
                              {owner.left - 8, owner.bottom, owner.right + 8, owner.bottom + 8}};
    for (int side = 0; side < 4; ++side)
    {
        CZUVIShadowSideWnd* wnd = shadows.GetSideWnd(side);
        ASSERT_NE(wnd, nullptr);
        CRect rect;
        wnd->GetWindowRect(&rect);
        EXPECT_EQ(rect, expected[side]) << side;
        EXPECT_TRUE(wnd->IsWindowVisible());
        // Masking first means that all three bits must be set, while other extended styles are
        // ignored.
        EXPECT_EQ(GetWindowLong(wnd->GetSafeHwnd(), GWL_EXSTYLE) & 0x08080080, 0x08080080);
        EXPECT_EQ(::GetWindow(wnd->GetSafeHwnd(), GW_OWNER), m_owner.GetSafeHwnd());
    }

    // the right shadow shows on the screen beside the owner, and nothing beyond it
    COLORREF beyond = CLR_INVALID;
    // The first point is inside the 8-pixel shadow, the second 22 pixels past its outer edge. The
    // second is read again on every check, so both colours come from about the same moment.
    const COLORREF inShadow =
        WaitForScreenPixel(POINT{owner.right + 1, owner.CenterPoint().y},
                           [&](COLORREF pixel)
                           {
                               beyond = ReadScreenPixel(POINT{owner.right + 30, owner.CenterPoint().y});
                               return pixel != beyond;
                           });
    EXPECT_NE(inShadow, beyond);

    // a press in the bottom-right zone of the right shadow resizes from that corner
    CZUVIShadowSideWnd* right = shadows.GetSideWnd(CZUVIShadowSideWnd::Right);
    // HitTest takes screen coordinates. With the owner's right edge at 500 and bottom at 350, this
    // is 504,348, near the lower end of the right strip.
    const CPoint corner(owner.right + 4, owner.bottom - 2);
    EXPECT_EQ(right->HitTest(corner), UINT(HTBOTTOMRIGHT));
    EXPECT_EQ(right->HitTest(CPoint(owner.right + 4, owner.top + 100)), UINT(HTRIGHT));
    EXPECT_EQ(right->HitTest(CPoint(owner.right + 20, owner.top + 100)), UINT(HTNOWHERE));
    EXPECT_EQ(shadows.GetSideWnd(CZUVIShadowSideWnd::Top)->HitTest(CPoint(owner.left, owner.top - 4)), UINT(HTTOPLEFT));
    // The message carries client coordinates: 4,198 in a strip whose origin is 500,150 is the same
    // point as corner. Pumping afterwards lets a posted press arrive before the count is checked.
    right->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, owner.Height() - 2));
    PumpMessages();
    ASSERT_EQ(m_owner.presses.size(), 1u);
    EXPECT_EQ(m_owner.presses[0], std::make_pair(UINT(WM_NCLBUTTONDOWN), WPARAM(HTBOTTOMRIGHT)));

    // the shadow follows a move and hides with a minimised owner
    m_owner.SetWindowPos(nullptr, 260, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    shadows.RepositionShadows();
    PumpMessages();
    CRect moved;
    right->GetWindowRect(&moved);
    m_owner.GetWindowRect(&owner);
    EXPECT_EQ(moved.left, owner.right);
    m_owner.ShowWindow(SW_SHOWMINNOACTIVE);
    shadows.RepositionShadows();
    EXPECT_FALSE(right->IsWindowVisible());
    m_owner.ShowWindow(SW_SHOWNOACTIVATE);
    shadows.RepositionShadows();
    EXPECT_TRUE(right->IsWindowVisible());
    shadows.Show(FALSE);
    EXPECT_FALSE(right->IsWindowVisible());
}

TEST_F(ShadowSides, FixedOwnerGetsBorderPressesOnly)
{
    CZUVIShadowManager shadows(&m_owner, FALSE);
    ASSERT_TRUE(shadows.Create());
    // Create without arguments takes its border size from the owner's frame style.
    EXPECT_EQ(shadows.GetBorderSize(), ZUVIGlobalUtils.CalcFrameBorderSize(m_owner.GetStyle()));
    shadows.RepositionShadows();
    CRect owner;
    m_owner.GetWindowRect(&owner);
    CZUVIShadowSideWnd* bottom = shadows.GetSideWnd(CZUVIShadowSideWnd::Bottom);
    EXPECT_EQ(bottom->HitTest(CPoint(owner.right, owner.bottom + 1)), UINT(HTBORDER));
}

TEST_F(ShadowSides, NoSidesOnA256ColourDisplay)
{
    const int bits = ZUVIGlobalData.bitsPerPixel;
    ZUVIGlobalData.bitsPerPixel = 8;
    CZUVIShadowManager shadows(&m_owner, TRUE);
    EXPECT_FALSE(shadows.Create(CSize(4, 4)));
    // Put back straight after Create, since the colour depth is global and would affect later
    // tests. The check above is an EXPECT, so a failure there still reaches this line.
    ZUVIGlobalData.bitsPerPixel = bits;
    EXPECT_EQ(shadows.GetSideWnd(CZUVIShadowSideWnd::Left)->GetSafeHwnd(), nullptr);
}
