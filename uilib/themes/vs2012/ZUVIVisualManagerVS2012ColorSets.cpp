// Colour sets the Visual Studio 2012 family hands to controls that paint themselves: the calendar
// takes the bar colours with the accent for its selection, gauges and switches the control back
// colour with accent pointers and fills, info boxes a pale yellow or the dark control back, charts
// the bar colours with a faint shading.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"

namespace
{
// A null calendar counts as not themed, so both GetCalendarColors overrides can pass their pointer
// on unchecked.
BOOL IsThemedCalendar(const CZUVICalendar* pCalendar)
{
    return pCalendar != nullptr && pCalendar->IsThemeLook();
}

// The two-colour brushes of gauge frames and tick marks.
void SetFaceGradient(CZUVIBrush& brush)
{
    brush.SetColors(CZUVIColor(ZUVIGlobalData.barFaceColor), CZUVIColor(ZUVIGlobalData.barHighlightColor), 3);
}

BOOL IsDisabledCalendar(CZUVICalendar* pCalendar)
{
    // The tests run in this order because IsWindowEnabled needs a live window handle. A null
    // calendar, or one whose window does not exist, counts as enabled and keeps its normal
    // colours.
    return pCalendar != nullptr && ::IsWindow(pCalendar->GetSafeHwnd()) && !pCalendar->IsWindowEnabled();
}
}  // namespace

void CZUVIVisualManagerVS2012::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    if (!IsRich() || m_Style == Blue)
    {
        CZUVIVisualManagerVS2010::GetCalendarColors(pCalendar, colors);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // One channel below 129 is enough to make the highlight count as dark. RGB(0, 122, 204) has
    // red 0 and gets white selected text, while RGB(200, 200, 200) passes all three tests and gets
    // black.
    const BOOL bDarkHilite =
        GetRValue(m_clrAccentHilite) < 129 || GetGValue(m_clrAccentHilite) < 129 || GetBValue(m_clrAccentHilite) < 129;
    colors.m_clrCaption = g.barFaceColor;
    colors.m_clrCaptionText = g.barTextColor;
    colors.m_clrSelected = m_clrAccentHilite;
    colors.m_clrSelectedText = bDarkHilite ? RGB(255, 255, 255) : RGB(0, 0, 0);
    colors.m_clrTodayBorder = m_clrAccentText;
    // The themed colours must be set before the disabled check. Both write m_clrText and
    // m_clrLine, so in the reverse order a disabled themed calendar would lose its grey text and
    // shadow-coloured lines.
    if (IsThemedCalendar(pCalendar))
        SetThemedCalendarColors(colors);
    if (IsDisabledCalendar(pCalendar))
    {
        colors.m_clrCaptionText = g.grayTextColor;
        colors.m_clrSelectedText = g.grayTextColor;
        colors.m_clrText = g.grayTextColor;
        colors.m_clrLine = g.barShadowColor;
    }
}

// The chart's own selection colour stays; the dark palette also gives the shading pair.
void CZUVIVisualManagerVS2012::GetChartColors(CZUVIChartColors& colors)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::GetChartColors(colors);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDarkPalette = IsDarkPalette();
    const COLORREF text = bDarkPalette ? Darker(g.barTextColor, 0.4) : g.barTextColor;
    const COLORREF background = bDarkPalette ? g.barFaceColor : g.barHighlightColor;
    // The axis has three cases: the dark palette reuses the already darkened text colour, another
    // dark theme takes barLightColor, and the rest take barDarkShadowColor.
    COLORREF axis = text;
    if (!bDarkPalette)
        axis = IsDarkTheme() ? g.barLightColor : g.barDarkShadowColor;
    colors.m_clrText = CZUVIColor(text);
    colors.m_clrBackground = CZUVIColor(background);
    colors.m_clrAxis = CZUVIColor(axis);
    // Outside the dark palette the plot area gets the same colour as the chart background, so the
    // two merge.
    colors.m_clrPlot = CZUVIColor(bDarkPalette ? Darker(g.barLightColor, 0.2) : background);
    if (bDarkPalette)
    {
        colors.m_clrGradientFirst = CZUVIColor(g.barLightColor);
        colors.m_clrGradientSecond = CZUVIColor(g.barHighlightColor);
        colors.m_dblRatio = 0.2;
        return;
    }
    // Only the ratio is written on this path. The two gradient colours stay as the caller passed
    // them in, so the ratio applies to whatever they already hold.
    colors.m_dblRatio = IsDarkTheme() ? 0.04 : 0.08;
}

void CZUVIVisualManagerVS2012::SetThemedCalendarColors(CZUVICalendarColors& colors) const
{
    // The 2012 and 2019 calendar overrides share this step. It overwrites text and line colours,
    // so it has to follow any base call that fills the same structure.
    colors.m_clrBackground = m_clrControlBack;
    colors.m_clrText = ZUVIGlobalData.barTextColor;
    colors.m_clrLine = m_clrSeparator;
}

void CZUVIVisualManagerVS2019::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    // This override handles just the rich Blue style. Everything else goes up to the 2013 class.
    if (!IsRich() || m_Style != Blue)
    {
        CZUVIVisualManagerVS2013::GetCalendarColors(pCalendar, colors);
        return;
    }
    // The qualified call goes straight to the 2003 base and bypasses the overrides between. The
    // 2012 one would send the Blue style to the 2010 class instead.
    CZUVIVisualManager2003::GetCalendarColors(pCalendar, colors);
    if (IsThemedCalendar(pCalendar))
        SetThemedCalendarColors(colors);
}

// The colours both gauge kinds take alike; the circular one adds its cap.
template <class GaugeColors>
void CZUVIVisualManagerVS2012::SetGaugeColors(GaugeColors& colors)
{
    // GaugeColors can be any type that has the brush members named below. The template body sits
    // in this source file, so it is instantiated for the callers here; a caller in another source
    // file would need the definition moved to a header or an explicit instantiation.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_brFill.SetColor(CZUVIColor(m_clrControlBack));
    colors.m_brText.SetColor(CZUVIColor(m_Style == Dark ? Darker(g.barTextColor, 0.4) : g.barTextColor));
    colors.m_brPointerOutline.SetColor(CZUVIColor(m_clrAccentText));
    colors.m_brPointer.SetColor(CZUVIColor(m_clrAccent));
    colors.m_brFrameOutline.SetColor(CZUVIColor(g.barDarkShadowColor));
    SetFaceGradient(colors.m_brFrame);
    SetFaceGradient(colors.m_brTickMark);
    colors.m_brTickMarkOutline.SetColor(CZUVIColor(g.barDarkShadowColor));
}

void CZUVIVisualManagerVS2012::GetCircularGaugeColors(CZUVICircularGaugeColors& colors)
{
    // The base class fills the structure first, and the rich look then replaces selected brushes.
    // Members not touched afterwards, and the whole set when the look is not rich, keep the base
    // values.
    CZUVIVisualManagerVS2010::GetCircularGaugeColors(colors);
    if (!IsRich())
        return;
    SetGaugeColors(colors);
    colors.m_brCapOutline.SetColor(CZUVIColor(ZUVIGlobalData.barDarkShadowColor));
    colors.m_brCap.SetColor(CZUVIColor(ZUVIGlobalData.barLightColor));
}

void CZUVIVisualManagerVS2012::GetLinearGaugeColors(CZUVILinearGaugeColors& colors)
{
    CZUVIVisualManagerVS2010::GetLinearGaugeColors(colors);
    if (IsRich())
        SetGaugeColors(colors);
}

void CZUVIVisualManagerVS2012::GetSwitchColors(CZUVISwitchColors& colors, BOOL bHorizontalGradient)
{
    CZUVIVisualManagerVS2010::GetSwitchColors(colors, bHorizontalGradient);
    // m_bSystemLook is read after the base call, so a change made there counts. Blue keeps the
    // base colours just for the system look; a Blue switch without it still gets the accent fill
    // below.
    if (!IsRich() || (colors.m_bSystemLook && m_Style == Blue))
        return;
    // A light accent is swapped for the accent text colour. The same value feeds the label
    // contrast further down, so fill and label stay matched.
    const COLORREF clrOn = m_bIsAccentLight ? m_clrAccentText : m_clrAccent;
    colors.m_brFillOn.SetColor(CZUVIColor(clrOn));
    // The system look takes separate off-fill and outline brushes, while the other look takes one
    // common fill and a label brush. The early return keeps the two sets apart.
    if (colors.m_bSystemLook)
    {
        colors.m_brFillOff.SetColor(CZUVIColor(m_clrControlBack));
        colors.m_brFillOutline.SetColor(CZUVIColor(ZUVIGlobalData.barDarkShadowColor));
        return;
    }
    colors.m_brFill.SetColor(CZUVIColor(m_clrControlBack));
    colors.m_brLabelOn.SetColor(CZUVIColor(Contrast(clrOn)));
}

void CZUVIVisualManagerVS2012::GetInfoBoxColors(CZUVIInfoBoxCtrl* pInfoBox, COLORREF& clrBackground, COLORREF& clrText,
                                                COLORREF& clrBorder, COLORREF& clrLink)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::GetInfoBoxColors(pInfoBox, clrBackground, clrText, clrBorder, clrLink);
        return;
    }
    // RGB() leaves the top byte zero, so this marker cannot collide with a real colour: black is
    // 0x00000000 and is kept as a caller's choice.
    constexpr COLORREF kUnset = 0xFF000000;
    const BOOL bDark = IsDarkTheme();
    // Each colour is tested on its own. If the caller presets clrText to RGB(255, 0, 0) and leaves
    // the other three at kUnset, the red text survives and the other three are filled in.
    if (clrBackground == kUnset)
        clrBackground = bDark ? m_clrControlBack : RGB(252, 245, 195);
    if (clrText == kUnset)
        clrText = ZUVIGlobalData.barTextColor;
    if (clrBorder == kUnset)
        clrBorder = bDark ? m_clrSeparator : RGB(220, 220, 220);
    if (clrLink == kUnset)
        clrLink = bDark ? m_clrAccentText : ZUVIGlobalData.hotLightColor;
}
