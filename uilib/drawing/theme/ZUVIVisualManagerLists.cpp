// The base look of command lists, menu arrows, mini-frames, headers, list boxes, combo items, list and tree controls, tasks pane, property sheets, sliders and expanding boxes.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITextLetters.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <algorithm>

namespace
{
// The pane's own offset; without a pane, or with -1, the theme's.
int ListsPaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // -1 stands both for no pane and for a pane without its own value, while 0 is a real offset
    // and is kept. With a theme value of 5, a getter answering 12 gives 12 and one answering -1
    // gives 5.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// The answer may be null, for a null group or one without a pane; ListsPaneMetric accepts that.
const CZUVITasksPane* ListsPaneOf(const CZUVITasksPaneGroup* pGroup)
{
    return pGroup != nullptr ? pGroup->m_pPane : nullptr;
}

// Where the collapse glyph goes: at the caption's right, vertically centred; empty when it does not fit.
CRect ListsCollapseGlyphRect(const CRect& caption)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The empty rectangle is the signal that there is no room. ListsCaptionTextRect then reserves
    // no space, and ListsDrawCollapseGlyph draws nothing.
    if (glyph.cx > caption.Width() || glyph.cy > caption.Height())
        return CRect();
    // Half of the spare height goes above the glyph: a caption 25 high and a glyph 9 high leave
    // 16, so the glyph starts 8 below the top.
    const int top = caption.top + (caption.Height() - glyph.cy) / 2;
    return CRect(caption.right - glyph.cx, top, caption.right, top + glyph.cy);
}

// The group's caption text colour; -1 means the default for its kind.
COLORREF ListsGroupTextColor(const CZUVITasksPaneGroup& group, BOOL bHot)
{
    // The hot and the normal colour do not stand in for each other: a group that sets only
    // m_clrText gets the default for its kind when hot.
    const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
    if (own != kNoColor)
        return own;
    return group.m_bIsSpecial ? ZUVIGlobalData.barWindowColor : ZUVIGlobalData.windowTextColor;
}

// Answers null for an ordinary pane and for no pane at all, so the result is also the test that
// decides between toolbox and tasks pane captions.
const CZUVIToolBoxEx* ListsToolBoxOf(const CZUVITasksPaneGroup& group)
{
    return DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane);
}

// Mini-frames of kinds 1 and 2 are edged in dark red and dark blue; others in the bar shadow.
COLORREF ListsMiniFrameEdgeColor(const CZUVIMiniFrameWnd* pMiniFrame)
{
    // No frame counts as kind 0. The kNoColor of the default case makes OnDrawMiniFrameBorder use
    // its usual bar colours.
    switch (pMiniFrame != nullptr ? pMiniFrame->GetFrameKind() : 0)
    {
    case 1:
        return RGB(0x7F, 0, 0);
    case 2:
        return RGB(0, 0, 0x7F);
    default:
        return kNoColor;
    }
}

BOOL ListsHeaderDialogLook(const CZUVIHeaderCtrl* pHeader)
{
    return pHeader != nullptr && pHeader->IsDialogControl();
}

// Filter bars and check boxes are drawn by the common control over what the theme fills.
BOOL ListsHeaderHasOwnParts(const CZUVIHeaderCtrl* pHeader)
{
    // The handle is tested before GetStyle, which needs a real window to read the style from.
    return pHeader != nullptr && pHeader->GetSafeHwnd() != nullptr &&
           (pHeader->GetStyle() & (HDS_FILTERBAR | HDS_CHECKBOXES)) != 0;
}

BOOL ListsWrapsText(const CZUVITasksPaneTask& task)
{
    const CZUVITasksPane* pPane = ListsPaneOf(task.m_pGroup);
    // Without a group or pane there is no setting to ask, so the text stays on one line.
    if (pPane == nullptr)
        return FALSE;
    // Labels and clickable tasks have separate wrap settings in the pane.
    return task.IsLabel() ? pPane->IsWrapLabelsEnabled() : pPane->IsWrapTasksEnabled();
}

// A toolbox caption: a band in the highlight colour while the toolbox has the focus, with an expanding
// box in front of the name of a collapsible group. Answers the box; empty without one.
CRect ListsFillToolBoxCaption(CZUVIVisualManager& theme, CDC* pDC, const CZUVITasksPaneGroup& group,
                              BOOL bWindowCaption, BOOL bCollapsible)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIToolBoxEx* pToolBox = ListsToolBoxOf(group);
    CRect caption = group.m_rect;
    // The band leaves one pixel free at the left, right and bottom but reaches the top edge: a
    // group from (0,0) to (100,20) is filled from (1,0) to (99,19).
    caption.DeflateRect(1, 0, 1, 1);
    // The highlight needs all three: a window caption, a toolbox as the pane, and the focus in it.
    const BOOL bFocused = bWindowCaption && pToolBox != nullptr && pToolBox->HasFocus();
    pDC->FillSolidRect(caption, bFocused ? g.highlightColor : g.barShadowColor);
    // The empty rectangle tells OnDrawTasksGroupCaption to leave the text where it is.
    if (!bCollapsible)
        return CRect();
    // The side of the box grows with the DPI, while the 6 pixels before it are fixed. A band 20
    // high and a side of 9 put the box 5 below the band's top.
    const int side = ZUVIGlobalUtils.ScaleForDpi(9);
    const int top = caption.top + (caption.Height() - side) / 2;
    const CRect box(caption.left + 6, top, caption.left + 6 + side, top + side);
    // OnDrawExpandingBox draws lines only, so without this fill the band's colour would show
    // inside the box.
    pDC->FillRect(box, &ZUVIGlobalData.barFaceBrush);
    theme.OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, g.barTextColor);
    return box;
}

void ListsFillTasksCaption(CDC* pDC, const CZUVITasksPaneGroup& group)
{
    // A special group gets the highlight colour, which goes with the barWindowColor that
    // ListsGroupTextColor answers for its text by default.
    pDC->FillSolidRect(group.m_rect, group.m_bIsSpecial ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barFaceColor);
}

// Where the name goes: after the group's icon, or at the caption offset; room is left for the glyph.
CRect ListsCaptionTextRect(CZUVIVisualManager& theme, CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                           BOOL bGlyphRoom)
{
    const CZUVITasksPaneGroup& group = *pGroup;
    const CZUVITasksPane* pPane = group.m_pPane;
    const CRect& caption = group.m_rect;
    constexpr int kIconOffset = 5;
    CRect textRect = caption;
    // An icon as wide as the caption or wider is left out, and the text then starts at the caption
    // offset as if there were none.
    if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < caption.Width())
    {
        // This helper also paints the icon, so it must be called after the caption has been
        // filled, or the fill would cover it.
        theme.OnDrawTasksGroupIcon(pDC, pGroup, kIconOffset, bHighlighted);
        // The icon has 5 pixels on either side: one 16 wide moves the text 5 + 16 + 5 = 26 to the
        // right.
        textRect.left += kIconOffset + group.m_sizeIcon.cx + kIconOffset;
    }
    else
        textRect.left +=
            ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, theme.m_nGroupCaptionHorzOffset);
    // Only the top moves, and the text is centred in what is left, so it goes down by about half
    // the offset: 6 moves it 3.
    textRect.top += ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, theme.m_nGroupCaptionVertOffset);
    const CRect glyphRect = ListsCollapseGlyphRect(caption);
    // Without a glyph, or when it does not fit, the text may use the caption up to its right edge.
    if (bGlyphRoom && !glyphRect.IsRectEmpty())
        textRect.right = glyphRect.left;
    return textRect;
}

void ListsDrawCollapseGlyph(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHighlighted, BOOL bCollapsible)
{
    const CRect glyphRect = ListsCollapseGlyphRect(group.m_rect);
    // A group with no name gets no glyph even when it can be collapsed.
    if (!bCollapsible || group.m_strName.IsEmpty() || glyphRect.IsRectEmpty())
        return;
    // When hot, a small raised button goes under the glyph, so it has to be drawn before it.
    if (bHighlighted)
    {
        pDC->FillRect(glyphRect, &ZUVIGlobalData.barFaceBrush);
        pDC->Draw3dRect(glyphRect, ZUVIGlobalData.barWindowColor, ZUVIGlobalData.barShadowColor);
    }
    // The arrow shows what a click would do: down to open a collapsed group, up to close an open
    // one.
    CZUVIMenuGlyphSet::Draw(pDC, group.m_bIsCollapsed ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp,
                            glyphRect);
}
}  // namespace

COLORREF CZUVIVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return ZUVIGlobalData.barTextColor;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    // Right and bottom come in by two in all, because the strips below are drawn at rect.right and
    // rect.bottom themselves. A row from (0,0) to (100,20) becomes (1,1) to (98,18), so the right
    // strip is at x = 98, one pixel inside the edge.
    rect.DeflateRect(1, 1);
    rect.right -= 1;
    rect.bottom -= 1;
    // PATINVERT combines the pixels with the brush currently selected in the device context, so
    // the look depends on that brush. The strips are shortened by one where they meet, because a
    // pixel inverted twice would return to its old colour.
    pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height() - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
    pDC->PatBlt(rect.right, rect.top, 1, rect.Height(), PATINVERT);
    pDC->PatBlt(rect.left + 1, rect.bottom, rect.Width() - 1, 1, PATINVERT);
    return ZUVIGlobalData.highlightTextColor;
}

void CZUVIVisualManager::OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL bFlag)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    CRect arrow = rect;
    // The arrow cell is one glyph wide at the right end and keeps the full height of the item.
    arrow.left = arrow.right - glyph.cx;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowRightLarge, arrow,
                            bFlag ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain);
    // A rectangle two pixels wide makes an etched line: a shadow column with a highlight column
    // beside it. With the arrow at x = 80 they are at 77 and 78, which leaves 79 free.
    const CRect line(arrow.left - 3, rect.top + 2, arrow.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(line, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

CSize CZUVIVisualManager::GetButtonExtraSize()
{
    return CSize(0, 0);
}

CSize CZUVIVisualManager::GetCaptionButtonExtraSize()
{
    return CSize(0, 0);
}

COLORREF CZUVIVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive)
{
    // A mini-frame that holds a toolbar looks active at all times; one with another kind of bar,
    // or a null one, follows bActive.
    const BOOL bHoldsToolBar =
        pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr;
    // One flag picks both the fill and the answered text colour, so the two cannot fall out of
    // step.
    const BOOL bActiveLook = bActive || bHoldsToolBar;
    pDC->FillSolidRect(rect, bActiveLook ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
    return bActiveLook ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                               CSize borderSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF clrEdge = ListsMiniFrameEdgeColor(pMiniFrame);
    // A coloured kind shows its colour on the outer frame's top and left and on the inner frame's
    // bottom and right. The other edges keep the bar colours.
    const COLORREF clrOuter = clrEdge != kNoColor ? clrEdge : g.barFaceColor;
    const COLORREF clrInner = clrEdge != kNoColor ? clrEdge : g.barShadowColor;
    pDC->Draw3dRect(borderRect, clrOuter, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, clrInner);
    // With a border wider than 2 the negative amounts shrink the rectangle to the innermost pixel
    // of the border, and the next step goes one pixel back out. For a border of 4 the frames lie
    // 0, 1, 3 and 2 pixels in, which covers its whole thickness.
    borderRect.InflateRect(2 - borderSize.cx, 2 - borderSize.cy);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
    borderRect.InflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

void CZUVIVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar*, CRect borderRect, CSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Three frames of one pixel, each inside the last, so the border drawn is three pixels thick.
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, g.barShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

COLORREF CZUVIVisualManager::GetHeaderCtrlTextColor(CZUVIHeaderCtrl*, BOOL bPressed, BOOL bHighlighted)
{
    // Only high contrast gives pressed and hot items a text colour of their own; all others get
    // kNoColor.
    return ZUVIGlobalData.IsHighContrastMode() && (bPressed || bHighlighted) ? ZUVIGlobalData.highlightTextColor
                                                                             : kNoColor;
}

void CZUVIVisualManager::OnFillHeaderCtrlBackground(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect)
{
    // The button face is for headers in dialogs and for those not drawn in the visual manager's
    // style. A null header gets the bar face.
    const BOOL bButtonFace = pHeader != nullptr && (pHeader->IsDialogControl() || !pHeader->IsVisualManagerStyle());
    pDC->FillRect(rect, bButtonFace ? &ZUVIGlobalData.buttonFaceBrush : &ZUVIGlobalData.barFaceBrush);
}

// The rectangle is passed by reference and comes back changed when pressed, so the caller must
// draw the item's content after this call and with the same rectangle.
void CZUVIVisualManager::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed, BOOL)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (ListsHeaderHasOwnParts(pHeader))
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    const BOOL bDialogLook = ListsHeaderDialogLook(pHeader);
    if (bPressed)
    {
        const COLORREF c = bDialogLook ? g.buttonShadowColor : g.barShadowColor;
        // One colour on all four sides gives a flat frame, in place of the raised edge of an item
        // that is not pressed.
        pDC->Draw3dRect(rect, c, c);
        // Moving left and top by one shifts content placed from that corner right and down, so the
        // item seems pushed in.
        rect.left++;
        rect.top++;
    }
    else if (bDialogLook)
        pDC->Draw3dRect(rect, g.buttonHighlightColor, g.buttonShadowColor);
    else
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
}

void CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

void CZUVIVisualManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bUp)
{
    const HTHEME hHeader = GetThemeHandle(ThemeHeader);
    // The theme's arrow is used only from Windows 7 on and with the header theme open; in all
    // other cases a glyph is drawn into the rectangle as given.
    if (hHeader == nullptr || !ZUVIGlobalData.isWin7OrLater)
    {
        CZUVIMenuGlyphSet::Draw(pDC, bUp ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect);
        return;
    }
    // The themed arrow is wider than high; a square cell would squeeze it.
    const int minWidth = rect.Height() * 3 / 2;
    // The missing width is shared between both sides. A cell 20 by 20 needs 30, so it grows by 5
    // on each side; an odd difference loses a pixel to the integer division.
    if (rect.Width() < minWidth)
        rect.InflateRect((minWidth - rect.Width()) / 2, 0);
    DrawThemePart(ThemeHeader, pDC, 4, bUp ? 1 : 2, rect);
}

int CZUVIVisualManager::GetListBoxItemExtraHeight(CZUVIListBox*)
{
    return 0;
}

BOOL CZUVIVisualManager::IsListBoxSeparatorLine(CZUVIListBox*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetListBoxItemTextColor(CZUVIListBox*, CZUVIGridItem*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::OnFillListBox(CDC* pDC, CZUVIListBox*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::OnFillListBoxItem(CDC* pDC, CZUVIListBox*, int, CRect rect, BOOL bFocused, BOOL bSelected)
{
    // An unselected item is not filled and answers kNoColor, so the background already painted
    // stays visible.
    COLORREF text = kNoColor;
    if (bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        text = ZUVIGlobalData.highlightTextColor;
    }
    // Comes after the fill, which would otherwise cover the focus rectangle.
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return text;
}

COLORREF CZUVIVisualManager::OnDrawEditListCaption(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    CDialog* pDialog = nullptr;
    // The parent is asked for only when the edit has a real window. Without one, or with a parent
    // that is no dialog, GetDialogBackgroundBrush gets null.
    if (pEdit != nullptr && ::IsWindow(pEdit->GetSafeHwnd()))
        pDialog = DYNAMIC_DOWNCAST(CDialog, pEdit->GetParent());
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(pDialog));
    // Shadow at the top and left and highlight at the bottom and right make the caption look
    // sunken.
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox*, int, CRect rect, BOOL bHighlighted,
                                                BOOL bSelected)
{
    // Both states are filled, unlike in OnFillListBoxItem, so no earlier background is needed.
    pDC->FillRect(rect, bSelected ? &ZUVIGlobalData.highlightBrush : &ZUVIGlobalData.windowBrush);
    if (bHighlighted)
        pDC->DrawFocusRect(rect);
    return bSelected ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::OnDrawComboBoxText(CDC*, CZUVIComboBox*)
{
    return FALSE;
}

HBRUSH CZUVIVisualManager::GetListControlBkBrush(CZUVIListCtrl*)
{
    // The brush still belongs to ZUVIGlobalData; GetListControlBkColor also reads its colour.
    return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetListControlTextColor(CZUVIListCtrl*)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    // The colour is read back from the brush, so it follows what GetListControlBkBrush answers.
    // This works for a solid brush, as lbColor means nothing for a pattern one, and if the call
    // fails the zeroed structure gives black.
    LOGBRUSH brush{};
    ::GetObjectW(GetListControlBkBrush(pListCtrl), sizeof(brush), &brush);
    return CZUVIDrawManager::ScaleColorChannels(brush.lbColor, .97, .97, .97);
}

COLORREF CZUVIVisualManager::GetListControlItemBkColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlBkColor(CZUVITreeCtrl*, BOOL, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlLineColor(CZUVITreeCtrl*)
{
    // RGB() leaves the highest byte at zero, so this value cannot be mistaken for an ordinary
    // colour.
    return 0xFF000000;
}

COLORREF CZUVIVisualManager::GetTreeControlTextColor(CZUVITreeCtrl*, BOOL, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetSelectionBkColor(CWnd*, BOOL bSelected)
{
    // Read from the system and not from ZUVIGlobalData, as in GetSelectionTextColor, so the
    // background and text of a selection come from the same source.
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
}

COLORREF CZUVIVisualManager::GetSelectionTextColor(CWnd*, BOOL bSelected)
{
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

BOOL CZUVIVisualManager::OnDrawOptionalElement(CDC*, CZUVIBaseRibbonElement*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVIVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                 BOOL bWindowCaption, BOOL bCollapsible)
{
    // A group that has not been laid out has no caption to paint.
    if (pGroup == nullptr)
        return;
    const CZUVITasksPaneGroup& group = *pGroup;
    // Decides the rest of the caption: a toolbox gets a band with an expanding box in front, other
    // panes a plain fill with a collapse glyph at the right.
    const BOOL bToolBox = ListsToolBoxOf(group) != nullptr;
    CRect expandBox;
    // The fill has to come before the text rectangle is worked out, since that step already paints
    // the group's icon.
    if (bToolBox)
        expandBox = ListsFillToolBoxCaption(*this, pDC, group, bWindowCaption, bCollapsible);
    else
        ListsFillTasksCaption(pDC, group);
    // Room for the glyph is asked for only outside the toolbox, where the glyph is really drawn.
    CRect textRect = ListsCaptionTextRect(*this, pDC, pGroup, bHighlighted, bCollapsible && !bToolBox);
    // The box replaces the left edge found above, whether it came from the icon or the offset: a
    // box ending at 21 puts the text at 27.
    if (!expandBox.IsRectEmpty())
        textRect.left = expandBox.right + 6;

    // The hot colour is for groups that can be collapsed; a fixed group keeps its normal colour
    // under the mouse.
    const COLORREF clrText =
        bToolBox ? ZUVIGlobalData.barWindowColor : ListsGroupTextColor(group, bCollapsible && bHighlighted);
    {
        // The inner block ends the selector's life right after the text, before the glyph is
        // drawn.
        CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, clrText, TRUE);
        pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER);
    }

    // The toolbox shows its expanding box instead.
    if (!bToolBox)
        ListsDrawCollapseGlyph(pDC, group, bHighlighted, bCollapsible);
}

void CZUVIVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CZUVITasksPaneGroup* pGroup, int nIconHorzOffset, BOOL)
{
    if (pGroup == nullptr || pGroup->m_hIcon == nullptr)
        return;
    const CZUVITasksPane* pPane = pGroup->m_pPane;
    // Uses the same vertical offset as the caption text, so both move when the pane or theme
    // changes it.
    const int v = ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    const CRect& caption = pGroup->m_rect;
    const CSize icon = pGroup->m_sizeIcon;
    // The gap below the icon is half of what remains after the icon and the offset. A caption 25
    // high, an icon of 16 and an offset of 3 leave 6, so 3 go below and 6 above. The limit of 0
    // keeps a tall icon on the caption's bottom edge, with the excess sticking out at the top.
    const int d = std::max(0, int(caption.Height() - icon.cy - v) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), caption.left + nIconHorzOffset, caption.bottom - icon.cy - d, pGroup->m_hIcon,
                 icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
}

// Draws nothing in the base look; OnDrawTask itself draws the line of a separator task.
void CZUVIVisualManager::OnDrawTasksSeparator(CDC*, CZUVITasksPaneTask*, CRect, BOOL) {}

void CZUVIVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    // Special groups use the highlight pen, so the area's border matches the fill of their
    // caption.
    CZUVIPenSelector pen(*pDC, bSpecial ? &ZUVIGlobalData.highlightPen : &ZUVIGlobalData.barFacePen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    // LineTo leaves out its end point. Without a title the line runs back along the top and closes
    // the frame; with one it goes a single pixel further up, so that the corner at the top right
    // is still drawn.
    if (bNoTitle)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
}

void CZUVIVisualManager::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                    BOOL)
{
    if (pTask == nullptr)
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVITasksPaneTask& task = *pTask;
    const CRect& rect = task.m_rect;
    // A separator has neither icon nor text, so it is finished here with a line through its
    // middle.
    if (task.m_bIsSeparator)
    {
        CZUVIPenSelector pen(*pDC, &ZUVIGlobalData.barFacePen);
        const int y = rect.CenterPoint().y;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        return;
    }

    const BOOL wrap = ListsWrapsText(task);
    CRect textRect = rect;
    int cx = 0, cy = 0;
    // The size is asked for only with an image list and an index that is not negative. If any test
    // fails, there is no icon and the text starts at the left edge.
    if (pImageList != nullptr && task.m_nIcon >= 0 && pImageList->GetIconSize(&cx, &cy) && cx > 0)
    {
        // With wrapped text the icon stands beside the first line; otherwise it is centred, so one
        // 16 high in a row of 24 starts 4 below the top.
        const int y = wrap ? rect.top : rect.top + (rect.Height() - cy) / 2;
        pImageList->Draw(pDC, task.m_nIcon, CPoint(rect.left, y), ILD_TRANSPARENT);
        const CZUVITasksPane* pPane = ListsPaneOf(task.m_pGroup);
        textRect.left += cx + ListsPaneMetric(pPane, &CZUVITasksPane::GetTasksIconHorzOffset, m_nTaskIconHorzOffset);
    }

    // These are the values for a disabled task, which stays gray and regular even when it is bold
    // or under the mouse.
    CFont* pFont = &ZUVIGlobalData.regularFont;
    COLORREF color = g.grayTextColor;
    if (task.m_bEnabled)
    {
        // Highlighting goes before bold, so a bold task turns to the underlined font while it is
        // hot.
        pFont = bHighlighted     ? &ZUVIGlobalData.underlineFont
                : task.m_bIsBold ? &ZUVIGlobalData.boldFont
                                 : &ZUVIGlobalData.regularFont;
        // As with group captions, a missing hot colour leads to windowTextColor and not to the
        // task's normal colour.
        const COLORREF own = bHighlighted ? task.m_clrTextHot : task.m_clrText;
        color = own != kNoColor ? own : g.windowTextColor;
    }
    CZUVIFontSelector font(*pDC, pFont, color, TRUE);
    // The wrapped branch draws the name as it is, so line breaks within it are kept.
    if (wrap)
    {
        pDC->DrawText(task.m_strName, textRect, DT_WORDBREAK);
        return;
    }
    // Works on a copy, so the task keeps its line breaks for when wrapping is on. They are removed
    // and not replaced: the two lines One and Two become OneTwo.
    CString text = task.m_strName;
    text.Remove(L'\r');
    text.Remove(L'\n');
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    TextLetters::DrawLine(*pDC, text, textRect, format,
                          pFont == &ZUVIGlobalData.underlineFont ? &ZUVIGlobalData.regularFont : nullptr);
}

void CZUVIVisualManager::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bHighlighted)
    {
        CZUVIDrawManager dm(*pDC);
        // Highlighting works on the face just filled and comes before the frame, so that the edge
        // keeps its own colours; the glyph goes on last.
        dm.HighlightRect(rect);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
    }
    // The number goes straight to the glyph set, so the caller must pass one of its glyph values.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
}

void CZUVIVisualManager::OnDrawTasksPaneFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManager::OnDrawFocusRect(CDC* pDC, CRect rect)
{
    // The system draws this rectangle by inverting pixels, so a second call with the same
    // rectangle removes it.
    pDC->DrawFocusRect(rect);
}

void CZUVIVisualManager::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet*, CRect rect, int&)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

BOOL CZUVIVisualManager::IsPropSheetHeaderFlat(CZUVIPropertySheet*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsPropSheetNavigationThemed()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide)
{
    // Comes first because the edges below are drawn over it. Outside auto-hide and high contrast
    // this background is all there is.
    OnFillBarBackground(pDC, pSlider, rect, rect, FALSE);
    // Without a slider no alignment bit is set, so an auto-hide slider then gets no edge line.
    const DWORD alignment = pSlider != nullptr ? pSlider->GetCurrentAlignment() : 0;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Tested before high contrast, so an auto-hide slider gets the same single edge in both modes.
    if (bAutoHide)
    {
        // The edge that faces the frame's side darkens, the one that faces the document lightens.
        if (alignment & CZUVIBaseControlBar::AlignLeft)
            pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), g.barDarkShadowColor);
        else if (alignment & CZUVIBaseControlBar::AlignTop)
            pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, g.barDarkShadowColor);
        else if (alignment & CZUVIBaseControlBar::AlignRight)
            pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), g.barHighlightColor);
        else if (alignment & CZUVIBaseControlBar::AlignBottom)
            pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, g.barHighlightColor);
    }
    else if (g.IsHighContrastMode())
    {
        // A null slider is treated as a vertical one and, having no alignment, gets its line at
        // the left.
        if (pSlider != nullptr && pSlider->IsHorizontal())
        {
            // The line lies on the slider's last row for a bar at the top and on its first row
            // otherwise: for a slider from y = 0 to 4 that is 3 or 0.
            const int y = (alignment & CZUVIBaseControlBar::AlignTop) ? rect.bottom - 1 : rect.top;
            pDC->FillSolidRect(rect.left, y, rect.Width(), 1, g.barDarkShadowColor);
        }
        else
        {
            const int x = (alignment & CZUVIBaseControlBar::AlignLeft) ? rect.right - 1 : rect.left;
            pDC->FillSolidRect(x, rect.top, 1, rect.Height(), g.barDarkShadowColor);
        }
    }
}

void CZUVIVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    pDC->Draw3dRect(rect, clrValue, clrValue);
    // One pixel for the frame and one for a gap. A box of 9 leaves 2 to 7, and as LineTo omits its
    // end, the stroke covers 2 to 6 around the middle at 4. An odd side keeps the sign centred; an
    // even one puts it off by half a pixel.
    rect.DeflateRect(2, 2);
    CZUVIPenSelector pen(*pDC, clrValue);
    const CPoint middle = rect.CenterPoint();
    pDC->MoveTo(rect.left, middle.y);
    pDC->LineTo(rect.right, middle.y);
    // The upright stroke turns the minus of an open item into the plus of a closed one.
    if (!bOpened)
    {
        pDC->MoveTo(middle.x, rect.top);
        pDC->LineTo(middle.x, rect.bottom);
    }
}
