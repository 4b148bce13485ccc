// Toolbars the user tore off menus: kept by the frame, saved one sub-key per bar with the bar
// object itself (so its class comes back), and re-created from that on the next start.

#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

#include <memory>
#include <vector>

namespace frame_impl_torn_off
{
constexpr LPCTSTR kTornOffSection = L"ControlBars-TearOff";
constexpr LPCTSTR kIdValue = L"ID";
constexpr LPCTSTR kNameValue = L"Name";
constexpr LPCTSTR kStateValue = L"State";

CString EntryKey(const CString& strPath, int nIndex)
{
    CString strKey;
    strKey.Format(L"%s-%d", LPCTSTR(strPath), nIndex);
    return strKey;
}

// One saved bar as read back, before anything is created from it.
struct TornOffEntry
{
    int nID = 0;
    CString strName;
    std::unique_ptr<CZUVIToolBar> pBar;
};

enum class EntryRead
{
    Missing,
    Damaged,
    Read
};

// A bar's id is a child-window id of the frame.
BOOL IsBarID(int nID)
{
    return nID > 0 && nID <= 0xFFFF;
}

// A bar's name is a text the registry stores: a longer one would fail its entry halfway.
BOOL IsStorableName(const CString& strName)
{
    return DWORD(strName.GetLength() + 1) * sizeof(TCHAR) <= CZUVIRegistry::MaxValueBytes;
}

// The registry object opens keys below its current one: one object per entry. The state, the one
// value that may be refused for its size, goes first, so that its refusal leaves the entry as it was.
BOOL WriteEntry(const CString& strKey, CZUVIToolBar& toolBar)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    CString strName;
    toolBar.GetWindowText(strName);
    return registry.CreateKey(strKey) && registry.WriteObjectPointer(kStateValue, &toolBar) &&
           registry.WriteString(kNameValue, strName) && registry.WriteInt(kIdValue, toolBar.GetDlgCtrlID());
}

// The entries from the index on, which a smaller set no longer uses.
void DeleteEntriesFrom(const CString& strPath, int nFirst)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    for (int nIndex = nFirst; registry.DeleteKeyTree(EntryKey(strPath, nIndex)); ++nIndex)
    {
    }
}

EntryRead ReadEntry(const CString& strKey, TornOffEntry& entry)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(strKey) || !registry.ValueExists(kIdValue) || !registry.ValueExists(kNameValue) ||
        !registry.ValueExists(kStateValue))
        return EntryRead::Missing;
    CObject* pObject = nullptr;
    if (!registry.ReadInt(kIdValue, entry.nID) || !IsBarID(entry.nID) ||
        !registry.ReadString(kNameValue, entry.strName) ||
        !registry.ReadObjectPointer(kStateValue, pObject, RUNTIME_CLASS(CZUVIToolBar)) || pObject == nullptr)
        return EntryRead::Damaged;
    entry.pBar.reset(static_cast<CZUVIToolBar*>(pObject));
    return EntryRead::Read;
}

// Runs the action on the frame as whichever main frame kind it is; FALSE when it is none.
template <class TAction>
BOOL VisitMainFrame(CWnd* pFrame, TAction action)
{
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        action(*pMDIFrame);
    else if (auto* pSdiFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        action(*pSdiFrame);
    else if (auto* pIPFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, pFrame))
        action(*pIPFrame);
    else if (auto* pDocIPFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, pFrame))
        action(*pDocIPFrame);
    else
        return FALSE;
    return TRUE;
}
}  // namespace frame_impl_torn_off

using namespace frame_impl_torn_off;

CString CZUVIFrameImpl::TornOffProfilePath() const
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return (pWorkspace != nullptr ? pWorkspace->GetRegSectionPath() : CString()) + kTornOffSection;
}

CZUVIToolBar* CZUVIFrameImpl::FindTornOffBar(int nID) const
{
    for (POSITION pos = m_listTornOffToolbars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listTornOffToolbars.GetNext(pos));
        if (pToolBar->GetSafeHwnd() != nullptr && pToolBar->GetDlgCtrlID() == nID)
            return pToolBar;
    }
    return nullptr;
}

CZUVIFrameImpl* CZUVIFrameImpl::GetTornOffBarKeeper(CWnd* pFrame)
{
    CZUVIFrameImpl* pKeeper = nullptr;
    VisitMainFrame(pFrame, [&](auto& frame) { pKeeper = &frame.GetFrameImpl(); });
    return pKeeper;
}

BOOL CZUVIFrameImpl::AllowTornOffToolbar(CWnd* pFrame, CZUVIPopupMenu* pMenu, CZUVIToolBar* pToolBar)
{
    BOOL bAllow = TRUE;
    VisitMainFrame(pFrame, [&](auto& frame) { bAllow = frame.AllowTornOffToolbar(pMenu, pToolBar); });
    return bAllow;
}

void CZUVIFrameImpl::AddTornOffBar(CZUVIToolBar* pToolBar)
{
    if (pToolBar == nullptr || m_listTornOffToolbars.Find(pToolBar) != nullptr)
        return;
    m_listTornOffToolbars.AddTail(pToolBar);
    pToolBar->SetTornOffKeeper(this);
}

void CZUVIFrameImpl::RemoveTornOffBar(CZUVIToolBar* pToolBar)
{
    if (POSITION pos = m_listTornOffToolbars.Find(pToolBar))
    {
        m_listTornOffToolbars.RemoveAt(pos);
        pToolBar->SetTornOffKeeper(nullptr);
    }
}

// Runs at the frame's end: the frame's window, and with it the floating frames of its bars, is
// usually gone, and so is its dock manager (a later member of the frame), which is not asked again.
// A bar whose class deleted it with its window has left the list already.
void CZUVIFrameImpl::DeleteTornOffBars()
{
    while (!m_listTornOffToolbars.IsEmpty())
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listTornOffToolbars.RemoveHead());
        pToolBar->SetTornOffKeeper(nullptr);
        AfxEndWindowObject(pToolBar);
    }
}

BOOL CZUVIFrameImpl::SaveTornOffBars(BOOL bFrameBarsOnly)
{
    // A bar the load would refuse, or one the registry would not take, would lose the whole set:
    // such a set is not saved, and the one stored before stays.
    std::vector<CZUVIToolBar*> bars;
    for (POSITION pos = m_listTornOffToolbars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pToolBar = static_cast<CZUVIToolBar*>(m_listTornOffToolbars.GetNext(pos));
        if (pToolBar->GetSafeHwnd() == nullptr || !pToolBar->IsWindowVisible() ||
            (bFrameBarsOnly && pToolBar->GetTopLevelFrame() != m_pFrame))
            continue;
        CString strName;
        pToolBar->GetWindowText(strName);
        if (!IsBarID(pToolBar->GetDlgCtrlID()) || !IsStorableName(strName))
            return FALSE;
        bars.push_back(pToolBar);
    }
    // Written over the old entries before the ones past the new set go: a write that fails keeps
    // every entry it did not reach.
    const CString strPath = TornOffProfilePath();
    for (int nIndex = 0; nIndex < int(bars.size()); ++nIndex)
    {
        if (!WriteEntry(EntryKey(strPath, nIndex), *bars[size_t(nIndex)]))
            return FALSE;
        bars[size_t(nIndex)]->SaveState(strPath, nIndex);
    }
    DeleteEntriesFrom(strPath, int(bars.size()));
    return TRUE;
}

// Saved bars are read and checked first, all of them; a damaged entry (an id outside the child
// ids, a stored object that is no toolbar or does not read back) refuses the whole set, so that no
// half-restored layout appears.
BOOL CZUVIFrameImpl::LoadTornOffBars()
{
    const CString strPath = TornOffProfilePath();
    std::vector<TornOffEntry> entries;
    for (int nIndex = 0;; ++nIndex)
    {
        TornOffEntry entry;
        const EntryRead read = ReadEntry(EntryKey(strPath, nIndex), entry);
        if (read == EntryRead::Damaged)
            return FALSE;
        if (read == EntryRead::Missing)
            break;
        entries.push_back(std::move(entry));
    }
    for (size_t nIndex = 0; nIndex < entries.size(); ++nIndex)
    {
        TornOffEntry& entry = entries[nIndex];
        // A bar that is already here (the state is loaded again) takes the saved state itself.
        CZUVIToolBar* pToolBar = FindTornOffBar(entry.nID);
        if (pToolBar == nullptr)
        {
            // The saved class decides whether the bar goes with a window that cannot be made.
            pToolBar = AfxCreateOrEndWindowObject(
                entry.pBar.release(), [&](CZUVIToolBar& bar)
                { return bar.Create(m_pFrame, CZUVIToolBar::DefaultBarStyle, UINT(entry.nID)); });
            if (pToolBar == nullptr)
                return FALSE;
            AddTornOffBar(pToolBar);
        }
        pToolBar->SetWindowText(entry.strName);
        pToolBar->LoadState(strPath, int(nIndex));
        AdoptLoadedBar(pToolBar);
    }
    return TRUE;
}
