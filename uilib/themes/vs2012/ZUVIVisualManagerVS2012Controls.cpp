// Small interactive parts of the Visual Studio 2012 family: flat check boxes and radio buttons,
// push buttons, progress bars, scroll bars and slider thumbs in the palette's highlight fills and
// the accent colour, with glyphs from the recoloured menu glyph set.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <algorithm>

namespace
{
// Cuts the longer side to the shorter one, keeping the centre.
CRect SquareIn(CRect rect)
{
    // A box of 20 by 13 gives a side of 13 and moves the left edge in by 7 / 2 = 3, so an odd
    // spare pixel ends up on the right or at the bottom.
    const int nSide = std::min(rect.Width(), rect.Height());
    const int nLeft = rect.left + (rect.Width() - nSide) / 2;
    const int nTop = rect.top + (rect.Height() - nSide) / 2;
    return CRect(nLeft, nTop, nLeft + nSide, nTop + nSide);
}

// Fills the rectangle through a one-bit pattern brush. GDI paints the clear bits of such a brush
// in the DC's text colour and the set bits in its background colour, so only the clear bits are
// chosen here and the rest depends on the DC as it arrives.
void FillChecker(CDC* pDC, CRect rect, COLORREF clrClearBits)
{
    // CreateBitmap expects each row padded to 16 bits, hence a WORD for eight pixels.
    const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap pattern;
    pattern.CreateBitmap(8, 8, 1, 1, rows);
    CBrush checker;
    checker.CreatePatternBrush(&pattern);
    const COLORREF clrOldText = pDC->SetTextColor(clrClearBits);
    pDC->FillRect(rect, &checker);
    // The text colour was borrowed for the brush; later text on this DC would change colour if it
    // were not put back.
    pDC->SetTextColor(clrOldText);
}

BOOL IsRightToLeft(CWnd* pWnd)
{
    // The order of the tests matters: the style may be read only from a live window, so a null
    // pointer or a window not yet created counts as left-to-right.
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}
}  // namespace

// Paints box, frame and mark in that order, so that the frame covers the edge of the fill and the
// mark lies on top. Palettes outside the rich set go to the 2010 manager.
void CZUVIVisualManagerVS2012::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Keeps one pixel free around the box. A rectangle two pixels wide or high is empty after
    // this, and nothing is drawn.
    rect.DeflateRect(1, 1);
    if (rect.IsRectEmpty())
        return;
    rect = SquareIn(rect);

    const COLORREF clrHotFrame = m_Style == Blue ? m_clrHighlightBorder : m_clrHighlightDn;
    COLORREF clrFrame = g.barDarkShadowColor;
    // Pressed wins over highlighted. In the idle state the Dark style matches none of the fills,
    // so whatever is already behind the box shows through.
    if (bPressed || bHighlighted)
    {
        pDC->FillRect(rect, bPressed ? &m_brHighlightDn : &m_brHighlight);
        clrFrame = clrHotFrame;
    }
    else if (!IsDarkTheme())
        pDC->FillRect(rect, &m_brEditBack);
    else if (m_Style != Dark)
        pDC->FillSolidRect(rect, g.barHighlightColor);
    // Both edge colours are the same, which makes the frame flat. A disabled box drops the hot
    // frame colour chosen above but keeps its fill.
    pDC->Draw3dRect(rect, bEnabled ? clrFrame : g.barShadowColor, bEnabled ? clrFrame : g.barShadowColor);

    // State 1 is the check mark and 2 the checkered middle state; any other value leaves the empty
    // box. The checker is inset by one pixel to spare the frame.
    if (nState == 1)
        DrawCheckBoxMark(pDC, rect, bHighlighted, bPressed, bEnabled);
    else if (nState == 2)
        FillChecker(pDC, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), g.barFaceColor);
}

// Draws the mark either as a vector stroke or as a menu glyph, depending on m_nVectorCheckMark.
// Both ways rank the states alike: disabled first, then pressed, then highlighted.
void CZUVIVisualManagerVS2012::DrawCheckBoxMark(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The pressed fill is m_clrHighlightDn, so its darkness decides whether a pressed mark has to
    // be white to stand out.
    const BOOL bPressedOnDark = CZUVIDrawManager::IsDarkColor(m_clrHighlightDn);
    if (m_nVectorCheckMark)
    {
        COLORREF clrMark = bHighlighted ? m_clrAccent : m_clrGrayGlyph;
        if (!bEnabled)
            clrMark = g.barShadowColor;
        else if (bPressed)
            clrMark = bPressedOnDark ? RGB(255, 255, 255) : m_clrAccent;
        // A quarter comes off each side: a box of 13 loses 13 / 4 = 3 twice and leaves 7 pixels
        // for the stroke.
        rect.DeflateRect(rect.Width() / 4, rect.Height() / 4);
        // Adding 0.5 rounds the width to the nearest whole pixel, so 1.5 becomes 2 and 1.4 becomes
        // 1.
        CZUVIDrawManager(*pDC).DrawCheckMark(rect, clrMark, int(m_dblCheckMarkLineWidth + 0.5));
        return;
    }
    int nVariant = bHighlighted ? CZUVIMenuGlyphSet::Black : CZUVIMenuGlyphSet::Gray;
    if (!bEnabled)
        nVariant = IsDarkTheme() ? CZUVIMenuGlyphSet::DarkGray : CZUVIMenuGlyphSet::Silver;
    else if (bPressed)
        nVariant = bPressedOnDark ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Black;
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The size stays zero while the glyph fits. A box smaller than the glyph in either direction
    // passes its own size instead, so the glyph is drawn to the box's measure.
    CSize size(0, 0);
    if (rect.Width() < glyph.cx || rect.Height() < glyph.cy)
        size = rect.Size();
    else
        rect.bottom--;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Check, rect, nVariant, size);
}

// Follows the same steps as the check box, with ellipses: outer circle first, then the dot inside
// it if the button is on.
void CZUVIVisualManagerVS2012::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bEnabled)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    rect.DeflateRect(1, 1);
    if (rect.IsRectEmpty())
        return;
    rect = SquareIn(rect);

    // kNoColor means no fill; it survives to the drawing call for an idle button in the Dark
    // style.
    COLORREF clrFill = kNoColor;
    COLORREF clrOutline = g.barDarkShadowColor;
    if (bPressed || bHighlighted)
    {
        clrFill = bPressed ? m_clrHighlightDn : m_clrHighlight;
        clrOutline = m_Style == Blue ? m_clrHighlightBorder : m_clrHighlightDn;
    }
    else if (!IsDarkTheme())
        clrFill = RGB(255, 255, 255);
    else if (m_Style != Dark)
        clrFill = g.barHighlightColor;
    // Comes after the hot colours on purpose, so a disabled button loses its hot outline.
    if (!bEnabled)
        clrOutline = IsDarkTheme() ? Lighter(g.barShadowColor, 0.7) : Darker(g.barShadowColor, 0.1);

    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrOutline);
    if (!bOn)
        return;
    // The outline colour remains as the dot colour for a disabled button outside the Dark style.
    COLORREF clrDot = clrOutline;
    if (bEnabled)
        clrDot = bHighlighted ? m_clrAccentText : g.barTextColor;
    else if (m_Style == Dark)
        clrDot = g.barShadowColor;
    // A third comes off each side: a circle of 13 loses 4 twice and leaves a dot of 5.
    rect.DeflateRect(rect.Width() / 3, rect.Height() / 3);
    dm.DrawEllipse(rect, clrDot, kNoColor);
}

// Paints background and border and hands the caption colour back through clrText. Buttons on
// glass, a null button, a plain palette or a missing dialog brush are left to the 2010 manager.
BOOL CZUVIVisualManagerVS2012::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    if (!IsRich() || pButton == nullptr || pButton->IsOnGlass() || m_brDialogBack.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawPushButton(pDC, rect, pButton, clrText);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Set before the states are looked at, so that the caller gets a colour on each path below;
    // only the pressed state replaces it.
    clrText = g.barTextColor;

    // A button without a window counts as disabled, which also keeps the focus and check queries
    // below away from it.
    const BOOL bHasWindow = ::IsWindow(pButton->GetSafeHwnd());
    const BOOL bEnabled = bHasWindow && pButton->IsWindowEnabled();
    COLORREF clrBorder = m_Style == Dark ? g.barShadowColor : g.barDarkShadowColor;
    if (bEnabled && pButton->IsDefaultButton())
        clrBorder = m_clrAccentText;
    CBrush* pFill = m_Style == Blue ? &ZUVIGlobalData.barFaceBrush : &m_brControlBack;

    if (bEnabled)
    {
        const BOOL bFocused = CWnd::GetFocus() == pButton;
        const BOOL bChecked = pButton->SendMessage(BM_GETCHECK) != 0;
        const BOOL bPressed = pButton->IsPressed();
        const BOOL bHighlighted = pButton->IsHighlighted();
        // The checked look is for a button at rest. Focus, a press or the mouse over it ends this
        // look, and a checked button that is hovered takes the highlight fill instead.
        if (bChecked && !bFocused && !bPressed && !bHighlighted)
        {
            pFill = &m_brHighlightChecked;
            clrBorder = m_clrAccent;
        }
        else if (bPressed && !bChecked)
        {
            pFill = &m_brHighlightDn;
            clrText = m_clrPressedText;
        }
        else if (!bPressed && (bHighlighted || bFocused))
            pFill = &m_brHighlight;
    }

    CZUVIBrushSelector brush(*pDC, pFill);
    CZUVIPenSelector pen(*pDC, clrBorder);
    // One call paints both parts: the selected brush fills the inside and the selected pen draws
    // the outline.
    pDC->Rectangle(rect);
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::GetProgressBarFillColor(CZUVIProgressCtrl*)
{
    return m_clrAccentLight;
}

// Paints the full thumb area in the track colour first, because the bar drawn on it is narrower
// and would leave old pixels at its sides. A disabled scroll bar stops there and shows no thumb.
void CZUVIVisualManagerVS2012::OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL bHorizontal, BOOL bHot,
                                                    BOOL bPressed, BOOL bDisabled)
{
    if (!IsRich())
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, ScrollBarBackColor(), kNoColor);
    if (bDisabled)
        return;
    // The bar is thinned across its direction of travel: a horizontal thumb 17 pixels high becomes
    // 9 high and keeps its full length.
    if (bHorizontal)
        rect.DeflateRect(0, 4);
    else
        rect.DeflateRect(4, 0);
    COLORREF clrBar = bHot ? g.barDarkShadowColor : g.barShadowColor;
    if (bPressed)
        clrBar = m_clrLightGrayText;
    dm.DrawRect(rect, clrBar, kNoColor);
}

// Paints the track colour and then one arrow, whose direction comes from orientation and position
// and whose tint comes from the state.
void CZUVIVisualManagerVS2012::OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                     BOOL bHot, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!IsRich())
        return;
    CZUVIDrawManager(*pDC).DrawRect(rect, ScrollBarBackColor(), kNoColor);

    int nGlyph = bFirst ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge;
    if (bHorizontal)
    {
        // The first button points left, except in a mirrored window, where TRUE != TRUE gives
        // FALSE and the right arrow. The comparison needs bFirst to be exactly 0 or 1.
        const BOOL bLeftArrow = bFirst != IsRightToLeft(pScrollBar);
        nGlyph = bLeftArrow ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall;
    }
    // Disabled outranks pressed, and pressed outranks hot.
    int nVariant = CZUVIMenuGlyphSet::Gray;
    if (bDisabled)
        nVariant = m_Style == Dark ? CZUVIMenuGlyphSet::DarkGray : CZUVIMenuGlyphSet::Silver;
    else if (bPressed)
        nVariant = m_Style == Dark ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain;
    else if (bHot)
        nVariant = CZUVIMenuGlyphSet::Black;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
}

void CZUVIVisualManagerVS2012::OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL, BOOL, BOOL, BOOL,
                                                         BOOL)
{
    if (IsRich())
        CZUVIDrawManager(*pDC).DrawRect(rect, ScrollBarBackColor(), kNoColor);
}

// The one source of the track colour. Thumb, buttons and background all take it from here, so the
// parts join without a visible seam.
COLORREF CZUVIVisualManagerVS2012::ScrollBarBackColor() const
{
    return m_Style == Dark ? m_clrHighlight : ZUVIGlobalData.barFaceColor;
}

// Common painter for the border and status bar paths. It takes its look from
// m_bIsRibbonProgressBar and m_bProgressBarBorder, which must be set before the call.
BOOL CZUVIVisualManagerVS2012::DrawProgressBar(CDC* pDC, CRect rect, CRect doneRect)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF clrFrame = m_bIsRibbonProgressBar ? g.barHighlightColor : g.buttonDarkShadowColor;
    // With a border, on a light theme and outside the ribbon look, this stays kNoColor and the
    // background is left unpainted.
    COLORREF clrBack = kNoColor;
    if (m_bIsRibbonProgressBar || IsDarkTheme())
        clrBack = m_clrAccentHilite;
    else if (!m_bProgressBarBorder)
        clrBack = Lightness(m_clrAccentHilite, 0.9);
    const COLORREF clrDone = m_bIsAccentLight ? m_clrAccentText : m_clrAccent;

    // Makes room for the frame. A done part one pixel wide turns inside out here, which the empty
    // test below also catches.
    if (m_bProgressBarBorder)
        doneRect.DeflateRect(1, 1);
    // Plain GDI fills do not supply the alpha that glass needs, so this branch paints through the
    // draw manager. The order is the same in both branches, with the frame last.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        if (clrBack != kNoColor)
            dm.DrawRect(rect, clrBack, kNoColor);
        if (!doneRect.IsRectEmpty())
            dm.DrawRect(doneRect, clrDone, kNoColor);
        if (m_bProgressBarBorder)
            dm.DrawRect(rect, kNoColor, clrFrame);
        return TRUE;
    }
    if (clrBack != kNoColor)
        pDC->FillSolidRect(rect, clrBack);
    if (!doneRect.IsRectEmpty())
        pDC->FillSolidRect(doneRect, clrDone);
    if (m_bProgressBarBorder)
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    return TRUE;
}

void CZUVIVisualManagerVS2012::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect,
                                                       CRect innerRect, BOOL bVertical)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
        return;
    }
    // Both flags are members and keep these values after the call. Without a live control to ask,
    // the border is assumed.
    m_bIsRibbonProgressBar = FALSE;
    m_bProgressBarBorder =
        pProgress == nullptr || !::IsWindow(pProgress->GetSafeHwnd()) || (pProgress->GetStyle() & WS_BORDER) != 0;
    DrawProgressBar(pDC, rect, innerRect);
}

// The accent fill is only for controls that follow the visual manager and have no bar colour of
// their own; the others keep the 2010 painting.
void CZUVIVisualManagerVS2012::OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect)
{
    if (!IsRich() || pProgress == nullptr || !pProgress->IsVisualManagerStyle() || pProgress->GetBarColor() != kNoColor)
    {
        CZUVIVisualManagerVS2010::OnFillProgressBar(pDC, pProgress, rect);
        return;
    }
    if (pProgress->IsOnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, m_clrAccent, kNoColor);
    else
        pDC->FillRect(rect, &m_brAccent);
}

// Draws the bar in the ribbon look and, on request, the percentage over it. The colours passed in
// serve only the 2010 fallback.
void CZUVIVisualManagerVS2012::OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal,
                                                       int nPosition, COLORREF clrBar, COLORREF clrGradientEnd,
                                                       COLORREF clrText, BOOL bShowText)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawStatusBarProgress(pDC, pStatusBar, rect, nTotal, nPosition, clrBar,
                                                          clrGradientEnd, clrText, bShowText);
        return;
    }
    CRect doneRect = rect;
    // A total of zero or less would give no valid share, so the done part gets zero width.
    doneRect.right = nTotal > 0 ? rect.left + ThemeDraw::ProgressShare(rect.Width(), nPosition, nTotal) : rect.left;
    {
        // The flag is shared with the other progress bar paths, so it is switched for this one
        // call and then restored.
        const BOOL bWasRibbonBar = m_bIsRibbonProgressBar;
        m_bIsRibbonProgressBar = TRUE;
        DrawProgressBar(pDC, rect, doneRect);
        m_bIsRibbonProgressBar = bWasRibbonBar;
    }
    // without a total there is no share to show
    if (!bShowText || nTotal <= 0)
        return;
    CString text;
    text.Format(L"%d%%", ThemeDraw::ProgressShare(100, nPosition, nTotal));
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    CZUVITextColorSelector textColor(*pDC, Contrast(m_clrAccentHilite));
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    CRect textRect = rect;
    // The text is drawn twice. This pass contrasts with the unfilled background; the second
    // repaints the part over the done area, so a number across the boundary changes colour there.
    pDC->DrawText(text, textRect, kFormat);
    if (doneRect.IsRectEmpty())
        return;
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(doneRect);
    // The same choice as clrDone in DrawProgressBar; the two have to change together or the text
    // may lose its contrast.
    textColor.Set(Contrast(m_bIsAccentLight ? m_clrAccentText : m_clrAccent));
    // The full rectangle again, not doneRect, so that the centred text lands on the same pixels as
    // in the first pass.
    textRect = rect;
    pDC->DrawText(text, textRect, kFormat | DT_NOCLIP);
}
