#include "uilib/bars/ZUVIContextMenuManager.h"

CZUVIContextMenuManager* g_pContextMenuManager = nullptr;

CZUVIContextMenuManager::CZUVIContextMenuManager()
{
    g_pContextMenuManager = this;
}

CZUVIContextMenuManager::~CZUVIContextMenuManager()
{
    if (g_pContextMenuManager == this)
        g_pContextMenuManager = nullptr;
}

BOOL CZUVIContextMenuManager::LoadState(LPCTSTR)
{
    return TRUE;
}

BOOL CZUVIContextMenuManager::SaveState(LPCTSTR)
{
    return TRUE;
}
