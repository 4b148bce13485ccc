#pragma once
// The "Visual Studio 2010" look: a dark blue dotted background behind every bar, tab strip and
// splitter of the main frame, with light captions, tabs and menus over it.

#include "uilib/themes/ZUVIVisualManagerVS2008.h"

class CZUVIVisualManagerVS2010 : public CZUVIVisualManagerVS2008
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2010)

public:
    explicit CZUVIVisualManagerVS2010(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2010() override;
};
