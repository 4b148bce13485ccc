#pragma once
// What every class of the ribbon description does the same way when it reads or writes its tags:
// lists, image and id records, clamped numbers, and the bounds of one document.

#include "uilib/core/xml/ZUVIInfoBlocks.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ribbon_info_tags
{
using XBase = CZUVIBaseInfo::XBase;

// Opened by every read of a whole document (and of a lone element): the outermost one starts the
// count of nesting and objects afresh.
class DocumentScope
{
public:
    DocumentScope();
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;
    // Whether the document went beyond the bounds of a description.
    static bool Refused();
    // Counts one more object of the document; false (and the document refused) past the bound.
    static bool CountObject();
};

// The object an item names, read from the item; null when it is unknown or nested too deep.
XBase* CreateNested(const CString& strItem);

// Cuts the wrapper and hands each item's text to the reader, in order.
void ReadList(CZUVITagManager& tm, LPCTSTR lpszWrapper, LPCTSTR lpszItem,
              const std::function<void(const CString&)>& read);
void ReadItems(const CString& strText, LPCTSTR lpszItem, const std::function<void(const CString&)>& read);

// Items created by name; an item of a class that does not belong in the list is dropped.
template <class T, class TArray>
void ReadObjects(CZUVITagManager& tm, LPCTSTR lpszWrapper, LPCTSTR lpszItem, TArray& array)
{
    ReadList(tm, lpszWrapper, lpszItem,
             [&array](const CString& strItem)
             {
                 std::unique_ptr<XBase> pBase(CreateNested(strItem));
                 if (auto* pObject = dynamic_cast<T*>(pBase.get()))
                 {
                     pBase.release();
                     array.Add(pObject);
                 }
             });
}

template <class TArray>
void WriteObjects(CString& strTag, LPCTSTR lpszWrapper, LPCTSTR lpszItem, const TArray& array)
{
    info_blocks::WriteList(strTag, lpszWrapper, lpszItem, std::span(array.GetData(), size_t(array.GetSize())));
}

template <class TArray>
void DeleteObjects(TArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); i++)
        delete array[i];
    array.RemoveAll();
}

void Write(CString& strTag, const CString& strElement);
// Typed tags, left out when they hold their default (texts: when empty, unless forced).
void WriteRawText(CString& strTag, LPCTSTR lpszName, const CString& strText);
void WriteText(CString& strTag, LPCTSTR lpszName, const CString& strText);
void WriteForcedText(CString& strTag, LPCTSTR lpszName, const CString& strText);
void WriteBool(CString& strTag, LPCTSTR lpszName, BOOL value, BOOL defaultValue);
void WriteInt(CString& strTag, LPCTSTR lpszName, int value, int defaultValue);
void WriteUInt(CString& strTag, LPCTSTR lpszName, UINT value, UINT defaultValue);
void ReadImage(CZUVITagManager& tm, LPCTSTR lpszName, CZUVIBaseInfo::XImage& image);
void WriteImage(CString& strTag, LPCTSTR lpszName, const CZUVIBaseInfo::XImage& image);
// An id of child tags only.
void ReadID(CZUVITagManager& tm, LPCTSTR lpszName, CZUVIBaseInfo::XID& id);
void WriteID(CString& strTag, LPCTSTR lpszName, const CZUVIBaseInfo::XID& id);
void ReadDWord(CZUVITagManager& tm, LPCTSTR lpszName, DWORD& value);
// A missing tag gives the fallback; a present one is kept within the range.
void ReadClamped(CZUVITagManager& tm, LPCTSTR lpszName, int& value, int nMin, int nMax, int nFallback);
// The pieces between the separators (trimmed, empty ones kept only when asked); a text without
// the separator is one piece, an empty text none.
std::vector<CString> SplitText(const CString& strText, wchar_t separator, bool bTrim, bool bKeepEmpty);
CString JoinText(const CStringArray& items, LPCTSTR lpszSeparator);
}  // namespace ribbon_info_tags
