/*
 * Routes a node request to the pool for its size, or to the heap when the size is zero or too
 * large. Release repeats that choice from the size alone, so it must be given the size Allocate
 * got.
 */
#include "uilib/planner/model/ZUVIPlannerNodeArena.h"

#include <new>

static_assert(alignof(std::max_align_t) <= 16, "nodes cut in steps of 16 bytes keep the heap's alignment");

void* CZUVIPlannerNodeArena::Allocate(std::size_t nBytes)
{
    if (nBytes == 0 || nBytes > kLargestNode)
        return ::operator new(nBytes);
    // Sizes round up to the next step: 40 bytes give class 2, the pool of 48-byte nodes.
    return AllocateIn(ClassOf(nBytes), std::make_index_sequence<std::tuple_size_v<XPools>>());
}

void CZUVIPlannerNodeArena::Release(void* p, std::size_t nBytes) noexcept
{
    if (p == nullptr)
        return;
    if (nBytes == 0 || nBytes > kLargestNode)
        ::operator delete(p);
    else
        ReleaseIn(p, ClassOf(nBytes), std::make_index_sequence<std::tuple_size_v<XPools>>());
}

template <std::size_t... I>
void* CZUVIPlannerNodeArena::AllocateIn(std::size_t nClass, std::index_sequence<I...>)
{
    void* p = nullptr;
    static_cast<void>(((nClass == I && (p = std::get<I>(m_pools).Allocate()) != nullptr) || ...));
    return p;
}

template <std::size_t... I>
void CZUVIPlannerNodeArena::ReleaseIn(void* p, std::size_t nClass, std::index_sequence<I...>) noexcept
{
    // The comma makes the term true after the release, which ends the fold there.
    static_cast<void>(((nClass == I && (std::get<I>(m_pools).Release(p), true)) || ...));
}
