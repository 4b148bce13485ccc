#pragma once
// The planner view that shows one week as six day cells in two columns of three, Saturday and
// Sunday sharing the last cell in two halves. Each cell holds a caption and the day's
// appointments as one-row bars, as many as fit; the vertical bar pages from week to week.

#include "uilib/planner/views/ZUVIPlannerViewDayCells.h"

class CZUVIPlannerViewWeek : public CZUVIPlannerViewDayCells
{
    DECLARE_DYNCREATE(CZUVIPlannerViewWeek)

public:
    CZUVIPlannerViewWeek();

    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    void SetDate(const COleDateTime& date) override;
    void OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView) override;
    void GetCaptionFormats(CStringArray& arFormats) const override;
    using CZUVIPlannerView::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    void AdjustRects() override;
    void AdjustAppointments() override;
    void AdjustScrollSizes() override;
    int HitTestArea(const CPoint& point) const override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    CString GetAccName() const override { return L"Week View"; }

protected:
    int GetFirstDay() const override;
    COleDateTime GetArrowDate(UINT nChar) const override;

private:
    void DrawCaption(CDC* pDC, const CRect& rectCaption, const COleDateTime& date, BOOL bToday, BOOL bSelected);
};
