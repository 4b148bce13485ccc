/*
 * Paints the gallery and lays out the text of its items. A gallery shown as a grid draws its frame
 * and then lets its icons draw themselves; an item icon calls back into OnDrawPaletteIcon for its
 * picture and, in list mode, its title and description. GetIconTextSize and DrawIconText form a
 * pair: an icon sizes itself with the first and is painted with the second, so their fonts and
 * margins must stay in step.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

#include <algorithm>

void CZUVIRibbonPaletteButton::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    if (IsButtonMode())
    {
        CZUVIRibbonButton::OnDraw(pDC);
        return;
    }
    // The frame goes first so that the icons paint over it. A 100 by 60 rectangle at the origin
    // gives a frame with left 1, top 3, right 97 and bottom 57.
    CRect rectBorder = m_rect;
    rectBorder.DeflateRect(1, 3);
    rectBorder.right -= 2;
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonPaletteBorder(pDC, this, rectBorder);
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->OnDraw(pDC);
}

void CZUVIRibbonPaletteButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex,
                                                 CZUVIRibbonPaletteIcon* pIcon, COLORREF clrText)
{
    // Outside list mode an owner-drawn gallery paints nothing here and leaves the picture to an
    // override. In list mode it goes on, because the text is still needed.
    if (m_bIsOwnerDraw && !m_bIsListMode)
        return;
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(4);
    CRect rectImage = rectIcon;
    // Takes off the same scaled margin that the icon's GetRegularSize adds around the item;
    // small-icon mode has it in neither place.
    if (!m_bSmallIcons)
        rectImage.DeflateRect(nMargin, nMargin);
    const CSize sizeIcon = GetIconSize();
    // An index outside the image list skips only the picture; list mode still draws the text.
    if (nIconIndex >= 0 && nIconIndex < m_imagesPalette.GetCount())
    {
        CPoint ptImage = rectImage.TopLeft();
        if (m_bIsListMode && pIcon != nullptr)
        {
            ptImage.x = rectIcon.left + ZUVIGlobalUtils.ScaleForDpi(int(pIcon->GetMargins().cx)) / 2;
            ptImage.y = rectIcon.top + (rectIcon.Height() - sizeIcon.cy) / 2;
        }
        const BOOL bDisabled = IsDisabled() || (pIcon != nullptr && pIcon->IsDisabled());
        CZUVIImageDrawState state;
        if (m_imagesPalette.PrepareDrawImage(state))
        {
            m_imagesPalette.DrawInternal(pDC, ptImage.x, ptImage.y, nIconIndex, FALSE, bDisabled);
            m_imagesPalette.EndDrawImage(state);
        }
    }
    if (!m_bIsListMode || pIcon == nullptr)
        return;
    CRect rectText = rectIcon;
    // With no DPI scaling, a 16 pixel image and a horizontal margin of 4, the image starts 2
    // pixels from the left edge and the text at 16 + 3 * 4 = 28.
    rectText.left += sizeIcon.cx + 3 * ZUVIGlobalUtils.ScaleForDpi(int(pIcon->GetMargins().cx));
    CZUVITextColorSelector color(*pDC, clrText);
    DrawIconText(pDC, pIcon, rectText);
}

CString CZUVIRibbonPaletteButton::GetIconTitle(const CZUVIRibbonPaletteIcon* pIcon) const
{
    return pIcon->GetText().IsEmpty() ? GetIconLabel(pIcon) : pIcon->GetText();
}

CSize CZUVIRibbonPaletteButton::GetIconTextSize(CDC* pDC, const CZUVIRibbonPaletteIcon* pIcon) const
{
    const CString title = GetIconTitle(pIcon);
    // The qualified call reads the description stored in the element itself. The icon's own
    // override would ask the gallery instead.
    const CString description = pIcon->CZUVIBaseRibbonElement::GetDescription();
    const int nVertMargin = pIcon->GetMargins().cy;
    if (description.IsEmpty())
    {
        const CSize size = pDC->GetTextExtent(title);
        return CSize(size.cx, size.cy + 2 * nVertMargin);
    }
    CSize sizeTitle;
    {
        CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.boldFont);
        sizeTitle = pDC->GetTextExtent(title);
    }
    const CSize sizeDescription = pDC->GetTextExtent(description);
    // A title 15 high, a description 13 high and a margin of 2 give 15 + 4 + 13 = 32. DrawIconText
    // fills the same height: title from 2 to 17, description from 19 to 32.
    return CSize(std::max(sizeTitle.cx, sizeDescription.cx), sizeTitle.cy + 2 * nVertMargin + sizeDescription.cy);
}

void CZUVIRibbonPaletteButton::DrawIconText(CDC* pDC, const CZUVIRibbonPaletteIcon* pIcon, CRect rect) const
{
    const CString title = GetIconTitle(pIcon);
    const CString description = pIcon->CZUVIBaseRibbonElement::GetDescription();
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    if (description.IsEmpty())
    {
        pDC->DrawText(title, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        return;
    }
    const int nVertMargin = pIcon->GetMargins().cy;
    CRect rectTitle = rect;
    rectTitle.top += nVertMargin;
    {
        CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.boldFont);
        rectTitle.bottom = rectTitle.top + pDC->GetTextExtent(title).cy;
        pDC->DrawText(title, rectTitle, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    CRect rectDescription = rect;
    rectDescription.top = rectTitle.bottom + nVertMargin;
    pDC->DrawText(description, rectDescription, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
