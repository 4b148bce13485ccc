#pragma once
// The common base of the library's declarative descriptions (a whole ribbon, a ribbon
// customization, a visual container): an object tree read from and written to the tag text.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcString.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIBaseInfo
{
public:
    // Any nested element of a model; its element name is the type name it is written under.
    class XBase
    {
    public:
        explicit XBase(const CString& strElementName) : m_strElementName(strElementName) {}
        XBase(const XBase&) = delete;
        XBase& operator=(const XBase&) = delete;
        virtual ~XBase() = default;
        virtual BOOL FromTag(const CString& strTag) = 0;
        virtual void ToTag(CString& strTag) const;

        const CString& GetElementName() const { return m_strElementName; }

    protected:
        CString m_strElementName;
    };

    // A command or resource identifier given by name, by number or both.
    class XID
    {
    public:
        BOOL FromTag(const CString& strTag);
        // A text without "NAME" and "VALUE" is taken as the name itself.
        BOOL FromTagOrName(const CString& strTag);
        void ToTag(CString& strTag) const;
        BOOL IsEmpty() const { return m_Name.IsEmpty() && m_Value == 0; }

        CString m_Name;
        UINT m_Value = 0;
    };

    // An image strip of the description: where it comes from and, once loaded, the strip itself.
    class XImage
    {
    public:
        // Only a loaded strip is written: an image that never loaded is not part of the text.
        void ToTag(CString& strTag) const;

        XID m_ID;
        BOOL m_bDontScale = FALSE;
        CZUVIToolBarImages m_Image;
    };

    typedef XBase* (*XCreateBaseFromNameProc)(const CString& strName);

    CZUVIBaseInfo(DWORD dwVersion, DWORD dwFlags) : m_dwVersion(dwVersion), m_dwFlags(dwFlags) {}
    CZUVIBaseInfo(const CZUVIBaseInfo&) = delete;
    CZUVIBaseInfo& operator=(const CZUVIBaseInfo&) = delete;

    virtual BOOL FromTag(const CString& strTag) = 0;
    virtual void ToTag(CString& strTag) const = 0;
    virtual ~CZUVIBaseInfo() = default;

    // The element the text's "ELEMENT_NAME" names, made by the factory and read from the text;
    // null when the name is missing or unknown to the factory.
    static XBase* CreateFromTag(const CString& strTag, XCreateBaseFromNameProc pCreator);

    DWORD GetVersion() const { return m_dwVersion; }
    DWORD GetVersionStamp() const { return m_dwVersionStamp; }
    void SetVersionStamp(DWORD dwStamp) { m_dwVersionStamp = dwStamp; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }

protected:
    DWORD m_dwVersion;
    DWORD m_dwVersionStamp = 0;
    DWORD m_dwFlags;
};

// UTF-8 and wide text of the description documents. A run that converts to fewer than two
// characters counts as no text (FALSE, output empty).
BOOL ZUVIUTF8ToWide(const char* pBytes, int nBytes, CString& strText);
// The UTF-8 bytes of the text, without terminator; FALSE when there are fewer than two.
BOOL ZUVIWideToUTF8(const CString& strText, CStringA& bytes);
