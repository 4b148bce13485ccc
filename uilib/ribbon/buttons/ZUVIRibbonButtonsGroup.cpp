/*
 * Keeps an ordered list of ribbon elements and makes them act as one: it measures, places and
 * draws them as a row and passes setters, notifications and searches on to them. GetRegularSize
 * adds up the item widths; once the group has its rectangle, OnAfterChangeRect gives each item its
 * own, and an empty one means hidden to both OnDraw and HitTest. Setters reach only the items
 * present when they run, so AddButton hands a newcomer part of the group's state itself. The
 * disabled image strip can be derived from the normal one.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonButtonsGroup, CZUVIBaseRibbonElement)

CZUVIRibbonButtonsGroup::~CZUVIRibbonButtonsGroup()
{
    RemoveAll();
}

// Items

void CZUVIRibbonButtonsGroup::AddButton(CZUVIBaseRibbonElement* pElem, int nIndex)
{
    // From here on the group owns pElem and will delete it, so one element must not be added
    // twice. The ribbon bar, popup menu and QAT flag are not handed over here; SetParentRibbonBar,
    // SetParentMenu and SetOnQAT give them to the items present when they run.
    if (pElem == nullptr)
        return;
    pElem->SetParentCategory(GetParentCategory());
    pElem->SetParentGroup(this);
    // Modes of 0xFFFFFFFF are replaced by the group's; any other value survives the insertion,
    // until SetApplicationModes on the group overwrites it.
    if (pElem->GetApplicationModes() == 0xFFFFFFFF)
        pElem->SetApplicationModes(GetApplicationModes());
    if (IsInMainPanel())
        pElem->SetInMainPanel(TRUE);
    // With three items, index 1 inserts before the second, while -1, 3 or 7 append.
    if (nIndex < 0 || nIndex >= GetCount())
        m_items.push_back(pElem);
    else
        m_items.insert(m_items.begin() + nIndex, pElem);
}

BOOL CZUVIRibbonButtonsGroup::RemoveButton(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    delete m_items[size_t(nIndex)];
    m_items.erase(m_items.begin() + nIndex);
    return TRUE;
}

void CZUVIRibbonButtonsGroup::RemoveAll()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        delete pItem;
    m_items.clear();
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetButton(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        AfxThrowInvalidArgException();
    return m_items[size_t(nIndex)];
}

int CZUVIRibbonButtonsGroup::GetButtonIndex(const CZUVIBaseRibbonElement* pElem) const
{
    if (pElem == nullptr)
        return -1;
    for (int i = 0; i < GetCount(); i++)
    {
        if (m_items[size_t(i)] == pElem)
            return i;
    }
    return -1;
}

// Replaces the first match, looking inside each item before going on to the next. When a direct
// item matches, the group takes ownership of pElement and deletes the old item. If FALSE comes
// back, this group has not stored pElement.
BOOL CZUVIRibbonButtonsGroup::ReplaceByID(UINT nID, CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return FALSE;
    for (CZUVIBaseRibbonElement*& pItem : m_items)
    {
        if (pItem->GetID() == nID)
        {
            // The copy has to come before the delete, since the old item is its source. pItem is a
            // reference to the slot, so the new element keeps the old position.
            pElement->CopyFrom(*pItem);
            delete pItem;
            pItem = pElement;
            return TRUE;
        }
        if (pItem->ReplaceByID(nID, pElement))
            return TRUE;
    }
    return FALSE;
}

// Where the group stands

BOOL CZUVIRibbonButtonsGroup::IsOnRibbonStatusBar() const
{
    return IsOnStatusBar();
}

BOOL CZUVIRibbonButtonsGroup::IsInPopupMenuBar() const
{
    return GetParentMenuBar() != nullptr;
}

BOOL CZUVIRibbonButtonsGroup::IsQATBelowRibbon() const
{
    if (!IsQuickAccessToolbar())
        return FALSE;
    // A quick access toolbar without a ribbon bar counts as lying below it, which gives the larger
    // vertical offset in OnAfterChangeRect.
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar == nullptr || !pBar->IsQuickAccessToolbarOnTop();
}

// Layout

CSize CZUVIRibbonButtonsGroup::GetRegularSize(CDC* pDC)
{
    // Widths add up and the tallest item sets the height. On a quick access toolbar each item also
    // gets the theme's extra size: two items of 20 x 20 with a scaled extra of 2 x 4 give 44 x 24.
    const BOOL bQAT = IsQuickAccessToolbar();
    CSize sizeExtra;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    sizeExtra = ZUVIGlobalUtils.ScaleForDpi(pTheme->GetRibbonButtonsGroupSize(sizeExtra));

    CSize size(0, 0);
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        pItem->ResetMode(TRUE);
        pItem->OnCalcTextSize(pDC);
        CSize sizeItem = pItem->GetSize(pDC);
        if (bQAT)
            sizeItem += sizeExtra;
        size.cx += sizeItem.cx;
        size.cy = std::max(size.cy, sizeItem.cy);
    }
    // Side margins belong to the whole row, so they are added once, after the loop.
    if (IsOnRibbonStatusBar())
        size.cx += ZUVIGlobalUtils.ScaleForDpi(2);
    else if (!bQAT && !IsInPopupMenuBar())
        size.cx += 2 * pTheme->GetRibbonButtonsGroupHorzMargin();
    return size;
}

void CZUVIRibbonButtonsGroup::OnAfterChangeRect(CDC* pDC)
{
    // Turns the group's rectangle into one rectangle per item, from left to right. Unlike
    // GetRegularSize, nothing here resets the mode or measures text again; GetSize is taken as it
    // stands.
    const BOOL bQAT = IsQuickAccessToolbar();
    const BOOL bStatusBar = IsOnRibbonStatusBar();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CSize sizeExtra;
    sizeExtra = ZUVIGlobalUtils.ScaleForDpi(pTheme->GetRibbonButtonsGroupSize(sizeExtra));

    // A quick access toolbar below the ribbon starts 2 pixels down, a status bar row 1. With a
    // height of 30 the toolbar is left with 30 - 1 - 2 = 27, less the extra height that
    // GetRegularSize added.
    const int nOffsetY = IsQATBelowRibbon() ? 2 : (bStatusBar ? 1 : 0);
    int nHeight = m_rect.Height() - ((bQAT || bStatusBar) ? 1 : 0) - nOffsetY;
    if (bQAT)
        nHeight -= sizeExtra.cy;

    // Takes off on each side the margin that GetRegularSize counted twice. The two conditions must
    // stay in step, or the last item could be hidden as overflow.
    CRect rectRow = m_rect;
    if (!bQAT && !bStatusBar && !IsInPopupMenuBar())
        rectRow.DeflateRect(pTheme->GetRibbonButtonsGroupHorzMargin(), 0);
    int x = rectRow.left + (bQAT ? 2 : 0);

    // The quick access toolbar keeps room for its customize button at the end.
    CZUVIBaseRibbonElement* pReserved = bQAT && !m_items.empty() ? m_items.back() : nullptr;
    // Moving the right edge makes the other items stop short of the last one. In a row from 0 to
    // 200 with a 12 pixel button, right becomes 188 and the button takes 188 to 200.
    if (pReserved != nullptr && !m_rect.IsRectEmpty())
        rectRow.right -= pReserved->GetSize(pDC).cx;

    BOOL bOverflow = FALSE;
    for (size_t i = 0; i < m_items.size(); i++)
    {
        CZUVIBaseRibbonElement* pItem = m_items[i];
        const CZUVIRibbonBar* pItemBar = pItem->GetParentRibbonBar();
        pItem->SetShownInGroup(pItemBar == nullptr || pItemBar->IsButtonsGroupFramed(this));
        // An empty group rectangle hides every item. The continue also skips the position flags
        // below, which keep their earlier values.
        if (m_rect.IsRectEmpty())
        {
            pItem->SetRect(CRect());
            pItem->OnAfterChangeRect(pDC);
            continue;
        }
        pItem->SetParentCategory(GetParentCategory());
        const CSize sizeItem = pItem->GetSize(pDC);
        int nItemHeight = nHeight;
        int nCentre = 0;
        // An item without menu look keeps its own height if it fits, and is centred: 16 in a row
        // of 22 gives an offset of (22 - 16) / 2 = 3. Other items take the row height, the
        // reserved one a pixel less.
        if (!pItem->CanShowInMenuLook() && sizeItem.cy <= nHeight)
        {
            nItemHeight = sizeItem.cy;
            nCentre = (nHeight - sizeItem.cy) / 2;
        }
        else if (pItem == pReserved)
        {
            nItemHeight = nHeight - 1;
        }
        const int nTop = rectRow.top + (pItem == pReserved ? 0 : nOffsetY) + nCentre;
        CRect rectItem(x, nTop, x + sizeItem.cx, nTop + nItemHeight);

        if (pItem == pReserved)
        {
            rectItem.OffsetRect(rectRow.right - rectItem.left, 0);
        }
        else if (rectItem.right > rectRow.right || (bOverflow && pItem->IsSeparator()))
        {
            // What does not fit is hidden; a later narrower item may still fit.
            bOverflow = TRUE;
            // x does not advance for a hidden item. With the right edge at 100 and x at 80, a 30
            // wide item is hidden, but a 20 wide one after it takes 80 to 100. Separators after
            // the first hidden item are hidden even where they would fit.
            rectItem.SetRectEmpty();
        }
        if (!rectItem.IsRectEmpty() && pItem != pReserved)
            x += sizeItem.cx + (bQAT ? sizeExtra.cx : 0);

        pItem->SetRect(rectItem);
        pItem->OnAfterChangeRect(pDC);
        // Positions go by index and count hidden items, so the last item is marked last even if it
        // was emptied above.
        const BOOL bLast = i + 1 == m_items.size();
        if (i == 0)
            pItem->SetLocationInGroup(bLast ? GroupLocationSingle : GroupLocationFirst);
        else
            pItem->SetLocationInGroup(bLast ? GroupLocationLast : GroupLocationMiddle);
    }
}

void CZUVIRibbonButtonsGroup::SetPreferredSize(CSize size)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetPreferredSize(size);
}

// Drawing

void CZUVIRibbonButtonsGroup::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    // The theme paints the group before the items are drawn over it, and may return a text colour
    // for them. With COLORREF(-1) the colour of the device context is neither changed nor
    // restored.
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonButtonsGroup(pDC, this, m_rect);
    const COLORREF clrSaved = pDC->GetTextColor();
    if (clrText != COLORREF(-1))
        pDC->SetTextColor(clrText);
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (!pItem->GetRect().IsRectEmpty())
            DrawItem(pDC, pItem);
    }
    if (clrText != COLORREF(-1))
        pDC->SetTextColor(clrSaved);
}

void CZUVIRibbonButtonsGroup::DrawItem(CDC* pDC, CZUVIBaseRibbonElement* pItem)
{
    // Text is hidden by emptying it for one OnDraw call, so strText has to be taken before that
    // and put back after it. An item whose small image is 0 x 0 keeps its text even in an
    // image-only group.
    const BOOL bHideText = IsImageOnly() && pItem->GetImageSize(RibbonImageSmall) != CSize(0, 0);
    const CString strText = pItem->GetText();

    if (bHideText)
        pItem->SetText(_T(""));
    pItem->OnDraw(pDC);
    if (bHideText)
        pItem->SetText(strText);
}

CSize CZUVIRibbonButtonsGroup::GetStripImageSize() const
{
    if (m_images.GetCount() <= 0)
        return CSize(0, 0);
    return m_images.GetImageSize();
}

// The disabled strip is tried first, then the hot one, then the normal one. nImageIndex is the
// same for all three, so the strips must hold their images in the same order.
void CZUVIRibbonButtonsGroup::DrawItemImage(CDC* pDC, const CRect& rect, CZUVIBaseRibbonElement* pItem, int nImageIndex)
{
    const BOOL bDisabled = pItem->IsDisabled();
    CZUVIToolBarImages* pStrip = &m_images;
    if (bDisabled && m_disabledImages.GetCount() > 0)
        pStrip = &m_disabledImages;
    else if (pItem->IsHighlighted() && m_hotImages.GetCount() > 0)
        pStrip = &m_hotImages;
    if (pStrip->GetCount() <= 0)
        return;

    // A strip of the user's own disabled images needs no disabled effect.
    const BOOL bDisabledEffect = bDisabled && (m_disabledImages.GetCount() <= 0 || m_bGrayImagesMade);
    CZUVIImageDrawState state;
    if (!pStrip->PrepareDrawImage(state))
        return;
    pStrip->DrawInternal(pDC, rect.left + 1, rect.top, nImageIndex, FALSE, bDisabledEffect, FALSE, FALSE, FALSE, 255);
    pStrip->EndDrawImage(state);
}

// Derives the disabled strip from the normal one. Once that strip is filled, later calls return at
// once, so it does not follow later changes to m_images. It needs a category, which is why both
// SetParentRibbonBar and SetParentCategory try it.
void CZUVIRibbonButtonsGroup::MakeGrayImages()
{
    if (m_disabledImages.GetCount() > 0 || m_images.GetCount() <= 0)
        return;
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    if (pCategory == nullptr || !pCategory->GetBarOption())
        return;
    m_images.CopyTo(m_disabledImages);
    m_disabledImages.GrayImages(1.0, 1);
    // Marks the strip as derived, so that DrawItemImage still applies the disabled effect, which
    // it leaves out for a strip supplied from outside.
    m_bGrayImagesMade = TRUE;
}

// Setters passed on to the items

void CZUVIRibbonButtonsGroup::SetParentRibbonBar(CZUVIRibbonBar* pBar)
{
    CZUVIBaseRibbonElement::SetParentRibbonBar(pBar);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetParentRibbonBar(pBar);
    MakeGrayImages();
}

void CZUVIRibbonButtonsGroup::SetParentCategory(CZUVIRibbonCategory* pCategory)
{
    CZUVIBaseRibbonElement::SetParentCategory(pCategory);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetParentCategory(pCategory);
    MakeGrayImages();
}

void CZUVIRibbonButtonsGroup::SetApplicationModes(DWORD dwModes, BOOL bRecursive)
{
    CZUVIBaseRibbonElement::SetApplicationModes(dwModes, bRecursive);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetApplicationModes(dwModes, bRecursive);
}

void CZUVIRibbonButtonsGroup::SetOnQAT(BOOL bSet)
{
    CZUVIBaseRibbonElement::SetOnQAT(bSet);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetOnQAT(bSet);
}

void CZUVIRibbonButtonsGroup::SetInMainPanel(BOOL bSet)
{
    CZUVIBaseRibbonElement::SetInMainPanel(bSet);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetInMainPanel(bSet);
}

void CZUVIRibbonButtonsGroup::SetCustom(BOOL bSet)
{
    CZUVIBaseRibbonElement::SetCustom(bSet);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetCustom(bSet);
}

void CZUVIRibbonButtonsGroup::SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar)
{
    CZUVIBaseRibbonElement::SetParentMenu(pMenuBar);
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->SetParentMenu(pMenuBar);
}

void CZUVIRibbonButtonsGroup::SetOriginal(CZUVIBaseRibbonElement* pOriginal)
{
    CZUVIBaseRibbonElement::SetOriginal(pOriginal);
    // Originals are paired by index, so both groups must hold the same number of items in the same
    // order. With 3 against 4, no item is touched.
    auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, pOriginal);
    if (pSource == nullptr || pSource->GetCount() != GetCount())
        return;
    for (size_t i = 0; i < m_items.size(); i++)
        m_items[i]->SetOriginal(pSource->m_items[i]);
}

// Makes a deep copy: the group's items are deleted, then new ones are created and filled from the
// source. src must be a different group, since RemoveAll would otherwise delete the items about to
// be read. A source that is not a group passes on only the base state, and the items stay.
void CZUVIRibbonButtonsGroup::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSource == nullptr)
        return;
    RemoveAll();
    for (CZUVIBaseRibbonElement* pSourceItem : pSource->m_items)
    {
        // An item whose class cannot be created dynamically is left out. The copy then has fewer
        // items than its source, and SetOriginal will not pair them.
        auto* pItem = DYNAMIC_DOWNCAST(CZUVIBaseRibbonElement, pSourceItem->GetRuntimeClass()->CreateObject());
        if (pItem == nullptr)
            continue;
        pItem->CopyFrom(*pSourceItem);
        AddButton(pItem);
    }
    const_cast<CZUVIToolBarImages&>(pSource->m_images).CopyTo(m_images);
    const_cast<CZUVIToolBarImages&>(pSource->m_hotImages).CopyTo(m_hotImages);
    const_cast<CZUVIToolBarImages&>(pSource->m_disabledImages).CopyTo(m_disabledImages);
    m_bGrayImagesMade = pSource->m_bGrayImagesMade;
}

// Forwarding to every item

void CZUVIRibbonButtonsGroup::OnShow(BOOL bShow)
{
    // The forwarders from OnShow to CollectIDs do not call the base version, so the base class's
    // own handling does not run for the group. Items hidden by the layout are included.
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnShow(bShow);
}

void CZUVIRibbonButtonsGroup::OnCalcTextSize(CDC* pDC)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnCalcTextSize(pDC);
}

void CZUVIRibbonButtonsGroup::OnThemeChanged()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnThemeChanged();
}

void CZUVIRibbonButtonsGroup::OnFontChanged()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnFontChanged();
}

void CZUVIRibbonButtonsGroup::OnAddToQAT()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnAddToQAT();
}

void CZUVIRibbonButtonsGroup::OnChangeVisualManager()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnChangeVisualManager();
}

void CZUVIRibbonButtonsGroup::UpdateChildCtrl()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->UpdateChildCtrl();
}

void CZUVIRibbonButtonsGroup::ResetImages()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->ResetImages();
}

void CZUVIRibbonButtonsGroup::OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHandler);
}

void CZUVIRibbonButtonsGroup::AddKeyTips(std::vector<CZUVIRibbonKeyTip*>& keyTips)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->AddKeyTips(keyTips);
}

// Each item adds its own matches; the group does not add itself, even if its own ID is nID.
void CZUVIRibbonButtonsGroup::GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->GetElementsByID(nID, elements);
}

void CZUVIRibbonButtonsGroup::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->GetVisibleElements(elements);
}

void CZUVIRibbonButtonsGroup::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                                                DWORD dwFlags)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->GetElementsByName(lpszName, elements, dwFlags);
}

void CZUVIRibbonButtonsGroup::CollectIDs(std::vector<UINT>& ids)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pItem->CollectIDs(ids);
}

// Searches over the items

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::HitTest(CPoint point)
{
    // Returns the direct item without looking inside it. PtInRect leaves out the right and bottom
    // edges: with neighbours at 0 to 20 and 20 to 40, x = 20 hits the second. Emptied items cannot
    // be hit.
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (pItem->GetRect().PtInRect(point))
            return pItem;
    }
    return nullptr;
}

// Items are asked before the base class, so a match among them comes first. The searches below
// have no such fallback and return null.
CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::Find(const CZUVIBaseRibbonElement* pElement)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->Find(pElement))
            return pFound;
    }
    return CZUVIBaseRibbonElement::Find(pElement);
}

// The first item to report a match wins, so a duplicate ID further along is not reached. The
// group's own ID is not tested.
CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::FindByID(UINT nID)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByID(nID))
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::FindByIDNonCustom(UINT nID)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByIDNonCustom(nID))
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::FindByData(DWORD_PTR dwData)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByData(dwData))
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::FindByOriginal(const CZUVIBaseRibbonElement* pOriginal)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByOriginal(pOriginal))
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetPressed()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->GetPressed())
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetDroppedDown()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->GetDroppedDown())
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetHighlighted()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->GetHighlighted())
            return pFound;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetFocused()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (CZUVIBaseRibbonElement* pFound = pItem->GetFocused())
            return pFound;
    }
    return nullptr;
}

// If an item's stop is hidden, the search moves on to the next item and does not ask the same one
// for another.
CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetFirstTabStop()
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        CZUVIBaseRibbonElement* pStop = pItem->GetFirstTabStop();
        if (pStop != nullptr && !pStop->IsHidden())
            return pStop;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButtonsGroup::GetLastTabStop()
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    {
        CZUVIBaseRibbonElement* pStop = (*it)->GetLastTabStop();
        if (pStop != nullptr && !pStop->IsHidden())
            return pStop;
    }
    return nullptr;
}

BOOL CZUVIRibbonButtonsGroup::MatchesSearch(CZUVIRibbonSearchRequest& request)
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (pItem->MatchesSearch(request))
            return TRUE;
    }
    return FALSE;
}

// One item that may not go there keeps the whole group out; an empty group may go.
BOOL CZUVIRibbonButtonsGroup::CanBeInQAT() const
{
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (!pItem->CanBeInQAT())
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIRibbonButtonsGroup::DrawsGroupBorder() const
{
    return m_items.empty() ? FALSE : m_items.back()->DrawsGroupBorder();
}

// Adds every item but returns only the last one's result, or -1 for an empty group.
int CZUVIRibbonButtonsGroup::AddToListBox(CListBox* pList, BOOL bDeep)
{
    int nResult = -1;
    for (CZUVIBaseRibbonElement* pItem : m_items)
        nResult = pItem->AddToListBox(pList, bDeep);
    return nResult;
}

// All items go under the same parent row, with no row for the group itself. The last item's result
// is returned, null if there are no items.
CZUVIGridRow* CZUVIRibbonButtonsGroup::AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow)
{
    CZUVIGridRow* pResult = nullptr;
    for (CZUVIBaseRibbonElement* pItem : m_items)
        pResult = pItem->AddToTree(pGrid, pParentRow);
    return pResult;
}

BOOL CZUVIRibbonButtonsGroup::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    // The base call comes first because the role is then replaced by toolbar. This happens even
    // when the base returns FALSE.
    const BOOL bFilled = CZUVIBaseRibbonElement::FillAccData(pHost, data);
    data.role = ROLE_SYSTEM_TOOLBAR;
    return bFilled;
}
