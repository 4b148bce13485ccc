#pragma once
// A strip along a frame edge that carries the button of an auto-hidden docking pane. Pointing at
// the button (or clicking it, when the dock manager says so) slides the pane out. Strips of panes
// that were tabbed together form a group in the auto-hide row: only the active one shows its
// caption, the others their icons, overlapping their neighbours.

#include "platform/mfc/MfcList.h"
#include "uilib/docking/panes/ZUVIControlBar.h"

class CZUVIAutoHideButton;
class CZUVIDockingControlBar;

class CZUVIAutoHideToolBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIAutoHideToolBar)

public:
    // The bar options a strip uses to form groups.
    static constexpr int OptionGroupStart = 0;
    static constexpr int OptionGroupEnd = 1;
    static constexpr int OptionActiveInGroup = 2;
    static constexpr UINT_PTR HoverTimerId = 1;
    // Milliseconds between pointing at a button and sliding its pane out.
    static int s_nHoverDelay;
    // The class buttons are made from; an application may put a derived class here.
    static CRuntimeClass* s_pButtonRTC;

    CZUVIAutoHideToolBar() = default;
    ~CZUVIAutoHideToolBar() override;

    // A new button for a docking pane; null for other bars or when the button cannot be made.
    CZUVIAutoHideButton* AddButton(CZUVIBaseControlBar* pPane, DWORD dwSide);
    CZUVIAutoHideButton* FindButton(const CZUVIDockingControlBar* pPane) const;
    CZUVIAutoHideButton* ButtonFromPoint(CPoint ptClient) const;
    // Deletes the pane's button; the strip leaves its dock bar and destroys itself once it has none.
    BOOL RemoveButton(const CZUVIDockingControlBar* pPane);
    BOOL ShowButtonOfPane(const CZUVIDockingControlBar* pPane, BOOL bShow);
    // Shown while it has a visible button, hidden otherwise.
    void UpdateVisibility();
    CZUVIDockingControlBar* GetFirstPane() const;
    CZUVIDockingControlBar* GetPaneOfButton(int nIndex) const;
    // Every pane of the strip leaves auto-hide mode, as tabs of the given pane when one is given.
    void RestoreGroupPanes(CZUVIDockingControlBar* pTabWith);
    int GetButtonCount() const { return int(m_lstAutoHideButtons.GetCount()); }

    // The strip becomes (or stops being) its group's active one; the others of the group stop.
    void SetRecentRowFlag(BOOL bActive) override;
    // Sized by its buttons.
    void StretchToLength(CSize& size, int nLength, BOOL bVertical) override;
    // The window's current size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void PaintBar(CDC* pDC) override;
    BOOL AllowsDragging() const override { return FALSE; }
    BOOL ShowOwnContextMenu(int, int) override { return FALSE; }

protected:
    void KillHoverTimer();
    // The frame's dock manager slides panes out on a click rather than on pointing.
    BOOL OpensOnClick() const;
    void RedrawButtons();
    // The pane under the cursor slides out when the pointing lasted.
    void OnHoverTimer();

    void PostNcDestroy() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNcDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CObList m_lstAutoHideButtons;
    CZUVIAutoHideButton* m_pHighlightedButton = nullptr;
    BOOL m_bReadyToDisplayAHWnd = FALSE;
    UINT_PTR m_nDisplayAHWndTimerID = 0;
    BOOL m_bResetSizes = FALSE;
    BOOL m_bTracked = FALSE;
};
