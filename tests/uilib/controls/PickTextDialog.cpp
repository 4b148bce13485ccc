#include "PickTextDialog.h"

IMPLEMENT_DYNCREATE(PickTextDialog, CZUVIDialog)
