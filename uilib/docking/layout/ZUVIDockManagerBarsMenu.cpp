// The bars menu: the frame's toolbars and panes by caption, checked while visible; choosing one
// shows or hides it.

#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <commctrl.h>

#include <vector>

namespace dock_manager_bars_menu
{
// Command-update requests arrive with this code.
constexpr int kUpdateCommandCode = -1;

// The high word of the code may hold a message number. A plain 0 passes, and so does WM_COMMAND
// (0x0111) in the high word; -1 has 0xFFFF there and fails.
BOOL IsCommandRequest(int nCode)
{
    return (UINT(nCode) >> 16) == 0 || HIWORD(UINT(nCode)) == WM_COMMAND;
}

// Accepts null, which callers rely on when a handle has no window object. Null also comes back for
// another class, a bar without a window, or one that can't be dragged.
CZUVIControlBar* AsDraggableBar(CWnd* pWnd)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pWnd);
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr && pBar->AllowsDragging() ? pBar : nullptr;
}

// The child windows of a rebar's bands, as the rebar control reports them.
std::vector<CWnd*> RebarBandChildren(CZUVIReBar& rebar)
{
    std::vector<CWnd*> children;
    const int nBands = int(rebar.SendMessage(RB_GETBANDCOUNT));
    for (int i = 0; i < nBands; ++i)
    {
        REBARBANDINFOW info{};
        // The control reads the structure's size to learn its layout, so it must be set before the
        // message is sent.
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        // Bands without a child are left out. A child with no permanent window object still adds a
        // null entry, which AsDraggableBar filters out later.
        if (rebar.SendMessage(RB_GETBANDINFOW, WPARAM(i), LPARAM(&info)) && info.hwndChild != nullptr)
            children.push_back(CWnd::FromHandlePermanent(info.hwndChild));
    }
    return children;
}
}  // namespace dock_manager_bars_menu

using namespace dock_manager_bars_menu;

// Only stores the settings; the menu is built anew each time it is shown. A zero uiCustomizeCmd
// leaves out the customize item, and a null text is kept as an empty one.
void CZUVIDockManager::EnableBarsContextMenu(BOOL bEnable, UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText,
                                             BOOL bToolbarsOnly, BOOL bIncludeRebarBands)
{
    m_bBarsMenuEnabled = bEnable;
    m_uiCustomizeCmd = uiCustomizeCmd;
    m_strCustomizeText = lpszCustomizeText != nullptr ? lpszCustomizeText : L"";
    m_bBarsMenuToolbarsOnly = bToolbarsOnly;
    m_bBarsMenuRebarBands = bIncludeRebarBands;
}

// Builds the menu and opens it as a popup owned by the top-level frame, or by the manager's own
// frame when there is none. Nothing opens when the menu is disabled or during print preview.
void CZUVIDockManager::ShowBarsContextMenu(CPoint ptScreen)
{
    if (!m_bBarsMenuEnabled || m_bPreviewMode || m_pFrame == nullptr)
        return;
    CFrameWnd* pOwner = m_pFrame->GetTopLevelFrame();
    if (pOwner == nullptr)
        pOwner = m_pFrame;
    if (pOwner->GetSafeHwnd() == nullptr)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    BuildBarsMenu(menu, m_bBarsMenuToolbarsOnly);
    auto* pPopup = new CZUVIPopupMenu;
    // The popup menu owns the handle from here on.
    if (pPopup->Create(pOwner, ptScreen.x, ptScreen.y, menu.Detach()))
        m_bBarsMenuShown = TRUE;
}

// The draggable test comes first and also rejects null, so CanBeClosed is reached only with a real
// bar.
BOOL CZUVIDockManager::IsBarsMenuItem(CZUVIBaseControlBar* pBar) const
{
    return AsDraggableBar(pBar) != nullptr && pBar->CanBeClosed();
}

// Uses the bar's control ID as the command ID and records ID and window in m_mapBarsMenu, where
// OnBarsMenuCommand finds the bar again.
void CZUVIDockManager::AppendBarsMenuItem(CMenu& menu, CZUVIBaseControlBar* pBar, BOOL& bSeparatorPending,
                                          BOOL bOncePerID)
{
    const UINT nID = UINT(pBar->GetDlgCtrlID());
    // Returns before the separator is touched, so a skipped duplicate leaves it pending for the
    // next real item.
    if (bOncePerID && m_mapBarsMenu.count(nID) != 0)
        return;
    // The separator is added only when an item follows and another stands before it. A group that
    // turns out empty therefore leaves no stray line.
    if (bSeparatorPending && menu.GetMenuItemCount() > 0)
        menu.AppendMenu(MF_SEPARATOR);
    bSeparatorPending = FALSE;
    CString strCaption;
    pBar->GetWindowText(strCaption);
    menu.AppendMenu(MF_STRING, nID, strCaption);
    m_mapBarsMenu[nID] = pBar->GetSafeHwnd();
}

void CZUVIDockManager::BuildBarsMenu(CMenu& menu, BOOL bToolbarsOnly)
{
    // The map must be empty before the first item is added, since it also serves to detect
    // repeated IDs.
    m_mapBarsMenu.clear();
    CObList bars;
    CollectControlBars(bars, TRUE);
    BOOL bSeparatorPending = FALSE;
    // The first pass lists toolbars, the second, left out with bToolbarsOnly, the other bars.
    for (int nPass = 0; nPass < (bToolbarsOnly ? 1 : 2); ++nPass)
    {
        bSeparatorPending = nPass == 1;
        for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, bars.GetNext(pos));
            // The class must agree with the pass: a CZUVIToolBar gives TRUE against nPass == 0 and
            // is listed in pass 0, then differs in pass 1 and is skipped there.
            if (pBar == nullptr || !IsBarsMenuItem(pBar) ||
                (pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) != (nPass == 0)))
                continue;
            if (auto* pRebar = DYNAMIC_DOWNCAST(CZUVIReBar, pBar))
            {
                // Bands are listed as they come, even when a band's bar was listed before.
                for (CWnd* pChild : RebarBandChildren(*pRebar))
                {
                    if (CZUVIControlBar* pBand = AsDraggableBar(pChild))
                        AppendBarsMenuItem(menu, pBand, bSeparatorPending, FALSE);
                }
                continue;
            }
            AppendBarsMenuItem(menu, pBar, bSeparatorPending);
        }
    }
    if (!bToolbarsOnly)
        AppendMDIBarsMenuItems(menu, bSeparatorPending);
    // The customize command comes last and is not entered in the map, so choosing it is not taken
    // for a bar unless a listed bar has the same ID.
    if (m_uiCustomizeCmd != 0)
    {
        if (menu.GetMenuItemCount() > 0)
            menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, m_uiCustomizeCmd, m_strCustomizeText);
    }
}

// The panes shown as documents, then those listed as documents while hidden.
void CZUVIDockManager::AppendMDIBarsMenuItems(CMenu& menu, BOOL& bSeparatorPending)
{
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pFrame);
    if (pMDIFrame == nullptr)
        return;
    std::vector<HWND> panes;
    // The walk starts with the topmost child, so documents are listed in their Z order.
    for (HWND hChild = ::GetWindow(pMDIFrame->m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, CWnd::FromHandlePermanent(hChild)))
            if (CZUVIDockingControlBar* pHosted = pChild->GetHostedPane())
                panes.push_back(pHosted->GetSafeHwnd());
    }
    panes.insert(panes.end(), m_lstMDITabPanes.begin(), m_lstMDITabPanes.end());
    for (HWND hPane : panes)
    {
        // Handles in m_lstMDITabPanes may have outlived their panes, and a hosted pane may have
        // given a null handle; both stop here.
        if (!::IsWindow(hPane))
            continue;
        if (CZUVIControlBar* pPane = AsDraggableBar(CWnd::FromHandlePermanent(hPane)))
        {
            if (pPane->CanBeClosed())
                AppendBarsMenuItem(menu, pPane, bSeparatorPending);
        }
    }
}

// FALSE lets the command be routed further, TRUE marks it as handled. Check marks are updated and
// choices carried out only for IDs in the map of the last menu built.
BOOL CZUVIDockManager::OnBarsMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!m_bBarsMenuEnabled || m_mapBarsMenu.empty())
        return FALSE;
    if (nCode == kUpdateCommandCode && !m_bBarsMenuShown)
        return FALSE;
    // The menu may outlive a bar it lists: the bar is found again through its window.
    const auto found = m_mapBarsMenu.find(nID);
    auto* pBar = found != m_mapBarsMenu.end() && ::IsWindow(found->second)
                     ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(found->second))
                     : nullptr;
    if (pBar == nullptr)
        return FALSE;
    if (nCode == kUpdateCommandCode)
    {
        if (pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->SetCheck(pBar->IsBarVisible());
        return TRUE;
    }
    // With a pHandlerInfo MFC only asks who would handle the command, so the answer is TRUE and
    // the bar is not toggled.
    if (!IsCommandRequest(nCode) || pHandlerInfo != nullptr)
        return TRUE;
    pBar->ShowBar(!pBar->IsBarVisible(), FALSE, TRUE);
    // The layout is redone in the bar's own top-level frame, which can be another one than this
    // manager's; without one all layouts are redone.
    if (CFrameWnd* pTop = pBar->GetTopLevelFrame())
        pTop->RecalcLayout();
    else
        RecalcAllLayouts();
    // One menu serves one choice. With the map empty, later commands and updates are refused at
    // the top until the menu is built again.
    m_mapBarsMenu.clear();
    return TRUE;
}
