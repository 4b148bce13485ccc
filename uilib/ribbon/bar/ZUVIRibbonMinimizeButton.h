#pragma once
// The button at the right end of the tab row that minimises and restores the ribbon.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonMinimizeButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonMinimizeButton)
public:
    explicit CZUVIRibbonMinimizeButton(CZUVIRibbonBar* pRibbon = nullptr);

    CSize GetImageSize(RibbonImageType type) const override;
    BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;

private:
    CZUVIRibbonBar* m_pRibbon;
};
