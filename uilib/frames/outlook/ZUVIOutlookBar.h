#pragma once
// An Outlook-style docking pane: a set of pages, one visible at a time, with page buttons to switch
// between them. Its tab window is a navigation window (CZUVIOutlookWnd) that draws the page buttons,
// and, in navigation mode, a caption, a splitter and a bottom toolbar. The pages that the bar itself
// made when it restored its state are its custom pages; their ids and labels are saved with it.

#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"

#include <memory>
#include <vector>

class CZUVIOutlookWnd;
class CZUVIOutlookBarPane;

class CZUVIOutlookBar : public CZUVIBaseTabbedBar
{
    DECLARE_SERIAL(CZUVIOutlookBar)

public:
    CZUVIOutlookBar();
    ~CZUVIOutlookBar() override;

    // The Outlook tabbing style of the docking pane's creation.
    static constexpr DWORD OutlookTabStyle = 0x40;
    static constexpr UINT NavigationWndId = 101;
    // Ids handed to pages the bar makes itself; 100 of them.
    static constexpr UINT FirstCustomPageId = 0xF000;
    static constexpr int CustomPageIdCount = 100;
    static BOOL IsCustomPageIdUsed(UINT uiID);
    // The first free custom-page id, now marked used; 0 when all are taken. Ids stay used for the
    // process: a saved page keeps its id for when its bar loads it again.
    static UINT AllocateCustomPageId();
    // Gives back the id of a page removed for good.
    static void FreeCustomPageId(UINT uiID);

    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                        DWORD dwControlBarStyle = 0x1, CCreateContext* pContext = nullptr);
    // The scroll buttons of the navigation window were clicked; nothing here.
    virtual void OnScroll(BOOL bDown) {}
    virtual BOOL AllowPageAnimation(int nPage) { return TRUE; }
    virtual void OnAfterPageAnimation(int nPage) {}

    CZUVIOutlookWnd* GetNavigationWnd() const;

    // Settings read by the navigation window; set before the windows are created.
    BOOL IsNavigationMode() const { return m_bNavigationMode || m_bCompactNavigationMode; }
    BOOL IsCompactNavigationMode() const { return m_bCompactNavigationMode; }
    void SetNavigationMode(BOOL bNavigation) { m_bNavigationMode = bNavigation; }
    void SetCompactNavigationMode(BOOL bCompact) { m_bCompactNavigationMode = bCompact; }
    CFont* GetButtonFont() const { return m_pButtonFont; }
    void SetButtonFont(CFont* pFont) { m_pButtonFont = pFont; }
    const CString& GetCaption() const { return m_strCaption; }
    BOOL IsCaptionShowsPage() const { return m_bCaptionShowsPage; }
    void SetCaptionShowsPage(BOOL bShows) { m_bCaptionShowsPage = bShows; }
    int GetCustomPageCount() const { return int(m_customPages.size()); }
    // A new empty page of large buttons that the bar owns and saves; null when no id is free.
    CZUVIOutlookBarPane* CreateCustomPage(LPCTSTR lpszLabel);

    // The docking pane's overrides.
    // A plain window becomes a child of the navigation window, as pane pages do.
    BOOL AddTab(CWnd* pBar, BOOL bVisible = TRUE, BOOL bActivate = TRUE, BOOL bDetachable = TRUE) override;
    BOOL CanBeAttached() const override { return FALSE; }
    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    BOOL HasCaptionButtons() const override { return FALSE; }
    void GetTabAreas(CRect& rectTop, CRect& rectBottom) const override;
    int TrackDockingAt(CPoint ptScreen, int nSensitivity) override;
    void GetTabInfo(CString& strLabel, CString& strTooltip, HICON& hIcon, UINT& nFlags) const override;
    BOOL DestroysWhenEmpty() const override { return CanFloat(); }
    BOOL LoadsTabStates() const override { return !IsNavigationMode(); }
    BOOL GetCaptionFollowsTab() const override;
    BOOL DetachTab(CWnd* pBar, BOOL bHide) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;

protected:
    CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    void RestoreCustomPages(LPCTSTR lpszProfileName, const std::vector<std::pair<int, CString>>& pages);
    void WriteCustomPages(CArchive& ar) const;
    CZUVIOutlookBarPane* AddCustomPage(UINT uiID, const CString& strLabel);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    std::vector<std::unique_ptr<CZUVIOutlookBarPane>> m_customPages;
    BOOL m_bNavigationMode = FALSE;
    BOOL m_bCompactNavigationMode = FALSE;
    CFont* m_pButtonFont = nullptr;
    CString m_strCaption;
    BOOL m_bCaptionShowsPage = TRUE;
};
