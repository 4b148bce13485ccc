#pragma once
// The library's dialog-template view: the platform's form view with the library's dialog machinery
// (themed controls, info tips, keyboard cues), themed internal scroll bars, pan gestures and a
// scroll that brings the control reached by Tab into sight.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcDocView.h"
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/core/globals/ZUVIGestures.h"

class CZUVIFormView : public TZUVIInternalScrollBarWrapperWnd<CFormView>, public CZUVIGestureBase
{
    DECLARE_DYNAMIC(CZUVIFormView)

public:
    explicit CZUVIFormView(UINT nIDTemplate);

    void EnableVisualManagerStyle(BOOL bEnable = TRUE, BOOL bNonClientArea = FALSE,
                                  const CList<UINT, UINT>* pExcludedIDs = nullptr);
    BOOL IsVisualManagerStyle() const { return m_Impl.IsVisualManagerStyle(); }
    // Tab scrolls the form so that the newly focused control is in sight (on by default).
    void EnableScrollToFocusOnTab(BOOL bEnable) { m_bScrollToFocus = bEnable; }
    CZUVIDlgImpl& GetDlgImpl() { return m_Impl; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    BOOL IsThemedScrollBarsEnabled() override;
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

protected:
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGesture(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScrollOnChangeFocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIDlgImpl m_Impl;
    HWND m_hwndFocusOnTab = nullptr;
    BOOL m_bInitialUpdateDone = FALSE;
    BOOL m_bScrollToFocus = TRUE;
};
