/*
 * Declares a theme that paints the library's bars, menus, panes, tabs and controls with the active
 * Windows visual style, layered on the Office XP theme. A colour refresh renews the style's
 * handles and then reads its colours into the library's globals and into two explorer-bar fields.
 * Drawing works from those handles and colours, so the refresh has to come first, and the
 * constructor runs it. The choice between the two looks also depends on switches: a flag in each
 * theme object for menus, and static flags shared between theme objects.
 */
#pragma once
// The look of the system's own visual styles. Every drawing override asks for the visual-style handle
// of one system class; while that handle is open it draws the class's part, and while it is closed
// (styles off, classic desktop, the class missing) it draws as the Office XP theme does. The colour
// refresh also pours the style's toolbar and button colours into the library's global colours, so
// controls that read those take the style's colours too.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

// A forward declaration is enough here because the class is named only in reference parameters;
// code that calls its methods needs the full header.
class CZUVIPopupMenuBar;

// The handle and part-drawing helpers are inherited, together with the theme manager's own rebar
// fill. Falling back is a qualified call to CZUVIVisualManagerXP. The bar border and the text
// colour of ordinary toolbar buttons call CZUVIVisualManager instead, which steps over the Office
// XP version, so the base named in such a call matters.
class CZUVIWinXPVisualManager : public CZUVIVisualManagerXP
{
    // Dynamic creation needs a constructor that can be called without arguments; the default value
    // of bTemporary provides it.
    DECLARE_DYNCREATE(CZUVIWinXPVisualManager)

public:
    // With bTemporary FALSE the library's global system colours are refreshed first. In both cases
    // the style's handles and colours are read, so even a temporary theme writes the style's
    // toolbar and button colours into the globals. The explicit keyword keeps a plain BOOL from
    // turning into a theme object.
    explicit CZUVIWinXPVisualManager(BOOL bTemporary = FALSE);
    ~CZUVIWinXPVisualManager() override;

    // Judged by the window class alone, so a handle missing for some other class does not change
    // the answer. Each drawing method therefore still has to test the class it draws with.
    BOOL IsWinXPThemeAvailable() override;
    // Has to run after a change of style or system colours, since the handles and the colours read
    // from them stay as they were until then. An override should call this version before it uses
    // a handle, because the handles are renewed inside it.
    void OnUpdateSystemColors() override;
    // Takes no state: this call and the border call below pass FALSE for all three flags of the
    // inherited drawing function, so the look cannot follow a disabled, dropped or hot combo box.
    // The BOOL is that function's own answer, passed on unchanged.
    BOOL DrawComboDropButtonThemed(CDC* pDC, CRect rect) override;
    BOOL DrawComboBorderThemed(CDC* pDC, CRect rect) override;
    // The system's own rebar fill, not the Office XP one.
    void FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient) override;

    // --- bars, menus and toolbar buttons ---
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    // The rectangle comes by reference, so whatever the base does to it reaches the caller. The
    // override keyword makes the compiler reject a signature that has drifted from the base, which
    // matters in a list of near-identical parameter lists like this one.
    void OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect) override;
    // Draws the window title as well when the bar is a docking bar, and reads bHorizontal the
    // other way round for the gripper of such a bar.
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    // Picks between three looks: the Office XP line, the style's menu separator for popup menus,
    // and the style's toolbar separator for the rest.
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight) override;
    // The text colour is passed by reference, so the caller must draw the text after this call and
    // with the value it finds there.
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                               BOOL bSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    BOOL OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton) override;
    // A state of 1 means pressed and 2 means hot; other values count as a button at rest. The
    // rectangle is a copy, so the trimming done for some buttons never reaches the caller.
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    // Draws nothing for most buttons while the toolbar class is open, because the face filled by
    // OnFillButtonInterior already includes the edge.
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    // Marks the menu part of a button with the style's toolbar separator, not with a frame.
    void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    // Has three sources: the Office XP theme when the toolbar class is closed or the button is an
    // Outlook button, the common base for ordinary buttons, and the style with the hot-light
    // colour for large explorer navigation buttons.
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                        BOOL bFocused) override;
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    // TRUE for either look of the menus: the Office XP switch is enough, and so is an open menu
    // class.
    BOOL IsShadowHighlightedImage() override;
    // The same system colour that OnFillMenuBackground fills with, so the two have to change
    // together or text backgrounds will stand out from the menu.
    COLORREF GetMenuBkColor() override;
    // Two extra pixels each way while the window class is open and none otherwise, so toolbar
    // layouts depend on whether a style is active.
    CSize GetButtonExtraSize() override;
    // One pixel normally and none while menus keep the Office XP look. It follows the menu switch
    // alone, whether or not a style is open.
    int GetSubMenuOffset() override;
    // Also follows the menu switch alone: TRUE just while menus keep the Office XP look.
    BOOL IsPopupMenuParentRedrawn() override;

    // --- captions, tabs, Outlook bar, tasks pane and popup windows ---
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                             BOOL bMaximised, BOOL bDisabled, int nGlyphId) override;
    void OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive, BOOL bDisabled,
                                 CPoint point) override;
    int GetDockingPaneCaptionExtraHeight() override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                BOOL bFlat) override;
    CSize GetCaptionButtonExtraSize() override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes) override;
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    // Here the rectangle is a reference, unlike in the fill above, so a caller that still needs
    // the original bounds has to keep its own copy.
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    BOOL IsOutlookBarClassicLayout(CZUVIBaseControlBar* pBar) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnDrawTabCloseButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    // Every colour is a reference that can be replaced one by one. The brushes are references to
    // pointers, so the caller can be pointed at a different brush and must use the pointers as
    // they stand after the call.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL IsHighlightHotTabs() override;
    void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial) override;
    void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) override;
    void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted) override;
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                 BOOL bCollapsible) override;
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    void OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect, BOOL bHighlighted,
                                   BOOL bPressed) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive) override;
    BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton) override;
    BOOL IsPopupWindowButtonThemed(CZUVIPopupWndButton* pPopupButton) override;

    // --- controls, grid, header, status bar, ribbon pieces and colours ---
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                   UINT nPaneStyle) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect) override;
    void OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    // The header comes before the device context in this call and the next one, the reverse of
    // most drawing methods here, and the rectangle is a reference that may come back changed.
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                BOOL bHighlighted) override;
    void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending) override;
    BOOL IsPropSheetNavigationThemed() override;
    void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue) override;
    COLORREF GetPropListGroupColor(CZUVIPropList* pPropList) override;
    COLORREF GetPropListLineColor(CZUVIPropList* pPropList) override;
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin) override;
    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll) override;
    void OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL IsGridScrollBarThemed() override;
    void OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    void OnFillColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart) override;
    void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                               COLORREF& clrPen, COLORREF& clrBrush) override;
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    BOOL IsButtonTransparentBackground() override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CWnd* pControl) override;
    void OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect) override;
    void GetWinUITilesColors(CZUVIWinUITilesColors& colors) override;
    HBRUSH GetDialogBackgroundBrush(CDialog* pDialog) override;
    HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected, BOOL bHot,
                          BOOL bPressed, BOOL bSeparator) override;
    void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton) override;
    void OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                 BOOL bInfinite) override;

    // Popup-menu bars fill with the system's menu colour whatever the style.
    virtual BOOL OnFillMenuBackground(CDC* pDC, CRect rect);

    // Menus keep the Office XP drawing while set.
    BOOL m_bOfficeXPStyleMenus = FALSE;
    // The style's normal explorer-bar group colours; kNoColor while the style has none.
    COLORREF m_clrExplorerGroupBack = kNoColor;
    // Reset to kNoColor at each colour refresh before the style is asked, so code that paints with
    // either group colour has to test for that value first.
    COLORREF m_clrExplorerGroupText = kNoColor;

    // Tab windows keep the Office XP drawing until the theme switch selects this theme.
    static BOOL m_bThemedTabs;
    // Starts as TRUE, unlike the tab switch above, so themed dialog backgrounds are on until
    // something turns them off.
    static BOOL m_bThemedDialogBackground;

protected:
    // The Office XP look keeps the menus while the menu switch is on or the style has no windows.
    BOOL HasStyledMenus() const { return HasStyle(ThemeWindow) && !m_bOfficeXPStyleMenus; }

private:
    // Needs renewed handles and a non-null colour function. OnUpdateSystemColors makes sure of
    // both before it calls this.
    void ReadStyleColors();
    // The bar kinds the style fills over the rebar; FALSE leaves the bar to the Office XP look.
    BOOL FillStyledBar(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& rect);
    // Called only while the menu switch is off. It paints the background first and then, if the
    // menu class is open, the image column over it.
    void FillPopupMenuBar(CDC* pDC, CZUVIPopupMenuBar& menuBar, const CRect& rect);
    // Takes the bar's direction flag as the caller received it, not the reversed one used for the
    // gripper part, and needs a bar whose window exists, because the text is the window title.
    void DrawGripperCaption(CDC* pDC, const CRect& rect, BOOL bHorizontal, CZUVIBaseControlBar& bar);
    // The menu class must already be open. The rectangle comes by value because the line's bounds
    // are worked out anew inside.
    void DrawMenuSeparator(CDC* pDC, CZUVIPopupMenuBar& menuBar, CRect rect);
    // This helper and the two caption helpers below take their object by const reference, so the
    // override that calls them has to rule out a null pointer first and cannot have the object
    // changed by them.
    BOOL DrawCaptionButtonByKind(CDC* pDC, const CZUVICaptionButton& button, CRect rect, int nState, BOOL bMaximised);
    void DrawFlatGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot, BOOL bCollapsible);
    void DrawExplorerGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot, BOOL bCollapsible);
    // The popup-item state of a highlighted menu item or list row.
    static int MenuItemState(BOOL bEnabled);
    // Draws a highlighted popup item and answers its text colour, the fallback when the style has none.
    COLORREF DrawMenuItem(CDC* pDC, const CRect& rect, BOOL bEnabled, COLORREF clrFallback);
};
