#pragma once
// The round gauge's scale (an arc between two angles, with its tick and label layout cache) and
// its pointer (needle or marker). Angles are degrees, counter-clockwise from three o'clock.

#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/visual/gauges/base/ZUVIGaugeDataObject.h"
#include "uilib/visual/gauges/base/ZUVIGaugeParts.h"

#include <vector>

class CZUVICircularGaugeScale : public CZUVIGaugeScaleObject
{
    DECLARE_DYNCREATE(CZUVICircularGaugeScale)

public:
    CZUVICircularGaugeScale() = default;

    void CopyFrom(const CZUVIGaugeScaleObject& src) override;
    void ResetShape() override;

    double m_dblStartAngle = 225.;
    double m_dblFinishAngle = -45.;
    BOOL m_bRotateLabels = FALSE;
    BOOL m_bEquidistantLabels = FALSE;
    // A full circle: the finish angle is always the start angle less 360.
    BOOL m_bIsClosed = FALSE;
    BOOL m_bDrawLastTickMark = TRUE;
    // On a closed scale a falling value animates forward across the start.
    BOOL m_bAnimationThroughStart = TRUE;

    // Built by the first drawing after a reset: one point pair per tick, one rectangle per label.
    CZUVIPointsArray m_arTickMarksOuter;
    CZUVIPointsArray m_arTickMarksInner;
    std::vector<CZUVIRect> m_arLabelRects;
};

// Pointer styles.
constexpr int CIRCULAR_POINTER_NEEDLE_TRIANGLE = 0;
constexpr int CIRCULAR_POINTER_NEEDLE_RECT = 1;
constexpr int CIRCULAR_POINTER_NEEDLE_PENCIL = 2;
constexpr int CIRCULAR_POINTER_NEEDLE_ARROW = 3;
constexpr int CIRCULAR_POINTER_MARKER_TRIANGLE = 4;
constexpr int CIRCULAR_POINTER_MARKER_RECT = 5;
constexpr int CIRCULAR_POINTER_MARKER_CIRCLE = 6;
constexpr int CIRCULAR_POINTER_MARKER_DIAMOND = 7;

class CZUVICircularGaugePointer : public CZUVIGaugeDataObject
{
    DECLARE_DYNCREATE(CZUVICircularGaugePointer)

public:
    CZUVICircularGaugePointer() { m_nScale = -1; }
    CZUVICircularGaugePointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style = 0, double size = 0.,
                              double width = 0., BOOL bExtraLen = FALSE);

    void CopyFrom(const CZUVIVisualDataObject& src) override;
    BOOL IsEllipse() const override { return m_nStyle == CIRCULAR_POINTER_MARKER_CIRCLE; }

    // Length as a fraction of the radius; 0 reaches the inner end of the major ticks.
    double m_dblSize = 0.;
    // In units; 0 takes the style's default.
    double m_dblWidth = 0.;
    // The needle also reaches behind the centre.
    BOOL m_bExtraLen = FALSE;
    int m_nStyle = CIRCULAR_POINTER_NEEDLE_TRIANGLE;
};
