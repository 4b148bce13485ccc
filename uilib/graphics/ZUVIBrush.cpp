#include "uilib/graphics/ZUVIBrush.h"

void CZUVIBrush::SetColors(const CZUVIColor& color1, const CZUVIColor& color2, int gradientType, double opacity)
{
    m_color = color1;
    m_colorGradient = color2;
    m_nGradientType = gradientType;
    m_dblOpacity = opacity;
}
