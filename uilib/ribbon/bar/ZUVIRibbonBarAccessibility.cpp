// The ribbon for accessibility clients: a tree of the application button, the tabs, the context
// captions, the active category, the tab-row elements and the caption buttons; or, for a bar that
// asks for it, one flat list of its visible elements.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

namespace ribbon_bar_accessibility
{
// Focus events name elements from this id on; the bar accepts such an id only while it is the last
// one reported.
constexpr int kFocusIdBase = 500001;

// Only a plain long counts as a child id. Callers test this before they read lVal, because with
// another variant type that field would hold something else.
BOOL IsChildId(const VARIANT& var)
{
    return var.vt == VT_I4;
}

// Fills the variant and hands back S_OK, so a caller can answer and return in one statement.
// get_accRole uses it for role constants too, as they travel in the same VT_I4 form.
HRESULT AnswerChildId(VARIANT* pvar, long nId)
{
    pvar->vt = VT_I4;
    pvar->lVal = nId;
    return S_OK;
}
}  // namespace ribbon_bar_accessibility

using namespace ribbon_bar_accessibility;

// One empty rectangle is enough to answer FALSE, so GetAccChild and AccHitTest take the caption
// buttons as a full set or leave them out altogether.
BOOL CZUVIRibbonBar::HasCaptionButtons() const
{
    for (const CZUVIRibbonCaptionButton& button : m_captionButtons)
        if (button.GetRect().IsRectEmpty())
            return FALSE;
    return TRUE;
}

// GetVisibleElementCount, GetAccChild and AccHitTest all ask this before they touch the active
// category. The null test comes first because the later conditions and the callers use the
// pointer.
BOOL CZUVIRibbonBar::IsBodyAreaShown() const
{
    return m_pActiveCategory != nullptr && IsCategoryShown(m_pActiveCategory) && !IsMinimized() &&
           !m_bNoCategoryVisible;
}

int CZUVIRibbonBar::GetVisibleElementCount() const
{
    // A frame caption bar answers a fixed count; none of the rectangles below are looked at.
    if (IsFrameCaptionBar())
        return 3;
    // The count starts at 1 for the tabs object, which GetAccChild also adds without a condition.
    // With a visible application button, a shown body, two visible tab-row elements and one
    // context caption the result is 1 + 1 + 1 + 2 + 1 = 6.
    int nCount = 1;
    if (m_pMainButton != nullptr && !m_pMainButton->GetRect().IsRectEmpty())
        ++nCount;
    if (IsBodyAreaShown())
        ++nCount;
    for (CZUVIBaseRibbonElement* pElement : m_tabRowElements.GetButtons())
        if (!pElement->GetRect().IsRectEmpty())
            ++nCount;
    return nCount + GetVisibleContextCount();
}

// The structured children, numbered from 1: application button, tabs, context captions, the active
// category, tab-row elements, then the caption buttons when all three are shown.
CZUVIBaseAccessibleObject* CZUVIRibbonBar::GetAccChild(int nIndex)
{
    // Ids start at 1, so CHILDID_SELF (0) and negative values name no child here.
    if (nIndex <= 0)
        return nullptr;
    // The list is built anew on each call, so a child's number depends on what is visible now.
    // When the application button loses its rectangle, as PlaceBackstageBand makes it do, the tabs
    // move from 2 to 1 and the rest follow.
    std::vector<CZUVIBaseAccessibleObject*> children;
    if (m_pMainButton != nullptr && !m_pMainButton->GetRect().IsRectEmpty())
        children.push_back(m_pMainButton);
    children.push_back(&m_tabs);
    std::vector<CZUVIRibbonContextCaption*> captions;
    GetVisibleContextCaptions(captions);
    children.insert(children.end(), captions.begin(), captions.end());
    if (IsBodyAreaShown())
        children.push_back(m_pActiveCategory);
    for (CZUVIBaseRibbonElement* pElement : m_tabRowElements.GetButtons())
        if (!pElement->GetRect().IsRectEmpty())
            children.push_back(pElement);
    if (HasCaptionButtons())
        for (CZUVIRibbonCaptionButton& button : m_captionButtons)
            children.push_back(&button);
    return nIndex <= int(children.size()) ? children[size_t(nIndex - 1)] : nullptr;
}

// Takes client coordinates and returns the first match, in nearly the same order as GetAccChild.
// Where rectangles overlap the earlier kind wins, so changing the order changes the answer. Hidden
// elements need no test of their own: PtInRect is false for an empty rectangle.
CZUVIBaseAccessibleObject* CZUVIRibbonBar::AccHitTest(CPoint point)
{
    if (m_pMainButton != nullptr && m_pMainButton->GetRect().PtInRect(point))
        return m_pMainButton;
    if (m_tabs.GetRect().PtInRect(point))
        return &m_tabs;
    for (const auto& pCaption : m_contextCaptions)
        if (pCaption->GetRect().PtInRect(point))
            return pCaption.get();
    if (IsBodyAreaShown() && m_pActiveCategory->GetRect().PtInRect(point))
        return m_pActiveCategory;
    for (CZUVIBaseRibbonElement* pElement : m_tabRowElements.GetButtons())
        if (pElement->GetRect().PtInRect(point))
            return pElement;
    if (HasCaptionButtons())
        for (CZUVIRibbonCaptionButton& button : m_captionButtons)
            if (button.GetRect().PtInRect(point))
                return &button;
    return nullptr;
}

// Reports the focus by the element's position among the visible elements, not by its number in the
// structured tree, since a focused element may lie deeper than the bar's direct children.
// AccessibleChild turns the id back into the element.
int CZUVIRibbonBar::NotifyAccFocus(CZUVIBaseRibbonElement* pElement)
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    const auto it = std::find(elements.begin(), elements.end(), pElement);
    // An element that is not visible has no position to report, and without a window there is
    // nothing to raise the event on.
    if (it == elements.end() || GetSafeHwnd() == nullptr)
        return -1;
    const int nIndex = int(it - elements.begin());
    // The data is filled before the event goes out, so it already describes the focused element
    // when clients hear of it.
    m_AccData.ClearAccessibilityData();
    pElement->FillAccData(this, m_AccData);
    // For the third visible element nIndex is 2: a flat bar reports child 3, a structured one
    // 500001 + 2 = 500003, which cannot be mistaken for a small structured child number.
    const int nChildId = IsFlatAccessibility() ? nIndex + 1 : kFocusIdBase + nIndex;
    ::NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChildId);
    // The -1 here does not mean failure: the event has been sent, but flat ids are ordinary child
    // numbers and need no record.
    if (IsFlatAccessibility())
        return -1;
    // PrepareAccChildData compares later queries with this value, so each new focus report makes
    // the previous focus id invalid.
    m_nLastAccessibleChild = nChildId;
    return nChildId;
}

// Resolves both kinds of id. On a structured bar small numbers go to GetAccChild; focus ids, and
// every id on a flat bar, index the visible elements.
CZUVIBaseAccessibleObject* CZUVIRibbonBar::AccessibleChild(int nChildId)
{
    if (!IsFlatAccessibility() && nChildId < kFocusIdBase)
        return GetAccChild(nChildId);
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    // Id 500003 gives index 2, and so does flat id 3. Flat id 0 gives -1, which the range check
    // below turns into null.
    const int nIndex = nChildId >= kFocusIdBase ? nChildId - kFocusIdBase : nChildId - 1;
    return nIndex >= 0 && nIndex < int(elements.size()) ? elements[size_t(nIndex)] : nullptr;
}

// Loads m_AccData for one child. The by-id queries share this one buffer, so its contents hold
// only until the next query, hit test or focus report fills it again.
BOOL CZUVIRibbonBar::PrepareAccChildData(int nChildId)
{
    // A focus id is a position in a list that changes with the layout, so an older one could now
    // name a different element. After 500003 was reported, a query for 500002 is refused.
    if (nChildId >= kFocusIdBase && nChildId != m_nLastAccessibleChild)
        return FALSE;
    // Clearing comes before the lookup, so an id past this point that matches no child leaves
    // empty data instead of the previous element's.
    m_AccData.ClearAccessibilityData();
    CZUVIBaseAccessibleObject* pChild = AccessibleChild(nChildId);
    return pChild != nullptr && pChild->FillAccData(this, m_AccData);
}

HRESULT CZUVIRibbonBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    // The two modes count different things: a flat bar counts every visible element, a structured
    // one only its direct children.
    if (IsFlatAccessibility())
    {
        std::vector<CZUVIBaseRibbonElement*> elements;
        GetVisibleElements(elements);
        *pcountChildren = long(elements.size());
    }
    else
        *pcountChildren = GetVisibleElementCount();
    return S_OK;
}

HRESULT CZUVIRibbonBar::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr || !IsChildId(varChild))
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // S_FALSE with a null pointer tells the client that the child has no object of its own and is
    // to be queried through the bar by its id. That holds for flat elements and for focus ids.
    if (varChild.lVal >= kFocusIdBase || IsFlatAccessibility())
        return S_FALSE;
    CZUVIBaseAccessibleObject* pChild = GetAccChild(int(varChild.lVal));
    if (pChild == nullptr)
        return S_FALSE;
    *ppdispChild = pChild->GetAccessible();
    (*ppdispChild)->AddRef();
    return S_OK;
}

HRESULT CZUVIRibbonBar::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (!IsChildId(varChild))
        return S_OK;
    CString strName;
    // The bar speaks for itself here: as the frame's caption it takes the window title, otherwise
    // a single space, so the name is not empty.
    if (varChild.lVal == CHILDID_SELF)
    {
        if (IsFrameCaptionBar() && GetParent() != nullptr)
            GetParent()->GetWindowText(strName);
        else
            strName = L" ";
    }
    else
    {
        PrepareAccChildData(int(varChild.lVal));
        strName = m_AccData.name;
        if (strName.IsEmpty())
            return S_FALSE;
    }
    *pszName = ::SysAllocString(strName);
    return S_OK;
}

HRESULT CZUVIRibbonBar::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    // Only the bar's own role is settled here; children go to the base class.
    if (IsChildId(varChild) && varChild.lVal == CHILDID_SELF)
        return AnswerChildId(pvarRole, IsFrameCaptionBar() ? ROLE_SYSTEM_TITLEBAR : ROLE_SYSTEM_TOOLBAR);
    return CZUVIControlBar::get_accRole(varChild, pvarRole);
}

// Gives the location as a corner and a size, not as two corners: a rectangle (10, 20, 110, 50) is
// answered as 10, 20, 100, 30.
HRESULT CZUVIRibbonBar::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (IsFlatAccessibility())
        return CZUVIControlBar::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    if (!IsChildId(varChild))
        return S_OK;
    CRect rect;
    if (varChild.lVal == CHILDID_SELF)
        GetWindowRect(rect);
    else
    {
        PrepareAccChildData(int(varChild.lVal));
        rect = m_AccData.location;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

// Moves by child number alone, without regard to where the elements lie on screen; left equals
// previous and right equals next. The result is a child id, and S_FALSE with an empty variant
// marks the end of the row.
HRESULT CZUVIRibbonBar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (!IsChildId(varStart))
        return E_INVALIDARG;
    long nCount = 0;
    get_accChildCount(&nCount);
    const long nStart = varStart.lVal;
    switch (navDir)
    {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        // From child 2 this leads to 1. Child 1 and the bar itself have no predecessor.
        if (nStart >= 2)
            return AnswerChildId(pvarEndUpAt, nStart - 1);
        break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        // With four children, 3 leads to 4 while 4 stops, as 5 exceeds the count. The lower bound
        // keeps the bar itself (0) from stepping into its own children.
        if (nStart >= 1 && nStart + 1 <= nCount)
            return AnswerChildId(pvarEndUpAt, nStart + 1);
        break;
    case NAVDIR_FIRSTCHILD:
        // Only the bar has children to descend into; its children are leaves for this method.
        if (nStart == CHILDID_SELF && nCount > 0)
            return AnswerChildId(pvarEndUpAt, 1);
        break;
    case NAVDIR_LASTCHILD:
        if (nStart == CHILDID_SELF && nCount > 0)
            return AnswerChildId(pvarEndUpAt, nCount);
        break;
    default:
        break;
    }
    return S_FALSE;
}

HRESULT CZUVIRibbonBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    // The bar itself is the default answer and stands when no element lies under the point; a hit
    // below overwrites it.
    AnswerChildId(pvarChild, CHILDID_SELF);
    CPoint point(xLeft, yTop);
    // Clients pass screen coordinates, whereas the element rectangles are in the bar's client
    // area.
    ScreenToClient(&point);
    if (!IsFlatAccessibility())
    {
        if (CZUVIBaseAccessibleObject* pElement = AccHitTest(point))
        {
            m_AccData.ClearAccessibilityData();
            pElement->FillAccData(this, m_AccData);
            pvarChild->vt = VT_DISPATCH;
            pvarChild->pdispVal = pElement->GetAccessible();
            // The client receives its own reference and releases it, so the pointer must be
            // counted before it is handed out.
            pvarChild->pdispVal->AddRef();
        }
        return S_OK;
    }
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->GetRect().PtInRect(point))
        {
            m_AccData.ClearAccessibilityData();
            elements[i]->FillAccData(this, m_AccData);
            // Flat children are numbered from 1, so the element at index 0 is answered as child 1,
            // matching AccessibleChild.
            return AnswerChildId(pvarChild, long(i + 1));
        }
    return S_OK;
}

HRESULT CZUVIRibbonBar::accDoDefaultAction(VARIANT varChild)
{
    if (!IsChildId(varChild))
        return E_INVALIDARG;
    // On a structured bar the children have objects of their own, and the bar itself has no
    // default action in either mode.
    if (!IsFlatAccessibility() || varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    // Child 1 is index 0. The ids of the focus range are not translated here and fall out of the
    // range check.
    const long nIndex = varChild.lVal - 1;
    if (nIndex < 0 || nIndex >= long(elements.size()))
        return E_INVALIDARG;
    elements[size_t(nIndex)]->OnAccDefaultAction();
    return S_OK;
}
