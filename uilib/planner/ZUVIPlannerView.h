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
    // Where the view draws its cells in the planner's client area; the theme marks the cells that
    // start at its left edge.
    const CRect& GetDrawRect() const { return m_rectDraw; }
    void SetDrawRect(const CRect& rect) { m_rectDraw = rect; }

protected:
    CZUVIPlannerManagerCtrl* m_pPlanner = nullptr;
    CRect m_rectDraw;
};
