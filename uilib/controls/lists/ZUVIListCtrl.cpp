/*
 * Puts the library's look, sorting and label tips on the platform's list view by handling its
 * window messages. Creation and subclassing both end in InitControl, which attaches the header,
 * works out the colours and applies theme mode. From then on m_bVisualManagerStyle decides whether
 * colours come from the current visual manager or from the list view, and the header is told the
 * same mode. A header click runs through OnColumnClick and Sort into the list view's own sort,
 * which calls back to OnCompareItems. The view type is cached in m_nCurrentView until a view or
 * style change drops it.
 */
#include "uilib/controls/lists/ZUVIListCtrl.h"

#include "platform/border/CallBorder.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CZUVIListCtrl, CListCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, &CZUVIListCtrl::OnPrint)
ON_WM_ENABLE()
ON_WM_MOUSEWHEEL()
ON_WM_STYLECHANGED()
ON_WM_THEMECHANGED()
ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CZUVIListCtrl::OnColumnClick)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CZUVIListCtrl::OnCustomDraw)
ON_MESSAGE(LVM_SETIMAGELIST, &CZUVIListCtrl::OnSetImageList)
ON_MESSAGE(LVM_SETVIEW, &CZUVIListCtrl::OnSetView)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIListCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIListCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
// The list view hands back the control through lParamSort, which Sort filled with its this
// pointer. Overrides of OnCompareItems order for ascending only; descending just flips the sign,
// so 5 becomes -5 and equal items stay at 0.
int CALLBACK CompareListItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return CallBorder(0,
                      [&]
                      {
                          auto* pList = reinterpret_cast<CZUVIListCtrl*>(lParamSort);
                          const int nResult = pList->OnCompareItems(lParam1, lParam2, pList->GetSortColumn());
                          return pList->IsSortAscending() ? nResult : -nResult;
                      });
}
}  // namespace

// The global setting is read once, here; afterwards OnSetControlVMMode changes the flag for this
// control.
CZUVIListCtrl::CZUVIListCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

int CZUVIListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    InitControl();
    return 0;
}

void CZUVIListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    InitControl();
}

// Runs again on WM_CREATE when the window was subclassed while it was being created; every step
// takes effect once.
void CZUVIListCtrl::InitControl()
{
    InitHeader();
    UpdateSortedColumnColor();
    if (m_bInPlaceToolTips)
    {
        m_LabelTip.Create(this, reinterpret_cast<HWND>(SendMessage(LVM_GETTOOLTIPS)));
        // The first value is the mask and the second the new bits, so these two styles are cleared
        // and the other extended styles stay. The list's own tips would otherwise compete with
        // m_LabelTip.
        SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_INFOTIP | LVS_EX_LABELTIP, 0);
    }
    ApplyVisualManagerStyle();
}

void CZUVIListCtrl::InitHeader()
{
    if (m_wndHeader.GetSafeHwnd() == nullptr)
    {
        // The list view's header is its child with ID 0. It may not exist yet when the list starts
        // in another view; GetCurrentView then calls here again once the report view is on.
        HWND hHeader = ::GetDlgItem(GetSafeHwnd(), 0);
        if (hHeader == nullptr || !m_wndHeader.SubclassWindow(hHeader))
            return;
    }
    m_wndHeader.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    m_wndHeader.RedrawWindow();
}

void CZUVIListCtrl::OnDestroy()
{
    m_LabelTip.Destroy();
    // The list view destroys its image lists with it, but the library's own is the library's to destroy.
    m_StateImages.Detach(this);
    Default();
    // A window made again from this object starts as a new one.
    m_StateImages.Reset();
    // -1 means unknown, so the next window is asked for its view instead of inheriting this one's.
    m_nCurrentView = -1;
}

// --- colours -----------------------------------------------------------------------------------------

COLORREF CZUVIListCtrl::GetBkColor()
{
    if (!m_bVisualManagerStyle)
        return COLORREF(SendMessage(LVM_GETBKCOLOR));
    // The theme supplies a brush, so its colour is read back from the brush's description. The
    // zeroed structure yields black if that read fails.
    LOGBRUSH brush{};
    ::GetObject(CZUVIVisualManager::GetCurrentManager()->GetListControlBkBrush(this), sizeof brush, &brush);
    return brush.lbColor;
}

COLORREF CZUVIListCtrl::GetSortedColumnBkColor()
{
    return m_bVisualManagerStyle ? CZUVIVisualManager::GetCurrentManager()->GetListControlBkColor(this)
                                 : m_clrSortedColumn;
}

COLORREF CZUVIListCtrl::OnGetCellTextColor(int, int)
{
    return m_bVisualManagerStyle ? CZUVIVisualManager::GetCurrentManager()->GetListControlTextColor(this)
                                 : COLORREF(SendMessage(LVM_GETTEXTCOLOR));
}

void CZUVIListCtrl::UpdateSortedColumnColor()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // CLR_NONE means the list has no background colour, and scaling that marker would give a
    // meaningless tint, so the window colour stands in. Each channel then drops to 97%: a white
    // 255 becomes about 247.
    COLORREF clrBk = GetBkColor();
    if (clrBk == CLR_NONE)
        clrBk = ::GetSysColor(COLOR_WINDOW);
    m_clrSortedColumn = CZUVIDrawManager::ScaleColorChannels(clrBk, .97, .97, .97);
}

void CZUVIListCtrl::ApplyVisualManagerStyle()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (m_wndHeader.GetSafeHwnd() != nullptr)
        m_wndHeader.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    // The list view keeps its own copy of the background colour, so it must be sent again on each
    // mode change. Without the theme it gets the system's window colour.
    SendMessage(LVM_SETBKCOLOR, 0, LPARAM(m_bVisualManagerStyle ? GetBkColor() : ::GetSysColor(COLOR_WINDOW)));
    Invalidate();
}

LRESULT CZUVIListCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    ApplyVisualManagerStyle();
    return 0;
}

LRESULT CZUVIListCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_bVisualManagerStyle)
    {
        SendMessage(LVM_SETBKCOLOR, 0, LPARAM(GetBkColor()));
        UpdateStateImages();
    }
    return 0;
}

void CZUVIListCtrl::OnSysColorChange()
{
    Default();
    // The tint is stored, not worked out on each paint, so it has to follow a change of the window
    // colour here.
    UpdateSortedColumnColor();
    Invalidate();
}

// --- check boxes -------------------------------------------------------------------------------------

void CZUVIListCtrl::UseLibraryStateImages()
{
    // Custom draw calls this for every notification, and UpdateStateImages invalidates the list.
    // Rendering therefore waits until Replace answers true; doing it each time would keep the list
    // repainting.
    if (m_bVisualManagerStyle && (GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0 && m_StateImages.Replace(this))
        UpdateStateImages();
}

void CZUVIListCtrl::UpdateStateImages()
{
    if (GetSafeHwnd() == nullptr || (GetExtendedStyle() & LVS_EX_CHECKBOXES) == 0 || !m_StateImages.IsInUse(this))
        return;
    // Image 0 is the clear box and image 1 the checked one; the tree needs an extra image in front
    // of them.
    m_StateImages.Render(GetBkColor(), {0, 1}, !IsWindowEnabled());
    Invalidate();
}

LRESULT CZUVIListCtrl::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    m_StateImages.OnSetImageList(wParam, lParam);
    return Default();
}

LRESULT CZUVIListCtrl::OnThemeChanged()
{
    const LRESULT lResult = Default();
    // The list view may have made new check boxes of its own for the new theme.
    if (m_bVisualManagerStyle && (GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0)
        m_StateImages.ForgetUnused(this);
    return lResult;
}

void CZUVIListCtrl::OnEnable(BOOL)
{
    Default();
    if (m_bVisualManagerStyle)
        UpdateStateImages();
}

// --- view --------------------------------------------------------------------------------------------

int CZUVIListCtrl::GetCurrentView()
{
    // Both sources use the same numbers for the views they share: LVS_REPORT and LV_VIEW_DETAILS
    // are both 1, for example. Older common controls do not know LVM_GETVIEW, so the style bits
    // answer for them.
    if (m_nCurrentView == -1)
        m_nCurrentView = ZUVIGlobalData.GetComCtlVersion() >= 0x60000 ? int(SendMessage(LVM_GETVIEW))
                                                                      : int(GetStyle() & LVS_TYPEMASK);
    if (m_nCurrentView == LV_VIEW_DETAILS && m_wndHeader.GetSafeHwnd() == nullptr)
        InitHeader();
    return m_nCurrentView;
}

LRESULT CZUVIListCtrl::OnSetView(WPARAM, LPARAM)
{
    // The cache is dropped, not set to the requested view, because the list view may refuse it;
    // the next query reads what really applies.
    m_nCurrentView = -1;
    return Default();
}

void CZUVIListCtrl::OnStyleChanged(int, LPSTYLESTRUCT)
{
    // The scroll-bar wrapper takes the scroll styles away only around one default call; the list
    // view must not lay itself out for that passing style.
    if (IsChangingStyle())
        return;
    m_nCurrentView = -1;
    Default();
}

void CZUVIListCtrl::OnSize(UINT, int, int)
{
    Default();
    if (m_wndHeader.GetSafeHwnd() != nullptr)
        m_wndHeader.RedrawWindow();
}

// --- sorting -----------------------------------------------------------------------------------------

void CZUVIListCtrl::Sort(int nColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    GetHeaderCtrl().SetSortColumn(nColumn, bAscending, bAdd);
    // Both fields must be set before the sort message goes out, because CompareListItems reads
    // them while SendMessage is still running.
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    // A negative column leaves the items in their present order. LVM_SORTITEMSEX passes item
    // indexes to the comparison, LVM_SORTITEMS their lParam values. With bAdd the comparison still
    // receives just the latest column; an override that sorts by several must ask the header for
    // the others.
    if (nColumn >= 0)
        SendMessage(m_bSortByItemIndex ? LVM_SORTITEMSEX : LVM_SORTITEMS, WPARAM(this), LPARAM(&CompareListItems));
    if (m_bMarkSortedColumn)
        Invalidate();
}

BOOL CZUVIListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    // FALSE lets the notification go on to the parent window; TRUE below ends it here.
    if (!m_bSortOnHeaderClick)
        return FALSE;
    const int nColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    CZUVIHeaderCtrl& header = GetHeaderCtrl();
    const BOOL bAdd = ::GetKeyState(VK_SHIFT) < 0 && header.IsMultipleSort();
    // A column in state 1 is sorted descending next, and one in any other state ascending.
    Sort(nColumn, header.GetColumnState(nColumn) != 1, bAdd);
    *pResult = 0;
    return TRUE;
}

// --- in-place tip ------------------------------------------------------------------------------------

BOOL CZUVIListCtrl::OnMouseWheel(UINT, short, CPoint)
{
    m_LabelTip.Hide();
    return BOOL(Default());
}

BOOL CZUVIListCtrl::PreTranslateMessage(MSG* pMsg)
{
    m_LabelTip.FilterMessage(pMsg);
    // Moves with a button down belong to a drag or a selection, so they do not start a tip.
    if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
        TrackLabelTip();
    return CListCtrl::PreTranslateMessage(pMsg);
}

void CZUVIListCtrl::TrackLabelTip()
{
    // Tiles, hot-tracked lists and lists without labels show their texts in their own way.
    if (GetCurrentView() == LV_VIEW_TILE || (GetExtendedStyle() & (LVS_EX_TRACKSELECT | LVS_EX_HIDELABELS)) != 0)
        return;
    // Moves over the header child also pass through PreTranslateMessage with coordinates of that
    // window, so the cursor's screen position is used instead.
    CPoint ptScreen;
    ::GetCursorPos(&ptScreen);
    if (!m_LabelTip.IsWorthTracking(this, ptScreen))
        return;
    CRect rectLabel;
    CString strLabel;
    int nMargin = 0;
    BOOL bIconView = FALSE;
    // The answer is not needed: strLabel is filled last and only on a hit, so off a label Show
    // receives an empty text.
    FindLabel(ptScreen, rectLabel, strLabel, nMargin, bIconView);
    m_LabelTip.Show(this, rectLabel, strLabel, nMargin, bIconView, m_bVisualManagerStyle, ptScreen);
}

BOOL CZUVIListCtrl::FindLabel(CPoint ptScreen, CRect& rectLabel, CString& strLabel, int& nMargin, BOOL& bIconView)
{
    // The header lies over the top of the client area, so a point on it could otherwise hit a row
    // beneath.
    if (m_wndHeader.GetSafeHwnd() != nullptr && m_wndHeader.IsWindowVisible())
    {
        CRect rectHeader;
        m_wndHeader.GetWindowRect(rectHeader);
        if (rectHeader.PtInRect(ptScreen))
            return FALSE;
    }
    LVHITTESTINFO hit{};
    hit.pt = ptScreen;
    ScreenToClient(&hit.pt);
    // The order matters: the hit test fills in the item and subitem that GetSubItemRect then uses.
    if (SubItemHitTest(&hit) < 0 || (hit.flags & LVHT_ONITEMLABEL) == 0 ||
        !GetSubItemRect(hit.iItem, hit.iSubItem, LVIR_LABEL, rectLabel))
        return FALSE;
    const int nView = GetCurrentView();
    // Icon view here means a label that may wrap; details, list and LVS_NOLABELWRAP keep it on one
    // line.
    bIconView = !(nView == LV_VIEW_DETAILS || nView == LV_VIEW_LIST || (GetStyle() & LVS_NOLABELWRAP) != 0);
    if (bIconView)
    {
        nMargin = ZUVIGlobalUtils.ScaleForDpi(2);
        rectLabel.OffsetRect(-3, 2);
    }
    else
    {
        nMargin = ZUVIGlobalUtils.ScaleForDpi(5);
        // Only the first column's label is moved: a left edge of 100 becomes 96, while other cells
        // keep theirs.
        if (hit.iSubItem == 0)
            rectLabel.OffsetRect(-4, 0);
    }
    ClientToScreen(rectLabel);
    strLabel = GetItemText(hit.iItem, hit.iSubItem);
    return TRUE;
}
