/*
 * Lets MFC create this theme by runtime class, passing bTemporary on to the 2008 theme.
 */
#include "uilib/themes/ZUVIVisualManagerVS2010.h"

IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2010, CZUVIVisualManagerVS2008)

CZUVIVisualManagerVS2010::CZUVIVisualManagerVS2010(BOOL bTemporary) : CZUVIVisualManagerVS2008(bTemporary) {}

CZUVIVisualManagerVS2010::~CZUVIVisualManagerVS2010() = default;
