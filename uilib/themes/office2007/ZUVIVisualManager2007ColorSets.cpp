// The colour sets the Office 2007 theme hands to controls that paint themselves: the month calendar,
// charts, gauges, the toggle switch and the tile view take the style's caption bar, combo button,
// header and ribbon colours.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

namespace
{
constexpr int kGradientVertical = 1;
constexpr int kGradientRadial = 3;

// Recovers the colour from a GDI brush, and returns kNoColor for a null handle or one that
// GetObject cannot read. The colour field is meaningful for solid and hatched brushes.
COLORREF Office2007BrushColor(HBRUSH hBrush)
{
    LOGBRUSH brush{};
    if (hBrush == nullptr || ::GetObject(hBrush, sizeof(brush), &brush) == 0)
        return kNoColor;
    return brush.lbColor;
}
}  // namespace

// The 2003 manager fills the set first and this theme overwrites only some entries, so the rest
// keep their 2003 values. The steps then go from general to specific: style, themed look, disabled
// window.
void CZUVIVisualManager2007::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    CZUVIVisualManager2003::GetCalendarColors(pCalendar, colors);
    if (!IsStyleInForce())
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_clrCaption = m_clrCaptionBarGradientDark;
    colors.m_clrCaptionText = m_clrCaptionBarText;
    colors.m_clrSelected = m_clrHighlightGradientDark;
    colors.m_clrSelectedText = m_clrOutlookPageTextHighlighted;
    // Without a calendar its look and enabled state cannot be asked, so only the caption and
    // selection colours above are replaced.
    if (pCalendar == nullptr)
        return;
    const BOOL themed = pCalendar->IsThemeLook();
    if (themed)
    {
        // The colour set holds a plain colour, so the dialog brush is reduced to one; kNoColor
        // results if it cannot be read.
        colors.m_clrBackground = Office2007BrushColor(GetDialogBackgroundBrush(nullptr));
        // The days lie on the light dialog fill, where the bar text of a dark scheme is white.
        colors.m_clrText = m_clrToolBarBtnText;
        colors.m_clrInactiveText = m_clrToolBarBtnTextDisabled;
        colors.m_clrLine = m_clrToolBarBottomLine;
    }
    // Must come after the themed block, because it replaces the text colour set there. The window
    // test keeps IsWindowEnabled from being called on a calendar that has no window.
    if (::IsWindow(pCalendar->GetSafeHwnd()) && !pCalendar->IsWindowEnabled())
    {
        colors.m_clrCaptionText = g.grayTextColor;
        colors.m_clrSelectedText = g.grayTextColor;
        // A themed calendar greys its day text with the bar's shadow colour, and an unthemed one
        // with the system-wide grey text colour.
        colors.m_clrText = themed ? g.barShadowColor : g.grayTextColor;
    }
}

// Only the background and axis colours change here; the other chart colours stay as the base class
// left them.
void CZUVIVisualManager2007::GetChartColors(CZUVIChartColors& colors)
{
    CZUVIVisualManager2003::GetChartColors(colors);
    if (!IsStyleInForce())
        return;
    colors.m_clrBackground = CZUVIColor(ZUVIGlobalData.barLightColor);
    colors.m_clrAxis = CZUVIColor(m_clrRibbonPanelText);
}

void CZUVIVisualManager2007::GetCircularGaugeColors(CZUVICircularGaugeColors& colors)
{
    CZUVIVisualManager2003::GetCircularGaugeColors(colors);
    if (!IsStyleInForce())
        return;
    colors.m_brText.SetColor(CZUVIColor(CZUVIDrawManager::ColorMakeLighter(m_clrCaptionBarText, 0.3)));
    // Copies the cap outline that the base call has just filled in, so this line depends on that
    // call coming first.
    colors.m_brPointerOutline.CopyFrom(colors.m_brCapOutline);
    colors.m_brPointer.SetColors(CZUVIColor(m_clrComboBtnStart), CZUVIColor(m_clrComboBtnFinish), kGradientRadial);
}

void CZUVIVisualManager2007::GetLinearGaugeColors(CZUVILinearGaugeColors& colors)
{
    CZUVIVisualManager2003::GetLinearGaugeColors(colors);
    if (!IsStyleInForce())
        return;
    colors.m_brText.SetColor(CZUVIColor(CZUVIDrawManager::ColorMakeLighter(m_clrCaptionBarText, 0.3)));
    // Unlike the circular gauge, the outline comes from the caption text colour, here without the
    // lightening applied to the gauge's own text.
    colors.m_brPointerOutline.SetColor(CZUVIColor(m_clrCaptionBarText));
    colors.m_brPointer.SetColors(CZUVIColor(m_clrComboBtnStart), CZUVIColor(m_clrComboBtnFinish), kGradientRadial);
}

// Starts from the base colours and then follows one of two paths: fixed colours for the system
// look, or the scheme's combo button colours. On the second path the outline and the off fill are
// not touched and keep their base values.
void CZUVIVisualManager2007::GetSwitchColors(CZUVISwitchColors& colors, BOOL bHorizontalGradient)
{
    CZUVIVisualManager2003::GetSwitchColors(colors, bHorizontalGradient);
    if (!IsStyleInForce())
        return;
    // The system look keeps its own light-blue switch whatever the scheme.
    if (colors.m_bSystemLook)
    {
        colors.m_brFillOutline.SetColor(CZUVIColor(RGB(151, 179, 203)));
        colors.m_brFillOff.SetColor(CZUVIColor(RGB(255, 255, 255)));
        colors.m_brFillOn.SetColor(CZUVIColor(RGB(66, 172, 255)));
        return;
    }
    // The caller chooses the gradient's direction, and the thumb and the on fill share it so that
    // their shading runs the same way.
    const int nGradient = bHorizontalGradient ? CZUVIBrush::kGradientHorizontal : kGradientVertical;
    colors.m_brThumb.SetColors(CZUVIColor(m_clrComboBtnStart), CZUVIColor(m_clrComboBtnFinish), nGradient);
    colors.m_brLabelOff.SetColor(CZUVIColor(ZUVIGlobalData.barTextColor));
    colors.m_brLabelOn.SetColor(CZUVIColor(m_clrMenuTextHighlighted));
    colors.m_brFillOn.SetColors(CZUVIColor(m_clrComboBtnHighlightedStart), CZUVIColor(m_clrComboBtnHighlightedFinish),
                                nGradient);
}

void CZUVIVisualManager2007::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    CZUVIVisualManager2003::GetWinUITilesColors(colors);
    if (!IsStyleInForce())
        return;
    colors.m_brFill.SetColor(CZUVIColor(ZUVIGlobalData.barLightColor));
    // The normal tile runs from finish to start, while the highlighted tile below runs from start
    // to finish. Keep the argument order in mind when changing either.
    colors.m_brTile.SetColors(CZUVIColor(m_clrHeaderNormalFinish), CZUVIColor(m_clrHeaderNormalStart),
                              kGradientVertical);
    colors.m_clrBorder = CZUVIColor(m_clrHeaderNormalBorder);
    // Hot and focused tiles share one border colour, so the border alone does not tell them apart.
    colors.m_clrBorderHot = CZUVIColor(m_clrHeaderHighlightedBorder);
    colors.m_clrBorderFocused = CZUVIColor(m_clrHeaderHighlightedBorder);
    colors.m_brTileHighlighted.SetColors(CZUVIColor(m_clrHeaderHighlightedStart),
                                         CZUVIColor(m_clrHeaderHighlightedFinish), kGradientVertical);
    colors.m_clrTileText = CZUVIColor(m_clrRibbonPanelBtnText);
    colors.m_clrCaptionText = CZUVIColor(ZUVIGlobalData.barTextColor);
}
