/*
 * Does the work that the frame window classes hand over: listing live frames, keeping user
 * toolbars, restoring and saving state, laying out the view and steering menu keys. A step that
 * needs the dock manager is skipped while none is set. OnBeforeLoadFrame has to run early, because
 * the dock state and the menu bar are tied to the resource id it stores. InitUserToolbars likewise
 * has to come before user toolbars can be created or loaded.
 */
#include "uilib/frames/ZUVIFrameImpl.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/ZUVIMenuBar.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"

#include <algorithm>

std::vector<CFrameWnd*> CZUVIFrameImpl::s_frames;

namespace
{
constexpr DWORD kFrameUserToolbarBarStyle = 0x34;
}

CZUVIFrameImpl::CZUVIFrameImpl(CFrameWnd* pFrame) : m_pFrame(pFrame) {}

CZUVIFrameImpl::~CZUVIFrameImpl()
{
    UnregisterFrame();
    DeleteUserToolbars();
}

BOOL CZUVIFrameImpl::AddControlBar(CZUVIBaseControlBar* pBar)
{
    // DYNAMIC_DOWNCAST gives null for other bar classes, so only a main ribbon passes. It is kept
    // even if no dock manager is set and the call returns FALSE.
    if (auto* pRibbonBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pBar); pRibbonBar != nullptr && pRibbonBar->IsMainRibbon())
        m_pRibbonBar = pRibbonBar;
    return m_pDockManager != nullptr && m_pDockManager->AddControlBar(pBar);
}

void CZUVIFrameImpl::RegisterFrame()
{
    if (std::find(s_frames.begin(), s_frames.end(), m_pFrame) == s_frames.end())
        s_frames.push_back(m_pFrame);
}

void CZUVIFrameImpl::UnregisterFrame()
{
    // Erasing a frame that is not listed changes nothing, so the frame's OnDestroy and this
    // class's destructor can both call this.
    s_frames.erase(std::remove(s_frames.begin(), s_frames.end(), m_pFrame), s_frames.end());
}

BOOL CZUVIFrameImpl::IsRibbonCaption() const
{
    return m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr && m_pRibbonBar->IsWindowVisible() &&
           m_pRibbonBar->IsReplaceFrameCaption();
}

void CZUVIFrameImpl::TakeThemeSkinning()
{
    m_bSkinnedNcArea = CZUVIVisualManager::GetCurrentManager()->IsFrameSkinned();
}

void CZUVIFrameImpl::DeleteUserToolbars()
{
    while (!m_listUserDefinedToolbars.IsEmpty())
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listUserDefinedToolbars.RemoveHead());
        if (m_pDockManager != nullptr)
            m_pDockManager->RemoveControlBar(pToolBar);
        if (pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->DestroyWindow();
        delete pToolBar;
    }
}

BOOL CZUVIFrameImpl::InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast)
{
    if (int(uiUserToolbarFirst) == -1 || int(uiUserToolbarLast) == -1)
        return FALSE;
    m_nUserToolbarFirst = int(uiUserToolbarFirst);
    m_nUserToolbarLast = int(uiUserToolbarLast);
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (lpszRegEntry != nullptr)
        m_strControlBarRegEntry = lpszRegEntry;
    else if (pWorkspace != nullptr)
        m_strControlBarRegEntry = pWorkspace->GetRegSectionPath();
    else
        m_strControlBarRegEntry.Empty();
    return TRUE;
}

BOOL CZUVIFrameImpl::IsUserToolbar(const CZUVIToolBar* pToolBar) const
{
    if (pToolBar == nullptr || pToolBar->GetSafeHwnd() == nullptr)
        return FALSE;
    const int nID = pToolBar->GetDlgCtrlID();
    return nID >= m_nUserToolbarFirst && nID <= m_nUserToolbarLast;
}

CZUVIToolBar* CZUVIFrameImpl::FindUserToolbar(int nID) const
{
    for (POSITION pos = m_listUserDefinedToolbars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listUserDefinedToolbars.GetNext(pos));
        if (pToolBar->GetDlgCtrlID() == nID)
            return pToolBar;
    }
    return nullptr;
}

// Until AdoptUserToolbar lists it, the new toolbar belongs to the caller, which must destroy and
// delete it if it is not kept.
CZUVIToolBar* CZUVIFrameImpl::CreateUserToolbarWindow(int nID)
{
    auto* pToolBar = new CZUVIToolBar;
    if (!pToolBar->Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, UINT(nID)))
    {
        delete pToolBar;
        return nullptr;
    }
    return pToolBar;
}

void CZUVIFrameImpl::AdoptUserToolbar(CZUVIToolBar* pToolBar)
{
    pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kFrameUserToolbarBarStyle);
    pToolBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    if (m_pDockManager != nullptr)
        m_pDockManager->AddControlBar(pToolBar);
    m_listUserDefinedToolbars.AddTail(pToolBar);
}

CZUVIToolBar* CZUVIFrameImpl::CreateUserToolbar(LPCTSTR lpszName)
{
    // Takes the lowest free id: with a range of 100 to 102 where 100 and 102 are in use, the
    // toolbar gets 101. The nID >= 0 test ends the loop at once while the range is still -1, and a
    // full range gives null.
    for (int nID = m_nUserToolbarFirst; nID >= 0 && nID <= m_nUserToolbarLast; ++nID)
    {
        if (FindUserToolbar(nID) != nullptr)
            continue;
        CZUVIToolBar* pToolBar = CreateUserToolbarWindow(nID);
        if (pToolBar == nullptr)
            return nullptr;
        pToolBar->SetWindowText(lpszName);
        AdoptUserToolbar(pToolBar);
        return pToolBar;
    }
    return nullptr;
}

BOOL CZUVIFrameImpl::LoadUserToolbars()
{
    if (m_nUserToolbarFirst == -1 || m_nUserToolbarLast == -1)
        return FALSE;
    // A window that can't be created stops the loading with FALSE, but toolbars adopted for
    // earlier ids stay in place.
    for (int nID = m_nUserToolbarFirst; nID <= m_nUserToolbarLast; ++nID)
    {
        CZUVIToolBar* pToolBar = CreateUserToolbarWindow(nID);
        if (pToolBar == nullptr)
            return FALSE;
        // Only ids with a saved state come back.
        if (pToolBar->LoadState(m_strControlBarRegEntry))
            AdoptUserToolbar(pToolBar);
        else
        {
            pToolBar->DestroyWindow();
            delete pToolBar;
        }
    }
    return TRUE;
}

BOOL CZUVIFrameImpl::SaveUserToolbars(BOOL bFrameBarsOnly)
{
    BOOL bSaved = FALSE;
    for (POSITION pos = m_listUserDefinedToolbars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listUserDefinedToolbars.GetNext(pos));
        if (bFrameBarsOnly && pToolBar->GetTopLevelFrame() != m_pFrame)
            continue;
        // SaveState stands left of || so that it runs for each toolbar even after one has been
        // saved; the result is TRUE when at least one save succeeded.
        bSaved = pToolBar->SaveState(m_strControlBarRegEntry) || bSaved;
    }
    return bSaved;
}

BOOL CZUVIFrameImpl::LoadDockState(LPCTSTR lpszSectionName)
{
    // The section name and the default resource id together are the key to the layout;
    // SaveDockState passes the same pair.
    return m_bLoadDockState && m_pDockManager != nullptr &&
           m_pDockManager->LoadState(lpszSectionName, m_nIDDefaultResource);
}

void CZUVIFrameImpl::SetDockState()
{
    if (m_pDockManager != nullptr)
        m_pDockManager->ApplyLoadedLayout();
}

void CZUVIFrameImpl::RecalcLayout(const CRect& rectBorder)
{
    if (m_pDockManager == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    // Has to run before GetOuterRect, which is read as the space the docked bars leave.
    m_pDockManager->RecalcDockingLayout();
    CRect rectView = m_pDockManager->GetOuterRect();
    CRect rectExtra(rectBorder);
    // The id range covers the other child windows, so a bar that answers the layout message takes
    // its share of rectView first; the pane gets the rest, less the border. If none takes room, a
    // rectView of (0, 30, 800, 600) and a border of 2 on each side give (2, 32, 798, 598).
    m_pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, AFX_REPOS_EXTRA, rectExtra, rectView);
}

BOOL CZUVIFrameImpl::SaveDockState(LPCTSTR lpszSectionName)
{
    return m_pDockManager != nullptr && m_pDockManager->SaveState(lpszSectionName, m_nIDDefaultResource);
}

void CZUVIFrameImpl::OnBeforeLoadFrame(UINT nIDResource)
{
    m_nIDDefaultResource = nIDResource;
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        CZUVIToolBar::LoadLargeIconsParameter(pWorkspace->GetRegSectionPath());
}

void CZUVIFrameImpl::OnLoadFrame()
{
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace(); pWorkspace != nullptr && CanSaveState())
        pWorkspace->LoadState(nullptr, this);
}

void CZUVIFrameImpl::OnCloseFrame()
{
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace(); pWorkspace != nullptr && CanSaveState())
    {
        // Saved while the window still exists, as reading its placement needs the handle.
        pWorkspace->SaveState(nullptr, this);
        StoreWindowPlacement();
    }
}

BOOL CZUVIFrameImpl::StoreWindowPlacement()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    WINDOWPLACEMENT placement{sizeof placement};
    if (!::GetWindowPlacement(m_pFrame->GetSafeHwnd(), &placement))
        return FALSE;
    // Placement coordinates are relative to the work area; the stored rectangle is in screen ones.
    CRect workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    CRect rectNormal(placement.rcNormalPosition);
    // With a work area starting at (0, 40), a normal rectangle of (100, 100, 500, 400) becomes
    // (100, 140, 500, 440).
    rectNormal.OffsetRect(workArea.left, workArea.top);
    return pWorkspace->StoreWindowPlacement(rectNormal, int(placement.flags), int(placement.showCmd));
}

void CZUVIFrameImpl::SetMenuBar(CZUVIMenuBar* pMenuBar)
{
    m_pMenuBar = pMenuBar;
    if (pMenuBar == nullptr)
        return;
    pMenuBar->SetDefaultMenuResId(m_nIDDefaultResource);
    HMENU hMenu = ::GetMenu(m_pFrame->GetSafeHwnd());
    if (hMenu == nullptr)
        return;
    ::SetMenu(m_pFrame->GetSafeHwnd(), nullptr);
    // SetMenu with null detaches the menu without destroying it, so hMenu is still valid for the
    // bar to read.
    pMenuBar->BuildFromMenu(hMenu, TRUE, FALSE);
}

BOOL CZUVIFrameImpl::ProcessMenuBarKey(const MSG* pMsg)
{
    if (m_pMenuBar == nullptr || !::IsWindowVisible(m_pMenuBar->GetSafeHwnd()))
        return FALSE;
    // An open menu never takes the focus: its keys come through the frame.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
    {
        // Only WM_KEYDOWN goes to the menu; other messages return FALSE and take their normal
        // path.
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        pMenu->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
        if (pMsg->wParam == VK_F10)
        {
            m_bAltAlone = FALSE;
            m_pMenuBar->ActivateByKeyboard();
            return TRUE;
        }
        // A repeated Alt keeps the state of the first press.
        if ((pMsg->lParam & (1 << 30)) == 0)
            m_bAltAlone = pMsg->wParam == VK_MENU;
        // FALSE lets the key go on to TranslateMessage, which turns Alt+letter into the WM_SYSCHAR
        // handled below.
        return FALSE;
    case WM_SYSKEYUP:
        // Alt followed by F sets the flag to TRUE and then to FALSE, so releasing Alt does nothing
        // here; a plain press and release of Alt gets past this test.
        if (pMsg->wParam != VK_MENU || !m_bAltAlone)
            return FALSE;
        m_bAltAlone = FALSE;
        // In keyboard mode a lone Alt gives the focus back to the frame instead of activating the
        // bar.
        if (m_pMenuBar->IsKeyboardMode())
            m_pFrame->SetFocus();
        else
            m_pMenuBar->ActivateByKeyboard();
        return TRUE;
    case WM_SYSCHAR:
        m_bAltAlone = FALSE;
        return m_pMenuBar->OpenByMnemonic(UINT(pMsg->wParam));
    default:
        return FALSE;
    }
}
