#pragma once
// The about dialog: the program's icon, name and version, the maker's line, and links to the
// product's web page and the support mail address.

#include "app/ui/ZUVIDialogEx.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

class CDlg_About : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 11080;

    explicit CDlg_About(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHomePage();
    DECLARE_MESSAGE_MAP()

private:
    CString m_name;
    CString m_version;
    CString m_makerLine;
    CZUVIURLLinkButton m_homePage;
    CZUVIURLLinkButton m_mail;
};
