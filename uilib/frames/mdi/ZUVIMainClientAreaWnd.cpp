// MDI client area: the presentations (classic, MDI tabs, tab groups), the layout of the tab
// windows beside or inside the client, and the bookkeeping that keeps tabs and children in line.

#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIChildDragWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include <algorithm>

namespace main_client_area
{
constexpr UINT kUpdateTabsMessage = CZUVIMainClientAreaWnd::UpdateTabsMessage;
// The frame bits that UpdateTabGroups strips from a child living in a tab group and that
// ClosePresentationGroups puts back. WS_SYSMENU doubles as the sign of a child with its own frame,
// which IsActiveChildFramed and FitChildrenToMainTabs test.
constexpr DWORD kTabbedChildFrame = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
constexpr UINT kRedrawAll = RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN;

// Gives null for a null pointer as well as for a window of another class, so callers use the
// result as the test and need no check of their own.
CZUVIMDIChildWnd* LibraryChild(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVIMDIChildWnd)) ? static_cast<CZUVIMDIChildWnd*>(pWnd)
                                                                              : nullptr;
}

// Library children choose their own label; other windows show their text.
CString TabLabelOf(CWnd* pWnd)
{
    if (const CZUVIMDIChildWnd* pChild = LibraryChild(pWnd))
        return pChild->GetTabLabel();
    CString label;
    pWnd->GetWindowText(label);
    return label;
}

// The window is asked first and its class second, so the result can still be null; TabImageOf then
// gives the tab no image. The handle also serves as the key under which TabIcons finds an image
// again.
HICON FrameIconOf(CWnd* pWnd)
{
    if (const CZUVIMDIChildWnd* pChild = LibraryChild(pWnd))
        return pChild->GetFrameIcon();
    auto hIcon = reinterpret_cast<HICON>(::SendMessage(pWnd->GetSafeHwnd(), WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(pWnd->GetSafeHwnd(), GCLP_HICONSM));
    return hIcon;
}

// Whether a window gets a tab at all: library children decide, and not while they are going.
BOOL CanHaveTab(CWnd* pWnd)
{
    const CZUVIMDIChildWnd* pChild = LibraryChild(pWnd);
    return pChild == nullptr || (pChild->CanShowOnMDITabs() && !pChild->IsDestroying());
}

COLORREF TabColorOf(CWnd* pWnd)
{
    const CZUVIMDIChildWnd* pChild = LibraryChild(pWnd);
    // COLORREF(-1) stands for "no colour of its own"; AddChildToGroup leaves the tab's colour
    // alone in that case.
    return pChild != nullptr ? pChild->GetTabColor() : COLORREF(-1);
}

// The direct children of a window in window order, as objects of this layer (temporary for others).
std::vector<CWnd*> ChildWindows(const CWnd* pParent)
{
    // The list is a snapshot, topmost window first. The callers select tabs, hide windows and move
    // them to the top while they walk it, and following GW_HWNDNEXT live would then skip or repeat
    // children.
    std::vector<CWnd*> children;
    for (HWND hWnd = ::GetWindow(pParent->GetSafeHwnd(), GW_CHILD); hWnd != nullptr;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        children.push_back(CWnd::FromHandle(hWnd));
    return children;
}

// The extent that groups share along the arrangement.
int ExtentOf(const CRect& rect, int nArrangement)
{
    // In the horizontal arrangement the groups lie one above the other and share the height; in
    // the others they lie side by side and share the width.
    return nArrangement == CZUVIMainClientAreaWnd::ArrangementHorizontal ? rect.Height() : rect.Width();
}

void RemoveTabOf(CZUVIBaseTabImpl& tabs, HWND hWndChild)
{
    const int nTab = tabs.GetTabFromHwnd(hWndChild);
    if (nTab >= 0)
        tabs.RemoveTab(nTab);
}

// The whole window rectangle, frame included, in the parent's client coordinates, so it can be
// compared with or passed on to SetWindowPos for a child of that parent.
CRect WindowRectIn(const CWnd* pWnd, const CWnd* pParent)
{
    CRect rect;
    pWnd->GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    return rect;
}

// A child that moved keeps its taskbar thumbnail on its new place and its taskbar tab in the order
// of the document tabs.
void RefreshTaskbarTabOf(CWnd* pChild, const CZUVIMainClientAreaWnd& clientArea)
{
    auto* pMDIChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pChild);
    if (pMDIChild == nullptr || !pMDIChild->IsTaskbarTabRegistered())
        return;
    pMDIChild->RefreshTaskbarTab();
    pMDIChild->SetTaskbarTabOrder(clientArea.GetNextChildInTabOrder(pMDIChild));
}
}  // namespace main_client_area

// The icons of one tab window's documents: the image list the tabs draw from and which icon
// stands at which index.
struct CZUVIMainClientAreaWnd::TabIcons
{
    // The list and the map belong together: each value in the map is a position in the list, so
    // whoever empties one has to empty the other.
    CImageList images;
    std::map<HICON, int> indexes;

    void Reset()
    {
        // Create needs an object with no list attached, so the old list goes first. The images are
        // 16 by 16 where the global data holds no positive size.
        indexes.clear();
        if (images.GetSafeHandle() != nullptr)
            images.DeleteImageList();
        images.Create(ZUVIGlobalData.smallIconSize[0] > 0 ? ZUVIGlobalData.smallIconSize[0] : 16,
                      ZUVIGlobalData.smallIconSize[1] > 0 ? ZUVIGlobalData.smallIconSize[1] : 16,
                      ILC_COLOR32 | ILC_MASK, 0, 1);
    }
};

MDITabSettings::MDITabSettings()
{
    // The theme's border size is read once, when the settings are made. ApplySettings later takes
    // a size of -1 as 2.
    if (CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager())
        m_nBorderSize = pTheme->GetMDITabsBordersSize();
}

IMPLEMENT_DYNAMIC(CZUVIMainClientAreaWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVIMainClientAreaWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_STYLECHANGING()
ON_WM_NCPAINT()
ON_WM_NCACTIVATE()
ON_MESSAGE(WM_MDISETMENU, &CZUVIMainClientAreaWnd::OnMDISetMenu)
ON_MESSAGE(WM_MDIDESTROY, &CZUVIMainClientAreaWnd::OnMDIDestroy)
ON_MESSAGE(WM_MDINEXT, &CZUVIMainClientAreaWnd::OnMDINext)
ON_MESSAGE(WM_MDICASCADE, &CZUVIMainClientAreaWnd::OnMDIArrange)
ON_MESSAGE(WM_MDITILE, &CZUVIMainClientAreaWnd::OnMDIArrange)
ON_MESSAGE(WM_MDIICONARRANGE, &CZUVIMainClientAreaWnd::OnMDIArrange)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIMainClientAreaWnd::OnIdleUpdateCmdUI)
ON_MESSAGE(main_client_area::kUpdateTabsMessage, &CZUVIMainClientAreaWnd::OnUpdateTabsMessage)
ON_REGISTERED_MESSAGE(RUVO_GETDRAGBOUNDS, &CZUVIMainClientAreaWnd::OnGetDragBounds)
ON_REGISTERED_MESSAGE(RUVO_ON_DRAGCOMPLETE, &CZUVIMainClientAreaWnd::OnDragComplete)
ON_REGISTERED_MESSAGE(RUVO_ON_TABGROUPMOUSEMOVE, &CZUVIMainClientAreaWnd::OnTabGroupMouseMove)
ON_REGISTERED_MESSAGE(RUVO_ON_MOVETABCOMPLETE, &CZUVIMainClientAreaWnd::OnMoveTabComplete)
ON_REGISTERED_MESSAGE(RUVO_ON_CANCELTABMOVE, &CZUVIMainClientAreaWnd::OnCancelTabMove)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGE_ACTIVE_TAB, &CZUVIMainClientAreaWnd::OnChangeActiveTab)
END_MESSAGE_MAP()

CZUVIMainClientAreaWnd::CZUVIMainClientAreaWnd() : m_pMainIcons(std::make_unique<TabIcons>()) {}

// EndTabGroups has usually run in OnDestroy already and then finds both lists empty; the call here
// covers groups that are still held when the object goes.
CZUVIMainClientAreaWnd::~CZUVIMainClientAreaWnd()
{
    DestroyDragWnd();
    ShowDropMarker(nullptr);
    EndTabGroups();
}

// WM_DESTROY reaches a window before its child windows are destroyed, so this is the moment when
// the groups inside the client still have their windows. The base class gets the message
// afterwards.
void CZUVIMainClientAreaWnd::OnDestroy()
{
    EndTabGroups();
    TZUVIInternalScrollBarWrapperWnd<CWnd>::OnDestroy();
}

// The groups go while the client's window still holds theirs: a group of the frame's class may delete
// itself with its window, and must not be found in a list afterwards.
void CZUVIMainClientAreaWnd::EndTabGroups()
{
    // Both lists are emptied before the first group ends, so a message sent while a group's window
    // dies finds no group through FindTabGroupOfChild or IsTabGroup.
    std::vector<CZUVITabWnd*> groups;
    groups.swap(m_groups);
    groups.insert(groups.end(), m_parkedGroups.begin(), m_parkedGroups.end());
    m_parkedGroups.clear();
    for (CZUVITabWnd* pGroup : groups)
    {
        AfxEndWindowObject(pGroup);
    }
}

// The client window is attached by now and has a parent, which CreateTabGroupWindow needs: outside
// the groups mode the main tab window becomes a sibling of the client, not its child. It stays
// hidden until a mode that uses it is turned on.
void CZUVIMainClientAreaWnd::PreSubclassWindow()
{
    TZUVIInternalScrollBarWrapperWnd<CWnd>::PreSubclassWindow();
    CreateTabGroupWindow(&m_wndTabs);
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        m_wndTabs.ShowWindow(SW_HIDE);
}

// Null while there is no window and when the parent is a frame of another class, so each use of
// the frame has to allow for its absence.
CZUVIMDIFrameWnd* CZUVIMainClientAreaWnd::GetMDIFrame() const
{
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd))
               ? static_cast<CZUVIMDIFrameWnd*>(pParent)
               : nullptr;
}

// A classic child with its own frame among the MDI tabs keeps the client's edge around it.
BOOL CZUVIMainClientAreaWnd::IsActiveChildFramed() const
{
    if (!m_bMDITabs || GetSafeHwnd() == nullptr)
        return FALSE;
    auto hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    return hActive != nullptr && (::GetWindowLong(hActive, GWL_STYLE) & WS_SYSMENU) != 0;
}

// ModifyStyleEx sends WM_STYLECHANGING, and OnStyleChanging takes the edge out again while MDI
// tabs or groups are on. The mode flags must therefore be switched before the edge is asked for.
void CZUVIMainClientAreaWnd::SetClientEdge(BOOL bEdge)
{
    if (bEdge)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    else
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
}

// MDI tabs and tab groups exclude each other: each of the two switches turns the other mode off
// first. The nesting ends after one level, because the inner call finds its counterpart already
// off.
void CZUVIMainClientAreaWnd::EnableMDITabs(BOOL bEnable, const MDITabSettings& settings)
{
    if (bEnable)
        m_pMainIcons->Reset();
    if (m_bTabGroups)
        EnableMDITabbedGroups(FALSE, settings);
    // The flags and settings have to stand before UpdateMDITabs runs: MainTabs hands out the main
    // tab window only while m_bTabsShown is set, and without it no tab would be added.
    m_bMDITabs = bEnable;
    m_bTabsShown = bEnable;
    m_settings = settings;
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        ApplySettings(m_wndTabs);
    if (bEnable)
    {
        UpdateMDITabs(FALSE);
        if (!IsActiveChildFramed())
            SetClientEdge(FALSE);
    }
    else if (!IsActiveChildFramed())
    {
        // m_bMDITabs is already off here, so IsActiveChildFramed answers FALSE and the edge comes
        // back whatever child is active.
        SetClientEdge(TRUE);
    }
    if (m_wndTabs.GetSafeHwnd() != nullptr && m_bTabsShown)
        m_wndTabs.ShowWindow(SW_SHOWNA);
    if (GetSafeHwnd() == nullptr)
        return;
    // The main tab window is a sibling that covers the client's whole area as well, so the client
    // has to lie above it for the documents to be seen.
    BringWindowToTop();
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        m_wndTabs.RedrawWindow(nullptr, nullptr, main_client_area::kRedrawAll);
    RedrawWindow(nullptr, nullptr, main_client_area::kRedrawAll);
}

// Enabling shows the groups kept from an earlier time, then lets UpdateTabGroups bring tabs and
// children into line. Disabling hides the groups, gives the children their frames back and leaves
// the groups with their tabs in m_groups for the next time.
void CZUVIMainClientAreaWnd::EnableMDITabbedGroups(BOOL bEnable, const MDITabSettings& settings)
{
    if (m_bMDITabs)
        EnableMDITabs(FALSE, settings);
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        m_wndTabs.ShowWindow(SW_HIDE);
    // Remembered before anything changes, because UpdateTabGroups activates a child it has newly
    // put on a tab; the child that was active before is selected again at the end.
    const HWND hActive =
        GetSafeHwnd() != nullptr ? reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, 0)) : nullptr;
    if (bEnable != m_bTabGroups && !bEnable)
        ClosePresentationGroups();
    // CreateTabGroupWindow reads both flags, one to choose the parent and one to decide whether
    // the window starts hidden, so they are set before UpdateTabGroups can make a group.
    m_bTabsShown = bEnable;
    m_bTabGroups = bEnable;
    if (bEnable)
    {
        m_settings = settings;
        SetClientEdge(FALSE);
        for (CZUVITabWnd* pGroup : m_groups)
        {
            pGroup->ShowWindow(SW_SHOWNA);
            ApplySettings(*pGroup);
        }
        UpdateTabGroups(TRUE);
        for (CZUVITabWnd* pGroup : m_groups)
            pGroup->RecalcLayout();
        if (hActive != nullptr)
            SetActiveMDIChildTab(hActive);
        return;
    }
    SetClientEdge(TRUE);
    RestoreChildFrames();
    // m_bTabsShown is off by now, so this call only has work to do when caption tabs are attached;
    // without them MainTabs gives null and it returns.
    UpdateMDITabs(FALSE);
}

// A null pointer only detaches the caption tabs. Otherwise both other presentations are turned off
// first, and the caption tabs learn their client area before UpdateMDITabs fills them with the
// present children.
void CZUVIMainClientAreaWnd::AttachRibbonCaptionTabs(CZUVIRibbonCaptionMDITabs* pTabs)
{
    if (pTabs == nullptr)
    {
        m_pRibbonCaptionTabs = nullptr;
        return;
    }
    if (m_bTabGroups)
        EnableMDITabbedGroups(FALSE, m_settings);
    if (m_bMDITabs)
        EnableMDITabs(FALSE, m_settings);
    m_bTabsShown = FALSE;
    m_pRibbonCaptionTabs = pTabs;
    pTabs->SetClientArea(this);
    m_pMainIcons->Reset();
    UpdateMDITabs(FALSE);
}

// Leaving the groups: every group goes out of sight and its children get their frames back.
void CZUVIMainClientAreaWnd::ClosePresentationGroups()
{
    for (CZUVITabWnd* pGroup : m_groups)
    {
        pGroup->ShowWindow(SW_HIDE);
        for (int i = 0; i < pGroup->GetTabsNum(); ++i)
        {
            CWnd* pChild = pGroup->GetTabWnd(i);
            // Only the caption, sizing frame and system menu come back; a WS_MAXIMIZE bit that
            // UpdateTabGroups took away is not set again.
            if (pChild != nullptr && pChild->GetSafeHwnd() != nullptr)
                pChild->ModifyStyle(0, main_client_area::kTabbedChildFrame, SWP_NOZORDER | SWP_FRAMECHANGED);
        }
    }
}

// The children's frames are recomputed once their styles came back, without tab bookkeeping.
void CZUVIMainClientAreaWnd::RestoreChildFrames()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // While m_bLoading is set, CalcWindowRect, UpdateMDITabs, UpdateTabGroups and
    // SetActiveMDIChildTab return at once, so the frame changes below cannot start a layout or
    // move tabs. It has to be cleared again on the way out, or all four stay idle.
    m_bLoading = TRUE;
    for (CWnd* pChild : main_client_area::ChildWindows(this))
    {
        if (main_client_area::LibraryChild(pChild) != nullptr)
            pChild->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    m_bLoading = FALSE;
}

// Sets up one of three windows: the one passed in (m_wndTabs), a parked group, or a new object.
// The result is not entered in m_groups; the caller does that. Null means that no window could be
// created.
CZUVITabWnd* CZUVIMainClientAreaWnd::CreateTabGroupWindow(CZUVITabWnd* pTabWnd)
{
    BOOL bReused = FALSE;
    if (pTabWnd == nullptr)
    {
        // A parked group keeps its window until the client's own goes.
        if (m_settings.m_bReuseGroupWindows && m_bTabGroups && !m_parkedGroups.empty())
        {
            pTabWnd = m_parkedGroups.front();
            m_parkedGroups.erase(m_parkedGroups.begin());
            bReused = TRUE;
        }
        else
        {
            // The frame makes the object so that a frame class can supply its own kind of group;
            // under another frame a plain CZUVITabWnd serves.
            CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
            pTabWnd = pFrame != nullptr ? pFrame->CreateTabGroup() : new CZUVITabWnd;
        }
    }
    // Groups are children of the client and so siblings of the documents, which is why the walks
    // over the client's children have to tell tab windows from documents. The main tab window
    // belongs to the client's parent and lies around the client.
    CWnd* pParent = m_bTabGroups ? static_cast<CWnd*>(this) : GetParent();
    // The client area places, shows and closes the documents itself: the tab window only shows
    // which one is active, and removing a tab must never destroy a document.
    pTabWnd->EnableAutoDestroy(FALSE);
    pTabWnd->SetHideInactiveWindow(FALSE);
    pTabWnd->SetResizePageWindows(FALSE);
    pTabWnd->SetMDITabGroup(m_bTabGroups);
    if (bReused)
    {
        if (pTabWnd->GetParent() != pParent)
            pTabWnd->SetParent(pParent);
        pTabWnd->ModifyTabStyle(m_settings.m_nTabStyle);
        pTabWnd->SetLocation(m_settings.m_nTabLocation);
    }
    else
    {
        const auto create = [&](CZUVITabWnd& tabWnd)
        {
            // The window starts with an empty rectangle and gets its size in the next layout;
            // AdjustTabGroupsLayout allows for groups that have no extent yet.
            return tabWnd.Create(m_settings.m_nTabStyle, CRect(), pParent, UINT(-1), m_settings.m_nTabLocation,
                                 m_settings.m_bCreationFlag);
        };
        // The client's own tab window stays; a group of the frame's class may go with a window that
        // cannot be made.
        if (pTabWnd == &m_wndTabs ? !create(m_wndTabs) : AfxCreateOrEndWindowObject(pTabWnd, create) == nullptr)
            return nullptr;
    }
    ApplySettings(*pTabWnd);
    if (!m_bTabsShown)
        pTabWnd->ShowWindow(SW_HIDE);
    // Comes after creation because a group's icons are filed under its window handle.
    PrepareIcons(*pTabWnd);
    return pTabWnd;
}

void CZUVIMainClientAreaWnd::ApplySettings(CZUVITabWnd& tabWnd) const
{
    if (tabWnd.GetSafeHwnd() == nullptr)
        return;
    tabWnd.SetLocation(m_settings.m_nTabLocation);
    tabWnd.ModifyTabStyle(m_settings.m_nTabStyle);
    // An explicit mode wins over the flag, which counts only when the mode is 0: mode 0 with the
    // flag set gives 1, mode 2 with the flag set stays 2.
    const int nCloseMode =
        m_settings.m_nCloseButtonMode == 0 && m_settings.m_bCloseButtonOnActiveTab ? 1 : m_settings.m_nCloseButtonMode;
    tabWnd.SetTabCloseButtonMode(nCloseMode);
    tabWnd.EnableActiveFilesMenu(m_settings.m_bDocumentsButton, m_settings.m_nDocumentsButtonOption);
    tabWnd.EnableAutoColor(m_settings.m_bAutoColor);
    tabWnd.SetTabBorderSize(m_settings.m_nBorderSize == -1 ? 2 : m_settings.m_nBorderSize, FALSE);
    tabWnd.EnableMultipleSelection(m_settings.m_bTabMultiSelection);
    tabWnd.RecalcLayout();
    tabWnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// The main set serves the main tab window, the caption tabs (which are no CZUVITabWnd, so the cast
// gives null) and everything outside the groups mode. Each group has a set of its own, made on
// first use and dropped by RemoveTabGroup.
CZUVIMainClientAreaWnd::TabIcons& CZUVIMainClientAreaWnd::IconsOf(const CZUVIBaseTabImpl* pTabs)
{
    const auto* pTabWnd = dynamic_cast<const CZUVITabWnd*>(pTabs);
    if (!m_bTabGroups || pTabWnd == nullptr || pTabWnd == &m_wndTabs)
        return *m_pMainIcons;
    std::unique_ptr<TabIcons>& pIcons = m_groupIcons[pTabWnd->GetSafeHwnd()];
    if (pIcons == nullptr)
    {
        pIcons = std::make_unique<TabIcons>();
        pIcons->Reset();
    }
    return *pIcons;
}

void CZUVIMainClientAreaWnd::PrepareIcons(const CZUVITabWnd& tabWnd)
{
    if (!m_bTabGroups || &tabWnd == &m_wndTabs)
    {
        // An existing main list is kept, since tabs already refer to positions in it. A group that
        // was just made or taken from the parked ones starts with a fresh list instead.
        if (m_pMainIcons->images.GetSafeHandle() == nullptr)
            m_pMainIcons->Reset();
        return;
    }
    IconsOf(&tabWnd).Reset();
}

// Gives the tab's position in the icon list, or -1 for no image. Icons are told apart by handle:
// the first icon gets 0, a second one 1, and another document with the first icon gets 0 again
// without a new image.
int CZUVIMainClientAreaWnd::TabImageOf(CZUVIBaseTabImpl& tabs, CWnd* pChild)
{
    if (!AreTabIconsShown())
    {
        // With icons switched off, the first lookup empties the set and later ones find it empty,
        // so no separate step is needed at the moment of the switch.
        ClearIcons(tabs);
        return -1;
    }
    const HICON hIcon = main_client_area::FrameIconOf(pChild);
    if (hIcon == nullptr)
        return -1;
    TabIcons& icons = IconsOf(&tabs);
    if (icons.images.GetSafeHandle() == nullptr)
        icons.Reset();
    auto found = icons.indexes.find(hIcon);
    if (found != icons.indexes.end())
        return found->second;
    const int nImage = icons.images.Add(hIcon);
    if (nImage < 0)
        return -1;
    // Recorded only after the image was added, so a failed Add leaves no entry and the next lookup
    // tries again.
    icons.indexes[hIcon] = nImage;
    // A tab window shares the list; the caption tabs keep a copy, which takes every new icon again.
    const auto* pTabWnd = dynamic_cast<const CZUVITabWnd*>(&tabs);
    if (pTabWnd == nullptr || pTabWnd->GetImageList() == nullptr ||
        pTabWnd->GetImageList()->GetSafeHandle() != icons.images.GetSafeHandle())
        tabs.SetImageList(icons.images.GetSafeHandle());
    return nImage;
}

void CZUVIMainClientAreaWnd::ClearIcons(CZUVIBaseTabImpl& tabs)
{
    TabIcons& icons = IconsOf(&tabs);
    if (icons.indexes.empty())
        return;
    icons.indexes.clear();
    // An index of -1 removes all images but keeps the list itself. Tab windows that share the
    // handle therefore still hold a valid list, while the caption tabs have a copy and must be
    // told to clear it.
    icons.images.Remove(-1);
    if (dynamic_cast<const CZUVITabWnd*>(&tabs) == nullptr)
        tabs.ClearImageList();
}

// --- layout ----------------------------------------------------------------------------------------

void CZUVIMainClientAreaWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    // One layout pass: the room in lpClientRect goes to the groups, or to the main tabs and then,
    // less their strip and borders, to the client. Without groups the client's final rectangle is
    // written back for the caller.
    if (m_bLoading)
        return;
    if (m_bTabGroups)
    {
        AdjustTabGroupsLayout(*lpClientRect);
        CWnd::CalcWindowRect(lpClientRect, nAdjustType);
        return;
    }
    CRect rect(lpClientRect);
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        LayoutMainTabs(rect);
    // The old place is read before the client moves, so that the frame is told both rectangles,
    // each in the coordinates of the client's parent.
    CRect rectOld;
    GetWindowRect(rectOld);
    GetParent()->ScreenToClient(rectOld);
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (CZUVIMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnClientAreaMoved(rectOld, rect);
    // A maximized child that comes up first makes arranging icons pointless, and a single
    // WM_MDIICONARRANGE deals with all minimized children at once, so the walk ends at the first
    // of either kind.
    for (CWnd* pChild : main_client_area::ChildWindows(this))
    {
        if (pChild->IsZoomed())
            break;
        if (pChild->IsIconic())
        {
            SendMessage(WM_MDIICONARRANGE);
            break;
        }
    }
    *lpClientRect = rect;
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
    if (CZUVIBaseTabImpl* pTabs = MainTabs())
        FitChildrenToMainTabs(*pTabs);
}

// The main tab window takes the rectangle; the client keeps exactly the tab window's page area.
void CZUVIMainClientAreaWnd::LayoutMainTabs(CRect& rect)
{
    // With caption tabs attached, or no tabs shown at all, the rectangle stays as it is and the
    // client takes all the room.
    if (!m_bTabsShown || m_pRibbonCaptionTabs != nullptr)
    {
        m_wndTabs.ShowWindow(SW_HIDE);
        return;
    }
    m_wndTabs.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    m_wndTabs.GetClientRect(client);
    // Read after the tab window has its new size. The four insets are taken from it as
    // differences: in an 800 by 600 client area with the page at (2, 25)-(798, 598), the left edge
    // moves in by 2, the top by 25, the right and bottom by 2 each.
    const CRect& page = m_wndTabs.GetPageAreaRect();
    rect.left += page.left - client.left;
    rect.top += page.top - client.top;
    rect.right -= client.right - page.right;
    rect.bottom -= client.bottom - page.bottom;
    m_wndTabs.ShowWindow(SW_SHOWNA);
}

// Children without a system menu are tabbed: they fill the client as if maximized.
void CZUVIMainClientAreaWnd::FitChildrenToMainTabs(CZUVIBaseTabImpl& tabs)
{
    CRect client;
    GetClientRect(client);
    const HWND hActive = tabs.GetActiveWnd() != nullptr ? tabs.GetActiveWnd()->GetSafeHwnd() : nullptr;
    for (int i = 0; i < tabs.GetTabsNum(); ++i)
    {
        CWnd* pChild = tabs.GetTabWndNoWrapper(i);
        if (pChild == nullptr || pChild->GetSafeHwnd() == nullptr || (pChild->GetStyle() & WS_SYSMENU) != 0)
            continue;
        if (pChild->IsIconic())
            pChild->ShowWindow(SW_RESTORE);
        // The client rectangle is grown by the child's borders so that they fall outside the
        // visible area. With borders of 8 on each side, 800 by 600 becomes (-8, -8)-(808, 608).
        CRect rect(client);
        ::AdjustWindowRectEx(rect, pChild->GetStyle(), FALSE, pChild->GetExStyle());
        if (main_client_area::WindowRectIn(pChild, this) == rect)
            break;
        // Without SWP_NOZORDER a null insert-after window means the top, so the active child is
        // raised above the others. The rest keep their order and are not redrawn, being covered by
        // it.
        const UINT flags =
            pChild->GetSafeHwnd() == hActive ? SWP_NOACTIVATE : SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW;
        pChild->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
    }
}

void CZUVIMainClientAreaWnd::AdjustTabGroupsLayout(const CRect& rect)
{
    // While this flag is set the groups and the client keep the sizes they have.
    if (m_bSplitterLayout)
        return;
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    if (m_groups.empty())
        return;
    if (m_groups.size() == 1)
    {
        CZUVITabWnd* pGroup = m_groups.front();
        pGroup->ShowWindow(SW_SHOWNA);
        pGroup->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ArrangeGroupChildren(*pGroup);
        return;
    }
    // The present sizes serve only as proportions. They are added up before the loop, because the
    // loop changes them one by one.
    int nTotal = 0;
    for (const CZUVITabWnd* pGroup : m_groups)
        nTotal += main_client_area::ExtentOf(main_client_area::WindowRectIn(pGroup, this), m_nArrangement);
    const BOOL bHorizontal = m_nArrangement == ArrangementHorizontal;
    const int nAvailable = bHorizontal ? rect.Height() : rect.Width();
    const int nGroups = int(m_groups.size());
    int nOffset = 0;
    for (int i = 0; i < nGroups; ++i)
    {
        CZUVITabWnd* pGroup = m_groups[size_t(i)];
        const int nExtent = main_client_area::ExtentOf(main_client_area::WindowRectIn(pGroup, this), m_nArrangement);
        // The last group takes whatever is left, so rounding leaves no gap. Extents 300 and 100 in
        // a room of 800 give shares of 7500 and the rest, that is 600 and 200; three groups of 100
        // in a room of 1000 get 333, 333 and 334.
        int nSize = nAvailable - nOffset;
        if (i < nGroups - 1)
        {
            // Shares in ten-thousandths, rounded up; groups that have no size yet share the room
            // equally instead of dividing by nothing.
            const long long share = nTotal > 0 ? (10000LL * nExtent + nTotal - 1) / nTotal : 10000LL / nGroups;
            nSize = int(share * nAvailable / 10000);
        }
        // The minimum counts more than the fit: in a narrow room the sizes can add up to more than
        // is available.
        nSize = std::max(nSize, m_nMinGroupSize);
        if (bHorizontal)
            pGroup->SetWindowPos(nullptr, 0, nOffset, rect.Width(), nSize, SWP_NOZORDER | SWP_NOACTIVATE);
        else
            pGroup->SetWindowPos(nullptr, nOffset, 0, nSize, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        nOffset += nSize;
        ArrangeGroupChildren(*pGroup);
        pGroup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

// A hidden group places nothing, so a group has to be shown before this call has an effect.
void CZUVIMainClientAreaWnd::ArrangeGroupChildren(CZUVITabWnd& group)
{
    if (!group.IsWindowVisible())
        return;
    // The documents are children of the client, not of the group, so the page area has to be
    // converted from the group's coordinates to the client's before it can place them.
    CRect page = group.GetPageAreaRect();
    group.MapWindowPoints(this, page);
    const CWnd* pActive = group.GetActiveWnd();
    for (int i = 0; i < group.GetTabsNum(); ++i)
    {
        CWnd* pChild = group.GetTabWnd(i);
        if (pChild == nullptr || pChild->GetSafeHwnd() == nullptr)
            continue;
        if (pChild->IsIconic())
            pChild->ShowWindow(SW_RESTORE);
        const UINT flags = pChild == pActive ? SWP_NOACTIVATE : SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW;
        pChild->SetWindowPos(nullptr, page.left, page.top, page.Width(), page.Height(), flags);
        main_client_area::RefreshTaskbarTabOf(pChild, *this);
    }
}

// --- synchronising tabs and children -----------------------------------------------------------

CZUVIBaseTabImpl* CZUVIMainClientAreaWnd::MainTabs()
{
    // Attached caption tabs take precedence over the main tab window. Null means that nothing
    // shows tabs; the groups are not covered here and have their own path through UpdateTabGroups.
    if (m_pRibbonCaptionTabs != nullptr)
        return m_pRibbonCaptionTabs;
    return m_bTabsShown && m_wndTabs.GetSafeHwnd() != nullptr ? &m_wndTabs : nullptr;
}

// The main tab window lets its tabs be dragged off; the caption tabs drag theirs themselves.
void CZUVIMainClientAreaWnd::AddMainTab(CZUVIBaseTabImpl& tabs, CWnd* pChild, const CString& label)
{
    tabs.AddTab(pChild, label, UINT(TabImageOf(tabs, pChild)));
    // AddTab appends, so the new tab is the last one; UpdateMDITabs counts on the same when it
    // selects it.
    if (&tabs == &m_wndTabs)
        m_wndTabs.EnableTabDetach(m_wndTabs.GetTabsNum() - 1, TRUE);
}

// Brings the single set of tabs into line with the client's children: hidden children lose their
// tab, labels and icons are refreshed, visible children without a tab get one. Running it again
// with nothing changed adds no tabs, so it can be called after any change; with groups on it hands
// over to UpdateTabGroups.
void CZUVIMainClientAreaWnd::UpdateMDITabs(BOOL bEnsureActiveVisible)
{
    if (m_bLoading || GetSafeHwnd() == nullptr)
        return;
    if (m_bTabGroups)
    {
        UpdateTabGroups(bEnsureActiveVisible);
        return;
    }
    CZUVIBaseTabImpl* pTabs = MainTabs();
    if (pTabs == nullptr)
        return;
    CZUVIBaseTabImpl& tabs = *pTabs;
    const BOOL bWasEmpty = tabs.GetTabsNum() == 0;
    // Selecting a new tab brings its child to the top, which activates it: the child that was
    // active before the walk is the one to show afterwards.
    const auto hActiveBefore = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, 0));
    BOOL bChanged = FALSE;
    for (CWnd* pChild : main_client_area::ChildWindows(this))
    {
        // Groups kept from an earlier groups mode are still children of the client, hidden; they
        // are no documents and must not get a tab.
        if (pChild->IsKindOf(RUNTIME_CLASS(CZUVITabWnd)))
            continue;
        const CString label = main_client_area::TabLabelOf(pChild);
        const int nTab = tabs.GetTabFromHwnd(pChild->GetSafeHwnd());
        if (nTab >= 0)
        {
            if (!pChild->IsWindowVisible())
            {
                tabs.RemoveTab(nTab);
                bChanged = TRUE;
                continue;
            }
            CString current;
            tabs.GetTabLabel(nTab, current);
            // An empty text keeps the old label, so a child that has no title for a while does not
            // leave a blank tab.
            if (current != label && !label.IsEmpty())
            {
                tabs.SetTabLabel(nTab, label);
                bChanged = TRUE;
            }
            if (const UINT nImage = UINT(TabImageOf(tabs, pChild)); tabs.GetTabIcon(nTab) != nImage)
            {
                tabs.SetTabIcon(nTab, nImage);
                bChanged = TRUE;
            }
            continue;
        }
        if (!pChild->IsWindowVisible() || !main_client_area::CanHaveTab(pChild))
            continue;
        AddMainTab(tabs, pChild, label);
        tabs.SetActiveTab(tabs.GetTabsNum() - 1);
        bChanged = TRUE;
    }
    // The child active before the walk is preferred. If it has no tab, for instance because it was
    // hidden, the child that is active now takes its place; if neither has a tab, the selection
    // stays.
    HWND hActive = hActiveBefore;
    if (tabs.GetTabFromHwnd(hActive) < 0)
        hActive = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, 0));
    const int nActive = tabs.GetTabFromHwnd(hActive);
    if (nActive >= 0)
    {
        tabs.SetActiveTab(nActive);
        ::BringWindowToTop(hActive);
    }
    if (bChanged && m_pRibbonCaptionTabs != nullptr)
        m_pRibbonCaptionTabs->RecalcBarLayout();
    CFrameWnd* pFrame = GetParentFrame();
    if (bChanged && pFrame != nullptr)
        pFrame->RecalcLayout();
    const BOOL bEmpty = tabs.GetTabsNum() == 0;
    // The first tab changes the room left for the client, and with no tabs the bare client
    // background shows, so both cases need a new layout and an immediate repaint.
    if ((bWasEmpty && !bEmpty) || bEmpty)
    {
        if (pFrame != nullptr)
            pFrame->RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (bEnsureActiveVisible)
        tabs.EnsureVisible(tabs.GetActiveTab());
}

// The counterpart of UpdateMDITabs for groups. Only library children take part. It strips their
// frames, refreshes or removes existing tabs, finds a group for new children, and only then lays
// out and activates, so that the walk is not disturbed by activation.
void CZUVIMainClientAreaWnd::UpdateTabGroups(BOOL bEnsureActiveVisible)
{
    if (m_bLoading || GetSafeHwnd() == nullptr)
        return;
    // Taken before the walk, because removing tabs and activating children can move the focus.
    // AddChildToGroup uses it to decide whether a fresh group gets the active mark.
    const BOOL bFocusInside = ::GetFocus() != nullptr && (::GetFocus() == m_hWnd || ::IsChild(m_hWnd, ::GetFocus()));
    BOOL bChanged = FALSE;
    CWnd* pToActivate = nullptr;
    for (CWnd* pChild : main_client_area::ChildWindows(this))
    {
        CZUVIMDIChildWnd* pLibraryChild = main_client_area::LibraryChild(pChild);
        if (pLibraryChild == nullptr)
            continue;
        if (pChild->GetStyle() & (main_client_area::kTabbedChildFrame | WS_MAXIMIZE))
            pChild->ModifyStyle(main_client_area::kTabbedChildFrame | WS_MAXIMIZE, 0, SWP_NOZORDER);
        // Hidden children leave their group: nothing of this system keeps a hidden document on a tab.
        const BOOL bEligible = pLibraryChild->CanShowOnMDITabs() && pChild->IsWindowVisible();
        const CString label = main_client_area::TabLabelOf(pChild);
        if (CZUVITabWnd* pGroup = FindTabGroupOfChild(pChild->GetSafeHwnd()))
        {
            const int nTab = pGroup->GetTabFromHwnd(pChild->GetSafeHwnd());
            if (bEligible)
            {
                CString current;
                pGroup->GetTabLabel(nTab, current);
                if (current != label && !label.IsEmpty())
                    pGroup->SetTabLabel(nTab, label);
            }
            else
            {
                // The child forgets its group only after the tab is gone, and the group is looked
                // at last: one left without tabs is taken out at once, so that m_groups does not
                // keep empty groups.
                pGroup->RemoveTab(nTab);
                pLibraryChild->SetOwningTabGroup(nullptr);
                if (pGroup->GetTabsNum() == 0)
                    RemoveTabGroup(pGroup);
                bChanged = TRUE;
            }
        }
        else if (bEligible && !pLibraryChild->IsDestroying() && AddChildToGroup(pChild, bFocusInside))
        {
            // Each further child overwrites this one, so of several new children the last in the
            // walk, the lowest in window order, becomes active.
            pToActivate = pChild;
            bChanged = TRUE;
        }
    }
    for (CZUVITabWnd* pGroup : m_groups)
        ArrangeGroupChildren(*pGroup);
    if (bChanged)
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    }
    if (pToActivate != nullptr)
    {
        SetActiveMDIChildTab(pToActivate->GetSafeHwnd());
        pToActivate->BringWindowToTop();
    }
    // Looked up again here, because activating a child may have moved the mark to another group.
    CZUVITabWnd* pActive = ActiveMarkedGroup();
    if (bEnsureActiveVisible && pActive != nullptr)
        pActive->EnsureVisible(pActive->GetActiveTab());
}

// The child goes to the marked group, else to the first, else to a new one. FALSE comes back only
// when no group could be created; the child then has no tab and the next update tries again.
BOOL CZUVIMainClientAreaWnd::AddChildToGroup(CWnd* pChild, BOOL bFocusInside)
{
    CZUVITabWnd* pGroup = ActiveMarkedGroup();
    if (pGroup == nullptr && !m_groups.empty())
        pGroup = m_groups.front();
    if (pGroup == nullptr)
    {
        pGroup = CreateTabGroupWindow();
        if (pGroup == nullptr)
            return FALSE;
        m_groups.push_back(pGroup);
    }
    pGroup->AddTab(pChild, main_client_area::TabLabelOf(pChild), UINT(TabImageOf(*pGroup, pChild)));
    const int nTab = pGroup->GetTabsNum() - 1;
    pGroup->EnableTabDetach(nTab, TRUE);
    if (main_client_area::TabColorOf(pChild) != COLORREF(-1))
        pGroup->SetTabBkColor(nTab, main_client_area::TabColorOf(pChild));
    const CZUVIMDIChildWnd* pTextChild = main_client_area::LibraryChild(pChild);
    if (pTextChild != nullptr && pTextChild->GetTabTextColor() != COLORREF(-1))
        pGroup->SetTabTextColor(nTab, pTextChild->GetTabTextColor());
    if (CZUVIMDIChildWnd* pLibraryChild = main_client_area::LibraryChild(pChild))
        pLibraryChild->SetOwningTabGroup(pGroup);
    // The first document of a group takes the mark only if the focus is already in the client;
    // otherwise the mark waits for SetActiveMDIChildTab.
    if (pGroup->GetTabsNum() == 1 && bFocusInside)
        MarkActiveGroup(pGroup);
    if (!pGroup->IsWindowVisible())
        pGroup->ShowWindow(SW_SHOWNA);
    return TRUE;
}

// Selects the tab of a child that is already on one; an unknown window changes nothing. In groups
// mode the mark moves along with the selection, which in turn decides where the next new child
// goes.
void CZUVIMainClientAreaWnd::SetActiveMDIChildTab(HWND hWndChild)
{
    if (m_bLoading)
        return;
    if (!m_bTabGroups)
    {
        CZUVIBaseTabImpl* pTabs = MainTabs();
        const int nTab = pTabs != nullptr ? pTabs->GetTabFromHwnd(hWndChild) : -1;
        if (nTab >= 0)
            pTabs->SetActiveTab(nTab);
        return;
    }
    CZUVITabWnd* pGroup = FindTabGroupOfChild(hWndChild);
    if (pGroup == nullptr)
        return;
    CRect client;
    pGroup->GetClientRect(client);
    // A group that has not been laid out yet has an empty page area, and placing the children by
    // it would shrink them to nothing; the layout therefore runs first.
    if (client.IsRectEmpty())
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    }
    MarkActiveGroup(pGroup);
    pGroup->SetActiveTab(pGroup->GetTabFromHwnd(hWndChild));
    ArrangeGroupChildren(*pGroup);
    pGroup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CZUVITabWnd* CZUVIMainClientAreaWnd::ActiveMarkedGroup() const
{
    for (CZUVITabWnd* pGroup : m_groups)
    {
        if (pGroup->GetActiveGroupFlag())
            return pGroup;
    }
    return nullptr;
}

// At most one group carries the active mark: the group of the active child.
void CZUVIMainClientAreaWnd::MarkActiveGroup(CZUVITabWnd* pGroup)
{
    // The old mark is cleared before the new one is set. Only groups that lose the mark are
    // repainted here; the caller repaints the one that gains it. pGroup must not be null.
    for (CZUVITabWnd* pOther : m_groups)
    {
        if (pOther == pGroup || !pOther->GetActiveGroupFlag())
            continue;
        pOther->SetActiveTabGroup(FALSE);
        pOther->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    pGroup->SetActiveTabGroup(TRUE);
}

CZUVITabWnd* CZUVIMainClientAreaWnd::FindTabGroupOfChild(HWND hWndChild) const
{
    for (CZUVITabWnd* pGroup : m_groups)
    {
        if (pGroup->GetTabFromHwnd(hWndChild) >= 0)
            return pGroup;
    }
    return nullptr;
}

BOOL CZUVIMainClientAreaWnd::IsTabGroup(const CWnd* pWnd) const
{
    // The cast pointer is only compared with the entries of m_groups and not read, so a window of
    // another class, or one that is no group, simply gives FALSE.
    return GroupIndex(static_cast<const CZUVITabWnd*>(pWnd)) >= 0;
}

int CZUVIMainClientAreaWnd::GroupIndex(const CZUVITabWnd* pGroup) const
{
    const auto found = std::find(m_groups.begin(), m_groups.end(), pGroup);
    return found != m_groups.end() ? int(found - m_groups.begin()) : -1;
}

CZUVITabWnd* CZUVIMainClientAreaWnd::FindTabGroupFromPoint(CPoint ptScreen) const
{
    for (CZUVITabWnd* pGroup : m_groups)
    {
        CRect rect;
        pGroup->GetWindowRect(rect);
        if (rect.PtInRect(ptScreen))
            return pGroup;
    }
    return nullptr;
}

// The actions offered for the active child's group; 0 when that child is on no group. With two
// groups in the horizontal arrangement and three tabs in the first, active one, the result holds
// GroupActionNewHorizontal and GroupActionMoveNext.
DWORD CZUVIMainClientAreaWnd::GetTabGroupMenuFlags() const
{
    const auto hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    const CZUVITabWnd* pGroup = FindTabGroupOfChild(hActive);
    if (pGroup == nullptr)
        return 0;
    DWORD flags = 0;
    // A split needs two tabs, one to move and one to stay. The direction is free only while there
    // is a single group; after that the new group has to follow the existing arrangement.
    if (pGroup->GetTabsNum() >= 2)
    {
        if (m_groups.size() < 2)
            flags = GroupActionNewVertical | GroupActionNewHorizontal;
        else
            flags = m_nArrangement == ArrangementVertical ? GroupActionNewVertical : GroupActionNewHorizontal;
    }
    const int nIndex = GroupIndex(pGroup);
    if (nIndex > 0)
        flags |= GroupActionMovePrevious;
    if (nIndex < int(m_groups.size()) - 1)
        flags |= GroupActionMoveNext;
    const CZUVIMDIChildWnd* pChild = main_client_area::LibraryChild(pGroup->GetActiveWnd());
    if (pChild != nullptr && pChild->GetHostedPane() != nullptr)
        flags |= GroupActionTabbedDocument;
    return flags;
}

// Steps through the tabs and across groups, wrapping at both ends. With tabs a1 and a2 in the
// first group and b1 in the second, forward goes a1, a2, b1, a1, and backwards from a1 leads to
// b1.
CWnd* CZUVIMainClientAreaWnd::GetNextMDIChildToActivate(BOOL bBackwards) const
{
    const CZUVITabWnd* pTabs = m_bTabGroups ? ActiveMarkedGroup() : &m_wndTabs;
    if (pTabs == nullptr || pTabs->GetTabsNum() == 0)
        return nullptr;
    const int nNext = pTabs->GetActiveTab() + (bBackwards ? -1 : 1);
    if (nNext < 0)
    {
        if (!m_bTabGroups)
            return pTabs->GetTabWnd(pTabs->GetTabsNum() - 1);
        const int nIndex = GroupIndex(pTabs);
        // The neighbour is asked for a tab without a check, which relies on emptied groups having
        // been removed from m_groups.
        const CZUVITabWnd* pPrevious = m_groups[size_t(nIndex > 0 ? nIndex - 1 : int(m_groups.size()) - 1)];
        return pPrevious->GetTabWnd(pPrevious->GetTabsNum() - 1);
    }
    if (nNext >= pTabs->GetTabsNum())
    {
        if (!m_bTabGroups)
            return pTabs->GetTabWnd(0);
        const int nIndex = GroupIndex(pTabs);
        return m_groups[size_t(nIndex + 1 < int(m_groups.size()) ? nIndex + 1 : 0)]->GetTabWnd(0);
    }
    return pTabs->GetTabWnd(nNext);
}

// Treats the groups as one long row, so the last tab of one group is followed by the first of the
// next. Null comes back for the last tab, for a child on no tab, and when the following tab is no
// library child.
CZUVIMDIChildWnd* CZUVIMainClientAreaWnd::GetNextChildInTabOrder(const CWnd* pChild) const
{
    const HWND hChild = pChild != nullptr ? pChild->GetSafeHwnd() : nullptr;
    std::vector<const CZUVIBaseTabImpl*> sets;
    if (m_bTabGroups)
        sets.assign(m_groups.begin(), m_groups.end());
    else if (m_pRibbonCaptionTabs != nullptr)
        sets.push_back(m_pRibbonCaptionTabs);
    else if (m_wndTabs.GetSafeHwnd() != nullptr)
        sets.push_back(&m_wndTabs);
    BOOL bFound = FALSE;
    for (const CZUVIBaseTabImpl* pTabs : sets)
    {
        for (int i = 0; i < pTabs->GetTabsNum(); ++i)
        {
            CWnd* pTabWnd = pTabs->GetTabWndNoWrapper(i);
            if (bFound)
                return DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pTabWnd);
            bFound = hChild != nullptr && pTabWnd != nullptr && pTabWnd->GetSafeHwnd() == hChild;
        }
    }
    return nullptr;
}

void CZUVIMainClientAreaWnd::CloseAllMDIChildren(CZUVITabWnd* pGroup)
{
    if (pGroup != nullptr)
    {
        // Handles are kept rather than object pointers: a child object may be deleted when its
        // window closes, and IsWindow can tell whether a handle is still in use before the next
        // WM_CLOSE.
        std::vector<HWND> children;
        for (int i = pGroup->GetTabsNum() - 1; i >= 0; --i)
        {
            if (CWnd* pChild = pGroup->GetTabWnd(i))
                children.push_back(pChild->GetSafeHwnd());
        }
        for (HWND hChild : children)
        {
            if (::IsWindow(hChild))
                ::SendMessage(hChild, WM_CLOSE, 0, 0);
        }
        return;
    }
    CloseAllChildWindows();
}

// Every MDI child gets WM_CLOSE in window order; the list is taken first since closing changes it.
void CZUVIMainClientAreaWnd::CloseAllChildWindows()
{
    if (GetSafeHwnd() == nullptr)
        return;
    std::vector<HWND> children;
    for (CWnd* pChild : main_client_area::ChildWindows(this))
    {
        if (!pChild->IsKindOf(RUNTIME_CLASS(CZUVITabWnd)))
            children.push_back(pChild->GetSafeHwnd());
    }
    for (HWND hChild : children)
    {
        if (::IsWindow(hChild))
            ::SendMessage(hChild, WM_CLOSE, 0, 0);
    }
}

// Takes a group out of the layout. The group before it inherits the room, or the one after it when
// the first goes; the remaining groups keep their sizes. A window that is no current group is
// ignored.
void CZUVIMainClientAreaWnd::RemoveTabGroup(CZUVITabWnd* pGroup)
{
    const int nIndex = GroupIndex(pGroup);
    if (nIndex < 0)
        return;
    CZUVITabWnd* pHeir = nullptr;
    if (nIndex > 0)
        pHeir = m_groups[size_t(nIndex - 1)];
    else if (m_groups.size() > 1)
        pHeir = m_groups[1];
    // Both the place and the heir are determined before the group leaves the list, as its index is
    // needed for them.
    const CRect rectGone = main_client_area::WindowRectIn(pGroup, this);
    m_groups.erase(m_groups.begin() + nIndex);
    pGroup->ShowWindow(SW_HIDE);
    pGroup->SetActiveTabGroup(FALSE);
    // No group follows the last one, so it has nothing to share a resize bar with.
    if (!m_groups.empty())
        m_groups.back()->SetResizeBarMode(0);
    // With one group left no direction applies, so the next split is free to choose either.
    if (m_groups.size() <= 1)
        m_nArrangement = ArrangementUndecided;
    if (pHeir != nullptr)
    {
        CRect rect;
        // The two are neighbours, so their union is exactly the room of both: 0 to 300 and 300 to
        // 500 give 0 to 500.
        rect.UnionRect(rectGone, main_client_area::WindowRectIn(pHeir, this));
        pHeir->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
        ArrangeGroupChildren(*pHeir);
    }
    m_groupIcons.erase(pGroup->GetSafeHwnd());
    // The window is parked, not destroyed. CreateTabGroupWindow takes the longest parked one first
    // when reuse is turned on, and EndTabGroups ends those that remain.
    m_parkedGroups.push_back(pGroup);
}

// Has to be called while WM_MDIDESTROY is being handled, because Default passes on the current
// message. The tabs are cleared before it, while the child's window still exists; layout and
// activation follow, once the child is gone.
void CZUVIMainClientAreaWnd::OnChildDestroying(HWND hWndChild)
{
    CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    // A detached frame goes with its last document.
    if (pFrame != nullptr && pFrame->IsDetached() && !pFrame->IsClosing())
    {
        const HWND hFirst = ::GetWindow(m_hWnd, GW_CHILD);
        const BOOL bOnlyChild = hFirst == hWndChild && ::GetWindow(hFirst, GW_HWNDNEXT) == nullptr;
        // Posted, not sent, so the frame closes only after the destruction now under way has
        // finished.
        if (bOnlyChild)
            pFrame->PostMessage(WM_CLOSE);
    }
    ForgetChildTabs(hWndChild);
    Default();
    if (m_bStripHeightChanged && pFrame != nullptr)
        pFrame->RecalcLayout();
    m_bStripHeightChanged = FALSE;
    // The member is cleared before the activation, so that a nested close starts without an old
    // target. Activating after Default lets this choice override the child that the platform
    // picked by itself.
    const HWND hToActivate = m_hActivateAfterClose;
    m_hActivateAfterClose = nullptr;
    if (hToActivate != nullptr && ::IsWindow(hToActivate) && (pFrame == nullptr || !pFrame->IsClosing()))
        SetActiveMDIChildTab(hToActivate);
}

// The child leaves its group, the main tabs and its group's place; an emptied group goes and the
// window to activate instead is remembered.
void CZUVIMainClientAreaWnd::ForgetChildTabs(HWND hWndChild)
{
    // Only the permanent map is searched: a window without an object of its own gives null, and
    // the calls that inform the child are then skipped.
    CZUVIMDIChildWnd* pChild = main_client_area::LibraryChild(CWnd::FromHandlePermanent(hWndChild));
    if (CZUVITabWnd* pGroup = FindTabGroupOfChild(hWndChild))
    {
        CRect stripBefore;
        pGroup->GetTabWndRect(stripBefore);
        if (pChild != nullptr)
        {
            pChild->SetOwningTabGroup(nullptr);
            // Set only for the length of RemoveTab, so the child can tell that its tab is going as
            // part of its own destruction.
            pChild->SetRemovingFromTab(TRUE);
        }
        pGroup->RemoveTab(pGroup->GetTabFromHwnd(hWndChild));
        if (pChild != nullptr)
            pChild->SetRemovingFromTab(FALSE);
        if (pGroup->GetTabsNum() > 0)
        {
            CRect stripAfter;
            pGroup->GetTabWndRect(stripAfter);
            // Removing a tab can change the height of the strip and with it the page area;
            // OnChildDestroying then has the frame lay out anew after the child is gone.
            m_bStripHeightChanged = stripBefore.Height() != stripAfter.Height();
        }
        else
        {
            const int nIndex = GroupIndex(pGroup);
            if (m_groups.size() > 1 && pGroup->GetActiveGroupFlag())
            {
                // The same neighbour that RemoveTabGroup picks as heir: the previous group, or the
                // second when the first one goes. It is chosen before the call because the indexes
                // shift in it.
                const CZUVITabWnd* pNext = m_groups[size_t(nIndex > 0 ? nIndex - 1 : 1)];
                const CWnd* pWnd = pNext->GetActiveWnd() != nullptr ? pNext->GetActiveWnd() : pNext->GetTabWnd(0);
                m_hActivateAfterClose = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
            }
            RemoveTabGroup(pGroup);
        }
    }
    if (m_wndTabs.GetSafeHwnd() != nullptr)
        main_client_area::RemoveTabOf(m_wndTabs, hWndChild);
    if (m_pRibbonCaptionTabs != nullptr)
        main_client_area::RemoveTabOf(*m_pRibbonCaptionTabs, hWndChild);
}

// --- messages --------------------------------------------------------------------------------------

BOOL CZUVIMainClientAreaWnd::OnEraseBkgnd(CDC* pDC)
{
    // A visible active child fills its group's page, so erasing behind it would only flicker. In
    // the other cases the frame is asked first, then the theme, and the platform's background is
    // the last resort.
    if (m_bTabGroups)
    {
        const auto hActive = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE, 0, 0));
        if (hActive != nullptr && ::IsWindowVisible(hActive))
            return TRUE;
    }
    CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != nullptr && pFrame->OnEraseClientArea(pDC))
        return TRUE;
    CRect client;
    GetClientRect(client);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (pTheme != nullptr && pTheme->OnEraseMDIClientArea(pDC, client))
        return TRUE;
    return BOOL(Default());
}

void CZUVIMainClientAreaWnd::OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    // The tabs and groups draw their own borders: the client's sunken edge would double them.
    if (nStyleType == GWL_EXSTYLE && (m_bMDITabs || m_bTabGroups) && !IsActiveChildFramed())
        lpStyleStruct->styleNew &= ~DWORD(WS_EX_CLIENTEDGE);
    // The frame is called after the edge has been taken out, so it sees, and may still change, the
    // style that will be applied.
    if (CZUVIMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnTabStyleChanged(nStyleType, lpStyleStruct);
    Default();
}

void CZUVIMainClientAreaWnd::OnNcPaint()
{
    if ((GetStyle() & WS_BORDER) == 0 && (GetExStyle() & WS_EX_CLIENTEDGE) == 0)
    {
        Default();
        return;
    }
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // Drawing in a window DC starts at the window's own corner. The client rectangle must be
    // shifted first, because the next line turns the corner it is shifted by into (0, 0).
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    dc.ExcludeClipRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(&dc, rectWindow, this, FALSE);
}

BOOL CZUVIMainClientAreaWnd::OnNcActivate(BOOL)
{
    const BOOL bResult = BOOL(Default());
    // The default handling may paint the standard border, so the themed one is drawn over it right
    // away.
    SendMessage(WM_NCPAINT);
    return bResult;
}

// The frame's menu bar shows the menu itself: the platform then gets no frame menu to put up.
LRESULT CZUVIMainClientAreaWnd::OnMDISetMenu(WPARAM wParam, LPARAM lParam)
{
    CZUVIMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || pFrame->IsDetached() || pFrame->OnSetMenu(reinterpret_cast<HMENU>(wParam)))
        wParam = 0;
    // The message still goes on when the menu was taken over, so that the platform learns the
    // window menu in lParam, where it lists the children.
    return DefWindowProc(WM_MDISETMENU, wParam, lParam);
}

LRESULT CZUVIMainClientAreaWnd::OnMDIDestroy(WPARAM wParam, LPARAM)
{
    OnChildDestroying(reinterpret_cast<HWND>(wParam));
    return 0;
}

LRESULT CZUVIMainClientAreaWnd::OnMDINext(WPARAM wParam, LPARAM lParam)
{
    if (!m_bMDITabs && !m_bTabGroups)
        return Default();
    CWnd* pNext = GetNextMDIChildToActivate(lParam != 0);
    // wParam names the child to step from. When the step leads back to it, as with a single tab,
    // nothing is activated; otherwise the platform's active child is changed first and the tab
    // follows.
    if (pNext != nullptr && pNext->GetSafeHwnd() != reinterpret_cast<HWND>(wParam))
    {
        SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pNext->GetSafeHwnd()));
        SetActiveMDIChildTab(pNext->GetSafeHwnd());
    }
    return 0;
}

LRESULT CZUVIMainClientAreaWnd::OnMDIArrange(WPARAM, LPARAM)
{
    // In groups mode the groups place the children, so cascading, tiling and arranging icons are
    // swallowed.
    return m_bTabGroups ? 0 : Default();
}

// A tab chosen in a group may have moved since its taskbar entry was placed.
LRESULT CZUVIMainClientAreaWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam)
{
    auto* pGroup = reinterpret_cast<CZUVITabWnd*>(lParam);
    if (!m_bTabGroups || !IsTabGroup(pGroup))
        return TRUE;
    if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pGroup->GetTabWnd(int(wParam)));
        pChild != nullptr && pChild->UsesTaskbarTabs())
        pChild->SetTaskbarTabOrder(GetNextChildInTabOrder(pChild));
    return TRUE;
}

// Returns whether the flag changed, so that OnIdleUpdateCmdUI, which runs often, repaints the tabs
// only when the active look really differs. With a pending frame, the client counts as active
// exactly when that frame is its parent, wherever the focus is.
BOOL CZUVIMainClientAreaWnd::UpdateActiveFrameFlag()
{
    // A detached frame waiting to be re-activated keeps its active look while a command of the main
    // frame's bars runs.
    const HWND hPending = CZUVIMDIFrameWnd::GetPendingFrame();
    const HWND hFocus = ::GetFocus();
    const BOOL bActive = hPending != nullptr ? ::GetParent(m_hWnd) == hPending
                                             : hFocus != nullptr && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    if (bActive == m_bActiveFrame)
        return FALSE;
    m_bActiveFrame = bActive;
    return TRUE;
}

LRESULT CZUVIMainClientAreaWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if ((m_bTabGroups || m_wndTabs.GetSafeHwnd() != nullptr) && UpdateActiveFrameFlag())
    {
        for (CZUVITabWnd* pGroup : m_groups)
            pGroup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        if (m_wndTabs.GetSafeHwnd() != nullptr)
            m_wndTabs.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    return Default();
}

LRESULT CZUVIMainClientAreaWnd::OnUpdateTabsMessage(WPARAM, LPARAM)
{
    UpdateMDITabs(FALSE);
    return 0;
}
