#pragma once
// Thin wrappers over the platform's XML document object model (MSXML, COM), as the SVG reader uses
// it: a document loaded from memory, its elements, attributes, child lists and parse errors. Each
// wrapper holds one interface pointer (empty when null) and the result of its last call; a call on
// an empty wrapper fails with E_POINTER.

#include "platform/mfc/MfcString.h"

#include <windows.h>
#include <msxml2.h>

#include <memory>
#include <utility>
#include <vector>

class CZUVIXmlBase
{
public:
    HRESULT GetLastResult() const { return m_lastResult; }

protected:
    CZUVIXmlBase() = default;
    ~CZUVIXmlBase() = default;
    // Records the result; FALSE when it failed.
    BOOL Check(HRESULT result)
    {
        m_lastResult = result;
        return SUCCEEDED(result);
    }

    HRESULT m_lastResult = S_OK;
};

class CZUVIXmlNodeList;
class CZUVIXmlElement;

class CZUVIXmlNode : public CZUVIXmlBase
{
public:
    CZUVIXmlNode() = default;
    explicit CZUVIXmlNode(IXMLDOMNode* pNode);  // takes over the reference
    CZUVIXmlNode(const CZUVIXmlNode& other);
    CZUVIXmlNode& operator=(const CZUVIXmlNode& other);
    virtual ~CZUVIXmlNode();

    BOOL IsEmpty() const { return m_pNode == nullptr; }
    void Attach(IXMLDOMNode* pNode);
    void Release();

    BOOL GetName(CString& name);
    // The namespace of the node's name; empty when it has none.
    BOOL GetNamespaceURI(CString& uri);
    // NODE_ELEMENT, NODE_TEXT, NODE_COMMENT...
    BOOL GetNodeType(DOMNodeType& type);
    BOOL GetText(CString& text);
    BOOL GetXml(CString& xml);
    BOOL GetChildNodes(CZUVIXmlNodeList& children);
    // FALSE at the top, where the parent is the document rather than an element.
    BOOL GetParentElement(CZUVIXmlElement& parent);

protected:
    struct Attribute
    {
        CString name;
        CString value;
        // Only for a prefixed name: an unprefixed attribute is in no namespace.
        CString namespaceURI;
    };
    using Attributes = std::vector<Attribute>;

    IXMLDOMNode* m_pNode = nullptr;
    // An element's attributes (name, value), read at the first question and kept until another node
    // is attached: a reader asks for tens of names, most of them missing, and each question through
    // the object model costs a conversion of the name and a search.
    std::unique_ptr<Attributes> m_pAttributes;

private:
    BOOL GetTextProperty(HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*getter)(BSTR*), CString& value);
};

class CZUVIXmlElement : public CZUVIXmlNode
{
public:
    using CZUVIXmlNode::CZUVIXmlNode;

    // An attribute converted with the system's variant conversion; a missing attribute fails.
    BOOL GetAttribute(LPCTSTR lpszName, CString& value);
    BOOL GetAttribute(LPCTSTR lpszName, int& value);
    BOOL GetAttribute(LPCTSTR lpszName, double& value);
    // An attribute by its namespace and local name, whatever prefix the document binds to it.
    BOOL GetAttributeNS(LPCTSTR lpszNamespaceURI, LPCTSTR lpszLocalName, CString& value);
    // Every element of the name below this one, in document order.
    BOOL GetElementsByTagName(LPCTSTR lpszName, CZUVIXmlNodeList& elements);

private:
    BOOL GetAttributeAs(LPCTSTR lpszName, VARTYPE type, VARIANT& value);
    // The attributes, read once; null when they cannot be read.
    const Attributes* ReadAttributes();
};

class CZUVIXmlNodeList : public CZUVIXmlBase
{
public:
    CZUVIXmlNodeList() = default;
    CZUVIXmlNodeList(const CZUVIXmlNodeList&) = delete;
    CZUVIXmlNodeList& operator=(const CZUVIXmlNodeList&) = delete;
    ~CZUVIXmlNodeList();

    void Attach(IXMLDOMNodeList* pList);
    BOOL GetLength(long& length);
    BOOL GetItem(long index, CZUVIXmlNode& node);
    // The list's own cursor: each call gives the next node, FALSE after the last. Walking a long
    // list by index can cost time by the square of its length.
    BOOL GetNextItem(CZUVIXmlNode& node);

private:
    IXMLDOMNodeList* m_pList = nullptr;
};

class CZUVIXmlParseError : public CZUVIXmlBase
{
public:
    CZUVIXmlParseError() = default;
    CZUVIXmlParseError(const CZUVIXmlParseError&) = delete;
    CZUVIXmlParseError& operator=(const CZUVIXmlParseError&) = delete;
    ~CZUVIXmlParseError();

    void Attach(IXMLDOMParseError* pError);
    BOOL GetReason(CString& reason);

private:
    IXMLDOMParseError* m_pError = nullptr;
};

class CZUVIXmlDocument : public CZUVIXmlNode
{
public:
    CZUVIXmlDocument() = default;
    CZUVIXmlDocument(const CZUVIXmlDocument&) = delete;
    CZUVIXmlDocument& operator=(const CZUVIXmlDocument&) = delete;

    // Version 0 takes the newest parser present (6.0, 4.0, 3.0, 2.6, then the version-independent
    // class); 5 down to 1 ask for exactly one of them. An existing document is kept.
    BOOL CreateDomInstance(int version = 0);
    BOOL LoadFromBuffer(const BYTE* pData, UINT nBytes);
    BOOL GetDocumentElement(CZUVIXmlElement& element);
    BOOL GetParseError(CZUVIXmlParseError& error);
    // A property of the newer parsers, such as "SelectionLanguage" or "ProhibitDTD".
    BOOL SetProperty(LPCTSTR lpszName, const VARIANT& value);
    BOOL GetProperty(LPCTSTR lpszName, VARIANT& value);
    BOOL SetValidateOnParse(BOOL bValidate);
    BOOL SetResolveExternals(BOOL bResolve);
    const CLSID& GetCreatedClass() const { return m_createdClass; }

private:
    IXMLDOMDocument* Document() const { return static_cast<IXMLDOMDocument*>(m_pNode); }

    CLSID m_createdClass = CLSID_NULL;
};
