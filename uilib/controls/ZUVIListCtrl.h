#pragma once
// The platform's list view in the library's colours, sorted by clicks on its column headers
// through an overridable comparison: the first click on a column sorts it ascending, the next one
// descending.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/ZUVIInternalScrollBarWrapper.h"

class CZUVIListCtrl : public TZUVIInternalScrollBarWrapperWnd<CListCtrl>
{
    DECLARE_DYNAMIC(CZUVIListCtrl)
public:
    CZUVIListCtrl();

    // A negative column clears the sort.
    virtual void Sort(int nColumn, BOOL bAscending = TRUE);
    // Orders two items (their lParam values) for ascending sorting; 0 in the base.
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int nColumn) { return 0; }
    virtual COLORREF OnGetCellTextColor(int nItem, int nSubItem);
    virtual COLORREF OnGetCellBkColor(int nItem, int nSubItem) { return GetBkColor(); }

    COLORREF GetBkColor();
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bAscending; }
    void EnableSortOnHeaderClick(BOOL bEnable = TRUE) { m_bSortOnHeaderClick = bEnable; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void PreSubclassWindow() override;

    // Themed scroll bars.
    BOOL IsThemedScrollBarsEnabled() override;
    BOOL ScrollTo(BOOL bVertical, int nPos) override;
    BOOL NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void ApplyBkColor();

    BOOL m_bVisualManagerStyle;
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
    BOOL m_bSortOnHeaderClick = TRUE;
};
