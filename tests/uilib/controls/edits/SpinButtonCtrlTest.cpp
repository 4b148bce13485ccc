// The themed spin as a real window beside a themed edit: it changes its buddy by mouse and keyboard,
// tracks its pressed and hot halves for the theme, and continues the buddy's frame.
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/edits/ZUVIEdit.h"

using namespace editstest;

namespace SpinButtonCtrlTest
{
constexpr UINT kBuddyId = 301;
constexpr UINT kSpinId = 302;

class SpinTest : public HostedTest
{
protected:
    void TearDown() override
    {
        m_spin.DestroyWindow();
        m_edit.DestroyWindow();
        HostedTest::TearDown();
    }

    void CreateSpin(DWORD dwExtraStyle = UDS_ALIGNRIGHT)
    {
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                    CRect(20, 20, 140, 44), &m_host, kBuddyId));
        m_edit.SetFont(&ZUVIGlobalData.regularFont);
        ASSERT_TRUE(m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | dwExtraStyle,
                                  CRect(140, 20, 180, 44), &m_host, kSpinId));
        if ((dwExtraStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) != 0)
            m_spin.SetBuddy(&m_edit);
        m_spin.SetRange(0, 10);
        m_spin.SetPos(5);
        m_spin.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        m_spin.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(60);
    }

    // A point a quarter into the first or the second half, on the screen.
    CPoint HalfPoint(bool bFirst)
    {
        CRect rect;
        m_spin.GetClientRect(rect);
        const bool bHorizontal = (m_spin.GetStyle() & UDS_HORZ) != 0;
        CPoint pt = rect.CenterPoint();
        if (bHorizontal)
            pt.x = bFirst ? rect.right - rect.Width() / 4 : rect.left + rect.Width() / 4;
        else
            pt.y = bFirst ? rect.top + rect.Height() / 4 : rect.bottom - rect.Height() / 4;
        m_spin.ClientToScreen(&pt);
        return pt;
    }

    CString BuddyText()
    {
        CString strText;
        m_edit.GetWindowText(strText);
        return strText;
    }

    COLORREF SpinPixel(int x, int y)
    {
        HDC hdc = ::GetDC(m_spin.GetSafeHwnd());
        const COLORREF clr = ::GetPixel(hdc, x, y);
        ::ReleaseDC(m_spin.GetSafeHwnd(), hdc);
        return clr;
    }

    static UINT HoverTime()
    {
        UINT nTime = 400;
        ::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &nTime, 0);
        return nTime;
    }

    size_t BuddyChanges() const
    {
        size_t n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kBuddyId && command.nCode == EN_CHANGE;
        return n;
    }

    CZUVIEdit m_edit;
    CZUVISpinButtonCtrl m_spin;
};
}  // namespace SpinButtonCtrlTest

using SpinButtonCtrlTest::SpinTest;

TEST_F(SpinTest, ClicksAndArrowKeysStepTheBuddyAndTellTheOwner)
{
    CreateSpin();
    // Clicks, not holds: the platform control's own repeat cannot step again however slow the run.
    const testsupport::RepeatTicksHeldBack held(m_spin.GetSafeHwnd());
    ASSERT_TRUE(held.IsHooked());
    Click(HalfPoint(true));
    EXPECT_EQ(m_spin.GetPos(), 6);
    EXPECT_EQ(BuddyText(), L"6");
    EXPECT_GE(BuddyChanges(), 1u);
    Click(HalfPoint(false));
    Click(HalfPoint(false));
    EXPECT_EQ(m_spin.GetPos(), 4);

    m_edit.SetFocus();
    Key(VK_UP);
    EXPECT_EQ(m_spin.GetPos(), 5);
    EXPECT_EQ(BuddyText(), L"5");
    EXPECT_EQ(m_spin.GetState() & ~(CZUVISpinButtonCtrl::FirstHot | CZUVISpinButtonCtrl::SecondHot), 0);
}

TEST_F(SpinTest, PressedLookFollowsTheMouseAndLeavingClearsOnlyTheHotLook)
{
    CreateSpin();
    const COLORREF clrRaised = SpinPixel(2, 2);
    Press(HalfPoint(true));
    EXPECT_EQ(m_spin.GetState(), CZUVISpinButtonCtrl::FirstPressed | CZUVISpinButtonCtrl::FirstHot);
    // The theme draws the pressed button sunken: its top-left edge turns to the shadow colour.
    EXPECT_EQ(clrRaised, ZUVIGlobalData.barHighlightColor);
    EXPECT_EQ(SpinPixel(2, 2), ZUVIGlobalData.barShadowColor);

    MoveMouse(HalfPoint(false));
    EXPECT_EQ(m_spin.GetState(), CZUVISpinButtonCtrl::SecondPressed | CZUVISpinButtonCtrl::SecondHot);
    CPoint ptOutside = HalfPoint(true) + CSize(0, -60);
    MoveMouse(ptOutside);
    EXPECT_EQ(m_spin.GetState(), 0);
    Release(ptOutside);
    EXPECT_EQ(SpinPixel(2, 2), ZUVIGlobalData.barHighlightColor);

    MoveMouse(HalfPoint(false));
    EXPECT_EQ(m_spin.GetState(), CZUVISpinButtonCtrl::SecondHot);
    MoveMouse(ptOutside);
    // Wine checks for a mouse that left on a timer of the hover time.
    PumpFor(int(HoverTime()) + 100);
    EXPECT_EQ(m_spin.GetState(), 0);

    m_spin.EnableWindow(FALSE);
    EXPECT_EQ(m_spin.GetState(), CZUVISpinButtonCtrl::Disabled);
}

TEST_F(SpinTest, AHorizontalSpinsFirstButtonIsItsRightHalf)
{
    CreateSpin(UDS_HORZ);
    // The press stays down while its look is read: the platform control's own repeat must not
    // step meanwhile, however slow the run.
    const testsupport::RepeatTicksHeldBack held(m_spin.GetSafeHwnd());
    ASSERT_TRUE(held.IsHooked());
    Press(HalfPoint(true));
    EXPECT_EQ(m_spin.GetState() & 3, CZUVISpinButtonCtrl::FirstPressed);
    Release(HalfPoint(true));
    EXPECT_EQ(m_spin.GetPos(), 6);
    Click(HalfPoint(false));
    EXPECT_EQ(m_spin.GetPos(), 5);
}

TEST_F(SpinTest, AnAttachedSpinNarrowsItsThemedBuddysFrame)
{
    CreateSpin();
    EXPECT_TRUE(m_edit.IsNarrowRightEdge());
    // An edit of the same place and size without a spin has 2 pixels more of client width.
    CRect rectBuddy;
    m_edit.GetWindowRect(rectBuddy);
    m_host.ScreenToClient(rectBuddy);
    CZUVIEdit probe;
    ASSERT_TRUE(probe.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, rectBuddy, &m_host, 399));
    CRect rectProbe, rectClient;
    probe.GetClientRect(rectProbe);
    m_edit.GetClientRect(rectClient);
    EXPECT_EQ(rectClient.Width(), rectProbe.Width() - 2);
    probe.DestroyWindow();

    // Outside theme mode the spin leaves its buddy alone.
    CZUVIEdit plain;
    CZUVISpinButtonCtrl plainSpin;
    ASSERT_TRUE(
        plain.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(20, 60, 140, 84), &m_host, 398));
    ASSERT_TRUE(plainSpin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, CRect(140, 60, 180, 84), &m_host, 397));
    plainSpin.SetBuddy(&plain);
    plainSpin.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpFor(40);
    EXPECT_FALSE(plain.IsNarrowRightEdge());
    plainSpin.DestroyWindow();
    plain.DestroyWindow();
}
