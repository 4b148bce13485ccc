#pragma once
// What an axis reads to map values to screen coordinates, for caches of mapped values: equal keys
// map every value to the same coordinate.

struct ZUVIChartAxisMappingKey
{
    double minimum = 0.;
    double maximum = 0.;
    bool logScale = false;
    double logBase = 0.;
    double categoryShift = 0.;
    double slotShift = 0.;
    bool vertical = false;
    double start = 0.;
    double size = 0.;
    bool fixedInterval = false;
    bool stretch = false;
    double scaleRatio = 0.;
    int intervalWidth = 0;
    int valuesPerInterval = 0;

    bool operator==(const ZUVIChartAxisMappingKey&) const = default;
};
