/*
 * Narrows a point to the few objects worth a full hit test. The first query after Invalidate runs
 * Build, which records each object's place and hands the visible objects with finite rectangles to
 * FileInCells. A query then joins three sources: the places checked at every query, the objects
 * changed since the build and the one cell under the point. The caller has to report changes
 * through NoteChanged or Invalidate, as a query does not compare rectangles with what was filed.
 */
#include "uilib/visual/objects/ZUVIVisualHitIndex.h"

#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"

#include <algorithm>
#include <cmath>

namespace visualhitindex
{
// Objects changed since the build that are followed one by one; past them the index is built again.
constexpr size_t kMaxChanged = 64;
// Each side of the grid at most, which bounds its cells whatever the rectangles.
constexpr int kMaxCellsPerSide = 512;

bool IsFinite(const CZUVIRect& rect)
{
    return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
           std::isfinite(rect.bottom);
}

bool HasNaN(const CZUVIRect& rect)
{
    return std::isnan(rect.left) || std::isnan(rect.top) || std::isnan(rect.right) || std::isnan(rect.bottom);
}

// Negative and NaN cells go to 0 and cells past the end to the last one: with a count of 4, -2
// gives 0 and 7 gives 3. The comparisons come before the conversion because converting a double
// outside the range of int is undefined.
int Clamped(double cell, int count)
{
    if (!(cell >= 0.))
        return 0;
    return cell >= double(count - 1) ? count - 1 : int(cell);
}
}  // namespace visualhitindex
using namespace visualhitindex;

CZUVIRect CZUVIVisualHitIndex::HitRectOf(const CZUVIBaseVisualObject& object)
{
    // The edges are put in order before growing, or a reversed rectangle would shrink. Left 10 and
    // right 30, scrolled by 5 with a margin of 2, give 3 to 27.
    const CZUVIRect rect = visualrects::Shifted(visualrects::Normalized(object.GetRect()), object.GetScrollOffset());
    const double margin = object.GetHitTestMargin();
    return margin > 0. ? visualrects::Grown(rect, margin) : rect;
}

void CZUVIVisualHitIndex::NoteChanged(const CZUVIBaseVisualObject* pObject)
{
    // Before a build there is nothing to correct, since Build reads the objects as they are then.
    if (!m_bBuilt || std::find(m_arChanged.begin(), m_arChanged.end(), pObject) != m_arChanged.end())
        return;
    if (m_arChanged.size() >= kMaxChanged)
        Invalidate();
    else
        m_arChanged.push_back(pObject);
}

int CZUVIVisualHitIndex::PlaceOf(const Objects& objects, const CZUVIBaseVisualObject* pObject)
{
    if (!m_bBuilt)
        Build(objects);
    int place = -1;
    // The pointer serves as a key and is not followed. Checking the list again at the recorded
    // place rejects an entry that no longer matches it.
    if (!m_mapPlaces.Lookup(pObject, place) || place >= int(objects.size()) || objects[size_t(place)] != pObject)
        return -1;
    return place;
}

void CZUVIVisualHitIndex::GetCandidates(const Objects& objects, const CZUVIPoint& pt, std::vector<int>& places)
{
    if (!m_bBuilt)
        Build(objects);
    places.assign(m_arAlwaysChecked.begin(), m_arAlwaysChecked.end());
    // A changed object may still be filed in its old cells as well, so it can turn up as a
    // candidate there; the caller's own hit test decides.
    for (const CZUVIBaseVisualObject* pObject : m_arChanged)
    {
        const int place = PlaceOf(objects, pObject);
        if (place >= 0)
            places.push_back(place);
    }
    // ColumnOf and RowOf clamp, so without this test a point outside the area would be looked up
    // in a border cell.
    if (m_nColumns > 0 && m_rectArea.PtInRect(pt))
    {
        const size_t cell = size_t(RowOf(pt.y)) * size_t(m_nColumns) + size_t(ColumnOf(pt.x));
        places.insert(places.end(), m_arCellPlaces.begin() + m_arCellStart[cell],
                      m_arCellPlaces.begin() + m_arCellStart[cell + 1]);
    }
    // Sorting brings equal places together, which unique needs: 2, 5, 2 becomes 5, 2.
    std::sort(places.begin(), places.end(), [](int a, int b) { return a > b; });
    places.erase(std::unique(places.begin(), places.end()), places.end());
}

void CZUVIVisualHitIndex::Build(const Objects& objects)
{
    m_bBuilt = true;
    m_arChanged.clear();
    m_arAlwaysChecked.clear();
    m_mapPlaces.RemoveAll();
    std::vector<std::pair<int, CZUVIRect>> bounded;
    bounded.reserve(objects.size());
    CZUVIRect area;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const CZUVIBaseVisualObject& object = *objects[i];
        m_mapPlaces.SetAt(&object, int(i));
        // A hidden object has a place but is filed nowhere, so NoteChanged must be called when it
        // is shown.
        if (!object.IsVisible())
            continue;
        if (object.GetTrackHandles().GetCount() != 0)
        {
            m_arAlwaysChecked.push_back(int(i));
            continue;
        }
        const CZUVIRect rect = HitRectOf(object);
        // No point lies in a rectangle with a NaN edge; one with an infinite edge covers no cells.
        if (HasNaN(rect))
            continue;
        if (!IsFinite(rect))
        {
            m_arAlwaysChecked.push_back(int(i));
            continue;
        }
        area = bounded.empty() ? rect
                               : CZUVIRect(std::min(area.left, rect.left), std::min(area.top, rect.top),
                                           std::max(area.right, rect.right), std::max(area.bottom, rect.bottom));
        bounded.emplace_back(int(i), rect);
    }
    FileInCells(bounded, area);
}

void CZUVIVisualHitIndex::FileInCells(const std::vector<std::pair<int, CZUVIRect>>& bounded, const CZUVIRect& area)
{
    m_rectArea = area;
    m_arCellStart.clear();
    m_arCellPlaces.clear();
    m_nColumns = m_nRows = 0;
    if (bounded.empty())
        return;
    // About one cell an object, shaped as the area is.
    const double width = area.right - area.left, height = area.bottom - area.top;
    // Finite edges can still lie so far apart that their difference overflows to infinity; that
    // side then gets a single column or row, as a side of zero length does.
    const bool bWide = width > 0. && std::isfinite(width), bHigh = height > 0. && std::isfinite(height);
    const double count = double(bounded.size());
    const double aspect = bWide && bHigh ? width / height : 1.;
    const auto side = [](double cells) { return int(std::clamp(cells, 1., double(kMaxCellsPerSide))); };
    // For 100 objects over 400 by 100 the aspect is 4, so there are sqrt(400) = 20 columns and 100
    // / 20 = 5 rows, with cells of 20 by 20.
    m_nColumns = bWide ? side(std::sqrt(count * aspect)) : 1;
    m_nRows = bHigh ? side(count / m_nColumns) : 1;
    m_dblCellWidth = bWide ? width / m_nColumns : 1.;
    m_dblCellHeight = bHigh ? height / m_nRows : 1.;
    const size_t cells = size_t(m_nColumns) * size_t(m_nRows);
    // An object over more cells than this costs less checked at every query than filed in each.
    const size_t mostCells = std::max<size_t>(64, cells / 4);
    std::vector<CellRange> ranges;
    ranges.reserve(bounded.size());
    // Each cell's count goes into the slot after its own, so that the running sum below turns
    // counts into starts: counts of 2, 0, 3 become 0, 2, 2, 5.
    m_arCellStart.assign(cells + 1, 0);
    for (const auto& [place, rect] : bounded)
    {
        const CellRange range = CellsOf(rect);
        const size_t covered =
            size_t(range.lastColumn - range.firstColumn + 1) * size_t(range.lastRow - range.firstRow + 1);
        ranges.push_back(range);
        if (covered > mostCells)
            continue;
        for (int row = range.firstRow; row <= range.lastRow; ++row)
        {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                ++m_arCellStart[size_t(row) * size_t(m_nColumns) + size_t(column) + 1];
        }
    }
    for (size_t cell = 0; cell < cells; ++cell)
        m_arCellStart[cell + 1] += m_arCellStart[cell];
    m_arCellPlaces.resize(size_t(m_arCellStart[cells]));
    // Next free slot of each cell, kept in a copy because the starts themselves must stay as they
    // are for queries.
    std::vector<int> filled(m_arCellStart.begin(), m_arCellStart.end() - 1);
    for (size_t i = 0; i < bounded.size(); ++i)
    {
        const CellRange& range = ranges[i];
        // This must be the same test as in the counting pass: filing an object that was not
        // counted would write into the next cell's places.
        const size_t covered =
            size_t(range.lastColumn - range.firstColumn + 1) * size_t(range.lastRow - range.firstRow + 1);
        if (covered > mostCells)
        {
            m_arAlwaysChecked.push_back(bounded[i].first);
            continue;
        }
        for (int row = range.firstRow; row <= range.lastRow; ++row)
        {
            for (int column = range.firstColumn; column <= range.lastColumn; ++column)
                m_arCellPlaces[size_t(filled[size_t(row) * size_t(m_nColumns) + size_t(column)]++)] = bounded[i].first;
        }
    }
    // The large objects were appended after those from Build, so list order is restored here.
    std::sort(m_arAlwaysChecked.begin(), m_arAlwaysChecked.end());
}

CZUVIVisualHitIndex::CellRange CZUVIVisualHitIndex::CellsOf(const CZUVIRect& rect) const
{
    return CellRange{ColumnOf(rect.left), ColumnOf(rect.right), RowOf(rect.top), RowOf(rect.bottom)};
}

int CZUVIVisualHitIndex::ColumnOf(double x) const
{
    return Clamped(std::floor((x - m_rectArea.left) / m_dblCellWidth), m_nColumns);
}

int CZUVIVisualHitIndex::RowOf(double y) const
{
    return Clamped(std::floor((y - m_rectArea.top) / m_dblCellHeight), m_nRows);
}
