// The constructor's diagram branch: items and connectors made by kind name (an application's
// item class only when it is a diagram element), filled from their records, and added to a
// diagram container items first.
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"

#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"

#include <memory>
#include <vector>

namespace constructordiagram
{
using DescribedDiagram = CZUVIVisualInfoDiagram;

// The raw result has no owner until the caller passes it on; ApplyDiagramItem gives it straight to
// the item's AddData.
CZUVIDiagramTextDataObject* NewText(const DescribedDiagram::XDiagramTextData& record, CZUVIVisualConstructor& owner)
{
    // Held by a unique_ptr so that an exception while the format is set frees the text.
    auto pText = std::make_unique<CZUVIDiagramTextDataObject>(record.m_strText, owner.CheckedBrush(record.m_brText));
    // The font family alone tells whether the record brings a format. A record with a font size
    // but no family counts as having none, and the text keeps the format it was constructed with.
    if (!record.m_TextFormat.GetFontFamily().IsEmpty())
        pText->SetTextFormat(record.m_TextFormat);
    return pText.release();
}

// Both ends are set the same way: type, length and width in one call, then the two brushes. An
// arrow brush may carry a texture as well, so each goes through CheckedBrush before the connector
// gets it.
void ApplyArrows(CZUVIDiagramConnector& connector, const DescribedDiagram::XDiagramElementConnector& record,
                 CZUVIVisualConstructor& owner)
{
    const DescribedDiagram::XDiagramArrow& start = record.m_StartArrow;
    const DescribedDiagram::XDiagramArrow& finish = record.m_FinishArrow;
    connector.SetStartArrow(start.m_nType, start.m_dblLength, start.m_dblWidth);
    connector.SetStartArrowFillBrush(owner.CheckedBrush(start.m_brFill));
    connector.SetStartArrowOutlineBrush(owner.CheckedBrush(start.m_brOutline));
    connector.SetFinishArrow(finish.m_nType, finish.m_dblLength, finish.m_dblWidth);
    connector.SetFinishArrowFillBrush(owner.CheckedBrush(finish.m_brFill));
    connector.SetFinishArrowOutlineBrush(owner.CheckedBrush(finish.m_brOutline));
}

// Sets what all connectors share, then what only a shelf or an elbow has. The second part needs
// the object and the record to be of the same kind; when they differ, the shared fields still
// apply.
void ApplyConnector(CZUVIDiagramConnector& connector, const DescribedDiagram::XDiagramElementConnector& record,
                    CZUVIVisualConstructor& owner)
{
    connector.SetCurveType(record.m_nCurveType);
    ApplyArrows(connector, record, owner);
    CZUVIDiagramConnector::Anchors anchors;
    // The array stays empty here. The second argument is only the growth step, so that adding the
    // anchors need not reallocate for each one.
    anchors.SetSize(0, INT_PTR(record.m_arAnchors.size()));
    for (const auto& pAnchor : record.m_arAnchors)
    {
        // An anchor names its object by number and connector flag together, so item 3 and
        // connector 3 stay distinct. Nothing is looked up yet: the connector binds to its ends
        // when it joins the container.
        CZUVIDiagramAnchorPoint anchor(pAnchor->m_idObject.m_nValue, pAnchor->m_idObject.m_bConnector,
                                       pAnchor->m_nConnectionID);
        // The record's point has no depth, so z is zero.
        anchor.m_ptNullAnchor = CZUVIPoint(pAnchor->m_Point.x, pAnchor->m_Point.y, 0.);
        anchors.Add(anchor);
    }
    connector.AddAnchors(anchors);
    if (auto* pShelf = DYNAMIC_DOWNCAST(CZUVIDiagramShelfConnector, &connector))
    {
        // With a record of another connector kind the shelf keeps the offset it was constructed
        // with, which is kDefaultOffset when CreateDiagramItem made it.
        if (const auto* pRecord = dynamic_cast<const DescribedDiagram::XElementDiagramConnectorShelf*>(&record))
            pShelf->SetShelfOffset(pRecord->m_dblOffset);
    }
    else if (auto* pElbow = DYNAMIC_DOWNCAST(CZUVIDiagramElbowConnector, &connector))
    {
        if (const auto* pRecord = dynamic_cast<const DescribedDiagram::XElementDiagramConnectorElbow*>(&record))
        {
            // Replaces the Automatic orientation that CreateDiagramItem constructs an elbow with.
            pElbow->SetOrientation(pRecord->m_nOrientation);
            pElbow->SetSegmentHandle(pRecord->m_ptResizeHandle);
        }
    }
}
}  // namespace constructordiagram
using namespace constructordiagram;

// Null has three causes: the element is no diagram element, its custom class could not be made, or
// its kind name is not listed here. Otherwise the item comes back already filled, and the caller
// owns it.
CZUVIDiagramVisualObject* CZUVIVisualConstructor::CreateDiagramItem(const CZUVIVisualInfo::XElement& element,
                                                                    CZUVIVisualContainer& container)
{
    const auto* pRecord = dynamic_cast<const DescribedDiagram::XDiagramElement*>(&element);
    if (pRecord == nullptr)
        return nullptr;
    const CString& kind = element.GetElementName();
    std::unique_ptr<CZUVIDiagramVisualObject> pItem;
    // A custom name wins over the kind: a DiagramShape with a custom name is made by the
    // container's CreateCustomItem. There is no falling back to the plain shape; when the
    // container is not a diagram or makes no item, the result is null.
    if (kind == L"DiagramCustom" || !pRecord->m_strCustomName.IsEmpty())
    {
        const auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, &container);
        pItem.reset(pDiagram != nullptr ? pDiagram->CreateCustomItem(pRecord->m_strCustomName) : nullptr);
    }
    else if (kind == L"DiagramConnector")
        pItem = std::make_unique<CZUVIDiagramConnector>();
    else if (kind == L"DiagramConnectorShelf")
        pItem = std::make_unique<CZUVIDiagramShelfConnector>(CZUVIDiagramShelfConnector::kDefaultOffset);
    else if (kind == L"DiagramConnectorElbow")
        pItem = std::make_unique<CZUVIDiagramElbowConnector>(CZUVIDiagramElbowConnector::Automatic);
    else if (kind == L"DiagramShape")
        pItem = std::make_unique<CZUVIDiagramShape>();
    else if (kind == L"DiagramTable")
        pItem = std::make_unique<CZUVIDiagramTableShape>();
    else if (kind == L"DiagramImage")
        pItem = std::make_unique<CZUVIDiagramImageObject>();
    // The item is filled while the unique_ptr still holds it, so an exception on the way deletes
    // it.
    if (pItem != nullptr)
        ApplyDiagramItem(*pItem, element);
    return pItem.release();
}

// Sets the fields shared by all items, then the blocks whose object class and record class both
// fit. The object tests accept derived classes, so an application's item derived from a shape
// still takes its shape type from a shape record.
void CZUVIVisualConstructor::ApplyDiagramItem(CZUVIDiagramVisualObject& item, const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const DescribedDiagram::XDiagramElement*>(&element);
    if (pRecord == nullptr)
        return;
    ApplyBase(item, element);
    // Anchors name their targets by this same pair of number and flag, so it has to be set before
    // connectors are added and bind.
    item.SetItemID(CZUVIDiagramItemID(pRecord->m_idItem.m_nValue, pRecord->m_idItem.m_bConnector));
    item.SetFillBrush(CheckedBrush(pRecord->m_brFill));
    item.SetOutlineBrush(CheckedBrush(pRecord->m_brOutline));
    item.SetShadowBrush(CheckedBrush(pRecord->m_brShadow));
    item.SetThickness(pRecord->m_dblThickness);
    item.SetStrokeStyle(pRecord->m_StrokeStyle);
    for (const auto& pText : pRecord->m_arDataObjects)
        item.AddData(NewText(*pText, *this));
    const auto* pConnectorRecord = dynamic_cast<const DescribedDiagram::XDiagramElementConnector*>(pRecord);
    auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, &item);
    auto* pShape = DYNAMIC_DOWNCAST(CZUVIDiagramShape, &item);
    auto* pImage = DYNAMIC_DOWNCAST(CZUVIDiagramImageObject, &item);
    if (pConnector != nullptr && pConnectorRecord != nullptr)
        ApplyConnector(*pConnector, *pConnectorRecord, *this);
    if (const auto* pShapeRecord = dynamic_cast<const DescribedDiagram::XElementDiagramShape*>(pRecord);
        pShape && pShapeRecord)
        pShape->SetShapeType(pShapeRecord->m_nShapeType);
    auto* pTable = DYNAMIC_DOWNCAST(CZUVIDiagramTableShape, &item);
    if (const auto* pTableRecord = dynamic_cast<const DescribedDiagram::XElementDiagramTable*>(pRecord);
        pTable && pTableRecord)
    {
        pTable->ShowCaption(pTableRecord->m_bCaption);
        pTable->SetCaptionBrush(CheckedBrush(pTableRecord->m_brCaption));
        const DescribedDiagram::XDiagramTextData& caption = pTableRecord->m_Caption;
        // The table already has a caption object, so it is changed in place, where the data texts
        // above are made anew. The font family decides about the format as in NewText.
        pTable->GetCaption().SetText(caption.m_strText, CheckedBrush(caption.m_brText), FALSE);
        if (!caption.m_TextFormat.GetFontFamily().IsEmpty())
            pTable->GetCaption().SetTextFormat(caption.m_TextFormat);
    }
    if (const auto* pImageRecord = dynamic_cast<const DescribedDiagram::XElementDiagramImage*>(pRecord);
        pImage && pImageRecord)
    {
        pImage->SetImageAlign(pImageRecord->m_nAlignHorz, pImageRecord->m_nAlignVert, pImageRecord->m_bLockAspectRatio,
                              FALSE);
        pImage->SetImageOpacity(pImageRecord->m_dblOpacity, FALSE);
        // The image is read into a local one first: when ApplyImage refuses the path, the item
        // keeps the image it had, while alignment and opacity are set all the same.
        CZUVIImage image;
        if (ApplyImage(image, pImageRecord->m_Image))
            pImage->SetImage(image, FALSE);
    }
    // An empty string leaves the item's own properties as they are.
    if (!pRecord->m_strCustomProps.IsEmpty())
        item.SetCustomProps(pRecord->m_strCustomProps);
}

void CZUVIVisualConstructor::BuildDiagramObjects(CZUVIDiagramVisualContainer& container)
{
    // Nothing but the container holds what a description builds: it owns every object, whatever
    // the record says.
    std::vector<std::unique_ptr<CZUVIBaseVisualObject>> items, connectors;
    const CZUVIVisualInfo::XContainer& record = m_Info.m_Container;
    for (INT_PTR i = 0; i < record.m_arElements.GetSize(); ++i)
    {
        // CreateObject may return null for an element, which is then skipped. The others are only
        // collected here, since a connector may be listed before the items it attaches to.
        std::unique_ptr<CZUVIBaseVisualObject> pObject(CreateObject(*record.m_arElements[i], container));
        if (pObject == nullptr)
            continue;
        // The class of the built object decides, not the record's kind name, so a custom class
        // derived from the connector is sorted with the connectors.
        const BOOL bConnector = pObject->IsKindOf(RUNTIME_CLASS(CZUVIDiagramConnector));
        (bConnector ? connectors : items).push_back(std::move(pObject));
    }
    for (auto& pItem : items)
        AddToContainer(container, std::move(pItem), -1);
    // Connectors go beneath everything in the order the description lists them, so that saving
    // and loading again keeps their order: added after the items they bind to, then moved down
    // together. Added, each binds to its ends and takes the rectangle they give it (elbows and
    // shelves routed between them).
    const int first = container.GetCount();
    // The count is read anew for each connector, so each goes on top of the one before. With 4
    // items and 2 connectors, first is 4 and the connectors land at 4 and 5.
    for (auto& pObject : connectors)
        AddToContainer(container, std::move(pObject), container.GetCount());
    // Moves everything from first upwards below the rest: in that example the connectors end at 0
    // and 1 and the items at 2 to 5. Without connectors, first equals the count and no object
    // stands there.
    container.MoveToBottom(first);
}
