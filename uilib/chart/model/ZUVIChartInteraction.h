#pragma once
// The chart's mouse settings and the state its mouse handling keeps between events: a zoom
// selection, a pan, a drag of a scroll-bar thumb or of one of its grips, and the drag of the
// boundary between two split axes.

#include "uilib/graphics/types/ZUVIPoint.h"

class CZUVIChartAxis;

// Buttons are 0 left, 1 right, 2 other; keys are virtual-key codes, 0 for a modifier that is always
// satisfied; -1 means none.
struct ZUVIChartMouseConfig
{
    enum WheelMode
    {
        WheelIgnored = 0,
        WheelZooms = 1,
        WheelScrolls = 2,
    };

    int secondZoomButton = -1;
    int secondZoomKey = -1;
    int zoomButton = -1;
    int zoomKey = -1;
    // Held while the zoom button also starts a selection; held at release it zooms out.
    int zoomOutKey = -1;
    int zoomInClickButton = -1;
    int zoomOutClickButton = -1;
    int zoomInClickKey = -1;
    int zoomOutClickKey = -1;
    int zoomStep = 2;
    int zoomDivisor3D = 2;
    int panButton = -1;
    int panKey = -1;
    int wheelMode = WheelIgnored;
    // In the scrolling wheel mode, held: vertical axes scroll instead of horizontal ones.
    int wheelKey = -1;
};

// One step of a mouse rotation: where the drag started, the previous and the current mouse point,
// and the diagram's rotation flags.
struct ZUVIChartMouseRotation
{
    CZUVIPoint start;
    CZUVIPoint last;
    CZUVIPoint current;
    int flags = 0;
};

struct ZUVIChartInteractionState
{
    BOOL selecting = FALSE;
    CZUVIPoint selectionStart, selectionEnd;

    BOOL panning = FALSE;
    CZUVIPoint panStart, panLast;

    CZUVIChartAxis* pThumbAxis = nullptr;

    // The axis whose thumb grip is dragged, which grip, and the hit test's offset into it.
    CZUVIChartAxis* pGripAxis = nullptr;
    BOOL startGrip = FALSE;
    double gripOffset = 0.;
    CZUVIPoint gripLast;

    // The dragged split axis, its neighbour on the dragged side and what both held at the start.
    CZUVIChartAxis* pResizeAxis = nullptr;
    CZUVIChartAxis* pResizeNeighbour = nullptr;
    int resizeSide = 0;
    CZUVIPoint resizeLast;
    double savedOffsets[4] = {};
};
