/*
 * Adds to the ribbon button a link back to its panel, which the panel sets in its own constructor.
 */
#pragma once
// The small dialog-launcher button in a panel's caption.

#include "uilib/ribbon/ZUVIRibbonButton.h"

// Declared only, since the panel's header includes this one.
class CZUVIRibbonPanel;

class CZUVIRibbonLaunchButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonLaunchButton)
public:
    CZUVIRibbonLaunchButton() = default;

    CZUVIRibbonPanel* GetParentPanel() const { return m_pPanel; }
    void SetParentPanel(CZUVIRibbonPanel* pPanel) { m_pPanel = pPanel; }

private:
    // Not owned: the panel holds this button as a member and so outlives it.
    CZUVIRibbonPanel* m_pPanel = nullptr;
};
