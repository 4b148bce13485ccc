/*
 * Keeps one frame side's docked bars in rows, through two lists: the bars and the rows, the latter
 * owning its row objects. Docking runs from DockBar through ChooseRow, which picks a row or leaves
 * AddRow to make one, and then the row takes the bar. Dragging enters at MoveBarBy, which slides
 * the bar in its row, moves it between rows or floats it. Row offsets and the window's thickness
 * must stay in step, so a change in a visible row's height is paired with GrowBy on the window and
 * MoveRowsAfter on the later rows. Teardown goes through ForgetRows, which lays nothing out.
 */
#include "uilib/docking/layout/ZUVIDockBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CZUVIDockBar, CZUVIBaseControlBar)

BEGIN_MESSAGE_MAP(CZUVIDockBar, CZUVIBaseControlBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CZUVIDockBar::s_bPlainMainFrame = FALSE;

namespace
{
// Child, clip siblings and clip children; the first docked bar shows the window.
constexpr DWORD kDockBarWindowStyle = 0x46000000;
}  // namespace

// Rows still listed here are freed without any layout. After OnDestroy both lists are already
// empty, so the second call does nothing.
CZUVIDockBar::~CZUVIDockBar()
{
    ForgetRows();
}

// Each row leaves the list before it is deleted, so the list never holds a dead row. No GrowBy or
// MoveRowsAfter runs here, which lets it work while the window is going away.
void CZUVIDockBar::ForgetRows()
{
    while (!m_lstDockBarRows.IsEmpty())
    {
        auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.RemoveHead());
        for (POSITION pos = pRow->GetBars().GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = static_cast<CZUVIControlBar*>(pRow->GetBars().GetNext(pos));
            // A bar that already points at another row keeps that pointer; only links to the row
            // about to be deleted are cut, or they would dangle.
            if (pBar->GetDockBarRow() == pRow)
                pBar->SetDockBarRow(nullptr);
        }
        delete pRow;
    }
    m_lstControlBars.RemoveAll();
}

UINT CZUVIDockBar::IdOfSide(DWORD dwAlignment)
{
    // The mask drops all other style bits, so a whole window style can be passed. Two side bits
    // together match no case and give 0.
    switch (dwAlignment & AlignAny)
    {
    case AlignLeft:
        return IdLeft;
    case AlignTop:
        return IdTop;
    case AlignRight:
        return IdRight;
    case AlignBottom:
        return IdBottom;
    default:
        return 0;
    }
}

// --- creation ---

BOOL CZUVIDockBar::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, DWORD dwControlBarStyle,
                          CCreateContext* pContext)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, dwControlBarStyle, pContext);
}

// Turns the side bit in the style into both the alignment and the control id, then creates the
// window with no thickness. For a parent client area of 800 by 600, a top bar starts 800 wide and
// 0 high; GrowBy adds the thickness as rows arrive. When the side or parent is refused, the object
// is deleted before FALSE comes back, so the caller must not touch it again.
BOOL CZUVIDockBar::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const CRect&, CWnd* pParentWnd, DWORD dwControlBarStyle,
                            CCreateContext* pContext)
{
    const DWORD dwSide = dwStyle & AlignAny;
    m_nDockBarID = IdOfSide(dwSide);
    if (m_nDockBarID == 0 || pParentWnd == nullptr)
    {
        // Ends the object as every failed creation of a dock bar does.
        PostNcDestroy();
        return FALSE;
    }
    m_dwEnabledAlignment |= dwSide;
    // GrowBy switches on this alignment to find the edge that moves, so it has to be set before
    // any row is added.
    SetCurrentAlignment(dwSide);

    CRect rectWindow;
    pParentWnd->GetClientRect(rectWindow);
    switch (dwSide)
    {
    case AlignLeft:
        rectWindow.right = rectWindow.left;
        break;
    case AlignTop:
        rectWindow.bottom = rectWindow.top;
        break;
    case AlignRight:
        rectWindow.left = rectWindow.right;
        break;
    default:
        rectWindow.top = rectWindow.bottom;
        break;
    }
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIDockBar");
    // WS_VISIBLE is stripped even if the caller passed it, since an empty bar has nothing to show;
    // DockBar shows the window later.
    return CZUVIBaseControlBar::CreateEx(dwStyleEx, strClass, nullptr, (dwStyle | kDockBarWindowStyle) & ~WS_VISIBLE,
                                         rectWindow, pParentWnd, m_nDockBarID, dwControlBarStyle, pContext);
}

// --- queries ---

BOOL CZUVIDockBar::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    return pBar != nullptr && !pBar->DocksInPaneLayout();
}

BOOL CZUVIDockBar::HasBarInDragMode() const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->IsInDragMode())
            return TRUE;
    }
    return FALSE;
}

CZUVIControlBar* CZUVIDockBar::FindBarAtPoint(CPoint ptScreen) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        CRect rect;
        pBar->GetWindowRect(rect);
        if (rect.PtInRect(ptScreen))
            return pBar;
    }
    return nullptr;
}

CZUVIControlBar* CZUVIDockBar::FindBarById(UINT nID) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        if (UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

// Asks the rows themselves instead of the bar's own row pointer, so a bar docked in another dock
// bar gives null.
CZUVIDockBarRow* CZUVIDockBar::FindRowOfBar(const CZUVIControlBar* pBar) const
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos));
        if (pRow->HasBar(pBar))
            return pRow;
    }
    return nullptr;
}

// Hidden rows count too, so the index is a position in the list and not a position on screen. An
// unknown or null row gives -1.
int CZUVIDockBar::GetRowIndex(const CZUVIDockBarRow* pRow) const
{
    int nIndex = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        if (m_lstDockBarRows.GetNext(pos) == pRow)
            return nIndex;
    }
    return -1;
}

CZUVIDockBarRow* CZUVIDockBar::GetRow(int nIndex) const
{
    // Negative indexes mean no row in this class and are caught before FindIndex; an index past
    // the end also ends as null.
    POSITION pos = nIndex >= 0 ? m_lstDockBarRows.FindIndex(nIndex) : nullptr;
    return pos != nullptr ? static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetAt(pos)) : nullptr;
}

// Hidden rows are passed over. bBefore can become TRUE only when no row was hit, and it looks only
// across the rows: above the window for a horizontal bar, left of it for a vertical one. A miss on
// the far side leaves it FALSE, which DockBar turns into a row at the end.
CZUVIDockBarRow* CZUVIDockBar::FindRowByPoint(CPoint ptScreen, BOOL& bBefore) const
{
    bBefore = FALSE;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos));
        CRect rectRow;
        pRow->GetScreenRect(rectRow);
        if (pRow->IsVisible() && rectRow.PtInRect(ptScreen))
            return pRow;
    }
    CRect rectWindow;
    GetWindowRect(rectWindow);
    bBefore = IsHorizontal() ? ptScreen.y < rectWindow.top : ptScreen.x < rectWindow.left;
    return nullptr;
}

// Takes client coordinates, unlike FindRowByPoint, and drops the before flag because its callers
// only need the row.
CZUVIDockBarRow* CZUVIDockBar::FindRowByRect(CPoint ptClient) const
{
    CPoint ptScreen = ptClient;
    ClientToScreen(&ptScreen);
    BOOL bBefore = FALSE;
    return FindRowByPoint(ptScreen, bBefore);
}

CZUVIDockBarRow* CZUVIDockBar::GetNextVisibleRow(const CZUVIDockBarRow* pRow, BOOL bForward) const
{
    POSITION pos = m_lstDockBarRows.Find(const_cast<CZUVIDockBarRow*>(pRow));
    if (pos == nullptr)
        return nullptr;
    // Steps off the given row first, so the search can never answer with the row it started from.
    bForward ? m_lstDockBarRows.GetNext(pos) : m_lstDockBarRows.GetPrev(pos);
    while (pos != nullptr)
    {
        auto* pNext =
            static_cast<CZUVIDockBarRow*>(bForward ? m_lstDockBarRows.GetNext(pos) : m_lstDockBarRows.GetPrev(pos));
        if (pNext->IsVisible())
            return pNext;
    }
    return nullptr;
}

// --- rows ---

CZUVIDockBarRow* CZUVIDockBar::CreateRow(CZUVIDockBar* pDockBar, int nOffset, int nHeight)
{
    // The caller owns the returned row; AddRow hands it to the row list. A row whose Create fails
    // is deleted here and null is returned.
    auto* pRow = new CZUVIDockBarRow(pDockBar, nOffset, nHeight);
    if (!pRow->Create())
    {
        delete pRow;
        return nullptr;
    }
    return pRow;
}

// The new row's offset is the sum of the visible rows before it. With heights 26 and 30 and a
// hidden row between them, index 3 gives offset 56. An index past the last row appends, just as a
// negative one does.
CZUVIDockBarRow* CZUVIDockBar::AddRow(int nIndex, int nHeight)
{
    int nOffset = 0;
    int nRow = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr && (nIndex < 0 || nRow < nIndex); ++nRow)
    {
        const auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos));
        if (pRow->IsVisible())
            nOffset += pRow->GetRowHeight();
    }
    GrowBy(nHeight, TRUE);
    CZUVIDockBarRow* pRow = CreateRow(this, nOffset, nHeight);
    if (pRow == nullptr)
    {
        // Takes back the growth made for the row that could not be created, so the window is left
        // as thick as its rows.
        GrowBy(-nHeight, TRUE);
        return nullptr;
    }
    POSITION posBefore = nIndex >= 0 ? m_lstDockBarRows.FindIndex(nIndex) : nullptr;
    if (posBefore == nullptr)
    {
        // No row follows an appended one, so nothing needs to be moved.
        m_lstDockBarRows.AddTail(pRow);
        return pRow;
    }
    m_lstDockBarRows.InsertBefore(posBefore, pRow);
    // The row must be in the list by now, because MoveRowsAfter looks it up to find the rows that
    // have to make room.
    OnShowRow(pRow);
    return pRow;
}

// The row has to stay listed until OnHideRow has run: MoveRowsAfter finds the later rows through
// its position. The pointer is dead once this returns. A row that is not in this dock bar is left
// alone.
void CZUVIDockBar::RemoveRowObject(CZUVIDockBarRow* pRow)
{
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == nullptr)
        return;
    // A hidden row takes no space in the window, so only a visible one gives any back.
    if (pRow->IsVisible())
        GrowBy(-pRow->GetRowHeight(), TRUE);
    OnHideRow(pRow, FALSE);
    m_lstDockBarRows.RemoveAt(pos);
    delete pRow;
}

void CZUVIDockBar::MoveRowsAfter(const CZUVIDockBarRow* pRow, int nDelta)
{
    POSITION pos = m_lstDockBarRows.Find(const_cast<CZUVIDockBarRow*>(pRow));
    if (pos == nullptr || nDelta == 0)
        return;
    // Steps past the row itself, so only later rows move, hidden ones included. Skipping hidden
    // rows would leave their offsets stale when they are shown again.
    m_lstDockBarRows.GetNext(pos);
    while (pos != nullptr)
        static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos))->Move(nDelta);
}

// Moves the later rows only; the window's own thickness is the business of GrowBy.
void CZUVIDockBar::OnShowRow(CZUVIDockBarRow* pRow)
{
    MoveRowsAfter(pRow, pRow->GetRowHeight());
}

// Mirrors OnShowRow with the opposite sign. bForce is for a caller that knows the space must be
// closed whatever the row's visible state says at that moment.
void CZUVIDockBar::OnHideRow(CZUVIDockBarRow* pRow, BOOL bForce)
{
    if (pRow->IsVisible() || bForce)
        MoveRowsAfter(pRow, -pRow->GetRowHeight());
}

void CZUVIDockBar::ShowRow(CZUVIDockBarRow* pRow, BOOL bShow)
{
    if (bShow)
        OnShowRow(pRow);
    else
        OnHideRow(pRow, TRUE);
}

// Returns the change in space taken, not the change in the row's height: a hidden row is resized
// too but answers 0, so SetRowHeight leaves the window as it is.
int CZUVIDockBar::ResizeRow(CZUVIDockBarRow* pRow, int nDelta)
{
    pRow->ResizeBy(nDelta);
    if (!pRow->IsVisible())
        return 0;
    MoveRowsAfter(pRow, nDelta);
    return nDelta;
}

int CZUVIDockBar::SetRowHeight(CZUVIDockBarRow* pRow, int nHeight, BOOL bRelayout)
{
    // Only shrinking a row with bars is checked. A row of 26 asked to become 20 while its bars
    // need 24 stays at 26 and the answer is 0.
    if (nHeight < pRow->GetRowHeight() && !pRow->IsEmpty())
    {
        CSize sizeNeeded;
        pRow->CalcFixedLayout(sizeNeeded, TRUE, IsHorizontal());
        if (nHeight < Thickness(sizeNeeded))
            return 0;
    }
    const int nDelta = ResizeRow(pRow, nHeight - pRow->GetRowHeight());
    GrowBy(nDelta, bRelayout);
    return nDelta;
}

// The outer edge stays against the frame and the opposite edge moves. A top bar from 0 to 26 grown
// by 24 ends at 50, while a right bar grown by 24 has its left edge moved 24 to the left. A
// negative delta shrinks the window the same way.
void CZUVIDockBar::GrowBy(int nDelta, BOOL bRelayout)
{
    if (nDelta == 0)
        return;
    CRect rect;
    GetWindowRect(rect);
    // A child window is placed in its parent's client coordinates, but GetWindowRect answers in
    // screen ones.
    GetParent()->ScreenToClient(rect);
    switch (GetCurrentAlignment())
    {
    case AlignLeft:
        rect.right += nDelta;
        break;
    case AlignTop:
        rect.bottom += nDelta;
        break;
    case AlignRight:
        rect.left -= nDelta;
        break;
    default:
        rect.top -= nDelta;
        break;
    }
    MoveBarWindow(rect);
    // Callers pass FALSE when they are inside a layout pass or will ask for one themselves.
    if (bRelayout)
        RecalcFrameLayout();
}

// Exchanges two rows that are neighbours among the visible ones; other pairs are left unchanged.
// With A of height 20 at 0 and B of height 30 at 20, A moves by 30 and B by -20, giving B at 0 and
// A at 30. The total thickness stays the same, so the window need not grow.
void CZUVIDockBar::SwapRows(CZUVIDockBarRow* pRowA, CZUVIDockBarRow* pRowB)
{
    POSITION posA = m_lstDockBarRows.Find(pRowA);
    POSITION posB = m_lstDockBarRows.Find(pRowB);
    const BOOL bAdjacent = GetNextVisibleRow(pRowA, TRUE) == pRowB || GetNextVisibleRow(pRowA, FALSE) == pRowB;
    if (posA == nullptr || posB == nullptr || !bAdjacent)
        return;
    m_lstDockBarRows.SetAt(posA, pRowB);
    m_lstDockBarRows.SetAt(posB, pRowA);
    // The row that was nearer the origin moves out by the other's height, the other one in.
    const BOOL bAFirst = GetRowIndex(pRowB) < GetRowIndex(pRowA);
    const int nHeightA = pRowA->GetRowHeight();
    const int nHeightB = pRowB->GetRowHeight();
    pRowA->Move(bAFirst ? nHeightB : -nHeightB);
    pRowB->Move(bAFirst ? -nHeightA : nHeightA);
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos))->RestoreBarPositions(TRUE);
}

// --- docking ---

CZUVIDockBarRow* CZUVIDockBar::RowForRecentPlace(CZUVIControlBar* pBar, int nMethod, int nThickness, CRect& rectPlace,
                                                 BOOL& bBefore)
{
    const int nRecentIndex = pBar->m_nRecentRowIndex;
    rectPlace = pBar->m_rectRecentDocked;
    ClientToScreen(rectPlace);
    CZUVIDockBarRow* pRow = nullptr;
    // While a saved state is restored, bars may arrive before the rows they belong to, so missing
    // rows are appended until the index exists. A bar remembered in row 2 of a dock bar with one
    // row adds two rows.
    if (CZUVIDockManager::s_bRestoringDockState && nRecentIndex >= 0)
    {
        while (GetRowCount() <= nRecentIndex)
        {
            if (AddRow(-1, nThickness) == nullptr)
                return nullptr;
        }
        pRow = GetRow(nRecentIndex);
    }
    else if (nRecentIndex >= 0 && nRecentIndex < GetRowCount() && nMethod == DockToRecentPlace)
    {
        pRow = GetRow(nRecentIndex);
        // If the remembered row cannot take the bar, DockBar then puts the new row in front of it,
        // so the bar gets its old index back.
        bBefore = TRUE;
    }
    else if (nMethod == DockToRecentPlace)
    {
        // With no usable index the remembered rectangle decides. It is kept in client coordinates,
        // which is what FindRowByRect expects.
        if (!pBar->m_rectRecentDocked.IsRectEmpty())
            pRow = FindRowByRect(pBar->m_rectRecentDocked.TopLeft());
    }
    return pRow;
}

// A null answer is normal and makes DockBar add a row. The mouse method looks only at the cursor,
// and unknown methods get null at once. For the recent place, the remembered row object comes
// first, then the remembered index, then the remembered rectangle. rectPlace may be rewritten on
// the way, always in screen coordinates.
CZUVIDockBarRow* CZUVIDockBar::ChooseRow(CZUVIControlBar* pBar, int nMethod, int nThickness, CRect& rectPlace,
                                         BOOL& bBefore)
{
    if (nMethod == DockByMouseMethod)
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        return FindRowByPoint(ptCursor, bBefore);
    }
    // The remembered row may have been deleted since, so its pointer is only compared with the
    // listed rows and used when found there.
    if (nMethod == DockToRecentPlace && pBar->m_pRecentDockBarRow != nullptr &&
        m_lstDockBarRows.Find(pBar->m_pRecentDockBarRow) != nullptr)
    {
        return pBar->m_pRecentDockBarRow;
    }
    if (nMethod != DockToRecentPlace && nMethod != DockAtRect)
        return nullptr;
    // RowForRecentPlace overwrites rectPlace with the remembered rectangle, so the caller's one is
    // saved first.
    const CRect rectGiven = rectPlace;
    CZUVIDockBarRow* pRow = RowForRecentPlace(pBar, nMethod, nThickness, rectPlace, bBefore);
    if (nMethod == DockAtRect && !rectGiven.IsRectEmpty())
    {
        // A bar docked at a rectangle lands there, not at its remembered place.
        rectPlace = rectGiven;
        if (pRow == nullptr)
        {
            CPoint ptClient = rectGiven.TopLeft();
            ScreenToClient(&ptClient);
            pRow = FindRowByRect(ptClient);
        }
    }
    return pRow;
}

// A bar that is already listed here is ignored, so it cannot enter the list twice. The bar is
// measured, a row is chosen or added, and only after the row has taken it does the bar join the
// list. If no row can be created, the bar stays out of the list.
void CZUVIDockBar::DockBar(CZUVIControlBar* pBar, int nMethod, LPCRECT lpRect)
{
    if (pBar == nullptr || m_lstControlBars.Find(pBar) != nullptr)
        return;
    CRect rectPlace = lpRect != nullptr ? CRect(*lpRect) : CRect();
    const BOOL bHorz = IsHorizontal();
    const int nThickness = Thickness(pBar->CalcFixedLayout(FALSE, bHorz));

    BOOL bBefore = FALSE;
    CZUVIDockBarRow* pRow = ChooseRow(pBar, nMethod, nThickness, rectPlace, bBefore);
    // A row with a locked bar accepts no other, and a bar that cannot be moved only goes into an
    // empty row. Otherwise the bar gets a row of its own beside the chosen one.
    const BOOL bRowTakesBar = pRow != nullptr && !pRow->HasLockedBar() && (pBar->IsMovable() || pRow->IsEmpty());
    if (!bRowTakesBar)
    {
        int nIndex = -1;
        if (pRow != nullptr)
            nIndex = GetRowIndex(pRow) + (bBefore ? 0 : 1);
        else if (bBefore)
            nIndex = 0;
        // An index equal to the row count means after the last row and becomes -1, which appends.
        // This also covers index 0 in an empty dock bar.
        pRow = AddRow(nIndex < GetRowCount() ? nIndex : -1, nThickness);
        if (pRow == nullptr)
            return;
    }
    pRow->AddBar(pBar, nMethod, &rectPlace, FALSE);

    // The bar is measured again because entering the row can change its size; the row then
    // follows, as long as the bar is still in it.
    const int nNewThickness = Thickness(pBar->CalcFixedLayout(FALSE, bHorz));
    if (nNewThickness != nThickness && pBar->GetDockBarRow() == pRow)
        SetRowHeight(pRow, nNewThickness, TRUE);

    m_lstControlBars.AddTail(pBar);
    RecalcFrameLayout();
    ShowWindow(SW_SHOWNOACTIVATE);
}

// Places the bar along the row just ahead of the neighbour. In a horizontal bar, a neighbour
// starting at 200 and a bar 80 wide give a place from 110 to 190. FALSE means that the bar is null
// or the neighbour is in none of the rows.
BOOL CZUVIDockBar::DockBarInRow(CZUVIControlBar* pBar, CZUVIControlBar* pNeighbour)
{
    CZUVIDockBarRow* pRow = FindRowOfBar(pNeighbour);
    if (pBar == nullptr || pRow == nullptr)
        return FALSE;
    CRect rectNeighbour;
    pNeighbour->GetWindowRect(rectNeighbour);
    ScreenToClient(rectNeighbour);
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    constexpr int kGap = 10;
    CRect rectPlace = IsHorizontal() ? CRect(rectNeighbour.left - size.cx - kGap, rectNeighbour.top,
                                             rectNeighbour.left - kGap, rectNeighbour.bottom)
                                     : CRect(rectNeighbour.left, rectNeighbour.top - size.cy - kGap,
                                             rectNeighbour.right, rectNeighbour.top - kGap);
    pBar->OnDockedToBar(this, DockAtRect);
    // The place was worked out in client coordinates, while the row expects the screen rectangle
    // that DockBar also gives it.
    ClientToScreen(rectPlace);
    // Stays set through both layout calls and must be cleared afterwards, so that the row goes
    // back to heeding visibility.
    pRow->SetIgnoreVisibility(TRUE);
    pRow->AddBar(pBar, DockAtRect, &rectPlace, FALSE);
    if (m_lstControlBars.Find(pBar) == nullptr)
        m_lstControlBars.InsertBefore(m_lstControlBars.Find(pNeighbour), pBar);
    RecalcFrameLayout();
    RelayoutRows();
    pRow->SetIgnoreVisibility(FALSE);
    return TRUE;
}

// The list entry goes first, then the row lets go of the bar. A bar unknown here changes nothing,
// which is what bars meet after ForgetRows has run.
void CZUVIDockBar::RemoveBarFromList(CZUVIControlBar* pBar)
{
    POSITION pos = m_lstControlBars.IsEmpty() ? nullptr : m_lstControlBars.Find(pBar);
    if (pos == nullptr)
        return;
    m_lstControlBars.RemoveAt(pos);
    if (CZUVIDockBarRow* pRow = FindRowOfBar(pBar))
        pRow->RemoveBar(pBar);
}

// --- dragging ---

void CZUVIDockBar::MoveBarToRow(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow)
{
    // The target must be a different row from the old one, since a row that loses its last bar
    // goes away.
    if (CZUVIDockBarRow* pOldRow = pBar->GetDockBarRow())
        pOldRow->RemoveBar(pBar);
    pRow->AddBarFromPoint(pBar, DockByMouseMethod);
}

void CZUVIDockBar::MoveBarIntoRow(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow)
{
    CZUVIDockBarRow* pOldRow = pBar->GetDockBarRow();
    if (pOldRow == nullptr || pRow == pOldRow || m_lstDockBarRows.Find(pRow) == nullptr)
        return;
    // Drawing is held back while bars and rows shift. SetRedraw(TRUE) alone paints nothing, so the
    // RedrawWindow call at the end repaints the dock bar together with its children.
    SetRedraw(FALSE);
    // An emptied row goes; the target row is another one and stays.
    pOldRow->RemoveBar(pBar);
    pRow->AddBar(pBar, DockAtRect, nullptr, TRUE);
    RecalcFrameLayout();
    RelayoutRows();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL CZUVIDockBar::MoveBarToNewRow(CZUVIControlBar* pBar)
{
    CZUVIDockBarRow* pRow = pBar->GetDockBarRow();
    // A bar alone in its row would only swap one row for an equal one, so nothing is done.
    if (pRow == nullptr || pRow->GetBars().GetCount() < 2)
        return FALSE;
    SetRedraw(FALSE);
    CZUVIDockBarRow* pNewRow = AddRow(GetRowIndex(pRow) + 1, Thickness(pBar->CalcFixedLayout(FALSE, IsHorizontal())));
    if (pNewRow != nullptr)
        MoveBarToRow(pBar, pNewRow);
    RecalcFrameLayout();
    RelayoutRows();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return pNewRow != nullptr;
}

// A positive displacement points towards the origin, up or left; a negative one points away from
// it. A bar that shares its row and moved less than the row's height gets a new row on that side.
// Otherwise it goes to the row under its centre, or the two rows change places if either holds a
// locked bar.
void CZUVIDockBar::MoveBarAcrossRows(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow, CZUVIDockBarRow* pOtherRow,
                                     int nDisplacement, int nThickness)
{
    if (pRow->GetBars().GetCount() > 1 && std::abs(nDisplacement) < pRow->GetRowHeight())
    {
        int nIndex = GetRowIndex(pRow);
        if (nDisplacement < 0)
        {
            // Moving away from the origin inserts before the next visible row, or appends when
            // there is none. The other direction uses the bar's own row index and so inserts in
            // front of it.
            const CZUVIDockBarRow* pNext = GetNextVisibleRow(pRow, TRUE);
            nIndex = pNext != nullptr ? GetRowIndex(pNext) : -1;
        }
        if (CZUVIDockBarRow* pNewRow = AddRow(nIndex, nThickness))
            MoveBarToRow(pBar, pNewRow);
        return;
    }
    if (pOtherRow == nullptr || pOtherRow == pRow)
        return;
    SetRedraw(FALSE);
    if (pRow->HasLockedBar())
        SwapRows(pRow, pOtherRow);
    else if (pOtherRow->HasLockedBar())
        SwapRows(pOtherRow, pRow);
    else
        MoveBarToRow(pBar, pOtherRow);
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Tests leaving the dock bar first, then changing rows, then sliding along the row. TRUE comes
// back only when the bar now floats; a change of row still answers FALSE.
BOOL CZUVIDockBar::MoveBarBy(CZUVIControlBar* pBar, int dx, int dy)
{
    CZUVIDockBarRow* pRow = pBar->GetDockBarRow();
    if (pRow == nullptr)
        return FALSE;
    CRect rectMoved = pBar->GetFullRectOnScreen();
    rectMoved.OffsetRect(dx, dy);
    CRect rectRow;
    pRow->GetScreenRect(rectRow);

    CZUVIBaseControlBar* pDockBarUnderCursor = nullptr;
    if (pBar->DockAtCursor(LeaveSensitivity, pDockBarUnderCursor))
    {
        // The bar's window has not followed this step yet, so its rectangle is shifted first and
        // the float opens where the drag has brought it.
        pBar->OffsetFullRect(dx, dy);
        pBar->FloatBar(pBar->GetFullRectOnScreen(), DockByMouseMethod, true);
        return TRUE;
    }

    const BOOL bHorz = IsHorizontal();
    BOOL bBefore = FALSE;
    CZUVIDockBarRow* pRowUnderCentre = FindRowByPoint(rectMoved.CenterPoint(), bBefore);
    // Measures the move across the rows, positive towards the origin. With a row from 100 to 126
    // and a bar of the same height, dy of 20 gives -20.
    const int nDisplacement = bHorz ? std::min(rectRow.top - rectMoved.top, rectRow.bottom - rectMoved.bottom)
                                    : std::min(rectRow.left - rectMoved.left, rectRow.right - rectMoved.right);
    const int nThickness = bHorz ? rectMoved.Height() : rectMoved.Width();
    // Two thirds of the bar's thickness must be crossed before it changes rows. For a thickness of
    // 26 the limit is 17, so 20 pixels change the row and 10 do not; this keeps small wobbles in
    // the row.
    if (std::abs(nDisplacement) > 2 * nThickness / 3)
    {
        // The old row may be deleted in this call, so pRow must not be used after it.
        MoveBarAcrossRows(pBar, pRow, pRowUnderCentre, nDisplacement, nThickness);
        return FALSE;
    }
    if (std::abs(nDisplacement) < rectRow.Height())
    {
        // Deferring lets Windows move the row's bars in one step instead of one after another. The
        // count only reserves room.
        HDWP hdwp = ::BeginDeferWindowPos(int(pRow->GetBars().GetCount()));
        pRow->MoveBar(pBar, dx, dy, TRUE, hdwp);
        if (hdwp != nullptr)
            ::EndDeferWindowPos(hdwp);
    }
    return FALSE;
}

// --- layout ---

void CZUVIDockBar::RepositionBars(const CRect& rectNewClient)
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int nWidthChange = rectNewClient.Width() - rectClient.Width();
    const int nHeightChange = rectNewClient.Height() - rectClient.Height();
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos));
        if (nWidthChange == 0 && nHeightChange == 0)
        {
            pRow->FitBars();
            continue;
        }
        if (nWidthChange != 0)
            pRow->RepositionBars(rectNewClient, CZUVIDockBarRow::EdgeRight, nWidthChange > 0, nWidthChange);
        if (nHeightChange != 0)
            pRow->RepositionBars(rectNewClient, CZUVIDockBarRow::EdgeBottom, nHeightChange > 0, nHeightChange);
    }
}

void CZUVIDockBar::RelayoutRows()
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos))->RestoreBarPositions(FALSE);
}

BOOL CZUVIDockBar::ShowBarInRow(CZUVIBaseControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar);
    CZUVIDockBarRow* pRow = pControlBar != nullptr ? FindRowOfBar(pControlBar) : nullptr;
    return pRow != nullptr && pRow->ShowBar(pControlBar, bShow, bDelay);
}

void CZUVIDockBar::AdjustLayout()
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetNext(pos))->AdjustLayout();
}

// Row heights are corrected first, so the size returned already includes them. bHorz goes to the
// rows, while Thickness uses the dock bar's own orientation.
CSize CZUVIDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRow = static_cast<CZUVIDockBarRow*>(m_lstDockBarRows.GetNext(pos));
        if (!pRow->IsVisible())
            continue;
        CSize size;
        pRow->CalcFixedLayout(size, bStretch, bHorz);
        const int nAcross = Thickness(size);
        // A zero measure is ignored, so the row keeps its last height. FALSE keeps SetRowHeight
        // from asking the frame for another layout in the middle of measuring.
        if (nAcross > 0 && nAcross != pRow->GetRowHeight())
            SetRowHeight(pRow, nAcross, FALSE);
    }
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return rectWindow.Size();
}

// Tries the three library frame classes in turn. A plain CFrameWnd that is the main window gets
// only the flag set, and other parents get nothing.
void CZUVIDockBar::RecalcFrameLayout(BOOL)
{
    CWnd* pParent = GetParent();
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pParent))
        pFrame->RecalcLayout();
    else if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pParent))
        pMDIFrame->RecalcLayout();
    else if (auto* pMDIChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pParent))
        pMDIChild->RecalcLayout();
    else if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && pParent == AfxGetMainWnd())
        s_bPlainMainFrame = TRUE;
}

void CZUVIDockBar::MoveWindowTo(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags)
{
    SetBarWindowPos(pWndInsertAfter, rect.left, rect.top, rect.Width(), rect.Height(), nFlags | SWP_NOACTIVATE);
}

// --- messages ---

void CZUVIDockBar::OnPaint()
{
    // The background is drawn in OnEraseBkgnd and the bars paint themselves. The area must still
    // be validated, or Windows would keep sending WM_PAINT.
    ValidateRect(nullptr);
}

BOOL CZUVIDockBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    return TRUE;
}

void CZUVIDockBar::OnContextMenu(CWnd*, CPoint point)
{
    // No menu opens over another open one, during toolbar customizing, or while a docked bar is
    // being dragged.
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr || CZUVIToolBar::IsCustomizeMode() || HasBarInDragMode())
        return;
    // The main window is preferred as the menu's owner; the nearest parent frame stands in when it
    // is missing or is not a CFrameWnd.
    CWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    if (pFrame == nullptr)
        pFrame = GetParentFrame();
    if (pFrame != nullptr)
        OnShowContextMenu(pFrame, point.x, point.y);
}

// WM_DESTROY reaches a parent before its children, so the docked bars still exist when ForgetRows
// clears their row pointers.
void CZUVIDockBar::OnDestroy()
{
    RemoveControlBarFromFrame(this);
    // The bars docked here go with it: as they go they find nothing to leave, and nothing lays
    // the rows out again meanwhile.
    ForgetRows();
    CZUVIBaseControlBar::OnDestroy();
}

void CZUVIDockBar::PostNcDestroy()
{
    // The window owns its object, so a dock bar must be created with new and not deleted by others
    // while its window lives.
    delete this;
}
