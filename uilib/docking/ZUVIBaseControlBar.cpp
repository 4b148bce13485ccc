#include "uilib/docking/ZUVIBaseControlBar.h"

#include "uilib/frames/ZUVIBaseTabWnd.h"

IMPLEMENT_DYNCREATE(CZUVIBaseControlBar, CZUVIWnd)

BOOL CZUVIBaseControlBar::IsDocked() const
{
    return GetParentMiniFrame() == nullptr;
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
    m_dwBarStyle = (m_dwBarStyle & ~AlignAny) | (dwAlignment & AlignAny);
}

CZUVIMiniFrameWnd* CZUVIBaseControlBar::GetParentMiniFrame() const
{
    return nullptr;
}
