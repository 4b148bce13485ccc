#include "uilib/frames/ZUVIOleIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIOleIPFrameWnd, COleIPFrameWnd)
