/*
 * Fills a grid with rows for a ribbon's tabs, groups and commands, then draws them, answers where
 * the selected row stands and handles its keys and clicks. A tab or group row keeps the address of
 * its ribbon object as row data, and the static row getters cast it back, so most work starts from
 * a row and ends at a ribbon object. Names, order, hidden state and symbols come from the
 * customization data when there is some, otherwise from the live objects. Both fills clear the
 * grid first and lay it out once after the last row.
 */
#include "uilib/ribbon/customization/ZUVIRibbonTreeCtrl.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

namespace ribbon_tree_paint
{
// A command that no longer sits in a shown group is written in a dimmed colour.
COLORREF DimmedTextColor(COLORREF clrText, BOOL bSelected)
{
    // A selected row's text already suits its highlight, so it is shifted by a tenth instead of
    // replaced: dark text gets lighter, light text darker, and both stay close to the colour they
    // came from.
    if (bSelected)
        return CZUVIDrawManager::IsDarkColor(clrText) ? CZUVIDrawManager::ColorMakeLighter(clrText, .1)
                                                      : CZUVIDrawManager::ColorMakeDarker(clrText, .1);
    // For an unselected row the incoming colour is ignored; the theme's disabled colour takes its
    // place, lightened on a dark theme.
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrDisabled = pTheme->GetDisabledTextColor();
    return pTheme->IsDarkTheme() ? CZUVIDrawManager::ColorMakeLighter(clrDisabled, .2) : clrDisabled;
}

// Lends a command the symbol chosen for it on the page while its row is drawn: the live command
// takes the symbol only when the sheet is confirmed.
class CRibbonTreeSymbolScope
{
public:
    // The old value is read in the initializer list, before the body overwrites it. Swapping the
    // two would save the borrowed symbol and leave it on the live command.
    CRibbonTreeSymbolScope(CZUVIBaseRibbonElement& element, int nSymbol)
        : m_element(element), m_nSaved(element.GetCustomFlags())
    {
        m_element.SetCustomFlags(nSymbol);
    }
    // Restoring in the destructor covers each way out of the drawing code, early returns included.
    ~CRibbonTreeSymbolScope() { m_element.SetCustomFlags(m_nSaved); }
    // A copy would put the old symbol back at its own end, while the first scope is still in use.
    CRibbonTreeSymbolScope(const CRibbonTreeSymbolScope&) = delete;
    CRibbonTreeSymbolScope& operator=(const CRibbonTreeSymbolScope&) = delete;

private:
    // Held by reference, so the command must outlive the scope.
    CZUVIBaseRibbonElement& m_element;
    const int m_nSaved;
};
}  // namespace ribbon_tree_paint

BEGIN_MESSAGE_MAP(CZUVIRibbonTreeCtrl, CZUVIGridCtrl)
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONUP()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CZUVIRibbonTreeCtrl::CZUVIRibbonTreeCtrl(CZUVIRibbonCustomizationData* pData, CZUVIRibbonBar* pRibbonBar,
                                         BOOL bShowAllCategories)
    : m_pRibbonBar(pRibbonBar), m_pData(pData), m_bShowAllCategories(bShowAllCategories)
{
    // The order and move methods work from the one row GetCurSelRow() answers, so selection is
    // single and covers the whole row. Read-only stops editing in the cells; a tab's check box is
    // switched by ToggleCheck() instead.
    m_bWholeRowSel = TRUE;
    m_bSingleSel = TRUE;
    SetReadOnly(TRUE);
    EnableAlternateRows(FALSE);
}

// --- rows and what they stand for ----------------------------------------------------------------

CZUVIRibbonCategory* CZUVIRibbonTreeCtrl::GetRowCategory(const CZUVIGridRow* pRow)
{
    // Row data is a plain integer holding a CObject address. The cast asks the object for its
    // run-time class, so the ribbon objects must live as long as their rows; zero data gives null.
    return pRow != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonCategory, reinterpret_cast<CObject*>(pRow->GetData()))
                           : nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonTreeCtrl::GetRowPanel(const CZUVIGridRow* pRow)
{
    return pRow != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanel, reinterpret_cast<CObject*>(pRow->GetData())) : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonTreeCtrl::GetRowElement(const CZUVIGridRow* pRow)
{
    return pRow != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseRibbonElement, reinterpret_cast<CObject*>(pRow->GetData()))
                           : nullptr;
}

BOOL CZUVIRibbonTreeCtrl::IsUserMadePanel(const CZUVIRibbonPanel* pPanel)
{
    // Being custom is not enough, since a changed copy of a standard group is custom too but has
    // an original. A null group answers FALSE.
    return pPanel != nullptr && pPanel->IsCustom() && pPanel->GetOriginal() == nullptr;
}

CString CZUVIRibbonTreeCtrl::MakeRowText(CString strName, BOOL bCustom)
{
    // The suffix goes on before the test for emptiness: "Tools" becomes "Tools (Custom)", an
    // unnamed custom tab becomes " (Custom)", and only an unnamed standard one becomes a single
    // blank.
    if (bCustom)
        strName += CustomSuffix;
    return strName.IsEmpty() ? CString(L" ") : strName;
}

CZUVIGridRow* CZUVIRibbonTreeCtrl::NewParentRow(CObject* pObject, const CString& strText)
{
    // Rows that hold children are the grid's group rows; the text sits in their one item.
    auto* pRow = new CZUVIGridRow(strText, reinterpret_cast<DWORD_PTR>(pObject));
    // The row gets one column and a number taken from the current row count. It is not in the tree
    // yet: the caller must attach it with AddRow() or AddSubRow().
    SetupRow(pRow, 1, GetRowCount(TRUE));
    pRow->GetItem(0)->SetValue(COleVariant(strText), FALSE);
    return pRow;
}

UINT CZUVIRibbonTreeCtrl::GetCategoryContext(const CZUVIRibbonCategory* pCategory) const
{
    // Zero also stands for an ordinary tab without a context, so a null tab cannot be told from
    // one by the answer.
    if (pCategory == nullptr)
        return 0;
    return m_pData != nullptr ? m_pData->GetCategoryContext(pCategory) : pCategory->GetContextID();
}

// --- filling -------------------------------------------------------------------------------------

BOOL CZUVIRibbonTreeCtrl::IsListed(const CZUVIRibbonCategory* pCategory, int nKind) const
{
    // AllTabs passes this test whatever the context is. The tab itself must not be null, as the
    // lines below use it directly.
    const UINT uiContextID = GetCategoryContext(pCategory);
    if ((uiContextID == 0 && nKind == ToolTabs) || (uiContextID != 0 && nKind == MainTabs))
        return FALSE;
    // Without customization data the user's own tabs are left out; print preview tabs and tabs
    // marked for removal are left out either way.
    if ((pCategory->IsCustom() && m_pData == nullptr) || pCategory->IsPrintPreview() ||
        pCategory == m_pRibbonBar->GetPrintPreviewCategory() || pCategory->IsMarkedForRemoval())
        return FALSE;
    // A context's tab is listed even while it is not visible on the bar. An ordinary invisible tab
    // needs m_bShowAllCategories.
    return m_bShowAllCategories || uiContextID != 0 || pCategory->IsVisible();
}

void CZUVIRibbonTreeCtrl::FillFromCategories(int nKind, const CString& strCaption)
{
    RemoveAll();
    m_bFlatList = FALSE;
    CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> categories;
    for (int i = 0; i < m_pRibbonBar->GetCategoryCount(); i++)
        categories.Add(m_pRibbonBar->GetCategory(i));
    CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> sorted;
    if (m_pData != nullptr)
        m_pData->SortCategories(categories, sorted);
    else
        sorted.Copy(categories);
    // Zero is a real context value, so uiLastContext alone could not show that no caption has been
    // written; without this flag leading ordinary tabs would have none.
    BOOL bFirst = TRUE;
    UINT uiLastContext = 0;
    for (INT_PTR i = 0; i < sorted.GetSize(); i++)
    {
        CZUVIRibbonCategory* pCategory = sorted[i];
        if (!IsListed(pCategory, nKind))
            continue;
        const UINT uiContextID = GetCategoryContext(pCategory);
        // A caption is added where the context differs from that of the last listed tab. Contexts
        // 0, 0, 5, 5, 7 give captions before the first, third and fifth tab. This counts on the
        // sorted order keeping a context's tabs together; one that came back later would get a
        // second caption.
        if (bFirst || uiContextID != uiLastContext)
        {
            CString strContext = strCaption;
            if (uiContextID != 0)
                m_pRibbonBar->GetContextName(uiContextID, strContext);
            AddCaptionRow(strContext, FALSE);
            bFirst = FALSE;
            uiLastContext = uiContextID;
        }
        AddCategoryRow(pCategory);
    }
    AdjustLayout();
}

void CZUVIRibbonTreeCtrl::FillFromElements(const std::vector<CZUVIBaseRibbonElement*>& elements)
{
    // The flag removes the expand box's width and turns on selection by typed letter.
    m_bFlatList = TRUE;
    RemoveAll();
    // A null parent makes top-level rows; a command that answers no row is passed over.
    for (CZUVIBaseRibbonElement* pElement : elements)
        if (CZUVIGridRow* pRow = pElement->AddToTree(this, nullptr))
            pRow->Expand(FALSE);
    AdjustLayout();
}

CZUVIGridRow* CZUVIRibbonTreeCtrl::AddCategoryRow(CZUVIRibbonCategory* pCategory)
{
    CString strName = pCategory->GetName();
    if (m_pData != nullptr)
        m_pData->GetCategoryName(pCategory, strName);
    const CString strText = MakeRowText(strName, pCategory->IsCustom());
    CZUVIGridRow* pRow = NewParentRow(pCategory, strText);
    if (m_pData != nullptr)
    {
        // The box shows the reverse of the stored state: checked means not hidden. It takes the
        // place of item 0, where ToggleCheck() looks for it, and so must carry the tab's text as
        // its label.
        auto* pCheck = new CZUVIGridCheckItem(!m_pData->IsCategoryHidden(pCategory));
        pCheck->SetLabel(strText);
        pRow->ReplaceItem(0, pCheck);
    }
    AddRow(pRow, FALSE);
    for (CZUVIRibbonPanel* pPanel : OrderedPanels(pCategory))
        AddPanelRow(pRow, pPanel);
    pRow->Expand(FALSE);
    return pRow;
}

std::vector<CZUVIRibbonPanel*> CZUVIRibbonTreeCtrl::OrderedPanels(const CZUVIRibbonCategory* pCategory) const
{
    CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*> panels;
    for (int i = 0; i < pCategory->GetPanelCount(); i++)
        panels.Add(pCategory->GetPanel(i));
    CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*> sorted;
    if (m_pData != nullptr)
        m_pData->SortPanels(panels, sorted);
    else
        sorted.Copy(panels);
    // An empty array may answer a null pointer, which with size 0 still makes an empty vector.
    return std::vector<CZUVIRibbonPanel*>(sorted.GetData(), sorted.GetData() + sorted.GetSize());
}

std::vector<CZUVIBaseRibbonElement*> CZUVIRibbonTreeCtrl::OrderedElements(CZUVIRibbonPanel* pPanel) const
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    for (int i = 0; i < pPanel->GetCount(); i++)
        elements.push_back(pPanel->GetElement(i));
    const CZUVIRibbonCustomPanel* pRecord =
        m_pData != nullptr && IsUserMadePanel(pPanel) ? m_pData->GetCustomPanel(pPanel) : nullptr;
    if (pRecord == nullptr)
        return elements;
    // The record holds the order the user gave; commands it does not know follow.
    std::vector<CZUVIBaseRibbonElement*> ordered;
    // With commands 10, 20, 30 and a record of 30, 10, 99, the loop takes 30 and 10, finds nothing
    // for 99, and 20 is appended afterwards: 30, 10, 20.
    for (INT_PTR i = 0; i < pRecord->m_arElements.GetSize(); i++)
    {
        auto it = std::find_if(elements.begin(), elements.end(),
                               [&](CZUVIBaseRibbonElement* pElement)
                               { return pElement->GetID() == pRecord->m_arElements[i]->m_uiID; });
        if (it != elements.end())
        {
            ordered.push_back(*it);
            // Erasing a placed command keeps it from being listed twice, and what is left over is
            // exactly what the record did not name. The iterator is invalid after this, so the
            // command is stored first.
            elements.erase(it);
        }
    }
    ordered.insert(ordered.end(), elements.begin(), elements.end());
    return ordered;
}

void CZUVIRibbonTreeCtrl::AddPanelRow(CZUVIGridRow* pCategoryRow, CZUVIRibbonPanel* pPanel)
{
    if (pPanel->IsRemoved())
        return;
    // With data, its hidden state alone decides, so custom groups can appear. Without data, custom
    // groups are skipped.
    if (m_pData != nullptr ? m_pData->IsPanelHidden(pPanel) : pPanel->IsCustom())
        return;
    CString strName = pPanel->GetName();
    if (m_pData != nullptr)
        m_pData->GetPanelName(pPanel, strName);
    const BOOL bUserMade = IsUserMadePanel(pPanel);
    CZUVIGridRow* pRow = NewParentRow(pPanel, MakeRowText(strName, bUserMade));
    pCategoryRow->AddSubRow(pRow, FALSE);
    for (CZUVIBaseRibbonElement* pElement : OrderedElements(pPanel))
    {
        CZUVIGridRow* pElementRow = pElement->AddToTree(this, pRow);
        if (pElementRow == nullptr)
            continue;
        pElementRow->Expand(FALSE);
        // The name the user gave the command in the dialog, which the bar takes only on OK.
        if (CString strText; m_pData != nullptr && m_pData->GetElementText(pElement, strText))
            pElementRow->GetItem(0)->SetValue(COleVariant(strText), FALSE);
    }
    // The launch button is not reached through the group's element list, so it gets its row here,
    // after the commands. Groups made by the user have none.
    if (!bUserMade)
        pPanel->GetLaunchButton().AddToTree(this, pRow);
    pRow->Expand(FALSE);
}

CZUVIGridRow* CZUVIRibbonTreeCtrl::FindElementRow(CZUVIRibbonPanel* pPanel, UINT uiCmdID) const
{
    // A group that is hidden or removed has no row, and the search then answers null. Just the
    // group's direct children are compared, so a command nested under another command's row is not
    // found.
    const CZUVIGridRow* pPanelRow = FindRowByData(reinterpret_cast<DWORD_PTR>(pPanel));
    for (int i = 0; pPanelRow != nullptr && i < pPanelRow->GetSubRowCount(); i++)
    {
        CZUVIGridRow* pRow = pPanelRow->GetSubRow(i);
        if (const CZUVIBaseRibbonElement* pElement = GetRowElement(pRow);
            pElement != nullptr && pElement->GetID() == uiCmdID)
            return pRow;
    }
    return nullptr;
}

// --- order ---------------------------------------------------------------------------------------

std::vector<CZUVIGridRow*> CZUVIRibbonTreeCtrl::TabRows() const
{
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < GetRowCount(TRUE); i++)
    {
        CZUVIGridRow* pRow = GetRow(i);
        // Caption rows and the commands of a flat list have no parent either; the category test
        // keeps them out.
        if (pRow != nullptr && pRow->GetParent() == nullptr && GetRowCategory(pRow) != nullptr)
            rows.push_back(pRow);
    }
    return rows;
}

std::vector<CZUVIGridRow*> CZUVIRibbonTreeCtrl::Siblings(const CZUVIGridRow* pRow) const
{
    // For a top-level row that is no tab, such as a caption, the answer is a list without the row
    // itself. Callers must therefore check that they find it.
    const CZUVIGridRow* pParent = pRow->GetParent();
    if (pParent == nullptr)
        return TabRows();
    std::vector<CZUVIGridRow*> rows;
    for (int i = 0; i < pParent->GetSubRowCount(); i++)
        rows.push_back(pParent->GetSubRow(i));
    return rows;
}

BOOL CZUVIRibbonTreeCtrl::GetRowContext(CZUVIGridRow* pRow, int nDelta, UINT& uiContextID) const
{
    // Any row inside a tab will do as the start: the climb ends at the tab's own row.
    while (pRow != nullptr && pRow->GetParent() != nullptr)
        pRow = pRow->GetParent();
    const std::vector<CZUVIGridRow*> tabs = TabRows();
    const auto it = std::find(tabs.begin(), tabs.end(), pRow);
    if (it == tabs.end())
        return FALSE;
    // With tab contexts 0, 0, 5, a command in the second tab and nDelta 1 give position 2 and
    // context 5. From the third tab position 3 is out of range: the answer is FALSE and
    // uiContextID stays untouched.
    const std::ptrdiff_t nAt = (it - tabs.begin()) + nDelta;
    if (nAt < 0 || nAt >= std::ptrdiff_t(tabs.size()))
        return FALSE;
    uiContextID = GetCategoryContext(GetRowCategory(tabs[size_t(nAt)]));
    return TRUE;
}

BOOL CZUVIRibbonTreeCtrl::IsAtGroupEdge(int nDelta) const
{
    // No selection, or a selected row that is not among its siblings, counts as being at both
    // edges.
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr)
        return TRUE;
    const std::vector<CZUVIGridRow*> siblings = Siblings(pRow);
    const auto it = std::find(siblings.begin(), siblings.end(), pRow);
    if (it == siblings.end())
        return TRUE;
    const std::ptrdiff_t nAt = (it - siblings.begin()) + nDelta;
    if (nAt < 0 || nAt >= std::ptrdiff_t(siblings.size()))
        return TRUE;
    // Groups and commands are bounded by their parent alone, which the range test has covered.
    if (pRow->GetParent() != nullptr)
        return FALSE;
    // A standard tab stays among the tabs of its context; the user's own may cross into the next.
    const CZUVIRibbonCategory* pCategory = GetRowCategory(pRow);
    // The result needs no check: the same tab rows were just tested for this position. The
    // category is not null either, as the row was found among them.
    UINT uiNeighbour = 0;
    GetRowContext(pRow, nDelta, uiNeighbour);
    return uiNeighbour != GetCategoryContext(pCategory) && !pCategory->IsCustom();
}

BOOL CZUVIRibbonTreeCtrl::IsFirstInGroup() const
{
    return IsAtGroupEdge(-1);
}

BOOL CZUVIRibbonTreeCtrl::IsLastInGroup() const
{
    return IsAtGroupEdge(1);
}

BOOL CZUVIRibbonTreeCtrl::MoveSelection(BOOL bForward)
{
    // Only the selection moves here; the rows keep their order.
    CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow == nullptr)
        return FALSE;
    const std::vector<CZUVIGridRow*> siblings = Siblings(pRow);
    auto it = std::find(siblings.begin(), siblings.end(), pRow);
    if (it == siblings.end())
        return FALSE;
    for (;;)
    {
        // The end is tested before the step, so the iterator never leaves the list. If just
        // unselectable rows remain that way, the answer is FALSE and the selection stays.
        if (bForward ? it + 1 == siblings.end() : it == siblings.begin())
            return FALSE;
        it += bForward ? 1 : -1;
        if ((*it)->IsSelectable())
            break;
    }
    EnsureVisible(*it, TRUE);
    AdjustLayout();
    // The row id is read after the layout, so the position matches the rows as they now stand.
    SetCurSel(CZUVIGridItemPos((*it)->GetRowId(), 0));
    return TRUE;
}

// --- drawing -------------------------------------------------------------------------------------

int CZUVIRibbonTreeCtrl::GetExpandBoxSize() const
{
    return m_bFlatList ? 0 : CZUVIGridCtrl::GetExpandBoxSize();
}

BOOL CZUVIRibbonTreeCtrl::IsDrawnDisabled(const CZUVIBaseRibbonElement* pElement) const
{
    if (m_pData == nullptr)
        return FALSE;
    const CZUVIRibbonPanel* pPanel = pElement->GetParentPanel();
    // A command is dimmed when it has no group or when its group has no row in this tree, for
    // example because the group is hidden.
    return pPanel == nullptr || FindRowByData(reinterpret_cast<DWORD_PTR>(pPanel)) == nullptr;
}

BOOL CZUVIRibbonTreeCtrl::OnDrawItems(CDC* pDC, CZUVIGridRow* pRow)
{
    CZUVIBaseRibbonElement* pElement = GetRowElement(pRow);
    CZUVIGridItem* pItem = pRow->GetItem(0);
    // Tabs, groups and captions are drawn by the grid; the code below is for commands.
    if (pElement == nullptr || pItem == nullptr)
        return CZUVIGridCtrl::OnDrawItems(pDC, pRow);
    const CRect rectRow = pRow->GetRect();
    // A row below the update area answers FALSE, while one above it, or with an empty rectangle,
    // answers TRUE although nothing is drawn.
    if (rectRow.top >= m_rectUpdate.bottom)
        return FALSE;
    CRect rect = pItem->GetRect();
    if (rect.IsRectEmpty() || rectRow.bottom < m_rectUpdate.top)
        return TRUE;
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(GetListRect());
    const BOOL bSelected = pRow->IsSelected() || GetCurSelRow() == pRow;
    const BOOL bFocused = ::GetFocus() == GetSafeHwnd();
    // kNoColor means no colour chosen yet: the row is not selected, or the fill named none. The
    // theme's text colour is tried next, then the system's. Dimming must follow, since it starts
    // from the colour found.
    COLORREF clrText = bSelected ? FillSelectedRow(pDC, rect, pItem, bFocused) : kNoColor;
    if (clrText == kNoColor)
        clrText = GetColorTheme().m_clrText != kNoColor ? GetColorTheme().m_clrText : ::GetSysColor(COLOR_WINDOWTEXT);
    if (IsDrawnDisabled(pElement))
        clrText = ribbon_tree_paint::DimmedTextColor(clrText, bSelected);
    CZUVITextColorSelector textColor(*pDC, clrText);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // Without data the command's own symbol is set again, which changes nothing. The scope opens
    // before the image is measured, so size and drawing both belong to the lent symbol.
    ribbon_tree_paint::CRibbonTreeSymbolScope symbol(*pElement, m_pData != nullptr ? m_pData->GetElementImage(pElement)
                                                                                   : pElement->GetCustomFlags());
    const CSize sizeImage = pElement->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    // The lower limit keeps texts in line when images are small: if 16 scales to 24 and the image
    // is 20 wide, the column is 26; an image 32 wide makes it 34.
    const int nImageWidth = std::max(ZUVIGlobalUtils.ScaleForDpi(16), int(sizeImage.cx)) + 2;
    pElement->OnDrawOnList(pDC, pItem->FormatItem(), nImageWidth, rect, bSelected, bFocused);
    return TRUE;
}

COLORREF CZUVIRibbonTreeCtrl::FillSelectedRow(CDC* pDC, const CRect& rect, CZUVIGridItem* pItem, BOOL bFocused)
{
    // The page gives the tree the theme's grid colours unless it shows system colours.
    if (IsVisualManagerStyle())
        return OnFillSelItem(pDC, rect, pItem);
    // Fill and text colour are picked by the same focus test and must change as a pair to stay
    // readable.
    pDC->FillSolidRect(rect, ::GetSysColor(bFocused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    return ::GetSysColor(bFocused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

CString CZUVIRibbonTreeCtrl::MakeToolTip(const CZUVIBaseRibbonElement* pElement) const
{
    CString strTip = pElement->GetToolTipText();
    if (strTip.IsEmpty())
        strTip = pElement->GetText();
    if (m_pData != nullptr)
    {
        const CString strDescription = pElement->GetDescription();
        // A description equal to the tip would just repeat it. "Paste" with the description
        // "Insert the clipboard" reads "Paste (Insert the clipboard)".
        if (!strDescription.IsEmpty() && strDescription != strTip)
            strTip += L" (" + strDescription + L")";
    }
    else
    {
        CString strPlace;
        if (const CZUVIRibbonCategory* pCategory = pElement->GetParentCategory())
        {
            CString strContext;
            // The place is built from the outside in: context "Table", tab "Layout", group "Rows"
            // and command "Delete" give "Table | Layout | Rows | Delete". Parts the command lacks
            // are left out with their separator.
            if (pCategory->GetContextID() != 0 && m_pRibbonBar->GetContextName(pCategory->GetContextID(), strContext))
                strPlace = strContext + L" | ";
            strPlace += pCategory->GetName() + L" | ";
        }
        if (const CZUVIRibbonPanel* pPanel = pElement->GetParentPanel())
            strPlace += pPanel->GetName() + L" | ";
        strTip = strPlace + strTip;
    }
    // Single "&" marks are mnemonics; a doubled one stands for the character.
    strTip.Replace(L"&&", L"\x01");
    // The doubled marks are parked under a control character first, or this would remove them too:
    // "Cut && &Paste" ends as "Cut & Paste".
    strTip.Remove(L'&');
    strTip.Replace(L"\x01", L"&");
    strTip.Trim();
    return strTip;
}

void CZUVIRibbonTreeCtrl::OnGetCellToolTip(const CZUVIGridItemPos& pos, CString& strText, CString&)
{
    // On rows that are no command the caller's text is left as it came.
    if (const CZUVIBaseRibbonElement* pElement = GetRowElement(GetRow(pos.m_nRow)))
        strText = MakeToolTip(pElement);
}

// --- input ---------------------------------------------------------------------------------------

void CZUVIRibbonTreeCtrl::ToggleCheck(CZUVIGridRow* pRow)
{
    // Rows without a check box, and a null row, are ignored, so callers can pass the current row
    // unchecked.
    auto* pCheck = pRow != nullptr ? DYNAMIC_DOWNCAST(CZUVIGridCheckItem, pRow->GetItem(0)) : nullptr;
    if (pCheck == nullptr)
        return;
    const BOOL bChecked = pCheck->GetCheck() == 0;
    pCheck->SetValue(COleVariant(short(bChecked ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL));
    // The notice follows the new value, so a handler that reads the item sees the state after the
    // click or key.
    OnItemChanged(pCheck, pRow->GetRowId(), 0);
}

BOOL CZUVIRibbonTreeCtrl::SelectByFirstChar(UINT nChar)
{
    const int nCount = GetRowCount(TRUE);
    CZUVIGridRow* pCurrent = GetCurSelRow();
    // The search starts after the current row and reaches it last: with 5 rows and row 3 current
    // it visits 4, 0, 1, 2, 3. An empty grid skips the loop, so the remainder is never taken by
    // zero.
    const int nStart = pCurrent != nullptr ? pCurrent->GetRowId() + 1 : 0;
    const CString strChar(TCHAR(nChar), 1);
    for (int n = 0; n < nCount; n++)
    {
        // From below the current row, wrapping once to the top.
        CZUVIGridRow* pRow = GetRow((nStart + n) % nCount);
        CZUVIGridItem* pItem = pRow != nullptr ? pRow->GetItem(0) : nullptr;
        if (pItem != nullptr && pItem->FormatItem().Left(1).CompareNoCase(strChar) == 0)
        {
            SetCurSel(CZUVIGridItemPos(pRow->GetRowId(), 0));
            EnsureVisible(pRow);
            return TRUE;
        }
    }
    return FALSE;
}

void CZUVIRibbonTreeCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Space goes no further even when the row has no box, so it never selects by letter.
    if (nChar == VK_SPACE)
    {
        ToggleCheck(GetCurSelRow());
        return;
    }
    // A letter that matches no row still goes on to the grid.
    if (m_bFlatList && SelectByFirstChar(nChar))
        return;
    CZUVIGridCtrl::OnChar(nChar, nRepCnt, nFlags);
}

void CZUVIRibbonTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nArea = 0;
    CZUVIGridRow* pRow = HitTestRow(point, nArea);
    // A press on a caption ends here, before the grid could act on it.
    if (pRow != nullptr && pRow->IsKindOf(RUNTIME_CLASS(CZUVIGridCaptionRow)))
        return;
    CZUVIGridCtrl::OnLButtonDown(nFlags, point);
}

void CZUVIRibbonTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The grid handles the release first, and the current row is read afterwards.
    CZUVIGridCtrl::OnLButtonUp(nFlags, point);
    CZUVIGridRow* pRow = GetCurSelRow();
    auto* pCheck = pRow != nullptr ? DYNAMIC_DOWNCAST(CZUVIGridCheckItem, pRow->GetItem(0)) : nullptr;
    if (pCheck == nullptr)
        return;
    // The box is a square as high as the row at the item's left.
    CRect rectBox = pCheck->GetRect();
    // With the item's left at 10 and a height of 18, the box spans 10 to 27, as PtInRect() leaves
    // out the right edge. The test also rejects a release over another row.
    rectBox.right = rectBox.left + rectBox.Height();
    if (rectBox.PtInRect(point))
        ToggleCheck(pRow);
}

void CZUVIRibbonTreeCtrl::AskForContextMenu(CPoint ptScreen)
{
    // The menu belongs to the page; under any other parent the request is dropped.
    if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonCustomizeRibbonPage, GetParent()))
        pPage->OnTreeContextMenu(this, ptScreen.x, ptScreen.y);
}

void CZUVIRibbonTreeCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CZUVIGridCtrl::OnRButtonUp(nFlags, point);
    // The page is given screen coordinates, while this message brings client ones.
    ClientToScreen(&point);
    AskForContextMenu(point);
}

void CZUVIRibbonTreeCtrl::OnContextMenu(CWnd*, CPoint point)
{
    // Only the keyboard's menu key reaches here with (-1, -1): a mouse click was handled on button up.
    if (point.x == -1 && point.y == -1)
        AskForContextMenu(point);
}
