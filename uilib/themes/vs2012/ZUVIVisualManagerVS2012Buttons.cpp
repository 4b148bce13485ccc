// Small buttons of the Visual Studio 2012 family: spin buttons, the date-time drop button, round
// expand buttons, calculator keys, the clear button of search edits, colour boxes and state buttons,
// flat boxes in the palette's highlight fills with glyphs that contrast with them.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <utility>

namespace
{
// The button hooks choose a fill for the state, remember its colour and pass that colour to
// GlyphVariantOn, so that the glyph contrasts with what lies under it; fill and reference colour
// must therefore change together. Outside the rich look they hand over to
// CZUVIVisualManagerVS2010, and several do so for the blue style as well. State buttons are split
// over three hooks for fill, border and text, which test the same pressed and selected flags and
// have to agree. Spin buttons use OnDrawSpinButtons for the whole control and OnFillSpinButton for
// a half at rest.
int GlyphVariantOn(COLORREF clrBack)
{
    return CZUVIMenuGlyphSet::GetVariantForColor(clrBack, TRUE);
}

// Giving Draw3dRect the same colour twice yields a plain one-pixel frame just inside the
// rectangle.
void FrameButton(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}
}  // namespace

BOOL CZUVIVisualManagerVS2012::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                                 CZUVISpinButtonCtrl* pSpin)
{
    // Spin buttons that belong to a tab control keep the older drawing even in the rich look.
    if (!IsRich() || (pSpin != nullptr && pSpin->IsTabSpin()))
        return CZUVIVisualManagerVS2010::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpin);

    // Index 0 is the first half and index 1 the second, in the same order for rectangles, glyphs,
    // nPressed and nHot.
    CRect halves[2] = {rect, rect};
    int glyphs[2] = {CZUVIMenuGlyphSet::ArrowUp, CZUVIMenuGlyphSet::ArrowDown};
    if (bHorizontal)
    {
        // In the horizontal layout the first half is the right one. A rectangle from 0 to 30 gives
        // half 0 the span 15 to 30 and half 1 the span 0 to 15.
        halves[0].left = halves[1].right = rect.CenterPoint().x;
        glyphs[0] = CZUVIMenuGlyphSet::ArrowRight;
        glyphs[1] = CZUVIMenuGlyphSet::ArrowLeft;
        // A window with right-to-left layout has mirrored coordinates, so the arrows change places
        // to go on pointing outwards.
        if (pSpin != nullptr && ::IsWindow(pSpin->GetSafeHwnd()) && (pSpin->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            std::swap(glyphs[0], glyphs[1]);
    }
    else
        halves[0].bottom = halves[1].top = rect.CenterPoint().y;

    const BOOL bDisabled = (nState & CZUVISpinButtonCtrl::Disabled) != 0;
    // The two low bits become an index: 0 gives -1 for none, 1 gives half 0, 2 gives half 1, and 3
    // gives 2, which the loop does not reach.
    const int nPressed = (nState & 3) - 1;  // both bits together mark neither half
    int nHot = -1;
    // A disabled control shows no hot half; if both hot bits are set, the first half wins.
    if (!bDisabled)
        nHot = (nState & CZUVISpinButtonCtrl::FirstHot) ? 0 : (nState & CZUVISpinButtonCtrl::SecondHot) ? 1 : -1;
    const BOOL bFlat = pSpin != nullptr && pSpin->IsEmbedded();
    const BOOL bTransparent = pSpin != nullptr && pSpin->IsTransparent();

    for (int i = 0; i < 2; ++i)
    {
        // Tracks the colour the glyph will lie on; each branch that paints another colour has to
        // update it.
        COLORREF clrReference = m_clrControlBack;
        if (i == nPressed)
        {
            clrReference = m_clrHighlightDn;
            if (bFlat)
                pDC->FillRect(halves[i], &m_brHighlightDn);
            else
                OnFillHighlightedArea(pDC, halves[i], &m_brHighlightDn, nullptr);
        }
        else if (i == nHot)
        {
            // The accent fill is meant for embedded spin buttons outside the blue style.
            // Stand-alone ones go through OnFillHighlightedArea with the ordinary highlight.
            const BOOL bAccent = bFlat && m_Style != Blue;
            clrReference = bAccent ? m_clrAccentHilite : m_clrHighlight;
            if (bFlat)
                pDC->FillRect(halves[i], bAccent ? &m_brAccentHilite : &m_brHighlight);
            else
                OnFillHighlightedArea(pDC, halves[i], &m_brHighlight, nullptr);
        }
        else if (!bFlat)
            OnFillSpinButton(pDC, pSpin, halves[i], bDisabled);
        else if (bTransparent)
        {
            // Nothing is filled for a transparent half at rest. The control's own background
            // colour, if it has one, only steers the choice of glyph.
            if (pSpin->GetBackgroundColor() != kNoColor)
                clrReference = pSpin->GetBackgroundColor();
        }
        else
            pDC->FillRect(halves[i], &m_brControlBack);
        // Only embedded halves are framed here, after their fill, so that the fill does not cover
        // the frame.
        if (bFlat && (i == nPressed || i == nHot))
            FrameButton(pDC, halves[i], m_clrFocusedBorder);
        CZUVIMenuGlyphSet::Draw(pDC, glyphs[i], halves[i],
                                bDisabled ? GlyphDisabledOnLight : GlyphVariantOn(clrReference));
    }
    // Drawn after the loop so that the neighbouring half cannot paint over the hot half's frame.
    if (nHot >= 0)
        FrameButton(pDC, halves[nHot], m_clrHighlightBorder);
    return TRUE;
}

void CZUVIVisualManagerVS2012::OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled)
{
    // On glass the base class paints the half, even in the rich look.
    if (!IsRich() || ThemeDraw::OnGlass())
    {
        CZUVIVisualManagerVS2010::OnFillSpinButton(pDC, pSpin, rect, bDisabled);
        return;
    }
    // The parent's background must stay visible, so a transparent spin button gets neither fill
    // nor frame.
    if (pSpin != nullptr && pSpin->IsTransparent())
        return;
    const BOOL bFlat = pSpin != nullptr && pSpin->IsEmbedded();
    // Only a stand-alone disabled button turns to the bar face; an embedded one keeps the control
    // back colour in both states.
    pDC->FillRect(rect, bDisabled && !bFlat ? &ZUVIGlobalData.barFaceBrush : &m_brControlBack);
    if (!bDisabled)
        FrameButton(pDC, rect, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManagerVS2012::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                        BOOL bHighlighted, CWnd* pControl)
{
    // The blue style uses its own drawing only at rest or disabled; its pressed and hot states
    // belong to the base class.
    if (!IsRich() || (m_Style == Blue && (bPressed || bHighlighted)))
    {
        CZUVIVisualManagerVS2010::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pControl);
        return;
    }
    if (bDisabled)
    {
        pDC->FillRect(rect, &m_brControlBack);
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, GlyphDisabledOnLight);
        return;
    }
    // As with the spin halves, this follows the brush used so that the arrow stays visible on it.
    COLORREF clrReference = m_clrControlBack;
    if (bPressed)
    {
        pDC->FillRect(rect, &m_brHighlightDn);
        clrReference = m_clrHighlightDn;
    }
    else if (bHighlighted)
    {
        pDC->FillRect(rect, &m_brAccentHilite);
        clrReference = m_clrAccentHilite;
    }
    else
        pDC->FillRect(rect, &m_brControlBack);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, GlyphVariantOn(clrReference));
}

CSize CZUVIVisualManagerVS2012::GetExpandButtonSize()
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Twice the glyph in each direction leaves room for the circle around it: a 9 by 9 glyph gives
    // 18 by 18.
    return CSize(2 * glyph.cx, 2 * glyph.cy);
}

BOOL CZUVIVisualManagerVS2012::OnDrawExpandButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted,
                                                  BOOL bPressed, BOOL bEnabled)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawExpandButton(pDC, rect, bExpanded, bHighlighted, bPressed, bEnabled);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Starts from the disabled or dark look; the branches below change only what differs. Disabled
    // is tested first, so a disabled button shows neither press nor highlight.
    COLORREF clrFill = g.barFaceColor;
    COLORREF clrOutline = g.barDarkShadowColor;
    if (!bEnabled)
        clrOutline = g.barShadowColor;
    else if (bPressed)
        clrFill = m_clrHighlightDn;
    else if (bHighlighted)
    {
        clrFill = m_clrHighlight;
        // Blue has its own border colour for highlights, while the other styles use the pressed
        // fill colour as the outline.
        clrOutline = m_Style == Blue ? m_clrHighlightBorder : m_clrHighlightDn;
    }
    else if (!IsDarkTheme())
        clrFill = RGB(255, 255, 255);
    CZUVIDrawManager(*pDC).DrawEllipse(rect, clrFill, clrOutline);
    // The glyph is chosen from the final fill, so it follows each branch above without a case of
    // its own.
    CZUVIMenuGlyphSet::Draw(pDC, bExpanded ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            GlyphVariantOn(clrFill));
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                      int nCommandId)
{
    if (!IsRich() || m_Style == Blue)
        return CZUVIVisualManagerVS2010::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    constexpr int kPressed = 1;
    constexpr int kHot = 2;
    constexpr int kResultKey = 14;
    // The state is compared as a whole value and pressed comes first, so a pressed result key
    // shows the pressed fill, not its standing highlight.
    if (nState == kPressed)
        pDC->FillRect(rect, &m_brHighlightDn);
    else if (nState == kHot || nCommandId == kResultKey)
        pDC->FillRect(rect, &m_brHighlight);
    else
        pDC->FillRect(rect, &m_brMenuBkgnd);
    // The result key keeps its accent frame in every state, drawn after the fill so that it stays
    // on top.
    if (nCommandId == kResultKey)
        FrameButton(pDC, rect, m_clrAccentText);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawCalculatorDisplay(pDC, rect);
    pDC->FillRect(rect, &m_brHighlight);
    FrameButton(pDC, rect, ZUVIGlobalData.barShadowColor);
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::GetCalculatorDisplayTextColor()
{
    // In the blue style this answers no colour, although OnDrawCalculatorDisplay still paints the
    // display there.
    return IsRich() && m_Style != Blue ? m_clrAccentText : kNoColor;
}

void CZUVIVisualManagerVS2012::OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawEditClearButton(pDC, pEdit, rect);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    // Highlight is tested before press, so a pressed button that is not highlighted is drawn as if
    // at rest.
    if (pEdit != nullptr && pEdit->IsButtonHighlighted())
    {
        OnFillHighlightedArea(pDC, rect, pEdit->IsButtonPressed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
        // No fill colour is given, so only the border is added and the highlight beneath stays.
        dm.DrawRect(rect, kNoColor, m_clrHighlightBorder);
        return;
    }
    // the stand-alone clear button passes no edit
    const BOOL bEnabled = pEdit == nullptr || !::IsWindow(pEdit->GetSafeHwnd()) || pEdit->IsWindowEnabled();
    dm.DrawRect(rect, bEnabled ? m_clrComboItemArea : ZUVIGlobalData.barFaceColor, kNoColor);
}

void CZUVIVisualManagerVS2012::OnDrawColorBox(CDC* pDC, CWnd* pWnd, CZUVIBaseRibbonElement* pElement, CRect rect,
                                              BOOL bHighlighted, BOOL bChecked)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawColorBox(pDC, pWnd, pElement, rect, bHighlighted, bChecked);
        return;
    }
    // The box at rest needs no frame, and the hook leaves the pixels as they are.
    if (!bHighlighted && !bChecked)
        return;
    // Highlight decides the outer colour even for a checked box.
    const COLORREF clrOuter = bHighlighted ? RGB(242, 148, 54) : RGB(239, 72, 16);
    FrameButton(pDC, rect, clrOuter);
    // The second frame sits one pixel further in, which makes a two-pixel double border.
    rect.DeflateRect(1, 1);
    FrameButton(pDC, rect, RGB(255, 226, 148));
}

// A pressed and selected state button is the accent's; selected alone sits in the bar shade.
BOOL CZUVIVisualManagerVS2012::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    // The null test is part of the hand-over, so the code below may read the button's flags
    // freely.
    if (!IsRich() || IsBluePalette() || pButton == nullptr)
        return CZUVIVisualManagerVS2010::OnFillStateButton(pDC, rect, pButton);
    // Pressed and selected together win over the highlight. Pressed alone gets a bar shade, but
    // with the highlight it gets the highlight fill. With neither pressed nor highlighted nothing
    // is painted, and TRUE is still answered.
    if (pButton->m_bPressed && pButton->m_bSelected)
        pDC->FillRect(rect, &m_brAccentHilite);
    else if (pButton->m_bPressed && !pButton->m_bHighlighted && !pButton->m_bSelected)
        pDC->FillSolidRect(rect, IsDarkTheme() ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.barShadowColor);
    else if (pButton->m_bHighlighted)
        pDC->FillRect(rect, &m_brHighlight);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawStateButtonBorder(pDC, rect, pButton);
    // Only the blue palette draws a border, and only for pressed and selected together, the state
    // that OnFillStateButton leaves to the base class there.
    if (IsBluePalette() && pButton != nullptr && pButton->m_bPressed && pButton->m_bSelected)
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::GetStateButtonTextColor(CZUVIStateButton* pButton)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetStateButtonTextColor(pButton);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Disabled comes before the selection test, so a disabled button is grey even while pressed
    // and selected.
    if (pButton != nullptr && pButton->m_bDisabled)
        return g.grayTextColor;
    // Past this point the button is on the accent fill of OnFillStateButton, so the text has to
    // contrast with the accent and not with the bar.
    if (IsBluePalette() || pButton == nullptr || !pButton->m_bPressed || !pButton->m_bSelected)
        return g.barTextColor;
    // A light accent in the dark palette would swallow the light bar text, so nearly black is
    // used.
    if (IsDarkPalette() && m_bIsAccentLight)
        return RGB(10, 10, 10);
    if (m_Style == Light && !m_bIsAccentLight)
        return g.barHighlightColor;
    return g.barTextColor;
}
