#pragma once
// The library's scroll bar control. So far only the class the themes take its parts' drawing for;
// they read the window's own styles.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIScrollBar : public CScrollBar
{
    DECLARE_DYNAMIC(CZUVIScrollBar)
};
