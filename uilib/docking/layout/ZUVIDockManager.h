#pragma once
// The docking layout of one frame: the dock bars along its sides, the auto-hide bars, the default
// sliders with the trees of docked panes, the bars docked directly at the frame and the floating
// frames. It carves the frame's client area (the layout pass), finds docking targets under the
// cursor, saves the layout in the registry ("%sZUVIDockManager-%d", value "DockingCBAndSliders"),
// shows the menu of bars and hides groups of windows for print preview and in-place activation.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/docking/layout/ZUVISmartDockingParams.h"

#include <map>
#include <memory>
#include <vector>

class CDockState;
class CFrameWnd;
class CMenu;
class CZUVIBaseControlBar;
class CZUVIBaseTabbedBar;
class CZUVIControlBar;
class CZUVIDockBar;
class CZUVIAutoHideDockBar;
class CZUVIAutoHideToolBar;
class CZUVIDockingControlBar;
class CZUVIMiniFrameWnd;
class CZUVIMultiMiniFrameWnd;
class CZUVISlider;

// One pane that was auto-hidden when the layout was saved.
struct AutoHideBarRecord
{
    int m_nBarID = -1;
    DWORD m_dwAlignment = 0;
    BOOL m_bIsVisible = FALSE;
    CRect m_rectSlide;
    std::vector<UINT> m_lstIDs;
    int m_nStripValues[3] = {1, 1, 1};
    CZUVIDockingControlBar* m_pPane = nullptr;
};

// What ResolveDockAction needs to know, and the target it finds.
struct CZUVIDockQuery
{
    CPoint m_ptScreen;
    int m_nSensitivity = 15;
    DWORD m_dwAllowedSides = 0xF000;
    CZUVIBaseControlBar* m_pTarget = nullptr;
    const CZUVIBaseControlBar* m_pBarToIgnore = nullptr;
    CZUVIBaseControlBar* m_pDraggedBar = nullptr;
};

class CZUVIDockManager : public CObject
{
    DECLARE_DYNAMIC(CZUVIDockManager)

public:
    static constexpr int DockingModeImmediate = 1;
    static constexpr int DockingModeOutline = 2;
    static constexpr int DockingModeSmart = 0x80;

    // Docking actions answered by ResolveDockAction.
    static constexpr int DockActionNone = 0;
    // A pane under the point answers its own (docking pane's) action: beside it, or as its tab.
    static constexpr int DockActionEdge = 2;
    // As a tab of the single pane of a multi-bar floating frame whose caption is under the point.
    static constexpr int DockActionTab = 3;

    CZUVIDockManager() = default;
    ~CZUVIDockManager() override;
    CZUVIDockManager(const CZUVIDockManager&) = delete;
    CZUVIDockManager& operator=(const CZUVIDockManager&) = delete;

    // --- application-wide settings ---
    // Smart docking is stored with immediate dragging (0x81) and takes the marker style along.
    static void SetDockingMode(int nMode, int nSmartDockingStyle = 0);
    static int GetDockingMode() { return s_nDockingMode; }
    static int GetSmartDockingStyle() { return s_nSmartDockingStyle; }
    static CZUVISmartDockingParams& GetSmartDockingParams() { return s_smartDockingParams; }
    // Set while a loaded layout is applied (bars then answer their restored visibility).
    static BOOL s_bRestoringDockState;
    // How near (pixels) a dragged point must come to an edge or a bar to dock there.
    static int s_nDockSensitivity;
    // Lets a pane dock at sides it did not enable.
    static BOOL s_bDockAtAnySide;
    // Set by the tabbed panes while they switch their layout; frames then lay themselves out again.
    static BOOL s_bTabbedPaneLayout;
    // Share (percent) of the outer rectangle a pane docked at the frame edge may take; 0 means
    // no limit.
    static int s_nEdgeDockPercent;
    // Clock ticks the cursor rests on a dock bar, or on any other target, before a moved floating
    // frame docks there.
    static int s_nDockBarHoverDelay;
    static int s_nPaneHoverDelay;
    // While set every layout pass returns at once (batch operations).
    static BOOL s_bLayoutSuspended;
    static BOOL s_bSavingState;
    // The class auto-hide strips are made from; an application may put a derived class here.
    static CRuntimeClass* s_pAutoHideStripClass;
    // Registered "RUVO_ON_MOVE_DOCK_BAR": sent to the frame when the layout pass moved a dock bar.
    static const UINT s_uiOnMoveDockBarMessage;

    // --- the dock site and its lists ---
    BOOL SetDockSiteFrame(CFrameWnd* pFrame);
    CFrameWnd* GetDockSiteFrameWnd() const { return m_pFrame; }
    const CObList& GetBars() const { return m_lstControlBars; }
    const CObList& GetAutoHideSliders() const { return m_lstAutoHideSliders; }
    const CObList& GetMiniFrames() const { return m_lstMiniFrames; }
    // The docking panes and sliders of the saved layout, in saved order, until it is applied.
    const CObList& GetLoadedBars() const { return m_lstLoadedBars; }
    const std::vector<AutoHideBarRecord>& GetLoadedAutoHideRecords() const { return m_lstLoadedAutoHideRecords; }
    DWORD GetDockingSides() const { return m_dwEnabledDockingSides; }
    DWORD GetAutoHideSides() const { return m_dwEnabledAutoHideSides; }
    int GetAutoHideOption() const { return m_nAutoHideOption; }

    // Registers a bar: at the tail, in the auto-hide slider list, right after the leading dock bars,
    // or else at the head. A bar is listed once.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE, BOOL bAutoHide = FALSE,
                       BOOL bAfterDockBars = FALSE);
    BOOL InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pExisting, BOOL bAfter = TRUE);
    void RemoveControlBar(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bRecalcLayout = FALSE,
                          BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pReplacement = nullptr);
    // Creates the dock bars of the sides (top, bottom, left, right order); FALSE at the first
    // failure, the sides created before it stay.
    BOOL EnableDockingSides(DWORD dwSides);
    BOOL EnableAutoHideSides(DWORD dwSides, int nOption = 0);
    // Docks a bar at the frame: panes at a frame side, other bars into the dock bar whose id is given
    // (any dock bar with 0).
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);

    virtual BOOL RegisterMiniFrame(CZUVIMiniFrameWnd* pFrame);
    virtual BOOL UnregisterMiniFrame(CZUVIMiniFrameWnd* pFrame);
    virtual CZUVIBaseControlBar* ControlBarFromID(UINT nID, BOOL bIncludeFloating = FALSE);
    virtual CZUVIDockBar* DockBarForSide(DWORD dwAlignment, BOOL bFromHead = TRUE) const;
    virtual CZUVIDockBar* DockBarHoldingBar(const CZUVIBaseControlBar* pBar) const;
    // The bars of the layout: docked in dock bars, the listed bars themselves, optionally the
    // auto-hidden panes and the tabs; then the floating bars. The class filter is exact.
    void CollectControlBars(CObList& lstBars, BOOL bIncludeAutoHide = FALSE, CRuntimeClass* pClass = nullptr,
                            BOOL bIncludeTabs = FALSE) const;
    BOOL SendMessageToBars(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL SendMessageToMiniFrames(UINT message, WPARAM wParam, LPARAM lParam);
    void RedrawFloatingFrames();
    void SortMiniFramesByZOrder();
    void AddMDITabPane(CZUVIDockingControlBar* pPane);
    void RemoveMDITabPane(CZUVIDockingControlBar* pPane);
    const std::vector<HWND>& GetMDITabPanes() const { return m_lstMDITabPanes; }
    // Made on first use, bound to the dock site.
    CZUVISmartDockingManager* GetSmartDockingManager();
    // Null until a smart-docking drag made it.
    CZUVISmartDockingManager* GetSmartDockingManagerPermanent() const { return m_pSmartDockingManager.get(); }
    BOOL IsSmartDockingActive() const;

    // --- layout ---
    virtual void RelayoutDockBars();
    virtual void RecalcAllLayouts(BOOL bFlag = FALSE);
    // Carves the frame's client area in bar-list order; every move goes through one batch.
    virtual void RecalcDockingLayout(HDWP hdwp = nullptr);
    virtual void RefreshBarFrames();
    // Thins a rectangle docked at the frame edge to the edge-dock share of the outer rectangle.
    virtual BOOL LimitEdgeDockRect(CRect& rect, DWORD dwSide) const;
    static void AlignRectToSide(const CRect& rectRemaining, CRect& rectBar, DWORD dwAlignment, BOOL bHorizontal,
                                BOOL bStretch);
    void CalcAutoHideOffsets(CZUVIAutoHideDockBar* pAutoHideDockBar);
    // What the layout pass left for the frame's view, and where docked panes live (client
    // coordinates).
    CRect GetOuterRect() const { return m_rectOuter; }
    CRect GetInnerRect() const { return m_rectInner; }
    void SetClientRectOverride(const CRect& rect) { m_rectClientOverride = rect; }
    void EnableLayout(BOOL bEnable) { m_bLayoutEnabled = bEnable; }
    BOOL IsLayoutEnabled() const { return m_bLayoutEnabled; }
    void BlockLayout(BOOL bBlock) { m_bLayoutBlocked = bBlock; }

    // --- docking targets ---
    virtual CZUVIBaseControlBar* DockTargetFromPoint(CPoint ptScreen, int nSensitivity, DWORD& dwSide,
                                                     CRuntimeClass* pClass = nullptr,
                                                     const CZUVIBaseControlBar* pBarToIgnore = nullptr);
    virtual CZUVIBaseControlBar* ControlBarFromPoint(CPoint ptScreen, int nSensitivity, BOOL bExact = FALSE,
                                                     CRuntimeClass* pClass = nullptr, BOOL bVisibleOnly = FALSE,
                                                     const CZUVIBaseControlBar* pBarToIgnore = nullptr);
    virtual CZUVIMiniFrameWnd* MiniFrameFromPoint(CPoint ptScreen, const CZUVIMiniFrameWnd* pExclude = nullptr,
                                                  BOOL bMultiOnly = FALSE);
    virtual int ResolveDockAction(CZUVIDockQuery& query);
    BOOL HitTestDockSiteEdge(CPoint ptScreen, DWORD& dwSide, BOOL& bInner);
    void CalcDockOutline(CWnd* pDragged, CPoint ptScreen, CRect& rectOutline, BOOL& bFlag,
                         CZUVIBaseControlBar*& pTarget);
    // FALSE when the frame was docked (it no longer exists).
    virtual BOOL OnMiniFrameMoving(CZUVIMiniFrameWnd* pFrame);

    // --- saved layout ---
    // Each docking pane and non-toolbar control bar saves its own state; then the layout.
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nFrameID);
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nFrameID);
    // Applies what LoadState read; nothing after a failed load.
    virtual void ApplyLoadedLayout();
    void SuppressApply(BOOL bSuppress) { m_bApplySuppressed = bSuppress; }
    // The platform's record of the frame's bars, saved beside the layout.
    void GetDockState(CDockState& state) const;
    // TRUE when every bar the record names is one of the frame's: a layout saved with other bars
    // is not the frame's to take.
    BOOL IsDockStateValid(const CDockState& state) const;
    // Applies the loaded layout; then the bars the record names are shown or hidden as recorded.
    void SetDockState(const CDockState& state);
    BOOL IsLoadFailed() const { return m_bLoadFailed; }
    void Serialize(CArchive& ar) override;

    // --- bars menu ---
    void EnableBarsContextMenu(BOOL bEnable = TRUE, UINT uiCustomizeCmd = 0, LPCTSTR lpszCustomizeText = nullptr,
                               BOOL bToolbarsOnly = FALSE, BOOL bIncludeRebarBands = FALSE);
    void ShowBarsContextMenu(CPoint ptScreen);
    void BuildBarsMenu(CMenu& menu, BOOL bToolbarsOnly);
    BOOL OnBarsMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    void ResetBarsMenuShown() { m_bBarsMenuShown = FALSE; }
    BOOL IsBarsMenuShown() const { return m_bBarsMenuShown; }

    // --- auto-hide placement and hiding modes ---
    CZUVIAutoHideToolBar* AutoHidePane(CZUVIDockingControlBar* pPane, CZUVIAutoHideToolBar* pStrip = nullptr);
    void PlaceAutoHideSlider(CZUVISlider* pSlider, BOOL bFromSize);
    void SlideOutAutoHidePanes(CZUVIDockingControlBar* pKeep, BOOL bNoAnimation);
    void BringSideToTop(DWORD dwSide, BOOL bSkipBars);
    void HideBarsForPreview(BOOL bEnter, BOOL bUnused = FALSE);
    BOOL IsPreviewMode() const { return m_bPreviewMode; }
    virtual int HideInPlaceBars(BOOL bRestore);
    virtual void ShowFloatingFrames(BOOL bShow);
    void ShowAllFloatingFrames(BOOL bShow);
    void LockFrameUpdates(BOOL bLock);

    // Options for the floating frames of this dock site.
    BOOL m_bMaximizeAllowed = FALSE;
    BOOL m_bMaximizeOnDblClick = FALSE;
    BOOL m_bMaximizeAfterLoad = FALSE;
    BOOL m_bMenuButtonShown = FALSE;
    // Auto-hide: a click on a strip button, rather than pointing at it, slides its pane out.
    BOOL m_bAutoHideOpenOnClick = FALSE;

protected:
    CString LayoutKey(LPCTSTR lpszProfileName, int nFrameID) const;
    // Toolbar-like bars dock into the first dock bar with the id (any with 0) that takes them.
    void DockIntoDockBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect);
    // A dock bar or auto-hide dock bar of the class for one side, appended to the bar list.
    BOOL CreateSideBar(CRuntimeClass* pClass, DWORD dwSide);
    BOOL IsOleContainerMode() const;
    BOOL IsFrameMinimized() const;
    CRect ClientRect() const;
    BOOL JoinGroupAfterHover(CZUVIMultiMiniFrameWnd* pGroup, CZUVIMiniFrameWnd* pFrame);

    // Layout pass steps
    POSITION LayoutBoundary() const;
    BOOL SkipsInLayout(CZUVIBaseControlBar* pBar) const;
    CRect PlaceInLayout(CZUVIBaseControlBar* pBar, CRect& rectWork, HDWP& hdwp);
    void MoveLayoutEntry(CZUVIBaseControlBar* pBar, const CRect& rectPlaced, HDWP& hdwp);
    void LayoutAutoHideBars();

    // Saved layout steps
    void SaveBarStates(LPCTSTR lpszProfileName);
    void LoadBarStates(LPCTSTR lpszProfileName);
    void StoreLayout(CArchive& ar);
    void LoadLayout(CArchive& ar);
    void ReadAutoHideRecord(CArchive& ar, AutoHideBarRecord& record);
    void TakeLoadedPane(CZUVIDockingControlBar* pPane);
    void PrepareMDITabPane(CZUVIDockingControlBar* pPane);
    void RestoreToolbarLikeBars();
    void RestoreLoadedPanes();
    void RestoreAutoHidePanes();
    // The pane an auto-hide slider carries.
    CZUVIDockingControlBar* AutoHidePaneOf(CObject* pSlider) const;
    void DiscardLoadedLayout();

    // Bars menu steps
    BOOL IsBarsMenuItem(CZUVIBaseControlBar* pBar) const;
    void AppendBarsMenuItem(CMenu& menu, CZUVIBaseControlBar* pBar, BOOL& bSeparatorPending, BOOL bOncePerID = TRUE);
    void AppendMDIBarsMenuItems(CMenu& menu, BOOL& bSeparatorPending);

    // Hiding modes
    void MoveAutoHideSliderToEdge(CZUVISlider* pSlider, CZUVIDockingControlBar* pPane, DWORD dwSide);
    void HideFloatingFramesInto(std::vector<HWND>& lstHidden, BOOL bToolbarsOnly);
    void ShowFloatingFramesFrom(std::vector<HWND>& lstHidden);

    BOOL m_bLayoutEnabled = TRUE;
    LRESULT m_nUpdateLock = 0;
    BOOL m_bLayoutBlocked = FALSE;
    CRect m_rectClientOverride;
    CObList m_lstControlBars;
    CObList m_lstAutoHideSliders;
    CObList m_lstLoadedBars;
    CObList m_lstLoadedTabbedBars;
    CObList m_lstLoadedMiniFrames;
    std::vector<AutoHideBarRecord> m_lstLoadedAutoHideRecords;
    CObList m_lstMiniFrames;
    CFrameWnd* m_pFrame = nullptr;
    CRect m_rectOuter;
    CRect m_rectInner;
    DWORD m_dwEnabledDockingSides = 0;
    DWORD m_dwEnabledAutoHideSides = 0;
    int m_nAutoHideOption = 0;
    CZUVIBaseControlBar* m_pHoverTarget = nullptr;
    CZUVIMiniFrameWnd* m_pHoverFrame = nullptr;
    long m_nHoverStart = 0;
    int m_nHoverAction = DockActionNone;
    BOOL m_bPreviewMode = FALSE;
    std::vector<HWND> m_lstPreviewHidden;
    BOOL m_bInLayout = FALSE;
    BOOL m_bInRecalcAll = FALSE;
    BOOL m_bLoadFailed = FALSE;
    BOOL m_bApplySuppressed = FALSE;
    std::vector<HWND> m_lstHiddenFloatingFrames;
    std::vector<HWND> m_lstInPlaceHiddenBars;
    std::vector<HWND> m_lstMDITabPanes;
    std::vector<HWND> m_lstBackstageHiddenFrames;
    std::unique_ptr<CZUVISmartDockingManager> m_pSmartDockingManager;
    // Windows rather than objects: a bar may go while its menu is open.
    std::map<UINT, HWND> m_mapBarsMenu;
    BOOL m_bBarsMenuShown = FALSE;
    BOOL m_bBarsMenuEnabled = FALSE;
    BOOL m_bBarsMenuToolbarsOnly = FALSE;
    BOOL m_bBarsMenuRebarBands = FALSE;
    UINT m_uiCustomizeCmd = 0;
    CString m_strCustomizeText;
    BOOL m_bInPlaceHiding = FALSE;
    // Saved layout: tabbed panes, sliders and auto-hide records
    void TakeOutEmptyTabbedBars();
    void StoreFixedTabbedBars(CArchive& ar);
    void StoreEntries(CArchive& ar);
    void StoreAutoHideRecords(CArchive& ar);
    void TakeOutOfPresentPlace(CZUVIDockingControlBar* pPane, CZUVISlider* pNewSlider);
    void RestoreSavedTabs(CZUVIBaseTabbedBar* pTabbed, CZUVISlider* pSlider);
    void DestroyEmptiedBars();
    // The default slider (window) each loaded pane was read into, until the layout is applied.
    std::map<CZUVIDockingControlBar*, HWND> m_mapLoadedSliders;

private:
    static int s_nDockingMode;
    static int s_nSmartDockingStyle;
    static CZUVISmartDockingParams s_smartDockingParams;
};
