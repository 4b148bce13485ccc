/*
 * Gives the splitter bar MFC's creation by run-time class.
 */
#include "uilib/docking/ZUVISlider.h"

IMPLEMENT_DYNCREATE(CZUVISlider, CZUVIBaseControlBar)
