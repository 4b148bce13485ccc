#pragma once
// The tab window base: an ordered list of tabs, each a label with an optional icon, image and
// colours paired with a page window. So far the tab list and the queries the themes read while they
// paint a tab strip; the concrete tab window lays out the strip and chooses the look.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/core/ZUVIWnd.h"

#include <memory>
#include <vector>

// What every set of tabs answers, so that code that only needs tabs works with any of them.
class CZUVIBaseTabImpl
{
public:
    virtual ~CZUVIBaseTabImpl() = default;

    virtual int GetTabsNum() const = 0;
    virtual int GetActiveTab() const = 0;
    virtual void SetActiveTab(int nTab) = 0;
    // The page window of the active tab; null without one.
    virtual CWnd* GetActiveWnd() const = 0;
    // FALSE for a bad index.
    virtual BOOL GetTabLabel(int nTab, CString& label) const = 0;
    // The image index, -1 for none.
    virtual UINT GetTabIcon(int nTab) const = 0;
    // -1 for none.
    virtual COLORREF GetTabBkColor(int nTab) const = 0;
    virtual void SetTabBkColor(int nTab, COLORREF color) = 0;
    // Room kept free at the end of the strip; 0 when none.
    virtual int GetTabsReservedWidth() const { return 0; }
};

// One tab of a tab window.
class CZUVITabInfo
{
public:
    CZUVITabInfo(CWnd* pWnd, const CString& label, UINT uiIcon) : m_pWnd(pWnd), m_strText(label), m_uiIcon(uiIcon) {}
    ~CZUVITabInfo();
    CZUVITabInfo(const CZUVITabInfo&) = delete;
    CZUVITabInfo& operator=(const CZUVITabInfo&) = delete;

    CWnd* m_pWnd;
    CString m_strText;
    UINT m_uiIcon;
    HICON m_hIcon = nullptr;  // a copy, destroyed with the record
    BOOL m_bVisible = TRUE;
    COLORREF m_clrBack = COLORREF(-1);
    CRect m_rectClose;
    // Tabbed panes
    BOOL m_bDetachable = TRUE;
    COLORREF m_clrText = COLORREF(-1);
};

// A tab as the saved layout recorded it, applied once the panes of the layout exist.
struct CZUVIRestoredTabInfo
{
    CString m_strText;
    BOOL m_bVisible = TRUE;
    int m_nControlID = 0;
    BOOL m_bDetachable = TRUE;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBack = COLORREF(-1);
};

class CZUVIBaseTabWnd : public CZUVIWnd, public CZUVIBaseTabImpl
{
    DECLARE_DYNAMIC(CZUVIBaseTabWnd)
public:
    enum Location
    {
        LOCATION_BOTTOM = 0,
        LOCATION_TOP = 1
    };

    void AddTab(CWnd* pWnd, const CString& label, UINT uiImage = UINT(-1));

    // The tab interface.
    int GetTabsNum() const override { return int(m_arTabs.size()); }
    int GetActiveTab() const override { return m_iActiveTab; }
    void SetActiveTab(int nTab) override;
    CWnd* GetActiveWnd() const override;
    BOOL GetTabLabel(int nTab, CString& label) const override;
    UINT GetTabIcon(int nTab) const override;
    COLORREF GetTabBkColor(int nTab) const override;
    void SetTabBkColor(int nTab, COLORREF color) override;

    // The look, chosen by the concrete tab window.
    virtual BOOL IsStyleFlat() const { return FALSE; }
    virtual BOOL IsStyle4() const { return FALSE; }
    virtual BOOL IsStyle5() const { return FALSE; }
    virtual BOOL IsStyle6or7() const { return FALSE; }
    virtual BOOL IsStyle8() const { return FALSE; }
    virtual BOOL IsStyle10() const { return FALSE; }
    // Styles 8 and 10 shape their tabs themselves: the themes draw no tab outline for them.
    BOOL HasSpecialTabShape() const { return IsStyle8() || IsStyle10(); }
    virtual BOOL HasTabCloseButtons() const { return FALSE; }
    // FALSE and an empty rectangle for a hidden tab or a bad index.
    virtual BOOL GetTabCloseButton(int nTab, CRect& rect, BOOL& bHot, BOOL& bPressed) const;
    // The MDI client area for a tab group of it; null otherwise.
    virtual CWnd* GetMDIClientArea() const { return nullptr; }
    // Whether this MDI tab group is the active one.
    virtual BOOL GetActiveGroupFlag() const { return FALSE; }
    // The strip's rectangle.
    virtual void GetTabWndRect(CRect& rect) const { rect = m_rectTabsArea; }

    // -1 (unset) answers the system window and window-text colours.
    COLORREF GetActiveTabColor() const;
    COLORREF GetActiveTabTextColor() const;
    void SetActiveTabColor(COLORREF color) { m_clrActiveTabBk = color; }
    void SetActiveTabTextColor(COLORREF color) { m_clrActiveTabFg = color; }

    HICON GetTabHicon(int nTab) const;
    void SetTabHicon(int nTab, HICON hIcon);
    CSize GetImageSize() const { return m_sizeImage; }
    CImageList* GetImageList() const;
    // Takes the images of a list the caller keeps; FALSE when the handle is not an image list.
    BOOL SetImageList(HIMAGELIST hImageList);
    // Padding around a tab's image, before DPI scaling.
    int GetImagePadding() const { return m_nImagePadding; }

    int GetLocation() const { return m_location; }
    void SetLocation(int location) { m_location = location; }
    BOOL IsDrawNoPrefix() const { return m_bDrawNoPrefix; }
    void SetDrawNoPrefix(BOOL bNoPrefix) { m_bDrawNoPrefix = bNoPrefix; }
    BOOL IsLabelsUpperCase() const { return m_bLabelsUpperCase; }
    void SetLabelsUpperCase(BOOL bUpperCase) { m_bLabelsUpperCase = bUpperCase; }
    // In a dialog that keeps the system's button colours rather than the theme's.
    BOOL IsDialogControl() const { return m_bIsDlgControl; }
    void SetDialogControl(BOOL bDialog) { m_bIsDlgControl = bDialog; }

    // Tabbed panes
    virtual void RecalcLayout() {}
    // The tab whose page is the window; -1 when none.
    int GetTabFromHwnd(HWND hWnd) const;
    virtual CWnd* GetTabWnd(int nTab) const;
    virtual BOOL RemoveTab(int nTab, BOOL bRecalcLayout = TRUE);
    virtual void RemoveAllTabs();
    virtual BOOL ShowTab(int nTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
    virtual int GetVisibleTabsNum() const;
    BOOL IsTabVisible(int nTab) const;
    virtual BOOL IsTabDetachable(int nTab) const;
    virtual BOOL EnableTabDetach(int nTab, BOOL bEnable);
    // The first visible tab's window and index (-1 and null when none).
    virtual CWnd* GetFirstVisibleTab(int& nTab) const;
    // The strip is hidden while fewer than two tabs are visible.
    virtual BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
    virtual void HideSingleTab(BOOL bHide = TRUE);
    BOOL SetTabLabel(int nTab, const CString& label);
    // Takes a tab (-1: the active one) out into a floating pane through its tabbed pane.
    virtual BOOL DetachTab(int nDockMethod, int nTab = -1, BOOL bHide = FALSE);
    // The tab state of a saved layout: read into the restored list, applied later.
    void Serialize(CArchive& ar) override;
    virtual void ApplyRestoredTabInfo(BOOL bReorder = FALSE);
    const std::vector<CZUVIRestoredTabInfo>& GetRestoredTabs() const { return m_restoredTabs; }
    // Tells the parent which tab became active (-1: none).
    void FireChangeActiveTab(int nTab);

protected:
    CZUVITabInfo* TabAt(int nTab) const;

    std::vector<std::unique_ptr<CZUVITabInfo>> m_arTabs;
    int m_iActiveTab = -1;
    int m_location = LOCATION_BOTTOM;
    HIMAGELIST m_hImageList = nullptr;
    CSize m_sizeImage{0, 0};
    int m_nImagePadding = 4;
    COLORREF m_clrActiveTabBk = COLORREF(-1);
    COLORREF m_clrActiveTabFg = COLORREF(-1);
    BOOL m_bDrawNoPrefix = FALSE;
    BOOL m_bLabelsUpperCase = FALSE;
    BOOL m_bIsDlgControl = FALSE;
    CRect m_rectTabsArea;
    // Tabbed panes
    int ActivationCandidateAfterHiding(int nTab) const;
    BOOL m_bHideSingleTab = FALSE;
    std::vector<CZUVIRestoredTabInfo> m_restoredTabs;
    int m_nRestoredActiveTab = 0;
    int m_nRestoredLocation = 1;
    // Saved layout
    void TakeBackRestoredTabs();
    int FindTabByControlID(int nControlID) const;
};
