/*
 * Answers accessibility queries for the strip: the count covers the visible tabs only, while a
 * request for a child yields null with S_FALSE, meaning it has no object of its own.
 */
#include "uilib/docking/taskspane/ZUVITaskPaneTabWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVITaskPaneTabWnd, CZUVITabWnd)

HRESULT CZUVITaskPaneTabWnd::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren =
        long(std::count_if(m_arTabs.begin(), m_arTabs.end(), [](const auto& pTab) { return pTab->m_bVisible; }));
    return S_OK;
}

HRESULT CZUVITaskPaneTabWnd::get_accChild(VARIANT, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    return S_FALSE;
}
