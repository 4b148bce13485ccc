// The Visual Studio 2012 family's breadcrumb: the control back colour behind the items, pressed,
// hot and open items in the highlight colours, hot texts in the accent. A colour the control passes
// in always wins, and a breadcrumb in the system's look keeps the older fills.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
// The custom-draw states the breadcrumb passes: selected, hot and other-side hot.
constexpr int kCrumbPressed = 0x0001;
// States are compared for equality, not tested as bits. A combined value such as 0x0041, pressed
// and hot together, matches none of the three and is treated as a normal item.
constexpr int kCrumbHot = 0x0040;
constexpr int kCrumbOtherSideHot = 0x0800;

BOOL IsCrumbInThemeLook(const CZUVIBreadcrumb* pBreadcrumb)
{
    return pBreadcrumb != nullptr && pBreadcrumb->IsVisualManagerStyle();
}

// A breadcrumb without a window yet counts as enabled. The pointer is used unchecked, so callers
// test it first, as OnFillBreadcrumbArea does through IsCrumbInThemeLook.
BOOL IsCrumbEnabled(CZUVIBreadcrumb* pBreadcrumb)
{
    return pBreadcrumb->GetSafeHwnd() == nullptr || pBreadcrumb->IsWindowEnabled();
}
}  // namespace

COLORREF CZUVIVisualManagerVS2012::OnFillBreadcrumbArea(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect)
{
    // The look test has to stand before GetBackgroundColor because it also rules out a null
    // breadcrumb.
    if (!IsRich() || !IsCrumbInThemeLook(pBreadcrumb) || pBreadcrumb->GetBackgroundColor() != kNoColor)
        return CZUVIVisualManagerVS2010::OnFillBreadcrumbArea(pDC, pBreadcrumb, rect);
    pDC->FillRect(rect, &m_brControlBack);
    return IsCrumbEnabled(pBreadcrumb) ? ZUVIGlobalData.barTextColor : m_clrTextDisabled;
}

// Maps a state to its fill. kNoColor for a normal item makes FillBreadcrumbPart paint nothing, so
// the area's background stays visible behind it.
COLORREF CZUVIVisualManagerVS2012::BreadcrumbFillColor(int nState, BOOL bArrow) const
{
    switch (nState)
    {
    case kCrumbPressed:
        return m_clrHighlightDn;
    case kCrumbHot:
        return m_clrHighlight;
    case kCrumbOtherSideHot:
        // When the pointer is on the other half of an item, the arrow gets the hot fill and the
        // item's body the checked fill, which keeps the two parts apart.
        return bArrow ? m_clrHighlight : m_clrHighlightChecked;
    default:
        return kNoColor;
    }
}

// The text counterpart of BreadcrumbFillColor; a state added to one needs an answer in the other.
// kNoColor passes through to the base class as if no colour had been chosen.
COLORREF CZUVIVisualManagerVS2012::BreadcrumbTextColor(int nState) const
{
    switch (nState)
    {
    case kCrumbPressed:
        // In the light style the pressed text turns white to stand out from the pressed fill; the
        // other styles keep the bar text.
        return m_Style == Light ? RGB(255, 255, 255) : ZUVIGlobalData.barTextColor;
    case kCrumbHot:
        return m_clrAccentText;
    case kCrumbOtherSideHot:
        return ZUVIGlobalData.barTextColor;
    default:
        return kNoColor;
    }
}

// Differs from BreadcrumbTextColor in one case: a pressed overflow arrow keeps the bar text colour
// in the light style too, instead of turning white.
COLORREF CZUVIVisualManagerVS2012::BreadcrumbOverflowColor(int nState) const
{
    if (nState == kCrumbHot)
        return m_clrAccentText;
    return nState == kCrumbPressed || nState == kCrumbOtherSideHot ? ZUVIGlobalData.barTextColor : kNoColor;
}

// The shared gate of the three fill hooks. It fails for a null breadcrumb and whenever the control
// supplied its own colour, and the hook then calls the base class.
BOOL CZUVIVisualManagerVS2012::FillsBreadcrumbPart(CZUVIBreadcrumb* pBreadcrumb, COLORREF clrValue) const
{
    return IsRich() && IsCrumbInThemeLook(pBreadcrumb) && clrValue == kNoColor;
}

void CZUVIVisualManagerVS2012::FillBreadcrumbPart(CDC* pDC, const CRect& rect, COLORREF color)
{
    // The second colour given to DrawRect is the outline, and kNoColor there leaves the part
    // without a frame.
    if (color != kNoColor)
        CZUVIDrawManager(*pDC).DrawRect(rect, color, kNoColor);
}

void CZUVIVisualManagerVS2012::OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                    CRect rect, int nState, COLORREF clrValue)
{
    if (!FillsBreadcrumbPart(pBreadcrumb, clrValue))
    {
        CZUVIVisualManagerVS2010::OnFillBreadcrumbItem(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
        return;
    }
    FillBreadcrumbPart(pDC, rect, BreadcrumbFillColor(nState, FALSE));
}

int CZUVIVisualManagerVS2012::OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                       CRect rect, int nState, COLORREF clrValue)
{
    // Texts need only the rich look and no colour from the control. The drawing itself stays with
    // the base class, which receives the substituted colour.
    if (IsRich() && clrValue == kNoColor)
        clrValue = BreadcrumbTextColor(nState);
    return CZUVIVisualManagerVS2010::OnDrawBreadcrumbItemText(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

void CZUVIVisualManagerVS2012::OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                     CRect rect, int nState, COLORREF clrValue)
{
    if (!FillsBreadcrumbPart(pBreadcrumb, clrValue))
    {
        CZUVIVisualManagerVS2010::OnFillBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
        return;
    }
    // TRUE selects the arrow's answer, which differs from the item's only for the other-side hot
    // state.
    FillBreadcrumbPart(pDC, rect, BreadcrumbFillColor(nState, TRUE));
}

void CZUVIVisualManagerVS2012::OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                     CRect rect, int nState, COLORREF clrValue)
{
    // The arrow glyph shares the item text's colours, so both change together as the state
    // changes.
    if (IsRich() && clrValue == kNoColor)
        clrValue = BreadcrumbTextColor(nState);
    CZUVIVisualManagerVS2010::OnDrawBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

void CZUVIVisualManagerVS2012::OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                                         COLORREF clrValue)
{
    if (!FillsBreadcrumbPart(pBreadcrumb, clrValue))
    {
        CZUVIVisualManagerVS2010::OnFillBreadcrumbLeftArrow(pDC, pBreadcrumb, rect, nState, clrValue);
        return;
    }
    // The overflow arrow has no second half beside it, so it is filled as an item and not as an
    // item's arrow.
    FillBreadcrumbPart(pDC, rect, BreadcrumbFillColor(nState, FALSE));
}

void CZUVIVisualManagerVS2012::OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                                         COLORREF clrValue)
{
    // The overflow arrow takes its own colour table here, not the one used for the other arrows.
    if (IsRich() && clrValue == kNoColor)
        clrValue = BreadcrumbOverflowColor(nState);
    CZUVIVisualManagerVS2010::OnDrawBreadcrumbLeftArrow(pDC, pBreadcrumb, rect, nState, clrValue);
}
