#pragma once
// Scenes that every graphics back-end should draw alike, shared by the back-end comparison test and
// the gallery window: each draws through the manager interface only, on a 100 x 100 grid stretched
// over the rectangle it is given, and names a few points whose colour it fixes, with the tolerance
// its own design needs (smoothed edges, blends, gradients).

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <vector>

// The scene's grid placed over a rectangle of the surface.
class SceneFrame
{
public:
    explicit SceneFrame(const CZUVIRect& rect) : m_rect(rect) {}

    CZUVIPoint Point(double x, double y) const
    {
        return CZUVIPoint(m_rect.left + x * ScaleX(), m_rect.top + y * ScaleY());
    }
    CZUVIRect Rect(double left, double top, double right, double bottom) const
    {
        const CZUVIPoint topLeft = Point(left, top);
        const CZUVIPoint bottomRight = Point(right, bottom);
        return CZUVIRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    // Widths, radii and font sizes follow the smaller of the two scales.
    double Length(double units) const { return units * std::min(ScaleX(), ScaleY()); }
    const CZUVIRect& Bounds() const { return m_rect; }

private:
    double ScaleX() const { return m_rect.Width() / 100.; }
    double ScaleY() const { return m_rect.Height() / 100.; }

    CZUVIRect m_rect;
};

struct SceneSample
{
    // On the scene's grid.
    double x;
    double y;
    COLORREF color;
    // Per channel.
    int tolerance;
    const char* what;
};

struct BackendScene
{
    const char* name;
    void (*draw)(CZUVIGraphicsManager& manager, const SceneFrame& frame);
    std::vector<SceneSample> samples;
};

// The colour every scene starts from.
constexpr COLORREF kPaperColor = RGB(255, 255, 255);

const std::vector<BackendScene>& BackendScenes();

// Paper, then the scene; no clip or world transform is left behind. The manager must be drawing.
void DrawBackendScene(CZUVIGraphicsManager& manager, const BackendScene& scene, const CZUVIRect& rect);

// The pixel of a sample in a scene drawn over the rectangle.
CPoint SamplePixel(const SceneSample& sample, const CRect& rect);

// What a manager's kind is called, as the factory's kinds are numbered.
const wchar_t* BackendName(int kind);
