#pragma once
// The base of brushes, stroke styles, images, text formats and geometries: a description by value
// that the graphics manager drawing with it realises lazily as a back-end object. The resource
// records that object (and up to two more) with the manager that made it; changing the
// description releases them, so that the next drawing realises the resource again.

#include "platform/mfc/MfcObject.h"

class CZUVIGraphicsManager;

class CZUVIGraphicsResource : public CObject
{
    DECLARE_DYNAMIC(CZUVIGraphicsResource)

public:
    virtual BOOL IsNull() const { return m_pHandle == nullptr; }
    // Releases the realised objects; detach also takes the resource off its manager's list.
    virtual void Destroy(BOOL bDetach) = 0;
    // Releases the realised objects but keeps naming the manager that will realise it again.
    virtual void Invalidate();

    // Called by a back-end when it realises the resource, and with nulls when it releases it.
    void Attach(CZUVIGraphicsManager* pManager, LPVOID hHandle, LPVOID hHandle2 = nullptr, LPVOID hHandle3 = nullptr);

    LPVOID GetHandle() const { return m_pHandle; }
    LPVOID GetHandle2() const { return m_pHandle2; }
    LPVOID GetHandle3() const { return m_pHandle3; }
    CZUVIGraphicsManager* GetGraphicsManager() const { return m_pGM; }
    // An untracked resource is never put on a manager's resource list.
    BOOL IsUntracked() const { return m_bIsUntracked; }
    void SetUntracked(BOOL bUntracked = TRUE) { m_bIsUntracked = bUntracked; }

protected:
    CZUVIGraphicsResource() = default;
    // The first step of every kind's release: null without a manager; with detach the resource
    // also leaves the manager's list. The kind then asks the manager to release its objects, which
    // ends in an attach with nulls.
    CZUVIGraphicsManager* BeginRelease(BOOL bDetach);

private:
    LPVOID m_pHandle = nullptr;
    CZUVIGraphicsManager* m_pGM = nullptr;
    LPVOID m_pHandle2 = nullptr;
    LPVOID m_pHandle3 = nullptr;
    BOOL m_bIsUntracked = FALSE;
};
