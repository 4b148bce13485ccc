/*
 * Lets MFC create the document-object in-place frame from its runtime class.
 */
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIOleDocIPFrameWnd, COleDocIPFrameWnd)
