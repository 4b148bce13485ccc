/*
 * Declares the virtual operations through which controls get their look, and the state those
 * operations share. A control passes a device context, usually itself and a rectangle, and gets
 * back pixels, a colour, a size or a yes/no answer; results of several values come back through
 * reference parameters. The theme is chosen as a runtime class, its instance is reached through
 * static functions, and further static functions make windows repaint after a switch. Brushes,
 * fonts and image strips belong to the instance and go with it. Some state, such as the planner
 * drawing context and the recorded frame activity, outlives a single call, so it has to be set
 * before the drawing that depends on it.
 */
#pragma once
// The process-wide theme: every control asks the current instance to paint each of its parts and to
// answer its colours and metrics. This class is the plain look; the concrete themes derive from it,
// replace operations and append their own after the last one here, so the order of the virtual
// operations below is binding. Only the UI thread uses it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIThemedControls.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIWinXPThemeManager.h"

#include <memory>
#include <vector>

// Forward declarations are enough here because these classes appear only behind pointers, or as
// the element type of an alias that is passed by reference.
class CImageList;
class CMDIFrameWnd;
// CaptionButtonList wraps this type in unique_ptr while it is still incomplete. Code that creates,
// clears or destroys such a list needs the full class definition, since unique_ptr must see the
// destructor to delete an element.
class CZUVIFrameCaptionButton;

// Most of the state is public, so derived themes and controls read and write the fields directly
// and no setter stands between. A changed default or a changed meaning of a field therefore
// reaches code outside this class. Instances cannot be copied: the unique_ptr members and the MFC
// base both rule it out.
class CZUVIVisualManager : public CZUVIWinXPThemeManager
{
    // Gives the class a CRuntimeClass whose CreateObject can build an instance by class alone. A
    // derived theme needs its own DECLARE_DYNCREATE and IMPLEMENT_DYNCREATE pair; without it, its
    // RUNTIME_CLASS resolves to the inherited entry and creation yields the parent look.
    DECLARE_DYNCREATE(CZUVIVisualManager)

public:
    // The default argument makes this the default constructor that CreateObject needs, so an
    // instance created through its runtime class gets bTemporary as FALSE. BOOL is an int, and
    // explicit keeps a stray number from turning into a theme.
    explicit CZUVIVisualManager(BOOL bTemporary = FALSE);
    // Virtual through the base, so deleting a theme through a pointer to this class also runs the
    // destructor of the derived theme. The brushes, fonts and image strips held as members are
    // then released by their own destructors.
    ~CZUVIVisualManager() override;

    // --- the current theme ---
    static CZUVIVisualManager* GetCurrentManager();
    // Takes the class of a theme rather than an object, so a caller writes
    // RUNTIME_CLASS(SomeTheme) and never owns the instance. Pointers obtained earlier from
    // GetCurrentManager should not be kept across this call; ask for the instance again.
    static void SetDefaultManager(CRuntimeClass* pThemeClass);
    // After the instance is destroyed, brushes, fonts and images taken from it are gone as well,
    // because they are its members. A control must not hold on to an HBRUSH or CFont pointer from
    // the theme past this point.
    static void DestroyInstance(BOOL bAutoDeleteOnly = FALSE);
    // Answers from the registered class pointer alone, without creating or touching a theme
    // instance.
    static CRuntimeClass* GetRegisteredThemeClass() { return s_pRegisteredClass; }
    // Reads the flag straight from the instance; it starts as 0, so an instance reports FALSE
    // until something sets m_bAutoDelete.
    BOOL IsAutoDelete() const { return m_bAutoDelete; }

    // --- redrawing after a switch ---
    static void AdjustFrames();
    // Being static, it works on windows and not on one theme object. Metrics such as button extra
    // sizes differ between themes, so the layout has to be worked out again before the repaint
    // shows the right result.
    static void AdjustToolbars();
    // Useful only once the new theme is in place: controls ask for the current instance while they
    // paint, so a redraw that runs before the switch would paint the old look again.
    static void RedrawAll();
    // Limited to the children of the given MDI frame, where RedrawAll takes no window at all.
    static void RedrawMDIChildren(CMDIFrameWnd* pFrame);

    // Static, so a theme cannot replace it and callers need no instance. Three flags give eight
    // combinations, and pressed and hot can both be set, so the order in which they are tested
    // decides which one wins.
    static COLORREF GetAccentCaptionColor(BOOL bActive, BOOL bPressed, BOOL bHot);
    // The background colour comes in as a value because the glyph has to stand out against what is
    // already painted; the caller must pass the colour really used there. The default size of 0 by
    // 0 cannot be a drawable size, so it marks that the caller named none.
    static void DrawMenuGlyphForBackground(CDC* pDC, int nGlyph, CRect rect, COLORREF clrBackground, BOOL bFlag = FALSE,
                                           CSize size = CSize(0, 0));
    // Not virtual, so a theme cannot intercept the change. IsLook2000 and any direct reader of the
    // public m_bLook2000 see the same field.
    void SetLook2000(BOOL bLook2000);
    // Returns the stored field, which starts as 0.
    BOOL IsLook2000() const { return m_bLook2000; }
    // A shared helper, not a theme operation. A theme that wants another arrow overrides
    // OnDrawHeaderCtrlSortArrow or OnDrawGridSortArrow. Note the difference in the flags: here it
    // is the direction of the arrow, there it is the sort order.
    void DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bUp);
    // The active state recorded for a frame window; TRUE when none was recorded, FALSE without a window.
    BOOL GetFrameActiveState(CWnd* pWnd);
    // The ribbon of a library frame window (the main window when none is given); null for other windows.
    CZUVIRibbonBar* GetFrameRibbonBar(CWnd* pWnd);

    // --- theme queries ---
    virtual BOOL IsWinXPThemeAvailable();
    // An override should call the inherited version first and then set its own colours; in the
    // other order the base refresh could overwrite them. When a base constructor calls a virtual
    // like this one, C++ runs the version of that base and not the override, so a derived theme
    // has to refresh again in its own constructor.
    virtual void OnUpdateSystemColors();

    // --- bars, grippers, separators, menus, status bar, progress, combo boxes and toolbar buttons ---
    virtual BOOL PrepareCheckBoxImageList(CImageList* pImageList, COLORREF clrBackground,
                                          const CArray<int, int>& states, BOOL bDisabled);
    // One of three separate questions about darkness, with IsDarkBackgroundStyle and
    // IsDarkColorScheme further down. They are independent virtuals, so a dark theme has to look
    // at each of the three and not stop after overriding this one.
    virtual BOOL IsDarkTheme();
    virtual BOOL IsDefaultColorScheme();
    virtual BOOL IsDwmCompositionUsed();
    // This is the answer of one theme. The static s_bOwnerDrawCaption is shared by the whole
    // process and stays as it is when the theme changes.
    virtual BOOL IsOwnerDrawCaption();
    // Has no window parameter, so the answer cannot depend on the frame being asked about.
    // GetNcFrameInset and GetNcFrameOffset do get the window and can differ from frame to frame.
    virtual CSize GetNcFrameBorderSize();
    virtual BOOL IsOwnerDrawCaptionActive();
    virtual CSize GetNcFrameInset(CWnd* pWnd);
    virtual void OnDrawTextGlow(CDC* pDC, CRect rect);
    // The two rectangles have different jobs. A gradient has to be measured over clientRect, with
    // clipRect only limiting what is painted. If a bar 100 pixels wide repaints its strip from 60
    // to 100, the strip must start at 60 percent of the gradient; measured from clipRect it would
    // start again at 0 and leave a seam.
    virtual void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                     BOOL bNonClient);
    // Default arguments of a virtual function come from the static type of the caller's pointer,
    // not from the override that runs. An override must repeat nullptr and FALSE exactly, or the
    // same call would mean different things through different pointer types. lpClipRect can be
    // null, so test it before use.
    virtual BOOL OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPCRECT lpClipRect = nullptr, BOOL bNonClient = FALSE);
    // The rectangle is the caller's own, not a copy. Whatever an override does to it, such as
    // shrinking it past the border, is seen by the caller afterwards; use a local copy for scratch
    // work.
    virtual void OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect);
    virtual void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect);
    // The two bitmaps come by reference because CBitmap cannot be copied and because they belong
    // to the caller, who can keep them between calls. They must not be selected into a device
    // context when this returns, as GDI will not delete a selected bitmap. The two percentages are
    // the ends of the fade across nDepth pixels.
    virtual void OnDrawMenuShadow(CDC* pDC, CRect clientRect, CRect excludedRect, int nDepth, int nDarkestPercent,
                                  int nLightestPercent, CBitmap& bmpSaveBottom, CBitmap& bmpSaveRight, BOOL bRightLeft);
    // The base class of the bars is passed, so an override that needs details of one kind of bar
    // has to test the type at run time before casting.
    virtual void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar);
    virtual void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal);
    virtual COLORREF GetSeparatorColor();
    // Draws and also returns a colour, so an override that paints something else still has to
    // return a value that goes with its own background.
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect);
    // Fills the caption background; the text has its own operation, OnDrawPaneCaptionText. A theme
    // that darkens this fill has to keep the returned colour readable on it.
    virtual COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect);
    // Has to come after OnFillPaneCaption for the same caption, since the fill would cover the
    // text. The CRect is a copy, so trimming it for margins here does not affect the caller.
    virtual void OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, const CString& text,
                                       CRect rect);
    virtual BOOL IsMiniFrameDefaultCaptionFont(CZUVIMiniFrameWnd* pMiniFrame);
    virtual CSize GetNcFrameOffset(CWnd* pWnd);
    virtual void OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximised, BOOL bDisabled, int nGlyphId);
    virtual BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight);
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                           UINT nPaneStyle);
    virtual COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane);
    // The filled part is nPosition out of nTotal: 30 of 120 in a pane 200 pixels wide fills 50
    // pixels. An override must check nTotal before dividing, and multiply before dividing, because
    // integer 30 / 120 is already 0.
    virtual void OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal, int nPosition,
                                         COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText, BOOL bShowText);
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect);
    virtual BOOL IsRibbonCaptionOnGlass();
    // Gets both the outer and the inner rectangle, so the border is the ring between them.
    // Painting over innerRect would wipe out what OnFillProgressBar drew there, whichever way the
    // two calls are ordered.
    virtual void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                         BOOL bVertical);
    virtual void OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect);
    virtual COLORREF GetProgressBarFillColor(CZUVIProgressCtrl* pProgress);
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                       CZUVIToolbarButton* pButton);
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                   CZUVIToolbarButton* pButton);
    // The flags say highlighted and disabled separately. Both can be set in one call, so an
    // override has to decide which it tests first, and GetComboBoxTextColor should be kept in line
    // with that choice.
    virtual void OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bDisabled);
    virtual COLORREF GetComboBoxTextColor(CZUVIToolbarButton* pButton, BOOL bDisabled);
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                                  CZUVIToolbarEditBoxButton* pEditBox);
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive);
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize);
    virtual void OnDrawMenuResizeGripper(CDC* pDC, CRect rect, UINT nResize, COLORREF clrValue);
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                        BOOL bDisabled);
    // Gives three results at once: the brush returned and the two colours by reference. They have
    // to match, because text drawn opaquely is backed with clrBackground while the rest of the
    // field is painted with the brush, and a difference shows as boxes around the text.
    virtual HBRUSH GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBackground);
    virtual BOOL IsToolbarCtlColorThemed();
    // Paints only the inside; OnDrawButtonBorder handles the edge with the same nState. A theme
    // that replaces one of them should check the other, or a pressed face may end up inside a
    // border drawn for another look.
    virtual void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState);
    virtual void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState);
    // Menu buttons have their own border operation, so overriding OnDrawButtonBorder does not by
    // itself change them.
    virtual void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState);
    // clrText belongs to the caller, who can draw the item text with it afterwards. A theme whose
    // highlight is dark has to set a light colour here, or the text keeps whatever colour came in.
    virtual void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText);
    virtual COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton);
    virtual BOOL IsShadowHighlightedImage();
    virtual COLORREF GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled);
    // Has no item or window parameter, so one colour serves for the menu background in general.
    // Text colours from GetMenuItemTextColor have to be readable on it.
    virtual COLORREF GetMenuBkColor();
    virtual BOOL IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd, BOOL bHighlight);
    // Works on the margin as a whole and gets no button. The area of a single image has its own
    // pair, OnFillMenuImageRect and OnDrawMenuImageRectBorder, which get the button and its state
    // and have to be drawn over the margin.
    virtual void OnFillMenuImageMargin(CDC* pDC, CRect rect);
    virtual void OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState);
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState);
    virtual void OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL bRadio);
    virtual void OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted);
    virtual BOOL IsCheckedMenuImageRaised();
    // State is passed as an int here, while GetMenuItemTextColor has separate flags, so the two
    // cannot share an implementation without translating between them.
    virtual COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState);
    virtual BOOL CanHighlightButtonImage(CZUVIToolbarButton* pButton);
    virtual COLORREF GetToolbarDisabledImageColor();
    virtual COLORREF GetControlTextColor(CWnd* pControl);
    virtual BOOL IsToolbarShapeRounded(CZUVIBaseControlBar* pBar);
    virtual BOOL IsImageAutoRecolor();
    // A double, so a theme can return a fraction. The field m_dblGrayImageLuminance starts at 1.0.
    virtual double GetGrayImageLuminance();
    virtual COLORREF GetBarFaceColor();
    virtual COLORREF GetDisabledTextColor();
    virtual COLORREF GetLightGrayTextColor();
    virtual int GetDockingPaneCaptionExtraHeight();
    // The tint of a hot item, or of a pressed one with the flag.
    virtual COLORREF GetActiveCaptionGradientColor(BOOL bPressed);
    // Belongs together with GetWindowTextColor. A theme that changes only one of the two risks
    // text in nearly the colour of its background.
    virtual COLORREF GetWindowBkColor();
    virtual COLORREF GetWindowTextColor();

    // --- caption buttons of docking bars, caption bar, Outlook-style bar, tabs and tab strips ---
    virtual void OnDrawDockingBarScrollButton(CDC* pDC, CZUVIDockingBarScrollButton* pScrollButton);
    virtual COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar);
    virtual void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect);
    virtual void OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrBorder,
                                        BOOL bFlat);
    // Five flags reach this one operation, among them one for the close button, so an override
    // that ignores bCloseButton paints that button like any other on the bar.
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton);
    virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                              BOOL bHighlighted);
    virtual void OnDrawCaptionBarCloseGlyph(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, COLORREF clrGlyph);
    virtual BOOL IsModernCaptionStyle();
    virtual int GetMessageBarMargin();
    virtual BOOL IsCaptionBarDefaultStyle();
    virtual BOOL IsCaptionBarCloseButtonSeparated();
    virtual int GetOutlookBarSplitterHeight();
    // Delivers two colours, one as the return value and one through clrText. An override has to
    // supply both; if it leaves clrText alone, the caller goes on with what it passed in.
    virtual COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, COLORREF& clrText);
    // Takes the rectangle by reference, unlike the fill before it, so a border that deflates it
    // also moves the area the caller works with next.
    virtual void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed);
    virtual void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect);
    virtual void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText);
    virtual BOOL IsOutlookBarClassicLayout(CZUVIBaseControlBar* pBar);
    virtual void OnDrawOutlookBarFrame(CDC* pDC, CRect rect);
    virtual COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted,
                                            BOOL bPressed, BOOL bExpanded);
    // The area behind the tabs has to be erased before any tab is drawn, since the erase covers
    // the whole strip passed in rect.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd);
    // Handles one tab, named by index within pTabWnd. The fill and the content are separate
    // operations, so a theme can change the shape and leave the label as it is, or the reverse.
    virtual void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd);
    // The brush is lent by the caller: use it, but do not delete it or keep the pointer. fillRect
    // is the part to fill and need not be the whole tab rectangle that the other tab operations
    // get.
    virtual void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                           CZUVIBaseTabWnd* pTabWnd);
    // Draws on top of the fill, so it has to run after it. An override that sets the label in by
    // another distance than GetTabLabelGap no longer agrees with code that measures tabs with that
    // function; being static, it cannot be overridden to match.
    virtual void OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd,
                                  COLORREF clrText);
    // How far OnDrawTabContent sets a label in from what stands before it: the image, or the tab's edge.
    static int GetTabLabelGap();
    virtual void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bFramed, BOOL bPressed);
    virtual void OnDrawTabCloseButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed);
    virtual void OnDrawTabPinButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed, BOOL bPinned);
    virtual void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton);
    // The face comes from OnFillTabButton, which gets a copy of the rectangle. This one gets the
    // caller's rectangle, so a change made here lasts after the call.
    virtual void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState);
    virtual void OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                                 CPen* pPen);
    virtual void OnDrawTabsNotchedLine(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect, int nNotchSize, CRect notchRect);
    virtual COLORREF GetTabsNotchedLineColor(CZUVIBaseTabWnd* pTabWnd);
    // Unlike most of the drawing operations around it, it returns an int, so an override has to
    // give the caller a number as well as draw the indicator.
    virtual int OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect, int nTabIndex,
                                   BOOL bActive, BOOL bHighlighted);
    // Sets six colours and two brush pointers in one call. The pointers must refer to brushes that
    // outlive the call, such as members of the theme; a local CBrush would be destroyed on return
    // and leave the caller with a dangling pointer. An override can call the inherited version and
    // then replace single values.
    virtual void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush);
    virtual void OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                                    CPen* pPen);
    virtual BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd);
    virtual BOOL IsHotTabRedrawOnLeave();
    virtual BOOL IsHighlightHotTabs();
    // The index and the active flag both come in, so the colour can differ by tab. It has to be
    // readable on the fill for the same tab, including tabs for which HasTabOwnColor says TRUE.
    virtual COLORREF GetTabTextColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex, BOOL bActive);
    virtual int GetTabExtraWidth(CZUVIBaseTabWnd* pTabWnd);
    virtual int GetTabHorzPadding(CZUVIBaseTabWnd* pTabWnd);
    virtual COLORREF GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd);
    virtual void OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect);
    virtual void OnDrawTabScrollArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect);
    // Docking tabs have their own size in GetDockingTabsBordersSize. Neither gets a tab window, so
    // one value applies wherever it is asked for.
    virtual int GetMDITabsBordersSize();
    virtual BOOL IsTabSeparatorDrawn();
    virtual int GetDockingTabsBordersSize();
    virtual BOOL IsDockingTabsFlat();
    virtual BOOL IsUpperCaseCaptions();
    virtual BOOL IsActiveDockingTabHighlighted();
    virtual BOOL IsRibbonButtonFlat();
    // Metrics like this feed layout and not just painting. When the answer changes, the tab
    // windows have to be laid out again; a plain repaint would draw into rectangles made for the
    // old size.
    virtual int GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd);
    virtual int GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex);
    virtual BOOL HasTabOwnColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex);

    // --- command lists, menu arrows, mini-frames, headers, list boxes, combo items, list and tree controls, tasks pane, property sheets, sliders and expanding boxes ---
    virtual COLORREF OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected);
    virtual void OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL bValue);
    // Ordinary buttons and caption buttons are asked separately, through this and
    // GetCaptionButtonExtraSize, so enlarging one kind leaves the other alone.
    virtual CSize GetButtonExtraSize();
    virtual CSize GetCaptionButtonExtraSize();
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive);
    // borderSizes holds the thickness of the frame, cx for the vertical sides and cy for the
    // horizontal ones, not the size of the window. With 4 by 3 and a window of 200 by 100, the
    // inside is 192 by 94.
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes);
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes);
    virtual COLORREF GetHeaderCtrlTextColor(CZUVIHeaderCtrl* pHeader, BOOL bPressed, BOOL bHighlighted);
    // The control comes before the device context in the header operations, the reverse of most
    // others here. The types differ, so a swapped call fails to compile, but an override written
    // with the usual order would be a new function unless it is marked override.
    virtual void OnFillHeaderCtrlBackground(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect);
    // Called with the caller's rectangle, so an inset for the border can carry over to the text
    // drawn in the same header item.
    virtual void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                        BOOL bHighlighted);
    virtual void OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending);
    // An addition to the height of an item, not the height itself: 0 leaves the item as the list
    // box made it.
    virtual int GetListBoxItemExtraHeight(CZUVIListBox* pListBox);
    virtual BOOL IsListBoxSeparatorLine(CZUVIListBox* pListBox);
    virtual COLORREF GetListBoxItemTextColor(CZUVIListBox* pListBox, CZUVIGridItem* pItem);
    virtual COLORREF OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect);
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bFocused,
                                       BOOL bSelected);
    virtual COLORREF OnDrawEditListCaption(CDC* pDC, CZUVIEdit* pEdit, CRect rect);
    // An item of the combo box, its selection field, or (index -1) the empty list; the text colour.
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect, BOOL bHighlighted,
                                        BOOL bSelected);
    virtual BOOL OnDrawComboBoxText(CDC* pDC, CZUVIComboBox* pComboBox);
    // The brush and GetListControlBkColor describe the same background in two forms and must
    // agree. Otherwise the empty part of the control and the cells behind the text show two
    // shades.
    virtual HBRUSH GetListControlBkBrush(CZUVIListCtrl* pListCtrl);
    virtual COLORREF GetListControlTextColor(CZUVIListCtrl* pListCtrl);
    virtual COLORREF GetListControlBkColor(CZUVIListCtrl* pListCtrl);
    // Pairs with GetListControlItemTextColor, which takes the same flags. Test focused and
    // disabled in the same order in both, or an item that is both gets the background of one state
    // and the text of the other.
    virtual COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled);
    virtual COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled);
    virtual COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled);
    virtual COLORREF GetTreeControlLineColor(CZUVITreeCtrl* pTreeCtrl);
    virtual COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled);
    // Pairs with GetSelectionTextColor. The control comes as a plain CWnd, so these two serve more
    // than one kind of control and must not cast without a type test.
    virtual COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected);
    virtual COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bSelected);
    virtual BOOL OnDrawOptionalElement(CDC* pDC, CZUVIBaseRibbonElement* pElement);
    virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rect);
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bWindowCaption,
                                         BOOL bCollapsible);
    virtual void OnDrawTasksGroupIcon(CDC* pDC, CZUVITasksPaneGroup* pGroup, int nIconHorzOffset, BOOL bHighlighted);
    // Fills a group's task area; a special group may have a fill of its own.
    virtual void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial);
    virtual void OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle);
    // The image list is lent for the call and is a pointer, so an override should cope with null
    // before drawing an icon from it.
    virtual void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                            BOOL bSelected);
    virtual void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted);
    virtual void OnDrawTasksPaneFrame(CDC* pDC, CRect rect);
    // DrawFocusRect in GDI works by XOR, so drawing the same rectangle twice removes it. An
    // override that paints a solid frame loses that property, and callers then need a repaint to
    // take the focus mark away.
    virtual void OnDrawFocusRect(CDC* pDC, CRect rect);
    // The line a property sheet draws under its band, which the band's theme chooses.
    enum PropSheetSeparator
    {
        // The values are written out because they travel as a plain int through nSeparator of
        // OnFillPropSheetHeaderArea. The compiler does not check what an override assigns there,
        // and the caller has to set a starting value, since a theme that wants no change leaves it
        // alone.
        PropSheetNoSeparator = 0,
        PropSheetTwoLineSeparator = 1,
        PropSheetLowerLineSeparator = 2  // the shadow line alone, one pixel lower
    };
    // Fills a property sheet's band; a theme whose band needs another separator sets it.
    virtual void OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect, int& nSeparator);
    virtual BOOL IsPropSheetHeaderFlat(CZUVIPropertySheet* pSheet);
    virtual BOOL IsPropSheetNavigationThemed();
    virtual void OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide);
    virtual void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue);

    // --- property lists, splitters, inactive caption area, date-time button, colour sets, light-box button ---
    virtual int GetOptionalMetric();
    // Returns one colour and hands back another through clrBackground, so the caller learns both
    // what was filled and what to draw with. Set the two together.
    virtual COLORREF OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                                   COLORREF& clrBackground);
    virtual void OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect);
    virtual COLORREF OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList, CRect rect,
                                                BOOL bFocused);
    virtual COLORREF GetPropListGroupColor(CZUVIPropList* pPropList);
    virtual COLORREF GetPropListLineColor(CZUVIPropList* pPropList);
    virtual COLORREF GetPropListDisabledTextColor(CZUVIPropList* pPropList);
    virtual COLORREF GetPropListGroupTextColor(CZUVIPropList* pPropList);
    virtual COLORREF GetPropListCommandTextColor(CZUVIPropList* pPropList);
    // The combo button returns nothing, while OnDrawPropListBrowseButton returns a colour for the
    // caller to use. bEnabled is positive here, the reverse of the bDisabled flag in most other
    // operations, so copied conditions have to be inverted.
    virtual void OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook, BOOL bEnabled,
                                           BOOL bPressed, BOOL bHighlighted);
    virtual COLORREF OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook,
                                                BOOL bEnabled, BOOL bPressed, BOOL bHighlighted);
    virtual COLORREF OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect);
    virtual COLORREF OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect);
    virtual void OnDrawPropListExpandBox(CDC* pDC, CZUVIPropList* pPropList, CRect rect);
    virtual void OnDrawSplitterBorder(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect);
    virtual void OnDrawSplitterBox(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect);
    // Takes the bar rectangle by reference, where the border and the box of the splitter get
    // copies; changes made here reach the caller.
    virtual void OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect);
    virtual void OnFillSplitterBackground(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect);
    virtual COLORREF OnFillInactiveCaptionArea(CDC* pDC, CRect rect);
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CWnd* pControl);
    // The colour sets are structures filled in place. An override that sets only some members
    // should call the inherited version first, or the members it skips keep whatever the caller
    // had in them.
    virtual void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors);
    virtual void GetChartColors(CZUVIChartColors& colors);
    virtual void GetCircularGaugeColors(CZUVICircularGaugeColors& colors);
    virtual void GetLinearGaugeColors(CZUVILinearGaugeColors& colors);
    // The switch images are coloured from this set and kept once made, so new colours show only
    // after those images are made again.
    virtual void GetSwitchColors(CZUVISwitchColors& colors, BOOL bHorizontalGradient);
    virtual void GetWinUITilesColors(CZUVIWinUITilesColors& colors);
    virtual void GetInfoBoxColors(CZUVIInfoBoxCtrl* pInfoBox, COLORREF& clrBackground, COLORREF& clrText,
                                  COLORREF& clrBorder, COLORREF& clrLink);
    virtual void OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect, BOOL bHighlighted,
                                           BOOL bPressed);

    // --- check boxes, radio buttons, switches, badges, borders, pins, auto-hide buttons, edits, spin buttons, application bars, smart docking ---
    virtual CSize GetCheckRadioDefaultSize();
    // Knows only checked or not. OnDrawCheckBoxEx takes an int state instead, which has room for
    // the third, indeterminate state of a Windows check box. A theme with its own check mark has
    // to look after both.
    virtual void OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled);
    virtual void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled);
    virtual CSize GetSwitchSize();
    virtual void OnDrawSwitch(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bEnabled);
    virtual CSize GetStdGlyphSizeForRect(CSize sizeRect);
    // The badge background comes from an image strip chosen by colour. The default strip and the
    // coloured one are held in separate members, so a coloured badge does not push out the default
    // one.
    virtual void OnDrawNumericBadge(CDC* pDC, CRect rect, int nNumber, COLORREF clrValue);
    virtual CSize GetExpandButtonSize();
    virtual BOOL OnDrawExpandButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bEnabled);
    // Draws into the given device context. OnDrawControlBorderWnd gets only the window, so an
    // override there has to obtain a window device context itself and release it; a CWindowDC on
    // the stack does both. Changing the look means keeping the two alike.
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass);
    virtual void OnDrawControlBorderWnd(CWnd* pWnd);
    virtual BOOL OnDrawThemedControlBorder(CWnd* pWnd, COLORREF clrOuter, COLORREF clrInner);
    // The same division as for control borders: this one draws into a context that is handed in,
    // OnDrawBoxBorderWnd has to get its own from the window.
    virtual void OnDrawBoxBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass);
    virtual void OnDrawBoxBorderWnd(CWnd* pWnd);
    virtual CSize GetPinSize(BOOL bPinned);
    virtual BOOL OnDrawPin(CDC* pDC, CRect rect, BOOL bPinned, BOOL bHighlighted, BOOL bThirdFlag, BOOL bFourthFlag,
                           BOOL bAlternateColor);
    virtual int GetAutoHideButtonStyle();
    virtual void OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton);
    // borderSizes is not an area: its four members are the thickness of the left, top, right and
    // bottom edges. For a button open at the bottom it could be 1, 1, 1, 0. Width() on it would
    // give right minus left, here 0, which means nothing.
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                            CZUVIAutoHideButton* pButton);
    virtual COLORREF GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton);
    virtual COLORREF GetAutoHideButtonBorderColor(CZUVIAutoHideButton* pButton);
    virtual int GetAutoHideButtonTextMargin();
    // Returns a BOOL, as does OnDrawCalculatorDisplay, so an override has to report an answer to
    // the caller besides drawing. nCommandId tells the keys apart and is passed to
    // GetCalculatorButtonTextColor too.
    virtual BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId);
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect);
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId);
    virtual COLORREF GetCalculatorDisplayTextColor();
    // clrText: the colour of the content the caller draws on the face, in and out.
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText);
    virtual void OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect);
    virtual HBRUSH GetEditBackgroundBrush(CZUVIEdit* pEdit);
    virtual COLORREF GetEditTextColor(CZUVIEdit* pEdit);
    // The two colours come first and the edit control last, unlike the neighbouring edit
    // operations. Both are COLORREF references, so the compiler cannot notice if prompt and link
    // are swapped.
    virtual void GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit* pEdit);
    virtual BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin);
    // Here too borderSizes carries four edge widths, while borderRect is the real outer rectangle.
    // The inside is found by adding left and top, and subtracting right and bottom.
    virtual void OnDrawAppBarBorder(CDC* pDC, CZUVIAppBarWnd* pAppBar, CRect borderRect, CRect borderSizes);
    virtual void OnDrawAppBarCaption(CDC* pDC, CZUVIAppBarWnd* pAppBar, CRect captionRect, const CString& text);
    virtual BOOL DrawPushButtonThemed(CDC* pDC, CRect rect, CZUVIButton* pButton, UINT uiState);
    virtual BOOL DrawComboDropButtonThemed(CDC* pDC, CRect rect);
    virtual BOOL DrawComboBorderThemed(CDC* pDC, CRect rect);
    virtual BOOL OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton);
    virtual BOOL OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton);
    virtual COLORREF GetStateButtonTextColor(CZUVIStateButton* pButton);
    // Gives the base and border colours together; the highlight comes from
    // GetSmartDockingHighlightColor and should stand out from the base returned here.
    virtual void GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder);
    virtual COLORREF GetSmartDockingHighlightColor();
    virtual int GetSmartDockingStyle();
    virtual void OnFillPopupWindowBackground(CDC* pDC, CRect rect);
    virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect);

    // --- popup (desktop alert) windows and their buttons, text editors, planner views ---
    virtual COLORREF GetPopupWindowBorderColor();
    // nCornerSize describes the rounding of the popup. The drawn border has to use the same value
    // as the window's region, or the corners are cut off or left with a gap.
    virtual void OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd, int nCornerSize);
    virtual COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd);
    virtual COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive);
    virtual COLORREF GetPopupWindowTextColor(CZUVIPopupWindow* pPopupWnd);
    virtual COLORREF GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover);
    virtual BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton);
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton);
    virtual BOOL IsPopupWindowButtonThemed(CZUVIPopupWndButton* pPopupButton);
    // Focus changes the selection colours, so the flag has to be passed truthfully to this and to
    // GetTextEditorSelectionTextColor; a mismatch mixes the background of one state with the text
    // of the other.
    virtual COLORREF GetTextEditorSelectionBkColor(CZUVITextEditCtrl* pEditor, BOOL bFocused);
    virtual COLORREF GetTextEditorSelectionTextColor(CZUVITextEditCtrl* pEditor, BOOL bFocused);
    virtual COLORREF GetTextEditorBkColor(CZUVITextEditCtrl* pEditor);
    // A brush for the same background that GetTextEditorBkColor gives as a colour. It is a bare
    // handle with no owner attached, so the brush must stay alive in the theme while the editor
    // paints.
    virtual HBRUSH GetTextEditorBkBrush(CZUVITextEditCtrl* pEditor);
    virtual COLORREF GetTextEditorTextColor(CZUVITextEditCtrl* pEditor);
    virtual COLORREF GetTextEditorAltBkColor(CZUVITextEditCtrl* pEditor);
    virtual COLORREF GetTextEditorAltTextColor(CZUVITextEditCtrl* pEditor);
    virtual COLORREF GetTextEditorLineColor(CZUVITextEditCtrl* pEditor);
    virtual BOOL IsTextEditorDefaultLook();
    virtual void OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl* pEditor, CRect rect);
    virtual void OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode);
    virtual BOOL IsPlannerModernLook();
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                          BOOL bNoLine, BOOL bFourth);
    virtual int OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView* pView, CRect rect, const CString& text,
                                         COLORREF clrText, UINT nAlignment, BOOL bHighlight);
    virtual void OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime);
    // Returns a colour and sets five more by reference. An override that changes a few can start
    // from the inherited result, which keeps the others defined.
    virtual COLORREF GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                                 UINT nAppointment, COLORREF& clrBack, COLORREF& clrSecondBack,
                                                 COLORREF& clrFrame, COLORREF& clrSelectedFrame, COLORREF& clrText);
    virtual COLORREF GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment);
    virtual COLORREF GetPlannerAppointmentDurationColor(CZUVIPlannerView* pView, CZUVIAppointment* pAppointment);
    virtual COLORREF GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker);
    virtual COLORREF OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                          COLORREF& clrLine);
    virtual void OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect);
    virtual void OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect);
    virtual COLORREF GetPlannerControlColor();
    virtual int GetPlannerMonthViewDefaultOption();
    virtual int GetPlannerCaptionExtraHeight();
    virtual COLORREF GetPlannerWorkColor();
    virtual void OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect);
    virtual void OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect);
    virtual void OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect);
    virtual void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                               BOOL bSelected);
    virtual COLORREF GetPlannerSelectionColor(CZUVIPlannerView* pView);
    virtual COLORREF GetPlannerHourLineColor(CZUVIPlannerView* pView);
    // Keeps its values for later drawing calls, so it works like a mode: set it before the planner
    // view draws. What was set for one view stays in force for the next one until it is set again.
    virtual void SetPlannerViewDrawContext(int nFirst, int nSecond);
    // Another mode that lasts between calls. Code that turns it on for the header should turn it
    // off on each way out, or the body would be drawn as if it were the header.
    virtual void SetPlannerDrawingHeader(BOOL bValue);
    // The planner drawing flags the views test bit by bit; none by default.
    virtual DWORD GetPlannerDrawFlags();

    // --- grid, its colours, solid, paired and framed boxes, item text, colour bar ---
    virtual BOOL OnFillGridBackground(CDC* pDC, CRect rect);
    // The last parameter is a colour supplied by the caller, so the box can be matched to the row
    // it sits on. GetGridExpandBoxColor is where a theme chooses one by selection and state.
    virtual void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue);
    virtual BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
    virtual COLORREF GetGridHeaderTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bRowHeader);
    virtual BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
    virtual BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
    // Takes the marker colour from the caller. OnDrawGridSelectAllMarkerEx has the same parameters
    // without the colour, so there the theme must pick it.
    virtual void OnDrawGridSelectAllMarker(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll,
                                           COLORREF clrValue);
    virtual void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bSelectAll);
    virtual BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending);
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect);
    virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect);
    virtual COLORREF GetGridGroupByBoxLineColor();
    virtual void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual COLORREF GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid);
    // The colour a grid keeps for the unselected cells of its sorted columns.
    virtual COLORREF GetGridSortedColumnColor(CZUVIGridCtrl* pGrid);
    virtual BOOL OnFillGridRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual COLORREF GetGridItemTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected);
    virtual BOOL IsGridSelectionFocusFrameShown();
    virtual void OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual COLORREF GetGridExpandBoxColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bExpanded);
    virtual COLORREF OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected);
    // The defaults let a caller with plain cells leave out the active and sorted flags. An
    // override has to repeat both as FALSE, because the defaults used are those of the pointer
    // type at the call. An active or sorted cell can also be selected, so test the flags in a
    // fixed order.
    virtual COLORREF OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                    BOOL bActiveItem = FALSE, BOOL bSortedColumn = FALSE);
    virtual void OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed);
    virtual void OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual COLORREF OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    virtual HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid);
    virtual void OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect);
    // Three separate colours for the low, middle and high end of a scale. A two-colour look still
    // has to set the middle one.
    virtual void GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                         COLORREF& clrHigh);
    virtual COLORREF GetGridSelectionBorderColor(CZUVIGridCtrl* pGrid);
    virtual COLORREF GetGridPopupBorderColor(CWnd* pWnd);
    virtual COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid);
    virtual BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors);
    virtual COLORREF OnDrawGridColumnChooserItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected);
    virtual BOOL IsGridScrollBarThemed();
    virtual COLORREF GetGridExtraColor();
    virtual COLORREF OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                   BOOL bSecond);
    // Fills the members of a colour set and not an area: it gets no device context. clrBase is the
    // colour from which an override can derive the others.
    virtual void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase);
    virtual void OnFillSolidColorRect(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue);
    virtual void OnFillColorPairRect(CWnd* pWnd, CDC* pDC, CRect rect, CZUVIGridColorSet& colors, BOOL bValue);
    virtual void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect);
    virtual void OnDrawItemTextInWindowFont(CWnd* pWnd, CDC* pDC, CZUVIGridItem* pItem, const CString& text,
                                            BOOL bState);
    virtual COLORREF GetItemTextColorByState(BOOL bState);
    // The fraction (0 to 1) is the part of the bar's height, from its top, that a theme may light.
    virtual void OnFillColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart);

    // --- breadcrumb, owner-drawn frame, caption colours, dialog backgrounds, headers and size grips ---
    virtual COLORREF OnFillBreadcrumbArea(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect);
    // Gets the finished progressRect as well as the percentage, so an override need not work out
    // the width again; doing so could round differently from the caller.
    virtual void OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, CRect progressRect,
                                          int nPercentage);
    // An item is built from separate steps for its background, text and arrow, each given the same
    // item and nState. The fills have to precede the text and arrow, which are drawn over them.
    virtual void OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect,
                                      int nState, COLORREF clrValue);
    virtual int OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect,
                                         int nState, COLORREF clrValue);
    virtual void OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect,
                                       int nState, COLORREF clrValue);
    virtual void OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem, CRect rect,
                                       int nState, COLORREF clrValue);
    virtual void OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                           COLORREF clrValue);
    virtual void OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                           COLORREF clrValue);
    virtual BOOL IsFrameSkinned();
    // The size is that of the whole window, and a window region is measured from the window's
    // upper left corner, not from the client area. After a successful SetWindowRgn the system owns
    // the region, so an override must not delete or reuse the handle.
    virtual BOOL OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight);
    // Separate from OnNcActivate, which has the same parameters. An override of one is not called
    // for the other, and neither name replaces the record kept in m_mapActiveFrames.
    virtual BOOL OnNcActivateFrame(CWnd* pWnd, BOOL bActive);
    virtual BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect);
    virtual BOOL OnNcActivate(CWnd* pWnd, BOOL bActive);
    virtual void ResetFrameActiveState(CWnd* pWnd);
    // The records are keyed by window handle, and Windows can give a destroyed window's handle to
    // a new one. An entry left behind could then be taken for the state of an unrelated frame.
    virtual void RemoveFrameActiveState(CWnd* pWnd);
    // The size is both a parameter by reference and the return value. An override should set the
    // reference and return the same value, so that callers using either one agree. The other
    // operations with a CSize reference follow the same form.
    virtual CSize GetNcSysButtonSize(CSize& size);
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;
    // Lets the theme place a frame's caption buttons; nTop and nRight bound the caption. FALSE: the
    // frame places them.
    virtual BOOL OnLayoutNcSysButtons(CWnd* pWnd, const CaptionButtonList& captionButtons, int nTop, int nRight);
    virtual BOOL OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect);
    // The handle carries no ownership. It has to stay valid after the call, because a dialog goes
    // on painting with it, as with a brush answered to WM_CTLCOLORDLG; a brush local to the
    // override would already be deleted.
    virtual HBRUSH GetDialogBackgroundBrush(CDialog* pDialog);
    virtual COLORREF GetDialogTextColor(CDialog* pDialog);
    virtual void OnDrawDialogSizeGrip(CDC* pDC, CDialog* pDialog, CRect rect);
    virtual BOOL OnFillPanelBackground(CDC* pDC, CWnd* pWnd, CRect rect);
    virtual void OnDrawDialogHeader(CDC* pDC, CDialog* pDialog, CRect rect);
    // The line colour goes through a pointer, which can be null where a reference could not, so an
    // override has to test it before writing.
    virtual HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine);
    virtual COLORREF GetDialogHighlightColor(CWnd* pWnd);
    virtual void OnDrawDialogFooter(CDC* pDC, CDialog* pDialog, CRect rect);
    // Returns a pointer to a font the caller does not own. It stops being valid when the theme is
    // destroyed, so ask for it on each paint and do not store it.
    virtual CFont* GetCaptionFont();
    virtual COLORREF GetCaptionTextColor(CWnd* pWnd, BOOL bActive);
    virtual BOOL GetRibbonDefaultCaptionOption();
    virtual BOOL IsDialogHeaderImageShown();

    // --- ribbon tab row, categories, panels, buttons, edits, application button, caption and palettes ---
    virtual void AdjustRibbonBarDrawRect(CZUVIRibbonBar* pRibbonBar, CRect& rect);
    // Works on the strip itself and not on a copy, so changed pixels stay changed for later
    // paints. Recolouring the same strip again would start from the colours of the first pass.
    virtual void OnRecolorRibbonImages(CZUVIRibbonBar* pRibbonBar, CZUVIToolBarImages* pImages);
    virtual COLORREF OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect);
    virtual void OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton);
    virtual void OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                               CZUVIRibbonLabel* pLabel);
    virtual void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect);
    virtual void OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect);
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton);
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive);
    // Tells whether OnDrawRibbonCategoryTab does the drawing for the given tab and state, so an
    // override of either has to be checked against the other.
    virtual BOOL IsRibbonTabDrawnByTheme(CZUVIRibbonTab* pTab, BOOL bActive);
    virtual COLORREF OnFillRibbonArea(CDC* pDC, CRect rect);
    virtual COLORREF GetRibbonAreaTextColor();
    virtual BOOL IsRibbonPanelLaunchButtonShown();
    // The caption area comes separately from the panel area. OnDrawRibbonPanelCaption gets the
    // same captionRect, and it has to draw after the panel background so that it is not covered.
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect);
    virtual void OnDrawRibbonPanelCaption(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect captionRect);
    virtual COLORREF OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect);
    virtual void OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton, CZUVIRibbonPanel* pPanel);
    virtual void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton);
    virtual void OnDrawRibbonDefaultPaneButtonContext(CDC* pDC, CZUVIRibbonButton* pPanelButton);
    virtual void OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect);
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement);
    // pDarkText is an optional-looking second result by pointer: test it for null before writing.
    // A light fill for a recent-file item is of no use unless the caller is told to draw dark text
    // on it.
    virtual COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem, BOOL* pDarkText);
    // Receives neither a device context nor an element, so an override has only the state of the
    // theme itself to work with.
    virtual void OnDrawRibbonElementExtra();
    virtual COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                                  BOOL bFocusedOrReadOnly);
    virtual COLORREF GetRibbonEditTextColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled);
    virtual COLORREF GetRibbonEditBorderColor(CZUVIRibbonEditCtrl* pEdit);
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement);
    virtual void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem);
    virtual void OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect);
    virtual COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton);
    virtual void OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CZUVIRibbonButton* pButton);
    virtual void OnDrawRibbonComboDropButton(CDC* pDC, CZUVIBaseRibbonElement* pComboBox, CRect rect, BOOL bDisabled,
                                             BOOL bDropped, BOOL bHighlighted);
    virtual COLORREF GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement* pComboBox, BOOL bDisabled,
                                                   BOOL bHighlighted);
    virtual CSize GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar* pRibbonBar);
    virtual void OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect, CRect textRect);
    virtual BOOL IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar);
    // Returns a COLORREF although the name speaks of a metric. Treat the result as a colour, not
    // as a number of pixels.
    virtual COLORREF GetRibbonMDIButtonsMetric(CZUVIRibbonBar* pRibbonBar, BOOL bActive);
    virtual int GetRibbonQuickAccessToolBarOffset();
    virtual CSize GetRibbonButtonsGroupSize(CSize& size);
    virtual int GetRibbonQuickAccessToolBarRightMargin();
    virtual int GetRibbonQuickAccessToolBarSpacing(BOOL bValue);
    virtual CSize GetRibbonContextCaptionMargins(CSize& size);
    virtual COLORREF GetRibbonButtonTextColor(BOOL bValue);
    // One of a family of questions, one for each place an element can sit: quick access toolbar,
    // status bar, tab row, panel and backstage. A theme can have a dark tab row over light panels,
    // so the same element may get different answers by place.
    virtual BOOL IsRibbonQuickAccessToolBarOnDark(CZUVIBaseRibbonElement* pElement);
    virtual BOOL IsRibbonStatusBarOnDark(CZUVIBaseRibbonElement* pElement);
    virtual BOOL IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement* pElement);
    virtual BOOL IsRibbonPanelOnDark(CZUVIBaseRibbonElement* pElement);
    virtual BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement);
    virtual COLORREF GetRibbonGalleryTextColor(BOOL bValue);
    virtual void OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton);
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect);
    virtual void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled);
    virtual void OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect);
    virtual void OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect);
    virtual void OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect);
    virtual void OnDrawRibbonLabel(CDC* pDC, CZUVIRibbonLabel* pLabel);
    virtual void OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton);
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect);
    virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect);

    // --- ribbon context captions, status-bar panes, sliders, progress, key tips, check marks, metrics, backstage colours and caption MDI tabs ---
    virtual COLORREF GetRibbonContextColor(int nContextColour);
    // Paints the caption of a context and returns a colour; the text is drawn by
    // OnDrawRibbonContextCaptionText, which therefore has to come second.
    virtual COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption);
    virtual int OnDrawRibbonContextCaptionText(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption,
                                               const CString& text, CRect rect, BOOL bGlass, BOOL bGlow);
    virtual COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane);
    // The pen and brush colours are results and the three flags are input. A disabled slider can
    // still be under the mouse, so test bDisabled before bHighlighted.
    virtual void GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                                       COLORREF& clrPen, COLORREF& clrBrush);
    // The strip of zoom-button faces holds three for minus and then three for plus: normal,
    // highlighted, pressed. A highlighted minus is face 1 and a pressed plus is 3 + 2 = 5.
    // Disabled has no face among the six, so it needs separate handling.
    virtual void OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus, BOOL bHighlighted,
                                        BOOL bPressed, BOOL bDisabled);
    virtual void OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect);
    virtual void OnDrawRibbonSliderThumb(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect thumbRect, BOOL bHighlighted,
                                         BOOL bPressed, BOOL bDisabled);
    // filledRect is worked out by the caller. With bInfinite there is no known end, so the filled
    // part does not stand for a share of the work.
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                         BOOL bInfinite);
    // Fills behind the quick access toolbar; the bar calls it with the toolbar's area just before
    // the toolbar draws.
    virtual void OnFillRibbonBarExtra(CDC* pDC, CRect rect);
    virtual void OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect);
    virtual void OnFillRibbonPanelMenuBarContent(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect);
    virtual int GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar);
    virtual void OnDrawRibbonSeparator(CDC* pDC, int nSeparator, CRect rect, BOOL bHorizontal);
    // Decides how the key tip window is shown, while OnDrawRibbonKeyTip draws its content. A
    // layered window is composed by the system, so switching this answer while tips are open does
    // not change windows already created.
    virtual BOOL IsRibbonKeyTipLayered();
    virtual void OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect, const CString& text);
    virtual void OnDrawRibbonCheckBoxOnList(CDC* pDC, CZUVIButton* pCheckBox, CRect rect);
    virtual void OnDrawRibbonRadioButtonOnList(CDC* pDC, CZUVIButton* pRadio, CRect rect);
    virtual COLORREF GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink);
    virtual COLORREF GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement);
    virtual int OnDrawRibbonColorPaletteBox(CDC* pDC, CZUVIRibbonPaletteButton* pPaletteButton, CWnd* pWnd,
                                            COLORREF clrValue, CRect rect, BOOL bTopEdge, BOOL bBottomEdge,
                                            BOOL bHighlighted, BOOL bChecked);
    virtual void OnDrawColorBox(CDC* pDC, CWnd* pWnd, CZUVIBaseRibbonElement* pElement, CRect rect, BOOL bHighlighted,
                                BOOL bChecked);
    virtual int GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory);
    virtual int GetRibbonTabsSpacing();
    virtual BOOL IsBarEmptyAreaCaption();
    virtual BOOL IsDarkBackgroundStyle();
    virtual BOOL IsDarkColorScheme();
    virtual BOOL IsRibbonCaptionSupported();
    // Has to fit the size from GetRibbonMinimizeButtonImageSize, since the layout reserves that
    // much; a larger picture would run into its neighbours.
    virtual int OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton, BOOL bMinimised);
    virtual CSize GetRibbonMinimizeButtonImageSize(CSize& size);
    virtual int GetRibbonButtonsGroupHorzMargin();
    virtual BOOL IsRibbonElementGroupDrawn();
    virtual void OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect);
    virtual int GetRibbonTabsExtraHeight();
    virtual void OnDrawRibbonBarBottomLine(CDC* pDC, CRect rect);
    virtual BOOL IsRibbonOwnCaptionBand();
    virtual BOOL IsRibbonButtonExtraHeight();
    // Separate from GetBackstagePageTextColor, so the command column can be dark with light text
    // while the page beside it stays light with dark text.
    virtual COLORREF GetBackstageTextColor();
    virtual COLORREF GetBackstagePageTextColor();
    virtual BOOL IsDialogBackgroundWhite();
    // A bare bitmap handle, which names no owner. The caller must not delete it on the strength of
    // this signature, and the theme has to keep the bitmap alive while it is in use.
    virtual HBITMAP GetRibbonButtonImageBitmap();
    // Virtual, while GetThemeOption is not and reads m_nThemeOption directly. An override
    // therefore has to store the value in that field or call the inherited version, or the getter
    // goes on returning the old option.
    virtual void SetThemeOption(int nValue);
    int GetThemeOption() const { return m_nThemeOption; }
    virtual void OnFillRibbonBarFrameBackground(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect);
    virtual int OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId, CRect rect);
    // An overload with no parameters; another one with a device context, a bar and a rectangle
    // stands near the end of the class. Overriding only one in a derived theme hides the other for
    // calls through the derived type, unless a using-declaration brings it back.
    virtual void OnFillRibbonBarArea();
    virtual int OnDrawRibbonAutoHideButton(CDC* pDC, CRect rect, BOOL bHighlighted, COLORREF clrValue,
                                           COLORREF clrText);
    virtual void OnDrawRibbonCaptionMDITab(CDC* pDC, CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual COLORREF OnDrawRibbonCaptionMDIButtonText(CDC* pDC, CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual void OnDrawRibbonCaptionMDINewTabImage(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect,
                                                   COLORREF clrValue);
    virtual void OnDrawRibbonCaptionMDIDocumentsImage(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect,
                                                      int nImageIndex, COLORREF clrValue);
    virtual COLORREF GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual COLORREF GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual COLORREF GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual BOOL IsRibbonCaptionMDITabHighlighted(CZUVIRibbonCaptionMDITab* pCaptionTab);
    virtual BOOL IsRibbonCaptionMDITabsColored();
    // Caption MDI tabs
    virtual COLORREF GetRibbonCaptionTextColor(CZUVIRibbonBar* pBar);
    // Ribbon category tabs
    virtual BOOL IsRibbonTabTextBold(CZUVIRibbonTab* pTab, BOOL bSelected);
    // Ribbon bar caption
    // The colour of the texts a ribbon draws in its caption; none (kNoColor) keeps the current one.
    virtual COLORREF GetRibbonCaptionTextColor(CZUVIRibbonBar* pRibbonBar, BOOL bActive);

    // --- text on glass, MDI client, tooltips, themed scroll bars, push buttons, group boxes, sliders, tab controls, menu metrics, frame active state ---
    virtual int OnDrawTextOnGlass(CDC* pDC, const CString& text, CRect rect, UINT format, int nGlowSize,
                                  COLORREF clrValue);
    // The icon stays with the caller, so an override draws it and must not destroy it.
    virtual BOOL OnDrawIconOnGlass(CDC* pDC, HICON hIcon, CRect rect);
    virtual BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect);
    virtual COLORREF GetMDIClientBackgroundColor(CWnd* pMDIClient);
    virtual BOOL IsPrintPreviewPageShadow();
    virtual COLORREF GetPrintPreviewFrameColor(BOOL bCurrentPage);
    virtual BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip);
    // Text and border colours are results for the caller, who draws with them after the fill. They
    // should be set to suit the background painted here.
    virtual void OnFillToolTip(CDC* pDC, CZUVIToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText,
                               COLORREF& clrBorder);
    virtual CSize GetToolTipExtraMargins(CSize& size, CZUVIToolTipCtrl* pToolTip);
    virtual void OnDrawInfoTipGlyph(CDC* pDC, CRect rect, CWnd* pWnd);
    // Tells whether the theme draws scroll bars itself; the three OnScrollBar operations below
    // supply the parts. A theme that answers TRUE should look after thumb, buttons and background
    // together, or the parts come from different looks.
    virtual BOOL IsOwnerDrawnScrollBar();
    virtual void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                      BOOL bPressed, BOOL bDisabled);
    // A scroll bar has two buttons with the same operation: bFirst tells them apart, and with
    // bHorizontal it settles the direction of the arrow, left or right, up or down.
    virtual void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled);
    // The track is painted in two parts, one on each side of the thumb, and bFirstPart says which.
    // Hot and pressed therefore refer to one part and not to the whole track.
    virtual void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                           BOOL bHot, BOOL bPressed, BOOL bFirstPart, BOOL bDisabled);
    // Besides painting the face it can change clrText, which the caller uses for the label. A
    // coloured face needs this, or the label keeps the colour chosen for a plain button.
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText);
    virtual BOOL IsButtonTransparentBackground();
    // bPressed has a default, so older-style calls with two arguments mean not pressed. Repeat the
    // same default in an override.
    virtual COLORREF GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed = FALSE);
    virtual COLORREF GetButtonTextColorDefault(CZUVIButton* pButton, BOOL bHot);
    virtual int GetOutlookScrollButtonImageState(BOOL bDisabled);
    virtual int OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text);
    virtual BOOL IsControlSeparatorDrawnByTheme();
    virtual void OnDrawControlSeparator(CDC* pDC, CWnd* pControl, CRect rect, BOOL bHorizontal);
    virtual void OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bGlass);
    virtual void OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bDisabled, BOOL bVertical, UINT nFirstSecondTickSide, BOOL bGlass);
    virtual void OnDrawSliderCtrlTic(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bStrong);
    // Draws a series of tics, and OnDrawSliderCtrlTic draws a single one. A theme that changes the
    // look of one tic should see that the series still uses it.
    virtual void OnDrawSliderCtrlTics(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bSide, BOOL bVertical,
                                      BOOL bPlain);
    virtual COLORREF GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled);
    // The fill and GetSliderCtrlBorderColor take the same control and flags, so test the flags in
    // the same order in both to keep the thumb in one state.
    virtual COLORREF GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bDisabled);
    virtual COLORREF GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bDisabled);
    virtual UINT GetNavigationButtonsImageId(BOOL bLarge);
    virtual UINT GetNavigationFrameImageId(BOOL bLarge);
    virtual int GetNavigationButtonImageIndex(BOOL bFirst, BOOL bSecond);
    // Both strips are filled by the theme and owned by the caller. The indexes from
    // GetNavigationButtonImageIndex have to fit the order of the pictures loaded here.
    virtual BOOL OnLoadNavigationImages(CZUVIToolBarImages& imagesOn, CZUVIToolBarImages& imagesOff);
    virtual COLORREF GetSpinButtonBorderColor(CZUVISpinButtonCtrl* pSpin);
    virtual COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl);
    // A tab of a tab control: bSelected the current tab, bHot the one under the mouse, bPressed a pushed
    // button of a button-style control, bSeparator an idle flat button shown only as the line after it.
    virtual COLORREF GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                         BOOL bSeparator);
    // Draws over what OnFillTabCtrlBackground filled. With bSeparator the tab is not shown as a
    // button at all, only as the line after it, so the other state flags have no face to apply to.
    virtual void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected,
                                  BOOL bHot, BOOL bPressed, BOOL bSeparator);
    // bFill: the page or the selected tab, in the control's background; bHot: the tab under the mouse.
    virtual void OnFillTabCtrlBackground(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bFill, BOOL bHot);
    virtual void OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected);
    virtual int GetPopupMenuImageMargin(CWnd* pWnd);
    virtual int GetMenuImageMargin();
    virtual int GetPopupShadowValue();
    virtual COLORREF GetFrameShadowColor(BOOL bActive);
    // A CRect used as four distances from the edges and not as an area. It is set through the
    // reference and also returned, and both should carry the same numbers.
    virtual CRect GetMenuItemPadding(CRect& padding);
    virtual int GetSubMenuOffset();
    virtual BOOL IsCustomizeDialogOptionShown();
    virtual int GetCustomizeButtonMenuSize();
    virtual BOOL IsPressedButtonContentShifted();
    virtual BOOL IsPopupMenuParentRedrawn();
    // The field m_nPopupMenuBorderSize starts at 2. A border enters the size of the menu on both
    // sides, so 2 pixels make the window 4 pixels wider and higher than its content.
    virtual int GetPopupMenuBorderSize();
    // The device context is there for measuring: text height depends on the font selected into it,
    // so select the menu font before the call.
    virtual int GetShowAllMenuItemsHeight(CDC* pDC, CSize size);
    virtual int OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState);
    virtual BOOL IsButtonFocusRectShown();
    virtual BOOL IsRibbonInFrameCaption(CWnd* pWnd);
    // Together with GetFrameActiveState, ResetFrameActiveState and RemoveFrameActiveState this
    // manages one recorded state per frame. A frame without a record counts as active, so
    // recording FALSE is what makes a difference.
    virtual void SetFrameActiveState(CWnd* pWnd, BOOL bActiveState);

    // --- process-wide switches ---
    static int s_bOwnerDrawCaption;
    static int s_bRedrawFramesWhole;
    // Declared without a value here, so files that include the header cannot use it as a
    // compile-time constant. Its definition sits in one source file.
    static const COLORREF s_clrDefaultBadge;
    // A class-type constant defined in a source file. The order in which static objects of
    // different files are set up is not fixed, so another file's static initialiser must not rely
    // on it.
    static const CSize s_sizeSmallGlyph;
    static const CSize s_sizeLargeGlyph;

    // --- look and switches ---
    int m_bLook2000 = 0;
    // In pixels. OnDrawMenuShadow takes the depth as a parameter, so a theme that wants no shadow
    // can set 0 here and an override should accept 0 without dividing by it.
    int m_nMenuShadowDepth = 6;
    int m_bMenuFlatLook = 0;
    int m_bShadowHighlightedImage = 0;
    int m_bEmbossDisabledImage = 1;
    int m_bFadeInactiveImage = 0;
    int m_bFillToolbarButtons = 1;
    int m_bMenuButtonFrame = 0;
    int m_bRibbonGlowText = 1;
    // Matches the constructor argument in name and default: an instance made by its runtime class
    // is not temporary.
    int m_bTemporary = 0;

    // --- tasks-pane metrics ---
    int m_nVertMargin;
    int m_nHorzMargin;
    int m_nGroupVertOffset;
    int m_nGroupCaptionHeight;
    int m_nGroupCaptionHorzOffset;
    int m_nGroupCaptionVertOffset;
    // Starts at 0, as does m_nTasksIconHorzOffset, unlike the neighbouring offsets that get their
    // value from assigning code.
    int m_nTasksHorzOffset = 0;
    int m_nTasksIconHorzOffset = 0;
    int m_nTasksIconVertOffset;
    int m_nTaskIconHorzOffset;
    int m_nTaskIconVertOffset;
    int m_bActiveCaptions = 1;

    // --- colours refreshed with the system colours ---
    COLORREF m_clrPlannerWork = 0xFFFF;
    // All three bytes are 0x80, or 128, so this is a medium grey and the byte order makes no
    // difference.
    COLORREF m_clrPlannerCell = 0x808080;
    // There are four editor selection values: background and text, each plain and focused. The 0
    // they start with is black for both, so until a refresh sets them selected text would be black
    // on black.
    COLORREF m_clrEditorSelectionBk = 0;
    COLORREF m_clrEditorSelectionFocusedBk = 0;
    COLORREF m_clrHighlightChecked = 0;
    COLORREF m_clrHighlightBorder = 0;
    COLORREF m_clrEditorSelectionText = 0;
    COLORREF m_clrEditorSelectionFocusedText = 0;
    // A CBrush must be emptied with DeleteObject before a new brush is created in it; MFC asserts
    // when a handle is still attached, and the old handle would be lost. That matters here because
    // system colours can change more than once.
    CBrush m_brBarShadow;
    COLORREF m_clrSliderTick = 0;
    COLORREF m_clrCaptionBarText = 0;

    // --- values the concrete themes use ---
    CFont m_fontRibbonCaption;  // the system's caption font, made when a ribbon caption first asks
    // -1 means no tab, because tab indexes begin at 0. The value belongs to the drawing in
    // progress, so code outside a tab drawing should not rely on it.
    int m_nCurrDrawedTab = -1;
    // The tab window whose tab content is being drawn, for the buttons drawn with it; null otherwise.
    CZUVIBaseTabWnd* m_pDrawnTabWnd = nullptr;
    // 3-D tabs get their full outline with an inner line; off, one mid-tone line
    int m_b3DTabsInnerLine = 1;
    double m_dblGrayImageLuminance = 1.0;

    // --- images made on first use ---
    std::unique_ptr<CZUVIToolBarImages> m_pSwitchOn;
    std::unique_ptr<CZUVIToolBarImages> m_pSwitchOff;
    std::unique_ptr<CZUVIToolBarImages> m_pBadge;
    std::unique_ptr<CZUVIToolBarImages> m_pColoredBadge;
    // Remembers a colour as an int. RGB() leaves the top byte 0, so its results run from 0 to
    // 0xFFFFFF and can never equal the starting value of -1.
    int m_nColoredBadgeColor = -1;
    // A full member and not a pointer, so it is built with the theme and needs the whole renderer
    // class in this header.
    CZUVIControlRenderer m_ctrlTextGlow;

    // frame window -> recorded active state
    CMap<HWND, HWND, int, int> m_mapActiveFrames;

    // --- menu and shadow values the concrete themes set ---
    int m_nPopupShadowValue = -1;
    // kNoColor marks an unset colour, because 0 would be black, a real choice. Compare with
    // kNoColor before painting with such a field.
    COLORREF m_clrActiveFrameShadow = kNoColor;
    COLORREF m_clrInactiveFrameShadow = kNoColor;
    int m_bPopupMenuParentRedrawn = 0;
    // In pixels, per side. Themes with thinner menu frames assign another number in their
    // constructor.
    int m_nPopupMenuBorderSize = 2;
    // --- values the skinned themes take from their style documents ---
    COLORREF m_clrMenuShadowTint = kNoColor;  // the colour menu shadows are tinted with; none: plain grey
    COLORREF m_clrPlannerWorkingDefault = kNoColor;
    // Belongs with the colour before it. When m_clrPlannerWorkingDefault changes, the brush has to
    // be made again, or fills by brush and by colour differ.
    CBrush m_brPlannerWorkingDefault;
    CBrush m_brDlgButtonsArea;
    CFont m_fntCaption;                   // the frame caption font of the skinned looks
    CPoint m_ptRibbonButtonOffset{0, 0};  // how far a ribbon button's content moves when pressed
    // Starts at -1, so 0 can be a real option. GetThemeOption returns this field as it stands.
    int m_nThemeOption = -1;

    // --- ribbon look ---
    COLORREF m_clrRibbonAppButton = kNoColor;  // the application button's own fill; none by default
    int m_bRibbonFlatLook = 0;                 // square tabs, no category shadow
    int m_bRibbonContextColorFill = 1;         // context colours fill active tabs instead of framing categories
    int m_nRibbonShadowColor = -1;             // base colour of the category shadow; -1 the default
    // The quick access toolbar being drawn sits in the caption above the ribbon; the ribbon bar sets
    // it before each toolbar drawing.
    BOOL m_bQuickAccessToolbarOnTop = TRUE;
    // The two glyph strips show the same pictures for light and dark faces. Any change in number
    // or order has to be made in both, because an index chosen by picture is used for whichever
    // strip suits the background.
    std::unique_ptr<CZUVIToolBarImages> m_pRibbonCaptionGlyphs;          // caption-tab glyphs for light faces
    std::unique_ptr<CZUVIToolBarImages> m_pRibbonCaptionGlyphsInverted;  // and for dark ones
    // Zoom-button faces: minus then plus, each normal, highlighted and pressed; rendered on first use
    std::unique_ptr<CZUVIToolBarImages> m_pZoomButtonImages;

    // --- planner drawing state ---
    CBrush m_brPlannerPattern;
    // The three planner values are the modes set through SetPlannerViewDrawContext and
    // SetPlannerDrawingHeader, and all start at 0. They belong to the theme and not to a view, so
    // two views drawn in turn share them.
    int m_nPlannerDrawContext = 0;
    int m_nPlannerDrawContext2 = 0;
    int m_bPlannerDrawingHeader = 0;

    // Not a constructor argument; code that wants the instance treated this way has to set the
    // field after creating it.
    int m_bAutoDelete = 0;

    // --- ribbon backstage band ---
    // The band the ribbon bar paints above the backstage view's command column; the base theme
    // leaves it to the bar's background.
    virtual void OnFillRibbonBarArea(CDC* pDC, CZUVIRibbonBar* pBar, CRect rect);

private:
    // The default badge strip, or one in the colour, made when first asked for.
    CZUVIToolBarImages& BadgeImages(COLORREF clrValue);
    // The switch image for on or off, coloured from the theme's switch colour set.
    std::unique_ptr<CZUVIToolBarImages> LoadSwitchImages(BOOL bOn);
    // The zoom-button faces of a circle of radius g rendered with alpha by a Direct2D manager;
    // null when none can be made.
    std::unique_ptr<CZUVIToolBarImages> RenderZoomButtonImages(CZUVISliderCtrl* pSlider, int g);
    // A plain pointer, so nothing deletes the instance by itself. Code that deletes the current
    // theme has to clear or replace this pointer as well, or the next control to ask for the theme
    // would use freed memory.
    static CZUVIVisualManager* s_pCurrent;
    // Points to the CRuntimeClass of a theme. MFC keeps one static object of this kind for each
    // class, so there is nothing to free, but it must not outlive the module that defines the
    // theme.
    static CRuntimeClass* s_pRegisteredClass;

    // Private and not virtual, so derived themes can neither call nor replace it. They reach it
    // only through members of this class that use it, which is one more reason for an override to
    // call the inherited version.
    void UpdateBaseColors();
};
