/*
 * Builds the structures that list view, tree view, tab and tooltip messages expect, so callers can
 * pass plain arguments. Most functions zero a structure, set the mask bits for the fields in use
 * and hand it to a one-line message wrapper in the class or to SendMessage directly. Item texts
 * are read through one shared growing-buffer loop, and owner-draw requests for headers, lists and
 * tabs pass through one shared template to the virtual DrawItem. The tooltip calls share a helper
 * that identifies the tool, which has to run before any other field is filled in.
 */
#include "platform/mfc/MfcCommonControls.h"

#include "platform/mfc/MfcControls.h"

// The second argument has to name the real base class, because run-time type checks walk up the
// chain recorded here.
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CIPAddressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

// Owner-drawn headers, lists and tabs override DrawItem; the base draws nothing.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Turns the WM_DRAWITEM that a parent reflects to its control into a call of the virtual DrawItem,
// so a derived class needs to override just that. It is a template because DrawItem is declared
// separately in each control class and not reached through CWnd here.
template <class TControl>
static BOOL NotifyDrawItem(TControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The CWnd:: qualification bypasses virtual dispatch. A plain call would land in the control's
    // own OnChildNotify, which calls this function again without end.
    if (message != WM_DRAWITEM)
        return control.CWnd::OnChildNotify(message, wParam, lParam, pResult);
    control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // TRUE reports the message as handled, so the parent does no drawing of its own; pResult is
    // left untouched.
    return TRUE;
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return NotifyDrawItem(*this, message, wParam, lParam, pResult);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return NotifyDrawItem(*this, message, wParam, lParam, pResult);
}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return NotifyDrawItem(*this, message, wParam, lParam, pResult);
}

// --- list view -------------------------------------------------------------------------------------

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEM item{};
    // A negative nImage, such as the default -1, leaves LVIF_IMAGE out of the mask, and the
    // control then ignores the iImage value set below.
    item.mask = LVIF_TEXT | (nImage >= 0 ? LVIF_IMAGE : 0);
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    // The result is the index the item really got, which can differ from nItem in a sorted list,
    // or -1 on failure.
    return InsertItem(&item);
}

// Reads a control text of unknown length, growing the buffer until it fits.
template <typename Fetch>
static CString FetchText(Fetch fetch)
{
    CString text;
    // Sizes run 256, 512, 1024 and so on, with no upper limit; each round fetches the whole text
    // again.
    for (int size = 256;; size *= 2)
    {
        const int length = fetch(text.GetBufferSetLength(size), size);
        // A length of size - 1 may mean a full text or a cut one, so it counts as not fitting.
        // With size 256, 254 characters are accepted, while 255 cause another round with 512.
        if (length < size - 1)
        {
            // Shortens the string from the full buffer size to the terminator, so fetch has to
            // leave a terminated text.
            text.ReleaseBuffer();
            return text;
        }
    }
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return FetchText(
        [&](LPTSTR buffer, int size)
        {
            LVITEM item{};
            item.iSubItem = nSubItem;
            item.pszText = buffer;
            item.cchTextMax = size;
            // The item index travels in wParam and the message returns the number of characters
            // copied, which is the length FetchText tests.
            return int(SendMessage(LVM_GETITEMTEXT, WPARAM(nItem), LPARAM(&item)));
        });
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    // No mask is needed, since this message always concerns the text and takes the item index from
    // wParam.
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return BOOL(SendMessage(LVM_SETITEMTEXT, WPARAM(nItem), LPARAM(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // Zero stands both for a failed read and for a stored value of zero, so callers can't tell
    // them apart.
    return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = LPARAM(dwData);
    return SetItem(&item);
}

// Changes just the bits set in nMask: nState 0 with nMask LVIS_SELECTED deselects the item and
// leaves its focus alone. An nItem of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item{};
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(nItem), LPARAM(&item)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    // -1 means "not given" for both width and subitem; the field is then left out of the mask and
    // the control picks its own value.
    if (nWidth != -1)
    {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1)
    {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{};
    info.pt = pt;
    const int item = HitTest(&info);
    // The flags are written on a miss too, when item is -1, and tell where around the items the
    // point lies.
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return item;
}

// --- tree view -------------------------------------------------------------------------------------

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPTSTR>(lpszItem);
    // A null handle means the insertion failed.
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    // Both image bits are set without a check for negative values, unlike in the list view, so the
    // two indexes reach the control as given.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPTSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    return InsertItem(&insert);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item{};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    // cChildren is a flag and not a count; an application can set it to show an expand button
    // before any child exists. A failed read counts as no children.
    return GetItem(&item) && item.cChildren != 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return FetchText(
        [&](LPTSTR buffer, int size)
        {
            TVITEM item{};
            item.mask = TVIF_TEXT | TVIF_HANDLE;
            item.hItem = hItem;
            item.pszText = buffer;
            item.cchTextMax = size;
            // TVM_GETITEM reports success and not a length, so the length is measured from the
            // buffer. Clearing it first makes a failed read yield an empty string instead of
            // whatever the buffer held.
            buffer[0] = 0;
            SendMessage(TVM_GETITEM, 0, LPARAM(&item));
            return lstrlen(buffer);
        });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    // As in the list view, zero can mean a failed read or a stored zero.
    return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEM item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = LPARAM(dwData);
    return SetItem(&item);
}

// Bits outside nStateMask keep their value: TVIS_BOLD in both arguments makes the item bold, and
// nState 0 with the same mask undoes it.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEM item{};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info{};
    info.pt = pt;
    HTREEITEM hItem = HitTest(&info);
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return hItem;
}

// --- tab control -----------------------------------------------------------------------------------

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    TCITEM item{};
    // Same rule as in the list view: a negative nImage gives a tab without an image.
    item.mask = TCIF_TEXT | (nImage >= 0 ? TCIF_IMAGE : 0);
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}

// --- tooltip ---------------------------------------------------------------------------------------

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // Goes through the virtual CreateEx, so an override of that one also governs this path.
    return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    const BOOL created =
        CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
    // The owner can be recorded only once the window exists.
    if (created)
        SetOwner(pParentWnd);
    return created;
}

// Fills in the identity by which the control finds a tool. Adding, changing and deleting a tool
// all come through here, so the same pWnd and nIDTool must be passed each time or the tool is not
// found.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Wipes the whole structure, so callers set rect, text and extra flags after this call, not
    // before.
    toolInfo = TOOLINFO{};
    toolInfo.cbSize = sizeof(toolInfo);
    // without an id the tool is the window itself
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0)
    {
        // The parent is named as the window that receives the tool's notifications, while uId
        // carries the window handle that TTF_IDISHWND announces.
        toolInfo.hwnd = ::GetParent(hWnd);
        toolInfo.uFlags = TTF_IDISHWND;
        toolInfo.uId = reinterpret_cast<UINT_PTR>(hWnd);
    }
    else
    {
        toolInfo.hwnd = hWnd;
        toolInfo.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO info;
    FillInToolInfo(info, pWnd, nIDTool);
    // A given rectangle wins; an id without one covers the client area of pWnd. With neither, the
    // tool is the whole window and the rectangle stays empty, as the control doesn't use it.
    if (lpRectTool != nullptr)
        info.rect = *lpRectTool;
    else if (nIDTool != 0)
        ::GetClientRect(pWnd->GetSafeHwnd(), &info.rect);
    // Lets the control watch the window's mouse messages itself, so RelayEvent is not needed for
    // these tools. The flag is added with |= to keep TTF_IDISHWND.
    info.uFlags |= TTF_SUBCLASS;
    info.lpszText = const_cast<LPTSTR>(lpszText);
    return BOOL(SendMessage(TTM_ADDTOOL, 0, LPARAM(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    // The control copies the text while handling the message, so the local string may go away
    // afterwards.
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO info;
    FillInToolInfo(info, pWnd, nIDTool);
    SendMessage(TTM_DELTOOL, 0, LPARAM(&info));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO info;
    FillInToolInfo(info, pWnd, nIDTool);
    info.lpszText = const_cast<LPTSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, LPARAM(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO info;
    FillInToolInfo(info, pWnd, nIDTool);
    // lpRect is dereferenced without a test and must not be null, unlike the optional rectangle of
    // AddTool.
    info.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, LPARAM(&info));
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Whatever the caller put in toolInfo, a text pointer included, is overwritten before the
    // control is asked.
    FillInToolInfo(toolInfo, pWnd, nIDTool);
    return BOOL(SendMessage(TTM_GETTOOLINFO, 0, LPARAM(&toolInfo)));
}
