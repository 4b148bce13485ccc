// The container without a window: object order and ownership, moving with its rectangle, scale
// ratios, grid snapping, colour themes, the scroll bars' layout and the cached picture.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <functional>
#include <memory>
#include <vector>

using visualtest::CBoxObject;

namespace
{
// An object that counts its theme calls, to see that the container repeats them by index.
class CThemedBox : public CBoxObject
{
public:
    using CBoxObject::CBoxObject;
    BOOL SetColorTheme(int index, BOOL) override
    {
        m_nColorTheme = index;
        return TRUE;
    }
    int AddColorTheme(int sourceIndex) override { return ++themes; }
    BOOL RemoveColorTheme(int) override
    {
        --themes;
        return TRUE;
    }
    void SetColorThemeCount(int count) override { themes = count; }

    int themes = 0;
};

// Boxes that count how many of them are alive, drawn by the mouse in a container.
class CDrawnBox : public CBoxObject
{
public:
    CDrawnBox() : CBoxObject(CZUVIRect(), RGB(0, 0, 0)) { ++s_nAlive; }
    ~CDrawnBox() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};

class CDrawingContainer : public CZUVIVisualContainer
{
protected:
    CZUVIBaseVisualObject* CreateNewObject(const CZUVIPoint&) override { return new CDrawnBox; }
};

// An object that is not owned: it must outlive the container.
class CLoneBox : public CBoxObject
{
public:
    using CBoxObject::CBoxObject;
};
}  // namespace

TEST(ContainerTest, InsertKeepsOrderOwnershipAndRefusesBadIndexes)
{
    CZUVIVisualContainer container;
    auto* first = new CBoxObject(CZUVIRect(0., 0., 10., 10.), RGB(1, 1, 1));
    auto* second = new CBoxObject(CZUVIRect(5., 5., 15., 15.), RGB(2, 2, 2));
    EXPECT_FALSE(container.Insert(first, 1));
    EXPECT_TRUE(container.Insert(first, 0));
    EXPECT_TRUE(container.Add(second));
    // Adding again keeps the single place.
    EXPECT_TRUE(container.Add(first));
    ASSERT_EQ(container.GetCount(), 2);
    EXPECT_EQ(container.GetAt(0), first);
    EXPECT_EQ(container.FindIndex(second), 1);
    EXPECT_EQ(first->GetParentContainer(), &container);
    // The later object is on top.
    container.SetEditMode(TRUE);
    EXPECT_EQ(container.GetObjectAtPoint(CPoint(7, 7)), second);
    EXPECT_EQ(container.GetObjectAtPoint(CPoint(2, 2)), first);
    // The hidden scroll bars' empty rectangles at (0, 0) take no point.
    container.SetRect(CZUVIRect(0., 0., 200., 200.));
    container.EnableScrollBars(TRUE);
    EXPECT_EQ(container.GetObjectAtPoint(CPoint(0, 0)), first);
    EXPECT_EQ(container.GetObjectsRect(), CZUVIRect(0., 0., 15., 15.));

    CLoneBox detached(CZUVIRect(0., 0., 1., 1.), RGB(0, 0, 0));
    container.Add(&detached, FALSE);
    container.RemoveAll();
    EXPECT_EQ(container.GetCount(), 0);
    EXPECT_EQ(detached.GetParentContainer(), nullptr);
}

// Removing a selection takes out just the selected objects the container holds, in one go: the
// rest keep their order, one it does not own is let go, and an object added again is not doubled.
TEST(ContainerTest, RemovingTheSelectionKeepsTheOrderOfTheRest)
{
    CLoneBox kept(CZUVIRect(0., 0., 1., 1.), RGB(0, 0, 0));
    CZUVIVisualContainer container;
    std::vector<CZUVIBaseVisualObject*> boxes;
    for (int i = 0; i < 9; ++i)
    {
        CZUVIBaseVisualObject* pBox =
            i == 4 ? &kept : new CBoxObject(CZUVIRect(i * 20., 0., i * 20. + 10., 10.), RGB(i, i, i));
        container.Add(pBox, i != 4);
        boxes.push_back(pBox);
    }
    for (int i = 1; i < 9; i += 3)
        container.Select(boxes[i], TRUE);
    container.Select(&kept, TRUE);
    container.RemoveSelected();

    const std::vector<int> rest{0, 2, 3, 5, 6, 8};
    ASSERT_EQ(container.GetCount(), int(rest.size()));
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_EQ(container.GetAt(int(i)), boxes[rest[i]]) << i;
    EXPECT_EQ(container.GetSelectedCount(), 0);
    EXPECT_EQ(kept.GetParentContainer(), nullptr);
    EXPECT_FALSE(container.Contains(&kept));
    EXPECT_EQ(container.FindIndex(boxes[8]), 5);

    EXPECT_TRUE(container.Add(&kept, FALSE));
    EXPECT_TRUE(container.Add(&kept, FALSE));
    EXPECT_EQ(container.GetCount(), int(rest.size()) + 1);
    container.RemoveAll();
    EXPECT_FALSE(container.Contains(&kept));
}

// The object being drawn is the container's until it is added: a second press replaces it and a
// container that goes while one is drawn takes it along.
TEST(ContainerTest, AnObjectBeingDrawnIsDeletedWhenReplacedOrLeftBehind)
{
    {
        CDrawingContainer container;
        container.SetRect(CZUVIRect(0., 0., 200., 200.));
        container.SetEditMode(TRUE);
        container.SetNewObjectMode(1);
        EXPECT_TRUE(container.OnMouseDown(0, CZUVIPoint(10., 10.)));
        EXPECT_EQ(CDrawnBox::s_nAlive, 1);
        EXPECT_TRUE(container.OnMouseDown(0, CZUVIPoint(20., 20.)));
        EXPECT_EQ(CDrawnBox::s_nAlive, 1);
        EXPECT_EQ(container.GetCount(), 0);
    }
    EXPECT_EQ(CDrawnBox::s_nAlive, 0);
}

TEST(ContainerTest, SetRectMovesTheObjectsWithTheTopLeftCorner)
{
    CZUVIVisualContainer container;
    auto* box = new CBoxObject(CZUVIRect(10., 20., 30., 40.), RGB(0, 0, 0), &container);
    // From an empty rectangle the objects move by the new left and top.
    container.SetRect(CZUVIRect(100., 50., 400., 300.));
    EXPECT_EQ(box->GetRect(), CZUVIRect(110., 70., 130., 90.));
    container.SetRect(CZUVIRect(90., 60., 400., 300.));
    EXPECT_EQ(box->GetRect(), CZUVIRect(100., 80., 120., 100.));
    container.SetRect(CZUVIRect(0., 0., 400., 300.), FALSE);
    EXPECT_EQ(box->GetRect(), CZUVIRect(100., 80., 120., 100.));
}

TEST(ContainerTest, ScaleRatioScalesRectanglesFromTheOrigin)
{
    CZUVIVisualContainer container;
    auto* box = new CBoxObject(CZUVIRect(10., 20., 30., 60.), RGB(0, 0, 0), &container);
    container.SetScaleRatio(CZUVISize(2., 2.));
    EXPECT_EQ(box->GetScaleRatio(), CZUVISize(2., 2.));
    EXPECT_EQ(box->GetRect(), CZUVIRect(20., 40., 60., 120.));
    EXPECT_DOUBLE_EQ(container.GetMeanScaleRatio(), 2.);
    container.SetScaleRatio(CZUVISize(1., 3.));
    EXPECT_DOUBLE_EQ(container.GetMeanScaleRatio(), 2.);
}

TEST(ContainerTest, GridStepsRoundToTheNearerLineAndTiesGoDown)
{
    const struct
    {
        double x;
        int step;
        int expected;
    } cases[] = {{14.6, 10, 10}, {15., 10, 10}, {15.2, 10, 20}, {0., 10, 0}, {27., 5, 25}, {-3., 10, 0}, {9., 0, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(CZUVIVisualContainer::SnapToGridStep(c.x, c.step), c.expected) << c.x << " / " << c.step;
}

TEST(ContainerTest, MinimumSizeCheckKeepsTheOldRectangle)
{
    CZUVIRect rect(0., 0., 0.5, 40.);
    CZUVIVisualContainer::CheckMinSize(CZUVIRect(0., 0., 20., 40.), rect, CZUVISize(), TRUE);
    EXPECT_EQ(rect, CZUVIRect(0., 0., 20., 40.));
    rect = CZUVIRect(0., 0., 60., 40.);
    CZUVIVisualContainer::CheckMinSize(CZUVIRect(0., 0., 100., 100.), rect, CZUVISize(50., 50.), TRUE);
    EXPECT_EQ(rect, CZUVIRect(0., 0., 100., 100.));
}

TEST(ContainerTest, ColorThemesStartWithTheCurrentColoursAndFollowByIndex)
{
    CZUVIVisualContainer container;
    auto* box = new CThemedBox(CZUVIRect(0., 0., 10., 10.), RGB(0, 0, 0), &container);
    const CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)), 1.);
    container.SetFillBrush(red);
    EXPECT_EQ(container.AddColorTheme(0), 1);
    ASSERT_EQ(container.GetColorThemeCount(), 2);
    EXPECT_EQ(container.GetColorThemeName(0), CString(L"Default"));
    EXPECT_EQ(container.GetColorThemeName(1), CString(L"Theme 2"));
    EXPECT_EQ(container.GetColorThemeAt(1).m_brFill, red);
    EXPECT_EQ(box->themes, 1);
    EXPECT_EQ(container.AddColorTheme(7, L"Night"), 2);

    // Removing the current theme is refused; one before it moves the current index down.
    ASSERT_TRUE(container.SetColorTheme(2));
    EXPECT_EQ(box->GetColorTheme(), 2);
    EXPECT_FALSE(container.RemoveColorTheme(2));
    EXPECT_TRUE(container.RemoveColorTheme(0));
    EXPECT_EQ(container.GetColorTheme(), 1);
    EXPECT_EQ(container.GetColorThemeName(1), CString(L"Night"));
    EXPECT_TRUE(container.SetColorThemeByName(L"theme 2"));
    EXPECT_EQ(container.GetColorTheme(), 0);
    EXPECT_FALSE(container.SetColorTheme(5));
}

TEST(ContainerTest, EditsOfTheCurrentThemeSurviveASwitchOnlyInEditMode)
{
    for (const BOOL bEditMode : {TRUE, FALSE})
    {
        CZUVIVisualContainer container;
        container.AddColorTheme(0);
        ASSERT_TRUE(container.SetColorTheme(0));
        container.SetEditMode(bEditMode);
        const CZUVIBrush blue(CZUVIColor(RGB(0, 0, 255)), 1.);
        container.SetFillBrush(blue);
        container.SetColorTheme(1);
        container.SetColorTheme(0);
        EXPECT_EQ(container.GetFillBrush() == blue, bEditMode == TRUE) << bEditMode;
    }
}

TEST(ContainerTest, ScrollBarsFollowTheContentAndTheOffsetIsClamped)
{
    CZUVIVisualContainer container;
    container.SetRect(CZUVIRect(0., 0., 300., 200.));
    container.EnableScrollBars(TRUE);
    const double cxV = ::GetSystemMetrics(SM_CXVSCROLL);
    // Content whose right edge is the container's right minus the bar width already scrolls.
    auto* box = new CBoxObject(CZUVIRect(10., 10., 300. - cxV, 50.), RGB(0, 0, 0), &container);
    container.AdjustLayout();
    EXPECT_TRUE(container.GetScrollBarHorz().IsVisible());
    EXPECT_FALSE(container.GetScrollBarVert().IsVisible());
    EXPECT_EQ(container.GetContentSize().cx, 300. - cxV);

    box->SetRect(CZUVIRect(10., 10., 900., 700.));
    container.AdjustScrollBars(FALSE);
    EXPECT_TRUE(container.GetScrollBarVert().IsVisible());
    EXPECT_FALSE(container.GetScrollCorner().IsRectEmpty());
    container.GetScrollBarVert().Step(TRUE);
    EXPECT_GT(container.GetScrollOffset().y, 0.);
    EXPECT_EQ(box->GetScrollOffset(), container.GetScrollOffset());

    container.RemoveAll();
    EXPECT_EQ(container.GetScrollOffset(), CZUVIPoint());
    EXPECT_FALSE(container.GetScrollBarVert().IsVisible());
    EXPECT_FALSE(container.GetScrollBarHorz().IsVisible());
}

namespace
{
// Paints the container into the bitmap through the clip, as a host window's paint does, or into
// an off-screen picture of the manager, as an export does.
void PaintContainerThroughClip(CZUVIGraphicsManager& gm, HBITMAP hBitmap, const CSize& size,
                               CZUVIVisualContainer& container, const CZUVIRect& clip, bool bOffScreen = false)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    gm.BindDC(&dc, CRect(CPoint(0, 0), size));
    if (gm.BeginDraw())
    {
        gm.SetClipRect(clip);
        if (bOffScreen)
        {
            CZUVIImage picture;
            std::unique_ptr<CZUVIGraphicsManager> pOffScreen(gm.CreateOffScreenManager(clip, &picture));
            ASSERT_NE(pOffScreen, nullptr);
            container.OnDraw(pOffScreen.get(), clip);
            pOffScreen->EndDraw();
        }
        else
            container.OnDraw(&gm, clip);
        gm.ReleaseClipArea();
        gm.EndDraw();
    }
    gm.BindDC(nullptr, CRect());
    ::SelectObject(dc.GetSafeHdc(), hOld);
}
}  // namespace

// The cached picture outlives the paint that made it: later paints copy it within their clip and
// draw only the dynamic layers of the objects there, until an object is dirty.
TEST(ContainerTest, CachedPictureServesLaterPaintsUntilAnObjectIsDirty)
{
    for (int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        ASSERT_NE(pGM, nullptr);
        const CSize size(200, 100);
        HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
        ASSERT_NE(hBitmap, nullptr);
        {
            CZUVIVisualContainer container;
            container.SetRect(CZUVIRect(0., 0., 200., 100.), FALSE);
            container.SetCacheImage(TRUE);
            container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
            auto* pLeft = new CBoxObject(CZUVIRect(10., 10., 90., 90.), RGB(255, 0, 0));
            auto* pRight = new CBoxObject(CZUVIRect(110., 10., 190., 90.), RGB(0, 0, 255));
            container.Add(pLeft);
            container.Add(pRight);
            const CZUVIRect whole(0., 0., 200., 100.);

            PaintContainerThroughClip(*pGM, hBitmap, size, container, whole);
            EXPECT_TRUE(container.HasCachedImage());
            EXPECT_EQ(pLeft->staticDraws, 1);
            EXPECT_EQ(pRight->dynamicDraws, 1);

            // The static look changes without the object being made dirty: the picture still shows
            // the old one, and only the right box's dynamic layer is drawn again.
            pLeft->m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)), 1.);
            pRight->m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)), 1.);
            ::GdiFlush();
            PaintContainerThroughClip(*pGM, hBitmap, size, container, pRight->GetRect());
            ::GdiFlush();
            EXPECT_EQ(pLeft->staticDraws + pRight->staticDraws, 2);
            EXPECT_EQ(pLeft->dynamicDraws, 1);
            EXPECT_EQ(pRight->dynamicDraws, 2);
            EXPECT_EQ(visualtest::PixelOf(hBitmap, 150, 50), RGB(0, 0, 255));

            pLeft->SetDirty(TRUE, FALSE);
            PaintContainerThroughClip(*pGM, hBitmap, size, container, whole);
            ::GdiFlush();
            EXPECT_EQ(pLeft->staticDraws, 2);
            EXPECT_EQ(visualtest::PixelOf(hBitmap, 50, 50), RGB(0, 255, 0));
            EXPECT_EQ(visualtest::PixelOf(hBitmap, 150, 50), RGB(0, 255, 0));
            EXPECT_EQ(visualtest::PixelOf(hBitmap, 100, 50), RGB(255, 255, 255));

            // An off-screen manager cannot draw the window manager's picture: it draws the objects.
            PaintContainerThroughClip(*pGM, hBitmap, size, container, whole, true);
            EXPECT_EQ(pLeft->staticDraws, 3);
            EXPECT_EQ(pRight->staticDraws, 3);
            EXPECT_TRUE(container.HasCachedImage());
        }
        ::DeleteObject(hBitmap);
    }
}

namespace
{
// What the scroll layout leaves: the content, both bars, the corner and the offset.
struct ScrollState
{
    CZUVISize content;
    double totalHorz = 0., totalVert = 0.;
    CZUVIRect rectHorz, rectVert, corner;
    CZUVIPoint offset;

    bool operator==(const ScrollState&) const = default;
};

ScrollState ScrollStateOf(CZUVIVisualContainer& container)
{
    return ScrollState{container.GetContentSize(),
                       container.GetScrollBarHorz().GetTotal(),
                       container.GetScrollBarVert().GetTotal(),
                       container.GetScrollBarHorz().GetRect(),
                       container.GetScrollBarVert().GetRect(),
                       container.GetScrollCorner(),
                       container.GetScrollOffset()};
}

// The state laid out again from every object: the same offset set again makes the container
// count them all.
ScrollState RecountedScrollState(CZUVIVisualContainer& container)
{
    container.SetScrollOffset(container.GetScrollOffset());
    container.AdjustScrollBars(FALSE);
    return ScrollStateOf(container);
}

int DirtyCount(const CZUVIVisualContainer& container)
{
    int dirty = 0;
    for (int i = 0; i < container.GetCount(); ++i)
        dirty += container.GetAt(i)->IsDirty() ? 1 : 0;
    return dirty;
}

// Lays the objects out in a column, each below the one before.
class CColumnLayout : public CZUVIVisualLayout
{
public:
    explicit CColumnLayout(CZUVIVisualContainer& container) : m_container(container) {}
    void AdjustLayout() override
    {
        double top = 0.;
        for (int i = 0; i < m_container.GetCount(); ++i)
        {
            CZUVIBaseVisualObject* pObject = m_container.GetAt(i);
            const CZUVIRect rect = pObject->GetRect();
            pObject->SetRect(CZUVIRect(rect.left, top, rect.right, top + rect.Height()), FALSE);
            top += rect.Height();
        }
    }

private:
    CZUVIVisualContainer& m_container;
};
}  // namespace

// Objects added one at a time grow the scroll extent; a removal or a move, seen at the next add,
// lays it out as a count of every object does, and every add leaves every object dirty, those
// drawn since the last add too.
TEST(ContainerTest, ScrollLayoutAfterEachChangeIsThatOfAFullRecount)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    ASSERT_NE(pGM, nullptr);
    const CSize size(300, 200);
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    ASSERT_NE(hBitmap, nullptr);
    CZUVIVisualContainer container;
    container.SetRect(CZUVIRect(0., 0., 300., 200.), FALSE);
    container.EnableScrollBars(TRUE);
    container.SetEditMode(TRUE);
    const auto add = [&container](double left, double top, double right, double bottom)
    {
        auto* pBox = new CBoxObject(CZUVIRect(left, top, right, bottom), RGB(0, 0, 0));
        container.Add(pBox);
        return pBox;
    };
    CBoxObject* pFar = nullptr;
    CBoxObject* pLow = nullptr;
    CBoxObject* pInside = nullptr;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        CZUVISize content;
    };
    const std::vector<Step> steps = {
        {"inside, no bars", [&] { pInside = add(10., 10., 50., 50.); }, CZUVISize()},
        {"beyond the right", [&] { pFar = add(100., 20., 700., 60.); }, CZUVISize(700., 0.)},
        {"beyond the bottom", [&] { pLow = add(20., 100., 80., 900.); }, CZUVISize(700., 900.)},
        {"inside again", [&] { add(30., 30., 40., 40.); }, CZUVISize(700., 900.)},
        {"the rightmost removed",
         [&]
         {
             container.Select(pFar);
             container.RemoveSelected();
         },
         CZUVISize(0., 900.)},
        {"the lowest moved up, then an add",
         [&]
         {
             pLow->SetRect(CZUVIRect(20., 100., 80., 400.));
             add(0., 0., 5., 5.);
         },
         CZUVISize(0., 400.)},
        {"an inside one moved far, then an add",
         [&]
         {
             pInside->SetRect(CZUVIRect(500., 600., 800., 1200.));
             add(1., 1., 6., 6.);
         },
         CZUVISize(800., 1200.)},
        // The add scales the box to 1500-1700 across.
        {"at a scale ratio of 2",
         [&]
         {
             container.SetScaleRatio(CZUVISize(2., 2.));
             add(1500., 0., 1600., 50.);
         },
         CZUVISize(1700., 2400.)},
        // A box added by its constructor has its rectangle set after the add.
        {"added by its constructor, then an add",
         [&]
         {
             new CBoxObject(CZUVIRect(0., 0., 10., 3000.), RGB(0, 0, 0), &container);
             add(1., 1., 2., 2.);
         },
         CZUVISize(1700., 3000.)},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        PaintContainerThroughClip(*pGM, hBitmap, size, container, CZUVIRect(0., 0., 300., 200.));
        if (container.GetCount() > 0)
        {
            EXPECT_LT(DirtyCount(container), container.GetCount());
        }
        step.change();
        const ScrollState added = ScrollStateOf(container);
        EXPECT_EQ(added.content, step.content);
        EXPECT_EQ(DirtyCount(container), container.GetCount());
        EXPECT_EQ(added, RecountedScrollState(container));
    }
    ::DeleteObject(hBitmap);
}

// A layout that moves the object just added: the extent holds where the layout put it.
TEST(ContainerTest, ScrollExtentFollowsALayoutThatMovesTheAddedObject)
{
    CZUVIVisualContainer container;
    container.SetRect(CZUVIRect(0., 0., 300., 200.), FALSE);
    container.EnableScrollBars(TRUE);
    container.SetLayout(new CColumnLayout(container));
    for (int i = 0; i < 5; ++i)
        container.Add(new CBoxObject(CZUVIRect(0., 0., 40., 100.), RGB(0, 0, 0)));
    EXPECT_EQ(container.GetContentSize(), CZUVISize(0., 500.));
    EXPECT_EQ(ScrollStateOf(container), RecountedScrollState(container));
}
