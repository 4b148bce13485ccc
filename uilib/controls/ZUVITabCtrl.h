#pragma once
// The common tab control painted by the current theme. So far only the class the themes take; they
// read the window's own styles and its parent.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVITabCtrl : public CTabCtrl
{
    DECLARE_DYNAMIC(CZUVITabCtrl)
};
