#pragma once
// The library's themed up-down control: the system control keeps its behaviour (buddy, range,
// auto-repeat, notifications); in theme mode the control paints its two arrow buttons through the
// current theme and tracks their pressed and hot looks itself.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVISpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNCREATE(CZUVISpinButtonCtrl)
public:
    // The state bits handed to the theme.
    enum StateBits
    {
        FirstPressed = 0x01,
        SecondPressed = 0x02,
        FirstHot = 0x04,
        SecondHot = 0x08,
        Disabled = 0x10,
    };

    CZUVISpinButtonCtrl();

    virtual void OnDraw(CDC* pDC);
    // The ribbon's and the tab control's spins answer TRUE, so that themes can draw them their way.
    virtual BOOL IsRibbonSpin() const { return FALSE; }
    virtual BOOL IsTabSpin() const { return FALSE; }

    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    BOOL IsEmbedded() const { return m_bIsEmbedded; }
    void SetEmbedded(BOOL bEmbedded) { m_bIsEmbedded = bEmbedded; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    BOOL IsTransparent() const { return m_bIsTransparent; }
    void SetTransparent(BOOL bTransparent) { m_bIsTransparent = bTransparent; }
    int GetState() const;

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The first button is the upper half, or the right half of a horizontal control.
    void GetButtonRects(CRect& rectFirst, CRect& rectSecond) const;
    void DrawBuddyBorder(CDC* pDC, CRect& rect);
    void FillBackground(CDC* pDC, const CRect& rect);
    void MarkBuddyEdit();
    void ResetButtonStates();
    void Repaint();

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    BOOL m_bIsEmbedded = FALSE;
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
    BOOL m_bIsTransparent = FALSE;
    BOOL m_bIsButtonPressedUp = FALSE;
    BOOL m_bIsButtonPressedDown = FALSE;
    BOOL m_bIsButtonHighlightedUp = FALSE;
    BOOL m_bIsButtonHighlightedDown = FALSE;
    BOOL m_bTracked = FALSE;
    // Theme mode given by the dialog machinery: the control then continues its buddy's frame.
    BOOL m_bVisualManagerStyleByMessage = FALSE;
};
