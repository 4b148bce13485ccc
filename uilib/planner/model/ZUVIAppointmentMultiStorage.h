#pragma once
// One storage per resource: every call goes to the storage of the appointment's resource, or of
// the current resource, or (with no current resource) to all of them.

#include "uilib/planner/model/ZUVIAppointmentStorage.h"

// What an application tells about a resource; the multi-resource and schedule views show its
// text and the control takes its working hours.
class CZUVIAppointmentResourceInfo : public CObject
{
    DECLARE_DYNAMIC(CZUVIAppointmentResourceInfo)

public:
    virtual CString GetDescription() const = 0;
    virtual COleDateTime GetWorkStart() const = 0;
    virtual COleDateTime GetWorkEnd() const = 0;

protected:
    CZUVIAppointmentResourceInfo() = default;
};

class CZUVIAppointmentBaseMultiStorage : public CZUVIAppointmentBaseStorage
{
    DECLARE_DYNAMIC(CZUVIAppointmentBaseMultiStorage)

public:
    virtual BOOL AddResource(UINT nResourceID, CZUVIAppointmentBaseStorage* pStorage, CObject* pResourceInfo,
                             BOOL bAutoDelete) = 0;
    virtual BOOL RemoveResource(UINT nResourceID) = 0;
    virtual CZUVIAppointmentBaseStorage* GetResourceStorage(UINT nResourceID) const = 0;
    virtual int GetResourceCount() const = 0;
    virtual void GetResourceIDs(CArray<UINT, UINT>& ar) const = 0;
    virtual CObject* GetResourceInfo(UINT nResourceID) const = 0;
    virtual BOOL SetCurrentResourceID(UINT nResourceID) = 0;
    virtual UINT GetCurrentResourceID() const = 0;

protected:
    CZUVIAppointmentBaseMultiStorage() = default;
};

class CZUVIAppointmentMultiStorage : public CZUVIAppointmentBaseMultiStorage
{
    DECLARE_DYNCREATE(CZUVIAppointmentMultiStorage)

public:
    struct XResource
    {
        CZUVIAppointmentBaseStorage* m_pStorage = nullptr;
        CObject* m_pInfo = nullptr;
        BOOL m_bAutoDelete = FALSE;
    };

    CZUVIAppointmentMultiStorage();
    ~CZUVIAppointmentMultiStorage() override;

    BOOL Add(CZUVIAppointment* pApp) override;
    BOOL Update(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) override;
    BOOL Remove(CZUVIAppointment* pApp) override;
    BOOL RemoveAll() override;
    void Query(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo) override;
    void QueryAll(CZUVIAppointmentArray& ar) override;
    BOOL IsEmpty() const override;
    CZUVIAppointment* GetRecurrence(DWORD dwRecurrenceID) const override;

    BOOL AddResource(UINT nResourceID, CZUVIAppointmentBaseStorage* pStorage, CObject* pResourceInfo,
                     BOOL bAutoDelete) override;
    BOOL RemoveResource(UINT nResourceID) override;
    CZUVIAppointmentBaseStorage* GetResourceStorage(UINT nResourceID) const override;
    int GetResourceCount() const override { return int(m_mapResources.GetCount()); }
    void GetResourceIDs(CArray<UINT, UINT>& ar) const override;
    CObject* GetResourceInfo(UINT nResourceID) const override;
    BOOL SetCurrentResourceID(UINT nResourceID) override;
    UINT GetCurrentResourceID() const override { return m_nCurrentResourceID; }

protected:
    // The storage of the appointment's resource, else of the current one; null when none.
    CZUVIAppointmentBaseStorage* GetStorageFor(const CZUVIAppointment* pApp, UINT& nResourceID) const;
    static void DeleteResource(XResource* pResource);
    // The current resource's answer, else every resource's answer one after another.
    template <class Ask>
    void Collect(CZUVIAppointmentArray& ar, Ask ask) const;

    CMap<UINT, UINT, XResource*, XResource*> m_mapResources;
    UINT m_nCurrentResourceID = 0;
};
