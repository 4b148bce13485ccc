/*
 * Draws a separator line between ribbon elements and describes it to list boxes and accessibility
 * clients. OnDraw has two paths: a short mark for Quick Access Toolbar copies, and a one-pixel
 * line across or down the middle of the element everywhere else. The second path needs a control
 * bar to pass to the theme. The orientation is the only state this class adds, and it decides
 * which way that line runs.
 */
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonSeparator, CZUVIBaseRibbonElement)

CZUVIRibbonSeparator::CZUVIRibbonSeparator(BOOL bIsHorizontal, BOOL bIsVisible) : m_bIsHorizontal(bIsHorizontal)
{
    SetVisible(bIsVisible);
}

// The size is the same in both directions, so it holds for either orientation.
CSize CZUVIRibbonSeparator::GetRegularSize(CDC*)
{
    return ZUVIGlobalUtils.ScaleForDpi(CSize(4, 4));
}

void CZUVIRibbonSeparator::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty() || !IsVisible())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (IsQATCopy())
    {
        CRect rect = m_rect;
        // The right edge is derived from the new left edge, so this order matters. For an unscaled
        // element from 10 to 14 the centre is 12 and the mark covers 11 to 13.
        rect.left = rect.CenterPoint().x - 1;
        rect.right = rect.left + ZUVIGlobalUtils.ScaleForDpi(2);
        rect.DeflateRect(0, 3);
        pTheme->OnDrawRibbonSeparator(pDC, 0, rect, FALSE);
        return;
    }
    CRect band = m_rect;
    if (m_bIsHorizontal)
    {
        band.top = band.CenterPoint().y;
        band.bottom = band.top + 1;
    }
    else
    {
        band.left = band.CenterPoint().x;
        band.right = band.left + 1;
        // A vertical line stops 5 pixels short of the element at both ends.
        band.DeflateRect(0, 5);
    }
    // The menu bar holding the separator is preferred as host; otherwise the parent window serves
    // if it is a control bar. With neither, nothing is drawn.
    CZUVIBaseControlBar* pHost = GetParentMenuBar();
    if (pHost == nullptr)
        pHost = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetParentWnd());
    if (pHost == nullptr)
        return;
    // In a menu the line starts further right, past the image margins: a margin of 3 moves it by 2
    // + 2 * 3 = 8 pixels.
    if (IsMenuItemLook() && GetParentMenuBar() != nullptr)
        band.left += 2 + 2 * pTheme->GetMenuImageMargin();
    pTheme->OnDrawSeparator(pDC, pHost, band, !m_bIsHorizontal);
}

void CZUVIRibbonSeparator::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL, BOOL)
{
    CRect rectText = rect;
    rectText.left += nTextOffset + ZUVIGlobalUtils.ScaleForDpi(3);
    rectText.right -= ZUVIGlobalUtils.ScaleForDpi(3);
    pDC->DrawText(strText, rectText, GetListTextFormat());
}

// The entry goes right below the selected one, or to the end when nothing is selected. Its item
// data is a plain pointer to this element, so the element has to outlive the list entry. Returns
// the new index, or -1 without a list.
int CZUVIRibbonSeparator::AddToListBox(CListBox* pList, BOOL)
{
    if (pList == nullptr)
        return -1;
    CString caption;
    caption.LoadString(IDS_ZUVI_RIBBON_SEPARATOR);
    const CString entry = L" " + caption;
    const int nSelected = pList->GetCurSel();
    const int nIndex = nSelected >= 0 ? pList->InsertString(nSelected + 1, entry) : pList->AddString(entry);
    pList->SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(this));
    return nIndex;
}

void CZUVIRibbonSeparator::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonSeparator, const_cast<CZUVIBaseRibbonElement*>(&src)))
        m_bIsHorizontal = pSrc->m_bIsHorizontal;
}

// The record is built from scratch instead of through the base class. A separator without text
// gets a fixed name, so it is never announced namelessly.
BOOL CZUVIRibbonSeparator::FillAccData(CWnd*, CZUVIAccessibilityRecord& data)
{
    data.ClearAccessibilityData();
    data.name = GetText().IsEmpty() ? CString(L"Separator") : GetText();
    data.role = ROLE_SYSTEM_SEPARATOR;
    data.state = m_rect.IsRectEmpty() ? STATE_SYSTEM_INVISIBLE : 0;
    return TRUE;
}
