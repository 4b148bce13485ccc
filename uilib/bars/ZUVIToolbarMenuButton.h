#pragma once
// A command bar item that owns a menu: every item of the menu bar and of popup menus, and toolbar
// buttons with a drop-down arrow.

#include "uilib/bars/ZUVIToolbarButton.h"

class CZUVIToolbarMenuButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIToolbarMenuButton)

public:
    CZUVIToolbarMenuButton() = default;
    CZUVIToolbarMenuButton(UINT nID, UINT nStyle)
    {
        m_nID = nID;
        m_nStyle = nStyle;
    }
};
