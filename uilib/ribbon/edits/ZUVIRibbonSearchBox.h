#pragma once
// The search box of the application menu's bottom row: a ribbon edit in search mode whose width the
// menu sets exactly, so the display's scale is not applied to it again. Its text makes the menu
// list the matching ribbon commands; Up, Down and Enter go to those results.

#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"

class CZUVIRibbonMainPanel;

class CZUVIRibbonSearchBox : public CZUVIRibbonEdit
{
    DECLARE_DYNCREATE(CZUVIRibbonSearchBox)
public:
    CZUVIRibbonSearchBox();

    BOOL OnKeyDown(UINT nChar) override;
    BOOL OnEditChange() override;

private:
    CZUVIRibbonMainPanel* MenuPanel() const;
};
