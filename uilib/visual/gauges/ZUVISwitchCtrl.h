#pragma once
// The window that hosts one switch with a focus frame: while the window has the keyboard focus
// the switch outlines itself with its dashed focus line and answers that it is focused.

#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

class CZUVISwitchImpl;

class CZUVISwitchCtrl : public CZUVIVisualCtrl
{
    DECLARE_DYNCREATE(CZUVISwitchCtrl)

public:
    CZUVISwitchCtrl();

    CZUVISwitchImpl* GetSwitch() const;
};
