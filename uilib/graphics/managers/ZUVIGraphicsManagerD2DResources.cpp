// How the Direct2D manager realises brushes, stroke styles, text formats and geometries, and
// combines geometries. An off-screen manager forwards every realisation to its parent, so that
// resources belong to the root manager.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/geometry/ZUVIGeometryPlacement.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Builds the COM objects behind the library's drawing resources on first use. CreateBrush,
// CreateStrokeStyle, CreateTextFormat and CreateGeometry share one order: forward to the parent
// manager, return an existing realisation, then build and Attach the result, which the matching
// Destroy method releases. Gradients get their stops from GetLaidOutSpan and GradientStops, while
// their position is left for later. BuildGeometry chooses between a native shape, a single path
// written through AddFigure, and a Direct2D group whose members go through CreateGeometry again.
// Brushes need a render target; the other resources need only their factory.
constexpr int kD2DLastGradientKind = 18;

// Handles are kept as untyped pointers, so the caller names the interface to release through. A
// base interface such as ID2D1Brush serves for the solid, gradient and bitmap brushes alike.
template <class Interface>
void D2DReleaseHandle(LPVOID handle)
{
    if (handle != nullptr)
        static_cast<Interface*>(handle)->Release();
}

D2D1_GRADIENT_STOP D2DStop(float position, const CZUVIColor& color)
{
    return D2D1_GRADIENT_STOP{position, D2D1_COLOR_F{float(color.r), float(color.g), float(color.b), float(color.a)}};
}

// The stops of a brush without its own: colour 2 to colour 1, or the three-stop layouts.
std::vector<D2D1_GRADIENT_STOP> DefaultStops(const CZUVIBrush& brush)
{
    const CZUVIColor& color1 = brush.GetColor();
    const CZUVIColor& color2 = brush.GetGradientColor();
    switch (brush.GetGradientType())
    {
    // Colour 1 sits in the middle and colour 2 at both ends.
    case 5:
    case 6:
        return {D2DStop(0.f, color2), D2DStop(.5f, color1), D2DStop(1.f, color2)};
    case 17:
    case 18:
    {
        // A white second colour gives way to a lighter shade of colour 1. The comparison goes
        // through COLORREF, which carries no alpha, so a translucent white counts as white too.
        // The highlight sits at .7 for kind 17 and at .3 for kind 18.
        CZUVIColor highlight = color2;
        if (COLORREF(color2) == RGB(255, 255, 255))
        {
            highlight = color1;
            highlight.MakeLighter(.5);
        }
        return {D2DStop(0.f, color1), D2DStop(brush.GetGradientType() == 17 ? .7f : .3f, highlight),
                D2DStop(1.f, color1)};
    }
    default:
        return {D2DStop(0.f, color2), D2DStop(1.f, color1)};
    }
}

// One period of a gradient: its stops, with its first and last colours carried to 0 and 1.
std::vector<D2D1_GRADIENT_STOP> PeriodStops(const CZUVIBrushGradientStops& own)
{
    std::vector<D2D1_GRADIENT_STOP> stops;
    for (INT_PTR i = 0; i < own.GetSize(); ++i)
        stops.push_back(D2DStop(float(std::clamp(own[i].m_dblOffset, 0., 1.)), own[i].m_Color));
    // front() and back() need at least one stop, which GradientStops ensures by handling an empty
    // list itself. Stops are expected in ascending order: .2 and .8 become 0, .2, .8 and 1, with
    // the outer colours doubled.
    if (stops.front().position > 0.f)
        stops.insert(stops.begin(), D2D1_GRADIENT_STOP{0.f, stops.front().color});
    if (stops.back().position < 1.f)
        stops.push_back(D2D1_GRADIENT_STOP{1.f, stops.back().color});
    return stops;
}

// A share of 0 gives a, a share of 1 gives b; alpha is mixed like the colour channels.
D2D1_COLOR_F Mix(const D2D1_COLOR_F& a, const D2D1_COLOR_F& b, float share)
{
    return D2D1_COLOR_F{a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share,
                        a.a + (b.a - a.a) * share};
}

// The colour of the period's stops at an offset of the whole gradient, by its spread method
// (0 pad, 1 repeat, 2 reflect).
D2D1_COLOR_F ColorAt(const std::vector<D2D1_GRADIENT_STOP>& period, int extendMode, double offset)
{
    // Repeating keeps the fractional part, so -.25 becomes .75. Reflecting folds the offset at
    // each whole number: 1.25 becomes 1 - |1.25 - 1| = .75, and -.25 becomes .25. Padding leaves
    // the offset to the clamp below.
    if (extendMode == 1)
        offset -= std::floor(offset);
    else if (extendMode == 2)
        offset = 1. - std::abs(std::fmod(std::abs(offset), 2.) - 1.);
    const float t = float(std::clamp(offset, 0., 1.));
    for (size_t i = 1; i < period.size(); ++i)
        if (t <= period[i].position)
        {
            // The span is zero when the first two stops both lie at 0; the second one's colour is
            // then taken instead of dividing by zero.
            const float span = period[i].position - period[i - 1].position;
            return Mix(period[i - 1].color, period[i].color, span > 0.f ? (t - period[i - 1].position) / span : 1.f);
        }
    return period.back().color;
}

// The stops over the span of the gradient's offsets, in positions of 0 to 1 along the span: the
// colours at both ends and every stop of every period inside.
std::vector<D2D1_GRADIENT_STOP> LaidOutStops(const CZUVIBrushGradientStops& own, int extendMode, double from, double to)
{
    const std::vector<D2D1_GRADIENT_STOP> period = PeriodStops(own);
    // Maps an offset to its share of the span, so `to` must be greater than `from`. In a span from
    // -2 to 3, the offset .5 lands at 2.5 / 5 = .5.
    const auto place = [from, to](double offset) { return float((offset - from) / (to - from)); };
    std::vector<D2D1_GRADIENT_STOP> stops{{0.f, ColorAt(period, extendMode, from)}};
    // Padding has only period 0, since beyond it the colour no longer changes. Otherwise the
    // periods touched by the span are walked; from -2 to 3 that is k = -2 to 3, where the last
    // adds nothing because its offsets start at the span's end.
    const int first = extendMode == 0 ? 0 : int(std::floor(from));
    const int last = extendMode == 0 ? 0 : int(std::floor(to));
    for (int k = first; k <= last; ++k)
    {
        // Odd periods run backwards when reflecting. For a negative odd k the remainder is -1,
        // hence the test against 0 and not 1.
        const bool mirrored = extendMode == 2 && k % 2 != 0;
        for (size_t i = 0; i < period.size(); ++i)
        {
            // Reading a mirrored period from its last stop keeps the offsets ascending. In period
            // 1 a stop at .2 lands at 1 + (1 - .2) = 1.8.
            const D2D1_GRADIENT_STOP& stop = mirrored ? period[period.size() - 1 - i] : period[i];
            const double offset = k + (mirrored ? 1. - stop.position : stop.position);
            // Both ends are excluded because ColorAt supplies the stops at positions 0 and 1.
            if (offset > from && offset < to)
                stops.push_back(D2D1_GRADIENT_STOP{place(offset), stop.color});
        }
    }
    stops.push_back(D2D1_GRADIENT_STOP{1.f, ColorAt(period, extendMode, to)});
    return stops;
}

std::vector<D2D1_GRADIENT_STOP> GradientStops(const CZUVIBrush& brush, double from, double to)
{
    const CZUVIBrushGradientStops& own = brush.GetGradientStops();
    // Default stops ignore the span, which fits GetLaidOutSpan: it reports 0 to 1 for a brush
    // without stops of its own.
    if (own.IsEmpty())
        return DefaultStops(brush);
    // Over the plain span Direct2D applies the spread method itself, so the stops go to it
    // unchanged.
    if (from == 0. && to == 1.)
    {
        std::vector<D2D1_GRADIENT_STOP> stops;
        for (INT_PTR i = 0; i < own.GetSize(); ++i)
            stops.push_back(D2DStop(float(own[i].m_dblOffset), own[i].m_Color));
        return stops;
    }
    return LaidOutStops(own, brush.GetExtendMode(), from, to);
}

D2D1_FILL_MODE D2DFillMode(const CZUVIGeometry& geometry)
{
    return geometry.IsWinding() != 0 ? D2D1_FILL_MODE_WINDING : D2D1_FILL_MODE_ALTERNATE;
}
}  // namespace

// --- brushes ------------------------------------------------------------------------------------

LPVOID CZUVIGraphicsManagerD2D::CreateBrush(CZUVIBrush& brush)
{
    // In shadow mode the shadow brush is realised and attached in place of the one passed in, so
    // the return value is the handle to draw with. Choosing before the call is forwarded makes
    // this manager's shadow mode count, not just the parent's.
    CZUVIBrush& drawn = IsShadowMode() ? GetShadowBrush() : brush;
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateBrush(drawn);
    if (const std::optional<LPVOID> handle = OwnRealisation(drawn))
        return *handle;
    ID2D1RenderTarget* target = GetRenderTarget();
    if (target == nullptr)
        return nullptr;
    D2D1_BRUSH_PROPERTIES properties{};
    properties.opacity = float(drawn.GetOpacity());
    // The structure starts zeroed, and a zero matrix would collapse the brush; ones on the
    // diagonal make it the identity.
    properties.transform._11 = properties.transform._22 = 1.f;
    if (!drawn.GetTexture().IsEmpty())
    {
        // Realising the texture records the bitmap in the brush's own copy of the image.
        auto* bitmap = static_cast<ID2D1Bitmap*>(CreateImage(const_cast<CZUVIImage&>(drawn.GetTexture())));
        const D2D1_BITMAP_BRUSH_PROPERTIES tiling{D2D1_EXTEND_MODE_WRAP, D2D1_EXTEND_MODE_WRAP,
                                                  D2D1_BITMAP_INTERPOLATION_MODE_LINEAR};
        // If the bitmap or its brush cannot be made, the code falls through and realises the brush
        // by its colours.
        ID2D1BitmapBrush* texture = nullptr;
        if (bitmap != nullptr && SUCCEEDED(target->CreateBitmapBrush(bitmap, &tiling, &properties, &texture)))
        {
            drawn.Attach(this, texture);
            return texture;
        }
    }
    // CreateBevelBrush attaches its three handles itself, so nothing is attached here.
    if (drawn.GetGradientType() == kGradientBevel)
        return CreateBevelBrush(drawn) ? drawn.GetHandle() : nullptr;
    ID2D1Brush* realised = CreateColorBrush(drawn, properties);
    if (realised != nullptr)
        drawn.Attach(this, realised);
    return realised;
}

// Returns a new reference that is not attached yet; CreateBrush does that. The render target is
// used unchecked, as CreateBrush has already tested it.
ID2D1Brush* CZUVIGraphicsManagerD2D::CreateColorBrush(CZUVIBrush& brush, const D2D1_BRUSH_PROPERTIES& properties)
{
    ID2D1RenderTarget* target = GetRenderTarget();
    const int kind = brush.GetGradientType();
    if (kind == CZUVIBrush::kGradientSolid)
    {
        const D2D1_COLOR_F color = ToD2DColor(brush.GetColor());
        ID2D1SolidColorBrush* solid = nullptr;
        return SUCCEEDED(target->CreateSolidColorBrush(&color, &properties, &solid)) ? solid : nullptr;
    }
    if (kind < 0 || kind > kD2DLastGradientKind)
        return nullptr;
    double from = 0.;
    double to = 1.;
    // The span decides both the stops and the extend mode, so the two must come from the same
    // call. If the spread is already written out as stops, applying the brush's own mode as well
    // would repeat it twice.
    GetLaidOutSpan(brush, from, to);
    const std::vector<D2D1_GRADIENT_STOP> stops = GradientStops(brush, from, to);
    // A span laid out by stops is padded past its ends.
    const int extendMode = from == 0. && to == 1. ? brush.GetExtendMode() : 0;
    ID2D1GradientStopCollection* created = nullptr;
    if (FAILED(target->CreateGradientStopCollection(stops.data(), UINT32(stops.size()), D2D1_GAMMA_2_2,
                                                    D2D1_EXTEND_MODE(extendMode), &created)))
        return nullptr;
    // The gradient brush holds its own reference to the collection, so the local one can go when
    // the method returns.
    CZUVIComOwner<ID2D1GradientStopCollection> collection(created);
    // The geometry is laid out when the brush is fitted to a shape.
    if (kind >= 7 && kind <= 15)
    {
        // Kinds 7 to 15 are radial, the remaining gradient kinds linear. Centre and radii here are
        // only starting values.
        const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES radial{{0.f, 0.f}, {0.f, 0.f}, 10.f, 10.f};
        ID2D1RadialGradientBrush* brushMade = nullptr;
        return SUCCEEDED(target->CreateRadialGradientBrush(&radial, &properties, collection.get(), &brushMade))
                   ? brushMade
                   : nullptr;
    }
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES linear{{0.f, 0.f}, {0.f, 0.f}};
    ID2D1LinearGradientBrush* brushMade = nullptr;
    return SUCCEEDED(target->CreateLinearGradientBrush(&linear, &properties, collection.get(), &brushMade)) ? brushMade
                                                                                                            : nullptr;
}

// Works out which offsets the stops must cover. The result 0 to 1 means that nothing needs laying
// out, and GradientStops and CreateColorBrush both test for exactly that pair.
void CZUVIGraphicsManagerD2D::GetLaidOutSpan(const CZUVIBrush& brush, double& from, double& to)
{
    from = 0.;
    to = 1.;
    if (brush.GetGradientStops().IsEmpty())
        return;
    const int periods = brush.GetExtendMode() == 0 ? 0 : kSpreadPeriods;
    if (brush.GetGradientType() != CZUVIBrush::kGradientRadialCentre)
    {
        // With padding, periods is 0 and the span stays 0 to 1. With a spread of 2 periods it
        // would be -2 to 3, one period of the gradient itself and two on either side.
        from = -periods;
        to = 1. + periods;
        return;
    }
    // Outward from the focus, where the gradient begins at the focal radius's share of the radius.
    const double focal = std::clamp(brush.GetFocalRadius(), 0., .99);
    // The clamp to .99 above keeps the divisor 1 - focal away from zero. For a focal radius of .25
    // with padding, the span runs from -.25 / .75 = -1/3 to .75 / .75 = 1, which puts offset 0 at
    // position (1/3) / (4/3) = .25. A focal radius of 0 with padding gives the plain span again.
    const double radii = std::max(periods, 1);
    from = -focal / (1. - focal);
    to = (radii - focal) / (1. - focal);
}

// A bevel is made of three gradient brushes that share the opacity of the one they belong to. It
// succeeds only as a whole.
BOOL CZUVIGraphicsManagerD2D::CreateBevelBrush(CZUVIBrush& brush)
{
    CZUVIColor pale;
    CZUVIColor dark;
    CZUVIColor::GetShadedPair(brush.GetColor(), pale, dark);
    const double opacity = brush.GetOpacity();
    CZUVIBrush parts[3] = {CZUVIBrush(brush.GetColor(), CZUVIColor(1., 1., 1., 1.), 1, opacity),
                           CZUVIBrush(dark, brush.GetColor(), 1, opacity), CZUVIBrush(dark, pale, 3, opacity)};
    LPVOID handles[3] = {};
    // The parts are realised through CreateBrush, which attaches the result to the temporary; the
    // handle is moved out before the temporary goes.
    for (int i = 0; i < 3; ++i)
    {
        handles[i] = CreateBrush(parts[i]);
        // Taken away from the temporary, which then releases nothing.
        parts[i].Attach(nullptr, nullptr);
    }
    // One missing part makes the bevel unusable, so the parts that were made are released and the
    // brush is left as it was.
    if (handles[0] == nullptr || handles[1] == nullptr || handles[2] == nullptr)
    {
        for (LPVOID handle : handles)
            D2DReleaseHandle<ID2D1Brush>(handle);
        return FALSE;
    }
    // The brush takes over the three references, and DestroyBrush releases them together.
    brush.Attach(this, handles[0], handles[1], handles[2]);
    return TRUE;
}

void CZUVIGraphicsManagerD2D::DestroyBrush(CZUVIBrush& brush)
{
    // After the process-wide release the objects went with their factory.
    if (m_pD2DFactory != nullptr)
        for (LPVOID handle : {brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3()})
            D2DReleaseHandle<ID2D1Brush>(handle);
    // The flag is reset along with the handles, because CreateBrush starts a new realisation from
    // the identity transform.
    brush.SetTransformsApplied(FALSE);
    brush.Attach(nullptr, nullptr);
}

// Changes the opacity on the live objects, so the brush need not be realised again. A brush
// without handles is left alone and receives its opacity in CreateBrush.
void CZUVIGraphicsManagerD2D::SetBrushOpacity(CZUVIBrush& brush)
{
    if (m_pD2DFactory == nullptr)
        return;
    for (LPVOID handle : {brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3()})
        if (handle != nullptr)
            static_cast<ID2D1Brush*>(handle)->SetOpacity(float(brush.GetOpacity()));
}

// --- stroke styles ------------------------------------------------------------------------------

LPVOID CZUVIGraphicsManagerD2D::CreateStrokeStyle(CZUVIStrokeStyle& style)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateStrokeStyle(style);
    if (const std::optional<LPVOID> handle = OwnRealisation(style))
        return *handle;
    // Stroke styles come from the factory and do not depend on a device, so no render target is
    // needed.
    if (m_pD2DFactory == nullptr)
        return nullptr;
    // The numbers are cast straight to Direct2D's enumerations, so the library's values must match
    // them: dash style 1 is D2D1_DASH_STYLE_DASH and 5 is the custom one.
    const D2D1_STROKE_STYLE_PROPERTIES properties{D2D1_CAP_STYLE(style.GetStartCap()),
                                                  D2D1_CAP_STYLE(style.GetEndCap()),
                                                  D2D1_CAP_STYLE(style.GetDashCap()),
                                                  D2D1_LINE_JOIN(style.GetLineJoin()),
                                                  style.GetMiterLimit(),
                                                  D2D1_DASH_STYLE(style.GetDashStyle()),
                                                  style.GetDashOffset()};
    // Direct2D refuses dashes with any but the custom dash style.
    const bool custom = properties.dashStyle == D2D1_DASH_STYLE_CUSTOM;
    const CArray<float, float>& dashes = style.GetDashes();
    ID2D1StrokeStyle* made = nullptr;
    if (FAILED(m_pD2DFactory->CreateStrokeStyle(&properties, custom ? dashes.GetData() : nullptr,
                                                custom ? UINT32(dashes.GetSize()) : 0, &made)))
        made = nullptr;
    // A failed result is attached as well, as a null handle with this manager as its owner.
    style.Attach(this, made);
    return made;
}

void CZUVIGraphicsManagerD2D::DestroyStrokeStyle(CZUVIStrokeStyle& style)
{
    if (m_pD2DFactory != nullptr)
        D2DReleaseHandle<ID2D1StrokeStyle>(style.GetHandle());
    style.Attach(nullptr, nullptr);
}

// --- text formats -------------------------------------------------------------------------------

namespace
{
DWRITE_FONT_STYLE WriteFontStyle(int style)
{
    // An unknown number becomes the normal style instead of reaching DirectWrite as an invalid
    // value.
    switch (style)
    {
    case 1:
        return DWRITE_FONT_STYLE_OBLIQUE;
    case 2:
        return DWRITE_FONT_STYLE_ITALIC;
    default:
        return DWRITE_FONT_STYLE_NORMAL;
    }
}

LOGFONTW RegularFontLogFont()
{
    LOGFONTW logFont{};
    HGDIOBJ font = ZUVIGlobalData.regularFont.GetSafeHandle();
    // If the library's regular font has not been created, the stock GUI font stands in, so the
    // LOGFONT is still filled.
    if (font == nullptr)
        font = ::GetStockObject(DEFAULT_GUI_FONT);
    ::GetObjectW(font, sizeof(logFont), &logFont);
    return logFont;
}

// Both must be unset: a format with only a size or only a family is treated as a chosen font.
bool IsDefaultFont(const CZUVITextFormat& textFormat)
{
    return textFormat.GetFontSize() == 0.f && textFormat.GetFontFamily().IsEmpty();
}
}  // namespace

LPVOID CZUVIGraphicsManagerD2D::CreateTextFormat(CZUVITextFormat& textFormat)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateTextFormat(textFormat);
    if (const std::optional<LPVOID> handle = OwnRealisation(textFormat))
        return *handle;
    if (m_pWriteFactory == nullptr)
        return nullptr;
    IDWriteTextFormat* made = nullptr;
    // The two routes treat a default font differently. The GDI route reads the regular font into a
    // local LOGFONT and leaves the text format's fields alone; the other writes the regular font
    // into the text format and then creates from its fields.
    if (m_bUseGdiFontInterop)
    {
        LOGFONTW logFont{};
        if (IsDefaultFont(textFormat))
            logFont = RegularFontLogFont();
        else
            textFormat.ExportToLogFont(logFont);
        made = CreateTextFormatFromLogFont(logFont, textFormat.GetFontLocale());
    }
    else
    {
        if (IsDefaultFont(textFormat))
            textFormat.CreateFromLogFont(RegularFontLogFont());
        // DirectWrite accepts only positive sizes, while a size taken over from a LOGFONT may be
        // negative, so the sign is dropped.
        if (FAILED(m_pWriteFactory->CreateTextFormat(
                textFormat.GetFontFamily(), nullptr, DWRITE_FONT_WEIGHT(textFormat.GetFontWeight()),
                WriteFontStyle(textFormat.GetFontStyle()), DWRITE_FONT_STRETCH_NORMAL,
                std::fabs(textFormat.GetFontSize()), textFormat.GetFontLocale(), &made)))
            made = nullptr;
    }
    textFormat.Attach(this, made);
    return made;
}

// CreateTextFormat wants a family name, weight, style and stretch, not a LOGFONT. The GDI interop
// therefore finds the matching DirectWrite font first, and these values are read from it.
IDWriteTextFormat* CZUVIGraphicsManagerD2D::CreateTextFormatFromLogFont(const LOGFONTW& logFont, const CString& locale)
{
    if (m_pWriteFactory == nullptr)
        return nullptr;
    // The interop object is fetched once and kept in the member for later calls.
    if (m_pGdiInterop == nullptr && FAILED(m_pWriteFactory->GetGdiInterop(&m_pGdiInterop)))
        m_pGdiInterop = nullptr;
    if (m_pGdiInterop == nullptr)
        return nullptr;
    IDWriteFont* createdFont = nullptr;
    if (FAILED(m_pGdiInterop->CreateFontFromLOGFONT(&logFont, &createdFont)))
        return nullptr;
    CZUVIComOwner<IDWriteFont> font(createdFont);
    IDWriteFontFamily* createdFamily = nullptr;
    if (FAILED(font->GetFontFamily(&createdFamily)))
        return nullptr;
    CZUVIComOwner<IDWriteFontFamily> family(createdFamily);
    IDWriteLocalizedStrings* createdNames = nullptr;
    if (FAILED(family->GetFamilyNames(&createdNames)))
        return nullptr;
    CZUVIComOwner<IDWriteLocalizedStrings> names(createdNames);
    // Holds 99 characters and the terminator. GetString fails on a longer name, and no format is
    // made.
    WCHAR name[100] = {};
    if (FAILED(names->GetString(0, name, 100)))
        return nullptr;
    // A negative lfHeight is an em size already, so -12 gives 12.
    float size = float(-logFont.lfHeight);
    if (logFont.lfHeight > 0)
    {
        // A cell height turned into an em size.
        DWRITE_FONT_METRICS metrics{};
        font->GetMetrics(&metrics);
        if (metrics.designUnitsPerEm == 0)
            return nullptr;
        // The cell height covers ascent and descent, so it is divided by their share of the em.
        // With ascent and descent adding up to 2500 units and an em of 2000, a height of 20
        // becomes 20 / 1.25 = 16.
        size = float(logFont.lfHeight) / (float(metrics.ascent + metrics.descent) / float(metrics.designUnitsPerEm));
    }
    IDWriteTextFormat* made = nullptr;
    if (FAILED(m_pWriteFactory->CreateTextFormat(name, nullptr, font->GetWeight(), font->GetStyle(), font->GetStretch(),
                                                 size, locale, &made)))
        return nullptr;
    return made;
}

void CZUVIGraphicsManagerD2D::DestroyTextFormat(CZUVITextFormat& textFormat)
{
    // As with brushes, a handle that has outlived its factory is only forgotten, not released.
    if (m_pWriteFactory != nullptr)
        D2DReleaseHandle<IDWriteTextFormat>(textFormat.GetHandle());
    textFormat.Attach(nullptr, nullptr);
}

// --- geometries ---------------------------------------------------------------------------------

namespace
{
// A path geometry of the figures `addFigures` puts into its sink, or null.
template <class Figures>
ID2D1Geometry* BuildPath(ID2D1Factory* factory, D2D1_FILL_MODE fillMode, Figures addFigures)
{
    // The caller receives the path's only reference; the failure branches below release it.
    ID2D1PathGeometry* path = nullptr;
    if (FAILED(factory->CreatePathGeometry(&path)))
        return nullptr;
    ID2D1GeometrySink* sink = nullptr;
    if (FAILED(path->Open(&sink)))
    {
        path->Release();
        return nullptr;
    }
    // Direct2D requires the fill mode before the first figure begins, so it cannot be left to
    // addFigures.
    sink->SetFillMode(fillMode);
    addFigures(sink);
    // The sink's drawing calls return nothing. An error in one of them shows up here, and the path
    // cannot be used until its sink is closed.
    const HRESULT closedResult = sink->Close();
    sink->Release();
    if (FAILED(closedResult))
    {
        path->Release();
        return nullptr;
    }
    return path;
}

// AddFigure has a branch for polygons and splines and casts whatever is left to
// CZUVIComplexGeometry. A class added to this list therefore needs its own branch there, unless it
// derives from one of these.
BOOL IsFigure(const CZUVIGeometry& geometry)
{
    return geometry.IsKindOf(RUNTIME_CLASS(CZUVIPolygonGeometry)) ||
           geometry.IsKindOf(RUNTIME_CLASS(CZUVISplineGeometry)) ||
           geometry.IsKindOf(RUNTIME_CLASS(CZUVIComplexGeometry));
}

// The counterpart for AddShapeFigure: a class listed here must also be read there, or it would be
// written as an empty box.
BOOL IsShape(const CZUVIGeometry& geometry)
{
    return geometry.IsKindOf(RUNTIME_CLASS(CZUVIRectangleGeometry)) ||
           geometry.IsKindOf(RUNTIME_CLASS(CZUVIRoundedRectangleGeometry)) ||
           geometry.IsKindOf(RUNTIME_CLASS(CZUVIEllipseGeometry));
}

// A group whose members are all figures or plain shapes placed as they are can be one path of
// several figures: then the group's fill rule runs across them, and Wine's Direct2D, which fills
// no geometry groups, draws it.
BOOL IsGroupOfFigures(const CZUVIGeometryGroup& group)
{
    const auto& members = group.GetGeometries();
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
    {
        const CZUVIGeometry& member = *members[i];
        // The const_cast only satisfies the macro; the member is not changed.
        const auto* pInner = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, const_cast<CZUVIGeometry*>(&member));
        // AddFigure writes a member's points without looking at its transform, so a member with
        // one rules out the single path. Inner groups are checked by the same rule, down to their
        // own members.
        if (!(IsFigure(member) || IsShape(member) || (pInner != nullptr && IsGroupOfFigures(*pInner))) ||
            member.GetTransform().m_arValues.GetSize() > 0)
            return FALSE;
    }
    // An empty group has no figures to write and does not qualify.
    return !members.IsEmpty();
}
}  // namespace

// Gives a point the conversion ToD2DPoint applies, but in the library's type, so that arcs can be
// calculated in the coordinates the sink receives.
CZUVIPoint CZUVIGraphicsManagerD2D::Placed(const CZUVIPoint& point) const
{
    const D2D1_POINT_2F placed = ToD2DPoint(point);
    return CZUVIPoint(placed.x, placed.y);
}

// Writes a rectangle, rounded rectangle or ellipse as one closed figure. The three differ only in
// box and corner radii: zero for a rectangle, half the box for an ellipse, whose straight edges
// then shrink to nothing.
void CZUVIGraphicsManagerD2D::AddShapeFigure(ID2D1GeometrySink* sink, CZUVIGeometry& geometry)
{
    CZUVIRect box;
    double rx = 0.;
    double ry = 0.;
    if (auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry); rectangle != nullptr)
        box = rectangle->GetRect();
    else if (auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry); rounded != nullptr)
    {
        box = rounded->GetRoundedRect().rect;
        // A radius is limited to half its side so that neighbouring corners cannot overlap: in a
        // box 20 wide, a radius of 15 becomes 10.
        rx = std::min(std::fabs(rounded->GetRoundedRect().radiusX), std::fabs(box.Width()) / 2.);
        ry = std::min(std::fabs(rounded->GetRoundedRect().radiusY), std::fabs(box.Height()) / 2.);
    }
    else if (auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry); ellipse != nullptr)
    {
        const CZUVIEllipse& e = ellipse->GetEllipse();
        box = CZUVIRect(e.point.x - e.radiusX, e.point.y - e.radiusY, e.point.x + e.radiusX, e.point.y + e.radiusY);
        rx = e.radiusX;
        ry = e.radiusY;
    }
    // Clockwise from the end of the top edge's straight part, each corner a quarter of an ellipse.
    const CZUVIPoint corners[4][2] = {{CZUVIPoint(box.right - rx, box.top), CZUVIPoint(box.right, box.top + ry)},
                                      {CZUVIPoint(box.right, box.bottom - ry), CZUVIPoint(box.right - rx, box.bottom)},
                                      {CZUVIPoint(box.left + rx, box.bottom), CZUVIPoint(box.left, box.bottom - ry)},
                                      {CZUVIPoint(box.left, box.top + ry), CZUVIPoint(box.left + rx, box.top)}};
    // Starts where the last corner ends. For a box of 20 x 10 with radii 4 and 2 that is (4, 0);
    // the outline goes on to (16, 0), curves to (20, 2), and comes back to (4, 0) with the fourth
    // arc.
    sink->BeginFigure(ToD2DPoint(corners[3][1]), D2D1_FIGURE_BEGIN_FILLED);
    for (const auto& corner : corners)
    {
        sink->AddLine(ToD2DPoint(corner[0]));
        // With both radii zero the two points of a corner coincide, and the line alone has reached
        // it.
        if (rx > 0. && ry > 0.)
            AddArcBeziers(sink, Placed(corner[0]), CZUVIArcSegment(Placed(corner[1]), rx, ry, 1, 0, 0.));
    }
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
}

// Writes a geometry into a sink that is already open, as one figure or, for a group, as several.
// Transforms are not applied here; CreateGeometry, CZUVIGeometryPlacement or IsGroupOfFigures must
// have dealt with them.
void CZUVIGraphicsManagerD2D::AddFigure(ID2D1GeometrySink* sink, CZUVIGeometry& geometry)
{
    if (IsShape(geometry))
    {
        AddShapeFigure(sink, geometry);
        return;
    }
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr)
    {
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
            AddFigure(sink, *group->GetGeometries()[i]);
        return;
    }
    if (auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry); polygon != nullptr)
    {
        const CZUVIPointsArray& points = polygon->GetPoints();
        // Without points the figure begins and ends at the origin, which keeps BeginFigure and
        // EndFigure paired; the upper bound is then -1 and the loops do not run.
        sink->BeginFigure(points.IsEmpty() ? D2D1_POINT_2F{0.f, 0.f} : ToD2DPoint(points[0]), D2D1_FIGURE_BEGIN_FILLED);
        const INT_PTR last = points.GetUpperBound();
        if (polygon->IsCurve() == 0)
        {
            for (INT_PTR i = 1; i <= last; ++i)
                sink->AddLine(ToD2DPoint(points[i]));
        }
        else
        {
            // Threes of control, control and end; the last point repeats when fewer remain.
            for (INT_PTR i = 1; i <= last;)
            {
                // With five points, the first curve uses points 1, 2 and 3. The second has only
                // point 4 left and uses it three times, which draws a straight line to it.
                D2D1_BEZIER_SEGMENT bezier;
                bezier.point1 = ToD2DPoint(points[i]);
                i += i < last ? 1 : 0;
                bezier.point2 = ToD2DPoint(points[i]);
                i += i < last ? 1 : 0;
                bezier.point3 = ToD2DPoint(points[i]);
                ++i;
                sink->AddBezier(&bezier);
            }
        }
        sink->EndFigure(polygon->IsClosed() != 0 ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
        return;
    }
    if (auto* spline = DYNAMIC_DOWNCAST(CZUVISplineGeometry, &geometry); spline != nullptr)
    {
        const CZUVIPointsArray& points = spline->GetControlPoints();
        // A start point and three more per curve: 7 points make 2 segments, and so do 8, the last
        // one being unused. Fewer than 4 make none, and the figure is empty.
        const INT_PTR segments = points.IsEmpty() ? 0 : (points.GetSize() - 1) / 3;
        sink->BeginFigure(segments == 0 ? D2D1_POINT_2F{0.f, 0.f} : ToD2DPoint(points[0]), D2D1_FIGURE_BEGIN_FILLED);
        for (INT_PTR k = 0; k < segments; ++k)
        {
            const D2D1_BEZIER_SEGMENT bezier{ToD2DPoint(points[3 * k + 1]), ToD2DPoint(points[3 * k + 2]),
                                             ToD2DPoint(points[3 * k + 3])};
            sink->AddBezier(&bezier);
        }
        sink->EndFigure(spline->IsClosed() != 0 ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
        return;
    }
    // The cast is unchecked and relies on IsFigure having admitted the geometry.
    auto& path = static_cast<CZUVIComplexGeometry&>(geometry);
    // Follows the end of the last segment, because an arc stores only its own end point and needs
    // to know where it starts. It is kept in the geometry's coordinates and converted when used.
    CZUVIPoint current = path.GetStart();
    sink->BeginFigure(ToD2DPoint(current), D2D1_FIGURE_BEGIN_FILLED);
    for (const auto& segment : path.GetSegments())
    {
        if (auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
        {
            sink->AddLine(ToD2DPoint(line->m_Point));
            current = line->m_Point;
        }
        else if (auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()); curve != nullptr)
        {
            const D2D1_BEZIER_SEGMENT bezier{ToD2DPoint(curve->m_Point1), ToD2DPoint(curve->m_Point2),
                                             ToD2DPoint(curve->m_Point3)};
            sink->AddBezier(&bezier);
            current = curve->m_Point3;
        }
        else if (auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()); arc != nullptr)
        {
            // Both ends of the arc are converted before its curves are calculated; radii,
            // direction flags and rotation are passed on unchanged.
            AddArcBeziers(sink, Placed(current),
                          CZUVIArcSegment(Placed(arc->m_Point), arc->m_dblRadiusX, arc->m_dblRadiusY,
                                          arc->m_bIsClockwise, arc->m_bIsLargeArc, arc->m_dblRotationAngle));
            current = arc->m_Point;
        }
    }
    sink->EndFigure(path.IsClosed() != 0 ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
}

void CZUVIGraphicsManagerD2D::AddArcBeziers(ID2D1GeometrySink* sink, const CZUVIPoint& from, const CZUVIArcSegment& arc)
{
    // The points have been through Placed already, so they are only narrowed to float. Calling
    // ToD2DPoint here would convert them a second time.
    const auto point = [](const CZUVIPoint& placed) { return D2D1_POINT_2F{float(placed.x), float(placed.y)}; };
    CZUVIPointsArray beziers;
    // When no curves can be calculated for the arc, a straight line to its end keeps the figure
    // connected.
    if (!arc.GetBeziers(from, beziers))
    {
        sink->AddLine(point(arc.m_Point));
        return;
    }
    for (INT_PTR i = 0; i + 2 < beziers.GetSize(); i += 3)
    {
        const D2D1_BEZIER_SEGMENT bezier{point(beziers[i]), point(beziers[i + 1]), point(beziers[i + 2])};
        sink->AddBezier(&bezier);
    }
}

LPVOID CZUVIGraphicsManagerD2D::CreateGeometry(CZUVIGeometry& geometry)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateGeometry(geometry);
    if (const std::optional<LPVOID> handle = OwnRealisation(geometry))
        return *handle;
    if (m_pD2DFactory == nullptr)
        return nullptr;
    // Nothing is attached when building fails, so the geometry is left as it was.
    ID2D1Geometry* made = BuildGeometry(geometry);
    if (made == nullptr)
        return nullptr;
    if (geometry.GetTransform().m_arValues.GetSize() > 0)
    {
        // A Direct2D geometry cannot be changed once made, so the transform is applied by wrapping
        // it in a second one. The wrapper holds its own reference to the inner geometry, which is
        // why `made` can be released right after.
        const D2D1_MATRIX_3X2_F matrix = ToD2DMatrix(geometry.GetTransform(), CZUVISize());
        ID2D1TransformedGeometry* transformed = nullptr;
        if (SUCCEEDED(m_pD2DFactory->CreateTransformedGeometry(made, &matrix, &transformed)))
        {
            made->Release();
            made = transformed;
        }
    }
    geometry.Attach(this, made);
    return made;
}

ID2D1Geometry* CZUVIGraphicsManagerD2D::BuildGeometry(CZUVIGeometry& geometry)
{
    // BuildShape comes first because the branches below read the geometry's contents.
    if (auto* shape = DYNAMIC_DOWNCAST(CZUVIShapeGeometry, &geometry); shape != nullptr)
        shape->BuildShape();
    if (auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry); rectangle != nullptr)
    {
        const D2D1_RECT_F rect = ToD2DRect(rectangle->GetRect());
        ID2D1RectangleGeometry* made = nullptr;
        return SUCCEEDED(m_pD2DFactory->CreateRectangleGeometry(&rect, &made)) ? made : nullptr;
    }
    if (auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry); ellipse != nullptr)
    {
        const D2D1_ELLIPSE shape = ToD2DEllipse(ellipse->GetEllipse());
        ID2D1EllipseGeometry* made = nullptr;
        return SUCCEEDED(m_pD2DFactory->CreateEllipseGeometry(&shape, &made)) ? made : nullptr;
    }
    if (auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry); rounded != nullptr)
    {
        const D2D1_ROUNDED_RECT shape = ToD2DRoundedRect(rounded->GetRoundedRect());
        ID2D1RoundedRectangleGeometry* made = nullptr;
        return SUCCEEDED(m_pD2DFactory->CreateRoundedRectangleGeometry(&shape, &made)) ? made : nullptr;
    }
    const D2D1_FILL_MODE fillMode = D2DFillMode(geometry);
    // The sink is filled before BuildPath returns, so the lambda may capture by reference.
    if (IsFigure(geometry))
        return BuildPath(m_pD2DFactory, fillMode, [&](ID2D1GeometrySink* sink) { AddFigure(sink, geometry); });
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr)
    {
        // Members under transforms of their own (a clip path's children) are placed first, so that
        // the group can still be one path.
        if (CZUVIGeometryPlacement::HasOwnTransforms(*group))
        {
            // The placed copy lives only inside this block, which is long enough: BuildPath has
            // copied its points into the path by then. If the copy still does not consist of
            // figures alone, the code goes on to the ways below.
            const std::unique_ptr<CZUVIGeometry> placed =
                CZUVIGeometryPlacement::Place(*group, CZUVIGeometryPlacement::kIdentity);
            auto* placedGroup = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, placed.get());
            if (placedGroup != nullptr && IsGroupOfFigures(*placedGroup))
                return BuildPath(m_pD2DFactory, fillMode,
                                 [&](ID2D1GeometrySink* sink)
                                 {
                                     for (INT_PTR i = 0; i < placedGroup->GetGeometries().GetSize(); ++i)
                                         AddFigure(sink, *placedGroup->GetGeometries()[i]);
                                 });
        }
        if (IsGroupOfFigures(*group))
            return BuildPath(m_pD2DFactory, fillMode,
                             [&](ID2D1GeometrySink* sink)
                             {
                                 for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
                                     AddFigure(sink, *group->GetGeometries()[i]);
                             });
        // The last resort for mixed groups. Members are realised and cached one by one and keep
        // their handles, since the Direct2D group adds references of its own. A member that cannot
        // be realised is left out, and with none left there is no group.
        std::vector<ID2D1Geometry*> members;
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
            if (auto* member = static_cast<ID2D1Geometry*>(CreateGeometry(*group->GetGeometries()[i]));
                member != nullptr)
                members.push_back(member);
        ID2D1GeometryGroup* made = nullptr;
        if (members.empty() ||
            FAILED(m_pD2DFactory->CreateGeometryGroup(fillMode, members.data(), UINT32(members.size()), &made)))
            return nullptr;
        return made;
    }
    return nullptr;
}

void CZUVIGraphicsManagerD2D::DestroyGeometry(CZUVIGeometry& geometry)
{
    if (m_pD2DFactory != nullptr)
        D2DReleaseHandle<ID2D1Geometry>(geometry.GetHandle());
    geometry.Attach(nullptr, nullptr);
}

// The handle already includes the geometry's own transform, so the bounds do too. A geometry that
// cannot be realised gives an empty rectangle.
CZUVIRect CZUVIGraphicsManagerD2D::GetGeometryBoundingRect(CZUVIGeometry& geometry)
{
    auto* realised = static_cast<ID2D1Geometry*>(CreateGeometry(geometry));
    D2D1_RECT_F bounds{};
    if (realised == nullptr || FAILED(realised->GetBounds(nullptr, &bounds)))
        return CZUVIRect();
    return CZUVIRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void CZUVIGraphicsManagerD2D::CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2,
                                              int combineMode)
{
    // Needs a current render target, so it is called between BeginDraw and EndDraw, as the feature
    // test does. On the early returns the result keeps what it had.
    if (m_pCurrentRenderTarget == nullptr || m_pD2DFactory == nullptr)
        return;
    auto* first = static_cast<ID2D1Geometry*>(CreateGeometry(geometry1));
    auto* second = static_cast<ID2D1Geometry*>(CreateGeometry(geometry2));
    if (first == nullptr || second == nullptr)
        return;
    ID2D1PathGeometry* created = nullptr;
    if (FAILED(m_pD2DFactory->CreatePathGeometry(&created)))
        return;
    CZUVIComOwner<ID2D1PathGeometry> path(created);
    ID2D1GeometrySink* sink = nullptr;
    if (FAILED(path->Open(&sink)))
        return;
    // The library's numbers differ from Direct2D's, where XOR is 2 and EXCLUDE is 3, so they are
    // translated and not cast. A number without a case means union.
    D2D1_COMBINE_MODE mode = D2D1_COMBINE_MODE_UNION;
    switch (combineMode)
    {
    case 1:
        mode = D2D1_COMBINE_MODE_INTERSECT;
        break;
    case 3:
        mode = D2D1_COMBINE_MODE_XOR;
        break;
    case 4:
        mode = D2D1_COMBINE_MODE_EXCLUDE;
        break;
    default:
        break;
    }
    // The order matters when excluding: the second geometry is cut out of the first. The .25 is
    // the tolerance for flattening curves.
    const HRESULT combined = first->CombineWithGeometry(second, mode, nullptr, .25f, sink);
    // The sink is closed and released even if combining failed; both results are tested together
    // below.
    const HRESULT closed = sink->Close();
    sink->Release();
    // Destroyed only now, because the result may be the same object as one of the operands, whose
    // handle was still being read above.
    result.Destroy(TRUE);
    // A combination that failed would draw as an empty path, hiding what it should show.
    if (SUCCEEDED(combined) && SUCCEEDED(closed))
        result.Attach(this, path.release());
}
