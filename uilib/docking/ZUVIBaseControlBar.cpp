/*
 * Works out where a docking bar sits and whether it shows, and keeps its visibility between
 * sessions. Docked or floating is not a stored flag in this class: it follows from a walk up the
 * parent windows, so it changes as soon as the bar gets another parent. Visibility has two
 * sources, the window's own style and m_bRecentVisibleState, which Serialize and LoadState fill
 * and IsBarVisible returns while a dock state is being restored. Loading itself shows or hides no
 * window.
 */
#include "uilib/docking/ZUVIBaseControlBar.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVILibraryNames.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/frames/ZUVIBaseTabWnd.h"

IMPLEMENT_DYNCREATE(CZUVIBaseControlBar, CZUVIWnd)

namespace
{
constexpr LPCTSTR kBaseBarStatePrefix = L"ZUVIBaseControlBar";
constexpr LPCTSTR kBaseBarVisibleValue = L"IsVisible";
}  // namespace

BOOL CZUVIBaseControlBar::IsDocked() const
{
    const CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    return pMiniFrame == nullptr || pMiniFrame->GetBar() == nullptr;
}

BOOL CZUVIBaseControlBar::IsTabbed() const
{
    return DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, GetParent()) != nullptr;
}

BOOL CZUVIBaseControlBar::CanFloat() const
{
    return (m_dwControlBarStyle & CanFloatBit) != 0;
}

void CZUVIBaseControlBar::SetCurrentAlignment(DWORD dwAlignment)
{
    // The mask on both sides keeps stray bits out: 0x2200 set to 0x8000 becomes 0x8200, with the
    // border bit 0x0200 kept.
    m_dwBarStyle = (m_dwBarStyle & ~AlignAny) | (dwAlignment & AlignAny);
}

CZUVIMiniFrameWnd* CZUVIBaseControlBar::GetParentMiniFrame() const
{
    // The walk needs a live window, as GetParent works on the handle; a bar without one gets null
    // and so counts as docked.
    for (CWnd* pWnd = GetSafeHwnd() != nullptr ? GetParent() : nullptr; pWnd != nullptr; pWnd = pWnd->GetParent())
    {
        if (auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pWnd))
            return pMiniFrame;
    }
    return nullptr;
}

BOOL CZUVIBaseControlBar::IsBarVisible() const
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    if (CZUVIDockManager::s_bRestoringDockState)
        return m_bRecentVisibleState;
    // Tests the bar's own style bit rather than IsWindowVisible, so a shown bar inside a hidden
    // parent is still saved as visible.
    return (GetStyle() & WS_VISIBLE) != 0;
}

void CZUVIBaseControlBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(GetCurrentAlignment()) << BOOL(IsBarVisible() ? 1 : 0);
        return;
    }
    DWORD dwAlignment = 0;
    ar >> dwAlignment >> m_bRecentVisibleState;
    m_dwBarStyle |= dwAlignment & AlignAny;
}

CString CZUVIBaseControlBar::BarStateKey(LPCTSTR lpszSectionPath, LPCTSTR lpszPrefix, int nIndex, UINT uiID) const
{
    const int nID = uiID == UINT(-1) ? GetDlgCtrlID() : int(uiID);
    CString key;
    // The id is decimal and the index hexadecimal: id 5 ends the key in "-5" for index -1 and in
    // "-5a" for index 10.
    if (nIndex == -1)
        key.Format(L"%s%s-%d", lpszSectionPath, lpszPrefix, nID);
    else
        key.Format(L"%s%s-%d%x", lpszSectionPath, lpszPrefix, nID, nIndex);
    return key;
}

BOOL CZUVIBaseControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    const CString section = BuildRegistrySectionPath(ZUVIBaseControlBarsSection, lpszProfileName);
    if (!registry.OpenKey(BarStateKey(section, kBaseBarStatePrefix, nIndex, uiID)))
        return FALSE;
    registry.ReadInt(kBaseBarVisibleValue, m_bRecentVisibleState);
    m_bVisibilityRestored = TRUE;
    return TRUE;
}

BOOL CZUVIBaseControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    const CString section = BuildRegistrySectionPath(ZUVIBaseControlBarsSection, lpszProfileName);
    if (registry.CreateKey(BarStateKey(section, kBaseBarStatePrefix, nIndex, uiID)))
        registry.WriteInt(kBaseBarVisibleValue, IsBarVisible() ? 1 : 0);
    return TRUE;
}
