#pragma once
// The base of the planner views whose cells are whole days (week and month). They select whole
// days, page by whole weeks, resize appointments by whole days at their left and right ends, show
// one icon per day that has more appointments than fit, and share their keys.

#include "uilib/planner/views/ZUVIPlannerView.h"

class CZUVIPlannerViewDayCells : public CZUVIPlannerView
{
    DECLARE_DYNAMIC(CZUVIPlannerViewDayCells)

public:
    void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) override;
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL CanStartResize(int nHit) const override;
    void AddUpDownIcon(int nWhich, const CRect& rect) override;

    void SetDrawTimeFinish(BOOL bDraw) override;
    BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    void SetDrawTimeAsIcons(BOOL bDraw) override;
    BOOL IsDrawTimeAsIcons() const override { return m_bDrawTimeAsIcons; }

protected:
    // The first day of the view's weeks as GetWeekStart counts it: 1 (Sunday) to 7 (Saturday).
    virtual int GetFirstDay() const = 0;
    // Where an arrow key moves the end of the selection.
    virtual COleDateTime GetArrowDate(UINT nChar) const = 0;

    // The day at a week row's start or end (Home and End).
    void SelectWeekEdge(BOOL bEnd, BOOL bShift);
    // Moves the selection's end to the day, showing the neighbouring week when it lies outside.
    void SelectArrowDate(const COleDateTime& date, BOOL bShift);
    // The range, the current date and the selection moved by whole weeks; FALSE, with nothing
    // moved, when the range would leave the dates a planner can hold.
    BOOL MoveByWeeks(int nWeeks);

    BOOL m_bDrawTimeFinish = TRUE;
    BOOL m_bDrawTimeAsIcons = FALSE;
};
