// How the Office 2003 theme paints bars: gradient backgrounds, dotted grippers, two-line separators,
// gradient pane captions and the gradient fills of hot, pressed and checked items.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// The first colour, the second and the direction of one bar gradient.
struct Office2003BarGradient
{
    COLORREF clrFirst;
    COLORREF clrSecond;
    BOOL bVertical;
    // Handed to FillGradient as its last argument: 25 for toolbars, 35 for the image column of
    // popup menus, 0 for the other bars.
    int nStartBand;
};

// A null bar counts as themed, so callers that go on to use the bar must test for null themselves,
// as OnDrawSeparator does.
BOOL Office2003IsUnthemed(const CZUVIBaseControlBar* pBar)
{
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}

// A vertical gradient puts its first colour at the bottom; a horizontal one at the left.
void Office2003FillBarGradient(CDC* pDC, const CRect& rect, const Office2003BarGradient& gradient, BOOL bBands = TRUE)
{
    // With bBands off the start band is passed as 0; the one-pixel edge columns of the cut shape
    // are filled this way.
    CZUVIDrawManager(*pDC).FillGradient(rect, gradient.clrFirst, gradient.clrSecond, gradient.bVertical,
                                        bBands ? gradient.nStartBand : 0);
}

// True for the rebar itself and for a bar whose direct parent is one; deeper nesting is not looked
// for. The bar must not be null.
BOOL Office2003IsInRebar(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) || DYNAMIC_DOWNCAST(CZUVIReBar, pBar->GetParent()) != nullptr;
}

BOOL Office2003IsToolBox(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBox)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxEx));
}

// A menu bar is ruled out here, so it gets the wide gradient of the general bars.
// OnFillBarBackground relies on a TRUE answer when it casts the bar to CZUVIToolBar without a
// further check.
BOOL Office2003IsPlainToolBar(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
}

// The states of the customize button passed to the bar shape.
constexpr int kOffice2003CustomizePressed = 1;
// OnFillBarShape only tells zero from non-zero, so pressed and highlighted give the same picture
// there.
constexpr int kOffice2003CustomizeHighlighted = 2;

// Glyphs of the customize button: hidden buttons and the customize arrow, for horizontal and vertical bars.
constexpr int kGlyphHiddenHorz = 29;
// The number must fit the bar's direction: OnFillBarShape picks the Horz or Vert member of each
// pair from its bHorizontal argument.
constexpr int kGlyphHiddenVert = 30;
constexpr int kGlyphCustomizeHorz = 31;
constexpr int kGlyphCustomizeVert = 32;

// A glyph over a white copy one pixel right and down, so that it reads on the dark button.
void Office2003DrawShapeGlyph(CDC* pDC, int nGlyph, const CRect& rect, CSize size)
{
    // Centres the glyph in the area, rounding down: a glyph 6 wide in an area 13 wide starts 3
    // pixels from the left. The white copy has to be drawn first, or it would cover part of the
    // plain glyph.
    const CPoint point(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyph, point + CSize(1, 1), CZUVIMenuGlyphSet::White);
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyph, point, CZUVIMenuGlyphSet::Plain);
}

// One wide gradient from the bar's left edge over every monitor, so that bars in a row match.
void Office2003WidenToWorkArea(CRect& rect)
{
    // The right edge depends on the left edge and the work area's width, not on the bar's own
    // width. With a work area 1920 wide and a left edge of 0 it becomes 1930, so a short bar and a
    // long one that start at the same x show the same colour at the same x.
    const RECT& area = ZUVIGlobalData.workArea;
    rect.right = rect.left + 10 + (area.right - area.left);
}

// A dock bar or auto-hide toolbar at the frame's right edge takes up the gradient where the frame's
// client area starts, so that it continues the one of the bars across the top.
void Office2003AlignWithFrame(CRect& rect, CZUVIBaseControlBar& bar)
{
    // The alignment is a set of flags, so the right edge is tested as a bit and not by equality.
    const BOOL bDockedRight = (bar.GetCurrentAlignment() & CZUVIBaseControlBar::AlignRight) != 0;
    CFrameWnd* pFrame = bar.GetTopLevelFrame();
    if (!bDockedRight || pFrame == nullptr ||
        (!bar.IsKindOf(RUNTIME_CLASS(CZUVIDockBar)) && !bar.IsKindOf(RUNTIME_CLASS(CZUVIAutoHideToolBar))))
        return;
    // The frame's client area is brought into the bar's coordinates. For a bar that starts 1800
    // pixels right of it, left becomes -1800, and the bar shows the stretch of the gradient that a
    // bar across the top has at that x.
    CRect frameClient;
    pFrame->GetClientRect(frameClient);
    pFrame->MapWindowPoints(&bar, frameClient);
    rect.left = frameClient.left;
    rect.top = frameClient.top;
    // Has to follow the new left edge, because the width is counted from there.
    Office2003WidenToWorkArea(rect);
}

// The client area inside the window, in screen coordinates, and the window around it.
struct Office2003BarFrame
{
    CRect window;
    CRect client;
};

// Both rectangles are in screen coordinates, so their differences are the border widths on the
// four sides.
Office2003BarFrame Office2003FrameOf(CWnd& wnd)
{
    Office2003BarFrame frame;
    wnd.GetWindowRect(frame.window);
    wnd.GetClientRect(frame.client);
    wnd.ClientToScreen(frame.client);
    return frame;
}

// A toolbar's client gradient continues the one under its borders, so it spans the whole window.
void Office2003GrowByBorders(CRect& rect, CWnd& bar)
{
    // With a window from 100 to 400 and a client area from 102 to 398, a client rectangle of 0 to
    // 296 becomes -2 to 298. Without this the gradient would start anew inside the borders and
    // show a step there.
    const Office2003BarFrame frame = Office2003FrameOf(bar);
    rect.left -= frame.client.left - frame.window.left;
    rect.top -= frame.client.top - frame.window.top;
    rect.right += frame.window.right - frame.client.right;
    rect.bottom += frame.window.bottom - frame.client.bottom;
}

// The customize button of a toolbar when the theme draws it as the bar's end: not inside a rebar.
CCustomizeButton* Office2003BarEndButton(CZUVIToolbarButton* pButton)
{
    // A null button gives null. A customize button without a parent toolbar is still returned, so
    // callers have to test GetParentToolbar again before using it.
    auto* pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, pButton);
    if (pCustomize == nullptr)
        return nullptr;
    CZUVIToolBar* pToolBar = pCustomize->GetParentToolbar();
    if (pToolBar != nullptr && Office2003IsInRebar(pToolBar))
        return nullptr;
    return pCustomize;
}

// The parent's own background shows at the two cut corners at the top left of a docked toolbar.
void Office2003FillCutShape(CZUVIVisualManager& theme, CDC* pDC, CZUVIToolBar& toolBar, const CRect& rect,
                            const Office2003BarGradient& gradient)
{
    // When the parent is not a control bar this step is skipped and the corner keeps what the
    // device context already shows.
    if (auto* pParent = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, toolBar.GetParent()))
    {
        CRect window;
        toolBar.GetWindowRect(window);
        pParent->ScreenToClient(window);
        CRect parentClient;
        pParent->GetClientRect(parentClient);
        // Moves the origin so that the parent can paint in its own client coordinates: for a
        // toolbar at (40, 26) in the parent, the parent's point (40, 26) lands on the toolbar's
        // (0, 0). The last argument of the call below is FALSE, which keeps it from reaching this
        // function again for a parent that is itself a docked toolbar.
        const CZUVIWindowOrgSelector origin(*pDC, pDC->GetWindowOrg() + window.TopLeft());
        theme.OnFillBarBackground(pDC, pParent, parentClient, parentClient, FALSE);
    }
    // The middle part leaves out the first and last columns, which are filled apart. The left
    // column begins one pixel lower, so the corner pixel keeps the parent's background painted
    // above.
    CRect inner = rect;
    inner.DeflateRect(1, 0);
    Office2003FillBarGradient(pDC, inner, gradient);
    Office2003FillBarGradient(pDC, CRect(rect.left, rect.top + 1, rect.left + 1, rect.bottom), gradient, FALSE);
    Office2003FillBarGradient(pDC, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), gradient, FALSE);
}
}  // namespace

void CZUVIVisualManager2003::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                 BOOL bNonClient)
{
    // The tests below use the bar, so a null one has to leave here.
    if (pBar == nullptr)
    {
        CZUVIVisualManagerXP::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // On glass, black painted through GDI has an alpha of zero, which lets the glass show through.
    // A gradient would cover it.
    if (pBar->IsOnGlass())
    {
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
        return;
    }
    // These cases keep the Office XP background: rebars and the bars directly in them, displays
    // without rich colour, unthemed dialog bars and the colour, calculator and calendar bars.
    if (Office2003IsInRebar(pBar) || !IsRichColor() || Office2003IsUnthemed(pBar) ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar)))
    {
        CZUVIVisualManagerXP::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    const HTHEME hStatus = m_hThemes[ThemeStatus];
    // The class-wide setting governs the ordinary status bar; a ribbon status bar asks for the
    // visual style regardless of it. If the theme class or the drawing function is not available,
    // both go on to the gradient of the general bars.
    const BOOL bStatusBar = (m_bThemedStatusBar && pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar))) ||
                            pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar));
    if (bStatusBar && hStatus != nullptr && m_pfnDrawThemeBackground != nullptr)
    {
        m_pfnDrawThemeBackground(hStatus, pDC->GetSafeHdc(), 0, 0, &clientRect, nullptr);
        return;
    }
    // An empty clip rectangle stands for the whole client area. Of the fills below, the menu
    // background uses it; the gradients cover their full rectangles, so their colours do not
    // depend on which part is being repainted.
    if (clipRect.IsRectEmpty())
        clipRect = clientRect;
    // In message bar mode the gradient runs from left to right in the bar colours, otherwise from
    // bottom to top in the caption bar colours.
    if (auto* pCaptionBar = DYNAMIC_DOWNCAST(CZUVICaptionBar, pBar))
    {
        if (pCaptionBar->IsMessageBarMode())
            Office2003FillBarGradient(pDC, clientRect, {m_clrBarGradientDark, m_clrBarGradientLight, FALSE, 0});
        else
            Office2003FillBarGradient(pDC, clientRect,
                                      {m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE, 0});
        return;
    }
    if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
    {
        pDC->FillRect(clipRect, &m_brMenuBkgnd);
        if (!pMenuBar->HasImageColumn())
            return;
        // The image column is painted over the menu background, at the left. Unless it has full
        // height, one pixel row at the top and one at the bottom keep the menu background.
        CRect column = clientRect;
        column.right = column.left + pMenuBar->GetImageColumnWidth();
        if (!pMenuBar->IsFullHeightImageColumn())
            column.DeflateRect(0, 1);
        Office2003FillBarGradient(pDC, column, {m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE, 35});
        return;
    }

    // Starts with the choice for a vertical toolbar, light at the left and dark at the right; a
    // horizontal one gets the dark colour at the bottom. The choice lasts only for toolbars, since
    // toolboxes and the other bars replace it below.
    Office2003BarGradient gradient{m_clrToolBarGradientVertLight, m_clrToolBarGradientVertDark, FALSE, 0};
    if (pBar->GetCurrentAlignment() & CZUVIBaseControlBar::AlignHorizontal)
        gradient = {m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE, 0};
    const BOOL bToolBar = Office2003IsPlainToolBar(pBar);
    if (Office2003IsToolBox(pBar))
        gradient = {m_clrBarGradientLight, m_clrBarGradientDark, FALSE, 0};
    else if (!bToolBar)
    {
        gradient = {m_clrBarGradientDark, m_clrBarGradientLight, FALSE, 0};
        Office2003WidenToWorkArea(clientRect);
        // If both ends have the same colour the fill looks alike wherever it starts, so the search
        // for the frame is saved.
        if (gradient.clrFirst != gradient.clrSecond)
            Office2003AlignWithFrame(clientRect, *pBar);
    }
    if (!bToolBar)
    {
        Office2003FillBarGradient(pDC, clientRect, gradient);
        return;
    }
    gradient.nStartBand = 25;
    auto& toolBar = static_cast<CZUVIToolBar&>(*pBar);
    const BOOL bDocked = toolBar.GetParentDockBar() != nullptr;
    // A drop-down toolbar is treated as client area even when its borders are being painted, so it
    // gets neither the cut shape nor the bar's end.
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIDropDownToolBar)))
        bNonClient = FALSE;
    if (bDocked && bNonClient)
        Office2003FillCutShape(*this, pDC, toolBar, clientRect, gradient);
    else
    {
        // The client pass for a docked toolbar. The non-client pass fills the whole window
        // rectangle, so the two join without a step only if this one spans the same area.
        if (bDocked)
            Office2003GrowByBorders(clientRect, toolBar);
        Office2003FillBarGradient(pDC, clientRect, gradient);
    }
    // Comes after the gradient, which would otherwise paint over the bottom line and the customize
    // button. A floating toolbar passes FALSE for the cut shape and so gets no bottom line.
    if (bNonClient)
        DrawToolBarEnd(pDC, toolBar, clientRect, bDocked);
}

// Under the toolbar's borders: its bottom line and the part of the customize button that lies there.
void CZUVIVisualManager2003::DrawToolBarEnd(CDC* pDC, CZUVIToolBar& toolBar, const CRect& rect, BOOL bCutShape)
{
    CCustomizeButton* pCustomize = Office2003BarEndButton(toolBar.GetChevronButton());
    // Without a customize button the rectangle is empty, its width and height are 0 and the bottom
    // line runs on to the bar's end.
    const CRect button = pCustomize != nullptr ? pCustomize->Rect() : CRect();
    const BOOL bHorizontal = toolBar.IsHorizontal();
    if (bCutShape)
    {
        const CZUVIPenSelector pen(*pDC, &m_penToolBarBottomLine);
        if (bHorizontal)
        {
            // Starts two pixels in, past the cut corner. LineTo leaves out its end point: with a
            // bar from 0 to 300 and a button 12 wide, the pixels 2 to 287 are drawn.
            pDC->MoveTo(rect.left + 2, rect.bottom - 1);
            pDC->LineTo(rect.right - button.Width(), rect.bottom - 1);
        }
        else
        {
            pDC->MoveTo(rect.right - 1, rect.top + 2);
            pDC->LineTo(rect.right - 1, rect.bottom - 2 - button.Height());
        }
    }
    if (pCustomize == nullptr || button.IsRectEmpty())
        return;
    // The button's rectangle is in client coordinates while the rectangle being painted belongs to
    // the window, so the distances to the window's edges are taken on the screen.
    CRect buttonOnScreen = button;
    toolBar.ClientToScreen(buttonOnScreen);
    CRect window;
    toolBar.GetWindowRect(window);
    CRect shape = rect;
    if (bHorizontal)
    {
        // In a mirrored toolbar the bar's end lies at the left on the screen, so the distance is
        // taken from the window's left edge. Unmirrored, with a window ending at 400 and a button
        // starting at 386, the shape becomes 14 wide.
        const BOOL bRightToLeft = (toolBar.GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        shape.left =
            shape.right - (bRightToLeft ? buttonOnScreen.right - window.left : window.right - buttonOnScreen.left);
        // Stores how far the window reaches below the button. OnFillButtonInterior adds it to its
        // own rectangle, so that the part in the client area and the part under the borders are
        // shaded over the same height.
        pCustomize->SetExtraSize(CSize(0, window.bottom - buttonOnScreen.bottom));
    }
    else
    {
        shape.top = shape.bottom - (window.bottom - buttonOnScreen.top);
        pCustomize->SetExtraSize(CSize(window.right - buttonOnScreen.right, 0));
    }
    // An open menu or the highlight goes before the pressed and checked states.
    int nState = 0;
    const int nIndex = toolBar.GetHighlightedButtonIndex();
    if ((nIndex >= 0 && toolBar.GetButton(nIndex) == pCustomize) || pCustomize->IsMenuOpen())
        nState = kOffice2003CustomizeHighlighted;
    else if (pCustomize->m_nStyle & (CZUVIToolbarButton::StatePressed | CZUVIToolbarButton::StateChecked))
        nState = kOffice2003CustomizePressed;
    // The two flags turn on the glyphs: one if the toolbar has buttons that did not fit, the other
    // if the customize button has a command.
    OnFillBarShape(pDC, shape, bHorizontal, nState, !pCustomize->GetHiddenButtons().IsEmpty(),
                   pCustomize->GetCustomizeCmdId() != 0);
}

void CZUVIVisualManager2003::OnFillBarShape(CDC* pDC, CRect rect, BOOL bHorizontal, int nState, BOOL bHiddenButtons,
                                            BOOL bCustomizeArrow)
{
    // Any state other than zero takes the highlight colours; pressed has no colours of its own
    // here.
    const BOOL bNormal = nState == 0;
    const COLORREF clrFirst = bNormal ? m_clrCustomizeButtonGradientDark : m_clrHighlightGradientDark;
    const COLORREF clrSecond = bNormal ? m_clrCustomizeButtonGradientLight : m_clrHighlightGradientLight;
    // the cut corner toward the bar's buttons
    const POINT horizontal[] = {
        {rect.left, rect.top},    {rect.left + 2, rect.top + 1}, {rect.left + 3, rect.bottom - 3},
        {rect.left, rect.bottom}, {rect.right, rect.bottom},     {rect.right, rect.top}};
    const POINT vertical[] = {{rect.left, rect.top},  {rect.left + 3, rect.top + 2}, {rect.right - 3, rect.top + 3},
                              {rect.right, rect.top}, {rect.right, rect.bottom},     {rect.left, rect.bottom}};
    CRgn shape;
    // Both outlines must keep six points, the count passed here. Their first edge is notched, so
    // the bar's gradient stays visible in the gap.
    shape.CreatePolygonRgn(bHorizontal ? horizontal : vertical, 6, WINDING);
    // within what the caller lets through: under the borders, the client area stays out
    CZUVIClipSelector clip(*pDC, &shape, RGN_AND);
    // The gradient runs across the bar: for a horizontal bar from dark at the bottom to light at
    // the top, for a vertical one from left to right.
    CZUVIDrawManager(*pDC).FillGradient(rect, clrFirst, clrSecond, bHorizontal);

    if (bHorizontal)
    {
        rect.DeflateRect(0, 2);
        rect.left += 2;
    }
    else
    {
        rect.DeflateRect(2, 0);
        rect.top += 2;
    }
    // The margin is applied before and after the glyph. With a margin of 1 and a glyph 6 high, the
    // area for it is 8 pixels high.
    const int margin = GetCustomizeButtonMenuSize();
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Hidden buttons are marked at the bottom of a horizontal bar or at the right of a vertical
    // one, the customize arrow at the opposite end. Both areas are cut from a copy of the same
    // rectangle, so either glyph can appear alone without moving.
    if (bHiddenButtons)
    {
        CRect area = rect;
        if (bHorizontal)
            area.top = area.bottom - 2 * margin - glyph.cy;
        else
        {
            area.left = area.right - 2 * margin - glyph.cx;
            area.top += 1;
        }
        Office2003DrawShapeGlyph(pDC, bHorizontal ? kGlyphHiddenHorz : kGlyphHiddenVert, area, glyph);
    }
    if (bCustomizeArrow)
    {
        CRect area = rect;
        if (bHorizontal)
            area.bottom = area.top + 2 * margin + glyph.cy;
        else
        {
            area.right = area.left + 2 * margin + glyph.cx;
            area.top += 1;
        }
        Office2003DrawShapeGlyph(pDC, bHorizontal ? kGlyphCustomizeHorz : kGlyphCustomizeVert, area, glyph);
    }
}

// The customize button paints the bar's end: its shape reaches the toolbar's edge and the part under
// the borders, and it carries the glyphs, so the button draws none of its own.
void CZUVIVisualManager2003::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    CCustomizeButton* pCustomize = Office2003BarEndButton(pButton);
    if (pCustomize == nullptr || !IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // The button's own direction counts only when it has no toolbar; otherwise the toolbar
    // decides, as in DrawToolBarEnd.
    BOOL bHorizontal = pCustomize->IsHorizontal();
    if (CZUVIToolBar* pToolBar = pCustomize->GetParentToolbar())
    {
        bHorizontal = pToolBar->IsHorizontal();
        // The button may end before the client area does, and the gap would show as a strip of bar
        // colour, so the shape is drawn out to the client edge.
        CRect client;
        pToolBar->GetClientRect(client);
        if (bHorizontal)
            rect.right = client.right;
        else
            rect.bottom = client.bottom;
        // Left by DrawToolBarEnd when the toolbar's borders were last painted. The shape then runs
        // on past the client edge, and its gradient fits the part under the borders.
        const CSize extra = pCustomize->GetExtraSize();
        rect.right += extra.cx;
        rect.bottom += extra.cy;
    }
    OnFillBarShape(pDC, rect, bHorizontal, nState, !pCustomize->GetHiddenButtons().IsEmpty(),
                   pCustomize->GetCustomizeCmdId() != 0);
    pCustomize->SetDrawOwnGlyphs(FALSE);
}

void CZUVIVisualManager2003::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // Uses the same two tests as OnFillButtonInterior, and they must stay alike: wherever that
    // method paints the cut shape, a rectangular border would run across its notch.
    if (Office2003BarEndButton(pButton) == nullptr || !IsRichColor())
        CZUVIVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManager2003::OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect)
{
    // In rich colour nothing is drawn here, because OnFillBarBackground already paints under the
    // borders when called with bNonClient.
    if (Office2003IsUnthemed(pBar) || !IsRichColor())
        CZUVIVisualManagerXP::OnDrawBarBorder(pDC, pBar, rect);
}

void CZUVIVisualManager2003::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    // The colour depth is asked for directly here, not through IsRichColor; displays with 8 bits
    // per pixel or fewer get the Office XP gripper.
    if (Office2003IsUnthemed(pBar) || ZUVIGlobalData.bitsPerPixel <= 8)
    {
        CZUVIVisualManagerXP::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    if (bHorizontal)
        rect.left = rect.right - 4;
    else
    {
        // Centres a strip four pixels high: a gripper from 10 to 18 gives 13 to 17.
        rect.top = (rect.top + rect.bottom) / 2 - 1;
        rect.bottom = rect.top + 4;
    }
    // the dots run across the bar: down a horizontal bar's gripper, along a vertical bar's
    const int length = bHorizontal ? rect.Height() : rect.Width();
    // One dot takes four pixels and four are kept free at the ends. A length of 24 gives 5 dots at
    // offsets 2, 6, 10, 14 and 18; a length below 8 gives none. What is left of the division is
    // shared out through the first offset.
    const int count = (length - 4) / 4;
    const int first = ((length - 4) % 4 + 4) / 2;
    for (int i = 0; i < count; ++i)
    {
        const int offset = first + 4 * i;
        const int x = bHorizontal ? rect.left : rect.left + offset;
        const int y = bHorizontal ? rect.top + offset : rect.top;
        // The highlight goes first, one pixel right and down, so that the dot covers their common
        // pixel and a light edge remains.
        if (m_bGripperHighlight)
            pDC->FillSolidRect(x + 1, y + 1, 2, 2, ZUVIGlobalData.buttonHighlightColor);
        pDC->FillSolidRect(x, y, 2, 2, m_clrToolBarGripper);
    }
}

void CZUVIVisualManager2003::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (Office2003IsUnthemed(pBar) || !IsRichColor() || pBar == nullptr ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)) && m_hThemes[ThemeStatus] != nullptr &&
        m_pfnDrawThemeBackground != nullptr)
    {
        // The part drawn by the visual style reaches past the separator, by one pixel at the sides
        // and five at the top and bottom.
        rect.InflateRect(1, 5);
        m_pfnDrawThemeBackground(m_hThemes[ThemeStatus], pDC->GetSafeHdc(), 1, 0, &rect, nullptr);
        return;
    }
    if (!pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
    {
        CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    CPoint darkFrom, darkTo;
    if (bHorizontal)
    {
        // bHorizontal describes the bar, so its separator stands upright. A fifth is taken off at
        // both ends: 20 pixels of height leave 12, and in a width of 6 the dark line lies at left
        // + 2 and the light one at left + 3.
        const int d = rect.Height() / 5;
        rect.DeflateRect(0, d);
        const int x = rect.left + rect.Width() / 2 - 1;
        darkFrom = {x, rect.top};
        darkTo = {x, rect.bottom - 1};
    }
    else
    {
        const int d = rect.Width() / 5;
        rect.DeflateRect(d, 0);
        const int y = rect.top + rect.Height() / 2 - 1;
        darkFrom = {rect.left, y};
        darkTo = {rect.right - 1, y};
    }
    // the light line lies one pixel right and down of the dark one
    const CPoint lightFrom = darkFrom + CSize(1, 1);
    const CPoint lightTo = darkTo + CSize(1, 1);
    // Lines drawn with a GDI pen carry no alpha and would not show properly on glass, so they go
    // through the draw manager, which takes colours instead of pens.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawLine(darkFrom.x, darkFrom.y, darkTo.x, darkTo.y, m_clrSeparator);
        dm.DrawLine(lightFrom.x, lightFrom.y, lightTo.x, lightTo.y, ZUVIGlobalData.barHighlightColor);
        return;
    }
    CZUVIPenSelector dark(*pDC, &m_penSeparator);
    pDC->MoveTo(darkFrom);
    pDC->LineTo(darkTo);
    CZUVIPenSelector light(*pDC, &m_penSeparatorLight);
    pDC->MoveTo(lightFrom);
    pDC->LineTo(lightTo);
}

COLORREF CZUVIVisualManager2003::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    if (bActive)
        Office2003FillBarGradient(pDC, captionRect, {m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE, 0});
    else
        Office2003FillBarGradient(pDC, captionRect, {m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE, 0});
    // The answer is the text colour for the caption, the same for active and inactive panes.
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2003::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                    COLORREF clrBorder, BOOL bFlat)
{
    // A given border colour wins; kNoColor means the face brush, that of buttons for an unthemed
    // dialog bar and that of bars otherwise. A null caption bar counts as themed.
    if (clrBorder != kNoColor)
    {
        CBrush border(clrBorder);
        pDC->FillRect(rect, &border);
    }
    else
    {
        const BOOL bUnthemed = pCaptionBar != nullptr && pCaptionBar->IsUnthemedDialogBar();
        pDC->FillRect(rect, bUnthemed ? &ZUVIGlobalData.buttonFaceBrush : &ZUVIGlobalData.barFaceBrush);
    }
    if (!bFlat)
        pDC->Draw3dRect(rect, m_clrBarGradientLight, m_clrToolBarBottomLine);
}

void CZUVIVisualManager2003::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // Without a button the gradient runs from bottom to top, as it does on a horizontal bar.
    const BOOL bVertical = pButton == nullptr || pButton->IsHorizontal();
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    const BOOL bPopupItem =
        pMenuButton != nullptr && DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pMenuButton->GetParentWnd()) != nullptr;
    // The brush is recognised by its address, here and below. A caller must pass the theme's own
    // member; another brush of the same colour would not match.
    if (bPopupItem && pBrush == &m_brHighlight && m_clrHighlightMenuItem != kNoColor)
    {
        CBrush fill(m_clrHighlightMenuItem);
        pDC->FillRect(rect, &fill);
        return;
    }
    COLORREF clrFirst = kNoColor;
    COLORREF clrSecond = kNoColor;
    // A menu button on a bar whose menu is open takes colours derived from the toolbar, so it
    // seems to belong to the bar. With Windows scheme colours on, these are replaced below if one
    // of the three highlight brushes was passed.
    if (pMenuButton != nullptr && !bPopupItem && pMenuButton->IsMenuOpen())
    {
        clrFirst = CZUVIDrawManager::ScaleColor(m_clrToolBarGradientDark, m_bWindowsThemeColors ? 101 : 120);
        clrSecond = CZUVIDrawManager::ScaleColor(m_clrToolBarGradientLight, 110);
    }
    // Items in a popup menu get the same colour at both ends, which gives a flat fill, while
    // buttons on bars get the full gradient.
    if (m_bWindowsThemeColors)
    {
        if (pBrush == &m_brHighlight)
        {
            clrFirst = m_clrHighlightGradientDark;
            clrSecond = bPopupItem ? m_clrHighlightGradientDark : m_clrHighlightGradientLight;
        }
        else if (pBrush == &m_brHighlightDn)
        {
            clrSecond = m_clrHighlightDnGradientLight;
            clrFirst = bPopupItem ? clrSecond : m_clrHighlightDnGradientDark;
        }
        else if (pBrush == &m_brHighlightChecked)
        {
            clrSecond = m_clrHighlightCheckedGradientLight;
            clrFirst = bPopupItem ? clrSecond : m_clrHighlightCheckedGradientDark;
        }
    }
    // Reached without colours when the scheme colours are off and no menu is open, or when the
    // brush is not one of the three.
    if (clrFirst == kNoColor || clrSecond == kNoColor)
    {
        CZUVIVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, clrFirst, clrSecond, bVertical);
}

void CZUVIVisualManager2003::OnDrawHighlightedFrame(CDC* pDC, int, CRect rect)
{
    // High contrast takes the plain bar background, so that the user's chosen colours hold.
    pDC->FillRect(rect, ZUVIGlobalData.IsHighContrastMode() ? &m_brBarBkgnd : &m_brToolBarGradientLight);
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

BOOL CZUVIVisualManager2003::IsToolbarShapeRounded(CZUVIBaseControlBar* pBar)
{
    // Menu bars keep square corners; a null bar answers TRUE.
    return pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
}

int CZUVIVisualManager2003::GetCustomizeButtonMenuSize()
{
    // OnFillBarShape uses this as the margin around its glyphs, so a larger value in a derived
    // theme moves the glyphs inward from the ends.
    return ZUVIGlobalUtils.ScaleForDpi(1);
}

BOOL CZUVIVisualManager2003::IsPressedButtonContentShifted()
{
    return FALSE;
}

BOOL CZUVIVisualManager2003::IsWinXPThemeAvailable()
{
    // Tells whether the window theme class is open at present, so the answer can change when the
    // handles are opened again.
    return m_hThemes[ThemeWindow] != nullptr;
}
