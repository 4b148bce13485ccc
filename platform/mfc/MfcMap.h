#pragma once
// Hash maps: the CMap template and the framework's typed maps (CMapStringToPtr, CMapStringToOb,
// CMapStringToString, CMapPtrToPtr, CMapWordToPtr, CMapPtrToWord). They follow the framework's
// table: 17 buckets unless InitHashTable says otherwise, the table made on the first insertion,
// a new key put at the head of its bucket's chain, associations taken from blocks of the heap
// (the first of the block size, 10, the later ones larger). Walking with GetStartPosition/
// GetNextAssoc goes bucket by bucket, so the order of the elements (and of an archived map) is
// the framework's while the table keeps its size. Unlike the framework's, the table grows once it
// holds more than two keys a bucket, so that a map of many keys is not searched chain by chain;
// the archive's format does not depend on the order.

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcNodePool.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

// The string hash of the framework: hash * 33 + character, over the characters.
template <typename CharT>
UINT AfxHashString(const CharT* key)
{
    if (key == nullptr)
        AfxThrowInvalidArgException();
    UINT nHash = 0;
    for (; *key != 0; ++key)
        nHash = (nHash << 5) + nHash + UINT(std::make_unsigned_t<CharT>(*key));
    return nHash;
}

// The key hash of CMap. Strings use the string hash; integers, enumerations and pointers the
// framework's multiplicative hash of the value taken as a long. A program may specialise it for
// a key type of its own.
template <class ARG_KEY>
UINT HashKey(ARG_KEY key)
{
    using Key = std::remove_cvref_t<ARG_KEY>;
    if constexpr (std::is_convertible_v<const Key&, const wchar_t*>)
        return AfxHashString<wchar_t>(static_cast<const wchar_t*>(key));
    else if constexpr (std::is_convertible_v<const Key&, const char*>)
        return AfxHashString<char>(static_cast<const char*>(key));
    else
    {
        long nValue;
        if constexpr (std::is_pointer_v<Key>)
            nValue = long(reinterpret_cast<DWORD_PTR>(key));
        else
            nValue = long(key);
        // divided in place rather than through ldiv, a library call for every key
        long nRemainder = 16807 * (nValue % 127773) - 2836 * (nValue / 127773);
        if (nRemainder < 0)
            nRemainder += 2147483647;
        return UINT(nRemainder);
    }
}

namespace MfcCollectionsDetail
{
template <class ARG_KEY>
struct TemplateHash
{
    static UINT Hash(ARG_KEY key) { return HashKey<ARG_KEY>(key); }
};

struct StringHash
{
    static UINT Hash(LPCTSTR key) { return AfxHashString<TCHAR>(key); }
};

// The typed pointer and word maps hash the value shifted right by four bits.
template <class ARG_KEY>
struct ShiftHash
{
    static UINT Hash(ARG_KEY key)
    {
        if constexpr (std::is_pointer_v<ARG_KEY>)
            return UINT(reinterpret_cast<DWORD_PTR>(key)) >> 4;
        else
            return UINT(key) >> 4;
    }
};

// The table behind every map; Hasher gives the hash value of a key.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
class HashTable : public CObject
{
public:
    class CPair
    {
    public:
        const KEY key;
        VALUE value;

    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

private:
    class CAssoc : public CPair
    {
    public:
        explicit CAssoc(ARG_KEY keyval) : CPair(keyval) {}
        // before the link, so that it fills the pair's tail padding where there is some (a string
        // key with an int value: 24 bytes instead of 32)
        UINT nHashValue = 0;
        CAssoc* pNext = nullptr;
    };

public:
    explicit HashTable(INT_PTR nBlockSize = 10) : m_pool(nBlockSize) {}
    ~HashTable() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the bucket count; only for an empty map (CInvalidArgException otherwise).
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE);

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* pAssoc = Find(key);
        if (pAssoc != nullptr)
            rValue = pAssoc->value;
        return pAssoc != nullptr;
    }
    const CPair* PLookup(ARG_KEY key) const { return Find(key); }
    CPair* PLookup(ARG_KEY key) { return const_cast<CAssoc*>(Find(key)); }
    // The value of the key, added (value-initialised) when the key is new.
    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;
    const CPair* PGetFirstAssoc() const { return FirstAssoc(); }
    CPair* PGetFirstAssoc() { return const_cast<CAssoc*>(FirstAssoc()); }
    const CPair* PGetNextAssoc(const CPair* pAssoc) const { return NextAssoc(static_cast<const CAssoc*>(pAssoc)); }
    CPair* PGetNextAssoc(const CPair* pAssoc)
    {
        return const_cast<CAssoc*>(NextAssoc(static_cast<const CAssoc*>(pAssoc)));
    }

    // The element count (a WORD, or 0xFFFF and a DWORD), then key and value of each element in the
    // walking order (SerializeElements).
    void Serialize(CArchive& ar) override;

private:
    const CAssoc* Find(ARG_KEY key) const { return m_pHashTable == nullptr ? nullptr : Find(key, Hasher::Hash(key)); }
    const CAssoc* Find(ARG_KEY key, UINT nHashValue) const;
    void GrowIfFull();
    // Destroys every association, leaving their storage to the pool.
    void DestroyAssocs();
    const CAssoc* FirstAssoc() const { return FirstInBucket(0); }
    const CAssoc* FirstInBucket(UINT nBucket) const;
    const CAssoc* NextAssoc(const CAssoc* pAssoc) const;

    std::unique_ptr<CAssoc*[]> m_pHashTable;
    UINT m_nHashTableSize = 17;
    // the size InitHashTable chose, which an emptied map goes back to
    UINT m_nChosenHashTableSize = 17;
    INT_PTR m_nCount = 0;
    NodePool<CAssoc> m_pool;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::InitHashTable(UINT nHashSize, BOOL bAllocNow)
{
    if (m_nCount != 0 || nHashSize == 0)
        AfxThrowInvalidArgException();
    m_pHashTable.reset();
    if (bAllocNow)
    {
        try
        {
            m_pHashTable.reset(new CAssoc*[nHashSize]());
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
    }
    m_nHashTableSize = m_nChosenHashTableSize = nHashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
auto HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::Find(ARG_KEY key, UINT nHashValue) const -> const CAssoc*
{
    for (const CAssoc* pAssoc = m_pHashTable[nHashValue % m_nHashTableSize]; pAssoc != nullptr; pAssoc = pAssoc->pNext)
        if (pAssoc->nHashValue == nHashValue && pAssoc->key == key)
            return pAssoc;
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
VALUE& HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::operator[](ARG_KEY key)
{
    const UINT nHashValue = Hasher::Hash(key);
    if (m_pHashTable == nullptr)
        InitHashTable(m_nHashTableSize);
    else if (const CAssoc* pFound = Find(key, nHashValue))
        return const_cast<CAssoc*>(pFound)->value;
    GrowIfFull();
    void* pStorage = m_pool.Allocate();
    CAssoc* pAssoc;
    try
    {
        pAssoc = ::new (pStorage) CAssoc(key);
    }
    catch (...)
    {
        m_pool.Release(pStorage);
        throw;
    }
    CAssoc*& rBucket = m_pHashTable[nHashValue % m_nHashTableSize];
    pAssoc->nHashValue = nHashValue;
    pAssoc->pNext = rBucket;
    rBucket = pAssoc;
    ++m_nCount;
    return pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::GrowIfFull()
{
    constexpr UINT kLargestTable = 0x3FFFFFFF;
    // The associations are moved in the order the pool made them, which is memory order (in the
    // buckets' order they lie all over the heap). That needs every node the pool handed out to be
    // in use, as it is whenever the count reaches a new height; otherwise, as without memory for a
    // larger table, the map keeps its table and still works, only more slowly.
    if (UINT_PTR(m_nCount) < UINT_PTR(m_nHashTableSize) * 2 || m_nHashTableSize >= kLargestTable ||
        !m_pool.AllHandedOutInUse())
        return;
    const UINT nNewSize = m_nHashTableSize * 2 + 1;
    std::unique_ptr<CAssoc*[]> pNewTable(new (std::nothrow) CAssoc*[nNewSize]());
    if (pNewTable == nullptr)
        return;
    // oldest first, so that the newest leads its chain, as an insertion puts it
    m_pool.ForEachHandedOut(
        [&](void* pStorage)
        {
            auto* pAssoc = static_cast<CAssoc*>(pStorage);
            CAssoc*& rBucket = pNewTable[pAssoc->nHashValue % nNewSize];
            pAssoc->pNext = rBucket;
            rBucket = pAssoc;
        });
    m_pHashTable = std::move(pNewTable);
    m_nHashTableSize = nNewSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
BOOL HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == nullptr)
        return FALSE;
    const UINT nHashValue = Hasher::Hash(key);
    for (CAssoc** ppLink = &m_pHashTable[nHashValue % m_nHashTableSize]; *ppLink != nullptr; ppLink = &(*ppLink)->pNext)
    {
        CAssoc* pAssoc = *ppLink;
        if (pAssoc->nHashValue != nHashValue || !(pAssoc->key == key))
            continue;
        *ppLink = pAssoc->pNext;
        pAssoc->~CAssoc();
        m_pool.Release(pAssoc);
        if (--m_nCount == 0)
            RemoveAll();
        return TRUE;
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::RemoveAll()
{
    if constexpr (!std::is_trivially_destructible_v<CAssoc>)
        DestroyAssocs();
    m_pHashTable.reset();
    m_nHashTableSize = m_nChosenHashTableSize;
    m_nCount = 0;
    m_pool.FreeAll();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::DestroyAssocs()
{
    if (m_pHashTable == nullptr)
        return;
    // With no freed node waiting, every node the pool handed out is an association: they are
    // destroyed in the order they were made, so that what their keys and values took from the heap
    // goes back in that order, which the heap takes much faster than the buckets' scattered order.
    if (m_pool.AllHandedOutInUse())
    {
        m_pool.ForEachHandedOut([](void* pStorage) { static_cast<CAssoc*>(pStorage)->~CAssoc(); });
        return;
    }
    for (UINT nBucket = 0; nBucket < m_nHashTableSize; ++nBucket)
        for (CAssoc* pAssoc = m_pHashTable[nBucket]; pAssoc != nullptr;)
        {
            CAssoc* pNext = pAssoc->pNext;
            pAssoc->~CAssoc();
            pAssoc = pNext;
        }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
auto HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::FirstInBucket(UINT nBucket) const -> const CAssoc*
{
    if (m_pHashTable == nullptr)
        return nullptr;
    for (; nBucket < m_nHashTableSize; ++nBucket)
        if (m_pHashTable[nBucket] != nullptr)
            return m_pHashTable[nBucket];
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
auto HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::NextAssoc(const CAssoc* pAssoc) const -> const CAssoc*
{
    if (pAssoc == nullptr)
        AfxThrowInvalidArgException();
    if (pAssoc->pNext != nullptr)
        return pAssoc->pNext;
    return FirstInBucket(pAssoc->nHashValue % m_nHashTableSize + 1);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                                     VALUE& rValue) const
{
    const CAssoc* pAssoc =
        rNextPosition == BEFORE_START_POSITION ? FirstAssoc() : reinterpret_cast<const CAssoc*>(rNextPosition);
    if (pAssoc == nullptr)
        AfxThrowInvalidArgException();
    rNextPosition = reinterpret_cast<POSITION>(const_cast<CAssoc*>(NextAssoc(pAssoc)));
    rKey = pAssoc->key;
    rValue = pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Hasher>
void HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE, Hasher>::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(DWORD_PTR(m_nCount));
        for (const CAssoc* pAssoc = FirstAssoc(); pAssoc != nullptr; pAssoc = NextAssoc(pAssoc))
        {
            SerializeElements<KEY>(ar, const_cast<KEY*>(&pAssoc->key), 1);
            SerializeElements<VALUE>(ar, const_cast<VALUE*>(&pAssoc->value), 1);
        }
        return;
    }
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
    {
        KEY newKey{};
        VALUE newValue{};
        SerializeElements<KEY>(ar, &newKey, 1);
        SerializeElements<VALUE>(ar, &newValue, 1);
        SetAt(newKey, newValue);
    }
}
}  // namespace MfcCollectionsDetail

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public MfcCollectionsDetail::HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE,
                                                    MfcCollectionsDetail::TemplateHash<ARG_KEY>>
{
public:
    using MfcCollectionsDetail::HashTable<KEY, ARG_KEY, VALUE, ARG_VALUE,
                                          MfcCollectionsDetail::TemplateHash<ARG_KEY>>::HashTable;
};

// --- the framework's typed maps ------------------------------------------------------------------

class CMapStringToPtr
    : public MfcCollectionsDetail::HashTable<CString, LPCTSTR, void*, void*, MfcCollectionsDetail::StringHash>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    using HashTable::HashTable;
    void Serialize(CArchive& ar) override;
};

// The map does not own the objects; whoever fills it deletes them.
class CMapStringToOb
    : public MfcCollectionsDetail::HashTable<CString, LPCTSTR, CObject*, CObject*, MfcCollectionsDetail::StringHash>
{
    DECLARE_SERIAL(CMapStringToOb)
public:
    using HashTable::HashTable;
};

class CMapStringToString
    : public MfcCollectionsDetail::HashTable<CString, LPCTSTR, CString, LPCTSTR, MfcCollectionsDetail::StringHash>
{
    DECLARE_SERIAL(CMapStringToString)
public:
    using HashTable::HashTable;
};

class CMapPtrToPtr
    : public MfcCollectionsDetail::HashTable<void*, void*, void*, void*, MfcCollectionsDetail::ShiftHash<void*>>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    using HashTable::HashTable;
    void Serialize(CArchive& ar) override;
};

class CMapWordToPtr
    : public MfcCollectionsDetail::HashTable<WORD, WORD, void*, void*, MfcCollectionsDetail::ShiftHash<WORD>>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    using HashTable::HashTable;
    void Serialize(CArchive& ar) override;
};

class CMapPtrToWord
    : public MfcCollectionsDetail::HashTable<void*, void*, WORD, WORD, MfcCollectionsDetail::ShiftHash<void*>>
{
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    using HashTable::HashTable;
    void Serialize(CArchive& ar) override;
};
