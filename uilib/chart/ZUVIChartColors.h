#pragma once
// The chart colours a theme gives, in the order the chart reads them: seven colours and the
// opacity of the plot's shading. The caller empties the colours; a theme leaves alone what it
// has no colour for, and the chart keeps its own value there.

#include "uilib/graphics/ZUVIColor.h"

class CZUVIChartColors
{
public:
    CZUVIColor m_clrAccent;
    CZUVIColor m_clrBackground;
    CZUVIColor m_clrText;
    CZUVIColor m_clrPlotBackground;
    CZUVIColor m_clrSelection;
    CZUVIColor m_clrGradientFirst;
    CZUVIColor m_clrGradientSecond;
    double m_dblOpacity = 0.04;
};
