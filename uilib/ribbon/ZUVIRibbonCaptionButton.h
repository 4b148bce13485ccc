#pragma once
// A system button (minimise, maximise, restore, close) on the ribbon's caption or tab row; its
// command id is the system command it sends.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonCaptionButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionButton)
public:
    CZUVIRibbonCaptionButton() = default;

    // Drawn on a light background, so its glyph needs the darker variants.
    BOOL IsLightBackground() const { return m_bLightBackground; }
    void SetLightBackground(BOOL bSet) { m_bLightBackground = bSet; }

private:
    BOOL m_bLightBackground = FALSE;
};
