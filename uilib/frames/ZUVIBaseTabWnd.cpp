/*
 * Keeps the ordered tab list and answers questions about single tabs. Index lookups go through
 * TabAt, which turns a bad index into null, so getters answer a neutral value and setters do
 * nothing. The active tab is held as an index, -1 while there is none. A record owns its icon
 * copy, but page windows and the image list are only referred to.
 */
#include "uilib/frames/ZUVIBaseTabWnd.h"

#include "uilib/core/ZUVIGlobalData.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVIBaseTabWnd, CZUVIWnd)

CZUVITabInfo::~CZUVITabInfo()
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

void CZUVIBaseTabWnd::AddTab(CWnd* pWnd, const CString& label, UINT uiImage)
{
    m_arTabs.push_back(std::make_unique<CZUVITabInfo>(pWnd, label, uiImage));
    // Applies whenever no tab is active, so also to a tab added after the active one was removed.
    if (m_iActiveTab < 0)
        m_iActiveTab = 0;
}

CZUVITabInfo* CZUVIBaseTabWnd::TabAt(int nTab) const
{
    return nTab >= 0 && nTab < GetTabsNum() ? m_arTabs[size_t(nTab)].get() : nullptr;
}

void CZUVIBaseTabWnd::SetActiveTab(int nTab)
{
    if (TabAt(nTab) != nullptr)
        m_iActiveTab = nTab;
}

CWnd* CZUVIBaseTabWnd::GetActiveWnd() const
{
    const CZUVITabInfo* pTab = TabAt(m_iActiveTab);
    return pTab != nullptr ? pTab->m_pWnd : nullptr;
}

BOOL CZUVIBaseTabWnd::GetTabLabel(int nTab, CString& label) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    label = pTab->m_strText;
    return TRUE;
}

UINT CZUVIBaseTabWnd::GetTabIcon(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_uiIcon : UINT(-1);
}

COLORREF CZUVIBaseTabWnd::GetTabBkColor(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_clrBack : COLORREF(-1);
}

void CZUVIBaseTabWnd::SetTabBkColor(int nTab, COLORREF color)
{
    if (CZUVITabInfo* pTab = TabAt(nTab))
        pTab->m_clrBack = color;
}

BOOL CZUVIBaseTabWnd::GetTabCloseButton(int nTab, CRect& rect, BOOL& bHot, BOOL& bPressed) const
{
    rect.SetRectEmpty();
    // This base tracks neither hover nor press, so both answers stay FALSE.
    bHot = bPressed = FALSE;
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !pTab->m_bVisible)
        return FALSE;
    rect = pTab->m_rectClose;
    return TRUE;
}

COLORREF CZUVIBaseTabWnd::GetActiveTabColor() const
{
    return m_clrActiveTabBk == COLORREF(-1) ? ZUVIGlobalData.windowColor : m_clrActiveTabBk;
}

COLORREF CZUVIBaseTabWnd::GetActiveTabTextColor() const
{
    return m_clrActiveTabFg == COLORREF(-1) ? ZUVIGlobalData.windowTextColor : m_clrActiveTabFg;
}

HICON CZUVIBaseTabWnd::GetTabHicon(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_hIcon : nullptr;
}

void CZUVIBaseTabWnd::SetTabHicon(int nTab, HICON hIcon)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return;
    // The old copy goes before the new one is made, so hIcon must not be the handle GetTabHicon
    // gave for this tab. The caller keeps its own icon.
    if (pTab->m_hIcon != nullptr)
        ::DestroyIcon(pTab->m_hIcon);
    pTab->m_hIcon = hIcon != nullptr ? ::CopyIcon(hIcon) : nullptr;
}

CImageList* CZUVIBaseTabWnd::GetImageList() const
{
    return m_hImageList != nullptr ? CImageList::FromHandle(m_hImageList) : nullptr;
}

BOOL CZUVIBaseTabWnd::SetImageList(HIMAGELIST hImageList)
{
    int cx = 0, cy = 0;
    // Asking for the icon size doubles as the test of the handle; on failure the previous list and
    // size stay.
    if (hImageList == nullptr || !::ImageList_GetIconSize(hImageList, &cx, &cy))
        return FALSE;
    m_hImageList = hImageList;
    m_sizeImage = CSize(cx, cy);
    return TRUE;
}
