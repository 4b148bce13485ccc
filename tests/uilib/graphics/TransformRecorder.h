#pragma once
// A graphics manager that keeps a world transform as Direct2D and GDI+ do and records the calls it
// gets, with the shapes in target coordinates, instead of drawing: what the SVG renderer asks of a
// back-end with transforms, which the GDI back-end (the only one here) does not have.
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/types/ZUVITransformMatrix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class TransformRecorder : public CZUVIGraphicsManagerGDI
{
public:
    struct Call
    {
        std::string op;
        // Target coordinates: a shape's left, top, right and bottom, or a line's two points.
        CZUVIRect rect;
        COLORREF color = 0;
        double opacity = 1.;
    };

    // Target = current(p): a new step applies to points first, as SVG nests transforms.
    struct Matrix
    {
        double a = 1., b = 0., c = 0., d = 1., e = 0., f = 0.;
        CZUVIPoint Apply(const CZUVIPoint& p) const { return CZUVIPoint(a * p.x + c * p.y + e, b * p.x + d * p.y + f); }
        Matrix Then(const Matrix& m) const
        {
            return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                    b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
        }
    };

    BOOL IsTransformSupported() const override { return TRUE; }
    void GetTransform() override
    {
        m_saved.push_back(m_current);
        Record("push");
    }
    BOOL SetTransform() override
    {
        if (m_saved.empty())
            return FALSE;
        m_current = m_saved.back();
        m_saved.pop_back();
        Record("pop");
        return TRUE;
    }
    void SetScaleTransform(const CZUVISize& scale, const CZUVIPoint&) override
    {
        m_current = m_current.Then({scale.cx, 0., 0., scale.cy, 0., 0.});
    }
    void SetTranslateTransform(const CZUVISize& offset) override
    {
        m_current = m_current.Then({1., 0., 0., 1., offset.cx, offset.cy});
    }
    void MultiplyTransform(const CZUVITransformMatrix& matrix) override
    {
        const CArray<double>& v = matrix.m_arValues;
        Matrix m{v[0], v[1], v[2], v[3], v.GetSize() > 4 ? v[4] : 0., v.GetSize() > 5 ? v[5] : 0.};
        m_current = m_current.Then(m);
    }

    void FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush) override { RecordShape("fill rect", rect, brush); }
    void FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush) override
    {
        RecordShape("fill rounded", rect.rect, brush);
    }
    void FillEllipse(const CZUVIEllipse& e, CZUVIBrush& brush) override
    {
        RecordShape(
            "fill ellipse",
            CZUVIRect(e.point.x - e.radiusX, e.point.y - e.radiusY, e.point.x + e.radiusX, e.point.y + e.radiusY),
            brush);
    }
    void DrawLineCoords(double x1, double y1, double x2, double y2, CZUVIBrush& brush, double = 1.,
                        const CZUVIStrokeStyle* = nullptr) override
    {
        if (brush.IsEmpty())
            return;
        const CZUVIPoint from = m_current.Apply(CZUVIPoint(x1, y1));
        const CZUVIPoint to = m_current.Apply(CZUVIPoint(x2, y2));
        m_calls.push_back(
            {"line", CZUVIRect(from.x, from.y, to.x, to.y), COLORREF(brush.GetColor()), brush.GetOpacity()});
    }
    void FillGeometry(CZUVIGeometry&, CZUVIBrush& brush) override { RecordShape("fill geometry", CZUVIRect(), brush); }
    void DrawRectangle(const CZUVIRect&, CZUVIBrush&, double = 1., const CZUVIStrokeStyle* = nullptr) override {}
    void DrawRoundedRectangle(const CZUVIRoundedRect&, CZUVIBrush&, double = 1.,
                              const CZUVIStrokeStyle* = nullptr) override
    {
    }
    void DrawEllipse(const CZUVIEllipse&, CZUVIBrush&, double = 1., const CZUVIStrokeStyle* = nullptr) override {}
    void DrawGeometry(CZUVIGeometry&, CZUVIBrush&, double = 1., const CZUVIStrokeStyle* = nullptr) override {}
    // The area's bounds through the transform.
    void SetClipArea(CZUVIGeometry& geometry, int combineMode = 1) override
    {
        m_calls.push_back({"clip " + std::to_string(combineMode), Transformed(GetGeometryBoundingRect(geometry))});
    }
    void ReleaseClipArea() override { Record("unclip"); }
    void BeginMaskLayer(CZUVIGeometry&, CZUVIBrush& brush, const CZUVITransformMatrix* = nullptr) override
    {
        m_calls.push_back({"mask", CZUVIRect(), COLORREF(brush.GetColor()), brush.GetOpacity()});
    }
    void EndLayer() override { Record("end layer"); }
    // A target that cannot be drawn on, when asked.
    BOOL BeginDraw() override { return !m_bRefuseDraw && CZUVIGraphicsManagerGDI::BeginDraw(); }
    // A pass that ends as on a lost device, when asked.
    BOOL IsLastDrawLost() const override { return m_bLoseEnd; }
    void BindDC(CDC* pDC, const CRect& rect) override
    {
        m_bound.push_back(rect);
        CZUVIGraphicsManagerGDI::BindDC(pDC, rect);
    }

    void Reset()
    {
        m_calls.clear();
        m_bound.clear();
        m_saved.clear();
        m_current = Matrix();
    }

    // The calls of one kind, in order.
    std::vector<Call> Calls(const std::string& op) const
    {
        std::vector<Call> found;
        for (const Call& call : m_calls)
            if (call.op == op)
                found.push_back(call);
        return found;
    }
    std::vector<std::string> Ops() const
    {
        std::vector<std::string> ops;
        for (const Call& call : m_calls)
            ops.push_back(call.op);
        return ops;
    }

    std::vector<Call> m_calls;
    std::vector<CRect> m_bound;
    Matrix m_current;
    BOOL m_bRefuseDraw = FALSE;
    BOOL m_bLoseEnd = FALSE;

private:
    void Record(const std::string& op) { m_calls.push_back({op}); }
    void RecordShape(const std::string& op, const CZUVIRect& rect, CZUVIBrush& brush)
    {
        if (brush.IsEmpty())
            return;
        m_calls.push_back({op, Transformed(rect), COLORREF(brush.GetColor()), brush.GetOpacity()});
    }
    // The rectangle's corners through the transform, as a bounding rectangle.
    CZUVIRect Transformed(const CZUVIRect& rect) const
    {
        const CZUVIPoint p1 = m_current.Apply(CZUVIPoint(rect.left, rect.top));
        const CZUVIPoint p2 = m_current.Apply(CZUVIPoint(rect.right, rect.bottom));
        const CZUVIPoint p3 = m_current.Apply(CZUVIPoint(rect.left, rect.bottom));
        const CZUVIPoint p4 = m_current.Apply(CZUVIPoint(rect.right, rect.top));
        return CZUVIRect(std::min({p1.x, p2.x, p3.x, p4.x}), std::min({p1.y, p2.y, p3.y, p4.y}),
                         std::max({p1.x, p2.x, p3.x, p4.x}), std::max({p1.y, p2.y, p3.y, p4.y}));
    }

    std::vector<Matrix> m_saved;
};
