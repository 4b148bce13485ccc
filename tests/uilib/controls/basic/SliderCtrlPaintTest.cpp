// The themed slider as a real window: its channel, ticks, selection and thumb painted by the theme,
// the thumb's hot, pressed and disabled looks under the real mouse, the channel filled up to the
// position as the thumb is dragged, and painting that leaves device contexts as it found them.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

using namespace editstest;

namespace slider_ctrl_paint_test
{
constexpr UINT kSliderId = 310;
// 200 by 40 pixels in the host, which leaves free host area to the right and below where the mouse
// can be parked.
const CRect kSliderRect(20, 20, 220, 60);
constexpr COLORREF kSelectionColor = RGB(0, 200, 0);

// Each channel is compared on its own, so a large difference in one is not made up for by the
// other two. At the default tolerance a channel of 100 matches 92 to 108.
bool NearColor(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// Records the scroll notifications its sliders send.
class CScrollHost : public CHostWnd
{
public:
    // Only the notification codes, in the order they arrive, so tests can ask for the first and
    // the last of an action.
    std::vector<WORD> scrolls;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_HSCROLL || message == WM_VSCROLL)
            scrolls.push_back(LOWORD(wParam));
        // The message is passed on after it has been recorded, so the host handles it as it would
        // without the recording.
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// Opens the layout the slider paints from, and counts the moves its hook hears of.
class CProbedSlider : public CZUVISliderCtrl
{
public:
    // The layout is calculated anew on each call, so the rectangles and ticks follow the slider's
    // present range, position and size. They are in client coordinates and can be passed straight
    // to WindowPixel.
    CRect Selection() const { return CalcSelectionRect(CalcLayout()); }
    std::vector<int> Ticks() const { return TickPositions(CalcLayout(), FALSE); }
    // The ends are appended after the inner ticks, the left one first, so the list is not in order
    // from left to right.
    std::vector<int> TicksWithEnds() const { return TickPositions(CalcLayout(), TRUE); }
    CRect Thumb() const { return CalcLayout().thumb; }
    CRect Channel() const { return CalcLayout().channel; }
    int nMoves = 0;

protected:
    void OnPositionChanged(int, int) override { ++nMoves; }
};

class SliderCtrlPaint : public testing::Test
{
protected:
    // The classic look, whether or not the system's visual styles are on: its colours are the
    // theme's own answers.
    void SetUp() override
    {
        // The visual manager is shared beyond this fixture, so closing its theme handles outlasts
        // a single slider; TearDown opens them again for the tests that follow.
        Theme().CloseThemeHandles();
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 500, 300), kFace));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        Pump();
        Theme().RefreshThemeHandles();
    }

    void CreateSlider(DWORD dwExtraStyle = 0, BOOL bThemed = TRUE)
    {
        ASSERT_TRUE(m_slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | dwExtraStyle, kSliderRect, &m_host, kSliderId));
        // Theme mode is switched by a message and so needs the window to exist, while the options
        // that tests set on m_slider directly may come before creation.
        m_slider.SendMessage(RUVO_ONSETCONTROLVMMODE, bThemed);
        m_slider.SetRange(0, 100);
        // The middle of the range puts the thumb away from both ends of the channel, where tests
        // read pixels of the channel itself.
        m_slider.SetPos(50);
        PumpFor(60);
    }

    // The mouse helpers take screen points. This one is for places outside the slider,
    // SliderToScreen for points on it.
    CPoint HostToScreen(CPoint pt)
    {
        m_host.ClientToScreen(&pt);
        return pt;
    }

    CPoint SliderToScreen(CPoint pt)
    {
        m_slider.ClientToScreen(&pt);
        return pt;
    }

    COLORREF ThumbCentre()
    {
        // The thumb rectangle is asked for again at each read, so the centre stays right after the
        // thumb has moved.
        return WindowPixel(m_slider, m_slider.Thumb().CenterPoint().x, m_slider.Thumb().CenterPoint().y);
    }

    // An unusual face colour, so that a background painted by the host can be told from the
    // platform's own.
    static constexpr COLORREF kFace = RGB(0xF0, 0xE0, 0xD0);
    CZUVIVisualManager& Theme() { return *CZUVIVisualManager::GetCurrentManager(); }
    CScrollHost m_host;
    CProbedSlider m_slider;
};

TEST_F(SliderCtrlPaint, ChannelAndBackgroundComeFromTheThemeAndTheParent)
{
    CreateSlider();
    const CRect channel = m_slider.Channel();
    ASSERT_FALSE(channel.IsRectEmpty());
    // Ten columns in from the left is clear of the thumb at position 50. A shadowed top row and a
    // highlighted bottom row make the channel look sunken.
    EXPECT_TRUE(NearColor(WindowPixel(m_slider, channel.left + 10, channel.top), ZUVIGlobalData.barShadowColor));
    EXPECT_TRUE(
        NearColor(WindowPixel(m_slider, channel.left + 10, channel.bottom - 1), ZUVIGlobalData.barHighlightColor));
    // A point near the corner lies outside channel, ticks and thumb, so only the background shows
    // there.
    EXPECT_TRUE(NearColor(WindowPixel(m_slider, 1, 1), kFace)) << "the parent paints behind the slider";

    // Switched out of theme mode the platform paints again, with its own face.
    m_slider.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    PumpFor(60);
    EXPECT_FALSE(NearColor(WindowPixel(m_slider, 1, 1), kFace));
}

TEST_F(SliderCtrlPaint, ThumbShowsNormalHotPressedAndDisabled)
{
    CreateSlider();
    // The classic thumb: filled, and outlined one pixel inside the platform's thumb rectangle.
    const auto looksAs = [this](BOOL bHot, BOOL bPressed, BOOL bDisabled)
    {
        // Both colours are asked from the theme for the given state and compared with the screen:
        // the fill at the centre, the outline one column in from the left.
        const CRect thumb = m_slider.Thumb();
        const COLORREF clrFill = Theme().GetSliderCtrlThumbFillColor(&m_slider, bHot, bPressed, bDisabled);
        const COLORREF clrOutline = Theme().GetSliderCtrlBorderColor(&m_slider, bHot, bPressed, bDisabled);
        return NearColor(ThumbCentre(), clrFill) &&
               NearColor(WindowPixel(m_slider, thumb.left + 1, thumb.CenterPoint().y), clrOutline);
    };
    EXPECT_TRUE(looksAs(FALSE, FALSE, FALSE));
    // If the resting and hot colours were alike, the checks below would pass without showing
    // anything.
    ASSERT_FALSE(looksAs(TRUE, FALSE, FALSE)) << "the states must look different for this test";

    const CPoint thumb = SliderToScreen(m_slider.Thumb().CenterPoint());
    MoveMouse(thumb);
    // One pixel further is still on the thumb but changes the cursor's place, so the slider gets
    // another mouse move while hovered.
    MoveMouse(thumb + CSize(1, 0));
    EXPECT_TRUE(m_slider.IsThumbHot());
    EXPECT_TRUE(looksAs(TRUE, FALSE, FALSE));

    // Leaving the slider cools the thumb once the leave notification arrives.
    MoveMouse(HostToScreen(CPoint(300, 150)));
    // The point at 300, 150 is outside the slider. The thumb is not expected to cool at once, so
    // messages are pumped long enough for the leave notification.
    PumpFor(250);
    EXPECT_FALSE(m_slider.IsThumbHot());
    EXPECT_TRUE(looksAs(FALSE, FALSE, FALSE));

    Press(thumb);
    // Has to be checked while the button is still down; Release ends this state.
    EXPECT_TRUE(m_slider.IsThumbPressed());
    EXPECT_TRUE(looksAs(FALSE, TRUE, FALSE));
    Release(thumb);
    EXPECT_FALSE(m_slider.IsThumbPressed());

    // A focused slider that does not fill shows its thumb hot.
    MoveMouse(HostToScreen(CPoint(300, 150)));
    PumpFor(250);
    // The press above gave the slider the focus. With the mouse away again, the hot look that
    // follows can come only from the focus and not from hovering.
    EXPECT_EQ(::GetFocus(), m_slider.GetSafeHwnd());
    EXPECT_TRUE(looksAs(TRUE, FALSE, FALSE));

    m_slider.EnableWindow(FALSE);
    PumpFor(60);
    // Disabling changes the look once more, from the hot one to the disabled one.
    EXPECT_TRUE(looksAs(FALSE, FALSE, TRUE));
}

TEST_F(SliderCtrlPaint, OwnThumbColourAtRestOnly)
{
    m_slider.SetThumbColor(RGB(200, 0, 200));
    CreateSlider();
    // The mouse has not been moved onto the thumb, so it is in its normal state and has the
    // slider's own colour.
    EXPECT_TRUE(NearColor(ThumbCentre(), RGB(200, 0, 200)));
    // Asked with no slider, the theme answers with its plain colour. The same answer for this
    // slider shows that its own colour does not reach the hot state.
    EXPECT_EQ(Theme().GetSliderCtrlThumbFillColor(&m_slider, TRUE, FALSE, FALSE),
              Theme().GetSliderCtrlThumbFillColor(nullptr, TRUE, FALSE, FALSE));
}

TEST_F(SliderCtrlPaint, NoThumbIsNeverDrawnNorHot)
{
    CreateSlider(TBS_NOTHUMB);
    const CRect thumb = m_slider.Thumb();
    const CPoint centre = thumb.CenterPoint();
    // The layout still has a thumb rectangle under this style, so the test can look just inside
    // its top edge and hover over its centre.
    EXPECT_FALSE(NearColor(WindowPixel(m_slider, centre.x, thumb.top + 1),
                           Theme().GetSliderCtrlThumbFillColor(&m_slider, FALSE, FALSE, FALSE)));
    MoveMouse(SliderToScreen(centre));
    MoveMouse(SliderToScreen(centre + CSize(1, 0)));
    EXPECT_FALSE(m_slider.IsThumbHot());
}

TEST_F(SliderCtrlPaint, EveryTickIsDrawnBelowTheThumb)
{
    struct Case
    {
        DWORD dwStyle;
        size_t nTicks;
    };
    // Automatic ticks every 10: nine inner ticks and the two ends; without them only the ends.
    for (const Case& c : {Case{TBS_AUTOTICKS, 11}, Case{0, 2}})
    {
        // TBS_BOTTOM has the value zero, so it only spells out the default side; the ticks are
        // then expected below and not above.
        CreateSlider(c.dwStyle | TBS_BOTTOM);
        m_slider.SetTicFreq(10);
        // At the left end the thumb is out of the way of nearly all ticks, so the gaps beside them
        // can be checked.
        m_slider.SetPos(0);
        m_slider.Invalidate();
        PumpFor(60);

        const std::vector<int> ticks = m_slider.TicksWithEnds();
        ASSERT_EQ(ticks.size(), c.nTicks);
        const CRect thumb = m_slider.Thumb();
        const CRect channel = m_slider.Channel();
        // The end ticks stand where the thumb's centre is at either end of its travel, half a
        // thumb inside the channel. With a channel from 10 to 190 and a thumb 11 wide they would
        // be at 15 and 184, the extra 1 because right is exclusive.
        EXPECT_EQ(ticks[c.nTicks - 2], channel.left + thumb.Width() / 2);
        EXPECT_EQ(ticks[c.nTicks - 1], channel.right - thumb.Width() / 2 - 1);
        // Two rows below the thumb, in the strip where the ticks are drawn.
        const int y = thumb.bottom + 2;
        for (const int p : ticks)
        {
            EXPECT_FALSE(NearColor(WindowPixel(m_slider, p, y), kFace)) << "tick at " << p;
            // Gaps are checked only to the right of the thumb, three columns after a tick, where
            // the parent's face must show again.
            if (p > thumb.right + 2)
            {
                EXPECT_TRUE(NearColor(WindowPixel(m_slider, p + 3, y), kFace)) << "gap after " << p;
            }
        }
        EXPECT_TRUE(NearColor(WindowPixel(m_slider, ticks[0], thumb.top - 2), kFace)) << "no ticks above";
        // The next case creates the same object again with another style.
        m_slider.DestroyWindow();
    }
}

TEST_F(SliderCtrlPaint, SelectionSnapsToTheTicksAroundIt)
{
    CreateSlider(TBS_AUTOTICKS | TBS_ENABLESELRANGE);
    m_slider.SetTicFreq(10);
    m_slider.SetSelectionColor(kSelectionColor);
    const std::vector<int> ticks = m_slider.Ticks();
    ASSERT_EQ(ticks.size(), 9u);

    // Inner ticks stand at 10, 20 ... 90: a start at 15 goes back to just after the tick of 10, an
    // end at 45 forward to the tick of 50.
    m_slider.SendMessage(TBM_SETSEL, TRUE, MAKELPARAM(15, 45));
    const CRect selection = m_slider.Selection();
    // The rectangle begins one column after the tick of 10 and, as right is exclusive, ends one
    // column before the tick of 50. The columns of the ticks themselves stay out.
    EXPECT_EQ(selection.left, ticks[0] + 1);
    EXPECT_EQ(selection.right, ticks[4]);
    // One row is left free at the top and one at the bottom, so the channel's edge lines remain
    // visible.
    EXPECT_EQ(selection.Height(), m_slider.Channel().Height() - 2) << "a selection keeps off the channel's sides";

    // Moves the thumb to the far end, because at 50 it could cover the columns sampled next.
    m_slider.SetPos(100);
    PumpFor(60);
    const int y = m_slider.Channel().CenterPoint().y;
    // Halfway between the ticks of 20 and 30, at about 25, is inside the selection; halfway
    // between 60 and 70, at about 65, is outside.
    EXPECT_TRUE(NearColor(WindowPixel(m_slider, (ticks[1] + ticks[2]) / 2, y), kSelectionColor));
    EXPECT_FALSE(NearColor(WindowPixel(m_slider, (ticks[5] + ticks[6]) / 2, y), kSelectionColor));

    // An empty or reversed selection highlights nothing.
    m_slider.SendMessage(TBM_SETSEL, TRUE, MAKELPARAM(60, 40));
    EXPECT_TRUE(m_slider.Selection().IsRectEmpty());
}

TEST_F(SliderCtrlPaint, SelectionMarksStandAtBothEndsOfTheSelection)
{
    CreateSlider(TBS_ENABLESELRANGE | TBS_BOTTOM);
    // Keeps the thumb away from the marks at 30 and 70.
    m_slider.SetPos(0);
    const CRect thumb = m_slider.Thumb();
    const int d = thumb.Width() / 3;
    const auto marked = [&](int x)
    {
        // A band under the thumb, 2d + 4 columns wide and d + 1 rows high, around x. The pixels
        // unlike the background are counted, so zero means that nothing is drawn there.
        const CRect band(x - d - 2, thumb.bottom + 1, x + d + 2, thumb.bottom + 2 + d);
        return band.Width() * band.Height() - CountWindowPixels(m_slider, band, WindowPixel(m_slider, 1, 1));
    };
    m_slider.SendMessage(TBM_SETSEL, TRUE, MAKELPARAM(30, 70));
    PumpFor(60);
    const CRect selection = m_slider.Selection();
    ASSERT_FALSE(selection.IsRectEmpty());
    EXPECT_GT(marked(selection.left), 0);
    // The mark of the end is looked for d columns right of the selection, the one of the start
    // directly at its left edge.
    EXPECT_GT(marked(selection.right + d), 0);
    EXPECT_EQ(marked(selection.CenterPoint().x), 0);

    m_slider.SendMessage(TBM_CLEARSEL, TRUE);
    PumpFor(60);
    // Uses the rectangle saved earlier, as the cleared slider no longer has a selection to ask
    // for.
    EXPECT_EQ(marked(selection.left), 0);
}

TEST_F(SliderCtrlPaint, DraggingTheThumbNotifiesTheOwnerAndRefillsTheChannel)
{
    m_slider.SetFillToPosition(TRUE);
    m_slider.SetSelectionColor(kSelectionColor);
    CreateSlider(0, FALSE);
    const CRect channel = m_slider.Channel();
    const int y = channel.CenterPoint().y;
    // At seven tenths of the channel, this column is beyond the fill at position 50 and inside it
    // after the drag.
    const int x70 = channel.left + channel.Width() * 7 / 10;
    EXPECT_TRUE(NearColor(WindowPixel(m_slider, channel.left + channel.Width() / 4, y), kSelectionColor))
        << "filling paints even without theme mode";
    EXPECT_FALSE(NearColor(WindowPixel(m_slider, x70, y), kSelectionColor));

    const CPoint from = SliderToScreen(m_slider.Thumb().CenterPoint());
    // Three tenths of the channel take the thumb from 50 to about 80. The test asks for 75 only,
    // which leaves room for rounding.
    Drag(from, from + CSize(channel.Width() * 3 / 10, 0));
    PumpFor(60);
    EXPECT_GE(m_slider.GetPos(), 75);
    EXPECT_GT(m_slider.nMoves, 0);
    ASSERT_FALSE(m_host.scrolls.empty());
    // Tracking may be reported any number of times and anywhere in the list, but the end of
    // tracking has to come last.
    EXPECT_NE(std::find(m_host.scrolls.begin(), m_host.scrolls.end(), WORD(TB_THUMBTRACK)), m_host.scrolls.end());
    EXPECT_EQ(m_host.scrolls.back(), WORD(TB_ENDTRACK));
    EXPECT_TRUE(NearColor(WindowPixel(m_slider, x70, y), kSelectionColor)) << "the fill followed the thumb";

    // Keys move it back, and the fill follows them too.
    m_slider.SetFocus();
    // Emptied so that the first entry afterwards is what the key caused, not a leftover of the
    // drag.
    m_host.scrolls.clear();
    Key(VK_HOME);
    EXPECT_EQ(m_slider.GetPos(), 0);
    EXPECT_EQ(m_host.scrolls.front(), WORD(TB_TOP));
    PumpFor(60);
    EXPECT_FALSE(NearColor(WindowPixel(m_slider, channel.left + channel.Width() / 4, y), kSelectionColor));
}

TEST_F(SliderCtrlPaint, PaintingRestoresTheDeviceContextAndLeaksNoObjects)
{
    m_slider.EnableStepButtons(TRUE, 200, 10);
    m_slider.SetDrawFocus(TRUE);
    // Ticks on both sides, a selection, step buttons, a border and the focus rectangle are
    // switched on together so that one paint goes through as many drawing paths as possible.
    CreateSlider(TBS_AUTOTICKS | TBS_BOTH | TBS_ENABLESELRANGE | WS_BORDER);
    m_slider.SetTicFreq(10);
    m_slider.SendMessage(TBM_SETSEL, FALSE, MAKELPARAM(20, 60));
    m_slider.SetFocus();

    CClientDC screen(&m_slider);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 300, 100));
    // The bitmap is selected out again at the end, because it is destroyed before the DC and
    // cannot be deleted while selected.
    const HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap.GetSafeHandle());
    CRgn clip;
    // Larger than the slider and smaller than the bitmap: it does not cut the drawing, but it is a
    // clip region that painting has to leave in place.
    clip.CreateRectRgn(0, 0, 250, 90);
    dc.SelectClipRgn(&clip);

    // The second round adds the non-client part, which brings in the border.
    for (const LPARAM flags : {LPARAM(PRF_CLIENT), LPARAM(PRF_CLIENT | PRF_NONCLIENT)})
    {
        const DcState before(dc.GetSafeHdc());
        m_slider.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), flags);
        // Counted after a first paint, so objects that are created once and kept do not look like
        // leaks; twenty more paints must not raise the number.
        const DWORD objects = GdiObjectCount();
        for (int i = 0; i < 20; ++i)
            m_slider.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), flags);
        EXPECT_EQ(DcState(dc.GetSafeHdc()).ChangesSince(before), "") << "flags " << flags;
        EXPECT_LE(GdiObjectCount(), objects) << "flags " << flags;
    }
    ::SelectObject(dc.GetSafeHdc(), previous);
}
}  // namespace slider_ctrl_paint_test
