// The Visual Studio 2012 family's colour rebuild: the global bar colours of each palette, the accent
// colour and its variants, every member colour derived from them, and the brushes and pens made from
// those. Visual Studio 2013 and 2019 rerun the 2012 steps and then write their own changes.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

namespace
{
// Rebuilds the colours of a palette in layers, each reading what the one before it stored: global
// bar colours, then the accent and its variants, then member colours, and last the brushes and
// pens. The bar colours must be in place before OnUpdateAccentColors, since the member colours are
// mixed from them. The 2013 and 2019 overrides call their parent first and then overwrite, so one
// member may be written several times in a single rebuild and the last write counts. The bar
// colours and the menu glyph set are shared state outside the manager, so a rebuild changes them
// for their other users too.
CZUVIGlobalData& G()
{
    return ZUVIGlobalData;
}

// The value of a palette table row for the palette in force.
COLORREF ByPalette(CZUVIVisualManagerVS2012::PaletteStyle style, COLORREF light, COLORREF dark, COLORREF blue)
{
    switch (style)
    {
    case CZUVIVisualManagerVS2012::Dark:
        return dark;
    case CZUVIVisualManagerVS2012::Blue:
        return blue;
    default:
        return light;
    }
}

// The old handle has to go first, because a CBrush may hold only one and creating over it would
// leak the GDI object. The CBrush itself stays where it is, so pointers to it remain valid and
// show the new colour.
void ResetBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

void ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

struct BarColors
{
    // The tables below fill these fields by position. All are COLORREF, so a changed order would
    // still compile and quietly swap colours.
    COLORREF face, text, shadow, hilite, darkShadow, light;
};

// Replaces all six bar colours at once and then remakes the face brush, so that brush and colour
// cannot drift apart.
void StoreBarColors(const BarColors& colors)
{
    CZUVIGlobalData& g = G();
    g.barFaceColor = colors.face;
    g.barTextColor = colors.text;
    g.barShadowColor = colors.shadow;
    g.barHighlightColor = colors.hilite;
    g.barDarkShadowColor = colors.darkShadow;
    g.barLightColor = colors.light;
    ResetBrush(g.barFaceBrush, g.barFaceColor);
}

// One low channel is enough. RGB(255, 232, 166) with a limit of 128 gives FALSE, while a blue such
// as RGB(0, 120, 215) gives TRUE because of its red and green.
BOOL AnyChannelAtMost(COLORREF color, int limit)
{
    return GetRValue(color) <= limit || GetGValue(color) <= limit || GetBValue(color) <= limit;
}
}  // namespace

void CZUVIVisualManagerVS2012::OnUpdateSystemColors()
{
    // The inherited rebuild runs first because the steps below replace only some of the members;
    // the others keep what it left in them.
    CZUVIVisualManagerVS2010::OnUpdateSystemColors();
    if (!IsRich())
    {
        // dialogs keep the system look on a poor display
        m_brDialogBack.DeleteObject();
        return;
    }
    OnUpdateAccentColors();
    m_dblGrayImageLuminance = m_Style == Dark ? 1.1 : 0.8;
    // Comes last because the brushes and pens copy the colour values; a member changed after this
    // point would not reach its brush until the next rebuild.
    RecreateBrushes();
}

void CZUVIVisualManagerVS2012::OnUpdateBarColors()
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnUpdateBarColors();
        return;
    }
    static const BarColors kLight{RGB(239, 239, 242), RGB(30, 30, 30),    RGB(204, 206, 219),
                                  RGB(255, 255, 255), RGB(162, 164, 165), RGB(254, 254, 254)};
    static const BarColors kDark{RGB(45, 45, 48),    RGB(241, 241, 241), RGB(120, 120, 120),
                                 RGB(104, 104, 104), RGB(190, 190, 190), RGB(90, 90, 90)};
    static const BarColors kBlue{RGB(214, 219, 233), RGB(27, 41, 62),    RGB(190, 195, 203),
                                 RGB(255, 255, 255), RGB(133, 145, 162), RGB(241, 243, 248)};
    // A style that is neither Dark nor Blue falls back to the light table, the same default as in
    // ByPalette.
    StoreBarColors(m_Style == Dark ? kDark : m_Style == Blue ? kBlue : kLight);
}

void CZUVIVisualManagerVS2012::OnUpdateAccentColors()
{
    // The order of these calls matters. The variants need the accent and its light flag, the
    // palette and selection colours read the variants, the derived colours read the palette
    // members, and the glyphs take m_clrGrayGlyph.
    ResolveAccent();
    UpdateAccentVariants(m_Style == Dark);
    UpdatePaletteColors();
    UpdateSelectionColors();
    UpdateDerivedColors();
    RecolorGlyphs();
    // Runs after the derived colours because it reads m_clrDialogHeader and replaces values, such
    // as m_clrPressedText, that were worked out from the light column.
    if (m_Style == Blue)
        UpdateBluePaletteColors();
}

void CZUVIVisualManagerVS2012::ResolveAccent()
{
    // Index -1 means the accent follows the system's colorization colour. If none can be read, the
    // accent already held stays in force.
    if (m_nAccentIndex == -1)
    {
        const COLORREF colorization = ZUVIGlobalData.ReadColorizationColor();
        if (colorization != kNoColor)
            m_clrAccent = colorization;
    }
    // Refreshed for a fixed accent as well, since the variants, selection colours and glyphs all
    // branch on this flag.
    m_bIsAccentLight = !CZUVIDrawManager::IsDarkColor(m_clrAccent);
}

// A light accent is darkened for every variant and bDarkColumn is not looked at. For a dark accent
// the two columns swap the factors 75 and 140 between hilite and text, so the text variant gets
// the 140 in the dark column and the 75 otherwise.
void CZUVIVisualManagerVS2012::UpdateAccentVariants(BOOL bDarkColumn)
{
    const COLORREF accent = m_clrAccent;
    if (m_bIsAccentLight)
    {
        m_clrAccentHilite = Darker(accent, 0.1);
        m_clrAccentLight = Darker(accent, 0.05);
        m_clrAccentText = Darker(accent, 0.5);
    }
    else if (bDarkColumn)
    {
        m_clrAccentHilite = Scale(accent, 75);
        m_clrAccentLight = Scale(accent, 85);
        m_clrAccentText = Scale(accent, 140);
    }
    else
    {
        m_clrAccentHilite = Scale(accent, 140);
        m_clrAccentLight = Scale(accent, 115);
        m_clrAccentText = Scale(accent, 75);
    }
}

// The rows whose values differ by palette; the blue palette's own values follow at the end.
void CZUVIVisualManagerVS2012::UpdatePaletteColors()
{
    const CZUVIGlobalData& g = G();
    // Blue borrows the light column here, so the zeros passed as the blue value are never chosen.
    // UpdateBluePaletteColors later replaces the rows where blue differs.
    const PaletteStyle style = m_Style == Blue ? Light : m_Style;
    const COLORREF face = g.barFaceColor;
    const COLORREF shadow = g.barShadowColor;
    const COLORREF light = g.barLightColor;
    const COLORREF accent = m_clrAccent;

    m_clrGripper = ByPalette(style, RGB(70, 70, 74), RGB(90, 91, 93), 0);
    m_clrTextDisabled = ByPalette(style, g.barDarkShadowColor, shadow, 0);
    m_clrLightGrayText = ByPalette(style, Lighter(g.windowTextColor, 0.45), Darker(g.barTextColor, 0.35), 0);
    // Stored before m_clrMenuBorder, which is built from it: equal to it in the light column, a
    // lighter shade of it in the dark one.
    m_clrMenuSeparator = ByPalette(style, shadow, face, 0);
    m_clrBarBkgnd = light;
    m_clrBarGripper = face;
    m_clrAutoHideButtonHot = m_clrAccentText;
    m_clrToolbarBorder = m_clrToolbarButtonBorder = kNoColor;
    // m_clrHighlightBorder and m_clrCaptionButtonHot copy this value further down, so it has to be
    // set before them.
    m_clrHighlight = ByPalette(style, light, Darker(light, 0.1), 0);
    m_clrHighlightDn = accent;
    m_clrHighlightChecked = face;
    m_clrHighlightMenuItem = ByPalette(style, RGB(248, 249, 250), RGB(51, 51, 52), 0);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = g.barHighlightColor;
    m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = accent;
    m_clrMenuBkgnd = ByPalette(style, RGB(231, 232, 236), RGB(27, 27, 27), 0);
    m_clrHeader = m_clrMenuGradientEnd = light;
    m_clrPressedButtonBorder = accent;
    m_clrCaptionActive3 = accent;
    // Border and fill share one colour, so a highlighted area looks flat, without a visible edge.
    m_clrHighlightBorder = m_clrHighlight;
    m_clrControlBorder = ByPalette(style, Darker(face, 0.09), Lighter(face, 0.5), 0);
    m_clrMenuBorder = ByPalette(style, m_clrMenuSeparator, Lighter(m_clrMenuSeparator, 0.2), 0);
    m_clrControlBack = ByPalette(style, Lighter(face, 0.028), Darker(face, 0.1), 0);
    m_clrDialogBack = ByPalette(style, face, Lighter(face, 0.2), 0);
    m_clrAutoHideButton = ByPalette(style, shadow, light, 0);
    m_clrCaptionBarGradientDark = m_clrCaptionBarGradientLight = shadow;
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = face;
    m_clrSeparator = shadow;
    m_clrComboItemArea = ByPalette(style, light, Lighter(face, 0.15), 0);
    m_clrGrayGlyph = ByPalette(style, RGB(113, 113, 113), RGB(153, 153, 153), 0);
    // A light accent would be hard to see as a focus frame, so its darkened text variant stands in
    // for it.
    m_clrFocusedBorder = m_bIsAccentLight ? m_clrAccentText : accent;
    m_clrComboButtonBack = face;
    m_clrCaptionButtonPressed = m_clrHighlightDn;
    m_clrCaptionButtonHot = m_clrHighlight;
    m_clrTaskHotText = m_clrAccentText;
    m_clrFrameBack = m_clrAutoHideButton;
}

void CZUVIVisualManagerVS2012::UpdateBluePaletteColors()
{
    const CZUVIGlobalData& g = G();
    const COLORREF face = g.barFaceColor;
    // The chain gives one colour to the whole hot group, captions included; a different shade for
    // one member needs its own assignment after this.
    m_clrHighlight = m_clrHighlightMenuItem = m_clrHighlightGradientLight = m_clrHighlightGradientDark =
        m_clrCaptionActive3 = m_clrCaptionActive1 = m_clrCaptionActive2 = RGB(255, 240, 208);
    m_clrHighlightDn = m_clrHighlightChecked = m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark =
        RGB(255, 232, 166);
    m_clrMenuBkgnd = RGB(208, 215, 236);
    m_clrHeader = m_clrMenuGradientEnd = RGB(233, 236, 238);
    m_clrPressedButtonBorder = m_clrHighlightBorder = RGB(229, 195, 101);
    m_clrControlBorder = g.barDarkShadowColor;
    m_clrMenuBorder = RGB(155, 167, 183);
    m_clrControlBack = RGB(255, 255, 255);
    m_clrDialogBack = Lighter(face, 0.06);
    // The 2012 steps do not set the two inactive caption colours, so these rows pick up whatever
    // was stored in them earlier.
    m_clrAutoHideButton = m_clrCaptionBarGradientLight = m_clrCaptionInactive2;
    m_clrCaptionBarGradientDark = m_clrCaptionInactive1;
    m_clrComboItemArea = g.barLightColor;
    m_clrInactiveFrameBorder = m_clrMenuBorder;
    m_clrGridCaption = m_clrDialogHeader;
    // Copied again because UpdatePaletteColors took its copy while m_clrHighlightDn still held the
    // accent.
    m_clrCaptionButtonPressed = m_clrHighlightDn;
    m_clrCaptionButtonHot = Lightness(m_clrHighlight, 0.97);
    m_clrFrameBack = RGB(41, 58, 86);
    // Judged anew for the blue pressed colour: the lowest channel of RGB(255, 232, 166) is 166,
    // above 128, so the dark bar text is chosen.
    m_clrPressedText = AnyChannelAtMost(m_clrHighlightDn, 128) ? g.barHighlightColor : g.barTextColor;
    m_clrToolbarBorder = m_clrToolbarButtonBorder = RGB(220, 224, 236);
}

void CZUVIVisualManagerVS2012::UpdateSelectionColors()
{
    const CZUVIGlobalData& g = G();
    const COLORREF nearBlack = RGB(10, 10, 10);
    // On a dark theme the focused selection uses the accent's hilite variant and the unfocused one
    // a neutral bar colour, so only the focused one carries the accent.
    if (IsDarkTheme())
    {
        m_clrEditorSelectionFocusedBk = m_clrAccentHilite;
        m_clrEditorSelectionFocusedText = m_bIsAccentLight ? nearBlack : RGB(218, 218, 218);
        m_clrEditorSelectionBk = g.barLightColor;
        m_clrEditorSelectionText = g.barTextColor;
        return;
    }
    // Picks the text for a given background: the bar highlight colour on a dark one, the bar text
    // colour on a light one.
    const auto textOn = [&g](COLORREF back)
    { return CZUVIDrawManager::IsDarkColor(back) ? g.barHighlightColor : g.barTextColor; };
    m_clrEditorSelectionFocusedBk = Lightness(m_clrAccent, 0.87);
    // A light accent goes straight to near black; for a dark accent the text depends on the
    // brightened background, not on the accent itself.
    m_clrEditorSelectionFocusedText = m_bIsAccentLight ? nearBlack : textOn(m_clrEditorSelectionFocusedBk);
    m_clrEditorSelectionBk = Lightness(m_clrAccent, 0.95);
    m_clrEditorSelectionText = textOn(m_clrEditorSelectionBk);
}

// Rows that follow from the bar colours, the accent and the members stored before them.
void CZUVIVisualManagerVS2012::UpdateDerivedColors()
{
    // Reads m_clrCaptionInactive1, m_clrHighlightDn, m_clrMenuBorder and m_clrToolBarGradientDark,
    // so it has to run again whenever one of them changes, as the 2013 rebuild does.
    const CZUVIGlobalData& g = G();
    const COLORREF face = g.barFaceColor;
    m_clrToolBarDisabled = g.barHighlightColor;
    m_clrEditBackDisabled = face;
    m_clrHighlightBase = m_clrCaptionInactive1;
    m_clrBarGradientDark = m_clrBarGradientLight = face;
    m_clrPlannerWork = face;
    m_clrPlannerCell = g.barShadowColor;
    m_clrPlannerTodayFill = m_clrAccent;
    m_clrPlannerTodayBorder = m_clrAccentText;
    m_clrControlText = g.barTextColor;
    m_clrTabBack = face;
    // The dark palette goes by the accent flag, the others by the pressed fill. In the light
    // palette that fill is the accent, so RGB(0, 120, 215) leads to the white bar highlight colour
    // as text.
    if (m_Style == Dark)
        m_clrPressedText = m_bIsAccentLight ? RGB(10, 10, 10) : g.barTextColor;
    else
        m_clrPressedText = AnyChannelAtMost(m_clrHighlightDn, 128) ? g.barHighlightColor : g.barTextColor;
    m_clrRibbonBack = face;
    m_clrCaptionText = g.barTextColor;
    m_clrInactiveCaptionText = g.barDarkShadowColor;
    m_clrInactiveFrameBorder = m_clrMenuBorder;
    m_clrDialogHeader = g.barLightColor;
    if (!IsDarkTheme())
        m_clrDialogHeader = Darker(face, m_Style == Blue ? 0.1 : 0.05);
    // Must follow the dialog header rows, since the blue palette copies the finished header
    // colour.
    m_clrGridCaption = m_Style == Blue ? m_clrDialogHeader : m_clrToolBarGradientDark;
}

void CZUVIVisualManagerVS2012::RecolorGlyphs()
{
    // Recolours four variants of the shared glyph set. The one called Black carries the accent, or
    // its darker text variant when the accent is light, so it changes with the accent. Silver and
    // DarkGray, which menus also draw with, are left as they are.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(113, 113, 113));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Gray, m_clrGrayGlyph);
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Black, m_bIsAccentLight ? m_clrAccentText : m_clrAccent);
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::White, RGB(255, 255, 255));
}

void CZUVIVisualManagerVS2012::RecreateBrushes()
{
    const CZUVIGlobalData& g = G();
    const BOOL bBlue = m_Style == Blue;
    // Without a custom frame colour the brush is left with no handle, so a colour from an earlier
    // palette does not linger in it.
    m_brCustomFrame.DeleteObject();
    if (m_clrCustomFrame != kNoColor)
        m_brCustomFrame.CreateSolidBrush(m_clrCustomFrame);
    ResetBrush(m_brAccent, m_clrAccent);
    ResetBrush(m_brAccentHilite, m_clrAccentHilite);
    ResetBrush(m_brAccentLight, m_clrAccentLight);
    // Filled from the combo item area colour; m_clrBarBkgnd goes into m_brMenuButtonDropped
    // further down.
    ResetBrush(m_brBarBkgnd, m_clrComboItemArea);
    ResetBrush(m_brFrameBack, m_clrFrameBack);
    ResetBrush(m_brHighlight, m_clrHighlight);
    ResetBrush(m_brHighlightDn, m_clrHighlightDn);
    ResetBrush(m_brHighlightChecked, m_clrHighlightChecked);
    // The margin and the menu background follow the same choice, header colour for blue and menu
    // background otherwise, so the two brushes match. The member has to be set before its brush is
    // made.
    m_clrMenuImageMargin = bBlue ? m_clrHeader : m_clrMenuBkgnd;
    ResetBrush(m_brMenuImageMargin, m_clrMenuImageMargin);
    ResetPen(m_penHighlightBorder, m_clrHighlightBorder);
    ResetBrush(m_brMenuBkgnd, bBlue ? m_clrHeader : m_clrMenuBkgnd);
    ResetBrush(m_brTabBack, m_clrTabBack);
    ResetBrush(m_brGridCaption, m_clrGridCaption);
    ResetBrush(m_brMenuButtonDropped, m_clrBarBkgnd);
    ResetBrush(m_brMenuItemPressed, g.barLightColor);
    ResetPen(m_penSeparator, m_clrSeparator);
    ResetBrush(m_brHeader, m_clrHeader);
    ResetBrush(m_brDialogBack, m_clrDialogBack);
    ResetBrush(m_brGridSelection.brush, m_clrEditorSelectionFocusedBk);
    ResetBrush(m_brGridSelectionLight.brush, m_clrEditorSelectionBk);
    ResetBrush(m_brAutoHideButton, g.barFaceColor);
    ResetBrush(m_brDialogHeader, m_clrDialogHeader);
    ResetPen(m_penPlannerTodayBorder, m_clrPlannerTodayBorder);
    RecreateGripperBrushes();
    ResetBrush(m_brRibbonStatusBar, GetAccentColor());
    ResetBrush(m_brRibbonBack, m_clrRibbonBack);
    ResetBrush(m_brControlBack, m_clrControlBack);
    // This colour and m_clrLight have no brush here; they are refreshed in this step so that they
    // follow each rebuild.
    m_clrActiveFrameShadow = m_clrAccent;
    ResetBrush(m_brCaptionButtonHot, m_clrCaptionButtonHot);
    ResetBrush(m_brCaptionButtonPressed, m_clrCaptionButtonPressed);
    m_clrLight = g.barLightColor;
}

// One 4 x 4 pattern for both grippers: a clear pixel in the first column of row 0 and the third of
// row 2 (each row padded to a word).
void CZUVIVisualManagerVS2012::RecreateGripperBrushes()
{
    static const BYTE kRows[8] = {0x70, 0, 0xF0, 0, 0xD0, 0, 0xF0, 0};
    for (CBrush* pBrush : {&m_brGripperHorz, &m_brGripperVert})
    {
        CBitmap pattern;
        // A one-bit pattern carries no colours of its own. GDI paints its 0 bits in the text
        // colour and its 1 bits in the background colour of the target DC, so whoever fills with
        // these brushes decides both.
        pattern.CreateBitmap(4, 4, 1, 1, kRows);
        pBrush->DeleteObject();
        pBrush->CreatePatternBrush(&pattern);
    }
}

void CZUVIVisualManagerVS2013::OnUpdateBarColors()
{
    CZUVIVisualManagerVS2012::OnUpdateBarColors();
    // The light palette keeps the 2012 bar colours unchanged. Dark changes only barLightColor,
    // from which the highlight is mixed later; blue changes the highlight and light colours.
    if (!IsRich() || m_Style == Light)
        return;
    CZUVIGlobalData& g = G();
    if (m_Style == Dark)
        g.barLightColor = RGB(70, 70, 75);
    else
    {
        g.barHighlightColor = RGB(252, 252, 252);
        g.barLightColor = RGB(220, 224, 236);
    }
    ResetBrush(g.barFaceBrush, g.barFaceColor);
}

void CZUVIVisualManagerVS2013::OnUpdateAccentColors()
{
    CZUVIVisualManagerVS2012::OnUpdateAccentColors();
    const BOOL bDarkTheme = IsDarkTheme();
    // The 2012 pass chose the column by m_Style alone; here IsDarkTheme() decides, so the variants
    // are worked out once more.
    UpdateAccentVariants(bDarkTheme);
    const CZUVIGlobalData& g = G();
    m_clrLightGrayText = bDarkTheme ? Darker(g.barTextColor, 0.35) : Lighter(g.windowTextColor, 0.45);
    UpdateChangedColors();
    // The changed colours must come first, because this step reads them. In the blue palette, for
    // example, m_clrHighlightBase now takes the new m_clrCaptionInactive1, RGB(77, 96, 130).
    UpdateDerivedColors();
    // Repeated because the Black glyphs may use m_clrAccentText, which was recomputed above.
    RecolorGlyphs();
}

void CZUVIVisualManagerVS2013::UpdateChangedColors()
{
    const CZUVIGlobalData& g = G();
    const COLORREF face = g.barFaceColor;
    const COLORREF accent = m_clrAccent;
    const COLORREF light = g.barLightColor;
    const COLORREF hilite = g.barHighlightColor;
    const COLORREF shadow = g.barShadowColor;
    const COLORREF blueHot = RGB(253, 244, 191);
    const COLORREF bluePressed = RGB(255, 242, 157);
    const COLORREF blueCaption = RGB(77, 96, 130);

    // Unlike the 2012 table, m_Style is passed unchanged here, so the third value of each row
    // really is used for blue.
    m_clrTextDisabled = ByPalette(m_Style, g.barDarkShadowColor, shadow, RGB(128, 128, 128));
    // In the light palette accent index 0 has a fixed highlight, and other accents use a
    // brightened form of themselves. Several rows below copy the result, so this one stays ahead
    // of them.
    m_clrHighlight = ByPalette(m_Style, m_nAccentIndex == 0 ? RGB(201, 222, 245) : Lightness(accent, 0.9),
                               Darker(light, 0.1), blueHot);
    m_clrHighlightDn = ByPalette(m_Style, accent, accent, bluePressed);
    m_clrHighlightChecked = ByPalette(m_Style, face, face, blueHot);
    m_clrHighlightMenuItem = ByPalette(m_Style, m_clrHighlight, RGB(51, 51, 52), blueHot);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = ByPalette(m_Style, hilite, hilite, blueHot);
    m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = m_clrHighlightDn;
    m_clrMenuBkgnd = ByPalette(m_Style, RGB(246, 246, 246), RGB(27, 27, 27), RGB(234, 240, 255));
    m_clrMenuGradientEnd = ByPalette(m_Style, light, light, RGB(234, 240, 255));
    m_clrHeader = ByPalette(m_Style, light, light, RGB(242, 244, 254));
    m_clrPressedButtonBorder = ByPalette(m_Style, accent, accent, RGB(229, 195, 101));
    m_clrHighlightBorder = m_Style == Blue ? RGB(229, 195, 101) : m_clrHighlight;
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = ByPalette(m_Style, face, face, RGB(207, 214, 229));
    m_clrCaptionBarGradientDark = m_clrCaptionBarGradientLight = ByPalette(m_Style, shadow, shadow, blueCaption);
    m_clrComboItemArea = ByPalette(m_Style, hilite, Lighter(face, 0.15), hilite);
    m_clrComboButtonBack = ByPalette(m_Style, m_clrHighlight, face, m_clrHighlight);
    // The rows below have no light or dark value; for those palettes the members keep what the
    // 2012 pass stored.
    if (m_Style != Blue)
        return;
    m_clrCaptionActive1 = m_clrCaptionActive2 = m_clrCaptionActive3 = bluePressed;
    m_clrControlBack = hilite;
    m_clrCaptionInactive1 = m_clrCaptionInactive2 = blueCaption;
    m_clrAutoHideButtonHot = accent;
    m_clrAutoHideButton = blueCaption;
}

void CZUVIVisualManagerVS2019::OnUpdateBarColors()
{
    CZUVIVisualManagerVS2013::OnUpdateBarColors();
    // Replaces all six colours, including the two that 2013 has just changed for blue, and remakes
    // the face brush along with them.
    if (IsRich() && m_Style == Blue)
        StoreBarColors({RGB(204, 213, 240), RGB(30, 30, 30), RGB(188, 199, 221), RGB(247, 249, 254), RGB(148, 166, 202),
                        RGB(226, 231, 245)});
}

void CZUVIVisualManagerVS2019::OnUpdateAccentColors()
{
    CZUVIVisualManagerVS2013::OnUpdateAccentColors();
    // Cleared for every palette before blue sets them again. Otherwise a switch from blue to light
    // or dark would keep the blue captions and combo border, as the parent steps here do not write
    // these members.
    m_clrActivePaneCaption = m_clrInactivePaneCaption = m_clrComboHotBorder = kNoColor;
    if (IsRich() && m_Style == Blue)
        UpdateBluePalette();
}

void CZUVIVisualManagerVS2019::UpdateBluePalette()
{
    const CZUVIGlobalData& g = G();
    const COLORREF face = g.barFaceColor;
    const COLORREF shadow = g.barShadowColor;
    const COLORREF hilite = g.barHighlightColor;
    const COLORREF caption = RGB(93, 107, 153);

    // Takes back the toolbar border colour that the 2012 blue step has set.
    m_clrToolbarBorder = m_clrToolbarButtonBorder = kNoColor;
    // Separator, menu border and highlight border all become the bar shadow, RGB(188, 199, 221),
    // so the frame around a highlighted disabled item uses it too.
    m_clrMenuSeparator = m_clrPressedButtonBorder = m_clrHighlightBorder = m_clrMenuBorder = m_clrAutoHideButtonHot =
        m_clrPlannerCell = shadow;
    m_clrBarBkgnd = g.barLightColor;
    m_clrBarGripper = face;
    m_clrTextDisabled = RGB(128, 128, 128);
    m_clrHighlightChecked = m_clrHighlightMenuItem = RGB(180, 200, 255);
    m_clrHighlight = RGB(229, 235, 255);
    // Pressed and active parts turn white here, which is why m_clrPressedText is set directly to
    // the dark bar text further down.
    m_clrHighlightDn = m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = m_clrCaptionActive1 =
        m_clrCaptionActive2 = m_clrCaptionActive3 = m_clrCaptionButtonPressed = RGB(255, 255, 255);
    m_clrHighlightGradientLight = m_clrHighlightGradientDark = RGB(240, 249, 255);
    m_clrMenuBkgnd = m_clrMenuGradientEnd = m_clrHeader = RGB(233, 238, 255);
    m_clrControlBorder = RGB(189, 196, 209);
    m_clrControlBack = m_clrToolBarDisabled = m_clrComboItemArea = hilite;
    m_clrDialogBack = Lighter(g.barLightColor, 0.02);
    // m_clrHighlightBase and m_clrFrameBack are set together with the captions, because the
    // derived colours are not run again after this step.
    m_clrCaptionInactive1 = m_clrCaptionInactive2 = m_clrCaptionBarGradientDark = m_clrCaptionBarGradientLight =
        m_clrHighlightBase = m_clrFrameBack = caption;
    m_clrAutoHideButton = RGB(62, 82, 123);
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = m_clrEditBackDisabled = m_clrBarGradientDark =
        m_clrBarGradientLight = m_clrPlannerWork = m_clrTabBack = m_clrDialogHeader = m_clrGridCaption = face;
    m_clrPlannerTodayFill = m_clrAccent;
    m_clrPlannerTodayBorder = m_clrAccentText;
    m_clrControlText = m_clrCaptionText = m_clrPressedText = g.barTextColor;
    m_clrInactiveCaptionText = g.barDarkShadowColor;
    // Relies on m_clrMenuBorder from the top of this method, just as the combo button row below
    // relies on m_clrHighlight.
    m_clrInactiveFrameBorder = m_clrMenuBorder;
    m_clrComboButtonBack = m_clrHighlight;
    m_clrRibbonBack = Lighter(face, 0.03);
    m_clrActivePaneCaption = RGB(245, 204, 132);
    m_clrInactivePaneCaption = RGB(64, 86, 141);
    m_clrHotTabDark = m_clrHotTab = RGB(187, 198, 241);
    m_clrCaptionButtonHot = RGB(248, 249, 255);
    m_clrComboHotBorder = RGB(229, 195, 101);

    // Overrides the parent's recolouring: Black becomes a fixed dark grey and no longer follows
    // the accent, and Gray ends up the same as Plain.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Plain, RGB(113, 113, 113));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Gray, RGB(113, 113, 113));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Black, RGB(50, 50, 50));
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::White, RGB(255, 255, 255));
}
