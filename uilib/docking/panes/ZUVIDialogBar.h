#pragma once
// A docking pane whose window is a dialog made from a template (the template id of the base bar):
// it docks, floats and tabs as a pane while its client area behaves as a dialog through the
// library's dialog machinery. When the pane is smaller than the template the content scrolls.

#include "uilib/controls/dialogs/ZUVIDlgImpl.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

class CZUVIDialogBar : public CZUVIDockingControlBar
{
    DECLARE_SERIAL(CZUVIDialogBar)

public:
    CZUVIDialogBar();
    ~CZUVIDialogBar() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A pane that loses the focus hides the keyboard cues that Alt showed in it.
    void OnTabActivated(BOOL bActive) override;
    // With the theme's look the caption area takes the theme's dialog fill when the theme has one.
    void DrawCaption(CDC* pDC, CRect rectNonClient) override;

    // Set when the bar erases its own background, so that its controls must not fill theirs with
    // the bar's.
    BOOL PaintsOwnBackground() const { return m_bOwnBackground; }
    void SetPaintsOwnBackground(BOOL bOwn) { m_bOwnBackground = bOwn; }
    // Whether the bar's controls take the theme's look.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void EnableVisualManagerStyle(BOOL bEnable) { m_bVisualManagerStyle = bEnable; }
    CZUVIDlgImpl& GetDlgImpl() { return m_Impl; }

    // --- scrolling the content ---
    // Recomputes the scroll ranges after a size change and keeps the position within them.
    virtual void OnScrollToClient();
    // Whether the content can scroll horizontally towards the start, or towards the end.
    virtual BOOL IsScrollable(BOOL bTowardsStart) const;
    // The same for the vertical axis.
    virtual BOOL HasScrollRange(BOOL bTowardsStart) const;
    // Scrolls by a code word: the low byte the horizontal scroll code, the next one the vertical.
    virtual void ScrollByCode(WORD wCode);
    CSize GetScrollOffset() const override { return CSize(m_ptScrollPos.x, m_ptScrollPos.y); }
    CSize GetScrollRange() const { return m_sizeScrollRange; }
    CSize GetTemplateSize() const { return m_sizeTemplate; }
    // The width a scroll button takes at either end.
    static int GetScrollButtonSize();

    // A pan scrolls the content one line along the axis it moves on; the line step is the over-pan
    // reported when that direction cannot scroll.
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

    virtual void UpdateDialogLayout() { m_Impl.AdjustControlsLayout(); }
    virtual BOOL AllowsScrolling() const { return FALSE; }
    // Moves the content by the offsets, each new position kept within 0 and the range.
    virtual void ScrollContent(int dx, int dy);
    // The scroll buttons that show, one bit each: left, right, up, down.
    int ScrollButtonsShown() const;

protected:
    // The offset one axis scrolls by for its scroll code.
    int OffsetForCode(BYTE nCode, int nPos, int nLine, int nPage, int nTemplate) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bOwnBackground = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
    CZUVIDlgImpl m_Impl;
    BOOL m_bScrollingEnabled = TRUE;
    CPoint m_ptScrollPos;
    CSize m_sizeScrollRange;
    CSize m_sizeTemplate;
    CSize m_sizeLineStep = CSize(5, 5);
    BOOL m_bInRangeUpdate = FALSE;
};
