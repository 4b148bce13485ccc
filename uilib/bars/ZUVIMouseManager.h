#pragma once
// For each kind of view the application registers, the command a double click in it runs.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcMap.h"

class CZUVIMouseManager : public CObject
{
    DECLARE_SERIAL(CZUVIMouseManager)

public:
    CZUVIMouseManager();
    ~CZUVIMouseManager() override;
    CZUVIMouseManager(const CZUVIMouseManager&) = delete;
    CZUVIMouseManager& operator=(const CZUVIMouseManager&) = delete;

    // Only the assignments are archived: a count, then each view id with its command.
    void Serialize(CArchive& ar) override;

    // 0 when the view has no command.
    UINT GetViewDblClickCommand(int nViewID) const;
    // Command 0 removes the view's command.
    void SetCommandForDblClick(int nViewID, UINT nCommandID);

    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    CMap<int, int, UINT, UINT> m_dblClickCommands;
};

// The application's mouse manager, or null.
extern CZUVIMouseManager* g_pMouseManager;
