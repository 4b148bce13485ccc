/*
 * Lists each control bar window from its creation to its destruction, and stores the bar's recent
 * docked and floating places in the registry. Loading and saving both handle this class's own key
 * first and then pass the same profile, index and id to the base class, which keeps the visibility
 * under a key of its own. The values read go into members only; nothing here moves or docks the
 * window.
 */
#include "uilib/docking/ZUVIControlBar.h"

#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIControlBar, CZUVIBaseControlBar)

std::vector<CZUVIControlBar*> CZUVIControlBar::s_allBars;

BEGIN_MESSAGE_MAP(CZUVIControlBar, CZUVIBaseControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr LPCTSTR kControlBarStatePrefix = L"ZUVIControlBar";
}

int CZUVIControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Listed after the base class has succeeded, so a window whose creation fails there never
    // enters the list.
    s_allBars.push_back(this);
    return 0;
}

void CZUVIControlBar::OnDestroy()
{
    // The list holds plain pointers, so the entry must go while the object still exists; a bar
    // that isn't listed changes nothing.
    s_allBars.erase(std::remove(s_allBars.begin(), s_allBars.end(), this), s_allBars.end());
    CZUVIBaseControlBar::OnDestroy();
}

BOOL CZUVIControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        // The inner block ends this provider before the base class makes its own for the second
        // key.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        // Without this key the base state isn't read either, so the restored flag of the base
        // class stays as it was.
        if (!registry.OpenKey(BarStateKey(section, kControlBarStatePrefix, nIndex, uiID)))
            return FALSE;
        registry.ReadRect(L"RectRecentFloat", m_rectRecentFloatingRect);
        registry.ReadRect(L"RectRecentDocked", m_rectRecentDocked);
        registry.ReadDWord(L"RecentFrameAlignment", m_dwRecentAlignmentToFrame);
        registry.ReadInt(L"RecentRowIndex", m_nRecentRowIndex);
        registry.ReadInt(L"IsFloating", m_bRecentFloatingState);
        registry.ReadInt(L"MRUWidth", m_nMRUWidth);
        registry.ReadInt(L"PinState", m_nPinState);
        registry.ReadInt(L"IsMaximized", m_bMaximized);
    }
    return CZUVIBaseControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

BOOL CZUVIControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // Taken from the window's present parents just before writing, so the saved flag tells where
    // the bar is now, not where it was last loaded.
    m_bRecentFloatingState = IsFloating();
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        // A failed write stops the writes that follow; the base state is saved all the same.
        if (registry.CreateKey(BarStateKey(section, kControlBarStatePrefix, nIndex, uiID)))
            WritePlaces(registry, uiID);
    }
    return CZUVIBaseControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CZUVIControlBar::WritePlaces(CZUVIRegistry& registry, UINT uiID) const
{
    // The id is resolved the same way as in BarStateKey, so the stored value matches the number in
    // the key's name.
    return registry.WriteInt(L"ID", uiID == UINT(-1) ? GetDlgCtrlID() : int(uiID)) &&
           registry.WriteRect(L"RectRecentFloat", m_rectRecentFloatingRect) &&
           registry.WriteRect(L"RectRecentDocked", m_rectRecentDocked) &&
           registry.WriteDWord(L"RecentFrameAlignment", m_dwRecentAlignmentToFrame) &&
           registry.WriteInt(L"RecentRowIndex", m_nRecentRowIndex) &&
           registry.WriteInt(L"IsFloating", m_bRecentFloatingState) && registry.WriteInt(L"MRUWidth", m_nMRUWidth) &&
           registry.WriteInt(L"PinState", m_nPinState) && registry.WriteInt(L"IsMaximized", m_bMaximized);
}
