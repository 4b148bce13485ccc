/*
 * Arranges child windows in a grid whose gaps are draggable bars, and links the panes with the
 * parent frame for activation, commands and notifications. Sizes flow one way: RecalcLayout turns
 * ideal and minimum sizes into current ones, and painting, hit testing and pane placement take
 * their rectangles from those through CellRect and BarRect. A drag just rewrites one ideal size
 * and lays out again. CreateStatic has to run first, because it sizes the row and column tables
 * that the size setters index.
 */
#include "platform/mfc/MfcSplitter.h"

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcResourceIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_COMMAND_EX(ID_NEXT_PANE, &CSplitterWnd::OnNextPaneCmd)
ON_COMMAND_EX(ID_PREV_PANE, &CSplitterWnd::OnNextPaneCmd)
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // The limit of 16 comes from the pane ids, which advance by 16 per row: a column index above
    // 15 would run into the ids of the next row.
    if (pParentWnd == nullptr || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16)
        return FALSE;
    // The tables are filled before the window exists, so that a WM_SIZE arriving during creation
    // already finds the grid.
    m_rows.assign(size_t(nRows), CRowColInfo{});
    m_columns.assign(size_t(nCols), CRowColInfo{});
    CRect rect;
    pParentWnd->GetClientRect(rect);
    return Create(
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
        nullptr, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

CWnd* CSplitterWnd::GetPane(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0 || nRow >= GetRowCount() || nCol >= GetColumnCount())
        return nullptr;
    return GetDlgItem(IdFromRowCol(nRow, nCol));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const
{
    if (pWnd == nullptr || m_hWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    // Reverses IdFromRowCol: an offset of 35 from the first pane id is row 2 (35 / 16), column 3
    // (35 % 16). The outputs are written only on success, and either pointer may be null.
    const int nId = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    const int nRow = nId / 16;
    const int nCol = nId % 16;
    if (nId < 0 || nRow >= GetRowCount() || nCol >= GetColumnCount())
        return FALSE;
    if (pRow != nullptr)
        *pRow = nRow;
    if (pCol != nullptr)
        *pCol = nCol;
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int nRow, int& nCurSize, int& nMinSize) const
{
    nCurSize = m_rows.at(size_t(nRow)).nCurSize;
    nMinSize = m_rows.at(size_t(nRow)).nMinSize;
}

// Stores the sizes without moving anything; they show after the next RecalcLayout. An index
// outside the grid throws std::out_of_range from at().
void CSplitterWnd::SetRowInfo(int nRow, int nIdealSize, int nMinSize)
{
    m_rows.at(size_t(nRow)).nIdealSize = nIdealSize;
    m_rows.at(size_t(nRow)).nMinSize = nMinSize;
}

void CSplitterWnd::GetColumnInfo(int nCol, int& nCurSize, int& nMinSize) const
{
    nCurSize = m_columns.at(size_t(nCol)).nCurSize;
    nMinSize = m_columns.at(size_t(nCol)).nMinSize;
}

void CSplitterWnd::SetColumnInfo(int nCol, int nIdealSize, int nMinSize)
{
    m_columns.at(size_t(nCol)).nIdealSize = nIdealSize;
    m_columns.at(size_t(nCol)).nMinSize = nMinSize;
}

// Every row or column but the last gets its ideal size as far as the length goes; one below its
// minimum is hidden. The last takes the rest.
void CSplitterWnd::LayoutLine(std::vector<CRowColInfo>& line, int nLength, int nGap)
{
    int nLeft = nLength;
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        CRowColInfo& info = line[i];
        // Room for the following gap is kept back first. With length 300, gap 7 and ideals 100 and
        // 250, the first gets 100 and leaves 193, the second is cut to 186, and the last is left
        // with 0.
        info.nCurSize = std::clamp(info.nIdealSize, 0, std::max(0, nLeft - nGap));
        // The check follows the clamp, so lack of room hides a line too: with a minimum of 200 the
        // 186 above becomes 0, and the last line gets 186. The ideal size is kept, so the line
        // returns once there is room.
        if (info.nCurSize < info.nMinSize)
            info.nCurSize = 0;
        nLeft -= info.nCurSize + nGap;
    }
    line.back().nCurSize = std::max(0, nLeft);
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr || m_columns.empty())
        return;
    CRect client;
    GetClientRect(client);
    LayoutLine(m_columns, client.Width(), m_cxSplitterGap);
    LayoutLine(m_rows, client.Height(), m_cySplitterGap);
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol)
        {
            CWnd* pPane = GetPane(nRow, nCol);
            if (pPane == nullptr)
                continue;
            CRect rect = CellRect(nRow, nCol);
            // The border is drawn by the splitter itself, inside the cell and around the pane, so
            // the pane has to stay clear of it.
            rect.DeflateRect(m_cxBorder, m_cyBorder);
            // A hidden cell, or one no wider than its borders, would give a negative size here;
            // the pane gets size zero instead and keeps its window style.
            if (rect.Width() <= 0 || rect.Height() <= 0)
                rect.SetRectEmpty();
            pPane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        }
    // The bars and borders have moved with the sizes and need repainting.
    Invalidate();
}

// Adds up the sizes and gaps before the cell: with a first column of 100 and a gap of 7, column 1
// starts at x = 107. A hidden column still takes up its gap.
CRect CSplitterWnd::CellRect(int nRow, int nCol) const
{
    int x = 0;
    for (int i = 0; i < nCol; ++i)
        x += m_columns[size_t(i)].nCurSize + m_cxSplitterGap;
    int y = 0;
    for (int i = 0; i < nRow; ++i)
        y += m_rows[size_t(i)].nCurSize + m_cySplitterGap;
    return CRect(x, y, x + m_columns[size_t(nCol)].nCurSize, y + m_rows[size_t(nRow)].nCurSize);
}

// Spans the whole client area across the other direction, so vertical and horizontal bars overlap
// where they cross. The bar beside a hidden line remains, which lets the user drag that line open
// again.
CRect CSplitterWnd::BarRect(BOOL bVertical, int nIndex) const
{
    const int nCount = bVertical ? GetColumnCount() : GetRowCount();
    if (nIndex < 0 || nIndex + 1 >= nCount)
        return CRect();
    CRect client;
    GetClientRect(client);
    const CRect cell = bVertical ? CellRect(0, nIndex) : CellRect(nIndex, 0);
    if (bVertical)
        return CRect(cell.right, client.top, cell.right + m_cxSplitterGap, client.bottom);
    return CRect(client.left, cell.bottom, client.right, cell.bottom + m_cySplitterGap);
}

int CSplitterWnd::HitTestBar(CPoint point, BOOL& bVertical) const
{
    // Vertical bars are tested first, so a point on a crossing drags the column. When no bar is
    // hit, bVertical is left untouched.
    for (BOOL bVert : {TRUE, FALSE})
    {
        const int nCount = bVert ? GetColumnCount() : GetRowCount();
        for (int i = 0; i + 1 < nCount; ++i)
            if (BarRect(bVert, i).PtInRect(point))
            {
                bVertical = bVert;
                return i;
            }
    }
    return -1;
}

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    // Without a device context this is a request to repaint the area later, leaving the panes
    // alone.
    if (pDC == nullptr)
    {
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    if (nType == splitBorder)
    {
        // Two nested one-pixel frames, which together fill the default border width of 2.
        CRect frame = rect;
        pDC->Draw3dRect(frame, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        frame.DeflateRect(1, 1);
        pDC->Draw3dRect(frame, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    for (BOOL bVertical : {TRUE, FALSE})
        for (int i = 0; i + 1 < (bVertical ? GetColumnCount() : GetRowCount()); ++i)
            OnDrawSplitter(&dc, splitBar, BarRect(bVertical, i));
    // Crossings come after the bars because each lies on top of two of them; an override can draw
    // them differently by their type.
    for (int nCol = 0; nCol + 1 < GetColumnCount(); ++nCol)
        for (int nRow = 0; nRow + 1 < GetRowCount(); ++nRow)
        {
            CRect crossing;
            crossing.IntersectRect(BarRect(TRUE, nCol), BarRect(FALSE, nRow));
            OnDrawSplitter(&dc, splitIntersection, crossing);
        }
    if (m_cxBorder <= 0 && m_cyBorder <= 0)
        return;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol)
        {
            const CRect cell = CellRect(nRow, nCol);
            if (!cell.IsRectEmpty())
                OnDrawSplitter(&dc, splitBorder, cell);
        }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    BOOL bVertical = FALSE;
    // Over a pane pWnd is that pane, so its cursor is left to the base class.
    if (nHitTest == HTCLIENT && pWnd == this && (m_bTracking || HitTestBar(point, bVertical) >= 0))
    {
        ::SetCursor(::LoadCursorW(nullptr, (m_bTracking ? m_bTrackVertical : bVertical) ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    BOOL bVertical = FALSE;
    const int nBar = HitTestBar(point, bVertical);
    if (nBar < 0)
    {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    m_bTracking = TRUE;
    m_bTrackVertical = bVertical;
    m_nTrackIndex = nBar;
    const CRect bar = BarRect(bVertical, nBar);
    // Remembers where inside the bar it was grabbed, so that the bar does not jump to the pointer
    // on the first move.
    m_nTrackOffset = bVertical ? point.x - bar.left : point.y - bar.top;
    SetCapture();
}

// The panes follow the bar while it moves; the dragged row or column keeps its new size as ideal.
void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
    {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    const CRect cell = m_bTrackVertical ? CellRect(0, m_nTrackIndex) : CellRect(m_nTrackIndex, 0);
    // The size is the bar's new near edge measured from the start of its cell: pointer at 260,
    // grab offset 3 and cell start 107 give 150.
    const int nSize = m_bTrackVertical ? point.x - m_nTrackOffset - cell.left : point.y - m_nTrackOffset - cell.top;
    CRowColInfo& info = m_bTrackVertical ? m_columns[size_t(m_nTrackIndex)] : m_rows[size_t(m_nTrackIndex)];
    // Compared with the ideal size and not the current one, since the layout may have clamped or
    // hidden the line.
    if (std::max(nSize, 0) == info.nIdealSize)
        return;
    info.nIdealSize = std::max(nSize, 0);
    RecalcLayout();
    // Paints at once; otherwise WM_PAINT would wait behind the queued mouse moves and the bars
    // would lag.
    UpdateWindow();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
    {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // Applies the final position while tracking is still on. Releasing the capture then sends
    // WM_CAPTURECHANGED, whose handler ends the drag.
    OnMouseMove(nFlags, point);
    ::ReleaseCapture();
}

// The one place where a drag ends, whether the button was released or another window took the
// capture.
void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    m_bTracking = FALSE;
    CWnd::OnCaptureChanged(pWnd);
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    if (pView == nullptr)
        pView = GetFocus();
    // Only direct children count as panes, so focus on a control inside a pane gives null here.
    return IsChildPane(pView, pRow, pCol) ? pView : nullptr;
}

void CSplitterWnd::SetActivePane(int nRow, int nCol, CWnd* pWnd)
{
    CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(nRow, nCol);
    if (pPane == nullptr)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    // Views are activated through the frame so that its active view, which GetActivePane asks for
    // first, stays in step; other windows just take the focus.
    if (pFrame != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView(static_cast<CView*>(pPane));
    else
        pPane->SetFocus();
}

// The direction does not matter, because ActivateNext wraps around.
BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    return GetActivePane() != nullptr && GetRowCount() * GetColumnCount() > 1;
}

// Panes are visited row by row, wrapping at both ends.
void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int nRow = 0;
    int nCol = 0;
    if (GetActivePane(&nRow, &nCol) == nullptr)
    {
        SetActivePane(0, 0);
        return;
    }
    const int nCount = GetRowCount() * GetColumnCount();
    // Stepping back adds nCount - 1 to keep the remainder from going negative: in a 2 by 3 grid,
    // back from index 0 gives 5, which is row 1, column 2.
    const int nIndex = (nRow * GetColumnCount() + nCol + (bPrev ? nCount - 1 : 1)) % nCount;
    SetActivePane(nIndex / GetColumnCount(), nIndex % GetColumnCount());
}

BOOL CSplitterWnd::OnNextPaneCmd(UINT nID)
{
    if (!CanActivateNext(nID == ID_PREV_PANE))
        return FALSE;
    ActivateNext(nID == ID_PREV_PANE);
    return TRUE;
}

// What the panes do not handle themselves goes on to the frame.
BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CFrameWnd* pFrame = GetParentFrame();
    // A zero answer from the frame counts as not handled.
    return pFrame != nullptr && pFrame->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

// Unlike OnCommand, this reports the message as handled whenever there is a parent frame, and
// hands the frame's answer back through pResult.
BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return FALSE;
    *pResult = pFrame->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}
