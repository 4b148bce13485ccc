/*
 * These tests run real timers against CZUVIAnimationManager and watch its protected notifications
 * through derived classes. Timer procedures run only while the thread dispatches messages, so a
 * test starts an animation and then pumps until a recorded result appears or a deadline passes.
 * Without pumping nothing advances, which lets the restart test check state between calls without
 * a tick getting in. Deadlines are far longer than the animations, so a slow machine does not fail
 * them.
 */
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

#include "tests/support/CountedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Records the notifications and exposes two protected fields of the base. The records are not
// cleared when another animation starts, so a test that runs two in a row waits for finished to
// exceed 1 the second time.
class RecordingAnimation : public CZUVIAnimationManager
{
public:
    std::vector<double> values;
    int finished = 0;
    int steps = 0;
    BOOL IsRunning() const { return m_isRunning; }
    int ToggleCount() const { return m_toggleCount; }

protected:
    void OnAnimationValueChanged(double, double newValue) override { values.push_back(newValue); }
    void OnAnimationFinished() override { ++finished; }
    void OnAnimationStep() override { ++steps; }
};

// Runs the thread's messages (timer procedures arrive through them) until done or the deadline.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const DWORD deadline = GetTickCount() + milliseconds;
    MSG message;
    while (!done())
    {
        // The condition is tested before the deadline, so a result delivered by the last round of
        // messages still counts even if time has run out.
        if (GetTickCount() > deadline)
            return false;
        // The queue is drained completely before the condition is looked at again, so several
        // ticks may arrive in one round; callers should wait for "at least", not for an exact
        // count.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(5);
    }
    return true;
}

}  // namespace

TEST(AnimationManager, TimerStepsReachTheTargetAndFinish)
{
    RecordingAnimation animation;
    ASSERT_TRUE(animation.StartAnimation(0, 3, 0.3, 0));
    EXPECT_TRUE(animation.values.empty());  // nothing is reported at the start of the timer path
    ASSERT_TRUE(PumpUntil([&] { return animation.finished > 0; }, 3000));
    // The distance of 3 is covered in three equal steps over 0.3 s. The start value 0 is never
    // reported, while the end value is.
    EXPECT_EQ(animation.values, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(animation.finished, 1);
    EXPECT_FALSE(animation.IsRunning());

    ASSERT_TRUE(animation.StartAnimation(10, 5, 0.05, 0));  // too short for two steps: one tick
    ASSERT_TRUE(PumpUntil([&] { return animation.finished > 1; }, 3000));
    EXPECT_EQ(animation.values.back(), 5);
}

TEST(AnimationManager, RefusesEmptyAnimationsAndStopsQuietlyOnRestart)
{
    RecordingAnimation animation;
    // Refused in turn: equal start and end, a duration of zero, and a toggle interval of zero.
    EXPECT_FALSE(animation.StartAnimation(2, 2, 1.0, 0));
    EXPECT_FALSE(animation.StartAnimation(0, 1, 0, 0));
    EXPECT_FALSE(animation.StartTimerAnimation(0));
    EXPECT_TRUE(animation.values.empty());

    ASSERT_TRUE(animation.StartAnimation(0, 100, 10, 0));
    // The second start replaces the running animation without a finish notification. No messages
    // are pumped in between, so the count of 0 reflects the restart alone.
    ASSERT_TRUE(animation.StartAnimation(0, 1, 10, 0));
    EXPECT_EQ(animation.finished, 0);
    // TRUE asks for the finish notification, and it is made inside the call, as nothing is pumped
    // before the check.
    animation.StopAnimation(TRUE);
    EXPECT_EQ(animation.finished, 1);
    animation.StopAnimation(TRUE);  // even with nothing running
    EXPECT_EQ(animation.finished, 2);
}

TEST(AnimationManager, DelayedStartWaitsThenSteps)
{
    RecordingAnimation animation;
    const DWORD started = GetTickCount();
    ASSERT_TRUE(animation.StartAnimation(0, 2, 0.15, 0, nullptr, 0.4));
    ASSERT_TRUE(PumpUntil([&] { return animation.steps > 0; }, 3000));
    // The delay is 400 ms; the 50 ms of slack absorbs the coarse resolution of GetTickCount and of
    // the timer. The unsigned subtraction stays right if the tick count wraps.
    EXPECT_GE(GetTickCount() - started, 350u);
    EXPECT_TRUE(animation.values.empty());  // the delayed tick only re-arms the timer
    ASSERT_TRUE(PumpUntil([&] { return animation.finished > 0; }, 3000));
    EXPECT_EQ(animation.values.back(), 2);
}

TEST(AnimationManager, TogglesUntilStopped)
{
    RecordingAnimation animation;
    ASSERT_TRUE(animation.StartTimerAnimation(0.05));
    ASSERT_TRUE(PumpUntil([&] { return animation.values.size() >= 3; }, 3000));
    EXPECT_EQ(animation.values[0], 1);
    EXPECT_EQ(animation.values[1], 0);
    EXPECT_EQ(animation.values[2], 1);
    EXPECT_GE(animation.ToggleCount(), 3);
    animation.StopAnimation(FALSE);
    EXPECT_EQ(animation.ToggleCount(), 0);
    const size_t reported = animation.values.size();
    // The condition is never true, so this pumps for the full 150 ms, three toggle intervals,
    // giving a timer that was still alive the chance to add a value.
    PumpUntil([] { return false; }, 150);
    EXPECT_EQ(animation.values.size(), reported);
}

TEST(AnimationManager, ShapedAnimationsArriveWhetherOrNotThePlatformManagerRuns)
{
    // Under Wine the platform's manager can be created but never advances; the animation must
    // still reach its end, over the timer, within a bounded time.
    for (int type = 1; type <= 5; ++type)
    {
        RecordingAnimation animation;
        ASSERT_TRUE(animation.StartAnimation(0, 10, 0.3, type)) << type;
        ASSERT_TRUE(PumpUntil([&] { return animation.finished > 0; }, 4000)) << type;
        ASSERT_FALSE(animation.values.empty());
        // Only the last value is checked, because the values on the way depend on the shape and on
        // whether the platform manager or the timer delivered them.
        EXPECT_EQ(animation.values.back(), 10) << type;
    }
}

// The manager must catch what a notification throws, or it would pass out through the message
// dispatch and end the test. The exceptions are thrown as pointers, so the catching side also has
// to free them; a live count of 0 at the end proves that it did.
TEST(AnimationManager, ThrowingNotificationsLeaveTheTimerRunning)
{
    class ThrowingToggle : public CZUVIAnimationManager
    {
    public:
        int changes = 0;

    protected:
        void OnAnimationValueChanged(double, double) override
        {
            // Counted before the throw, since nothing after it would run.
            ++changes;
            throw new CCountedException;
        }
    };
    ThrowingToggle animation;
    ASSERT_TRUE(animation.StartTimerAnimation(0.02));
    EXPECT_TRUE(PumpUntil([&] { return animation.changes >= 3; }, 3000)) << "the timer goes on after a throw";
    animation.StopAnimation(FALSE);
    EXPECT_EQ(CCountedException::Live(), 0);
}
