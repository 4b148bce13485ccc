#pragma once
// The style chooser: four radio buttons that switch the UI style at once, and "Ok".

#include "app/ui/ZUVIDialogEx.h"

class CDlg_SelectUI : public CZUVIDialogEx
{
public:
    explicit CDlg_SelectUI(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStyleButton(UINT nID);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CStatic m_prompt;
    CButton m_blue;
    CButton m_black;
    CButton m_gray;
    CButton m_white;
    CButton m_ok;
};
