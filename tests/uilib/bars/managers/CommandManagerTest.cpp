// Command images and menu images per command, their registry values byte for byte, damaged values
// refused, and the usage counts that decide which menu items are frequent.
#include "tests/uilib/bars/BarManagersTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"

namespace command_manager_test
{
using barmanagerstest::BarManagersTest;
using barmanagerstest::kProfile;

TEST(CommandManager, ACommandHasOneKindOfImageAtMost)
{
    CZUVICommandManager manager;
    // The first kind registered for a command wins: the user image 5 for command 100 is ignored
    // because an ordinary image 2 is there already.
    manager.SetImageIndex(100, 2, FALSE);
    manager.SetImageIndex(100, 5, TRUE);
    EXPECT_EQ(manager.GetImageIndex(100, TRUE), -1);
    EXPECT_EQ(manager.GetImageIndex(100), 2);
    manager.SetImageIndex(100, 3, FALSE);  // the same kind is overwritten
    EXPECT_EQ(manager.GetImageIndex(100), 3);

    // The same rule the other way round. The ordinary image 1 is refused while the user image
    // exists, and accepted once RemoveUserImage has cleared the way.
    manager.SetImageIndex(101, 7, TRUE);
    manager.SetImageIndex(101, 1, FALSE);
    EXPECT_EQ(manager.GetImageIndex(101), -1);
    manager.RemoveUserImage(101);
    manager.SetImageIndex(101, 1, FALSE);
    EXPECT_EQ(manager.GetImageIndex(101), 1);

    // 0 and -1 cannot stand for a command, so images set for them are dropped for both kinds.
    for (const UINT nNoCommand : {0u, UINT(-1)})
    {
        manager.SetImageIndex(nNoCommand, 4, FALSE);
        manager.SetImageIndex(nNoCommand, 4, TRUE);
        EXPECT_EQ(manager.GetImageIndex(nNoCommand), -1);
        EXPECT_EQ(manager.GetImageIndex(nNoCommand, TRUE), -1);
    }

    manager.SetMenuItemImage(102, TRUE, 6);
    manager.m_themeImages.SetAt(103, 1);
    manager.RemoveAllImages();
    EXPECT_EQ(manager.GetImageIndex(100), -1);
    EXPECT_EQ(manager.GetMenuUserImage(102), -1);
    EXPECT_EQ(manager.GetThemeImage(103), 1);  // the theme's images stay
    // No colour was stored for this command, so a marker value comes back. Its high byte is set,
    // which the RGB macro does not produce, so it cannot be mistaken for a real colour.
    EXPECT_EQ(manager.GetThemeImageColor(103), COLORREF(0xFF000000));
}

class CommandManagerState : public BarManagersTest
{
};

TEST_F(CommandManagerState, MenuImagesRoundTripByteForByte)
{
    {
        CZUVICommandManager saved;
        saved.SetMenuItemImage(0x1234, FALSE);
        saved.SetMenuItemImage(0x1234, FALSE);  // listed once
        saved.SetMenuItemImage(0x2000, TRUE, 3);
        ASSERT_TRUE(saved.SaveState(kProfile));
    }
    // A two-byte count, then four bytes per command, low byte first: one entry, 0x1234. Had the
    // repeated call added a second entry, the count would be 2.
    EXPECT_EQ(barmanagerstest::ReadValue(L"RUZCommandManager", L"CommandsWithoutImages"),
              (std::vector<BYTE>{1, 0, 0x34, 0x12, 0, 0}));
    // The same layout with an image index after the command: one entry, command 0x2000, image 3. A
    // change to either layout makes values saved by earlier runs unreadable.
    EXPECT_EQ(barmanagerstest::ReadValue(L"RUZCommandManager", L"MenuUserImages"),
              (std::vector<BYTE>{1, 0, 0x00, 0x20, 0, 0, 3, 0, 0, 0}));

    CZUVICommandManager loaded;
    ASSERT_TRUE(loaded.LoadState(kProfile));
    EXPECT_TRUE(loaded.IsMenuItemWithoutImage(0x1234));
    EXPECT_EQ(loaded.GetMenuUserImage(0x2000), 3);
    EXPECT_EQ(loaded.GetMenuUserImage(0x1234), -1);
}

// A value that claims more entries than it holds changes neither list nor map.
TEST_F(CommandManagerState, DamagedValuesChangeNothing)
{
    CZUVICommandManager manager;
    // These entries have to be in place before the load, so that it can be seen whether they
    // survive it.
    manager.SetMenuItemImage(300, FALSE);
    manager.SetMenuItemImage(301, TRUE, 9);
    ASSERT_TRUE(manager.SaveState(kProfile));
    // This value is intact: a count of 2 and two commands. It is still not taken over, because the
    // other value fails; the list and the map are replaced together or not at all.
    barmanagerstest::WriteValue(L"RUZCommandManager", L"CommandsWithoutImages", {2, 0, 0x10, 0, 0, 0, 0x11, 0, 0, 0});
    barmanagerstest::WriteValue(L"RUZCommandManager", L"MenuUserImages", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0});
    EXPECT_FALSE(manager.LoadState(kProfile));
    EXPECT_TRUE(manager.IsMenuItemWithoutImage(300));
    EXPECT_FALSE(manager.IsMenuItemWithoutImage(0x10));
    EXPECT_EQ(manager.GetMenuUserImage(301), 9);
}

// Reads the counts from bytes through a loading archive, and lets an archive exception pass to the
// caller. The cast is needed since CMemFile takes a non-const buffer; loading does not write to
// it. The file is declared first, so the archive is destroyed before the file it refers to.
void LoadCounts(CCmdUsageCount& usage, const std::vector<BYTE>& bytes)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    usage.Serialize(ar);
}

// Turns the exception into a result, so that a test can go on and look at the counts after the
// failure. MFC exceptions are thrown as pointers and have to be released with Delete by whoever
// catches them.
bool LoadCountsFails(CCmdUsageCount& usage, const std::vector<BYTE>& bytes)
{
    try
    {
        LoadCounts(usage, bytes);
        return false;
    }
    catch (CException* pException)
    {
        pException->Delete();
        return true;
    }
}

TEST(CmdUsageCount, FrequentAboveTheShareOfAllUses)
{
    CCmdUsageCount usage;
    EXPECT_FALSE(usage.IsFrequent(500));
    // The second option is the share in per cent. The options are static, so they apply to other
    // counters too and stay at 0 and 5 after this test.
    CCmdUsageCount::SetOptions(0, 0);
    EXPECT_FALSE(usage.IsFrequent(500));  // no uses at all, whatever the share
    CCmdUsageCount::SetOptions(0, 5);

    for (int i = 0; i < 38; ++i)
        usage.AddUse(600);
    usage.AddUse(500);
    usage.AddUse(500);
    ASSERT_EQ(usage.GetTotal(), 40u);
    EXPECT_FALSE(usage.IsFrequent(500));  // 2 * 100 / 40 = 5, not above 5
    usage.AddUse(500);
    EXPECT_TRUE(usage.IsFrequent(500));  // 3 * 100 / 41 = 7
    EXPECT_FALSE(usage.IsFrequent(501));

    // 42949673 uses times 100 wraps to 4 in 32 bits; the share is 85 per cent.
    LoadCounts(usage, {0x80, 0xF0, 0xFA, 0x02, 1, 0, 0xF4, 1, 0, 0, 0x29, 0x5C, 0x8F, 0x02});
    // The bytes hold the total, a two-byte number of entries, then id and uses in four bytes each.
    // Loading replaces the 41 uses counted above instead of adding to them. With the wrapped
    // product the share would come out as 0 and the command as not frequent.
    EXPECT_EQ(usage.GetTotal(), 50000000u);
    EXPECT_EQ(usage.GetCount(500), 42949673u);
    EXPECT_TRUE(usage.IsFrequent(500));

    // The total and the command's uses both start at the largest 32-bit value, so the next use
    // puts both to the test.
    LoadCounts(usage, {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0xF4, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    usage.AddUse(500);
    EXPECT_EQ(usage.GetTotal(), 0xFFFFFFFFu);  // stops rather than wraps to 0
    EXPECT_EQ(usage.GetCount(500), 0xFFFFFFFFu);
    EXPECT_TRUE(usage.HasMinimumData());
}

TEST(CmdUsageCount, FrameworkCommandsAndCustomizingAreNotCounted)
{
    CCmdUsageCount usage;
    // These two lie directly below the blocks 57616 to 57631 and 57872 to 57887, whose ends are
    // tried next. They are counted, which pins down where the blocks begin, and they account for
    // the whole total of 2.
    for (const UINT nID : {57615u, 57871u})
        usage.AddUse(nID);
    for (const UINT nID : {0u, UINT(-1), 57616u, 57631u, 57872u, 57887u, 61440u, 61935u, 65280u})
        usage.AddUse(nID);
    EXPECT_EQ(usage.GetTotal(), 2u);
    EXPECT_EQ(usage.GetCount(57615), 1u);
    EXPECT_EQ(usage.GetCount(57616), 0u);

    // Customize mode is a static switch, so it is turned off again before the check.
    CZUVIToolBar::SetCustomizeMode(TRUE);
    usage.AddUse(700);
    CZUVIToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(usage.GetCount(700), 0u);

    // A damaged archive leaves the counts as they were.
    EXPECT_TRUE(LoadCountsFails(usage, {9, 0, 0, 0, 3, 0, 0xF4, 1, 0, 0}));
    EXPECT_EQ(usage.GetTotal(), 2u);
    usage.Reset();
    EXPECT_EQ(usage.GetTotal(), 0u);
    EXPECT_EQ(usage.GetCount(57615), 0u);
}
}  // namespace command_manager_test
