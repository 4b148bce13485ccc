#pragma once
// Node storage for the appointment storage's trees and index. Filing an appointment makes several
// small nodes; taken one by one from the heap they cost a heap call each and scatter over fresh
// pages. The arena cuts them from blocks by size (in steps of 16 bytes, up to 128), reuses those
// freed, and gives the blocks back to the heap when it ends. Larger or array requests go to the
// heap as usual.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CZUVIPlannerNodeArena
{
public:
    CZUVIPlannerNodeArena() = default;
    ~CZUVIPlannerNodeArena();
    CZUVIPlannerNodeArena(const CZUVIPlannerNodeArena&) = delete;
    CZUVIPlannerNodeArena& operator=(const CZUVIPlannerNodeArena&) = delete;

    void* Allocate(std::size_t nBytes);
    void Release(void* p, std::size_t nBytes) noexcept;

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestNode = 128;
    static constexpr std::size_t kFirstBlock = 4 * 1024;
    static constexpr std::size_t kLargestBlock = 64 * 1024;

    struct FreeNode
    {
        FreeNode* pNext;
    };
    // the nodes of one size: those freed, and the part of the newest block not handed out yet
    struct SizeClass
    {
        FreeNode* pFree = nullptr;
        std::byte* pUnused = nullptr;
        std::size_t nUnused = 0;
        std::size_t nNextBlock = kFirstBlock;
    };

    static std::size_t ClassOf(std::size_t nBytes) { return (nBytes + kGrain - 1) / kGrain - 1; }
    void Grow(SizeClass& sizeClass);

    std::array<SizeClass, kLargestNode / kGrain> m_classes;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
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
