// Toolbars the user tore off menus: kept by the frame, saved one sub-key per bar with the bar
// object itself (so its class comes back), and re-created from that on the next start. A set is
// saved whole or not at all: it is written aside and then takes the stored one's place.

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
// Below the workspace's section, the new set while it is written and the stored one while the new
// one takes its place; neither name starts as the set's own keys do.
constexpr LPCTSTR kNewSetKey = L"TearOffBarsBeingSaved\\";
constexpr LPCTSTR kOldSetKey = L"TearOffBarsBeingReplaced\\";

CString WorkspaceSection()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetRegSectionPath() : CString();
}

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

// Each bar's entry and its own state below the section; FALSE at the first that does not save.
BOOL WriteSet(const CString& strSection, const std::vector<CZUVIToolBar*>& bars)
{
    const CString strPath = strSection + kTornOffSection;
    for (int nIndex = 0; nIndex < int(bars.size()); ++nIndex)
    {
        CZUVIToolBar& toolBar = *bars[size_t(nIndex)];
        if (!WriteEntry(EntryKey(strPath, nIndex), toolBar) || !toolBar.SaveState(strPath, nIndex))
            return FALSE;
    }
    return TRUE;
}

// The set's keys below the section, its entries and its bars' states, are those whose names start
// with the set's. A section that is not there holds none; FALSE when the names cannot be read.
BOOL ReadSetKeyNames(const CString& strSection, CStringArray& names)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(strSection))
        return registry.GetLastResult() == ERROR_FILE_NOT_FOUND;
    CStringArray keys;
    if (!registry.ReadKeyNames(keys) && registry.GetLastResult() != ERROR_NO_MORE_ITEMS)
        return FALSE;
    const int nPrefix = int(wcslen(kTornOffSection));
    for (int i = 0; i < keys.GetSize(); ++i)
    {
        if (keys[i].Left(nPrefix).CompareNoCase(kTornOffSection) == 0)
            names.Add(keys[i]);
    }
    return TRUE;
}

BOOL DeleteSetKeys(const CString& strSection)
{
    CStringArray names;
    if (!ReadSetKeyNames(strSection, names))
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    for (int i = 0; i < names.GetSize(); ++i)
    {
        if (!registry.DeleteKeyTree(strSection + names[i]))
            return FALSE;
    }
    return TRUE;
}

// The set of one section in place of the one below the other.
BOOL CopySetKeys(const CString& strFrom, const CString& strTo)
{
    CStringArray names;
    if (!DeleteSetKeys(strTo) || !ReadSetKeyNames(strFrom, names))
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    for (int i = 0; i < names.GetSize(); ++i)
    {
        if (!registry.CopyKeyTree(strFrom + names[i], strTo + names[i]))
            return FALSE;
    }
    return TRUE;
}

// The stored set copied aside is whole once this value stands in its key: until then the set in
// place is the stored one.
constexpr LPCTSTR kWholeValue = L"Whole";

BOOL KeepStoredSetAside(const CString& strSection)
{
    const CString strAside = strSection + kOldSetKey;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return CopySetKeys(strSection, strAside) && registry.CreateKey(strAside) && registry.WriteInt(kWholeValue, 1);
}

BOOL IsStoredSetAside(const CString& strSection)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    int nWhole = 0;
    return registry.OpenKey(strSection + kOldSetKey) && registry.ReadInt(kWholeValue, nWhole) && nWhole == 1;
}

// The new set, written whole aside, takes the stored one's place, the stored set kept aside first.
BOOL SwapInNewSet(const CString& strSection)
{
    return KeepStoredSetAside(strSection) && CopySetKeys(strSection + kNewSetKey, strSection);
}

// A swap cut short (the program ended in it, or its put-back failed) left the stored set aside:
// it is put back before the set is read or saved again. FALSE when it cannot be.
BOOL PutBackStoredSet(const CString& strSection)
{
    return !IsStoredSetAside(strSection) || CopySetKeys(strSection + kOldSetKey, strSection);
}

// What a save left aside, this one's or one cut short before it.
void DeleteAsideSets(const CString& strSection)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    registry.DeleteKeyTree(strSection + kNewSetKey);
    registry.DeleteKeyTree(strSection + kOldSetKey);
}

// Before the set is read or saved: the stored set a save cut short left aside is put back, and
// nothing stays aside. FALSE when it cannot be put back.
BOOL RecoverCutShortSave(const CString& strSection)
{
    if (!PutBackStoredSet(strSection))
        return FALSE;
    DeleteAsideSets(strSection);
    return TRUE;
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
    return WorkspaceSection() + kTornOffSection;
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
    const CString strSection = WorkspaceSection();
    if (!RecoverCutShortSave(strSection))
        return FALSE;
    const BOOL bSaved = WriteSet(strSection + kNewSetKey, bars) && SwapInNewSet(strSection);
    // A swap failing part way puts the stored set back; one that cannot be put back stays aside,
    // for the next load or save to put back, rather than leave part of each.
    if (bSaved || PutBackStoredSet(strSection))
        DeleteAsideSets(strSection);
    return bSaved;
}

// Saved bars are read and checked first, all of them; a damaged entry (an id outside the child
// ids, a stored object that is no toolbar or does not read back) refuses the whole set, so that no
// half-restored layout appears.
BOOL CZUVIFrameImpl::LoadTornOffBars()
{
    if (!RecoverCutShortSave(WorkspaceSection()))
        return FALSE;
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
