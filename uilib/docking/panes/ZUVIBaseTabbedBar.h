#pragma once
// A docking pane whose whole client area is a tab window and whose tabs are other docking panes.
// It docks, floats and is saved as one pane, while each tab can be taken out, floated, closed or
// shown again on its own. The concrete kind creates the tab window.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include <vector>

class CZUVIBaseTabWnd;

class CZUVIBaseTabbedBar : public CZUVIDockingControlBar
{
    DECLARE_SERIAL(CZUVIBaseTabbedBar)

public:
    explicit CZUVIBaseTabbedBar(BOOL bAutoDestroy = FALSE);

    virtual CZUVIBaseTabWnd* GetTabWnd() const { return m_pTabWnd; }
    virtual int GetTabCount() const;
    virtual int GetVisibleTabCount() const;
    virtual int IsHideSingleTab() const;
    // The pane closes and destroys itself when its last tab goes.
    virtual BOOL DestroysWhenEmpty() const { return TRUE; }
    virtual BOOL LoadsTabStates() const { return TRUE; }
    virtual BOOL RestoresTabLabels() const { return TRUE; }
    // Adds a pane as a tab, or takes over every tab of another tabbed pane.
    virtual BOOL AddTab(CWnd* pBar, BOOL bVisible = TRUE, BOOL bActivate = TRUE, BOOL bDetachable = TRUE);
    // Takes a tab out of the tab window and floats or re-docks its pane.
    virtual BOOL FloatTab(CWnd* pBar, int nTab, int nDockMethod, BOOL bHide);
    virtual BOOL DetachTab(CWnd* pBar, BOOL bHide);
    // FALSE when the pane's last tab went and the pane was destroyed.
    virtual BOOL RemoveTabBar(CWnd* pBar);
    virtual BOOL ShowTabBar(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    virtual CWnd* FindTabBarById(UINT nID) const;
    virtual CWnd* GetTabBar(int nTab, BOOL bUnwrap) const;
    virtual CWnd* GetFirstVisibleTabBar(int& nTab) const;
    virtual void ApplyRestoredTabs(BOOL bReorder);
    virtual void SerializeTabs(CArchive& ar);
    virtual void SerializeTabIds(CArchive& ar);
    virtual void SetCaptionFollowsTab(BOOL bFollow) { m_bCaptionFollowsTab = bFollow; }
    virtual BOOL GetCaptionFollowsTab() const { return m_bCaptionFollowsTab; }
    virtual int GetTabbedPanes(CObList& bars, CRuntimeClass* pClass) const;
    virtual void OnActiveTabChanged(int nTab) {}

    BOOL CanBeTabbed() const override { return FALSE; }
    // The active tab's pane (or every visible tab's with FALSE) becomes a document of the MDI frame.
    void OnMDITabStateChanged(BOOL bActiveOnly) override;
    void RecalcLayout() override;
    void Serialize(CArchive& ar) override;
    // The pane's own icon, else the icon of the active tab's pane.
    HICON GetBarIcon(BOOL bLarge) override;
    // A floating frame of its own shows the active tab's icon.
    BOOL FloatBar(CRect rectFloat, int nMethod = 0, bool bShow = true) override;
    // The pane's own state, then each tab pane's.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    const std::vector<int>& GetRecordedTabIds() const { return m_recordedTabIds; }

    // An auto-destroying pane deletes itself with its window, and on every failed creation.
    // Creates the window of a tabbed pane read from a saved layout; FALSE when it cannot be made, and
    // then an auto-destroying pane is gone.
    BOOL CreateFromRecord(CWnd* pParent, DWORD dwStyle);
    // Destroys the pane's window and the object, whichever of the two owns it: a tabbed pane made from
    // a record whose rest could not be read, or one that could not take its place.
    void Discard();

protected:
    void TakeOverTabsOf(CZUVIBaseTabbedBar* pSource);
    void AppendTab(CWnd* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    void PostNcDestroy() override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bAutoDestroy = FALSE;
    CZUVIBaseTabWnd* m_pTabWnd = nullptr;
    BOOL m_bCaptionFollowsTab = TRUE;
    std::vector<int> m_recordedTabIds;
};
