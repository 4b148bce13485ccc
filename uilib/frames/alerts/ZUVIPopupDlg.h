#pragma once
// The content of a desktop alert window: an optional icon, a text and an optional link, laid out
// from a parameter record and drawn on the theme's alert background.

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

class CZUVIPopupWindow;

// What an alert shows. Margins are at 96 DPI.
struct CZUVIPopupWndParams
{
    HICON hIcon = nullptr;
    CString strText;
    CString strURL;
    UINT nURLCmdID = 0;
    BOOL bUrlLinkStyle = FALSE;
    int nHorzMargin = 10;
    int nVertMargin = 10;
};

class CZUVIPopupDlg : public CZUVIDialog
{
    DECLARE_DYNCREATE(CZUVIPopupDlg)

public:
    // Texts longer than this are cut and end with "...".
    static constexpr int MaxTextLength = 512;

    CZUVIPopupDlg();
    ~CZUVIPopupDlg() override = default;

    BOOL CreateFromParams(const CZUVIPopupWndParams& params, CWnd* pParent);
    BOOL CreateFromTemplate(UINT uiDlgResID, CZUVIPopupWindow* pParent);
    // Caller data for a dialog of the caller's own design.
    void SetDialogData(void* pData) { m_pDlgData = pData; }
    void* GetDialogData() const { return m_pDlgData; }
    // Set while the alert's Options menu is open: the alert counts as hovered.
    void SetMenuOpen(BOOL bOpen) { m_bMenuIsActive = bOpen; }
    // The new dialog size; (0, 0) before the dialog and its text exist.
    CSize SetText(const CString& strText);
    CSize GetDlgSize() const { return m_bHasParams ? m_sizeDlg : CSize(0, 0); }
    // The word-wrapped extent of the text in the menu font, plus half the margins.
    CSize GetTextSize(const CString& strText) const;
    const CZUVIPopupWndParams& GetParams() const { return m_Params; }
    BOOL HasFocus() const;
    void SetActive(BOOL bActive) { m_bIsActive = bActive; }
    void SetKeepFocusElsewhere(BOOL bDontSetFocus) { m_bDontSetFocus = bDontSetFocus; }

    virtual void OnDrawContent(CDC* pDC);
    virtual CSize GetPreferredSize() const { return CSize(0, 0); }
    virtual BOOL IsEmpty() const { return FALSE; }

    // Windows navigator: how far the dialog grows beyond its template
    virtual CSize GetExtraSize() const { return CSize(0, 0); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void RecalcLayout();
    void PlaceIcon(int& nContentLeft, int& nIconBlockHeight);
    void PlaceText(int nContentLeft, int nContentWidth, int& y);
    void PlaceLink(int nContentLeft, int& y);
    void ClosePopupWindow();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CZUVIPopupWindow* m_pParentPopup = nullptr;
    BOOL m_bHasParams = FALSE;
    CZUVIPopupWndParams m_Params;
    CStatic m_wndIcon;
    CStatic m_wndText;
    CZUVIURLLinkButton m_btnURL;
    CSize m_sizeDlg;
    BOOL m_bDontSetFocus = FALSE;
    BOOL m_bIsActive = FALSE;
    void* m_pDlgData = nullptr;
    BOOL m_bMenuIsActive = FALSE;
};
