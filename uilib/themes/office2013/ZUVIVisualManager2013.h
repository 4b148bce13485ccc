/*
 * Paints the Office looks through three theme classes chained by inheritance: 2013 builds on the
 * Visual Studio 2012 theme, 2016 on 2013 and 2019 on 2016. A drawing or colour call made on the
 * current theme lands on the most derived override, and whatever a class does not override comes
 * from the nearest class above it. The chosen style is static, with one variable for the 2013
 * rules and a second for the 2016 rules, while colours and brushes belong to each theme object.
 * The colour members start as kNoColor, so they have to be filled before painting relies on them.
 */
#pragma once
// The flat Office 2013, 2016 and 2019 looks over the Visual Studio 2012 family: their own styles
// mapped onto its palettes, with an accent colour per style. The application's "Blue", "Gray",
// "White" and "Black" looks are the four Office 2016 styles.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

// Only pointers and references to these classes appear below, so naming them is enough here. Code
// that calls into one of them needs its full definition.
class CZUVIRibbonStatusBar;
class CZUVIRibbonTab;
class CZUVIRibbonCategory;
class CZUVIRibbonPanel;
class CZUVIRibbonPaletteButton;

// Serves both as a look of its own and as the base of the two later ones. A change to an override
// here also reaches 2016 and 2019 wherever they do not override the same method, so check both
// classes below before altering one.
class CZUVIVisualManager2013 : public CZUVIVisualManagerVS2012
{
    // Lets MFC create the theme from its runtime class alone. This needs a constructor that can be
    // called without arguments, which the default on bTemporary provides, and a matching
    // IMPLEMENT_DYNCREATE in one source file.
    DECLARE_DYNCREATE(CZUVIVisualManager2013)

public:
    // SetStyle takes a plain int, so the compiler does not stop a number from the other style
    // enum. The two enums number their looks differently: 2 is DarkGray here but White in
    // Office2016Style, and 1 is LightGray here but DarkGray there.
    enum Office2013Style
    {
        White = 0,
        LightGray = 1,
        DarkGray = 2
    };

    // MFC's dynamic creation passes no argument, so an object made that way has bTemporary as
    // FALSE. The explicit keyword keeps a bare BOOL or int from turning silently into a theme
    // object.
    explicit CZUVIVisualManager2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2013() override;

    // --- styles and accent colours ---
    // Stores the style and rebuilds the current theme's colours when it is of this family.
    static void SetStyle(int nStyle);
    // Static and not virtual, so the class named in the call decides which style is read, not the
    // theme in use. CZUVIVisualManager2013::GetStyle() gives the 2013 value even while a 2016
    // theme is current; CZUVIVisualManager2016 hides this method with its own.
    static Office2013Style GetStyle() { return m_Style; }

    // The 2016 class overrides this too, so for a 2016 or 2019 object this body runs only if that
    // override calls up to it. Any colour set only here depends on that call. The same holds for
    // OnUpdateBarColors and OnUpdateAccentColors.
    void OnUpdateSystemColors() override;
    BOOL IsDarkTheme() override;
    BOOL IsDarkBackgroundStyle() override;
    void OnUpdateBarColors() override;
    BOOL IsAccentColorUsed() override;
    void OnUpdateAccentColors() override;
    // The 2016 and 2019 classes do not override this or the two caption answers after it, so a
    // change here applies to the later looks as well.
    BOOL IsImageAutoRecolor() override;
    BOOL IsModernCaptionStyle() override;
    BOOL IsCaptionBarCloseButtonSeparated() override;
    BOOL IsRibbonButtonFlat() override;
    BOOL IsPropSheetHeaderFlat(CZUVIPropertySheet* pSheet) override;
    BOOL IsPlannerModernLook() override;
    int GetPlannerMonthViewDefaultOption() override;
    DWORD GetPlannerDrawFlags() override;
    BOOL IsGridScrollBarThemed() override;
    BOOL IsRibbonKeyTipLayered() override;
    BOOL IsRibbonCaptionSupported() override;
    BOOL IsDialogBackgroundWhite() override;
    // The ribbon keeps its own caption band while its backstage view is open.
    BOOL IsRibbonOwnCaptionBand() override;

    // --- bars, menus, toolbars and the Outlook-style bar ---
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    BOOL IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd, BOOL bHighlight) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    // Hands back two colours, the return value and clrText. The override in 2016 has the same
    // shape, and a caller must read clrText after the call, not before it.
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    // The rectangle comes by reference here, unlike in the fill method before it, so shrinking or
    // moving it inside also changes the caller's rectangle. Work on a copy if the caller's area
    // must stay as it was.
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    BOOL OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    COLORREF GetStateButtonTextColor(CZUVIStateButton* pButton) override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;

    // --- dialogs and controls ---
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                              BOOL bPressed, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled) override;
    int GetListBoxItemExtraHeight(CZUVIListBox* pListBox) override;
    BOOL IsListBoxSeparatorLine(CZUVIListBox* pListBox) override;
    COLORREF GetListBoxItemTextColor(CZUVIListBox* pListBox, CZUVIGridItem* pItem) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bHighlighted,
                               BOOL bSelected) override;
    // The result goes into the caller's structure, so a field left untouched keeps whatever the
    // caller or a base class put there.
    void GetWinUITilesColors(CZUVIWinUITilesColors& colors) override;
    int OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                                 COLORREF clrValue) override;
    void OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                               COLORREF clrValue) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;

    // --- combo boxes, edits and list boxes ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    COLORREF OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip) override;
    // The list methods get no selection flag while the tree methods further down do, so the flags
    // do not line up: the first BOOL is bFocused for a list but bSelected for a tree. All are
    // plain BOOLs, and a swapped pair compiles. For a tree, TRUE, FALSE, FALSE means selected, not
    // focused and not disabled.
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;

    // --- frame, caption, docking panes and tabs ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, const CString& text,
                               CRect rect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive, BOOL bDisabled,
                                 CPoint point) override;
    void OnFillAutoHideButton(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    COLORREF GetFrameBorderColor(BOOL bActive) override;

    // --- tab windows and tab controls ---
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd,
                          COLORREF clrText) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed) override;
    // Everything after the tab window is both input and output. The two brushes are references to
    // pointers, so an override can point the caller at another brush; that brush must outlive the
    // call, which rules out one local to the method.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                            CPen* pPen) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd) override;
    int GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    // The family paints the whole caption, its buttons included, so it never hands them to the system.

    // --- ribbon and backstage ---
    CSize GetRibbonContextCaptionMargins(CSize& size) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF GetRibbonAreaTextColor() override;
    void OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect, const CString& text) override;
    void OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect) override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonCaptionMDITabHighlighted(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton) override;
    COLORREF GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect) override;

    // --- planner ---
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoLine, BOOL bFourth) override;
    // None of the planner methods in this group is overridden by 2016 or 2019. Under those looks
    // the planner is still painted by this class, by the 2013 style and this class's colour
    // members, so test planner changes under all three.
    void OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime) override;
    // Yields six colours at once: five through the reference parameters and one as the return
    // value. The references are in the order back, second back, frame, selected frame and text,
    // and as all share one type a mistaken order compiles.
    COLORREF GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond, UINT nAppointment,
                                         COLORREF& clrBack, COLORREF& clrSecondBack, COLORREF& clrFrame,
                                         COLORREF& clrSelectedFrame, COLORREF& clrText) override;
    COLORREF GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment) override;
    COLORREF GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker) override;
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                  COLORREF& clrLine) override;
    void OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                       BOOL bSelected) override;
    COLORREF GetPlannerWorkingColor(CZUVIPlannerView* pView) override;
    COLORREF GetPlannerNonWorkingColor(CZUVIPlannerView* pView) override;
    // The planner's colour deepened for today, and paled for headers.
    static COLORREF PlannerTodayColor(COLORREF color);
    // Needs a theme object, unlike PlannerTodayColor, which is static and can be called with only
    // a colour in hand.
    COLORREF PlannerPaleColor(COLORREF color);

    // --- grid ---
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF GetGridHeaderTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bRowHeader) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    COLORREF GetGridGroupByBoxLineColor() override;
    void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnFillGridRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridItemTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected) override;
    BOOL IsGridSelectionFocusFrameShown() override;
    void OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    // Default arguments on a virtual method are taken from the type the call is written against,
    // not from the object's real class. The 2016 override repeats the same two FALSE defaults;
    // keep them equal, or one call would mean different things through different pointer types.
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem = FALSE,
                            BOOL bSortedColumn = FALSE) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    COLORREF GetGridExtraColor() override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;

    // One value shared by all objects of this class and of the classes derived from it. Code in
    // this class reads this variable even when the object is a 2016 or 2019 theme, because their
    // style is a separate variable of the same name. Assigning it directly skips the colour
    // rebuild that goes with SetStyle.
    static Office2013Style m_Style;

    // Held per object, unlike the style, so a newly created theme starts with none of these set.
    // kNoColor marks that state and is not a colour to paint with.
    COLORREF m_clrRibbonPaletteBorder = kNoColor;
    COLORREF m_clrRibbonPaletteButton = kNoColor;
    // The accent colour stays as it is instead of following the accent table.
    BOOL m_bFixedAccent = FALSE;
    // The planner colours are public and inherited, so a derived look can set them without
    // overriding a planner method. As with the others, kNoColor stands until a value is assigned.
    COLORREF m_clrPlannerCaptionText = kNoColor;
    COLORREF m_clrPlannerCaptionTextSelected = kNoColor;
    COLORREF m_clrPlannerHeaderText = kNoColor;
    COLORREF m_clrPlannerHeaderTodayText = kNoColor;
    COLORREF m_clrPlannerAppointmentText = kNoColor;

protected:
    // A list box item its list has switched off.
    static BOOL IsListBoxItemDisabled(const CZUVIListBox* pListBox, int nIndex);
    // The menu glyph variants as the family recolours them.
    static constexpr int kNormalGlyph = 0;
    // These numbers are protected so that the derived looks pick from the same set of variants.
    // Keep the values from 0 to 5 distinct, as an int carries them and no type check would catch a
    // clash.
    static constexpr int kGrayGlyph = 1;
    static constexpr int kDisabledGlyph = 2;
    static constexpr int kWhiteGlyph = 3;
    static constexpr int kLightGrayGlyph = 4;
    static constexpr int kAccentGlyph = 5;
    // The states a frame caption button is drawn in.
    static constexpr int kCaptionNormal = 0;
    // Only normal and pressed have a constant; hovering has none in this set.
    static constexpr int kCaptionPressed = 1;

    // The accent table of the Office looks by index; -1 is the desktop's colorization colour.
    static COLORREF OfficeAccentColor(int nIndex, COLORREF clrCurrent);
    // A large round explorer navigation button, which draws its own face.
    static BOOL IsPlainNavigationButton(CZUVIToolbarButton* pButton);
    // The custom frame colour when one is set, else the style's inactive border.
    COLORREF InactiveFrameBorderColor() const;
    // The text of a checked status-bar element on the dark grey style's black.
    COLORREF CheckedOnBlackText(BOOL bDisabled) const;

private:
    // The private helpers take the tab window by reference whereas the virtual methods receive a
    // pointer. A null pointer therefore has to be dealt with before it is dereferenced for this
    // call, not inside the helper.
    COLORREF PageTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot) const;
    // Takes the caller's clrText by value, as OnDrawTabContent does, so the colour passed in is
    // available as a starting point and the answer comes back only through the return value.
    COLORREF TabContentTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, COLORREF clrText) const;
    // A selected list or tree item's text: the contrast of the accent highlight while focused, else the dialog's.
    COLORREF SelectedItemTextColor(CWnd* pControl, BOOL bFocused);
    // Month captions: today as a band over the top, the selection under it.
    COLORREF FillCompactPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected);
    // The frame of scroll-bar buttons and thumbs that are not pressed.
    COLORREF ScrollPartBorder() const;
    BOOL IsIdleRebarButton(CZUVIToolbarButton* pButton);
    // Static, so the answer cannot depend on the theme object's own colours, only on the button
    // and on static state.
    static BOOL IsToolbarButtonDisabled(CZUVIToolbarButton* pButton);
    COLORREF StateButtonFill(const CZUVIStateButton& button);
    int CaptionGlyphVariant(const CZUVICaptionButton& button, BOOL bDisabled);
    // Has no device context or rectangle, so it can only choose the colour; the painting stays
    // with the caller. Keeping the choice apart lets the state rules change without touching the
    // drawing.
    COLORREF OutlookPageButtonFill(BOOL bHighlighted, BOOL bPressed);
    // This and the three methods after it take nothing and return nothing, so their whole effect
    // lies in the members they write. They are private: the 2016 class cannot run one of them
    // alone and reaches them only through this class's accessible methods.
    void ApplyHighlightColors();
    void ApplySeparatorAndTextColors();
    void ApplyPlannerColors();
    void ApplyCaptionAndDialogColors();
};

// Adds a second style variable and its own colours and brushes on top of the 2013 state, which
// stays in use for everything not overridden here. Both styles have to agree, or inherited
// painting would follow one look and the overrides another.
class CZUVIVisualManager2016 : public CZUVIVisualManager2013
{
    // Each class in the chain needs its own declaration. Without it the object would report its
    // parent's runtime class, and creating a theme from that class would give a 2013 object.
    DECLARE_DYNCREATE(CZUVIVisualManager2016)

public:
    // These names hide the 2013 ones inside this class: a bare White means 2 here but 0 in the
    // base. LightGray is not redeclared, so a bare LightGray still finds the 2013 value 1, the
    // same number as DarkGray here. Qualify the name when the 2013 style is meant.
    enum Office2016Style
    {
        Colorful = 0,
        DarkGray = 1,
        White = 2,
        // The upper end of the values SetStyle maps. SetStyle(4) would leave m_Style holding a
        // number with no enumerator, so a switch over the style needs a default branch, and a new
        // style needs its mapping added along with its name.
        Black = 3
    };

    explicit CZUVIVisualManager2016(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2016() override;

    // --- styles and accent colours ---
    // Stores the style and maps it onto the Office 2013 style and the Visual Studio palette; a
    // value above Black is only stored.
    static void SetStyle(int nStyle);
    // Hides the 2013 method of the same name and reads this class's variable.
    // CZUVIVisualManager2019 declares neither SetStyle nor GetStyle, so calls through it end up
    // here and both looks share one style.
    static Office2016Style GetStyle() { return m_Style; }

    void OnUpdateSystemColors() override;
    // Both darkness answers are replaced because this class has its own set of styles. Black, for
    // one, has no value in the 2013 enum, so the inherited variable alone cannot name it.
    BOOL IsDarkTheme() override;
    BOOL IsDarkBackgroundStyle() override;
    void OnUpdateBarColors() override;
    BOOL IsAccentColorUsed() override;
    void OnUpdateAccentColors() override;
    BOOL IsRibbonButtonFlat() override;
    BOOL IsRibbonCaptionSupported() override;
    BOOL IsDialogBackgroundWhite() override;

    // --- bars, menus, toolbars and the Outlook-style bar ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    // Only the fill of a state button is overridden. Its border and text colour still come from
    // the 2013 class, so a new fill must stay readable with the text colour chosen there.
    BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;

    // --- dialogs and controls ---
    // The dark styles draw their scroll bars: the platform's are white on them.
    BOOL IsOwnerDrawnScrollBar() override;
    // The buttons, thumb and track are overridden together. Dropping one would let the 2013
    // version paint that part by the 2013 style, next to parts painted by this one.
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                              BOOL bPressed, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled) override;
    COLORREF GetDialogTextColor(CDialog* pDialog) override;
    COLORREF GetControlTextColor(CWnd* pControl) override;
    COLORREF GetPrintPreviewFrameColor(BOOL bCurrentPage) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    // The FALSE default is bound by the type the call is made through. An override in a further
    // class should repeat the same default.
    COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE) override;
    void OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect, BOOL bHighlighted,
                                   BOOL bPressed) override;
    // Changes to the rectangle reach the caller, because it is passed by reference. Any inset made
    // for the border also moves what the caller places in it afterwards.
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                BOOL bHighlighted) override;
    COLORREF OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bHighlighted,
                               BOOL bSelected) override;
    BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin) override;
    HBRUSH GetEditBackgroundBrush(CZUVIEdit* pEdit) override;
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    int GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled) override;
    void OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                        BOOL bFocused) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListDisabledTextColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListCommandTextColor(CZUVIPropList* pPropList) override;
    COLORREF OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive) override;
    COLORREF GetPopupWindowTextColor(CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover) override;
    BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    BOOL IsPopupWindowButtonThemed(CZUVIPopupWndButton* pPopupButton) override;
    BOOL OnFillPanelBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine) override;
    COLORREF GetDialogHighlightColor(CWnd* pWnd) override;

    // --- combo boxes, edits and text editors ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    // The selection's back and text colours are asked for separately, here and again for text
    // editors. Change them in pairs and for both values of bFocused, or the text may lose its
    // contrast with the fill.
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bFocused) override;
    COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bFocused) override;
    COLORREF GetTextEditorSelectionBkColor(CZUVITextEditCtrl* pEditor, BOOL bFocused) override;
    COLORREF GetTextEditorSelectionTextColor(CZUVITextEditCtrl* pEditor, BOOL bFocused) override;
    HBRUSH GetTextEditorBkBrush(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorTextColor(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorAltTextColor(CZUVITextEditCtrl* pEditor) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CWnd* pControl) override;
    BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip) override;
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;

    // --- frame, caption, docking panes and tabs ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive, BOOL bDisabled,
                                 CPoint point) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    COLORREF GetFrameBorderColor(BOOL bActive) override;
    // Returns a pointer, so the brush must still exist after the call. A member such as
    // m_brCaptionBack meets this as long as the theme object lives; a brush local to the method
    // would not.
    CBrush* GetCaptionBackgroundBrush(BOOL bActive, BOOL bDialogLike) override;
    void OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nCommandId, int nState, BOOL bActive,
                                BOOL bEnabled) override;
    int GetCaptionSysButtonImageState(int nState, BOOL bActive, BOOL bEnabled) override;
    void OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton) override;
    void OnFillStatusBarFrame(CDC* pDC, CRect rect, BOOL bActive) override;
    COLORREF GetCaptionTextColorOverride(CZUVIRibbonBar* pRibbonBar) override;
    COLORREF OnFillTasksGroupCaption(CDC* pDC, CRect rect, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                     BOOL bSpecial, BOOL bFocused) override;

    // --- tab windows and tab controls ---
    void OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd,
                          COLORREF clrText) override;
    // OnDrawTab itself is not overridden here, so the 2013 class still draws the tab's body while
    // this class supplies the strip behind it and the content on top. A colour changed in one of
    // them has to fit the others.
    void OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect) override;
    COLORREF GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                 BOOL bSeparator) override;

    // --- ribbon and backstage ---
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonColoredCaption() override;
    BOOL IsRibbonMainPanelFramed() override;
    void OnRecolorRibbonImages(CZUVIRibbonBar* pRibbonBar, CZUVIToolBarImages* pImages) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF GetRibbonAreaTextColor() override;
    COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect) override;
    CSize GetRibbonButtonsGroupSize(CSize& size) override;
    int GetRibbonQuickAccessToolBarSpacing(BOOL bValue) override;
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    // Darkness is asked per area of the ribbon, with one method each for the quick access toolbar,
    // tab row, panels, backstage and status bar. That lets a dark tab row stand above light panels
    // in one style, so do not reuse the answer for one area in another.
    BOOL IsRibbonQuickAccessToolBarOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonPanelOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetBackstageTextColor() override;
    COLORREF GetBackstagePageTextColor() override;
    void OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect) override;
    COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
    BOOL IsRibbonStatusBarOnDark(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonMDIButtonsMetric(CZUVIRibbonBar* pRibbonBar, BOOL bActive) override;
    COLORREF GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect) override;
    void OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect) override;
    int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised) override;
    COLORREF GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton) override;
    COLORREF GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    // The three edit methods starting here get the edit window, while the face and frame methods
    // get the ribbon element. TabRowEditOf leads from the window back to its element, so that both
    // routes can apply the same tab-row rule.
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocusedOrReadOnly) override;
    COLORREF GetRibbonEditTextColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled) override;
    COLORREF GetRibbonEditBorderColor(CZUVIRibbonEditCtrl* pEdit) override;
    void OnDrawRibbonComboDropButton(CDC* pDC, CZUVIBaseRibbonElement* pComboBox, CRect rect, BOOL bDisabled,
                                     BOOL bDropped, BOOL bHighlighted) override;
    COLORREF GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement* pComboBox, BOOL bDisabled,
                                           BOOL bHighlighted) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    int OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId, CRect rect) override;
    int OnDrawRibbonAutoHideButton(CDC* pDC, CRect rect, BOOL bHighlighted, COLORREF clrValue,
                                   COLORREF clrText) override;
    COLORREF GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink) override;
    void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton) override;
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    void OnFillRibbonBarExtra(CDC* pDC, CRect rect) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                 BOOL bInfinite) override;
    void OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect) override;

    // --- bars ---
    BOOL IsGridHeaderFlat() override;

    // --- grid ---
    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll) override;
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    COLORREF GetGridGroupByBoxLineColor() override;
    void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL IsGridSelectionFocusFrameShown() override;
    COLORREF GetGridExpandBoxColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bExpanded) override;
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem = FALSE,
                            BOOL bSortedColumn = FALSE) override;
    void OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;
    void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase) override;

    // A separate variable from the 2013 one it hides, shared by all 2016 and 2019 objects. Writing
    // it directly leaves the 2013 style and the palette as they were, since the mapping belongs to
    // SetStyle.
    static Office2016Style m_Style;

    COLORREF m_clrScrollBarThumbPressed = kNoColor;
    COLORREF m_clrScrollBarTrack = kNoColor;
    COLORREF m_clrCaptionBack = kNoColor;
    // Each CBrush owns its system brush and deletes it along with the theme object. MFC expects an
    // empty object when creating a brush, so the old one must be deleted before a style change
    // creates another. Pointers or handles taken from these members become stale at that moment.
    CBrush m_brCaptionBack;
    CBrush m_brCloseButtonHot;
    CBrush m_brCloseButtonPressed;

protected:
    // A rich display in one of the coloured styles (every style but White).
    BOOL IsColoredStyle() const;

private:
    // Static because SetStyle has no theme object to work with. The number cannot simply be copied
    // across: White is 2 here and 0 in the 2013 enum, and Black, 3, has no 2013 counterpart, so
    // each value needs its own case.
    static void MapStyle(int nStyle);
    // The dark styles' own tab text; none where the Office 2013 rule stands.
    COLORREF DarkTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive);
    // Knows only hot and pressed, while the scroll bar methods also receive bDisabled. The
    // disabled case has to be settled by the caller.
    COLORREF ScrollButtonFill(BOOL bHot, BOOL bPressed) const;
    // The fill of a list box item by its state; none for an item neither highlighted nor selected.
    COLORREF ListBoxItemFill(const CZUVIListBox* pListBox, BOOL bHighlighted, BOOL bSelected) const;
    // Fills one half of a spin control as its state asks.
    void FillSpinHalf(CDC* pDC, CZUVISpinButtonCtrl* pSpin, const CRect& half, BOOL bHorizontal, CBrush* pLit,
                      BOOL bDisabled);
    // The dialog text colour of the dialog an alert shows.
    COLORREF PopupDialogTextColor(CZUVIPopupWindow* pPopupWnd);
    BOOL EraseAlertCaptionButton(CDC* pDC, CRect rect, CZUVIPopupWndButton& button);
    // Gives the brush as the result and can set clrText at the same time, so the text colour is
    // chosen for the same button state as the background.
    CBrush* PushButtonBrush(CZUVIButton& button, COLORREF& clrText);
    // Declared but not defined here, which is enough for the signatures below even where it is
    // passed or returned by value. Its definition must come before the body of StateOf and before
    // any call that uses the structure.
    struct XTabState;
    XTabState StateOf(CZUVIRibbonTab& tab, BOOL bActive);
    // Takes the state that StateOf works out, so the tab is examined once and the text rules read
    // the same snapshot. OtherTabText takes no bActive, so the choice between the two must be made
    // before either is called.
    COLORREF ActiveOrDialogTabText(CDC* pDC, CZUVIRibbonTab& tab, const XTabState& state, BOOL bActive,
                                   COLORREF clrText);
    COLORREF OtherTabText(CDC* pDC, CZUVIRibbonTab& tab, const XTabState& state);
    // Expects the bar already known to be a ribbon status bar. OnFillBarBackground receives only
    // the base bar type, so the type has to be checked there before this is called.
    void FillRibbonStatusBar(CDC* pDC, CZUVIRibbonStatusBar* pStatusBar, CRect rect);
    BOOL IsInBackstage(const CZUVIBaseRibbonElement& element) const;
    COLORREF FillTabRowEdit(CDC* pDC, const CZUVIBaseRibbonElement& edit);
    // The ribbon edit an edit window belongs to, when it stands in the coloured tab row; else none.
    const CZUVIBaseRibbonElement* TabRowEditOf(CZUVIRibbonEditCtrl* pEdit);
    // Takes a pointer where FillTabRowEdit takes a reference, so a null element can get as far as
    // this test and has to be considered in it.
    BOOL IsTabRowCombo(const CZUVIBaseRibbonElement* pComboBox);
    COLORREF FillBackstageElement(CDC* pDC, CZUVIBaseRibbonElement& element);
    // A caption button, tab-row element or quick access toolbar button lit in the caption's fills.
    void FillCaptionElement(CDC* pDC, CZUVIBaseRibbonElement& element, BOOL bSoftQAT);
    // FillCaptionElement returns no colour, so the text of a lit caption element is decided here
    // on its own. The two must treat the element's states alike, or the text ends up on a fill it
    // was not chosen for.
    COLORREF CaptionElementText(const CZUVIBaseRibbonElement& element) const;
    // Takes the state as flags instead of an element, so it can serve status bar panes as well as
    // ribbon elements. More than one flag can be set at once, so the order in which they are
    // tested decides the look.
    void FillStatusElement(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bPressed, BOOL bChecked);
    int DropDownArrowVariant(const CZUVIBaseRibbonElement& element) const;
    // The quick access toolbar stands on a dark band.
    BOOL IsQuickAccessToolbarDark() const;
    void FillRibbonBar(CDC* pDC, CZUVIRibbonBar* pRibbon, CRect rect, CRect clipRect, BOOL bNonClient);
    // Colorful, DarkGray and Black each have a method, while White has none and is left with
    // ApplyCommonStyleColors. Members keep their values when the style changes on the same object,
    // so a colour set for one style must be set again or cleared for the next.
    void ApplyColorfulColors();
    void ApplyDarkGrayColors();
    void ApplyBlackColors();
    void ApplyCommonStyleColors();
};

// Adds no data and no style of its own: it reads the 2016 style and colours and changes mainly how
// the ribbon is drawn. A new 2016 style therefore shows up here too and needs checking in both
// looks.
class CZUVIVisualManager2019 : public CZUVIVisualManager2016
{
    DECLARE_DYNCREATE(CZUVIVisualManager2019)

public:
    explicit CZUVIVisualManager2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2019() override;

    // --- bars ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;

    // --- ribbon ---
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    BOOL IsRibbonTabDrawnByTheme(CZUVIRibbonTab* pTab, BOOL bActive) override;
    // The private tab helpers of the 2016 class, StateOf among them, cannot be called from here.
    // This override either does its own work or calls the whole 2016 method.
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised) override;
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton) override;
    // Works by changing the caller's rectangle, passed by reference, so an adjustment here shifts
    // the ribbon drawing that uses the rectangle afterwards. Neither the 2013 nor the 2016 class
    // overrides it.
    void AdjustRibbonBarDrawRect(CZUVIRibbonBar* pRibbonBar, CRect& rect) override;
    void OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                       CZUVIRibbonLabel* pLabel) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;

private:
    // The rectangle is a copy, so it can be narrowed for an underline that does not span the full
    // width without disturbing the caller.
    void DrawTabUnderline(CDC* pDC, CZUVIRibbonTab& tab, CRect rect, BOOL bFullWidth);
    // The 2016 class keeps its FillRibbonBar private, so the 2016 ribbon fill is reachable only
    // through that class's OnFillBarBackground. If both are painted over the same area, the band
    // has to come after that call, or the fill would cover it.
    void FillRibbonCaptionBand(CDC* pDC, CZUVIRibbonBar* pRibbon, CRect rect);
};
