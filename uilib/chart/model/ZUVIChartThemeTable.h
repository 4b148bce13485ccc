#pragma once
// The rows of the built-in chart themes, read by the theme set.

#include "uilib/graphics/types/ZUVIColor.h"

#include <windows.h>

// Not a colour: the theme gives none there.
constexpr COLORREF kThemeNoColor = 0xFFFFFFFF;
// Black made lighter by 0.3, the plot of the dark themes 7 and 11.
constexpr COLORREF kThemeBlackLightened = 0xFEFEFEFE;

struct ZUVIChartThemeSeries
{
    COLORREF main;
    COLORREF second;
    COLORREF line;
    COLORREF labelText;
};

struct ZUVIChartThemeRow
{
    COLORREF background, axis, text, selection, plot;
    double ratio;
    BOOL dark;
    int seriesCount;
    ZUVIChartThemeSeries series[5];
};

// Null for an id outside 0 to 38.
const ZUVIChartThemeRow* FindChartThemeRow(int themeId);
CZUVIColor ChartThemeColor(COLORREF value);
