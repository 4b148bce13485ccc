#pragma once
// One file of the application menu's recent-files list: its command part opens the file, its menu part is the pin.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonRecentFilesButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonRecentFilesButton)
public:
    CZUVIRibbonRecentFilesButton() = default;
};
