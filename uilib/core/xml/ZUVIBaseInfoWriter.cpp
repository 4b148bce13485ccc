/*
 * Writes a model to disk: Save puts the model's tag text behind the XML declaration, converts it
 * to UTF-8 and hands the bytes to a binary file writer. CFileWriter::Save is the frame for both
 * kinds of file, covering the read-only test, opening, closing and errors, while the derived
 * writers supply the open flags and the content.
 */
#include "uilib/core/xml/ZUVIBaseInfoWriter.h"

#include "platform/mfc/MfcCmdTarget.h"
#include "platform/mfc/MfcFile.h"

#include <io.h>
#include <memory>

namespace base_info_writer
{
// modeCreate empties an existing file on opening, so a read-only target has to be turned away
// before that.
constexpr UINT TextOpenFlags = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
constexpr int MaxNameComponent = 255;
constexpr LPCTSTR Declaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
}  // namespace base_info_writer

BOOL CFileWriter::Save(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || IsFileReadOnly(lpszFileName))
        return FALSE;
    auto file = std::make_unique<CStdioFile>();
    CFileException error;
    if (!file->Open(lpszFileName, GetOpenFlags(), &error))
        return FALSE;

    CWaitCursor wait;
    BOOL bResult = FALSE;
    try
    {
        bResult = WriteData(*file);
        // Closed inside the try block because buffered output may reach the disk only now, and a
        // failure then must also end in FALSE.
        file->Close();
    }
    catch (CException* e)
    {
        // Abort closes the file without throwing, which Close could do again here.
        file->Abort();
        e->Delete();
        return FALSE;
    }
    return bResult;
}

BOOL CFileWriter::WriteData(CStdioFile&) const
{
    return FALSE;
}

BOOL CFileWriterText::WriteData(CStdioFile& file) const
{
    for (INT_PTR i = 0; i < m_Lines.GetSize(); i++)
    {
        if (i > 0)
            file.WriteString(L"\n");
        file.WriteString(m_Lines[i]);
    }
    return TRUE;
}

UINT CFileWriterText::GetOpenFlags() const
{
    return base_info_writer::TextOpenFlags;
}

BOOL CFileWriterBinary::WriteData(CStdioFile& file) const
{
    // Without data the file is still created, empty, and the save counts as done.
    if (m_pData != nullptr && m_nLength != 0)
        file.Write(m_pData, m_nLength);
    return TRUE;
}

UINT CFileWriterBinary::GetOpenFlags() const
{
    // Binary mode keeps the bytes as they are; in text mode the line feed of each CR LF in the tag
    // text would gain another carriage return.
    return base_info_writer::TextOpenFlags | CFile::typeBinary;
}

// Save does not run this check; CFileWriter::Save refuses a read-only file without calling
// OnReadOnlyFile.
BOOL CZUVIBaseInfoWriter::CheckFiles(const CStringArray& files) const
{
    for (INT_PTR i = 0; i < files.GetSize(); i++)
    {
        if (IsFileReadOnly(files[i]))
        {
            OnReadOnlyFile(files[i]);
            return FALSE;
        }
    }
    return TRUE;
}

void CZUVIBaseInfoWriter::OnSaveInfo(LPCTSTR) const {}

void CZUVIBaseInfoWriter::OnReadOnlyFile(LPCTSTR) const {}

BOOL CZUVIBaseInfoWriter::SaveText(LPCTSTR lpszFileName, const CStringArray& lines) const
{
    CFileWriterText writer(lines);
    return writer.Save(lpszFileName);
}

BOOL CZUVIBaseInfoWriter::SaveFile(LPCTSTR lpszFileName, const BYTE* pData, UINT nLength) const
{
    CFileWriterBinary writer(pData, nLength);
    return writer.Save(lpszFileName);
}

BOOL CZUVIBaseInfoWriter::Save(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == 0)
        return FALSE;
    // With the declaration already in the string, AppendTag in formatted output starts the first
    // element on a new line.
    CString strText = base_info_writer::Declaration;
    m_Info.ToTag(strText);
    CStringA bytes;
    if (!ZUVIWideToUTF8(strText, bytes))
        return FALSE;
    return SaveFile(lpszFileName, reinterpret_cast<const BYTE*>(bytes.GetString()), UINT(bytes.GetLength()));
}

BOOL FileExists(LPCTSTR lpszFileName)
{
    return lpszFileName != nullptr && ::_waccess(lpszFileName, 0) == 0;
}

BOOL IsFileReadOnly(LPCTSTR lpszFileName)
{
    // A path that does not exist is not read-only, so new files can be created.
    if (!FileExists(lpszFileName))
        return FALSE;
    const DWORD dwAttributes = ::GetFileAttributesW(lpszFileName);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void SplitFileName(LPCTSTR lpszPath, CString& strName, CString& strExt)
{
    strName.Empty();
    strExt.Empty();
    const CString strPath = lpszPath != nullptr ? lpszPath : L"";
    // Without a separator both searches give -1 and the name starts at 0. For "dir/a.tar.gz" the
    // slash is at 3, the name is "a.tar" and the extension ".gz".
    const int nSlash = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    const CString strFile = strPath.Mid(nSlash + 1);
    const int nDot = strFile.ReverseFind(L'.');
    const CString strBase = nDot >= 0 ? strFile.Left(nDot) : strFile;
    const CString strDotExt = nDot >= 0 ? strFile.Mid(nDot) : CString();
    if (strBase.GetLength() > base_info_writer::MaxNameComponent ||
        strDotExt.GetLength() > base_info_writer::MaxNameComponent)
        return;
    strName = strBase;
    strExt = strDotExt;
}
