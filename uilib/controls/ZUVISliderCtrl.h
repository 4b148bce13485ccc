#pragma once
// The library's slider control: the platform track bar, optionally with a minus and a plus step
// button drawn by the theme at the two ends of its axis, with auto-repeat and keyboard shortcuts.
// The themes read its round-thumb look, selection and selection colour while they paint it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVISliderCtrl : public CSliderCtrl
{
    DECLARE_DYNAMIC(CZUVISliderCtrl)
public:
    CZUVISliderCtrl();

    // Shows or hides the step buttons; a step of 0 or less moves by the page size.
    void EnableStepButtons(BOOL bEnable, int nRepeatIntervalMs = 200, int nStep = 0);
    BOOL HasStepButtons() const { return m_bStepButtons; }

    // Filling up to the position, or a window with a selection range.
    BOOL HasSelection() const;
    // The highlighted part of the channel, as the layout last placed it.
    void GetSelectionRect(CRect& rect) const { rect = m_rectSelection; }

    BOOL IsRoundThumb() const { return m_bRoundThumb; }
    void SetRoundThumb(BOOL bRound) { m_bRoundThumb = bRound; }
    // -1: the theme's colour.
    COLORREF GetSelectionColor() const { return m_clrSelection; }
    void SetSelectionColor(COLORREF clrSelection) { m_clrSelection = clrSelection; }
    void SetFillToPosition(BOOL bFill) { m_bFillToPosition = bFill; }

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void DrawNcButtons(CDC* pDC);
    // After a user action moved the thumb.
    virtual void OnPositionChanged(int nOldPos, int nNewPos);
    virtual void OnDrawButton(CDC* pDC, CRect rect, BOOL bMinus, BOOL bPressed, BOOL bHot);
    virtual void OnClickButton(BOOL bMinus);

    enum Button
    {
        NoButton = -1,
        MinusButton = 0,
        PlusButton = 1
    };

protected:
    void PreSubclassWindow() override;

    BOOL IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    BOOL IsRtl() const { return (GetExStyle() & WS_EX_LAYOUTRTL) != 0; }
    // The two buttons in window coordinates: minus, then plus.
    void CalcButtonRects(CRect& rectMinus, CRect& rectPlus);
    int ButtonFromPoint(CPoint ptClient) const;
    void RedrawFrame();
    void PressKey(UINT nKey);
    LRESULT WithPositionHook(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnMouseWheelMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bRoundThumb = FALSE;
    COLORREF m_clrSelection = COLORREF(-1);
    BOOL m_bFillToPosition = FALSE;
    CRect m_rectSelection;

    BOOL m_bStepButtons = FALSE;
    // Client coordinates, outside the client area.
    CRect m_rectPlus;
    CRect m_rectMinus;
    int m_nStep = 0;
    int m_nButtonSize;
    int m_nRepeatInterval = 200;
    BOOL m_bRepeatFired = FALSE;
    int m_nHotButton = NoButton;
    int m_nHoverButton = NoButton;
    int m_nPressedButton = NoButton;
    BOOL m_bFrameChangePending = FALSE;
};
