#pragma once

#include <chrono>

#include "bench/BenchCanvas.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

// One paint of the container through the clip, as the host window's paint does it; its time in ms.
// The clips are whole pixels, as a window's paint gives them.
inline double PaintContainer(BenchCanvas& canvas, CZUVIGraphicsManager& gm, CZUVIVisualContainer& container,
                             const CZUVIRect& clip)
{
    const auto start = std::chrono::steady_clock::now();
    canvas.Paint(
        gm,
        [&]
        {
            gm.SetClipRect(clip);
            container.OnDraw(&gm, clip);
            gm.ReleaseClipArea();
            container.SetDirtyAll(FALSE);
        },
        CRect(clip));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
