/*
 * Wraps the MSXML object model so that callers handle CString values and wrapper objects instead
 * of raw BSTRs and interface pointers. A document is first created with CreateDomInstance, then
 * filled by LoadFromBuffer, and GetDocumentElement hands out the root from which elements and node
 * lists are reached. Results travel through out-parameters: a method obtains an interface pointer
 * and gives its reference to the caller's wrapper through Attach, which releases whatever that
 * wrapper held before. Elements answer attribute questions from a list that they read once per
 * attached node.
 */
#include "uilib/core/xml/ZUVIXmlDocument.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <oleauto.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <memory>

namespace
{
// Newest first; a requested version n (1 to 5) is entry 5 - n.
const CLSID kDomClasses[] = {
    {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 6.0
    {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 4.0
    {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 3.0
    {0xF5078F1B, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 2.6
    {0xF6D90F11, 0x9C73, 0x11D3, {0xB3, 0x2E, 0x00, 0xC0, 0x4F, 0x99, 0x0B, 0xB4}},  // version-independent
};

// Not in the import libraries: the interface of the parsers' properties.
const IID kXmlDocument2 = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// The newer two parsers select nodes with XPath only when told so.
bool SpeaksXPath(const CLSID& clsid)
{
    return clsid == kDomClasses[0] || clsid == kDomClasses[1];
}

// A BSTR points past its hidden length prefix, so it has to go back through SysFreeString and not
// through delete or free.
struct BstrDeleter
{
    void operator()(wchar_t* text) const { ::SysFreeString(text); }
};
using Bstr = std::unique_ptr<wchar_t, BstrDeleter>;

Bstr MakeBstr(LPCTSTR text)
{
    // A null name becomes an empty BSTR, so the parser receives a string rather than a null
    // pointer.
    return Bstr(::SysAllocString(text != nullptr ? text : L""));
}

// Copies a returned BSTR into the string and frees it.
CString TakeBstr(BSTR text)
{
    // The owner frees the BSTR after the return value has been built. The length comes from the
    // BSTR itself, so characters after an embedded null are kept, and a null BSTR gives an empty
    // string.
    const Bstr owned(text);
    return text != nullptr ? CString(text, int(::SysStringLen(text))) : CString();
}
}  // namespace

// --- node --------------------------------------------------------------------------------------------

CZUVIXmlNode::CZUVIXmlNode(IXMLDOMNode* pNode) : m_pNode(pNode) {}

// Both wrappers share one COM node, each with its own reference. The attribute list is not copied;
// a copied element reads its own when first asked.
CZUVIXmlNode::CZUVIXmlNode(const CZUVIXmlNode& other) : m_pNode(other.m_pNode)
{
    if (m_pNode != nullptr)
        m_pNode->AddRef();
}

CZUVIXmlNode& CZUVIXmlNode::operator=(const CZUVIXmlNode& other)
{
    // The new reference is taken before Attach drops the old one. On self-assignment the opposite
    // order could destroy the node before it is attached again.
    if (other.m_pNode != nullptr)
        other.m_pNode->AddRef();
    Attach(other.m_pNode);
    return *this;
}

CZUVIXmlNode::~CZUVIXmlNode()
{
    Release();
}

// Takes over the caller's reference without an AddRef of its own, so the caller must not release
// the pointer afterwards.
void CZUVIXmlNode::Attach(IXMLDOMNode* pNode)
{
    Release();
    m_pNode = pNode;
}

void CZUVIXmlNode::Release()
{
    if (m_pNode != nullptr)
        m_pNode->Release();
    // With the pointer cleared, a second Release, such as the destructor's after an explicit one,
    // does nothing.
    m_pNode = nullptr;
    // The list belongs to the node just dropped; if it stayed, the next attached node would answer
    // with these attributes.
    m_pAttributes.reset();
}

// Shared by the string getters, which pass the COM method to call as a member pointer. When the
// call fails, value keeps its old content. A call that succeeds with a null BSTR gives an empty
// string and TRUE.
BOOL CZUVIXmlNode::GetTextProperty(HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*getter)(BSTR*), CString& value)
{
    BSTR text = nullptr;
    if (!Check(m_pNode != nullptr ? (m_pNode->*getter)(&text) : E_POINTER))
        return FALSE;
    value = TakeBstr(text);
    return TRUE;
}

BOOL CZUVIXmlNode::GetName(CString& name)
{
    return GetTextProperty(&IXMLDOMNode::get_nodeName, name);
}

BOOL CZUVIXmlNode::GetNamespaceURI(CString& uri)
{
    return GetTextProperty(&IXMLDOMNode::get_namespaceURI, uri);
}

BOOL CZUVIXmlNode::GetNodeType(DOMNodeType& type)
{
    return Check(m_pNode != nullptr ? m_pNode->get_nodeType(&type) : E_POINTER);
}

BOOL CZUVIXmlNode::GetText(CString& value)
{
    return GetTextProperty(&IXMLDOMNode::get_text, value);
}

BOOL CZUVIXmlNode::GetXml(CString& xml)
{
    return GetTextProperty(&IXMLDOMNode::get_xml, xml);
}

BOOL CZUVIXmlNode::GetChildNodes(CZUVIXmlNodeList& children)
{
    IXMLDOMNodeList* pList = nullptr;
    // A success code can still come with a null list, so both are tested; children keeps its old
    // list in either case.
    if (!Check(m_pNode != nullptr ? m_pNode->get_childNodes(&pList) : E_POINTER) || pList == nullptr)
        return FALSE;
    children.Attach(pList);
    return TRUE;
}

BOOL CZUVIXmlNode::GetParentElement(CZUVIXmlElement& parent)
{
    IXMLDOMNode* pParent = nullptr;
    if (!Check(m_pNode != nullptr ? m_pNode->get_parentNode(&pParent) : E_POINTER) || pParent == nullptr)
        return FALSE;
    // This query bypasses Check, so when the parent is not an element the recorded result is still
    // the success of get_parentNode. Only the return value tells the caller that the top was
    // reached.
    DOMNodeType type = NODE_INVALID;
    if (FAILED(pParent->get_nodeType(&type)) || type != NODE_ELEMENT)
    {
        pParent->Release();
        return FALSE;
    }
    // The parent's reference is already held here, so a caller can pass the element itself as
    // parent and climb the tree in place.
    parent.Attach(pParent);
    return TRUE;
}

// --- element -----------------------------------------------------------------------------------------

const CZUVIXmlNode::Attributes* CZUVIXmlElement::ReadAttributes()
{
    // The list is a snapshot: attributes changed on the node after the first read are not seen
    // until a node is attached again.
    if (m_pAttributes != nullptr)
        return m_pAttributes.get();
    IXMLDOMNamedNodeMap* pMap = nullptr;
    if (m_pNode == nullptr || FAILED(m_pNode->get_attributes(&pMap)) || pMap == nullptr)
        return nullptr;
    // Filled on the side and stored only when complete. After a failure part way the member stays
    // null, so the caller never sees a partial list and the next call tries again.
    auto pAttributes = std::make_unique<Attributes>();
    long nLength = 0;
    BOOL bRead = SUCCEEDED(pMap->get_length(&nLength));
    for (long i = 0; bRead && i < nLength; i++)
    {
        IXMLDOMNode* pAttribute = nullptr;
        bRead = SUCCEEDED(pMap->get_item(i, &pAttribute)) && pAttribute != nullptr;
        BSTR name = nullptr;
        VARIANT value;
        ::VariantInit(&value);
        // The tests run from left to right and stop at the first failure, so a null pAttribute is
        // never dereferenced. A value that is not a string fails the whole read.
        bRead = bRead && SUCCEEDED(pAttribute->get_nodeName(&name)) && SUCCEEDED(pAttribute->get_nodeValue(&value)) &&
                value.vt == VT_BSTR;
        // Only a prefixed name such as "xlink:href" costs this extra call; for "width" the URI
        // stays null and is stored as an empty string.
        BSTR uri = nullptr;
        if (bRead && name != nullptr && std::wcschr(name, L':') != nullptr)
            bRead = SUCCEEDED(pAttribute->get_namespaceURI(&uri));
        // TakeBstr frees name and uri while copying them. On the other path name must be freed by
        // hand, and the variant is cleared on both.
        if (bRead)
            pAttributes->push_back(
                {TakeBstr(name), CString(value.bstrVal, int(::SysStringLen(value.bstrVal))), TakeBstr(uri)});
        else
            ::SysFreeString(name);
        ::VariantClear(&value);
        if (pAttribute != nullptr)
            pAttribute->Release();
    }
    pMap->Release();
    if (!bRead)
        return nullptr;
    m_pAttributes = std::move(pAttributes);
    return m_pAttributes.get();
}

// Fetches the text and converts it in place. On failure the variant owns nothing; on success the
// caller owns it, which needs no clearing for the number types used here.
BOOL CZUVIXmlElement::GetAttributeAs(LPCTSTR lpszName, VARTYPE type, VARIANT& value)
{
    ::VariantInit(&value);
    CString text;
    if (!GetAttribute(lpszName, text))
        return FALSE;
    value.vt = VT_BSTR;
    value.bstrVal = ::SysAllocStringLen(text, UINT(text.GetLength()));
    // The invariant locale keeps "0.5" a valid number on systems whose decimal separator is a
    // comma. Text such as "abc" does not convert and gives FALSE.
    if (value.bstrVal == nullptr || !Check(::VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type)))
    {
        ::VariantClear(&value);
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIXmlElement::GetElementsByTagName(LPCTSTR lpszName, CZUVIXmlNodeList& elements)
{
    IXMLDOMElement* pElement = nullptr;
    if (!Check(m_pNode != nullptr ? m_pNode->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&pElement))
                                  : E_POINTER))
        return FALSE;
    // The name is converted only once the element interface is held; the interface is released
    // straight after the call, before the result is judged.
    const Bstr name = MakeBstr(lpszName);
    IXMLDOMNodeList* pList = nullptr;
    const HRESULT result = pElement->getElementsByTagName(name.get(), &pList);
    pElement->Release();
    if (!Check(result) || pList == nullptr)
        return FALSE;
    elements.Attach(pList);
    return TRUE;
}

BOOL CZUVIXmlElement::GetAttribute(LPCTSTR lpszName, CString& value)
{
    if (const Attributes* pAttributes = ReadAttributes())
    {
        // Compares the full name, prefix included and case-sensitive. A name not in the list is
        // settled here, without a call into the object model.
        const auto found = std::find_if(pAttributes->begin(), pAttributes->end(),
                                        [lpszName](const auto& attribute) { return attribute.name == lpszName; });
        if (found == pAttributes->end())
            return FALSE;
        value = found->value;
        return TRUE;
    }
    // Attributes that cannot be listed are asked for by name.
    IXMLDOMElement* pElement = nullptr;
    if (!Check(m_pNode != nullptr ? m_pNode->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&pElement))
                                  : E_POINTER))
        return FALSE;
    const Bstr name = MakeBstr(lpszName);
    VARIANT variant;
    ::VariantInit(&variant);
    const HRESULT result = pElement->getAttribute(name.get(), &variant);
    pElement->Release();
    // S_FALSE: no such attribute.
    const BOOL bFound = Check(result) && result != S_FALSE && variant.vt == VT_BSTR;
    if (bFound)
        value = CString(variant.bstrVal, int(::SysStringLen(variant.bstrVal)));
    ::VariantClear(&variant);
    return bFound;
}

BOOL CZUVIXmlElement::GetAttributeNS(LPCTSTR lpszNamespaceURI, LPCTSTR lpszLocalName, CString& value)
{
    // Unlike the lookup by name, this one has no second route: without the list it fails.
    const Attributes* pAttributes = ReadAttributes();
    if (pAttributes == nullptr)
        return FALSE;
    for (const Attribute& attribute : *pAttributes)
    {
        // For "xlink:href" the colon is at 5 and Mid(6) gives "href". Without a colon Find returns
        // -1 and the attribute is skipped.
        const int colon = attribute.name.Find(L':');
        if (colon >= 0 && attribute.namespaceURI == lpszNamespaceURI && attribute.name.Mid(colon + 1) == lpszLocalName)
        {
            value = attribute.value;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CZUVIXmlElement::GetAttribute(LPCTSTR lpszName, int& value)
{
    VARIANT variant;
    if (!GetAttributeAs(lpszName, VT_I4, variant))
        return FALSE;
    value = variant.lVal;
    return TRUE;
}

BOOL CZUVIXmlElement::GetAttribute(LPCTSTR lpszName, double& value)
{
    VARIANT variant;
    if (!GetAttributeAs(lpszName, VT_R8, variant))
        return FALSE;
    value = variant.dblVal;
    return TRUE;
}

// --- node list and parse error -------------------------------------------------------------------

CZUVIXmlNodeList::~CZUVIXmlNodeList()
{
    Attach(nullptr);
}

// Takes over the reference given; null just empties the wrapper, which is how the destructor uses
// it.
void CZUVIXmlNodeList::Attach(IXMLDOMNodeList* pList)
{
    if (m_pList != nullptr)
        m_pList->Release();
    m_pList = pList;
}

BOOL CZUVIXmlNodeList::GetLength(long& length)
{
    return Check(m_pList != nullptr ? m_pList->get_length(&length) : E_POINTER);
}

BOOL CZUVIXmlNodeList::GetItem(long index, CZUVIXmlNode& node)
{
    IXMLDOMNode* pNode = nullptr;
    // An index past the end yields a null node with a success code, so the pointer decides, and
    // node keeps what it held.
    if (!Check(m_pList != nullptr ? m_pList->get_item(index, &pNode) : E_POINTER) || pNode == nullptr)
        return FALSE;
    node.Attach(pNode);
    return TRUE;
}

// The position lives in the COM list and this wrapper offers no way to rewind it, so a second walk
// needs GetItem or a newly fetched list.
BOOL CZUVIXmlNodeList::GetNextItem(CZUVIXmlNode& node)
{
    IXMLDOMNode* pNode = nullptr;
    if (!Check(m_pList != nullptr ? m_pList->nextNode(&pNode) : E_POINTER) || pNode == nullptr)
        return FALSE;
    node.Attach(pNode);
    return TRUE;
}

CZUVIXmlParseError::~CZUVIXmlParseError()
{
    Attach(nullptr);
}

void CZUVIXmlParseError::Attach(IXMLDOMParseError* pError)
{
    if (m_pError != nullptr)
        m_pError->Release();
    m_pError = pError;
}

BOOL CZUVIXmlParseError::GetReason(CString& reason)
{
    BSTR text = nullptr;
    if (!Check(m_pError != nullptr ? m_pError->get_reason(&text) : E_POINTER))
        return FALSE;
    reason = TakeBstr(text);
    return TRUE;
}

// --- document ----------------------------------------------------------------------------------------

BOOL CZUVIXmlDocument::CreateDomInstance(int version)
{
    // An existing document counts as success whatever version is asked for, even one outside the
    // range.
    if (!IsEmpty())
        return TRUE;
    // The range check also protects the table index below: 5 - version stays within 0 to 4.
    if (version < 0 || version > 5 || !ZUVIGlobalData.EnsureComInitialized())
        return Check(E_INVALIDARG);

    // Version 4 gives entry 1 with last at entry 2, so just one class is tried; version 0 spans
    // the whole table.
    const CLSID* first = version == 0 ? std::begin(kDomClasses) : &kDomClasses[5 - version];
    const CLSID* last = version == 0 ? std::end(kDomClasses) : first + 1;
    for (const CLSID* clsid = first; clsid != last && IsEmpty(); ++clsid)
    {
        IXMLDOMDocument* pDocument = nullptr;
        if (Check(::CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                     reinterpret_cast<void**>(&pDocument))) &&
            pDocument != nullptr)
        {
            // Document() casts the stored node pointer back without a check, so nothing but an
            // IXMLDOMDocument may be attached to this class.
            Attach(pDocument);
            m_createdClass = *clsid;
        }
    }
    if (IsEmpty())
        return FALSE;

    Document()->put_async(VARIANT_TRUE);
    // Blank text between elements is kept as text nodes, so code that walks child lists must
    // expect them between the elements. Parser options like this one have to be set before the
    // load.
    Document()->put_preserveWhiteSpace(VARIANT_TRUE);
    SetResolveExternals(FALSE);
    SetValidateOnParse(FALSE);
    if (SpeaksXPath(m_createdClass))
    {
        VARIANT language;
        ::VariantInit(&language);
        language.vt = VT_BSTR;
        language.bstrVal = ::SysAllocString(L"XPath");
        // The result is not tested: a parser that refuses the property is still kept and reported
        // as created.
        SetProperty(L"SelectionLanguage", language);
        ::VariantClear(&language);
    }
    // Overwrites failures recorded on the way, such as those of newer classes that are not
    // installed, so GetLastResult agrees with the TRUE returned.
    return Check(S_OK);
}

BOOL CZUVIXmlDocument::SetValidateOnParse(BOOL bValidate)
{
    return Check(IsEmpty() ? E_POINTER : Document()->put_validateOnParse(bValidate ? VARIANT_TRUE : VARIANT_FALSE));
}

BOOL CZUVIXmlDocument::SetResolveExternals(BOOL bResolve)
{
    return Check(IsEmpty() ? E_POINTER : Document()->put_resolveExternals(bResolve ? VARIANT_TRUE : VARIANT_FALSE));
}

// Properties belong to the second document interface, asked for on each call; a parser without it
// fails here with the result of QueryInterface.
BOOL CZUVIXmlDocument::SetProperty(LPCTSTR lpszName, const VARIANT& value)
{
    IXMLDOMDocument2* pDocument2 = nullptr;
    if (!Check(IsEmpty() ? E_POINTER
                         : Document()->QueryInterface(kXmlDocument2, reinterpret_cast<void**>(&pDocument2))))
        return FALSE;
    const Bstr name = MakeBstr(lpszName);
    const BOOL result = Check(pDocument2->setProperty(name.get(), value));
    pDocument2->Release();
    return result;
}

// The value is initialised without being cleared, so it must not hold anything on entry, and the
// caller clears it afterwards. If the interface is missing it is left untouched.
BOOL CZUVIXmlDocument::GetProperty(LPCTSTR lpszName, VARIANT& value)
{
    IXMLDOMDocument2* pDocument2 = nullptr;
    if (!Check(IsEmpty() ? E_POINTER
                         : Document()->QueryInterface(kXmlDocument2, reinterpret_cast<void**>(&pDocument2))))
        return FALSE;
    const Bstr name = MakeBstr(lpszName);
    ::VariantInit(&value);
    const BOOL result = Check(pDocument2->getProperty(name.get(), &value));
    pDocument2->Release();
    return result;
}

BOOL CZUVIXmlDocument::LoadFromBuffer(const BYTE* pData, UINT nBytes)
{
    if (IsEmpty())
        return Check(E_POINTER);
    // The bytes are copied into movable memory, the kind CreateStreamOnHGlobal works on, so the
    // caller's buffer is not needed by the stream.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (memory == nullptr)
        return Check(E_OUTOFMEMORY);
    // With no bytes nothing is locked or read, so pData may then be null.
    if (nBytes != 0)
    {
        std::copy(pData, pData + nBytes, static_cast<BYTE*>(::GlobalLock(memory)));
        ::GlobalUnlock(memory);
    }
    IStream* pStream = nullptr;
    // TRUE makes the stream free the memory on its last release. Only when no stream was made must
    // it be freed here.
    if (!Check(::CreateStreamOnHGlobal(memory, TRUE, &pStream)))
    {
        ::GlobalFree(memory);
        return FALSE;
    }
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_UNKNOWN;
    source.punkVal = pStream;  // the variant owns the stream's reference
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT result = Document()->load(source, &loaded);
    ::VariantClear(&source);
    // Both are tested because load can return a success code and still leave loaded at
    // VARIANT_FALSE.
    return Check(result) && loaded == VARIANT_TRUE;
}

BOOL CZUVIXmlDocument::GetDocumentElement(CZUVIXmlElement& element)
{
    IXMLDOMElement* pElement = nullptr;
    // A document without a root element gives a null pointer with a success code, which also ends
    // in FALSE.
    if (!Check(IsEmpty() ? E_POINTER : Document()->get_documentElement(&pElement)) || pElement == nullptr)
        return FALSE;
    element.Attach(pElement);
    return TRUE;
}

BOOL CZUVIXmlDocument::GetParseError(CZUVIXmlParseError& error)
{
    IXMLDOMParseError* pError = nullptr;
    if (!Check(IsEmpty() ? E_POINTER : Document()->get_parseError(&pError)) || pError == nullptr)
        return FALSE;
    error.Attach(pError);
    return TRUE;
}
