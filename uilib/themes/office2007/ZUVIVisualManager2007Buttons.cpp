// How the Office 2007 theme paints push buttons, group boxes, separators inside controls and slider
// controls with the ribbon's skins, and the few single answers of other controls: the MDI client
// background, tooltip parameters, the missing-image placeholder, framed boxes and breadcrumb progress.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <algorithm>

namespace
{
// Rows of the push-button skin.
constexpr int kPushNormal = 0;
// Each lit look sits one row after its plain one, so a row number plus one gives the hot version:
// 0 becomes 1 for a normal button and 3 becomes 4 for a checked one.
constexpr int kPushHot = 1;
constexpr int kPushPressed = 2;
constexpr int kPushChecked = 3;
// The default row has no lit row after it, because 5 + 1 is the disabled row.
// Office2007PushButtonRow therefore has to leave this row before it adds one.
constexpr int kPushDefault = 5;
constexpr int kPushDisabled = 6;
// The slider's tick sides as it hands them over.
constexpr UINT kTicksFirstSide = 0x1;
constexpr UINT kTicksSecondSide = 0x2;
// Thumb skins: bottom, horizontal, top, then the same three for vertical sliders.
constexpr int kThumbVertical = 3;

// Picks the base row first and then moves it for hover or focus. A checked button under the mouse
// goes from 3 to 4; pressed under the mouse it shows 2, whether or not it is checked.
int Office2007PushButtonRow(BOOL bDisabled, BOOL bFocused, BOOL bDefault, BOOL bPushed, BOOL bHot, BOOL bChecked)
{
    // Disabled is decided before the other flags, so a disabled button that is also checked or
    // default still shows row 6.
    if (bDisabled)
        return kPushDisabled;
    // Checked wins over default. A default button that is hot or focused starts from row 0, so the
    // step below yields 1; starting from 5 it would yield 6 and look disabled.
    int row = bChecked ? kPushChecked : bDefault ? (bFocused || bHot ? kPushNormal : kPushDefault) : kPushNormal;
    // The pressed row needs both the push and the mouse over the button. If the mouse is dragged
    // off while a focused normal button is held down, the row falls back to 0 + 1 = 1.
    if (bHot || bFocused)
        row = bPushed && bHot ? kPushPressed : row + 1;
    return row;
}

// Turns the tick sides into an index from 0 to 5 into the thumb skins. The second side is tested
// first, so a slider with both bits set (0x3) takes skin 1, or 1 + 3 = 4 when it is vertical; with
// neither bit it takes 0 or 3.
int Office2007ThumbSkin(UINT nTickSides, BOOL bVertical)
{
    int skin = 0;
    if ((nTickSides & kTicksSecondSide) != 0)
        skin = 1;
    else if ((nTickSides & kTicksFirstSide) != 0)
        skin = 2;
    return skin + (bVertical ? kThumbVertical : 0);
}

// A null slider, or one whose window does not exist yet, counts as enabled, so callers can pass
// either without checking.
BOOL Office2007SliderDisabled(CZUVISliderCtrl* pSlider)
{
    return pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr && !pSlider->IsWindowEnabled();
}
}  // namespace

// Paints the button face and hands the caption colour back through clrText for the caller to use.
// Without the style or a button, the XP manager does both.
BOOL CZUVIVisualManager2007::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManagerXP::OnDrawPushButton(pDC, rect, pButton, clrText);
    // The handle is tested first because IsWindowEnabled needs a real window; a button without one
    // is treated as enabled and unfocused.
    const BOOL disabled = pButton->GetSafeHwnd() != nullptr && !pButton->IsWindowEnabled();
    const BOOL focused = pButton->GetSafeHwnd() != nullptr && CWnd::GetFocus() == pButton;
    const BOOL hot = pButton->IsHighlighted();
    const int row = Office2007PushButtonRow(disabled, focused, pButton->IsDefaultButton(), pButton->IsPushed(), hot,
                                            pButton->IsChecked());
    // The parent's background goes down before the skin, since painting it afterwards would cover
    // the button.
    ZUVIGlobalData.PaintParentBackground(pButton, pDC);
    m_rndRibbonBtnPush.Draw(pDC, rect, UINT(row));
    // Follows the same priority as the row: disabled first, then hot or focused. Being pushed or
    // checked does not change the text colour by itself.
    clrText = disabled         ? m_clrRibbonPanelBtnTextDisabled
              : hot || focused ? m_clrRibbonPanelBtnTextHighlighted
                               : ZUVIGlobalData.barTextColor;
    return TRUE;
}

// The shared DrawGroupBox does the work and supplies the frame rectangle; this theme contributes
// only the lambda that draws the ribbon group skin into it. The lambda captures pDC by reference,
// so it must not be kept beyond this call.
int CZUVIVisualManager2007::OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text)
{
    if (!IsStyleInForce() || pGroup == nullptr)
        return CZUVIVisualManager2003::OnDrawGroup(pDC, pGroup, rect, text);
    return DrawGroupBox(pDC, *pGroup, rect, text,
                        [&](const CRect& frame) { m_rndRibbonBtnGroup.DrawFrame(pDC, frame, 0); });
}

// Answers by the same test that OnDrawControlSeparator uses, so a caller told TRUE gets lines
// drawn. Change both tests together.
BOOL CZUVIVisualManager2007::IsControlSeparatorDrawnByTheme()
{
    return IsStyleInForce();
}

void CZUVIVisualManager2007::OnDrawControlSeparator(CDC* pDC, CWnd*, CRect rect, BOOL bHorizontal)
{
    // There is no fallback to the base class here: without the style nothing is drawn, which
    // matches the FALSE from IsControlSeparatorDrawnByTheme.
    if (!IsStyleInForce())
        return;
    // Width 0 makes a GDI pen one pixel wide whatever the mapping mode. Both pens live only for
    // this call.
    CPen dark(PS_SOLID, 0, ZUVIGlobalData.barShadowColor);
    CPen light(PS_SOLID, 0, ZUVIGlobalData.barLightColor);
    OnDrawSeparatorLines(pDC, rect, &dark, &light, bHorizontal);
}

// Draws one of two tracks: a pair of thin lines for a slider without a selection, or a filled and
// bordered channel with the selected range in its own colour.
void CZUVIVisualManager2007::OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect,
                                               BOOL bGlass)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawSliderTrack(pDC, pSlider, bVertical, rect, bGlass);
        return;
    }
    if (pSlider == nullptr || pSlider->GetSafeHwnd() == nullptr || !pSlider->HasSelection())
    {
        // The direction is inverted because the line helper asks whether the lines are horizontal,
        // while the slider reports whether it is vertical.
        OnDrawSeparatorLines(pDC, rect, &m_penBottomLineLight, &m_penMenuSeparator2, !bVertical);
        return;
    }
    CRect selection;
    pSlider->GetSelectionRect(selection);
    // Narrows the selection by one pixel on both sides across the track, leaving its length alone:
    // a horizontal selection 6 pixels high becomes 4. An empty selection is skipped, as deflating
    // it would turn it inside out.
    if (!selection.IsRectEmpty() && !pSlider->IsRoundThumb())
    {
        if (bVertical)
            selection.DeflateRect(1, 0);
        else
            selection.DeflateRect(0, 1);
    }
    const COLORREF selectionColor = GetSliderCtrlSelectionColor(pSlider, Office2007SliderDisabled(pSlider));
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Both branches paint in the same order: channel, selection, border. The border comes last so
    // that the selection cannot cover it, and on glass its fill is kNoColor to keep the colours
    // beneath.
    if (bGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, m_clrToolBarGradientLight, kNoColor);
        dm.DrawRect(selection, selectionColor, kNoColor);
        dm.DrawRect(rect, kNoColor, g.barShadowColor);
        return;
    }
    pDC->FillSolidRect(rect, m_clrToolBarGradientLight);
    pDC->FillSolidRect(selection, selectionColor);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
}

// Uses the ribbon's thumb image when it fits and otherwise passes the unchanged arguments to the
// 2003 manager.
void CZUVIVisualManager2007::OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                               BOOL bPressed, BOOL bDisabled, BOOL bVertical, UINT nFirstSecondTickSide,
                                               BOOL bGlass)
{
    CZUVIControlRenderer* pSkin = nullptr;
    // A round thumb leaves pSkin null on purpose, which sends it to the base class below. A null
    // slider is drawn with the skin.
    if (IsStyleInForce() && (pSlider == nullptr || !pSlider->IsRoundThumb()))
        pSkin = &m_rndSliderThumb[Office2007ThumbSkin(nFirstSecondTickSide, bVertical)];
    const CRect* pSides = pSkin != nullptr ? &pSkin->GetParams().m_rectSides : nullptr;
    // The null test must stay first, since the later terms dereference pSkin and pSides. The thumb
    // must also be larger than the skin's fixed sides: with sides of 4 and 4, a width of 8 goes to
    // the base class and 9 is skinned.
    if (pSides == nullptr || !IsRendererLoaded(*pSkin) || rect.Width() <= pSides->left + pSides->right ||
        rect.Height() <= pSides->top + pSides->bottom)
    {
        CZUVIVisualManager2003::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVertical,
                                                  nFirstSecondTickSide, bGlass);
        return;
    }
    pSkin->Draw(pDC, rect, UINT(ButtonState(bDisabled, bPressed, bHighlighted)));
}

// Tries the slider's own selection colour, then the base colour of the progress skin, then the
// 2003 colour. A disabled or null slider goes straight to the last.
COLORREF CZUVIVisualManager2007::GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled)
{
    if (IsStyleInForce() && !bDisabled && pSlider != nullptr)
    {
        if (pSlider->GetSelectionColor() != kNoColor)
            return pSlider->GetSelectionColor();
        const COLORREF base = m_rndRibbonProgressNormal.GetParams().m_clrMapFrom;
        if (base != kNoColor)
            return base;
    }
    return CZUVIVisualManager2003::GetSliderCtrlSelectionColor(pSlider, bDisabled);
}

// Pressed takes precedence over highlighted, as it does in GetSliderCtrlBorderColor, so fill and
// border show the same state.
COLORREF CZUVIVisualManager2007::GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                             BOOL bDisabled)
{
    if (!IsStyleInForce() || bDisabled)
        return CZUVIVisualManager2003::GetSliderCtrlThumbFillColor(pSlider, bHighlighted, bPressed, bDisabled);
    return bPressed       ? m_clrComboBtnPressedFinish
           : bHighlighted ? m_clrComboBtnHighlightedFinish
                          : m_clrMenuBarGradientDark;
}

COLORREF CZUVIVisualManager2007::GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                          BOOL bDisabled)
{
    if (!IsStyleInForce() || bDisabled)
        return CZUVIVisualManager2003::GetSliderCtrlBorderColor(pSlider, bHighlighted, bPressed, bDisabled);
    return bPressed       ? m_clrComboBorderPressed
           : bHighlighted ? m_clrComboBorderHighlighted
                          : ZUVIGlobalData.barDarkShadowColor;
}

BOOL CZUVIVisualManager2007::OnEraseMDIClientArea(CDC* pDC, CRect rect)
{
    // A style may lack this brush, so its handle is checked as well and the 2003 background is
    // used when it was not created.
    if (!IsStyleInForce() || m_brMainClientArea.GetSafeHandle() == nullptr)
        return CZUVIVisualManager2003::OnEraseMDIClientArea(pDC, rect);
    pDC->FillRect(rect, &m_brMainClientArea);
    return TRUE;
}

// Tests the colour rather than the brush that OnEraseMDIClientArea uses, so a style that changes
// the client area has to set both.
COLORREF CZUVIVisualManager2007::GetMDIClientBackgroundColor(CWnd* pMDIClient)
{
    if (!IsStyleInForce() || m_clrMainClientArea == kNoColor)
        return CZUVIVisualManager2003::GetMDIClientBackgroundColor(pMDIClient);
    return m_clrMainClientArea;
}

// Replaces the whole of params with the style's tooltip settings, so values the caller had put
// there are lost.
BOOL CZUVIVisualManager2007::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    if (!IsStyleInForce() || !m_bToolTipStyle)
        return CZUVIVisualManager2003::GetToolTipParams(params, pToolTip);
    params = m_tooltipStyle;
    return TRUE;
}

void CZUVIVisualManager2007::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled)
{
    if (!IsStyleInForce() || m_imgRibbonBtnDefaultImage.GetCount() == 0)
    {
        CZUVIVisualManager2003::OnDrawDefaultImage(pDC, rect, bDisabled);
        return;
    }
    // The second image is for the disabled look; with a single image loaded, index 0 serves both
    // states.
    const int image = bDisabled && m_imgRibbonBtnDefaultImage.GetCount() > 1 ? 1 : 0;
    m_imgRibbonBtnDefaultImage.Draw(pDC, rect, image, 1, 1);
}

void CZUVIVisualManager2007::OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawFramedBox(pWnd, pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderNormalFinish, m_clrGridHeaderNormalStart, TRUE);
    // The divider on the right is shortened by a fifth of the height at both ends: a box 20 pixels
    // high gets a line from 4 below its top to 4 above its bottom.
    const int inset = rect.Height() / 5;
    {
        // The inner block ends the first selector's life before the border pen is selected, so the
        // two selections do not overlap.
        CZUVIPenSelector pen(*pDC, &m_penGridSeparator);
        pDC->MoveTo(rect.right - 1, rect.top + inset);
        pDC->LineTo(rect.right - 1, rect.bottom - inset);
    }
    CZUVIPenSelector pen(*pDC, m_clrGridHeaderNormalBorder, 0);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
}

int CZUVIVisualManager2007::GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetNavigationButtonImageIndex(bHot, bDisabled);
    // Disabled beats hot, so a disabled button under the mouse gets image 1.
    return bDisabled ? 1 : bHot ? 0 : 5;
}

COLORREF CZUVIVisualManager2007::GetItemTextColorByState(BOOL bState)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetItemTextColorByState(bState);
    return bState ? ZUVIGlobalData.hotLightColor : ZUVIGlobalData.buttonTextColor;
}

// Only the right edge of progressRect sets how far the bar reaches; its left edge is ignored. With
// rect from 0 to 200 and progressRect ending at 50, the image is drawn from -150 to 50, still 200
// wide. The percentage matters only to the base class.
void CZUVIVisualManager2007::OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect,
                                                      CRect progressRect, int nPercentage)
{
    if (!IsStyleInForce() || !IsRendererLoaded(m_rndRibbonProgressNormal))
    {
        CZUVIVisualManager2003::OnDrawBreadcrumbProgress(pDC, pBreadcrumb, rect, progressRect, nPercentage);
        return;
    }
    // As on the progress bar, the bar slides in from the left at its full width rather than squeezing.
    if (!progressRect.IsRectEmpty())
        m_rndRibbonProgressNormal.Draw(pDC,
                                       CRect(rect.left + progressRect.right - rect.right, progressRect.top,
                                             progressRect.right, progressRect.bottom),
                                       0);
}
