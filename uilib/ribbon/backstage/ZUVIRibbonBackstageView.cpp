#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_MOUSEWHEEL()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace
{
constexpr int kBackstageWheelNotch = 120;

CZUVIFrameImpl* FrameImplOf(CWnd* pFrame)
{
    if (auto* pSdi = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        return &pSdi->GetFrameImpl();
    if (auto* pMdi = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        return &pMdi->GetFrameImpl();
    return nullptr;
}
}  // namespace

// The view shows its own copy of the panel, as every popup of the ribbon does.
CZUVIRibbonBackstageView::CZUVIRibbonBackstageView(CZUVIRibbonBar* pBar, CZUVIRibbonPanel* pPanel)
    : CZUVIRibbonPanelMenuBar(pPanel), m_pRibbonBar(pBar)
{
}

CWnd* CZUVIRibbonBackstageView::GetFrame() const
{
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return nullptr;
    CWnd* pFrame = m_pRibbonBar->GetParent();
    return pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr ? pFrame : nullptr;
}

void CZUVIRibbonBackstageView::GetRect(CRect& rect) const
{
    rect.SetRectEmpty();
    CWnd* pFrame = GetFrame();
    if (pFrame == nullptr)
        return;
    pFrame->GetClientRect(rect);
    if (!m_pRibbonBar->IsWindowVisible())
        return;
    CRect rectBar;
    m_pRibbonBar->GetWindowRect(rectBar);
    pFrame->ScreenToClient(rectBar);
    rect.top = std::min(int(rect.bottom), int(rectBar.top + m_pRibbonBar->GetBackstageBandRect().bottom));
}

BOOL CZUVIRibbonBackstageView::Create()
{
    CWnd* pFrame = GetFrame();
    if (pFrame == nullptr)
    {
        PostNcDestroy();
        return FALSE;
    }
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_WINDOW + 1));
    CRect rect;
    GetRect(rect);
    if (!CWnd::CreateEx(0, lpszClass, L"", WS_CHILD | WS_VISIBLE, rect, pFrame, UINT(-1)))
        return FALSE;
    // The bar's band appeared while the mode was entered.
    GetRect(rect);
    SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), 0);
    // Esc reaches the view.
    SetFocus();
    return TRUE;
}

int CZUVIRibbonBackstageView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIRibbonPanelMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetBackstageMode(TRUE);
    ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    return 0;
}

void CZUVIRibbonBackstageView::OnDestroy()
{
    SetBackstageMode(FALSE);
    CZUVIRibbonPanelMenuBar::OnDestroy();
}

void CZUVIRibbonBackstageView::SetBackstageMode(BOOL bOn)
{
    // The view's own frame, so that a bar whose window went first leaves no child hidden and the
    // frame naming no view that is gone.
    CWnd* pFrame = GetParent();
    if (pFrame == nullptr)
        return;
    if (bOn)
        HideFrameChildren(pFrame);
    TellFrame(pFrame, bOn);
    if (GetFrame() != nullptr)
    {
        m_pRibbonBar->SetBackstageMode(bOn);
        if (!bOn)
            if (CZUVIRibbonMainButton* pButton = m_pRibbonBar->GetMainButton())
                pButton->SetDroppedDown(FALSE);
        RefreshRibbon(pFrame);
    }
    if (!bOn)
    {
        ShowHiddenChildren();
        if (auto* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame))
            pFrameWnd->RecalcLayout();
    }
}

// Only the windows visible now are hidden, so only they come back.
void CZUVIRibbonBackstageView::HideFrameChildren(CWnd* pFrame)
{
    m_hiddenWindows.clear();
    for (HWND hChild = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (hChild == m_pRibbonBar->GetSafeHwnd() || hChild == GetSafeHwnd() || !::IsWindowVisible(hChild))
            continue;
        m_hiddenWindows.push_back(hChild);
        ::ShowWindow(hChild, SW_HIDE);
    }
    if (auto* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame))
        pFrameWnd->RecalcLayout();
}

void CZUVIRibbonBackstageView::ShowHiddenChildren()
{
    for (HWND hWnd : m_hiddenWindows)
        if (::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    m_hiddenWindows.clear();
}

// The frame keeps the view over its client area when it is resized.
void CZUVIRibbonBackstageView::TellFrame(CWnd* pFrame, BOOL bOn)
{
    if (CZUVIFrameImpl* pImpl = FrameImplOf(pFrame))
        pImpl->SetBackstageView(bOn ? this : nullptr);
}

void CZUVIRibbonBackstageView::RefreshRibbon(CWnd* pFrame)
{
    pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pRibbonBar->RecalcLayout();
    m_pRibbonBar->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Esc closes the view wherever the focus is inside it, a page included.
BOOL CZUVIRibbonBackstageView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    return CZUVIRibbonPanelMenuBar::PreTranslateMessage(pMsg);
}

void CZUVIRibbonBackstageView::OnClose()
{
    DestroyWindow();
}

BOOL CZUVIRibbonBackstageView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Whole notches scroll the content; nothing scrolls under an open popup menu.
BOOL CZUVIRibbonBackstageView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!IsWindowVisible() || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return TRUE;
    const int nSteps = std::max(std::abs(int(zDelta)), kBackstageWheelNotch) / kBackstageWheelNotch;
    for (int i = 0; i < nSteps; ++i)
        OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, &m_wndScrollBarVert);
    return TRUE;
}

// A cancelled mode leaves none of the panel's drop-downs open.
void CZUVIRibbonBackstageView::OnCancelMode()
{
    CZUVIRibbonPanelMenuBar::OnCancelMode();
    if (CZUVIRibbonPanel* pPanel = GetPanel())
        if (CZUVIBaseRibbonElement* pDropped = pPanel->GetDroppedDown())
            pDropped->ClosePopupMenu();
}

void CZUVIRibbonBackstageView::PostNcDestroy()
{
    delete this;
}
