#pragma once
// The popup of the command search box: the matching commands as menu entries. The keyboard stays in
// the search box, which hands the menu its navigation keys.

#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

class CZUVICommandsMenu : public CZUVIRibbonPanelMenu
{
    DECLARE_DYNAMIC(CZUVICommandsMenu)
public:
    // The entries are the search box's shown items; the menu shows copies of them as a command list.
    CZUVICommandsMenu(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& items);

    // Keys go to the menu and on to the box: the arrows move through the entries while typing
    // goes on in the box, whose edit window keeps the focus.
    BOOL GetBarOption() const override { return TRUE; }
    BOOL HasEditFocus() const override;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
