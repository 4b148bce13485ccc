/*
 * Registers the class so that it can be created from its run-time class data.
 */
#include "uilib/controls/ZUVISpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CZUVISpinButtonCtrl, CSpinButtonCtrl)
