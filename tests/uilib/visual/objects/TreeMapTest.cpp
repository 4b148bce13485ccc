// The tree map: child order and colours, both layouts with the numbers worked by hand, margins,
// hidden items, the depth bound, drawing, and a click with the real mouse.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <algorithm>
#include <array>
#include <memory>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

namespace
{
// A group of leaves of the given values, labelled by their values, without margins of its own.
CZUVITreeMapGroup* Group(std::initializer_list<double> values, COLORREF color = RGB(0, 0, 200))
{
    auto* pGroup = new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(color)), L"", CZUVIColor(RGB(255, 255, 255)));
    pGroup->SetMargins(0., 0.);
    for (double value : values)
    {
        CString label;
        label.Format(L"%g", value);
        pGroup->AddChild(new CZUVITreeMapNode(value, label));
    }
    return pGroup;
}

// Lays the tree map out by drawing it into a picture the size of its rectangle at (0, 0).
void LayOut(CZUVITreeMap& map)
{
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(map.GetBitmap(&gm));
}

void ExpectRect(const CZUVIRect& rect, double l, double t, double r, double b, const char* what)
{
    EXPECT_NEAR(rect.left, l, 1e-9) << what;
    EXPECT_NEAR(rect.top, t, 1e-9) << what;
    EXPECT_NEAR(rect.right, r, 1e-9) << what;
    EXPECT_NEAR(rect.bottom, b, 1e-9) << what;
}
}  // namespace

TEST(TreeMapTest, ChildrenStayInDescendingOrderAndTakeLighterShadesAtLayout)
{
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., 100., 100.));
    CZUVITreeMapGroup* pGroup = Group({5., 7., 5., -3.});
    // The later of two equal items goes first; a negative value adds nothing to the sum.
    ASSERT_EQ(pGroup->GetChildCount(), 4);
    EXPECT_EQ(pGroup->GetChild(0)->GetValue(), 7.);
    EXPECT_EQ(pGroup->GetChild(1)->GetValue(), 5.);
    EXPECT_EQ(pGroup->GetChild(2)->GetValue(), 5.);
    EXPECT_EQ(pGroup->GetChild(3)->GetValue(), -3.);
    EXPECT_EQ(pGroup->GetValue(), 17.);
    CZUVIBaseTreeMapNode* pFirstFive = pGroup->GetChild(2);
    pGroup->AddChild(new CZUVITreeMapNode(5., L"third"));
    EXPECT_EQ(pGroup->GetChild(1)->GetLabel(), L"third");
    EXPECT_EQ(pGroup->GetChild(3), pFirstFive);

    map.AddGroup(pGroup);
    LayOut(map);
    const int n = pGroup->GetChildCount();
    for (int j = 0; j < n; ++j)
    {
        CZUVIBrush expected(pGroup->GetFillBrush());
        if (j > 0)
            expected.MakeLighter(j * .8 / n);
        EXPECT_EQ(pGroup->GetChild(j)->GetFillBrush().GetColor(), expected.GetColor()) << "child " << j;
    }
    // The root keeps the colours of its groups.
    EXPECT_EQ(pGroup->GetFillBrush().GetColor(), CZUVIColor(RGB(0, 0, 200)));
}

TEST(TreeMapTest, AFillSetAfterTheLastAddSurvivesTheLayout)
{
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., 100., 100.));
    CZUVITreeMapGroup* pGroup = Group({3., 2.});
    map.AddGroup(pGroup);
    auto* pNode = new CZUVITreeMapNode(1., L"own");
    pNode->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(200, 0, 0))));
    pGroup->AddChild(pNode);
    CZUVIBaseTreeMapNode* pLargest = pGroup->GetChild(0);
    const CZUVIColor own(RGB(0, 200, 0));
    pLargest->SetFillBrush(CZUVIBrush(own));
    LayOut(map);
    EXPECT_EQ(pLargest->GetFillBrush().GetColor(), own) << "set after every add";
    EXPECT_NE(pNode->GetFillBrush().GetColor(), CZUVIColor(RGB(200, 0, 0))) << "set before its add: recoloured";

    // A later add recolours every child again.
    pGroup->AddChild(new CZUVITreeMapNode(0.5, L"late"));
    LayOut(map);
    EXPECT_EQ(pLargest->GetFillBrush().GetColor(), pGroup->GetFillBrush().GetColor());
}

TEST(TreeMapTest, SliceAndDiceAlternatesDirectionByDepth)
{
    CZUVITreeMap map;
    map.SetLayoutType(0);
    map.SetMargin(0., 0.);
    map.SetRect(CZUVIRect(0., 0., 100., 50.));
    CZUVITreeMapGroup* pWide = Group({30., 30.});
    CZUVITreeMapGroup* pNarrow = Group({30., 10.});
    map.AddGroup(pNarrow);
    map.AddGroup(pWide);
    LayOut(map);
    ExpectRect(pWide->GetRect(), 0., 0., 60., 50., "group 60");
    ExpectRect(pNarrow->GetRect(), 60., 0., 100., 50., "group 40");
    ExpectRect(pWide->GetChild(0)->GetRect(), 0., 0., 60., 25., "leaf 30 of 60");
    ExpectRect(pWide->GetChild(1)->GetRect(), 0., 25., 60., 50., "second leaf 30 of 60");
    ExpectRect(pNarrow->GetChild(0)->GetRect(), 60., 0., 100., 37.5, "leaf 30 of 40");
    ExpectRect(pNarrow->GetChild(1)->GetRect(), 60., 37.5, 100., 50., "leaf 10 of 40");
}

// Values whose sum lies past a double's range still share the map: each leaf has a rectangle
// inside it, the largest the most room.
TEST(TreeMapTest, ValuesPastTheSumOfADoubleStillShareTheMap)
{
    for (const int layout : {0, 1})
    {
        CZUVITreeMap map;
        map.SetLayoutType(layout);
        map.SetMargin(0., 0.);
        map.SetRect(CZUVIRect(0., 0., 100., 50.));
        CZUVITreeMapGroup* pGroup = Group({1e308, 1e308, HUGE_VAL, 5.});
        map.AddGroup(pGroup);
        LayOut(map);
        for (int i = 0; i < 4; ++i)
        {
            const CZUVIRect rect = pGroup->GetChild(i)->GetRect();
            EXPECT_TRUE(std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
                        std::isfinite(rect.bottom))
                << "layout " << layout << ", leaf " << i;
            EXPECT_GE(rect.left, 0.);
            EXPECT_LE(rect.right, 100.);
        }
        EXPECT_GT(pGroup->GetChild(0)->GetRect().Width() * pGroup->GetChild(0)->GetRect().Height(), 100.)
            << "layout " << layout;
    }
}

TEST(TreeMapTest, HalfSumSplitCutsWhereHalfIsReached)
{
    const struct
    {
        std::initializer_list<double> values;
        double width, height;
        // Left, top, right, bottom of each leaf in child order, relative to the group.
        std::vector<std::array<double, 4>> rects;
    } cases[] = {
        // 50 reaches half at once: it takes the left 100; the rest, 99 wide and 100 high, stacks.
        {{50., 30., 20.}, 200., 100., {{0., 0., 100., 100.}, {101., 0., 200., 60.}, {101., 60., 200., 100.}}},
        // Higher than wide, the cut is horizontal; two items side by side when their part is wider.
        {{25., 25., 25., 25.},
         100.,
         199.,
         {{0., 0., 50., 99.5}, {50., 0., 100., 99.5}, {0., 100.5, 50., 199.}, {50., 100.5, 100., 199.}}},
        // Items of no value are hidden, and a range whose values sum to 0 lays out nothing.
        {{10., 0., 0.}, 100., 100., {{0., 0., 100., 100.}, {0., 0., 0., 0.}, {0., 0., 0., 0.}}},
        {{10., 0., 0., 0.}, 100., 100., {{0., 0., 100., 100.}, {0., 0., 0., 0.}, {0., 0., 0., 0.}, {0., 0., 0., 0.}}},
    };
    for (const auto& c : cases)
    {
        CZUVITreeMap map;
        // The root's margin of 1 on each side.
        map.SetRect(CZUVIRect(0., 0., c.width + 2., c.height + 2.));
        CZUVITreeMapGroup* pGroup = Group(c.values);
        map.AddGroup(pGroup);
        LayOut(map);
        ASSERT_EQ(size_t(pGroup->GetChildCount()), c.rects.size());
        for (int i = 0; i < pGroup->GetChildCount(); ++i)
        {
            const auto& r = c.rects[size_t(i)];
            const CZUVIRect& rect = pGroup->GetChild(i)->GetRect();
            const bool hidden = r[0] == 0. && r[2] == 0.;
            const std::string what = std::to_string(c.values.size()) + " values, leaf " + std::to_string(i);
            if (hidden)
                ExpectRect(rect, 0., 0., 0., 0., what.c_str());
            else
                ExpectRect(rect, r[0] + 1., r[1] + 1., r[2] + 1., r[3] + 1., what.c_str());
        }
    }
}

// A map filled while on screen: its groups were ordered while empty, and the last one grows.
TEST(TreeMapTest, AGroupThatGrowsAfterItsPlaceWasFixedTakesTheWholeMap)
{
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., 202., 102.));
    // Of equal values the later added comes first: the first group added is placed last.
    CZUVITreeMapGroup* pLast = Group({});
    map.AddGroup(pLast);
    map.AddGroup(Group({}));
    map.AddGroup(Group({}));
    LayOut(map);
    ASSERT_EQ(map.GetRoot().GetChild(2), pLast);
    pLast->AddChild(new CZUVITreeMapNode(100., L"100"));
    map.SetDirty();
    LayOut(map);
    ExpectRect(pLast->GetRect(), 1., 1., 201., 101., "the grown group");
    ExpectRect(pLast->GetChild(0)->GetRect(), 1., 1., 201., 101., "its item");
}

TEST(TreeMapTest, GroupsInheritMarginsAndCaptionsTakeTheirHeight)
{
    CZUVITreeMap map;
    map.SetLayoutType(0);
    map.SetRect(CZUVIRect(0., 0., 102., 102.));
    auto* pGroup = new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(RGB(0, 128, 0))), L"Caption", CZUVIColor(RGB(0, 0, 0)));
    pGroup->AddChild(new CZUVITreeMapNode(1., L"a label far wider than its item"));
    map.AddGroup(pGroup);
    LayOut(map);
    // The root's margins (1, 1) apply to it and again to the group without margins of its own.
    ExpectRect(pGroup->GetRect(), 2., 2., 100., 100., "group");
    // The caption band is the label's height and 10 more, the items below it.
    const CZUVIRect caption = pGroup->GetCaptionRect();
    EXPECT_GT(caption.Height(), 15.);
    ExpectRect(caption, 2., 2., 100., caption.bottom, "caption");
    ExpectRect(pGroup->GetChild(0)->GetRect(), 2., caption.bottom, 100., 100., "leaf below the caption");
    // Negative margins count as none.
    map.SetMargin(-5., -5.);
    EXPECT_EQ(map.GetMarginHorz(), 0.);
    LayOut(map);
    ExpectRect(pGroup->GetRect(), 0., 0., 102., 102., "group without margins");
}

TEST(TreeMapTest, DrawsFillsSeparatorsAndOnlyLabelsThatFit)
{
    CZUVITreeMap map;
    map.SetLayoutType(0);
    map.SetMargin(0., 0.);
    map.SetRect(CZUVIRect(0., 0., 200., 100.));
    CZUVITreeMapGroup* pGroup = Group({1., 1.}, RGB(0, 0, 200));
    pGroup->SetKeepChildColors(TRUE);
    pGroup->GetChild(0)->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(200, 0, 0))));
    pGroup->GetChild(1)->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(0, 200, 0))));
    map.AddGroup(pGroup);
    CZUVIGraphicsManagerGDI gm;
    HBITMAP picture = map.GetBitmap(&gm);
    // The root's only group is sliced side by side, its two leaves stacked: 100 x 50 each.
    EXPECT_EQ(visualtest::PixelOf(picture, 50, 10), RGB(200, 0, 0));
    EXPECT_EQ(visualtest::PixelOf(picture, 50, 90), RGB(0, 200, 0));
    // The separator between them in the tree map's grey.
    EXPECT_EQ(visualtest::PixelOf(picture, 50, 50), RGB(169, 169, 169));
    ::DeleteObject(picture);

    // A label that fits is drawn (white on a black shadow); one wider than its item is not.
    const auto inkIn = [](HBITMAP bitmap, const CRect& area, COLORREF fill)
    {
        int ink = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                ink += visualtest::PixelOf(bitmap, x, y) != fill;
        return ink;
    };
    CZUVITreeMap labelled;
    labelled.SetLayoutType(0);
    labelled.SetMargin(0., 0.);
    labelled.SetRect(CZUVIRect(0., 0., 120., 60.));
    auto* pLabels = new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(RGB(0, 0, 200))), L"", CZUVIColor(RGB(255, 255, 255)));
    pLabels->SetKeepChildColors(TRUE);
    pLabels->AddChild(new CZUVITreeMapNode(1., L"fits"));
    pLabels->AddChild(new CZUVITreeMapNode(1., L"this label is much wider than its item"));
    for (int i = 0; i < 2; ++i)
        pLabels->GetChild(i)->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 200))));
    labelled.AddGroup(pLabels);
    picture = labelled.GetBitmap(&gm);
    // Equal values: the later item, the wide label, stands first (top), "fits" below it.
    EXPECT_EQ(inkIn(picture, CRect(2, 2, 118, 28), RGB(0, 0, 200)), 0);
    EXPECT_GT(inkIn(picture, CRect(2, 33, 118, 58), RGB(0, 0, 200)), 0);
    ::DeleteObject(picture);
}

// GDI+ takes the leaves' fills a colour at a time and the separators in one call; down a column
// it shows what GDI shows: each leaf in its colour and one separator row between neighbours.
TEST(TreeMapTest, GdiPlusShowsTheFillsAndSeparatorsThatGdiShows)
{
    CZUVITreeMap map;
    map.SetLayoutType(0);
    map.SetMargin(0., 0.);
    map.SetRect(CZUVIRect(0., 0., 40., 160.));
    CZUVITreeMapGroup* pGroup = Group({3., 2., 1.});
    pGroup->SetKeepChildColors(TRUE);
    const std::array<COLORREF, 4> colors{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(169, 169, 169)};
    for (int i = 0; i < 3; ++i)
        pGroup->GetChild(i)->SetFillBrush(CZUVIBrush(CZUVIColor(colors[size_t(i)])));
    map.AddGroup(pGroup);
    // The index of the colour nearest to each pixel down a column beside the labels.
    const auto column = [&](CZUVIGraphicsManager& gm)
    {
        HBITMAP picture = map.GetBitmap(&gm);
        std::string nearest;
        for (int y = 0; y < 160; ++y)
        {
            const COLORREF pixel = visualtest::PixelOf(picture, 4, y);
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < 4; ++i)
            {
                const int distance = std::abs(GetRValue(pixel) - GetRValue(colors[size_t(i)])) +
                                     std::abs(GetGValue(pixel) - GetGValue(colors[size_t(i)])) +
                                     std::abs(GetBValue(pixel) - GetBValue(colors[size_t(i)]));
                if (distance < bestDistance)
                    best = i, bestDistance = distance;
            }
            nearest += char('0' + best);
        }
        ::DeleteObject(picture);
        return nearest;
    };
    // Both managers live side by side and take turns with the map's shared brushes.
    CZUVIGraphicsManagerGDI gdi;
    std::unique_ptr<CZUVIGraphicsManager> pGdiPlus(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    ASSERT_NE(pGdiPlus, nullptr);
    const std::string byGdi = column(gdi);
    const std::string byGdiPlus = column(*pGdiPlus);
    EXPECT_EQ(column(gdi), byGdi) << "GDI again after GDI+";
    // Leaves of 80, 53.3 and 26.7 rows, stacked, one separator row on the top side of the second
    // and third (a row lower under Wine's GDI+, as its lines are); colours alike elsewhere.
    const auto separators = [](const std::string& rows)
    {
        std::vector<size_t> at;
        for (size_t y = 0; y < rows.size(); ++y)
            if (rows[y] == '3')
                at.push_back(y);
        return at;
    };
    const std::vector<size_t> gdiRows = separators(byGdi);
    const std::vector<size_t> gdiPlusRows = separators(byGdiPlus);
    ASSERT_EQ(gdiRows.size(), 2u) << byGdi;
    ASSERT_EQ(gdiPlusRows.size(), 2u) << byGdiPlus;
    int differing = 0;
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_LE(gdiPlusRows[i] - gdiRows[i], 1u) << byGdi << "\n" << byGdiPlus;
        differing += 2 * (gdiPlusRows[i] != gdiRows[i]);
    }
    for (size_t y = 0; y < byGdi.size(); ++y)
        differing -= byGdi[y] != byGdiPlus[y];
    EXPECT_EQ(differing, 0) << byGdi << "\n" << byGdiPlus;
}

// A back-end that lays out no text (DirectWrite finding no fonts) measures every label as
// nothing: no label is drawn then, and no leaf's label is measured one by one.
TEST(TreeMapTest, AFormatThatLaysOutNothingShowsNoLabel)
{
    class CTextlessManager : public CZUVIGraphicsManagerGDI
    {
    public:
        int measured = 0;
        int drawn = 0;

        CZUVISize GetTextSize(const CString&, CZUVITextFormat&, double, BOOL) override
        {
            ++measured;
            return CZUVISize();
        }
        void DrawText(const CString&, const CZUVIRect&, CZUVITextFormat&, CZUVIBrush&) override { ++drawn; }
    };
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., 400., 300.));
    map.AddGroup(Group({5., 4., 3., 2., 1., 1., 1., 1.}));
    map.AddGroup(Group({6., 2., 2., 1.}));
    CTextlessManager gm;
    ::DeleteObject(map.GetBitmap(&gm));
    EXPECT_EQ(gm.drawn, 0);
    EXPECT_LE(gm.measured, 3) << "a line's height for the root and each group, nothing per leaf";
}

TEST(TreeMapTest, NestingIsBoundedAndCyclesAreRefused)
{
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., 300., 300.));
    auto* pTop = Group({1.});
    ASSERT_TRUE(map.AddGroup(pTop));
    // A chain as deep as allowed, from the top down.
    CZUVITreeMapGroup* pDeepest = pTop;
    int added = 1;
    while (true)
    {
        auto* pNext = Group({1.});
        if (!pDeepest->AddChild(pNext))
            break;
        pDeepest = pNext;
        ++added;
    }
    // The root and its chain make MaxDepth levels of groups.
    EXPECT_EQ(added + 1, CZUVITreeMapGroup::MaxDepth);
    EXPECT_EQ(pDeepest->GetDepth(), CZUVITreeMapGroup::MaxDepth - 1);
    EXPECT_EQ(map.GetRoot().GetHeight(), CZUVITreeMapGroup::MaxDepth - 1);
    // A group that brings levels of its own is measured whole.
    CZUVITreeMapGroup* pTwoLevels = Group({1.});
    pTwoLevels->AddChild(Group({1.}));
    EXPECT_FALSE(pDeepest->GetParentGroup()->AddChild(pTwoLevels));
    // An ancestor or an item that has a parent stays where it is.
    EXPECT_FALSE(pDeepest->AddChild(pTop));
    EXPECT_FALSE(pTop->AddChild(pDeepest));
    EXPECT_FALSE(pTop->AddChild(nullptr));
    // The deep tree lays out, draws and hits without trouble.
    LayOut(map);
    EXPECT_NE(map.HitTestItem(CZUVIPoint(150., 150.)), nullptr);
}

TEST(TreeMapTest, HitTestAndToolTipNameTheDeepestItem)
{
    CZUVITreeMap map;
    map.SetLayoutType(0);
    map.SetMargin(0., 0.);
    map.SetRect(CZUVIRect(0., 0., 100., 100.));
    CZUVITreeMapGroup* pGroup = Group({3., 1.});
    map.AddGroup(pGroup);
    LayOut(map);
    EXPECT_EQ(map.HitTestItem(CZUVIPoint(50., 10.)), pGroup->GetChild(0));
    // Edges belong to the item.
    EXPECT_EQ(map.HitTestItem(CZUVIPoint(50., 100.)), pGroup->GetChild(1));
    EXPECT_EQ(map.HitTestItem(CZUVIPoint(150., 10.)), nullptr);
    CString text;
    CString description;
    ASSERT_TRUE(map.OnGetToolTip(CZUVIPoint(50., 90.), text, description));
    EXPECT_EQ(text, L"1: 1.000000");
    EXPECT_FALSE(map.OnGetToolTip(CZUVIPoint(150., 90.), text, description));
}

using TreeMapWindowTest = viewstest::ViewsFixture;

TEST_F(TreeMapWindowTest, AClickOnAnItemIsSentWithTheItem)
{
    CreateCtrl(CRect(100, 100, 400, 300));
    auto* pMap = new CZUVITreeMap;
    pMap->SetID(17);
    pMap->SetLayoutType(0);
    pMap->SetRect(CZUVIRect(0., 0., 200., 100.));
    pMap->AddGroup(Group({3., 1.}));
    Container().Add(pMap);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    Click(100., 20.);
    ASSERT_TRUE(PumpUntil([&] { return !m_host.received.empty(); }));
    EXPECT_EQ(m_host.received[0].message, RUVO_ON_CLICK_TREEMAP_NODE);
    EXPECT_EQ(m_host.received[0].id, WPARAM(17));
    EXPECT_EQ(m_host.received[0].label, L"3");
    EXPECT_EQ(pMap->GetPressedItem(), nullptr);
    // Pressed on one item and released on another is no click.
    Drag(Screen(100., 20.), Screen(100., 90.));
    editstest::PumpFor(50);
    EXPECT_EQ(m_host.received.size(), 1u);
}
