// The progress bar's painting as a real window: frame and fill at the range's start, middle and
// end, the shine that sweeps the filled part (and is gone at the end of the range), marquees that
// move over time and stop for good with the window, and painting that leaves device contexts as it
// found them.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"

#include <cstdlib>
#include <vector>

using namespace editstest;

namespace progress_ctrl_paint_test
{
constexpr UINT kProgressId = 320;
// The sampled points follow from this size: with a range of 0 to 100, one step of the position is
// two columns, so position 50 fills about 100 of the 200.
constexpr int kWidth = 200;
constexpr int kHeight = 20;

// All three channels must agree within the tolerance, so 200 matches 208 but not 209. The channel
// values are promoted to int before the subtraction, which is why a negative difference is handled
// by abs.
bool NearColor(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// The plain sum of the channels, from 0 for black to 765 for white.
int Brightness(COLORREF clr)
{
    return GetRValue(clr) + GetGValue(clr) + GetBValue(clr);
}

// Counts the animation ticks of its dots.
class CCountingProgress : public CZUVIProgressCtrl
{
public:
    // Belongs to the object and not to its window, so it can still be read after DestroyWindow and
    // has to be reset by a test that creates the window again.
    int nMarqueeSteps = 0;
    void OnMarqueeStep() override { ++nMarqueeSteps; }
};

class ProgressCtrlPaint : public HostedTest
{
protected:
    // Options that must hold for the first paint are set on m_progress before this call. The
    // function has to return void because ASSERT_TRUE leaves it with a plain return.
    void CreateProgress(DWORD dwExtraStyle = 0)
    {
        ASSERT_TRUE(m_progress.Create(WS_CHILD | WS_VISIBLE | dwExtraStyle, CRect(10, 10, 10 + kWidth, 10 + kHeight),
                                      &m_host, kProgressId));
        // Lets the first paint happen before a test reads pixels.
        PumpFor(50);
    }

    // The middle row of the bar as it is on the screen, read in one go.
    std::vector<COLORREF> MiddleRow()
    {
        // A window DC starts at the window's top-left corner, so index x of the result is column x
        // of the whole bar, frame included.
        HDC hdcWindow = ::GetWindowDC(m_progress.GetSafeHwnd());
        // The row is copied with a single BitBlt because the bar is animated: reading 200 pixels
        // one after another could mix columns of different frames.
        HDC hdcRow = ::CreateCompatibleDC(hdcWindow);
        HBITMAP hRow = ::CreateCompatibleBitmap(hdcWindow, kWidth, 1);
        // The old bitmap is selected back before GetDIBits, which requires that the bitmap it
        // reads is not selected into a device context.
        const HGDIOBJ previous = ::SelectObject(hdcRow, hRow);
        ::BitBlt(hdcRow, 0, 0, kWidth, 1, hdcWindow, 0, kHeight / 2, SRCCOPY);
        ::SelectObject(hdcRow, previous);
        BITMAPINFO info{};
        // One row at 32 bits without compression gives exactly one DWORD per column, which is the
        // size of the buffer below.
        info.bmiHeader = {sizeof info.bmiHeader, kWidth, 1, 1, 32, BI_RGB};
        std::vector<DWORD> bits(kWidth);
        ::GetDIBits(hdcRow, hRow, 0, 1, bits.data(), &info, DIB_RGB_COLORS);
        ::DeleteObject(hRow);
        ::DeleteDC(hdcRow);
        ::ReleaseDC(m_progress.GetSafeHwnd(), hdcWindow);
        std::vector<COLORREF> row;
        // A DIB pixel has red in bits 16 to 23, where a COLORREF has blue, so the outer channels
        // are swapped. Pure red arrives as 0x00FF0000; GetBValue yields 255 and the result is
        // RGB(255, 0, 0).
        for (const DWORD bgr : bits)
            row.push_back(RGB(GetBValue(bgr), GetGValue(bgr), GetRValue(bgr)));
        return row;
    }

    // Whether, within the time, a pixel of the filled part up to the edge turns lighter than the fill.
    bool ShineSeenWithin(DWORD dwMilliseconds, int nFilledRight)
    {
        const int nFill = Brightness(ZUVIGlobalData.highlightColor);
        // The elapsed time is an unsigned difference, so it stays right when the tick count wraps
        // around.
        const DWORD dwStart = ::GetTickCount();
        // The row is examined at least once, even for a time of zero.
        do
        {
            const std::vector<COLORREF> row = MiddleRow();
            // A few columns at either side are left out so that the frame and the fill's edge are
            // not taken for the shine. With an edge at 120, columns 3 to 117 are examined. A sum
            // more than 30 above the fill is about 10 per channel, beyond NearColor's tolerance.
            for (int x = 3; x < nFilledRight - 2; ++x)
                if (Brightness(row[x]) > nFill + 30)
                    return true;
            // Pumping is what lets the animation advance between two looks; a plain sleep would
            // show the same frame again.
            PumpFor(20);
        } while (::GetTickCount() - dwStart <= dwMilliseconds);
        return false;
    }

    // The first column of the middle row in the fill colour, -1 when none.
    int FirstFilledColumn()
    {
        const std::vector<COLORREF> row = MiddleRow();
        for (int x = 0; x < kWidth; ++x)
            if (NearColor(row[x], ZUVIGlobalData.highlightColor))
                return x;
        return -1;
    }

    CCountingProgress m_progress;
};

TEST_F(ProgressCtrlPaint, FrameAndFillAtStartMiddleAndEnd)
{
    m_progress.SetVisualManagerStyle(TRUE);
    // Without glide and shine the fill stands at its final edge in one flat colour, so single
    // pixels can be compared.
    m_progress.SetGlide(FALSE);
    m_progress.SetShine(FALSE);
    CreateProgress();
    const COLORREF clrFill = ZUVIGlobalData.highlightColor;
    struct Case
    {
        int nPos;
        bool bQuarterFilled;
        bool bThreeQuartersFilled;
        bool bEndFilled;
    };
    // The samples are at columns 50, 150 and 197. Position 50 ends near column 100 and reaches
    // only the first of them, while position 100 reaches all three.
    for (const Case& c : {Case{0, false, false, false}, Case{50, true, false, false}, Case{100, true, true, true}})
    {
        m_progress.SetPos(c.nPos);
        PumpFor(50);
        EXPECT_EQ(NearColor(WindowPixel(m_progress, kWidth / 4, kHeight / 2), clrFill), c.bQuarterFilled) << c.nPos;
        EXPECT_EQ(NearColor(WindowPixel(m_progress, kWidth * 3 / 4, kHeight / 2), clrFill), c.bThreeQuartersFilled)
            << c.nPos;
        EXPECT_EQ(NearColor(WindowPixel(m_progress, kWidth - 3, kHeight / 2), clrFill), c.bEndFilled) << c.nPos;
        // Opposite corners have the shadow and the highlight colour, the look of a sunken frame.
        // They are checked at all three positions, so a fill that runs over the frame is noticed.
        EXPECT_TRUE(NearColor(WindowPixel(m_progress, 0, 0), ZUVIGlobalData.barShadowColor)) << c.nPos;
        EXPECT_TRUE(NearColor(WindowPixel(m_progress, kWidth - 1, kHeight - 1), ZUVIGlobalData.barHighlightColor))
            << c.nPos;
    }
}

TEST_F(ProgressCtrlPaint, ShineSweepsTheFillAndIsGoneAtTheEnd)
{
    m_progress.SetVisualManagerStyle(TRUE);
    // The fill must reach column 120 at once, since the search for the shine takes that edge as
    // given.
    m_progress.SetGlide(FALSE);
    CreateProgress();
    m_progress.SetPos(60);
    EXPECT_FALSE(ShineSeenWithin(450, kWidth * 6 / 10)) << "the first pass is dark";
    EXPECT_TRUE(ShineSeenWithin(1200, kWidth * 6 / 10)) << "the second pass shines";

    // Reaching the end while the shine shows stops it, and nothing of it stays behind.
    m_progress.SetPos(100);
    // Time for the repaint at the new position. The search that follows looks at once and then for
    // 1500 ms, so it catches both a leftover highlight and a shine that starts again.
    PumpFor(30);
    EXPECT_FALSE(ShineSeenWithin(1500, kWidth));
}

TEST_F(ProgressCtrlPaint, ChunkMarqueeMovesAlongTheBar)
{
    m_progress.SetVisualManagerStyle(TRUE);
    CreateProgress(PBS_MARQUEE);
    m_progress.SetMarquee(TRUE, 0);
    PumpFor(300);
    const int nFirst = FirstFilledColumn();
    PumpFor(300);
    const int nSecond = FirstFilledColumn();
    // Without this, a bar that shows no chunk at the first look would give -1 and could still pass
    // the comparison below.
    ASSERT_GE(nFirst, 0);
    EXPECT_NE(nSecond, nFirst);
    // Looks half a bar away from the chunk's left edge, wrapping at the end: a chunk that starts
    // at 150 is checked at (150 + 100) % 200 = 50.
    EXPECT_FALSE(
        NearColor(WindowPixel(m_progress, (nSecond + kWidth / 2) % kWidth, kHeight / 2), ZUVIGlobalData.highlightColor))
        << "a chunk, not the whole bar";
}

TEST_F(ProgressCtrlPaint, MarqueesStopForGoodWhenTheWindowGoes)
{
    for (const int nLook :
         {CZUVIProgressCtrl::MarqueeChunk, CZUVIProgressCtrl::MarqueeDots, CZUVIProgressCtrl::MarqueeBand})
    {
        m_progress.SetMarqueeLook(nLook);
        m_progress.SetVisualManagerStyle(TRUE);
        // One object serves all three looks, so the steps counted for an earlier look must not
        // count for this one.
        m_progress.nMarqueeSteps = 0;
        CreateProgress(PBS_MARQUEE);
        m_progress.SetMarquee(TRUE, 0);
        PumpFor(600);
        const bool bDots = nLook == CZUVIProgressCtrl::MarqueeDots;
        // The dots report progress through the step hook, the other two looks through the marquee
        // counter.
        EXPECT_GT(bDots ? m_progress.nMarqueeSteps : m_progress.GetMarqueeCounter(), 0) << "look " << nLook;

        m_progress.DestroyWindow();
        // The values are taken after the window is gone, so ticks handled before that do not
        // matter. The wait is as long as the one that showed movement above.
        const int nSteps = m_progress.nMarqueeSteps;
        const int nCounter = m_progress.GetMarqueeCounter();
        PumpFor(600);
        EXPECT_EQ(m_progress.nMarqueeSteps, nSteps) << "look " << nLook;
        EXPECT_EQ(m_progress.GetMarqueeCounter(), nCounter) << "look " << nLook;
        for (int i = 0; i < CZUVIProgressCtrl::kDotCount; ++i)
            EXPECT_EQ(m_progress.GetDot(i).GetPos(), -1) << "look " << nLook;
    }
}

TEST_F(ProgressCtrlPaint, PaintingRestoresTheDeviceContextAndLeaksNoObjects)
{
    CClientDC screen(&m_host);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // Made from the host's DC and not from dc, because a new memory DC holds a monochrome bitmap
    // and would give a monochrome one here.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, kWidth + 20, kHeight + 20));
    // Kept to be selected back at the end: the bitmap is destroyed before dc, and GDI does not
    // delete a bitmap that is still selected.
    const HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap.GetSafeHandle());
    CRgn clip;
    // Four rows shorter than the bar, so painting meets a clip region that cuts into it and has to
    // leave that region in place.
    clip.CreateRectRgn(0, 0, kWidth, kHeight - 4);
    dc.SelectClipRgn(&clip);

    // Filled with a glide and the shine on its way; then each marquee look running.
    const auto paintTwentyTimes = [&](const char* what)
    {
        const DcState before(dc.GetSafeHdc());
        // One paint goes ahead of the object count, so that objects created once and kept are not
        // counted as leaks.
        m_progress.SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
        const DWORD objects = GdiObjectCount();
        for (int i = 0; i < 20; ++i)
        {
            m_progress.SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
            // Lets the animation move on, so the twenty paints are not all of the same frame.
            PumpFor(10);
        }
        EXPECT_EQ(DcState(dc.GetSafeHdc()).ChangesSince(before), "") << what;
        EXPECT_LE(GdiObjectCount(), objects) << what;
    };
    m_progress.SetVisualManagerStyle(TRUE);
    m_progress.SetOnGlass(TRUE);
    CreateProgress();
    m_progress.SetPos(60);
    PumpFor(700);
    paintTwentyTimes("filled");
    // The same object is created again below, which needs its old window to be gone.
    m_progress.DestroyWindow();

    for (const int nLook :
         {CZUVIProgressCtrl::MarqueeChunk, CZUVIProgressCtrl::MarqueeDots, CZUVIProgressCtrl::MarqueeBand})
    {
        m_progress.SetMarqueeLook(nLook);
        CreateProgress(PBS_MARQUEE);
        m_progress.SetMarquee(TRUE, 0);
        // The dots get more time than the other looks, to have come into the bar before painting
        // is checked.
        PumpFor(nLook == CZUVIProgressCtrl::MarqueeDots ? 1300 : 300);
        paintTwentyTimes(nLook == CZUVIProgressCtrl::MarqueeChunk  ? "chunk"
                         : nLook == CZUVIProgressCtrl::MarqueeDots ? "dots"
                                                                   : "band");
        m_progress.DestroyWindow();
    }
    ::SelectObject(dc.GetSafeHdc(), previous);
}
}  // namespace progress_ctrl_paint_test
