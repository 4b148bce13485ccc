/*
 * Keeps the list of bars of one frame, saves and restores their states and layout, and stacks the
 * top and bottom ones along the frame's edges. The lists hold plain pointers and own nothing, so a
 * bar has to be removed before it is destroyed. A restore takes two steps: LoadState lets the bars
 * read their own states and fills m_loadedBars through Serialize, then SetDockState empties that
 * list and has the frame lay itself out. Create has to supply the frame before layout or smart
 * docking is used. The docking mode and marker style are static and so shared by all managers.
 */
#include "uilib/docking/ZUVIDockManager.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/docking/ZUVIDockingControlBar.h"

#include <algorithm>
#include <vector>

int CZUVIDockManager::s_nDockingMode = CZUVIDockManager::DockingModeOutline;
int CZUVIDockManager::s_nSmartDockingStyle = 0;
BOOL CZUVIDockManager::s_bRestoringDockState = FALSE;
int CZUVIDockManager::s_nDockSensitivity = 15;
BOOL CZUVIDockManager::s_bDockAtAnySide = FALSE;
BOOL CZUVIDockManager::s_bTabbedPaneLayout = FALSE;

namespace
{
constexpr LPCTSTR kDockLayoutValue = L"DockingCBAndSliders";
constexpr int kDockLayoutBarEntry = 1;
constexpr int kDockLayoutMDITabsVersion = 0x90200;

// The saved layout holds forms this frame cannot rebuild (sliders, tab windows, floating frames).
void DockLayoutNotSupported()
{
    // The records of such forms can't be skipped, as their length isn't known here; reading on
    // would take their data for the next counts, so the exception ends the read.
    AfxThrowArchiveException(CArchiveException::genericException);
}
}  // namespace

void CZUVIDockManager::SetDockingMode(int nMode, int nSmartDockingStyle)
{
    if (nMode == DockingModeSmart)
    {
        s_nDockingMode = DockingModeSmart | 1;
        s_nSmartDockingStyle = nSmartDockingStyle;
        return;
    }
    // Other modes leave the marker style as it was, so it still holds the one last given with
    // smart docking.
    s_nDockingMode = nMode;
}

CZUVISmartDockingManager* CZUVIDockManager::GetSmartDockingManager()
{
    if (m_pSmartDockingManager == nullptr)
    {
        m_pSmartDockingManager = std::make_unique<CZUVISmartDockingManager>();
        // The frame is handed over just this once, so m_pFrame must be set before the first call.
        m_pSmartDockingManager->Create(m_pFrame);
    }
    return m_pSmartDockingManager.get();
}

BOOL CZUVIDockManager::AddControlBar(CZUVIBaseControlBar* pBar)
{
    if (pBar == nullptr || m_bars.Find(pBar) != nullptr)
        return FALSE;
    m_bars.AddTail(pBar);
    return TRUE;
}

void CZUVIDockManager::RemoveControlBar(CZUVIBaseControlBar* pBar)
{
    if (POSITION pos = m_bars.Find(pBar))
        m_bars.RemoveAt(pos);
    // A bar may go between LoadState and SetDockState, so its pointer has to leave the loaded list
    // as well.
    if (POSITION pos = m_loadedBars.Find(pBar))
        m_loadedBars.RemoveAt(pos);
}

template <typename Visit>
void CZUVIDockManager::ForEachStatefulBar(Visit visit) const
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != nullptr;)
    {
        // The cast gives null for bars that derive from the base bar but not from CZUVIControlBar,
        // and these are passed over along with the toolbars.
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_bars.GetNext(pos));
        if (pBar != nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            visit(*pBar);
    }
}

CString CZUVIDockManager::LayoutKey(LPCTSTR lpszProfileName, UINT uiID) const
{
    CString key;
    // Format takes its arguments without type checks, so the section path is cast to a plain
    // pointer; the temporary string lives until the call ends.
    key.Format(L"%sZUVIDockManager-%d",
               static_cast<LPCTSTR>(BuildRegistrySectionPath(L"ZUVIDockManagers", lpszProfileName)), int(uiID));
    return key;
}

BOOL CZUVIDockManager::SaveState(LPCTSTR lpszProfileName, UINT uiID)
{
    // The results of the single bars are dropped; the return value speaks for the layout alone.
    ForEachStatefulBar([lpszProfileName](CZUVIControlBar& bar) { bar.SaveState(lpszProfileName); });
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(LayoutKey(lpszProfileName, uiID)) && registry.WriteObject(kDockLayoutValue, *this);
}

BOOL CZUVIDockManager::LoadState(LPCTSTR lpszProfileName, UINT uiID)
{
    ForEachStatefulBar([lpszProfileName](CZUVIControlBar& bar) { bar.LoadState(lpszProfileName); });
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    // With no saved layout the method leaves here and m_bLoadFailed keeps its former value, though
    // the bars have already read their own states.
    if (!registry.OpenKey(LayoutKey(lpszProfileName, uiID)) || !registry.ValueExists(kDockLayoutValue))
        return FALSE;
    m_bLoadFailed = !registry.ReadObject(kDockLayoutValue, *this);
    // Serialize may have added some panes before the read failed, and half a layout must not stay
    // behind.
    if (m_bLoadFailed)
        m_loadedBars.RemoveAll();
    return !m_bLoadFailed;
}

CZUVIControlBar* CZUVIDockManager::FindPane(int nID) const
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_bars.GetNext(pos));
        // The window check comes first because GetDlgCtrlID needs a handle. If two panes share an
        // id, the one nearer the head of the list is found.
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

void CZUVIDockManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        std::vector<int> paneIDs;
        // Walks from tail to head because loading puts each pane at the head, which turns the
        // order round again. Panes 101 and 102 are written as 0, 2, 1, 102, 1, 101, 0, 0, 0 and
        // come back as 101, 102.
        for (POSITION pos = m_bars.GetTailPosition(); pos != nullptr;)
        {
            auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_bars.GetPrev(pos));
            if (pPane != nullptr && pPane->CanFloat())
                paneIDs.push_back(pPane->GetDlgCtrlID());
        }
        // The leading 0 is the count of tabbed bars, which the loading side reads first and
        // requires to be 0.
        ar << 0 << int(paneIDs.size());
        for (int nID : paneIDs)
            ar << kDockLayoutBarEntry << nID;
        ar << 0 << 0 << 0;  // floating frames, auto-hide records, MDI-tab panes
        return;
    }
    m_loadedBars.RemoveAll();
    int nTabbedBars = 0, nEntries = 0;
    ar >> nTabbedBars >> nEntries;
    if (nTabbedBars != 0)
        DockLayoutNotSupported();
    for (int i = 0; i < nEntries; ++i)
    {
        int nForm = 0, nID = 0;
        ar >> nForm >> nID;
        if (nForm != kDockLayoutBarEntry || nID == -1)
            DockLayoutNotSupported();
        // An id that no present pane has is skipped without an error, so a layout still loads
        // after a pane has been dropped from the program.
        if (CZUVIControlBar* pPane = FindPane(nID))
            m_loadedBars.AddHead(pPane);
    }
    int nFloatingFrames = 0, nAutoHideRecords = 0;
    ar >> nFloatingFrames >> nAutoHideRecords;
    if (nFloatingFrames != 0 || nAutoHideRecords != 0)
        DockLayoutNotSupported();
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    // The third count is read only when the workspace reports data of this version or later;
    // otherwise, and without a workspace, it is taken as absent.
    if (pWorkspace != nullptr && pWorkspace->GetDataVersion() >= kDockLayoutMDITabsVersion)
    {
        int nMDITabPanes = 0;
        ar >> nMDITabPanes;
        if (nMDITabPanes != 0)
            DockLayoutNotSupported();
    }
}

void CZUVIDockManager::SetDockState()
{
    if (m_bLoadFailed)
        return;
    m_loadedBars.RemoveAll();
    // RecalcLayout works on the frame's window, so a manager without a frame, or with one not yet
    // created, just drops the list.
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr)
        m_pFrame->RecalcLayout();
}

void CZUVIDockManager::RefreshBarFrames()
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CWnd*>(m_bars.GetNext(pos));
        // The zero position and size are ignored because of the flags; SWP_FRAMECHANGED makes
        // Windows compute the non-client area anew although nothing moves.
        if (pBar->GetSafeHwnd() != nullptr)
            pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

// Takes the space bar by bar, so list order decides the stacking: the first top bar lies
// outermost, and so does the first bottom bar. In a client area 600 high, a top bar of 30 gets 0
// to 30 and a bottom bar of 20 gets 580 to 600, which leaves 30 to 580 in rectClient.
void CZUVIDockManager::LayoutDockedBars(CRect& rectClient)
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_bars.GetNext(pos));
        const DWORD dwSide = pBar->GetCurrentAlignment();
        // Only direct children of the frame are placed, so a bar inside a tab window or another
        // container is left to its parent. IsWindowVisible also looks at the ancestors, so bars
        // take no space while the frame is hidden.
        if (pBar->GetSafeHwnd() == nullptr || !pBar->IsWindowVisible() || pBar->GetParent() != m_pFrame ||
            !pBar->IsDocked() || !(dwSide & CZUVIBaseControlBar::AlignHorizontal))
            continue;
        // Capped at the height still free, so the remaining rectangle can shrink to nothing but
        // not turn over: a bar asking for 50 with 20 left gets 20.
        const int nHeight = std::min(int(pBar->CalcFixedLayout(FALSE, TRUE).cy), rectClient.Height());
        CRect rectBar(rectClient.left, rectClient.top, rectClient.right, rectClient.top + nHeight);
        // Top is tested first, so a bar with both side bits set goes to the top edge.
        if (dwSide & CZUVIBaseControlBar::AlignTop)
            rectClient.top += nHeight;
        else
        {
            // MoveToY shifts the rectangle and keeps its height; it has to use the bottom edge
            // before the next line moves that edge up.
            rectBar.MoveToY(rectClient.bottom - nHeight);
            rectClient.bottom -= nHeight;
        }
        pBar->SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
