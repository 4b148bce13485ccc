#pragma once
// A brush of the drawing layer, described by value: one colour, two with a gradient kind (0 solid
// .. 18, the layouts the back-ends share), gradient stops laid out by points and transforms (the
// SVG gradients), or an image texture; an opacity applies on top of the colours' own alpha.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/types/ZUVITransformMatrix.h"

#include <memory>

class CZUVIToolBarImages;

struct CZUVIBrushGradientStop
{
    bool operator==(const CZUVIBrushGradientStop&) const = default;

    CZUVIColor m_Color;
    // 0..1 along the gradient.
    double m_dblOffset = 0.;
};

using CZUVIBrushGradientStops = CArray<CZUVIBrushGradientStop, const CZUVIBrushGradientStop&>;
using CZUVITransformMatrices = CArray<CZUVITransformMatrix, const CZUVITransformMatrix&>;

// A gradient's start, end, centre, focus or radii: percentages (0..100) of the filled shape's
// bounds, or coordinates of the drawing surface when absolute.
struct CZUVIBrushGradientPoint
{
    double x = 0.;
    double y = 0.;
    int m_bIsAbsolute = 0;
};

class CZUVIBrush : public CZUVISharedResource
{
    DECLARE_DYNAMIC(CZUVIBrush)

public:
    static constexpr int kGradientSolid = 0;
    static constexpr int kGradientHorizontal = 2;
    static constexpr int kGradientRadialCentre = 8;

    CZUVIBrush();
    explicit CZUVIBrush(const CZUVIColor& color, double opacity = 1.);
    CZUVIBrush(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity = 1.);
    // The second colour is opaque white.
    CZUVIBrush(const CZUVIColor& color, int gradientType, double opacity = 1.);
    // Every field but the image strip and the realised objects.
    CZUVIBrush(const CZUVIBrush& other);
    CZUVIBrush& operator=(const CZUVIBrush& other);
    ~CZUVIBrush() override;

    // Every realisation goes, and with them the transforms applied to one.
    void Destroy(BOOL bDetach) override;
    // Points and transforms take no part.
    bool operator==(const CZUVIBrush& other) const;
    BOOL IsEmpty() const;
    void Empty();
    // The one empty brush handed out by whoever keeps no brush of its own.
    static const CZUVIBrush& None();
    // Skipped when the first flag is set and the source is empty, when the second is set and this
    // brush is empty, or when the two are equal.
    void CopyFrom(const CZUVIBrush& source, BOOL onlyIfSourceSet = FALSE, BOOL onlyIfThisSet = FALSE);

    void SetColor(const CZUVIColor& color, double opacity = 1.) { SetColors(color, CZUVIColor(), 0, opacity); }
    // Drops a texture, unless the brush has one and only the opacity changes.
    void SetColors(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity = 1.);
    // Follows on the current realisation without realising it again; those of other back-ends go.
    void SetOpacity(double opacity);
    // An anchoring of 0 moves the texture with the filled shape; otherwise it stays aligned to the
    // drawing surface (a watermark).
    void SetTexture(const CZUVIImage& image, const CZUVIColor& color, int anchoring = 0);
    // Extend modes: 0 clamp, 1 repeat, 2 mirror.
    void SetLinearGradient(const CZUVIBrushGradientStops& stops, const CZUVIBrushGradientPoint& start,
                           const CZUVIBrushGradientPoint& end, const CZUVITransformMatrices& transforms,
                           int extendMode = 0);
    // The focal radius is the share of the radius that the gradient starts at, round the focus.
    void SetRadialGradient(const CZUVIBrushGradientStops& stops, const CZUVIBrushGradientPoint& centre,
                           const CZUVIBrushGradientPoint& radius, const CZUVIBrushGradientPoint& focus,
                           const CZUVITransformMatrices& transforms, int extendMode = 0, double focalRadius = 0.);

    // Shades of every colour: both colours and each stop's.
    void MakeDarker(double ratio = .2);
    void MakeLighter(double ratio = .2);
    void MakePale(double lightness = .97);
    void MakeGrayscale(double factor = 1.);
    void Invert();
    void MakeMonochrome();
    void MapColor(COLORREF from, COLORREF to, BOOL keepLightness = FALSE);
    void ReplaceColor(COLORREF from, COLORREF to);
    // Colours and opacity toward the other's; ratio 1 keeps this brush. Nothing is released.
    void Blend(const CZUVIBrush& other, double ratio);
    // White at the given opacity (negative: the brush's own), keeping the colours' alpha; the SVG
    // renderer draws masks with it.
    void ConvertToWhite(double opacity = -1.);
    // White whose alpha is each colour's luminance (SVG's coefficients) times its own alpha: a
    // luminance mask for a back-end that masks by alpha alone.
    void ConvertLuminanceToAlpha();

    // The GDI back-end's texture fills; made on first request.
    CZUVIToolBarImages& GetImageStrip();
    void DeleteImageStrip();
    // What the GDI back-end realised the brush as a pen with.
    void SetPenCache(int width, int style)
    {
        m_nPenWidth = width;
        m_nPenStyle = style;
    }
    int GetPenWidth() const { return m_nPenWidth; }
    int GetPenStyle() const { return m_nPenStyle; }

    const CZUVIColor& GetColor() const { return m_color; }
    const CZUVIColor& GetGradientColor() const { return m_colorGradient; }
    int GetGradientType() const { return m_nGradientType; }
    double GetOpacity() const { return m_dblOpacity; }
    int GetBevelSize() const { return m_nBevelSize; }
    const CZUVIImage& GetTexture() const;
    int GetTextureAnchoring() const { return m_nTextureAnchoring; }
    const CZUVIBrushGradientStops& GetGradientStops() const { return m_arGradientStops; }
    const CZUVIBrushGradientPoint& GetGradientStart() const { return GetLayout().m_ptStart; }
    const CZUVIBrushGradientPoint& GetGradientEnd() const { return GetLayout().m_ptEnd; }
    const CZUVIBrushGradientPoint& GetGradientRadius() const { return GetLayout().m_ptRadius; }
    double GetFocalRadius() const { return GetLayout().m_dblFocalRadius; }
    const CZUVITransformMatrices& GetTransforms() const { return GetLayout().m_arTransforms; }
    // Set by the back-end once it applied the transforms to the realised brush, cleared when it
    // releases it.
    BOOL IsTransformsApplied() const { return m_bTransformsApplied; }
    void SetTransformsApplied(BOOL applied = TRUE) { m_bTransformsApplied = applied; }
    int GetExtendMode() const { return m_nExtendMode; }

protected:
    void Release(CZUVIGraphicsManager& manager) override;

private:
    // Where the stops of an SVG gradient lie.
    struct GradientLayout
    {
        CZUVIBrushGradientPoint m_ptStart;
        CZUVIBrushGradientPoint m_ptEnd;
        CZUVIBrushGradientPoint m_ptRadius;
        double m_dblFocalRadius = 0.;
        CZUVITransformMatrices m_arTransforms;
    };

    const GradientLayout& GetLayout() const;
    // The layout to change, made when the brush has none.
    GradientLayout& EditLayout();
    void CopyFields(const CZUVIBrush& other);
    // The texture to change, made when the brush has none.
    CZUVIImage& EditTexture();
    void SetGradient(const CZUVIBrushGradientStops& stops, int kind, const CZUVITransformMatrices& transforms,
                     int extendMode);
    bool HasAnyColor() const;
    // Applies a colour operation to both colours and every stop; true when any changed.
    template <class Operation>
    bool ForEachColor(Operation operation);

    double m_dblOpacity = 1.;
    CZUVIColor m_color;
    CZUVIColor m_colorGradient;
    int m_nGradientType = 0;
    int m_nPenWidth = 0;
    int m_nPenStyle = 0;
    int m_nBevelSize = -1;
    // Null while the texture is the empty image: most brushes never have one, and a diagram or a
    // theme holds many brushes.
    std::unique_ptr<CZUVIImage> m_pTexture;
    std::unique_ptr<CZUVIToolBarImages> m_pImageStrip;
    int m_nTextureAnchoring = 0;
    CZUVIBrushGradientStops m_arGradientStops;
    // Null until a gradient laid out by points is set, as the texture.
    std::unique_ptr<GradientLayout> m_pLayout;
    BOOL m_bTransformsApplied = FALSE;
    int m_nExtendMode = 0;
};
