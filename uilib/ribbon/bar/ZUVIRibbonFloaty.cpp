/*
 * Runs a small ribbon popup whose opacity follows the distance of the mouse pointer. Show fills
 * the inner bar, creates the window and records it as the current floaty; a timer then drives
 * UpdateOpacity, which picks the opacity or posts WM_CLOSE, and ApplyOpacity, which hands the
 * value to the window and its shadow. With a context menu beside it, the window is created without
 * layering or timer, and LeaveContextMenuMode starts both once the menu closes without a choice.
 */
#include "uilib/ribbon/bar/ZUVIRibbonFloaty.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonFloaty, CZUVIRibbonPanelMenu)

BEGIN_MESSAGE_MAP(CZUVIRibbonFloaty, CZUVIRibbonPanelMenu)
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CZUVIRibbonFloaty* CZUVIRibbonFloaty::s_pCurrent = nullptr;

namespace ribbon_floaty
{
constexpr BYTE Opaque = 255;
// Between the floaty's bottom edge and a context menu shown at the same point.
constexpr int kContextMenuGap = 8;

// How far the point lies outside the rectangle: the larger of the two axis distances.
int DistanceOutside(const CRect& rect, CPoint point)
{
    // A point inside gives 0 on both axes. For a rectangle from (0,0) to (100,50) and the point
    // (130,60), dx is 30 and dy is 10, so the result is 30.
    const int dx = point.x < rect.left ? rect.left - point.x : std::max(0, int(point.x - rect.right));
    const int dy = point.y < rect.top ? rect.top - point.y : std::max(0, int(point.y - rect.bottom));
    return std::max(dx, dy);
}
}  // namespace ribbon_floaty

using namespace ribbon_floaty;

CZUVIRibbonFloaty::CZUVIRibbonFloaty()
{
    // Sent rather than posted, so the old floaty has handled the close before the pointer is
    // cleared.
    if (s_pCurrent != nullptr && s_pCurrent->GetSafeHwnd() != nullptr)
        s_pCurrent->SendMessage(WM_CLOSE);
    s_pCurrent = nullptr;
    m_wndRibbonBar.SetFloatyBar(TRUE);
}

CZUVIRibbonFloaty::~CZUVIRibbonFloaty()
{
    // An older floaty destroyed late must not wipe out the entry of its successor.
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    // Gone while its context menu tracks: later menus close the open one again.
    if (m_bContextMenuMode && g_pContextMenuManager != nullptr)
        g_pContextMenuManager->SetKeepOpenMenus(FALSE);
}

BOOL CZUVIRibbonFloaty::Show(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& elements,
                             CPoint ptScreen)
{
    m_wndRibbonBar.InitFromElements(pRibbonBar, elements, FALSE);
    CWnd* pOwner = pRibbonBar->GetParentFrame();
    if (pOwner == nullptr)
        pOwner = pRibbonBar;
    if (!Create(pOwner, ptScreen.x, ptScreen.y, nullptr))
        return FALSE;
    // Recorded only once the window exists, so a failed Create leaves no current floaty.
    s_pCurrent = this;
    return TRUE;
}

UINT CZUVIRibbonFloaty::ShowWithContextMenu(CZUVIRibbonBar* pRibbonBar,
                                            const std::vector<CZUVIBaseRibbonElement*>& elements, CPoint ptScreen,
                                            HMENU hMenu)
{
    if (g_pContextMenuManager == nullptr)
        return 0;
    // Set before Show, because OnCreate reads it to decide whether fading starts at once.
    m_bContextMenuMode = TRUE;
    if (!Show(pRibbonBar, elements, ptScreen))
        return 0;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // With the point at y 500 and a height of 60, the top goes to 432 and the bottom to 492,
    // leaving the gap of 8 above the menu.
    SetWindowPos(nullptr, rectWindow.left, ptScreen.y - rectWindow.Height() - kContextMenuGap, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Kept in a local because the floaty may be destroyed while the menu tracks; after that no
    // member may be touched, and the check below relies on the handle alone.
    const HWND hFloaty = GetSafeHwnd();
    // Opening the menu would otherwise close the open popup, which is this floaty.
    g_pContextMenuManager->SetKeepOpenMenus(TRUE);
    const UINT nChoice = g_pContextMenuManager->TrackPopupMenu(hMenu, ptScreen.x, ptScreen.y, pRibbonBar);
    if (!::IsWindow(hFloaty))
        return nChoice;
    g_pContextMenuManager->SetKeepOpenMenus(FALSE);
    if (nChoice != 0)
    {
        SendMessage(WM_CLOSE);
        return nChoice;
    }
    // Must come before fading starts: UpdateOpacity closes a floaty that is not the current menu
    // and has no hot, pressed or dropped-down element.
    CZUVIPopupMenu::m_pActivePopupMenu = this;
    LeaveContextMenuMode();
    return 0;
}

void CZUVIRibbonFloaty::LeaveContextMenuMode()
{
    if (!m_bContextMenuMode)
        return;
    // OnTimer kills the fade timer while this is set, so fading could not run without clearing it.
    m_bContextMenuMode = FALSE;
    SetTimer(FadeTimer, FadePeriodMs, nullptr);
    if (ZUVIGlobalData.hasLayeredWindows)
        ModifyStyleEx(0, WS_EX_LAYERED);
    // The result is ignored on purpose: a window that has just become layered stays invisible
    // until its attributes are set, even if the opacity is unchanged.
    UpdateOpacity();
    ApplyOpacity();
}

int CZUVIRibbonFloaty::OpacityAtDistance(int nDistance, BOOL bEntered)
{
    // Before the pointer has entered, distance 15 gives 100, 30 gives 50, 40 gives 0 (invisible
    // but still open) and 45 gives -1. After it has entered the bands are twice as wide, and the
    // floaty stays open up to 176.
    const int nStep = bEntered ? 22 : 11;
    const int nLimit = bEntered ? 176 : 44;
    if (nDistance > nLimit)
        return -1;
    if (nDistance < nStep)
        return 200;
    if (nDistance < 2 * nStep)
        return 100;
    if (nDistance < 3 * nStep)
        return 50;
    return 0;
}

BOOL CZUVIRibbonFloaty::UpdateOpacity()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CZUVIRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    BYTE nOpacity = Opaque;
    if (pPanel != nullptr &&
        (pPanel->GetDroppedDown() != nullptr || pPanel->GetHighlighted() != nullptr || pPanel->GetPressed() != nullptr))
    {
        // A pointer over a hot element is inside too: it may go as far as one that entered elsewhere.
        if (rectWindow.PtInRect(ptCursor))
        {
            m_bPointerEntered = TRUE;
            // Entering the floaty ends the hold left by a drop-down, so leaving it fades as usual.
            m_bKeepOpaque = FALSE;
        }
    }
    else if (CZUVIPopupMenu::GetCurrentMenu() != this)
    {
        // Posted, not sent, so that the window outlives this method and its caller. FALSE keeps
        // the caller from applying an opacity to a floaty that is going.
        PostMessage(WM_CLOSE);
        return FALSE;
    }
    else if (rectWindow.PtInRect(ptCursor))
    {
        m_bPointerEntered = TRUE;
        m_bKeepOpaque = FALSE;
    }
    else if (!m_bKeepOpaque)
    {
        const int nFaded = OpacityAtDistance(DistanceOutside(rectWindow, ptCursor), m_bPointerEntered);
        if (nFaded < 0)
        {
            PostMessage(WM_CLOSE);
            return FALSE;
        }
        nOpacity = BYTE(nFaded);
    }
    if (nOpacity == m_nOpacity)
        return FALSE;
    m_nOpacity = nOpacity;
    return TRUE;
}

void CZUVIRibbonFloaty::ApplyOpacity()
{
    ZUVIGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, m_nOpacity, LWA_ALPHA);
    if (m_pShadowWnd != nullptr)
        m_pShadowWnd->SetTransparency(m_nOpacity);
}

int CZUVIRibbonFloaty::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIRibbonPanelMenu::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_nOpacity = Opaque;
    // Beside a context menu the floaty stays plainly opaque until the menu goes.
    if (m_bContextMenuMode)
        return 0;
    // The style must precede ApplyOpacity, since layered attributes can be set only on a layered
    // window.
    if (ZUVIGlobalData.hasLayeredWindows)
        ModifyStyleEx(0, WS_EX_LAYERED);
    ApplyOpacity();
    SetTimer(FadeTimer, FadePeriodMs, nullptr);
    return 0;
}

void CZUVIRibbonFloaty::OnTimer(UINT_PTR nIDEvent)
{
    // The opening animation runs on the same timer id and kills it when it ends: the popup menu
    // takes that id only while it animates, and the fading starts again afterwards.
    if (nIDEvent != FadeTimer || !m_bAnimationDone)
    {
        CZUVIRibbonPanelMenu::OnTimer(nIDEvent);
        // Read again after the base call, which may have ended the animation or destroyed the
        // window.
        if (nIDEvent == FadeTimer && GetSafeHwnd() != nullptr && m_bAnimationDone)
            SetTimer(FadeTimer, FadePeriodMs, nullptr);
        return;
    }
    if (m_bContextMenuMode)
    {
        KillTimer(FadeTimer);
        return;
    }
    CZUVIRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    // An open drop-down suspends fading, and the flag outlasts it: when it closes, the pointer may
    // be far outside, and the next tick would otherwise fade or close the floaty.
    if (pPanel != nullptr && pPanel->GetDroppedDown() != nullptr)
        m_bKeepOpaque = TRUE;
    else if (UpdateOpacity())
        ApplyOpacity();
}

HRESULT CZUVIRibbonFloaty::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        *pszName = ::SysAllocString(L"RibbonMiniToolbar");
        return S_OK;
    }
    return CZUVIRibbonPanelMenu::get_accName(varChild, pszName);
}
