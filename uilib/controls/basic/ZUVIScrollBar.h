#pragma once
// The library's scroll-bar control: the platform's scroll bar driven by the library's engine and
// painted through the theme, through its owner, or flat in colours of its own.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/basic/ZUVIScrollBarImpl.h"

class CZUVIScrollBar;

// What the owner of an owner-drawn bar gets (lParam of RUVO_ON_DRAW_SCROLLBAR) for each part.
struct CZUVIScrollBarDrawInfo
{
    enum Kind
    {
        TrackArea = 0,
        ArrowButton = 1,
        Thumb = 2,
    };

    CDC* pDC = nullptr;
    CZUVIScrollBar* pScrollBar = nullptr;
    int nPart = TrackArea;
    RECT rect{};
    BOOL bFirst = FALSE;
    BOOL bHorizontal = FALSE;
    BOOL bHighlighted = FALSE;
    BOOL bPressed = FALSE;
    BOOL bDisabled = FALSE;
};

class CZUVIScrollBar : public CScrollBar, public CZUVIScrollBarImpl
{
    DECLARE_DYNAMIC(CZUVIScrollBar)
public:
    enum VisualStyle
    {
        StyleNative = 0,
        StyleThemed = 1,
        StyleThemedAlternate = 2,
        StyleOwnerDrawn = 3,
        StyleFlat = 4,
    };

    // Colours of the flat look; -1 is unset and derived by UpdateFlatColors where it can be.
    struct FlatColors
    {
        COLORREF clrBackground = COLORREF(-1);
        COLORREF clrPressedBackground = COLORREF(-1);
        COLORREF clrTrackBorder = COLORREF(-1);
        COLORREF clrFace = COLORREF(-1);
        COLORREF clrPressedFace = COLORREF(-1);
        COLORREF clrFaceBorder = COLORREF(-1);
        COLORREF clrPressedFaceBorder = COLORREF(-1);
        BOOL bHotFace = FALSE;
        BOOL bGradient = FALSE;
        COLORREF clrHotFace = COLORREF(-1);
        COLORREF clrFaceGradientEnd = COLORREF(-1);
        COLORREF clrHotFaceGradientEnd = COLORREF(-1);
        COLORREF clrPressedFaceGradientEnd = COLORREF(-1);
    };

    CZUVIScrollBar();
    ~CZUVIScrollBar() override = default;

    // The control's own scroll state and the engine's, side by side.
    using CScrollBar::GetScrollInfo;
    using CScrollBar::GetScrollPos;
    using CScrollBar::SetScrollPos;
    using CZUVIScrollBarImpl::GetScrollInfo;
    using CZUVIScrollBarImpl::GetScrollPos;
    using CZUVIScrollBarImpl::SetScrollPos;

    BOOL m_bAutoDelete = FALSE;
    BOOL m_bOnGlass = FALSE;
    int m_nVisualStyle = StyleThemed;
    FlatColors m_flatColors;

    // Derives the unset flat colours; call after changing the set.
    void UpdateFlatColors();
    // Replays a drag (screen points) through the engine, as touch panning does.
    BOOL SimulateDrag(CPoint ptFrom, CPoint ptTo);
    // The windowless bar the theme is handed for an engine without a control of its own.
    CZUVIScrollBar* StandInFor(int nHotPart)
    {
        m_nHotPart = nHotPart;
        return this;
    }
    // The theme draws scroll bars or the style is flat, and the style is not native.
    BOOL IsActive() const;

    virtual void DoPaint(CDC* pDC);
    virtual BOOL DoRepeatScroll() { return CZUVIScrollBarImpl::DoRepeatScroll(this); }
    virtual int HitTest(CPoint ptScreen) { return CZUVIScrollBarImpl::HitTest(this, ptScreen); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void DrawThumb(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    void DrawButton(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                    BOOL bDisabled) override;
    void FillBackground(CDC* pDC, CRect rect, BOOL bHorizontal, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                        BOOL bDisabled) override;
    CZUVIScrollBar* GetScrollBar() override { return this; }

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void RefreshGeometry();
    BOOL SendOwnerDraw(CDC* pDC, int nPart, const CRect& rect, BOOL bFirst, BOOL bHorizontal, BOOL bHighlighted,
                       BOOL bPressed, BOOL bDisabled);
    void FillFlatTrack(CDC* pDC, const CRect& rect, BOOL bPressed, BOOL bDisabled);
    void DrawFlatBox(CDC* pDC, const CRect& rect, BOOL bHorizontal, BOOL bHot, BOOL bPressed, BOOL bDisabled);
    void DrawFlatArrow(CDC* pDC, const CRect& rect, BOOL bHorizontal, BOOL bFirst, BOOL bDisabled);
    // Whether the scroll-bar message changes what the bar shows.
    BOOL ChangesLook(UINT message, WPARAM wParam, LPARAM lParam);
};

// A scroll-bar control is told only what differs from what it shows: every change paints the bar at
// once, and layouts that move nothing of it (a column width let go, a scroll step) run often.
// The range (0 to nMax), page and position; TRUE when something was set.
BOOL ZUVISetScrollBarInfo(CScrollBar* pBar, int nMax, int nPage, int nPos);
// Both arrows enabled or both disabled; TRUE when they were changed.
BOOL ZUVIEnableScrollBarArrows(CScrollBar* pBar, BOOL bEnable);
