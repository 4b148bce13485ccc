// The base look of bars, grippers, separators, menus, status bar, progress, combo boxes and toolbar
// buttons: 3-D frames in the bar colours, plain fills and the system's own frame controls.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVILocalResource.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/resources/uilib_res.h"

#include <algorithm>

namespace
{
// OnDrawButtonBorder compares nState with these two values and draws no frame for any other state.
constexpr int kBarsButtonPressed = 1;
constexpr int kBarsButtonHighlighted = 2;
// These are bits of nPaneStyle, read by OnDrawStatusBarPaneBorder. The no-borders bit is tested
// first, so a pane that carries both bits gets no frame.
constexpr UINT kBarsPaneNoBorders = 0x100;
constexpr UINT kBarsPanePopOut = 0x200;

// Takes the rectangle by reference and skips one with zero or negative width or height, so a
// progress bar at its start costs no drawing call.
void FillBarsRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (!rect.IsRectEmpty())
        pDC->FillSolidRect(rect, color);
}
}  // namespace

// Renders one cell per entry of states, side by side in a 32-bit strip, then swaps the strip in
// for the old contents of the image list, so image i shows states[i]. A null list, an empty states
// array, a list without a usable icon size or a failed bitmap returns FALSE before the old images
// are touched.
BOOL CZUVIVisualManager::PrepareCheckBoxImageList(CImageList* pImageList, COLORREF clrBackground,
                                                  const CArray<int, int>& states, BOOL bDisabled)
{
    if (pImageList == nullptr || states.GetSize() == 0)
        return FALSE;
    // The cell size is read from the list itself, so the caller must have created the list with
    // the wanted image size beforehand.
    int cx = 0, cy = 0;
    if (!::ImageList_GetIconSize(pImageList->GetSafeHandle(), &cx, &cy) || cx == 0 || cy == 0)
        return FALSE;
    const int count = int(states.GetSize());
    void* pBits = nullptr;
    // The strip is count cells wide and one cell high: three states at 16 by 16 give a 48 by 16
    // bitmap. pBits receives the address of its pixels, which the alpha pass below writes
    // directly.
    HBITMAP hStrip = CZUVIDrawManager::CreateBitmap32(CSize(cx * count, cy), &pBits);
    if (hStrip == nullptr)
        return FALSE;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hStrip);
        // The value 0xFF000000 is a request for the bar window colour, not a colour to paint. If
        // the resulting fill equals kNoColor, the cells are not filled before the box is drawn.
        const COLORREF fill = clrBackground == 0xFF000000 ? ZUVIGlobalData.barWindowColor : clrBackground;
        for (int i = 0; i < count; ++i)
        {
            const CRect cell(i * cx, 0, (i + 1) * cx, cy);
            if (fill != kNoColor)
                dc.FillSolidRect(cell, fill);
            // The last argument is an enabled flag, hence the negation of bDisabled. The
            // OnDrawCheckBoxEx defined in this class has an empty body, so with it a cell holds no
            // more than its fill.
            OnDrawCheckBoxEx(&dc, cell, states[i], FALSE, FALSE, !bDisabled);
        }
        ::GdiFlush();
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    // GDI fills do not set a useful alpha value, so each pixel is made opaque by hand, or the
    // images could blend away to nothing. The GdiFlush above must come first, because batched
    // drawing could still write to these bits. Rows of 32-bit pixels need no padding, so the strip
    // can be walked as one flat array of cx * count * cy entries.
    auto* pPixel = static_cast<RGBQUAD*>(pBits);
    for (int i = 0; i < cx * count * cy; ++i)
        pPixel[i].rgbReserved = 255;
    // Emptying the list first makes the new images start at index 0. Index 0 is removed repeatedly
    // because the remaining images move down after each removal.
    while (pImageList->GetImageCount() > 0)
        pImageList->Remove(0);
    ::ImageList_Add(pImageList->GetSafeHandle(), hStrip, nullptr);
    ::DeleteObject(hStrip);
    return TRUE;
}

// GetNavigationButtonImageIndex asks this method, and the answer FALSE makes it choose image 1
// rather than 4.
BOOL CZUVIVisualManager::IsDarkTheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDefaultColorScheme()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsDwmCompositionUsed()
{
    return ZUVIGlobalData.DwmIsCompositionEnabled();
}

// IsOwnerDrawCaptionActive requires this answer to be true, so with the FALSE given here it
// reports FALSE whatever the static switch says.
BOOL CZUVIVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

CSize CZUVIVisualManager::GetNcFrameBorderSize()
{
    return CSize(3, 3);
}

// Four conditions must hold together: the static switch is on, the look draws captions itself, the
// session is not remote and high contrast is off. The last two are read anew on every call, so the
// result can change while the program runs.
BOOL CZUVIVisualManager::IsOwnerDrawCaptionActive()
{
    return s_bOwnerDrawCaption && IsOwnerDrawCaption() && !ZUVIGlobalData.isRemoteSession &&
        !ZUVIGlobalData.IsHighContrastMode();
}

CSize CZUVIVisualManager::GetNcFrameInset(CWnd*)
{
    return CSize(0, 0);
}

// The glow image is loaded on the first call that needs it and kept in m_ctrlTextGlow, so later
// calls go straight to drawing. On Windows 8 or later the method returns before anything is
// loaded.
void CZUVIVisualManager::OnDrawTextGlow(CDC* pDC, CRect rect)
{
    // Windows 8 dropped glass, and text there needs no glow to stay legible.
    if (ZUVIGlobalData.isWin8OrLater)
        return;
    if (!m_ctrlTextGlow.GetParams().HasImage())
    {
        CZUVILocalResource resources;
        m_ctrlTextGlow.Create(CZUVIControlRendererParams(IDB_ZUVI_TEXT_GLOW, CRect(0, 0, 15, 15), CRect(7, 7, 7, 7)));
    }
    m_ctrlTextGlow.Draw(pDC, rect, 0, 255);
}

// A non-empty clipRect replaces clientRect instead of being intersected with it, so the caller
// must pass a clip area that already lies inside the bar. An empty one means the whole client area
// is filled.
void CZUVIVisualManager::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar*, CRect clientRect, CRect clipRect,
                                             BOOL)
{
    pDC->FillRect(clipRect.IsRectEmpty() ? clientRect : clipRect, &ZUVIGlobalData.barFaceBrush);
}

// FALSE tells the caller that nothing was painted here.
BOOL CZUVIVisualManager::OnFillParentBarBackground(CWnd*, CDC*, LPCRECT, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawBarBorder(CDC*, CZUVIBaseControlBar*, CRect&)
{
}

// Two nested one-pixel frames make a border two pixels thick. The rectangle is a copy, so
// shrinking it for the inner frame leaves the caller's unchanged.
void CZUVIVisualManager::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barLightColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

// The two bitmaps arrive as bottom, right but go to DrawShadow as right, bottom. They have the
// same type, so swapping them by mistake would still compile. The direction flag is negated on the
// way, and the second rectangle is not used.
void CZUVIVisualManager::OnDrawMenuShadow(CDC* pDC, CRect clientRect, CRect, int nDepth, int nDarkestPercent,
                                          int nLightestPercent, CBitmap& bmpSaveBottom, CBitmap& bmpSaveRight,
                                          BOOL bRightLeft)
{
    CZUVIDrawManager dm(*pDC);
    dm.DrawShadow(clientRect, nDepth, nDarkestPercent, nLightestPercent, &bmpSaveRight, &bmpSaveBottom, kNoColor,
                  !bRightLeft);
}

// Draws raised ridges three pixels thick across the middle of the bar: two in the classic look,
// one when m_bLook2000 is set. For a horizontal bar the ridges stand upright, for a vertical one
// they lie flat.
void CZUVIVisualManager::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar*)
{
    const COLORREF hil = ZUVIGlobalData.barHighlightColor;
    const COLORREF sh = ZUVIGlobalData.barShadowColor;
    const BOOL classic = !m_bLook2000;
    const int ridges = classic ? 2 : 1;
    if (bHorizontal)
    {
        rect.DeflateRect(0, classic ? 2 : 3);
        // In a rectangle running from 0 to 10 the centre is 5, so the classic look starts at 3 and
        // its ridges cover pixels 3 to 5 and 7 to 9, the step of 4 leaving one pixel between them.
        // The other look draws one ridge on pixels 4 to 6.
        int x = (rect.left + rect.right) / 2 - (classic ? 2 : 1);
        for (int i = 0; i < ridges; ++i, x += 4)
        {
            // Draw3dRect gives the bottom left corner to the shadow colour. The classic look sets
            // that pixel back to the highlight afterwards, so the order of the two calls matters.
            pDC->Draw3dRect(x, rect.top, 3, rect.Height(), hil, sh);
            if (classic)
                pDC->SetPixel(x, rect.bottom - 1, hil);
        }
    }
    else
    {
        if (classic)
            rect.top += 1;
        rect.DeflateRect(classic ? 2 : 3, 0);
        int y = (rect.top + rect.bottom) / 2 - (classic ? 2 : 1);
        for (int i = 0; i < ridges; ++i, y += 4)
        {
            // This is the same ridge turned on its side, so the corner that the classic look sets
            // back to the highlight is now the top right one.
            pDC->Draw3dRect(rect.left, y, rect.Width(), 3, hil, sh);
            if (classic)
                pDC->SetPixel(rect.right - 1, y, hil);
        }
    }
}

// Narrows the rectangle to a strip two pixels thick at its middle, where the 3-D frame collapses
// into a shadow line next to a highlight line and looks engraved. A horizontal bar gets an upright
// line, a vertical bar a flat one.
void CZUVIVisualManager::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar*, CRect rect, BOOL bHorizontal)
{
    if (bHorizontal)
    {
        // With left at 10 and a width of 8 the strip runs from 13 to 15. The right edge must be
        // set after the left one, because it is derived from the new value.
        rect.left += rect.Width() / 2 - 1;
        rect.right = rect.left + 2;
    }
    else
    {
        rect.top += rect.Height() / 2 - 1;
        rect.bottom = rect.top + 2;
    }
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

COLORREF CZUVIVisualManager::GetSeparatorColor()
{
    return ZUVIGlobalData.barShadowColor;
}

// Fills the label and returns the text colour for the caller to use; the text itself is not drawn
// here and the device context keeps its own text colour.
COLORREF CZUVIVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    CRect band = rect;
    // A frame two pixels high has no interior, so it shows as a shadow row above a highlight row
    // along the bottom of the label.
    band.top = band.bottom - 2;
    pDC->Draw3dRect(band, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
    return ZUVIGlobalData.buttonTextColor;
}

// The returned colour is the one that goes with the chosen fill. It is not selected into pDC, so
// the caller has to do that before the caption text is drawn.
COLORREF CZUVIVisualManager::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar*, BOOL bActive, CRect captionRect)
{
    pDC->FillSolidRect(captionRect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

// Font, text colour and background mode are taken from pDC as they stand, so they must be set
// before the call. Text too long for the rectangle ends in an ellipsis.
void CZUVIVisualManager::OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar*, BOOL, const CString& text, CRect rect)
{
    pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CZUVIVisualManager::IsMiniFrameDefaultCaptionFont(CZUVIMiniFrameWnd*)
{
    return TRUE;
}

CSize CZUVIVisualManager::GetNcFrameOffset(CWnd*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawCaptionButton(CDC*, CZUVICaptionButton*, BOOL, BOOL, BOOL, BOOL, int)
{
}

// Maps three system commands to the system's caption buttons. Any other command returns FALSE with
// nothing drawn, so the caller can tell that the button is still missing.
BOOL CZUVIVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL)
{
    UINT kind = 0;
    switch (nSystemCommand)
    {
    case SC_MINIMIZE: kind = DFCS_CAPTIONMIN; break;
    case SC_RESTORE: kind = DFCS_CAPTIONRESTORE; break;
    case SC_CLOSE: kind = DFCS_CAPTIONCLOSE; break;
    default: return FALSE;
    }
    // The two style bits are independent, so a button can be inactive and pushed at the same time.
    if (nStyle & 0x40000)
        kind |= DFCS_INACTIVE;
    if (nStyle & 0x20000)
        kind |= DFCS_PUSHED;
    pDC->DrawFrameControl(rect, DFC_CAPTION, kind);
    return TRUE;
}

void CZUVIVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar*, CRect rect, int, UINT nPaneStyle)
{
    if (nPaneStyle & kBarsPaneNoBorders)
        return;
    // Draw3dRect takes the top and left colour first. Highlight first therefore looks raised, and
    // shadow first looks sunken, which is the normal pane.
    if (nPaneStyle & kBarsPanePopOut)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

COLORREF CZUVIVisualManager::GetStatusBarPaneTextColor(CZUVIStatusBar*, CZUVIStatusBarPaneInfo*)
{
    return ZUVIGlobalData.buttonTextColor;
}

// Paints the filled share of the pane and, if asked, the percentage over it in two colours. The
// filled width is not clamped, so nPosition is expected to lie between 0 and nTotal.
void CZUVIVisualManager::OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar*, CRect rect, int nTotal, int nPosition,
                                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText,
                                                 BOOL bShowText)
{
    // MulDiv returns -1 for a zero divisor, which would give a wrong width and a text of -1%.
    if (nTotal == 0)
        return;
    CRect filled = rect;
    // A pane 200 wide at position 30 of 120 is filled for 50 pixels, and the text below reads 25%.
    // MulDiv keeps a 64-bit intermediate product, so large totals do not overflow, and it rounds
    // to the nearest integer.
    filled.right = rect.left + MulDiv(rect.Width(), nPosition, nTotal);
    // kNoColor as the end colour selects a plain fill; any other value is the far end of a
    // gradient.
    if (clrGradientEnd == kNoColor)
    {
        CBrush bar;
        bar.CreateSolidBrush(clrBar);
        pDC->FillRect(filled, &bar);
    }
    else
    {
        CZUVIDrawManager dm(*pDC);
        dm.FillGradient(filled, clrBar, clrGradientEnd, FALSE);
    }
    if (!bShowText)
        return;
    CString text;
    text.Format(L"%d%%", MulDiv(nPosition, 100, nTotal));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(ZUVIGlobalData.barTextColor);
    CRect whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The text is drawn a second time, clipped to the filled part, so a digit that straddles the
    // edge of the bar changes colour exactly there. Saving the context first lets RestoreDC remove
    // the clip region again.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(filled);
    pDC->SetTextColor(clrText == kNoColor ? ZUVIGlobalData.highlightTextColor : clrText);
    whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->RestoreDC(nSaved);
    // RestoreDC brought back the colour of the first pass, not the caller's, so that one still has
    // to be restored here.
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

// Draws the size grip as a single character of the symbol font, mirrored by choosing another
// letter in a right-to-left layout. The four changed settings of pDC are put back before
// returning.
void CZUVIVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar*, CRect rect)
{
    CFont* pOldFont = pDC->SelectObject(&ZUVIGlobalData.symbolFont);
    const COLORREF clrOld = pDC->SetTextColor(ZUVIGlobalData.barShadowColor);
    // With this alignment the point passed to ExtTextOut is the bottom right corner of the
    // character, which keeps the grip in the corner whatever its size.
    const UINT oldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const wchar_t glyph = ZUVIGlobalData.isRtlLayout ? L'x' : L'o';
    pDC->ExtTextOut(rect.right, rect.bottom, ETO_CLIPPED, rect, CString(glyph), nullptr);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextAlign(oldAlign);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
}

BOOL CZUVIVisualManager::IsRibbonCaptionOnGlass()
{
    return FALSE;
}

// The highlight fill is kept one pixel inside innerRect and skipped if nothing remains. The sunken
// frame is drawn last, so it stays on top where the two rectangles meet.
void CZUVIVisualManager::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl*, CRect rect, CRect innerRect, BOOL)
{
    innerRect.DeflateRect(1, 1);
    if (!innerRect.IsRectEmpty())
        pDC->FillRect(innerRect, &ZUVIGlobalData.highlightBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl*, CRect rect)
{
    FillBarsRect(pDC, rect, ZUVIGlobalData.highlightColor);
}

// A fixed green that does not follow the system colours; OnFillProgressBar paints with
// highlightColor instead of asking for it.
COLORREF CZUVIVisualManager::GetProgressBarFillColor(CZUVIProgressCtrl*)
{
    return RGB(0, 128, 0);
}

// Layers the button: face fill, flat frame, then a frame for the state, then the arrow. Dropped
// takes precedence over highlighted, and high contrast shows the raised frame even when the button
// is idle.
void CZUVIVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                               CZUVIToolbarButton*)
{
    const COLORREF clrOld = pDC->GetTextColor();
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
    if (bDropped)
    {
        // The same rectangle is used later for the arrow, so this shift moves the arrow by one
        // pixel along with the sunken frame.
        rect.OffsetRect(1, 1);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    }
    else if (bHighlighted || ZUVIGlobalData.IsHighContrastMode())
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
    pDC->SetTextColor(clrOld);
}

// An idle combo box gets no border except in high contrast mode. The flat look draws a single dark
// frame one pixel further in, the other look a sunken one on the outer edge.
void CZUVIVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL, BOOL bDropped, BOOL bHighlighted,
                                           CZUVIToolbarButton*)
{
    if (!bDropped && !bHighlighted && !ZUVIGlobalData.IsHighContrastMode())
        return;
    if (m_bMenuFlatLook)
    {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    if (!bHighlighted)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

COLORREF CZUVIVisualManager::GetComboBoxTextColor(CZUVIToolbarButton*, BOOL bDisabled)
{
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL, BOOL bHasBorder, CZUVIToolbarEditBoxButton*)
{
    if (bHasBorder)
        pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}

// The face colour shows around the caption as a margin. It is a fixed 2 pixels at the sides, while
// the top and bottom follow the DPI setting.
void CZUVIVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    rect.DeflateRect(2, ZUVIGlobalUtils.ScaleForDpi(1));
    pDC->FillSolidRect(rect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
}

void CZUVIVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.inactiveCaptionColor);
    OnDrawMenuResizeGripper(pDC, rect, nResize, ZUVIGlobalData.inactiveCaptionTextColor);
}

// Values 1 and 3 of nResize draw a small grid of squares at the right end, and any other value
// draws a row of marks around the middle.
void CZUVIVisualManager::OnDrawMenuResizeGripper(CDC* pDC, CRect rect, UINT nResize, COLORREF clrValue)
{
    const int inset = ZUVIGlobalUtils.ScaleForDpi(2);
    rect.DeflateRect(inset, inset);
    const int h = rect.Height();
    CZUVIDrawManager dm(*pDC);
    if (nResize == 1 || nResize == 3)
    {
        // For a 12 pixel high bar at 100% scaling the inset leaves h at 8, so cells are 4 wide and
        // form a 2 by 2 grid with one left out. The lower limit of 1 keeps the loops advancing
        // when h / 2 is 0.
        const int cell = std::max(1, ZUVIGlobalUtils.ScaleForDpi(h / 2));
        const int left = rect.right - h;
        for (int row = 0; row * cell < h; ++row)
            for (int col = 0; col * cell < h; ++col)
            {
                // One cell stays empty so that the corner shows which way it resizes.
                if ((nResize == 1 && row == 0 && col == 0) || (nResize == 3 && col == 0 && row == 1))
                    continue;
                const int x = left + col * cell;
                const int y = rect.top + row * cell;
                // Leaving a pixel free on each side turns a 4 pixel cell into a 2 pixel square and
                // keeps neighbours apart.
                dm.DrawRect(CRect(x + 1, y + 1, x + cell - 1, y + cell - 1), clrValue, kNoColor);
            }
        return;
    }
    const int middle = (rect.left + rect.right) / 2;
    for (int x = middle - 3 * h; x < middle + 3 * h + 1; x += h)
        dm.DrawRect(CRect(x + 1, rect.top + 2, x + h - 2, rect.bottom - 1), clrValue, kNoColor);
}

void CZUVIVisualManager::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL, BOOL)
{
    CRect fill = rect;
    // The fill reaches two pixels above the button, while the arrow and the frame keep to the
    // original rectangle.
    fill.top -= 2;
    pDC->FillRect(fill, &ZUVIGlobalData.barFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect);
    if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

// The handle belongs to the shared windowBrush, so the caller must not delete it. Both colours
// come back through the references.
HBRUSH CZUVIVisualManager::GetToolbarEditColors(CZUVIToolbarButton*, COLORREF& clrText, COLORREF& clrBackground)
{
    clrText = ZUVIGlobalData.windowTextColor;
    clrBackground = ZUVIGlobalData.barWindowColor;
    return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
}

BOOL CZUVIVisualManager::IsToolbarCtlColorThemed()
{
    return FALSE;
}

// OnFillMenuImageRect forwards to this empty method, so neither toolbar buttons nor menu images
// get a fill of their own here.
void CZUVIVisualManager::OnFillButtonInterior(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

// Pressed looks sunken and highlighted looks raised. High contrast uses one dark colour on all
// four sides, so there the two states look alike. The menu button and menu image borders forward
// here and follow any change.
void CZUVIVisualManager::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton*, CRect rect, int nState)
{
    if (nState != kBarsButtonPressed && nState != kBarsButtonHighlighted)
        return;
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
        return;
    }
    const COLORREF sh = ZUVIGlobalData.barShadowColor;
    if (nState == kBarsButtonPressed)
        pDC->Draw3dRect(rect, sh, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, sh);
}

void CZUVIVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    OnDrawButtonBorder(pDC, pButton, rect, nState);
}

// The text colour reference is left as the caller set it; GetHighlightedMenuItemTextColor supplies
// the matching colour.
void CZUVIVisualManager::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton*, CRect rect, COLORREF&)
{
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
}

COLORREF CZUVIVisualManager::GetHighlightedMenuItemTextColor(CZUVIToolbarButton*)
{
    return ZUVIGlobalData.highlightTextColor;
}

BOOL CZUVIVisualManager::IsShadowHighlightedImage()
{
    return FALSE;
}

// A disabled item keeps a colour of its own even when highlighted, because ordinary highlight text
// would make it look available.
COLORREF CZUVIVisualManager::GetMenuItemTextColor(CZUVIToolbarButton*, BOOL bHighlighted, BOOL bDisabled)
{
    if (bHighlighted)
        return bDisabled ? ZUVIGlobalData.buttonFaceColor : ZUVIGlobalData.highlightTextColor;
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetMenuBkColor()
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsMenuItemDrawnHighlighted(CZUVIToolbarButton*, CRect, CWnd*, BOOL bHighlight)
{
    return bHighlight;
}

void CZUVIVisualManager::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    CZUVIDrawManager dm(*pDC);
    dm.HighlightRect(rect);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    OnFillButtonInterior(pDC, pButton, rect, nState);
}

void CZUVIVisualManager::OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManager::OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton*, CRect rect, BOOL bHighlighted, BOOL bRadio)
{
    int variant = CZUVIMenuGlyphSet::Plain;
    // All three conditions are needed for another variant. IsShadowHighlightedImage returns FALSE
    // in this class, so with that answer the plain glyph is used even in high contrast.
    if (ZUVIGlobalData.IsHighContrastMode() && bHighlighted && IsShadowHighlightedImage())
        variant = CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.highlightColor, TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, bRadio ? CZUVIMenuGlyphSet::Radio : CZUVIMenuGlyphSet::Check, rect, variant);
}

void CZUVIVisualManager::OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton*, CRect rect, BOOL bHighlighted)
{
    const int inset = bHighlighted ? 1 : 4;
    // The line is two pixels wide and straddles the left edge. For left 100, top 0 and bottom 20
    // it covers 99 to 101 across and 4 to 16 down, or 1 to 19 when highlighted.
    const CRect line(rect.left - 1, rect.top + inset, rect.left + 1, rect.bottom - inset);
    pDC->Draw3dRect(line, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

BOOL CZUVIVisualManager::IsCheckedMenuImageRaised()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetToolbarButtonTextColor(CZUVIToolbarButton*, int nState)
{
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::CanHighlightButtonImage(CZUVIToolbarButton*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetToolbarDisabledImageColor()
{
    return kNoColor;
}

// The top byte is set, which RGB() never produces, so callers have to test for this value before
// painting with it.
COLORREF CZUVIVisualManager::GetControlTextColor(CWnd*)
{
    return 0xFF000000;
}

BOOL CZUVIVisualManager::IsToolbarShapeRounded(CZUVIBaseControlBar*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsImageAutoRecolor()
{
    return FALSE;
}

double CZUVIVisualManager::GetGrayImageLuminance()
{
    return m_dblGrayImageLuminance;
}

COLORREF CZUVIVisualManager::GetBarFaceColor()
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetDisabledTextColor()
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::GetLightGrayTextColor()
{
    return ZUVIGlobalData.lightGrayTextColor;
}

int CZUVIVisualManager::GetDockingPaneCaptionExtraHeight()
{
    return 0;
}

// High contrast puts the highlight colour in place of the gradient colour.
COLORREF CZUVIVisualManager::GetActiveCaptionGradientColor(CZUVIBaseControlBar*)
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.highlightColor
                                               : ZUVIGlobalData.activeCaptionGradientColor;
}

COLORREF CZUVIVisualManager::GetWindowBkColor()
{
    return ZUVIGlobalData.barWindowColor;
}

COLORREF CZUVIVisualManager::GetWindowTextColor()
{
    return ZUVIGlobalData.windowTextColor;
}
