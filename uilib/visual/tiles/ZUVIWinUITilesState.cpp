// The tile surface's arrangement in the registry: its whole description, in compact form, as the
// string value "CustomizationData". The value can be edited by anyone who can write the user's
// registry, so a stored text is checked whole before any of it replaces the surface.
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

#include <memory>
#include <vector>

namespace winuitilesstate
{
constexpr LPCTSTR kValueName = L"CustomizationData";

CString KeyPath(LPCTSTR lpszProfileName, int id, int subId)
{
    const CString section = BuildRegistrySectionPath(ZUVIWinUITilesName, lpszProfileName);
    CString key;
    if (subId == -1)
        key.Format(L"%sZUVIWinUITiles-%d", LPCTSTR(section), id);
    else
        key.Format(L"%sZUVIWinUITiles-%d%x", LPCTSTR(section), id, subId);
    return key;
}

// Every element opened is closed, in order, and nothing but blanks stands outside them.
bool IsWellFormed(const CString& text)
{
    std::vector<CString> open;
    int at = 0;
    const int length = text.GetLength();
    while (at < length)
    {
        const int start = text.Find(L'<', at);
        if (start < 0)
            return open.empty() && text.Mid(at).Trim().IsEmpty();
        if (open.empty() && !text.Mid(at, start - at).Trim().IsEmpty())
            return false;
        const int end = text.Find(L'>', start);
        if (end < 0)
            return false;
        const CString name = text.Mid(start + 1, end - start - 1);
        if (name.IsEmpty())
            return false;
        if (name[0] != L'/')
        {
            open.push_back(name);
        }
        else
        {
            if (open.empty() || open.back() != name.Mid(1))
                return false;
            open.pop_back();
        }
        at = end + 1;
    }
    return open.empty();
}

// The record of a stored text; null when the text is not a whole tile-view description.
std::unique_ptr<CZUVIVisualInfoTiles::XElementWinUITiles> ReadArrangement(const CString& text)
{
    if (!IsWellFormed(text))
        return nullptr;
    CZUVITagManager tm(text);
    CString kind;
    if (!tm.ReadRawString(L"ELEMENT_NAME", kind) || kind != L"WinUITiles")
        return nullptr;
    auto pRecord = std::make_unique<CZUVIVisualInfoTiles::XElementWinUITiles>();
    if (!pRecord->FromTag(text) || !pRecord->HasSaneValues())
        return nullptr;
    return pRecord;
}
}  // namespace winuitilesstate

BOOL CZUVIWinUITiles::SaveState(LPCTSTR lpszProfileName, int id, int subId)
{
    const CString key = winuitilesstate::KeyPath(lpszProfileName, id == -1 ? int(m_nID) : id, subId);
    // The description lists the tiles as they stand.
    m_arTiles = GetDisplayOrder();
    CZUVIVisualInfo info;
    CZUVIVisualCollector collector(info, CZUVIVisualCollector::CollectAll);
    const std::unique_ptr<CZUVIVisualInfo::XElement> pElement(collector.CollectElement(*this));
    if (pElement == nullptr)
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(key))
        return FALSE;
    const BOOL bFormatted = CZUVITagManager::IsFormattedOutput();
    CZUVITagManager::SetFormattedOutput(FALSE);
    CString text;
    pElement->ToTag(text);
    CZUVITagManager::SetFormattedOutput(bFormatted);
    return registry.WriteString(winuitilesstate::kValueName, text);
}

BOOL CZUVIWinUITiles::LoadState(LPCTSTR lpszProfileName, int id, int subId)
{
    const CString key = winuitilesstate::KeyPath(lpszProfileName, id == -1 ? int(m_nID) : id, subId);
    CString text;
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(key) || !registry.ReadString(winuitilesstate::kValueName, text) || text.IsEmpty())
            return FALSE;
    }
    const auto pRecord = winuitilesstate::ReadArrangement(text);
    if (pRecord == nullptr)
        return FALSE;
    // The arrangement replaces the content; where the surface stands and its id stay its own.
    const CZUVIRect rect = m_rect;
    const UINT nID = m_nID;
    RemoveAll();
    CZUVIVisualInfo info;
    CZUVIVisualConstructor constructor(info);
    constructor.ApplyElement(*this, *pRecord);
    m_nID = nID;
    SetRect(rect);
    return TRUE;
}
