#pragma once
// The full-window backstage view: it covers the frame's client area below the ribbon's backstage
// band, puts the bar in backstage mode while it lives, and goes when it is sent WM_CLOSE or Esc is
// pressed in it.

#include "uilib/ribbon/ZUVIRibbonPanelMenuBar.h"

class CZUVIRibbonBar;

class CZUVIRibbonBackstageView : public CZUVIRibbonPanelMenuBar
{
    DECLARE_DYNAMIC(CZUVIRibbonBackstageView)
public:
    CZUVIRibbonBackstageView(CZUVIRibbonBar* pBar, CZUVIRibbonPanel* pPanel);

    // Creates the view over the client area of the bar's frame; TRUE when the window was made.
    BOOL CreateView();
    CZUVIRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    BOOL IsBackstageView() const override { return TRUE; }

protected:
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The frame's client area below the bar's backstage band, in the frame's client coordinates.
    CRect ViewRect(CWnd* pFrame) const;

    CZUVIRibbonBar* m_pRibbonBar;
};
