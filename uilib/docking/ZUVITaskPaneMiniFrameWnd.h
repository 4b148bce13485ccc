#pragma once
// The floating frame of a tasks pane: a plain floating frame with a narrower border, whose caption
// offers back, forward and the pages menu so that a floating pane needs no navigation toolbar.

#include "uilib/docking/ZUVIMiniFrameWnd.h"

class CZUVITaskPaneMiniFrameWnd : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CZUVITaskPaneMiniFrameWnd)
public:
    CZUVITaskPaneMiniFrameWnd() = default;

    void CalcBorderSize(CRect& rectBorder) const override;
    // The tooltip of a caption button by its hit code; FALSE for codes the plain frame answers.
    static BOOL GetCaptionButtonTip(UINT nHit, CString& strText);
    BOOL IsMenuOpen() const { return m_bMenuOpen; }

protected:
    BOOL m_bMenuOpen = FALSE;
};
