// The menu-sound thread: requests are one shared value that the thread takes within a few
// milliseconds; nothing starts while sounds are off, and a stop ends the thread.
#include "BarsTestSupport.h"

#include "uilib/bars/ZUVIMenuSounds.h"
#include "uilib/bars/ZUVIPopupMenu.h"

namespace menu_sounds_test
{
TEST(MenuSounds, OffOrStopBeforeAnyRequestStartsNoThread)
{
    if (GetMenuSoundRequest() != ZUVIMenuSound::NotStarted)
        GTEST_SKIP() << "an earlier test started the sound thread";
    CZUVIPopupMenu::s_bMenuSound = FALSE;
    PlayMenuSound(ZUVIMenuSound::Popup);
    CZUVIPopupMenu::s_bMenuSound = TRUE;
    EXPECT_EQ(GetMenuSoundRequest(), ZUVIMenuSound::NotStarted);
    PlayMenuSound(ZUVIMenuSound::Stop);
    EXPECT_EQ(GetMenuSoundRequest(), ZUVIMenuSound::NotStarted);
    EXPECT_FALSE(IsMenuSoundThreadRunning());
}

TEST(MenuSounds, TheThreadTakesEachRequestAndStopsOnRequest)
{
    PlayMenuSound(ZUVIMenuSound::Popup);
    ASSERT_TRUE(IsMenuSoundThreadRunning());
    EXPECT_TRUE(PumpUntil([] { return GetMenuSoundRequest() == ZUVIMenuSound::Idle; }, 5000));
    PlayMenuSound(ZUVIMenuSound::Command);
    EXPECT_TRUE(PumpUntil([] { return GetMenuSoundRequest() == ZUVIMenuSound::Idle; }, 5000));

    // Two requests in a row leave one pending sound, never a queue.
    PlayMenuSound(ZUVIMenuSound::Popup);
    PlayMenuSound(ZUVIMenuSound::Popup);
    EXPECT_TRUE(PumpUntil([] { return GetMenuSoundRequest() == ZUVIMenuSound::Idle; }, 5000));

    PlayMenuSound(ZUVIMenuSound::Stop);
    EXPECT_FALSE(IsMenuSoundThreadRunning());
    PumpFor(50);
    EXPECT_EQ(GetMenuSoundRequest(), ZUVIMenuSound::Stop);
}
}  // namespace menu_sounds_test
