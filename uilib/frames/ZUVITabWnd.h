#pragma once
// The concrete tab window: its style number, which selects the shape of the tabs, the close buttons
// on its tabs and the MDI-group state the themes read. As a window it lays its tabs out in one row
// at the top or the bottom, paints them through the theme, activates a tab on a click and shows
// the active tab's page window in the page area.

#include "uilib/frames/ZUVIBaseTabWnd.h"

class CZUVITabWnd : public CZUVIBaseTabWnd
{
    DECLARE_DYNCREATE(CZUVITabWnd)
public:
    // Style numbers of ModifyTabStyle.
    enum Style
    {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_OVERLAPPED_HOT = 4,
        STYLE_OVERLAPPED = 5,
        STYLE_ROUNDED = 6,
        STYLE_ROUNDED_SCROLLED = 7,
        STYLE_INDICATOR_BAND = 8,
        STYLE_PAGE_INDICATORS = 9,
        STYLE_UNDERLINE = 10
    };

    BOOL Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location = LOCATION_BOTTOM,
                BOOL bCloseBtn = FALSE);
    BOOL ModifyTabStyle(int nStyle);
    // The room the underline style keeps below its labels.
    int GetExtraHeight() const;
    void SetActiveTab(int nTab) override;
    // Shows the active tab's window in the page area.
    virtual void OnActivateTabPage(int nTab);
    void RecalcLayout() override;
    BOOL GetTabRect(int nTab, CRect& rect) const;
    // The tab under a client point; -1 for none.
    int GetTabFromPoint(CPoint point) const;
    const CRect& GetPageAreaRect() const { return m_rectWndArea; }
    // 0 none; 1 on the active tab; 2 on the active and the hot tab; 3 as 2 with room kept on every
    // tab; 4 on every tab.
    void SetTabCloseButtonMode(int nMode) { m_nTabCloseButtonMode = nMode; }
    void MarkActiveMDIGroup(BOOL bActive) { m_bActiveMDIGroup = bActive; }

    BOOL IsStyleFlat() const override { return m_bFlat; }
    BOOL IsStyle4() const override { return m_bStyle4; }
    BOOL IsStyle5() const override { return m_bStyle5; }
    BOOL IsStyle6or7() const override { return m_bStyle6or7; }
    BOOL IsStyle8() const override { return m_bStyle8; }
    BOOL IsStyle9() const { return m_bStyle9; }
    BOOL IsStyle10() const override { return m_bStyle10; }
    BOOL HasTabCloseButtons() const override { return m_nTabCloseButtonMode != 0 && !m_bStyle9; }
    BOOL GetActiveGroupFlag() const override { return m_bActiveMDIGroup; }

protected:
    BOOL m_bFlat = FALSE;
    BOOL m_bStyle4 = FALSE;
    BOOL m_bStyle5 = FALSE;
    BOOL m_bStyle6or7 = FALSE;
    BOOL m_bStyle8 = FALSE;
    BOOL m_bStyle9 = FALSE;
    BOOL m_bStyle10 = FALSE;
    int m_nTabCloseButtonMode = 0;
    BOOL m_bActiveMDIGroup = FALSE;
    CRect m_rectWndArea;
    std::vector<CRect> m_tabRects;

    int TabHeight() const;
    // Draws a badge over a tab; nothing here.
    virtual void OnDrawTabBadge(CDC* pDC, int nTab, const CRect& rectTab) {}

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
