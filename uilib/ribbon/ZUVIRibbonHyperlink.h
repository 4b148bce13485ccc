#pragma once
// An underlined link text that opens its target through the shell.

#include "uilib/ribbon/ZUVIRibbonButton.h"

class CZUVIRibbonHyperlink : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonHyperlink)
public:
    CZUVIRibbonHyperlink() = default;
};
