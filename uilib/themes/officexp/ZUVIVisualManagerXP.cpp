// The Office XP theme's colour set, its own operations and its small colour answers.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <algorithm>

// Creation by run-time class passes no arguments, so the class must stay constructible without
// any.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerXP, CZUVIVisualManager)

namespace
{
// Each channel (first x a + second x b) / 255, truncated.
COLORREF MixChannels(COLORREF first, int a, COLORREF second, int b)
{
    // The callers' weights add up to 255, which keeps each channel within 0 to 255 and leaves a
    // mix of two equal colours unchanged. With weights 219 and 36, channels 255 and 240 give
    // (55845 + 8640) / 255 = 252.
    return RGB((GetRValue(first) * a + GetRValue(second) * b) / 255,
               (GetGValue(first) * a + GetGValue(second) * b) / 255,
               (GetBValue(first) * a + GetBValue(second) * b) / 255);
}

// The light face of tab areas: the bar face lifted half way to white, its saturation raised.
COLORREF TabBackFromFace(COLORREF face)
{
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(face, &hue, &saturation, &lightness);
    double newLightness = 0, newSaturation = 0;
    // Both branches lift the lightness alike, 0.9 becoming 0.95; only the saturation differs. A
    // nearly grey face gains a fixed 0.1, so 0.05 becomes 0.15, while a coloured one is doubled
    // and capped, 0.3 becoming 0.6 and 0.7 becoming 1.0. A pure grey stays at zero, because its
    // hue has no meaning and would show as a false tint.
    if (saturation < 0.1)
    {
        newLightness = lightness + (1.0 - lightness) * 0.5;
        newSaturation = saturation == 0 ? 0 : std::min(saturation + 0.1, 1.0);
    }
    else
    {
        newLightness = lightness * 0.5 + 0.5;
        newSaturation = std::min(saturation * 2, 1.0);
    }
    return CZUVIDrawManager::HSLToRGB(hue, std::min(newLightness, 1.0), newSaturation);
}

// An 8x8 one-bit pattern brush from 16 bytes of word-aligned rows.
void CreatePatternBrush(CBrush& brush, const BYTE (&rows)[16])
{
    // Each 8-pixel row needs one byte plus one of padding, hence 16 bytes. The bitmap is released
    // on return, which the finished brush survives. Being one-bit, the pattern takes the device
    // context's text colour for 0 bits and its background colour for 1 bits when it is drawn.
    CBitmap pattern;
    pattern.Attach(::CreateBitmap(8, 8, 1, 1, rows));
    brush.CreatePatternBrush(&pattern);
}
}  // namespace

// While this constructor runs, calls reach this class's own methods even when a derived theme is
// being built. A derived theme with another base colour has to refresh its colours after this
// constructor is done.
CZUVIVisualManagerXP::CZUVIVisualManagerXP(BOOL bTemporary) : CZUVIVisualManager(bTemporary)
{
    m_bLook2000 = TRUE;
    m_nMenuShadowDepth = 4;
    m_bMenuFlatLook = TRUE;
    m_bFadeInactiveImage = TRUE;
    m_bEmbossDisabledImage = FALSE;
    m_bShadowHighlightedImage = TRUE;
    // The margins are scaled once, at construction; OnUpdateSystemColors does not recompute them.
    m_nVertMargin = m_nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(4);
    m_nGroupVertOffset = ZUVIGlobalUtils.ScaleForDpi(4);
    m_nGroupCaptionHeight = 0;
    m_nGroupCaptionHorzOffset = m_nGroupCaptionVertOffset = 0;
    m_nPopupMenuBorderSize = 1;
    // The base constructor has refreshed the global colours already; a constructed theme always
    // holds a complete set, whoever calls it.
    CZUVIVisualManagerXP::OnUpdateSystemColors();
}

// Members go in reverse order of declaration, which releases the GDI objects that way.
CZUVIVisualManagerXP::~CZUVIVisualManagerXP() = default;

BOOL CZUVIVisualManagerXP::IsRichColor()
{
    // A 256-colour display, at 8 bits, still counts as plain; 16 bits and up are rich unless high
    // contrast is on.
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
}

COLORREF CZUVIVisualManagerXP::TextOnHighlight() const
{
    // One channel at 100 or below is enough to call the highlight dark: RGB(0, 120, 215) gets
    // white text because of its red, RGB(200, 210, 240) gets black.
    const BOOL dark =
        GetRValue(m_clrHighlight) <= 100 || GetGValue(m_clrHighlight) <= 100 || GetBValue(m_clrHighlight) <= 100;
    return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// Rebuilds the whole colour set and can be repeated. The base goes first, then the old objects are
// deleted, because a GDI wrapper must be empty before a new object is created in it. The colours
// are computed next, and the objects that depend on them come last.
void CZUVIVisualManagerXP::OnUpdateSystemColors()
{
    CZUVIVisualManager::OnUpdateSystemColors();
    DeleteColorObjects();
    if (IsRichColor())
        BuildRichColors();
    else
        BuildPlainColors();
    m_clrPressedButtonBorder = kNoColor;
    // This pen and the bar shadow brush are not in DeleteColorObjects, so each is deleted right
    // before it is made again. The pen has to wait until m_clrHighlightBorder has been set above.
    m_penHighlightBorder.DeleteObject();
    m_penHighlightBorder.CreatePen(PS_SOLID, 1, m_clrHighlightBorder);
    m_clrTaskHotText = ZUVIGlobalData.hotLightColor;
    m_clrMenuSeparator = kNoColor;
    m_clrDockingBarScrollButtonBorder = ZUVIGlobalData.barShadowColor;
    // the dialog header of this family is the bar shadow
    m_brBarShadow.DeleteObject();
    m_brBarShadow.CreateSolidBrush(ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManagerXP::BuildRichColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF base = GetThemeBaseColor();
    const COLORREF face = g.barFaceColor;
    // The menu background must be set first, as the highlight and checked tints below are mixed
    // from it.
    m_clrMenuBkgnd = MixChannels(base, 219, face, 36);
    const COLORREF clrTabBack = TabBackFromFace(face);
    m_clrBarBkgnd = MixChannels(face, 215, base, 40);
    m_clrMenuImageMargin = CZUVIDrawManager::ScaleColor(m_clrBarBkgnd, 94);
    m_clrInactiveTabText = CZUVIDrawManager::ScaleColor(face, 55);

    const COLORREF hl = g.highlightColor;
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(hl, &hue, &saturation, &lightness);
    // About 70 percent menu background and 30 percent highlight. With a menu background of 252 in
    // each channel and a highlight of RGB(0, 120, 215), this gives RGB(175, 212, 240).
    const COLORREF mix = MixChannels(m_clrMenuBkgnd, 178, hl, 77);
    if (lightness > 0.8)
    {
        // a very light highlight gives too faint a tint: darker fills and a darker frame
        m_clrHighlight = CZUVIDrawManager::ScaleColor(mix, 91);
        m_clrHighlightDn = CZUVIDrawManager::ScaleColor(mix, 98);
        m_clrHighlightBorder = CZUVIDrawManager::ScaleColor(hl, 84);
    }
    else
    {
        // The order counts here: the pressed tint is derived from the hot one just set, whereas
        // the light branch takes both from the mix.
        m_clrHighlight = CZUVIDrawManager::ScaleColor(mix, 102);
        m_clrHighlightDn = CZUVIDrawManager::ScaleColor(m_clrHighlight, 87);
        m_clrHighlightBorder = hl;
    }
    // One part highlight to five parts menu background, so checked items look paler than hot ones.
    // With the same 252 and RGB(0, 120, 215), the mix is RGB(210, 230, 245).
    m_clrHighlightChecked = CZUVIDrawManager::ScaleColor(RGB((GetRValue(hl) + 5 * GetRValue(m_clrMenuBkgnd)) / 6,
                                                             (GetGValue(hl) + 5 * GetGValue(m_clrMenuBkgnd)) / 6,
                                                             (GetBValue(hl) + 5 * GetBValue(m_clrMenuBkgnd)) / 6),
                                                         100);

    m_clrSeparator = CZUVIDrawManager::ScaleColorChannels(face, 0.86, 0.86, 0.86);
    m_clrPaneBorder = g.barShadowColor;
    m_clrMenuBorder = CZUVIDrawManager::ScaleColor(face, 55);
    m_clrGripper = CZUVIDrawManager::ScaleColor(g.barShadowColor, 110);
    m_clrDockingBarScrollButton = CZUVIDrawManager::ScaleColor(face, 91);
    // Must come after the colour members it reads are set. The tab background is passed in because
    // no colour member keeps it.
    CreateColorObjects(clrTabBack);
    m_brFloatToolBarBorder.CreateSolidBrush(CZUVIDrawManager::ScaleColorChannels(g.barShadowColor, 0.85, 0.85, 0.85));
}

// Uses system colours without mixing, for low colour depths and for high contrast.
void CZUVIVisualManagerXP::BuildPlainColors()
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL highContrast = g.IsHighContrastMode();
    m_clrMenuBkgnd = g.windowColor;
    m_clrBarBkgnd = g.buttonFaceColor;
    // In high contrast hot, pressed and checked share one fill. With few colours, hot and pressed
    // equal the bar background, so on a bar it is the frame that sets them apart.
    if (highContrast)
    {
        m_clrHighlight = m_clrHighlightDn = m_clrHighlightChecked = g.highlightColor;
        m_clrMenuImageMargin = g.buttonFaceColor;
    }
    else
    {
        m_clrHighlight = m_clrHighlightDn = g.buttonFaceColor;
        m_clrHighlightChecked = g.windowColor;
        m_clrMenuImageMargin = g.buttonLightColor;
    }
    m_clrInactiveTabText = g.buttonDarkShadowColor;
    m_clrSeparator = m_clrGripper = m_clrPaneBorder = g.buttonShadowColor;
    m_clrMenuBorder = g.buttonDarkShadowColor;
    // In high contrast the fill is already the highlight colour, and a frame in that colour would
    // disappear into it.
    m_clrHighlightBorder = highContrast ? g.buttonDarkShadowColor : g.highlightColor;
    m_clrDockingBarScrollButton = g.barFaceColor;
    CreateColorObjects(g.buttonFaceColor);
    m_brFloatToolBarBorder.CreateSolidBrush(g.buttonShadowColor);
}

// Expects the objects to be empty and the colour members to be final; OnUpdateSystemColors sees to
// the first by calling DeleteColorObjects.
void CZUVIVisualManagerXP::CreateColorObjects(COLORREF clrTabBack)
{
    m_brBarBkgnd.CreateSolidBrush(m_clrBarBkgnd);
    m_brMenuJoint.CreateSolidBrush(m_clrBarBkgnd);
    m_brMenuImageMargin.CreateSolidBrush(m_clrMenuImageMargin);
    m_brMenuBkgnd.CreateSolidBrush(m_clrMenuBkgnd);
    m_brHighlight.CreateSolidBrush(m_clrHighlight);
    m_brHighlightDn.CreateSolidBrush(m_clrHighlightDn);
    m_brHighlightChecked.CreateSolidBrush(m_clrHighlightChecked);
    m_brTabBack.CreateSolidBrush(clrTabBack);
    m_penSeparator.CreatePen(PS_SOLID, 1, m_clrSeparator);
}

// The gripper brushes hold no colour and stay.
void CZUVIVisualManagerXP::DeleteColorObjects()
{
    // An object added to CreateColorObjects must be added here as well, or the next colour change
    // would create it over a live one. The float toolbar border brush is listed too, though the
    // two build methods create it themselves. Deleting an empty object does nothing, which covers
    // the first call from the constructor.
    for (CGdiObject* object : std::initializer_list<CGdiObject*>{
             &m_brBarBkgnd, &m_brMenuJoint, &m_brMenuImageMargin, &m_brMenuBkgnd, &m_brHighlight, &m_brHighlightDn,
             &m_brHighlightChecked, &m_brFloatToolBarBorder, &m_penSeparator, &m_brTabBack})
        object->DeleteObject();
}

void CZUVIVisualManagerXP::CreateGripperBrush()
{
    static const BYTE kHorzRows[16] = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0};
    static const BYTE kVertRows[16] = {0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0};
    // Deleting first lets the method be called again without creating over live brushes.
    m_brGripperHorz.DeleteObject();
    m_brGripperVert.DeleteObject();
    CreatePatternBrush(m_brGripperHorz, kHorzRows);
    CreatePatternBrush(m_brGripperVert, kVertRows);
}

// Feeds both the rich colour mixes and GetWindowBkColor, so changing it shifts the menus, bars and
// highlights along with the window background.
COLORREF CZUVIVisualManagerXP::GetThemeBaseColor()
{
    return ZUVIGlobalData.windowColor;
}

void CZUVIVisualManagerXP::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton*)
{
    // A missing brush, or one with no GDI object yet, leaves the area unpainted.
    if (pBrush == nullptr || pBrush->GetSafeHandle() == nullptr)
        return;
    if (ThemeDraw::OnGlass())
    {
        // The glass path needs a colour where the caller has a brush, so the colour is read back
        // from it. That works for solid brushes, as lbColor carries no usable colour for a
        // pattern. The kNoColor argument leaves out the frame.
        LOGBRUSH logBrush{};
        pBrush->GetLogBrush(&logBrush);
        CZUVIDrawManager(*pDC).DrawRect(rect, logBrush.lbColor, kNoColor);
        return;
    }
    pDC->FillRect(rect, pBrush);
}

void CZUVIVisualManagerXP::OnDrawHighlightedFrame(CDC* pDC, int, CRect rect)
{
    pDC->FillRect(rect, &m_brBarBkgnd);
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

void CZUVIVisualManagerXP::DrawFrame(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, color);
    else
        pDC->Draw3dRect(rect, color, color);
}

void CZUVIVisualManagerXP::FillAndFrameHighlight(CDC* pDC, const CRect& rect, CBrush* pBrush)
{
    // The fill covers the whole rectangle, edges included, so the frame has to be drawn after it.
    // With a null brush the frame is still drawn.
    OnFillHighlightedArea(pDC, rect, pBrush, nullptr);
    DrawFrame(pDC, rect, m_clrHighlightBorder);
}

COLORREF CZUVIVisualManagerXP::GetSeparatorColor()
{
    return m_clrSeparator;
}

BOOL CZUVIVisualManagerXP::IsShadowHighlightedImage()
{
    return TRUE;
}

COLORREF CZUVIVisualManagerXP::GetMenuBkColor()
{
    return m_clrMenuBkgnd;
}

// The toolbar images derive the shadow of hot images from this: it follows the highlight tint.
COLORREF CZUVIVisualManagerXP::GetBarFaceColor()
{
    return m_clrHighlight;
}

COLORREF CZUVIVisualManagerXP::GetActiveCaptionGradientColor(BOOL bPressed)
{
    return bPressed ? m_clrHighlightDn : m_clrHighlight;
}

COLORREF CZUVIVisualManagerXP::GetWindowBkColor()
{
    return GetThemeBaseColor();
}

COLORREF CZUVIVisualManagerXP::GetSelectionBkColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManager::GetSelectionBkColor(pControl, bSelected);
    // Unselected rows use the plain window colour, not the theme's base colour.
    return bSelected ? m_clrHighlight : ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManagerXP::GetSelectionTextColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManager::GetSelectionTextColor(pControl, bSelected);
    if (!bSelected)
        return ZUVIGlobalData.windowTextColor;
    // The menu text rule asks for a button, so a temporary one stands in. Selected text in
    // controls then matches highlighted menu items.
    CZUVIToolbarMenuButton item;
    return GetHighlightedMenuItemTextColor(&item);
}

void CZUVIVisualManagerXP::GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder)
{
    clrBase = m_clrBarBkgnd;
    clrBorder = m_clrMenuBorder;
}

COLORREF CZUVIVisualManagerXP::GetPopupWindowBorderColor()
{
    return IsRichColor() ? m_clrMenuBorder : CZUVIVisualManager::GetPopupWindowBorderColor();
}

BOOL CZUVIVisualManagerXP::IsGridScrollBarThemed()
{
    return TRUE;
}

BOOL CZUVIVisualManagerXP::IsButtonTransparentBackground()
{
    return FALSE;
}

int CZUVIVisualManagerXP::GetMenuImageMargin()
{
    return ZUVIGlobalUtils.ScaleForDpi(3);
}

int CZUVIVisualManagerXP::GetSubMenuOffset()
{
    return 0;
}

BOOL CZUVIVisualManagerXP::IsCustomizeDialogOptionShown()
{
    return FALSE;
}
