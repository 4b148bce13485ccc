// The base look of breadcrumb, owner-drawn frame, caption colours, dialog backgrounds, headers and size grips.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "platform/mfc/MfcDialog.h"

#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <vssym32.h>

#include <algorithm>

namespace
{
// These three values are compared whole, not tested as bits, so a combination such as 1 | 64 = 65
// matches none of them and is painted as an inactive part.
constexpr int kBreadcrumbPressed = 1;
constexpr int kBreadcrumbHot = 64;
constexpr int kBreadcrumbSelected = 2048;

BOOL BreadcrumbStateIsActive(int nState)
{
    return nState == kBreadcrumbPressed || nState == kBreadcrumbHot || nState == kBreadcrumbSelected;
}

// A breadcrumb without a window is painted as an enabled one.
BOOL BreadcrumbIsEnabled(CZUVIBreadcrumb* pBreadcrumb)
{
    return pBreadcrumb == nullptr || pBreadcrumb->GetSafeHwnd() == nullptr || pBreadcrumb->IsWindowEnabled();
}

// kNoColor means the caller has no colour of its own, and only then does the system highlight
// colour step in.
COLORREF BreadcrumbFillColor(COLORREF clrValue)
{
    return clrValue == kNoColor ? ::GetSysColor(COLOR_HIGHLIGHT) : clrValue;
}

// Text and glyphs of active parts sit on the highlight, the others on the window.
COLORREF BreadcrumbInkColor(int nState, COLORREF clrValue)
{
    if (clrValue != kNoColor)
        return clrValue;
    return ::GetSysColor(BreadcrumbStateIsActive(nState) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

// Integer halving truncates, so a width of 21 starting at 0 gives x = 10. The arrow shapes are
// built outwards from this point.
CPoint BreadcrumbCenter(const CRect& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// What the owner-drawn frame reads of a library frame window; nothing for any other window.
struct FramesLibraryFrame
{
    BOOL bFrame = FALSE;
    BOOL bSkinned = FALSE;
    BOOL bSystemFrameDrawing = FALSE;
    BOOL bRibbonCaption = FALSE;
    CZUVIRibbonBar* pRibbonBar = nullptr;
    // Null whenever bFrame is FALSE, so test a flag before using it. It points into the frame
    // object and must not outlive that frame.
    const CZUVIFrameImpl* pImpl = nullptr;
};

// A template, because the three frame classes are read through methods of the same names and not
// through a shared base type.
template <class Frame>
FramesLibraryFrame FramesDescribeFrame(Frame& frame)
{
    const CZUVIFrameImpl& impl = frame.GetFrameImpl();
    return {TRUE, impl.IsSkinnedNcArea(), frame.IsSystemFrameDrawing(), impl.IsRibbonCaption(), impl.GetRibbonBar(),
            &impl};
}

// A null pWnd is allowed: DYNAMIC_DOWNCAST then yields null each time and the empty description
// comes back. OnNcActivate relies on this, since it describes the window before testing the
// pointer.
FramesLibraryFrame FramesDescribe(CWnd* pWnd)
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pWnd))
        return FramesDescribeFrame(*pFrame);
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pWnd))
        return FramesDescribeFrame(*pFrame);
    if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pWnd))
        return FramesDescribeFrame(*pChild);
    return {};
}

// Two rounded top corners; the bottom ones stay square.
void FramesSetRoundedTopRegion(CWnd* pWnd, int nWidth, int nHeight)
{
    CRgn region;
    region.CreateRectRgn(0, 0, nWidth, nHeight);
    // Cuts the square corner out first, then adds a whole ellipse back. Most of the ellipse falls
    // inside the remaining rectangle and changes nothing, so only its arc within the removed
    // square shows. Swapping the two steps would cut the arc away again.
    const auto roundCorner = [&region](const CRect& square, const CRect& ellipse)
    {
        CRgn corner;
        corner.CreateRectRgnIndirect(square);
        region.CombineRgn(&region, &corner, RGN_DIFF);
        CRgn round;
        round.CreateEllipticRgnIndirect(ellipse);
        region.CombineRgn(&region, &round, RGN_OR);
    };
    roundCorner(CRect(0, 0, 5, 5), CRect(0, 0, 11, 11));
    // Mirrors the left corner. For a width of 200 the square spans 195 to 200 and the ellipse 190
    // to 201, the extra unit making up for the excluded right edge of a GDI region.
    roundCorner(CRect(nWidth - 5, 0, nWidth, 5), CRect(nWidth - 10, 0, nWidth + 1, 11));
    pWnd->SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);  // the window owns the region now
}

// The whole non-client area in the caption colour with a one-pixel outline.
void FramesPaintSystemFrame(CDC& dc, const CRect& rectWindow, BOOL bActive)
{
    ::FillRect(dc.GetSafeHdc(), rectWindow, ::GetSysColorBrush(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const COLORREF clrBorder = ::GetSysColor(bActive ? COLOR_CAPTIONTEXT : COLOR_WINDOWFRAME);
    dc.Draw3dRect(rectWindow, clrBorder, clrBorder);
}

// Skinned frame: the caption colour over the whole frame, the title, then the frame's own buttons.
BOOL FramesPaintSkinnedFrame(CZUVIVisualManager& theme, CWnd* pWnd, const CZUVIFrameImpl& impl, BOOL bActive)
{
    CWindowDC dc(pWnd);
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    // A window DC has its origin at the top left of the window, while both rectangles arrive in
    // screen coordinates. With the window at (100, 50), a client area starting at (108, 80)
    // becomes (8, 30).
    const CPoint origin = rectWindow.TopLeft();
    rectWindow.OffsetRect(-origin);
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    pWnd->ClientToScreen(rectClient);
    rectClient.OffsetRect(-origin);
    CZUVIClipSelector clip(dc);
    // The fill that follows covers the whole window rectangle, so without this exclusion it would
    // paint over the client area.
    dc.ExcludeClipRect(rectClient);
    FramesPaintSystemFrame(dc, rectWindow, bActive);

    CRect rectText = impl.GetCaptionRect();
    // Leaves room for the small icon plus a gap of 4 pixels.
    rectText.left += ::GetSystemMetrics(SM_CXSMICON) + 4;
    // The title ends at the leftmost button, whatever order the list has. With button lefts of
    // 300, 270 and 240, the text stops at 240 and is shortened with an ellipsis.
    for (const auto& pButton : impl.GetCaptionButtons())
        rectText.right = std::min(rectText.right, pButton->GetRect().left);
    CString strTitle;
    pWnd->GetWindowText(strTitle);
    CZUVIFontSelector font(dc, theme.GetCaptionFont());
    CZUVITextColorSelector textColor(dc, ::GetSysColor(bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    CZUVIBkModeSelector transparent(dc, TRANSPARENT);
    dc.DrawText(strTitle, rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Buttons go last so that they lie on top of the caption fill. The last argument is the
    // inverted enabled flag.
    for (const auto& pButton : impl.GetCaptionButtons())
        pButton->OnDraw(&dc, bActive, TRUE, pWnd->IsZoomed(), !pButton->m_bEnabled);
    return TRUE;
}

}  // namespace

// Fills the area with the breadcrumb's own background, or with the window brush if it has none or
// is null. The result is the text colour that goes with it: grey only for a control that has a
// window and is disabled.
COLORREF CZUVIVisualManager::OnFillBreadcrumbArea(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect)
{
    const COLORREF clrBackground = pBreadcrumb != nullptr ? pBreadcrumb->GetBackgroundColor() : kNoColor;
    if (clrBackground == kNoColor)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    }
    else
    {
        CBrush background;
        background.CreateSolidBrush(clrBackground);
        pDC->FillRect(rect, &background);
    }
    return BreadcrumbIsEnabled(pBreadcrumb) ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.grayTextColor;
}

void CZUVIVisualManager::OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb*, CRect rect, CRect progressRect, int)
{
    const HTHEME hProgress = GetThemeHandle(ThemeProgress);
    // Without theme data or the theme drawing function, a plain highlight bar stands in for the
    // themed chunk.
    if (hProgress == nullptr || m_pfnDrawThemeBackground == nullptr)
    {
        pDC->FillRect(progressRect, &ZUVIGlobalData.highlightBrush);
        return;
    }
    int nState = 1;
    if (!ZUVIGlobalData.isVistaOrLater)
    {
        progressRect.DeflateRect(0, 1);
        nState = 0;
    }
    // The full bar is passed as the clip rectangle, so the chunk cannot spill outside it even if
    // progressRect does.
    m_pfnDrawThemeBackground(hProgress, pDC->GetSafeHdc(), PP_CHUNK, nState, &progressRect, &rect);
}

void CZUVIVisualManager::OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb*, CZUVIGridItem*, CRect rect, int nState,
                                              COLORREF clrValue)
{
    // Inactive items are left alone, so the background from OnFillBreadcrumbArea stays visible.
    if (!BreadcrumbStateIsActive(nState))
        return;
    // Keeps the last pixel column free. OnFillBreadcrumbArrow does the same with its first column,
    // so an item and an arrow that adjoin show a thin gap between their highlights.
    rect.right--;
    pDC->FillSolidRect(rect, BreadcrumbFillColor(clrValue));
}

int CZUVIVisualManager::OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                 CRect rect, int nState, COLORREF clrValue)
{
    rect.DeflateRect(2, 0);
    // For a disabled control grey replaces the caller's colour, and since it is an explicit colour
    // it also overrides the choice by state in BreadcrumbInkColor.
    const COLORREF clrText = BreadcrumbIsEnabled(pBreadcrumb) ? clrValue : ZUVIGlobalData.grayTextColor;
    CZUVITextColorSelector textColor(*pDC, BreadcrumbInkColor(nState, clrText));
    const CString label = pBreadcrumb != nullptr ? pBreadcrumb->GetItemText(pItem) : CString();
    return pDC->DrawText(label, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CZUVIVisualManager::OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb*, CZUVIGridItem*, CRect rect, int nState,
                                               COLORREF clrValue)
{
    if (!BreadcrumbStateIsActive(nState))
        return;
    rect.left++;
    pDC->FillSolidRect(rect, BreadcrumbFillColor(clrValue));
}

void CZUVIVisualManager::OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb*, CZUVIGridItem*, CRect rect, int nState,
                                               COLORREF clrValue)
{
    const int g = ZUVIGlobalUtils.ScaleForDpi(3);
    const CPoint c = BreadcrumbCenter(rect);
    POINT triangle[3];
    // A pressed arrow points down, any other points right. With the centre at (20, 10) and g = 3,
    // the pressed tip is at (20, 12) below a base from (17, 9) to (23, 9); otherwise the tip is at
    // (22, 10) beside a base from (19, 7) to (19, 13).
    if (nState == kBreadcrumbPressed)
    {
        triangle[0] = {c.x - g, c.y - 1};
        triangle[1] = {c.x + g, c.y - 1};
        triangle[2] = {c.x, c.y + g - 1};
    }
    else
    {
        triangle[0] = {c.x - g + 2, c.y - g};
        triangle[1] = {c.x - g + 2, c.y + g};
        triangle[2] = {c.x + 2, c.y};
    }
    const COLORREF clrArrow = BreadcrumbInkColor(nState, clrValue);
    CZUVIPenSelector pen(*pDC, clrArrow);
    CZUVIBrushSelector brush(*pDC, clrArrow);
    pDC->Polygon(triangle, 3);
}

void CZUVIVisualManager::OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb*, CRect rect, int nState,
                                                   COLORREF clrValue)
{
    if (nState != kBreadcrumbPressed && nState != kBreadcrumbHot)
        return;
    pDC->FillSolidRect(rect, BreadcrumbFillColor(clrValue));
}

void CZUVIVisualManager::OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb*, CRect rect, int nState,
                                                   COLORREF clrValue)
{
    const int s1 = ZUVIGlobalUtils.ScaleForDpi(1);
    const int s2 = ZUVIGlobalUtils.ScaleForDpi(2);
    const int s3 = ZUVIGlobalUtils.ScaleForDpi(3);
    const CPoint c = BreadcrumbCenter(rect);
    CZUVIPenSelector pen(*pDC, BreadcrumbInkColor(nState, clrValue));
    // Draws two left-pointing chevrons, each made of two strokes one pixel apart to look thicker.
    // With the centre at x = 20 the strokes start at 18 and 19, then at 22 and 23.
    for (const int x : {c.x - 2, c.x - 1, c.x + 2, c.x + 3})
    {
        pDC->MoveTo(x, c.y - s2);
        pDC->LineTo(x - s2, c.y);
        // LineTo leaves out its end point, so the lower arm aims one step further. Unscaled, from
        // a centre of (20, 10), the first stroke runs (18, 8), (16, 10) and towards (19, 13), and
        // its last pixel is (18, 12), level with the start.
        pDC->LineTo(x + s1, c.y + s3);
    }
}

// While this answers FALSE, OnNcPaint and OnNcActivate do not take their skinned path, even for a
// frame whose own skinned flag is set.
BOOL CZUVIVisualManager::IsFrameSkinned()
{
    return FALSE;
}

// Returns TRUE only for a ribbon-caption frame that gets past the earlier tests. Composition is
// checked first, and in that case the region is not touched at all.
BOOL CZUVIVisualManager::OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight)
{
    if (ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed())
        return FALSE;
    const FramesLibraryFrame frame = FramesDescribe(pWnd);
    if (!frame.bFrame)
        return FALSE;
    const BOOL bPoorDisplay = ZUVIGlobalData.bitsPerPixel <= 8 || ZUVIGlobalData.IsHighContrastMode();
    if (frame.bSkinned || (frame.bSystemFrameDrawing && bPoorDisplay))
    {
        // A null region drops any shape set earlier and makes the window rectangular again. No
        // redraw is requested.
        pWnd->SetWindowRgn(nullptr, FALSE);
        return FALSE;
    }
    if (!frame.bRibbonCaption)
        return FALSE;
    if (pWnd->IsZoomed())
        return TRUE;
    FramesSetRoundedTopRegion(pWnd, nWidth, nHeight);
    return TRUE;
}

BOOL CZUVIVisualManager::OnNcActivateFrame(CWnd* pWnd, BOOL bActive)
{
    if (pWnd == nullptr || !IsRibbonInFrameCaption(pWnd))
        return FALSE;
    // A disabled window is recorded as inactive even when activation is reported.
    SetFrameActiveState(pWnd, bActive && pWnd->IsWindowEnabled());
    return TRUE;
}

// TRUE means the frame has been dealt with here. Apart from the skinned path, that needs a ribbon
// caption, system frame drawing and a frame that is not skinned.
BOOL CZUVIVisualManager::OnNcPaint(CWnd* pWnd, CZUVICaptionButton*, CRect rectRedraw)
{
    const FramesLibraryFrame frame = FramesDescribe(pWnd);
    if (frame.bSkinned && IsFrameSkinned())
        return FramesPaintSkinnedFrame(*this, pWnd, *frame.pImpl, GetFrameActiveState(pWnd));
    if (!frame.bRibbonCaption || frame.bSkinned || !frame.bSystemFrameDrawing)
        return FALSE;

    CWindowDC dc(pWnd);
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    const CPoint origin = rectWindow.TopLeft();
    rectWindow.OffsetRect(-origin);
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    pWnd->ClientToScreen(rectClient);
    rectClient.OffsetRect(-origin);
    dc.ExcludeClipRect(rectClient);

    const DWORD dwStyle = pWnd->GetStyle();
    // Scroll bars lie in the non-client area and are asked to draw into this same DC. SendMessage
    // waits for the answer, so the handle is still valid while it is used; posting the message
    // would break that.
    if ((dwStyle & (WS_VSCROLL | WS_HSCROLL)) != 0)
        pWnd->SendMessage(RUVO_REDRAW_SCROLLBAR, WPARAM(-1), LPARAM(dc.GetSafeHdc()));

    // A maximized frame skips the caption fill and outline but still returns TRUE.
    if ((dwStyle & WS_MAXIMIZE) == 0)
    {
        CZUVIClipSelector clip(dc);
        // An empty rectangle stands for a full repaint. In a remote session the rectangle is
        // ignored and the whole frame is painted.
        if (!rectRedraw.IsRectEmpty() && !ZUVIGlobalData.isRemoteSession)
            clip.Intersect(rectRedraw);
        FramesPaintSystemFrame(dc, rectWindow, GetFrameActiveState(pWnd));
    }
    return TRUE;
}

BOOL CZUVIVisualManager::OnNcActivate(CWnd* pWnd, BOOL bActive)
{
    const BOOL bSkinnedFrame = FramesDescribe(pWnd).bSkinned && IsFrameSkinned();
    if (pWnd == nullptr || (!bSkinnedFrame && !IsRibbonInFrameCaption(pWnd)))
        return FALSE;
    BOOL bState = bActive;
    // The order matters: a disabled window is inactive even if WF_STAYACTIVE is set, and that flag
    // in turn beats the bActive passed in.
    if (!pWnd->IsWindowEnabled())
        bState = FALSE;
    else if ((pWnd->m_nFlags & WF_STAYACTIVE) != 0)
        bState = TRUE;
    SetFrameActiveState(pWnd, bState);
    return TRUE;
}

// Null stands for the application's main window. The result is null if there is no window handle
// or the window is not one of the library's frame classes.
CZUVIRibbonBar* CZUVIVisualManager::GetFrameRibbonBar(CWnd* pWnd)
{
    if (pWnd == nullptr)
        pWnd = AfxGetMainWnd();
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    return FramesDescribe(pWnd).pRibbonBar;
}

BOOL CZUVIVisualManager::GetFrameActiveState(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // Lookup leaves the variable alone when the handle has no entry, so a frame that was never
    // recorded counts as active.
    int state = TRUE;
    m_mapActiveFrames.Lookup(pWnd->GetSafeHwnd(), state);
    return state;
}

// Changes existing, non-zero entries only. A frame without an entry gets none here, so
// GetFrameActiveState goes on reporting it as active.
void CZUVIVisualManager::ResetFrameActiveState(CWnd* pWnd)
{
    int state = 0;
    if (pWnd != nullptr && m_mapActiveFrames.Lookup(pWnd->GetSafeHwnd(), state) && state != 0)
        m_mapActiveFrames.SetAt(pWnd->GetSafeHwnd(), 0);
}

void CZUVIVisualManager::RemoveFrameActiveState(CWnd* pWnd)
{
    // The key is the window handle, so this has to run while pWnd still has it. An entry left
    // behind could be picked up by a later window, as Windows reuses handle values.
    if (pWnd != nullptr)
        m_mapActiveFrames.RemoveKey(pWnd->GetSafeHwnd());
}

CSize CZUVIVisualManager::GetNcSysButtonSize(CSize&)
{
    return CSize(0, 0);
}

BOOL CZUVIVisualManager::OnLayoutNcSysButtons(CWnd*, const CaptionButtonList&, int, int)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect)
{
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(pDialog));
    return TRUE;
}

// The brush belongs to the global data, so callers must not delete it. OnFillDialog and
// OnDrawDialogFooter both take their colour from here.
HBRUSH CZUVIVisualManager::GetDialogBackgroundBrush(CDialog*)
{
    return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetDialogTextColor(CDialog*)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawDialogSizeGrip(CDC* pDC, CDialog*, CRect rect)
{
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    OnDrawStatusBarSizeBox(pDC, nullptr, rect);
}

BOOL CZUVIVisualManager::OnFillPanelBackground(CDC* pDC, CWnd*, CRect rect)
{
    HBRUSH brush = static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
    // High contrast is tested first, so the user's system colours win over a white dialog
    // background.
    if (ZUVIGlobalData.IsHighContrastMode())
        brush = static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
    else if (IsDialogBackgroundWhite())
        brush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    ::FillRect(pDC->GetSafeHdc(), rect, brush);
    return TRUE;
}

void CZUVIVisualManager::OnDrawDialogHeader(CDC* pDC, CDialog* pDialog, CRect rect)
{
    // Starts as kNoColor so that the line is drawn only if GetDialogHeaderBrush supplies a colour.
    // The line comes after the fill, which would otherwise cover it.
    COLORREF clrLine = kNoColor;
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogHeaderBrush(pDialog, &clrLine));
    if (clrLine != kNoColor)
        ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrLine);
}

HBRUSH CZUVIVisualManager::GetDialogHeaderBrush(CDialog*, COLORREF* pclrLine)
{
    // The line colour is optional: a caller that needs only the brush may pass null.
    if (pclrLine != nullptr)
        *pclrLine = ZUVIGlobalData.barDarkShadowColor;
    return static_cast<HBRUSH>(m_brBarShadow.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetDialogHighlightColor(CWnd*)
{
    COLORREF color = kNoColor;
    // The theme colour counts only if the theme handle and the function exist, the call succeeds
    // and a real colour comes back. In every other case the system highlight colour is used.
    if (GetThemeHandle(ThemeTextStyle) != nullptr && m_pfnGetThemeColor != nullptr &&
        SUCCEEDED(m_pfnGetThemeColor(GetThemeHandle(ThemeTextStyle), 1, 1, 3803, &color)) && color != kNoColor)
        return color;
    return ::GetSysColor(COLOR_HIGHLIGHT);
}

void CZUVIVisualManager::OnDrawDialogFooter(CDC* pDC, CDialog* pDialog, CRect rect)
{
    // With few colours or in high contrast the footer is not painted, so whatever is already there
    // stays.
    if (ZUVIGlobalData.bitsPerPixel <= 8 || ZUVIGlobalData.IsHighContrastMode())
        return;
    // Reads the colour back from the dialog brush so that the footer shades follow the dialog
    // background. Clearing the structure first gives a defined black if GetObject fails.
    LOGBRUSH background{};
    ::GetObject(GetDialogBackgroundBrush(pDialog), sizeof(background), &background);
    const COLORREF c = background.lbColor;
    const BOOL bDark = IsDarkTheme();
    // The two amounts are swapped between themes: on dark the fill moves .1 from the background
    // and the line .05, on light the fill moves .05 and the line .1.
    const COLORREF clrFill =
        bDark ? CZUVIDrawManager::ColorMakeLighter(c, .1) : CZUVIDrawManager::ColorMakeDarker(c, .05);
    const COLORREF clrLine =
        bDark ? CZUVIDrawManager::ColorMakeLighter(c, .05) : CZUVIDrawManager::ColorMakeDarker(c, .1);
    pDC->FillSolidRect(rect, clrFill);
    ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrLine);
}

// Hands out the shared bold font, which callers must not delete. FramesPaintSkinnedFrame draws the
// window title with it.
CFont* CZUVIVisualManager::GetCaptionFont()
{
    return &ZUVIGlobalData.boldFont;
}

COLORREF CZUVIVisualManager::GetCaptionTextColor(CWnd*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::GetRibbonDefaultCaptionOption()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDialogHeaderImageShown()
{
    return FALSE;
}
