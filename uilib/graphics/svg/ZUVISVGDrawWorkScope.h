#pragma once

#include "uilib/graphics/svg/ZUVISVGGroup.h"

// The document's draws take from the given draw work while this lives, and from what they took
// before once it ends, however the render ends: a document left pointing at work on a stack that
// is gone would later read and write through it.
class CZUVISVGDrawWorkScope
{
public:
    CZUVISVGDrawWorkScope(CZUVISVG& document, double& workLeft)
        : m_document(document), m_pPrevious(document.GetSharedDrawWork())
    {
        m_document.ShareDrawWork(&workLeft);
    }
    ~CZUVISVGDrawWorkScope() { m_document.ShareDrawWork(m_pPrevious); }
    CZUVISVGDrawWorkScope(const CZUVISVGDrawWorkScope&) = delete;
    CZUVISVGDrawWorkScope& operator=(const CZUVISVGDrawWorkScope&) = delete;

private:
    CZUVISVG& m_document;
    double* m_pPrevious;
};
