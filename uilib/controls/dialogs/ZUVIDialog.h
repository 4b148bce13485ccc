#pragma once
// The library's dialog and the base of every dialog of the library and the application: the
// platform's dialog with a CZUVIDlgImpl to which it forwards its messages (themed controls, owner-drawn
// frame, information tips, placement in the registry), plus background painting through the theme,
// an own background colour, templates from the library's resources, and a popup mode in which OK
// and Cancel close the popup of the control that opened the dialog.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

#include <memory>

class CZUVIClosePopupDialogImpl;
class CZUVILocalResource;
class CZUVIPopupMenu;
class CZUVIRibbonBar;

class CZUVIDialog : public CDialog
{
    DECLARE_DYNCREATE(CZUVIDialog)

public:
    CZUVIDialog();
    explicit CZUVIDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CZUVIDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CZUVIDialog() override;

    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr) override;
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // --- hooks for derived dialogs ---
    virtual void AdjustControlsLayout() { m_Impl.AdjustControlsLayout(); }
    // Called before and after the expandable area opens or closes.
    virtual void OnBeforeExpand() {}
    virtual void OnAfterExpand() {}
    virtual void SetLayoutRTL(BOOL bRTL);
    virtual BOOL IsLightBoxMode() const { return FALSE; }
    virtual BOOL RestoreWindowPlacement(const WINDOWPLACEMENT& placement);
    virtual BOOL IsLibraryDialogSwitchOn() const { return FALSE; }
    virtual void SetActiveMenu(CZUVIPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }
    // A backstage page's watermark when no watermark images are given; nothing here.
    virtual void OnDrawBackstageWatermark(CDC* /*pDC*/, CRect /*rect*/) {}
    // The height of the band at the top of a backstage form page that shows the ribbon's header.
    virtual int GetBackstageHeaderHeight() const { return 0; }
    // A backstage page with the ribbon's header picture: the picture of the owning frame's ribbon
    // bar continues over the page, across the bar's width and as tall as the rectangle.
    virtual void DrawFrameRibbonImage(CDC* pDC, CRect rect);

    // --- configuration ---
    void EnableVisualManagerStyle(BOOL bEnable = TRUE, BOOL bNonClientArea = FALSE,
                                  const CList<UINT, UINT>* pExcludedIDs = nullptr);
    BOOL IsVisualManagerStyle() const { return m_Impl.IsVisualManagerStyle(); }
    // Process-wide: the library's own dialogs (from its resources) are themed as well.
    static void SetVisualManagerDialogs(BOOL bOn) { s_bVisualManagerDialogs = bOn; }
    BOOL EnableAero(const MARGINS& margins) { return m_Impl.EnableAero(margins); }
    void EnableBackstageMode() { m_Impl.EnableBackstageMode(); }
    BOOL IsBackstageMode() const { return m_Impl.IsBackstageMode(); }
    void EnableGestures(BOOL bEnable) { m_Impl.EnableGestures(bEnable); }
    void EnableClientAreaDragging(BOOL bEnable) { m_Impl.EnableClientAreaDragging(bEnable); }
    void EnableStateSaving(BOOL bEnable, LPCTSTR lpszProfile = nullptr)
    {
        m_Impl.EnableStateSaving(bEnable, lpszProfile);
    }
    // A light box has no frame to grip.
    void EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = nullptr, BOOL bSizeGrip = TRUE)
    {
        m_Impl.EnableLayout(bEnable, pLayoutClass, bSizeGrip && !IsLightBoxMode());
    }
    CZUVIControlsLayout* GetLayout() const { return m_Impl.GetLayout(); }
    // Only before the window exists: its group boxes are made when its controls are themed.
    void SetGroupBoxesOnBackground(BOOL bOnBackground);
    // Set by the backstage view for its pages: image 0 of the images (kept by the caller) drawn in
    // the rectangle over the page's background, and whether the page shows the ribbon's header band.
    void SetBackstageWatermark(CZUVIToolBarImages* pImages, const CRect& rect);
    CRect GetBackstageWatermarkRect() const { return m_rectBackstageWatermark; }
    void SetBackstageHeaderImage(BOOL bHeader) { m_bBackstageHeaderImage = bHeader; }
    BOOL IsBackstageHeaderImage() const { return m_bBackstageHeaderImage; }
    // -1 removes the dialog's own colour.
    void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);
    void SetBackgroundImage(CZUVIToolBarImages* pImages, int nLocation)
    {
        m_Impl.SetBackgroundImage(pImages, nLocation);
    }
    void SetControlInfoTip(UINT nID, LPCTSTR lpszText, int nVertAlign = DT_TOP, BOOL bRedraw = FALSE, int nImage = 0,
                           BOOL bClickable = FALSE, const POINT& offset = CPoint(0, 0))
    {
        m_Impl.SetControlInfoTip(nID, lpszText, nVertAlign, bRedraw, nImage, bClickable, offset);
    }
    // Hands the dialog the way back to the control whose popup it is; the dialog owns it.
    void SetParentPopup(CZUVIClosePopupDialogImpl* pParentPopup);
    CZUVIClosePopupDialogImpl* GetParentPopup() const { return m_pParentPopup.get(); }

    // An area of controls that a check box of the dialog opens and closes: the dialog grows by the
    // height as the controls appear and shrinks as they go, and the check box shows the more or
    // less chevron with the caption of what a click does next. Once the dialog's window exists;
    // the area starts closed. FALSE without such a check box.
    BOOL EnableExpandableArea(UINT nCheckBoxID, const CList<UINT, UINT>& lstControls, int nHeight,
                              LPCTSTR lpszExpandCaption, LPCTSTR lpszCollapseCaption);
    void ExpandArea(BOOL bExpand);
    BOOL IsAreaExpanded() const { return m_bAreaExpanded; }

    // A band of the height along the bottom of the client area, below the dialog's buttons, drawn by
    // the theme and continued into an owner-drawn frame; 0 removes it.
    void SetFooterHeight(int nHeight);
    int GetFooterHeight() const { return m_nFooterHeight; }
    CRect GetFooterRect() const;

    BOOL HadCaption() const { return m_Impl.HadCaption(); }
    CZUVIDlgImpl& GetDlgImpl() { return m_Impl; }

    BOOL m_bUseLibraryResources = FALSE;
    BOOL m_bCancelMouseCapture = FALSE;
    BOOL m_bNoDropShadow = FALSE;
    BOOL m_bScrollToFocusOnTab = TRUE;
    // An own background colour or tiled image continues into an owner-drawn frame.
    BOOL m_bDrawBackgroundInFrame = TRUE;

protected:
    void PreInitDialog() override;
    void OpenLocalResourceScope();
    BOOL HasOwnBackground() const;
    void EraseThemedBackground(CDC* pDC, const CRect& client);
    void EraseBackstageBackground(CDC& dc, const CRect& client);
    void DrawBandsInFrame();
    CZUVIRibbonBar* FrameRibbonBar() const;
    void CloseParentPopup(BOOL bOK);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCompositionChanged();
    afx_msg LRESULT OnThemeChanged();
    afx_msg LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUndocumentedNcDraw(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateCaption(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CBrush m_brBack;
    BOOL m_bWasMaximized = FALSE;
    CZUVIDlgImpl m_Impl;
    std::unique_ptr<CZUVILocalResource> m_pLocalResource;
    std::unique_ptr<CZUVIClosePopupDialogImpl> m_pParentPopup;
    BOOL m_bClosedPopup = FALSE;
    CRect m_rectBackstageWatermark;
    CZUVIToolBarImages* m_pBackstageWatermarkImages = nullptr;
    BOOL m_bBackstageHeaderImage = FALSE;
    // The expandable area; the check box is this button unless the themed controls made it one.
    CZUVIButton m_wndExpandButton;
    UINT m_nExpandButtonID = 0;
    CList<UINT, UINT> m_lstExpandControls;
    int m_nExpandHeight = 0;
    CString m_strExpandCaption;
    CString m_strCollapseCaption;
    BOOL m_bAreaExpanded = FALSE;
    int m_nFooterHeight = 0;
    static inline BOOL s_bVisualManagerDialogs = FALSE;
};
