#include "uilib/bars/ZUVIToolbarButton.h"

IMPLEMENT_DYNCREATE(CZUVIToolbarButton, CObject)
