// One row's drawing: its cells each in its own clip, the name of group and caption rows, its
// expand box and current-row marker, and the colours its in-place editors take.

#include "uilib/grid/rows/ZUVIGridRow.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"

namespace grid_row_paint
{
constexpr int kMarkerSize = 9;
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name
// from turning into an underline.
constexpr UINT kNameFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace grid_row_paint

// Cells are drawn in the order value, borders, button, so a button lies on top. The rectangles
// come from RepositionItems.
void CZUVIGridRow::OnDrawItems(CDC* pDC, CRect rectClip)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return;
    CZUVIObjectSelector font(*pDC);
    if (m_nBold != 0)
        font.Select(pGrid->GetBoldFont());
    // Scrolled cells may reach under the row header or the filter bar; these limits keep them from
    // painting over either.
    const LONG nRowHeaderRight = pGrid->GetRowHeaderRect().right;
    const LONG nFilterBarBottom = pGrid->GetFilterBarRect().IsRectEmpty() ? 0 : pGrid->GetFilterBarRect().bottom;
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem == nullptr || pItem->GetRect().IsRectEmpty())
            continue;
        if (pItem->IsMerged())
        {
            // A merged block spans several cells, so it is left to the grid's queue and not cut to
            // this cell's clip.
            pGrid->QueueMergedItem(pItem);
            continue;
        }
        CRect rectItem = pItem->GetRect();
        rectItem.left = std::max(rectItem.left, nRowHeaderRight);
        rectItem.top = std::max(rectItem.top, nFilterBarBottom);
        CRect rectItemClip;
        // With borders on, a cell outside the clip may still have a border inside it, so it is
        // dropped only after the border widths are counted in.
        if (!rectItemClip.IntersectRect(rectItem, rectClip) && !pGrid->IsItemBordersEnabled())
            continue;
        if (pGrid->IsItemBordersEnabled())
        {
            CRect borders;
            pItem->OnGetBorders(borders);
            rectItemClip = rectItem;
            rectItemClip.InflateRect(borders.left, borders.top, borders.right, borders.bottom);
            rectItemClip.IntersectRect(rectItemClip, rectClip);
        }
        if (rectItemClip.IsRectEmpty())
            continue;
        // Declared inside the loop so that each item has its own clip selector.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rectItemClip);
        // The item gets its full rectangle, not the clipped one, so a partly covered cell keeps
        // its text in the same place.
        pItem->OnDrawValue(pDC, pItem->GetRect());
        if (pGrid->IsItemBordersEnabled())
            pItem->OnDrawBorders(pDC, pItem->GetRect());
        if (!pItem->GetButtonRect().IsRectEmpty())
            pItem->OnDrawButton(pDC, pItem->GetButtonRect());
    }
}

// Draws a grouping row's caption and notes whether it fitted. Other rows get at most their extra
// drawing and leave m_bNameTruncated alone.
void CZUVIGridRow::OnDrawName(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return;
    // Only rows made by grouping show a caption here.
    if (!IsGroup() || (m_dwRowFlags & kFlagGroupByRow) == 0)
    {
        if (IsExtendedRowDrawing())
            OnDrawRowExtra(pDC, rect);
        return;
    }
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    // In the full-width group style a selected row is drawn here with the normal group colours.
    const BOOL bSelected = (IsSelected() || pGrid->GetCurSelRow() == this) && !pGrid->IsFullWidthGroupStyle();
    COLORREF clrText = kNoColor;
    if (bSelected)
    {
        // The inactive colours apply only when the grid lacks the focus and the theme defines
        // their background; otherwise the active selection colours serve.
        const ZUVI_GRID_COLOR_DATA::ColorData& entry =
            !pGrid->IsFocused() && colors.m_InactiveGroupSelColors.m_clrBackground != kNoColor
                ? colors.m_InactiveGroupSelColors
                : colors.m_GroupSelColors;
        // If the theme entry draws nothing, the visual manager fills the background and supplies
        // the text colour.
        clrText = entry.Draw(pDC, rect)
                      ? entry.m_clrText
                      : CZUVIVisualManager::GetCurrentManager()->OnFillGridGroupRowBackground(pGrid, pDC, rect, TRUE);
    }
    else
    {
        clrText = colors.m_GroupColors.m_clrText;
    }
    // Last resort for any path above that ended without a colour.
    if (clrText == kNoColor)
        clrText = CZUVIVisualManager::GetCurrentManager()->GetGridItemTextColor(pGrid, bSelected);

    const int nMargin = pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin()));
    CRect rectText = rect;
    if (pGrid->IsRowCheckBoxesEnabled() && HasCheckBox())
    {
        CRect rectCheck;
        GetCheckBoxRect(rectCheck);
        rectText.left = std::max(rectText.left, rectCheck.right);
    }
    rectText.DeflateRect(nMargin, 0);
    CZUVITextColorSelector text(*pDC, clrText);
    const CString strName = GetName();
    pDC->DrawText(strName, rectText, grid_row_paint::kNameFormat);
    // Measured with the font the name was just drawn in. A name 140 wide in a space of 120 sets
    // the flag, and GetNameTooltip then returns the full name.
    m_bNameTruncated = pDC->GetTextExtent(strName).cx > rectText.Width();
}

void CZUVIGridRow::OnDrawExpandBox(CDC* pDC, CRect rect)
{
    if (m_pWndList == nullptr)
        return;
    // A row without sub rows shows the collapsed box even if its expanded flag is set.
    const BOOL bExpanded = IsExpanded() && GetSubRowCount() > 0;
    const BOOL bSelected = IsSelected() || m_pWndList->GetCurSelRow() == this;
    m_pWndList->OnDrawExpandBox(pDC, rect, bExpanded, bSelected);
}

void CZUVIGridRow::OnDrawRowMarker(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return;
    // The scaled size is capped by the header's width, so a header 7 wide gets a marker of 7.
    // Around a centre of 20, a side of 9 runs from 16 to 25.
    const int nSide = std::min(ZUVIGlobalUtils.ScaleForDpi(grid_row_paint::kMarkerSize), rect.Width());
    CRect rectMarker(CPoint(rect.CenterPoint().x - nSide / 2, rect.CenterPoint().y - nSide / 2), CSize(nSide, nSide));
    // During an edit the grid may draw its own image; the arrow appears if it declines, and
    // whenever no edit is on.
    if (IsInPlaceEditing() && pGrid->OnDrawRowHeaderImage(pDC, this, rectMarker))
        return;
    const BOOL bRtl = (pGrid->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CZUVIMenuGlyphSet::Draw(pDC, bRtl ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall,
                            rectMarker, CZUVIMenuGlyphSet::GetVariantForColor(pGrid->GetRowMarkerBackground(), TRUE));
}

// Tries the group brush, then the grid's background brush, then the first item's answer. The
// returned handles still belong to the grid's brush objects, so a caller must not delete them.
HBRUSH CZUVIGridRow::OnCtlColor(CDC* pDC, UINT nCtlColor)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return nullptr;
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    if (colors.m_clrText != kNoColor)
        pDC->SetTextColor(colors.m_clrText);
    if (IsGroup() && pGrid->GetGroupBrush() != nullptr)
    {
        pDC->SetBkColor(colors.m_GroupColors.m_clrBackground);
        return HBRUSH(pGrid->GetGroupBrush()->GetSafeHandle());
    }
    if (pGrid->GetBackgroundBrush() != nullptr)
    {
        pDC->SetBkColor(colors.m_clrBackground);
        return HBRUSH(pGrid->GetBackgroundBrush()->GetSafeHandle());
    }
    CZUVIGridItem* pItem = GetItem(0);
    // Null when the row has no item 0.
    return pItem != nullptr ? pItem->OnCtlColor(pDC, nCtlColor) : nullptr;
}

void CZUVIGridCaptionRow::OnDrawName(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return;
    // Filling comes first, since it also yields the text colour and would otherwise cover the
    // caption.
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->OnFillGridCaptionRow(pGrid, pDC, rect);
    rect.left += pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin()));
    CZUVIFontSelector font(*pDC, pGrid->GetBoldFont(), clrText, TRUE);
    pDC->DrawText(m_strCaption, rect, grid_row_paint::kNameFormat);
}

// Repaints at once through UpdateWindow, without waiting for the next paint message. Does nothing
// before the window exists or while the row has no area.
void CZUVIGridRow::Redraw()
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr || m_Rect.IsRectEmpty())
        return;
    CRect rect = m_Rect;
    // Widened to the row header so that the row's marker is repainted along with its cells.
    rect.left = pGrid->GetRowHeaderRect().left;
    pGrid->InvalidateRect(rect);
    pGrid->UpdateWindow();
}

void CZUVIGridRow::OnFillGroupBackground(CDC* pDC, CRect rect, BOOL bLeftOffset)
{
    CZUVIGridCtrl* pGrid = m_pWndList;
    if (pGrid == nullptr)
        return;
    CZUVIVisualManager* pManager = CZUVIVisualManager::GetCurrentManager();
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    const BOOL bSelected = IsSelected() || pGrid->GetCurSelRow() == this;
    const ZUVI_GRID_COLOR_DATA::ColorData& entry = bSelected ? colors.m_GroupSelColors : colors.m_GroupColors;
    // The theme entry comes first, then the grid's group brush, then the visual manager, so the
    // row is never left without a fill attempt.
    if (!entry.Draw(pDC, rect))
    {
        if (CBrush* pBrush = pGrid->GetGroupBrush())
            pDC->FillRect(rect, pBrush);
        else
            pManager->OnFillGridRowBackground(pGrid, pDC, rect);
    }
    if (bLeftOffset && IsGroup())
    {
        // Enlarges the local copy by one pixel above and below for the left offset alone; the main
        // fill has already been done.
        rect.InflateRect(0, 1);
        pManager->OnFillGridRowLeftOffset(pGrid, pDC, rect);
    }
}
