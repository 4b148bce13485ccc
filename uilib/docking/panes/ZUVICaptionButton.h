#pragma once
// A small button in the caption of a docking pane, a floating frame or a themed frame: close, pin,
// maximize, back, forward or menu. A plain object (no window); its owner lays it out, tracks the mouse
// and sets its flags, and the theme paints it from them.

#include "platform/mfc/Mfc.h"

class CDC;

class CZUVICaptionButton : public CObject
{
    DECLARE_DYNAMIC(CZUVICaptionButton)
public:
    // Kinds of caption buttons, by hit code.
    static constexpr UINT HitMaximize = 8;
    static constexpr UINT HitPin = 9;
    static constexpr UINT HitClose = 19;
    static constexpr UINT HitFloatingClose = 20;
    static constexpr UINT HitBack = 23;
    static constexpr UINT HitForward = 24;
    static constexpr UINT HitMenu = 25;
    static constexpr UINT HitFrameMaximize = 26;
    static constexpr UINT HitFrameMinimize = 27;
    static constexpr UINT HitFrameExtra = 28;
    static constexpr UINT HitScrollUp = 29;
    static constexpr UINT HitScrollDown = 30;
    static constexpr UINT HitScrollLeft = 31;
    static constexpr UINT HitScrollRight = 32;

    CZUVICaptionButton() : CZUVICaptionButton(0, 0) {}
    CZUVICaptionButton(UINT nHit, int nSecondValue);

    UINT GetHit() const { return m_nHit; }
    void SetHit(UINT nHit) { m_nHit = nHit; }
    int GetSecondValue() const { return m_nSecondValue; }
    // At the button's position with the common caption-button size; empty while hidden.
    virtual CRect GetRect() const;
    // Paints through the theme; a hidden button paints nothing.
    virtual void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorizontal = TRUE, BOOL bMaximized = TRUE,
                        BOOL bDisabled = FALSE);
    // The menu glyph for the hit code; -1 draws none.
    virtual int GetGlyphIndex(BOOL bFlagA, BOOL bFlagB) const;
    // The button's own tooltip text; FALSE when it has none and the owner's text applies.
    virtual BOOL GetCustomToolTip(CString& strTipText) const;

    void SetPosition(CPoint ptOrigin) { m_ptOrigin = ptOrigin; }
    CPoint GetPosition() const { return m_ptOrigin; }
    static CSize GetSize();

    BOOL m_bPushed = FALSE;
    BOOL m_bFocused = FALSE;  // the mouse is over it
    BOOL m_bHidden = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bDroppedDown = FALSE;  // painted pressed even while the mouse is elsewhere
    COLORREF m_clrForeground = COLORREF(-1);
    BOOL m_bLeftAlign = FALSE;        // laid out from the caption's left edge
    BOOL m_bMiniFrameButton = FALSE;  // made by a floating mini-frame, which draws its own caption look

    static int m_nButtonMargin;
    static int m_nButtonMarginVert;

protected:
    UINT m_nHit = 0;
    int m_nSecondValue = 0;
    CPoint m_ptOrigin{0, 0};
};

// A caption button with a rectangle of its own, used instead of position and common size.
class CZUVIDockingBarScrollButton : public CZUVICaptionButton
{
    DECLARE_DYNAMIC(CZUVIDockingBarScrollButton)
public:
    explicit CZUVIDockingBarScrollButton(UINT nHit) { SetHit(nHit); }

    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    // Nothing while hidden or without a rectangle; otherwise the theme's docking scroll button.
    void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorizontal = TRUE, BOOL bMaximized = TRUE,
                BOOL bDisabled = FALSE) override;
    int GetGlyphIndex(BOOL bFlagA, BOOL bFlagB) const override;

protected:
    CRect m_rect;
};

// The caption button that opens a menu at its lower right corner and keeps the chosen command.
class CZUVICaptionMenuButton : public CZUVICaptionButton
{
    DECLARE_DYNAMIC(CZUVICaptionMenuButton)
public:
    explicit CZUVICaptionMenuButton(UINT nHit = HitMenu) { SetHit(nHit); }

    // Passes every argument to the theme unchanged.
    void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorizontal = TRUE, BOOL bMaximized = TRUE,
                BOOL bDisabled = FALSE) override;
    // Tracks the menu below the button; the chosen command (0 when none) is kept.
    void ShowMenu(HMENU hMenu, CWnd* pWndOwner);

    int m_nMenuResult = 0;
    BOOL m_bOSMenu = TRUE;  // the system's menu tracking instead of the library's
    BOOL m_bMenuIsActive = FALSE;

protected:
    // Invalidates the button in the owner and repaints the owner's caption.
    void RepaintInOwner(CWnd* pWndOwner) const;
};
