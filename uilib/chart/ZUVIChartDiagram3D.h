#pragma once
// The 3-D view of a chart: rotation angles and perspective, the depth of the diagram box, the
// matrices that project the box (corners at +-1, depth scaled by the depth ratio) into the diagram
// rectangle, the box's corners and edges with the axes they carry, and the engine that draws.

#include "platform/mfc/MfcArray.h"
#include "uilib/chart/ZUVIMatrix.h"
#include "uilib/graphics/ZUVIPointsArray.h"
#include "uilib/graphics/ZUVIRect.h"
#include "uilib/graphics/ZUVISize.h"

class CZUVIChartVisualObject;
class CZUVIEngine3D;
class CZUVIGraphicsManager;

// One edge of the diagram box: its two corners, the axis it carries (-1 none) and two edges next
// to it.
struct CZUVIChartEdge3D
{
    int first = 0;
    int second = 0;
    int axisKey = -1;
    int related1 = -1;
    int related2 = -1;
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
    // A new engine of the kind (software when it cannot start).
    void SetEngineType(int kind);
    // The X rotation is stored plus 90 and normalised; Y is clamped to -90..90 and the perspective
    // to 0..1. Values that are not finite are refused.
    void SetRotation(double xRotation, double yRotation, double perspective);
    double GetXRotation() const;
    double GetYRotation() const { return m_dblYRotation; }
    double GetPerspective() const { return m_dblPerspective; }
    // Clamped to 0.01..1; the corners are set up again.
    void SetDepthRatio(double ratio);
    double GetDepthRatio() const { return m_dblDepthRatio; }
    double GetDepthScale() const;

    virtual void AdjustLayout(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    void UpdateRotationMatrix();
    void UpdateProjection();
    // A model point on the screen: rotated, then scaled about the diagram's centre (y up).
    CZUVIPoint ProjectPoint(const CZUVIPoint& model) const;
    // The two projected corners of the edge that carries the axis; FALSE when none does.
    BOOL GetAxisLine(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const;
    // The model corner of the edge carrying the key (which 0), or of its related edges (1, 2).
    CZUVIPoint GetEdgeCorner(int axisKey, int which) const;
    // The model corners of the edge that carries the axis; FALSE, both zero, when none does.
    BOOL GetAxisEndPoints(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const;
    // The stored horizontal rotation less 90: -90 up to 270.
    double GetRotationAngle() const { return m_dblXRotation - 90.; }
    const CZUVIRect& GetDiagramRect() const { return m_rectDiagram; }
    // Continues a mouse rotation: one degree per pixel moved since the last point.
    void MouseRotate(const CZUVIPoint& pt, BOOL buttonDown);
    void BeginMouseRotate(const CZUVIPoint& pt) { m_ptLastMouse = pt; }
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

    // Bit 0: horizontal dragging rotates; bit 1: vertical dragging tilts.
    int m_nRotationFlags = 0;
    BOOL m_bFrontAxesSide = TRUE;
    double m_dblHeightRatio = 1.;
    double m_dblDepthScale = 0.;
    double m_dblZoom = 1.;
    BOOL m_bKeepProportions = FALSE;
    int m_nWallMask = 63;
    // 0 decides from the series, 1 one shared depth, 2 a row per series.
    int m_nSeriesDepthMode = 0;
    CZUVISize m_sizeLabelMargins;

protected:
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
    double m_dblEdgeKeyAngle = -1.;
    double m_dblDepthRatio = .1;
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
};
