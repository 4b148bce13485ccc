#pragma once
// The flat "Office XP" look: light bars, near-white menus, hot and pressed items filled with a pale
// tint of the system highlight colour and framed with the highlight colour itself. Every colour is
// derived from the system colours whenever they change. Every later flat theme derives from this one
// and overwrites the colour set below in its own OnUpdateSystemColors, so the names are shared.
// Below 9 bits per pixel or in a high-contrast scheme most operations fall back to the base look.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

class CZUVIVisualManagerXP : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CZUVIVisualManagerXP)

public:
    explicit CZUVIVisualManagerXP(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerXP() override;

    void OnUpdateSystemColors() override;

    // --- bars, toolbars and buttons ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect) override;
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF GetSeparatorColor() override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                   UINT nPaneStyle) override;
    void OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    BOOL CanHighlightButtonImage(CZUVIToolbarButton* pButton) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes) override;
    void OnDrawAppBarBorder(CDC* pDC, CZUVIAppBarWnd* pAppBar, CRect borderRect, CRect borderSizes) override;
    COLORREF GetBarFaceColor() override;
    COLORREF GetActiveCaptionGradientColor(BOOL bPressed) override;
    BOOL IsShadowHighlightedImage() override;
    COLORREF GetWindowBkColor() override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    void FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient) override;

    // --- menus and popup windows ---
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    void OnDrawMenuShadow(CDC* pDC, CRect clientRect, CRect excludedRect, int nDepth, int nDarkestPercent,
                          int nLightestPercent, CBitmap& bmpSaveBottom, CBitmap& bmpSaveRight,
                          BOOL bRightLeft) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                BOOL bDisabled) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    COLORREF GetMenuBkColor() override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    void OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL bSelected) override;
    void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    COLORREF GetPopupWindowBorderColor() override;
    void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd, int nCornerSize) override;
    BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    int GetMenuImageMargin() override;
    int GetSubMenuOffset() override;
    BOOL IsCustomizeDialogOptionShown() override;
    BOOL IsButtonTransparentBackground() override;
    void GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder) override;

    // --- captions, panes, frames and tabs ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton) override;
    void OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                      BOOL bHighlighted) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawSplitterBorder(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect) override;
    void OnDrawSplitterBox(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect) override;
    COLORREF GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton) override;
    void OnDrawDockingBarScrollButton(CDC* pDC, CZUVIDockingBarScrollButton* pScrollButton) override;
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState) override;
    void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                   CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bFramed, BOOL bPressed) override;
    COLORREF GetTabsNotchedLineColor(CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected, BOOL bHot,
                          BOOL bPressed, BOOL bSeparator) override;
    void OnFillTabCtrlBackground(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bFill, BOOL bHot) override;
    void OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected) override;
    // The control shows its tabs in two rows or more.
    static BOOL HasTabRows(CZUVITabCtrl* pTabCtrl);

    // --- controls ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CWnd* pControl) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    void OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect, BOOL bHighlighted,
                                   BOOL bPressed) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    void OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect) override;
    HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine) override;
    COLORREF GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    void OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                              COLORREF clrValue) override;
    void OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                               COLORREF clrValue) override;
    int OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                                 COLORREF clrValue) override;
    void OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                               COLORREF clrValue) override;
    void OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                   COLORREF clrValue) override;
    void OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                   COLORREF clrValue) override;
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bSelected) override;

    // --- ribbon ---
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocusedOrReadOnly) override;
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect) override;
    void OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    void OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    void OnDrawRibbonSeparator(CDC* pDC, int nSeparator, CRect rect, BOOL bHorizontal) override;
    void OnDrawColorBox(CDC* pDC, CWnd* pWnd, CZUVIBaseRibbonElement* pElement, CRect rect, BOOL bHighlighted,
                        BOOL bChecked) override;
    void OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem, BOOL* pDarkText) override;
    void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem) override;
    int OnDrawRibbonColorPaletteBox(CDC* pDC, CZUVIRibbonPaletteButton* pPaletteButton, CWnd* pWnd, COLORREF clrValue,
                                    CRect rect, BOOL bTopEdge, BOOL bBottomEdge, BOOL bHighlighted,
                                    BOOL bChecked) override;
    int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised) override;
    COLORREF GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;

    // --- tasks pane, grid and planner ---
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                 BOOL bCollapsible) override;
    void OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    COLORREF OnDrawGridColumnChooserItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial) override;
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted) override;
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoLine, BOOL bFourth) override;
    void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll) override;
    void OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    BOOL IsGridScrollBarThemed() override;

    // --- operations this theme adds ---
    virtual void OnDrawHighlightedFrame(CDC* pDC, int nUnused, CRect rect);
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive,
                                         BOOL bDisabled, CPoint point);
    virtual void OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled);
    virtual void OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState);
    virtual void CreateGripperBrush();
    virtual void OnDrawMenuButtonPopupJoint(CZUVIToolbarButton* pButton, CRect& rect);
    virtual COLORREF GetThemeBaseColor();
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton);

    // --- the colour set, in the order later themes know it ---
    CBrush m_brGripperHorz;
    CBrush m_brGripperVert;
    COLORREF m_clrBarBkgnd = 0;
    CBrush m_brBarBkgnd;
    COLORREF m_clrMenuImageMargin = 0;
    CBrush m_brMenuImageMargin;
    COLORREF m_clrMenuBkgnd = 0;
    CBrush m_brMenuBkgnd;
    CBrush m_brMenuJoint;
    COLORREF m_clrInactiveTabText = 0;
    CBrush m_brTabBack;
    COLORREF m_clrHighlight = 0;
    CBrush m_brHighlight;
    COLORREF m_clrHighlightDn = 0;
    CBrush m_brHighlightDn;
    // m_clrHighlightChecked and m_clrHighlightBorder are the base theme's, set here
    CBrush m_brHighlightChecked;
    COLORREF m_clrPressedButtonBorder = kNoColor;
    COLORREF m_clrGripper = 0;
    COLORREF m_clrSeparator = 0;
    CPen m_penSeparator;
    COLORREF m_clrPaneBorder = 0;
    COLORREF m_clrMenuBorder = 0;
    CPen m_penHighlightBorder;
    CBrush m_brFloatToolBarBorder;
    BOOL m_bConnectMenuToParent = TRUE;
    BOOL m_bMenuButtonShadow = TRUE;
    BOOL m_bDrawLastTabLine = TRUE;
    COLORREF m_clrTaskHotText = 0;
    COLORREF m_clrMenuSeparator = kNoColor;
    COLORREF m_clrDockingBarScrollButton = 0;
    COLORREF m_clrDockingBarScrollButtonBorder = 0;

protected:
    // More than 8 bits per pixel and no high-contrast scheme: the tints of this theme apply.
    static BOOL IsRichColor();
    // White over a dark highlight tint (any channel 100 or less), black over a light one.
    COLORREF TextOnHighlight() const;
    // A one-pixel frame, on glass through the draw manager so that alpha stays right.
    static void DrawFrame(CDC* pDC, const CRect& rect, COLORREF color);
    // The tint of a hot or pressed item and its frame in one step.
    void FillAndFrameHighlight(CDC* pDC, const CRect& rect, CBrush* pBrush);
    // The two bands of a floating or application bar border: outer brush, then the inner one 2 pixels in.
    static void DrawTwoBandBorder(CDC* pDC, CRect borderRect, CRect borderSizes, CBrush* pOuter, CBrush* pInner);
    // Colour, calculator and calendar bars: popup menu bars that lay out cells of their own.
    static BOOL IsPickerBar(const CZUVIPopupMenuBar& menuBar);
    // The stretch of a popup menu's separator line: from past the image column (twice as wide in a
    // menu the frame builds for itself) to the menu's edge less the inset when the given end lies
    // near it. A picker bar keeps the given stretch.
    CRect MenuSeparatorSpan(CZUVIPopupMenuBar& menuBar, CRect rect, int nEdgeInset);
    // The open menu of a menu button outside menus once it shows (visible, or already painted), else null.
    static CZUVIPopupMenu* ShownMenuOf(CZUVIToolbarButton* pButton);
    // A shadow falls beside the button only where its menu casts one of its own, left to right and
    // outside customization.
    BOOL CastsButtonShadow(const CZUVIPopupMenu& menu) const;
    // Whether a chevron's menu (screen rectangle) lies across the chevron's row or column, the
    // chevron's rectangle given in its bar's client coordinates.
    static BOOL ChevronFacesMenu(CZUVIToolbarButton& chevron, CRect rect, const CRect& menuRect);

    // --- visual-style parts shared by the Windows XP and the Office 2003 looks ---
    BOOL HasStyle(ThemeClass themeClass) const { return GetThemeHandle(themeClass) != nullptr; }
    // Writes one colour of the style into its target and answers TRUE; a failed read leaves the
    // target as it was.
    BOOL ReadStyleColor(ThemeClass themeClass, int nPart, int nState, int nProperty, COLORREF& target);
    // A one-pixel frame; with alpha through the draw manager so that the alpha stays right.
    static void DrawStyledFrame(CDC* pDC, const CRect& rect, COLORREF color, BOOL bAlpha);
    // Each draws the style's part, or the look of the base theme without it.
    void DrawStyledStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                     COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText);
    void DrawStyledProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                     BOOL bVertical);
    void DrawStyledExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue);
    void DrawStyledCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    void DrawStyledRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    void DrawStyledControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass);
    void DrawStyledFramedBox(CWnd* pWnd, CDC* pDC, CRect rect);
    // Below 9 bits per pixel or in high contrast the Office XP colour bar.
    void DrawStyledColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart);
    void DrawStyledRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                     BOOL bInfinite);

private:
    static BOOL TintsCaptionTabs();
    static void DrawPaletteBoxLines(CDC* pDC, const CRect& rect, BOOL bTopEdge, BOOL bBottomEdge);
    COLORREF FillToolBoxCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bFocused, BOOL bCollapsible,
                                LONG& textLeft);
    void DrawTasksCollapseGlyph(CDC* pDC, const CRect& glyphRect, BOOL bCollapsed, BOOL bHighlighted);
    void DrawActiveTabOutline(CDC* pDC, const CRect& tabRect, int nTabIndex, CZUVIBaseTabWnd& tabs, CBrush* pFaceBrush,
                              COLORREF black, COLORREF highlight);
    void BuildRichColors();
    void BuildPlainColors();
    void CreateColorObjects(COLORREF clrTabBack);
    void DeleteColorObjects();
};
