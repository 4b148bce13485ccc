// The base theme's drawing for the application button's neighbours: the caption's document tabs.
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

COLORREF CZUVIVisualManager::GetRibbonCaptionTextColor(CZUVIRibbonBar*)
{
    return ZUVIGlobalData.captionTextColor;
}
