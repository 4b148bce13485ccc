#pragma once
// The current day and its week side by side on one page: a day print on the left half, a week
// print on the right half, and one page footer under both.

#include "uilib/planner/printing/ZUVIPlannerPrintDay.h"
#include "uilib/planner/printing/ZUVIPlannerPrintWeek.h"

class CZUVIPlannerPrintDual : public CZUVIPlannerPrint
{
    DECLARE_DYNCREATE(CZUVIPlannerPrintDual)

public:
    CZUVIPlannerPrintDual();
    ~CZUVIPlannerPrintDual() override;

    void SetDrawTimeFinish(BOOL bDraw) override { m_pPrintWeek->SetDrawTimeFinish(bDraw); }
    BOOL IsDrawTimeFinish() const override { return m_pPrintWeek->IsDrawTimeFinish(); }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CZUVIPlannerManagerCtrl* pPlanner) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void SetDrawPageHeader(BOOL bDraw) override;

    CZUVIPlannerPrintDay* GetDayPrint() const { return m_pPrintDay; }
    CZUVIPlannerPrintWeek* GetWeekPrint() const { return m_pPrintWeek; }

protected:
    // The halves carry the headers; the dual page has none of its own.
    void AdjustPageHeader(CDC*) override { m_rectPageHeader.SetRectEmpty(); }

    CZUVIPlannerPrintDay* m_pPrintDay = nullptr;
    CZUVIPlannerPrintWeek* m_pPrintWeek = nullptr;
};
