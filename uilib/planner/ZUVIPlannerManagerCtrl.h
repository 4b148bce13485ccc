#pragma once
// The planner window. So far it holds what the theme reads while its views paint: its own
// background colour and the kind of view it shows.

#include "uilib/core/ZUVIWnd.h"

enum ZUVI_PLANNER_TYPE
{
    ZUVI_PLANNER_TYPE_DAY = 0,
    ZUVI_PLANNER_TYPE_WORK_WEEK = 1,
    ZUVI_PLANNER_TYPE_WEEK = 2,
    ZUVI_PLANNER_TYPE_MONTH = 3,
    ZUVI_PLANNER_TYPE_MULTI = 4,
    ZUVI_PLANNER_TYPE_SCHEDULE = 5,
    ZUVI_PLANNER_TYPE_FULL_WEEK = 6
};

class CZUVIPlannerManagerCtrl : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVIPlannerManagerCtrl)

public:
    // The background colour that means "none": the theme then chooses.
    static constexpr COLORREF kNoBackground = 0xFF000000;

    CZUVIPlannerManagerCtrl() = default;

    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    int GetType() const { return m_Type; }
    void SetType(int nType) { m_Type = nType; }

protected:
    COLORREF m_clrBackground = kNoBackground;
    int m_Type = ZUVI_PLANNER_TYPE_DAY;
};
