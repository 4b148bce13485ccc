/*
 * Lays out, paints and switches the tabs of one window. RecalcLayout divides the client area into
 * the tab strip and the page area and fills m_tabRects with one rectangle per tab index; painting
 * and hit testing read these rectangles and do not measure again. A change to the tabs, labels or
 * style therefore needs a new RecalcLayout before it shows correctly. A click goes through
 * GetTabFromPoint to SetActiveTab, which swaps the page windows, repaints the strip and then
 * reports the change.
 */
#include "uilib/frames/ZUVITabWnd.h"

#include <algorithm>

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVITabWnd, CZUVIBaseTabWnd)

BEGIN_MESSAGE_MAP(CZUVITabWnd, CZUVIBaseTabWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CZUVITabWnd::Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location, BOOL bCloseBtn)
{
    // Style and location are set before the window exists, because OnSize can arrive during
    // creation and its layout reads both.
    ModifyTabStyle(nStyle);
    m_location = location;
    m_nTabCloseButtonMode = bCloseBtn ? 1 : 0;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(lpszClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                        nID);
}

BOOL CZUVITabWnd::ModifyTabStyle(int nStyle)
{
    // At most one flag ends up set; the two 3D styles leave them all FALSE. Nothing is laid out or
    // repainted here, although the underline style changes the strip's height.
    m_bFlat = nStyle == STYLE_FLAT || nStyle == STYLE_FLAT_SHARED_HORZ_SCROLL;
    m_bStyle4 = nStyle == STYLE_OVERLAPPED_HOT;
    m_bStyle5 = nStyle == STYLE_OVERLAPPED;
    m_bStyle6or7 = nStyle == STYLE_ROUNDED || nStyle == STYLE_ROUNDED_SCROLLED;
    m_bStyle8 = nStyle == STYLE_INDICATOR_BAND;
    m_bStyle9 = nStyle == STYLE_PAGE_INDICATORS;
    m_bStyle10 = nStyle == STYLE_UNDERLINE;
    return TRUE;
}

int CZUVITabWnd::GetExtraHeight() const
{
    return m_bStyle10 ? ZUVIGlobalUtils.ScaleForDpi(6) : 0;
}

int CZUVITabWnd::TabHeight() const
{
    const int textHeight = ZUVIGlobalData.textHeight > 0 ? ZUVIGlobalData.textHeight : 16;
    // At a scale of 1, text 16 high with no larger image gives 16 + 8 = 24, or 30 with the
    // underline style. An image 20 high raises these to 28 and 34.
    return std::max<int>(textHeight, m_sizeImage.cy) + ZUVIGlobalUtils.ScaleForDpi(8) + GetExtraHeight();
}

void CZUVITabWnd::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    // A tabbed pane shows no strip for a single visible tab.
    const int height = m_bHideSingleTab && GetVisibleTabsNum() < 2 ? 0 : TabHeight();
    m_rectTabsArea = client;
    m_rectWndArea = client;
    if (m_location == LOCATION_TOP)
    {
        // The clamp keeps the strip inside a client area that is too low: with 20 pixels for a
        // strip of 24, the strip takes all 20 and the page area is left empty.
        m_rectTabsArea.bottom = std::min(client.bottom, client.top + height);
        m_rectWndArea.top = m_rectTabsArea.bottom;
    }
    else
    {
        m_rectTabsArea.top = std::max(client.top, client.bottom - height);
        m_rectWndArea.bottom = m_rectTabsArea.top;
    }
    CClientDC dc(this);
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    const int padding = ZUVIGlobalUtils.ScaleForDpi(m_nImagePadding);
    int x = m_rectTabsArea.left + ZUVIGlobalUtils.ScaleForDpi(2);
    m_tabRects.clear();
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (!IsTabVisible(i))
        {
            // A hidden tab still gets an entry, so that positions in m_tabRects stay equal to tab
            // indices. The entry is empty, so PtInRect cannot hit it, and x does not advance.
            m_tabRects.emplace_back(x, m_rectTabsArea.top, x, m_rectTabsArea.top);
            continue;
        }
        CString label;
        GetTabLabel(i, label);
        // The label gets two paddings on each side; an icon adds its width and one more padding.
        int width = dc.GetTextExtent(label).cx + 4 * padding;
        if (GetTabIcon(i) != UINT(-1) && m_hImageList != nullptr)
            width += m_sizeImage.cx + padding;
        m_tabRects.emplace_back(x, m_rectTabsArea.top, x + width, m_rectTabsArea.bottom);
        x += width;
    }
    // The page area may have moved, so the active page's window is placed again.
    OnActivateTabPage(m_iActiveTab);
}

BOOL CZUVITabWnd::GetTabRect(int nTab, CRect& rect) const
{
    if (nTab < 0 || nTab >= int(m_tabRects.size()))
    {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = m_tabRects[size_t(nTab)];
    return TRUE;
}

int CZUVITabWnd::GetTabFromPoint(CPoint point) const
{
    for (size_t i = 0; i < m_tabRects.size(); ++i)
    {
        if (m_tabRects[i].PtInRect(point))
            return int(i);
    }
    return -1;
}

void CZUVITabWnd::SetActiveTab(int nTab)
{
    if (TabAt(nTab) == nullptr)
        return;
    // Compared before the base class call, which may update m_iActiveTab. Choosing the tab that is
    // already active still places its page and repaints, but reports no change.
    const BOOL bChanged = nTab != m_iActiveTab;
    CZUVIBaseTabWnd::SetActiveTab(nTab);
    OnActivateTabPage(nTab);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectTabsArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bChanged)
        FireChangeActiveTab(nTab);
}

void CZUVITabWnd::OnActivateTabPage(int nTab)
{
    // Tabs without a live window are skipped. An index that matches no tab, such as -1, hides
    // every page.
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CWnd* pWnd = TabAt(i)->m_pWnd;
        if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
            continue;
        if (i == nTab)
            pWnd->SetWindowPos(nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                               m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            pWnd->ShowWindow(SW_HIDE);
    }
}

void CZUVITabWnd::OnSize(UINT nType, int cx, int cy)
{
    CZUVIBaseTabWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

BOOL CZUVITabWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased so that the strip does not flicker; OnPaint fills it in an
    // off-screen buffer.
    return TRUE;
}

void CZUVITabWnd::OnPaint()
{
    CPaintDC dc(this);
    CZUVIMemDC memDC(dc, m_rectTabsArea);
    CDC& paint = memDC.GetDC();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnEraseTabsArea(&paint, m_rectTabsArea, this);
    CZUVIFontSelector font(paint, &ZUVIGlobalData.regularFont);
    for (int i = 0; i < int(m_tabRects.size()); ++i)
    {
        if (i != m_iActiveTab && IsTabVisible(i))
            pTheme->OnDrawTab(&paint, m_tabRects[size_t(i)], i, FALSE, this);
    }
    // The active tab is drawn after the others so that it can overlap its neighbours, and badges
    // follow so that they lie on top of the tabs.
    if (m_iActiveTab >= 0 && m_iActiveTab < int(m_tabRects.size()) && IsTabVisible(m_iActiveTab))
        pTheme->OnDrawTab(&paint, m_tabRects[size_t(m_iActiveTab)], m_iActiveTab, TRUE, this);
    for (int i = 0; i < int(m_tabRects.size()); ++i)
        OnDrawTabBadge(&paint, i, m_tabRects[size_t(i)]);
}

void CZUVITabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nTab = GetTabFromPoint(point);
    if (nTab >= 0)
        SetActiveTab(nTab);
    CZUVIBaseTabWnd::OnLButtonDown(nFlags, point);
}
