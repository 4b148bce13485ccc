#pragma once
// The full-window backstage view: it covers the frame's client area with the backstage panel and
// goes when it is sent WM_CLOSE.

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

protected:
    void PostNcDestroy() override;
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CZUVIRibbonBar* m_pRibbonBar;
};
