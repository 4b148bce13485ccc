// The window-less scroll bar: thumb size and position, paging, stepping and dragging with clamped
// positions, the owner told only real deltas, and derived colours.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

namespace
{
// A container that records what its bars report.
class CRecordingContainer : public CZUVIVisualContainer
{
public:
    void OnScroll(CZUVIVisualScrollBar* pBar, double delta) override { deltas.push_back(delta); }
    std::vector<double> deltas;
};

// A horizontal bar 200 wide and 20 high: arrows of 19, a shaft of 161.
struct Bar
{
    explicit Bar(double total)
    {
        bar.SetOwnerContainer(&owner);
        bar.SetTotal(total);
        bar.SetRect(CZUVIRect(0., 0., 200., 20.));
    }
    CRecordingContainer owner;
    CZUVIVisualScrollBar bar{TRUE};
};
}  // namespace

TEST(ScrollBarTest, LayoutOfArrowsShaftAndThumb)
{
    Bar b(322.);
    EXPECT_EQ(b.bar.GetPrevRect(), CZUVIRect(.5, .5, 19.5, 19.5));
    EXPECT_EQ(b.bar.GetNextRect(), CZUVIRect(180.5, .5, 199.5, 19.5));
    EXPECT_DOUBLE_EQ(b.bar.GetPageSize(), 161.);
    EXPECT_DOUBLE_EQ(b.bar.GetThumbRect().Width(), 161. * 161. / 322.);
    // A very long content keeps a thumb of 7 scaled units.
    Bar longBar(1e9);
    EXPECT_NEAR(longBar.bar.GetThumbRect().Width(), ZUVIGlobalUtils.ScaleForDpi(7.), 1e-9);
    // Content that fits, or none at all, fills the shaft without dividing by the total.
    for (double total : {0., -5., 100.})
    {
        Bar fits(total);
        EXPECT_EQ(fits.bar.GetThumbRect(), fits.bar.GetShaftRect()) << total;
    }
}

TEST(ScrollBarTest, DraggingPastTheEndsReportsOnlyTheRealDelta)
{
    Bar b(644.);
    const CZUVIRect thumb = b.bar.GetThumbRect();
    const CZUVIPoint start((thumb.left + thumb.right) / 2., 10.);
    ASSERT_TRUE(b.bar.OnMouseDown(start));
    EXPECT_TRUE(b.bar.OnDragThumb(CZUVIPoint(start.x + 1000., 10.)));
    EXPECT_DOUBLE_EQ(b.bar.GetPos(), 644. - 161.);
    EXPECT_TRUE(b.bar.OnDragThumb(CZUVIPoint(start.x - 5000., 10.)));
    EXPECT_DOUBLE_EQ(b.bar.GetPos(), 0.);
    ASSERT_EQ(b.owner.deltas.size(), 2u);
    EXPECT_DOUBLE_EQ(b.owner.deltas[0], 483.);
    EXPECT_DOUBLE_EQ(b.owner.deltas[1], -483.);
    // Nothing moves at the end: no report.
    b.bar.OnDragThumb(CZUVIPoint(start.x - 6000., 10.));
    EXPECT_EQ(b.owner.deltas.size(), 2u);
    b.bar.OnCancel();
    EXPECT_FALSE(b.bar.OnDragThumb(CZUVIPoint(start.x, 10.)));
}

TEST(ScrollBarTest, ShaftPagesAndArrowsStep)
{
    Bar b(1000.);
    b.bar.SetPos(500.);
    b.bar.RecalcThumb();
    // A click on the shaft before the thumb pages back by exactly the shaft length.
    ASSERT_TRUE(b.bar.OnMouseDown(CZUVIPoint(25., 10.)));
    EXPECT_DOUBLE_EQ(b.bar.GetPos(), 500. - 161.);
    ASSERT_TRUE(b.bar.OnMouseDown(CZUVIPoint(190., 10.)));
    EXPECT_TRUE(b.bar.IsNextPressed());
    EXPECT_DOUBLE_EQ(b.bar.GetPos(), 339. + 19. * 161. / 1000.);
    EXPECT_EQ(b.owner.GetScrollRepeatTimerID(), CZUVIVisualScrollBar::kRepeatNext);
    EXPECT_EQ(b.owner.GetScrollRepeatRect(), b.bar.GetNextRect());
    // A total of 0 disables paging, stepping and dragging.
    Bar empty(0.);
    EXPECT_FALSE(empty.bar.OnMouseDown(CZUVIPoint(100., 10.)));
    empty.bar.Step(TRUE);
    EXPECT_TRUE(empty.owner.deltas.empty());
}

TEST(ScrollBarTest, CopiedThemesDeriveEmptyPressedAndHotBrushes)
{
    CZUVIVisualScrollBarColorTheme source;
    source.m_brButton = CZUVIBrush(CZUVIColor(RGB(200, 200, 200)), 1.);
    source.m_brButtonPressed.Empty();
    source.m_brButtonHot.Empty();
    const CZUVIVisualScrollBarColorTheme copy(source);
    CZUVIColor pressed(RGB(200, 200, 200));
    pressed.MakeDarker(.1);
    CZUVIColor hot(RGB(200, 200, 200));
    hot.MakeDarker(.2);
    EXPECT_EQ(copy.m_brButtonPressed.GetColor(), pressed);
    EXPECT_EQ(copy.m_brButtonHot.GetColor(), hot);
    // The built-in greys.
    const CZUVIVisualScrollBarColorTheme defaults;
    EXPECT_EQ(COLORREF(defaults.m_brFace.GetColor()), RGB(245, 245, 245));
    EXPECT_EQ(COLORREF(defaults.m_brButtonPressed.GetColor()), RGB(169, 169, 169));
}
