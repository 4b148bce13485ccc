#pragma once
// The platform's list view in the library's look, sorted by clicks on its column headers through
// an overridable comparison: the first click on a column sorts it ascending, the next one
// descending, and Shift adds the column to the sort when the header allows several. In theme mode
// the theme colours the background, the cells, the selection and the check boxes and draws the
// border; cells may have their own colours and fonts, and the sorted column may be tinted.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/lists/ZUVITreeCtrlCommon.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

class CZUVIListCtrl : public TZUVIInternalScrollBarWrapperWnd<CListCtrl>
{
    DECLARE_DYNAMIC(CZUVIListCtrl)
public:
    CZUVIListCtrl();

    virtual CZUVIHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }
    // A negative column clears the sort.
    virtual void Sort(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // Orders two items (their lParam values, or their indexes when sorting by index) for ascending sorting.
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int nColumn) { return 0; }
    virtual COLORREF OnGetCellTextColor(int nItem, int nSubItem);
    virtual COLORREF OnGetCellBkColor(int nItem, int nSubItem) { return GetBkColor(); }
    // A font for the cell in place of the list's; null keeps the list's.
    virtual HFONT OnGetCellFont(int nItem, int nSubItem, DWORD_PTR dwData) { return nullptr; }
    // Non-zero when OnDrawItemIcon paints the item's icon (views other than report).
    virtual BOOL IsCustomIconItem(int nItem) { return FALSE; }
    virtual void OnDrawItemIcon(CDC* pDC, int nItem, CRect rectIcon) {}
    virtual void InitHeader();
    // Re-renders the library's check-box images for the list's colours and enabled state.
    virtual void UpdateStateImages();

    COLORREF GetBkColor();
    COLORREF GetSortedColumnBkColor();
    // LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST or the tile view (4).
    int GetCurrentView();
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bAscending; }
    void EnableSortOnHeaderClick(BOOL bEnable = TRUE) { m_bSortOnHeaderClick = bEnable; }
    void EnableDefaultEraseWhenEnabled(BOOL bEnable = TRUE) { m_bDefaultEraseWhenEnabled = bEnable; }
    void EnableThemeSelectionColors(BOOL bEnable = TRUE) { m_bThemeSelectionColors = bEnable; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;

    // Themed scroll bars.
    BOOL IsThemedScrollBarsEnabled() override;
    BOOL ScrollTo(BOOL bVertical, int nPos) override;
    BOOL NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnThemeChanged();
    afx_msg BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetView(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void InitControl();
    void ApplyVisualManagerStyle();
    void UpdateSortedColumnColor();
    // Puts the library's check boxes in place of the list's own the first time it draws them.
    void UseLibraryStateImages();
    // Colours (and maybe a font) for one cell; answers the custom-draw result.
    LRESULT PrepareCell(NMLVCUSTOMDRAW* pDraw, BOOL bItemStage);
    void ApplySelectionColors(NMLVCUSTOMDRAW* pDraw);
    void FinishCell(NMLVCUSTOMDRAW* pDraw, BOOL bItemStage);
    void FillSortedColumn(CDC* pDC);
    void TrackLabelTip();
    BOOL FindLabel(CPoint ptScreen, CRect& rectLabel, CString& strLabel, int& nMargin, BOOL& bIconView);

    BOOL m_bVisualManagerStyle;
    CZUVIHeaderCtrl m_wndHeader;
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
    BOOL m_bMarkSortedColumn = FALSE;
    COLORREF m_clrSortedColumn = COLORREF(-1);
    HGDIOBJ m_hOldFont = nullptr;
    CZUVIControlStateImages m_StateImages{LVM_GETIMAGELIST, LVM_SETIMAGELIST, LVSIL_STATE};
    BOOL m_bThemeSelectionColors = TRUE;
    BOOL m_bInPlaceToolTips = FALSE;
    BOOL m_bDefaultEraseWhenEnabled = FALSE;
    CZUVIControlLabelTip m_LabelTip;
    int m_nCurrentView = -1;
    BOOL m_bSortOnHeaderClick = TRUE;
    BOOL m_bSortByItemIndex = FALSE;
};
