// The input helpers: wheel deltas and routing, edit shortcut keys, auto-completion, the parent
// dialog's font and capture notices.

#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcWnd.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <commctrl.h>
#include <richedit.h>
#include <shldisp.h>
#include <shlobj.h>

// --- input -------------------------------------------------------------------------------------------

CPoint CZUVIGlobalUtils::GetMessagePoint() const
{
    const DWORD dwPos = ::GetMessagePos();
    // Both halves are signed screen coordinates, so each passes through short before it widens.
    // Left of the primary monitor a low word of 0xFFF6 must become -10; read unsigned it would be
    // 65526.
    return CPoint(short(LOWORD(dwPos)), short(HIWORD(dwPos)));
}

// Raises a small delta to one whole notch in its own direction. With WHEEL_DELTA at 120, 30
// becomes 120 and -30 becomes -120, while larger values pass unchanged. In notches the integer
// division drops the remainder, so 300 gives 2. Zero takes the positive branch and comes out as
// 120.
int CZUVIGlobalUtils::ClampWheelDelta(int nDelta, BOOL bInNotches)
{
    const int clamped = nDelta < 0 ? std::min(nDelta, -WHEEL_DELTA) : std::max(nDelta, WHEEL_DELTA);
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

// Keeps the same lower bound as the integer overload, but part notches survive the division: 300
// gives 2.5.
float CZUVIGlobalUtils::ClampWheelDelta(float delta, BOOL bInNotches)
{
    const float clamped = delta < 0 ? std::min(delta, -float(WHEEL_DELTA)) : std::max(delta, float(WHEEL_DELTA));
    return bInNotches ? clamped / WHEEL_DELTA : clamped;
}

void CZUVIGlobalUtils::NotifyReleasedCapture(CWnd* pControl)
{
    const HWND control = pControl != nullptr ? pControl->GetSafeHwnd() : nullptr;
    if (control == nullptr)
        return;
    // The header can live on the stack because SendMessageW returns only after the parent has
    // handled the notice.
    NMHDR header{control, UINT_PTR(::GetDlgCtrlID(control)), UINT(NM_RELEASEDCAPTURE)};
    ::SendMessageW(::GetParent(control), WM_NOTIFY, header.idFrom, LPARAM(&header));
}

namespace
{
bool WheelGoesToFocus(HWND focus)
{
    if (focus == nullptr)
        return false;
    // A class name longer than 15 characters is cut to fit, which cannot cause a false match with
    // the two shorter names compared below.
    wchar_t className[16] = {};
    ::GetClassNameW(focus, className, 16);
    if ((lstrcmpiW(className, L"COMBOBOX") == 0 || lstrcmpiW(className, L"ComboBoxEx32") == 0) &&
        ::SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return true;
    // FromHandlePermanent makes no temporary wrapper, so a focus window without a lasting MFC
    // object gives null, and the downcast passes that null on.
    const auto* pCalendar = DYNAMIC_DOWNCAST(CZUVICalendar, CWnd::FromHandlePermanent(focus));
    return pCalendar != nullptr && pCalendar->IsCreatedByOwnCreate();
}

bool UtilsKeyIsDown(int virtualKey)
{
    // The top bit means the key is down now; the lowest bit can be left over from an earlier
    // press, so it is masked off.
    return (::GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}
}  // namespace

// Sends the wheel message to one window and returns TRUE, or returns FALSE with nothing sent. A
// focus window accepted by WheelGoesToFocus wins over the window under the cursor.
BOOL CZUVIGlobalUtils::RouteMouseWheel(WPARAM wParam, LPARAM lParam)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const HWND underCursor = ::WindowFromPoint(cursor);
    if (underCursor == nullptr)
        return FALSE;
    const HWND focus = ::GetFocus();
    if (WheelGoesToFocus(focus))
    {
        ::SendMessageW(focus, WM_MOUSEWHEEL, wParam, lParam);
        return TRUE;
    }
    // The ribbon scrolls its tabs with the wheel itself.
    const CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(underCursor));
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
        return FALSE;
    ::SendMessageW(underCursor, WM_MOUSEWHEEL, wParam, lParam);
    return TRUE;
}

// Returns TRUE when the key is used up and FALSE when the caller should go on with it. bChanged
// becomes TRUE only at the end, after a paste, cut, delete or undo message has gone out; it does
// not prove that the text differs.
BOOL CZUVIGlobalUtils::HandleEditShortcutKey(CWnd* pEdit, UINT nVirtKey, BOOL bEditable, BOOL& bChanged)
{
    bChanged = FALSE;
    if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr)
        return FALSE;
    const bool ctrl = UtilsKeyIsDown(VK_CONTROL) && !UtilsKeyIsDown(VK_RMENU);  // AltGr reports Ctrl too
    const bool shift = UtilsKeyIsDown(VK_SHIFT);
    auto* pRichEdit = DYNAMIC_DOWNCAST(CRichEditCtrl, pEdit);
    const LRESULT dialogCode = pEdit->SendMessage(WM_GETDLGCODE);

    if (ctrl && nVirtKey == 'A')
    {
        if (pRichEdit != nullptr)
            pRichEdit->SetSel(0, -1);
        else if (dialogCode & DLGC_HASSETSEL)
            pEdit->SendMessage(EM_SETSEL, 0, -1);
        return TRUE;
    }
    // Copying comes before the bEditable test, so it also works on read-only text. Ctrl+Insert
    // ends here and never reaches the paste test.
    if (ctrl && (nVirtKey == 'C' || nVirtKey == VK_INSERT))
    {
        pEdit->SendMessage(WM_COPY);
        return TRUE;
    }
    const bool multiLine = (pEdit->GetStyle() & ES_MULTILINE) != 0;
    const bool navigation = nVirtKey == VK_LEFT || nVirtKey == VK_RIGHT || nVirtKey == VK_HOME || nVirtKey == VK_END ||
                            (multiLine && (nVirtKey == VK_UP || nVirtKey == VK_DOWN));
    // A plain arrow is passed on only if the control asks for arrows in its dialog code. Otherwise
    // it matches nothing further down and the result is FALSE.
    if (navigation && (ctrl || shift || (dialogCode & DLGC_WANTARROWS)))
    {
        pEdit->SendMessage(WM_KEYDOWN, nVirtKey);
        return TRUE;
    }
    // Without editing, key combinations with Ctrl or Shift are swallowed and plain keys are handed
    // back: Ctrl+V gives TRUE with nothing sent.
    if (!bEditable)
        return ctrl || shift;

    UINT message = 0;
    WPARAM wParam = 0;
    // Shift+Delete must be recognised as a cut before the plain Delete branch, which does not look
    // at the modifiers.
    if ((ctrl && nVirtKey == 'V') || (shift && nVirtKey == VK_INSERT))
        message = WM_PASTE;
    else if ((ctrl && nVirtKey == 'X') || (shift && nVirtKey == VK_DELETE))
        message = WM_CUT;
    else if (nVirtKey == VK_DELETE)
    {
        // Sent as a key press, so the control itself chooses between removing the selection and
        // removing the next character.
        message = WM_KEYDOWN;
        wParam = VK_DELETE;
    }
    else if (ctrl && nVirtKey == 'Z')
        message = pRichEdit != nullptr ? EM_UNDO : WM_UNDO;
    else if (ctrl && nVirtKey == 'Y' && pRichEdit != nullptr)
    {
        pEdit->SendMessage(EM_REDO);
        return TRUE;
    }
    if (message == 0)
        return FALSE;
    pEdit->SendMessage(message, wParam);
    bChanged = TRUE;
    return TRUE;
}

namespace
{
// Lets unique_ptr hold a COM reference. It needs no null test, because unique_ptr does not call
// its deleter for a null pointer.
struct UtilsComRelease
{
    void operator()(IUnknown* pUnknown) const { pUnknown->Release(); }
};
template <class Interface>
using UtilsComOwner = std::unique_ptr<Interface, UtilsComRelease>;

// The HRESULT is not needed: a failed creation leaves the pointer null and the owner empty, which
// callers test. The iid must be that of Interface, since the cast through void** hides a mismatch.
template <class Interface>
UtilsComOwner<Interface> UtilsCreateShellObject(REFCLSID clsid, REFIID iid)
{
    Interface* pObject = nullptr;
    ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&pObject));
    return UtilsComOwner<Interface>(pObject);
}

// The shell's auto-complete object over its file-system list, rooted at the folder.
bool AttachShellAutoComplete(HWND edit, bool foldersOnly, LPCWSTR folder)
{
    auto autoComplete = UtilsCreateShellObject<IAutoComplete2>(CLSID_AutoComplete, IID_IAutoComplete2);
    auto list = UtilsCreateShellObject<IACList2>(CLSID_ACListISF, IID_IACList2);
    if (!autoComplete || !list)
        return false;
    if (FAILED(list->SetOptions(ACLO_CURRENTDIR | (foldersOnly ? ACLO_FILESYSDIRS : 0))))
        return false;
    ICurrentWorkingDirectory* pDirectory = nullptr;
    if (FAILED(list->QueryInterface(IID_ICurrentWorkingDirectory, reinterpret_cast<void**>(&pDirectory))))
        return false;
    // QueryInterface added a reference of its own, so this pointer needs its own owner beside
    // list.
    const UtilsComOwner<ICurrentWorkingDirectory> directory(pDirectory);
    // The folder is set before Init connects the list to the edit control. The first failure stops
    // the chain and reports false.
    return SUCCEEDED(directory->SetDirectory(folder)) &&
           SUCCEEDED(autoComplete->Init(edit, list.get(), nullptr, nullptr)) &&
           SUCCEEDED(autoComplete->SetOptions(ACO_AUTOSUGGEST | ACO_USETAB));
}

bool CallShAutoComplete(HWND edit, bool foldersOnly)
{
    HMODULE shlwapi = ::LoadLibraryW(L"shlwapi.dll");
    if (shlwapi == nullptr)
        return false;
    using AutoCompleteProc = HRESULT(WINAPI*)(HWND, DWORD);
    const auto proc = reinterpret_cast<AutoCompleteProc>(::GetProcAddress(shlwapi, "SHAutoComplete"));
    // The force-on flag shows suggestions even where the user's own setting has them off.
    const DWORD flags =
        SHACF_AUTOSUGGEST_FORCE_ON | SHACF_USETAB | (foldersOnly ? SHACF_FILESYS_DIRS : SHACF_FILESYS_ONLY);
    // Only S_OK attaches completion; a stand-in that answers S_FALSE has attached nothing.
    const bool done = proc != nullptr && proc(edit, flags) == S_OK;
    ::FreeLibrary(shlwapi);
    return done;
}
}  // namespace

BOOL CZUVIGlobalUtils::SetupEditAutoComplete(CWnd* pEdit, BOOL bFoldersOnly, LPCTSTR lpszCurrentFolder)
{
    const HWND edit = pEdit != nullptr ? pEdit->GetSafeHwnd() : nullptr;
    if (edit == nullptr || ZUVIGlobalData.isWin9x || ZUVIGlobalData.isWinNT4)
        return FALSE;
    if (lpszCurrentFolder != nullptr && *lpszCurrentFolder != 0 &&
        AttachShellAutoComplete(edit, bFoldersOnly, lpszCurrentFolder))
        return TRUE;
    // Reached without a folder, or when the shell objects could not be set up; this route has no
    // starting folder.
    return CallShAutoComplete(edit, bFoldersOnly);
}

// Fills in a font only when hFont is not already a live font object. The handle found still
// belongs to the dialog, so the caller must not delete it.
BOOL CZUVIGlobalUtils::TakeParentDialogFont(CWnd* pWnd, HFONT& hFont, BOOL bTwoLevels)
{
    if (!ZUVIGlobalData.useDialogFont || ::GetObjectType(hFont) == OBJ_FONT || pWnd == nullptr)
        return FALSE;
    const HFONT original = hFont;
    // Cleared first, so a stale handle does not survive a search that finds no dialog. In that
    // case the result is TRUE with hFont null, while an hFont that was null from the start gives
    // FALSE.
    hFont = nullptr;
    HWND parent = ::GetParent(pWnd->GetSafeHwnd());
    for (int level = 0; level < (bTwoLevels ? 2 : 1) && parent != nullptr; ++level, parent = ::GetParent(parent))
    {
        const CWnd* pParent = CWnd::FromHandlePermanent(parent);
        if (pParent != nullptr &&
            (pParent->IsKindOf(RUNTIME_CLASS(CZUVIDialog)) || pParent->IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet))))
        {
            hFont = reinterpret_cast<HFONT>(::SendMessageW(parent, WM_GETFONT, 0, 0));
            break;
        }
    }
    return hFont != original;
}
