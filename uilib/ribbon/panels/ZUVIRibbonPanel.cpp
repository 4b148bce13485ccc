/*
 * Keeps the elements of one ribbon panel and passes on to them the lookups, focus changes,
 * notifications and copying that concern the whole panel. The panel owns the elements in
 * m_arElements, while the launch button and the collapsed button are members and are asked
 * separately. Inserting and removing elements also maintains m_bColumnLayout, which depends on how
 * many non-standalone elements there are. The collapse flags are settled by CanBeCollapsedAll
 * before a minimum width or a collapse request uses them. Copies are new elements linked to their
 * originals.
 */
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonPanel, CZUVIBaseAccessibleObject)

namespace
{
// Ids of collapsed-panel buttons count down from here; the context menu of the ribbon keeps -102..-109.
constexpr int kFirstCollapsedButtonId = -10;
constexpr int kReservedIdsFirst = -102;
constexpr int kReservedIdsLast = -109;
// Shared by all panels, so each new panel takes the next id whichever category it belongs to.
int g_nNextCollapsedButtonId = kFirstCollapsedButtonId;

UINT NextCollapsedButtonId()
{
    int nId = g_nNextCollapsedButtonId;
    // Jumps over the reserved block: after -101 the counter stands at -102, so the id becomes -110
    // and the counter -111.
    if (nId <= kReservedIdsFirst && nId >= kReservedIdsLast)
        nId = kReservedIdsLast - 1;
    g_nNextCollapsedButtonId = nId - 1;
    return UINT(nId);
}
}  // namespace

CZUVIRibbonPanel::CZUVIRibbonPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon) : m_btnCollapsed(this)
{
    InitPanel(lpszName, hIcon, bAutoDestroyIcon, nullptr, -1);
}

CZUVIRibbonPanel::CZUVIRibbonPanel(LPCTSTR lpszName, CZUVIToolBarImages* pImages, int nImageIndex)
    : m_btnCollapsed(this)
{
    InitPanel(lpszName, nullptr, FALSE, pImages, nImageIndex);
}

CZUVIRibbonPanel::CZUVIRibbonPanel(CZUVIRibbonPaletteButton* pPaletteButton) : m_btnCollapsed(this)
{
    InitPanel(nullptr, nullptr, FALSE, nullptr, -1);
    m_pPaletteButton = pPaletteButton;
}

CZUVIRibbonPanel::~CZUVIRibbonPanel()
{
    // An open popup is closed while its element still exists; RemoveAll deletes the elements right
    // after.
    if (CZUVIBaseRibbonElement* pDropped = GetDroppedDown())
        pDropped->ClosePopupMenu();
    RemoveAll();
}

void CZUVIRibbonPanel::ResetCollapsedButtonIds()
{
    // Panels built from now on start at -10 again, while existing panels keep the ids they have.
    g_nNextCollapsedButtonId = kFirstCollapsedButtonId;
}

void CZUVIRibbonPanel::InitPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon, CZUVIToolBarImages* pImages,
                                 int nImageIndex)
{
    m_strName = lpszName != nullptr ? lpszName : _T("");
    // The name may carry the key tip behind a line feed: "Paste", a line feed and "P" give the
    // name "Paste" and the keys "P".
    const int nLineFeed = m_strName.Find(TCHAR(10));
    if (nLineFeed >= 0)
    {
        m_btnCollapsed.SetKeys(m_strName.Mid(nLineFeed + 1), nullptr);
        m_strName = m_strName.Left(nLineFeed);
    }
    m_btnCollapsed.SetPanelImage(hIcon, bAutoDestroyIcon, pImages, nImageIndex);
    // Has to follow the split above, otherwise the button's text would include the keys.
    m_btnCollapsed.SetText(m_strName);
    m_btnCollapsed.SetID(NextCollapsedButtonId());
    m_btnLaunch.SetParentPanel(this);
}

// Elements

BOOL CZUVIRibbonPanel::Insert(CZUVIBaseRibbonElement* pElem, int nIndex)
{
    // An index of -1 means the end. After a successful insert the panel owns the element; after a
    // refusal it still belongs to the caller.
    if (nIndex == -1)
        nIndex = GetCount();
    if (pElem == nullptr || nIndex < 0 || nIndex > GetCount())
        return FALSE;

    pElem->SetParentCategory(m_pParentCategory);
    // Column layout holds for at most one element that is not standalone. Adding a second one ends
    // it, unless the panel is set to align by column regardless. The search runs before the
    // insert, so the new element does not find itself.
    if (!pElem->IsStandalone() && m_bColumnLayout && !m_bAlwaysAlignByColumn)
    {
        for (CZUVIBaseRibbonElement* pOther : m_arElements)
        {
            if (!pOther->IsStandalone())
            {
                m_bColumnLayout = FALSE;
                break;
            }
        }
    }
    m_arElements.insert(m_arElements.begin() + nIndex, pElem);
    // Elements that join a custom panel later are marked here; those already present are marked by
    // MarkCustom.
    if (m_bCustom)
        pElem->SetCustom(TRUE);
    return TRUE;
}

BOOL CZUVIRibbonPanel::Add(CZUVIBaseRibbonElement* pElem)
{
    return Insert(pElem, GetCount());
}

BOOL CZUVIRibbonPanel::InsertSeparator(int nIndex, BOOL bArg)
{
    // The main panel takes its separators through Insert, so -1 means the end there. For other
    // panels the index must lie between 0 and GetCount().
    if (IsMainPanel() && !IsBackstage())
        return Insert(new CZUVIRibbonSeparator(TRUE, bArg), nIndex);
    if (nIndex < 0 || nIndex > GetCount())
        return FALSE;

    auto* pSeparator = new CZUVIRibbonSeparator(IsBackstage(), bArg);
    // This path bypasses Insert, so the parent category has to be set by hand.
    pSeparator->SetParentCategory(m_pParentCategory);
    m_arElements.insert(m_arElements.begin() + nIndex, pSeparator);
    return TRUE;
}

BOOL CZUVIRibbonPanel::AddSeparator(BOOL bArg)
{
    if (IsMainPanel() && !IsBackstage())
        return Add(new CZUVIRibbonSeparator(TRUE, bArg));
    return InsertSeparator(GetCount(), bArg);
}

// With bDelete FALSE the element is only taken out, and the caller becomes responsible for it.
BOOL CZUVIRibbonPanel::Remove(int nIndex, BOOL bDelete)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;

    CZUVIBaseRibbonElement* pElem = m_arElements[size_t(nIndex)];
    // The highlight is dropped before the delete, so m_pHighlighted does not point to a dead
    // element.
    if (pElem == m_pHighlighted)
        m_pHighlighted = nullptr;
    m_arElements.erase(m_arElements.begin() + nIndex);
    if (bDelete)
        delete pElem;

    if (!m_bColumnLayout)
    {
        // Counting stops at two, since that is enough to rule out column layout. With two
        // non-standalone elements, removing one leaves a count of 1 and column layout returns.
        int nGroups = 0;
        for (size_t i = 0; i < m_arElements.size() && nGroups < 2; i++)
        {
            if (!m_arElements[i]->IsStandalone())
                nGroups++;
        }
        if (nGroups < 2)
            m_bColumnLayout = TRUE;
    }
    return TRUE;
}

void CZUVIRibbonPanel::RemoveAll()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        delete pElem;
    m_arElements.clear();
    // An empty panel has no non-standalone elements, so it goes back to column layout.
    m_bColumnLayout = TRUE;
    m_pHighlighted = nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetElement(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_arElements[size_t(nIndex)];
}

int CZUVIRibbonPanel::GetIndex(CZUVIBaseRibbonElement* pElem) const
{
    for (int i = 0; i < GetCount(); i++)
    {
        if (m_arElements[size_t(i)] == pElem)
            return i;
    }
    return -1;
}

BOOL CZUVIRibbonPanel::HasElement(const CZUVIBaseRibbonElement* pElem) const
{
    for (CZUVIBaseRibbonElement* pOwn : m_arElements)
    {
        // Asks each element to search itself, so an element nested in another can be found as well
        // as a direct one.
        if (pOwn->Find(pElem) != nullptr)
            return TRUE;
    }
    return FALSE;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom)
{
    // The first match wins: the panel's elements in order, then the launch button, then the
    // collapsed button. bNonCustom affects only the elements.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        CZUVIBaseRibbonElement* pFound = bNonCustom ? pElem->FindByIDNonCustom(uiCmdID) : pElem->FindByID(uiCmdID);
        if (pFound != nullptr)
            return pFound;
    }
    if (CZUVIBaseRibbonElement* pFound = m_btnLaunch.FindByID(uiCmdID))
        return pFound;
    if (m_btnCollapsed.GetID() == uiCmdID)
        return &m_btnCollapsed;
    return nullptr;
}

void CZUVIRibbonPanel::GetElements(std::vector<CZUVIBaseRibbonElement*>& arElements)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->GetElements(arElements);
    // A launch button with id 0 is one the panel does not use. The pointers added here lead to
    // members of the panel, so they must not be deleted or kept beyond its life.
    if (m_btnLaunch.GetID() != 0)
        arElements.push_back(&m_btnLaunch);
    if (!IsMainPanel())
        arElements.push_back(&m_btnCollapsed);
}

void CZUVIRibbonPanel::GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& arElements)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->GetElementsByID(uiCmdID, arElements);
    m_btnCollapsed.GetElementsByID(uiCmdID, arElements);
    m_btnLaunch.GetElementsByID(uiCmdID, arElements);
}

void CZUVIRibbonPanel::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& arElements,
                                         DWORD dwFlags)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->GetElementsByName(lpszName, arElements, dwFlags);
    if (!IsMainPanel() && !IsBackstage())
    {
        m_btnCollapsed.GetElementsByName(lpszName, arElements, dwFlags);
        m_btnLaunch.GetElementsByName(lpszName, arElements, dwFlags);
    }
}

void CZUVIRibbonPanel::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& arElements)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->GetVisibleElements(arElements);
    // A gallery in the panel shows its default sub-item (its "more" button) outside its own rectangle.
    for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it)
    {
        CZUVIBaseRibbonElement* pSubItem = (*it)->GetDefaultSubItem();
        // The search runs from the last element and stops at the first sub-item that has a
        // rectangle, so at most one is added.
        if (pSubItem != nullptr && !pSubItem->GetRect().IsRectEmpty())
        {
            pSubItem->GetVisibleElements(arElements);
            break;
        }
    }
    m_btnCollapsed.GetVisibleElements(arElements);
    m_btnLaunch.GetVisibleElements(arElements);
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetPressed() const
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (CZUVIBaseRibbonElement* pPressed = pElem->GetPressed())
            return pPressed;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetDroppedDown() const
{
    // The collapsed button is asked first, because its popup is the one that shows the whole
    // panel.
    if (IsCollapsed())
    {
        if (CZUVIBaseRibbonElement* pDropped =
                const_cast<CZUVIRibbonDefaultPanelButton&>(m_btnCollapsed).GetDroppedDown())
            return pDropped;
    }
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (CZUVIBaseRibbonElement* pDropped = pElem->GetDroppedDown())
            return pDropped;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetFocused() const
{
    // The panel's own buttons are handed out as non-const pointers from a const method, which is
    // why the casts are needed.
    auto& collapsed = const_cast<CZUVIRibbonDefaultPanelButton&>(m_btnCollapsed);
    auto& launch = const_cast<CZUVIRibbonLaunchButton&>(m_btnLaunch);
    if (IsCollapsed() && collapsed.IsFocused())
        return &collapsed;
    if (launch.IsFocused())
        return &launch;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (CZUVIBaseRibbonElement* pFocused = pElem->GetFocused())
            return pFocused;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetFirstTabStop() const
{
    // A gallery's own stop comes before those of the elements; GetLastTabStop does the same from
    // the other end.
    if (CZUVIBaseRibbonElement* pGalleryStop = GalleryFirstTabStop())
        return pGalleryStop;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (CZUVIBaseRibbonElement* pStop = pElem->GetFirstTabStop())
            return pStop;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetLastTabStop() const
{
    if (CZUVIBaseRibbonElement* pGalleryStop = GalleryLastTabStop())
        return pGalleryStop;
    for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it)
    {
        if (CZUVIBaseRibbonElement* pStop = (*it)->GetLastTabStop())
            return pStop;
    }
    return nullptr;
}

void CZUVIRibbonPanel::SetFocusedElement(CZUVIBaseRibbonElement* pElem)
{
    // The old focus is found by asking the elements for their flags, so it must be read before any
    // flag changes. Passing null just takes the focus away.
    CZUVIBaseRibbonElement* pOld = GetFocused();
    if (pOld == pElem)
        return;

    if (pOld != nullptr)
    {
        // OnSetFocus runs while the element is still marked as focused, both here and when focus
        // is gained below, where the mark is set first.
        pOld->OnSetFocus(FALSE);
        pOld->SetFocused(FALSE);
        if (pOld->IsHighlighted())
        {
            pOld->SetHighlighted(FALSE);
            pOld->OnHighlight(FALSE);
            // m_pHighlighted may already point to another element, for instance one under the
            // mouse, and is then left alone.
            if (m_pHighlighted == pOld)
                m_pHighlighted = nullptr;
        }
        pOld->Redraw();
    }
    if (pElem != nullptr)
    {
        pElem->SetFocused(TRUE);
        pElem->OnSetFocus(TRUE);
        pElem->SetHighlighted(TRUE);
        pElem->OnHighlight(TRUE);
        pElem->Redraw();
        // Focus and highlight move together, so later mouse or key handling starts from the
        // focused element.
        m_pHighlighted = pElem;
    }
}

void CZUVIRibbonPanel::CollectIDs(std::vector<UINT>& ids)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->CollectIDs(ids);
    m_btnCollapsed.CollectIDs(ids);
    m_btnLaunch.CollectIDs(ids);
}

// Properties and modes

void CZUVIRibbonPanel::SetKeys(LPCTSTR lpszKeys)
{
    m_btnCollapsed.SetKeys(lpszKeys, nullptr);
}

void CZUVIRibbonPanel::GetDisplayName(CString& strName) const
{
    strName = m_strName;
}

CString CZUVIRibbonPanel::GetDisplayName() const
{
    CString strName;
    GetDisplayName(strName);
    return strName;
}

void CZUVIRibbonPanel::SetAlwaysAlignByColumn(BOOL bSet)
{
    m_bAlwaysAlignByColumn = bSet;
    if (bSet)
    {
        // Holds whatever the number of elements; Insert respects the setting and does not switch
        // the layout back.
        m_bColumnLayout = TRUE;
        return;
    }
    int nGroups = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!pElem->IsStandalone())
            nGroups++;
    }
    // Once the setting is off, the normal rule applies again: two or more non-standalone elements
    // end column layout.
    if (nGroups >= 2)
        m_bColumnLayout = FALSE;
}

void CZUVIRibbonPanel::SetNeverCollapse(BOOL bSet)
{
    m_bNeverCollapse = bSet;
    // Never collapsing and always collapsing exclude each other, so the later call wins.
    // SetAlwaysCollapse does the reverse.
    if (bSet)
        m_bAlwaysCollapse = FALSE;
    // May take the setting back at once when an element rules it out.
    CanBeCollapsedAll();
}

void CZUVIRibbonPanel::SetAlwaysCollapse(BOOL bSet)
{
    m_bAlwaysCollapse = bSet;
    if (bSet)
        m_bNeverCollapse = FALSE;
    CanBeCollapsedAll();
}

// Checks whether the never-collapse setting can stand and clears it when it cannot. TRUE means it
// holds, which is also the answer for a panel without elements. Because the flag itself is
// changed, removing the offending element later does not bring the setting back.
BOOL CZUVIRibbonPanel::CanBeCollapsedAll()
{
    if (!m_bNeverCollapse)
        return FALSE;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        // An element that cannot be shown clipped (an edit) has to be reachable through the popup.
        if (!pElem->CanBeInQAT())
        {
            m_bNeverCollapse = FALSE;
            return FALSE;
        }
    }
    return TRUE;
}

void CZUVIRibbonPanel::MarkCustom()
{
    m_bCustom = TRUE;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->SetCustom(TRUE);
}

void CZUVIRibbonPanel::SetPreferredElementSize(const CSize& size)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->SetPreferredSize(size);
    m_btnLaunch.SetPreferredSize(size);
    m_btnCollapsed.SetPreferredSize(size);
    // Kept so that CopyFrom can hand the value to a copy.
    m_sizePreferred = size;
}

void CZUVIRibbonPanel::SetParentMenuBar(CZUVIRibbonPanelMenuBar* pBar)
{
    m_pParentMenuBar = pBar;
    m_btnCollapsed.SetParentMenu(pBar);
    m_btnLaunch.SetParentMenu(pBar);
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->SetParentMenu(pBar);
}

void CZUVIRibbonPanel::SetElementsHostedInPopup(BOOL bSet)
{
    // A popup uses the same mark as the quick access toolbar for elements shown away from their
    // usual place.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->SetOnQAT(bSet);
}

void CZUVIRibbonPanel::NotifyHostChanged()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->OnAddToQAT();
}

void CZUVIRibbonPanel::SetScrollBars(CZUVIScrollBar* pScrollBarV, CZUVIScrollBar* pScrollBarH)
{
    m_pScrollBarV = pScrollBarV;
    m_pScrollBarH = pScrollBarH;
}

BOOL CZUVIRibbonPanel::IsCollapsed() const
{
    // There is no separate flag: the panel counts as collapsed exactly while its button has a
    // rectangle. Layout code must therefore empty that rectangle to expand the panel.
    return !m_btnCollapsed.GetRect().IsRectEmpty();
}

// A panel a popup made for its elements has no category of its own and shows while its popup does.
BOOL CZUVIRibbonPanel::IsHidden() const
{
    if (m_pParentMenuBar != nullptr && m_pParentCategory == nullptr)
        return FALSE;
    // Apart from the popup case above, a panel without a category is hidden, and a hidden category
    // hides its panels.
    if (m_pParentCategory == nullptr || m_pParentCategory->IsHidden())
        return TRUE;
    // Without a ribbon bar there is no customization to ask, and the panel counts as shown.
    // Otherwise the lookup key joins the panel's key with its category's, so both have to stay
    // stable.
    const CZUVIRibbonBar* pBar = m_pParentCategory->GetParentRibbonBar();
    return pBar != nullptr && pBar->GetCustomizationData().IsPanelHiddenByKey(
                                  CZUVIRibbonCustomizationData::MakePanelKey(m_nKey, m_pParentCategory->GetKey()));
}

BOOL CZUVIRibbonPanel::IsScenicLook() const
{
    // The panel's own setting can turn the look on but not off: with FALSE here the ribbon bar
    // decides.
    if (m_bScenicLook)
        return TRUE;
    CZUVIRibbonBar* pBar = GetRibbonBar();
    return pBar != nullptr && pBar->IsScenicLook();
}

BOOL CZUVIRibbonPanel::HasHorizontalSeparator() const
{
    return m_pParentCategory != nullptr && m_pParentCategory->IsVertical();
}

CZUVIRibbonBar* CZUVIRibbonPanel::GetRibbonBar() const
{
    return m_pParentCategory != nullptr ? m_pParentCategory->GetParentRibbonBar() : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GetParentMenuButton() const
{
    return nullptr;
}

BOOL CZUVIRibbonPanel::IsCommandVisible(UINT uiCmdID)
{
    return CZUVIToolBar::IsCommandPermitted(uiCmdID);
}

int CZUVIRibbonPanel::GetLevelWidth(int nLevel) const
{
    // An index outside the measured levels gives 0, so callers need not check the range first.
    if (nLevel < 0 || nLevel >= GetLevelCount())
        return 0;
    return m_arLevelWidths[size_t(nLevel)];
}

int CZUVIRibbonPanel::GetMinWidth(CDC* pDC)
{
    // Has to run before the flag is tested, since it may clear it.
    CanBeCollapsedAll();
    // A panel that may not collapse can shrink no further than its last level. Before any level
    // has been measured, the collapsed button's width is used instead.
    if (m_bNeverCollapse && !m_arLevelWidths.empty())
        return m_arLevelWidths.back();
    return MeasureCollapsedButton(pDC);
}

void CZUVIRibbonPanel::RequestCollapse()
{
    CanBeCollapsedAll();
    if (!m_bNeverCollapse)
        m_bCollapseRequest = TRUE;
    // Moves to the last level in any case, so a panel that may not collapse is at least put there.
    // A level count of 0 gives -1, for which GetLevelWidth answers 0.
    m_nCurrentLevel = GetLevelCount() - 1;
}

void CZUVIRibbonPanel::ResetLevelsOnThemeChange()
{
    // The widths were measured under the old theme and have to be measured again.
    m_arLevelWidths.clear();
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->OnThemeChanged();
    m_btnCollapsed.OnThemeChanged();
}

// Copies and customization

void CZUVIRibbonPanel::CopyFrom(const CZUVIRibbonPanel& src)
{
    m_strName = src.m_strName;
    m_nTag = src.m_nTag;
    m_bCustom = src.m_bCustom;
    m_bTemporary = src.m_bTemporary;
    m_bRemoved = src.m_bRemoved;
    m_nSpare = src.m_nSpare;
    // Only the pointer is copied, so the copy first belongs to the source's category;
    // CreateCopyForCategory replaces it afterwards.
    m_pParentCategory = src.m_pParentCategory;
    m_dwApplicationModes = src.m_dwApplicationModes;
    m_nXMargin = src.m_nXMargin;
    m_nYMargin = src.m_nYMargin;
    m_bShowsElements = src.m_bShowsElements;
    m_bColumnLayout = src.m_bColumnLayout;
    m_bAlwaysAlignByColumn = src.m_bAlwaysAlignByColumn;
    m_bCenterColumnVert = src.m_bCenterColumnVert;
    m_bJustifyColumns = src.m_bJustifyColumns;
    m_nMaxRows = src.m_nMaxRows;
    m_bNeverCollapse = src.m_bNeverCollapse;
    m_bAllowShrink = src.m_bAllowShrink;
    m_bAlwaysCollapse = src.m_bAlwaysCollapse;
    m_bSpaceActivates = src.m_bSpaceActivates;
    m_sizePreferred = src.m_sizePreferred;
    m_arLevelWidths.insert(m_arLevelWidths.end(), src.m_arLevelWidths.begin(), src.m_arLevelWidths.end());

    for (CZUVIBaseRibbonElement* pSrcElem : src.m_arElements)
    {
        // Creates an element of the same run-time class as the source. A class that cannot be
        // created dynamically gives null, and that element is left out of the copy.
        auto* pElem = DYNAMIC_DOWNCAST(CZUVIBaseRibbonElement, pSrcElem->GetRuntimeClass()->CreateObject());
        if (pElem == nullptr)
            continue;
        pElem->CopyFrom(*pSrcElem);
        pElem->SetOriginal(pSrcElem);
        // Elements are added behind those already present, so the target should be empty. Going
        // round Insert keeps the layout flag copied above and the parent that the element's own
        // CopyFrom set.
        m_arElements.push_back(pElem);
    }
    m_btnLaunch.CopyFrom(src.m_btnLaunch);
    // The link leads from the copy back to the source and is made after CopyFrom, as for the
    // elements.
    m_btnLaunch.SetOriginal(const_cast<CZUVIRibbonLaunchButton*>(&src.m_btnLaunch));
}

CZUVIRibbonPanel* CZUVIRibbonPanel::CreateCopyForCategory(CZUVIRibbonCategory* pCategory) const
{
    // Created from the run-time class, so a derived panel gives a copy of its own type.
    auto* pCopy = DYNAMIC_DOWNCAST(CZUVIRibbonPanel, GetRuntimeClass()->CreateObject());
    if (pCopy == nullptr)
        return nullptr;
    pCopy->CopyFrom(*this);
    pCopy->m_pOriginal = const_cast<CZUVIRibbonPanel*>(this);
    // The copy is not custom even when its source is; this must follow CopyFrom, which carries the
    // flag over.
    pCopy->m_bCustom = FALSE;
    pCopy->RemoveTemporaryElements(FALSE);
    pCopy->m_pParentCategory = pCategory;
    // A copy carries no user-tool buttons; measuring puts them in again where the panel asks for them.
    for (int i = pCopy->GetCount() - 1; i >= 0; i--)
    {
        // Counting down keeps the remaining indexes valid after a removal: taking out 3 does not
        // shift 2, 1 or 0.
        if (g_pUserToolsManager != nullptr &&
            g_pUserToolsManager->IsToolCommand(pCopy->m_arElements[size_t(i)]->GetID()))
            pCopy->Remove(i, TRUE);
    }
    // Runs after the tool buttons are gone, so only the elements that stay are moved to the new
    // category.
    for (CZUVIBaseRibbonElement* pElem : pCopy->m_arElements)
        pElem->SetParentCategory(pCategory);
    pCopy->m_btnLaunch.SetParentCategory(pCategory);
    return pCopy;
}

void CZUVIRibbonPanel::RemoveTemporaryElements(BOOL bKeep)
{
    if (!bKeep)
        m_bRemoved = FALSE;
}

// Forwarding

void CZUVIRibbonPanel::OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
    m_btnLaunch.OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

void CZUVIRibbonPanel::ResetImages()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->ResetImages();
    m_btnCollapsed.ResetImages();
    m_btnLaunch.ResetImages();
}

void CZUVIRibbonPanel::OnFontChanged()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->OnFontChanged();
    m_btnCollapsed.OnFontChanged();
}

void CZUVIRibbonPanel::UpdateChildCtrls()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->UpdateChildCtrl();
}

void CZUVIRibbonPanel::ShowElements(BOOL bShow)
{
    // An element without a rectangle stays hidden even when the panel is shown, because the layout
    // gave it no room.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->OnShow(bShow && !pElem->GetRect().IsRectEmpty());
}

void CZUVIRibbonPanel::NotifyElementsLaidOut(CDC* pDC)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        // Expects the layout to be finished: visibility is read from the new rectangles, and each
        // element learns whether it is shown before it hears of its new place.
        pElem->OnShow(!pElem->GetRect().IsRectEmpty());
        pElem->OnAfterChangeRect(pDC);
    }
    m_btnCollapsed.OnShow(!m_btnCollapsed.GetRect().IsRectEmpty());
    m_btnCollapsed.OnAfterChangeRect(pDC);
    m_btnLaunch.OnAfterChangeRect(pDC);
}

BOOL CZUVIRibbonPanel::QueryElements(WPARAM wParam, LPARAM lParam)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        // The first element that accepts the query ends the search; those after it are not asked.
        if (pElem->OnPanelQuery(wParam, lParam))
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIRibbonPanel::MatchesSearch(CZUVIRibbonSearchRequest& request)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (pElem->MatchesSearch(request))
            return TRUE;
    }
    // The launch button takes part only in an ordinary panel, and only after no element has
    // matched.
    if (IsMainPanel() || IsBackstage())
        return FALSE;
    return m_btnLaunch.MatchesSearch(request);
}

void CZUVIRibbonPanel::RedrawChildControls(const CRect& rect)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        CWnd* pChild = pElem->GetChildWnd();
        if (pChild == nullptr || pChild->GetSafeHwnd() == nullptr)
            continue;
        CRect rectChild;
        pChild->GetWindowRect(rectChild);
        // GetWindowRect gives screen coordinates, while rect is in the parent window's client
        // coordinates, so the child's rectangle is converted before the two are compared.
        if (CWnd* pParent = pChild->GetParent())
            pParent->ScreenToClient(rectChild);
        CRect rectCommon;
        // IntersectRect reports FALSE for an empty overlap, so controls that merely touch are
        // skipped: 0 to 100 and 100 to 200 share no pixel.
        if (rectCommon.IntersectRect(rectChild, rect))
            pChild->Invalidate();
    }
}
