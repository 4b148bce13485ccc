// The Visual Studio 2005 theme's settings and palette: the Office 2003 palette, rebuilt without the
// Windows scheme colours for the blue and olive schemes and then adjusted by this theme's own rules.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

// Turns the palette built by the 2003 base class into the colours, brushes and pens that this
// theme's painting overrides read later. The constructor sets the theme's switches and runs
// OnUpdateSystemColors, which lets the base rebuild first and then adjusts the result. On
// rich-colour displays the gradients come first, because the later steps scale or mix members they
// have just written. The detected Windows scheme picks the branch in each step, and the flag for
// following scheme colours is overridden during the rebuild and put back on both ways out.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2005, CZUVIVisualManager2003)

BOOL CZUVIVisualManagerVS2005::s_bShapedAutoHideButtons = FALSE;

namespace
{
constexpr int kComboBoxBorderPart = 5;
constexpr int kPropBorderColor = 3801;

COLORREF VS2005Scale(COLORREF color, int percentage)
{
    return CZUVIDrawManager::ScaleColor(color, percentage);
}

COLORREF VS2005Mix(COLORREF first, COLORREF second, double lightness, int firstWeight, int secondWeight)
{
    return CZUVIDrawManager::MixColorsWeighted(first, second, lightness, firstWeight, secondWeight);
}

void VS2005ResetBrush(CBrush& brush, COLORREF color)
{
    // A CBrush holds one GDI handle, so the old one must go before another is created; colour
    // rebuilds reuse the same member.
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

void VS2005ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}
}  // namespace

CZUVIVisualManagerVS2005::CZUVIVisualManagerVS2005(BOOL bTemporary) : CZUVIVisualManager2003(bTemporary)
{
    m_bMenuButtonShadow = TRUE;
    m_bDrawLastTabLine = FALSE;
    m_bMenuButtonFrame = TRUE;
    // These settings are shared by the whole program, so a temporary instance leaves them alone.
    if (!bTemporary)
    {
        CZUVIDockingControlBar::m_bShowWindowPositionMenuButton = TRUE;
        CZUVIAutoHideButton::s_bIconsOnEveryButton = FALSE;
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart, 0);
    }
    // Virtual calls made by the base constructor cannot reach this override, so the theme's
    // palette has to be built here.
    CZUVIVisualManagerVS2005::OnUpdateSystemColors();
}

// Members go in reverse order of declaration: the pen and the two brushes, then the 2003 part.
CZUVIVisualManagerVS2005::~CZUVIVisualManagerVS2005() = default;

void CZUVIVisualManagerVS2005::OnUpdateSystemColors()
{
    // Cleared first because BuildMenuBrushes sets it only on the rich-colour path; otherwise a
    // previous scheme's border could survive.
    m_clrPressedButtonBorder = kNoColor;
    m_nWindowsScheme = GetStandardWindowsTheme();

    // Only the silver scheme keeps the 2003 scheme colours; blue and olive get this theme's own.
    const BOOL bFollowScheme = m_bUseWindowsSchemeColors;
    // With following on, the base sees TRUE under silver but FALSE under blue, olive or an unknown
    // scheme.
    m_bUseWindowsSchemeColors = m_nWindowsScheme == SchemeSilver ? bFollowScheme : FALSE;
    CZUVIVisualManager2003::OnUpdateSystemColors();
    if (!bFollowScheme)
    {
        m_bUseWindowsSchemeColors = bFollowScheme;
        return;
    }

    m_clrActiveTabBorder = ReadActiveTabBorderColor();
    if (IsRichColor())
    {
        AdjustSchemeGradients();
        AdjustSchemeShapes();
        BuildMenuBrushes();
    }
    else
    {
        // Without rich colours the brushes take the base colours unscaled.
        VS2005ResetBrush(m_brMenuButtonDropped, m_clrBarBkgnd);
        VS2005ResetBrush(m_brMenuItemPressed, m_clrHighlightDn);
    }

    m_penActiveTabBorder.DeleteObject();
    if (m_clrActiveTabBorder != kNoColor)
        m_penActiveTabBorder.CreatePen(PS_SOLID, 1, m_clrActiveTabBorder);
    // Restored only now, because AdjustSchemeGradients reads the overridden value.
    m_bUseWindowsSchemeColors = bFollowScheme;
    m_clrInactiveTabText = ZUVIGlobalData.buttonDarkShadowColor;
    if (IsRichColor())
    {
        m_clrSeparator = VS2005Scale(ZUVIGlobalData.barFaceColor, 84);
        VS2005ResetPen(m_penSeparator, m_clrSeparator);
    }
}

COLORREF CZUVIVisualManagerVS2005::ReadActiveTabBorderColor() const
{
    const HTHEME hComboBox = m_hThemes[ThemeComboBox];
    COLORREF color = 0;
    // Needs an open theme handle, the resolved function and a successful call; otherwise kNoColor
    // leaves the active tab pen empty.
    if (hComboBox != nullptr && m_pfnGetThemeColor != nullptr &&
        SUCCEEDED(m_pfnGetThemeColor(hComboBox, kComboBoxBorderPart, 0, kPropBorderColor, &color)))
        return color;
    return kNoColor;
}

void CZUVIVisualManagerVS2005::AdjustSchemeGradients()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Mixed from the light colour before AdjustSchemeShapes rescales it; swapping the two steps
    // would change the dark end.
    m_clrCustomizeButtonGradientDark = VS2005Mix(m_clrCustomizeButtonGradientLight, g.barFaceColor, 1.5, 1, 1);
    if (!IsBlueOrOliveScheme())
    {
        // The flag is still TRUE here only for silver, so this mix is for unrecognised schemes.
        if (!m_bUseWindowsSchemeColors)
            m_clrToolBarGradientDark = VS2005Mix(m_clrToolBarGradientDark, g.barHighlightColor, 1.05, 1, 1);
        return;
    }
    // Scaled in place, so this must run once per base rebuild or the factor compounds.
    m_clrToolBarGradientLight = VS2005Scale(m_clrToolBarGradientLight, 83);
    m_clrToolBarGradientDark =
        VS2005Mix(GetBaseColor(), GetThemedSysColor(m_hThemes[ThemeWindow], COLOR_WINDOW), 1.0, 3, 2);
}

void CZUVIVisualManagerVS2005::AdjustSchemeShapes()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    switch (m_nWindowsScheme)
    {
    case SchemeBlue:
        m_clrCustomizeButtonGradientLight = VS2005Scale(m_clrCustomizeButtonGradientLight, 90);
        m_clrCustomizeButtonGradientDark = VS2005Scale(m_clrCustomizeButtonGradientDark, 115);
        m_clrToolBarBottomLine = VS2005Scale(m_clrToolBarBottomLine, 85);
        break;
    case SchemeOliveGreen:
        // Both members get the same colour; the dark end below still comes from the earlier light
        // one.
        m_clrToolBarBottomLine = m_clrCustomizeButtonGradientLight = VS2005Scale(m_clrToolBarBottomLine, 110);
        m_clrCustomizeButtonGradientDark = VS2005Scale(m_clrCustomizeButtonGradientDark, 120);
        m_clrHighlightDn = g.highlightColor;
        m_clrHighlight = VS2005Scale(g.highlightColor, 124);
        m_clrHighlightChecked = VS2005Scale(GetThemedSysColor(m_hThemes[ThemeWindow], COLOR_GRADIENTACTIVECAPTION), 98);
        // Brushes do not follow their colour members, so each is rebuilt after its colour changes.
        VS2005ResetBrush(m_brHighlight, m_clrHighlight);
        VS2005ResetBrush(m_brHighlightDn, m_clrHighlightDn);
        VS2005ResetBrush(m_brHighlightChecked, m_clrHighlightChecked);
        m_clrHighlightGradientDark = m_clrHighlightChecked;
        m_clrHighlightGradientLight = VS2005Scale(m_clrHighlightChecked, 120);
        break;
    case SchemeSilver:
        break;
    default:
        m_clrToolBarBottomLine = m_clrToolBarGradientLight;
        break;
    }
}

void CZUVIVisualManagerVS2005::BuildMenuBrushes()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    VS2005ResetBrush(m_brMenuButtonDropped, VS2005Scale(m_clrBarBkgnd, 107));
    VS2005ResetBrush(m_brMenuItemPressed, GetThemedSysColor(m_hThemes[ThemeWindow], COLOR_HIGHLIGHT));
    if (IsBlueOrOliveScheme())
    {
        // Uses the toolbar colour already remixed by AdjustSchemeGradients.
        m_clrBarGradientDark = VS2005Scale(m_clrToolBarGradientDark, 95);
        m_clrBarGradientLight = VS2005Scale(m_clrBarGradientLight, 97);
    }
    m_clrToolBarDisabled = VS2005Mix(m_clrToolBarGradientLight, m_clrToolBarGradientDark, 0.92, 1, 2);
    // Weighted one to two towards the dark shadow, replacing the kNoColor set at the start of the
    // rebuild.
    m_clrPressedButtonBorder = VS2005Mix(m_clrHighlightBorder, g.barDarkShadowColor, 0.8, 1, 2);
}
