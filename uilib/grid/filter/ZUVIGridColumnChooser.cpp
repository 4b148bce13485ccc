// The grid's column chooser window and its owner-drawn list of hidden columns.

#include "uilib/grid/filter/ZUVIGridColumnChooser.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

namespace grid_column_chooser
{
constexpr UINT kListId = 1;
// Not created visible: the window shows the list only when it has entries.
constexpr DWORD kListStyle = WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED;
constexpr DWORD kChooserStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE | MFS_MOVEFRAME | MFS_BLOCKSYSMENU;
constexpr UINT kCloseTextId = 61457;
constexpr int kEntryExtra = 6;
constexpr int kWidthExtra = 20;
constexpr int kTextMargin = 5;
// These three set the list's height in CalcSize: 3 columns give room for 5 entries, 8 columns for
// 8, and 25 columns for 10 with scrolling.
constexpr int kFewColumns = 6;
constexpr int kFewEntries = 5;
constexpr int kMaxEntries = 10;
}  // namespace grid_column_chooser

namespace chooser = grid_column_chooser;

// --- the list --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIGridColumnListBox, CListBox)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CFont* CZUVIGridColumnListBox::GetListFont() const
{
    // FromHandle may return a temporary wrapper that MFC deletes at idle time, so callers use the
    // font at once and do not store it.
    if (m_pGrid != nullptr && m_pGrid->GetGridFont() != nullptr)
        return CFont::FromHandle(m_pGrid->GetGridFont());
    return &ZUVIGlobalData.regularFont;
}

// Lists the columns that are not visible and, when there is a grid, that SpareHookM accepts.
void CZUVIGridColumnListBox::FillColumns()
{
    ResetContent();
    for (int nColumn = 0; nColumn < m_columns.GetColumnCount(); ++nColumn)
    {
        if (m_columns.IsColumnVisible(nColumn) || (m_pGrid != nullptr && !m_pGrid->SpareHookM(nColumn)))
            continue;
        const int nIndex = AddString(m_columns.GetColumnName(nColumn));
        // Entry and column numbers differ, so each entry carries its column index: hidden columns
        // 2 and 5 become entries 0 and 1. OnLButtonDown reads the index back to start the drag.
        SetItemData(nIndex, DWORD_PTR(nColumn));
    }
}

// Returns the size the list wants and sets its entry height. It needs the list's window and a
// parent whose caption is already set, since the caption is measured too.
CSize CZUVIGridColumnListBox::CalcSize()
{
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, GetListFont());
    const int nEntryHeight = dc.GetTextExtent(L"Wg").cy + ZUVIGlobalUtils.ScaleForDpi(chooser::kEntryExtra);
    SetItemHeight(0, UINT(nEntryHeight));
    const int nColumns = m_columns.GetColumnCount();
    const int nEntries =
        nColumns < chooser::kFewColumns ? chooser::kFewEntries : std::min(nColumns, chooser::kMaxEntries);

    CString strCaption;
    GetParent()->GetWindowText(strCaption);
    int nWidth = dc.GetTextExtent(strCaption).cx + ZUVIGlobalUtils.ScaleForDpi(chooser::kWidthExtra);
    // Visible columns are measured as well, so the width still fits when one of them is hidden
    // later.
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        nWidth = std::max(nWidth, int(dc.GetTextExtent(m_columns.GetColumnName(nColumn)).cx));
    return CSize(nWidth, nEntries * nEntryHeight);
}

BOOL CZUVIGridColumnListBox::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bThemed)
        return CListBox::OnEraseBkgnd(pDC);
    CRect rect;
    GetClientRect(rect);
    // The fill also returns the text colour that suits it, which is kept for DrawItem.
    m_clrText = CZUVIVisualManager::GetCurrentManager()->OnFillGridGroupByBoxBackground(pDC, rect);
    return TRUE;
}

void CZUVIGridColumnListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // An empty list with the focus asks for item -1 to be drawn; there is no entry behind it.
    if (int(lpDIS->itemID) < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rect = lpDIS->rcItem;
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    CZUVIObjectSelector font(*pDC, GetListFont());
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);

    // The text colour is settled in steps: the system's window text, then the colour kept from the
    // themed background, then the one the visual manager returns for the entry. A value of -1
    // means no colour was given.
    COLORREF clrText = m_clrText != COLORREF(-1) ? m_clrText : ZUVIGlobalData.windowTextColor;
    if (m_bThemed)
    {
        const COLORREF clrItem =
            CZUVIVisualManager::GetCurrentManager()->OnDrawGridColumnChooserItem(m_pGrid, pDC, rect, bSelected);
        if (clrItem != COLORREF(-1))
            clrText = clrItem;
    }
    else
    {
        // Without a theme an entry looks like a raised button, made of two nested frames.
        pDC->FillSolidRect(rect, ZUVIGlobalData.buttonFaceColor);
        CRect rectFrame = rect;
        pDC->Draw3dRect(rectFrame, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
        rectFrame.DeflateRect(1, 1);
        pDC->Draw3dRect(rectFrame, ZUVIGlobalData.buttonLightColor, ZUVIGlobalData.buttonShadowColor);
    }
    CZUVITextColorSelector text(*pDC, clrText);
    CString strName;
    GetText(int(lpDIS->itemID), strName);
    CRect rectText = rect;
    rectText.DeflateRect(1, 1);
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(chooser::kTextMargin), 0);
    pDC->DrawText(strName, rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    // Comes last so that face and text are inverted together; the unthemed drawing above looks the
    // same for selected and unselected entries.
    if (!m_bThemed && bSelected)
        pDC->InvertRect(rect);
}

// Gives -1 for a point on no entry, such as the free space below the last one, so a press there
// starts no drag.
int CZUVIGridColumnListBox::HitTestEntry(CPoint point) const
{
    for (int nIndex = 0; nIndex < GetCount(); ++nIndex)
    {
        CRect rect;
        GetItemRect(nIndex, rect);
        if (rect.PtInRect(point))
            return nIndex;
    }
    return -1;
}

void CZUVIGridColumnListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The list box handles the press first, so the entry is selected before the drag begins.
    CListBox::OnLButtonDown(nFlags, point);
    const int nIndex = HitTestEntry(point);
    if (nIndex < 0 || m_pGrid == nullptr)
        return;
    CRect rect;
    GetItemRect(nIndex, rect);
    // The grid runs the drag, so the entry's rectangle goes from the list's client coordinates
    // through the screen's to the grid's.
    ClientToScreen(rect);
    m_pGrid->ScreenToClient(rect);
    // A zero press point makes the first move show the drag image.
    m_pGrid->SetDragPressPoint(CPoint(0, 0));
    m_pGrid->StartDragColumn(int(GetItemData(nIndex)), rect, FALSE, TRUE);
}

void CZUVIGridColumnListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // During a drag the Escape key cancels it and goes no further; at other times the list box
    // handles it as usual.
    if (nChar == VK_ESCAPE && m_pGrid != nullptr && m_pGrid->GetDraggedColumn() >= 0)
    {
        m_pGrid->StopDragColumn(CPoint(-1, -1), FALSE);
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- the window ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIGridColumnChooser, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIGridColumnChooser::CZUVIGridColumnChooser(CZUVIGridColumnsInfo& columns) : m_wndList(columns) {}

CZUVIGridColumnChooser::~CZUVIGridColumnChooser() = default;

BOOL CZUVIGridColumnChooser::Create(CZUVIGridCtrl* pGrid, const CRect& rect, CWnd* pParentWnd)
{
    // Grid and list are linked before CreateEx, because OnCreate runs inside that call and already
    // needs them to measure and fill the list. pGrid must not be null.
    m_pGrid = pGrid;
    m_wndList.SetGrid(pGrid);
    m_strEmptyText = pGrid->GetColumnChooserText();
    CZUVILocalResource localResource;
    if (m_strEmptyText.IsEmpty())
        m_strEmptyText.LoadString(IDS_ZUVI_GRID_NO_FIELDS);
    CString strCaption;
    strCaption.LoadString(IDS_ZUVI_GRID_FIELD_CHOOSER);
    const CString strClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1));
    // The chooser takes over the right-to-left layout of its parent.
    const DWORD dwExStyle =
        pParentWnd != nullptr && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? DWORD(WS_EX_LAYOUTRTL) : 0;
    if (!CMiniFrameWnd::CreateEx(dwExStyle, strClass, strCaption, chooser::kChooserStyle, rect, pParentWnd))
        return FALSE;
    TrimSystemMenu();
    return TRUE;
}

// Takes the sizing, minimize, maximize and restore commands out of the window's own copy of the
// system menu. It needs the window, so it runs after CreateEx.
void CZUVIGridColumnChooser::TrimSystemMenu()
{
    CMenu* pMenu = GetSystemMenu(FALSE);
    if (pMenu == nullptr)
        return;
    for (UINT nCommand : {UINT(SC_SIZE), UINT(SC_MINIMIZE), UINT(SC_MAXIMIZE), UINT(SC_RESTORE)})
        pMenu->DeleteMenu(nCommand, MF_BYCOMMAND);
    CString strClose;
    CZUVILocalResource localResource;
    // Only the text changes; the command stays SC_CLOSE and still leads to OnClose. If the text
    // cannot be loaded, the existing one remains.
    if (strClose.LoadString(chooser::kCloseTextId))
        pMenu->ModifyMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, strClose);
}

int CZUVIGridColumnChooser::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!m_wndList.Create(chooser::kListStyle, rectClient, this, chooser::kListId))
        return -1;
    // Needs the list's window, which the call above has made.
    const CSize sizeList = m_wndList.CalcSize();
    m_wndList.FillColumns();
    const int nScaledExtra = ZUVIGlobalUtils.ScaleForDpi(chooser::kWidthExtra);
    // With a list size of 150 by 95, a scroll bar metric of 17 and no scaling, the window becomes
    // 187 by 115. The resulting size message makes OnSize lay the list over the client area.
    SetWindowPos(nullptr, 0, 0, ::GetSystemMetrics(SM_CXHSCROLL) + sizeList.cx + nScaledExtra,
                 sizeList.cy + nScaledExtra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bEmpty = m_wndList.GetCount() == 0;
    // The list would cover the text that OnPaint draws for an empty chooser, so it is hidden then.
    m_wndList.ShowWindow(m_bEmpty ? SW_HIDE : SW_SHOWNOACTIVATE);
    // Comes after the sizing, as it needs the final width and height.
    MoveIntoWorkArea();
    return 0;
}

void CZUVIGridColumnChooser::MoveIntoWorkArea()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectWork;
    MONITORINFO info{sizeof(MONITORINFO)};
    // The monitor is chosen by the window's top left corner; a corner off every screen takes the
    // nearest one. If that fails, the primary monitor's work area is used.
    const HMONITOR hMonitor = ::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != nullptr && ::GetMonitorInfo(hMonitor, &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    CPoint ptNew = rectWindow.TopLeft();
    // On a work area ending at 1920, a window from 1850 to 2050 moves left by 130 and starts at
    // 1720.
    if (rectWindow.right > rectWork.right)
        ptNew.x -= rectWindow.right - rectWork.right;
    if (rectWindow.bottom > rectWork.bottom)
        ptNew.y -= rectWindow.bottom - rectWork.bottom;
    // Left and top are corrected last, so a window larger than the work area runs over on the
    // right and bottom and keeps its caption in reach.
    ptNew.x = std::max(ptNew.x, rectWork.left);
    ptNew.y = std::max(ptNew.y, rectWork.top);
    if (ptNew != rectWindow.TopLeft())
        SetWindowPos(nullptr, ptNew.x, ptNew.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Refills the list from the present column states and switches between the list and the empty text
// when that changes.
void CZUVIGridColumnChooser::UpdateList()
{
    if (m_wndList.GetSafeHwnd() == nullptr)
        return;
    m_wndList.FillColumns();
    if (m_wndList.GetCount() == 0)
    {
        m_bEmpty = TRUE;
        m_wndList.ShowWindow(SW_HIDE);
        // The empty text is painted by this window, not by the list, so it is redrawn here at
        // once.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    else if (!m_wndList.IsWindowVisible())
    {
        m_bEmpty = FALSE;
        // IsWindowVisible is also FALSE while the chooser itself is hidden; the list is then
        // merely marked visible and appears along with the chooser.
        m_wndList.ShowWindow(SW_SHOWNOACTIVATE);
    }
}

BOOL CZUVIGridColumnChooser::OnEraseBkgnd(CDC*)
{
    // Nothing is erased, which avoids flicker: the list covers the client area, or OnPaint fills
    // it when the list is empty.
    return TRUE;
}

void CZUVIGridColumnChooser::OnPaint()
{
    // Needed even when nothing is drawn: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (!m_bEmpty)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    COLORREF clrText = ZUVIGlobalData.buttonTextColor;
    if (m_wndList.IsThemed())
    {
        CZUVIVisualManager::GetCurrentManager()->OnFillGridGroupByBoxBackground(&dc, rectClient);
        clrText = CZUVIVisualManager::GetCurrentManager()->GetDisabledTextColor();
    }
    else
        dc.FillSolidRect(rectClient, ZUVIGlobalData.buttonFaceColor);

    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont, clrText, TRUE);
    const int nLine = dc.GetTextExtent(L"Wg").cy;
    CRect rectText = rectClient;
    // The first line is centred and further lines run down from it: a client height of 200 and a
    // line of 16 start the text at 92. The maximum keeps it inside a window lower than one line.
    rectText.top = std::max(rectClient.top, rectClient.CenterPoint().y - nLine / 2);
    dc.DrawText(m_strEmptyText, rectText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void CZUVIGridColumnChooser::OnSize(UINT nType, int cx, int cy)
{
    // Calls CWnd directly and so passes over the frame's own layout; the list is fitted to the
    // client area below.
    CWnd::OnSize(nType, cx, cy);
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    StoreRect();
}

void CZUVIGridColumnChooser::OnMove(int x, int y)
{
    CMiniFrameWnd::OnMove(x, y);
    StoreRect();
}

// Keeps the window's screen rectangle in the grid, where it outlasts this window. After OnDestroy
// the grid pointer is null and nothing more is stored.
void CZUVIGridColumnChooser::StoreRect()
{
    if (m_pGrid != nullptr)
        GetWindowRect(m_pGrid->m_rectColumnChooser);
}

void CZUVIGridColumnChooser::OnClose()
{
    // Closing only hides: the chooser lives as long as its grid.
    ShowWindow(SW_HIDE);
    if (m_pGrid == nullptr)
        return;
    // Cleared before the call, so OnHideColumnChooser already sees the chooser as hidden.
    m_pGrid->m_bColumnChooserVisible = FALSE;
    m_pGrid->OnHideColumnChooser();
}

void CZUVIGridColumnChooser::OnDestroy()
{
    // The grid's pointer is cleared only if it still names this window, so a chooser that has
    // taken its place is not lost.
    if (m_pGrid != nullptr && m_pGrid->m_pColumnChooser == this)
        m_pGrid->m_pColumnChooser = nullptr;
    m_pGrid = nullptr;
    CMiniFrameWnd::OnDestroy();
}
