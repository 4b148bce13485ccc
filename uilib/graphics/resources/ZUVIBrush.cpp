/*
 * Keeps a brush's description and drops what a back-end realised from it when a change makes that
 * stale. Setters replace parts of the description, while the colour operations run over both
 * colours and the gradient stops through ForEachColor. The texture and the gradient layout are
 * allocated on first edit, and until then their getters answer shared empty objects. Releasing a
 * realisation ends in the graphics manager, and the flag for applied transforms is cleared along
 * with it. Blend is the exception: it changes values and leaves the realisation to its caller.
 */
#include "uilib/graphics/resources/ZUVIBrush.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIBrush, CZUVISharedResource)

namespace
{
// A colour's alpha that scales a white: only a translucent one (0 up to, not including, 1).
bool IsTranslucent(double alpha)
{
    return alpha >= 0. && alpha < 1.;
}
}  // namespace

// Defined here because the header only declares CZUVIToolBarImages, and the unique_ptr to it needs
// the complete type wherever it may be destroyed.
CZUVIBrush::CZUVIBrush() = default;

const CZUVIBrush& CZUVIBrush::None()
{
    static const CZUVIBrush kNone;
    return kNone;
}

CZUVIBrush::CZUVIBrush(const CZUVIColor& color, double opacity) : m_dblOpacity(opacity), m_color(color) {}

CZUVIBrush::CZUVIBrush(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity)
    : m_dblOpacity(opacity), m_color(color1), m_colorGradient(color2), m_nGradientType(gradientType)
{
}

CZUVIBrush::CZUVIBrush(const CZUVIColor& color, int gradientType, double opacity)
    : CZUVIBrush(color, CZUVIColor(RGB(255, 255, 255), 1.), gradientType, opacity)
{
}

const CZUVIImage& CZUVIBrush::GetTexture() const
{
    // Shared by the brushes without a texture, so callers get a valid reference and need no null
    // test.
    static const CZUVIImage kNoTexture;
    return m_pTexture != nullptr ? *m_pTexture : kNoTexture;
}

CZUVIImage& CZUVIBrush::EditTexture()
{
    if (m_pTexture == nullptr)
        m_pTexture = std::make_unique<CZUVIImage>();
    return *m_pTexture;
}

auto CZUVIBrush::GetLayout() const -> const GradientLayout&
{
    static const GradientLayout kNoLayout;
    return m_pLayout != nullptr ? *m_pLayout : kNoLayout;
}

auto CZUVIBrush::EditLayout() -> GradientLayout&
{
    if (m_pLayout == nullptr)
        m_pLayout = std::make_unique<GradientLayout>();
    return *m_pLayout;
}

CZUVIBrush::CZUVIBrush(const CZUVIBrush& other)
{
    CopyFields(other);
}

CZUVIBrush::~CZUVIBrush()
{
    // Done here and not left to the base: once this destructor has ended, a virtual call no longer
    // reaches this class's Release.
    Destroy(TRUE);
}

CZUVIBrush& CZUVIBrush::operator=(const CZUVIBrush& other)
{
    // Assigning a brush to itself keeps its realisation.
    if (this != &other)
    {
        Destroy(TRUE);
        CopyFields(other);
    }
    return *this;
}

// Overwrites the description and releases nothing, so a caller whose brush may be realised calls
// Destroy first. The image strip stays as it is.
void CZUVIBrush::CopyFields(const CZUVIBrush& other)
{
    m_dblOpacity = other.m_dblOpacity;
    m_color = other.m_color;
    m_colorGradient = other.m_colorGradient;
    m_nGradientType = other.m_nGradientType;
    m_nPenWidth = other.m_nPenWidth;
    m_nPenStyle = other.m_nPenStyle;
    m_nBevelSize = other.m_nBevelSize;
    // The copy of an image starts unrealised.
    m_pTexture = other.m_pTexture != nullptr ? std::make_unique<CZUVIImage>(*other.m_pTexture) : nullptr;
    m_nTextureAnchoring = other.m_nTextureAnchoring;
    m_arGradientStops.Copy(other.m_arGradientStops);
    // A layout left from an earlier gradient must not outlive the copy, so it goes when the other
    // brush has none.
    if (other.m_pLayout == nullptr)
        m_pLayout.reset();
    else
    {
        // Field by field, because a CArray member makes the struct impossible to assign as a
        // whole.
        GradientLayout& layout = EditLayout();
        layout.m_ptStart = other.m_pLayout->m_ptStart;
        layout.m_ptEnd = other.m_pLayout->m_ptEnd;
        layout.m_ptRadius = other.m_pLayout->m_ptRadius;
        layout.m_dblFocalRadius = other.m_pLayout->m_dblFocalRadius;
        layout.m_arTransforms.Copy(other.m_pLayout->m_arTransforms);
    }
    m_nExtendMode = other.m_nExtendMode;
    // The flag describes a realised brush, and the realisation is not copied.
    m_bTransformsApplied = FALSE;
}

void CZUVIBrush::Destroy(BOOL bDetach)
{
    m_bTransformsApplied = FALSE;
    CZUVISharedResource::Destroy(bDetach);
}

void CZUVIBrush::Release(CZUVIGraphicsManager& manager)
{
    // Passes the brush back to the manager by its own type, so that the manager runs the release
    // meant for brushes.
    manager.DestroyBrush(*this);
}

bool CZUVIBrush::operator==(const CZUVIBrush& other) const
{
    // Sizes first, as the loop indexes both arrays by this brush's count.
    if (m_arGradientStops.GetSize() != other.m_arGradientStops.GetSize())
        return false;
    for (INT_PTR i = 0; i < m_arGradientStops.GetSize(); ++i)
        if (!(m_arGradientStops[i] == other.m_arGradientStops[i]))
            return false;
    return m_nGradientType == other.m_nGradientType && m_dblOpacity == other.m_dblOpacity && m_color == other.m_color &&
           m_colorGradient == other.m_colorGradient && m_nPenWidth == other.m_nPenWidth &&
           m_nPenStyle == other.m_nPenStyle && m_nBevelSize == other.m_nBevelSize &&
           GetTexture() == other.GetTexture() && m_nTextureAnchoring == other.m_nTextureAnchoring &&
           m_nExtendMode == other.m_nExtendMode;
}

BOOL CZUVIBrush::IsEmpty() const
{
    // Opacity, gradient kind and pen values do not count: a brush with opacity .5 and no colour,
    // texture or stop is empty.
    return m_color.IsEmpty() && m_colorGradient.IsEmpty() && GetTexture().IsEmpty() && m_arGradientStops.IsEmpty();
}

void CZUVIBrush::Empty()
{
    // The layout, extend mode, texture anchoring and pen values keep what they had.
    Invalidate();
    m_color = CZUVIColor();
    m_colorGradient = CZUVIColor();
    m_nGradientType = kGradientSolid;
    m_dblOpacity = 1.;
    m_pTexture.reset();
    m_arGradientStops.RemoveAll();
    m_bTransformsApplied = FALSE;
}

void CZUVIBrush::CopyFrom(const CZUVIBrush& source, BOOL onlyIfSourceSet, BOOL onlyIfThisSet)
{
    // The comparison also covers a brush copied from itself, which returns before Destroy.
    if ((onlyIfSourceSet && source.IsEmpty()) || (onlyIfThisSet && IsEmpty()) || source == *this)
        return;
    Destroy(TRUE);
    CopyFields(source);
}

void CZUVIBrush::SetColors(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity)
{
    const bool sameColors = color1 == m_color && color2 == m_colorGradient;
    if (sameColors && gradientType == m_nGradientType && opacity == m_dblOpacity)
        return;
    // The texture stays and only the opacity follows; the gradient type passed is ignored here.
    // After SetTexture with red, SetColor with the same red and .5 fades the texture instead of
    // replacing it by plain red.
    if (sameColors && !GetTexture().IsEmpty())
        return SetOpacity(opacity);
    m_pTexture.reset();
    Invalidate();
    m_color = color1;
    m_colorGradient = color2;
    m_nGradientType = gradientType;
    m_dblOpacity = opacity;
    m_arGradientStops.RemoveAll();
    m_bTransformsApplied = FALSE;
}

void CZUVIBrush::SetOpacity(double opacity)
{
    if (m_dblOpacity == opacity)
        return;
    // Stored before the manager is called, which gets only the brush and has to read the new value
    // from it. Without a manager, storing it is enough.
    m_dblOpacity = opacity;
    ReleaseSetAside();
    if (GetGraphicsManager() != nullptr)
        GetGraphicsManager()->SetBrushOpacity(*this);
}

void CZUVIBrush::SetTexture(const CZUVIImage& image, const CZUVIColor& color, int anchoring)
{
    if (GetTexture() == image && m_color == color && m_nTextureAnchoring == anchoring)
        return;
    // Past this point the second colour and the stops are dropped, so the texture is left with one
    // colour beside it. The opacity is kept.
    Invalidate();
    m_color = color;
    m_colorGradient = CZUVIColor();
    m_arGradientStops.RemoveAll();
    m_nGradientType = kGradientSolid;
    EditTexture() = image;
    m_nTextureAnchoring = anchoring;
    m_bTransformsApplied = FALSE;
}

// The part linear and radial gradients share; the callers add their points to the layout
// afterwards. Both colours and the opacity stay as they were.
void CZUVIBrush::SetGradient(const CZUVIBrushGradientStops& stops, int kind, const CZUVITransformMatrices& transforms,
                             int extendMode)
{
    Invalidate();
    m_nGradientType = kind;
    m_arGradientStops.Copy(stops);
    EditLayout().m_arTransforms.Copy(transforms);
    m_bTransformsApplied = FALSE;
    m_nExtendMode = extendMode;
}

void CZUVIBrush::SetLinearGradient(const CZUVIBrushGradientStops& stops, const CZUVIBrushGradientPoint& start,
                                   const CZUVIBrushGradientPoint& end, const CZUVITransformMatrices& transforms,
                                   int extendMode)
{
    SetGradient(stops, kGradientHorizontal, transforms, extendMode);
    GradientLayout& layout = EditLayout();
    // Only start and end are written: a radius or focal radius from an earlier radial gradient
    // stays in the layout.
    layout.m_ptStart = start;
    layout.m_ptEnd = end;
}

void CZUVIBrush::SetRadialGradient(const CZUVIBrushGradientStops& stops, const CZUVIBrushGradientPoint& centre,
                                   const CZUVIBrushGradientPoint& radius, const CZUVIBrushGradientPoint& focus,
                                   const CZUVITransformMatrices& transforms, int extendMode, double focalRadius)
{
    SetGradient(stops, kGradientRadialCentre, transforms, extendMode);
    GradientLayout& layout = EditLayout();
    // A radial gradient reuses the linear fields: GetGradientStart answers its centre and
    // GetGradientEnd its focus.
    layout.m_ptStart = centre;
    layout.m_ptEnd = focus;
    layout.m_ptRadius = radius;
    layout.m_dblFocalRadius = focalRadius;
}

template <class Operation>
bool CZUVIBrush::ForEachColor(Operation operation)
{
    bool changed = operation(m_color);
    // Not a short-circuiting "or": the operation has to run on the remaining colours even after
    // one has reported a change.
    changed |= operation(m_colorGradient);
    for (INT_PTR i = 0; i < m_arGradientStops.GetSize(); ++i)
        changed |= operation(m_arGradientStops[i].m_Color);
    return changed;
}

bool CZUVIBrush::HasAnyColor() const
{
    return !m_color.IsEmpty() || !m_colorGradient.IsEmpty() ||
           std::any_of(m_arGradientStops.GetData(), m_arGradientStops.GetData() + m_arGradientStops.GetSize(),
                       [](const CZUVIBrushGradientStop& stop) { return !stop.m_Color.IsEmpty(); });
}

void CZUVIBrush::MakeDarker(double ratio)
{
    // Released without asking whether a colour changes, since the texture is shaded too. The
    // operation's result is therefore unused and simply false.
    Destroy(TRUE);
    if (m_pTexture != nullptr)
        m_pTexture->MakeDarker(ratio);
    ForEachColor(
        [ratio](CZUVIColor& color)
        {
            color.MakeDarker(ratio);
            return false;
        });
}

void CZUVIBrush::MakeLighter(double ratio)
{
    Destroy(TRUE);
    if (m_pTexture != nullptr)
        m_pTexture->MakeLighter(ratio);
    ForEachColor(
        [ratio](CZUVIColor& color)
        {
            color.MakeLighter(ratio);
            return false;
        });
}

void CZUVIBrush::MakePale(double lightness)
{
    Destroy(TRUE);
    if (m_pTexture != nullptr)
        m_pTexture->MakePale(lightness);
    ForEachColor(
        [lightness](CZUVIColor& color)
        {
            color.MakePale(lightness);
            return false;
        });
}

void CZUVIBrush::MakeGrayscale(double factor)
{
    ForEachColor(
        [factor](CZUVIColor& color)
        {
            color.MakeGrayscale(factor);
            return false;
        });
    // The texture is not touched here, so a brush holding nothing but a texture keeps its
    // realisation.
    if (HasAnyColor())
        Destroy(TRUE);
}

void CZUVIBrush::Invert()
{
    ForEachColor(
        [](CZUVIColor& color)
        {
            color.Invert();
            return false;
        });
    if (HasAnyColor())
        Destroy(TRUE);
}

void CZUVIBrush::MakeMonochrome()
{
    ForEachColor(
        [](CZUVIColor& color)
        {
            color.MakeMonochrome();
            return false;
        });
    if (HasAnyColor())
        Destroy(TRUE);
}

void CZUVIBrush::MapColor(COLORREF from, COLORREF to, BOOL keepLightness)
{
    // Each operation reports whether it changed its colour, so a brush without a match keeps its
    // realisation.
    if (ForEachColor([=](CZUVIColor& color) { return color.MapColor(from, to, keepLightness) != FALSE; }))
        Destroy(TRUE);
}

void CZUVIBrush::ReplaceColor(COLORREF from, COLORREF to)
{
    if (ForEachColor([=](CZUVIColor& color) { return color.ReplaceColor(from, to) != FALSE; }))
        Destroy(TRUE);
}

void CZUVIBrush::Blend(const CZUVIBrush& other, double ratio)
{
    // Outside 0..1 the opacity would be extrapolated beyond the two brushes' values.
    ratio = std::clamp(ratio, 0., 1.);
    m_color.Blend(other.m_color, ratio);
    m_colorGradient.Blend(other.m_colorGradient, ratio);
    // The ratio is this brush's share: with .25, an opacity of .6 here and 1 in the other give 1 *
    // .75 + .6 * .25 = .9. Stops and textures take no part.
    m_dblOpacity = other.m_dblOpacity * (1. - ratio) + m_dblOpacity * ratio;
}

void CZUVIBrush::ConvertToWhite(double opacity)
{
    if (opacity < 0.)
        opacity = m_dblOpacity;
    if (m_arGradientStops.IsEmpty())
    {
        // A single white can carry its alpha in the brush's opacity: opacity .5 and a colour alpha
        // of .4 give opaque white at .2, while an alpha of 1 gives .5. It is worked out before
        // SetColor overwrites the colour.
        const double alpha = IsTranslucent(m_color.a) ? opacity * m_color.a : opacity;
        return SetColor(CZUVIColor(1., 1., 1., 1.), alpha);
    }
    // SetColor above drops the realisation itself; the stops are edited in place, so it is done by
    // hand.
    Destroy(TRUE);
    for (INT_PTR i = 0; i < m_arGradientStops.GetSize(); ++i)
    {
        CZUVIColor& color = m_arGradientStops[i].m_Color;
        // Stops may differ in alpha, so each takes its own product instead of one brush opacity.
        color = CZUVIColor(1., 1., 1., IsTranslucent(color.a) ? opacity * color.a : opacity);
    }
}

void CZUVIBrush::ConvertLuminanceToAlpha()
{
    Destroy(TRUE);
    ForEachColor(
        [](CZUVIColor& color)
        {
            // An unset colour stays unset; turned into a white it would make the brush look as if
            // it had that colour.
            if (color.IsEmpty())
                return false;
            // The weights add up to 1, so white keeps its alpha. Opaque pure red gets alpha .2125,
            // and red at alpha .5 gets .10625.
            const double luminance = .2125 * color.r + .7154 * color.g + .0721 * color.b;
            color = CZUVIColor(1., 1., 1., luminance * std::clamp(color.a, 0., 1.));
            return true;
        });
}

CZUVIToolBarImages& CZUVIBrush::GetImageStrip()
{
    if (m_pImageStrip == nullptr)
        m_pImageStrip = std::make_unique<CZUVIToolBarImages>();
    // The reference holds until DeleteImageStrip or the end of the brush.
    return *m_pImageStrip;
}

void CZUVIBrush::DeleteImageStrip()
{
    m_pImageStrip.reset();
}
