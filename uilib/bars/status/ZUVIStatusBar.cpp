#include "uilib/bars/status/ZUVIStatusBar.h"

IMPLEMENT_DYNCREATE(CZUVIStatusBar, CZUVIBaseControlBar)

void CZUVIStatusBar::SetPaneText(int nIndex, LPCTSTR lpszText, BOOL bUpdate)
{
    m_paneTexts[nIndex] = lpszText != nullptr ? lpszText : L"";
    if (bUpdate && GetSafeHwnd() != nullptr)
        Invalidate();
}

CString CZUVIStatusBar::GetPaneText(int nIndex) const
{
    const auto found = m_paneTexts.find(nIndex);
    return found != m_paneTexts.end() ? found->second : CString();
}
