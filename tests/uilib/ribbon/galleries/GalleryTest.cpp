// Galleries: the inline grid and its row scrolling (never to a negative row), size reduction, row
// tooltips, selection by item index, and the drop-down that reports the hot and the chosen item.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/ribbon/RibbonTestResources.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace gallery_test
{
using namespace ribbonelementhost;

// Exercises the gallery in its three forms: the inline grid, the reduced button and the drop-down.
// The fixture tests place a gallery in a host bar, click its icons and read the first visible row,
// the selection and the frame's lists of commands and messages. The model tests use a gallery
// without a window. Icons have rectangles only after a layout, so tests that change the rectangle
// or the items call OnAfterChangeRect before using them. The last selected item is kept per
// command ID outside any one gallery, so tests sharing the ID also share that value.
constexpr UINT kCmdStyles = 0x8801;

// Fixture whose gallery is placed on the host bar directly rather than added to a panel, so the
// fixture deletes it itself.
class GalleryInRibbon : public ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        // Wide and high enough for the galleries below, which reach at most x = 270 and y = 162.
        m_host.SetWindowPos(nullptr, 0, 0, 600, 200, SWP_NOMOVE | SWP_NOZORDER);
        Handle({kCmdStyles});
    }
    void TearDown() override
    {
        // The order matters: an open drop-down refers to the gallery's icons and the host bar
        // shows the gallery, so the menu closes first, the windows go next and the gallery is
        // deleted last. Deleting null is harmless for a test that made none.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        ElementHostTest::TearDown();
        delete m_pGallery;
    }

    // A gallery of owner-drawn 40-pixel items, three rows high, placed in the host bar.
    CZUVIRibbonPaletteButton* AddGallery(int nItems, int nWidth = 260)
    {
        m_pGallery = new CZUVIRibbonPaletteButton(kCmdStyles, L"Styles", -1, -1, CSize(40, 40), nItems);
        for (int i = 0; i < nItems; i++)
        {
            CString tip;
            tip.Format(L"Style %d", i);
            m_pGallery->SetItemToolTip(i, tip);
        }
        m_host.Place(*m_pGallery, CPoint(10, 10), Mode::Regular);
        CClientDC dc(&m_host);
        // Replaces the rectangle that Place gave, to fix the number of rows: 3 * 48 + 8 = 152
        // pixels of height. The icons get their positions from the OnAfterChangeRect that follows.
        m_pGallery->SetRect(CRect(10, 10, 10 + nWidth, 10 + 3 * 48 + 8));
        m_pGallery->OnAfterChangeRect(&dc);
        m_host.Invalidate();
        framestest::Settle(m_frame, 50);
        return m_pGallery;
    }

    // The icons stay the gallery's own. The list holds the items only, in index order, without
    // captions or the scroll buttons.
    static std::vector<CZUVIRibbonPaletteIcon*> Items(CZUVIRibbonPaletteButton& gallery)
    {
        std::vector<CZUVIRibbonPaletteIcon*> icons;
        gallery.GetItemIcons(icons);
        return icons;
    }

    // The click point is an offset from the icon's own top-left corner, here its middle.
    void ClickIcon(CZUVIRibbonPaletteIcon* pIcon)
    {
        ClickElement(*pIcon, CPoint(pIcon->GetRect().Width() / 2, pIcon->GetRect().Height() / 2));
    }

    static CPoint ScreenCentre(CWnd& wnd, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }

    int Count(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }

    // Picks the item indexes out of all registered messages the frame received, oldest first; the
    // index travels in wParam.
    std::vector<WPARAM> HighlightReports() const
    {
        std::vector<WPARAM> reports;
        for (const auto& [message, wParam] : m_frame.registeredMessages)
            if (message == RUVO_ON_HIGHLIGHT_RIBBON_LIST_ITEM)
                reports.push_back(wParam);
        return reports;
    }

    CZUVIRibbonPaletteButton* m_pGallery = nullptr;
};

TEST_F(GalleryInRibbon, RowButtonsScrollTheGridOneRowAtATime)
{
    CZUVIRibbonPaletteButton* pGallery = AddGallery(30);
    ASSERT_FALSE(pGallery->GetRect().IsRectEmpty());
    const int nColumns = pGallery->GetColumns();
    ASSERT_GT(nColumns, 0);
    const int nRows = pGallery->GetVisibleRows();
    // Without a row to scroll to, the clicks below would prove nothing.
    ASSERT_GT(pGallery->GetLastFirstRow(), 0);
    CZUVIRibbonPaletteIcon* pUp = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowUpIndex);
    CZUVIRibbonPaletteIcon* pDown = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowDownIndex);
    EXPECT_TRUE(pUp->IsDisabled());
    EXPECT_FALSE(pDown->IsDisabled());
    EXPECT_FALSE(Items(*pGallery)[0]->GetRect().IsRectEmpty());

    ClickIcon(pDown);
    EXPECT_EQ(1, pGallery->GetFirstVisibleRow());
    // An item scrolled out of view has an empty rectangle. Item nColumns is the first of the
    // second row, which is now on top.
    EXPECT_TRUE(Items(*pGallery)[0]->GetRect().IsRectEmpty());
    EXPECT_FALSE(Items(*pGallery)[nColumns]->GetRect().IsRectEmpty());
    EXPECT_FALSE(pUp->IsDisabled());
    EXPECT_TRUE(m_frame.commands.empty()) << "scrolling runs no command";

    // The bound of 20 ends the loop if the button is never disabled, so a broken scroll fails the
    // next check instead of hanging.
    while (!pDown->IsDisabled() && pGallery->GetFirstVisibleRow() < 20)
        ClickIcon(pDown);
    const int nLast = pGallery->GetFirstVisibleRow();
    EXPECT_EQ(pGallery->GetLastFirstRow(), nLast);
    ClickIcon(pDown);
    EXPECT_EQ(nLast, pGallery->GetFirstVisibleRow()) << "the last row does not scroll further";
    EXPECT_FALSE(Items(*pGallery)[29]->GetRect().IsRectEmpty());
    // The last view may overshoot the items by less than one row. With 4 columns, 30 items need 8
    // rows: 8 * 4 = 32 is within the limit of 33, while a ninth row would give 36.
    EXPECT_LE((nLast + nRows) * nColumns, 30 + nColumns - 1);
}

TEST_F(GalleryInRibbon, SmallAndEmptyGalleriesNeverScrollToANegativeRow)
{
    CZUVIRibbonPaletteButton* pGallery = AddGallery(2);
    // Two items need fewer rows than are visible, so subtracting the one from the other would go
    // below zero; the last first row has to stop at 0.
    EXPECT_EQ(0, pGallery->GetLastFirstRow());
    CZUVIRibbonPaletteIcon* pUp = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowUpIndex);
    CZUVIRibbonPaletteIcon* pDown = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowDownIndex);
    EXPECT_TRUE(pDown->IsDisabled());
    // The handler is called directly, because a real click on a disabled button need not reach it.
    pGallery->OnClickIcon(pDown);
    pGallery->OnClickIcon(pUp);
    EXPECT_EQ(0, pGallery->GetFirstVisibleRow());
    pGallery->SelectItem(1, TRUE);
    pGallery->EnsureVisible(1, TRUE);
    EXPECT_EQ(0, pGallery->GetFirstVisibleRow());
    for (CZUVIRibbonPaletteIcon* pIcon : Items(*pGallery))
        EXPECT_FALSE(pIcon->GetRect().IsRectEmpty());

    // With no items left there are no rows at all, and layout and scrolling must still hold the
    // first row at 0.
    pGallery->Clear();
    CClientDC dc(&m_host);
    pGallery->OnAfterChangeRect(&dc);
    pGallery->OnClickIcon(pDown);
    EXPECT_EQ(0, pGallery->GetFirstVisibleRow());
    EXPECT_FALSE(pGallery->HasMenu()) << "a gallery without items opens nothing";
}

TEST_F(GalleryInRibbon, RowTooltipsCountRowsFromOne)
{
    CZUVIRibbonPaletteButton* pGallery = AddGallery(30);
    const int nRows = pGallery->GetVisibleRows();
    const int nLast = pGallery->GetLastFirstRow();
    CString expected;
    // The total is the visible rows plus the rows that can still be scrolled to. With 3 visible
    // and a last first row of 5 the text is "Row 1-3 of 8"; a single visible row is written
    // without a range.
    if (nRows == 1)
        expected.Format(L"Row %d of %d", 1, nLast + 1);
    else
        expected.Format(L"Row %d-%d of %d", 1, nRows, nRows + nLast);
    EXPECT_EQ(expected, pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowUpIndex)->GetToolTipText());
    EXPECT_EQ(CString(L"More"), pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex)->GetToolTipText());
    EXPECT_EQ(CString(L"Style 3"), Items(*pGallery)[3]->GetToolTipText());
}

TEST_F(GalleryInRibbon, ClickOnAnItemsCheckBoxTogglesItWithoutChoosing)
{
    // Built here rather than with AddGallery, because the check boxes and the first selection have
    // to be set before the gallery is laid out.
    m_pGallery = new CZUVIRibbonPaletteButton(kCmdStyles, L"Styles", -1, -1, CSize(40, 40), 10);
    m_pGallery->EnableCheckBoxes(TRUE, 3);
    // Item 0 starts selected so that a check-box click on item 1 that wrongly chose it would show.
    m_pGallery->SelectItem(0);
    m_host.Place(*m_pGallery, CPoint(10, 10), Mode::Regular);
    CClientDC dc(&m_host);
    m_pGallery->SetRect(CRect(10, 10, 270, 10 + 3 * 48 + 8));
    m_pGallery->OnAfterChangeRect(&dc);
    framestest::Settle(m_frame, 50);

    CZUVIRibbonPaletteIcon* pItem = Items(*m_pGallery)[1];
    const CRect rectBox = pItem->GetCheckBoxRect();
    ASSERT_FALSE(rectBox.IsRectEmpty());
    EXPECT_GT(rectBox.left, pItem->GetRect().CenterPoint().x) << "bottom-right corner";
    EXPECT_GT(rectBox.top, pItem->GetRect().CenterPoint().y);

    ClickElement(*pItem, rectBox.CenterPoint() - pItem->GetRect().TopLeft());
    EXPECT_TRUE(pItem->GetCheckState());
    EXPECT_EQ(0, m_pGallery->GetSelectedItem()) << "the check box does not choose the item";
    EXPECT_TRUE(m_frame.commands.empty());

    // The space key toggles the same box and clears the state the click has set.
    EXPECT_TRUE(pItem->OnKeyDown(VK_SPACE));
    EXPECT_FALSE(pItem->GetCheckState());

    // Eight pixels from the top-left corner is clear of the check box at the bottom right, so this
    // click chooses the item. The count of 1 also confirms that neither toggle ran the command.
    ClickElement(*pItem, CPoint(8, 8));
    EXPECT_EQ(1, m_pGallery->GetSelectedItem());
    EXPECT_EQ(1, Count(kCmdStyles));
}

TEST(GalleryModel, ReductionDropsColumnsToThreeThenBecomesAButton)
{
    CZUVIRibbonPaletteButton gallery(kCmdStyles, L"Styles", -1, -1, CSize(40, 40), 12);
    CClientDC dc(nullptr);
    gallery.GetRegularSize(&dc);
    std::vector<int> columns;
    while (gallery.CanReduceSize())
    {
        // Records the columns before each reduction, so the list ends with 3: the fourth reduction
        // turns those three columns into a button, which cannot be reduced further and ends the
        // loop.
        columns.push_back(gallery.GetIconsInRow());
        gallery.ReduceSize();
    }
    EXPECT_EQ((std::vector<int>{6, 5, 4, 3}), columns);
    EXPECT_TRUE(gallery.IsButtonMode());
    // Leaves the button mode again, so that a wider ribbon can show the grid.
    gallery.ResetMode();
    EXPECT_FALSE(gallery.IsButtonMode());

    CZUVIRibbonPaletteButton small(kCmdStyles, L"Styles", -1, -1, CSize(16, 16), 12);
    small.GetRegularSize(&dc);
    ASSERT_TRUE(small.IsSmallIconMode());
    small.ReduceSize();
    EXPECT_TRUE(small.IsButtonMode()) << "small icons go straight to a button";
}

TEST(GalleryModel, GroupCaptionsDoNotCountAsItems)
{
    CZUVIRibbonPaletteButton gallery(kCmdStyles, L"Styles", -1, -1, CSize(24, 24), 0);
    gallery.AddGroup(L"Light", 3);
    gallery.AddGroup(L"", 2);
    // Called by hand because no layout runs here to create the icons before they are listed.
    gallery.CreateIcons();
    std::vector<CZUVIBaseRibbonElement*> content;
    gallery.GetMenuElements(content);
    // The order is caption, items 0 to 2, caption, items 3 and 4, so the captions sit at places 0
    // and 4.
    ASSERT_EQ(7u, content.size()) << "two captions and five items";
    EXPECT_TRUE(content[0]->IsKindOf(RUNTIME_CLASS(CZUVIRibbonLabel)));
    EXPECT_TRUE(content[4]->IsKindOf(RUNTIME_CLASS(CZUVIRibbonLabel))) << "an empty caption still takes a row";

    // Index 3 is the first item of the second group, although it stands at place 5 in the menu
    // content. Counting captions as items would check the wrong icon.
    gallery.SelectItem(3);
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    gallery.GetItemIcons(icons);
    for (int i = 0; i < int(icons.size()); i++)
        EXPECT_EQ(i == 3, icons[i]->IsChecked() != 0) << i;
    // The value is recorded by SelectItem itself; no click or command is needed.
    EXPECT_EQ(3, CZUVIRibbonPaletteButton::GetLastSelectedItem(kCmdStyles));
}

TEST_F(GalleryInRibbon, DropDownReportsTheHotItemAndPostsTheChosenOne)
{
    CZUVIRibbonPaletteButton* pGallery = AddGallery(12);
    CZUVIRibbonPaletteIcon* pMore = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex);
    ASSERT_FALSE(pMore->GetRect().IsRectEmpty());
    ClickIcon(pMore);
    PumpFor(150);
    // The drop-down hangs on the "more" icon that was clicked, not on the gallery.
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    // Taken now, because pMenu must not be used once the menu has closed.
    const HWND hMenu = pMenu->GetSafeHwnd();
    CZUVIRibbonPanel* pPanel = pMenu->GetRibbonMenuBar().GetPanel();
    CZUVIBaseRibbonElement* pItem = nullptr;
    for (int i = 0; i < pPanel->GetCount() && pItem == nullptr; i++)
    {
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pPanel->GetElement(i));
        // Compared by the icon's own index, as the panel may hold elements other than items.
        if (pIcon != nullptr && pIcon->GetIndex() == 5)
            pItem = pIcon;
    }
    ASSERT_NE(nullptr, pItem);
    ASSERT_FALSE(pItem->GetRect().IsRectEmpty());

    // Drops any reports made while the menu opened, so that what follows comes from the moves
    // below.
    m_frame.registeredMessages.clear();
    const CPoint point = ScreenCentre(pMenu->GetRibbonMenuBar(), pItem->GetRect());
    // Stopping 12 pixels away first makes the second move a real one, even if the cursor already
    // stood on the item.
    editstest::MoveMouse(point + CPoint(12, 12));
    PumpFor(100);
    editstest::MoveMouse(point);
    PumpFor(150);
    const std::vector<WPARAM> reports = HighlightReports();
    ASSERT_FALSE(reports.empty());
    // Only the last report counts, since the pointer may have touched a neighbouring item on its
    // way.
    EXPECT_EQ(WPARAM(5), reports.back());

    editstest::Click(point);
    // Choosing an item closes the menu, so the wait is on its window; the pump after it lets the
    // posted command reach the frame.
    PumpUntil([&] { return !::IsWindow(hMenu); }, 2000);
    PumpFor(100);
    EXPECT_FALSE(::IsWindow(hMenu));
    EXPECT_EQ(1, Count(kCmdStyles));
    EXPECT_EQ(5, CZUVIRibbonPaletteButton::GetLastSelectedItem(kCmdStyles));
    EXPECT_EQ(5, pGallery->GetSelectedItem());
    EXPECT_TRUE(Items(*pGallery)[5]->IsChecked());
}

// A gallery of two 32-pixel images (a 64-pixel strip, not the store's default 16-pixel cells) drops
// down with two items in one row, the popup as tall as that row.
TEST_F(GalleryInRibbon, DropDownHoldsTheStripsImagesAndIsAsTallAsItsRows)
{
    m_pGallery = new CZUVIRibbonPaletteButton(kCmdStyles, L"Styles", -1, -1, IDB_RIBBON_TEST_LARGE, 32);
    m_host.Place(*m_pGallery, CPoint(10, 10), Mode::Regular);
    {
        // The block releases the DC before the messages are pumped and the bar paints.
        CClientDC dc(&m_host);
        m_pGallery->SetRect(CRect(10, 10, 210, 10 + 3 * 48 + 8));
        m_pGallery->OnAfterChangeRect(&dc);
    }
    framestest::Settle(m_frame, 50);
    EXPECT_EQ(2, int(Items(*m_pGallery).size()));

    CZUVIRibbonPaletteIcon* pMore = m_pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex);
    ClickIcon(pMore);
    PumpFor(150);
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CZUVIRibbonPanelMenuBar& bar = pMenu->GetRibbonMenuBar();
    CZUVIRibbonPanel* pPanel = bar.GetPanel();
    // Both elements are items, so the first one's rectangle stands for the whole row.
    ASSERT_EQ(2, pPanel->GetCount());
    const CRect rectRow = pPanel->GetElement(0)->GetRect();
    EXPECT_EQ(rectRow.top, pPanel->GetElement(1)->GetRect().top) << "one row";
    CRect rectClient;
    bar.GetClientRect(rectClient);
    // Client coordinates start at 0, so the two bottoms are equal only if the popup ends with the
    // row.
    EXPECT_EQ(rectRow.bottom, rectClient.bottom) << "no empty rows below the items";
    EXPECT_TRUE(pMenu->GetScrollUpRect().IsRectEmpty());
    EXPECT_TRUE(pMenu->GetScrollDownRect().IsRectEmpty());
}
// Pixels of the icon's glyph: darker than the face round it in every channel.
int GlyphInk(CZUVIRibbonPaletteIcon& icon)
{
    const CRect rect = icon.GetRect();
    // The icon draws at its own position, so the bitmap reaches from the origin to just past the
    // icon's far corner.
    DibDC dib(rect.right + 2, rect.bottom + 2);
    dib.Cdc().FillSolidRect(0, 0, rect.right + 2, rect.bottom + 2, RGB(245, 245, 245));
    icon.OnDraw(&dib.Cdc());
    int nInk = 0;
    // A pixel counts when both of its two lowest bytes are below 0xB0, that is 176; the background
    // of 245 stays well above that.
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            nInk += (dib.Pixel(x, y) & 0xFF) < 0xB0 && (dib.Pixel(x, y) >> 8 & 0xFF) < 0xB0 ? 1 : 0;
    return nInk;
}

// At the first row the row-up button is disabled; its arrow still reads as an arrow, as much ink as
// the row-down arrow beside it.
TEST_F(GalleryInRibbon, DisabledRowUpArrowIsAsSolidAsTheRowDownArrow)
{
    // Sixty items leave rows below the view, so the down arrow is enabled while the up arrow is
    // not.
    CZUVIRibbonPaletteButton* pGallery = AddGallery(60);
    CZUVIRibbonPaletteIcon* pUp = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowUpIndex);
    CZUVIRibbonPaletteIcon* pDown = pGallery->GetScrollIcon(CZUVIRibbonPaletteIcon::RowDownIndex);
    ASSERT_TRUE(pUp->IsDisabled());
    ASSERT_FALSE(pDown->IsDisabled());
    const int nUp = GlyphInk(*pUp);
    const int nDown = GlyphInk(*pDown);
    // Two pixels of difference are allowed for drawing; more ink in the disabled arrow is
    // accepted.
    EXPECT_GE(nUp, nDown - 2);
}
}  // namespace gallery_test
