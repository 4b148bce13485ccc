#pragma once
// Where a control bar was last docked and last floating, so that a show after a hide, a double
// click on its caption, a docking back to the recent place or a restored layout can put it back:
// the toolbar-style place (dock bar, row, row index, side) and, for docking panes, the container
// nodes that held the pane docked and floating.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CZUVIBarContainer;
class CZUVIControlBar;
class CZUVIDockBar;
class CZUVIDockBarRow;
class CZUVIDockingControlBar;
class CZUVISlider;

// One pane-style place: the container node that held the pane, with a reference on it so that
// the node survives while the pane is elsewhere.
class CZUVIRecentContainerInfo : public CObject
{
    DECLARE_DYNAMIC(CZUVIRecentContainerInfo)

public:
    CZUVIRecentContainerInfo() { Reset(); }
    // Frees the pane list only; the references stay with the nodes.
    ~CZUVIRecentContainerInfo() override = default;
    CZUVIRecentContainerInfo(const CZUVIRecentContainerInfo& other) : CObject() { *this = other; }
    // A plain copy: the references are not touched.
    CZUVIRecentContainerInfo& operator=(const CZUVIRecentContainerInfo& other);

    void Reset();
    // Records the place: a reference on the new container, the old ones released, the pane's window
    // rectangle (screen; the caller converts it) and its share, or the tabbed pane's.
    virtual void StoreDockInfo(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pPane,
                               CZUVIDockingControlBar* pTabbedPane = nullptr);
    // Takes the other's containers (with references), rectangle, share and pane list; the first-side
    // flag stays.
    virtual void CopyFrom(const CZUVIRecentContainerInfo& other);

    CZUVIBarContainer* m_pRecentBarContainer = nullptr;
    CRect m_rectDockedRect;
    int m_nRecentPercent = 50;
    BOOL m_bIsRecentLeftBar = TRUE;
    CList<HWND, HWND> m_lstRecentListOfBars{10};
    CZUVIBarContainer* m_pRecentContainerOfTabWnd = nullptr;

protected:
    void RecordContainer(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pPane,
                         CZUVIDockingControlBar* pTabbedPane);
};

class CZUVIRecentDockInfo : public CObject
{
    DECLARE_DYNAMIC(CZUVIRecentDockInfo)

public:
    explicit CZUVIRecentDockInfo(CZUVIControlBar* pBar = nullptr) : m_pBar(pBar) { Reset(); }
    ~CZUVIRecentDockInfo() override = default;
    CZUVIRecentDockInfo(const CZUVIRecentDockInfo&) = delete;
    // The places and the toolbar-style fields, as plain copies; the owner stays.
    CZUVIRecentDockInfo& operator=(const CZUVIRecentDockInfo& other);

    void Reset();
    // Records where the owning pane is now: its floating frame, its default slider, or nowhere.
    virtual void StoreDockInfo(CZUVIBarContainer* pContainer, CZUVIDockingControlBar* pTabbedPane = nullptr);
    // The docked part (side, slider, docked place) or the floating part of another record.
    virtual void CopyDockState(BOOL bDocked, const CZUVIRecentDockInfo& other);

    // Each taking the place: TRUE docked, FALSE floating.
    CZUVIBarContainer* GetRecentContainer(BOOL bDocked) const { return Place(bDocked).m_pRecentBarContainer; }
    CZUVIBarContainer* GetRecentTabContainer(BOOL bDocked) const { return Place(bDocked).m_pRecentContainerOfTabWnd; }
    int GetRecentShare(BOOL bDocked) const { return Place(bDocked).m_nRecentPercent; }
    CRect& GetRecentRect(BOOL bDocked) { return Place(bDocked).m_rectDockedRect; }
    const CList<HWND, HWND>& GetRecentPaneList(BOOL bDocked) const { return Place(bDocked).m_lstRecentListOfBars; }
    BOOL IsRecentFirstPane(BOOL bDocked) const { return Place(bDocked).m_bIsRecentLeftBar; }
    void SetRecentPaneList(BOOL bDocked, const CList<HWND, HWND>& list);
    // Null once the slider's window is gone.
    CZUVISlider* GetRecentDefaultSlider() const;

    CRect m_rectRecentFloatingRect;
    DWORD m_dwRecentAlignmentToFrame = 0;
    int m_nRecentRowIndex = 0;
    CZUVIDockBar* m_pRecentDockBar = nullptr;
    CZUVIDockBarRow* m_pRecentDockBarRow = nullptr;
    HWND m_hRecentDefaultSlider = nullptr;
    HWND m_hRecentMiniFrame = nullptr;
    CZUVIRecentContainerInfo m_recentSliderInfo;
    CZUVIRecentContainerInfo m_recentMiniFrameInfo;
    CZUVIControlBar* m_pBar = nullptr;

protected:
    CZUVIRecentContainerInfo& Place(BOOL bDocked) { return bDocked ? m_recentSliderInfo : m_recentMiniFrameInfo; }
    const CZUVIRecentContainerInfo& Place(BOOL bDocked) const
    {
        return bDocked ? m_recentSliderInfo : m_recentMiniFrameInfo;
    }
};
