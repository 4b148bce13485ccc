#pragma once
// The process-wide helper of the shell views and file lists. The workspace creates it at start-up;
// the shell controls that use it come with their own subsystem.

#include "platform/mfc/Mfc.h"

class CZUVIShellManager : public CObject
{
public:
    CZUVIShellManager();
    ~CZUVIShellManager() override;
    CZUVIShellManager(const CZUVIShellManager&) = delete;
    CZUVIShellManager& operator=(const CZUVIShellManager&) = delete;
};

// The application's shell manager, or null.
extern CZUVIShellManager* g_pShellManager;
