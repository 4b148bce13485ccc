#pragma once
// An Outlook-style bar: a column that shows one of its panes (pages of large buttons) over its
// whole client area. So far the single-pane form: the strip of page buttons that would switch
// between several panes is not drawn.

#include "uilib/core/ZUVIWnd.h"

#include <vector>

class CZUVIOutlookBar : public CZUVIWnd
{
    DECLARE_DYNAMIC(CZUVIOutlookBar)

public:
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle);
    // The pane becomes a child of the bar; the active one fills it.
    void AddTab(CWnd* pPane, BOOL bVisible = TRUE, BOOL bActivate = TRUE, BOOL bDetachable = TRUE);
    CWnd* GetActivePane() const { return m_nActive >= 0 ? m_panes[size_t(m_nActive)] : nullptr; }

protected:
    void PlacePanes();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    std::vector<CWnd*> m_panes;
    int m_nActive = -1;
};
