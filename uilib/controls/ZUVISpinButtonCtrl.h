#pragma once
// The library's themed up-down control: the system control's behaviour, the theme's arrow buttons.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVISpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNCREATE(CZUVISpinButtonCtrl)
public:
    CZUVISpinButtonCtrl() = default;
};
