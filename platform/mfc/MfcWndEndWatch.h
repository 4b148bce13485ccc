#pragma once
// Whether a window object ended during a call that may end it, and the owners built on that.

#include <windows.h>

#include <memory>
#include <utility>

class CWnd;

// Watches a window object across a call that may end it (DestroyWindow, or a Create that fails) when
// its class, chosen at run time, decides whether it deletes itself in PostNcDestroy: afterwards the
// caller deletes the object only if it has not ended.
class CWndEndWatch
{
public:
    explicit CWndEndWatch(const CWnd* pWnd);
    ~CWndEndWatch();
    CWndEndWatch(const CWndEndWatch&) = delete;
    CWndEndWatch& operator=(const CWndEndWatch&) = delete;

    BOOL Ended() const { return m_bEnded; }
    // Called by every window object as it goes.
    static void OnWindowObjectEnd(const CWnd* pWnd);

private:
    const CWnd* m_pWnd;
    BOOL m_bEnded = FALSE;
    CWndEndWatch* m_pOuter;
};

// Lets go of an object watched across a call that may have ended it (DestroyWindow, a failed
// creation): a window it still has is destroyed, and the object is deleted unless it went with it.
void AfxEndWindowObject(CWnd* pWnd, const CWndEndWatch& watch);
// The same for an object that only this call can end (no call since the caller took it could have):
// the watch is made here, just before the window is destroyed. Both forms take a null object as
// nothing to end.
void AfxEndWindowObject(CWnd* pWnd);

// Makes the window of an object whose class may delete it with a window that cannot be made: create
// is given the object and makes its window. The object comes back, or on a failure it has ended
// once, whichever its class, and null comes back.
template <class TWnd, class TCreate>
TWnd* AfxCreateOrEndWindowObject(TWnd* pWnd, TCreate&& create)
{
    const CWndEndWatch watch(pWnd);
    if (create(*pWnd))
        return pWnd;
    AfxEndWindowObject(pWnd, watch);
    return nullptr;
}

// Owns a made window object whose class, an override's choice, may delete it with its window while it
// is kept (its parent's window going first): the watch is made as the object is taken, the object
// reads as null once it has gone, and ending it destroys and deletes only what is left.
template <class TWnd>
class CWndEndOwner
{
public:
    CWndEndOwner() = default;
    ~CWndEndOwner() { End(); }
    CWndEndOwner(const CWndEndOwner&) = delete;
    CWndEndOwner& operator=(const CWndEndOwner&) = delete;

    // Takes an object (null: none) in place of the one kept, which ends first.
    void Take(TWnd* pWnd)
    {
        End();
        if (pWnd == nullptr)
            return;
        m_pWatch = std::make_unique<CWndEndWatch>(pWnd);
        m_pWnd = pWnd;
    }
    void End()
    {
        // Let go of first: whatever its window's end calls back finds nothing kept.
        const std::unique_ptr<CWndEndWatch> pWatch = std::move(m_pWatch);
        if (pWatch != nullptr)
            AfxEndWindowObject(std::exchange(m_pWnd, nullptr), *pWatch);
    }
    TWnd* Get() const { return m_pWatch != nullptr && !m_pWatch->Ended() ? m_pWnd : nullptr; }
    TWnd* operator->() const { return Get(); }
    operator TWnd*() const { return Get(); }

private:
    TWnd* m_pWnd = nullptr;
    std::unique_ptr<CWndEndWatch> m_pWatch;
};
