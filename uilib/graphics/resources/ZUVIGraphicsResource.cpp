#include "uilib/graphics/resources/ZUVIGraphicsResource.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

IMPLEMENT_DYNAMIC(CZUVIGraphicsResource, CObject)

void CZUVIGraphicsResource::Invalidate()
{
    CZUVIGraphicsManager* manager = m_pGM;
    if (manager == nullptr)
        return;
    Destroy(FALSE);
    // Still listed, so that a manager destroyed before the next realisation lets go of it.
    Attach(manager, nullptr);
}

void CZUVIGraphicsResource::Attach(CZUVIGraphicsManager* pManager, LPVOID hHandle, LPVOID hHandle2, LPVOID hHandle3)
{
    // An off-screen manager's resources belong to the manager it draws for.
    if (pManager != nullptr && pManager->GetParentGM() != nullptr)
        pManager = pManager->GetParentGM();
    if (m_pGM != nullptr && m_pGM != pManager)
        m_pGM->RemoveResource(this);
    m_pGM = pManager;
    m_pHandle = hHandle;
    m_pHandle2 = hHandle2;
    m_pHandle3 = hHandle3;
    if (pManager != nullptr)
        pManager->ListResource(this);
}

CZUVIGraphicsManager* CZUVIGraphicsResource::BeginRelease(BOOL bDetach)
{
    if (m_pGM != nullptr && bDetach)
        m_pGM->RemoveResource(this);
    return m_pGM;
}
