#pragma once
// The chart colours a theme gives, in the order the chart reads them: text, background, axis, plot,
// zoom selection, a gradient pair for the selection and the ratio of the interlaced stripes. The
// caller empties the colours and presets the ratio; a theme leaves alone what it has no colour for,
// and the chart derives its own value there.

#include "uilib/graphics/types/ZUVIColor.h"

class CZUVIChartColors
{
public:
    CZUVIColor m_clrText;
    CZUVIColor m_clrBackground;
    CZUVIColor m_clrAxis;
    CZUVIColor m_clrPlot;
    CZUVIColor m_clrSelection;
    CZUVIColor m_clrGradientFirst;
    CZUVIColor m_clrGradientSecond;
    double m_dblRatio = 0.04;
};
