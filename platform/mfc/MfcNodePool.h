#pragma once
// Storage for list nodes and map associations, taken from the heap in blocks and reused through a
// free list until the collection empties. The first block holds the collection's block size of
// nodes and each further one twice the last, up to about 64 KB: a collection of many nodes costs a
// few heap blocks, not one per ten nodes, and a block's nodes are handed out in turn, so that its
// pages are touched only as nodes are used.

#include "platform/mfc/MfcExceptions.h"

#include <algorithm>
#include <cstddef>
#include <new>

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
        if (m_pFree != nullptr)
        {
            Slot* pSlot = m_pFree;
            m_pFree = pSlot->pNext;
            return pSlot;
        }
        if (m_nUnused == 0)
            Grow();
        --m_nUnused;
        return m_pUnused++;
    }
    // Takes back the storage of a node the caller has destroyed.
    void Release(void* pStorage)
    {
        auto* pSlot = static_cast<Slot*>(pStorage);
        pSlot->pNext = m_pFree;
        m_pFree = pSlot;
    }
    // Whether every node handed out since the pool was last emptied is still in use.
    bool AllHandedOutInUse() const { return m_pFree == nullptr; }
    // Calls visit with the storage of every node handed out since the pool was last emptied, in the
    // order they were handed out: memory order, block by block.
    template <class Visit>
    void ForEachHandedOut(Visit visit)
    {
        for (BlockHead* pBlock = m_pOldestBlock; pBlock != nullptr; pBlock = pBlock->pNext)
        {
            Slot* pFirst = reinterpret_cast<Slot*>(pBlock + 1);
            Slot* pEnd = pBlock == m_pNewestBlock ? m_pUnused : pFirst + pBlock->nSlots;
            for (Slot* pSlot = pFirst; pSlot != pEnd; ++pSlot)
                visit(static_cast<void*>(pSlot));
        }
    }
    // Returns every block to the heap; all nodes must have been destroyed.
    void FreeAll()
    {
        while (m_pOldestBlock != nullptr)
        {
            BlockHead* pNext = m_pOldestBlock->pNext;
            ::operator delete(m_pOldestBlock, kAlignment);
            m_pOldestBlock = pNext;
        }
        m_pNewestBlock = nullptr;
        m_pFree = nullptr;
        m_pUnused = nullptr;
        m_nUnused = 0;
        m_nNextBlockSize = m_nBlockSize;
    }

private:
    union Slot
    {
        Slot* pNext;
        alignas(Node) std::byte storage[sizeof(Node)];
    };

    // The link to the block taken after and the number of nodes the block holds; the nodes
    // follow it.
    struct alignas(Slot) BlockHead
    {
        BlockHead* pNext;
        std::size_t nSlots;
    };

    void Grow()
    {
        void* pStorage = nullptr;
        try
        {
            pStorage = ::operator new(sizeof(BlockHead) + sizeof(Slot) * m_nNextBlockSize, kAlignment);
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
        auto* pBlock = ::new (pStorage) BlockHead{nullptr, m_nNextBlockSize};
        (m_pNewestBlock != nullptr ? m_pNewestBlock->pNext : m_pOldestBlock) = pBlock;
        m_pNewestBlock = pBlock;
        m_pUnused = reinterpret_cast<Slot*>(pBlock + 1);
        m_nUnused = m_nNextBlockSize;
        m_nNextBlockSize =
            std::max(m_nNextBlockSize, std::min(m_nNextBlockSize * 2, kLargestBlockBytes / sizeof(Slot)));
    }

    static constexpr std::size_t kLargestBlockBytes = 64 * 1024;
    // Asked for explicitly: the 32-bit heap aligns its blocks to 8 bytes while the compiler takes
    // plain new to give 16, which nodes aligned for any type need.
    static constexpr std::align_val_t kAlignment{alignof(BlockHead)};

    std::size_t m_nBlockSize;
    std::size_t m_nNextBlockSize = m_nBlockSize;
    // the blocks linked oldest first, and the newest, which nodes are handed out from
    BlockHead* m_pOldestBlock = nullptr;
    BlockHead* m_pNewestBlock = nullptr;
    Slot* m_pFree = nullptr;
    // the part of the newest block not handed out yet
    Slot* m_pUnused = nullptr;
    std::size_t m_nUnused = 0;
};
}  // namespace MfcCollectionsDetail
