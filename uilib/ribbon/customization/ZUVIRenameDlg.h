#pragma once
// Asks for a display name: renaming a tab, a group or a command of the ribbon.

#include "uilib/controls/dialogs/ZUVIDialog.h"

class CZUVIRenameDlg : public CZUVIDialog
{
public:
    explicit CZUVIRenameDlg(CWnd* pParent = nullptr);
    ~CZUVIRenameDlg() override;

    // With empty names refused, OK is enabled only while the name has text.
    BOOL m_bAllowEmpty = TRUE;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnChangeName();
    DECLARE_MESSAGE_MAP()
};
