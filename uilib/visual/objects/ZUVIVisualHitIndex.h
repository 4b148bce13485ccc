#pragma once
// Which of a container's objects may take a point, without asking each of them: a uniform grid
// over the area their hit rectangles cover, each cell listing the objects whose rectangle meets
// it. It is built again only when asked after the list's order changed or too many objects
// changed their hit areas; the few changed since the build are checked at every query, and so are
// the objects whose hit area has no bound to file them under (resize handles, which an object's
// own hit test may answer anywhere) or that cover much of the grid.

#include "platform/mfc/MfcMap.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <deque>
#include <vector>

class CZUVIBaseVisualObject;

class CZUVIVisualHitIndex
{
public:
    using Objects = std::deque<CZUVIBaseVisualObject*>;

    // Where an object without handles may take a point, in window coordinates: its rectangle,
    // grown by its hit margin.
    static CZUVIRect HitRectOf(const CZUVIBaseVisualObject& object);

    // The list's order changed, or an object came or went: built again when next asked.
    void Invalidate() { m_bBuilt = false; }
    // The object's rectangle, margin, handles or visibility may differ from what was filed.
    void NoteChanged(const CZUVIBaseVisualObject* pObject);
    // The places in the list of the objects that may take the point, the topmost (last) first; the
    // others cannot take it.
    void GetCandidates(const Objects& objects, const CZUVIPoint& pt, std::vector<int>& places);
    // The object's place in the list, -1 when it is not there.
    int PlaceOf(const Objects& objects, const CZUVIBaseVisualObject* pObject);

private:
    // A cell's objects follow each other in one array, the cells in row order.
    struct CellRange
    {
        int firstColumn, lastColumn, firstRow, lastRow;
    };

    void Build(const Objects& objects);
    void FileInCells(const std::vector<std::pair<int, CZUVIRect>>& bounded, const CZUVIRect& area);
    CellRange CellsOf(const CZUVIRect& rect) const;
    int ColumnOf(double x) const;
    int RowOf(double y) const;

    bool m_bBuilt = false;
    CZUVIRect m_rectArea;
    double m_dblCellWidth = 1.;
    double m_dblCellHeight = 1.;
    int m_nColumns = 0;
    int m_nRows = 0;
    // Where each cell's places start in m_arCellPlaces, and one past the last cell.
    std::vector<int> m_arCellStart;
    std::vector<int> m_arCellPlaces;
    // Places checked at every query, in list order.
    std::vector<int> m_arAlwaysChecked;
    // Objects changed since the build: checked at every query through their places.
    std::vector<const CZUVIBaseVisualObject*> m_arChanged;
    // Every object's place at the build.
    CMap<const CZUVIBaseVisualObject*, const CZUVIBaseVisualObject*, int, int> m_mapPlaces;
};
