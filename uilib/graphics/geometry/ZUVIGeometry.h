#pragma once
// Geometries described by value, realised lazily by the graphics manager as its own path or
// region. The base holds the fill rule and an own transform; this pair also holds the simple
// kinds: rectangle, rounded rectangle and ellipse.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/resources/ZUVIGraphicsResource.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVITransformMatrix.h"

class CDC;

using CZUVIIntPoints = CArray<POINT, const POINT&>;
using CZUVIPolygonCounts = CArray<int, int>;

class CZUVIGeometry : public CZUVIGraphicsResource
{
    DECLARE_DYNAMIC(CZUVIGeometry)

public:
    CZUVIGeometry();
    ~CZUVIGeometry() override = default;

    void Destroy(BOOL bDetach) override;
    // The bounds the realising manager reports; empty when the geometry was never drawn.
    CZUVIRect GetBoundingRect();
    // Scales the description about a centre; nothing in the base.
    virtual void Scale(double sx, double sy, const CZUVIPoint& centre);
    // Flattens to integer points with one count per polygon (converted to device points when a DC
    // is given with the flag); the base produces nothing.
    virtual void GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice = FALSE,
                             CDC* pDC = nullptr) const;

    // Non-zero fills by the non-zero winding rule, 0 by the alternate (even-odd) rule.
    int IsWinding() const { return m_bIsWinding; }
    void SetWinding(int winding) { m_bIsWinding = winding; }
    // A transform with values makes the back-end realise a transformed geometry.
    CZUVITransformMatrix& GetTransform() { return m_Transform; }
    const CZUVITransformMatrix& GetTransform() const { return m_Transform; }

protected:
    // The points of the kind's one polygon; nothing in the base.
    virtual void FlattenPoints(CZUVIIntPoints&) const {}
    static void ConvertToDevice(CZUVIIntPoints& points, BOOL convertToDevice, CDC* pDC);

private:
    int m_bIsWinding = 1;
    CZUVITransformMatrix m_Transform;
};

class CZUVIRectangleGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIRectangleGeometry)

public:
    explicit CZUVIRectangleGeometry(const CZUVIRect& rect = CZUVIRect()) : m_rect(rect) {}
    ~CZUVIRectangleGeometry() override { Destroy(TRUE); }
    BOOL IsNull() const override { return m_rect.IsRectNull() && GetHandle() == nullptr; }
    void Scale(double sx, double sy, const CZUVIPoint& centre) override;
    const CZUVIRect& GetRect() const { return m_rect; }

protected:
    // The outline as a polygon, so that groups holding the kind flatten it too.
    void FlattenPoints(CZUVIIntPoints& points) const override;

private:
    CZUVIRect m_rect;
};

class CZUVIRoundedRectangleGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIRoundedRectangleGeometry)

public:
    explicit CZUVIRoundedRectangleGeometry(const CZUVIRoundedRect& rect = CZUVIRoundedRect()) : m_rect(rect) {}
    ~CZUVIRoundedRectangleGeometry() override { Destroy(TRUE); }
    // Without area or corners there is nothing to draw, realised or not.
    BOOL IsNull() const override { return m_rect.rect.IsRectEmpty() || m_rect.radiusX == 0. || m_rect.radiusY == 0.; }
    void Scale(double sx, double sy, const CZUVIPoint& centre) override;
    const CZUVIRoundedRect& GetRoundedRect() const { return m_rect; }

protected:
    // The outline as a polygon, so that groups holding the kind flatten it too.
    void FlattenPoints(CZUVIIntPoints& points) const override;

private:
    CZUVIRoundedRect m_rect;
};

class CZUVIEllipseGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIEllipseGeometry)

public:
    explicit CZUVIEllipseGeometry(const CZUVIEllipse& ellipse = CZUVIEllipse()) : m_ellipse(ellipse) {}
    ~CZUVIEllipseGeometry() override { Destroy(TRUE); }
    BOOL IsNull() const override
    {
        return (m_ellipse.radiusX <= 0. || m_ellipse.radiusY <= 0.) && GetHandle() == nullptr;
    }
    void Scale(double sx, double sy, const CZUVIPoint& centre) override;
    const CZUVIEllipse& GetEllipse() const { return m_ellipse; }

protected:
    // The outline as a polygon, so that groups holding the kind flatten it too.
    void FlattenPoints(CZUVIIntPoints& points) const override;

private:
    CZUVIEllipse m_ellipse;
};

// Rounds halves up, as every flattening does.
POINT ZUVIRoundPoint(const CZUVIPoint& point);
// A cubic Bezier curve from p0 flattened into the points (p0 first), about one point per unit of
// its control polygon's length.
void ZUVIFlattenBezier(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                       CZUVIIntPoints& points);
