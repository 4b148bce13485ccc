// The library's slider: its step buttons and keyboard shortcuts move the thumb by the step, and the
// owner hears of every move as it does of the platform's own keyboard and mouse steps.
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace SliderCtrlTest
{
constexpr WORD kSliderId = 500, kVerticalId = 501;

// Records the scroll notifications and capture releases the sliders send.
class ScrollRecordingDialog : public CZUVIDialog
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HSCROLL || message == WM_VSCROLL)
            scrolls.push_back(LOWORD(wParam));
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UINT(NM_RELEASEDCAPTURE))
            ++releasedCaptures;
        return CZUVIDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<WORD> scrolls;
    int releasedCaptures = 0;
};

// Opens the step buttons' rectangles to the test, and records every move with its time, when a press
// reached the slider and where the thumb stood when a release did.
class ProbedSlider : public CZUVISliderCtrl
{
public:
    CRect ScreenButton(int button)
    {
        CRect rect = button == MinusButton ? m_rectMinus : m_rectPlus;
        ClientToScreen(rect);
        return rect;
    }
    std::vector<std::pair<int, int>> moves;
    std::vector<DWORD> moveTicks;
    DWORD pressTick = 0;
    int posAtRelease = -1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN)
            pressTick = ::GetTickCount();
        if (message == WM_LBUTTONUP)
            posAtRelease = GetPos();
        return CZUVISliderCtrl::WindowProc(message, wParam, lParam);
    }
    void OnPositionChanged(int nOldPos, int nNewPos) override
    {
        moves.emplace_back(nOldPos, nNewPos);
        moveTicks.push_back(::GetTickCount());
    }
};

// A real press or release of the left button where the cursor stands.
void SendLeftButton(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

class SliderCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU, 220, 120);
        builder.Item(TRACKBAR_CLASSW, L"", kSliderId, TBS_HORZ | WS_TABSTOP, 10, 10, 180, 24)
            .Item(TRACKBAR_CLASSW, L"", kVerticalId, TBS_VERT | WS_TABSTOP, 195, 10, 20, 100);
        ASSERT_TRUE(m_dialog.CreateIndirect(builder.Get()));
        m_dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_vertical.SubclassDlgItem(kVerticalId, &m_dialog);
        CRect verticalClient;
        m_vertical.GetClientRect(verticalClient);
        m_verticalHeight = verticalClient.Height();

        m_slider.EnableStepButtons(TRUE, 200, 10);
        m_vertical.EnableStepButtons(TRUE, 200, 10);
        ASSERT_TRUE(m_slider.SubclassDlgItem(kSliderId, &m_dialog));
        m_slider.SetRange(0, 100);
        m_slider.SetPos(50);
        m_dialog.ShowWindow(SW_SHOW);
        BringToFront(m_dialog.GetSafeHwnd());
        PumpFor(100);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    ScrollRecordingDialog m_dialog;
    ProbedSlider m_slider;
    ProbedSlider m_vertical;
    int m_verticalHeight = 0;
};

TEST_F(SliderCtrl, KeysMoveTheThumbByTheStepAndNotifyTheOwner)
{
    m_slider.SetFocus();
    SendKeys({VK_SUBTRACT});
    EXPECT_EQ(m_slider.GetPos(), 40);
    SendKeys({VK_ADD, VK_ADD});
    EXPECT_EQ(m_slider.GetPos(), 60);
    SendKeys({VK_RIGHT});
    EXPECT_EQ(m_slider.GetPos(), 61);
    EXPECT_GE(m_dialog.scrolls.size(), 4u);
    EXPECT_EQ(m_slider.moves.back(), std::make_pair(60, 61));

    // Near an end the step stops there.
    m_slider.SetPos(5);
    SendKeys({VK_SUBTRACT});
    EXPECT_EQ(m_slider.GetPos(), 0);
    m_slider.SetPos(95);
    SendKeys({VK_ADD});
    EXPECT_EQ(m_slider.GetPos(), 100);
}

TEST_F(SliderCtrl, AClickOnAStepButtonMovesOneStep)
{
    // Clicks, not holds: with an interval longer than any click, a slow run's pumping between the
    // press and the release cannot reach a repeat.
    m_slider.EnableStepButtons(TRUE, 60000, 10);
    PumpFor(50);
    const CRect plus = m_slider.ScreenButton(ProbedSlider::PlusButton);
    ASSERT_FALSE(plus.IsRectEmpty());
    ::SetCursorPos(plus.CenterPoint().x, plus.CenterPoint().y);
    PumpFor(50);
    ClickAt(plus.CenterPoint());
    EXPECT_EQ(m_slider.GetPos(), 60);
    EXPECT_EQ(m_dialog.releasedCaptures, 1);
    EXPECT_FALSE(m_dialog.scrolls.empty());

    const CRect minus = m_slider.ScreenButton(ProbedSlider::MinusButton);
    ClickAt(minus.CenterPoint());
    ClickAt(minus.CenterPoint());
    EXPECT_EQ(m_slider.GetPos(), 40);

    // A click on the channel is the platform's page step, still seen by the position hook.
    m_slider.moves.clear();
    CRect channel;
    m_slider.GetChannelRect(channel);
    m_slider.ClientToScreen(channel);
    ClickAt(CPoint(channel.right - 4, channel.CenterPoint().y));
    EXPECT_GT(m_slider.GetPos(), 40);
    EXPECT_FALSE(m_slider.moves.empty());
}

TEST_F(SliderCtrl, HoldingAStepButtonRepeatsAndTheReleaseAddsNoStep)
{
    const CRect plus = m_slider.ScreenButton(ProbedSlider::PlusButton);
    ::SetCursorPos(plus.CenterPoint().x, plus.CenterPoint().y);
    // Hovering a step button gives the slider the mouse; a press before that would miss the button.
    ASSERT_TRUE(PumpUntil([&] { return ::GetCapture() == m_slider.GetSafeHwnd(); }));
    m_slider.moves.clear();
    SendLeftButton(MOUSEEVENTF_LEFTDOWN);
    constexpr size_t kRepeats = 3;
    ASSERT_TRUE(PumpUntil([&] { return m_slider.moves.size() >= kRepeats; }, 10000)) << m_slider.moves.size();
    SendLeftButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return m_dialog.releasedCaptures > 0; }));

    EXPECT_EQ(m_slider.GetPos(), m_slider.posAtRelease) << "the release added a step";
    EXPECT_EQ(m_dialog.releasedCaptures, 1);
    // Every repeat moves on by one step from 50, and a timer may run late but never early: repeat k comes no sooner
    // than k intervals of 200 ms after the press (less the clock's granularity).
    for (size_t k = 0; k < m_slider.moves.size(); ++k)
    {
        EXPECT_EQ(m_slider.moves[k].second, 50 + 10 * int(k + 1)) << k;
        EXPECT_GE(long(m_slider.moveTicks[k] - m_slider.pressTick), long(200 * (k + 1)) - 20) << k;
    }
}

TEST_F(SliderCtrl, AVerticalSliderGivesItsButtonsRoomAtBothEnds)
{
    CRect client;
    m_vertical.GetClientRect(client);
    const int size = ZUVIGlobalUtils.ScaleForDpi(20);
    EXPECT_NEAR(client.Height(), m_verticalHeight - 2 * size, 1);
    const CRect minus = m_vertical.ScreenButton(ProbedSlider::MinusButton);
    ASSERT_FALSE(minus.IsRectEmpty());
    EXPECT_EQ(m_vertical.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(minus.CenterPoint().x, minus.CenterPoint().y)),
              HTBORDER);
}
}  // namespace SliderCtrlTest
