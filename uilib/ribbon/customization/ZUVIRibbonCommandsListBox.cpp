/*
 * Fills a list box with ribbon elements and lets them draw themselves as entries. The fill methods
 * filter their candidates, have each element add itself through AddToListBox, then work out the
 * image column width and rebuild the tooltips. Lookups, id export and drawing all go back through
 * the element pointer kept as item data. Elements are not copied or deleted here, so they must
 * outlive their entries; only the optional separator belongs to the list. Filter flags such as
 * SetQATOnly act during a fill, so they have to be set beforehand.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCommandsListBox.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonDefaultPanelButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

namespace ribbon_commands_list_box
{
// Single "&" marks go, a doubled one stays as one.
CString WithoutMnemonics(const CString& strText)
{
    CString strResult;
    for (int i = 0; i < strText.GetLength(); i++)
    {
        if (strText[i] == L'&')
        {
            // "Save && &Close" becomes "Save & Close": the pair adds one mark and the extra i++
            // steps over its second half, while the single mark before "C" is dropped.
            if (i + 1 < strText.GetLength() && strText[i + 1] == L'&')
                strResult += L'&';
            else
                continue;
            i++;
            continue;
        }
        strResult += strText[i];
    }
    return strResult;
}

// "[context |] tab | [group |] command", the entry's tooltip.
CString PathToolTip(CZUVIRibbonBar* pBar, CZUVIBaseRibbonElement* pElement)
{
    // The element's own tooltip is preferred and its text is the fallback. If both are empty the
    // result is empty too, without a path that leads to no name.
    CString strTip = pElement->GetToolTip();
    strTip.Trim();
    if (strTip.IsEmpty())
        strTip = pElement->GetText();
    if (strTip.IsEmpty())
        return strTip;
    CString strPrefix;
    if (CZUVIRibbonCategory* pCategory = pElement->GetParentCategory())
    {
        CString strContext;
        if (pCategory->GetContextID() != 0 && pBar != nullptr &&
            pBar->GetContextName(pCategory->GetContextID(), strContext) && !strContext.IsEmpty())
            strPrefix += strContext + L" | ";
        strPrefix += pCategory->GetName() + L" | ";
    }
    if (CZUVIRibbonPanel* pPanel = pElement->GetParentPanel())
        strPrefix += pPanel->GetName() + L" | ";
    // Marks are removed after joining, so those in the context, tab and group names go as well. A
    // command "&Paste" in group "Clipboard" of tab "&Home" gives "Home | Clipboard | Paste".
    CString strResult = WithoutMnemonics(strPrefix + strTip);
    strResult.Trim();
    return strResult;
}
}  // namespace ribbon_commands_list_box

BEGIN_MESSAGE_MAP(CZUVIRibbonCommandsListBox, CZUVIListBox)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CZUVIRibbonCommandsListBox::CZUVIRibbonCommandsListBox(CZUVIRibbonBar* pRibbonBar, BOOL bIncludeSeparator,
                                                       int nDrawMode, BOOL bRefuseDuplicateMenuCommands)
    : m_pRibbonBar(pRibbonBar), m_nDrawMode(nDrawMode), m_bRefuseDuplicateMenuCommands(bRefuseDuplicateMenuCommands)
{
    // Without this flag m_pSeparator stays null, and the fill methods test for that before they
    // offer a separator entry.
    if (bIncludeSeparator)
        m_pSeparator = std::make_unique<CZUVIRibbonSeparator>(TRUE);
}

CZUVIRibbonCommandsListBox::~CZUVIRibbonCommandsListBox() = default;

BOOL CZUVIRibbonCommandsListBox::AddCommand(CZUVIBaseRibbonElement* pElement, BOOL bSelect)
{
    // Elements with id 0 skip the duplicate test, since 0 does not identify a command. The filters
    // in IsSkipped are not applied on this path.
    if (pElement == nullptr || (pElement->GetID() != 0 && FindCommand(pElement->GetID()) >= 0))
        return FALSE;
    // Only the first entry added to a list without a width sets the image column; later calls keep
    // it, so the texts stay aligned.
    if (m_nImageWidth == 0)
        m_nImageWidth = pElement->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall).cx + 2;
    const int nIndex = pElement->AddToListBox(this, FALSE);
    if (nIndex < 0)
        return FALSE;
    RebuildToolTips();
    if (bSelect)
        SetCurSel(nIndex);
    return TRUE;
}

BOOL CZUVIRibbonCommandsListBox::IsSkipped(const CZUVIBaseRibbonElement* pElement, BOOL bDeep, BOOL bIgnoreSeparators,
                                           BOOL bSkipDefaultPanelButtons) const
{
    if (bIgnoreSeparators && pElement->IsSeparator())
        return TRUE;
    if (bSkipDefaultPanelButtons && pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonDefaultPanelButton)))
        return TRUE;
    if (m_bQATOnly && !pElement->CanBeAddedToQAT())
        return TRUE;
    // In a deep fill, an element that is not customizable is still kept if it has a menu. In a
    // flat fill the same element is dropped.
    return m_bCustomizableOnly && !pElement->IsCustomizable() && !(bDeep && pElement->HasMenu());
}

void CZUVIRibbonCommandsListBox::FillFromElements(const std::vector<CZUVIBaseRibbonElement*>& elements, BOOL bDeep,
                                                  BOOL bIgnoreSeparators, BOOL bSkipDefaultPanelButtons)
{
    ResetContent();
    m_nImageWidth = 0;
    int nWidest = 0;
    for (CZUVIBaseRibbonElement* pElement : elements)
    {
        if (pElement == nullptr || IsSkipped(pElement, bDeep, bIgnoreSeparators, bSkipDefaultPanelButtons))
            continue;
        pElement->AddToListBox(this, bDeep);
        nWidest = std::max(nWidest, int(pElement->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall).cx));
    }
    // The column takes the widest image plus a small scaled gap. When no listed element has an
    // image, a scaled width of 16 is used, so the column never collapses.
    m_nImageWidth = (nWidest > 0 ? nWidest : ZUVIGlobalUtils.ScaleForDpi(16)) + ZUVIGlobalUtils.ScaleForDpi(2);
    if (GetCount() > 0)
        SetCurSel(0);
    RebuildToolTips();
}

void CZUVIRibbonCommandsListBox::FillFromCategory(CZUVIRibbonCategory* pCategory, BOOL bSkipDefaultPanelButtons)
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (pCategory != nullptr)
        pCategory->GetElements(elements);
    // A null category passes an empty vector, which still clears the old content. The category's
    // own separators are ignored, so the list's separator, added below, is the one on offer.
    FillFromElements(elements, FALSE, TRUE, bSkipDefaultPanelButtons);
    if (m_pSeparator != nullptr)
    {
        // This selection holds only while the separator is added; afterwards the first entry is
        // selected again.
        SetCurSel(-1);
        m_pSeparator->AddToListBox(this, FALSE);
        SetCurSel(GetCount() > 0 ? 0 : -1);
        RebuildToolTips();
    }
}

void CZUVIRibbonCommandsListBox::FillFromCommandIds(const std::vector<UINT>& ids, BOOL bDeep,
                                                    BOOL bSkipDefaultPanelButtons)
{
    // Ids are resolved to elements before the list is cleared. The same separator object may be
    // collected several times: with ids 5, 0, 7, 0 it supplies the second and fourth entries.
    // Without a bar only separators can be collected.
    std::vector<CZUVIBaseRibbonElement*> elements;
    for (UINT uiID : ids)
    {
        if (uiID == 0)
        {
            if (m_pSeparator != nullptr)
                elements.push_back(m_pSeparator.get());
            continue;
        }
        if (m_pRibbonBar == nullptr)
            continue;
        if (CZUVIBaseRibbonElement* pElement = m_pRibbonBar->FindByID(uiID, FALSE, TRUE))
            elements.push_back(pElement);
    }
    ResetContent();
    m_nImageWidth = 0;
    int nWidest = 0;
    for (CZUVIBaseRibbonElement* pElement : elements)
    {
        // Separators bypass the filters, so the grouping given by the ids survives even in a list
        // limited to customizable or QAT commands.
        if (!pElement->IsSeparator() && IsSkipped(pElement, bDeep, FALSE, bSkipDefaultPanelButtons))
            continue;
        // The selection is moved to the last entry before each add, and the first entry is
        // selected once the list is complete.
        SetCurSel(GetCount() - 1);
        pElement->AddToListBox(this, bDeep);
        nWidest = std::max(nWidest, int(pElement->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall).cx));
    }
    m_nImageWidth = (nWidest > 0 ? nWidest : ZUVIGlobalUtils.ScaleForDpi(16)) + ZUVIGlobalUtils.ScaleForDpi(2);
    SetCurSel(GetCount() > 0 ? 0 : -1);
    RebuildToolTips();
}

int CZUVIRibbonCommandsListBox::FindCommand(UINT uiID) const
{
    for (int i = 0; i < GetCount(); i++)
        if (CZUVIBaseRibbonElement* pElement = GetElementAt(i); pElement != nullptr && pElement->GetID() == uiID)
            return i;
    return -1;
}

CZUVIBaseRibbonElement* CZUVIRibbonCommandsListBox::GetSelectedElement() const
{
    // With no selection GetCurSel returns a negative value, which GetElementAt turns into a null
    // pointer.
    return GetElementAt(GetCurSel());
}

CZUVIBaseRibbonElement* CZUVIRibbonCommandsListBox::GetElementAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // The cast relies on every entry's item data being the element pointer itself, so entries must
    // be added through AddToListBox, not as bare strings with other data.
    return reinterpret_cast<CZUVIBaseRibbonElement*>(GetItemData(nIndex));
}

void CZUVIRibbonCommandsListBox::GetCommandIds(std::vector<UINT>& ids) const
{
    ids.clear();
    for (int i = 0; i < GetCount(); i++)
    {
        CZUVIBaseRibbonElement* pElement = GetElementAt(i);
        // Every entry yields one id, so positions match the list indexes. Commands 101 and 102
        // with a separator between them give 101, 0, 102, the form FillFromCommandIds accepts.
        ids.push_back(pElement == nullptr || pElement->IsSeparator() ? 0 : pElement->GetID());
    }
}

// Tooltips are attached by index, so this must run again after entries are added; separators get
// none.
void CZUVIRibbonCommandsListBox::RebuildToolTips()
{
    for (int i = 0; i < GetCount(); i++)
        if (CZUVIBaseRibbonElement* pElement = GetElementAt(i); pElement != nullptr && !pElement->IsSeparator())
            SetItemToolTip(i, ribbon_commands_list_box::PathToolTip(m_pRibbonBar, pElement));
    UpdateToolTips();
}

int CZUVIRibbonCommandsListBox::CalcItemHeight()
{
    CWindowDC dc(this);
    CFont* pFont = GetFont();
    // A list with no font set is measured with the stock GUI font, and the device context's former
    // font is put back before the context is released.
    HGDIOBJ hFont = pFont != nullptr ? pFont->GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT);
    const HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
    TEXTMETRIC tm{};
    ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return tm.tmHeight + ZUVIGlobalUtils.ScaleForDpi(6);
}

void CZUVIRibbonCommandsListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    CZUVIBaseRibbonElement* pElement = GetElementAt(nIndex);
    if (pElement == nullptr)
        return;
    // The row is widened to the full scroll extent first and then shifted left, so highlight and
    // text move together. With a width of 200, an extent of 300 and a scroll position of 40, a row
    // at 0 to 200 becomes -40 to 260.
    const int nExtent = GetHorizontalExtent();
    if (nExtent > rect.Width())
        rect.right = rect.left + nExtent;
    rect.OffsetRect(-GetScrollPos(SB_HORZ), 0);
    CString strText;
    GetText(nIndex, strText);
    const BOOL bSelected = GetCurSel() == nIndex;
    const BOOL bFocused = ::GetFocus() == GetSafeHwnd();
    // A selected row keeps a grey background and normal text colour while the list lacks focus, so
    // the choice stays visible.
    if (bSelected)
        pDC->FillSolidRect(rect, ::GetSysColor(bFocused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    const COLORREF clrOld =
        pDC->SetTextColor(::GetSysColor(bSelected && bFocused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (m_bTextOnly)
    {
        CRect rectText = rect;
        rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(3), 0);
        // DT_NOPREFIX prints an "&" in the name as it is instead of underlining the next letter.
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    else
        pElement->OnDrawOnList(pDC, strText, m_nImageWidth, rect, bSelected, bFocused);
    // The device context belongs to the caller, so its background mode and text colour are
    // restored.
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

void CZUVIRibbonCommandsListBox::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CZUVIListBox::OnHScroll(nSBCode, nPos, pScrollBar);
    // OnDrawItem shifts each row by the scroll position itself, so the whole window is repainted
    // once the base class has handled the scroll.
    RedrawWindow();
}
