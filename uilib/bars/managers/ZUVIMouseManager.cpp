/*
 * Maps view ids to the command a double click runs, and gives the user a page to edit that map.
 * The application registers its views with AddView; SetCommandForDblClick fills the assignments,
 * which Serialize archives and LoadState and SaveState move through the registry. Names and icons
 * are not archived, so AddView has to be called again in each run. The page keeps the chosen
 * view's id in m_nSelectedView and writes each choice straight into g_pMouseManager, so it has no
 * separate apply step.
 */
#include "uilib/bars/managers/ZUVIMouseManager.h"

#include "platform/mfc/MfcArchive.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include <algorithm>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CZUVIMouseManager, CObject, 1)

CZUVIMouseManager* g_pMouseManager = nullptr;

namespace
{
constexpr LPCTSTR kMouseManagerValue = L"Mouse";
}

CZUVIMouseManager::CZUVIMouseManager()
{
    g_pMouseManager = this;
}

CZUVIMouseManager::~CZUVIMouseManager()
{
    // The global pointer belongs to the manager constructed last, so an earlier one going away
    // must not clear it.
    if (g_pMouseManager == this)
        g_pMouseManager = nullptr;
}

void CZUVIMouseManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << int(m_dblClickCommands.GetCount());
        for (POSITION pos = m_dblClickCommands.GetStartPosition(); pos != nullptr;)
        {
            int nViewID = 0;
            UINT nCommandID = 0;
            m_dblClickCommands.GetNextAssoc(pos, nViewID, nCommandID);
            ar << nViewID << nCommandID;
        }
        return;
    }
    // Read whole before anything changes: an archive that ends early throws out of here.
    int nCount = 0;
    ar >> nCount;
    std::vector<std::pair<int, UINT>> entries;
    for (int i = 0; i < nCount; ++i)
    {
        int nViewID = 0;
        UINT nCommandID = 0;
        ar >> nViewID >> nCommandID;
        entries.emplace_back(nViewID, nCommandID);
    }
    // The assignments read replace the current ones entirely; a view id that occurs twice ends
    // with the command read last.
    m_dblClickCommands.RemoveAll();
    for (const auto& entry : entries)
        m_dblClickCommands.SetAt(entry.first, entry.second);
}

void CZUVIMouseManager::AddView(int nViewID, LPCTSTR lpszName, UINT uiIconID)
{
    m_viewsByName[lpszName] = nViewID;
    // Icons hang on the id, not the name: two names registered with one id share the icon given
    // last.
    m_viewIcons.SetAt(nViewID, uiIconID);
}

UINT CZUVIMouseManager::GetDoubleClickCommand(int nViewID) const
{
    UINT nCommandID = 0;
    // Lookup leaves the variable as it was when the key is absent, so the 0 set above is the
    // answer for a view without a command.
    m_dblClickCommands.Lookup(nViewID, nCommandID);
    return nCommandID;
}

UINT CZUVIMouseManager::GetViewIcon(int nViewID) const
{
    UINT uiIconID = 0;
    m_viewIcons.Lookup(nViewID, uiIconID);
    return uiIconID;
}

int CZUVIMouseManager::GetViewIdByName(LPCTSTR lpszName) const
{
    const auto found = m_viewsByName.find(lpszName);
    return found != m_viewsByName.end() ? found->second : -1;
}

void CZUVIMouseManager::GetViewNames(CStringList& names) const
{
    names.RemoveAll();
    for (const auto& view : m_viewsByName)
        names.AddTail(view.first);
}

void CZUVIMouseManager::SetCommandForDblClick(int nViewID, UINT nCommandID)
{
    // Removing the entry instead of storing 0 keeps unassigned views out of the archive and its
    // count.
    if (nCommandID == 0)
        m_dblClickCommands.RemoveKey(nViewID);
    else
        m_dblClickCommands.SetAt(nViewID, nCommandID);
}

BOOL CZUVIMouseManager::LoadState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(BuildRegistrySectionPath(L"RUZMouseManager", lpszProfileName)) &&
           registry.ReadObject(kMouseManagerValue, *this);
}

BOOL CZUVIMouseManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(BuildRegistrySectionPath(L"RUZMouseManager", lpszProfileName)) &&
           registry.WriteObject(kMouseManagerValue, *this);
}

// --- the Mouse page -----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CZUVIMousePage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIMousePage, CZUVIPropertyPage)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ZUVI_MOUSE_VIEWS, &CZUVIMousePage::OnViewChanged)
ON_BN_CLICKED(IDC_ZUVI_MOUSE_NO_COMMAND, &CZUVIMousePage::OnNoCommand)
ON_BN_CLICKED(IDC_ZUVI_MOUSE_COMMAND, &CZUVIMousePage::OnAssociate)
ON_LBN_SELCHANGE(IDC_ZUVI_MOUSE_COMMANDS, &CZUVIMousePage::OnSelChangeCommand)
END_MESSAGE_MAP()

CZUVIMousePage::CZUVIMousePage() : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_MOUSE) {}

void CZUVIMousePage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_MOUSE_VIEWS, m_wndViews);
    DDX_Control(pDX, IDC_ZUVI_MOUSE_COMMANDS, m_wndCommands);
    DDX_Control(pDX, IDC_ZUVI_KEY_DESCRIPTION, m_wndDescription);
    // The description is bound both as a control, which can be disabled, and as text, so a new
    // m_strDescription shows only after UpdateData(FALSE).
    DDX_Text(pDX, IDC_ZUVI_KEY_DESCRIPTION, m_strDescription);
}

BOOL CZUVIMousePage::OnInitDialog()
{
    // The base call runs the data exchange that attaches the controls; the lists can't be filled
    // before it.
    CZUVIPropertyPage::OnInitDialog();
    FillViewList();
    if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent()))
        pSheet->FillAllCommandsList(m_wndCommands);
    if (m_wndViews.GetItemCount() > 0)
    {
        // Selecting the first item makes the list send LVN_ITEMCHANGED, and OnViewChanged then
        // shows its command; an empty list sends nothing, hence the direct call below.
        m_wndViews.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_wndViews.EnsureVisible(0, FALSE);
    }
    else
    {
        ShowViewCommand();
    }
    return TRUE;
}

void CZUVIMousePage::FillViewList()
{
    CStringList names;
    if (g_pMouseManager != nullptr)
        g_pMouseManager->GetViewNames(names);
    const CSize sizeIcon(ZUVIGlobalData.smallIconSize[0], ZUVIGlobalData.smallIconSize[1]);
    m_viewImages.Create(sizeIcon.cx, sizeIcon.cy, ILC_COLOR32 | ILC_MASK, 0, int(names.GetCount()));
    m_wndViews.SetImageList(&m_viewImages, LVSIL_SMALL);
    CRect rectList;
    m_wndViews.GetClientRect(rectList);
    m_wndViews.InsertColumn(0, L"", LVCFMT_LEFT, rectList.Width() - 1);

    int nWidestName = 0;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
    {
        const CString strName = names.GetNext(pos);
        const int nViewID = g_pMouseManager->GetViewIdByName(strName);
        // In order of name, whatever the order of registration.
        int nPlace = 0;
        while (nPlace < m_wndViews.GetItemCount() && m_wndViews.GetItemText(nPlace, 0).Compare(strName) <= 0)
            ++nPlace;
        int nImage = -1;
        if (const UINT uiIcon = g_pMouseManager->GetViewIcon(nViewID))
        {
            if (HICON hIcon = HICON(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiIcon), IMAGE_ICON,
                                                 sizeIcon.cx, sizeIcon.cy, 0)))
            {
                // The image list keeps its own copy, so the loaded icon can be destroyed at once.
                nImage = m_viewImages.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
        }
        const int nItem = m_wndViews.InsertItem(nPlace, strName, nImage);
        // OnViewChanged reads the id back from here, so the row's place in the list doesn't
        // matter.
        m_wndViews.SetItemData(nItem, DWORD_PTR(nViewID));
        nWidestName =
            std::max(nWidestName, int(m_wndViews.SendMessage(LVM_GETSTRINGWIDTHW, 0, LPARAM(LPCTSTR(strName)))));
    }
    // Room for the icon, the widest name and 10 pixels more: a 16-pixel icon and an 80-pixel name
    // give a column of 106.
    if (m_wndViews.GetItemCount() > 0)
        m_wndViews.SetColumnWidth(0, sizeIcon.cx + nWidestName + 10);
}

void CZUVIMousePage::OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pChange = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if ((pChange->uChanged & LVIF_STATE) == 0)
        return;
    // Moving the selection sends separate notifications for the item left and the item entered, so
    // the list itself is asked what is selected. In between, the answer can be none, which gives
    // -1. View ids must not be negative, because the page takes a negative one for no selection.
    const int nItem = m_wndViews.GetNextItem(-1, LVNI_SELECTED);
    m_nSelectedView = nItem >= 0 ? int(m_wndViews.GetItemData(nItem)) : -1;
    ShowViewCommand();
}

void CZUVIMousePage::ShowViewCommand()
{
    const UINT nCommandID = g_pMouseManager != nullptr && m_nSelectedView >= 0
                                ? g_pMouseManager->GetDoubleClickCommand(m_nSelectedView)
                                : 0;
    CheckDlgButton(IDC_ZUVI_MOUSE_COMMAND, nCommandID != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ZUVI_MOUSE_NO_COMMAND, nCommandID != 0 ? BST_UNCHECKED : BST_CHECKED);
    EnableCommandList(nCommandID != 0);
    m_strDescription = CommandPrompt(nCommandID);
    int nEntry = -1;
    // Stops at the first entry carrying the command. With command 0, or one not in the list,
    // nEntry stays -1, and SetCurSel(-1) clears the selection.
    for (int i = 0; nCommandID != 0 && i < m_wndCommands.GetCount() && nEntry < 0; ++i)
        nEntry = m_wndCommands.GetItemData(i) == nCommandID ? i : -1;
    m_wndCommands.SetCurSel(nEntry);
    if (nEntry >= 0)
        m_wndCommands.SetTopIndex(nEntry);
    UpdateData(FALSE);
}

void CZUVIMousePage::EnableCommandList(BOOL bEnable)
{
    m_wndCommands.EnableWindow(bEnable);
    m_wndDescription.EnableWindow(bEnable);
}

CString CZUVIMousePage::CommandPrompt(UINT nCommandID) const
{
    CString strPrompt;
    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
    // The prompt is the frame's message text for the command; without a sheet, frame or command it
    // stays empty.
    CFrameWnd* pFrame = pSheet != nullptr ? pSheet->GetParentFrame() : nullptr;
    if (pFrame != nullptr && nCommandID != 0)
        pFrame->GetMessageString(nCommandID, strPrompt);
    return strPrompt;
}

void CZUVIMousePage::OnNoCommand()
{
    if (g_pMouseManager != nullptr && m_nSelectedView >= 0)
        g_pMouseManager->SetCommandForDblClick(m_nSelectedView, 0);
    // Setting the selection from code sends no LBN_SELCHANGE, so OnSelChangeCommand does not run
    // here.
    m_wndCommands.SetCurSel(-1);
    m_strDescription.Empty();
    UpdateData(FALSE);
    EnableCommandList(FALSE);
}

void CZUVIMousePage::OnAssociate()
{
    EnableCommandList(TRUE);
    if (m_nSelectedView < 0 || g_pMouseManager == nullptr)
    {
        ::MessageBeep(MB_OK);
        return;
    }
    // The view has no command until one is chosen in the list.
    g_pMouseManager->SetCommandForDblClick(m_nSelectedView, 0);
}

void CZUVIMousePage::OnSelChangeCommand()
{
    // GetCurSel gives a negative value when nothing is selected; that case, like a missing view,
    // only beeps.
    const int nEntry = m_wndCommands.GetCurSel();
    if (m_nSelectedView < 0 || g_pMouseManager == nullptr || nEntry < 0)
    {
        ::MessageBeep(MB_OK);
        return;
    }
    const UINT nCommandID = UINT(m_wndCommands.GetItemData(nEntry));
    g_pMouseManager->SetCommandForDblClick(m_nSelectedView, nCommandID);
    m_strDescription = CommandPrompt(nCommandID);
    UpdateData(FALSE);
}
