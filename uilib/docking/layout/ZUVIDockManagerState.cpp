// The saved docking layout: one archive under "DockingCBAndSliders". The archive comes from
// outside, so the whole of it is read and checked before any bar is touched; a damaged one is
// refused whole and the frame keeps the layout it has.

#include "uilib/docking/layout/ZUVIDockManager.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcDockState.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dock_manager_state
{
// The name and the two entry tags below are part of the stored format; changing one makes layouts
// already saved unreadable.
constexpr LPCTSTR kDockLayoutValue = L"DockingCBAndSliders";
constexpr int kSliderEntry = 0;
constexpr int kBarEntry = 1;
// Lowest workspace data version for which LoadLayout expects the list of MDI tab ids at the end of
// the archive.
constexpr int kMDITabsVersion = 0x90200;
constexpr UINT kArchiveBufferSize = 4096;

// The floating frames made while an archive is read; a read that fails takes them down again.
class LoadedFloatingFrames
{
public:
    LoadedFloatingFrames() = default;
    // Copying is barred because two holders would destroy the same frames twice.
    LoadedFloatingFrames(const LoadedFloatingFrames&) = delete;
    LoadedFloatingFrames& operator=(const LoadedFloatingFrames&) = delete;
    // Runs on success as well as on failure. After Release the list is empty, so a successful load
    // only has its loading parent cleared here.
    ~LoadedFloatingFrames()
    {
        CZUVIMiniFrameWnd::s_pLoadingParent = nullptr;
        // A frame read has its window, and its object goes with it.
        for (CZUVIMiniFrameWnd* pFrame : m_frames)
            pFrame->DestroyWindow();
    }
    void Add(CZUVIMiniFrameWnd* pFrame)
    {
        if (pFrame != nullptr)
            m_frames.push_back(pFrame);
    }
    // Leaves the member empty, so the destructor no longer touches the frames handed out.
    std::vector<CZUVIMiniFrameWnd*> Release() { return std::exchange(m_frames, {}); }

private:
    std::vector<CZUVIMiniFrameWnd*> m_frames;
};

// Leaves the reading code at once by exception. The holders of sliders and frames clean up while
// the stack unwinds, and LoadState catches it.
[[noreturn]] void Damaged()
{
    AfxThrowArchiveException(CArchiveException::badIndex);
}

// A count read from the archive can never be more than the whole archive could hold.
int ReadCount(CArchive& ar, UINT nMinRecordBytes)
{
    int nCount = 0;
    ar >> nCount;
    // The length is that of the whole file, not of the unread rest, so this is an upper bound.
    // With 4-byte records and 100 bytes, 25 passes and 26 throws. The product is formed in 64 bits
    // so a huge count cannot wrap around, and without a file only a count of 0 passes.
    const CFile* pFile = ar.GetFile();
    const ULONGLONG nLeft = pFile != nullptr ? pFile->GetLength() : 0;
    if (nCount < 0 || ULONGLONG(nCount) * nMinRecordBytes > nLeft)
        Damaged();
    return nCount;
}

// Without a workspace the version is unknown and the list is not read.
BOOL ReadsMDITabs()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() >= kMDITabsVersion;
}

// The default sliders made while an archive is read; a read that fails destroys them with their
// trees again. A slider is held here only once its window exists: from then on its window owns it.
class LoadedSliders
{
public:
    LoadedSliders() = default;
    LoadedSliders(const LoadedSliders&) = delete;
    LoadedSliders& operator=(const LoadedSliders&) = delete;
    ~LoadedSliders()
    {
        for (CZUVISlider* pSlider : m_sliders)
        {
            // The tree is reached through the slider, so the tabbed panes loaded with it have to
            // go before the slider's window does.
            if (CZUVIBarContainerManager* pTree = pSlider->GetContainerManager(); pTree != nullptr && pTree->GetRoot())
                pTree->GetRoot()->DestroyLoadedTabbedPanes();
            pSlider->DestroyWindow();
        }
    }
    // Reads one slider in the order StoreEntries writes it: its own record, then its tree. The
    // window is created between the two.
    CZUVISlider* Read(CArchive& ar, CWnd* pDockSite)
    {
        // Until the window exists the unique_ptr owns the slider and frees it if Serialize throws.
        std::unique_ptr<CZUVISlider> pRead(CZUVISlider::CreateFromClass(TRUE, pDockSite));
        if (pRead == nullptr)
            Damaged();
        pRead->Serialize(ar);
        // A slider whose window cannot be made has deleted itself.
        CZUVISlider* pSlider = pRead.release();
        if (!pSlider->CreateFromRecord())
            AfxThrowArchiveException(CArchiveException::genericException);
        // Listed before the tree is read, so that an exception inside SerializeTree still finds
        // the slider here and destroys it.
        m_sliders.push_back(pSlider);
        pSlider->SerializeTree(ar);
        return pSlider;
    }
    // Forgets the sliders without destroying them; the caller must already know them from
    // elsewhere.
    void Release() { m_sliders.clear(); }

private:
    std::vector<CZUVISlider*> m_sliders;
};

// A bar of the saved entries and the default slider whose tree holds it (null for a slider, or a
// pane outside every slider read).
struct LoadedPane
{
    CZUVIBaseControlBar* m_pBar;
    CZUVISlider* m_pSlider;
};

// The panes a slider's tree holds by id, each the one its tree's own search finds first: bars by
// their window's id in the tree's list, tabbed panes by a saved tab id, node by node from the root.
class SliderPanes
{
public:
    // A null slider or one without a tree leaves both maps empty, and Find then returns null for
    // every id.
    explicit SliderPanes(CZUVISlider* pSlider)
    {
        CZUVIBarContainerManager* pTree = pSlider != nullptr ? pSlider->GetContainerManager() : nullptr;
        if (pTree == nullptr)
            return;
        for (POSITION pos = pTree->GetBars().GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = static_cast<CZUVIDockingControlBar*>(pTree->GetBars().GetNext(pos));
            // emplace keeps the first pane filed under an id and ignores later duplicates. A bar
            // without a window has no id to file.
            if (pBar->GetSafeHwnd() != nullptr)
                m_bars.emplace(pBar->GetDlgCtrlID(), pBar);
        }
        // An explicit stack walks the tree, so its depth does not use up the call stack.
        std::vector<const CZUVIBarContainer*> nodes{pTree->GetRoot()};
        while (!nodes.empty())
        {
            const CZUVIBarContainer* pNode = nodes.back();
            nodes.pop_back();
            if (pNode == nullptr)
                continue;
            for (const BOOL bFirst : {TRUE, FALSE})
            {
                for (const int nID : pNode->GetTabIds(bFirst))
                    m_tabs.emplace(nID, bFirst ? pNode->GetFirstPane() : pNode->GetSecondPane());
            }
            // The second child is pushed first, so the first child is popped next and its whole
            // branch is visited before the second. That order decides which pane wins a duplicate
            // tab id.
            nodes.push_back(pNode->GetSecondNode());
            nodes.push_back(pNode->GetFirstNode());
        }
    }
    // Null means either an unknown id or a node that names the tab but has no pane; callers treat
    // both alike.
    CZUVIDockingControlBar* Find(int nID, BOOL bTab) const
    {
        const std::unordered_map<int, CZUVIDockingControlBar*>& panes = bTab ? m_tabs : m_bars;
        const auto found = panes.find(nID);
        return found != panes.end() ? found->second : nullptr;
    }
    // Each id of the tree with its pane: bars, then tabs.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        // The maps have no defined order, so a caller that needs the saved order has to restore it
        // itself.
        for (const auto& [nID, pPane] : m_bars)
            visit(nID, FALSE, pPane);
        for (const auto& [nID, pPane] : m_tabs)
            visit(nID, TRUE, pPane);
    }

private:
    std::unordered_map<int, CZUVIDockingControlBar*> m_bars;
    std::unordered_map<int, CZUVIDockingControlBar*> m_tabs;
};

// Entries in saved order (they were written tail to head): a slider with its tree, or a pane that
// the most recent slider's tree holds. A pane read before its slider waits for the next slider.
// Waiting panes are filed by id, so a slider takes its own from them without a walk of them all.
void ReadEntries(CArchive& ar, CZUVIDockManager& manager, LoadedSliders& sliders, std::vector<LoadedPane>& panes)
{
    // By id and tab flag, the places in the saved order of the panes waiting for a slider.
    std::map<std::pair<int, BOOL>, std::vector<int>> pending;
    CZUVISlider* pCurrent = nullptr;
    std::unique_ptr<SliderPanes> pCurrentPanes;

    // The shortest entry is a form tag and an id, two ints, so an archive of 80 bytes can claim at
    // most 10 entries.
    const int nEntries = ReadCount(ar, 2 * sizeof(int));
    for (int i = 0; i < nEntries; ++i)
    {
        int nForm = 0;
        ar >> nForm;
        if (nForm == kSliderEntry)
        {
            // From here on this slider is the current one, and panes read later are looked up in
            // its tree first.
            pCurrent = sliders.Read(ar, manager.GetDockSiteFrameWnd());
            pCurrentPanes = std::make_unique<SliderPanes>(pCurrent);
            panes.push_back({pCurrent, nullptr});
            std::vector<std::pair<int, CZUVIDockingControlBar*>> found;
            // Collects the panes that were read earlier and belong to this slider's tree. An id
            // seen several times yields one item for each place it had.
            pCurrentPanes->ForEach(
                [&](int nID, BOOL bTab, CZUVIDockingControlBar* pPane)
                {
                    const auto waiting = pending.find({nID, bTab});
                    if (pPane == nullptr || waiting == pending.end())
                        return;
                    for (const int nPlace : waiting->second)
                        found.emplace_back(nPlace, pPane);
                    // Removed once claimed, so a later slider with the same id cannot take the
                    // pane again.
                    pending.erase(waiting);
                });
            // Puts the claimed panes back in saved order: places 3 and 1, found in that order,
            // become 1 and 3. Each place was filed under one id, so two items cannot tie.
            std::sort(found.begin(), found.end());
            for (const auto& [nPlace, pPane] : found)
                panes.push_back({pPane, pCurrent});
            continue;
        }
        // The length of an entry with an unknown form is unknown too, so nothing after it could be
        // read.
        if (nForm != kBarEntry)
            Damaged();
        int nID = 0;
        BOOL bTab = FALSE;
        ar >> nID;
        // In the place of an id this marker says that a second int follows, the id of the first
        // tab, which stands for the tabbed pane holding it.
        if (nID == CZUVIBarContainerManager::TabbedEntry)
        {
            ar >> nID;
            bTab = TRUE;
        }
        // Files the entry under the current slider if its tree has the pane; otherwise it waits,
        // with its place i, for a later slider.
        CZUVIDockingControlBar* pPane = pCurrentPanes != nullptr ? pCurrentPanes->Find(nID, bTab) : nullptr;
        if (pPane != nullptr)
            panes.push_back({pPane, pCurrent});
        else
            pending[{nID, bTab}].push_back(i);
    }
    // Ids that no slider read holds are dropped: their panes keep the place they have.
}

}  // namespace dock_manager_state

using namespace dock_manager_state;

// Builds one key for each profile and frame: frame id 128 gives a name ending in
// ZUVIDockManager-128. No separator is put between the section path and the name.
CString CZUVIDockManager::LayoutKey(LPCTSTR lpszProfileName, int nFrameID) const
{
    CString key;
    key.Format(L"%sZUVIDockManager-%d",
               static_cast<LPCTSTR>(BuildRegistrySectionPath(ZUVIDockManagersSection, lpszProfileName)), nFrameID);
    return key;
}

// Saves the bars' own states outside the layout archive, from three lists: the frame's bars except
// toolbars, the panes in auto-hide sliders, and the floating frames with their bars.
void CZUVIDockManager::SaveBarStates(LPCTSTR lpszProfileName)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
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

// Walks the same lists with the same toolbar filter as SaveBarStates. The two must change
// together, or a state is saved that is not loaded back.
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

// The saving flag covers both the bar states and the archive and is cleared on either outcome. If
// the key cannot be created, nothing is written under it and the result is FALSE.
BOOL CZUVIDockManager::SaveState(LPCTSTR lpszProfileName, int nFrameID)
{
    s_bSavingState = TRUE;
    SaveBarStates(lpszProfileName);
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    const BOOL bWritten =
        registry.CreateKey(LayoutKey(lpszProfileName, nFrameID)) && registry.WriteObject(kDockLayoutValue, *this);
    s_bSavingState = FALSE;
    return bWritten;
}

// Loads the bar states, then reads the archive into the m_lstLoaded lists. Bars take their new
// places later, in ApplyLoadedLayout. When no archive is stored it returns FALSE and leaves
// m_bLoadFailed as it was, since nothing was found damaged.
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
    // Takes over the buffer that ReadBinary allocated, so it is freed on each way out below.
    const std::unique_ptr<BYTE[]> bytes(pData);
    try
    {
        // The file works directly on this buffer and the archive on the file, so the order of
        // declaration matters: they are destroyed in reverse, the archive first and the buffer
        // last.
        CMemFile file(bytes.get(), nBytes);
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        Serialize(ar);
        m_bLoadFailed = FALSE;
        return TRUE;
    }
    catch (CException* pException)
    {
        // MFC exceptions are thrown by pointer and have to be released through Delete.
        pException->Delete();
    }
    DiscardLoadedLayout();
    // Makes ApplyLoadedLayout return at once, so the frame keeps its present layout.
    m_bLoadFailed = TRUE;
    return FALSE;
}

// Empties all that LoadLayout handed over. Sliders and floating frames are destroyed, while panes
// only lose their recent dock state. LoadLayout calls it first as well, so loading twice without
// applying leaves nothing behind from the first load.
void CZUVIDockManager::DiscardLoadedLayout()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstLoadedBars.GetNext(pos));
        if (pBar->IsKindOf(RUNTIME_CLASS(CZUVISlider)))
        {
            // A slider without a window is only dropped from the list.
            if (pBar->GetSafeHwnd() != nullptr)
                pBar->DestroyWindow();
            continue;
        }
        pBar->SetRecentDockState(FALSE);
    }
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    m_mapLoadedSliders.clear();
    // A frame read has its window, and its object goes with it.
    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIMiniFrameWnd*>(m_lstLoadedMiniFrames.GetNext(pos))->DestroyWindow();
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

// Writes five sections: fixed tabbed bars, entries, floating frames, auto-hide records, MDI tab
// ids. Nothing in the archive marks where a section starts, so LoadLayout has to read them in
// exactly this order and with the same counts.
void CZUVIDockManager::StoreLayout(CArchive& ar)
{
    // Empty tabbed panes and invalid bars go before anything is counted, so that the sections
    // agree on which bars exist.
    TakeOutEmptyTabbedBars();
    for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos))->DropInvalidBars();

    StoreFixedTabbedBars(ar);
    StoreEntries(ar);

    // The frames that hold a bar are collected first, because their number has to be written ahead
    // of them.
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

    StoreAutoHideRecords(ar);

    std::vector<int> mdiTabIDs;
    for (HWND hPane : m_lstMDITabPanes)
    {
        // A handle in this list can outlive its window. Such a handle is stored as -1, which
        // LoadLayout skips, and the count still matches.
        auto* pPane =
            ::IsWindow(hPane) ? DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(hPane)) : nullptr;
        mdiTabIDs.push_back(pPane != nullptr ? pPane->GetDlgCtrlID() : -1);
    }
    ar << int(mdiTabIDs.size());
    for (int nID : mdiTabIDs)
        ar << nID;
}

// A tabbed pane left without tabs has nothing to restore: it leaves the layout before it is saved.
void CZUVIDockManager::TakeOutEmptyTabbedBars()
{
    // Collected first and closed afterwards, because closing a bar can change the list being
    // walked.
    std::vector<CZUVIBaseTabbedBar*> empty;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, m_lstControlBars.GetNext(pos));
        // Tabbed panes that cannot float stay even when empty: StoreFixedTabbedBars saves them by
        // id.
        if (pTabbed != nullptr && pTabbed->GetTabCount() == 0 && pTabbed->CanFloat())
            empty.push_back(pTabbed);
    }
    for (CZUVIBaseTabbedBar* pTabbed : empty)
        pTabbed->OnBeforeClose(TRUE);
}

// Saves the id and tab record of each tabbed pane that cannot float. Loading puts the tabs back
// into the bar with that id, so the program must have created it by then.
void CZUVIDockManager::StoreFixedTabbedBars(CArchive& ar)
{
    std::vector<CZUVIBaseTabbedBar*> fixed;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, m_lstControlBars.GetNext(pos));
        if (pTabbed != nullptr && !pTabbed->CanFloat())
            fixed.push_back(pTabbed);
    }
    ar << int(fixed.size());
    for (CZUVIBaseTabbedBar* pTabbed : fixed)
    {
        ar << int(pTabbed->GetDlgCtrlID());
        pTabbed->SerializeTabs(ar);
    }
}

// The panes that can float and the default sliders holding such panes, tail to head. The count
// covers exactly the entries written: a tabbed pane without a first tab names nothing and is left
// out, so that the entries after it stay readable.
void CZUVIDockManager::StoreEntries(CArchive& ar)
{
    std::vector<CZUVIBaseControlBar*> entries;
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
    {
        CObject* pEntry = m_lstControlBars.GetPrev(pos);
        if (auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, pEntry))
        {
            // A default slider whose panes are all unable to float is not saved.
            if (pSlider->IsDefault() && pSlider->HasFloatableBar())
                entries.push_back(pSlider);
            // A slider is finished with here, saved or not, and does not reach the pane tests
            // below.
            continue;
        }
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pEntry);
        if (pPane == nullptr || !pPane->CanFloat())
            continue;
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pPane);
        if (pTabbed == nullptr || pTabbed->GetTabBar(0, FALSE) != nullptr)
            entries.push_back(pPane);
    }
    ar << int(entries.size());
    for (CZUVIBaseControlBar* pEntry : entries)
    {
        if (auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, pEntry))
        {
            // The slider's record goes before its tree, the order in which LoadedSliders::Read
            // takes them back.
            ar << kSliderEntry;
            pSlider->Serialize(ar);
            pSlider->SerializeTree(ar);
        }
        else if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pEntry))
            ar << kBarEntry << CZUVIBarContainerManager::TabbedEntry
               << int(pTabbed->GetTabBar(0, FALSE)->GetDlgCtrlID());
        else
            ar << kBarEntry << int(pEntry->GetDlgCtrlID());
    }
}

// Writes one record for the first pane of each auto-hide slider: id, alignment, visibility, an id
// count, a rectangle and three strip values.
void CZUVIDockManager::StoreAutoHideRecords(CArchive& ar)
{
    std::vector<CZUVIDockingControlBar*> panes;
    for (POSITION pos = m_lstAutoHideSliders.GetHeadPosition(); pos != nullptr;)
    {
        auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, m_lstAutoHideSliders.GetNext(pos));
        if (CZUVIDockingControlBar* pPane = pSlider != nullptr ? pSlider->GetFirstBar() : nullptr)
            panes.push_back(pPane);
    }
    ar << int(panes.size());
    for (CZUVIDockingControlBar* pPane : panes)
    {
        // Only a pane with the shared setting stores its real visibility; others store 1.
        const int nVisible = pPane->GetSharedSetting() ? pPane->IsBarVisible() : 1;
        // The closing 0 is the count of the id list that ReadAutoHideRecord expects at this point,
        // so no ids follow it.
        ar << int(pPane->GetDlgCtrlID()) << int(pPane->GetCurrentAlignment()) << nVisible << 0;
        CRect rect;
        pPane->GetWindowRect(&rect);
        // A pane slid away can have an empty window rectangle, and its restore rectangle is saved
        // instead. Otherwise the screen rectangle is converted to the parent's client coordinates,
        // which RestoreAutoHidePanes later gives to SetWindowPos.
        if (rect.IsRectEmpty())
            rect = pPane->GetRestoreRect();
        else if (CWnd* pParent = pPane->GetParent())
            pParent->ScreenToClient(&rect);
        ar.Write(static_cast<const RECT*>(&rect), sizeof(RECT));
        auto* pStrip = DYNAMIC_DOWNCAST(CZUVIControlBar, pPane->GetAutoHideStrip());
        // Three values are written even without a strip, each then 1, so that the record keeps its
        // length.
        for (int i = 0; i < 3; ++i)
            ar << int(pStrip != nullptr ? pStrip->GetBarOption(i) : 1);
    }
}

void CZUVIDockManager::ReadAutoHideRecord(CArchive& ar, AutoHideBarRecord& record)
{
    ar >> record.m_nBarID >> record.m_dwAlignment >> record.m_bIsVisible;
    // The count is checked against 4 bytes for each id before the loop trusts it.
    const int nIDs = ReadCount(ar, sizeof(int));
    for (int i = 0; i < nIDs; ++i)
    {
        int nID = 0;
        ar >> nID;
        // -1 marks an empty place and is not kept.
        if (nID != -1)
            record.m_lstIDs.push_back(UINT(nID));
    }
    RECT rect{};
    // Read returns fewer bytes at the end of the data instead of throwing, so the length has to be
    // compared here.
    if (ar.Read(&rect, sizeof rect) != sizeof rect)
        Damaged();
    // A pane hides along exactly one side, at a place checked as every other dock record's.
    const DWORD dwSide = record.m_dwAlignment;
    // The whole word is compared, without a mask: two sides at once, or a side with extra bits, is
    // refused.
    if ((dwSide != CZUVIBaseControlBar::AlignLeft && dwSide != CZUVIBaseControlBar::AlignTop &&
         dwSide != CZUVIBaseControlBar::AlignRight && dwSide != CZUVIBaseControlBar::AlignBottom) ||
        !CZUVIBaseControlBar::IsStoredRectPlausible(rect))
        Damaged();
    record.m_rectSlide = rect;
    // The array must have as many elements as StoreAutoHideRecords writes values, which is three;
    // otherwise the next record would be read from the wrong place.
    for (int& nValue : record.m_nStripValues)
        ar >> nValue;
}

// Works in two phases. First each section is read into local variables, and an exception there
// makes the local holders destroy the new sliders and frames. Then the results move into the
// m_lstLoaded members, where ApplyLoadedLayout finds them.
void CZUVIDockManager::LoadLayout(CArchive& ar)
{
    DiscardLoadedLayout();

    std::vector<std::pair<CZUVIBaseTabbedBar*, CZUVIRestoredTabs>> fixedTabbed;
    // Each item holds at least its id and three more ints of tab data.
    const int nFixedTabbed = ReadCount(ar, 4 * sizeof(int));
    for (int i = 0; i < nFixedTabbed; ++i)
    {
        int nID = 0;
        ar >> nID;
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, ControlBarFromID(UINT(nID), TRUE));
        // Its tab record cannot be skipped: without the bar the rest cannot be read.
        if (pTabbed == nullptr || pTabbed->GetTabWnd() == nullptr)
            Damaged();
        // Kept apart from the live tab window until the whole archive has been read.
        CZUVIRestoredTabs restored;
        CZUVIBaseTabWnd::ReadRestoredTabs(ar, restored);
        fixedTabbed.emplace_back(pTabbed, std::move(restored));
    }

    LoadedSliders sliders;
    std::vector<LoadedPane> panes;
    ReadEntries(ar, *this, sliders, panes);

    LoadedFloatingFrames frames;
    // An archived object starts with a tag of at least one WORD, which is the smallest size a
    // frame can have here.
    const int nFrames = ReadCount(ar, sizeof(WORD));
    // Set after the holder above was constructed, because that holder's destructor is what clears
    // it again, on success and on failure.
    CZUVIMiniFrameWnd::s_pLoadingParent = m_pFrame;
    for (int i = 0; i < nFrames; ++i)
    {
        CZUVIMiniFrameWnd* pFrame = nullptr;
        CZUVIMiniFrameWnd::ReadFromArchive(ar, pFrame);
        frames.Add(pFrame);
    }

    // ReadCount limits this allocation. A record written by StoreAutoHideRecords takes 11 ints, so
    // 10 is a lower bound for its size.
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
    for (auto& [pTabbed, restored] : fixedTabbed)
    {
        pTabbed->GetTabWnd()->TakeRestoredTabs(std::move(restored));
        m_lstLoadedTabbedBars.AddTail(pTabbed);
    }
    // The sliders now pass to m_lstLoadedBars in the loop below. From then on DiscardLoadedLayout
    // is what destroys them if the layout is dropped.
    sliders.Release();
    for (const LoadedPane& loaded : panes)
    {
        // A null result here means the entry is a slider, which goes into the list as it is.
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, loaded.m_pBar);
        if (pPane == nullptr)
        {
            m_lstLoadedBars.AddHead(loaded.m_pBar);
            continue;
        }
        TakeLoadedPane(pPane);
        if (loaded.m_pSlider == nullptr)
            continue;
        // The slider is remembered by window handle, not by pointer, so RestoreLoadedPanes can
        // notice that it has been destroyed in the meantime.
        m_mapLoadedSliders[pPane] = loaded.m_pSlider->GetSafeHwnd();
        pPane->SetCurrentAlignment(loaded.m_pSlider->GetCurrentAlignment());
    }
    for (CZUVIMiniFrameWnd* pFrame : frames.Release())
        m_lstLoadedMiniFrames.AddTail(pFrame);
    m_lstLoadedAutoHideRecords = std::move(records);
    for (int nID : mdiTabIDs)
    {
        if (nID == -1)
            continue;
        // These panes are moved to the MDI tabs right away and do not wait for ApplyLoadedLayout.
        // An id without a pane is ignored.
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(nID), TRUE)))
            PrepareMDITabPane(pPane);
    }
}

void CZUVIDockManager::TakeLoadedPane(CZUVIDockingControlBar* pPane)
{
    // Auto-hide is switched off first; RestoreAutoHidePanes turns it on again for panes that have
    // a saved record.
    if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, pPane->GetAutoHideStrip(), FALSE);
    // The archive runs tail to head, and adding at the head turns it round: entries read as S, B,
    // A end up listed as A, B, S.
    m_lstLoadedBars.AddHead(pPane);
}

// Detaches the pane from its floating frame, from auto-hide or from its docked place, whichever
// applies, then hides it and enters it in the MDI tab list. A pane taken from a floating frame
// also needs the docking frame as its new parent.
void CZUVIDockManager::PrepareMDITabPane(CZUVIDockingControlBar* pPane)
{
    if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
    {
        pFrame->RemoveBar(pPane);
        pPane->SetParent(m_pFrame);
    }
    else if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, pPane->GetAutoHideStrip(), FALSE);
    else
        pPane->OnBeforeClose(FALSE);
    pPane->ShowWindow(SW_HIDE);
    AddMDITabPane(pPane);
    pPane->SetMDITabbed(TRUE);
}

// Carries out what LoadLayout prepared: floating frames, toolbars, panes, list order, a layout
// pass, auto-hide panes, tabs, and last the removal of emptied bars. Later steps build on earlier
// ones, so the order matters.
void CZUVIDockManager::ApplyLoadedLayout()
{
    if (m_bLoadFailed || m_bApplySuppressed)
        return;
    if (m_lstLoadedBars.IsEmpty() && m_lstLoadedMiniFrames.IsEmpty() && m_lstLoadedTabbedBars.IsEmpty() &&
        m_lstControlBars.IsEmpty())
        return;
    // The first flag stays set to the end of the restore; the second stops RecalcDockingLayout
    // while bars are only partly in place.
    s_bRestoringDockState = TRUE;
    s_bLayoutSuspended = TRUE;

    for (POSITION pos = m_lstLoadedMiniFrames.GetHeadPosition(); pos != nullptr;)
    {
        auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstLoadedMiniFrames.GetNext(pos));
        // Neither moves nor resizes the frame; SWP_FRAMECHANGED makes Windows compute its
        // non-client area again before the restore.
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
        // Each loaded bar moves to the tail in turn: a list X, A, B with loaded B, A becomes X, B,
        // A. Bars that were not loaded keep their order in front, so the layout pass places them
        // first.
        if (POSITION posListed = m_lstControlBars.Find(pBar))
            m_lstControlBars.RemoveAt(posListed);
        m_lstControlBars.AddTail(pBar);
    }
    // Has to be cleared before the next call, which would otherwise return without doing anything.
    s_bLayoutSuspended = FALSE;
    RecalcDockingLayout();
    RestoreAutoHidePanes();
    // Tabs are applied once panes have been docked or hidden, and before empty tabbed panes are
    // looked for.
    for (POSITION pos = m_lstLoadedTabbedBars.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIBaseTabbedBar*>(m_lstLoadedTabbedBars.GetNext(pos))->ApplyRestoredTabs(FALSE);
    DestroyEmptiedBars();

    if (m_bMaximizeAllowed && m_bMaximizeAfterLoad)
    {
        for (POSITION pos = m_lstMiniFrames.GetHeadPosition(); pos != nullptr;)
        {
            auto* pFrame = static_cast<CZUVIMiniFrameWnd*>(m_lstMiniFrames.GetNext(pos));
            // TakeMaximizedFlag comes last in the condition, so a hidden frame or one without a
            // window is not asked for it.
            if (pFrame->GetSafeHwnd() != nullptr && pFrame->IsWindowVisible() && pFrame->TakeMaximizedFlag())
                pFrame->Maximize();
        }
    }
    RecalcAllLayouts();
    // The lists are only emptied, not destroyed with their contents: the bars and frames are in
    // use in the layout now.
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    s_bRestoringDockState = FALSE;
}

namespace
{
// The bars a record can name: panes and toolbars with a window and a control id of their own (the
// frame's dock bars and sliders come and go with the layout).
std::vector<CZUVIControlBar*> RecordableBars(const CZUVIDockManager& manager)
{
    CObList bars;
    manager.CollectControlBars(bars, TRUE, nullptr, TRUE);
    std::vector<CZUVIControlBar*> result;
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, bars.GetNext(pos));
        // A bar without a window is given 0 here, and the next test drops it together with ids of
        // 0 and -1.
        const int nID = pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? pBar->GetDlgCtrlID() : 0;
        if (nID != 0 && nID != -1)
            result.push_back(pBar);
    }
    return result;
}

// Returns the first bar with this id, so with duplicate ids the later ones cannot be reached
// through a record.
CZUVIControlBar* FindRecordedBar(const std::vector<CZUVIControlBar*>& bars, UINT nID)
{
    for (CZUVIControlBar* pBar : bars)
    {
        if (UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}
}  // namespace

// Replaces the contents of state with one record for each recordable bar. Floating and direction
// are stored too, although SetDockState acts on visibility alone.
void CZUVIDockManager::GetDockState(CDockState& state) const
{
    state.Clear();
    for (CZUVIControlBar* pBar : RecordableBars(*this))
    {
        // Stops at the capacity of a dock state; bars beyond it go unrecorded.
        if (state.m_arrBarInfo.size() == CDockState::kMaxBars)
            break;
        state.m_arrBarInfo.push_back(
            {UINT(pBar->GetDlgCtrlID()), pBar->IsBarVisible(), pBar->IsFloating(), pBar->IsHorizontal()});
    }
}

// One id without a bar makes the whole state invalid, while an empty state is valid.
BOOL CZUVIDockManager::IsDockStateValid(const CDockState& state) const
{
    const std::vector<CZUVIControlBar*> bars = RecordableBars(*this);
    for (const CControlBarInfo& info : state.m_arrBarInfo)
    {
        if (FindRecordedBar(bars, info.m_nBarID) == nullptr)
            return FALSE;
    }
    return TRUE;
}

// Shows or hides the bars named in state. A layout still waiting to be applied goes first, since
// applying it later would overwrite these visibilities.
void CZUVIDockManager::SetDockState(const CDockState& state)
{
    ApplyLoadedLayout();
    BOOL bChanged = FALSE;
    // Collected only after the layout was applied, because that step can destroy bars and would
    // leave stale pointers here.
    const std::vector<CZUVIControlBar*> bars = RecordableBars(*this);
    for (const CControlBarInfo& info : state.m_arrBarInfo)
    {
        CZUVIControlBar* pBar = FindRecordedBar(bars, info.m_nBarID);
        // Both values are reduced to true or false first, so that any two nonzero BOOLs count as
        // equal. Unknown ids are passed over.
        if (pBar == nullptr || (pBar->IsBarVisible() != FALSE) == (info.m_bVisible != FALSE))
            continue;
        pBar->ShowBar(info.m_bVisible, TRUE, FALSE);
        bChanged = TRUE;
    }
    // One recalculation after the loop serves all changed bars.
    if (bChanged)
        RecalcAllLayouts();
}

// Puts bars other than docking panes back in their recent places. Candidates are collected from
// the bar list and the floating frames first, because floating and docking them changes those
// lists.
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
        // Each bar is floated before it is docked, wherever it stood, so that DockToRecentPlace
        // starts from the same situation each time.
        pBar->FloatBar(pBar->m_rectRecentFloatingRect, 3, false);
        pBar->DockToRecentPlace(this);
        pBar->RecalcFullRect();
    }
}

// Moves each loaded pane out of its present place, makes it a child of the frame and attaches it
// to the slider read with it. Sliders in the list fail the cast and are skipped.
void CZUVIDockManager::RestoreLoadedPanes()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_lstLoadedBars.GetNext(pos));
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr)
            continue;
        const auto itSlider = m_mapLoadedSliders.find(pPane);
        // The lookup goes through the window handle, so a slider destroyed since loading gives
        // null and the pane is treated as having none.
        auto* pSlider = itSlider != m_mapLoadedSliders.end()
                            ? DYNAMIC_DOWNCAST(CZUVISlider, CWnd::FromHandlePermanent(itSlider->second))
                            : nullptr;
        TakeOutOfPresentPlace(pPane, pSlider);
        // SkipsInLayout passes over any bar that is not a direct child of the frame, hence the new
        // parent.
        if (pPane->GetParent() != m_pFrame)
            pPane->SetParent(m_pFrame);
        const BOOL bVisible = pPane->GetRecentVisibleState();
        pPane->ShowWindow(bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        if (pSlider == nullptr)
            continue;
        pPane->SetDefaultSlider(pSlider->GetSafeHwnd());
        pPane->SetCurrentAlignment(pSlider->GetCurrentAlignment());
        // Called after the pane has its slider and alignment, so the slider meets a pane that
        // already belongs to it.
        pSlider->OnContainerChanged(pPane, bVisible);
        if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pPane))
            RestoreSavedTabs(pTabbed, pSlider);
    }
    m_mapLoadedSliders.clear();
}

// A pane that the loaded layout places elsewhere leaves the tabbed pane, floating frame or tree
// it stands in now.
void CZUVIDockManager::TakeOutOfPresentPlace(CZUVIDockingControlBar* pPane, CZUVISlider* pNewSlider)
{
    // Auto-hide ends first, so the parent examined below is the one the pane has as an ordinary
    // pane.
    if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, pPane->GetAutoHideStrip(), FALSE);
    CWnd* pParent = pPane->GetParent();
    // A tab's parent is the tab window and that window's parent is the tabbed pane, so the search
    // goes two levels up.
    if (auto* pTabbed = pParent != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pParent->GetParent()) : nullptr)
    {
        pPane->SetParent(m_pFrame);
        pTabbed->RemoveTabBar(pPane);
        // The pane no longer sits under a tab, so it shows a caption of its own.
        pPane->ShowCaption(TRUE);
        return;
    }
    if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
    {
        pFrame->RemoveBar(pPane);
        return;
    }
    CZUVISlider* pOld = pPane->GetDefaultSlider();
    // A pane staying with the same slider keeps its place in the tree. Passing null as the new
    // slider makes it leave any slider it has.
    if (pOld != nullptr && pOld != pNewSlider)
    {
        pPane->SetDefaultSlider(nullptr);
        pOld->OnBarRemoved(pPane);
    }
}

// A tabbed pane read with its tree takes back the panes its node recorded as its tabs.
void CZUVIDockManager::RestoreSavedTabs(CZUVIBaseTabbedBar* pTabbed, CZUVISlider* pSlider)
{
    CZUVIBarContainerManager* pTree = pSlider->GetContainerManager();
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pNode = pTree != nullptr ? pTree->FindNodeOfBar(pTabbed, bFirst) : nullptr;
    const std::vector<int>* pTabIDs = pNode != nullptr ? pNode->GetTabIdList(pTabbed) : nullptr;
    // Without a tree, a node for this pane or a saved id list there is nothing to take back.
    if (pTabIDs == nullptr)
        return;
    for (int nID : *pTabIDs)
    {
        auto* pTab = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(nID), TRUE));
        // Skips ids without a live pane, and the tabbed pane's own id, which would make it a tab
        // of itself.
        if (pTab == nullptr || pTab == pTabbed || pTab->GetSafeHwnd() == nullptr)
            continue;
        // The null slider makes the pane leave its old slider, whichever that is, before it
        // becomes a tab.
        TakeOutOfPresentPlace(pTab, nullptr);
        pTabbed->AddTab(pTab, TRUE, FALSE);
    }
    // Runs after the loop, when the recorded tabs that still exist are all present.
    pTabbed->ApplyRestoredTabs(TRUE);
    pTabbed->RecalcLayout();
}

// Sliders left with no pane and tabbed panes left with no tab after the loaded layout took their
// panes away.
void CZUVIDockManager::DestroyEmptiedBars()
{
    // A copy of the list is walked, because destroying bars changes the original.
    std::vector<CZUVIBaseControlBar*> bars;
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
        bars.push_back(static_cast<CZUVIBaseControlBar*>(m_lstControlBars.GetPrev(pos)));
    for (CZUVIBaseControlBar* pBar : bars)
    {
        // Destroying one bar can take another with it. The pointer is only compared with the list
        // here and not followed until it is known to be listed still.
        if (m_lstControlBars.Find(pBar) == nullptr)
            continue;
        if (auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, pBar))
        {
            pSlider->DestroyWhenEmpty();
            continue;
        }
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pBar);
        // A tabbed pane that cannot float stays even without tabs, matching
        // TakeOutEmptyTabbedBars.
        if (pTabbed != nullptr && pTabbed->GetTabCount() == 0 && pTabbed->CanFloat())
        {
            pTabbed->OnBeforeClose(TRUE);
            pTabbed->DestroyWindow();
        }
    }
}

// Hides the recorded panes along their sides again. The first pass docks each pane and turns
// auto-hide on; the second sets visibility once all of them are in place. Records whose pane no
// longer exists are passed over.
void CZUVIDockManager::RestoreAutoHidePanes()
{
    for (AutoHideBarRecord& record : m_lstLoadedAutoHideRecords)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(record.m_nBarID), TRUE));
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr)
            continue;
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, pPane->GetAutoHideStrip(), FALSE);
        // The pane is docked at its side and given its saved rectangle before auto-hide is
        // switched on, so it goes into hiding with the size it had when saved.
        pPane->DockToFrameSide(record.m_dwAlignment, nullptr);
        CRect rect(record.m_rectSlide);
        pPane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pPane->SetAutoHideMode(TRUE, record.m_dwAlignment, nullptr, FALSE);
        // The strip is looked up only now, after SetAutoHideMode, because auto-hide had been
        // switched off until then. It may be missing, and the saved options are then not applied.
        if (auto* pStrip = DYNAMIC_DOWNCAST(CZUVIControlBar, pPane->GetAutoHideStrip()))
        {
            for (int i = 0; i < 3; ++i)
                pStrip->SetBarOption(i, record.m_nStripValues[i]);
            pStrip->SetRecentVisibleState(record.m_bIsVisible);
        }
        record.m_pPane = pPane;
    }
    for (const AutoHideBarRecord& record : m_lstLoadedAutoHideRecords)
    {
        // Only panes with the shared setting stored a real visibility, so the others are not shown
        // or hidden here.
        if (record.m_pPane != nullptr && record.m_pPane->GetSharedSetting())
            record.m_pPane->ShowBar(record.m_bIsVisible, FALSE, FALSE);
    }
}
