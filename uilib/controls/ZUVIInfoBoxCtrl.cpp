/*
 * Gives the information box MFC run-time type information and dynamic creation.
 */
#include "uilib/controls/ZUVIInfoBoxCtrl.h"

IMPLEMENT_DYNCREATE(CZUVIInfoBoxCtrl, CStatic)
