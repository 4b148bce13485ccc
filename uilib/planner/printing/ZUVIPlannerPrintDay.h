#pragma once
// The day on paper, as the day view shows it: the date and weekday in the page header, a time bar
// of hour rows at the left, an all-day band for all-day and long appointments, and the timed
// appointments in the grid, side by side where they overlap.

#include "uilib/planner/printing/ZUVIPlannerPrint.h"

class CZUVIPlannerPrintDay : public CZUVIPlannerPrint
{
    DECLARE_DYNCREATE(CZUVIPlannerPrintDay)

public:
    CZUVIPlannerPrintDay() = default;

    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS) override;
    void AdjustAppointments() override;

    const CRect& GetTimeBarRect() const { return m_rectTimeBar; }
    int GetHeaderAllDayHeight() const { return m_nHeaderAllDayHeight; }
    int GetTimeRows() const;
    // The all-day band above the time grid.
    CRect GetAllDayRect() const;

protected:
    using CZUVIPlannerPrint::AdjustLayout;
    using CZUVIPlannerPrint::OnDrawHeader;

    void CalculateDates(const COleDateTime& date) override;
    void GetCaptionFormats(CStringArray& formats) const override;
    void AdjustLayout(CDC* pDC, const CRect& rect) override;
    void AdjustRects() override;
    void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) override;
    void OnDrawPageHeader(CDC* pDC) override;
    void OnDrawClient(CDC* pDC) override;

    virtual void OnDrawHeader(CDC* pDC, const CRect& rect);
    virtual void OnDrawHeaderAllDay(CDC* pDC, const CRect& rect);
    virtual void OnDrawTimeBar(CDC* pDC, const CRect& rect);
    virtual void OnDrawDurationBars(CDC* pDC);

    int GetMinutesPerRow() const;
    int GetFirstRow() const;
    // The most all-day or long appointments that cover one day of the range.
    int CountAllDayRows() const;
    // The first and the last day index of the range an appointment covers, from its start day
    // (moved up to the range) to its end; FALSE when it covers none.
    BOOL GetCoveredDays(const CZUVIAppointment* pApp, int& nFirst, int& nLast) const;
    void PlaceTimed(CZUVIAppointment* pApp, int nDay, CZUVIAppointmentArray& timed);
    void PlaceColumns(const CZUVIAppointmentArray& timed, int nDay);
    void PlaceLong(const CZUVIAppointmentArray& longApps);
    COleDateTime DayOf(int nDay) const;
    void DrawDurationMark(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS, CRect& rect,
                          BOOL& bShowTimes);
    void DrawAppointmentText(CDC* pDC, CZUVIAppointment* pApp, const CRect& rectPart, CRect& rect, BOOL bShowTimes);

    CRect m_rectTimeBar;
    int m_nHeaderHeight = 0;
    int m_nHeaderAllDayHeight = 0;
    int m_nTimeDelta = 0;
};
