/*
 * Decides which buttons a saved bar may keep and paints a button's image from a strip. The style
 * bits pick the look, but during customization the pressed, checked and highlighted looks are
 * dropped and greying marks buttons that cannot be stored.
 */
#include "uilib/bars/ZUVIToolbarButton.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIToolBarImages.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarButton, CObject)

BOOL CZUVIToolbarButton::CanBeStored() const
{
    return !ZUVIIsStandardCommandId(m_nID) && !m_bTemporary;
}

void CZUVIToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL, BOOL bGrayDisabledButtons)
{
    m_bHorz = bHorz;
    if (pImages == nullptr || !m_bImage || GetActiveImage() < 0)
        return;
    const CSize sizeImage = pImages->GetImageSize();
    // A 16-pixel image in a 23-pixel-wide rectangle starts 3 pixels in; an image larger than the
    // rectangle overhangs it on both sides.
    CPoint ptImage(rect.left + (rect.Width() - sizeImage.cx) / 2, rect.top + (rect.Height() - sizeImage.cy) / 2);
    const BOOL bPressedLook = !bCustomizeMode && (m_nStyle & (StatePressed | StateChecked)) != 0;
    if (bPressedLook && CZUVIVisualManager::GetCurrentManager()->IsPressedButtonContentShifted())
        ptImage.Offset(1, 1);
    const BOOL bDisabled = bCustomizeMode ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
    pImages->DrawInternal(pDC, ptImage.x, ptImage.y, GetActiveImage(), bHighlight && !bCustomizeMode,
                          bDisabled && bGrayDisabledButtons, (m_nStyle & StateIndeterminate) != 0);
}
