#pragma once
// A piecewise-linear curve sampled into a table, and three of them making a gradient's colour
// table.

#include <windows.h>

#include <vector>

class CZUVITransferFunction
{
public:
    struct XPoint
    {
        double x;
        double y;
    };

    // Sets the sampled input range and removes every point.
    void SetInput(double minimum, double maximum, double step);
    // Points stay sorted by x; a point at an x already present replaces its y.
    void AddPoint(double x, double y);
    const std::vector<XPoint>& GetPoints() const { return m_points; }
    void Calculate(std::vector<double>& output) const;

private:
    int SampleIndex(double x) const;

    double m_inputMinimum = 0;
    double m_inputMaximum = 255;
    double m_step = 1.0;
    double m_outputMinimum = 0;
    double m_outputMaximum = 255;
    std::vector<XPoint> m_points;
};

class CZUVIColorTransferTable
{
public:
    explicit CZUVIColorTransferTable(int count);

    CZUVITransferFunction& Red() { return m_red; }
    CZUVITransferFunction& Green() { return m_green; }
    CZUVITransferFunction& Blue() { return m_blue; }

    void BuildColorTable();
    int GetCount() const { return m_count; }
    // Blue, green, red, 0 per entry (the layout of RGBQUAD); empty until built.
    const std::vector<RGBQUAD>& GetColorTable() const { return m_colorTable; }

private:
    int m_count;
    CZUVITransferFunction m_red;
    CZUVITransferFunction m_green;
    CZUVITransferFunction m_blue;
    std::vector<RGBQUAD> m_colorTable;
};
