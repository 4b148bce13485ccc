/*
 * Draws the scroll bars of the Office 2013 and 2016 visual managers, together with the Black push
 * button, the light-box close button and several text and frame colours. The drawing methods first
 * test the colour mode or style and, when it is not theirs, pass the same arguments to the base
 * class, so a call can fall from 2016 to 2013 and on to VS2012. A scroll-bar part is painted in a
 * fixed order: a fill and optional frame from one shared helper, then the arrow glyph on top.
 * Colours come from the global bar colours and from the manager's own members, chosen by m_Style.
 */
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

namespace
{

// Fill and frame of a scroll-bar button or thumb; kNoColor frames nothing.
struct ScrollPartLook
{
    COLORREF clrFill;
    COLORREF clrBorder;
};

// The fill goes first because the one-pixel frame lies inside the same rectangle and would be
// covered by it. Passing one colour for both frame sides makes the edge flat instead of raised.
void DrawScrollPart(CDC* pDC, const CRect& rect, const ScrollPartLook& look)
{
    pDC->FillSolidRect(rect, look.clrFill);
    if (look.clrBorder != kNoColor)
        pDC->Draw3dRect(rect, look.clrBorder, look.clrBorder);
}

// The arrow of a scroll-bar button: left and right swap in a mirrored window.
int ScrollArrowGlyph(CWnd* pScrollBar, BOOL bHorizontal, BOOL bFirst)
{
    // Mirroring does not touch a vertical bar, so the window is not asked for its style here.
    if (!bHorizontal)
        return bFirst ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge;
    const BOOL bMirrored = pScrollBar != nullptr && (pScrollBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // The comparison acts as an exclusive or and needs bFirst to be exactly 0 or 1. The first
    // button of a mirrored bar gives 1 != 1, which is false, so it gets the right arrow; in an
    // unmirrored bar 1 != 0 gives the left one.
    return bFirst != bMirrored ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall;
}
}  // namespace

// --- Office 2013: scroll bars and dialog colours ---

COLORREF CZUVIVisualManager2013::ScrollPartBorder() const
{
    return m_Style == White ? m_clrSeparator : m_clrMenuBorder;
}

void CZUVIVisualManager2013::OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                   BOOL bHot, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed, bFirst,
                                                        bDisabled);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Pressing does not alter the fill, only the frame below; hot and disabled share one fill.
    ScrollPartLook look{bHot || bDisabled ? g.barShadowColor : g.barLightColor, ScrollPartBorder()};
    // Disabled is tested before pressed, so a button that reports both has no frame.
    if (bDisabled)
        look.clrBorder = kNoColor;
    else if (bPressed)
        look.clrBorder = g.barDarkShadowColor;
    DrawScrollPart(pDC, rect, look);
    // The variant taken from the fill survives only for an enabled button in a light theme; the
    // tests below replace it in the other cases.
    int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(look.clrFill, TRUE);
    if (bDisabled)
        nVariant = IsDarkTheme() ? kLightGrayGlyph : kDisabledGlyph;
    else if (IsDarkTheme())
        nVariant = kNormalGlyph;
    CZUVIMenuGlyphSet::Draw(pDC, ScrollArrowGlyph(static_cast<CWnd*>(pScrollBar), bHorizontal, bFirst), rect, nVariant);
}

void CZUVIVisualManager2013::OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                  BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed, bDisabled);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // White lights its thumb with the same shadow colour that fills the track, so there only the
    // frame sets a hot thumb apart.
    const COLORREF clrLit = m_Style == White ? g.barShadowColor : g.barDarkShadowColor;
    // Unlike the button, a disabled thumb keeps its frame. A thumb that is pressed but not hot, as
    // can happen when the mouse is dragged off it, keeps the light fill and shows the press by its
    // dark frame.
    DrawScrollPart(
        pDC, rect,
        {bHot || bDisabled ? clrLit : g.barLightColor, bPressed ? g.barDarkShadowColor : ScrollPartBorder()});
}

void CZUVIVisualManager2013::OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect,
                                                       BOOL bHorizontal, BOOL bHot, BOOL bPressed, BOOL bFirstPart,
                                                       BOOL bDisabled)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed,
                                                            bFirstPart, bDisabled);
        return;
    }
    // This is also the fill of a disabled button, which has no frame, so such a button merges with
    // the track and only its arrow shows. Changing one of the two colours breaks that match.
    pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
}

// --- Office 2016 ---

// The fill of a button, and of a thumb in every style but Black.
COLORREF CZUVIVisualManager2016::ScrollButtonFill(BOOL bHot, BOOL bPressed) const
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Hot is tested before pressed, so a button pressed under the mouse keeps the hot fill and the
    // pressed tint appears only when bHot is false. Colorful has no pressed fill at all; there the
    // press is told by the frame the callers draw.
    switch (m_Style)
    {
    case Black:
        return bHot ? m_clrHighlightChecked : bPressed ? m_clrControlBack : g.barHighlightColor;
    case Colorful:
        return bHot ? g.barLightColor : g.barHighlightColor;
    default:
        return bHot ? RGB(196, 196, 196) : bPressed ? m_clrRibbonBack : g.barLightColor;
    }
}

BOOL CZUVIVisualManager2016::IsOwnerDrawnScrollBar()
{
    return IsRichColor() && IsDarkTheme();
}

void CZUVIVisualManager2016::OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                   BOOL bHot, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed, bFirst,
                                                      bDisabled);
        return;
    }
    // The frame depends on the press alone. When not pressed it has the track colour, which
    // outside Colorful is also the background fill, so the frame is not seen against the track.
    ScrollPartLook look{ScrollButtonFill(bHot, bPressed), bPressed ? m_clrScrollBarThumbPressed : m_clrScrollBarTrack};
    if (bDisabled)
        look.clrBorder = kNoColor;
    DrawScrollPart(pDC, rect, look);
    int nVariant = kNormalGlyph;
    // A disabled button still takes its fill from the hot and pressed flags; only the missing
    // frame and the paler glyph mark it.
    if (bDisabled)
        nVariant = m_Style == Colorful ? kDisabledGlyph : kGrayGlyph;
    CZUVIMenuGlyphSet::Draw(pDC, ScrollArrowGlyph(static_cast<CWnd*>(pScrollBar), bHorizontal, bFirst), rect, nVariant);
}

void CZUVIVisualManager2016::OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                                  BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed, bDisabled);
        return;
    }
    const COLORREF clrBorder = bPressed ? m_clrScrollBarThumbPressed : m_clrScrollBarTrack;
    if (m_Style != Black)
    {
        // A disabled thumb is passed as hot, so it takes the hot fill whatever bPressed says.
        DrawScrollPart(pDC, rect, {ScrollButtonFill(bHot || bDisabled, bPressed), clrBorder});
        return;
    }
    // The Black thumb is a slim bar in the middle of the track, lighter than it.
    pDC->FillSolidRect(rect, m_clrScrollBarTrack);
    // The track is already painted, so a disabled Black bar shows no thumb at all.
    if (bDisabled)
        return;
    // The bar is thinned across its direction of travel and keeps its full length, so its ends
    // still show the true thumb position. A thumb 17 pixels thick loses 4 on each side and is
    // drawn 9 thick. rect is a copy, so the caller's rectangle stays whole.
    if (bHorizontal)
        rect.DeflateRect(0, 4);
    else
        rect.DeflateRect(4, 0);
    DrawScrollPart(pDC, rect, {bHot || bPressed ? m_clrHighlightChecked : ZUVIGlobalData.barLightColor, clrBorder});
}

void CZUVIVisualManager2016::OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect,
                                                       BOOL bHorizontal, BOOL bHot, BOOL bPressed, BOOL bFirstPart,
                                                       BOOL bDisabled)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorizontal, bHot, bPressed,
                                                          bFirstPart, bDisabled);
        return;
    }
    pDC->FillSolidRect(rect, m_Style == Colorful ? ZUVIGlobalData.barFaceColor : m_clrScrollBarTrack);
}

COLORREF CZUVIVisualManager2016::GetDialogTextColor(CDialog* pDialog)
{
    // Only a dark theme in rich colour goes on; the light text returned below would be hard to
    // read on a light dialog.
    if (!IsRichColor() || !IsDarkTheme())
        return CZUVIVisualManager2013::GetDialogTextColor(pDialog);
    // A dialog with a non-zero image margin follows the bar text colour instead of the fixed light
    // grey. The null test must come first, as a null dialog takes the grey.
    if (pDialog != nullptr && GetPopupMenuImageMargin(pDialog) != 0)
        return ZUVIGlobalData.barTextColor;
    return RGB(240, 240, 240);
}

COLORREF CZUVIVisualManager2016::GetControlTextColor(CWnd* pControl)
{
    if (IsRichColor() && m_Style == DarkGray)
        return 0xFF000000;
    return CZUVIVisualManager2013::GetControlTextColor(pControl);
}

COLORREF CZUVIVisualManager2016::GetPrintPreviewFrameColor(BOOL bCurrentPage)
{
    if (!IsRichColor())
        return CZUVIVisualManager2013::GetPrintPreviewFrameColor(bCurrentPage);
    return bCurrentPage ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor;
}

// The Black push button: flat, framed, and filled with the highlight tints by state.
BOOL CZUVIVisualManager2016::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    if (!IsRichColor() || m_Style != Black || pButton == nullptr)
        return CZUVIVisualManager2013::OnDrawPushButton(pDC, rect, pButton, clrText);
    const BOOL bEnabled = pButton->IsWindowEnabled();
    // Set before the brush is chosen, because PushButtonBrush overwrites it for a pressed button
    // and otherwise leaves it alone.
    clrText = ZUVIGlobalData.barTextColor;
    // A disabled default button loses its stronger frame and looks like any other disabled one.
    const COLORREF clrPen =
        bEnabled && pButton->IsDefaultButton() ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor;
    CBrush* pBrush = &m_brControlBack;
    if (bEnabled)
        pBrush = PushButtonBrush(*pButton, clrText);
    // Rectangle outlines with the current pen and fills with the current brush in one call, so
    // both must be selected before it.
    CZUVIPenSelector pen(*pDC, clrPen);
    CZUVIBrushSelector brush(*pDC, pBrush);
    pDC->Rectangle(rect);
    return TRUE;
}

// Picks the fill by priority and returns the address of a brush the manager owns, so the caller
// must not delete it. clrText changes only in the pressed, unchecked case.
CBrush* CZUVIVisualManager2016::PushButtonBrush(CZUVIButton& button, COLORREF& clrText)
{
    const BOOL bFocused = CWnd::GetFocus() == &button;
    const BOOL bPressed = button.IsPressed();
    const BOOL bChecked = button.IsChecked();
    if (bPressed && !bChecked)
    {
        clrText = m_clrPressedText;
        return &m_brHighlightDn;
    }
    // Hover and focus come before the checked test, so a checked button that has the focus shows
    // the plain highlight.
    if (button.IsHighlighted() || bFocused)
        return &m_brHighlight;
    // A checked button held down, neither hovered nor focused, falls through to the control
    // background, which previews its unchecked look.
    if (bChecked && !bPressed)
        return &m_brHighlightChecked;
    return &m_brControlBack;
}

COLORREF CZUVIVisualManager2016::GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed)
{
    // The null test stands before the calls on pButton. Check boxes and radio buttons go to the
    // base, as their text is not drawn on a push-button face.
    if (!IsRichColor() || m_Style != DarkGray || pButton == nullptr || !pButton->IsVisualManagerStyle() ||
        pButton->IsCheckBox() || pButton->IsRadioButton())
        return CZUVIVisualManager2013::GetButtonTextColor(pButton, bHot, bPressed);
    if (!pButton->IsWindowEnabled())
        return m_clrTextDisabled;
    // Default is tested before pressed, so the text of a default button does not darken while it
    // is held.
    if (pButton->IsDefaultButton())
        return m_clrAccentText;
    return bPressed ? Darker(m_clrAccentHilite, .1) : m_clrAccentHilite;
}

void CZUVIVisualManager2016::OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect,
                                                       BOOL bHighlighted, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager2013::OnDrawLightBoxCloseButton(pDC, pLightBox, rect, bHighlighted, bPressed);
        return;
    }
    const BOOL bFilled = bPressed || bHighlighted;
    // With neither state set nothing is erased, so the glyph lands on whatever the caller has
    // painted. Pressed wins over highlighted.
    if (bFilled)
        pDC->FillRect(rect, bPressed ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect,
                            bFilled ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain);
}
