// How the Office 2003 theme paints the tasks pane like the explorer bar of the desktop, header
// controls, the selected item of property lists, and the colours it gives calendars and tile views.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <vssym32.h>

namespace
{
// Space before a tool box page's expanding box and between it and the caption text.
constexpr int kOffice2003CaptionGap = 6;
// Side of the expanding box before DPI scaling; FillToolBoxPageCaption passes it through
// ScaleForDpi before placing the box.
constexpr int kOffice2003ExpandBox = 9;
// Used twice for one group: as the offset handed to OnDrawTasksGroupIcon and as the gap between
// icon and caption text.
constexpr int kOffice2003IconGap = 5;
constexpr int kOffice2003GradientVertical = 1;

// The pane's own offset; without a pane, or with -1, the theme's.
int Office2003PaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // A missing pane is turned into -1, so both cases take the same path. 0 is a real offset: with
    // a theme value of 7, a pane answering 0 gives 0 and a pane answering -1 gives 7.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// Places the glyph flush with the caption's right edge and centred in its height. A caption of 200
// by 25 at the origin with a 9 by 9 glyph gives top (25 - 9) / 2 = 8, so the glyph covers 191 to
// 200 across and 8 to 17 down.
CRect Office2003CollapseGlyphRect(const CRect& caption)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    const int top = caption.top + (caption.Height() - glyph.cy) / 2;
    return CRect(caption.right - glyph.cx, top, caption.right, top + glyph.cy);
}

// No header at all counts as themed, so painting without a control still gets this theme's look.
// The border and the sort arrow both ask here, which keeps the two in step.
BOOL Office2003HeaderInThemeStyle(const CZUVIHeaderCtrl* pHeader)
{
    return pHeader == nullptr || pHeader->IsVisualManagerStyle();
}
}  // namespace

// Below rich colour the gradient colours are not used and the XP theme paints instead; most
// painters here begin with the same test.
void CZUVIVisualManager2003::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillTasksPaneBackground(pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrTaskPaneGradientDark, m_clrTaskPaneGradientLight, TRUE);
}

// Paints in layers: the fill, then the icon or expanding box, then the text, then the collapse
// glyph. Each step narrows textRect by what it drew, so the order decides where the text may go.
// Without a group there is nothing to read, and the XP theme gets the call.
void CZUVIVisualManager2003::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                     BOOL bWindowCaption, BOOL bCollapsible)
{
    if (!IsRichColor() || pGroup == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bWindowCaption, bCollapsible);
        return;
    }
    CZUVITasksPaneGroup& group = *pGroup;
    // DYNAMIC_DOWNCAST answers null for a null pane as well as for a pane of another class, so a
    // group without a pane is painted as an ordinary tasks group.
    const BOOL bToolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane) != nullptr;
    CRect textRect = group.m_rect;
    if (bToolBox)
    {
        // A right edge of 0 means that no box was drawn, and textRect.left then stays at the
        // group's edge, which the next test relies on. For a group at x = 0 without extra scaling
        // the box spans 7 to 16 and the text starts at 22.
        const int boxRight = FillToolBoxPageCaption(pDC, group, bWindowCaption, bCollapsible);
        if (boxRight > 0)
            textRect.left = boxRight + kOffice2003CaptionGap;
    }
    else
        FillTasksGroupCaption(pDC, group);
    // An unchanged left edge shows that no expanding box took the space. Ordinary groups and tool
    // box pages that cannot collapse therefore get the icon or the offset, while a page with a box
    // gets neither.
    if (!bToolBox || textRect.left == group.m_rect.left)
    {
        // An icon as wide as the group or wider would leave no room for text, so it is left out
        // and the text falls back to the horizontal offset.
        if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < group.m_rect.Width())
        {
            OnDrawTasksGroupIcon(pDC, pGroup, kOffice2003IconGap, bHighlighted);
            // An icon 16 wide moves the text by 16 + 5 = 21. The pane's horizontal offset is not
            // added on top of this.
            textRect.left += group.m_sizeIcon.cx + kOffice2003IconGap;
        }
        else
            textRect.left += Office2003PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset,
                                                  m_nGroupCaptionHorzOffset);
    }
    // Only the top edge moves, and the text is centred in what remains, so the text itself drops
    // by half the offset: 4 in a caption 24 high moves its centre from 12 to 14.
    textRect.top +=
        Office2003PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    // Tool box pages already show their state in the expanding box on the left, and a group
    // without a name gets no glyph either.
    const BOOL bGlyph = bCollapsible && !bToolBox && !group.m_strName.IsEmpty();
    const CRect glyphRect = Office2003CollapseGlyphRect(group.m_rect);
    if (bGlyph)
        textRect.right = glyphRect.left;
    {
        // The hot colour needs a caption that can collapse; any other keeps its normal colour
        // under the mouse. The enclosing block ends the selector's life before the glyph and its
        // frame are drawn.
        CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, TasksGroupTextColor(group, bHighlighted && bCollapsible),
                               TRUE);
        // DT_NOPREFIX shows an ampersand in a group name as it is, instead of underlining the
        // letter after it.
        pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    if (!bGlyph)
        return;
    if (bHighlighted)
        pDC->Draw3dRect(glyphRect, ZUVIGlobalData.windowColor, ZUVIGlobalData.barShadowColor);
    // The arrow shows what a click will do: down opens a collapsed group, up closes an open one.
    CZUVIMenuGlyphSet::Draw(pDC, group.m_bIsCollapsed ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp,
                            glyphRect);
}

// A tool box page's caption: the checked fill while its tool box has the focus, a soft band otherwise.
// Answers where the expanding box ends, 0 without one.
int CZUVIVisualManager2003::FillToolBoxPageCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bWindowCaption,
                                                   BOOL bCollapsible)
{
    CRect caption = group.m_rect;
    // One pixel stays free on the left, top and right and two at the bottom, so the pane shows
    // through between stacked pages.
    caption.DeflateRect(1, 1, 1, 2);
    // Only call this for a group whose pane is a tool box: the result is used below without a null
    // test. OnDrawTasksGroupCaption makes the same cast before it comes here.
    const auto* pToolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane);
    if (bWindowCaption && pToolBox->HasFocus())
    {
        OnFillHighlightedArea(pDC, caption, &m_brHighlightChecked, nullptr);
        pDC->Draw3dRect(caption, m_clrHighlightBorder, m_clrHighlightBorder);
    }
    else
    {
        // Both ends of the band come from one toolbar colour, so the captions follow the current
        // colour scheme without colours of their own.
        const COLORREF dark = CZUVIDrawManager::ScaleColor(m_clrToolBarGradientDark, 105);
        const COLORREF light = CZUVIDrawManager::ScaleColor(m_clrToolBarGradientDark, 120);
        CZUVIDrawManager(*pDC).FillGradient(caption, dark, light, TRUE);
        // Repaints the bottom row in the light shade, leaving out one pixel at each end. A band
        // from 1 to 199 gets a line from 2 to 198.
        pDC->FillSolidRect(caption.left + 1, caption.bottom - 1, caption.Width() - 2, 1, light);
    }
    if (!bCollapsible)
        return 0;
    // The side is scaled first and then centred with its scaled size. A group 25 high has a
    // caption from 1 to 23, so a side of 9 starts at 1 + (22 - 9) / 2 = 7.
    const int side = ZUVIGlobalUtils.ScaleForDpi(kOffice2003ExpandBox);
    const int top = caption.top + (caption.Height() - side) / 2;
    const CRect box(caption.left + kOffice2003CaptionGap, top, caption.left + kOffice2003CaptionGap + side, top + side);
    OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, ZUVIGlobalData.barTextColor);
    return box.right;
}

// The caption of a tasks group, its top-left corner rounded, in the explorer bar's head colours.
void CZUVIVisualManager2003::FillTasksGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group)
{
    const CRect& r = group.m_rect;
    // The outline cuts the top-left corner in steps over four pixels and keeps the other three
    // corners square. The count given to CreatePolygonRgn must match the number of points here.
    const POINT corner[] = {{r.left, r.bottom},  {r.left, r.top + 4}, {r.left + 1, r.top + 2}, {r.left + 2, r.top + 1},
                            {r.left + 4, r.top}, {r.right, r.top},    {r.right, r.bottom}};
    CRgn region;
    region.CreatePolygonRgn(corner, 7, WINDING);
    // The region is declared before the selector, so it is destroyed after it and outlives the
    // clipping that uses it.
    CZUVIClipSelector clip(*pDC, &region);
    // Special groups run from their dark to their light colour, the others from light to dark.
    if (group.m_bIsSpecial)
        CZUVIDrawManager(*pDC).FillGradient(r, m_clrTaskPaneGroupCaptionSpecDark, m_clrTaskPaneGroupCaptionSpecLight,
                                            FALSE);
    else
        CZUVIDrawManager(*pDC).FillGradient(r, m_clrTaskPaneGroupCaptionLight, m_clrTaskPaneGroupCaptionDark, FALSE);
}

// Looks for a colour in a fixed order: a tool box page takes the bar text colour, then the group's
// own colour counts, then the theme's. Hot matters only for the group's own colour; the theme's
// fallback is the same with and without the mouse.
COLORREF CZUVIVisualManager2003::TasksGroupTextColor(const CZUVITasksPaneGroup& group, BOOL bHot) const
{
    if (DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane) != nullptr)
        return ZUVIGlobalData.barTextColor;
    const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
    if (own != kNoColor)
        return own;
    return group.m_bIsSpecial ? m_clrTaskPaneGroupBorder : m_clrTaskHotText;
}

void CZUVIVisualManager2003::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawTasksSeparator(pDC, pTask, rect, bSpecial);
        return;
    }
    // Tasks are written in the window text colour, so their area keeps its own light fill even where
    // the pane behind it is dark.
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrTaskPaneGroupAreaDark, m_clrTaskPaneGroupAreaLight, TRUE);
}

// Both flags are ignored and there is no rich colour test, so the same pen and closed frame serve
// every colour mode.
void CZUVIVisualManager2003::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL, BOOL)
{
    // closed on all four sides, also under a group without a caption
    CZUVIPenSelector pen(*pDC, &m_penTaskPaneGroupBorder);
    // The right and bottom edges of a rectangle lie just outside it, hence the - 1. The fifth
    // point repeats the first because Polyline does not close a figure by itself.
    const POINT frame[] = {{rect.left, rect.top},
                           {rect.right - 1, rect.top},
                           {rect.right - 1, rect.bottom - 1},
                           {rect.left, rect.bottom - 1},
                           {rect.left, rect.top}};
    pDC->Polyline(frame, 5);
}

// Only separators are drawn here, as a line across the middle of the task; ordinary tasks and a
// null task go to the XP theme.
void CZUVIVisualManager2003::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                        BOOL bSelected)
{
    if (pTask == nullptr || !pTask->m_bIsSeparator)
    {
        CZUVIVisualManagerXP::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
        return;
    }
    const CRect& rect = pTask->m_rect;
    const int y = (rect.top + rect.bottom) / 2;
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.left, y);
    // LineTo leaves out its end point, so the line stops at the last pixel inside the rectangle.
    pDC->LineTo(rect.right, y);
}

void CZUVIVisualManager2003::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bHighlighted)
    {
        // Without rich colour the highlight is the plain window colour. With it, the menu item
        // highlight is preferred, and m_clrHighlight steps in when that one is kNoColor.
        COLORREF fill = ZUVIGlobalData.windowColor;
        if (IsRichColor())
            fill = m_clrHighlightMenuItem != kNoColor ? m_clrHighlightMenuItem : m_clrHighlight;
        pDC->FillSolidRect(rect, fill);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
}

// Three looks in order of precedence: the Windows header theme if it is open, the XP theme's
// painting for a header that has not asked for this style, and otherwise the colours of this
// theme.
void CZUVIVisualManager2003::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                                    BOOL bHighlighted)
{
    if (m_hThemes[ThemeHeader] != nullptr)
    {
        // Pressed is tested before hot, so an item that is both is drawn pressed.
        DrawThemePart(ThemeHeader, pDC, HP_HEADERITEM,
                      bPressed       ? HIS_PRESSED
                      : bHighlighted ? HIS_HOT
                                     : HIS_NORMAL,
                      rect);
        return;
    }
    if (!Office2003HeaderInThemeStyle(pHeader))
    {
        CZUVIVisualManagerXP::OnDrawHeaderCtrlBorder(pHeader, pDC, rect, bPressed, bHighlighted);
        return;
    }
    // The pressed brush is chosen only inside this branch; an item that is not highlighted gets
    // the plain bar background whatever bPressed says.
    if (bHighlighted)
    {
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
        return;
    }
    pDC->FillRect(rect, &m_brBarBkgnd);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager2003::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    if (!IsRichColor() || !Office2003HeaderInThemeStyle(pHeader))
    {
        CZUVIVisualManagerXP::OnDrawHeaderCtrlSortArrow(pHeader, pDC, rect, bAscending);
        return;
    }
    DrawSortMark(pDC, rect, bAscending);
}

// Fills the row and answers the colour its text must be written in, so fill and text have to be
// chosen together. The fallback calls CZUVIVisualManager directly and passes over the XP theme.
COLORREF CZUVIVisualManager2003::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                            CRect rect, BOOL bFocused)
{
    // Unlike a missing header, a missing list counts as not themed and takes the fallback.
    const BOOL bThemed = pPropList != nullptr && (pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors());
    if (!IsRichColor() || !bThemed)
        return CZUVIVisualManager::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
    // Without a property the row counts as enabled.
    const BOOL bDisabled = pProp != nullptr && !pProp->IsEnabled();
    if (bFocused)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        if (bDisabled)
            return ZUVIGlobalData.grayTextColor;
        // The colour lookup wants a menu button, so an empty one made on the spot serves as its
        // argument.
        CZUVIToolbarMenuButton item;
        return GetHighlightedMenuItemTextColor(&item);
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.barTextColor;
}

// Calls CZUVIVisualManager directly, so whatever the XP theme does for group colours is passed
// over; the line colour below does the same.
COLORREF CZUVIVisualManager2003::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    return CZUVIVisualManager::GetPropListGroupColor(pPropList);
}

COLORREF CZUVIVisualManager2003::GetPropListLineColor(CZUVIPropList* pPropList)
{
    return CZUVIVisualManager::GetPropListLineColor(pPropList);
}

// The XP theme fills the structure first, so fields not named here keep its values. The blocks
// after that are ordered from general to specific, and later ones overwrite earlier ones.
void CZUVIVisualManager2003::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    CZUVIVisualManagerXP::GetCalendarColors(pCalendar, colors);
    if (!IsRichColor())
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    colors.m_clrCaption = m_clrBarGradientDark;
    colors.m_clrCaptionText = g.barTextColor;
    if (m_bWindowsThemeColors)
        colors.m_clrSelected = RGB(251, 230, 148);
    else
        colors.m_clrSelected = m_clrHighlightMenuItem != kNoColor ? m_clrHighlightMenuItem : m_clrHighlight;
    colors.m_clrSelectedText = g.barTextColor;
    colors.m_clrTodayBorder = RGB(187, 85, 3);
    if (pCalendar != nullptr && pCalendar->IsThemeLook())
    {
        colors.m_clrBackground = g.barFaceColor;
        colors.m_clrText = g.barTextColor;
        colors.m_clrLine = m_clrSeparator;
    }
    // Must stay last, because it replaces the text and line colours that the theme look has just
    // set. IsWindow comes before IsWindowEnabled since a calendar may be asked for colours before
    // its window exists.
    if (pCalendar != nullptr && ::IsWindow(pCalendar->GetSafeHwnd()) && !pCalendar->IsWindowEnabled())
    {
        colors.m_clrCaptionText = g.grayTextColor;
        colors.m_clrSelectedText = g.grayTextColor;
        colors.m_clrText = g.grayTextColor;
        colors.m_clrLine = g.buttonLightColor;
    }
}

void CZUVIVisualManager2003::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    CZUVIVisualManagerXP::GetWinUITilesColors(colors);
    if (!IsRichColor())
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Zeroed first, so lbColor has a defined value of 0, which is black, when no brush can be
    // read.
    LOGBRUSH dialog{};
    // FromHandle gives a temporary wrapper owned by MFC: it must be neither deleted nor kept, and
    // it does not own the brush.
    CBrush* pDialogBrush = CBrush::FromHandle(GetDialogBackgroundBrush(nullptr));
    if (pDialogBrush != nullptr && pDialogBrush->GetSafeHandle() != nullptr)
        pDialogBrush->GetLogBrush(&dialog);
    colors.m_brFill.SetColor(CZUVIColor(dialog.lbColor));
    colors.m_brFrame.SetColor(CZUVIColor(g.barShadowColor));
    colors.m_brTile.SetColor(CZUVIColor(g.barFaceColor));
    colors.m_clrBorder = CZUVIColor(g.barTextColor);
    colors.m_clrBorderHot = CZUVIColor(g.barShadowColor);
    colors.m_clrBorderFocused = CZUVIColor(m_clrHighlightBorder);
    colors.m_brTileHighlighted.SetColors(CZUVIColor(m_clrHighlightGradientLight),
                                         CZUVIColor(m_clrHighlightGradientDark), kOffice2003GradientVertical);
    colors.m_clrCaptionText = CZUVIColor(GetBackstagePageTextColor());
}

// Judges the face by the text colour already set in the device context, since light text implies a
// dark face. The header's text colour must therefore be selected before this is called.
void CZUVIVisualManager2003::DrawSortMark(CDC* pDC, const CRect& rect, BOOL bUp)
{
    // silver on a dark face, dark grey on a light one
    const int nVariant =
        CZUVIDrawManager::IsLightColor(pDC->GetTextColor()) ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::DarkGray;
    CZUVIMenuGlyphSet::Draw(pDC, bUp ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            nVariant);
}
