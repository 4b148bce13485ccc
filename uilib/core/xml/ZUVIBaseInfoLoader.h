#pragma once
// Reads a description model from a module resource, a file or a text.

#include "uilib/core/xml/ZUVIBaseInfo.h"

class CZUVIBaseInfoLoader
{
public:
    // Descriptions larger than this (in bytes of UTF-8, or characters of a text) are refused rather
    // than read.
    static constexpr DWORD MaxDocumentBytes = 16u * 1024u * 1024u;

    // The flags go into the model (which parts of it to read).
    CZUVIBaseInfoLoader(CZUVIBaseInfo& info, LPCTSTR lpszResType, DWORD dwFlags);
    CZUVIBaseInfoLoader(const CZUVIBaseInfoLoader&) = delete;
    CZUVIBaseInfoLoader& operator=(const CZUVIBaseInfoLoader&) = delete;

    // A null type is the loader's own; a null module the one that holds the resource.
    virtual BOOL LoadFromResource(LPCTSTR lpszResID, LPCTSTR lpszResType = nullptr, HINSTANCE hInstance = nullptr);
    virtual BOOL LoadFromResourceID(UINT uiResID, LPCTSTR lpszResType = nullptr, HINSTANCE hInstance = nullptr);
    virtual BOOL LoadFromFile(LPCTSTR lpszFileName);
    virtual BOOL LoadFromBuffer(LPCTSTR lpszBuffer);
    virtual ~CZUVIBaseInfoLoader() = default;

    HINSTANCE GetInstance() const { return m_hInstance; }
    // Whether the last load was refused for its size alone.
    BOOL IsTooLarge() const { return m_bTooLarge; }

protected:
    CZUVIBaseInfo& GetInfo() const { return m_Info; }
    BOOL LoadFromUTF8(const char* pBytes, DWORD nBytes);

private:
    CZUVIBaseInfo& m_Info;
    LPCTSTR m_lpszResType;
    HINSTANCE m_hInstance = nullptr;
    BOOL m_bTooLarge = FALSE;
};
