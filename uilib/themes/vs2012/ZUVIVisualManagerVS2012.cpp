// The Visual Studio 2012 family's class-wide settings, its construction and the small palette-level
// services: dark-theme queries, navigation images, the default image, the MDI client and the window
// region.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

// Holds the settings shared by the whole theme family and the small decisions built on them:
// accent colours, dark-theme answers, navigation images, the default image and the window shape.
// Palette style and accents are static, so they outlive any one theme object and apply to the
// derived themes too. The constructor turns accent indexes into colours, and SetStyle rebuilds the
// running theme's colours when the style changes. Outside rich colour mode, most painting goes
// back to the 2010 theme.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2012, CZUVIVisualManagerVS2010)
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2013, CZUVIVisualManagerVS2012)
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2019, CZUVIVisualManagerVS2013)

CZUVIVisualManagerVS2012::PaletteStyle CZUVIVisualManagerVS2012::m_Style = CZUVIVisualManagerVS2012::Light;
COLORREF CZUVIVisualManagerVS2012::m_clrAccent = CZUVIVisualManagerVS2012::kDefaultAccent;
// Zero lies outside the accent table and so gives the default accent. INT_MAX would tell the
// constructor to leave m_clrAccent as it is.
int CZUVIVisualManagerVS2012::m_nAccentIndex = 0;
// INT_MAX means that no index is set, so the constructor does not touch m_clrCustomAccent.
int CZUVIVisualManagerVS2012::m_nCustomAccentIndex = INT_MAX;
// While this is kNoColor no custom accent exists. Any other value takes priority in
// GetAccentColor.
COLORREF CZUVIVisualManagerVS2012::m_clrCustomAccent = kNoColor;
COLORREF CZUVIVisualManagerVS2012::m_clrCustomFrame = kNoColor;
COLORREF CZUVIVisualManagerVS2012::m_clrCustomCaptionText = kNoColor;
COLORREF CZUVIVisualManagerVS2012::m_clrCustomInactiveCaptionText = kNoColor;
BOOL CZUVIVisualManagerVS2012::m_bAutoRecolorImages = FALSE;
BOOL CZUVIVisualManagerVS2012::m_bFlatSliders = FALSE;

namespace
{
// Accent indexes count from 1, so index 1 is the first entry here. Reordering the entries would
// change what a stored index means.
constexpr COLORREF kAccentTable[] = {RGB(160, 80, 0),  RGB(51, 153, 51), RGB(137, 164, 48),
                                     RGB(216, 0, 115), RGB(247, 99, 12), RGB(230, 113, 184),
                                     RGB(162, 0, 255), RGB(229, 20, 0),  RGB(3, 131, 135)};

// The blue of the flat navigation images that an accent colour replaces.
constexpr COLORREF kNavigationImageBlue = RGB(3, 132, 194);

// The glyph variants the rebuild recolours; the destructor gives them back their own colours.
constexpr int kRecoloredGlyphVariants[] = {CZUVIMenuGlyphSet::White, CZUVIMenuGlyphSet::Plain, CZUVIMenuGlyphSet::Gray,
                                           CZUVIMenuGlyphSet::Black};
}  // namespace

CZUVIVisualManagerVS2012::CZUVIVisualManagerVS2012(BOOL bTemporary) : CZUVIVisualManagerVS2010(bTemporary)
{
    // The qualified name makes plain that this class's version runs. Overrides in derived themes
    // cannot run yet, because their part of the object is not constructed.
    CZUVIVisualManagerVS2012::OnUpdateSystemColors();
    m_bConnectMenuToParent = TRUE;
    m_bRibbonCheckedFrame = TRUE;
    // The accent from the table is applied by the next rebuild, which the theme switch runs.
    if (m_nAccentIndex != INT_MAX)
        m_clrAccent = AccentFromIndex(m_nAccentIndex);
    // This has to follow the accent lookup above, since it classifies the colour that was just
    // set.
    m_bIsAccentLight = !CZUVIDrawManager::IsDarkColor(m_clrAccent);
    if (m_nCustomAccentIndex != INT_MAX)
        m_clrCustomAccent = AccentFromIndex(m_nCustomAccentIndex);
}

CZUVIVisualManagerVS2012::~CZUVIVisualManagerVS2012()
{
    // The glyph set is changed through static calls, so the recolouring would otherwise outlast
    // this theme object.
    for (int nVariant : kRecoloredGlyphVariants)
        CZUVIMenuGlyphSet::Recolor(nVariant, kNoColor);
}

// Stores the style even when another theme is current, so a theme of this family created later
// picks it up. If the current manager is of this class or derived from it, its colours are rebuilt
// at once.
void CZUVIVisualManagerVS2012::SetStyle(PaletteStyle style)
{
    m_Style = style;
    if (auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2012, CZUVIVisualManager::GetCurrentManager()))
        pTheme->OnUpdateSystemColors();
}

// Maps an index to a colour: 1 gives RGB(160, 80, 0) and 9 gives RGB(3, 131, 135), while 0 or 10
// falls through to the default. Index -1 asks the system for its colorization colour and also ends
// at the default when there is none.
COLORREF CZUVIVisualManagerVS2012::AccentFromIndex(int nIndex)
{
    if (nIndex >= 1 && nIndex <= int(std::size(kAccentTable)))
        return kAccentTable[nIndex - 1];
    if (nIndex == -1)
    {
        const COLORREF colorization = ZUVIGlobalData.ReadColorizationColor();
        if (colorization != kNoColor)
            return colorization;
    }
    return kDefaultAccent;
}

COLORREF CZUVIVisualManagerVS2012::GetAccentTextColor() const
{
    return m_bIsAccentLight ? RGB(10, 10, 10) : RGB(255, 255, 255);
}

BOOL CZUVIVisualManagerVS2012::IsDarkTheme()
{
    return m_Style == Dark;
}

BOOL CZUVIVisualManagerVS2012::IsAccentColorUsed()
{
    // A custom accent counts as used even without rich colours, while the built-in accent needs
    // them.
    return IsRich() || m_clrCustomAccent != kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetAccentColor()
{
    return m_clrCustomAccent != kNoColor ? m_clrCustomAccent : m_clrAccent;
}

BOOL CZUVIVisualManagerVS2012::IsDarkBackgroundStyle()
{
    if (m_clrCustomAccent != kNoColor)
    {
        // Black is answered directly, without the conversion to HSL.
        if (m_clrCustomAccent == 0)
            return TRUE;
        double hue = 0, saturation = 0, lightness = 0;
        CZUVIDrawManager::RGBToHSL(m_clrCustomAccent, &hue, &saturation, &lightness);
        // Lightness is the mean of the largest and smallest channel. RGB(230, 113, 184) gives
        // about 0.67 and counts as dark, while RGB(200, 200, 200) gives about 0.78 and does not.
        return lightness < 0.7;
    }
    return IsRich() && !m_bIsAccentLight;
}

BOOL CZUVIVisualManagerVS2012::IsImageAutoRecolor()
{
    // The setting alone is not enough: palette displays of 8 bits or fewer and the black
    // high-contrast scheme keep the images unchanged.
    return m_bAutoRecolorImages && ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.isHighContrastBlack;
}

BOOL CZUVIVisualManagerVS2012::IsOwnerDrawCaption()
{
    // In a remote session the caption is not owner-drawn, even with rich colours.
    return IsRich() && !ZUVIGlobalData.isRemoteSession;
}

BOOL CZUVIVisualManagerVS2012::IsGridHeaderFlat()
{
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::IsRibbonColoredCaption()
{
    return FALSE;
}

BOOL CZUVIVisualManagerVS2012::IsRibbonMainPanelFramed()
{
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::GetCaptionTextColorOverride(CZUVIRibbonBar*)
{
    return kNoColor;
}

UINT CZUVIVisualManagerVS2012::GetNavigationButtonsImageId(BOOL bLarge)
{
    return bLarge ? 17286 : 17284;
}

UINT CZUVIVisualManagerVS2012::GetNavigationFrameImageId(BOOL bLarge)
{
    return bLarge ? 17287 : 17285;
}

int CZUVIVisualManagerVS2012::GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetNavigationButtonImageIndex(bHot, bDisabled);
    // Disabled is tested before hot, so a disabled button never shows the hot image. Index 4
    // serves two purposes: disabled in the Dark style, normal in the others.
    if (bDisabled)
        return m_Style == Dark ? 4 : 2;
    if (bHot)
        return 5;
    return m_Style == Dark ? 3 : 4;
}

BOOL CZUVIVisualManagerVS2012::OnLoadNavigationImages(CZUVIToolBarImages& buttonImages, CZUVIToolBarImages& frameImages)
{
    if (!IsRich())
        return FALSE;
    // Index 0 stands for the default accent, for which the images keep their own blue. Any other
    // index, INT_MAX included, maps that blue to m_clrAccent.
    if (m_nAccentIndex != 0)
    {
        buttonImages.MapColor(kNavigationImageBlue, m_clrAccent);
        if (frameImages.GetCount() > 0)
            frameImages.MapColor(kNavigationImageBlue, m_clrAccent);
    }
    return TRUE;
}

void CZUVIVisualManagerVS2012::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawDefaultImage(pDC, rect, bDisabled);
        return;
    }
    const int nRadius = ZUVIGlobalUtils.ScaleForDpi(6);
    const CPoint center = rect.CenterPoint();
    // The disc is placed around the centre of rect, and its size does not depend on rect. With a
    // scaled radius of 6 and a centre at (50, 50), it spans 44 to 56 in both directions.
    CRect disc(center.x - nRadius, center.y - nRadius, center.x + nRadius, center.y + nRadius);
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(disc, bDisabled ? ZUVIGlobalData.grayTextColor : RGB(207, 224, 219),
                   bDisabled ? ZUVIGlobalData.buttonShadowColor : RGB(126, 172, 157));
    // A second ring without a fill goes one pixel inside the first, so the disc drawn before it
    // stays visible within.
    disc.DeflateRect(1, 1);
    dm.DrawEllipse(disc, kNoColor, bDisabled ? RGB(192, 192, 192) : RGB(244, 248, 246));
}

BOOL CZUVIVisualManagerVS2012::OnEraseMDIClientArea(CDC* pDC, CRect rect)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // The Blue style keeps the inherited client background. The other styles use the flat bar face
    // brush, and only if the main window is an MDI frame.
    if (!IsRich() || m_Style == Blue || pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return CZUVIVisualManagerVS2010::OnEraseMDIClientArea(pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnSetWindowRegion(pWnd, nWidth, nHeight);
    // FALSE reports that no region was set, which is the answer for a missing window and for the
    // ribbon bar.
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
        return FALSE;
    // A maximized window has its region removed, so a shape left from its normal size cannot clip
    // it.
    if (pWnd->IsZoomed())
    {
        pWnd->SetWindowRgn(nullptr, TRUE);
        return TRUE;
    }
    // Ownership matters here: the local object would delete the region when it goes out of scope,
    // so the handle is detached before the window takes it. If creation fails, nothing has been
    // handed over and FALSE is returned.
    CRgn region;
    // A GDI rectangle region leaves out its right and bottom edges, and the extra pixel each way
    // keeps the whole window inside.
    if (!region.CreateRectRgn(0, 0, nWidth + 1, nHeight + 1))
        return FALSE;
    // the window owns the region from here on
    pWnd->SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::Darker(COLORREF color, double ratio)
{
    return CZUVIDrawManager::ColorMakeDarker(color, ratio);
}

COLORREF CZUVIVisualManagerVS2012::Lighter(COLORREF color, double ratio)
{
    return CZUVIDrawManager::ColorMakeLighter(color, ratio);
}

COLORREF CZUVIVisualManagerVS2012::Lightness(COLORREF color, double lightness)
{
    return CZUVIDrawManager::SetColorLightness(color, lightness);
}

COLORREF CZUVIVisualManagerVS2012::Scale(COLORREF color, int percentage)
{
    return CZUVIDrawManager::ScaleColor(color, percentage);
}

COLORREF CZUVIVisualManagerVS2012::Mix(COLORREF color, COLORREF other)
{
    return CZUVIDrawManager::MixColorsWeighted(color, other, 1.0, 3, 1);
}

COLORREF CZUVIVisualManagerVS2012::Contrast(COLORREF color)
{
    return CZUVIDrawManager::GetContrastColor(color, kNoColor);
}

// The integer argument is unnamed and ignored; only bStrong decides, choosing a scale of 85 or 95.
COLORREF DarkenColorPercent(COLORREF color, int, BOOL bStrong)
{
    return CZUVIDrawManager::ScaleColor(color, bStrong ? 85 : 95);
}

// The base constructor does all the work, including its own OnUpdateSystemColors. Any override in
// a more derived theme takes effect only with the next rebuild after construction.
CZUVIVisualManagerVS2013::CZUVIVisualManagerVS2013(BOOL bTemporary) : CZUVIVisualManagerVS2012(bTemporary) {}

CZUVIVisualManagerVS2013::~CZUVIVisualManagerVS2013() = default;

CZUVIVisualManagerVS2019::CZUVIVisualManagerVS2019(BOOL bTemporary) : CZUVIVisualManagerVS2013(bTemporary) {}

CZUVIVisualManagerVS2019::~CZUVIVisualManagerVS2019() = default;

COLORREF CZUVIVisualManagerVS2019::GetAccentColor()
{
    // In the Blue style a fixed colour replaces the accent, even one chosen by index, but a custom
    // accent still wins. Code that reads m_clrAccent directly, such as OnLoadNavigationImages
    // above, does not see this replacement.
    if (IsRich() && m_Style == Blue && m_clrCustomAccent == kNoColor)
        return RGB(64, 80, 141);
    return CZUVIVisualManagerVS2012::GetAccentColor();
}
