#pragma once
// Reads a visual description from a resource of type "ZUVI_VISUAL_XML", a file or a text, and
// writes one to a file.

#include "uilib/core/xml/ZUVIBaseInfoLoader.h"
#include "uilib/core/xml/ZUVIBaseInfoWriter.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"

class CZUVIVisualInfoLoader : public CZUVIBaseInfoLoader
{
public:
    explicit CZUVIVisualInfoLoader(CZUVIVisualInfo& info) : CZUVIBaseInfoLoader(info, L"ZUVI_VISUAL_XML", 0) {}
};

class CZUVIVisualInfoWriter : public CZUVIBaseInfoWriter
{
public:
    explicit CZUVIVisualInfoWriter(CZUVIVisualInfo& info) : CZUVIBaseInfoWriter(info) {}

    // FALSE for an empty path and, without writing, for an existing read-only file.
    BOOL SaveToFile(LPCTSTR lpszFileName);
};
