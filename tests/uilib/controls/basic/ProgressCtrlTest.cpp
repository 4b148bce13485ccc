// The library's progress bar as a real window: its filled part painted by the theme, the glide of a
// rising position, the gradient band marquee moving on its timer, the flying dots, and the shine
// strip's shape.
#include "uilib/controls/basic/ZUVIProgressCtrl.h"

#include "tests/uilib/controls/EditsTestSupport.h"

#include <cmath>

using namespace editstest;

namespace progressctrltest
{
constexpr UINT kProgressId = 300;
constexpr int kWidth = 200;
constexpr int kHeight = 20;
// Dark, so that the light centre of the band stands out clearly in LightestColumn.
constexpr COLORREF kBandColor = RGB(0, 0, 200);

// Within a few steps of each channel: the screen may dither or round blended colours.
bool NearColor(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// The column of the middle row whose colour is lightest: where the band's light centre is.
int LightestColumn(CWnd& wnd)
{
    int nBest = -1;
    // Starts below the darkest possible sum, so even a black column at 0 is accepted. The strict
    // comparison below keeps the leftmost of equally light columns.
    int nBestSum = -1;
    // Every second column is enough to follow a movement and halves the pixel reads; the result is
    // therefore an even column. No messages are pumped in between.
    for (int x = 0; x < kWidth; x += 2)
    {
        const COLORREF clr = WindowPixel(wnd, x, kHeight / 2);
        const int nSum = GetRValue(clr) + GetGValue(clr) + GetBValue(clr);
        if (nSum > nBestSum)
        {
            nBestSum = nSum;
            nBest = x;
        }
    }
    return nBest;
}
}  // namespace progressctrltest

using namespace progressctrltest;

class ProgressCtrlTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // A test whose creation failed has no window to destroy. The bar goes before the base
        // class tears down its host.
        if (::IsWindow(m_progress.GetSafeHwnd()))
            m_progress.DestroyWindow();
        HostedTest::TearDown();
    }

    // Creates the bar with whatever look and options the test has set on m_progress beforehand,
    // then pumps messages so that it has painted. A bar created with none of them set is unthemed.
    void CreateProgress(DWORD dwExtraStyle = 0)
    {
        ASSERT_TRUE(m_progress.Create(WS_CHILD | WS_VISIBLE | dwExtraStyle, CRect(10, 10, 10 + kWidth, 10 + kHeight),
                                      &m_host, kProgressId));
        PumpFor(50);
    }

    CZUVIProgressCtrl m_progress;
};

TEST_F(ProgressCtrlTest, ThemePaintsTheFilledPartUpToThePosition)
{
    m_progress.SetVisualManagerStyle(TRUE);
    m_progress.SetGlide(FALSE);
    // The shine would lighten parts of the fill and the glide would delay its edge; both would
    // disturb the comparison of single pixels.
    m_progress.SetShine(FALSE);
    CreateProgress();
    m_progress.SetPos(50);
    PumpFor(50);

    CRect rectWindow;
    m_progress.GetWindowRect(rectWindow);
    m_progress.ScreenToClient(rectWindow);
    EXPECT_EQ(rectWindow.Width(), kWidth) << "no system border";
    const COLORREF clrFill = ZUVIGlobalData.highlightColor;
    // At position 50 the fill ends near column 100, so column 50 lies inside it and column 150
    // outside.
    EXPECT_TRUE(NearColor(WindowPixel(m_progress, kWidth / 4, kHeight / 2), clrFill));
    EXPECT_FALSE(NearColor(WindowPixel(m_progress, kWidth * 3 / 4, kHeight / 2), clrFill));
    EXPECT_FALSE(m_progress.IsMarqueeRunning());
}

TEST_F(ProgressCtrlTest, RisingPositionGlidesFallingJumps)
{
    m_progress.SetVisualManagerStyle(TRUE);
    m_progress.SetShine(FALSE);
    CreateProgress();
    const COLORREF clrFill = ZUVIGlobalData.highlightColor;

    m_progress.SetPos(80);
    // Read before any message is pumped, so the glide has been set up but has not advanced on a
    // timer yet.
    const int nStep = m_progress.GetGlideStep();
    EXPECT_GT(nStep, 0);
    // The way is 200 * 80 / 100 = 160 pixels and a step is at most a tenth of it, 16 pixels, so
    // the glide takes ten steps or more.
    EXPECT_LE(nStep, kWidth * 80 / 100 / 10);
    // Long enough for a few steps only. Column 150 lies shortly before the target of 160, so it is
    // unfilled on the way and filled at the end.
    PumpFor(60);
    EXPECT_LT(m_progress.GetGlidePos(), kWidth * 3 / 4) << "still on its way";
    EXPECT_FALSE(NearColor(WindowPixel(m_progress, kWidth * 3 / 4, kHeight / 2), clrFill));
    PumpFor(800);
    // A step of 0 means that no glide is going on.
    EXPECT_EQ(m_progress.GetGlideStep(), 0);
    EXPECT_TRUE(NearColor(WindowPixel(m_progress, kWidth * 3 / 4, kHeight / 2), clrFill));

    m_progress.SetPos(10);
    EXPECT_EQ(m_progress.GetGlideStep(), 0) << "a falling position does not glide";
    // From 10 to 12 is 4 pixels on a bar 200 wide, which is below the limit of ten.
    m_progress.SetPos(12);
    EXPECT_EQ(m_progress.GetGlideStep(), 0) << "a rise under ten pixels jumps";
    PumpFor(50);
    // Column 100 was filled at position 80 and is well beyond the 24 pixels of position 12, so a
    // fill that was not erased would show here.
    EXPECT_FALSE(NearColor(WindowPixel(m_progress, kWidth / 2, kHeight / 2), clrFill));
}

TEST_F(ProgressCtrlTest, BandMarqueeMovesOnItsTimer)
{
    m_progress.SetMarqueeLook(CZUVIProgressCtrl::MarqueeBand);
    m_progress.SetBarColor(kBandColor);
    CreateProgress(PBS_MARQUEE);
    // The band is painted by the control itself although theme mode was never switched on, unlike
    // the chunk look.
    EXPECT_TRUE(m_progress.IsOwnPainted());
    m_progress.SetMarquee(TRUE, 0);
    EXPECT_TRUE(m_progress.IsMarqueeRunning());

    // The band's light centre is inside the bar from about a third of the counter on.
    for (int waited = 0; waited < 3000 && m_progress.GetMarqueeCounter() < 40; waited += 10)
        PumpFor(10);
    const int nCounter = m_progress.GetMarqueeCounter();
    // The wait above ends at 40 or after about 3 seconds of pumping; a marquee that never gets
    // there stops the test here, before the columns are compared.
    ASSERT_GE(nCounter, 40);
    const int nFirst = LightestColumn(m_progress);
    PumpFor(200);
    EXPECT_NE(m_progress.GetMarqueeCounter(), nCounter);
    const int nSecond = LightestColumn(m_progress);
    // Expects growth and not just a change, so the 200 ms between the two looks must not carry the
    // band past the end and back to the start.
    EXPECT_GT(nSecond, nFirst) << "the band's light centre moved along the bar";
    // The light centre can be near one end at this moment but not near both, so one end in roughly
    // the band's own colour is enough. The tolerance of 40 allows for the gradient.
    EXPECT_TRUE(NearColor(WindowPixel(m_progress, 0, 0), kBandColor, 40) ||
                NearColor(WindowPixel(m_progress, kWidth - 1, 0), kBandColor, 40));

    m_progress.SetMarquee(FALSE, 0);
    // Taken after the stop and compared after 150 ms, so a timer that is still running would show.
    const int nStopped = m_progress.GetMarqueeCounter();
    PumpFor(150);
    EXPECT_EQ(m_progress.GetMarqueeCounter(), nStopped);
}

TEST_F(ProgressCtrlTest, ChunkMarqueeWithoutThemeIsThePlatforms)
{
    // The chunk look is what a bar has when no look is chosen. Theme mode is switched on after
    // creation here and counts immediately.
    CreateProgress(PBS_MARQUEE);
    EXPECT_FALSE(m_progress.IsOwnPainted());
    m_progress.SetVisualManagerStyle(TRUE);
    EXPECT_TRUE(m_progress.IsOwnPainted());
}

TEST_F(ProgressCtrlTest, DotsFlyInAndAreDrawn)
{
    m_progress.SetMarqueeLook(CZUVIProgressCtrl::MarqueeDots);
    m_progress.SetVisualManagerStyle(TRUE);
    CreateProgress(PBS_MARQUEE);
    m_progress.SetMarquee(TRUE, 0);
    PumpFor(1500);
    EXPECT_GT(m_progress.GetDot(0).GetPos(), 0);
    // No messages are pumped between this and the pixel read, so the dot is still where it says.
    // Two columns further right lies inside the dot and not on its edge.
    const int nDot = m_progress.GetDot(0).GetPos();
    EXPECT_TRUE(NearColor(WindowPixel(m_progress, nDot + 2, kHeight / 2), ZUVIGlobalData.highlightColor));

    m_progress.SetMarquee(FALSE, 0);
    // Stopping resets the dots to -1 within the call itself, since nothing is pumped before they
    // are read.
    for (int i = 0; i < CZUVIProgressCtrl::kDotCount; ++i)
        EXPECT_EQ(m_progress.GetDot(i).GetPos(), -1);
}

TEST(ProgressShineBitmap, SineOfTheIntensity)
{
    // A strip of length zero yields no bitmap at all. For other lengths the caller owns the bitmap
    // and has to delete it.
    EXPECT_EQ(CreateProgressShineBitmap(0, FALSE, RGB(255, 255, 255), 0.3), nullptr);
    for (BOOL bVertical : {FALSE, TRUE})
    {
        HBITMAP hBitmap = CreateProgressShineBitmap(100, bVertical, RGB(255, 255, 255), 2.0);
        ASSERT_NE(hBitmap, nullptr);
        DIBSECTION dib{};
        // GetObject fills a whole DIBSECTION only for a DIB section and returns a smaller size for
        // other bitmaps, so this also shows that bmBits can be read below.
        ASSERT_EQ(::GetObject(hBitmap, sizeof dib, &dib), int(sizeof dib));
        EXPECT_EQ(dib.dsBm.bmWidth, bVertical ? 1 : 100);
        EXPECT_EQ(dib.dsBm.bmHeight, bVertical ? 100 : 1);
        // The strip is one pixel thick with 32 bits per pixel, so the index runs along its length
        // in both orientations.
        const auto* pPixels = static_cast<const DWORD*>(dib.dsBm.bmBits);
        // The top byte is the alpha; the strip starts fully transparent.
        EXPECT_EQ(pPixels[0] >> 24, 0u);
        EXPECT_EQ(pPixels[50], 0xFFFFFFFFu) << "the intensity is clamped to 1";
        // A quarter of the way along, the alpha is half of 255. A plain half sine would already be
        // at 0.707 * 255, about 180, so the strip rises more gently from its ends.
        EXPECT_NEAR(double(pPixels[25] >> 24), 127.5, 1.0);
        ::DeleteObject(hBitmap);
    }
}
