// Double-click commands of registered views: lookups, the registry value byte for byte and damaged
// values refused.
#include "BarManagersTestSupport.h"
#include "uilib/bars/ZUVIMouseManager.h"

namespace mouse_manager_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;

// Checks the table of views and their double-click commands in memory and then as a registry
// value. SetCommandForDblClick fills the assignments, SaveState writes them as a count followed by
// pairs of view id and command, and LoadState puts the stored pairs in place of the current ones.
// The second test also writes the value by hand, to show that a wrong count changes nothing while
// a count of zero clears the table.
TEST(MouseManager, ViewsAreFoundByNameAndKeepTheirIconAndCommand)
{
    CZUVIMouseManager manager;
    EXPECT_EQ(g_pMouseManager, &manager);
    manager.AddView(7, L"Results", 320);
    manager.AddView(3, L"Addresses");
    EXPECT_EQ(manager.GetViewIdByName(L"Results"), 7);
    EXPECT_EQ(manager.GetViewIdByName(L"Log"), -1);
    EXPECT_EQ(manager.GetViewIcon(7), 320u);
    EXPECT_EQ(manager.GetViewIcon(3), 0u);
    CStringList names;
    names.AddTail(L"stale");
    manager.GetViewNames(names);
    ASSERT_EQ(names.GetCount(), 2);
    // View 3 heads the list although view 7 was added first, so the names do not follow the order
    // of the AddView calls.
    EXPECT_STREQ(names.GetHead(), L"Addresses");

    manager.SetCommandForDblClick(7, 40001);
    EXPECT_EQ(manager.GetDoubleClickCommand(7), 40001u);
    // Command 0 takes the assignment away.
    manager.SetCommandForDblClick(7, 0);
    EXPECT_EQ(manager.GetDoubleClickCommand(7), 0u);
}

class MouseManagerState : public BarManagersTest
{
};

TEST_F(MouseManagerState, AssignmentsRoundTripByteForByteAndDamagedValuesChangeNothing)
{
    CZUVIMouseManager manager;
    manager.SetCommandForDblClick(5, 40001);
    manager.SetCommandForDblClick(6, 40002);
    manager.SetCommandForDblClick(6, 0);  // one entry fewer
    ASSERT_TRUE(manager.SaveState(kProfile));
    // Three little-endian numbers of four bytes each: one entry, view 5, command 40001, which is
    // 0x9C41 and so is stored as 41 9C 00 00.
    EXPECT_EQ(barmanagerstest::ReadValue(L"", L"Mouse"), (std::vector<BYTE>{1, 0, 0, 0, 5, 0, 0, 0, 0x41, 0x9C, 0, 0}));

    manager.SetCommandForDblClick(5, 0);
    manager.SetCommandForDblClick(9, 1);
    ASSERT_TRUE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 40001u);
    EXPECT_EQ(manager.GetDoubleClickCommand(9), 0u);  // loading replaces every assignment

    // Two entries would need 4 + 2 * 8 = 20 bytes, but only 12 are present, so even the complete
    // first pair must not be taken.
    barmanagerstest::WriteValue(L"", L"Mouse", {2, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0});  // claims two
    EXPECT_FALSE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 40001u);
    EXPECT_EQ(manager.GetDoubleClickCommand(8), 0u);

    barmanagerstest::WriteValue(L"", L"Mouse", {0, 0, 0, 0});
    EXPECT_TRUE(manager.LoadState(kProfile));
    EXPECT_EQ(manager.GetDoubleClickCommand(5), 0u);
}

}  // namespace mouse_manager_test
