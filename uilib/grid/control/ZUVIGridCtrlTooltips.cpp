// The grid's tooltips: the in-place tip laid over a cut-off cell or row name, and the texts of the
// tooltip control's cell tool.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace grid_ctrl_tooltips
{
// Unscaled pixels: OnUpdateToolTips scales this for the DPI before it sets the limit. Once a
// tooltip control has a maximum width, it also breaks longer texts into several lines.
constexpr int kMaxTipWidth = 700;
constexpr int kTextMargin = 3;
}  // namespace grid_ctrl_tooltips

using namespace grid_ctrl_tooltips;

// --- the in-place tip --------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsOutsideOpenPopupMenu() const
{
    // A popup menu of the library owns the pointer unless the grid lies inside it.
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    // IsChild looks through every level of nesting, so a grid on a pane deep inside the menu still
    // counts as inside it.
    return pMenu != nullptr && pMenu->GetSafeHwnd() != nullptr && !::IsChild(pMenu->GetSafeHwnd(), GetSafeHwnd());
}

// Takes a point in client coordinates. It hit-tests the point, picks a text and a rectangle for
// what lies there, and lays the in-place tip over that rectangle or takes it down.
void CZUVIGridCtrl::UpdateToolTip(CPoint point)
{
    if (IsMouseModeActive() || IsOutsideOpenPopupMenu() || m_pInplaceToolTip == nullptr ||
        m_pInplaceToolTip->GetSafeHwnd() == nullptr)
        return;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CRect rectTip;
    m_pInplaceToolTip->GetWindowRect(rectTip);
    // The grid holds the capture while the tip is up, so moves over the tip come here as well.
    // Returning before the release below keeps tip and capture as they are until the pointer
    // leaves the tip's rectangle.
    if (m_pInplaceToolTip->IsWindowVisible() && rectTip.PtInRect(ptScreen))
        return;
    // This stands before the test of m_bInplaceToolTips, so a capture taken for an earlier tip is
    // given back even if the tips have been switched off since.
    if (GetCapture() == this)
        ::ReleaseCapture();
    if (!m_bInplaceToolTips)
        return;

    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    CZUVIGridRow* pRow = HitTest(point, pos, pItem, nArea);
    CString strText;
    CRect rect;
    if (pRow != nullptr && nArea == CZUVIGridRow::kAreaRow)
    {
        // The name's tip belongs to the name text alone: a pointer left of its rectangle empties
        // the text, and the tip is taken down below.
        strText = pRow->GetNameTooltip();
        pRow->GetNameTooltipRect(rect);
        if (point.x < rect.left)
            strText.Empty();
    }
    else if (pRow != nullptr && nArea == CZUVIGridRow::kAreaItem)
    {
        // A plain row takes the text and rectangle of the item hit. A group row does so only when
        // it is enabled and not a group-by row; otherwise, as when no item was hit, FormatBlank
        // supplies the text and the whole row the rectangle.
        const BOOL bItemTip = !pRow->IsGroup() || (pRow->IsEnabled() && !IsGroupByRow(pRow));
        strText = bItemTip && pItem != nullptr ? pItem->GetValueTooltip() : pRow->FormatBlank();
        rect = bItemTip && pItem != nullptr ? pItem->GetTooltipRect() : pRow->GetRect();
    }
    // A point outside the rows leaves the text empty and so ends here, which is why the code below
    // can use pRow without testing it.
    if (strText.IsEmpty() || rect.IsRectEmpty())
    {
        m_pInplaceToolTip->Deactivate();
        return;
    }
    ClientToScreen(rect);
    m_pInplaceToolTip->m_nTextMargin = ZUVIGlobalUtils.ScaleForDpi(kTextMargin);
    m_pInplaceToolTip->m_bMultiLine = pRow->GetLinesNumber() > 1;
    if (CFont* pFont = GetFont())
        m_pInplaceToolTip->SetFont(pFont, FALSE);
    // The capture shows the grid when the pointer leaves the tip.
    if (m_pInplaceToolTip->Track(rect, strText))
        SetCapture();
}

// The in-place edit and the drop-down key come first: a message they consume returns at once and
// does not reach the tooltips.
BOOL CZUVIGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateInplaceEdit(pMsg) || StartEditByDropDownKey(pMsg))
        return TRUE;
    if (!IsMouseModeActive())
        RelayToolTipMessage(pMsg);
    return CZUVIWnd::PreTranslateMessage(pMsg);
}

// Feeds the tooltip control, takes the in-place tip down on a key or button press, and on a plain
// mouse move decides which of the two kinds of tip the cell gets.
void CZUVIGridCtrl::RelayToolTipMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    const BOOL bKey = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const BOOL bPress = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
                        message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
    // Presses outside the client area have message numbers beyond the WM_MOUSEFIRST to
    // WM_MOUSELAST range, so bPress has to be added.
    const BOOL bMouse = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || bPress;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && (bKey || bMouse))
        m_pToolTip->RelayEvent(pMsg);
    // Hiding the tip must also give back the capture that UpdateToolTip took for it, or the grid
    // would go on receiving the mouse input of other windows.
    if ((bKey || bPress) && m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr &&
        m_pInplaceToolTip->IsWindowVisible())
    {
        m_pInplaceToolTip->Deactivate();
        if (GetCapture() == this)
            ::ReleaseCapture();
    }
    // Only moves with no button, Ctrl or Shift held count. The window test keeps out moves of
    // child windows, whose coordinates are relative to those windows.
    if (message != WM_MOUSEMOVE || pMsg->wParam != 0 || pMsg->hwnd != GetSafeHwnd())
        return;
    // The casts keep the sign: under capture the pointer may be left of or above the grid, where a
    // low word of 0xFFFF means x = -1, not 65535.
    const CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
    if (!m_bCustomToolTips)
    {
        UpdateToolTip(point);
        return;
    }
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    HitTest(point, pos, pItem, nArea);
    CString strText;
    CString strDescription;
    OnGetCellToolTip(pos, strText, strDescription);
    // The pointer is on another cell than the one last answered for, so the old tip is popped and
    // the control can ask again.
    if (pos != m_posLastCustomTip && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->Pop();
    // Works together with OnNeedTipText. The first request for a cell shows the tip, stores the
    // position and clears this flag; a later move in the same cell sets it again, and the next
    // request there finds flag and position matching and stays silent.
    if (!strDescription.IsEmpty())
        m_bDescriptionPending = TRUE;
    // The cell's own text wins over the in-place tip, which serves only the cells that have none.
    if (strText.IsEmpty())
        UpdateToolTip(point);
    else if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
}

// --- the tooltip control -----------------------------------------------------------------------------

LRESULT CZUVIGridCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a mask of tooltip types; the control is rebuilt only if the grid's type is among
    // them.
    if ((wParam & kGridToolTipType) == 0)
        return 0;
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kGridToolTipType) || m_pToolTip == nullptr)
        return 0;
    m_pToolTip->SetMaxTipWidth(ZUVIGlobalUtils.ScaleForDpi(kMaxTipWidth));
    // The callback text makes the control ask OnNeedTipText each time it needs a tip. AddTool
    // takes the rectangles as they are now, so a changed header or list rectangle has to be handed
    // to the control again.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, m_rectHeader, kHeaderToolId);
    if (m_bCustomToolTips)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, m_rectList, kCellToolId);
    return 0;
}

BOOL CZUVIGridCtrl::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    // The control gets a pointer into this string and reads it after the handler has returned, so
    // the string must outlive the call.
    static CString strTipText;
    strTipText.Empty();
    *pResult = 0;
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || IsOutsideOpenPopupMenu())
        return FALSE;
    // The request carries no position, so the pointer is read anew and may have moved since the
    // last mouse message.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (pNMH->idFrom == kHeaderToolId)
        return AnswerHeaderTipText(point, strTipText, pNMH);
    if (pNMH->idFrom != kCellToolId || !m_bCustomToolTips)
        return FALSE;
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    HitTest(point, pos, pItem, nArea);
    CString strDescription;
    OnGetCellToolTip(pos, strTipText, strDescription);
    // A tip with a description was shown for this cell already.
    if (m_bDescriptionPending && pos == m_posLastCustomTip)
        strTipText.Empty();
    if (strTipText.IsEmpty())
        return FALSE;
    if (auto* pThemedTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
        pThemedTip->SetDescriptionText(strDescription);
    // Recorded only once a text is really given, so a cell that stayed silent does not count as
    // shown.
    m_posLastCustomTip = pos;
    m_bDescriptionPending = FALSE;
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    pInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(strTipText));
    return TRUE;
}

// strTipText must outlive the call, since the notification record keeps a pointer into it;
// OnNeedTipText passes its static string. FALSE means no tip: the point hits no column, or the
// column has no text.
BOOL CZUVIGridCtrl::AnswerHeaderTipText(CPoint point, CString& strTipText, NMHDR* pNMH)
{
    int nArea = -1;
    const int nColumn = m_Columns.HitTestColumn(point, FALSE, m_nHeaderBorderTolerance, &nArea);
    if (nColumn < 0)
        return FALSE;
    if (nArea == CZUVIGridColumnsInfo::kHeaderAreaButton && IsFilterEnabled(nColumn))
        SpareHookP(nColumn, strTipText);
    else
        GetHeaderTooltip(nColumn, point, strTipText);
    if (strTipText.IsEmpty())
        return FALSE;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(strTipText));
    return TRUE;
}
