/*
 * Declares a theme that keeps the 2007 painters and replaces those where the 2010 look differs.
 * OnUpdateSystemColors drives loading: it resets the members below, and the parse overrides fill
 * them again from the style document, after which the drawing overrides can use them. The scheme
 * number is a static of this class, whereas the module and image prefix are shared with the base,
 * so releasing or switching a style affects both classes. Renderers that can take the accent
 * colour come in pairs, a source and a tinted copy, and TintedRenderer chooses between them.
 */
#pragma once
// The skinned "Office 2010" look: the Office 2007 machinery with documents of its own (three colour
// schemes, version 2010, type 30), a one-piece ribbon panel, the backstage view's buttons and
// separators, and an accent colour (the theme option) that recolours the application button and the
// backstage buttons.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

class CZUVICaptionBar;
class CZUVIRibbonTab;

class CZUVIVisualManager2010 : public CZUVIVisualManager2007
{
    DECLARE_DYNCREATE(CZUVIVisualManager2010)

public:
    // The values index the list of resource name prefixes in GetStyleResourceName, so a new scheme
    // needs an entry there at the same position.
    enum Style
    {
        Office2010_Blue = 0,
        Office2010_Silver = 1,
        Office2010_Black = 2
    };

    // The default argument is needed by DECLARE_DYNCREATE, whose CreateObject constructs the theme
    // without arguments.
    explicit CZUVIVisualManager2010(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2010() override;

    // Calls itself once more through SetStyle when the style module has not been found yet, so
    // anything added to it must bear running nested.
    void OnUpdateSystemColors() override;
    // Also drops the tinted copies, which is why the option should be changed through this method
    // and not by writing the member.
    void SetThemeOption(int nValue) override;
    // A new image, colour or cache member of this class has to be added here too, or it would
    // survive a change of scheme.
    void ResetStyleResources() override;
    BOOL IsNewLook() override;
    // Answers FALSE for a document of any version but 2010.
    BOOL ParseStyleVersion(const CString& strItem) override;
    BOOL ParseStyleRibbon(const CString& strItem) override;

    // --- scheme and style module (the module and image prefix are the Office 2007 statics) ---
    static BOOL SetStyle(int nScheme);
    // Returns this class's number only; the 2007 theme keeps a separate one.
    static int GetStyle() { return m_nStyleScheme; }
    // Static methods are not virtual: the class named in the call decides which version runs, and
    // only this one also sets the 2010 scheme back to silver.
    static void ReleaseStyleModule();
    static CString GetStyleResourceName(int nScheme);

    // Hides the base's member of the same name. Code in the 2007 class still reads its own number,
    // and code here must qualify the name to reach that one.
    static int m_nStyleScheme;

    // Additions of one context colour to its Office 2007 record.
    struct ContextCategoryExtra
    {
        CZUVIControlRenderer rndSeparator;
        CZUVIControlRenderer rndPanel;
        CZUVIControlRenderer rndTabGlow;
        // Depends on rndPanel, so both are emptied in the same step of the reset.
        CZUVIBitmapCache cachePanel;
    };

    // --- style members of this look ---
    CZUVIToolBarImages m_imgRibbonMinimizeIcon;
    CZUVIControlRenderer m_rndRibbonCategoryTabFrame;
    // Takes the place of the base's separate top and bottom panel images, which are emptied after
    // the ribbon section has been read.
    CZUVIControlRenderer m_rndRibbonPanelBack;
    CZUVIControlRenderer m_rndRibbonBtnGroupSeparator;
    // The source of a tinted copy; it stays in its original colours, so that a later accent can be
    // applied from scratch.
    CZUVIControlRenderer m_rndBackstageBtnNormal;
    CZUVIControlRenderer m_rndBackstageBtnView;
    CZUVIToolBarImages m_imgBackstageViewIcon;
    CZUVIToolBarImages m_imgBackstageListIcon;
    CZUVIToolBarImages m_imgBackstageSepHorz;
    CZUVIToolBarImages m_imgBackstageSepVert;
    CZUVIControlRenderer m_rndBackstagePanelBack;
    // The four text colours are kNoColor only between a reset and the next reading of the ribbon
    // section, which first sets them to toolbar defaults.
    COLORREF m_clrBackstageText = kNoColor;
    COLORREF m_clrBackstageTextHighlighted = kNoColor;
    COLORREF m_clrBackstageTextActive = kNoColor;
    COLORREF m_clrBackstageTextDisabled = kNoColor;
    CZUVIControlRenderer m_rndBackstageBtnPush;
    CZUVIBitmapCache m_cacheRibbonPanelBack;
    // One record per context colour, in the order of the image prefixes the parser uses.
    ContextCategoryExtra m_ctxCategoryExtra[kContextCategoryColors];
    // The three tinted copies stay empty until TintedRenderer first needs them with an accent set.
    // An empty copy is the signal to build it, so no separate flag records whether it is up to
    // date.
    CZUVIControlRenderer m_rndRibbonBtnMainTinted;
    CZUVIControlRenderer m_rndBackstageBtnNormalTinted;
    CZUVIControlRenderer m_rndBackstageBtnViewTinted;

    // The renderer to draw: the source, or its copy in the accent colour while one is set.
    CZUVIControlRenderer& TintedRenderer(CZUVIControlRenderer& source, CZUVIControlRenderer& tinted);

private:
    // Runs after the 2007 reader and expects the toolbar text colours to be set, because the
    // backstage defaults are copied from them.
    void ParseRibbonAdditions(const CString& strItem);
    void ParseRibbonContextAdditions(const CString& strContext);
    // Takes the ribbon section's open manager, not the backstage text, and cuts its own tag out of
    // it.
    void ParseBackstage(CZUVITagManager& tags);
    void CleanTintedRenderers();

    // --- bars, menus, captions, lists ---
public:
    // A horizontal separator of the backstage: a fill in the light separator colour with the
    // separator image tiled along its middle row.
    virtual void OnDrawSeparatorGradient(CDC* pDC, CRect rect, BOOL bHorizontal);
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    int GetMessageBarMargin() override;
    int GetOutlookBarSplitterHeight() override;
    void OnDrawOutlookBarFrame(CDC* pDC, CRect rect) override;
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine) override;
    COLORREF GetSpinButtonBorderColor(CZUVISpinButtonCtrl* pSpin) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;

    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton) override;
    void OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                      BOOL bHighlighted) override;
    // Two colours go back to the caller, one as the result and one through clrText.
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    // The rectangle is passed by reference, unlike in the neighbouring painters, so a change made
    // to it reaches the caller.
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;

private:
    // The horizontal backstage separator image repeated along a band, the last copy cut to fit.
    void TileBackstageSeparator(CDC* pDC, const CRect& band);
    void DrawPopupMenuSeparator2010(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect);
    // A caption bar drawn in a colour of its own (its message area colour), kNoColor for none.
    static COLORREF CaptionBarOwnColor(const CZUVICaptionBar* pCaptionBar);

    // --- controls: push buttons, lists, trees, calendar and tiles ---
public:
    // clrText is a reference, so the text colour can be handed back along with the BOOL result.
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    void OnDrawControlSeparator(CDC* pDC, CWnd* pControl, CRect rect, BOOL bHorizontal) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bHighlighted,
                               BOOL bSelected) override;
    // The list asks only for its selected items.
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    // Gets the same flags as the background query above; the two should decide by the same
    // conditions, or text and background may stop matching.
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    // Pairs with GetTreeControlBkColor in the same way, with the selected state as an extra flag.
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    // The caller owns the colour structure and passes it in by reference to be filled or adjusted.
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    void GetWinUITilesColors(CZUVIWinUITilesColors& colors) override;

    // --- planner and grid ---
public:
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoBorder, BOOL bHorizontal) override;
    void OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem,
                            BOOL bSortedColumn) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;

private:
    // The text of a selected item of a grid that lost the focus, or the base's text colour.
    COLORREF InactiveGridSelectionText(CZUVIGridCtrl* pGrid, COLORREF clrBase) const;

    // --- ribbon and backstage ---
public:
    BOOL GetRibbonDefaultCaptionOption() override;
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    int GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect) override;
    int GetRibbonQuickAccessToolBarOffset() override;
    int GetRibbonQuickAccessToolBarRightMargin() override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    int OnDrawRibbonContextCaptionText(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption, const CString& text,
                                       CRect rect, BOOL bGlass, BOOL bGlow) override;
    BOOL IsBarEmptyAreaCaption() override;
    BOOL IsDarkColorScheme() override;
    int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised) override;
    // The size travels both ways, through the reference and as the result, so the two should
    // agree.
    CSize GetRibbonMinimizeButtonImageSize(CSize& size) override;
    int GetRibbonButtonsGroupHorzMargin() override;
    BOOL IsRibbonElementGroupDrawn() override;
    void OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect) override;
    int GetRibbonTabsExtraHeight() override;
    void OnDrawRibbonBarBottomLine(CDC* pDC, CRect rect) override;

    void OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton) override;
    void OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                       CZUVIRibbonLabel* pLabel) override;
    void OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect, CRect textRect) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    void OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect) override;
    void OnFillRibbonBarFrameBackground(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;

private:
    // The glow renderer is passed in, so the caller picks the context colour's record and this
    // needs no index.
    void DrawContextTabGlow(CDC* pDC, const CRect& tabRect, CZUVIControlRenderer& glow);
    BOOL DrawRibbonCaptionQATFrame(CDC* pDC, CZUVIRibbonBar& bar, BOOL bActive);

    // --- ribbon buttons ---
public:
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocusedOrReadOnly) override;

private:
    COLORREF FillBackstageButton(CDC* pDC, CZUVIBaseRibbonElement& element);
    // Private, like the backstage helper above: both take a reference, so the caller must have
    // ruled out a null element first.
    COLORREF FillGroupedButton2010(CDC* pDC, CZUVIBaseRibbonElement& element);
};
