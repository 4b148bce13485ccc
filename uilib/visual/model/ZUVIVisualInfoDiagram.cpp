/*
 * Reads and writes the parts of a diagram as nested tags: shapes, tables, images and the
 * connectors that join them. CreateElement makes the element for a name, and its FromTag takes the
 * tags of its own level and passes the remaining text down to its base, ending in XElement. ToTag
 * goes from the base outwards. Connectors refer to items by id through their anchors, so ids have
 * to survive saving. Type numbers and coordinates read from text are limited to their ranges on
 * the way in.
 */
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"

#include "uilib/core/xml/ZUVIInfoBlocks.h"
#include "uilib/core/xml/ZUVITagManager.h"

#include <algorithm>
#include <cmath>

namespace visualinfodiagram
{
using DiagramModel = CZUVIVisualInfoDiagram;

// The range is the same on both sides of zero; a value beyond it becomes the nearest limit.
int BoundedCoordinate(int value)
{
    return std::clamp(value, -CZUVIVisualInfo::MaxCoordinate, CZUVIVisualInfo::MaxCoordinate);
}

// A missing tag gives the default; a present one is limited to the range.
int ReadLimitedInt(CZUVITagManager& tm, LPCTSTR lpszName, int defaultValue, int low, int high)
{
    // With a range of 0 to 9, a 12 becomes 9 and a -3 becomes 0. The default passes through the
    // same limit, so it has to lie within the range to come out unchanged.
    int value = defaultValue;
    tm.ReadInt(lpszName, value);
    return std::clamp(value, low, high);
}

void AppendRecord(CString& strTag, LPCTSTR lpszName, const DiagramModel::XDiagramID& id)
{
    // A null id leaves no tag at all. For an item this matters: XDiagramElement::FromTag fails
    // without ITEM_ID, so only items with an id can be read back.
    if (id.IsNull())
        return;
    CString strID;
    id.ToTag(strID);
    CZUVITagManager::AppendNestedTag(strTag, lpszName, strID);
}

// Points are written in the form of a size, x as width and y as height, with (0, 0) as the
// default.
CString FormatPoint(LPCTSTR lpszName, const CPoint& point)
{
    return CZUVITagManager::WriteSize(lpszName, CSize(point.x, point.y), CSize(0, 0));
}

BOOL ReadBoundedPoint(CZUVITagManager& tm, LPCTSTR lpszName, CPoint& point)
{
    // Read into a local first, so that the caller's point changes only when the tag is there and
    // never holds a value out of range.
    CPoint read;
    if (!tm.ReadPoint(lpszName, read))
        return FALSE;
    point = CPoint(BoundedCoordinate(read.x), BoundedCoordinate(read.y));
    return TRUE;
}
}  // namespace visualinfodiagram
using namespace visualinfodiagram;

// --- ids and texts -------------------------------------------------------------------------------

BOOL CZUVIVisualInfoDiagram::XDiagramID::FromTag(const CString& strTag)
{
    // Succeeds in every case, even with neither tag present; whether the id means anything is for
    // IsNull to tell.
    CZUVITagManager tm(strTag);
    tm.ReadInt(L"VALUE", m_nValue);
    tm.ReadBool(L"CONNECTOR", m_bConnector);
    return TRUE;
}

void CZUVIVisualInfoDiagram::XDiagramID::ToTag(CString& strTag) const
{
    // The default is -1 here and not 0, so 0 counts as an ordinary id value.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"VALUE", m_nValue, -1));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"CONNECTOR", m_bConnector, FALSE));
}

BOOL CZUVIVisualInfoDiagram::XDiagramTextData::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadString(L"TEXT_VALUE", m_strText);
    tm.ReadBrush(L"TEXT_BRUSH", m_brText);
    tm.ReadTextFormat(L"TEXTFORMAT", m_TextFormat);
    // The text's own tags are dealt with first, and the common data part reads from what remains.
    return XData::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XDiagramTextData::ToTag(CString& strTag) const
{
    XData::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatStringTag(L"TEXT_VALUE", m_strText));
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"TEXT_BRUSH", m_brText);
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatTextFormat(L"TEXTFORMAT", m_TextFormat, CZUVITextFormat()));
}

// --- items ---------------------------------------------------------------------------------------

BOOL CZUVIVisualInfoDiagram::XDiagramElement::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadRawString(L"CUSTOM_NAME", m_strCustomName);
    // The custom properties are kept as plain text and written back the same way. They are taken
    // out before the item's other tags are looked for, because their content is not the item's
    // own.
    CZUVIVisualInfo::CutRawBlock(tm, L"CUSTOM_PROPS", m_strCustomProps);
    CString strBlock;
    // An item without an id is refused. By then its name, its custom properties and the members of
    // derived kinds may already be set, so an element whose FromTag failed is not to be used.
    if (!tm.CutTag(L"ITEM_ID", strBlock))
        return FALSE;
    m_idItem.FromTag(strBlock);
    info_blocks::ListItems objects(tm, L"DATA_OBJECTS", L"DATA_OBJECT");
    CString strObject;
    // The limit counts the texts kept, not the objects looked at: dropped objects do not use it
    // up. The size is tested first, so no further object is taken once the list is full. Texts are
    // appended to whatever the list already holds, which makes this a call for a fresh element.
    while (m_arDataObjects.size() < size_t(CZUVIVisualInfo::MaxElements) && objects.Next(strObject))
    {
        // Holds the new object until the list takes it over. Objects of another kind, or none at
        // all, fail the cast and are freed at the end of the pass.
        std::unique_ptr<CZUVIVisualInfo::XData> pData(CZUVIVisualInfo::CreateDataFromTag(strObject));
        // Only texts: other data objects (gauge pointers) are dropped.
        if (auto* pText = dynamic_cast<XDiagramTextData*>(pData.get()))
        {
            // Let go only once the list holds it: the list may fail to grow.
            m_arDataObjects.emplace_back(pText);
            pData.release();
        }
    }
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadBrush(L"FILL_OUTLINE", m_brOutline);
    tm.ReadBrush(L"SHADOW_BRUSH", m_brShadow);
    tm.ReadDoubleWithin(L"THICKNESS", m_dblThickness, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadStrokeStyle(L"STROKESTYLE", m_StrokeStyle);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XDiagramElement::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    // Goes through AppendRecord, unlike the blocks written with WriteNested, so that a null id is
    // left out.
    AppendRecord(strTag, L"ITEM_ID", m_idItem);
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"FILL_BRUSH", m_brFill);
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"FILL_OUTLINE", m_brOutline);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"SHADOW_BRUSH", m_brShadow, CZUVIBrush()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"THICKNESS", m_dblThickness, 1.));
    CZUVITagManager::AppendTag(strTag,
                               CZUVITagManager::FormatStrokeStyle(L"STROKESTYLE", m_StrokeStyle, CZUVIStrokeStyle()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatTag(L"CUSTOM_NAME", m_strCustomName));
    // An empty text would otherwise produce a block with nothing in it to keep.
    if (!m_strCustomProps.IsEmpty())
        CZUVITagManager::AppendNestedTag(strTag, L"CUSTOM_PROPS", m_strCustomProps);
    info_blocks::WriteList(strTag, L"DATA_OBJECTS", L"DATA_OBJECT", m_arDataObjects, TRUE);
}

BOOL CZUVIVisualInfoDiagram::XElementDiagramShape::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Ten shape types, 0 to 9, with 0 for a missing tag. Tables come through here too, as their
    // FromTag ends in this one.
    m_nShapeType = ReadLimitedInt(tm, L"SHAPE_TYPE", 0, 0, 9);
    return XDiagramElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XElementDiagramShape::ToTag(CString& strTag) const
{
    XDiagramElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"SHAPE_TYPE", m_nShapeType, 0));
}

BOOL CZUVIVisualInfoDiagram::XElementDiagramTable::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadBool(L"CAPTION", m_bCaption);
    tm.ReadBrush(L"CAPTION_BRUSH", m_brCaption);
    // A later caption block overwrites only what it names.
    CString strCaption;
    // CutTag removes the block it finds, so each pass meets the next one, and MaxElements bounds
    // the passes. All blocks go into the single m_Caption: if the first sets text and brush and
    // the second only the text, the brush of the first remains.
    for (int i = 0; i < CZUVIVisualInfo::MaxElements && tm.CutTag(L"DATA_CAPTION", strCaption); ++i)
        m_Caption.FromTag(strCaption);
    return XElementDiagramShape::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XElementDiagramTable::ToTag(CString& strTag) const
{
    XElementDiagramShape::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"CAPTION", m_bCaption, FALSE));
    CZUVIVisualInfo::WriteForcedBrush(strTag, L"CAPTION_BRUSH", m_brCaption);
    // However many caption blocks were read, one comes out, holding their combined result.
    info_blocks::WriteNested(strTag, L"DATA_CAPTION", m_Caption, TRUE);
}

BOOL CZUVIVisualInfoDiagram::XElementDiagramImage::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    info_blocks::ReadNested(tm, L"IMAGE", m_Image);
    // NaN needs its own test because clamp would let it through, its comparisons being false. It
    // becomes 1, as does 1.7, while -0.2 becomes 0. Without the tag the opacity stays as it was.
    if (tm.ReadDouble(L"IMAGE_OPACITY", m_dblOpacity))
        m_dblOpacity = std::isnan(m_dblOpacity) ? 1. : std::clamp(m_dblOpacity, 0., 1.);
    // Both alignments run from 0 to 3 and fall back to 0, the same default ToTag passes.
    m_nAlignHorz = ReadLimitedInt(tm, L"ALIGN_HORZ", 0, 0, 3);
    m_nAlignVert = ReadLimitedInt(tm, L"ALIGN_VERT", 0, 0, 3);
    tm.ReadBool(L"ASPECT_RATIO", m_bLockAspectRatio);
    return XDiagramElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XElementDiagramImage::ToTag(CString& strTag) const
{
    XDiagramElement::ToTag(strTag);
    info_blocks::WriteNested(strTag, L"IMAGE", m_Image);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"IMAGE_OPACITY", m_dblOpacity, 1.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ALIGN_HORZ", m_nAlignHorz, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ALIGN_VERT", m_nAlignVert, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"ASPECT_RATIO", m_bLockAspectRatio, TRUE));
}

// --- connectors ----------------------------------------------------------------------------------

BOOL CZUVIVisualInfoDiagram::XDiagramAnchorPoint::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Without OBJECT_ID the anchor keeps the id it had. The point is read in either case, so an
    // anchor can carry a position with no item attached.
    info_blocks::ReadNested(tm, L"OBJECT_ID", m_idObject);
    tm.ReadUInt(L"CONNECTION_ID", m_nConnectionID);
    ReadBoundedPoint(tm, L"POINT", m_Point);
    return TRUE;
}

void CZUVIVisualInfoDiagram::XDiagramAnchorPoint::ToTag(CString& strTag) const
{
    // An anchor tied to no item writes no id and is left with its connection number and its point.
    AppendRecord(strTag, L"OBJECT_ID", m_idObject);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatUInt(L"CONNECTION_ID", m_nConnectionID, 0));
    CZUVITagManager::AppendTag(strTag, FormatPoint(L"POINT", m_Point));
}

BOOL CZUVIVisualInfoDiagram::XDiagramArrow::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Nine arrow types, 0 to 8; a 20 is taken as 8 and a missing tag as 0.
    m_nType = ReadLimitedInt(tm, L"ARROW_TYPE", 0, 0, 8);
    tm.ReadDoubleWithin(L"LENGTH", m_dblLength, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadDoubleWithin(L"WIDTH", m_dblWidth, CZUVIVisualInfo::MaxCoordinate);
    tm.ReadBrush(L"FILL_BRUSH", m_brFill);
    tm.ReadBrush(L"FILL_OUTLINE", m_brOutline);
    return TRUE;
}

void CZUVIVisualInfoDiagram::XDiagramArrow::ToTag(CString& strTag) const
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ARROW_TYPE", m_nType, 0));
    // FromTag has no fallback of its own for length and width, so 11 and 3 must agree with the
    // values a new arrow starts with.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"LENGTH", m_dblLength, 11.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"WIDTH", m_dblWidth, 3.));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"FILL_BRUSH", m_brFill, CZUVIBrush()));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(L"FILL_OUTLINE", m_brOutline, CZUVIBrush()));
}

CZUVIVisualInfoDiagram::XDiagramElementConnector::XDiagramElementConnector(const CString& strElementName)
    : XDiagramElement(strElementName)
{
    // A medium grey, 128/255 or about 0.502 in each channel. Being set in the constructor, it is
    // in place before FromTag runs, and a FILL_OUTLINE in the text can still replace it.
    m_brOutline = CZUVIBrush(CZUVIColor(128. / 255., 128. / 255., 128. / 255., 1.), 1.);
}

BOOL CZUVIVisualInfoDiagram::XDiagramElementConnector::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    info_blocks::ListItems anchors(tm, L"ANCHORS", L"ANCHOR");
    CString strAnchor;
    // Stops at MaxElements anchors. As with the data objects, new ones are added behind those
    // already present, in the order of the text.
    while (m_arAnchors.size() < size_t(CZUVIVisualInfo::MaxElements) && anchors.Next(strAnchor))
    {
        auto pAnchor = std::make_unique<XDiagramAnchorPoint>();
        if (pAnchor->FromTag(strAnchor))
            m_arAnchors.push_back(std::move(pAnchor));
    }
    // Only 0 and 1 are possible, and a missing tag means 1, not 0. A 5 is read as 1 and a -1 as 0.
    m_nCurveType = ReadLimitedInt(tm, L"CURVE_TYPE", 1, 0, 1);
    // The arrows are read before the base, since they contain FILL_BRUSH and FILL_OUTLINE, the
    // very names the base then reads for the connector itself.
    info_blocks::ReadNested(tm, L"START_ARROW", m_StartArrow);
    info_blocks::ReadNested(tm, L"FINISH_ARROW", m_FinishArrow);
    return XDiagramElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XDiagramElementConnector::ToTag(CString& strTag) const
{
    XDiagramElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"CURVE_TYPE", m_nCurveType, 1));
    info_blocks::WriteNested(strTag, L"START_ARROW", m_StartArrow);
    info_blocks::WriteNested(strTag, L"FINISH_ARROW", m_FinishArrow);
    info_blocks::WriteList(strTag, L"ANCHORS", L"ANCHOR", m_arAnchors, TRUE);
}

BOOL CZUVIVisualInfoDiagram::XElementDiagramConnectorShelf::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Not above 0 (NaN included) reads as 0; a larger one than any coordinate as the largest.
    if (tm.ReadDoubleWithin(L"OFFSET_SHELF", m_dblOffset, CZUVIVisualInfo::MaxCoordinate))
        m_dblOffset = std::max(m_dblOffset, 0.);
    return XDiagramElementConnector::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XElementDiagramConnectorShelf::ToTag(CString& strTag) const
{
    XDiagramElementConnector::ToTag(strTag);
    // The default of 10 has to agree with the offset a new shelf connector starts with, because
    // FromTag leaves the member alone when the tag is missing.
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatDouble(L"OFFSET_SHELF", m_dblOffset, 10.));
}

BOOL CZUVIVisualInfoDiagram::XElementDiagramConnectorElbow::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    m_nOrientation = ReadLimitedInt(tm, L"ORIENTATION", 0, 0, 2);
    // Starts at the origin, so a missing RESIZE_HANDLE sets the handle to (0, 0) and does not keep
    // the earlier one, unlike the point of an anchor.
    CPoint handle(0, 0);
    ReadBoundedPoint(tm, L"RESIZE_HANDLE", handle);
    m_ptResizeHandle = CZUVIPoint(handle.x, handle.y, 0.);
    return XDiagramElementConnector::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoDiagram::XElementDiagramConnectorElbow::ToTag(CString& strTag) const
{
    XDiagramElementConnector::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"ORIENTATION", m_nOrientation, 0));
    // The handle is stored in doubles but written in whole numbers, cut towards zero: 12.9 gives
    // 12 and -12.9 gives -12. The limit is applied before the conversion, as turning a double too
    // large for int into one is undefined. It is the same limit ReadBoundedPoint applies on
    // reading.
    const auto whole = [](double value)
    {
        return int(std::clamp(std::trunc(value), double(-CZUVIVisualInfo::MaxCoordinate),
                              double(CZUVIVisualInfo::MaxCoordinate)));
    };
    CZUVITagManager::AppendTag(
        strTag, FormatPoint(L"RESIZE_HANDLE", CPoint(whole(m_ptResizeHandle.x), whole(m_ptResizeHandle.y))));
}

// The caller owns the new element, and an unknown name gives nullptr. DiagramConnector and
// Connector lead to the same kind, so text with either name can be read.
CZUVIVisualInfo::XElement* CZUVIVisualInfoDiagram::CreateElement(const CString& strElementName)
{
    if (strElementName == L"DiagramConnector" || strElementName == L"Connector")
        return new XElementDiagramConnector();
    if (strElementName == L"DiagramConnectorShelf")
        return new XElementDiagramConnectorShelf();
    if (strElementName == L"DiagramConnectorElbow")
        return new XElementDiagramConnectorElbow();
    if (strElementName == L"DiagramShape")
        return new XElementDiagramShape();
    if (strElementName == L"DiagramTable")
        return new XElementDiagramTable();
    if (strElementName == L"DiagramImage")
        return new XElementDiagramImage();
    if (strElementName == L"DiagramCustom")
        return new XElementDiagramCustom();
    return nullptr;
}
