#pragma once
// A week on paper, as the week view shows it: six boxes in two columns, three days on each side,
// Saturday and Sunday sharing one box; each day lists its appointments one per line.

#include "uilib/planner/printing/ZUVIPlannerPrint.h"

class CZUVIPlannerPrintWeek : public CZUVIPlannerPrint
{
    DECLARE_DYNCREATE(CZUVIPlannerPrintWeek)

public:
    CZUVIPlannerPrintWeek() = default;

    void SetDrawTimeFinish(BOOL bDraw) override { m_bDrawTimeFinish = bDraw; }
    BOOL IsDrawTimeFinish() const override { return m_bDrawTimeFinish; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    CString GetPageHeaderText() const override;
    void AdjustAppointments() override;

protected:
    void CalculateDates(const COleDateTime& date) override;
    void GetCaptionFormats(CStringArray& formats) const override;
    void AdjustRects() override;
    void OnDrawClient(CDC* pDC) override;

    // A day box less its caption row, where its appointments stand one per line.
    CRect GetListRect(const CRect& rectBox) const;

    BOOL m_bDrawTimeFinish = TRUE;
};
