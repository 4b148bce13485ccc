#pragma once
// The gradient "Office 2003" look: bars and dock areas in soft gradients, hot, pressed and checked
// items in warm gradient fills, a dark customize button at the end of docked toolbars. A second
// palette follows the Windows XP colour scheme in use (blue, olive green or silver) or is derived
// from the face colour otherwise. Later themes read and overwrite this palette under these names.
// Below 9 bits per pixel or in a high-contrast scheme the operations fall back to the Office XP look.

#include "uilib/themes/ZUVIVisualManagerXP.h"

class CZUVIVisualManager2003 : public CZUVIVisualManagerXP
{
    DECLARE_DYNCREATE(CZUVIVisualManager2003)

public:
    // The Windows colour schemes this theme follows.
    enum WindowsColorScheme
    {
        SchemeUnknown = -1,
        SchemeOther = 0,
        SchemeBlue = 1,
        SchemeOliveGreen = 2,
        SchemeSilver = 3
    };

    // A temporary theme draws for its owner without becoming the current one.
    explicit CZUVIVisualManager2003(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2003() override;

    void OnUpdateSystemColors() override;
    COLORREF GetThemeBaseColor() override;
    BOOL IsDefaultColorScheme() override;
    COLORREF GetToolbarDisabledImageColor() override;
    COLORREF GetGridExtraColor() override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;

    // --- bars and toolbars ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect) override;
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnDrawHighlightedFrame(CDC* pDC, int nUnused, CRect rect) override;
    BOOL IsToolbarShapeRounded(CZUVIBaseControlBar* pBar) override;
    int GetCustomizeButtonMenuSize() override;
    BOOL IsPressedButtonContentShifted() override;
    BOOL IsWinXPThemeAvailable() override;

    // --- menus and tabs ---
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    BOOL IsHotTabRedrawOnLeave() override;
    BOOL IsDockingTabsFlat() override;

    // --- planner ---
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoLine, BOOL bHorizontal) override;
    void OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime) override;
    COLORREF GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker) override;
    void OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;

    // --- operations this theme adds ---
    virtual COLORREF GetBaseColor();
    // The customize button at the end of a docked toolbar in its cut shape, with its glyphs.
    virtual void OnFillBarShape(CDC* pDC, CRect rect, BOOL bHorizontal, int nState, BOOL bHiddenButtons,
                                BOOL bCustomizeArrow);
    virtual COLORREF GetPaletteColor();
    virtual COLORREF DarkenPlannerColor(COLORREF color);
    virtual COLORREF GetPlannerViewBaseColor(CZUVIPlannerView* pView);
    virtual COLORREF GetPlannerWorkingColor(CZUVIPlannerView* pView);
    virtual COLORREF GetPlannerNonWorkingColor(CZUVIPlannerView* pView);
    virtual void OnUpdateBarColors();

    // The visual-style system colour of the theme class, or the plain system colour without one.
    COLORREF GetThemedSysColor(HTHEME hTheme, int nColorIndex) const;

    // --- class-wide settings ---
    static BOOL m_bSchemeFromSystemTheme;
    static BOOL m_bUseWindowsSchemeColors;
    static BOOL m_bThemedStatusBar;

    // --- the palette, in the order later themes know it ---
    int m_nWindowsColorScheme = SchemeUnknown;
    COLORREF m_clrBarGradientDark = 0;
    COLORREF m_clrBarGradientLight = 0;
    COLORREF m_clrToolBarGradientDark = 0;
    COLORREF m_clrToolBarGradientLight = 0;
    COLORREF m_clrToolBarDisabled = 0;
    COLORREF m_clrToolBarGradientVertLight = 0;
    COLORREF m_clrToolBarGradientVertDark = 0;
    COLORREF m_clrCustomizeButtonGradientDark = 0;
    COLORREF m_clrCustomizeButtonGradientLight = 0;
    COLORREF m_clrToolBarBottomLine = 0;
    CPen m_penToolBarBottomLine;
    COLORREF m_clrHighlightMenuItem = kNoColor;
    COLORREF m_clrHighlightGradientLight = 0;
    COLORREF m_clrHighlightGradientDark = 0;
    COLORREF m_clrHighlightDnGradientLight = 0;
    COLORREF m_clrHighlightDnGradientDark = 0;
    COLORREF m_clrHighlightCheckedGradientLight = 0;
    COLORREF m_clrHighlightCheckedGradientDark = 0;
    CPen m_penSeparatorLight;
    COLORREF m_clrToolBarGripper = 0;
    COLORREF m_clrCaptionBarGradientLight = 0;
    COLORREF m_clrCaptionBarGradientDark = 0;
    CBrush m_brBarFace;
    CBrush m_brToolBarGradientLight;
    COLORREF m_clrTaskPaneGradientDark = 0;
    COLORREF m_clrTaskPaneGradientLight = 0;
    COLORREF m_clrTaskPaneGroupCaptionDark = 0;
    COLORREF m_clrTaskPaneGroupCaptionLight = 0;
    COLORREF m_clrTaskPaneGroupCaptionSpecDark = 0;
    COLORREF m_clrTaskPaneGroupCaptionSpecLight = 0;
    COLORREF m_clrTaskPaneGroupAreaLight = 0;
    COLORREF m_clrTaskPaneGroupAreaDark = 0;
    COLORREF m_clrTaskPaneGroupAreaSpecLight = 0;
    COLORREF m_clrTaskPaneGroupAreaSpecDark = 0;
    COLORREF m_clrTaskPaneGroupBorder = 0;
    CPen m_penTaskPaneGroupBorder;
    CPen m_penGridExpandBoxLight;
    CPen m_penGridExpandBoxDark;
    COLORREF m_clrGridSelectAllMarker = 0;
    COLORREF m_clrPlannerTodayFill = 0;
    COLORREF m_clrPlannerTodayBorder = 0;
    CPen m_penPlannerTodayBorder;
    BOOL m_bWindowsThemeColors = FALSE;
    BOOL m_bGripperHighlight = TRUE;
    BOOL m_bGradientTabs = TRUE;

protected:
    // A visual-style colour of a theme class, part, state and property; the system colour when the
    // class is not open or the style does not answer.
    COLORREF GetThemedColor(ThemeClass themeClass, int nPart, int nState, int nProperty, int nFallbackIndex) const;

private:
    friend class CZUVIVisualManager2003TestAccess;

    int DetectWindowsColorScheme();
    // Steps of the palette after the scheme is known; split so each reads as one rule.
    void ApplyColorScheme(int nScheme);
    // The separator pen colour and the planner border colour, which the highlight rules pick.
    struct XLineColors
    {
        COLORREF clrSeparator;
        COLORREF clrPlannerBorder;
    };
    void BuildPlainPalette();
    void BuildRichPalette();
    // The gradient dark and light ends of toolbars and bars for the scheme.
    void BuildBarGradients(COLORREF base);
    XLineColors BuildSchemeHighlights(COLORREF base);
    XLineColors BuildFaceHighlights();
    void BuildTasksPaneColors();
};
