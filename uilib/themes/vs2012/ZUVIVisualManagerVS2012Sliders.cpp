// Sliders of the Visual Studio 2012 family, for slider controls and the ribbon's sliders alike: a
// thin line for the channel, a flat thumb in the accent when hot, plain plus and minus zoom
// buttons, and the ribbon's progress bar in the accent.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// The thumb shape, a box twice as long across the channel as along it.
CRect ThumbShape(CRect rect, BOOL bVertical)
{
    // The centre is read before the edges are overwritten one by one, and both branches build the
    // thumb around it.
    const CPoint centre = rect.CenterPoint();
    if (bVertical)
    {
        rect.DeflateRect(2, 1);
        const int nHeight = rect.Height();
        rect.left = centre.x - nHeight;
        rect.right = centre.x + nHeight;
        const int nOldBottom = rect.bottom;
        rect.top = centre.y - 2;
        // The box ends two pixels past the middle between its new top and the old bottom. A 20x11
        // rectangle at 0,0 deflates to 2,1,18,10 and becomes 1,3,19,8, which is 18 wide and 5
        // high.
        rect.bottom = (rect.top + nOldBottom) / 2 + 2;
        return rect;
    }
    rect.DeflateRect(1, 2);
    const int nWidth = rect.Width();
    rect.top = centre.y - nWidth + 1;
    // The lower edge derives from the new top, which keeps the long side even. An 11x20 rectangle
    // at 0,0 deflates to a width of 9 and yields 3,2,8,18, which is 5 wide and 16 high.
    rect.bottom = rect.top + 2 * (nWidth - 1);
    const int nOldRight = rect.right;
    rect.left = centre.x - 2;
    rect.right = (rect.left + nOldRight) / 2 + 2;
    return rect;
}

BOOL IsDisabledWindow(CWnd* pWnd)
{
    // A null slider or one without a window counts as enabled. The tests run in this order because
    // IsWindowEnabled needs a live window.
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && !pWnd->IsWindowEnabled();
}
}  // namespace

void CZUVIVisualManagerVS2012::OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect,
                                                 BOOL bGlass)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawSliderTrack(pDC, pSlider, bVertical, rect, bGlass);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIDrawManager dm(*pDC);
    // Without a selection range the channel is just a line through the middle. The framed channel
    // below is for sliders that show a range, and from there on pSlider is known to be non-null.
    if (pSlider == nullptr || !pSlider->HasSelection())
    {
        // the draw manager's lines include their end point
        const CPoint centre = rect.CenterPoint();
        if (bVertical)
            dm.DrawLine(centre.x, rect.top, centre.x, rect.bottom - 1, g.barDarkShadowColor);
        else
            dm.DrawLine(rect.left, centre.y, rect.right - 1, centre.y, g.barDarkShadowColor);
        return;
    }
    dm.DrawRect(rect, m_clrMenuBkgnd, kNoColor);
    CRect selection;
    pSlider->GetSelectionRect(selection);
    // The selection takes the thumb's idle colour, so a thumb colour set on the slider colours its
    // range as well.
    const COLORREF clrSelection = GetSliderCtrlSelectionColor(pSlider, IsDisabledWindow(pSlider));
    // a round-thumb slider paints its selection over the frame at full size
    const BOOL bOwnLook = pSlider->IsRoundThumb();
    if (!bOwnLook)
    {
        // The selection loses one pixel on each side across the channel, so that it stays inside
        // the frame drawn after it.
        if (bVertical)
            selection.DeflateRect(1, 0);
        else
            selection.DeflateRect(0, 1);
        dm.DrawRect(selection, clrSelection, kNoColor);
    }
    // The frame follows the background and the normal selection so neither can cover it. Only the
    // round-thumb selection is painted later.
    dm.DrawRect(rect, kNoColor, g.barShadowColor);
    if (bOwnLook)
        dm.DrawRect(selection, clrSelection, kNoColor);
}

void CZUVIVisualManagerVS2012::OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                                 BOOL bPressed, BOOL bDisabled, BOOL bVertical,
                                                 UINT nFirstSecondTickSide, BOOL bGlass)
{
    // A null slider is accepted and gets the flat thumb. Round thumbs are left to the older theme
    // even in the rich look.
    if (!IsRich() || (pSlider != nullptr && pSlider->IsRoundThumb()))
    {
        CZUVIVisualManagerVS2010::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVertical,
                                                    nFirstSecondTickSide, bGlass);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF clrFill = m_Style == Dark ? RGB(200, 200, 200) : g.barFaceColor;
    COLORREF clrFrame = g.barDarkShadowColor;
    // Disabled is tested before hot and pressed, so a disabled thumb does not light up under the
    // mouse.
    if (bDisabled)
    {
        clrFill = g.barDarkShadowColor;
        clrFrame = g.barShadowColor;
    }
    else if (bHighlighted || bPressed)
    {
        // A light accent decides before the style does, so a dark style with a light accent takes
        // these colours and not the dark branch.
        if (m_bIsAccentLight)
        {
            clrFill = m_clrAccentLight;
            clrFrame = m_clrAccentText;
        }
        else if (m_Style == Dark)
        {
            clrFill = m_clrAccentText;
            clrFrame = m_clrHighlightDn;
        }
        else
        {
            clrFill = m_clrAccentHilite;
            clrFrame = m_Style == Blue ? m_clrAccent : m_clrHighlightDn;
        }
    }
    CZUVIDrawManager(*pDC).DrawRect(ThumbShape(rect, bVertical), clrFill, clrFrame);
}

COLORREF CZUVIVisualManagerVS2012::GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled)
{
    return GetSliderCtrlThumbFillColor(pSlider, FALSE, FALSE, bDisabled);
}

COLORREF CZUVIVisualManagerVS2012::GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted,
                                                               BOOL bPressed, BOOL bDisabled)
{
    // The disabled colour comes straight from the root visual manager, passing over the VS2010
    // override.
    if (bDisabled)
        return CZUVIVisualManager::GetSliderCtrlThumbFillColor(pSlider, bHighlighted, bPressed, bDisabled);
    COLORREF clrBase = m_bIsAccentLight ? m_clrAccentText : m_clrAccentLight;
    // A colour set on the slider replaces the accent as the base, so the pressed and hot shades
    // below derive from it too. The window test comes first because the colour is read only from a
    // live control.
    if (pSlider != nullptr && ::IsWindow(pSlider->GetSafeHwnd()) && pSlider->GetThumbColor() != kNoColor)
        clrBase = pSlider->GetThumbColor();
    // Pressed is tested before highlighted, so a thumb that is both turns darker, not lighter.
    if (bPressed)
        return Darker(clrBase, 0.2);
    return bHighlighted ? Lighter(clrBase, 0.1) : clrBase;
}

COLORREF CZUVIVisualManagerVS2012::GetSliderCtrlBorderColor(CZUVISliderCtrl*, BOOL, BOOL, BOOL)
{
    return kNoColor;
}

void CZUVIVisualManagerVS2012::GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                     BOOL bDisabled, COLORREF& clrPen, COLORREF& clrBrush)
{
    // Only the idle state of the rich look has colours of its own. For the others the older theme
    // sets both outputs first, and the pen is then replaced unless the slider is disabled.
    if (!IsRich() || bHighlighted || bPressed || bDisabled)
    {
        CZUVIVisualManagerVS2010::GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);
        if (IsRich() && !bDisabled)
            clrPen = m_clrAccentText;
        return;
    }
    clrBrush = ZUVIGlobalData.barFaceColor;
    clrPen = ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus,
                                                      BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawSliderZoomButton(pDC, pSlider, rect, bMinus, bHighlighted, bPressed, bDisabled);
        return;
    }
    COLORREF clrLine = kNoColor;
    COLORREF clrFill = kNoColor;
    // Only the pen colour is used for the sign; the fill is requested because the call returns
    // both.
    GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrLine, clrFill);
    const int nLength = ZUVIGlobalUtils.ScaleForDpi(7);
    const CPoint centre = rect.CenterPoint();
    // Integer division places the centre inside the stroke. A length of 7 gives a start offset of
    // 3, so the line runs from centre - 3 to centre + 4.
    const int nStart = nLength / 2;
    ThemeDraw::DrawLine(pDC, CPoint(centre.x - nStart, centre.y), CPoint(centre.x - nStart + nLength, centre.y),
                        clrLine, 2);
    // The horizontal stroke alone is the minus; a second one of the same length down the middle
    // makes it a plus.
    if (!bMinus)
        ThemeDraw::DrawLine(pDC, CPoint(centre.x, centre.y - nStart), CPoint(centre.x, centre.y - nStart + nLength),
                            clrLine, 2);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                       CRect filledRect, BOOL bInfinite)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
        return;
    }
    const CWnd* pParent = pProgress != nullptr ? pProgress->GetParentWnd() : nullptr;
    // DrawProgressBar takes neither flag as a parameter, so both members must be set before each
    // call. A null element counts as outside a status bar and gets a frame.
    m_bIsRibbonProgressBar = pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar));
    // A bar on the quick access toolbar or in compact mode goes without a frame.
    m_bProgressBarBorder = pProgress == nullptr || (!pProgress->IsQATCopy() && !pProgress->IsCompactMode());
    DrawProgressBar(pDC, rect, filledRect);
}
