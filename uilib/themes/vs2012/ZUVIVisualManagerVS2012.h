/*
 * Declares three desktop themes as one inheritance chain, VS2012 to VS2013 to VS2019, on top of
 * the VS2010 theme. Library controls reach a theme through virtual hooks that paint parts or
 * answer colours, sizes and yes-or-no questions, and the hooks work from colours and brushes held
 * in the theme object. The palette style, accent and custom colours behind those are static, so a
 * changed setting shows in an object once its update methods have rebuilt the palette.
 * OnUpdateBarColors and OnUpdateAccentColors are overridden at all three levels, so rebuilding
 * follows the real theme type. Protected members are rebuild steps and helpers open to derived
 * themes; private ones stay within a single class.
 */
#pragma once
// The flat "Visual Studio 2012" family: palette styles (light, dark, blue), an accent colour and
// their rebuilt colours, shared class-wide by every theme derived from it. Visual Studio 2013 and
// 2019 differ from 2012 only where they say so.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include <climits>
#include <memory>
#include <vector>

// A forward declaration is enough because these classes appear below only as pointers, references
// or unique_ptr targets. Source code that creates, destroys or calls one of them has to include
// its full header, and that covers code that destroys a CaptionButtonList or the outline button
// image.
class CZUVIFrameCaptionButton;
class CZUVIToolbarMenuButton;
class CZUVISVGImage;
class CZUVIRibbonButton;
class CZUVIRibbonEdit;

// Holds three kinds of state with different lifetimes. The static settings outlive a theme object
// and carry over when one family theme replaces another. The palette fields belong to one object
// and are recomputed from those settings. A few members, such as m_pNcPaintWnd and the progress
// bar flags, describe the drawing in hand. The CBrush members and the unique_ptr make the class
// impossible to copy, so pass it by pointer or reference.
class CZUVIVisualManagerVS2012 : public CZUVIVisualManagerVS2010
{
    // Lets MFC create the theme from its runtime class, which needs a constructor callable without
    // arguments and a matching IMPLEMENT_DYNCREATE in one source file. Because the three classes
    // are chained, IsKindOf for VS2012 is also true for a VS2013 or VS2019 object; code meant for
    // 2012 alone must compare the runtime class exactly.
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2012)

public:
    // The enumerators are unscoped, so Light, Dark and Blue are visible by their bare names in
    // derived themes as well. The numbers run from 0 without gaps. IsBluePalette and IsDarkPalette
    // each test for one value, so a stray 3 cast to this type would pass both as "neither" and
    // count as light.
    enum PaletteStyle
    {
        Light = 0,
        Dark = 1,
        Blue = 2
    };
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;

    // The default argument makes this the default constructor that DECLARE_DYNCREATE needs, and
    // explicit stops a plain int, which is what BOOL is, from turning into a theme. Virtual calls
    // made while this constructor runs stop at the VS2012 versions: a VS2013 or VS2019 object is
    // not yet complete, so their palette changes need an update that runs later.
    explicit CZUVIVisualManagerVS2012(BOOL bTemporary = FALSE);
    // Has to be defined in a source file that sees the full CZUVISVGImage, since destroying
    // m_pOutlineButtonImage deletes one. An inline or defaulted body here would break each source
    // file that knows the image class by its forward declaration alone.
    ~CZUVIVisualManagerVS2012() override;

    // --- palette, accent colour and colour rebuild ---
    // Stores the palette for every theme of the family; a live family theme takes it at once.
    static void SetStyle(PaletteStyle style);
    // Reads the shared setting, not a theme object, so it answers even when no theme of the family
    // exists and gives the same value for 2012, 2013 and 2019.
    static PaletteStyle GetStyle() { return m_Style; }
    // The colour of an accent table entry (1 to 9), of the system colorization (-1), else the default.
    static COLORREF AccentFromIndex(int nIndex);
    // The text colour on an accent fill.
    COLORREF GetAccentTextColor() const;

    // VS2013 and VS2019 do not override this one. Their differences enter through
    // OnUpdateBarColors and OnUpdateAccentColors, so a colour that must differ by theme belongs in
    // one of those two and not here.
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
    // Hands a size back in two ways, through the reference and as the result. Changing one without
    // the other gives callers that use the reference and callers that use the return value
    // different button sizes.
    CSize GetNcSysButtonSize(CSize& size) override;
    COLORREF GetCaptionTextColor(CWnd* pWnd, BOOL bActive) override;
    COLORREF GetActiveCaptionGradientColor(BOOL bPressed) override;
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
    // Takes the highlight state as bHighlight and answers whether the item is to look highlighted,
    // so the two can differ. Pass the answer on to the drawing hooks, not the original flag.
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
    int OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;

    // --- check boxes, buttons, progress bars and scroll bars ---
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    // The last flag is bEnabled, as for the check box hook above, while the scroll bar, slider and
    // drop button hooks take bDisabled. All of them are BOOL, so passing the wrong sense compiles
    // and simply draws an enabled control as disabled. Negate the flag when one hook forwards to
    // the other kind.
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    COLORREF GetProgressBarFillColor(CZUVIProgressCtrl* pProgress) override;
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                              BOOL bPressed, BOOL bDisabled) override;
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled) override;
    // Takes raw counts, unlike the ribbon progress hook, which receives its filled rectangle ready
    // made. In integer arithmetic nPosition / nTotal is 0 until the bar is full, so a length has
    // to multiply first: 30 of 120 on a bar 200 pixels wide is 200 * 30 / 120 = 50 pixels. An
    // nTotal of 0 has to be kept out of that division.
    void OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText) override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    void OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect) override;
    // The whole flat bar: its background, the done part in the accent and the frame, as the progress
    // flags ask.
    virtual BOOL DrawProgressBar(CDC* pDC, CRect rect, CRect doneRect);

    // --- sliders, spin buttons, expand, clear, drop and calculator buttons ---
    void OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bGlass) override;
    void OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                           BOOL bDisabled, BOOL bVertical, UINT nFirstSecondTickSide, BOOL bGlass) override;
    COLORREF GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled) override;
    COLORREF GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bDisabled) override;
    COLORREF GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled) override;
    // Both colours go out through references and nothing is returned, so a branch that leaves one
    // unassigned makes the caller draw with whatever its variable held before.
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    void OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus, BOOL bHighlighted,
                                BOOL bPressed, BOOL bDisabled) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                 BOOL bInfinite) override;
    BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin) override;
    void OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled) override;
    // The flags run disabled, pressed, highlighted, the reverse of the slider hooks above, which
    // take highlighted, pressed, disabled. The compiler cannot tell them apart: a hovered button
    // passed in slider order as TRUE, FALSE, FALSE would arrive here as a disabled one.
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CWnd* pControl) override;
    CSize GetExpandButtonSize() override;
    BOOL OnDrawExpandButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                            BOOL bEnabled) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    COLORREF GetCalculatorDisplayTextColor() override;
    void OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect) override;
    void OnDrawColorBox(CDC* pDC, CWnd* pWnd, CZUVIBaseRibbonElement* pElement, CRect rect, BOOL bHighlighted,
                        BOOL bChecked) override;
    BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    BOOL OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    COLORREF GetStateButtonTextColor(CZUVIStateButton* pButton) override;

    // --- edits, combo boxes, lists and control colours ---
    COLORREF GetControlTextColor(CWnd* pControl) override;
    COLORREF GetDisabledTextColor() override;
    COLORREF GetLightGrayTextColor() override;
    COLORREF GetWindowBkColor() override;
    COLORREF GetWindowTextColor() override;
    // A raw brush handle does not keep its brush alive. If it belongs to one of the CBrush
    // members, recreating that brush during a palette rebuild makes the handle invalid, so ask
    // again for each paint and do not store the answer. The caller must not delete it either, as
    // the CBrush would still hold it.
    HBRUSH GetEditBackgroundBrush(CZUVIEdit* pEdit) override;
    COLORREF GetEditTextColor(CZUVIEdit* pEdit) override;
    COLORREF GetListControlTextColor(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetComboBoxTextColor(CZUVIToolbarButton* pButton, BOOL bDisabled) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    COLORREF OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect) override;
    // The fill and the text colour of an entry have to match, so the hook that paints the
    // background is also the one that answers a colour. Changing the fill for one combination of
    // bFocused and bSelected means checking the returned colour for that same combination. VS2019
    // overrides this and the combo box counterpart.
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    COLORREF GetMDIClientBackgroundColor(CWnd* pMDIClient) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    COLORREF GetListControlBkColor(CZUVIListCtrl* pListCtrl) override;
    // Has no bSelected flag, unlike the tree hook below, which takes selected, focused, disabled.
    // Moving code between the two therefore shifts the flags by one place without a compiler
    // error. This colour pairs with GetListControlItemTextColor; change both for the same state or
    // the text may become unreadable on its fill.
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    // Pressed comes before highlighted here and in the header border hook, while the tab and
    // Outlook page button hooks put the hover flag first. Swapped arguments compile without
    // complaint.
    COLORREF GetHeaderCtrlTextColor(CZUVIHeaderCtrl* pHeader, BOOL bPressed, BOOL bHighlighted) override;
    // The rectangle is passed by reference, so what this does to it is seen by the caller and by
    // the drawing that follows. Most hooks take a copy, which can be deflated freely.
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                BOOL bHighlighted) override;
    void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending) override;
    HBRUSH GetListControlBkBrush(CZUVIListCtrl* pListCtrl) override;
    // Gives two colours, one as the result and one through clrBackground, and a caller needs both
    // to draw text that fits the area. An override, such as the one in VS2019, must set the
    // reference on each path.
    COLORREF OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                           COLORREF& clrBackground) override;
    void OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                        BOOL bFocused) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListDisabledTextColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListCommandTextColor(CZUVIPropList* pPropList) override;
    COLORREF OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    COLORREF GetTextEditorBkColor(CZUVITextEditCtrl* pEditor) override;
    HBRUSH GetTextEditorBkBrush(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorTextColor(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorAltBkColor(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorAltTextColor(CZUVITextEditCtrl* pEditor) override;
    COLORREF GetTextEditorLineColor(CZUVITextEditCtrl* pEditor) override;
    void OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode) override;

    // --- breadcrumb ---
    COLORREF OnFillBreadcrumbArea(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect) override;
    void OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                              COLORREF clrValue) override;
    int OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                                 COLORREF clrValue) override;
    void OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                               COLORREF clrValue) override;
    void OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect, int nState,
                               COLORREF clrValue) override;
    void OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                   COLORREF clrValue) override;
    void OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                   COLORREF clrValue) override;

    // --- toolbar combo and edit boxes, combo box text, calendar colours ---
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    void OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bDisabled) override;
    // The edit box pointer is the last argument and is separate from bDisabled and bHasBorder, so
    // state read from the button and state passed in can disagree. Use the flags for the state to
    // be drawn.
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    void GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit* pEdit) override;
    BOOL OnDrawComboBoxText(CDC* pDC, CZUVIComboBox* pComboBox) override;
    // The structure is filled in place: a field this leaves alone keeps the value the caller put
    // there. When a colour is added to the structure, this override and the one in VS2019 both
    // need a look.
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    void GetChartColors(CZUVIChartColors& colors) override;
    void GetCircularGaugeColors(CZUVICircularGaugeColors& colors) override;
    void GetLinearGaugeColors(CZUVILinearGaugeColors& colors) override;
    void GetSwitchColors(CZUVISwitchColors& colors, BOOL bHorizontalGradient) override;
    void GetInfoBoxColors(CZUVIInfoBoxCtrl* pInfoBox, COLORREF& clrBackground, COLORREF& clrText, COLORREF& clrBorder,
                          COLORREF& clrLink) override;

    // --- operations the family adds ---
    virtual COLORREF GetFrameBorderColor(BOOL bActive);
    // Answers a pointer to a brush and passes no ownership, so callers draw with it and do not
    // delete it. The brush members can be recreated by a palette rebuild, which makes a GDI handle
    // taken from the result earlier invalid.
    virtual CBrush* GetCaptionBackgroundBrush(BOOL bActive, BOOL bDialogLike);
    virtual void OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nCommandId, int nState, BOOL bActive, BOOL bEnabled);
    // Separates the choice of a caption glyph's colour from its drawing, so a theme can change the
    // one without repeating the other. It takes bEnabled, whereas CaptionButtonGlyphVariant for
    // pane buttons takes bDisabled.
    virtual int GetCaptionSysButtonImageState(int nState, BOOL bActive, BOOL bEnabled);
    virtual void OnDrawCaptionText(CDC* pDC, CRect rect, const CString& text, BOOL bActive, BOOL bRTL);
    // The caption buttons stay owned by the caller's list: they come by const reference, and a
    // unique_ptr cannot be copied out of it. The const covers the list alone, so the buttons
    // themselves can still be changed through the pointers.
    virtual void OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle, const CString& text,
                                    HICON hIcon, BOOL bActive, const CaptionButtonList& captionButtons,
                                    CSize frameOffset);
    virtual BOOL IsGridHeaderFlat();
    // VS2019 overrides this, so code that needs the accent for the current theme should call it.
    // Reading the static m_clrAccent directly skips that override and gets the shared value. It is
    // not const, which keeps const helpers from calling it.
    virtual COLORREF GetAccentColor();
    virtual void OnFillStatusBarFrame(CDC* pDC, CRect rect, BOOL bActive);
    virtual BOOL IsRibbonColoredCaption();
    virtual BOOL IsRibbonMainPanelFramed();
    virtual COLORREF GetCaptionTextColorOverride(CZUVIRibbonBar* pRibbonBar);
    // Part of the group without the override keyword: these open new virtual slots, so callers
    // that hold a pointer to an older theme class cannot reach them without casting to this family
    // first.
    virtual BOOL IsAccentColorUsed();
    virtual void OnUpdateAccentColors();

    // --- class-wide settings, shared by every theme of the family ---
    static PaletteStyle m_Style;
    // Shared by all family themes, while the brushes and variants made from it are per object, so
    // assigning it alone leaves those stale. The value lasts only while the index below is
    // INT_MAX. With the index at 0, RGB(200, 0, 0) stored here gives way to the default RGB(0,
    // 122, 204) when the accent is next resolved.
    static COLORREF m_clrAccent;
    // 0 the default accent, 1 to 9 the accent table, -1 the system colorization, INT_MAX keeps m_clrAccent
    static int m_nAccentIndex;
    // -1 and 0 are both meaningful accent indexes, so "none" has to lie outside -1 to 9. INT_MAX
    // means something else in m_nAccentIndex, where it keeps the stored colour; do not copy one
    // index to the other without handling that value.
    static int m_nCustomAccentIndex;  // INT_MAX: none
    static COLORREF m_clrCustomAccent;
    // The matching brush, m_brCustomFrame, is held per theme object. Setting this colour takes
    // effect in the drawing that uses the brush after the object has rebuilt it.
    static COLORREF m_clrCustomFrame;
    static COLORREF m_clrCustomCaptionText;
    static COLORREF m_clrCustomInactiveCaptionText;  // none: the active caption's custom text colour
    static BOOL m_bAutoRecolorImages;
    static BOOL m_bFlatSliders;

    // COLORREF stores red in the low byte, so this value is 0x00CC7A00 and not 0x007AFF-style web
    // order: 0 is red, 122 (0x7A) is green and 204 (0xCC) is blue. Build colours with RGB to avoid
    // swapping red and blue.
    static constexpr COLORREF kDefaultAccent = RGB(0, 122, 204);

    // --- the palette, rebuilt with the system colours ---
    BOOL m_bIsAccentLight = FALSE;
    // A CBrush that already holds a handle must be emptied with DeleteObject before a new brush is
    // created in it; MFC asserts otherwise and the old GDI handle is lost. That matters for all
    // brushes below because they are rebuilt during the object's life. This one follows the static
    // m_clrAccent, so another theme object's brush does not notice a change.
    CBrush m_brAccent;
    CBrush m_brAccentLight;
    CBrush m_brCustomFrame;  // empty while there is no custom frame colour
    // The colours from here on start as 0, which is black and a perfectly drawable colour. A hook
    // that runs before the first rebuild would paint black and give no sign that the palette is
    // missing. The fields are public, but a value written from outside lasts only until a rebuild
    // assigns the field again.
    COLORREF m_clrAccentHilite = 0;
    COLORREF m_clrAccentLight = 0;
    // Colour and brush of the same name form a pair, here with m_clrAccentHilite. Drawing may use
    // either, so a derived theme that changes the colour has to recreate the brush too, or fills
    // and lines of the same element stop matching.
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
    // Starts as kNoColor and not 0, because 0 would mean a black border. Under the light and dark
    // palettes it holds no colour, so compare it with kNoColor before making a pen or brush.
    // Switching away from blue has to put the marker back, or the old border would remain.
    COLORREF m_clrToolbarBorder = kNoColor;        // blue palette only
    COLORREF m_clrToolbarButtonBorder = kNoColor;  // blue palette only
    // A plain pointer used to pass the window along to drawing steps that have no parameter for
    // it. It must not outlast that painting: left set, it would make later drawing take the wrong
    // window's state, and it would dangle once the window object is gone.
    CWnd* m_pNcPaintWnd = nullptr;                 // the window whose caption is being painted
    // Null until an image is created, so test it before drawing. The theme owns the image and
    // deletes it together with itself or when another one is assigned.
    std::unique_ptr<CZUVISVGImage> m_pOutlineButtonImage;
    // This flag and m_bProgressBarBorder reach DrawProgressBar as members because its parameters
    // carry just the device context and two rectangles. A member keeps its value after the call,
    // so code that switches one for a single bar has to restore it, or the next bar is drawn in
    // the same manner.
    BOOL m_bIsRibbonProgressBar = FALSE;
    BOOL m_bProgressBarBorder = TRUE;

    // The older themes have no slot for these; the family's drawing reads them.
    COLORREF m_clrLight = 0;
    // Brush partner of m_clrGridCaption, as m_brDialogHeader is of m_clrDialogHeader. The colours
    // are declared much further up, so a change there is easily made without its brush.
    CBrush m_brGridCaption;
    CBrush m_brDialogHeader;

    // --- tab windows and tab controls ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd,
                          COLORREF clrText) override;
    void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                            CPen* pPen) override;
    void OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                         CPen* pPen) override;
    // The two brushes are references to pointers: the hook can change which brush the caller goes
    // on to use, not just its colour. A pointer stored in them must stay valid after the return,
    // so a brush local to the override will not do. Colours that are not assigned keep the
    // caller's values.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect) override;
    int GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd) override;
    BOOL HasTabOwnColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    COLORREF GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                 BOOL bSeparator) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected, BOOL bHot,
                          BOOL bPressed, BOOL bSeparator) override;
    int OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect, int nTabIndex, BOOL bActive,
                           BOOL bHighlighted) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed) override;
    int GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex) override;
    // Returns the outline as a new vector, so the caller may change or keep the points without
    // touching theme state.
    std::vector<CPoint> GetTabShapePoints(CRect rect, DWORD dwAlignment) override;

    // --- bars, toolbar buttons and status bar ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    HBRUSH GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBackground) override;
    // A default argument is taken from the static type of the pointer in the call, not from the
    // override that runs. Keep FALSE here in step with the base declaration, otherwise the same
    // call would mean different things through different pointer types.
    COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE) override;
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId) override;

    // --- docking panes, mini-frames, auto-hide buttons and sliders ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, const CString& text,
                               CRect rect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    // The glyph id comes right after the button here but last in OnDrawCaptionButton. int and BOOL
    // are the same type, so arguments copied from one call to the other compile in the wrong
    // order: an id would be read as bActive, and TRUE as glyph number 1.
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
    // Takes the rectangle by reference, so deflating it while drawing also changes what the caller
    // goes on to use. Work on a copy if the caller's bounds must stay as they are.
    void OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect) override;

    // --- Outlook bar, tasks pane, caption bar and popup windows ---
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    // Two colours come back, the result and clrText. VS2019 overrides this hook, so a change to
    // what either of them means has to be made there too.
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnDrawOutlookBarFrame(CDC* pDC, CRect rect) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    int GetOutlookScrollButtonImageState(BOOL bDisabled) override;
    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial) override;
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                 BOOL bCollapsible) override;
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    // Has flags for disabled, drop-down and close buttons that the border hook below lacks. The
    // border cannot tell those cases apart from its arguments, so a state that needs its own frame
    // must be handled with the fill.
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton) override;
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

    // --- ribbon and backstage ---
    void OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton) override;
    BOOL IsRibbonInFrameCaption(CWnd* pWnd) override;
    BOOL IsRibbonButtonFlat() override;
    COLORREF OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF GetRibbonAreaTextColor() override;
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect) override;
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect) override;
    COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
    BOOL IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsRibbonCaptionOnGlass() override;
    void OnFillRibbonPanelMenuBarContent(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect) override;
    int GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar) override;
    void OnDrawRibbonSeparator(CDC* pDC, int nSeparator, CRect rect, BOOL bHorizontal) override;
    void OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect) override;
    COLORREF GetBackstageTextColor() override;
    COLORREF GetBackstagePageTextColor() override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId, UINT nStyle) override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    COLORREF GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    COLORREF GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab) override;
    int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised) override;
    void OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                       CZUVIRibbonLabel* pLabel) override;
    // The application button's text colour: light on the accent, grey when disabled.
    virtual COLORREF GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton);
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton, CZUVIRibbonPanel* pPanel) override;
    int OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId, CRect rect) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocused) override;
    COLORREF GetRibbonEditTextColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled) override;
    COLORREF GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink) override;
    // Fills an element of the ribbon status bar by its state; answers its text colour.
    virtual COLORREF GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement);
    // The text colour of an application menu element on the accent.
    virtual COLORREF GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement);
    void OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton) override;
    void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton) override;
    COLORREF GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement* pComboBox, BOOL bDisabled,
                                           BOOL bHighlighted) override;
    using CZUVIVisualManagerVS2010::OnFillRibbonBarArea;
    // Declaring one overload here would hide the base class's other functions of the same name.
    // The using-declaration just above keeps them callable on this class; without it, calls to the
    // other overloads through this type would fail to compile or pick this one.
    void OnFillRibbonBarArea(CDC* pDC, CZUVIRibbonBar* pBar, CRect rect) override;

    // --- grid ---
    BOOL OnFillGridBackground(CDC* pDC, CRect rect) override;
    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    COLORREF GetGridGroupByBoxLineColor() override;
    void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid) override;
    void OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    // Repeats two default arguments. They are chosen by the static type in the call, so they have
    // to equal the base class's defaults, or a call would change meaning with the pointer type it
    // goes through.
    COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bActiveItem = FALSE,
                            BOOL bSortedColumn = FALSE) override;
    void OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    void OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    void GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                 COLORREF& clrHigh) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    BOOL IsGridScrollBarThemed() override;
    COLORREF GetGridExtraColor() override;
    COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                           BOOL bSecond) override;
    void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase) override;

    // --- planner ---
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoLine, BOOL bFourth) override;
    int OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView* pView, CRect rect, const CString& text, COLORREF clrText,
                                 UINT nAlignment, BOOL bHighlight) override;
    void OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime) override;
    // Gives six colours: one as the result and five through references. The plain, second and
    // selected colours belong together, so an override should set all of the references whichever
    // flags are on, or an appointment mixes its own colours with the caller's old ones.
    COLORREF GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond, UINT nAppointment,
                                         COLORREF& clrBack, COLORREF& clrSecondBack, COLORREF& clrFrame,
                                         COLORREF& clrSelectedFrame, COLORREF& clrText) override;
    COLORREF GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment) override;
    COLORREF GetPlannerAppointmentDurationColor(CZUVIPlannerView* pView, CZUVIAppointment* pAppointment) override;
    COLORREF GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker) override;
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                  COLORREF& clrLine) override;
    void OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    int GetPlannerCaptionExtraHeight() override;
    void OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    COLORREF GetPlannerSelectionColor(CZUVIPlannerView* pView) override;
    COLORREF GetPlannerHourLineColor(CZUVIPlannerView* pView) override;
    // Takes no device context and returns nothing, so its effect can only be on state that later
    // planner calls read. It therefore has to be called before the drawing it is meant for, and
    // again when the day or the selection changes.
    void SetPlannerViewDrawContext(int nToday, int nSelected) override;
    COLORREF GetPlannerWorkingColor(CZUVIPlannerView* pView) override;
    COLORREF GetPlannerNonWorkingColor(CZUVIPlannerView* pView) override;
    void OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                       BOOL bSelected) override;
    DWORD GetPlannerDrawFlags() override;

protected:
    // The colour operations of the family's palette tables.
    static COLORREF Darker(COLORREF color, double ratio);
    // Darker, Lighter and Lightness take a double, while Scale takes a whole percentage. The
    // compiler converts between the two, so a mix-up goes unnoticed: Scale(color, 0.95) passes 0
    // and not 95, and Darker(color, 95) passes a ratio of 95.0.
    static COLORREF Lighter(COLORREF color, double ratio);
    static COLORREF Lightness(COLORREF color, double lightness);
    static COLORREF Scale(COLORREF color, int percentage);
    static COLORREF Mix(COLORREF color, COLORREF other);
    static COLORREF Contrast(COLORREF color);
    // More than 8 bits per pixel, no high contrast: the family's own look applies.
    static BOOL IsRich() { return IsRichColor(); }

    // The menu glyph set's colour variants as the family recolours them.
    enum GlyphVariant
    {
        // The numbers select a colour variant of the glyph set, so new variants belong at the end;
        // renumbering would make existing int arguments pick another colour. Disabled glyphs have
        // two entries, because a grey that reads as disabled on a light background does not do so
        // on a dark one: choose by the background being drawn on.
        GlyphNormal = 0,
        GlyphGray = 1,
        GlyphDisabledOnLight = 2,
        GlyphWhite = 3,
        GlyphDisabledOnDark = 4,
        GlyphAccent = 5
    };
    // Tests the palette style alone. It stays true in high contrast or at 8 bits per pixel, where
    // IsRich is false, so code that applies the blue look needs both tests. There is no helper for
    // light: it is what remains when this and IsDarkPalette are false.
    static BOOL IsBluePalette() { return m_Style == Blue; }
    static BOOL IsDarkPalette() { return m_Style == Dark; }
    // A tab's own colour as a strip along its edge away from the page; the content rectangle shrinks.
    static void DrawTabColorStrip(CDC* pDC, CRect& tabRect, COLORREF color, const CZUVIBaseTabWnd& tabs, int nInset);

    // Steps of OnUpdateAccentColors the derived themes rerun or replace.
    void ResolveAccent();
    // The caller chooses the column; the method does not have to follow m_Style. A derived theme
    // can thus pair a palette with the accent variants of the other column by passing a different
    // flag. It is not virtual, so a theme changes it by calling it differently from its own
    // OnUpdateAccentColors.
    void UpdateAccentVariants(BOOL bDarkColumn);
    void UpdateSelectionColors();
    // Glyph images carry their colours in the pixels, so they do not follow a palette field by
    // themselves. Run this after the colours it depends on are final; a later change to them
    // leaves old glyphs on new backgrounds until it runs again.
    void RecolorGlyphs();
    // The rows that follow from the values stored before them; VS2013 reruns them after its changes.
    void UpdateDerivedColors();
    // A calendar in the theme's look: the control back colour, bar text and separator lines.
    void SetThemedCalendarColors(CZUVICalendarColors& colors) const;
    // One body can fill unrelated structures, such as those for circular and linear gauges, as
    // long as each has the fields the body names. Just the declaration is here, so source files
    // other than the one with the definition can use it only for types instantiated there.
    template <class GaugeColors>
    void SetGaugeColors(GaugeColors& colors);
    // An entry a check list box reports disabled; other lists have none.
    static BOOL IsDisabledCheckListItem(CZUVIListBox* pListBox, int nIndex);

private:
    // Gives the test class the private and protected members declared in this class. Friendship is
    // not inherited, so the private members of VS2013 and VS2019 stay closed to it.
    friend class CZUVIVisualManagerVS2012TestAccess;

    // --- check boxes, buttons, progress bars and scroll bars ---
    void DrawCheckBoxMark(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    // Being const, this and the other const helpers cannot call the non-const hooks, such as
    // GetAccentColor or IsDarkTheme. They have to work from palette fields, the static settings
    // and other const or static helpers, so a derived theme influences them by changing the
    // fields.
    COLORREF ScrollBarBackColor() const;

    // --- edits, combo boxes, lists and control colours ---
    void DrawDialogComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted);
    void DrawToolbarComboDropButton(CDC* pDC, CRect rect, BOOL bDropped, BOOL bHighlighted);
    COLORREF UnfocusedSelectionColor();

    // The update methods here are private and not virtual, so derived themes cannot call or
    // replace them. VS2013 and VS2019 correct the palette afterwards in their own overrides, which
    // means a colour assigned here can still be overwritten before it is drawn.
    void UpdatePaletteColors();
    void UpdateBluePaletteColors();
    // Brushes copy a colour when they are created, so this belongs after the last change to the
    // colours they use. Running it earlier leaves brushes in the previous palette while lines and
    // text already use the new one.
    void RecreateBrushes();
    void RecreateGripperBrushes();

    // --- tab windows and tab controls ---
    BOOL IsFlatTabLook(const CZUVIBaseTabWnd& tabs, int nTabIndex) const;
    void DrawOlderTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd);
    // Takes the tab rectangle by reference, whereas FillActiveOrHotTab next to it takes a const
    // one. A change made here is seen by the steps that use the same rectangle afterwards, so
    // their order matters for the tab's final bounds.
    void DrawTabSeparator(CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive, const CZUVIBaseTabWnd& tabs);
    void FillActiveOrHotTab(CDC* pDC, const CRect& tabRect, BOOL bActive, BOOL bColored, const CZUVIBaseTabWnd& tabs);
    COLORREF FlatTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot);
    COLORREF ContentTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, COLORREF clrText);
    COLORREF TabBorderColor(const CZUVIBaseTabWnd& tabs) const;
    BOOL LeavesTabButtonToOlderTheme(const CZUVIBaseTabWnd& tabs, int nTab, BOOL bHot, BOOL bPressed) const;
    // Takes the button by reference, as many private helpers do, while the public hooks receive
    // pointers. A null pointer has to be dealt with in the hook, before it is dereferenced for a
    // helper like this one.
    void FillPlainTabButton(CDC* pDC, const CRect& rect, CZUVIButton& button);
    void FillColoredTabButton(CDC* pDC, const CRect& rect, CZUVIButton& button, CZUVIBaseTabWnd& tabs);
    int DrawDocumentTabButtonFill(CDC* pDC, const CRect& rect, const CZUVIBaseTabWnd& tabs, int nTab, BOOL bHot,
                                  BOOL bPressed, int nVariant);
    int DrawPageTabButtonFill(CDC* pDC, const CRect& rect, const CZUVIBaseTabWnd& tabs, int nTab, BOOL bHot,
                              BOOL bPressed, int nVariant);

    // --- bars, toolbar buttons and status bar ---
    BOOL FillBarByKind(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect, const CRect& clipRect,
                       BOOL bNonClient);
    BOOL FillDialogLikeBar(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void DrawToolbarEdges(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect);
    void FillGripPattern(CDC* pDC, const CRect& band, CBrush* pPattern);
    void FillMenuBarButtonWithMenu(CDC* pDC, CZUVIToolbarMenuButton& button, CRect rect);
    // Static, so it has no access to the object's palette fields and depends on its arguments and
    // the class-wide settings. Colours that should follow the accent variants or brushes need a
    // non-static helper.
    static void FillUnthemedDarkButton(CDC* pDC, CZUVIToolbarButton& button, CRect rect, int nState);
    COLORREF ButtonBorderColor(CZUVIToolbarButton& button, int nState) const;
    COLORREF OutlookButtonTextColor(CZUVIToolbarButton& button, int nState);

    // --- docking panes, mini-frames, auto-hide buttons and sliders ---
    void DrawCaptionGrip(CDC* pDC, CRect gripRect, CZUVIBaseControlBar* pBar, BOOL bActive);
    int CaptionButtonGlyphVariant(const CZUVICaptionButton* pButton, BOOL bActive, BOOL bDisabled) const;
    void DrawFlatSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect);
    // Static, unlike DrawFlatSlider, so it cannot use the flat palette's per-object colours or
    // brushes. The const rectangle also tells that the caller's bounds stay unchanged.
    static void DrawVerticalSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect);

    // --- Outlook bar, tasks pane, caption bar and popup windows ---
    COLORREF FillGroupCaption(CDC* pDC, CZUVITasksPaneGroup& group, BOOL bHighlighted, BOOL bWindowCaption);
    int DrawGroupExpandBox(CDC* pDC, const CZUVITasksPaneGroup& group);
    int DrawTaskImage(CDC* pDC, const CZUVITasksPaneTask& task, CImageList* pImageList);
    COLORREF TaskTextColor(const CZUVITasksPaneTask& task, BOOL bHighlighted);
    void FillPopupBehindButton(CDC* pDC, CZUVIPopupWndButton& button);
    void DrawPopupCaptionGrip(CDC* pDC, const CRect& captionRect);

    // --- ribbon and backstage ---
    COLORREF FillStatusBarPart(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bPressed, BOOL bChecked);
    // The fill and the answered colour depend on the same edit state, so they are decided in one
    // place. The edit is passed as non-const, which lets the helper call the element's non-const
    // state queries.
    COLORREF FillRibbonEdit(CDC* pDC, CZUVIRibbonEdit& edit);
    COLORREF FillApplicationMenuElement(CDC* pDC, CZUVIBaseRibbonElement& element, BOOL bHot);
    COLORREF FillSplitButton(CDC* pDC, CZUVIRibbonButton& button);
    // The application button's face in the accent, as OnFillRibbonButton meets it.
    COLORREF FillApplicationButton(CDC* pDC, CZUVIRibbonMainButton& button);

    // --- planner ---
    BOOL UsesThemePlannerColors(CZUVIPlannerView* pView);

    // --- breadcrumb ---
    // The fill of an item, its arrow or the overflow button by state; none for a normal one.
    COLORREF BreadcrumbFillColor(int nState, BOOL bArrow) const;
    // The ink of an item's text or arrow by state; none for a normal one.
    COLORREF BreadcrumbTextColor(int nState) const;
    COLORREF BreadcrumbOverflowColor(int nState) const;
    // Easily confused with FillBreadcrumbPart below: this one is a const question with a BOOL
    // answer, the other paints. Calling this where a fill is meant compiles and draws nothing.
    BOOL FillsBreadcrumbPart(CZUVIBreadcrumb* pBreadcrumb, COLORREF clrValue) const;
    // Needs a real colour. BreadcrumbFillColor answers none for a normal item, and that marker has
    // to be caught before a brush is made from it, so that a normal part keeps the background
    // already there.
    void FillBreadcrumbPart(CDC* pDC, const CRect& rect, COLORREF color);
};

// Keeps the 2012 drawing and changes it in few places: the colours, menu image frames, tab strips,
// the ribbon's flat button answer, grid expand boxes and combo borders. Hooks not named here run
// the VS2012 code, but with the fields this class has changed, so an edit to a VS2012 hook usually
// alters this theme and VS2019 too.
class CZUVIVisualManagerVS2013 : public CZUVIVisualManagerVS2012
{
    // Gives the theme its own runtime class. Without it, the inherited macro would report the
    // object as VS2012, and creating from the runtime class would build the base theme.
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2013)

public:
    explicit CZUVIVisualManagerVS2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2013() override;

    // Override point between the VS2012 and VS2019 versions. A base version it relies on must be
    // called by its qualified name, since a plain call would dispatch to the most derived override
    // and recurse.
    void OnUpdateBarColors() override;
    void OnUpdateAccentColors() override;

    // --- popup menus ---
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    // VS2019 does not override this border hook although it overrides the matching fill,
    // OnFillMenuImageRect. A VS2019 menu image is thus filled by one class and framed by this one,
    // so the two have to agree on which states get a frame.
    void OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;

    // --- tab windows and tab controls ---
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    // VS2012 and VS2019 each have a version of this as well. A change to general tab drawing in
    // VS2012 reaches the later themes only where their overrides hand the tab on to the base
    // class.
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;

    // --- ribbon and backstage ---
    BOOL IsRibbonButtonFlat() override;

    // --- grid ---
    COLORREF GetGridExpandBoxColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bExpanded) override;

    // --- toolbar combo boxes ---
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;

private:
    // Private and not virtual, so VS2019 gets these changes by way of the VS2013 overrides and
    // cannot call this step directly.
    void UpdateChangedColors();

    // --- tab windows and tab controls ---
    void FillHotPageTab(CDC* pDC, CRect tabRect, const CZUVIBaseTabWnd& tabs);
    // Static: it sees the rectangle, the tab window and the class-wide settings, but none of the
    // object's palette fields. Both inputs are const, so outlining cannot move the tab or alter
    // the window.
    static void OutlineActivePageTab(CDC* pDC, const CRect& tabRect, const CZUVIBaseTabWnd& tabs);
    COLORREF PageTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot) const;
};

// Adds its own look for the blue palette on top of VS2013 and overrides the accent answer. Dark
// and light drawing should come out as VS2013 gives it in the hooks listed below, so a change to
// one of them needs a check in all three palettes.
class CZUVIVisualManagerVS2019 : public CZUVIVisualManagerVS2013
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2019)

public:
    explicit CZUVIVisualManagerVS2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2019() override;

    // Qualified calls up the chain matter here: calling the VS2012 version directly would skip
    // what VS2013 changes, while calling the VS2013 version keeps both sets.
    void OnUpdateBarColors() override;
    // Takes effect wherever family code asks through the virtual call, including code written in
    // VS2012. Code that reads m_clrAccent instead does not see it.
    COLORREF GetAccentColor() override;
    void OnUpdateAccentColors() override;

    // --- popup menus ---
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;

    // Blue palette only; none otherwise.
    COLORREF m_clrActivePaneCaption = kNoColor;
    // These fields exist only in this class, so shared VS2012 and VS2013 code cannot read them.
    // They hold kNoColor outside the blue palette and must return to it when the style changes on
    // a living object; otherwise blue captions would show up in the light or dark look.
    COLORREF m_clrInactivePaneCaption = kNoColor;
    COLORREF m_clrComboHotBorder = kNoColor;

    // --- tab windows, docking panes and the Outlook bar ---
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                            CPen* pPen) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed) override;
    // Paints the caption and answers a colour in the same call. The caption buttons and their
    // icons have overrides of their own below, so a new caption colour has to be checked against
    // those as well, for both active and inactive panes.
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    // The glyph id is the second argument after the device context, ahead of the flags, while in
    // OnDrawCaptionButton it is the last. Reordering either one here would break the override
    // match, which the override keyword turns into a compile error.
    void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive, BOOL bDisabled,
                                 CPoint point) override;
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;

    // --- edits, combo boxes, lists, trees, property lists and calendar in the blue palette ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    // Third version of this hook in the chain. Outside the blue look the result has to come from
    // VS2013, not VS2012, since VS2013 has changed the border too.
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    // Item background and text colour are overridden as a pair, and the tree hooks below likewise.
    // Both halves must use the same condition for the blue look, or one would take the new colour
    // while the other keeps the inherited one.
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                           COLORREF& clrBackground) override;
    COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                        BOOL bFocused) override;
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;

private:
    // Fills colours for the blue palette, so it has to come after the inherited update steps have
    // stored theirs. Brushes made from a colour that it changes need to be recreated afterwards.
    void UpdateBluePalette();
    // The blue palette on a rich display: the only case where the overrides above differ.
    BOOL IsBlueLook() const;

    // --- tab windows ---
    BOOL LendsPaneCaptionColor(const CZUVIBaseTabWnd* pTabWnd) const;
};

// Scale(colour, 85) when strong, else Scale(colour, 95): the family's planner and grid shading.
COLORREF DarkenColorPercent(COLORREF color, int nUnused, BOOL bStrong);
