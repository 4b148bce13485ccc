#pragma once
// User tools: external programs, documents or links the user adds to the menus, each owning one
// command id of a range the application reserves; saved as the archived tool list "Tools".

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CZUVIUserTool : public CObject
{
    DECLARE_SERIAL(CZUVIUserTool)

public:
    CZUVIUserTool() = default;
    // Label, command, arguments, initial folder, command id.
    void Serialize(CArchive& ar) override;
    // Opens the command through the shell with the arguments and folder as stored.
    virtual BOOL Invoke();

    CString m_strLabel;
    CString m_strArguments;
    CString m_strInitialDirectory;
    UINT m_uiCmdId = 0;
    CString m_strCommand;
};

class CZUVIUserToolsManager : public CObject
{
public:
    CZUVIUserToolsManager(UINT uiToolsEntryCmd, UINT uiCmdFirst, UINT uiCmdLast, CRuntimeClass* pToolClass = nullptr);
    ~CZUVIUserToolsManager() override;
    CZUVIUserToolsManager(const CZUVIUserToolsManager&) = delete;
    CZUVIUserToolsManager& operator=(const CZUVIUserToolsManager&) = delete;

    // A tool with the lowest free command id of the range, or null when the range is used up.
    CZUVIUserTool* CreateNewTool();
    CZUVIUserTool* FindTool(UINT uiCmdId) const;
    // TRUE when the command is a tool and it was launched.
    BOOL InvokeTool(UINT uiCmdId);
    const CObList& GetUserTools() const { return m_tools; }
    UINT GetToolsEntryCmd() const { return m_uiToolsEntryCmd; }

    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    void DeleteAllTools();
    static CString SectionPath(LPCTSTR lpszProfileName);

    CObList m_tools;
    UINT m_uiToolsEntryCmd = 0;
    UINT m_uiCmdFirst = 0;
    UINT m_uiCmdLast = 0;
    CRuntimeClass* m_pToolClass = nullptr;
};

// The application's user-tools manager, or null.
extern CZUVIUserToolsManager* g_pUserToolsManager;
