// MDI client area: the saved MDI tabs state under "%sMDIClientArea-%d": the tab settings, the
// presentation, and per tab set or child the document to reopen. The value comes from the registry,
// which users can edit: it is read whole and checked before anything of it is applied.

#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include <algorithm>
#include <cstdlib>

namespace main_client_area_state
{
// These values lie side by side in the key that StateKey names. The tabs state is one archive,
// while the frame's placement is split over three plain values that are written and read only on
// request.
constexpr LPCTSTR kTabsStateValue = L"MDITabsState";
constexpr LPCTSTR kFrameRectValue = L"MDIFrameRect";
constexpr LPCTSTR kFrameFlagsValue = L"MDIFrameFlags";
constexpr LPCTSTR kFrameShowCmdValue = L"MDIFrameShowCmd";
// State from a data version below this one carries no pane ID in its tab and child records;
// HasPaneIDs makes the comparison.
constexpr int kPaneIDVersion = 0x90200;
constexpr UINT kFileGrowth = 1024;
// Limits no real state reaches; a record claiming more is damaged.
constexpr int kMaxTabs = 4096;
constexpr int kMaxGroups = 256;
// Limits for the counts are checked before a vector is resized, so a damaged count cannot ask for
// a huge allocation.
constexpr int kMaxColors = 1024;
// Caps the border sizes as well as the minimum group size and the width of the new-group strip.
constexpr int kMaxGroupSize = 10000;

// Thrown for a value that reads but is out of range.
[[noreturn]] void Damaged()
{
    // An archive exception is also what MFC throws for data that ends too early, so out-of-range
    // and truncated values reach the caller in the same way.
    AfxThrowArchiveException(CArchiveException::badIndex);
}

int ReadInt(CArchive& ar)
{
    int nValue = 0;
    ar >> nValue;
    return nValue;
}

// Read and written through the same check: a value the reader would refuse is not written, since
// it would make the whole state unreadable; the save fails and the stored state stays.
int InRange(int nValue, int nLow, int nHigh)
{
    // Both ends belong to the range: with 0 and 10 as limits, 10 is returned and 11 throws.
    if (nValue < nLow || nValue > nHigh)
        Damaged();
    return nValue;
}

int ReadInRange(CArchive& ar, int nLow, int nHigh)
{
    return InRange(ReadInt(ar), nLow, nHigh);
}

BOOL ReadFlag(CArchive& ar)
{
    // Flags are stored as whole integers and must be exactly 0 or 1; a 2 marks the state as
    // damaged and is not taken as true.
    return ReadInRange(ar, 0, 1);
}

// Tells the reader whether pane IDs are present. Without a workspace, or with a negative data
// version, there is no older format to allow for and they are expected. The writer stores them
// unconditionally.
BOOL HasPaneIDs()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace == nullptr || pWorkspace->GetDataVersion() < 0 || pWorkspace->GetDataVersion() >= kPaneIDVersion;
}

// Saving, loading and deleting build the key here, so they agree on the place. The section path is
// cast explicitly because Format takes variable arguments and expects a plain string pointer; the
// temporary lives until the call ends.
CString StateKey(LPCTSTR lpszProfileName, int nFrame)
{
    CString key;
    key.Format(ZUVIMDIClientAreaKeyFormat,
               static_cast<LPCTSTR>(BuildRegistrySectionPath(ZUVIMDIClientAreaSection, lpszProfileName)), nFrame);
    return key;
}

// The work area of the monitor nearest to the window, or that of the primary monitor if the query
// fails. Saving and loading use its corner to convert the frame's rectangle.
CRect WorkArea(HWND hWnd)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}
}  // namespace main_client_area_state

// One tab as read from the archive, before any window exists. It owns its extra object, which
// ApplyTabSet lends to the frame when the document is reopened. A pane ID of -1 means the tab
// hosted no docking pane.
struct CZUVIMainClientAreaWnd::SavedTab
{
    CString strDocument;
    std::unique_ptr<CObject> pObject;
    CString strLabel;
    int nSplitterSide = 0;
    COLORREF clrTab = COLORREF(-1);
    int nPaneID = -1;
};

// The record of one tab window: the caption's tabs, the client's own tabs or one tab group. The
// rectangle is in screen coordinates and empty for the caption's tabs.
struct CZUVIMainClientAreaWnd::SavedTabSet
{
    int nActiveTab = 0;
    BOOL bActiveGroup = FALSE;
    std::vector<SavedTab> tabs;
    BOOL bAutoColor = FALSE;
    std::vector<COLORREF> autoColors;
    BOOL bDocumentsButton = FALSE;
    int nTabInterfaceOption = 0;
    int nBorderSize = 0;
    CRect rect;
};

// The record of one child window when neither tabs nor groups are in use: its document together
// with its placement.
struct CZUVIMainClientAreaWnd::SavedChild
{
    CString strDocument;
    std::unique_ptr<CObject> pObject;
    WINDOWPLACEMENT placement{};
    BOOL bActive = FALSE;
    int nPaneID = -1;
};

// Holds a complete state between reading and applying, so that nothing in the client area changes
// until the archive has proved readable. PrepareRead fills pObjectClass and bCaptionTabs before
// Read; the other fields come from the archive.
struct CZUVIMainClientAreaWnd::SavedState
{
    int nTabLocation = 0;
    int nTabStyle = 0;
    BOOL bCreationFlag = FALSE;
    BOOL bDocumentIcons = FALSE;
    BOOL bAutoColor = FALSE;
    BOOL bDocumentsButton = FALSE;
    int nTabInterfaceOption = 0;
    int nBorderSize = 0;
    BOOL bMDITabs = FALSE;
    BOOL bTabGroups = FALSE;
    BOOL bTabsShown = FALSE;
    int nArrangement = 0;
    int nMinGroupSize = 0;
    int nNewGroupZone = 0;
    std::vector<SavedTabSet> sets;
    std::vector<SavedChild> children;
    // The only class an extra object may be of (or derive from); none when null. Checked before
    // the object is made: the archive names the class and could name any serializable one.
    const CRuntimeClass* pObjectClass = nullptr;
    // The ribbon's caption shows the tabs now: the body is their one tab set, whatever the flags say.
    BOOL bCaptionTabs = FALSE;

    // Reads the fields in exactly the order Serialize writes them; a field added to one must be
    // added to the other at the same place. Any failed check throws out of the whole read.
    void Read(CArchive& ar)
    {
        using namespace main_client_area_state;
        nTabLocation = ReadInRange(ar, 0, 1);
        nTabStyle = ReadInRange(ar, 0, 10);
        bCreationFlag = ReadFlag(ar);
        bDocumentIcons = ReadFlag(ar);
        bAutoColor = ReadFlag(ar);
        bDocumentsButton = ReadFlag(ar);
        nTabInterfaceOption = ReadInt(ar);
        nBorderSize = ReadInRange(ar, -1, kMaxGroupSize);
        bMDITabs = ReadFlag(ar);
        bTabGroups = ReadFlag(ar);
        bTabsShown = ReadFlag(ar);
        nArrangement = ReadInRange(ar, ArrangementUndecided, ArrangementHorizontal);
        nMinGroupSize = ReadInRange(ar, 0, kMaxGroupSize);
        nNewGroupZone = ReadInRange(ar, 0, kMaxGroupSize);
        // Tabs and tab groups exclude each other, and a record claiming both would leave the form
        // of the body undecided.
        if (bMDITabs && bTabGroups)
            Damaged();
        // The order of these branches matches the one in Serialize, because the form of the body
        // follows from it. The single set is always present in this case, so ApplyState can take
        // sets.front() without a check.
        if (bCaptionTabs || bMDITabs)
        {
            sets.resize(1);
            ReadTabSet(ar, sets.front(), pObjectClass);
        }
        else if (bTabGroups)
        {
            // The count is checked before the resize, and zero groups is accepted.
            sets.resize(size_t(ReadInRange(ar, 0, kMaxGroups)));
            for (SavedTabSet& set : sets)
                ReadTabSet(ar, set, pObjectClass);
        }
        else
        {
            children.resize(size_t(ReadInRange(ar, 0, kMaxTabs)));
            for (SavedChild& child : children)
                ReadChild(ar, child, pObjectClass);
        }
        // Bytes after the last record mean the value is not what this code wrote.
        if (!ar.IsBufferEmpty())
            Damaged();
    }

    static void ReadDocument(CArchive& ar, CString& strDocument, std::unique_ptr<CObject>& pObject,
                             const CRuntimeClass* pObjectClass)
    {
        ar >> strDocument;
        // The flag says whether an object follows the name. If one does although the frame names
        // no class for it, the bytes cannot be interpreted and the state is refused.
        if (!main_client_area_state::ReadFlag(ar))
            return;
        if (pObjectClass == nullptr)
            main_client_area_state::Damaged();
        pObject.reset(ar.ReadObject(pObjectClass));
    }

    static void ReadTabSet(CArchive& ar, SavedTabSet& set, const CRuntimeClass* pObjectClass)
    {
        using namespace main_client_area_state;
        // Asked once for the set, since the answer decides for each record below whether four more
        // bytes belong to it.
        const BOOL bPaneIDs = HasPaneIDs();
        set.tabs.resize(size_t(ReadInRange(ar, 0, kMaxTabs)));
        // The active index is taken unchecked, because fewer tabs may come back than were saved;
        // ApplyTabSet limits it to the tabs that exist.
        set.nActiveTab = ReadInt(ar);
        set.bActiveGroup = ReadFlag(ar);
        for (SavedTab& tab : set.tabs)
        {
            ReadDocument(ar, tab.strDocument, tab.pObject, pObjectClass);
            ar >> tab.strLabel;
            tab.nSplitterSide = ReadInRange(ar, 0, 2);
            tab.clrTab = COLORREF(ReadInt(ar));
            if (bPaneIDs)
                tab.nPaneID = ReadInt(ar);
        }
        set.bAutoColor = ReadFlag(ar);
        set.autoColors.resize(size_t(ReadInRange(ar, 0, kMaxColors)));
        for (COLORREF& color : set.autoColors)
            color = COLORREF(ReadInt(ar));
        set.bDocumentsButton = ReadFlag(ar);
        set.nTabInterfaceOption = ReadInt(ar);
        set.nBorderSize = ReadInRange(ar, -1, kMaxGroupSize);
        // The order is left, top, right, bottom, as in WriteTabSet.
        int coordinates[4] = {};
        for (int& nCoordinate : coordinates)
            nCoordinate = ReadInt(ar);
        set.rect.SetRect(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
    }

    static void ReadChild(CArchive& ar, SavedChild& child, const CRuntimeClass* pObjectClass)
    {
        using namespace main_client_area_state;
        ReadDocument(ar, child.strDocument, child.pObject, pObjectClass);
        child.placement.flags = UINT(ReadInt(ar));
        // The lower and upper limit are equal, so the saved length must match the structure's size
        // exactly. Windows rejects a placement whose length is wrong.
        child.placement.length = UINT(ReadInRange(ar, sizeof(WINDOWPLACEMENT), sizeof(WINDOWPLACEMENT)));
        // Maximised position, minimised position, then the normal rectangle: the list repeats the
        // order in which WriteChildren writes these numbers.
        for (LONG* pValue : {&child.placement.ptMaxPosition.x, &child.placement.ptMaxPosition.y,
                             &child.placement.ptMinPosition.x, &child.placement.ptMinPosition.y,
                             &child.placement.rcNormalPosition.left, &child.placement.rcNormalPosition.top,
                             &child.placement.rcNormalPosition.right, &child.placement.rcNormalPosition.bottom})
            *pValue = ReadInt(ar);
        // A show command beyond the range of the SW_ constants is refused here, as the value later
        // goes to SetWindowPlacement unchanged.
        child.placement.showCmd = UINT(ReadInRange(ar, SW_HIDE, SW_MAX));
        child.bActive = ReadFlag(ar);
        if (HasPaneIDs())
            child.nPaneID = ReadInt(ar);
    }
};

// --- writing ---------------------------------------------------------------------------------------

void CZUVIMainClientAreaWnd::Serialize(CArchive& ar)
{
    // Loading passes through a SavedState: if Read throws, ApplyState is not reached and the
    // current documents stay open.
    if (ar.IsLoading())
    {
        SavedState state;
        PrepareRead(state);
        state.Read(ar);
        ApplyState(state);
        return;
    }
    using main_client_area_state::InRange;
    using main_client_area_state::kMaxGroupSize;
    // The limits are those SavedState::Read applies to the same fields, and the two must be
    // changed together.
    ar << InRange(m_settings.m_nTabLocation, 0, 1) << InRange(m_settings.m_nTabStyle, 0, 10)
       << int(m_settings.m_bCreationFlag) << int(m_settings.m_bDocumentIcons) << int(m_settings.m_bAutoColor)
       << int(m_settings.m_bDocumentsButton) << m_settings.m_nTabInterfaceOption
       << InRange(m_settings.m_nBorderSize, -1, kMaxGroupSize);
    ar << int(m_bMDITabs) << int(m_bTabGroups) << int(m_bTabsShown) << m_nArrangement
       << InRange(m_nMinGroupSize, 0, kMaxGroupSize) << InRange(m_nNewGroupZone, 0, kMaxGroupSize);
    // The caption's tabs take precedence over both flags, as they do in Read. They are no tab
    // window of this client area, so null is passed and their record gets splitter side 0 and an
    // empty rectangle.
    if (m_pRibbonCaptionTabs != nullptr)
    {
        WriteTabSet(ar, *m_pRibbonCaptionTabs, nullptr);
    }
    else if (m_bMDITabs)
    {
        WriteTabSet(ar, m_wndTabs, &m_wndTabs);
    }
    else if (m_bTabGroups)
    {
        ar << main_client_area_state::InRange(int(m_groups.size()), 0, main_client_area_state::kMaxGroups);
        for (CZUVITabWnd* pGroup : m_groups)
            WriteTabSet(ar, *pGroup, pGroup);
    }
    else
    {
        WriteChildren(ar);
    }
}

void CZUVIMainClientAreaWnd::WriteTabSet(CArchive& ar, const CZUVIBaseTabImpl& tabs, CZUVITabWnd* pTabWnd) const
{
    int nTabs = tabs.GetTabsNum();
    // The new-tab pseudo-tab is no document.
    if (nTabs > 0 && tabs.IsNewTab(nTabs - 1))
        --nTabs;
    using namespace main_client_area_state;
    // The comparison with FALSE reduces the flag to 0 or 1, the only values ReadFlag accepts.
    ar << InRange(nTabs, 0, kMaxTabs) << tabs.GetActiveTab() << int(tabs.IsActiveTabGroup() != FALSE);
    for (int i = 0; i < nTabs; ++i)
    {
        CWnd* pChild = tabs.GetTabWndNoWrapper(i);
        WriteDocument(ar, pChild);
        CString label;
        tabs.GetTabLabel(i, label);
        ar << label << SplitterSideOf(pTabWnd) << int(tabs.GetTabBkColor(i)) << PaneIDOf(pChild);
    }
    const std::vector<COLORREF>& colors = tabs.GetAutoColors();
    // These settings, and the ones after the colours, belong to the client area and are the same
    // in every set's record.
    ar << int(m_settings.m_bAutoColor) << InRange(int(colors.size()), 0, kMaxColors);
    for (const COLORREF color : colors)
        ar << int(color);
    ar << int(m_settings.m_bDocumentsButton) << m_settings.m_nTabInterfaceOption
       << InRange(m_settings.m_nBorderSize, -1, kMaxGroupSize);
    CRect rect;
    // Without a tab window the rectangle stays empty, which ApplyTabSet takes as a sign to leave
    // the position alone.
    if (pTabWnd != nullptr)
        pTabWnd->GetWindowRect(rect);
    ar << int(rect.left) << int(rect.top) << int(rect.right) << int(rect.bottom);
}

// The document's name and its extra object; an object of a class the frame would not read back
// is left out.
void CZUVIMainClientAreaWnd::WriteDocument(CArchive& ar, CWnd* pChild) const
{
    // DocumentNameOf hands over the extra object, and it is destroyed when this method ends.
    std::unique_ptr<CObject> pObject;
    const CString name = DocumentNameOf(pChild, &pObject);
    const CRuntimeClass* pClass = DocumentObjectClass();
    // Checked against the same class the reader will ask for, so a saved object is not refused
    // when the state is loaded. Without a class from the frame, just the name is stored.
    const BOOL bObject = pObject != nullptr && pClass != nullptr && pObject->IsKindOf(pClass);
    ar << name << int(bObject);
    if (bObject)
        ar << pObject.get();
}

void CZUVIMainClientAreaWnd::WriteChildren(CArchive& ar) const
{
    // The children are collected first because their count has to precede the records. The walk
    // follows the z-order from the top, and windows without a document name are passed over.
    std::vector<CWnd*> children;
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
        if (pChild != nullptr && !DocumentNameOf(pChild, nullptr).IsEmpty())
            children.push_back(pChild);
    }
    // The active child is found once for the whole list; its record gets the flag that
    // ApplyChildren uses to activate it again.
    const auto hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    ar << main_client_area_state::InRange(int(children.size()), 0, main_client_area_state::kMaxTabs);
    for (CWnd* pChild : children)
    {
        WINDOWPLACEMENT placement{};
        // GetWindowPlacement expects the length to be filled in beforehand, and the same length is
        // archived for ReadChild to check.
        placement.length = sizeof(placement);
        pChild->GetWindowPlacement(&placement);
        WriteDocument(ar, pChild);
        ar << int(placement.flags) << int(placement.length) << int(placement.ptMaxPosition.x)
           << int(placement.ptMaxPosition.y) << int(placement.ptMinPosition.x) << int(placement.ptMinPosition.y)
           << int(placement.rcNormalPosition.left) << int(placement.rcNormalPosition.top)
           << int(placement.rcNormalPosition.right) << int(placement.rcNormalPosition.bottom) << int(placement.showCmd)
           << int(pChild->GetSafeHwnd() == hActive) << PaneIDOf(pChild);
    }
}

// --- applying --------------------------------------------------------------------------------------

void CZUVIMainClientAreaWnd::ApplyState(const SavedState& state)
{
    m_settings.m_nTabLocation = state.nTabLocation;
    m_settings.m_nTabStyle = state.nTabStyle;
    m_settings.m_bCreationFlag = state.bCreationFlag;
    m_settings.m_bDocumentIcons = state.bDocumentIcons;
    m_settings.m_bAutoColor = state.bAutoColor;
    m_settings.m_bDocumentsButton = state.bDocumentsButton;
    m_settings.m_nTabInterfaceOption = state.nTabInterfaceOption;
    m_settings.m_nBorderSize = state.nBorderSize;
    // The current documents are closed before the list of opened names is emptied. With the list
    // empty, the first window of each name counts as its first again in ReopenDocument.
    CloseAllChildWindows();
    m_lstOpenedDocuments.RemoveAll();
    // Stays raised while the documents are reopened and is lowered before the layout updates
    // further down. An early return in between would have to lower it.
    m_bLoading = TRUE;
    // While the caption shows the tabs the client's own tabs and groups stay off.
    if (!state.bCaptionTabs)
    {
        m_bMDITabs = state.bMDITabs;
        m_bTabGroups = state.bTabGroups;
        m_bTabsShown = state.bTabsShown;
    }
    m_nArrangement = state.nArrangement;
    m_nMinGroupSize = state.nMinGroupSize;
    m_nNewGroupZone = state.nNewGroupZone;
    if (state.bCaptionTabs)
    {
        ApplyTabSet(state.sets.front(), *m_pRibbonCaptionTabs, nullptr, FALSE);
    }
    else if (state.bMDITabs)
    {
        ApplyTabSet(state.sets.front(), m_wndTabs, &m_wndTabs, FALSE);
        // Called after ApplyTabSet, which has copied the set's own values into m_settings, so the
        // tabs are switched on with those.
        EnableMDITabs(TRUE, m_settings);
    }
    else if (state.bTabGroups)
    {
        for (const SavedTabSet& set : state.sets)
        {
            CZUVITabWnd* pGroup = CreateTabGroupWindow();
            if (pGroup == nullptr)
                continue;
            // A group enters the list only when at least one of its documents came back, so no
            // empty group takes up room. Three saved groups, one of them without any document
            // left, give two.
            if (ApplyTabSet(set, *pGroup, pGroup, TRUE) > 0)
            {
                m_groups.push_back(pGroup);
                continue;
            }
            // No document came back to it; the frame's class decides whether it goes with its window.
            AfxEndWindowObject(pGroup);
        }
        // The saved last group may be missing, which makes an earlier one the last. That one has
        // no neighbour to share a splitter with.
        if (!m_groups.empty())
            m_groups.back()->SetResizeBarMode(0);
        EnableMDITabbedGroups(TRUE, m_settings);
    }
    else
    {
        ApplyChildren(state.children);
    }
    m_bLoading = FALSE;
    if (state.bCaptionTabs)
    {
        // Placed first: a tab not yet placed counts as out of sight, and the row would move the active
        // one to the front. The saved active tab's document becomes the active child.
        m_pRibbonCaptionTabs->RecalcBarLayout();
        if (CWnd* pActive = m_pRibbonCaptionTabs->GetActiveWnd(); pActive != nullptr)
            SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pActive->GetSafeHwnd()));
        UpdateMDITabs(TRUE);
    }
    else if (state.bTabGroups)
    {
        UpdateTabGroups(TRUE);
        for (CZUVITabWnd* pGroup : m_groups)
            pGroup->RecalcLayout();
        if (CZUVITabWnd* pActive = ActiveMarkedGroup(); pActive != nullptr && pActive->GetActiveWnd() != nullptr)
            PostMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pActive->GetActiveWnd()->GetSafeHwnd()));
    }
    else if (state.bMDITabs)
    {
        UpdateMDITabs(TRUE);
        m_wndTabs.RecalcLayout();
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
}

// Reopens the documents of one set into the given tabs and returns how many tabs there are.
// ApplyState uses a result of zero to discard a group. pTabWnd is null for the caption's tabs,
// which skips whatever needs a window.
int CZUVIMainClientAreaWnd::ApplyTabSet(const SavedTabSet& set, CZUVIBaseTabImpl& tabs, CZUVITabWnd* pTabWnd,
                                        BOOL bBindToGroup)
{
    // The mark is taken from the groups restored so far before it is given to this one, so if
    // several records claim it the last one keeps it.
    if (set.bActiveGroup)
    {
        for (CZUVITabWnd* pGroup : m_groups)
            pGroup->SetActiveTabGroup(FALSE);
        tabs.SetActiveTabGroup(TRUE);
    }
    for (const SavedTab& tab : set.tabs)
    {
        if (pTabWnd != nullptr)
            pTabWnd->SetResizeBarMode(tab.nSplitterSide);
        CWnd* pChild = ReopenDocument(tab.strDocument, tab.pObject.get(), tab.nPaneID);
        // A document that cannot be reopened leaves out its tab, and the remaining records go on.
        if (pChild == nullptr)
            continue;
        tabs.AddTab(pChild, tab.strLabel, UINT(-1), TRUE);
        // Taken from the current count and not from the position in the record, since skipped
        // records make the two differ.
        const int nTab = tabs.GetTabsNum() - 1;
        if (pTabWnd != nullptr)
            pTabWnd->EnableTabDetach(nTab, TRUE);
        // The colour goes to the tab of its own record even when earlier records reopened nothing.
        tabs.SetTabBkColor(nTab, tab.clrTab);
        if (bBindToGroup && pTabWnd != nullptr && pChild->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)))
            static_cast<CZUVIMDIChildWnd*>(pChild)->SetOwningTabGroup(pTabWnd);
    }
    // A list equal to the one shown leaves the tabs on their default colours, which follow the theme.
    if (!set.autoColors.empty() && set.autoColors != tabs.GetAutoColors())
        tabs.SetAutoColors(set.autoColors);
    // With several sets, the values of the last one applied remain in m_settings.
    m_settings.m_bAutoColor = set.bAutoColor;
    m_settings.m_bDocumentsButton = set.bDocumentsButton;
    m_settings.m_nTabInterfaceOption = set.nTabInterfaceOption;
    m_settings.m_nBorderSize = set.nBorderSize;
    if (pTabWnd != nullptr && pTabWnd->GetSafeHwnd() != nullptr && !set.rect.IsRectEmpty())
    {
        CRect rect(set.rect);
        // The rectangle was saved in screen coordinates, while a child window is positioned
        // relative to its parent.
        pTabWnd->GetParent()->ScreenToClient(rect);
        pTabWnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (tabs.GetTabsNum() > 0)
        tabs.SetActiveTab(std::clamp(set.nActiveTab, 0, tabs.GetTabsNum() - 1));
    return tabs.GetTabsNum();
}

void CZUVIMainClientAreaWnd::ApplyChildren(const std::vector<SavedChild>& children)
{
    BOOL bMaximized = FALSE;
    HWND hActive = nullptr;
    // A child without tabs is another window of its document: the frame's new-window path opens it
    // by name, where a tab set's first tab of a name needs the application's own document window.
    const auto reopenChild = [this](const SavedChild& child) -> CWnd*
    {
        // An empty name is passed on purpose: if the pane is not found, ReopenDocument returns
        // null and does not open the document by name, which is left to the new-window path below.
        CWnd* pPaneChild = child.nPaneID != -1 ? ReopenDocument(CString(), nullptr, child.nPaneID) : nullptr;
        if (pPaneChild != nullptr || child.strDocument.IsEmpty())
            return pPaneChild;
        CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
        return pFrame != nullptr ? pFrame->CreateNewWindow(child.strDocument, child.pObject.get()) : nullptr;
    };
    for (const SavedChild& child : children)
    {
        CWnd* pChild = reopenChild(child);
        if (pChild == nullptr)
            continue;
        WINDOWPLACEMENT placement = child.placement;
        // Once one child is maximised, each later one is too, whatever its record says. Maximised
        // belongs to the MDI client as a whole, and a normal child after a maximised one would
        // undo it.
        if (bMaximized)
            placement.showCmd = SW_SHOWMAXIMIZED;
        bMaximized = bMaximized || placement.showCmd == SW_SHOWMAXIMIZED;
        pChild->SetWindowPlacement(&placement);
        if (child.bActive)
            hActive = pChild->GetSafeHwnd();
    }
    // Activated after the loop, because each window opened later could take the activation away
    // again.
    if (hActive != nullptr)
        SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hActive));
}

// --- registry --------------------------------------------------------------------------------------

BOOL CZUVIMainClientAreaWnd::SaveMDITabsState(LPCTSTR lpszProfileName, int nFrame, BOOL bWithPlacement)
{
    using namespace main_client_area_state;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    // If the key cannot be made or a value fails its check during Serialize, the method stops here
    // and the frame's placement is not written either.
    if (!registry.CreateKey(StateKey(lpszProfileName, nFrame)) ||
        !registry.WriteArchived(kTabsStateValue, kFileGrowth, [this](CArchive& ar) { Serialize(ar); }))
        return FALSE;
    CFrameWnd* pFrame = GetParentFrame();
    if (bWithPlacement && pFrame != nullptr)
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        pFrame->GetWindowPlacement(&placement);
        CRect rect(placement.rcNormalPosition);
        // Windows gives the normal position relative to the work area, and the stored rectangle is
        // moved to screen coordinates. With a taskbar 40 high along the top of the primary
        // monitor, a top of 60 is stored as 100; loading takes the 40 off again.
        rect.OffsetRect(WorkArea(pFrame->GetSafeHwnd()).TopLeft());
        registry.WriteRect(kFrameRectValue, rect);
        registry.WriteInt(kFrameFlagsValue, int(placement.flags));
        // A minimised frame is stored as a normal one, so the next start does not bring it up
        // minimised. The loader accepts just these two commands.
        registry.WriteInt(kFrameShowCmdValue, pFrame->IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    }
    return TRUE;
}

BOOL CZUVIMainClientAreaWnd::DeleteMDITabsState(LPCTSTR lpszProfileName, int nFrame)
{
    CZUVIRegistryProvider provider;
    // The whole key goes, so the tabs state and the frame's placement disappear together.
    return provider.GetRegistry(FALSE, FALSE).DeleteKeyTree(main_client_area_state::StateKey(lpszProfileName, nFrame));
}

BOOL CZUVIMainClientAreaWnd::LoadMDITabsState(LPCTSTR lpszProfileName, int nFrame, BOOL bWithPlacement)
{
    using namespace main_client_area_state;
    CRect rectFrame;
    int nFlags = 0;
    int nShowCmd = 0;
    BOOL bPlacement = FALSE;
    // Read whole before anything changes: a damaged value leaves the documents and the presentation
    // as they are.
    SavedState state;
    // Must run before the archive is read: Read needs the permitted object class, and whether the
    // caption shows the tabs decides how the body is read.
    PrepareRead(state);
    const auto readState = [&state](CArchive& ar, UINT)
    {
        state.Read(ar);
        return TRUE;
    };
    {
        // The block ends the use of the registry before ApplyState starts reopening documents.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(StateKey(lpszProfileName, nFrame)) || !registry.ReadArchived(kTabsStateValue, readState))
            return FALSE;
        // The placement is optional. A missing value, an unknown show command or an empty
        // rectangle skips it, while the tabs state is still loaded.
        bPlacement = bWithPlacement && registry.ReadRect(kFrameRectValue, rectFrame) &&
                     registry.ReadInt(kFrameFlagsValue, nFlags) && registry.ReadInt(kFrameShowCmdValue, nShowCmd) &&
                     (nShowCmd == SW_SHOWNORMAL || nShowCmd == SW_SHOWMAXIMIZED) && !rectFrame.IsRectEmpty();
    }
    CFrameWnd* pFrame = GetParentFrame();
    // The frame gets its place before the documents are reopened, so the groups and children are
    // laid out in its restored size.
    if (bPlacement && pFrame != nullptr)
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        // The current placement is read first, so that fields not replaced below, such as the
        // minimised and maximised positions, keep valid values.
        pFrame->GetWindowPlacement(&placement);
        rectFrame.OffsetRect(-WorkArea(pFrame->GetSafeHwnd()).TopLeft());
        placement.rcNormalPosition = rectFrame;
        placement.showCmd = UINT(nShowCmd);
        pFrame->SetWindowPlacement(&placement);
    }
    ApplyState(state);
    return TRUE;
}

// Supplies what the archive does not tell. Serialize and LoadMDITabsState both call it before
// SavedState::Read.
void CZUVIMainClientAreaWnd::PrepareRead(SavedState& state) const
{
    state.pObjectClass = DocumentObjectClass();
    state.bCaptionTabs = m_pRibbonCaptionTabs != nullptr;
}

const CRuntimeClass* CZUVIMainClientAreaWnd::DocumentObjectClass() const
{
    // Null means the frame expects no extra objects: WriteDocument then stores none, and
    // ReadDocument refuses a record that claims one.
    const CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr ? pFrame->GetDocumentObjectClass() : nullptr;
}

// The document a window shows, with the extra object its child archives along (owned by the caller).
CString CZUVIMainClientAreaWnd::DocumentNameOf(CWnd* pWnd, std::unique_ptr<CObject>* ppObject)
{
    // A window of another class has no document, and the empty name makes WriteChildren leave it
    // out.
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)))
        return CString();
    CObject* pObject = nullptr;
    const CString name = static_cast<CZUVIMDIChildWnd*>(pWnd)->GetDocumentName(&pObject);
    // Ownership is taken at once, so the object is freed even when the caller passes null because
    // it wants just the name.
    std::unique_ptr<CObject> pOwned(pObject);
    if (ppObject != nullptr)
        *ppObject = std::move(pOwned);
    return name;
}

// Every group but the last has its splitter on the side the arrangement gives.
int CZUVIMainClientAreaWnd::SplitterSideOf(const CZUVITabWnd* pTabWnd) const
{
    const int nIndex = GroupIndex(pTabWnd);
    // Zero, meaning no splitter, is returned for the last group and for tabs that are not in the
    // group list, including a null pointer.
    return nIndex >= 0 && nIndex + 1 < int(m_groups.size()) ? m_nArrangement : 0;
}

// Gives the control ID of the docking pane a child hosts, or -1 if the window is no such child,
// hosts nothing or its pane has no window. ReopenDocument takes -1 as a plain document.
int CZUVIMainClientAreaWnd::PaneIDOf(CWnd* pWnd)
{
    const CZUVIMDIChildWnd* pChild = pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd))
                                         ? static_cast<CZUVIMDIChildWnd*>(pWnd)
                                         : nullptr;
    const CWnd* pPane = pChild != nullptr ? pChild->GetHostedPane() : nullptr;
    return pPane != nullptr && pPane->GetSafeHwnd() != nullptr ? pPane->GetDlgCtrlID() : -1;
}

// The frame reopens a tab's document: the first window of a name through CreateDocumentWindow,
// further ones through CreateNewWindow; a docking pane comes back as the document of a new child.
CWnd* CZUVIMainClientAreaWnd::ReopenDocument(const CString& strDocument, CObject* pObject, int nPaneID)
{
    CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return nullptr;
    // The pane is tried first. If no docking bar has this ID any more, the saved name still gets a
    // chance below.
    if (nPaneID != -1)
    {
        CZUVIDockManager* pDockManager = pFrame->GetDockManager();
        CZUVIBaseControlBar* pBar =
            pDockManager != nullptr ? pDockManager->ControlBarFromID(UINT(nPaneID), TRUE) : nullptr;
        if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)))
            return pFrame->CreateChildFromBar(static_cast<CZUVIDockingControlBar*>(pBar));
    }
    if (strDocument.IsEmpty())
        return nullptr;
    // With a name saved twice, the first record goes through CreateDocumentWindow and the second
    // finds the name listed and goes through CreateNewWindow. This depends on ApplyState emptying
    // the list before each load.
    if (m_lstOpenedDocuments.Find(strDocument) != nullptr)
        return pFrame->CreateNewWindow(strDocument, pObject);
    m_lstOpenedDocuments.AddTail(strDocument);
    return pFrame->CreateDocumentWindow(strDocument, pObject);
}
