#pragma once
// A button that shows a palette of icons in a gallery and in its popup.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonPaletteButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonPaletteButton)
public:
    CZUVIRibbonPaletteButton() = default;
};
