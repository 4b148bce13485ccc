#include "uilib/controls/ZUVIHeaderCtrl.h"

IMPLEMENT_DYNAMIC(CZUVIHeaderCtrl, CHeaderCtrl)
