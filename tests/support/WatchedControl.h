// A window object of a given class that counts itself and lives on pages of its own, so that a second
// delete or a touch after it ended shows (it needs a FreedMemoryWatch alive); made to end itself, it
// deletes itself with its window, as an application's class may.
#pragma once

#include "tests/support/FreedMemoryWatch.h"

#include <cstddef>

// Window objects of every watched class alive now.
inline int g_nAliveWatchedControls = 0;

template <class TControl>
class CWatchedControl : public TControl
{
public:
    template <class... TArgs>
    explicit CWatchedControl(bool bEndsItself, TArgs&... args) : TControl(args...), m_bEndsItself(bEndsItself)
    {
        ++g_nAliveWatchedControls;
    }
    ~CWatchedControl() override { --g_nAliveWatchedControls; }
    static void* operator new(std::size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }

protected:
    void PostNcDestroy() override
    {
        TControl::PostNcDestroy();
        if (m_bEndsItself)
            delete this;
    }

private:
    bool m_bEndsItself;
};
