#pragma once
// The start wizard: addresses from a file or typed in replace the current list. It ends with OK
// only once the new list is in place; the caller then starts the run.

#include "app/ui/AddressExtractor.h"
#include "app/ui/ZUVIDialogEx.h"
#include "app/ui/ZUVIEditEx.h"
#include "uilib/controls/buttons/ZUVIButton.h"

class CDlg_MailList_Local;

class CDlg_Start : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 348;

    explicit CDlg_Start(CDlg_MailList_Local& list, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnInputText();
    afx_msg void OnImportFile();
    DECLARE_MESSAGE_MAP()

private:
    void LoadLastPath();
    // False when the dialog stays open: nothing to read, or the import showed its error.
    bool ReadAddresses(CFoundAddresses& addresses);
    void ChooseSource(bool typed);

    CDlg_MailList_Local& m_list;
    CZUVIButton m_radioTyped;
    CZUVIButton m_radioFile;
    CZUVIEditEx m_editTyped;
    CString m_typedText;
    CZUVIEditEx m_editPath;
    CString m_path;
};
