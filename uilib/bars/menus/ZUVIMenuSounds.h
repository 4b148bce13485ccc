#pragma once
// The system's menu sounds, played by one background thread so that the UI thread never waits: the
// UI thread only stores the latest request, which the thread picks up within 5 ms. Requests do not
// queue up; a request that arrives while a sound plays is dropped.

#include <windows.h>

namespace ZUVIMenuSound
{
enum Request
{
    NotStarted = -2,
    Stop = -1,
    Idle = 0,
    Command = 1,
    Popup = 2,
};
}  // namespace ZUVIMenuSound

// 1 plays "MenuCommand", 2 "MenuPopup", -1 ends the thread. Does nothing while menu sounds are off.
void PlayMenuSound(int nRequest);
// The pending request: -2 before the thread started.
int GetMenuSoundRequest();
BOOL IsMenuSoundThreadRunning();
