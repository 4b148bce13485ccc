// A window for a person to look at the diagram and its neighbours: a diagram in edit mode with
// shapes, a table with a caption, an image item, spline, elbow and shelf connectors with arrows
// and one selected connector; a tag cloud; a two-level tree map; a tile surface with a caption,
// the back button, badges and two groups. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/visual/objects/ZUVITagCloud.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/tiles/ZUVIWinUITile.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

namespace
{
// Builds a labelled shape on the heap and adds it to the diagram, which has it from then on, as
// nothing here deletes it. The returned pointer serves to attach connectors: Port reads the item's
// id from it.
CZUVIDiagramShape* Shape(CZUVIDiagramVisualContainer& diagram, int type, const CZUVIRect& rect, LPCTSTR text,
                         COLORREF fill)
{
    auto* pShape = new CZUVIDiagramShape;
    pShape->SetShapeType(type);
    pShape->SetRect(rect);
    pShape->SetFillBrush(CZUVIBrush(CZUVIColor(fill), .9));
    pShape->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(60, 60, 60)), 1.));
    pShape->SetShadowBrush(CZUVIBrush(CZUVIColor(RGB(0, 0, 0)), .25));
    // The label is a data object of the shape, not a property. The table below takes its rows the
    // same way, one object for each row.
    pShape->AddData(new CZUVIDiagramTextDataObject(text, CZUVIColor(0., 0., 0.)));
    diagram.AddItem(pShape);
    return pShape;
}

// Ties a connector's end to an item by the item's id and a port, named with the window hit codes
// (HTLEFT, HTTOP and so on), so no coordinates are needed here.
CZUVIDiagramAnchorPoint Port(const CZUVIDiagramVisualObject& item, UINT port)
{
    return CZUVIDiagramAnchorPoint(item.GetItemID().m_nId, FALSE, port);
}

// A picture drawn here: a sky and a sun, standing in for a photograph.
CZUVIImage Picture()
{
    const CSize size(96, 64);
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    CDC dc;
    // A memory DC has only a one-pixel monochrome bitmap of its own, so nothing useful can be
    // drawn until hBitmap is selected into it.
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    // One band for each pixel row, lighter towards the bottom: red runs from 90 to 153 and green
    // from 150 to 213 as y goes from 0 to 63, while blue stays at 230. A height above 106 would
    // push green past 255.
    for (int y = 0; y < size.cy; ++y)
    {
        CBrush band(RGB(90 + y, 150 + y, 230));
        // FillRect leaves out the right and bottom edges, so a rectangle from y to y + 1 covers
        // exactly one row.
        dc.FillRect(CRect(0, y, size.cx, y + 1), &band);
    }
    CBrush sun(RGB(255, 210, 40));
    // The old brush must go back before sun is destroyed at the end of the function, because GDI
    // does not delete a brush that is still selected. The bitmap is likewise taken out of the DC
    // before the image gets its handle.
    HGDIOBJ hOldBrush = ::SelectObject(dc.GetSafeHdc(), sun.GetSafeHandle());
    ::Ellipse(dc.GetSafeHdc(), 56, 10, 84, 38);
    ::SelectObject(dc.GetSafeHdc(), hOldBrush);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return CZUVIImage(hBitmap, TRUE);
}

// Fills the diagram in a fixed order: items first, then the connectors, whose anchors need the ids
// of items that already exist, and the selection last.
void FillDiagram(CZUVIDiagramVisualContainer& diagram)
{
    diagram.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(252, 252, 250)), 1.));
    // A visual object refuses selection outside edit mode, so this has to come before the
    // connector is selected at the end.
    diagram.SetEditMode(TRUE);
    CZUVIDiagramShape* pImport = Shape(diagram, CZUVIDiagramShape::RoundedRectangle, CZUVIRect(20., 20., 140., 80.),
                                       L"Import", RGB(180, 210, 240));
    CZUVIDiagramShape* pCheck =
        Shape(diagram, CZUVIDiagramShape::Diamond, CZUVIRect(220., 15., 340., 95.), L"Syntax?", RGB(250, 230, 160));
    CZUVIDiagramShape* pAsk =
        Shape(diagram, CZUVIDiagramShape::Ellipse, CZUVIRect(430., 25., 560., 85.), L"Ask MX", RGB(200, 235, 200));
    // The star, the parallelogram and the trapezoid have no connectors, so their pointers are not
    // kept.
    Shape(diagram, CZUVIDiagramShape::Star, CZUVIRect(560., 380., 640., 460.), L"", RGB(255, 220, 90));
    CZUVIDiagramShape* pCloud =
        Shape(diagram, CZUVIDiagramShape::Cloud, CZUVIRect(20., 360., 180., 460.), L"DNS", RGB(225, 225, 240));
    Shape(diagram, CZUVIDiagramShape::Parallelogram, CZUVIRect(230., 400., 360., 450.), L"Input", RGB(240, 200, 200));
    Shape(diagram, CZUVIDiagramShape::Trapezoid, CZUVIRect(390., 400., 520., 450.), L"Queue", RGB(220, 200, 240));

    auto* pTable = new CZUVIDiagramTableShape;
    pTable->SetRect(CZUVIRect(220., 170., 360., 300.));
    pTable->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
    pTable->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(40, 90, 150)), 1.));
    pTable->ShowCaption(TRUE);
    pTable->SetCaptionBrush(CZUVIBrush(CZUVIColor(RGB(40, 90, 150)), 1.));
    pTable->GetCaption().SetText(L"Address", CZUVIColor(1., 1., 1.), FALSE);
    for (LPCTSTR row : {L"name", L"domain", L"status"})
        pTable->AddData(new CZUVIDiagramTextDataObject(row, CZUVIColor(0., 0., 0.)));
    diagram.AddItem(pTable);

    auto* pImage = new CZUVIDiagramImageObject;
    pImage->SetRect(CZUVIRect(440., 180., 580., 290.));
    pImage->SetImage(Picture());
    // The picture is 96 by 64, a ratio of 1.5, and the item is 140 by 110, about 1.27, so the two
    // proportions differ.
    pImage->SetImageAlign(CZUVIDiagramImageObject::kAlignStretch, CZUVIDiagramImageObject::kAlignStretch, TRUE);
    pImage->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(120, 120, 120)), 1.));
    diagram.AddItem(pImage);

    auto* pSpline = new CZUVIDiagramConnector;
    pSpline->AddAnchor(Port(*pImport, HTBOTTOM));
    // A free anchor belongs to no item. At x = 60 it lies left of the middles of both shapes, 80
    // for Import and 100 for the cloud, so the curve bows out instead of running nearly straight
    // down.
    pSpline->AddAnchor(CZUVIDiagramAnchorPoint::Free(CZUVIPoint(60., 220.)));
    pSpline->AddAnchor(Port(*pCloud, HTTOP));
    pSpline->SetFinishArrow(4);
    diagram.AddItem(pSpline);

    // Square corners, ending on the picture's top edge: a table's only port above its rows lies
    // inside its caption band, where the table would hide the arrow.
    auto* pElbow = new CZUVIDiagramElbowConnector(CZUVIDiagramElbowConnector::Vertical);
    pElbow->AddAnchor(Port(*pCheck, HTBOTTOM));
    // The two middle anchors are added empty, to hold their places between the fixed ends;
    // TrackFreePoints places them later.
    pElbow->AddAnchor(CZUVIDiagramAnchorPoint());
    pElbow->AddAnchor(CZUVIDiagramAnchorPoint());
    pElbow->AddAnchor(Port(*pImage, HTTOP));
    pElbow->SetCurveType(0);
    pElbow->SetFinishArrow(2, 12., 5.);
    pElbow->SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(40, 90, 150)), 1.));
    diagram.AddItem(pElbow);
    // Comes after AddItem because the ends are known only by item id, and the connector needs its
    // diagram to turn those into positions.
    pElbow->TrackFreePoints();

    auto* pShelf = new CZUVIDiagramShelfConnector(20.);
    pShelf->AddAnchor(Port(*pImport, HTRIGHT));
    // As with the elbow, two empty anchors stand between the ends until TrackFreePoints runs. The
    // gap to bridge is 80 wide, from x = 140 to x = 220.
    pShelf->AddAnchor(CZUVIDiagramAnchorPoint());
    pShelf->AddAnchor(CZUVIDiagramAnchorPoint());
    pShelf->AddAnchor(Port(*pCheck, HTLEFT));
    pShelf->SetFinishArrow(7);
    pShelf->SetStartArrow(6, 8., 4.);
    diagram.AddItem(pShelf);
    pShelf->TrackFreePoints();

    // Two fixed ends and no free points, so there is nothing to track. Both shapes are centred on
    // y = 55, which makes this line level.
    auto* pLine = new CZUVIDiagramConnector;
    pLine->AddAnchor(Port(*pCheck, HTRIGHT));
    pLine->AddAnchor(Port(*pAsk, HTLEFT));
    pLine->SetFinishArrow(1);
    pLine->SetThickness(2.);
    diagram.AddItem(pLine);

    auto* pRow = new CZUVIDiagramConnector;
    // Builds the anchor directly, as Port would, but with a port number that is not one of the hit
    // codes used for the other ends.
    pRow->AddAnchor(CZUVIDiagramAnchorPoint(pTable->GetItemID().m_nId, FALSE, 35));
    pRow->AddAnchor(Port(*pImage, HTLEFT));
    pRow->SetFinishArrow(8);
    diagram.AddItem(pRow);
    // Selecting repaints nothing by itself, and every item added has already painted the window.
    diagram.Select(pLine);
    diagram.Redraw();
}

// Returns a new cloud that the caller hands to a control. The weights run from 1 to 9 in no order,
// and two words share the weight 4.
CZUVITagCloud* NewCloud()
{
    auto* pCloud = new CZUVITagCloud;
    const struct
    {
        LPCTSTR word;
        double weight;
    } words[] = {{L"valid", 9.}, {L"invalid", 4.},  {L"MX", 7.},        {L"SMTP", 8.},  {L"timeout", 2.},
                 {L"DNS", 6.},   {L"greylist", 3.}, {L"catch-all", 5.}, {L"relay", 1.}, {L"syntax", 4.}};
    for (const auto& word : words)
        pCloud->Add(new CZUVITagCloudElement(word.word, word.weight));
    return pCloud;
}

// Builds the two levels from the inside out: each group gets its nodes before it joins the map.
// Only the nodes carry values; a group is given just a brush, a label and a label colour. The
// values add up to 77, 33 and 20.
CZUVITreeMap* NewTreeMap()
{
    auto* pMap = new CZUVITreeMap;
    const struct
    {
        LPCTSTR label;
        COLORREF color;
        double values[3];
    } groups[] = {{L"Valid", RGB(60, 140, 60), {40., 25., 12.}},
                  {L"Invalid", RGB(170, 50, 50), {18., 9., 6.}},
                  {L"Unknown", RGB(90, 90, 160), {10., 7., 3.}}};
    for (const auto& group : groups)
    {
        auto* pGroup =
            new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(group.color)), group.label, CZUVIColor(RGB(255, 255, 255)));
        for (double value : group.values)
        {
            CString label;
            // Labels show whole numbers, so a value such as 12.5 would lose its fraction in the
            // label but not in the node.
            label.Format(L"%.0f", value);
            pGroup->AddChild(new CZUVITreeMapNode(value, label));
        }
        pMap->AddGroup(pGroup);
    }
    return pMap;
}

// Tiles in colours of their own on a dark slate, sized so that the two groups fill the strip.
CZUVIWinUITiles* NewTiles()
{
    auto* pTiles = new CZUVIWinUITiles;
    pTiles->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(36, 48, 66))));
    pTiles->SetCaption(L"Checks");
    pTiles->ShowBackButton(TRUE);
    pTiles->SetSquareSize(130., 110.);
    // The indexes 0 and 1 are the same ones the group column of the table below uses, so a tile's
    // group number decides which caption it stands under.
    pTiles->SetGroupCaption(0, L"Today");
    pTiles->SetGroupCaption(1, L"Archive");
    const struct
    {
        LPCTSTR name;
        int kind;
        int group;
        int badge;
        COLORREF fill;
    } tiles[] = {{L"Valid", CZUVIWinUITile::Square, 0, 42, RGB(38, 128, 96)},
                 {L"Invalid", CZUVIWinUITile::Square, 0, 7, RGB(176, 58, 46)},
                 {L"Pending", CZUVIWinUITile::Wide, 0, -1, RGB(202, 124, 32)},
                 {L"March", CZUVIWinUITile::Square, 1, 3, RGB(52, 101, 164)},
                 {L"April", CZUVIWinUITile::Square, 1, -1, RGB(108, 84, 138)},
                 {L"May", CZUVIWinUITile::Square, 1, -1, RGB(70, 110, 124)}};
    for (const auto& tile : tiles)
    {
        auto* pTile = new CZUVIWinUITile(tile.name, tile.kind, CZUVIColor(), CZUVIBrush(CZUVIColor(tile.fill)));
        pTile->SetBadgeNumber(tile.badge);
        pTiles->AddTile(pTile, tile.group);
    }
    return pTiles;
}

// The frame owns the four controls as members, so they live as long as it does. Their windows are
// made first and their content is set afterwards.
class CShowcaseFrame : public CWnd
{
public:
    BOOL CreateFrame()
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIDiagramShowcase");
        // WS_CLIPCHILDREN keeps the frame's own painting off the areas of the four controls.
        if (!CreateEx(0, strClass, L"Diagram, tag cloud, tree map and tiles",
                      WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 1120, 780, nullptr, 0))
            return FALSE;
        // The first control that fails ends the chain and the call returns FALSE. The rectangles
        // keep gaps of 8: the diagram ends at x = 668 and the right column starts at 676; the
        // upper rows end at y = 488 and the tiles start at 496.
        if (!m_diagram.CreateCustomControl(CRect(8, 8, 668, 488), this, 1) ||
            !m_cloud.CreateCustomControl(CRect(676, 8, 1096, 228), this, 2) ||
            !m_map.CreateCustomControl(CRect(676, 236, 1096, 488), this, 3) ||
            !m_tiles.CreateCustomControl(CRect(8, 496, 1096, 736), this, 4))
            return FALSE;
        // The downcast gives null for a container of another class; the diagram then stays empty
        // and the frame still opens.
        if (auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, m_diagram.GetVisualContainer()))
            FillDiagram(*pDiagram);
        m_cloud.SetVisual(NewCloud());
        m_map.SetVisual(NewTreeMap());
        m_tiles.SetVisual(NewTiles());
        return TRUE;
    }

private:
    // The runtime class tells the control which container to create, and the downcast in
    // CreateFrame relies on it being the diagram's.
    CZUVIVisualContainerCtrl m_diagram{RUNTIME_CLASS(CZUVIDiagramVisualContainer)};
    CZUVIVisualCtrl m_cloud;
    CZUVIVisualCtrl m_map;
    CZUVIVisualCtrl m_tiles;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
