#pragma once
// The tab strip of a tasks pane's pages: every tab stands for a page and its window is the pane
// itself, so the strip never shows, hides or resizes page windows.

#include "uilib/frames/tabs/ZUVITabWnd.h"

class CZUVITaskPaneTabWnd : public CZUVITabWnd
{
    DECLARE_DYNCREATE(CZUVITaskPaneTabWnd)
public:
    CZUVITaskPaneTabWnd() = default;

    void OnActivateTabPage(int) override {}
    // The strip's height: the tabs' own.
    int GetStripHeight() const { return TabHeight(); }

    // The tabs are the pane's pages, which have no accessible objects of their own here.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
};
