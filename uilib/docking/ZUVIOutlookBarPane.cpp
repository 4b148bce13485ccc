/*
 * Registers the page class for MFC serialization; its behaviour is the toolbar's.
 */
#include "uilib/docking/ZUVIOutlookBarPane.h"

IMPLEMENT_SERIAL(CZUVIOutlookBarPane, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)
