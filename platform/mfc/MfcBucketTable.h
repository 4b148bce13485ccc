#pragma once
// The bucket table of a hash map: the heads of the buckets' chains and, after them in the same heap
// block, a few bits for each bucket, one for each key in it, taken from the key's hash. A key that
// is not in the map, as most keys inserted are not, is mostly told so by its bucket's bits alone,
// without reading the nodes of the chain, which in a large map lie all over the heap. A node has
// the members pNext and nHashValue.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace MfcCollectionsDetail
{
template <class Node>
class BucketTable
{
public:
    BucketTable() = default;
    // The table moves whole; the one moved from is not made.
    BucketTable(BucketTable&& other) noexcept { *this = std::move(other); }
    BucketTable& operator=(BucketTable&& other) noexcept
    {
        m_pBlock = std::move(other.m_pBlock);
        m_ppHeads = std::exchange(other.m_ppHeads, nullptr);
        m_pKeyBits = std::exchange(other.m_pKeyBits, nullptr);
        return *this;
    }

    // Whether the table has been made.
    explicit operator bool() const { return m_pBlock != nullptr; }
    // Puts a table of nSize empty buckets in place of this one; false, this one kept, without the
    // memory for it.
    bool Make(UINT nSize)
    {
        constexpr std::size_t kBucketBytes = sizeof(Node*) + sizeof(WORD);
        if (nSize > SIZE_MAX / kBucketBytes)
            return false;
        std::unique_ptr<std::byte[]> pBlock(new (std::nothrow) std::byte[nSize * kBucketBytes]());
        if (pBlock == nullptr)
            return false;
        m_pBlock = std::move(pBlock);
        m_ppHeads = reinterpret_cast<Node**>(m_pBlock.get());
        m_pKeyBits = reinterpret_cast<WORD*>(m_ppHeads + nSize);
        return true;
    }
    void Free()
    {
        m_pBlock.reset();
        m_ppHeads = nullptr;
        m_pKeyBits = nullptr;
    }

    Node* Head(UINT nBucket) const { return m_ppHeads[nBucket]; }
    Node** HeadLink(UINT nBucket) { return &m_ppHeads[nBucket]; }
    // Whether a key of that hash may be in the bucket.
    bool MayHold(UINT nBucket, UINT nHashValue) const { return (m_pKeyBits[nBucket] & KeyBit(nHashValue)) != 0; }
    // Puts the node at the head of the bucket's chain.
    void Push(UINT nBucket, Node* pNode)
    {
        pNode->pNext = m_ppHeads[nBucket];
        m_ppHeads[nBucket] = pNode;
        m_pKeyBits[nBucket] |= KeyBit(pNode->nHashValue);
    }
    // Takes the bucket's bits again from the keys left in it once a node was unlinked: another key
    // may share the bit of the one gone.
    void Unlinked(UINT nBucket)
    {
        WORD nBits = 0;
        for (const Node* pNode = m_ppHeads[nBucket]; pNode != nullptr; pNode = pNode->pNext)
            nBits |= KeyBit(pNode->nHashValue);
        m_pKeyBits[nBucket] = nBits;
    }

private:
    // one of 16 bits, from the hash's bits mixed so that the framework's every hash spreads over them
    static WORD KeyBit(UINT nHashValue) { return WORD(1u << ((nHashValue * 0x9E3779B1u) >> 28)); }

    std::unique_ptr<std::byte[]> m_pBlock;
    Node** m_ppHeads = nullptr;
    WORD* m_pKeyBits = nullptr;
};
}  // namespace MfcCollectionsDetail
