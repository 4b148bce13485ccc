/*
 * Holds a diagram item: its brushes and outline, its text, its connection ports, the connectors
 * attached to it and the editor for its text. A new rectangle goes through SetRect, which moves
 * the ports and then has the container update the attached connectors. Those are kept in a list
 * that is walked while short and indexed by a map once it grows; both change together. For
 * in-place editing the container calls StartInPlaceEdit, then ValidateInPlaceEdit and
 * ApplyInPlaceEdit if the text is to be taken, and CancelInPlaceEdit to close; m_nEditedTextCode
 * tells these steps which text is open.
 */
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIDiagramTextDataObject, CZUVIVisualDataObject)
IMPLEMENT_DYNCREATE(CZUVIDiagramVisualObject, CZUVIBaseVisualObject)

// --- text data -----------------------------------------------------------------------------------

CZUVIVisualDataObject* CZUVIDiagramTextDataObject::CreateCopy() const
{
    return new CZUVIDiagramTextDataObject(*this);
}

void CZUVIDiagramTextDataObject::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    CZUVIVisualDataObject::CopyFrom(src);
    const auto* pText = DYNAMIC_DOWNCAST(CZUVIDiagramTextDataObject, const_cast<CZUVIVisualDataObject*>(&src));
    if (pText == nullptr)
        return;
    m_strText = pText->m_strText;
    m_brText = pText->m_brText;
    m_TextFormat = pText->m_TextFormat;
    m_sizeText = pText->m_sizeText;
}

// Gives the format the global regular font, centred both ways, if it has no font family yet; a
// format that already names a font keeps its font and alignment. Without a usable global font it
// stays unset, and the next draw or measurement tries again.
void CZUVIDiagramTextDataObject::InitDefaultFormat()
{
    if (!m_TextFormat.GetFontFamily().IsEmpty())
        return;
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() == nullptr ||
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) == 0)
        return;
    m_TextFormat.CreateFromLogFont(logFont);
    m_TextFormat.SetTextAlignment(2);
    m_TextFormat.SetTextVerticalAlignment(2);
}

void CZUVIDiagramTextDataObject::ScaleFont(double ratio)
{
    m_TextFormat.Scale(float(ratio));
}

void CZUVIDiagramTextDataObject::MarkOwnerDirty(BOOL bRedraw)
{
    if (m_pParentVisual == nullptr)
        return;
    m_pParentVisual->SetDirty(TRUE, FALSE);
    if (bRedraw)
        m_pParentVisual->Redraw();
}

void CZUVIDiagramTextDataObject::SetText(const CString& text, const CZUVIBrush& brush, BOOL bRedraw)
{
    m_strText = text;
    m_brText = brush;
    InitDefaultFormat();
    MarkOwnerDirty(bRedraw);
}

void CZUVIDiagramTextDataObject::SetText(const CString& text, const CZUVIColor& color, BOOL bRedraw)
{
    SetText(text, CZUVIBrush(color, 1.), bRedraw);
}

void CZUVIDiagramTextDataObject::SetText(const CString& text, BOOL bRedraw)
{
    m_strText = text;
    MarkOwnerDirty(bRedraw);
}

void CZUVIDiagramTextDataObject::SetTextFormat(const CZUVITextFormat& format)
{
    m_TextFormat = format;
    MarkOwnerDirty(FALSE);
}

// Measures the text on one line, or, with word wrap on, broken to the owner's width less 4 units
// at scale 1: an item 100 wide gives lines of up to 96. Without an owner, or with an item too
// narrow to leave any width, a wrapping text is measured as a single line. Without a graphics
// manager size is left as it was.
void CZUVIDiagramTextDataObject::GetTextSize(CZUVISize& size, CZUVIGraphicsManager* pGM,
                                             const CZUVIDiagramVisualObject* pOwner)
{
    InitDefaultFormat();
    if (pGM == nullptr)
        return;
    if (!m_TextFormat.IsWordWrap())
    {
        size = pGM->GetTextSize(m_strText, m_TextFormat);
        return;
    }
    const double width =
        pOwner != nullptr ? std::fabs(pOwner->GetRect().Width()) - 4. * pOwner->GetScaleRatio().cx : 0.;
    if (width > 0.)
    {
        size = pGM->GetTextSize(m_strText, m_TextFormat, width);
        return;
    }
    CZUVITextFormat single(m_TextFormat);
    single.SetWordWrap(FALSE);
    size = pGM->GetTextSize(m_strText, single);
}

void CZUVIDiagramTextDataObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (pGM == nullptr || rect.Width() == 0. || rect.Height() == 0. || m_strText.IsEmpty())
        return;
    InitDefaultFormat();
    // The fallback alignment and the clipping go into a copy, so that the chosen alignment comes
    // back once the rectangle is large enough.
    CZUVITextFormat format(m_TextFormat);
    const CZUVISize size = pGM->GetTextSize(m_strText, format, std::fabs(rect.Width()));
    // A text that does not fit starts where it can be read: at the left, or at the top.
    if (size.cx > std::fabs(rect.Width()))
        format.SetTextAlignment(0);
    else if (size.cy > std::fabs(rect.Height()))
        format.SetTextVerticalAlignment(0);
    format.SetClipText(TRUE);
    pGM->DrawText(m_strText, rect, format, m_brText);
}

// --- in-place editor -----------------------------------------------------------------------------

BOOL CZUVIDiagramInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Takes Enter and Escape before the edit control sees them; other messages, and an item
    // outside a diagram container, go the usual way.
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return CEdit::PreTranslateMessage(pMsg);
    CZUVIDiagramVisualContainer* pContainer = m_Item.GetDiagramContainer();
    if (pContainer == nullptr)
        return CEdit::PreTranslateMessage(pMsg);
    const UINT repeat = LOWORD(pMsg->lParam);
    const UINT flags = HIWORD(pMsg->lParam);
    // Both calls may destroy this window: nothing of it is touched afterwards.
    if (pMsg->wParam == VK_ESCAPE)
    {
        pContainer->OnKeyDown(VK_ESCAPE, repeat, flags);
        return TRUE;
    }
    if (!pContainer->IsInPlaceEditEndKey(VK_RETURN, repeat, flags))
        return FALSE;
    pContainer->OnInPlaceEditKey(*pMsg);
    return TRUE;
}

// --- item ----------------------------------------------------------------------------------------

CZUVIDiagramVisualObject::CZUVIDiagramVisualObject(CZUVIVisualContainer* pContainer)
{
    // Added only now that the item is whole: the container gives it an id as it arrives.
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

CZUVIDiagramVisualObject::CZUVIDiagramVisualObject(UINT nPortRoom) : m_ConnectionPorts(nPortRoom) {}

CZUVIDiagramVisualObject::~CZUVIDiagramVisualObject()
{
    DestroyInPlaceEdit();
}

CZUVIDiagramVisualContainer* CZUVIDiagramVisualObject::GetDiagramContainer() const
{
    return DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, m_pParentContainer);
}

CZUVIDiagramTextDataObject* CZUVIDiagramVisualObject::GetTextDataObject(int index) const
{
    return DYNAMIC_DOWNCAST(CZUVIDiagramTextDataObject, GetData(index));
}

double CZUVIDiagramVisualObject::GetScaleRatioMid() const
{
    return m_sizeScaleRatio.cx == m_sizeScaleRatio.cy ? m_sizeScaleRatio.cx
                                                      : (m_sizeScaleRatio.cx + m_sizeScaleRatio.cy) / 2.;
}

// The 4 is the radius of the port markers, drawn around points on the item's edge; it is scaled
// like the outline, while the shadow offset and a spare unit are added unscaled. A thickness of 1
// at ratio 2 gives 10 plus the shadow offset plus 1.
double CZUVIDiagramVisualObject::GetDrawOverhang() const
{
    return (m_dblThickness + 4.) * GetScaleRatioMid() + CZUVIDiagramShape::kShadowOffset + 1.;
}

void CZUVIDiagramVisualObject::SetFillBrush(const CZUVIBrush& brush)
{
    m_brFill = brush;
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramVisualObject::SetOutlineBrush(const CZUVIBrush& brush)
{
    m_brOutline = brush;
    SetDirty(TRUE, FALSE);
}

const CZUVIBrush& CZUVIDiagramVisualObject::GetShadowBrush() const
{
    return m_pShadowBrush != nullptr ? *m_pShadowBrush : CZUVIBrush::None();
}

// An item without a shadow holds no brush object: the first non-empty brush creates it, and
// setting an empty one before that allocates nothing. Once there, it is overwritten, not replaced,
// even by an empty brush.
void CZUVIDiagramVisualObject::SetShadowBrush(const CZUVIBrush& brush)
{
    if (m_pShadowBrush != nullptr)
        *m_pShadowBrush = brush;
    else if (!brush.IsEmpty())
        m_pShadowBrush = std::make_unique<CZUVIBrush>(brush);
    SetDirty(TRUE, FALSE);
}

// The order matters: the ports are computed from the new m_rect, the connectors are updated when
// the ports are in place, and the container hears of the change after both. The base call is told
// not to redraw, so that the item is repainted in its final state.
void CZUVIDiagramVisualObject::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    const CZUVIRect old = m_rect;
    CZUVIBaseVisualObject::SetRect(rect, FALSE);
    UpdateConnectionPorts();
    UpdateIncidentConnectors(FALSE);
    if (CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer())
        pContainer->OnItemPosSizeChanged(this, CRect(old));
    if (bRedraw)
        Redraw();
}

void CZUVIDiagramVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return;
    const CZUVIRoundedRect shape(m_rect, 5., 5.);
    pGM->FillRoundedRectangle(shape, m_brFill);
    pGM->DrawRoundedRectangle(shape, m_brOutline, m_dblThickness * GetScaleRatioMid(), &m_StrokeStyle);
}

CZUVIBaseVisualObject* CZUVIDiagramVisualObject::CreateCopy() const
{
    auto* pCopy = CREATE_OBJECT_OF_KIND(CZUVIDiagramVisualObject, GetRuntimeClass());
    if (pCopy == nullptr)
        return nullptr;
    pCopy->CopyFrom(*this);
    return pCopy;
}

// Takes over the look of the item. Its id, ports and attached connectors are not taken here: they
// belong to the place of the original in its diagram.
void CZUVIDiagramVisualObject::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    CZUVIBaseVisualObject::CopyFrom(src);
    const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pItem == nullptr)
        return;
    m_brOutline = pItem->m_brOutline;
    m_brFill = pItem->m_brFill;
    // In place, so a reference to the brush handed out before stays good.
    SetShadowBrush(pItem->GetShadowBrush());
    m_dblThickness = pItem->m_dblThickness;
    m_StrokeStyle = pItem->m_StrokeStyle;
}

void CZUVIDiagramVisualObject::OnMouseMove(const CZUVIPoint& pt)
{
    CWnd* pOwner = GetOwnerWindow();
    if (m_pInPlaceEdit != nullptr && m_pInPlaceEdit->GetSafeHwnd() != nullptr && pOwner != nullptr)
    {
        CRect editRect;
        m_pInPlaceEdit->GetWindowRect(&editRect);
        pOwner->ScreenToClient(&editRect);
        CZUVIRect area(editRect);
        if (m_pParentContainer != nullptr)
        {
            // The editor's rectangle goes from screen to owner client coordinates, then relative
            // to the container's corner, to be compared with pt: a client left of 120 in a
            // container at 100 gives 20.
            const CZUVIRect& origin = m_pParentContainer->GetRect();
            area = visualrects::Offset(area, -origin.left, -origin.top);
        }
        if (area.PtInRect(pt))
        {
            visualcursors::SetStandardCursor(IDC_IBEAM);
            return;
        }
    }
    OnSetCursor(pt);
}

void CZUVIDiagramVisualObject::OnScaleRatioChanged(const CZUVISize&)
{
    for (int i = 0; i < GetDataCount(); ++i)
    {
        if (CZUVIDiagramTextDataObject* pText = GetTextDataObject(i))
            pText->ScaleFont(m_sizeScaleRatio.cy);
    }
}

// --- connection ports ----------------------------------------------------------------------------

BOOL CZUVIDiagramVisualObject::GetPortsRect(CZUVIRect& rect, BOOL bNormalize) const
{
    rect = bNormalize ? visualrects::Normalized(m_rect) : m_rect;
    rect = visualrects::Offset(rect, -m_ptDrawOffset.x, -m_ptDrawOffset.y);
    return !IsBelowMinSize(rect);
}

BOOL CZUVIDiagramVisualObject::IsBelowMinSize(const CZUVIRect& rect) const
{
    const CZUVISize min = GetMinSize();
    return std::fabs(rect.Width()) < min.cx || std::fabs(rect.Height()) < min.cy;
}

// Sets the centre and, keyed by their hit-test codes, the corners and side middles: (0, 0, 100,
// 60) puts HTRIGHT at (100, 30) and the centre at (50, 30).
void CZUVIDiagramVisualObject::SetRectPorts(const CZUVIRect& rect)
{
    const double cx = (rect.left + rect.right) / 2.;
    const double cy = (rect.top + rect.bottom) / 2.;
    m_ConnectionPorts.SetAt(DIAGRAM_PORT_CENTER, CZUVIPoint(cx, cy));
    m_ConnectionPorts.SetAt(HTTOPLEFT, CZUVIPoint(rect.left, rect.top));
    m_ConnectionPorts.SetAt(HTBOTTOMRIGHT, CZUVIPoint(rect.right, rect.bottom));
    m_ConnectionPorts.SetAt(HTTOPRIGHT, CZUVIPoint(rect.right, rect.top));
    m_ConnectionPorts.SetAt(HTBOTTOMLEFT, CZUVIPoint(rect.left, rect.bottom));
    m_ConnectionPorts.SetAt(HTLEFT, CZUVIPoint(rect.left, cy));
    m_ConnectionPorts.SetAt(HTRIGHT, CZUVIPoint(rect.right, cy));
    m_ConnectionPorts.SetAt(HTTOP, CZUVIPoint(cx, rect.top));
    m_ConnectionPorts.SetAt(HTBOTTOM, CZUVIPoint(cx, rect.bottom));
}

// A rectangle below the minimum size in either direction leaves the ports where they were.
void CZUVIDiagramVisualObject::UpdateConnectionPorts()
{
    CZUVIRect rect;
    if (GetPortsRect(rect, FALSE))
        SetRectPorts(rect);
}

UINT CZUVIDiagramVisualObject::HitTestPortMarker(const CZUVIPoint& pt) const
{
    for (const ConnectionPorts::Port& port : m_ConnectionPorts)
    {
        if (GetHandleRect(port.m_pt.x, port.m_pt.y).PtInRect(pt))
            return port.m_nPort;
    }
    return 0;
}

// 0 means no hit, so no port may have the number 0. A marker counts even where it reaches outside
// the rectangle; anywhere else inside, the point goes to the centre port.
UINT CZUVIDiagramVisualObject::HitTestConnectionPort(const CZUVIPoint& pt) const
{
    const UINT port = HitTestPortMarker(pt);
    if (port != 0)
        return port;
    return visualrects::Normalized(m_rect).PtInRect(pt) ? DIAGRAM_PORT_CENTER : 0;
}

// Gives the position of a port, or FALSE when the item has none by that number. With bTracking on
// a selected item, the port is mapped from m_rect to m_rectTrack in proportion: in an item from x
// 100 to 300, the port at 200 lands at 50 + 100 * 0.5 = 100 when the tracker runs from 50 to 150.
BOOL CZUVIDiagramVisualObject::GetConnectionPort(UINT port, CZUVIPoint& pt, BOOL bTracking) const
{
    const CZUVIPoint* pPoint = m_ConnectionPorts.Find(port);
    if (pPoint == nullptr)
        return FALSE;
    const CZUVIPoint& point = *pPoint;
    if (!bTracking || !m_bIsSelected)
    {
        pt = point;
        return TRUE;
    }
    const double width = m_rect.Width(), height = m_rect.Height();
    // An item without width or height has nothing to scale by; the factor 1 keeps the port's
    // distance from the corner and avoids a division by zero.
    const double fx = width == 0. ? 1. : m_rectTrack.Width() / width;
    const double fy = height == 0. ? 1. : m_rectTrack.Height() / height;
    pt = CZUVIPoint(m_rectTrack.left + (point.x - m_rect.left) * fx, m_rectTrack.top + (point.y - m_rect.top) * fy, 0.);
    return TRUE;
}

// Binds an anchor to a port of this item, keeping the port's present position in m_ptNullAnchor.
// An item without an id cannot be found again through the anchor, so it gives a free anchor at the
// port; an unknown port gives a free one at pPoint, or at the middle of the item when pPoint is
// null.
void CZUVIDiagramVisualObject::MakeAnchorPoint(CZUVIDiagramAnchorPoint& anchor, UINT port,
                                               const CZUVIPoint* pPoint) const
{
    if (const CZUVIPoint* pPort = m_ConnectionPorts.Find(port))
    {
        if (m_idItem.IsNull())
            anchor = CZUVIDiagramAnchorPoint::Free(*pPort);
        else
        {
            anchor = CZUVIDiagramAnchorPoint(m_idItem.m_nId, m_idItem.m_bConnector, port);
            anchor.m_ptNullAnchor = *pPort;
        }
        return;
    }
    if (pPoint != nullptr)
    {
        anchor = CZUVIDiagramAnchorPoint::Free(*pPoint);
        return;
    }
    anchor =
        CZUVIDiagramAnchorPoint::Free(CZUVIPoint((m_rect.left + m_rect.right) / 2., (m_rect.top + m_rect.bottom) / 2.));
}

// Draws markers on visible ports with connectors attached. The connector attached first gives the
// colour and decides alone: the port gets no marker if that one is selected or not found.
void CZUVIDiagramVisualObject::OnDrawConnectionPorts(CZUVIGraphicsManager* pGM, CZUVIBrush&, CZUVIBrush&)
{
    CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr)
        return;
    const CZUVISize& ratio = pContainer->GetScaleRatio();
    for (const ConnectionPorts::Port& port : m_ConnectionPorts)
    {
        const CZUVIPoint& point = port.m_pt;
        CZUVIDiagramItemIDList ids;
        if (!IsPortMarkerVisible(port.m_nPort) || !GetPortConnectors(port.m_nPort, ids))
            continue;
        auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pContainer->FindItem(ids.GetHead()));
        if (pConnector == nullptr || pConnector->IsSelected())
            continue;
        const CZUVIEllipse marker(CZUVIPoint(point.x - m_ptScrollOffset.x, point.y - m_ptScrollOffset.y), 4. * ratio.cx,
                                  4. * ratio.cy);
        CZUVIBrush& brush = pConnector->m_brOutline;
        pGM->FillEllipse(marker, brush);
        pGM->DrawEllipse(marker, brush, 1.);
    }
}

// --- incident edges ------------------------------------------------------------------------------

// The walk for a short list, before it is indexed.
POSITION CZUVIDiagramVisualObject::FindIncidentEdge(const IncidentEdge& edge) const
{
    for (POSITION pos = m_lstIncidentEdges.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION at = pos;
        if (m_lstIncidentEdges.GetNext(pos) == edge)
            return at;
    }
    return nullptr;
}

// Adds an edge once; a second call with the same port and connector changes nothing. The map is
// either empty, with the list walked, or holds the position of every edge in the list; the edge
// that takes the count above kUnindexedEdges switches to the map. If an allocation throws, list
// and map are left as before the call.
void CZUVIDiagramVisualObject::AddIncidentEdge(UINT port, const CZUVIDiagramItemID& id)
{
    const IncidentEdge edge{port, id};
    if (!m_mapIncidentEdgePositions.empty())
    {
        // One search: the slot is taken first and given the position once the edge is listed.
        const auto [it, bAdded] = m_mapIncidentEdgePositions.try_emplace(edge.Key(), nullptr);
        if (!bAdded)
            return;
        try
        {
            it->second = m_lstIncidentEdges.AddTail(edge);
        }
        catch (...)
        {
            m_mapIncidentEdgePositions.erase(it);
            throw;
        }
        return;
    }
    if (FindIncidentEdge(edge) != nullptr)
        return;
    const POSITION pos = m_lstIncidentEdges.AddTail(edge);
    if (m_lstIncidentEdges.GetCount() <= kUnindexedEdges)
        return;
    try
    {
        IndexIncidentEdges();
    }
    catch (...)
    {
        // A half-built index would pass for a complete one, as a map that is not empty is taken to
        // hold every edge.
        m_mapIncidentEdgePositions.clear();
        m_lstIncidentEdges.RemoveAt(pos);
        throw;
    }
}

void CZUVIDiagramVisualObject::IndexIncidentEdges()
{
    for (POSITION pos = m_lstIncidentEdges.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION at = pos;
        m_mapIncidentEdgePositions.emplace(m_lstIncidentEdges.GetNext(pos).Key(), at);
    }
}

// Removes the edge if it is there. An index once built is used until the last edge goes, even with
// few edges left; then the map is empty again and the list is walked anew.
void CZUVIDiagramVisualObject::RemoveIncidentEdge(UINT port, const CZUVIDiagramItemID& id)
{
    const IncidentEdge edge{port, id};
    if (!m_mapIncidentEdgePositions.empty())
    {
        const auto it = m_mapIncidentEdgePositions.find(edge.Key());
        if (it == m_mapIncidentEdgePositions.end())
            return;
        m_lstIncidentEdges.RemoveAt(it->second);
        m_mapIncidentEdgePositions.erase(it);
        return;
    }
    if (const POSITION pos = FindIncidentEdge(edge))
        m_lstIncidentEdges.RemoveAt(pos);
}

BOOL CZUVIDiagramVisualObject::HasIncidentEdge(UINT port) const
{
    for (POSITION pos = m_lstIncidentEdges.GetHeadPosition(); pos != nullptr;)
    {
        if (m_lstIncidentEdges.GetNext(pos).m_nPort == port)
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIDiagramVisualObject::GetPortConnectors(UINT port, CZUVIDiagramItemIDList& ids) const
{
    ids.RemoveAll();
    for (POSITION pos = m_lstIncidentEdges.GetHeadPosition(); pos != nullptr;)
    {
        const IncidentEdge& edge = m_lstIncidentEdges.GetNext(pos);
        if (edge.m_nPort == port)
            ids.AddTail(edge.m_id);
    }
    return !ids.IsEmpty();
}

// One id for each edge: a connector with both ends on this item, at different ports, appears
// twice.
void CZUVIDiagramVisualObject::GetIncidentConnectors(CZUVIDiagramItemIDList& ids) const
{
    ids.RemoveAll();
    for (POSITION pos = m_lstIncidentEdges.GetHeadPosition(); pos != nullptr;)
        ids.AddTail(m_lstIncidentEdges.GetNext(pos).m_id);
}

void CZUVIDiagramVisualObject::UpdateIncidentConnectors(BOOL bRedraw)
{
    CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr || m_lstIncidentEdges.IsEmpty())
        return;
    CZUVIDiagramItemIDList ids;
    GetIncidentConnectors(ids);
    pContainer->UpdateConnectors(ids, bRedraw);
}

void CZUVIDiagramVisualObject::DisconnectAll(CZUVIDiagramVisualContainer* pContainer)
{
    if (pContainer != nullptr)
    {
        // Freeing an anchor may change this list: walk a copy.
        CZUVIDiagramItemIDList ids;
        GetIncidentConnectors(ids);
        for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
            pContainer->FreeConnectorAnchors(m_idItem, ids.GetNext(pos));
    }
    m_lstIncidentEdges.RemoveAll();
    // Cleared with the list, since its positions point into it; leftovers would also make
    // AddIncidentEdge take edges that are gone for ones still listed.
    m_mapIncidentEdgePositions.clear();
}

// --- in-place editing ----------------------------------------------------------------------------

BOOL CZUVIDiagramVisualObject::GetTextRect(int, CZUVIRect& rect) const
{
    rect = m_rect;
    return TRUE;
}

// Opens the editor over the text at the point, given in window coordinates. FALSE, with nothing
// opened, when there is no text there or the edit window cannot be created; the container then
// does not count the item as edited.
BOOL CZUVIDiagramVisualObject::StartInPlaceEdit(const CZUVIPoint& point)
{
    const CZUVIPoint pt(point.x + m_ptScrollOffset.x, point.y + m_ptScrollOffset.y);
    const int code = HitTestText(pt);
    CZUVIDiagramTextDataObject* pData = GetTextData(code);
    CZUVIRect rect;
    if (pData == nullptr || !GetTextRect(code, rect))
        return FALSE;
    rect = visualrects::Shifted(rect, m_ptScrollOffset);
    AdjustInPlaceEditRect(rect);
    // The editor shrinks to the height of the text and lies where the text does: 0 keeps it at the
    // top, 1 at the bottom, 2 in the middle. With 40 of height and a text 16 high, 24 are spare,
    // and the middle case takes 12 off at each end. A text higher than the rectangle gives 0, so
    // the editor does not grow beyond it.
    const double slack = std::max(0., rect.Height() - pData->GetStoredTextSize().cy);
    switch (pData->GetTextFormat().GetTextVerticalAlignment())
    {
    case 0:
        rect.bottom -= slack;
        break;
    case 1:
        rect.top += slack;
        break;
    case 2:
        rect.top += slack / 2.;
        rect.bottom -= slack / 2.;
        break;
    default:
        break;
    }
    BOOL bSetText = FALSE;
    CWnd* pEdit = CreateInPlaceEdit(CRect(rect), *pData, bSetText);
    if (pEdit == nullptr)
        return FALSE;
    if (bSetText)
        pEdit->SetWindowText(pData->GetText());
    // Must come before SetInPlaceEditFont, which finds the text's format by this code.
    m_nEditedTextCode = code;
    SetInPlaceEditFont();
    pEdit->SetFocus();
    if (DYNAMIC_DOWNCAST(CEdit, pEdit) != nullptr)
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    return TRUE;
}

// Creates the edit as a child of the owner window, with scrolling and alignment following the
// text's format. On failure m_pInPlaceEdit stays as it was; on success the item holds the edit
// until DestroyInPlaceEdit.
CWnd* CZUVIDiagramVisualObject::CreateInPlaceEdit(const CRect& rect, CZUVIDiagramTextDataObject& data, BOOL& bSetText)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return nullptr;
    const CZUVITextFormat& format = data.GetTextFormat();
    DWORD style =
        WS_CHILD | WS_VISIBLE | (format.IsWordWrap() ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOVSCROLL | ES_AUTOHSCROLL);
    if (format.GetTextAlignment() == 1)
        style |= ES_RIGHT;
    else if (format.GetTextAlignment() == 2)
        style |= ES_CENTER;
    auto* pEdit = new CZUVIDiagramInPlaceEdit(*this);
    if (!pEdit->Create(style, rect, pOwner, 1))
    {
        delete pEdit;
        return nullptr;
    }
    m_pInPlaceEdit = pEdit;
    bSetText = TRUE;
    return pEdit;
}

void CZUVIDiagramVisualObject::DestroyInPlaceEdit()
{
    // An edit of an item's own class may go with its window.
    AfxEndWindowObject(std::exchange(m_pInPlaceEdit, nullptr));
    // Deleted after the window has been ended, which was drawing with this font; WM_SETFONT does
    // not hand the font over to the control.
    m_fontInPlaceEdit.DeleteObject();
}

BOOL CZUVIDiagramVisualObject::CancelInPlaceEdit()
{
    m_nEditedTextCode = -1;
    DestroyInPlaceEdit();
    return TRUE;
}

void CZUVIDiagramVisualObject::AdjustInPlaceEditRect(CZUVIRect& rect)
{
    // Insets the frame: (10, 20, 110, 60) becomes (12.5, 23, 108.5, 59), 96 wide, the same 4 less
    // as in GetTextSize at scale 1.
    rect = CZUVIRect(rect.left + 2.5, rect.top + 3., rect.right - 1.5, rect.bottom - 1.);
}

void CZUVIDiagramVisualObject::SetInPlaceEditFont()
{
    CZUVIDiagramTextDataObject* pData = GetTextData(m_nEditedTextCode);
    if (m_pInPlaceEdit == nullptr || m_pInPlaceEdit->GetSafeHwnd() == nullptr || pData == nullptr)
        return;
    m_fontInPlaceEdit.DeleteObject();
    LOGFONTW logFont{};
    pData->GetTextFormat().ExportToLogFont(logFont);
    if (m_fontInPlaceEdit.CreateFontIndirect(&logFont))
        m_pInPlaceEdit->SendMessage(WM_SETFONT, WPARAM(HFONT(m_fontInPlaceEdit)), TRUE);
}

BOOL CZUVIDiagramVisualObject::ValidateInPlaceEdit()
{
    CZUVIDiagramTextDataObject* pData = GetTextData(m_nEditedTextCode);
    if (m_pInPlaceEdit == nullptr || pData == nullptr)
        return FALSE;
    CString text;
    m_pInPlaceEdit->GetWindowText(text);
    return pData->ValidateText(text);
}

BOOL CZUVIDiagramVisualObject::ApplyInPlaceEdit()
{
    if (m_pInPlaceEdit == nullptr || m_nEditedTextCode < 0)
        return FALSE;
    CZUVIDiagramTextDataObject* pData = GetTextData(m_nEditedTextCode);
    if (pData == nullptr)
        return FALSE;
    CString text;
    m_pInPlaceEdit->GetWindowText(text);
    // An unchanged text counts as applied, but the container is not told and the item is not
    // marked dirty.
    if (text == pData->GetText())
        return TRUE;
    const BOOL bOk = pData->SetText(text);
    if (bOk)
    {
        if (CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer())
            pContainer->OnItemTextChanged(this, m_nEditedTextCode);
    }
    return bOk;
}
