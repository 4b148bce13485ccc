// The library's property sheet shows its pages through each navigation look and follows the user's
// choice of a page by mouse and keyboard.

#include "EditsTestSupport.h"
#include "PropertySheetTestSupport.h"

#include <gtest/gtest.h>

namespace property_sheet_test
{
IMPLEMENT_DYNCREATE(SheetTheme, CZUVIVisualManager)
}  // namespace property_sheet_test

namespace property_sheet_navigation_test
{
using namespace property_sheet_test;

class SheetNavigation : public SheetFixture
{
};

TEST_F(SheetNavigation, ListClickShowsThePage)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookList);
    m_sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(Show());
    CZUVIListBox& list = m_sheet.GetNavigationList();
    ASSERT_NE(list.GetSafeHwnd(), nullptr);
    EXPECT_EQ(list.GetCount(), 4);
    CRect item;
    list.GetItemRect(2, item);
    ClickAt(ScreenCentre(list, item));
    EXPECT_TRUE(PumpUntil([&] { return PageShown(2); }));
    EXPECT_EQ(list.GetCurSel(), 2);
}
}  // namespace property_sheet_navigation_test
