/*
 * Draws the ribbon's minimise button through the visual manager, which supplies both the image
 * size and the glyph, and gives it a tooltip that names the Ctrl+F1 shortcut.
 */
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"

#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "resources/uilib/uilib_res.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonMinimizeButton, CZUVIRibbonButton)

CZUVIRibbonMinimizeButton::CZUVIRibbonMinimizeButton(CZUVIRibbonBar* pRibbon) : m_pRibbon(pRibbon)
{
    SetParentRibbonBar(pRibbon);
    SetTabRowElement(TRUE);
    SetID(UINT(-1));
    CString strTip;
    {
        // The resource object lives only for this block, so it is gone as soon as the text has
        // been loaded.
        CZUVILocalResource localResource;
        strTip.LoadString(IDS_ZUVI_RIBBON_MINIMIZE);
    }
    ACCEL accel{FVIRTKEY | FCONTROL, VK_F1, 0};
    CString strKey;
    CZUVIKeyHelper(&accel).Format(strKey);
    SetToolTipText(strTip + L" (" + strKey + L")");
}

CSize CZUVIRibbonMinimizeButton::GetImageSize(RibbonImageType) const
{
    CSize size;
    return CZUVIVisualManager::GetCurrentManager()->GetRibbonMinimizeButtonImageSize(size);
}

BOOL CZUVIRibbonMinimizeButton::DrawImage(CDC* pDC, RibbonImageType, CRect rectImage)
{
    if (rectImage.IsRectEmpty())
        return FALSE;
    // A button made without a ribbon is drawn as if the ribbon were not minimised.
    const BOOL bMinimized = m_pRibbon != nullptr && m_pRibbon->IsMinimized();
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonMinimizeButtonImage(pDC, this, bMinimized);
    return TRUE;
}
