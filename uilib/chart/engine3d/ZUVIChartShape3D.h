#pragma once
// The solids of a 3-D chart: a box (bar, line-ribbon segment, area slab) or a wall slab, kept as
// eight corners in the diagram's model space (x, y, z from -1 to 1, y up, z away from the viewer)
// with their rotated and screen copies, and the six sides derived from them that the renderers
// order back to front and draw through the 3-D engine.

#include "platform/mfc/MfcObject.h"
#include "uilib/chart/engine3d/ZUVIMatrix.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <vector>

class CZUVIBrush;
class CZUVIChartDiagram3D;
class CZUVIChartSeries;
class CZUVIChartShape3D;
class CZUVIChartVisualObject;
class CZUVIEngine3D;

// One edge of a solid or of the diagram box: its two corners, the axis it carries (-1 none) and
// two edges next to it (-1 none).
struct CZUVIChartEdge3D
{
    int first = 0;
    int second = 1;
    int axisKey = -1;
    int related1 = -1;
    int related2 = -1;
};

// One planar face of a shape.
class CZUVIChartSide3D
{
public:
    enum
    {
        SideBack = 0,
        SideTop = 1,
        SideLeft = 2,
        SideRight = 3,
        SideBottom = 4,
        SideFront = 5,
    };

    CZUVIChartSide3D(CZUVIChartShape3D* pOwner = nullptr, int index = -1) : m_pOwner(pOwner), m_nIndex(index) {}
    // Copies the geometry and flags; the draw order of a pass is not copied.
    void CopyFrom(const CZUVIChartSide3D& source);

    // Draws the sides that must lie under this one first, then this one: filled only where it faces
    // the viewer. Each side draws once per pass.
    void Draw(CZUVIEngine3D* pEngine, BOOL fill, BOOL outline);
    // The owner when the point lies in the side's screen bounds or in those of a side drawn under it.
    BOOL HitTest(const CZUVIPoint& pt, CZUVIChartShape3D*& pShape) const;
    // The depth of the side's plane at a rotated point (its mean depth where the plane is seen edge on).
    double GetDepthAt(const CZUVIPoint& pt) const;
    // A point both sides cover, in rotated space; FALSE when they do not overlap or need no order.
    BOOL GetOverlap(const CZUVIChartSide3D& other, CZUVIPoint& pt) const;
    void ResetDrawn(BOOL keepList);
    // Forgets the brushes fetched from the owner: the next drawing asks for them again.
    void ResetBrushes();

    BOOL m_bHidden = FALSE;
    BOOL m_bFrontFacing = FALSE;
    double m_dblMeanDepth = 1.;
    double m_dblMinDepth = 0.;
    double m_dblMaxDepth = 0.;
    // The plane nx x + ny y + nz z + d = 0 through the first three rotated corners.
    double m_plane[4] = {1., 1., 1., 1.};
    // The unit normal of the first three screen corners.
    CZUVIPoint m_normal{0., 0., 1.};
    CZUVIRect m_rectScreen;
    // The rotated corners' x and y on the overlap tests' grid (a hundredth of the rotated unit,
    // in single precision, so that corners shared by neighbouring sides compare equal), and their
    // bounds.
    double m_polygon[4][2] = {};
    CZUVIRect m_rectPolygon;
    BOOL m_bWallSide = FALSE;
    // On a wall side: the axis whose tick marks stand on it, and the two axes whose stripes and
    // grid lines lie on it, each with whether this is that axis' first wall (-1: no axis).
    int m_nTickAxisId = -1;
    int m_nGridAxisIds[2] = {-1, -1};
    BOOL m_bGridFirstWall[2] = {FALSE, FALSE};
    // Sides that must be painted before this one in the current pass.
    std::vector<CZUVIChartSide3D*> m_drawBefore;
    BOOL m_bDrawn = FALSE;
    CZUVIChartShape3D* m_pOwner = nullptr;
    int m_nIndex = -1;
    // The owner's brushes and line width, fetched by the first drawing of a pass.
    CZUVIBrush* m_pFill = nullptr;
    CZUVIBrush* m_pLine = nullptr;
    double m_dblLineWidth = 1.;

private:
    void DrawSelf(CZUVIEngine3D* pEngine, BOOL fill, BOOL outline);
    // The tick marks, stripes and grid lines of the axes on a wall side, over its fill.
    void DrawWallAxes(CZUVIEngine3D* pEngine, BOOL fill, BOOL outline) const;
};

// A solid of planar sides over its corners; the kinds of solid say which corners make each side.
class CZUVIChartShape3D : public CObject
{
    DECLARE_DYNAMIC(CZUVIChartShape3D)

public:
    enum
    {
        PointsModel = 0,
        PointsRotated = 1,
        PointsScreen = 2,
    };

    CZUVIChartShape3D();
    CZUVIChartShape3D(const CZUVIChartShape3D&) = delete;
    CZUVIChartShape3D& operator=(const CZUVIChartShape3D&) = delete;

    virtual void CopyFrom(const CZUVIChartShape3D& source);
    void SetScreenPoints(const CZUVIPointsArray& points) { m_arScreen.CopyFrom(points); }
    void SetRotatedPoints(const CZUVIPointsArray& points) { m_arRotated.CopyFrom(points); }
    // The side's corners of the kind; an index or kind without points gives (0, 0, 0).
    void GetSidePoints(CZUVIPointsArray& points, int side, int kind) const;
    virtual const std::vector<CZUVIChartEdge3D>& GetEdges() const = 0;
    // One row a side, holding the corner indexes of the side in drawing order.
    virtual const CZUVIMatrix& GetSideVertexMatrix() const = 0;
    virtual int GetSideCount() const = 0;
    // Every side that does not face the viewer, then every side that does.
    virtual void DrawSides(CZUVIEngine3D* pEngine) = 0;
    // The sides' planes, normals, depths, bounds and facing after a projection.
    void CalcSides(const CZUVIChartDiagram3D& diagram);
    // Every side fetches its brushes again when it is next drawn.
    void ResetSideBrushes();
    // Appends the visible sides whose facing is the one wanted.
    void CollectSides(std::vector<CZUVIChartSide3D*>& sides, BOOL frontFacing);
    // The brushes and width of a side: the series point's element fill and line.
    virtual BOOL GetSideBrushes(int side, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const;
    // The series point's line and the fill of one of its colour entries.
    BOOL GetPointBrushes(int fillEntry, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const;

    // Swaps corners so every side's winding, and so its facing, is reversed.
    void ReverseWinding(BOOL pairwise);
    void SetSideHidden(int side, BOOL hidden);
    void ScaleDepth(double factor);
    // No side carries an axis any more.
    void ResetWallAxes();

    const CZUVIPointsArray& GetModelPoints() const { return m_arModel; }
    const CZUVIPointsArray& GetScreenPoints() const { return m_arScreen; }
    CZUVIChartSide3D& GetSide(int side) { return m_arSides.at(size_t(side)); }
    const CZUVIChartSide3D& GetSide(int side) const { return m_arSides.at(size_t(side)); }

    CZUVIChartSeries* m_pSeries = nullptr;
    int m_nPointIndex = -1;
    double m_dblMinDepth;
    double m_dblMaxDepth;
    BOOL m_bVisible = TRUE;
    CZUVIChartVisualObject* m_pChart = nullptr;

protected:
    CZUVIPointsArray m_arModel, m_arRotated, m_arScreen;
    std::vector<CZUVIChartSide3D> m_arSides;
};

// A box of six quadrilateral sides over eight corners: a bar, a line-ribbon segment or an area slab.
class CZUVIChartShape3DCube : public CZUVIChartShape3D
{
    DECLARE_DYNCREATE(CZUVIChartShape3DCube)

public:
    static constexpr int SideCount = 6;

    CZUVIChartShape3DCube();
    CZUVIChartShape3DCube(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                          double zCentre, double depth);
    CZUVIChartShape3DCube(const CZUVIPoint& from, const CZUVIPoint& to, double width, double zCentre, double depth);

    void CopyFrom(const CZUVIChartShape3D& source) override;
    // The twelve edges every box shares.
    const std::vector<CZUVIChartEdge3D>& GetEdges() const override;
    // The six rows of four corners every box shares.
    const CZUVIMatrix& GetSideVertexMatrix() const override;
    int GetSideCount() const override { return SideCount; }
    void DrawSides(CZUVIEngine3D* pEngine) override;
    // The element fill shaded by face: the top darker, the bottom light, the sides dark.
    BOOL GetSideBrushes(int side, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const override;

    // Eight corners from a base rectangle p0 p1 (first edge) p2 p3, the depth centre and the depth
    // (a negative depth takes the half width), tapered by the two insets.
    void BuildCube(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                   double zCentre, double depth);
    void BuildCubeFromLine(const CZUVIPoint& from, const CZUVIPoint& to, double width, double zCentre, double depth);
    void BuildCubeFromRect(const CZUVIRect& rect, double zCentre, double depth);

    // 1: the insets taper along y (columns); 0: along x.
    BOOL m_bVertical = TRUE;
    // Percent of the half width taken from the first and the second end.
    double m_dblInset1 = 0.;
    double m_dblInset2 = 0.;
    // Which element brush paints the left side: the dark one, the darker one, else the light one.
    BOOL m_bLeftDark = FALSE;
    BOOL m_bLeftDarker = FALSE;
};

// A slab just outside the diagram's box: the floor, a side wall or the back or front wall.
class CZUVIChartShape3DWall : public CZUVIChartShape3DCube
{
    DECLARE_DYNCREATE(CZUVIChartShape3DWall)

public:
    enum
    {
        WallFloor = 0,
        WallLeft = 1,
        WallBack = 2,
        WallRight = 3,
        WallFront = 4,
        WallCount = 5,
    };

    void CopyFrom(const CZUVIChartShape3D& source) override;
    BOOL GetSideBrushes(int side, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const override;
    // The slab at the position, so thick, joined at the corners with its neighbours.
    void BuildWall(const CZUVIChartDiagram3D& diagram, int position, double thickness);
    int GetPosition() const { return m_nPosition; }
    // The outer edge, along the axis, of the side that carries the axis' tick marks: the line the
    // ticks start from, ordered by the axis' own coordinate. FALSE when no side carries the axis.
    BOOL GetAxisEdge(int axisId, CZUVIPoint& from, CZUVIPoint& to) const;

    // Walls meet at the corners of the box.
    static inline BOOL s_bJoinWalls = TRUE;

private:
    int m_nPosition = -1;
};
