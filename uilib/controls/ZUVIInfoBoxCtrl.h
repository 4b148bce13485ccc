#pragma once
// The information box: a static control with a caption, an icon and a link. So far only the class
// the themes fill the colours of.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIInfoBoxCtrl : public CStatic
{
    DECLARE_DYNCREATE(CZUVIInfoBoxCtrl)
};
