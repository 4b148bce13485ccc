// The property sheet's navigation: building the control of each look, one item per page, following
// the active page, and the user's choice of a page in it.

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"

#include <algorithm>

namespace property_sheet_navigation
{
constexpr UINT kOutlookBarId = 0xE800;
constexpr DWORD kOutlookBarStyle = WS_CHILD | WS_VISIBLE | 0x1000;
constexpr DWORD kPaneStyle = 0x50402808;
// Indexed by the Look value, with -1 for each look that has no library tab window.
// LookTabsUnderline is 9 and takes the last entry. A new Look value needs an entry at the same
// position here, or CreateNavigationControl falls out at its range check.
constexpr int kTabStyles[] = {CZUVITabWnd::STYLE_3D,
                              -1,
                              -1,
                              CZUVITabWnd::STYLE_OVERLAPPED_HOT,
                              -1,
                              -1,
                              -1,
                              CZUVITabWnd::STYLE_INDICATOR_BAND,
                              CZUVITabWnd::STYLE_PAGE_INDICATORS,
                              CZUVITabWnd::STYLE_UNDERLINE};

CString TabLabel(CWnd* pTabRow, int nTab)
{
    // The label comes from the platform's own tab row, which holds the page titles. The zeroed
    // buffer makes the result an empty string when there is no tab row, and a label longer than
    // the buffer is cut.
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 255;
    if (pTabRow != nullptr)
        TabCtrl_GetItem(pTabRow->GetSafeHwnd(), nTab, &item);
    return text;
}
}  // namespace property_sheet_navigation

namespace navigation = property_sheet_navigation;

int CZUVIPropertySheet::GetNavigationWidth() const
{
    // Zero stands for "no control at the left", so callers use the result both as a width and as a
    // test. With a bar width of 100 the tree look gives 100 and every tab look gives 0.
    return m_nLook == LookOutlookBar || m_nLook == LookTree || m_nLook == LookList ? m_nBarWidth : 0;
}

// --- building ---------------------------------------------------------------------------------------

CWnd* CZUVIPropertySheet::CreateNavigationControl()
{
    // Null is returned for a wizard, for a look that keeps the platform's tab row, and when a
    // window cannot be created. Otherwise the result is the control that was filled with one item
    // per page, in page order.
    if (IsWizard())
        return nullptr;
    const int nPages = GetPageCount();
    switch (m_nLook)
    {
    case LookOutlookBar:
    {
        if (!m_wndOutlookBar.Create(_T(""), this, CRect(0, 0, 100, 100), navigation::kOutlookBarId,
                                    navigation::kOutlookBarStyle))
            return nullptr;
        if (!m_wndPane.Create(&m_wndOutlookBar, navigation::kPaneStyle, 1))
            return nullptr;
        m_wndPane.m_pParent = this;
        m_wndOutlookBar.AddTab(&m_wndPane, TRUE, TRUE, TRUE);
        m_wndPane.EnableTextLabels(TRUE);
        for (int i = 0; i < nPages; ++i)
            AddNavigationItem(i);
        return &m_wndOutlookBar;
    }
    case LookTree:
    {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                            TVS_SHOWSELALWAYS | TVS_TRACKSELECT;
        if (!m_wndTree.CreateEx(IsVisualManagerStyle() ? 0 : WS_EX_CLIENTEDGE, style, CRect(0, 0, 100, 100), this,
                                IdTree))
            return nullptr;
        if (IsVisualManagerStyle())
            m_wndTree.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        if (m_Icons.GetSafeHandle() != nullptr)
        {
            m_wndTree.SetImageList(&m_Icons, TVSIL_NORMAL);
            m_wndTree.SetImageList(&m_Icons, TVSIL_STATE);
        }
        // Categories must go in before the pages, because AddNavigationItem takes the category's
        // m_hTreeItem as the parent of the page's item. In the other order that handle would still
        // be unset and the pages would not land under their category.
        for (POSITION pos = m_lstCategories.GetHeadPosition(); pos != nullptr;)
            AddTreeCategory(m_lstCategories.GetNext(pos));
        for (int i = 0; i < nPages; ++i)
            AddNavigationItem(i);
        return &m_wndTree;
    }
    case LookList:
    {
        if (!CreateNavigationList())
            return nullptr;
        for (int i = 0; i < nPages; ++i)
            AddNavigationItem(i);
        return &m_wndList;
    }
    default:
        break;
    }
    // Without theming the plain tab look stays with the platform's tab row, which already has its
    // labels. Only the icons are added, tab i showing image i, so m_Icons has to hold its images
    // in page order.
    if (m_nLook == LookTabs && !IsVisualManagerStyle())
    {
        CWnd* pTabRow = GetTabControl();
        if (m_Icons.GetSafeHandle() != nullptr && pTabRow != nullptr)
        {
            TabCtrl_SetImageList(pTabRow->GetSafeHwnd(), m_Icons.GetSafeHandle());
            for (int i = 0; i < nPages; ++i)
            {
                TCITEMW item{};
                item.mask = TCIF_IMAGE;
                item.iImage = i;
                TabCtrl_SetItem(pTabRow->GetSafeHwnd(), i, &item);
            }
        }
        return nullptr;
    }
    // The range check has to come before the table is read. The wizard looks 5 and 6 also end here
    // when the sheet lacks the wizard flags, since their entries are -1.
    if (m_nLook < 0 || m_nLook >= int(std::size(navigation::kTabStyles)) || navigation::kTabStyles[m_nLook] < 0)
        return nullptr;
    const int location = m_nLook == LookTabsPageIndicators ? CZUVITabWnd::LOCATION_BOTTOM : CZUVITabWnd::LOCATION_TOP;
    if (!m_wndTab.Create(navigation::kTabStyles[m_nLook], CRect(0, 0, 100, 100), this, IdTab, location))
        return nullptr;
    m_wndTab.m_pParent = this;
    m_wndTab.SetDrawNoPrefix(TRUE);
    if (m_Icons.GetSafeHandle() != nullptr)
        m_wndTab.SetImageList(m_Icons.GetSafeHandle());
    for (int i = 0; i < nPages; ++i)
        AddNavigationItem(i);
    m_wndTab.RecalcLayout();
    // The active tab is chosen last, because the index refers to tabs that the loop above has just
    // added.
    m_wndTab.SetActiveTab(GetActiveIndex());
    return &m_wndTab;
}

BOOL CZUVIPropertySheet::CreateNavigationList()
{
    // An existing list is kept as it is, and the call counts as a success.
    if (m_wndList.GetSafeHwnd() != nullptr)
        return TRUE;
    // LBS_HASSTRINGS makes the owner-drawn list keep its own copy of each label, which leaves the
    // item data free for the page pointer. LBS_NOINTEGRALHEIGHT stops Windows from shrinking the
    // list to whole rows, so it keeps the height the layout gives it.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                        LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    const DWORD exStyle = (GetStyle() & WS_CHILD) != 0 ? 0 : WS_EX_CLIENTEDGE;
    m_wndList.SetBackstageMode(m_bBackstageMode);
    m_wndList.SetPageListMode(TRUE);
    if (!m_wndList.CreateEx(exStyle, _T("LISTBOX"), nullptr, style, CRect(0, 0, 100, 100), this, IdList))
        return FALSE;
    // The list always draws through the theme, whatever the sheet's theming.
    m_wndList.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    if (m_Icons.GetSafeHandle() != nullptr)
        m_wndList.SetImageList(m_Icons.GetSafeHandle());
    // This has to follow the creation of the window, because UpdateNavigationFont sets no font
    // while the list has no handle.
    UpdateNavigationFont();
    return TRUE;
}

void CZUVIPropertySheet::AddTreeCategory(CZUVIPropSheetCategory* pCategory)
{
    // The method calls itself for the subcategories, so a parent's m_hTreeItem has to be stored
    // before the loop below runs. I_IMAGECALLBACK makes the tree ask for the icon whenever it
    // draws the item, and OnTreeGetDispInfo answers, so the icon can change as the category opens
    // and closes.
    HTREEITEM hParent = pCategory->m_pParentCategory != nullptr ? pCategory->m_pParentCategory->m_hTreeItem : TVI_ROOT;
    pCategory->m_hTreeItem = m_wndTree.InsertItem(pCategory->m_strName, I_IMAGECALLBACK, I_IMAGECALLBACK, hParent);
    // Item data holds a category here and a page in AddNavigationItem. OnTreeSelChanged and
    // OnTreeGetDispInfo read both back as CObject pointers and tell them apart by runtime class,
    // so CObject has to stay at the start of both kinds of object.
    m_wndTree.SetItemData(pCategory->m_hTreeItem, reinterpret_cast<DWORD_PTR>(pCategory));
    for (POSITION pos = pCategory->m_lstSubCategories.GetHeadPosition(); pos != nullptr;)
        AddTreeCategory(pCategory->m_lstSubCategories.GetNext(pos));
}

CZUVIPropSheetCategory* CZUVIPropertySheet::AddTreeCategory(LPCTSTR lpszName, int nIcon, int nSelectedIcon,
                                                            CZUVIPropSheetCategory* pParent)
{
    auto* pCategory = new CZUVIPropSheetCategory(lpszName, nIcon, nSelectedIcon, pParent);
    // A category is linked into exactly one list, its parent's or the sheet's. The recursion that
    // starts from the sheet's list therefore reaches each category once. No tree item is made
    // here; that happens when CreateNavigationControl builds the tree.
    if (pParent != nullptr)
        pParent->m_lstSubCategories.AddTail(pCategory);
    else
        m_lstCategories.AddTail(pCategory);
    return pCategory;
}

void CZUVIPropertySheet::AddPageToTree(CZUVIPropSheetCategory* pCategory, CZUVIPropertyPage* pPage)
{
    // The link is set before AddPage because AddNavigationItem reads m_pCategory to find the
    // parent item. A null category is allowed and puts the page at the root of the tree.
    pPage->m_pCategory = pCategory;
    if (pCategory != nullptr)
        pCategory->m_lstPages.AddTail(pPage);
    AddPage(pPage);
}

void CZUVIPropertySheet::AddNavigationItem(int nPage)
{
    // Each block below tests a window handle rather than the look, so the item goes into whichever
    // control exists. The page must already be in the platform's tab row, since its label is read
    // from there.
    const CString label = navigation::TabLabel(GetTabControl(), nPage);
    CZUVIPropertyPage* pLibraryPage = GetLibraryPage(nPage);
    if (m_wndPane.GetSafeHwnd() != nullptr)
    {
        // ImageList_GetIcon creates a new icon that belongs to the caller, which is why it is
        // destroyed after the button has been added.
        HICON hIcon = m_Icons.GetSafeHandle() != nullptr
                          ? ::ImageList_GetIcon(m_Icons.GetSafeHandle(), nPage, ILD_NORMAL)
                          : nullptr;
        m_wndPane.AddButton(hIcon, label, UINT(nPage), -1, m_bAlphaIcons);
        if (hIcon != nullptr)
            ::DestroyIcon(hIcon);
    }
    if (m_wndTree.GetSafeHwnd() != nullptr)
    {
        // A page that is not a library page has no category and no place to keep its tree handle.
        // It appears at the root, and OnActivatePage cannot select it later.
        CZUVIPropSheetCategory* pCategory = pLibraryPage != nullptr ? pLibraryPage->m_pCategory : nullptr;
        HTREEITEM hParent = pCategory != nullptr ? pCategory->m_hTreeItem : TVI_ROOT;
        HTREEITEM hItem = m_wndTree.InsertItem(label, I_IMAGECALLBACK, I_IMAGECALLBACK, hParent);
        m_wndTree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(GetPage(nPage)));
        if (pLibraryPage != nullptr)
            pLibraryPage->m_hTreeNode = hItem;
    }
    if (m_wndList.GetSafeHwnd() != nullptr)
    {
        // A caption goes in just before the page whose index was stored with it. Several captions
        // with the same start all appear, in the order they were added.
        for (int i = 0; i < m_arGroupStarts.GetSize(); ++i)
        {
            if (m_arGroupStarts[i] == nPage)
                m_wndList.AddSeparator(m_arGroupCaptions[i]);
        }
        const int nItem = m_wndList.AddString(label);
        m_wndList.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(GetPage(nPage)));
        // A page's own icon wins over the shared image list. Captions take up rows but have no
        // image, so they are subtracted: with captions in rows 0 and 3, page 2 stands in row 4 and
        // gets image 4 - 2 = 2.
        if (pLibraryPage != nullptr && pLibraryPage->GetIcon() != nullptr)
            m_wndList.SetItemIcon(nItem, pLibraryPage->GetIcon());
        else
            m_wndList.SetItemImage(nItem, nItem - CountListCaptionsAbove(nItem));
    }
    if (m_wndTab.GetSafeHwnd() != nullptr)
    {
        // The tab gets no window of its own. The row only serves to choose a page, and the pages
        // stay with the sheet.
        m_wndTab.AddTab(nullptr, label, m_Icons.GetSafeHandle() != nullptr ? UINT(nPage) : UINT(-1));
        m_wndTab.RecalcLayout();
    }
}

void CZUVIPropertySheet::AddGroup(LPCTSTR lpszCaption)
{
    // The two arrays run in parallel, and the start is the index the next page will get. After two
    // pages the stored start is 2, so the caption stands above page 2. With no further page added,
    // the caption is not shown.
    m_arGroupCaptions.Add(lpszCaption);
    m_arGroupStarts.Add(GetPageCount());
}

// The widest label (with room for the icon and the tree's indent), then the widest group caption.
int CZUVIPropertySheet::ComputeNavigationWidth()
{
    CClientDC dc(this);
    CZUVIFontSelector font(dc, m_fontNavigation.GetSafeHandle() != nullptr ? &m_fontNavigation
                                                                           : &ZUVIGlobalData.regularFont);
    CWnd* pTabRow = GetTabControl();
    int nWidth = 0;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        int nLabel = dc.GetTextExtent(navigation::TabLabel(pTabRow, i)).cx;
        if (m_nLook == LookTree)
            nLabel += ZUVIGlobalUtils.ScaleForDpi(50);
        nWidth = std::max(nWidth, nLabel);
    }
    const int m10 = ZUVIGlobalUtils.ScaleForDpi(10);
    int cx = 0, cy = 0;
    // In the Outlook look the icon does not add to the label's width, so the wider of the two
    // counts; elsewhere they stand side by side and add up. At 100% scaling, an 80 pixel label and
    // a 32 pixel icon give max(80, 42) = 80 there and 80 + 42 = 122 in the list, before the
    // margin.
    if (m_Icons.GetSafeHandle() != nullptr && m_nLook != LookTree &&
        ::ImageList_GetIconSize(m_Icons.GetSafeHandle(), &cx, &cy))
        nWidth = m_nLook == LookOutlookBar ? std::max(nWidth, cx + m10) : nWidth + cx + m10;
    // Captions are measured in bold, and only after the icon width has been added, because they
    // have no icon beside them.
    font.SelectFont(&ZUVIGlobalData.boldFont);
    for (int i = 0; i < m_arGroupCaptions.GetSize(); ++i)
        nWidth = std::max<int>(nWidth, dc.GetTextExtent(m_arGroupCaptions[i]).cx);
    return nWidth + (m_bBackstageMode ? ZUVIGlobalUtils.ScaleForDpi(82) : 2 * m10);
}

int CZUVIPropertySheet::CountListCaptionsAbove(int nItem) const
{
    int nCaptions = 0;
    for (int i = 0; i < nItem; ++i)
    {
        if (m_wndList.IsSeparator(i))
            ++nCaptions;
    }
    return nCaptions;
}

void CZUVIPropertySheet::ShowBadges()
{
    // The pane and the tab row are only repainted, while the list stores a badge with each item
    // and has to be given the numbers. The row is looked up through FindListItem because captions
    // shift rows away from page indexes.
    if (m_wndPane.GetSafeHwnd() != nullptr)
        m_wndPane.Invalidate();
    if (m_wndTab.GetSafeHwnd() != nullptr)
        m_wndTab.Invalidate();
    if (m_wndList.GetSafeHwnd() == nullptr)
        return;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        const CZUVIPropertyPage* pPage = GetLibraryPage(i);
        const int nItem = FindListItem(i);
        if (pPage != nullptr && pPage->GetBadgeNumber() > 0 && nItem >= 0)
            m_wndList.SetItemBadge(nItem, pPage->GetBadgeNumber(), pPage->GetBadgeColor(), TRUE);
    }
}

// The backstage list paints the active page's header image on, so the image runs on behind it.
void CZUVIPropertySheet::DrawPageImage(CDC* pDC, CWnd* pList)
{
    CZUVIPropertyPage* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, GetActivePage());
    if (pPage == nullptr || pPage->GetSafeHwnd() == nullptr || pPage->m_pSideImage == nullptr ||
        pPage->m_rectHeader.IsRectEmpty())
        return;
    // The header rectangle is in page coordinates. Mapping it into the list's coordinates keeps
    // the image at the same place on the screen, so the part drawn in the list joins the part
    // drawn in the page.
    CRect rect = pPage->m_rectHeader;
    pPage->MapWindowPoints(pList, rect);
    pPage->m_pSideImage->Draw(pDC, rect, 0, 0, 0, RECT{0, 0, 0, 0}, 255);
}

// --- following the active page ----------------------------------------------------------------------

int CZUVIPropertySheet::FindListItem(int nPage) const
{
    // Rows are matched by page pointer, since captions make row and page numbers differ. The
    // result is -1 without a list, for a negative page or when no row matches, and passing -1 to
    // SetCurSel clears the selection.
    if (m_wndList.GetSafeHwnd() == nullptr || nPage < 0)
        return -1;
    for (int i = 0; i < m_wndList.GetCount(); ++i)
    {
        if (!m_wndList.IsSeparator(i) && m_wndList.GetItemData(i) == reinterpret_cast<DWORD_PTR>(GetPage(nPage)))
            return i;
    }
    return -1;
}

void CZUVIPropertySheet::OnActivatePage(CPropertyPage* pPage)
{
    const int nPage = GetPageIndex(pPage);
    // While the sheet lays itself out, the navigation controls are left alone and only the placing
    // of the page further down takes place.
    if (!m_bInLayout)
    {
        if (m_wndPane.GetSafeHwnd() != nullptr)
        {
            // The old button has to be released before m_nActivePaneButton is overwritten, as that
            // index is the only record of it. The new button is pressed later, when the posted
            // message reaches OnUpdateNavigation.
            if (CZUVIToolbarButton* pButton = m_wndPane.GetButton(m_nActivePaneButton))
                pButton->m_nStyle &= ~CZUVIToolbarButton::StateChecked;
            m_nActivePaneButton = nPage;
            PostMessage(MsgUpdateNavigation);
        }
        auto* pLibraryPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pPage);
        if (m_wndTree.GetSafeHwnd() != nullptr && pLibraryPage != nullptr && pLibraryPage->m_hTreeNode != nullptr)
        {
            // SelectItem sends TVN_SELCHANGED before it returns. The flag makes OnTreeSelChanged
            // ignore that notification, which would otherwise try to activate a page in the middle
            // of this activation.
            if (!m_bSelectingTree)
            {
                m_bSelectingTree = TRUE;
                m_wndTree.SelectItem(pLibraryPage->m_hTreeNode);
                m_bSelectingTree = FALSE;
            }
            m_wndTree.EnsureVisible(pLibraryPage->m_hTreeNode);
            // OnTreeGetDispInfo chooses a page's icon by whether the page is active, so the rows
            // of both the old and the new page need repainting.
            m_wndTree.Invalidate();
        }
        if (m_wndList.GetSafeHwnd() != nullptr)
        {
            // SetCurSel sends no selection notification to the parent, so unlike the tree the list
            // needs no guard flag.
            m_wndList.SetCurSel(FindListItem(nPage));
            PostMessage(MsgUpdateNavigation);
        }
        if (m_wndTab.GetSafeHwnd() != nullptr)
            m_wndTab.ShowActiveTab(nPage);
    }
    if (IsWizard())
    {
        PlacePage(pPage);
        if (CWnd* pSeparator = GetDlgItem(0x3026))
            pSeparator->ShowWindow(SW_HIDE);
        if (IsVisualManagerStyle() || m_bHeaderInBand)
            PostMessage(MsgRedrawButtons);
    }
    else if ((GetStyle() & WS_CHILD) != 0 && GetNavigationWidth() >= 1)
    {
        // An embedded sheet gives the page all of the client area to the right of the navigation.
        // With a client area of 600 by 400 and a bar of 100, the page starts at x = 100 and is 500
        // wide.
        m_bIsInitialized = TRUE;
        CRect client;
        GetClientRect(client);
        client.left += GetNavigationWidth();
        pPage->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else if ((m_wndTab.GetSafeHwnd() != nullptr || GetNavigationWidth() >= 1) && m_bIsInitialized)
        PlacePage(pPage);  // the platform placed it by its own tab row
}

LRESULT CZUVIPropertySheet::OnUpdateNavigation(WPARAM, LPARAM)
{
    PressPaneButton();
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.RedrawWindow();
    return 0;
}

// The active page's pane button shown pressed, and scrolled into view.
void CZUVIPropertySheet::PressPaneButton()
{
    CZUVIToolbarButton* pButton =
        m_wndPane.GetSafeHwnd() != nullptr ? m_wndPane.GetButton(m_nActivePaneButton) : nullptr;
    if (pButton == nullptr)
        return;
    pButton->m_nStyle |= CZUVIToolbarButton::StateChecked;
    CRect client;
    m_wndPane.GetClientRect(client);
    // Both loops also end when the pane cannot scroll any further. The top edge is handled last,
    // so a button taller than the pane ends up with its top in view.
    while (pButton->Rect().bottom > client.bottom && m_wndPane.ScrollDown())
    {
    }
    while (pButton->Rect().top < client.top && m_wndPane.ScrollUp())
    {
    }
    m_wndPane.RedrawWindow();
}

// --- the user's choice ------------------------------------------------------------------------------

// FALSE when the page refused to change.
BOOL CZUVIPropertySheet::ActivatePageFromNavigation(int nPage)
{
    // Choosing the page that is already active counts as success, so callers do not undo the
    // user's selection. The animated change is used only with theming on and an effect set.
    if (nPage == GetActiveIndex())
        return TRUE;
    if (IsVisualManagerStyle() && m_nPageTransitionEffect != EffectNone)
        return SetActivePageWithTransition(nPage);
    CWaitCursor wait;
    return SetActivePage(nPage);
}

void CZUVIPropertySheet::OnPaneButton(int nPage)
{
    if (nPage == GetActiveIndex())
        return;
    // The result can be ignored here. The checked button moves only in OnActivatePage, so there is
    // no selection to put back when the page refuses, unlike in the list and the tree.
    ActivatePageFromNavigation(nPage);
    if (IsVisualManagerStyle() && m_nPageTransitionEffect != EffectNone)
        m_wndPane.SendMessage(WM_CANCELMODE);
}

void CZUVIPropertySheet::OnSelectListPage()
{
    const int nItem = m_wndList.GetCurSel();
    auto* pPage = nItem >= 0 ? reinterpret_cast<CPropertyPage*>(m_wndList.GetItemData(nItem)) : nullptr;
    // A row whose data is not one of the sheet's pages gives -1, and the active page then stays.
    const int nPage = GetPageIndex(pPage);
    // The list has already moved its selection by the time this runs. When the active page refuses
    // to be left, the selection is put back on that page's row.
    if (nPage >= 0 && nPage != GetActiveIndex() && !ActivatePageFromNavigation(nPage))
        m_wndList.SetCurSel(FindListItem(GetActiveIndex()));
    m_wndList.RedrawWindow();
}

BOOL CZUVIPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    if (m_wndTree.GetSafeHwnd() != nullptr && pNMHDR->hwndFrom == m_wndTree.GetSafeHwnd())
    {
        if (pNMHDR->code == TVN_SELCHANGEDW)
        {
            OnTreeSelChanged(reinterpret_cast<NMTREEVIEWW*>(lParam));
            *pResult = 0;
            return TRUE;
        }
        if (pNMHDR->code == TVN_GETDISPINFOW)
        {
            OnTreeGetDispInfo(reinterpret_cast<NMTVDISPINFOW*>(lParam));
            *pResult = 0;
            return TRUE;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CZUVIPropertySheet::OnTreeSelChanged(NMTREEVIEW* pNMTreeView)
{
    // The selection is being set by the sheet itself, either to follow a page change or to undo a
    // refused one, so it must not start another.
    if (m_bSelectingTree)
        return;
    HTREEITEM hItem = pNMTreeView->itemNew.hItem;
    if (hItem == nullptr)
        return;
    auto* pObject = reinterpret_cast<CObject*>(m_wndTree.GetItemData(hItem));
    if (auto* pCategory = DYNAMIC_DOWNCAST(CZUVIPropSheetCategory, pObject))
    {
        // A category opens on its first page.
        for (CZUVIPropSheetCategory* pWalk = pCategory; pWalk != nullptr;)
        {
            // The walk opens the category and goes down through first subcategories until one has
            // pages. If A has no pages but its first subcategory B starts with page P, then A and
            // B are expanded and P is selected. If the chain ends without a page, the active page
            // stays.
            m_wndTree.Expand(pWalk->m_hTreeItem, TVE_EXPAND);
            if (!pWalk->m_lstPages.IsEmpty())
            {
                // m_bSelectingTree is left clear on purpose: this selection sends a second
                // TVN_SELCHANGED, which comes back to this method with the page's item and
                // activates the page.
                m_wndTree.SelectItem(pWalk->m_lstPages.GetHead()->m_hTreeNode);
                return;
            }
            pWalk = pWalk->m_lstSubCategories.IsEmpty() ? nullptr : pWalk->m_lstSubCategories.GetHead();
        }
        return;
    }
    auto* pPage = static_cast<CPropertyPage*>(pObject);
    const int nPage = GetPageIndex(pPage);
    if (nPage < 0)
        return;
    if (!ActivatePageFromNavigation(nPage))
    {
        // The tree has already moved to the refused page, so its selection goes back to the active
        // one, with the flag set to keep that step from being taken as a new choice.
        CZUVIPropertyPage* pActive = GetLibraryPage(GetActiveIndex());
        if (pActive != nullptr && pActive->m_hTreeNode != nullptr)
        {
            m_bSelectingTree = TRUE;
            m_wndTree.SelectItem(pActive->m_hTreeNode);
            m_bSelectingTree = FALSE;
        }
        return;
    }
    if (CZUVIPropertyPage* pLibraryPage = GetLibraryPage(nPage))
    {
        // The item is recorded on the page's category and on every category above it, up to the
        // root.
        for (CZUVIPropSheetCategory* pCategory = pLibraryPage->m_pCategory; pCategory != nullptr;
             pCategory = pCategory->m_pParentCategory)
            pCategory->m_hLastSelectedItem = hItem;
    }
}

void CZUVIPropertySheet::OnTreeGetDispInfo(NMTVDISPINFO* pDispInfo)
{
    TVITEMW& item = pDispInfo->item;
    auto* pObject = reinterpret_cast<CObject*>(item.lParam);
    int nImage = -1;
    if (auto* pCategory = DYNAMIC_DOWNCAST(CZUVIPropSheetCategory, pObject))
    {
        const BOOL bExpanded = (m_wndTree.GetItemState(item.hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
        // A category's second icon stands for the expanded state, not for selection.
        nImage = bExpanded ? pCategory->m_nSelectedIcon : pCategory->m_nIcon;
    }
    else if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pObject))
        nImage = pPage == GetActivePage() ? pPage->m_nSelIconNum : pPage->m_nIcon;
    // Both requests get the same index, so selecting an item does not change its icon by itself;
    // only expanding a category or activating a page does. Pages that are not library pages answer
    // -1.
    if ((item.mask & TVIF_IMAGE) != 0)
        item.iImage = nImage;
    if ((item.mask & TVIF_SELECTEDIMAGE) != 0)
        item.iSelectedImage = nImage;
}

BOOL CZUVIPropertySheet::OnRemoveTreePage(CPropertyPage* pPage)
{
    auto* pLibraryPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pPage);
    if (pLibraryPage == nullptr)
        return FALSE;
    BOOL bResult = pLibraryPage->m_hTreeNode != nullptr && m_wndTree.DeleteItem(pLibraryPage->m_hTreeNode);
    // The handle is cleared because OnActivatePage would otherwise select an item that no longer
    // exists.
    pLibraryPage->m_hTreeNode = nullptr;
    if (CZUVIPropSheetCategory* pCategory = pLibraryPage->m_pCategory)
    {
        // The page also leaves its category's list, since opening the category selects the first
        // page in that list. Success means that either the tree item or the list entry was
        // removed.
        if (POSITION pos = pCategory->m_lstPages.Find(pLibraryPage))
        {
            pCategory->m_lstPages.RemoveAt(pos);
            bResult = TRUE;
        }
    }
    return bResult;
}

// --- icons, badges and font -------------------------------------------------------------------------

BOOL CZUVIPropertySheet::SetPageIcons(HIMAGELIST hImageList, BOOL bAutoScale)
{
    // The old icons go first, so a null or empty image list removes the icons and returns FALSE.
    m_Icons.DeleteImageList();
    IMAGEINFO info{};
    if (hImageList == nullptr || !::ImageList_GetImageInfo(hImageList, 0, &info))
        return FALSE;
    BITMAP bitmap{};
    ::GetObject(info.hbmImage, sizeof bitmap, &bitmap);
    m_bAlphaIcons = bitmap.bmBitsPixel >= 32;
    int cx = 0, cy = 0;
    ::ImageList_GetIconSize(hImageList, &cx, &cy);
    // Only icons of 32 bits per pixel are scaled; others keep their size whatever bAutoScale says.
    const double scale = bAutoScale && m_bAlphaIcons ? ZUVIGlobalUtils.GetDpiScale() : 1.0;
    // Attaching a duplicate leaves the caller's image list with the caller.
    if (scale == 1.0)
        return m_Icons.Attach(::ImageList_Duplicate(hImageList));
    // Adding 0.5 rounds to the nearest pixel: 18 at a scale of 1.25 is 22.5 and becomes 23.
    const int scaledCx = int(cx * scale + 0.5), scaledCy = int(cy * scale + 0.5);
    m_Icons.Create(scaledCx, scaledCy, ILC_COLOR32, 0, 1);
    for (int i = 0; i < ::ImageList_GetImageCount(hImageList); ++i)
    {
        HICON hIcon = ::ImageList_GetIcon(hImageList, i, ILD_NORMAL);
        HICON hScaled = HICON(::CopyImage(hIcon, IMAGE_ICON, scaledCx, scaledCy, 0));
        // Images are added in their old order, so image i still belongs to page i. If the scaled
        // copy cannot be made, the original icon takes its place and the numbering holds. Both
        // icons belong to this loop and are destroyed in it.
        m_Icons.Add(hScaled != nullptr ? hScaled : hIcon);
        if (hScaled != nullptr)
            ::DestroyIcon(hScaled);
        ::DestroyIcon(hIcon);
    }
    return TRUE;
}

BOOL CZUVIPropertySheet::SetPageIcons(UINT uiImageListResID, int cx, COLORREF clrTransparent, BOOL bAutoScale)
{
    CZUVISVGImageList svgImages;
    // The resource is tried as SVG first and loaded as a bitmap only if that yields no images.
    // LR_CREATEDIBSECTION keeps the bitmap's own colour depth instead of converting it to the
    // display's, which the depth test below relies on.
    const BOOL bSvg = svgImages.Load(uiImageListResID) && svgImages.GetCount() > 0;
    const double scale = bSvg && bAutoScale ? ZUVIGlobalUtils.GetDpiScale() : 1.0;
    HBITMAP hBitmap = bSvg ? svgImages.ExportToBitmap(scale)
                           : HBITMAP(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiImageListResID),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hBitmap == nullptr)
        return FALSE;
    BITMAP bitmap{};
    ::GetObject(hBitmap, sizeof bitmap, &bitmap);
    const int bits = bitmap.bmBitsPixel;
    const UINT depth = bits == 8    ? ILC_COLOR8
                       : bits == 16 ? ILC_COLOR16
                       : bits == 24 ? ILC_COLOR24
                       : bits == 32 ? ILC_COLOR32
                                    : ILC_COLOR4;
    CImageList images;
    CBitmap strip;
    // From here the CBitmap owns the handle and frees it on every return path.
    strip.Attach(hBitmap);
    if (bSvg)
    {
        images.Create(int(cx * scale + 0.5), bitmap.bmHeight, ILC_COLOR32, 0, 1);
        ::ImageList_Add(images.GetSafeHandle(), hBitmap, nullptr);
        // The SVG images were already exported at the display's scale, so scaling is turned off
        // here; otherwise it would be applied twice. The local list may end with this method,
        // because the other overload builds its own.
        return SetPageIcons(images.GetSafeHandle(), FALSE);
    }
    // The strip is cut into images cx wide, so 64 pixels with cx 16 give four icons. A transparent
    // colour of -1 means that no mask is made.
    images.Create(cx, bitmap.bmHeight, depth | (clrTransparent == COLORREF(-1) ? 0 : ILC_MASK), 0, 1);
    if (clrTransparent == COLORREF(-1))
        ::ImageList_Add(images.GetSafeHandle(), hBitmap, nullptr);
    else
        images.Add(&strip, clrTransparent);
    return SetPageIcons(images.GetSafeHandle(), bAutoScale && bits == 32);
}

void CZUVIPropertySheet::UpdateNavigationFont()
{
    m_fontNavigation.DeleteObject();
    if (m_wndList.GetSafeHwnd() == nullptr)
        return;
    if (IsVisualManagerStyle() && CZUVIVisualManager::GetCurrentManager()->IsPropSheetHeaderFlat(this))
    {
        LOGFONT lf{};
        ZUVIGlobalData.regularFont.GetLogFont(&lf);
        // A negative height, which means character height, keeps its sign: -12 becomes -15.
        // ComputeNavigationWidth measures the labels with this larger font, and with the regular
        // one when no font was created here.
        lf.lfHeight = LONG(lf.lfHeight * 1.25);
        m_fontNavigation.CreateFontIndirect(&lf);
        m_wndList.SetFont(&m_fontNavigation);
    }
    else
        m_wndList.SendMessage(WM_SETFONT, 0, TRUE);
}

void CZUVIPropertySheet::OnDrawPageBadge(CDC* pDC, CRect rect, int, int nNumber, COLORREF clrBadge)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawNumericBadge(pDC, rect, nNumber, clrBadge);
}
