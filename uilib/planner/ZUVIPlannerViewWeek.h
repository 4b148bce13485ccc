#pragma once
// The planner view that shows whole days as cells, one week of them. Each cell holds a caption and
// the day's appointments as one-row bars, as many as fit.

#include "uilib/planner/ZUVIPlannerView.h"

class CZUVIPlannerViewWeek : public CZUVIPlannerView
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
    void AddUpDownIcon(int nWhich, const CRect& rect) override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    BOOL OnKeyDown(UINT, UINT, UINT) override { return FALSE; }
    BOOL IsScrollBarVisible(BOOL) const override { return FALSE; }
    CString GetAccName() const override { return L"Week View"; }

protected:
    // Monday.
    static constexpr int kFirstDay = 2;

    virtual int GetWeekCount() const { return 1; }
};
