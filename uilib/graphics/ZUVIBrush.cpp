/*
 * Switches a brush between colours and an image texture, dropping the image or the gradient that
 * the former kind used.
 */
#include "uilib/graphics/ZUVIBrush.h"

void CZUVIBrush::SetColors(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity)
{
    if (!m_imageTexture.IsEmpty() && color1 == m_color && color2 == m_colorGradient)
    {
        m_dblOpacity = opacity;
        return;
    }
    m_imageTexture = CZUVIImage();
    m_color = color1;
    m_colorGradient = color2;
    m_nGradientType = gradientType;
    m_dblOpacity = opacity;
}

// Opacity is not a parameter here: the value set before stays in force.
void CZUVIBrush::SetTexture(const CZUVIImage& image, const CZUVIColor& color, int anchoring)
{
    m_color = color;
    m_colorGradient = CZUVIColor();
    m_nGradientType = 0;
    m_imageTexture = image;
    m_nTextureAnchoring = anchoring;
}
