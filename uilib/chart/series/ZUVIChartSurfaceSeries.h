#pragma once
// A surface: a grid of points (value, x, z) filled row by row, shown in a 3-D chart as a surface
// coloured by value levels. Every grid cell is cut into two triangles and every triangle into the
// bands between level boundaries; each level has its own fill and line brushes, with darker shades
// for the side of the surface that faces away.

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/graphics/resources/ZUVIBrush.h"

#include <cfloat>
#include <vector>

// The part of a triangle between two level boundaries.
struct ZUVISurfaceBand
{
    // Where an edge of the band lies: on the outline of its grid cell, on the cell's diagonal, both
    // (a corner cut) or neither (a level boundary).
    enum : unsigned char
    {
        EdgeInside = 0,
        EdgeOnCell = 1,
        EdgeOnDiagonal = 2,
    };

    // Screen points, and the same points in the 3-D view's model space.
    std::vector<CZUVIPoint> polygon;
    std::vector<CZUVIPoint> model;
    // Per edge, from corner i to the next: its Edge bits, found in model space.
    std::vector<unsigned char> edges;
    int level = 0;
};

struct ZUVISurfaceTriangle
{
    // Whether the screen point lies inside the projected triangle (edges included).
    BOOL Contains(const CZUVIPoint& pt) const;

    CZUVIPoint model[3];
    CZUVIPoint screen[3];
    double minX = 0., maxX = 0., minY = 0., maxY = 0.;
    // Screen depth grows away from the viewer.
    double minDepth = 0., maxDepth = 0.;
    std::vector<ZUVISurfaceBand> bands;
    // The unit normal of the projected triangle, turned to the viewer.
    CZUVIPoint normal{0., 0., 1.};
    BOOL backFacing = FALSE;
    // The first triangle of a cell holds its corners (0,0), (1,1), (1,0); the second (0,0), (0,1),
    // (1,1). Their common edge, the cell's diagonal, is never outlined.
    BOOL firstOfCell = TRUE;
    // A corner has no position.
    BOOL hidden = FALSE;
    // The point index of the cell's first corner.
    int cell = -1;
};

class CZUVIChartSurfaceSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartSurfaceSeries)

public:
    static constexpr int MaxLevelCount = 256;
    BOOL HasShadow() const override { return FALSE; }
    enum ColorMode
    {
        ColorsThemeFirst = 0,
        ColorsThemePalette = 1,
        ColorsHues = 2,
        ColorsCustom = 3,
        ColorsOwn = 4,
    };
    enum LineMode
    {
        LinesNone = 0,
        LinesGrid = 1,
        LinesContour = 2,
        LinesBoth = 3,
    };
    enum LevelRangeMode
    {
        LevelRangeSeries = 0,
        LevelRangeAxis = 1,
        LevelRangeCustom = 2,
    };

    CZUVIChartSurfaceSeries() : CZUVIChartSurfaceSeries(nullptr) {}
    explicit CZUVIChartSurfaceSeries(CZUVIChartVisualObject* pChart);
    // A surface is laid out whole; it has no per-point values to grow.
    BOOL IsAnimationSupported() const override { return FALSE; }

    using CZUVIChartSeries::AddDataPoint;
    // While the row length is unknown, a point whose x falls below the largest x so far starts the
    // second row: the points before it make one row.
    int AddDataPoint(CZUVIChartDataPoint* pPoint) override;
    int AddSurfacePoint(double value, double x, double z);
    int GetRowLength() const { return m_nRowLength; }
    void SetRowLength(int length) { m_nRowLength = length > 0 ? length : -1; }

    CZUVIBaseChartImpl* CreateChartImpl() override;
    // Model positions of the points, the level boundaries and the triangles with their bands, cut
    // again only when one of those changed; their screen points every time (the view may have turned).
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The nearest triangle under the point gives its cell, or with a snap radius the nearest of its
    // corners within that radius.
    BOOL HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit) override;
    // One entry per level when the chart's legend lists the levels.
    int GetLegendEntryCount() const override;
    // A point is coloured by the level of its value: fill, line and shade come from the level
    // wherever the point's own format leaves them empty.
    void OverrideColors(ZUVISeriesColorRefs& refs, int index) override;

    // 0 gives 1, more than MaxLevelCount gives MaxLevelCount.
    void SetLevelCount(int count);
    int GetLevelCount() const { return m_nLevelCount; }
    void GetLevelRange(double& minimum, double& maximum) const;
    // The level of a point's value, 0 to the level count less 1.
    int GetValueLevel(int index) const;
    // The legend text of a level: its lower bound, or both bounds with range labels. FALSE when
    // there is no level of that index.
    BOOL GetLevelLabel(int level, CString& text) const;
    // A format of one floating conversion; anything else is refused (FALSE).
    BOOL SetLevelLabelFormat(const CString& format);
    const CString& GetLevelLabelFormat() const { return m_strLevelLabelFormat; }
    void SetColorMode(int mode);
    int GetColorMode() const { return m_nColorMode; }
    void SetCustomColors(const std::vector<CZUVIColor>& colors);
    void SetOpacity(double opacity);
    double GetOpacity() const { return m_dblOpacity; }
    void SetLinesTranslucent(BOOL translucent);

    // Level brushes: levels 0 to the level count, one more than there are bands. Rebuilt when the
    // colours they come from change. Null for a level without brushes (no colours yet).
    void UpdateLevelBrushes();
    CZUVIBrush* GetLevelFill(int level, BOOL shade);
    CZUVIBrush* GetLevelLine(int level, BOOL shade);
    int GetLevelBrushCount() const { return int(m_arFill.size()); }

    // The chart's legend lays out one entry per level: its key and label rects, and its text, taken
    // with the rects so that the label drawn is the one measured. FALSE for a level not laid out.
    void SetLevelLegendRects(int level, const CZUVIRect& key, const CZUVIRect& label);
    BOOL GetLevelLegendRects(int level, CZUVIRect& key, CZUVIRect& label) const;
    BOOL GetLevelLegendText(int level, CString& text) const;

    const std::vector<ZUVISurfaceTriangle>& GetTriangles() const { return m_arTriangles; }
    const std::vector<double>& GetLevelPositions() const { return m_arLevelPositions; }

    BOOL m_bRangeLabels = FALSE;
    // Triangles are cut at level boundaries; when clear a triangle takes the level of its first
    // corner and the second triangle of a cell that of the first.
    BOOL m_bBanded = TRUE;
    int m_nLineMode = LinesGrid;
    // Set: every outline in this brush, else each band's level line brush.
    CZUVIBrush m_brMeshLine;
    BOOL m_bNoFill = FALSE;
    // Flattened onto the plane at the base value's height: a contour map.
    BOOL m_bProjection = FALSE;
    double m_dblBaseValue = 0.;
    int m_nLevelRangeMode = LevelRangeAxis;
    double m_dblCustomMinimum = 0.;
    double m_dblCustomMaximum = 0.;
    // Legend keys filled and not outlined.
    BOOL m_bPlainLegendKeys = TRUE;
    double m_dblSnapRadius = 0.;

protected:
    // The colours the level brushes come from, by the colour mode.
    void GetSourceColors(std::vector<CZUVIColor>& fills, std::vector<CZUVIColor>& lines);
    void BuildLevelBrushes(const std::vector<CZUVIColor>& fills, const std::vector<CZUVIColor>& lines);
    // The triangles and their bands in model space, from m_arModel and the level positions.
    void BuildTriangles(double levelStep);
    void BuildTriangle(ZUVISurfaceTriangle& triangle, double levelStep, int forcedLevel);
    void AddBand(ZUVISurfaceTriangle& triangle, int level, double low, double high) const;
    // The screen points, bounds, facing and normal of a built triangle and its bands in the view.
    void ProjectTriangle(ZUVISurfaceTriangle& triangle) const;
    // The model point of a grid point; FALSE when it has no position.
    BOOL GetModelPoint(int index, CZUVIPoint& model) const;

    CString m_strLevelLabelFormat = _T("%.2G");
    std::vector<CZUVIColor> m_arCustomColors;
    int m_nRowLength = -1;
    double m_dblLargestX = -DBL_MAX;
    int m_nLevelCount = 16;
    int m_nColorMode = ColorsThemePalette;
    double m_dblOpacity = 1.;
    BOOL m_bLinesTranslucent = FALSE;
    std::vector<ZUVISurfaceTriangle> m_arTriangles;
    std::vector<double> m_arLevelPositions;
    double m_dblProjectionPlane = 0.;
    // What the triangles were cut from: the points' model positions, which of them have one, the
    // row length and whether bands were cut.
    std::vector<CZUVIPoint> m_arModel;
    std::vector<BOOL> m_arPlaced;
    int m_nBuiltRowLength = -1;
    BOOL m_bBuiltBanded = TRUE;
    std::vector<CZUVIBrush> m_arFill, m_arLine, m_arFillShade, m_arLineShade;
    // What the brushes were built from; a different answer builds them again.
    std::vector<CZUVIColor> m_arBuiltFills, m_arBuiltLines;
    BOOL m_bBrushesStale = TRUE;
    std::vector<CZUVIRect> m_arLevelKeys, m_arLevelLabels;
    std::vector<CString> m_arLevelTexts;
};
