/*
 * Declares a theme that keeps its palette in members and overrides the 2008 theme's queries and
 * drawing operations. OnUpdateSystemColors builds the palette, from the constructor and again
 * after each colour change, and the other operations work from the result. The colours are plain
 * values, while the brushes own GDI handles that are replaced on a rebuild. A brush without a
 * handle means that its part of the palette has not been built, and some queries use exactly that
 * as their test for falling back. OnFillFrameBackground is the one drawing operation introduced
 * here as a new virtual, so a derived theme can replace the background alone.
 */
#pragma once
// The "Visual Studio 2010" look: a dark blue dotted background behind every bar, tab strip and
// splitter of the main frame, with light captions, tabs and menus over it.
// Below 9 bits per pixel or in a high-contrast scheme the operations fall back to the 2008 look.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"

#include <functional>

// Used here only through a pointer, in FillMenuBarButton, so a forward declaration is enough and
// the button's header stays out of this one.
class CZUVIToolbarMenuButton;

// An object holds CBrush members and so cannot be copied; its handles are deleted along with it.
// Brushes and pointers handed out by the queries are on loan from the theme or from ZUVIGlobalData
// and remain their property.
class CZUVIVisualManagerVS2010 : public CZUVIVisualManagerVS2008
{
    // Lets MFC create the theme from its runtime class, which needs a constructor callable without
    // arguments. The default value of bTemporary provides it.
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2010)

public:
    // Marked explicit because BOOL is an int, and any integer could otherwise turn silently into a
    // theme. The palette is ready when the constructor returns.
    explicit CZUVIVisualManagerVS2010(BOOL bTemporary = FALSE);
    // Also takes back the tint of the shared white menu glyphs, so destroying a theme has an
    // effect beyond the object itself.
    ~CZUVIVisualManagerVS2010() override;

    // --- colours, brushes and the answers that are only colours or sizes ---
    void OnUpdateSystemColors() override;
    // Changes the global bar colours and the face brush rather than members of this class. The
    // list, tree and grid caption queries read those globals, so their answers depend on this
    // having run.
    void OnUpdateBarColors() override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    // Both references are set on every path, and the returned brush has the colour given in
    // clrBackground, so an edit's text background and its empty area match.
    HBRUSH GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBackground) override;
    BOOL IsToolbarCtlColorThemed() override;
    // Outlook buttons are left out of this theme's rule and take the XP theme's colour.
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    COLORREF GetDisabledTextColor() override;
    int GetDockingPaneCaptionExtraHeight() override;
    // All the arguments by reference are outputs. pFaceBrush may come back pointing at
    // m_brFrameBack, which has no colours of its own, so it needs the DC's text and background
    // colours set before use.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    int GetTabHorzPadding(CZUVIBaseTabWnd* pTabWnd) override;
    int GetDockingTabsBordersSize() override;
    int GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd) override;
    // Answers 3 or -1 on a rich display. Since -1 is a possible answer, the result should not be
    // added to a size unchecked.
    int GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    CSize GetButtonExtraSize() override;
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    // Ignores its arguments here: the text colour is the same with and without focus, as both
    // backgrounds from GetListControlItemBkColor suit it.
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    // Gives kNoColor for an item that is not selected, so a caller needs a background of its own
    // for that case.
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    int GetOptionalMetric() override;
    COLORREF GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton) override;
    COLORREF GetAutoHideButtonBorderColor(CZUVIAutoHideButton* pButton) override;
    int GetSmartDockingStyle() override;
    BOOL IsTextEditorDefaultLook() override;
    // Asks whether the header brush exists instead of testing the colour depth, unlike most
    // queries here.
    COLORREF GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    HBRUSH GetDialogBackgroundBrush(CDialog* pDialog) override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    // clrBrush is left untouched for a disabled slider on a rich display, so pass in an
    // initialised value.
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    // Needs the link's parent bar to decide: a link without a parent, or on a bar other than the
    // ribbon status bar, gets the 2008 colour.
    COLORREF GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink) override;
    COLORREF GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetMDIClientBackgroundColor(CWnd* pMDIClient) override;
    BOOL IsControlSeparatorDrawnByTheme() override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    // The argument is overwritten as well as returned, so a caller that still needs the old
    // padding must copy it first.
    CRect GetMenuItemPadding(CRect& padding) override;

    // --- tabs and the MDI area ---
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                         CPen* pPen) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabScrollArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected, BOOL bHot,
                          BOOL bPressed, BOOL bSeparator) override;
    void OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected) override;
    BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed) override;
    void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                            CPen* pPen) override;

    // --- captions, panes, frames and the ribbon ---
    void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                    CZUVIAutoHideButton* pButton) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    void OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide) override;
    // rect is a reference, unlike the rectangles of most drawing operations here, so a change made
    // to it reaches the caller.
    void OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    COLORREF OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;

    // --- bars, menus and highlighted items ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState) override;

    // --- combo boxes, edits, buttons and other controls ---
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    void OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bDisabled) override;
    int OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    void OnDrawControlSeparator(CDC* pDC, CWnd* pControl, CRect rect, BOOL bHorizontal) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    void OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    // nSeparator is passed by reference as well, so the caller's variable is open to change while
    // the header is filled.
    void OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect, int& nSeparator) override;
    void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue) override;
    void OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook, BOOL bEnabled,
                                   BOOL bPressed, BOOL bHighlighted) override;
    COLORREF OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook, BOOL bEnabled,
                                        BOOL bPressed, BOOL bHighlighted) override;

    // --- grid ---
    void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue) override;
    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    void OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    COLORREF OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    // Default arguments are chosen by the static type at the call, not by the override that runs.
    // They should equal those of the base declaration, or the same call would mean different
    // things through a base pointer and a pointer to this class.
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem = FALSE,
                            BOOL bSortedColumn = FALSE) override;
    COLORREF OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;
    void OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;

    // The dotted background in bands laid against the active frame, so that it runs on unbroken
    // from one window to the next; without a window the bands fill the rectangle.
    virtual void OnFillFrameBackground(CDC* pDC, CRect rect, CWnd* pWnd);

    // A brush with the text colour that reads on it.
    struct XBrushWithText
    {
        // Makes the struct impossible to copy, which is why GridSelectionBrush hands it out by
        // reference.
        CBrush brush;
        // BuildOwnColors sets only the brushes of the two grid selections, so this black is the
        // text colour that goes with their light blue fills.
        COLORREF clrText = RGB(0, 0, 0);
    };

    // The one-bit dot pattern, built only on a rich display. Set the DC's text colour for the dots
    // and its background colour for the ground before filling with it, as OnFillFrameBackground
    // does.
    CBrush m_brFrameBack;
    COLORREF m_clrCaptionActive1 = 0;
    COLORREF m_clrCaptionActive2 = 0;
    // Doubles as the dark end of the inherited highlight gradient, so a change here also recolours
    // focused list and tree selections.
    COLORREF m_clrCaptionActive3 = 0;
    // Also used as the menu image margin. The 0 is only a starting value; look at m_brHeader to
    // learn whether a real colour has been set.
    COLORREF m_clrHeader = 0;
    // Made right after m_clrHeader, so a handle here proves that the colour is valid.
    CBrush m_brHeader;
    CBrush m_brRibbonStatusBar;
    COLORREF m_clrMenuBarGradientStart = 0;
    // Besides ending the menu bar gradient, this is the colour of the checked document tab in a
    // ribbon caption.
    COLORREF m_clrMenuBarGradientEnd = 0;
    COLORREF m_clrHotTabDark = 0;
    COLORREF m_clrHotTab = 0;
    // Copied to the inherited separator colour and its pen, so borders and separators share one
    // shade.
    COLORREF m_clrControlBorder = 0;
    COLORREF m_clrControlBorderDisabled = 0;
    COLORREF m_clrComboItemArea = 0;
    // Must match m_brEditBackDisabled, because GetToolbarEditColors returns both of them for one
    // disabled edit.
    COLORREF m_clrEditBackDisabled = 0;
    CBrush m_brEditBackDisabled;
    CBrush m_brEditBack;
    // The inactive pair is copied into the caption bar gradient, and from there on the copies are
    // independent: setting this later changes nothing until the palette is rebuilt.
    COLORREF m_clrCaptionInactive1 = 0;
    COLORREF m_clrCaptionInactive2 = 0;
    // Empty on a plain display, where OnUpdateSystemColors deletes it. That emptiness sends
    // GetDialogBackgroundBrush to the 2008 theme, so do not create it elsewhere without regard to
    // the colour depth.
    CBrush m_brDialogBack;
    // Built from the focused editor selection colour, RGB(173, 195, 232), and without a handle
    // until the first rich display.
    XBrushWithText m_brGridSelection;
    // Built from the paler unfocused editor selection colour, RGB(202, 213, 242).
    XBrushWithText m_brGridSelectionLight;
    CBrush m_brAutoHideButton;
    COLORREF m_clrMenuGradientEnd = 0;
    // Starts at kNoColor because 0 would already be a real colour, black. BuildInheritedColors
    // then copies m_clrCaptionInactive1 into it.
    COLORREF m_clrHighlightBase = kNoColor;  // highlight of ribbon and grid selections
    // Starts at kNoColor for the same reason and later takes the value of m_clrCaptionInactive2.
    COLORREF m_clrBackstageItem = kNoColor;

private:
    // Active: the warm gradient split in two; inactive: the blue one. The text colour that reads on it.
    COLORREF FillCaption(CDC* pDC, const CRect& rect, BOOL bActive);
    // Fills inside a round rectangle with small corners and outlines it with larger ones.
    static void FillRounded(CDC* pDC, const CRect& rect, COLORREF clrBorder, const std::function<void()>& fill);
    void FillPopupMenu(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, const CRect& clientRect);
    void FillMenuBarButton(CDC* pDC, CZUVIToolbarMenuButton* pButton, CRect rect, BOOL bOpen);
    // Bundles the two things that decide how a push button looks, so that PushButtonFace can
    // return them together.
    struct XButtonFace
    {
        // A plain pointer that deletes nothing, so the brush it names has to outlive the struct.
        CBrush* pFill;
        COLORREF clrFrame;
    };
    XButtonFace PushButtonFace(CZUVIButton* pButton);
    BOOL HasGridSelectionBrushes() const;
    // The focused grid's selection, or the lighter one of a grid without the focus.
    const XBrushWithText& GridSelectionBrush(const CZUVIGridCtrl* pGrid) const;
    void FillGridHeader(CDC* pDC, const CRect& rect);
    COLORREF ControlBorderColor(BOOL bDisabled, BOOL bHot) const;
    COLORREF FillPropListButton(CDC* pDC, const CRect& rect, BOOL bPressed, BOOL bHighlighted);
    static void DrawExpandedBox(CDC* pDC, CRect box, COLORREF color);
    static void DrawCollapsedBox(CDC* pDC, CRect box, COLORREF color);
    // May be repeated: each brush is emptied before it is made again, so a rebuild leaks no
    // handles. Call it before BuildInheritedColors, which reads its results.
    void BuildOwnColors();
    // Overwrites members the 2008 theme has just set, so it belongs after the base class's
    // OnUpdateSystemColors.
    void BuildInheritedColors();
    // MDI document tabs that stand on the frame background: neither flat nor style 4 or 5, and in a
    // dialog only when it follows the theme.
    static BOOL IsTabStripOnFrame(CZUVIBaseTabWnd* pTabWnd);
    // The same tabs outside dialogs, which take this theme's tab metrics.
    static BOOL IsDocumentTabLook(CZUVIBaseTabWnd* pTabWnd);
    // The active tab's own colour, else the light menu colour, or the highlight in the active group.
    COLORREF ActiveTabColor(const CZUVIBaseTabWnd& tabs, int nTabIndex) const;
    // The filled and outlined shape of an active, hot or coloured tab; TRUE when its fill is light.
    BOOL DrawTabShape(CDC* pDC, const CRect& tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd& tabs);
    void FillActiveTab(CDC* pDC, CRect rect, const CZUVIBaseTabWnd& tabs, int nTabIndex);
    BOOL FillInactiveTab(CDC* pDC, const CRect& rect, COLORREF clrOwn, BOOL bTop);
    void FillTabOutline(CDC* pDC, const CRect& rect, DWORD dwAlignment, COLORREF color);
    COLORREF TabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot, BOOL bLight) const;
    // Static because the answer depends on the grid alone; it decides whether GetGridCaptionBrush
    // uses this theme's brush.
    static BOOL HasOwnCaptionColors(CZUVIGridCtrl* pGrid);
    // Accepts a null button and a button without a pane, and answers FALSE for both, so
    // GetAutoHideButtonBorderColor can pass its argument on unchecked.
    static BOOL IsAutoHidePaneShown(CZUVIAutoHideButton* pButton);
};
