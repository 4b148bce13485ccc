#pragma once
// The small dialog-launcher button in a panel's caption. The panel places it; elsewhere (on the quick
// access toolbar, in command lists) it is an ordinary button.

#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

class CZUVIRibbonPanel;

class CZUVIRibbonLaunchButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonLaunchButton)
public:
    CZUVIRibbonLaunchButton() = default;

    void SetParentPanel(CZUVIRibbonPanel* pPanel) { m_pPanel = pPanel; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    CZUVIRibbonPanel* GetParentPanel() const override { return m_pPanel; }
    void OnDraw(CDC* pDC) override;
    CZUVIBaseRibbonElement* CreateListCopy() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    void OnClick(CPoint point) override;

private:
    CZUVIRibbonPanel* m_pPanel = nullptr;
};
