#pragma once
// The base of the planner's views. So far it holds the control it is bound to, which the theme
// asks for its colours, and the rectangle it draws in.

#include "platform/mfc/Mfc.h"

class CZUVIPlannerManagerCtrl;

class CZUVIPlannerView : public CObject
{
    DECLARE_DYNAMIC(CZUVIPlannerView)

public:
    CZUVIPlannerView() = default;

    // Null while the view is not active.
    CZUVIPlannerManagerCtrl* GetPlanner() const { return m_pPlanner; }
    void SetPlanner(CZUVIPlannerManagerCtrl* pPlanner) { m_pPlanner = pPlanner; }
    // Where the view's cells start; the themes draw a cell at this edge without its left gap.
    int GetLeftEdge() const { return m_nLeftEdge; }
    void SetLeftEdge(int nLeft) { m_nLeftEdge = nLeft; }

protected:
    CZUVIPlannerManagerCtrl* m_pPlanner = nullptr;
    int m_nLeftEdge = 0;
};
