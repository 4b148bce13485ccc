#pragma once
// The last item of a personalised popup menu: it expands the menu to all its commands.

#include "uilib/bars/ZUVIToolbarMenuButton.h"

class CZUVIShowAllButton : public CZUVIToolbarMenuButton
{
    DECLARE_DYNCREATE(CZUVIShowAllButton)

public:
    CZUVIShowAllButton() = default;
};
