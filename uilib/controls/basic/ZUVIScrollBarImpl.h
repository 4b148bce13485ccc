#pragma once
// The library's one scroll-bar engine: geometry, hit testing, hot tracking, thumb dragging and
// auto-repeat of a bar. It drives the scroll-bar control (in the control's client coordinates, its
// parent hearing the scroll messages) and the bars the internal wrapper paints in another window's
// frame (window-relative coordinates, the window itself hearing them).

#include "platform/mfc/Mfc.h"

class CZUVIScrollBar;

class CZUVIScrollBarImpl
{
public:
    // Parts of a bar, as hit testing answers them.
    enum Part
    {
        PartNone = 0,
        PartFirstArrow = 1,
        PartSecondArrow = 2,
        PartThumb = 3,
        PartPageBefore = 4,
        PartPageAfter = 5,
        PartTrack = 6,
    };
    static constexpr UINT_PTR kDelayTimer = 1111;
    static constexpr UINT_PTR kRepeatTimer = 2222;

    CZUVIScrollBarImpl() = default;
    virtual ~CZUVIScrollBarImpl() = default;
    CZUVIScrollBarImpl(const CZUVIScrollBarImpl&) = delete;
    CZUVIScrollBarImpl& operator=(const CZUVIScrollBarImpl&) = delete;

    // The point is on the screen for the control, window-relative for an internal bar.
    int HitTest(CWnd* pWnd, CPoint point);
    CRect GetThumbRect(BOOL bEnabled, const SCROLLINFO& info) const;
    void DoPaint(CDC* pDC, BOOL bEnabled, const SCROLLINFO& info, CPoint offset);

    // Client coordinates for the control, window-relative for an internal bar. The press and the
    // release answer whether they handled the message.
    BOOL OnLButtonDown(CWnd* pWnd, int x, int y);
    BOOL OnLButtonDblClk(CWnd* pWnd, int x, int y) { return OnLButtonDown(pWnd, x, y); }
    void OnMouseMove(CWnd* pWnd, BOOL bButtonDown, int x, int y);
    BOOL OnLButtonUp(CWnd* pWnd, int x, int y);
    void OnMouseLeave(CWnd* pWnd);
    void OnCancelMode(CWnd* pWnd, int x, int y);
    // Whether the timer was the bar's.
    BOOL OnTimer(CWnd* pWnd, UINT_PTR nIDEvent);
    BOOL DoRepeatScroll(CWnd* pWnd);
    BOOL IsAutoRepeating() const { return m_nDelayTimer != 0 || m_nRepeatTimer != 0; }
    BOOL IsRepeating() const { return m_nRepeatTimer != 0; }

    BOOL GetScrollInfo(CWnd* pWnd, SCROLLINFO& info) const;
    int GetScrollPos(CWnd* pWnd) const;
    void SetScrollPos(CWnd* pWnd, int nPos) const;
    void Redraw(CWnd* pWnd) const;
    int PosFromThumbOffset(const SCROLLINFO& info, int nOffset) const;

    // The internal wrapper places its bars itself (window-relative rectangles).
    void SetHorizontal(BOOL bHorizontal) { m_bHorizontal = bHorizontal; }
    BOOL IsHorizontal() const { return m_bHorizontal; }
    void SetBarRect(const CRect& rect) { m_rectBar = rect; }
    const CRect& GetBarRect() const { return m_rectBar; }
    BOOL IsLeaveTracked() const { return m_bTracking; }
    // Whether the hot part changed.
    BOOL UpdateHotPart(CWnd* pWnd, CPoint point);

    int GetHotPart() const { return m_nHotPart; }
    int GetPressedPart() const { return m_nPressedPart; }
    BOOL IsThumbDragged() const { return m_nPressedPart == PartThumb; }
    int GetTrackingPos() const { return m_nTrackPos; }

protected:
    virtual void DrawThumb(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
    virtual void DrawButton(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                            BOOL bDisabled);
    // A part of the track: the page area before the thumb (first), after it, or the whole track.
    virtual void FillBackground(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                BOOL bDisabled);
    virtual CZUVIScrollBar* GetScrollBar() { return nullptr; }

    // The bar the theme draws for: this engine's own control, else the windowless stand-in given.
    CZUVIScrollBar* BarForTheme(CZUVIScrollBar& temporary);
    int ArrowSize() const;
    // The arrows: each the arrow size, or half the bar when the bar is shorter than two of them.
    void GetArrowRects(CRect& rectFirst, CRect& rectSecond) const;
    // The bar moved inwards by one full arrow size at each end.
    CRect GetTrackRect() const;
    int HitTestBar(CWnd* pWnd, CPoint point);
    void SendScroll(CWnd* pWnd, int nCode, int nPos) const;
    void StartThumbDrag(CWnd* pWnd, CPoint point);
    void FollowThumbDrag(CWnd* pWnd, CPoint point);
    void FinishPress(CWnd* pWnd, int nPressed, int nTrackPos);
    int Along(CPoint point) const { return m_bHorizontal ? point.x : point.y; }
    int Across(CPoint point) const { return m_bHorizontal ? point.y : point.x; }
    int LeadingEdge(const CRect& rect) const { return m_bHorizontal ? rect.left : rect.top; }

    BOOL m_bInternal = TRUE;
    CRect m_rectBar;
    BOOL m_bHorizontal = FALSE;
    int m_nHotPart = PartNone;
    int m_nPressedPart = PartNone;
    CRect m_rectDragThumb;
    CRect m_rectDragStartThumb;
    CPoint m_ptDragStart;
    int m_nTrackPos = -1;
    BOOL m_bTracking = FALSE;
    UINT m_nDisabledArrows = 0;
    UINT_PTR m_nDelayTimer = 0;
    UINT_PTR m_nRepeatTimer = 0;
    CWnd* m_pWndPrevCapture = nullptr;
    BOOL m_bSetPosOnRelease = TRUE;
};
