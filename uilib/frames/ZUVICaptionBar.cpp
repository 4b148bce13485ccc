/*
 * Gives the caption bar MFC run-time class data and dynamic creation.
 */
#include "uilib/frames/ZUVICaptionBar.h"

IMPLEMENT_DYNCREATE(CZUVICaptionBar, CZUVIControlBar)
