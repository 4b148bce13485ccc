#include "uilib/controls/ZUVIPropList.h"

IMPLEMENT_DYNAMIC(CZUVIProp, CObject)
IMPLEMENT_DYNAMIC(CZUVIPropList, CZUVIWnd)
