/*
 * Lets MFC create the theme by runtime class; construction passes bTemporary to the base.
 */
#include "uilib/themes/ZUVIVisualManagerVS2005.h"

IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2005, CZUVIVisualManager2003)

CZUVIVisualManagerVS2005::CZUVIVisualManagerVS2005(BOOL bTemporary) : CZUVIVisualManager2003(bTemporary) {}

CZUVIVisualManagerVS2005::~CZUVIVisualManagerVS2005() = default;
