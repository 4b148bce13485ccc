// The panel as the body of a dropped gallery: items in rows between the sub-items above and below
// them, the room kept for the scroll bar, and scrolling the items alone.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <gtest/gtest.h>

namespace gallery_popup_test
{
using paneltest::CSizedElement;
using paneltest::Fixed;

// Lays out a gallery's drop-down body without a window and checks the rectangles. The panel is
// tied to a gallery, whose options it reads during Reposition, and holds one 20-pixel sub-item on
// top, five 30 by 30 items and one 20-pixel sub-item below. Each test calls Reposition with a
// width and a height, where a height of 0 leaves the height open, and then reads where the
// elements went. Scrolling works on the result of that layout, so it comes after it.
class GalleryPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSizedElement* pTop = Fixed(50, 20);
        pTop->SetOnTop(TRUE);
        panel.Add(pTop);
        for (int i = 0; i < 5; i++)
        {
            CSizedElement* pItem = Fixed(30, 30);
            pItem->SetPaletteIcon(TRUE);
            items.push_back(pItem);
            panel.Add(pItem);
        }
        pBottom = Fixed(50, 20);
        panel.Add(pBottom);
    }

    DibDC dib{200, 200};
    // Bound to the bitmap's DC, so dib must be declared before it.
    CDC& dc = dib.Cdc();
    CZUVIRibbonPaletteButton gallery;
    // The panel is built with the gallery's address, so the gallery is declared first and is
    // destroyed after the panel.
    CZUVIRibbonPanel panel{&gallery};
    std::vector<CSizedElement*> items;
    CSizedElement* pBottom = nullptr;
};

TEST_F(GalleryPopup, ItemsFillRowsBetweenTheSubItemsAndTheScrollBarStandsBesideThem)
{
    const int nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // Three 30-pixel items fit into a width of 100 and a fourth would need 120, so the five make
    // rows of three and two, from 20 to 80. Four pixels of space and the 20-pixel sub-item bring
    // the height to 104; the 300 passed in is not filled up. The scroll-bar column is added to the
    // 100, not taken from it.
    panel.Reposition(&dc, CRect(0, 0, 100, 300));

    EXPECT_EQ(CRect(0, 0, 100 + nScrollWidth, 104), panel.GetRect());
    EXPECT_EQ(CRect(0, 0, 100 + nScrollWidth, 20), panel.GetElement(0)->GetRect()) << "a top sub-item";
    const CRect expectedItems[] = {
        {0, 20, 30, 50}, {30, 20, 60, 50}, {60, 20, 90, 50}, {0, 50, 30, 80}, {30, 50, 60, 80}};
    for (size_t i = 0; i < items.size(); i++)
        EXPECT_EQ(expectedItems[i], items[i]->GetRect()) << i;
    EXPECT_EQ(CRect(0, 84, 100 + nScrollWidth, 104), pBottom->GetRect()) << "4 pixels below the items";
    EXPECT_EQ(20, panel.GetGalleryTopRect().bottom);
    EXPECT_EQ(84, panel.GetGalleryBottomRect().top);
    // The visible area runs from the top sub-item to the bottom one, so it includes the 4 pixels
    // below the last row.
    EXPECT_EQ(CRect(0, 20, 100 + nScrollWidth, 84), panel.GetGalleryVisibleRect());
}

TEST_F(GalleryPopup, AnOpenHeightKeepsNoScrollBarColumnAndAnEmptyRectangleChangesNothing)
{
    panel.Reposition(&dc, CRect(0, 0, 100, 0));
    EXPECT_EQ(100, panel.GetRect().right);

    const CRect before = panel.GetRect();
    // An empty width is ignored altogether, and the layout from the call before stays valid.
    panel.Reposition(&dc, CRect(0, 0, 0, 0));
    EXPECT_EQ(before, panel.GetRect());
}

TEST_F(GalleryPopup, TheGallerysOwnOptionsShapeThePopup)
{
    // A resizable menu keeps its scroll-bar column even with an open height.
    const int nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    gallery.EnableMenuResize(TRUE);
    panel.Reposition(&dc, CRect(0, 0, 100, 0));
    EXPECT_EQ(100 + nScrollWidth, panel.GetRect().right);

    // In list mode every item is a line across the whole popup, scroll-bar column included.
    gallery.SetButtonMode(TRUE);
    gallery.SetListMode(TRUE);
    // Asserted first, because the rectangles below only make sense if the list mode took effect.
    ASSERT_TRUE(gallery.IsListMode());
    panel.Reposition(&dc, CRect(0, 0, 100, 300));
    // One item to a row of 30 pixels: item 4, for example, runs from 20 + 120 = 140 to 170.
    for (size_t i = 0; i < items.size(); i++)
        EXPECT_EQ(CRect(0, 20 + 30 * int(i), 100 + nScrollWidth, 50 + 30 * int(i)), items[i]->GetRect()) << i;
}

TEST_F(GalleryPopup, ScrollingMovesOnlyTheItemsAndTheViewFollowsTheHotItem)
{
    panel.Reposition(&dc, CRect(0, 0, 100, 300));
    const CRect topBefore = panel.GetElement(0)->GetRect();
    panel.ScrollGallery(30, FALSE);
    EXPECT_EQ(30, panel.GetScrollPos());
    // Moved up by 30, the first item now ends at 20, exactly where the visible area begins, so it
    // is wholly hidden. That is what gives EnsureVisible something to bring back.
    EXPECT_EQ(CRect(0, -10, 30, 20), items[0]->GetRect());
    EXPECT_EQ(topBefore, panel.GetElement(0)->GetRect()) << "sub-items stay";

    panel.EnsureVisible(items[0], FALSE);
    EXPECT_EQ(0, panel.GetScrollPos()) << "the view follows an item above it";
    EXPECT_EQ(CRect(0, 20, 30, 50), items[0]->GetRect());
}
}  // namespace gallery_popup_test
