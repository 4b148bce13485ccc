/*
 * Gives the plain in-place frame the runtime class MFC creates it from.
 */
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIOleIPFrameWnd, COleIPFrameWnd)
