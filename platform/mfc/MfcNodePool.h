#pragma once
// Storage for list nodes and map associations, taken from the heap in blocks of a fixed number of
// nodes (the collections' block size) and reused through a free list until the collection empties.

#include "platform/mfc/MfcExceptions.h"

#include <cstddef>
#include <new>
#include <vector>

namespace MfcCollectionsDetail
{
template <class Node>
class NodePool
{
public:
    explicit NodePool(INT_PTR nBlockSize) : m_nBlockSize(nBlockSize > 0 ? std::size_t(nBlockSize) : 10) {}
    ~NodePool() { FreeAll(); }
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // Raw storage for one node; the caller constructs it in place.
    void* Allocate()
    {
        if (m_pFree == nullptr)
            Grow();
        Slot* pSlot = m_pFree;
        m_pFree = pSlot->pNext;
        return pSlot;
    }
    // Takes back the storage of a node the caller has destroyed.
    void Release(void* pStorage)
    {
        auto* pSlot = static_cast<Slot*>(pStorage);
        pSlot->pNext = m_pFree;
        m_pFree = pSlot;
    }
    // Returns every block to the heap; all nodes must have been destroyed.
    void FreeAll()
    {
        for (Slot* pBlock : m_blocks)
            ::operator delete(pBlock);
        m_blocks.clear();
        m_pFree = nullptr;
    }

private:
    union Slot
    {
        Slot* pNext;
        alignas(Node) std::byte storage[sizeof(Node)];
    };

    void Grow()
    {
        Slot* pBlock = nullptr;
        try
        {
            pBlock = static_cast<Slot*>(::operator new(sizeof(Slot) * m_nBlockSize));
            m_blocks.push_back(pBlock);
        }
        catch (const std::bad_alloc&)
        {
            ::operator delete(pBlock);
            AfxThrowMemoryException();
        }
        // The block's first slot is handed out first.
        for (std::size_t i = m_nBlockSize; i-- > 0;)
            Release(&pBlock[i]);
    }

    std::size_t m_nBlockSize;
    std::vector<Slot*> m_blocks;
    Slot* m_pFree = nullptr;
};
}  // namespace MfcCollectionsDetail
