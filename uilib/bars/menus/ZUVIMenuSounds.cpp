/*
 * Plays menu sounds through one shared value that serves as both mailbox and thread state.
 * PlayMenuSound stores the request there and starts the thread on the first sound;
 * MenuSoundThreadProc polls the value, plays the sound and sets it back to Idle, until it reads
 * Stop. A lock and a second check inside it keep two first callers from starting two threads.
 */
#include "uilib/bars/menus/ZUVIMenuSounds.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include <windows.h>
#include <mmsystem.h>
#include <process.h>

namespace
{
// Written by the UI thread, read and cleared by the sound thread; one aligned 32-bit value.
volatile LONG g_nMenuSoundRequest = ZUVIMenuSound::NotStarted;
// Cleared as soon as Stop is requested, so null does not prove that the thread has already left
// its loop.
HANDLE g_hMenuSoundThread = nullptr;

// Serialises the start of the thread; built on first use, gone at process exit.
class CMenuSoundStartLock
{
public:
    CMenuSoundStartLock() { ::InitializeCriticalSection(&m_section); }
    ~CMenuSoundStartLock() { ::DeleteCriticalSection(&m_section); }
    CMenuSoundStartLock(const CMenuSoundStartLock&) = delete;
    CMenuSoundStartLock& operator=(const CMenuSoundStartLock&) = delete;
    void Enter() { ::EnterCriticalSection(&m_section); }
    void Leave() { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

CMenuSoundStartLock& MenuSoundStartLock()
{
    static CMenuSoundStartLock lock;
    return lock;
}

unsigned __stdcall MenuSoundThreadProc(void*)
{
    // Without SND_ASYNC the call lasts as long as the sound; SND_NODEFAULT keeps an event with no
    // sound assigned silent.
    constexpr DWORD kSoundFlags = SND_ALIAS | SND_NODEFAULT | SND_NOWAIT;
    LONG nRequest;
    // Exchanging 0 for 0 is an atomic read that leaves the value unchanged.
    while ((nRequest = ::InterlockedCompareExchange(&g_nMenuSoundRequest, 0, 0)) != ZUVIMenuSound::Stop)
    {
        if (nRequest == ZUVIMenuSound::Command || nRequest == ZUVIMenuSound::Popup)
        {
            ::PlaySoundW(nRequest == ZUVIMenuSound::Command ? L"MenuCommand" : L"MenuPopup", nullptr, kSoundFlags);
            // A stop that came while the sound played must survive the reset.
            ::InterlockedCompareExchange(&g_nMenuSoundRequest, ZUVIMenuSound::Idle, nRequest);
        }
        ::Sleep(5);
    }
    ::PlaySoundW(nullptr, nullptr, SND_PURGE);
    return 0;
}
}  // namespace

void PlayMenuSound(int nRequest)
{
    if (!CZUVIPopupMenu::s_bMenuSound)
        return;
    if (g_nMenuSoundRequest != ZUVIMenuSound::NotStarted)
    {
        ::InterlockedExchange(&g_nMenuSoundRequest, nRequest);
        if (nRequest == ZUVIMenuSound::Stop)
            g_hMenuSoundThread = nullptr;
        return;
    }
    if (nRequest == ZUVIMenuSound::Stop)
        return;

    CMenuSoundStartLock& lock = MenuSoundStartLock();
    lock.Enter();
    if (g_nMenuSoundRequest == ZUVIMenuSound::NotStarted)
    {
        // The thread may run before the request is stored below. It then reads NotStarted, which
        // is neither Stop nor a sound, and sleeps again.
        const uintptr_t hThread = _beginthreadex(nullptr, 0, MenuSoundThreadProc, nullptr, 0, nullptr);
        if (hThread != 0 && hThread != uintptr_t(-1))
        {
            g_hMenuSoundThread = reinterpret_cast<HANDLE>(hThread);
            ::SetThreadPriority(g_hMenuSoundThread, THREAD_PRIORITY_BELOW_NORMAL);
            ::InterlockedExchange(&g_nMenuSoundRequest, nRequest);
        }
        else
            g_hMenuSoundThread = nullptr;
    }
    else
        ::InterlockedExchange(&g_nMenuSoundRequest, nRequest);
    lock.Leave();
}

int GetMenuSoundRequest()
{
    return int(::InterlockedCompareExchange(&g_nMenuSoundRequest, 0, 0));
}

BOOL IsMenuSoundThreadRunning()
{
    return g_hMenuSoundThread != nullptr;
}
