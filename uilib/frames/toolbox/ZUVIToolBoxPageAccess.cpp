// What accessibility clients see of the toolboxes: a page is a list whose children are its tools (ids
// from 1), each a list item that can be selected and clicked; the docking toolbox holds its pages.

#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

namespace toolbox_page_access
{
constexpr LONG kOffscreen = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;

// A variant that is not VT_I4 counts as the object itself, so lVal is read as a child id only once
// this answers FALSE.
BOOL IsSelf(const VARIANT& varChild)
{
    return varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF;
}

// The string is newly allocated and passes to the caller, who frees it under the COM rules.
HRESULT AnswerText(const CString& strText, BSTR* pszText)
{
    if (pszText == nullptr)
        return E_INVALIDARG;
    *pszText = ::SysAllocString(strText);
    return S_OK;
}

HRESULT AnswerNumber(LONG nValue, VARIANT* pvarResult)
{
    if (pvarResult == nullptr)
        return E_INVALIDARG;
    pvarResult->vt = VT_I4;
    pvarResult->lVal = nValue;
    return S_OK;
}
}  // namespace toolbox_page_access

// Turns a child id into a tool: id 1 is index 0. The page itself and ids past the last tool both
// give nullptr, which the callers answer with E_INVALIDARG.
CZUVIToolBoxButton* CZUVIToolBoxPage::AccTool(const VARIANT& varChild) const
{
    return toolbox_page_access::IsSelf(varChild) ? nullptr : GetButton(int(varChild.lVal) - 1);
}

BOOL CZUVIToolBoxPage::PrepareAccChildData(int nChildId)
{
    // Cleared before the lookup, so that neither a bad id nor the next tool inherits the data of
    // an earlier one.
    m_AccData.ClearAccessibilityData();
    const CZUVIToolBoxButton* pTool = GetButton(nChildId - 1);
    if (pTool == nullptr)
        return FALSE;
    m_AccData.name = pTool->m_strLabel;
    m_AccData.description = L"Toolbox Item";
    m_AccData.defaultAction = L"Double-click";
    m_AccData.role = ROLE_SYSTEM_LISTITEM;
    m_AccData.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // The selected tool also counts as focused, since the page hands the real keyboard focus to
    // its parent.
    if (pTool->m_bSelected)
        m_AccData.state |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
    // Covers tools hidden by search or by being disabled, and tools scrolled out of view, whose
    // rectangle the layout has emptied.
    if (!pTool->IsVisible(m_bShowDisabled) || pTool->m_rect.Height() <= 0)
        m_AccData.state |= toolbox_page_access::kOffscreen;
    if (!pTool->m_bEnabled)
        m_AccData.state |= STATE_SYSTEM_UNAVAILABLE;
    m_AccData.location = pTool->m_rect;
    // Tool rectangles are in client coordinates, accessibility locations in screen coordinates.
    ClientToScreen(m_AccData.location);
    m_AccData.filled = 1;
    return TRUE;
}

// Hidden tools are counted too, so that ids keep matching the indexes in m_tools.
HRESULT CZUVIToolBoxPage::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = GetButtonCount();
    return S_OK;
}

HRESULT CZUVIToolBoxPage::get_accChild(VARIANT, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // S_FALSE with a null pointer tells the client that the tools have no objects of their own and
    // are to be queried through the page by child id.
    return S_FALSE;
}

HRESULT CZUVIToolBoxPage::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (!toolbox_page_access::IsSelf(varChild))
        return CZUVIControlBar::get_accName(varChild, pszName);
    CString strText;
    GetWindowText(strText);
    // The window text, when there is one, takes precedence over the fixed name.
    return toolbox_page_access::AnswerText(strText.IsEmpty() ? CString(L"Toolbox Page") : strText, pszName);
}

HRESULT CZUVIToolBoxPage::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (!toolbox_page_access::IsSelf(varChild))
        return CZUVIControlBar::get_accDescription(varChild, pszDescription);
    return toolbox_page_access::AnswerText(L"Toolbox Page", pszDescription);
}

HRESULT CZUVIToolBoxPage::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (!toolbox_page_access::IsSelf(varChild))
        return CZUVIControlBar::get_accRole(varChild, pvarRole);
    return toolbox_page_access::AnswerNumber(ROLE_SYSTEM_LIST, pvarRole);
}

HRESULT CZUVIToolBoxPage::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (!toolbox_page_access::IsSelf(varChild))
        return CZUVIControlBar::get_accState(varChild, pvarState);
    return toolbox_page_access::AnswerNumber(IsWindowVisible() ? 0 : toolbox_page_access::kOffscreen, pvarState);
}

// The point comes in screen coordinates. A tool at index 2 is answered as id 3; a point that hits
// no tool is answered as the page itself.
HRESULT CZUVIToolBoxPage::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    const int nTool = HitTest(point);
    return toolbox_page_access::AnswerNumber(nTool >= 0 ? nTool + 1 : CHILDID_SELF, pvarChild);
}

// Selects without OnClickTool, so the host is not told of a click. A request with neither the
// focus nor the selection flag is refused.
HRESULT CZUVIToolBoxPage::accSelect(long flagsSelect, VARIANT varChild)
{
    if (AccTool(varChild) == nullptr || (flagsSelect & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) == 0)
        return E_INVALIDARG;
    SelectTool(int(varChild.lVal) - 1, TRUE);
    return S_OK;
}

HRESULT CZUVIToolBoxPage::accDoDefaultAction(VARIANT varChild)
{
    if (AccTool(varChild) == nullptr)
        return E_INVALIDARG;
    // Takes the same path as a mouse press: the tool is selected, and the host is notified if it
    // is enabled.
    OnClickTool(int(varChild.lVal) - 1);
    return S_OK;
}

// --- the docking toolbox: its pages are its children ---

HRESULT CZUVIToolBox::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = m_wndBar.GetSafeHwnd() != nullptr ? m_wndBar.GetTabCount() : 0;
    return S_OK;
}

// Unlike tools, pages are windows, so each child is answered with the accessible object of its own
// window. Id 1 is page 0; an id without a page is an error.
HRESULT CZUVIToolBox::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    const CZUVIToolBoxPage* pPage = toolbox_page_access::IsSelf(varChild) ? nullptr : GetPage(int(varChild.lVal) - 1);
    if (pPage == nullptr)
        return E_INVALIDARG;
    ::AccessibleObjectFromWindow(pPage->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IDispatch),
                                 reinterpret_cast<void**>(ppdispChild));
    // The reference obtained passes to the caller, who releases it.
    return *ppdispChild != nullptr ? S_OK : S_FALSE;
}

HRESULT CZUVIToolBox::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    // Finds the innermost window at the point, such as a page or one of its neighbours, not just a
    // direct child.
    const HWND hWnd = ::WindowFromPoint(CPoint(xLeft, yTop));
    // No window, or the toolbox's own surface, counts as the toolbox itself.
    if (hWnd == nullptr || hWnd == GetSafeHwnd())
        return toolbox_page_access::AnswerNumber(CHILDID_SELF, pvarChild);
    IDispatch* pDispatch = nullptr;
    ::AccessibleObjectFromWindow(hWnd, DWORD(OBJID_CLIENT), __uuidof(IDispatch), reinterpret_cast<void**>(&pDispatch));
    if (pDispatch == nullptr)
        return S_FALSE;
    // Answers with an object instead of an id, so the client can go on hit-testing inside it. The
    // caller releases the reference.
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = pDispatch;
    return S_OK;
}

// --- the tasks-pane toolbox: the search box is its last child ---

BOOL CZUVIToolBoxEx::HasSearchChild() const
{
    // The search box counts as a child only while it is switched on and its window exists; the
    // count and the lookup both rely on this test.
    return m_bSearchBox && m_wndSearch.GetSafeHwnd() != nullptr;
}

HRESULT CZUVIToolBoxEx::get_accChildCount(long* pcountChildren)
{
    const HRESULT hr = CZUVITasksPane::get_accChildCount(pcountChildren);
    // The base class's children keep their ids and the search box takes the next one.
    if (SUCCEEDED(hr) && HasSearchChild())
        ++*pcountChildren;
    return hr;
}

HRESULT CZUVIToolBoxEx::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    long nCount = 0;
    get_accChildCount(&nCount);
    // nCount already includes the search box, so its id equals the count: with 3 base children it
    // is 4, and ids 1 to 3 go to the base class. A null out pointer goes there as well.
    if (ppdispChild == nullptr || !HasSearchChild() || varChild.vt != VT_I4 || varChild.lVal != nCount)
        return CZUVITasksPane::get_accChild(varChild, ppdispChild);
    *ppdispChild = nullptr;
    ::AccessibleObjectFromWindow(m_wndSearch.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IDispatch),
                                 reinterpret_cast<void**>(ppdispChild));
    return *ppdispChild != nullptr ? S_OK : S_FALSE;
}

// Answers for the toolbox itself and leaves its children to the base class.
HRESULT CZUVIToolBoxEx::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (!toolbox_page_access::IsSelf(varChild))
        return CZUVITasksPane::get_accState(varChild, pvarState);
    return toolbox_page_access::AnswerNumber(IsWindowVisible() ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_INVISIBLE,
                                             pvarState);
}
