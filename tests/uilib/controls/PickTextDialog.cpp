/*
 * Defines the runtime class through which MFC can create a PickTextDialog dynamically.
 */
#include "tests/uilib/controls/PickTextDialog.h"

IMPLEMENT_DYNCREATE(PickTextDialog, CZUVIDialog)
