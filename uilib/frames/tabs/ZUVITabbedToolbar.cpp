/*
 * Hosts other toolbars as pages of a child tab window and derives the bar's size from that window.
 * OnCreate makes the tab window, so AddTab works only after creation; it moves a toolbar into the
 * tab window and ends in RecalcLayout. RecalcLayout fits the tab window to its largest page and
 * makes the surrounding frame lay itself out, while CalcFixedLayout just measures the tab window
 * as it stands.
 */
#include "uilib/frames/tabs/ZUVITabbedToolbar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

IMPLEMENT_DYNCREATE(CZUVITabbedToolbar, CZUVIToolBar)

namespace tabbed_toolbar
{
constexpr UINT kTabWndId = 101;
// The bar style bit of a bar that may float, and the window style bits a tabbed toolbar drops.
constexpr DWORD kFloatingStyle = 0x400000;
constexpr DWORD kDroppedStyle = 0x5500;
constexpr DWORD kCanFloat = 0x1;
}  // namespace tabbed_toolbar

BEGIN_MESSAGE_MAP(CZUVITabbedToolbar, CZUVIToolBar)
ON_WM_CREATE()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CZUVITabbedToolbar::CZUVITabbedToolbar()
{
    m_cxLeftBorder = m_cyTopBorder = m_cxRightBorder = m_cyBottomBorder = 0;
}

CZUVITabbedToolbar::~CZUVITabbedToolbar()
{
    delete m_pTabWnd;
}

BOOL CZUVITabbedToolbar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return Create(pParentWnd, dwStyle, nID, GetControlBarStyle());
}

BOOL CZUVITabbedToolbar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwControlBarStyle)
{
    // Alignment is read before the mask below drops bits from dwStyle. A control-bar style of 0x5
    // contains 0x1 and so adds 0x400000 to the window style; 0x4 does not.
    SetCurrentAlignment(dwStyle & AlignAny);
    DWORD dwWindowStyle = dwStyle & ~tabbed_toolbar::kDroppedStyle;
    if ((dwControlBarStyle & tabbed_toolbar::kCanFloat) != 0)
        dwWindowStyle |= tabbed_toolbar::kFloatingStyle;
    LPCTSTR lpszClass = ZUVIGlobalData.RegisterWindowClass(_T("ZUVITabbedToolBar"));
    return CZUVIControlBar::Create(lpszClass, dwWindowStyle, CRect(), pParentWnd, nID, dwControlBarStyle);
}

int CZUVITabbedToolbar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTabWnd = new CZUVITabWnd;
    if (!m_pTabWnd->Create(CZUVITabWnd::STYLE_3D, CRect(), this, tabbed_toolbar::kTabWndId,
                           CZUVIBaseTabWnd::LOCATION_TOP, FALSE))
    {
        delete m_pTabWnd;
        // Both OnNcDestroy and the destructor delete m_pTabWnd, so a stale pointer here would be
        // freed twice.
        m_pTabWnd = nullptr;
        return -1;
    }
    m_pTabWnd->EnableAutoDestroy(FALSE);
    m_pTabWnd->HideSingleTab(FALSE);
    m_pTabWnd->SetWrapOption(FALSE);
    m_pTabWnd->EnableTabReorder(FALSE);
    return 0;
}

void CZUVITabbedToolbar::OnNcDestroy()
{
    CZUVIToolBar::OnNcDestroy();
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
}

BOOL CZUVITabbedToolbar::AddTab(CZUVIToolBar* pNewBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr || pNewBar == nullptr)
        return FALSE;
    pNewBar->SetParent(m_pTabWnd);
    CFrameWnd* pTopFrame = GetTopLevelFrame();
    pNewBar->SetOwner(pTopFrame);
    CString label;
    // The label is the toolbar's window text at this moment, so the text has to be set before the
    // toolbar is added.
    pNewBar->GetWindowText(label);
    pNewBar->SetBarStyle(pNewBar->GetBarStyle() & ~tabbed_toolbar::kFloatingStyle);
    m_pTabWnd->AddTab(pNewBar, label, UINT(-1), bDetachable);
    const int nTab = m_pTabWnd->GetTabsNum() - 1;
    if (bActivate)
        m_pTabWnd->SetActiveTab(nTab);
    m_pTabWnd->ShowTab(nTab, bVisible, TRUE, FALSE);
    RecalcLayout();
    return TRUE;
}

CSize CZUVITabbedToolbar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr)
        return CSize(0, 0);
    CRect rectTabs;
    m_pTabWnd->GetWindowRect(rectTabs);
    CRect rectInside;
    // rectInside starts empty, so insets taken off it make its size negative and the subtraction
    // adds them: 2 on each side gives a width of -4, and a 200 wide tab window reports 204.
    CalcInsideRect(rectInside, bHorz);
    return CSize(rectTabs.Width() - rectInside.Width(), rectTabs.Height() - rectInside.Height());
}

void CZUVITabbedToolbar::RecalcLayout()
{
    if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr)
    {
        const CSize sizePage = m_pTabWnd->GetMaxWindowSize();
        const int nBorder = m_pTabWnd->GetTabBorderSize();
        const int nTabsHeight = m_pTabWnd->GetTabsHeight();
        CRect rectOld;
        // The old width is needed for StretchBy, so it is measured before the resize. A 200x24
        // page with border 1 and tabs 20 high gives 202x48; from an old width of 150 the bar
        // stretches by 52.
        m_pTabWnd->GetWindowRect(rectOld);
        const int cx = sizePage.cx + 2 * nBorder;
        const int cy = sizePage.cy + 2 * nBorder + nTabsHeight + 2;
        m_pTabWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pTabWnd->RecalcLayout();
        StretchBy(cx - rectOld.Width());
        if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
            pMiniFrame->RecalcLayout();
        else if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout(TRUE);
    }
    CZUVIToolBar::RecalcLayout();
}
