#pragma once
// The column header of the library's list control, painted by the theme. Inside a dialog it takes
// the dialog's look; in the library's colours it takes the bars' look. So far the platform draws
// the items and the theme draws the sort marks over them.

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

    virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void DrawSortArrows(CDC* pDC);
    // The square at the right end of an item, as tall as the item less 5 pixels on each side.
    static CRect SortArrowRect(const CRect& rectItem);

    BOOL m_bVisualManagerStyle;
    std::map<int, int> m_sortStates;
    BOOL m_bMultipleSort = FALSE;
    BOOL m_bAscending = TRUE;  // the direction of the arrow being drawn
    BOOL m_bIsDlgControl = FALSE;
};
