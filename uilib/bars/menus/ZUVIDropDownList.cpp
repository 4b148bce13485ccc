/*
 * Runs a popup list of strings that leaves the keyboard focus where it is. Track measures the
 * items, fixes the number of visible rows and opens the window; after that the mouse handlers and
 * ProcessKey both change the highlight through SetCurSel, which scrolls it into view. A click or
 * Enter ends in ChooseItem, which reports the item and destroys the window. The top index, the row
 * height and the number of visible rows are shared by painting, hit testing and scrolling, and
 * ScrollTo keeps the top index in range.
 */
#include "uilib/bars/menus/ZUVIDropDownList.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIDropDownList, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVIDropDownList, CZUVIPopupMenu)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEACTIVATE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_CAPTURECHANGED()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr int kDropDownItemPadding = 6;
// How close to the bottom edge a drag resizes the list.
constexpr int kDropDownResizeGrip = 4;
}  // namespace

CZUVIDropDownList::CZUVIDropDownList(CWnd* pEditCtrl) : m_pEditCtrl(pEditCtrl) {}

void CZUVIDropDownList::SetCurSel(int nIndex)
{
    const int nPrevious = m_nCurSel;
    // An index out of range means no highlight, so callers may pass one without checking.
    m_nCurSel = nIndex >= 0 && nIndex < GetCount() ? nIndex : -1;
    if (m_nCurSel != nPrevious)
        OnHighlightItem(m_nCurSel);
    // Scrolls just far enough to show the item: with top row 0 and 5 visible rows, item 7 makes
    // row 3 the top one, showing 3 to 7.
    if (m_nCurSel >= 0 && m_nCurSel < m_nTopIndex)
        ScrollTo(m_nCurSel);
    else if (m_nCurSel >= m_nTopIndex + m_nVisibleRows)
        ScrollTo(m_nCurSel - m_nVisibleRows + 1);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIDropDownList::GetText(int nIndex, CString& rString) const
{
    rString = nIndex >= 0 && nIndex < GetCount() ? m_items[size_t(nIndex)] : CString();
}

CFont* CZUVIDropDownList::GetMenuFont()
{
    return nullptr;
}

int CZUVIDropDownList::GetItemWidth(CDC* pDC, int nIndex)
{
    return int(pDC->GetTextExtent(m_items[size_t(nIndex)]).cx) + 2 * kDropDownItemPadding;
}

BOOL CZUVIDropDownList::Track(int x, int y, CWnd* pWndOwner)
{
    CClientDC dcScreen(nullptr);
    CZUVIFontSelector font(dcScreen, GetMenuFont());
    TEXTMETRIC tm{};
    dcScreen.GetTextMetrics(&tm);
    // Measured before the window is created, since the row count and the window size both follow
    // from it.
    m_nItemHeight = tm.tmHeight + 2;
    int nWidth = 0;
    for (int i = 0; i < GetCount(); i++)
        nWidth = std::max(nWidth, GetItemWidth(&dcScreen, i));
    if (m_pEditCtrl != nullptr && m_pEditCtrl->GetSafeHwnd() != nullptr)
    {
        CRect rectEdit;
        m_pEditCtrl->GetWindowRect(rectEdit);
        // The list is at least as wide as the edit it hangs under.
        nWidth = std::max(nWidth, int(rectEdit.Width()));
    }

    // An empty list still opens with the height of one row.
    const int nAllRows = std::max(1, GetCount());
    // Whole rows only, with 2 pixels set aside for the border: a limit of 200 and rows of 18 give
    // 198 / 18 = 11 rows.
    const int nMaxRows = m_nMaxHeight > 0 ? std::max(1, (m_nMaxHeight - 2) / m_nItemHeight) : nAllRows;
    m_nVisibleRows = std::min(nAllRows, nMaxRows);
    DWORD dwStyle = WS_POPUP | WS_BORDER;
    if (HasScrollBar())
    {
        dwStyle |= WS_VSCROLL;
        // The scroll bar gets its own width, so it does not cover the widest item.
        nWidth += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    const CRect rect(CPoint(x, y), CSize(nWidth + 2, m_nVisibleRows * m_nItemHeight + 2));
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIDropDownList");
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, strClass, L"", dwStyle, rect, pWndOwner))
        return FALSE;
    UpdateScrollBar();
    ::GetCursorPos(&m_ptLastMouse);
    // Shown without activation, so the edit keeps the focus.
    ShowWindow(SW_SHOWNOACTIVATE);
    UpdateWindow();
    return TRUE;
}

// --- drawing ---------------------------------------------------------------------------------------

BOOL CZUVIDropDownList::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area, so erasing it first would only cause flicker.
    return TRUE;
}

void CZUVIDropDownList::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillSolidRect(rectClient, ZUVIGlobalData.windowColor);
    CZUVIFontSelector font(dc, GetMenuFont(), ZUVIGlobalData.windowTextColor, TRUE);
    for (int nRow = 0; nRow < m_nVisibleRows && m_nTopIndex + nRow < GetCount(); ++nRow)
    {
        const int nIndex = m_nTopIndex + nRow;
        CRect rectItem(0, nRow * m_nItemHeight, rectClient.right, (nRow + 1) * m_nItemHeight);
        CZUVITextColorSelector color(dc, nIndex == m_nCurSel ? ZUVIGlobalData.highlightTextColor
                                                             : ZUVIGlobalData.windowTextColor);
        if (nIndex == m_nCurSel)
            dc.FillSolidRect(rectItem, ZUVIGlobalData.highlightColor);
        // The highlight is already filled in at this point; a subclass that draws the item itself
        // suppresses the text.
        if (OnDrawItem(&dc, nIndex, rectItem, nIndex == m_nCurSel))
            continue;
        rectItem.DeflateRect(kDropDownItemPadding, 0);
        dc.DrawText(m_items[size_t(nIndex)], rectItem, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

// --- mouse and keys --------------------------------------------------------------------------------

int CZUVIDropDownList::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The edit keeps the focus and goes on taking the typing.
    return MA_NOACTIVATE;
}

// Only the height counts, not x: with rows of 18 and top row 3, y = 40 gives 3 + 40 / 18 = item 5.
// Points above the list or below the last item give -1.
int CZUVIDropDownList::ItemFromPoint(CPoint point) const
{
    if (m_nItemHeight <= 0 || point.y < 0)
        return -1;
    const int nIndex = m_nTopIndex + point.y / m_nItemHeight;
    return nIndex < GetCount() ? nIndex : -1;
}

void CZUVIDropDownList::OnMouseMove(UINT, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (m_bResizeTracking)
    {
        TrackHeight(ptScreen);
        return;
    }
    // Windows also sends move messages when the mouse stands still, for example after a window has
    // changed under it; these must not take the highlight away from the keyboard.
    if (ptScreen == m_ptLastMouse)
        return;
    m_ptLastMouse = ptScreen;
    const int nIndex = ItemFromPoint(point);
    if (nIndex >= 0 && nIndex != m_nCurSel)
        SetCurSel(nIndex);
}

void CZUVIDropDownList::OnLButtonUp(UINT, CPoint point)
{
    // A button released at the end of a height drag must not choose the item under it.
    if (m_bResizeTracking)
    {
        m_bResizeTracking = FALSE;
        ReleaseCapture();
        return;
    }
    const int nIndex = ItemFromPoint(point);
    if (nIndex >= 0)
        ChooseItem(nIndex);
}

void CZUVIDropDownList::ChooseItem(int nIndex)
{
    // Set directly, so OnHighlightItem is not called for the choice.
    m_nCurSel = nIndex;
    OnChooseItem(CommandIdFromIndex(nIndex));
    // The window deletes itself when it closes, so neither this method nor its callers may touch a
    // member afterwards.
    DestroyWindow();
}

void CZUVIDropDownList::OnChooseItem(UINT) {}

BOOL CZUVIDropDownList::ProcessKey(UINT nKey)
{
    switch (nKey)
    {
    case VK_DOWN:
        // With no highlight (-1) this gives the first item; in an empty list it gives -1 and the
        // highlight stays off.
        SetCurSel(std::min(GetCount() - 1, m_nCurSel + 1));
        return TRUE;
    case VK_UP:
        SetCurSel(std::max(0, m_nCurSel - 1));
        return TRUE;
    case VK_NEXT:
        // Moves by one page and stops at the last item: with 20 items and 8 rows, item 15 goes to
        // 19.
        SetCurSel(std::min(GetCount() - 1, m_nCurSel + m_nVisibleRows));
        return TRUE;
    case VK_PRIOR:
        SetCurSel(std::max(0, m_nCurSel - m_nVisibleRows));
        return TRUE;
    case VK_RETURN:
        // Enter with nothing highlighted is left to the edit.
        if (m_nCurSel < 0)
            return FALSE;
        ChooseItem(m_nCurSel);
        return TRUE;
    case VK_ESCAPE:
        DestroyWindow();
        return TRUE;
    default:
        // With an edit present, typed letters belong to the edit.
        return m_pEditCtrl == nullptr && SearchTypedKey(nKey);
    }
}

int CZUVIDropDownList::FindEntry(int nStartAfter, LPCTSTR lpszPrefix) const
{
    const CString strPrefix(lpszPrefix);
    for (int i = std::max(0, nStartAfter + 1); i < GetCount(); i++)
        if (m_items[size_t(i)].Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0)
            return i;
    return -1;
}

int CZUVIDropDownList::FindFromSelection(LPCTSTR lpszPrefix) const
{
    // Searches behind the highlight first and then once more from the top, so the search wraps
    // around and can come back to the highlighted item.
    const int nFound = FindEntry(m_nCurSel, lpszPrefix);
    return nFound >= 0 ? nFound : FindEntry(-1, lpszPrefix);
}

BOOL CZUVIDropDownList::SearchTypedKey(UINT nKey)
{
    BYTE keyState[256] = {};
    if (!::GetKeyboardState(keyState))
        return FALSE;
    WCHAR szText[8] = {};
    const int nChars =
        ::ToUnicodeEx(nKey, ::MapVirtualKey(nKey, MAPVK_VK_TO_VSC), keyState, szText, 7, 0, ::GetKeyboardLayout(0));
    // Dead keys, keys that produce no character and control characters are not search text.
    if (nChars <= 0 || szText[0] < L' ')
        return FALSE;
    OnTypedText(CString(szText, nChars), ::GetTickCount());
    return TRUE;
}

void CZUVIDropDownList::OnTypedText(const CString& strText, DWORD dwNow)
{
    constexpr DWORD kNewPrefixPause = 1000;
    // The unsigned difference stays right when the tick count wraps to 0. A pause of exactly 1000
    // still extends the prefix.
    const BOOL bNewPrefix = dwNow - m_dwLastTyped > kNewPrefixPause;
    if (bNewPrefix)
        m_strTypedPrefix.Empty();
    m_strTypedPrefix += strText;
    m_dwLastTyped = dwNow;

    // A longer prefix searches from the top, so the highlighted item may go on matching; only a
    // new prefix starts behind the highlight.
    int nFound = bNewPrefix ? FindFromSelection(m_strTypedPrefix) : FindEntry(-1, m_strTypedPrefix);
    // The same letter again walks through the items that begin with it.
    if (nFound < 0 && m_strTypedPrefix.GetLength() == 2 && m_strTypedPrefix[0] == m_strTypedPrefix[1])
    {
        // With Blue, Black and Brown, the first b finds Blue. The second makes "bb", which nothing
        // matches, so the prefix goes back to "b" and the search behind Blue finds Black.
        m_strTypedPrefix.Truncate(1);
        nFound = FindFromSelection(m_strTypedPrefix);
    }
    if (nFound >= 0 && nFound != m_nCurSel)
        SetCurSel(nFound);
}

void CZUVIDropDownList::UpdateScrollBar()
{
    if ((GetStyle() & WS_VSCROLL) == 0)
        return;
    // The range ends at the last item and the page is the number of rows, so 20 items in 8 rows
    // scroll up to 12, the same limit as in ScrollTo. When everything fits, the bar is greyed and
    // not removed.
    SCROLLINFO info{
        sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, GetCount() - 1, UINT(m_nVisibleRows), m_nTopIndex, 0};
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CZUVIDropDownList::ScrollTo(int nTopIndex)
{
    // Callers may pass positions outside the list. The last page stays full, and a list that fits
    // stays at 0.
    m_nTopIndex = std::clamp(nTopIndex, 0, std::max(0, GetCount() - m_nVisibleRows));
    if (GetSafeHwnd() == nullptr)
        return;
    if (HasScrollBar())
        SetScrollPos(SB_VERT, m_nTopIndex);
    Invalidate();
}

void CZUVIDropDownList::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO info{sizeof info, SIF_ALL};
    // Asked for because the position sent with the scroll message has only 16 bits, while
    // nTrackPos has the full range.
    GetScrollInfo(SB_VERT, &info);
    switch (nSBCode)
    {
    case SB_LINEUP:
        ScrollTo(m_nTopIndex - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_nTopIndex + 1);
        break;
    case SB_PAGEUP:
        ScrollTo(m_nTopIndex - m_nVisibleRows);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_nTopIndex + m_nVisibleRows);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(info.nTrackPos);
        break;
    }
}

BOOL CZUVIDropDownList::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Each full wheel step moves three rows; a positive delta scrolls towards the top.
    ScrollTo(m_nTopIndex - zDelta / WHEEL_DELTA * 3);
    return TRUE;
}

// --- height resizing -------------------------------------------------------------------------------

LRESULT CZUVIDropDownList::OnNcHitTest(CPoint point)
{
    CRect rect;
    GetWindowRect(rect);
    // Active only after AllowHeightResize. With the bottom at 300, rows 296 to 299 of the screen
    // count as the grip.
    if (m_nMinResizeHeight > 0 && point.y >= rect.bottom - kDropDownResizeGrip && point.y < rect.bottom)
        return HTBOTTOM;
    return CZUVIPopupMenu::OnNcHitTest(point);
}

void CZUVIDropDownList::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTBOTTOM || m_nMinResizeHeight <= 0)
    {
        CZUVIPopupMenu::OnNcLButtonDown(nHitTest, point);
        return;
    }
    // The base is not called, so the system's own sizing does not start. The capture brings the
    // moves to OnMouseMove even outside the window.
    m_bResizeTracking = TRUE;
    SetCapture();
}

void CZUVIDropDownList::OnCaptureChanged(CWnd* pWnd)
{
    // However the capture is lost, the drag ends here, or later moves would go on resizing the
    // list.
    m_bResizeTracking = FALSE;
    CZUVIPopupMenu::OnCaptureChanged(pWnd);
}

void CZUVIDropDownList::TrackHeight(CPoint ptScreen)
{
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    const int nFrame = rectWindow.Height() - rectClient.Height();
    // Limits apply to the client area and the frame is added: a minimum of 40, 10 items of 18 and
    // a frame of 2 allow 42 to 182.
    const int nHeight = std::clamp(int(ptScreen.y - rectWindow.top), m_nMinResizeHeight + nFrame,
                                   std::max(1, GetCount()) * m_nItemHeight + nFrame);
    // The resulting size message lets OnSize work out the rows again.
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIDropDownList::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenu::OnSize(nType, cx, cy);
    // Before Track has measured the items there is no row height to divide by.
    if (m_nItemHeight <= 0)
        return;
    m_nVisibleRows = std::max(1, cy / m_nItemHeight);
    UpdateScrollBar();
    // A taller window lowers the highest valid top row, so the unchanged position goes through the
    // clamp again: 20 items at row 12 move to 10 when 8 rows become 10.
    ScrollTo(m_nTopIndex);
}
