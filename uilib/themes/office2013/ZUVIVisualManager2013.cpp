/*
 * Turns the CZUVIVisualManagerVS2012 look into the Office 2013, 2016 and 2019 themes, mostly by
 * filling colour members, global bar greys, brushes and glyph tints rather than by drawing. Each
 * theme derives from the one before, so a 2016 colour update first lets the 2013 code set its
 * values and then replaces some. The chosen style lives in static members, one per class, and
 * MapStyle derives the two older ones from the 2016 style. The bar greys must be in ZUVIGlobalData
 * before the accent step, which derives many colours from them.
 */
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

// The runtime class chain matters beyond creation: IsOfficeThemeCurrent asks for
// CZUVIVisualManager2013 and so also accepts the 2016 and 2019 themes.
IMPLEMENT_DYNCREATE(CZUVIVisualManager2013, CZUVIVisualManagerVS2012)
IMPLEMENT_DYNCREATE(CZUVIVisualManager2016, CZUVIVisualManager2013)
IMPLEMENT_DYNCREATE(CZUVIVisualManager2019, CZUVIVisualManager2016)

CZUVIVisualManager2013::Office2013Style CZUVIVisualManager2013::m_Style = CZUVIVisualManager2013::White;
// This static hides the 2013 member of the same name. Inside the 2013 methods m_Style still means
// the 2013 value, which MapStyle keeps matched to this one.
CZUVIVisualManager2016::Office2016Style CZUVIVisualManager2016::m_Style = CZUVIVisualManager2016::Colorful;

namespace
{

COLORREF OfficeGray(int g)
{
    return RGB(g, g, g);
}

// The global bar colours of one style, as greys.
struct BarGrays
{
    // Each value, 0 to 255, goes into all three channels, so a face of 241 becomes RGB(241, 241,
    // 241). The tables below fill these fields by position, so changing the order here would
    // silently mix up their colours.
    int face, text, shadow, darkShadow, light, highlight;
};

void ApplyBarGrays(const BarGrays& grays)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    g.barFaceColor = OfficeGray(grays.face);
    g.barTextColor = OfficeGray(grays.text);
    g.barShadowColor = OfficeGray(grays.shadow);
    g.barDarkShadowColor = OfficeGray(grays.darkShadow);
    g.barLightColor = OfficeGray(grays.light);
    g.barHighlightColor = OfficeGray(grays.highlight);
    // The brush has to be released before it is created again, because a CBrush can hold only one
    // handle. It also has to follow barFaceColor, from which it is made.
    g.barFaceBrush.DeleteObject();
    g.barFaceBrush.CreateSolidBrush(g.barFaceColor);
}

const BarGrays& Office2013Grays(int nStyle)
{
    static const BarGrays kWhite{255, 59, 238, 162, 255, 255};
    static const BarGrays kLightGray{241, 30, 230, 198, 250, 255};
    static const BarGrays kDarkGray{229, 30, 197, 171, 243, 255};
    switch (nStyle)
    {
    case CZUVIVisualManager2013::LightGray:
        return kLightGray;
    case CZUVIVisualManager2013::DarkGray:
        return kDarkGray;
    // White, and any value outside the enumeration, uses the white greys.
    default:
        return kWhite;
    }
}

// Null for White, which keeps the Office 2013 White greys.
const BarGrays* Office2016Grays(int nStyle)
{
    static const BarGrays kColorful{230, 70, 205, 171, 241, 253};
    static const BarGrays kDarkGray{171, 38, 68, 48, 153, 212};
    // Black turns the usual relation round: the text grey is 233 on a face of 54, so colours
    // derived from the bar text come out light and those from the face dark.
    static const BarGrays kBlack{54, 233, 64, 98, 72, 67};
    switch (nStyle)
    {
    case CZUVIVisualManager2016::Colorful:
        return &kColorful;
    case CZUVIVisualManager2016::DarkGray:
        return &kDarkGray;
    case CZUVIVisualManager2016::Black:
        return &kBlack;
    default:
        return nullptr;
    }
}

// Frees the old handle first, so a brush can be recoloured on each colour update.
void ResetSolidBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

BOOL IsOfficeThemeCurrent()
{
    return CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CZUVIVisualManager2013));
}
}  // namespace

// --- Office 2013 ---

CZUVIVisualManager2013::CZUVIVisualManager2013(BOOL bTemporary) : CZUVIVisualManagerVS2012(bTemporary)
{
    // This static is shared by the themes built on CZUVIVisualManagerVS2012, so creating an Office
    // theme resets it to the light palette. A 2016 theme in Black sets it to Dark again in its own
    // constructor, which runs after this one.
    CZUVIVisualManagerVS2012::m_Style = CZUVIVisualManagerVS2012::Light;
    m_bGripperHighlight = FALSE;
    m_bRibbonCheckedFrame = FALSE;
    m_bFixedAccent = FALSE;
}

CZUVIVisualManager2013::~CZUVIVisualManager2013()
{
    // The glyph tints are set through static calls and would outlive the theme. kNoColor withdraws
    // the two that ApplySeparatorAndTextColors sets.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, kNoColor);
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Black, kNoColor);
}

void CZUVIVisualManager2013::SetStyle(int nStyle)
{
    m_Style = static_cast<Office2013Style>(nStyle);
    // The style is stored in any case, and colours are recomputed only if an Office theme is
    // current. Set earlier, it takes effect when such a theme next computes its colours.
    if (IsOfficeThemeCurrent())
        CZUVIVisualManager::GetCurrentManager()->OnUpdateSystemColors();
}

COLORREF CZUVIVisualManager2013::OfficeAccentColor(int nIndex, COLORREF clrCurrent)
{
    static const COLORREF kAccents[] = {RGB(43, 87, 154), RGB(164, 55, 58), RGB(33, 115, 70), RGB(137, 164, 48),
                                        RGB(216, 0, 115), RGB(210, 71, 38), RGB(172, 0, 112), RGB(128, 57, 123),
                                        RGB(229, 20, 0),  RGB(7, 117, 104)};
    // Index -1 follows the system's colorization colour and falls back to the first accent,
    // RGB(43, 87, 154), if none can be read.
    if (nIndex == -1)
    {
        const COLORREF clrSystem = ZUVIGlobalData.ReadColorizationColor();
        return clrSystem != kNoColor ? clrSystem : kAccents[0];
    }
    // An index outside the table keeps the present accent. With ten entries, 9 gives RGB(7, 117,
    // 104) and 10 returns clrCurrent.
    if (nIndex < 0 || nIndex >= static_cast<int>(std::size(kAccents)))
        return clrCurrent;
    return kAccents[nIndex];
}

void CZUVIVisualManager2013::OnUpdateSystemColors()
{
    CZUVIVisualManagerVS2012::OnUpdateSystemColors();
    // Only DarkGray without a custom accent needs its own status bar and frame shadow. In the
    // other cases the results of the base class stand.
    if (!IsRichColor() || m_Style != DarkGray || m_clrCustomAccent != kNoColor)
        return;
    ResetSolidBrush(m_brRibbonStatusBar, RGB(51, 51, 51));
    m_clrActiveFrameShadow = ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager2013::IsDarkTheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager2013::IsDarkBackgroundStyle()
{
    // A custom accent switches this rule off, and the base class then decides.
    if (IsRichColor() && m_clrCustomAccent == kNoColor && m_Style == DarkGray)
        return TRUE;
    return CZUVIVisualManagerVS2012::IsDarkBackgroundStyle();
}

void CZUVIVisualManager2013::OnUpdateBarColors()
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnUpdateBarColors();
        return;
    }
    // With rich colour the base class is not called. The global greys come entirely from the 2013
    // table, and a 2016 theme may then write its own over them.
    ApplyBarGrays(Office2013Grays(m_Style));
}

BOOL CZUVIVisualManager2013::IsAccentColorUsed()
{
    // DarkGray is the one 2013 style that does without the accent, unless a custom accent is set,
    // in which case the base class answers.
    if (IsRichColor() && m_clrCustomAccent == kNoColor)
        return m_Style != DarkGray;
    return CZUVIVisualManagerVS2012::IsAccentColorUsed();
}

void CZUVIVisualManager2013::OnUpdateAccentColors()
{
    // The accent is settled before the base class runs, so that the base class works from the new
    // colour. m_bFixedAccent keeps m_clrAccent as it is; the 2016 theme sets it for Black.
    if (!m_bFixedAccent)
        m_clrAccent = OfficeAccentColor(m_nAccentIndex, m_clrAccent);
    CZUVIVisualManagerVS2012::OnUpdateAccentColors();
    // The first accent gets a fixed text blue in light themes. It has to follow the base call and
    // precede the Apply steps, which pass m_clrAccentText on to the Black glyphs and the hot task
    // text.
    if (m_nAccentIndex == 0 && !IsDarkTheme())
        m_clrAccentText = RGB(13, 100, 200);
    // The order counts. The planner step reads m_clrSeparator from the separator step, and the
    // caption step reads m_clrHighlight and m_clrHighlightDn from the highlight step and
    // m_clrDialogBack from the separator step.
    ApplyHighlightColors();
    ApplySeparatorAndTextColors();
    ApplyPlannerColors();
    ApplyCaptionAndDialogColors();
}

void CZUVIVisualManager2013::ApplyHighlightColors()
{
    // All highlight colours come from one pale tint of the accent. Both ends of each gradient get
    // the same colour, so gradient fills come out flat.
    const COLORREF clrPale = Lightness(m_clrAccent, .9);
    m_clrMenuBkgnd = RGB(255, 255, 255);
    m_clrAccentHilite = m_clrHighlight = m_clrHighlightMenuItem = clrPale;
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = clrPale;
    m_clrHighlightDn = Darker(clrPale, .14);
    m_clrHighlightChecked = Darker(clrPale, .05);
    m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = m_clrHighlightDn;
}

void CZUVIVisualManager2013::ApplySeparatorAndTextColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    m_clrControlBorder = RGB(171, 171, 171);
    m_clrControlBorderDisabled = RGB(210, 210, 210);
    static const COLORREF kSeparators[] = {RGB(212, 212, 212), RGB(198, 198, 198), RGB(171, 171, 171)};
    // White takes 212, LightGray 198 and DarkGray 171. For a 2016 theme m_Style here is the mapped
    // 2013 style, so its DarkGray and Black both start from 171 before their own steps replace it.
    m_clrSeparator = m_clrMenuSeparator = kSeparators[m_Style == LightGray ? 1 : m_Style == DarkGray ? 2 : 0];
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(119, 119, 119));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Black, m_clrAccentText);
    m_clrControlText = RGB(102, 102, 102);
    // From here on the colours follow the global bar greys, so OnUpdateBarColors must already have
    // set them for the current style.
    m_clrMenuBorder = Lighter(g.barDarkShadowColor, .1);
    m_clrEditorSelectionFocusedBk = Lightness(m_clrAccent, .85);
    m_clrEditorSelectionBk = Lightness(m_clrAccent, .95);
    m_clrTabBack = g.barFaceColor;
    m_clrGripper = g.barDarkShadowColor;
    m_clrHighlightBase = g.barTextColor;
    m_clrPressedText = g.barTextColor;
    m_clrRibbonBack = g.barLightColor;
    m_clrComboItemArea = g.barHighlightColor;
    m_clrControlBack = g.barHighlightColor;
    m_clrDialogBack = g.barLightColor;
}

void CZUVIVisualManager2013::ApplyPlannerColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // This copies the separator as it stands now. A 2016 style that changes m_clrSeparator later
    // has to set the cell colour again, which ApplyCommonStyleColors does.
    m_clrPlannerCell = m_clrSeparator;
    m_clrPlannerWork = RGB(205, 230, 247);
    m_clrPlannerTodayFill = m_clrPlannerTodayBorder = RGB(153, 200, 233);
    m_clrPlannerCaptionText = g.barTextColor;
    m_clrPlannerCaptionTextSelected = g.barHighlightColor;
    m_clrPlannerHeaderText = g.barTextColor;
    m_clrPlannerHeaderTodayText = g.barHighlightColor;
    m_clrPlannerAppointmentText = g.barTextColor;
}

void CZUVIVisualManager2013::ApplyCaptionAndDialogColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    m_clrCaptionText = RGB(68, 68, 68);
    m_clrInactiveCaptionText = m_Style == DarkGray ? RGB(128, 128, 128) : RGB(177, 177, 177);
    m_clrInactiveFrameBorder = RGB(131, 131, 131);
    // The header shade is worked out from m_clrDialogBack at this moment and does not follow later
    // changes to it.
    m_clrDialogHeader = m_clrGridCaption = Darker(m_clrDialogBack, .02);
    m_clrCaptionButtonHot = m_clrHighlight;
    m_clrCaptionButtonPressed = m_clrHighlightDn;
    m_clrRibbonPaletteBorder = g.barShadowColor;
    m_clrRibbonPaletteButton = m_clrAccent;
    m_clrTaskHotText = m_clrAccentText;
}

BOOL CZUVIVisualManager2013::IsImageAutoRecolor()
{
    return FALSE;
}

BOOL CZUVIVisualManager2013::IsModernCaptionStyle()
{
    return IsRichColor();
}

BOOL CZUVIVisualManager2013::IsCaptionBarCloseButtonSeparated()
{
    return FALSE;
}

BOOL CZUVIVisualManager2013::IsRibbonButtonFlat()
{
    return TRUE;
}

BOOL CZUVIVisualManager2013::IsPropSheetHeaderFlat(CZUVIPropertySheet*)
{
    return TRUE;
}

BOOL CZUVIVisualManager2013::IsPlannerModernLook()
{
    return IsRichColor();
}

int CZUVIVisualManager2013::GetPlannerMonthViewDefaultOption()
{
    return 2;
}

// The modern planner look turns on more of the views' drawing steps.
DWORD CZUVIVisualManager2013::GetPlannerDrawFlags()
{
    constexpr DWORD kModernPlannerSteps = 0x30890000;
    // The bits are added to those of the base class, so no step the base class turned on is lost.
    return CZUVIVisualManagerVS2012::GetPlannerDrawFlags() | kModernPlannerSteps;
}

BOOL CZUVIVisualManager2013::IsGridScrollBarThemed()
{
    return TRUE;
}

BOOL CZUVIVisualManager2013::IsRibbonKeyTipLayered()
{
    return IsRichColor();
}

BOOL CZUVIVisualManager2013::IsRibbonCaptionSupported()
{
    return TRUE;
}

BOOL CZUVIVisualManager2013::IsDialogBackgroundWhite()
{
    return TRUE;
}

BOOL CZUVIVisualManager2013::IsRibbonOwnCaptionBand()
{
    return TRUE;
}

// --- Office 2016 ---

CZUVIVisualManager2016::CZUVIVisualManager2016(BOOL bTemporary) : CZUVIVisualManager2013(bTemporary)
{
    // The base constructors have already run and set the VS2012 style to Light. Mapping here
    // brings both older statics back in line with a style chosen before the theme was made.
    MapStyle(m_Style);
}

// Gray and Black are drawn over the Office 2013 DarkGray colours, and only Black over the dark
// palette; the same whether the style is set on a live theme or before a theme is made.
void CZUVIVisualManager2016::MapStyle(int nStyle)
{
    // Black maps to 2013 DarkGray and VS2012 Dark, and DarkGray to 2013 DarkGray and VS2012 Light.
    // Colorful and White both map to 2013 White and VS2012 Light.
    const BOOL bBlack = nStyle == Black;
    const BOOL bGray = nStyle == DarkGray || bBlack;
    CZUVIVisualManager2013::m_Style = bGray ? CZUVIVisualManager2013::DarkGray : CZUVIVisualManager2013::White;
    CZUVIVisualManagerVS2012::m_Style = bBlack ? CZUVIVisualManagerVS2012::Dark : CZUVIVisualManagerVS2012::Light;
}

// The Black style recolours two more glyph variants than the older themes give back.
CZUVIVisualManager2016::~CZUVIVisualManager2016()
{
    CZUVIMenuGlyphSet::Recolor(kLightGrayGlyph, kNoColor);
    CZUVIMenuGlyphSet::Recolor(kDisabledGlyph, kNoColor);
}

void CZUVIVisualManager2016::SetStyle(int nStyle)
{
    m_Style = static_cast<Office2016Style>(nStyle);
    const BOOL bBlack = nStyle == Black;
    CZUVIVisualManagerVS2012::m_Style = bBlack ? CZUVIVisualManagerVS2012::Dark : CZUVIVisualManagerVS2012::Light;
    CZUVIVisualManager2013::m_Style = bBlack ? CZUVIVisualManager2013::DarkGray : CZUVIVisualManager2013::White;
    if (nStyle < Colorful || nStyle > Black)
        return;
    MapStyle(nStyle);
    // The 2013 setter gets the mapped value, not nStyle, because the two enumerations differ. It
    // is called for its refresh of the current theme, so the mapping has to be done first.
    CZUVIVisualManager2013::SetStyle(CZUVIVisualManager2013::m_Style);
}

BOOL CZUVIVisualManager2016::IsColoredStyle() const
{
    // Only the coloured styles have colour steps of their own. White stays with what the 2013 code
    // sets up.
    return IsRichColor() && m_Style != White;
}

void CZUVIVisualManager2016::OnUpdateSystemColors()
{
    CZUVIVisualManager2013::OnUpdateSystemColors();
    if (!IsColoredStyle())
        return;
    // A custom accent wins over the style. Without one, Colorful uses the light bar grey, 241,
    // while DarkGray and Black darken the caption button's hot colour, RGB(100, 100, 100) in both,
    // so the accent step must have run.
    const COLORREF clrStatusBar = m_clrCustomAccent != kNoColor ? m_clrCustomAccent
                                  : m_Style == Colorful         ? ZUVIGlobalData.barLightColor
                                                                : Darker(m_clrCaptionButtonHot, .15);
    ResetSolidBrush(m_brRibbonStatusBar, clrStatusBar);
    if (m_Style == DarkGray || m_Style == Black)
        m_clrActiveFrameShadow = ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager2016::IsDarkTheme()
{
    // The answer depends on the 2016 style alone, without regard to rich colour or a custom
    // accent.
    return m_Style == DarkGray || m_Style == Black;
}

BOOL CZUVIVisualManager2016::IsDarkBackgroundStyle()
{
    if (!IsRichColor() || m_clrCustomAccent != kNoColor)
        return CZUVIVisualManager2013::IsDarkBackgroundStyle();
    switch (m_Style)
    {
    case Colorful:
        return FALSE;
    case DarkGray:
    case Black:
        return TRUE;
    case White:
        // White shows the accent itself, so its background counts as dark exactly when the accent
        // is not light.
        return !m_bIsAccentLight;
    default:
        return CZUVIVisualManager2013::IsDarkBackgroundStyle();
    }
}

void CZUVIVisualManager2016::OnUpdateBarColors()
{
    // The 2013 step runs first because White has no 2016 table and keeps those greys. It also
    // covers the case without rich colour, where it hands over to the base class.
    CZUVIVisualManager2013::OnUpdateBarColors();
    if (!IsRichColor())
        return;
    if (const BarGrays* pGrays = Office2016Grays(m_Style))
        ApplyBarGrays(*pGrays);
}

BOOL CZUVIVisualManager2016::IsAccentColorUsed()
{
    if (IsRichColor() && m_clrCustomAccent == kNoColor)
        return m_Style == White;
    // Going past the 2013 class gives the same answer as calling it, since its own rule applies
    // only under the condition just ruled out.
    return CZUVIVisualManagerVS2012::IsAccentColorUsed();
}

void CZUVIVisualManager2016::OnUpdateAccentColors()
{
    // This must be set before the base call, which reads it to decide whether the accent index may
    // replace m_clrAccent. In Black the accent stays as it was.
    m_bFixedAccent = m_Style == Black;
    CZUVIVisualManager2013::OnUpdateAccentColors();
    // The three brushes are released on every update, also when nothing replaces them. Without
    // rich colour all three stay empty, and in White only the caption brush does.
    m_brCaptionBack.DeleteObject();
    m_brCloseButtonHot.DeleteObject();
    m_brCloseButtonPressed.DeleteObject();
    if (!IsRichColor())
        return;
    m_brCloseButtonHot.CreateSolidBrush(RGB(232, 17, 35));
    m_brCloseButtonPressed.CreateSolidBrush(RGB(241, 112, 122));
    if (m_Style == White)
        return;
    // A starting value only: Colorful, DarkGray and Black each set their own caption colour in the
    // steps below.
    m_clrCaptionBack = ZUVIGlobalData.activeCaptionColor;
    switch (m_Style)
    {
    case Colorful:
        ApplyColorfulColors();
        break;
    case DarkGray:
        ApplyDarkGrayColors();
        break;
    case Black:
        ApplyBlackColors();
        break;
    default:
        break;
    }
    // This comes last because it reads the separator, highlight, focus and caption colours that
    // the style steps have just written.
    ApplyCommonStyleColors();
}

void CZUVIVisualManager2016::ApplyColorfulColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Colorful puts the accent in the caption, so the caption texts depend on its lightness: greys
    // 253 and 205 on a dark accent, 10 and 110 on a light one.
    const BOOL bDarkAccent = !m_bIsAccentLight;
    m_clrMenuBkgnd = g.barHighlightColor;
    m_clrControlText = RGB(255, 255, 255);
    m_clrSeparator = RGB(213, 213, 213);
    // The pressed, checked and gradient colours below derive from this one, so it has to be set
    // first. It starts from the face grey, 230, which replaces the accent tint of the 2013 step.
    m_clrHighlight = m_clrHighlightMenuItem = Darker(g.barFaceColor, .1);
    m_clrHighlightDn = Darker(m_clrHighlight, .05);
    m_clrHighlightChecked = Darker(m_clrHighlight, .008);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = m_clrHighlight;
    m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = m_clrHighlightDn;
    m_clrCaptionButtonHot = m_clrAccentLight;
    m_clrCaptionButtonPressed = Darker(m_clrAccent, .1);
    m_clrCaptionText = bDarkAccent ? g.barHighlightColor : RGB(10, 10, 10);
    m_clrInactiveCaptionText = bDarkAccent ? g.barShadowColor : RGB(110, 110, 110);
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = Lighter(g.barFaceColor, .04);
    m_clrControlBorder = RGB(197, 197, 197);
    m_clrFocusedBorder = RGB(150, 150, 150);
    m_clrPressedButtonBorder = g.barDarkShadowColor;
    m_clrScrollBarThumbPressed = Darker(g.barDarkShadowColor, .1);
    // m_clrMenuBorder still holds the 2013 value here, a lighter shade of the dark shadow grey,
    // 171.
    m_clrScrollBarTrack = m_clrMenuBorder;
    m_clrCaptionBack = m_clrAccent;
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(119, 119, 119));
}

void CZUVIVisualManager2016::ApplyDarkGrayColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    m_clrMenuBkgnd = RGB(240, 240, 240);
    m_clrControlText = RGB(255, 255, 255);
    // The hot task text at the end of this step takes this colour, so it has to be set before it.
    m_clrAccentHilite = Lightness(m_clrAccent, .75);
    m_clrTextDisabled = Lighter(g.barShadowColor, 1.1);
    m_clrSeparator = g.barLightColor;
    m_clrMenuSeparator = RGB(227, 227, 227);
    m_clrHighlight = Darker(g.barFaceColor, .12);
    m_clrHighlightMenuItem = Lighter(g.barFaceColor, .2);
    m_clrHighlightDn = Darker(m_clrHighlight, .02);
    m_clrHighlightChecked = Darker(m_clrHighlight, .008);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = m_clrHighlight;
    m_clrCaptionButtonHot = RGB(100, 100, 100);
    m_clrCaptionButtonPressed = g.barDarkShadowColor;
    m_clrCaptionText = g.barHighlightColor;
    m_clrInactiveCaptionText = g.barLightColor;
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = Lighter(g.barFaceColor, .08);
    m_clrControlBorder = RGB(106, 106, 106);
    m_clrControlBorderDisabled = RGB(144, 144, 144);
    m_clrFocusedBorder = g.barShadowColor;
    m_clrPressedButtonBorder = g.barDarkShadowColor;
    m_clrMenuBorder = g.barFaceColor;
    m_clrRibbonBack = RGB(178, 178, 178);
    m_clrDialogBack = RGB(106, 106, 106);
    m_clrScrollBarThumbPressed = g.barDarkShadowColor;
    m_clrScrollBarTrack = RGB(80, 80, 80);
    // The caption is the shadow grey, 68, with text in the highlight grey, 212. The accent plays
    // no part in it, unlike in Colorful.
    m_clrCaptionBack = g.barShadowColor;
    m_clrRibbonPaletteBorder = g.barLightColor;
    m_clrRibbonPaletteButton = g.barShadowColor;
    m_clrPlannerHeaderTodayText = g.barTextColor;
    m_clrTaskHotText = m_clrAccentHilite;
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(48, 48, 48));
}

void CZUVIVisualManager2016::ApplyBlackColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    m_clrMenuBkgnd = g.barFaceColor;
    m_clrControlText = RGB(255, 255, 255);
    // The Silver glyphs at the end of this step are tinted with this colour, so disabled text and
    // those glyphs stay alike.
    m_clrTextDisabled = Lighter(g.barShadowColor, 1.1);
    m_clrSeparator = m_clrMenuSeparator = g.barLightColor;
    m_clrHighlight = m_clrHighlightMenuItem = RGB(87, 87, 87);
    m_clrHighlightDn = g.barLightColor;
    m_clrHighlightChecked = RGB(24, 24, 24);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = RGB(87, 87, 87);
    m_clrCaptionButtonHot = RGB(100, 100, 100);
    m_clrCaptionButtonPressed = RGB(70, 70, 70);
    m_clrCaptionText = g.barTextColor;
    m_clrInactiveCaptionText = Darker(g.barTextColor, .3);
    m_clrInactiveFrameBorder = RGB(10, 10, 10);
    m_clrControlBorder = RGB(106, 106, 106);
    m_clrControlBorderDisabled = RGB(97, 97, 97);
    m_clrFocusedBorder = RGB(153, 153, 153);
    m_clrPressedButtonBorder = g.barDarkShadowColor;
    m_clrMenuBorder = g.barDarkShadowColor;
    m_clrRibbonBack = g.barFaceColor;
    // The toolbar gradient and the scroll bar's pressed thumb reuse this shade, so it has to be
    // set before them.
    m_clrControlBack = Darker(g.barFaceColor, .1);
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = m_clrControlBack;
    m_clrDialogBack = RGB(37, 37, 37);
    m_clrScrollBarThumbPressed = m_clrControlBack;
    // The track is the dark ground the lists stand on; the bar's highlight is white in this style.
    m_clrScrollBarTrack = m_clrControlBack;
    m_clrCaptionBack = RGB(10, 10, 10);
    m_clrRibbonPaletteBorder = g.barLightColor;
    m_clrRibbonPaletteButton = g.barShadowColor;
    m_clrPlannerCaptionText = m_clrPlannerCaptionTextSelected = g.barTextColor;
    // These texts take the dark face grey, 54, because the light blue work and today colours from
    // ApplyPlannerColors stay in force in Black.
    m_clrPlannerHeaderText = m_clrPlannerHeaderTodayText = m_clrPlannerAppointmentText = g.barFaceColor;
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::DarkGray, RGB(128, 128, 128));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(192, 192, 192));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Silver, m_clrTextDisabled);
}

void CZUVIVisualManager2016::ApplyCommonStyleColors()
{
    m_clrHighlightBorder = m_clrHighlight;
    // Renews the copy that ApplyPlannerColors made before the style changed its separator. Black
    // uses the focus border, 153, since its separator grey of 72 is close to the face grey of 54.
    // Colorful gets 213 and DarkGray 153.
    m_clrPlannerCell = m_Style == Black ? m_clrFocusedBorder : m_clrSeparator;
    m_clrPlannerTodayBorder = m_clrPlannerTodayFill;
    // The brush was emptied in OnUpdateAccentColors and can be created only now that the style has
    // settled m_clrCaptionBack.
    m_brCaptionBack.CreateSolidBrush(m_clrCaptionBack);
}

BOOL CZUVIVisualManager2016::IsRibbonButtonFlat()
{
    return FALSE;
}

BOOL CZUVIVisualManager2016::IsRibbonCaptionSupported()
{
    return FALSE;
}

BOOL CZUVIVisualManager2016::IsDialogBackgroundWhite()
{
    return FALSE;
}

// --- Office 2019 ---

CZUVIVisualManager2019::CZUVIVisualManager2019(BOOL bTemporary) : CZUVIVisualManager2016(bTemporary) {}

CZUVIVisualManager2019::~CZUVIVisualManager2019() = default;
