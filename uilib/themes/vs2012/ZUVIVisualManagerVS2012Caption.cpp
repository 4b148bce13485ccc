// The Visual Studio 2012 family's non-client area: a flat one-pixel border, a caption in the bar
// face (or the custom frame colour) with the icon, the text and flat caption buttons from the menu
// glyph set, the status bar's accent band carried on into the bottom border, and the frame answers
// that go with it.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"
#include "uilib/themes/skins/ZUVIFrameCaptionSkin.h"
#include "uilib/themes/skins/ZUVINcWindow.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <algorithm>

namespace
{
// OnNcPaint drives the painting of the window frame. It clips out the client area, paints either
// the ribbon's caption band or an ordinary one, clips that out as well and then fills the rest of
// the frame, so later steps rely on the clipping left by earlier ones. An ordinary band goes
// through PaintCaptionBand to OnDrawFrameCaption, which composes icon, buttons and text off
// screen. During that call m_pNcPaintWnd tells the hooks which window is being painted, since
// their parameters do not. The other overrides answer frame sizes, colours and small fills from
// the same palette.
constexpr int kStateNormal = 0;
constexpr int kStatePressed = 1;
constexpr int kStateHot = 2;

// Property sheets are tested beside dialogs because both may bring their own background; a null
// window answers FALSE.
BOOL IsDialogLike(CWnd* pWnd)
{
    return pWnd != nullptr &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet)));
}

// The ribbon has to exist as a window and be visible before its setting counts. A hidden ribbon
// therefore leaves the frame with an ordinary caption.
BOOL RibbonReplacesCaption(CZUVIRibbonBar* pRibbonBar)
{
    return pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr && pRibbonBar->IsWindowVisible() &&
           pRibbonBar->IsReplaceFrameCaption();
}

// The system command a frame caption button stands for.
UINT CaptionButtonCommand(const CZUVIFrameCaptionButton& button, BOOL bMaximized, BOOL bMinimized)
{
    switch (button.GetHit())
    {
    case CZUVICaptionButton::HitClose:
        return SC_CLOSE;
    case CZUVICaptionButton::HitFrameMaximize:
        // The same button stands for two commands, so the glyph and the command change together
        // once the window is maximized.
        return bMaximized ? SC_RESTORE : SC_MAXIMIZE;
    case CZUVICaptionButton::HitFrameMinimize:
        return bMinimized ? SC_RESTORE : SC_MINIMIZE;
    case CZUVICaptionButton::HitFrameExtra:
        return SC_CONTEXTHELP;
    default:
        // Zero makes CaptionButtonGlyph answer -1, and OnDrawCaptionSysButton then paints the
        // state's fill without a glyph.
        return 0;
    }
}

int CaptionButtonGlyph(UINT nCommandId)
{
    switch (nCommandId)
    {
    case SC_MINIMIZE:
        return CZUVIMenuGlyphSet::Minimize;
    case SC_MAXIMIZE:
        return CZUVIMenuGlyphSet::Maximize;
    case SC_CLOSE:
        return CZUVIMenuGlyphSet::Close;
    case SC_RESTORE:
        return CZUVIMenuGlyphSet::Restore;
    case SC_CONTEXTHELP:
        return CZUVIMenuGlyphSet::Help;
    default:
        // Callers test for a negative value, so zero stays usable as a glyph index.
        return -1;
    }
}

void DrawOutline(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}

// The window's visible status bar, when it has one of the library's.
CWnd* FindStatusBar(CWnd* pWnd)
{
    CWnd* pBar = CWnd::FromHandlePermanent(::GetDlgItem(pWnd->GetSafeHwnd(), AFX_IDW_STATUS_BAR));
    if (pBar == nullptr)
    {
        // If the window has no such bar itself, its direct children are asked for one, one level
        // deep. The loop stops at the first hit.
        for (HWND hChild = ::GetWindow(pWnd->GetSafeHwnd(), GW_CHILD); hChild != nullptr && pBar == nullptr;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            pBar = CWnd::FromHandlePermanent(::GetDlgItem(hChild, AFX_IDW_STATUS_BAR));
    }
    // FromHandlePermanent answers null for handles MFC does not own, so a foreign status bar ends
    // here like a missing one.
    if (pBar == nullptr || !pBar->IsWindowVisible())
        return nullptr;
    if (!pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
        return nullptr;
    return pBar;
}

using Theme = CZUVIVisualManagerVS2012;

// The small icon 2 pixels in from the left, centred in the band; answers where the text starts.
int DrawCaptionIcon(CDC& dc, HICON hIcon, const CRect& band, int nLeft)
{
    // Without an icon the text starts at the given left edge, with no gap reserved.
    if (hIcon == nullptr)
        return nLeft;
    const CSize iconSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    // The maximum keeps an icon taller than the band from starting above it. A 16-pixel icon in a
    // 23-pixel band starts 3 pixels down.
    const int nTop = band.top + std::max<int>(0, (band.Height() - iconSize.cy) / 2);
    ::DrawIconEx(dc.GetSafeHdc(), nLeft + 2, nTop, hIcon, iconSize.cx, iconSize.cy, 0, nullptr, DI_NORMAL);
    // Two pixels before the icon and four after it: from 0, a 16-pixel icon puts the text at 22.
    return nLeft + 2 + iconSize.cx + 4;
}

// The visible caption buttons; answers where the text must end, 1 pixel before the leftmost one.
int DrawCaptionButtons(Theme& theme, CDC& dc, const Theme::CaptionButtonList& buttons, BOOL bActive, BOOL bMaximized,
                       CSize frameOffset, int nTextRight)
{
    CWnd* pWnd = theme.m_pNcPaintWnd;
    // OnNcPaint clears bMaximized for some maximized windows so that they are laid out as normal
    // ones. Asking the window again makes the button still show Restore there.
    const BOOL bShownMaximized = bMaximized || (pWnd != nullptr && pWnd->IsZoomed());
    const BOOL bMinimized = pWnd != nullptr && pWnd->IsIconic();
    // The layout takes bMaximized as given, while the callback uses bShownMaximized for the
    // command; mixing them up would change the button positions or the glyphs.
    return CZUVIFrameCaptionSkin::DrawButtons(
        buttons, bMaximized, frameOffset, nTextRight,
        [&](const CZUVIFrameCaptionButton& button, const CRect& rect, int nState)
        {
            theme.OnDrawCaptionSysButton(&dc, rect, CaptionButtonCommand(button, bShownMaximized, bMinimized), nState,
                                         bActive, button.m_bEnabled);
        });
}

// The caption band of a window without a ribbon in its caption; grows the band by the caption.
void PaintCaptionBand(Theme& theme, CDC& dc, CWnd* pWnd, const CZUVINcWindow& window, CRect& band,
                      const CRect& clientRect, CSize frameOffset, BOOL bMaximized, BOOL bMinimized)
{
    const DWORD dwExStyle = pWnd->GetExStyle();
    const int nCaption = ::GetSystemMetrics((dwExStyle & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
    // The band arrives holding the top border alone and grows by the caption height. With an
    // 8-pixel border and a 23-pixel caption it becomes 31 pixels high.
    band.bottom += bMinimized ? nCaption - 1 : nCaption;
    // If the client area starts within the top border, the window shows no caption, and the band
    // shrinks back to the border.
    if (!bMinimized && clientRect.top <= frameOffset.cy)
        band.bottom = band.top + frameOffset.cy;
    if (bMaximized)
    {
        // The shift made here for a maximized window has its counterpart in OnDrawFrameCaption,
        // which moves the rectangle by frameOffset again, so the two must be changed together.
        band.InflateRect(frameOffset.cx, 0);
        band.OffsetRect(0, -frameOffset.cy);
    }
    // The icon lookup reports through this flag whether the handle has to be destroyed by this
    // function.
    BOOL bDestroyIcon = FALSE;
    HICON hIcon = ZUVIGlobalUtils.GetWindowIconHandle(pWnd, bDestroyIcon);
    CString text;
    pWnd->GetWindowText(text);
    DWORD dwStyle = pWnd->GetStyle();
    // OnDrawFrameCaption reads the maximized state from the style bits, so the bit is removed
    // whenever the caller has decided on the normal layout.
    if (!bMaximized)
        dwStyle &= ~WS_MAXIMIZE;
    static const Theme::CaptionButtonList kNoButtons;
    // Set only for the length of the call. The caption background, text colour and button commands
    // are worked out from this window.
    theme.m_pNcPaintWnd = pWnd;
    theme.OnDrawFrameCaption(&dc, band, dwStyle, dwExStyle, text, hIcon, theme.GetFrameActiveState(pWnd),
                             window.pButtons != nullptr ? *window.pButtons : kNoButtons, frameOffset);
    theme.m_pNcPaintWnd = nullptr;
    if (bDestroyIcon && hIcon != nullptr)
        ::DestroyIcon(hIcon);
}

// The ribbon's caption band; answers the override colour it was filled with, or none.
COLORREF PaintRibbonCaptionBand(Theme& theme, CDC& dc, CZUVIRibbonBar* pRibbonBar, const CRect& band, CSize frameOffset,
                                BOOL bActive, BOOL bBackstage)
{
    CRect inner = band;
    // Leaves one pixel for the outline at the left, top and right; the bottom stays open because
    // the ribbon continues there.
    inner.DeflateRect(1, 1, 1, 0);
    // While the backstage shows, no override is asked for, and the kNoColor answered also keeps
    // PaintFrameBorder from drawing its strip.
    const COLORREF clrOverride = bBackstage ? kNoColor : theme.GetCaptionTextColorOverride(pRibbonBar);
    if (clrOverride == kNoColor)
        dc.FillRect(inner, theme.m_brCustomFrame.GetSafeHandle() != nullptr ? &theme.m_brCustomFrame
                                                                            : &ZUVIGlobalData.barFaceBrush);
    else
        dc.FillSolidRect(inner, clrOverride);
    if (bBackstage)
    {
        // the column's colour follows the backstage page as it scrolls sideways
        CRect column = inner;
        // The column loses width as the page scrolls: with a border of 8 and a panel of 130 it
        // ends at 137 from the band's left edge, and after scrolling by 50 at 87.
        column.right = band.left + pRibbonBar->GetBackstagePanelWidth() + frameOffset.cx -
                       pRibbonBar->GetBackstageBandOffset() - 1;
        theme.OnFillRibbonArea(&dc, column);
    }
    CRect outline = band;
    // One extra row pushes the outline's bottom edge out of the band. The caller excludes only the
    // band from the clipping, so the frame fill painted next can cover that edge.
    outline.bottom += 1;
    DrawOutline(&dc, outline, theme.GetFrameBorderColor(bActive));
    return clrOverride;
}

// The border around the client area, and its outline.
void PaintFrameBorder(Theme& theme, CDC& dc, CWnd* pWnd, const CZUVINcWindow& window, const CRect& windowRect,
                      const CRect& band, COLORREF clrRibbonBand, BOOL bActive, BOOL bCaptionDrawn)
{
    CRect frame = windowRect;
    // The left, right and bottom pixels are left for the outline; the top is not, as the band
    // above is normally clipped out already.
    frame.DeflateRect(1, 0, 1, 1);
    if (theme.m_brCustomFrame.GetSafeHandle() != nullptr)
        dc.FillRect(frame, &theme.m_brCustomFrame);
    else if (window.bDialog)
        ::FillRect(dc.GetSafeHdc(), frame, theme.GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pWnd)));
    else
        dc.FillRect(frame, &ZUVIGlobalData.barFaceBrush);
    // the caption colour runs on beside the ribbon's tab row, which a frame too low for the
    // ribbon's body does not show
    if (clrRibbonBand != kNoColor && theme.IsRibbonColoredCaption() && !window.pRibbonBar->IsFrameTooSmall())
    {
        // A ribbon band colour comes only from the branch that has a ribbon, so pRibbonBar is
        // known to exist here. The strip starts right under the band and is one tab row high.
        CRect strip = frame;
        strip.top = band.bottom;
        strip.bottom = strip.top + window.pRibbonBar->GetTabRowHeight();
        dc.FillSolidRect(strip, clrRibbonBand);
    }
    CRect outline = windowRect;
    // The outline's top edge is moved into the band's last row, which is clipped out, so no line
    // appears between caption and frame.
    if (bCaptionDrawn && !band.IsRectEmpty())
        outline.top = band.bottom - 1;
    DrawOutline(&dc, outline, theme.GetFrameBorderColor(bActive));
}

void PaintSheetHeader(Theme& theme, CDC& dc, CWnd* pWnd, const CRect& windowRect, const CRect& band)
{
    auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd);
    // Other dialogs, and sheets whose header is absent or not in the band, have nothing to paint
    // here.
    if (pSheet == nullptr || pSheet->GetHeaderHeight() <= 0 || !pSheet->IsHeaderInBand())
        return;
    // Starts right below the caption and stays one pixel inside the window at each side, clear of
    // the outline.
    const CRect header(windowRect.left + 1, band.bottom, windowRect.right - 1, band.bottom + pSheet->GetHeaderHeight());
    // the caption paints the fill alone; no separator follows it here
    int nSeparator = Theme::PropSheetTwoLineSeparator;
    theme.OnFillPropSheetHeaderArea(&dc, pSheet, header, nSeparator);
}

// The status bar's accent band carried on across the bottom border.
void PaintStatusBarBand(Theme& theme, CDC& dc, CWnd* pWnd, const CRect& windowRect, CSize frameOffset, BOOL bActive)
{
    CWnd* pStatusBar = FindStatusBar(pWnd);
    if (pStatusBar == nullptr)
        return;
    CRect barRect;
    pStatusBar->GetClientRect(barRect);
    auto* pRibbonStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pStatusBar);
    const BOOL bInBorder = pRibbonStatusBar != nullptr && pRibbonStatusBar->IsExtendedIntoFrame();
    CRect strip = windowRect;
    // The strip is as high as the bar plus the bottom border, unless the bar already reaches into
    // the border. A bar of 22 and a border of 8 put the top 30 pixels above the window's bottom,
    // or 22 when extended. The client area is clipped out, so only the border part shows.
    strip.top = strip.bottom - barRect.Height() - (bInBorder ? 0 : frameOffset.cy);
    theme.OnFillStatusBarFrame(&dc, strip, bActive);
}

// The backstage view's command column carried on down the left border. Once the page is scrolled
// sideways only the border keeps the column's colour, while some of the column is still in sight.
void PaintBackstageStrip(Theme& theme, CDC& dc, CZUVIRibbonBar* pRibbonBar, const CRect& windowRect, CSize frameOffset)
{
    const int nReach = frameOffset.cx + pRibbonBar->GetBackstagePanelWidth();
    const int nScroll = pRibbonBar->GetBackstageBandOffset();
    // With a border of 8 and a panel of 130 the reach is 138: unscrolled gives 138, scrolled by 50
    // gives 8, and scrolled by 138 or more gives 0 and paints nothing.
    const int nWidth = nScroll <= 0 ? nReach : nReach > nScroll ? frameOffset.cx : 0;
    if (nWidth <= 0)
        return;
    CRect strip = windowRect;
    // Keeps clear of the outline at the left and at the bottom, which PaintFrameBorder has already
    // drawn.
    strip.DeflateRect(1, 0, 0, 1);
    strip.right = strip.left + nWidth;
    theme.OnFillRibbonArea(&dc, strip);
}
}  // namespace

BOOL CZUVIVisualManagerVS2012::IsFrameSkinned()
{
    return IsRich() ? TRUE : CZUVIVisualManagerVS2010::IsFrameSkinned();
}

CSize CZUVIVisualManagerVS2012::GetNcFrameInset(CWnd* pWnd)
{
    return IsRich() ? CSize(1, 1) : CSize(0, 0);
}

CSize CZUVIVisualManagerVS2012::GetNcFrameOffset(CWnd* pWnd)
{
    // Maximized and minimized windows get no offset, and neither does a window without a handle.
    if (!IsRich() || pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || pWnd->IsZoomed() || pWnd->IsIconic())
        return CSize(0, 0);
    const CSize border = GetWindowFrameBorderSize(pWnd);
    // One pixel less than the border across and the whole border upwards: a border of 8 by 8 gives
    // (7, -8).
    return CSize(border.cx - 1, -border.cy);
}

CSize CZUVIVisualManagerVS2012::GetNcSysButtonSize(CSize& size)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetNcSysButtonSize(size);
    if (ZUVIGlobalData.isWin8OrLater)
    {
        // The structure's size has to be filled in before the call, as Windows checks it.
        NONCLIENTMETRICS metrics{};
        metrics.cbSize = sizeof(metrics);
        // A failed call or a zero size falls through to the system metrics below, so the answer
        // does not depend on this query alone.
        if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) &&
            metrics.iCaptionWidth > 0 && metrics.iCaptionHeight > 0)
            return size = CSize(metrics.iCaptionWidth, metrics.iCaptionHeight);
    }
    // The size goes both into the reference and into the return value, as in the branch above, so
    // callers may use either one.
    return size = CSize(::GetSystemMetrics(SM_CXMENUSIZE) + ZUVIGlobalUtils.ScaleForDpi(8),
                        ::GetSystemMetrics(SM_CYMENUSIZE));
}

CSize CZUVIVisualManagerVS2012::GetWindowFrameBorderSize(CWnd* pWnd)
{
    // The window must not be null here, since it is asked for its class straight away;
    // GetNcFrameOffset checks that before calling.
    const BOOL bOwnFrame = pWnd->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) ||
                           pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet)) ||
                           pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd));
    // The theme's own border applies only when all three hold: a window class that supports it, no
    // desktop composition, and captions drawn by the library. Otherwise the border is calculated
    // from the window.
    if (bOwnFrame && !IsDwmCompositionUsed() && IsOwnerDrawCaption())
        return GetNcFrameBorderSize();
    return ZUVIGlobalUtils.CalcFrameBorderSize(pWnd);
}

COLORREF CZUVIVisualManagerVS2012::GetFrameBorderColor(BOOL bActive)
{
    if (bActive)
        return m_clrAccentText;
    // Only the inactive border follows a custom frame colour; the active one is the accent in any
    // case.
    return m_clrCustomFrame != kNoColor ? m_clrCustomFrame : m_clrInactiveFrameBorder;
}

CBrush* CZUVIVisualManagerVS2012::GetCaptionBackgroundBrush(BOOL, BOOL bDialogLike)
{
    if (bDialogLike && m_pNcPaintWnd != nullptr)
    {
        // FromHandle may answer a temporary object that MFC deletes in idle time, so the brush is
        // for immediate use and must not be stored. Without a dialog brush the bar face is used.
        if (HBRUSH hBrush = GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, m_pNcPaintWnd)))
            return CBrush::FromHandle(hBrush);
    }
    return &ZUVIGlobalData.barFaceBrush;
}

COLORREF CZUVIVisualManagerVS2012::GetCaptionTextColor(CWnd* pWnd, BOOL bActive)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetCaptionTextColor(pWnd, bActive);
    if (m_clrCustomCaptionText != kNoColor)
    {
        // A custom text colour without an inactive counterpart serves both states, so the theme's
        // inactive colour does not mix with a custom caption.
        if (bActive || m_clrCustomInactiveCaptionText == kNoColor)
            return m_clrCustomCaptionText;
        return m_clrCustomInactiveCaptionText;
    }
    return bActive ? m_clrCaptionText : m_clrInactiveCaptionText;
}

COLORREF CZUVIVisualManagerVS2012::GetActiveCaptionGradientColor(BOOL bPressed)
{
    // the flat look has no gradient of its own: the plain Office XP answer
    return CZUVIVisualManagerXP::GetActiveCaptionGradientColor(bPressed);
}

int CZUVIVisualManagerVS2012::GetCaptionSysButtonImageState(int nState, BOOL bActive, BOOL bEnabled)
{
    const BOOL bDark = m_Style == Dark;
    // The order of the tests decides here. Hot outside the dark style answers black before
    // activity is looked at, so a button of an inactive window is black too while hot.
    if (nState == kStateHot && !bDark)
        return CZUVIMenuGlyphSet::Black;
    // A light accent needs a dark glyph when pressed, and this holds for the dark style as well,
    // which would otherwise reach the white answer.
    if (nState == kStatePressed && m_bIsAccentLight)
        return CZUVIMenuGlyphSet::DarkGray;
    if (!bActive || !bEnabled)
        return bDark ? CZUVIMenuGlyphSet::DarkGray : CZUVIMenuGlyphSet::Silver;
    if (bDark || (nState == kStatePressed && m_Style == Light))
        return CZUVIMenuGlyphSet::White;
    return CZUVIMenuGlyphSet::Plain;
}

void CZUVIVisualManagerVS2012::OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nCommandId, int nState, BOOL bActive,
                                                      BOOL bEnabled)
{
    // A button at rest gets no fill, so the caption's background stays visible beneath the glyph.
    if (nState == kStatePressed || nState == kStateHot)
        OnFillHighlightedArea(pDC, rect, nState == kStatePressed ? &m_brCaptionButtonPressed : &m_brCaptionButtonHot,
                              nullptr);
    // The outline marks a pressed or hot button in the blue style only while no custom frame
    // colour replaces the palette.
    const BOOL bBlueOutline = m_Style == Blue && nState != kStateNormal && m_clrCustomFrame == kNoColor;
    const int nGlyph = CaptionButtonGlyph(nCommandId);
    if (nGlyph < 0)
    {
        if (bBlueOutline)
            DrawOutline(pDC, rect, m_clrHighlightBorder);
        return;
    }
    if (m_clrCustomFrame != kNoColor)
    {
        // With a custom frame colour the glyph goes by contrast with the colour behind it, and the
        // active and enabled flags are not used.
        const COLORREF back = nState == kStatePressed ? m_clrHighlightDn
                              : nState == kStateHot   ? m_clrHighlight
                                                      : m_clrCustomFrame;
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::GetVariantForColor(back, TRUE));
        return;
    }
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, GetCaptionSysButtonImageState(nState, bActive, bEnabled));
    if (bBlueOutline)
        DrawOutline(pDC, rect, m_clrHighlightBorder);
}

void CZUVIVisualManagerVS2012::OnDrawCaptionText(CDC* pDC, CRect rect, const CString& text, BOOL bActive, BOOL bRTL)
{
    if (text.IsEmpty() || rect.IsRectEmpty())
        return;
    CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
    CZUVITextColorSelector color(*pDC, GetCaptionTextColor(m_pNcPaintWnd, bActive));
    rect.left += 4;
    CRect textRect = rect;
    // DT_CALCRECT only measures: it sets textRect.right to the left edge plus the text's width and
    // draws nothing.
    pDC->DrawText(text, textRect, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // The rectangle shrinks to the text but does not grow past the space before the buttons. A
    // text of 300 pixels in a space of 200 keeps the 200 and is cut with an ellipsis.
    rect.right = std::min<LONG>(rect.right, textRect.right);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (bRTL)
        format |= DT_RTLREADING;
    pDC->DrawText(text, rect, format);
}

void CZUVIVisualManagerVS2012::OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle,
                                                  const CString& text, HICON hIcon, BOOL bActive,
                                                  const CaptionButtonList& captionButtons, CSize frameOffset)
{
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    if (bMaximized)
    {
        captionRect.OffsetRect(frameOffset);
        captionRect.bottom -= frameOffset.cy;
    }
    if (captionRect.IsRectEmpty())
        return;

    // All caption parts are drawn into this canvas and not straight to the window, which avoids
    // flicker; the drawing below must use dc, not pDC.
    CZUVIFrameCaptionSkin::OffScreenCaption canvas(pDC, captionRect);
    if (!canvas.IsValid())
        return;
    CDC& dc = canvas.Cdc();

    const int nCaptionMetric = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    // A band lower than a caption is only the top border, so for a dialog it takes the dialog's
    // background. The same height test below skips icon, buttons and text.
    const BOOL bDialogLike = IsDialogLike(m_pNcPaintWnd) && captionRect.Height() < nCaptionMetric;
    dc.FillRect(captionRect, m_brCustomFrame.GetSafeHandle() != nullptr
                                 ? &m_brCustomFrame
                                 : GetCaptionBackgroundBrush(bActive, bDialogLike));
    DrawOutline(&dc, captionRect, GetFrameBorderColor(bActive));

    if (captionRect.Height() >= nCaptionMetric)
    {
        CRect band = captionRect;
        // The caption parts sit in the lowest part of the band, below the top border: a 31-pixel
        // band with a 23-pixel caption starts them 8 pixels down.
        band.top = band.bottom - nCaptionMetric;
        // Tool windows get no icon, and the text then starts at the band's left edge.
        const int nTextLeft =
            DrawCaptionIcon(dc, bToolWindow ? nullptr : hIcon, band, band.left + (bMaximized ? frameOffset.cx : 0));
        // The buttons have to come before the text, because their leftmost edge limits how far the
        // text may run.
        const int nTextRight =
            DrawCaptionButtons(*this, dc, captionButtons, bActive, bMaximized, frameOffset, band.right);
        CZUVIFontSelector font(dc, GetCaptionFont());
        OnDrawCaptionText(&dc, CRect(nTextLeft, band.top, nTextRight, band.bottom), text, bActive,
                          (dwExStyle & WS_EX_LAYOUTRTL) != 0);
    }
}

void CZUVIVisualManagerVS2012::OnFillStatusBarFrame(CDC* pDC, CRect rect, BOOL bActive)
{
    pDC->FillRect(rect, &m_brRibbonStatusBar);
    // The frame line is added only for a light accent that is in use and not replaced by a custom
    // one; otherwise the fill runs to the edge.
    if (!IsAccentColorUsed() || m_clrCustomAccent != kNoColor || !m_bIsAccentLight)
        return;
    CZUVIPenSelector pen(*pDC, GetFrameBorderColor(bActive));
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    // LineTo leaves out its end point, so aiming one pixel above the rectangle makes the right
    // edge reach the top row.
    pDC->LineTo(rect.right - 1, rect.top - 1);
}

BOOL CZUVIVisualManagerVS2012::OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;

    // A window DC covers the frame as well as the client area, with its origin at the window's top
    // left corner.
    CWindowDC dc(pWnd);
    CZUVIClipSelector clip(dc);
    // In a remote session the passed rectangle is ignored and the whole frame is repainted.
    if (!redrawRect.IsRectEmpty() && !ZUVIGlobalData.isRemoteSession)
        clip.Intersect(redrawRect);

    const CZUVINcWindow window = CZUVINcWindow::Describe(pWnd);
    CZUVIRibbonBar* pRibbonBar = window.pRibbonBar;
    const BOOL bBackstageOpen = pRibbonBar != nullptr && pRibbonBar->IsBackstageMode();
    // An open backstage shapes the caption only when the ribbon keeps a caption band of its own;
    // the plain flag still matters for the status bar band below.
    const BOOL bBackstage = bBackstageOpen && IsRibbonOwnCaptionBand();

    CRect windowRect, clientRect;
    CZUVIFrameCaptionSkin::NonClientRects(pWnd, windowRect, clientRect);
    // From here on nothing drawn on this DC can touch the client area, so the helpers may fill
    // across the whole window.
    clip.Exclude(clientRect);

    const BOOL bActive = GetFrameActiveState(pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bMinimized = pWnd->IsIconic();
    CSize frameOffset = GetWindowFrameBorderSize(pWnd);
    BOOL bWantCaption = TRUE;
    if (window.bLibraryWindow)
    {
        if (bMaximized && !window.bDialog)
        {
            // A maximized library window other than a dialog is painted like a normal one with the
            // calculated border. Clearing the flag also avoids the early returns below, so its
            // frame still gets drawn.
            frameOffset = ZUVIGlobalUtils.CalcFrameBorderSize(pWnd);
            bMaximized = FALSE;
        }
        bWantCaption = window.bCaption;
    }
    CRect band = windowRect;
    // The band begins as the top border alone, and the caption branches add their height to it. A
    // minimized window starts from zero.
    band.bottom = band.top + (bMinimized ? 0 : frameOffset.cy);

    // SendMessage returns only after the message has been handled, so the DC passed along is still
    // valid during that time.
    if ((dwStyle & (WS_HSCROLL | WS_VSCROLL)) != 0)
        pWnd->SendMessage(RUVO_REDRAW_SCROLLBAR, WPARAM(-1), LPARAM(dc.GetSafeHdc()));

    COLORREF clrRibbonBand = kNoColor;
    if (RibbonReplacesCaption(pRibbonBar))
    {
        if (bMaximized)
            return TRUE;
        band.bottom += pRibbonBar->GetCaptionHeight();
        clrRibbonBand = PaintRibbonCaptionBand(*this, dc, pRibbonBar, band, frameOffset, bActive, bBackstage);
        // Without this the frame fill below would paint over the caption just drawn.
        clip.Exclude(band);
    }
    else if (bWantCaption)
    {
        PaintCaptionBand(*this, dc, pWnd, window, band, clientRect, frameOffset, bMaximized, bMinimized);
        if (bMaximized)
            return TRUE;
        clip.Exclude(band);
    }
    else
    {
        // An empty band tells PaintFrameBorder that there is no caption, and the outline then runs
        // around the whole window.
        band.bottom = band.top;
        if (bMaximized)
            return TRUE;
    }

    PaintFrameBorder(*this, dc, pWnd, window, windowRect, band, clrRibbonBand, bActive, !band.IsRectEmpty());
    // Dialogs end here: they may have a sheet header, but no status bar band or backstage strip.
    if (window.bDialog)
    {
        PaintSheetHeader(*this, dc, pWnd, windowRect, band);
        return TRUE;
    }
    // The band is left out under a custom frame colour, and also while any backstage is open, not
    // only one with its own caption band.
    if (m_brCustomFrame.GetSafeHandle() == nullptr && !bBackstageOpen)
        PaintStatusBarBand(*this, dc, pWnd, windowRect, frameOffset, bActive);
    if (bBackstage)
        PaintBackstageStrip(*this, dc, pRibbonBar, windowRect, frameOffset);
    return TRUE;
}

void CZUVIVisualManagerVS2012::SetFrameActiveState(CWnd* pWnd, BOOL bActive)
{
    // The old state has to be read before the base class stores the new one, or the comparison
    // would find no change.
    const BOOL bChanged = pWnd != nullptr && GetFrameActiveState(pWnd) != bActive;
    CZUVIVisualManagerVS2010::SetFrameActiveState(pWnd, bActive);
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pWnd);
    // Only a real change of a skinned MDI frame redraws its children; the null test also sorts out
    // other kinds of window.
    if (bChanged && IsFrameSkinned() && pMDIFrame != nullptr)
        RedrawMDIChildren(pMDIFrame);
}

COLORREF CZUVIVisualManagerVS2012::GetDialogHighlightColor(CWnd* pWnd)
{
    return IsRich() ? m_clrAccentText : CZUVIVisualManagerVS2010::GetDialogHighlightColor(pWnd);
}

COLORREF CZUVIVisualManagerVS2012::GetPrintPreviewFrameColor(BOOL bCurrentPage)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetPrintPreviewFrameColor(bCurrentPage);
    return bCurrentPage ? m_clrAccent : ZUVIGlobalData.barDarkShadowColor;
}

void CZUVIVisualManagerVS2012::OnDrawFramedBox(CWnd*, CDC* pDC, CRect rect)
{
    // The fill comes first, then a shadow line along the right and bottom edges only; the top and
    // left stay without a line.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    // Ends one pixel past the left edge because LineTo does not draw its last point.
    pDC->LineTo(rect.left - 1, rect.bottom - 1);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawEditListCaption(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    // The blue style keeps the base class's caption, as it does for the breadcrumb progress below.
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::OnDrawEditListCaption(pDC, pEdit, rect);
    pDC->FillRect(rect, &m_brControlBack);
    DrawOutline(pDC, rect, m_clrSeparator);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect,
                                                        CRect progressRect, int nValue)
{
    if (!IsRich() || m_Style == Blue || pBreadcrumb == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawBreadcrumbProgress(pDC, pBreadcrumb, rect, progressRect, nValue);
        return;
    }
    // An empty progress rectangle means there is nothing to show yet, and the breadcrumb's fill
    // stays as it is.
    if (progressRect.IsRectEmpty())
        return;
    const BOOL bDark = m_Style == Dark;
    // Plain GDI fills do not set the alpha that glass needs, so the bar goes through the draw
    // manager there. Both ways use the accent in the dark style and its highlight shade in the
    // light one.
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(progressRect, bDark ? m_clrAccent : m_clrAccentHilite, kNoColor);
    else
        pDC->FillRect(progressRect, bDark ? &m_brAccent : &m_brAccentHilite);
}
