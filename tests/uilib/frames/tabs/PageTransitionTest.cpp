// Animated page changes: which pages are captured, where each effect starts, what a frame looks
// like half way, refusals that leave the pages alone, and every transition finishing.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/frames/tabs/ZUVIPageTransitionManager.h"

namespace page_transition_test
{
using namespace framestest;

// A page painted in one colour.
class CColourPage : public CWnd
{
public:
    COLORREF m_color = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both messages carry the device context in wParam, so the page gives the same colour on
        // screen and when asked to print itself into another context.
        if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT)
        {
            CRect rect;
            GetClientRect(rect);
            ::SetBkColor(HDC(wParam), m_color);
            ::ExtTextOutW(HDC(wParam), 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// An owner that paints the running transition and counts the finishing calls.
class CTransitionOwner : public CWnd, public CZUVIPageTransitionManager
{
public:
    int m_nFinished = 0;
    using CZUVIPageTransitionManager::OnAnimationValueChanged;

protected:
    // Counts the calls only, so tests can tell a transition that reported its end from one that
    // was refused or replaced.
    void OnPageTransitionFinished() override { ++m_nFinished; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Paints only while a transition runs; otherwise WM_PAINT goes to the base class. CPaintDC
        // also validates the window, without which WM_PAINT would keep coming.
        if (message == WM_PAINT && IsTransitionRunning())
        {
            CPaintDC dc(this);
            DrawTransition(&dc);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

const COLORREF kPageColors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};

// Sets up a visible owner with three pages stacked in the same rectangle, (20, 10) to (220, 150).
// The expected numbers in the tests rest on that size of 200 by 140, so changing it means changing
// the ranges, start values and sample points too.
class PageTransitions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The owner has to be visible, because IsWindowVisible on a page is true only when its
        // parent is shown as well.
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), L"Transitions", WS_POPUP | WS_VISIBLE,
                                     CRect(100, 100, 340, 260), nullptr, 0));
        for (int i = 0; i < 3; ++i)
        {
            m_pages[i].m_color = kPageColors[i];
            ASSERT_TRUE(m_pages[i].CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                                            CRect(20, 10, 220, 150), &m_owner, 100 + i));
        }
        m_owner.m_nPageTransitionTime = 200;
    }
    // Destroying the owner destroys its child pages too. After a test that already destroyed it,
    // the call finds no window and does nothing.
    void TearDown() override { m_owner.DestroyWindow(); }

    // Gives the handles of the first nCount pages in order; nCount may be at most 3, the size of
    // m_pages.
    std::vector<HWND> Pages(int nCount) const
    {
        std::vector<HWND> pages;
        for (int i = 0; i < nCount; ++i)
            pages.push_back(m_pages[i].GetSafeHwnd());
        return pages;
    }

    // The transition's current frame drawn offscreen; the colour at a point of the page area.
    COLORREF FramePixel(CPoint point)
    {
        CClientDC dcScreen(&m_owner);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap bmp;
        // Made from the screen context, because a new memory context holds a monochrome bitmap and
        // would yield a monochrome copy. The bitmap covers just the page area, so its (0, 0)
        // stands for (20, 10) in the owner.
        bmp.CreateCompatibleBitmap(&dcScreen, 200, 140);
        CBitmap* pOld = dc.SelectObject(&bmp);
        // White marks whatever the transition leaves undrawn; the slide-in and single-page tests
        // rely on it.
        dc.FillSolidRect(0, 0, 200, 140, RGB(255, 255, 255));
        m_owner.DrawTransition(&dc, TRUE);
        const COLORREF color = dc.GetPixel(point);
        // The bitmap is destroyed before the context, as it was declared later, so it must be
        // deselected here or it could not be deleted.
        dc.SelectObject(pOld);
        return color;
    }

    CTransitionOwner m_owner;
    CColourPage m_pages[3];
};

// One row of the effect table. The range is the distance the value travels: 200 for a horizontal
// slide over the page width, 2 * 200 = 400 for a horizontal scroll across three pages, 2 * 140 =
// 280 for a vertical one, 255 for a fade's alpha and 200 / 10 = 20 for the slide-in.
struct EffectCase
{
    int effect;
    int pages;
    BOOL backward;
    int snapshots;
    int range;
    int startValue;
    COLORREF startColor;  // what the first frame shows
};

class PageTransitionEffects : public PageTransitions, public ::testing::WithParamInterface<EffectCase>
{
};

TEST_P(PageTransitionEffects, CapturesThePagesStartsWhereTheEffectBeginsAndFinishes)
{
    const EffectCase& c = GetParam();
    m_owner.m_nPageTransitionEffect = c.effect;
    ASSERT_TRUE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(c.pages), c.backward));
    EXPECT_EQ(m_owner.GetSnapshotCount(), c.snapshots);
    EXPECT_EQ(m_owner.GetTransitionRange(), c.range);
    EXPECT_EQ(m_owner.GetTransitionValue(), c.startValue);
    EXPECT_EQ(m_owner.GetTransitionRect(), CRect(20, 10, 220, 150));
    // The old page is hidden as soon as the transition starts, so from then on the owner's drawing
    // is what shows in its place.
    EXPECT_FALSE(m_pages[0].IsWindowVisible());
    // A row can set CLR_INVALID to skip the look at the first frame.
    if (c.startColor != CLR_INVALID)
    {
        EXPECT_EQ(FramePixel(CPoint(100, 70)), c.startColor);
    }

    // Pumping messages lets the animation run to its end by itself; afterwards the snapshots and
    // the range must be cleared and the owner told exactly once.
    EXPECT_TRUE(PumpUntil([&] { return !m_owner.IsTransitionRunning(); }, 3000));
    EXPECT_EQ(m_owner.m_nFinished, 1);
    EXPECT_EQ(m_owner.GetSnapshotCount(), 0);
    EXPECT_EQ(m_owner.GetTransitionRange(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, PageTransitionEffects,
    ::testing::Values(
        // Between the end pages only: straight from the first page to the last.
        EffectCase{CZUVIPageTransitionManager::EffectHorizontalSlide, 3, FALSE, 2, 200, 0, kPageColors[0]},
        // Across every page; going backward starts on the last one.
        EffectCase{CZUVIPageTransitionManager::EffectHorizontalScroll, 3, TRUE, 3, 400, 400, kPageColors[2]},
        EffectCase{CZUVIPageTransitionManager::EffectVerticalScroll, 3, FALSE, 3, 280, 0, kPageColors[0]},
        EffectCase{CZUVIPageTransitionManager::EffectVerticalSlide, 2, FALSE, 2, 140, 0, kPageColors[0]},
        EffectCase{CZUVIPageTransitionManager::EffectZoom, 2, FALSE, 2, 140, 0, kPageColors[0]},
        EffectCase{CZUVIPageTransitionManager::EffectFade, 2, FALSE, 2, 255, 0, kPageColors[0]},
        // Only the target page, sliding in from a tenth of the width away, still transparent.
        EffectCase{CZUVIPageTransitionManager::EffectSlideInFade, 2, FALSE, 1, 20, -20, RGB(255, 255, 255)}));

TEST_F(PageTransitions, HalfWayFramesBlendAndSlide)
{
    m_owner.m_nPageTransitionEffect = CZUVIPageTransitionManager::EffectFade;
    ASSERT_TRUE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(2), FALSE));
    // Sets the value by hand instead of waiting for the animation, so the frame under test does
    // not depend on timing.
    m_owner.OnAnimationValueChanged(0, 128);
    // the old page at alpha 127 over white, then the new page at alpha 128 over that
    const auto blend = [](int over, int under, int alpha) { return (over * alpha + under * (255 - alpha)) / 255; };
    // Red: 200 at alpha 127 over white gives 227, and 0 at alpha 128 over that gives 113. Green
    // goes from 128 to 144 in the same two steps. The tolerance of 3 below absorbs rounding.
    const int red = blend(0, blend(200, 255, 127), 128);
    const int green = blend(160, blend(0, 255, 127), 128);
    const COLORREF fade = FramePixel(CPoint(100, 70));
    EXPECT_NEAR(GetRValue(fade), red, 3);
    EXPECT_NEAR(GetGValue(fade), green, 3);
    m_owner.StopTransition(TRUE);

    m_owner.m_nPageTransitionEffect = CZUVIPageTransitionManager::EffectHorizontalSlide;
    ASSERT_TRUE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(2), FALSE));
    // At 50 of 200 the old page has moved 50 pixels left and covers x 0 to 149, so the new page
    // begins at exactly 150.
    m_owner.OnAnimationValueChanged(0, 50);
    EXPECT_EQ(FramePixel(CPoint(149, 70)), kPageColors[0]);
    EXPECT_EQ(FramePixel(CPoint(150, 70)), kPageColors[1]);
    m_owner.StopTransition(TRUE);
    // Each StopTransition(TRUE) above reported its end to the owner once.
    EXPECT_EQ(m_owner.m_nFinished, 2);
}

TEST_F(PageTransitions, RefusalsLeaveThePagesAlone)
{
    struct Refusal
    {
        int effect;
        int duration;
        int pages;
        BOOL keepSource;
        BOOL singleImage;
    };
    // In order: no effect, no duration, too few pages, a kept source without the single-image
    // flag, and a single image given two pages.
    const Refusal refusals[] = {
        {CZUVIPageTransitionManager::EffectNone, 200, 2, FALSE, FALSE},
        {CZUVIPageTransitionManager::EffectFade, 0, 2, FALSE, FALSE},
        {CZUVIPageTransitionManager::EffectFade, 200, 1, FALSE, FALSE},
        {CZUVIPageTransitionManager::EffectFade, 200, 1, TRUE, FALSE},
        {CZUVIPageTransitionManager::EffectFade, 200, 2, TRUE, TRUE},
    };
    for (const Refusal& r : refusals)
    {
        m_owner.m_nPageTransitionEffect = r.effect;
        m_owner.m_nPageTransitionTime = r.duration;
        // Set again for each row, because even a refused start clears this flag, as checked below.
        m_owner.m_bKeepSourceImage = r.keepSource;
        m_owner.m_bSingleImage = r.singleImage;
        EXPECT_FALSE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(r.pages), FALSE)) << r.effect << r.duration;
        EXPECT_FALSE(m_owner.IsTransitionRunning());
        EXPECT_FALSE(m_owner.m_bKeepSourceImage);
        EXPECT_TRUE(m_pages[0].IsWindowVisible());
    }
    EXPECT_EQ(m_owner.m_nFinished, 0);
}

TEST_F(PageTransitions, NoDistanceToAnimateEndsAtOnceAndTellsTheOwner)
{
    // a slide-in over a tenth of a 5-pixel page has nowhere to go, after the old page was hidden
    m_owner.m_nPageTransitionEffect = CZUVIPageTransitionManager::EffectSlideInFade;
    // The last argument replaces the page size: 5 / 10 is 0 in whole numbers, so the range is
    // empty. Unlike the refusals above, this start has already hidden the old page, so it returns
    // FALSE but still calls the owner's finishing method.
    EXPECT_FALSE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(2), FALSE, CSize(0, 0), CSize(5, 140)));
    EXPECT_FALSE(m_owner.IsTransitionRunning());
    EXPECT_EQ(m_owner.GetSnapshotCount(), 0);
    EXPECT_EQ(m_owner.m_nFinished, 1);
}

TEST_F(PageTransitions, ASinglePageSlidesOverWhatTheOwnerKeeps)
{
    m_owner.m_nPageTransitionEffect = CZUVIPageTransitionManager::EffectHorizontalSlide;
    m_owner.m_bKeepSourceImage = TRUE;
    m_owner.m_bSingleImage = TRUE;
    ASSERT_TRUE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(1), FALSE));
    // One page yields two snapshots, since a blank one stands in for the source.
    EXPECT_EQ(m_owner.GetSnapshotCount(), 2);
    // Half of the 200 pixels: the page covers x 100 to 199, and the left half stays the white that
    // FramePixel filled in.
    m_owner.OnAnimationValueChanged(0, 100);
    // the blank source is not drawn: the left half keeps what was there
    EXPECT_EQ(FramePixel(CPoint(50, 70)), RGB(255, 255, 255));
    EXPECT_EQ(FramePixel(CPoint(150, 70)), kPageColors[0]);
    EXPECT_TRUE(PumpUntil([&] { return !m_owner.IsTransitionRunning(); }, 3000));
    EXPECT_FALSE(m_owner.m_bKeepSourceImage);
}

TEST_F(PageTransitions, ANewTransitionStopsTheRunningOneAndTheOwnersEndStopsIt)
{
    m_owner.m_nPageTransitionEffect = CZUVIPageTransitionManager::EffectFade;
    // Long enough that neither transition can end by itself during the test, so an end seen below
    // comes from the restart or from the destroyed window.
    m_owner.m_nPageTransitionTime = 5000;
    ASSERT_TRUE(m_owner.StartTransition(m_owner.GetSafeHwnd(), Pages(2), FALSE));
    ASSERT_TRUE(
        m_owner.StartPageTransition(m_owner.GetSafeHwnd(), m_pages[1].GetSafeHwnd(), m_pages[2].GetSafeHwnd(), TRUE));
    // The replaced transition stops without telling the owner. The new one starts at 0 although it
    // goes backward, as a fade has no direction.
    EXPECT_EQ(m_owner.m_nFinished, 0);
    EXPECT_EQ(m_owner.GetTransitionValue(), 0);
    m_owner.DestroyWindow();
    EXPECT_TRUE(PumpUntil([&] { return !m_owner.IsTransitionRunning(); }, 1000));
}
}  // namespace page_transition_test
