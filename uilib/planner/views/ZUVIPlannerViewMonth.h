#pragma once
// The planner view that shows whole weeks as rows of day cells: five weeks by default, two to
// six. Each cell holds a caption and the day's appointments as one-line bars, multi-day ones
// running across the days of a row; a header row names the days of the week and an optional week
// bar shows each row's dates, week number or a text of the control's. Saturday and Sunday may
// share one column in two half-height cells.

#include "uilib/planner/views/ZUVIPlannerViewDayCells.h"

#include <vector>

class CZUVIPlannerViewMonth : public CZUVIPlannerViewDayCells
{
    DECLARE_DYNCREATE(CZUVIPlannerViewMonth)

public:
    CZUVIPlannerViewMonth();

    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    int GetWeekBarFromPoint(const CPoint& point) const override;
    void SetDate(const COleDateTime& date) override;
    void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override;
    void SetCompressWeekend(BOOL bCompress) override;
    BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    void SetWeekBarMode(int nMode) override;
    int GetWeekBarMode() const override { return m_nWeekBarMode; }
    void GetCaptionFormats(CStringArray& arFormats) const override;
    using CZUVIPlannerView::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    void AdjustRects() override;
    void AdjustAppointments() override;
    void AdjustScrollSizes() override;
    int HitTestArea(const CPoint& point) const override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    using CZUVIPlannerView::OnDrawHeader;
    int OnDrawHeader(CDC* pDC, const CRect& rect, int nStep) override;
    BOOL OnScroll(UINT, UINT, BOOL) override { return FALSE; }
    // Nothing drops on the row of weekday names.
    DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& point) const override
    {
        const int nArea = HitTestArea(point);
        return nArea == HITTEST_NOWHERE || nArea == HITTEST_HEADER ? DROPEFFECT_NONE : GetDragEffect(dwKeyState, point);
    }
    void OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView) override;
    CString GetAccName() const override { return L"Month View"; }

    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetWeekBarWidth() const { return m_nWeekBarWidth; }
    const CArray<CRect, CRect&>& GetWeekBarRects() const { return m_WeekBarRects; }
    // The week number shown for the row that starts on the date: week 1 holds January 1st.
    int GetWeekNumber(const COleDateTime& weekStart) const;

    // The header row of day names, and the week bar.
    virtual void OnDrawHeader(CDC* pDC, const CRect& rcHeader);
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rcWeekBar);

protected:
    int GetFirstDay() const override;
    COleDateTime GetArrowDate(UINT nChar) const override;

private:
    COleDateTimeSpan RangeLessSecond() const;
    // The day numbers of the row's cells: a caption text of the cell's day that fits its width.
    CString GetCellCaption(CDC* pDC, const COleDateTime& date, BOOL bMarked, int nWidth) const;
    CString GetWeekBarText(const COleDateTime& weekStart, int nMode, const CString (&formats)[3]) const;
    void PrepareRangeFormats(CDC* pDC, CString (&formats)[3]) const;
    // Adds each appointment of the list to the lists of the shown days it falls on, in list
    // order; bLong picks the long ones or the others.
    void AddToDays(const CZUVIAppointmentArray& apps, bool bLong,
                   std::vector<std::vector<CZUVIAppointment*>>& days) const;
    void PlaceDay(int nDay, const std::vector<CZUVIAppointment*>& apps, std::vector<int>& usedLines);

    int m_nHeaderHeight = 0;
    int m_nWeekBarWidth = 0;
    int m_nDuration = 35;
    BOOL m_bCompressWeekend = TRUE;
    int m_nWeekBarMode = 0;
    CArray<CRect, CRect&> m_WeekBarRects;
};
