#pragma once
// The library's slider control: the platform track bar, painted through the theme when themed
// (channel, ticks, selection marks and a thumb with hot and pressed states), optionally filled from
// the minimum to the position, and optionally with a minus and a plus step button drawn by the theme
// at the two ends of its axis, with auto-repeat and keyboard shortcuts. The themes read its
// round-thumb look, selection, and selection and thumb colours while they paint it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

#include <vector>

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
    // The highlighted part of the channel, as the last paint placed it.
    void GetSelectionRect(CRect& rect) const { rect = m_rectSelection; }

    BOOL IsRoundThumb() const { return m_bRoundThumb; }
    void SetRoundThumb(BOOL bRound) { m_bRoundThumb = bRound; }
    // -1: the theme's colour.
    COLORREF GetSelectionColor() const { return m_clrSelection; }
    void SetSelectionColor(COLORREF clrSelection) { m_clrSelection = clrSelection; }
    // -1: the theme's colour.
    COLORREF GetThumbColor() const { return m_clrThumb; }
    void SetThumbColor(COLORREF clrThumb) { m_clrThumb = clrThumb; }
    void SetFillToPosition(BOOL bFill) { m_bFillToPosition = bFill; }
    void SetDrawFocus(BOOL bDrawFocus) { m_bDrawFocus = bDrawFocus; }
    BOOL IsThumbHot() const { return m_bThumbHot; }
    BOOL IsThumbPressed() const { return m_bThumbPressed; }

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual void OnDraw(CDC* pDC);
    virtual void DrawNcButtons(CDC* pDC);
    // After a user action moved the thumb.
    virtual void OnPositionChanged(int nOldPos, int nNewPos);
    virtual void OnDrawChannel(CDC* pDC, BOOL bVertical, CRect rect, BOOL bOnGlass);
    virtual void OnDrawThumb(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed, BOOL bDisabled, BOOL bVertical,
                             BOOL bTicksLeft, BOOL bTicksRight, BOOL bOnGlass);
    virtual void OnDrawButton(CDC* pDC, CRect rect, BOOL bMinus, BOOL bPressed, BOOL bHot);
    virtual void OnClickButton(BOOL bMinus);

    enum Button
    {
        NoButton = -1,
        MinusButton = 0,
        PlusButton = 1
    };

protected:
    // Where the parts go, as the platform lays them out; lengths and edges run along the axis.
    struct Layout
    {
        CRect channel;
        CRect thumb;
        BOOL bVertical = FALSE;
        BOOL bTicksLeft = FALSE;
        BOOL bTicksRight = FALSE;
        // Length of a tick and of a selection mark.
        int nMarkLength = 3;
    };

    void PreSubclassWindow() override;

    BOOL IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    BOOL IsRtl() const { return (GetExStyle() & WS_EX_LAYOUTRTL) != 0; }
    BOOL HasBorder() const { return (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0; }
    BOOL HasThumb() const { return (GetStyle() & TBS_NOTHUMB) == 0; }
    BOOL IsOwnPainted() const { return m_bVisualManagerStyle || m_bFillToPosition; }
    // The channel with its long side along the axis, however the platform reports a vertical one.
    CRect AxisChannelRect() const;
    Layout CalcLayout() const;
    // The ticks' places along the axis; with the ends, the first and last ticks the platform leaves
    // unplaced go to the channel's ends inset by half the thumb.
    std::vector<int> TickPositions(const Layout& layout, BOOL bWithEnds) const;
    CRect CalcSelectionRect(const Layout& layout) const;
    void SnapToTicks(const Layout& layout, int& nStart, int& nEnd) const;
    void PaintBackground(CDC& dc);
    void DrawTicks(CDC& dc, const Layout& layout);
    void DrawSelectionMarks(CDC& dc, const Layout& layout);
    void DrawFocus(CDC& dc);
    // Repaints a filled channel when the position moved since the last fill repaint.
    void RepaintFillIfMoved(int nPos);
    BOOL IsOnThumb(CPoint point) const;
    void SetThumbHot(BOOL bHot);
    // The two buttons in window coordinates: minus, then plus.
    void CalcButtonRects(CRect& rectMinus, CRect& rectPlus);
    int ButtonFromPoint(CPoint ptClient) const;
    void RedrawFrame();
    void PressKey(UINT nKey);
    LRESULT WithPositionHook(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnGetPos(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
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
    BOOL m_bVisualManagerStyle;
    BOOL m_bDrawFocus = FALSE;
    BOOL m_bThumbHot = FALSE;
    BOOL m_bThumbPressed = FALSE;
    BOOL m_bTracking = FALSE;
    COLORREF m_clrThumb = COLORREF(-1);
    BOOL m_bRoundThumb = FALSE;
    COLORREF m_clrSelection = COLORREF(-1);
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
    BOOL m_bFillToPosition = FALSE;
    int m_nLastFilledPos = -1;
    // Set while OnDraw runs: its own position reads repaint nothing.
    BOOL m_bPainting = FALSE;
};
