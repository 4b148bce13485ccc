// The column header, the select-all corner and the fill and border every header-like part shares:
// from the theme's header entries when they are set, else by the current visual manager.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

namespace grid_ctrl_header_paint
{
constexpr int kSortMarkMargin = 5;
constexpr int kMarkerMargin = 5;
// Cell size handed to the image strip before it is loaded; GetHeaderImages sets it on the set that
// it builds.
constexpr int kHeaderImageSize = 14;
// The sort mark loses this share of its side at top and at bottom.
constexpr double kSortMarkInset = 0.134;

// The filter icon strip: the drop-down arrow, the funnel of a filtered column, the two sort marks,
// and the sort marks beside the funnel (the sort marks' indexes moved by FilteredSorted).
namespace FilterIcon
{
// The first four values are icon positions in the strip. Count is the smallest strip
// DrawFilterIcon accepts: a filtered, descending column needs icon 3 + 2 = 5, the sixth one.
enum
{
    DropDown,
    Filtered,
    Ascending,
    Descending,
    // An offset, not an icon position of its own, which is why it may share the value 2 with
    // Ascending.
    FilteredSorted = 2,
    Count = 6
};
}  // namespace FilterIcon

}  // namespace grid_ctrl_header_paint

// Fills the whole band once, then lets each visible column draw itself on top, and closes the gap
// on the right with a part that has no column. An empty header rectangle means there is no header
// to draw.
void CZUVIGridCtrl::OnDrawHeader(CDC* pDC)
{
    if (m_rectHeader.IsRectEmpty())
        return;
    OnFillHeaderItem(pDC, m_rectHeader);

    // Columns scrolled partly out to the left start before m_rectHeader.left; without the clip
    // they would paint over what lies beside the header.
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(m_rectHeader);
    // With the header at 20 and a scroll offset of 50, the first column starts at -30. If it is 40
    // wide it ends at 10, left of the header, and is skipped.
    int x = m_rectHeader.left - m_nHorzScrollOffset;
    int nPos = 0;
    BOOL bFirst = TRUE;
    for (int nColumn = m_Columns.GetNextVisibleColumn(nPos); nColumn >= 0;
         nColumn = m_Columns.GetNextVisibleColumn(nPos))
    {
        // The first visible column also spans the group indent and the expand column.
        // DrawColumnLines adds the same amount, so a change here must be made there too, or
        // headers and vertical lines no longer meet.
        int nWidth = m_Columns.GetColumnWidth(nColumn);
        if (bFirst)
            nWidth += GetGroupIndent() + GetExpandColumnWidth();
        const CRect rectColumn(x, m_rectHeader.top, x + nWidth, m_rectHeader.bottom);
        // Moved on before the visibility test, so that a skipped column still pushes the following
        // ones to their place.
        x = rectColumn.right;
        if (rectColumn.right > m_rectHeader.left && rectColumn.left < m_rectHeader.right)
            DrawColumnHeader(pDC, rectColumn, nColumn, bFirst);
        bFirst = FALSE;
    }
    // The filler right of the last column.
    if (x < m_rectHeader.right)
        OnDrawHeaderItem(pDC, CRect(x, m_rectHeader.top, m_rectHeader.right, m_rectHeader.bottom), -1);
}

// Collects the column's settings for DrawHeaderItem, which draws them and hands back through the
// same structure whether the caption was cut. That result is stored with the column at the end.
void CZUVIGridCtrl::DrawColumnHeader(CDC* pDC, const CRect& rect, int nColumn, BOOL bFirst)
{
    CZUVIGridHeaderItemParams params;
    params.strCaption = m_Columns.GetColumnName(nColumn);
    params.iImage = m_Columns.GetColumnImage(nColumn);
    params.nAlign = m_Columns.GetHeaderAlign(nColumn);
    params.bMultiLine = m_Columns.GetHeaderMultiLine(nColumn);
    params.nColumn = nColumn;
    params.nTextMargin = ZUVIGlobalUtils.ScaleForDpi(2) + ZUVIGlobalUtils.ScaleForDpi(GetTextHorzMargin());
    params.nSortMargin = ZUVIGlobalUtils.ScaleForDpi(grid_ctrl_header_paint::kSortMarkMargin);
    // The first column's rectangle includes the indent, so its image and caption are moved right
    // by that amount to start where the column's own width starts.
    params.nLeftOffset = bFirst ? GetGroupIndent() + GetExpandColumnWidth() : 0;
    // A hidden caption is honoured only if the column has an image index; without one the text is
    // drawn after all, so that the column can still be told apart.
    params.bCaptionHidden = m_Columns.GetColumnTextHidden(nColumn) && params.iImage >= 0;
    DrawHeaderItem(pDC, rect, params);
    // If the caption was hidden or empty, no text was measured and the flag still has the value
    // the structure was created with.
    m_Columns.SetTextTruncated(nColumn, params.bTextTruncated);
}

// Called once for the whole band, before the columns. This is the fill for column headers, since
// FillHeaderPart handles just the other two kinds of part.
void CZUVIGridCtrl::OnFillHeaderItem(CDC* pDC, CRect rect)
{
    if (!m_ColorData.m_HeaderColors.Draw(pDC, rect, TRUE))
        CZUVIVisualManager::GetCurrentManager()->OnFillGridHeaderItem(this, pDC, rect);
}

// Draws the frame of one column header, without caption or image. Pressed wins over hot, and both
// need a real column, because -1 could otherwise equal an unset dragged or hot index.
void CZUVIGridCtrl::OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn)
{
    CZUVIGridHeaderPart part;
    part.nKind = CZUVIGridHeaderPart::ColumnHeader;
    part.rect = rect;
    part.nColumn = nColumn;
    // A column drag under an item drop over the grid would show two drags at once.
    if (nColumn >= 0 && nColumn == m_nDraggedColumn && !m_bDragOver)
        part.nState = CZUVIGridHeaderPart::Pressed;
    else if (nColumn >= 0 && nColumn == m_Columns.GetHotColumn())
        part.nState = CZUVIGridHeaderPart::Hot;
    part.bSelected = nColumn >= 0 && IsColumnWhollySelected(nColumn);
    // The kind must already be set, as the borders are chosen by it.
    OnGetHeaderBorders(part.rectBorder, part.rectBorderWidths, part);
    DrawHeaderPart(pDC, part);
}

// Draws from the outside in. The frame takes the full rectangle, then the indent, the image and
// the filter button or sort mark each cut a piece off, and the caption gets what remains. The
// rectangle is a copy, so the caller's stays whole.
void CZUVIGridCtrl::DrawHeaderItem(CDC* pDC, CRect rect, CZUVIGridHeaderItemParams& params)
{
    if (params.bPlain)
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridColumnHeaderItem(this, pDC, rect);
    else
        OnDrawHeaderItem(pDC, rect, params.nColumn);
    // Applied after the frame is drawn, so that the frame still covers the indent and just the
    // content moves.
    if (!params.bPlain)
        rect.left += params.nLeftOffset;

    DrawHeaderImage(pDC, rect, params);
    if (HasHeaderFilterButton(params))
    {
        // A column with a filter button shows its sort state inside the button; the separate sort
        // mark is for columns without one.
        const CRect rectButton = GetColumnButtonRect(params.nColumn);
        OnDrawHeaderSortImage(pDC, rectButton, params.nColumn, TRUE);
        // The minimum keeps the caption inside its header when the button's rectangle starts
        // beyond the right edge.
        rect.right = std::min(rect.right, rectButton.left);
    }
    else
    {
        DrawHeaderSortMark(pDC, rect, params);
    }
    if (!params.strCaption.IsEmpty() && !params.bCaptionHidden)
        params.bTextTruncated = DrawHeaderItemText(pDC, rect, params);
}

// Asked both when the button is drawn and when DrawHeaderImage reserves room for it, so that the
// two agree.
BOOL CZUVIGridCtrl::HasHeaderFilterButton(const CZUVIGridHeaderItemParams& params) const
{
    return params.nColumn >= 0 && !params.bNoFilterButton && !params.bPlain && IsFilterEnabled(params.nColumn);
}

// Draws the mark at the right end and shortens the rectangle so that the caption stops before it.
// The column state carries the direction in its sign: above zero is ascending, below zero
// descending, zero unsorted.
void CZUVIGridCtrl::DrawHeaderSortMark(CDC* pDC, CRect& rect, const CZUVIGridHeaderItemParams& params)
{
    const int nSortState = params.nColumn >= 0 ? m_Columns.GetColumnState(params.nColumn) : 0;
    if (params.bNoSortMark || nSortState == 0)
        return;
    CRect rectMark = rect;
    rectMark.DeflateRect(params.nSortMargin, params.nSortMargin);
    // The side comes from the base row height, so a taller header does not widen the mark. With a
    // height of 20 and a margin of 5 the side is 10, and the inset int(10 * 0.134) = 1 is taken
    // off at top and bottom.
    const int nSide = GetBaseRowHeight() - 2 * params.nSortMargin;
    // A column too narrow for the mark goes without it, and the rectangle stays uncut for the
    // caption.
    if (nSide <= 0 || rectMark.Width() < nSide)
        return;
    rectMark.left = rectMark.right - nSide;
    const int nInset = int(nSide * grid_ctrl_header_paint::kSortMarkInset);
    rectMark.DeflateRect(0, nInset);
    OnDrawSortArrow(pDC, rectMark, nSortState > 0);
    rect.right = rectMark.left - 1;
}

// Loads the built-in strip at first use and keeps it. The grid owns the images; callers get a
// plain pointer and must not delete it.
CZUVIToolBarImages* CZUVIGridCtrl::GetHeaderImages()
{
    if (m_pHeaderImages == nullptr)
    {
        m_pHeaderImages = std::make_unique<CZUVIToolBarImages>();
        m_pHeaderImages->SetImageSize(
            CSize(grid_ctrl_header_paint::kHeaderImageSize, grid_ctrl_header_paint::kHeaderImageSize));
        m_pHeaderImages->Load(IDB_ZUVI_GRID_HEADER_IMAGES);
    }
    return m_pHeaderImages.get();
}

// Fills a set of the grid's own from pImages and does not keep the pointer. Null drops the custom
// set, after which OnDrawHeaderSortImage goes back to the filter icons or the built-in strip.
void CZUVIGridCtrl::SetCustomHeaderImages(CZUVIToolBarImages* pImages)
{
    m_pCustomHeaderImages.reset();
    if (pImages != nullptr)
    {
        m_pCustomHeaderImages = std::make_unique<CZUVIToolBarImages>();
        pImages->CopyTo(*m_pCustomHeaderImages);
    }
    // Without a window there is nothing to repaint, so the images can be set before the grid is
    // created.
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectHeader);
}

// One single range has to cover every row and contain the column. Two ranges that cover half the
// rows each do not count as a wholly selected column.
BOOL CZUVIGridCtrl::IsColumnWhollySelected(int nColumn) const
{
    if (!IsColumnHighlightOn())
        return FALSE;
    const SelectionLimits limits = GetSelectionLimits();
    return std::any_of(m_lstSel.begin(), m_lstSel.end(),
                       [&](const CZUVIGridRange& range)
                       { return CoversAllRows(range, limits) && IsColumnInRange(range, nColumn); });
}

// Rows selected across every column highlight their row headers, not every column header; only
// a grid with a row header that has everything selected highlights both.
BOOL CZUVIGridCtrl::IsColumnHighlightOn() const
{
    // Where selecting means whole rows, a column can't be singled out, so its header is not
    // highlighted.
    if (m_bWholeRowSel)
        return FALSE;
    const SelectionLimits limits = GetSelectionLimits();
    if (limits.IsEmpty())
        return FALSE;
    const BOOL bSpansColumns = std::any_of(
        m_lstSel.begin(), m_lstSel.end(), [&](const CZUVIGridRange& range) { return CoversAllColumns(range, limits); });
    // Rows 2 to 4 selected across the full width make bSpansColumns true, and the column headers
    // stay plain unless another range, or that one, holds everything and a row header is shown.
    return !bSpansColumns || (m_bRowHeader && IsEverythingSelected());
}

// Also decides the selected look of the select-all corner. As above, one range must do it alone;
// several ranges that add up to the whole grid are not recognised.
BOOL CZUVIGridCtrl::IsEverythingSelected() const
{
    const SelectionLimits limits = GetSelectionLimits();
    if (limits.IsEmpty())
        return FALSE;
    return std::any_of(m_lstSel.begin(), m_lstSel.end(),
                       [&](const CZUVIGridRange& range)
                       { return CoversAllRows(range, limits) && CoversAllColumns(range, limits); });
}

// A range may run backwards, hence the minimum and maximum. With a last row of 99, a range from 99
// up to 0 covers all rows, while 1 to 99 does not.
BOOL CZUVIGridCtrl::CoversAllRows(const CZUVIGridRange& range, const SelectionLimits& limits)
{
    return limits.nLastRow >= 0 && std::min(range.m_nTop, range.m_nBottom) <= 0 &&
           std::max(range.m_nTop, range.m_nBottom) >= limits.nLastRow;
}

// Tests the two outermost columns; a range that contains both is taken to contain those between
// them. A negative first column means there are no columns to cover.
BOOL CZUVIGridCtrl::CoversAllColumns(const CZUVIGridRange& range, const SelectionLimits& limits) const
{
    return limits.nFirstColumn >= 0 && IsColumnInRange(range, limits.nFirstColumn) &&
           IsColumnInRange(range, limits.nLastColumn);
}

// Tries three looks in turn: custom images, which switch the filter icons off; the filter icons;
// and the built-in strip. If the strip has no image for the state, a bare sort arrow is drawn.
void CZUVIGridCtrl::OnDrawHeaderSortImage(CDC* pDC, CRect rect, int nColumn, BOOL bShown)
{
    if (m_pCustomHeaderImages == nullptr && DrawFilterIcon(pDC, rect, nColumn, bShown))
        return;
    CZUVIToolBarImages* pImages = m_pCustomHeaderImages != nullptr ? m_pCustomHeaderImages.get() : GetHeaderImages();
    const int nImage = GetHeaderSortImage(nColumn, bShown);
    if (nImage >= 0 && nImage < pImages->GetCount())
    {
        const BOOL bPressed = nColumn == m_Columns.GetHotColumnButton();
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridHeaderImageFrame(this, pDC, rect, bPressed);
        const CSize size = pImages->GetImageSize();
        // An image as wide as the button or wider is left out, and just the frame shows.
        if (size.cx < rect.Width())
        {
            // One pixel right of the centre, as the frame's light edge is thicker on the left.
            rect.OffsetRect(1, 0);
            pImages->Draw(pDC, rect, nImage, 1, size.cy > rect.Height() ? 0 : 1);
        }
        return;
    }
    const int nState = m_Columns.GetColumnState(nColumn);
    if (!bShown || nState == 0)
        return;
    rect.DeflateRect(grid_ctrl_header_paint::kSortMarkMargin, grid_ctrl_header_paint::kSortMarkMargin);
    // Makes the mark square at the right end. A 30 by 24 button shrinks to 20 by 14, then to 14 by
    // 14, and the inset of 1 at top and bottom leaves 14 by 12.
    if (rect.Width() > rect.Height())
        rect.left = rect.right - rect.Height();
    rect.DeflateRect(0, int(rect.Height() * grid_ctrl_header_paint::kSortMarkInset));
    OnDrawSortArrow(pDC, rect, nState > 0);
}

// Returns FALSE without painting if the strip is missing or too short, which tells the caller to
// use its other images. TRUE means that frame and icon are done.
BOOL CZUVIGridCtrl::DrawFilterIcon(CDC* pDC, CRect rect, int nColumn, BOOL bShown)
{
    namespace FilterIcon = grid_ctrl_header_paint::FilterIcon;
    if (m_pFilterIcons == nullptr || m_pFilterIcons->GetCount() < FilterIcon::Count)
        return FALSE;
    const ZUVI_GRID_COLUMN_FILTER* pFilter = m_pFilter != nullptr ? m_pFilter->FindColumnFilter(nColumn) : nullptr;
    // A filter entry that lets all values through counts as no filter, so the column keeps its
    // plain arrow.
    const BOOL bFiltered = pFilter != nullptr && !pFilter->bAll;
    // With bShown off the sort state is ignored, but an active filter still shows its funnel.
    const int nState = bShown ? m_Columns.GetColumnState(nColumn) : 0;
    int nIcon = bFiltered ? FilterIcon::Filtered : FilterIcon::DropDown;
    if (nState != 0)
        nIcon = (nState > 0 ? FilterIcon::Ascending : FilterIcon::Descending) +
                (bFiltered ? FilterIcon::FilteredSorted : 0);
    const BOOL bPressed = nColumn == m_Columns.GetHotColumnButton();
    CZUVIVisualManager::GetCurrentManager()->OnDrawGridHeaderImageFrame(this, pDC, rect, bPressed);
    m_pFilterIcons->Draw(pDC, rect, nIcon, 1, 1);
    return TRUE;
}

// Places the image by the column's alignment and moves the left edge of the rectangle past it, so
// the caption follows the image.
void CZUVIGridCtrl::DrawHeaderImage(CDC* pDC, CRect& rect, const CZUVIGridHeaderItemParams& params)
{
    if (params.iImage < 0 || params.bNoImage || !HasItemImage(params.iImage))
        return;
    const CSize size = GetImageSize();
    // Room for the sort mark and for the filter button stays free right of a moved image.
    int nSortRoom = size.cx + GetBaseRowHeight() <= rect.Width() ? GetBaseRowHeight() : 0;
    if (HasHeaderFilterButton(params))
        nSortRoom += GetColumnButtonRect(params.nColumn).Width();
    int x = rect.left + 1;
    // The image goes to the left when it stands alone, when the caller asks for it, or when image
    // and reserved room do not fit. In a header 100 wide, with an image of 16 and a room of 20, a
    // centred image starts at 32 and a right-aligned one at 63. The room is kept for unsorted
    // columns too, so sorting does not shift the image.
    const BOOL bLeft = params.bForceImageLeft || params.bPlain || params.strCaption.IsEmpty() ||
                       params.bCaptionHidden || size.cx + nSortRoom >= rect.Width();
    if (!bLeft && (params.nAlign & 2) != 0)
        x = rect.left + (rect.Width() - size.cx - nSortRoom) / 2;
    else if (!bLeft && (params.nAlign & 1) != 0)
        x = rect.right - size.cx - nSortRoom - 1;
    DrawItemImage(pDC, params.iImage, CPoint(x, rect.top + (rect.Height() - size.cy) / 2));
    rect.left = x + size.cx;
}

// Returns whether the caption was cut. DT_NOPREFIX lets an ampersand in a column name show as it
// is.
BOOL CZUVIGridCtrl::DrawHeaderItemText(CDC* pDC, CRect rect, CZUVIGridHeaderItemParams& params)
{
    rect.DeflateRect(params.nTextMargin, 0);
    UINT nFormat = DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER;
    // A plain item gets no alignment flag, which for DrawText means left.
    if (!params.bPlain)
        nFormat |= (params.nAlign & 2) != 0 ? DT_CENTER : (params.nAlign & 1) != 0 ? DT_RIGHT : DT_LEFT;
    nFormat |= params.bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
    CZUVITextColorSelector text(*pDC);
    // Items without a column use the unselected colour. If no colour is given, the text keeps the
    // one already set in the DC.
    const COLORREF clrText = OnGetHeaderTextColor(params.nColumn >= 0 && IsColumnWhollySelected(params.nColumn), FALSE);
    if (clrText != kNoColor)
        text.Set(clrText);
    return DoDrawItemText(pDC, params.strCaption, rect, nFormat);
}

// For the screen, the selected entry comes first, then the normal entry, then the theme. For
// printing no colour is returned, so the printer DC's own colour stays in force.
COLORREF CZUVIGridCtrl::OnGetHeaderTextColor(BOOL bSelected, BOOL bPrinting)
{
    if (bPrinting)
        return kNoColor;
    if (bSelected && m_ColorData.m_HeaderSelColors.m_clrText != kNoColor)
        return m_ColorData.m_HeaderSelColors.m_clrText;
    if (m_ColorData.m_HeaderColors.m_clrText != kNoColor)
        return m_ColorData.m_HeaderColors.m_clrText;
    return CZUVIVisualManager::GetCurrentManager()->GetGridHeaderTextColor(this, bSelected, FALSE);
}

void CZUVIGridCtrl::OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawGridSortArrow(this, pDC, rect, bAscending);
}

// --- header-like parts -----------------------------------------------------------------------------

void CZUVIGridCtrl::OnGetHeaderBorders(CRect& rectBorder, CRect& rectBorderWidths, const CZUVIGridHeaderPart& part)
{
    // The range test relies on the three header kinds being declared next to each other, with
    // ColumnHeader first and SelectAll last. Other kinds keep empty borders.
    rectBorder.SetRectEmpty();
    rectBorderWidths.SetRectEmpty();
    if (part.nKind < CZUVIGridHeaderPart::ColumnHeader || part.nKind > CZUVIGridHeaderPart::SelectAll)
        return;
    // These rectangles hold one value per side, not positions. The width of 1 at the bottom lets
    // OnDrawRowHeaderItem extend its clip by one pixel below the cell.
    rectBorder.SetRect(1, 1, 1, 0);
    rectBorderWidths.SetRect(0, 0, 0, 1);
}

// The entry is drawn inside the conditions: a successful Draw makes its condition false and so
// skips the theme's fill. Column headers match neither branch, because their band is already
// filled.
void CZUVIGridCtrl::FillHeaderPart(CDC* pDC, const CZUVIGridHeaderPart& part)
{
    if (part.nKind == CZUVIGridHeaderPart::RowHeader && !m_ColorData.m_HeaderColors.Draw(pDC, part.rect, TRUE))
        CZUVIVisualManager::GetCurrentManager()->OnFillGridRowHeaderBackground(this, pDC, part.rect);
    else if (part.nKind == CZUVIGridHeaderPart::SelectAll && !m_ColorData.m_HeaderColors.Draw(pDC, part.rect, TRUE))
        CZUVIVisualManager::GetCurrentManager()->OnFillGridSelectAllAreaBackground(
            this, pDC, part.rect, part.nState == CZUVIGridHeaderPart::Pressed);
}

// The selected entry needs a background to be used here. If it has just a text colour, the normal
// entry is drawn, while OnGetHeaderTextColor still uses the selected text colour.
const ZUVI_GRID_COLOR_DATA::ColorData& CZUVIGridCtrl::GetHeaderEntry(BOOL bSelected) const
{
    return bSelected && m_ColorData.m_HeaderSelColors.m_clrBackground != kNoColor ? m_ColorData.m_HeaderSelColors
                                                                                  : m_ColorData.m_HeaderColors;
}

// Draws over the fill, either with the colour entry or with the theme's border, and then adds what
// belongs to the kind: the line number or the select-all marker.
void CZUVIGridCtrl::DrawHeaderPart(CDC* pDC, const CZUVIGridHeaderPart& part)
{
    const ZUVI_GRID_COLOR_DATA::ColorData& entry = GetHeaderEntry(part.bSelected);
    const BOOL bEntryDrew = entry.Draw(pDC, part.rect);
    if (bEntryDrew && part.nKind == CZUVIGridHeaderPart::ColumnHeader)
        return;
    if (!bEntryDrew)
        DrawHeaderPartBorder(pDC, part);
    // The row-header part beside the filter bar has no row, hence the null test.
    if (part.nKind == CZUVIGridHeaderPart::RowHeader && m_bLineNumbers && part.pRow != nullptr)
        OnDrawLineNumber(pDC, part.pRow, part.rect, part.bSelected, part.nState == CZUVIGridHeaderPart::Pressed);
    // The entry is passed on only if it really drew, so the marker's colour is mixed with a
    // background that is on the screen.
    if (part.nKind == CZUVIGridHeaderPart::SelectAll && m_bSelectAllMarker)
        DrawSelectAllMarker(pDC, part, bEntryDrew ? &entry : nullptr);
}

void CZUVIGridCtrl::DrawHeaderPartBorder(CDC* pDC, const CZUVIGridHeaderPart& part)
{
    const BOOL bPressed = part.nState == CZUVIGridHeaderPart::Pressed;
    // The border calls take just a pressed flag, so the hot state is kept in this member while
    // they run. It must be cleared afterwards, or later drawing would look hot.
    m_bHeaderHot = part.nState == CZUVIGridHeaderPart::Hot;
    switch (part.nKind)
    {
    case CZUVIGridHeaderPart::ColumnHeader:
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridHeaderItemBorder(this, pDC, part.rect, bPressed);
        break;
    case CZUVIGridHeaderPart::RowHeader:
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridRowHeaderItemBorder(this, pDC, part.rect, bPressed);
        break;
    default:
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridSelectAllAreaBorder(this, pDC, part.rect, bPressed);
        break;
    }
    m_bHeaderHot = FALSE;
}

// Puts a square marker in the lower right corner of the part. A part of 30 by 24 with a margin of
// 5 and a button width of 17 offers 20, 14 and 12, so the side is 12. Without room for at least
// one pixel nothing is drawn.
void CZUVIGridCtrl::DrawSelectAllMarker(CDC* pDC, const CZUVIGridHeaderPart& part,
                                        const ZUVI_GRID_COLOR_DATA::ColorData* pEntry)
{
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(grid_ctrl_header_paint::kMarkerMargin);
    CRect rect = part.rect;
    rect.DeflateRect(nMargin, nMargin);
    const int nSide = std::min({rect.Width(), rect.Height(), GetButtonWidth() - nMargin});
    if (nSide <= 0)
        return;
    rect.left = rect.right - nSide;
    rect.top = rect.bottom - nSide;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (pEntry != nullptr && pEntry->m_clrText != kNoColor)
    {
        const COLORREF clrMarker = CZUVIDrawManager::BlendColors(pEntry->m_clrText, pEntry->m_clrBackground, 70);
        pTheme->OnDrawGridSelectAllMarker(this, pDC, rect, nMargin, part.bSelected, clrMarker);
        return;
    }
    pTheme->OnDrawGridSelectAllMarkerEx(this, pDC, rect, nMargin, part.bSelected);
}

// Fill first, then border and marker. The selected look needs the entire grid selected, not just
// some rows or columns.
void CZUVIGridCtrl::OnDrawSelectAllArea(CDC* pDC)
{
    if (m_rectSelectAllArea.IsRectEmpty())
        return;
    CZUVIGridHeaderPart part;
    part.nKind = CZUVIGridHeaderPart::SelectAll;
    part.rect = m_rectSelectAllArea;
    part.bSelected = IsEverythingSelected();
    OnGetHeaderBorders(part.rectBorder, part.rectBorderWidths, part);
    FillHeaderPart(pDC, part);
    DrawHeaderPart(pDC, part);
}
