#pragma once
// A ribbon bar that serves only as the frame's caption: it always replaces the frame caption.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

class CZUVIRibbonFrameCaptionBar : public CZUVIRibbonBar
{
    DECLARE_DYNAMIC(CZUVIRibbonFrameCaptionBar)
public:
    CZUVIRibbonFrameCaptionBar() : CZUVIRibbonBar(TRUE) {}

    BOOL IsFrameCaptionBar() const override { return m_nFrameCaptionBar != 0; }
    // The frame that makes the bar passes the flag on from its caption-bar options.
    void SetFrameCaptionFlag(int nFlag) { m_nFrameCaptionBar = nFlag; }
    int GetFrameCaptionFlag() const { return m_nFrameCaptionBar; }

private:
    int m_nFrameCaptionBar = 1;
};
