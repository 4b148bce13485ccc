/*
 * Draws diagram shapes and lays out tables of text rows. Stars, diamonds, parallelograms,
 * trapezoids and clouds get outline geometries that OnDraw keeps along with the rectangle and type
 * they were built for; the rectangles, rounded shapes and ellipses are drawn directly by
 * DrawPrimitiveShape. Texts and connection ports follow the figure. A table stores the measured
 * sizes of its caption and rows, and its hit tests, text rectangles and ports are all computed
 * from them. m_bLayoutDirty marks these sizes as outdated, and UpdateConnectionPorts and
 * DrawCaptionBody measure again when they find it set.
 */
#include "uilib/visual/diagram/ZUVIDiagramShape.h"

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVIDiagramShape, CZUVIDiagramVisualObject)
IMPLEMENT_DYNCREATE(CZUVIDiagramTableShape, CZUVIDiagramShape)

namespace diagramshape
{
constexpr double kShapePi = std::numbers::pi;

// The point at an angle in radians on an ellipse, y growing downwards.
CZUVIPoint PointOnEllipse(const CZUVIPoint& centre, double rx, double ry, double angle)
{
    // The sine is subtracted, so angles run anticlockwise on screen: 90 degrees gives the topmost
    // point, centre.y - ry.
    return CZUVIPoint(centre.x + rx * std::cos(angle), centre.y - ry * std::sin(angle));
}

double ShapeRadians(double degrees)
{
    return degrees * kShapePi / 180.;
}

CZUVIGeometry* CloudGeometry(const CZUVIPoint& centre, double rx, double ry)
{
    // The lobes meet on an inner ellipse, while their control points lie on the full one and pull
    // each curve outwards. The control points are set in by 1/32 of pi from the ends of the lobe.
    const double ix = rx / 1.4, iy = ry / 1.4;
    double angle = 5. * kShapePi / 8.;
    // The caller owns the result; OnDraw puts it into a unique_ptr.
    auto* pCloud = new CZUVIComplexGeometry(PointOnEllipse(centre, ix, iy, angle), 1);
    for (int i = 0; i < 8; ++i)
    {
        const CZUVIPoint control1 = PointOnEllipse(centre, rx, ry, angle + kShapePi / 32.);
        // Two lobes are wider; the steps still add up to a whole turn.
        angle += kShapePi / 4. + (i % 4 == 1 ? kShapePi / 8. : -kShapePi / 24.);
        const CZUVIPoint control2 = PointOnEllipse(centre, rx, ry, angle - kShapePi / 32.);
        pCloud->AddBezier(control1, control2, PointOnEllipse(centre, ix, iy, angle));
    }
    return pCloud;
}
}  // namespace diagramshape
using namespace diagramshape;

CZUVIDiagramShape::CZUVIDiagramShape(CZUVIVisualContainer* pContainer)
{
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

CZUVIDiagramShape::~CZUVIDiagramShape()
{
    ClearGeometries();
}

void CZUVIDiagramShape::SetShapeType(int type)
{
    m_nShapeType = type;
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramShape::ClearGeometries()
{
    // Destroy is called on each geometry before its object is deleted. The type of -1 records that
    // no outline is kept.
    for (std::unique_ptr<CZUVIGeometry>* pGeometry : {&m_pShapeGeometry, &m_pShadowGeometry})
    {
        if (*pGeometry != nullptr)
            (*pGeometry)->Destroy(TRUE);
        pGeometry->reset();
    }
    m_nGeometryType = -1;
}

void CZUVIDiagramShape::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    CZUVIDiagramVisualObject::CopyFrom(src);
    // Cached outlines are not copied. SetShapeType marks the shape dirty, so its own are built at
    // the next draw.
    if (const auto* pShape = DYNAMIC_DOWNCAST(CZUVIDiagramShape, const_cast<CZUVIBaseVisualObject*>(&src)))
        SetShapeType(pShape->m_nShapeType);
}

double CZUVIDiagramShape::ShadowOffset(CZUVIGraphicsManager* pGM) const
{
    // No brush, nothing to draw: no shadow outline is built either.
    if (m_pShadowBrush == nullptr || m_pShadowBrush->IsEmpty())
        return 0.;
    // A result other than 0 also guarantees a shadow brush, because of the check above. The
    // drawing methods rely on this when they dereference m_pShadowBrush after testing only the
    // offset.
    return IsShadowEnabled() && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) ? kShadowOffset
                                                                                                        : 0.;
}

CZUVIGeometry* CZUVIDiagramShape::CreateShapeGeometry(CZUVIGraphicsManager* pGM, BOOL bShadow) const
{
    const CZUVIRect& r = m_rect;
    // A rectangle without width or height has no outline. OnDraw then falls back to
    // DrawPrimitiveShape, which draws nothing for the types built here.
    if (r.left == r.right || r.top == r.bottom)
        return nullptr;
    const double shift =
        bShadow && pGM != nullptr && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending)
            ? kShadowOffset
            : 0.;
    // The shadow is the same outline moved by this distance. It goes into the centre and into each
    // corner passed to add, so points computed from the centre must not be passed through add as
    // well.
    const double dx = shift * m_sizeScaleRatio.cx, dy = shift * m_sizeScaleRatio.cy;
    const double w = r.right - r.left, h = r.bottom - r.top;
    const CZUVIPoint centre((r.left + r.right) / 2. + dx, (r.top + r.bottom) / 2. + dy);
    CZUVIPointsArray points;
    const auto add = [&points, dx, dy](double x, double y) { points.Add(CZUVIPoint(x + dx, y + dy)); };
    switch (m_nShapeType)
    {
    case Star:
        for (int k = 0; k < 5; ++k)
        {
            // Outer points lie 72 degrees apart from the top on, with an inner point at half the
            // radius 36 degrees after each. In a 100 x 100 rectangle at the origin the first outer
            // point is (50, 0).
            points.Add(PointOnEllipse(centre, w / 2., h / 2., ShapeRadians(90. + 72. * k)));
            points.Add(PointOnEllipse(centre, w / 4., h / 4., ShapeRadians(126. + 72. * k)));
        }
        break;
    case Diamond:
        add(r.left, (r.top + r.bottom) / 2.);
        add((r.left + r.right) / 2., r.top);
        add(r.right, (r.top + r.bottom) / 2.);
        add((r.left + r.right) / 2., r.bottom);
        break;
    case Parallelogram:
    {
        // A 100 x 40 shape slants by 20, giving (20, 0), (100, 0), (80, 40), (0, 40). The limit of
        // w stops the corners of a tall, narrow shape from crossing over.
        const double slant = std::min(w, h / 2.);
        add(r.left + slant, r.top);
        add(r.right, r.top);
        add(r.right - slant, r.bottom);
        add(r.left, r.bottom);
        break;
    }
    case Trapezoid:
    {
        // A 100 x 40 shape is inset by min(25, 20) = 20 on each side. With at most a quarter of
        // the width taken from each side, the top edge keeps at least half of it.
        const double inset = std::min(w / 4., h / 2.);
        add(r.left + inset, r.top);
        add(r.right - inset, r.top);
        add(r.right, r.bottom);
        add(r.left, r.bottom);
        break;
    }
    case Cloud:
        return CloudGeometry(centre, w / 2., h / 2.);
    default:
        // No geometry tells OnDraw to use DrawPrimitiveShape.
        return nullptr;
    }
    return new CZUVIPolygonGeometry(points, 1);
}

void CZUVIDiagramShape::DrawPrimitiveShape(CZUVIGraphicsManager* pGM, double offset)
{
    const CZUVIRect shadow = visualrects::Offset(m_rect, offset * m_sizeScaleRatio.cx, offset * m_sizeScaleRatio.cy);
    const double width = m_dblThickness * GetScaleRatioMid();
    switch (m_nShapeType)
    {
    case RoundedRectangle:
    case Capsule:
    {
        // Half the shorter side makes the ends of a capsule full half circles: 100 x 40 gives
        // radius 20. The absolute values keep the radius positive for an inverted rectangle.
        const double radius = std::min(std::fabs(m_rect.Width()), std::fabs(m_rect.Height())) / 2.;
        const double rx = m_nShapeType == Capsule ? radius : 5. * m_sizeScaleRatio.cx;
        const double ry = m_nShapeType == Capsule ? radius : 5. * m_sizeScaleRatio.cy;
        // The shadow goes first, so the fill and outline cover the part beneath the shape.
        if (offset != 0.)
            pGM->FillRoundedRectangle(CZUVIRoundedRect(shadow, rx, ry), *m_pShadowBrush);
        pGM->FillRoundedRectangle(CZUVIRoundedRect(m_rect, rx, ry), m_brFill);
        pGM->DrawRoundedRectangle(CZUVIRoundedRect(m_rect, rx, ry), m_brOutline, width, &m_StrokeStyle);
        break;
    }
    case Ellipse:
    {
        const auto inscribed = [](const CZUVIRect& rect)
        {
            return CZUVIEllipse(CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.),
                                std::fabs(rect.Width()) / 2., std::fabs(rect.Height()) / 2.);
        };
        if (offset != 0.)
            pGM->FillEllipse(inscribed(shadow), *m_pShadowBrush);
        pGM->FillEllipse(inscribed(m_rect), m_brFill);
        pGM->DrawEllipse(inscribed(m_rect), m_brOutline, width, &m_StrokeStyle);
        break;
    }
    case Rectangle:
        if (offset != 0.)
            pGM->FillRectangle(shadow, *m_pShadowBrush);
        pGM->FillRectangle(m_rect, m_brFill);
        pGM->DrawRectangle(m_rect, m_brOutline, width, &m_StrokeStyle);
        break;
    default:
        break;
    }
}

void CZUVIDiagramShape::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return;
    const double offset = ShadowOffset(pGM);
    // Outlines are kept for the rectangle they were built for, which moves with scrolling too.
    if (m_bIsDirty || !(m_rectGeometry == m_rect) || m_nGeometryType != m_nShapeType)
    {
        // The old outlines are released before new ones are built. The rectangle and type stored
        // below are what the next draw compares against, and clearing the dirty flag lets it reuse
        // the outlines.
        ClearGeometries();
        m_pShapeGeometry.reset(CreateShapeGeometry(pGM, FALSE));
        if (offset != 0.)
            m_pShadowGeometry.reset(CreateShapeGeometry(pGM, TRUE));
        m_rectGeometry = m_rect;
        m_nGeometryType = m_nShapeType;
        SetDirty(FALSE, FALSE);
    }
    if (m_pShapeGeometry != nullptr)
    {
        // Both tests are needed: a kept shadow is not drawn once the offset is 0, and an offset
        // may be present when no shadow outline was built.
        if (m_pShadowGeometry != nullptr && offset != 0.)
            pGM->FillGeometry(*m_pShadowGeometry, *m_pShadowBrush);
        pGM->FillGeometry(*m_pShapeGeometry, m_brFill);
        pGM->DrawGeometry(*m_pShapeGeometry, m_brOutline, m_dblThickness * GetScaleRatioMid(), &m_StrokeStyle);
    }
    else
        DrawPrimitiveShape(pGM, offset);
    OnDrawText(pGM, rectClip);
    // The ports depend on the rectangle, so they are brought up to date at each static draw, even
    // when the outlines were reused.
    UpdateConnectionPorts();
}

void CZUVIDiagramShape::OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip)
{
    // No clip is set and taken back for a shape without texts.
    if (GetDataCount() == 0)
        return;
    const CZUVIRect normal = visualrects::Normalized(m_rect);
    const CZUVIRect textRect(normal.left + 2., normal.top + 2., normal.right - 2., normal.bottom - 2.);
    CZUVIRect clip;
    // The texts are clipped to the area shared by the inset rectangle and the caller's clip.
    // Leaving before SetClipRect when it is empty keeps every clip set here paired with its
    // release.
    clip.IntersectRect(textRect, rectClip);
    if (clip.IsRectEmpty())
        return;
    pGM->SetClipRect(clip);
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CZUVIDiagramTextDataObject* pText = GetTextDataObject(i);
        if (pText == nullptr)
            continue;
        CZUVISize size;
        // The size is measured with the graphics manager in use and stored before the text is
        // drawn. Every text gets the same rectangle, so the rows are not stacked here.
        pText->GetTextSize(size, pGM, this);
        pText->SetTextSize(size);
        pText->OnDraw(pGM, textRect);
    }
    pGM->ReleaseClipArea();
}

void CZUVIDiagramShape::UpdateConnectionPorts()
{
    if (m_nShapeType != Diamond)
    {
        CZUVIDiagramVisualObject::UpdateConnectionPorts();
        return;
    }
    CZUVIRect r;
    // If no ports rectangle is available, the ports keep their earlier positions.
    if (!GetPortsRect(r, TRUE))
        return;
    // A diamond's ports are its corners; the centre is its own.
    const double cx = (r.left + r.right) / 2., cy = (r.top + r.bottom) / 2.;
    // For a 100 x 40 diamond at the origin the centre is (50, 20), the left port (0, 20) and the
    // top one (50, 0).
    m_ConnectionPorts.SetAt(DIAGRAM_PORT_CENTER, CZUVIPoint(cx, cy));
    m_ConnectionPorts.SetAt(HTLEFT, CZUVIPoint(r.left, cy));
    m_ConnectionPorts.SetAt(HTRIGHT, CZUVIPoint(r.right, cy));
    m_ConnectionPorts.SetAt(HTTOP, CZUVIPoint(cx, r.top));
    m_ConnectionPorts.SetAt(HTBOTTOM, CZUVIPoint(cx, r.bottom));
}

// --- table ---------------------------------------------------------------------------------------

CZUVIDiagramTableShape::CZUVIDiagramTableShape(CZUVIVisualContainer* pContainer)
{
    m_Caption.SetParentVisual(this);
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

void CZUVIDiagramTableShape::ShowCaption(BOOL bShow)
{
    m_bCaption = bShow;
    // Showing or hiding the caption moves all the rows, so the layout is marked as well.
    // SetCaptionBrush leaves this flag alone, since a colour changes no size.
    m_bLayoutDirty = TRUE;
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramTableShape::SetCaptionBrush(const CZUVIBrush& brush)
{
    m_brCaption = brush;
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramTableShape::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    CZUVIDiagramShape::CopyFrom(src);
    const auto* pTable = DYNAMIC_DOWNCAST(CZUVIDiagramTableShape, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pTable == nullptr)
        return;
    m_bLayoutDirty = pTable->m_bLayoutDirty;
    m_bCaption = pTable->m_bCaption;
    m_Caption.CopyFrom(pTable->m_Caption);
    // Set again after the copy, so that the caption belongs to this table and not to the source.
    m_Caption.SetParentVisual(this);
    m_brCaption = pTable->m_brCaption;
}

void CZUVIDiagramTableShape::OnScaleRatioChanged(const CZUVISize& oldRatio)
{
    CZUVIDiagramShape::OnScaleRatioChanged(oldRatio);
    // The caption is a member of its own and not one of the data objects, so its font is scaled
    // here. The stored sizes were measured at the old scale and must be measured again.
    m_Caption.ScaleFont(m_sizeScaleRatio.cy);
    m_bLayoutDirty = TRUE;
}

void CZUVIDiagramTableShape::MeasureCaption(CZUVIGraphicsManager* pGM)
{
    // An empty caption keeps the height of one line.
    CZUVIDiagramTextDataObject sample(m_Caption);
    if (sample.GetText().IsEmpty())
        sample.SetText(CString(L"Wq"));
    CZUVISize size;
    sample.GetTextSize(size, pGM, this);
    m_Caption.InitDefaultFormat();
    m_Caption.SetTextSize(size);
}

void CZUVIDiagramTableShape::MeasureWith(CZUVIGraphicsManager* pGM)
{
    MeasureCaption(pGM);
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CZUVIDiagramTextDataObject* pRow = GetTextDataObject(i);
        if (pRow == nullptr)
            continue;
        CZUVISize size;
        pRow->GetTextSize(size, pGM, this);
        pRow->SetTextSize(size);
    }
    m_bLayoutDirty = FALSE;
}

void CZUVIDiagramTableShape::MeasureTexts()
{
    CWnd* pOwner = m_pParentContainer != nullptr ? GetOwnerWindow() : nullptr;
    // Without a window there is nothing to measure with. The layout stays marked dirty, so the
    // next UpdateConnectionPorts tries again.
    if (pOwner == nullptr)
        return;
    // Ports can be needed when no drawing is under way, so a temporary graphics manager is bound
    // to the owner window's device context just for measuring.
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance());
    if (pGM == nullptr)
        return;
    CClientDC dc(pOwner);
    pGM->BindDC(&dc, CRect(m_pParentContainer->GetRect()));
    if (pGM->IsBindFailed())
        return;
    MeasureWith(pGM.get());
    // The resources are released while the manager is still bound. The unbinding must follow here,
    // because dc was declared after pGM and is destroyed before it.
    pGM->ReleaseAllResources();
    pGM->BindDC(nullptr, CRect());
}

std::vector<CZUVIDiagramTableShape::Band> CZUVIDiagramTableShape::GetBands(const CZUVIRect& r) const
{
    // A band is as high as the padding plus its stored text height, and is cut at r.bottom. With
    // padding 8, caption height 16, rows of 12 and bottom 50, the caption takes 0..24, the rows
    // 24..44 and 44..50, and a third row shrinks to 50..50. y itself runs on uncut. Callers pass a
    // normalized rectangle.
    std::vector<Band> bands;
    const double pad = BandPadding();
    double y = r.top;
    if (m_bCaption)
    {
        y = r.top + pad + CaptionHeight();
        bands.push_back({kCaptionCode, r.top, std::min(y, r.bottom)});
    }
    for (int i = 0; i < GetDataCount(); ++i)
    {
        const CZUVIDiagramTextDataObject* pRow = GetTextDataObject(i);
        if (pRow == nullptr)
            continue;
        const double next = y + pad + pRow->GetStoredTextSize().cy;
        // The code keeps the row's data index, even when an empty entry before it was skipped, so
        // GetTextData finds the same row from it.
        bands.push_back({kRowCodeBase + i, std::min(y, r.bottom), std::min(next, r.bottom)});
        y = next;
    }
    return bands;
}

int CZUVIDiagramTableShape::HitTestText(const CZUVIPoint& pt) const
{
    const CZUVIRect r = visualrects::Normalized(m_rect);
    if (!r.PtInRect(pt))
        return 0;
    for (const Band& band : GetBands(r))
    {
        // Both edges count, so a point on the line between two bands belongs to the upper one.
        if (pt.y >= band.top && pt.y <= band.bottom)
            return band.code;
    }
    // Inside the table but below its last band; 0 above means outside the table.
    return HTCLIENT;
}

BOOL CZUVIDiagramTableShape::GetTextRect(int code, CZUVIRect& rect) const
{
    const CZUVIRect r = visualrects::Normalized(m_rect);
    for (const Band& band : GetBands(r))
    {
        if (band.code == code)
        {
            rect = CZUVIRect(r.left, band.top, r.right, band.bottom);
            return TRUE;
        }
    }
    rect = CZUVIRect();
    return FALSE;
}

CZUVIDiagramTextDataObject* CZUVIDiagramTableShape::GetTextData(int code) const
{
    // The cast lets callers edit the caption through a const method.
    if (code == kCaptionCode)
        return const_cast<CZUVIDiagramTextDataObject*>(&m_Caption);
    return code >= kRowCodeBase ? GetTextDataObject(code - kRowCodeBase) : nullptr;
}

UINT CZUVIDiagramTableShape::HitTestConnectionPort(const CZUVIPoint& pt) const
{
    const CZUVIRect r = visualrects::Normalized(m_rect);
    if (!r.PtInRect(pt))
        return 0;
    for (const Band& band : GetBands(r))
    {
        if (pt.y < band.top || pt.y > band.bottom)
            continue;
        if (band.code == kCaptionCode)
            return DIAGRAM_PORT_CAPTION;
        const int row = band.code - kRowCodeBase;
        // A row has two ports, left then right: row 3 gives kRowCodeBase + 6 in the left half and
        // kRowCodeBase + 7 in the right. UpdateConnectionPorts stores its positions under the same
        // numbers. These are not the text codes of GetBands, which count one per row.
        return UINT(kRowCodeBase + 2 * row + (pt.x <= (r.left + r.right) / 2. ? 0 : 1));
    }
    return DIAGRAM_PORT_CENTER;
}

void CZUVIDiagramTableShape::UpdateConnectionPorts()
{
    // The positions below come from the stored text sizes, so outdated sizes are measured first.
    if (m_bLayoutDirty)
        MeasureTexts();
    CZUVIRect r;
    if (!GetPortsRect(r, TRUE))
        return;
    const double pad = BandPadding();
    const double cx = (r.left + r.right) / 2.;
    // With padding 8 and caption height 16 the port lies 12 below the top, in the middle of the
    // caption band.
    m_ConnectionPorts.SetAt(DIAGRAM_PORT_CAPTION,
                            m_bCaption ? CZUVIPoint(cx, r.top + (pad + CaptionHeight()) / 2.) : CZUVIPoint(cx, r.top));
    m_ConnectionPorts.SetAt(DIAGRAM_PORT_CENTER, CZUVIPoint(cx, (r.top + r.bottom) / 2.));
    double y = m_bCaption ? r.top + pad + CaptionHeight() : r.top;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        const CZUVIDiagramTextDataObject* pRow = GetTextDataObject(i);
        if (pRow == nullptr)
            continue;
        const double height = pad + pRow->GetStoredTextSize().cy;
        // Rows that do not fit keep a port on the bottom edge, so their connectors still have an
        // end: a row at 44..64 in a table ending at 50 gets min(54, 50) = 50.
        const double middle = std::min(y + height / 2., r.bottom);
        m_ConnectionPorts.SetAt(UINT(kRowCodeBase + 2 * i), CZUVIPoint(r.left + pad, middle));
        m_ConnectionPorts.SetAt(UINT(kRowCodeBase + 2 * i + 1), CZUVIPoint(r.right - pad, middle));
        y += height;
    }
}

void CZUVIDiagramTableShape::DrawCaptionBody(CZUVIGraphicsManager* pGM)
{
    const double m = GetScaleRatioMid();
    const double offset = ShadowOffset(pGM);
    const double radius = 5. * m;
    const CZUVIRect& r = m_rect;
    if (offset != 0.)
        pGM->FillRoundedRectangle(CZUVIRoundedRect(visualrects::Offset(r, offset * m, offset * m), radius, radius),
                                  *m_pShadowBrush);
    pGM->FillRoundedRectangle(CZUVIRoundedRect(r, radius, radius), m_brFill);
    if (m_bCaption)
    {
        // The band's height depends on the caption size, so it must be current before bottom is
        // computed. The manager already drawing is used, and no temporary one is needed.
        if (m_bLayoutDirty)
            MeasureWith(pGM);
        // Rounded at the top only: the rounded band joined with a square one below its corners.
        const double bottom = r.top + CaptionHeight() + BandPadding();
        CZUVIRoundedRectangleGeometry rounded(
            CZUVIRoundedRect(CZUVIRect(r.left, r.top, r.right, bottom), radius, radius));
        // With radius 5 and a band 24 high, this covers 5..24 and fills the two lower corners that
        // the rounded shape leaves out.
        CZUVIRectangleGeometry square(CZUVIRect(r.left, r.top + radius, r.right, bottom));
        CZUVIComplexGeometry band;
        pGM->CombineGeometry(band, rounded, square, 2);
        pGM->FillGeometry(band, m_brCaption);
    }
    // The outline comes last, so the caption's fill does not paint over it.
    pGM->DrawRoundedRectangle(CZUVIRoundedRect(r, radius, radius), m_brOutline, m_dblThickness * m, &m_StrokeStyle);
}

void CZUVIDiagramTableShape::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    // Without a caption colour the table draws as a plain shape with rows of text.
    if (m_brCaption.IsEmpty())
    {
        CZUVIDiagramShape::OnDraw(pGM, rectClip, drawFlags);
        return;
    }
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return;
    if (m_nShapeType == RoundedRectangle)
        DrawCaptionBody(pGM);
    OnDrawText(pGM, rectClip);
    UpdateConnectionPorts();
}

void CZUVIDiagramTableShape::OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip)
{
    const double pad = TextPadding();
    const double m = GetScaleRatioMid();
    const CZUVIRect& r = m_rect;
    CZUVIRect area;
    area.IntersectRect(CZUVIRect(r.left + pad, r.top + pad, r.right - pad, r.bottom - pad), rectClip);
    if (area.IsRectEmpty())
        return;
    pGM->SetClipRect(area, 5);
    // With padding 4 and a caption 16 high, the caption takes 4..20, the first row starts at 28,
    // and the line lies between them at 24.
    double y = r.top + pad;
    if (m_bCaption)
    {
        // Measured again here so that CaptionHeight matches the text about to be drawn.
        MeasureCaption(pGM);
        const double height = CaptionHeight();
        m_Caption.OnDraw(pGM, CZUVIRect(r.left + pad, y, r.right - pad, y + height));
        y += 2. * pad + height;
        if (!m_brOutline.IsEmpty())
            pGM->DrawLine(CZUVIPoint(r.left + pad, y - pad), CZUVIPoint(r.right - pad, y - pad), m_brOutline, m);
    }
    // Rows starting below the visible area are not drawn. A row takes its text height plus padding
    // above and below, so y stands at the top of the next text.
    for (int i = 0; i < GetDataCount() && y < area.bottom; ++i)
    {
        CZUVIDiagramTextDataObject* pRow = GetTextDataObject(i);
        if (pRow == nullptr)
            continue;
        CZUVISize size;
        pRow->GetTextSize(size, pGM, this);
        pRow->SetTextSize(size);
        pRow->OnDraw(pGM, CZUVIRect(r.left + pad, y, r.right - pad, y + size.cy));
        y += 2. * pad + size.cy;
    }
    // Nothing returns between SetClipRect and this call, so the clip is taken back on every path
    // that set it.
    pGM->ReleaseClipArea();
    m_bLayoutDirty = FALSE;
}
