#pragma once
// The button that stands for one auto-hidden docking pane on its strip along a frame edge. It has
// no window: the strip lays it out, hit-tests it and asks it to paint through the theme.

#include "platform/mfc/Mfc.h"

class CZUVIAutoHideToolBar;
class CZUVIDockingControlBar;

class CZUVIAutoHideButton : public CObject
{
    DECLARE_DYNCREATE(CZUVIAutoHideButton)

public:
    // Library-wide sizes; an application may change them before it creates windows.
    static int s_nBorderSize;
    static int s_nMarginSize;
    static int s_nTextGapNoIcons;
    static int s_nTextGapWithIcons;
    // Every button shows an icon, and only the active strip of a group shows its caption.
    static BOOL s_bIconsOnEveryButton;

    CZUVIAutoHideButton() = default;

    virtual BOOL Create(CZUVIAutoHideToolBar* pStrip, CZUVIDockingControlBar* pPane, DWORD dwSide);
    virtual void ShowButton(BOOL bShow) { m_bVisible = bShow; }
    virtual BOOL IsButtonVisible() const { return m_bVisible; }
    virtual void HighlightButton(BOOL bHighlight) { m_bHighlighted = bHighlight; }
    virtual BOOL IsHighlighted() const { return m_bHighlighted; }
    virtual void OnDraw(CDC* pDC);
    virtual void FillButtonBackground(CDC* pDC, CRect rect);
    virtual void DrawButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize);
    // Takes the pane out of auto-hide mode, as a tab of the given pane when one is given.
    virtual void RestorePane(CZUVIDockingControlBar* pTabWith);
    // The caption's extent in the button's font plus the margin, along and across the button; no
    // length while the strip is not its group's active one and every button shows an icon.
    virtual CSize GetTextSize() const;

    // Without bUnclamped the button is as thick as the thickest strip of its row.
    void CalcButtonSize(CSize& size, BOOL bUnclamped) const;
    // Slides the pane out or in, unless it already is; the strip becomes its group's active one.
    void ShowPane(BOOL bShow);
    BOOL IsHorizontal() const;
    CRect GetRect() const { return m_rect; }
    DWORD GetSide() const { return m_dwSide; }
    CZUVIDockingControlBar* GetPane() const { return m_pPane; }
    CZUVIAutoHideToolBar* GetStrip() const { return m_pStrip; }

protected:
    // Icons on every button, by the library value or by the theme's compact look.
    static BOOL AreIconsOn();
    CSize GetIconSize(HICON hIcon) const;
    // The border widths of each side: none on the side that faces the frame edge.
    CRect BorderWidths() const;
    // The content rectangle's edge that faces the frame edge loses the theme's text margin.
    void TakeTextMargin(CRect& rect) const;
    CString CaptionText() const;
    void DrawIcon(CDC* pDC, const CRect& rectContent, HICON hIcon, CSize sizeIcon, int& nTextStart) const;
    void DrawCaption(CDC* pDC, CRect rectText) const;

    CRect m_rect;
    DWORD m_dwSide = 0;
    BOOL m_bVisible = FALSE;
    BOOL m_bHighlighted = FALSE;
    CZUVIAutoHideToolBar* m_pStrip = nullptr;
    CZUVIDockingControlBar* m_pPane = nullptr;
};
