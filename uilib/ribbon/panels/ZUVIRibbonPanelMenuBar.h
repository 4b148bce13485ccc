#pragma once
// The bar inside a ribbon popup: it shows a panel of its own (copies of elements, or a copy of a
// panel), a copy of a category or the whole ribbon in place of the items of an ordinary popup menu.
// It forwards layout, drawing, mouse, keys and command states to that content and adds what a popup
// needs: delayed opening and closing of sub-menus, auto-repeat, scroll bars and tooltips.

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonButton;
class CZUVIRibbonCategory;
class CZUVIRibbonPanel;
class CZUVIRibbonPaletteButton;
class CZUVIRibbonPanelMenu;

class CZUVIRibbonPanelMenuBar : public CZUVIPopupMenuBar
{
    DECLARE_DYNAMIC(CZUVIRibbonPanelMenuBar)
    friend class CZUVIRibbonPanelMenu;

public:
    // Timers of the bar.
    static constexpr UINT_PTR OpenTimer = 1;
    static constexpr UINT_PTR CloseTimer = 2;
    static constexpr UINT_PTR AutoRepeatTimer = 3;
    static constexpr UINT_PTR AccFocusTimer = 20;
    // A menu opened under a resting cursor ignores moves shorter than this.
    static constexpr int StartMoveThreshold = 10;

    // An empty panel of its own.
    CZUVIRibbonPanelMenuBar();
    // The whole ribbon shown as a popup (auto-hide mode).
    explicit CZUVIRibbonPanelMenuBar(CZUVIRibbonBar* pRibbonBar);
    // A panel of copies of the listed elements.
    CZUVIRibbonPanelMenuBar(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements,
                            BOOL bIsToolbarRow);
    // A copy of the category, shown with exactly this size.
    CZUVIRibbonPanelMenuBar(CZUVIRibbonCategory* pCategory, int nWidth, int nHeight);
    // A gallery's items and sub-items.
    explicit CZUVIRibbonPanelMenuBar(CZUVIRibbonPaletteButton* pPaletteButton);
    // A copy of the panel (a collapsed panel dropped from its button).
    explicit CZUVIRibbonPanelMenuBar(CZUVIRibbonPanel* pPanel);
    ~CZUVIRibbonPanelMenuBar() override;

    // The content panel; the bar owns it and deletes the previous one.
    CZUVIRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CZUVIRibbonPanel* pPanel);
    CZUVIRibbonCategory* GetCategory() const { return m_pCategory; }
    CZUVIRibbonPanel* GetSourcePanel() const { return m_pPanelOrigin; }

    void InitFromElements(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements,
                          BOOL bIsToolbarRow);
    CZUVIRibbonBar* GetRibbonBar() const;
    CZUVIRibbonButton* GetDroppedDown() const;
    CZUVIBaseRibbonElement* GetFocused() const;
    CZUVIBaseRibbonElement* HitTest(CPoint point) const;
    CZUVIBaseRibbonElement* FindByOriginal(CZUVIBaseRibbonElement* pOriginal) const;
    void SetMenuSize(int nWidth, int nHeight);
    BOOL IsMainPanelMenu() const;
    void HideToolTip();
    CToolTipCtrl* GetToolTipCtrl() const { return m_pRibbonToolTip; }
    void StopOpenTimer();
    void NotifyPanelHighlight(BOOL bHighlight);

    // Options the opener sets before the window is created.
    BOOL IsMenuMode() const { return m_bIsMenuMode; }
    void SetMenuMode(BOOL bSet = TRUE) { m_bIsMenuMode = bSet; }
    BOOL IsMenuLook() const { return m_bMenuLook; }
    void SetMenuLook(BOOL bSet = TRUE) { m_bMenuLook = bSet; }
    BOOL IsOverflowRow() const { return m_bIsQATPopup; }
    void SetOverflowRow(BOOL bSet = TRUE) { m_bIsQATPopup = bSet; }
    BOOL IsContextMenuAllowed() const { return m_bContextMenu; }
    void SetContextMenuAllowed(BOOL bSet) { m_bContextMenu = bSet; }
    BOOL IsFloatyBar() const { return m_bIsFloaty; }
    void SetFloatyBar(BOOL bSet = TRUE) { m_bIsFloaty = bSet; }
    BOOL IsFilledFromList() const { return m_bFilledFromList; }
    CZUVIScrollBar* GetVertScrollBar() { return &m_wndScrollBarVert; }
    // The backstage view's alone.
    CZUVIScrollBar* GetHorzScrollBar() { return &m_wndScrollBarHorz; }
    // The whole ribbon is shown through this bar.
    BOOL IsWholeRibbonPopup() const;

    // --- overrides of the popup bar ---
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PrepareAccChildData(int nChildId) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void PaintBar(CDC* pDC) override;
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    void RepositionButtons() override;
    // A key for the content; FALSE when nothing used it.
    virtual BOOL OnKey(UINT nChar);
    void CloseDelayedSubMenu() override;
    void OpenDelayedSubMenu() override;
    virtual BOOL IsRibbonMenu() const { return TRUE; }
    virtual BOOL AllowsItemFocus() const;
    virtual BOOL IsOwnedByRibbonElement() const { return IsWholeRibbonPopup(); }

    // --- the bar's own virtual operations ---
    virtual BOOL IsBackstageView() const { return FALSE; }
    // An element of the content was clicked: runs its command (posted) and closes the menus.
    virtual void OnClickElement(CZUVIBaseRibbonElement* pElement);
    // The panel's hot element changed (menu mode only): sub-menus open and close after delays.
    virtual void OnChangeHighlight(CZUVIBaseRibbonElement* pHot);
    virtual void OnDrawMenuBorder(CDC* pDC);

protected:
    void CommonInit();
    CZUVIRibbonPanelMenu* GetRibbonPanelMenu() const;
    void SelectRibbonFont(CDC& dc, CZUVIObjectSelector& font) const;
    void MoveAt(CPoint point);
    // Tells OnChangeHighlight when the panel's hot element changed.
    void FollowHotElement(CZUVIBaseRibbonElement* pHotBefore);
    BOOL IsStartMoveIgnored(CPoint point);
    BOOL IsCursorIn(const CZUVIBaseRibbonElement* pElement) const;
    void CloseOpenSubMenuNow(CZUVIBaseRibbonElement* pOpen);
    void KeepParentSubMenu();
    void OnOpenTimer();
    void OnCloseTimer();
    void OnAutoRepeatTimer();
    void StopAutoRepeat();
    void CreateBarToolTip();
    void ShowContentKeyTips();
    BOOL TipLocation(const CZUVIBaseRibbonElement* pElement, CPoint& ptLocation) const;
    BOOL IsClickOnElement(CZUVIBaseRibbonElement* pElement, CPoint point) const;
    int GetVisibleIndex(CZUVIBaseRibbonElement* pElement) const;
    void GetVisibleContent(std::vector<CZUVIBaseRibbonElement*>& elements) const;
    int GetScrollLineStep() const;
    CZUVIBaseRibbonElement* PressRibbonElement(CPoint point);
    void HighlightRibbonElement(CPoint point);
    void ReleaseRibbonElement(CZUVIBaseRibbonElement* pDown, CPoint point);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnNeedRibbonToolTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateRibbonToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIRibbonPanel* m_pPanel = nullptr;
    CZUVIRibbonCategory* m_pCategory = nullptr;
    CZUVIRibbonPanel* m_pPanelOrigin = nullptr;
    CZUVIRibbonBar* m_pRibbonBar = nullptr;
    BOOL m_bFilledFromList = FALSE;
    BOOL m_bIsMenuMode = FALSE;
    BOOL m_bMenuLook = FALSE;
    int m_nPreferredWidth = 0;
    int m_nPreferredHeight = 0;
    CZUVIBaseRibbonElement* m_pDelayedCloseButton = nullptr;
    CZUVIBaseRibbonElement* m_pDelayedButton = nullptr;
    CZUVIBaseRibbonElement* m_pAutoRepeat = nullptr;
    CZUVIBaseRibbonElement* m_pDownElement = nullptr;
    CZUVIScrollBar m_wndScrollBarVert;
    CZUVIScrollBar m_wndScrollBarHorz;
    int m_nCategoryWidth = 0;
    int m_nCategoryHeight = 0;
    BOOL m_bIsQATPopup = FALSE;
    BOOL m_bContextMenu = TRUE;
    BOOL m_bIsFloaty = FALSE;
    BOOL m_bAutoCommandTimer = FALSE;
    // Opened while the ribbon showed key tips: the first command-state update shows the content's.
    BOOL m_bShowKeyTipsOnUpdate = FALSE;
    CRect m_rectAutoCommand;
    CPoint m_ptStartMenu{-1, -1};
    BOOL m_bTracked = FALSE;
    int m_nLastAccIndex = -1;
    CToolTipCtrl* m_pRibbonToolTip = nullptr;
    CZUVIBaseRibbonElement* m_pToolTipElement = nullptr;
    // The hot element of the whole ribbon shown in the popup.
    CZUVIBaseRibbonElement* m_pRibbonHot = nullptr;
};
