/*
 * Keeps two process-wide module handles that are resolved when read: an unset resource handle
 * falls back to the instance handle, and an unset instance handle to the module of the executable.
 */
#include "platform/mfc/MfcResources.h"

#include <atomic>

namespace
{
// Atomic, so that threads may read a handle while another sets it.
std::atomic<HINSTANCE> instanceHandle{nullptr};
std::atomic<HINSTANCE> resourceHandle{nullptr};
}  // namespace

HINSTANCE AfxGetInstanceHandle()
{
    HINSTANCE hInstance = instanceHandle.load();
    return hInstance != nullptr ? hInstance : GetModuleHandle(nullptr);
}

void AfxSetInstanceHandle(HINSTANCE hInstance)
{
    instanceHandle = hInstance;
}

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE hInstance = resourceHandle.load();
    return hInstance != nullptr ? hInstance : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    resourceHandle = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    const HINSTANCE hResource = AfxGetResourceHandle();
    if (FindResource(hResource, lpszName, lpszType) != nullptr)
        return hResource;
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    // With one module behind both handles a second search could only fail again.
    if (hInstance != hResource && FindResource(hInstance, lpszName, lpszType) != nullptr)
        return hInstance;
    return hResource;
}
