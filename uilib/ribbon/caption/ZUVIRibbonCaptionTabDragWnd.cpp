/*
 * Measures a document tab, makes a popup of that size and paints the tab into it, so that a drag
 * has a picture to move about. Create comes first, then MoveToCursor as the mouse moves; painting
 * follows from the window's own messages. The tab is only borrowed: the window keeps a plain
 * pointer and lends the tab its own rectangle for each paint.
 */
#include "uilib/ribbon/caption/ZUVIRibbonCaptionTabDragWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"

BEGIN_MESSAGE_MAP(CZUVIRibbonCaptionTabDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace ribbon_caption_tab_drag_wnd
{
CFont* BarFont(const CZUVIRibbonCaptionMDITab& tab)
{
    CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    return pBar != nullptr ? pBar->GetFont() : nullptr;
}
}  // namespace ribbon_caption_tab_drag_wnd

using namespace ribbon_caption_tab_drag_wnd;

BOOL CZUVIRibbonCaptionTabDragWnd::Create(CZUVIRibbonCaptionMDITab* pTab)
{
    CWnd* pHost = pTab != nullptr ? pTab->GetParentWnd() : nullptr;
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return FALSE;
    m_pTab = pTab;
    CSize size;
    {
        // The bar's font is selected first so that the measured size matches what DrawTab later
        // draws with the same font.
        CClientDC dc(pHost);
        CZUVIObjectSelector font(dc, BarFont(*pTab));
        size = pTab->GetRegularSize(&dc);
    }
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(8);
    size += CSize(nMargin, nMargin);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const CString strClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNSHADOW));
    // WS_VISIBLE is left out, so the popup stays hidden until MoveToCursor shows it, and
    // WS_DISABLED keeps it from taking mouse or keyboard input.
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, strClass, _T(""), WS_POPUP | WS_DISABLED, CRect(ptCursor, size),
                    nullptr, 0);
}

void CZUVIRibbonCaptionTabDragWnd::MoveToCursor()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rect;
    GetWindowRect(rect);
    SetWindowPos(&CWnd::wndTopMost, ptCursor.x - rect.Width() / 2, ptCursor.y - rect.Height() / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CZUVIRibbonCaptionTabDragWnd::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    dc.FillRect(rectClient, &ZUVIGlobalData.buttonFaceBrush);
    if (m_pTab != nullptr)
        DrawTab(dc, rectClient);
    CBrush brushFrame(ZUVIGlobalData.buttonShadowColor);
    dc.FrameRect(rectClient, &brushFrame);
}

void CZUVIRibbonCaptionTabDragWnd::DrawTab(CDC& dc, const CRect& rectClient)
{
    CZUVIObjectSelector font(dc, BarFont(*m_pTab));
    // The tab draws at its own rectangle, so it is given the popup's for this one call. Both the
    // rectangle and the drag flag must go back afterwards, or the tab in the bar would keep the
    // popup's coordinates.
    const CRect rectSaved = m_pTab->GetRect();
    m_pTab->SetRect(rectClient);
    m_pTab->SetInDragWindow(TRUE);
    m_pTab->OnDraw(&dc);
    m_pTab->SetInDragWindow(FALSE);
    m_pTab->SetRect(rectSaved);
}
