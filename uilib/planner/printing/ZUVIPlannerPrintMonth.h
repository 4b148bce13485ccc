#pragma once
// The month view's weeks on paper: a row of weekday names, then one row of day cells per week, each
// with a caption line and its appointments one per line. Saturday and Sunday may share a column
// in two half-height cells; days of other months get a darker caption.

#include "uilib/planner/printing/ZUVIPlannerPrint.h"

class CZUVIPlannerPrintMonth : public CZUVIPlannerPrint
{
    DECLARE_DYNCREATE(CZUVIPlannerPrintMonth)

public:
    CZUVIPlannerPrintMonth() = default;

    void SetCompressWeekend(BOOL bCompress) override { m_bCompressWeekend = bCompress; }
    BOOL IsCompressWeekend() const override { return m_bCompressWeekend; }
    void SetDrawTimeFinish(BOOL bDraw) override { m_bDrawTimeFinish = bDraw; }
    BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    CString GetPageHeaderText() const override;
    void AdjustAppointments() override;

    // The week start the page uses: with the weekend compressed a week never starts on a Sunday.
    COleDateTime CalculateWeekStart(const COleDateTime& date, int nFirstWeekday) const;

protected:
    using CZUVIPlannerPrint::AdjustLayout;
    using CZUVIPlannerPrint::OnDrawHeader;

    void CalculateDates(const COleDateTime& date) override;
    void GetCaptionFormats(CStringArray& formats) const override;
    void AdjustLayout(CDC* pDC, const CRect& rect) override;
    void AdjustRects() override;
    void OnDrawClient(CDC* pDC) override;

    virtual void OnDrawHeader(CDC* pDC, const CRect& rect);
    virtual void OnDrawWeekBar(CDC* pDC, const CRect& rect);

    int GetWeekCount() const { return GetViewDuration() / 7; }
    COleDateTime DayOf(int nDay) const;
    void PlaceDay(int nDay, const CRect& rectList);
    void DrawDayCaptions(CDC* pDC);
    CString GetDayCaption(CDC* pDC, const COleDateTime& date, BOOL bFirstCell, int nWidth) const;

    int m_nHeaderHeight = 0;
    int m_nWeekBarWidth = 0;
    BOOL m_bDrawTimeFinish = TRUE;
    BOOL m_bCompressWeekend = TRUE;
};
