// The grid's layout: the heights of rows and header, every area of the client rectangle, the
// scroll ranges of the two bars and the width of a column while its header border is dragged.

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cmath>

namespace grid_ctrl_layout
{
// The header row is this much taller than a row of text.
constexpr int kHeaderExtraHeight = 4;
// Stands in for a row header width of 0, which counts as not set.
constexpr int kDefaultRowHeaderWidth = 30;
// The row header asked for with a negative width holds a short number.
constexpr int kNumberRowHeaderWidth = 24;
// Group-by box: one strip for none or one grouping column, a staircase for more.
constexpr int kGroupByBoxPadding = 16;
constexpr int kGroupByBoxTop = 3;
// The margin counts twice, above and below the staircase, while the step counts once for each
// column after the first.
constexpr int kGroupByBoxMargin = 7;
constexpr int kGroupByBoxStep = 10;
constexpr int kFilterBarExtraHeight = 2;
constexpr int kMeasureEditWidth = 100;

int Scaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}

// A bar already in place is left alone: moving it to where it is still repaints it.
void PlaceBar(CWnd* pBar, const CRect& rect)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    // GetWindowRect answers in screen coordinates, while the wanted rectangle is in those of the
    // parent, so the two can be compared only after the conversion.
    CRect rectNow;
    pBar->GetWindowRect(rectNow);
    pBar->GetParent()->ScreenToClient(rectNow);
    if (rectNow != rect)
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace grid_ctrl_layout

using namespace grid_ctrl_layout;

// --- metrics -----------------------------------------------------------------------------------------

int CZUVIGridCtrl::Zoomed(int nValue) const
{
    // Rounds up so that a zoomed area does not lose a pixel: 30 at a scale of 1.25 is 37.5 and
    // becomes 38.
    return m_dblScale == 1.0 ? nValue : int(std::ceil(nValue * m_dblScale));
}

// Derives all heights from the font. The header and the buttons follow the text; a configured
// height of at least 1 replaces the measured one only for data rows and group rows.
void CZUVIGridCtrl::SetRowHeight()
{
    CClientDC dc(this);
    // Declared after the device context and so destroyed before it, while the context still
    // exists.
    CZUVIDCStateSaver state(dc);
    SetDCFont(&dc);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // Text 16 high with a scaled margin of 3 gives 22.
    m_nBaseHeight = tm.tmHeight + 2 * Scaled(GetTextVertMargin());
    m_nButtonWidth = m_nBaseHeight;
    m_nHeaderHeight = m_nBaseHeight;
    m_nRowHeight = m_nRowHeightConfigured >= 1 ? m_nRowHeightConfigured : m_nBaseHeight;
    m_nGroupRowHeight = m_nGroupRowHeightConfigured >= 1 ? m_nGroupRowHeightConfigured : m_nBaseHeight;
}

// Measures a temporary edit control to learn the margins that text has in it. If the control
// cannot be created, the former margins stay.
void CZUVIGridCtrl::AdjustRowHeight()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int nVertMargin = Scaled(GetTextVertMargin());
    CWnd edit;
    if (!edit.Create(L"EDIT", L"", WS_CHILD, CRect(0, 0, kMeasureEditWidth, m_nBaseHeight + nVertMargin), this, 0))
        return;
    // The font comes before the question about margins, since an edit control can derive its
    // margins from its font.
    edit.SendMessage(WM_SETFONT, WPARAM(m_hFont), FALSE);
    const DWORD dwMargins = DWORD(edit.SendMessage(EM_GETMARGINS));
    // EM_GETMARGINS packs the left margin into the low word and the right one into the high word.
    m_nEditLeftMargin = LOWORD(dwMargins);
    m_nEditRightMargin = HIWORD(dwMargins);
    CRect rectClient;
    edit.GetClientRect(rectClient);
    // Half of the spare height, rounded, centres the editor in a tall row. With a margin of 3 and
    // a client height of 25, a row of 31 leaves 9 and gives 5; a row of 22 leaves nothing and
    // gives 0.
    m_nEditTopMargin = std::max(0, int((m_nRowHeight + nVertMargin - rectClient.Height()) * 0.5 + 0.5));
    edit.DestroyWindow();
}

void CZUVIGridCtrl::SetRowHeaderWidth()
{
    // Has to run before the areas are placed, because the header, the filter bar and the list all
    // start to the right of this width.
    if (m_nRowHeaderWidth == 0)
        m_nRowHeaderWidth = Scaled(kDefaultRowHeaderWidth);
}

void CZUVIGridCtrl::SetRowHeaderColumnWidth(int nWidth, BOOL bRedraw)
{
    m_nRowHeaderWidth = nWidth;
    if (bRedraw)
        AdjustLayout();
}

void CZUVIGridCtrl::EnableRowHeader(BOOL bShow, DWORD dwFlags, int nWidth)
{
    m_bRowHeader = bShow;
    // The value -1 is replaced on the way in, so it is not stored from here.
    m_dwRowHeaderFlags = dwFlags == DWORD(-1) ? DWORD(-2) : dwFlags;
    if (nWidth < 0)
        nWidth = Scaled(kNumberRowHeaderWidth) + 2 * Scaled(GetTextHorzMargin());
    // No redraw is asked for, as the layout below follows in any case and one pass is enough. A
    // width of 0 is filled in by SetRowHeaderWidth during that pass.
    SetRowHeaderColumnWidth(nWidth, FALSE);
    AdjustLayout();
}

void CZUVIGridCtrl::EnableRowCheckBoxes(BOOL bEnable)
{
    m_bRowCheckBoxes = bEnable;
    if (GetSafeHwnd() != nullptr)
        AdjustLayout();
}

int CZUVIGridCtrl::GetExpandColumnWidth() const
{
    const BOOL bGrouped = !m_Columns.GetGroupColumns().empty();
    // A row header without grouping columns makes the expand column unnecessary; otherwise the
    // first shown column gives up room for the box.
    return bGrouped || !m_bRowHeader ? GetExpandBoxSize() : 0;
}

int CZUVIGridCtrl::GetShownRowHeaderWidth() const
{
    // Zero for a hidden row header, so callers can add the width without asking whether there is
    // one.
    return m_bRowHeader ? Zoomed(m_nRowHeaderWidth) : 0;
}

// Uses the group-by box height and the header and filter bar rectangles as they were last stored,
// so during a layout it is right only once these three have been placed.
int CZUVIGridCtrl::GetAreasBottom(const CRect& rectClient) const
{
    return rectClient.top + m_nGroupByBoxHeight + m_rectHeader.Height() + m_rectFilterBar.Height();
}

int CZUVIGridCtrl::GetListBottom(const CRect& rectClient, int nTop) const
{
    // The list keeps room for one row; when not even that fits, the bottom area gives way.
    if (nTop + m_nRowHeight < rectClient.bottom)
        return std::max<int>(nTop + m_nRowHeight, rectClient.bottom - m_nGridBottomAreaHeight);
    return rectClient.bottom;
}

// --- areas -------------------------------------------------------------------------------------------

CRect& CZUVIGridCtrl::OnGetGroupByBoxRect(CRect& rect, const CRect& rectClient)
{
    rect.SetRectEmpty();
    if (!m_bGroupByBox)
        return rect;
    const int nGroups = int(m_Columns.GetGroupColumns().size());
    int nHeight = m_nBaseHeight + Scaled(kGroupByBoxPadding);
    // With a base height of 22 and no scaling, up to one grouping column takes 38, two take 49 and
    // three take 59.
    if (nGroups >= 2)
        nHeight = m_nBaseHeight + Scaled(kGroupByBoxTop) + 2 * Scaled(kGroupByBoxMargin) +
                  (nGroups - 1) * Scaled(kGroupByBoxStep);
    rect.SetRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + nHeight);
    return rect;
}

CRect& CZUVIGridCtrl::OnGetHeaderRect(CRect& rect, const CRect& rectClient)
{
    rect.SetRectEmpty();
    if (!m_bHeader)
        return rect;
    // The group-by box height must already belong to this layout, since the header hangs directly
    // below the box.
    const int nTop = rectClient.top + m_nGroupByBoxHeight;
    rect.SetRect(rectClient.left + GetShownRowHeaderWidth(), nTop, rectClient.right,
                 nTop + m_nHeaderHeight + kHeaderExtraHeight);
    return rect;
}

CRect& CZUVIGridCtrl::OnGetFilterBarRect(CRect& rect, const CRect& rectClient)
{
    rect.SetRectEmpty();
    if (!m_bFilterBar)
        return rect;
    const int nTop = rectClient.top + m_nGroupByBoxHeight + m_rectHeader.Height();
    const int nBottom = nTop + m_nBaseHeight + Scaled(kFilterBarExtraHeight);
    // A filter bar that would reach into the bottom area is left out. Its rectangle stays empty,
    // so its height counts as 0 and the list moves up into its place.
    if (nBottom <= rectClient.bottom - m_nGridBottomAreaHeight)
        rect.SetRect(rectClient.left + GetShownRowHeaderWidth(), nTop, rectClient.right, nBottom);
    return rect;
}

CRect& CZUVIGridCtrl::OnGetRowHeaderRect(CRect& rect, const CRect& rectClient)
{
    rect.SetRectEmpty();
    if (!m_bRowHeader)
        return rect;
    const int nTop = GetAreasBottom(rectClient) + m_nGridTopAreaHeight;
    rect.SetRect(rectClient.left, nTop, rectClient.left + GetShownRowHeaderWidth(), GetListBottom(rectClient, nTop));
    return rect;
}

CRect& CZUVIGridCtrl::OnGetSelectAllAreaRect(CRect& rect, const CRect&)
{
    rect.SetRectEmpty();
    // The corner exists only where a row header and a column header meet; both rectangles must be
    // set before this.
    if (!m_rectRowHeader.IsRectEmpty() && !m_rectHeader.IsRectEmpty())
        rect.SetRect(m_rectRowHeader.left, m_rectHeader.top, m_rectRowHeader.right, m_rectHeader.bottom);
    return rect;
}

// Takes the full width and height that the other areas leave; PlaceScrollBars cuts off the room
// for the bars afterwards.
CRect& CZUVIGridCtrl::OnGetGridRect(CRect& rect, const CRect& rectClient)
{
    rect = rectClient;
    rect.top = GetAreasBottom(rectClient) + m_nGridTopAreaHeight;
    rect.bottom = GetListBottom(rectClient, rect.top);
    rect.left += GetShownRowHeaderWidth();
    return rect;
}

void CZUVIGridCtrl::GetTopAreaRect(CRect& rect) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int nTop = GetAreasBottom(rectClient);
    // A low window cuts the area off at its bottom edge.
    rect.SetRect(rectClient.left, nTop, rectClient.right,
                 std::min<int>(nTop + m_nGridTopAreaHeight, rectClient.bottom));
}

void CZUVIGridCtrl::GetBottomAreaRect(CRect& rect) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    // AdjustHorzScrollBar sets the total to 0 when the columns fit, so a total above 0 means that
    // the bar is shown.
    const BOOL bHorzBar = m_nHorzScrollTotal > 0 || m_bHorzScrollBarAlways;
    const int nClientBottom = rectClient.bottom - (bHorzBar ? GetHorzBarHeight() : 0);
    // The area fills whatever lies between the list and the horizontal bar, but is never reported
    // lower than its set height.
    rect.SetRect(rectClient.left, m_rectList.bottom, rectClient.right,
                 std::max<int>(m_rectList.bottom + m_nGridBottomAreaHeight, nClientBottom));
}

// The order matters: each area reads the members that the ones before it have stored. The box
// height places the header, these two place the filter bar, and all three place the row header and
// the list.
void CZUVIGridCtrl::PlaceAreas(const CRect& rectClient)
{
    CRect rectGroupByBox;
    m_nGroupByBoxHeight = OnGetGroupByBoxRect(rectGroupByBox, rectClient).Height();
    OnGetHeaderRect(m_rectHeader, rectClient);
    OnGetFilterBarRect(m_rectFilterBar, rectClient);
    OnGetRowHeaderRect(m_rectRowHeader, rectClient);
    OnGetSelectAllAreaRect(m_rectSelectAllArea, rectClient);
    OnGetGridRect(m_rectList, rectClient);
}

// --- scroll bars -------------------------------------------------------------------------------------

int CZUVIGridCtrl::GetVertBarWidth() const
{
    // This is the room a bar would need, whether or not it is shown at the moment; callers decide
    // that from the scroll total.
    return m_bVertScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
}

int CZUVIGridCtrl::GetHorzBarHeight() const
{
    return m_bHorzScrollBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
}

int CZUVIGridCtrl::GetGroupRowCount(BOOL bShownOnly)
{
    // In virtual mode no row is counted as a group, and the list is not walked.
    if (m_bVirtualMode)
        return 0;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    int nCount = 0;
    for (CZUVIGridRow* pRow : GetLaidOutList())
    {
        if (pRow->IsGroup() && (!bShownOnly || pRow->IsShownByFilter()))
            ++nCount;
    }
    return nCount;
}

// Sums what single rows have above the usual height of their kind: a data row 50 high where 20 is
// usual adds 30. A lower row adds 0 and does not reduce the sum.
int CZUVIGridCtrl::GetRowsExtraHeight()
{
    if (!m_bAllowRowExtraHeight || m_bVirtualMode)
        return 0;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    int nExtra = 0;
    for (CZUVIGridRow* pRow : GetLaidOutList())
    {
        if (!pRow->IsShownByFilter())
            continue;
        const int nNominal = pRow->IsGroup() ? m_nGroupRowHeight : m_nRowHeight;
        nExtra += std::max(0, pRow->GetRect().Height() - nNominal);
    }
    return nExtra;
}

// Group rows are part of the shown rows and are taken out before the data rows are counted. Twelve
// shown rows, two of them groups of 24 and the others 20 high, give 48 + 200 = 248.
void CZUVIGridCtrl::OnCalcTotalHeight(CRect& rectTotal)
{
    const int nGroupRows = GetGroupRowCount(TRUE);
    const int nShownRows = GetVisibleRowCount(TRUE);
    int nTotal = nGroupRows * m_nGroupRowHeight + (nShownRows - nGroupRows) * m_nRowHeight + GetRowsExtraHeight();
    if (!IsSingleLineRows())
        nTotal += m_nShownExtraLines * (m_nRowHeight - 2 * Scaled(GetTextVertMargin()));
    rectTotal.bottom = nTotal;
}

void CZUVIGridCtrl::AdjustScrollBars()
{
    CRect rectTotal;
    // A row height of 0 means that no height was worked out yet; the total then stays at 0.
    if (m_nRowHeight != 0)
        OnCalcTotalHeight(rectTotal);
    // What rows appended later add to.
    m_nRowsTotalHeight = rectTotal.bottom;
    m_nRowsTotalCount = m_nRowHeight != 0 && !m_bVirtualMode && !IsDisplayListUsed() ? m_lstRows.size() : 0;
    SetScrollRanges();
}

// Works from the stored total height, so a layout that keeps the rows can call it without
// measuring them again. The horizontal range comes first, because a horizontal bar takes its
// height from the vertical page.
void CZUVIGridCtrl::SetScrollRanges()
{
    m_nVertScrollPage = m_nRowHeight != 0 ? m_rectList.Height() : 0;
    m_nVertScrollTotal = m_nRowHeight != 0 ? m_nRowsTotalHeight : 0;
    m_nHorzScrollPage = m_rectList.Width();
    m_nHorzScrollTotal = m_Columns.GetTotalWidth();
    if (m_nVertScrollTotal + GetVertBarWidth() > m_nVertScrollPage && !m_Columns.IsAutoSize())
        m_nHorzScrollPage -= GetVertBarWidth();
    // Frozen columns stay put: only the rest scrolls, within the room they leave.
    const int nFrozenWidth = m_Columns.GetFrozenWidth();
    if (m_Columns.GetFrozenColumnCount() > 0 && m_nHorzScrollPage > 0)
    {
        const BOOL bRoomLeft = nFrozenWidth < m_nHorzScrollPage;
        // With a page of 500, a total of 900 and 120 frozen, the page becomes 380 and the total
        // 780. If the frozen columns fill the page, both become 0 and nothing scrolls sideways.
        m_nHorzScrollPage = bRoomLeft ? m_nHorzScrollPage - nFrozenWidth : 0;
        m_nHorzScrollTotal = bRoomLeft ? m_nHorzScrollTotal - nFrozenWidth : 0;
    }
    if (m_nHorzScrollPage < m_nHorzScrollTotal || m_bHorzScrollBarAlways)
        m_nVertScrollPage -= GetHorzBarHeight();
    AdjustVertScrollBar();
    AdjustHorzScrollBar();
}

void CZUVIGridCtrl::AdjustVertScrollBar()
{
    if (m_pVertScrollBar == nullptr || m_pVertScrollBar->GetSafeHwnd() == nullptr)
        return;
    const int nOldOffset = m_nVertScrollOffset;
    if (m_nRowHeight == 0)
        m_nVertScrollOffset = 0;
    else if (m_nVertScrollPage >= m_nVertScrollTotal)
        m_nVertScrollPage = m_nVertScrollTotal = 0;
    // Rows may have gone or the window may have grown since the last layout, so an offset beyond
    // the new range is pulled back before it is rounded.
    m_nVertScrollOffset =
        RoundVirtualOffset(std::max(0, std::min(m_nVertScrollOffset, m_nVertScrollTotal - m_nVertScrollPage + 1)));
    if (m_nVertScrollOffset != nOldOffset)
        SpareHookR(m_nVertScrollOffset, nOldOffset);
    SetBarInfo(m_pVertScrollBar.get(), m_nVertScrollTotal, m_nVertScrollPage, m_nVertScrollOffset);
}

void CZUVIGridCtrl::AdjustHorzScrollBar()
{
    if (m_pHorzScrollBar == nullptr || m_pHorzScrollBar->GetSafeHwnd() == nullptr)
        return;
    // Page and total of 0 are the sign for "no bar" that PlaceScrollBars and GetBottomAreaRect go
    // by. Columns that size themselves to the list do not scroll sideways.
    if (m_nHorzScrollPage >= m_nHorzScrollTotal || m_Columns.IsAutoSize())
        m_nHorzScrollPage = m_nHorzScrollTotal = 0;
    m_nHorzScrollOffset = std::max(0, std::min(m_nHorzScrollOffset, m_nHorzScrollTotal - m_nHorzScrollPage + 1));
    SetBarInfo(m_pHorzScrollBar.get(), m_nHorzScrollTotal, m_nHorzScrollPage, m_nHorzScrollOffset);
}

void CZUVIGridCtrl::SetBarInfo(CZUVIScrollBar* pBar, int nTotal, int nPage, int nPos)
{
    // The page can be negative here, as SetScrollRanges takes the bar's height off a list that may
    // be lower than that.
    const BOOL bInfoSet = ZUVISetScrollBarInfo(pBar, nTotal, std::max(0, nPage), nPos);
    const BOOL bArrowsSet = ZUVIEnableScrollBarArrows(pBar, nTotal >= 1);
    // Both redraw the bar as the platform draws it: a bar the theme draws is painted again in its look.
    if ((bInfoSet || bArrowsSet) && pBar->IsActive())
        pBar->Invalidate();
}

// Works out the ranges first, then takes the room for the bars that are needed from the areas, and
// moves the bars there last.
void CZUVIGridCtrl::PlaceScrollBars(const CRect& rectClient, BOOL bRowsKept)
{
    // Kept rows have the same heights as before, so the total from the last full pass still holds.
    if (bRowsKept)
        SetScrollRanges();
    else
        AdjustScrollBars();
    const int nVertBarWidth = GetVertBarWidth();
    const int nHorzBarHeight = GetHorzBarHeight();
    int nVertBarHeight = 0;
    if (m_nVertScrollTotal >= 1)
    {
        // List and header give up the same width, so that the columns and their headers end at the
        // same edge.
        m_rectList.right -= nVertBarWidth;
        m_rectHeader.right -= nVertBarWidth;
        nVertBarHeight = rectClient.Height();
        // These columns were fitted to the list before the bar took its part, so they are fitted
        // again to the narrower one.
        if (m_Columns.IsAutoSize())
            m_Columns.RecalcColumnWidths(m_rectList.Width());
    }
    int nHorzBarWidth = 0;
    if (m_nHorzScrollTotal > 0 || m_bHorzScrollBarAlways)
    {
        // An empty row header must not be shortened, or its height would become negative.
        if (!m_rectRowHeader.IsRectEmpty())
            m_rectRowHeader.bottom -= nHorzBarHeight;
        m_rectList.bottom -= nHorzBarHeight;
        // The bar runs below the row header too. In a client 400 wide with a vertical bar of 17
        // and a row header of 30, the list is 353 wide and the bar 383.
        nHorzBarWidth = std::max(0, m_rectList.Width() + m_rectRowHeader.Width());
        // Shortened by the height of the horizontal bar, so that the two do not overlap in the
        // corner.
        nVertBarHeight = std::max(0, nVertBarHeight - nHorzBarHeight);
    }
    if (m_pVertScrollBar != nullptr && m_pVertScrollBar->GetSafeHwnd() != nullptr)
        ZUVIEnableScrollBarArrows(m_pVertScrollBar.get(), nVertBarHeight != 0);
    // A bar that is not needed gets an empty rectangle, which takes it off the screen without
    // hiding the window.
    PlaceBar(m_pVertScrollBar.get(), nVertBarHeight == 0 ? CRect()
                                                         : CRect(CPoint(m_rectList.right, rectClient.top),
                                                                 CSize(nVertBarWidth, nVertBarHeight)));
    PlaceBar(m_pHorzScrollBar.get(), nHorzBarWidth == 0 || nHorzBarHeight == 0
                                         ? CRect()
                                         : CRect(CPoint(rectClient.left, rectClient.bottom - nHorzBarHeight),
                                                 CSize(nHorzBarWidth, nHorzBarHeight)));
}

// --- the layout pass ---------------------------------------------------------------------------------

void CZUVIGridCtrl::UpdateToolRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    // Tool 1 covers the header and tool 2 the list. The second is moved only if the tooltip
    // control already knows it.
    m_pToolTip->SetToolRect(this, 1, m_rectHeader);
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = GetSafeHwnd();
    info.uId = 2;
    if (m_pToolTip->SendMessage(TTM_GETTOOLINFOW, 0, LPARAM(&info)) != 0)
        m_pToolTip->SetToolRect(this, 2, m_rectList);
}

// The button rectangles are stored with the cells, so they are worked out again when cells have
// moved or changed their width, and their new places are repainted.
void CZUVIGridCtrl::RepositionCurrentButtons()
{
    if (m_pSelRow == nullptr)
        return;
    for (int nColumn = 0; nColumn < m_pSelRow->GetItemCount(); ++nColumn)
    {
        CZUVIGridItem* pItem = m_pSelRow->GetItem(nColumn);
        pItem->AdjustButtonRect();
        InvalidateRect(pItem->GetButtonRect());
    }
}

// The full layout pass. Heights come first, then areas, column widths, scroll bars and at last the
// rows, each step using what the earlier ones stored.
void CZUVIGridCtrl::AdjustLayout()
{
    // Steps of the pass can lead back here, for instance through a size or scroll change; such a
    // nested call returns at once and the running pass finishes the work.
    if (m_bInAdjustLayout)
        return;
    const CZUVIScopedValue guard(m_bInAdjustLayout, TRUE);
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    // Changed rows are sorted first, as the total height below is taken from the list of laid out
    // rows.
    if (m_bRowsChanged)
        ReSort();
    // Without a window there is nothing to place, but the rows still get their display indexes.
    if (GetSafeHwnd() == nullptr)
        return;
    // Taken before the areas and the scroll offsets change, since MoveRowsWithList needs the old
    // origin to work out the distance.
    const CPoint ptRowsOrigin = GetRowsOrigin();
    SetRowHeight();
    SetRowHeaderWidth();
    // Asked only after SetRowHeight, because the answer compares the new heights with those the
    // rows were placed with.
    const BOOL bRowsKept = m_bSizeOnlyLayout && CanKeepRowPlaces();
    CRect rectClient;
    GetClientRect(rectClient);
    PlaceAreas(rectClient);
    // The widths must be known before the scroll bars, whose horizontal range is the total width
    // of the columns.
    m_Columns.RecalcColumnWidths(m_rectList.Width());
    PlaceScrollBars(rectClient, bRowsKept);
    OnLayoutChanged();
    UpdateToolRects();
    if (bRowsKept)
        MoveRowsWithList(ptRowsOrigin);
    else
        ReSort();
    OnAfterAdjustLayout();
    OnGetSelectionRect(m_rectSelection);
    RepositionCurrentButtons();
    AdjustFilterBarLayout();
    // RDW_UPDATENOW paints before the call returns, so the rows must already be in their places.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    // The edit ends before anything moves, while its cell still has the old place.
    EndEditFor(kEndLayoutChanged, FALSE);
    // A new size changes where the list is and how wide the columns are, never the rows' heights.
    const CZUVIScopedValue sizeOnly(m_bSizeOnlyLayout, TRUE);
    AdjustLayout();
}

// Rows can stay where they are only if they were placed before, have not changed since, wait for
// no posted layout and still have the same heights. Virtual mode always takes the full way.
BOOL CZUVIGridCtrl::CanKeepRowPlaces() const
{
    return m_bRowsPlaced && !m_bRowsChanged && !m_bLayoutPosted && !m_bVirtualMode &&
           m_nPlacedRowHeight == m_nRowHeight && m_nPlacedGroupRowHeight == m_nGroupRowHeight;
}

// The point where the first row would start without frozen columns: a list at (30, 50) scrolled by
// 100 and 400 gives (-70, -350).
CPoint CZUVIGridCtrl::GetRowsOrigin() const
{
    return CPoint(m_rectList.left - m_nHorzScrollOffset, m_rectList.top - m_nVertScrollOffset);
}

void CZUVIGridCtrl::MoveRowsWithList(CPoint ptOldOrigin)
{
    // The tooltip belongs to a cell that is about to move away from under it.
    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    // Every row takes the move and the columns' new widths when it is next looked at.
    const CPoint ptMove = GetRowsOrigin() - ptOldOrigin;
    // The moves add up, so rows not looked at for several layouts still get the whole distance. If
    // only the horizontal offset drops from 100 to 60, the shift grows by 40 in x.
    m_ptRowsShift = AddShift(m_ptRowsShift, ptMove.x, ptMove.y);
    ++m_nColumnsLayout;
}

void CZUVIGridCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CZUVIWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    // Marks the rows as changed, which rules out keeping their places and forces a full pass.
    m_bRowsChanged = TRUE;
    AdjustLayout();
}

// --- column widths -----------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    if (!m_Columns.IsValidColumn(nColumn))
        return FALSE;
    // Columns that fill the list have limits in both directions, and without known limits the
    // width is left unchanged. Other columns only have a minimum.
    if (m_Columns.IsAutoSize())
    {
        int nMinWidth = 0;
        int nMaxWidth = 0;
        if (!m_Columns.GetColumnWidthLimits(nColumn, nMinWidth, nMaxWidth))
            return FALSE;
        nWidth = std::max(nMinWidth, std::min(nWidth, nMaxWidth));
    }
    else
    {
        nWidth = std::max(nWidth, OnGetColumnMinWidth(nColumn));
    }
    m_Columns.SetColumnWidth(nColumn, nWidth);
    // The new number makes rows take the changed widths when they are next looked at. The scroll
    // ranges are not updated here; a caller that needs them runs AdjustLayout, as
    // UpdateColumnWidths does.
    ++m_nColumnsLayout;
    OnLayoutChanged();
    AdjustFilterBarLayout();
    return TRUE;
}

// Adds up the widths in display order until the column is reached. With the list at 30, a first
// column of 100 and an expand box of 16, the second column starts at 146; scrolled by 40 it starts
// at 106, unless it is frozen.
int CZUVIGridCtrl::GetColumnLeft(int nColumn) const
{
    int x = m_rectList.left;
    int nPos = 0;
    BOOL bFirst = TRUE;
    for (int nShown = m_Columns.GetNextVisibleColumn(nPos); nShown != -1 && nShown != nColumn;
         nShown = m_Columns.GetNextVisibleColumn(nPos))
    {
        x += m_Columns.GetColumnWidth(nShown);
        // The group indent and the expand box lie in the first shown column, on top of its own
        // width, and push all later ones to the right.
        if (bFirst)
            x += GetGroupIndent() + GetExpandColumnWidth();
        bFirst = FALSE;
    }
    if (!m_Columns.IsFrozenColumn(nColumn))
        x -= m_nHorzScrollOffset;
    return x;
}

void CZUVIGridCtrl::InvertTrackLine(int x)
{
    CClientDC dc(this);
    // Inverting the same pixels twice restores them, so a line is erased by drawing it again at
    // the same place.
    dc.PatBlt(x, m_rectList.top, 1, m_rectList.Height(), DSTINVERT);
}

// Follows the mouse while a header border is dragged. A negative x ends the drag and removes both
// lines.
void CZUVIGridCtrl::UpdateColumnWidths(int x)
{
    const BOOL bLive = m_bLiveColumnResize && !m_Columns.IsAutoSize();
    // The old line goes first, before a live resize repaints the list; inverting it after that
    // would draw a line instead of erasing one.
    if (m_xTrackLine >= 0)
        InvertTrackLine(m_xTrackLine);
    m_xTrackLine = -1;
    if (x < 0)
    {
        if (m_xTrackLeftLine >= 0)
            InvertTrackLine(m_xTrackLeftLine);
        m_xTrackLeftLine = -1;
        return;
    }
    const int xLeft = GetColumnLeft(m_nTrackColumn);
    if (bLive)
    {
        const BOOL bFirst = m_Columns.GetColumnDisplayPos(m_nTrackColumn) == 0;
        const int nIndent = bFirst ? GetGroupIndent() + GetExpandColumnWidth() : 0;
        // The indent of the first column is not part of its stored width, so it is taken off: x at
        // 246 with the left edge at 30 and an indent of 16 gives 200. The base height is the least
        // width.
        SetColumnWidth(m_nTrackColumn, std::max(m_nBaseHeight, x - xLeft - nIndent));
        // Only widths change here, so the rows may keep their places and the layout stays quick
        // enough to follow the mouse.
        const CZUVIScopedValue sizeOnly(m_bSizeOnlyLayout, TRUE);
        AdjustLayout();
        RepositionCurrentButtons();
        return;
    }
    m_xTrackLine = x;
    InvertTrackLine(m_xTrackLine);
    // The line at the column's left edge is drawn once for the drag and stays; drawing it on each
    // move would switch it on and off.
    if (m_xTrackLeftLine < 0)
    {
        m_xTrackLeftLine = xLeft;
        InvertTrackLine(m_xTrackLeftLine);
    }
}
