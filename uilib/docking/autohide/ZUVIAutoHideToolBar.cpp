/*
 * Runs one auto-hide strip, from its buttons to sliding out the panes behind them. A mouse move
 * highlights the button under the cursor and starts a one-shot hover timer; when it fires, the
 * cursor is tested again and the pane found there slides out. In click mode no timer starts and a
 * button press toggles the pane instead. The button list, which owns its buttons, serves
 * hit-testing, sizing and painting alike. The strip object lives as long as its window: removing
 * the last button destroys the window, and that deletes the object.
 */
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"

#include <vector>

IMPLEMENT_DYNCREATE(CZUVIAutoHideToolBar, CZUVIControlBar)

int CZUVIAutoHideToolBar::s_nHoverDelay = 400;
// While this is null, AddButton makes no buttons and returns null.
CRuntimeClass* CZUVIAutoHideToolBar::s_pButtonRTC = RUNTIME_CLASS(CZUVIAutoHideButton);

BEGIN_MESSAGE_MAP(CZUVIAutoHideToolBar, CZUVIControlBar)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, &CZUVIAutoHideToolBar::OnMouseLeave)
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_WM_NCDESTROY()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIAutoHideToolBar::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
// Resizes without moving or changing the z-order.
constexpr UINT kResizeInPlace = SWP_NOMOVE | SWP_NOZORDER;
}  // namespace

CZUVIAutoHideToolBar::~CZUVIAutoHideToolBar()
{
    KillHoverTimer();
    while (!m_lstAutoHideButtons.IsEmpty())
        delete m_lstAutoHideButtons.RemoveHead();
}

// --- buttons ---

CZUVIAutoHideButton* CZUVIAutoHideToolBar::AddButton(CZUVIBaseControlBar* pPane, DWORD dwSide)
{
    auto* pDockingPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pPane);
    if (pDockingPane == nullptr || s_pButtonRTC == nullptr)
        return nullptr;
    auto* pButton = CREATE_OBJECT_OF_KIND(CZUVIAutoHideButton, s_pButtonRTC);
    if (pButton == nullptr)
        return nullptr;
    if (!pButton->Create(this, pDockingPane, dwSide))
    {
        // The button is not in the list yet, so nothing else would delete it.
        delete pButton;
        return nullptr;
    }
    // Only the first button enlarges the window here: a strip of 0 by 0 with a button of 80 by 22
    // becomes 80 by 22. The test has to come before the button is added to the list. Later size
    // changes go through StretchToLength.
    if (m_lstAutoHideButtons.IsEmpty() && GetSafeHwnd() != nullptr)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const CSize sizeButton = pButton->GetRect().Size();
        SetWindowPos(nullptr, 0, 0, rectWindow.Width() + sizeButton.cx, rectWindow.Height() + sizeButton.cy,
                     kResizeInPlace);
    }
    m_lstAutoHideButtons.AddTail(pButton);
    return pButton;
}

CZUVIAutoHideButton* CZUVIAutoHideToolBar::FindButton(const CZUVIDockingControlBar* pPane) const
{
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos));
        if (pButton->GetPane() == pPane)
            return pButton;
    }
    return nullptr;
}

CZUVIAutoHideButton* CZUVIAutoHideToolBar::ButtonFromPoint(CPoint ptClient) const
{
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos));
        // A hidden button keeps its rectangle, so without the visibility test it would still catch
        // the mouse.
        if (pButton->IsButtonVisible() && pButton->GetRect().PtInRect(ptClient))
            return pButton;
    }
    return nullptr;
}

BOOL CZUVIAutoHideToolBar::RemoveButton(const CZUVIDockingControlBar* pPane)
{
    KillHoverTimer();
    CZUVIAutoHideButton* pButton = FindButton(pPane);
    if (pButton == nullptr)
        return FALSE;
    m_lstAutoHideButtons.RemoveAt(m_lstAutoHideButtons.Find(pButton));
    // OnMouseMove and OnMouseLeave call through this pointer, so it must not outlive the button.
    if (m_pHighlightedButton == pButton)
        m_pHighlightedButton = nullptr;
    delete pButton;
    if (!m_lstAutoHideButtons.IsEmpty())
        return TRUE;
    // An empty strip goes; one that still carries buttons must stay, or their panes would point
    // at a deleted strip.
    if (CZUVIDockBar* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, GetParentDockBar()))
    {
        // The strip leaves the list before its window goes, so that the layout that follows places
        // only the remaining strips.
        pDockBar->RemoveBarFromList(this);
        CRect rectClient;
        pDockBar->GetClientRect(rectClient);
        pDockBar->RepositionBars(rectClient);
    }
    // Destroying the window ends in PostNcDestroy, which deletes this object. No member may be
    // used after this call, and callers must not touch the strip again once its last button is
    // removed.
    DestroyWindow();
    return TRUE;
}

BOOL CZUVIAutoHideToolBar::ShowButtonOfPane(const CZUVIDockingControlBar* pPane, BOOL bShow)
{
    CZUVIAutoHideButton* pButton = FindButton(pPane);
    if (pButton == nullptr)
        return FALSE;
    pButton->ShowButton(bShow);
    UpdateVisibility();
    return TRUE;
}

void CZUVIAutoHideToolBar::UpdateVisibility()
{
    int nVisible = 0;
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
        nVisible += static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos))->IsButtonVisible() ? 1 : 0;
    CZUVIDockBar* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, GetParentDockBar());
    if (pDockBar == nullptr)
        return;
    // IsWindowVisible is also false while a parent window is hidden, so the strip may be asked to
    // show again although its own style already says visible.
    if (nVisible > 0 && !IsWindowVisible())
        pDockBar->ShowBarInRow(this, TRUE, FALSE);
    else if (nVisible == 0)
        pDockBar->ShowBarInRow(this, FALSE, FALSE);
}

CZUVIDockingControlBar* CZUVIAutoHideToolBar::GetFirstPane() const
{
    return GetPaneOfButton(0);
}

CZUVIDockingControlBar* CZUVIAutoHideToolBar::GetPaneOfButton(int nIndex) const
{
    // FindIndex gives null for an index past the end, so an empty strip has no first pane and
    // callers must expect null.
    POSITION pos = m_lstAutoHideButtons.FindIndex(nIndex);
    return pos != nullptr ? static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetAt(pos))->GetPane() : nullptr;
}

void CZUVIAutoHideToolBar::RestoreGroupPanes(CZUVIDockingControlBar* pTabWith)
{
    // Restoring a pane removes its button and may destroy this strip: take the panes first.
    std::vector<CZUVIDockingControlBar*> panes;
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
        panes.push_back(static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos))->GetPane());
    // The loop uses only the local list and the parameter, since this object may be gone after any
    // pass.
    for (CZUVIDockingControlBar* pPane : panes)
    {
        if (pPane != nullptr)
            pPane->RestoreFromAutoHide(pTabWith);
    }
}

// --- group and layout ---

void CZUVIAutoHideToolBar::SetRecentRowFlag(BOOL bActive)
{
    CZUVIControlBar::SetRecentRowFlag(bActive);
    CZUVIDockBarRow* pRow = GetDockBarRow();
    // Switching off ends here, which also stops the recursion. When B of a group A, B, C becomes
    // active, A and C get FALSE through this same method and return at this test.
    if (!bActive || pRow == nullptr)
        return;
    CObList group;
    pRow->CollectStripGroup(this, group);
    for (POSITION pos = group.GetHeadPosition(); pos != nullptr;)
    {
        auto* pStrip = static_cast<CZUVIControlBar*>(group.GetNext(pos));
        if (pStrip != this)
            pStrip->SetRecentRowFlag(FALSE);
    }
    // Strip lengths depend on which one is active, so the row is laid out again. The empty
    // argument does no harm in an auto-hide dock bar, which ignores the rectangle.
    if (CZUVIDockBar* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, GetParentDockBar()))
        pDockBar->RepositionBars(CRect());
}

void CZUVIAutoHideToolBar::StretchToLength(CSize& size, int, BOOL)
{
    // The buttons determine the size, and the length and direction arguments are ignored. On the
    // first pass after a theme change the buttons are measured unclamped, so the thickness the row
    // had under the old theme does not hold them. The flag is cleared at the end, and later passes
    // match the row again.
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos))->CalcButtonSize(size, m_bResetSizes);
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kResizeInPlace);
    m_bResetSizes = FALSE;
}

CSize CZUVIAutoHideToolBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect rectWindow;
    if (GetSafeHwnd() != nullptr)
        GetWindowRect(rectWindow);
    return rectWindow.Size();
}

void CZUVIAutoHideToolBar::PaintBar(CDC* pDC)
{
    CZUVIMemDC memDC(*pDC, this);
    CDC& dc = memDC.GetDC();
    CZUVIControlBar::PaintBar(&dc);
    // Buttons are drawn after the bar's own painting, which would otherwise cover them.
    for (POSITION pos = m_lstAutoHideButtons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIAutoHideButton*>(m_lstAutoHideButtons.GetNext(pos));
        if (pButton->IsButtonVisible())
            pButton->OnDraw(&dc);
    }
}

void CZUVIAutoHideToolBar::RedrawButtons()
{
    UpdateWindow();
    Invalidate(TRUE);
}

// --- messages ---

void CZUVIAutoHideToolBar::KillHoverTimer()
{
    // An id of 0 means that no timer runs. The id is cleared even without a window, so the
    // destructor may call this after the window is gone.
    if (m_nDisplayAHWndTimerID != 0 && GetSafeHwnd() != nullptr)
        KillTimer(m_nDisplayAHWndTimerID);
    m_nDisplayAHWndTimerID = 0;
}

BOOL CZUVIAutoHideToolBar::OpensOnClick() const
{
    const CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(GetParentFrame());
    // Without a dock manager the strip opens on pointing.
    return pDockManager != nullptr && pDockManager->m_bAutoHideOpenOnClick;
}

void CZUVIAutoHideToolBar::OnMouseMove(UINT, CPoint point)
{
    CZUVIAutoHideButton* pButton = ButtonFromPoint(point);
    if (!m_bTracked)
    {
        // A leave request is good for one WM_MOUSELEAVE only. OnMouseLeave therefore clears the
        // flag, and the next move asks again.
        TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        m_bTracked = ZUVITrackMouse(&request);
    }
    // While a hover is pending, further moves neither restart the timer nor shift the highlight.
    // OnHoverTimer looks up the button under the cursor itself.
    if (pButton == nullptr || m_bReadyToDisplayAHWnd)
        return;
    CZUVIDockingControlBar* pPane = pButton->GetPane();
    if (pPane != nullptr && !pPane->IsWindowVisible())
    {
        KillHoverTimer();
        if (!OpensOnClick())
        {
            m_bReadyToDisplayAHWnd = TRUE;
            m_nDisplayAHWndTimerID = SetTimer(HoverTimerId, UINT(s_nHoverDelay), nullptr);
        }
    }
    // The old button loses its highlight before the new one gets it, so at most one is lit.
    if (m_pHighlightedButton != nullptr && m_pHighlightedButton != pButton)
        m_pHighlightedButton->HighlightButton(FALSE);
    if (m_pHighlightedButton != pButton)
    {
        pButton->HighlightButton(TRUE);
        m_pHighlightedButton = pButton;
        RedrawButtons();
    }
}

// A pending hover timer is left running. If the cursor is still off the buttons when it fires,
// OnHoverTimer finds none and opens nothing.
LRESULT CZUVIAutoHideToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_pHighlightedButton != nullptr)
    {
        m_pHighlightedButton->HighlightButton(FALSE);
        m_pHighlightedButton = nullptr;
        RedrawButtons();
    }
    m_bTracked = FALSE;
    return 0;
}

void CZUVIAutoHideToolBar::OnLButtonDown(UINT, CPoint point)
{
    CZUVIAutoHideButton* pButton = ButtonFromPoint(point);
    if (pButton != nullptr && pButton->GetPane() != nullptr)
    {
        // In click mode a press on the button of a visible pane slides it back in. The focus goes
        // to the pane in both modes.
        if (OpensOnClick())
            pButton->ShowPane(!pButton->GetPane()->IsWindowVisible());
        pButton->GetPane()->SetFocus();
    }
    Default();
}

void CZUVIAutoHideToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == HoverTimerId)
        OnHoverTimer();
    Default();
}

void CZUVIAutoHideToolBar::OnHoverTimer()
{
    // SetTimer repeats until it is killed, so this makes the hover fire once.
    KillHoverTimer();
    if (m_bReadyToDisplayAHWnd)
    {
        m_bReadyToDisplayAHWnd = FALSE;
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        CZUVIAutoHideButton* pButton = ButtonFromPoint(ptCursor);
        // The pane may have been shown by other means during the delay, so its visibility is
        // tested again.
        if (pButton != nullptr && pButton->GetPane() != nullptr && !pButton->GetPane()->IsWindowVisible())
            pButton->ShowPane(TRUE);
    }
    m_bReadyToDisplayAHWnd = FALSE;
}

void CZUVIAutoHideToolBar::OnNcDestroy()
{
    // The timer has to be killed while the window handle is still valid. The base call detaches
    // the handle and leads to PostNcDestroy, so nothing may follow it.
    KillHoverTimer();
    CZUVIControlBar::OnNcDestroy();
}

void CZUVIAutoHideToolBar::PostNcDestroy()
{
    // Strips must therefore be created with new, and nobody else may delete one whose window has
    // been destroyed.
    delete this;
}

LRESULT CZUVIAutoHideToolBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Nothing is resized here; the flag takes effect at the next StretchToLength.
    m_bResetSizes = TRUE;
    return 0;
}
