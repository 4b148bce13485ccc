#pragma once
// A layered window that casts a soft shadow under its owner popup (ribbon menus, the mini toolbar):
// it sits below and to the right of the owner (to the left for right-to-left owners) and draws the
// shadow with per-pixel alpha.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/painting/ZUVIShadowRenderer.h"

#include <vector>

class CZUVIShadowWnd : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CZUVIShadowWnd)

public:
    // A second depth of 0 takes the first; the insets are taken off the owner's window rectangle.
    CZUVIShadowWnd(CWnd* pOwner, int nDepth, int nSecondDepth = 0, CSize sizeCorner = CSize(0, 0),
                   CRect rectInsets = CRect(0, 0, 0, 0));

    // Only where the platform has layered windows and the screen more than 256 colours.
    virtual BOOL Create();
    void UpdatePosition();
    void SetTransparency(BYTE nTransparency);
    BYTE GetTransparency() const { return m_nTransparency; }
    // A polygon in owner coordinates that the shadow leaves out.
    void SetExclusionPolygon(const std::vector<CPoint>& points);
    int GetDepth() const { return m_nDepth; }

protected:
    void PostNcDestroy() override {}
    void Repaint();
    void CaptureBehind(const CRect& rectScreen);
    void ComposeOverBehind(RGBQUAD* pShadow, size_t nPixels) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pOwner;
    int m_nDepth;
    int m_nSecondDepth;
    CSize m_sizeCorner;
    CRect m_rectInsets;
    CZUVIShadowRenderer m_renderer;
    CRgn m_rgnExclude;
    BOOL m_bRtl = FALSE;
    BYTE m_nTransparency = 255;
    // What the screen showed where the shadow lies, captured before it was shown there.
    std::vector<RGBQUAD> m_behind;
    CSize m_sizeBehind;
};
