/*
 * Draws the arrow from the bar's image or from a grey copy of it, chosen by the theme's text
 * colour and the split rectangle, and closes the backstage view on a click. The grey copy is made
 * at its first use and kept.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageCloseButton.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBackstageCloseButton, CZUVIRibbonButton)

CZUVIRibbonBackstageCloseButton::CZUVIRibbonBackstageCloseButton(CZUVIToolBarImages* pImages) : m_pImages(pImages) {}

CZUVIToolBarImages& CZUVIRibbonBackstageCloseButton::GreyImages()
{
    if (m_imagesGrey.GetCount() == 0 && m_pImages != nullptr && m_pImages->GetCount() > 0)
    {
        m_pImages->CopyTo(m_imagesGrey);
        m_imagesGrey.MapColor(RGB(255, 255, 255), RGB(0x7F, 0x7F, 0x7F));
    }
    return m_imagesGrey;
}

void CZUVIRibbonBackstageCloseButton::DrawImage(CDC* pDC, CZUVIToolBarImages& images, const CRect& rectClip)
{
    if (images.GetCount() == 0)
        return;
    CZUVIClipSelector clip(*pDC);
    // An empty rectangle means no clipping, so the whole image is drawn.
    if (!rectClip.IsRectEmpty())
        clip.SelectRect(rectClip);
    images.Draw(pDC, GetRect(), 0, 1, 1, RECT{0, 0, 0, 0}, IsHighlighted() ? 127 : 255);
}

void CZUVIRibbonBackstageCloseButton::OnDraw(CDC* pDC)
{
    const CRect rect = GetRect();
    if (rect.IsRectEmpty() || m_pImages == nullptr)
        return;
    if (CZUVIDrawManager::IsDarkColor(CZUVIVisualManager::GetCurrentManager()->GetRibbonAreaTextColor()))
    {
        DrawImage(pDC, GreyImages(), CRect());
        return;
    }
    DrawImage(pDC, *m_pImages, m_rectSplit);
    if (m_rectSplit.IsRectEmpty())
        return;
    // Right of the split the grey copy takes over: for a button from 0 to 40 with the split ending
    // at 30, it covers 30 to 40.
    const CRect rectRight(m_rectSplit.right, rect.top, rect.right, rect.bottom);
    if (!rectRight.IsRectEmpty())
        DrawImage(pDC, GreyImages(), rectRight);
}

void CZUVIRibbonBackstageCloseButton::OnClick(CPoint)
{
    // The highlight and the press are cleared first, so the button does not keep them once the
    // view is closed.
    SetHighlighted(FALSE);
    SetPressed(FALSE);
    if (CZUVIRibbonBar* pBar = GetParentRibbonBar())
        pBar->CloseBackstageView();
}
