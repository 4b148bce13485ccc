#include "uilib/planner/model/ZUVIPlannerNodeArena.h"

#include <algorithm>
#include <new>

static_assert(alignof(std::max_align_t) <= 16, "nodes cut in steps of 16 bytes keep the heap's alignment");

CZUVIPlannerNodeArena::~CZUVIPlannerNodeArena() = default;

void* CZUVIPlannerNodeArena::Allocate(std::size_t nBytes)
{
    if (nBytes == 0 || nBytes > kLargestNode)
        return ::operator new(nBytes);
    SizeClass& sizeClass = m_classes[ClassOf(nBytes)];
    if (FreeNode* pNode = sizeClass.pFree)
    {
        sizeClass.pFree = pNode->pNext;
        return pNode;
    }
    const std::size_t nNode = (ClassOf(nBytes) + 1) * kGrain;
    if (sizeClass.nUnused < nNode)
        Grow(sizeClass);
    std::byte* pNode = sizeClass.pUnused;
    sizeClass.pUnused += nNode;
    sizeClass.nUnused -= nNode;
    return pNode;
}

void CZUVIPlannerNodeArena::Release(void* p, std::size_t nBytes) noexcept
{
    if (p == nullptr)
        return;
    if (nBytes == 0 || nBytes > kLargestNode)
    {
        ::operator delete(p);
        return;
    }
    SizeClass& sizeClass = m_classes[ClassOf(nBytes)];
    auto* pNode = static_cast<FreeNode*>(p);
    pNode->pNext = sizeClass.pFree;
    sizeClass.pFree = pNode;
}

void CZUVIPlannerNodeArena::Grow(SizeClass& sizeClass)
{
    // the rest of the old block (less than a node) is left unused
    m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(sizeClass.nNextBlock));
    sizeClass.pUnused = m_blocks.back().get();
    sizeClass.nUnused = sizeClass.nNextBlock;
    sizeClass.nNextBlock = std::min(sizeClass.nNextBlock * 2, kLargestBlock);
}
