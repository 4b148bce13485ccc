/*
 * Walks the items of a list block by cutting them one after another from a tag manager of its own;
 * a missing block yields no items.
 */
#include "uilib/core/xml/ZUVIInfoBlocks.h"

namespace info_blocks
{
ListItems::ListItems(CZUVITagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem) : m_lpszItem(lpszItem)
{
    CString strList;
    m_bFound = tm.CutTag(lpszList, strList) != FALSE;
    m_items.SetBuffer(strList);
}

ListItems::ListItems(const CString& strList, LPCTSTR lpszItem) : m_items(strList), m_lpszItem(lpszItem) {}

bool ListItems::Next(CString& strItem)
{
    return m_items.CutTag(m_lpszItem, strItem) != FALSE;
}
}  // namespace info_blocks
