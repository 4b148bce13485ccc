// Carbon's frames: caption, caption buttons with hot overlays, separate left, right and top/bottom
// frame edges, the status bar band, floating frames and their caption-button strip; all from the
// recoloured Carbon images or the Office 2007 images the links recoloured.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"
#include "uilib/themes/skins/ZUVIFrameCaptionSkin.h"
#include "uilib/themes/skins/ZUVINcWindow.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>

namespace
{
// Button states as OnDrawFrameCaptionButton receives them. They are not image rows: in the hot
// overlay the pressed state uses image 1 and the hot state image 0.
constexpr int kCarbonCaptionPressed = 1;
constexpr int kCarbonCaptionHot = 2;
// Alpha for the glyphs of inactive or disabled caption buttons, about 74 percent of the full 255.
constexpr BYTE kCarbonDimGlyph = 189;
// Rows of the floating-frame caption-button strip: regular, hot, pressed; then the close button's.
constexpr int kCarbonMiniHot = 1;
constexpr int kCarbonMiniPressed = 2;
// Added to the state row, so a pressed close button is row 3 + 2 = 5 and the strip needs six rows.
constexpr int kCarbonMiniClose = 3;
// Every skinned window, popup menus too, gets the frame's rounded corners.
constexpr int kCarbonWindowCorner = 9;

// The edge strips are drawn at this height, so they keep the height of their image while their
// width follows the frame.
int CarbonImageHeight(const CZUVIControlRenderer& renderer)
{
    return renderer.GetParams().m_rectImage.Height();
}
}  // namespace

// --- caption buttons ------------------------------------------------------------------------------

CZUVIToolBarImages* CZUVIVisualManagerCarbon::CaptionGlyphs(UINT nCommand)
{
    // Returns a pointer into the manager's own image arrays, which the caller must not delete. An
    // unlisted command gives null, and the button is then drawn without a glyph.
    switch (nCommand)
    {
    case SC_CLOSE:
        return &m_imgSysBtnClose[0];
    case SC_MINIMIZE:
        return &m_imgSysBtnMinimize[0];
    case SC_MAXIMIZE:
        return &m_imgSysBtnMaximize[0];
    case SC_RESTORE:
        return &m_imgSysBtnRestore[0];
    case SC_CONTEXTHELP:
        return &m_imgSysBtnHelp[0];
    default:
        return nullptr;
    }
}

// Only the normal-size images are drawn: the Carbon document has one button size.
void CZUVIVisualManagerCarbon::OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nCommand, int nState, BOOL,
                                                        BOOL bActive, BOOL, BOOL bEnabled)
{
    // Close has its own background and its own overlay; the other commands share one pair. The
    // background goes first, then the overlay, then the glyph on top.
    const BOOL bClose = nCommand == SC_CLOSE;
    (bClose ? m_ctrlSysBtnBackClose[0] : m_rndSysBtnBack[0]).Draw(pDC, rect, 0);
    CZUVIControlRenderer& overlay = bClose ? m_ctrlSysBtnBackCloseHot[0] : m_ctrlSysBtnBackHot[0];
    BYTE alpha = 255;
    // Pressed and hot are tested before the dimming, so a button under the mouse shows its glyph
    // at full strength even in an inactive window.
    if (nState == kCarbonCaptionPressed)
        overlay.Draw(pDC, rect, 1);
    else if (nState == kCarbonCaptionHot)
        overlay.Draw(pDC, rect, 0);
    else if (!bActive || !bEnabled)
        alpha = kCarbonDimGlyph;
    CZUVIToolBarImages* pGlyphs = CaptionGlyphs(nCommand);
    if (pGlyphs == nullptr || pGlyphs->GetCount() == 0)
        return;
    // At scale 1.0 the glyphs are drawn directly whatever scale they were read for. On a screen at
    // 1.5, glyphs read for 1.5 also go that way, while glyphs read for 1.0 are drawn into the
    // rectangle computed by ScaledGlyphRect.
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    // glyphs read for the screen's scale are drawn as they are
    if (scale == 1.0 || pGlyphs->GetScale() == scale)
    {
        pGlyphs->Draw(pDC, rect, 0, 1, 1, RECT{0, 0, 0, 0}, alpha);
        return;
    }
    pGlyphs->Draw(pDC, ScaledGlyphRect(rect, pGlyphs->GetImageSize(), scale), 0, 3, 3, RECT{0, 0, 0, 0}, alpha);
}

void CZUVIVisualManagerCarbon::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nGlyphId)
{
    // Disabled buttons are left to the XP drawing even while the Carbon style is in force.
    if (!IsStyleInForce() || pCaptionButton == nullptr || bDisabled)
    {
        CZUVIVisualManagerXP::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximized, bDisabled,
                                                  nGlyphId);
        return;
    }
    const CZUVICaptionButton& button = *pCaptionButton;
    // -1 asks the button for its own glyph. If that answer is -1 too, the background is drawn and
    // the method stops before the glyph.
    const int nGlyph = nGlyphId == -1 ? button.GetGlyphIndex(bActive, bMaximized) : nGlyphId;
    CRect rect = button.GetRect();
    rect.DeflateRect(0, 1);
    const BOOL bMarked = button.m_bFocused || button.m_bDroppedDown;
    // The row is a base, 0 or 3 for close, plus the state. A pushed and focused close button gives
    // 3 + 2 = 5. A pushed button that is neither focused nor dropped down stays on its base row.
    int nRow = nGlyph == CZUVIMenuGlyphSet::Close ? kCarbonMiniClose : 0;
    if (button.m_bPushed)
        nRow += bMarked ? kCarbonMiniPressed : 0;
    else
        nRow += bMarked ? kCarbonMiniHot : 0;
    m_ctrlMiniSysBtn.Draw(pDC, rect, nRow);
    if (nGlyph == -1)
        return;
    const BOOL bLight = bActive || button.m_bPushed || bMarked;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, bLight ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Gray);
}

BOOL CZUVIVisualManagerCarbon::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle,
                                                      BOOL bHighlight)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnDrawMenuSystemButton(pDC, rect, nSystemCommand, nStyle, bHighlight);
    int nGlyph = -1;
    switch (nSystemCommand)
    {
    case SC_MINIMIZE:
        nGlyph = CZUVIMenuGlyphSet::Minimize;
        break;
    case SC_RESTORE:
        nGlyph = CZUVIMenuGlyphSet::Restore;
        break;
    case SC_CLOSE:
        nGlyph = CZUVIMenuGlyphSet::Close;
        break;
    // Other commands are reported as handled with nothing drawn.
    default:
        return TRUE;
    }
    const BOOL bDisabled = (nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    const BOOL bPressed = (nStyle & CZUVIToolbarButton::StatePressed) != 0;
    // A disabled button gets no background, just the dark gray glyph.
    if (!bDisabled)
    {
        // Pressed changes the row only together with highlighting. A button pressed without it
        // keeps the regular background but still gets the white glyph below.
        int nRow = bHighlight ? (bPressed ? kCarbonMiniPressed : kCarbonMiniHot) : 0;
        if (nSystemCommand == SC_CLOSE)
            nRow += kCarbonMiniClose;
        m_ctrlMiniSysBtn.Draw(pDC, rect, nRow);
    }
    const int nVariant = bDisabled                ? CZUVIMenuGlyphSet::DarkGray
                         : bPressed || bHighlight ? CZUVIMenuGlyphSet::White
                                                  : CZUVIMenuGlyphSet::Gray;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
    return TRUE;
}

// --- caption --------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle,
                                                  const CString& strTitle, const CString& strDocument, HICON hIcon,
                                                  BOOL bPrefix, BOOL bActive, BOOL bCenter,
                                                  const CaptionButtonList& captionButtons)
{
    // Nothing can be drawn in an empty rectangle, so the off-screen canvas is not even created.
    if (captionRect.IsRectEmpty())
        return;
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    const int nCaptionHeight = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(dwStyle);

    // From here on the drawing goes to the canvas's device context, not to pDC.
    CZUVIFrameCaptionSkin::OffScreenCaption canvas(pDC, captionRect);
    if (!canvas.IsValid())
        return;
    CDC& dc = canvas.Cdc();

    // Short means there is no room for a full caption under the top border. With a border of 8 and
    // a caption of 23, a height of 31 leaves 23 and is full, while a height of 8 leaves 0 and is
    // short. PaintNcCaption produces the short form when the client area begins right below the
    // border.
    const BOOL bShort = captionRect.Height() - border.cy < nCaptionHeight;
    // The window is not among the parameters; PaintNcCaption puts it in m_pNcPaintWnd for the
    // length of its call and clears it afterwards.
    const BOOL bDialogBand = bShort && m_rndMainBorderAppCaption.GetImageCount() > 2 && IsLibraryDialog(m_pNcPaintWnd);
    if (bDialogBand)
    {
        // the thin top edge only, its inside in the dialog's face
        const CRect corners = m_rndMainBorderCaption.GetParams().m_rectCorners;
        const CRect sides = m_rndMainBorderCaption.GetParams().m_rectSides;
        // The renderer is shared with the ordinary caption, so its corners and sides are lent out
        // for this one drawing and put back right after. Without the restore, later captions would
        // be stretched with one-pixel margins.
        m_rndMainBorderCaption.SetGeometry(CRect(1, 1, 1, 0), CRect(1, 1, 1, 0));
        m_rndMainBorderCaption.DrawFrame(&dc, captionRect, 2);
        m_rndMainBorderCaption.SetGeometry(corners, sides);
        // Leaves one pixel of edge at the left, top and right but runs to the bottom, so the band
        // meets the dialog without a line. A caption of 0,0,400,8 gives 1,1,399,8.
        const CRect inside(captionRect.left + 1, captionRect.top + 1, captionRect.right - 1, captionRect.bottom);
        ::FillRect(dc.GetSafeHdc(), inside, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, m_pNcPaintWnd)));
    }
    else
        m_rndMainBorderCaption.Draw(&dc, captionRect, bShort && m_rndMainBorderCaption.GetImageCount() > 1 ? 1 : 0);
    // A short caption has no space for icon, buttons or title.
    if (!bShort)
        DrawCaptionContent(dc, captionRect, dwStyle, dwExStyle, strTitle, strDocument, hIcon, bPrefix, bActive, bCenter,
                           captionButtons);
}

// Works inwards from both ends: the edge strip at the bottom first, then the icon from the left
// and the buttons from the right, and the title last in whatever width remains between them.
void CZUVIVisualManagerCarbon::DrawCaptionContent(CDC& dc, const CRect& captionRect, DWORD dwStyle, DWORD dwExStyle,
                                                  const CString& strTitle, const CString& strDocument, HICON hIcon,
                                                  BOOL bPrefix, BOOL bActive, BOOL bCenter,
                                                  const CaptionButtonList& captionButtons)
{
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    const int nCaptionHeight = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(dwStyle);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    // A minimized window has no contents below the caption, so the strip that borders them is left
    // out.
    if ((dwStyle & WS_MINIMIZE) == 0)
    {
        const int nEdge = CarbonImageHeight(m_ctrlMainBorderTB);
        CRect edge(captionRect.left, captionRect.bottom - nEdge, captionRect.right, captionRect.bottom);
        // The strip reaches two pixels into each side border. With a border of 8 and a caption
        // from 0 to 400 it runs from 6 to 394. A maximized window has it two pixels beyond the
        // caption rectangle on both sides.
        if (bMaximized)
            edge.InflateRect(2, 0);
        else
            edge.DeflateRect(border.cx - 2, 0);
        m_ctrlMainBorderTB.Draw(&dc, edge, 0);
    }
    // Measured up from the bottom, because the space above the caption proper is frame border of
    // varying height.
    CRect area(captionRect.left + border.cx, captionRect.bottom - nCaptionHeight - 1, captionRect.right - border.cx,
               captionRect.bottom);
    // For a maximized window PaintNcCaption has widened the rectangle by the border, and area
    // takes that off again; the further border.cx steps past the window's own left border. With
    // the window at 0 and a border of 8, the rectangle starts at -8, area at 0 and the icon at 10.
    int nTextLeft = area.left + 2 + (bMaximized ? border.cx : 0);
    if (hIcon != nullptr && !bToolWindow)
    {
        const CSize icon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
        // Centred in the caption height: 23 and 16 give an offset of 3. An icon taller than the
        // caption starts at the top instead of above it. The explicit int is needed because the
        // two arguments have different types.
        const int nTop = area.top + std::max<int>(0, (nCaptionHeight - icon.cy) / 2);
        ::DrawIconEx(dc.GetSafeHdc(), nTextLeft, nTop, hIcon, icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
        nTextLeft += icon.cx + (bMaximized ? border.cx : 4);
    }
    // The result replaces area.right, so the title below ends where the buttons begin. The buttons
    // must therefore be drawn before the text.
    area.right = CZUVIFrameCaptionSkin::DrawButtons(
        captionButtons, bMaximized, border, area.right,
        [&](const CZUVIFrameCaptionButton& button, const CRect& rect, int nState)
        {
            OnDrawFrameCaptionButton(&dc, rect, CaptionButtonCommand(button, bMaximized, dwStyle), nState, FALSE,
                                     bActive, FALSE, button.m_bEnabled);
        });
    // Nothing to write, or icon and buttons have used up the width.
    if ((strTitle.IsEmpty() && strDocument.IsEmpty()) || nTextLeft >= area.right)
        return;
    CZUVIFontSelector font(dc, GetCaptionFont());
    OnDrawFrameCaptionText(&dc, CRect(nTextLeft, area.top, area.right, area.bottom), strTitle, strDocument, bPrefix,
                           bActive, (dwExStyle & WS_EX_LAYOUTRTL) != 0, bCenter, FALSE, 0, kNoColor);
}

// --- non-client area ------------------------------------------------------------------------------

BOOL CZUVIVisualManagerCarbon::OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight)
{
    // Asks for rich colour alone, so the rounded corners do not depend on the style being in
    // force, unlike the painting in OnNcPaint.
    if (!IsRichColor())
        return CZUVIVisualManager2007::OnSetWindowRegion(pWnd, nWidth, nHeight);
    return SetSkinnedWindowRegion(pWnd, nWidth, nHeight, kCarbonWindowCorner);
}

// Paints the frame from the top down: first a caption, either the plain background above a ribbon
// or the full one from PaintNcCaption, then the borders below it. FALSE tells the caller that
// nothing was painted.
BOOL CZUVIVisualManagerCarbon::OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    CWindowDC dc(pWnd);
    if (dc.GetSafeHdc() == nullptr)
        return CZUVIVisualManager2007::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    // An empty redrawRect means no restriction, so the whole frame is painted.
    CZUVIClipSelector clip(dc);
    if (!redrawRect.IsRectEmpty())
        clip.SelectRect(redrawRect);
    CRect windowRect, clientRect;
    CZUVIFrameCaptionSkin::NonClientRects(pWnd, windowRect, clientRect);
    // Taking the client area out of the clip lets the frame images be drawn across the full window
    // without touching its contents.
    clip.Exclude(clientRect);

    const BOOL bActive = GetFrameActiveState(pWnd);
    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(pWnd);
    const CZUVINcWindow window = CZUVINcWindow::Describe(pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    const BOOL bMinimized = pWnd->IsIconic();
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    CRect captionRect = windowRect;
    // Starts as the top border alone; the branches below add the caption height that applies.
    captionRect.bottom = captionRect.top + border.cy;
    // When a visible ribbon replaces the caption, just the background is painted here, without
    // title, icon or buttons. A maximized window needs not even that.
    if (window.pRibbonBar != nullptr && window.pRibbonBar->GetSafeHwnd() != nullptr &&
        window.pRibbonBar->IsWindowVisible() && window.pRibbonBar->IsReplaceFrameCaption())
    {
        if (bMaximized)
            return TRUE;
        captionRect.bottom += window.pRibbonBar->GetCaptionHeight();
        m_rndMainBorderCaption.Draw(&dc, captionRect, bActive ? 0 : 1);
    }
    else if (PaintNcCaption(dc, pWnd, captionRect, clientRect, window, bActive, border))
        return TRUE;
    // The borders begin where the caption ended, and excluding the caption keeps the border images
    // from painting over it.
    windowRect.top = captionRect.bottom;
    clip.Exclude(captionRect);
    PaintNcBorders(dc, pWnd, windowRect, window, bMinimized, border);
    return TRUE;
}

// TRUE when a maximized window needs nothing more than its caption.
BOOL CZUVIVisualManagerCarbon::PaintNcCaption(CDC& dc, CWnd* pWnd, CRect& captionRect, const CRect& clientRect,
                                              const CZUVINcWindow& window, BOOL bActive, CSize border)
{
    const DWORD dwStyle = pWnd->GetStyle();
    const DWORD dwExStyle = pWnd->GetExStyle();
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    // captionRect is passed by reference, and OnNcPaint uses its new bottom as the top of the
    // borders. A minimized window takes one pixel less of border before the caption height is
    // added.
    if (pWnd->IsIconic())
        captionRect.bottom = captionRect.top + border.cy - 1;
    captionRect.bottom += ::GetSystemMetrics((dwExStyle & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
    // A client area that starts no lower than the border leaves no space for a caption, so the
    // height falls back to the border alone. With a border of 8, a client top of 8 gives the short
    // caption and a client top of 31 keeps the full one.
    if (!pWnd->IsIconic() && clientRect.top <= border.cy)
        captionRect.bottom = captionRect.top + border.cy;
    // Widened at the left, top and right but not at the bottom, so the lower edge still meets the
    // client area.
    if (bMaximized)
        captionRect.InflateRect(border.cx, border.cy, border.cx, 0);
    BOOL bDestroyIcon = FALSE;
    HICON hIcon = ZUVIGlobalUtils.GetWindowIconHandle(pWnd, bDestroyIcon);
    CString strTitle, strDocument;
    const BOOL bPrefix = SplitFrameCaptionText(pWnd, strTitle, strDocument);
    // An empty list to bind to when the window has no caption buttons.
    static const CaptionButtonList kNoButtons;
    // OnDrawFrameCaption has no window parameter and reads this member to recognise dialogs. It is
    // cleared right after the call so that a later drawing does not see a stale window.
    m_pNcPaintWnd = pWnd;
    OnDrawFrameCaption(&dc, captionRect, dwStyle, dwExStyle, strTitle, strDocument, hIcon, bPrefix, bActive,
                       m_bCaptionTextCenter, window.pButtons != nullptr ? *window.pButtons : kNoButtons);
    m_pNcPaintWnd = nullptr;
    // The icon is destroyed only if GetWindowIconHandle flagged it as ours to free, and only after
    // the caption has used it.
    if (bDestroyIcon && hIcon != nullptr)
        ::DestroyIcon(hIcon);
    return bMaximized;
}

// Draws the frame or the status bar band first, then the left and right edges over it, and the
// bottom strip last. nBottomTop is the height at which the sides stop and the bottom begins.
void CZUVIVisualManagerCarbon::PaintNcBorders(CDC& dc, CWnd* pWnd, const CRect& frameRect, const CZUVINcWindow& window,
                                              BOOL bMinimized, CSize border)
{
    // The permanent map returns the program's own bar object or null and makes no temporary
    // wrapper, whose runtime class would fail the IsKindOf test.
    CWnd* pBar = CWnd::FromHandlePermanent(::GetDlgItem(pWnd->GetSafeHwnd(), AFX_IDW_STATUS_BAR));
    const BOOL bStatusBar = pBar != nullptr && pBar->IsWindowVisible() && pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar));
    int nBottomTop = frameRect.bottom - border.cy;
    BOOL bFrameDrawn = FALSE;
    if (bStatusBar)
    {
        CRect barRect;
        pBar->GetClientRect(barRect);
        // The band covers the bar and the border below it, so the side edges stop above both. A
        // frame bottom of 600, a border of 8 and a bar of 22 put the start at 570.
        nBottomTop = frameRect.bottom - border.cy - barRect.Height();
        m_rndStatusBarBack.Draw(&dc, CRect(frameRect.left, nBottomTop, frameRect.right, frameRect.bottom), 0);
    }
    else if (window.bMDIChild)
        m_rndMDIChildBorder.DrawFrame(&dc, frameRect, 0);
    else if (window.bDialog && !IsRendererLoaded(m_rndDialogBorder))
    {
        // A dialog without a border image of its own is filled with its face colour, short of the
        // outermost pixel, and framed like an MDI child. bFrameDrawn then keeps the bottom strip
        // off it.
        CRect inner = frameRect;
        inner.DeflateRect(1, 1);
        ::FillRect(dc.GetSafeHdc(), inner, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pWnd)));
        m_rndMDIChildBorder.DrawFrame(&dc, frameRect, 0);
        bFrameDrawn = TRUE;
    }
    else
        (window.bDialog ? m_rndDialogBorder : m_rndMainBorder).DrawFrame(&dc, frameRect, 0);
    m_ctrlMainBorderL.Draw(&dc, CRect(frameRect.left, frameRect.top, frameRect.left + border.cx, nBottomTop), 0);
    m_ctrlMainBorderR.Draw(&dc, CRect(frameRect.right - border.cx, frameRect.top, frameRect.right, nBottomTop), 0);
    if (bMinimized || bFrameDrawn)
        return;
    // The caption uses image 0 of this strip and the bottom edge the middle one: two images give
    // 1, a single image gives 0. The lower limit of 1 keeps an empty set at index 0.
    const int nRows = std::max(1, m_ctrlMainBorderTB.GetImageCount());
    m_ctrlMainBorderTB.Draw(&dc,
                            CRect(frameRect.left + border.cx - 2, nBottomTop, frameRect.right - border.cx + 2,
                                  nBottomTop + CarbonImageHeight(m_ctrlMainBorderTB)),
                            UINT(nRows / 2));
}

// --- floating frames ------------------------------------------------------------------------------

COLORREF CZUVIVisualManagerCarbon::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                          BOOL bActive)
{
    // The rectangle handed in lies inside the frame border, so the background is extended over the
    // border at the left, top and right. The edge strip goes on afterwards along the bottom, and
    // the result is the title's text colour.
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    const CSize border = MiniFrameBorder(pMiniFrame);
    m_ctrlMiniBorderCaption.Draw(
        pDC, CRect(rect.left - border.cx, rect.top - border.cy, rect.right + border.cx, rect.bottom), 0);
    m_ctrlMiniBorderTB.Draw(
        pDC, CRect(rect.left - 2, rect.bottom - CarbonImageHeight(m_ctrlMiniBorderTB), rect.right + 2, rect.bottom), 0);
    return bActive ? m_clrCaptionActiveTitleText : m_clrCaptionInactiveTitleText;
}

void CZUVIVisualManagerCarbon::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                     CSize borderSizes)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // The sides start below the border and the small caption, which OnFillMiniFrameCaption paints.
    // They use the same left and right images as the main frame.
    const int nTop = borderRect.top + borderSizes.cy + ::GetSystemMetrics(SM_CYSMCAPTION);
    const int nBottom = borderRect.bottom - borderSizes.cy;
    m_ctrlMainBorderL.Draw(pDC, CRect(borderRect.left, nTop, borderRect.left + borderSizes.cx, nBottom), 0);
    m_ctrlMainBorderR.Draw(pDC, CRect(borderRect.right - borderSizes.cx, nTop, borderRect.right, nBottom), 0);
    m_ctrlMiniBorder.Draw(pDC, CRect(borderRect.left, nBottom, borderRect.right, borderRect.bottom), 0);
    // Drawn after the bottom band because it lies on top of it. Image 1 is the bottom edge; the
    // caption uses image 0 of the same strip.
    m_ctrlMiniBorderTB.Draw(pDC,
                            CRect(borderRect.left + borderSizes.cx - 2, nBottom, borderRect.right - borderSizes.cx + 2,
                                  nBottom + CarbonImageHeight(m_ctrlMiniBorderTB)),
                            1);
}

void CZUVIVisualManagerCarbon::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect,
                                                           CSize borderSizes)
{
    // A floating toolbar has no mini frame to pass. Null is acceptable because
    // OnDrawMiniFrameBorder uses that pointer only for its fallback outside the style, and this
    // branch is taken with the style in force.
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pBar, borderRect, borderSizes);
    else
        OnDrawMiniFrameBorder(pDC, nullptr, borderRect, borderSizes);
}

CSize CZUVIVisualManagerCarbon::MiniFrameBorder(CZUVIMiniFrameWnd* pMiniFrame)
{
    // A null frame or one whose window does not exist yet cannot be measured, so system metrics
    // stand in for it.
    if (pMiniFrame != nullptr && pMiniFrame->GetSafeHwnd() != nullptr)
        return ZUVIGlobalUtils.CalcFrameBorderSize(pMiniFrame);
    return CSize(::GetSystemMetrics(SM_CYFRAME), ::GetSystemMetrics(SM_CXFRAME));
}

void CZUVIVisualManagerCarbon::OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawFramedBox(pWnd, pDC, rect);
        return;
    }
    // The fill covers the whole rectangle, so the one-pixel outline has to follow it.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

// The buttons take the size of their background images, side by side from the right, reaching two
// pixels into the frame's right edge and up to the window's top.
BOOL CZUVIVisualManagerCarbon::OnLayoutNcSysButtons(CWnd* pWnd, const CaptionButtonList& captionButtons, int nTop,
                                                    int nRight)
{
    // FALSE means the buttons were not placed here and their rectangles are unchanged.
    if (!IsStyleInForce() || pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // Moves the row up from the given top: by the frame border for a normal window, by two pixels
    // for a maximized one. A minimized window ignores nTop and starts at 0.
    if (pWnd->IsIconic())
        nTop = 0;
    else
        nTop -= pWnd->IsZoomed() ? 2 : ZUVIGlobalUtils.CalcFrameBorderSize(pWnd).cy;
    int right = nRight + 2;
    // The first button in the list ends up rightmost, and the next one starts at its left edge.
    // With nRight at 392 and widths of 40 and 30, the first spans 354 to 394 and the second 324 to
    // 354.
    for (const auto& pButton : captionButtons)
    {
        const BOOL bClose = pButton->GetHit() == CZUVICaptionButton::HitClose;
        // Taken from the same two renderers that OnDrawFrameCaptionButton uses for the
        // backgrounds, so those images are drawn unstretched; changing one place without the other
        // would break that.
        const CSize size = (bClose ? m_ctrlSysBtnBackClose[0] : m_rndSysBtnBack[0]).GetParams().m_rectImage.Size();
        pButton->SetRect(CRect(right - size.cx, nTop, right, nTop + size.cy));
        right -= size.cx;
    }
    return TRUE;
}
