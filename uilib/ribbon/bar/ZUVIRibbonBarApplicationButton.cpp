// The bar's side of the application button: asking the frame before the application menu or the
// backstage view opens, and the deferred opening of a pinned document.
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"

BOOL CZUVIRibbonBar::CanShowBackstageView()
{
    if (GetParent() != nullptr && GetParent()->IsKindOf(RUNTIME_CLASS(CDialog)))
        return FALSE;
    CFrameWnd* pFrame = GetTopLevelFrame();
    return pFrame == nullptr || pFrame->SendMessage(RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW) == 0;
}

BOOL CZUVIRibbonBar::CanShowMainPanel()
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    return pFrame == nullptr || pFrame->SendMessage(RUVO_ON_BEFORE_RIBBON_MAIN_PANEL) == 0;
}

void CZUVIRibbonBar::OpenPinnedFile(LPCTSTR lpszPath)
{
    m_strPinnedFilePath = lpszPath != nullptr ? lpszPath : L"";
    if (GetSafeHwnd() != nullptr)
        PostMessage(RUVO_OPEN_PINNED_FILE);
}
