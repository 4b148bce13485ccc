// Refusing a window's creation the way a failure early or late in it does, and the heap measure that
// shows what a refused creation left behind.
#pragma once

#include <windows.h>

#include <malloc.h>

#include <functional>
#include <utility>

// Refuses the first window creation that matches, either before the library's creation hook has seen
// the window or after it attached the window's object, as a failure early or late in creation does.
class CreationRefusal
{
public:
    using Match = std::function<bool(const CREATESTRUCTW&)>;

    CreationRefusal(Match match, bool bAfterLibrary) : m_match(std::move(match)), m_bAfterLibrary(bAfterLibrary)
    {
        s_pActive = this;
        m_hHook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CreationRefusal()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pActive = nullptr;
    }
    CreationRefusal(const CreationRefusal&) = delete;
    CreationRefusal& operator=(const CreationRefusal&) = delete;

    bool Refused() const { return m_bRefused; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        CreationRefusal* pSelf = s_pActive;
        if (pSelf == nullptr || nCode != HCBT_CREATEWND || pSelf->m_bRefused ||
            !pSelf->m_match(*reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs))
            return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
        pSelf->m_bRefused = true;
        if (pSelf->m_bAfterLibrary)
            ::CallNextHookEx(nullptr, nCode, wParam, lParam);
        return 1;
    }

    static inline CreationRefusal* s_pActive = nullptr;
    Match m_match;
    bool m_bAfterLibrary;
    bool m_bRefused = false;
    HHOOK m_hHook = nullptr;
};

// Bytes held by live blocks of the heap that new and malloc draw from.
inline size_t HeapBytesInUse()
{
    const HANDLE hHeap = HANDLE(_get_heap_handle());
    size_t nBytes = 0;
    PROCESS_HEAP_ENTRY entry{};
    ::HeapLock(hHeap);
    while (::HeapWalk(hHeap, &entry))
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
            nBytes += entry.cbData;
    ::HeapUnlock(hHeap);
    return nBytes;
}
