/*
 * Keeps the command that a double click runs in each kind of view, and saves and restores these
 * assignments through the registry. LoadState and SaveState pass the manager itself to the
 * registry as one object under the value "Mouse", whose layout Serialize defines. The names and
 * icons given to AddView are not part of that archive, so they have to be registered again in each
 * run. The constructor also publishes the object through g_pMouseManager.
 */
#include "uilib/bars/ZUVIMouseManager.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/frames/ZUVIRegistrySectionPath.h"

#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CZUVIMouseManager, CObject, 1)

CZUVIMouseManager* g_pMouseManager = nullptr;

namespace
{
constexpr LPCTSTR kMouseManagerValue = L"Mouse";
}

CZUVIMouseManager::CZUVIMouseManager()
{
    g_pMouseManager = this;
}

CZUVIMouseManager::~CZUVIMouseManager()
{
    // A manager created later has taken over the pointer, so an older one must leave it alone.
    if (g_pMouseManager == this)
        g_pMouseManager = nullptr;
}

void CZUVIMouseManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << int(m_dblClickCommands.GetCount());
        for (POSITION pos = m_dblClickCommands.GetStartPosition(); pos != nullptr;)
        {
            int nViewID = 0;
            UINT nCommandID = 0;
            m_dblClickCommands.GetNextAssoc(pos, nViewID, nCommandID);
            ar << nViewID << nCommandID;
        }
        return;
    }
    // Read whole before anything changes: an archive that ends early throws out of here.
    int nCount = 0;
    ar >> nCount;
    std::vector<std::pair<int, UINT>> entries;
    for (int i = 0; i < nCount; ++i)
    {
        int nViewID = 0;
        UINT nCommandID = 0;
        ar >> nViewID >> nCommandID;
        entries.emplace_back(nViewID, nCommandID);
    }
    // The archive replaces the current assignments instead of adding to them; a count of 0 leaves
    // none. A view id that occurs twice keeps its last command.
    m_dblClickCommands.RemoveAll();
    for (const auto& entry : entries)
        m_dblClickCommands.SetAt(entry.first, entry.second);
}

void CZUVIMouseManager::AddView(int nViewID, LPCTSTR lpszName, UINT uiIconID)
{
    // A name registered again gets the new id. Icons are kept by id, so two names with one id
    // share the later icon.
    m_viewsByName[lpszName] = nViewID;
    m_viewIcons.SetAt(nViewID, uiIconID);
}

UINT CZUVIMouseManager::GetDoubleClickCommand(int nViewID) const
{
    // Lookup leaves its output unchanged on a miss, so the 0 set here is the answer for an unknown
    // view.
    UINT nCommandID = 0;
    m_dblClickCommands.Lookup(nViewID, nCommandID);
    return nCommandID;
}

UINT CZUVIMouseManager::GetViewIcon(int nViewID) const
{
    UINT uiIconID = 0;
    m_viewIcons.Lookup(nViewID, uiIconID);
    return uiIconID;
}

int CZUVIMouseManager::GetViewIdByName(LPCTSTR lpszName) const
{
    const auto found = m_viewsByName.find(lpszName);
    return found != m_viewsByName.end() ? found->second : -1;
}

void CZUVIMouseManager::GetViewNames(CStringList& names) const
{
    names.RemoveAll();
    for (const auto& view : m_viewsByName)
        names.AddTail(view.first);
}

void CZUVIMouseManager::SetCommandForDblClick(int nViewID, UINT nCommandID)
{
    if (nCommandID == 0)
        m_dblClickCommands.RemoveKey(nViewID);
    else
        m_dblClickCommands.SetAt(nViewID, nCommandID);
}

BOOL CZUVIMouseManager::LoadState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(BuildRegistrySectionPath(L"RUZMouseManager", lpszProfileName)) &&
           registry.ReadObject(kMouseManagerValue, *this);
}

BOOL CZUVIMouseManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(BuildRegistrySectionPath(L"RUZMouseManager", lpszProfileName)) &&
           registry.WriteObject(kMouseManagerValue, *this);
}
