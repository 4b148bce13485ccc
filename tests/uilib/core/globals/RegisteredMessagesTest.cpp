#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVILibraryNames.h"

#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

namespace
{
// Registered numbers live in 0xC000..0xFFFF and depend only on the name, so another process of the
// session that registers the same name gets the same number.
TEST(RegisteredMessages, NumbersFollowTheirNames)
{
    EXPECT_GE(RUVO_CHANGEVISUALMANAGER, 0xC000u);
    EXPECT_EQ(RUVO_CHANGEVISUALMANAGER, ::RegisterWindowMessageW(L"RUVO_CHANGEVISUALMANAGER"));
    EXPECT_EQ(RUVO_ON_CHART_AFTER_BEGIN_3DDRAW, ::RegisterWindowMessageW(L"RUVO_ON_CHART_AFTER_BEGIN_3DDRAW"));
    EXPECT_EQ(ZUVI_PLANNER_ADD_APPOINTMENT, ::RegisterWindowMessageW(L"ZUVI_PLANNER_ADD_APPOINTMENT"));
    EXPECT_NE(RUVO_GRID_ITEM_CHANGED, RUVO_GRID_SEL_CHANGED);
}

TEST(RegisteredMessages, FindReplaceIsTheCommonDialogsMessage)
{
    EXPECT_EQ(ZUVI_GRID_FINDREPLACE_MSG, ::RegisterWindowMessageW(FINDMSGSTRINGW));
    EXPECT_EQ(ZUVI_DIALOG_FINDREPLACE_MSG, ZUVI_GRID_FINDREPLACE_MSG);
}

TEST(LibraryNames, AreBuiltBeforeMain)
{
    EXPECT_STREQ(ZUVIVersionSection, L"RUZControlBarVersion");
    EXPECT_STREQ(ZUVIDockStateSection, L"\\ControlBars");
    EXPECT_EQ(ZUVIAcceleratorPlaceholder.GetLength(), 2);
    EXPECT_TRUE(ZUVIGridEmptyText.IsEmpty());
}
}  // namespace
