#pragma once
// The "Scenic" look: the visual-styles theme with the ribbon and menus skinned from a style document
// (resource "SCENIC_IDX_RUZ_STYLE" of type "STYLE_XML") and its "SCENIC_" PNG images, kept in a style
// module of its own. On Windows 8 and later it is, by default, a flat look of lightened visual-styles
// colours without a document. Below 9 bits per pixel, in a high-contrast scheme or while the style
// is not loaded, every skinned operation falls back to the visual-styles theme.

#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/images/ZUVIBitmapCache.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"
#include "uilib/themes/skins/ZUVIRibbonButtonSkin.h"

class CZUVITagManager;

class CZUVIVisualManagerScenic : public CZUVIWinXPVisualManager
{
    DECLARE_DYNCREATE(CZUVIVisualManagerScenic)

public:
    // The requested look: automatic by system version, the Windows 7 style document, the flat look.
    enum Style
    {
        StyleAuto = 0,
        StyleWindows7 = 1,
        StyleWindows8 = 2
    };

    explicit CZUVIVisualManagerScenic(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerScenic() override;

    static int GetEffectiveStyle();
    static int m_nStyle;

    void OnUpdateSystemColors() override;

    // --- style module and style document ---
    virtual BOOL LoadStyleModule(BOOL bUnused);
    virtual BOOL OnUpdateSchemeColors(int nStyle, BOOL bUnused);
    virtual void SetStyleModule(HINSTANCE hinst);
    virtual void ReleaseStyleModule();
    virtual CString MakeStyleResourceId(LPCWSTR lpszName);
    virtual CString GetStyleDllName();
    virtual CString GetStyleResourceName();
    virtual void ResetStyleResources();
    // Reads a whole style document (the text of its resource); FALSE when it is not a style of the
    // version this theme knows, which leaves the theme unskinned.
    BOOL LoadStyleDocument(CZUVITagManager& document);
    // The module is a file of the program's own folder named by a bare file name; anything else
    // (a path, a climb out of the folder) is refused. TRUE once the module holds the style.
    BOOL LoadStyleModuleFile(LPCTSTR lpszFileName);

    // --- menus, bars and separators ---
    void FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient) override;
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    BOOL IsShadowHighlightedImage() override;
    COLORREF GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    COLORREF GetMenuBkColor() override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL bRadio) override;
    BOOL OnFillMenuBackground(CDC* pDC, CRect rect) override;
    virtual void OnDrawSeparatorLines(CDC* pDC, CRect rect, CPen& pen1, CPen& pen2, BOOL bHorizontal);
    virtual void OnDrawDefaultSeparator(CDC* pDC, CRect rect, BOOL bHorizontal);

    // --- frame caption and ribbon caption ---
    CFont* GetCaptionFont() override;
    COLORREF GetCaptionTextColor(CWnd* pWnd, BOOL bActive) override;
    BOOL IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar) override;
    void OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect, CRect textRect) override;
    virtual void OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall, BOOL bActive,
                                        BOOL bMDI, BOOL bEnabled);
    virtual void OnDrawCaptionText(CDC* pDC, CRect& rect, const CString& strText, BOOL bActive, BOOL bRTL,
                                   BOOL bCentered, BOOL bOnGlass, int nGlowSize, COLORREF clrGlass);
    BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect) override;
    CSize GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar* pRibbonBar) override;
    void OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton) override;
    void OnFillRibbonBarFrameBackground(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;
    void SetFrameActiveState(CWnd* pWnd, BOOL bActive) override;

    // --- ribbon ---
    COLORREF OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF GetRibbonAreaTextColor() override;
    COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect) override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocusedOrReadOnly) override;
    void OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect) override;
    void OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect, const CString& text) override;
    void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled) override;
    int GetRibbonQuickAccessToolBarOffset() override;
    BOOL IsRibbonKeyTipLayered() override;
    void OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton) override;
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect) override;
    void OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    void OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    void OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect) override;
    int GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar) override;
    int GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory) override;

    // --- ribbon buttons ---
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem, BOOL* pDarkText) override;
    void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem) override;
    void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton) override;
    void OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton, CZUVIRibbonPanel* pPanel) override;
    void OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton) override;
    void SetThemeOption(int nValue) override;
    void OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus, BOOL bHighlighted,
                                BOOL bPressed, BOOL bDisabled) override;
    COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
    COLORREF GetRibbonGalleryTextColor(BOOL bDisabled) override;

    // --- controls, tabs and tooltips ---
    BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed) override;
    BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed) override;
    CSize GetCheckRadioDefaultSize() override;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                   CZUVIBaseTabWnd* pTabWnd) override;
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    COLORREF GetTextEditorBkColor(CZUVITextEditCtrl* pEditor) override;
    void OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl* pEditor, CRect rect) override;
    BOOL GetRibbonDefaultCaptionOption() override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton) override;
    void OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                      BOOL bHighlighted) override;

    // One context colour's skin: the images of the colour's prefix and their caches.
    struct RibbonContextCategoryStyle
    {
        CZUVIControlRenderer m_rndBtnDefault;
        CZUVIControlRenderer m_rndCaption;
        CZUVIControlRenderer m_rndBack;
        CZUVIControlRenderer m_rndTab;
        CZUVIControlRenderer m_rndSeparator;
        CZUVIControlRenderer m_rndPanel;
        CZUVIBitmapCache m_cacheBack;
        CZUVIBitmapCache m_cacheBtnDefault;
        CZUVIBitmapCache m_cachePanel;
        COLORREF m_clrCaptionText = 0;
        COLORREF m_clrText = 0;
        COLORREF m_clrTextHighlighted = 0;
        void CleanUp();
    };
    static constexpr int kContextColors = 7;
    // The caches of m_cacheRibbon, in this order.
    enum RibbonCache
    {
        CacheCategoryBack,
        CachePanelBack,
        CacheGroupSingle,
        CacheGroupFirst,
        CacheGroupMiddle,
        CacheGroupLast,
        CacheGroupMenuFirstCommand,
        CacheGroupMenuFirstMenu,
        CacheGroupMenuMiddleCommand,
        CacheGroupMenuMiddleMenu,
        CacheGroupMenuLastCommand,
        CacheGroupMenuLastMenu,
        CacheDefaultButton,
        kRibbonCaches
    };

    // --- style members, in the order the drawing code knows them ---
    CFont m_fontCaption;
    CPen m_penSeparator1;
    CPen m_penSeparator2;
    CBrush m_brBarFace;
    BOOL m_bStyleLoaded = FALSE;
    CZUVIControlRenderer m_rndPopupBorder;
    CZUVIControlRenderer m_rndPopupResizeBar;
    CZUVIToolBarImages m_imgPopupResizeIconHV;
    CZUVIToolBarImages m_imgPopupResizeIconHVT;
    CZUVIToolBarImages m_imgPopupResizeIconV;
    COLORREF m_clrMenuText = 0;
    COLORREF m_clrMenuTextHighlighted = 0;
    COLORREF m_clrMenuTextDisabled = 0;
    COLORREF m_clrBarGradientLight = 0;
    COLORREF m_clrBarGradientDark = 0;
    COLORREF m_clrRibbonPanelText = 0;
    COLORREF m_clrRibbonPanelTextHighlighted = 0;
    COLORREF m_clrRibbonPanelCaptionText = 0;
    COLORREF m_clrRibbonPanelCaptionTextHighlighted = 0;
    // Normal, Disabled, Highlighted, Pressed, BorderNormal, BorderDisabled, BorderHighlighted,
    // BorderPressed, Selection.
    COLORREF m_clrRibbonEdit[9] = {};
    CZUVIControlRenderer m_rndRibbonComboBoxBtn;
    CZUVIControlRenderer m_rndMenuItemBack;
    CZUVIToolBarImages m_imgMenuItemCheck;
    CZUVIToolBarImages m_imgMenuItemRadio;
    CZUVIControlRenderer m_rndMenuHighlighted[2];
    CZUVIControlRenderer m_rndRibbonCaptionQA;
    // Normal, highlighted, disabled.
    COLORREF m_clrRibbonCategoryText[3] = {};
    CZUVIControlRenderer m_rndRibbonCategoryBack;
    CZUVIControlRenderer m_rndRibbonCategoryTab;
    CZUVIControlRenderer m_rndRibbonCategoryTabSep;
    CZUVIControlRenderer m_rndRibbonCategoryTabFrame;
    CZUVIControlRenderer m_rndRibbonBtnPage[2];
    CZUVIControlRenderer m_rndRibbonPanelBack;
    CZUVIControlRenderer m_rndRibbonPanelBackSep;
    CZUVIToolBarImages m_imgRibbonPanelSeparator;
    CZUVIControlRenderer m_rndRibbonPanelQAT;
    CZUVIControlRenderer m_rndRibbonMainPanel;
    CZUVIControlRenderer m_rndRibbonMainPanelBtn;
    // Single, first, middle, last.
    CZUVIControlRenderer m_rndRibbonBtnGroup[4];
    // First, middle, last; command part and menu part.
    CZUVIControlRenderer m_rndRibbonBtnGroupMenu[3][2];
    CZUVIControlRenderer m_rndRibbonBtnNormal[2];
    // Horizontal and vertical; command part and menu part.
    CZUVIControlRenderer m_rndRibbonBtnMenu[2][2];
    CZUVIControlRenderer m_rndRibbonBtnLaunch;
    CZUVIToolBarImages m_imgRibbonBtnLaunchIcon;
    CZUVIControlRenderer m_rndRibbonBtnMain;
    CZUVIControlRenderer m_rndRibbonBtnMainColored;
    CZUVIControlRenderer m_rndRibbonSliderBtn[2];
    CZUVIToolBarImages m_imgRibbonBtnDefaultImage;
    CZUVIControlRenderer m_rndRibbonBtnDefault;
    CZUVIControlRenderer m_rndRibbonBtnDefaultIcon;
    CZUVIControlRenderer m_rndRibbonBtnDefaultQAT;
    CZUVIControlRenderer m_rndRibbonBtnCheck;
    CZUVIControlRenderer m_rndRibbonBtnRadio;
    CZUVIControlRenderer m_rndRibbonBtnStatusPane;
    CZUVIControlRenderer m_rndRibbonBtnPalette[3];
    // Normal, highlighted, disabled.
    COLORREF m_clrRibbonBtnText[3] = {};
    CZUVIControlRenderer m_rndRibbonBorderQAT;
    CZUVIControlRenderer m_rndRibbonBorderFloaty;
    CZUVIControlRenderer m_rndRibbonBorderPanel;
    CZUVIControlRenderer m_rndRibbonKeyTip;
    // Normal and disabled; kNoColor until read.
    COLORREF m_clrRibbonKeyTipText[2] = {kNoColor, kNoColor};
    CZUVIControlRenderer m_rndRibbonContextSeparator;
    RibbonContextCategoryStyle m_RibbonContext[kContextColors];
    CZUVIBitmapCache m_cacheRibbon[kRibbonCaches];
    CString m_strImagePrefix;
    HINSTANCE m_hStyleModule = nullptr;
    BOOL m_bStyleModuleOwned = FALSE;
    CZUVIToolTipParams m_ToolTipParams;
    BOOL m_bToolTipParams = FALSE;

protected:
    // More than 8 bits per pixel, no high-contrast scheme and the style loaded: the skin applies.
    BOOL IsStyleInForce() const;

private:
    using RibbonButtonState = CZUVIRibbonButtonSkin::State;
    static RibbonButtonState GetRibbonButtonState(CZUVIBaseRibbonElement& element);
    // The text over a ribbon button: highlighted when a skin row was drawn under it.
    COLORREF RibbonButtonText(const CZUVIBaseRibbonElement& element, BOOL bDrawn) const;
    COLORREF FillGroupSplitButton(CDC* pDC, CZUVIRibbonButton& button, const RibbonButtonState& state);
    COLORREF FillGroupButton(CDC* pDC, CZUVIBaseRibbonElement& element, const RibbonButtonState& state);
    COLORREF FillCollapsedPanelButton(CDC* pDC, CZUVIRibbonButton& button, const RibbonButtonState& state);
    COLORREF FillSplitButton(CDC* pDC, CZUVIRibbonButton& button, const RibbonButtonState& state);
    COLORREF FillPlainButton(CDC* pDC, CZUVIBaseRibbonElement& element, const RibbonButtonState& state);
    // The skin of a category's context colour; null for a category without one.
    RibbonContextCategoryStyle* ContextStyleOf(int nContextColor);
    RibbonContextCategoryStyle* ContextStyleOf(const CZUVIRibbonCategory* pCategory);

    // The recorded active state of a frame; for an MDI frame with skinned frames, that of its active
    // child when the child lives in this frame.
    BOOL NcActiveState(CWnd* pWnd);

    // The readers of the document's sections, in the order the document is read.
    void ReadGlobals(CZUVITagManager& tags);
    void ReadUnthemedGlobals(CZUVITagManager& tags);
    void ReadMenu(CZUVITagManager& tags);
    void SetDefaultsAfterMenu();
    void ReadBars(CZUVITagManager& tags);
    void ReadRibbon(CZUVITagManager& tags);
    void ReadRibbonCategory(CZUVITagManager& tags);
    void ReadRibbonPanel(CZUVITagManager& tags);
    void ReadRibbonPanelButtons(CZUVITagManager& tags);
    void ReadRibbonContext(CZUVITagManager& tags);
    void ReadRibbonMisc(CZUVITagManager& tags);
    void ReadRibbonKeyTip(CZUVITagManager& tags);
    BOOL ReadRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer, LPCTSTR lpszImage);
    BOOL ReadImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage);
    // The flat look of style 2: lightened visual-styles colours and hot colours from the accent.
    void ApplyFlatLook();
    static BOOL HasImage(CZUVIControlRenderer& renderer) { return renderer.GetImages().GetCount() > 0; }
    // The vertical gradient of a bar: the first colour at the top.
    static void FillVertical(CDC* pDC, const CRect& rect, COLORREF clrTop, COLORREF clrBottom);
    // The line that parts a panel from the one below it, in the selected pen.
    static void DrawPanelBottomLine(CDC* pDC, const CRect& rect);
    // The flat look on Windows 10 highlights menu items with the Office XP fill.
    BOOL HasFlatMenuHighlight() const;
};
