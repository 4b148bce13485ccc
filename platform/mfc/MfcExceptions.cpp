/*
 * Builds the message texts of the framework's exceptions, translates Win32 errors into file causes
 * and exceptions into status codes, and throws the exceptions as heap objects. A thrower goes
 * through an AfxThrow... function; the catcher asks for the text with GetErrorMessage and then
 * frees the object with Delete. The simple classes supply one fixed text through Message, while
 * the archive and file classes choose one by cause and put the file name before it. The border
 * handler, registered during static initialization, does the catcher's part at a C entry point.
 */
#include "platform/mfc/MfcExceptions.h"

#include <algorithm>
#include <cwchar>
#include <exception>

#include "platform/border/CallBorder.h"

// These macros supply the run-time class data, with the base class named second, that IsKindOf
// walks in COleException::Process.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace
{
// The border's handler for the whole process: the framework's exceptions are heap objects that the
// catcher frees, so one caught at a C entry point is reported and deleted there.
void ReleaseExceptionAtBorder() noexcept
{
    // Rethrowing the current exception lets one handler sort it by type. It has to be called while
    // an exception is being handled: a bare throw without one ends the program, as would an
    // exception leaving this noexcept function.
    try
    {
        throw;
    }
    catch (CException* pException)
    {
        TCHAR text[256] = {};
        pException->GetErrorMessage(text, UINT(std::size(text)));
        ::OutputDebugString(text);
        // Deleted last, since the message is built from the object's own members.
        pException->Delete();
    }
    catch (const std::exception& exception)
    {
        ::OutputDebugStringA(exception.what());
    }
    catch (...)
    {
        border::ReportUnknownException();
    }
}

// Installed with the exception classes, so any program that can throw them releases them.
const bool g_borderHandlerInstalled = (border::SetExceptionHandler(&ReleaseExceptionAtBorder), true);
}  // namespace

// The object may be gone on return, so the caller must not touch the pointer afterwards.
void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// nMaxError counts the terminator: with 5, "Out of memory." becomes "Out " and a zero. A zero size
// is turned away first, as nMaxError - 1 would wrap round to a huge count.
BOOL CException::CopyMessage(LPCTSTR lpszMessage, LPTSTR lpszError, UINT nMaxError) const
{
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    const std::size_t nCopy = std::min<std::size_t>(std::wcslen(lpszMessage), nMaxError - 1);
    std::wmemcpy(lpszError, lpszMessage, nCopy);
    lpszError[nCopy] = 0;
    return TRUE;
}

// The base class has no text: it leaves an empty string and returns FALSE, which sends ReportError
// to its fallbacks.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError != nullptr && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

// Tries the exception's own message, then the string resource nMessageID, then a fixed text, so
// the box has something to show even when the resource cannot be loaded.
int CException::ReportError(UINT nType, UINT nMessageID) const
{
    TCHAR message[512];
    CString text;
    if (GetErrorMessage(message, UINT(std::size(message))))
        text = message;
    else if (nMessageID == 0 || !text.LoadString(nMessageID))
        text = _T("An unsupported operation was attempted.");
    // The null caption makes Windows use its default error title.
    return MessageBox(GetActiveWindow(), text, nullptr, nType);
}

// The derived class chooses the text through Message; copying and cutting are shared. The help
// context is set to 0 even when there is no buffer to fill.
BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    return CopyMessage(Message(), lpszError, nMaxError);
}

namespace
{
// Returns string literals, so the caller has nothing to free. The cause none shares the default
// text with genericException and unknown values.
LPCTSTR ArchiveCauseText(int cause)
{
    switch (cause)
    {
    case CArchiveException::readOnly:
        return _T("Tried to write to an archive opened for loading.");
    case CArchiveException::endOfFile:
        return _T("Reached the end of the archive unexpectedly.");
    case CArchiveException::writeOnly:
        return _T("Tried to read from an archive opened for storing.");
    case CArchiveException::badIndex:
        return _T("The archive has an invalid format.");
    case CArchiveException::badClass:
        return _T("The archive holds an object of an unexpected class.");
    case CArchiveException::badSchema:
        return _T("The archive holds an object of an unsupported version.");
    case CArchiveException::bufferFull:
        return _T("The archive buffer is full.");
    default:
        return _T("An unexpected archive error occurred.");
    }
}

LPCTSTR FileCauseText(int cause)
{
    switch (cause)
    {
    case CFileException::fileNotFound:
        return _T("The file was not found.");
    case CFileException::badPath:
        return _T("The path is invalid.");
    case CFileException::tooManyOpenFiles:
        return _T("Too many files are open.");
    case CFileException::accessDenied:
        return _T("Access to the file was denied.");
    case CFileException::invalidFile:
        return _T("The file handle is invalid.");
    case CFileException::removeCurrentDir:
        return _T("The current folder cannot be removed.");
    case CFileException::directoryFull:
        return _T("The folder is full.");
    case CFileException::badSeek:
        return _T("The file pointer could not be set.");
    case CFileException::hardIO:
        return _T("A hardware error occurred.");
    case CFileException::sharingViolation:
        return _T("The file is in use.");
    case CFileException::lockViolation:
        return _T("The file region is locked.");
    case CFileException::diskFull:
        return _T("The disk is full.");
    case CFileException::endOfFile:
        return _T("Reached the end of the file unexpectedly.");
    default:
        return _T("An unexpected file error occurred.");
    }
}

// Puts the name first, so a short buffer cuts the end of the description before it cuts the name.
// "a.txt" and "The file was not found." give "a.txt: The file was not found.", and with nMaxError
// 10 the nine characters "a.txt: Th" remain. Without a name the description stands alone.
BOOL CopyWithName(LPCTSTR lpszText, const CString& strFileName, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    CString message(lpszText);
    if (!strFileName.IsEmpty())
        message = strFileName + _T(": ") + message;
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    const std::size_t nCopy = std::min<std::size_t>(std::size_t(message.GetLength()), nMaxError - 1);
    std::wmemcpy(lpszError, message.GetString(), nCopy);
    lpszError[nCopy] = 0;
    return TRUE;
}
}  // namespace

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyWithName(ArchiveCauseText(m_cause), m_strFileName, lpszError, nMaxError, pnHelpContext);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return CopyWithName(FileCauseText(m_cause), m_strFileName, lpszError, nMaxError, pnHelpContext);
}

// Many codes fold into one cause, so the cause cannot be turned back into the code; ThrowOsError
// therefore stores the raw code beside it.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    // A file that already exists counts as denied access, as there is no cause of its own for it.
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

// Throws whatever the code is: NO_ERROR still gives an exception, with the cause none. Callers
// must test for failure first.
void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// Asks Windows for the text of the status code and falls back to the number: 0x8004ABCD, if the
// system has no text for it, reads "OLE error 0x8004ABCD."
BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function writes a pointer here, hence the cast
    // below. Inserts are ignored because no arguments are passed for them.
    LPTSTR pSystemText = nullptr;
    const DWORD nLength =
        FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                      nullptr, DWORD(m_sc), 0, reinterpret_cast<LPTSTR>(&pSystemText), 0, nullptr);
    CString message;
    // System messages end in a line break, which is trimmed off.
    if (nLength > 0)
        message = CString(pSystemText).TrimRight();
    else
        message.Format(_T("OLE error 0x%08lX."), static_cast<unsigned long>(m_sc));
    // The text has been copied into message by now. After a failed lookup the pointer is still
    // null, which LocalFree accepts.
    LocalFree(pSystemText);
    return CopyMessage(message, lpszError, nMaxError);
}

// Reads the exception without freeing it; that stays with the catcher. A CFileException, for
// example, matches none of the tests and comes out as E_UNEXPECTED.
SCODE COleException::Process(const CException* pAnyException)
{
    if (pAnyException == nullptr)
        return E_UNEXPECTED;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    return E_UNEXPECTED;
}

// The throwers create their objects with new and leave m_bAutoDelete at its default of TRUE, so
// Delete frees them.
void AfxThrowMemoryException()
{
    throw new CMemoryException;
}
void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}
void AfxThrowResourceException()
{
    throw new CResourceException;
}
void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
// lOsError is kept as given and not checked against cause; -1, the default, goes with causes that
// no Win32 call reported.
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
void AfxThrowOleException(SCODE sc)
{
    throw new COleException(sc);
}
