/*
 * A base window that keeps its visual style flag, glass flag and font, and answers accessibility
 * calls for itself and the elements inside it. The accessibility methods sort their child argument
 * with KindOf: answers about the window come from the window or from constants, while those about
 * an element are read from m_AccData after PrepareAccChildData was called for its id. That record
 * is shared by all these methods and holds one element at a time. A separate helper at the end
 * swaps a dialog's placeholder control for a newly created one.
 */
#include "uilib/core/windows/ZUVIWnd.h"

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <oleacc.h>
#include <tpcshrd.h>

IMPLEMENT_DYNCREATE(CZUVIWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVIWnd, CWnd)
ON_WM_STYLECHANGED()
ON_MESSAGE(WM_GETOBJECT, &CZUVIWnd::OnGetObject)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIWnd::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIWnd::OnSetControlAero)
ON_MESSAGE(WM_SETFONT, &CZUVIWnd::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIWnd::OnGetFont)
ON_MESSAGE(WM_GESTURE, &CZUVIWnd::OnGesture)
ON_MESSAGE(WM_TABLET_QUERYSYSTEMGESTURESTATUS, &CZUVIWnd::OnTabletQuerySystemGestureStatus)
END_MESSAGE_MAP()

namespace
{
// The accessibility methods differ in which of these kinds they accept, so a new kind has to be
// considered in each switch.
enum class ChildKind
{
    Self,       // numeric 0
    Child,      // numeric above 0
    Negative,   // numeric below 0
    ZeroOther,  // not numeric, value 0
    Other,      // not numeric
};

// Only VT_I4 counts as numeric: with it, 3 gives Child and -2 gives Negative. For other types lVal
// is still read, and only tells ZeroOther from Other.
ChildKind KindOf(const VARIANT& varChild)
{
    if (varChild.vt == VT_I4)
        return varChild.lVal == 0 ? ChildKind::Self : varChild.lVal > 0 ? ChildKind::Child : ChildKind::Negative;
    return varChild.lVal == 0 ? ChildKind::ZeroOther : ChildKind::Other;
}

// A copy of the text; S_FALSE (nothing written) for an empty one when empty texts do not count.
HRESULT AnswerText(const CString& text, BSTR* pszText, bool emptyIsFalse = true)
{
    // With emptyIsFalse off, an empty text is returned as an allocated empty string with S_OK.
    if (emptyIsFalse && text.IsEmpty())
        return S_FALSE;
    *pszText = ::SysAllocStringLen(text.GetString(), UINT(text.GetLength()));
    return S_OK;
}

// VariantInit does not free earlier contents, so the result is treated as an uninitialised output.
HRESULT AnswerNumber(LONG value, VARIANT* pvarResult)
{
    ::VariantInit(pvarResult);
    pvarResult->vt = VT_I4;
    pvarResult->lVal = value;
    return S_OK;
}
}  // namespace

// The global option is only the starting value; InheritDialogOption or RUVO_ONSETCONTROLVMMODE can
// replace it later.
CZUVIWnd::CZUVIWnd() : m_bVisualManagerStyle(ZUVIGlobalData.newWindowOption)
{
    EnableActiveAccessibility();
}

// Takes positive numeric ids only. On FALSE, m_AccData still holds whatever the last call left, so
// callers must not read it.
BOOL CZUVIWnd::PrepareChild(const VARIANT& varChild)
{
    if (KindOf(varChild) != ChildKind::Child)
        return FALSE;
    PrepareAccChildData(varChild.lVal);
    return TRUE;
}

// --- message handlers ----------------------------------------------------------------------------------

void CZUVIWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    Default();
    if (nStyleType != GWL_EXSTYLE)
        return;
    const bool wasRTL = (lpStyleStruct->styleOld & WS_EX_LAYOUTRTL) != 0;
    const bool isRTL = (lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0;
    // Other extended style changes are ignored; only a flip of the right-to-left bit is passed on,
    // with the new direction.
    if (wasRTL != isRTL)
        OnToggleCustomizeMode(isRTL);
}

LRESULT CZUVIWnd::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // Both the global switch and this window's own WantsAccessibility must agree; otherwise the
    // message gets default handling.
    if (ZUVIGlobalData.accessibilityEnabled && WantsAccessibility())
        return CWnd::OnGetObject(wParam, lParam);
    return Default();
}

void CZUVIWnd::OnNcCalcSizeOnePixelBorder(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // One further pixel comes off each side after the base class has set the client rectangle: 100
    // by 50 becomes 98 by 48.
    if ((GetStyle() & WS_BORDER) != 0)
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

// The first class that matches decides. A dialog of another class, or one without a window, leaves
// the flag as it was.
void CZUVIWnd::InheritDialogOption(CWnd* pDialog)
{
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == nullptr)
        return;
    if (const auto* pLibraryDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pDialog))
        m_bVisualManagerStyle = pLibraryDialog->IsVisualManagerStyle();
    else if (const auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pDialog))
        m_bVisualManagerStyle = pPage->IsVisualManagerStyle();
    else if (const auto* pDialogBar = DYNAMIC_DOWNCAST(CZUVIDialogBar, pDialog))
        m_bVisualManagerStyle = pDialogBar->IsVisualManagerStyle();
}

LRESULT CZUVIWnd::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Only the flag changes here; nothing is redrawn.
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

LRESULT CZUVIWnd::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    return 0;
}

LRESULT CZUVIWnd::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Just the handle is kept, and OnGetFont returns the same one. The font must therefore outlive
    // its use by this window.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    // The low word of lParam is the sender's request for an immediate redraw.
    if (LOWORD(lParam) != 0)
        ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}

LRESULT CZUVIWnd::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

LRESULT CZUVIWnd::OnGesture(WPARAM wParam, LPARAM lParam)
{
    return ProcessGestureMessage(GetSafeHwnd(), wParam, lParam) ? Default() : 0;
}

LRESULT CZUVIWnd::OnTabletQuerySystemGestureStatus(WPARAM, LPARAM)
{
    return ZUVIGlobalData.disableTabletPressAndHold ? TABLET_DISABLE_PRESSANDHOLD : 0;
}

// --- accessibility ---------------------------------------------------------------------------------------

HRESULT CZUVIWnd::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    const HWND parent = ::GetParent(GetSafeHwnd());
    // A window without a parent is reported as an error, with the output pointer not written.
    if (parent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    ::AccessibleObjectFromWindow(parent, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(ppdispParent));
    // The pointer was set to null before the call, so it alone tells whether an object was
    // obtained.
    return *ppdispParent != nullptr ? S_OK : S_FALSE;
}

HRESULT CZUVIWnd::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CZUVIWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    // Only numeric zero is refused; every other id is answered with the same standard object.
    if (ppdispChild == nullptr || KindOf(varChild) == ChildKind::Self)
        return E_INVALIDARG;
    // The caller releases what it is given, as COM callers must; the window keeps its own reference.
    *ppdispChild = GetStandardAccessible();
    if (*ppdispChild != nullptr)
        (*ppdispChild)->AddRef();
    return S_OK;
}

HRESULT CZUVIWnd::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    // The window's name is its text, returned with S_OK even when empty, while an element with an
    // empty name gives S_FALSE.
    if (KindOf(varChild) == ChildKind::Self)
    {
        CString text;
        GetWindowText(text);
        return AnswerText(text, pszName, false);
    }
    // PrepareChild has to run before the record is read; the conditional operator guarantees that
    // order, here and in the similar methods.
    return PrepareChild(varChild) ? AnswerText(m_AccData.name, pszName) : S_FALSE;
}

HRESULT CZUVIWnd::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    // The window itself has no value: numeric zero fails PrepareChild and ends as S_FALSE.
    return PrepareChild(varChild) ? AnswerText(m_AccData.value, pszValue) : S_FALSE;
}

HRESULT CZUVIWnd::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == nullptr)
        return E_INVALIDARG;
    if (KindOf(varChild) == ChildKind::Self)
    {
        CString text;
        GetWindowText(text);
        return AnswerText(text, pszDescription, false);
    }
    return PrepareChild(varChild) ? AnswerText(m_AccData.description, pszDescription) : S_FALSE;
}

HRESULT CZUVIWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        return AnswerNumber(ROLE_SYSTEM_TOOLBAR, pvarRole);
    case ChildKind::Child:
        // The result can be ignored, since the switch has already established a positive id.
        PrepareChild(varChild);
        return AnswerNumber(m_AccData.role, pvarRole);
    // These kinds get a fixed role without touching the record.
    case ChildKind::Negative:
    case ChildKind::ZeroOther:
        return AnswerNumber(ROLE_SYSTEM_PUSHBUTTON, pvarRole);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CZUVIWnd::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        return AnswerNumber(STATE_SYSTEM_DEFAULT, pvarState);
    case ChildKind::Child:
        PrepareChild(varChild);
        return AnswerNumber(LONG(m_AccData.state), pvarState);
    // Negative ids and non-numeric zero are refused here, although get_accRole answers them.
    default:
        return E_INVALIDARG;
    }
}

HRESULT CZUVIWnd::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    if (pszHelp == nullptr)
        return E_INVALIDARG;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        return AnswerText(L"ControlPane", pszHelp);
    case ChildKind::Child:
    case ChildKind::Negative:
    case ChildKind::ZeroOther:
        // PrepareAccChildData is called directly because PrepareChild would reject these kinds. A
        // numeric -5 arrives as -5, and a non-numeric zero as 0.
        PrepareAccChildData(varChild.vt == VT_I4 ? varChild.lVal : 0);
        return AnswerText(m_AccData.help, pszHelp);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CZUVIWnd::get_accHelpTopic(BSTR*, VARIANT, long*)
{
    return S_FALSE;
}

HRESULT CZUVIWnd::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    if (pszKeyboardShortcut == nullptr)
        return E_INVALIDARG;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        // The window has no shortcut but still reports success, with an empty string.
        return AnswerText(CString(), pszKeyboardShortcut, false);
    case ChildKind::Child:
        PrepareChild(varChild);
        return AnswerText(m_AccData.keyboardShortcut, pszKeyboardShortcut);
    case ChildKind::Negative:
    case ChildKind::ZeroOther:
        return S_FALSE;
    default:
        return E_INVALIDARG;
    }
}

HRESULT CZUVIWnd::get_accFocus(VARIANT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CZUVIWnd::get_accSelection(VARIANT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CZUVIWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr)
        return E_INVALIDARG;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        return S_FALSE;
    case ChildKind::Child:
    case ChildKind::Negative:
    case ChildKind::ZeroOther:
        // Uses the same id mapping as get_accHelp, so negative ids reach the record here too.
        PrepareAccChildData(varChild.vt == VT_I4 ? varChild.lVal : 0);
        return AnswerText(m_AccData.defaultAction, pszDefaultAction);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CZUVIWnd::accSelect(long, VARIANT)
{
    return E_FAIL;
}

HRESULT CZUVIWnd::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    CRect rect;
    switch (KindOf(varChild))
    {
    case ChildKind::Self:
        ::GetWindowRect(GetSafeHwnd(), &rect);
        break;
    case ChildKind::Child:
        PrepareChild(varChild);
        // The location is returned as it stands beside the window's own screen rectangle, so
        // whoever fills the record must use screen coordinates.
        rect = m_AccData.location;
        break;
    default:
        // The four outputs stay unwritten for the remaining kinds.
        return S_FALSE;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIWnd::accNavigate(long, VARIANT, VARIANT*)
{
    return S_FALSE;
}

// The point travels to PrepareAccChildData packed as a child id; a derived window that knows the
// element under it fills the record and marks it filled.
HRESULT CZUVIWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    // The low word holds x and the high word y: the point 100, 50 becomes 50 * 65536 + 100 =
    // 3276900. A negative y, as on a monitor above the primary one, sets the top bit and makes the
    // id negative.
    const int packed = int(MAKELONG(WORD(xLeft), WORD(yTop)));
    // Cleared first, so that a hit from an earlier call is not taken for one now.
    m_AccData.filled = 0;
    PrepareAccChildData(packed);
    // On a hit the packed point itself serves as the child id, so a later call with that id hands
    // PrepareAccChildData the same point again.
    return AnswerNumber(m_AccData.filled != 0 ? packed : CHILDID_SELF, pvarChild);
}

HRESULT CZUVIWnd::accDoDefaultAction(VARIANT)
{
    return S_FALSE;
}

HRESULT CZUVIWnd::put_accName(VARIANT, BSTR)
{
    return S_FALSE;
}

HRESULT CZUVIWnd::put_accValue(VARIANT, BSTR)
{
    return S_FALSE;
}

// --- placeholders ----------------------------------------------------------------------------------------

BOOL CZUVICtrlPlaceHolderHelper::ReplacePlaceHolder(CWnd* pDialog, UINT nPlaceHolderID, UINT nNewID, DWORD dwStyle,
                                                    BOOL bDestroy, LPVOID lpParam)
{
    const HWND dialog = pDialog != nullptr ? pDialog->GetSafeHwnd() : nullptr;
    const HWND placeholder = dialog != nullptr ? ::GetDlgItem(dialog, int(nPlaceHolderID)) : nullptr;
    // A null dialog, a dialog without a window and an unknown id all end here, before anything is
    // changed.
    if (placeholder == nullptr)
        return FALSE;
    // Zero means the new control takes over the placeholder's id.
    if (nNewID == 0)
        nNewID = UINT(::GetDlgCtrlID(placeholder));
    // Child windows are positioned in the dialog's client coordinates, so the screen rectangle is
    // converted. Mapping both corners in one call keeps left and right in order in a mirrored
    // dialog.
    CRect rect;
    ::GetWindowRect(placeholder, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);

    CWnd* pControl = DoCreateControl(pDialog, nNewID, dwStyle, rect, lpParam);
    // An object without a window counts as failure too; the placeholder is then still in place and
    // usable.
    if (pControl == nullptr || pControl->GetSafeHwnd() == nullptr)
        return FALSE;
    // Right behind the placeholder in the Z order, so in its place in the tab order too.
    if (::GetWindowLongW(pControl->GetSafeHwnd(), GWL_STYLE) & WS_TABSTOP)
        ::SetWindowPos(pControl->GetSafeHwnd(), placeholder, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    // This comes last because the Z order step above needs the placeholder's window. One that is
    // kept is hidden and disabled, so it takes no input.
    if (bDestroy)
        ::DestroyWindow(placeholder);
    else
    {
        ::ShowWindow(placeholder, SW_HIDE);
        ::EnableWindow(placeholder, FALSE);
    }
    return TRUE;
}
