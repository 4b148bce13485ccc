// How the Visual Studio 2005 theme paints separators, menu-button highlights, pane captions and their
// buttons, and the few metrics and colours of bars and panes it changes.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

namespace
{
// Text on an inactive caption fill: white on a mid tone, black on a light one.
COLORREF VS2005CaptionTextOn(COLORREF fill)
{
    constexpr int kMidTone = 192;
    // One bright channel is enough for black text: a fill of 192, 192, 192 gets white, while 190,
    // 190, 200 gets black.
    const BOOL bMidTone = GetRValue(fill) <= kMidTone && GetGValue(fill) <= kMidTone && GetBValue(fill) <= kMidTone;
    return bMidTone ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
}  // namespace

void CZUVIVisualManagerVS2005::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // Popup menu bars are ruled out explicitly, so their separators keep the full rectangle.
    const BOOL bToolBar = pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) &&
                          !pBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar));
    if (bToolBar)
    {
        // Takes a fifth off both ends: a height of 22 loses 4 at the top and 4 at the bottom,
        // leaving 14. Below 5 the integer division gives 0 and nothing is trimmed.
        if (bHorizontal)
            rect.DeflateRect(0, rect.Height() / 5);
        else
            rect.DeflateRect(rect.Width() / 5, 0);
    }
    // Calls the XP drawing directly, passing over the 2003 class.
    CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}

void CZUVIVisualManagerVS2005::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    // The cast gives null for a null button or another button type, and both then take the base
    // path.
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    CBrush* pOwnBrush = nullptr;
    if (pMenuButton != nullptr && IsBlueOrOliveScheme())
    {
        const BOOL bMenuItem = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pMenuButton->GetParentWnd()) != nullptr;
        // The brush is compared by address, so a checked menu item is treated as pressed only when
        // the caller passes this very member. Rebuilding the brush in place keeps the test
        // working; a copy of equal colour would fail it.
        if (bMenuItem && (pMenuButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0 && pBrush == &m_brHighlightDn)
            pOwnBrush = &m_brMenuItemPressed;
        else if (!bMenuItem && pMenuButton->IsMenuOpen())
            pOwnBrush = &m_brMenuButtonDropped;
    }
    // No own brush means the 2003 highlight applies, including for menu buttons under silver or an
    // unknown scheme.
    if (pOwnBrush == nullptr)
        CZUVIVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    else if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, m_clrBarBkgnd, kNoColor);
    else
        pDC->FillRect(rect, pOwnBrush);
}

void CZUVIVisualManagerVS2005::OnDrawTasksPaneFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManagerVS2005::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    // This is the caller's setting again, since OnUpdateSystemColors restores it after each
    // rebuild.
    if (m_bUseWindowsSchemeColors)
        return CZUVIVisualManager2003::GetPropListGroupColor(pPropList);
    // A null list counts as not using the theme look and gets the button colour.
    const BOOL bThemeLook =
        pPropList != nullptr && (pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors());
    return bThemeLook ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.buttonLightColor;
}

BOOL CZUVIVisualManagerVS2005::IsOutlookBarClassicLayout(CZUVIBaseControlBar*)
{
    return FALSE;
}

BOOL CZUVIVisualManagerVS2005::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    return CZUVIVisualManagerXP::OnSetGridColorTheme(pGrid, colors);
}

COLORREF CZUVIVisualManagerVS2005::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     CRect captionRect)
{
    // The value returned on each path is the text colour that goes with the fill just painted, so
    // change the two together.
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The range test relies on the recognised schemes having consecutive values from SchemeBlue to
    // SchemeSilver.
    const BOOL bScheme = m_nWindowsScheme >= SchemeBlue && m_nWindowsScheme <= SchemeSilver;
    // The rectangle is a copy, so the extra pixel row at the bottom affects only this painting.
    captionRect.bottom++;
    if (bActive && bScheme)
    {
        CZUVIDrawManager(*pDC).FillGradient(captionRect, g.highlightColor,
                                            CZUVIDrawManager::ScaleColor(g.highlightColor, 130), TRUE);
        return g.highlightTextColor;
    }
    if (bActive)
    {
        pDC->FillRect(captionRect, &ZUVIGlobalData.activeCaptionBrush);
        return g.captionTextColor;
    }
    if (!bScheme)
    {
        pDC->FillSolidRect(captionRect, g.inactiveCaptionColor);
        return g.inactiveCaptionTextColor;
    }
    // This fill comes from the theme's palette rather than a system caption colour, so its text
    // colour is worked out from the fill's brightness.
    const COLORREF fill = CZUVIDrawManager::ScaleColor(m_clrBarGradientLight, 87);
    pDC->FillSolidRect(captionRect, fill);
    pDC->Draw3dRect(captionRect, g.barShadowColor, g.barShadowColor);
    return VS2005CaptionTextOn(fill);
}

// Buttons of an inactive pane caption: a face-coloured square under the mouse, framed dark.
void CZUVIVisualManagerVS2005::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    // The null test must stay first, because a later condition reads the button.
    if (pCaptionButton == nullptr || bActive || pCaptionButton->m_bMiniFrameButton || !IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                  nGlyphId);
        return;
    }
    CZUVICaptionButton& button = *pCaptionButton;
    const CRect rect = button.GetRect();
    // A disabled button gets neither the face fill nor the frame, even while pushed or focused.
    const BOOL bHighlighted = !bDisabled && (button.m_bPushed || button.m_bFocused || button.m_bDroppedDown);
    if (bHighlighted)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // An nGlyphId of -1 lets the button choose its glyph; if that also gives -1, no icon is drawn
    // but the highlight still is.
    const int nGlyph = nGlyphId == -1 ? button.GetGlyphIndex(bActive, bMaximised) : nGlyphId;
    if (nGlyph != -1)
    {
        CSize size;
        CZUVIMenuGlyphSet::GetSize(&size);
        // Centres the glyph with integer division: 9 pixels in a width of 16 leave 3 on the left
        // and 4 on the right.
        const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
        OnDrawCaptionButtonIcon(pDC, &button, nGlyph, FALSE, bDisabled, at);
    }
    // Drawn last so that neither the fill nor the icon covers the frame.
    if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

int CZUVIVisualManagerVS2005::GetDockingPaneCaptionExtraHeight()
{
    // Negative, so adding it takes two off the caption height.
    return -2;
}
