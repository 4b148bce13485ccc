/*
 * Turns a few control points into evenly spaced samples of a piecewise-linear curve, and uses
 * three such curves to fill a colour table. SetInput fixes the range and step and drops the
 * points, so it has to come before AddPoint. Calculate reads the points in x order, fills the flat
 * ends first and then the segments between. The table samples 0 to count - 1 in steps of 1, one
 * sample per entry, and has to be built again after a curve changes.
 */
#include "uilib/drawing/images/ZUVITransferFunction.h"

#include <algorithm>
#include <cmath>

void CZUVITransferFunction::SetInput(double minimum, double maximum, double step)
{
    m_inputMinimum = minimum;
    m_inputMaximum = maximum;
    m_step = step;
    m_points.clear();
}

void CZUVITransferFunction::AddPoint(double x, double y)
{
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
    {
        if (it->x == x)
        {
            it->y = y;
            return;
        }
        // Inserting before the first larger x keeps the order Calculate depends on.
        if (it->x > x)
        {
            m_points.insert(it, XPoint{x, y});
            return;
        }
    }
    m_points.push_back(XPoint{x, y});
}

int CZUVITransferFunction::SampleIndex(double x) const
{
    return int(std::fabs(x - m_inputMinimum) / m_step);
}

void CZUVITransferFunction::Calculate(std::vector<double>& output) const
{
    output.clear();
    if (m_points.empty() || m_step <= 0)
        return;
    // Index of the last sample, so the output holds one more: 0 to 255 in steps of 1 gives 256
    // values. Without points or a positive step the output stays empty.
    const int last = int(std::fabs(m_inputMaximum - m_inputMinimum) / m_step);
    if (last == 0)
        return;
    output.assign(size_t(last) + 1, 0.0);

    // Before the first point and after the last the curve is flat.
    const XPoint& first = m_points.front();
    if (m_inputMinimum < first.x)
        std::fill_n(output.begin(), std::min(SampleIndex(first.x), last) + 1, first.y);
    const XPoint& final = m_points.back();
    if (final.x < m_inputMaximum)
    {
        for (int i = std::max(SampleIndex(final.x), 0); i <= last; ++i)
            output[i] = final.y;
    }

    for (size_t p = m_points.size() - 1; p > 0; --p)
    {
        const XPoint& left = m_points[p - 1];
        const XPoint& right = m_points[p];
        const int a = SampleIndex(left.x);
        const int b = SampleIndex(right.x);
        if (b - a < 2)
            continue;
        // The slope is per sample, not per unit of x. From y 0 at sample 0 to y 100 at sample 4 it
        // is 25, so sample 2 becomes 50.
        const double slope = (right.y - left.y) / (b - a);
        for (int i = a; i <= b && i <= last; ++i)
            output[i] = std::clamp(left.y + slope * (i - a), m_outputMinimum, m_outputMaximum);
    }
}

// The clamp keeps a negative count from reaching the size conversion in BuildColorTable.
CZUVIColorTransferTable::CZUVIColorTransferTable(int count) : m_count(std::clamp(count, 0, 256))
{
    for (CZUVITransferFunction* function : {&m_red, &m_green, &m_blue})
        function->SetInput(0, m_count - 1, 1.0);
}

void CZUVIColorTransferTable::BuildColorTable()
{
    if (m_count == 0)
        return;
    m_colorTable.assign(size_t(m_count), RGBQUAD{});
    std::vector<double> red, green, blue;
    m_red.Calculate(red);
    m_green.Calculate(green);
    m_blue.Calculate(blue);
    // A table of one entry has no samples: its curves stay empty and the entry black.
    const auto sample = [](const std::vector<double>& curve, int i)
    { return i < int(curve.size()) ? BYTE(std::clamp(curve[i], 0.0, 255.0)) : BYTE(0); };
    for (int i = 0; i < m_count; ++i)
        m_colorTable[i] = RGBQUAD{sample(blue, i), sample(green, i), sample(red, i), 0};
}
