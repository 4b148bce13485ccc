#pragma once
// The docking layout of one frame: the bars docked at it, their saved layout in the registry
// ("%sZUVIDockManager-%d", value "DockingCBAndSliders") and the application-wide docking mode.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/docking/ZUVISmartDockingManager.h"

#include <memory>

class CFrameWnd;
class CZUVIBaseControlBar;
class CZUVIControlBar;

class CZUVIDockManager : public CObject
{
public:
    static constexpr int DockingModeOutline = 2;
    static constexpr int DockingModeSmart = 0x80;

    CZUVIDockManager() = default;
    ~CZUVIDockManager() override = default;
    CZUVIDockManager(const CZUVIDockManager&) = delete;
    CZUVIDockManager& operator=(const CZUVIDockManager&) = delete;

    // Smart docking is stored with immediate dragging (0x81) and takes the marker style along.
    static void SetDockingMode(int nMode, int nSmartDockingStyle = 0);
    static int GetDockingMode() { return s_nDockingMode; }
    static int GetSmartDockingStyle() { return s_nSmartDockingStyle; }
    // Set while the workspace loads the toolbars' states.
    static BOOL s_bRestoringDockState;
    // How near (pixels) a dragged point must come to an edge or a bar to dock there.
    static int s_nDockSensitivity;
    // Lets a pane dock at sides it did not enable.
    static BOOL s_bDockAtAnySide;
    // Set by the tabbed panes while they switch their layout; frames then lay themselves out again.
    static BOOL s_bTabbedPaneLayout;

    void Create(CFrameWnd* pFrame) { m_pFrame = pFrame; }
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pFrame; }
    // A bar is listed once.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);
    void RemoveControlBar(CZUVIBaseControlBar* pBar);
    const CObList& GetBars() const { return m_bars; }

    // Made on first use, bound to the dock site.
    CZUVISmartDockingManager* GetSmartDockingManager();
    // Null until a smart-docking drag made it.
    CZUVISmartDockingManager* GetSmartDockingManagerPermanent() const { return m_pSmartDockingManager.get(); }

    // Each docking pane and non-toolbar control bar saves its own state; then the layout.
    // The layout's key carries the frame's id (its default resource id).
    BOOL SaveState(LPCTSTR lpszProfileName, UINT uiID);
    BOOL LoadState(LPCTSTR lpszProfileName, UINT uiID);
    // Applies what LoadState read; nothing after a failed load.
    void SetDockState();
    // Repositions every bar in place so that its non-client area follows the new theme.
    void RefreshBarFrames();
    // Stacks the visible docked top and bottom bars of the frame along its edges, each at the
    // height it asks for, and leaves the rest of the rectangle to the frame's view.
    void LayoutDockedBars(CRect& rectClient);

    void Serialize(CArchive& ar) override;
    // The docking panes of the saved layout, in saved order, waiting for SetDockState.
    const CObList& GetLoadedBars() const { return m_loadedBars; }

protected:
    CString LayoutKey(LPCTSTR lpszProfileName, UINT uiID) const;
    // Docking panes and the other control bars but toolbars keep their own registry states.
    template <typename Visit>
    void ForEachStatefulBar(Visit visit) const;
    CZUVIControlBar* FindPane(int nID) const;

    CFrameWnd* m_pFrame = nullptr;
    CObList m_bars;
    CObList m_loadedBars;
    BOOL m_bLoadFailed = FALSE;
    std::unique_ptr<CZUVISmartDockingManager> m_pSmartDockingManager;

private:
    static int s_nDockingMode;
    static int s_nSmartDockingStyle;
};
