// The panel towards accessibility clients: a toolbar whose children are its visible elements,
// numbered from 1.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace ribbon_panel_accessibility
{
// Clients pass child ids in variants, and lVal is meaningful only under VT_I4, so the methods that
// take an id test this before reading it.
BOOL IsChildId(const VARIANT& var)
{
    return var.vt == VT_I4;
}
}  // namespace ribbon_panel_accessibility

using namespace ribbon_panel_accessibility;

// Element rectangles are client coordinates of the window the panel is shown in: the popup's menu
// bar if there is one, else the ribbon bar. The result can be null or have no window yet, which
// accLocation and accHitTest test before converting.
CWnd* CZUVIRibbonPanel::GetAccHostWnd()
{
    if (m_pParentMenuBar != nullptr)
        return m_pParentMenuBar;
    return GetRibbonBar();
}

// Rebuilt on each call, so child id n is element n - 1 of the elements visible now; an id that a
// client kept can name another element once visibility changes.
std::vector<CZUVIBaseRibbonElement*> CZUVIRibbonPanel::GetAccChildren()
{
    std::vector<CZUVIBaseRibbonElement*> children;
    GetVisibleElements(children);
    return children;
}

BOOL CZUVIRibbonPanel::FillAccData(CWnd*, CZUVIAccessibilityRecord& data)
{
    data.value.Empty();
    data.description.Empty();
    data.keyboardShortcut.Empty();
    data.defaultAction.Empty();
    data.name = m_strName;
    data.value = _T("Group");
    data.role = ROLE_SYSTEM_TOOLBAR;
    data.state = 0;
    CRect rect = m_rect;
    CZUVIRibbonBar* pBar = GetRibbonBar();
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->ClientToScreen(rect);
    data.location = rect;
    return TRUE;
}

// Ids start at 1: with three visible elements, 1 to 3 become indexes 0 to 2, while 0 and 4 are
// refused. On success accLocation reads the child's location back from the shared AccData()
// record, so that has to happen before the record is filled again.
BOOL CZUVIRibbonPanel::PrepareAccChildData(int nChildId)
{
    CWnd* pHost = GetAccHostWnd();
    const std::vector<CZUVIBaseRibbonElement*> children = GetAccChildren();
    if (pHost == nullptr || nChildId < 1 || nChildId > int(children.size()))
        return FALSE;
    return children[size_t(nChildId - 1)]->FillAccData(pHost, AccData());
}

HRESULT CZUVIRibbonPanel::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr || m_pParentCategory == nullptr)
        return E_INVALIDARG;
    *ppdispParent = m_pParentCategory->GetIDispatch(TRUE);
    return *ppdispParent != nullptr ? S_OK : E_INVALIDARG;
}

HRESULT CZUVIRibbonPanel::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = long(GetAccChildren().size());
    return S_OK;
}

HRESULT CZUVIRibbonPanel::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr || !IsChildId(varChild))
        return E_INVALIDARG;
    CRect rect;
    if (varChild.lVal == CHILDID_SELF)
    {
        CWnd* pHost = GetAccHostWnd();
        if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
            return S_FALSE;
        rect = m_rect;
        pHost->ClientToScreen(rect);
    }
    else
    {
        if (!PrepareAccChildData(int(varChild.lVal)))
            return S_FALSE;
        rect = AccData().location;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIRibbonPanel::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr || !IsChildId(varStart))
        return E_INVALIDARG;
    // Emptied before the lookups, so that S_FALSE leaves the client no stale element.
    pvarEndUpAt->vt = VT_EMPTY;
    const int nCount = int(GetAccChildren().size());
    const int nStart = int(varStart.lVal);
    // -1 stays in place for directions without a case, such as up and down, and fails the range
    // test below.
    int nTarget = -1;
    if (nStart == CHILDID_SELF)
    {
        switch (navDir)
        {
        case NAVDIR_LEFT:
        case NAVDIR_PREVIOUS:
            return NavigateToSiblingPanel(-1, pvarEndUpAt);
        case NAVDIR_RIGHT:
        case NAVDIR_NEXT:
            return NavigateToSiblingPanel(1, pvarEndUpAt);
        case NAVDIR_FIRSTCHILD:
            nTarget = 1;
            break;
        case NAVDIR_LASTCHILD:
            nTarget = nCount;
            break;
        default:
            break;
        }
    }
    else if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
    {
        nTarget = nStart - 1;
    }
    else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
    {
        nTarget = nStart + 1;
    }
    // No wrapping: left from child 1 gives 0 and right from child 3 of 3 gives 4, and both end
    // here. So does the last child of a panel without visible elements, which is 0.
    if (nTarget < 1 || nTarget > nCount)
        return S_FALSE;
    pvarEndUpAt->vt = VT_I4;
    pvarEndUpAt->lVal = nTarget;
    return S_OK;
}

HRESULT CZUVIRibbonPanel::NavigateToSiblingPanel(int nStep, VARIANT* pvarEndUpAt)
{
    if (m_pParentCategory == nullptr)
        return S_FALSE;
    // A step back from the first panel asks for index -1, and one forward from the last panel for
    // an index past the end; a null panel ends the move with S_FALSE.
    const int nIndex = m_pParentCategory->GetPanelIndex(this);
    CZUVIRibbonPanel* pSibling = nIndex < 0 ? nullptr : m_pParentCategory->GetPanel(nIndex + nStep);
    if (pSibling == nullptr)
        return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pSibling->GetIDispatch(TRUE);
    return S_OK;
}

HRESULT CZUVIRibbonPanel::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    // The panel itself is the answer unless a child is hit, so the early return without windows
    // still hands out a valid result.
    pvarChild->lVal = CHILDID_SELF;
    CWnd* pHost = GetAccHostWnd();
    CZUVIRibbonBar* pBar = GetRibbonBar();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_OK;
    CPoint point(xLeft, yTop);
    pHost->ScreenToClient(&point);
    const std::vector<CZUVIBaseRibbonElement*> children = GetAccChildren();
    for (size_t i = 0; i < children.size(); i++)
    {
        if (children[i]->GetRect().PtInRect(point))
        {
            pvarChild->lVal = long(i + 1);
            children[i]->FillAccData(pBar, AccData());
            break;
        }
    }
    return S_OK;
}

HRESULT CZUVIRibbonPanel::accDoDefaultAction(VARIANT varChild)
{
    if (!IsChildId(varChild))
        return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    const std::vector<CZUVIBaseRibbonElement*> children = GetAccChildren();
    // The list is fetched anew, so an id that was valid before can now be too large; the test must
    // precede the index.
    if (varChild.lVal < 1 || varChild.lVal > long(children.size()))
        return E_INVALIDARG;
    children[size_t(varChild.lVal - 1)]->OnAccDefaultAction();
    return S_OK;
}
