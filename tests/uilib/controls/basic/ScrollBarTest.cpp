// The library's scroll bar as a real window in its flat look: arrows, page areas and the thumb
// clicked, held and dragged with the real mouse, and what its parent hears.
#include "uilib/controls/basic/ZUVIScrollBar.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"

#include <algorithm>
#include <cstdlib>

using namespace editstest;

namespace scrollbartest
{
constexpr UINT kScrollBarId = 310;
constexpr int kBarWidth = 18;
constexpr int kBarHeight = 200;
constexpr COLORREF kTrack = RGB(250, 250, 250);
constexpr COLORREF kFace = RGB(0, 0, 160);

struct ScrollEvent
{
    int nCode;
    int nPos;
    ULONGLONG tick;
};

// Records the vertical scroll messages its bars send.
class CScrollHost : public CHostWnd
{
public:
    std::vector<ScrollEvent> events;

    int Count(int nCode) const
    {
        return int(
            std::count_if(events.begin(), events.end(), [nCode](const ScrollEvent& e) { return e.nCode == nCode; }));
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_VSCROLL && lParam != 0)
            events.push_back({LOWORD(wParam), short(HIWORD(wParam)), ::GetTickCount64()});
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// The thumb as it looks while the platform's tracking loop holds it.
struct HeldThumb
{
    CWnd* pBar = nullptr;
    CRect rect;
    std::vector<COLORREF> pixels;
} s_heldThumb;

void CALLBACK ReadHeldThumbAndLetGo(HWND, UINT, UINT_PTR nIdEvent, DWORD)
{
    ::KillTimer(nullptr, nIdEvent);
    s_heldThumb.pixels = WindowPixels(*s_heldThumb.pBar, s_heldThumb.rect);
    SendMouse(MOUSEEVENTF_LEFTUP);
}
}  // namespace scrollbartest

using namespace scrollbartest;

class ScrollBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 400, 400), RGB(0xF0, 0xE0, 0xD0)));
        m_bar.m_nVisualStyle = CZUVIScrollBar::StyleFlat;
        m_bar.m_flatColors.clrBackground = kTrack;
        m_bar.m_flatColors.clrFace = kFace;
        m_bar.UpdateFlatColors();
        ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(20, 20, 20 + kBarWidth, 20 + kBarHeight),
                                 &m_host, kScrollBarId));
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 10, 0, 0};
        m_bar.SetScrollInfo(&info);
        PumpFor(50);
    }

    void TearDown() override
    {
        editstest::Release(BarPoint(kBarWidth + 60, 0));
        m_bar.DestroyWindow();
        m_host.DestroyWindow();
        Pump();
    }

    // A point of the bar on the screen, from its client top-left.
    CPoint BarPoint(int x, int y)
    {
        CPoint point(x, y);
        m_bar.ClientToScreen(&point);
        return point;
    }

    int Arrow() const { return ::GetSystemMetrics(SM_CYVSCROLL); }

    // A click, not a hold: the bar's delay and repeat timers cannot step again however slow the run.
    void ClickBar(CPoint ptScreen)
    {
        const testsupport::RepeatTicksHeldBack held(
            m_bar.GetSafeHwnd(), {CZUVIScrollBarImpl::kDelayTimer, CZUVIScrollBarImpl::kRepeatTimer});
        ASSERT_TRUE(held.IsHooked());
        Click(ptScreen);
    }

    CScrollHost m_host;
    CZUVIScrollBar m_bar;
};

TEST_F(ScrollBarTest, PartsAndTheirFlatLook)
{
    const int a = Arrow();
    struct Case
    {
        int y;
        int nPart;
    } cases[] = {{a / 2, CZUVIScrollBarImpl::PartFirstArrow},
                 {kBarHeight - a / 2, CZUVIScrollBarImpl::PartSecondArrow},
                 {a + 3, CZUVIScrollBarImpl::PartThumb},
                 {kBarHeight / 2, CZUVIScrollBarImpl::PartPageAfter}};
    for (const Case& c : cases)
        EXPECT_EQ(m_bar.HitTest(BarPoint(kBarWidth / 2, c.y)), c.nPart) << c.y;
    EXPECT_EQ(m_bar.HitTest(BarPoint(kBarWidth + 5, kBarHeight / 2)), CZUVIScrollBarImpl::PartNone);

    EXPECT_EQ(WindowPixel(m_bar, kBarWidth / 2, a + 3), kFace) << "thumb";
    EXPECT_EQ(WindowPixel(m_bar, kBarWidth / 2, kBarHeight / 2), kTrack) << "page area";

    // Shorter than two arrows: two half-length arrows and no thumb.
    m_bar.SetWindowPos(nullptr, 0, 0, kBarWidth, a, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(30);
    EXPECT_EQ(m_bar.HitTest(BarPoint(kBarWidth / 2, a / 4)), CZUVIScrollBarImpl::PartFirstArrow);
    EXPECT_EQ(m_bar.HitTest(BarPoint(kBarWidth / 2, a - a / 4)), CZUVIScrollBarImpl::PartSecondArrow);
}

TEST_F(ScrollBarTest, ArrowAndPageClicksStepOnceThenEnd)
{
    struct Case
    {
        int y;
        int nCode;
    } cases[] = {{3, SB_LINEUP}, {kBarHeight - 3, SB_LINEDOWN}, {kBarHeight / 2, SB_PAGEDOWN}};
    for (const Case& c : cases)
    {
        m_host.events.clear();
        ClickBar(BarPoint(kBarWidth / 2, c.y));
        ASSERT_EQ(m_host.events.size(), 2u) << c.y;
        EXPECT_EQ(m_host.events[0].nCode, c.nCode);
        EXPECT_EQ(m_host.events[1].nCode, SB_ENDSCROLL);
    }
    m_bar.SetScrollPos(90);
    PumpFor(30);
    m_host.events.clear();
    ClickBar(BarPoint(kBarWidth / 2, Arrow() + 4));
    ASSERT_FALSE(m_host.events.empty());
    EXPECT_EQ(m_host.events[0].nCode, SB_PAGEUP);
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsOnlyWhileOverIt)
{
    const CPoint ptArrow = BarPoint(kBarWidth / 2, kBarHeight - 3);
    Press(ptArrow);
    for (int waited = 0; m_host.Count(SB_LINEDOWN) < 5 && waited < 10000; waited += 10)
        PumpFor(10);
    ASSERT_GE(m_host.Count(SB_LINEDOWN), 5);
    // One step at once, one when the delay ends, then one per repeat period. A loaded machine only
    // delays them, so the test waits for the steps and checks that none came early (20 ms for the
    // clock's granularity).
    const UINT nDelay = std::max(200u, ::GetDoubleClickTime());
    const UINT nRepeat = std::max(::GetDoubleClickTime() / 8, 50u);
    for (size_t k = 1; k < m_host.events.size(); ++k)
    {
        EXPECT_EQ(m_host.events[k].nCode, SB_LINEDOWN) << k;
        EXPECT_GE(long(m_host.events[k].tick - m_host.events[0].tick), long(nDelay + (k - 1) * nRepeat) - 20) << k;
    }

    MoveMouse(BarPoint(kBarWidth + 40, kBarHeight - 3));
    const int nOff = m_host.Count(SB_LINEDOWN);
    PumpFor(int(4 * nRepeat));
    EXPECT_EQ(m_host.Count(SB_LINEDOWN), nOff) << "none while the mouse is off the arrow";
    editstest::Release(BarPoint(kBarWidth + 40, kBarHeight - 3));
    EXPECT_EQ(m_host.events.back().nCode, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, ThumbDragTracksSnapsBackAndSetsThePosition)
{
    const CPoint ptThumb = BarPoint(kBarWidth / 2, Arrow() + 3);
    Press(ptThumb);
    ASSERT_EQ(m_host.events.size(), 1u);
    EXPECT_EQ(m_host.events[0].nCode, SB_THUMBTRACK);
    EXPECT_EQ(m_host.events[0].nPos, 0);

    MoveMouse(ptThumb + CSize(0, 80));
    ASSERT_GE(m_host.events.size(), 2u);
    const int nDragged = m_host.events.back().nPos;
    EXPECT_EQ(m_host.events.back().nCode, SB_THUMBTRACK);
    EXPECT_GT(nDragged, 30);
    EXPECT_LT(nDragged, 70);
    SCROLLINFO info{sizeof info, SIF_TRACKPOS};
    m_bar.GetScrollInfo(&info, SIF_TRACKPOS);
    EXPECT_EQ(info.nTrackPos, nDragged) << "the dragged position while the drag lasts";

    MoveMouse(ptThumb + CSize(160, 80));
    EXPECT_EQ(m_host.events.back().nCode, SB_THUMBTRACK);
    EXPECT_EQ(m_host.events.back().nPos, 0) << "far off the bar the thumb goes back";
    MoveMouse(ptThumb + CSize(0, 81));
    EXPECT_GE(m_host.events.back().nPos, nDragged - 1) << "back near the bar the drag resumes";

    const int nFinal = m_host.events.back().nPos;
    editstest::Release(ptThumb + CSize(0, 81));
    ASSERT_GE(m_host.events.size(), 2u);
    const ScrollEvent& position = m_host.events[m_host.events.size() - 2];
    EXPECT_EQ(position.nCode, SB_THUMBPOSITION);
    EXPECT_EQ(position.nPos, nFinal);
    EXPECT_EQ(m_host.events.back().nCode, SB_ENDSCROLL);
    EXPECT_EQ(m_bar.GetScrollPos(), nFinal);
}

// A themed bar under a theme that does not draw scroll bars is the platform's own: its thumb is the
// visual style's part in its normal, hot and pressed states. A press on it runs the platform's
// tracking loop, so the held thumb is read from a timer that the loop dispatches, which then lets go.
TEST_F(ScrollBarTest, ThemedThumbShowsHoverAndPressUnderTheRealMouse)
{
    m_bar.m_nVisualStyle = CZUVIScrollBar::StyleThemed;
    m_bar.RedrawWindow();
    const int y = Arrow() + 5;
    const CPoint ptThumb = BarPoint(kBarWidth / 2, y);
    const CPoint ptAway = BarPoint(kBarWidth + 60, y);
    s_heldThumb.pBar = &m_bar;
    s_heldThumb.rect.SetRect(0, Arrow(), kBarWidth, Arrow() + 10);
    MoveMouse(ptAway);
    const std::vector<COLORREF> normal = WindowPixels(m_bar, s_heldThumb.rect);
    MoveMouse(ptThumb);
    const std::vector<COLORREF> hot = WindowPixels(m_bar, s_heldThumb.rect);
    PressQueued(ptThumb);
    ::SetTimer(nullptr, 0, 150, ReadHeldThumbAndLetGo);
    PumpFor(600);
    EXPECT_NE(hot, normal) << "hover changes the thumb";
    ASSERT_FALSE(s_heldThumb.pixels.empty()) << "the held thumb was read";
    EXPECT_NE(s_heldThumb.pixels, normal) << "a held thumb differs from a resting one";
    EXPECT_NE(s_heldThumb.pixels, hot) << "and from a hovered one";
}

TEST_F(ScrollBarTest, FlatColoursAreDerivedFromTheBackground)
{
    CZUVIScrollBar bar;
    bar.m_flatColors.clrBackground = RGB(240, 240, 240);
    bar.m_flatColors.bHotFace = TRUE;
    bar.m_flatColors.bGradient = TRUE;
    bar.UpdateFlatColors();
    const CZUVIScrollBar::FlatColors& c = bar.m_flatColors;
    EXPECT_LT(GetRValue(c.clrFace), 240) << "darker than a light background";
    EXPECT_LT(GetRValue(c.clrHotFace), GetRValue(c.clrFace));
    EXPECT_GT(GetRValue(c.clrFaceGradientEnd), GetRValue(c.clrFace));
    EXPECT_NE(c.clrPressedFaceGradientEnd, COLORREF(-1));

    CZUVIScrollBar dark;
    dark.m_flatColors.clrBackground = RGB(30, 30, 30);
    dark.UpdateFlatColors();
    EXPECT_GT(GetRValue(dark.m_flatColors.clrFace), 30) << "lighter than a dark background";
    EXPECT_EQ(dark.m_flatColors.clrHotFace, COLORREF(-1));
}
