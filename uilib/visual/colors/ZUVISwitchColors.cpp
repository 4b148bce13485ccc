/*
 * Builds a toggle switch's brushes in two steps: the initialisers give fixed colours, then the
 * current theme may replace them on request.
 */
#include "uilib/visual/colors/ZUVISwitchColors.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace
{
CZUVIColor SwitchGrey(int level)
{
    return CZUVIColor(RGB(level, level, level));
}
}  // namespace

CZUVISwitchColors::CZUVISwitchColors(BOOL bIsVisualManagerTheme, BOOL bHorizontalGradient, BOOL bSystemLook)
    : m_brFillOutline(SwitchGrey(128)), m_brFill(SwitchGrey(245)), m_brThumbOutline(SwitchGrey(128)),
      m_brThumb(SwitchGrey(169)), m_brFillOn(CZUVIColor(RGB(30, 144, 255))), m_brFillOff(SwitchGrey(192)),
      m_brLabelOn(CZUVIColor(RGB(255, 255, 255))), m_brLabelOff(SwitchGrey(105)), m_brFocus(SwitchGrey(211)),
      m_bIsVisualManagerTheme(bIsVisualManagerTheme), m_bSystemLook(bSystemLook)
{
    if (!bIsVisualManagerTheme)
        return;
    // Without a current manager the fixed colours stay, though m_bIsVisualManagerTheme remains
    // set. Both flags are already stored when the theme receives the set.
    if (CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager())
        pTheme->GetSwitchColors(*this, bHorizontalGradient);
}
