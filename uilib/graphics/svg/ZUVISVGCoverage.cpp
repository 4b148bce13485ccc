#include "uilib/graphics/svg/ZUVISVGCoverage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The runtime's floor and ceil cost an edge's cell more than its area does.
int FloorOf(double value)
{
    const int whole = int(value);
    return whole > value ? whole - 1 : whole;
}

int CeilOf(double value)
{
    const int whole = int(value);
    return whole < value ? whole + 1 : whole;
}

// Points farther out than this, in pixels, are not drawn: beyond it an edge's slope and the
// rows it crosses are no longer exact in doubles.
constexpr double kFarthest = double(1 << 20);

bool IsNear(const CZUVIPoint& point)
{
    return std::fabs(point.x) <= kFarthest && std::fabs(point.y) <= kFarthest;
}

// Both ends near, and the edge level or of a slope that is a number.
bool IsDrawable(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return IsNear(a) && IsNear(b) && (a.y == b.y || std::isfinite((b.x - a.x) / (b.y - a.y)));
}
}  // namespace

CZUVISVGCoverage::CZUVISVGCoverage(int width, int height)
    : m_width(width), m_height(height), m_areas(size_t(width + 2) * size_t(height), 0.f), m_left(DBL_MAX),
      m_right(-DBL_MAX), m_top(DBL_MAX), m_bottom(-DBL_MAX)
{
}

bool CZUVISVGCoverage::AddRing(const std::vector<CZUVIPoint>& ring)
{
    // An edge left out would leave the ring open: none is added unless all can be.
    for (size_t i = 0; i < ring.size(); i++)
    {
        if (!IsDrawable(ring[i], ring[(i + 1) % ring.size()]))
            return false;
    }
    for (size_t i = 0; i < ring.size() && ring.size() > 2; i++)
        AddEdge(ring[i], ring[(i + 1) % ring.size()]);
    return true;
}

void CZUVISVGCoverage::AddEdge(const CZUVIPoint& a, const CZUVIPoint& b)
{
    if (a.y == b.y)
        return;
    const double direction = a.y < b.y ? 1. : -1.;
    const CZUVIPoint& top = a.y < b.y ? a : b;
    const CZUVIPoint& bottom = a.y < b.y ? b : a;
    if (bottom.y <= 0. || top.y >= m_height)
        return;
    const double slope = (bottom.x - top.x) / (bottom.y - top.y);
    // Left of the surface an edge still winds what lies right of it: it is kept to the edge.
    const auto onSurface = [this](double x) { return std::clamp(x, 0., double(m_width)); };
    const double yFrom = std::max(top.y, 0.);
    const double yTo = std::min(bottom.y, double(m_height));
    double x = top.x + (yFrom - top.y) * slope;
    for (int y = FloorOf(yFrom); y < CeilOf(yTo); y++)
    {
        const double dy = std::min(double(y + 1), yTo) - std::max(double(y), yFrom);
        const double xNext = x + slope * dy;
        AddRowPiece(y, onSurface(x), onSurface(xNext), dy * direction);
        x = xNext;
    }
    m_left = std::min({m_left, onSurface(top.x), onSurface(bottom.x)});
    m_right = std::max({m_right, onSurface(top.x), onSurface(bottom.x)});
    m_top = std::min(m_top, yFrom);
    m_bottom = std::max(m_bottom, yTo);
}

void CZUVISVGCoverage::AddRowPiece(int y, double x, double xNext, double dy)
{
    float* pRow = m_areas.data() + size_t(y) * size_t(m_width + 2);
    const double x0 = std::min(x, xNext);
    const double x1 = std::max(x, xNext);
    const int first = FloorOf(x0);
    const int last = CeilOf(x1);
    if (last <= first + 1)
    {
        // Within one cell: its share left of the piece's middle goes to the next cell.
        const double middle = .5 * (x + xNext) - first;
        pRow[first] += float(dy - dy * middle);
        pRow[first + 1] += float(dy * middle);
        return;
    }
    // Across cells: the area under the piece in each, the rest carried to the cell after.
    const double perX = 1. / (x1 - x0);
    const double firstPart = x0 - first;
    const double firstArea = .5 * perX * (1. - firstPart) * (1. - firstPart);
    const double lastPart = x1 - last + 1.;
    const double lastArea = .5 * perX * lastPart * lastPart;
    pRow[first] += float(dy * firstArea);
    if (last == first + 2)
        pRow[first + 1] += float(dy * (1. - firstArea - lastArea));
    else
    {
        const double secondArea = perX * (1.5 - firstPart);
        pRow[first + 1] += float(dy * (secondArea - firstArea));
        for (int cell = first + 2; cell < last - 1; cell++)
            pRow[cell] += float(dy * perX);
        const double beforeLast = secondArea + double(last - first - 3) * perX;
        pRow[last - 1] += float(dy * (1. - beforeLast - lastArea));
    }
    pRow[last] += float(dy * lastArea);
}

CZUVISVGCoverage::Box CZUVISVGCoverage::Fill(bool bNonZero, std::vector<float>& coverage)
{
    Box box;
    if (m_left <= m_right && m_top < m_bottom)
        box = Box{FloorOf(m_left), FloorOf(m_top), std::min(m_width, CeilOf(m_right) + 1), CeilOf(m_bottom)};
    for (int y = box.top; y < box.bottom; y++)
    {
        float* pRow = m_areas.data() + size_t(y) * size_t(m_width + 2);
        float* pOut = coverage.data() + size_t(y) * size_t(m_width);
        float winding = 0.f;
        for (int x = box.left; x < box.right; x++)
        {
            winding += pRow[x];
            pRow[x] = 0.f;
            const float amount = std::fabs(winding);
            const float folded = amount - 2.f * float(FloorOf(amount * .5f));
            pOut[x] = bNonZero ? std::min(1.f, amount) : folded > 1.f ? 2.f - folded : folded;
        }
        std::fill(pRow + box.right, pRow + m_width + 2, 0.f);
    }
    m_left = m_top = DBL_MAX;
    m_right = m_bottom = -DBL_MAX;
    return box;
}
