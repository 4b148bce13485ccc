/*
 * Supplies the run-time class data by which DYNAMIC_DOWNCAST recognises the scroll bar.
 */
#include "uilib/controls/ZUVIScrollBar.h"

IMPLEMENT_DYNAMIC(CZUVIScrollBar, CScrollBar)
