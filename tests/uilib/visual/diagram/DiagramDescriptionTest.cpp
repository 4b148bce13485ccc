// Descriptions of diagrams: what the item and connector records read and write, a diagram saved,
// loaded and saved again with its bindings rebuilt, connectors listed before their items, and
// application item classes created only when they are diagram elements.
#include "platform/mfc/Mfc.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using DiagramRecords = CZUVIVisualInfoDiagram;

// The record appends its tags to an empty string, with no document around them, which is the form
// FromTag reads back.
CString WrittenRecord(const CZUVIVisualInfo::XElement& element)
{
    CString text;
    element.ToTag(text);
    return text;
}

// Looks for the whole opening tag with its closing bracket, so "A" is not found in "<ANCHOR>". A
// tag carrying attributes would not match.
bool HasTag(const CString& text, LPCTSTR tag)
{
    return text.Find(CString(L"<") + tag + L">") >= 0;
}

// Wraps element tags in the least document the tests load: a version header and a container with
// one element list.
CString DiagramDescription(const CString& elements)
{
    return L"<ZUVI_CONTAINER><HEADER><VERSION>1</VERSION></HEADER><CONTAINER><ELEMENTS>" + elements +
           L"</ELEMENTS></CONTAINER></ZUVI_CONTAINER>";
}

CString DiagramTempFile(LPCTSTR name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    // GetTempPathW ends the folder with a backslash, so the name is appended as it is.
    return CString(folder) + name;
}

std::string FileBytes(const CString& path)
{
    // The CFile constructor throws when the file can't be opened, so a missing file ends the test
    // instead of comparing as empty bytes.
    CFile file(path, CFile::modeRead);
    std::string bytes(size_t(file.GetLength()), '\0');
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The id is read at the time of the call, so the item must already have been added to its
// container, which numbers it. An anchor made earlier would not follow the number given later.
CZUVIDiagramAnchorPoint AnchorOn(const CZUVIDiagramVisualObject& item, UINT port)
{
    return CZUVIDiagramAnchorPoint(item.GetItemID().m_nId, FALSE, port);
}

CString ShapeRecord(int id)
{
    CString text;
    // Shapes stand in one row, 20 wide with gaps of 10: id 2 gives the rectangle 60, 0, 80, 20.
    text.Format(L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>%d, 0, %d, 20</RECT><ITEM_ID><VALUE>%d"
                L"</VALUE></ITEM_ID></ELEMENT>",
                id * 30, id * 30 + 20, id);
    return text;
}

// A connector from the right side of one shape to the left side of another.
CString ConnectorRecord(int id, int from, int to)
{
    CString text;
    // Only the connector's own id carries the CONNECTOR tag; the anchors' ids leave it out and so
    // name shapes. ConnectorRecord(7, 2, 3) runs from port HTRIGHT of shape 2 to port HTLEFT of
    // shape 3.
    text.Format(L"<ELEMENT><ELEMENT_NAME>DiagramConnector</ELEMENT_NAME><ITEM_ID><VALUE>%d</VALUE><CONNECTOR>TRUE"
                L"</CONNECTOR></ITEM_ID><ANCHORS><ANCHOR><OBJECT_ID><VALUE>%d</VALUE></OBJECT_ID><CONNECTION_ID>%d"
                L"</CONNECTION_ID></ANCHOR><ANCHOR><OBJECT_ID><VALUE>%d</VALUE></OBJECT_ID><CONNECTION_ID>%d"
                L"</CONNECTION_ID></ANCHOR></ANCHORS></ELEMENT>",
                id, from, HTRIGHT, to, HTLEFT);
    return text;
}

// A layout that counts how often the container asks for it.
class CCountingLayout : public CZUVIVisualLayout
{
public:
    explicit CCountingLayout(int& calls) : m_calls(calls) {}
    void AdjustLayout() override { ++m_calls; }

private:
    // A reference to the test's own counter, so the test can read and reset it after handing the
    // layout to the container.
    int& m_calls;
};
}  // namespace

// Each row is read through the element factory, and the casts below pick the expectations that
// apply to the record it made. Numbers out of range are brought to the nearest limit rather than
// refused: shape type 12 becomes 9, opacity 1.7 becomes 1 and a shelf offset of -5 becomes 0.
TEST(DiagramDescriptionTest, ItemRecordsLimitTheirNumbers)
{
    // A row fills every column, but a value for a field its record doesn't have is never compared.
    const struct
    {
        LPCTSTR kind;
        LPCTSTR tags;
        int shapeType;
        double opacity;
        double shelfOffset;
    } cases[] = {
        {L"DiagramShape", L"<SHAPE_TYPE>12</SHAPE_TYPE>", 9, 1., 10.},
        {L"DiagramImage", L"<IMAGE_OPACITY>-0.5</IMAGE_OPACITY>", 0, 0., 10.},
        {L"DiagramImage", L"<IMAGE_OPACITY>1.7</IMAGE_OPACITY>", 0, 1., 10.},
        {L"DiagramConnectorShelf", L"<OFFSET_SHELF>-5</OFFSET_SHELF>", 0, 1., 0.},
        {L"DiagramConnectorShelf", L"", 0, 1., 10.},
        // Past any coordinate: laid out, the connector's points would overflow.
        {L"DiagramConnectorShelf", L"<OFFSET_SHELF>1e300</OFFSET_SHELF><THICKNESS>1e300</THICKNESS>", 0, 1.,
         double(CZUVIVisualInfo::MaxCoordinate)},
    };
    for (const auto& test : cases)
    {
        // The empty ITEM_ID block is needed: a diagram record without one stops before its
        // ordinary tags, and the limits would not be reached.
        std::unique_ptr<CZUVIVisualInfo::XElement> pElement(CZUVIVisualInfo::CreateElementFromTag(
            CString(L"<ELEMENT_NAME>") + test.kind + L"</ELEMENT_NAME><ITEM_ID></ITEM_ID>" + test.tags));
        ASSERT_NE(pElement, nullptr) << test.tags;
        if (const auto* pShape = dynamic_cast<DiagramRecords::XElementDiagramShape*>(pElement.get()))
        {
            EXPECT_EQ(pShape->m_nShapeType, test.shapeType) << test.tags;
        }
        if (const auto* pImage = dynamic_cast<DiagramRecords::XElementDiagramImage*>(pElement.get()))
        {
            EXPECT_EQ(pImage->m_dblOpacity, test.opacity) << test.tags;
        }
        if (const auto* pShelf = dynamic_cast<DiagramRecords::XElementDiagramConnectorShelf*>(pElement.get()))
        {
            EXPECT_EQ(pShelf->m_dblOffset, test.shelfOffset) << test.tags;
        }
        // Runs for each diagram record, though only the last row sets a thickness; there 1e300 has
        // to come down to the coordinate limit.
        if (const auto* pItem = dynamic_cast<DiagramRecords::XDiagramElement*>(pElement.get()))
        {
            EXPECT_LE(pItem->m_dblThickness, double(CZUVIVisualInfo::MaxCoordinate)) << test.tags;
        }
    }
}

TEST(DiagramDescriptionTest, WithoutAnItemIdOnlyTheCustomPartsAreRead)
{
    DiagramRecords::XElementDiagramCustom element;
    // The missing ITEM_ID makes FromTag return false, yet the custom name and properties are still
    // taken. A caller can't treat a false result as an untouched record.
    EXPECT_FALSE(element.FromTag(L"<THICKNESS>4</THICKNESS><CUSTOM_NAME>CMyItem</CUSTOM_NAME>"
                                 L"<CUSTOM_PROPS><A>1</A><B>2</B></CUSTOM_PROPS><VISIBLE>FALSE</VISIBLE>"));
    // The thickness of 4 and the FALSE visibility in the text were passed over, so both fields
    // hold their defaults.
    EXPECT_EQ(element.m_dblThickness, 1.);
    EXPECT_TRUE(element.m_bIsVisible);
    EXPECT_EQ(element.m_strCustomName, L"CMyItem");
    // The properties are kept as raw markup, not parsed, so tags known only to the application
    // survive a load and save.
    EXPECT_EQ(element.m_strCustomProps, L"<A>1</A><B>2</B>");
    const CString text = WrittenRecord(element);
    EXPECT_FALSE(HasTag(text, L"ITEM_ID")) << "an item without an id writes none";
    EXPECT_TRUE(HasTag(text, L"A") && HasTag(text, L"B")) << "the properties are written back as they were";
}

// Feeds one table record a data object of a foreign kind and a repeated caption block, to fix what
// is dropped and what is merged.
TEST(DiagramDescriptionTest, OnlyTextDataObjectsAndTheLastCaptionAreKept)
{
    DiagramRecords::XElementDiagramTable table;
    ASSERT_TRUE(table.FromTag(
        L"<ITEM_ID><VALUE>3</VALUE></ITEM_ID><DATA_OBJECTS>"
        L"<DATA_OBJECT><DATA_NAME>PointerCircular</DATA_NAME></DATA_OBJECT>"
        L"<DATA_OBJECT><DATA_NAME>DataDiagramText</DATA_NAME><TEXT_VALUE>row</TEXT_VALUE></DATA_OBJECT>"
        L"</DATA_OBJECTS>"
        L"<DATA_CAPTION><TEXT_VALUE>first</TEXT_VALUE><TEXT_BRUSH><COLOR>255, 0, 0</COLOR></TEXT_BRUSH></DATA_CAPTION>"
        L"<DATA_CAPTION><TEXT_VALUE>second</TEXT_VALUE></DATA_CAPTION>"));
    EXPECT_EQ(table.m_idItem.m_nValue, 3);
    // The circular pointer is a valid data object elsewhere but not in a diagram item; it is left
    // out without failing the read, so the text row moves up to index 0.
    ASSERT_EQ(table.m_arDataObjects.size(), 1u);
    EXPECT_EQ(table.m_arDataObjects[0]->m_strText, L"row");
    // Both blocks are read into the same caption: the second replaces the text, but as it names no
    // brush, it doesn't reset the red one.
    EXPECT_EQ(table.m_Caption.m_strText, L"second");
    EXPECT_FALSE(table.m_Caption.m_brText.IsEmpty()) << "the first block's brush stays";
}

TEST(DiagramDescriptionTest, ConnectorRecordsWriteOnlyWhatDiffers)
{
    // The factory accepts the short name "Connector" as well, while the record it makes names
    // itself "DiagramConnector".
    std::unique_ptr<CZUVIVisualInfo::XElement> pElement(
        CZUVIVisualInfo::CreateElementFromTag(L"<ELEMENT_NAME>Connector</ELEMENT_NAME><ITEM_ID></ITEM_ID>"));
    ASSERT_NE(pElement, nullptr);
    EXPECT_EQ(pElement->GetElementName(), L"DiagramConnector");
    // A cast to a reference throws if the factory made another kind of record, so nothing below
    // works on a wrong type.
    auto& connector = dynamic_cast<DiagramRecords::XDiagramElementConnector&>(*pElement);
    EXPECT_EQ(connector.m_brOutline, CZUVIBrush(CZUVIColor(128. / 255., 128. / 255., 128. / 255., 1.), 1.))
        << "grey without a FILL_OUTLINE";
    CString text = WrittenRecord(connector);
    EXPECT_FALSE(HasTag(text, L"START_ARROW") || HasTag(text, L"FINISH_ARROW")) << "default arrows";
    // The outline is written even at its default grey, unlike the arrows, which are left out while
    // they are default.
    EXPECT_TRUE(text.Find(L"128, 128, 128") >= 0) << text.GetString();
    // Changing the type alone brings out the arrow's block, but its length is still the default
    // and stays out of it.
    connector.m_StartArrow.m_nType = 2;
    text = WrittenRecord(connector);
    EXPECT_TRUE(text.Find(L"<START_ARROW>") >= 0);
    EXPECT_FALSE(HasTag(text, L"LENGTH"));

    DiagramRecords::XElementDiagramConnectorElbow elbow;
    // The id has to be set for the way back: without one no ITEM_ID is written, and FromTag would
    // then return false.
    elbow.m_idItem.m_nValue = 4;
    elbow.m_idItem.m_bConnector = TRUE;
    // The handle is written in whole numbers cut towards zero: 12.7 gives 12 and -3.9 gives -3,
    // where rounding down would give -4. The fractions are lost, so the record read back holds
    // (12, -3).
    elbow.m_ptResizeHandle = CZUVIPoint(12.7, -3.9);
    // An anchor bound to no object; its point is all that places it and has to survive on its own.
    auto pAnchor = std::make_unique<DiagramRecords::XDiagramAnchorPoint>();
    pAnchor->m_Point = CPoint(5, 6);
    elbow.m_arAnchors.push_back(std::move(pAnchor));
    text = WrittenRecord(elbow);
    EXPECT_TRUE(text.Find(L"<RESIZE_HANDLE>12, -3</RESIZE_HANDLE>") >= 0) << text.GetString();
    DiagramRecords::XElementDiagramConnectorElbow back;
    ASSERT_TRUE(back.FromTag(text));
    EXPECT_EQ(back.m_ptResizeHandle, CZUVIPoint(12., -3.));
    ASSERT_EQ(back.m_arAnchors.size(), 1u);
    EXPECT_EQ(back.m_arAnchors[0]->m_Point, CPoint(5, 6));
}

// Builds one diagram of three items and two connectors, saves it, loads it into a second container
// and checks the loaded objects one by one. Saving the loaded diagram again and comparing the
// bytes then covers the properties that have no check of their own.
TEST(DiagramDescriptionTest, DiagramRoundTripsWithItsBindings)
{
    CZUVIDiagramVisualContainer original;
    auto* pStar = new CZUVIDiagramShape;
    pStar->SetShapeType(CZUVIDiagramShape::Star);
    pStar->SetRect(CZUVIRect(10., 10., 90., 90.));
    pStar->AddData(new CZUVIDiagramTextDataObject(L"star", CZUVIColor(0., 0., 0.)));
    pStar->SetShadowBrush(CZUVIBrush(CZUVIColor(RGB(50, 50, 50)), .5));
    // Items go in before the connectors are built, because adding an item gives it the id that
    // AnchorOn reads.
    original.AddItem(pStar);
    auto* pTable = new CZUVIDiagramTableShape;
    pTable->SetRect(CZUVIRect(200., 10., 300., 120.));
    pTable->ShowCaption(TRUE);
    pTable->SetCaptionBrush(CZUVIBrush(CZUVIColor(RGB(0, 120, 200)), 1.));
    pTable->GetCaption().SetText(L"Orders", CZUVIColor(1., 1., 1.), FALSE);
    pTable->AddData(new CZUVIDiagramTextDataObject(L"id", CZUVIColor(0., 0., 0.)));
    pTable->AddData(new CZUVIDiagramTextDataObject(L"date", CZUVIColor(0., 0., 0.)));
    original.AddItem(pTable);
    auto* pImage = new CZUVIDiagramImageObject;
    pImage->SetRect(CZUVIRect(10., 200., 90., 260.));
    pImage->SetImageAlign(1, 2, FALSE);
    pImage->SetImageOpacity(.5);
    original.AddItem(pImage);
    auto* pElbow = new CZUVIDiagramElbowConnector(CZUVIDiagramElbowConnector::Vertical);
    pElbow->AddAnchor(AnchorOn(*pStar, HTBOTTOM));
    // The two default anchors are bound to no item; they stand for the bends between the bound
    // ends.
    pElbow->AddAnchor(CZUVIDiagramAnchorPoint());
    pElbow->AddAnchor(CZUVIDiagramAnchorPoint());
    pElbow->AddAnchor(AnchorOn(*pImage, HTTOP));
    pElbow->SetFinishArrow(4);
    original.AddItem(pElbow);
    // Set only after the connector is in the container, beside the items its end anchors name. The
    // position shows up as a segment ratio, which is compared after the load.
    pElbow->SetSegmentHandle(CZUVIPoint(50., 120.));
    auto* pShelf = new CZUVIDiagramShelfConnector(15.);
    pShelf->AddAnchor(AnchorOn(*pStar, HTRIGHT));
    pShelf->AddAnchor(CZUVIDiagramAnchorPoint());
    pShelf->AddAnchor(CZUVIDiagramAnchorPoint());
    // Port 32 is the first port of the table's first row; table rows number their ports in pairs
    // from there.
    pShelf->AddAnchor(CZUVIDiagramAnchorPoint(pTable->GetItemID().m_nId, FALSE, 32));
    original.AddItem(pShelf);
    pShelf->TrackFreePoints();
    const CString first = DiagramTempFile(L"diagram-first.xml");
    const CString second = DiagramTempFile(L"diagram-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));

    CZUVIDiagramVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    ASSERT_EQ(loaded.GetCount(), 5);
    EXPECT_EQ(loaded.GetItemCount(), 3);
    EXPECT_EQ(loaded.GetConnectorCount(), 2);
    // Found by the id from the original container, so this also proves that the load keeps saved
    // ids instead of numbering afresh.
    auto* pStarBack = DYNAMIC_DOWNCAST(CZUVIDiagramShape, loaded.FindItem(pStar->GetItemID()));
    ASSERT_NE(pStarBack, nullptr);
    EXPECT_EQ(pStarBack->GetShapeType(), CZUVIDiagramShape::Star);
    EXPECT_EQ(pStarBack->GetTextDataObject(0)->GetText(), L"star");
    EXPECT_EQ(pStarBack->GetShadowBrush(), pStar->GetShadowBrush());
    auto* pTableBack = DYNAMIC_DOWNCAST(CZUVIDiagramTableShape, loaded.FindItem(pTable->GetItemID()));
    ASSERT_NE(pTableBack, nullptr);
    EXPECT_TRUE(pTableBack->IsCaptionShown());
    EXPECT_EQ(pTableBack->GetCaption().GetText(), L"Orders");
    EXPECT_EQ(pTableBack->GetDataCount(), 2);
    auto* pImageBack = DYNAMIC_DOWNCAST(CZUVIDiagramImageObject, loaded.FindItem(pImage->GetItemID()));
    ASSERT_NE(pImageBack, nullptr);
    EXPECT_EQ(pImageBack->GetImageOpacity(), .5);
    EXPECT_EQ(pImageBack->GetVertAlign(), 2);
    EXPECT_FALSE(pImageBack->IsAspectRatioLocked());

    auto* pElbowBack = DYNAMIC_DOWNCAST(CZUVIDiagramElbowConnector, loaded.FindItem(pElbow->GetItemID()));
    ASSERT_NE(pElbowBack, nullptr);
    // The expected anchor is built from the loaded star and equals the saved one only because the
    // star's id came back unchanged.
    EXPECT_EQ(pElbowBack->GetAnchor(0), AnchorOn(*pStarBack, HTBOTTOM));
    EXPECT_EQ(pElbowBack->GetFinishArrow(), 4);
    EXPECT_EQ(pElbowBack->GetOrientation(), CZUVIDiagramElbowConnector::Vertical);
    EXPECT_DOUBLE_EQ(pElbowBack->GetSegmentRatio(), pElbow->GetSegmentRatio());
    EXPECT_TRUE(pStarBack->HasIncidentEdge(HTBOTTOM)) << "incident edges are rebuilt from the anchors";
    auto* pShelfBack = DYNAMIC_DOWNCAST(CZUVIDiagramShelfConnector, loaded.FindItem(pShelf->GetItemID()));
    ASSERT_NE(pShelfBack, nullptr);
    EXPECT_EQ(pShelfBack->GetShelfOffset(), 15.);
    EXPECT_TRUE(pTableBack->HasIncidentEdge(32));
    // A free anchor has no item to take its place from, so its stored point must come back
    // exactly.
    EXPECT_EQ(pShelfBack->GetAnchor(1).m_ptNullAnchor, pShelf->GetAnchor(1).m_ptNullAnchor);

    ASSERT_TRUE(loaded.SaveToFile(second));
    // Equal bytes show that the load lost nothing the first save wrote, and that the order of
    // objects is stable too.
    EXPECT_EQ(FileBytes(first), FileBytes(second));
}

// A chain of shapes joined one connector at a time, each connector beneath all: saved, loaded and
// saved again, the objects come back in the same order and the file is the same byte for byte.
TEST(DiagramDescriptionTest, ConnectorsAddedOneAtATimeComeBackInTheirOrder)
{
    CZUVIDiagramVisualContainer original;
    constexpr int kShapes = 200;
    std::vector<CZUVIDiagramShape*> shapes;
    for (int i = 0; i < kShapes; ++i)
    {
        auto* pShape = new CZUVIDiagramShape;
        // Rows of 20 in cells of 40 by 30; the row division is in whole numbers. Shape 25 is
        // column 5 of row 1, at (200, 30, 228, 46).
        pShape->SetRect(CZUVIRect(i % 20 * 40., i / 20 * 30., i % 20 * 40. + 28., i / 20 * 30. + 16.));
        original.AddItem(pShape);
        shapes.push_back(pShape);
        if (i == 0)
            continue;
        auto* pLine = new CZUVIDiagramConnector;
        pLine->AddAnchor(AnchorOn(*shapes[size_t(i) - 1], HTRIGHT));
        pLine->AddAnchor(AnchorOn(*pShape, HTLEFT));
        original.AddItem(pLine);
    }
    // Lists the ids from the bottom of the stack to the top. The connector flag is part of the id,
    // and an object that is no diagram element would show as -1.
    const auto order = [](const CZUVIDiagramVisualContainer& container)
    {
        std::vector<std::pair<int, BOOL>> ids;
        for (int i = 0; i < container.GetCount(); ++i)
        {
            const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, container.GetAt(i));
            ids.emplace_back(pItem != nullptr ? pItem->GetItemID().m_nId : -1,
                             pItem != nullptr ? pItem->GetItemID().m_bConnector : FALSE);
        }
        return ids;
    };
    const std::vector<std::pair<int, BOOL>> ids = order(original);
    // The first shape takes 1; after it, step i gives its shape 2i and its connector 2i + 1. With
    // 200 shapes the last step, 199, gives 398 and 399, and the 199 connectors fill indexes 0 to
    // 198.
    ASSERT_EQ(ids.size(), size_t(2 * kShapes - 1));
    // One counter numbers both: the latest connector (the last number) lowest, the first (3) just
    // beneath the shapes, which lie in the order they came.
    EXPECT_EQ(ids.front(), std::make_pair(2 * kShapes - 1, TRUE));
    EXPECT_EQ(ids[size_t(kShapes) - 2], std::make_pair(3, TRUE));
    EXPECT_EQ(ids[size_t(kShapes) - 1], std::make_pair(1, FALSE));
    EXPECT_EQ(ids.back(), std::make_pair(2 * kShapes - 2, FALSE));

    const CString first = DiagramTempFile(L"diagram-chain-first.xml");
    const CString second = DiagramTempFile(L"diagram-chain-second.xml");
    ASSERT_TRUE(original.SaveToFile(first));
    CZUVIDiagramVisualContainer loaded;
    ASSERT_TRUE(loaded.LoadFromFile(first));
    // The file lists the connectors from the lowest up. A load that put each one beneath all as it
    // came, as AddItem does, would turn their order round.
    EXPECT_EQ(order(loaded), ids);
    ASSERT_TRUE(loaded.SaveToFile(second));
    EXPECT_EQ(FileBytes(first), FileBytes(second));
}

TEST(DiagramDescriptionTest, ConnectorsListedFirstStillFindTheirItems)
{
    CZUVIDiagramVisualContainer container;
    // Connector 9 names shape 4 before that shape has been read, so the binding has to wait until
    // the items are there. Its other end is a plain point and waits for nothing.
    ASSERT_TRUE(container.LoadFromBuffer(DiagramDescription(
        L"<ELEMENT><ELEMENT_NAME>DiagramConnector</ELEMENT_NAME><ITEM_ID><VALUE>9</VALUE><CONNECTOR>TRUE</CONNECTOR>"
        L"</ITEM_ID><ANCHORS><ANCHOR><OBJECT_ID><VALUE>4</VALUE></OBJECT_ID><CONNECTION_ID>11</CONNECTION_ID></ANCHOR>"
        L"<ANCHOR><POINT>300, 40</POINT></ANCHOR></ANCHORS></ELEMENT>"
        L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>0, 0, 100, 80</RECT><ITEM_ID><VALUE>4</VALUE>"
        L"</ITEM_ID></ELEMENT>")));
    auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, container.FindItem(CZUVIDiagramItemID(9, TRUE)));
    auto* pShape = DYNAMIC_DOWNCAST(CZUVIDiagramShape, container.FindItem(CZUVIDiagramItemID(4, FALSE)));
    ASSERT_NE(pConnector, nullptr);
    ASSERT_NE(pShape, nullptr);
    EXPECT_TRUE(pShape->HasIncidentEdge(HTRIGHT));
    CZUVIPointsArray points;
    pConnector->GetPoints(points);
    // Connection 11 is HTRIGHT, the middle of the right side: for the rectangle 0, 0, 100, 80 that
    // is (100, 40). The connector must have found the shape to get this point.
    EXPECT_EQ(points[0], CZUVIPoint(100., 40.));
    EXPECT_EQ(container.GetAt(0), pConnector) << "drawn beneath the items";
}

// A connector that has to wait for an item listed after it, and one after it whose ends are
// already there: both bound to their ends, beneath the shapes, in the order listed.
TEST(DiagramDescriptionTest, ConnectorsKeepTheirListedOrderWhenOneWaitsForItsItem)
{
    CZUVIDiagramVisualContainer container;
    // Connector 7 needs shape 3, listed last, while connector 5 has both its shapes already.
    // Binding 5 at once and 7 at the end must not swap them.
    ASSERT_TRUE(container.LoadFromBuffer(DiagramDescription(ShapeRecord(1) + ShapeRecord(2) + ConnectorRecord(7, 2, 3) +
                                                            ConnectorRecord(5, 1, 2) + ShapeRecord(3))));
    ASSERT_EQ(container.GetCount(), 5);
    const CZUVIDiagramItemID expected[] = {{7, TRUE}, {5, TRUE}, {1, FALSE}, {2, FALSE}, {3, FALSE}};
    for (int i = 0; i < container.GetCount(); ++i)
    {
        const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, container.GetAt(i));
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->GetItemID(), expected[i]) << "at " << i;
    }
    for (const int id : {1, 2, 3})
    {
        const auto* pShape = DYNAMIC_DOWNCAST(CZUVIDiagramShape, container.FindItem(CZUVIDiagramItemID(id, FALSE)));
        ASSERT_NE(pShape, nullptr);
        // The chain runs 1 to 2 to 3, so shape 1 has nothing on its left and shape 3 nothing on
        // its right.
        EXPECT_EQ(pShape->HasIncidentEdge(HTLEFT), id != 1) << "shape " << id;
        EXPECT_EQ(pShape->HasIncidentEdge(HTRIGHT), id != 3) << "shape " << id;
    }
}

// Loaded into a diagram that holds an item and a connector: the new connectors go beneath all in
// the order listed, the new items on top in theirs, each bound to its ends, and the container lays
// its objects out a few times for the whole load, not once per element.
TEST(DiagramDescriptionTest, ALoadStacksNewConnectorsBeneathAllAndLaysOutOnce)
{
    CZUVIDiagramVisualContainer container;
    auto* pOldShape = new CZUVIDiagramShape;
    container.AddItem(pOldShape);
    auto* pOldLine = new CZUVIDiagramConnector;
    // The old connector has no anchors, but it still goes beneath the old shape, which fixes their
    // order for the checks below.
    container.AddItem(pOldLine);
    int layouts = 0;
    container.SetLayout(new CCountingLayout(layouts));
    constexpr int kShapes = 40;
    CString elements;
    for (int i = 0; i < kShapes; ++i)
    {
        // Ids from 100 for shapes and from 501 for connectors keep clear of the low numbers the
        // container gave its own two objects.
        elements += ShapeRecord(100 + i);
        if (i > 0)
            elements += ConnectorRecord(500 + i, 100 + i - 1, 100 + i);
    }
    // Setting the layout may already have asked for one, so counting starts again just before the
    // load.
    layouts = 0;
    ASSERT_TRUE(container.LoadFromBuffer(DiagramDescription(elements)));
    // The load brings 79 elements, 40 shapes and 39 connectors. A layout for each would go far
    // past this bound, which leaves room for a few at the start or end.
    EXPECT_LE(layouts, 4);

    ASSERT_EQ(container.GetCount(), 2 + kShapes + kShapes - 1);
    // From the bottom up: new connectors at 0 to 38, the old connector at 39, the old shape at 40
    // and new shapes at 41 to 80.
    for (int i = 1; i < kShapes; ++i)
        EXPECT_EQ(container.GetAt(i - 1), container.FindItem(CZUVIDiagramItemID(500 + i, TRUE))) << i;
    EXPECT_EQ(container.GetAt(kShapes - 1), pOldLine);
    EXPECT_EQ(container.GetAt(kShapes), pOldShape);
    for (int i = 0; i < kShapes; ++i)
        EXPECT_EQ(container.GetAt(kShapes + 1 + i), container.FindItem(CZUVIDiagramItemID(100 + i, FALSE))) << i;
    // Shape 120 is in the middle of the chain, where connector 520 ends on its left and connector
    // 521 starts on its right.
    auto* pMiddle = DYNAMIC_DOWNCAST(CZUVIDiagramShape, container.FindItem(CZUVIDiagramItemID(120, FALSE)));
    ASSERT_NE(pMiddle, nullptr);
    EXPECT_TRUE(pMiddle->HasIncidentEdge(HTLEFT));
    EXPECT_TRUE(pMiddle->HasIncidentEdge(HTRIGHT));
}

// A custom element names a class to create at run time. The name must lead to a diagram element:
// existing classes of another kind, unknown names and an empty name all leave the container empty.
TEST(DiagramDescriptionTest, ApplicationItemClassesMustBeDiagramElements)
{
    const struct
    {
        LPCTSTR name;
        bool bCreated;
    } cases[] = {
        {L"CZUVIDiagramShape", true},
        {L"CZUVIVisualContainer", false},
        {L"CZUVIDiagramVisualContainer", false},
        {L"CNoSuchClass", false},
        {L"", false},
    };
    for (const auto& test : cases)
    {
        CZUVIDiagramVisualContainer container;
        // The load's own result isn't checked; the object count alone tells whether the class was
        // created.
        container.LoadFromBuffer(
            DiagramDescription(CString(L"<ELEMENT><ELEMENT_NAME>DiagramCustom</ELEMENT_NAME><ITEM_ID>"
                                       L"</ITEM_ID><CUSTOM_NAME>") +
                               test.name + L"</CUSTOM_NAME></ELEMENT>"));
        EXPECT_EQ(container.GetCount(), test.bCreated ? 1 : 0) << CString(test.name).GetString();
    }
    // Outside a diagram container an application item is not made at all.
    CZUVIVisualContainer plain;
    // Uses the class name that is accepted above, so the only difference is the kind of container.
    plain.LoadFromBuffer(DiagramDescription(L"<ELEMENT><ELEMENT_NAME>DiagramCustom</ELEMENT_NAME><ITEM_ID></ITEM_ID>"
                                            L"<CUSTOM_NAME>CZUVIDiagramShape</CUSTOM_NAME></ELEMENT>"));
    EXPECT_EQ(plain.GetCount(), 0);
}
