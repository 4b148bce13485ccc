/*
 * Saves and loads a whole chart, deletes items and sends the owner window its notices, on top of
 * virtual container calls that a derived storage fills in. Deletion keeps a fixed order: notice,
 * detach, take out of the container, second notice, delete. Loading reads items and connections
 * aside, clears the storage, then adds the items before the connections, because connections are
 * archived as item indexes. Without an owner nothing is sent.
 */
#include "uilib/planner/model/ZUVIGanttItemStorageBase.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/model/ZUVIGanttItem.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"

#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CZUVIGanttItemStorageBase, CObject, 1)

namespace gantt_storage
{
// A connection as the archive holds it, by item index, since the items are not yet in the storage
// while it is read.
struct StoredConnection
{
    int nSource;
    int nTarget;
    int nType;
};
}  // namespace gantt_storage

using gantt_storage::StoredConnection;

// --- notifications -------------------------------------------------------------------------------

void CZUVIGanttItemStorageBase::Send(const ZUVI_GANTT_STORAGE_UPDATE_INFO& info) const
{
    // sent, never posted: the record lives on this stack only for the call
    ::SendMessageW(m_pOwner->GetSafeHwnd(), RUVO_NM_GANTT_STORAGECHANGED, 0, reinterpret_cast<LPARAM>(&info));
}

// Sends one notice for a whole run of items. The record's pItem stays null, so the receiver has
// only the indexes to go by.
void CZUVIGanttItemStorageBase::NotifyRange(int nAction, int nFirst, int nLast, DWORD dwFlags) const
{
    if (m_pOwner == nullptr)
        return;
    ZUVI_GANTT_STORAGE_UPDATE_INFO info;
    info.nAction = nAction;
    info.nFirstIndex = nFirst;
    info.nLastIndex = nLast;
    info.dwFlags = dwFlags;
    Send(info);
}

void CZUVIGanttItemStorageBase::NotifyItem(int nAction, CZUVIGanttItem* pItem, int nIndex, DWORD dwFlags) const
{
    if (m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr)
        return;
    ZUVI_GANTT_STORAGE_UPDATE_INFO info;
    info.nAction = nAction;
    info.nFirstIndex = nIndex;
    info.nLastIndex = nIndex;
    info.pItem = pItem;
    info.dwFlags = dwFlags;
    Send(info);
}

void CZUVIGanttItemStorageBase::OnItemChanged(CZUVIGanttItem* pItem, DWORD dwFlags)
{
    NotifyItem(GANTT_STORAGE_CHANGED, pItem, GetItemIndex(pItem), dwFlags);
}

void CZUVIGanttItemStorageBase::OnAllItemsChanged(DWORD dwFlags)
{
    const int nCount = GetItemCount();
    if (nCount > 0)
        NotifyRange(GANTT_STORAGE_CHANGED, 0, nCount - 1, dwFlags);
}

// Walks the items one by one; if several share the value, the first in the container's order is
// returned.
CZUVIGanttItem* CZUVIGanttItemStorageBase::FindItemByData(DWORD_PTR dwData) const
{
    POSITION pos = GetFirstItemPosition();
    while (pos != nullptr)
    {
        CZUVIGanttItem* pItem = GetNextItem(pos);
        if (pItem != nullptr && pItem->GetData() == dwData)
            return pItem;
    }
    return nullptr;
}

// --- removing ------------------------------------------------------------------------------------

void CZUVIGanttItemStorageBase::RemoveItems(int nFirst, int nLast)
{
    // A range that is reversed or reaches outside the storage is ignored as a whole, not clipped:
    // with 5 items, 3..5 removes nothing.
    if (nFirst < 0 || nLast < nFirst || nLast >= GetItemCount())
        return;
    int nChanged = 0;
    if (nFirst == nLast)
    {
        // A single item is announced with its pointer, which outlasts the second notice because
        // the delete comes after it.
        CZUVIGanttItem* pItem = GetItem(nFirst);
        NotifyItem(GANTT_STORAGE_REMOVING, pItem, nFirst, 0);
        nChanged = DetachItem(pItem);
        DoRemoveItem(pItem);
        NotifyItem(GANTT_STORAGE_REMOVED, pItem, nFirst, 0);
        delete pItem;
    }
    else
    {
        NotifyRange(GANTT_STORAGE_REMOVING, nFirst, nLast, 0);
        CList<CZUVIGanttItem*, CZUVIGanttItem*> lstRemoved;
        // Goes back to front, so that taking one item out does not shift the indexes still to
        // come: 2..4 goes 4, 3, 2.
        for (int i = nLast; i >= nFirst; --i)
        {
            CZUVIGanttItem* pItem = GetItem(i);
            lstRemoved.AddTail(pItem);
            nChanged += DetachItem(pItem);
            DoRemoveAt(i);
        }
        // the owner may still read the items while it handles the notice
        NotifyRange(GANTT_STORAGE_REMOVED, nFirst, nLast, 0);
        for (POSITION pos = lstRemoved.GetHeadPosition(); pos != nullptr;)
            delete lstRemoved.GetNext(pos);
    }
    // Detaching caused further changes, so the items that remain are announced as changed too.
    if (nChanged > 0)
        OnAllItemsChanged(0);
}

void CZUVIGanttItemStorageBase::RemoveAll()
{
    const int nCount = GetItemCount();
    if (nCount > 0)
        RemoveItems(0, nCount - 1);
}

// --- archive -------------------------------------------------------------------------------------

void CZUVIGanttItemStorageBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const int nCount = GetItemCount();
        ar << nCount;
        int nWritten = 0;
        for (POSITION pos = GetFirstItemPosition(); pos != nullptr && nWritten < nCount; ++nWritten)
            ar.WriteObject(GetNextItem(pos));
        // a walk that ended early must still leave as many records as the count says
        for (; nWritten < nCount; ++nWritten)
            ar.WriteObject(nullptr);
        CArray<CZUVIGanttConnection*, CZUVIGanttConnection*> arConnections;
        GetConnections(arConnections);
        ar << int(arConnections.GetSize());
        for (INT_PTR i = 0; i < arConnections.GetSize(); ++i)
        {
            const CZUVIGanttConnection* pConnection = arConnections[i];
            // Each connection takes four integers; the closing 0 fills the place that loading
            // reads into nReserved and ignores.
            ar << GetItemIndex(pConnection->m_pSourceItem) << GetItemIndex(pConnection->m_pDestItem)
               << pConnection->m_nType << 0;
        }
        return;
    }

    // everything is read before the storage changes: a refused stream leaves it as it was
    int nCount = 0;
    ar >> nCount;
    // Until the storage takes them, the items belong to this vector, so a later read that throws
    // frees those already made.
    std::vector<std::unique_ptr<CZUVIGanttItem>> items;
    for (int i = 0; i < nCount; ++i)
        if (CZUVIGanttItem* pItem = ZUVI_READ_OWNED(ar, CZUVIGanttItem))
            items.emplace_back(pItem);
    int nConnections = 0;
    ar >> nConnections;
    std::vector<StoredConnection> connections;
    for (int i = 0; i < nConnections; ++i)
    {
        StoredConnection connection{};
        int nReserved = 0;
        ar >> connection.nSource >> connection.nTarget >> connection.nType >> nReserved;
        connections.push_back(connection);
    }

    RemoveAll();
    for (auto& pItem : items)
    {
        pItem->SetStorage(this);
        AddItem(pItem.get());
        // an item the container did not take has no other owner
        if (GetItemIndex(pItem.get()) < 0)
            continue;
        pItem.release();
    }
    const int nLoaded = GetItemCount();
    // Indexes are checked against what the storage now holds, and a link from an item to itself is
    // dropped: with 3 items, 0 to 2 is added, while 0 to 3 and 1 to 1 are skipped.
    for (const StoredConnection& connection : connections)
        if (connection.nSource >= 0 && connection.nSource < nLoaded && connection.nTarget >= 0 &&
            connection.nTarget < nLoaded && connection.nSource != connection.nTarget)
            AddConnection(GetItem(connection.nSource), GetItem(connection.nTarget), connection.nType);
    OnAllItemsChanged(DWORD(-1));
}
