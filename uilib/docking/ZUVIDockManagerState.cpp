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
#include "uilib/core/ZUVIRegistrySectionPath.h"
#include "uilib/core/ZUVIWorkspace.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/docking/ZUVISlider.h"

#include <memory>

namespace dock_manager_state
{
constexpr LPCTSTR kDockLayoutValue = L"DockingCBAndSliders";
constexpr int kSliderEntry = 0;
constexpr int kBarEntry = 1;
constexpr int kMDITabsVersion = 0x90200;
constexpr UINT kArchiveBufferSize = 4096;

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
    const ULONGLONG nLeft = pFile != nullptr ? pFile->GetLength() : 0;
    if (nCount < 0 || ULONGLONG(nCount) * nMinRecordBytes > nLeft)
        Damaged();
    return nCount;
}

BOOL ReadsMDITabs()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() >= kMDITabsVersion;
}
}  // namespace dock_manager_state

using namespace dock_manager_state;

CString CZUVIDockManager::LayoutKey(LPCTSTR lpszProfileName, int nFrameID) const
{
    CString key;
    key.Format(L"%sZUVIDockManager-%d",
               static_cast<LPCTSTR>(BuildRegistrySectionPath(ZUVIDockManagersSection, lpszProfileName)), nFrameID);
    return key;
}

void CZUVIDockManager::SaveBarStates(LPCTSTR lpszProfileName)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            pBar->SaveState(lpszProfileName, -1, UINT(-1));
    }
}

void CZUVIDockManager::LoadBarStates(LPCTSTR lpszProfileName)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != nullptr && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            pBar->LoadState(lpszProfileName, -1, UINT(-1));
    }
}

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
        pException->Delete();
    }
    DiscardLoadedLayout();
    m_bLoadFailed = TRUE;
    return FALSE;
}

void CZUVIDockManager::DiscardLoadedLayout()
{
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstLoadedBars.GetNext(pos));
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

void CZUVIDockManager::StoreLayout(CArchive& ar)
{
    ar << 0;  // tabbed bars that cannot float

    std::vector<int> paneIDs;
    for (POSITION pos = m_lstControlBars.GetTailPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_lstControlBars.GetPrev(pos));
        if (pPane != nullptr && pPane->CanFloat())
            paneIDs.push_back(pPane->GetDlgCtrlID());
    }
    ar << int(paneIDs.size());
    for (int nID : paneIDs)
        ar << kBarEntry << nID;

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
        if (nID != -1)
            record.m_lstIDs.push_back(UINT(nID));
    }
    RECT rect{};
    if (ar.Read(&rect, sizeof rect) != sizeof rect)
        Damaged();
    record.m_rectSlide = rect;
    for (int& nValue : record.m_nStripValues)
        ar >> nValue;
}

void CZUVIDockManager::LoadLayout(CArchive& ar)
{
    DiscardLoadedLayout();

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
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, ControlBarFromID(UINT(nID), TRUE)))
            panes.push_back(pPane);
    }

    const int nFrames = ReadCount(ar, sizeof(WORD));
    std::vector<std::unique_ptr<CObject>> frames;
    for (int i = 0; i < nFrames; ++i)
        frames.emplace_back(ar.ReadObject(RUNTIME_CLASS(CZUVIMiniFrameWnd)));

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
        m_lstLoadedBars.AddHead(pPane);
    for (auto& pFrame : frames)
        m_lstLoadedMiniFrames.AddTail(pFrame.release());
    m_lstLoadedAutoHideRecords = std::move(records);
}

void CZUVIDockManager::ApplyLoadedLayout()
{
    if (m_bLoadFailed || m_bApplySuppressed)
        return;
    if (m_lstLoadedBars.IsEmpty() && m_lstLoadedMiniFrames.IsEmpty() && m_lstLoadedTabbedBars.IsEmpty() &&
        m_lstControlBars.IsEmpty())
        return;
    s_bRestoringDockState = TRUE;
    s_bLayoutSuspended = TRUE;
    for (POSITION pos = m_lstLoadedBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_lstLoadedBars.GetNext(pos));
        if (m_lstControlBars.Find(pBar) == nullptr)
            m_lstControlBars.AddTail(pBar);
    }
    s_bLayoutSuspended = FALSE;
    RecalcDockingLayout();
    RecalcAllLayouts();
    m_lstLoadedBars.RemoveAll();
    m_lstLoadedMiniFrames.RemoveAll();
    m_lstLoadedTabbedBars.RemoveAll();
    s_bRestoringDockState = FALSE;
}
