#pragma once
// The column header of the library's list control, drawn entirely by the theme: background,
// item faces (normal, hot, pressed), sort arrows, check boxes, images, bitmaps and text. It keeps
// the sort state of the columns and tracks the item under the mouse; the platform still sizes and
// drags the items.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

#include <map>

class CZUVIHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CZUVIHeaderCtrl)

public:
    CZUVIHeaderCtrl();

    BOOL IsDialogControl() const { return m_bIsDlgControl; }
    void SetDialogControl(BOOL bInDialog) { m_bIsDlgControl = bInDialog; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bStyle) { m_bVisualManagerStyle = bStyle; }

    // A negative column clears every mark; otherwise the other marks go too unless bAdd is set and
    // several columns may be sorted at once.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // 1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;
    void EnableMultipleSort(BOOL bEnable = TRUE) { m_bMultipleSort = bEnable; }
    BOOL IsMultipleSort() const { return m_bMultipleSort; }
    // The item under the mouse; -1 when none.
    int GetHotItem() const { return m_nHighlightedItem; }

    // Index -1 draws a face only: the area right of the last item.
    virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual void OnFillBackground(CDC* pDC);
    virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);
    virtual void OnDraw(CDC* pDC);

    CFont* SelectFont(CDC* pDC);

protected:
    void PreSubclassWindow() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The square at the right end of an item, as tall as the item less 5 pixels on each side.
    static CRect SortArrowRect(const CRect& rectItem);
    void DrawSortArrow(CDC* pDC, int iItem, CRect& rect, BOOL bIsPressed);
    void DrawCheckBox(CDC* pDC, const HDITEMW& item, CRect& rect);
    // Shrinks the content to what image or bitmap and text need, as the item's alignment says.
    static void AlignContentRect(CRect& rect, int nFormat, int nContentWidth, int nMargin);
    void DrawImage(CDC* pDC, const HDITEMW& item, CRect& rect, int nTextWidth);
    void DrawBitmap(CDC* pDC, const HDITEMW& item, CRect& rect, int nTextWidth);
    void DrawText(CDC* pDC, const CString& strText, int nFormat, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
    void SetHotItem(int nItem);
    void FindDialogParent();

    BOOL m_bVisualManagerStyle;
    std::map<int, int> m_sortStates;
    BOOL m_bIsMousePressed = FALSE;
    BOOL m_bSelfPrint = FALSE;
    BOOL m_bMultipleSort = FALSE;
    BOOL m_bAscending = TRUE;  // the direction of the arrow being drawn
    int m_nHighlightedItem = -1;
    BOOL m_bTracked = FALSE;
    BOOL m_bIsDlgControl = FALSE;
    HFONT m_hFont = nullptr;
};
