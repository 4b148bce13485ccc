#pragma once
// The flat "Visual Studio 2005" look over the Office 2003 gradients: its own pane captions, tab
// shapes and menu-button highlights, and a palette fed by the Windows XP colour scheme.
// Below 9 bits per pixel or in a high-contrast scheme most operations fall back to the Office XP look.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include <vector>

class CZUVIVisualManagerVS2005 : public CZUVIVisualManager2003
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2005)

public:
    explicit CZUVIVisualManagerVS2005(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2005() override;

    void OnUpdateSystemColors() override;

    // --- bars and menus ---
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnDrawTasksPaneFrame(CDC* pDC, CRect rect) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    BOOL IsOutlookBarClassicLayout(CZUVIBaseControlBar* pBar) override;
    // The Office XP grid colours: the Office 2003 ones are not applied here.
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;

    // --- pane captions and caption buttons ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    int GetDockingPaneCaptionExtraHeight() override;

    // --- tabs ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    int GetMDITabsBordersSize() override;
    int GetDockingTabsBordersSize() override;

    // --- auto-hide buttons ---
    int GetAutoHideButtonStyle() override;
    void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton) override;
    void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                    CZUVIAutoHideButton* pButton) override;

    // --- operations this theme adds ---
    // The outline of a tab or an auto-hide button along the frame edge given by the CBRS_ALIGN bits.
    virtual std::vector<CPoint> GetTabShapePoints(CRect rect, DWORD dwAlignment);

    // Stepped tab and auto-hide button outlines, gradient auto-hide buttons.
    static BOOL s_bShapedAutoHideButtons;

    // The combo-box border of the visual style; the frame of the active tab of style-5 tab windows.
    COLORREF m_clrActiveTabBorder = kNoColor;
    CPen m_penActiveTabBorder;
    CBrush m_brMenuButtonDropped;
    CBrush m_brMenuItemPressed;
    // The Windows colour scheme seen at the last colour rebuild.
    int m_nWindowsScheme = SchemeUnknown;

protected:
    // Gives one tab a face and a text colour for the time of a drawing call and takes them back.
    class CTabColorsForDrawing
    {
    public:
        CTabColorsForDrawing(CZUVIBaseTabWnd& tabs, int nTab, COLORREF clrBack, COLORREF clrText);
        ~CTabColorsForDrawing();
        CTabColorsForDrawing(const CTabColorsForDrawing&) = delete;
        CTabColorsForDrawing& operator=(const CTabColorsForDrawing&) = delete;

    private:
        CZUVIBaseTabWnd& m_tabs;
        int m_nTab;
        COLORREF m_clrBack;
        COLORREF m_clrText;
    };

    // The blue and olive schemes get this theme's own adjustments over the 2003 palette.
    BOOL IsBlueOrOliveScheme() const { return m_nWindowsScheme == SchemeBlue || m_nWindowsScheme == SchemeOliveGreen; }

private:
    COLORREF ReadActiveTabBorderColor() const;
    void AdjustSchemeGradients();
    void AdjustSchemeShapes();
    void BuildMenuBrushes();
};
