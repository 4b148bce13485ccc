#include "uilib/controls/ZUVIShellManager.h"

CZUVIShellManager* g_pShellManager = nullptr;

CZUVIShellManager::CZUVIShellManager()
{
    g_pShellManager = this;
}

CZUVIShellManager::~CZUVIShellManager()
{
    if (g_pShellManager == this)
        g_pShellManager = nullptr;
}
