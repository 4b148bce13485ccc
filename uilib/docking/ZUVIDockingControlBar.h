#pragma once
// A docking pane: a control bar with a caption that docks in the frame's pane layout, tabs with
// other panes, floats and auto-hides.

#include "uilib/docking/ZUVIControlBar.h"

class CZUVIDockingControlBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIDockingControlBar)

public:
    CZUVIDockingControlBar() = default;

    BOOL IsPaneKind() const override { return TRUE; }
};
