// The description of a user's ribbon customization: hidden, moved and renamed tabs and groups, and
// the user's own tabs and groups.
#include "uilib/ribbon/model/ZUVIRibbonInfoTags.h"

#include <cwchar>

using namespace ribbon_info_tags;

namespace ribbon_customization_info
{
using CInfo = CZUVIRibbonCustomizationInfo;

// Numbers equal to this are not written.
constexpr int NoValue = -111111;

// Customization lists hold objects of one fixed class, made for every item.
template <class T, class TArray>
void ReadFixedObjects(CZUVITagManager& tm, LPCTSTR lpszWrapper, LPCTSTR lpszItem, TArray& array)
{
    // Each item adds one object, even when its text holds none of the expected tags, because the
    // result of FromTag is not tested. The array's owner frees the objects in its destructor.
    ReadList(tm, lpszWrapper, lpszItem,
             [&array](const CString& strItem)
             {
                 auto* pObject = new T;
                 pObject->FromTag(strItem);
                 array.Add(pObject);
             });
}

// nKey starts at 0, so the result is defined even if the read assigns nothing. HasKeysInRange
// refuses 0 as a panel key but accepts it for a tab's index or name.
int ReadKey(CZUVITagManager& item)
{
    int nKey = 0;
    item.ReadInt(L"KEY_MAP", nKey);
    return nKey;
}

// Writes the ITEM name that the ReadList calls below look for, so the two must change together.
void AppendItem(CString& strList, const CString& strItem)
{
    CZUVITagManager::AppendNestedTag(strList, L"ITEM", strItem);
}
}  // namespace ribbon_customization_info

using namespace ribbon_customization_info;

// Missing tags are not an error: the result is TRUE whatever the text holds.
BOOL CZUVIRibbonCustomizationInfo::XCustomElement::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadUInt(L"ID", m_nID);
    tm.ReadString(L"TEXT", m_strName);
    tm.ReadInt(L"IMAGE", m_nCustomIcon);
    return TRUE;
}

// The last argument of each number is the value left out, so ID 0 and icon -1 write no tag while
// icon 0 does. A fresh element must hold that same value, or a missing tag would read back as
// something else.
void CZUVIRibbonCustomizationInfo::XCustomElement::ToTag(CString& strTag) const
{
    WriteUInt(strTag, L"ID", m_nID, 0);
    WriteText(strTag, L"TEXT", m_strName);
    WriteInt(strTag, L"IMAGE", m_nCustomIcon, -1);
}

CZUVIRibbonCustomizationInfo::XCustomPanel::~XCustomPanel()
{
    DeleteObjects(m_arElements);
}

BOOL CZUVIRibbonCustomizationInfo::XCustomPanel::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The list is read before the panel's own fields because its elements carry ID and TEXT tags
    // too. A panel with ID 0 writes no ID of its own, and a search for one could then meet an
    // element's.
    ReadFixedObjects<XCustomElement>(tm, L"ELEMENTS", L"ELEMENT", m_arElements);
    ReadDWord(tm, L"ID", m_dwID);
    tm.ReadInt(L"KEY", m_nKey);
    tm.ReadString(L"TEXT", m_strName);
    tm.ReadInt(L"INDEX", m_nIndex);
    ReadDWord(tm, L"ORIGINAL", m_dwOriginal);
    return TRUE;
}

void CZUVIRibbonCustomizationInfo::XCustomPanel::ToTag(CString& strTag) const
{
    WriteUInt(strTag, L"ID", m_dwID, 0);
    WriteInt(strTag, L"KEY", m_nKey, 0);
    WriteText(strTag, L"TEXT", m_strName);
    WriteInt(strTag, L"INDEX", m_nIndex, -1);
    // Here 0xFFFFFFFF, the stored form of -1, is the value left out; an original of 0 is written.
    WriteUInt(strTag, L"ORIGINAL", m_dwOriginal, 0xFFFFFFFF);
    WriteObjects(strTag, L"ELEMENTS", L"ELEMENT", m_arElements);
}

CZUVIRibbonCustomizationInfo::XCustomCategory::~XCustomCategory()
{
    // The tab owns its panels, and each panel's destructor frees its elements in turn.
    DeleteObjects(m_arPanels);
}

BOOL CZUVIRibbonCustomizationInfo::XCustomCategory::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Panels have KEY and TEXT tags as well, so they are read before the tab's own.
    ReadFixedObjects<XCustomPanel>(tm, L"PANELS", L"PANEL", m_arPanels);
    ReadDWord(tm, L"CONTEXT", m_dwContextID);
    tm.ReadInt(L"KEY", m_nKey);
    tm.ReadString(L"TEXT", m_strName);
    return TRUE;
}

void CZUVIRibbonCustomizationInfo::XCustomCategory::ToTag(CString& strTag) const
{
    WriteUInt(strTag, L"CONTEXT", m_dwContextID, 0);
    WriteInt(strTag, L"KEY", m_nKey, 0);
    WriteText(strTag, L"TEXT", m_strName);
    WriteObjects(strTag, L"PANELS", L"PANEL", m_arPanels);
}

CZUVIRibbonCustomizationInfo::XDataCategory::~XDataCategory()
{
    DeleteObjects(m_arCustom);
}

// An index item without its position is dropped: a position is what it is for.
BOOL CZUVIRibbonCustomizationInfo::XDataCategory::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Nested panels write INDEX tags, the name this type also uses for its list of positions, so
    // the user's tabs are read first.
    ReadFixedObjects<XCustomCategory>(tm, L"CUSTOM", L"CATEGORY", m_arCustom);
    ReadList(tm, L"HIDDEN", L"ITEM",
             [this](const CString& strItem) { m_arHidden.Add(int(std::wcstol(strItem, nullptr, 10))); });
    ReadList(tm, L"INDEX", L"ITEM",
             [this](const CString& strItem)
             {
                 CZUVITagManager item(strItem);
                 int nIndex = 0;
                 const int nKey = ReadKey(item);
                 if (item.ReadInt(L"VALUE", nIndex))
                     m_mapIndexes.SetAt(nKey, nIndex);
             });
    ReadList(tm, L"NAMES", L"ITEM",
             [this](const CString& strItem)
             {
                 CZUVITagManager item(strItem);
                 CString strName;
                 const int nKey = ReadKey(item);
                 // Unlike a position, a name is optional: without VALUE the key is still stored,
                 // with an empty name.
                 item.ReadString(L"VALUE", strName);
                 m_mapNames.SetAt(nKey, strName);
             });
    return TRUE;
}

void CZUVIRibbonCustomizationInfo::XDataCategory::ToTag(CString& strTag) const
{
    CString strHidden;
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); i++)
    {
        CString strValue;
        if (m_arHidden[i] != NoValue)
            strValue.Format(L"%d", m_arHidden[i]);
        AppendItem(strHidden, strValue);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"HIDDEN", strHidden);

    CString strIndexes;
    for (POSITION pos = m_mapIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nIndex = 0;
        m_mapIndexes.GetNextAssoc(pos, nKey, nIndex);
        CString strItem;
        WriteInt(strItem, L"KEY_MAP", nKey, NoValue);
        // Key 5 at position 2 writes KEY_MAP 5 and VALUE 2. An index equal to NoValue writes no
        // VALUE, and FromTag then drops the item.
        WriteInt(strItem, L"VALUE", nIndex, NoValue);
        AppendItem(strIndexes, strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"INDEX", strIndexes);

    CString strNames;
    for (POSITION pos = m_mapNames.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CString strName;
        m_mapNames.GetNextAssoc(pos, nKey, strName);
        CString strItem;
        WriteInt(strItem, L"KEY_MAP", nKey, NoValue);
        WriteText(strItem, L"VALUE", strName);
        AppendItem(strNames, strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"NAMES", strNames);
    WriteObjects(strTag, L"CUSTOM", L"CATEGORY", m_arCustom);
}

CZUVIRibbonCustomizationInfo::XDataPanel::~XDataPanel()
{
    // The map frees its pairs but not the panels they point to, so those are deleted here.
    for (POSITION pos = m_mapCustom.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        XCustomPanel* pPanel = nullptr;
        m_mapCustom.GetNextAssoc(pos, dwKey, pPanel);
        delete pPanel;
    }
}

BOOL CZUVIRibbonCustomizationInfo::XDataPanel::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Read ahead of the INDEX list below, since a stored panel may carry an INDEX tag of its own.
    ReadList(tm, L"CUSTOM", L"ITEM",
             [this](const CString& strItem)
             {
                 CZUVITagManager item(strItem);
                 CString strPanel;
                 const bool bHasPanel = item.CutTag(L"PANEL", strPanel);
                 const DWORD dwKey = DWORD(ReadKey(item));
                 // A panel is made even when PANEL is absent, so the map gets no null from here;
                 // ToTag relies on that.
                 auto* pPanel = new XCustomPanel;
                 if (bHasPanel)
                     pPanel->FromTag(strPanel);
                 // Two items may name the same key: if 131075 comes twice, the first panel is
                 // deleted and the second stays. Without the delete the first would leak, as SetAt
                 // just replaces the pointer.
                 XCustomPanel* pOld = nullptr;
                 if (m_mapCustom.Lookup(dwKey, pOld))
                     delete pOld;
                 m_mapCustom.SetAt(dwKey, pPanel);
             });
    ReadList(tm, L"HIDDEN", L"ITEM",
             [this](const CString& strItem) { m_arHidden.Add(DWORD(std::wcstol(strItem, nullptr, 10))); });
    ReadList(tm, L"INDEX", L"ITEM",
             [this](const CString& strItem)
             {
                 CZUVITagManager item(strItem);
                 int nIndex = 0;
                 const DWORD dwKey = DWORD(ReadKey(item));
                 if (item.ReadInt(L"VALUE", nIndex))
                     m_mapIndexes.SetAt(dwKey, nIndex);
             });
    ReadList(tm, L"NAMES", L"ITEM",
             [this](const CString& strItem)
             {
                 CZUVITagManager item(strItem);
                 CString strName;
                 const DWORD dwKey = DWORD(ReadKey(item));
                 item.ReadString(L"VALUE", strName);
                 m_mapNames.SetAt(dwKey, strName);
             });
    return TRUE;
}

void CZUVIRibbonCustomizationInfo::XDataPanel::ToTag(CString& strTag) const
{
    CString strHidden;
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); i++)
    {
        CString strValue;
        if (m_arHidden[i] != 0xFFFFFFFF)
            strValue.Format(L"%u", UINT(m_arHidden[i]));
        AppendItem(strHidden, strValue);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"HIDDEN", strHidden);

    CString strIndexes;
    for (POSITION pos = m_mapIndexes.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        int nIndex = 0;
        m_mapIndexes.GetNextAssoc(pos, dwKey, nIndex);
        CString strItem;
        // Panel keys are unsigned, so the key left out is 0xFFFFFFFF, where the tab lists use
        // NoValue.
        WriteUInt(strItem, L"KEY_MAP", dwKey, 0xFFFFFFFF);
        WriteInt(strItem, L"VALUE", nIndex, NoValue);
        AppendItem(strIndexes, strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"INDEX", strIndexes);

    CString strNames;
    for (POSITION pos = m_mapNames.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        CString strName;
        m_mapNames.GetNextAssoc(pos, dwKey, strName);
        CString strItem;
        WriteUInt(strItem, L"KEY_MAP", dwKey, 0xFFFFFFFF);
        WriteText(strItem, L"VALUE", strName);
        AppendItem(strNames, strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"NAMES", strNames);

    CString strCustom;
    for (POSITION pos = m_mapCustom.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        XCustomPanel* pPanel = nullptr;
        m_mapCustom.GetNextAssoc(pos, dwKey, pPanel);
        CString strItem, strPanel;
        WriteUInt(strItem, L"KEY_MAP", dwKey, 0xFFFFFFFF);
        // No null test is needed as long as each filler of the map stores real objects, as FromTag
        // and the collector do.
        pPanel->ToTag(strPanel);
        CZUVITagManager::AppendNestedTag(strItem, L"PANEL", strPanel);
        AppendItem(strCustom, strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"CUSTOM", strCustom);
}

CZUVIRibbonCustomizationInfo::CZUVIRibbonCustomizationInfo() : CZUVIBaseRibbonInfo(1, 0) {}

// The length limit is applied before parsing. ZUVI_RIBBON_CUSTOMIZATION and HEADER are required,
// while a missing DATA_CATEGORY or DATA_PANEL just leaves that half as it was. The lists are
// appended to, so read into a fresh object. A FALSE result can come after members are filled, and
// the object should then be discarded.
BOOL CZUVIRibbonCustomizationInfo::FromTag(const CString& strTag)
{
    if (strTag.GetLength() > MaxDocumentLength)
        return FALSE;
    // Made before the first tag manager and alive until the result is computed, so the Refused
    // call at the end still falls within this scope.
    DocumentScope scope;
    CZUVITagManager document(strTag);
    CString strRoot, strHeader, strPart;
    if (!document.CutTag(L"ZUVI_RIBBON_CUSTOMIZATION", strRoot))
        return FALSE;
    CZUVITagManager tm(strRoot);
    if (!tm.CutTag(L"HEADER", strHeader))
        return FALSE;
    CZUVITagManager header(strHeader);
    ReadDWord(header, L"VERSION", m_dwVersion);
    ReadDWord(header, L"VERSION_STAMP", m_dwVersionStamp);
    if (tm.CutTag(L"DATA_CATEGORY", strPart))
        m_DataCategory.FromTag(strPart);
    if (tm.CutTag(L"DATA_PANEL", strPart))
        m_DataPanel.FromTag(strPart);
    // Refused is asked last so that it covers both halves, whose own results are ignored.
    return !DocumentScope::Refused();
}

void CZUVIRibbonCustomizationInfo::ToTag(CString& strTag) const
{
    CString strRoot, strHeader, strPart;
    WriteUInt(strHeader, L"VERSION", m_dwVersion, 0);
    WriteUInt(strHeader, L"VERSION_STAMP", m_dwVersionStamp, 0);
    CZUVITagManager::AppendNestedTag(strRoot, L"HEADER", strHeader);
    m_DataCategory.ToTag(strPart);
    CZUVITagManager::AppendNestedTag(strRoot, L"DATA_CATEGORY", strPart);
    // The ToTag methods append, so without this DATA_PANEL would also contain the tab half.
    strPart.Empty();
    m_DataPanel.ToTag(strPart);
    CZUVITagManager::AppendNestedTag(strRoot, L"DATA_PANEL", strPart);
    CZUVITagManager::AppendNestedTag(strTag, L"ZUVI_RIBBON_CUSTOMIZATION", strRoot);
}
