#pragma once
// The search box of the application menu's bottom row: a ribbon edit in search mode whose width the
// menu sets exactly, so the display's scale is not applied to it again.

#include "uilib/ribbon/ZUVIRibbonEdit.h"

class CZUVIRibbonSearchBox : public CZUVIRibbonEdit
{
    DECLARE_DYNCREATE(CZUVIRibbonSearchBox)
public:
    CZUVIRibbonSearchBox();
};
