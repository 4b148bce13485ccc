#pragma once
// A desktop application bar: a top-level window that registers with the shell and docks on a
// screen edge with screen space reserved for it, docks as an auto-hide bar that collapses to a
// 2-pixel strip and slides out when pointed at, or floats like a small tool window. It draws its
// own caption and border through the theme and keeps its placement in the registry under
// "%sZUVIAppBar-%d".

#include "platform/mfc/Mfc.h"

#include <shellapi.h>

class CZUVIAppBarWnd : public CWnd
{
    DECLARE_SERIAL(CZUVIAppBarWnd)

public:
    // The shell's edge numbers, and the floating state.
    static constexpr int SideLeft = 0;
    static constexpr int SideTop = 1;
    static constexpr int SideRight = 2;
    static constexpr int SideBottom = 3;
    static constexpr int SideFloating = -2;
    // Allowed states.
    static constexpr int AllowLeftRight = 0x01;
    static constexpr int AllowTopBottom = 0x02;
    static constexpr int AllowFloating = 0x04;
    static constexpr int AllowAutoHide = 0x10;
    static constexpr int AllowAlwaysOnTop = 0x20;
    // The collapsed auto-hide bar's thickness, the timers and the slide's length.
    static constexpr int CollapsedThickness = 2;
    static constexpr UINT_PTR TimerSlideIn = 1;
    static constexpr UINT_PTR TimerSlideOut = 2;
    static constexpr UINT AutoHideCheckPeriod = 500;
    static constexpr DWORD SlideDuration = 200;

    CZUVIAppBarWnd();
    ~CZUVIAppBarWnd() override;

    // --- the shell ---
    BOOL Register();
    BOOL Unregister();
    BOOL IsRegistered() const { return m_bRegistered; }
    // FALSE when the side is not allowed or the shell refuses the bar.
    BOOL SetSide(int nSide);
    BOOL Float();
    BOOL SetAutoHideOption(BOOL bOn);
    void SetAlwaysOnTop(BOOL bOn);
    BOOL IsAutoHideActive() const { return m_bAutoHideActive; }
    BOOL IsAutoHideOption() const { return m_bAutoHide; }
    BOOL IsAlwaysOnTop() const { return m_bAlwaysOnTop; }
    BOOL IsHidden() const { return m_bHidden; }

    int GetSide() const { return m_nSide; }
    void SetSideValue(int nSide) { m_nSide = nSide; }
    int GetDockedThickness(int nSide) const { return IsDockSide(nSide) ? m_nDockDims[nSide] : 0; }
    void SetDockedThickness(int nSide, int nThickness);
    CRect GetFloatingRect() const { return m_rectFloat; }
    void SetFloatingRect(const CRect& rect) { m_rectFloat = rect; }
    CRect GetDockedRect() const { return m_rectDocked; }
    int GetAllowedStates() const { return m_nAllowedStates; }
    void SetAllowedStates(int nStates) { m_nAllowedStates = nStates; }
    void SetNoAnimation(BOOL bNoAnimation) { m_bNoAnimation = bNoAnimation; }
    void SetCaptionWindow(HWND hWnd) { m_hCaptionWnd = hWnd; }
    int GetCaptionHeight() const { return m_nCaptionHeight; }

    // --- virtual operations ---
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // The widths of the border on each side: only the inner edge of a docked bar, all four edges of
    // a floating one.
    virtual void GetBorderSize(CRect& rect) const;
    // The caption band under the top border, in window coordinates.
    virtual void GetCaptionRect(CRect& rect) const;
    virtual void GetCaptionText(CString& text) const;
    virtual void OnDrawBorder(CDC* pDC);
    virtual void OnDrawCaption(CDC* pDC);
    virtual UINT HitTest(CPoint ptScreen, BOOL bForMouse);
    virtual BOOL IsFloating() const { return !m_bRegistered; }
    virtual CRect GetScreenRect() const;
    virtual void OnAppBarPosChanged() { UpdatePosition(); }
    virtual void OnFullScreenApp(BOOL bOpening);
    virtual void OnWindowArrange(BOOL) {}
    virtual void OnAppBarStateChange(UINT uState);

    // Registered at start-up: the shell's notifications to application bars.
    static const UINT RUVO_APPBAR_CALLBACK;

protected:
    static BOOL IsDockSide(int nSide) { return nSide >= SideLeft && nSide <= SideBottom; }
    BOOL IsSideAllowed(int nSide) const;
    UINT_PTR AppBarMessage(DWORD dwMessage, RECT* pRect = nullptr, LPARAM lParam = 0) const;
    // The screen edge band of a side at a thickness.
    CRect EdgeBand(int nSide, int nThickness) const;
    void Place(const CRect& rect, UINT nExtraFlags = 0);

    void DockToSide(int nSide, BOOL bMove, BOOL bNoReservation);
    void SetDockedRect(int nSide, CRect rect, BOOL bMove, BOOL bNoReservation);
    // The rectangle stretched along the side, fitted by the shell, at the side's thickness again.
    void QueryPosition(int nSide, CRect& rect);
    BOOL SetAutoHide(BOOL bOn, BOOL bMove, BOOL bNoReservation);
    void SlideIn();
    void SlideOut();
    void SlideTo(const CRect& rectTarget);
    void UpdatePosition();

    void DragFloating(CPoint ptScreen);
    void DragDocked(CPoint ptScreen);
    void EndDrag();
    void UpdateCaptionHeight();

    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnAppBarCallback(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bAutoHide = FALSE;
    BOOL m_bAlwaysOnTop = FALSE;
    int m_nSide = SideTop;
    int m_nDockDims[4] = {80, 60, 80, 60};
    CRect m_rectFloat;
    BOOL m_bNoAnimation = FALSE;
    int m_nCaptionHeight = 0;
    HWND m_hCaptionWnd = nullptr;
    int m_nAllowedStates = AllowLeftRight | AllowTopBottom | AllowFloating | AllowAutoHide | AllowAlwaysOnTop;
    BOOL m_bRegistered = FALSE;
    BOOL m_bAutoHideActive = FALSE;
    BOOL m_bHidden = FALSE;
    BOOL m_bPlaced = FALSE;
    BOOL m_bDragging = FALSE;
    CRect m_rectDrag;
    CPoint m_ptDragStart;
    int m_nDragStartSide = SideTop;
    BOOL m_bInSizeMove = FALSE;
    CRect m_rectDocked;
    BOOL m_bUpdating = FALSE;
    BOOL m_bSettingPosition = FALSE;

    // The window above which the bar stood before a full-screen application appeared.
    static HWND s_hWndZOrderBeforeFullScreen;
};
