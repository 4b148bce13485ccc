#pragma once
// The "Visual Studio 2008" look: the 2005 look with the explorer-bar palette and themed tabs.

#include "uilib/themes/ZUVIVisualManagerVS2005.h"

class CZUVIVisualManagerVS2008 : public CZUVIVisualManagerVS2005
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2008)

public:
    explicit CZUVIVisualManagerVS2008(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2008() override;
};
