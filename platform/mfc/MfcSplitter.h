#pragma once
// CSplitterWnd: a static grid of pane windows separated by bars the user drags. Panes are the
// splitter's children with the ids IdFromRowCol gives; the caller creates them. The last row and
// column take what the others leave.

#include "platform/mfc/MfcWnd.h"

#include <vector>

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    enum ESplitType
    {
        splitBox,
        splitBar,
        splitIntersection,
        splitBorder
    };

    CSplitterWnd() = default;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);

    int GetRowCount() const { return int(m_rows.size()); }
    int GetColumnCount() const { return int(m_columns.size()); }
    int IdFromRowCol(int nRow, int nCol) const { return AFX_IDW_PANE_FIRST + nRow * 16 + nCol; }
    CWnd* GetPane(int nRow, int nCol) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const;

    // The ideal size is what the layout gives the row or column; below the minimum it is hidden.
    void GetRowInfo(int nRow, int& nCurSize, int& nMinSize) const;
    void SetRowInfo(int nRow, int nIdealSize, int nMinSize);
    void GetColumnInfo(int nCol, int& nCurSize, int& nMinSize) const;
    void SetColumnInfo(int nCol, int nIdealSize, int nMinSize);

    virtual void RecalcLayout();
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int nRow, int nCol, CWnd* pWnd = nullptr);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);
    virtual void ActivateNext(BOOL bPrev = FALSE);

protected:
    struct CRowColInfo
    {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnNextPaneCmd(UINT nID);
    DECLARE_MESSAGE_MAP()

    // Pane cells in client coordinates; a hidden row or column has an empty cell.
    CRect CellRect(int nRow, int nCol) const;
    // The bar after column nCol (bVertical) or row nRow; empty after the last one.
    CRect BarRect(BOOL bVertical, int nIndex) const;
    // Which bar the point is on: the column or row index before it, or -1.
    int HitTestBar(CPoint point, BOOL& bVertical) const;
    static void LayoutLine(std::vector<CRowColInfo>& line, int nLength, int nGap);

    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    std::vector<CRowColInfo> m_rows;
    std::vector<CRowColInfo> m_columns;

    // Dragging a bar: which one, and where the drag started inside it.
    BOOL m_bTracking = FALSE;
    BOOL m_bTrackVertical = FALSE;
    int m_nTrackIndex = -1;
    int m_nTrackOffset = 0;
};
