/*
 * Brings a description from a resource, a file or a wide text to the model's FromTag. The byte
 * sources meet in LoadFromUTF8, which converts them and goes on through the virtual
 * LoadFromBuffer, so an override of that method sees their text as well.
 */
#include "uilib/core/xml/ZUVIBaseInfoLoader.h"

#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcResources.h"

#include <vector>

CZUVIBaseInfoLoader::CZUVIBaseInfoLoader(CZUVIBaseInfo& info, LPCTSTR lpszResType, DWORD dwFlags)
    : m_Info(info), m_lpszResType(lpszResType)
{
    m_Info.SetFlags(dwFlags);
}

BOOL CZUVIBaseInfoLoader::LoadFromResource(LPCTSTR lpszResID, LPCTSTR lpszResType, HINSTANCE hInstance)
{
    if (lpszResID == nullptr)
        return FALSE;
    if (lpszResType == nullptr)
        lpszResType = m_lpszResType;
    if (lpszResType == nullptr)
        return FALSE;
    if (hInstance == nullptr)
        hInstance = AfxFindResourceHandle(lpszResID, lpszResType);
    if (hInstance == nullptr)
        return FALSE;
    // Kept before the text is parsed, so GetInstance already names the module while the model
    // reads itself.
    m_hInstance = hInstance;

    HRSRC hRsrc = ::FindResourceW(hInstance, lpszResID, lpszResType);
    const DWORD nBytes = hRsrc != nullptr ? ::SizeofResource(hInstance, hRsrc) : 0;
    if (nBytes == 0)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hRsrc);
    const auto* pBytes = static_cast<const char*>(hGlobal != nullptr ? ::LockResource(hGlobal) : nullptr);
    return pBytes != nullptr && LoadFromUTF8(pBytes, nBytes);
}

BOOL CZUVIBaseInfoLoader::LoadFromResourceID(UINT uiResID, LPCTSTR lpszResType, HINSTANCE hInstance)
{
    return LoadFromResource(MAKEINTRESOURCE(WORD(uiResID)), lpszResType, hInstance);
}

BOOL CZUVIBaseInfoLoader::LoadFromFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr)
        return FALSE;
    CFile file;
    CFileException error;
    if (!file.Open(lpszFileName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
        return FALSE;
    const ULONGLONG nLength = file.GetLength();
    // Compared in 64 bits, before the length is narrowed to UINT for the read and before memory is
    // taken for it.
    m_bTooLarge = nLength > MaxDocumentBytes;
    if (nLength == 0 || m_bTooLarge)
        return FALSE;
    std::vector<char> bytes(static_cast<std::size_t>(nLength));
    const UINT nRead = file.Read(bytes.data(), UINT(nLength));
    file.Close();
    // The count really read is passed on, which may be below the length asked for earlier.
    return LoadFromUTF8(bytes.data(), nRead);
}

BOOL CZUVIBaseInfoLoader::LoadFromBuffer(LPCTSTR lpszBuffer)
{
    if (lpszBuffer == nullptr)
        return FALSE;
    // The scan stops one character past the limit, so an endless text is not walked: 16777216
    // characters pass, 16777217 are refused.
    m_bTooLarge = wcsnlen(lpszBuffer, MaxDocumentBytes + 1) > MaxDocumentBytes;
    return !m_bTooLarge && m_Info.FromTag(lpszBuffer);
}

BOOL CZUVIBaseInfoLoader::LoadFromUTF8(const char* pBytes, DWORD nBytes)
{
    CString strText;
    // The size test comes first and also keeps the cast to int in range.
    m_bTooLarge = nBytes > MaxDocumentBytes;
    if (m_bTooLarge || !ZUVIUTF8ToWide(pBytes, int(nBytes), strText))
        return FALSE;
    return LoadFromBuffer(strText);
}
