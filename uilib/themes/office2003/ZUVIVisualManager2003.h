#pragma once
// The gradient "Office 2003" look: bars and dock areas in soft gradients, hot, pressed and checked
// items in warm gradient fills, a dark customize button at the end of docked toolbars. A second
// palette follows the Windows XP colour scheme in use (blue, olive green or silver) or is derived
// from the face colour otherwise. Later themes read and overwrite this palette under these names.
// Below 9 bits per pixel or in a high-contrast scheme the operations fall back to the Office XP look.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include <functional>
#include <vector>

class CZUVIToolBar;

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
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetActiveCaptionGradientColor(BOOL bPressed) override;
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnDrawHighlightedFrame(CDC* pDC, int nUnused, CRect rect) override;
    BOOL IsToolbarShapeRounded(CZUVIBaseControlBar* pBar) override;
    int GetCustomizeButtonMenuSize() override;
    BOOL IsPressedButtonContentShifted() override;
    BOOL IsWinXPThemeAvailable() override;

    // --- buttons, edits and small controls ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    BOOL OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE) override;
    // Drawn through the visual styles as the Windows XP look draws them.
    void OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText) override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue) override;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    BOOL DrawComboDropButtonThemed(CDC* pDC, CRect rect) override;
    BOOL DrawComboBorderThemed(CDC* pDC, CRect rect) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    void OnFillColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                 BOOL bInfinite) override;
    void OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode) override;

    // --- menus and tooltips ---
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;
    int OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip) override;

    // --- tab windows and tab controls ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                   CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState) override;
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    BOOL IsHotTabRedrawOnLeave() override;
    BOOL IsDockingTabsFlat() override;

    // --- Outlook bar, docking aids, status bar and popup windows ---
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton) override;
    void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                    CZUVIAutoHideButton* pButton) override;
    void GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder) override;
    COLORREF GetSmartDockingHighlightColor() override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                   UINT nPaneStyle) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect) override;
    void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    COLORREF GetPopupWindowBorderColor() override;
    void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd, int nCornerSize) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive) override;
    BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;

    // --- tasks pane, headers, property lists and colour sets ---
    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                 BOOL bCollapsible) override;
    // The tasks pane asks through this to fill a group's task area.
    void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted) override;
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                BOOL bHighlighted) override;
    void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending) override;
    COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                        BOOL bFocused) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    void GetWinUITilesColors(CZUVIWinUITilesColors& colors) override;

    // --- grid ---
    void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue) override;
    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll) override;
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending) override;
    void OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    void OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase) override;

    // --- ribbon ---
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect) override;
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    void OnDrawRibbonSeparator(CDC* pDC, int nSeparator, CRect rect, BOOL bHorizontal) override;
    COLORREF GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;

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
    // The toolbar's own vertical gradient: the dark colour at the bottom, the light one at the top.
    void FillToolBarGradient(CDC* pDC, const CRect& rect);
    // The sort mark of headers and grids: a large arrow that reads on the face behind it.
    static void DrawSortMark(CDC* pDC, const CRect& rect, BOOL bUp);
    // White over a dark fill (any channel 100 or less), black over a light one.
    static COLORREF TextOnFill(COLORREF fill);
    // A visual-style colour of a theme class, part, state and property; the system colour when the
    // class is not open or the style does not answer.
    COLORREF GetThemedColor(ThemeClass themeClass, int nPart, int nState, int nProperty, int nFallbackIndex) const;
    // A group box whose frame sits at half the caption's height and breaks under the caption; the
    // theme draws the frame, the group its caption. Answers what the group's caption drawing answers.
    int DrawGroupBox(CDC* pDC, CZUVIGroup& group, CRect rect, const CString& text,
                     const std::function<void(const CRect& frame)>& drawFrame);
    // Paints the tabs area again behind a tab button, in the button's own coordinates.
    void EraseTabsAreaBehind(CDC* pDC, const CRect& rect, CZUVIButton& button, CZUVIBaseTabWnd& tabs);

private:
    friend class CZUVIVisualManager2003TestAccess;

    // Under a toolbar's borders: the bottom line of the cut shape and the customize button's part.
    void DrawToolBarEnd(CDC* pDC, CZUVIToolBar& toolBar, const CRect& rect, BOOL bCutShape);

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

    // The slanted tabs of style-4 tab windows, cut at the right end of the tabs area.
    struct XOneNoteTab
    {
        std::vector<CPoint> points;
        BOOL bClipped = FALSE;
    };
    struct XTabColors
    {
        COLORREF face = kNoColor;
        COLORREF dark = 0;
        COLORREF light = 0;
        COLORREF upper = 0;
    };
    static XOneNoteTab OneNoteTabShape(const CRect& tab, int right, BOOL bTop);
    XTabColors OneNoteTabColors(CZUVIBaseTabWnd& tabs, int nTab, BOOL bActive);
    void DrawOneNoteTabOutline(CDC* pDC, const CRect& tab, const XOneNoteTab& shape, int right, BOOL bTop);
    static void JoinOneNoteTabToPage(CDC* pDC, const CRect& tab, int right, COLORREF face, BOOL bTop);
    void DrawOneNoteTabContent(CDC* pDC, CRect tab, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs, int right);
    XTabColors RibbonTabColors(const CZUVIRibbonTab& tab, BOOL bActive, BOOL bHot);
    int FillToolBoxPageCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bWindowCaption, BOOL bCollapsible);
    void FillTasksGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group);
    COLORREF TasksGroupTextColor(const CZUVITasksPaneGroup& group, BOOL bHot) const;
};
