#pragma once
// The day view for a planner whose storage holds several resources: every day column is divided
// into one sub-column per resource, side by side, in which that resource's appointments are
// placed, drawn and selected. A second caption line names the resources; a click in a resource's
// sub-column makes it the current resource and tells the control's parent.

#include "uilib/planner/views/ZUVIPlannerViewDay.h"

class CZUVIPlannerViewMulti : public CZUVIPlannerViewDay
{
    DECLARE_DYNCREATE(CZUVIPlannerViewMulti)

public:
    CZUVIPlannerViewMulti();
    ~CZUVIPlannerViewMulti() override;

    UINT GetCurrentResourceID() const override { return m_nCurrentResourceID; }
    // Always TRUE: the control then queries every resource.
    BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify) override;
    BOOL UpdateResources() override;
    UINT GetResourceFromPoint(const CPoint& point) const override;
    CRect GetRectFromDate(const COleDateTime& date) const override;
    using CZUVIPlannerViewDay::AdjustLayout;
    void AdjustRects() override;
    void AdjustAppointments() override;
    void AdjustCaptionFormat(CDC* pDC) override;
    int HitTestArea(const CPoint& point) const override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    void UpdateToolTips() override;
    CString GetToolTipText(const CPoint& point) const override;
    CString GetAccName() const override;
    void OnDrawHeaderAllDay(CDC* pDC, const CRect& rectAllDay) override;
    void OnDrawMultiDayBars(CDC* pDC) override;
    int CountAllDayRows() const override;
    int GetExtraCaptionRows() const override { return 1; }

    virtual void OnDrawResourceHeader(CDC* pDC, const CRect& rcRow);

    const std::vector<XResource>& GetResources() const { return m_arResources; }

protected:
    // The run of a resource's appointments in a list (each list holds every resource's as one run).
    static void ResourceRun(const CZUVIAppointmentArray& apps, UINT nResourceID, CZUVIAppointmentArray& run);
    const XResource* FindResource(UINT nResourceID) const;
    // The all-day band of one day and one resource: each bar takes the lowest free row of that day.
    void StackAllDay(const CDayList& allDay, const COleDateTime& date, const CRect& rectColumn);
    // The working rows of a resource: its own when it has valid ones, else the control's defaults.
    void GetWorkRows(const XResource& resource, int& nFirst, int& nLast) const;

    UINT m_nCurrentResourceID = 0;
    std::vector<XResource> m_arResources;
};
