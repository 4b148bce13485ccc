#pragma once
// The library's MDI child frame: the platform's MDI child with its own frame implementation and
// its own dock manager for bars docked inside the child.

#include "platform/mfc/MfcFrame.h"

class CZUVIMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CZUVIMDIChildWnd)

public:
    CZUVIMDIChildWnd() = default;
};
