#pragma once
// The flat "Visual Studio 2012" family: palette styles (light, dark, blue), an accent colour and
// their rebuilt colours, shared class-wide by every theme derived from it. Visual Studio 2013 and
// 2019 differ from 2012 only where they say so.

#include "uilib/themes/ZUVIVisualManagerVS2010.h"

class CZUVIToolbarMenuButton;

class CZUVIVisualManagerVS2012 : public CZUVIVisualManagerVS2010
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2012)

public:
    explicit CZUVIVisualManagerVS2012(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2012() override;

    // --- tab windows and tab controls ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd,
                          COLORREF clrText) override;
    void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                            CPen* pPen) override;
    void OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                         CPen* pPen) override;
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect) override;
    int GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd) override;
    BOOL HasTabOwnColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    COLORREF GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bActive, BOOL bHighlighted) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bActive, BOOL bHighlighted,
                          BOOL bSeparator) override;
    int OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect, int nTabIndex, BOOL bActive,
                           BOOL bHighlighted) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;

    // --- bars, toolbar buttons and status bar ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    HBRUSH GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBackground) override;
    COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE) override;
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId) override;

    // --- docking panes, mini-frames, auto-hide buttons and sliders ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, const CString& text,
                               CRect rect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive, BOOL bDisabled,
                                 CPoint point) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnFillFrameBackground(CDC* pDC, CRect rect, CWnd* pWnd) override;
    void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                    CZUVIAutoHideButton* pButton) override;
    COLORREF GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton) override;
    int GetSmartDockingStyle() override;
    void OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide) override;
    void OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect) override;

    // --- Outlook bar, tasks pane, caption bar and popup windows ---
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnDrawOutlookBarFrame(CDC* pDC, CRect rect) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bPressed) override;
    int GetOutlookScrollButtonImageState(BOOL bDisabled) override;
    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                 BOOL bCollapsible) override;
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled) override;
    void OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                      BOOL bHighlighted) override;
    void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd, int nCornerSize) override;
    COLORREF GetPopupWindowBorderColor() override;
    COLORREF GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    // The strip that stands for an auto-hide button, in its normal or hot colour.
    virtual void OnFillAutoHideButton(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton);
    // Answers the caption text colour.
    virtual COLORREF OnFillTasksGroupCaption(CDC* pDC, CRect rect, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                             BOOL bSpecial, BOOL bFocused);

protected:
    // The menu glyph set's colour variants as the family recolours them.
    enum GlyphVariant
    {
        GlyphNormal = 0,
        GlyphGray = 1,
        GlyphDisabledOnLight = 2,
        GlyphWhite = 3,
        GlyphDisabledOnDark = 4,
        GlyphAccent = 5
    };
    static BOOL IsBluePalette() { return m_Style == Blue; }
    static BOOL IsDarkPalette() { return m_Style == Dark; }

private:
    // --- tab windows and tab controls ---
    BOOL IsFlatTabLook(const CZUVIBaseTabWnd& tabs, int nTabIndex) const;
    void DrawOlderTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd);
    void DrawTabSeparator(CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive, const CZUVIBaseTabWnd& tabs);
    void FillActiveOrHotTab(CDC* pDC, const CRect& tabRect, BOOL bActive, BOOL bColored, const CZUVIBaseTabWnd& tabs);
    static void DrawTabColorStrip(CDC* pDC, CRect& tabRect, COLORREF color, const CZUVIBaseTabWnd& tabs, int nInset);
    COLORREF FlatTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot);
    COLORREF ContentTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, COLORREF clrText);
    COLORREF TabBorderColor(const CZUVIBaseTabWnd& tabs) const;

    // --- bars, toolbar buttons and status bar ---
    BOOL FillBarByKind(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect, const CRect& clipRect,
                       BOOL bNonClient);
    BOOL FillDialogLikeBar(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void DrawToolbarEdges(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect);
    void FillGripPattern(CDC* pDC, const CRect& band, CBrush* pPattern);
    void FillMenuBarButtonWithMenu(CDC* pDC, CZUVIToolbarMenuButton& button, CRect rect);
    static void FillUnthemedDarkButton(CDC* pDC, CZUVIToolbarButton& button, CRect rect, int nState);
    COLORREF ButtonBorderColor(CZUVIToolbarButton& button, int nState) const;
    COLORREF OutlookButtonTextColor(CZUVIToolbarButton& button, int nState);

    // --- docking panes, mini-frames, auto-hide buttons and sliders ---
    void DrawCaptionGrip(CDC* pDC, CRect gripRect, CZUVIBaseControlBar* pBar, BOOL bActive);
    int CaptionButtonGlyphVariant(const CZUVICaptionButton* pButton, BOOL bActive, BOOL bDisabled) const;
    void DrawFlatSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect);
    static void DrawVerticalSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect);

    // --- Outlook bar, tasks pane, caption bar and popup windows ---
    COLORREF FillGroupCaption(CDC* pDC, CZUVITasksPaneGroup& group, BOOL bHighlighted, BOOL bWindowCaption);
    int DrawGroupExpandBox(CDC* pDC, const CZUVITasksPaneGroup& group);
    int DrawTaskImage(CDC* pDC, const CZUVITasksPaneTask& task, CImageList* pImageList);
    COLORREF TaskTextColor(const CZUVITasksPaneTask& task, BOOL bHighlighted);
    void FillPopupBehindButton(CDC* pDC, CZUVIPopupWndButton& button);
    void DrawPopupCaptionGrip(CDC* pDC, const CRect& captionRect);
};

class CZUVIVisualManagerVS2013 : public CZUVIVisualManagerVS2012
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2013)

public:
    explicit CZUVIVisualManagerVS2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2013() override;
};

class CZUVIVisualManagerVS2019 : public CZUVIVisualManagerVS2013
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2019)

public:
    explicit CZUVIVisualManagerVS2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2019() override;
};
