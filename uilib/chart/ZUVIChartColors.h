#pragma once
// The chart colours a theme gives: four colours, the first kept by the chart.

#include "uilib/graphics/ZUVIColor.h"

class CZUVIChartColors
{
public:
    CZUVIColor m_clrAccent;
    CZUVIColor m_clrBackground;
    CZUVIColor m_clrText;
    CZUVIColor m_clrPlotBackground;
};
