/*
 * Presents the shown category tabs to accessibility clients as one grouping whose children are
 * numbered from 1. RebuildTabs collects borrowed tab pointers, and every later request is answered
 * from that list, so it must be refilled when categories are shown, hidden or removed. Child
 * numbers are turned into list indexes, and the chosen tab describes itself in the record returned
 * by AccData, from which the reply is read. Positions depend on the bar's window, because tab
 * rectangles are in its client coordinates while clients work in screen coordinates.
 */
#include "uilib/ribbon/categories/ZUVIRibbonTabsGroup.h"

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonTabsGroup, CZUVIRibbonButtonsGroup)

namespace ribbon_tabs_group
{
// The child number of an accessibility request; -1 when the request is not a plain integer.
int ChildOf(const VARIANT& varChild)
{
    // The value -1 lies below CHILDID_SELF (0) and below the first child number, so the callers'
    // range checks reject a malformed request without a separate test.
    return varChild.vt == VT_I4 ? int(varChild.lVal) : -1;
}
}  // namespace ribbon_tabs_group

using namespace ribbon_tabs_group;

// Emptying the list here leaves the base class destructor no tab pointers to act on.
CZUVIRibbonTabsGroup::~CZUVIRibbonTabsGroup()
{
    // The tabs belong to their categories.
    m_items.clear();
}

void CZUVIRibbonTabsGroup::RebuildTabs(const std::vector<CZUVIRibbonCategory*>& categories)
{
    m_items.clear();
    for (CZUVIRibbonCategory* pCategory : categories)
    {
        // The tab rectangles must be laid out before this runs, since a category whose tab has an
        // empty one is left out.
        if (pCategory->IsVisible() && !pCategory->IsHidden() && !pCategory->GetTabRect().IsRectEmpty())
            m_items.push_back(&pCategory->GetTab());
    }
}

CWnd* CZUVIRibbonTabsGroup::GetBarWnd() const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? pBar : nullptr;
}

BOOL CZUVIRibbonTabsGroup::FillAccData(CWnd*, CZUVIAccessibilityRecord& data)
{
    data.ClearAccessibilityData();
    data.name = _T("Ribbon Tabs");
    data.role = ROLE_SYSTEM_GROUPING;
    // A group without an area still succeeds, but reports itself invisible and gives no location.
    if (m_rect.IsRectEmpty())
    {
        data.state = STATE_SYSTEM_INVISIBLE;
        return TRUE;
    }
    data.state = 0;
    if (CWnd* pBarWnd = GetBarWnd())
    {
        CRect rect = m_rect;
        pBarWnd->ClientToScreen(rect);
        data.location = rect;
    }
    return TRUE;
}

HRESULT CZUVIRibbonTabsGroup::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = long(m_items.size());
    return S_OK;
}

BOOL CZUVIRibbonTabsGroup::PrepareAccChildData(int nChildId)
{
    CWnd* pBarWnd = GetBarWnd();
    if (pBarWnd == nullptr || nChildId < 1 || nChildId > GetCount())
        return FALSE;
    // Child 1 is m_items[0]. The tab overwrites the shared record, so a caller must read AccData
    // before another child is prepared.
    return m_items[size_t(nChildId - 1)]->FillAccData(pBarWnd, AccData());
}

HRESULT CZUVIRibbonTabsGroup::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr)
        return E_INVALIDARG;
    const int nChild = ChildOf(varChild);
    // The group itself has no default action; only its tabs do.
    if (nChild == CHILDID_SELF)
        return S_FALSE;
    if (!PrepareAccChildData(nChild))
        return E_INVALIDARG;
    *pszDefaultAction = AccData().defaultAction.AllocSysString();
    return S_OK;
}

HRESULT CZUVIRibbonTabsGroup::accDoDefaultAction(VARIANT varChild)
{
    const int nChild = ChildOf(varChild);
    if (nChild < 0 || nChild > GetCount())
        return E_INVALIDARG;
    if (nChild == CHILDID_SELF)
        return S_FALSE;
    m_items[size_t(nChild - 1)]->OnAccDefaultAction();
    return S_OK;
}

HRESULT CZUVIRibbonTabsGroup::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    CWnd* pBarWnd = GetBarWnd();
    if (pBarWnd == nullptr)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    pBarWnd->ScreenToClient(&point);
    // The group is the preset answer, and it stands when the point hits no tab.
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    for (int i = 0; i < GetCount(); i++)
    {
        if (m_items[size_t(i)]->GetRect().PtInRect(point))
        {
            m_items[size_t(i)]->FillAccData(pBarWnd, AccData());
            pvarChild->lVal = i + 1;
            break;
        }
    }
    return S_OK;
}

HRESULT CZUVIRibbonTabsGroup::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr || varStart.vt != VT_I4)
        return E_INVALIDARG;
    pvarEndUpAt->vt = VT_EMPTY;
    if (GetBarWnd() == nullptr)
        return S_FALSE;

    const int nStart = int(varStart.lVal);
    int nTarget = -1;
    if (nStart == CHILDID_SELF)
    {
        if (navDir == NAVDIR_FIRSTCHILD)
            nTarget = 1;
        else if (navDir == NAVDIR_LASTCHILD)
            nTarget = GetCount();
    }
    else if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
    {
        nTarget = nStart - 1;
    }
    else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
    {
        nTarget = nStart + 1;
    }
    // This one check covers both ends and unsupported directions, for which nTarget stays -1. With
    // 3 tabs, moving right from child 3 gives 4, so the result is S_FALSE and an empty variant; in
    // an empty group, the last child is 0 and fails the same way.
    if (nTarget < 1 || nTarget > GetCount())
        return S_FALSE;
    pvarEndUpAt->vt = VT_I4;
    pvarEndUpAt->lVal = nTarget;
    return S_OK;
}
