#include "uilib/frames/ZUVIOleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIOleDocIPFrameWnd, COleDocIPFrameWnd)
