/*
 * Lets callers drive the Windows common controls through typed methods, which pack their arguments
 * into wParam and lParam, send one message or a few, and cast the result back. The classes add no
 * data members: the state lives in the control's window, so a wrapper has to be attached to one
 * before its calls have an effect. Creation comes from a shared macro, apart from the tooltip,
 * which is a popup with its own pair of functions. Headers, list views and tab controls also take
 * messages back from their parent, which end in a DrawItem that derived classes override. Calls
 * that build larger structures are defined out of line.
 */
#pragma once
// Wrappers of the common controls: slider, spin button, progress bar, list view, tree view, header,
// tab control, tooltip and rich edit. Each member is the control's own message.

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include "platform/mfc/MfcImageList.h"
#include "platform/mfc/MfcWnd.h"

// The forward declaration is enough for the pointers returned below. As the class is incomplete
// here, a static_cast from CWnd* would not compile, which is why those methods use
// reinterpret_cast.
class CEdit;

// Shared creation of a common control of the given window class.
#define AFX_COMMON_CONTROL_CREATE(className)                                                                           \
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)                                   \
    {                                                                                                                  \
        return CWnd::Create(className, nullptr, dwStyle, rect, pParentWnd, nID);                                       \
    }                                                                                                                  \
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)                \
    {                                                                                                                  \
        return CWnd::CreateEx(dwExStyle, className, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);               \
    }

// A slider whose position, range and step sizes are read from the control on each call, with
// nothing cached.
class CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    // Expands to a virtual Create and CreateEx. CreateEx adds WS_CHILD itself, while Create hands
    // dwStyle on as given.
    AFX_COMMON_CONTROL_CREATE(TRACKBAR_CLASS)
    int GetPos() const { return int(SendMessage(TBM_GETPOS)); }
    // TRUE asks for a redraw at once, so the thumb moves with the call.
    void SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
    int GetRangeMin() const { return int(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return int(SendMessage(TBM_GETRANGEMAX)); }
    void GetRange(int& nMin, int& nMax) const
    {
        nMin = GetRangeMin();
        nMax = GetRangeMax();
    }
    // Takes two messages, so the first one suppresses the redraw and bRedraw applies to the
    // second; otherwise the control could paint with a new minimum and an old maximum.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE)
    {
        SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
        SendMessage(TBM_SETRANGEMAX, bRedraw, nMax);
    }
    int GetLineSize() const { return int(SendMessage(TBM_GETLINESIZE)); }
    // Returns the previous size, as SetPageSize does. A line is the step of an arrow key, a page
    // that of Page Up or a click in the channel.
    int SetLineSize(int nSize) { return int(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
    int GetPageSize() const { return int(SendMessage(TBM_GETPAGESIZE)); }
    int SetPageSize(int nSize) { return int(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
    // Has an effect only on a slider created with TBS_AUTOTICKS.
    void SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, WPARAM(nFreq)); }
    void ClearTics(BOOL bRedraw = FALSE) { SendMessage(TBM_CLEARTICS, bRedraw); }
    void GetChannelRect(LPRECT lprc) const { SendMessage(TBM_GETCHANNELRECT, 0, LPARAM(lprc)); }
    void GetThumbRect(LPRECT lprc) const { SendMessage(TBM_GETTHUMBRECT, 0, LPARAM(lprc)); }
};

// An up-down control, usually tied to a buddy window that shows its value. Position and range use
// the 32-bit messages, so values beyond 16 bits survive.
class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(UPDOWN_CLASS)
    int GetPos() const { return int(SendMessage(UDM_GETPOS32)); }
    // Returns the previous position.
    int SetPos(int nPos) { return int(SendMessage(UDM_SETPOS32, 0, nPos)); }
    // The control writes straight into the two references, whose addresses travel in wParam and
    // lParam.
    void GetRange(int& lower, int& upper) const { SendMessage(UDM_GETRANGE32, WPARAM(&lower), LPARAM(&upper)); }
    // nLower may be greater than nUpper, which reverses the arrows: with 100 and 0 the up arrow
    // counts down.
    void SetRange(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, WPARAM(nLower), nUpper); }
    CWnd* GetBuddy() const { return CWnd::FromHandle(HWND(SendMessage(UDM_GETBUDDY))); }
    // Returns the previous buddy, not the new one.
    CWnd* SetBuddy(CWnd* pWndBuddy)
    {
        return CWnd::FromHandle(HWND(SendMessage(UDM_SETBUDDY, WPARAM(pWndBuddy->GetSafeHwnd()))));
    }
    UINT GetBase() const { return UINT(SendMessage(UDM_GETBASE)); }
    // The base is 10 or 16; the result is the previous base, or zero if nBase is not accepted.
    int SetBase(int nBase) { return int(SendMessage(UDM_SETBASE, WPARAM(nBase))); }
    // pAccel points to nAccel entries, which should be sorted by rising nSec, the seconds an arrow
    // is held before that step applies.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel)
    {
        return BOOL(SendMessage(UDM_SETACCEL, WPARAM(nAccel), LPARAM(pAccel)));
    }
};

// A progress bar whose setters return the previous value, so a caller can restore it later.
class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(PROGRESS_CLASS)
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, WPARAM(nLower), nUpper); }
    // Both limits come back through the structure. The message's own result holds just one of
    // them, chosen by the FALSE argument, and is ignored.
    void GetRange(int& nLower, int& nUpper) const
    {
        PBRANGE range{};
        SendMessage(PBM_GETRANGE, FALSE, LPARAM(&range));
        nLower = range.iLow;
        nUpper = range.iHigh;
    }
    int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
    int SetPos(int nPos) { return int(SendMessage(PBM_SETPOS, WPARAM(nPos))); }
    // Moves relative to the current position, and returns the position before the move.
    int OffsetPos(int nPos) { return int(SendMessage(PBM_DELTAPOS, WPARAM(nPos))); }
    int SetStep(int nStep) { return int(SendMessage(PBM_SETSTEP, WPARAM(nStep))); }
    // Advances by the SetStep amount. On passing the upper limit the bar starts again from the
    // lower end instead of stopping.
    int StepIt() { return int(SendMessage(PBM_STEPIT)); }
    COLORREF SetBarColor(COLORREF clrBar) { return COLORREF(SendMessage(PBM_SETBARCOLOR, 0, LPARAM(clrBar))); }
    COLORREF SetBkColor(COLORREF clrNew) { return COLORREF(SendMessage(PBM_SETBKCOLOR, 0, LPARAM(clrNew))); }
    // Needs a bar created with PBS_MARQUEE; nInterval is the time between animation steps in
    // milliseconds.
    BOOL SetMarquee(BOOL fMarqueeMode, int nInterval)
    {
        return BOOL(SendMessage(PBM_SETMARQUEE, fMarqueeMode, nInterval));
    }
};

class CIPAddressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CIPAddressCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(WC_IPADDRESS)
    BOOL IsBlank() const { return BOOL(SendMessage(IPM_ISBLANK)); }
    void ClearAddress() { SendMessage(IPM_CLEARADDRESS); }
    // The number of fields that are not blank.
    int GetAddress(DWORD& dwAddress) const { return int(SendMessage(IPM_GETADDRESS, 0, LPARAM(&dwAddress))); }
    // Splits the packed address into its fields. A blank field reads as 0, just like a typed 0, so
    // the returned count is what tells a partly filled address from a complete one.
    int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const
    {
        DWORD dwAddress = 0;
        const int nNonBlank = GetAddress(dwAddress);
        nField0 = BYTE(FIRST_IPADDRESS(dwAddress));
        nField1 = BYTE(SECOND_IPADDRESS(dwAddress));
        nField2 = BYTE(THIRD_IPADDRESS(dwAddress));
        nField3 = BYTE(FOURTH_IPADDRESS(dwAddress));
        return nNonBlank;
    }
    void SetAddress(DWORD dwAddress) { SendMessage(IPM_SETADDRESS, 0, LPARAM(dwAddress)); }
    void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3)
    {
        SetAddress(DWORD(MAKEIPADDRESS(nField0, nField1, nField2, nField3)));
    }
    // Fields are counted from 0. A value beyond the last field selects the first blank one, or the
    // first field if none is blank.
    void SetFieldFocus(WORD nField) { SendMessage(IPM_SETFOCUS, nField); }
    void SetFieldRange(int nField, BYTE nLower, BYTE nUpper)
    {
        // Packs both limits into one word, the lower limit in the low byte: 10 to 20 becomes
        // 0x140A.
        SendMessage(IPM_SETRANGE, WPARAM(nField), MAKEIPRANGE(nLower, nUpper));
    }
};

// The column header, either on its own or as the child of a list view. Its item calls take a
// structure whose mask the caller has to set beforehand, since the control reads or writes just
// the fields named there.
class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(WC_HEADER)
    int GetItemCount() const { return int(SendMessage(HDM_GETITEMCOUNT)); }
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const
    {
        return BOOL(SendMessage(HDM_GETITEM, WPARAM(nPos), LPARAM(pHeaderItem)));
    }
    BOOL SetItem(int nPos, HDITEM* pHeaderItem)
    {
        return BOOL(SendMessage(HDM_SETITEM, WPARAM(nPos), LPARAM(pHeaderItem)));
    }
    // A position at or past the item count appends. The result is the new index, or -1 on failure.
    int InsertItem(int nPos, HDITEM* phdi) { return int(SendMessage(HDM_INSERTITEM, WPARAM(nPos), LPARAM(phdi))); }
    BOOL DeleteItem(int nPos) { return BOOL(SendMessage(HDM_DELETEITEM, WPARAM(nPos))); }
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const
    {
        return BOOL(SendMessage(HDM_GETITEMRECT, WPARAM(nIndex), LPARAM(lpRect)));
    }
    // Moves nothing: the control works out its size and position for the rectangle in the
    // structure and writes them to the WINDOWPOS there, for the caller to apply.
    BOOL Layout(HDLAYOUT* pHeaderLayout) { return BOOL(SendMessage(HDM_LAYOUT, 0, LPARAM(pHeaderLayout))); }
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
    {
        return int(SendMessage(HDM_HITTEST, 0, LPARAM(pHeaderHitTestInfo)));
    }
    // Fills piArray with item indexes in left-to-right order: after the third of three columns is
    // dragged to the front it holds 2, 0, 1. The array needs room for iCount entries. Note that
    // SetOrderArray takes the same two arguments the other way round.
    BOOL GetOrderArray(LPINT piArray, int iCount) const
    {
        return BOOL(SendMessage(HDM_GETORDERARRAY, WPARAM(iCount), LPARAM(piArray)));
    }
    BOOL SetOrderArray(int iCount, LPINT piArray)
    {
        return BOOL(SendMessage(HDM_SETORDERARRAY, WPARAM(iCount), LPARAM(piArray)));
    }
    // Returns the list that was set before.
    CImageList* SetImageList(CImageList* pImageList)
    {
        return CImageList::FromHandle(
            HIMAGELIST(SendMessage(HDM_SETIMAGELIST, 0, LPARAM(pImageList->GetSafeHandle()))));
    }

    // Reached through OnChildNotify for items with the HDF_OWNERDRAW format.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// A list view. Rows are addressed by zero-based index, which shifts when rows are inserted,
// deleted or sorted, so a value kept with SetItemData is the steadier way to recognize a row.
class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(WC_LISTVIEW)
    int GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
    // For a list with LVS_OWNERDATA this sets the number of rows; for others it merely reserves
    // memory ahead of many insertions.
    BOOL SetItemCount(int nItems) { return BOOL(SendMessage(LVM_SETITEMCOUNT, WPARAM(nItems))); }
    BOOL GetItem(LVITEM* pItem) const { return BOOL(SendMessage(LVM_GETITEM, 0, LPARAM(pItem))); }
    BOOL SetItem(const LVITEM* pItem) { return BOOL(SendMessage(LVM_SETITEM, 0, LPARAM(pItem))); }
    int InsertItem(const LVITEM* pItem) { return int(SendMessage(LVM_INSERTITEM, 0, LPARAM(pItem))); }
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage = -1);
    BOOL DeleteItem(int nItem) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(nItem))); }
    BOOL DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const { return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(nItem), nMask)); }
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
    {
        // The message reads the wanted part, such as LVIR_BOUNDS or LVIR_LABEL, from the left
        // member and then overwrites the rectangle, so this has to come before the send.
        lpRect->left = LONG(nCode);
        return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(nItem), LPARAM(lpRect)));
    }
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
    {
        // The same convention as in GetItemRect, with two inputs: the subitem index goes in
        // through top and the wanted part through left.
        ref.top = iSubItem;
        ref.left = nArea;
        return BOOL(SendMessage(LVM_GETSUBITEMRECT, WPARAM(iItem), LPARAM(&ref)));
    }
    // The search starts after nItem and leaves nItem itself out; -1 starts before the first row.
    // It returns -1 when nothing matches.
    int GetNextItem(int nItem, int nFlags) const
    {
        return int(SendMessage(LVM_GETNEXTITEM, WPARAM(nItem), MAKELPARAM(nFlags, 0)));
    }
    UINT GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }
    // A position is the row index plus one, so that row 0 differs from the null that ends the
    // loop. With row 0 selected it is 1; with nothing selected, -1 + 1 gives null.
    POSITION GetFirstSelectedItemPosition() const
    {
        return reinterpret_cast<POSITION>(INT_PTR(GetNextItem(-1, LVNI_SELECTED) + 1));
    }
    // Returns the row that pos stands for and moves pos to the next selected one. With rows 0 and
    // 4 selected, pos goes 1, 5, null and the calls return 0, then 4. The next row is looked up
    // before returning, so deleting the returned row leaves pos pointing one row too far.
    int GetNextSelectedItem(POSITION& pos) const
    {
        const int item = int(reinterpret_cast<INT_PTR>(pos)) - 1;
        pos = reinterpret_cast<POSITION>(INT_PTR(GetNextItem(item, LVNI_SELECTED) + 1));
        return item;
    }
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn)
    {
        return int(SendMessage(LVM_INSERTCOLUMN, WPARAM(nCol), LPARAM(pColumn)));
    }
    BOOL DeleteColumn(int nCol) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(nCol))); }
    int GetColumnWidth(int nCol) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(nCol))); }
    BOOL SetColumnWidth(int nCol, int cx)
    {
        // Just the low 16 bits of cx are sent, which is enough for the negative auto-size
        // constants too.
        return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(nCol), MAKELPARAM(cx, 0)));
    }
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const
    {
        return BOOL(SendMessage(LVM_GETCOLUMN, WPARAM(nCol), LPARAM(pColumn)));
    }
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn)
    {
        return BOOL(SendMessage(LVM_SETCOLUMN, WPARAM(nCol), LPARAM(pColumn)));
    }
    // Yields the header child that the list view creates for itself in report view; the list view
    // owns that window.
    CHeaderCtrl* GetHeaderCtrl() const
    {
        return static_cast<CHeaderCtrl*>(CWnd::FromHandle(HWND(SendMessage(LVM_GETHEADER))));
    }
    DWORD GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    // wParam 0 means no mask, so the whole set of extended styles is replaced. To add one, combine
    // it with GetExtendedStyle() first. The result is the previous set.
    DWORD SetExtendedStyle(DWORD dwNewStyle)
    {
        return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(dwNewStyle)));
    }
    CImageList* GetImageList(int nImageList) const
    {
        return CImageList::FromHandle(HIMAGELIST(SendMessage(LVM_GETIMAGELIST, WPARAM(nImageList))));
    }
    // Returns the previous list of that type. The control destroys its image lists along with
    // itself unless it has the LVS_SHAREIMAGELISTS style, so a list shared between controls needs
    // that style.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        return CImageList::FromHandle(
            HIMAGELIST(SendMessage(LVM_SETIMAGELIST, WPARAM(nImageListType), LPARAM(pImageList->GetSafeHandle()))));
    }
    int HitTest(LVHITTESTINFO* pHitTestInfo) const { return int(SendMessage(LVM_HITTEST, 0, LPARAM(pHitTestInfo))); }
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // Unlike HitTest, this also fills in the column, in the structure's iSubItem.
    int SubItemHitTest(LPLVHITTESTINFO pInfo) { return int(SendMessage(LVM_SUBITEMHITTEST, 0, LPARAM(pInfo))); }
    // With bPartialOK set, a row that is partly in view counts as visible and causes no scrolling.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK)
    {
        return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(nItem), bPartialOK));
    }
    BOOL Scroll(CSize size) { return BOOL(SendMessage(LVM_SCROLL, WPARAM(size.cx), size.cy)); }
    int GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
    // Marks the rows for repainting; they are drawn at the next paint message, so call
    // UpdateWindow to see them at once.
    BOOL RedrawItems(int nFirst, int nLast) { return BOOL(SendMessage(LVM_REDRAWITEMS, WPARAM(nFirst), nLast)); }
    // The comparison function gets the item data of two rows, not their indexes, and dwData as its
    // third argument. Rows therefore need distinct SetItemData values for the sort to tell them
    // apart.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
    {
        return BOOL(SendMessage(LVM_SORTITEMS, dwData, LPARAM(pfnCompare)));
    }
    COLORREF GetBkColor() const { return COLORREF(SendMessage(LVM_GETBKCOLOR)); }
    BOOL SetBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(cr))); }
    COLORREF GetTextColor() const { return COLORREF(SendMessage(LVM_GETTEXTCOLOR)); }
    BOOL SetTextColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(cr))); }
    BOOL SetTextBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(cr))); }
    CEdit* GetEditControl() const
    {
        return reinterpret_cast<CEdit*>(CWnd::FromHandle(HWND(SendMessage(LVM_GETEDITCONTROL))));
    }
    // Starts editing the label in place; the list view needs the keyboard focus first. The edit
    // window belongs to the control and goes away when editing ends.
    CEdit* EditLabel(int nItem)
    {
        return reinterpret_cast<CEdit*>(CWnd::FromHandle(HWND(SendMessage(LVM_EDITLABEL, WPARAM(nItem)))));
    }

    // Reached through OnChildNotify, once per row, in a list created with LVS_OWNERDRAWFIXED.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// A tree view. Items are addressed by handle, which stays valid until the item is deleted, unlike
// the indexes of the list view. The navigation calls are all one message with a different relation
// code.
class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(WC_TREEVIEW)
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
    {
        return HTREEITEM(SendMessage(TVM_INSERTITEM, 0, LPARAM(lpInsertStruct)));
    }
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem) { return BOOL(SendMessage(TVM_DELETEITEM, 0, LPARAM(hItem))); }
    // Deleting the root placeholder removes each item of the tree.
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    // nCode is one of the TVE_ values, such as TVE_EXPAND or TVE_TOGGLE.
    BOOL Expand(HTREEITEM hItem, UINT nCode) { return BOOL(SendMessage(TVM_EXPAND, nCode, LPARAM(hItem))); }
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const
    {
        return HTREEITEM(SendMessage(TVM_GETNEXTITEM, nCode, LPARAM(hItem)));
    }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    // The root, the selection and the first visible item don't depend on a starting item, so null
    // is passed in these three calls.
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    // The code decides the effect: TVGN_CARET selects the item, TVGN_DROPHILITE just marks it as a
    // drop target, and TVGN_FIRSTVISIBLE scrolls it to the top.
    BOOL Select(HTREEITEM hItem, UINT nCode) { return BOOL(SendMessage(TVM_SELECTITEM, nCode, LPARAM(hItem))); }
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    BOOL GetItem(TVITEM* pItem) const { return BOOL(SendMessage(TVM_GETITEM, 0, LPARAM(pItem))); }
    BOOL SetItem(TVITEM* pItem) { return BOOL(SendMessage(TVM_SETITEM, 0, LPARAM(pItem))); }
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const
    {
        return UINT(SendMessage(TVM_GETITEMSTATE, WPARAM(hItem), nStateMask));
    }
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    // The message takes the item handle from the start of the rectangle's own memory, so it is
    // stored there before sending. In a 64-bit build it covers both left and top. FALSE means that
    // the item isn't visible, for instance under a collapsed parent, and the rectangle then holds
    // no usable result.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
    {
        *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
        return BOOL(SendMessage(TVM_GETITEMRECT, bTextOnly, LPARAM(lpRect)));
    }
    UINT GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const
    {
        return HTREEITEM(SendMessage(TVM_HITTEST, 0, LPARAM(pHitTestInfo)));
    }
    // Expands parents and scrolls as needed. FALSE is no failure: the message returns nonzero only
    // if it scrolled without expanding anything.
    BOOL EnsureVisible(HTREEITEM hItem) { return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, LPARAM(hItem))); }
    // Sorts the direct children of hItem by their text and leaves deeper levels as they are.
    BOOL SortChildren(HTREEITEM hItem) { return BOOL(SendMessage(TVM_SORTCHILDREN, 0, LPARAM(hItem))); }
    CImageList* GetImageList(int nImageList) const
    {
        return CImageList::FromHandle(HIMAGELIST(SendMessage(TVM_GETIMAGELIST, WPARAM(nImageList))));
    }
    // Returns the previous list. A tree view doesn't destroy its image list, so the caller keeps
    // ownership and must keep the list alive while the tree uses it.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        return CImageList::FromHandle(
            HIMAGELIST(SendMessage(TVM_SETIMAGELIST, WPARAM(nImageListType), LPARAM(pImageList->GetSafeHandle()))));
    }
    COLORREF SetBkColor(COLORREF clr) { return COLORREF(SendMessage(TVM_SETBKCOLOR, 0, LPARAM(clr))); }
    COLORREF SetTextColor(COLORREF clr) { return COLORREF(SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(clr))); }
    UINT GetIndent() const { return UINT(SendMessage(TVM_GETINDENT)); }
    // A value below the control's minimum is raised to that minimum.
    void SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
    CEdit* EditLabel(HTREEITEM hItem)
    {
        return reinterpret_cast<CEdit*>(CWnd::FromHandle(HWND(SendMessage(TVM_EDITLABEL, 0, LPARAM(hItem)))));
    }
};

// A row of tabs. The control draws the tabs alone; showing the page that belongs to the selected
// one is up to the owner.
class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    AFX_COMMON_CONTROL_CREATE(WC_TABCONTROL)
    int GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const
    {
        return BOOL(SendMessage(TCM_GETITEM, WPARAM(nItem), LPARAM(pTabCtrlItem)));
    }
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem)
    {
        return BOOL(SendMessage(TCM_SETITEM, WPARAM(nItem), LPARAM(pTabCtrlItem)));
    }
    // Returns the index of the new tab, or -1 on failure.
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem)
    {
        return LONG(SendMessage(TCM_INSERTITEM, WPARAM(nItem), LPARAM(pTabCtrlItem)));
    }
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage = -1);
    BOOL DeleteItem(int nItem) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(nItem))); }
    BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
    int GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
    // Returns the previously selected tab, or -1. The parent gets no selection-change notification
    // for this call, so the caller has to switch the page itself.
    int SetCurSel(int nItem) { return int(SendMessage(TCM_SETCURSEL, WPARAM(nItem))); }
    int GetCurFocus() const { return int(SendMessage(TCM_GETCURFOCUS)); }
    // In a control with TCS_BUTTONS this moves just the focus. Without that style it also selects
    // the tab, and then the parent is notified.
    void SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, WPARAM(nItem)); }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const
    {
        return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(nItem), LPARAM(lpRect)));
    }
    // Converts in place. With bLarger TRUE, a wanted page area becomes the window rectangle that
    // holds it; with FALSE, a window rectangle becomes the page area left beside the tabs.
    void AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, bLarger, LPARAM(lpRect)); }
    int HitTest(TCHITTESTINFO* pHitTestInfo) const { return int(SendMessage(TCM_HITTEST, 0, LPARAM(pHitTestInfo))); }
    int GetRowCount() const { return int(SendMessage(TCM_GETROWCOUNT)); }
    // Returns the previous list. The tab control doesn't destroy the list on its own end, so it
    // stays with the caller.
    CImageList* SetImageList(CImageList* pImageList)
    {
        return CImageList::FromHandle(
            HIMAGELIST(SendMessage(TCM_SETIMAGELIST, 0, LPARAM(pImageList->GetSafeHandle()))));
    }

    // Reached through OnChildNotify for a control created with TCS_OWNERDRAWFIXED.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// A tooltip window that serves many tools. A tool is either a whole window, when the id is 0, or
// an area of a window under a nonzero id, and later calls must repeat the window and id given to
// AddTool.
class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0);
    // The default text makes the control ask for it by notification each time a tip is about to
    // show, so it can change with the situation.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    BOOL GetToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    // The caller fills in the size, window and id; starting from the result of GetToolInfo keeps
    // the tool's other settings.
    void SetToolInfo(LPTOOLINFO lpToolInfo) { SendMessage(TTM_SETTOOLINFO, 0, LPARAM(lpToolInfo)); }
    int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
    void Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
    // Needed for tools whose window the control doesn't watch itself; AddTool sets up that
    // watching.
    void RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, LPARAM(lpMsg)); }
    void Pop() { SendMessage(TTM_POP); }
    void Popup() { SendMessage(TTM_POPUP); }
    void Update() { SendMessage(TTM_UPDATE); }
    // Sets all three delays from one value: nDelay before the first tip, ten times that for how
    // long it stays, and a fifth for moving to the next tool. 500 gives 500, 5000 and 100
    // milliseconds.
    void SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, nDelay); }
    // dwDuration is a TTDT_ code that picks the delay, and iTime is the time in milliseconds. The
    // time is sent in 16 bits, so it should not exceed 32767.
    void SetDelayTime(DWORD dwDuration, int iTime) { SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0)); }
    int GetDelayTime(DWORD dwDuration) const { return int(SendMessage(TTM_GETDELAYTIME, dwDuration)); }
    // Setting a width also lets tips break into several lines; -1 removes the limit. Returns the
    // previous width.
    int SetMaxTipWidth(int iWidth) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
    void SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
    void SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
    BOOL SetTitle(UINT uIcon, LPCTSTR lpstrTitle) { return BOOL(SendMessage(TTM_SETTITLE, uIcon, LPARAM(lpstrTitle))); }
    void SetMargin(LPRECT lprc) { SendMessage(TTM_SETMARGIN, 0, LPARAM(lprc)); }

private:
    void FillInToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const;
};

// A rich edit control. Positions are character offsets from 0, and the formatting calls set the
// structure's size field themselves, while the caller sets its mask.
class CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    // Needs AfxInitRichEdit2 once (it loads the control's library).
    AFX_COMMON_CONTROL_CREATE(RICHEDIT_CLASS)
    void GetSel(long& nStartChar, long& nEndChar) const
    {
        CHARRANGE range{};
        SendMessage(EM_EXGETSEL, 0, LPARAM(&range));
        nStartChar = range.cpMin;
        nEndChar = range.cpMax;
    }
    // The end is exclusive: 2 and 5 select three characters. 0 and -1 select the whole text, and
    // equal values just place the caret.
    void SetSel(long nStartChar, long nEndChar)
    {
        CHARRANGE range{nStartChar, nEndChar};
        SendMessage(EM_EXSETSEL, 0, LPARAM(&range));
    }
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE)
    {
        SendMessage(EM_REPLACESEL, bCanUndo, LPARAM(lpszNewText));
    }
    long GetTextLength() const { return long(SendMessage(WM_GETTEXTLENGTH)); }
    // Zero restores the control's default limit and doesn't mean unlimited.
    void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
    int GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
    // -1 asks for the line that holds the caret.
    int LineIndex(int nLine = -1) const { return int(SendMessage(EM_LINEINDEX, WPARAM(nLine))); }
    int LineLength(int nLine = -1) const { return int(SendMessage(EM_LINELENGTH, WPARAM(nLine))); }
    long LineFromChar(long nIndex) const { return long(SendMessage(EM_EXLINEFROMCHAR, 0, nIndex)); }
    // The message has columns in wParam and lines in lParam, so the arguments change places.
    void LineScroll(int nLines, int nChars = 0) { SendMessage(EM_LINESCROLL, WPARAM(nChars), nLines); }
    // With bSysColor nonzero the system window colour is used and cr is ignored. Returns the
    // previous colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr)
    {
        return COLORREF(SendMessage(EM_SETBKGNDCOLOR, bSysColor, LPARAM(cr)));
    }
    BOOL SetDefaultCharFormat(CHARFORMAT& cf)
    {
        // The control tells the structure's version by its size, so this has to be set before
        // sending, here and in the calls below.
        cf.cbSize = sizeof(cf);
        return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, LPARAM(&cf)));
    }
    BOOL SetSelectionCharFormat(CHARFORMAT& cf)
    {
        cf.cbSize = sizeof(cf);
        return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&cf)));
    }
    // The result is the mask, in which an attribute's bit is set only if it is the same throughout
    // the selection. Half bold text comes back without CFM_BOLD, and its bold effect bit then says
    // nothing.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const
    {
        cf.cbSize = sizeof(cf);
        return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, LPARAM(&cf)));
    }
    BOOL SetParaFormat(PARAFORMAT& pf)
    {
        pf.cbSize = sizeof(pf);
        return BOOL(SendMessage(EM_SETPARAFORMAT, 0, LPARAM(&pf)));
    }
    DWORD GetEventMask() const { return DWORD(SendMessage(EM_GETEVENTMASK)); }
    // The control sends the parent only the notifications enabled here, so EN_CHANGE, for example,
    // needs ENM_CHANGE. Returns the previous mask, which allows switching them off for a while.
    DWORD SetEventMask(DWORD dwEventMask) { return DWORD(SendMessage(EM_SETEVENTMASK, 0, LPARAM(dwEventMask))); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, bReadOnly)); }
    // wOp says how dwFlags combines with the current options: ECOOP_SET replaces them, ECOOP_OR
    // adds and ECOOP_AND keeps just those given.
    void SetOptions(WORD wOp, DWORD dwFlags) { SendMessage(EM_SETOPTIONS, wOp, LPARAM(dwFlags)); }
    // Pulls the text through the callback in es, which is called until it delivers no more bytes.
    // A callback error ends the transfer and is left in es.dwError, so check that as well as the
    // returned count.
    long StreamIn(int nFormat, EDITSTREAM& es) { return long(SendMessage(EM_STREAMIN, WPARAM(nFormat), LPARAM(&es))); }
    long StreamOut(int nFormat, EDITSTREAM& es)
    {
        return long(SendMessage(EM_STREAMOUT, WPARAM(nFormat), LPARAM(&es)));
    }
    BOOL CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
    BOOL Undo() { return BOOL(SendMessage(EM_UNDO)); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    void Clear() { SendMessage(WM_CLEAR); }
    void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }
};
