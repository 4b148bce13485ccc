/*
 * Carries the work that a frame window delegates: its ribbon or caption bar, user toolbars,
 * docking state, saved placement, menu bar keys and activation. m_pFrame is the window served, and
 * many steps do nothing until it has a handle. Docking calls pass through m_pDockManager, which
 * may be null. The saved window position is applied before creation and state is loaded at the end
 * of loading; both are written back on close, provided CanSaveState allows it.
 */
#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcDockState.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

#include <algorithm>

std::vector<CFrameWnd*> CZUVIFrameImpl::s_frames;

namespace frame_impl
{
constexpr DWORD kFrameBarStyleBits = 0x34;
constexpr UINT kMenuBarID = 0xE806;

// The work area of the monitor nearest the window; the desktop's when the monitor cannot be asked.
CRect NearestWorkArea(HWND hWnd)
{
    // The size field must be filled in, or GetMonitorInfoW fails.
    MONITORINFO info{sizeof info};
    if (HMONITOR hMonitor = ::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
        hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

// Carries the frame into the enumeration callback and the results out: each dialog with its number
// of owner steps up to the frame.
struct FrameDialogs
{
    HWND hFrame;
    std::vector<std::pair<int, HWND>> found;
};

BOOL CALLBACK CollectFrameDialog(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<FrameDialogs*>(lParam);
    // Sixteen characters are enough: a longer class name is cut off and still cannot equal the
    // system's dialog class, #32770.
    wchar_t className[16] = {};
    ::GetClassNameW(hWnd, className, int(std::size(className)));
    if (!::IsWindowVisible(hWnd) || lstrcmpW(className, L"#32770") != 0)
        return TRUE;
    // A dialog owned by the frame itself has depth 1, and a message box owned by that dialog has
    // depth 2.
    int depth = 1;
    for (HWND hOwner = ::GetWindow(hWnd, GW_OWNER); hOwner != nullptr; hOwner = ::GetWindow(hOwner, GW_OWNER), ++depth)
    {
        if (hOwner == pSearch->hFrame)
        {
            pSearch->found.emplace_back(depth, hWnd);
            break;
        }
    }
    // TRUE keeps the enumeration going, so one window that does not match does not end the search.
    return TRUE;
}

// The visible dialogs a frame owns, directly or through another window, the most deeply owned
// first.
std::vector<HWND> DialogsOver(HWND hFrame)
{
    // The search covers the top-level windows of the frame's own thread; dialogs that run on
    // another thread are not found.
    FrameDialogs search{hFrame, {}};
    ::EnumThreadWindows(::GetWindowThreadProcessId(hFrame, nullptr), CollectFrameDialog,
                        reinterpret_cast<LPARAM>(&search));
    // The stable sort keeps the enumeration order among equals: depths 1, 2, 1 become 2, 1, 1.
    std::stable_sort(search.found.begin(), search.found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HWND> dialogs;
    for (const auto& [depth, hDialog] : search.found)
        dialogs.push_back(hDialog);
    return dialogs;
}

// Cancels a dialog as its Cancel button or the Escape key would; TRUE when it ended.
BOOL CancelDialog(HWND hDialog)
{
    const HWND hCancel = ::GetDlgItem(hDialog, IDCANCEL);
    // A dialog without a Cancel button still gets the command, as Escape would send it. With a
    // disabled Cancel button nothing is sent, and the dialog stays.
    if (hCancel == nullptr || ::IsWindowEnabled(hCancel))
        ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(hCancel));
    // A dialog that is hidden but not yet destroyed counts as ended too.
    return !::IsWindow(hDialog) || !::IsWindowVisible(hDialog);
}
}  // namespace frame_impl

using namespace frame_impl;

CZUVIFrameImpl::CZUVIFrameImpl(CFrameWnd* pFrame) : m_pFrame(pFrame), m_fullScreen(this)
{
    // A null frame is tolerated here and counts as no MDI child.
    m_bMDIChild = pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd));
}

CZUVIFrameImpl::~CZUVIFrameImpl()
{
    UnregisterFrame();
    // A bar still here never had its window, or its frame did not end it with its own.
    m_pCaptionBar.End();
    DeleteUserToolbars();
    DeleteTornOffBars();
    // A menu bar made by CreateMenuBarIfNeeded is ended here; one supplied from outside is left to
    // its owner.
    if (m_bMenuBarOwned)
        AfxEndWindowObject(m_pMenuBar.Get());
}

// A main ribbon becomes the frame's ribbon before it reaches the dock manager. It is recorded even
// when there is no dock manager, though the result is then FALSE.
BOOL CZUVIFrameImpl::AddControlBar(CZUVIBaseControlBar* pBar)
{
    if (auto* pRibbonBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pBar); pRibbonBar != nullptr && pRibbonBar->IsMainRibbon())
        SetRibbonBar(pRibbonBar);
    return m_pDockManager != nullptr && m_pDockManager->AddControlBar(pBar);
}

void CZUVIFrameImpl::SetRibbonBar(CZUVIRibbonBar* pRibbonBar)
{
    // The caption bar gives way to any other ribbon. Passing null removes it as well, because null
    // differs from the bar's address.
    if (m_pCaptionBar != nullptr && pRibbonBar != m_pCaptionBar.Get())
        RemoveCaptionBar();
    m_pRibbonBar = pRibbonBar;
}

// Switches the built-in caption bar on or off. Switching off returns FALSE when there is no bar.
// Switching on returns FALSE when the frame already has a caption bar or a ribbon, or when the bar
// cannot be made.
BOOL CZUVIFrameImpl::EnableCaptionBar(BOOL bEnable, const CaptionBarOptions* pOptions)
{
    if (!bEnable)
    {
        if (m_pCaptionBar == nullptr)
            return FALSE;
        RemoveCaptionBar();
        if (m_pFrame->GetSafeHwnd() != nullptr && !IsSystemFrameDrawing())
        {
            // The styles are restored from what OnFrameCreated recorded, since the frame's current
            // style may no longer contain them.
            const DWORD dwCaption = m_bHasCaption ? WS_CAPTION : 0;
            const DWORD dwBorder = !IsSkinned() && m_bHadBorder ? WS_BORDER : 0;
            m_pFrame->ModifyStyle(0, dwCaption | dwBorder);
        }
        ReframeAfterCaptionChange();
        return TRUE;
    }
    if (m_pCaptionBar != nullptr || m_pRibbonBar != nullptr)
        return FALSE;
    const CaptionBarOptions options = pOptions != nullptr ? *pOptions : CaptionBarOptions();
    // The class supplied by the application must derive from the caption bar class, because the
    // cast of the created object below relies on it.
    if (options.pBarClass != nullptr && !options.pBarClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIRibbonFrameCaptionBar)))
        return FALSE;
    CObject* pBar = options.pBarClass != nullptr ? options.pBarClass->CreateObject() : new CZUVIRibbonFrameCaptionBar;
    if (pBar == nullptr)
        return FALSE;
    m_pCaptionBar.Take(static_cast<CZUVIRibbonFrameCaptionBar*>(pBar));
    // The flag is set before the window is created.
    m_pCaptionBar->SetFrameCaptionFlag(options.nCaptionFlag);
    CreatePendingCaptionBar();
    // TRUE does not mean that the bar has a window. If the frame has none yet, the bar is kept and
    // waits for a later CreatePendingCaptionBar; after a failed creation the pointer is null.
    return m_pCaptionBar != nullptr;
}

void CZUVIFrameImpl::CreatePendingCaptionBar()
{
    constexpr DWORD kCaptionBarStyle = 0x50002800;
    constexpr UINT kCaptionBarID = 0xE807;
    // Repeated calls do nothing: this goes on only for a bar without a window in a frame that has
    // one.
    if (m_pCaptionBar == nullptr || m_pCaptionBar->GetSafeHwnd() != nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    // The bar's class, chosen by the application, may delete it with a window that cannot be made: only
    // its address is compared afterwards.
    CZUVIRibbonFrameCaptionBar* pBar = m_pCaptionBar.Get();
    if (!pBar->Create(m_pFrame, kCaptionBarStyle, kCaptionBarID))
    {
        // The ribbon pointer may already name this bar. It is cleared so that it does not outlive
        // the bar.
        if (m_pRibbonBar == pBar)
            m_pRibbonBar = nullptr;
        m_pCaptionBar.End();
        return;
    }
    m_pRibbonBar = pBar;
    ReframeAfterCaptionChange();
}

void CZUVIFrameImpl::EndCaptionBar()
{
    if (m_pCaptionBar != nullptr)
        RemoveCaptionBar();
}

// The bar leaves the dock manager and goes; the frame keeps no ribbon until another registers.
void CZUVIFrameImpl::RemoveCaptionBar()
{
    // The ribbon pointer goes first, so that it does not name a bar that is being removed. The bar
    // itself ends last, because the dock manager still needs it for the removal.
    if (m_pRibbonBar == m_pCaptionBar.Get())
        m_pRibbonBar = nullptr;
    if (m_pDockManager != nullptr)
        m_pDockManager->RemoveControlBar(m_pCaptionBar.Get());
    m_pCaptionBar.End();
}

void CZUVIFrameImpl::ReframeAfterCaptionChange()
{
    if (m_pFrame->GetSafeHwnd() == nullptr)
        return;
    OnChangeVisualManager();
    // Position, size and order stay as they are; the call makes Windows compute the frame's
    // non-client area again.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void CZUVIFrameImpl::RegisterFrame()
{
    // The list holds each frame once, however often it is registered.
    if (std::find(s_frames.begin(), s_frames.end(), m_pFrame) == s_frames.end())
        s_frames.push_back(m_pFrame);
}

// Records the border and caption the frame was created with. EnableCaptionBar and
// SaveAndRemoveFrameStyles depend on these flags after the styles themselves have been taken away.
void CZUVIFrameImpl::OnFrameCreated()
{
    const DWORD dwStyle = m_pFrame->GetStyle();
    m_bHadBorder = (dwStyle & WS_BORDER) != 0;
    m_bHasCaption = (dwStyle & WS_CAPTION) != 0;
}

void CZUVIFrameImpl::UnregisterFrame()
{
    // An open navigator would otherwise outlive the windows it lists.
    CloseWindowsNavigator();
    // The destructor calls this too, so the frame may already have left the list.
    const auto found = std::find(s_frames.begin(), s_frames.end(), m_pFrame);
    if (found != s_frames.end())
        s_frames.erase(found);
    else if (m_pFrame->GetSafeHwnd() != nullptr)
        CZUVIVisualManager::GetCurrentManager()->RemoveFrameActiveState(m_pFrame);
}

// The ribbon's own visible style, not whether it can be seen: the frame is not visible before it is
// first shown and while a theme is applied with its redraw off, and its caption must not come back
// in those moments.
BOOL CZUVIFrameImpl::IsRibbonCaption() const
{
    return m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr &&
           (m_pRibbonBar->GetStyle() & WS_VISIBLE) != 0 && m_pRibbonBar->IsReplaceFrameCaption();
}

void CZUVIFrameImpl::TakeThemeSkinning()
{
    m_bSkinnedNcArea = CZUVIVisualManager::GetCurrentManager()->IsFrameSkinned();
}

void CZUVIFrameImpl::SetWideSpacing(int nMode)
{
    // An unchanged mode returns before the wait cursor and the new layout of the ribbon.
    if (nMode == m_nWideSpacing)
        return;
    CWaitCursor wait;
    m_nWideSpacing = nMode;
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->RecalcLayout();
}

BOOL CZUVIFrameImpl::CanSaveState() const
{
    // This gates the loading of state, the restoring of the position and the saving on close. A
    // detached MDI frame takes no part in any of them.
    return !m_bDetachedMDIFrame && m_bCanSaveState;
}

BOOL CZUVIFrameImpl::IsSystemFrameDrawing() const
{
    // As this is constant, EnableCaptionBar puts the caption styles back whenever the frame has a
    // window.
    return FALSE;
}

BOOL CZUVIFrameImpl::IsPrintPreview() const
{
    return m_pDockManager != nullptr && m_pDockManager->IsPreviewMode();
}

// --- user-defined toolbars ------------------------------------------------------------------------

// Runs at the frame's end, after its dock manager (a later member of the frame) is gone: it is not
// asked again. The bars are of the library's own class, which leaves its deletion to its owner.
void CZUVIFrameImpl::DeleteUserToolbars()
{
    while (!m_listUserDefinedToolbars.IsEmpty())
    {
        // Each bar leaves the list before it is deleted, so the list does not hold a pointer to a
        // deleted bar.
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listUserDefinedToolbars.RemoveHead());
        if (pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->DestroyWindow();
        delete pToolBar;
    }
}

BOOL CZUVIFrameImpl::InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast)
{
    // An id of -1 stands for no range, and LoadUserToolbars tests for the same value. The range
    // includes both of its ends.
    if (int(uiUserToolbarFirst) == -1 || int(uiUserToolbarLast) == -1)
        return FALSE;
    m_nUserToolbarFirst = int(uiUserToolbarFirst);
    m_nUserToolbarLast = int(uiUserToolbarLast);
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    // The registry entry comes from the caller, else from the workspace's section, else it is
    // empty. The same entry serves loading, saving and deleting the bars' states.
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

// Creates the bar and its window and leaves both to the caller, who must list or delete them. Null
// means the window could not be made, and the object is already deleted.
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
    pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kFrameBarStyleBits);
    pToolBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    if (m_pDockManager != nullptr)
        m_pDockManager->AddControlBar(pToolBar);
    // Once listed, the bar belongs to this object: DeleteUserToolbar or DeleteUserToolbars deletes
    // it.
    m_listUserDefinedToolbars.AddTail(pToolBar);
}

// A new user toolbar floats with its top-left corner at the middle of the frame's work area.
void CZUVIFrameImpl::FloatNewUserToolbar(CZUVIToolBar* pToolBar)
{
    CRect rectBar;
    pToolBar->GetWindowRect(rectBar);
    const CPoint centre = NearestWorkArea(m_pFrame->GetSafeHwnd()).CenterPoint();
    // In a work area of (0,0)-(1920,1040) the middle is (960,520), so a bar of 200 by 30 floats at
    // (960,520)-(1160,550).
    pToolBar->FloatBar(CRect(centre, rectBar.Size()), CZUVIControlBar::DockAtRect, true);
    pToolBar->SetMRUWidth(0x7FFF);
    m_pFrame->RecalcLayout();
}

CZUVIToolBar* CZUVIFrameImpl::CreateUserToolbar(LPCTSTR lpszName)
{
    int nFreeID = -1;
    // Takes the lowest free id. With a range of 100 to 139 and the ids 100 and 102 in use, the new
    // bar gets 101.
    for (int nID = m_nUserToolbarFirst; nID >= 0 && nID <= m_nUserToolbarLast && nFreeID == -1; ++nID)
    {
        if (FindUserToolbar(nID) == nullptr)
            nFreeID = nID;
    }
    if (nFreeID == -1)
    {
        CString strFormat;
        if (!strFormat.LoadString(IDS_ZUVI_USER_TOOLBARS_LIMIT))
            strFormat = L"You can't create more than %d user-defined toolbars!";
        CString strMessage;
        // The format takes one number, the size of the range including both ends: ids 100 to 139
        // give 40.
        strMessage.Format(strFormat, m_nUserToolbarLast - m_nUserToolbarFirst + 1);
        m_pFrame->MessageBox(strMessage, nullptr, MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    CZUVIToolBar* pToolBar = CreateUserToolbarWindow(nFreeID);
    if (pToolBar == nullptr)
        return nullptr;
    pToolBar->SetWindowText(lpszName);
    AdoptUserToolbar(pToolBar);
    FloatNewUserToolbar(pToolBar);
    return pToolBar;
}

// Removes a listed user toolbar for good, with its saved state. Null or a bar that is not in the
// list is refused with FALSE. After TRUE the caller's pointer is no longer valid.
BOOL CZUVIFrameImpl::DeleteUserToolbar(CZUVIToolBar* pToolBar)
{
    POSITION pos = m_listUserDefinedToolbars.Find(pToolBar);
    if (pToolBar == nullptr || pos == nullptr)
        return FALSE;
    m_listUserDefinedToolbars.RemoveAt(pos);
    // Without this, LoadUserToolbars would find the saved state under the same id and bring the
    // bar back.
    pToolBar->DeleteSavedState(m_strControlBarRegEntry);
    if (m_pDockManager != nullptr)
        m_pDockManager->RemoveControlBar(pToolBar);
    // The dock manager and a floating bar's mini frame must let go of the bar before its window
    // and object are gone.
    if (CZUVIMiniFrameWnd* pMiniFrame = pToolBar->GetParentMiniFrame())
        pMiniFrame->RemoveBar(pToolBar);
    pToolBar->DestroyWindow();
    delete pToolBar;
    m_pFrame->RecalcLayout();
    return TRUE;
}

// A bar loaded from saved state docks where it was, or is only listed when it neither docks nor floats.
void CZUVIFrameImpl::AdoptLoadedBar(CZUVIToolBar* pToolBar)
{
    pToolBar->SetBarStyle(pToolBar->GetBarStyle() | kFrameBarStyleBits);
    pToolBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    if (m_pDockManager == nullptr)
        return;
    m_pDockManager->DockControlBar(pToolBar);
    // Docking may leave the bar neither docked nor in a mini frame; it is then added to the dock
    // manager so that it is still known there.
    if (!pToolBar->IsDocked() && pToolBar->GetParentMiniFrame() == nullptr)
        m_pDockManager->AddControlBar(pToolBar);
}

BOOL CZUVIFrameImpl::LoadUserToolbars()
{
    if (m_nUserToolbarFirst == -1 || m_nUserToolbarLast == -1)
        return FALSE;
    for (int nID = m_nUserToolbarFirst; nID <= m_nUserToolbarLast; ++nID)
    {
        // A bar that is already here (the state is loaded again) takes the saved state itself.
        if (CZUVIToolBar* pExisting = FindUserToolbar(nID))
        {
            pExisting->LoadState(m_strControlBarRegEntry);
            continue;
        }
        // The saved state is read by the bar itself, so a bar with a window is made for each id
        // first and thrown away when nothing was stored for it.
        CZUVIToolBar* pToolBar = CreateUserToolbarWindow(nID);
        // A failed window ends the loading; the bars loaded up to here stay in the list.
        if (pToolBar == nullptr)
            return FALSE;
        // Only ids with a saved state come back.
        if (pToolBar->LoadState(m_strControlBarRegEntry))
        {
            AdoptLoadedBar(pToolBar);
            m_listUserDefinedToolbars.AddTail(pToolBar);
        }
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
        // Bars whose top-level frame is another window are left out when only this frame's own
        // bars are wanted.
        if (bFrameBarsOnly && pToolBar->GetTopLevelFrame() != m_pFrame)
            continue;
        // SaveState stands on the left so that it runs for each bar. With bSaved first, the first
        // success would skip the rest. The result is TRUE when at least one bar was saved.
        bSaved = pToolBar->SaveState(m_strControlBarRegEntry) || bSaved;
    }
    return bSaved;
}

// --- docking layout -------------------------------------------------------------------------------

BOOL CZUVIFrameImpl::LoadDockingState(LPCTSTR lpszSectionName)
{
    // The state is filed under the frame's resource id, so OnBeforeLoadFrame has to store that id
    // first.
    return m_bLoadDockState && m_pDockManager != nullptr &&
           m_pDockManager->LoadState(lpszSectionName, m_nIDDefaultResource);
}

void CZUVIFrameImpl::ApplyDockingState(const CDockState& state)
{
    if (m_pDockManager != nullptr)
        m_pDockManager->SetDockState(state);
}

void CZUVIFrameImpl::GetDockState(CDockState& state) const
{
    // Clearing comes first, so a frame without docking yields an empty state and not the caller's
    // old content.
    state.Clear();
    if (m_pDockManager != nullptr)
        m_pDockManager->GetDockState(state);
}

BOOL CZUVIFrameImpl::IsDockStateValid(const CDockState& state) const
{
    // Without a dock manager there is nothing a state could conflict with, so it passes.
    return m_pDockManager == nullptr || m_pDockManager->IsDockStateValid(state);
}

// A frame without docking has no layout to lose.
BOOL CZUVIFrameImpl::SaveDockingState(LPCTSTR lpszSectionName)
{
    return m_pDockManager == nullptr || m_pDockManager->SaveState(lpszSectionName, m_nIDDefaultResource);
}

void CZUVIFrameImpl::RecalcLayout()
{
    if (m_pDockManager == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    m_pDockManager->RecalcDockingLayout();
    // The backstage view is placed once the bars have taken their new positions.
    PlaceBackstageView();
}

void CZUVIFrameImpl::PlaceBackstageView()
{
    if (m_pBackstageView == nullptr || m_pBackstageView->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    m_pBackstageView->GetRect(rect);
    m_pBackstageView->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
}

// Called with the view when it opens and with null when it is gone. An MDI frame is told of both.
void CZUVIFrameImpl::SetBackstageView(CZUVIRibbonBackstageView* pView)
{
    m_pBackstageView = pView;
    // The ribbon's commands were left as they stood when the view opened.
    if (pView == nullptr && m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->PostMessage(WM_IDLEUPDATECMDUI, TRUE);
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pFrame))
        pMDIFrame->OnBackstageViewChanged(pView != nullptr);
}

BOOL CZUVIFrameImpl::CloseBackstageView(BOOL bPost)
{
    if (m_pBackstageView == nullptr || m_pBackstageView->GetSafeHwnd() == nullptr)
        return FALSE;
    // Posting returns while the view is still open, whereas sending returns after the view has
    // handled the message. TRUE says that there was a view to close, not that it has closed.
    if (bPost)
        m_pBackstageView->PostMessage(WM_CLOSE);
    else
        m_pBackstageView->SendMessage(WM_CLOSE);
    return TRUE;
}

void CZUVIFrameImpl::FocusBackstageView()
{
    if (m_pBackstageView != nullptr && m_pBackstageView->GetSafeHwnd() != nullptr)
        m_pBackstageView->SetFocus();
}

// --- frame life -----------------------------------------------------------------------------------

void CZUVIFrameImpl::OnBeforeLoadFrame(UINT nIDResource)
{
    // Needed before loading begins, because the docking state and the menu bar's default menu are
    // identified by this id.
    m_nIDDefaultResource = nIDResource;
    LoadLargeIconsOption();
}

void CZUVIFrameImpl::LoadLargeIconsOption()
{
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        CZUVIToolBar::LoadLargeIconsParameter(pWorkspace->GetRegSectionPath());
}

void CZUVIFrameImpl::OnLoadFrame()
{
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace(); pWorkspace != nullptr && CanSaveState())
        pWorkspace->LoadState(nullptr, this);
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->RecalcLayout();
    // A menu still attached here means that no menu bar has taken it over; OnMenuBarCreated clears
    // the flag when one does.
    if (::GetMenu(m_pFrame->GetSafeHwnd()) != nullptr)
        m_bKeepsPlatformMenu = TRUE;
}

void CZUVIFrameImpl::OnCloseFrame()
{
    // The view hides the frame's bars while it is open: they are saved as the user left them only
    // once it has gone.
    CloseBackstageView();
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr || !CanSaveState())
        return;
    // The layout saved is the frame's own, not the full-screen one.
    if (IsFullScreen() && m_pFrame->GetSafeHwnd() != nullptr)
        m_fullScreen.LeaveFullScreen(m_pFrame);
    // The state is written after the backstage view has been asked to close and full screen has
    // been left, since both change what the frame shows.
    pWorkspace->SaveState(nullptr, this);
    StoreWindowPlacement();
}

// FALSE means the frame is enabled and the caller may close it now. TRUE means the close must not
// go on: either a new one has been posted, or a dialog or the disabled frame prevents it.
BOOL CZUVIFrameImpl::PutCloseAfterDialogs()
{
    const HWND hFrame = m_pFrame->GetSafeHwnd();
    if (::IsWindowEnabled(hFrame))
        return FALSE;
    const std::vector<HWND> dialogs = DialogsOver(hFrame);
    // Disabled with no dialog over it, the frame is not to be closed now either.
    if (dialogs.empty())
        return TRUE;
    // The deepest dialog is cancelled first, because one that owns another cannot properly end
    // before it. A handle that has died in the meantime counts as ended, and a dialog that refuses
    // stops the close.
    for (HWND hDialog : dialogs)
    {
        if (!CancelDialog(hDialog))
            return TRUE;
    }
    // The message is posted, not sent, so that the cancelled dialogs can return from their modal
    // loops before the frame closes.
    m_pFrame->PostMessage(WM_CLOSE);
    return TRUE;
}

// Adjusts the creation parameters before the window exists. When saving is off, when there is no
// workspace or instance handle, or when no placement was stored, the parameters stay as they came.
void CZUVIFrameImpl::RestorePosition(CREATESTRUCT& cs)
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (!CanSaveState() || pWorkspace == nullptr || cs.hInstance == nullptr)
        return;
    CRect rectNormal(CPoint(cs.x, cs.y), CSize(cs.cx, cs.cy));
    int nFlags = 0;
    int nShowCmd = SW_SHOWNORMAL;
    if (!pWorkspace->LoadWindowPlacement(rectNormal, nFlags, nShowCmd))
        return;
    // A frame is not reopened minimized: any stored state other than maximized becomes normal.
    if (nShowCmd != SW_MAXIMIZE)
        nShowCmd = SW_SHOWNORMAL;
    CWinApp* pApp = AfxGetApp();
    // A start mode requested for the application, such as minimized or maximized, wins over the
    // stored one.
    if (pApp != nullptr && pApp->m_nCmdShow != SW_MINIMIZE && pApp->m_nCmdShow != SW_MAXIMIZE &&
        pApp->m_nCmdShow != SW_SHOWMINNOACTIVE && pApp->m_nCmdShow != SW_SHOWNA)
        pApp->m_nCmdShow = nShowCmd;
    MONITORINFO info{sizeof info};
    CRect rectWork;
    if (HMONITOR hMonitor = ::MonitorFromPoint(rectNormal.TopLeft(), MONITOR_DEFAULTTONEAREST);
        hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    // A frame that opens maximized is created over the whole work area, and the stored normal
    // rectangle is not used.
    if (nShowCmd == SW_MAXIMIZE)
    {
        cs.x = rectWork.left;
        cs.y = rectWork.top;
        cs.cx = rectWork.Width();
        cs.cy = rectWork.Height();
        return;
    }
    CRect rectVisible;
    // The corner is moved into view while the size is kept. With a work area of (0,0)-(1920,1040),
    // a stored (-100,50)-(700,650) opens at (0,50) with 800 by 600. A rectangle wholly outside is
    // ignored.
    if (!rectVisible.IntersectRect(rectNormal, rectWork))
        return;
    cs.x = rectVisible.left;
    cs.y = rectVisible.top;
    cs.cx = rectNormal.Width();
    cs.cy = rectNormal.Height();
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
    // With a taskbar 40 pixels high at the top of the screen, a normal position with its top at 60
    // is stored as 100.
    rectNormal.OffsetRect(workArea.left, workArea.top);
    // A minimized frame is stored as normal, in line with what RestorePosition accepts.
    const int nShowCmd = placement.showCmd == SW_MAXIMIZE ? SW_MAXIMIZE : SW_SHOWNORMAL;
    return pWorkspace->StoreWindowPlacement(rectNormal, int(placement.flags), nShowCmd);
}

void CZUVIFrameImpl::ApplyToolbarOptions(UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText, UINT uiBarsMenuCmd,
                                         BOOL bToolbarsOnly)
{
    if (m_pDockManager != nullptr)
        m_pDockManager->EnableBarsContextMenu(TRUE, uiCustomizeCmd, lpszCustomizeText, bToolbarsOnly);
    // A command of 0 leaves the earlier command and its toolbars-only choice in force.
    if (uiBarsMenuCmd != 0)
    {
        m_nBarsMenuCommand = uiBarsMenuCmd;
        m_bBarsMenuToolbarsOnly = bToolbarsOnly;
    }
}

BOOL CZUVIFrameImpl::GetCommandPrompt(UINT nID, CString& strPrompt) const
{
    // The application registers texts for its theme commands.
    auto* pApp = DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp());
    if (pApp == nullptr || !pApp->IsVisualThemeCommand(nID))
        return FALSE;
    const CString strText = pApp->GetVisualThemeDescription(pApp->GetVisualThemeByCommand(nID));
    const int nNewLine = strText.Find(L'\n');
    // The prompt is the part before the line break: "Dark colours\nDark" gives "Dark colours". A
    // text without a break gives an empty prompt, yet TRUE still marks the command as recognized.
    strPrompt = nNewLine >= 0 ? strText.Left(nNewLine) : CString();
    return TRUE;
}

// --- menu bar -------------------------------------------------------------------------------------

BOOL CZUVIFrameImpl::CreateMenuBarIfNeeded()
{
    // A menu bar is made only for a frame that still has a platform menu, has no menu bar yet and
    // has a dock manager to hold it.
    if (m_pMenuBar != nullptr || ::GetMenu(m_pFrame->GetSafeHwnd()) == nullptr || m_pDockManager == nullptr)
        return FALSE;
    auto* pMenuBar = new CZUVIMenuBar;
    if (!pMenuBar->Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, kMenuBarID))
    {
        delete pMenuBar;
        return FALSE;
    }
    pMenuBar->SetBarStyle(pMenuBar->GetBarStyle() | kFrameBarStyleBits);
    m_pDockManager->AddControlBar(pMenuBar, FALSE);
    // From here on the destructor ends the bar.
    m_bMenuBarOwned = TRUE;
    return TRUE;
}

void CZUVIFrameImpl::OnMenuBarCreated(CZUVIMenuBar* pMenuBar)
{
    m_pMenuBar = pMenuBar;
    if (pMenuBar == nullptr)
        return;
    pMenuBar->SetDefaultMenuResId(m_nIDDefaultResource);
    HMENU hMenu = ::GetMenu(m_pFrame->GetSafeHwnd());
    if (hMenu == nullptr)
        return;
    m_hDefaultMenu = hMenu;
    // The platform's frame keeps this handle as its default menu. Detaching the menu from the
    // window does not destroy it, so the menu bar can still be built from the handle.
    m_pFrame->m_hMenuDefault = hMenu;
    ::SetMenu(m_pFrame->GetSafeHwnd(), nullptr);
    m_bKeepsPlatformMenu = FALSE;
    pMenuBar->BuildFromMenu(hMenu, TRUE, FALSE);
}

// TRUE means the key was used up here. FALSE lets it go on, which is also the answer for an Alt
// press that has merely been noted in m_bAltAlone.
BOOL CZUVIFrameImpl::ProcessMenuBarKey(const MSG* pMsg)
{
    if (m_pMenuBar == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr)
        return FALSE;
    if (!m_pMenuBar->IsWindowVisible())
        return ProcessHiddenMenuBarKey(pMsg);
    // An open menu never takes the focus: its keys come through the frame.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
    {
        // While a menu is open, messages other than plain key presses pass on untouched.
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
        return FALSE;
    case WM_SYSCHAR:
        // A character typed with Alt means that Alt was not pressed alone. For Alt+F, the press of
        // Alt sets the flag, the press of F clears it, and the character then opens the matching
        // menu.
        m_bAltAlone = FALSE;
        return !IsPrintPreview() && m_pMenuBar->OpenByMnemonic(UINT(pMsg->wParam));
    default:
        return FALSE;
    }
}

// A menu bar shown on demand comes up for F10, Alt alone (on its release) and its mnemonics.
BOOL CZUVIFrameImpl::ProcessHiddenMenuBarKey(const MSG* pMsg)
{
    if (!m_pMenuBar->IsAutoHide() || CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        return FALSE;
    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
        if (pMsg->wParam == VK_F10)
        {
            m_bAltAlone = FALSE;
            return ShowMenuBarOnDemand();
        }
        // Bit 30 is set when the key was already down, so automatic repeats of Alt do not change
        // the flag.
        if ((pMsg->lParam & (1 << 30)) == 0)
            m_bAltAlone = pMsg->wParam == VK_MENU;
        return FALSE;
    case WM_SYSCHAR:
    {
        m_bAltAlone = FALSE;
        const UINT nChar = UINT(pMsg->wParam);
        // The mnemonic is checked before anything is shown, so an Alt combination that belongs to
        // no menu does not bring up the bar.
        if (IsFullScreen() || IsPrintPreview() || !m_pMenuBar->HasMnemonic(nChar))
            return FALSE;
        m_pFrame->ActivateFrame();
        // The hidden bar has to be shown and given the focus before its menu can open.
        m_pMenuBar->ShowTemporarily();
        m_pMenuBar->SetFocus();
        return m_pMenuBar->OpenByMnemonic(nChar);
    }
    default:
        return FALSE;
    }
}

BOOL CZUVIFrameImpl::ShowMenuBarOnDemand()
{
    // ShowTemporarily stands last, so the bar comes up only after the other conditions have
    // passed.
    if (!m_pMenuBar->IsAutoHide() || IsFullScreen() || IsPrintPreview() || !m_pMenuBar->ShowTemporarily())
        return FALSE;
    m_pMenuBar->ActivateByKeyboard();
    return TRUE;
}

// --- activation -----------------------------------------------------------------------------------

void CZUVIFrameImpl::OnActivateApp(BOOL bActive)
{
    // The navigator closes even during in-place activation; the theme's activation and the shadow
    // are left alone in that case.
    if (!bActive)
        CloseWindowsNavigator();
    if (m_bInPlaceActive)
        return;
    CZUVIVisualManager::GetCurrentManager()->OnNcActivate(m_pFrame, bActive);
    UpdateShadow(bActive);
}

void CZUVIFrameImpl::OnDeactivateFrame()
{
    // The menu bar is told to cancel only while a menu is open.
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr && m_pMenuBar != nullptr && m_pMenuBar->GetSafeHwnd() != nullptr)
        m_pMenuBar->SendMessage(WM_CANCELMODE);
}

void CZUVIFrameImpl::UpdateShadow(BOOL bActive)
{
    if (m_pShadowManager == nullptr || m_pFrame->GetSafeHwnd() == nullptr)
        return;
    const BOOL bStayActive = (m_pFrame->m_nFlags & WF_STAYACTIVE) != 0;
    // A frame that must stay active keeps its shadow even when inactive or minimized. A disabled
    // frame shows none in either case.
    m_pShadowManager->Show(((bActive && !m_pFrame->IsIconic()) || bStayActive) && m_pFrame->IsWindowEnabled());
}

// Sends a message to the views of the active view's document, with the active view last. Without
// an active view, the frame's direct child views get it.
void CZUVIFrameImpl::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam)
{
    CView* pActiveView = m_pFrame->GetActiveView();
    if (pActiveView == nullptr)
    {
        // While the frame loads (its saved theme is applied then) no view is active yet, but its
        // views exist already and must hear of the change.
        SendMessageToChildViews(message, wParam, lParam);
        return;
    }
    if (CDocument* pDocument = pActiveView->GetDocument())
    {
        for (POSITION pos = pDocument->GetFirstViewPosition(); pos != nullptr;)
        {
            // The position moves on before the message is sent, so the loop does not depend on
            // what the view does with it.
            CView* pView = pDocument->GetNextView(pos);
            if (pView != pActiveView && pView->GetSafeHwnd() != nullptr)
                pView->SendMessage(message, wParam, lParam);
        }
    }
    pActiveView->SendMessage(message, wParam, lParam);
}

void CZUVIFrameImpl::SendMessageToChildViews(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (CWnd* pChild = m_pFrame->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        // The lookup finds only windows that already have a lasting C++ object, which the class
        // test below needs; a temporary wrapper would not tell the view's real class.
        CWnd* pWnd = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)))
            pWnd->SendMessage(message, wParam, lParam);
    }
}

void CZUVIFrameImpl::OnDwmCompositionChanged()
{
    // The remembered composition state is dropped first, so that the theme change below works with
    // the current one.
    ZUVIGlobalData.ForgetComposition();
    OnChangeVisualManager();
}

void CZUVIFrameImpl::SendFullScreenCommand()
{
    if (m_fullScreen.IsEnabled())
        m_pFrame->SendMessage(WM_COMMAND, m_fullScreen.GetFullScreenCommand());
}

// Bit 1 of dwWhich takes the system menu and caption, bit 2 the sizing frame and border. What is
// taken is kept in m_dwRemovedStyles, and a call with bRestore puts all of it back, whatever
// dwWhich says.
void CZUVIFrameImpl::SaveAndRemoveFrameStyles(BOOL bRestore, DWORD dwWhich)
{
    const DWORD dwStyle = m_pFrame->GetStyle();
    DWORD dwAdd = 0;
    DWORD dwRemove = 0;
    if (bRestore)
    {
        dwAdd = m_dwRemovedStyles;
        m_dwRemovedStyles = 0;
    }
    else
    {
        if ((dwWhich & 1) != 0)
            dwRemove |= dwStyle & WS_SYSMENU;
        // The caption counts as removed even if the style is already gone, as long as the frame
        // was created with one; restoring then brings it back.
        if ((dwWhich & 1) != 0 && ((dwStyle & WS_CAPTION) != 0 || m_bHasCaption))
            dwRemove |= WS_CAPTION;
        if ((dwWhich & 2) != 0)
            dwRemove |= dwStyle & WS_THICKFRAME;
        if ((dwWhich & 2) != 0 && ((dwStyle & WS_BORDER) != 0 || m_bHadBorder))
            dwRemove |= WS_BORDER;
        // Removals add up: a call with 1 and then one with 2 are both undone by a single restore.
        m_dwRemovedStyles |= dwRemove;
    }
    // With nothing to change, the frame is neither marked as restyled nor redrawn.
    if (dwAdd == 0 && dwRemove == 0)
        return;
    m_bStylesChangedByFrame = TRUE;
    m_pFrame->ModifyStyle(dwRemove, dwAdd, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

// --- ribbon bar ---

void CZUVIFrameImpl::OnRibbonFrameSizeChanged()
{
    // A minimized frame is skipped, since its size then says nothing about the room for the
    // ribbon.
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr || m_pFrame->IsIconic())
        return;
    CRect rectFrame;
    m_pFrame->GetWindowRect(rectFrame);
    // The ribbon gets the size of the whole window, borders included, not that of the client area.
    m_pRibbonBar->OnFrameSizeChanged(rectFrame.Width(), rectFrame.Height());
}
