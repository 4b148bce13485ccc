#pragma once
// Whether a window object ended during a call that may end it.

#include <windows.h>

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
