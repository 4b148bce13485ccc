/*
 * Moves a number from one value to another over time and reports each change through virtual
 * hooks. StartAnimation picks one of two drivers: Windows storyboards, whose timer calls back into
 * OnAnimationUpdate, or a thread timer, whose ticks find their object through the registry and
 * reach OnTimerTick. A watchdog tick moves a storyboard that shows no frame over to the thread
 * timer. Whether storyboards are usable is remembered for the whole process in g_availability, and
 * for each object in m_objectState. Each start stops the previous animation first, without a
 * finish notification.
 */
#include "uilib/drawing/painting/ZUVIAnimationManager.h"

#include "platform/border/CallBorder.h"
#include "platform/mfc/Mfc.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <cmath>

namespace
{

constexpr GUID kClsidAnimationManager = {0x4C1FC63A, 0x695C, 0x47E8, {0xA3, 0x39, 0x1A, 0x19, 0x4B, 0xE3, 0xD0, 0xB8}};
constexpr GUID kIidAnimationManager = {0x9169896C, 0xAC8D, 0x4E7D, {0x94, 0xE5, 0x67, 0xFA, 0x4D, 0xC2, 0xF2, 0xE8}};
constexpr GUID kClsidTransitionLibrary = {0x1D6322AD, 0xAA85, 0x4EF5, {0xA8, 0x28, 0x86, 0xD7, 0x10, 0x67, 0xD1, 0x45}};
constexpr GUID kIidTransitionLibrary = {0xCA5A14B1, 0xD24F, 0x48B8, {0x8F, 0xE4, 0xC7, 0x81, 0x69, 0xBA, 0x95, 0x4E}};
constexpr GUID kClsidAnimationTimer = {0xBFCD4A0C, 0x06B6, 0x4384, {0xB7, 0x68, 0x0D, 0xAA, 0x79, 0x2C, 0x38, 0x0E}};
constexpr GUID kIidAnimationTimer = {0x6B0EFAD1, 0xA053, 0x41D6, {0x90, 0x85, 0x33, 0xA6, 0x89, 0x14, 0x46, 0x65}};
constexpr GUID kIidTimerUpdateHandler = {0x195509B7, 0x5D5E, 0x4E3E, {0xB2, 0x78, 0xEE, 0x37, 0x59, 0xB3, 0x67, 0xAD}};
constexpr GUID kIidTimerEventHandler = {0x274A7DEA, 0xD771, 0x4095, {0xAB, 0xBD, 0x8D, 0xF7, 0xAB, 0xD2, 0x3C, 0xE3}};

// Serves both as the timer interval and as the divisor for the step count, so the two agree on the
// duration.
constexpr UINT kStepMilliseconds = 75;
// How long a Windows-path animation may go without a single frame before the timer takes over.
constexpr UINT kFirstFrameDeadlineMilliseconds = 300;

// -1 is untried, 0 is unusable and 1 means the objects were created. It can fall from 1 to 0
// later, when a watchdog fires or another object's creation fails.
int g_availability = -1;

// Fallback timer id to its object. The lock guards the map only; no notification runs under it.
class TimerRegistry
{
public:
    TimerRegistry() { InitializeCriticalSectionAndSpinCount(&m_lock, 0); }
    ~TimerRegistry() { DeleteCriticalSection(&m_lock); }

    void Add(UINT_PTR id, CZUVIAnimationManager* owner)
    {
        EnterCriticalSection(&m_lock);
        m_map.SetAt(UINT(id), owner);
        LeaveCriticalSection(&m_lock);
    }
    void Remove(UINT_PTR id)
    {
        EnterCriticalSection(&m_lock);
        m_map.RemoveKey(UINT(id));
        LeaveCriticalSection(&m_lock);
    }
    // Returns null for an unknown id. KillTimer leaves ticks that are already queued, so a late
    // one can arrive after Remove and must find nothing.
    CZUVIAnimationManager* Find(UINT_PTR id)
    {
        CZUVIAnimationManager* owner = nullptr;
        EnterCriticalSection(&m_lock);
        m_map.Lookup(UINT(id), owner);
        LeaveCriticalSection(&m_lock);
        return owner;
    }

private:
    CRITICAL_SECTION m_lock;
    CMap<UINT, UINT, CZUVIAnimationManager*, CZUVIAnimationManager*> m_map{10};
};

TimerRegistry& Timers()
{
    static TimerRegistry registry;
    return registry;
}

// Clears the caller's own pointer, so a second call on it does nothing.
template <class T>
void ReleaseAndClear(T*& object)
{
    if (object != nullptr)
        object->Release();
    object = nullptr;
}

// The field order matches the four values of the params block, which CreateTransition copies by
// position.
struct TransitionParameters
{
    double accelerationRatio = 0.3;
    double decelerationRatio = 0.7;
    double velocity = 0;
    double acceleration = 0;
};

// The speed the shapes start from, pointing against the movement.
double Velocity(const TransitionParameters& given, double from, double to, double duration, double factor)
{
    // A velocity of 0 asks for a derived one. From 0 to 100 in 2 seconds with factor 1.44 gives
    // 72, returned as -72; from 100 to 0 it is 72. The duration is above 0 because StartAnimation
    // rejects anything else.
    double velocity = given.velocity != 0 ? given.velocity : std::fabs(to - from) * factor / duration;
    return to > from ? -velocity : velocity;
}

}  // namespace

void CALLBACK AnimationTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    CallBorder(
        [&]
        {
            if (CZUVIAnimationManager* owner = Timers().Find(id))
                owner->OnTimerTick(id);
        });
}

HRESULT STDMETHODCALLTYPE IZUVIAnimationTimerEventHandler::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    return CallBorder(E_NOINTERFACE,
                      [&]
                      {
                          if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, kIidTimerEventHandler))
                              return E_NOINTERFACE;
                          *object = static_cast<IUIAnimationTimerEventHandler*>(this);
                          AddRef();
                          return S_OK;
                      });
}

HRESULT STDMETHODCALLTYPE IZUVIAnimationTimerEventHandler::OnPreUpdate()
{
    return CallBorder(E_FAIL,
                      [&]
                      {
                          if (m_owner != nullptr)
                              m_owner->OnAnimationUpdate();
                          return S_OK;
                      });
}

// The derived part is already gone here, so the stop does not notify. The timers must leave the
// registry before the memory does, or a late tick would reach a dead object.
CZUVIAnimationManager::~CZUVIAnimationManager()
{
    if (m_isRunning)
        StopAnimation(FALSE);
    DisarmTimer(m_watchdogId);
    ReleaseAnimationObjects();
}

// Tries at most once per object, and not at all once the process has marked storyboards unusable.
// That first test also turns away objects that already hold a working set.
BOOL CZUVIAnimationManager::CreateAnimationObjects()
{
    if (g_availability == 0)
        return FALSE;
    if (m_objectState != -1)
        return m_objectState == 1;
    // Without COM neither state changes, so a later call may try again.
    if (!ZUVIGlobalData.EnsureComInitialized())
        return FALSE;

    // Both states are set to failed up front, so every early failure below leaves them right; only
    // full success raises them to 1.
    g_availability = 0;
    m_objectState = 0;
    bool created = SUCCEEDED(CoCreateInstance(kClsidAnimationManager, nullptr, CLSCTX_INPROC_SERVER,
                                              kIidAnimationManager, reinterpret_cast<void**>(&m_manager))) &&
                   SUCCEEDED(CoCreateInstance(kClsidTransitionLibrary, nullptr, CLSCTX_INPROC_SERVER,
                                              kIidTransitionLibrary, reinterpret_cast<void**>(&m_library))) &&
                   SUCCEEDED(CoCreateInstance(kClsidAnimationTimer, nullptr, CLSCTX_INPROC_SERVER, kIidAnimationTimer,
                                              reinterpret_cast<void**>(&m_timer)));
    if (created)
    {
        // The manager itself is the timer's update handler. The timer keeps its own reference, so
        // the local one is released.
        IUIAnimationTimerUpdateHandler* updateHandler = nullptr;
        created =
            SUCCEEDED(m_manager->QueryInterface(kIidTimerUpdateHandler, reinterpret_cast<void**>(&updateHandler))) &&
            SUCCEEDED(m_timer->SetTimerUpdateHandler(updateHandler, UI_ANIMATION_IDLE_BEHAVIOR_DISABLE));
        ReleaseAndClear(updateHandler);
    }
    if (created)
    {
        m_eventHandler = new IZUVIAnimationTimerEventHandler(this);
        created = SUCCEEDED(m_timer->SetTimerEventHandler(m_eventHandler));
    }
    if (!created)
    {
        ReleaseAnimationObjects();
        return FALSE;
    }
    m_objectState = 1;
    g_availability = 1;
    return TRUE;
}

// The timer must let go of the event handler before it is deleted, since the handler's Release
// does not free it. Null members are skipped, which lets this clean up a half-built set. The
// caller sets m_objectState.
void CZUVIAnimationManager::ReleaseAnimationObjects()
{
    ReleaseAndClear(m_variable);
    if (m_timer != nullptr)
        m_timer->SetTimerEventHandler(nullptr);
    ReleaseAndClear(m_timer);
    ReleaseAndClear(m_library);
    ReleaseAndClear(m_manager);
    delete m_eventHandler;
    m_eventHandler = nullptr;
}

// A duration of 0 or less, or equal ends, returns FALSE after stopping the old animation and
// leaves the current value as it was. Type 0 goes to the thread timer; other types do so only when
// the animation objects cannot be created. An error while scheduling a storyboard is returned as
// FALSE, with its code in m_lastResult.
BOOL CZUVIAnimationManager::StartAnimation(double from, double to, double duration, int type, const double* params,
                                           double delay)
{
    StopAnimation(FALSE);
    m_lastResult = S_OK;
    m_isDelayed = FALSE;
    if (duration <= 0 || from == to)
        return FALSE;

    m_isToggling = FALSE;
    m_currentValue = from;
    m_targetValue = to;
    m_duration = duration;
    m_type = type;
    if (type != 0 && CreateAnimationObjects())
        return StartWindowsAnimation(from, to, duration, params, delay);
    StartTimerSteps(from, to, duration, delay);
    return TRUE;
}

// The caller owns the returned transition and must release it. A params block must hold all four
// values, even for shapes that use only some of them.
IUIAnimationTransition* CZUVIAnimationManager::CreateTransition(double from, double to, double duration,
                                                                const double* params)
{
    TransitionParameters given;
    if (params != nullptr)
        given = TransitionParameters{params[0], params[1], params[2], params[3]};
    IUIAnimationTransition* transition = nullptr;
    switch (m_type)
    {
    case 1:
        m_lastResult = m_library->CreateAccelerateDecelerateTransition(duration, to, given.accelerationRatio,
                                                                       given.decelerationRatio, &transition);
        break;
    case 2:
        // The library takes this velocity as the one on arrival. As it points against the
        // movement, the value passes the target and comes back to it.
        m_lastResult =
            m_library->CreateCubicTransition(duration, to, Velocity(given, from, to, duration, 1.44), &transition);
        break;
    case 3:
        m_lastResult = m_library->CreateLinearTransition(duration, to, &transition);
        break;
    case 4:
        m_lastResult = m_library->CreateSmoothStopTransition(duration, to, &transition);
        break;
    case 5:
    {
        // No duration is passed on: the length follows from velocity and acceleration. From 0 to
        // 100 in 2 seconds gives a velocity of -35 and an acceleration of 35 / 2 * 10 = 175.
        const double velocity = Velocity(given, from, to, duration, 0.7);
        const double acceleration = given.acceleration != 0 ? given.acceleration : std::fabs(velocity / duration) * 10;
        m_lastResult = m_library->CreateParabolicTransitionFromAcceleration(to, velocity, acceleration, &transition);
        break;
    }
    default:
        break;
    }
    return transition;
}

BOOL CZUVIAnimationManager::StartWindowsAnimation(double from, double to, double duration, const double* params,
                                                  double delay)
{
    // StopAnimation has released the variable of the previous run, so a new one is created that
    // begins at the start value.
    if (m_variable == nullptr)
    {
        m_lastResult = m_manager->CreateAnimationVariable(from, &m_variable);
        if (FAILED(m_lastResult))
            return FALSE;
    }
    IUIAnimationStoryboard* storyboard = nullptr;
    m_lastResult = m_manager->CreateStoryboard(&storyboard);
    if (FAILED(m_lastResult))
        return FALSE;

    IUIAnimationTransition* transition = CreateTransition(from, to, duration, params);
    if (transition != nullptr)
    {
        UI_ANIMATION_SECONDS now = 0;
        // The chain ends at the first failure and keeps its code. The schedule time is on the
        // timer's own clock, so the delay is added to GetTime.
        if (SUCCEEDED(m_lastResult = m_timer->Enable()) &&
            SUCCEEDED(m_lastResult = storyboard->AddTransition(m_variable, transition)) &&
            SUCCEEDED(m_lastResult = m_timer->GetTime(&now)))
            m_lastResult = storyboard->Schedule(now + delay, nullptr);
    }
    ReleaseAndClear(transition);
    ReleaseAndClear(storyboard);
    if (FAILED(m_lastResult))
        return FALSE;

    m_isRunning = TRUE;
    m_sawFrame = FALSE;
    m_startTick = GetTickCount();
    m_delay = delay;
    // No frame is due before the delay is over, so the deadline counts from there: a delay of 0.5
    // seconds gives 800 ms.
    m_watchdogId = ArmTimer(UINT(delay * 1000) + kFirstFrameDeadlineMilliseconds);
    OnAnimationValueChanged(from, from);
    return TRUE;
}

void CZUVIAnimationManager::StartTimerSteps(double from, double to, double duration, double delay)
{
    m_isRunning = TRUE;
    m_isDelayed = delay > 0;
    // From 0 to 90 in 0.75 seconds gives 750 / 75 - 1 = 9 steps of 10. At 75 ms or less the count
    // is not positive and one step covers the whole distance. Fractions are fine because Step
    // clamps the end.
    const double steps = duration * 1000 / kStepMilliseconds - 1;
    m_step = steps > 0 ? (to - from) / steps : to - from;
    // With a delay, the first tick only ends the wait; OnTimerTick then arms the regular interval.
    m_timerId = ArmTimer(m_isDelayed ? UINT(delay * 1000) : kStepMilliseconds);
}

// Blinking has no end of its own and runs until StopAnimation. The value starts at 0 without a
// notification, and the first tick reports 1. An interval of 0 or less only stops what was
// running.
BOOL CZUVIAnimationManager::StartTimerAnimation(double interval)
{
    StopAnimation(FALSE);
    m_toggleCount = 0;
    if (interval <= 0)
        return FALSE;
    m_type = 0;
    m_targetValue = 0;
    m_currentValue = 0;
    m_isRunning = TRUE;
    m_isToggling = TRUE;
    m_duration = 0;
    m_step = 0;
    m_timerId = ArmTimer(UINT(interval * 1000));
    return TRUE;
}

UINT_PTR CZUVIAnimationManager::ArmTimer(UINT milliseconds)
{
    // With no window, SetTimer ignores the id it is given and returns a new one. Ticks arrive
    // through the message loop of the calling thread.
    const UINT_PTR id = SetTimer(nullptr, 0, milliseconds, AnimationTimerProc);
    if (id != 0)
        Timers().Add(id, this);
    return id;
}

// Takes the field by reference and zeroes it, so that 0 always means not armed and repeated calls
// are harmless.
void CZUVIAnimationManager::DisarmTimer(UINT_PTR& id)
{
    if (id == 0)
        return;
    KillTimer(nullptr, id);
    Timers().Remove(id);
    id = 0;
}

// Leaves the current value where it is instead of jumping to the target. m_isRunning is cleared
// before the notification, so the hook sees a stopped animation and may start another.
void CZUVIAnimationManager::StopAnimation(BOOL notify)
{
    m_toggleCount = 0;
    DisarmTimer(m_timerId);
    DisarmTimer(m_watchdogId);
    // State 1 means the manager, library and timer all exist, so m_timer needs no test of its own.
    if (m_objectState == 1 && m_manager != nullptr)
    {
        UI_ANIMATION_MANAGER_STATUS status;
        if (SUCCEEDED(m_manager->GetStatus(&status)))
            m_manager->FinishAllStoryboards(1.0);
        ReleaseAndClear(m_variable);
        m_timer->Disable();
    }
    m_isRunning = FALSE;
    if (notify)
        OnAnimationFinished();
}

void CZUVIAnimationManager::OnTimerTick(UINT_PTR id)
{
    if (id == 0)
        return;
    if (id == m_watchdogId)
    {
        OnWatchdog();
        return;
    }
    if (id != m_timerId)
        return;
    // The hook may run a message loop; the flag keeps a nested tick from entering it again.
    if (m_isRunning && !m_inStep)
    {
        const CZUVIScopedValue inStep(m_inStep, TRUE);
        OnAnimationStep();
    }
    // Returns before the delay test, so an m_isDelayed left over from an earlier animation has no
    // effect on blinking.
    if (m_isToggling)
    {
        ++m_toggleCount;
        const double old = m_currentValue;
        m_currentValue = m_currentValue == 0 ? 1 : 0;
        OnAnimationValueChanged(old, m_currentValue);
        return;
    }
    if (m_isDelayed)
    {
        m_isDelayed = FALSE;
        DisarmTimer(m_timerId);
        m_timerId = ArmTimer(kStepMilliseconds);
        return;
    }
    Step();
}

// The sign of the step tells which way the end lies. From 100 to 0 with a step of -30 the values
// are 70, 40, 10 and then 0, as -20 is clamped. The target is reported before the finish.
void CZUVIAnimationManager::Step()
{
    const double old = m_currentValue;
    double next = m_currentValue + m_step;
    const bool finished = m_step < 0 ? next <= m_targetValue : next >= m_targetValue;
    if (finished)
        next = m_targetValue;
    m_currentValue = next;
    OnAnimationValueChanged(old, next);
    if (finished)
        StopAnimation(TRUE);
}

// No frame arrived: this platform's animation manager does not run storyboards. The process
// stops using it and this animation finishes on the timer over the time it has left.
void CZUVIAnimationManager::OnWatchdog()
{
    // SetTimer repeats, so the watchdog is disarmed at its first tick whatever it finds.
    DisarmTimer(m_watchdogId);
    if (m_sawFrame || !m_isRunning)
        return;
    g_availability = 0;
    if (m_manager != nullptr)
    {
        ReleaseAndClear(m_variable);
        m_timer->Disable();
    }
    ReleaseAnimationObjects();
    m_objectState = 0;

    // The unsigned subtraction survives a wrap of the tick count. With a duration of 2 and a delay
    // of 0.5 seconds, a tick at 800 ms gives 0.3 elapsed and 1.7 remaining. With nothing left, a
    // single step reaches the target.
    const double elapsed = (GetTickCount() - m_startTick) / 1000.0 - m_delay;
    const double remaining = m_duration - (elapsed > 0 ? elapsed : 0);
    StartTimerSteps(m_currentValue, m_targetValue, remaining > 0 ? remaining : 0, 0);
}

// Advances the manager to the timer's current time, then reads the variable and reports only real
// changes. StopAnimation clears the variable, so an update that comes after it is ignored.
void CZUVIAnimationManager::OnAnimationUpdate()
{
    if (m_variable == nullptr)
        return;
    UI_ANIMATION_SECONDS now = 0;
    if (SUCCEEDED(m_timer->GetTime(&now)) && SUCCEEDED(m_manager->Update(now, nullptr)))
    {
        double value = 0;
        if (SUCCEEDED(m_variable->GetValue(&value)))
        {
            if (value != m_currentValue)
            {
                m_sawFrame = TRUE;
                const double old = m_currentValue;
                m_currentValue = value;
                OnAnimationValueChanged(old, value);
            }
        }
    }
    UI_ANIMATION_MANAGER_STATUS status;
    if (FAILED(m_manager->GetStatus(&status)))
        return;
    if (status == UI_ANIMATION_MANAGER_IDLE)
    {
        // Idle before the value ever moved is a manager that does not run storyboards: the
        // watchdog takes over.
        if (!m_sawFrame && m_currentValue != m_targetValue)
            return;
        m_sawFrame = TRUE;
        // The variable stays until the next stop or start. State is settled before the finish
        // hook, which may start a new animation.
        DisarmTimer(m_watchdogId);
        m_isRunning = FALSE;
        OnAnimationFinished();
    }
    else if (!m_inStep)
    {
        const CZUVIScopedValue inStep(m_inStep, TRUE);
        OnAnimationStep();
    }
}

// The first call creates and drops a full set of objects to find out. Later calls reuse the
// answer, unless COM was not ready and it is still -1.
BOOL CZUVIAnimationManager::IsAnimationManagerAvailable()
{
    if (g_availability == -1)
    {
        CZUVIAnimationManager probe;
        probe.CreateAnimationObjects();
    }
    return g_availability == 1;
}
