// Buttons group: one row of items, their places in the group, what does not fit, and one drawing
// pass over the items.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <gtest/gtest.h>

namespace buttons_group_test
{
using paneltest::CSizedElement;
using paneltest::Fixed;

// Lays out coloured fixed-size items in a buttons group over an in-memory bitmap, then compares
// item rectangles, group locations and pixels. A group gets its rectangle through SetRect and
// places its items in OnAfterChangeRect, so both calls come before an item rectangle is read or
// the group is drawn. The last test leaves that to a panel, which places several groups, tells
// them so and draws them. The colours also tell items apart: the one at index i belongs to the
// item or group at index i.
constexpr COLORREF kColors[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

COLORREF PixelColor(DibDC& dib, CPoint point)
{
    // The bitmap's pixel has red in bits 16 to 23, while a COLORREF has red in its lowest byte, so
    // the channels are taken apart and put together again. Pixel 0x00FF0000 becomes RGB(255, 0,
    // 0), which is 0x000000FF. The shift binds tighter than the mask, and the alpha byte is
    // dropped.
    const DWORD pixel = dib.Pixel(point.x, point.y);
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

TEST(ButtonsGroup, ItemsStandSideBySideAndKnowTheirPlaceInTheGroup)
{
    DibDC dib(200, 60);
    CZUVIRibbonButtonsGroup group;
    for (COLORREF color : kColors)
        group.AddButton(Fixed(22, 20, color));
    // Three items of 22 make 66 across, and the height is that of one item.
    EXPECT_EQ(CSize(66, 20), group.GetRegularSize(&dib.Cdc())) << "the base theme adds no margin";

    group.SetRect(CRect(10, 5, 76, 25));
    group.OnAfterChangeRect(&dib.Cdc());
    const int expectedLocations[] = {CZUVIBaseRibbonElement::GroupLocationFirst,
                                     CZUVIBaseRibbonElement::GroupLocationMiddle,
                                     CZUVIBaseRibbonElement::GroupLocationLast};
    for (int i = 0; i < 3; i++)
    {
        // Each item starts where the one before it ends: 10 to 32, 32 to 54 and 54 to 76, the last
        // ending on the group's right edge.
        EXPECT_EQ(CRect(10 + 22 * i, 5, 32 + 22 * i, 25), group.GetButton(i)->GetRect()) << i;
        EXPECT_EQ(expectedLocations[i], group.GetButton(i)->GetLocationInGroup()) << i;
    }

    CZUVIRibbonButtonsGroup single;
    single.AddButton(Fixed(22, 20));
    single.SetRect(CRect(0, 0, 22, 20));
    single.OnAfterChangeRect(&dib.Cdc());
    EXPECT_EQ(CZUVIBaseRibbonElement::GroupLocationSingle, single.GetButton(0)->GetLocationInGroup());
}

TEST(ButtonsGroup, WhatDoesNotFitIsHiddenButALaterNarrowItemStillShows)
{
    DibDC dib(200, 60);
    CZUVIRibbonButtonsGroup group;
    group.AddButton(Fixed(30, 20));
    group.AddButton(Fixed(30, 20));
    CSizedElement* pSeparator = Fixed(4, 20);
    pSeparator->m_bSeparator = TRUE;
    group.AddButton(pSeparator);
    group.AddButton(Fixed(10, 20));
    // Of 45 pixels the first item takes 30 and leaves 15. The second needs 30 and is hidden, the
    // separator is hidden although its 4 would fit, and the last item takes 30 to 40.
    group.SetRect(CRect(0, 0, 45, 20));
    group.OnAfterChangeRect(&dib.Cdc());

    EXPECT_EQ(CRect(0, 0, 30, 20), group.GetButton(0)->GetRect());
    EXPECT_TRUE(group.GetButton(1)->GetRect().IsRectEmpty()) << "too wide for what is left";
    EXPECT_TRUE(group.GetButton(2)->GetRect().IsRectEmpty()) << "separators after an overflow never show";
    EXPECT_EQ(CRect(30, 0, 40, 20), group.GetButton(3)->GetRect()) << "a narrow item still fits";
    // The location counts shown items, so the hidden ones before it do not matter.
    EXPECT_EQ(CZUVIBaseRibbonElement::GroupLocationLast, group.GetButton(3)->GetLocationInGroup());
}

TEST(ButtonsGroup, DrawsEveryShownItemAndShowsImagesWithoutTheirTexts)
{
    DibDC dib(120, 40);
    dib.Fill(Argb(0, 255, 255, 255));
    CZUVIRibbonButtonsGroup group;
    for (COLORREF color : kColors)
        group.AddButton(Fixed(22, 20, color));
    auto* pWithImage = static_cast<CSizedElement*>(group.GetButton(1));
    // An image size is what makes this item count as having an image; the other two keep the
    // text-only look.
    pWithImage->m_sizeImage = CSize(16, 16);
    for (int i = 0; i < 3; i++)
        group.GetButton(i)->SetText(L"Text");

    group.SetRect(CRect(10, 10, 76, 30));
    group.OnAfterChangeRect(&dib.Cdc());
    group.OnDraw(&dib.Cdc());

    // The centres lie at x 21, 43 and 65 and at y 20, well inside each coloured item.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(kColors[i], PixelColor(dib, group.GetButton(i)->GetRect().CenterPoint())) << i;
    EXPECT_EQ(RGB(255, 255, 255), PixelColor(dib, CPoint(5, 20))) << "nothing drawn outside the group";
    EXPECT_EQ(CString(L"Text"), static_cast<CSizedElement*>(group.GetButton(0))->m_strDrawnText);
    EXPECT_EQ(CString(), pWithImage->m_strDrawnText) << "an item with an image shows only the image";
    EXPECT_EQ(CString(L"Text"), pWithImage->GetText()) << "and keeps its text";
}

TEST(ButtonsGroup, APanelDrawsItsGroupItemsInItsRowLayout)
{
    DibDC dib(300, 80);
    dib.Fill(Argb(0, 255, 255, 255));
    CZUVIRibbonPanel panel(L"Font");
    for (COLORREF color : kColors)
    {
        auto* pGroup = new CZUVIRibbonButtonsGroup;
        pGroup->AddButton(Fixed(22, 20, color));
        pGroup->AddButton(Fixed(22, 20, color));
        // The panel takes over the new group; the test does not delete it.
        panel.Add(pGroup);
    }
    ASSERT_FALSE(panel.IsColumnLayout()) << "groups stand in rows";
    panel.Reposition(&dib.Cdc(), CRect(0, 0, 300, 66));
    ASSERT_FALSE(panel.IsCollapsed());
    // Reposition places the groups; this notice follows it so that the groups can place their own
    // items before they are drawn.
    panel.NotifyElementsLaidOut(&dib.Cdc());
    panel.OnDraw(&dib.Cdc());

    for (int i = 0; i < panel.GetCount(); i++)
    {
        // The cast holds because the loop above put nothing but groups into the panel.
        const auto* pGroup = static_cast<CZUVIRibbonButtonsGroup*>(panel.GetElement(i));
        ASSERT_FALSE(pGroup->GetRect().IsRectEmpty()) << i;
        EXPECT_EQ(pGroup->GetButton(0)->GetRect().right, pGroup->GetButton(1)->GetRect().left) << "one row";
        EXPECT_EQ(kColors[i], PixelColor(dib, pGroup->GetButton(1)->GetRect().CenterPoint())) << i;
    }
}
}  // namespace buttons_group_test
