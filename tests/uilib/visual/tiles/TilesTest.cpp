// The tile surface: display order, badges, derived colours, tile positions with the numbers worked
// by hand, caption buttons that do not fit, the back button and views under a real window.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/tiles/ZUVIWinUITilesCtrl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
void LayOut(CZUVIWinUITiles& surface)
{
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(surface.GetBitmap(&gm));
}

// A surface at (0, 0) with squares of 154 x 130 and margins of 10.
void Furnish(CZUVIWinUITiles& surface, double width, double height)
{
    surface.SetRect(CZUVIRect(0., 0., width, height));
    surface.SetSquareSize(154., 130.);
}

// A button whose size is fixed, so that the caption bar's arithmetic shows.
class CFixedButton : public CZUVIWinUITilesCaptionButton
{
public:
    explicit CFixedButton(double width) : m_dblWidth(width) {}
    CZUVISize GetSize(CZUVIGraphicsManager*) override { return CZUVISize(m_dblWidth, 30.); }

    double m_dblWidth;
};
}  // namespace

TEST(TilesTest, DisplayOrderFollowsGroupThenImportance)
{
    CZUVIWinUITiles surface;
    const struct
    {
        const wchar_t* name;
        int group;
        int importance;
    } tiles[] = {{L"b", 1, 5}, {L"a", 0, 0}, {L"c", 1, 0}, {L"d", 1, 0}, {L"e", 0, -1}};
    for (const auto& t : tiles)
    {
        auto* pTile = new CZUVIWinUITile(t.name, CZUVIWinUITile::Square);
        pTile->SetImportance(t.importance);
        surface.AddTile(pTile, t.group);
    }
    std::vector<CString> order;
    for (const CZUVIWinUITile* pTile : surface.GetDisplayOrder())
        order.push_back(pTile->GetName());
    EXPECT_EQ(order, (std::vector<CString>{L"e", L"a", L"c", L"d", L"b"}));
}

TEST(TilesTest, NewTilesGoBeforeTheFirstGreaterOneOfTheOrderAsItStands)
{
    // Tiles changed after they were added leave the display order unsorted; a new tile still goes
    // before the first tile, from the head, of a greater group or importance.
    CZUVIWinUITiles surface;
    auto add = [&surface](const wchar_t* name, int group, int importance)
    {
        auto* pTile = new CZUVIWinUITile(name, CZUVIWinUITile::Square);
        pTile->SetImportance(importance);
        surface.AddTile(pTile, group);
        return pTile;
    };
    auto order = [&surface]
    {
        CString names;
        for (const CZUVIWinUITile* pTile : surface.GetDisplayOrder())
            names += pTile->GetName();
        return names;
    };
    CZUVIWinUITile* pA = add(L"a", 0, 0);
    add(L"b", 0, 0);
    CZUVIWinUITile* pC = add(L"c", 1, 0);
    pA->SetImportance(5);
    add(L"d", 0, 3);
    EXPECT_EQ(order(), L"dabc");
    pC->SetGroup(0);
    add(L"e", 0, 4);
    EXPECT_EQ(order(), L"deabc");
    add(L"f", 1, 0);
    add(L"g", 0, 9);
    EXPECT_EQ(order(), L"deabcgf");
}

TEST(TilesTest, TilesAddedTogetherStandWhereAddingThemOneByOneWouldPutThem)
{
    struct Tile
    {
        wchar_t name;
        int group, importance;
    };
    // A surface whose order no longer follows the keys: "a" was made more important once placed.
    const auto prepare = [](CZUVIWinUITiles& surface)
    {
        for (const Tile& t : {Tile{L'a', 0, 0}, Tile{L'b', 0, 2}, Tile{L'c', 1, 0}})
        {
            auto* pTile = new CZUVIWinUITile(CString(t.name), CZUVIWinUITile::Square);
            pTile->SetImportance(t.importance);
            surface.AddTile(pTile, t.group);
        }
        surface.GetDisplayOrder().front()->SetImportance(5);
    };
    const auto order = [](const CZUVIWinUITiles& surface)
    {
        CString names;
        for (const CZUVIWinUITile* pTile : surface.GetDisplayOrder())
            names += pTile->GetName();
        return names;
    };
    const std::vector<std::vector<Tile>> batches = {
        {},
        {{L'd', 0, 3}},
        {{L'd', 1, 4}, {L'e', 1, 3}, {L'f', 0, 6}, {L'g', 0, 1}, {L'h', -1, 0}},
        {{L'd', 0, 2}, {L'e', 0, 2}, {L'f', 0, 5}, {L'g', 1, 0}, {L'h', 0, 2}, {L'i', 0, 4}},
    };
    for (const std::vector<Tile>& batch : batches)
    {
        CZUVIWinUITiles oneByOne, together;
        prepare(oneByOne);
        prepare(together);
        std::vector<std::unique_ptr<CZUVIWinUITile>> made;
        for (const Tile& t : batch)
        {
            auto* pTile = new CZUVIWinUITile(CString(t.name), CZUVIWinUITile::Square);
            pTile->SetImportance(t.importance);
            oneByOne.AddTile(pTile, t.group);
            made.push_back(std::make_unique<CZUVIWinUITile>(CString(t.name), CZUVIWinUITile::Square));
            made.back()->SetImportance(t.importance);
            made.back()->SetGroup(t.group);
        }
        together.AddTiles(std::move(made));
        EXPECT_EQ(order(oneByOne), order(together));
        EXPECT_EQ(oneByOne.GetTileCount(), together.GetTileCount());
        // Later tiles still find their place among the merged ones.
        for (CZUVIWinUITiles* pSurface : {&oneByOne, &together})
        {
            auto* pLate = new CZUVIWinUITile(L"z", CZUVIWinUITile::Square);
            pLate->SetImportance(3);
            pSurface->AddTile(pLate, 0);
        }
        EXPECT_EQ(order(oneByOne), order(together));
    }
    // A batch dropped before it placed its tiles (a build that failed half-way) leaves the surface
    // as it was: none of its tiles counted, shown or left to the surface to delete.
    CZUVIWinUITiles surface;
    prepare(surface);
    const CString shown = order(surface);
    {
        CZUVIWinUITiles::CTileBatch dropped(surface, 2);
        dropped.Add(std::make_unique<CZUVIWinUITile>(L"x", CZUVIWinUITile::Square));
        dropped.Add(std::make_unique<CZUVIWinUITile>(L"y", CZUVIWinUITile::Square));
    }
    EXPECT_EQ(surface.GetTileCount(), 3);
    EXPECT_EQ(order(surface), shown);
}

TEST(TilesTest, TilesAddedOneByOneStandWhereEachAddWouldHavePutThemAtOnce)
{
    struct Step
    {
        // A: a tile added; T: a tile handed to a batch, placed before the next step of another
        // kind; G, I: the named tile's group or importance set; R: the order read; X: all removed.
        char op;
        wchar_t name;
        int group, importance;
    };
    const std::vector<std::vector<Step>> sequences = {
        {{'A', L'a', 0, 0}, {'A', L'b', 0, 1}, {'A', L'c', 0, 2}, {'A', L'd', 1, 0}},
        {{'A', L'a', 1, 5}, {'A', L'b', 1, 4}, {'A', L'c', 0, 9}, {'A', L'd', 0, 3}, {'A', L'e', 0, 1}},
        {{'A', L'a', 0, 0}, {'A', L'b', 0, 0}, {'A', L'c', 0, 0}, {'R'}, {'A', L'd', 0, 0}, {'A', L'e', 0, 0}},
        {{'A', L'a', 0, 3}, {'A', L'b', 0, 3}, {'A', L'c', 0, 1}, {'A', L'd', 0, 1}, {'A', L'e', -1, 0}},
        {{'A', L'a', 0, 2},
         {'A', L'b', 1, 0},
         {'A', L'c', 0, 2},
         {'A', L'd', 0, 1},
         {'A', L'e', 1, 0},
         {'A', L'f', -1, 7},
         {'A', L'g', 0, 2}},
        // Changed before anything read the order: a tile added just before, then one placed earlier.
        {{'A', L'a', 0, 0},
         {'A', L'b', 0, 1},
         {'A', L'c', 0, 2},
         {'I', L'a', 0, 9},
         {'A', L'd', 0, 5},
         {'A', L'e', 0, 3},
         {'R'},
         {'A', L'f', 0, 1},
         {'G', L'b', 2},
         {'A', L'g', 1, 0},
         {'A', L'h', 0, 2}},
        {{'A', L'a', 0, 0},
         {'A', L'b', 1, 0},
         {'G', L'b', -1},
         {'A', L'c', 0, 1},
         {'A', L'd', -1, 0},
         {'I', L'd', 0, 4},
         {'A', L'e', -1, 3}},
        {{'A', L'a', 0, 1}, {'A', L'b', 0, 0}, {'X'}, {'A', L'c', 0, 2}, {'A', L'd', 0, 1}, {'R'}, {'A', L'e', 0, 1}},
        // A batch after tiles still to be placed, and tiles added after it.
        {{'A', L'a', 0, 3},
         {'A', L'b', 0, 1},
         {'T', L'c', 0, 2},
         {'T', L'd', 0, 1},
         {'T', L'e', -1, 0},
         {'A', L'f', 0, 2},
         {'I', L'c', 0, 7},
         {'A', L'g', 0, 5}},
    };
    const auto keyOf = [](const CZUVIWinUITile* pTile) { return std::pair(pTile->GetGroup(), pTile->GetImportance()); };
    const auto names = [](const std::vector<CZUVIWinUITile*>& tiles)
    {
        std::wstring text;
        for (const CZUVIWinUITile* pTile : tiles)
            text += LPCTSTR(pTile->GetName());
        return text;
    };
    for (size_t at = 0; at < sequences.size(); ++at)
    {
        SCOPED_TRACE(testing::Message() << "sequence " << at);
        CZUVIWinUITiles surface;
        // The order as each add left it: the new tile before the first, from the head, of a
        // greater (group, importance) as the tiles stood then; at the end when there is none.
        std::vector<CZUVIWinUITile*> expected;
        const auto placeExpected = [&](CZUVIWinUITile* pTile)
        {
            const auto greater = [&](const CZUVIWinUITile* p) { return keyOf(p) > keyOf(pTile); };
            expected.insert(std::find_if(expected.begin(), expected.end(), greater), pTile);
        };
        std::map<wchar_t, CZUVIWinUITile*> byName;
        std::vector<std::unique_ptr<CZUVIWinUITile>> batch;
        const auto placeBatch = [&]
        {
            if (!batch.empty())
                surface.AddTiles(std::move(batch));
            batch.clear();
        };
        for (const Step& step : sequences[at])
        {
            if (step.op != 'T')
                placeBatch();
            CZUVIWinUITile* pNamed = byName[step.name];
            switch (step.op)
            {
            case 'A':
            case 'T':
                pNamed = byName[step.name] = new CZUVIWinUITile(CString(step.name), CZUVIWinUITile::Square);
                pNamed->SetImportance(step.importance);
                if (step.op == 'A')
                {
                    surface.AddTile(pNamed, step.group);
                }
                else
                {
                    pNamed->SetGroup(step.group);
                    batch.emplace_back(pNamed);
                }
                placeExpected(pNamed);
                break;
            case 'G':
                pNamed->SetGroup(step.group);
                break;
            case 'I':
                pNamed->SetImportance(step.importance);
                break;
            case 'R':
                EXPECT_EQ(names(surface.GetDisplayOrder()), names(expected));
                break;
            case 'X':
                surface.RemoveAll();
                expected.clear();
                byName.clear();
                break;
            }
        }
        placeBatch();
        EXPECT_EQ(names(surface.GetDisplayOrder()), names(expected));
        EXPECT_EQ(surface.GetTileCount(), int(expected.size()));
    }
}

TEST(TilesTest, BadgesExcludeEachOtherAndColoursAreDerived)
{
    CZUVIWinUITile tile;
    tile.SetBadgeNumber(3);
    tile.SetBadgeGlyph(2);
    EXPECT_EQ(tile.GetBadgeNumber(), -1);
    EXPECT_EQ(tile.GetBadgeGlyph(), 2);
    tile.SetBadgeGlyph(-1);
    tile.SetCustomBadge(4);
    EXPECT_EQ(tile.GetBadgeGlyph(), -1);
    EXPECT_EQ(tile.GetCustomBadge(), 4);
    tile.SetBadgeNumber(-1);
    EXPECT_EQ(tile.GetCustomBadge(), 4);
    tile.SetBadgeNumber(0);
    EXPECT_EQ(tile.GetCustomBadge(), -1);

    // A light border gives a focus colour darkened by half, a dark one its pale form.
    const struct
    {
        COLORREF border;
        bool light;
    } borders[] = {{RGB(255, 255, 255), true}, {RGB(0, 0, 128), false}};
    for (const auto& b : borders)
    {
        tile.SetBorderColor(CZUVIColor(b.border));
        CZUVIColor expected(b.border);
        if (b.light)
            expected.MakeDarker(.5);
        else
            expected.MakePale(.97);
        EXPECT_EQ(tile.GetFocusBorderColor(), expected);
    }

    // The contrast colour of a grey background has saturation 0.2.
    CZUVIWinUITiles surface;
    surface.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(128, 128, 128))));
    double hue = 0.;
    double saturation = 0.;
    double value = 0.;
    CZUVIDrawManager::RGBToHSV(COLORREF(surface.GetContrastBrush().GetColor()), &hue, &saturation, &value);
    EXPECT_NEAR(saturation, .2, .01);
}

TEST(TilesTest, TilesFillTwoSquareColumnsRowByRow)
{
    CZUVIWinUITiles surface;
    Furnish(surface, 1000., 600.);
    const int kinds[] = {CZUVIWinUITile::Square, CZUVIWinUITile::Square, CZUVIWinUITile::Square,
                         CZUVIWinUITile::Wide,   CZUVIWinUITile::Large,  CZUVIWinUITile::Square};
    for (int kind : kinds)
        surface.AddTile(new CZUVIWinUITile(L"t", kind));
    LayOut(surface);
    // The tile area starts at (20, 10); a cell is 154 x 130, a tile 10 less each way.
    const CZUVIRect expected[] = {
        {20., 10., 164., 130.},
        {174., 10., 318., 130.},
        {20., 140., 164., 260.},  // a new row
        {20., 270., 318., 390.},  // the wide tile after a single square takes the next row
    };
    const auto& order = surface.GetDisplayOrder();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(order[size_t(i)]->GetRect(), expected[i]) << "tile " << i;
    // The large tile (two by two) would cross the bottom: a new column two squares to the right.
    EXPECT_EQ(order[4]->GetRect(), CZUVIRect(328., 10., 626., 260.));
    EXPECT_EQ(order[5]->GetRect(), CZUVIRect(328., 270., 472., 390.));
    EXPECT_EQ(surface.GetContentExtent(), 636.);
}

TEST(TilesTest, LowAreasGiveOneRowAndVerticalSurfacesWrapRows)
{
    CZUVIWinUITiles low;
    Furnish(low, 1000., 250.);
    for (int i = 0; i < 3; ++i)
        low.AddTile(new CZUVIWinUITile(L"t", i == 1 ? CZUVIWinUITile::Wide : CZUVIWinUITile::Square));
    LayOut(low);
    const auto& row = low.GetDisplayOrder();
    EXPECT_EQ(row[0]->GetRect(), CZUVIRect(20., 10., 164., 130.));
    EXPECT_EQ(row[1]->GetRect(), CZUVIRect(174., 10., 472., 130.));
    EXPECT_EQ(row[2]->GetRect(), CZUVIRect(482., 10., 626., 130.));

    CZUVIWinUITiles vertical;
    Furnish(vertical, 520., 600.);
    vertical.SetHorizontalLayout(FALSE);
    for (int kind : {CZUVIWinUITile::Large, CZUVIWinUITile::Square, CZUVIWinUITile::Square})
        vertical.AddTile(new CZUVIWinUITile(L"t", kind));
    LayOut(vertical);
    const auto& rows = vertical.GetDisplayOrder();
    // A large tile is one row high here; the second square no longer fits the row of 480.
    EXPECT_EQ(rows[0]->GetRect(), CZUVIRect(20., 10., 318., 130.));
    EXPECT_EQ(rows[1]->GetRect(), CZUVIRect(328., 10., 472., 130.));
    EXPECT_EQ(rows[2]->GetRect(), CZUVIRect(20., 140., 164., 260.));
}

TEST(TilesTest, CaptionButtonsThatDoNotFitAreLeftOut)
{
    CZUVIWinUITiles surface;
    Furnish(surface, 300., 300.);
    surface.ShowBackButton(TRUE, RUNTIME_CLASS(CZUVIWinUITilesCaptionButton));
    ASSERT_EQ(surface.GetCaptionButtons().size(), 1u);
    // A class that is not a back button is not used.
    EXPECT_TRUE(surface.GetCaptionButtons()[0]->IsKindOf(RUNTIME_CLASS(CZUVIWinUITilesNavigationButton)));
    EXPECT_FALSE(surface.GetCaptionButtons()[0]->GetToolTip().IsEmpty());
    auto* pFirst = new CFixedButton(100.);
    auto* pSecond = new CFixedButton(150.);
    surface.AddCaptionButton(pFirst);
    surface.AddCaptionButton(pSecond);
    LayOut(surface);
    // Bar height: the 34-high back button and a margin. The back button at 20, the buttons from 299.
    const CZUVIRect& back = surface.GetCaptionButtons()[0]->GetRect();
    EXPECT_EQ(back, CZUVIRect(20., 5., 54., 39.));
    EXPECT_EQ(pFirst->GetRect(), CZUVIRect(199., 7., 299., 37.));
    // 198 - 150 lies left of the back button's edge (55): no room.
    EXPECT_TRUE(pSecond->GetRect().IsRectEmpty());
    surface.ShowBackButton(FALSE);
    EXPECT_EQ(surface.GetCaptionButtons().size(), 2u);
}

// The second glyph is a white arrow on a disc of its own, so that it reads on the default steel blue,
// on a dark caption and on a light one alike.
TEST(TilesTest, TheBackButtonDrawsTheSecondSquareGlyphOfTheStrip)
{
    const auto luminance = [](COLORREF c)
    { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; };
    for (const COLORREF background : {RGB(70, 130, 180), RGB(36, 48, 66), RGB(245, 245, 245)})
    {
        SCOPED_TRACE(testing::Message() << std::hex << background);
        CZUVIWinUITiles surface;
        surface.SetRect(CZUVIRect(0., 0., 300., 200.));
        if (background != RGB(70, 130, 180))
            surface.SetFillBrush(CZUVIBrush(CZUVIColor(background)));
        surface.ShowBackButton(TRUE);
        CZUVIGraphicsManagerGDI gm;
        // Six square cells side by side.
        EXPECT_EQ(gm.GetImageSize(surface.GetBackArrow()), CZUVISize(192., 32.));
        const HBITMAP hBitmap = surface.GetBitmap(&gm);
        ASSERT_NE(hBitmap, nullptr);
        // The 32 x 32 glyph centred in the 34 x 34 button at (20, 5): the arrow's shaft crosses the
        // middle of the cell; up and right of it lies the disc, and the cell's corner shows the caption.
        const COLORREF shaft = visualtest::PixelOf(hBitmap, 21 + 16, 6 + 16);
        const COLORREF disc = visualtest::PixelOf(hBitmap, 21 + 22, 6 + 10);
        const COLORREF outside = visualtest::PixelOf(hBitmap, 21 + 1, 6 + 1);
        ::DeleteObject(hBitmap);
        EXPECT_GE(luminance(shaft) - luminance(disc), 150) << std::hex << shaft << " on " << disc;
        EXPECT_GE(std::abs(luminance(disc) - luminance(background)), 25) << std::hex << disc << " is no disc";
        EXPECT_EQ(outside, background);
    }
}

// A badge sits in the bottom-right corner of its tile's content: a number in the tile's text
// colour, a glyph from the strip; a tile without one shows its fill there.
// A tile that draws itself its own way: here not at all.
class CUndrawnTile : public CZUVIWinUITile
{
public:
    CUndrawnTile() : CZUVIWinUITile(L"u", Square) {}
    void Draw(CZUVIWinUITiles*, CZUVIGraphicsManager*, BOOL, BOOL) override {}
};

TEST(TilesTest, TilesAreFilledByTheirStateAndBrushAndOneDrawnItsOwnWayKeepsItsDrawing)
{
    CZUVIWinUITiles surface;
    Furnish(surface, 1000., 300.);
    surface.SetTileBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 160))));
    const CZUVIBrush red(CZUVIColor(RGB(200, 0, 0)));
    auto* pPlain = new CZUVIWinUITile(L"p", CZUVIWinUITile::Square);
    auto* pOwn = new CZUVIWinUITile(L"o", CZUVIWinUITile::Square, CZUVIColor(), red);
    auto* pHot = new CZUVIWinUITile(L"h", CZUVIWinUITile::Square, CZUVIColor(), red);
    auto* pFocused = new CZUVIWinUITile(L"f", CZUVIWinUITile::Square);
    auto* pUndrawn = new CUndrawnTile;
    for (CZUVIWinUITile* pTile : {pPlain, pOwn, pHot, pFocused, static_cast<CZUVIWinUITile*>(pUndrawn)})
        surface.AddTile(pTile);
    LayOut(surface);
    const auto centre = [](const CZUVIWinUITile& tile)
    { return CZUVIPoint((tile.GetRect().left + tile.GetRect().right) / 2., tile.GetRect().top + 20.); };
    surface.OnMouseMove(centre(*pHot));
    ASSERT_EQ(surface.GetHotItem(), pHot);
    surface.SetFocusedItem(pFocused);
    CZUVIColor darkerRed = red.GetColor();
    darkerRed.MakeDarker(.1);

    CZUVIGraphicsManagerGDI gm;
    const HBITMAP hBitmap = surface.GetBitmap(&gm);
    ASSERT_NE(hBitmap, nullptr);
    const auto pixel = [hBitmap](const CZUVIPoint& pt) { return visualtest::PixelOf(hBitmap, int(pt.x), int(pt.y)); };
    const CZUVIPoint gap(pPlain->GetRect().right + 5., centre(*pPlain).y);
    const std::pair<const CZUVIWinUITile*, COLORREF> expected[] = {
        {pPlain, RGB(0, 0, 160)},    {pOwn, RGB(200, 0, 0)},
        {pHot, COLORREF(darkerRed)}, {pFocused, COLORREF(surface.GetHighlightedTileBrush().GetColor())},
        {pUndrawn, pixel(gap)},  // the surface's own background, as between tiles
    };
    const auto expectNear = [](COLORREF drawn, COLORREF color, const CString& name)
    {
        EXPECT_NEAR(GetRValue(drawn), GetRValue(color), 2) << LPCTSTR(name);
        EXPECT_NEAR(GetGValue(drawn), GetGValue(color), 2) << LPCTSTR(name);
        EXPECT_NEAR(GetBValue(drawn), GetBValue(color), 2) << LPCTSTR(name);
    };
    for (const auto& [pTile, color] : expected)
        expectNear(pixel(centre(*pTile)), color, pTile->GetName());
    ::DeleteObject(hBitmap);

    // A new fill is highlighted in its own darker shade, not in that of the fill it replaced.
    const CZUVIBrush green(CZUVIColor(RGB(0, 180, 0)));
    pHot->SetFillBrush(green);
    CZUVIColor darkerGreen = green.GetColor();
    darkerGreen.MakeDarker(.1);
    const HBITMAP hRefilled = surface.GetBitmap(&gm);
    ASSERT_NE(hRefilled, nullptr);
    expectNear(visualtest::PixelOf(hRefilled, int(centre(*pHot).x), int(centre(*pHot).y)), COLORREF(darkerGreen),
               pHot->GetName());
    ::DeleteObject(hRefilled);
}

TEST(TilesTest, BadgesAreDrawnInTheBottomRightCornerOfTheirTiles)
{
    CZUVIWinUITiles surface;
    Furnish(surface, 700., 300.);
    surface.SetTileBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 160))));
    auto* pNumber = new CZUVIWinUITile(L"n", CZUVIWinUITile::Square);
    pNumber->SetBadgeNumber(88);
    auto* pGlyph = new CZUVIWinUITile(L"g", CZUVIWinUITile::Square);
    pGlyph->SetBadgeGlyph(0);
    auto* pPlain = new CZUVIWinUITile(L"p", CZUVIWinUITile::Square);
    for (CZUVIWinUITile* pTile : {pNumber, pGlyph, pPlain})
        surface.AddTile(pTile);
    CZUVIGraphicsManagerGDI gm;
    EXPECT_EQ(gm.GetImageSize(surface.GetBadgeGlyphs()), CZUVISize(150., 15.)) << "ten 15 x 15 glyphs";
    const HBITMAP hBitmap = surface.GetBitmap(&gm);
    ASSERT_NE(hBitmap, nullptr);
    // Pixels of the corner (within the padding of 15 x 5) that are not the tile's fill, and of
    // them those in the text colour (white).
    const auto corner = [hBitmap](const CZUVIWinUITile& tile)
    {
        const CZUVIRect& rect = tile.GetRect();
        std::pair<int, int> counts;
        for (int y = int(rect.bottom) - 5 - 20; y < int(rect.bottom) - 5; ++y)
        {
            for (int x = int(rect.right) - 15 - 24; x < int(rect.right) - 15; ++x)
            {
                const COLORREF pixel = visualtest::PixelOf(hBitmap, x, y);
                const bool bFill = GetRValue(pixel) < 40 && GetGValue(pixel) < 40 && GetBValue(pixel) > 120;
                counts.first += !bFill;
                counts.second += GetRValue(pixel) > 200 && GetGValue(pixel) > 200 && GetBValue(pixel) > 200;
            }
        }
        return counts;
    };
    const auto number = corner(*pNumber), glyph = corner(*pGlyph), plain = corner(*pPlain);
    ::DeleteObject(hBitmap);
    EXPECT_GT(number.second, 10) << "the number's ink";
    EXPECT_GT(glyph.first, 10) << "the glyph's ink";
    EXPECT_EQ(plain.first, 0);
}

using TilesWindowTest = viewstest::ViewsFixture;

namespace
{
// Custom views of the application's classes, watched; one kind deletes itself with its window, as
// views do.
class CCountedView : public CWatchedControl<CWnd>
{
    DECLARE_DYNCREATE(CCountedView)
public:
    explicit CCountedView(bool bEndsItself = false) : CWatchedControl<CWnd>(bEndsItself) {}
};
IMPLEMENT_DYNCREATE(CCountedView, CWnd)

class CSelfDeletingView : public CCountedView
{
    DECLARE_DYNCREATE(CSelfDeletingView)
public:
    CSelfDeletingView() : CCountedView(true) {}
};
IMPLEMENT_DYNCREATE(CSelfDeletingView, CCountedView)

// A tile surface's own kind of view that deletes itself with its window.
class CSelfDeletingVisualView : public CWatchedControl<CZUVIVisualCtrl>
{
    DECLARE_DYNCREATE(CSelfDeletingVisualView)
public:
    CSelfDeletingVisualView() : CWatchedControl<CZUVIVisualCtrl>(true) {}
};
IMPLEMENT_DYNCREATE(CSelfDeletingVisualView, CZUVIVisualCtrl)

// A surface that makes the windows of custom views as a host does.
class CCustomViewTiles : public CZUVIWinUITiles
{
public:
    CWnd* CreateCustomView(CWnd* pWnd, CZUVIWinUIBaseObject*) override
    {
        return pWnd->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 100, 100), GetOwner(), 1) ? pWnd
                                                                                                              : nullptr;
    }
};
}  // namespace

// Views of the application's classes under a real window, their objects watched.
class TilesViewEnd : public WatchedControlTest<TilesWindowTest>
{
protected:
    void MakeHost() override { CreateCtrl(CRect(100, 100, 700, 500)); }
    // The base's own end destroys the windows.
    void EndHost() override {}

    // A surface of one tile whose view is made as a host does, in the container.
    CCustomViewTiles& AddSurface(CZUVIWinUITile*& pTile)
    {
        auto* pSurface = new CCustomViewTiles;
        pSurface->SetRect(CZUVIRect(0., 0., 600., 400.));
        pTile = new CZUVIWinUITile(L"custom", CZUVIWinUITile::Square);
        pSurface->AddTile(pTile);
        Container().Add(pSurface);
        return *pSurface;
    }
};

// Closing a custom view ends its object once, whether its class deletes itself with its window or not.
TEST_F(TilesViewEnd, ACustomViewEndsOnceWhenItsViewCloses)
{
    CZUVIWinUITile* pTile = nullptr;
    CCustomViewTiles& surface = AddSurface(pTile);
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CSelfDeletingView), RUNTIME_CLASS(CCountedView)})
    {
        pTile->SetView(pClass, 0, L"Custom");
        surface.OpenView(pTile);
        ASSERT_NE(surface.GetViewWnd(), nullptr) << pClass->m_lpszClassName;
        EXPECT_EQ(g_nAliveWatchedControls, 1) << pClass->m_lpszClassName;
        surface.CloseView();
        EXPECT_EQ(surface.GetViewWnd(), nullptr);
        EXPECT_EQ(g_nAliveWatchedControls, 0) << pClass->m_lpszClassName;
        EXPECT_EQ(m_watch.Touches(), 0) << pClass->m_lpszClassName;
    }
}

// A view whose window cannot be made, early or late in its creation, is not opened and its object
// ends once, whichever way its class ends; an open view ends once when the container's window goes
// first.
TEST_F(TilesViewEnd, AViewThatCannotBeMadeOrLosesItsWindowEndsOnce)
{
    CZUVIWinUITile* pTile = nullptr;
    CCustomViewTiles& surface = AddSurface(pTile);
    const auto isView = [hCtrl = m_ctrl.GetSafeHwnd()](const CREATESTRUCTW& cs) { return cs.hwndParent == hCtrl; };
    for (CRuntimeClass* pClass :
         {RUNTIME_CLASS(CSelfDeletingView), RUNTIME_CLASS(CCountedView), RUNTIME_CLASS(CSelfDeletingVisualView)})
    {
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << pClass->m_lpszClassName << " " << bAfterLibrary);
            pTile->SetView(pClass, 0, L"Custom");
            {
                CreationRefusal refusal(isView, bAfterLibrary);
                surface.OpenView(pTile);
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(surface.GetViewWnd(), nullptr);
            ExpectAllEnded();
        }
    }
    // Nothing is left open: the next view opens.
    pTile->SetView(RUNTIME_CLASS(CSelfDeletingView), 0, L"Custom");
    surface.OpenView(pTile);
    ASSERT_NE(surface.GetViewWnd(), nullptr);
    EXPECT_EQ(g_nAliveWatchedControls, 1);
    m_ctrl.DestroyWindow();
    Container().RemoveAll();
    ExpectAllEnded();
}

// An open view ends once when the surface's own tile window goes first.
TEST_F(TilesViewEnd, AnOpenViewEndsOnceWhenTheTileWindowGoesFirst)
{
    {
        CZUVIWinUITilesCtrl tilesCtrl;
        ASSERT_TRUE(tilesCtrl.CreateCustomControl(CRect(0, 0, 600, 400), &m_host, 2));
        auto* pSurface = new CCustomViewTiles;
        pSurface->SetRect(CZUVIRect(0., 0., 600., 400.));
        auto* pTile = new CZUVIWinUITile(L"custom", CZUVIWinUITile::Square);
        pSurface->AddTile(pTile);
        tilesCtrl.SetVisual(pSurface);
        pTile->SetView(RUNTIME_CLASS(CSelfDeletingView), 0, L"Custom");
        pSurface->OpenView(pTile);
        ASSERT_NE(pSurface->GetViewWnd(), nullptr);
        EXPECT_EQ(pSurface->GetViewWnd()->GetParent(), &tilesCtrl);
        tilesCtrl.DestroyWindow();
        ExpectAllEnded();
    }
    ExpectAllEnded();
}

// A view that ends through its own window, whether its class deletes itself with it or not, is no
// longer open and is not ended again when the surface closes it.
TEST_F(TilesViewEnd, AViewThatEndsItsOwnWindowIsNotEndedAgain)
{
    CZUVIWinUITile* pTile = nullptr;
    CCustomViewTiles& surface = AddSurface(pTile);
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CSelfDeletingView), RUNTIME_CLASS(CCountedView)})
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        pTile->SetView(pClass, 0, L"Custom");
        surface.OpenView(pTile);
        ASSERT_NE(surface.GetViewWnd(), nullptr);
        surface.GetViewWnd()->DestroyWindow();
        EXPECT_EQ(surface.GetViewWnd(), nullptr);
        surface.CloseView();
        ExpectAllEnded();
        EXPECT_TRUE(pTile->IsVisible());
    }
}

TEST_F(TilesWindowTest, ViewsCoverTheTilesUntilTheBackButtonClosesThem)
{
    CreateCtrl(CRect(100, 100, 700, 500));
    auto* pSurface = new CZUVIWinUITiles;
    pSurface->SetRect(CZUVIRect(0., 0., 600., 400.));
    pSurface->SetCaption(L"Start");
    auto* pTile = new CZUVIWinUITile(L"mail", CZUVIWinUITile::Square);
    pTile->SetView(RUNTIME_CLASS(CZUVIVisualCtrl), 0, L"Mail view");
    pSurface->AddTile(pTile);
    auto* pPlain = new CZUVIWinUITile(L"plain", CZUVIWinUITile::Square);
    pSurface->AddTile(pPlain);
    Container().Add(pSurface);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);

    pSurface->OnClickItem(pTile);
    ASSERT_NE(pSurface->GetViewWnd(), nullptr);
    EXPECT_TRUE(pSurface->GetViewWnd()->IsWindowVisible());
    EXPECT_EQ(pSurface->GetCaption(), L"Mail view");
    EXPECT_FALSE(pTile->IsVisible());
    EXPECT_TRUE(pSurface->IsBackButtonShown());
    // Opening it again changes nothing.
    CWnd* pView = pSurface->GetViewWnd();
    pSurface->OpenView(pTile);
    EXPECT_EQ(pSurface->GetViewWnd(), pView);

    CZUVIWinUITilesCaptionButton* pBack = pSurface->GetCaptionButtons()[0];
    pSurface->OnClickItem(pBack);
    EXPECT_EQ(pSurface->GetViewWnd(), nullptr);
    EXPECT_EQ(pSurface->GetCaption(), L"Start");
    EXPECT_TRUE(pTile->IsVisible());
    EXPECT_FALSE(pSurface->IsBackButtonShown());

    // A tile without a view is reported with itself while the message is handled.
    pSurface->OnClickItem(pPlain);
    ASSERT_EQ(m_host.received.size(), 1u);
    EXPECT_EQ(m_host.received[0].message, RUVO_ON_CLICK_WINUI_UI_TILE);
    EXPECT_EQ(m_host.received[0].label, L"plain");
    // The back button without a view open posts its message with no element.
    pSurface->ShowBackButton(TRUE);
    pSurface->OnClickItem(pSurface->GetCaptionButtons()[0]);
    ASSERT_TRUE(PumpUntil([&] { return m_host.received.size() == 2u; }));
    EXPECT_EQ(m_host.received[1].message, RUVO_ON_CLICK_WINUI_NAV_BACK_BUTTON);
    EXPECT_EQ(m_host.received[1].lParam, 0);
}

// Closing the view shows every tile: a description saved while it is open keeps them shown.
TEST_F(TilesWindowTest, TilesSavedWhileAViewIsOpenLoadShown)
{
    CreateCtrl(CRect(100, 100, 700, 500));
    auto* pSurface = new CZUVIWinUITiles;
    pSurface->SetRect(CZUVIRect(0., 0., 600., 400.));
    auto* pTile = new CZUVIWinUITile(L"mail", CZUVIWinUITile::Square);
    pTile->SetView(RUNTIME_CLASS(CZUVIVisualCtrl), 0, L"Mail view");
    pSurface->AddTile(pTile);
    pSurface->AddTile(new CZUVIWinUITile(L"plain", CZUVIWinUITile::Square));
    Container().Add(pSurface);
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    pSurface->OnClickItem(pTile);
    ASSERT_NE(pSurface->GetViewWnd(), nullptr);

    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"tiles-view-open.xml";
    ASSERT_TRUE(Container().SaveToFile(path));
    CZUVIVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    auto* pBack = DYNAMIC_DOWNCAST(CZUVIWinUITiles, loaded.GetAt(0));
    ASSERT_NE(pBack, nullptr);
    ASSERT_EQ(pBack->GetDisplayOrder().size(), 2u);
    for (const CZUVIWinUITile* pLoaded : pBack->GetDisplayOrder())
        EXPECT_TRUE(pLoaded->IsVisible()) << CStringA(pLoaded->GetName()).GetString();
    ::DeleteFileW(path);
}
