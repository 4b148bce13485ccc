/*
 * Registers three visual managers for MFC run-time creation and chains their constructors, each
 * passing bTemporary down to CZUVIVisualManagerVS2012. They add no painting or colours of their
 * own here, so those come from the base classes.
 */
#include "uilib/themes/ZUVIVisualManager2013.h"

IMPLEMENT_DYNCREATE(CZUVIVisualManager2013, CZUVIVisualManagerVS2012)
IMPLEMENT_DYNCREATE(CZUVIVisualManager2016, CZUVIVisualManager2013)
IMPLEMENT_DYNCREATE(CZUVIVisualManager2019, CZUVIVisualManager2016)

CZUVIVisualManager2013::CZUVIVisualManager2013(BOOL bTemporary) : CZUVIVisualManagerVS2012(bTemporary) {}

CZUVIVisualManager2013::~CZUVIVisualManager2013() = default;

CZUVIVisualManager2016::CZUVIVisualManager2016(BOOL bTemporary) : CZUVIVisualManager2013(bTemporary) {}

CZUVIVisualManager2016::~CZUVIVisualManager2016() = default;

CZUVIVisualManager2019::CZUVIVisualManager2019(BOOL bTemporary) : CZUVIVisualManager2016(bTemporary) {}

CZUVIVisualManager2019::~CZUVIVisualManager2019() = default;
