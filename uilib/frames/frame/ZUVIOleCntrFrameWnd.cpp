/*
 * Puts a dock manager on the container's frame window and keeps the room its bars take there in
 * step with the server document. Bar calls go to that manager; docking, removing, showing and
 * resizing then end in AdjustDockingLayout, where the document negotiates border space.
 * RecalcLayout negotiates first, then lays out bars and dock bars, and finally has the in-place
 * frame lay itself out. Idle updates are relayed to the bars as well as to the children of each
 * dock bar.
 */
#include "uilib/frames/frame/ZUVIOleCntrFrameWnd.h"

#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWndCore.h"

#include <vector>

IMPLEMENT_DYNAMIC(CZUVIOleCntrFrameWnd, COleCntrFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIOleCntrFrameWnd, COleCntrFrameWnd)
ON_WM_SIZE()
ON_WM_SIZING()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIOleCntrFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CZUVIOleCntrFrameWnd::CZUVIOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : COleCntrFrameWnd(pInPlaceFrame) {}

// The server's bars go with the activation; the container keeps only its own windows.
CZUVIOleCntrFrameWnd::~CZUVIOleCntrFrameWnd()
{
    // Handles are gathered before anything is destroyed, so the second loop depends neither on the
    // manager's list nor on the window objects staying alive. A frame that has gone by its turn is
    // skipped by the IsWindow test.
    std::vector<HWND> miniFrames;
    const CObList& frames = m_dockManager.GetMiniFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != nullptr;)
    {
        if (auto* pFrame = DYNAMIC_DOWNCAST(CWnd, frames.GetNext(pos)))
            miniFrames.push_back(pFrame->GetSafeHwnd());
    }
    for (HWND hFrame : miniFrames)
    {
        if (::IsWindow(hFrame))
            ::DestroyWindow(hFrame);
    }
    if (m_hWnd != nullptr)
        ZUVIDestroyChildWindows(m_hWnd);
}

BOOL CZUVIOleCntrFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // SubclassWindow does not pass through PreCreateWindow, so whoever puts the wrapper on an
    // existing window must call BindDockManager itself.
    BindDockManager();
    return COleCntrFrameWnd::PreCreateWindow(cs);
}

// --- bars -----------------------------------------------------------------------------------------

BOOL CZUVIOleCntrFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CZUVIOleCntrFrameWnd::InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pBar, pTarget, bAfter);
}

BOOL CZUVIOleCntrFrameWnd::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    // The manager's hit test is not const; the cast lets this query be asked of a const wrapper.
    return const_cast<CZUVIDockManager&>(m_dockManager).HitTestDockSiteEdge(point, dwBarAlignment, bOuterEdge);
}

CZUVIBaseControlBar* CZUVIOleCntrFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                               CRuntimeClass* pRTCBarType) const
{
    return const_cast<CZUVIDockManager&>(m_dockManager)
        .ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

void CZUVIOleCntrFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
    AdjustDockingLayout();
}

void CZUVIOleCntrFrameWnd::RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                           BOOL bAutoHide, CZUVIBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
    AdjustDockingLayout();
}

void CZUVIOleCntrFrameWnd::ShowBars(BOOL bShow)
{
    ZUVIShowDockManagerBars(m_dockManager, bShow);
    AdjustDockingLayout();
}

// Does nothing without an in-place frame or when its active document is not a COleServerDoc. The
// TRUE tells the document that the border belongs to the container's top-level frame, not to a
// document window.
void CZUVIOleCntrFrameWnd::AdjustDockingLayout()
{
    if (m_pInPlaceFrame == nullptr)
        return;
    if (auto* pDoc = DYNAMIC_DOWNCAST(COleServerDoc, m_pInPlaceFrame->GetActiveDocument()))
        pDoc->OnResizeBorder(nullptr, m_pInPlaceFrame->m_lpFrame, TRUE);
}

BOOL CZUVIOleCntrFrameWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_dockManager.OnMiniFrameMoving(pFrame);
}

// --- layout ---------------------------------------------------------------------------------------

void CZUVIOleCntrFrameWnd::RecalcLayout(BOOL)
{
    // Moving bars can lead back here, so a nested call returns at once, as does one made before a
    // window is attached. Each path that raises the flag below must lower it again, or later
    // layouts would be skipped.
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    AdjustDockingLayout();
    m_dockManager.RecalcDockingLayout();
    m_dockManager.RelayoutDockBars();
    // In print preview the first pane gets what the other children leave of the dock manager's
    // outer rectangle, rather than of the whole client area.
    if (m_dockManager.IsPreviewMode())
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, AFX_REPOS_NOTIFY, nullptr, m_dockManager.GetOuterRect());
    m_bInRecalcLayout = FALSE;
    if (m_pInPlaceFrame != nullptr && m_pInPlaceFrame->GetSafeHwnd() != nullptr)
        m_pInPlaceFrame->RecalcLayout();
}

void CZUVIOleCntrFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    COleCntrFrameWnd::OnSize(nType, cx, cy);
    // A minimized frame has no border room to share out; the size message sent on restoring brings
    // the negotiation.
    if (nType != SIZE_MINIMIZED)
        AdjustDockingLayout();
}

// Dragging an edge without moving it leaves the server's room as it is.
void CZUVIOleCntrFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    // The proposed rectangle is copied before Default, because the window's own procedure receives
    // the same pRect and may change it. Only sizes are compared: 800 by 600 proposed for an 800 by
    // 600 window changes nothing, while 820 by 600 renegotiates.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rectNew(*pRect);
    Default();
    if (rectNew.Width() != rectWindow.Width() || rectNew.Height() != rectWindow.Height())
        AdjustDockingLayout();
}

LRESULT CZUVIOleCntrFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    COleCntrFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.SendMessageToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // FromHandlePermanent finds only windows that already have a C++ object; a temporary
        // wrapper would be a plain CWnd and never pass the cast to a dock bar.
        if (DYNAMIC_DOWNCAST(CZUVIDockBar, CWnd::FromHandlePermanent(hChild)) != nullptr)
            CWnd::FromHandle(hChild)->SendMessageToDescendants(WM_IDLEUPDATECMDUI, WPARAM(TRUE), 0, TRUE, TRUE);
    }
    return 0;
}
