#pragma once
// The memory device context an SVG render draws its passes on. Under Wine making one costs about
// what drawing an empty icon does, so each thread keeps one for its renders; a render that starts
// while another of the thread holds it makes its own. Either way a render starts from the state of
// a new context, and the kept one is given that state back when the render ends.

#include "platform/mfc/Mfc.h"

class CZUVISVGRenderDC
{
public:
    CZUVISVGRenderDC();
    ~CZUVISVGRenderDC();
    CZUVISVGRenderDC(const CZUVISVGRenderDC&) = delete;
    CZUVISVGRenderDC& operator=(const CZUVISVGRenderDC&) = delete;

    // Null when no context could be made.
    CDC* Get() { return m_dc.GetSafeHdc() != nullptr ? &m_dc : nullptr; }

private:
    CDC m_dc;
    // The kept context's saved state, 0 while the render has a context of its own.
    int m_nSavedState = 0;
};
