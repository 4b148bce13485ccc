// The menu-sound thread: requests are one shared value that the thread takes within a few
// milliseconds; nothing starts while sounds are off, and a stop ends the thread.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/menus/ZUVIMenuSounds.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

namespace menu_sounds_test
{
TEST(MenuSounds, RequestsAreIgnoredWhileSoundsAreOff)
{
    const BOOL bWasRunning = IsMenuSoundThreadRunning();
    const int nBefore = GetMenuSoundRequest();
    {
        const CZUVIScopedValue soundsOff(CZUVIPopupMenu::s_bMenuSound, FALSE);
        PlayMenuSound(ZUVIMenuSound::Popup);
        PlayMenuSound(ZUVIMenuSound::Stop);
    }
    EXPECT_EQ(GetMenuSoundRequest(), nBefore);
    EXPECT_EQ(IsMenuSoundThreadRunning(), bWasRunning);
}

TEST(MenuSounds, AStopBeforeAnyRequestStartsNoThread)
{
    if (GetMenuSoundRequest() != ZUVIMenuSound::NotStarted)
        GTEST_SKIP() << "an earlier test started the sound thread";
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
