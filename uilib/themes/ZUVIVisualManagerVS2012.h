#pragma once
// The flat "Visual Studio 2012" family: palette styles (light, dark, blue), an accent colour and
// their rebuilt colours, shared class-wide by every theme derived from it. Visual Studio 2013 and
// 2019 differ from 2012 only where they say so.

#include "uilib/themes/ZUVIVisualManagerVS2010.h"

class CZUVIVisualManagerVS2012 : public CZUVIVisualManagerVS2010
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2012)

public:
    explicit CZUVIVisualManagerVS2012(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2012() override;
};

class CZUVIVisualManagerVS2013 : public CZUVIVisualManagerVS2012
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2013)

public:
    explicit CZUVIVisualManagerVS2013(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2013() override;
};

class CZUVIVisualManagerVS2019 : public CZUVIVisualManagerVS2013
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2019)

public:
    explicit CZUVIVisualManagerVS2019(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2019() override;
};
