/*
 * Turns an existing child window into the content of a docking pane. SetWrappedWindow adopts the
 * window and settles where the pane may dock, OnSize keeps the window filling the client area, and
 * LoadState and SaveState add the caption to the state the base class keeps. The pane holds a
 * plain pointer to the window and does not delete it here.
 */
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"

#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

IMPLEMENT_DYNCREATE(CZUVIDockingCBWrapper, CZUVIDockingControlBar)

BEGIN_MESSAGE_MAP(CZUVIDockingCBWrapper, CZUVIDockingControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr LPCTSTR kWrapperStatePrefix = L"ZUVIDockingCBWrapper";
constexpr LPCTSTR kWrapperNameValue = L"BarName";
}  // namespace

BOOL CZUVIDockingCBWrapper::SetWrappedWindow(CWnd* pWnd)
{
    // The window must already be created, since it is reparented at once.
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    pWnd->SetParent(this);
    m_pWrappedWnd = pWnd;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pWnd);
    if (pBar == nullptr)
    {
        EnableDocking(m_dwDefaultAlignment);
        return TRUE;
    }
    EnableDocking(pBar->GetEnabledAlignment());
    // Visibility and dock state are copied too, so the pane continues from the bar's last place.
    m_bRecentVisibleState = pBar->GetRecentVisibleState();
    SetRecentDockState(pBar->GetRecentDockState());
    if (auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar))
        m_rectSavedDocked = pControlBar->m_rectSavedDocked;
    return TRUE;
}

void CZUVIDockingCBWrapper::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    // Size messages can arrive while the pane is being created, before a window is wrapped.
    if (m_pWrappedWnd != nullptr && m_pWrappedWnd->GetSafeHwnd() != nullptr)
        m_pWrappedWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CZUVIDockingCBWrapper::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        // The inner scope destroys the provider before the base class loads its own state.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        if (!registry.OpenKey(BarStateKey(section, kWrapperStatePrefix, nIndex, uiID)))
            return FALSE;
        CString strName;
        if (registry.ReadString(kWrapperNameValue, strName) && !strName.IsEmpty() && GetSafeHwnd() != nullptr)
            SetWindowText(strName);
    }
    return CZUVIDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

BOOL CZUVIDockingCBWrapper::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        const CString section = BuildRegistrySectionPath(L"RUZControlBars", lpszProfileName);
        if (registry.CreateKey(BarStateKey(section, kWrapperStatePrefix, nIndex, uiID)))
        {
            CString strName;
            // Without a window an empty name is written, which LoadState later skips.
            if (GetSafeHwnd() != nullptr)
                GetWindowText(strName);
            registry.WriteString(kWrapperNameValue, strName);
        }
    }
    return CZUVIDockingControlBar::SaveState(lpszProfileName, nIndex, uiID);
}
