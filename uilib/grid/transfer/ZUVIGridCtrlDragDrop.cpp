// Dragging cells and rows within a grid and between grids: the drag of the selection from this grid,
// and the drop side that checks, marks and takes data offered by any grid.

#include "platform/mfc/MfcOleDataSourcePtr.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/transfer/ZUVIGridCtrlDropTarget.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

namespace grid_ctrl_drag_drop
{
constexpr int kDragFrameWidth = 3;
}  // namespace grid_ctrl_drag_drop

using namespace grid_ctrl_drag_drop;

// The delete belongs where the drop target's full type is known; deleting an incomplete type would
// not run its destructor.
void CZUVIGridCtrl::DropTargetDeleter::operator()(CZUVIGridCtrlDropTarget* pTarget) const
{
    delete pTarget;
}

// --- the drag from this grid -------------------------------------------------------------------------

BOOL CZUVIGridCtrl::OnBeginDrag(int x, int y)
{
    // A nonzero answer means the owner took the drag over: DragItems then returns TRUE without
    // starting an OLE drag.
    return NotifyOwner(RUVO_GRID_BEGINDRAG, WPARAM(GetDlgCtrlID()), MAKELPARAM(x, y)) != 0;
}

BOOL CZUVIGridCtrl::StartDragItems(CPoint point)
{
    // The reset comes first, because it also clears the pending flag and the press point set
    // below.
    StopDragItems();
    m_ptItemDragPress = point;
    m_bDragPending = TRUE;
    return TRUE;
}

// Ends the drag state for both roles, source and target. OnDrop calls it while DoDragDrop is still
// running, and DragItems reads the cleared m_bDragging afterwards as the sign that the drop landed
// here.
void CZUVIGridCtrl::StopDragItems()
{
    m_bDragging = FALSE;
    m_bDragOver = FALSE;
    m_bDragFromRowHeader = FALSE;
    m_posDragSource = CZUVIGridItemPos();
    m_posDrop = CZUVIGridItemPos();
    m_nLastDropEffect = kDropNone;
    m_nInsertHalf = kInsertNone;
    m_bDragPending = FALSE;
    m_ptItemDragPress = CPoint(0, 0);
    EraseDragFrame();
    HideInsertMarker();
}

// Turns a pending press into a drag. The source cell is the one under the press point, not under
// the current point, which by now may lie over another cell.
BOOL CZUVIGridCtrl::DragItems(CPoint point)
{
    if (m_bDragging)
        return FALSE;
    CZUVIGridItemPos pos;
    CRect rectCell;
    if (CZUVIGridRow* pHeaderRow = HitTestRowHeader(m_ptItemDragPress, rectCell))
    {
        pos = CZUVIGridItemPos(pHeaderRow->GetRowId(), 0);
        m_bDragFromRowHeader = TRUE;
    }
    else
    {
        CZUVIGridItem* pItem = nullptr;
        int nArea = -1;
        HitTest(m_ptItemDragPress, pos, pItem, nArea);
    }
    if (pos.m_nRow < 0 || pos.m_nColumn < 0)
        return FALSE;
    m_posDragSource = pos;
    if (OnBeginDrag(point.x, point.y))
        return TRUE;
    if (m_pSerializeManager == nullptr)
        return FALSE;
    // The drag carries what a copy of the selection would: the grid's own data, or beyond its
    // bound the text alone.
    if (!FitsCopyCells(m_lstSel))
        return DragOversizedSelection();
    // Set before the drag runs: DoDragDrop returns only when the drag is over, and the drop-side
    // methods called meanwhile use this flag to know the grid's own drag.
    m_bDragging = TRUE;
    HGLOBAL hData = WriteSerializedData();
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (hData == nullptr ||
        !RunDataDrag(m_pSerializeManager->GetClipboardFormat(), hData, DROPEFFECT_COPY | DROPEFFECT_MOVE, effect))
    {
        m_pSerializeManager->CleanUp();
        return FALSE;
    }
    // A drop on this grid ended the drag state already, and moved the cells itself.
    const BOOL bDroppedHere = !m_bDragging;
    // Only a move taken elsewhere clears the source. After a drop here, OnDrop has reset
    // m_bDragging, so bDroppedHere is TRUE and the cells just placed are left alone. This must
    // precede the clean-up of the serialize manager.
    const BOOL bCleared = effect == DROPEFFECT_MOVE && !bDroppedHere && m_pSerializeManager->ClearSourceCells(FALSE);
    StopDragItems();
    m_pSerializeManager->CleanUp();
    if (bCleared && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

// Offers text for copying only, so no source cells are cleared afterwards.
BOOL CZUVIGridCtrl::DragOversizedSelection()
{
    HGLOBAL hText = MakeOversizedSelectionText(GetDefaultCopyFlags());
    if (hText == nullptr)
        return FALSE;
    m_bDragging = TRUE;
    DROPEFFECT effect = DROPEFFECT_NONE;
    const BOOL bRun = RunDataDrag(CF_UNICODETEXT, hText, DROPEFFECT_COPY, effect);
    StopDragItems();
    return bRun;
}

// Blocks until the drag ends. A cancelled drag still returns TRUE, with DROPEFFECT_NONE in effect;
// FALSE means an OLE exception. Callers must not free hData after either result.
BOOL CZUVIGridCtrl::RunDataDrag(UINT nFormat, HGLOBAL hData, DROPEFFECT allowed, DROPEFFECT& effect)
{
    // The data source owns the block from here on, and goes with its last reference.
    const COleDataSourcePtr pSource(new COleDataSource);
    pSource->CacheGlobalData(CLIPFORMAT(nFormat), hData);
    try
    {
        effect = pSource->DoDragDrop(allowed);
    }
    catch (COleException* pEx)
    {
        // An MFC exception caught by pointer has to be released by its handler.
        pEx->Delete();
        return FALSE;
    }
    return TRUE;
}

// --- the drop side -----------------------------------------------------------------------------------

DROPEFFECT CZUVIGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_bDragOver = TRUE;
    // A new drag: its data is read at the first place it reaches.
    m_posDrop = CZUVIGridItemPos();
    m_nInsertHalf = kInsertNone;
    // Unread lets DoDragOver read the data once; a refusal then holds for the rest of this drag's
    // stay over the grid.
    m_dropData = DropData::Unread;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CZUVIGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // The stored kDropNone is also the memory of the refusal: DoDragOver looks at it when the
    // pointer stays at the same place.
    if (!DoDragOver(pDataObject, dwKeyState, point))
        m_nLastDropEffect = kDropNone;
    if (m_nLastDropEffect == kDropCopy || m_nLastDropEffect == kDropMove)
    {
        ShowDragFrame();
        if (m_nInsertHalf != kInsertNone)
            ShowInsertMarker(GetRow(m_posDrop.m_nRow), m_nInsertHalf == kInsertBefore);
    }
    else
    {
        EraseDragFrame();
        HideInsertMarker();
    }
    // Paints the invalidated areas at once, so the feedback keeps up with the pointer.
    if (GetSafeHwnd() != nullptr)
        UpdateWindow();
    return m_nLastDropEffect == kDropCopy ? DROPEFFECT_COPY
                                          : (m_nLastDropEffect == kDropMove ? DROPEFFECT_MOVE : DROPEFFECT_NONE);
}

// Leaves m_posDrop and m_nInsertHalf as they are, since OnDrop calls this first and DoDrop still
// needs both.
void CZUVIGridCtrl::OnDragLeave()
{
    m_bDragOver = FALSE;
    m_dropData = DropData::Unread;
    EraseDragFrame();
    HideInsertMarker();
}

BOOL CZUVIGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    OnDragLeave();
    const BOOL bDropped = DoDrop(pDataObject, dropEffect, point);
    // Comes after DoDrop, which still needs the source position, the drop place and m_bDragging.
    StopDragItems();
    return bDropped;
}

int CZUVIGridCtrl::GetRowDropPlacement(CPoint point, CZUVIGridRow* pRow) const
{
    if (m_pSerializeManager == nullptr ||
        m_pSerializeManager->GetFormatType() != CZUVIGridSerializeManager::kFormatRows)
        return kInsertNone;
    // For a row from y 100 to 120 the centre is 110: a point at 110 inserts before the row, one at
    // 111 after it.
    return point.y > pRow->GetRect().CenterPoint().y ? kInsertAfter : kInsertBefore;
}

BOOL CZUVIGridCtrl::GetDragPosition(CPoint point, CZUVIGridItemPos& pos, CZUVIGridRow*& pRow)
{
    CRect rectCell;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    // A drag begun on a row header accepts only row headers as its target. That hit test does not
    // fill pos, so row and column are both set below.
    pRow = m_bDragFromRowHeader ? HitTestRowHeader(point, rectCell) : HitTest(point, pos, pItem, nArea);
    if (pRow == nullptr)
        return FALSE;
    pos.m_nRow = pRow->GetRowId();
    if (m_bDragFromRowHeader || m_bWholeRowSel)
        pos.m_nColumn = 0;
    return TRUE;
}

BOOL CZUVIGridCtrl::DoDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_bReadOnly || m_pSerializeManager == nullptr || pDataObject == nullptr || m_dropData == DropData::Refused ||
        !pDataObject->IsDataAvailable(m_pSerializeManager->GetClipboardFormat()))
        return FALSE;
    CZUVIGridItemPos posDrop;
    CZUVIGridRow* pRow = nullptr;
    if (!GetDragPosition(point, posDrop, pRow))
        return FALSE;
    const int nInsertHalf = GetRowDropPlacement(point, pRow);
    const BOOL bCtrl = (dwKeyState & MK_CONTROL) != 0;
    // The data is read and checked again only when the place changes.
    if (posDrop == m_posDrop && nInsertHalf == m_nInsertHalf)
    {
        // The refusal kept for this place stands until the row, the column or the row half
        // changes.
        if (m_nLastDropEffect == kDropNone)
            return FALSE;
        m_nLastDropEffect = bCtrl ? kDropCopy : kDropMove;
        return TRUE;
    }
    m_posDrop = posDrop;
    m_nInsertHalf = nInsertHalf;
    const CZUVIGridItemPos posSource = m_bDragging ? m_posDragSource : CZUVIGridItemPos();
    // Only the grid's own drag is a move here. For data from another grid this stays FALSE
    // although the effect shown is a move: the source grid clears its own cells once the drag
    // returns.
    const BOOL bMove = m_bDragging && !bCtrl;
    if (m_dropData == DropData::Unread)
        m_dropData = ReadSerializedData(pDataObject) ? DropData::Read : DropData::Refused;
    if (m_dropData == DropData::Refused ||
        !m_pSerializeManager->CanDrop(m_posDrop.m_nRow, m_posDrop.m_nColumn, posSource.m_nRow, posSource.m_nColumn,
                                      bMove, m_nInsertHalf == kInsertAfter))
        return FALSE;
    m_nLastDropEffect = bCtrl ? kDropCopy : kDropMove;
    return TRUE;
}

// Drops at the place the last drag-over recorded; the point passed in is not used.
BOOL CZUVIGridCtrl::DoDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint)
{
    if (m_pSerializeManager == nullptr || m_bReadOnly || pDataObject == nullptr ||
        !pDataObject->IsDataAvailable(m_pSerializeManager->GetClipboardFormat()) ||
        (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE))
        return FALSE;
    if (GetSafeHwnd() != nullptr)
    {
        // The selection's areas are invalidated before the drop, while the ranges still describe
        // what is on screen.
        InvalidateRect(m_rectSelection);
        for (const CZUVIGridRange& range : m_lstSel)
            InvalidateRect(GetRangeRect(range));
    }
    const CZUVIGridItemPos posSource = m_bDragging ? m_posDragSource : CZUVIGridItemPos();
    const BOOL bMove = dropEffect == DROPEFFECT_MOVE && m_bDragging;
    const BOOL bDropped = m_pSerializeManager->Drop(m_posDrop.m_nRow, m_posDrop.m_nColumn, posSource.m_nRow,
                                                    posSource.m_nColumn, bMove, m_nInsertHalf == kInsertAfter);
    // In the grid's own drag the clean-up is left to DragItems, which still uses the serialize
    // manager after DoDragDrop returns.
    if (!m_bDragging)
        m_pSerializeManager->CleanUp();
    return bDropped;
}

// --- drop feedback -----------------------------------------------------------------------------------

void CZUVIGridCtrl::ShowDragFrame()
{
    if (m_pSerializeManager == nullptr ||
        m_pSerializeManager->GetFormatType() != CZUVIGridSerializeManager::kFormatItems)
        return;
    const CZUVIGridItemPos posSource = m_bDragging ? m_posDragSource : CZUVIGridItemPos();
    int nNewRow = 0;
    int nNewColumn = 0;
    m_pSerializeManager->GetPasteOffset(posSource.m_nRow, posSource.m_nColumn, m_posDrop.m_nRow, m_posDrop.m_nColumn,
                                        nNewRow, nNewColumn);
    CZUVIGridRange range;
    CRect rectFrame;
    if (m_pSerializeManager->GetBoundingRange(range, nNewRow, nNewColumn))
        rectFrame = GetRangeRect(range);
    // Drag-over calls repeat while the pointer rests, so an unchanged frame causes no repainting.
    if (rectFrame == m_rectDragFrame)
        return;
    // Must run before the new rectangle is stored, as it invalidates the old one.
    EraseDragFrame();
    m_rectDragFrame = rectFrame;
    if (GetSafeHwnd() != nullptr)
        InvalidateRect(m_rectDragFrame);
}

void CZUVIGridCtrl::EraseDragFrame()
{
    if (!m_rectDragFrame.IsRectEmpty() && GetSafeHwnd() != nullptr)
        InvalidateRect(m_rectDragFrame);
    // Emptied once invalidated, so a repeated call does nothing.
    m_rectDragFrame.SetRectEmpty();
}

void CZUVIGridCtrl::OnDrawDragFrame(CDC* pDC)
{
    CRect rectFrame;
    // The frame is clipped to the list area, and the edges follow the clipped rectangle: a frame
    // reaching x 200 in a list ending at 150 gets its right edge from 147 to 150.
    if (!rectFrame.IntersectRect(m_rectDragFrame, m_rectList))
        return;
    // The brush is shared and belongs to MFC, so it is not deleted here.
    CBrush* pHalftone = CDC::GetHalftoneBrush();
    const CRect edges[] = {CRect(rectFrame.left, rectFrame.top, rectFrame.right, rectFrame.top + kDragFrameWidth),
                           CRect(rectFrame.left, rectFrame.bottom - kDragFrameWidth, rectFrame.right, rectFrame.bottom),
                           CRect(rectFrame.left, rectFrame.top, rectFrame.left + kDragFrameWidth, rectFrame.bottom),
                           CRect(rectFrame.right - kDragFrameWidth, rectFrame.top, rectFrame.right, rectFrame.bottom)};
    for (const CRect& edge : edges)
        pDC->FillRect(edge, pHalftone);
}
