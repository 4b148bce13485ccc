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

// Refers to a window object that another owns (its maker, or the object itself when its class deletes
// it with its window) and that may end while it is referred to: it reads as null once the object has
// ended, so that a keeper nobody tells of the end never reads it afterwards.
template <class TWnd>
class CWndEndRef
{
public:
    CWndEndRef() = default;
    CWndEndRef(const CWndEndRef&) = delete;
    CWndEndRef& operator=(const CWndEndRef&) = delete;

    // Refers to another object (null: none).
    CWndEndRef& operator=(TWnd* pWnd)
    {
        m_pWatch = pWnd != nullptr ? std::make_unique<CWndEndWatch>(pWnd) : nullptr;
        m_pWnd = pWnd;
        return *this;
    }
    // An object was given and not let go of since, even one that has ended.
    BOOL IsSet() const { return m_pWatch != nullptr; }
    TWnd* Get() const { return m_pWatch != nullptr && !m_pWatch->Ended() ? m_pWnd : nullptr; }
    TWnd* operator->() const { return Get(); }
    operator TWnd*() const { return Get(); }

private:
    TWnd* m_pWnd = nullptr;
    std::unique_ptr<CWndEndWatch> m_pWatch;
};

// Owns a made window object whose class, an override's choice, may delete it with its window while it
// is kept (its parent's window going first): the object reads as null once it has gone, and ending it
// destroys and deletes only what is left.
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
        m_ref = pWnd;
    }
    void End()
    {
        // Let go of first: whatever its window's end calls back finds nothing kept.
        TWnd* pWnd = m_ref.Get();
        m_ref = nullptr;
        AfxEndWindowObject(pWnd);
    }
    // An object was taken and not ended since, even one that went with its window.
    BOOL IsSet() const { return m_ref.IsSet(); }
    TWnd* Get() const { return m_ref.Get(); }
    TWnd* operator->() const { return Get(); }
    operator TWnd*() const { return Get(); }

private:
    CWndEndRef<TWnd> m_ref;
};
