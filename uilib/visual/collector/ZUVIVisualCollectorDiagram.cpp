// The collector's diagram branch: items, tables, images, application items and connectors.
#include "uilib/visual/collector/ZUVIVisualCollector.h"

#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace collectordiagram
{
using CollectedDiagram = CZUVIVisualInfoDiagram;

// Fills the caption of a table as well as the text data objects of an item, so a field added here
// reaches both.
void CollectText(const CZUVIDiagramTextDataObject& text, CollectedDiagram::XDiagramTextData& record)
{
    record.m_strText = text.GetText();
    record.m_brText = text.GetTextBrush();
    record.m_TextFormat = text.GetTextFormat();
}

// Run once for each end of a connector; the two ends are independent and may differ in type, size
// and brushes.
void CollectArrow(const CZUVIDiagramArrow& arrow, CollectedDiagram::XDiagramArrow& record)
{
    record.m_nType = arrow.m_nType;
    record.m_dblLength = arrow.m_dblLength;
    record.m_dblWidth = arrow.m_dblWidth;
    record.m_brFill = arrow.GetFillBrush();
    record.m_brOutline = arrow.GetOutlineBrush();
}

// Clamps first and truncates second, because converting a double outside the range of int is
// undefined. Truncation goes towards zero: 12.9 gives 12 and -12.9 gives -12, while a value beyond
// MaxCoordinate gives MaxCoordinate itself.
int WholeCoordinate(double value)
{
    return int(
        std::trunc(std::clamp(value, double(-CZUVIVisualInfo::MaxCoordinate), double(CZUVIVisualInfo::MaxCoordinate))));
}

// Picks the record type by the run-time class and fills only the fields peculiar to that type.
// What connectors share is added later by CollectDiagramBase and CollectConnector. The caller owns
// the result.
CollectedDiagram::XDiagramElementConnector* NewConnectorRecord(const CZUVIDiagramConnector& connector)
{
    // The constness is dropped only for the run-time class tests; the results are held as pointers
    // to const, so the connector is just read.
    auto& object = const_cast<CZUVIDiagramConnector&>(connector);
    // The shelf test comes first, so an object that passes both tests gets a shelf record, without
    // an orientation or a resize handle.
    if (const auto* pShelf = DYNAMIC_DOWNCAST(CZUVIDiagramShelfConnector, &object))
    {
        auto* pRecord = new CollectedDiagram::XElementDiagramConnectorShelf();
        pRecord->m_dblOffset = pShelf->GetShelfOffset();
        return pRecord;
    }
    if (const auto* pElbow = DYNAMIC_DOWNCAST(CZUVIDiagramElbowConnector, &object))
    {
        auto* pRecord = new CollectedDiagram::XElementDiagramConnectorElbow();
        pRecord->m_nOrientation = pElbow->GetOrientation();
        pRecord->m_ptResizeHandle = pElbow->GetSegmentHandle();
        return pRecord;
    }
    return new CollectedDiagram::XElementDiagramConnector();
}

// Anchors are matched to points by index, so GetPoints must deliver at least one point for each
// anchor, in anchor order. The record's anchors keep that order too.
void CollectConnector(const CZUVIDiagramConnector& connector, CollectedDiagram::XDiagramElementConnector& record)
{
    record.m_nCurveType = connector.GetCurveType();
    CollectArrow(connector.GetStartArrowInfo(), record.m_StartArrow);
    CollectArrow(connector.GetFinishArrowInfo(), record.m_FinishArrow);
    CZUVIPointsArray points;
    connector.GetPoints(points);
    for (int i = 0; i < connector.GetAnchorCount(); ++i)
    {
        const CZUVIDiagramAnchorPoint& anchor = connector.GetAnchor(i);
        auto pAnchor = std::make_unique<CollectedDiagram::XDiagramAnchorPoint>();
        // The id is a pair, number and connector flag, in the same form as CollectDiagramBase
        // stores in m_idItem. Copy both halves, or the anchor no longer names the same item.
        pAnchor->m_idObject.m_nValue = anchor.m_idObject.m_nId;
        pAnchor->m_idObject.m_bConnector = anchor.m_idObject.m_bConnector;
        pAnchor->m_nConnectionID = anchor.m_nConnectionPort;
        pAnchor->m_Point = CPoint(WholeCoordinate(points[i].x), WholeCoordinate(points[i].y));
        record.m_arAnchors.push_back(std::move(pAnchor));
    }
}
}  // namespace collectordiagram
using namespace collectordiagram;

// Each branch creates its record, has CollectDiagramBase fill the common part and then adds its
// own fields. An item of no listed class still gets a custom record, so the result is not null
// here, unlike CollectElement.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectDiagramItem(const CZUVIDiagramVisualObject& item)
{
    auto* pObject = const_cast<CZUVIDiagramVisualObject*>(&item);
    CollectedDiagram::XDiagramElement* pElement = nullptr;
    if (const auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pObject))
    {
        CollectedDiagram::XDiagramElementConnector* pRecord = NewConnectorRecord(*pConnector);
        CollectDiagramBase(item, *pRecord);
        CollectConnector(*pConnector, *pRecord);
        pElement = pRecord;
    }
    else if (const auto* pTable = DYNAMIC_DOWNCAST(CZUVIDiagramTableShape, pObject))
    {
        // Tables are tested before shapes: a table that also counts as a shape would otherwise get
        // the plain shape record and lose its caption.
        auto* pRecord = new CollectedDiagram::XElementDiagramTable();
        CollectDiagramBase(item, *pRecord);
        pRecord->m_nShapeType = pTable->GetShapeType();
        pRecord->m_bCaption = pTable->IsCaptionShown();
        pRecord->m_brCaption = pTable->GetCaptionBrush();
        CollectText(pTable->GetCaption(), pRecord->m_Caption);
        pElement = pRecord;
    }
    else if (const auto* pShape = DYNAMIC_DOWNCAST(CZUVIDiagramShape, pObject))
    {
        auto* pRecord = new CollectedDiagram::XElementDiagramShape();
        CollectDiagramBase(item, *pRecord);
        pRecord->m_nShapeType = pShape->GetShapeType();
        pElement = pRecord;
    }
    else if (const auto* pImage = DYNAMIC_DOWNCAST(CZUVIDiagramImageObject, pObject))
    {
        auto* pRecord = new CollectedDiagram::XElementDiagramImage();
        CollectDiagramBase(item, *pRecord);
        pRecord->m_dblOpacity = pImage->GetImageOpacity();
        pRecord->m_nAlignHorz = pImage->GetHorzAlign();
        pRecord->m_nAlignVert = pImage->GetVertAlign();
        pRecord->m_bLockAspectRatio = pImage->IsAspectRatioLocked();
        CollectImage(pImage->GetImage(), pRecord->m_Image);
        pElement = pRecord;
    }
    else
    {
        pElement = new CollectedDiagram::XElementDiagramCustom();
        CollectDiagramBase(item, *pElement);
    }
    // Asked of every item, not only of those with a custom record, so a class derived from a shape
    // or connector can save its own name and properties too.
    item.GetCustomProps(pElement->m_strCustomName, pElement->m_strCustomProps);
    return pElement;
}

// The element must be an XDiagramElement or derived from it, since the static_cast below is
// unchecked.
void CZUVIVisualCollector::CollectDiagramBase(const CZUVIDiagramVisualObject& item, CZUVIVisualInfo::XElement& element)
{
    CollectBase(item, element);
    auto& record = static_cast<CollectedDiagram::XDiagramElement&>(element);
    for (int i = 0; i < item.GetDataCount(); ++i)
    {
        // Data objects that are not text are skipped, which closes the gaps: with text at 0 and 2
        // and something else at 1, the record holds two entries, at 0 and 1.
        if (const CZUVIDiagramTextDataObject* pText = item.GetTextDataObject(i))
        {
            auto pData = std::make_unique<CollectedDiagram::XDiagramTextData>();
            CollectText(*pText, *pData);
            record.m_arDataObjects.push_back(std::move(pData));
        }
    }
    record.m_idItem.m_nValue = item.GetItemID().m_nId;
    record.m_idItem.m_bConnector = item.GetItemID().m_bConnector;
    record.m_brFill = item.GetFillBrush();
    record.m_brOutline = item.GetOutlineBrush();
    record.m_brShadow = item.GetShadowBrush();
    record.m_dblThickness = item.GetThickness();
    record.m_StrokeStyle = item.GetStrokeStyle();
}
