// The Visual Studio 2008 theme's settings, its explorer-bar palette, pane captions, metrics and the
// grid colour set.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"

// Lays the 2008 palette over the one the 2005 theme builds. Each colour rebuild first decides
// whether the explorer-bar class of the visual style can be used, then runs the inherited rebuild,
// and then replaces the gradients, brushes and pens that depend on it. The outcome stays in
// m_bExplorerBarColors, which the caption code here and the menu and tab painting consult later.
// Grid colours are taken from the finished palette, so they are right only after a rebuild.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2008, CZUVIVisualManagerVS2005)

namespace
{
constexpr int kPropEdgeHighlightColor = 3805;
constexpr int kPropGradientColor2 = 3811;
// Any channel of the selection below this takes white text.
constexpr int kDarkSelectionChannel = 101;

void VS2008ResetBrush(CBrush& brush, COLORREF color)
{
    // The old handle has to go first, since a CBrush holds one handle and this runs again at every
    // colour rebuild. On a brush not yet created the call does nothing.
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

void VS2008ResetPen(CPen& pen, COLORREF color)
{
    // Same order as for the brushes, for the same reason.
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}
}  // namespace

CZUVIVisualManagerVS2008::CZUVIVisualManagerVS2008(BOOL bTemporary) : CZUVIVisualManagerVS2005(bTemporary)
{
    m_bConnectMenuToParent = FALSE;
    m_bMenuButtonShadow = FALSE;
    // While the base constructor runs, virtual calls do not reach this class, so the 2008 palette
    // has to be built here. The class name is spelled out because a constructor would not reach a
    // further override either.
    CZUVIVisualManagerVS2008::OnUpdateSystemColors();
}

CZUVIVisualManagerVS2008::~CZUVIVisualManagerVS2008() = default;

void CZUVIVisualManagerVS2008::OnUpdateSystemColors()
{
    m_bExplorerBarColors = ZUVIGlobalData.isVistaOrLater && m_hThemes[ThemeExplorerBar] != nullptr && IsRichColor();
    // Must come before BuildExplorerBarPalette, which overwrites part of what it sets and relies
    // on the rest.
    CZUVIVisualManagerVS2005::OnUpdateSystemColors();
    if (m_bExplorerBarColors && m_pfnGetThemeColor != nullptr)
        BuildExplorerBarPalette();
}

void CZUVIVisualManagerVS2008::BuildExplorerBarPalette()
{
    m_clrMenuBkgnd = ::GetSysColor(COLOR_MENU);
    VS2008ResetBrush(m_brMenuBkgnd, m_clrMenuBkgnd);

    // a colour the style does not answer keeps the value of the 2005 palette
    const HTHEME hExplorerBar = m_hThemes[ThemeExplorerBar];
    m_pfnGetThemeColor(hExplorerBar, 0, 0, kPropEdgeHighlightColor, &m_clrToolBarGradientDark);
    m_pfnGetThemeColor(hExplorerBar, 0, 0, kPropGradientColor2, &m_clrToolBarGradientLight);
    // Copied after both queries, so they hold the style's answer or, where there was none, the
    // 2005 colour. Everything below derives from these two.
    const COLORREF dark = m_clrToolBarGradientDark;
    const COLORREF light = m_clrToolBarGradientLight;

    m_clrBarGradientLight = CZUVIDrawManager::MixColorsWeighted(light, dark, 1.0, 2, 1);
    m_clrBarGradientDark = dark;
    m_clrToolBarGradientVertDark = dark;
    m_clrToolBarGradientVertLight = CZUVIDrawManager::ScaleColor(light, 98);
    m_clrCustomizeButtonGradientDark = light;
    // Reuses the mixed colour computed above, so that line has to stay ahead of this one.
    m_clrCustomizeButtonGradientLight = m_clrBarGradientLight;
    m_clrToolBarBottomLine = CZUVIDrawManager::ScaleColor(light, 85);
    VS2008ResetBrush(m_brTabBack, dark);
    VS2008ResetBrush(m_brToolBarGradientLight, dark);
    m_clrToolBarDisabled = CZUVIDrawManager::MixColorsWeighted(light, dark, 0.92, 1, 1);

    // The bottom-line colour must be final by now: this pen takes it as it is, and the two
    // expand-box pens take scaled versions of it.
    VS2008ResetPen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
    VS2008ResetPen(m_penGridExpandBoxLight, CZUVIDrawManager::ScaleColor(m_clrToolBarBottomLine, 210));
    VS2008ResetPen(m_penGridExpandBoxDark, CZUVIDrawManager::ScaleColor(m_clrToolBarBottomLine, 75));
}

COLORREF CZUVIVisualManagerVS2008::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     CRect captionRect)
{
    if (!m_bExplorerBarColors)
        return CZUVIVisualManagerVS2005::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The rectangle is a copy, so the extra row affects the fill and not the caller.
    captionRect.bottom++;
    CZUVIDrawManager(*pDC).FillGradient(captionRect,
                                        bActive ? g.activeCaptionGradientColor : g.inactiveCaptionGradientColor,
                                        bActive ? g.activeCaptionColor : g.inactiveCaptionColor, TRUE);
    return bActive ? g.captionTextColor : g.inactiveCaptionTextColor;
}

int CZUVIVisualManagerVS2008::GetSmartDockingStyle()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Style 2 needs rich colour, layered windows and Vista or later together; if one is missing
    // the answer is 1.
    return IsRichColor() && g.pfnSetLayeredWindowAttributes != nullptr && g.isVistaOrLater ? 2 : 1;
}

BOOL CZUVIVisualManagerVS2008::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The colours passed in are left as they are, and the caller still gets TRUE.
    if (!IsRichColor())
        return TRUE;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_clrBackground = g.windowColor;
    colors.m_clrText = g.windowTextColor;
    colors.m_GroupColors.m_clrBackground = m_clrMenuBkgnd;
    colors.m_GroupColors.m_clrText = g.barTextColor;
    colors.m_SelColors.m_clrBackground = m_clrHighlight;
    colors.m_SelColors.m_clrBorder = m_clrHighlightBorder;
    // One low channel is enough: RGB(49, 106, 197) has red below 101 and takes white text, while
    // RGB(193, 210, 238) has none and takes black.
    const BOOL bDarkSelection = GetRValue(m_clrHighlight) < kDarkSelectionChannel ||
                                GetGValue(m_clrHighlight) < kDarkSelectionChannel ||
                                GetBValue(m_clrHighlight) < kDarkSelectionChannel;
    colors.m_SelColors.m_clrText = bDarkSelection ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // Background and gradient both get this colour, so the header comes out flat.
    const COLORREF header = GetGridHeaderBackgroundColor(pGrid);
    colors.m_clrHeader = header;
    colors.m_HeaderColors.m_clrBackground = header;
    colors.m_HeaderColors.m_clrGradient = header;
    colors.m_HeaderColors.m_clrText = g.barTextColor;
    return TRUE;
}

CRect CZUVIVisualManagerVS2008::GetMenuItemPadding(CRect& padding)
{
    // Changes the caller's rectangle as well as returning a copy: 4 on the left, 2 above, 0 on the
    // right and 2 below.
    padding.SetRect(4, 2, 0, 2);
    return padding;
}

BOOL CZUVIVisualManagerVS2008::IsHighlightHotTabs()
{
    return TRUE;
}

int CZUVIVisualManagerVS2008::GetMDITabsBordersSize()
{
    return 4;
}

BOOL CZUVIVisualManagerVS2008::IsTabSeparatorDrawn()
{
    return FALSE;
}
