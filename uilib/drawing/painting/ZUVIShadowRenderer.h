#pragma once
// A skin whose image is generated: a soft shadow of a depth and colour, drawn around a rectangle
// (by default on its right and bottom).

#include "uilib/drawing/theme/ZUVIControlRenderer.h"

class CZUVIShadowRenderer : public CZUVIControlRenderer
{
    DECLARE_DYNCREATE(CZUVIShadowRenderer)

public:
    CZUVIShadowRenderer() { m_nSideFlags = SideRight | SideBottom; }

    // A shadow is never loaded from parameters.
    BOOL Create(const CZUVIControlRendererParams& params, BOOL bFlipVertically = FALSE) override;
    BOOL Draw(CDC* pDC, CRect rect, UINT nRow = 0, BYTE alpha = 255) override;
    BOOL DrawFrame(CDC* pDC, CRect rect, UINT nRow = 0, BYTE alpha = 255) override;
    void Reload() override {}
    BOOL CopyTo(CZUVIControlRenderer& target) override;
    // A colour of -1 is the global bar face; factors as the draw manager's shadow bitmap takes them.
    virtual BOOL Create(int nDepth, COLORREF color, int nLightestPercent = 0, int nDarkestPercent = 100,
                        BOOL bMirror = TRUE, double factor1 = 2.0, double factor2 = 0.25);

    int GetDepth() const { return m_nDepth; }

private:
    int m_nDepth = 0;
    COLORREF m_color = 0;
    int m_nLightestPercent = 0;
    int m_nDarkestPercent = 100;
};
