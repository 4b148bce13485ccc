#include "uilib/frames/ZUVIMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CZUVIMDIChildWnd, CMDIChildWnd)
