/*
 * Turns clicks and held presses on a category's scroll button into scroll steps of the parent
 * category. Direction and axis are two flags on the button, while the offset and the layout belong
 * to the category, which also gives the button an empty rectangle when there is nothing to scroll
 * to. Drawing, hovering and scrolling all treat that empty rectangle as not shown.
 */
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCategoryScroll, CZUVIRibbonButton)

BOOL CZUVIRibbonCategoryScroll::OnAutoRepeat()
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    if (GetRect().IsRectEmpty() || pCategory == nullptr)
        return FALSE;
    // Passes no distance, so the category takes its default step. The result tells whether the
    // offset moved.
    return m_bIsVertical ? pCategory->ScrollVert(m_bIsLeft) : pCategory->ScrollHorz(m_bIsLeft);
}

void CZUVIRibbonCategoryScroll::OnClick(CPoint)
{
    OnAutoRepeat();
}

void CZUVIRibbonCategoryScroll::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // The source may be another kind of element, in which case just the base part is copied.
    if (const auto* pScroll = DYNAMIC_DOWNCAST(CZUVIRibbonCategoryScroll, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_bIsLeft = pScroll->m_bIsLeft;
        m_bIsVertical = pScroll->m_bIsVertical;
    }
}

void CZUVIRibbonCategoryScroll::OnDraw(CDC* pDC)
{
    if (!GetRect().IsRectEmpty())
        CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCategoryScroll(pDC, this);
}

void CZUVIRibbonCategoryScroll::OnMouseMove(CPoint point)
{
    if (GetRect().IsRectEmpty())
    {
        SetHighlighted(FALSE);
        return;
    }
    const BOOL bHot = GetRect().PtInRect(point);
    // Repainting only on a change avoids flicker while the mouse moves within the button.
    if (bHot == IsHighlighted())
        return;
    SetHighlighted(bHot);
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    CWnd* pWnd = pCategory != nullptr && pCategory->GetParentMenuBar() != nullptr
                     ? static_cast<CWnd*>(pCategory->GetParentMenuBar())
                     : GetParentRibbonBar();
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->RedrawWindow(GetRect(), nullptr, RDW_INVALIDATE | RDW_ERASE);
    Redraw();
}
