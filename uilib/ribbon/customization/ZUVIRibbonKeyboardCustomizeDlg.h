#pragma once
// Shortcut keys for the ribbon's commands: the user picks a tab and a command, sees its keys, and
// assigns or removes keys. The dialog edits a copy of the frame's accelerator table and installs
// every change at once through the keyboard manager; Close only closes.

#include "uilib/bars/customize/ZUVIKeyboardPage.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsListBox.h"

#include <vector>

class CFrameWnd;
class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;

class CZUVIRibbonKeyboardCustomizeDlg : public CZUVIDialog
{
public:
    CZUVIRibbonKeyboardCustomizeDlg(CZUVIRibbonBar* pRibbonBar, CWnd* pParent = nullptr);
    ~CZUVIRibbonKeyboardCustomizeDlg() override;

    // Every command id of the ribbon once: application menu, backstage, tabs, the Quick Access
    // Toolbar and the tab row.
    static void CollectAllCommandIds(CZUVIRibbonBar& bar, std::vector<UINT>& ids);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillCategories();
    void FillOwners();
    void AddCurrentKey(int nEntry);
    // The entry of the copy with the captured key and modifiers, or -1.
    int FindCapturedKey() const;
    CString CommandText(UINT uiCmd) const;
    BOOL InstallCopy();
    BOOL AskResetAll();

    afx_msg void OnSelChangeOwner();
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeCommand();
    afx_msg void OnSelChangeCurrentKey();
    afx_msg void OnUpdateNewShortcutKey();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();
    DECLARE_MESSAGE_MAP()

    CZUVIStatic m_wndAssignedToTitle;
    CZUVIStatic m_wndOwnerIcon;
    CKeyAssign m_wndNewKey;
    CZUVIComboBox m_wndOwnerList;
    CZUVIListBox m_wndCategoryList;
    CZUVIRibbonCommandsListBox m_wndCommandsList;
    CZUVIListBox m_wndCurrentKeysList;
    CZUVIButton m_wndAssignButton;
    CZUVIButton m_wndRemoveButton;
    CZUVIButton m_wndResetButton;
    CString m_strDescription;
    CString m_strAssignedTo;
    // The chosen owner's table as the dialog edits it; the current keys list holds indexes into it,
    // which stay valid when it grows.
    std::vector<ACCEL> m_accelCopy;
    CZUVIBaseRibbonElement* m_pSelElement = nullptr;
    int m_nSelEntry = -1;
    CFrameWnd* m_pParentFrame;
    CZUVIRibbonBar* m_pRibbonBar;
    BOOL m_bIsAlreadyAssigned = FALSE;
};
