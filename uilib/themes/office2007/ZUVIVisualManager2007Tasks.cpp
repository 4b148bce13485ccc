// How the Office 2007 theme paints the tasks pane's separators and scroll buttons, the property
// sheet's navigation area and the calculator.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"

#include <algorithm>

namespace
{
// Paints task pane groups, the property sheet's navigation area, calculator keys and property list
// buttons from the colours and skin images of the loaded Office 2007 style. Each overridden
// painter first asks IsStyleInForce and hands the whole call to the 2003 manager when the answer
// is no. The private helpers make no such test and rely on their caller having made it. A group
// caption is built in layers: background, frame, text, then the collapse glyph, and the x position
// where the background step ends is passed on so that text and glyph stay clear of the expanding
// box.
constexpr int kCalculatorPressed = 1;
constexpr int kCalculatorHot = 2;
// The command the calculator shows as always hot.
constexpr int kCalculatorCommandAlwaysHot = 14;

// Gaps around a tool box page's expanding box and between the caption's parts.
constexpr int kCaptionGap = 6;
// Used three times in a caption: before the text, before the icon, and between the icon and the
// text.
constexpr int kCaptionTextGap = 5;
// Given for the base resolution and scaled for DPI before use, unlike the two gaps above, which
// are applied as plain pixels.
constexpr int kExpandBoxSide = 9;
// From this style type on, captions are lit in the middle rather than along one side.
constexpr int kTypeTwoPartGradients = 20;
// DT_VCENTER takes effect only together with DT_SINGLELINE, so these two flags have to stay
// together.
constexpr UINT kCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

// The pane's own offset; without a pane, or with -1, the theme's.
int Office2007PaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // The getter is passed as a member pointer so that one helper serves both the horizontal and
    // the vertical offset. An offset of 0 set on the pane counts as a real value and wins over the
    // theme's; only -1 means unset, so a pane cannot ask for an offset of -1 itself.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// Operation keys: the first sixteen commands and the memory keys.
BOOL Office2007CalculatorOperation(int nCommandId)
{
    // Both ranges include their ends: 16 and 50 are operations, 17 and 49 are not. User commands,
    // from 100 up, fall outside both.
    return (nCommandId >= 1 && nCommandId <= 16) || (nCommandId >= 50 && nCommandId <= 59);
}
}  // namespace

void CZUVIVisualManager2007::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                        BOOL bSelected)
{
    // Only separators are drawn here; ordinary tasks, and a null task, go to the 2003 painter.
    if (!IsStyleInForce() || pTask == nullptr || !pTask->m_bIsSeparator)
    {
        CZUVIVisualManager2003::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
        return;
    }
    // A line that fades out towards both ends.
    CRect line = pTask->m_rect;
    // Reduces the separator's rectangle to one pixel row at its middle: top 10 and bottom 17 give
    // 13 to 14.
    line.top = (line.top + line.bottom) / 2;
    line.bottom = line.top + 1;
    // Both inner stops use the border colour and both outer stops the area colour, which is what
    // makes the line strongest at its centre and lets it merge into the group's background at the
    // ends.
    CZUVIDrawManager(*pDC).FillGradient2(line, m_clrTaskPaneGroupAreaLight, m_clrTaskPaneGroupBorder,
                                         m_clrTaskPaneGroupBorder, m_clrTaskPaneGroupAreaLight, FALSE, 50);
}

// A special group's tasks lie on the style's own area colours for such groups; the caption colours
// the plain theme uses there would be too dark for the task texts.
void CZUVIVisualManager2007::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial)
{
    // An ordinary group keeps the 2003 background even while the style is in force.
    if (!IsStyleInForce() || !bSpecial)
    {
        CZUVIVisualManager2003::OnDrawTasksSeparator(pDC, pTask, rect, bSpecial);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrTaskPaneGroupAreaSpecDark, m_clrTaskPaneGroupAreaSpecLight, TRUE);
}

void CZUVIVisualManager2007::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawTasksScrollButton(pDC, rect, bUp, nGlyph, bHighlighted);
        return;
    }
    // The skin starts one pixel above the button, while the glyph below is placed in the untouched
    // rectangle, so the extra row does not shift it. The direction is carried by nGlyph alone; bUp
    // matters only to the 2003 painter.
    m_rndTaskScrollBtn.Draw(pDC, CRect(rect.left, rect.top - 1, rect.right, rect.bottom), bHighlighted ? 1 : 0);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager2007::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect,
                                                       int& nSeparator)
{
    // nSeparator is passed on to the 2003 painter only. The themed branch does not write it, so
    // the caller keeps the value it passed in.
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPropSheetHeaderArea(pDC, pSheet, rect, nSeparator);
        return;
    }
    // The blue scheme borrows the active caption's colours; the other schemes use the global bar
    // colours.
    const BOOL luna = m_nStyleScheme == VS2007_LunaBlue;
    const COLORREF outer = luna ? m_clrCaptionActiveStart : ZUVIGlobalData.barHighlightColor;
    const COLORREF inner = luna ? m_clrCaptionActiveFinish : ZUVIGlobalData.barLightColor;
    // The second half mirrors the first, so the area has the same colour at both of its outer
    // edges.
    CZUVIDrawManager(*pDC).FillGradient2(rect, outer, inner, inner, outer, TRUE, 50);
}

BOOL CZUVIVisualManager2007::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                    int nCommandId)
{
    // a calculator on a dialog that does not follow the theme keeps the older keys
    auto* pBar = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pButton->GetParentWnd()) : nullptr;
    // A null button, or one whose parent is not a control bar, leaves pBar null and is drawn with
    // the theme; only a dialog bar that reports itself unthemed opts out.
    if (!IsStyleInForce() || (pBar != nullptr && pBar->IsUnthemedDialogBar()))
        return CZUVIVisualManager2003::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    // Pressed is tested first, so command 14 still shows a press (2) although it otherwise never
    // drops below hot (1).
    const int stateRow = nState == kCalculatorPressed                                            ? 2
                         : nState == kCalculatorHot || nCommandId == kCalculatorCommandAlwaysHot ? 1
                                                                                                 : 0;
    // A style without calculator images borrows the ribbon's push button skin, whose first three
    // rows are normal, hot and pressed. stateRow can then be used directly, but digits, operations
    // and user commands look alike.
    if (m_rndCalculatorBtn.GetImageCount() == 0)
    {
        m_rndRibbonBtnPush.Draw(pDC, rect, UINT(stateRow));
        return TRUE;
    }
    // Rows of the calculator image: 0 plain keys, 1 operations, 2 user commands from 100 up, 3
    // hot, 4 pressed. The state beats the kind of key, so command 5 is row 1 at rest and row 4
    // when pressed, while command 14 at rest already has stateRow 1 and lands on row 3.
    int row = 0;
    if (stateRow > 0)
        row = stateRow + 2;
    else if (nCommandId >= 100)
        row = 2;
    else if (Office2007CalculatorOperation(nCommandId))
        row = 1;
    m_rndCalculatorBtn.Draw(pDC, rect, UINT(row));
    return TRUE;
}

BOOL CZUVIVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawCalculatorDisplay(pDC, rect);
    // The fill has to come before the border, which is drawn inside the same rectangle and would
    // otherwise be covered.
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrRibbonEditHighlighted, m_clrRibbonEdit, TRUE);
    pDC->Draw3dRect(rect, m_clrRibbonEditBorder, m_clrRibbonEditBorder);
    return TRUE;
}

COLORREF CZUVIVisualManager2007::GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetCalculatorButtonTextColor(bUserCommand, nCommandId);
    // The flag decides before the number does, so a user command whose number falls into an
    // operation range still gets the user colour.
    if (bUserCommand)
        return m_clrCalculatorBtnTextUser;
    // Shares its test with the key painter, so an operation's text colour and its background row
    // cannot drift apart.
    return Office2007CalculatorOperation(nCommandId) ? m_clrCalculatorBtnTextExt : m_clrCalculatorBtnText;
}

void CZUVIVisualManager2007::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                     BOOL bSelected, BOOL bCollapsible)
{
    if (!IsStyleInForce() || pGroup == nullptr)
    {
        CZUVIVisualManager2003::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCollapsible);
        return;
    }
    CZUVITasksPaneGroup& group = *pGroup;
    // DYNAMIC_DOWNCAST gives null both for a missing pane and for a pane of another class, so
    // either case is painted as a plain tasks group.
    const auto* pToolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane);
    int textStart = group.m_rect.left;
    if (pToolBox != nullptr)
    {
        // With a box the text moves to its right. With the group's left edge at 0 and no DPI
        // scaling, the box spans 7 to 16, textStart becomes 22 and the text's own gap takes it to
        // 27. Without a box 0 comes back and textStart stays at the group's left edge.
        const int boxRight = FillToolBoxCaption(pDC, group, bSelected && pToolBox->HasFocus(), bCollapsible);
        if (boxRight > 0)
            textStart = boxRight + kCaptionGap;
    }
    else
        FillTasksGroupCaption(pDC, group, bHighlighted);
    // A plain group's frame is one pixel taller than its caption. Draw3dRect paints the bottom
    // line on the last row inside the rectangle, so that line then lies just below the gradient
    // instead of over it.
    CRect frame = group.m_rect;
    if (pToolBox == nullptr)
        frame.bottom += 1;
    pDC->Draw3dRect(frame, m_clrTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
    DrawTasksGroupCaptionText(pDC, group, textStart, bHighlighted, bCollapsible);
    // Tool box pages have already shown their state with the expanding box, and a group without a
    // name gets no glyph at all.
    if (bCollapsible && pToolBox == nullptr && !group.m_strName.IsEmpty())
        DrawTasksGroupCollapseGlyph(pDC, group, textStart, bHighlighted);
}

// A tool box page: the checked gradient while its tool box has the focus on it, a soft band otherwise.
// Answers where the expanding box ends, 0 without one.
int CZUVIVisualManager2007::FillToolBoxCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bFocusedSelected,
                                               BOOL bCollapsible)
{
    CRect caption = group.m_rect;
    caption.DeflateRect(1, 1, 1, 2);
    const COLORREF band = CZUVIDrawManager::ScaleColor(m_clrToolBarGradientDark, 120);
    CZUVIDrawManager dm(*pDC);
    if (bFocusedSelected)
        dm.FillGradient(caption, m_clrHighlightCheckedGradientDark, m_clrHighlightCheckedGradientLight, TRUE);
    else
    {
        dm.FillGradient(caption, CZUVIDrawManager::ScaleColor(m_clrToolBarGradientDark, 105), band, TRUE);
        const CRect& r = group.m_rect;
        pDC->FillSolidRect(CRect(r.left + 1, r.bottom - 1, r.right - 1, r.bottom), band);
    }
    if (!bCollapsible)
        return 0;
    // The scaled side is used for both width and height, which keeps the box square at every DPI.
    const int side = ZUVIGlobalUtils.ScaleForDpi(kExpandBoxSide);
    // Centres the box, an odd pixel going below it: a height of 20 and a side of 9 leave 5 pixels
    // above and 6 below.
    const int top = caption.top + (caption.Height() - side) / 2;
    const CRect box(caption.left + kCaptionGap, top, caption.left + kCaptionGap + side, top + side);
    // The box is told whether the page is open, hence the negated collapsed flag.
    OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, ZUVIGlobalData.barTextColor);
    return box.right;
}

void CZUVIVisualManager2007::FillTasksGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot)
{
    // Four colour pairs exist: normal or hot, each plain or special. The normal pair is picked
    // first and replaced as a whole when hot, so dark and light always come from the same pair.
    COLORREF dark = group.m_bIsSpecial ? m_clrTaskPaneGroupCaptionSpecDark : m_clrTaskPaneGroupCaptionDark;
    COLORREF light = group.m_bIsSpecial ? m_clrTaskPaneGroupCaptionSpecLight : m_clrTaskPaneGroupCaptionLight;
    if (bHot)
    {
        dark = group.m_bIsSpecial ? m_clrTaskGroupCaptionHighSpecDark : m_clrTaskGroupCaptionHighDark;
        light = group.m_bIsSpecial ? m_clrTaskGroupCaptionHighSpecLight : m_clrTaskGroupCaptionHighLight;
    }
    CZUVIDrawManager dm(*pDC);
    if (m_nType >= kTypeTwoPartGradients)
        dm.FillGradient2(group.m_rect, dark, light, light, dark, FALSE, 50);
    else
        dm.FillGradient(group.m_rect, light, dark, TRUE);
}

void CZUVIVisualManager2007::DrawTasksGroupCaptionText(CDC* pDC, CZUVITasksPaneGroup& group, int nTextStart, BOOL bHot,
                                                       BOOL bCollapsible)
{
    const CRect& caption = group.m_rect;
    const BOOL toolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane) != nullptr;
    const int horzOffset =
        Office2007PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    CRect text = caption;
    text.left = nTextStart + kCaptionTextGap;
    // The icon is shown only if it is narrower than the room left after a square of the caption's
    // height is set aside at the right. For a caption from 0 to 150 that is 25 high, with the text
    // starting at 0, an icon must be under 125 wide; at 125 it is dropped and the text takes its
    // place.
    const BOOL icon = group.m_hIcon != nullptr && group.m_sizeIcon.cx < caption.right - nTextStart - caption.Height();
    if (icon)
    {
        OnDrawTasksGroupIcon(pDC, &group, kCaptionTextGap, bHot);
        // With an icon the horizontal offset is not added on the left, since the icon's width and
        // gap already set the text off.
        text.left += group.m_sizeIcon.cx + kCaptionTextGap;
    }
    else
        text.left += horzOffset;
    // Only the top edge moves. The text is centred vertically, so an offset of 4 lowers it by 2.
    text.top +=
        Office2007PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    // A collapsible caption gives up a square at its right for the glyph, any other only the
    // horizontal offset. The maximum keeps a narrow caption from producing a rectangle whose right
    // edge lies left of its left edge.
    text.right = std::max<int>(text.left, caption.right - (bCollapsible ? caption.Height() : horzOffset));

    // Tool box pages keep the bar's text colour in every state. For other groups a colour set on
    // the group beats the theme's, kNoColor standing for none set, and the hot colour is used only
    // when the group can collapse.
    COLORREF color = ZUVIGlobalData.barTextColor;
    if (!toolBox && bCollapsible && bHot)
        color = group.m_clrTextHot != kNoColor ? group.m_clrTextHot
                : group.m_bIsSpecial           ? m_clrTaskGroupCaptionTextHighSpec
                                               : m_clrTaskGroupCaptionTextHigh;
    else if (!toolBox)
        color = group.m_clrText != kNoColor ? group.m_clrText
                : group.m_bIsSpecial        ? m_clrTaskGroupCaptionTextSpec
                                            : m_clrTaskGroupCaptionText;
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, color, TRUE);
    pDC->DrawText(group.m_strName, text, kCaptionTextFormat);
}

void CZUVIVisualManager2007::DrawTasksGroupCollapseGlyph(CDC* pDC, const CZUVITasksPaneGroup& group, int nTextStart,
                                                         BOOL bHot)
{
    const CRect& caption = group.m_rect;
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    const int h = caption.Height();
    // Centres the glyph in the square at the caption's right end, but never lets it start left of
    // the text start. With the right edge at 200, a height of 25 and a glyph 9 wide, x is 200 - 13
    // - 5 = 182.
    const int x = std::max<int>(nTextStart, caption.right - (h + 1) / 2 - (glyph.cx + 1) / 2);
    const int y = std::max<int>(caption.top, caption.bottom - (h + 1) / 2 - (glyph.cy + 1) / 2);
    const CRect cell(CPoint(x, y), glyph);
    CRect inside;
    // The glyph is drawn whole or not at all: if the caption is too small, or the limits above
    // pushed the cell over an edge, nothing is painted.
    if (!inside.IntersectRect(cell, caption) || inside != cell)
        return;
    // Window colour at the top left and shadow at the bottom right make the hot glyph look raised.
    if (bHot)
        pDC->Draw3dRect(cell, ZUVIGlobalData.barWindowColor, ZUVIGlobalData.barShadowColor);
    // The arrow points the way the group will move on a click: down to open a collapsed one, up to
    // close an open one.
    CZUVIMenuGlyphSet::DrawAt(pDC, group.m_bIsCollapsed ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp,
                              cell.TopLeft());
}

void CZUVIVisualManager2007::OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook,
                                                       BOOL bEnabled, BOOL bPressed, BOOL bHighlighted)
{
    if (!IsStyleInForce() || !bBarLook)
    {
        CZUVIVisualManager2003::OnDrawPropListComboButton(pDC, rect, pPropList, bBarLook, bEnabled, bPressed,
                                                          bHighlighted);
        return;
    }
    // The skin goes first because it covers the whole button; the arrow is then laid over it.
    DrawPropListButton(pDC, rect, bEnabled, bPressed, bHighlighted);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bEnabled ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::Gray);
}

COLORREF CZUVIVisualManager2007::OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList,
                                                            BOOL bBarLook, BOOL bEnabled, BOOL bPressed,
                                                            BOOL bHighlighted)
{
    if (!IsStyleInForce() || !bBarLook)
        return CZUVIVisualManager2003::OnDrawPropListBrowseButton(pDC, rect, pPropList, bBarLook, bEnabled, bPressed,
                                                                  bHighlighted);
    DrawPropListButton(pDC, rect, bEnabled, bPressed, bHighlighted);
    // Nothing is written on the button here; the caller gets the text colour that suits the skin.
    // Pressed has no colour of its own, so a pressed button that is not highlighted gets the
    // normal one.
    return !bEnabled      ? m_clrRibbonPanelBtnTextDisabled
           : bHighlighted ? m_clrRibbonPanelBtnTextHighlighted
                          : m_clrRibbonPanelBtnText;
}

// The push-button skin, clear of the grid lines at the cell's left and bottom.
void CZUVIVisualManager2007::DrawPropListButton(CDC* pDC, CRect rect, BOOL bEnabled, BOOL bPressed, BOOL bHot)
{
    // The rectangle is a copy, so the callers still centre their glyph or text in the full cell.
    rect.left += 1;
    rect.bottom -= 1;
    // Disabled outranks pressed, and pressed outranks hot, so a disabled button shows no reaction
    // to the mouse.
    const int row = !bEnabled ? 6 : bPressed ? 2 : bHot ? 1 : 0;
    m_rndRibbonBtnPush.Draw(pDC, rect, UINT(row));
}
