// The base look of property lists, splitters, inactive caption area, date-time button, colour sets, light-box button.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/chart/model/ZUVIChartColors.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

namespace
{
// The dark end of the gauge gradients, with PropListGaugeFacePale as the other end. Both derive
// from the bar face colour at the time of the call, so colours fetched earlier don't follow a
// later change of the global one.
CZUVIColor PropListGaugeFaceDark()
{
    return CZUVIColor(CZUVIDrawManager::ColorMakeDarker(ZUVIGlobalData.barFaceColor, .1));
}

CZUVIColor PropListGaugeFacePale()
{
    return CZUVIColor(CZUVIDrawManager::SetColorLightness(ZUVIGlobalData.barFaceColor, .97));
}

// A list in either of its themed looks takes the bar colours; a plain one the button colours.
bool PropListUsesBarColors(const CZUVIPropList* pPropList)
{
    // A null list counts as a plain one and gets the button colours. The face, line and text
    // choices below all go through this test, which keeps them in step with each other.
    return pPropList != nullptr && (pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors());
}

COLORREF PropListFace(const CZUVIPropList* pPropList)
{
    return PropListUsesBarColors(pPropList) ? ZUVIGlobalData.barFaceColor : ZUVIGlobalData.buttonFaceColor;
}

// Returns a reference to a shared global brush, not a copy. Callers may fill with it but must not
// change or delete it.
CBrush& PropListFaceBrush(const CZUVIPropList* pPropList)
{
    return PropListUsesBarColors(pPropList) ? ZUVIGlobalData.barFaceBrush : ZUVIGlobalData.buttonFaceBrush;
}

// The brushes that round and linear gauges share, by the same names in both colour sets.
template <typename GaugeColors>
void PropListSetGaugeColors(GaugeColors& colors)
{
    // The members are looked up when the template is compiled, so a colour set passed here must
    // have every brush named below. Renaming one in either gauge class breaks the build and not
    // the look.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIColor dark(CZUVIDrawManager::ColorMakeDarker(g.barShadowColor, .2));
    // The pointer and its outline share one colour, so the outline doesn't stand out.
    colors.m_brPointer.SetColor(CZUVIColor(g.highlightColor));
    colors.m_brPointerOutline.SetColor(CZUVIColor(g.highlightColor));
    colors.m_brText.SetColor(CZUVIColor(CZUVIDrawManager::ColorMakeLighter(g.barTextColor, .5)));
    colors.m_brFrame.SetColors(CZUVIColor(g.barShadowColor), CZUVIColor(g.barHighlightColor), 3);
    colors.m_brFrameOutline.SetColor(dark);
    colors.m_brFill.SetColors(PropListGaugeFaceDark(), PropListGaugeFacePale(), 3);
    colors.m_brTickMark.SetColors(CZUVIColor(g.barFaceColor), CZUVIColor(g.barHighlightColor), 3);
    colors.m_brTickMarkOutline.SetColor(dark);
}

// The colours of the system's own switch: its accent, off track and outline.
void PropListSetSystemSwitchColors(CZUVISwitchColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL highContrast = g.IsHighContrastMode();
    // Limits the fixed colours to Windows 8 and 8.1. High contrast is ruled out first, so the
    // user's own scheme is not overridden by constants.
    if (!highContrast && g.isWin8OrLater && !g.isWin10OrLater)
    {
        colors.m_brFillOutline.SetColor(CZUVIColor(RGB(151, 179, 203)));
        colors.m_brFillOn.SetColor(CZUVIColor(RGB(66, 172, 255)));
        colors.m_brFillOff.SetColor(CZUVIColor(RGB(255, 255, 255)));
        return;
    }
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    // The system highlight is moved away from its own extreme: a dark one is made lighter, a light
    // one darker. This applies under high contrast too, where only the off track and the outline
    // switch to other colours.
    colors.m_brFillOn.SetColor(CZUVIColor(CZUVIDrawManager::IsDarkColor(highlight)
                                              ? CZUVIDrawManager::ColorMakeLighter(highlight, .5)
                                              : CZUVIDrawManager::ColorMakeDarker(highlight, .5)));
    colors.m_brFillOff.SetColor(CZUVIColor(highContrast ? g.barWindowColor : g.barHighlightColor));
    colors.m_brFillOutline.SetColor(CZUVIColor(highContrast ? g.windowTextColor : g.barDarkShadowColor));
}

void PropListSetFaceSwitchColors(CZUVISwitchColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_brFillOutline.SetColor(CZUVIColor(g.barShadowColor));
    colors.m_brThumbOutline.SetColor(CZUVIColor(g.barDarkShadowColor));
    colors.m_brThumb.SetColor(CZUVIColor(g.barShadowColor));
    colors.m_brFillOn.SetColor(CZUVIColor(g.highlightColor));
    colors.m_brFillOff.SetColor(CZUVIColor(g.barFaceColor));
    // Each label colour is derived from the track it stands on, the on label from the on fill and
    // the off label from the off fill. If you change a fill above, change the matching argument
    // here, or the label may become hard to read.
    colors.m_brLabelOn.SetColor(CZUVIColor(CZUVIDrawManager::GetContrastColor(g.highlightColor, kNoColor)));
    colors.m_brLabelOff.SetColor(CZUVIColor(CZUVIDrawManager::GetContrastColor(g.barFaceColor, kNoColor)));
    colors.m_brFill.SetColor(CZUVIColor(g.barLightColor));
    colors.m_brFocus.SetColor(CZUVIColor(g.barShadowColor));
}
}  // namespace

int CZUVIVisualManager::GetOptionalMetric()
{
    return 0;
}

COLORREF CZUVIVisualManager::OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList*, CRect rect,
                                                           COLORREF& clrBackground)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    clrBackground = ZUVIGlobalData.barWindowColor;
    return ZUVIGlobalData.windowTextColor;
}

// The null case is handled here because PropListFaceBrush would treat a null list as a plain one
// and return the button brush.
void CZUVIVisualManager::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    // Without a list the commands area sits in a bar.
    pDC->FillRect(rect, pPropList == nullptr ? &ZUVIGlobalData.barFaceBrush : &PropListFaceBrush(pPropList));
}

// Fills the selected row and returns its text colour. Focus decides the fill: the highlight brush
// with it, the list's ordinary face without it. A disabled property gets grey text in both cases,
// and a null property counts as enabled.
COLORREF CZUVIVisualManager::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                        CRect rect, BOOL bFocused)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const bool disabled = pProp != nullptr && !pProp->IsEnabled();
    if (bFocused)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return disabled ? g.grayTextColor : g.highlightTextColor;
    }
    pDC->FillRect(rect, &PropListFaceBrush(pPropList));
    if (disabled)
        return g.grayTextColor;
    return PropListUsesBarColors(pPropList) ? g.barTextColor : g.buttonTextColor;
}

// The same face that fills the expand box area and an unfocused selected row, so the three blend
// into one surface.
COLORREF CZUVIVisualManager::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    return PropListFace(pPropList);
}

COLORREF CZUVIVisualManager::GetPropListLineColor(CZUVIPropList* pPropList)
{
    return PropListUsesBarColors(pPropList) ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.buttonDarkShadowColor;
}

COLORREF CZUVIVisualManager::GetPropListDisabledTextColor(CZUVIPropList*)
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::GetPropListGroupTextColor(CZUVIPropList*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetPropListCommandTextColor(CZUVIPropList*)
{
    return ZUVIGlobalData.hotLightColor;
}

void CZUVIVisualManager::OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList*, BOOL, BOOL bEnabled,
                                                   BOOL bPressed, BOOL bHighlighted)
{
    // The themed drawing is tried first. Only when it reports that it drew nothing does the plain
    // drawing below run.
    if (DrawComboDropButtonThemed(pDC, rect))
        return;
    // A temporary button, there because OnDrawComboDropButton takes one. It lives only for this
    // call. The state is passed as disabled and not enabled, hence the negation.
    CZUVIToolbarComboBoxButton button;
    OnDrawComboDropButton(pDC, rect, !bEnabled, bPressed, bHighlighted, &button);
}

COLORREF CZUVIVisualManager::OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList*, BOOL bBarLook,
                                                        BOOL bEnabled, BOOL bPressed, BOOL bHighlighted)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (HTHEME hTheme = GetThemeHandle(ThemeButton); hTheme != nullptr)
    {
        // The order of the tests sets the priority: disabled, then pressed, then highlighted. An
        // enabled button that is both pressed and highlighted gets 3, and one that is disabled
        // gets 4 whatever else is set.
        const int state = !bEnabled ? 4 : bPressed ? 3 : bHighlighted ? 2 : 1;
        DrawThemePart(ThemeButton, pDC, 1, state, rect);
        COLORREF text = kNoColor;
        // The function pointer can be null even when a theme is open, so it is tested before the
        // call. On failure the colour is set again, in case the call had already written to it,
        // and the caller receives kNoColor.
        if (m_pfnGetThemeColor == nullptr || FAILED(m_pfnGetThemeColor(hTheme, 1, state, 3803, &text)))
            text = kNoColor;
        return text;
    }
    pDC->FillRect(rect, bBarLook ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.buttonFaceBrush);
    CZUVIToolbarButton button;
    // Here the state numbers differ from the themed ones: 1 is pressed, 2 highlighted and 0
    // neither. Pressed wins again.
    OnDrawButtonBorder(pDC, &button, rect, bPressed ? 1 : bHighlighted ? 2 : 0);
    return bEnabled ? g.barTextColor : g.grayTextColor;
}

// Fills with the list's face and returns the shadow colour of the same family, bar or button, so
// that whatever is drawn in it fits the fill.
COLORREF CZUVIVisualManager::OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    pDC->FillRect(rect, &PropListFaceBrush(pPropList));
    return PropListUsesBarColors(pPropList) ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonShadowColor;
}

COLORREF CZUVIVisualManager::OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    return OnFillPropListExpandBoxArea(pDC, pPropList, rect);
}

void CZUVIVisualManager::OnDrawPropListExpandBox(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    // The ellipse doesn't reach the corners of the rectangle, so the area is filled first. The
    // returned colour isn't needed here.
    OnFillPropListExpandBoxArea(pDC, pPropList, rect);
    rect.DeflateRect(2, 2);
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect,
                   PropListUsesBarColors(pPropList) ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.barWindowColor,
                   ZUVIGlobalData.highlightColor);
    // Goes through the method so that the mark has the same colour as disabled text. kNoColor is
    // not something to draw with, so it is replaced by the global grey.
    COLORREF ink = GetPropListDisabledTextColor(pPropList);
    if (ink == kNoColor)
        ink = ZUVIGlobalData.grayTextColor;
    const int x = rect.CenterPoint().x;
    dm.DrawLine(x, rect.top + 3, x, rect.top + 4, ink);
    // The short line above is a dot and this is the stem below it, from top + 6 to bottom - 4. At
    // a height of 11 the stem runs from 6 to 7. At 10 it would start and end at 6, so it is left
    // out. The height is measured after the deflation, so the original box must be at least 15
    // high.
    if (rect.Height() > 10)
        dm.DrawLine(x, rect.top + 6, x, rect.bottom - 4, ink);
}

void CZUVIVisualManager::OnDrawSplitterBorder(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect)
{
    // The border style is used as a thickness: 0 or less draws nothing, 1 draws only the shaded
    // edge, and 2 or more adds a frame in the face colour inside it. Without a splitter the full
    // border of 2 is drawn.
    const int width = pSplitter == nullptr ? 2 : pSplitter->GetBorderStyle();
    if (width <= 0)
        return;
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    if (width < 2)
        return;
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManager::OnDrawSplitterBox(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barShadowColor);
}

// The rectangle is passed by reference and comes back one pixel wider on each side, so a caller
// that goes on using it works with the widened one.
void CZUVIVisualManager::OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect)
{
    // Filled before the widening. For a bar from x 10 to 14, the fill covers columns 10 to 13, and
    // the edges then land on columns 9 and 14, beside the fill and not on top of it.
    OnFillSplitterBackground(pDC, pSplitter, rect);
    rect.InflateRect(1, 0);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnFillSplitterBackground(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    // FillSolidRect also leaves its colour behind as the background colour of the device context,
    // which affects opaque text drawn afterwards.
    pDC->FillSolidRect(rect, ZUVIGlobalData.barFaceColor);
}

// Fills the area, frames it with the inactive border colour and returns the text colour that
// belongs to this fill. The frame comes second because the fill covers the whole rectangle.
COLORREF CZUVIVisualManager::OnFillInactiveCaptionArea(CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.inactiveCaptionColor);
    pDC->Draw3dRect(rect, ZUVIGlobalData.inactiveBorderColor, ZUVIGlobalData.inactiveBorderColor);
    return ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                  BOOL bHighlighted, CWnd* pControl)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (GetThemeHandle(ThemeButton) != nullptr)
    {
        // The themed face takes its disabled state from the control's window, while bDisabled only
        // picks the arrow's colour at the end. A null control, or one whose window doesn't exist,
        // counts as enabled.
        const BOOL windowDisabled =
            pControl != nullptr && ::IsWindow(pControl->GetSafeHwnd()) && !pControl->IsWindowEnabled();
        const int state = windowDisabled ? 4 : bPressed ? 3 : bHighlighted ? 2 : 1;
        // The arrow below is drawn in the same rectangle, so it is placed within the narrowed
        // button too.
        rect.right--;
        DrawThemePart(ThemeButton, pDC, 1, state, rect);
    }
    else if (CZUVIToolBarImages::IsDrawOnGlass())
    {
        // On glass, one DrawRect call does both fill and frame, and pressing only changes the
        // frame colour. The branch below swaps the two edge colours instead.
        CZUVIDrawManager(*pDC).DrawRect(rect, g.buttonFaceColor,
                                        bPressed ? g.buttonShadowColor : g.buttonHighlightColor);
    }
    else
    {
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        if (bPressed)
            pDC->Draw3dRect(rect, g.buttonShadowColor, g.buttonHighlightColor);
        else
            pDC->Draw3dRect(rect, g.buttonHighlightColor, g.buttonShadowColor);
    }
    // Shared by all three branches and drawn last, because each of them paints over the whole
    // button.
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::DarkGray);
}

// Fills in the set for the calendar's current state. An enabled calendar leaves m_clrText and
// m_clrLine as they came in, so the caller must supply them. Only the disabled branch sets those
// two.
void CZUVIVisualManager::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL highContrast = g.IsHighContrastMode();
    colors.m_clrCaption = g.buttonFaceColor;
    // Under high contrast the button text and face colours trade places for a selected day, here
    // and in m_clrSelectedText below. Change both together, or text and background could end up
    // the same colour.
    colors.m_clrSelected = highContrast ? g.buttonTextColor : g.buttonFaceColor;
    colors.m_clrTodayBorder = RGB(187, 85, 3);
    const bool disabled = pCalendar != nullptr && ::IsWindow(pCalendar->GetSafeHwnd()) && !pCalendar->IsWindowEnabled();
    if (disabled)
    {
        colors.m_clrCaptionText = g.grayTextColor;
        colors.m_clrSelectedText = g.grayTextColor;
        colors.m_clrText = g.grayTextColor;
        colors.m_clrLine = g.buttonLightColor;
        return;
    }
    colors.m_clrCaptionText = g.buttonTextColor;
    colors.m_clrSelectedText = highContrast ? g.buttonFaceColor : g.buttonTextColor;
}

void CZUVIVisualManager::GetChartColors(CZUVIChartColors& colors)
{
    colors.m_clrBackground = CZUVIColor(ZUVIGlobalData.barWindowColor);
    colors.m_clrAxis = CZUVIColor(ZUVIGlobalData.windowTextColor);
    colors.m_clrPlot = CZUVIColor(ZUVIGlobalData.barWindowColor);
}

void CZUVIVisualManager::GetCircularGaugeColors(CZUVICircularGaugeColors& colors)
{
    PropListSetGaugeColors(colors);
    colors.m_brCap.SetColors(PropListGaugeFaceDark(), PropListGaugeFacePale(), 7);
    // Copies a brush that PropListSetGaugeColors has just set, so that call must come first. The
    // cap and the frame then share one outline colour.
    colors.m_brCapOutline = colors.m_brFrameOutline;
}

void CZUVIVisualManager::GetLinearGaugeColors(CZUVILinearGaugeColors& colors)
{
    PropListSetGaugeColors(colors);
}

// The set itself says which look it wants, through m_bSystemLook, so the caller must set that
// before the call. The system look writes only the on, off and outline brushes, and the others
// keep their values. The other look sets the thumb, label, focus and m_brFill brushes as well.
void CZUVIVisualManager::GetSwitchColors(CZUVISwitchColors& colors, BOOL)
{
    if (colors.m_bSystemLook)
        PropListSetSystemSwitchColors(colors);
    else
        PropListSetFaceSwitchColors(colors);
}

void CZUVIVisualManager::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_brFill.SetColor(CZUVIColor(g.IsHighContrastMode() ? g.barWindowColor : g.barLightColor));
    colors.m_brFrame.SetColor(CZUVIColor(g.barShadowColor));
    colors.m_brTile.SetColor(CZUVIColor(g.barFaceColor));
    colors.m_clrBorder = CZUVIColor(g.barShadowColor);
    colors.m_clrBorderHot = CZUVIColor(g.highlightColor);
    colors.m_clrBorderFocused = CZUVIColor(g.barShadowColor);
    // The same colour as an ordinary tile, so in this set a highlighted tile differs only by the
    // colour in m_clrBorderHot.
    colors.m_brTileHighlighted.SetColor(CZUVIColor(g.barFaceColor));
    colors.m_clrTileText = CZUVIColor(g.barTextColor);
    colors.m_clrCaptionText = CZUVIColor(GetBackstagePageTextColor());
}

// Each colour is read and written. One that the caller has set is kept, and only an unset one is
// replaced, independently of the others. If text comes in as red and the background as 0xFF000000,
// the text stays red and the background becomes RGB(252, 247, 182), or the system's tooltip
// background under high contrast.
void CZUVIVisualManager::GetInfoBoxColors(CZUVIInfoBoxCtrl*, COLORREF& clrBackground, COLORREF& clrText,
                                          COLORREF& clrBorder, COLORREF& clrLink)
{
    constexpr COLORREF kUnset = 0xFF000000;
    const BOOL highContrast = ZUVIGlobalData.IsHighContrastMode();
    if (clrBackground == kUnset)
        clrBackground = highContrast ? ::GetSysColor(COLOR_INFOBK) : RGB(252, 247, 182);
    if (clrBorder == kUnset)
        clrBorder = highContrast ? ZUVIGlobalData.barShadowColor : RGB(0xDC, 0xDC, 0xDC);
    if (clrText == kUnset)
        clrText = highContrast ? ::GetSysColor(COLOR_INFOTEXT) : RGB(0, 0, 0);
    if (clrLink == kUnset)
        clrLink = ZUVIGlobalData.hotLightColor;
}

// Pressed wins over highlighted: a solid fill replaces the thin frame. With neither, nothing is
// painted behind the glyph and the dialog shows through. The glyph is drawn last so that the fill
// can't cover it.
void CZUVIVisualManager::OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog*, CRect rect, BOOL bHighlighted,
                                                   BOOL bPressed)
{
    rect.DeflateRect(2, 2);
    if (bPressed)
        pDC->FillSolidRect(rect, ZUVIGlobalData.buttonShadowColor);
    else if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonShadowColor);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect,
                            bHighlighted || bPressed ? CZUVIMenuGlyphSet::Black : CZUVIMenuGlyphSet::Plain);
}
