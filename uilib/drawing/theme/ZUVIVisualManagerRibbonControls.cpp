// The base look of ribbon context captions, status-bar panes, sliders, progress, key tips, check marks, metrics, backstage colours and caption MDI tabs.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vssym32.h>

namespace
{
// DT_NOPREFIX draws an ampersand in a caption as it is instead of underlining the next letter, and
// DT_END_ELLIPSIS shortens text that is too wide for its rectangle.
constexpr UINT kRibbonControlsCaptionText = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr DWORD kRibbonControlsSliderVertical = 0x2;
constexpr DWORD kRibbonControlsSliderTicksLeft = 0x4;
constexpr DWORD kRibbonControlsSliderTicksBoth = 0x8;
// Cells 0 to 2 are the minus button and cells 3 to 5 the plus button, each in the order normal,
// highlighted, pressed. RenderZoomButtonImages fills the strip in this order and
// OnDrawSliderZoomButton indexes it, so both must change together.
constexpr int kZoomButtonCells = 6;

// Both values are laid out as a 32-bit DIB pixel reads in memory, with alpha in the top byte, then
// red, green and blue. A COLORREF keeps red in the lowest byte, so the two can't be exchanged
// without swapping channels.
constexpr DWORD kOpaqueBlack = 0xFF000000;
constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;

// A drawing over an opaque background of one colour, in a new 32-bit strip; null on failure.
HBITMAP RenderOverBackground(CZUVIGraphicsManager& manager, SIZE size, DWORD background,
                             const std::function<void()>& draw)
{
    // The bits pointer gives direct access to the pixels, so the background is written without a
    // drawing call. The caller owns the returned bitmap and must delete it or hand it on.
    void* bits = nullptr;
    HBITMAP strip = CZUVIDrawManager::CreateBitmap32(size, &bits);
    if (strip == nullptr)
        return nullptr;
    std::fill_n(static_cast<DWORD*>(bits), size.cx * size.cy, background);
    CZUVIBitmapDC dc(strip);
    manager.BindDC(&dc.Cdc(), CRect(0, 0, size.cx, size.cy));
    // The background value is split into channels before it reaches RGB(), because the pixel has
    // red in bits 16 to 23 while a COLORREF has it in bits 0 to 7.
    if (manager.BeginDraw())
    {
        // Direct2D's DC target hands its whole surface over at the end: it starts as the background.
        manager.Clear(CZUVIColor(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF)));
        draw();
        manager.EndDraw();
    }
    // The manager is unbound while the local DC still exists. The GdiFlush after it completes
    // batched GDI work, which must be done before TakeAlphaFromBackgrounds reads the pixels
    // straight from memory.
    manager.BindDCEx(nullptr, FALSE);
    ::GdiFlush();
    return strip;
}

// What the white background shows through the same drawing is its transparency: the drawing over
// black becomes premultiplied with that alpha. It holds whichever back-end drew, also one that
// leaves the alpha bytes unset as GDI does.
BOOL TakeAlphaFromBackgrounds(HBITMAP overBlack, HBITMAP overWhite)
{
    // GetObjectW fills bmBits only for a DIB section. A device-dependent bitmap has no directly
    // readable pixels, so it ends in FALSE here with nothing changed.
    BITMAP black{};
    BITMAP white{};
    if (::GetObjectW(overBlack, sizeof(black), &black) == 0 || ::GetObjectW(overWhite, sizeof(white), &white) == 0 ||
        black.bmBits == nullptr || white.bmBits == nullptr)
        return FALSE;
    // The black strip is rewritten in place while the white one is only read. The loop takes its
    // size from the black strip alone, so both must have equal dimensions; 32-bit rows have no
    // padding, which lets one index run over the whole image.
    auto* pixel = static_cast<BYTE*>(black.bmBits);
    const auto* shown = static_cast<const BYTE*>(white.bmBits);
    for (LONG i = 0; i < black.bmWidth * black.bmHeight; ++i, pixel += 4, shown += 4)
    {
        // A pixel with alpha a shows its premultiplied colour over black, and that colour plus 255
        // - a over white. For example, 100 over black and 227 over white differ by 127, so alpha
        // is 255 - 127 = 128. Equal values in both strips mean an opaque pixel, and a difference
        // of 255 an empty one.
        int through = 0;
        for (int channel = 0; channel < 3; ++channel)
            through = std::max(through, shown[channel] - pixel[channel]);
        const BYTE alpha = BYTE(255 - std::clamp(through, 0, 255));
        // A premultiplied channel may not exceed its alpha, or blending could overflow. Rounding
        // can break that by a step: a channel of 129 with alpha 128 is cut to 128.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::min(pixel[channel], alpha);
        pixel[3] = alpha;
    }
    return TRUE;
}

// One zoom-button face centred at (x, y): a shaded disc, the minus bar (and the plus bar), the rim.
void DrawZoomButtonFace(CZUVIGraphicsManager& manager, double x, double y, int g, BOOL bPlus, BOOL bPressed,
                        COLORREF clrPen, COLORREF clrBrush)
{
    // The disc is filled with a gradient between a slightly darker and a much paler shade of the
    // one brush colour, and the pressed state changes only the gradient type. The minus and plus
    // faces thus share everything but the vertical bar.
    CZUVIColor dark(clrBrush);
    dark.MakeDarker(.2);
    CZUVIColor pale(clrBrush);
    pale.MakePale(.97);
    CZUVIBrush fill(dark, pale, bPressed ? 15 : 12);
    CZUVIBrush pen{CZUVIColor(clrPen)};
    // The extra half pixel makes the disc as wide as its cell: with g = 7 the radius is 7.5 and
    // the diameter 15, which is 2 * g + 1.
    const CZUVIEllipse disc(CZUVIPoint(x, y), g + .5, g + .5);
    manager.FillEllipse(disc, fill);
    // Dividing by 2. keeps the fraction, so with g = 7 the bar reaches 3.5 to each side of the
    // centre. Integer division would give 3 and a shorter bar.
    manager.DrawLineCoords(x - g / 2., y, x + g / 2., y, pen, 2.);
    if (bPlus)
        manager.DrawLineCoords(x, y - g / 2., x, y + g / 2., pen, 2.);
    manager.DrawEllipse(disc, pen);
}

// A missing button counts as enabled, so callers may pass null and get the glyph at full strength.
BOOL RibbonControlsIsDisabled(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
}

// The vertical style bit alone isn't enough: a slider whose text stands right of the image is
// drawn as horizontal even with the bit set. The track and the thumb both ask here, so they agree
// on the direction.
BOOL RibbonControlsSliderVertical(const CZUVIRibbonSlider& slider)
{
    return (slider.GetStyle() & kRibbonControlsSliderVertical) != 0 && !slider.IsTextRightOfImage();
}

// Lighter than a dark accent and darker than a light one; a pressed tab one step further.
COLORREF RibbonControlsAccentTabShade(COLORREF clrAccent, BOOL bPressed)
{
    // Darkness is judged on the accent, not on the shade made from it. The pressed step below
    // therefore moves the same way as the first one, even if the first step carried the colour
    // across the light and dark boundary. A black accent has no channel to scale up, so it gets a
    // fixed dark grey.
    const BOOL bDark = CZUVIDrawManager::IsDarkColor(clrAccent);
    const COLORREF clrTab =
        clrAccent == 0 ? RGB(26, 26, 26) : CZUVIDrawManager::ScaleColor(clrAccent, bDark ? 124 : 90);
    if (!bPressed)
        return clrTab;
    return bDark ? CZUVIDrawManager::ColorMakeLighter(clrTab, .1) : CZUVIDrawManager::ColorMakeDarker(clrTab, .1);
}

// The caption-tab glyphs (plus, chevron, dots, lines), scaled for the screen: in the bar text colour
// for light faces, and an inverted copy for dark ones.
void RibbonControlsLoadCaptionGlyphs(CZUVIVisualManager& theme)
{
    CZUVILocalResource resources;
    // Both lists are created before anything is loaded. If loading fails they stay empty but not
    // null, so RibbonControlsDrawCaptionGlyph can still dereference either one and doesn't try the
    // load again while they exist.
    theme.m_pRibbonCaptionGlyphs = std::make_unique<CZUVIToolBarImages>();
    theme.m_pRibbonCaptionGlyphsInverted = std::make_unique<CZUVIToolBarImages>();
    CZUVIToolBarImages& glyphs = *theme.m_pRibbonCaptionGlyphs;
    glyphs.SetImageSize(CSize(16, 16));
    if (!glyphs.Load(IDB_ZUVI_CAPTION_GLYPHS))
        return;
    // The order matters: scaling comes before the copy so that both lists have the same image
    // size, and the copy comes before the recolouring so that the inversion starts from the
    // glyphs' own colours.
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(glyphs);
    glyphs.CopyTo(*theme.m_pRibbonCaptionGlyphsInverted);
    theme.m_pRibbonCaptionGlyphsInverted->InvertImages();
    // Black in the normal list becomes the bar text colour. A light bar text colour is skipped,
    // since this list serves dark text and light text is drawn from the inverted one.
    if (!CZUVIDrawManager::IsLightColor(ZUVIGlobalData.barTextColor))
        glyphs.MapColor(RGB(0, 0, 0), ZUVIGlobalData.barTextColor);
}

void RibbonControlsDrawCaptionGlyph(CZUVIVisualManager& theme, CDC* pDC, CRect rect, int nIndex, BOOL bDisabled,
                                    COLORREF clrText)
{
    // The glyphs are loaded on first use and kept in the theme object, so later calls only choose
    // a list and draw.
    if (theme.m_pRibbonCaptionGlyphs == nullptr)
        RibbonControlsLoadCaptionGlyphs(theme);
    // The choice follows the text colour given by the caller: light text takes the inverted
    // glyphs, dark text the normal ones. The black high contrast scheme forces the inverted list
    // whatever colour was passed.
    const BOOL bLightText = ZUVIGlobalData.isHighContrastBlack || CZUVIDrawManager::IsLightColor(clrText);
    CZUVIToolBarImages& glyphs = bLightText ? *theme.m_pRibbonCaptionGlyphsInverted : *theme.m_pRibbonCaptionGlyphs;
    // The glow has to be painted first, because it would cover the glyph if it came after. A
    // disabled glyph is then drawn at about half opacity, 127 of 255.
    if (ThemeDraw::OnGlass())
        theme.OnDrawTextGlow(pDC, rect);
    glyphs.Draw(pDC, rect, nIndex, 1, 1, RECT{0, 0, 0, 0}, bDisabled ? 127 : 255);
}
}  // namespace

// Each context colour has a soft shade for normal screens and a pure one for screens of 8 bits per
// pixel or fewer and for high contrast, where soft shades may not be shown faithfully.
COLORREF CZUVIVisualManager::GetRibbonContextColor(int nContextColour)
{
    struct ContextColour
    {
        COLORREF soft;
        COLORREF plain;
    };
    static const ContextColour colours[] = {
        {RGB(255, 160, 160), RGB(255, 0, 0)},   {RGB(239, 189, 55), RGB(255, 128, 0)},
        {RGB(253, 229, 27), RGB(255, 255, 0)},  {RGB(113, 190, 89), RGB(0, 255, 0)},
        {RGB(128, 181, 196), RGB(0, 0, 255)},   {RGB(114, 163, 224), RGB(0, 0, 128)},
        {RGB(214, 178, 209), RGB(255, 0, 255)},
    };
    // The index counts from 1, so 1 is the red pair and 7 the magenta one. Both 0 and 8 give
    // kNoColor, which OnDrawRibbonContextCaption takes as a sign to paint nothing.
    if (nContextColour < 1 || nContextColour > int(std::size(colours)))
        return kNoColor;
    const ContextColour& c = colours[nContextColour - 1];
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode() ? c.soft : c.plain;
}

// Paints the coloured band behind a context caption and returns the colour for its text, which is
// the bar text colour on each path. The text itself is drawn separately by
// OnDrawRibbonContextCaptionText.
COLORREF CZUVIVisualManager::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonContextCaption& caption = ThemeDraw::StateOf(pContextCaption);
    const COLORREF clrContext = GetRibbonContextColor(caption.GetContextColor());
    if (clrContext == kNoColor)
        return g.barTextColor;
    CRect rect = caption.GetRect();
    // In high contrast the band isn't filled: two nested one-pixel frames make an outline two
    // pixels thick, and the text keeps its own background.
    if (g.IsHighContrastMode())
    {
        pDC->Draw3dRect(rect, clrContext, clrContext);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, clrContext, clrContext);
        return g.barTextColor;
    }
    if (ThemeDraw::OnGlass())
        rect.DeflateRect(0, 1);
    ThemeDraw::FillRect(pDC, rect, clrContext);

    const int nRightBorder = caption.GetRightBorderPosition();
    const CZUVIRibbonBar* pBar = caption.GetParentRibbonBar();
    // A right border position of zero or less means there is no group end to mark, and without a
    // bar there is no category area to draw in.
    if (nRightBorder > 0 && pBar != nullptr)
    {
        // Fading lines mark the context group's ends on the category below.
        const CRect area = pBar->GetActiveCategoryRect();
        // The lines stop two thirds of the way down: an area with top 100 and height 90 gives 100
        // + 180 / 3 = 160. Each one is a rectangle one pixel wide, which is why the right one
        // starts at the border minus 1.
        const int nBottom = area.top + area.Height() * 2 / 3;
        CZUVIDrawManager dm(*pDC);
        for (const int x : {int(area.left), nRightBorder - 1})
            dm.FillGradient(CRect(x, area.top, x + 1, nBottom), g.barFaceColor, g.barShadowColor, FALSE);
    }
    return g.barTextColor;
}

int CZUVIVisualManager::OnDrawRibbonContextCaptionText(CDC* pDC, CZUVIRibbonContextCaption*, const CString& text,
                                                       CRect rect, BOOL bGlass, BOOL bGlow)
{
    // The text comes in as a const reference, so a copy is made for the upper-case form that flat
    // ribbon buttons call for.
    CString caption = text;
    if (IsRibbonButtonFlat())
        caption.MakeUpper();
    if (!bGlass)
        return pDC->DrawText(caption, rect, kRibbonControlsCaptionText);
    // Only a requested glow on a system before Windows 7 passes size 0 with white. Each other
    // combination, including no requested glow at all, passes 10 with no colour.
    const BOOL bSystemGlow = !bGlow || ZUVIGlobalData.isWin7OrLater;
    return OnDrawTextOnGlass(pDC, caption, rect, kRibbonControlsCaptionText, bSystemGlow ? 10 : 0,
                             bSystemGlow ? kNoColor : RGB(255, 255, 255));
}

COLORREF CZUVIVisualManager::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar*, CZUVIStatusBarPaneInfo* pPane)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIStatusBarPaneInfo& pane = ThemeDraw::StateOf(pPane);
    // Only a highlighted pane gets a frame, so a pressed pane that isn't highlighted stays flat.
    // Swapping the two edge colours is what turns the raised look into a sunken one.
    if (pane.bHighlighted)
    {
        CRect rect = pane.rect;
        rect.DeflateRect(1, 1);
        if (pane.bPressed)
            pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
        else
            pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    return g.IsHighContrastMode() ? g.windowTextColor : kNoColor;
}

// Sets both colours on each path, so callers needn't rely on what they put in. A disabled slider
// takes the ordinary branch even in high contrast and is marked by its paler pen.
void CZUVIVisualManager::GetRibbonSliderColors(CZUVISliderCtrl*, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                                               COLORREF& clrPen, COLORREF& clrBrush)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    if (!g.IsHighContrastMode() || bDisabled)
    {
        clrPen = bDisabled ? g.barShadowColor : g.barDarkShadowColor;
        // The shadow colour needs both flags. Pressed without highlighted falls through to the
        // face colour here, while in the high contrast branch either flag is enough for the
        // highlight colour.
        if (bHighlighted && bPressed)
            clrBrush = g.barShadowColor;
        else
            clrBrush = bHighlighted ? g.barHighlightColor : g.barFaceColor;
        return;
    }
    clrBrush = bHighlighted || bPressed ? g.highlightColor : g.windowColor;
    clrPen = CZUVIDrawManager::GetContrastColor(clrBrush, kNoColor);
}

// Draws all six button faces over black and again over white, then works out their alpha from the
// difference. Returns null if an instance, a bitmap or the attaching fails, and the caller then
// draws with GDI instead.
std::unique_ptr<CZUVIToolBarImages> CZUVIVisualManager::RenderZoomButtonImages(CZUVISliderCtrl* pSlider, int g)
{
    std::unique_ptr<CZUVIGraphicsManager> pManager(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (pManager == nullptr)
        return nullptr;
    // The odd size gives each cell a middle pixel: g = 7 makes cells of 15 by 15 and a strip of 90
    // by 15.
    const SIZE cellSize{2 * g + 1, 2 * g + 1};
    // One lambda serves both passes, because the alpha calculation holds only if the two strips
    // differ in nothing but their background.
    const auto drawFaces = [&]
    {
        for (int cell = 0; cell < kZoomButtonCells; ++cell)
        {
            COLORREF clrPen = kNoColor;
            COLORREF clrBrush = kNoColor;
            // The remainder by 3 selects the state and the half of the strip selects the sign, so
            // cell 4 is the highlighted plus. With g = 7 its centre lies at 4 * 15 + 7 + .5 =
            // 67.5, the middle of pixels 60 to 74.
            GetRibbonSliderColors(pSlider, cell % 3 == 1, cell % 3 == 2, FALSE, clrPen, clrBrush);
            DrawZoomButtonFace(*pManager, cell * cellSize.cx + g + .5, g + .5, g, cell >= 3, cell % 3 == 2, clrPen,
                               clrBrush);
        }
    };
    const SIZE stripSize{kZoomButtonCells * cellSize.cx, cellSize.cy};
    HBITMAP strip = RenderOverBackground(*pManager, stripSize, kOpaqueBlack, drawFaces);
    HBITMAP overWhite = RenderOverBackground(*pManager, stripSize, kOpaqueWhite, drawFaces);
    auto pImages = std::make_unique<CZUVIToolBarImages>();
    // The tests run from left to right, so the strip is attached only once its alpha has been
    // written. After a successful attach the image list has the bitmap, and this function must not
    // delete it.
    const BOOL bMade = strip != nullptr && overWhite != nullptr && TakeAlphaFromBackgrounds(strip, overWhite) &&
                       pImages->AttachBitmap(strip, cellSize);
    // The white strip is needed only for the comparison and is deleted whether or not that worked.
    if (overWhite != nullptr)
        ::DeleteObject(overWhite);
    if (bMade)
        return pImages;
    // Reaching this point means the strip wasn't attached, so it still belongs to this function.
    if (strip != nullptr)
        ::DeleteObject(strip);
    return nullptr;
}

void CZUVIVisualManager::OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus,
                                                BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    const int g = ZUVIGlobalUtils.ScaleForDpi(7);
    const CPoint c = rect.CenterPoint();
    // The rectangle is 2 * g + 1 wide and high, the same as a rendered cell, so an image made with
    // this g needs no stretching.
    const CRect circle(c.x - g, c.y - g, c.x + g + 1, c.y + g + 1);
    // The strip is made on first use and kept with the colours and size of that moment. If
    // rendering fails the pointer stays null, so this call draws with GDI and the next one tries
    // again.
    if (m_pZoomButtonImages == nullptr && ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode())
        m_pZoomButtonImages = RenderZoomButtonImages(pSlider, g);
    // Pressed outranks highlighted, and plus adds 3: a highlighted plus button is 1 + 3 = 4. There
    // is no disabled cell, so the disabled look comes from drawing the image at 127 of 255.
    const int cell = (bPressed ? 2 : bHighlighted ? 1 : 0) + (bMinus ? 0 : 3);
    if (m_pZoomButtonImages != nullptr &&
        m_pZoomButtonImages->Draw(pDC, circle, cell, 0, 0, RECT{0, 0, 0, 0}, BYTE(bDisabled ? 127 : 255)))
        return;

    COLORREF clrPen = kNoColor;
    COLORREF clrBrush = kNoColor;
    // This path serves low colour depths, high contrast and a failed image. It asks for the
    // colours with the real flags, including the disabled one, which the rendered cells leave out.
    GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);

    CZUVIDrawManager(*pDC).DrawEllipse(circle, clrBrush, clrPen);
    // The bars are placed for a pen two pixels wide. With g = 7 the minus runs from c.x - 4 to c.x
    // + 4, and the plus adds a bar from c.y - 3 to c.y + 4.
    const CPoint minusFrom(c.x - g / 2 - 1, c.y + 1);
    const CPoint minusTo(c.x - g / 2 + g, c.y + 1);
    const CPoint plusFrom(c.x + 1, c.y - g / 2);
    const CPoint plusTo(c.x + 1, c.y - g / 2 + g);
    ThemeDraw::DrawLine(pDC, minusFrom, minusTo, clrPen, 2);
    if (!bMinus)
        ThemeDraw::DrawLine(pDC, plusFrom, plusTo, clrPen, 2);
}

void CZUVIVisualManager::OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect)
{
    // The direction is worked out here and handed over as a flag, because no slider object is
    // passed to the common track drawing.
    const BOOL bVertical = RibbonControlsSliderVertical(ThemeDraw::StateOf(pSlider));
    OnDrawSliderTrack(pDC, nullptr, bVertical, rect, ThemeDraw::OnGlass());
}

void CZUVIVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect thumbRect,
                                                 BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    const CZUVIRibbonSlider& slider = ThemeDraw::StateOf(pSlider);
    const DWORD dwStyle = slider.GetStyle();
    // The both-sides bit gives 3 whatever the other bit says. Otherwise the left bit gives 1, and
    // neither bit gives 2, so ticks on the second side are the default.
    const BOOL bBoth = (dwStyle & kRibbonControlsSliderTicksBoth) != 0;
    const BOOL bLeft = (dwStyle & kRibbonControlsSliderTicksLeft) != 0;
    // Bit 0x1: ticks on the first side, bit 0x2: on the second.
    const UINT nTickSides = (bBoth || bLeft ? 0x1 : 0) | (bBoth || !bLeft ? 0x2 : 0);
    OnDrawSliderThumb(pDC, nullptr, thumbRect, bHighlighted, bPressed, bDisabled, RibbonControlsSliderVertical(slider),
                      nTickSides, ThemeDraw::OnGlass());
}

void CZUVIVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar*, CRect rect, CRect filledRect, BOOL)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    if (!filledRect.IsRectEmpty())
    {
        // Shrinking the filled part by a pixel keeps it inside the frame, which is drawn
        // afterwards around the whole bar. Both rectangles are passed by value, so the caller's
        // copies don't change.
        filledRect.DeflateRect(1, 1);
        ThemeDraw::FillRect(pDC, filledRect, g.highlightColor);
    }
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, g.barShadowColor);
    else
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
}

void CZUVIVisualManager::OnFillRibbonBarExtra(CDC*, CRect) {}

void CZUVIVisualManager::OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnFillRibbonPanelMenuBarContent(CDC* pDC, CZUVIPopupMenuBar*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

int CZUVIVisualManager::GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar*)
{
    return m_nPopupMenuBorderSize;
}

void CZUVIVisualManager::OnDrawRibbonSeparator(CDC* pDC, int, CRect rect, BOOL)
{
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, ZUVIGlobalData.buttonShadowColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

BOOL CZUVIVisualManager::IsRibbonKeyTipLayered()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect, const CString& text)
{
    // The system tooltip colours are the starting values. They remain in use when no tooltip theme
    // is open or the colour function isn't available.
    COLORREF clrText = ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrDisabledText = ZUVIGlobalData.buttonShadowColor;
    COLORREF clrFrame = ::GetSysColor(COLOR_INFOTEXT);
    const HTHEME hTheme = GetThemeHandle(ThemeToolTip);
    if (hTheme != nullptr && m_pfnDrawThemeBackground != nullptr)
    {
        // The themed background is drawn two pixels larger on each side, so the theme's own edge
        // falls outside the key tip. The frame drawn at the end then marks the real rectangle.
        CRect back = rect;
        back.InflateRect(2, 2);
        m_pfnDrawThemeBackground(hTheme, pDC->GetSafeHdc(), 1, 0, &back, nullptr);
        if (m_pfnGetThemeColor != nullptr)
        {
            m_pfnGetThemeColor(hTheme, 1, 0, TMT_TEXTCOLOR, &clrText);
            m_pfnGetThemeColor(hTheme, 1, 0, TMT_TEXTSHADOWCOLOR, &clrDisabledText);
            m_pfnGetThemeColor(hTheme, 1, 0, TMT_EDGELIGHTCOLOR, &clrFrame);
        }
    }
    else
    {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    }

    CString keys = text;
    keys.MakeUpper();
    const BOOL bDisabled = pElement != nullptr && pElement->IsDisabled();
    CZUVITextColorSelector textColor(*pDC, bDisabled ? clrDisabledText : clrText);
    pDC->DrawText(keys, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

void CZUVIVisualManager::OnDrawRibbonCheckBoxOnList(CDC* pDC, CZUVIButton*, CRect rect)
{
    ThemeDraw::DrawGlyphWithShadow(pDC, CZUVIMenuGlyphSet::Check, rect, CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager::OnDrawRibbonRadioButtonOnList(CDC* pDC, CZUVIButton*, CRect rect)
{
    ThemeDraw::DrawGlyphWithShadow(pDC, CZUVIMenuGlyphSet::Radio, rect, CZUVIMenuGlyphSet::Plain);
}

COLORREF CZUVIVisualManager::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink)
{
    const CZUVIRibbonHyperlink& link = ThemeDraw::StateOf(pLink);
    // Disabled is tested first, so a disabled link under the mouse doesn't take the hover colour.
    if (link.IsDisabled())
        return GetDisabledTextColor();
    return link.IsHighlighted() ? ZUVIGlobalData.hotLightHoverColor : ZUVIGlobalData.hotLightColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditLabelColor(CZUVIBaseRibbonElement*)
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.barTextColor;
}

int CZUVIVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CZUVIRibbonPaletteButton* pPaletteButton, CWnd* pWnd,
                                                    COLORREF clrValue, CRect rect, BOOL bTopEdge, BOOL bBottomEdge,
                                                    BOOL bHighlighted, BOOL bChecked)
{
    const COLORREF clrLine = ZUVIGlobalData.buttonShadowColor;
    CRect colorRect = rect;
    colorRect.DeflateRect(1, 0);
    // The dither covers the whole box and the colour is drawn smaller on top, so the dither shows
    // as a margin. In a box of 20 by 20 the colour normally takes 18 by 20; here it shrinks to 16
    // by 16.
    if (bHighlighted || bChecked)
    {
        CZUVIToolBarImages::FillDitheredRect(pDC, rect);
        colorRect.DeflateRect(1, 2);
    }
    // A box without a colour is left unfilled, so the background, or the dither of a marked box,
    // shows through.
    if (clrValue != kNoColor)
        pDC->FillSolidRect(colorRect, clrValue);

    if (bTopEdge && bBottomEdge)
    {
        pDC->Draw3dRect(rect, clrLine, clrLine);
    }
    else
    {
        // Boxes of one column share their top and bottom edges with their neighbours.
        ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.left, rect.bottom), clrLine);
        ThemeDraw::DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom), clrLine);
        if (bTopEdge)
            ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrLine);
        if (bBottomEdge)
            ThemeDraw::DrawLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1), clrLine);
    }
    // The highlight or check frame comes last, since it runs along the same edges as the grid
    // lines and has to lie over them.
    OnDrawColorBox(pDC, pWnd, pPaletteButton, rect, bHighlighted, bChecked);
    return 0;
}

void CZUVIVisualManager::OnDrawColorBox(CDC* pDC, CWnd*, CZUVIBaseRibbonElement*, CRect rect, BOOL bHighlighted,
                                        BOOL bChecked)
{
    // Highlighted outranks checked: a box that is both looks raised, and only a checked box away
    // from the mouse looks sunken.
    if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    else if (bChecked)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

int CZUVIVisualManager::GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory)
{
    // Only the application menu's category, holding its one panel, sets the panel apart.
    const CZUVIRibbonMainPanel* pMainPanel = pCategory != nullptr ? pCategory->GetMainPanel() : nullptr;
    // A null category and a category without a main panel both end here with the ordinary margin
    // of 2.
    if (pMainPanel == nullptr)
        return 2;
    if (pMainPanel->IsBackstage())
        return 0;
    return pMainPanel->IsScenicLook() ? 2 : 4;
}

int CZUVIVisualManager::GetRibbonTabsSpacing()
{
    return 3;
}

BOOL CZUVIVisualManager::IsBarEmptyAreaCaption()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDarkBackgroundStyle()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDarkColorScheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonCaptionSupported()
{
    return TRUE;
}

int CZUVIVisualManager::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                        BOOL bMinimised)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonMinimizeButton& button = ThemeDraw::StateOf(pMinimizeButton);
    // Disabled comes first, then the white arrow for a dark scheme, except under the mouse or in a
    // high contrast scheme. IsDarkColorScheme returns FALSE in this class, so the white arrow
    // depends on a theme that answers otherwise.
    int nVariant = CZUVIMenuGlyphSet::Plain;
    if (button.IsDisabled())
        nVariant = CZUVIMenuGlyphSet::Silver;
    else if (!button.IsHighlighted() && IsDarkColorScheme() && !g.isHighContrastWhite && !g.isHighContrastBlack)
        nVariant = CZUVIMenuGlyphSet::White;
    return CZUVIMenuGlyphSet::Draw(pDC, bMinimised ? CZUVIMenuGlyphSet::ChevronDown : CZUVIMenuGlyphSet::ChevronUp,
                                   button.GetRect(), nVariant);
}

CSize CZUVIVisualManager::GetRibbonMinimizeButtonImageSize(CSize& size)
{
    // The size goes both into the caller's variable and into the return value.
    CZUVIMenuGlyphSet::GetSize(&size);
    return size;
}

int CZUVIVisualManager::GetRibbonButtonsGroupHorzMargin()
{
    return 0;
}

BOOL CZUVIVisualManager::IsRibbonElementGroupDrawn()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawRibbonElementGroupFrame(CDC*, CRect) {}

int CZUVIVisualManager::GetRibbonTabsExtraHeight()
{
    return 1;
}

void CZUVIVisualManager::OnDrawRibbonBarBottomLine(CDC* pDC, CRect rect)
{
    CZUVIDrawManager dm(*pDC);
    // The rectangle is filled and has no outline, so its height is the thickness of the line.
    dm.DrawRect(rect, ZUVIGlobalData.barShadowColor, kNoColor);
}

BOOL CZUVIVisualManager::IsRibbonOwnCaptionBand()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonButtonExtraHeight()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetBackstageTextColor()
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barTextColor : RGB(0, 0, 0);
}

COLORREF CZUVIVisualManager::GetBackstagePageTextColor()
{
    return GetBackstageTextColor();
}

BOOL CZUVIVisualManager::IsDialogBackgroundWhite()
{
    return TRUE;
}

HBITMAP CZUVIVisualManager::GetRibbonButtonImageBitmap()
{
    return nullptr;
}

void CZUVIVisualManager::SetThemeOption(int nValue)
{
    m_nThemeOption = nValue;
}

void CZUVIVisualManager::OnFillRibbonBarFrameBackground(CDC*, CZUVIRibbonBar*, CRect) {}

int CZUVIVisualManager::OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId, CRect rect)
{
    const BOOL bDisabled = pElement != nullptr && pElement->IsDisabled();
    const int nVariant = bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain;
    ThemeDraw::DrawGlyphWithShadow(pDC, nGlyphId, rect, nVariant);
    return TRUE;
}

void CZUVIVisualManager::OnFillRibbonBarArea() {}

// The band keeps the bar's own background: the close button's grey arrow is made for it.
void CZUVIVisualManager::OnFillRibbonBarArea(CDC*, CZUVIRibbonBar*, CRect) {}

int CZUVIVisualManager::OnDrawRibbonAutoHideButton(CDC* pDC, CRect rect, BOOL bHighlighted, COLORREF clrValue,
                                                   COLORREF clrText)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    if (bHighlighted)
    {
        // High contrast replaces any colours the caller passed, so the dots stay readable on the
        // system highlight.
        if (g.IsHighContrastMode())
        {
            pDC->FillRect(rect, &g.highlightBrush);
            clrText = g.highlightTextColor;
        }
        else
        {
            const COLORREF clrFill = clrValue != kNoColor ? clrValue : GetActiveCaptionGradientColor(FALSE);
            CBrush brush;
            brush.CreateSolidBrush(clrFill);
            pDC->FillRect(rect, &brush);
            // The contrast colour is chosen only if the caller gave no text colour. Without a
            // highlight there is no fill to contrast with, so the bar text colour is used further
            // down.
            if (clrText == kNoColor)
                clrText = CZUVIDrawManager::GetContrastColor(clrFill, kNoColor);
        }
    }
    if (clrText == kNoColor)
        clrText = g.barTextColor;

    // Three dots from the right end, one dot's width apart.
    const int nScaled = ZUVIGlobalUtils.ScaleForDpi(3);
    // The dot is limited to the height of the rectangle, so it also fits a very low button.
    const int d = rect.Height() < nScaled ? rect.Height() : nScaled;
    const int nTop = rect.CenterPoint().y - d / 2;
    CZUVIDrawManager dm(*pDC);
    // With a right edge of 100 and d = 3 the dots start at 91, 85 and 79, with gaps of 3. The
    // function returns 73, the place where a fourth dot would start.
    int x = rect.right - 3 * d;
    for (int nDot = 0; nDot < 3; ++nDot, x -= 2 * d)
        dm.DrawEllipse(CRect(x, nTop, x + d, nTop + d), clrText, kNoColor);
    return x;
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDITab(CDC* pDC, CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    const CZUVIRibbonCaptionMDITab& tab = ThemeDraw::StateOf(pCaptionTab);
    // A tab gets a border if it counts as highlighted or asks for one itself. The highlight also
    // decides the top edge, the right edge and the height below.
    const BOOL bHighlighted = IsRibbonCaptionMDITabHighlighted(pCaptionTab);
    if (!bHighlighted && !tab.IsBorderWanted())
        return;
    const COLORREF clrBorder = GetRibbonCaptionMDITabBorderColor(pCaptionTab);
    if (clrBorder == kNoColor)
        return;

    // Right and bottom move in by one because the lines are drawn at these coordinates, while a
    // rectangle's right and bottom edges lie just outside it. A tab that isn't highlighted also
    // starts a little lower, so the highlighted one stands out.
    CRect rect = tab.GetRect();
    rect.right--;
    rect.bottom--;
    if (!bHighlighted)
        rect.top += ZUVIGlobalUtils.ScaleForDpi(1);
    if (tab.IsWholeRectDrawn())
    {
        if (ThemeDraw::OnGlass())
            CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, clrBorder);
        else
            pDC->Draw3dRect(rect, clrBorder, clrBorder);
        return;
    }
    ThemeDraw::DrawLine(pDC, CPoint(rect.left, rect.bottom), rect.TopLeft(), clrBorder);
    if (bHighlighted)
        ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrBorder);
    // The right edge is drawn for a highlighted tab, or as a separator when the tab asks for one;
    // otherwise the right side stays open.
    if (bHighlighted || tab.IsSeparatorWanted())
        ThemeDraw::DrawLine(pDC, CPoint(rect.right, rect.top), rect.BottomRight(), clrBorder);
}

// Fills the tab's background, if it has a colour, and returns the text colour for the caller to
// draw with. That may be kNoColor when no special colour applies.
COLORREF CZUVIVisualManager::OnDrawRibbonCaptionMDIButtonText(CDC* pDC, CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    const CZUVIRibbonCaptionMDITab& tab = ThemeDraw::StateOf(pCaptionTab);
    if (const COLORREF clrFill = GetRibbonCaptionMDITabColor(pCaptionTab); clrFill != kNoColor)
    {
        CRect rect = tab.GetRect();
        // An unchecked tab leaves its lowest row unpainted, while the checked tab is filled to the
        // bottom and so joins what lies below it.
        if (!tab.IsChecked())
            rect.bottom--;
        ThemeDraw::FillRect(pDC, rect, clrFill);
    }
    return GetRibbonCaptionMDITabTextColor(pCaptionTab);
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDINewTabImage(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect,
                                                           COLORREF clrValue)
{
    RibbonControlsDrawCaptionGlyph(*this, pDC, rect, 0, RibbonControlsIsDisabled(pButton), clrValue);
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDIDocumentsImage(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect,
                                                              int nImageIndex, COLORREF clrValue)
{
    // Glyph 0 is the one OnDrawRibbonCaptionMDINewTabImage uses, so the caller's index 0 becomes
    // glyph 1.
    RibbonControlsDrawCaptionGlyph(*this, pDC, rect, nImageIndex + 1, RibbonControlsIsDisabled(pButton), clrValue);
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab*)
{
    return ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonCaptionMDITab& tab = ThemeDraw::StateOf(pCaptionTab);
    if (tab.IsChecked())
        return g.barFaceColor;
    CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    // Only a hot tab on Windows 10 or later, drawn on glass and with a known bar, gets a shade.
    // The bar is needed to find the frame, whose active state selects the accent colour.
    if (!tab.IsHighlighted() || !g.isWin10OrLater || !ThemeDraw::OnGlass() || pBar == nullptr)
        return kNoColor;

    // A hot tab on a Windows 10 glass caption takes a shade of the caption's accent colour.
    const COLORREF clrAccent = g.GetCaptionAccentColor(GetFrameActiveState(pBar->GetParentFrame()), FALSE);
    return RibbonControlsAccentTabShade(clrAccent != kNoColor ? clrAccent : RGB(255, 255, 255), tab.IsPressed());
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonCaptionMDITab& tab = ThemeDraw::StateOf(pCaptionTab);
    if (tab.IsChecked())
        return g.barTextColor;
    CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    // Away from a glass caption kNoColor is returned and this method sets no colour. On glass the
    // text must match the caption, whose colour depends on whether the frame is active and
    // maximised.
    if (!ThemeDraw::OnGlass() || pBar == nullptr || !pBar->IsCaptionOnGlass())
        return kNoColor;
    CWnd* pFrame = pBar->GetParentFrame();
    // Without a frame the caption is taken as active and not maximised.
    const BOOL bActive = pFrame != nullptr ? GetFrameActiveState(pFrame) : TRUE;
    return g.GetCaptionTextColor(bActive, pFrame != nullptr && pFrame->IsZoomed());
}

BOOL CZUVIVisualManager::IsRibbonCaptionMDITabHighlighted(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    const CZUVIRibbonCaptionMDITab& tab = ThemeDraw::StateOf(pCaptionTab);
    if (tab.IsChecked())
        return TRUE;
    // On Windows 10 glass a hot tab doesn't count as highlighted, because
    // GetRibbonCaptionMDITabColor already marks it with a shade. It then gets a border only if it
    // asks for one.
    return tab.IsHighlighted() && !(ZUVIGlobalData.isWin10OrLater && ThemeDraw::OnGlass());
}

BOOL CZUVIVisualManager::IsRibbonCaptionMDITabsColored()
{
    return !ZUVIGlobalData.isWin10OrLater;
}
