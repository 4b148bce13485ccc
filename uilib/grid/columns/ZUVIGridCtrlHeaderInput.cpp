// The column header's mouse side: clicks that notify, sort or select a column, the border drag that
// resizes a column, the check box and filter button presses, hot tracking, the size cursor over the
// borders and the header tool's text.

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

// --- hit tests ---------------------------------------------------------------------------------------

CRect CZUVIGridCtrl::GetColumnButtonRect(int nColumn)
{
    // A column without filtering, or one that is not displayed, has an empty rectangle, so no
    // point can fall on its button.
    if (!IsFilterEnabled(nColumn) || m_Columns.GetColumnDisplayPos(nColumn) < 0)
        return CRect();
    CRect rect = m_Columns.GetColumnRect(nColumn);
    // The button sits at the right edge and never reaches past the column's left one: with a
    // button width of 16, a column from 100 to 110 gives 100 to 110, not 94 to 110.
    rect.left = std::max<int>(rect.left, rect.right - m_nButtonWidth);
    return rect;
}

// Answers the column whose border lies under the point, or -1. The press and the cursor both ask
// here, so they agree on where a border is.
int CZUVIGridCtrl::HitTestColumnBorder(CPoint point) const
{
    // Within the list, a border may be taken on its whole line where the grid allows it.
    if (m_rectList.PtInRect(point) && CanClickColumnInList())
        point.y = m_rectHeader.top;
    int nArea = -1;
    const int nColumn = m_Columns.HitTestColumn(point, TRUE, m_nHeaderBorderTolerance, &nArea);
    return nArea == CZUVIGridColumnsInfo::kHeaderAreaDivider ? nColumn : -1;
}

// --- presses -----------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::PressHeader(CPoint point, BOOL bPartsOnly)
{
    // Borders go first and ignore bPartsOnly: a point within the tolerance of a border starts a
    // resize even where a check box or button is close by.
    const int nBorderColumn = HitTestColumnBorder(point);
    if (nBorderColumn >= 0)
        return StartColumnResize(nBorderColumn);
    int nArea = -1;
    const int nColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance, &nArea);
    if (nColumn < 0 || nArea == CZUVIGridColumnsInfo::kHeaderAreaDivider)
        return FALSE;
    if (bPartsOnly && nArea != CZUVIGridColumnsInfo::kHeaderAreaCheckBox &&
        nArea != CZUVIGridColumnsInfo::kHeaderAreaButton)
        return FALSE;
    DoSelectColumn(nColumn, point, nArea);
    return TRUE;
}

BOOL CZUVIGridCtrl::StartColumnResize(int nColumn)
{
    // GetAsyncKeyState reads the physical buttons, so with swapped buttons the primary one is
    // VK_RBUTTON. If it is already up again no drag starts, as its release would not come to end
    // it; the press still counts as handled.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (::GetAsyncKeyState(nPrimary) >= 0 || !m_Columns.IsColumnResizable(nColumn))
        return TRUE;
    SetCapture();
    m_nTrackColumn = nColumn;
    m_bColumnResizing = TRUE;
    m_xResizeLast = m_Columns.GetColumnRect(nColumn).right;
    UpdateColumnWidths(m_xResizeLast);
    return TRUE;
}

void CZUVIGridCtrl::DoSelectColumn(int nColumn, CPoint point, int nArea)
{
    if (nArea == CZUVIGridColumnsInfo::kHeaderAreaCheckBox)
    {
        OnHeaderCheckBoxClick(nColumn);
        return;
    }
    if (nArea == CZUVIGridColumnsInfo::kHeaderAreaButton)
    {
        OnColumnButtonClick(nColumn, GetColumnButtonRect(nColumn));
        return;
    }
    // With single selection Ctrl and Shift mean nothing, so every press is a plain one.
    const BOOL bPlainPress = m_bSingleSel || (!IsCtrlPressed() && !IsShiftPressed());
    if ((m_dwHeaderFlags & kHeaderSelectColumn) == 0 || (bPlainPress && (m_dwHeaderFlags & kHeaderMoveColumns) != 0) ||
        m_bWholeRowSel)
    {
        // The item is held until the release tells a click on it.
        m_nPressedHeaderColumn = nColumn;
        // Capture brings the release here even when it happens outside the window.
        SetCapture();
        return;
    }
    // Selection happens on the press itself, so that a drag can go on to extend it over further
    // columns.
    SelectColumnByClick(nColumn, GetMouseSelFlags());
    StartClickTimer(point);
    m_bRowHeaderSelecting = FALSE;
    m_bColumnHeaderSelecting = TRUE;
    StartSelectItems();
}

void CZUVIGridCtrl::SelectColumnByClick(int nColumn, DWORD dwFlags)
{
    // Row -1 stands for the header, so the position names the column as a whole.
    const CZUVIGridItemPos pos(-1, nColumn);
    SelectByMouseClick(pos, pos.IsValid() ? dwFlags : 0, nullptr);
}

// --- releases ----------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::ReleaseHeader(CPoint point)
{
    if (m_bColumnResizing)
    {
        EndColumnResize(point, TRUE);
        return TRUE;
    }
    if (m_nPressedHeaderColumn < 0)
        return FALSE;
    // The held column is copied and cleared before the capture goes: ReleaseCapture sends
    // WM_CAPTURECHANGED at once, and a handler that cancels header input must find nothing left to
    // cancel.
    const int nColumn = m_nPressedHeaderColumn;
    m_nPressedHeaderColumn = -1;
    if (GetCapture() == this)
        ::ReleaseCapture();
    // A release over another column, or over none, is no click, but it is still used up.
    if (m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance) != nColumn)
        return TRUE;
    OnHeaderColumnClick(nColumn);
    // Sorting wins over selecting: with both flags set, a click held until the release only sorts.
    if ((m_dwHeaderFlags & kHeaderSortOnClick) != 0)
        ToggleSortColumn(nColumn);
    else if ((m_dwHeaderFlags & kHeaderSelectColumn) != 0)
        SelectColumnByClick(nColumn, kSelNew | kSelMouse);
    return TRUE;
}

void CZUVIGridCtrl::EndColumnResize(CPoint point, BOOL bApply)
{
    UpdateColumnWidths(-1);
    // Cleared before the capture is released, so that a cancel arriving from that call does not
    // end the resize a second time.
    m_bColumnResizing = FALSE;
    if (GetCapture() == this)
        ::ReleaseCapture();
    const int nColumn = m_nTrackColumn;
    // Read before the tracker position is reset. A release at any other x than the tracker's last
    // one leaves the width unchanged.
    const BOOL bAtTracker = point.x == m_xResizeLast;
    m_xResizeLast = -1;
    if (!bApply || !bAtTracker)
        return;
    const BOOL bFirst = m_Columns.GetColumnDisplayPos(nColumn) == 0;
    // The first displayed column also holds the group indent and the expand column, which are not
    // part of its width. With two group levels, rows 20 high, an expand column of 16 and a left
    // edge at 0, a release at x 256 gives 256 - 56 = 200.
    const int nIndent = bFirst ? GetGroupIndent() + GetExpandColumnWidth() : 0;
    // The floor is the grid's own row metric, whatever minimum an override answers.
    const int nWidth = std::max(m_nBaseHeight, int(point.x) - GetColumnLeft(nColumn) - nIndent);
    SetColumnWidth(nColumn, nWidth);
    // New widths move the cells and the scrolled extent, never the rows' heights.
    {
        // The flag holds for this layout only and is restored at the closing brace, before the
        // hook runs.
        const CZUVIScopedValue sizeOnly(m_bSizeOnlyLayout, TRUE);
        AdjustLayout();
    }
    SpareHookF(nColumn, nWidth);
}

// Drops a resize or a held press without applying it; the point passed on does not matter, since
// nothing is applied.
void CZUVIGridCtrl::CancelHeaderInput()
{
    if (m_bColumnResizing)
        EndColumnResize(CPoint(-1, -1), FALSE);
    if (m_nPressedHeaderColumn >= 0)
    {
        m_nPressedHeaderColumn = -1;
        if (GetCapture() == this)
            ::ReleaseCapture();
    }
}

// --- hot tracking, cursor and tooltip ----------------------------------------------------------------

void CZUVIGridCtrl::UpdateHotHeader(CPoint point)
{
    int nArea = -1;
    const int nColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance, &nArea);
    const int nButton = nArea == CZUVIGridColumnsInfo::kHeaderAreaButton ? nColumn : -1;
    // The button is compared too, so moving from a title to the button of the same column counts
    // as a change, while moves within one part cost no repaint.
    if (nColumn == m_Columns.GetHotColumn() && nButton == m_Columns.GetHotColumnButton())
        return;
    // Must be set before the redraw, which paints before it returns.
    m_Columns.SetHotColumn(nColumn, nButton);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->Pop();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIGridCtrl::ClearHotHeader()
{
    if (m_Columns.GetHotColumn() < 0 && m_Columns.GetHotColumnButton() < 0)
        return;
    m_Columns.SetHotColumn(-1, -1);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CZUVIGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (m_rectList.PtInRect(point) || m_rectHeader.PtInRect(point))
        {
            const int nColumn = HitTestColumnBorder(point);
            // A column of zero width keeps the ordinary cursor over its border.
            if (nColumn >= 0 && m_Columns.GetColumnWidth(nColumn) > 0 && m_Columns.IsColumnResizable(nColumn))
            {
                ::SetCursor(ZUVIGlobalUtils.LoadSplitterCursor(TRUE));
                // TRUE keeps the default handling from replacing the cursor just set.
                return TRUE;
            }
        }
    }
    return CZUVIWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIGridCtrl::GetHeaderTooltip(int nColumn, CPoint, CString& strText)
{
    m_Columns.GetHeaderTooltip(nColumn, strText);
}
