#pragma once
// A static text in a panel, on the status bar or as a caption row inside menus.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonLabel : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonLabel)
public:
    CZUVIRibbonLabel() = default;
};
