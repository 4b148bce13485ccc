#pragma once
// The application button at the left end of the tab row; it opens the application menu.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonMainButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonMainButton)
public:
    CZUVIRibbonMainButton() = default;
};
