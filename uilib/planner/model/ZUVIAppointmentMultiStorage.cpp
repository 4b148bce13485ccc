/*
 * Spreads appointments over one storage per resource, found through a map from resource id to a
 * record that holds the storage, its information object and an ownership flag. Single-appointment
 * calls pick the storage by the appointment's own resource id and fall back on the current one,
 * while queries and the removal of all appointments follow the current resource alone. Id 0 means
 * "no current resource", and those bulk calls then walk every record. A resource has to be
 * registered before appointments can be added to it, and the current id is either 0 or a
 * registered one.
 */
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CZUVIAppointmentResourceInfo, CObject)
IMPLEMENT_DYNAMIC(CZUVIAppointmentBaseMultiStorage, CZUVIAppointmentBaseStorage)
IMPLEMENT_DYNCREATE(CZUVIAppointmentMultiStorage, CZUVIAppointmentBaseMultiStorage)

CZUVIAppointmentMultiStorage::CZUVIAppointmentMultiStorage()
{
    // 17 buckets; FALSE leaves the table unallocated until the first resource is filed.
    m_mapResources.InitHashTable(17, FALSE);
}

// The map holds plain pointers and would free none of the records itself. DeleteResource does not
// touch the map, so the walk stays valid.
CZUVIAppointmentMultiStorage::~CZUVIAppointmentMultiStorage()
{
    for (POSITION pos = m_mapResources.GetStartPosition(); pos != nullptr;)
    {
        UINT nID = 0;
        XResource* pResource = nullptr;
        m_mapResources.GetNextAssoc(pos, nID, pResource);
        DeleteResource(pResource);
    }
}

// The record itself belongs to this class in every case; the storage and the information object go
// with it only if the resource was added with auto-delete, otherwise they stay with whoever added
// them.
void CZUVIAppointmentMultiStorage::DeleteResource(XResource* pResource)
{
    if (pResource->m_bAutoDelete)
    {
        delete pResource->m_pStorage;
        delete pResource->m_pInfo;
    }
    delete pResource;
}

CZUVIAppointmentBaseStorage* CZUVIAppointmentMultiStorage::GetStorageFor(const CZUVIAppointment* pApp,
                                                                         UINT& nResourceID) const
{
    // With current resource 3, an appointment with id 0 goes to 3 and one with id 5 goes to 5. If
    // both are 0, the lookup of 0 finds nothing, as AddResource refuses that id, and the result is
    // null.
    nResourceID = pApp->GetResourceID() != 0 ? pApp->GetResourceID() : m_nCurrentResourceID;
    return GetResourceStorage(nResourceID);
}

BOOL CZUVIAppointmentMultiStorage::Add(CZUVIAppointment* pApp)
{
    UINT nResourceID = 0;
    CZUVIAppointmentBaseStorage* pStorage = pApp != nullptr ? GetStorageFor(pApp, nResourceID) : nullptr;
    if (pStorage == nullptr)
        return FALSE;
    // Written into the appointment so that one filed under the current resource is still found
    // there by Update and Remove after the current resource changes.
    pApp->SetResourceID(nResourceID);
    return pStorage->Add(pApp);
}

BOOL CZUVIAppointmentMultiStorage::Update(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd)
{
    UINT nResourceID = 0;
    CZUVIAppointmentBaseStorage* pStorage = pApp != nullptr ? GetStorageFor(pApp, nResourceID) : nullptr;
    return pStorage != nullptr && pStorage->Update(pApp, dtOld, bForceAdd);
}

BOOL CZUVIAppointmentMultiStorage::Remove(CZUVIAppointment* pApp)
{
    UINT nResourceID = 0;
    CZUVIAppointmentBaseStorage* pStorage = pApp != nullptr ? GetStorageFor(pApp, nResourceID) : nullptr;
    return pStorage != nullptr && pStorage->Remove(pApp);
}

// Empties storages but keeps the resources registered. With no current resource the answer is TRUE
// whatever the single storages return.
BOOL CZUVIAppointmentMultiStorage::RemoveAll()
{
    if (m_nCurrentResourceID != 0)
    {
        CZUVIAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResourceID);
        return pStorage != nullptr && pStorage->RemoveAll();
    }
    for (POSITION pos = m_mapResources.GetStartPosition(); pos != nullptr;)
    {
        UINT nID = 0;
        XResource* pResource = nullptr;
        m_mapResources.GetNextAssoc(pos, nID, pResource);
        pResource->m_pStorage->RemoveAll();
    }
    return TRUE;
}

template <class Ask>
void CZUVIAppointmentMultiStorage::Collect(CZUVIAppointmentArray& ar, Ask ask) const
{
    if (m_nCurrentResourceID != 0)
    {
        if (CZUVIAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResourceID))
            ask(*pStorage, ar);
        return;
    }
    // resource by resource, so that each resource's appointments form one run
    CZUVIAppointmentArray arResource;
    // The resources come in the map's hash order, not by id.
    for (POSITION pos = m_mapResources.GetStartPosition(); pos != nullptr;)
    {
        UINT nID = 0;
        XResource* pResource = nullptr;
        m_mapResources.GetNextAssoc(pos, nID, pResource);
        // Each storage gets an empty array of its own, so nothing it does to that array can
        // disturb the results already gathered in ar.
        arResource.RemoveAll();
        ask(*pResource->m_pStorage, arResource);
        ar.Append(arResource);
    }
}

void CZUVIAppointmentMultiStorage::Query(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom,
                                         const COleDateTime& dtTo)
{
    Collect(ar, [&](CZUVIAppointmentBaseStorage& storage, CZUVIAppointmentArray& arOut)
            { storage.Query(arOut, dtFrom, dtTo); });
}

void CZUVIAppointmentMultiStorage::QueryAll(CZUVIAppointmentArray& ar)
{
    Collect(ar, [](CZUVIAppointmentBaseStorage& storage, CZUVIAppointmentArray& arOut) { storage.QueryAll(arOut); });
}

BOOL CZUVIAppointmentMultiStorage::IsEmpty() const
{
    if (m_nCurrentResourceID == 0)
        return m_mapResources.IsEmpty();
    const CZUVIAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResourceID);
    return pStorage != nullptr && pStorage->IsEmpty();
}

CZUVIAppointment* CZUVIAppointmentMultiStorage::GetRecurrence(DWORD dwRecurrenceID) const
{
    const CZUVIAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResourceID);
    return pStorage != nullptr ? pStorage->GetRecurrence(dwRecurrenceID) : nullptr;
}

// --- resources -----------------------------------------------------------------------------------

BOOL CZUVIAppointmentMultiStorage::AddResource(UINT nResourceID, CZUVIAppointmentBaseStorage* pStorage,
                                               CObject* pResourceInfo, BOOL bAutoDelete)
{
    XResource* pExisting = nullptr;
    // Id 0 is reserved for "no current resource". A taken id is refused rather than replaced, so
    // the record already filed is not lost.
    if (nResourceID == 0 || pStorage == nullptr || m_mapResources.Lookup(nResourceID, pExisting))
        return FALSE;
    // made and filed before anything changes: a throw leaves the storage as it was, and the
    // resource's storage and information with the caller
    auto pResource = std::make_unique<XResource>();
    pResource->m_pStorage = pStorage;
    pResource->m_pInfo = pResourceInfo;
    pResource->m_bAutoDelete = bAutoDelete;
    // The slot is made while the unique_ptr still owns the record, because the insertion can
    // throw; ownership passes to the map only once the slot exists.
    XResource*& pFiled = m_mapResources[nResourceID];
    pFiled = pResource.release();
    // The first resource becomes current by itself: adding 4 and then 7 to an empty storage leaves
    // 4 current.
    if (m_mapResources.GetCount() == 1)
        m_nCurrentResourceID = nResourceID;
    return TRUE;
}

BOOL CZUVIAppointmentMultiStorage::RemoveResource(UINT nResourceID)
{
    XResource* pResource = nullptr;
    if (!m_mapResources.Lookup(nResourceID, pResource))
        return FALSE;
    // Taken out of the map before it is deleted, so that the map never holds a dangling record.
    m_mapResources.RemoveKey(nResourceID);
    DeleteResource(pResource);
    // Falls back to no current resource rather than to a neighbour; queries then cover all the
    // remaining ones.
    if (m_nCurrentResourceID == nResourceID)
        m_nCurrentResourceID = 0;
    return TRUE;
}

CZUVIAppointmentBaseStorage* CZUVIAppointmentMultiStorage::GetResourceStorage(UINT nResourceID) const
{
    XResource* pResource = nullptr;
    return m_mapResources.Lookup(nResourceID, pResource) ? pResource->m_pStorage : nullptr;
}

CObject* CZUVIAppointmentMultiStorage::GetResourceInfo(UINT nResourceID) const
{
    XResource* pResource = nullptr;
    return m_mapResources.Lookup(nResourceID, pResource) ? pResource->m_pInfo : nullptr;
}

void CZUVIAppointmentMultiStorage::GetResourceIDs(CArray<UINT, UINT>& ar) const
{
    ar.RemoveAll();
    for (POSITION pos = m_mapResources.GetStartPosition(); pos != nullptr;)
    {
        UINT nID = 0;
        XResource* pResource = nullptr;
        m_mapResources.GetNextAssoc(pos, nID, pResource);
        ar.Add(nID);
    }
    // Sorted because the map's order depends on hashing: ids 9 and 2 come back as 2, 9.
    if (!ar.IsEmpty())
        std::sort(ar.GetData(), ar.GetData() + ar.GetSize());
}

BOOL CZUVIAppointmentMultiStorage::SetCurrentResourceID(UINT nResourceID)
{
    XResource* pResource = nullptr;
    // An unknown id is refused and the current resource stays as it was; 0 is accepted at any
    // time.
    if (nResourceID != 0 && !m_mapResources.Lookup(nResourceID, pResource))
        return FALSE;
    m_nCurrentResourceID = nResourceID;
    return TRUE;
}
