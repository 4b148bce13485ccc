// The base look of caption buttons of docking bars, caption bar, Outlook-style bar, tabs and tab strips.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// A missing tab window is drawn as a tab window in its default state.
CZUVIBaseTabWnd& TabsWindowOrDefault(CZUVIBaseTabWnd* pTabWnd, std::optional<CZUVITabWnd>& fallback)
{
    return pTabWnd != nullptr ? *pTabWnd : fallback.emplace();
}

BOOL TabsIsMessageBar(const CZUVICaptionBar* pCaptionBar)
{
    // A null caption bar counts as an ordinary one, so the callers below need no null check of
    // their own.
    return pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode();
}

BOOL TabsAtTop(const CZUVIBaseTabWnd& tabs)
{
    return tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
}

void TabsMoveTo(CDC* pDC, CZUVIPenSelector& selector, CPen& pen, int x, int y)
{
    selector.Select(&pen);
    pDC->MoveTo(x, y);
}

void TabsLineTo(CDC* pDC, CZUVIPenSelector& selector, CPen& pen, std::initializer_list<CPoint> points)
{
    // GDI keeps the current position when a pen is selected, so a call with another pen carries on
    // exactly where the previous segment ended. LineTo leaves out its last pixel, and the next
    // segment draws it.
    selector.Select(&pen);
    for (const CPoint& point : points)
        pDC->LineTo(point);
}

// The light, mid and dark outline pens of a 3-D tab.
struct TabsOutlinePens
{
    // These pens must outlive the pen selector that uses them, which is why TabsDraw3dShape owns
    // them and the outline functions create the selector.
    CPen light, mid, dark;
};

// Picks the colours in three steps: the global bar colours, then the dark theme set, then shades
// of the tab's own colour, each replacing the one before. Pass kNoColor as clrOwnInactive to skip
// the last step.
void TabsCreateOutlinePens(TabsOutlinePens& pens, BOOL bDarkTheme, COLORREF clrOwnInactive)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF light = g.barHighlightColor, mid = g.barShadowColor, dark = g.barDarkShadowColor;
    if (bDarkTheme)
    {
        // On a dark theme the roles swap: the light pen takes the dark shadow colour and the dark
        // pen the highlight colour.
        light = g.barDarkShadowColor;
        mid = g.barLightColor;
        dark = g.barHighlightColor;
    }
    // Shades of an arbitrary colour need more than a 256-colour palette, and high contrast mode
    // must keep the user's system colours, so both cases stay with the bar colours.
    if (clrOwnInactive != kNoColor && g.bitsPerPixel > 8 && !g.IsHighContrastMode())
    {
        light = CZUVIDrawManager::ScaleColor(clrOwnInactive, 120);
        mid = clrOwnInactive;
        dark = CZUVIDrawManager::ScaleColor(clrOwnInactive, 95);
    }
    pens.light.CreatePen(PS_SOLID, 1, light);
    pens.mid.CreatePen(PS_SOLID, 1, mid);
    pens.dark.CreatePen(PS_SOLID, 1, dark);
}

// Draws the outline in one pass from the lower right corner, up over the top and down the left
// side. Without the inner line the whole path uses the mid pen. The page side is left open.
void TabsDraw3dOutlineTop(CDC* pDC, const CRect& r, BOOL bActive, BOOL bInnerLine, TabsOutlinePens& pens)
{
    // The right side of an inactive tab starts one pixel higher, so it stays off the row at
    // r.bottom that an active tab reaches.
    const int bottom = bActive ? r.bottom : r.bottom - 1;
    CPen& first = bInnerLine ? pens.dark : pens.mid;
    CZUVIPenSelector pen(*pDC, &first);
    TabsMoveTo(pDC, pen, first, r.right, bottom);
    // The step from top + 2 to right - 2 cuts the corner diagonally by two pixels, and the left
    // corner below mirrors it.
    TabsLineTo(pDC, pen, first, {CPoint(r.right, r.top + 2), CPoint(r.right - 2, r.top)});
    // Only the pen changes here. The line continues from the upper right corner, so nothing may
    // move the current position between the two calls.
    TabsLineTo(pDC, pen, bInnerLine ? pens.light : first,
               {CPoint(r.left + 2, r.top), CPoint(r.left, r.top + 2), CPoint(r.left, r.bottom)});
    if (!bInnerLine)
        return;
    // The second shadow line runs one pixel inside the right edge and gives the tab its depth.
    TabsMoveTo(pDC, pen, pens.mid, r.right - 1, bottom);
    TabsLineTo(pDC, pen, pens.mid, {CPoint(r.right - 1, r.top + 1)});
}

// The counterpart for tabs below the page runs the other way, down the left side, along the bottom
// and up the right side, so the light pen comes first and the dark pen takes the bottom and right
// edges.
void TabsDraw3dOutlineBottom(CDC* pDC, const CRect& r, BOOL bInnerLine, TabsOutlinePens& pens)
{
    CPen& first = bInnerLine ? pens.light : pens.mid;
    CZUVIPenSelector pen(*pDC, &first);
    TabsMoveTo(pDC, pen, first, r.left, r.top);
    TabsLineTo(pDC, pen, first, {CPoint(r.left, r.bottom - 2)});
    // The path ends at r.top - 1 because LineTo omits the end point, so the last pixel drawn is at
    // r.top.
    TabsLineTo(pDC, pen, bInnerLine ? pens.dark : first,
               {CPoint(r.left + 2, r.bottom), CPoint(r.right - 2, r.bottom), CPoint(r.right, r.bottom - 2),
                CPoint(r.right, r.top - 1)});
    if (!bInnerLine)
        return;
    // The inner shadow follows the bottom and right edges one pixel inside, starting at left + 3
    // to keep clear of the cut corner.
    TabsMoveTo(pDC, pen, pens.mid, r.left + 3, r.bottom - 1);
    TabsLineTo(pDC, pen, pens.mid,
               {CPoint(r.right - 2, r.bottom - 1), CPoint(r.right - 1, r.bottom - 2), CPoint(r.right - 1, r.top - 1)});
}

// The outline of a rounded tab hanging from the page edge; mirrored for tabs at the top.
std::vector<CPoint> TabsRoundedOutline(const CRect& r, BOOL bTop)
{
    // The points run from the left page corner round to the right one without closing the shape. A
    // rect of 0, 0, 40, 20 gives (0,0), (1,14), (2,17), (4,19), (35,19), (37,17), (38,14) and
    // (39,0).
    std::vector<CPoint> points = {CPoint(r.left, r.top),
                                  CPoint(r.left + 1, r.bottom - 6),
                                  CPoint(r.left + 2, r.bottom - 3),
                                  CPoint(r.left + 4, r.bottom - 1),
                                  CPoint(r.right - 5, r.bottom - 1),
                                  CPoint(r.right - 3, r.bottom - 3),
                                  CPoint(r.right - 2, r.bottom - 6),
                                  CPoint(r.right - 1, r.top)};
    if (bTop)
    {
        // Mirrors each y within the rect and leaves x and the point order alone. With top 0 and
        // bottom 20, y 0 becomes 19, 14 becomes 5 and 19 becomes 0.
        for (CPoint& point : points)
            point.y = r.top + r.bottom - 1 - point.y;
    }
    return points;
}

// The rect of the tab's side that touches the page, grown towards it by nGrow pixels.
CRect TabsTowardsPage(CRect rect, BOOL bTop, int nGrow)
{
    // The rect is a copy, so the caller's tab rect keeps its size. Only the page side moves, and
    // zero returns it unchanged.
    if (bTop)
        rect.bottom += nGrow;
    else
        rect.top -= nGrow;
    return rect;
}

// Draws a trapezoid whose wide side lies on the page edge, then shifts tabRect, which OnDrawTab
// passes on to the content drawing.
void TabsDrawFlatShape(CZUVIVisualManager& theme, CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive,
                       CZUVIBaseTabWnd& tabs)
{
    // Both slanted sides run inwards by half the height, so a tab 20 pixels high is 10 pixels
    // narrower at each end of its far edge.
    const int run = tabRect.Height() / 2;
    const BOOL top = TabsAtTop(tabs);
    const int pageEdge = top ? tabRect.bottom : tabRect.top;
    const int farEdge = top ? tabRect.top + 1 : tabRect.bottom - 1;
    const POINT points[] = {{tabRect.left, pageEdge},
                            {tabRect.left + run, farEdge},
                            {tabRect.right - run, farEdge},
                            {tabRect.right, pageEdge}};
    // The tab's own colour wins. The theme is asked for a colour only for an active tab that has
    // none, and its answer may be kNoColor too, in which case no brush is created.
    COLORREF clrTab = tabs.GetTabBkColor(nTabIndex);
    if (bActive && clrTab == kNoColor)
        clrTab = theme.GetActiveTabBkColor(&tabs);
    CBrush brush;
    if (clrTab != kNoColor)
        brush.CreateSolidBrush(clrTab);
    {
        // The block ends the selection while the brush still exists. The polygon's border is drawn
        // with whatever pen the device context holds at this moment.
        CZUVIBrushSelector fill(*pDC, &brush);
        pDC->Polygon(points, 4);
    }
    // The caller's rect moves right by two pixels with its width unchanged, so the label shifts
    // with it.
    tabRect.OffsetRect(2, 0);
}

// Fills the rounded shape through a clip region and strokes it afterwards. Fill and outline use
// the same points, so they stay aligned for tabs at the top and at the bottom.
void TabsDrawRoundedShape(CZUVIVisualManager& theme, CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive,
                          CZUVIBaseTabWnd& tabs)
{
    const BOOL top = TabsAtTop(tabs);
    // An active tab reaches two pixels further towards the page than its neighbours. The rect for
    // the content is not grown.
    const CRect shape = TabsTowardsPage(tabRect, top, bActive ? 2 : 0);
    const std::vector<CPoint> points = TabsRoundedOutline(shape, top);
    CRgn region;
    region.CreatePolygonRgn(points.data(), int(points.size()), WINDING);
    {
        // The clip must end before the outline is drawn: a polygon region leaves out pixels on its
        // right and bottom edges, and those parts of the line would be lost.
        CZUVIClipSelector clip(*pDC, &region);
        const COLORREF clrTab = tabs.GetTabBkColor(nTabIndex);
        CBrush fill;
        fill.CreateSolidBrush(clrTab != kNoColor ? clrTab : ZUVIGlobalData.buttonFaceColor);
        // The brush is only a proposal. OnFillTab replaces it with the window brush for an active
        // tab without its own colour, unless high contrast is on.
        theme.OnFillTab(pDC, shape, &fill, nTabIndex, bActive, &tabs);
    }
    {
        CZUVIPenSelector outline(*pDC, ZUVIGlobalData.barShadowColor);
        // An open polyline of eight points draws seven segments, so the side towards the page gets
        // no line.
        pDC->Polyline(points.data(), int(points.size()));
    }
    // Keeps the close button, image and label off the curved sides.
    tabRect.DeflateRect(3, 0);
}

// Paints the inside of a 3-D tab before its outline. The fill stays one pixel away from the left,
// right and far edges, while the page side is filled to the end.
void TabsFill3d(CZUVIVisualManager& theme, CDC* pDC, const CRect& tabRect, int nTabIndex, BOOL bActive,
                CZUVIBaseTabWnd& tabs, COLORREF clrTab)
{
    CBrush fill;
    fill.CreateSolidBrush(clrTab != kNoColor ? clrTab : ZUVIGlobalData.buttonFaceColor);
    CRect inside = tabRect;
    inside.DeflateRect(1, 0);
    if (TabsAtTop(tabs))
        inside.top += 1;
    else
        inside.bottom -= 1;
    CZUVIClipSelector clip(*pDC);
    CRgn region;
    // The fill rect stays rectangular for every style, so the slanted side of an active style 5
    // tab comes from clipping alone.
    if (tabs.IsStyle5() && bActive)
    {
        // The wedge: the slanted side runs over three quarters of the tab height.
        const int slant = tabRect.Height() * 3 / 4;
        const BOOL top = TabsAtTop(tabs);
        const int pageEdge = top ? tabRect.bottom : tabRect.top;
        const int farEdge = top ? tabRect.top : tabRect.bottom;
        // Only the left side slants; the right side stays vertical. At a height of 20 the far edge
        // starts 15 pixels right of the page corner.
        const POINT wedge[] = {{tabRect.left, pageEdge},
                               {tabRect.left + slant, farEdge},
                               {tabRect.right, farEdge},
                               {tabRect.right, pageEdge}};
        region.CreatePolygonRgn(wedge, 4, WINDING);
        clip.Select(&region);
    }
    theme.OnFillTab(pDC, inside, &fill, nTabIndex, bActive, &tabs);
}

// Returns FALSE when too little of the tab lies in the strip, and OnDrawTab then leaves out the
// content as well. The steps run in the order fill, outline, page band, since each one paints over
// part of the one before.
BOOL TabsDraw3dShape(CZUVIVisualManager& theme, CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive,
                     CZUVIBaseTabWnd& tabs)
{
    CRect strip;
    tabs.GetTabWndRect(strip);
    // An empty strip rect sets no limits, so the tab is drawn at its full size.
    if (!strip.IsRectEmpty())
    {
        // A tab must reach well into the strip to be worth drawing.
        constexpr int kMinVisible = 10;
        // For a strip from 0 to 200, a tab starting at 190 is still drawn and one starting at 191
        // is not. On the other side a right edge of 10 passes and 9 does not.
        if (tabRect.left > strip.right - kMinVisible || tabRect.right < strip.left + kMinVisible)
            return FALSE;
        // The trimmed edge goes back to the caller through the reference, so the close button and
        // label use the shortened tab as well. The left edge is not trimmed.
        tabRect.right = std::min(tabRect.right, strip.right);
    }
    const BOOL top = TabsAtTop(tabs);
    const COLORREF clrTab = tabs.GetTabBkColor(nTabIndex);
    // An inactive tab without its own colour is not filled, so the strip behind it shows inside
    // the outline.
    if (bActive || clrTab != kNoColor)
        TabsFill3d(theme, pDC, tabRect, nTabIndex, bActive, tabs, clrTab);

    TabsOutlinePens pens;
    // An active tab passes kNoColor and so keeps the theme's pens even when it has its own colour.
    TabsCreateOutlinePens(pens, theme.IsDarkTheme(), bActive ? kNoColor : clrTab);
    if (top)
        TabsDraw3dOutlineTop(pDC, tabRect, bActive, theme.m_b3DTabsInnerLine, pens);
    else
        TabsDraw3dOutlineBottom(pDC, tabRect, theme.m_b3DTabsInnerLine, pens);

    if (bActive)
    {
        // The page side of the active tab joins the page.
        CRect band(tabRect.left + 1, 0, tabRect.right - 1, 0);
        // The band is two pixels high and straddles the page edge, which hides the frame line
        // under the active tab. For a top tab with bottom at 30 it covers rows 29 and 30. It stays
        // one pixel inside the sides to spare the outline.
        band.top = top ? tabRect.bottom - 1 : tabRect.top - 1;
        band.bottom = band.top + 2;
        if (clrTab != kNoColor)
            pDC->FillSolidRect(band, clrTab);
        else
            pDC->FillRect(band, &ZUVIGlobalData.barFaceBrush);
    }
    return TRUE;
}

// For style 8 the tab's own colour also appears as a strip along the edge away from the page. Its
// condition matches HasTabOwnColor, so change both together.
void TabsDrawColorBand(CDC* pDC, const CRect& tabRect, int nTabIndex, CZUVIBaseTabWnd& tabs)
{
    const COLORREF clrTab = tabs.GetTabBkColor(nTabIndex);
    if (!tabs.IsStyle8() || clrTab == kNoColor)
        return;
    // The band takes a sixth of the height but at least three pixels: a height of 24 gives 4, and
    // a height of 15 would give 2 and is raised to 3.
    const int height = std::max(3, tabRect.Height() / 6);
    CRect band(tabRect.left + 2, tabRect.top, tabRect.right - 2, tabRect.top + height);
    if (!TabsAtTop(tabs))
        band.SetRect(tabRect.left + 2, tabRect.bottom - height, tabRect.right - 2, tabRect.bottom);
    pDC->FillSolidRect(band, clrTab);
}

// Must run before the image and label are placed, because it cuts tabRect at the left edge of the
// button and that is what keeps the text from running under it.
void TabsDrawCloseButton(CZUVIVisualManager& theme, CDC* pDC, CRect& tabRect, int nTabIndex, CZUVIBaseTabWnd& tabs)
{
    if (!tabs.HasTabCloseButtons())
        return;
    CRect closeRect;
    BOOL bHot = FALSE, bPressed = FALSE;
    if (!tabs.GetTabCloseButton(nTabIndex, closeRect, bHot, bPressed) || closeRect.IsRectEmpty())
        return;
    // The hot flag goes in as the framed flag, so a button that is not hot is drawn as a bare
    // glyph.
    theme.OnDrawTabCloseButton(pDC, closeRect, bHot, bPressed);
    tabRect.right = closeRect.left;
}

// Draws the tab's icon and returns the width it took, or 0 if nothing was drawn. OnDrawTabContent
// uses that width to place the label.
int TabsDrawImage(CDC* pDC, const CRect& tabRect, int nTabIndex, CZUVIBaseTabWnd& tabs)
{
    HICON hIcon = tabs.GetTabHicon(nTabIndex);
    HICON hExtracted = nullptr;
    const int image = int(tabs.GetTabIcon(nTabIndex));
    // The tab's own icon comes first and the image list is only a substitute. ImageList_GetIcon
    // creates a new icon that the caller must destroy, so hExtracted records it separately from an
    // icon the tab supplied.
    if (hIcon == nullptr && image >= 0 && tabs.GetImageList() != nullptr)
        hIcon = hExtracted = ::ImageList_GetIcon(tabs.GetImageList()->GetSafeHandle(), image, ILD_NORMAL);
    if (hIcon == nullptr)
        return 0;
    CSize size = tabs.GetImageSize();
    // A size with a zero or negative side is replaced by the system's small icon size.
    if (size.cx <= 0 || size.cy <= 0)
        size = CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    const int left = tabRect.left + ZUVIGlobalUtils.ScaleForDpi(4);
    const int padding = ZUVIGlobalUtils.ScaleForDpi(tabs.GetImagePadding());
    int width = size.cx;
    // On a narrow tab the icon is squeezed in width and keeps its height. With a tab from 0 to 20,
    // a 16 pixel icon and both scaled values at 4, 20 is less than 24, so the width becomes 20 - 4
    // - 4 = 12.
    if (tabRect.Width() < size.cx + 2 * padding)
        width = std::min(size.cx, tabRect.right - ZUVIGlobalUtils.ScaleForDpi(4) - left);
    // The squeezed width can be zero or negative on a very narrow tab. Nothing is drawn then, and
    // the result is held at 0 so that the label is not pulled left.
    if (width > 0)
    {
        const int top = tabRect.top + (tabRect.Height() - size.cy) / 2;
        ::DrawIconEx(pDC->GetSafeHdc(), left, top, hIcon, width, size.cy, 0, nullptr, DI_NORMAL);
    }
    if (hExtracted != nullptr)
        ::DestroyIcon(hExtracted);
    return std::max(width, 0);
}
}  // namespace

void CZUVIVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CZUVIDockingBarScrollButton* pScrollButton)
{
    // The scroll button has no look of its own here: it is drawn as a caption button with every
    // flag off.
    OnDrawCaptionButton(pDC, pScrollButton, FALSE, FALSE, FALSE, FALSE, -1);
}

COLORREF CZUVIVisualManager::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        return ZUVIGlobalData.barTextColor;
    // The info text colour belongs with the COLOR_INFOBK background that OnDrawCaptionBarInfoArea
    // paints, so the two should change together.
    return TabsIsMessageBar(pCaptionBar) ? ::GetSysColor(COLOR_INFOTEXT) : ZUVIGlobalData.barWindowColor;
}

void CZUVIVisualManager::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    const COLORREF clrMessage = pCaptionBar != nullptr ? pCaptionBar->GetMessageAreaColor() : kNoColor;
    // A colour set on the caption bar takes precedence over everything else, including high
    // contrast, and gets a single flat frame in a shade of itself.
    if (clrMessage != kNoColor)
    {
        pDC->FillSolidRect(rect, clrMessage);
        const COLORREF clrFrame = CZUVIDrawManager::ScaleColor(clrMessage, 80);
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
        return;
    }
    if (ZUVIGlobalData.IsHighContrastMode())
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    else
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    // Two frames with opposite light and shadow, one inside the other, look like an engraved
    // groove.
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

// Fills the whole rect and not just its edge, so the contents of the bar have to be drawn after
// this.
void CZUVIVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar*, CRect rect, COLORREF clrBorder, BOOL bFlat)
{
    if (clrBorder == kNoColor)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    else
    {
        CBrush border;
        border.CreateSolidBrush(clrBorder);
        pDC->FillRect(rect, &border);
    }
    if (!bFlat)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManager::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL, BOOL,
                                                    BOOL bDisabled, BOOL, BOOL)
{
    // Outside message bar mode nothing is painted, and kNoColor tells the caller that no text
    // colour was chosen.
    if (!TabsIsMessageBar(pCaptionBar))
        return kNoColor;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                                      BOOL bHighlighted)
{
    // Pressed is tested first and gives a sunken edge on any bar. Buttons on a message bar keep a
    // raised edge even when not highlighted, while others show one only under highlight.
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
    else if (bHighlighted || TabsIsMessageBar(pCaptionBar))
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManager::OnDrawCaptionBarCloseGlyph(CDC* pDC, CZUVICaptionBar*, CRect rect, COLORREF clrGlyph)
{
    DrawMenuGlyphForBackground(pDC, CZUVIMenuGlyphSet::Close, rect, clrGlyph);
}

BOOL CZUVIVisualManager::IsModernCaptionStyle()
{
    return FALSE;
}

int CZUVIVisualManager::GetMessageBarMargin()
{
    return 4;
}

BOOL CZUVIVisualManager::IsCaptionBarDefaultStyle()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsCaptionBarCloseButtonSeparated()
{
    return TRUE;
}

int CZUVIVisualManager::GetOutlookBarSplitterHeight()
{
    return 8;
}

// The text colour goes out twice, through clrText and as the result, and both are the same value.
COLORREF CZUVIVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL, BOOL, COLORREF& clrText)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}

// Draws the edge for the four states and shrinks the caller's rect to what is left inside: by one
// pixel in the plain state, by two pixels in the others.
void CZUVIVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Both flags together give a double sunken edge, neither gives a single raised line, and
    // exactly one of them, whichever it is, gives a double raised edge.
    if (bHighlighted && bPressed)
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barFaceColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    }
    else if (!bHighlighted && !bPressed)
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    else
    {
        pDC->Draw3dRect(rect, g.barFaceColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    rect.DeflateRect(1, 1);
}

void CZUVIVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    // Widening by one pixel puts the left and right frame lines just outside the given rect. The
    // rect is a copy, so the caller does not see the change.
    rect.InflateRect(1, 0);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    clrText = ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::IsOutlookBarClassicLayout(CZUVIBaseControlBar*)
{
    return TRUE;
}

void CZUVIVisualManager::OnDrawOutlookBarFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManager::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar*, BOOL, BOOL bPressed,
                                                    BOOL)
{
    // Only the pressed state changes the look. The other two flags are ignored, and the returned
    // colour is meant for the button's text.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd*)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

// Draws the shape first and then the content. The shape functions change tabRect, a local copy,
// and OnDrawTabContent gets what they leave over.
void CZUVIVisualManager::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    std::optional<CZUVITabWnd> fallback;
    CZUVIBaseTabWnd& tabs = TabsWindowOrDefault(pTabWnd, fallback);
    // A tab window with a special shape gets no shape from this method, but its text colour and
    // content are still handled below.
    if (!tabs.HasSpecialTabShape())
    {
        // The order decides when a window reports more than one style: flat first, then styles 6
        // and 7, and 3-D for the rest. Only the 3-D shape can refuse to draw.
        if (tabs.IsStyleFlat())
            TabsDrawFlatShape(*this, pDC, tabRect, nTabIndex, bActive, tabs);
        else if (tabs.IsStyle6or7())
            TabsDrawRoundedShape(*this, pDC, tabRect, nTabIndex, bActive, tabs);
        else if (!TabsDraw3dShape(*this, pDC, tabRect, nTabIndex, bActive, tabs))
            return;
    }
    // The theme has the first say on text colour. If it answers kNoColor, an active tab takes the
    // colour of its tab window.
    COLORREF clrText = GetTabTextColor(&tabs, nTabIndex, bActive);
    if (bActive && clrText == kNoColor)
        clrText = tabs.GetActiveTabTextColor();
    CZUVITextColorSelector textColor(*pDC);
    textColor.Set(clrText);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, &tabs, clrText);
}

// The common fill step of the rounded and 3-D shapes. They set up any clipping first, so a plain
// rectangle is enough here.
void CZUVIVisualManager::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                   CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd != nullptr && pTabWnd->HasSpecialTabShape())
        return;
    const BOOL overlapping =
        pTabWnd != nullptr && (pTabWnd->IsStyle4() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7());
    // In these styles an active tab without its own colour takes the window colour instead of the
    // brush passed in. High contrast keeps the brush.
    if (bActive && overlapping && pTabWnd->GetTabBkColor(nTabIndex) == kNoColor && !ZUVIGlobalData.IsHighContrastMode())
    {
        pDC->FillRect(fillRect, &ZUVIGlobalData.windowBrush);
        return;
    }
    // A null brush is allowed and leaves the background as it is.
    if (pBrush != nullptr)
        pDC->FillRect(fillRect, pBrush);
}

// Lays out a tab from the outside in: colour band, close button, image, label. Each step leaves
// less room for the next, so their order matters.
void CZUVIVisualManager::OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                          CZUVIBaseTabWnd* pTabWnd, COLORREF clrText)
{
    std::optional<CZUVITabWnd> fallback;
    CZUVIBaseTabWnd& tabs = TabsWindowOrDefault(pTabWnd, fallback);
    // The two members tell which tab is being drawn while this method runs, and they are reset at
    // its end. A new early return in between would leave them pointing at a finished tab.
    m_nCurrDrawedTab = nTabIndex;
    // Stores the pointer as it was passed, so it may be null even though drawing goes on with the
    // default window.
    CZUVIBaseTabWnd* pPreviousTabWnd = std::exchange(m_pDrawnTabWnd, pTabWnd);
    // The window's active text colour overrides the caller's only when it differs from the general
    // window text colour, which counts as no special choice.
    if (bActive && tabs.GetActiveTabTextColor() != ZUVIGlobalData.windowTextColor)
        clrText = tabs.GetActiveTabTextColor();
    CZUVITextColorSelector textColor(*pDC);
    textColor.Set(clrText);
    // Without transparent mode the label would paint a box in the background colour over the tab's
    // fill.
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);

    TabsDrawColorBand(pDC, tabRect, nTabIndex, tabs);
    TabsDrawCloseButton(*this, pDC, tabRect, nTabIndex, tabs);
    CString label;
    tabs.GetTabLabel(nTabIndex, label);
    // Only this copy of the label is changed; the text held by the tab window keeps its case.
    if (tabs.IsLabelsUpperCase())
        label.MakeUpper();
    // DT_NOPREFIX shows an ampersand as a character instead of underlining the letter after it.
    const UINT noPrefix = tabs.IsDrawNoPrefix() ? DT_NOPREFIX : 0;
    // Flat tabs show no image and centre the label over the whole rect, without an ellipsis when
    // it is too long.
    if (tabs.IsStyleFlat())
        pDC->DrawText(label, tabRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | noPrefix);
    else
    {
        const int imageWidth = TabsDrawImage(pDC, tabRect, nTabIndex, tabs);
        // The tab window sizes every tab to hold this gap, so a label without an image keeps off the edge.
        CRect textRect = tabRect;
        textRect.left += GetTabLabelGap();
        if (imageWidth > 0)
        {
            // The scaled 4 repeats the left offset inside TabsDrawImage and must match it. With a
            // tab at 100, a gap of 6 and a 16 pixel image, unscaled, the icon covers 104 to 120
            // and the text starts at 126.
            textRect.left += ZUVIGlobalUtils.ScaleForDpi(4) + imageWidth;
            // When less than two image widths are left for the text, it also gives up a little
            // room on the right. For a 16 pixel image that means below 32 pixels.
            if (textRect.Width() < 2 * imageWidth && !tabs.IsStyle6or7())
                textRect.right -= ZUVIGlobalUtils.ScaleForDpi(3);
        }
        const UINT centre = tabs.IsStyle4() || tabs.IsStyle5() ? DT_CENTER : 0;
        pDC->DrawText(label, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | noPrefix | centre);
    }
    m_nCurrDrawedTab = -1;
    m_pDrawnTabWnd = pPreviousTabWnd;
}

int CZUVIVisualManager::GetTabLabelGap()
{
    // Doubling after scaling always gives an even number, which can differ by a pixel from scaling
    // 6 in one go.
    return 2 * ZUVIGlobalUtils.ScaleForDpi(3);
}

void CZUVIVisualManager::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bFramed, BOOL bPressed)
{
    // The order matters: the fill would cover the glyph if it came later, and the edge is drawn
    // last. Without bFramed only the glyph appears and bPressed has no effect.
    if (bFramed)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
    if (!bFramed)
        return;
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed)
{
    OnDrawTabButtonGlyph(pDC, rect, 5, bFramed, bPressed);
}

void CZUVIVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed, BOOL bPinned)
{
    OnDrawTabButtonGlyph(pDC, rect, bPinned ? 16 : 15, bFramed, bPressed);
}

void CZUVIVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton*)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState)
{
    // Either source is enough to count as pressed, so the state bit also works when no button
    // object is passed.
    if ((pButton != nullptr && pButton->IsPressed()) || (nState & 1))
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
        // Moving the left and top edges before the common deflate shifts the content down and
        // right while pressed. From 0, 0, 20, 20 the caller gets back 2, 2, 18, 18 normally and 4,
        // 4, 18, 18 when pressed.
        rect.left += 2;
        rect.top += 2;
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(2, 2);
}

void CZUVIVisualManager::OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd*, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                                         CPen* pPen)
{
    // Brush and pen are independent and either may be null. The line runs along the left side of
    // the rect for a vertical edge and along its top otherwise.
    if (pFaceBrush != nullptr)
        pDC->FillRect(edgeRect, pFaceBrush);
    if (pPen == nullptr)
        return;
    CZUVIPenSelector pen(*pDC, pPen);
    pDC->MoveTo(edgeRect.left, edgeRect.top);
    if (bVertical)
        pDC->LineTo(edgeRect.left, edgeRect.bottom);
    else
        pDC->LineTo(edgeRect.right, edgeRect.top);
}

// Draws the line between tabs and page with a small peak at the centre of notchRect. A missing tab
// window is treated as one with its tabs at the bottom.
void CZUVIVisualManager::OnDrawTabsNotchedLine(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect, int nNotchSize,
                                               CRect notchRect)
{
    const BOOL top = pTabWnd != nullptr && TabsAtTop(*pTabWnd);
    const int y = top ? rect.bottom - nNotchSize / 2 : rect.top + nNotchSize / 2;
    CZUVIDrawManager dm(*pDC);
    const COLORREF color = GetTabsNotchedLineColor(pTabWnd);
    // Without a notch one straight line is enough.
    if (notchRect.IsRectEmpty())
    {
        dm.DrawLine(rect.left, y, rect.right, y, color);
        return;
    }
    int h = notchRect.CenterPoint().x;
    // In a right-to-left window the centre is mirrored within rect: from 0 to 200, a centre at 50
    // becomes 150.
    if (pTabWnd != nullptr && (pTabWnd->GetExStyle() & WS_EX_LAYOUTRTL))
        h = rect.left + rect.right - h;
    // Half the width of the notch, a little under half the notch size. A size of 10 gives (10 - 2)
    // / 2 = 4, and the tip then lies 5 pixels from the line.
    const int l = (nNotchSize - nNotchSize / 5) / 2;
    // The notch points towards the tabs.
    const int tip = top ? y - (l + 1) : y + (l + 1);
    dm.DrawLine(rect.left, y, h - l, y, color);
    dm.DrawLine(h - l, y, h, tip, color);
    dm.DrawLine(h, tip, h + l, y, color);
    dm.DrawLine(h + l, y, rect.right, y, color);
}

COLORREF CZUVIVisualManager::GetTabsNotchedLineColor(CZUVIBaseTabWnd*)
{
    return ZUVIGlobalData.barShadowColor;
}

int CZUVIVisualManager::OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect, int nTabIndex,
                                           BOOL bActive, BOOL bHighlighted)
{
    // Shapes other than 0 and 1 are not drawn and return one less than they came in, so 2 gives 1.
    // A drawn shape returns its own number, which lets the caller tell the cases apart.
    if (nShape != 0 && nShape != 1)
        return nShape - 1;
    const BOOL dialog = pTabWnd != nullptr && pTabWnd->IsDialogControl();
    const BOOL marked = bActive || bHighlighted;
    const COLORREF highlight = dialog ? ::GetSysColor(COLOR_HIGHLIGHT) : ZUVIGlobalData.highlightColor;
    const COLORREF normal = dialog ? ZUVIGlobalData.buttonShadowColor : ZUVIGlobalData.barShadowColor;
    const COLORREF line = marked ? highlight : normal;
    COLORREF fill = line;
    const COLORREF clrTab = pTabWnd != nullptr ? pTabWnd->GetTabBkColor(nTabIndex) : kNoColor;
    // Above 7 pixels there is room to show the tab's own colour as the fill, and the line colour
    // still shows whether it is marked. An unmarked indicator also shrinks by two pixels per side,
    // from 10 wide to 6.
    if (rect.Width() > 7 && clrTab != kNoColor)
    {
        fill = clrTab;
        if (!marked)
            rect.DeflateRect(2, 2);
    }
    CZUVIDrawManager dm(*pDC);
    if (nShape == 0)
        dm.DrawEllipse(rect, fill, line);
    else
        dm.DrawRect(rect, fill, line);
    return nShape;
}

void CZUVIVisualManager::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                           COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // Not const, because pointers to the brushes in the global data are handed out below. They
    // stay owned by that data, so the caller must not delete them.
    CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL dialog = pTabWnd != nullptr && pTabWnd->IsDialogControl();
    const BOOL ownFace = pTabWnd != nullptr && (pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7());
    // In styles 5, 6 and 7 the frame takes the face colour of the active tab, falling back to the
    // dialog or bar face if the tab has none.
    clrFace = ownFace ? pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) : kNoColor;
    if (clrFace == kNoColor)
        clrFace = dialog ? g.buttonFaceColor : g.barFaceColor;
    if (dialog)
    {
        clrDark = g.buttonShadowColor;
        clrBlack = g.buttonTextColor;
        // In those styles the highlight equals the shadow colour, so the frame looks flat; the bar
        // branch below does the same.
        clrHighlight = ownFace ? g.buttonShadowColor : g.buttonHighlightColor;
        clrDarkShadow = g.buttonDarkShadowColor;
        clrLight = g.buttonLightColor;
        pFaceBrush = &g.buttonFaceBrush;
    }
    else
    {
        clrDark = g.barShadowColor;
        clrBlack = g.barTextColor;
        clrHighlight = ownFace ? g.barShadowColor : g.barHighlightColor;
        clrDarkShadow = g.barDarkShadowColor;
        clrLight = g.barLightColor;
        pFaceBrush = &g.barFaceBrush;
    }
    pBlackBrush = &g.darkShadowBrush;
}

void CZUVIVisualManager::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect, COLORREF clrBorder,
                                            CPen* pPen)
{
    pDC->Draw3dRect(borderRect, clrBorder, clrBorder);
    // Style 4 gets the plain frame only, and pPen is not used.
    if (pTabWnd != nullptr && pTabWnd->IsStyle4())
        return;
    const BOOL top = pTabWnd != nullptr && TabsAtTop(*pTabWnd);
    // The second line lies on the border side next to the tabs; a missing window counts as having
    // them at the bottom.
    const int y = top ? borderRect.top : borderRect.bottom - 1;
    const int reserved = pTabWnd != nullptr ? pTabWnd->GetTabsReservedWidth() : 0;
    CZUVIPenSelector pen(*pDC, pPen);
    pDC->MoveTo(borderRect.left, y);
    // Leaves the reserved width free at the right end. With a right edge of 200 and 30 reserved
    // the line goes to 169, and its last pixel is 168.
    pDC->LineTo(borderRect.right - 1 - reserved, y);
}

BOOL CZUVIVisualManager::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    const COLORREF clrTab = pTabWnd != nullptr ? pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) : kNoColor;
    // FALSE means that nothing was painted, so filling the strip is left to the caller.
    if (clrTab == kNoColor)
        return FALSE;
    pDC->FillSolidRect(rect, clrTab);
    return TRUE;
}

BOOL CZUVIVisualManager::IsHotTabRedrawOnLeave()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsHighlightHotTabs()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetTabTextColor(CZUVIBaseTabWnd*, int, BOOL)
{
    // With this answer OnDrawTab uses the tab window's own colour for an active tab.
    return kNoColor;
}

int CZUVIVisualManager::GetTabExtraWidth(CZUVIBaseTabWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetTabHorzPadding(CZUVIBaseTabWnd*)
{
    return ZUVIGlobalUtils.ScaleForDpi(2);
}

COLORREF CZUVIVisualManager::GetActiveTabBkColor(CZUVIBaseTabWnd*)
{
    // With this answer a flat active tab is coloured only if the tab itself has a colour.
    return kNoColor;
}

void CZUVIVisualManager::OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect)
{
    // A group can count as inactive only inside an MDI client area, when it lacks the active flag
    // or has no active window. Any other tab window, or none at all, gets the highlight colour.
    const BOOL inactiveGroup = pTabWnd != nullptr && pTabWnd->GetMDIClientArea() != nullptr &&
                               (!pTabWnd->GetActiveGroupFlag() || pTabWnd->GetActiveWnd() == nullptr);
    pDC->FillSolidRect(rect, inactiveGroup ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.highlightColor);
}

void CZUVIVisualManager::OnDrawTabScrollArea(CDC* pDC, CZUVIBaseTabWnd*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    // The inner raised frame sits one pixel inside the dark outer one, and only the local copy of
    // the rect shrinks.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

int CZUVIVisualManager::GetMDITabsBordersSize()
{
    return -1;
}

BOOL CZUVIVisualManager::IsTabSeparatorDrawn()
{
    return TRUE;
}

int CZUVIVisualManager::GetDockingTabsBordersSize()
{
    return -1;
}

BOOL CZUVIVisualManager::IsDockingTabsFlat()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsUpperCaseCaptions()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsActiveDockingTabHighlighted()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonButtonFlat()
{
    return FALSE;
}

int CZUVIVisualManager::GetTabActiveExtraHeight(CZUVIBaseTabWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetTabCloseButtonMargin(CZUVIBaseTabWnd*, int)
{
    return -1;
}

BOOL CZUVIVisualManager::HasTabOwnColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    // The null test has to stay first, since the other two conditions call into the window.
    return pTabWnd != nullptr && pTabWnd->IsStyle8() && pTabWnd->GetTabBkColor(nTabIndex) != kNoColor;
}
