#pragma once
// Reads an SVG document from memory into a document root. SVG files come from outside, so the
// reader bounds what a document can make it do: its size, the growth of its entities, the markup
// and style selectors the XML parser is given, its element count and nesting depth (through the
// root's budget) and "use" references. Problems go to the root's message list; the reader never fails a document
// for its content.

#include "uilib/graphics/svg/ZUVISVGGroup.h"

#include <new>
#include <string>
#include <vector>

class CZUVISVGDocumentReader
{
public:
    static constexpr UINT kMaxDocumentBytes = 8u * 1024u * 1024u;
    // What the document may grow to with its entities expanded.
    static constexpr unsigned long long kMaxExpandedBytes = 16ull * 1024ull * 1024ull;
    // Element starts and attributes the XML parser may be given. It reads them all before the
    // element budget cuts the document short, tens of microseconds each under Wine; this allows
    // the budget's elements with five attributes each, and a document far beyond it is refused
    // before it costs seconds.
    static constexpr unsigned long long kMaxMarkup = 6ull * ZUVISVGLimits::kMaxElements;
    // Selector commas and closing braces the style elements may hold. Reading stops at the sheet's
    // selector limit, but the XML parser reads every style text first, seconds for megabytes of
    // selectors under Wine; ten times the limit leaves ordinary sheets far below it.
    static constexpr unsigned long long kMaxStyleSeparators = 10ull * CZUVISVGStyleSheet::kMaxSelectors;
    // Bytes of character data (text, comments, the document type) the XML parser may be given.
    // Under Wine the parser and the text elements read a megabyte of it in some 0.3 s, and every
    // text is cut to CZUVISVGText::kMaxChars after: this allows many such texts and refuses a
    // document whose text alone would take seconds.
    static constexpr unsigned long long kMaxCharacterData = 1024ull * 1024ull;
    // Bytes of start and end tags, attribute values and all, the XML parser may be given. Under
    // Wine it reads some 3 to 4 MB of them a second, all before the first element is read. The
    // program's drawings hold a few kilobytes of them and a detailed drawing's paths some hundreds,
    // far below it; two elements of a megabyte's class list each still fit. Megabytes of
    // attribute values beyond it are refused before they cost most of a second.
    static constexpr unsigned long long kMaxTagBytes = 2304ull * 1024ull;
    // What a document refused for lack of memory says.
    static constexpr const wchar_t* kNoMemoryRefusal = L"CZUVISVGImage: document refused: not enough memory";

    // FALSE when nothing could be read (no XML parser, a refused or unparsable text); the reason
    // is in the root's message list.
    static BOOL Read(const BYTE* pData, UINT nBytes, CZUVISVG& root);
    enum FileStatus
    {
        kFileRead,
        kFileCannotOpen,
        kFileNoMemory,
        kFileShortRead
    };
    // The whole file; a file above the document limit is read only to one byte past it, which the
    // reader then refuses. openError: the system's error when the file cannot be opened.
    static FileStatus ReadFileBytes(LPCTSTR lpszPath, std::vector<BYTE>& data, DWORD& openError);

    // The bytes of a resource of the type in the module, or in the one the framework finds for the
    // name and type when the module is null (the module found is passed back).
    static BOOL FindResourceBytes(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE& hModule, const BYTE*& pData,
                                  UINT& nLength);

    // The DOM of the text with its document element, read with a DTD allowed (ordinary files have
    // one) and nothing external resolved; FALSE with the reason in the messages.
    static BOOL Open(const BYTE* pData, UINT nBytes, CZUVIXmlDocument& document, CZUVIXmlElement& element,
                     CStringArray& messages);

    // The elements of a loaded DOM into the root: viewport attributes, children and style rules. A
    // document that runs out of memory on the way is refused whole, with a message.
    static BOOL ReadElements(CZUVIXmlElement& element, CZUVISVG& root);

    // The reading's answer; when it runs out of memory, the root emptied with a message and FALSE.
    template <class Reading>
    static BOOL RefuseWhenOutOfMemory(CZUVISVG& root, Reading reading)
    {
        try
        {
            return reading();
        }
        catch (const std::bad_alloc&)
        {
        }
        catch (CMemoryException* pException)
        {
            pException->Delete();
        }
        return RefuseForLackOfMemory(root);
    }

    struct ExpandedSize
    {
        unsigned long long nBytes;
        // Element starts and attributes.
        unsigned long long nMarkup;
        // Character data: the bytes outside start and end tags.
        unsigned long long nText;
    };
    // The document as the measures below read it: UTF-16 (by its byte order mark or a zero byte in
    // its first character) as UTF-8, other text as its bytes. FALSE for an encoding they cannot
    // read: UTF-32, EBCDIC, a declared one whose characters of several bytes may hold ASCII bytes
    // (Shift_JIS, ...), or a text with a zero character, which no XML text has.
    static BOOL DecodeForMeasures(const BYTE* pData, UINT nBytes, std::string& text);
    // The size, markup and character data of the decoded text with every entity of the internal
    // subset expanded (character references in entity values read as the parser reads them) and
    // every default attribute value counted once for each start tag of its element (as an
    // attribute, not as character data), each saturating at kMaxExpandedBytes + 1; parameter
    // entities, entities that refer to themselves, external entities and a text that cannot be
    // decoded count as too large.
    static ExpandedSize EstimateExpandedSize(const BYTE* pData, UINT nBytes);
    static ExpandedSize EstimateExpandedSize(const std::string& document);
    // The commas outside declaration blocks and the closing braces between each "<style" and the
    // next "</style" of the decoded text: at least as many as the style sheets' selectors.
    static unsigned long long CountStyleSeparators(const BYTE* pData, UINT nBytes);
    static unsigned long long CountStyleSeparators(const std::string& document);

private:
    static BOOL RefuseForLackOfMemory(CZUVISVG& root);
};
