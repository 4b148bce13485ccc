/*
 * Registers the dialog pane for MFC serialization with a versionable schema.
 */
#include "uilib/docking/ZUVIDialogBar.h"

IMPLEMENT_SERIAL(CZUVIDialogBar, CZUVIDockingControlBar, VERSIONABLE_SCHEMA | 1)
