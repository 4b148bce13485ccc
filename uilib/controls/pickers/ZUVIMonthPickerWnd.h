#pragma once
// The list of seven months that drops over a calendar's month caption while the mouse is held:
// the clicked month in the middle, scrolling on its own while the mouse stays above or below it.
// Releasing on a month makes the calendar show that month in the block whose caption was clicked.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"

#include <memory>
#include <vector>

class CZUVICalendar;

class CZUVIMonthPickerWnd : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CZUVIMonthPickerWnd)

public:
    static constexpr int kRows = 7;

    CZUVIMonthPickerWnd(CZUVICalendar* pCalendar, int nClickedMonthIndex);

    // A top-level window centred on the screen point; the object deletes itself with its window.
    BOOL Create(int x, int y);
    // One month on (back); with clamping the rows never go past the calendar's maximum (minimum).
    void ScrollDown(BOOL bClamp);
    void ScrollUp(BOOL bClamp);

    int GetTopMonth() const { return m_nMonth; }
    int GetTopYear() const { return m_nYear; }
    int GetItemHeight() const { return m_nItemHeight; }
    int GetHotRow() const { return m_nHotRow; }
    BOOL IsRowDisabled(int nRow) const;

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int MeasureItems();
    void Close();
    void DrawRow(CDC& dc, const CRect& rectRow, int nRow, int nMonth, int nYear);
    // The auto-scroll period for a cursor this far outside the list.
    UINT ScrollPeriod(int nDistance) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVICalendar* m_pCalendar;
    int m_nMonth = 1;
    int m_nYear = 1;
    int m_nItemHeight = 0;
    int m_nHotRow = 3;
    int m_nClickedMonthIndex;
    CString m_monthNames[12];
    UINT m_nScrollInterval = 200;
    UINT_PTR m_nTimerId = 1;
    std::unique_ptr<CZUVIShadowWnd> m_pShadow;
    std::vector<int> m_disabledRows;
};
