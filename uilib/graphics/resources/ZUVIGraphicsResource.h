#pragma once
// The base of brushes, stroke styles, images, text formats and geometries: a description by value
// that the graphics manager drawing with it realises lazily as a back-end object. The resource
// records that object (and up to two more) with the manager that made it; changing the
// description releases them, so that the next drawing realises the resource again. Images and
// geometries stay with the manager that realised them (some exist only as what was realised);
// the kinds that any back-end makes from the description alone keep one realisation per back-end
// (CZUVISharedResource).

#include "platform/mfc/MfcObject.h"

#include <vector>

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
    // Called by a manager before it looks for its realisation, so that the current one is its own
    // where the kind keeps one per back-end; nothing for a kind that stays where it was realised.
    virtual void MakeCurrentFor(const CZUVIGraphicsManager&) {}
    // The release of what the manager realised, by the manager's release of all it listed.
    virtual void ReleaseBy(CZUVIGraphicsManager&, BOOL bDetach) { Destroy(bDetach); }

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

    struct Realisation
    {
        CZUVIGraphicsManager* pManager = nullptr;
        LPVOID hHandle = nullptr;
        LPVOID hHandle2 = nullptr;
        LPVOID hHandle3 = nullptr;
    };
    // Puts another realisation in place of the current one, which it returns, leaving the
    // managers' lists as they are.
    Realisation Exchange(const Realisation& next);

private:
    LPVOID m_pHandle = nullptr;
    CZUVIGraphicsManager* m_pGM = nullptr;
    LPVOID m_pHandle2 = nullptr;
    LPVOID m_pHandle3 = nullptr;
    BOOL m_bIsUntracked = FALSE;
};

// A resource that every back-end makes from its description alone: brushes, stroke styles and text
// formats. One description may be drawn in turn by managers of different back-ends (two windows
// sharing a theme's brush, a view and its print), so the resource keeps one realisation per
// back-end: the current one, and the others set aside until their manager draws again. A manager
// of the same back-end but of another root takes the realisation over (the old one is released).
// Each realisation is released by its own manager, or with the resource.
class CZUVISharedResource : public CZUVIGraphicsResource
{
    DECLARE_DYNAMIC(CZUVISharedResource)

public:
    // Releases every back-end's realisation.
    void Destroy(BOOL bDetach) override;
    void Invalidate() override;
    void MakeCurrentFor(const CZUVIGraphicsManager& manager) final;
    void ReleaseBy(CZUVIGraphicsManager& manager, BOOL bDetach) final;

protected:
    CZUVISharedResource() = default;
    // The kind's release of the current realisation by the manager that made it.
    virtual void Release(CZUVIGraphicsManager& manager) = 0;
    // Releases the realisations set aside; the current one stays.
    void ReleaseSetAside();

private:
    void ReleaseCurrent(BOOL bDetach);
    // Makes the set-aside realisation at the index current, after the current one went.
    void TakeSetAside(size_t index);

    std::vector<Realisation> m_setAside;
};
