#pragma once
// The "Visual Studio 2008" look: the 2005 look with the explorer-bar palette of the visual style,
// light blue menu highlights in the Windows blue scheme, a tab gradient lined up across the main
// frame and themed tab items.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"

class CZUVIVisualManagerVS2008 : public CZUVIVisualManagerVS2005
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2008)

public:
    explicit CZUVIVisualManagerVS2008(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2008() override;

    void OnUpdateSystemColors() override;
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    int GetSmartDockingStyle() override;
    void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                    CZUVIAutoHideButton* pButton) override;

    // --- bars and menus ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    CRect GetMenuItemPadding(CRect& padding) override;

    // --- tabs ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                         CPen* pPen) override;
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    BOOL IsHighlightHotTabs() override;
    int GetMDITabsBordersSize() override;
    BOOL IsTabSeparatorDrawn() override;

    // The palette came from the explorer-bar class of the visual style at the last colour rebuild.
    BOOL m_bExplorerBarColors = FALSE;

private:
    // The fill, second and border colours of a highlighted menu item.
    struct XMenuHighlight
    {
        COLORREF clrFirst;
        COLORREF clrSecond;
        COLORREF clrBorder;
    };
    XMenuHighlight MenuHighlightColors() const;
    // The fixed menu colours of the Windows blue scheme apply.
    BOOL IsBlueMenuLook() const;
    void BuildExplorerBarPalette();
    // Style-5 tab windows, in a frame or in a dialog that follows the theme.
    static BOOL IsGradientTabWnd(const CZUVIBaseTabWnd* pTabWnd);
    // The bar gradient over the rectangle, lined up with the reference window's left and top edges.
    void FillFrameAlignedGradient(CDC* pDC, CRect rect, CWnd* pTargetWnd, CWnd* pReferenceWnd);
    void DrawThemedTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd& tabs);
    void DrawImageColumn(CDC* pDC, CRect column);
};
