#include "uilib/bars/menus/ZUVIShowAllButton.h"

#include "uilib/bars/managers/ZUVIKeyHelper.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

IMPLEMENT_DYNCREATE(CZUVIShowAllButton, CZUVIToolbarMenuButton)

namespace show_all_button
{
// The text the keyboard manager shows for Ctrl+Down.
CString CtrlDownText()
{
    ACCEL accel = {};
    accel.fVirt = FVIRTKEY | FCONTROL;
    accel.key = VK_DOWN;
    CString strText;
    CZUVIKeyHelper(&accel).Format(strText);
    return strText;
}
}  // namespace show_all_button

SIZE CZUVIShowAllButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL)
{
    return CSize(50, CZUVIVisualManager::GetCurrentManager()->GetShowAllMenuItemsHeight(pDC, sizeDefault));
}

void CZUVIShowAllButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                                BOOL)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rectItem = rect;
    rectItem.DeflateRect(1, 1);
    FillAndFrame(pDC, rectItem, bHighlight, FALSE);
    int nState = 0;
    if ((m_nStyle & (StatePressed | StateChecked)) != 0)
        nState = 1;
    else if (bHighlight)
        nState = 2;
    pTheme->OnDrawShowAllMenuItems(pDC, rectItem, nState);
    if (nState != 0)
        pTheme->OnDrawButtonBorder(pDC, this, rectItem, nState);
}

BOOL CZUVIShowAllButton::OnClick(CWnd*, BOOL bDelay)
{
    auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent);
    if (pPopupBar == nullptr)
        return FALSE;
    if (bDelay)
    {
        if (CZUVIToolBar::s_bShowAllMenusAfterDelay)
            pPopupBar->StartOpenTimer(this, 2);
        return TRUE;
    }
    if (auto* pPopup = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pPopupBar->GetParent()))
        pPopup->ShowAllCommands();
    return TRUE;
}

BOOL CZUVIShowAllButton::OpenMenu(CWnd* pWnd)
{
    return OnClick(pWnd, FALSE);
}

BOOL CZUVIShowAllButton::OnToolHitTest(const CWnd*, TOOLINFO* pTI)
{
    if (pTI == nullptr)
        return FALSE;
    CString strFormat;
    {
        CZUVILocalResource localResource;
        strFormat.LoadString(IDS_ZUVI_EXPAND_ALL);
    }
    CString strText;
    strText.Format(strFormat, LPCTSTR(show_all_button::CtrlDownText()));
    // The tooltip code frees the text it is handed.
    const size_t nChars = size_t(strText.GetLength()) + 1;
    auto* pszText = static_cast<LPWSTR>(::malloc(nChars * sizeof(wchar_t)));
    if (pszText == nullptr)
        return FALSE;
    ::wcscpy_s(pszText, nChars, strText);
    pTI->lpszText = pszText;
    pTI->uId = 0;
    return TRUE;
}
