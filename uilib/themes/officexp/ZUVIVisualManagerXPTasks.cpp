// How the Office XP theme paints the tasks pane's group captions, tasks and scroll buttons, the
// planner's today caption and time line, and the grid's select-all marker, header image frame,
// caption and column chooser items.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

// Left empty on purpose of the look: the area under a group caption has no border in this theme.
void CZUVIVisualManagerXP::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL) {}

void CZUVIVisualManagerXP::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    // The window colour goes down first in both states. An idle button then gets just its glyph,
    // with no frame.
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    if (!bHighlighted)
    {
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
        return;
    }
    pDC->FillRect(rect, &m_brHighlight);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    // The glyph variant is picked by the highlight colour, because that is what now lies behind
    // it.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::GetVariantForColor(m_clrHighlight, FALSE));
}

COLORREF CZUVIVisualManagerXP::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                    BOOL bSelected, BOOL bNoLine, BOOL bFourth)
{
    // Only today's caption has a look of its own, and not in high contrast; the base class paints
    // the rest.
    if (!bToday || ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bFourth);
    // The caption is painted one pixel inside its rectangle, and the line takes the last row of
    // what remains. For (0, 0, 100, 20) the fill is (1, 1, 99, 19) and the line lies in row 18.
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &m_brHighlight);
    pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, m_clrHighlightBorder);
    return ZUVIGlobalData.buttonTextColor;
}

// Only the lower right triangle of the marker's rectangle is painted.
void CZUVIVisualManagerXP::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                       BOOL bSelectAll)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bSelectAll);
        return;
    }
    // The corners are top right, bottom right and bottom left, so the slanted side runs from the
    // bottom left to the top right.
    const POINT corners[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    // While this selector lives, the fills below can pass the full rectangle and still paint only
    // the triangle. The region is declared before it and so outlives it.
    CZUVIClipSelector clip(*pDC, &triangle);
    if (bSelectAll)
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    else
        pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManagerXP::OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawGridHeaderImageFrame(pGrid, pDC, rect, bPressed);
        return;
    }
    // With rich colours only a pressed image gets a frame, drawn one pixel inside the rectangle.
    // An idle one is left as it is.
    if (!bPressed)
        return;
    rect.DeflateRect(1, 1);
    FillAndFrameHighlight(pDC, rect, &m_brHighlight);
}

HBRUSH CZUVIVisualManagerXP::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    // The brush stays the property of the theme: the caller may paint with the handle but must not
    // delete it.
    return static_cast<HBRUSH>(m_brBarBkgnd.GetSafeHandle());
}

namespace
{
void XPDrawTasksLine(CDC* pDC, int x1, int y, int x2)
{
    // The selector holds the pen for the length of this function. LineTo stops before its end
    // point, so passing a rectangle's right edge as x2 keeps the line inside the rectangle.
    CZUVIPenSelector pen(*pDC, &ZUVIGlobalData.barShadowPen);
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}
}  // namespace

void CZUVIVisualManagerXP::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask*, CRect rect, BOOL)
{
    // The line runs along the top of the given rectangle, whereas a separator task in OnDrawTask
    // has it at mid-height.
    XPDrawTasksLine(pDC, rect.left, rect.top, rect.right);
}

// The base task with two differences: separators in the bar shadow colour, and hot links without a
// colour of their own in the theme's hot text colour.
void CZUVIVisualManagerXP::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                      BOOL bSelected)
{
    if (pTask == nullptr)
        return;
    if (pTask->m_bIsSeparator)
    {
        XPDrawTasksLine(pDC, pTask->m_rect.left, pTask->m_rect.CenterPoint().y, pTask->m_rect.right);
        return;
    }
    // The base class reads the hot colour from the task itself, so the theme's colour is lent to
    // the task for the one call and the saved value is put back after it. A return added in
    // between would leave the theme's colour in the task, and it would then pass for the task's
    // own.
    const COLORREF ownHot = pTask->m_clrTextHot;
    if (ownHot == kNoColor)
        pTask->m_clrTextHot = m_clrTaskHotText;
    CZUVIVisualManager::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
    pTask->m_clrTextHot = ownHot;
}

BOOL CZUVIVisualManagerXP::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // With few colours the base class sets the grid's colours and none of the assignments below
    // run.
    if (!IsRichColor())
        return CZUVIVisualManager::OnSetGridColorTheme(pGrid, colors);
    const COLORREF text = ZUVIGlobalData.barTextColor;
    // Even and odd rows differ only in their background, bar against menu; both use the bar's text
    // colour, as do the groups. Fields that aren't named here keep the values the caller passed
    // in.
    colors.m_EvenColors.m_clrBackground = m_clrBarBkgnd;
    colors.m_EvenColors.m_clrText = text;
    colors.m_OddColors.m_clrBackground = m_clrMenuBkgnd;
    colors.m_OddColors.m_clrText = text;
    // Group rows take the colour of the column headers, so a change to the header background
    // reaches them as well.
    colors.m_GroupColors.m_clrBackground = GetGridHeaderBackgroundColor(pGrid);
    colors.m_GroupColors.m_clrText = text;
    colors.m_SelColors.m_clrBackground = m_clrHighlight;
    colors.m_SelColors.m_clrText = TextOnHighlight();
    colors.m_SelColors.m_clrBorder = m_clrHighlightBorder;
    return TRUE;
}

// --- group captions ---

namespace
{
// This gap is used twice: it is the offset at which the icon is drawn, and it is added to the
// icon's width to find where the text starts.
constexpr int kCaptionIconOffset = 5;
// The side before scaling; FillToolBoxCaption adapts it to the screen's DPI.
constexpr int kExpandBoxSide = 9;
// The space on both sides of the expanding box: from the caption's edge to the box, and from the
// box to the text.
constexpr int kExpandBoxGap = 6;

// The pane's own offset; without a pane, or with -1, the theme's.
int PaneOrTheme(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // The getter is passed as a pointer to a member function, so this one rule serves both the
    // horizontal and the vertical offset. An offset of 0 is a real value and isn't replaced by the
    // theme's.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// The collapse glyph's square at the caption's bottom right; empty when it does not fit.
CRect CollapseGlyphRect(const CRect& caption)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // A glyph exactly as large as the caption still fits. When it doesn't, the empty rectangle
    // makes OnDrawTasksGroupCaption draw no glyph and leave the text its full width.
    if (glyph.cx > caption.Width() || glyph.cy > caption.Height())
        return CRect();
    return CRect(caption.right - glyph.cx, caption.bottom - glyph.cy, caption.right, caption.bottom);
}

COLORREF GroupTextColor(const CZUVITasksPaneGroup& group, BOOL bHot)
{
    // The group's own colour for the state comes first. A hot group with no hot colour falls back
    // to the window text colour, not to its normal text colour.
    const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
    return own != kNoColor ? own : ZUVIGlobalData.windowTextColor;
}
}  // namespace

// Paints a caption from left to right by narrowing textRect: a tool box first fills its background
// and places its expanding box, then the icon or an offset moves the left edge, and the collapse
// glyph cuts the right edge. The text goes into what is left.
void CZUVIVisualManagerXP::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                   BOOL bWindowCaption, BOOL bCollapsible)
{
    if (pGroup == nullptr)
        return;
    const CZUVITasksPaneGroup& group = *pGroup;
    const CZUVIToolBoxEx* pToolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane);
    CRect textRect = group.m_rect;
    // The hot colour is used only for a group that can be collapsed, so a fixed caption doesn't
    // react to the mouse.
    COLORREF clrText = GroupTextColor(group, bHighlighted && bCollapsible);
    // For a tool box the colour chosen above is replaced by one that contrasts with the fill just
    // painted. The call also moves textRect.left past the expanding box, so it must come before
    // the icon and offset steps. The tint for the focus needs both bWindowCaption and the focus in
    // the pane.
    if (pToolBox != nullptr)
        clrText = CZUVIDrawManager::GetContrastColor(
            FillToolBoxCaption(pDC, group, bWindowCaption && pToolBox->HasFocus(), bCollapsible, textRect.left));

    const CZUVITasksPane* pPane = group.m_pPane;
    // The width is measured from the current text edge, so a tool box's expanding box is already
    // taken off. An icon that doesn't fit is dropped and the text takes the ordinary offset
    // instead.
    if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < group.m_rect.right - textRect.left)
    {
        OnDrawTasksGroupIcon(pDC, pGroup, kCaptionIconOffset, bHighlighted);
        // With the text edge at 10 and an icon 16 wide, the text starts at 10 + 16 + 5 = 31.
        textRect.left += group.m_sizeIcon.cx + kCaptionIconOffset;
    }
    else
        textRect.left += PaneOrTheme(pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    // Only the top edge moves, and the text is centred in what remains, so an offset of 4 lowers
    // it by about 2 pixels.
    textRect.top += PaneOrTheme(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    const CRect glyphRect = CollapseGlyphRect(group.m_rect);
    if (bCollapsible && !glyphRect.IsRectEmpty())
        textRect.right = glyphRect.left;
    {
        // The inner block ends the font and text colour selection before the glyph is drawn.
        CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, clrText, TRUE);
        pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER);
    }
    // A tool box has its expanding box at the left, so the collapse glyph is for other panes only,
    // and only for a group with a name.
    if (pToolBox == nullptr && bCollapsible && !group.m_strName.IsEmpty() && !glyphRect.IsRectEmpty())
        DrawTasksCollapseGlyph(pDC, glyphRect, group.m_bIsCollapsed, bHighlighted);
}

// A tool box caption: tinted while its pane has the focus, else a shadow band, with an expanding box
// in front of a collapsible group's name. Answers the fill colour; textLeft moves past the box.
COLORREF CZUVIVisualManagerXP::FillToolBoxCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bFocused,
                                                  BOOL bCollapsible, LONG& textLeft)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CRect caption = group.m_rect;
    // The top edge stays in place while the other three sides move in by one pixel.
    caption.DeflateRect(1, 0, 1, 1);
    COLORREF clrFill = g.IsHighContrastMode() ? g.windowColor : g.barShadowColor;
    if (bFocused)
    {
        FillAndFrameHighlight(pDC, caption, &m_brHighlightChecked);
        // The fill colour is answered along with the tint, because the caller derives the text
        // colour from it.
        clrFill = m_clrHighlightChecked;
    }
    else
        pDC->FillSolidRect(caption, clrFill);
    // Without a box textLeft stays as the caller set it.
    if (!bCollapsible)
        return clrFill;
    const int side = ZUVIGlobalUtils.ScaleForDpi(kExpandBoxSide);
    // This centres the box: a caption 21 high and a side of 9 leave 12 rows, so the box starts 6
    // below the top.
    const int top = caption.top + (caption.Height() - side) / 2;
    // With the caption's left edge at 1 and a side of 9, the box runs from 7 to 16 and the text
    // starts at 22.
    const CRect box(caption.left + kExpandBoxGap, top, caption.left + kExpandBoxGap + side, top + side);
    pDC->FillRect(box, &ZUVIGlobalData.barFaceBrush);
    // The flag asks whether the box is open, so the group's collapsed state is passed reversed.
    OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, g.barTextColor);
    textLeft = box.right + kExpandBoxGap;
    return clrFill;
}

void CZUVIVisualManagerXP::DrawTasksCollapseGlyph(CDC* pDC, const CRect& glyphRect, BOOL bCollapsed, BOOL bHighlighted)
{
    // In high contrast a hot glyph gets only an outline in the window text colour, with no fill
    // behind it.
    if (bHighlighted && ZUVIGlobalData.IsHighContrastMode())
        pDC->Draw3dRect(glyphRect, ZUVIGlobalData.windowTextColor, ZUVIGlobalData.windowTextColor);
    else if (bHighlighted)
    {
        // Rectangle draws its outline with the selected pen and its inside with the selected
        // brush, so both selectors must be alive at the call.
        CZUVIPenSelector pen(*pDC, &ZUVIGlobalData.highlightPen);
        CZUVIBrushSelector brush(*pDC, &m_brHighlight);
        pDC->Rectangle(glyphRect);
    }
    // The glyph comes last, since the filled rectangle of the hot state would cover it.
    CZUVIMenuGlyphSet::Draw(pDC, bCollapsed ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, glyphRect,
                            CZUVIMenuGlyphSet::Plain);
}

// --- planner time line and grid column chooser ---

void CZUVIVisualManagerXP::OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    // FillRect leaves out the right column and the bottom row, and the line drawn next goes
    // exactly there. For rows 40 to 60 the tint fills 40 to 59 and the line lies in row 60.
    pDC->FillRect(rect, &m_brHighlight);
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    // A schedule view runs time from left to right, so its time line stands upright.
    if (pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewSchedule)))
    {
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
    }
    else
    {
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
    }
}

COLORREF CZUVIVisualManagerXP::OnDrawGridColumnChooserItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManager::OnDrawGridColumnChooserItem(pGrid, pDC, rect, bSelected);
    // The item is painted as a column header first; a selected one then gets the highlight one
    // pixel inside, so the header's edge stays visible around it.
    OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
    if (!bSelected)
        return kNoColor;
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    // The theme's rule for highlighted menu text needs a menu button to look at, so a temporary
    // one with its default state is passed. It exists just for this call.
    CZUVIToolbarMenuButton enabledItem;
    return GetHighlightedMenuItemTextColor(&enabledItem);
}
