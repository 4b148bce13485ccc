/*
 * Puts a window around the breadcrumb engine. WindowProc makes the engine on the first message and
 * then offers it nearly all messages before the default handling sees them. The item calls are
 * messages sent to this same window, so they need a live handle. The engine's notices go to the
 * parent, come back through OnChildNotify and end in the virtual hooks. Path texts are built by
 * climbing from an item to the root and resolved by descending through the children. A path typed
 * in place lives in a child edit between BeginEditPath and EndEditPath, with m_pInplaceEdit as the
 * one mark that editing is on.
 */
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <vector>

IMPLEMENT_DYNAMIC(CZUVIBreadcrumb, CEdit)

namespace
{
// Child id of the in-place edit; WindowProc tells the edit's focus notice from other commands by
// it.
constexpr UINT kInplaceEditId = 4097;
// Posted to end the path edit that lost the focus (its handle in wParam), beside the control's own
// messages.
constexpr UINT kEndLostEditMessage = 0x2440;
// A template written for a plain edit carries edit styles in the bits where this control keeps its
// own, so only these general styles pass. ES_WANTRETURN is carried over separately.
constexpr DWORD kKeptTemplateStyles = WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER | WS_GROUP | WS_TABSTOP;

// Path components that hold the delimiter, or nothing, are quoted.
constexpr TCHAR kQuote = L'"';
}  // namespace

// The theme choice is copied at construction, so a later change of the global setting does not by
// itself reach an existing control.
CZUVIBreadcrumb::CZUVIBreadcrumb() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme)
{
    if (ZUVIGlobalData.accessibilityEnabled)
        EnableActiveAccessibility();
}

CZUVIBreadcrumb::~CZUVIBreadcrumb()
{
    // WM_DESTROY normally has ended the edit already. If it runs here, DeleteInplaceEdit resolves
    // to this class's version, because a derived part is gone by now.
    EndEditPath();
}

BOOL CZUVIBreadcrumb::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle, DWORD dwExStyle)
{
    // MFC calls PreSubclassWindow while CreateEx runs. The flag tells it that the styles are the
    // caller's own and not those of an edit in a dialog template.
    const CZUVIScopedValue creating(m_bCreating, TRUE);
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIBreadcrumb");
    // Goes to CWnd::CreateEx with the library's window class, past CEdit::Create, so no system
    // edit is made. A child's id travels in the menu argument.
    return CWnd::CreateEx(dwExStyle, strClass, L"", dwStyle, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
                          HMENU(UINT_PTR(nID)));
}

// Converts an edit from a dialog template when it is attached to this class. A window that is just
// being created already has its final styles and is left alone.
void CZUVIBreadcrumb::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    if (m_bCreating || AfxIsWindowCreationInProgress())
        return;
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hDialogFont);
    const DWORD dwTemplate = GetStyle();
    // The style is built anew rather than patched: a template with WS_CHILD, WS_VISIBLE and
    // ES_AUTOHSCROLL keeps the first two, loses the third and, not being read-only, gains
    // BCCS_INPLACEEDIT.
    DWORD dwStyle = (dwTemplate & kKeptTemplateStyles) | (dwTemplate & ES_WANTRETURN);
    if ((dwTemplate & ES_READONLY) == 0)
        dwStyle |= BCCS_INPLACEEDIT;
    ::SetWindowLongPtrW(GetSafeHwnd(), GWL_STYLE, LONG_PTR(dwStyle));
    // Windows caches the frame, so a changed border style takes effect only after
    // SWP_FRAMECHANGED.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The order of the steps matters: the engine must exist before it is asked, the edit must end
// before the engine clears its items on WM_DESTROY, and the engine goes last of all.
LRESULT CZUVIBreadcrumb::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCDESTROY is left out so that no engine, with its timer, is started on a window that is
    // ending.
    if (m_pImpl == nullptr && message != WM_NCDESTROY)
    {
        m_pImpl = std::make_unique<CZUVIBreadcrumbImpl>(*this);
        // Runs only after m_pImpl is set. The hook may insert items, and those messages re-enter
        // this function, which would otherwise make a second engine.
        OnInitRoot();
    }
    if (message == WM_DESTROY)
    {
        // Ends the edit while the derived class is whole, so that an overridden DeleteInplaceEdit
        // still gets its edit back.
        EndEditPath();
        m_hDialogFont = nullptr;
    }
    // A child edit offers WM_SETCURSOR to its parent first. Answering TRUE while editing would put
    // the arrow in place of the edit's text cursor.
    if (message == WM_SETCURSOR && !IsEditing())
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    // Stops here, because the default handling would pass the message on to the parent.
    if (message == WM_CONTEXTMENU)
        return 0;
    LRESULT lResult = 0;
    if (m_pImpl != nullptr && m_pImpl->HandleMessage(message, wParam, lParam, &lResult))
        return lResult;
    if (message == WM_NCDESTROY)
    {
        // The base class detaches the window first. MFC calls PostNcDestroy inside this call and
        // m_pImpl is touched afterwards, so a derived class must not delete itself there.
        const LRESULT lDone = CEdit::WindowProc(message, wParam, lParam);
        m_pImpl.reset();
        return lDone;
    }
    // The engine has seen this command already and declined it, because it takes only commands
    // with a zero lParam and here lParam is the edit's handle.
    if (message == WM_COMMAND && LOWORD(wParam) == kInplaceEditId && HIWORD(wParam) == EN_KILLFOCUS)
    {
        // The edit is still inside its own focus handling: it ends once that has returned.
        PostMessage(kEndLostEditMessage, WPARAM(lParam));
        return 0;
    }
    if (message == kEndLostEditMessage)
    {
        // By the time the posted message arrives, Enter or Escape may have ended that edit, or a
        // new one may be open. Only the edit that lost the focus is ended.
        if (m_pInplaceEdit != nullptr && m_pInplaceEdit->GetSafeHwnd() == HWND(wParam))
            EndEditPath();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Receives the notices that MFC reflects from the parent, or the engine's direct call when there
// is no parent. A handled notice returns TRUE, and MFC then does not offer it to the parent's own
// handlers.
BOOL CZUVIBreadcrumb::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_NOTIFY)
    {
        auto pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (pHeader == nullptr || pHeader->hwndFrom != GetSafeHwnd())
            return CEdit::OnChildNotify(message, wParam, lParam, pResult);
        // The same lParam read as a hit test. It holds one only for the mouse notices, so only the
        // click cases below may use it.
        const auto pHit = reinterpret_cast<BREADCRUMBHITTEST*>(lParam);
        switch (pHeader->code)
        {
        case 1:
            OnInitRoot();
            break;
        case UINT(NM_KEYDOWN):
        {
            const auto pKey = reinterpret_cast<NMKEY*>(lParam);
            // A nonzero answer makes the engine skip its own handling of the key.
            lResult = OnKeyDown(pKey->nVKey, pKey->uFlags);
            break;
        }
        case UINT(NM_RETURN):
            OnReturnKey();
            break;
        case BCCN_SELECTIONCHANGED:
            // The notice carries a bare header, so the new selection is asked for.
            OnSelectionChanged(GetSelectedItem());
            break;
        case UINT(NM_CLICK):
            // The coordinates are screen coordinates. The result stays 0, so the engine goes on
            // with its own action for the click.
            OnLeftClick(pHit->x, pHit->y, pHit->nPart, pHit->hItem);
            break;
        case UINT(NM_RCLICK):
            OnRightClick(pHit->x, pHit->y, pHit->nPart, pHit->hItem);
            break;
        case BCCN_BEGININPLACEEDITING:
            BeginEditPath();
            break;
        case BCCN_DYNAMICGETSUBITEMS:
            OnRequestChildren(reinterpret_cast<BREADCRUMBNMITEM*>(lParam)->hItem);
            // Tells the engine that the request was answered, whether or not the hook inserted
            // anything; the engine repaints if the item is on the selected path.
            lResult = 1;
            break;
        default:
            return CEdit::OnChildNotify(message, wParam, lParam, pResult);
        }
        if (pResult != nullptr)
            *pResult = lResult;
        return TRUE;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

COLORREF CZUVIBreadcrumb::GetBackgroundColor() const
{
    return GetSafeHwnd() != nullptr ? COLORREF(const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETBKCOLOR))
                                    : kNoColor;
}

COLORREF CZUVIBreadcrumb::SetBackgroundColor(COLORREF clrValue)
{
    return COLORREF(SendMessage(BCCM_SETBKCOLOR, 0, LPARAM(clrValue)));
}

// Asks twice: the first call, with no buffer, returns the length needed, the second copies. For
// "docs" the first gives 5, terminator included. A handle the engine does not know gives an empty
// text.
CString CZUVIBreadcrumb::GetItemText(ItemHandle hItem) const
{
    if (GetSafeHwnd() == nullptr || hItem == nullptr)
        return CString();
    auto* pThis = const_cast<CZUVIBreadcrumb*>(this);
    BREADCRUMBITEMINFO info{};
    info.mask = BCCIF_TEXT;
    if (!pThis->SendMessage(BCCM_GETITEM, WPARAM(hItem), LPARAM(&info)) || info.cchTextMax <= 0)
        return CString();
    std::vector<wchar_t> buffer(size_t(info.cchTextMax) + 1);
    // cchTextMax still holds the length from the first call and now serves as the buffer's
    // capacity.
    info.pszText = buffer.data();
    pThis->SendMessage(BCCM_GETITEM, WPARAM(hItem), LPARAM(&info));
    return buffer.data();
}

BOOL CZUVIBreadcrumb::SetItemText(ItemHandle hItem, const CString& text)
{
    if (hItem == nullptr || GetSafeHwnd() == nullptr)
        return FALSE;
    BREADCRUMBITEMINFO info{};
    // Only the text bit is set, so image, data and the dynamic flag stay as they are.
    info.mask = BCCIF_TEXT;
    info.pszText = const_cast<LPWSTR>(text.GetString());
    return BOOL(SendMessage(BCCM_SETITEM, WPARAM(hItem), LPARAM(&info)));
}

// Adds the item after its parent's existing children; a null parent means the root. The mask stays
// 0 because the engine ignores it for an insert. The result is null when the parent handle is not
// valid.
HBREADCRUMBITEM CZUVIBreadcrumb::InsertItem(HBREADCRUMBITEM hParent, LPCTSTR lpszText, int nImage, LPARAM lParam,
                                            BOOL bDynamic)
{
    BREADCRUMBITEMINFO info{};
    info.hParentItem = hParent;
    info.pszText = const_cast<LPWSTR>(lpszText != nullptr ? lpszText : L"");
    info.pszTooltip = const_cast<LPWSTR>(L"");
    info.iImage = nImage;
    info.bDynamic = bDynamic;
    info.lParam = lParam;
    return HBREADCRUMBITEM(SendMessage(BCCM_INSERTITEM, 0, LPARAM(&info)));
}

HBREADCRUMBITEM CZUVIBreadcrumb::GetRootItem() const
{
    return HBREADCRUMBITEM(const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETROOTITEM));
}

HBREADCRUMBITEM CZUVIBreadcrumb::GetSelectedItem() const
{
    return HBREADCRUMBITEM(const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETSELECTEDITEM));
}

// Returns the item selected before. An invalid or null handle changes nothing and still returns
// the current selection.
HBREADCRUMBITEM CZUVIBreadcrumb::SelectItem(HBREADCRUMBITEM hItem)
{
    return HBREADCRUMBITEM(SendMessage(BCCM_SELECTITEM, 0, LPARAM(hItem)));
}

// Takes the whole subtree with it. A selection inside it moves to the nearest ancestor that is
// left.
BOOL CZUVIBreadcrumb::DeleteItem(HBREADCRUMBITEM hItem)
{
    return BOOL(SendMessage(BCCM_DELETEITEM, 0, LPARAM(hItem)));
}

// Not a pure query: a dynamic item that has not been asked yet requests its children now. An
// invalid handle also gives 0.
int CZUVIBreadcrumb::GetSubItemsCount(HBREADCRUMBITEM hItem) const
{
    return int(const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETSUBITEMSCOUNT, 0, LPARAM(hItem)));
}

HBREADCRUMBITEM CZUVIBreadcrumb::GetSubItem(HBREADCRUMBITEM hItem, int nIndex) const
{
    return HBREADCRUMBITEM(
        const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETSUBITEM, WPARAM(nIndex), LPARAM(hItem)));
}

// The structure starts zeroed, so an invalid handle gives null, just as the root does.
HBREADCRUMBITEM CZUVIBreadcrumb::GetItemParent(HBREADCRUMBITEM hItem) const
{
    BREADCRUMBITEMINFO info{};
    info.mask = BCCIF_PARENT;
    const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETITEM, WPARAM(hItem), LPARAM(&info));
    return info.hParentItem;
}

LPARAM CZUVIBreadcrumb::GetItemData(HBREADCRUMBITEM hItem) const
{
    BREADCRUMBITEMINFO info{};
    info.mask = BCCIF_PARAM;
    const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETITEM, WPARAM(hItem), LPARAM(&info));
    return info.lParam;
}

BOOL CZUVIBreadcrumb::GetItemDynamic(HBREADCRUMBITEM hItem) const
{
    BREADCRUMBITEMINFO info{};
    info.mask = BCCIF_DYNAMIC;
    const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETITEM, WPARAM(hItem), LPARAM(&info));
    return info.bDynamic;
}

HIMAGELIST CZUVIBreadcrumb::GetImageList() const
{
    return HIMAGELIST(const_cast<CZUVIBreadcrumb*>(this)->SendMessage(BCCM_GETIMAGELIST));
}

CSize CZUVIBreadcrumb::GetImageSize() const
{
    int cx = 0;
    int cy = 0;
    if (HIMAGELIST hImages = GetImageList(); hImages == nullptr || !::ImageList_GetIconSize(hImages, &cx, &cy))
        return CSize(0, 0);
    return CSize(cx, cy);
}

BOOL CZUVIBreadcrumb::OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage)
{
    if (pDC == nullptr || pButton == nullptr || GetSafeHwnd() == nullptr)
        return FALSE;
    // Menu command ids start at 1 because 0 means that nothing was chosen; command 3 is entry 2 of
    // the open menu.
    BREADCRUMBMENUIMAGE image{pDC->GetSafeHdc(), int(pButton->m_nID) - 1, rectImage};
    return BOOL(SendMessage(BCCM_DRAWMENUIMAGE, 0, LPARAM(&image)));
}

CString CZUVIBreadcrumb::GetSelectedPath(TCHAR cDelimiter) const
{
    return GetItemPath(GetSelectedItem(), cDelimiter);
}

CString CZUVIBreadcrumb::GetItemPath(HBREADCRUMBITEM hItem, TCHAR cDelimiter) const
{
    const HBREADCRUMBITEM hRoot = GetRootItem();
    CString strPath;
    // Climbs from the item to the root, the reverse of the order in which SelectPathItem reads the
    // text. A null item gives an empty path.
    for (HBREADCRUMBITEM hStep = hItem; hStep != nullptr; hStep = GetItemParent(hStep))
    {
        const CString strText = GetItemText(hStep);
        // A root without text is left out; otherwise the path would start with a quoted empty
        // component.
        if (hStep == hRoot && strText.IsEmpty())
            break;
        ZUVIGlobalUtils.AppendQuotedItem(strPath, strText, TRUE, cDelimiter, kQuote);
    }
    return strPath;
}

// Compares without regard to case, and the first of several equal names wins. Counting the
// children makes a dynamic parent fetch them first.
HBREADCRUMBITEM CZUVIBreadcrumb::FindChildItem(HBREADCRUMBITEM hParent, LPCTSTR lpszText) const
{
    const int nCount = GetSubItemsCount(hParent);
    for (int i = 0; i < nCount; ++i)
    {
        const HBREADCRUMBITEM hChild = GetSubItem(hParent, i);
        if (GetItemText(hChild).CompareNoCase(lpszText) == 0)
            return hChild;
    }
    return nullptr;
}

// Selects the deepest item that the path reaches. It fails only for an empty path or when the
// first component is not found.
BOOL CZUVIBreadcrumb::SelectPathItem(LPCTSTR lpszPath, TCHAR cDelimiter)
{
    const CString strPath = lpszPath != nullptr ? lpszPath : L"";
    const TCHAR szDelimiter[] = {cDelimiter, 0};
    int nPosition = 0;
    if (strPath.IsEmpty())
        return FALSE;
    const CString strFirst = ZUVIGlobalUtils.GetNextQuotedItem(strPath, szDelimiter, nPosition, kQuote);
    const HBREADCRUMBITEM hRoot = GetRootItem();
    // The path may start with the root's own text, matched exactly, or directly with a child of
    // the root. With the root "." both ".\docs" and "docs" reach docs.
    HBREADCRUMBITEM hItem = strFirst == GetItemText(hRoot) ? hRoot : FindChildItem(hRoot, strFirst);
    if (hItem == nullptr)
        return FALSE;
    while (nPosition < strPath.GetLength())
    {
        const CString strComponent = ZUVIGlobalUtils.GetNextQuotedItem(strPath, szDelimiter, nPosition, kQuote);
        // An empty or unknown component ends the walk without an error: if docs has no child
        // "old", "docs\old\x" selects docs.
        const HBREADCRUMBITEM hChild = strComponent.IsEmpty() ? nullptr : FindChildItem(hItem, strComponent);
        if (hChild == nullptr)
            break;
        hItem = hChild;
    }
    SelectItem(hItem);
    return TRUE;
}

// Reloads the children of a dynamic item; a static item is refused, as its children could not be
// asked for again.
BOOL CZUVIBreadcrumb::RefreshItem(HBREADCRUMBITEM hItem)
{
    if (hItem == nullptr || !GetItemDynamic(hItem))
        return FALSE;
    // Each deletion closes the gap in the list, so the first child is deleted until none is left.
    while (GetSubItemsCount(hItem) > 0)
        DeleteItem(GetSubItem(hItem, 0));
    // Calls the hook directly: the engine has marked the children as requested and would not ask
    // again.
    OnRequestChildren(hItem);
    return TRUE;
}

BOOL CZUVIBreadcrumb::SelectRelativePath(LPCTSTR lpszRelativePath)
{
    if (GetSelectedItem() == nullptr)
        return FALSE;
    // An empty relative path counts as reached and leaves the selection alone.
    if (lpszRelativePath == nullptr || *lpszRelativePath == 0)
        return TRUE;
    return SelectPathItem(GetSelectedPath(L'\\') + lpszRelativePath, L'\\');
}

// Made without WS_VISIBLE so that BeginEditPath can set font and text before it shows. An override
// that allocates differently needs a matching DeleteInplaceEdit.
CZUVIEdit* CZUVIBreadcrumb::CreateInplaceEdit(const CRect& rect, CWnd* pParent, UINT nID)
{
    auto pEdit = new CZUVIEdit;
    if (!pEdit->Create(WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_WANTRETURN, rect, pParent, nID))
    {
        delete pEdit;
        return nullptr;
    }
    return pEdit;
}

void CZUVIBreadcrumb::DeleteInplaceEdit(CZUVIEdit* pEdit)
{
    delete pEdit;
}

void CZUVIBreadcrumb::BeginEditPath()
{
    if (IsEditing())
        return;
    CRect rect;
    SendMessage(BCCM_GETEDITRECT, 0, LPARAM(static_cast<RECT*>(&rect)));
    // The engine answers null until a font has been set; the fallbacks then follow the order the
    // engine uses for drawing.
    HFONT hFont = HFONT(SendMessage(WM_GETFONT));
    if (hFont == nullptr)
        hFont = m_hDialogFont != nullptr ? m_hDialogFont : HFONT(::GetStockObject(DEFAULT_GUI_FONT));
    {
        CClientDC dc(this);
        const HGDIOBJ hOld = dc.SelectObject(hFont);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);
        dc.SelectObject(hOld);
        // Moves the top down so that one text line sits in the middle: with a text height of 20 in
        // a rectangle of 30, top moves by 5 + 1 = 6. A lower rectangle is used whole.
        const int nTextHeight = metrics.tmHeight + metrics.tmInternalLeading + 1;
        if (rect.Height() > nTextHeight)
            rect.top += (rect.Height() - nTextHeight) / 2 + 1;
    }
    m_pInplaceEdit = CreateInplaceEdit(rect, this, kInplaceEditId);
    // A null edit leaves the control out of editing.
    if (m_pInplaceEdit == nullptr)
        return;
    m_pInplaceEdit->SendMessage(WM_SETFONT, WPARAM(hFont));
    m_pInplaceEdit->SetWindowText(GetSelectedPath(L'\\'));
    // Selects the whole path, so that typing replaces it.
    m_pInplaceEdit->SetSel(0, -1);
    m_pInplaceEdit->SendMessage(EM_SCROLLCARET);
    m_pInplaceEdit->ShowWindow(SW_SHOW);
    // The focus comes last, because from here on losing it ends the edit.
    m_pInplaceEdit->SetFocus();
}

void CZUVIBreadcrumb::EndEditPath()
{
    CZUVIEdit* pEdit = m_pInplaceEdit;
    if (pEdit == nullptr)
        return;
    // Cleared before the window goes: destroying a focused edit sends its focus notice again, and
    // that and a nested call must find no edit.
    m_pInplaceEdit = nullptr;
    // The edit's class is the override's choice: one that went with its window is not deleted again.
    const CWndEndWatch watch(pEdit);
    pEdit->DestroyWindow();
    if (!watch.Ended())
        DeleteInplaceEdit(pEdit);
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

// Call it only while editing. A rejected text leaves the edit open for correction.
void CZUVIBreadcrumb::AcceptTypedPath()
{
    CString strText;
    m_pInplaceEdit->GetWindowText(strText);
    // ValidatePath gets the text by reference, and what it leaves there is the path selected
    // below.
    if (!IsInputValid(strText) || !ValidatePath(strText))
        return;
    EndEditPath();
    // Editing has ended by now, so a path that is not found just leaves the old selection in
    // place.
    SelectPathItem(strText, L'\\');
}

BOOL CZUVIBreadcrumb::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(pMsg);
    if (!IsEditing())
    {
        const WPARAM nKey = pMsg->wParam;
        // For letters and digits the virtual-key code equals the upper-case character.
        const BOOL bTyping = (nKey >= 'A' && nKey <= 'Z') || (nKey >= '0' && nKey <= '9') || nKey == VK_SPACE;
        if (pMsg->hwnd == GetSafeHwnd() && bTyping)
        {
            // Handled at once and reported as done, so that neither dialog navigation nor the
            // translation into characters sees the key.
            WindowProc(pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        return CEdit::PreTranslateMessage(pMsg);
    }
    if (pMsg->hwnd != m_pInplaceEdit->GetSafeHwnd())
        return CEdit::PreTranslateMessage(pMsg);
    // Enter is consumed even when the text is rejected; otherwise a dialog would take it for its
    // default button.
    if (pMsg->wParam == VK_RETURN)
    {
        AcceptTypedPath();
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE)
    {
        // Drops the typed text without checking it, then hands the focus to the parent and not to
        // the control.
        EndEditPath();
        if (CWnd* pParent = GetParent())
            pParent->SetFocus();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

// --- accessibility ---------------------------------------------------------------------------------------

namespace
{
bool IsTheBreadcrumbItself(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}
}  // namespace

HRESULT CZUVIBreadcrumb::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (!IsTheBreadcrumbItself(varChild) || pszName == nullptr)
        return CEdit::get_accName(varChild, pszName);
    *pszName = ::SysAllocString(L"Breadcrumb Control");
    return S_OK;
}

HRESULT CZUVIBreadcrumb::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (!IsTheBreadcrumbItself(varChild) || pszValue == nullptr)
        return CEdit::get_accValue(varChild, pszValue);
    // The item's text is a temporary that lives to the end of the next statement, long enough to
    // be copied.
    const HBREADCRUMBITEM hSelected = GetSelectedItem();
    *pszValue = ::SysAllocString(hSelected != nullptr ? GetItemText(hSelected).GetString() : L"");
    return S_OK;
}

HRESULT CZUVIBreadcrumb::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (!IsTheBreadcrumbItself(varChild) || pvarRole == nullptr)
        return CEdit::get_accRole(varChild, pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_TOOLBAR;
    return S_OK;
}
