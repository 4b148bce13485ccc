/*
 * Keeps a list of user tools, each tied to a command id, stores it in the registry and launches a
 * tool through the shell by its id. The manager publishes itself through a global pointer and owns
 * the tools: loading a state or destroying the manager deletes them, so tool pointers kept
 * elsewhere go stale at that point.
 */
#include "uilib/bars/ZUVIUserToolsManager.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"

#include <shellapi.h>

IMPLEMENT_SERIAL(CZUVIUserTool, CObject, 1)

CZUVIUserToolsManager* g_pUserToolsManager = nullptr;

namespace
{
constexpr LPCTSTR kUserToolsValue = L"Tools";
}

void CZUVIUserTool::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The fields are written without names, so the load below has to read them in this same
        // order.
        ar << m_strLabel << m_strCommand << m_strArguments << m_strInitialDirectory << m_uiCmdId;
        return;
    }
    ar >> m_strLabel >> m_strCommand >> m_strArguments >> m_strInitialDirectory >> m_uiCmdId;
}

BOOL CZUVIUserTool::Invoke()
{
    if (m_strCommand.IsEmpty())
        return FALSE;
    CWnd* pMainWnd = AfxGetMainWnd();
    const auto result =
        reinterpret_cast<INT_PTR>(::ShellExecuteW(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr, nullptr,
                                                  m_strCommand, m_strArguments, m_strInitialDirectory, SW_SHOWNORMAL));
    // ShellExecute reports success as a value above 32; lower values are error codes.
    return result > 32;
}

CZUVIUserToolsManager::CZUVIUserToolsManager(UINT uiToolsEntryCmd, UINT uiCmdFirst, UINT uiCmdLast,
                                             CRuntimeClass* pToolClass)
    : m_uiToolsEntryCmd(uiToolsEntryCmd), m_uiCmdFirst(uiCmdFirst), m_uiCmdLast(uiCmdLast), m_pToolClass(pToolClass)
{
    g_pUserToolsManager = this;
}

CZUVIUserToolsManager::~CZUVIUserToolsManager()
{
    DeleteAllTools();
    // A manager constructed later may have taken over the pointer, which must then stay as it is.
    if (g_pUserToolsManager == this)
        g_pUserToolsManager = nullptr;
}

void CZUVIUserToolsManager::DeleteAllTools()
{
    while (!m_tools.IsEmpty())
        delete m_tools.RemoveHead();
}

CZUVIUserTool* CZUVIUserToolsManager::CreateNewTool()
{
    if (m_uiCmdLast < m_uiCmdFirst)
        return nullptr;
    // Distances from the first id are compared, not the ids: for 100 to 102 the distances 0, 1 and
    // 2 are tried and 3 ends the loop. If the range starts above zero, this also stops when the id
    // wraps past the largest UINT.
    for (UINT uiCmdId = m_uiCmdFirst; uiCmdId - m_uiCmdFirst <= m_uiCmdLast - m_uiCmdFirst; ++uiCmdId)
    {
        if (FindTool(uiCmdId) != nullptr)
            continue;
        // The class given to the constructor must derive from CZUVIUserTool and support dynamic
        // creation, as the cast below is unchecked.
        CRuntimeClass* pClass = m_pToolClass != nullptr ? m_pToolClass : RUNTIME_CLASS(CZUVIUserTool);
        auto* pTool = static_cast<CZUVIUserTool*>(pClass->CreateObject());
        pTool->m_uiCmdId = uiCmdId;
        m_tools.AddTail(pTool);
        return pTool;
    }
    return nullptr;
}

CZUVIUserTool* CZUVIUserToolsManager::FindTool(UINT uiCmdId) const
{
    if (uiCmdId < m_uiCmdFirst || uiCmdId > m_uiCmdLast)
        return nullptr;
    for (POSITION pos = m_tools.GetHeadPosition(); pos != nullptr;)
    {
        auto* pTool = static_cast<CZUVIUserTool*>(m_tools.GetNext(pos));
        if (pTool->m_uiCmdId == uiCmdId)
            return pTool;
    }
    return nullptr;
}

BOOL CZUVIUserToolsManager::InvokeTool(UINT uiCmdId)
{
    CZUVIUserTool* pTool = FindTool(uiCmdId);
    return pTool != nullptr && pTool->Invoke();
}

CString CZUVIUserToolsManager::SectionPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZUserToolsManager", lpszProfileName);
}

BOOL CZUVIUserToolsManager::LoadState(LPCTSTR lpszProfileName)
{
    // The old tools go before the key is opened, so a missing key leaves the list empty and
    // returns FALSE.
    DeleteAllTools();
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(SectionPath(lpszProfileName)) &&
           registry.ReadObList(kUserToolsValue, m_tools, RUNTIME_CLASS(CZUVIUserTool));
}

BOOL CZUVIUserToolsManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(SectionPath(lpszProfileName)) && registry.WriteObList(kUserToolsValue, m_tools);
}
