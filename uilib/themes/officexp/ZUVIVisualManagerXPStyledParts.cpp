// The control parts that the Windows XP and the Office 2003 looks both draw through the system's
// visual styles: each draws the style's part while its class is open and the plain look otherwise.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <vssym32.h>

#include <algorithm>

namespace
{
// The combo box part whose border colour frames edits and other controls.
constexpr int kStyledComboBorderPart = 5;
}  // namespace

// Draws a frame one pixel wide and leaves the inside alone: kNoColor as the fill keeps the draw
// manager from painting it. Plain GDI drawing doesn't maintain an alpha channel, which is why
// DrawStyledControlBorder passes its glass flag as bAlpha.
void CZUVIVisualManagerXP::DrawStyledFrame(CDC* pDC, const CRect& rect, COLORREF color, BOOL bAlpha)
{
    if (bAlpha)
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, color);
    else
        pDC->Draw3dRect(rect, color, color);
}

// Reads one colour from a visual style. It answers FALSE if the class has no theme handle, if the
// function pointer isn't set or if the call fails, and target then keeps its old value. Callers
// must check the answer before they use the colour.
BOOL CZUVIVisualManagerXP::ReadStyleColor(ThemeClass themeClass, int nPart, int nState, int nProperty, COLORREF& target)
{
    const HTHEME hTheme = GetThemeHandle(themeClass);
    COLORREF color = 0;
    // The handle and the function pointer are tested before the call in the same condition, so the
    // pointer is never called while null.
    if (hTheme == nullptr || m_pfnGetThemeColor == nullptr ||
        m_pfnGetThemeColor(hTheme, nPart, nState, nProperty, &color) != S_OK)
        return FALSE;
    target = color;
    return TRUE;
}

void CZUVIVisualManagerXP::DrawStyledStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal,
                                                       int nPosition, COLORREF clrBar, COLORREF clrGradientEnd,
                                                       COLORREF clrText, BOOL bShowText)
{
    // The styled drawing reports whether it did the work, and the plain look is drawn only if it
    // didn't. The class name in front of the fallback matters: it calls the base version directly,
    // where a virtual call could lead back to an override that uses this helper.
    if (!DrawStatusBarProgress(pDC, pStatusBar, rect, nTotal, nPosition, clrBar, clrGradientEnd, clrText, bShowText))
        CZUVIVisualManager::OnDrawStatusBarProgress(pDC, pStatusBar, rect, nTotal, nPosition, clrBar, clrGradientEnd,
                                                    clrText, bShowText);
}

void CZUVIVisualManagerXP::DrawStyledProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect,
                                                       CRect innerRect, BOOL bVertical)
{
    // Without a control there is no window style to read, so the null test must come first and the
    // base class draws. PBS_MARQUEE in the style picks the bar that runs without a position.
    if (pProgress == nullptr ||
        !DrawProgressBar(pDC, rect, innerRect, (pProgress->GetStyle() & PBS_MARQUEE) != 0, bVertical))
        CZUVIVisualManager::OnDrawProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
}

void CZUVIVisualManagerXP::DrawStyledExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    // Here the style is asked for beforehand rather than tried. The colour clrValue matters only
    // to the fallback, since the themed glyph is drawn without it.
    if (!HasStyle(ThemeTreeView))
        CZUVIVisualManager::OnDrawExpandingBox(pDC, rect, bOpened, clrValue);
    else
        DrawThemePart(ThemeTreeView, pDC, TVP_GLYPH, bOpened ? GLPS_OPENED : GLPS_CLOSED, rect);
}

void CZUVIVisualManagerXP::DrawStyledCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bEnabled)
{
    // Mind the argument order: DrawCheckBox takes highlighted, state, enabled, pressed, while the
    // base method takes state, highlighted, pressed, enabled. They are all integers, so the
    // compiler wouldn't notice a mix-up.
    if (!DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed))
        CZUVIVisualManager::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManagerXP::DrawStyledRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bEnabled)
{
    // The order differs here too: highlighted, on, enabled, pressed for the styled button, but on,
    // highlighted, pressed, enabled for the base class.
    if (!DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed))
        CZUVIVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManagerXP::DrawStyledControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    COLORREF border = 0;
    // If the style gives no border colour, the base class draws the whole border, not just the
    // outer line.
    if (!ReadStyleColor(ThemeComboBox, kStyledComboBorderPart, 0, TMT_BORDERCOLOR, border))
    {
        CZUVIVisualManager::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
        return;
    }
    DrawStyledFrame(pDC, rect, border, bGlass);
    // The second frame sits one pixel inside the first. For (0, 0, 100, 20) the style's colour
    // takes the outer edge and the bar's window colour runs round (1, 1, 99, 19).
    rect.DeflateRect(1, 1);
    DrawStyledFrame(pDC, rect, ZUVIGlobalData.barWindowColor, bGlass);
}

void CZUVIVisualManagerXP::DrawStyledFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    // The box borrows the look of a header item in its normal state, so the header class must be
    // open for it.
    if (!HasStyle(ThemeHeader))
        CZUVIVisualManager::OnDrawFramedBox(pWnd, pDC, rect);
    else
        DrawThemePart(ThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, rect);
}

// The bar shines: its upper part is tinted toward white, most at its foot, and the rest runs from the
// colour at its top down to a shade of it.
void CZUVIVisualManagerXP::DrawStyledColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart)
{
    if (!IsRichColor())
    {
        // The fallback is this class's own bar, not the one of the base manager as in the other
        // helpers here.
        CZUVIVisualManagerXP::OnFillColorBar(pWnd, pDC, rect, clrValue, dblLightPart);
        return;
    }
    // The clamp keeps the split inside the bar: a part below 0 gives no light area and one above 1
    // makes the whole bar light.
    const double dblPart = std::clamp(dblLightPart, 0.0, 1.0);
    CRect rectLight = rect;
    // The product is cut to whole pixels: a height of 25 and a part of 0.3 give 7.5, so 7 rows are
    // light and 18 remain. The darker rectangle starts at this same edge, which leaves neither a
    // gap nor an overlap.
    rectLight.bottom = rect.top + int(rect.Height() * dblPart);
    const CRect rectDark(rect.left, rectLight.bottom, rect.right, rect.bottom);
    const COLORREF clrWhite = RGB(255, 255, 255);
    CZUVIDrawManager dm(*pDC);
    // In both gradients the colour for the foot is passed first and the colour for the top second.
    dm.FillGradient(rectLight, CZUVIDrawManager::InterpolateColor(clrValue, clrWhite, 0.3),
                    CZUVIDrawManager::InterpolateColor(clrValue, clrWhite, 0.15), TRUE);
    dm.FillGradient(rectDark, CZUVIDrawManager::InterpolateColor(clrValue, RGB(0, 0, 0), 0.2), clrValue, TRUE);
}

// Tries the styled bar first and the base class after it. A bar 12 wide and 80 high is drawn
// upright, a square one counts as horizontal, and with bInfinite set the shape is not considered
// at all.
void CZUVIVisualManagerXP::DrawStyledRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                       CRect filledRect, BOOL bInfinite)
{
    // A vertical element is taller than wide; its infinite mode runs across.
    const BOOL vertical = !bInfinite && rect.Height() > rect.Width();
    if (!DrawProgressBar(pDC, rect, filledRect, bInfinite, vertical))
        CZUVIVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
}
