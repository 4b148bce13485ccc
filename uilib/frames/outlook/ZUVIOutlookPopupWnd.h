#pragma once
// The collapsed Outlook navigation window's caption buttons (the collapse button and the vertical
// caption that opens the page) and the popup that shows the collapsed page beside the strip. The
// popup closes as soon as the user works elsewhere and gives the page back to its window.

#include "platform/mfc/Mfc.h"

#include <memory>

class CZUVIShadowWnd;

class CZUVIOutlookPopupButton : public CObject
{
public:
    enum Kind
    {
        KindCollapse = 0,
        KindCaption = 1
    };

    CZUVIOutlookPopupButton(CWnd* pOwner, int nKind) : m_pOwner(pOwner), m_nKind(nKind) {}

    // Name, role, default action, state and screen location for accessibility clients.
    virtual void GetAccessibleInfo(CString& strName, CString& strAction, DWORD& dwState, CRect& rectScreen) const;
    void Draw(CDC* pDC, CFont* pVerticalFont);

    CWnd* m_pOwner;
    BOOL m_bPressed = FALSE;
    BOOL m_bHot = FALSE;
    BOOL m_bExpanded = FALSE;
    int m_nKind;
    CRect m_rect;
    CString m_strText;
    int m_nGlyph = -1;
};

class CZUVIOutlookPopupWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVIOutlookPopupWnd)

public:
    explicit CZUVIOutlookPopupWnd(CWnd* pPageWnd);
    ~CZUVIOutlookPopupWnd() override;

    BOOL Create(const CRect& rectScreen);
    // Gives the page back and closes; nothing while a popup menu is open.
    void ClosePopup();
    CWnd* GetPageWnd() const { return m_pPageWnd; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnNcDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pPageWnd;
    HWND m_hPreviousParent = nullptr;
    std::unique_ptr<CZUVIShadowWnd> m_pShadow;
    BOOL m_bClosing = FALSE;
};
