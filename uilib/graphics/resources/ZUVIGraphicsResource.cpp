/*
 * Ties each drawing description to the back-end objects realised from it. Attach records a
 * realisation and lists the resource with its manager, while Exchange swaps the recorded one and
 * touches no list. The shared kind is built on that pair: Release acts on the current realisation,
 * so a set-aside one is first exchanged in, then released through its own manager.
 */
#include "uilib/graphics/resources/ZUVIGraphicsResource.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

IMPLEMENT_DYNAMIC(CZUVIGraphicsResource, CObject)

void CZUVIGraphicsResource::Invalidate()
{
    // Read before Destroy, because a release ends in an attach with nulls that clears m_pGM.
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
    // The old list has to be left before m_pGM is overwritten, since that field is the only record
    // of whose list it is.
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

CZUVIGraphicsResource::Realisation CZUVIGraphicsResource::Exchange(const Realisation& next)
{
    const Realisation current{m_pGM, m_pHandle, m_pHandle2, m_pHandle3};
    m_pGM = next.pManager;
    m_pHandle = next.hHandle;
    m_pHandle2 = next.hHandle2;
    m_pHandle3 = next.hHandle3;
    return current;
}

IMPLEMENT_DYNAMIC(CZUVISharedResource, CZUVIGraphicsResource)

void CZUVISharedResource::Destroy(BOOL bDetach)
{
    ReleaseCurrent(bDetach);
    ReleaseSetAside();
}

void CZUVISharedResource::Invalidate()
{
    // Set-aside realisations are released even when there is no current one to keep naming.
    ReleaseSetAside();
    CZUVIGraphicsResource::Invalidate();
}

void CZUVISharedResource::MakeCurrentFor(const CZUVIGraphicsManager& manager)
{
    CZUVIGraphicsManager* current = GetGraphicsManager();
    if (current != nullptr && CZUVIGraphicsManager::IsSameRootManager(&manager, current))
        return;
    if (current != nullptr)
    {
        // A realisation of the same back-end but another root, or one without a handle, is not
        // worth keeping. Any other is set aside and stays on its manager's list, so that manager
        // can still release it through ReleaseBy.
        if (current->GetType() == manager.GetType() || GetHandle() == nullptr)
            ReleaseCurrent(TRUE);
        else
            m_setAside.push_back(Exchange(Realisation()));
    }
    // No realisation is current by now, so taking one back overwrites nothing.
    for (size_t i = 0; i < m_setAside.size(); ++i)
    {
        if (m_setAside[i].pManager->GetType() != manager.GetType())
            continue;
        TakeSetAside(i);
        // One realisation per back-end: an unrelated manager of this back-end gives its up.
        if (!CZUVIGraphicsManager::IsSameRootManager(&manager, GetGraphicsManager()))
            ReleaseCurrent(TRUE);
        return;
    }
}

void CZUVISharedResource::ReleaseBy(CZUVIGraphicsManager& manager, BOOL bDetach)
{
    if (GetGraphicsManager() == &manager)
        return ReleaseCurrent(bDetach);
    for (size_t i = 0; i < m_setAside.size(); ++i)
    {
        if (m_setAside[i].pManager != &manager)
            continue;
        // The current realisation waits in a local while the given manager's own one is released,
        // then returns untouched.
        const Realisation current = Exchange(m_setAside[i]);
        m_setAside.erase(m_setAside.begin() + ptrdiff_t(i));
        ReleaseCurrent(bDetach);
        Exchange(current);
        return;
    }
}

void CZUVISharedResource::ReleaseSetAside()
{
    if (m_setAside.empty())
        return;
    // Held in a local so that the nulls attached by each release below cannot wipe it out.
    const Realisation current = Exchange(Realisation());
    while (!m_setAside.empty())
    {
        // Taking from the back means that no remaining entry has to move.
        TakeSetAside(m_setAside.size() - 1);
        ReleaseCurrent(TRUE);
    }
    Exchange(current);
}

void CZUVISharedResource::ReleaseCurrent(BOOL bDetach)
{
    if (CZUVIGraphicsManager* manager = BeginRelease(bDetach); manager != nullptr)
        Release(*manager);
}

void CZUVISharedResource::TakeSetAside(size_t index)
{
    Exchange(m_setAside[index]);
    m_setAside.erase(m_setAside.begin() + ptrdiff_t(index));
}
