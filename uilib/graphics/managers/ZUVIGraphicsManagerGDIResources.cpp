// How the GDI manager realises resources: brushes as solid brushes or pens, text formats as fonts,
// geometries as regions and images as toolbar image strips, and the rectangle fill every fill
// ends in.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/resources/ZUVIGdiDashPattern.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIGradientBitmap.h"
#include "uilib/graphics/managers/ZUVIGdiImage.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// The images of a loaded SVG list as the strip's one image, alpha kept.
void AddSvgImages(CZUVIToolBarImages& strip, CZUVISVGImageList& images)
{
    // The exported bitmap belongs to this function, which deletes it once the strip has taken its
    // copy.
    const HBITMAP bitmap = images.ExportToBitmap(1.);
    BITMAP description{};
    // Returning here leaves the strip without an image. LoadStrip and CreateImage read a count of
    // 0 as a failed load, so nothing else needs to report it.
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(description), &description) == 0)
        return;
    // The image size is the whole bitmap's, so a list of several pictures still counts as a single
    // image in the strip.
    strip.SetImageSize(SIZE{description.bmWidth, description.bmHeight});
    strip.AddImage(bitmap, TRUE, FALSE, FALSE);
    ::DeleteObject(bitmap);
}

// A brush is realised as a pen or as a brush; the object's own type tells them apart, so that a
// pen of width 0 is never taken for a brush.
bool IsGdiBrush(LPVOID handle)
{
    // Asking GDI for the type also covers a handle that is no longer valid: GetObjectType then
    // returns 0, which matches no type.
    return handle != nullptr && ::GetObjectType(HGDIOBJ(handle)) == OBJ_BRUSH;
}

// Thick dashed pens are extended pens.
bool IsGdiPen(LPVOID handle)
{
    const DWORD type = handle != nullptr ? ::GetObjectType(HGDIOBJ(handle)) : 0;
    return type == OBJ_PEN || type == OBJ_EXTPEN;
}

// A new bitmap of the size and of the strip's depth with the strip's image stretched over it.
HBITMAP StretchedCopy(const CZUVIToolBarImages& strip, SIZE size)
{
    CZUVIBitmapDC source(strip.GetImageWell());
    if (!source.IsValid())
        return nullptr;
    // Only a 32-bit strip is treated as having alpha, and this picks both the kind of bitmap and
    // the stretch mode below.
    const bool alpha = strip.GetBitsPerPixel() == 32;
    // A bitmap compatible with a context holding a DIB section is a DIB section of its depth.
    const HBITMAP copy = alpha ? CZUVIDrawManager::CreateBitmap32(size, nullptr)
                               : ::CreateCompatibleBitmap(source.Dc(), size.cx, size.cy);
    if (copy == nullptr)
        return nullptr;
    CZUVIBitmapDC target(copy);
    if (!target.IsValid())
    {
        ::DeleteObject(copy);
        return nullptr;
    }
    // Halftone stretching does not keep the alpha bytes.
    ::SetStretchBltMode(target.Dc(), alpha ? COLORONCOLOR : HALFTONE);
    const SIZE own = strip.GetImageSize();
    ::StretchBlt(target.Dc(), 0, 0, size.cx, size.cy, source.Dc(), 0, 0, own.cx, own.cy, SRCCOPY);
    // The caller owns the copy and must delete it or hand it to a strip.
    return copy;
}

// A dash pattern as the entries of a GDI user style, in logical units. The pattern starts
// where the offset puts it: the dash or gap it cuts goes to both ends, and empty entries keep
// dashes and gaps alternating. Empty when GDI cannot draw it (more than 16 entries, or no length).
std::vector<DWORD> UserStyleEntries(const CZUVIStrokeStyle& style, double width)
{
    constexpr size_t kMaxEntries = 16;
    const gdi_dashes::Pattern dashPattern = gdi_dashes::PatternOf(style, width);
    const std::vector<double>& pattern = dashPattern.lengths;
    // The steps below add up to two entries to a pattern of even length, so 14 is the most that
    // still fits into 16. The negated comparison also turns away a total that is not a number.
    if (!(dashPattern.total > 0.) || pattern.size() + 2 > kMaxEntries)
        return {};
    const size_t index = dashPattern.start;
    const double phase = dashPattern.phase;
    std::vector<double> rotated;
    // A GDI user style begins with a dash. When the offset falls in a gap (odd index), an empty
    // dash goes first so that the gap keeps its place.
    if (index % 2 != 0)
        rotated.push_back(0.);
    // For a pattern of 6, 3 starting 2 into the dash, this gives 4, then 3, then the cut-off 2,
    // then a closing 0. On repeating, the 2 and the next 4 join into the full dash of 6. Starting
    // 1 into the gap gives 0, 2, 6, 1 instead.
    rotated.push_back(pattern[index] - phase);
    for (size_t k = 1; k < pattern.size(); ++k)
        rotated.push_back(pattern[(index + k) % pattern.size()]);
    if (phase > 0.)
        rotated.push_back(phase);
    // An odd count would exchange dashes and gaps on each repeat, so an empty gap closes it.
    if (rotated.size() % 2 != 0)
        rotated.push_back(0.);
    std::vector<DWORD> entries;
    // Each length is rounded by itself, so an entry below one half becomes 0 and the sum may
    // differ a little from the pattern's total.
    for (double length : rotated)
        entries.push_back(DWORD(CZUVIGraphicsManagerGDI::Round(length)));
    return entries;
}

DWORD EndCapStyle(int cap)
{
    constexpr int kCapSquare = 1;
    constexpr int kCapRound = 2;
    // Any cap value other than square and round comes out flat.
    return cap == kCapRound ? PS_ENDCAP_ROUND : cap == kCapSquare ? PS_ENDCAP_SQUARE : PS_ENDCAP_FLAT;
}

// A wide pen's ends and corners as the stroke style asks; without one, flat ends and mitred
// corners, as the other back-ends draw (GDI's own wide pens would be round).
DWORD GeometricShape(const CZUVIStrokeStyle* pStyle)
{
    constexpr int kJoinBevel = 1;
    constexpr int kJoinRound = 2;
    // This must be spelled out, as the zero values of the cap and join flags mean round in GDI.
    if (pStyle == nullptr)
        return PS_ENDCAP_FLAT | PS_JOIN_MITER;
    const int join = pStyle->GetLineJoin();
    return EndCapStyle(pStyle->GetEndCap()) | (join == kJoinRound   ? PS_JOIN_ROUND
                                               : join == kJoinBevel ? PS_JOIN_BEVEL
                                                                    : PS_JOIN_MITER);
}

// Declared ahead because the two functions call each other: a group's member may itself be a
// group, to any depth.
HRGN CreateRegion(CZUVIGeometry& geometry);

// Each member's region by its own fill rule, united; an empty region when no member has one, as
// an area of nothing clips all away.
HRGN GdiUnitedRegion(const CZUVIGeometryGroup& group)
{
    HRGN united = nullptr;
    const auto& members = group.GetGeometries();
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
    {
        // Null members and members without a region are skipped and do not empty the union.
        const HRGN region = members[i] != nullptr ? CreateRegion(*members[i]) : nullptr;
        if (region == nullptr)
            continue;
        if (united == nullptr)
        {
            // The first region found becomes the accumulator and is kept; each later one is merged
            // into it and deleted. The caller owns the result.
            united = region;
            continue;
        }
        ::CombineRgn(united, united, region, RGN_OR);
        ::DeleteObject(region);
    }
    return united != nullptr ? united : ::CreateRectRgn(0, 0, 0, 0);
}

// Makes a new region the caller owns, or null when the geometry has no figures. The simple shapes
// have GDI calls of their own; everything else is flattened to polygons, including a group that
// does not unite its members, which is then filled by its own single rule.
HRGN CreateRegion(CZUVIGeometry& geometry)
{
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr && group->UnitesMembers())
        return GdiUnitedRegion(*group);
    if (auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry); rectangle != nullptr)
    {
        const CZUVIRect& rect = rectangle->GetRect();
        // GDI leaves the right and bottom edges out of a region. A rectangle from 0.5 to 10.4
        // becomes 1 to 10 and covers nine pixels, 1 to 9.
        return ::CreateRectRgn(CZUVIGraphicsManagerGDI::Round(rect.left), CZUVIGraphicsManagerGDI::Round(rect.top),
                               CZUVIGraphicsManagerGDI::Round(rect.right), CZUVIGraphicsManagerGDI::Round(rect.bottom));
    }
    if (auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry); ellipse != nullptr)
    {
        const CZUVIEllipse& e = ellipse->GetEllipse();
        return ::CreateEllipticRgn(int(e.point.x - e.radiusX), int(e.point.y - e.radiusY), int(e.point.x + e.radiusX),
                                   int(e.point.y + e.radiusY));
    }
    if (auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry); rounded != nullptr)
    {
        const CZUVIRoundedRect& r = rounded->GetRoundedRect();
        // GDI takes the full width and height of the corner ellipse, hence twice the radii: a
        // radius of 3 is passed as 6.
        return ::CreateRoundRectRgn(
            CZUVIGraphicsManagerGDI::Round(r.rect.left), CZUVIGraphicsManagerGDI::Round(r.rect.top),
            CZUVIGraphicsManagerGDI::Round(r.rect.right), CZUVIGraphicsManagerGDI::Round(r.rect.bottom),
            CZUVIGraphicsManagerGDI::Round(2 * r.radiusX), CZUVIGraphicsManagerGDI::Round(2 * r.radiusY));
    }
    CZUVIIntPoints points;
    CZUVIPolygonCounts counts;
    if (!CZUVIGraphicsManagerGDI::FlattenFigures(geometry, points, counts))
        return nullptr;
    // The counts split the one point array into figures. Which overlaps are filled depends on the
    // geometry's winding flag, so all figures must go into one call.
    return ::CreatePolyPolygonRgn(points.GetData(), counts.GetData(), int(counts.GetSize()),
                                  geometry.IsWinding() ? WINDING : ALTERNATE);
}
}  // namespace

int CZUVIGraphicsManagerGDI::PenStyle(const CZUVIStrokeStyle* pStyle)
{
    // No stroke style is read as dash style 0, which ends in the default and so gives a solid
    // line, as does any value not listed.
    switch (pStyle != nullptr ? pStyle->GetDashStyle() : 0)
    {
    case gdi_dashes::kDash:
        return PS_DASH;
    case gdi_dashes::kDot:
        return PS_DOT;
    case gdi_dashes::kDashDot:
        return PS_DASHDOT;
    case gdi_dashes::kDashDotDot:
        return PS_DASHDOTDOT;
    case gdi_dashes::kCustom:
        return PS_USERSTYLE;
    default:
        return PS_SOLID;
    }
}

// A brush has one slot for its realisation, shared by fills and strokes. If CreatePen filled it
// last, that pen is deleted here and a solid brush takes its place, so a pen handle obtained
// earlier from the same brush must not be used after this call. The brush keeps ownership of what
// is returned.
LPVOID CZUVIGraphicsManagerGDI::CreateBrush(CZUVIBrush& brush)
{
    if (const std::optional<LPVOID> existing = OwnRealisation(brush))
    {
        if (IsGdiBrush(*existing))
            return *existing;
        DestroyBrush(brush);
    }
    const HBRUSH solid = ::CreateSolidBrush(brush.GetColor());
    if (solid != nullptr)
        brush.Attach(this, solid);
    return solid;
}

// Counterpart of CreateBrush for strokes, using the same slot: a solid brush or an unlike pen
// found there is deleted first. The pen stays the brush's property, so callers must not delete it.
HPEN CZUVIGraphicsManagerGDI::CreatePen(CZUVIBrush& brush, const CZUVIStrokeStyle* pStyle, double width)
{
    // A path is widened only by a geometric pen: while one is recorded every pen is geometric.
    const BOOL geometric = Round(width) > 1 || m_strokeRegion != nullptr;
    // Outside recording the width may round to 0, which GDI draws one pixel wide. A geometric pen
    // needs a real width, so recording raises it to 1.
    const int penWidth = std::max(Round(width), m_strokeRegion != nullptr ? 1 : 0);
    // A thin stock pattern is laid as a user style: a cosmetic pen would dash it in fixed pixel
    // counts (18 and 6) unlike a wide one and the other back-ends.
    const int styleOfPen = gdi_dashes::IsThinStock(pStyle, width) ? PS_USERSTYLE : PenStyle(pStyle);
    // The entries read the style itself, so a user style may be chosen only when there is one;
    // PenStyle gives it for a custom dash style and so keeps to this.
    const std::vector<DWORD> entries =
        styleOfPen == PS_USERSTYLE ? UserStyleEntries(*pStyle, width) : std::vector<DWORD>();
    // A pattern that gives no entries is drawn as a solid line, so the stroke still appears.
    const int dashStyle = styleOfPen == PS_USERSTYLE && entries.empty() ? PS_SOLID : styleOfPen;
    // Cosmetic pens have no ends or corners to shape.
    const int penStyle = geometric && dashStyle != PS_USERSTYLE ? int(dashStyle | GeometricShape(pStyle)) : dashStyle;
    if (const std::optional<LPVOID> existing = OwnRealisation(brush))
    {
        // A user style's entries are not in the cache: such a pen is made anew.
        if (IsGdiPen(*existing) && brush.GetPenWidth() == penWidth && brush.GetPenStyle() == penStyle &&
            penStyle != PS_USERSTYLE)
            return HPEN(*existing);
        DestroyBrush(brush);
    }
    HPEN pen = nullptr;
    const LOGBRUSH solid{BS_SOLID, COLORREF(brush.GetColor()), 0};
    // There are three ways to make the pen. A user style is always geometric here, as its entries
    // are then lengths in logical units, and so needs a width of at least 1. Other geometric pens
    // carry their cap and join in the style. The plain call is left for widths up to 1, since
    // CreatePen does not dash wider pens.
    if (penStyle == PS_USERSTYLE)
        pen = ::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | EndCapStyle(gdi_dashes::DashCapOf(*pStyle)),
                             DWORD(std::max(penWidth, 1)), &solid, DWORD(entries.size()), entries.data());
    else if (geometric)
        pen = ::ExtCreatePen(PS_GEOMETRIC | DWORD(penStyle), DWORD(penWidth), &solid, 0, nullptr);
    else
        pen = ::CreatePen(penStyle, penWidth, brush.GetColor());
    if (pen == nullptr)
        return nullptr;
    brush.Attach(this, pen);
    // Stores the width and the combined style, caps and joins included, exactly as the reuse test
    // above compares them. Storing the bare dash style would make each wide pen miss the cache.
    brush.SetPenCache(penWidth, penStyle);
    return pen;
}

// Releases everything realised for the brush: its handles, its gradient bitmap and the pen's key.
// CreateBrush and CreatePen rely on this when they replace one kind of object by the other, so a
// translucent fill after a stroke builds its bitmap again.
void CZUVIGraphicsManagerGDI::DestroyBrush(CZUVIBrush& brush)
{
    for (LPVOID handle : {brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3()})
        if (handle != nullptr)
            ::DeleteObject(HGDIOBJ(handle));
    brush.DeleteImageStrip();
    // The cleared key equals that of a solid pen of width 0, as PS_SOLID is 0. This does no harm
    // because CreatePen also checks that the handle is a pen.
    brush.SetPenCache(0, 0);
    brush.Attach(nullptr, nullptr);
}

LPVOID CZUVIGraphicsManagerGDI::CreateTextFormat(CZUVITextFormat& textFormat)
{
    if (const std::optional<LPVOID> existing = OwnRealisation(textFormat))
    {
        // The angle is part of a GDI font, so a font made for another angle cannot be reused and
        // is replaced.
        if (!textFormat.IsDrawingAngleChanged())
            return *existing;
        DestroyTextFormat(textFormat);
    }
    textFormat.SetDrawingAngleChanged(FALSE);
    LOGFONTW logFont{};
    // A format with neither size nor family takes the library's regular font; having just one of
    // them is enough to use the format's own settings.
    if (textFormat.GetFontSize() == 0.f && textFormat.GetFontFamily().IsEmpty())
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof(logFont), &logFont);
    else
        textFormat.ExportToLogFont(logFont);
    const HFONT font = ::CreateFontIndirectW(&logFont);
    if (font != nullptr)
        textFormat.Attach(this, font);
    return font;
}

void CZUVIGraphicsManagerGDI::DestroyTextFormat(CZUVITextFormat& textFormat)
{
    if (textFormat.GetHandle() != nullptr)
        ::DeleteObject(HGDIOBJ(textFormat.GetHandle()));
    textFormat.Attach(nullptr, nullptr);
}

// The region is kept on the geometry and reused, so callers must not delete it. A null result is
// not kept: a geometry without figures is tried again on the next call.
LPVOID CZUVIGraphicsManagerGDI::CreateGeometry(CZUVIGeometry& geometry)
{
    if (const std::optional<LPVOID> existing = OwnRealisation(geometry))
        return *existing;
    const HRGN region = CreateRegion(geometry);
    if (region != nullptr)
        geometry.Attach(this, region);
    return region;
}

void CZUVIGraphicsManagerGDI::DestroyGeometry(CZUVIGeometry& geometry)
{
    if (geometry.GetHandle() != nullptr)
        ::DeleteObject(HGDIOBJ(geometry.GetHandle()));
    geometry.Attach(nullptr, nullptr);
}

void CZUVIGraphicsManagerGDI::CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2,
                                              int combineMode)
{
    const auto first = HRGN(CreateGeometry(geometry1));
    const auto second = HRGN(CreateGeometry(geometry2));
    // The result loses what it held before the operands are checked, so it ends up empty when
    // either of them has no region.
    result.Destroy(TRUE);
    if (first == nullptr || second == nullptr)
        return;
    // CombineRgn writes into a region that already exists, so an empty one is made first. The mode
    // is passed on unchanged and must be one of the RGN_ values.
    HRGN combined = ::CreateRectRgn(0, 0, 0, 0);
    const int kind = ::CombineRgn(combined, first, second, combineMode);
    // An empty outcome, such as the intersection of two rectangles that do not meet, leaves the
    // result with no region at all, not with an empty one.
    if (kind == NULLREGION || kind == ERROR)
    {
        ::DeleteObject(combined);
        return;
    }
    result.Attach(this, combined);
}

CZUVIRect CZUVIGraphicsManagerGDI::GetGeometryBoundingRect(CZUVIGeometry& geometry)
{
    const auto region = HRGN(CreateGeometry(geometry));
    RECT box{};
    // The box is that of the realised region, so it is in whole pixels: a rectangle from 0.5 to
    // 10.4 reports 1 to 10. Without a region the answer is an empty rectangle.
    if (region == nullptr || ::GetRgnBox(region, &box) == ERROR)
        return CZUVIRect();
    return CZUVIRect(box.left, box.top, box.right, box.bottom);
}

// Loads the strip, colours it, then either resizes it or notes the size to draw it at, and keeps
// the result on the image. A failure at any step returns null with nothing attached, so the next
// call tries again.
LPVOID CZUVIGraphicsManagerGDI::CreateImage(CZUVIImage& image)
{
    if (const std::optional<LPVOID> existing = OwnRealisation(image))
        return *existing;
    const double scale = image.IsAutoScale() ? ZUVIGlobalUtils.GetImageScale() : 1.;
    auto strip = std::make_unique<CZUVIToolBarImages>();
    strip->SetMapTo3DColors(image.IsMapTo3DColors());
    LoadStrip(image, *strip);
    if (strip->GetCount() == 0)
        return nullptr;
    strip->SetSingleImage();
    // Colours are applied to the strip's own pixels before any resizing, so a stretched image is
    // made from pixels already coloured.
    if (image.GetColorEffect() != 1. || !image.GetTintColor().IsEmpty())
        ApplyImageColors(image, strip->GetImageWell());
    const SIZE target = TargetSize(*strip, image.GetRequestedSize(), scale);
    // A large size is left to the drawing, which stretches the strip over what it covers.
    const CZUVISize drawn = image_scaling::ScaledWhenDrawn(CZUVISize(target.cx, target.cy));
    // An empty drawn size means that the strip itself must have the target size, so it is redrawn
    // now. Otherwise the strip keeps its own pixels and the size travels with it in the holder.
    if (drawn.IsEmpty() && !ResizeStrip(*strip, target))
        return nullptr;
    auto realised = std::make_unique<CZUVIGdiImage>(std::move(strip), drawn);
    image.Attach(this, realised.get());
    // Ownership passes to the image's handle here; DestroyImage deletes it.
    return realised.release();
}

void CZUVIGraphicsManagerGDI::LoadStrip(const CZUVIImage& image, CZUVIToolBarImages& strip)
{
    CZUVISVGImageList svgImages;
    // The first source present decides, and later ones are not tried if it fails to load. A
    // missing bitmap makes GetObjectW return 0, which lets the chain go on to the path.
    if (image.GetResourceID() != 0)
    {
        // An id names an SVG document or list first, else a bitmap or PNG resource.
        if (svgImages.Load(image.GetResourceID()))
            AddSvgImages(strip, svgImages);
        // The count tells whether the SVG attempt gave an image, covering both a failed load and a
        // failed export.
        if (strip.GetCount() == 0)
            strip.Load(image.GetResourceID());
    }
    else if (image.GetIcon() != nullptr)
    {
        strip.SetImageSize(SIZE{image.GetIconWidth(), image.GetIconHeight()});
        strip.AddIcon(image.GetIcon(), image.IsIconAlpha());
    }
    else if (BITMAP description{}; ::GetObjectW(image.GetBitmap(), sizeof(description), &description) != 0)
    {
        // The strip takes a copy of the whole bitmap as its one image; it is premultiplied already.
        strip.SetImageSize(SIZE{description.bmWidth, description.bmHeight});
        strip.AddImage(image.GetBitmap(), TRUE, FALSE, FALSE);
    }
    else if (CZUVISVGImage::IsSvgFilePath(image.GetPath()))
    {
        // Unlike a resource id, a path that names an SVG file is not tried as a bitmap when
        // loading fails.
        if (svgImages.LoadFromFile(image.GetPath()))
            AddSvgImages(strip, svgImages);
    }
    else if (!image.GetPath().IsEmpty())
        strip.LoadFromFile(image.GetPath());
}

SIZE CZUVIGraphicsManagerGDI::TargetSize(const CZUVIToolBarImages& strip, const CZUVISize& requested, double scale)
{
    const SIZE current = strip.GetImageSize();
    // One zero component discards the whole request: 32 by 0 gives the strip's own size times the
    // scale. A strip 15 wide at 1.25 gives 18.75, rounded to 19. A full request is not scaled, and
    // its fractions are cut off.
    if (requested.cx == 0. || requested.cy == 0.)
        return scale == 1. ? current : SIZE{int(current.cx * scale + .5), int(current.cy * scale + .5)};
    return SIZE{int(requested.cx), int(requested.cy)};
}

BOOL CZUVIGraphicsManagerGDI::ResizeStrip(CZUVIToolBarImages& strip, SIZE size)
{
    const SIZE current = strip.GetImageSize();
    if (size.cx == current.cx && size.cy == current.cy)
        return TRUE;
    // The copy is made before the old bitmap is let go, so a failure leaves the strip as it was.
    const HBITMAP resized = StretchedCopy(strip, size);
    if (resized == nullptr)
        return FALSE;
    ::DeleteObject(strip.DetachBitmap());
    strip.AttachBitmap(resized, size);
    strip.SetSingleImage();
    return TRUE;
}

void CZUVIGraphicsManagerGDI::DestroyImage(CZUVIImage& image)
{
    // The cast is valid because CreateImage and CopyImage attach nothing but a CZUVIGdiImage to an
    // image of this manager. Deleting null does nothing.
    delete static_cast<CZUVIGdiImage*>(image.GetHandle());
    image.Attach(nullptr, nullptr);
}

const CZUVIGdiImage* CZUVIGraphicsManagerGDI::RealisedImage(CZUVIImage& image)
{
    return static_cast<const CZUVIGdiImage*>(CreateImage(image));
}

// Asking for the size realises the image if need be. A failure gives an empty size, which the
// texture fill relies on to stop.
CZUVISize CZUVIGraphicsManagerGDI::GetImageSize(CZUVIImage& image)
{
    const CZUVIGdiImage* realised = RealisedImage(image);
    return realised != nullptr ? realised->GetSize() : CZUVISize();
}

BOOL CZUVIGraphicsManagerGDI::CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect)
{
    const CZUVIGdiImage* realised = RealisedImage(source);
    if (realised == nullptr)
        return FALSE;
    // From here on a failure leaves the destination empty, not with its former picture.
    destination.Destroy(TRUE);
    CZUVIToolBarImages* strip = &realised->Strip();
    auto copy = std::make_unique<CZUVIToolBarImages>();
    // Stays empty for a strip that is drawn at its own size, the same meaning as in CreateImage.
    CZUVISize size = realised->IsScaled() ? realised->GetSize() : CZUVISize();
    if (sourceRect.IsRectEmpty())
        strip->CopyTo(*copy);
    else
    {
        const CZUVISize& stood = realised->GetSize();
        CZUVIRect wanted;
        // The rectangle is measured in the size the image is drawn at and is cut to it: asking for
        // 20 to 50 of an image 32 wide copies 20 to 32. PixelArea then finds the strip's pixels
        // for it.
        if (!wanted.IntersectRect(sourceRect, CZUVIRect(0., 0., stood.cx, stood.cy)))
            return FALSE;
        if (realised->IsScaled())
            size = CZUVISize(wanted.Width(), wanted.Height());
        CRect area(realised->PixelArea(wanted));
        if (area.IsRectEmpty())
            return FALSE;
        // A 32-bit section keeps the source's alpha where it is drawn over transparent black.
        HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(area.Size(), nullptr);
        if (bitmap == nullptr)
            return FALSE;
        {
            // The inner scope ends the drawing context before the strip reads the bitmap, as GDI
            // allows a bitmap in one device context at a time.
            CZUVIBitmapDC target(bitmap);
            const SIZE whole = strip->GetImageSize();
            // The whole strip is drawn shifted so that the wanted corner lands at 0, 0, and the
            // bitmap's edges cut off the rest. For an area starting at 20, 8 the strip is placed
            // at -20, -8.
            strip->Draw(&target.Cdc(), CRect(CPoint(-area.left, -area.top), whole), 0, 0, 0, CRect(), 255);
        }
        copy->SetImageSize(area.Size());
        copy->AddImage(bitmap, TRUE, FALSE, FALSE);
        copy->SetSingleImage();
        ::DeleteObject(bitmap);
    }
    auto holder = std::make_unique<CZUVIGdiImage>(std::move(copy), size);
    destination.Attach(this, holder.release());
    return TRUE;
}

// Tries the ways of filling from the most special to the plainest: texture, placed gradient, alpha
// bitmap, gradient, solid colour. Each one that returns false has drawn nothing and passes the
// area on, so the order matters. A pass must be in progress, since the device context is used
// unchecked.
void CZUVIGraphicsManagerGDI::FillRectangleArea(const CRect& rect, CZUVIBrush& brush)
{
    if (rect.Width() == 0 || rect.Height() == 0)
        return;
    if (!brush.GetTexture().IsEmpty())
    {
        // Realising the texture attaches a handle to it, which the brush's const access would not
        // allow.
        CZUVIImage& texture = const_cast<CZUVIImage&>(brush.GetTexture());
        const CZUVISize tile = GetImageSize(texture);
        // Without a size the loops below would not advance and would run for ever.
        if (tile.IsEmpty())
            return;
        for (double x = rect.left; x < rect.right; x += tile.cx)
            for (double y = rect.top; y < rect.bottom; y += tile.cy)
            {
                // Tiles start at the area's own corner, and the last ones are cropped, not
                // squeezed, as the source part has the same size. An area 50 wide with tiles of 20
                // gets 20, 20 and 10.
                const CZUVISize part(std::min(tile.cx, rect.right - x), std::min(tile.cy, rect.bottom - y));
                DrawImage(texture, CZUVIPoint(x, y), part, brush.GetOpacity(), InterpolationLinear,
                          CZUVIRect(0., 0., part.cx, part.cy));
            }
        return;
    }
    if (IsPlacedGradient(brush) && FillPlacedGradient(rect, brush))
        return;
    if (NeedsAlphaPath(brush) && FillTranslucent(rect, brush))
        return;
    if (FillGradient(rect, brush))
        return;
    if (const auto solid = HBRUSH(CreateBrush(brush)); solid != nullptr)
        ::FillRect(m_pCurrentDC->GetSafeHdc(), &rect, solid);
}

// Answers in advance what FillRectangleArea would do, so a new way of filling there needs its test
// here as well.
BOOL CZUVIGraphicsManagerGDI::IsPlainFill(const CZUVIBrush& brush) const
{
    const int kind = brush.GetGradientType();
    // Colours are compared without their alpha, as a COLORREF has none; alpha is judged by
    // NeedsAlphaPath.
    const BOOL bGradient = kind != 0 && kind != 16 && COLORREF(brush.GetColor()) != COLORREF(brush.GetGradientColor());
    return brush.GetTexture().IsEmpty() && !IsPlacedGradient(brush) && !NeedsAlphaPath(brush) && !bGradient;
}

BOOL CZUVIGraphicsManagerGDI::FillGradient(const CRect& rect, const CZUVIBrush& brush)
{
    COLORREF color1 = brush.GetColor();
    COLORREF color2 = brush.GetGradientColor();
    int kind = brush.GetGradientType();
    // False sends the caller on to the solid fill. Kind 16 is the bevel, whose shading is not
    // drawn as a gradient here.
    if (color1 == color2 || kind == 0 || kind == 16)
        return FALSE;
    // The radial kinds as the nearest linear ones: {kind, linear kind, colours exchanged}.
    static constexpr int kRadial[][3] = {{7, 3, 0},  {8, 5, 1},  {9, 3, 1},  {10, 2, 1}, {11, 2, 0},
                                         {12, 3, 0}, {13, 4, 0}, {14, 4, 1}, {15, 3, 1}};
    for (const auto& radial : kRadial)
        if (radial[0] == kind)
        {
            // Kind 8, for example, becomes 5 with its colours exchanged, so the case below gets
            // the gradient colour outermost in its argument list and the brush's colour between.
            kind = radial[1];
            if (radial[2] != 0)
                std::swap(color1, color2);
            break;
        }
    if (kind == 17 || kind == 18)
    {
        // A white second colour is replaced by a lighter shade of the brush's own. The exchange
        // that follows applies either way.
        if (color2 == RGB(255, 255, 255))
        {
            CZUVIColor lighter = brush.GetColor();
            lighter.MakeLighter(.5);
            color2 = lighter;
        }
        std::swap(color1, color2);
    }
    // The angle of the area's diagonal in whole degrees, negative for a negative height. An area
    // of 200 by 100 gives -27 for kind 3 and 27 for kind 4, so the gradient follows the corners
    // whatever the proportions.
    const auto diagonal = [&rect](int height)
    { return Round(std::atan2(double(height), double(rect.Width())) * 180. / std::numbers::pi); };
    switch (kind)
    {
    case 1:
    case 2:
        m_pDrawManager->FillGradient(rect, color1, color2, kind == 1);
        return TRUE;
    case 3:
        m_pDrawManager->FillGradientAngle(rect, color2, color1, diagonal(rect.top - rect.bottom));
        return TRUE;
    case 4:
        m_pDrawManager->FillGradientAngle(rect, color1, color2, diagonal(rect.bottom - rect.top));
        return TRUE;
    case 5:
    case 18:
        m_pDrawManager->FillGradient2(rect, color1, color2, color2, color1, TRUE, 50);
        return TRUE;
    case 6:
    case 17:
        m_pDrawManager->FillGradient2(rect, color2, color1, color1, color2, FALSE, 50);
        return TRUE;
    // A kind not known here is filled with the solid colour by the caller.
    default:
        return FALSE;
    }
}

BOOL CZUVIGraphicsManagerGDI::NeedsAlphaPath(const CZUVIBrush& brush) const
{
    // These two apply whatever the process-wide switch says.
    if (m_bTranslucentFill || IsGloballyTranslucent())
        return TRUE;
    // With the switch off, a brush at half opacity is still filled opaquely. The gradient colour's
    // alpha counts only if the brush has a gradient kind.
    return s_bTransparency && (brush.GetOpacity() < 1. || brush.GetColor().a < 1. ||
                               (brush.GetGradientType() != 0 && brush.GetGradientColor().a < 1.));
}

BOOL CZUVIGraphicsManagerGDI::FillTranslucent(const CRect& rect, CZUVIBrush& brush)
{
    // Realised first, so that a change of the brush releases its gradient bitmap too.
    if (CreateBrush(brush) == nullptr)
        return FALSE;
    // The bitmap stays on the brush and is stretched to each area, so it is built once and lasts
    // until DestroyBrush drops it.
    CZUVIToolBarImages& strip = brush.GetImageStrip();
    if (strip.GetCount() == 0 && !CZUVIGradientBitmap::Build(brush, strip))
        return FALSE;
    const int previousMode = ::SetStretchBltMode(m_pCurrentDC->GetSafeHdc(), HALFTONE);
    constexpr int kStretch = 3;
    // Opacity is applied while drawing, so a changing global opacity needs no new bitmap. A brush
    // at 0.5 under a global 0.5 is drawn at 0.25, which is an alpha of 63.
    strip.Draw(m_pCurrentDC, rect, 0, kStretch, kStretch, CRect(), AlphaOf(DrawnOpacity(brush)));
    ::SetStretchBltMode(m_pCurrentDC->GetSafeHdc(), previousMode);
    return TRUE;
}
