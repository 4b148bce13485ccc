/*
 * Holds two sets of the skin's pieces, the images and colours as read and the ones painted with,
 * and overrides the drawing hooks of the Office 2007 theme. Data runs one way: the ReadCarbon
 * methods fill the Src members, the link tables carry them through ShiftColor to their
 * destinations, and the drawing methods paint with the destinations, many of which are inherited.
 * The current shift and the link tables are the state that loading and tinting share. The order
 * matters: sources first, then links, then the GDI objects made from linked colours. Where the
 * style is not in force, the overrides for bars and menus hand over to a base theme.
 */
#pragma once
// The dark "Carbon" look: the black Office 2007 scheme loaded in full, then the Carbon style document
// read into source members of this theme, which two fixed tables of links copy over the Office 2007
// members and the global colours. Every linked colour and every non-grey pixel of a linked image goes
// through a hue rotation and a saturation offset, so the whole skin can be tinted without a reload.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include <vector>

// Both types appear below only as references in parameter lists, so naming them is enough here. A
// .cpp that looks inside either one has to include its full definition.
class CZUVIBrush;
struct CZUVINcWindow;

// To add a themed value, declare a source member, read it in the matching section method and link
// it to the member or global colour that the drawing code uses. A source without a link stays out
// of reach of the tint.
class CZUVIVisualManagerCarbon : public CZUVIVisualManager2007
{
    // Creation by runtime class calls the constructor without arguments, so bTemporary has to keep
    // its default value or this macro's code stops compiling.
    DECLARE_DYNCREATE(CZUVIVisualManagerCarbon)

public:
    // Copies the pixels of the source into the destination, recoloured.
    struct XLinkImages
    {
        // Both pointers are borrowed: a link owns neither store, and each must outlive the table
        // that lists it. Source and destination have to be different stores, or a second tint
        // would start from pixels that are already tinted.
        CZUVIToolBarImages* pSrc;
        CZUVIToolBarImages* pDst;
    };
    // Copies the source colour into the destination, recoloured unless it is "no colour".
    struct XLinkColors
    {
        // The address of the colour is kept, not its value, so a link set up before the document
        // is read still picks up the value read later.
        COLORREF* pSrc;
        COLORREF* pDst;
    };

    // Marked explicit so that a plain BOOL cannot turn into a theme object by accident.
    explicit CZUVIVisualManagerCarbon(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerCarbon() override;

    void OnUpdateSystemColors() override;
    void ResetStyleResources() override;
    // Rotates the hue (degrees) and offsets the saturation of everything linked; the sources stay.
    virtual void SetHueSaturationOffsets(double dblHue, double dblSaturation);
    // Starts from the Src members on each run, so the tints of earlier runs do not pile up in the
    // destinations. Anything written straight into a linked destination is lost at the next run;
    // change the source instead.
    virtual void ApplyStyleLinks();

    // This and the module selection are static, so they can be called before a theme object exists
    // and cannot depend on the state of one.
    static CString GetStyleResourceName();
    static BOOL SelectStyleModule();
    // The colour after the rotation and offset; the lightness never changes.
    static COLORREF ShiftColor(COLORREF color, double dblHue, double dblSaturation);

    // --- sources, as the Carbon document gives them ---
    CZUVIControlRenderer m_ctrlMainBorderCaptionSrc;
    // The sides and the top and bottom edges have stores of their own, apart from the caption and
    // the whole border, so that each can be drawn as a separate strip.
    CZUVIControlRenderer m_ctrlMainBorderLSrc;
    CZUVIControlRenderer m_ctrlMainBorderRSrc;
    CZUVIControlRenderer m_ctrlMainBorderTBSrc;
    CZUVIControlRenderer m_ctrlMainBorderSrc;
    CZUVIControlRenderer m_ctrlMDIChildBorderSrc;
    CZUVIControlRenderer m_ctrlMiniBorderCaptionSrc;
    CZUVIControlRenderer m_ctrlMiniBorderTBSrc;
    CZUVIControlRenderer m_ctrlMiniBorderSrc;
    CZUVIControlRenderer m_ctrlDialogBorderSrc;
    CZUVIControlRenderer m_ctrlSysBtnBackSrc[2];
    CZUVIControlRenderer m_ctrlSysBtnBackCloseSrc[2];
    // The name of a source does not tell where it ends up. The status bar is painted with the
    // inherited m_rndStatusBarBack and m_rndStatusBarBackExt, toolbar buttons with m_rndToolBarBtn
    // and popup frames with m_rndPopupBorder, so look up the link, not a member of the same name
    // without Src.
    CZUVIControlRenderer m_ctrlStatusBackSrc;
    CZUVIControlRenderer m_ctrlStatusBackExtSrc;
    CZUVIControlRenderer m_ctrlMenuBarBtnSrc;
    CZUVIControlRenderer m_ctrlPopupBorderSrc;
    CZUVIToolBarImages m_ToolBarGripperSrc;
    CZUVIToolBarImages m_ToolBarTearSrc;
    CZUVIToolBarImages m_StatusPaneBorderSrc;
    CZUVIToolBarImages m_StatusSizeBoxSrc;
    CZUVIControlRenderer m_ctrlToolBarBtnSrc;
    CZUVIControlRenderer m_ctrlMenuItemBackSrc;
    CZUVIToolBarImages m_MenuItemMarkerCSrc;
    CZUVIToolBarImages m_MenuItemMarkerRSrc;
    CZUVIControlRenderer m_ctrlRibbonBtnPushSrc;

    // The defaults matter: a colour left at kNoColor goes through its link without a recolour, so
    // the destination receives kNoColor too. Drawing code can test for that marker and choose a
    // fallback, as OnDrawMenuLabel does for the menu group text.
    COLORREF m_clrSrcBarFace = kNoColor;
    COLORREF m_clrSrcActiveCaption = kNoColor;
    COLORREF m_clrSrcInactiveCaption = kNoColor;
    COLORREF m_clrSrcBarShadow = kNoColor;
    COLORREF m_clrSrcBarDkShadow = kNoColor;
    COLORREF m_clrSrcBarLight = kNoColor;
    COLORREF m_clrSrcFloatToolBarBorder = kNoColor;
    // Three pairs for three degrees of emphasis. The menu scroll buttons, for example, use the
    // plain highlight pair at rest and the checked pair when highlighted, so a change to one pair
    // shows in more than one state.
    COLORREF m_clrSrcHighlightGradientDark = kNoColor;
    COLORREF m_clrSrcHighlightGradientLight = kNoColor;
    COLORREF m_clrSrcHighlightDnGradientDark = kNoColor;
    COLORREF m_clrSrcHighlightDnGradientLight = kNoColor;
    COLORREF m_clrSrcHighlightCheckedGradientDark = kNoColor;
    COLORREF m_clrSrcHighlightCheckedGradientLight = kNoColor;
    COLORREF m_clrSrcPressedButtonBorder = kNoColor;
    COLORREF m_clrSrcDlgBackColor = kNoColor;
    COLORREF m_clrSrcDlgButtonsAreaColor = kNoColor;
    // A whole parameter set instead of a single colour, since a tooltip has a fill, a gradient end
    // and a border. The caption bar's message area borrows the same three when it has no colour of
    // its own.
    CZUVIToolTipParams m_ToolTipParamsSrc;
    COLORREF m_clrSrcMainClientArea = kNoColor;
    COLORREF m_clrSrcMenuLight = kNoColor;
    COLORREF m_clrSrcMenuRarely = kNoColor;
    COLORREF m_clrSrcMenuBorder = kNoColor;
    COLORREF m_clrSrcMenuItemBorder = kNoColor;
    // The gutter pair starts from kColorNotSet, the same marker as its destinations
    // m_clrMenuGutterLight and m_clrMenuGutterDark, where the neighbouring colours start from
    // kNoColor.
    COLORREF m_clrSrcMenuGutterLight = kColorNotSet;
    COLORREF m_clrSrcMenuGutterDark = kColorNotSet;
    COLORREF m_clrSrcMenuSeparator1 = kNoColor;
    COLORREF m_clrSrcMenuSeparator2 = kNoColor;
    COLORREF m_clrSrcBarsBkgnd = kNoColor;
    COLORREF m_clrSrcBarsGradientLight = kNoColor;
    COLORREF m_clrSrcBarsGradientDark = kNoColor;
    // The bar code paints with the members without Src, here m_clrToolBarGradientLight and
    // m_clrToolBarGradientDark. A value changed in a source therefore shows only after the links
    // have been applied again.
    COLORREF m_clrSrcToolBarGradientLight = kNoColor;
    COLORREF m_clrSrcToolBarGradientDark = kNoColor;
    COLORREF m_clrSrcToolBarGradientMix = kNoColor;
    COLORREF m_clrSrcToolBarGradientVertLight = kNoColor;
    COLORREF m_clrSrcToolBarGradientVertDark = kNoColor;
    COLORREF m_clrSrcCustomizeButtonGradientLight = kNoColor;
    COLORREF m_clrSrcCustomizeButtonGradientDark = kNoColor;
    COLORREF m_clrSrcToolBarBottomLine = kNoColor;
    COLORREF m_clrSrcToolBarSeparatorLight = kNoColor;
    COLORREF m_clrSrcToolBarSeparatorDark = kNoColor;
    COLORREF m_clrSrcMenuBarGradientLight = kNoColor;
    COLORREF m_clrSrcMenuBarGradientDark = kNoColor;
    COLORREF m_clrSrcMenuBarGradientVertLight = kNoColor;
    COLORREF m_clrSrcMenuBarGradientVertDark = kNoColor;
    COLORREF m_clrSrcCaptionBarGradientLight = kNoColor;
    COLORREF m_clrSrcCaptionBarGradientDark = kNoColor;
    // Face, Black, Dark, DarkShadow, Light, Highlight
    COLORREF m_clrSrcTab3D[6] = {kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet};
    // Kept apart from the 3D set so that flat tabs can take different colours; both arrays need
    // all six entries, as a link points at one element and not at the array.
    COLORREF m_clrSrcTabFlat[6] = {kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet, kColorNotSet};
    COLORREF m_clrSrcPopupGradientLight = kNoColor;
    COLORREF m_clrSrcPopupGradientDark = kNoColor;

    // --- recoloured pieces without an Office 2007 counterpart ---
    CZUVIControlRenderer m_ctrlMainBorderL;
    CZUVIControlRenderer m_ctrlMainBorderR;
    // FillCarbonStatusBar also draws image 1 of this renderer along the top of the status bar and
    // takes the height of the strip from the image, so a change to the picture moves that edge as
    // well.
    CZUVIControlRenderer m_ctrlMainBorderTB;
    CZUVIControlRenderer m_ctrlMiniBorderCaption;
    CZUVIControlRenderer m_ctrlMiniBorderTB;
    CZUVIControlRenderer m_ctrlMiniBorder;
    CZUVIControlRenderer m_ctrlSysBtnBackClose[2];
    CZUVIControlRenderer m_ctrlSysBtnBackHot[2];
    CZUVIControlRenderer m_ctrlSysBtnBackCloseHot[2];
    CZUVIControlRenderer m_ctrlMiniSysBtn;
    // Painted by FillCarbonPopupMenuBar as the two ends of the gradient behind the menu images.
    COLORREF m_clrMenuGutterLight = kColorNotSet;
    COLORREF m_clrMenuGutterDark = kColorNotSet;
    COLORREF m_clrToolBarSeparatorLight = kNoColor;
    COLORREF m_clrToolBarSeparatorDark = kNoColor;
    COLORREF m_clrFloatToolBarBorder = kNoColor;
    COLORREF m_clrLinkText = kColorNotSet;
    COLORREF m_clrLinkHotText = kColorNotSet;
    COLORREF m_clrActionText = kColorNotSet;

    BOOL m_bLoading = FALSE;
    // The entries point at members of this very object, so the tables belong to it alone and
    // cannot be handed to another theme. Growing a vector moves the pairs but not the members they
    // point at, so links stay valid while the tables fill.
    std::vector<XLinkImages> m_arLinkImages;
    std::vector<XLinkColors> m_arLinkColors;
    // Both at 0 leave the colours as the document gives them. They are kept beside the sources so
    // that a fresh copy of the links can repeat the present tint.
    double m_dblHueShift = 0.0;
    double m_dblSaturationShift = 0.0;

    // The Carbon document's text (the content of its STYLE element) over the loaded black Office 2007
    // look; FALSE, reading nothing, when neither that look nor the document's version is a style.
    BOOL ReadCarbonStyle(const CString& strStyle);

private:
    void AddImageLinks();
    void AddColorLinks();
    void LoadCarbonStyle();
    void ReadCarbonDocument(CZUVITagManager& tags);
    void ApplyImageLink(const XLinkImages& link);
    // A GDI brush or pen keeps the colour it was created with, so a new value in a COLORREF does
    // not reach the brush made from it. This step therefore belongs after the colour links,
    // otherwise fills would show the old tint beside new lines and text.
    void RebuildLinkedGdiObjects();
    void DeriveEditAndComboColors();

    // --- the Carbon document's sections ---
    void ReadCarbonGlobals(const CString& strSection);
    // The parameter shows the level: methods that take a string start from the text of a section,
    // while those that take a tag manager read on inside a section that their caller has already
    // opened.
    void ReadCarbonMainWnd(const CString& strSection);
    void ReadCarbonCaption(CZUVITagManager& mainWnd);
    void ReadCarbonSysButtons(CZUVITagManager& buttons, int nSize);
    void ReadCarbonMiniWnd(const CString& strSection);
    void ReadCarbonMenu(const CString& strSection);
    void ReadCarbonBars(const CString& strSection);
    void ReadCarbonToolBar(CZUVITagManager& bars);
    void ReadCarbonMenuBar(CZUVITagManager& bars);
    void ReadCarbonStatusBar(CZUVITagManager& bars);
    void ReadCarbonTabs(const CString& strSection);
    void ReadCarbonRibbon(const CString& strSection);
    void ReadCarbonOutlook(const CString& strSection);
    void ReadCarbonPopup(const CString& strSection);
    // A renderer or image store read into its source and copied at once to where its link points.
    void ReadSourceRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& source,
                            CZUVIControlRenderer& linked, LPCTSTR lpszImage);
    // The reader is Office 2007's, plain or enlarged for the screen's scale.
    using ImagesReader = BOOL (*)(CZUVITagManager&, LPCTSTR, CZUVIToolBarImages&, LPCTSTR);
    // ImagesReader is an ordinary function pointer, so a reader passed here has to be a static or
    // free function; a member function that needs an object does not fit.
    void ReadSourceImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& source,
                          CZUVIToolBarImages& linked, LPCTSTR lpszImage, ImagesReader read = &ReadStyleImages);

    // --- colours of controls, property lists and the grid ---
public:
    COLORREF GetListControlBkColor(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListDisabledTextColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListGroupTextColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListCommandTextColor(CZUVIPropList* pPropList) override;
    COLORREF GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover) override;
    void OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl* pEditor, CRect rect) override;
    void OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    // The three colours come back through the reference parameters, so an override has to set all
    // of them, the middle one included, before it returns.
    void GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                 COLORREF& clrHigh) override;
    COLORREF GetGridSelectionBorderColor(CZUVIGridCtrl* pGrid) override;
    COLORREF GetGridPopupBorderColor(CWnd* pWnd) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    COLORREF GetItemTextColorByState(BOOL bState) override;
    BOOL IsButtonTransparentBackground() override;
    BOOL IsButtonFocusRectShown() override;

    void OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect, int& nSeparator) override;
    COLORREF OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                           COLORREF& clrBackground) override;
    COLORREF OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    HBRUSH GetEditBackgroundBrush(CZUVIEdit* pEdit) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE) override;
    void OnDrawSliderCtrlTic(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bStrong) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void GetCircularGaugeColors(CZUVICircularGaugeColors& colors) override;
    void GetLinearGaugeColors(CZUVILinearGaugeColors& colors) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText) override;
    COLORREF GetStateButtonTextColor(CZUVIStateButton* pButton) override;
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem = FALSE,
                            BOOL bSortedColumn = FALSE) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;
    void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase) override;

private:
    BOOL UsesThemeColors(CZUVIPropList* pPropList) const;
    // The dialog face under a property list.
    HBRUSH PropListBackgroundBrush(CZUVIPropList* pPropList);
    void SetGaugeFill(CZUVIBrush& fill) const;

    // --- frame, caption and borders ---
public:
    void OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nCommand, int nState, BOOL bSmall, BOOL bActive,
                                  BOOL bRibbonStyle, BOOL bEnabled) override;
    void OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle, const CString& strTitle,
                            const CString& strDocument, HICON hIcon, BOOL bPrefix, BOOL bActive, BOOL bCenter,
                            const CaptionButtonList& captionButtons) override;
    BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect) override;
    BOOL OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximized, BOOL bDisabled, int nGlyphId) override;
    BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    BOOL OnLayoutNcSysButtons(CWnd* pWnd, const CaptionButtonList& captionButtons, int nTop, int nRight) override;

private:
    CZUVIToolBarImages* CaptionGlyphs(UINT nCommand);
    void DrawCaptionContent(CDC& dc, const CRect& captionRect, DWORD dwStyle, DWORD dwExStyle, const CString& strTitle,
                            const CString& strDocument, HICON hIcon, BOOL bPrefix, BOOL bActive, BOOL bCenter,
                            const CaptionButtonList& captionButtons);
    // captionRect is the one rectangle taken by non-const reference, so the caller has to expect
    // it changed on return and keep its own copy if it needs the old bounds.
    BOOL PaintNcCaption(CDC& dc, CWnd* pWnd, CRect& captionRect, const CRect& clientRect, const CZUVINcWindow& window,
                        BOOL bActive, CSize border);
    void PaintNcBorders(CDC& dc, CWnd* pWnd, const CRect& frameRect, const CZUVINcWindow& window, BOOL bMinimized,
                        CSize border);
    // Static, so the border size comes from the mini frame alone and not from the loaded style.
    static CSize MiniFrameBorder(CZUVIMiniFrameWnd* pMiniFrame);

    // --- bars and menus ---
public:
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    // nState is a plain number shared by the button overrides: 1 is pressed, 2 is hot, and the
    // text colour method treats 0 as neither.
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                BOOL bDisabled) override;
    void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted) override;
    int OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    // The rectangle comes by reference, so a version that shrinks it would move what the caller
    // draws next. The Carbon drawing leaves it as it was.
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide) override;
    // The result is a code carried in a BOOL, not a truth value. An ordinary item can give 3,
    // which is non-zero, so callers have to compare with the exact number.
    BOOL IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd, BOOL bHighlight) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    int GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled) override;
    void OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled) override;

private:
    // The private helpers take the bar by reference: null and the kind of bar are settled in
    // OnFillBarBackground, and a new caller has to do the same before calling them.
    void FillCarbonPopupMenuBar(CDC* pDC, CZUVIPopupMenuBar& menuBar, const CRect& clientRect, const CRect& clipRect);
    void FillCarbonStatusBar(CDC* pDC, CZUVIBaseControlBar& bar, const CRect& clientRect);

    // --- tabs: the Office 2003 look with the Carbon TABS colours ---
public:
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                   CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    // The order differs from that of the tab colour arrays. There slot 0 is Face and slot 2 is
    // Dark, while here Dark comes first and Face fourth, so match the colours by meaning and not
    // by position.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL IsHighlightHotTabs() override;
    COLORREF GetTabTextColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex, BOOL bActive) override;
    int GetTabExtraWidth(CZUVIBaseTabWnd* pTabWnd) override;
    int GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    COLORREF GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                 BOOL bSeparator) override;
};
