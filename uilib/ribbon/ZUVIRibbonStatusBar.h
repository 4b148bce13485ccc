#pragma once
// The ribbon status bar: a ribbon bar at the bottom of the frame whose elements (panes, progress
// bars, sliders) accessibility clients see as one flat list.

#include "uilib/ribbon/ZUVIRibbonBar.h"

class CZUVIRibbonStatusBar : public CZUVIRibbonBar
{
    DECLARE_DYNCREATE(CZUVIRibbonStatusBar)
public:
    CZUVIRibbonStatusBar() : CZUVIRibbonBar(FALSE) {}

    BOOL IsFlatAccessibility() const override { return TRUE; }
    BOOL IsMainRibbon() const override { return FALSE; }
};
