/*
 * Supplies the run-time class data by which DYNAMIC_DOWNCAST recognises the tab control.
 */
#include "uilib/controls/ZUVITabCtrl.h"

IMPLEMENT_DYNAMIC(CZUVITabCtrl, CTabCtrl)
