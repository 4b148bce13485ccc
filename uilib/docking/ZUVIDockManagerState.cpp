// The saved docking layout: one archive under "DockingCBAndSliders". The archive comes from
// outside, so the whole of it is read and checked before any bar is touched; a damaged one is
// refused whole and the frame keeps the layout it has.

#include "uilib/docking/ZUVIDockManager.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVILibraryNames.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/frames/ZUVIRegistrySectionPath.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/docking/ZUVIBaseToolBar.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/docking/ZUVISlider.h"

#include <memory>
#include <utility>

namespace dock_manager_state
{
constexpr LPCTSTR kDockLayoutValue = L"DockingCBAndSliders";
constexpr int kSliderEntry = 0;
constexpr int kBarEntry = 1;
constexpr int kMDITabsVersion = 0x90200;
constexpr UINT kArchiveBufferSize = 4096;

// The floating frames made while an archive is read; a read that fails takes them down again.
class LoadedFloatingFrames
{
public:
    LoadedFloatingFrames() = default;
    LoadedFloatingFrames(const LoadedFloatingFrames&) = delete;
    LoadedFloatingFrames& operator=(const LoadedFloatingFrames&) = delete;
    // Runs after a good read too, so s_pLoadingParent is cleared on both ways out. By then Release
    // has emptied the list, and only the frames of a failed read are destroyed.
    ~LoadedFloatingFrames()
    {
        CZUVIMiniFrameWnd::s_pLoadingParent = nullptr;
        for (CZUVIMiniFrameWnd* pFrame : m_frames)
        {
            // A frame window deletes its own object when it goes.
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
            else
                delete pFrame;
        }
    }
    void Add(CZUVIMiniFrameWnd* pFrame)
    {
        if (pFrame != nullptr)
            m_frames.push_back(pFrame);
    }
    // Hands the frames to the caller and leaves the list empty, so the destructor no longer
    // touches them.
    std::vector<CZUVIMiniFrameWnd*> Release() { return std::exchange(m_frames, {}); }

private:
    std::vector<CZUVIMiniFrameWnd*> m_frames;
};

// Throws a CException, which LoadState catches to drop the whole layout.
[[noreturn]] void Damaged()
{
    AfxThrowArchiveException(CArchiveException::badIndex);
}

// A count read from the archive can never be more than the whole archive could hold.
int ReadCount(CArchive& ar, UINT nMinRecordBytes)
{
    int nCount = 0;
    ar >> nCount;
    const CFile* pFile = ar.GetFile();
    // Without a file the limit is 0 and only a count of 0 passes.
    const ULONGLONG nLeft = pFile != nullptr ? pFile->GetLength() : 0;
    // The product is taken in 64 bits so that a large count cannot wrap round the limit. For
    // example, 1000 entries of 8 bytes need 8000 bytes and are refused in an archive of 4096.
    // Callers size vectors by this count, so the check must come before they allocate.
    if (nCount < 0 || ULONGLONG(nCount) * nMinRecordBytes > nLeft)
        Damaged();
    return nCount;
}

// Decides whether LoadLayout reads the closing list of MDI tab IDs; without a workspace it is left
// unread.
BOOL ReadsMDITabs()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() >= kMDITabsVersion;
}
}  // namespace dock_manager_state

using namespace dock_manager_state;

// SaveState and LoadState both build their key here, so they meet at the same place. The frame ID
// keeps the layouts of several frames apart: ID 3 ends in "ZUVIDockManager-3".
CString CZUVIDockManager::LayoutKey(LPCTSTR lpszProfileName, int nFrameID) const
{
    CString key;
    key.Format(L"%sZUVIDockManager-%d",
               static_cast<LPCTSTR>(BuildRegistrySectionPath(ZUVIDockManagersSection, lpszProfileName)), nFrameID);
    return key;
}

// Saves what the single bars remember, apart from the layout archive. LoadBarStates walks the same
// three lists with the same filters, so a change to one needs the same change in the other.
void CZUVIDockManager::SaveBarStates(LPCTSTR lpszProfileName)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
        // Toolbars are passed over here and in LoadBarStates.
        if (pBar != nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            pBar->SaveState(lpszProfileName, -1, UINT(-1));
    }
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
    {
        if (CZUVIBaseControlBar* pPane = AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos)))
            pPane->SaveState(lpszProfileName, -1, UINT(-1));
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos))->SaveBarState(lpszProfileName, -1);
}

void CZUVIDockManager::LoadBarStates(LPCTSTR lpszProfileName)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            pBar->LoadState(lpszProfileName, -1, UINT(-1));
    }
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
    {
        if (CZUVIBaseControlBar* pPane = AutoHidePaneOf(m_lstAutoHideSliders.GetNext(pos)))
            pPane->LoadState(lpszProfileName, -1, UINT(-1));
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos))->LoadBarState(lpszProfileName, -1);
}

BOOL CZUVIDockManager::SaveState(LPCTSTR lpszProfileName, int nFrameID)
{
    // The flag is static and so shared by all managers. It covers both the bar states and the
    // archive, and no path may return before it is cleared below.
    s_bSavingState = TRUE;
    SaveBarStates(lpszProfileName);
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    // Nothing is written if the key cannot be created. The result speaks for the layout archive
    // only, not for the bar states.
    const BOOL bWritten =
        registry.CreateKey(LayoutKey(lpszProfileName, nFrameID)) && registry.WriteObject(kDockLayoutValue, *this);
    s_bSavingState = FALSE;
    return bWritten;
}

// Only reads: the floating frames, panes and auto-hide records wait in the m_lstLoaded lists until
// ApplyLoadedLayout places them. If no layout is stored it returns FALSE and leaves m_bLoadFailed
// as it was.
BOOL CZUVIDockManager::LoadState(LPCTSTR lpszProfileName, int nFrameID)
{
    LoadBarStates(lpszProfileName);
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!registry.OpenKey(LayoutKey(lpszProfileName, nFrameID)) ||
        !registry.ReadBinary(kDockLayoutValue, pData, nBytes))
        return FALSE;
    // Frees the buffer on every way out. It is declared before the memory file, which works
    // directly on these bytes and must be gone first.
    const std::unique_ptr<BYTE[]> bytes(pData);
    try
    {
        CMemFile file(bytes.get(), nBytes);
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        Serialize(ar);
        m_bLoadFailed = FALSE;
        return TRUE;
    }
    catch (CException* pException)
    {
        // MFC exceptions are caught by pointer and have to be freed through Delete.
        pException->Delete();
    }
    DiscardLoadedLayout();
    m_bLoadFailed = TRUE;
    return FALSE;
}

// Empties everything a load has collected. LoadLayout calls it to clear leftovers before reading,
// and LoadState calls it after a failure.
void CZUVIDockManager::DiscardLoadedLayout()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstLoadedBars.GetNext(pos));
        // A slider is destroyed with the list and not used again after DestroyWindow. Any other
        // bar belongs to the running frame, so it lives on and only loses its recent dock state.
        if (pBar->IsKindOf(RUNTIME_CLASS(CZUVISlider)))
        {
            if (pBar->GetSafeHwnd() != nullptr)
                pBar->DestroyWindow();
            continue;
        }
        pBar->SetRecentDockState(FALSE);
    }
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstLoadedMiniFrames.GetNext(pos));
        // A frame with a window deletes itself when the window is destroyed, so deleting it here
        // as well would free it twice.
        if (pFrame->GetSafeHwnd() != nullptr)
            pFrame->DestroyWindow();
        else
            delete pFrame;
    }
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedAutoHideRecords.clear();
}

void CZUVIDockManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreLayout(ar);
    else
        LoadLayout(ar);
}

// Writes five parts, each led by its count: tabbed bars, panes, floating frames, auto-hide records
// and MDI tab IDs. LoadLayout reads them in this order, so both must change together.
void CZUVIDockManager::StoreLayout(CArchive& ar)
{
    // This comes before the frames are chosen below, where HasBar decides which of them are
    // written.
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos))->DropInvalidBars();

    ar << 0;  // tabbed bars that cannot float

    std::vector<int> paneIDs;
    // Walks from tail to head because TakeLoadedPane puts each pane at the head of its list. Panes
    // A, B, C are written as C, B, A and come back as A, B, C.
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_lstControlBars.GetPrev(pos));
        if (pPane != nullptr && pPane->CanFloat())
            paneIDs.push_back(pPane->GetDlgCtrlID());
    }
    ar << int(paneIDs.size());
    for (int nID : paneIDs)
        ar << kBarEntry << nID;

    // The frames are collected first because their number has to stand before them in the archive.
    std::vector<CZUVIMiniFrameWnd*> frames;
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (pFrame->HasBar() > 0)
            frames.push_back(pFrame);
    }
    ar << int(frames.size());
    for (CZUVIMiniFrameWnd* pFrame : frames)
        ar << pFrame;

    ar << 0;  // auto-hide records

    std::vector<int> mdiTabIDs;
    for (HWND hPane : m_lstMDITabPanes)
    {
        // The list holds window handles that may have gone stale, hence IsWindow first. A handle
        // that gives no docking pane is written as -1, which LoadLayout skips.
        auto* pPane =
            ::IsWindow(hPane) ? DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(hPane)) : nullptr;
        mdiTabIDs.push_back(pPane != nullptr ? pPane->GetDlgCtrlID() : -1);
    }
    ar << int(mdiTabIDs.size());
    for (int nID : mdiTabIDs)
        ar << nID;
}

void CZUVIDockManager::ReadAutoHideRecord(CArchive& ar, AutoHideBarRecord& record)
{
    ar >> record.m_nBarID >> record.m_dwAlignment >> record.m_bIsVisible;
    const int nIDs = ReadCount(ar, sizeof(int));
    for (int i = 0; i < nIDs; ++i)
    {
        int nID = 0;
        ar >> nID;
        // An ID of -1 is consumed to keep the read position right, but not kept.
        if (nID != -1)
            record.m_lstIDs.push_back(UINT(nID));
    }
    RECT rect{};
    // Read returns a smaller number at the end of the data instead of throwing as the >> operators
    // do, so a short rectangle has to be caught here.
    if (ar.Read(&rect, sizeof rect) != sizeof rect)
        Damaged();
    record.m_rectSlide = rect;
    for (int& nValue : record.m_nStripValues)
        ar >> nValue;
}

// Reads the whole archive into locals before handing anything over. A throw from any read
// therefore leaves the loaded lists as empty as the first call made them.
void CZUVIDockManager::LoadLayout(CArchive& ar)
{
    DiscardLoadedLayout();

    // StoreLayout writes 0 here, and any other count is refused.
    if (ReadCount(ar, 2 * sizeof(int)) != 0)
        Damaged();  // no tabbed bar of this frame can take a tab-window record

    std::vector<CZUVIDockingControlBar*> panes;
    const int nEntries = ReadCount(ar, 2 * sizeof(int));
    for (int i = 0; i < nEntries; ++i)
    {
        int nForm = 0, nID = 0;
        ar >> nForm >> nID;
        if (nForm != kBarEntry || nID == -1)
            Damaged();
        // An ID without a matching docking pane is skipped and is no error, so a layout can name
        // panes this frame does not have.
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(nID), TRUE)))
            panes.push_back(pPane);
    }

    // Has to exist before s_pLoadingParent is set, as its destructor clears that pointer and
    // destroys the frames if a later read throws.
    LoadedFloatingFrames frames;
    const int nFrames = ReadCount(ar, sizeof(WORD));
    CZUVIMiniFrameWnd::s_pLoadingParent = m_pFrame;
    for (int i = 0; i < nFrames; ++i)
    {
        CZUVIMiniFrameWnd* pFrame = nullptr;
        CZUVIMiniFrameWnd::ReadFromArchive(ar, pFrame);
        frames.Add(pFrame);
    }

    // ReadCount checks the number before the vector is sized. At 40 bytes for the smallest record,
    // an archive of 400 bytes can claim at most 10.
    std::vector<AutoHideBarRecord> records(size_t(ReadCount(ar, 10 * sizeof(int))));
    for (AutoHideBarRecord& record : records)
        ReadAutoHideRecord(ar, record);

    std::vector<int> mdiTabIDs;
    if (ReadsMDITabs())
    {
        mdiTabIDs.resize(size_t(ReadCount(ar, sizeof(int))));
        for (int& nID : mdiTabIDs)
            ar >> nID;
    }

    // Everything was read: only now does the layout take it.
    for (CZUVIDockingControlBar* pPane : panes)
        TakeLoadedPane(pPane);
    // From here the member list holds the frames and the guard lets go of them.
    for (CZUVIMiniFrameWnd* pFrame : frames.Release())
        m_lstLoadedMiniFrames.AddTail(pFrame);
    m_lstLoadedAutoHideRecords = std::move(records);
    for (int nID : mdiTabIDs)
    {
        if (nID == -1)
            continue;
        // Unlike the floating frames, these panes are moved at once and do not wait for
        // ApplyLoadedLayout.
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(nID), TRUE)))
            PrepareMDITabPane(pPane);
    }
}

void CZUVIDockManager::TakeLoadedPane(CZUVIDockingControlBar* pPane)
{
    // The pane leaves auto-hide now; RestoreAutoHidePanes puts it back if the layout has a record
    // for it.
    if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, FALSE);
    m_lstLoadedBars.AddHead(pPane);
}

// Takes the pane out of the place it has now, whether floating frame, auto-hide or neither, before
// it joins the MDI tabs, so that it is not held in two places.
void CZUVIDockManager::PrepareMDITabPane(CZUVIDockingControlBar* pPane)
{
    if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
    {
        pFrame->RemoveBar(pPane);
        // RemoveBar alone need not change the window's parent, so the pane is moved under the main
        // frame explicitly.
        pPane->SetParent(m_pFrame);
    }
    else if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, FALSE);
    else
        pPane->OnBeforeClose(FALSE);
    pPane->ShowWindow(SW_HIDE);
    AddMDITabPane(pPane);
    pPane->SetMDITabbed(TRUE);
}

// Second half of loading, to be called after LoadState. It does nothing after a failed load, so
// the bars stay where they are. Floating frames come first, then toolbars and panes, and auto-hide
// panes follow once the docking layout has been recalculated.
void CZUVIDockManager::ApplyLoadedLayout()
{
    if (m_bLoadFailed || m_bApplySuppressed)
        return;
    if (m_lstLoadedBars.IsEmpty() && m_lstLoadedMiniFrames.IsEmpty() && m_lstLoadedTabbedBars.IsEmpty() &&
        m_lstControlBars.IsEmpty())
        return;
    // Both flags are static, so they hold for all managers while bars move; nothing below may
    // return before they are cleared.
    s_bRestoringDockState = TRUE;
    s_bLayoutSuspended = TRUE;

    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstLoadedMiniFrames.GetNext(pos));
        // Neither moves nor resizes the frame; SWP_FRAMECHANGED makes Windows work out its
        // non-client area again.
        pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pFrame->RestoreFromState(this);
    }
    RestoreToolbarLikeBars();
    RestoreLoadedPanes();

    // The loaded bars take their saved order, each still listed once.
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        CObject* pBar = m_lstLoadedBars.GetNext(pos);
        // Bars that were not loaded keep their order in front. With X, A, B, Y listed and B, A
        // loaded, the result is X, Y, B, A.
        if (POSITION posListed = m_lstControlBars.Find(pBar))
            m_lstControlBars.RemoveAt(posListed);
        m_lstControlBars.AddTail(pBar);
    }
    // The suspension ends only when all bars are placed and the list is in order, just before the
    // recalculation that uses them.
    s_bLayoutSuspended = FALSE;
    RecalcDockingLayout();
    RestoreAutoHidePanes();

    if (m_bMaximizeAllowed && m_bMaximizeAfterLoad)
    {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        {
            auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
            if (pFrame->GetSafeHwnd() != nullptr && pFrame->IsWindowVisible() && pFrame->TakeMaximizedFlag())
                pFrame->Maximize();
        }
    }
    RecalcAllLayouts();
    // The lists are emptied without destroying anything. Frames left in them would be taken down
    // by DiscardLoadedLayout at the next load, although they are now in use.
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    s_bRestoringDockState = FALSE;
}

// Collects the bars in a local list first, so that floating and docking them cannot disturb the
// walks over the member lists.
void CZUVIDockManager::RestoreToolbarLikeBars()
{
    CObList bars;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
        if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
            continue;
        if (pBar->CanFloat())
            bars.AddTail(pBar);
        else if (pBar->GetRecentDockState())
            pBar->ShowBar(pBar->GetRecentVisibleState(), TRUE, FALSE);
    }
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
        if (auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pFrame->GetBar()))
            bars.AddTail(pToolBar);
    }
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(bars.GetNext(pos));
        // Docking panes are left to RestoreLoadedPanes, and bars without a recent dock state stay
        // where they are.
        if (!pBar->GetRecentDockState() || pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)))
            continue;
        pBar->FloatBar(pBar->m_rectRecentFloatingRect, 3, false);
        pBar->DockToRecentPlace(this);
        pBar->RecalcFullRect();
    }
}

void CZUVIDockManager::RestoreLoadedPanes()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_lstLoadedBars.GetNext(pos));
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr)
            continue;
        // The pane is taken from its floating frame before it gets a new parent, so the frame does
        // not go on holding it.
        if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
            pFrame->RemoveBar(pPane);
        if (pPane->GetParent() != m_pFrame)
            pPane->SetParent(m_pFrame);
        pPane->ShowWindow(pPane->GetRecentVisibleState() ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

// Works in two passes: the first puts each pane found into auto-hide and notes it in its record,
// and the second sets visibility once all are in place.
void CZUVIDockManager::RestoreAutoHidePanes()
{
    for (AutoHideBarRecord& record : m_lstLoadedAutoHideRecords)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(record.m_nBarID), TRUE));
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr)
            continue;
        // Ends any present auto-hide so that the pane can be docked to its saved side, sized there
        // and only then hidden again.
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, FALSE);
        pPane->DockToFrameSide(record.m_dwAlignment, nullptr);
        CRect rect(record.m_rectSlide);
        pPane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pPane->SetAutoHideMode(TRUE, record.m_dwAlignment, nullptr, FALSE);
        record.m_pPane = pPane;
    }
    for (const AutoHideBarRecord& record : m_lstLoadedAutoHideRecords)
    {
        // The null test covers records whose pane was not found above.
        if (record.m_pPane != nullptr && record.m_pPane->GetSharedSetting())
            record.m_pPane->ShowBar(record.m_bIsVisible, FALSE, FALSE);
    }
}
