#pragma once
// The flat "Visual Studio 2012" family: palette styles (light, dark, blue), an accent colour and
// their rebuilt colours, shared class-wide by every theme derived from it. Visual Studio 2013 and
// 2019 differ from 2012 only where they say so.

#include "uilib/themes/ZUVIVisualManagerVS2010.h"

#include <climits>
#include <memory>
#include <vector>

class CZUVIFrameCaptionButton;
class CZUVISVGImage;

class CZUVIVisualManagerVS2012 : public CZUVIVisualManagerVS2010
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2012)

public:
    enum PaletteStyle
    {
        Light = 0,
        Dark = 1,
        Blue = 2
    };
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;

    explicit CZUVIVisualManagerVS2012(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2012() override;

    // --- palette, accent colour and colour rebuild ---
    // Stores the palette for every theme of the family; a live family theme takes it at once.
    static void SetStyle(PaletteStyle style);
    static PaletteStyle GetStyle() { return m_Style; }
    // The colour of an accent table entry (1 to 9), of the system colorization (-1), else the default.
    static COLORREF AccentFromIndex(int nIndex);
    // The text colour on an accent fill.
    COLORREF GetAccentTextColor() const;

    void OnUpdateSystemColors() override;
    void OnUpdateBarColors() override;
    BOOL IsDarkTheme() override;
    BOOL IsDarkBackgroundStyle() override;
    BOOL IsImageAutoRecolor() override;
    BOOL IsOwnerDrawCaption() override;
    UINT GetNavigationButtonsImageId(BOOL bLarge) override;
    UINT GetNavigationFrameImageId(BOOL bLarge) override;
    int GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled) override;
    BOOL OnLoadNavigationImages(CZUVIToolBarImages& buttonImages, CZUVIToolBarImages& frameImages) override;
    void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled) override;
    BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    BOOL OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight) override;

    // --- frame caption and non-client area ---
    BOOL IsFrameSkinned() override;
    CSize GetNcFrameInset(CWnd* pWnd) override;
    CSize GetNcFrameOffset(CWnd* pWnd) override;
    CSize GetNcSysButtonSize(CSize& size) override;
    COLORREF GetCaptionTextColor(CWnd* pWnd, BOOL bActive) override;
    COLORREF GetActiveCaptionGradientColor(CZUVIBaseControlBar* pBar) override;
    BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect) override;
    void SetFrameActiveState(CWnd* pWnd, BOOL bActive) override;
    COLORREF GetDialogHighlightColor(CWnd* pWnd) override;
    COLORREF GetPrintPreviewFrameColor(BOOL bCurrentPage) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    COLORREF OnDrawEditListCaption(CDC* pDC, CZUVIEdit* pEdit, CRect rect) override;
    void OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, CRect progressRect,
                                  int nPercentage) override;
    // The frame border of the window: the theme's own for library dialogs, property sheets and MDI
    // children whose caption it paints, else the one the window's styles give.
    CSize GetWindowFrameBorderSize(CWnd* pWnd);

    // --- popup menus ---
    COLORREF GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    BOOL IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd, BOOL bHighlight) override;
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL bRadio) override;
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                BOOL bDisabled) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    int OnDrawShowAllMenuItems(CDC* pDC, CRect rect) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;

    // --- check boxes, buttons, progress bars and scroll bars ---
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    COLORREF GetProgressBarFillColor(CZUVIProgressCtrl* pProgress) override;
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                              BOOL bPressed, BOOL bDisabled) override;
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled) override;
    void OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText) override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    void OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect) override;
    // The whole flat bar: its background, the done part in the accent and the frame, as the progress
    // flags ask.
    virtual BOOL DrawProgressBar(CDC* pDC, CRect rect, CRect doneRect);

    // --- edits, combo boxes, lists and control colours ---
    COLORREF GetControlTextColor(CWnd* pControl) override;
    COLORREF GetDisabledTextColor() override;
    COLORREF GetLightGrayTextColor() override;
    COLORREF GetWindowBkColor() override;
    COLORREF GetWindowTextColor() override;
    HBRUSH GetEditBackgroundBrush(CZUVIEdit* pEdit) override;
    COLORREF GetEditTextColor(CZUVIEdit* pEdit) override;
    COLORREF GetListControlTextColor(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetComboBoxTextColor(CZUVIToolbarButton* pButton, BOOL bDisabled) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    COLORREF OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, CZUVIGridItem* pItem, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bSelected) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    COLORREF GetListControlBkColor(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;

    // --- operations the family adds ---
    virtual COLORREF GetFrameBorderColor(BOOL bActive);
    virtual CBrush* GetCaptionBackgroundBrush(BOOL bActive, BOOL bDialogLike);
    virtual void OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nCommandId, int nState, BOOL bActive, BOOL bEnabled);
    virtual int GetCaptionSysButtonImageState(int nState, BOOL bActive, BOOL bEnabled);
    virtual void OnDrawCaptionText(CDC* pDC, CRect rect, const CString& text, BOOL bActive, BOOL bRTL);
    virtual void OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle, const CString& text,
                                    HICON hIcon, BOOL bActive, const CaptionButtonList& captionButtons,
                                    CSize frameOffset);
    virtual BOOL IsGridHeaderFlat();
    virtual COLORREF GetAccentColor();
    virtual void OnFillStatusBarFrame(CDC* pDC, CRect rect, BOOL bActive);
    virtual BOOL IsRibbonColoredCaption();
    virtual BOOL IsRibbonMainPanelFramed();
    virtual COLORREF GetCaptionTextColorOverride(CZUVIRibbonBar* pRibbonBar);
    virtual BOOL IsAccentColorUsed();
    virtual void OnUpdateAccentColors();

    // --- class-wide settings, shared by every theme of the family ---
    static PaletteStyle m_Style;
    static COLORREF m_clrAccent;
    // 0 the default accent, 1 to 9 the accent table, -1 the system colorization, INT_MAX keeps m_clrAccent
    static int m_nAccentIndex;
    static int m_nCustomAccentIndex;  // INT_MAX: none
    static COLORREF m_clrCustomAccent;
    static COLORREF m_clrCustomFrame;
    static COLORREF m_clrCustomCaptionText;
    static COLORREF m_clrCustomInactiveCaptionText;  // none: the active caption's custom text colour
    static BOOL m_bAutoRecolorImages;
    static BOOL m_bFlatSliders;

    static constexpr COLORREF kDefaultAccent = RGB(0, 122, 204);

    // --- the palette, rebuilt with the system colours ---
    BOOL m_bIsAccentLight = FALSE;
    CBrush m_brAccent;
    CBrush m_brAccentLight;
    CBrush m_brCustomFrame;  // empty while there is no custom frame colour
    COLORREF m_clrAccentHilite = 0;
    COLORREF m_clrAccentLight = 0;
    CBrush m_brAccentHilite;
    COLORREF m_clrAccentText = 0;
    COLORREF m_clrTextDisabled = 0;
    COLORREF m_clrBarGripper = 0;
    COLORREF m_clrControlText = 0;
    COLORREF m_clrTabBack = 0;
    COLORREF m_clrPressedText = 0;
    BOOL m_bRibbonCheckedFrame = TRUE;
    COLORREF m_clrRibbonBack = 0;
    CBrush m_brRibbonBack;
    COLORREF m_clrControlBack = 0;
    CBrush m_brControlBack;
    COLORREF m_clrDialogBack = 0;
    COLORREF m_clrLightGrayText = 0;
    COLORREF m_clrFocusedBorder = 0;
    COLORREF m_clrDialogHeader = 0;
    COLORREF m_clrCaptionText = 0;
    COLORREF m_clrInactiveCaptionText = 0;
    COLORREF m_clrInactiveFrameBorder = 0;
    COLORREF m_clrGridCaption = 0;
    COLORREF m_clrComboButtonBack = 0;
    COLORREF m_clrAutoHideButton = 0;
    COLORREF m_clrAutoHideButtonHot = 0;
    COLORREF m_clrCaptionButtonHot = 0;
    CBrush m_brCaptionButtonHot;
    COLORREF m_clrCaptionButtonPressed = 0;
    CBrush m_brCaptionButtonPressed;
    COLORREF m_clrGrayGlyph = 0;
    COLORREF m_clrFrameBack = 0;
    COLORREF m_clrToolbarBorder = kNoColor;        // blue palette only
    COLORREF m_clrToolbarButtonBorder = kNoColor;  // blue palette only
    CWnd* m_pNcPaintWnd = nullptr;                 // the window whose caption is being painted
    std::unique_ptr<CZUVISVGImage> m_pOutlineButtonImage;
    BOOL m_bIsRibbonProgressBar = FALSE;
    BOOL m_bProgressBarBorder = TRUE;

    // The older themes have no slot for these; the family's drawing reads them.
    COLORREF m_clrLight = 0;
    CBrush m_brGridCaption;
    CBrush m_brDialogHeader;

protected:
    // The colour operations of the family's palette tables.
    static COLORREF Darker(COLORREF color, double ratio);
    static COLORREF Lighter(COLORREF color, double ratio);
    static COLORREF Lightness(COLORREF color, double lightness);
    static COLORREF Scale(COLORREF color, int percentage);
    static COLORREF Mix(COLORREF color, COLORREF other);
    static COLORREF Contrast(COLORREF color);
    // More than 8 bits per pixel, no high contrast: the family's own look applies.
    static BOOL IsRich() { return IsRichColor(); }

    // Steps of OnUpdateAccentColors the derived themes rerun or replace.
    void ResolveAccent();
    void UpdateAccentVariants(BOOL bDarkColumn);
    void UpdateSelectionColors();
    void RecolorGlyphs();
    // The rows that follow from the values stored before them; VS2013 reruns them after its changes.
    void UpdateDerivedColors();

private:
    friend class CZUVIVisualManagerVS2012TestAccess;

    // --- check boxes, buttons, progress bars and scroll bars ---
    void DrawCheckBoxMark(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    COLORREF ScrollBarBackColor() const;

    // --- edits, combo boxes, lists and control colours ---
    void DrawDialogComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted);
    void DrawToolbarComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted);
    COLORREF UnfocusedSelectionColor();

    void UpdatePaletteColors();
    void UpdateBluePaletteColors();
    void RecreateBrushes();
    void RecreateGripperBrushes();
};

class CZUVIVisualManagerVS2013 : public CZUVIVisualManagerVS2012
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2013)

public:
    explicit CZUVIVisualManagerVS2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2013() override;

    void OnUpdateBarColors() override;
    void OnUpdateAccentColors() override;

    // --- popup menus ---
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;

private:
    void UpdateChangedColors();
};

class CZUVIVisualManagerVS2019 : public CZUVIVisualManagerVS2013
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2019)

public:
    explicit CZUVIVisualManagerVS2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2019() override;

    void OnUpdateBarColors() override;
    COLORREF GetAccentColor() override;
    void OnUpdateAccentColors() override;

    // --- popup menus ---
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;

    // Blue palette only; none otherwise.
    COLORREF m_clrActivePaneCaption = kNoColor;
    COLORREF m_clrInactivePaneCaption = kNoColor;
    COLORREF m_clrComboHotBorder = kNoColor;

private:
    void UpdateBluePalette();
};

// Scale(colour, 85) when strong, else Scale(colour, 95): the family's planner and grid shading.
COLORREF DarkenColorPercent(COLORREF color, int nUnused, BOOL bStrong);
