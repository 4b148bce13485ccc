/*
 * Draws the header of a backstage page: the page's window text as title and, if the theme wants
 * it, a line beneath. The title is indented by PageIndent, which measures the page's child windows
 * once and remembers the result by window handle. The shifted header rectangle is then passed on
 * to DrawHeaderSeparator, so the line starts where the title does.
 */
#include "uilib/ribbon/backstage/ZUVIBackstagePropertySheetCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIBackstagePropertySheetCtrl, CZUVIPropertySheetCtrl)

int CZUVIBackstagePropertySheetCtrl::PageIndent(CWnd& page)
{
    const HWND hPage = page.GetSafeHwnd();
    if (const auto found = m_pageIndents.find(hPage); found != m_pageIndents.end())
        return found->second;
    // The scaled 20 is the upper limit, and the leftmost visible child can only lower it. At a
    // scale of 1, children at 12 and 30 give 12; a child at 30 alone, or no visible child, gives
    // 20.
    int nIndent = ZUVIGlobalUtils.ScaleForDpi(20);
    for (HWND hChild = ::GetWindow(hPage, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(hChild))
            continue;
        CRect rect;
        ::GetWindowRect(hChild, rect);
        page.ScreenToClient(rect);
        nIndent = std::min<int>(nIndent, rect.left);
    }
    m_pageIndents[hPage] = nIndent;
    return nIndent;
}

void CZUVIBackstagePropertySheetCtrl::OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader)
{
    // An index out of range yields no page. A page whose window does not exist yet is skipped as
    // well, since both title and indent come from that window.
    CPropertyPage* pPage = nPage >= 0 && nPage < GetPageCount() ? GetPage(nPage) : nullptr;
    if (pDC == nullptr || pPage == nullptr || pPage->GetSafeHwnd() == nullptr)
        return;
    CString strTitle;
    pPage->GetWindowText(strTitle);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    int nTitleHeight = 0;
    {
        CZUVIObjectSelector font(*pDC, ZUVIGlobalData.largeFont.GetSafeHandle());
        CZUVITextColorSelector color(*pDC, pTheme->GetBackstagePageTextColor());
        CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
        rectHeader.left += PageIndent(*pPage);
        rectHeader.OffsetRect(0, 1);
        pDC->DrawText(strTitle, rectHeader, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        // An empty title has no height of its own; measuring "W" instead keeps the line where it
        // would be under a real title.
        nTitleHeight = pDC->GetTextExtent(strTitle.IsEmpty() ? CString(L"W") : strTitle).cy;
    }
    if (!ZUVIGlobalData.IsHighContrastMode() && pTheme->IsListBoxSeparatorLine(&GetNavigationList()))
        DrawHeaderSeparator(*pDC, rectHeader, nTitleHeight);
}

void CZUVIBackstagePropertySheetCtrl::DrawHeaderSeparator(CDC& dc, const CRect& rectHeader, int nTitleHeight)
{
    // The title is centred vertically, so its lower edge is half its height below the middle. A
    // rectangle from 0 to 40 and a title 20 high put the line at 20 + 10 = 30.
    const int y = (rectHeader.top + rectHeader.bottom) / 2 + nTitleHeight / 2;
    const CRect rectLine(rectHeader.left, y, rectHeader.right, y + 1);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (pTheme->IsControlSeparatorDrawnByTheme())
    {
        pTheme->OnDrawControlSeparator(&dc, nullptr, rectLine, TRUE);
        return;
    }
    // The pen is declared before its selector, so it is deselected before it is deleted.
    CPen pen(PS_SOLID, 1, ZUVIGlobalData.buttonShadowColor);
    CZUVIObjectSelector selectPen(dc, pen.GetSafeHandle());
    dc.MoveTo(rectLine.left, y);
    dc.LineTo(rectLine.right, y);
}
