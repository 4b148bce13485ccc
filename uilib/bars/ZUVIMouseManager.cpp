#include "uilib/bars/ZUVIMouseManager.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"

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
    m_dblClickCommands.RemoveAll();
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; ++i)
    {
        int nViewID = 0;
        UINT nCommandID = 0;
        ar >> nViewID >> nCommandID;
        m_dblClickCommands.SetAt(nViewID, nCommandID);
    }
}

UINT CZUVIMouseManager::GetViewDblClickCommand(int nViewID) const
{
    UINT nCommandID = 0;
    m_dblClickCommands.Lookup(nViewID, nCommandID);
    return nCommandID;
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
