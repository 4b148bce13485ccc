#pragma once
// The 3-D view of a chart: rotation angles and perspective, the depth of the diagram box, the
// matrices that project the box (corners at +-1, depth scaled by the depth ratio) into the diagram
// rectangle, the box's corners and edges with the axes they carry, and the engine that draws.

#include "platform/mfc/MfcArray.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/engine3d/ZUVIMatrix.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <vector>

class CZUVIChartVisualObject;
class CZUVIEngine3D;
class CZUVIGraphicsManager;

// The look of one kind of wall: its edges and the fills of its faces (empty: the theme's).
struct ZUVIChartWallFormat
{
    ZUVIChartFormatLine m_line;
    CZUVIBrush m_brMain, m_brTop, m_brBottom, m_brSides;
};

class CZUVIChartDiagram3D
{
public:
    CZUVIChartDiagram3D();
    virtual ~CZUVIChartDiagram3D();
    CZUVIChartDiagram3D(const CZUVIChartDiagram3D&) = delete;
    CZUVIChartDiagram3D& operator=(const CZUVIChartDiagram3D&) = delete;

    CZUVIEngine3D* GetEngine() const { return m_pEngine; }
    void DestroyEngine();
    // A new engine of the kind (software when it cannot start), drawing at the next paint.
    void SetEngineType(int kind);
    // The X rotation is stored plus 90 and normalised; Y is clamped to -90..90 and the perspective
    // to 0..1. Values that are not finite are refused.
    void SetRotation(double xRotation, double yRotation, double perspective);
    double GetXRotation() const;
    double GetYRotation() const { return m_dblYRotation; }
    double GetPerspective() const { return m_dblPerspective; }
    // The application's depth, clamped to 0.01..1: it stays, and the renderers no longer fit the
    // depth to their solids.
    void SetDepthRatio(double ratio);
    double GetDepthRatio() const { return m_dblDepthRatio; }
    BOOL IsDepthGiven() const { return m_bDepthGiven; }
    // Before a position pass: its first solid may fit the depth to itself again.
    void BeginDepthFitting() { m_bDepthFitted = FALSE; }
    // The depth the first solid of a pass asks for, unless the application gave one or the pass has
    // its depth already; TRUE when the box changed and was laid out again.
    BOOL FitDepth(CZUVIGraphicsManager* pGM, double ratio);
    // The box at the depth, laid out again in the rect of the last layout when the depth changed.
    BOOL LayOutAtDepth(CZUVIGraphicsManager* pGM, double ratio);
    // The depth of a box whose rows are the given depth: a row per shown series unless they share one.
    double DepthOfRows(double rowDepth) const;
    double GetDepthScale() const;

    virtual void AdjustLayout(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    void UpdateRotationMatrix();
    void UpdateProjection();
    // A model point on the screen: rotated, then scaled about the diagram's centre (y up) and
    // moved by the scroll offset.
    CZUVIPoint ProjectPoint(const CZUVIPoint& model) const;
    // As ProjectPoint with the given depth multiplier in place of the depth scale.
    CZUVIPoint ProjectPointDepth(const CZUVIPoint& model, double depthScale) const;
    // A rotated point on the screen, and back (the screen z is kept as the depth).
    CZUVIPoint ToScreen(const CZUVIPoint& rotated) const;
    CZUVIPoint FromScreen(const CZUVIPoint& screen) const;
    // The inverse of the projection's scaling alone.
    CZUVIPoint InverseProject(const CZUVIPoint& pt) const;
    // Clamped to 0.1..10; the projection follows at once. Values that are not finite are refused.
    void SetZoom(double zoom);
    double GetZoom() const { return m_dblZoom; }
    // Pixels the projected diagram moves by (pan, wheel and zoom to a selection).
    void SetScrollOffset(const CZUVIPoint& offset);
    const CZUVIPoint& GetScrollOffset() const { return m_ptScrollOffset; }
    // Which edges carry X and Y: X along the horizontal edges when set.
    void SetXAxisHorizontal(BOOL horizontal);
    BOOL IsXAxisHorizontal() const { return m_bXAxisHorizontal; }
    // The two projected corners of the edge that carries the axis; FALSE when none does.
    BOOL GetAxisLine(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const;
    // The model corner of the edge carrying the key (which 0), or of its related edges (1, 2).
    CZUVIPoint GetEdgeCorner(int axisKey, int which) const;
    // The model corners of the edge that carries the axis; FALSE, both zero, when none does.
    BOOL GetAxisEndPoints(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const;
    // The stored horizontal rotation less 90: -90 up to 270.
    double GetRotationAngle() const { return m_dblXRotation - 90.; }
    const CZUVIRect& GetDiagramRect() const { return m_rectDiagram; }
    // Mouse rotation, with the rotation flags: 0x1 horizontal dragging turns, 0x2 vertical dragging
    // tilts, 0x4 the hand cursor shows while rotating.
    enum
    {
        RotateHorizontal = 0x1,
        RotateVertical = 0x2,
        RotateCursor = 0x4,
    };
    void BeginMouseRotate(const CZUVIPoint& pt);
    // Continues a rotation: the chart offers the move to its series first; when none takes it the
    // view turns one degree per pixel moved since the last point. A released button ends it.
    void MouseRotate(const CZUVIPoint& pt, BOOL buttonDown);
    void EndMouseRotate();
    BOOL IsMouseRotating() const
    {
        return !(m_ptLastMouse.x == -1. && m_ptLastMouse.y == -1. && m_ptLastMouse.z == 0.);
    }
    void UpdateEdgeKeys(BOOL force = FALSE);

    void SetChart(CZUVIChartVisualObject* pChart) { m_pChart = pChart; }
    const CZUVIMatrix& GetRotationMatrix() const { return m_mxRotation; }
    const CZUVIMatrix& GetProjectionMatrix() const { return m_mxProjection; }
    const CArray<CZUVIPoint, const CZUVIPoint&>& GetCorners() const { return m_arCorners; }
    const CZUVIChartEdge3D& GetEdge(int index) const { return m_arEdges[index]; }
    const CZUVIPointsArray& GetProjectedCorners() const { return m_arProjected; }

    // RotateHorizontal, RotateVertical, RotateCursor.
    int m_nRotationFlags = 0;
    double m_dblHeightRatio = 1.;
    double m_dblDepthScale = 0.;
    BOOL m_bKeepProportions = FALSE;
    int m_nWallMask = 63;
    // 0 decides from the series, 1 one shared depth, 2 a row per series.
    int m_nSeriesDepthMode = 0;
    CZUVISize m_sizeLabelMargins;

    // Walls and drawing.
    enum
    {
        WallSideFill = 0x01,
        WallSideOutline = 0x02,
        WallBackFill = 0x04,
        WallBackOutline = 0x08,
        WallFloorFill = 0x10,
        WallFloorOutline = 0x20,
    };
    // Binds the engine to the manager for a 3-D pass and tells the chart; null without an engine.
    CZUVIEngine3D* BeginDraw3D(CZUVIGraphicsManager* pGM);
    // Tells the chart, then lets the engine finish into the rect and forget the manager.
    void EndDraw3D(const CZUVIRect& rect, CZUVIGraphicsManager* pGM);
    // The wall slabs built anew for the rotation and depth, and projected.
    void InitWalls();
    // The floor always; of the side walls the two behind the box at the current rotation.
    BOOL IsWallVisible(int position) const;
    // The wall-mask bits that let a wall's faces be filled and outlined.
    void GetWallMaskBits(int position, int& fillBit, int& outlineBit) const;
    // The visible walls' sides that face the viewer or not.
    void CollectWallSides(std::vector<CZUVIChartSide3D*>& back, std::vector<CZUVIChartSide3D*>& front);
    // Walls as flat planes, drawn before the series when walls are not shapes.
    void DrawWallPlanes();
    // Gives each wall side the axes whose tick marks, stripes and grid lines lie on it.
    void SetupWallAxes();
    // Whether a wall side carries the axis' tick marks and line.
    BOOL HasTickSide(int axisId) const;
    // The tick marks of the axis the side carries, and, on a face looking into the box, the
    // stripes and grid lines of its wall-grid axes.
    void DrawWallAxes(const CZUVIChartSide3D& side, BOOL ticks, BOOL onFace) const;
    // The closed outline through the engine, leaving out edges that lie on a visible axis line.
    void DrawEdges(const CZUVIPointsArray& points, CZUVIBrush& brush, double width) const;
    // The shape's rotated and screen corners, then its sides.
    void ProjectShape(CZUVIChartShape3D& shape) const;
    // A model point rotated, without the mapping to the screen.
    CZUVIPoint RotatePoint(const CZUVIPoint& model) const;
    const CZUVIChartShape3DWall& GetWall(int position) const { return m_walls[position]; }

    // Walls are slabs ordered with the series' solids; FALSE draws them as planes under the series.
    BOOL m_bWallsAsShapes = TRUE;
    // With an engine that needs no back-to-front order and flat walls, the axes keep the edges
    // they have at a turn of 10 degrees.
    BOOL m_bFixedEdgeAngle = FALSE;
    double m_dblWallThickness = .04;
    double m_dblGapRatio = .5;
    // Floor, side walls, back and front walls.
    ZUVIChartWallFormat m_wallFormats[3];
    // With lighting the engine gets each plane's normal before filling it.
    BOOL m_bLighting = FALSE;
    // Series drawn with an opacity below 1 show their back-facing sides too.
    BOOL m_bBackFacesOfTranslucent = TRUE;
    void ApplyNormal(CZUVIEngine3D& engine, const CZUVIPoint& normal) const;
    // The wall-mask bits (WallSideFill and the rest); redraws the chart when asked.
    void SetWallFlags(int flags, BOOL redraw = FALSE);

protected:
    // TRUE when the clamped depth differs from the current one.
    BOOL ApplyDepth(double ratio);
    void ResetCorners();
    void ResetEdges();
    // Steps of AdjustLayout: the box fitted into the rect less the label margins; the edge axes
    // placed and scaled; their largest label room, when wanted.
    void LayoutBox(const CZUVIRect& rect);
    CZUVISize PlaceEdgeAxes(CZUVIGraphicsManager* pGM, BOOL measure);

    double m_dblXRotation = 105.;
    double m_dblYRotation = 15.;
    double m_dblThirdRotation = 270.;
    double m_dblPerspective = .5;
    CZUVIPoint m_ptLastMouse{-1., -1., 0.};
    CZUVIPoint m_ptStartMouse{-1., -1., 0.};
    double m_dblZoom = 1.;
    CZUVIPoint m_ptScrollOffset;
    BOOL m_bXAxisHorizontal = TRUE;
    double m_dblEdgeKeyAngle = -1.;
    double m_dblDepthRatio = .1;
    BOOL m_bDepthGiven = FALSE;
    BOOL m_bDepthFitted = FALSE;
    // The rect of the last layout, for laying the box out again at another depth.
    CZUVIRect m_rectLayout;
    BOOL m_bRecalc = TRUE;
    CZUVIMatrix m_mxRotation, m_mxRotationInverse, m_mxProjection, m_mxProjectionInverse;
    CZUVIRect m_rectDiagram;
    CArray<CZUVIPoint, const CZUVIPoint&> m_arCorners;
    CZUVIChartEdge3D m_arEdges[12];
    CZUVIPointsArray m_arProjected;
    CZUVIChartVisualObject* m_pChart = nullptr;
    CZUVIEngine3D* m_pEngine = nullptr;
    double m_dblMinX = 0., m_dblMaxX = 0., m_dblMinY = 0., m_dblMaxY = 0., m_dblMinZ = 0., m_dblMaxZ = 0.;
    CZUVIPoint m_ptViewCentre;
    CZUVIPoint m_ptCentre;
    CZUVIChartShape3DWall m_walls[CZUVIChartShape3DWall::WallCount];

private:
    // The outer face of a visible wall that holds the axis' edge, one facing the viewer where
    // there is a choice.
    CZUVIChartSide3D* FindTickSide(int axisId);
    // The wall's fill brush: its format's main fill, else the theme's.
    CZUVIBrush& GetWallPlaneFill(int kind);
};
