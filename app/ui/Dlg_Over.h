#pragma once
// The completion dialog: the number of valid addresses of the finished run, with shortcuts to the
// text export and to the hand-offs to the sibling programs.

#include "app/ui/ZUVIDialogEx.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIInfoBoxCtrl.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

class CDlg_Over : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 349;

    explicit CDlg_Over(int validCount, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShortcut(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CString m_text;
    CZUVIURLLinkButton m_exportText;
    CZUVIURLLinkButton m_toSorter;
    CZUVIURLLinkButton m_toSender;
    CZUVIInfoBoxCtrl m_infoBox;
    CZUVIButton m_close;
};
