#pragma once
// One page of an Outlook-style bar: a column of large buttons on a plain background.

#include "uilib/bars/ZUVIToolBar.h"

class CZUVIOutlookBarPane : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIOutlookBarPane)

public:
    CZUVIOutlookBarPane() = default;
};
