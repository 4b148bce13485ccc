// The group-by box above the header and the dragging of header items: from the header, from the
// group-by box or from the column chooser onto the header (move or show a column), into the box
// (group by it), onto the chooser or off the header (hide it or stop grouping by it).

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/filter/ZUVIGridColumnChooser.h"
#include "uilib/grid/columns/ZUVIGridHeaderDrag.h"

#include <optional>

namespace grid_ctrl_group_by
{
// The staircase of grouping buttons, at 96 DPI.
constexpr int kButtonsLeft = 9;
constexpr int kButtonsTop = 7;
constexpr int kButtonExtraWidth = 49 + 3;
constexpr int kButtonExtraHeight = 3;
constexpr int kButtonGap = 4;
constexpr int kButtonStep = 10;
constexpr int kElbowInset = 5;
constexpr int kElbowDown = 4;
constexpr int kElbowRight = 10;
constexpr int kTextMargin = 5;
// The prompt's frame: unscaled inset and text padding.
constexpr int kPromptInset = 5;
constexpr int kPromptPadding = 3;
// The drag image's bottom edge below the pointer, unscaled.
constexpr int kDragImageBelow = 6;

int Scaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}
}  // namespace grid_ctrl_group_by

namespace group_by = grid_ctrl_group_by;

HCURSOR CZUVIGridCtrl::s_hcurRemoveColumn = nullptr;
HCURSOR CZUVIGridCtrl::s_hcurNoDrop = nullptr;

// The cursors are static and so shared by all grids. Only the first one is tested, so a later call
// tries again if it could not be loaded.
void CZUVIGridCtrl::LoadDragCursors()
{
    if (s_hcurRemoveColumn != nullptr)
        return;
    CZUVILocalResource localResource;
    s_hcurRemoveColumn = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZUVI_GRID_REMOVE_COLUMN));
    const LPCTSTR lpszNoDrop = MAKEINTRESOURCE(IDC_ZUVI_NODROP);
    // Searches the loaded modules for the one that holds the cursor. Cursors are looked up by
    // their group entry, hence RT_GROUP_CURSOR.
    s_hcurNoDrop = ::LoadCursor(AfxFindResourceHandle(lpszNoDrop, RT_GROUP_CURSOR), lpszNoDrop);
}

// --- the box -----------------------------------------------------------------------------------------

void CZUVIGridCtrl::ShowGroupByBox(BOOL bShow)
{
    m_bGroupByBox = bShow;
    AdjustLayout();
}

// Gives one rectangle for each grouping column, in level order, so an index in buttons is also the
// level; drawing and both hit tests rely on that. The texts are measured in the grid font, the one
// OnDrawGroupByBox draws with, and the widths here have to keep matching it.
void CZUVIGridCtrl::GetGroupByBoxButtons(const CRect& rectBox, std::vector<CRect>& buttons)
{
    buttons.clear();
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, GetGridFont());
    int x = rectBox.left + group_by::Scaled(group_by::kButtonsLeft);
    int y = rectBox.top + group_by::Scaled(group_by::kButtonsTop);
    for (int nColumn : m_Columns.GetGroupColumns())
    {
        // At 96 DPI a text 60 wide in a box at 0 makes a button 112 wide, from 9 to 121. The next
        // one starts at 125 and 10 lower.
        const int nWidth =
            dc.GetTextExtent(m_Columns.GetColumnName(nColumn)).cx + group_by::Scaled(group_by::kButtonExtraWidth);
        CRect rect(x, y, x + nWidth, y + GetRowHeight() + group_by::Scaled(group_by::kButtonExtraHeight));
        // A button wholly outside the box becomes empty but is still added, as leaving it out
        // would shift the levels behind it. The next position uses the full width, not the clipped
        // one.
        rect.IntersectRect(rect, rectBox);
        buttons.push_back(rect);
        x += nWidth + group_by::Scaled(group_by::kButtonGap);
        y += group_by::Scaled(group_by::kButtonStep);
    }
}

void CZUVIGridCtrl::OnDrawGroupByBox(CDC* pDC, CRect rect)
{
    CZUVIVisualManager* pManager = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrText = pManager->OnFillGridGroupByBoxBackground(pDC, rect);
    CZUVIObjectSelector font(*pDC, GetGridFont());
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    if (m_Columns.GetGroupColumnCount() == 0)
    {
        CString strPrompt;
        CZUVILocalResource localResource;
        strPrompt.LoadString(IDS_ZUVI_GRID_GROUP_BY_PROMPT);
        CRect rectFrame = rect;
        rectFrame.DeflateRect(group_by::kPromptInset, group_by::kPromptInset);
        // The frame is as wide as the text plus its padding on both sides, but never wider than
        // the box allows; a longer prompt then ends in an ellipsis.
        rectFrame.right = std::min(rectFrame.right, rectFrame.left + int(pDC->GetTextExtent(strPrompt).cx) +
                                                        2 * group_by::kPromptPadding);
        // The visual manager may give the prompt its own text colour; kNoColor falls back to the
        // colour of the box.
        const COLORREF clrPrompt = pManager->OnFillGridGroupByBoxTitleBackground(pDC, rectFrame);
        CZUVITextColorSelector text(*pDC, clrPrompt != kNoColor ? clrPrompt : clrText);
        CRect rectText = rectFrame;
        rectText.DeflateRect(group_by::kPromptPadding, group_by::kPromptPadding, group_by::kPromptPadding, 0);
        pDC->DrawText(strPrompt, rectText, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        return;
    }
    std::vector<CRect> buttons;
    GetGroupByBoxButtons(rect, buttons);
    CPen penLine(PS_SOLID, 1, pManager->GetGridGroupByBoxLineColor());
    for (size_t nLevel = 0; nLevel < buttons.size(); ++nLevel)
    {
        const CRect& rectButton = buttons[nLevel];
        const int nColumn = m_Columns.GetGroupColumn(int(nLevel));
        CZUVIGridHeaderItemParams params;
        params.strCaption = m_Columns.GetColumnName(nColumn);
        params.iImage = m_Columns.GetColumnImage(nColumn);
        params.nColumn = nColumn;
        params.nTextMargin = group_by::Scaled(group_by::kTextMargin);
        params.nSortMargin = group_by::Scaled(group_by::kTextMargin);
        params.bNoFilterButton = TRUE;
        CZUVITextColorSelector text(*pDC, OnGetHeaderTextColor(FALSE, FALSE));
        DrawHeaderItem(pDC, rectButton, params);
        // The elbow leads to the next level, so the last button has none.
        if (nLevel + 1 == buttons.size())
            continue;
        CZUVIObjectSelector pen(*pDC, &penLine);
        // With a right edge at 121 at 96 DPI, the line drops at 116 by 4 pixels and runs right
        // towards 126. The next button starts at 125 and is drawn later, over the line's end.
        const int x = rectButton.right - group_by::Scaled(group_by::kElbowInset);
        pDC->MoveTo(x, rectButton.bottom);
        pDC->LineTo(x, rectButton.bottom + group_by::Scaled(group_by::kElbowDown));
        pDC->LineTo(x + group_by::Scaled(group_by::kElbowRight),
                    rectButton.bottom + group_by::Scaled(group_by::kElbowDown));
    }
}

// Finds the level at which a dropped column would be inserted, from 0 to the number of buttons,
// rather than the button hit; HitTestGroupByBox does the latter. Points outside the box or in its
// left and top margins give -1. pMarker is optional and gets the place for the drop marker in
// client coordinates.
int CZUVIGridCtrl::GetGroupByBoxItemAt(int x, int y, CPoint* pMarker)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectArea(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nGroupByBoxHeight);
    rectArea.left += group_by::Scaled(group_by::kButtonsLeft);
    rectArea.top += group_by::Scaled(group_by::kButtonsTop);
    if (m_nGroupByBoxHeight <= 0 || !rectArea.PtInRect(CPoint(x, y)))
        return -1;
    std::vector<CRect> buttons;
    GetGroupByBoxButtons(CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nGroupByBoxHeight),
                         buttons);
    if (buttons.empty())
    {
        // The top was moved down by kButtonsTop above, so taking that off again centres the marker
        // in the whole box.
        if (pMarker != nullptr)
            *pMarker =
                CPoint(rectArea.left, (rectArea.top + rectArea.bottom - group_by::Scaled(group_by::kButtonsTop)) / 2);
        return 0;
    }
    // Counts the buttons whose centre lies left of x. With centres at 60 and 180, x = 100 gives
    // level 1 and x = 200 gives level 2.
    int nLevel = 0;
    while (nLevel < int(buttons.size()) && buttons[size_t(nLevel)].CenterPoint().x < x)
        ++nLevel;
    if (pMarker != nullptr)
    {
        // The marker sits at the right edge of the button before the insertion point, or at the
        // left edge of the first button for level 0.
        const CRect& rectNear = buttons[size_t(nLevel > 0 ? nLevel - 1 : 0)];
        *pMarker = CPoint(nLevel > 0 ? rectNear.right : rectNear.left, rectNear.CenterPoint().y);
    }
    return nLevel;
}

// Tells which button really contains the point, and hands back its clipped rectangle. Without a
// hit the rectangle is empty and the result -1.
int CZUVIGridCtrl::HitTestGroupByBox(CPoint pt, CRect& rectButton)
{
    rectButton.SetRectEmpty();
    if (m_nGroupByBoxHeight <= 0)
        return -1;
    CRect rectClient;
    GetClientRect(rectClient);
    std::vector<CRect> buttons;
    GetGroupByBoxButtons(CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nGroupByBoxHeight),
                         buttons);
    for (size_t nLevel = 0; nLevel < buttons.size(); ++nLevel)
    {
        if (buttons[nLevel].PtInRect(pt))
        {
            rectButton = buttons[nLevel];
            return int(nLevel);
        }
    }
    return -1;
}

// --- header items ------------------------------------------------------------------------------------

int CZUVIGridCtrl::HitTestHeaderItem(CPoint point, CRect* pRect) const
{
    // A tolerance of 0 still counts the pixel at an item's right edge as that item. The check box
    // and the filter button also count as part of their column here.
    const int nColumn = m_Columns.HitTestColumn(point, FALSE, 0);
    if (nColumn >= 0 && pRect != nullptr)
        *pRect = m_Columns.GetColumnRect(nColumn);
    return nColumn;
}

// --- dragging ----------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::PressColumnDragSource(CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CRect rect;
    const int nLevel = HitTestGroupByBox(point, rect);
    if (nLevel >= 0)
    {
        // DragColumn measures the drag threshold from this point, so it is kept in screen
        // coordinates like the pointer positions passed there.
        m_ptDragPress = ptScreen;
        StartDragColumn(m_Columns.GetGroupColumn(nLevel), rect, TRUE, FALSE);
        return TRUE;
    }
    const int nColumn = HitTestHeaderItem(point, &rect);
    if (nColumn < 0)
        return FALSE;
    const BOOL bNoModifier = m_bSingleSel || (!IsCtrlPressed() && !IsShiftPressed());
    // Where a header press can also select columns, only a plain press starts a drag, and only if
    // columns can be moved; Ctrl or Shift leaves the press to selection unless the grid is
    // single-select. The result is TRUE even when no drag starts, as the press did hit an item.
    if ((m_dwHeaderFlags & kHeaderSelectColumn) == 0 || (bNoModifier && (m_dwHeaderFlags & kHeaderMoveColumns) != 0) ||
        m_bWholeRowSel)
    {
        m_ptDragPress = ptScreen;
        StartDragColumn(nColumn, rect, FALSE, FALSE);
    }
    return TRUE;
}

// Only records what is dragged and from where, and takes the capture; no drag image exists until
// DragColumn sees enough movement. Until then StopDragColumn treats the release as a click.
BOOL CZUVIGridCtrl::StartDragColumn(int nColumn, CRect rectItem, BOOL bFromGroupByBox, BOOL bFromChooser)
{
    // GetAsyncKeyState reports the physical buttons, so swapped buttons have to be taken into
    // account. A result that is not negative means the button is already up.
    const int nPrimary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (::GetAsyncKeyState(nPrimary) >= 0 || !m_Columns.IsValidColumn(nColumn))
        return FALSE;
    const BOOL bFromHeader = !bFromGroupByBox && !bFromChooser;
    // Without kHeaderMoveColumns a press on the header is still tracked if a click sorts, because
    // the sorting is done on release.
    if ((m_dwHeaderFlags & kHeaderMoveColumns) == 0 && !((m_dwHeaderFlags & kHeaderSortOnClick) != 0 && bFromHeader))
        return FALSE;
    m_nDraggedColumn = nColumn;
    m_nDragSource = bFromGroupByBox ? DragFromGroupByBox : bFromChooser ? DragFromChooser : DragFromHeader;
    m_bDragAutoScroll = FALSE;
    InvalidateRect(rectItem);
    m_rectDragItem = rectItem;
    ClientToScreen(m_rectDragItem);
    SetCapture();
    return TRUE;
}

BOOL CZUVIGridCtrl::DragColumn(CPoint ptScreen)
{
    if (m_nDraggedColumn < 0)
        return FALSE;
    // The threshold counts only until the drag image exists, so moving back to the starting point
    // does not end a drag. With m_bHeaderDrag off no image is ever made, and the release stays a
    // click.
    if (!m_bHeaderDrag || (m_pDragWnd == nullptr && !ZUVIGlobalUtils.IsBeyondDragThreshold(m_ptDragPress, ptScreen)))
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return FALSE;
    }
    if (m_pDragWnd == nullptr)
    {
        auto* pDragWnd = new CZUVIHeaderItemDragWnd;
        // A drag image whose window cannot be made has deleted itself.
        if (!pDragWnd->Create(this, m_nDraggedColumn))
        {
            // Ends the drag as a whole, so later mouse moves do not try to create the window
            // again.
            m_nDraggedColumn = -1;
            ReleaseMouseCapture();
            return FALSE;
        }
        m_pDragWnd = pDragWnd;
    }
    TrackDragTarget(ptScreen);
    return TRUE;
}

BOOL CZUVIGridCtrl::IsOverChooser(CPoint ptScreen) const
{
    if (!IsColumnChooserVisible())
        return FALSE;
    CRect rect;
    m_pColumnChooser->GetWindowRect(rect);
    return rect.PtInRect(ptScreen);
}

// Works out the marker's place, the new display position and whether that is where the column
// already is. FALSE means that the point offers no place and the outputs are not to be used.
BOOL CZUVIGridCtrl::GetHeaderDropPlace(CPoint point, CPoint& ptMarker, int& nNewPosition, BOOL& bSamePlace)
{
    CRect rectUnder;
    const int nUnder = HitTestHeaderItem(point, &rectUnder);
    const int nDraggedPos = m_Columns.GetColumnDisplayPos(m_nDraggedColumn);
    bSamePlace = FALSE;
    if (nUnder < 0)
    {
        // A header without visible columns takes a drop anywhere in it, at position 0; otherwise
        // the pointer has to be over an item.
        if (m_Columns.GetColumnCount(TRUE) > 0 || !m_rectHeader.PtInRect(point))
            return FALSE;
        ptMarker = CPoint(m_rectHeader.left, m_rectHeader.CenterPoint().y);
        nNewPosition = 0;
        return TRUE;
    }
    const int nUnderPos = m_Columns.GetColumnDisplayPos(nUnder);
    const BOOL bRightHalf = point.x > rectUnder.CenterPoint().x;
    BOOL bRightEdge = FALSE;
    // A column already in the header lands behind the item under the pointer when it moves right
    // and before it when it moves left. One that is not shown there, or is over itself, follows
    // the half the pointer is in.
    if (nUnder == m_nDraggedColumn || nDraggedPos < 0)
        bRightEdge = bRightHalf;
    else
        bRightEdge = nUnderPos > nDraggedPos;
    ptMarker = CPoint(bRightEdge ? rectUnder.right : rectUnder.left, m_rectHeader.CenterPoint().y);
    // For a drag from the header the item's own position is enough: A dragged over C in A, B, C, D
    // gets position 2, with the marker at C's right edge. From the box or the chooser, the right
    // half of C gives 3. DropOnHeader repeats this rule, so both have to change together.
    nNewPosition = nUnderPos + (m_nDragSource != DragFromHeader && bRightHalf ? 1 : 0);
    bSamePlace = nDraggedPos >= 0 && nNewPosition == nDraggedPos;
    return TRUE;
}

// Runs for each move of a drag under way: finds the target, then updates marker, drag image and
// cursor. The chooser is tested first because its window can lie over the grid, and over it there
// is no marker. m_pDragWnd has to exist.
void CZUVIGridCtrl::TrackDragTarget(CPoint ptScreen)
{
    CPoint point = ptScreen;
    ScreenToClient(&point);
    const BOOL bOverChooser = IsOverChooser(ptScreen);
    BOOL bOverBox = FALSE;
    BOOL bAllowed = TRUE;
    std::optional<CPoint> marker;
    CPoint ptMarker;
    int nNewPosition = -1;
    BOOL bSamePlace = FALSE;
    if (bOverChooser)
    {
    }
    else if (m_rectHeader.PtInRect(point) && GetHeaderDropPlace(point, ptMarker, nNewPosition, bSamePlace))
    {
        const int nEdge = GetRowHeight();
        // Within a row height of either end the header scrolls instead of taking a drop;
        // DropOnHeader reads the flag and refuses.
        m_bDragAutoScroll = point.x < m_rectHeader.left + nEdge || point.x > m_rectHeader.right - nEdge;
        if (m_bDragAutoScroll && !m_Columns.IsAutoSize())
        {
            SendMessage(WM_HSCROLL, MAKEWPARAM(point.x < m_rectHeader.left + nEdge ? SB_LINELEFT : SB_LINERIGHT, 0));
            // The scrolling may have moved other items under the pointer, so the place found
            // before it is out of date.
            GetHeaderDropPlace(point, ptMarker, nNewPosition, bSamePlace);
        }
        // Dropping a column where it already is counts as allowed but shows no marker. A drag from
        // the group-by box is left out, since there the drop still ends the grouping.
        if (bSamePlace && m_nDragSource != DragFromGroupByBox)
            bAllowed = TRUE;
        else if (m_bDragAutoScroll || !AllowHeaderDrop(m_nDraggedColumn, nNewPosition))
            bAllowed = FALSE;
        else
            marker = ptMarker;
    }
    else if (m_nGroupByBoxHeight > 0 && point.y >= 0 && point.y < m_nGroupByBoxHeight)
    {
        bOverBox = TRUE;
        const int nLevel = GetGroupByBoxItemAt(point.x, point.y, &ptMarker);
        const int nOwnLevel = m_Columns.GetGroupColumnPos(m_nDraggedColumn);
        // Inserting before or right behind its own button leaves a column where it is: at level 1,
        // both 1 and 2 change nothing. DropOnGroupByBox makes the same test.
        const BOOL bNewLevel = nOwnLevel < 0 || (nLevel != nOwnLevel && nLevel != nOwnLevel + 1);
        if (nLevel >= 0 && SpareHookQ(m_nDraggedColumn) && (m_nDragSource == DragFromGroupByBox || nOwnLevel < 0) &&
            bNewLevel)
            marker = ptMarker;
    }
    else
        bAllowed = FALSE;

    if (marker.has_value())
        ShowDropMarker(*marker);
    else
        HideDropMarker();

    CRect rectImage;
    m_pDragWnd->GetWindowRect(rectImage);
    // Centres the image on the pointer and lets it end just below: 20 pixels high with the pointer
    // at y = 100, it spans 86 to 106.
    const int nBelow = group_by::kDragImageBelow;
    ::SetWindowPos(m_pDragWnd->GetSafeHwnd(), HWND_TOPMOST, ptScreen.x - rectImage.Width() / 2,
                   ptScreen.y + nBelow - rectImage.Height(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Repaints the image only when its state changes, not on every mouse move.
    if (m_pDragWnd->IsDropAllowed() != bAllowed)
    {
        m_pDragWnd->SetDropAllowed(bAllowed);
        m_pDragWnd->RedrawWindow();
    }
    SetDragCursor(bOverChooser, bOverBox && !marker.has_value(), marker.has_value() ? TRUE : bAllowed);
    // Overrides the cursor just set: a column from the chooser can only be dropped where a marker
    // shows.
    if (m_nDragSource == DragFromChooser && !marker.has_value())
        ::SetCursor(s_hcurNoDrop);
}

// The first matching case wins: the box without a place for the column, then a target that is not
// allowed, then a chooser that may not take the column. The remove cursor stands for a release
// outside all targets, where StopDragColumn hides the column or ends its grouping, and depends on
// the same CanDragHeaderItems test.
void CZUVIGridCtrl::SetDragCursor(BOOL bOverChooser, BOOL bBoxWithoutMarker, BOOL bDropAllowed)
{
    HCURSOR hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    if (bBoxWithoutMarker && m_nDragSource != DragFromGroupByBox)
        hCursor = s_hcurNoDrop;
    else if (!bDropAllowed)
        hCursor = CanDragHeaderItems(m_nDraggedColumn) ? s_hcurRemoveColumn : s_hcurNoDrop;
    else if (bOverChooser && !SpareHookL(m_nDraggedColumn))
        hCursor = s_hcurNoDrop;
    if (hCursor != nullptr)
        ::SetCursor(hCursor);
}

// The marker window is made on first need, as high as the header, and then only moved and hidden
// until DestroyDragWindows ends it.
void CZUVIGridCtrl::ShowDropMarker(CPoint ptClient)
{
    if (m_pDropWnd == nullptr)
    {
        auto* pDropWnd = new CZUVIHeaderItemDropWnd;
        // A marker whose window cannot be made has deleted itself.
        if (!pDropWnd->Create(m_rectHeader.Height()))
            return;
        m_pDropWnd = pDropWnd;
    }
    ClientToScreen(&ptClient);
    m_pDropWnd->Show(ptClient);
}

void CZUVIGridCtrl::HideDropMarker()
{
    if (m_pDropWnd != nullptr)
        m_pDropWnd->Hide();
}

void CZUVIGridCtrl::DestroyDragWindows()
{
    // Each window deletes itself as it goes.
    if (m_pDragWnd != nullptr)
        m_pDragWnd->DestroyWindow();
    if (m_pDropWnd != nullptr)
        m_pDropWnd->DestroyWindow();
    // The objects are gone by now, so the pointers must not outlive them. A null m_pDragWnd also
    // tells the next drag that it has not passed the threshold yet.
    m_pDragWnd = nullptr;
    m_pDropWnd = nullptr;
}

// --- dropping ----------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::StopDragColumn(CPoint point, BOOL bDrop)
{
    // Held as an optional so that the wait cursor is set only on request and, once set, lasts
    // until the function returns.
    std::optional<CWaitCursor> wait;
    if (m_bWaitCursor)
        wait.emplace();
    if (m_nDraggedColumn < 0)
        return FALSE;
    // Has to be read before DestroyDragWindows clears the pointer: no drag image means the pointer
    // never passed the threshold.
    const BOOL bClick = m_pDragWnd == nullptr;
    DestroyDragWindows();
    const CRect rectItem = m_Columns.GetColumnRect(m_nDraggedColumn);
    // Empty for a column not shown in the header, such as one dragged from the chooser; then
    // nothing has to be redrawn.
    if (!rectItem.IsRectEmpty())
    {
        InvalidateRect(rectItem);
        UpdateWindow();
    }
    const int nColumn = m_nDraggedColumn;
    // Cleared before the capture is released, so a further call made because of that finds no drag
    // and returns FALSE.
    m_nDraggedColumn = -1;
    if (GetCapture() == this)
        ReleaseMouseCapture();
    if (!bDrop)
        return TRUE;

    const BOOL bFromHeader = m_nDragSource == DragFromHeader;
    const BOOL bSortOnly = (m_dwHeaderFlags & kHeaderSortOnClick) != 0 && (m_dwHeaderFlags & kHeaderMoveColumns) == 0;
    // With header dragging off, the release acts as a click on the column, without a look at where
    // it happened. The exception is a header press where a click only sorts: it goes on to
    // DropOnHeader, which checks the item under the pointer.
    if (!m_bHeaderDrag && !(bFromHeader && bSortOnly))
    {
        OnHeaderColumnClick(nColumn);
        ToggleSortColumn(nColumn);
        return TRUE;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (IsOverChooser(ptScreen))
    {
        if (!SpareHookL(nColumn))
            return FALSE;
        // What a drop on the chooser does depends on the source: the header hides the column, the
        // box stops grouping by it, and a column from the chooser itself stays as it is.
        if (bFromHeader)
            HideColumnByDrag(nColumn);
        else if (m_nDragSource == DragFromGroupByBox)
            RemoveGroupColumn(nColumn);
        return TRUE;
    }
    if (m_nGroupByBoxHeight > 0 && point.y >= 0 && point.y < m_nGroupByBoxHeight)
        return DropOnGroupByBox(nColumn, point, bClick);
    if (m_rectHeader.PtInRect(point))
        return DropOnHeader(nColumn, point, bClick);
    // From here on the release is outside every target. That removes the column from where it was
    // dragged, unless it came from the chooser or may not be dragged away.
    if (m_nDragSource == DragFromChooser || !CanDragHeaderItems(nColumn))
        return FALSE;
    if (m_nDragSource == DragFromGroupByBox)
        RemoveGroupColumn(nColumn);
    else
        HideColumnByDrag(nColumn);
    return TRUE;
}

// Repeats the tests TrackDragTarget used for the marker, as the drop gets only a point and not the
// level shown. A column already grouped can be moved only by its button in the box, not by its
// header item.
BOOL CZUVIGridCtrl::DropOnGroupByBox(int nColumn, CPoint point, BOOL bClick)
{
    const int nLevel = GetGroupByBoxItemAt(point.x, point.y, nullptr);
    const int nOwnLevel = m_Columns.GetGroupColumnPos(nColumn);
    const BOOL bFromBox = m_nDragSource == DragFromGroupByBox;
    if (nLevel < 0 || !SpareHookQ(nColumn) || !(bFromBox || nOwnLevel < 0))
        return FALSE;
    if (nOwnLevel < 0 || (nLevel != nOwnLevel && nLevel != nOwnLevel + 1))
    {
        if (m_nDragSource == DragFromHeader && HideColumnWhenGrouped(nColumn))
        {
            m_Columns.SetColumnVisible(nColumn, FALSE);
            UpdateColumnChooser();
        }
        // nLevel was counted with the old button still in place. Moving A behind B in A, B, C
        // gives 2; once A is removed that becomes 1, and the result is B, A, C.
        int nNewLevel = nLevel;
        if (nOwnLevel >= 0)
        {
            m_Columns.RemoveGroupColumn(nColumn);
            // The levels below the old one moved up by one.
            if (nNewLevel > nOwnLevel)
                --nNewLevel;
        }
        m_Columns.InsertGroupColumn(nNewLevel, nColumn);
        m_bRowsChanged = TRUE;
        ReapplyCurrentSelection();
        AdjustLayout();
        return TRUE;
    }
    if (nLevel == nOwnLevel && bFromBox && bClick)
    {
        OnHeaderColumnClick(nColumn);
        ToggleSortColumn(nColumn);
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIGridCtrl::DropOnHeader(int nColumn, CPoint point, BOOL bClick)
{
    // The flag comes from the last TrackDragTarget call over the header. A plain click never gets
    // there and keeps the FALSE set by StartDragColumn.
    if (m_bDragAutoScroll)
        return FALSE;
    CRect rectUnder;
    const int nUnder = HitTestHeaderItem(point, &rectUnder);
    int nNewPosition = 0;
    // With no item under the point, the position stays 0 and only a hidden column is taken.
    if (nUnder >= 0)
        nNewPosition = m_Columns.GetColumnDisplayPos(nUnder) +
                       (m_nDragSource != DragFromHeader && point.x > rectUnder.CenterPoint().x ? 1 : 0);
    else if (m_Columns.IsColumnVisible(nColumn))
        return FALSE;
    if (!AllowHeaderDrop(nColumn, nNewPosition))
        return FALSE;
    if (m_nDragSource == DragFromGroupByBox)
        RemoveGroupColumn(nColumn);
    // A click needs the same item under the release as under the press. Sorting comes before
    // selecting when both flags are set.
    if (m_nDragSource == DragFromHeader && nUnder == nColumn && bClick)
    {
        OnHeaderColumnClick(nColumn);
        if ((m_dwHeaderFlags & kHeaderSortOnClick) != 0)
            ToggleSortColumn(nColumn);
        else if ((m_dwHeaderFlags & kHeaderSelectColumn) != 0)
            SetCurSel(CZUVIGridItemPos(-1, nColumn), kSelNew | kSelMouse | kSelWholeColumns, TRUE);
        return TRUE;
    }
    if (!m_Columns.IsColumnVisible(nColumn))
    {
        m_Columns.SetColumnVisible(nColumn, TRUE);
        UpdateColumnChooser();
    }
    ReapplyCurrentSelection();
    // The rows are sorted again and the layout redone only if MoveColumn reports a change.
    if (m_Columns.MoveColumn(nNewPosition, nColumn))
    {
        m_bRowsChanged = TRUE;
        ReSort();
        AdjustLayout();
    }
    return TRUE;
}

// Shared by the two ways of hiding a column with the mouse, onto the chooser and off the header.
// The chooser is updated last, after the column has become hidden, so that it can list it.
void CZUVIGridCtrl::HideColumnByDrag(int nColumn)
{
    m_Columns.SetColumnVisible(nColumn, FALSE);
    ReapplyCurrentSelection();
    AdjustLayout();
    UpdateColumnChooser();
}

// Sends the current position through SetCurSel once more, after columns were hidden or regrouped
// and before one is moved in the header.
void CZUVIGridCtrl::ReapplyCurrentSelection()
{
    SetCurSel(m_posCurrent, kSelNew | kSelKeyboard, TRUE);
}
