// The base look of text on glass, MDI client, tooltips, themed scroll bars, push buttons, group boxes, sliders, tab controls, menu metrics, frame active state.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

// Answers for text and icons on glass, tooltips, scroll bars, buttons, sliders, tabs and menu
// measures. Much of it is a fixed default: empty drawing methods, FALSE for work not done, and
// small pixel values or global colours. Glass drawing is passed on to ZUVIGlobalData with a theme
// handle from this object, while a few answers go through other methods of the class, so changing
// those changes both. Popup menu and frame shadow settings are read from members. The one method
// that changes state is SetFrameActiveState, which records a frame's state and then has it
// repainted.
int CZUVIVisualManager::OnDrawTextOnGlass(CDC* pDC, const CString& text, CRect rect, UINT nFormat, int nGlowSize,
                                          COLORREF clrText)
{
    // The context's text colour is black during the call, while the wanted colour travels
    // separately as clrText. The caller's colour is put back whether or not the drawing succeeded.
    const COLORREF clrOld = pDC->SetTextColor(RGB(0, 0, 0));
    const BOOL drawn = ZUVIGlobalData.DrawTextOnGlass(GetThemeHandle(ThemeButton), pDC, 0, 0, text, rect, nFormat,
                                                      nGlowSize, clrText);
    pDC->SetTextColor(clrOld);
    return drawn;
}

// A null icon is turned away before a theme handle is requested, and FALSE reports that nothing
// was drawn.
BOOL CZUVIVisualManager::OnDrawIconOnGlass(CDC* pDC, HICON hIcon, CRect rect)
{
    if (hIcon == nullptr)
        return FALSE;
    return ZUVIGlobalData.DrawIconOnGlass(GetThemeHandle(ThemeWindow), pDC, hIcon, rect);
}

BOOL CZUVIVisualManager::OnEraseMDIClientArea(CDC*, CRect)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetMDIClientBackgroundColor(CWnd*)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsPrintPreviewPageShadow()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetPrintPreviewFrameColor(BOOL bCurrentPage)
{
    return bCurrentPage ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barDarkShadowColor;
}

// FALSE means the parameter structure was not filled in, so the caller must keep its own settings.
BOOL CZUVIVisualManager::GetToolTipParams(CZUVIToolTipParams&, CZUVIToolTipCtrl*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillToolTip(CDC*, CZUVIToolTipCtrl*, CRect, COLORREF&, COLORREF&)
{
}

// The same zero size is returned and written through the reference, so any value the caller had in
// it is lost.
CSize CZUVIVisualManager::GetToolTipExtraMargins(CSize& size, CZUVIToolTipCtrl*)
{
    size = CSize(0, 0);
    return size;
}

void CZUVIVisualManager::OnDrawControlInfoTip(CDC*, CRect, CWnd*)
{
}

BOOL CZUVIVisualManager::IsOwnerDrawnScrollBar()
{
    return FALSE;
}

void CZUVIVisualManager::OnScrollBarDrawThumb(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnScrollBarDrawButton(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnScrollBarFillBackground(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL)
{
}

// The colour reference is not written either, so on FALSE the caller draws the button with its own
// text colour.
BOOL CZUVIVisualManager::OnDrawPushButton(CDC*, CRect, CZUVIToolbarButton*, COLORREF&)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsButtonTransparentBackground()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetButtonTextColor(CZUVIToolbarButton*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetButtonTextColorDefault(CZUVIToolbarButton*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

int CZUVIVisualManager::GetOutlookScrollButtonImageState(BOOL bDisabled)
{
    return bDisabled ? 1 : 0;
}

int CZUVIVisualManager::OnDrawGroup(CDC*, CZUVIGroupBox*, CRect, const CString&)
{
    return 0;
}

BOOL CZUVIVisualManager::IsControlSeparatorDrawnByTheme()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawControlSeparator(CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderTrack(CDC*, CZUVISliderCtrl*, BOOL, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderThumb(CDC*, CZUVISliderCtrl*, CRect, BOOL, BOOL, BOOL, BOOL, UINT, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderCtrlTic(CDC*, CZUVISliderCtrl*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderCtrlTics(CDC*, CZUVISliderCtrl*, CRect, BOOL, BOOL, BOOL)
{
}

COLORREF CZUVIVisualManager::GetSliderCtrlSelectionColor(CZUVISliderCtrl*, BOOL)
{
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetSliderCtrlThumbFillColor(CZUVISliderCtrl*, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.highlightColor;
}

// Disabled is tested first and wins over the other two flags, so a disabled slider that is still
// pressed shows the shadow colour.
COLORREF CZUVIVisualManager::GetSliderCtrlBorderColor(CZUVISliderCtrl*, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (bDisabled)
        return ZUVIGlobalData.barShadowColor;
    return bHighlighted || bPressed ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barDarkShadowColor;
}

UINT CZUVIVisualManager::GetNavigationButtonsImageId(BOOL bLarge)
{
    return bLarge ? 17114 : 17110;
}

UINT CZUVIVisualManager::GetNavigationFrameImageId(BOOL bLarge)
{
    return bLarge ? 17115 : 17111;
}

// When bSecond is set, bFirst has no influence: the result is 4 for a dark theme and otherwise 1.
// Without bSecond it is 5 or 0, depending on bFirst.
int CZUVIVisualManager::GetNavigationButtonImageIndex(BOOL bFirst, BOOL bSecond)
{
    if (!bSecond)
        return bFirst ? 5 : 0;
    return IsDarkTheme() ? 4 : 1;
}

BOOL CZUVIVisualManager::OnLoadNavigationImages(CZUVIToolBarImages&, CZUVIToolBarImages&)
{
    return FALSE;
}

// Goes through GetSeparatorColor rather than reading the global colour, so spin buttons and
// separators stay in step.
COLORREF CZUVIVisualManager::GetSpinButtonBorderColor(CZUVISpinButtonCtrl*)
{
    return GetSeparatorColor();
}

COLORREF CZUVIVisualManager::GetTabCtrlBackgroundColor(CZUVITabCtrl*)
{
    return ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManager::GetTabCtrlTextColor(CZUVITabCtrl*, BOOL, BOOL)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawTabCtrlTab(CDC*, CZUVITabCtrl*, CRect, BOOL, BOOL, BOOL)
{
}

// The colour is asked from GetTabCtrlBackgroundColor with the same control, so a change there
// reaches this fill. Without bFill the area keeps what was painted before.
void CZUVIVisualManager::OnFillTabCtrlBackground(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bFill)
{
    if (bFill)
        pDC->FillSolidRect(rect, GetTabCtrlBackgroundColor(pTabCtrl));
}

void CZUVIVisualManager::OnDrawTabCtrlBorder(CDC*, CZUVITabCtrl*, CRect)
{
}

int CZUVIVisualManager::GetPopupMenuImageMargin(CWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetMenuImageMargin()
{
    return 2;
}

int CZUVIVisualManager::GetPopupShadowValue()
{
    return m_nPopupShadowValue;
}

COLORREF CZUVIVisualManager::GetFrameShadowColor(BOOL bActive)
{
    return bActive ? m_clrActiveFrameShadow : m_clrInactiveFrameShadow;
}

// Overwrites the caller's rectangle with 2 left, 1 top, 0 right and 2 bottom. These are four
// margins rather than corners, so its Width() and Height() mean nothing.
CRect CZUVIVisualManager::GetMenuItemPadding(CRect& padding)
{
    padding = CRect(2, 1, 0, 2);
    return padding;
}

int CZUVIVisualManager::GetSubMenuOffset()
{
    return 1;
}

BOOL CZUVIVisualManager::IsCustomizeDialogOptionShown()
{
    return TRUE;
}

// This value follows the DPI setting, while neighbours such as GetSubMenuOffset return plain
// pixels.
int CZUVIVisualManager::GetCustomizeButtonMenuSize()
{
    return ZUVIGlobalUtils.ScaleForDpi(2);
}

BOOL CZUVIVisualManager::IsPressedButtonContentShifted()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsPopupMenuParentRedrawn()
{
    return m_bPopupMenuParentRedrawn;
}

int CZUVIVisualManager::GetPopupMenuBorderSize()
{
    return m_nPopupMenuBorderSize;
}

// Adds a scaled margin of 3 above and below the glyph: at 100% scaling a glyph 9 high gives 15.
// Neither argument affects the result.
int CZUVIVisualManager::GetShowAllMenuItemsHeight(CDC*, CSize)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    return 2 * ZUVIGlobalUtils.ScaleForDpi(3) + glyph.cy;
}

// Returns the full height of the rectangle it was given, not the height of the glyph.
int CZUVIVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect)
{
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::PageDown, rect);
    return rect.Height();
}

BOOL CZUVIVisualManager::IsButtonFocusRectShown()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsRibbonInFrameCaption(CWnd*)
{
    return TRUE;
}

// Stores the state under the window handle, so a later call for the same window replaces the
// earlier entry. A null pointer is ignored.
void CZUVIVisualManager::SetFrameActiveState(CWnd* pWnd, BOOL bActive)
{
    if (pWnd == nullptr)
        return;
    // The entry must be written before the message below, because SendMessage runs the window's
    // paint handler before it returns and that handler may look up the new state.
    m_mapActiveFrames.SetAt(pWnd->GetSafeHwnd(), bActive);
    // The object can outlive its window or not have one yet; the state is still recorded then, but
    // no message is sent.
    if (::IsWindow(pWnd->GetSafeHwnd()))
        pWnd->SendMessage(WM_NCPAINT, 0, 0);
}
