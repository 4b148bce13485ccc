// The in-place tip over cut-off items, on real windows under Xvfb: shown over the item, hidden
// when the text fits, kept on the work area, and mouse input handed to the owner.
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"

#include "platform/mfc/MfcGdi.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// Notes where a button press handed on by the tip lands, in the owner's client coordinates.
class CRecordingOwner : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The casts to short keep the sign: without them -3 would be read as 65533.
        if (message == WM_LBUTTONDOWN)
            clickPoint = CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CPoint clickPoint{-1, -1};
};

class InPlaceToolTipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, CRect(50, 50, 650, 450), nullptr, 0));
        ASSERT_TRUE(m_tip.CreateForOwner(&m_owner));
        m_work = CRect();
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_work, 0);
    }
    void TearDown() override
    {
        // The tip goes before the owner it was created for.
        m_tip.DestroyWindow();
        m_owner.DestroyWindow();
    }

    CRect TipRect() const
    {
        CRect rect;
        m_tip.GetWindowRect(rect);
        return rect;
    }

    CRecordingOwner m_owner;
    CZUVIInplaceToolTipCtrl m_tip;
    CRect m_work;
    const CString m_longText = L"someone.with.a.rather.long.name@example-mail-domain.test";
};

TEST_F(InPlaceToolTipTest, CutOffTextIsShownOverTheItemOnce)
{
    // Screen coordinates, 60 wide: too narrow for the long text, so the tip has to be wider than
    // the item.
    const CRect item(100, 100, 160, 118);
    ASSERT_TRUE(m_tip.Track(item, m_longText));
    EXPECT_TRUE(m_tip.IsWindowVisible());
    EXPECT_EQ(TipRect().TopLeft(), item.TopLeft());
    EXPECT_EQ(TipRect().Height(), item.Height());
    EXPECT_GT(TipRect().Width(), item.Width());
    EXPECT_FALSE(::GetFocus() == m_tip.GetSafeHwnd());

    // Hidden behind the control's back. If Track showed the tip again for the same item and text,
    // it would be visible below.
    m_tip.ShowWindow(SW_HIDE);
    EXPECT_TRUE(m_tip.Track(item, m_longText));
    EXPECT_FALSE(m_tip.IsWindowVisible());  // the same item again changes nothing
}

TEST_F(InPlaceToolTipTest, TextThatFitsHidesTheTipAndClearsIt)
{
    ASSERT_TRUE(m_tip.Track(CRect(100, 100, 160, 118), m_longText));
    EXPECT_FALSE(m_tip.Track(CRect(100, 130, 500, 148), L"a@b.test"));
    EXPECT_FALSE(m_tip.IsWindowVisible());
    EXPECT_STREQ(m_tip.GetText(), L"");
    // The same fitting text is tracked after all when the last argument is FALSE.
    EXPECT_TRUE(m_tip.Track(CRect(100, 130, 500, 148), L"a@b.test", FALSE));
}

TEST_F(InPlaceToolTipTest, TipIsKeptOnTheWorkArea)
{
    // The item starts 40 from the right edge, so the tip has to move left until its right edge
    // meets the work area's.
    ASSERT_TRUE(m_tip.Track(CRect(m_work.right - 40, 200, m_work.right - 10, 218), m_longText));
    EXPECT_EQ(TipRect().right, m_work.right);

    m_tip.m_bMultiLine = TRUE;
    // Three lines cannot fit in the 12 pixels left below the item's top, so the tip moves up.
    ASSERT_TRUE(m_tip.Track(CRect(300, m_work.bottom - 12, 330, m_work.bottom - 2), L"one\ntwo\nthree"));
    EXPECT_EQ(TipRect().bottom, m_work.bottom);
}

TEST_F(InPlaceToolTipTest, LineFeedMakesTheTextMultiLine)
{
    // Before the first Track the format is single-line; the line feed alone switches it, as
    // m_bMultiLine is not set here.
    EXPECT_TRUE(m_tip.GetDrawFormat(FALSE) & DT_SINGLELINE);
    const CRect item(100, 100, 400, 118);
    ASSERT_TRUE(m_tip.Track(item, L"first line\nsecond line"));
    EXPECT_FALSE(m_tip.GetDrawFormat(FALSE) & DT_SINGLELINE);
    EXPECT_TRUE(m_tip.GetDrawFormat(FALSE) & DT_WORDBREAK);
    EXPECT_GT(TipRect().Height(), item.Height());
}

TEST_F(InPlaceToolTipTest, ClickOnTheTipHidesItAndReachesTheOwnerAtTheSamePoint)
{
    ASSERT_TRUE(m_tip.Track(CRect(100, 100, 160, 118), m_longText));
    MSG msg{m_tip.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 4), 0, {}};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&msg));
    EXPECT_FALSE(m_tip.IsWindowVisible());
    // Point (5, 4) of a tip at (100, 100) is (105, 104) on the screen, and (55, 54) in the owner
    // at (50, 50).
    CPoint expected(105, 104);
    m_owner.ScreenToClient(&expected);
    EXPECT_EQ(m_owner.clickPoint, expected);
}
}  // namespace
