#pragma once
// CArchive: the framework's binary serialization stream over a CFile, byte for byte the
// framework's format, since saved state (registry values, clipboard and drag data) must be read
// back by the same layout:
//  - scalars little-endian at their natural width (BOOL and int 4 bytes, bool 1 byte);
//  - counts as a WORD, or 0xFFFF then a DWORD;
//  - strings as a length prefix (a BYTE; or 0xFF then a WORD; or 0xFF, 0xFFFF then a DWORD), UTF-16
//    text preceded by the marker 0xFF 0xFFFE, then the characters;
//  - objects as a class reference then the object's own Serialize record. A class seen for the
//    first time is written as 0xFFFF, the schema as a WORD, the name's length as a WORD and the name
//    in single bytes; later uses and objects already written are back-references to their index
//    (classes and objects share one numbering from 1; 0 is a null object).
// Loading is bounded by the bytes present: a stream that ends early, names an unknown or unexpected
// class or an index that was not defined throws CArchiveException, and every object created by
// ReadObject for a failed read is deleted again.

#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFlatTable.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <cstdint>
#include <vector>

class CDocument;

namespace MfcArchiveDetail
{
// Addresses as keys: their low bits are alignment, so the multiplication's high bits pick the slot.
struct AddressTraits
{
    static std::size_t Hash(const void* pEntry)
    {
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(pEntry)) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    static bool Equal(const void* a, const void* b) { return a == b; }
};
}  // namespace MfcArchiveDetail

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4,
    };

    // lpBuf is accepted for compatibility; the archive always uses a buffer of its own.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    // Loading: TRUE when no byte is left to read.
    BOOL IsBufferEmpty();
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being loaded, as stored; (UINT)-1 outside ReadObject. Reading it
    // resets it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Writes what is buffered (storing) and lets the file go; the archive is unusable afterwards.
    void Close();
    // Lets the file go without writing and without throwing.
    void Abort();
    void Flush();

    // Raw bytes: Read answers how many were there (fewer at the end of the stream).
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    DWORD_PTR ReadCount();
    void WriteCount(DWORD_PTR dwCount);

    // Objects and classes. A requested class makes a stored object of any other kind an error.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // For lists that own their elements, where a reference would give one object two owners or
    // make an object its own element: like ReadObject, but a null object or a reference to an
    // object read before fails with CArchiveException::badIndex.
    CObject* ReadNewObject(const CRuntimeClass* pClassRefRequested);
    void WriteObject(const CObject* pOb);
    // Without pSchema the stored schema becomes the object schema; without pObTag a stored object
    // reference where a class was expected is an error.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void WriteClass(const CRuntimeClass* pClassRef);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Numbers an object as if it had been written or read, so that later references find it.
    void MapObject(const CObject* pOb);

    CArchive& operator<<(BYTE by) { return WriteValue(by); }
    CArchive& operator<<(WORD w) { return WriteValue(w); }
    CArchive& operator<<(LONG l) { return WriteValue(l); }
    CArchive& operator<<(DWORD dw) { return WriteValue(dw); }
    CArchive& operator<<(int i) { return WriteValue(i); }
    CArchive& operator<<(UINT u) { return WriteValue(u); }
    CArchive& operator<<(short w) { return WriteValue(w); }
    CArchive& operator<<(char ch) { return WriteValue(ch); }
    CArchive& operator<<(wchar_t ch) { return WriteValue(ch); }
    CArchive& operator<<(bool b) { return WriteValue(b); }
    CArchive& operator<<(float f) { return WriteValue(f); }
    CArchive& operator<<(double d) { return WriteValue(d); }
    CArchive& operator<<(LONGLONG n) { return WriteValue(n); }
    CArchive& operator<<(ULONGLONG n) { return WriteValue(n); }
    CArchive& operator<<(const CObject* pOb)
    {
        WriteObject(pOb);
        return *this;
    }
    CArchive& operator<<(LPCWSTR lpsz)
    {
        WritePrefixedString(CStringW(lpsz));
        return *this;
    }
    CArchive& operator<<(LPCSTR lpsz)
    {
        WritePrefixedString(CStringA(lpsz));
        return *this;
    }

    CArchive& operator>>(BYTE& by) { return ReadValue(by); }
    CArchive& operator>>(WORD& w) { return ReadValue(w); }
    CArchive& operator>>(LONG& l) { return ReadValue(l); }
    CArchive& operator>>(DWORD& dw) { return ReadValue(dw); }
    CArchive& operator>>(int& i) { return ReadValue(i); }
    CArchive& operator>>(UINT& u) { return ReadValue(u); }
    CArchive& operator>>(short& w) { return ReadValue(w); }
    CArchive& operator>>(char& ch) { return ReadValue(ch); }
    CArchive& operator>>(wchar_t& ch) { return ReadValue(ch); }
    CArchive& operator>>(bool& b);
    CArchive& operator>>(float& f) { return ReadValue(f); }
    CArchive& operator>>(double& d) { return ReadValue(d); }
    CArchive& operator>>(LONGLONG& n) { return ReadValue(n); }
    CArchive& operator>>(ULONGLONG& n) { return ReadValue(n); }
    CArchive& operator>>(CObject*& pOb)
    {
        pOb = ReadObject(nullptr);
        return *this;
    }
    CArchive& operator>>(const CObject*& pOb)
    {
        pOb = ReadObject(nullptr);
        return *this;
    }

    CDocument* m_pDocument = nullptr;

private:
    // Strings in the framework's form; a stored 8-bit string read into CString (and the other way
    // round) is converted through the system code page.
    friend CArchive& operator<<(CArchive& ar, const CStringW& str);
    friend CArchive& operator<<(CArchive& ar, const CStringA& str);
    friend CArchive& operator>>(CArchive& ar, CStringW& str);
    friend CArchive& operator>>(CArchive& ar, CStringA& str);
    void WritePrefixedString(const CStringW& str);
    void WritePrefixedString(const CStringA& str);
    void ReadPrefixedString(CStringW& str);
    void ReadPrefixedString(CStringA& str);

    template <typename T>
    CArchive& WriteValue(const T& value)
    {
        Write(&value, sizeof(T));
        return *this;
    }
    template <typename T>
    CArchive& ReadValue(T& value)
    {
        ReadExactly(&value, sizeof(T));
        return *this;
    }

    void ReadExactly(void* lpBuf, UINT nCount);
    bool FillBuffer();
    void WriteBuffer();
    void RequireLoading() const;
    void RequireStoring() const;
    [[noreturn]] void Fail(int cause) const;

    void WriteStringLength(DWORD nLength, bool bUnicode);
    // The stored length and whether the characters are UTF-16.
    DWORD ReadStringLength(bool& bUnicode);
    template <typename CharT>
    std::basic_string<CharT> ReadCharacters(DWORD nLength);

    void WriteReference(DWORD nIndex, DWORD dwFlag);
    CObject* LoadNewObject(const CRuntimeClass* pClassRef, UINT nSchema);
    DWORD AddLoadEntry(void* pEntry, bool bClass, UINT nSchema);
    // Enters a class record or object not yet in the store map under the next index.
    void AddStoreEntry(const void* pEntry);

    struct LoadEntry
    {
        void* p;
        bool bClass;
        UINT nSchema;
    };

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    std::size_t m_nBufPos = 0;  // next byte to read or write
    std::size_t m_nBufEnd = 0;  // loading: end of the bytes read ahead
    UINT m_nObjectSchema = UINT(-1);
    DWORD m_nMapCount = 1;
    // The class records and objects written, by address: an archive of hundreds of thousands of
    // objects (a grid's cells) spent more on a heap node for each than on writing them.
    CFlatTable<const void*, DWORD, MfcArchiveDetail::AddressTraits> m_storeMap;
    std::vector<LoadEntry> m_loadArray;  // classes and objects read, by index
};

CArchive& operator<<(CArchive& ar, const CStringW& str);
CArchive& operator<<(CArchive& ar, const CStringA& str);
CArchive& operator>>(CArchive& ar, CStringW& str);
CArchive& operator>>(CArchive& ar, CStringA& str);

// Points, sizes and rectangles travel as their raw Win32 structures.
CArchive& operator<<(CArchive& ar, const POINT& point);
CArchive& operator<<(CArchive& ar, const SIZE& size);
CArchive& operator<<(CArchive& ar, const RECT& rect);
CArchive& operator>>(CArchive& ar, POINT& point);
CArchive& operator>>(CArchive& ar, SIZE& size);
CArchive& operator>>(CArchive& ar, RECT& rect);

namespace MfcArchiveDetail
{
template <class T>
concept Streamable = requires(CArchive& ar, T& value, const T& constValue)
{
    ar << constValue;
    ar >> value;
};
}  // namespace MfcArchiveDetail

// How the collections archive their elements: objects by reference (CObject*), anything with the
// archive's operators through them, other plain data as raw bytes (as the framework does, pointers
// included). A type that is none of these cannot be archived (CNotSupportedException). A program may
// provide its own overload for an element type.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount)
{
    if (nCount <= 0)
        return;
    if constexpr (std::is_same_v<TYPE, CObject*>)
    {
        for (INT_PTR i = 0; i < nCount; ++i)
            if (ar.IsStoring())
                ar << pElements[i];
            else
                pElements[i] = ar.ReadObject(nullptr);
    }
    else if constexpr (MfcArchiveDetail::Streamable<TYPE>)
    {
        for (INT_PTR i = 0; i < nCount; ++i)
            if (ar.IsStoring())
                ar << pElements[i];
            else
                ar >> pElements[i];
    }
    else if constexpr (std::is_trivially_copyable_v<TYPE>)
    {
        const UINT nBytes = UINT(nCount) * UINT(sizeof(TYPE));
        if (ar.IsStoring())
            ar.Write(pElements, nBytes);
        else if (ar.Read(pElements, nBytes) != nBytes)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    else
        AfxThrowNotSupportedException();
}
