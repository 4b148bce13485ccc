/*
 * Implements the working part of the file dialog: a toolbar with address breadcrumb, a splitter
 * with folder tree and file list, and the name and type boxes. OnInitDialog builds these in a
 * fixed order and then selects the first folder. Folder changes arrive in OnFolderChanged, which
 * updates breadcrumb, history, name completion and toolbar; selection changes arrive through
 * OnNotify and fill the name box. Between them they maintain m_strCurrentFolder, m_nItemToOpen and
 * m_strNameText, and both report to the parent dialog through OnPaneNotify. Back and Forward
 * replay stored item ID lists with recording switched off.
 */
#include "uilib/controls/shell/ZUVIFilePane.h"

#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/application/ZUVIRecentFiles.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIFilePane, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVIFilePane, CZUVIDialog)
ON_CBN_SELCHANGE(IDC_ZUVI_FILEDIALOG_TYPE, &CZUVIFilePane::OnTypeChange)
ON_CBN_EDITCHANGE(IDC_ZUVI_FILEDIALOG_NAME, &CZUVIFilePane::OnNameChange)
ON_CBN_SELCHANGE(IDC_ZUVI_FILEDIALOG_NAME, &CZUVIFilePane::OnNameChange)
ON_WM_DESTROY()
ON_COMMAND(ID_ZUVI_FILEDIALOG_ADDRESS, &CZUVIFilePane::OnAddressCommand)
ON_REGISTERED_MESSAGE(ZUVIM_CHANGE_CURRENT_FOLDER, &CZUVIFilePane::OnFolderChanged)
ON_COMMAND(ID_ZUVI_FILEDIALOG_UP, &CZUVIFilePane::OnUp)
ON_UPDATE_COMMAND_UI(ID_ZUVI_FILEDIALOG_UP, &CZUVIFilePane::OnUpdateUp)
ON_COMMAND(ID_ZUVI_FILEDIALOG_BACK, &CZUVIFilePane::OnBack)
ON_UPDATE_COMMAND_UI(ID_ZUVI_FILEDIALOG_BACK, &CZUVIFilePane::OnUpdateBack)
ON_COMMAND(ID_ZUVI_FILEDIALOG_FORWARD, &CZUVIFilePane::OnForward)
ON_UPDATE_COMMAND_UI(ID_ZUVI_FILEDIALOG_FORWARD, &CZUVIFilePane::OnUpdateForward)
ON_COMMAND(ID_ZUVI_FILEDIALOG_NEWFOLDER, &CZUVIFilePane::OnNewFolder)
ON_COMMAND_RANGE(ID_ZUVI_FILEDIALOG_VIEW_SMALL, ID_ZUVI_FILEDIALOG_VIEW_DETAILS, &CZUVIFilePane::OnViewCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZUVI_FILEDIALOG_VIEW_SMALL, ID_ZUVI_FILEDIALOG_VIEW_DETAILS,
                           &CZUVIFilePane::OnUpdateViewCommand)
ON_COMMAND(ID_ZUVI_FILEDIALOG_VIEW, &CZUVIFilePane::OnChangeView)
ON_COMMAND(ID_ZUVI_FILEDIALOG_REFRESH, &CZUVIFilePane::OnRefresh)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kForceShowHidden = 0x10000000;
constexpr DWORD kEnableSizingAndHook = 0x800020;
constexpr UINT kBarId = 0xE800;
constexpr UINT kSplitterId = 0xE900;
constexpr DWORD kTreeStyle = 0x56219235;
constexpr DWORD kListStyle = 0x50010209;
constexpr DWORD kListExStyle = 0x10020;

// View modes in the order of the view images; the list-view style of each.
enum ViewMode
{
    ViewLargeIcons,
    ViewDetails,
    ViewSmallIcons,
    ViewList
};
// Indexed by ViewMode, so the entries must keep the enum's order. GetViewMode searches the table
// the other way, from style to mode.
constexpr DWORD kViewStyles[] = {LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST};

// Gives a child's rectangle in the parent's client coordinates, the form that moving or creating a
// child window needs. An ID without a control yields an empty rectangle at 0,0.
CRect ChildRect(CWnd& parent, UINT nID)
{
    CRect rect;
    if (CWnd* pChild = parent.GetDlgItem(int(nID)))
    {
        pChild->GetWindowRect(rect);
        parent.ScreenToClient(rect);
    }
    return rect;
}

// The value 2 means "as Explorer is set"; other values are the caller's own choice and pass
// through. With bInvert the Explorer flag counts the other way round, so 2 with the flag set gives
// 0.
int ResolveThreeState(int nValue, int nExplorerFlag, BOOL bInvert)
{
    if (nValue != 2)
        return nValue;
    const BOOL bSet = CZUVIShellManager::GetExplorerAdvancedFlag(nExplorerFlag);
    return bInvert ? !bSet : bSet;
}
}  // namespace

CZUVIFilePane::CZUVIFilePane(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                             LPCTSTR lpszFilter, CWnd* pParentWnd, const ZUVIFILEDIALOGOPTIONS* pOptions)
    : CZUVIDialog(IDD, pParentWnd), m_wndList(*this), m_bOpenFileDialog(bOpenFileDialog)
{
    if (pOptions != nullptr)
        m_options = *pOptions;
    if (lpszFilter != nullptr)
    {
        m_filter = lpszFilter;
        // "Text|*.txt|All|*.*" becomes a row of null-separated descriptions and patterns, the form
        // OPENFILENAME uses and ReadFilters walks through.
        std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
    }
    // Ensures the double null that ends the list, also when the caller gave no filter or left out
    // the closing bars.
    m_filter.append(2, L'\0');
    m_strDefExt = lpszDefExt;
    // Copies at most kPathChars - 1 characters and adds the null, so a longer name is cut.
    if (lpszFileName != nullptr)
        lstrcpynW(m_szFile, lpszFileName, kPathChars);
    m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    // The record points into the pane's own strings and buffers. m_filter must therefore not
    // change after this line, and a copy of the record is usable only while the pane lives.
    m_ofn.lpstrFilter = m_filter.c_str();
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = kPathChars;
    m_ofn.lpstrFileTitle = m_szTitle;
    m_ofn.nMaxFileTitle = kPathChars;
    m_ofn.Flags = dwFlags | kEnableSizingAndHook;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
    EnableLayout(TRUE, nullptr, FALSE);
}

CZUVIFilePane::~CZUVIFilePane()
{
    // OnDestroy frees and clears the same entries, so only those it did not handle are left here.
    // The global shell manager may already be gone, hence the check.
    for (HistoryEntry& entry : m_history)
        if (g_pShellManager != nullptr)
            g_pShellManager->FreeItemList(entry.pidl);
}

BOOL CZUVIFilePane::CreateInPlace(CWnd* pPlaceHolder, const CRect& rect)
{
    if (pPlaceHolder == nullptr)
        return FALSE;
    {
        // Create sends WM_INITDIALOG before it returns, so OnInitDialog builds the whole pane
        // within this block.
        CZUVILocalResource libraryResources;
        if (!Create(IDD, pPlaceHolder->GetParent()))
            return FALSE;
    }
    // Puts the pane right behind the placeholder in the Z-order, which is also the tab order, so
    // it takes the placeholder's turn.
    SetWindowPos(pPlaceHolder, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    // Lets the Tab key move into the pane's own controls.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return TRUE;
}

void CZUVIFilePane::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_FILEDIALOG_TYPE, m_wndTypeBox);
    DDX_Control(pDX, IDC_ZUVI_FILEDIALOG_NAME, m_wndNameBox);
    // Ties m_nFilterIndex to the type box: UpdateData(TRUE) reads the selected index, -1 for none,
    // and UpdateData(FALSE) selects it.
    DDX_CBIndex(pDX, IDC_ZUVI_FILEDIALOG_TYPE, m_nFilterIndex);
}

// --- initialisation ---

BOOL CZUVIFilePane::OnInitDialog()
{
    // Attaches the name and type boxes through DoDataExchange, so it has to come before any use of
    // them.
    CZUVIDialog::OnInitDialog();
    CWaitCursor wait;
    m_ofn.Flags |= OFN_EXPLORER;
    // Must run before the controls are made, as their creation reads the options as plain yes or
    // no.
    ResolveOptions();
    if (!CreateToolBar())
        return FALSE;
    CreateBreadcrumb();
    if (!CreateSplitterAndViews())
        return FALSE;
    ReadFilters();
    // OnFolderChanged ignores its message until this is set. Set before the first folder is
    // selected, it lets that folder enter the history and the name completion.
    m_bInitialised = TRUE;
    const CString strFolder = ChooseInitialFolder();
    // Not a repetition: for the style the list was created with, this call gives the view button
    // its image and sets the auto-arrange style.
    SetViewMode(GetViewMode());
    m_wndList.EnableDisplay(TRUE);
    SelectInitialFolder(strFolder);
    FillBoxes();
    AddLayoutAnchors();
    // Shows m_nFilterIndex in the type box. It follows FillBoxes, which resets the index to -1
    // when there are no types.
    UpdateData(FALSE);
    // Switched on last, after the first folder has been selected and the boxes are filled.
    m_wndBreadcrumb.EnableShellNotifications();
    m_wndTree.EnableShellNotifications();
    m_wndList.EnableShellNotifications();
    return TRUE;
}

void CZUVIFilePane::ResolveOptions()
{
    // Writing 1 instead of 2 makes ResolveThreeState leave both values alone, so the flag wins
    // over Explorer's setting.
    if (m_ofn.Flags & kForceShowHidden)
        m_options.nShowHiddenFiles = m_options.nShowHiddenFolders = 1;
    m_options.nShowHiddenFiles = ResolveThreeState(m_options.nShowHiddenFiles, 3, FALSE);
    m_options.nShowHiddenFolders = ResolveThreeState(m_options.nShowHiddenFolders, 2, FALSE);
    m_options.nShowThumbnails = ResolveThreeState(m_options.nShowThumbnails, 0, TRUE);
    m_options.nExpandToCurrentFolder = ResolveThreeState(m_options.nExpandToCurrentFolder, 1, FALSE);
}

BOOL CZUVIFilePane::CreateToolBar()
{
    m_wndToolBar.SetCurrentAlignment(0x2800);
    m_wndToolBar.SetControlBarStyle(0);
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & 0xFFBFF0FF);
    m_wndToolBar.SetBorders(0, 0, 0, 0);
    m_wndToolBar.SetInDialog(TRUE);
    // Names CWnd's CreateEx explicitly, so a version in the toolbar classes is not used;
    // alignment, styles and borders are set by hand beforehand.
    if (!m_wndToolBar.CWnd::CreateEx(0, CZUVIExplorerToolBar::GetWindowClass(), nullptr, 0x54000000,
                                     ChildRect(*this, IDC_ZUVI_FILEDIALOG_PANE_HOLDER), this, kBarId))
        return FALSE;
    CZUVILocalResource libraryResources;
    if (!m_wndToolBar.LoadToolBar(IDR_ZUVI_FILEDIALOG_TOOLBAR, 0, 0, IDB_ZUVI_FILEDIALOG_TOOLBAR_HOT))
        return FALSE;
    // In customize mode the button from the resource stays. CreateBreadcrumb allows for that: its
    // cast then finds no view-style button and skips the set-up.
    if (CZUVIToolBar::IsCustomizeMode())
        return TRUE;
    CMenu menu;
    if (menu.LoadMenu(IDR_ZUVI_FILEDIALOG_VIEW_MENU))
    {
        CZUVIFileDialogViewStyleMenuButton button(ID_ZUVI_FILEDIALOG_VIEW, menu.GetSubMenu(0)->GetSafeHmenu());
        m_wndToolBar.ReplaceButton(ID_ZUVI_FILEDIALOG_VIEW, button);
    }
    return TRUE;
}

void CZUVIFilePane::CreateBreadcrumb()
{
    m_wndBreadcrumb.Create(CRect(0, 0, 100, 20), &m_wndToolBar, ID_ZUVI_FILEDIALOG_ADDRESS, 0x50817000);
    // The breadcrumb takes one flag for hidden items of both kinds, so either option is enough to
    // set it.
    if (m_options.nShowHiddenFiles || m_options.nShowHiddenFolders)
        m_wndBreadcrumb.SetFlags(m_wndBreadcrumb.GetFlags() | SHCONTF_INCLUDEHIDDEN);
    m_wndToolBar.SetAddressCtrl(ID_ZUVI_FILEDIALOG_ADDRESS, &m_wndBreadcrumb, TRUE, 100);
    m_wndToolBar.SetNavigationButtons(ID_ZUVI_FILEDIALOG_BACK, ID_ZUVI_FILEDIALOG_FORWARD, 0, 0, 10,
                                      ID_ZUVI_FILEDIALOG_UP, TRUE, 0, ID_ZUVI_FILEDIALOG_REFRESH, 0);
    m_wndToolBar.CalcFixedLayout(FALSE, TRUE);
    const int nView = m_wndToolBar.FindCommandIndex(ID_ZUVI_FILEDIALOG_VIEW);
    if (auto* pView = DYNAMIC_DOWNCAST(CZUVIFileDialogViewStyleMenuButton, m_wndToolBar.GetButton(nView)))
    {
        pView->m_bImage = TRUE;
        pView->m_bText = FALSE;
        pView->SetMessageWnd(this);
    }
}

BOOL CZUVIFilePane::CreateSplitterAndViews()
{
    const CRect rectHolder = ChildRect(*this, IDC_ZUVI_FILEDIALOG_SPLITTER_HOLDER);
    if (!m_wndSplitter.CreateStatic(this, 1, 2, 0x50010000, kSplitterId))
        return FALSE;
    m_wndSplitter.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_wndSplitter.SetBorderStyle(0);
    m_wndSplitter.SetDialogMode(TRUE);

    // Set before Create, so that the tree has the flag from its first fill on.
    if (m_options.nShowHiddenFolders)
        m_wndTree.SetFlags(m_wndTree.GetFlags() | SHCONTF_INCLUDEHIDDEN, TRUE);
    if (!m_wndTree.Create(kTreeStyle, CRect(0, 0, 0, 0), &m_wndSplitter, m_wndSplitter.IdFromRowCol(0, 0)))
        return FALSE;
    m_wndTree.SetWindowText(L"Shell Folder Tree");
    m_wndTree.SendMessage(TVM_SETEXTENDEDSTYLE, TVS_EX_DOUBLEBUFFER, TVS_EX_DOUBLEBUFFER);
    // The theme name follows the background colour the visual manager really uses, so parts drawn
    // by the system, such as scroll bars, suit a dark or a light tree.
    const COLORREF clrTree =
        CZUVIVisualManager::GetCurrentManager()->GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE);
    ZUVIGlobalData.SetWindowTheme(&m_wndTree,
                                  CZUVIDrawManager::IsDarkColor(clrTree) ? L"DarkMode_Explorer" : L"Explorer", nullptr);

    if (m_options.nShowHiddenFiles)
        m_wndList.SetEnumFlags(m_wndList.GetEnumFlags() | SHCONTF_INCLUDEHIDDEN);
    // Held off until OnInitDialog has the filter and the view mode in place.
    m_wndList.EnableDisplay(FALSE);
    m_wndList.EnableSortAfterFill(TRUE);
    // Without OFN_ALLOWMULTISELECT the control itself permits only one selected item, and
    // OnListItemChanged never needs to look for others.
    const DWORD dwListStyle = (m_ofn.Flags & OFN_ALLOWMULTISELECT) ? kListStyle : kListStyle | LVS_SINGLESEL;
    if (!m_wndList.Create(dwListStyle, CRect(0, 0, 0, 0), &m_wndSplitter, m_wndSplitter.IdFromRowCol(0, 1)))
        return FALSE;
    m_wndList.SetWindowText(L"Shell Folder View");
    m_wndList.SetExtendedStyle(m_wndList.GetExtendedStyle() | kListExStyle);

    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    // The tree takes the width OnDestroy saved, or a third of the holder if there is none. With a
    // holder of 600, nothing saved and the 10 left unscaled, the tree gets 200 and the list 600 -
    // 200 - 10 = 390.
    int nTreeWidth = pWorkspace != nullptr ? pWorkspace->m_nSplitterOffset : -1;
    if (nTreeWidth < 1)
        nTreeWidth = rectHolder.Width() / 3;
    int nListWidth = rectHolder.Width() - nTreeWidth - ZUVIGlobalUtils.ScaleForDpi(10);
    // A saved width close to or above the holder's leaves no room for the list, which then gets
    // the tree's width: 700 saved in a holder of 600 gives 700 for both.
    if (nListWidth < 1)
        nListWidth = nTreeWidth;
    m_wndSplitter.SetColumnInfo(0, nTreeWidth, 0);
    m_wndSplitter.SetColumnInfo(1, nListWidth, 0);

    // When the tree is not to expand to the current folder, the computer node is opened once by
    // hand, so that what lies beneath it can be seen.
    if (!m_options.nExpandToCurrentFolder)
        if (HTREEITEM hComputer = m_wndTree.FindComputerItem())
            m_wndTree.Expand(hComputer, TVE_EXPAND);
    // Both windows must exist before they are linked. The pane itself later moves only the
    // breadcrumb or the list and leaves the tree to these links.
    m_wndTree.SetRelatedList(&m_wndList, TRUE, m_options.nExpandToCurrentFolder);
    m_wndBreadcrumb.SetRelatedList(&m_wndList);
    m_wndSplitter.SetWindowPos(nullptr, rectHolder.left, rectHolder.top, rectHolder.Width(), rectHolder.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndSplitter.RecalcLayout();
    return TRUE;
}

// The filter is description and pattern in turn; "*.*" stands for no pattern.
void CZUVIFilePane::ReadFilters()
{
    // The record counts filters from 1, and 0 means no choice: 2 gives selection 1, while 0 gives
    // -1, which the loop replaces with the first entry added.
    int nSelection = m_ofn.nFilterIndex != 0 ? int(m_ofn.nFilterIndex) - 1 : -1;
    // The row Text, *.txt, All, *.* adds two types and stores the patterns "*.txt" and an empty
    // one; the empty description after them ends the loop.
    for (LPCWSTR p = m_ofn.lpstrFilter; p != nullptr && *p != 0;)
    {
        const CString strDescription = p;
        p += strDescription.GetLength() + 1;
        const CString strPattern = p;
        p += strPattern.GetLength() + (*p != 0 || strPattern.IsEmpty() ? 1 : 0);
        const int nIndex = m_wndTypeBox.AddString(strDescription);
        if (nSelection < 0)
            nSelection = nIndex;
        // A pattern's place in the vector must equal its entry's index in the type box, since
        // m_nFilterIndex serves for both. A sorted box would break this.
        m_filterPatterns.push_back(strPattern == L"*.*" ? CString() : strPattern);
        if (strPattern.IsEmpty())
            break;
    }
    // An index past the end becomes -1, which selects no type and sets no pattern. With two types,
    // nFilterIndex 5 gives selection 4 and so ends as -1.
    m_nFilterIndex = nSelection < int(m_filterPatterns.size()) ? nSelection : -1;
    // Without a refresh, because no folder has been selected yet.
    if (m_nFilterIndex >= 0)
        m_wndList.SetFilter(m_filterPatterns[size_t(m_nFilterIndex)], FALSE);
}

// Takes the first source that yields a folder: the directory in the file name, the caller's
// initial directory, the workspace's recent folder, the current directory. The recent folder
// counts only if no file name was given, so a bare "a.txt" without an initial directory starts in
// the current directory.
CString CZUVIFilePane::ChooseInitialFolder()
{
    CString strFolder;
    if (m_ofn.lpstrFile != nullptr && *m_ofn.lpstrFile != 0)
    {
        wchar_t szDrive[_MAX_DRIVE] = {}, szDir[_MAX_DIR] = {}, szName[_MAX_FNAME] = {}, szExt[_MAX_EXT] = {};
        // "C:\data\a.txt" gives the folder "C:\data\" and puts "a.txt" into the name box. If a
        // part is too long for its buffer the split fails, the folder stays empty and the later
        // sources are tried.
        if (_wsplitpath_s(m_ofn.lpstrFile, szDrive, szDir, szName, szExt) == 0)
        {
            strFolder = CString(szDrive) + szDir;
            m_wndNameBox.SetWindowText(CString(szName) + szExt);
        }
        // The caller may have pointed the record at a buffer of its own; the pane keeps a copy,
        // cut to kPathChars - 1 characters.
        if (m_ofn.lpstrFile != m_szFile)
            lstrcpynW(m_szFile, m_ofn.lpstrFile, kPathChars);
    }
    const BOOL bNoName = m_ofn.lpstrFile == nullptr || *m_ofn.lpstrFile == 0;
    if (strFolder.IsEmpty() && m_ofn.lpstrInitialDir != nullptr)
        strFolder = m_ofn.lpstrInitialDir;
    if (strFolder.IsEmpty() && bNoName && ZUVIGetWorkspace() != nullptr)
        strFolder = ZUVIGetWorkspace()->m_strRecentFolder;
    if (strFolder.IsEmpty())
    {
        wchar_t szCurrent[kPathChars] = {};
        ::GetCurrentDirectoryW(kPathChars, szCurrent);
        strFolder = szCurrent;
    }
    return strFolder;
}

// The desktop-relative form finds folders under the profile as the desktop shows them; a path the
// breadcrumb cannot follow that way is tried as it stands.
void CZUVIFilePane::SelectInitialFolder(const CString& strFolder)
{
    CString strRelative;
    // The order of the conditions matters: the relative path is followed from the desktop root,
    // which has to be selected first.
    if (CZUVIShellManager::PathToDesktopRelative(strFolder, strRelative) && m_wndBreadcrumb.SelectRootFolder() &&
        m_wndBreadcrumb.SelectRelativePath(strRelative))
        return;
    if (!m_wndBreadcrumb.SelectPathItem(strFolder, L'\\'))
        m_wndBreadcrumb.SelectRootFolder();
}

void CZUVIFilePane::FillBoxes()
{
    if (m_options.bShowRecentFiles)
    {
        for (int i = 0; i < ZUVIGetRecentFileCount(); ++i)
        {
            CString strName = ZUVIGetRecentFileName(i);
            strName.Trim();
            if (!strName.IsEmpty())
                m_wndNameBox.AddString(strName);
        }
        m_wndNameBox.AdjustDroppedWidth();
    }
    if (m_wndTypeBox.GetCount() > 0)
    {
        m_wndTypeBox.AdjustDroppedWidth();
        return;
    }
    // With no types to offer, the box is hidden and the name box takes over the space up to its
    // right edge.
    m_wndTypeBox.EnableWindow(FALSE);
    m_wndTypeBox.ShowWindow(SW_HIDE);
    m_nFilterIndex = -1;
    CRect rectName = ChildRect(*this, IDC_ZUVI_FILEDIALOG_NAME);
    rectName.right = ChildRect(*this, IDC_ZUVI_FILEDIALOG_TYPE).right;
    m_wndNameBox.MoveWindow(rectName);
}

void CZUVIFilePane::AddLayoutAnchors()
{
    m_wndToolBar.SetWindowPos(nullptr, 0, 0, ChildRect(*this, IDC_ZUVI_FILEDIALOG_PANE_HOLDER).Width(),
                              ChildRect(*this, IDC_ZUVI_FILEDIALOG_PANE_HOLDER).Height(),
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CZUVIControlsLayout* pLayout = GetLayout();
    if (pLayout == nullptr)
        return;
    // The first value says how a control moves and the second how it grows. The type box follows
    // the lower right corner, the name box goes down and widens, and the splitter takes up growth
    // in both directions.
    pLayout->AddAnchor(IDC_ZUVI_FILEDIALOG_TYPE, CZUVIControlsLayout::Both, CZUVIControlsLayout::None);
    pLayout->AddAnchor(IDC_ZUVI_FILEDIALOG_NAME, CZUVIControlsLayout::Vert, CZUVIControlsLayout::Horz);
    pLayout->AddAnchor(IDC_ZUVI_FILEDIALOG_NAME_LABEL, CZUVIControlsLayout::Vert, CZUVIControlsLayout::None);
    pLayout->AddAnchor(m_wndToolBar.GetSafeHwnd(), CZUVIControlsLayout::None, CZUVIControlsLayout::Horz);
    pLayout->AddAnchor(m_wndSplitter.GetSafeHwnd(), CZUVIControlsLayout::None, CZUVIControlsLayout::Both);
}

// --- the parent dialog ---

BOOL CZUVIFilePane::RequestOK()
{
    // The call comes back to this pane, because the dialog's OnOK asks ValidateAndAccept before it
    // closes. TRUE means only that the dialog was asked, not that it accepted the input.
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIFileDialogEx, GetParent());
    if (pDialog == nullptr)
        return FALSE;
    pDialog->OnOK();
    return TRUE;
}

// For one selected item this carries its index and path. Otherwise nItem is -1, the path is the
// current folder and bFolder is TRUE. A parent of another class is told nothing.
void CZUVIFilePane::OnPaneNotify(CZUVIShellList* pList, int nItem, LPCTSTR lpszPath, BOOL bFolder)
{
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIFileDialogEx, GetParent()))
        pDialog->OnPaneNotify(pList, nItem, lpszPath, bFolder);
}

void CZUVIFilePane::OnDestroy()
{
    for (HistoryEntry& entry : m_history)
        if (g_pShellManager != nullptr)
            g_pShellManager->FreeItemList(entry.pidl);
    // Emptied after freeing, so the destructor does not free the same lists again.
    m_history.clear();
    // The splitter still exists while the pane handles WM_DESTROY, so its width can be read here;
    // CreateSplitterAndViews uses it the next time.
    if (m_wndSplitter.GetSafeHwnd() != nullptr && ZUVIGetWorkspace() != nullptr)
    {
        int nWidth = 0;
        int nMin = 0;
        m_wndSplitter.GetColumnInfo(0, nWidth, nMin);
        if (nWidth > 0)
            ZUVIGetWorkspace()->m_nSplitterOffset = nWidth;
    }
    CZUVIDialog::OnDestroy();
}

// The pane never closes; Escape only ends a label edit of the large-icon view.
void CZUVIFilePane::OnCancel()
{
    if (IsEditingLabel() && GetViewMode() == ViewLargeIcons)
        m_wndList.SendMessage(LVM_CANCELEDITLABEL);
}

BOOL CZUVIFilePane::IsEditingLabel() const
{
    // The handle is tested first, because keys can be asked about before the list has a window.
    return m_wndList.GetSafeHwnd() != nullptr && m_wndList.GetEditControl() != nullptr;
}

BOOL CZUVIFilePane::IsFolderItem(int nItem) const
{
    const ULONG ulAttributes = m_wndList.GetItemAttributesAt(nItem);
    return (ulAttributes & 0x20000000) != 0 && (ulAttributes & 0x4000000) == 0;
}

// --- list selection and folder changes ---

BOOL CZUVIFilePane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->hwndFrom == m_wndList.GetSafeHwnd() && pHeader->code == LVN_ITEMCHANGED)
    {
        const auto& info = *reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The XOR leaves the selected bit set only where old and new state differ in it. A change
        // of focus alone goes on to the base class.
        if ((info.uChanged & LVIF_STATE) != 0 && ((info.uNewState ^ info.uOldState) & LVIS_SELECTED) != 0)
        {
            OnListItemChanged(info);
            return TRUE;
        }
    }
    return CZUVIDialog::OnNotify(wParam, lParam, pResult);
}

void CZUVIFilePane::OnListItemChanged(const NMLISTVIEW& info)
{
    // A deselection names the item that lost it, so it counts as -1 and not as that item.
    int nItem = (info.uNewState & LVIS_SELECTED) ? info.iItem : -1;
    const BOOL bMultiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
    // Going from two selected files to one reports only the deselected file, so the one still
    // selected is looked up to bring its name into the box.
    if (bMultiple && nItem < 0 && m_wndList.GetSelectedCount() == 1)
        nItem = m_wndList.GetNextItem(-1, LVNI_SELECTED);
    if (bMultiple && m_wndList.GetSelectedCount() > 1)
    {
        ShowMultipleSelection();
        return;
    }
    if (nItem < 0)
    {
        m_nItemToOpen = -1;
        OnPaneNotify(&m_wndList, -1, m_strCurrentFolder, TRUE);
        return;
    }
    if (IsFolderItem(nItem))
    {
        // A folder leaves the name box as it is, so a typed name survives a click on one. The
        // stored index is what OnNewFolder uses for its label edit.
        m_nItemToOpen = nItem;
        OnPaneNotify(&m_wndList, nItem, m_strCurrentFolder + m_wndList.GetItemText(nItem, 0), TRUE);
        return;
    }
    m_nItemToOpen = -1;
    CString strPath;
    m_wndList.GetItemPath(strPath, nItem);
    // The box shows the list's text, while m_strNameText keeps the name from the full path. They
    // differ where the shell hides extensions, as with "a" and "a.txt". OnNameChange drops the
    // stored name when the user changes the box.
    m_wndNameBox.SetWindowText(m_wndList.GetItemText(nItem, 0));
    m_strNameText = ::PathFindFileNameW(strPath);
    OnPaneNotify(&m_wndList, nItem, strPath, FALSE);
}

// Several files: the first name alone, every further one quoted, and then the first quoted too.
void CZUVIFilePane::ShowMultipleSelection()
{
    // Limits the items visited, folders included. The text is built anew at each selection change,
    // so a very large selection would otherwise cost time with every click.
    constexpr int kMaxNames = 50;
    CString strNames;
    int nNames = 0;
    CString strFirst;
    int nSeen = 0;
    for (int nItem = m_wndList.GetNextItem(-1, LVNI_SELECTED); nItem >= 0 && nSeen < kMaxNames;
         nItem = m_wndList.GetNextItem(nItem, LVNI_SELECTED), ++nSeen)
    {
        if (IsFolderItem(nItem))
            continue;
        CString strPath;
        m_wndList.GetItemPath(strPath, nItem);
        const CString strName = ::PathFindFileNameW(strPath);
        if (nNames == 0)
            strFirst = strName;
        else
            strNames += L" \"" + strName + L"\"";
        ++nNames;
    }
    // Files a.txt and b.txt give "a.txt" "b.txt" with the quotes. One file selected together with
    // a folder gives its bare name, and folders alone empty the box.
    strNames = (nNames > 1 ? L"\"" + strFirst + L"\"" : strFirst) + strNames;
    m_wndNameBox.SetWindowText(strNames);
    m_strNameText.Empty();
    m_nItemToOpen = -1;
    OnPaneNotify(&m_wndList, -1, m_strCurrentFolder, TRUE);
}

LRESULT CZUVIFilePane::OnFolderChanged(WPARAM, LPARAM)
{
    if (!m_bInitialised)
        return 0;
    CString strFolder;
    // A folder without a file system path is known by its name instead.
    if (!m_wndList.GetCurrentFolderPath(strFolder))
        m_wndList.GetCurrentFolderName(strFolder);
    m_strCurrentFolder = strFolder;
    // Gives the arrow keys a starting point without selecting anything, so no file name gets into
    // the box.
    if (m_wndList.GetSelectedCount() == 0 && m_wndList.GetItemCount() > 0)
        m_wndList.SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    {
        CWaitCursor wait;
        // An open address edit is ended before the breadcrumb moves to the new folder.
        if (m_wndBreadcrumb.IsEditing())
            m_wndBreadcrumb.EndAddressEditing();
        m_wndBreadcrumb.SelectItemByIDList(m_wndList.GetCurrentItemIdList());
    }
    // Comes before the backslash is added, so the history holds "C:\data" while m_strCurrentFolder
    // becomes "C:\data\", ready for a name to be appended. A root such as "C:\" already ends in
    // one.
    RecordHistory();
    if (!m_strCurrentFolder.IsEmpty() && m_strCurrentFolder.Right(1) != L"\\")
        m_strCurrentFolder += L'\\';
    // The combo box's child window is its edit control. Completion works relative to a folder, so
    // it is set up again at each change.
    if (CWnd* pEdit = m_wndNameBox.GetWindow(GW_CHILD))
        ZUVIGlobalUtils.SetupEditAutoComplete(pEdit, FALSE, m_strCurrentFolder);
    // Done after the history has changed, so that Back, Forward and Up show the new state at once.
    m_wndToolBar.OnUpdateCmdUI(nullptr, TRUE);
    m_nItemToOpen = -1;
    OnPaneNotify(&m_wndList, -1, m_strCurrentFolder, TRUE);
    return 0;
}

// A new folder always goes to the end, also after going back; the oldest entry makes room.
void CZUVIFilePane::RecordHistory()
{
    if (!m_bRecordHistory || g_pShellManager == nullptr)
        return;
    // The history owns a duplicate of the item ID list, independent of the list control's own.
    // Whoever removes an entry must free it.
    m_history.push_back({g_pShellManager->DuplicateItemList(m_wndList.GetCurrentItemIdList()), m_strCurrentFolder});
    m_nHistoryPosition = int(m_history.size()) - 1;
    // The test follows the push, so at most kMaxHistory - 1 entries remain. With a limit of 10,
    // the tenth push drops the oldest and the position goes from 9 to 8, still at the entry just
    // added.
    if (int(m_history.size()) >= kMaxHistory)
    {
        g_pShellManager->FreeItemList(m_history.front().pidl);
        m_history.erase(m_history.begin());
        --m_nHistoryPosition;
    }
}

void CZUVIFilePane::GoToHistory(int nPosition)
{
    if (nPosition < 0 || nPosition >= int(m_history.size()))
        return;
    // Set before the breadcrumb moves, so the toolbar update in OnFolderChanged already sees the
    // new position.
    m_nHistoryPosition = nPosition;
    // Recording is off only until this function returns, so it counts on the folder change being
    // handled within the call below. Were it recorded, going back would append the older folder to
    // the end and leave nothing to go forward to.
    const CZUVIScopedValue notRecorded(m_bRecordHistory, FALSE);
    m_wndBreadcrumb.SelectItemByIDList(m_history[size_t(nPosition)].pidl);
}

// --- navigation commands ---

void CZUVIFilePane::OnUp()
{
    CWaitCursor wait;
    // Unlike Back and Forward this is recorded as a new step, so Back then returns to the folder
    // just left.
    m_wndList.DisplayParentFolder();
}

void CZUVIFilePane::OnUpdateUp(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_wndList.IsDesktop());
}

void CZUVIFilePane::OnBack()
{
    if (m_nHistoryPosition > 0)
        GoToHistory(m_nHistoryPosition - 1);
}

void CZUVIFilePane::OnUpdateBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nHistoryPosition > 0);
}

void CZUVIFilePane::OnForward()
{
    if (m_nHistoryPosition + 1 < int(m_history.size()))
        GoToHistory(m_nHistoryPosition + 1);
}

void CZUVIFilePane::OnUpdateForward(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nHistoryPosition + 1 < int(m_history.size()));
}

void CZUVIFilePane::OnRefresh()
{
    m_wndList.SetRedraw(FALSE);
    CString strSelected;
    // Remembered by path, because the index can change when the list is refilled. A selection of
    // several items is not restored.
    if (m_wndList.GetSelectedCount() == 1)
        m_wndList.GetItemPath(strSelected, m_wndList.GetNextItem(-1, LVNI_SELECTED));
    m_wndList.Refresh();
    if (HTREEITEM hSelected = m_wndTree.GetSelectedItem())
        m_wndTree.RefillExpandedItem(hSelected);
    m_wndBreadcrumb.RefreshItem(m_wndBreadcrumb.GetSelectedItem());
    for (int nItem = 0; !strSelected.IsEmpty() && nItem < m_wndList.GetItemCount(); ++nItem)
    {
        CString strPath;
        if (m_wndList.GetItemPath(strPath, nItem) && strPath == strSelected)
        {
            m_wndList.EnsureVisible(nItem, FALSE);
            m_wndList.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    }
    m_wndList.SetRedraw(TRUE);
    // Turning redraw on again does not repaint what changed in the meantime, so the whole list is
    // invalidated here.
    m_wndList.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    m_nItemToOpen = -1;
    OnPaneNotify(&m_wndList, -1, m_strCurrentFolder, TRUE);
}

int CZUVIFilePane::GetViewMode() const
{
    // Without a list window, or with a style missing from the table, the mode counts as details.
    // The result is therefore always a valid index into kViewStyles and modeCommands.
    if (m_wndList.GetSafeHwnd() == nullptr)
        return ViewDetails;
    const DWORD dwView = m_wndList.GetStyle() & LVS_TYPEMASK;
    const auto* pFound = std::find(std::begin(kViewStyles), std::end(kViewStyles), dwView);
    return pFound != std::end(kViewStyles) ? int(pFound - std::begin(kViewStyles)) : ViewDetails;
}

// nMode must be a ViewMode value: it indexes kViewStyles without a check and is also the image
// index of the view button.
void CZUVIFilePane::SetViewMode(int nMode)
{
    m_wndList.ModifyStyle(LVS_TYPEMASK, kViewStyles[nMode]);
    if (nMode == ViewDetails)
    {
        m_wndList.ModifyStyle(LVS_AUTOARRANGE, 0);
        // Changing to details reads the folder again, but only once the pane is set up and the
        // list shows one.
        if (m_bInitialised && m_wndList.GetCurrentItemIdList() != nullptr)
            OnRefresh();
    }
    else
    {
        m_wndList.ModifyStyle(0, LVS_AUTOARRANGE);
    }
    const int nView = m_wndToolBar.FindCommandIndex(ID_ZUVI_FILEDIALOG_VIEW);
    if (CZUVIToolbarButton* pButton = nView >= 0 ? m_wndToolBar.GetButton(nView) : nullptr)
    {
        pButton->SetImage(nMode);
        m_wndToolBar.InvalidateRect(pButton->Rect());
    }
}

void CZUVIFilePane::OnViewCommand(UINT nID)
{
    static const struct
    {
        UINT nID;
        int nMode;
    } commands[] = {{ID_ZUVI_FILEDIALOG_VIEW_LARGE, ViewLargeIcons},
                    {ID_ZUVI_FILEDIALOG_VIEW_DETAILS, ViewDetails},
                    {ID_ZUVI_FILEDIALOG_VIEW_SMALL, ViewSmallIcons},
                    {ID_ZUVI_FILEDIALOG_VIEW_LIST, ViewList}};
    // Choosing details while in details is skipped, since SetViewMode would read the whole folder
    // again for no change.
    for (const auto& command : commands)
        if (command.nID == nID && !(command.nMode == ViewDetails && GetViewMode() == ViewDetails))
            SetViewMode(command.nMode);
}

void CZUVIFilePane::OnUpdateViewCommand(CCmdUI* pCmdUI)
{
    // In ViewMode order, so that GetViewMode can index it; just one of the four commands gets the
    // radio mark.
    static const UINT modeCommands[] = {ID_ZUVI_FILEDIALOG_VIEW_LARGE, ID_ZUVI_FILEDIALOG_VIEW_DETAILS,
                                        ID_ZUVI_FILEDIALOG_VIEW_SMALL, ID_ZUVI_FILEDIALOG_VIEW_LIST};
    pCmdUI->SetRadio(modeCommands[GetViewMode()] == pCmdUI->m_nID);
}

// The button steps through large icons, details and small icons; only the menu offers the list.
void CZUVIFilePane::OnChangeView()
{
    // Modes 0, 1 and 2 lead to 1, 2 and 0. From the list, mode 3, (3 + 1) % 3 = 1 leads to
    // details.
    SetViewMode((GetViewMode() + 1) % 3);
}

void CZUVIFilePane::OnNewFolder()
{
    if (IsEditingLabel())
        return;
    CString strName = L"New folder";
    // Tries "New folder", then "New folder (1)" up to "New folder (99)". If only the first exists,
    // the second round finds "(1)" free and the loop ends; if all are taken, n reaches 100 and
    // nothing is created.
    for (int n = 1; n <= 100 && ::GetFileAttributesW(m_strCurrentFolder + strName) != INVALID_FILE_ATTRIBUTES; ++n)
    {
        if (n == 100)
            return;
        strName.Format(L"New folder (%d)", n);
    }
    // With older items still selected, the new folder would make the selection a multiple one, for
    // which ShowMultipleSelection sets m_nItemToOpen to -1, and no label edit would start below.
    if (m_ofn.Flags & OFN_ALLOWMULTISELECT)
        m_wndList.SetItemState(-1, 0, LVIS_SELECTED);
    m_wndList.CreateNewFolder(strName, nullptr, TRUE);
    // OnListItemChanged stores this index when a folder becomes selected. At -1 there is no item
    // whose label could be edited.
    if (m_nItemToOpen >= 0)
    {
        m_wndList.SetFocus();
        m_wndList.EditLabel(m_nItemToOpen);
    }
}

void CZUVIFilePane::OnTypeChange()
{
    // Reads the new choice into m_nFilterIndex, which the lines below depend on.
    UpdateData(TRUE);
    if (m_nFilterIndex >= 0 && m_nFilterIndex < int(m_filterPatterns.size()))
        m_wndList.SetFilter(m_filterPatterns[size_t(m_nFilterIndex)], TRUE);
    m_nItemToOpen = -1;
    OnPaneNotify(&m_wndList, -1, m_strCurrentFolder, TRUE);
}

void CZUVIFilePane::OnNameChange()
{
    UpdateData(TRUE);
    // The text now comes from the user, so the name remembered from the list no longer applies.
    m_strNameText.Empty();
}

// --- keyboard and tooltips ---

BOOL CZUVIFilePane::PreTranslateMessage(MSG* pMsg)
{
    const BOOL bKey = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    // While a label or the address is being edited, keys belong to that edit field, and none of
    // the shortcuts below may take them.
    if (!bKey || IsEditingLabel() || m_wndBreadcrumb.IsEditing())
        return CZUVIDialog::PreTranslateMessage(pMsg);
    const WPARAM nKey = pMsg->wParam;
    // Enter and Escape belong to the dialog around the pane: its default button and its Cancel.
    if (nKey == VK_RETURN || nKey == VK_ESCAPE)
        return FALSE;
    // GetKeyState returns a negative value while the key is held down.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    CWnd* pFocus = GetFocus();
    if (pMsg->message == WM_KEYDOWN)
    {
        // A shortcut handled in this chain returns TRUE and goes no further. The empty branch uses
        // that on purpose: in a tree view the numeric * would expand everything below the selected
        // item, which can mean reading a whole drive.
        if ((nKey == 78 || nKey == 110) && bCtrl && bShift)
            OnNewFolder();
        else if (nKey == VK_MULTIPLY && pFocus == &m_wndTree)
            ;
        else if (nKey == VK_F2 && pFocus == &m_wndList && m_wndList.GetSelectedCount() == 1)
            m_wndList.EditLabel(m_wndList.GetNextItem(-1, LVNI_SELECTED));
        else if (nKey == VK_F4)
            m_wndBreadcrumb.BeginAddressEditing();
        else if (nKey == VK_F5)
            OnRefresh();
        else if (nKey == VK_F7)
            OnChangeView();
        else
            return CZUVIDialog::PreTranslateMessage(pMsg);
        return TRUE;
    }
    // Only WM_SYSKEYDOWN gets this far, as sent for keys pressed with Alt: Alt+Left goes back,
    // Alt+Up to the parent folder and Alt+Right forward.
    if (nKey == VK_LEFT)
        OnBack();
    else if (nKey == VK_UP)
        OnUp();
    else if (nKey == VK_RIGHT)
        OnForward();
    else if (nKey == 68 || nKey == 100)
        m_wndBreadcrumb.BeginAddressEditing();
    else
        return CZUVIDialog::PreTranslateMessage(pMsg);
    return TRUE;
}

// The part after the last separator; a drive root keeps its text.
CString CZUVIFilePane::LastName(CString strFolder)
{
    // A closing separator would leave an empty last part, so "C:\data\" is cut to "C:\data". The
    // length test spares "C:\", whose backslash belongs to it.
    if (strFolder.GetLength() > 3 && (strFolder.Right(1) == L"\\" || strFolder.Right(1) == L"/"))
        strFolder.Delete(strFolder.GetLength() - 1);
    if (strFolder.GetLength() <= 3 && strFolder.Find(L':') == 1)
        return strFolder;
    // ReverseFind gives -1 when there is no separator, so a plain display name is returned whole
    // from position 0. For "C:\data" the separator is at 2 and the result is "data".
    const int nSeparator = std::max(strFolder.ReverseFind(L'\\'), strFolder.ReverseFind(L'/'));
    return strFolder.Mid(nSeparator + 1);
}

BOOL CZUVIFilePane::GetToolTipText(UINT nCommand, CString& strText) const
{
    UINT nFormat = 0;
    CString strFolder;
    if (nCommand == ID_ZUVI_FILEDIALOG_REFRESH)
    {
        nFormat = IDS_ZUVI_FILEDIALOG_REFRESH_FOLDER;
        strFolder = m_strCurrentFolder;
    }
    else if (nCommand == ID_ZUVI_FILEDIALOG_UP && m_wndList.GetCurrentItemIdList() != nullptr && !m_wndList.IsDesktop())
    {
        LPITEMIDLIST pidlParent = nullptr;
        // The parent's item ID list belongs to this method once the call succeeds, and is freed
        // below when the name has been read from it.
        if (g_pShellManager != nullptr &&
            g_pShellManager->GetParentItemList(m_wndList.GetCurrentItemIdList(), &pidlParent) >= 0)
        {
            strFolder = CZUVIShellManager::GetPath(pidlParent);
            // A parent such as the computer node has no file system path, so its display name is
            // used.
            if (strFolder.IsEmpty())
                strFolder = CZUVIShellManager::GetDisplayName(pidlParent);
            g_pShellManager->FreeItemList(pidlParent);
            nFormat = IDS_ZUVI_FILEDIALOG_UP_TO;
        }
    }
    else if (nCommand == ID_ZUVI_FILEDIALOG_BACK && m_nHistoryPosition > 0)
    {
        nFormat = IDS_ZUVI_FILEDIALOG_BACK_TO;
        strFolder = m_history[size_t(m_nHistoryPosition - 1)].strFolder;
    }
    else if (nCommand == ID_ZUVI_FILEDIALOG_FORWARD && m_nHistoryPosition + 1 < int(m_history.size()))
    {
        nFormat = IDS_ZUVI_FILEDIALOG_FORWARD_TO;
        strFolder = m_history[size_t(m_nHistoryPosition + 1)].strFolder;
    }
    // Still 0 for a command without a text of its own or without a target, such as Back at the
    // oldest entry; strText then stays as the caller passed it.
    if (nFormat != 0)
    {
        CZUVILocalResource libraryResources;
        CString strFormat;
        strFormat.LoadString(nFormat);
        // The format takes only the last part of the folder, which keeps the tip short:
        // "C:\data\docs\" appears as "docs".
        strText.Format(strFormat, LastName(strFolder).GetString());
    }
    return !strText.IsEmpty();
}
