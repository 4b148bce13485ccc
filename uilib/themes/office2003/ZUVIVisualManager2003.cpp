// The Office 2003 theme's palette: the Windows colour scheme in use, the global bar colours and the
// gradient ends, highlight fills and tasks-pane colours derived from it.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

// Works out the theme's colours and keeps them as members, pens and brushes, and writes the shared
// bar colours into ZUVIGlobalData. OnUpdateSystemColors starts the chain: it reopens the theme
// handles, detects the Windows scheme and passes it to ApplyColorScheme, which sets the bar
// colours and then builds either the rich or the plain palette. Each step reads what the earlier
// ones left in members and in ZUVIGlobalData, so the order cannot be changed freely. The getters
// at the end only hand out stored results and compute nothing new.
IMPLEMENT_DYNCREATE(CZUVIVisualManager2003, CZUVIVisualManagerXP)

BOOL CZUVIVisualManager2003::m_bSchemeFromSystemTheme = TRUE;
// When FALSE, ApplyColorScheme turns a detected scheme into SchemeOther, while SchemeUnknown stays
// as it is.
BOOL CZUVIVisualManager2003::m_bUseWindowsSchemeColors = TRUE;
BOOL CZUVIVisualManager2003::m_bThemedStatusBar = TRUE;

namespace
{
// Visual-style colour properties.
constexpr int kPropBorderColor = 3801;
constexpr int kPropFillColor = 3802;
constexpr int kPropGradientColor1 = 3810;
constexpr int kPropGradientColor2 = 3811;
constexpr int kPropFillColorHint = 3821;
constexpr int kPropBorderColorHint = 3822;
constexpr int kPropAccentColorHint = 3823;

COLORREF Office2003Scale(COLORREF color, int percentage)
{
    return CZUVIDrawManager::ScaleColor(color, percentage);
}

COLORREF Office2003Mix(COLORREF first, COLORREF second, double lightness, int firstWeight, int secondWeight)
{
    return CZUVIDrawManager::MixColorsWeighted(first, second, lightness, firstWeight, secondWeight);
}

// Deletes the old pen first, because CreatePen must attach its handle to an empty object; on a pen
// not yet created the delete does nothing. The CPen object itself stays in place, so pointers to
// it survive a palette change. The pen must not be selected into a device context at that moment,
// as GDI will not delete a selected pen.
void Office2003ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

// Follows the same rule as Office2003ResetPen: empty the object, then create, with the brush not
// selected anywhere.
void Office2003ResetBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

}  // namespace

CZUVIVisualManager2003::CZUVIVisualManager2003(BOOL bTemporary) : CZUVIVisualManagerXP(bTemporary)
{
    m_nMenuShadowDepth = 3;
    m_bFadeInactiveImage = FALSE;
    m_bShadowHighlightedImage = FALSE;
    // The layout sizes are scaled for DPI here and not in OnUpdateSystemColors, so a later colour
    // change leaves them alone.
    m_nVertMargin = m_nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(8);
    m_nGroupVertOffset = ZUVIGlobalUtils.ScaleForDpi(8);
    m_nGroupCaptionHeight = ZUVIGlobalUtils.ScaleForDpi(18);
    m_nGroupCaptionHorzOffset = m_nGroupCaptionVertOffset = ZUVIGlobalUtils.ScaleForDpi(3);
    m_nTasksHorzOffset = ZUVIGlobalUtils.ScaleForDpi(8);
    // Fills the palette before anyone can ask for a colour. A virtual call made here would not
    // reach a derived class's override either, so a derived manager has to build its own additions
    // itself.
    CZUVIVisualManager2003::OnUpdateSystemColors();
}

// Members go in reverse order of declaration, which releases the GDI objects that way.
CZUVIVisualManager2003::~CZUVIVisualManager2003() = default;

// Falls back to the plain system colour when the theme class has no open handle or the theme
// function was not found, so callers may pass a null handle.
COLORREF CZUVIVisualManager2003::GetThemedSysColor(HTHEME hTheme, int nColorIndex) const
{
    if (hTheme != nullptr && m_pfnGetThemeSysColor != nullptr)
        return m_pfnGetThemeSysColor(hTheme, nColorIndex);
    return ::GetSysColor(nColorIndex);
}

// Asks the theme for one colour property of a part and state. A missing handle, a missing function
// or a failed query all end in the system colour nFallbackIndex, so the result is always a usable
// colour and the caller cannot tell which source it came from.
COLORREF CZUVIVisualManager2003::GetThemedColor(ThemeClass themeClass, int nPart, int nState, int nProperty,
                                                int nFallbackIndex) const
{
    COLORREF color = 0;
    const HTHEME hTheme = m_hThemes[themeClass];
    if (hTheme != nullptr && m_pfnGetThemeColor != nullptr &&
        SUCCEEDED(m_pfnGetThemeColor(hTheme, nPart, nState, nProperty, &color)))
        return color;
    return ::GetSysColor(nFallbackIndex);
}

int CZUVIVisualManager2003::DetectWindowsColorScheme()
{
    if (m_bSchemeFromSystemTheme)
        return GetStandardWindowsTheme();
    // With the system-wide switch off, the main window decides: only if it exists and has a theme
    // attached is the standard theme looked up. Before the main window is created the answer is
    // therefore SchemeUnknown.
    CWnd* pMainWnd = AfxGetMainWnd();
    const HWND hMainWnd = pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr;
    if (m_pfnGetWindowTheme != nullptr && hMainWnd != nullptr && m_pfnGetWindowTheme(hMainWnd) != nullptr)
        return GetStandardWindowsTheme();
    return SchemeUnknown;
}

void CZUVIVisualManager2003::OnUpdateSystemColors()
{
    // Comes first because the colour lookups below read m_hThemes.
    RefreshThemeHandles();
    ApplyColorScheme(DetectWindowsColorScheme());
}

// Stores the scheme and rebuilds everything that depends on it. Both scheme fields must be set
// before OnUpdateBarColors, which branches on them, and the bar colours must be ready before the
// palette is built from them.
void CZUVIVisualManager2003::ApplyColorScheme(int nScheme)
{
    if (!m_bUseWindowsSchemeColors && nScheme != SchemeUnknown)
        nScheme = SchemeOther;
    m_nWindowsColorScheme = nScheme;
    // This is a range test on the enumerator values, so any value placed between SchemeBlue and
    // SchemeSilver would count as a Windows theme scheme too.
    m_bWindowsThemeColors = nScheme >= SchemeBlue && nScheme <= SchemeSilver;
    // Must run before BuildRichPalette: for a Windows theme scheme BuildSchemeHighlights later
    // replaces barDarkShadowColor, and often barShadowColor, with finer values that a late call
    // here would overwrite.
    OnUpdateBarColors();
    CZUVIVisualManagerXP::OnUpdateSystemColors();
    if (IsRichColor())
        BuildRichPalette();
    else
        BuildPlainPalette();
}

void CZUVIVisualManager2003::OnUpdateBarColors()
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // Without rich colour or a known scheme the five bar colours are taken straight from the
    // system set; otherwise a new face is mixed and the other four are scaled from it.
    if (!IsRichColor() || !m_bWindowsThemeColors)
    {
        const HTHEME hButton = m_hThemes[ThemeButton];
        g.barFaceColor = GetThemedSysColor(hButton, COLOR_BTNFACE);
        g.barShadowColor = GetThemedSysColor(hButton, COLOR_BTNSHADOW);
        g.barHighlightColor = GetThemedSysColor(hButton, COLOR_BTNHIGHLIGHT);
        g.barDarkShadowColor = GetThemedSysColor(hButton, COLOR_3DDKSHADOW);
        g.barLightColor = GetThemedSysColor(hButton, COLOR_3DLIGHT);
    }
    else
    {
        const HTHEME hWindow = m_hThemes[ThemeWindow];
        const COLORREF base = GetBaseColor();
        const COLORREF window = GetThemedSysColor(hWindow, COLOR_WINDOW);
        const COLORREF face = GetThemedSysColor(hWindow, COLOR_BTNFACE);
        COLORREF newFace = face;
        switch (m_nWindowsColorScheme)
        {
        case SchemeOliveGreen:
            // Olive green mixes twice: the base at 120 percent is blended 2 to 1 with a colour
            // that is itself base and window at 2 to 1.
            newFace = Office2003Mix(Office2003Scale(base, 120), Office2003Mix(base, window, 1.0, 2, 1), 1.0, 2, 1);
            break;
        case SchemeSilver:
            newFace = Office2003Scale(Office2003Mix(Office2003Mix(base, face, 0.75, 2, 1),
                                                    Office2003Mix(base, window, 1.03, 1, 1), 1.0, 1, 1),
                                      95);
            break;
        default:
            newFace = Office2003Mix(GetThemedSysColor(hWindow, COLOR_MENUHILIGHT), window, 1.0, 1, 1);
            break;
        }
        g.barFaceColor = newFace;
        // The edge colours follow the mixed face and not the system's own edges, at 70, 130, 50
        // and 110 percent of it, so they keep its hue.
        g.barShadowColor = Office2003Scale(newFace, 70);
        g.barHighlightColor = Office2003Scale(newFace, 130);
        g.barDarkShadowColor = Office2003Scale(newFace, 50);
        g.barLightColor = Office2003Scale(newFace, 110);
    }
    // Rebuilt on both paths and after the face colour is final, so that brush and colour always
    // agree.
    Office2003ResetBrush(g.barFaceBrush, g.barFaceColor);
}

// Gives the colour the gradients are mixed from: the menu highlight under a themed scheme,
// otherwise the global bar face. The fallback reads the global as it stands, so BuildRichPalette
// gets the face that OnUpdateBarColors has just set.
COLORREF CZUVIVisualManager2003::GetBaseColor()
{
    const HTHEME hWindow = m_hThemes[ThemeWindow];
    if (m_bWindowsThemeColors && hWindow != nullptr)
        return GetThemedSysColor(hWindow, COLOR_MENUHILIGHT);
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager2003::GetThemeBaseColor()
{
    return GetThemedSysColor(m_hThemes[ThemeWindow], COLOR_WINDOW);
}

// Used when IsRichColor says no. Both ends of each tasks-pane gradient get the same colour, so
// those areas come out flat, and everything is copied from the global colours without mixing.
void CZUVIVisualManager2003::BuildPlainPalette()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    m_clrTaskPaneGradientDark = m_clrTaskPaneGradientLight = g.windowColor;
    m_clrTaskPaneGroupCaptionDark = m_clrTaskPaneGroupCaptionLight = g.barFaceColor;
    m_clrTaskPaneGroupCaptionSpecDark = m_clrTaskPaneGroupCaptionSpecLight = g.barFaceColor;
    m_clrTaskPaneGroupAreaLight = m_clrTaskPaneGroupAreaDark = g.windowColor;
    m_clrTaskPaneGroupAreaSpecLight = m_clrTaskPaneGroupAreaSpecDark = g.windowColor;
    m_clrTaskPaneGroupBorder = g.buttonShadowColor;
    m_clrToolBarGradientLight = m_clrBarGradientLight = g.barLightColor;
    Office2003ResetPen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
    Office2003ResetPen(m_penGridExpandBoxLight, g.buttonLightColor);
    Office2003ResetPen(m_penGridExpandBoxDark, g.buttonShadowColor);
    m_clrToolBarDisabled = g.buttonHighlightColor;
}

// Sets the dark and light ends for toolbars and for bars. It has to run before the highlight and
// tasks-pane steps, which derive their colours from these four.
void CZUVIVisualManager2003::BuildBarGradients(COLORREF base)
{
    const HTHEME hWindow = m_hThemes[ThemeWindow];
    const COLORREF face = GetThemedSysColor(hWindow, COLOR_BTNFACE);
    const COLORREF window = GetThemedSysColor(hWindow, COLOR_WINDOW);
    switch (m_nWindowsColorScheme)
    {
    case SchemeOliveGreen:
        m_clrToolBarGradientDark = Office2003Scale(base, 120);
        m_clrBarGradientDark = Office2003Mix(base, face, 0.87, 1, 3);
        m_clrToolBarGradientLight = Office2003Mix(base, window, 1.0, 2, 1);
        m_clrBarGradientLight = Office2003Mix(base, window, 1.03, 1, 1);
        break;
    case SchemeSilver:
        m_clrToolBarGradientDark = Office2003Mix(base, face, 0.75, 2, 1);
        m_clrBarGradientDark = Office2003Scale(base, 120);
        m_clrToolBarGradientLight = Office2003Mix(base, GetThemedSysColor(hWindow, COLOR_BTNHIGHLIGHT), 0.98, 1, 1);
        m_clrBarGradientLight = Office2003Mix(base, window, 1.03, 1, 1);
        break;
    // Also serves schemes that are not Windows theme colours, because BuildRichPalette calls this
    // for every scheme. In that case base is the bar face, and the light end is one part base to
    // four parts window colour, much paler than the even mix used for blue.
    default:
        m_clrToolBarGradientDark = Office2003Mix(base, face, 0.93, 2, 1);
        m_clrBarGradientDark = Office2003Mix(base, GetThemedSysColor(hWindow, COLOR_3DLIGHT), 0.99, 2, 1);
        m_clrToolBarGradientLight = m_nWindowsColorScheme == SchemeBlue ? Office2003Mix(base, window, 1.03, 1, 1)
                                                                        : Office2003Mix(base, window, 1.0, 1, 4);
        m_clrBarGradientLight = m_clrToolBarGradientLight;
        break;
    }
}

// Derives the highlight, customize button, caption and menu colours from theme hints. It also
// writes barDarkShadowColor and barShadowColor back to ZUVIGlobalData, so later steps see the new
// values. The two line colours go back to BuildRichPalette, which makes the separator pen and the
// planner's today border from them.
CZUVIVisualManager2003::XLineColors CZUVIVisualManager2003::BuildSchemeHighlights(COLORREF base)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // Blue on Vista or later uses fixed accents in place of the theme's hints. There a and b are
    // the same colour, so the mixes of the two below vary only through the lightness factor.
    const BOOL bVistaBlue = m_nWindowsColorScheme == SchemeBlue && g.isVistaOrLater;
    const COLORREF a =
        bVistaBlue ? RGB(250, 196, 88) : GetThemedColor(ThemeButton, 1, 0, kPropAccentColorHint, COLOR_HIGHLIGHT);
    const COLORREF b =
        bVistaBlue ? RGB(250, 196, 88) : GetThemedColor(ThemeButton, 2, 0, kPropAccentColorHint, COLOR_HIGHLIGHT);
    const COLORREF c =
        bVistaBlue ? RGB(228, 93, 61) : GetThemedColor(ThemeWindow, 18, 0, kPropFillColorHint, COLOR_HOTLIGHT);
    m_clrHighlightMenuItem = Office2003Mix(a, b, 1.3, 1, 1);
    m_clrHighlightGradientLight = Office2003Mix(a, c, 1.55, 2, 1);
    m_clrHighlightGradientDark = Office2003Mix(a, b, 1.03, 2, 1);
    m_clrHighlightDnGradientLight = Office2003Mix(a, c, 1.03, 1, 2);

    COLORREF edge = GetThemedColor(ThemeButton, 2, 0, kPropBorderColorHint, COLOR_BTNSHADOW);
    Office2003ResetBrush(m_brFloatToolBarBorder, Office2003Mix(edge, base, 0.84, 1, 4));
    if (m_nWindowsColorScheme == SchemeOliveGreen)
    {
        // Uses the border hint still held in edge, so it must stay above the next line, which
        // replaces edge with the accent hint for the light end.
        m_clrCustomizeButtonGradientDark = Office2003Mix(edge, base, 0.63, 1, 3);
        edge = GetThemedColor(ThemeButton, 1, 5, kPropAccentColorHint, COLOR_ACTIVECAPTION);
        m_clrCustomizeButtonGradientLight = Office2003Mix(edge, base, 1.2, 1, 3);
    }
    else
    {
        const COLORREF dark = g.isVistaOrLater ? RGB(7, 57, 142) : Office2003Scale(g.activeCaptionColor, 60);
        m_clrCustomizeButtonGradientDark = dark;
        m_clrCustomizeButtonGradientLight =
            Office2003Mix(dark, base, m_nWindowsColorScheme == SchemeBlue ? 1.61 : 1.0, 3, 1);
        // Reloaded in this branch as well, so that the shadow mix below starts from the accent
        // hint for either kind of scheme.
        edge = GetThemedColor(ThemeButton, 1, 5, kPropAccentColorHint, COLOR_ACTIVECAPTION);
    }
    g.barDarkShadowColor = m_clrCustomizeButtonGradientDark;
    // Silver keeps the shadow that OnUpdateBarColors set, 70 percent of the bar face.
    if (m_nWindowsColorScheme != SchemeSilver)
        g.barShadowColor = Office2003Mix(edge, base, 1.4, 1, 3);

    const COLORREF vertDark = Office2003Scale(m_clrToolBarGradientDark, 98);
    m_clrToolBarBottomLine = Office2003Scale(m_clrToolBarGradientDark, m_nWindowsColorScheme == SchemeSilver ? 80 : 50);
    // Scales a colour already at 98 percent down to 40 percent, which leaves about 39 percent of
    // the toolbar's dark end. The highlight border and its pen take the same colour.
    m_clrToolBarGripper = Office2003Scale(vertDark, 40);
    m_clrHighlightBorder = m_clrToolBarGripper;
    Office2003ResetPen(m_penHighlightBorder, m_clrHighlightBorder);
    m_clrMenuBorder = Office2003Scale(base, 80);
    m_clrCaptionBarGradientDark = m_clrCustomizeButtonGradientDark;
    m_clrCaptionBarGradientLight = m_clrCustomizeButtonGradientLight;
    m_clrPlannerTodayFill = RGB(249, 203, 95);
    m_clrMenuBkgnd = CZUVIDrawManager::ScaleColorChannels(g.windowColor, 0.96, 0.96, 0.96);
    Office2003ResetBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    // The braces fill the structure in the order its members are declared, so the two values must
    // not be swapped.
    return {Office2003Scale(vertDark, 81), RGB(187, 85, 3)};
}

// The counterpart of BuildSchemeHighlights for when no Windows theme scheme applies: it uses the
// highlight and bar colours already in place and leaves ZUVIGlobalData untouched.
CZUVIVisualManager2003::XLineColors CZUVIVisualManager2003::BuildFaceHighlights()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // GetPaletteColor and GetGridExtraColor pass this on, so their callers can receive kNoColor.
    m_clrHighlightMenuItem = kNoColor;
    m_clrHighlightGradientLight = m_clrHighlight;
    m_clrHighlightGradientDark = m_clrHighlightDn;
    m_clrHighlightDnGradientLight = Office2003Scale(m_clrHighlight, 120);
    m_clrCustomizeButtonGradientDark = g.barShadowColor;
    m_clrCustomizeButtonGradientLight = Office2003Mix(g.barShadowColor, g.barFaceColor, 1.0, 1, 1);
    m_clrToolBarBottomLine = Office2003Scale(m_clrToolBarGradientDark, 75);
    m_clrToolBarGripper = g.barShadowColor;
    m_clrCaptionBarGradientLight = g.barShadowColor;
    m_clrCaptionBarGradientDark = g.barDarkShadowColor;
    m_clrPlannerTodayFill = m_clrHighlight;
    return {g.barShadowColor, m_clrHighlightBorder};
}

// Builds the full palette in dependency order: bar gradients, highlights, the colours copied or
// scaled from those, then the tasks pane. The pens and brushes are each recreated after their
// colour is settled.
void CZUVIVisualManager2003::BuildRichPalette()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF base = GetBaseColor();
    BuildBarGradients(base);
    m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
    m_clrToolBarGradientVertDark = Office2003Scale(m_clrToolBarGradientDark, 98);
    const XLineColors lines = m_bWindowsThemeColors ? BuildSchemeHighlights(base) : BuildFaceHighlights();

    m_clrHighlightDnGradientDark = m_clrHighlightCheckedGradientLight = m_clrHighlightGradientDark;
    // Without a scheme the source is already m_clrHighlight at 120 percent, so this asks for 120
    // percent of that, or 1.2 x 1.2 = 144 percent of the highlight.
    m_clrHighlightCheckedGradientDark = Office2003Scale(m_clrHighlightDnGradientLight, 120);

    // Carbon's GetTabFrameColors hands out this brush as both the face and the black brush of a
    // tab window.
    Office2003ResetBrush(m_brTabBack, m_clrToolBarGradientLight);
    Office2003ResetPen(m_penSeparatorLight, g.barHighlightColor);
    Office2003ResetBrush(m_brBarFace, g.barFaceColor);
    Office2003ResetBrush(m_brToolBarGradientLight, m_clrToolBarGradientLight);
    Office2003ResetPen(m_penSeparator, lines.clrSeparator);

    m_clrMenuShadowTint = g.barFaceColor;
    m_clrToolBarDisabled = Office2003Mix(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 0.92, 1, 1);
    Office2003ResetPen(m_penToolBarBottomLine, m_clrToolBarBottomLine);

    // Needs the customize button colours and the global shadow from the highlight step, and must
    // come before the group border pen below, which uses the border colour it sets.
    BuildTasksPaneColors();
    Office2003ResetPen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
    m_clrTaskHotText = g.highlightColor;
    Office2003ResetPen(m_penGridExpandBoxLight, Office2003Scale(m_clrToolBarBottomLine, 210));
    Office2003ResetPen(m_penGridExpandBoxDark, Office2003Scale(m_clrToolBarBottomLine, 75));

    m_clrPlannerWork = RGB(255, 255, 213);
    m_clrPlannerTodayBorder = lines.clrPlannerBorder;
    Office2003ResetPen(m_penPlannerTodayBorder, m_clrPlannerTodayBorder);
    m_clrDockingBarScrollButton = m_clrBarGradientDark;
    m_clrGridSelectAllMarker = m_clrHighlightDn;
    // Reads the global after the highlight step, so under a Windows theme scheme the ticks get the
    // dark customize button colour and not 50 percent of the bar face.
    m_clrSliderTick = g.barDarkShadowColor;
}

void CZUVIVisualManager2003::BuildTasksPaneColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (m_bWindowsThemeColors && m_hThemes[ThemeExplorerBar] != nullptr)
    {
        // Every lookup uses state 0 and falls back to the window colour, so a property the theme
        // lacks yields a plain window-coloured area.
        const auto explorer = [this](int nPart, int nProperty)
        { return GetThemedColor(ThemeExplorerBar, nPart, 0, nProperty, COLOR_WINDOW); };
        m_clrTaskPaneGradientLight = explorer(0, kPropGradientColor1);
        m_clrTaskPaneGradientDark = explorer(0, kPropGradientColor2);
        m_clrTaskPaneGroupCaptionDark = explorer(5, kPropFillColor);
        m_clrTaskPaneGroupCaptionSpecDark = explorer(12, kPropFillColor);
        m_clrTaskPaneGroupCaptionSpecLight = explorer(5, kPropFillColor);
        m_clrTaskPaneGroupAreaLight = m_clrTaskPaneGroupAreaDark = explorer(5, kPropFillColor);
        m_clrTaskPaneGroupAreaSpecLight = m_clrTaskPaneGroupAreaSpecDark = explorer(9, kPropFillColorHint);
        m_clrTaskPaneGroupBorder = m_clrTaskPaneGroupCaptionLight = explorer(5, kPropBorderColor);
        // Here the bar and toolbar gradients replace four of the theme's answers just read, so
        // this block has to follow them.
        if (m_nWindowsColorScheme == SchemeBlue && g.isVistaOrLater)
        {
            m_clrTaskPaneGradientDark = m_clrBarGradientDark;
            m_clrTaskPaneGradientLight = m_clrBarGradientLight;
            m_clrTaskPaneGroupCaptionSpecDark = m_clrToolBarGradientDark;
            m_clrTaskPaneGroupCaptionSpecLight = m_clrToolBarGradientLight;
        }
        // Leaves before the derived colours below, which would overwrite the theme's.
        return;
    }
    m_clrTaskPaneGradientDark = m_clrTaskPaneGroupCaptionDark = m_clrBarGradientDark;
    m_clrTaskPaneGradientLight = m_clrTaskPaneGroupCaptionLight = m_clrToolBarGradientLight;
    // Halfway between the dark customize button colour and the bar shadow at 125 percent; both
    // come from the highlight step.
    m_clrTaskPaneGroupCaptionSpecDark =
        Office2003Mix(m_clrCustomizeButtonGradientDark, Office2003Scale(g.barShadowColor, 125), 1.0, 1, 1);
    m_clrTaskPaneGroupCaptionSpecLight = m_clrCustomizeButtonGradientLight;
    m_clrTaskPaneGroupAreaLight = m_clrTaskPaneGroupAreaDark = m_clrToolBarGradientLight;
    m_clrTaskPaneGroupAreaSpecLight = m_clrTaskPaneGroupAreaSpecDark = m_clrToolBarGradientLight;
    m_clrTaskPaneGroupBorder = m_clrToolBarGradientLight;
}

// Judges by the result and not by the scheme: it is true when both highlight pairs have equal
// ends, meaning the highlights would be drawn flat.
BOOL CZUVIVisualManager2003::IsDefaultColorScheme()
{
    return m_clrHighlightGradientLight == m_clrHighlightGradientDark &&
           m_clrHighlightDnGradientLight == m_clrHighlightDnGradientDark;
}

COLORREF CZUVIVisualManager2003::GetToolbarDisabledImageColor()
{
    return m_clrToolBarDisabled;
}

COLORREF CZUVIVisualManager2003::GetActiveCaptionGradientColor(BOOL bPressed)
{
    return bPressed ? m_clrHighlightDnGradientDark : m_clrHighlightGradientDark;
}

COLORREF CZUVIVisualManager2003::GetPaletteColor()
{
    return m_clrHighlightMenuItem;
}

COLORREF CZUVIVisualManager2003::GetGridExtraColor()
{
    return GetPaletteColor();
}

HBRUSH CZUVIVisualManager2003::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    // The gradient brush is created only in BuildRichPalette; until that has run, its handle is
    // null and the bar background brush is used. The manager keeps ownership of either one, so the
    // caller must not delete the handle.
    return static_cast<HBRUSH>(m_brToolBarGradientLight.GetSafeHandle() != nullptr
                                   ? m_brToolBarGradientLight.GetSafeHandle()
                                   : m_brBarBkgnd.GetSafeHandle());
}
