#pragma once
// The user's keyboard shortcuts: the frame's accelerator table and each document type's saved to
// the registry, loaded back over the resource tables and reset to them; and the shortcut questions the bars ask (the text of a
// command's shortcut, whether a key is an accelerator, what character a key types).

#include "platform/mfc/Mfc.h"

#include <vector>

class CFrameWnd;
class CMultiDocTemplate;

class CZUVIKeyboardManager : public CObject
{
public:
    CZUVIKeyboardManager();
    ~CZUVIKeyboardManager() override;
    CZUVIKeyboardManager(const CZUVIKeyboardManager&) = delete;
    CZUVIKeyboardManager& operator=(const CZUVIKeyboardManager&) = delete;

    // Without a frame, the main window of the UI thread when it is a frame.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);
    // Reloads every document type's table and the main frame's from their resources; FALSE when the
    // main frame has no table resource.
    virtual BOOL ResetAll();

    // One saved table, "Accelerators" below "%sRUZKeyboard-%d": its 6-byte entries back to back.
    static BOOL LoadAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL& hAccelTable);
    static BOOL SaveAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL hAccelTable);
    // Installs the table for the document type (and the frames showing its documents), or without
    // one in the frame, and destroys the table it replaces; FALSE without a target or when the
    // target had no table (the new one stays installed then).
    static BOOL UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CFrameWnd* pFrame = nullptr);
    static BOOL UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, const ACCEL* pEntries, int nCount,
                                       CFrameWnd* pFrame = nullptr);
    // The application's document types that have a table of keys of their own.
    static std::vector<CMultiDocTemplate*> GetTemplatesWithKeys();

    // The shortcut text of a command in the frame's table (every shortcut joined by "; " when
    // ShowAllAccelerators is on); the first matching entry is copied to pAccel.
    static BOOL FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pFrame, BOOL bIsDefaultFrame,
                                       ACCEL* pAccel = nullptr);
    // TRUE when the frame's table has an entry with exactly this key and flags byte.
    static BOOL IsKeyHandled(WORD nKey, BYTE fVirt, CFrameWnd* pFrame, BOOL bIsDefaultFrame);
    // TRUE when the key, with the current keyboard state and layout, types at least one character.
    static BOOL IsKeyPrintable(UINT nChar);
    // The character mnemonics and key tips match a typed key against.
    static UINT TranslateCharToUpper(UINT nChar);
    // Frees the lookup copies; run at exit.
    static void CleanUp();

    static void ShowAllAccelerators(BOOL bShowAll) { s_bAllAccelerators = bShowAll; }
    static BOOL IsShowAllAccelerators() { return s_bAllAccelerators; }
    static void EnableTranslateAllKeys(BOOL bTranslateAll) { s_bTranslateAllKeys = bTranslateAll; }
    // Whether the keyboard page may move a combination taken by another command to the chosen one.
    static void AllowReassign(BOOL bAllow) { s_bAllowReassign = bAllow; }
    static BOOL IsReassignAllowed() { return s_bAllowReassign; }

private:
    // A copy of the entries of the last table looked up, so that tooltips and menus asking for many
    // commands in a row do not copy the table each time.
    struct LookupCache
    {
        HACCEL hSource = nullptr;
        std::vector<ACCEL> entries;
    };
    static const std::vector<ACCEL>* CachedEntries(CFrameWnd* pFrame, BOOL bIsDefaultFrame);
    static void ForgetCachedTable(HACCEL hAccel);

    static LookupCache s_defaultFrameCache;
    static LookupCache s_otherFrameCache;
    static BOOL s_bAllAccelerators;
    static BOOL s_bTranslateAllKeys;
    static BOOL s_bAllowReassign;
};

// The application's keyboard manager, or null.
extern CZUVIKeyboardManager* g_pKeyboardManager;
