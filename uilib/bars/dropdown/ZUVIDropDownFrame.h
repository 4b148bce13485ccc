#pragma once
// The borderless popup window that holds the dropped-down copy of a palette toolbar. It closes when
// a button is chosen, when the mouse is released outside it, or when another application becomes
// active; it deletes itself.

#include "platform/mfc/Mfc.h"

class CZUVIDropDownToolBar;
class CZUVIDropDownToolbarButton;

class CZUVIDropDownFrame : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CZUVIDropDownFrame)

public:
    static constexpr UINT BarId = 0xE827;

    CZUVIDropDownFrame() = default;
    ~CZUVIDropDownFrame() override;

    virtual BOOL Create(CWnd* pWndParent, int x, int y, CZUVIDropDownToolBar* pToolBar);

    void SetParentButton(CZUVIDropDownToolbarButton* pButton) { m_pParentBtn = pButton; }
    CZUVIDropDownToolbarButton* GetParentButton() const { return m_pParentBtn; }
    // Closing without telling the button (the button closes it itself).
    void SetNotifyButton(BOOL bNotify) { m_bAutoDestroyParent = bNotify; }
    CZUVIDropDownToolBar* GetDropDownBar() const { return m_pWndToolBar; }

protected:
    BOOL CreateDropDownBar();
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()

    BOOL m_bAutoDestroyParent = TRUE;
    CZUVIDropDownToolbarButton* m_pParentBtn = nullptr;
    CZUVIDropDownToolBar* m_pWndToolBar = nullptr;
    CZUVIDropDownToolBar* m_pWndOriginToolbar = nullptr;
    int m_x = 0;
    int m_y = 0;
    CString m_strCaption;
};
