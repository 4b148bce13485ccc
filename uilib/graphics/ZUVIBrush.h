#pragma once
// A brush of the drawing layer as colour sets keep it: one colour, or two with a gradient kind,
// or an image texture, and an opacity on top of the colours' own alpha.

#include "uilib/graphics/ZUVIColor.h"
#include "uilib/graphics/ZUVIImage.h"

class CZUVIBrush
{
public:
    CZUVIBrush() = default;
    explicit CZUVIBrush(const CZUVIColor& color, double opacity = 1.) : m_dblOpacity(opacity), m_color(color) {}
    CZUVIBrush(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity = 1.)
        : m_dblOpacity(opacity), m_color(color1), m_colorGradient(color2), m_nGradientType(gradientType)
    {
    }
    bool operator==(const CZUVIBrush&) const = default;

    void SetColor(const CZUVIColor& color, double opacity = 1.) { SetColors(color, CZUVIColor(), 0, opacity); }
    // Drops a texture, unless the brush has one and only the opacity changes.
    void SetColors(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity = 1.);
    // An anchoring of 0 moves the texture with the filled shape; otherwise it stays aligned to the
    // drawing surface (a watermark).
    void SetTexture(const CZUVIImage& image, const CZUVIColor& color, int anchoring = 0);

    const CZUVIColor& GetColor() const { return m_color; }
    const CZUVIColor& GetGradientColor() const { return m_colorGradient; }
    int GetGradientType() const { return m_nGradientType; }
    double GetOpacity() const { return m_dblOpacity; }
    const CZUVIImage& GetTexture() const { return m_imageTexture; }
    int GetTextureAnchoring() const { return m_nTextureAnchoring; }
    BOOL IsEmpty() const { return m_color.IsEmpty() && m_colorGradient.IsEmpty() && m_imageTexture.IsEmpty(); }

private:
    double m_dblOpacity = 1.;
    CZUVIColor m_color;
    CZUVIColor m_colorGradient;
    int m_nGradientType = 0;
    CZUVIImage m_imageTexture;
    int m_nTextureAnchoring = 0;
};
