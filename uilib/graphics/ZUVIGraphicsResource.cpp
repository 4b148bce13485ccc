/*
 * Ties a drawing resource to the manager that realised it and to its handles.
 */
#include "uilib/graphics/ZUVIGraphicsResource.h"

IMPLEMENT_DYNAMIC(CZUVIGraphicsResource, CObject)

void CZUVIGraphicsResource::Invalidate()
{
    CZUVIGraphicsManager* manager = m_pGM;
    if (manager == nullptr)
        return;
    Destroy(FALSE);
    // Destroy may clear the manager, so it is put back for the resource to be realised again.
    m_pGM = manager;
}

void CZUVIGraphicsResource::Attach(CZUVIGraphicsManager* pManager, LPVOID hHandle, LPVOID hHandle2, LPVOID hHandle3)
{
    m_pGM = pManager;
    m_pHandle = hHandle;
    m_pHandle2 = hHandle2;
    m_pHandle3 = hHandle3;
}

void CZUVIGraphicsResource::ReleaseRealised()
{
    if (m_pGM != nullptr)
        Attach(nullptr, nullptr);
}
