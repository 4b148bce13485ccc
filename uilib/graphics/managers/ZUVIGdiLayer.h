#pragma once
// A layer of the GDI graphics manager. GDI draws straight onto its surface, so a layer keeps the
// pixels its area showed when it began; when it ends, each pixel is taken back toward them by what
// the layer lets through there (its opacity times its coverage). That gives exactly the picture of
// the drawing composed as one layer, however often its shapes overlap.

#include "platform/mfc/Mfc.h"

#include <functional>
#include <vector>

class CZUVIGdiLayer
{
public:
    // False when the context shows nothing to draw on or its pixels cannot be read.
    BOOL Begin(CDC& dc, double opacity);
    // The coverage becomes the luminance of what `paint` draws over black, and the surface shows
    // the picture of Begin again; where `paint` draws nothing the layer shows nothing.
    void TakeCoverage(CDC& dc, const std::function<void()>& paint);
    // Composes what was drawn since Begin onto the picture of Begin.
    void End(CDC& dc) const;

private:
    CRect m_area;
    std::vector<DWORD> m_below;
    // One byte a pixel, 255 letting everything through; empty means 255 everywhere.
    std::vector<BYTE> m_coverage;
    int m_nOpacity = 255;
};
