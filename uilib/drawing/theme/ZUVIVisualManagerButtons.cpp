// The base look of check boxes, radio buttons, switches, badges, borders, pins, auto-hide buttons, edits, spin buttons, application bars, smart docking.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"

#include <algorithm>

namespace
{
// The longer side shrinks to the shorter one, keeping the centre.
CRect ButtonsSquareIn(CRect rect)
{
    const int side = std::min(rect.Width(), rect.Height());
    const CPoint centre = rect.CenterPoint();
    // The far edges are the near ones plus the side, not the centre plus half a side, so an odd
    // side loses no pixel. A rect of 20 by 13 gives side 13 and centre (10, 6), hence 4, 0, 17,
    // 13.
    return CRect(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
}

// For more than 99: the regular font's dots sit low on its baseline, a pixel each, and hardly show
// on the disc; three dots of their own stand on the disc's middle row instead.
void ButtonsDrawBadgeEllipsis(CDC& dc, const CRect& badge)
{
    // A dot is never under two pixels, whatever the scale gives.
    const int dot = std::max(2, ZUVIGlobalUtils.ScaleForDpi(2));
    const CPoint centre = badge.CenterPoint();
    // Three dots and the two gaps between them, each one dot wide, make five widths. With a dot of
    // 2 the row starts 5 left of the centre, and the dots cover -5 to -3, -1 to 1 and 3 to 5.
    const int left = centre.x - (5 * dot) / 2;
    const int top = centre.y - dot / 2;
    for (int i = 0; i < 3; ++i)
    {
        const CRect rectDot(left + 2 * i * dot, top, left + 2 * i * dot + dot, top + dot);
        ::FillRect(dc.GetSafeHdc(), rectDot, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
}

// A strip of the library's images, loaded and scaled for the screen's DPI, black recoloured.
std::unique_ptr<CZUVIToolBarImages> ButtonsLoadImages(UINT id, CSize imageSize, COLORREF black)
{
    // Nothing refers to this object again; it works through its lifetime alone, so it has to be
    // declared before the load and stay in scope until the load is done.
    CZUVILocalResource resources;
    auto images = std::make_unique<CZUVIToolBarImages>();
    images->SetImageSize(imageSize);
    // A failed load still hands back an object, just without images. Callers use the result
    // without a null test, and since they cache it, the load isn't tried again on the next draw.
    if (!images->Load(id))
        return images;
    // kNoColor asks for the strip as it was drawn, with its black left alone.
    if (black != kNoColor)
        images->MapColor(RGB(0, 0, 0), black);
    // The resize comes after the recolouring because smoothing blends neighbouring pixels: edges
    // would then hold in-between shades rather than the plain black that MapColor is given.
    if (const double scale = ZUVIGlobalUtils.GetDpiScale(); scale != 1.0)
        images->SmoothResize(scale);
    return images;
}
// Four strips of the border sizes along the rect's sides in the selected brush; the top and bottom
// strips and the side strips each stop short of the corners by the inset.
void ButtonsPaintBorderStrips(CDC* pDC, const CRect& rect, const CRect& sizes, int inset)
{
    // The sizes argument is a CRect used as four thicknesses, not as a place. For a rect of 100 by
    // 50 and an inset of 1, the side strips are 48 high and the top and bottom ones 98 wide, which
    // leaves the corner pixels unpainted; with an inset of 0 the strips overlap there.
    const int height = rect.Height() - 2 * inset;
    const int width = rect.Width() - 2 * inset;
    pDC->PatBlt(rect.left, rect.top + inset, sizes.left, height, PATCOPY);
    pDC->PatBlt(rect.right - sizes.right, rect.top + inset, sizes.right, height, PATCOPY);
    pDC->PatBlt(rect.left + inset, rect.top, width, sizes.top, PATCOPY);
    pDC->PatBlt(rect.left + inset, rect.bottom - sizes.bottom, width, sizes.bottom, PATCOPY);
}
}  // namespace

// Asks the theme first and falls back on the system's menu check size plus one pixel each way. The
// fallback also covers a theme that answers successfully but with a size of zero by zero.
CSize CZUVIVisualManager::GetCheckRadioDefaultSize()
{
    SIZE size{};
    if (GetThemeHandle(ThemeButton) != nullptr && m_pfnGetThemePartSize != nullptr &&
        SUCCEEDED(m_pfnGetThemePartSize(GetThemeHandle(ThemeButton), nullptr, 3, 1, nullptr, TS_TRUE, &size)) &&
        (size.cx != 0 || size.cy != 0))
        return CSize(size);
    return CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
}

// Only states 0 and 1 can come from here; the third state, 2, has to be asked for through
// OnDrawCheckBoxEx directly.
void CZUVIVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled)
{
    OnDrawCheckBoxEx(pDC, rect, bChecked ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

// State 0 is an empty box, 1 has the check mark and 2 a filled or chequered middle; another value
// draws like 0. There are two separate paths, one through the draw manager and one through plain
// GDI, so a change to the look usually has to be made in both.
void CZUVIVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL, BOOL bEnabled)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    rect = ButtonsSquareIn(rect);
    const COLORREF fill = bEnabled ? g.barWindowColor : g.barFaceColor;
    // Glass takes this path even when vector marks are off, because plain GDI calls don't set the
    // alpha that a composited surface needs. In that case state 1 falls to the glyph below instead
    // of the drawn mark.
    if (m_nVectorCheckMark || ThemeDraw::OnGlass())
    {
        rect.DeflateRect(1, 1);
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, fill, g.barDarkShadowColor);
        if (nState == 1 && m_nVectorCheckMark)
        {
            // A quarter comes off each side: a 16 pixel square is 14 after the first deflate,
            // loses 14 / 4 = 3 per side and leaves 8 for the mark.
            rect.DeflateRect(rect.Width() / 4, rect.Height() / 4);
            // Adding a half before the cast rounds to the nearest whole width: 1.4 becomes 1 and
            // 1.5 becomes 2.
            dm.DrawCheckMark(rect, g.barDarkShadowColor, int(m_dblCheckMarkLineWidth + 0.5));
        }
        else if (nState == 1)
            CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Check, rect);
        else if (nState == 2)
        {
            rect.DeflateRect(1, 1);
            dm.DrawRect(rect, g.barShadowColor, kNoColor);
        }
        return;
    }
    // The focus rectangle takes the outermost pixels, and the box is deflated afterwards whether
    // or not it was drawn. The fill therefore doesn't cover it, and the box keeps its size when
    // the highlight comes and goes.
    if (bHighlighted)
        pDC->DrawFocusRect(rect);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, fill);
    // Two nested rings, each dark at the top and left and light at the bottom and right, make the
    // box look sunken. The second ring needs the deflate in between, or it would overwrite the
    // first.
    pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barHighlightColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barLightColor);
    if (nState == 1)
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Check, rect);
    if (nState != 2)
        return;
    rect.DeflateRect(1, 1);
    // CreateBitmap expects each scan line to fill whole words, so a row of eight one-bit pixels
    // still takes a WORD here.
    const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap pattern;
    pattern.CreateBitmap(8, 8, 1, 1, rows);
    CBrush checker;
    checker.CreatePatternBrush(&pattern);
    // A brush made from a monochrome bitmap has no colours of its own: FillRect takes them from
    // the text and background colours the DC has at that moment.
    pDC->FillRect(rect, &checker);
}

void CZUVIVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL, BOOL bEnabled)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    rect.DeflateRect(1, 1);
    rect = ButtonsSquareIn(rect);
    // High contrast always gets the strong outline, even when the button is disabled; otherwise it
    // takes both enabled and highlighted.
    const BOOL strong = (bEnabled && bHighlighted) || g.IsHighContrastMode();
    const COLORREF outline = strong ? g.barDarkShadowColor : g.barShadowColor;
    const COLORREF fill = !bEnabled || g.IsHighContrastMode() ? g.barFaceColor : g.barHighlightColor;
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect, fill, outline);
    if (!bOn)
        return;
    // A third comes off each side: a 14 pixel circle loses 4 per side and gets a 6 pixel dot. The
    // dot is filled with the outline colour, so it darkens together with the ring.
    rect.DeflateRect(rect.Width() / 3, rect.Height() / 3);
    dm.DrawEllipse(rect, outline, kNoColor);
}

// The same 34 by 14 as the single image in LoadSwitchImages, which is scaled for the DPI as well.
// The two sizes have to change together, or the images no longer match the room reserved for them.
CSize CZUVIVisualManager::GetSwitchSize()
{
    return ZUVIGlobalUtils.ScaleForDpi(CSize(34, 14));
}

void CZUVIVisualManager::OnDrawSwitch(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bEnabled)
{
    // A reference to the member, not a copy, so that the image loaded on the first draw stays
    // cached. Each cache keeps the colours and scale of that first load until the member is
    // emptied.
    std::unique_ptr<CZUVIToolBarImages>& pImages = bOn ? m_pSwitchOn : m_pSwitchOff;
    if (pImages == nullptr)
        pImages = LoadSwitchImages(bOn);
    // Disabled wins over highlighted: a disabled switch under the mouse is drawn at 150, not 220.
    const BYTE alpha = !bEnabled ? 150 : bHighlighted ? 220 : 255;
    pImages->Draw(pDC, rect, 0, 3, 3, RECT{0, 0, 0, 0}, alpha);
}

// The "on" strip has one colour to replace, its black. The "off" strip has two: black becomes the
// outline and white the fill. High contrast leaves both colours of the "off" strip as they are in
// the bitmap.
std::unique_ptr<CZUVIToolBarImages> CZUVIVisualManager::LoadSwitchImages(BOOL bOn)
{
    const CSize size(34, 14);
    CZUVISwitchColors colors(FALSE, FALSE, TRUE);
    GetSwitchColors(colors, FALSE);
    if (bOn)
        return ButtonsLoadImages(IDB_ZUVI_SWITCH_ON, size, colors.m_brFillOn.GetColor());

    // Black goes through the alpha-aware recolouring: the transparent corners are black too.
    const BOOL highContrast = ZUVIGlobalData.IsHighContrastMode();
    const COLORREF outline = highContrast ? kNoColor : COLORREF(colors.m_brFillOutline.GetColor());
    auto pImages = ButtonsLoadImages(IDB_ZUVI_SWITCH_OFF, size, outline);
    if (!highContrast)
        pImages->MapStripTo3DColors(RGB(255, 255, 255), colors.m_brFillOff.GetColor());
    return pImages;
}

// The large glyph is chosen only when it is smaller than two thirds of the room in both
// directions. In a cell 48 wide the limit is 48 * 2 / 3 = 32, so a glyph of 31 passes and one of
// 32 doesn't. Multiplying first keeps the integer division from dropping more than it must.
CSize CZUVIVisualManager::GetStdGlyphSizeForRect(CSize size)
{
    const CSize large = ZUVIGlobalUtils.ScaleForDpi(s_sizeLargeGlyph);
    if (large.cx < size.cx * 2 / 3 && large.cy < size.cy * 2 / 3)
        return large;
    return ZUVIGlobalUtils.ScaleForDpi(s_sizeSmallGlyph);
}

void CZUVIVisualManager::OnDrawNumericBadge(CDC* pDC, CRect rect, int nNumber, COLORREF clrValue)
{
    // Zero and negative numbers draw nothing at all, not even an empty disc.
    if (nNumber < 1)
        return;
    CZUVIToolBarImages& images = BadgeImages(clrValue);
    const CSize large = ZUVIGlobalUtils.ScaleForDpi(s_sizeLargeGlyph);
    const int one = ZUVIGlobalUtils.ScaleForDpi(1);
    // Too little room for the large glyph in either direction means the ready-made small images
    // are used, with no text drawn. Below, image 0 serves as the bare disc and the number is
    // written over it.
    if (rect.Width() < large.cx || rect.Height() < large.cy)
    {
        rect.DeflateRect(one, one);
        const SIZE image = images.GetImageSize();
        const int align = rect.Width() < image.cx || rect.Height() < image.cy ? 3 : 1;
        // The number is the image's index, so 1 to 9 have an image each, while 10 and everything
        // above share image 10: both 10 and 250 draw the same one.
        images.Draw(pDC, rect, std::min(nNumber, 10), align, align, RECT{0, 0, 0, 0}, 255);
        return;
    }
    constexpr int kCentred = 6;
    CRect badge;
    ZUVIGlobalUtils.AlignSizeInRect(badge, rect, large, kCentred, kCentred);
    badge.DeflateRect(one, one);
    images.Draw(pDC, badge, 0, 3, 3, RECT{0, 0, 0, 0}, 255);
    // Two digits are the most written as text, so 99 is still a number and 100 is the first to get
    // the dots.
    if (nNumber >= 100)
    {
        ButtonsDrawBadgeEllipsis(*pDC, badge);
        return;
    }
    CString text;
    text.Format(_T("%d"), nNumber);
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont, RGB(255, 255, 255), TRUE);
    pDC->DrawText(text, badge, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The default colour has a cache of its own, while all other colours share one slot. Asking for a
// second colour replaces the images of the first, so a reference returned for a colour must not be
// kept across a later call, and badges that alternate between colours reload each time.
CZUVIToolBarImages& CZUVIVisualManager::BadgeImages(COLORREF clrValue)
{
    // RGB() leaves the top byte zero, so this value can't collide with a real colour and plain
    // black, 0, can still be asked for.
    constexpr COLORREF kDefaultBadge = 0xFF000000;
    if (clrValue == kDefaultBadge)
    {
        if (m_pBadge == nullptr)
        {
            m_pBadge = ButtonsLoadImages(IDB_ZUVI_BADGES, s_sizeSmallGlyph, s_clrDefaultBadge);
            if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL))
                m_pBadge->Mirror();
        }
        return *m_pBadge;
    }
    if (m_pColoredBadge == nullptr || m_nColoredBadgeColor != int(clrValue))
    {
        // The number is written in white, so a very light badge colour is darkened by half to keep
        // it readable.
        const COLORREF badge =
            CZUVIDrawManager::IsVeryLightColor(clrValue) ? CZUVIDrawManager::ColorMakeDarker(clrValue, .5) : clrValue;
        m_pColoredBadge = ButtonsLoadImages(IDB_ZUVI_BADGES, s_sizeSmallGlyph, badge);
        // The key is the colour that was asked for, not the darkened one. Storing the darkened
        // value would make a light colour miss the cache on each call.
        m_nColoredBadgeColor = int(clrValue);
    }
    return *m_pColoredBadge;
}

CSize CZUVIVisualManager::GetExpandButtonSize()
{
    SIZE size{};
    const HTHEME hTheme = GetThemeHandle(ThemeTaskDialog);
    // High contrast is ruled out here just as in OnDrawExpandButton, so the ellipse drawn there
    // gets the glyph-based size below: twice the glyph each way, which leaves a margin round the
    // arrow.
    if (hTheme != nullptr && m_pfnGetThemePartSize != nullptr && !ZUVIGlobalData.IsHighContrastMode() &&
        SUCCEEDED(m_pfnGetThemePartSize(hTheme, nullptr, 13, 4, nullptr, TS_TRUE, &size)) &&
        (size.cx != 0 || size.cy != 0))
        return CSize(size);
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    return CSize(glyph.cx * 2, glyph.cy * 2);
}

BOOL CZUVIVisualManager::OnDrawExpandButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                                            BOOL bEnabled)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (GetThemeHandle(ThemeTaskDialog) != nullptr && !g.IsHighContrastMode())
    {
        // States 1 to 3 are normal, hot and pressed for the collapsed button, and 3 more gives the
        // same for the expanded one: expanded and hot is 2 + 3 = 5. Pressed wins over hot.
        const int state = (bPressed ? 3 : bHighlighted ? 2 : 1) + (bExpanded ? 3 : 0);
        DrawThemePart(ThemeTaskDialog, pDC, 13, state, rect);
        return TRUE;
    }
    const BOOL hot = bEnabled && bHighlighted;
    COLORREF fill = !bEnabled ? g.barFaceColor : bHighlighted ? g.barLightColor : g.barHighlightColor;
    COLORREF line = hot ? g.barDarkShadowColor : g.barShadowColor;
    if (g.IsHighContrastMode())
    {
        fill = hot ? g.highlightColor : g.barWindowColor;
        line = bEnabled ? g.barDarkShadowColor : g.barShadowColor;
    }
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect, fill, line);
    // The arrow's variant is picked from the fill just used, so it still stands out when high
    // contrast swaps the fill for the highlight colour.
    CZUVIMenuGlyphSet::Draw(pDC, bExpanded ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(fill, TRUE));
    return TRUE;
}

// Two rings, one pixel each: the visible frame outside and a ring in the window colour inside it.
// Popups get a flat frame and other windows a sunken one, while glass gets a flat frame through
// the draw manager.
void CZUVIVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, kNoColor, g.barShadowColor);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, kNoColor, g.barWindowColor);
        return;
    }
    // The handle is tested before GetStyle, which needs a live window. Without a window the border
    // is drawn as for a child control.
    const BOOL popup = pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && (pWnd->GetStyle() & WS_POPUP);
    if (popup)
        pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
    else
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barLightColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g.barWindowColor, g.barWindowColor);
}

void CZUVIVisualManager::OnDrawControlBorderWnd(CWnd* pWnd)
{
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(rect);
    // A window DC counts from the window's own corner, while GetWindowRect gives screen
    // coordinates. A window at 300, 200, 500, 260 must become 0, 0, 200, 60, or the border would
    // land outside it.
    rect.OffsetRect(-rect.TopLeft());
    OnDrawControlBorder(&dc, rect, pWnd, ThemeDraw::OnGlass());
}

// TRUE means that the border was painted; with FALSE nothing was touched. The base
// IsOwnerDrawnScrollBar answers FALSE, so painting happens only where an override of it says
// otherwise.
BOOL CZUVIVisualManager::OnDrawThemedControlBorder(CWnd* pWnd, COLORREF clrOuter, COLORREF clrInner)
{
    constexpr COLORREF kDefault = 0xFF000000;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (!g.isVistaOrLater || g.IsHighContrastMode() || !IsOwnerDrawnScrollBar())
        return FALSE;
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    if ((pWnd->GetStyle() & WS_BORDER) == 0 && (pWnd->GetExStyle() & WS_EX_CLIENTEDGE) == 0)
        return FALSE;
    const COLORREF outer = clrOuter == kDefault ? g.barFaceColor : clrOuter;
    // The inner ring falls back on the outer colour already worked out, not on the raw argument.
    // With only the outer colour given, both rings get it; with neither given, both get the bar
    // face colour.
    const COLORREF inner = clrInner == kDefault ? outer : clrInner;
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(rect);
    rect.OffsetRect(-rect.TopLeft());
    dc.Draw3dRect(rect, outer, outer);
    rect.DeflateRect(1, 1);
    dc.Draw3dRect(rect, inner, inner);
    return TRUE;
}

void CZUVIVisualManager::OnDrawBoxBorder(CDC* pDC, CRect rect, CWnd*, BOOL bGlass)
{
    COLORREF border = ZUVIGlobalData.buttonShadowColor;
    if (GetThemeHandle(ThemeComboBox) != nullptr && m_pfnGetThemeColor != nullptr)
    {
        // The theme writes to a local, and the border takes the value over only on success, so a
        // failed query leaves the button shadow colour in place.
        COLORREF themed = 0;
        if (SUCCEEDED(m_pfnGetThemeColor(GetThemeHandle(ThemeComboBox), 5, 0, 3801, &themed)))
            border = themed;
    }
    if (bGlass)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, kNoColor, border);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barWindowColor);
        return;
    }
    pDC->Draw3dRect(rect, border, border);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barWindowColor, ZUVIGlobalData.barWindowColor);
}

void CZUVIVisualManager::OnDrawBoxBorderWnd(CWnd* pWnd)
{
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(rect);
    // Moved to the origin for the same reason as in OnDrawControlBorderWnd: the window DC starts
    // at the window's corner.
    rect.OffsetRect(-rect.TopLeft());
    OnDrawBoxBorder(&dc, rect, pWnd, ThemeDraw::OnGlass());
}

CSize CZUVIVisualManager::GetPinSize(BOOL)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    return ZUVIGlobalUtils.ScaleForDpi(glyph);
}

BOOL CZUVIVisualManager::OnDrawPin(CDC* pDC, CRect rect, BOOL bPinned, BOOL bHighlighted, BOOL, BOOL,
                                   BOOL bAlternateColor)
{
    int variant = bHighlighted ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::White;
    // The alternate colours replace the choice above altogether, so a highlighted pin then looks
    // like one at rest.
    if (bAlternateColor)
        variant = IsDarkTheme() ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Silver;
    const BOOL scaled = ZUVIGlobalData.dpiScalingEnabled && ZUVIGlobalUtils.GetDpiScale() != 1.0;
    // The scaled size is given only when scaling is on and the scale isn't 1. Otherwise the zero
    // size leaves the glyph's size to Draw.
    return CZUVIMenuGlyphSet::Draw(pDC, bPinned ? CZUVIMenuGlyphSet::Pinned : CZUVIMenuGlyphSet::Pin, rect, variant,
                                   scaled ? GetPinSize(bPinned) : CSize(0, 0));
}

int CZUVIVisualManager::GetAutoHideButtonStyle()
{
    return 0;
}

void CZUVIVisualManager::OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton*)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

// The sizes are four thicknesses, and a side of zero is skipped. This FillSolidRect takes a width
// and a height, not far edges, so with a right edge at 100 and a thickness of 2 the strip starts
// at 98 and is 2 wide.
void CZUVIVisualManager::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                                    CZUVIAutoHideButton* pButton)
{
    const COLORREF color = GetAutoHideButtonBorderColor(pButton);
    const CRect& b = boundsRect;
    if (borderSizes.left > 0)
        pDC->FillSolidRect(b.left, b.top, borderSizes.left, b.Height(), color);
    if (borderSizes.top > 0)
        pDC->FillSolidRect(b.left, b.top, b.Width(), borderSizes.top, color);
    if (borderSizes.right > 0)
        pDC->FillSolidRect(b.right - borderSizes.right, b.top, borderSizes.right, b.Height(), color);
    if (borderSizes.bottom > 0)
        pDC->FillSolidRect(b.left, b.bottom - borderSizes.bottom, b.Width(), borderSizes.bottom, color);
}

COLORREF CZUVIVisualManager::GetAutoHideButtonTextColor(CZUVIAutoHideButton*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetAutoHideButtonBorderColor(CZUVIAutoHideButton*)
{
    return ZUVIGlobalData.barShadowColor;
}

int CZUVIVisualManager::GetAutoHideButtonTextMargin()
{
    return 0;
}

BOOL CZUVIVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton*, int nState, int nCommandId)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The cast is needed because g is a const reference while FillRect takes a pointer to a
    // non-const brush. States other than 1 and 2 keep the background that is already there.
    if (nState == 1 || nState == 2)
        pDC->FillRect(rect, const_cast<CBrush*>(&g.lightBrush));
    // Only state 1 looks sunken; state 2 has the light fill but stays raised.
    if (nState == 1)
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    else
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    if (nCommandId == 14)
    {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.highlightColor, g.highlightColor);
    }
    return TRUE;
}

BOOL CZUVIVisualManager::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    return TRUE;
}

// High contrast comes first, since the fixed colours below ignore the system's scheme. A user
// command is then tested before the command number, so it is magenta even when its number is 0 or
// 11.
COLORREF CZUVIVisualManager::GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        return ZUVIGlobalData.barTextColor;
    if (bUserCommand)
        return RGB(255, 0, 255);
    return nCommandId == 0 || nCommandId == 11 ? RGB(0, 0, 255) : RGB(255, 0, 0);
}

COLORREF CZUVIVisualManager::GetCalculatorDisplayTextColor()
{
    // This is a marker and not a colour to draw with, so a caller has to test for it first.
    return kNoColor;
}

BOOL CZUVIVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF&)
{
    const BOOL pressed = nState == 1;
    if (pEdit != nullptr && pEdit->IsOnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, pressed ? ZUVIGlobalData.buttonShadowColor : ZUVIGlobalData.buttonFaceColor,
                    ZUVIGlobalData.buttonTextColor);
        return TRUE;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // The frame grows by one at the top, right and bottom but not at the left. For 80, 0, 100, 20
    // it becomes 80, -1, 101, 21, so only its left line falls inside the rect, and the edge below
    // is deflated to stay clear of it.
    CRect frame = rect;
    frame.top--;
    frame.right++;
    frame.bottom++;
    pDC->Draw3dRect(frame, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->DrawEdge(rect, pressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
    return TRUE;
}

void CZUVIVisualManager::OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    // Both conditions are needed: a button still held down but no longer highlighted is drawn
    // raised again.
    const BOOL pressed = pEdit != nullptr && pEdit->IsButtonPressed() && pEdit->IsButtonHighlighted();
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, ZUVIGlobalData.barFaceColor,
                    pressed ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    rect.DeflateRect(1, 1);
    pDC->DrawEdge(rect, pressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
}

HBRUSH CZUVIVisualManager::GetEditBackgroundBrush(CZUVIEdit* pEdit)
{
    // The window test must come first, because the enabled state and the style can only be asked
    // of a live window. The window brush returned here still belongs to the global data, so the
    // caller must not delete it.
    if (pEdit == nullptr || !::IsWindow(pEdit->GetSafeHwnd()) ||
        (pEdit->IsWindowEnabled() && (pEdit->GetStyle() & ES_READONLY) == 0))
        return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
    // A read-only or disabled edit shows the dialog behind it, like the system's.
    return GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pEdit->GetParent()));
}

COLORREF CZUVIVisualManager::GetEditTextColor(CZUVIEdit*)
{
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit*)
{
    // The prompt colour is asked of the current manager and not of this object, so it follows the
    // look in use.
    clrPrompt = GetCurrentManager()->GetLightGrayTextColor();
    clrLink = ZUVIGlobalData.hotLightColor;
}

BOOL CZUVIVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                           CZUVISpinButtonCtrl* pSpin)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    rect.DeflateRect(1, 1);
    // Index 0 is the up or right button and index 1 the down or left one. The rectangles, the
    // glyphs and the pressed index all rely on that order.
    CRect buttons[2] = {rect, rect};
    int glyphs[2] = {CZUVIMenuGlyphSet::ArrowUp, CZUVIMenuGlyphSet::ArrowDown};
    if (bHorizontal)
    {
        // The second button gets the left half: a width of 20 gives it 0 to 10 and the first
        // button 10 to 20.
        buttons[1].right = rect.left + rect.Width() / 2;
        buttons[0].left = buttons[1].right;
        // In a mirrored window x runs from the right, so the first button shows on the left of the
        // screen and its arrow has to be swapped to point outwards.
        const BOOL rtl =
            pSpin != nullptr && ::IsWindow(pSpin->GetSafeHwnd()) && (pSpin->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        glyphs[0] = rtl ? CZUVIMenuGlyphSet::ArrowLeft : CZUVIMenuGlyphSet::ArrowRight;
        glyphs[1] = rtl ? CZUVIMenuGlyphSet::ArrowRight : CZUVIMenuGlyphSet::ArrowLeft;
    }
    else
    {
        buttons[0].bottom = rect.top + rect.Height() / 2;
        // One pixel stays free between the two: a height of 20 gives 0 to 10 and 11 to 20.
        buttons[1].top = buttons[0].bottom + 1;
    }
    // The low two bits hold the pressed button counted from one: 1 becomes index 0 and 2 becomes
    // index 1. With neither bit set the result is -1, which matches no button in the loop.
    const int pressed = (nState & 3) - 1;
    const int variant = (nState & 0x10) ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain;
    CZUVIDrawManager dm(*pDC);
    for (int i = 0; i < 2; ++i)
    {
        const CRect& button = buttons[i];
        if (ThemeDraw::OnGlass())
        {
            dm.DrawRect(button, g.barFaceColor, g.barHighlightColor);
            dm.DrawRect(button, kNoColor, i == pressed ? g.barShadowColor : g.barHighlightColor);
        }
        else
        {
            pDC->FillRect(button, &ZUVIGlobalData.barFaceBrush);
            pDC->Draw3dRect(button, g.barHighlightColor, g.barHighlightColor);
            if (i == pressed)
                pDC->Draw3dRect(button, g.barShadowColor, g.barHighlightColor);
            else
                pDC->Draw3dRect(button, g.barHighlightColor, g.barShadowColor);
        }
        CZUVIMenuGlyphSet::Draw(pDC, glyphs[i], button, variant);
    }
    return TRUE;
}

void CZUVIVisualManager::OnDrawAppBarBorder(CDC* pDC, CZUVIAppBarWnd*, CRect borderRect, CRect borderSizes)
{
    // The strips are painted with whatever brush the DC holds, so each pass needs its brush
    // selected first. The face colour goes down before the light strips, which lie on top of it.
    CZUVIBrushSelector brush(*pDC, &ZUVIGlobalData.buttonFaceBrush);
    ButtonsPaintBorderStrips(pDC, borderRect, borderSizes, 0);
    borderRect.DeflateRect(2, 2);
    borderSizes.DeflateRect(2, 2);
    brush.Select(&ZUVIGlobalData.lightBrush);
    ButtonsPaintBorderStrips(pDC, borderRect, borderSizes, 1);
}

void CZUVIVisualManager::OnDrawAppBarCaption(CDC* pDC, CZUVIAppBarWnd*, CRect captionRect, const CString& text)
{
    pDC->FillRect(captionRect, &ZUVIGlobalData.barFaceBrush);
    CZUVIFontSelector font(*pDC, IsModernCaptionStyle() ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.boldFont,
                           ZUVIGlobalData.barTextColor, TRUE);
    captionRect.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(4), 0);
    // DT_VCENTER works only together with DT_SINGLELINE, so the two flags have to stay together.
    pDC->DrawText(text, captionRect, DT_SINGLELINE | DT_VCENTER);
}

BOOL CZUVIVisualManager::DrawPushButtonThemed(CDC* pDC, CRect rect, CZUVIButton* pButton, UINT uiState)
{
    return DrawPushButton(pDC, rect, pButton, uiState);
}

BOOL CZUVIVisualManager::DrawComboDropButtonThemed(CDC*, CRect)
{
    // FALSE tells the caller that nothing was drawn here.
    return FALSE;
}

BOOL CZUVIVisualManager::DrawComboBorderThemed(CDC*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    // Only a button both pressed and selected gets a fill. GetStateButtonTextColor tests the same
    // pair for its high contrast text, so the two conditions must change together or the text
    // could end up unreadable on its background.
    if (pButton == nullptr || !pButton->m_bPressed || !pButton->m_bSelected)
        return TRUE;
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return TRUE;
    }
    // The dither stays one pixel inside, leaving the outer ring to OnDrawStateButtonBorder.
    rect.DeflateRect(1, 1);
    CZUVIToolBarImages::FillDitheredRect(pDC, rect);
    return TRUE;
}

BOOL CZUVIVisualManager::OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (pButton == nullptr)
        return TRUE;
    // Pressed is tested first, so a pressed button under the mouse stays sunken. A button that is
    // neither pressed nor highlighted has no border at all.
    if (pButton->m_bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    else if (pButton->m_bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    return TRUE;
}

COLORREF CZUVIVisualManager::GetStateButtonTextColor(CZUVIStateButton* pButton)
{
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        if (pButton == nullptr)
            return ZUVIGlobalData.windowTextColor;
        if (pButton->m_bPressed && pButton->m_bSelected)
            return ZUVIGlobalData.highlightTextColor;
    }
    return pButton != nullptr && pButton->m_bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder)
{
    clrBase = ZUVIGlobalData.barFaceColor;
    clrBorder = ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager::GetSmartDockingHighlightColor()
{
    return ZUVIGlobalData.activeCaptionColor;
}

int CZUVIVisualManager::GetSmartDockingStyle()
{
    return 1;
}

void CZUVIVisualManager::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}
