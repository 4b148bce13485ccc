#pragma once
// The flat Office 2013, 2016 and 2019 looks over the Visual Studio 2012 family: their own styles
// mapped onto its palettes, with an accent colour per style.

#include "uilib/themes/ZUVIVisualManagerVS2012.h"

class CZUVIVisualManager2013 : public CZUVIVisualManagerVS2012
{
    DECLARE_DYNCREATE(CZUVIVisualManager2013)

public:
    explicit CZUVIVisualManager2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2013() override;
};

class CZUVIVisualManager2016 : public CZUVIVisualManager2013
{
    DECLARE_DYNCREATE(CZUVIVisualManager2016)

public:
    explicit CZUVIVisualManager2016(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2016() override;
};

class CZUVIVisualManager2019 : public CZUVIVisualManager2016
{
    DECLARE_DYNCREATE(CZUVIVisualManager2019)

public:
    explicit CZUVIVisualManager2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2019() override;
};
