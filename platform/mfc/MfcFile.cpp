/*
 * Gives one file interface to three kinds of storage: a Win32 handle, a growing heap buffer and a
 * block of global memory. CStdioFile adds lines of text to the handle by reading ahead, so the
 * system's file pointer can be past the reader, and its Seek, GetPosition and Write correct for
 * the unread bytes. The memory file keeps position, data length and buffer size apart and grows
 * through Alloc and Realloc, which the shared file replaces with global-memory calls. Failed
 * operations mostly throw, while Open reports through its return value.
 */
#include "platform/mfc/MfcFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CMemFile, CFile)
IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace
{
// The two low bits hold one value, not two separate flags, so they are compared together. Whatever
// is not write or read-write opens for reading.
DWORD DesiredAccess(UINT nOpenFlags)
{
    switch (nOpenFlags & 3)
    {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

// The flags say what others are denied, while Win32 wants what they are allowed, so the sense
// turns round: shareDenyWrite becomes FILE_SHARE_READ. The default of 0 shares nothing.
DWORD ShareMode(UINT nOpenFlags)
{
    switch (nOpenFlags & 0x70)
    {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

// modeNoTruncate matters only together with modeCreate: the pair keeps an existing file's
// contents, while modeCreate alone empties it. Without modeCreate the file must already exist.
DWORD CreationDisposition(UINT nOpenFlags)
{
    if (!(nOpenFlags & CFile::modeCreate))
        return OPEN_EXISTING;
    return (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

// osNoBuffer binds the caller as well: Win32 then requires sector-aligned offsets, sizes and
// buffers.
DWORD FlagsAndAttributes(UINT nOpenFlags)
{
    DWORD dwFlags = FILE_ATTRIBUTE_NORMAL;
    if (nOpenFlags & CFile::osNoBuffer)
        dwFlags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & CFile::osWriteThrough)
        dwFlags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & CFile::osRandomAccess)
        dwFlags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & CFile::osSequentialScan)
        dwFlags |= FILE_FLAG_SEQUENTIAL_SCAN;
    return dwFlags;
}
}  // namespace

// --- CFile ---------------------------------------------------------------------------------------

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    // This local object just carries the details out of Open; what is thrown is a new heap object
    // that the catcher can delete.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// Goes through Abort because Close can throw, which a destructor must not do. A handle whose
// m_bCloseOnDelete is FALSE stays open for its owner.
CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

// A file still open is closed before the new one is tried, so a failed Open leaves the object
// without a handle, though with the new name.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    m_strFileName = lpszFileName;
    SECURITY_ATTRIBUTES security{sizeof(security), nullptr, !(nOpenFlags & modeNoInherit)};
    const HANDLE hFile = CreateFile(lpszFileName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags), &security,
                                    CreationDisposition(nOpenFlags), FlagsAndAttributes(nOpenFlags), nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        if (pError != nullptr)
        {
            // The error code is fetched first, before other calls can overwrite it.
            pError->m_lOsError = LONG(GetLastError());
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// The members are reset before the handle is closed, so if this throws, the object no longer
// refers to the handle and the destructor does not close it again. A second Close does nothing.
void CFile::Close()
{
    const HANDLE hFile = m_hFile;
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (hFile != INVALID_HANDLE_VALUE && !CloseHandle(hFile))
        CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
}

// Closes like Close but ignores a failure, so it can serve the destructor.
void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(LONG(GetLastError()), m_strFileName);
}

// A result below nCount is not an error: at the end of the file it is 0.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD nRead = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &nRead, nullptr))
        ThrowLastError();
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD nWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &nWritten, nullptr))
        ThrowLastError();
    // Windows reported success here, so there is no error code to pass on, hence the -1.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        ThrowLastError();
}

// nFrom is handed on unchanged, so begin, current and end must equal FILE_BEGIN, FILE_CURRENT and
// FILE_END.
ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LARGE_INTEGER distance;
    distance.QuadPart = lOff;
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(m_hFile, distance, &position, nFrom))
        ThrowLastError();
    return ULONGLONG(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by zero from the current place changes nothing and reports the position.
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(m_hFile, LARGE_INTEGER{}, &position, FILE_CURRENT))
        ThrowLastError();
    return ULONGLONG(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return ULONGLONG(size.QuadPart);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    // SetEndOfFile cuts or extends at the file pointer, so the pointer is moved first; it stays at
    // the new end afterwards.
    Seek(LONGLONG(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError();
}

CString CFile::GetFileName() const
{
    // The later of the two separators wins: in "C:\data/a.txt" they are at 2 and 7, and the name
    // starts at 8. With neither, both searches give -1 and the whole string is returned.
    const int nSlash = std::max(m_strFileName.ReverseFind(_T('\\')), m_strFileName.ReverseFind(_T('/')));
    return m_strFileName.Mid(nSlash + 1);
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!MoveFile(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!DeleteFile(lpszFileName))
        CFileException::ThrowOsError(LONG(GetLastError()), lpszFileName);
}

// --- CStdioFile ----------------------------------------------------------------------------------

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    // Opens through this class's own Open; the CFile constructor would run CFile::Open and leave
    // the text mode unset.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Bytes buffered from an earlier file must not be read as part of the new one. Text mode
    // applies unless typeBinary is given.
    DropReadAhead();
    m_bTextMode = !(nOpenFlags & typeBinary);
    return CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError);
}

void CStdioFile::DropReadAhead()
{
    m_readAhead.clear();
    m_nReadPos = 0;
}

// Finds the end of the next line without consuming it, reading more of the file as needed. It
// succeeds at a newline, once nEnough unread bytes are there, or at the end of the file with a
// last line that has no newline; it fails when nothing is left. It may move the unread bytes to
// the front of the buffer, so nLineEnd goes with m_nReadPos as it stands after the call.
bool CStdioFile::PeekLine(std::size_t& nLineEnd, std::size_t nEnough)
{
    std::size_t nSearch = m_nReadPos;
    for (;;)
    {
        // The smaller count is taken before adding, so a huge nEnough cannot overflow the sum.
        const std::size_t nUntil = m_nReadPos + std::min(m_readAhead.size() - m_nReadPos, nEnough);
        const std::size_t nNewLine = std::string_view(m_readAhead).substr(0, nUntil).find('\n', nSearch);
        if (nNewLine != std::string_view::npos)
        {
            nLineEnd = nNewLine + 1;
            return true;
        }
        if (nUntil - m_nReadPos == nEnough)
        {
            nLineEnd = nUntil;
            return true;
        }
        char chunk[4096];
        // The base class's Read is named because this class's own would take the buffered bytes
        // again.
        const UINT nRead = CFile::Read(chunk, sizeof(chunk));
        if (nRead == 0)
        {
            nLineEnd = m_readAhead.size();
            return nLineEnd > m_nReadPos;
        }
        // Keep the unread part together, so that a line is always one run of bytes.
        m_readAhead.erase(0, m_nReadPos);
        m_nReadPos = 0;
        // The old bytes held no newline, so the next search starts at the new chunk.
        nSearch = m_readAhead.size();
        m_readAhead.append(chunk, nRead);
    }
}

// Copies the bytes from the reader to nLineEnd and, in text mode, turns a closing "\r\n" into
// "\n". A lone "\r" stays.
std::string CStdioFile::TextOfLine(std::size_t nLineEnd) const
{
    std::string line = m_readAhead.substr(m_nReadPos, nLineEnd - m_nReadPos);
    if (m_bTextMode && line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
        line.erase(line.size() - 2, 1);
    return line;
}

// Returns the line without its newline. An empty line gives TRUE and an empty string; FALSE means
// the end of the file. In binary mode the "\r" before the newline is kept.
BOOL CStdioFile::ReadString(CString& rString)
{
    std::size_t nLineEnd = 0;
    if (!PeekLine(nLineEnd))
    {
        rString.Empty();
        return FALSE;
    }
    std::string line = TextOfLine(nLineEnd);
    // The reader moves by the raw length, which still counts a "\r" that TextOfLine removed.
    m_nReadPos = nLineEnd;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    rString = CString(line.c_str(), int(line.size()));
    return TRUE;
}

// Unlike the CString overload it keeps the newline, and a line too long for the buffer comes out
// in parts. With nMax 5, "abcdefgh\r\n" in text mode gives "abcd", then "efgh", then "\n". Null
// means the end of the file.
LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == nullptr || nMax == 0)
        AfxThrowInvalidArgException();
    // Only as much of a long line as can fill the buffer is looked at: a character takes at most
    // four bytes, so the characters that fit come out as they would from the whole line.
    const std::size_t nEnough = nMax <= (std::string::npos - 4) / 4 ? 4 * std::size_t(nMax) + 4 : std::string::npos;
    // For nMax 100 the limit is 404 bytes; where the product would overflow, no limit is set.
    std::size_t nLineEnd = 0;
    if (!PeekLine(nLineEnd, nEnough))
        return nullptr;
    const auto textUntil = [this](std::size_t nEnd)
    {
        const std::string line = TextOfLine(nEnd);
        return CString(line.c_str(), int(line.size()));
    };
    CString text = textUntil(nLineEnd);
    // Bytes that the code page makes no character of can leave the start short: then the whole line.
    if (UINT(text.GetLength()) < nMax && nLineEnd - m_nReadPos == nEnough && m_readAhead[nLineEnd - 1] != '\n')
    {
        // This call may shift the buffer, so the text is made again from the new positions.
        PeekLine(nLineEnd);
        text = textUntil(nLineEnd);
    }
    // The length must be below nMax, not equal to it, to leave room for the terminator.
    if (UINT(text.GetLength()) < nMax)
    {
        m_nReadPos = nLineEnd;
        std::wmemcpy(lpsz, text.GetString(), std::size_t(text.GetLength()) + 1);
        return lpsz;
    }
    // Only the start of the line fits: the rest is left for the next read.
    const CString part = text.Left(int(nMax - 1));
    // The part is turned back into bytes to learn how far to advance, since characters and bytes
    // differ in number in multibyte text. With nMax 1 the part is empty and the reader stays put.
    m_nReadPos += std::size_t(CStringA(part).GetLength());
    std::wmemcpy(lpsz, part.GetString(), std::size_t(part.GetLength()) + 1);
    return lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (lpsz == nullptr)
        AfxThrowInvalidArgException();
    CStringA bytes(lpsz);
    if (m_bTextMode)
    {
        // Pairs are reduced first, so that an existing "\r\n" does not become "\r\r\n": "a\r\nb\n"
        // goes to "a\nb\n" and then to "a\r\nb\r\n".
        bytes.Replace("\r\n", "\n");
        bytes.Replace("\n", "\r\n");
    }
    Write(bytes.GetString(), UINT(bytes.GetLength()));
}

// Hands out the buffered bytes first and gets the remainder from the file. The bytes come raw,
// without the text-mode change of line ends.
UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    const UINT nBuffered = std::min<UINT>(nCount, UINT(m_readAhead.size() - m_nReadPos));
    std::memcpy(lpBuf, m_readAhead.data() + m_nReadPos, nBuffered);
    m_nReadPos += nBuffered;
    return nBuffered + CFile::Read(static_cast<BYTE*>(lpBuf) + nBuffered, nCount - nBuffered);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    // Moves the file pointer back to the reader, so the data lands where the caller has read to
    // and not after the read-ahead. With 4096 bytes buffered from the start and 10 consumed, the
    // pointer goes from 4096 to 10.
    if (!m_readAhead.empty())
        Seek(0, current);
    CFile::Write(lpBuf, nCount);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // The file's own pointer is ahead of the reader by what is still buffered.
    if (nFrom == current)
        lOff -= LONGLONG(m_readAhead.size() - m_nReadPos);
    DropReadAhead();
    return CFile::Seek(lOff, nFrom);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_readAhead.size() - m_nReadPos);
}

// --- CMemFile ------------------------------------------------------------------------------------

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    if (m_lpBuffer != nullptr && m_bAutoDelete)
        Free(m_lpBuffer);
}

// The buffer stays the caller's: m_bAutoDelete is FALSE, so neither Close nor the destructor frees
// it.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    if (lpBuffer == nullptr && nBufferSize != 0)
        AfxThrowInvalidArgException();
    Close();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    m_nGrowBytes = nGrowBytes;
    // Without a grow size the buffer counts as existing data of its full length; with one it is
    // empty space to write into.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_nPosition = 0;
    m_bAutoDelete = FALSE;
}

// The caller takes over the block, and the file is empty and ready to allocate a new one.
BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

void CMemFile::Close()
{
    if (m_lpBuffer != nullptr && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
}

BYTE* CMemFile::Alloc(SIZE_T nBytes)
{
    return static_cast<BYTE*>(std::malloc(nBytes));
}
BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes)
{
    return static_cast<BYTE*>(std::realloc(lpMem, nBytes));
}
void CMemFile::Free(BYTE* lpMem)
{
    std::free(lpMem);
}

// Makes room for dwNewLen bytes without changing the data length or position. With a 4096-byte
// buffer, a grow size of 1024 and 4100 bytes wanted, nNeeded is 5120 and nLiberal 6144; if 6144
// cannot be had, 5120 is tried. A grow size of 0 marks a fixed buffer, and exceeding it throws.
void CMemFile::GrowFile(SIZE_T dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // Whole steps of the grow size, at least half the buffer again: a file written in small pieces
    // is then copied a few times over in all, not once a step. Where that much cannot be had, only
    // what is needed is asked for.
    const auto GrownSize = [this](SIZE_T nLength)
    {
        // Rounds the shortfall up to whole steps. nLength is above m_nBufferSize here, so the
        // subtraction cannot wrap.
        const SIZE_T nSteps = (nLength - m_nBufferSize + m_nGrowBytes - 1) / m_nGrowBytes;
        if (nSteps > (std::numeric_limits<SIZE_T>::max() - m_nBufferSize) / m_nGrowBytes)
            AfxThrowMemoryException();
        return m_nBufferSize + nSteps * m_nGrowBytes;
    };
    const auto Regrow = [this](SIZE_T nNewSize)
    {
        if (m_lpBuffer == nullptr)
            return Alloc(nNewSize);
        if (m_bAutoDelete)
            return Realloc(m_lpBuffer, nNewSize);
        // The caller's buffer is not ours to reallocate: move to a block of our own.
        BYTE* lpNew = Alloc(nNewSize);
        if (lpNew != nullptr)
            std::memcpy(lpNew, m_lpBuffer, m_nFileSize);
        return lpNew;
    };
    const SIZE_T nNeeded = GrownSize(dwNewLen);
    // The test keeps one and a half times the buffer size within SIZE_T.
    const SIZE_T nLiberal = m_nBufferSize <= (std::numeric_limits<SIZE_T>::max() - m_nBufferSize) / 2
                                ? GrownSize(std::max(dwNewLen, m_nBufferSize + m_nBufferSize / 2))
                                : nNeeded;
    BYTE* lpNew = Regrow(nLiberal);
    SIZE_T nNewSize = nLiberal;
    if (lpNew == nullptr && nLiberal != nNeeded)
    {
        lpNew = Regrow(nNeeded);
        nNewSize = nNeeded;
    }
    if (lpNew == nullptr)
        AfxThrowMemoryException();
    // The members change after the allocation has succeeded, so a throw above leaves the old
    // buffer in place. The block is now the file's own, even if the caller's was in use before.
    m_lpBuffer = lpNew;
    m_nBufferSize = nNewSize;
    m_bAutoDelete = TRUE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (m_nPosition >= m_nFileSize || nCount == 0)
        return 0;
    // Cuts the count at the end of the data, not of the buffer, whose tail may hold nothing yet.
    const UINT nRead = UINT(std::min<SIZE_T>(nCount, m_nFileSize - m_nPosition));
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (nCount > std::numeric_limits<SIZE_T>::max() - m_nPosition)
        AfxThrowMemoryException();
    const SIZE_T nEnd = m_nPosition + nCount;
    // Growing comes before the copying, so when it throws, the data, length and position are as
    // they were.
    GrowFile(nEnd);
    // After a seek past the end the gap is filled with zeros: with 10 bytes of data, a position of
    // 15 and 3 bytes written, bytes 10 to 14 become zero and the length 18.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = nEnd;
    m_nFileSize = std::max(m_nFileSize, nEnd);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG nBase = 0;
    if (nFrom == current)
        nBase = LONGLONG(m_nPosition);
    else if (nFrom == end)
        nBase = LONGLONG(m_nFileSize);
    else if (nFrom != begin)
        AfxThrowInvalidArgException();
    const LONGLONG nNew = nBase + lOff;
    // A position past the end is allowed and allocates nothing; the next Write fills the gap.
    if (nNew < 0 || ULONGLONG(nNew) > std::numeric_limits<SIZE_T>::max())
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = SIZE_T(nNew);
    return ULONGLONG(nNew);
}

// Shrinking keeps the buffer and pulls the position back to the new end; growing adds zeros and
// leaves the position alone.
void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > std::numeric_limits<SIZE_T>::max())
        AfxThrowMemoryException();
    GrowFile(SIZE_T(dwNewLen));
    if (dwNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, SIZE_T(dwNewLen) - m_nFileSize);
    m_nFileSize = SIZE_T(dwNewLen);
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

// --- CSharedFile ---------------------------------------------------------------------------------

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes) : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags) {}

// The block has to be freed here: in the base destructor the call to Free would reach
// CMemFile::Free, which passes global memory to std::free. Clearing the pointer keeps the base
// from trying.
CSharedFile::~CSharedFile()
{
    if (m_lpBuffer != nullptr && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = nullptr;
}

// The block stays locked while the file holds it, because m_lpBuffer is the locked address; the
// handle is kept for resizing and freeing.
BYTE* CSharedFile::Alloc(SIZE_T nBytes)
{
    const HGLOBAL hMemory = GlobalAlloc(m_nAllocFlags, nBytes);
    if (hMemory == nullptr)
        return nullptr;
    m_hGlobalMemory = hMemory;
    return static_cast<BYTE*>(GlobalLock(hMemory));
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, SIZE_T nBytes)
{
    // Refusing here makes GrowFile throw a memory exception when the block is too small.
    if (!m_bAllowGrow)
        return nullptr;
    // A movable block cannot be moved while it is locked.
    GlobalUnlock(m_hGlobalMemory);
    const HGLOBAL hMemory = GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags);
    if (hMemory == nullptr)
    {
        // A failed resize leaves the old block allocated, so the lock is taken again to match the
        // unlock in Free or Detach.
        GlobalLock(m_hGlobalMemory);
        return nullptr;
    }
    m_hGlobalMemory = hMemory;
    return static_cast<BYTE*>(GlobalLock(hMemory));
}

// Works on the handle and not on lpMem; unlocking comes before freeing.
void CSharedFile::Free(BYTE* lpMem)
{
    GlobalUnlock(m_hGlobalMemory);
    GlobalFree(m_hGlobalMemory);
    m_hGlobalMemory = nullptr;
}

// The file takes over the handle: Close and the destructor free it unless Detach gives it back.
// The length is what GlobalSize reports, which can exceed the size first asked for.
void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow)
{
    Close();
    m_hGlobalMemory = hGlobalMemory;
    m_lpBuffer = static_cast<BYTE*>(GlobalLock(hGlobalMemory));
    m_nBufferSize = m_nFileSize = GlobalSize(hGlobalMemory);
    m_bAllowGrow = bAllowGrow;
    m_bAutoDelete = TRUE;
}

// Returns the unlocked handle, which the caller must free, and leaves the file empty.
HGLOBAL CSharedFile::Detach()
{
    HGLOBAL hMemory = m_hGlobalMemory;
    if (m_lpBuffer != nullptr)
        GlobalUnlock(hMemory);
    // The block grew ahead of the data: hand over no more than the data.
    if (hMemory != nullptr && m_bAutoDelete && m_nFileSize < m_nBufferSize)
    {
        // At least one byte is kept, since a size of zero would discard the block. If trimming
        // fails, the larger block is returned as it is.
        if (const HGLOBAL hTrimmed = GlobalReAlloc(hMemory, std::max<SIZE_T>(m_nFileSize, 1), GMEM_MOVEABLE))
            hMemory = hTrimmed;
    }
    m_hGlobalMemory = nullptr;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return hMemory;
}
