/*
 * Supplies the runtime class information that lets MFC create the progress bar dynamically.
 */
#include "uilib/controls/ZUVIProgressCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIProgressCtrl, CProgressCtrl)
