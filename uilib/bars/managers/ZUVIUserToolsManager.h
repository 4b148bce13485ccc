#pragma once
// User tools: external programs, documents or links the user adds to the menus, each owning one
// command id of a range the application reserves; saved as the archived tool list "Tools".

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CDC;

class CZUVIUserTool : public CObject
{
    DECLARE_SERIAL(CZUVIUserTool)

public:
    CZUVIUserTool() = default;
    ~CZUVIUserTool() override;
    CZUVIUserTool(const CZUVIUserTool&) = delete;
    CZUVIUserTool& operator=(const CZUVIUserTool&) = delete;

    // Label, command, arguments, initial folder, command id; loading reloads the icons.
    void Serialize(CArchive& ar) override;
    // Opens the command through the shell's default action with the arguments and folder exactly as
    // stored; FALSE for an empty command or when the shell fails.
    virtual BOOL Invoke();
    // Takes the command's icons (the file's own, else the library's link or program icon).
    virtual HICON LoadSmallIcon();
    virtual HICON LoadLargeIcon();
    // Copies everything but the alpha icons; owned icons are duplicated, shared ones shared.
    virtual void CopyFrom(const CZUVIUserTool& src);
    // The library's link icon for web and mail links, else its program icon, in the size last asked.
    virtual HICON GetFallbackIcon();
    virtual void DeleteIcons();

    // Reloads the icons when the command changes.
    void SetCommand(LPCTSTR lpszCmd);
    const CString& GetCommand() const { return m_strCommand; }
    HICON GetSmallIcon() const { return m_hIcon; }
    HICON GetLargeIcon() const { return m_hIconLarge; }
    // The large icon when the rectangle holds it, else the small one, centred.
    void DrawIcon(CDC* pDC, const CRect& rect);
    // The small icon on the button face as a bitmap on the clipboard; FALSE (after telling the
    // user) when it cannot be placed there.
    BOOL CopyIconToClipboard();

    CString m_strLabel;
    CString m_strArguments;
    CString m_strInitialDirectory;
    UINT m_uiCmdId = 0;

protected:
    HICON LoadIcon(BOOL bLarge);
    BOOL PutIconOnClipboard();

    CString m_strCommand;
    HICON m_hIcon = nullptr;
    HICON m_hIconLarge = nullptr;
    HICON m_hAlphaIcon = nullptr;
    HICON m_hAlphaIconLarge = nullptr;
    BOOL m_bLargeIconAsked = FALSE;
    BOOL m_bIconShared = FALSE;
    BOOL m_bLargeIconShared = FALSE;
};

class CZUVIUserToolsManager : public CObject
{
public:
    CZUVIUserToolsManager(UINT uiToolsEntryCmd, UINT uiCmdFirst, UINT uiCmdLast, CRuntimeClass* pToolClass = nullptr,
                          UINT uiArgumentsMenuId = 0, UINT uiInitialDirMenuId = 0);
    // A working copy: the same range and settings, copies of the tools; it never becomes the
    // application's manager and removing a tool from it leaves the toolbars alone.
    CZUVIUserToolsManager(const CZUVIUserToolsManager& src);
    ~CZUVIUserToolsManager() override;
    CZUVIUserToolsManager& operator=(const CZUVIUserToolsManager&) = delete;

    // A tool with the lowest free command id of the range, or null when the range is used up.
    CZUVIUserTool* CreateNewTool();
    // Null for ids outside the range.
    CZUVIUserTool* FindTool(UINT uiCmdId) const;
    // TRUE when the command is a tool and it was launched.
    BOOL InvokeTool(UINT uiCmdId);
    // Swap the tool with its neighbour; FALSE when it is not listed or already at that end.
    BOOL MoveToolUp(CZUVIUserTool* pTool);
    BOOL MoveToolDown(CZUVIUserTool* pTool);
    // Deletes the tool; the application's manager also takes its buttons off every toolbar.
    BOOL RemoveTool(CZUVIUserTool* pTool);
    void CopyToolsFrom(const CZUVIUserToolsManager& src);

    const CObList& GetUserTools() const { return m_tools; }
    UINT GetToolsEntryCmd() const { return m_uiToolsEntryCmd; }
    BOOL IsCopy() const { return m_bIsCopy; }
    // The tools page's browse dialog and the menus of argument and folder placeholders.
    void SetFilter(LPCTSTR lpszFilter) { m_strFilter = lpszFilter; }
    const CString& GetFilter() const { return m_strFilter; }
    void SetDefExt(LPCTSTR lpszDefExt) { m_strDefExt = lpszDefExt; }
    const CString& GetDefExt() const { return m_strDefExt; }
    UINT GetArgumentsMenuId() const { return m_uiArgumentsMenuId; }
    UINT GetInitialDirMenuId() const { return m_uiInitialDirMenuId; }
    // The command lies in the range reserved for tools (a tool may no longer exist for it).
    BOOL IsToolCommand(UINT uiCmdId) const { return uiCmdId >= m_uiCmdFirst && uiCmdId <= m_uiCmdLast; }
    // One tool per command id of the range.
    int GetMaxTools() const { return int(m_uiCmdLast - m_uiCmdFirst + 1); }

    // A damaged list loads as no tools and FALSE.
    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    void DeleteAllTools();
    CZUVIUserTool* CreateTool() const;
    void AppendCopiesOf(const CObList& tools);
    BOOL SwapWithNeighbour(CZUVIUserTool* pTool, BOOL bUp);
    static CString SectionPath(LPCTSTR lpszProfileName);
    // Tool removal
    static void RemoveToolButtons(UINT uiCmdId);

    CObList m_tools;
    UINT m_uiToolsEntryCmd = 0;
    UINT m_uiCmdFirst = 0;
    UINT m_uiCmdLast = 0;
    CRuntimeClass* m_pToolClass = nullptr;
    CString m_strFilter;
    CString m_strDefExt;
    UINT m_uiArgumentsMenuId = 0;
    UINT m_uiInitialDirMenuId = 0;
    BOOL m_bIsCopy = FALSE;
};

// The application's user-tools manager, or null.
extern CZUVIUserToolsManager* g_pUserToolsManager;
