#pragma once
// Node storage for the appointment storage's trees and index. Filing an appointment makes several
// small nodes; taken one by one from the heap they cost a heap call each and scatter over fresh
// pages. The arena hands them out of the platform's node pools, one for each size in steps of 16
// bytes up to 128: a pool's first block holds 4 KB of nodes and each later one twice the last, up
// to 64 KB, freed nodes are handed out again for their own size, and the blocks go back to the heap
// when the arena ends. Larger or array requests go to the heap as usual. Without memory a pool
// throws the framework's memory exception, as the platform's collections do.

#include "platform/mfc/MfcNodePool.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

class CZUVIPlannerNodeArena
{
public:
    CZUVIPlannerNodeArena() = default;
    CZUVIPlannerNodeArena(const CZUVIPlannerNodeArena&) = delete;
    CZUVIPlannerNodeArena& operator=(const CZUVIPlannerNodeArena&) = delete;

    void* Allocate(std::size_t nBytes);
    void Release(void* p, std::size_t nBytes) noexcept;

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kFirstBlock = 4 * 1024;

    // the storage of a node of nGrains steps, aligned for any type (the pools ask the heap for
    // that alignment)
    template <std::size_t nGrains>
    struct alignas(std::max_align_t) XNode
    {
        std::byte bytes[nGrains * kGrain];
    };
    template <std::size_t nGrains>
    class XPool : public MfcCollectionsDetail::NodePool<XNode<nGrains>>
    {
    public:
        XPool() : MfcCollectionsDetail::NodePool<XNode<nGrains>>(kFirstBlock / sizeof(XNode<nGrains>)) {}
    };
    template <std::size_t... I>
    static std::tuple<XPool<I + 1>...> PoolsOf(std::index_sequence<I...>);
    using XPools = decltype(PoolsOf(std::make_index_sequence<8>()));
    static constexpr std::size_t kLargestNode = std::tuple_size_v<XPools> * kGrain;

    static std::size_t ClassOf(std::size_t nBytes) { return (nBytes + kGrain - 1) / kGrain - 1; }
    template <std::size_t... I>
    void* AllocateIn(std::size_t nClass, std::index_sequence<I...>);
    template <std::size_t... I>
    void ReleaseIn(void* p, std::size_t nClass, std::index_sequence<I...>) noexcept;

    XPools m_pools;
};

// A standard allocator over an arena: single nodes from the arena, arrays from the heap.
template <class T>
class CZUVIPlannerNodeAllocator
{
public:
    using value_type = T;

    explicit CZUVIPlannerNodeAllocator(CZUVIPlannerNodeArena& arena) noexcept : m_pArena(&arena) {}
    template <class U>
    CZUVIPlannerNodeAllocator(const CZUVIPlannerNodeAllocator<U>& other) noexcept : m_pArena(other.GetArena())
    {
    }

    T* allocate(std::size_t n)
    {
        return n == 1 ? static_cast<T*>(m_pArena->Allocate(sizeof(T))) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1)
            m_pArena->Release(p, sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }

    CZUVIPlannerNodeArena* GetArena() const noexcept { return m_pArena; }
    template <class U>
    bool operator==(const CZUVIPlannerNodeAllocator<U>& other) const noexcept
    {
        return m_pArena == other.GetArena();
    }

private:
    CZUVIPlannerNodeArena* m_pArena;
};
