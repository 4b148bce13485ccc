#pragma once
// One value animation at a time for the object that derives from this class: a number moves from
// a start to an end value over a duration and the object hears of each change. The Windows
// Animation Manager shapes the movement where it works; otherwise a window-less timer steps the
// value every 75 ms. A second mode toggles the value between 0 and 1 (blinking).
//
// Where the Windows Animation Manager can be created but never advances (Wine), the first
// animation that sees no frame within a short deadline marks it unusable for the process and
// carries on over the timer.

#include <windows.h>

#include <uianimation.h>

class CZUVIAnimationManager;

class IZUVIAnimationTimerEventHandler : public IUIAnimationTimerEventHandler
{
public:
    explicit IZUVIAnimationTimerEventHandler(CZUVIAnimationManager* owner) : m_owner(owner) {}
    virtual ~IZUVIAnimationTimerEventHandler() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++m_references); }
    // Never deletes: the owner does when it releases its animation objects.
    ULONG STDMETHODCALLTYPE Release() override { return ULONG(--m_references); }
    HRESULT STDMETHODCALLTYPE OnPreUpdate() override;
    HRESULT STDMETHODCALLTYPE OnPostUpdate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnRenderingTooSlow(UINT32) override { return E_NOTIMPL; }

private:
    int m_references = 1;
    CZUVIAnimationManager* m_owner;
};

class CZUVIAnimationManager
{
public:
    CZUVIAnimationManager() = default;
    virtual ~CZUVIAnimationManager();
    CZUVIAnimationManager(const CZUVIAnimationManager&) = delete;
    CZUVIAnimationManager& operator=(const CZUVIAnimationManager&) = delete;

    // Types: 0 timer steps, 1 accelerate-decelerate, 2 cubic, 3 linear, 4 smooth stop,
    // 5 parabolic. The optional block holds acceleration ratio, deceleration ratio, velocity and
    // acceleration. Seconds throughout.
    BOOL StartAnimation(double from, double to, double duration, int type, const double* params = nullptr,
                        double delay = 0);
    BOOL StartTimerAnimation(double interval);
    void StopAnimation(BOOL notify);

    static BOOL IsAnimationManagerAvailable();

protected:
    virtual void OnAnimationValueChanged(double oldValue, double newValue) {}
    virtual void OnAnimationFinished() {}
    virtual void OnAnimationStep() {}

    BOOL m_isRunning = FALSE;
    double m_targetValue = 0;
    double m_currentValue = 0;
    double m_duration = 0;
    int m_type = 0;
    BOOL m_isToggling = FALSE;
    int m_toggleCount = 0;

private:
    friend class IZUVIAnimationTimerEventHandler;
    friend void CALLBACK AnimationTimerProc(HWND, UINT, UINT_PTR, DWORD);

    BOOL CreateAnimationObjects();
    void ReleaseAnimationObjects();
    BOOL StartWindowsAnimation(double from, double to, double duration, const double* params, double delay);
    void StartTimerSteps(double from, double to, double duration, double delay);
    IUIAnimationTransition* CreateTransition(double from, double to, double duration, const double* params);
    void OnAnimationUpdate();
    void OnTimerTick(UINT_PTR id);
    void OnWatchdog();
    void Step();
    UINT_PTR ArmTimer(UINT milliseconds);
    void DisarmTimer(UINT_PTR& id);

    BOOL m_inStep = FALSE;
    BOOL m_isDelayed = FALSE;
    HRESULT m_lastResult = S_OK;
    int m_objectState = -1;
    IUIAnimationManager* m_manager = nullptr;
    IUIAnimationTransitionLibrary* m_library = nullptr;
    IZUVIAnimationTimerEventHandler* m_eventHandler = nullptr;
    IUIAnimationVariable* m_variable = nullptr;
    IUIAnimationTimer* m_timer = nullptr;
    UINT_PTR m_timerId = 0;
    double m_step = 0;

    // The Windows path is trusted once a frame has arrived; until then a watchdog timer runs.
    UINT_PTR m_watchdogId = 0;
    BOOL m_sawFrame = FALSE;
    DWORD m_startTick = 0;
    double m_delay = 0;
};
