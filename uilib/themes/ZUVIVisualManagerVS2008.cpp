/*
 * Lets MFC create this theme by runtime class, passing bTemporary on to the 2005 theme.
 */
#include "uilib/themes/ZUVIVisualManagerVS2008.h"

IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2008, CZUVIVisualManagerVS2005)

CZUVIVisualManagerVS2008::CZUVIVisualManagerVS2008(BOOL bTemporary) : CZUVIVisualManagerVS2005(bTemporary) {}

CZUVIVisualManagerVS2008::~CZUVIVisualManagerVS2008() = default;
