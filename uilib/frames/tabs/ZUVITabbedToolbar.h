#pragma once
// A toolbar whose whole content is a tab window, each tab another toolbar: several toolbars docked
// as pages of one bar.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

class CZUVITabWnd;

class CZUVITabbedToolbar : public CZUVIToolBar
{
    DECLARE_DYNCREATE(CZUVITabbedToolbar)
public:
    CZUVITabbedToolbar();
    ~CZUVITabbedToolbar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE800) override;
    // The bar style gets the floating bit when the control-bar style lets the bar float.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwControlBarStyle);
    // FALSE before creation.
    virtual BOOL AddTab(CZUVIToolBar* pNewBar, BOOL bVisible = TRUE, BOOL bActivate = TRUE, BOOL bDetachable = TRUE);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void RecalcLayout() override;
    virtual CZUVITabWnd* GetTabWnd() const { return m_pTabWnd; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVITabWnd* m_pTabWnd = nullptr;
};
