#pragma once
// The common tab control painted by the current theme: tab faces, separators, the hot and the
// selected tab, icons, labels, the focus rectangle, the border and the up-down scroller the control
// shows when its tabs do not fit. Items, selection and notifications stay the common control's.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

// The common control's own scroller, painted as the tab control's.
class CZUVITabSpinButtonCtrl : public CZUVISpinButtonCtrl
{
public:
    BOOL IsTabSpin() const override { return TRUE; }
};

class CZUVITabCtrl : public CTabCtrl
{
    DECLARE_DYNAMIC(CZUVITabCtrl)
public:
    CZUVITabCtrl();

    BOOL IsThemed() const { return m_bVisualManagerStyle; }
    void SetThemed(BOOL bThemed) { m_bVisualManagerStyle = bThemed; }
    // The selected tab shows a focus rectangle while the control has the focus.
    void EnableFocusRect(BOOL bEnable = TRUE) { m_bFocusRect = bEnable; }
    int GetHotTab() const { return m_iHot; }
    const CRect& GetScrollerRect() const { return m_rectScroller; }

    virtual void OnDraw(CDC* pDC, const CRect& rect, BOOL bPrinting);
    virtual void DrawItemContent(CDC* pDC, int nItem, CRect rectItem, const CString& label, int nImage,
                                 BOOL bOwnerDrawn, BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bHighlighted,
                                 BOOL bSeparator);

protected:
    void SetHotTab(int nTab);

    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnScrollerDeltaPos(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnRedrawTabsArea(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVITabSpinButtonCtrl m_wndSpin;
    BOOL m_bVisualManagerStyle;
    BOOL m_bFocusRect = FALSE;
    CRect m_rectScroller;
    CRect m_rectTabsArea;
    int m_iHot = -1;
    BOOL m_bTracked = FALSE;
};
