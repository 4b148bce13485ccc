/*
 * Drives the hands of a round gauge from the local time. The constructor turns the base gauge into
 * a closed dial of 0 to 12 and adds its pointers in the order the hand indices rely on. The first
 * OnDraw starts a thread timer whose ticks reach the static OnClockTimer; that finds the clock by
 * timer id in a locked map and calls UpdateTime, which hands the time to SetTime. A date
 * indicator, if one of the sub-gauges is chosen for it, gets the day of the month on the same
 * path.
 */
#include "uilib/visual/gauges/circular/ZUVIAnalogClock.h"

#include "platform/mfc/MfcTime.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <oleacc.h>

IMPLEMENT_DYNCREATE(CZUVIAnalogClock, CZUVICircularGaugeImpl)

namespace
{
// Pointer indices follow the order of adding: the base constructor adds 0, the clock's constructor
// 1 and then 2.
constexpr int kMinuteHand = 0;
constexpr int kHourHand = 1;
constexpr int kSecondHand = 2;
constexpr int kClockLook = 4;

// Every clock of the process shares one timer procedure, which finds its clock here.
std::mutex& ClockLock()
{
    static std::mutex lock;
    return lock;
}

std::map<UINT_PTR, CZUVIAnalogClock*>& ClockMap()
{
    static std::map<UINT_PTR, CZUVIAnalogClock*> clocks;
    return clocks;
}

// A line through the centre: a bar needle too narrow to be anything else, reaching behind it.
void AddSecondHand(CZUVIAnalogClock& clock)
{
    clock.AddPointer(CZUVICircularGaugePointer(CZUVIBrush(), CZUVIBrush(), CIRCULAR_POINTER_NEEDLE_RECT, 0., 1., TRUE),
                     0, FALSE);
}
}  // namespace

CZUVIAnalogClock::CZUVIAnalogClock(CZUVIVisualContainer* pContainer) : CZUVICircularGaugeImpl(pContainer)
{
    m_colors.SetTheme(kClockLook);
    m_nFrameSize = 6;
    // Twelve at the top, turning clockwise; a tick every minute, a labelled circle every hour.
    SetClosedRange(0., 12., 90., TRUE, TRUE, 0);
    // The scale counts hours, so a step of .2 is one minute on the dial (12 / .2 = 60) and five
    // steps make an hour.
    SetStep(.2);
    SetMajorTickMarkStep(5.);
    SetTickMarkStyle(3, TRUE, 7.);
    SetTickMarkSize(3., FALSE);
    AddPointer(CZUVICircularGaugePointer(CZUVIBrush(), CZUVIBrush(), CIRCULAR_POINTER_NEEDLE_TRIANGLE, .6), 0, FALSE);
    AddSecondHand(*this);
    SetDirty(TRUE, FALSE);
}

CZUVIAnalogClock::~CZUVIAnalogClock()
{
    // The timer belongs to no window that would end it, and a map entry left behind would hand
    // OnClockTimer a destroyed clock.
    if (m_nTimerID != 0)
    {
        ::KillTimer(nullptr, m_nTimerID);
        const std::lock_guard<std::mutex> guard(ClockLock());
        ClockMap().erase(m_nTimerID);
    }
}

void CALLBACK CZUVIAnalogClock::OnClockTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    CZUVIAnalogClock* pClock = nullptr;
    {
        const std::lock_guard<std::mutex> guard(ClockLock());
        const auto found = ClockMap().find(id);
        if (found != ClockMap().end())
            pClock = found->second;
    }
    // The lock is released by now: a clock's first drawing and its destructor take it too, and one
    // thread must not lock a std::mutex twice.
    if (pClock != nullptr)
        pClock->UpdateTime(TRUE);
}

void CZUVIAnalogClock::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    if (m_nTimerID == 0)
    {
        m_nTimerID = ::SetTimer(nullptr, 0, 1000, &CZUVIAnalogClock::OnClockTimer);
        // A failed SetTimer leaves the id 0, so the next drawing tries again; the hands are set
        // below either way.
        if (m_nTimerID != 0)
        {
            const std::lock_guard<std::mutex> guard(ClockLock());
            ClockMap()[m_nTimerID] = this;
        }
        UpdateTime(FALSE);
    }
    CZUVICircularGaugeImpl::OnDraw(pGM, rectClip, drawFlags);
}

void CZUVIAnalogClock::UpdateTime(BOOL bRedraw)
{
    SYSTEMTIME now{};
    if (!COleDateTime::GetCurrentTime().GetAsSystemTime(now))
        now.wHour = now.wMinute = now.wSecond = WORD(-1);
    SetTime(now, bRedraw);
}

void CZUVIAnalogClock::SetTime(const SYSTEMTIME& time, BOOL bRedraw)
{
    // A field of 0xFFFF did not convert; the scale then refuses the hand's value.
    const double hour = time.wHour == WORD(-1) ? -1. : double(time.wHour % 12);
    const double minute = time.wMinute == WORD(-1) ? -1. : double(time.wMinute);
    const double second = time.wSecond == WORD(-1) ? -1. : double(time.wSecond);
    // At 15:30:45 the hour hand gets 3 + 30 / 60 = 3.5, the minute hand 30 * .2 = 6 and the second
    // hand 45 / 5 = 9.
    SetValue(hour < 0. || minute < 0. ? -1. : hour + minute / 60., kHourHand, 0, FALSE);
    SetValue(minute < 0. ? -1. : minute * .2, kMinuteHand, 0, FALSE);
    if (m_bSecondHand)
        SetValue(second < 0. ? -1. : second / 5., kSecondHand, 0, FALSE);
    if (m_pDateIndicator != nullptr && time.wDay != WORD(-1))
    {
        m_pDateIndicator->SetDrawLeadingZeros(time.wDay < 10);
        m_pDateIndicator->SetDirty(TRUE, FALSE);
        m_pDateIndicator->SetValue(double(time.wDay), 0, 0, FALSE);
        SetDirty(FALSE, FALSE);
    }
    if (bRedraw)
        Redraw();
}

BOOL CZUVIAnalogClock::SetDateIndicator(CZUVINumericIndicatorImpl* pIndicator)
{
    const std::vector<CZUVIGaugeImpl*>& subGauges = GetSubGauges();
    if (pIndicator != nullptr && std::find(subGauges.begin(), subGauges.end(), pIndicator) == subGauges.end())
        return FALSE;
    m_pDateIndicator = pIndicator;
    return TRUE;
}

void CZUVIAnalogClock::RemoveAllSubGauges()
{
    // The indicator is one of the sub-gauges going.
    m_pDateIndicator = nullptr;
    CZUVICircularGaugeImpl::RemoveAllSubGauges();
}

void CZUVIAnalogClock::OnSubGaugeEnd(CZUVIGaugeImpl* pSub)
{
    // SetTime writes through this pointer, so it must not outlive the sub-gauge.
    if (pSub == m_pDateIndicator)
        m_pDateIndicator = nullptr;
    CZUVICircularGaugeImpl::OnSubGaugeEnd(pSub);
}

void CZUVIAnalogClock::EnableSecondHand(BOOL bEnable)
{
    // Comparing with the present state keeps a repeated call from adding a second hand twice or
    // removing one that is not there.
    if (bEnable && !m_bSecondHand)
        AddSecondHand(*this);
    else if (!bEnable && m_bSecondHand)
        RemovePointer(kSecondHand, FALSE);
    m_bSecondHand = bEnable;
    UpdateTime(TRUE);
}

void CZUVIAnalogClock::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVICircularGaugeImpl::CopyFrom(src);
    if (&src == this)
        return;
    // The timer is not taken over: this clock starts its own when first drawn. The base copy has
    // already dropped the sub-gauges, and the date indicator with them.
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIAnalogClock, const_cast<CZUVIBaseVisualObject*>(&src)))
        m_bSecondHand = pSrc->m_bSecondHand;
}

HRESULT CZUVIAnalogClock::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    *pszValue = ::SysAllocString(COleDateTime::GetCurrentTime().Format(0, LANG_USER_DEFAULT));
    return S_OK;
}

HRESULT CZUVIAnalogClock::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVICircularGaugeImpl::get_accRole(varChild, pvarRole);
    if (result == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_CLOCK;
    return result;
}
