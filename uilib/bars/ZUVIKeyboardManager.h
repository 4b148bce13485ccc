#pragma once
// The user's keyboard shortcuts: the frame's accelerator table saved to the registry and loaded
// back over the resource table.

#include "platform/mfc/Mfc.h"

class CFrameWnd;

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

    // One saved table, "Accelerators" below "%sRUZKeyboard-%d": its entries back to back.
    static BOOL LoadAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL& hAccelTable);
    static BOOL SaveAcceleratorTable(LPCTSTR lpszSectionPath, UINT uiResId, HACCEL hAccelTable);
    // Installs the table in the frame and destroys the one it replaces; FALSE without a frame or
    // when the frame had no table (the new one stays installed then).
    static BOOL UpdateAcceleratorTable(HACCEL hAccelNew, CFrameWnd* pFrame = nullptr);
};

// The application's keyboard manager, or null.
extern CZUVIKeyboardManager* g_pKeyboardManager;
