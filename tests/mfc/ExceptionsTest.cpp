/*
 * Checks the framework's exception classes: what each throw function throws, the text it carries,
 * and how system errors and exceptions map to causes and result codes. Thrown runs an action,
 * catches the exception by pointer and turns it into its class and message, which the table test
 * compares row by row. The second test works on exception objects on the stack, so nothing there
 * is thrown and the automatic deletion has to be switched off before Delete is called.
 */
#include "platform/mfc/MfcExceptions.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{
// The class of the exception the action throws and its message, deleting the exception.
std::pair<const CRuntimeClass*, CString> Thrown(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (CException* pEx)
    {
        // Class and message are taken out before Delete, which ends the object. The class pointer
        // stays valid, as it refers to static data.
        const CRuntimeClass* pClass = pEx->GetRuntimeClass();
        TCHAR message[256] = {};
        pEx->GetErrorMessage(message, 256);
        pEx->Delete();
        return {pClass, message};
    }
    // Nothing was thrown: the null class matches no row of the table, so the test fails.
    return {nullptr, CString()};
}
}  // namespace

TEST(Exceptions, EachThrowFunctionThrowsItsClassWithAMessage)
{
    struct Case
    {
        std::function<void()> action;
        const CRuntimeClass* pClass;
        LPCTSTR messagePart;
    };
    const Case cases[] = {
        {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException), _T("memory")},
        {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException), _T("not supported")},
        {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException), _T("invalid argument")},
        {[] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException), _T("resource")},
        {[] { AfxThrowArchiveException(CArchiveException::endOfFile, _T("state.bin")); },
         RUNTIME_CLASS(CArchiveException), _T("state.bin: Reached the end")},
        {[] { CFileException::ThrowOsError(ERROR_ACCESS_DENIED, _T("a.txt")); }, RUNTIME_CLASS(CFileException),
         _T("a.txt: Access")},
        {[] { AfxThrowOleException(E_NOINTERFACE); }, RUNTIME_CLASS(COleException), _T("")},
    };
    for (const Case& c : cases)
    {
        const auto [pClass, message] = Thrown(c.action);
        // Each class has a single CRuntimeClass, so comparing pointers checks the exact class; a
        // derived one would not pass.
        EXPECT_EQ(pClass, c.pClass) << c.pClass->m_lpszClassName;
        EXPECT_NE(message.Find(c.messagePart), -1) << CStringA(message).GetString();
        EXPECT_FALSE(message.IsEmpty());
    }
}

TEST(Exceptions, MessagesAreCutToTheBufferAndCausesMapped)
{
    CArchiveException archive(CArchiveException::badClass);
    TCHAR small[8];
    EXPECT_TRUE(archive.GetErrorMessage(small, 8));
    // Eight characters of buffer hold seven of text and the terminator.
    EXPECT_EQ(CString(small).GetLength(), 7);
    EXPECT_FALSE(archive.GetErrorMessage(nullptr, 8));
    // The base class has no message of its own to give.
    EXPECT_FALSE(CException().GetErrorMessage(small, 8));

    EXPECT_EQ(CFileException::OsErrorToException(ERROR_FILE_NOT_FOUND), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::OsErrorToException(ERROR_SHARING_VIOLATION), CFileException::sharingViolation);
    EXPECT_EQ(CFileException::OsErrorToException(ERROR_DISK_FULL), CFileException::diskFull);
    // A code without a mapping of its own ends up as the generic cause.
    EXPECT_EQ(CFileException::OsErrorToException(12345), CFileException::genericException);

    CMemoryException memory;
    COleException ole(E_ACCESSDENIED);
    // Running out of memory has its own result code, an OLE exception keeps the one it carries,
    // and another kind such as the archive exception becomes E_UNEXPECTED.
    EXPECT_EQ(COleException::Process(&memory), E_OUTOFMEMORY);
    EXPECT_EQ(COleException::Process(&ole), E_ACCESSDENIED);
    EXPECT_EQ(COleException::Process(&archive), E_UNEXPECTED);

    // an exception that is not auto-deleting survives Delete
    CNotSupportedException kept;
    // The object lives on the stack, so Delete must not free it.
    kept.m_bAutoDelete = FALSE;
    kept.Delete();
    EXPECT_TRUE(kept.IsKindOf(RUNTIME_CLASS(CException)));
}
