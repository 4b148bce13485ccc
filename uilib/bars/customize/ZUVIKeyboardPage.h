#pragma once
// The customization sheet's Keyboard page: the shortcuts of each command in the frame's table or a
// document type's, a field that captures a new key combination, and the buttons that assign, remove and reset shortcuts. Every change is
// installed in the frame at once; there is nothing to apply or cancel.

#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/basic/ZUVIStatic.h"

#include <vector>

class CFrameWnd;
class CMultiDocTemplate;
class CZUVIToolbarButton;
class CZUVIToolbarCustomize;

// Shows the keys pressed in it as a shortcut (Ctrl+Shift+F5) instead of typing them.
class CKeyAssign : public CZUVIEdit
{
public:
    CKeyAssign();

    void ResetKey();
    // A key other than Shift, Ctrl and Alt has been pressed.
    BOOL IsKeyDefined() const { return m_bIsDefined; }
    const ACCEL* GetAccel() const { return &m_Accel; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Answers whether the message is swallowed.
    BOOL OnKeyMessage(UINT nKey, BOOL bPressed, BOOL bRepeat);
    // FALSE when the key only armed the control.
    BOOL StoreKey(UINT nKey, BOOL bPressed);
    void SetAccelFlag(BYTE bFlag, BOOL bOn);
    void ClearEntry();
    void ShowKey();

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    BOOL m_bIsDefined = FALSE;
    ACCEL m_Accel{};
    CZUVIKeyHelper m_Helper;
    // A click or a first key makes the control take keys; the key that moved the focus here
    // (its release) must not become the shortcut.
    BOOL m_bArmed = FALSE;
};

class CZUVIKeyboardPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIKeyboardPage)

public:
    // bIncludeTemplates: the document types' tables are offered beside the frame's.
    explicit CZUVIKeyboardPage(CFrameWnd* pParentFrame = nullptr, BOOL bIncludeTemplates = FALSE);

    void SetAllCommandsCategory(LPCTSTR lpszCategory) { m_strAllCommands = lpszCategory; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CZUVIToolbarCustomize* Sheet() const;
    void ListTemplateTargets();
    // The chosen target's table: the document type's, or the frame's.
    HACCEL TargetTable() const;
    void ShowTargetIcon();
    void CopyTargetTable();
    BOOL InstallWorkingTable();
    void AddCurrentKey(int nEntry);
    // The first entry with the captured key and modifiers, or -1.
    int FindCapturedKey() const;
    CString CommandName(const CZUVIToolbarButton& button, const CObList& category, BOOL bAllCommands) const;
    void UpdateCommandsExtent();
    BOOL AskResetAll() const;

    afx_msg void OnSelChangeTarget();
    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeCommand();
    afx_msg void OnSelChangeCurrentKey();
    afx_msg void OnUpdateNewShortcutKey();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();
    DECLARE_MESSAGE_MAP()

    CZUVIComboBox m_wndCategoryList;
    CZUVIListBox m_wndCommandsList;
    CZUVIComboBox m_wndTargetList;
    CZUVIStatic m_wndTargetIcon;
    CZUVIListBox m_wndCurrentKeysList;
    CKeyAssign m_wndNewKey;
    CZUVIButton m_wndAssignButton;
    CZUVIButton m_wndRemoveButton;
    CZUVIButton m_wndResetButton;
    CZUVIStatic m_wndAssignedToTitle;
    CString m_strDescription;
    CString m_strAssignedTo;

    CFrameWnd* m_pParentFrame;
    BOOL m_bIncludeTemplates;
    CString m_strAllCommands;
    // The document type whose table is edited; null for the frame's.
    CMultiDocTemplate* m_pTarget = nullptr;
    // The chosen target's shortcuts as the page edits them; the current keys list holds indexes.
    std::vector<ACCEL> m_workingTable;
    CZUVIToolbarButton* m_pSelButton = nullptr;
    int m_nSelEntry = -1;
    BOOL m_bIsAlreadyAssigned = FALSE;
};
