#pragma once
// The shapes every description (ribbon, visual container) writes its records in: a record nested
// under a tag of its own, and a list block, a wrapper tag holding one item tag per record.

#include "uilib/core/xml/ZUVITagManager.h"

namespace info_blocks
{
// Cuts the tag and reads the record from its text; the record stays as it was without the tag.
template <class TRecord>
void ReadNested(CZUVITagManager& tm, LPCTSTR lpszName, TRecord& record)
{
    CString strRecord;
    if (tm.CutTag(lpszName, strRecord))
        record.FromTag(strRecord);
}

// Cuts the tag and hands read a tag manager over its text, for fields kept outside a record of
// their own; nothing is read without the tag.
template <class TRead>
void ReadFields(CZUVITagManager& tm, LPCTSTR lpszName, TRead read)
{
    CString strFields;
    if (!tm.CutTag(lpszName, strFields))
        return;
    CZUVITagManager fields(strFields);
    read(fields);
}

// The record's text under the tag; nothing when the record writes nothing, unless forced.
template <class TRecord>
void WriteNested(CString& strTag, LPCTSTR lpszName, const TRecord& record, BOOL bForce = FALSE)
{
    CString strRecord;
    record.ToTag(strRecord);
    CZUVITagManager::AppendNestedTag(strTag, lpszName, strRecord, bForce);
}

// The item texts of one list block, in order. Every reader bounds the count its own way.
class ListItems
{
public:
    // The block cut from the record's tags.
    ListItems(CZUVITagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem);
    // The block's own text.
    ListItems(const CString& strList, LPCTSTR lpszItem);

    // Whether the record had the block.
    bool Found() const { return m_bFound; }
    // Cuts the next item; false when none is left.
    bool Next(CString& strItem);

private:
    CZUVITagManager m_items;
    LPCTSTR m_lpszItem;
    bool m_bFound = true;
};

// One item per record of the range of record pointers (an item that would be empty only when
// forced); no block when it holds no item.
template <class TRecords>
void WriteList(CString& strTag, LPCTSTR lpszList, LPCTSTR lpszItem, const TRecords& records, BOOL bForceItems = FALSE)
{
    CString strList;
    for (const auto& pRecord : records)
        WriteNested(strList, lpszItem, *pRecord, bForceItems);
    CZUVITagManager::AppendNestedTag(strTag, lpszList, strList);
}
}  // namespace info_blocks
