// The library's property sheet shows its pages through each navigation look, activates the page the
// user picks there, and its navigation follows page changes made from the keyboard.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PropertySheetTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

#include <gtest/gtest.h>

#include <functional>

namespace property_sheet_test
{
// Shows a sheet on the screen, feeds it queued clicks and key presses, and compares the visible
// page with the item the navigation control marks. A table holds two functions per look, one that
// finds an item and one that reads the mark, so a single test body runs on tabs, outlook bar, tree
// and list. Separate fixtures cover badges, tree categories and list captions. The tests set the
// look and theme before showing the sheet, and they pump messages before checking what input or
// painting did. SheetTheme records painted badges in static state that the tests read.
IMPLEMENT_DYNCREATE(SheetTheme, CZUVIVisualManager)
}  // namespace property_sheet_test

namespace property_sheet_navigation_test
{
using namespace property_sheet_test;

// How a look shows page items: where the item of a page is on the screen, and which page its
// control marks as the current one.
struct LookCase
{
    // Ends up in the generated test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int look;
    // Returns screen coordinates from the control's current layout, so call it only once the sheet
    // is shown.
    std::function<CPoint(CZUVIPropertySheet&, int)> itemPoint;
    // Returns a page index, or a negative value that ExpectPage can never match.
    std::function<int(CZUVIPropertySheet&)> markedPage;
};

// Takes rect in wnd's client coordinates and returns a screen point: (0, 0, 100, 20) gives client
// point (50, 10) before the conversion.
CPoint Centre(CWnd& wnd, CRect rect)
{
    CPoint point = rect.CenterPoint();
    wnd.ClientToScreen(&point);
    return point;
}

// Counts root items only, so the index equals the page index just while the tree has no
// categories. Returns null when there are fewer items.
HTREEITEM TreeItem(CTreeCtrl& tree, int nIndex)
{
    HTREEITEM hItem = tree.GetChildItem(TVI_ROOT);
    for (int i = 0; i < nIndex && hItem != nullptr; ++i)
        hItem = tree.GetNextSiblingItem(hItem);
    return hItem;
}

// The lambdas capture nothing and take the sheet as an argument, so the table can be built before
// any sheet exists.
const LookCase kLooks[] = {
    {"Tabs", CZUVIPropertySheet::LookTabs,
     [](CZUVIPropertySheet& sheet, int nPage)
     {
         CRect rect;
         sheet.GetNavigationTab().GetTabRect(nPage, rect);
         return Centre(sheet.GetNavigationTab(), rect);
     },
     [](CZUVIPropertySheet& sheet) { return sheet.GetNavigationTab().GetActiveTab(); }},
    {"UnderlinedTabs", CZUVIPropertySheet::LookTabsUnderline,
     [](CZUVIPropertySheet& sheet, int nPage)
     {
         CRect rect;
         sheet.GetNavigationTab().GetTabRect(nPage, rect);
         return Centre(sheet.GetNavigationTab(), rect);
     },
     [](CZUVIPropertySheet& sheet) { return sheet.GetNavigationTab().GetActiveTab(); }},
    {"OutlookBar", CZUVIPropertySheet::LookOutlookBar,
     [](CZUVIPropertySheet& sheet, int nPage)
     { return Centre(sheet.GetNavigationPane(), sheet.GetNavigationPane().GetButton(nPage)->Rect()); },
     [](CZUVIPropertySheet& sheet)
     {
         // Each button has its own checked flag, so all are scanned. With buttons 1 and 3 checked,
         // nMarked goes from -1 to 1 to -2, and a further checked button leaves it at -2.
         int nMarked = -1;
         for (int i = 0; i < sheet.GetNavigationPane().GetButtonCount(); ++i)
         {
             if ((sheet.GetNavigationPane().GetButton(i)->m_nStyle & CZUVIToolbarButton::StateChecked) != 0)
                 nMarked = nMarked == -1 ? i : -2;  // -2: more than one
         }
         return nMarked;
     }},
    {"Tree", CZUVIPropertySheet::LookTree,
     [](CZUVIPropertySheet& sheet, int nPage)
     {
         CRect rect;
         // TRUE limits the rectangle to the item's text, so its centre falls on the label and not
         // on empty space in the row.
         sheet.GetNavigationTree().GetItemRect(TreeItem(sheet.GetNavigationTree(), nPage), rect, TRUE);
         return Centre(sheet.GetNavigationTree(), rect);
     },
     [](CZUVIPropertySheet& sheet)
     {
         for (int i = 0; i < sheet.GetPageCount(); ++i)
         {
             // The tree reports its selection as a handle, so the page index is found by comparing
             // handles; -1 means that no page's root item is selected.
             if (TreeItem(sheet.GetNavigationTree(), i) == sheet.GetNavigationTree().GetSelectedItem())
                 return i;
         }
         return -1;
     }},
    {"List", CZUVIPropertySheet::LookList,
     [](CZUVIPropertySheet& sheet, int nPage)
     {
         CRect rect;
         // Row and page index agree here because this table's test adds no group captions, which
         // would take rows of their own.
         sheet.GetNavigationList().GetItemRect(nPage, rect);
         return Centre(sheet.GetNavigationList(), rect);
     },
     [](CZUVIPropertySheet& sheet) { return sheet.GetNavigationList().GetCurSel(); }},
};

class SheetNavigation : public SheetFixture, public ::testing::WithParamInterface<LookCase>
{
protected:
    void ExpectPage(int nPage)
    {
        // Page and mark must agree in the same poll, since one may change before the other while
        // messages are handled.
        EXPECT_TRUE(PumpUntil([&] { return PageShown(nPage) && GetParam().markedPage(m_sheet) == nPage; }))
            << "active " << m_sheet.GetActiveIndex() << ", marked " << GetParam().markedPage(m_sheet);
        for (int i = 0; i < int(m_pages.size()); ++i)
        {
            // A page that has not been visited may have no window yet, and asking for its
            // visibility would then assert.
            if (i != nPage && m_pages[size_t(i)]->GetSafeHwnd() != nullptr)
            {
                EXPECT_FALSE(m_pages[size_t(i)]->IsWindowVisible()) << "page " << i;
            }
        }
    }

    void CtrlKey(WORD wVk)
    {
        // Ctrl goes down first and up last so that the other key arrives as a combination. Without
        // the release, Ctrl would stay down for later input.
        editstest::SendKey(VK_CONTROL);
        editstest::SendKey(wVk);
        editstest::SendKey(wVk, KEYEVENTF_KEYUP);
        editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        PumpFor(150);
    }
};

// The pages run 0, 2 by click, 3 by Ctrl+PageDown, then 0 by Ctrl+Tab, because 3 is the last page.
TEST_P(SheetNavigation, AClickOnAnItemShowsItsPageAndKeysMoveBothOn)
{
    m_sheet.SetLook(GetParam().look, 120);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    ExpectPage(0);

    editstest::ClickQueued(GetParam().itemPoint(m_sheet, 2));
    ExpectPage(2);
    // One click must activate the page once; a navigation that answered the page change with
    // another activation would raise this count.
    EXPECT_EQ(m_pages[2]->m_setActive, 1);

    // From a control on the page: Ctrl+PageDown and Ctrl+Tab go to the next page, round to the first.
    m_pages[2]->GetDlgItem(kEditId)->SetFocus();
    CtrlKey(VK_NEXT);
    ExpectPage(3);
    CtrlKey(VK_TAB);
    ExpectPage(0);
}

INSTANTIATE_TEST_SUITE_P(Looks, SheetNavigation, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

class SheetBadges : public SheetFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(SheetBadges, APageBadgeIsDrawnOnItsItem)
{
    m_pages[1]->SetBadge(7);
    m_sheet.SetLook(GetParam(), 120);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    // Badges are recorded during painting, which needs messages to be pumped, hence the wait.
    EXPECT_TRUE(PumpUntil([] { return !SheetTheme::s_badges.empty(); }));
    // Only page 1 has a badge, so any other number is wrong. Repaints may record 7 several times,
    // so the count is not checked.
    for (int number : SheetTheme::s_badges)
        EXPECT_EQ(number, 7);
}

INSTANTIATE_TEST_SUITE_P(Looks, SheetBadges,
                         ::testing::Values(CZUVIPropertySheet::LookTabs, CZUVIPropertySheet::LookOutlookBar));

class SheetTreeNavigation : public SheetFixture
{
};

TEST_F(SheetTreeNavigation, ArrowKeysInTheTreeChangePagesAndCategoriesOpenOnTheirFirstPage)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookTree, 150);
    m_sheet.EnableVisualManagerStyle();
    CZUVIPropSheetCategory* pNetwork = m_sheet.AddTreeCategory(L"Network");
    m_sheet.AddPage(m_pages[0].get());
    m_sheet.AddPageToTree(pNetwork, m_pages[1].get());
    m_sheet.AddPageToTree(pNetwork, m_pages[2].get());
    // The test has added its own pages, in an order and grouping it relies on, so it uses
    // ShowAsAdded instead of Show.
    ASSERT_TRUE(ShowAsAdded());
    CZUVITreeCtrl& tree = m_sheet.GetNavigationTree();
    // The category comes first, then the page outside it; its pages sit under it.
    HTREEITEM hCategory = tree.GetChildItem(TVI_ROOT);
    ASSERT_NE(hCategory, nullptr);
    EXPECT_EQ(tree.GetItemText(hCategory), CString(L"Network"));
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(hCategory)), CString(L"General"));
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(hCategory)), CString(L"Servers"));

    CRect rect;
    tree.GetItemRect(hCategory, rect, TRUE);
    // A category has no page of its own: the click must show its first page and move the selection
    // to that child item.
    editstest::ClickQueued(Centre(tree, rect));
    EXPECT_TRUE(PumpUntil([&] { return PageShown(1); }));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), CString(L"Servers"));

    tree.SetFocus();
    // The selection is on Servers, the category's first page, so Down reaches the second one, page
    // 2.
    editstest::SendKey(VK_DOWN);
    editstest::SendKey(VK_DOWN, KEYEVENTF_KEYUP);
    EXPECT_TRUE(PumpUntil([&] { return PageShown(2); }));

    // Removing a page takes its item out of the tree and the page out of its category.
    m_sheet.SetActivePage(0);
    // Page 0 is made active first, so the page being removed is not the one on show.
    m_sheet.RemovePage(m_pages[2].get());
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetChildItem(hCategory)), nullptr);
    EXPECT_EQ(pNetwork->m_lstPages.GetCount(), 1);
}

class SheetListNavigation : public SheetFixture
{
};

TEST_F(SheetListNavigation, GroupCaptionsStandBeforeTheirPagesAndCannotBeChosen)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookList, 130);
    m_sheet.EnableVisualManagerStyle();
    m_sheet.AddGroup(L"Basics");
    for (int i = 0; i < 3; ++i)
        m_sheet.AddPage(m_pages[size_t(i)].get());
    m_sheet.AddGroup(L"Expert");
    m_sheet.AddPage(m_pages[3].get());
    ASSERT_TRUE(ShowAsAdded());
    CZUVIListBox& list = m_sheet.GetNavigationList();
    // Rows: 0 is Basics, 1 to 3 are pages 0 to 2, 4 is Expert and 5 is page 3.
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_TRUE(list.IsSeparator(0));
    EXPECT_TRUE(list.IsSeparator(4));
    // The row's data is the page's address, which ties a row to its page even though captions
    // shift the numbering.
    EXPECT_EQ(list.GetItemData(5), reinterpret_cast<DWORD_PTR>(m_pages[3].get()));

    CRect rect;
    list.GetItemRect(5, rect);
    editstest::ClickQueued(Centre(list, rect));
    EXPECT_TRUE(PumpUntil([&] { return PageShown(3); }));
    list.GetItemRect(4, rect);
    editstest::ClickQueued(Centre(list, rect));
    // Nothing should happen after this click, so there is no state to wait for; a fixed time gives
    // a wrong change the chance to appear.
    PumpFor(100);
    EXPECT_TRUE(PageShown(3));
    EXPECT_EQ(list.GetCurSel(), 5);

    // A page that refuses to be left keeps the list on its item.
    m_pages[3]->m_bValid = FALSE;
    // Row 1 is page 0. The click may move the list's selection first, so the list has to return to
    // row 5 once the page refuses.
    list.GetItemRect(1, rect);
    editstest::ClickQueued(Centre(list, rect));
    PumpFor(100);
    EXPECT_TRUE(PageShown(3));
    EXPECT_EQ(list.GetCurSel(), 5);
}

// Solid 16 x 16 images, one per colour.
HIMAGELIST SolidImageList(std::initializer_list<COLORREF> colours)
{
    // Images keep the order of the colours, so a colour's position is its image index. The caller
    // owns the list and must destroy it.
    HIMAGELIST hList = ::ImageList_Create(16, 16, ILC_COLOR24, int(colours.size()), 0);
    HDC hdcScreen = ::GetDC(nullptr);
    for (COLORREF clr : colours)
    {
        HDC hdc = ::CreateCompatibleDC(hdcScreen);
        // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
        // compatible with that would lose the colour.
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hdcScreen, 16, 16);
        // The old bitmap is kept so that hBitmap can be deselected before ImageList_Add reads it
        // and DeleteObject frees it.
        HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
        CDC::FromHandle(hdc)->FillSolidRect(0, 0, 16, 16, clr);
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        ::ImageList_Add(hList, hBitmap, nullptr);
        ::DeleteObject(hBitmap);
    }
    ::ReleaseDC(nullptr, hdcScreen);
    return hList;
}

TEST_F(SheetListNavigation, PageItemsShowTheirIconOrTheirPageImageAndTheirBadge)
{
    constexpr COLORREF kImages[] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(200, 0, 200), RGB(0, 200, 200)};
    constexpr COLORREF kOwnIcon = RGB(250, 160, 0);
    HIMAGELIST hImages = SolidImageList({kImages[0], kImages[1], kImages[2], kImages[3]});
    // The list is destroyed right afterwards, so the later pixel checks also show that the sheet
    // does not depend on the caller's handle.
    ASSERT_TRUE(m_sheet.SetPageIcons(hImages, FALSE));
    ::ImageList_Destroy(hImages);
    HIMAGELIST hIcon = SolidImageList({kOwnIcon});
    // ImageList_GetIcon creates a separate icon, which outlives the list it came from.
    m_pages[1]->SetIcon(::ImageList_GetIcon(hIcon, 0, ILD_NORMAL));
    ::ImageList_Destroy(hIcon);
    m_pages[3]->SetBadge(7);
    m_sheet.SetLook(CZUVIPropertySheet::LookList, 160);
    m_sheet.EnableVisualManagerStyle();
    m_sheet.AddGroup(L"Basics");
    for (int i = 0; i < 3; ++i)
        m_sheet.AddPage(m_pages[size_t(i)].get());
    m_sheet.AddGroup(L"Expert");
    m_sheet.AddPage(m_pages[3].get());
    ASSERT_TRUE(ShowAsAdded());

    // Items: caption, pages 0 to 2, caption, page 3; an item's image skips the captions above it.
    CZUVIListBox& list = m_sheet.GetNavigationList();
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetItemImage(1), 0);
    EXPECT_NE(list.GetItemIcon(2), nullptr);
    // Row 5 has two captions above it, so its image is 5 - 2 = 3.
    EXPECT_EQ(list.GetItemImage(5), 3);
    EXPECT_EQ(list.GetItemBadge(5), 7);
    EXPECT_EQ(list.GetItemBadge(1), 0);
    EXPECT_TRUE(PumpUntil([] { return !SheetTheme::s_badges.empty(); }));
    EXPECT_EQ(SheetTheme::s_badges.front(), 7);

    // The image stands 4 pixels inside the item, which is 2 pixels inside its row.
    const struct
    {
        // A row of the list, not a page index. Page 1, in row 2, expects its own icon's colour
        // instead of kImages[1].
        int item;
        COLORREF colour;
    } images[] = {{1, kImages[0]}, {2, kOwnIcon}, {3, kImages[2]}, {5, kImages[3]}};
    for (const auto& image : images)
    {
        SCOPED_TRACE(image.item);
        CRect rect;
        list.GetItemRect(image.item, rect);
        // The 8 is half the image's width of 16. With rect.left at 0 the image covers 6 to 22, and
        // 14 is its middle.
        CPoint point(rect.left + 2 + 4 + 8, rect.CenterPoint().y);
        list.ClientToScreen(&point);
        EXPECT_EQ(WaitForScreenPixel(point, image.colour), image.colour);
    }
}
}  // namespace property_sheet_navigation_test
