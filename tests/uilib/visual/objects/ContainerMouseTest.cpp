// The container's way of finding the object under the mouse, the hovered objects and the captured
// one among many overlapping objects: after every kind of change the object at a point is the
// one a walk of all the objects from the top finds, and real mouse moves, presses and drags give
// every leave notice, move and release to the objects that such a walk gives them to.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using visualtest::CBoxObject;

namespace
{
// What an object was given, in the order it came.
struct Notice
{
    const CZUVIBaseVisualObject* pObject;
    char kind;  // 'm' move, 'l' leave, 'd' press, 'u' release
    bool operator==(const Notice&) const = default;
};

// A box that notes its input: with a margin it takes points around its rectangle, as a ring only
// its border band, and when it captures it holds the mouse from its press to its release.
class CProbe : public CBoxObject
{
public:
    CProbe(const CZUVIRect& rect, std::vector<Notice>& log) : CBoxObject(CZUVIRect(), RGB(90, 90, 90)), m_log(log)
    {
        SetRect(rect);
    }
    void OnMouseMove(const CZUVIPoint&) override { m_log.push_back({this, 'm'}); }
    void OnMouseLeave() override { m_log.push_back({this, 'l'}); }
    BOOL OnMouseDown(int, const CZUVIPoint&) override
    {
        m_log.push_back({this, 'd'});
        m_bHeld = captures;
        return captures;
    }
    void OnMouseUp(int, const CZUVIPoint&) override
    {
        m_log.push_back({this, 'u'});
        m_bHeld = false;
    }
    BOOL IsCaptured() const override { return m_bHeld; }
    double GetHitTestMargin() const override { return margin; }
    int HitTest(const CZUVIPoint& pt) const override
    {
        const int code = CBoxObject::HitTest(pt);
        const CZUVIRect inner = visualrects::Grown(visualrects::Normalized(GetRect()), -6.);
        return ring && code != HTNOWHERE && !IsSelected() && inner.PtInRect(pt) ? HTNOWHERE : code;
    }

    double margin = 0.;
    bool ring = false;
    bool captures = false;

private:
    std::vector<Notice>& m_log;
    bool m_bHeld = false;
};

// The object a walk of every object from the top finds at the point.
CZUVIBaseVisualObject* FullScanAt(const CZUVIVisualContainer& container, const CZUVIPoint& pt)
{
    for (int i = container.GetCount() - 1; i >= 0; --i)
    {
        CZUVIBaseVisualObject* pObject = container.GetAt(i);
        if (!pObject->IsVisible())
            continue;
        if (pObject->GetTrackHandles().GetCount() == 0)
        {
            CZUVIRect rect =
                visualrects::Shifted(visualrects::Normalized(pObject->GetRect()), pObject->GetScrollOffset());
            if (pObject->GetHitTestMargin() > 0.)
                rect = visualrects::Grown(rect, pObject->GetHitTestMargin());
            if (!rect.PtInRect(pt))
                continue;
        }
        if (pObject->HitTest(pt) != HTNOWHERE)
            return pObject;
    }
    return nullptr;
}

// Rows of overlapping boxes over 420 x 300, a large one on top of every tenth, with every kind of
// hit area and a few hidden ones; the log takes what they are given.
void Populate(CZUVIVisualContainer& container, std::vector<Notice>& log)
{
    for (int i = 0; i < 180; ++i)
    {
        const double x = 10. + (i % 18) * 22., y = 10. + (i / 18) * 28.;
        const double width = i % 10 == 9 ? 70. : 30., height = i % 10 == 9 ? 50. : 34.;
        auto* pProbe = new CProbe(CZUVIRect(x, y, x + width, y + height), log);
        pProbe->margin = i % 7 == 3 ? 4. : 0.;
        pProbe->ring = i % 5 == 2;
        pProbe->captures = i % 4 == 1;
        container.Add(pProbe);
        if (i % 13 == 6)
            pProbe->SetVisible(FALSE);
    }
}

// The first point (every third pixel over the content) where the container answers otherwise
// than the walk of all objects, or "" when it never does.
std::string FirstDisagreement(const CZUVIVisualContainer& container)
{
    for (int y = -8; y < 340; y += 3)
    {
        for (int x = -8; x < 460; x += 3)
        {
            const CZUVIBaseVisualObject* pExpected = FullScanAt(container, CZUVIPoint(x, y));
            if (container.GetObjectAtPoint(CPoint(x, y)) != pExpected)
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") expected object " +
                       std::to_string(container.FindIndex(pExpected));
        }
    }
    return "";
}

// A container that checks each mouse move, press and release it is given against what a walk of
// all its objects in their order gives to which object.
class CCheckedContainer : public CZUVIVisualContainer
{
    DECLARE_DYNCREATE(CCheckedContainer)

public:
    void OnMouseMove(const CZUVIPoint& pt) override
    {
        std::vector<Notice> expected;
        std::vector<const CZUVIBaseVisualObject*> hoveredAfter;
        const CZUVIBaseVisualObject* pCaptured = nullptr;
        for (int i = 0; i < GetCount(); ++i)
        {
            CZUVIBaseVisualObject* pObject = GetAt(i);
            if (pCaptured == nullptr && pObject->IsCaptured())
                pCaptured = pObject;
            const BOOL bLeft =
                pCaptured == nullptr && pObject->IsHovered() &&
                !visualrects::Shifted(visualrects::Normalized(pObject->GetRect()), pObject->GetScrollOffset())
                     .PtInRect(pt);
            if (bLeft)
                expected.push_back({pObject, 'l'});
            else if (pObject->IsHovered())
                hoveredAfter.push_back(pObject);
        }
        const CZUVIBaseVisualObject* pTaker = pCaptured != nullptr ? pCaptured : FullScanAt(*this, pt);
        if (pTaker != nullptr)
            expected.push_back({pTaker, 'm'});
        if (pCaptured == nullptr && pTaker != nullptr &&
            std::find(hoveredAfter.begin(), hoveredAfter.end(), pTaker) == hoveredAfter.end())
            hoveredAfter.push_back(pTaker);
        Check(expected, [&] { CZUVIVisualContainer::OnMouseMove(pt); });
        for (int i = 0; i < GetCount(); ++i)
        {
            const bool bExpected = std::find(hoveredAfter.begin(), hoveredAfter.end(), GetAt(i)) != hoveredAfter.end();
            if (bool(GetAt(i)->IsHovered()) != bExpected)
                ++mismatches;
        }
        if (pCaptured != nullptr && FullScanAt(*this, pt) != pCaptured)
            ++capturedMovesOutside;
        ++moves;
    }
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override
    {
        const CZUVIBaseVisualObject* pTaker = FullScanAt(*this, pt);
        BOOL bTaken = FALSE;
        Check(pTaker != nullptr ? std::vector<Notice>{{pTaker, 'd'}} : std::vector<Notice>{},
              [&] { bTaken = CZUVIVisualContainer::OnMouseDown(button, pt); });
        ++presses;
        return bTaken;
    }
    void OnMouseUp(int button, const CZUVIPoint& pt) override
    {
        const CZUVIBaseVisualObject* pTaker = nullptr;
        for (int i = 0; i < GetCount() && pTaker == nullptr; ++i)
            pTaker = GetAt(i)->IsCaptured() ? GetAt(i) : nullptr;
        if (pTaker == nullptr)
            pTaker = FullScanAt(*this, pt);
        Check(pTaker != nullptr ? std::vector<Notice>{{pTaker, 'u'}} : std::vector<Notice>{},
              [&] { CZUVIVisualContainer::OnMouseUp(button, pt); });
    }

    std::vector<Notice> log;
    int moves = 0;
    int presses = 0;
    int mismatches = 0;
    // Moves given to an object that held the mouse while the point was outside it.
    int capturedMovesOutside = 0;

private:
    void Check(const std::vector<Notice>& expected, const std::function<void()>& handle)
    {
        log.clear();
        handle();
        if (log != expected)
            ++mismatches;
    }
};
IMPLEMENT_DYNCREATE(CCheckedContainer, CZUVIVisualContainer)

class ContainerMouseWindowTest : public visualtest::ContainerFixture
{
protected:
    ContainerMouseWindowTest() : visualtest::ContainerFixture(RUNTIME_CLASS(CCheckedContainer)) {}

    CCheckedContainer& Create()
    {
        EXPECT_TRUE(m_host.CreateHost(CRect(100, 100, 580, 460)));
        EXPECT_TRUE(m_ctrl.CreateCustomControl(CRect(0, 0, 480, 360), &m_host, 1));
        auto& container = *DYNAMIC_DOWNCAST(CCheckedContainer, m_ctrl.GetVisualContainer());
        Populate(container, container.log);
        m_ctrl.RedrawWindow();
        editstest::PumpFor(50);
        return container;
    }

    // Moves across the rows and back down a diagonal, through most of the boxes.
    void Sweep()
    {
        for (int step = 0; step <= 24; ++step)
            editstest::MoveMouse(Screen(12. + step * 17., 20. + (step % 5) * 61.));
        for (int step = 0; step <= 12; ++step)
            editstest::MoveMouse(Screen(430. - step * 34., 10. + step * 26.));
    }
};
}  // namespace

TEST(ContainerMouseTest, TheObjectAtAPointIsTheTopmostThatTakesItAfterEveryChange)
{
    CZUVIVisualContainer container;
    std::vector<Notice> log;
    Populate(container, log);
    const auto at = [&container](int index) { return container.GetAt(index); };
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"none", [] {}},
        {"one box moved across others", [&] { at(40)->SetRect(CZUVIRect(200., 100., 260., 150.)); }},
        {"a box hidden and one shown",
         [&]
         {
             at(41)->SetVisible(FALSE);
             at(6)->SetVisible(TRUE);
         }},
        {"boxes selected, with handles outside them",
         [&]
         {
             container.SetEditMode(TRUE);
             container.Select(at(50));
             container.Select(at(121), TRUE);
         }},
        {"a selected box's tracking rectangle moved", [&] { at(50)->SetTrackingRect(CZUVIRect(0., 0., 90., 60.)); }},
        {"the selection cleared", [&] { container.ClearSelection(); }},
        {"the upper half sent to the bottom", [&] { container.MoveToBottom(90); }},
        {"a box inserted under the others",
         [&] { container.Insert(new CProbe(CZUVIRect(0., 0., 400., 300.), log), 0); }},
        {"a large box added on top", [&] { container.Add(new CProbe(CZUVIRect(150., 120., 220., 180.), log)); }},
        {"boxes removed",
         [&]
         {
             container.Select(at(10));
             container.Select(at(95), TRUE);
             container.RemoveSelected();
         }},
        {"every box moved by the container", [&] { container.SetRect(CZUVIRect(7., 5., 480., 360.)); }},
        {"scrolled", [&] { container.SetScrollOffset(CZUVIPoint(12., 20.)); }},
        {"a box with an infinite edge", [&] { at(30)->SetRect(CZUVIRect(-HUGE_VAL, 40., 30., 50.)); }},
        {"all removed but one added",
         [&]
         {
             container.RemoveAll();
             container.Add(new CProbe(CZUVIRect(5., 5., 9., 9.), log));
         }},
    };
    for (const auto& step : changes)
    {
        step.make();
        EXPECT_EQ(FirstDisagreement(container), "") << "after: " << step.change;
    }
}

TEST_F(ContainerMouseWindowTest, MovesPressesAndDragsReachTheObjectsAWalkOfAllWouldGiveThemTo)
{
    CCheckedContainer& container = Create();
    Sweep();
    // A press on a box that captures, dragged over many others and released outside it: the box
    // takes every move and the release.
    const CZUVIRect held = container.GetAt(1)->GetRect();
    editstest::Press(Screen(held.left + 3., held.top + 3.));
    for (int step = 1; step <= 8; ++step)
        editstest::MoveMouse(Screen(held.left + step * 40., held.top + step * 25.));
    editstest::Release(Screen(300., 250.));
    EXPECT_FALSE(container.GetAt(1)->IsCaptured());

    // In edit mode a click selects a box and a drag moves it: the boxes under its old and new
    // places, and its handles, take the mouse as they lie now.
    container.SetEditMode(TRUE);
    const CZUVIRect moved = container.GetAt(44)->GetRect();
    editstest::Drag(Screen(moved.left + 15., moved.top + 15.), Screen(moved.left + 125., moved.top + 95.));
    Sweep();
    editstest::PumpFor(50);

    EXPECT_GE(container.moves, 30);
    EXPECT_GE(container.presses, 2);
    EXPECT_TRUE(container.GetAt(44)->IsSelected());
    EXPECT_EQ(container.mismatches, 0);
    EXPECT_GT(container.capturedMovesOutside, 0);
    EXPECT_EQ(FirstDisagreement(container), "");
}
