#pragma once
// The linear gauge's pointer: a marker that slides along the scale line.

#include "uilib/visual/gauges/base/ZUVIGaugeDataObject.h"

// Pointer styles.
constexpr int LINEAR_POINTER_TRIANGLE = 0;
constexpr int LINEAR_POINTER_RECT = 1;
constexpr int LINEAR_POINTER_CIRCLE = 2;
constexpr int LINEAR_POINTER_DIAMOND = 3;
constexpr int LINEAR_POINTER_TRIANGLE_INVERTED = 4;

// Where a pointer shorter than the tick band sits across it.
constexpr int LINEAR_POINTER_POS_NEAR = 0;
constexpr int LINEAR_POINTER_POS_CENTER = 1;
constexpr int LINEAR_POINTER_POS_FAR = 2;

class CZUVILinearGaugePointer : public CZUVIGaugeDataObject
{
    DECLARE_DYNCREATE(CZUVILinearGaugePointer)

public:
    CZUVILinearGaugePointer() = default;
    CZUVILinearGaugePointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style = 0, double size = 0.,
                            double width = 0., int position = LINEAR_POINTER_POS_NEAR);

    void CopyFrom(const CZUVIVisualDataObject& src) override;
    BOOL IsEllipse() const override { return m_nStyle == LINEAR_POINTER_CIRCLE; }

    // Fraction of the full length; 0 is the full length.
    double m_dblSize = 0.;
    // Across the axis in units; 0 makes it as wide as it is long.
    double m_dblWidth = 0.;
    int m_nStyle = LINEAR_POINTER_TRIANGLE;
    int m_nPosition = LINEAR_POINTER_POS_NEAR;
};
