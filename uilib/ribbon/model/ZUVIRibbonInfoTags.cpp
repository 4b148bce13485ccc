/*
 * Holds the shared tag reading and writing of the ribbon description and limits how deep and how
 * large one document may get. The limits live in one per-thread state: DocumentScope opens and
 * counts, NestingLevel tracks depth, and CreateNested, ReadCounted and SplitText all report to it.
 * Once a limit is passed the refused mark stays set, and the readers stop at their next check. The
 * writers do not touch this state; they append one formatted tag each.
 */
#include "uilib/ribbon/model/ZUVIRibbonInfoTags.h"

#include <algorithm>

namespace ribbon_info_tags
{
namespace
{
struct ReadState
{
    int scopes = 0;
    int depth = 0;
    int objects = 0;
    bool refused = false;
};

// Each thread counts its own document, so reads on two threads do not use up each other's limits.
thread_local ReadState t_state;

// One level deeper for the life of the object; refuses the document past the deepest level.
class NestingLevel
{
public:
    NestingLevel() { ++t_state.depth; }
    ~NestingLevel() { --t_state.depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool Allowed() const
    {
        // A depth equal to MaxNestingDepth still passes; the next level refuses the whole
        // document, not just this element.
        if (t_state.depth > CZUVIBaseRibbonInfo::MaxNestingDepth)
            t_state.refused = true;
        return !t_state.refused;
    }
};
}  // namespace

DocumentScope::DocumentScope()
{
    // Only the outermost scope resets the state. The reset writes 1 into scopes because it
    // overwrites the increment just made.
    if (t_state.scopes++ == 0)
        t_state = ReadState{1, 0, 0, false};
}

DocumentScope::~DocumentScope()
{
    // The refused mark is left alone, so it can still be asked for after the last scope has
    // closed, until a new outermost scope opens.
    --t_state.scopes;
}

bool DocumentScope::Refused()
{
    return t_state.refused;
}

bool DocumentScope::CountObject()
{
    if (++t_state.objects > CZUVIBaseRibbonInfo::MaxDocumentObjects)
        t_state.refused = true;
    return !t_state.refused;
}

XBase* CreateNested(const CString& strItem)
{
    DocumentScope scope;
    NestingLevel level;
    // The level stays open until the object has been created, so objects it creates through this
    // function in turn count as one deeper.
    if (!level.Allowed() || !DocumentScope::CountObject())
        return nullptr;
    return CZUVIBaseRibbonInfo::CreateBaseFromTag(strItem);
}

namespace
{
// Every item counts against the bounds of the document.
void ReadCounted(info_blocks::ListItems& items, const std::function<void(const CString&)>& read)
{
    DocumentScope scope;
    CString strItem;
    // The item is counted before it is read, so the one that passes the limit is fetched but not
    // handed to the reader.
    while (!DocumentScope::Refused() && items.Next(strItem) && DocumentScope::CountObject())
        read(strItem);
}
}  // namespace

void ReadList(CZUVITagManager& tm, LPCTSTR lpszWrapper, LPCTSTR lpszItem,
              const std::function<void(const CString&)>& read)
{
    info_blocks::ListItems items(tm, lpszWrapper, lpszItem);
    if (items.Found())
        ReadCounted(items, read);
}

void ReadItems(const CString& strText, LPCTSTR lpszItem, const std::function<void(const CString&)>& read)
{
    info_blocks::ListItems items(strText, lpszItem);
    ReadCounted(items, read);
}

void Write(CString& strTag, const CString& strElement)
{
    CZUVITagManager::AppendTag(strTag, strElement);
}

void WriteRawText(CString& strTag, LPCTSTR lpszName, const CString& strText)
{
    Write(strTag, CZUVITagManager::FormatTag(lpszName, strText));
}

void WriteText(CString& strTag, LPCTSTR lpszName, const CString& strText)
{
    Write(strTag, CZUVITagManager::FormatStringTag(lpszName, strText));
}

void WriteForcedText(CString& strTag, LPCTSTR lpszName, const CString& strText)
{
    Write(strTag, CZUVITagManager::FormatTag(lpszName, CZUVITagManager::Escape(strText), nullptr, TRUE));
}

void WriteBool(CString& strTag, LPCTSTR lpszName, BOOL value, BOOL defaultValue)
{
    Write(strTag, CZUVITagManager::FormatBool(lpszName, value, defaultValue));
}

void WriteInt(CString& strTag, LPCTSTR lpszName, int value, int defaultValue)
{
    Write(strTag, CZUVITagManager::FormatInt(lpszName, value, defaultValue));
}

void WriteUInt(CString& strTag, LPCTSTR lpszName, UINT value, UINT defaultValue)
{
    Write(strTag, CZUVITagManager::FormatUInt(lpszName, value, defaultValue));
}

void ReadImage(CZUVITagManager& tm, LPCTSTR lpszName, CZUVIBaseInfo::XImage& image)
{
    CString strImage;
    if (tm.CutTag(lpszName, strImage))
        image.m_ID.FromTagOrName(strImage);
}

void WriteImage(CString& strTag, LPCTSTR lpszName, const CZUVIBaseInfo::XImage& image)
{
    info_blocks::WriteNested(strTag, lpszName, image);
}

void ReadID(CZUVITagManager& tm, LPCTSTR lpszName, CZUVIBaseInfo::XID& id)
{
    info_blocks::ReadNested(tm, lpszName, id);
}

void WriteID(CString& strTag, LPCTSTR lpszName, const CZUVIBaseInfo::XID& id)
{
    info_blocks::WriteNested(strTag, lpszName, id);
}

void ReadDWord(CZUVITagManager& tm, LPCTSTR lpszName, DWORD& value)
{
    // DWORD and UINT are distinct types in C++, so the value goes through a local; a missing tag
    // leaves the caller's value alone.
    UINT nValue = 0;
    if (tm.ReadUInt(lpszName, nValue))
        value = nValue;
}

void ReadClamped(CZUVITagManager& tm, LPCTSTR lpszName, int& value, int nMin, int nMax, int nFallback)
{
    value = nFallback;
    tm.ReadInt(lpszName, value);
    // The fallback is clamped too. With a range of 0 to 10, a tag of 25 gives 10 and a fallback of
    // -1 gives 0. nMin must not exceed nMax.
    value = std::clamp(value, nMin, nMax);
}

// With a comma as separator, "a,,b" gives "a", an empty piece and "b" when empty pieces are kept,
// otherwise "a" and "b".
std::vector<CString> SplitText(const CString& strText, wchar_t separator, bool bTrim, bool bKeepEmpty)
{
    DocumentScope scope;
    std::vector<CString> pieces;
    if (strText.IsEmpty())
        return pieces;
    int nStart = 0;
    for (;;)
    {
        const int nEnd = strText.Find(separator, nStart);
        CString strPiece = strText.Mid(nStart, (nEnd < 0 ? strText.GetLength() : nEnd) - nStart);
        if (bTrim)
            strPiece.Trim();
        // Trimming comes first, so a piece of blanks counts as empty. A dropped piece is not
        // counted against the document.
        if ((bKeepEmpty || !strPiece.IsEmpty()) && DocumentScope::CountObject())
            pieces.push_back(strPiece);
        if (nEnd < 0 || DocumentScope::Refused())
            return pieces;
        nStart = nEnd + 1;
    }
}

CString JoinText(const CStringArray& items, LPCTSTR lpszSeparator)
{
    CString strText;
    for (INT_PTR i = 0; i < items.GetSize(); i++)
    {
        if (i > 0)
            strText += lpszSeparator;
        strText += items[i];
    }
    return strText;
}
}  // namespace ribbon_info_tags
