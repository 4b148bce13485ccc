/*
 * Holds the data side of a pane of pages, groups and tasks, together with its window creation and
 * teardown. Callers address items by index through bounds-checked lookups, and the index-based
 * methods that change the items run RecalcPaneLayout when something changed. Groups of all pages
 * share one list, so a group index counts across pages and the active page only selects from it.
 * Whatever frees a group or task must first drop the hot, clicked, focused and animated pointers
 * to it, which ForgetItems does for all at once.
 */
#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <commdlg.h>

#include <algorithm>

// Tasks, groups and pages need constructor arguments, so they carry run-time type information
// only; the pane has a default constructor and can be created from its runtime class.
IMPLEMENT_DYNAMIC(CZUVITasksPaneTask, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNAMIC(CZUVITasksPaneGroup, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNAMIC(CZUVITasksPanePage, CZUVIBaseAccessibleObject)
IMPLEMENT_DYNCREATE(CZUVITasksPane, CZUVIDockingControlBar)

BEGIN_MESSAGE_MAP(CZUVITasksPane, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETTINGCHANGE()
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_LBUTTONDOWN()
ON_WM_PAINT()
ON_WM_VSCROLL()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_COMMAND(IDOK, &CZUVITasksPane::OnOK)
ON_COMMAND(IDCANCEL, &CZUVITasksPane::OnCancel)
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_SETFONT, &CZUVITasksPane::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVITasksPane::OnGetFont)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVITasksPane::OnNeedTipText)
ON_COMMAND(CZUVITasksPane::CmdBack, &CZUVITasksPane::OnBack)
ON_COMMAND(CZUVITasksPane::CmdForward, &CZUVITasksPane::OnForward)
ON_COMMAND(CZUVITasksPane::CmdHome, &CZUVITasksPane::OnHome)
ON_COMMAND(CZUVITasksPane::CmdClose, &CZUVITasksPane::OnCloseCommand)
ON_COMMAND(CZUVITasksPane::CmdOtherPages, &CZUVITasksPane::OnOtherPages)
ON_UPDATE_COMMAND_UI(CZUVITasksPane::CmdBack, &CZUVITasksPane::OnUpdateBack)
ON_UPDATE_COMMAND_UI(CZUVITasksPane::CmdForward, &CZUVITasksPane::OnUpdateForward)
ON_UPDATE_COMMAND_UI(CZUVITasksPane::CmdClose, &CZUVITasksPane::OnUpdateClose)
ON_MESSAGE(WM_SETTEXT, &CZUVITasksPane::OnSetText)
ON_REGISTERED_MESSAGE(RUVO_ONGETGESTURECONFIG, &CZUVITasksPane::OnGetGestureConfig)
ON_WM_MOUSELEAVE()
ON_UPDATE_COMMAND_UI(CZUVITasksPane::IdScrollUp, &CZUVITasksPane::OnUpdateScrollUp)
ON_UPDATE_COMMAND_UI(CZUVITasksPane::IdScrollDown, &CZUVITasksPane::OnUpdateScrollDown)
ON_REGISTERED_MESSAGE(RUVO_ONCHANGE_ACTIVE_TAB, &CZUVITasksPane::OnChangeActiveTab)
END_MESSAGE_MAP()

namespace tasks_pane
{
constexpr UINT kScrollBarId = 1;
constexpr DWORD kScrollBarStyle = 0x50000001;     // child, visible, vertical
constexpr DWORD kScrollButtonStyle = 0x44000000;  // child, clip siblings, hidden
constexpr DWORD kPanFlagsOn = 0x1A;               // single-finger vertical pan, gutter, inertia
// The same flags without bit 0x02, the single-finger vertical pan: 0x1A - 0x02 = 0x18, so gutter
// and inertia remain.
constexpr DWORD kPanFlagsOff = 0x18;
constexpr int kGlyphUp = 7;
constexpr int kGlyphDown = 0;

// Gives up the pane's reference instead of deleting: InternalRelease destroys the object only when
// its count reaches zero, so a reference held elsewhere keeps it alive.
template <typename T>
void ReleaseAccessible(T* pObject)
{
    if (pObject != nullptr)
        pObject->InternalRelease();
}
}  // namespace tasks_pane

// --- tasks, groups, pages -------------------------------------------------------------------------

CZUVITasksPaneTask::CZUVITasksPaneTask(CZUVITasksPaneGroup* pGroup, const CString& strName, int nIcon, UINT uiCommandID,
                                       DWORD_PTR dwUserData, HWND hwndTask, int nWindowHeight)
    : m_pGroup(pGroup), m_strName(strName), m_nIcon(nIcon), m_uiCommandID(uiCommandID), m_dwUserData(dwUserData),
      m_hwndTask(hwndTask), m_nWindowHeight(nWindowHeight)
{
}

CZUVITasksPaneGroup::CZUVITasksPaneGroup(CZUVITasksPane* pPane, const CString& strName, BOOL bIsSpecial)
    : m_pPane(pPane), m_strName(strName), m_bIsSpecial(bIsSpecial)
{
}

// The returned pointer stays good while the list grows, because the vector moves only the
// unique_ptrs and not the tasks; removing the task ends it.
CZUVITasksPaneTask* CZUVITasksPaneGroup::AddTask(const CString& strName, int nIcon, UINT uiCommandID,
                                                 DWORD_PTR dwUserData)
{
    m_lstTasks.push_back(std::make_unique<CZUVITasksPaneTask>(this, strName, nIcon, uiCommandID, dwUserData));
    return m_lstTasks.back().get();
}

CZUVITasksPaneTask* CZUVITasksPaneGroup::AddSeparator()
{
    CZUVITasksPaneTask* pTask = AddTask(CString());
    pTask->m_bIsSeparator = TRUE;
    return pTask;
}

// The range test comes before the cast, since a negative index turned into size_t would become a
// huge one.
CZUVITasksPaneTask* CZUVITasksPaneGroup::GetTask(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTaskCount() ? m_lstTasks[size_t(nIndex)].get() : nullptr;
}

int CZUVITasksPaneGroup::FindTask(const CZUVITasksPaneTask* pTask) const
{
    for (int i = 0; i < GetTaskCount(); ++i)
        if (m_lstTasks[size_t(i)].get() == pTask)
            return i;
    return -1;
}

CWnd* CZUVITasksPaneGroup::GetAccHostWnd()
{
    return m_pPane;
}

// A group without a caption reports state 0, as it cannot collapse. The place is the union of
// caption and task area: (0,0,200,24) and (0,24,200,120) give (0,0,200,120), then converted to
// screen coordinates; an empty task area adds nothing.
BOOL CZUVITasksPaneGroup::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.name = m_strName;
    data.role = ROLE_SYSTEM_GROUPING;
    data.state = !HasCaption() ? 0 : m_bIsCollapsed ? STATE_SYSTEM_COLLAPSED : STATE_SYSTEM_EXPANDED;
    CRect rect;
    rect.UnionRect(m_rect, m_rectGroup);
    pHost->ClientToScreen(rect);
    data.location = rect;
    return TRUE;
}

HRESULT CZUVITasksPaneGroup::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF || m_pPane == nullptr ||
        m_pPane->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CZUVIAccessibilityRecord& data = AccData();
    data.ClearAccessibilityData();
    FillAccData(m_pPane, data);
    *pxLeft = data.location.left;
    *pyTop = data.location.top;
    *pcxWidth = data.location.Width();
    *pcyHeight = data.location.Height();
    return S_OK;
}

// Only one page shows at a time, so the active page counts as selected and the others as
// invisible. A page without a pane also counts as selected.
long CZUVITasksPanePage::AccState() const
{
    if (m_pPane == nullptr || m_pPane->GetActivePage() == this)
        return STATE_SYSTEM_SELECTED;
    return STATE_SYSTEM_INVISIBLE;
}

BOOL CZUVITasksPanePage::FillAccData(CWnd*, CZUVIAccessibilityRecord& data)
{
    data.name = m_strName;
    data.role = ROLE_SYSTEM_PAGETAB;
    data.state = UINT(AccState());
    return TRUE;
}

HRESULT CZUVITasksPanePage::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = AccState();
    return S_OK;
}

// --- construction and the model -----------------------------------------------------------------

CZUVITasksPane::CZUVITasksPane()
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Two pixels are added to the scaled glyph height, so a glyph scaled to 9 pixels gives a
    // button 11 pixels high.
    m_nScrollButtonHeight = ZUVIGlobalUtils.ScaleForDpi(int(glyph.cy)) + 2;
    m_bAnimationEnabled = !ZUVIGlobalData.isRemoteSession;
}

// Repeats the cleanup of OnDestroy, which does not run for a pane whose window was never created;
// after an OnDestroy this pass just takes what is left. Pages are released here because they
// outlive the window.
CZUVITasksPane::~CZUVITasksPane()
{
    StopAnimation(FALSE);
    ReleaseGroups();
    for (CZUVITasksPanePage* pPage : m_lstPages)
        tasks_pane::ReleaseAccessible(pPage);
    m_lstPages.clear();
}

void CZUVITasksPane::ReleaseGroups()
{
    ForgetItems();
    // The list is swapped out first, so the pane already shows no groups while they are being
    // released one by one.
    std::vector<CZUVITasksPaneGroup*> groups;
    groups.swap(m_lstTaskGroups);
    for (CZUVITasksPaneGroup* pGroup : groups)
        tasks_pane::ReleaseAccessible(pGroup);
}

void CZUVITasksPane::ForgetItems()
{
    m_pHotTask = m_pClickedTask = m_pFocusedTask = nullptr;
    m_pHotCaption = m_pClickedCaption = m_pFocusedCaption = m_pMeasuredGroup = nullptr;
    if (m_pAnimatedGroup != nullptr)
    {
        // Cleared before the stop, so that code run by StopAnimation finds no group to work on.
        m_pAnimatedGroup = nullptr;
        StopAnimation(FALSE);
    }
}

BOOL CZUVITasksPane::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's painting out of its child windows: hosted windows, scroll bar, buttons and
    // tabs.
    cs.style |= WS_CLIPCHILDREN;
    return CZUVIDockingControlBar::PreCreateWindow(cs);
}

// Runs before the toolbar and tab window exist, since OnCreate adds a page before making them; the
// three updates must therefore cope with missing windows.
int CZUVITasksPane::AddPage(const CString& strName)
{
    m_lstPages.push_back(new CZUVITasksPanePage(strName, this));
    // Groups added before there was a page belong to the first one.
    if (m_lstPages.size() == 1)
        for (CZUVITasksPaneGroup* pGroup : m_lstTaskGroups)
            if (pGroup->m_pPage == nullptr)
                pGroup->m_pPage = m_lstPages.front();
    UpdateNavigationState();
    FillTabWindow();
    // A second page brings the pane caption and the page buttons of the caption.
    UpdateCaption();
    return GetPagesCount() - 1;
}

CZUVITasksPanePage* CZUVITasksPane::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPagesCount() ? m_lstPages[size_t(nPage)] : nullptr;
}

CString CZUVITasksPane::GetPageName(int nPage) const
{
    const CZUVITasksPanePage* pPage = GetPage(nPage);
    return pPage != nullptr ? pPage->m_strName : CString();
}

int CZUVITasksPane::GetPageIndex(const CZUVITasksPanePage* pPage) const
{
    const auto found = std::find(m_lstPages.begin(), m_lstPages.end(), pPage);
    return found != m_lstPages.end() ? int(found - m_lstPages.begin()) : -1;
}

CZUVITasksPanePage* CZUVITasksPane::GetActivePage() const
{
    return GetPage(GetActivePageIndex());
}

// Puts the group on the first page, or on none while there are no pages, and leaves the layout to
// the caller.
CZUVITasksPaneGroup* CZUVITasksPane::AddGroup(const CString& strName, BOOL bIsSpecial)
{
    auto* pGroup = new CZUVITasksPaneGroup(this, strName, bIsSpecial);
    pGroup->m_pPage = GetPage(0);
    m_lstTaskGroups.push_back(pGroup);
    return pGroup;
}

// Page 0 is accepted even before it exists; any other missing page gives -1. The result is the
// index among the groups of all pages: with three groups on page 0, the first group of page 1 gets
// index 3.
int CZUVITasksPane::AddGroup(int nPage, const CString& strName, BOOL bBottomLocation, BOOL bIsSpecial, HICON hIcon)
{
    CZUVITasksPanePage* pPage = GetPage(nPage);
    if (pPage == nullptr && nPage != 0)
        return -1;
    CZUVITasksPaneGroup* pGroup = AddGroup(strName, bIsSpecial);
    pGroup->m_pPage = pPage;
    pGroup->m_bIsBottom = bBottomLocation;
    if (hIcon != nullptr)
    {
        // Zeroed so that the handles stay null, and the clean-up below skips them, when
        // GetIconInfo fails.
        ICONINFO info{};
        BITMAP bitmap{};
        // Without a colour bitmap the mask holds the AND and XOR halves one above the other, so a
        // 32 x 64 mask means a 32 x 32 icon.
        if (::GetIconInfo(hIcon, &info) &&
            ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap) != 0)
            pGroup->m_sizeIcon =
                CSize(bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2);
        // GetIconInfo creates both bitmaps for the caller, who must delete them; hIcon itself is
        // only stored.
        if (info.hbmColor != nullptr)
            ::DeleteObject(info.hbmColor);
        if (info.hbmMask != nullptr)
            ::DeleteObject(info.hbmMask);
        pGroup->m_hIcon = hIcon;
    }
    RecalcPaneLayout();
    return GetGroupCount() - 1;
}

int CZUVITasksPane::AddTask(int nGroup, const CString& strName, int nIcon, UINT uiCommandID, DWORD_PTR dwUserData)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr)
        return -1;
    pGroup->AddTask(strName, nIcon, uiCommandID, dwUserData);
    RecalcPaneLayout();
    return pGroup->GetTaskCount() - 1;
}

int CZUVITasksPane::AddLabel(int nGroup, const CString& strName, int nIcon, BOOL bIsBold)
{
    const int nTask = AddTask(nGroup, strName, nIcon);
    if (nTask >= 0)
        GetTask(nGroup, nTask)->m_bIsBold = bIsBold;
    return nTask;
}

int CZUVITasksPane::AddSeparator(int nGroup)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr)
        return -1;
    pGroup->AddSeparator();
    RecalcPaneLayout();
    return pGroup->GetTaskCount() - 1;
}

// Fails with -1 for an unknown group or a handle that is not a window. Command 0 and icon -1 are
// passed on, so nothing but m_hwndTask tells this task apart from a label with no text.
int CZUVITasksPane::AddWindow(int nGroup, HWND hwndTask, int nWindowHeight, int nWindowWidth, int nWindowAlign,
                              DWORD_PTR dwUserData)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr || !::IsWindow(hwndTask))
        return -1;
    pGroup->m_lstTasks.push_back(
        std::make_unique<CZUVITasksPaneTask>(pGroup, CString(), -1, 0, dwUserData, hwndTask, nWindowHeight));
    CZUVITasksPaneTask* pTask = pGroup->m_lstTasks.back().get();
    pTask->m_nWindowWidth = nWindowWidth;
    pTask->m_nWindowAlign = nWindowAlign;
    RecalcPaneLayout();
    return pGroup->GetTaskCount() - 1;
}

BOOL CZUVITasksPane::RemoveTask(int nGroup, int nTask)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    CZUVITasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == nullptr)
        return FALSE;
    // The erase below deletes the task, so no pointer to it may remain; when one of the three
    // matches, all are dropped.
    if (pTask == m_pHotTask || pTask == m_pClickedTask || pTask == m_pFocusedTask)
        m_pHotTask = m_pClickedTask = m_pFocusedTask = nullptr;
    // The application owns the window and may have destroyed it already, hence the test; it is
    // hidden, not destroyed.
    if (pTask->m_hwndTask != nullptr && ::IsWindow(pTask->m_hwndTask))
        ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
    pGroup->m_lstTasks.erase(pGroup->m_lstTasks.begin() + nTask);
    RecalcPaneLayout();
    return TRUE;
}

BOOL CZUVITasksPane::RemoveGroup(int nGroup)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr)
        return FALSE;
    // Clears the pointers to every group's items, not just this one's, and also stops a running
    // animation.
    ForgetItems();
    for (const auto& pTask : pGroup->m_lstTasks)
        if (pTask->m_hwndTask != nullptr && ::IsWindow(pTask->m_hwndTask))
            ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
    m_lstTaskGroups.erase(m_lstTaskGroups.begin() + nGroup);
    tasks_pane::ReleaseAccessible(pGroup);
    RecalcPaneLayout();
    return TRUE;
}

void CZUVITasksPane::RemoveAllGroups()
{
    ReleaseGroups();
    RecalcPaneLayout();
}

// Hiding keeps the task in its group, so indexes do not change; a layout runs only if the flag
// differs.
BOOL CZUVITasksPane::ShowTask(int nGroup, int nTask, BOOL bShow)
{
    CZUVITasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == nullptr)
        return FALSE;
    if (pTask->m_bVisible != bShow)
    {
        pTask->m_bVisible = bShow;
        if (!bShow && (pTask == m_pHotTask || pTask == m_pClickedTask))
            m_pHotTask = m_pClickedTask = nullptr;
        RecalcPaneLayout();
    }
    return TRUE;
}

BOOL CZUVITasksPane::ShowGroup(int nGroup, BOOL bShow)
{
    CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr)
        return FALSE;
    if (pGroup->m_bIsShown != bShow)
    {
        pGroup->m_bIsShown = bShow;
        RecalcPaneLayout();
    }
    return TRUE;
}

BOOL CZUVITasksPane::SetTaskName(int nGroup, int nTask, const CString& strName)
{
    CZUVITasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == nullptr)
        return FALSE;
    pTask->m_strName = strName;
    RecalcPaneLayout();
    return TRUE;
}

CZUVITasksPaneGroup* CZUVITasksPane::GroupAt(int nGroup) const
{
    return nGroup >= 0 && nGroup < GetGroupCount() ? m_lstTaskGroups[size_t(nGroup)] : nullptr;
}

CZUVITasksPaneGroup* CZUVITasksPane::GetGroup(int nGroup) const
{
    return GroupAt(nGroup);
}

CZUVITasksPaneTask* CZUVITasksPane::GetTask(int nGroup, int nTask) const
{
    const CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    return pGroup != nullptr ? pGroup->GetTask(nTask) : nullptr;
}

int CZUVITasksPane::GetPageGroupCount(const CZUVITasksPanePage* pPage) const
{
    return int(std::count_if(m_lstTaskGroups.begin(), m_lstTaskGroups.end(),
                             [pPage](const CZUVITasksPaneGroup* pGroup) { return pGroup->m_pPage == pPage; }));
}

// Keeps the order of the pane's list. Without pages the active page is null, which matches the
// groups waiting for the first page.
std::vector<CZUVITasksPaneGroup*> CZUVITasksPane::ActivePageGroups() const
{
    std::vector<CZUVITasksPaneGroup*> groups;
    const CZUVITasksPanePage* pPage = GetActivePage();
    for (CZUVITasksPaneGroup* pGroup : m_lstTaskGroups)
        if (pGroup->m_pPage == pPage)
            groups.push_back(pGroup);
    return groups;
}

// The pointer is only compared, never followed, so a group that has left the list just yields
// FALSE; nGroup is then left unchanged.
BOOL CZUVITasksPane::GetGroupLocation(const CZUVITasksPaneGroup* pGroup, int& nGroup) const
{
    const auto found = std::find(m_lstTaskGroups.begin(), m_lstTaskGroups.end(), pGroup);
    if (found == m_lstTaskGroups.end())
        return FALSE;
    nGroup = int(found - m_lstTaskGroups.begin());
    return TRUE;
}

// Both indexes are -1 when nothing is found. The handle must not be null, because tasks that host
// no window store null and would match.
BOOL CZUVITasksPane::FindWindowTask(HWND hwndTask, int& nGroup, int& nTask) const
{
    nGroup = nTask = -1;
    for (int g = 0; g < GetGroupCount(); ++g)
    {
        const CZUVITasksPaneGroup* pGroup = m_lstTaskGroups[size_t(g)];
        for (int t = 0; t < pGroup->GetTaskCount(); ++t)
            if (pGroup->m_lstTasks[size_t(t)]->m_hwndTask == hwndTask)
            {
                nGroup = g;
                nTask = t;
                return TRUE;
            }
    }
    return FALSE;
}

// Returns TRUE even for a null group or one already in the wanted state. The new state is laid out
// directly and no animation is started here.
BOOL CZUVITasksPane::SetGroupCollapsed(CZUVITasksPaneGroup* pGroup, BOOL bCollapse)
{
    if (pGroup != nullptr && pGroup->m_bIsCollapsed != bCollapse)
    {
        pGroup->m_bIsCollapsed = bCollapse;
        RecalcPaneLayout(TRUE, TRUE);
    }
    return TRUE;
}

BOOL CZUVITasksPane::IsGroupCollapsed(int nGroup) const
{
    const CZUVITasksPaneGroup* pGroup = GroupAt(nGroup);
    return pGroup != nullptr && pGroup->m_bIsCollapsed;
}

// Before creation only the string is kept. With a window, SetWindowText sends WM_SETTEXT, and
// OnSetText stores the same text again.
void CZUVITasksPane::SetCaption(const CString& strCaption)
{
    m_strCaption = strCaption;
    if (GetSafeHwnd() != nullptr)
        CWnd::SetWindowText(strCaption);
    UpdateCaption();
}

BOOL CZUVITasksPane::GetRecentFileTitle(const CStringArray& recentFiles, int nIndex, CString& strTitle)
{
    if (nIndex < 0 || nIndex >= recentFiles.GetSize() || recentFiles[nIndex].IsEmpty())
        return FALSE;
    constexpr int kMaxTitle = 512;
    wchar_t title[kMaxTitle + 1] = {};
    // GetFileTitle returns 0 on success; a positive value is the buffer size it would need and a
    // negative one means an invalid name, so both end in FALSE.
    if (::GetFileTitleW(recentFiles[nIndex], title, kMaxTitle) != 0)
        return FALSE;
    strTitle = title;
    return TRUE;
}

// A live window loses its single-finger pan when the buttons go; OnCreate sets the pan flags when
// they are in use.
void CZUVITasksPane::SetUseScrollButtons(BOOL bUse)
{
    m_bUseScrollButtons = bUse;
    if (!bUse && GetSafeHwnd() != nullptr)
    {
        CZUVIGestureConfig config;
        config.SetPanOptions(TRUE, tasks_pane::kPanFlagsOff);
        ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), config);
    }
}

void CZUVITasksPane::SetToolbarImages(UINT uiResID, CSize sizeImage, CSize sizeButton)
{
    m_uiToolbarResID = uiResID;
    m_sizeToolbarImage = sizeImage;
    m_sizeToolbarButton = sizeButton;
}

void CZUVITasksPane::SetIconsList(HIMAGELIST hImages)
{
    m_lstIcons.DeleteImageList();
    m_lstIconsDisabled.DeleteImageList();
    m_sizeIcon = CSize(0, 0);
    if (hImages == nullptr)
        return;
    // Create copies the list, so the caller keeps its own and may destroy it.
    m_lstIcons.Create(CImageList::FromHandle(hImages));
    int cx = 0, cy = 0;
    if (::ImageList_GetIconSize(hImages, &cx, &cy))
        m_sizeIcon = CSize(cx, cy);
    RecalcPaneLayout();
}

CWnd* CZUVITasksPane::GetOwnerOrParent() const
{
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr ? pOwner : GetParent();
}

// --- creation and destruction -------------------------------------------------------------------

int CZUVITasksPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CString strCaption;
    GetWindowText(strCaption);
    if (strCaption.IsEmpty())
        strCaption.LoadString(IDS_ZUVI_TASKS_PANE);
    // With no earlier page this becomes page 0, and AddPage hands it the groups added before
    // creation.
    AddPage(strCaption);
    SetCaption(strCaption);
    if (!CreateNavigationToolBar() || !CreateTabWindow())
        return 0;
    CreateFonts();
    if (!CreateScrollControls())
        return 0;
    if (m_bUseScrollButtons)
        EnablePanGesture();
    RecalcPaneLayout();
    return 0;
}

BOOL CZUVITasksPane::CreateScrollControls()
{
    if (!m_wndScrollVert.Create(tasks_pane::kScrollBarStyle, CRect(), this, tasks_pane::kScrollBarId))
        return FALSE;
    // The table pairs each button with its id and glyph, so both are made by the same steps; the
    // reference member makes entry.button the pane's own member, not a copy.
    const struct
    {
        CZUVITasksPaneScrollButton& button;
        UINT nID;
        int nGlyph;
    } buttons[] = {{m_wndScrollUp, IdScrollUp, tasks_pane::kGlyphUp},
                   {m_wndScrollDown, IdScrollDown, tasks_pane::kGlyphDown}};
    for (const auto& entry : buttons)
    {
        if (!entry.button.Create(L"", tasks_pane::kScrollButtonStyle, CRect(), this, entry.nID))
            return FALSE;
        entry.button.SetStdImage(entry.nGlyph);
        entry.button.m_nGlyph = entry.nGlyph;
        entry.button.m_pOwnerPane = this;
    }
    return TRUE;
}

void CZUVITasksPane::EnablePanGesture()
{
    CZUVIGestureConfig config;
    config.SetPanOptions(TRUE, tasks_pane::kPanFlagsOn);
    ZUVIGestureManager.SetWindowGestureConfig(GetSafeHwnd(), config);
}

// The animation stops before the groups go, so that no step can touch a freed group; the base
// class comes last, after the pane has put away its own buttons.
void CZUVITasksPane::OnDestroy()
{
    StopAnimation(FALSE);
    ReleaseGroups();
    for (CZUVITasksPaneScrollButton* pButton : {&m_wndScrollUp, &m_wndScrollDown})
        if (pButton->GetSafeHwnd() != nullptr)
            pButton->DestroyWindow();
    CZUVIDockingControlBar::OnDestroy();
}

void CZUVITasksPane::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    RecalcPaneLayout(TRUE, TRUE);
}

void CZUVITasksPane::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIDockingControlBar::OnSettingChange(uFlags, lpszSection);
    RecalcPaneLayout(TRUE, TRUE);
}

BOOL CZUVITasksPane::OnEraseBkgnd(CDC*)
{
    // Claims that the background is erased, which avoids flicker; painting must therefore cover
    // the whole client area.
    return TRUE;
}

LRESULT CZUVITasksPane::OnSetFont(WPARAM wParam, LPARAM)
{
    // Only the handle is kept: under the WM_SETFONT rules the sender owns the font and must keep
    // it alive while the pane uses it.
    m_hPaneFont = reinterpret_cast<HFONT>(wParam);
    CreateFonts();
    RecalcPaneLayout(TRUE, TRUE);
    return 0;
}

LRESULT CZUVITasksPane::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hPaneFont != nullptr ? m_hPaneFont : ::GetStockObject(DEFAULT_GUI_FONT));
}

// The pane sets its own gesture configuration (pan with scroll buttons, none without).
LRESULT CZUVITasksPane::OnGetGestureConfig(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CZUVITasksPane::OnSetText(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CZUVIDockingControlBar::OnSetText(wParam, lParam);
    // Follows text that anyone sets through WM_SETTEXT, so the caption string and the window text
    // stay equal.
    m_strCaption = reinterpret_cast<LPCTSTR>(lParam);
    return result;
}
