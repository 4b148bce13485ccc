#pragma once
// The toolbar kind of control bar: floating frames and themes tell toolbars from other bars by it.

#include "uilib/docking/panes/ZUVIControlBar.h"

class CZUVIBaseToolBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIBaseToolBar)

public:
    CZUVIBaseToolBar() = default;

    // A change of width repaints the whole bar: its buttons wrap or move.
    void OnSizeChanged(int nDelta) override;
};
