// Colour sets the Visual Studio 2012 family hands to controls that paint themselves: the calendar
// takes the bar colours with the accent for its selection.

#include "uilib/themes/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/ZUVICalendar.h"
#include "uilib/controls/ZUVICalendarColors.h"
#include "uilib/core/ZUVIGlobalData.h"

namespace
{
BOOL IsThemedCalendar(const CZUVICalendar* pCalendar)
{
    return pCalendar != nullptr && pCalendar->IsThemeLook();
}

BOOL IsDisabledCalendar(CZUVICalendar* pCalendar)
{
    // IsWindowEnabled needs a live window, so the handle is tested first. A calendar that is null
    // or has no window yet counts as not disabled.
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
    // One channel below 129 is enough to make the highlight count as dark: RGB(0, 122, 204) gets
    // white text on the selection, RGB(201, 222, 245) gets black.
    const BOOL bDarkHilite =
        GetRValue(m_clrAccentHilite) < 129 || GetGValue(m_clrAccentHilite) < 129 || GetBValue(m_clrAccentHilite) < 129;
    colors.m_clrCaption = g.barFaceColor;
    colors.m_clrCaptionText = g.barTextColor;
    colors.m_clrSelected = m_clrAccentHilite;
    colors.m_clrSelectedText = bDarkHilite ? RGB(255, 255, 255) : RGB(0, 0, 0);
    colors.m_clrTodayBorder = m_clrAccentText;
    if (IsThemedCalendar(pCalendar))
        SetThemedCalendarColors(colors);
    // This comes after the themed colours because both set m_clrText and m_clrLine, and the
    // disabled greys have to win.
    if (IsDisabledCalendar(pCalendar))
    {
        colors.m_clrCaptionText = g.grayTextColor;
        colors.m_clrSelectedText = g.grayTextColor;
        colors.m_clrText = g.grayTextColor;
        colors.m_clrLine = g.barShadowColor;
    }
}

void CZUVIVisualManagerVS2012::SetThemedCalendarColors(CZUVICalendarColors& colors) const
{
    colors.m_clrBackground = m_clrControlBack;
    colors.m_clrText = ZUVIGlobalData.barTextColor;
    colors.m_clrLine = m_clrSeparator;
}

// Handles just the blue style of a rich palette. It starts from the 2003 colours and lays the
// themed back, text and line colours over them; other styles and poorer palettes go to the 2013
// version.
void CZUVIVisualManagerVS2019::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    if (!IsRich() || m_Style != Blue)
    {
        CZUVIVisualManagerVS2013::GetCalendarColors(pCalendar, colors);
        return;
    }
    CZUVIVisualManager2003::GetCalendarColors(pCalendar, colors);
    if (IsThemedCalendar(pCalendar))
        SetThemedCalendarColors(colors);
}
