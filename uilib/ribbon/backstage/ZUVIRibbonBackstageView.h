#pragma once
// The full-window backstage view: it covers the frame's client area below the ribbon's backstage
// band, hides the frame's other children and puts the bar in backstage mode while it lives, and goes
// when it is sent WM_CLOSE or Esc is pressed in it or in one of its pages.

#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <vector>

class CZUVIRibbonBar;

class CZUVIRibbonBackstageView : public CZUVIRibbonPanelMenuBar
{
    DECLARE_DYNAMIC(CZUVIRibbonBackstageView)
public:
    CZUVIRibbonBackstageView(CZUVIRibbonBar* pBar, CZUVIRibbonPanel* pPanel);

    // Creates the view over the client area of the bar's frame; TRUE when the window was made. The
    // object belongs to its window from new on: it deletes itself when it goes, a failed creation
    // included.
    BOOL Create();
    // The area the view covers: the frame's client area below the bar's backstage band, in the
    // frame's client coordinates.
    void GetRect(CRect& rect) const;
    virtual void SetBackstageMode(BOOL bOn);
    CZUVIRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    BOOL IsBackstageView() const override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnCancelMode();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* GetFrame() const;
    void HideFrameChildren(CWnd* pFrame);
    void ShowHiddenChildren();
    void TellFrame(CWnd* pFrame, BOOL bOn);
    void RefreshRibbon(CWnd* pFrame);

    CZUVIRibbonBar* m_pRibbonBar;
    // The frame's children hidden while the view is shown.
    std::vector<HWND> m_hiddenWindows;
};
