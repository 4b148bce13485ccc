#pragma once
// The tab of a category on the ribbon's tab row; its parent category is the category it shows.

#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

class CZUVIRibbonTab : public CZUVIBaseRibbonElement
{
    DECLARE_DYNAMIC(CZUVIRibbonTab)
public:
    CZUVIRibbonTab() = default;
};
