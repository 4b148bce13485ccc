// A window object of a given class that counts itself and lives on pages of its own, so that a second
// delete or a touch after it ended shows (it needs a FreedMemoryWatch alive); made to end itself, it
// deletes itself with its window, as an application's class may. And the test that hosts such objects.
#pragma once

#include "tests/support/FreedMemoryWatch.h"

#include <cstddef>

#include <gtest/gtest.h>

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

// A test of watched objects in a host (a window or frame, made after the base's own set-up): no
// watched object is alive as it begins, and once its host went none is, nor was one touched after
// its end.
template <class TBase = ::testing::Test>
class WatchedControlTest : public TBase
{
protected:
    void SetUp() override
    {
        g_nAliveWatchedControls = 0;
        TBase::SetUp();
        if (!::testing::Test::HasFatalFailure())
            MakeHost();
    }
    void TearDown() override
    {
        EndHost();
        TBase::TearDown();
        ExpectAllEnded();
    }

    // Makes the host (asserting that it was made), and ends it with whatever the test left in it.
    virtual void MakeHost() = 0;
    virtual void EndHost() = 0;

    // Every watched object has ended, and none was touched after its end.
    void ExpectAllEnded() const
    {
        EXPECT_EQ(g_nAliveWatchedControls, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    FreedMemoryWatch m_watch;
};
