/*
 * Fetches SVG bytes from a file or a module's resources and reads bytes in memory into a document
 * root. Before the XML parser sees them, the bytes pass a size limit and an estimate of how far
 * their entities expand, so a document that would grow too far is refused unparsed. The estimate
 * gathers the declared entities first, then adds up lengths without building the expanded text.
 * Refusals and parse errors become messages in the root's list.
 */
#include "uilib/graphics/ZUVISVGDocumentReader.h"

#include "uilib/graphics/ZUVISVGTokens.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace
{
// One past the limit stands for every larger size, so Open's comparison with kMaxExpandedBytes
// refuses it.
constexpr unsigned long long kTooLarge = CZUVISVGDocumentReader::kMaxExpandedBytes + 1;

unsigned long long SaturatingAdd(unsigned long long a, unsigned long long b)
{
    return a + b > kTooLarge ? kTooLarge : a + b;
}

// The general entities of the internal subset by name, with their literal replacement texts.
// FALSE when the subset declares what the reader refuses.
BOOL ReadEntityDeclarations(const std::string& text, std::map<std::string, std::string>& entities)
{
    for (size_t at = text.find("<!ENTITY"); at != std::string::npos; at = text.find("<!ENTITY", at + 8))
    {
        size_t i = at + 8;
        while (i < text.size() && isspace(static_cast<unsigned char>(text[i])))
            i++;
        // Parameter entities are refused, since their text could declare further entities that
        // this scan does not see.
        if (i >= text.size() || text[i] == '%')
            return FALSE;
        const size_t nameStart = i;
        while (i < text.size() && !isspace(static_cast<unsigned char>(text[i])))
            i++;
        const std::string name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && isspace(static_cast<unsigned char>(text[i])))
            i++;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
            return FALSE;  // SYSTEM or PUBLIC: external entities are not read
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const size_t valueEnd = text.find(text[i], i + 1);
        if (valueEnd == std::string::npos)
            return FALSE;
        // emplace keeps the first declaration of a name, which is also the one that binds in XML.
        entities.emplace(name, text.substr(i + 1, valueEnd - i - 1));
    }
    return TRUE;
}

// Adds up expanded lengths depth first. Each entity's size is worked out once and reused for later
// references, so nested entities whose text would grow exponentially are still measured quickly.
class CEntityExpansion
{
public:
    explicit CEntityExpansion(const std::map<std::string, std::string>& entities) : m_entities(entities) {}

    // The text's length with its references expanded.
    unsigned long long Measure(const std::string& text, int nDepth)
    {
        // The characters of the reference itself stay in the sum, so the result errs on the high
        // side: the text "&a;" with the value "xyz" measures 6, not 3.
        unsigned long long size = text.size();
        for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1))
        {
            const size_t end = text.find(';', at);
            if (end == std::string::npos)
                break;
            const auto it = m_entities.find(text.substr(at + 1, end - at - 1));
            if (it != m_entities.end())
                size = SaturatingAdd(size, MeasureEntity(it->first, it->second, nDepth));
            // Once the limit is reached the exact size no longer matters, so the rest of the text
            // is not scanned.
            if (size >= kTooLarge)
                break;
        }
        return size;
    }

private:
    unsigned long long MeasureEntity(const std::string& name, const std::string& value, int nDepth)
    {
        const auto known = m_sizes.find(name);
        if (known != m_sizes.end())
            return known->second;
        // A self-referring entity is an error for any parser; refuse it with the rest.
        if (nDepth > 32 || !m_open.emplace(name).second)
            return kTooLarge;
        // The name stays in m_open while its value is measured, so a reference back to it from any
        // depth meets the failed emplace above.
        const unsigned long long size = Measure(value, nDepth + 1);
        m_open.erase(name);
        m_sizes[name] = size;
        return size;
    }

    // Held by reference, so the map must outlive this object.
    const std::map<std::string, std::string>& m_entities;
    std::map<std::string, unsigned long long> m_sizes;
    std::set<std::string> m_open;
};
}  // namespace

unsigned long long CZUVISVGDocumentReader::EstimateExpandedSize(const BYTE* pData, UINT nBytes)
{
    std::string document(reinterpret_cast<const char*>(pData), nBytes);
    document.erase(std::remove(document.begin(), document.end(), '\0'), document.end());
    std::map<std::string, std::string> entities;
    if (!ReadEntityDeclarations(document, entities))
        return kTooLarge;
    if (entities.empty())
        return document.size();
    CEntityExpansion expansion(entities);
    return expansion.Measure(document, 0);
}

BOOL CZUVISVGDocumentReader::Open(const BYTE* pData, UINT nBytes, CZUVIXmlDocument& document, CZUVIXmlElement& element,
                                  CStringArray& messages)
{
    // Checked first because the estimate copies the whole text.
    if (nBytes > kMaxDocumentBytes)
    {
        messages.Add(L"CZUVISVGImage: document too large");
        return FALSE;
    }
    if (EstimateExpandedSize(pData, nBytes) > kMaxExpandedBytes)
    {
        messages.Add(L"CZUVISVGImage: document refused: its entities expand too far");
        return FALSE;
    }
    if (!document.CreateDomInstance())
    {
        messages.Add(L"CZUVISVGImage: no XML parser");
        return FALSE;
    }
    VARIANT prohibit;
    ::VariantInit(&prohibit);
    // A DOCTYPE is let through, as its internal entities have been measured above; with the
    // prohibition on, the parser would reject such a document outright.
    prohibit.vt = VT_BOOL;
    prohibit.boolVal = VARIANT_FALSE;
    // These settings govern parsing, so they must be made before the load.
    document.SetProperty(L"ProhibitDTD", prohibit);
    document.SetValidateOnParse(FALSE);
    document.SetResolveExternals(FALSE);
    if (!document.LoadFromBuffer(pData, nBytes) || !document.GetDocumentElement(element))
    {
        // The message is added even when the parser gives no reason; its end is then empty.
        CZUVIXmlParseError error;
        CString reason;
        if (document.GetParseError(error))
            error.GetReason(reason);
        messages.Add(L"CZUVISVGImage: cannot read document: " + TrimWhiteSpace(reason));
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVISVGDocumentReader::Read(const BYTE* pData, UINT nBytes, CZUVISVG& root)
{
    CZUVIXmlDocument document;
    CZUVIXmlElement element;
    if (!Open(pData, nBytes, document, element, root.m_arMessages))
        return FALSE;
    root.ReadViewBox(element, TRUE);
    return TRUE;
}

// The status tells how far the read got; openError is set only for kFileCannotOpen.
CZUVISVGDocumentReader::FileStatus CZUVISVGDocumentReader::ReadFileBytes(LPCTSTR lpszPath, std::vector<BYTE>& data,
                                                                         DWORD& openError)
{
    const HANDLE file =
        ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        openError = ::GetLastError();
        return kFileCannotOpen;
    }
    LARGE_INTEGER length{};
    FileStatus status = ::GetFileSizeEx(file, &length) ? kFileRead : kFileShortRead;
    // At most one byte over the limit is read, so a 50 MB file yields 8,388,609 bytes: little
    // memory, yet enough for Open to refuse it as too large.
    const long long nWanted = std::min<long long>(length.QuadPart, kMaxDocumentBytes + 1ll);
    // Running out of memory is caught here so that the handle is still closed below.
    try
    {
        data.resize(size_t(std::max(0ll, nWanted)));
    }
    catch (const std::bad_alloc&)
    {
        status = kFileNoMemory;
    }
    DWORD nDone = 0;
    // A file that yields fewer bytes than its measured size counts as a short read.
    if (status == kFileRead &&
        (!::ReadFile(file, data.data(), DWORD(data.size()), &nDone, nullptr) || nDone != data.size()))
        status = kFileShortRead;
    ::CloseHandle(file);
    return status;
}

BOOL CZUVISVGDocumentReader::FindResourceBytes(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE& hModule,
                                               const BYTE*& pData, UINT& nLength)
{
    // hModule is a reference, so the caller also learns which module was searched.
    if (hModule == nullptr)
        hModule = AfxFindResourceHandle(lpszName, lpszType);
    const HRSRC resource = ::FindResourceW(hModule, lpszName, lpszType);
    const HGLOBAL loaded = resource != nullptr ? ::LoadResource(hModule, resource) : nullptr;
    // The pointer leads into the module's own image: it is not to be freed and holds only while
    // the module stays loaded.
    pData = loaded != nullptr ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    nLength = pData != nullptr ? ::SizeofResource(hModule, resource) : 0;
    return pData != nullptr;
}
