/*
 * Draws characters as seven segments from fixed point tables in five sizes, with one family of
 * digits for GDI and one for other managers. BuildSegments has to run first to fill and prepare
 * both families. For a cell, GetDigitRect then picks a size, keeps it in m_nSize and scales that
 * digit's points; DrawDigit and DrawDecimalPoint rely on this state and on the box it returned, so
 * call them before measuring a different cell. Between BeginBatch and FlushBatch, polygon segments
 * are collected by brush and filled together.
 */
#include "uilib/visual/gauges/indicators/ZUVIDigit.h"

#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace
{
// One segment of the tables: up to six points (x, y) on the size's grid.
struct SegmentShape
{
    // Two points make a line, which DrawDigit strokes; more make a polygon, which it fills. Within
    // one size the segments all have the same count, and Prepare relies on that.
    int count;
    double xy[12];
};
using DigitShape = SegmentShape[CZUVIDigit::kSegments];

// Segment order: upper left, top, upper right, lower right, bottom, lower left, middle.
constexpr DigitShape kShapesGDI[CZUVIDigit::kSizes] = {
    {{2, {0, 4, 0, 0}},
     {2, {1, 0, 5, 0}},
     {2, {5, 1, 5, 5}},
     {2, {5, 6, 5, 10}},
     {2, {4, 10, 0, 10}},
     {2, {0, 9, 0, 5}},
     {2, {1, 5, 5, 5}}},
    {{4, {0, 0, 2, 2, 2, 6, 0, 8}},
     {4, {1, 0, 9, 0, 7, 2, 3, 2}},
     {4, {8, 2, 10, 0, 10, 8, 8, 6}},
     {4, {8, 11, 10, 9, 10, 17, 8, 15}},
     {4, {0, 18, 2, 16, 8, 16, 10, 18}},
     {4, {0, 9, 2, 11, 2, 15, 0, 17}},
     {4, {2, 8, 8, 8, 8, 10, 2, 10}}},
    {{6, {0, 2, 2, 2, 3, 3, 3, 10, 1, 12, 0, 12}},
     {6, {2, 1, 2, 0, 13, 0, 13, 1, 11, 3, 3, 3}},
     {6, {12, 3, 13, 2, 15, 2, 15, 12, 13, 12, 12, 10}},
     {6, {12, 16, 13, 15, 15, 15, 15, 25, 13, 25, 12, 23}},
     {6, {2, 27, 2, 25, 3, 24, 12, 24, 13, 25, 13, 27}},
     {6, {0, 15, 2, 15, 3, 16, 3, 23, 1, 25, 0, 25}},
     {6, {1, 13, 2, 12, 13, 12, 14, 13, 12, 15, 2, 15}}},
    {{6, {0, 3, 1, 1, 5, 5, 5, 18, 1, 22, 0, 20}},
     {6, {2, 1, 3, 0, 22, 0, 23, 1, 19, 5, 5, 5}},
     {6, {20, 5, 23, 1, 25, 3, 25, 20, 23, 22, 20, 18}},
     {6, {20, 26, 23, 22, 25, 24, 25, 41, 23, 43, 20, 39}},
     {6, {2, 43, 5, 40, 20, 40, 23, 43, 21, 45, 4, 45}},
     {6, {0, 24, 1, 22, 5, 26, 5, 39, 1, 43, 0, 41}},
     {6, {2, 22, 4, 20, 21, 20, 23, 22, 20, 25, 4, 25}}},
    {{6, {0, 6, 2, 3, 7, 8, 7, 25, 2, 30, 0, 27}},
     {6, {4, 2, 6, 0, 29, 0, 31, 2, 26, 7, 8, 7}},
     {6, {28, 8, 32, 3, 35, 6, 35, 27, 32, 30, 28, 25}},
     {6, {28, 37, 32, 32, 35, 35, 35, 56, 32, 59, 28, 54}},
     {6, {4, 60, 8, 56, 27, 56, 31, 60, 28, 63, 6, 63}},
     {6, {0, 35, 2, 32, 7, 37, 7, 54, 2, 59, 0, 56}},
     {6, {4, 31, 7, 28, 28, 28, 31, 31, 27, 35, 7, 35}}},
};

constexpr DigitShape kShapesAA[CZUVIDigit::kSizes] = {
    {{2, {0, 4, 0, 1}},
     {2, {1, 0, 4, 0}},
     {2, {5, 1, 5, 4}},
     {2, {5, 6, 5, 9}},
     {2, {4, 10, 1, 10}},
     {2, {0, 9, 0, 6}},
     {2, {1, 5, 4, 5}}},
    {{6, {0, 2.5, 1, 1.5, 2, 2.5, 2, 7.5, 1, 8.5, 0, 7.5}},
     {6, {1.5, 1, 2.5, 0, 7.5, 0, 8.5, 1, 7.5, 2, 2.5, 2}},
     {6, {8.5, 2.5, 9, 1.5, 10, 2.5, 10, 7.5, 9, 8.5, 8, 7.5}},
     {6, {8, 10.5, 9, 9.5, 10, 10.5, 10, 15.5, 9, 16.5, 8, 15.5}},
     {6, {1.5, 17, 2.5, 16, 7.5, 16, 8.5, 17, 7.5, 18, 2.5, 18}},
     {6, {0, 10.5, 1, 9.5, 2, 10.5, 2, 15.5, 1, 16.5, 0, 15.5}},
     {6, {1.5, 9, 2.5, 8, 7.5, 8, 8.5, 9, 7.5, 10, 2.5, 10}}},
    {{6, {0, 3, 1, 2, 3, 4, 3, 11.5, 1, 13, 0, 12}},
     {6, {2, 1, 3, 0, 12, 0, 13, 1, 11, 3, 4, 3}},
     {6, {12, 4, 14, 2, 15, 3, 15, 12, 14, 13, 12, 11.5}},
     {6, {12, 15.5, 14, 14, 15, 15, 15, 24, 14, 25, 12, 23}},
     {6, {2, 26, 4, 24, 11, 24, 13, 26, 12, 27, 3, 27}},
     {6, {0, 15, 1, 14, 3, 15.5, 3, 23, 1, 25, 0, 24}},
     {6, {2, 13.5, 4, 12, 11, 12, 13, 13.5, 11, 15, 4, 15}}},
    {{6, {0, 3, 1, 2, 5, 6, 5, 18, 1, 21.5, 0, 20.5}},
     {6, {2, 1, 3, 0, 22, 0, 23, 1, 19, 5, 6, 5}},
     {6, {20, 6, 24, 2, 25, 3, 25, 20.5, 24, 21.5, 20, 18}},
     {6, {20, 27, 24, 23.5, 25, 24.5, 25, 42, 24, 43, 20, 39}},
     {6, {2, 44, 6, 40, 19, 40, 23, 44, 22, 45, 3, 45}},
     {6, {0, 24.5, 1, 23.5, 5, 27, 5, 39, 1, 43, 0, 42}},
     {6, {2, 22.5, 5, 20, 20, 20, 23, 22.5, 20, 25, 5, 25}}},
    {{6, {0, 5, 2, 3, 7, 8, 7, 26.5, 2, 31, 0, 29}},
     {6, {3, 2, 5, 0, 30, 0, 32, 2, 27, 7, 8, 7}},
     {6, {28, 8, 33, 3, 35, 5, 35, 29, 33, 31, 28, 26.5}},
     {6, {28, 36.5, 33, 32, 35, 34, 35, 58, 33, 60, 28, 55}},
     {6, {3, 61, 8, 56, 27, 56, 32, 61, 30, 63, 5, 63}},
     {6, {0, 34, 2, 32, 7, 36.5, 7, 55, 2, 60, 0, 58}},
     {6, {3.5, 31.5, 7.5, 28, 27.5, 28, 31.5, 31.5, 27.5, 35, 7.5, 35}}},
};

// The decimal point's box (left, right, top, bottom) beside each size.
constexpr double kPointGDI[CZUVIDigit::kSizes][4] = {
    {7, 8, 9, 10}, {11, 13, 16, 18}, {17, 20, 24, 27}, {28, 33, 40, 45}, {39, 46, 56, 63}};
constexpr double kPointAA[CZUVIDigit::kSizes][4] = {
    {8, 9, 9, 10}, {11, 13, 16, 18}, {17, 20, 24, 27}, {28, 32, 44, 48}, {43, 49, 68, 74}};

struct CharMask
{
    // The mask has one character per segment, in the order of the shape tables. A lower of 0 means
    // that there is no second form.
    wchar_t upper;
    wchar_t lower;
    const char* mask;
};
// For example, 4 is "1011001": upper left, upper right, lower right and middle are lit.
constexpr CharMask kMasks[] = {
    {L'0', 0, "1111110"},    {L'1', 0, "0011000"},    {L'2', 0, "0110111"},    {L'3', 0, "0111101"},
    {L'4', 0, "1011001"},    {L'5', 0, "1101101"},    {L'6', 0, "1101111"},    {L'7', 0, "0111000"},
    {L'8', 0, "1111111"},    {L'9', 0, "1111101"},    {L'A', L'a', "1111011"}, {L'B', L'b', "1001111"},
    {L'C', L'c', "1100110"}, {L'D', L'd', "0011111"}, {L'E', L'e', "1100111"}, {L'F', L'f', "1100011"},
    {L'O', L'o', "0001111"}, {L'R', L'r', "0000011"}, {L'-', 0, "0000001"},
};

void Fill(CArray<CZUVIDigit::XDigit, const CZUVIDigit::XDigit&>& family, const DigitShape* shapes,
          const double (*points)[4])
{
    family.SetSize(CZUVIDigit::kSizes);
    for (int size = 0; size < CZUVIDigit::kSizes; ++size)
    {
        CZUVIDigit::XDigit& digit = family[size];
        // Starts from an empty digit, because points are appended below and Prepare changes them
        // in place; a second build would otherwise add to the old ones.
        digit = CZUVIDigit::XDigit();
        for (int s = 0; s < CZUVIDigit::kSegments; ++s)
        {
            const SegmentShape& shape = shapes[size][s];
            for (int p = 0; p < shape.count; ++p)
                digit.m_Segments[s].m_Points.Add(CZUVIPoint(shape.xy[2 * p], shape.xy[2 * p + 1]));
        }
        digit.m_dblPointLeft = points[size][0];
        digit.m_dblPointRight = points[size][1];
        digit.m_dblPointTop = points[size][2];
        digit.m_dblPointBottom = points[size][3];
    }
}
}  // namespace

// --- one size ------------------------------------------------------------------------------------

CZUVIDigit::XDigit& CZUVIDigit::XDigit::operator=(const XDigit& other)
{
    if (this == &other)
        return *this;
    // CArray assigns digits through this operator, so a field added to XDigit has to be copied
    // here too or it is lost without notice.
    for (int s = 0; s < kSegments; ++s)
    {
        m_Segments[s].m_Points.CopyFrom(other.m_Segments[s].m_Points);
        m_Segments[s].m_ScaledPoints.CopyFrom(other.m_Segments[s].m_ScaledPoints);
    }
    m_dblPointLeft = other.m_dblPointLeft;
    m_dblPointRight = other.m_dblPointRight;
    m_dblPointTop = other.m_dblPointTop;
    m_dblPointBottom = other.m_dblPointBottom;
    m_rectBounds = other.m_rectBounds;
    m_dblScale = other.m_dblScale;
    return *this;
}

CZUVIRect CZUVIDigit::XDigit::GetBounds(bool withPoint) const
{
    CZUVIRect bounds = m_rectBounds;
    // Prepare puts the left edge at 0, so the point's right edge is also the full width: the
    // smallest non-GDI digit grows from 5 to 9.
    if (withPoint)
        bounds.right = m_dblPointRight;
    return bounds;
}

void CZUVIDigit::XDigit::SetScale(double scale)
{
    m_dblScale = scale;
    for (XSegment& segment : m_Segments)
    {
        // Each scaling starts from the unscaled points, so changes of scale do not build up.
        segment.m_ScaledPoints.CopyFrom(segment.m_Points);
        segment.m_ScaledPoints.Scale(CZUVIPoint(), scale, scale, scale);
    }
}

void CZUVIDigit::Prepare(XDigit& digit, double slant)
{
    // Digits made of lines stay upright. Looking at the first segment is enough, as all segments
    // of a size have the same number of points.
    if (slant != 0. && digit.m_Segments[0].m_Points.GetSize() > 2)
    {
        // The limit of 75 degrees keeps the tangent below 3.74; towards 90 it would grow without
        // bound.
        const double shear = std::tan(std::clamp(slant, -75., 75.) * std::numbers::pi / 180.);
        for (XSegment& segment : digit.m_Segments)
        {
            // Since y grows downwards, the top edge stays put and lower points move most. At a
            // slant of -10 a point at y = 18 moves about 3.2 to the left, so the digit leans
            // right.
            for (INT_PTR p = 0; p < segment.m_Points.GetSize(); ++p)
                segment.m_Points[p].x += segment.m_Points[p].y * shear;
        }
    }
    CZUVIRect bounds;
    bool first = true;
    for (const XSegment& segment : digit.m_Segments)
    {
        const CZUVIRect rect = segment.m_Points.GetBoundsRect();
        // The first rectangle is taken as it is, because joining it with the default one could
        // draw in a corner that belongs to no segment.
        if (first)
            bounds = rect;
        else
            bounds = CZUVIRect(std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                               std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom));
        first = false;
    }
    // Line segments have no width of their own: only a digit of nothing but one line is widened.
    bounds.right = std::max(bounds.right, bounds.left + 1.);
    // The minimum of 1 in both directions also keeps GetDigitRect from dividing by zero.
    bounds.bottom = std::max(bounds.bottom, bounds.top + 1.);
    for (XSegment& segment : digit.m_Segments)
    {
        // Moves the digit so that its leftmost point is at 0. A negative slant leaves points below
        // 0, and DrawDigit would then put them outside the box.
        for (INT_PTR p = 0; p < segment.m_Points.GetSize(); ++p)
            segment.m_Points[p].x -= bounds.left;
    }
    bounds.right -= bounds.left;
    bounds.left = 0.;
    digit.m_rectBounds = bounds;
    // Marks the scaled points as not built yet, so the first real scale in GetDigitRect differs
    // from it and builds them.
    digit.m_dblScale = 0.;
}

// --- the digit -----------------------------------------------------------------------------------

const char* CZUVIDigit::GetMask(wchar_t ch)
{
    for (const CharMask& entry : kMasks)
    {
        // Without the test for 0, a null character would match the entries that have no lower
        // form.
        if (ch == entry.upper || (entry.lower != 0 && ch == entry.lower))
            return entry.mask;
    }
    // Characters outside the table, a space included, light nothing, though DrawDigit can still
    // show their unlit segments.
    return "0000000";
}

CArray<CZUVIDigit::XDigit, const CZUVIDigit::XDigit&>& CZUVIDigit::Family(CZUVIGraphicsManager* pGM)
{
    // Without a manager the non-GDI family is used, so sizes can be asked for before there is one.
    return pGM != nullptr && pGM->GetType() == CZUVIGraphicsManager::kGDI ? m_arDigitsGDI : m_arDigitsAA;
}

const CZUVIDigit::XDigit& CZUVIDigit::GetDigit(CZUVIGraphicsManager* pGM, int size) const
{
    // The cast only serves to reach Family. The size is not checked here: it must be from 0 to
    // kSizes - 1, and the family must have been built.
    return const_cast<CZUVIDigit*>(this)->Family(pGM)[size];
}

// Chooses the size for a cell and returns the digit's box centred in it. For a cell of 20 by 30
// without the point, both families take the 15 by 27 digit: GDI draws it unscaled at an offset of
// (2.5, 1.5), the other enlarges it by 30 / 27 to about 16.7 by 30.
CZUVIRect CZUVIDigit::GetDigitRect(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, bool withPoint)
{
    auto& family = Family(pGM);
    if (family.GetSize() < kSizes)
        return CZUVIRect();
    const bool gdi = &family == &m_arDigitsGDI;
    // A GDI digit has to fit at full size, while the others may be shrunk to three quarters before
    // the next smaller size is taken.
    const double threshold = gdi ? 1. : .75;
    const auto fit = [&](int size)
    {
        const CZUVIRect bounds = family[size].GetBounds(withPoint);
        return std::min(cell.Width() / bounds.Width(), cell.Height() / bounds.Height());
    };
    // Stays in force when no size reaches the threshold; the smallest digit is then shrunk to the
    // cell.
    m_nSize = 0;
    for (int size = kSizes - 1; size >= 0; --size)
    {
        if (fit(size) >= threshold)
        {
            m_nSize = size;
            break;
        }
    }
    XDigit& digit = family[m_nSize];
    // The three middle GDI sizes are drawn exactly as in the table. The smallest and the largest
    // have no neighbour on one side, so they are stretched or shrunk to fit.
    const double scale = gdi && m_nSize >= 1 && m_nSize <= 3 ? 1. : fit(m_nSize);
    const CZUVIRect bounds = digit.GetBounds(withPoint);
    const double width = bounds.Width() * scale;
    const double height = bounds.Height() * scale;
    const double left = cell.left + (cell.Width() - width) / 2.;
    const double top = cell.top + (cell.Height() - height) / 2.;
    // Cells of equal size share the scaled points, so a row of digits is scaled once.
    if (scale != digit.m_dblScale)
        digit.SetScale(scale);
    return CZUVIRect(left, top, left + width, top + height);
}

struct CZUVIDigit::XBatch
{
    CZUVIBrush* pBrush = nullptr;
    double opacity = 1.;
    // The group is given pointers to these polygons. A deque leaves its elements in place when it
    // grows at the end, where a vector could move them. Declared before the group, they also
    // outlive it on destruction.
    std::deque<CZUVIPolygonGeometry> polygons;
    CZUVIGeometryGroup group;
};

CZUVIDigit::CZUVIDigit() = default;
// Defined here because XBatch is complete only in this file, and destroying a unique_ptr to it
// needs the full type.
CZUVIDigit::~CZUVIDigit() = default;

void CZUVIDigit::BeginBatch()
{
    // Shapes left over from a batch that was not flushed are dropped.
    m_arBatches.clear();
    m_bBatching = true;
}

void CZUVIDigit::FlushBatch(CZUVIGraphicsManager* pGM)
{
    m_bBatching = false;
    if (pGM != nullptr)
    {
        // Batches are filled in the order in which their first digit came. They hold pointers to
        // the callers' brushes, so those must live until this point. Without a manager the shapes
        // are discarded undrawn.
        for (const auto& pBatch : m_arBatches)
        {
            // The brush's own opacity may have changed since (a fading digit's is put back).
            const double opacity = pBatch->pBrush->GetOpacity();
            pBatch->pBrush->SetOpacity(pBatch->opacity);
            pGM->FillGeometry(pBatch->group, *pBatch->pBrush);
            pBatch->pBrush->SetOpacity(opacity);
        }
    }
    m_arBatches.clear();
}

void CZUVIDigit::DrawDigit(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, wchar_t ch, const CZUVIRect& box,
                           double unlitOpacity)
{
    auto& family = Family(pGM);
    if (pGM == nullptr || family.GetSize() < kSizes)
        return;
    const char* mask = GetMask(ch);
    const XDigit& digit = family[m_nSize];
    const double opacity = brush.GetOpacity();
    const bool drawUnlit = unlitOpacity > 0.;
    XBatch* pBatch = nullptr;
    // Digits with unlit segments are drawn at once, since these need an opacity of their own and
    // must lie beneath the lit ones.
    if (m_bBatching && !drawUnlit)
    {
        // Equal brushes share a batch even if they are different objects, but the opacity at the
        // time of the call has to match as well.
        const auto same = [&brush, opacity](const std::unique_ptr<XBatch>& p)
        { return p->opacity == opacity && (p->pBrush == &brush || *p->pBrush == brush); };
        const auto found = std::find_if(m_arBatches.begin(), m_arBatches.end(), same);
        if (found != m_arBatches.end())
            pBatch = found->get();
        else
        {
            // The batch is held by a unique_ptr, so this pointer stays good when the vector grows.
            pBatch = m_arBatches.emplace_back(std::make_unique<XBatch>()).get();
            pBatch->pBrush = &brush;
            pBatch->opacity = opacity;
        }
    }
    // The lit segments are filled as one shape, and so are the unlit ones: a fill per segment costs
    // the back-ends far more than the area it covers.
    std::deque<CZUVIPolygonGeometry> polygons;
    CZUVIGeometryGroup lit;
    CZUVIGeometryGroup unlit;
    for (int s = 0; s < kSegments; ++s)
    {
        const bool bLit = mask[s] != '0';
        if (!bLit && !drawUnlit)
            continue;
        CZUVIPointsArray points;
        // The points are moved in a copy, because the scaled ones are shared by the digits that
        // follow.
        points.CopyFrom(digit.m_Segments[s].m_ScaledPoints);
        for (INT_PTR p = 0; p < points.GetSize(); ++p)
        {
            points[p].x += box.left;
            points[p].y += box.top;
        }
        // Lines go straight to the manager, even during a batch.
        if (points.GetSize() == 2)
        {
            // The unlit share multiplies the brush's opacity: .8 with a share of .25 gives .2.
            // Shares above 1 count as 1.
            brush.SetOpacity(bLit ? opacity : opacity * std::min(unlitOpacity, 1.));
            pGM->DrawLine(points[0], points[1], brush, 1.);
        }
        else if (points.GetSize() > 2 && pBatch != nullptr)
            pBatch->group.AddGeometry(&pBatch->polygons.emplace_back(points));
        else if (points.GetSize() > 2)
            (bLit ? lit : unlit).AddGeometry(&polygons.emplace_back(points));
    }
    // Unlit segments go first, so the lit ones cover them where edges touch.
    if (!unlit.GetGeometries().IsEmpty())
    {
        brush.SetOpacity(opacity * std::min(unlitOpacity, 1.));
        pGM->FillGeometry(unlit, brush);
    }
    // Puts the caller's opacity back after the lines and unlit fills changed it, and the lit fill
    // below needs it too.
    brush.SetOpacity(opacity);
    if (!lit.GetGeometries().IsEmpty())
        pGM->FillGeometry(lit, brush);
}

void CZUVIDigit::DrawDecimalPoint(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, const CZUVIRect& box)
{
    auto& family = Family(pGM);
    if (pGM == nullptr || family.GetSize() < kSizes)
        return;
    const XDigit& digit = family[m_nSize];
    // Guards the division below, which takes the point's right edge as the width of the whole
    // digit.
    if (digit.m_dblPointRight <= 0.)
        return;
    // The box must come from GetDigitRect with the point included. For a point from 17 to 20 and a
    // box 40 wide, the side is 3 * 40 / 20 = 6, and that square sits in the lower right corner.
    const double side =
        std::max(1., (digit.m_dblPointRight - digit.m_dblPointLeft) * box.Width() / digit.m_dblPointRight);
    pGM->FillRectangle(CZUVIRect(box.right - side, box.bottom - side, box.right, box.bottom), brush);
}

CZUVISize CZUVIDigit::GetCellSize(CZUVIGraphicsManager* pGM, bool withPoint) const
{
    if (m_arDigitsAA.GetSize() < kSizes)
        return CZUVISize();
    // Both kinds of manager start from the smallest non-GDI digit, 5 by 10 without the point: the
    // result is 10 by 20 for GDI and 8.75 by 17.5 otherwise.
    const CZUVIRect bounds = m_arDigitsAA[0].GetBounds(withPoint);
    const double factor = pGM != nullptr && pGM->GetType() == CZUVIGraphicsManager::kGDI ? 2. : 1.75;
    return CZUVISize(bounds.Width() * factor, bounds.Height() * factor);
}

// --- seven segments --------------------------------------------------------------------------------

void CZUVIDigit8::BuildSegments(double slant)
{
    // Both families are refilled from the tables before Prepare, which shears and moves the points
    // in place; a new slant is thus applied to upright digits and not on top of the old one.
    Fill(m_arDigitsGDI, kShapesGDI, kPointGDI);
    Fill(m_arDigitsAA, kShapesAA, kPointAA);
    // The largest size stands until GetDigitRect picks one for a cell.
    m_nSize = 4;
    for (int size = 0; size < kSizes; ++size)
    {
        // GDI digits stay upright whatever the slant.
        Prepare(m_arDigitsGDI[size], 0.);
        Prepare(m_arDigitsAA[size], slant);
    }
}
