#pragma once
// Saves a description model as an XML-declared UTF-8 file, and the small file writers behind it.

#include "uilib/core/xml/ZUVIBaseInfo.h"

class CStdioFile;

// One write of one file, built on the stack. A read-only target is refused before it is opened.
class CFileWriter
{
public:
    CFileWriter() = default;
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;
    virtual ~CFileWriter() = default;

    BOOL Save(LPCTSTR lpszFileName);

protected:
    virtual BOOL WriteData(CStdioFile& file) const;
    virtual UINT GetOpenFlags() const = 0;
};

// Lines of text, "\n" between them; the text-mode file writes it as CR LF.
class CFileWriterText : public CFileWriter
{
public:
    explicit CFileWriterText(const CStringArray& lines) : m_Lines(lines) {}

protected:
    BOOL WriteData(CStdioFile& file) const override;
    UINT GetOpenFlags() const override;

private:
    const CStringArray& m_Lines;
};

class CFileWriterBinary : public CFileWriter
{
public:
    CFileWriterBinary(const BYTE* pData, UINT nLength) : m_pData(pData), m_nLength(nLength) {}

protected:
    BOOL WriteData(CStdioFile& file) const override;
    UINT GetOpenFlags() const override;

private:
    const BYTE* m_pData;
    UINT m_nLength;
};

class CZUVIBaseInfoWriter
{
public:
    explicit CZUVIBaseInfoWriter(CZUVIBaseInfo& info) : m_Info(info) {}
    CZUVIBaseInfoWriter(const CZUVIBaseInfoWriter&) = delete;
    CZUVIBaseInfoWriter& operator=(const CZUVIBaseInfoWriter&) = delete;

    // FALSE, after OnReadOnlyFile, at the first path that is a read-only file.
    virtual BOOL CheckFiles(const CStringArray& files) const;
    virtual void OnSaveInfo(LPCTSTR lpszFileName) const;
    // Where a derived writer tells the user which file cannot be written.
    virtual void OnReadOnlyFile(LPCTSTR lpszFileName) const;
    virtual BOOL SaveText(LPCTSTR lpszFileName, const CStringArray& lines) const;
    virtual BOOL SaveFile(LPCTSTR lpszFileName, const BYTE* pData, UINT nLength) const;
    virtual BOOL Save(LPCTSTR lpszFileName);
    virtual ~CZUVIBaseInfoWriter() = default;

protected:
    CZUVIBaseInfo& GetInfo() const { return m_Info; }

private:
    CZUVIBaseInfo& m_Info;
};

BOOL FileExists(LPCTSTR lpszFileName);
BOOL IsFileReadOnly(LPCTSTR lpszFileName);
// The file name without its extension, and the extension with its dot; both empty when either
// is longer than 255 characters.
void SplitFileName(LPCTSTR lpszPath, CString& strName, CString& strExt);
