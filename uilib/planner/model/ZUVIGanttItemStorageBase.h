#pragma once
// The collection behind a Gantt chart: a derived storage provides the container (positions,
// indexes, counts, adding and taking out items, the connections); this base gives the archive of
// a whole chart, the removal protocol with its notifications and the search by data value.

#include "platform/mfc/Mfc.h"

class CZUVIGanttItem;

// A link between two items as a derived storage keeps it.
struct CZUVIGanttConnection
{
    CZUVIGanttItem* m_pSourceItem = nullptr;
    CZUVIGanttItem* m_pDestItem = nullptr;
    int m_nType = 0;
};

enum
{
    GANTT_STORAGE_REMOVING = 2,
    GANTT_STORAGE_REMOVED = 3,
    GANTT_STORAGE_CHANGED = 4,
};

// The record RUVO_NM_GANTT_STORAGECHANGED carries in lParam; it lives only during the call.
struct ZUVI_GANTT_STORAGE_UPDATE_INFO
{
    int nAction = 0;
    int nFirstIndex = 0;
    int nLastIndex = 0;
    CZUVIGanttItem* pItem = nullptr;
    DWORD dwFlags = 0;
    DWORD dwReserved = 0;
};

class CZUVIGanttItemStorageBase : public CObject
{
    DECLARE_SERIAL(CZUVIGanttItemStorageBase)

public:
    CZUVIGanttItemStorageBase() = default;

    void Serialize(CArchive& ar) override;

    virtual POSITION GetFirstItemPosition() const { return nullptr; }
    virtual CZUVIGanttItem* GetNextItem(POSITION&) const { return nullptr; }
    virtual int GetItemIndex(const CZUVIGanttItem*) const { return -1; }
    virtual CZUVIGanttItem* GetItem(int) const { return nullptr; }
    virtual int GetItemCount() const { return 0; }
    virtual void GetConnections(CArray<CZUVIGanttConnection*, CZUVIGanttConnection*>& ar) const { ar.RemoveAll(); }
    // How many further changes taking the item out caused.
    virtual int DetachItem(CZUVIGanttItem*) { return 0; }
    virtual CZUVIGanttConnection* AddConnection(CZUVIGanttItem*, CZUVIGanttItem*, int) { return nullptr; }
    virtual CZUVIGanttItem* FindItemByData(DWORD_PTR dwData) const;
    virtual void OnItemChanged(CZUVIGanttItem* pItem, DWORD dwFlags);
    virtual void OnAllItemsChanged(DWORD dwFlags);
    virtual void AddItem(CZUVIGanttItem*) {}
    virtual void DoRemoveItem(CZUVIGanttItem*) {}
    virtual void DoRemoveAt(int) {}

    // Deletes the items nFirst..nLast after telling the owner before and after.
    void RemoveItems(int nFirst, int nLast);
    void RemoveAll();
    void NotifyRange(int nAction, int nFirst, int nLast, DWORD dwFlags) const;
    void NotifyItem(int nAction, CZUVIGanttItem* pItem, int nIndex, DWORD dwFlags) const;

    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    CWnd* GetOwner() const { return m_pOwner; }

protected:
    CWnd* m_pOwner = nullptr;

private:
    void Send(const ZUVI_GANTT_STORAGE_UPDATE_INFO& info) const;
};
