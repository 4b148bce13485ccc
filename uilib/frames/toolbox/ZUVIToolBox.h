#pragma once
// A docking pane of tools grouped into pages: its only child is an Outlook-style bar whose page
// buttons switch pages and whose scroll buttons scroll the active page by rows. Clicking an enabled
// tool posts WM_COMMAND (the pane's id, the pane's window) to the owner.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"

class CZUVIToolBox;
class CZUVIToolBoxPage;

class CZUVIToolBoxBar : public CZUVIOutlookBar
{
    DECLARE_DYNCREATE(CZUVIToolBoxBar)

public:
    void OnScroll(BOOL bDown) override;
    void OnActiveTabChanged(int nTab) override;

protected:
    CZUVIToolBox* ParentToolBox() const;
};

class CZUVIToolBox : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVIToolBox)

public:
    virtual void OnClickTool(int nPage, int nTool);
    virtual void OnActivatePage(int nPage);
    // Whether a menu was shown; none here.
    virtual BOOL OnShowToolBoxMenu(CPoint ptScreen, CZUVIToolBoxPage* pPage, int nTool) { return FALSE; }
    virtual void OnScroll(BOOL bDown);

    // Adds a page of the given mode with one tool per label, images from a strip resource (0: none).
    CZUVIToolBoxPage* AddToolsPage(LPCTSTR lpszLabel, UINT uiImagesResID, CSize sizeImage,
                                   const std::vector<CString>& tools, int nMode = 0);
    int GetActivePage() const;
    CZUVIToolBoxPage* GetPage(int nPage) const;
    int GetPageNumber(const CZUVIToolBoxPage* pPage) const;
    CZUVIToolBoxBar& GetBar() { return m_wndBar; }
    void AdjustLayout() override;

    // Accessibility: the pages are the children.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    void UpdateScrollButtons(const CZUVIToolBoxPage* pPage);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGestureConfig(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIToolBoxBar m_wndBar;
};
