/*
 * Stores and loads values, strings and whole object graphs through a memory buffer in front of a
 * CFile. Read and Write refill or empty that buffer, and the string, class and object routines
 * build on them. An object is written in full once and afterwards as an index. Classes and objects
 * share one numbering that is not stored: loading rebuilds it by adding entries in the order
 * storing did, so both sides must make matching calls in the same order. Close settles the buffer
 * with the file and lets go of it without closing it.
 */
#include "platform/mfc/MfcArchive.h"

#include "platform/mfc/MfcWnd.h"
#include "platform/mfc/MfcWndEndWatch.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Tag words that open a class or object record: 0 is the null object, 0xFFFF announces a new class
// record, the top bit marks a reference to a known class, and 0x7FFF says that a 32-bit tag
// follows.
constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD dwBigClassTag = 0x80000000;
// Keeps every index clear of the class bit 0x80000000 in a 32-bit tag.
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr WORD wNotSerializable = 0xFFFF;
// Longest class name a class record may carry, as the framework reads it.
constexpr WORD nMaxClassName = 63;
// Strings are read in pieces of this many characters, so that a length prefix never makes us
// allocate more than the stream can hold.
constexpr DWORD nStringChunk = 0x10000;
}  // namespace

// --- class records -------------------------------------------------------------------------------

void CRuntimeClass::Store(CArchive& ar) const
{
    const WORD nLength = WORD(std::strlen(m_lpszClassName));
    // The cast keeps the low 16 bits of the schema; ReadClass masks VERSIONABLE_SCHEMA off its own
    // value before comparing with them.
    ar << WORD(m_wSchema) << nLength;
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD nLength = 0;
    ar >> wSchema >> nLength;
    // Checked before the read, since the length comes from the stream and the name buffer holds 63
    // characters and a terminator. ReadClass turns the null into badClass.
    if (nLength > nMaxClassName)
        return nullptr;
    // Zero-filled, so the name is terminated whatever its length; the stream carries no
    // terminator.
    char name[nMaxClassName + 1] = {};
    if (ar.Read(name, nLength) != nLength)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (pwSchemaNum != nullptr)
        *pwSchemaNum = wSchema;
    return FromName(name);
}

CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass)
{
    return ar.ReadObject(pClass);
}

// --- the stream ----------------------------------------------------------------------------------

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(std::size_t(std::max(nBufSize, 128)))
{
    // The buffer is at least 128 bytes, even for a zero or negative size.
    if (pFile == nullptr)
        AfxThrowInvalidArgException();
    // Entry 0 stands for the null object, so a tag of 0 resolves to null and the first real entry
    // gets index 1.
    m_loadArray.push_back({nullptr, false, 0});
}

CArchive::~CArchive()
{
    if (m_pFile == nullptr)
        return;
    if (m_nMode & bNoFlushOnDelete)
    {
        Abort();
        return;
    }
    // A destructor must not let an exception out, so a failed last flush is swallowed here.
    // Callers who need to know whether the data reached the file call Close themselves.
    try
    {
        Close();
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        Abort();
    }
}

void CArchive::Fail(int cause) const
{
    // The path goes into the exception only while a file is attached; after Close or Abort there
    // is none.
    AfxThrowArchiveException(cause, m_pFile != nullptr ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::RequireLoading() const
{
    if (m_pFile == nullptr)
        Fail(CArchiveException::genericException);
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    if (m_pFile == nullptr)
        Fail(CArchiveException::genericException);
    if (!IsStoring())
        Fail(CArchiveException::readOnly);
}

BOOL CArchive::IsBufferEmpty()
{
    RequireLoading();
    // Tries to refill before answering, so TRUE means the file has no more data, not merely that
    // the buffer is used up.
    return m_nBufPos == m_nBufEnd && !FillBuffer();
}

// Hands out the schema once: a second call during the same Serialize gets UINT(-1). LoadNewObject
// sets the value before each object is read.
UINT CArchive::GetObjectSchema()
{
    const UINT nSchema = m_nObjectSchema;
    m_nObjectSchema = UINT(-1);
    return nSchema;
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    // Flush comes first because it needs the file. If it throws, the file stays attached and the
    // destructor still has to deal with the archive.
    Flush();
    m_pFile = nullptr;
}

// Drops the file without flushing: buffered output is lost, and when loading the file position
// stays after what was read ahead.
void CArchive::Abort()
{
    m_pFile = nullptr;
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsStoring())
    {
        WriteBuffer();
        return;
    }
    // Give back what was read ahead, so that the file stands right after the archive's data.
    const std::size_t nUnread = m_nBufEnd - m_nBufPos;
    // With 4096 bytes buffered and 100 consumed, 3996 are unread and the file moves back by that
    // much. The positions are cleared first, so the next read refills from there.
    m_nBufPos = m_nBufEnd = 0;
    if (nUnread > 0)
        m_pFile->Seek(-LONGLONG(nUnread), CFile::current);
}

void CArchive::WriteBuffer()
{
    if (m_nBufPos > 0)
    {
        // The position is reset only after the write has succeeded, so a throwing write leaves the
        // bytes in the buffer.
        m_pFile->Write(m_buffer.data(), UINT(m_nBufPos));
        m_nBufPos = 0;
    }
}

bool CArchive::FillBuffer()
{
    // Overwrites the buffer, so it may be called only when everything in it has been consumed.
    m_nBufPos = 0;
    m_nBufEnd = m_pFile->Read(m_buffer.data(), UINT(m_buffer.size()));
    return m_nBufEnd > 0;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    RequireLoading();
    auto* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax)
    {
        // End of file ends the loop early; the caller sees it only as a result smaller than nMax.
        if (m_nBufPos == m_nBufEnd && !FillBuffer())
            break;
        const UINT nTake = UINT(std::min<std::size_t>(nMax - nDone, m_nBufEnd - m_nBufPos));
        std::memcpy(pOut + nDone, m_buffer.data() + m_nBufPos, nTake);
        m_nBufPos += nTake;
        nDone += nTake;
    }
    return nDone;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    RequireStoring();
    // A block the buffer cannot hold goes to the file at once, after what the buffer holds:
    // megabytes are then copied once, not buffer by buffer.
    if (nMax >= m_buffer.size())
    {
        WriteBuffer();
        m_pFile->Write(lpBuf, nMax);
        return;
    }
    const auto* pIn = static_cast<const BYTE*>(lpBuf);
    // The block is smaller than the buffer here, so two passes are enough: one fills the remaining
    // space, the other takes the rest after the buffer is written out.
    while (nMax > 0)
    {
        if (m_nBufPos == m_buffer.size())
            WriteBuffer();
        const UINT nTake = UINT(std::min<std::size_t>(nMax, m_buffer.size() - m_nBufPos));
        std::memcpy(m_buffer.data() + m_nBufPos, pIn, nTake);
        m_nBufPos += nTake;
        pIn += nTake;
        nMax -= nTake;
    }
}

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by = 0;
    ReadValue(by);
    b = by != 0;
    return *this;
}

// --- counts and strings --------------------------------------------------------------------------

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    // 0xFFFF is not a count but says that a 32-bit one follows.
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount = 0;
    *this >> dwCount;
    return dwCount;
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    // the stored form holds at most a 32-bit count: a larger one is refused, never cut
    if (dwCount > 0xFFFFFFFEu)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // 65534 takes two bytes; 65535 would look like the escape, so it is written as 0xFFFF and then
    // a DWORD, six bytes in all.
    if (dwCount < 0xFFFF)
        *this << WORD(dwCount);
    else
        *this << WORD(0xFFFF) << DWORD(dwCount);
}

// Writes a length in characters, not bytes, in the shortest form: 200 is one byte, 300 is 0xFF and
// a WORD, 70000 is 0xFF, 0xFFFF and a DWORD. The WORD form stops below 0xFFFE because that value
// is the UTF-16 marker.
void CArchive::WriteStringLength(DWORD nLength, bool bUnicode)
{
    if (bUnicode)
        *this << BYTE(0xFF) << WORD(0xFFFE);
    if (nLength < 0xFF)
        *this << BYTE(nLength);
    else if (nLength < 0xFFFE)
        *this << BYTE(0xFF) << WORD(nLength);
    else
        *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(nLength);
}

DWORD CArchive::ReadStringLength(bool& bUnicode)
{
    bUnicode = false;
    // Runs at most twice: once for the marker, if there is one, and once for the length itself.
    for (;;)
    {
        BYTE bLength = 0;
        *this >> bLength;
        if (bLength < 0xFF)
            return bLength;
        WORD wLength = 0;
        *this >> wLength;
        if (wLength == 0xFFFE)
        {
            // The UTF-16 marker, then the length in its own form; a second marker is corrupt.
            if (bUnicode)
                Fail(CArchiveException::genericException);
            bUnicode = true;
            continue;
        }
        if (wLength < 0xFFFF)
            return wLength;
        DWORD dwLength = 0;
        *this >> dwLength;
        if (dwLength == 0xFFFFFFFF)
            Fail(CArchiveException::genericException);
        return dwLength;
    }
}

// Grows the text only as the data arrives: 150000 characters come in pieces of 65536, 65536 and
// 18928. A length beyond the end of the stream fails in ReadExactly with endOfFile after at most
// one unfilled piece.
template <typename CharT>
std::basic_string<CharT> CArchive::ReadCharacters(DWORD nLength)
{
    std::basic_string<CharT> text;
    while (text.size() < nLength)
    {
        const std::size_t nDone = text.size();
        const std::size_t nChunk = std::min<std::size_t>(nLength - nDone, nStringChunk);
        text.resize(nDone + nChunk);
        ReadExactly(text.data() + nDone, UINT(nChunk * sizeof(CharT)));
    }
    return text;
}

void CArchive::WritePrefixedString(const CStringW& str)
{
    WriteStringLength(DWORD(str.GetLength()), true);
    Write(str.GetString(), UINT(str.GetLength()) * sizeof(wchar_t));
}

void CArchive::WritePrefixedString(const CStringA& str)
{
    WriteStringLength(DWORD(str.GetLength()), false);
    Write(str.GetString(), UINT(str.GetLength()));
}

// The marker in the stream decides how the characters are read; the type of the target only
// decides whether they are then converted. Either kind of string can thus be loaded into either
// class.
void CArchive::ReadPrefixedString(CStringW& str)
{
    bool bUnicode = false;
    const DWORD nLength = ReadStringLength(bUnicode);
    if (bUnicode)
        str = CStringW(ReadCharacters<wchar_t>(nLength));
    else
    {
        const std::string bytes = ReadCharacters<char>(nLength);
        str = CStringW(bytes.c_str(), int(bytes.size()));
    }
}

void CArchive::ReadPrefixedString(CStringA& str)
{
    bool bUnicode = false;
    const DWORD nLength = ReadStringLength(bUnicode);
    if (bUnicode)
    {
        const std::wstring text = ReadCharacters<wchar_t>(nLength);
        str = CStringA(text.c_str(), int(text.size()));
    }
    else
        str = CStringA(ReadCharacters<char>(nLength));
}

// --- classes and objects -------------------------------------------------------------------------

void CArchive::WriteReference(DWORD nIndex, DWORD dwFlag)
{
    // Object 5 becomes 0x0005 and class 5 becomes 0x8005. From 0x7FFF on the index no longer fits
    // beside the tag values, so 40000 is written as 0x7FFF and a DWORD, with the class flag in its
    // top bit.
    if (nIndex < wBigObjectTag)
        *this << WORD(nIndex | (dwFlag != 0 ? wClassTag : 0));
    else
        *this << wBigObjectTag << DWORD(nIndex | dwFlag);
}

// Numbers an object that was not created through ReadObject, such as one that serializes itself
// directly, so that later references to it resolve. It must be called at the same point when
// storing and when loading, or all later indexes shift.
void CArchive::MapObject(const CObject* pOb)
{
    if (IsStoring())
    {
        if (pOb != nullptr && m_storeMap.Find(pOb) == nullptr)
            AddStoreEntry(pOb);
    }
    else
        AddLoadEntry(const_cast<CObject*>(pOb), false, 0);
}

DWORD CArchive::AddLoadEntry(void* pEntry, bool bClass, UINT nSchema)
{
    if (m_loadArray.size() >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    m_loadArray.push_back({pEntry, bClass, nSchema});
    return DWORD(m_loadArray.size() - 1);
}

// The caller must have looked the pointer up first. The key is the address, so a mapped object has
// to stay alive until storing ends: another one at the same address would be written as a
// reference to it.
void CArchive::AddStoreEntry(const void* pEntry)
{
    if (m_nMapCount >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    m_storeMap.Insert(pEntry, m_nMapCount++);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    RequireStoring();
    if (pClassRef == nullptr || pClassRef->m_wSchema == wNotSerializable)
        AfxThrowNotSupportedException();
    if (const DWORD* pIndex = m_storeMap.Find(pClassRef))
    {
        WriteReference(*pIndex, dwBigClassTag);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    // Numbered after its record is written, as ReadClass adds it after loading the record.
    AddStoreEntry(pClassRef);
}

void CArchive::WriteObject(const CObject* pOb)
{
    RequireStoring();
    if (pOb == nullptr)
    {
        *this << wNullTag;
        return;
    }
    if (const DWORD* pIndex = m_storeMap.Find(pOb))
    {
        WriteReference(*pIndex, 0);
        return;
    }
    // The class takes its number before the object does. The object is mapped before Serialize
    // runs, so a cycle leading back to it writes an index instead of recursing for ever.
    WriteClass(pOb->GetRuntimeClass());
    // Not in the map, as looked up above.
    AddStoreEntry(pOb);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Reads one tag and returns the class when it names one, new or known. For an object index or null
// it returns null and passes the index through pObTag; a caller that gives no pObTag accepts
// nothing but a class.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    RequireLoading();
    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag = 0;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (DWORD(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    // The short form was widened by moving the class bit from bit 15 to bit 31: 0x8005 becomes
    // 0x80000005, so both forms are tested alike.
    if (!(obTag & dwBigClassTag))
    {
        if (pObTag == nullptr)
            Fail(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag)
    {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == nullptr || pClassRef->m_wSchema == wNotSerializable)
            Fail(CArchiveException::badClass);
        // A differing schema is accepted only for a class marked VERSIONABLE_SCHEMA, whose
        // Serialize can ask GetObjectSchema which layout it is reading.
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
            Fail(CArchiveException::badSchema);
        AddLoadEntry(pClassRef, true, nSchema);
    }
    else
    {
        const DWORD nClassIndex = obTag & ~dwBigClassTag;
        // The bClass test matters because objects share the array: without it an object pointer
        // could be cast to a class.
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].bClass)
            Fail(CArchiveException::badIndex);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex].p);
        nSchema = m_loadArray[nClassIndex].nSchema;
    }

    if (pClassRefRequested != nullptr && !pClassRef->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    if (pSchema != nullptr)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != nullptr)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef == nullptr)
    {
        // Index 0 passes this test and yields the null object. Class entries are refused, as their
        // pointers are not CObjects.
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].bClass)
            Fail(CArchiveException::badIndex);
        CObject* pOb = static_cast<CObject*>(m_loadArray[obTag].p);
        if (pOb != nullptr && pClassRefRequested != nullptr && !pOb->IsKindOf(pClassRefRequested))
            Fail(CArchiveException::badClass);
        return pOb;
    }

    return LoadNewObject(pClassRef, nSchema);
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    // Null and references to earlier objects are errors here: the caller wants an object that
    // nobody else holds yet.
    if (pClassRef == nullptr)
        Fail(CArchiveException::badIndex);
    return LoadNewObject(pClassRef, nSchema);
}

CObject* CArchive::LoadNewObject(const CRuntimeClass* pClassRef, UINT nSchema)
{
    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    if (pOb == nullptr)
        Fail(CArchiveException::badClass);
    // Added before Serialize, in step with WriteObject, so members can refer back to the object
    // while it is still being read. For the first object in a fresh archive the class is entry 1
    // and the object entry 2.
    const DWORD nIndex = AddLoadEntry(pOb.get(), false, 0);
    // Serialize may load nested objects, each with a schema of its own; the outer value is put
    // back on success and on failure.
    const UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    // A window object whose reading made its window belongs to that window from then on: a failed
    // read has ended it with its window or left it to the reader.
    const CWndEndWatch watch(DYNAMIC_DOWNCAST(CWnd, pOb.get()));
    try
    {
        pOb->Serialize(*this);
    }
    catch (...)
    {
        // The object dies with the failed read; nothing may find it through the map afterwards.
        m_loadArray[nIndex].p = nullptr;
        m_nObjectSchema = nSchemaSave;
        // Releasing the pointer keeps unwinding from deleting an object that is no longer ours;
        // otherwise unique_ptr deletes it.
        if (watch.Ended())
            pOb.release();
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    // From here on the caller owns the object; the map keeps a plain pointer for later references.
    return pOb.release();
}

// --- free operators ------------------------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const CStringW& str)
{
    ar.WritePrefixedString(str);
    return ar;
}
CArchive& operator<<(CArchive& ar, const CStringA& str)
{
    ar.WritePrefixedString(str);
    return ar;
}
CArchive& operator>>(CArchive& ar, CStringW& str)
{
    ar.ReadPrefixedString(str);
    return ar;
}
CArchive& operator>>(CArchive& ar, CStringA& str)
{
    ar.ReadPrefixedString(str);
    return ar;
}

// These structures are stored as their raw memory, so the layout in the file is that of the
// Windows types: 8 bytes for POINT and SIZE, 16 for RECT.
CArchive& operator<<(CArchive& ar, const POINT& point)
{
    ar.Write(&point, sizeof(point));
    return ar;
}
CArchive& operator<<(CArchive& ar, const SIZE& size)
{
    ar.Write(&size, sizeof(size));
    return ar;
}
CArchive& operator<<(CArchive& ar, const RECT& rect)
{
    ar.Write(&rect, sizeof(rect));
    return ar;
}

namespace
{
template <typename T>
CArchive& ReadStruct(CArchive& ar, T& value)
{
    // A short read throws, but the value may already be partly overwritten.
    if (ar.Read(&value, sizeof(T)) != sizeof(T))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return ar;
}
}  // namespace

CArchive& operator>>(CArchive& ar, POINT& point)
{
    return ReadStruct(ar, point);
}
CArchive& operator>>(CArchive& ar, SIZE& size)
{
    return ReadStruct(ar, size);
}
CArchive& operator>>(CArchive& ar, RECT& rect)
{
    return ReadStruct(ar, rect);
}
