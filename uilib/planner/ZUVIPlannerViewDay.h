#pragma once
// The planner view that shows one day or a run of days in hour rows.

#include "uilib/planner/ZUVIPlannerView.h"

class CZUVIPlannerViewDay : public CZUVIPlannerView
{
    DECLARE_DYNCREATE(CZUVIPlannerViewDay)

public:
    CZUVIPlannerViewDay() = default;

    // The left edge of the view's area as last laid out; a header that starts there is the first.
    int GetLeftEdge() const { return m_nLeftEdge; }
    void SetLeftEdge(int nLeft) { m_nLeftEdge = nLeft; }

private:
    int m_nLeftEdge = 0;
};
