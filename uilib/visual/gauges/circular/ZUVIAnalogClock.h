#pragma once
// A wall clock drawn by the round gauge: a closed twelve-hour dial with hour, minute and second
// hands, kept current by a one-second thread timer that starts with the first drawing.

#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"

class CZUVIAnalogClock : public CZUVICircularGaugeImpl
{
    DECLARE_DYNCREATE(CZUVIAnalogClock)

public:
    explicit CZUVIAnalogClock(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIAnalogClock() override;

    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;

    // The hands from the current local time.
    virtual void UpdateTime(BOOL bRedraw = FALSE);
    // The hands from a given time; fields of -1 (a failed conversion) leave their hands alone.
    void SetTime(const SYSTEMTIME& time, BOOL bRedraw = FALSE);

    BOOL IsSecondHand() const { return m_bSecondHand; }
    // One of the clock's sub-gauges, from then on given the day of the month; not owned here.
    // The indicator must be one of the clock's sub-gauges (or null); FALSE leaves the old one.
    BOOL SetDateIndicator(CZUVINumericIndicatorImpl* pIndicator);
    void RemoveAllSubGauges() override;
    CZUVINumericIndicatorImpl* GetDateIndicator() const { return m_pDateIndicator; }
    void EnableSecondHand(BOOL bEnable);
    UINT_PTR GetTimerID() const { return m_nTimerID; }

protected:
    void OnSubGaugeEnd(CZUVIGaugeImpl* pSub) override;
    static void CALLBACK OnClockTimer(HWND hWnd, UINT message, UINT_PTR id, DWORD time);

    UINT_PTR m_nTimerID = 0;
    BOOL m_bSecondHand = TRUE;
    CZUVINumericIndicatorImpl* m_pDateIndicator = nullptr;
};
