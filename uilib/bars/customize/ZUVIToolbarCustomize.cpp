/*
 * Builds the customization sheet for one frame and, while its window lives, holds that frame in
 * customize mode. The constructor creates the pages and then the command catalogue, in which menu
 * walks and single additions all pass through AddCommandButton; that method filters, names, merges
 * and copies a button before mirroring it in the "All Commands" list. The pages' list controls
 * receive raw pointers into these lists, so the catalogue has to outlive them. CreateSheetWindow
 * enters customize mode once the window exists, and PostNcDestroy leaves it and deletes the sheet,
 * so CloseSheet must be followed by no member access.
 */
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVICustomizePage.h"
#include "uilib/bars/customize/ZUVIImageEditDlg.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/customize/ZUVIKeyboardPage.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/customize/ZUVIMenuPage.h"
#include "uilib/bars/managers/ZUVIMouseManager.h"
#include "uilib/bars/customize/ZUVIOptionsPage.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/customize/ZUVIToolbarsPage.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/customize/ZUVIToolsPage.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

IMPLEMENT_DYNAMIC(CZUVIToolbarCustomize, CZUVIPropertySheet)

CZUVIToolbarCustomize* CZUVIToolbarCustomize::s_pOpenSheet = nullptr;

BEGIN_MESSAGE_MAP(CZUVIToolbarCustomize, CZUVIPropertySheet)
ON_WM_CREATE()
ON_WM_HELPINFO()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
// Yields an empty string when the id has no string, because str starts empty and the result of
// LoadString is not checked.
CString LoadLibraryString(UINT nID)
{
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(nID);
    return str;
}

// Help ids of the pages' controls: each control id plus this offset.
constexpr DWORD kCustomizeHelpIdOffset = 0x41000;
// The platform's window-arrangement commands (cascade, tile, arrange and their kin).
constexpr UINT kFirstWindowCommand = 0xE130;
constexpr UINT kLastWindowCommand = 0xE13F;
}  // namespace

// The order of steps matters: pages are created before AddPages adds them, and the "All Commands"
// name is loaded before the first button is catalogued. The customize, toolbars, keyboard, menu
// and mouse pages are created even if AddPages then leaves some of them out, so later calls on
// them need no null test.
CZUVIToolbarCustomize::CZUVIToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags,
                                             const CList<CRuntimeClass*, CRuntimeClass*>* plistCustomPages)
    : CZUVIPropertySheet(L"", pWndParentFrame), m_pParentFrame(pWndParentFrame), m_bAutoSetFromMenus(bAutoSetFromMenus),
      m_uiFlags(uiFlags), m_bKeepAmpersands((uiFlags & OptionKeepAmpersands) != 0)
{
    // The caller passes classes, not pages. The objects made here belong to the sheet and are
    // deleted in its destructor; a class that yields no property page is skipped.
    if (plistCustomPages != nullptr)
    {
        for (POSITION pos = plistCustomPages->GetHeadPosition(); pos != nullptr;)
        {
            if (auto* pPage = CREATE_OBJECT_OF_KIND(CPropertyPage, plistCustomPages->GetNext(pos)))
                m_customPages.AddTail(pPage);
        }
    }
    if (!CZUVIVisualManager::GetCurrentManager()->IsCustomizeDialogOptionShown())
        m_uiFlags &= ~OptionLook2000;

    // FrameMenuBar depends on m_pParentFrame alone, which the initializer list has already set. A
    // frame that is not a library frame gives FALSE here and leaves m_uiExcludedCommand at 0,
    // meaning nothing is excluded.
    const BOOL bMenuBar = FrameMenuBar() != nullptr;
    // The frame's bars placeholder stands for a list built at run time, not for a command.
    if (const CZUVIFrameImpl* pImpl = FrameImpl())
        m_uiExcludedCommand = pImpl->GetBarsMenuCommand();
    m_pCustomizePage = std::make_unique<CZUVICustomizePage>();
    m_pToolbarsPage = std::make_unique<CZUVIToolbarsPage>(m_pParentFrame);
    m_pKeyboardPage = std::make_unique<CZUVIKeyboardPage>(m_pParentFrame, m_bAutoSetFromMenus);
    m_pMenuPage = std::make_unique<CZUVIMenuPage>(m_pParentFrame, m_bAutoSetFromMenus);
    m_pMousePage = std::make_unique<CZUVIMousePage>();
    AddPages(bMenuBar);

    SetTitle(LoadLibraryString(IDS_ZUVI_CUSTOMIZE));
    // This name is the key of the catch-all list. CategoryList and AddCommandButton compare
    // category names with it, so it must be set before anything is catalogued; otherwise the list
    // would be filed under a different key and show up as an ordinary category.
    m_strAllCommands = LoadLibraryString(IDS_ZUVI_ALL_COMMANDS);
    m_pCustomizePage->SetAllCommandsName(m_strAllCommands);
    m_pKeyboardPage->SetAllCommandsCategory(m_strAllCommands);

    if (m_bAutoSetFromMenus)
        CollectFrameMenuCommands();

    // The new-menu entry gets a category named like itself, and AddCommandButton carries it into
    // "All Commands" as well.
    const CString strNewMenu = LoadLibraryString(IDS_ZUVI_NEW_MENU);
    CZUVIToolbarMenuButton newMenuButton;
    newMenuButton.m_strText = strNewMenu;
    AddCommandButton(strNewMenu, newMenuButton);
}

CZUVIToolbarCustomize::~CZUVIToolbarCustomize()
{
    // The catalogue lists and m_customPages hold plain pointers and do not delete what they point
    // to, so both are emptied by hand. The built-in pages are unique_ptr members and go after this
    // body has run.
    DeleteCatalogue();
    while (!m_customPages.IsEmpty())
        delete m_customPages.RemoveHead();
}

// Deletes the button copies before the map drops the lists. Pointers to lists that were stored as
// item data in combo and list boxes are dangling afterwards.
void CZUVIToolbarCustomize::DeleteCatalogue()
{
    for (auto& [strCategory, pList] : m_catalogue)
    {
        while (!pList->IsEmpty())
            delete pList->RemoveHead();
    }
    m_catalogue.clear();
}

// Fixes the tab order: built-in pages first, then the caller's pages, with the options page last.
// A page whose manager is absent is not added, since it would have nothing to edit.
void CZUVIToolbarCustomize::AddPages(BOOL bMenuBar)
{
    AddPage(m_pCustomizePage.get());
    AddPage(m_pToolbarsPage.get());
    if ((m_uiFlags & OptionNoTools) == 0)
    {
        // The page object exists unless OptionNoTools is set, even when no tools manager is there
        // to justify adding it. GetToolsPage can therefore return a page that is not in the sheet,
        // which is why CloseSheet tests the manager too.
        m_pToolsPage = std::make_unique<CZUVIToolsPage>();
        if (g_pUserToolsManager != nullptr)
            AddPage(m_pToolsPage.get());
    }
    // The keyboard page needs an accelerator table on the frame as well as the manager, so a frame
    // without one gets no keyboard tab.
    if (g_pKeyboardManager != nullptr && m_pParentFrame != nullptr && m_pParentFrame->m_hAccelTable != nullptr)
        AddPage(m_pKeyboardPage.get());
    if (g_pContextMenuManager != nullptr || bMenuBar)
        AddPage(m_pMenuPage.get());
    if (g_pMouseManager != nullptr)
        AddPage(m_pMousePage.get());
    for (POSITION pos = m_customPages.GetHeadPosition(); pos != nullptr;)
        AddPage(m_customPages.GetNext(pos));
    m_pOptionsPage = std::make_unique<CZUVIOptionsPage>(bMenuBar);
    AddPage(m_pOptionsPage.get());
}

// ---------------------------------------------------------------------------------------------
// Command catalogue

CZUVIToolbarCustomize::ButtonList& CZUVIToolbarCustomize::CategoryList(LPCTSTR lpszCategory)
{
    auto& pList = m_catalogue[lpszCategory];
    if (pList == nullptr)
    {
        pList = std::make_unique<ButtonList>();
        if (m_strAllCommands != lpszCategory)
            m_categoryOrder.AddTail(lpszCategory);
    }
    return *pList;
}

const CZUVIToolbarCustomize::ButtonList* CZUVIToolbarCustomize::GetCategoryButtons(LPCTSTR lpszCategory) const
{
    const auto found = m_catalogue.find(lpszCategory);
    return found == m_catalogue.end() ? nullptr : found->second.get();
}

// Picks the label in this order: the user tool's own label, the button's text, then the command's
// prompt. For example "&Open...\tCtrl+O" becomes "Open...", and a button without text whose prompt
// is "Open a file\nOpen" becomes "Open". An empty result tells AddCommandButton to leave the
// button out.
CString CZUVIToolbarCustomize::CatalogueText(const CZUVIToolbarButton& button, BOOL& bUserTool) const
{
    bUserTool = FALSE;
    // The test against 0 is needed because 0 means that no command is excluded; without it,
    // buttons with id 0 would be rejected here whenever the frame has no such command.
    if ((m_uiExcludedCommand != 0 && button.m_nID == m_uiExcludedCommand) || !button.CanBeStored() ||
        !CZUVIToolBar::IsCommandPermitted(button.m_nID))
        return CString();

    CString strText = button.m_strText;
    strText.Trim();
    if (const CZUVIUserTool* pTool =
            g_pUserToolsManager != nullptr ? g_pUserToolsManager->FindTool(button.m_nID) : nullptr)
    {
        strText = pTool->m_strLabel;
        bUserTool = TRUE;
    }

    if (strText.IsEmpty())
    {
        // A command without a label is named by its prompt's second line, as menus and tips are.
        CString strPrompt;
        if (strPrompt.LoadString(button.m_nID))
        {
            const int nLineBreak = strPrompt.Find(L'\n');
            if (nLineBreak >= 0)
                strText = strPrompt.Mid(nLineBreak + 1);
        }
        return strText;
    }
    if (!m_bKeepAmpersands)
        strText.Remove(L'&');
    const int nTab = strText.Find(L'\t');
    return nTab >= 0 ? strText.Left(nTab) : strText;
}

// Popups share the id UINT(-1), so an id match would fold all of them into one entry; they are
// compared by text instead. Ordinary commands are compared by id alone, so the same command met
// again under another label keeps the label it was first listed with.
BOOL CZUVIToolbarCustomize::MergeDuplicate(ButtonList& list, const CZUVIToolbarButton& button, const CString& strText)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        auto* pEntry = static_cast<CZUVIToolbarButton*>(list.GetNext(pos));
        const BOOL bSameCommand = button.m_nID != UINT(-1) && pEntry->m_nID == button.m_nID;
        const BOOL bSamePopup =
            button.m_nID == UINT(-1) && pEntry->m_nID == UINT(-1) && pEntry->m_strText == button.m_strText;
        if (bSameCommand || bSamePopup)
        {
            if (pEntry->m_strText.IsEmpty())
                pEntry->m_strText = strText;
            return TRUE;
        }
    }
    return FALSE;
}

// Stores a private copy, so the caller's button may be a temporary. A button that is filtered out,
// or that already stands in the category, adds nothing.
void CZUVIToolbarCustomize::AddCommandButton(LPCTSTR lpszCategory, const CZUVIToolbarButton& button, int iInsertBefore)
{
    BOOL bUserTool = FALSE;
    const CString strText = CatalogueText(button, bUserTool);
    if (strText.IsEmpty())
        return;

    // Has to be read before CategoryList, which creates a missing category. A list created just
    // now is empty and needs no search for duplicates.
    const BOOL bCategoryExists = m_catalogue.find(lpszCategory) != m_catalogue.end();
    ButtonList& list = CategoryList(lpszCategory);
    if (bCategoryExists && MergeDuplicate(list, button, strText))
        return;

    // Creating from the button's runtime class keeps the derived type, so a menu button stays a
    // menu button in the catalogue instead of being cut down to a plain one.
    auto* pCopy = CREATE_OBJECT_OF_KIND(CZUVIToolbarButton, button.GetRuntimeClass());
    if (pCopy == nullptr)
        return;
    pCopy->CopyFrom(button);
    pCopy->m_strText = strText;
    if (bUserTool)
        pCopy->SetImage(0);

    POSITION posBefore = iInsertBefore < 0 ? nullptr : list.FindIndex(iInsertBefore);
    if (posBefore != nullptr)
        list.InsertBefore(posBefore, pCopy);
    else
        list.AddTail(pCopy);

    // The recursion goes one level deep, because the nested call arrives with the "All Commands"
    // name and fails this test. It passes the original button, so the second list owns a copy of
    // its own and the two can be deleted independently. The insert position is not passed on: "All
    // Commands" is appended to.
    if (m_strAllCommands != lpszCategory)
        AddCommandButton(m_strAllCommands, button);
    pCopy->SyncWithCommandButtons();
}

// Walks a menu depth first. With m_bAutoSetFromMenus the title of a top-level popup becomes the
// category for everything below it, while lpszPath gathers the titles passed on the way down. A
// null category means that the walk is still at the top level or that categories are not wanted.
void CZUVIToolbarCustomize::CollectMenuCommands(HMENU hMenu, BOOL bAddPopups, LPCTSTR lpszCategory, LPCTSTR lpszPath)
{
    if (hMenu == nullptr)
        return;
    BOOL bWindowMenu = FALSE;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++)
    {
        WCHAR szItem[1025] = {};
        ::GetMenuStringW(hMenu, UINT(i), szItem, 1024, MF_BYPOSITION);
        CString strItem = szItem;
        if (!m_bKeepAmpersands)
            strItem.Remove(L'&');

        // GetMenuItemID returns 0 for a separator, which is skipped, and UINT(-1) for an item that
        // opens a sub-menu, which is handled by recursion below.
        const UINT uiCmd = ::GetMenuItemID(hMenu, i);
        if (uiCmd == 0 || uiCmd == ZUVIGetAppReservedCommandId())
            continue;
        if (uiCmd == UINT(-1))
        {
            HMENU hSubMenu = ::GetSubMenu(hMenu, i);
            // A sub-menu that can be torn off carries its bar id in front of its text.
            const UINT uiTearOffId = g_pTearOffIdPool != nullptr ? CZUVITearOffIdPool::DecodeMenuText(strItem) : 0;
            // Without automatic categories the walk still descends, but with null category and
            // path, so the commands land in "All Commands" under their plain text and the popups
            // themselves are not entered.
            if (!m_bAutoSetFromMenus)
            {
                CollectMenuCommands(hSubMenu, bAddPopups, nullptr, nullptr);
                continue;
            }
            // Only the top level names a category; deeper levels inherit it. For File > Recent >
            // Clear, the command goes into category "File" with path "FileRecent". Ampersands are
            // removed from the category name even under OptionKeepAmpersands, so "&File" and
            // "File" share one list.
            CString strCategory = lpszCategory != nullptr ? CString(lpszCategory) : strItem;
            if (lpszCategory == nullptr)
                strCategory.Remove(L'&');
            if (bAddPopups)
            {
                CZUVIToolbarMenuButton popupButton(UINT(-1), hSubMenu, -1, strItem);
                popupButton.SetTearOffId(uiTearOffId);
                AddCommandButton(strCategory, popupButton);
            }
            const CString strPath = CString(lpszPath != nullptr ? lpszPath : L"") + strItem;
            CollectMenuCommands(hSubMenu, bAddPopups, strCategory, strPath);
            continue;
        }
        // Only notes that this is the window menu; the item itself is still added below. Waiting
        // until the loop ends puts the window-selection command after the menu's own items and
        // adds it once, however many arranging commands were met.
        if (bAddPopups && uiCmd >= kFirstWindowCommand && uiCmd <= kLastWindowCommand)
            bWindowMenu = TRUE;
        // The tools entry is a placeholder, so the user's current tools are listed in its place.
        if (lpszCategory != nullptr && g_pUserToolsManager != nullptr &&
            uiCmd == g_pUserToolsManager->GetToolsEntryCmd())
        {
            AddUserToolButtons(lpszCategory);
            continue;
        }
        AddMenuCommand(strItem, uiCmd, lpszCategory, lpszPath);
    }
    if (bWindowMenu && lpszCategory != nullptr)
        AddWindowsDialogCommand(lpszCategory);
}

// The MDI frame's own window-selection command joins the menu that arranges the windows.
void CZUVIToolbarCustomize::AddWindowsDialogCommand(LPCTSTR lpszCategory)
{
    const auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pParentFrame);
    if (pMDIFrame == nullptr || pMDIFrame->GetWindowsCommand() == 0 || pMDIFrame->GetWindowsCommandText().IsEmpty())
        return;
    const CZUVIToolbarButton button(pMDIFrame->GetWindowsCommand(), -1, pMDIFrame->GetWindowsCommandText());
    AddCommandButton(lpszCategory, button);
}

void CZUVIToolbarCustomize::AddMenuCommand(const CString& strItem, UINT uiCmd, LPCTSTR lpszCategory, LPCTSTR lpszPath)
{
    CZUVIToolbarButton button(uiCmd, -1, strItem);
    if (lpszPath != nullptr)
    {
        // "File" + "Open File...\tCtrl+O" is listed as "FileOpenFile...".
        CString strLabel = CString(lpszPath) + strItem;
        const int nTab = strLabel.Find(L'\t');
        if (nTab >= 0)
            strLabel = strLabel.Left(nTab);
        // Capitals are set before the spaces go, since the spaces mark where words begin: "File" +
        // "Print setup" turns into "FilePrint Setup" and then "FilePrintSetup". The bound i + 1
        // keeps a trailing space from writing past the end. CharUpperW converts a single character
        // when it is passed in the low word with the high word zero, hence the casts.
        for (int i = 0; i + 1 < strLabel.GetLength(); i++)
        {
            if (strLabel[i] == L' ')
                strLabel.SetAt(i + 1,
                               WCHAR(UINT_PTR(::CharUpperW(reinterpret_cast<LPWSTR>(UINT_PTR(strLabel[i + 1]))))));
        }
        strLabel.Remove(L' ');
        button.m_strTextCustom = strLabel;
    }
    AddCommandButton(lpszCategory != nullptr ? lpszCategory : LPCTSTR(m_strAllCommands), button);
}

// Passes FALSE for popups, so only commands are collected, and AddWindowsDialogCommand is not
// reached from here. Menus shared between document types and the frame cause no repeats, because
// AddCommandButton merges a command already in the category.
void CZUVIToolbarCustomize::CollectFrameMenuCommands()
{
    // Every document type's menu first, then the frame's own.
    const CWinApp* pApp = AfxGetApp();
    for (POSITION pos = pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : nullptr; pos != nullptr;)
    {
        const auto* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
        if (pTemplate != nullptr && pTemplate->m_hMenuShared != nullptr)
            CollectMenuCommands(pTemplate->m_hMenuShared, FALSE, nullptr, nullptr);
    }
    if (m_pParentFrame == nullptr)
        return;
    HMENU hMenu = ::GetMenu(m_pParentFrame->GetSafeHwnd());
    // A frame whose menu bar took its menu over keeps it as the bar's default menu.
    if (hMenu == nullptr && FrameMenuBar() != nullptr)
        hMenu = FrameMenuBar()->GetDefaultMenu();
    CollectMenuCommands(hMenu, FALSE, nullptr, nullptr);
}

CZUVIFrameImpl* CZUVIToolbarCustomize::FrameImpl() const
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, m_pParentFrame))
        return &pFrame->GetFrameImpl();
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pParentFrame))
        return &pFrame->GetFrameImpl();
    return nullptr;
}

// In-place frames are tried first because FrameImpl does not recognize them and would answer null.
CZUVIDockManager* CZUVIToolbarCustomize::FrameDockManager() const
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIOleIPFrameWnd, m_pParentFrame))
        return pFrame->GetDockManager();
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIOleDocIPFrameWnd, m_pParentFrame))
        return pFrame->GetDockManager();
    const CZUVIFrameImpl* pImpl = FrameImpl();
    return pImpl != nullptr ? pImpl->GetDockManager() : nullptr;
}

CZUVIMenuBar* CZUVIToolbarCustomize::FrameMenuBar() const
{
    const CZUVIFrameImpl* pImpl = FrameImpl();
    return pImpl != nullptr ? pImpl->GetMenuBar() : nullptr;
}

void CZUVIToolbarCustomize::AddUserToolButtons(LPCTSTR lpszCategory)
{
    if (g_pUserToolsManager == nullptr)
        return;
    const CObList& tools = g_pUserToolsManager->GetUserTools();
    for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pTool = static_cast<const CZUVIUserTool*>(tools.GetNext(pos));
        CZUVIToolbarButton button(pTool->m_uiCmdId, 0, pTool->m_strLabel);
        AddCommandButton(lpszCategory, button);
    }
}

// Searches "All Commands" because AddCommandButton mirrors entries of every other category there.
// strText is left untouched when the id is not found.
BOOL CZUVIToolbarCustomize::FindCommandText(UINT uiCmd, CString& strText) const
{
    if (const ButtonList* pList = GetCategoryButtons(m_strAllCommands))
    {
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            const auto* pEntry = static_cast<const CZUVIToolbarButton*>(pList->GetNext(pos));
            if (pEntry->m_nID == uiCmd)
            {
                strText = pEntry->m_strText;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Compares the whole text with case, against the cleaned label that the catalogue stores. pList
// must not be null.
int CZUVIToolbarCustomize::CountButtonsWithText(LPCTSTR lpszText, const ButtonList* pList)
{
    int nCount = 0;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
    {
        if (static_cast<const CZUVIToolbarButton*>(pList->GetNext(pos))->m_strText == lpszText)
            nCount++;
    }
    return nCount;
}

namespace
{
// Ids 0 and UINT(-1) do not count as commands, so a category made up only of popups is treated as
// empty.
BOOL HoldsCommands(const CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        const UINT uiCmd = static_cast<const CZUVIToolbarButton*>(list.GetNext(pos))->m_nID;
        if (uiCmd != 0 && uiCmd != UINT(-1))
            return TRUE;
    }
    return FALSE;
}

// Category names in order, each with its list, "All Commands" last; empty ones when asked for.
template <typename Add>
void ListCategories(const CList<CString, LPCTSTR>& order, const CString& strAllCommands,
                    const std::map<CString, std::unique_ptr<CObList>>& catalogue, BOOL bIncludeEmpty, Add add)
{
    for (POSITION pos = order.GetHeadPosition(); pos != nullptr;)
    {
        const CString& strCategory = order.GetNext(pos);
        const auto found = catalogue.find(strCategory);
        if (found != catalogue.end() && (bIncludeEmpty || HoldsCommands(*found->second)))
            add(strCategory, found->second.get());
    }
    // "All Commands" is missing from the order list by design and is added here, even if it holds
    // no commands and empty categories were not asked for.
    const auto found = catalogue.find(strAllCommands);
    if (found != catalogue.end())
        add(strAllCommands, found->second.get());
}
}  // namespace

void CZUVIToolbarCustomize::ListCategoriesInCombo(CComboBox& wndCombo, BOOL bIncludeEmpty) const
{
    // AddString returns the index the item really got, which in a sorted control need not be the
    // last one, so the item data is set through that index. The stored pointer still belongs to
    // the catalogue; the control's user must not delete it.
    ListCategories(m_categoryOrder, m_strAllCommands, m_catalogue, bIncludeEmpty,
                   [&wndCombo](const CString& strCategory, CObList* pList)
                   { wndCombo.SetItemData(wndCombo.AddString(strCategory), DWORD_PTR(pList)); });
}

void CZUVIToolbarCustomize::ListCategoriesInListBox(CListBox& wndList, BOOL bIncludeEmpty) const
{
    ListCategories(m_categoryOrder, m_strAllCommands, m_catalogue, bIncludeEmpty,
                   [&wndList](const CString& strCategory, CObList* pList)
                   { wndList.SetItemData(wndList.AddString(strCategory), DWORD_PTR(pList)); });
}

// Here the item data is the command id, unlike the category lists, where it is a list pointer. The
// path-qualified name is preferred because it tells apart equal labels from different menus.
void CZUVIToolbarCustomize::FillAllCommandsList(CListBox& wndListOfCommands) const
{
    wndListOfCommands.ResetContent();
    const ButtonList* pList = GetCategoryButtons(m_strAllCommands);
    if (pList == nullptr)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
    {
        const auto* pEntry = static_cast<const CZUVIToolbarButton*>(pList->GetNext(pos));
        const CString& strName = pEntry->m_strTextCustom.IsEmpty() ? pEntry->m_strText : pEntry->m_strTextCustom;
        wndListOfCommands.SetItemData(wndListOfCommands.AddString(strName), DWORD_PTR(pEntry->m_nID));
    }
}

void CZUVIToolbarCustomize::EnableUserToolbars(BOOL bEnable)
{
    m_pToolbarsPage->EnableUserToolbars(bEnable);
}

void CZUVIToolbarCustomize::UpdateToolBarCheck(CZUVIToolBar* pToolBar, BOOL bShown)
{
    m_pToolbarsPage->ShowToolBar(pToolBar, bShown);
}

// ---------------------------------------------------------------------------------------------
// Customization mode

namespace
{
// Bars must keep receiving the mouse so that buttons can be dragged on them. Library bars are
// recognized through their permanent window object; the class names catch native toolbars and
// rebars that have no such object. Class names are compared without regard to case.
BOOL StaysEnabledWhileCustomizing(HWND hWnd)
{
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVIBaseControlBar)))
        return TRUE;
    WCHAR szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 63);
    return ::lstrcmpiW(szClass, L"ToolbarWindow32") == 0 || ::lstrcmpiW(szClass, L"ReBarWindow32") == 0;
}
}  // namespace

// Entering and leaving run the same steps with bEnter reversed. On leaving, the children are
// simply enabled: no record is kept of a child that was already disabled before customizing began.
void CZUVIToolbarCustomize::SwitchFrameCustomizeMode(BOOL bEnter)
{
    if (m_pParentFrame == nullptr)
        return;
    CWaitCursor wait;
    for (HWND hChild = ::GetWindow(m_pParentFrame->GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (!StaysEnabledWhileCustomizing(hChild))
            ::EnableWindow(hChild, !bEnter);
    }
    // Floating panes go with the frame's other windows; floating toolbars take drops.
    const CZUVIDockManager* pDockManager = FrameDockManager();
    const CObList* pMiniFrames = pDockManager != nullptr ? &pDockManager->GetMiniFrames() : nullptr;
    for (POSITION pos = pMiniFrames != nullptr ? pMiniFrames->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        auto* pMiniFrame = static_cast<CZUVIMiniFrameWnd*>(pMiniFrames->GetNext(pos));
        if (DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) == nullptr)
            pMiniFrame->EnableWindow(!bEnter);
    }

    // Holds back painting while the toolbars change mode, so the frame is redrawn once. Windows
    // allows one locked window at a time, so the lock can be refused, and only a lock obtained
    // here is released below.
    const BOOL bLocked = m_pParentFrame->LockWindowUpdate();
    CZUVIToolBar::SetCustomizeMode(bEnter);
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->Invalidate();
    }
    // Sent after the toolbars have switched, so the frame's handler already sees the new mode;
    // wParam is TRUE on entering and FALSE on leaving.
    m_pParentFrame->SendMessage(ZUVITOOLBAR_CUSTOMIZE, WPARAM(bEnter), 0);
    if (bLocked)
        m_pParentFrame->UnlockWindowUpdate();

    if (!bEnter)
    {
        // Posted, not sent, so that the view handles it after the current processing, such as the
        // sheet's destruction, has returned to the message loop.
        if (CView* pView = m_pParentFrame->GetActiveView())
            pView->PostMessage(WM_SETFOCUS);
    }
}

// ---------------------------------------------------------------------------------------------
// Window

BOOL CZUVIToolbarCustomize::CreateSheetWindow()
{
    const DWORD dwExStyle =
        m_pParentFrame != nullptr && (m_pParentFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? WS_EX_LAYOUTRTL : 0;
    if (!Create(m_pParentFrame, DWORD(-1), dwExStyle))
        return FALSE;
    SwitchFrameCustomizeMode(TRUE);
    return TRUE;
}

int CZUVIToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    if ((m_uiFlags & OptionContextHelp) != 0)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    // Recorded only after the base class has accepted the creation, so GetOpenSheet does not
    // return a sheet whose base creation failed here.
    s_pOpenSheet = this;
    return 0;
}

BOOL CZUVIToolbarCustomize::OnInitDialog()
{
    const BOOL bResult = CZUVIPropertySheet::OnInitDialog();
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    if (pCancel == nullptr)
        return bResult;

    // A modeless sheet hides its standard buttons and shrinks; the Close button needs its row.
    CRect rectCancel;
    pCancel->GetWindowRect(rectCancel);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The extra height is the button's own plus 16 pixels of margin: a button 23 pixels high makes
    // the window 39 pixels taller. The window must grow first, because PlaceCloseButton works from
    // the client area.
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height() + rectCancel.Height() + 16,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceCloseButton();
    return bResult;
}

// Turns the sheet's Cancel button into the Close button. The caller must have checked that the
// button exists, since pCancel is used here without a test.
void CZUVIToolbarCustomize::PlaceCloseButton()
{
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    CRect rectClose;
    pCancel->GetWindowRect(rectClose);
    ScreenToClient(rectClose);
    CRect rectClient;
    GetClientRect(rectClient);
    // Moves the button so that its right edge ends 8 pixels inside the client area, and down by 4.
    // With a client width of 400 and a right edge at 380, the shift is 400 - 8 - 380 = 12, which
    // puts the edge at 392.
    rectClose.OffsetRect(rectClient.right - 8 - rectClose.right, 4);

    pCancel->ShowWindow(SW_SHOW);
    pCancel->EnableWindow(TRUE);
    pCancel->SetWindowPos(nullptr, rectClose.left, rectClose.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The default style is taken from OK before Cancel gets it, so that two buttons are not drawn
    // as default; DM_SETDEFID then makes the Enter key follow the new look.
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->ModifyStyle(BS_DEFPUSHBUTTON, 0);
    pCancel->ModifyStyle(0, BS_DEFPUSHBUTTON);
    SendMessage(DM_SETDEFID, IDCANCEL);
    pCancel->SetWindowText(LoadLibraryString(IDS_ZUVI_CLOSE));
    PlaceHelpButton(rectClose);
}

void CZUVIToolbarCustomize::PlaceHelpButton(const CRect& rectClose)
{
    CWnd* pHelp = GetDlgItem(IDHELP);
    if (pHelp == nullptr)
        return;
    if ((m_uiFlags & OptionNoHelp) != 0)
    {
        pHelp->ShowWindow(SW_HIDE);
        pHelp->EnableWindow(FALSE);
        return;
    }
    // A window can be attached to m_wndHelpButton only once, so a handle that is already set skips
    // the subclassing.
    if (m_wndHelpButton.GetSafeHwnd() == nullptr && !pHelp->IsKindOf(RUNTIME_CLASS(CZUVIButton)))
        m_wndHelpButton.SubclassWindow(pHelp->GetSafeHwnd());
    m_wndHelpButton.ShowWindow(SW_SHOW);
    m_wndHelpButton.EnableWindow(TRUE);
    m_wndHelpButton.SetWindowPos(nullptr, 8, rectClose.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CZUVIToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDCANCEL:
        // The sheet may be deleted when CloseSheet returns, so the case ends without touching a
        // member or calling the base class.
        CloseSheet();
        return TRUE;
    case IDHELP:
        if (m_pParentFrame != nullptr)
            m_pParentFrame->SendMessage(ZUVITOOLBAR_CUSTOMIZEHELP, WPARAM(GetActiveIndex()), LPARAM(this));
        return TRUE;
    default:
        return CZUVIPropertySheet::OnCommand(wParam, lParam);
    }
}

// Returns FALSE and keeps the sheet open when ValidateTools, which a derived class can override,
// rejects the tools; the tools page is then brought forward so the user can correct them. The
// check is made only when both manager and page exist, the same conditions under which AddPages
// adds that page.
BOOL CZUVIToolbarCustomize::CloseSheet()
{
    if (g_pUserToolsManager != nullptr && m_pToolsPage != nullptr &&
        !ValidateTools(g_pUserToolsManager->GetUserTools()))
    {
        if (GetActivePage() != m_pToolsPage.get())
            SetActivePage(m_pToolsPage.get());
        return FALSE;
    }
    // Leads to PostNcDestroy, which deletes this object; nothing but the return may follow.
    DestroyWindow();
    return TRUE;
}

BOOL CZUVIToolbarCustomize::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // With context help on, a request for a control opens its own topic, whose id is the control
    // id plus the offset: 16601 + 266240 = 282841. Any other request goes to the frame, along with
    // the active page's index.
    if ((m_uiFlags & OptionContextHelp) != 0 && pHelpInfo->iContextType == HELPINFO_WINDOW)
    {
        ::WinHelpW(HWND(pHelpInfo->hItemHandle), AfxGetApp()->m_pszHelpFilePath, HELP_CONTEXTPOPUP,
                   DWORD(pHelpInfo->iCtrlId) + kCustomizeHelpIdOffset);
        return TRUE;
    }
    if (m_pParentFrame != nullptr)
        m_pParentFrame->SendMessage(ZUVITOOLBAR_CUSTOMIZEHELP, WPARAM(GetActiveIndex()), LPARAM(this));
    return TRUE;
}

void CZUVIToolbarCustomize::OnContextMenu(CWnd* pWnd, CPoint /*point*/)
{
    if ((m_uiFlags & OptionContextHelp) == 0 || pWnd == nullptr)
        return;
    // Controls of the Commands, Toolbars, Menu, Mouse, Keyboard and Options pages.
    static const DWORD helpIds[] = {16601, 16602, 16603, 16611, 16612, 16613, 16614, 16615, 16616, 16617, 16621, 16622,
                                    16623, 16624, 16625, 16626, 16631, 16632, 16633, 16634, 16601, 16641, 16642, 16643,
                                    16644, 16645, 16646, 16647, 16651, 16652, 16653, 16654, 16655, 16656, 16657};
    // WinHelp expects pairs of control id and help id, closed by a pair of zeros. The array
    // therefore has room for one pair more than there are ids, and the braces zero it: 35 ids give
    // 72 values, the last two 0. Being static, it is built on the first call and the pointer
    // handed out stays valid after the return.
    static const auto table = []
    {
        std::array<DWORD, 2 * (std::size(helpIds) + 1)> pairs{};
        for (size_t i = 0; i < std::size(helpIds); i++)
        {
            pairs[2 * i] = helpIds[i];
            pairs[2 * i + 1] = helpIds[i] + kCustomizeHelpIdOffset;
        }
        return pairs;
    }();
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        pWorkspace->ShowContextHelp(pWnd, DWORD_PTR(table.data()));
}

// Last call for the window, and the end of the object. The open-sheet pointer is cleared first, so
// code that runs in answer to the mode change finds no open sheet. Leaving the mode still needs
// m_pParentFrame, so the deletion has to come last.
void CZUVIToolbarCustomize::PostNcDestroy()
{
    s_pOpenSheet = nullptr;
    SwitchFrameCustomizeMode(FALSE);
    CZUVIPropertySheet::PostNcDestroy();
    delete this;
}

// The dialog is given the caller's bitmap handle itself, and no copy is made here to restore after
// a cancel.
BOOL CZUVIToolbarCustomize::EditButtonImage(CWnd* pWndParent, HBITMAP hBitmap, int nBitsPerPixel)
{
    CZUVIImageEditDlg dlg(hBitmap, pWndParent, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}
