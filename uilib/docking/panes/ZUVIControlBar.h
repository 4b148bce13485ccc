#pragma once
// A bar that can be dragged between a docked place and a floating frame: the base of toolbars,
// the menu bar and docking panes. It keeps its docked geometry (full rectangle, borders, gripper,
// minimum size), drags itself in the two drag modes, floats into a floating frame of a
// configurable class, shows the pane window menu, and keeps its docked and floating places in the
// registry under "%sZUVIControlBar-%d". Every control bar window is listed while it lives, so that
// library-wide changes (a theme switch) reach all of them.

#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/layout/ZUVIRecentDockInfo.h"

#include <memory>
#include <vector>

class CZUVIDragFrameImpl;
class CZUVIRegistry;

class CZUVIControlBar : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVIControlBar)

public:
    // Docking methods passed to the docking operations.
    static constexpr int DockByCommand = 0;
    static constexpr int DockMouse = 1;
    static constexpr int DockToRecent = 2;
    static constexpr int DockToDefault = 3;
    static constexpr int DockAtRect = 4;
    static constexpr int DockOutlineDrop = 5;
    // Docking mode bits.
    static constexpr int DragImmediate = 1;
    static constexpr int DragOutline = 2;
    // Pixels the gripper takes while the bar is not floating.
    static constexpr int GripperWidth = 7;
    // Commands of the pane window menu.
    static constexpr UINT PaneMenuFloating = UINT(-102);
    static constexpr UINT PaneMenuDocking = UINT(-103);
    static constexpr UINT PaneMenuAutoHide = UINT(-104);
    static constexpr UINT PaneMenuHide = UINT(-105);
    static constexpr UINT PaneMenuTabbedDocument = UINT(-106);

    CZUVIControlBar();
    ~CZUVIControlBar() override;

    // Every control bar window, in creation order. UI thread only.
    static const std::vector<CZUVIControlBar*>& GetAllBars() { return s_allBars; }
    // Removes the pane menu commands a bar cannot run instead of greying them.
    static BOOL s_bHideUnavailablePaneCommands;

    // --- overrides of the base bar ---
    BOOL IsTabbed() const override;
    BOOL DocksInPaneLayout() const override { return FALSE; }
    BOOL CanDockTo(const CZUVIBaseControlBar* pDockBar) const override;
    BOOL CanBecomeMDITab() const override;
    int DockByMouse(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod) override;
    BOOL FloatBar(CRect rectFloat, int nMethod = 0, bool bShow = true) override;
    void RecalcLayout() override;
    CZUVIMiniFrameWnd* CreateFloatingFrame(CRect rectFloat) override;
    void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    void OnAfterChangeParent(CWnd* pWndOldParent) override;
    // The docked and floating places, then the base bar's state; a missing key reads nothing more.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    void OnBeforeClose(BOOL bDelay = FALSE) override;
    // The library draws mirrored while the bar is laid out right-to-left; a horizontal bar in a row
    // takes its full rectangle again.
    void OnToggleCustomizeMode(BOOL bRTL) override;

    // --- virtual operations of the control bar ---
    virtual int IsInDragMode() const { return m_nDragMode; }
    virtual void GetMinSize(CSize& size) const { size = m_sizeMin; }
    virtual int GetStretchStep() const { return 10; }
    virtual int GetDefaultIndex() const { return -1; }
    // How much the bar can still grow along its orientation before it reaches its full rectangle.
    virtual int GetExpandableLength() const;
    virtual int GetShrinkableLength() const;
    virtual BOOL IsMovable() const { return m_nMoveLock == 0; }
    virtual void CopyControlBarState(CZUVIControlBar* pOrgBar);
    virtual BOOL AllowsDragging() const { return TRUE; }
    virtual void GetBarCaption(CString& strCaption) const;
    virtual void SetRecentRowFlag(BOOL bFlag) { m_bRecentRowFlag = bFlag; }
    virtual void SetMoveLock(int nLock) { m_nMoveLock = nLock; }
    virtual int GetMoveLock() const { return m_nMoveLock; }
    virtual void OnDockedToBar(CZUVIBaseControlBar* pDockBar, int nMethod);
    virtual BOOL DockToPoint(CZUVIBaseControlBar* pTarget);
    virtual CSize CalcContentSize(BOOL bVertical) { return CSize(0, 0); }
    virtual CSize ClampToMinSize(CSize& size, CRect rect, BOOL bKeepSize);
    virtual int StretchBy(int nDelta);
    virtual CZUVIBaseControlBar* GetDropTarget(BOOL& bHandled);
    // Whether the cursor has gone far enough for an immediate drag to change the bar's state; the
    // dock bar under the cursor out.
    virtual BOOL DockAtCursor(int nSensitivity, CZUVIBaseControlBar*& pDockBar);
    virtual BOOL DockToRecentPlace(CZUVIDockManager* pDockManager);
    virtual void StopDragging();
    virtual BOOL OnBeforeDock(CRect& rect, int nMethod) { return TRUE; }
    virtual void OnFloated();
    // The plain window creation stays reachable for bars that make their own window.
    using CWnd::Create;
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        DWORD dwControlBarStyle = CanFloatBit | CanAutoHideBit | CanResizeBit | CanCloseBit,
                        CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle = 0, CCreateContext* pContext = nullptr) override;
    // The change of the window's size that gives the rectangle's size, at least the minimum size.
    virtual CSize CalcSizeForFloating(const CRect& rect) const;
    virtual void UpdateLayoutFromSize(BOOL bRelayout);
    virtual void ToggleAutoHide() {}
    virtual void CloseBar();
    virtual void OnMDITabStateChanged(BOOL bTabbed) {}
    // The pane window menu (Floating, Docking, Tabbed Document, Auto Hide, Hide); true when shown.
    virtual BOOL ShowOwnContextMenu(int x, int y);
    virtual BOOL OnBeforePaneMenu(CMenu* pMenu) { return TRUE; }
    virtual BOOL OnPaneMenuCommand(UINT uiCommand) { return TRUE; }
    virtual void OnDragStart() { EnterDragMode(FALSE); }
    virtual void DrawDragOutline() {}
    virtual BOOL OnDockHit(CZUVIBaseControlBar*& pTarget, LPCRECT lpRect, int nMethod);
    virtual void OnAfterDockFromMiniFrame(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod) {}
    virtual void OnChangeDockMode(CRect& rect) {}
    virtual void OnSizeChanged(int nDelta) {}
    virtual void SetDockSite(CWnd* pNewParent, int nMethod);
    virtual void SetDragMode(int nMode) { m_nDragMode = nMode; }
    virtual BOOL DockToTarget(CZUVIBaseControlBar* pTarget, LPCRECT lpRect, int nMethod);
    virtual void EnterDragMode(BOOL bKeepOffset);
    virtual void SaveRecentDockInfo();

    // --- geometry ---
    // Takes off the borders, the inner borders and the gripper.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    void RecalcFullRect();
    void SetBorders(int nLeft = 1, int nTop = 1, int nRight = 1, int nBottom = 1, int nExtraGap = 0);
    void SetBorders(LPCRECT lpRect, int nExtraGap = 0);
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    void SetFullRectSize(int cx, int cy);
    void OffsetFullRect(int dx, int dy);
    void MoveByAlignment(DWORD dwAlignment, int nDelta);
    BOOL IsPointBeforeBar(CPoint point, BOOL bScreen) const;
    CRect GetFullRect() const { return m_rectFull; }
    CRect GetFullRectOnScreen() const;
    void SaveRecentFloatRect();
    // Deletes or greys a pane menu command, as the library-wide option says.
    static void RemoveMenuCommand(CMenu* pMenu, UINT uiCommand);
    void SetMinSize(CSize size) { m_sizeMin = size; }
    int GetControlID() const { return m_nControlID; }
    BOOL IsDragging() const { return m_bDragging; }

    void SetFloatingFrameClass(CRuntimeClass* pClass) { m_pFloatingFrameClass = pClass; }

    // Set when the parent paints the background under the bar's borders instead of the theme.
    BOOL IsParentPaintingBackground() const { return m_bParentPaintsBackground; }
    void SetParentPaintingBackground(BOOL bParent) { m_bParentPaintsBackground = bParent; }

    int GetMRUWidth() const { return m_nMRUWidth; }
    void SetMRUWidth(int nWidth) { m_nMRUWidth = nWidth; }
    BOOL GetBarOption(int nIndex) const
    {
        return nIndex == 0 ? m_bOption1 : nIndex == 1 ? m_bOption2 : m_bRecentRowFlag;
    }
    void SetBarOption(int nIndex, BOOL bValue)
    {
        (nIndex == 0 ? m_bOption1 : nIndex == 1 ? m_bOption2 : m_bRecentRowFlag) = bValue;
    }

    // The remembered places.
    CRect m_rectRecentFloatingRect;
    CRect m_rectRecentDocked;
    DWORD m_dwRecentAlignmentToFrame = AlignTop;
    int m_nRecentRowIndex = 0;
    CZUVIBaseControlBar* m_pRecentDockBar = nullptr;
    CZUVIDockBarRow* m_pRecentDockBarRow = nullptr;
    CRect m_rectSavedDocked;
    BOOL m_bRecentFloatingState = FALSE;
    int m_nPinState = 0;
    BOOL m_bMaximized = FALSE;

    // Recent dock info
    // The container nodes a docking pane last stood in, docked and floating.
    CZUVIRecentDockInfo m_recentDockInfo{this};

protected:
    // Writes the places in order, stopping at the first failure.
    BOOL WritePlaces(CZUVIRegistry& registry, UINT uiID) const;
    void BringPlacesUpToDate();
    BOOL IsOutlineOnlyMode() const;
    void FinishDrag(BOOL bKeepFrame);
    void FinishOutlineDrop();
    void ApplyPaneMenuCommand(UINT uiCommand);
    void BuildPaneMenu(CMenu& menu) const;
    BOOL FloatActiveTab();

    // A bar whose window goes before its frame's, its class perhaps deleting it with its window,
    // leaves every list of its dock site that keeps it: the dock bars' rows and bars and the dock
    // manager's bars.
    void LeaveDockSite();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bOption1 = TRUE;
    BOOL m_bOption2 = TRUE;
    BOOL m_bRecentRowFlag = TRUE;
    void* m_pLayoutBuffer = nullptr;
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    int m_nExtraGap = 0;
    int m_nSpareBorder = 2;
    int m_nMRUWidth = 0x7FFF;
    CRect m_rectFull;
    CRect m_rectDragStart;
    bool m_bDragging = false;
    int m_nControlID = 0;
    CPoint m_ptCursorOffset;
    bool m_bClickConsumed = false;
    int m_nDragMode = 0;
    CRuntimeClass* m_pFloatingFrameClass = nullptr;
    // The cursor where the last immediate move left it.
    CPoint m_ptDragLast;
    HWND m_hWndKeptFrame = nullptr;
    int m_nMoveLock = 0;
    CSize m_sizeMin = CSize(1, 1);
    BOOL m_bDragForwarded = FALSE;
    BOOL m_bParentPaintsBackground = FALSE;
    // Drag outline
    // The outline an outline-mode drag shows on the screen; made when the bar can float.
    std::unique_ptr<CZUVIDragFrameImpl> m_pDragFrame;
    void EndDragOutline();

    // Non-client area
    void RecalcNonClientArea();

private:
    static std::vector<CZUVIControlBar*> s_allBars;
};
