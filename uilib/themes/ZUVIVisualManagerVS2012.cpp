/*
 * Makes the 2012, 2013 and 2019 themes creatable by runtime class. Each derives from the one
 * before, so bTemporary passes up through every constructor to the 2010 theme, and the destructors
 * add no steps of their own.
 */
#include "uilib/themes/ZUVIVisualManagerVS2012.h"

IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2012, CZUVIVisualManagerVS2010)
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2013, CZUVIVisualManagerVS2012)
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2019, CZUVIVisualManagerVS2013)

CZUVIVisualManagerVS2012::CZUVIVisualManagerVS2012(BOOL bTemporary) : CZUVIVisualManagerVS2010(bTemporary) {}

CZUVIVisualManagerVS2012::~CZUVIVisualManagerVS2012() = default;

CZUVIVisualManagerVS2013::CZUVIVisualManagerVS2013(BOOL bTemporary) : CZUVIVisualManagerVS2012(bTemporary) {}

CZUVIVisualManagerVS2013::~CZUVIVisualManagerVS2013() = default;

CZUVIVisualManagerVS2019::CZUVIVisualManagerVS2019(BOOL bTemporary) : CZUVIVisualManagerVS2013(bTemporary) {}

CZUVIVisualManagerVS2019::~CZUVIVisualManagerVS2019() = default;
