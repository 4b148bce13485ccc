#pragma once
// Arrays: the CArray template and the framework's typed arrays (CPtrArray, CStringArray,
// CByteArray, CWordArray, CDWordArray, CUIntArray). Indexes out of range throw
// CInvalidArgException; new elements are value-initialised (zero for plain data).

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <algorithm>
#include <stdexcept>
#include <new>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;

    INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // nGrowBy is the least room made when the array must grow (-1: the default).
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[CheckedIndex(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_data[CheckedIndex(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[CheckedIndex(nIndex)] = newElement; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& ElementAt(INT_PTR nIndex) { return GetAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
    INT_PTR Add(ARG_TYPE newElement);
    INT_PTR Append(const CArray& src);
    void Copy(const CArray& src);
    // Inserting past the end first grows the array to nIndex.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

    // The element count (a WORD, or 0xFFFF and a DWORD), then the elements (SerializeElements).
    void Serialize(CArchive& ar) override;

protected:
    std::size_t CheckedIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            AfxThrowInvalidArgException();
        return std::size_t(nIndex);
    }
    void Reserve(std::size_t nNeeded);

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = -1;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reserve(std::size_t nNeeded)
{
    if (nNeeded <= m_data.capacity())
        return;
    // Grow by the step given (at least 4 without one), and by no less than an eighth of the size:
    // a fixed step, however large, has an array filled one by one copied over and over.
    const std::size_t nGivenStep = m_nGrowBy > 0 ? std::size_t(m_nGrowBy) : 4;
    const std::size_t nStep = std::max(nGivenStep, m_data.size() / 8);
    try
    {
        m_data.reserve(std::max(nNeeded, m_data.size() + nStep));
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    catch (const std::length_error&)
    {
        AfxThrowMemoryException();
    }
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
    if (nNewSize < 0)
        AfxThrowInvalidArgException();
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    Reserve(std::size_t(nNewSize));
    m_data.resize(std::size_t(nNewSize));
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    if (nIndex >= GetSize())
    {
        const TYPE copy(newElement);  // the argument may live in this array
        SetSize(nIndex + 1);
        m_data[std::size_t(nIndex)] = copy;
        return;
    }
    m_data[std::size_t(nIndex)] = newElement;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    const INT_PTR nIndex = GetSize();
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
INT_PTR CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    if (&src == this)
        AfxThrowInvalidArgException();
    const INT_PTR nOldSize = GetSize();
    Reserve(m_data.size() + src.m_data.size());
    m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (&src != this)
        m_data = src.m_data;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount)
{
    if (nIndex < 0 || nCount <= 0)
        AfxThrowInvalidArgException();
    const TYPE copy(newElement);
    if (nIndex > GetSize())
        SetSize(nIndex);
    Reserve(m_data.size() + std::size_t(nCount));
    m_data.insert(m_data.begin() + nIndex, std::size_t(nCount), copy);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
{
    if (pNewArray == nullptr || nStartIndex < 0)
        AfxThrowInvalidArgException();
    if (pNewArray->IsEmpty())
        return;
    const std::vector<TYPE> inserted(pNewArray->m_data);
    if (nStartIndex > GetSize())
        SetSize(nStartIndex);
    Reserve(m_data.size() + inserted.size());
    m_data.insert(m_data.begin() + nStartIndex, inserted.begin(), inserted.end());
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount)
{
    if (nIndex < 0 || nCount < 0 || nIndex > GetSize() || nCount > GetSize() - nIndex)
        AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(DWORD_PTR(GetSize()));
        SerializeElements<TYPE>(ar, GetData(), GetSize());
        return;
    }
    // Grown piece by piece, so that a corrupt count cannot claim more memory than the stream holds.
    constexpr INT_PTR nPiece = 4096;
    const DWORD_PTR nCount = ar.ReadCount();
    RemoveAll();
    while (DWORD_PTR(GetSize()) < nCount)
    {
        const INT_PTR nDone = GetSize();
        const INT_PTR nTake = INT_PTR(std::min<DWORD_PTR>(nCount - DWORD_PTR(nDone), nPiece));
        SetSize(nDone + nTake);
        SerializeElements<TYPE>(ar, m_data.data() + nDone, nTake);
    }
}

// --- the framework's typed arrays ----------------------------------------------------------------

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_SERIAL(CStringArray)
};

class CByteArray : public CArray<BYTE, BYTE>
{
    DECLARE_SERIAL(CByteArray)
};

class CWordArray : public CArray<WORD, WORD>
{
    DECLARE_SERIAL(CWordArray)
};

class CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_SERIAL(CDWordArray)
};

// Pointer and UINT arrays cannot be archived in the framework; Serialize throws
// CNotSupportedException rather than writing addresses.
class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public CArray<UINT, UINT>
{
    DECLARE_DYNAMIC(CUIntArray)
public:
    void Serialize(CArchive& ar) override;
};
