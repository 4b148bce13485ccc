// How the Visual Studio 2010 theme paints bars, menu bar buttons, menus and highlighted items: the
// menu bar and popup menus in light blue gradients, hot items in rounded pale yellow gradients.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// OnFillButtonInterior compares nState with these two values for a bar's menu button. With another
// state it returns without painting, so the bar's own background stays visible.
constexpr int kVS2010ButtonPressed = 1;
constexpr int kVS2010ButtonHighlighted = 2;

// The class of the parent window decides, not the class of the button. A null button, or one
// without a parent window, gives FALSE because DYNAMIC_DOWNCAST returns null for a null pointer.
BOOL VS2010IsMenuItem(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pButton->GetParentWnd()) != nullptr;
}

// A menu button of a bar (not an item of a popup menu, not the customize button).
CZUVIToolbarMenuButton* VS2010BarMenuButton(CZUVIToolbarButton* pButton)
{
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // The order of the tests matters: a null pButton makes the cast above return null, so the
    // first test ends the chain before pButton is dereferenced.
    if (pMenuButton == nullptr || VS2010IsMenuItem(pButton) ||
        pButton->IsKindOf(RUNTIME_CLASS(CZUVICustomizeMenuButton)))
        return nullptr;
    return pMenuButton;
}

// Works like VS2010IsMenuItem, but looks for a menu bar as the parent. OnFillButtonInterior and
// OnDrawButtonBorder must agree on this answer, or a menu bar button would get two borders or
// none.
BOOL VS2010IsOnMenuBar(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && DYNAMIC_DOWNCAST(CZUVIMenuBar, pButton->GetParentWnd()) != nullptr;
}

// pBar must not be null. OnFillBarBackground meets this by testing the pointer earlier in the same
// condition.
BOOL VS2010HasOwnBackground(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar));
}

// The open menu's button reaches into the menu on the side where it opens.
void VS2010StretchTowardsMenu(CRect& rect, int nDropDirection)
{
    // Changes rect in place. With DropBottom, (10, 0, 60, 20) becomes (11, 1, 60, 22), so the
    // bottom edge moves two pixels towards the menu. An unknown direction leaves the rectangle as
    // it was, without the one-pixel inset a closed button gets.
    switch (nDropDirection)
    {
    case CZUVIPopupMenu::DropBottom:
        rect = CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom + 2);
        break;
    case CZUVIPopupMenu::DropTop:
        rect = CRect(rect.left + 1, rect.top - 2, rect.right, rect.bottom - 1);
        break;
    case CZUVIPopupMenu::DropRight:
        rect = CRect(rect.left + 1, rect.top + 1, rect.right + 2, rect.bottom - 1);
        break;
    case CZUVIPopupMenu::DropLeft:
        rect = CRect(rect.left - 2, rect.top + 1, rect.right - 1, rect.bottom - 1);
        break;
    default:
        break;
    }
}
}  // namespace

// Runs the fill callback with drawing limited to a rounded region, then draws a rounded outline on
// top. The callback runs before this method returns, so callers may let it capture their locals by
// reference. It has to draw on the same device context, or the clipping has no effect on it.
void CZUVIVisualManagerVS2010::FillRounded(CDC* pDC, const CRect& rect, COLORREF clrBorder,
                                           const std::function<void()>& fill)
{
    {
        // The inner block ends the clip selector's life before the outline is drawn, so the border
        // is not cut by the region. Inside the block the region is declared first and therefore
        // outlives the selector that uses it.
        CRgn corners;
        corners.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
        CZUVIClipSelector clip(*pDC, &corners, RGN_AND);
        fill();
    }
    CZUVIPenSelector pen(*pDC, clrBorder);
    // RoundRect also fills its inside with the selected brush. The null brush keeps the fill that
    // was just painted.
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->RoundRect(rect, CPoint(5, 5));
}

void CZUVIVisualManagerVS2010::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                   CRect clipRect, BOOL bNonClient)
{
    // Low colour modes, bars on glass and the picker bars keep the VS2008 background. The null
    // test has to come before the two tests that dereference pBar.
    if (!IsRichColor() || pBar == nullptr || pBar->IsOnGlass() || VS2010HasOwnBackground(pBar))
    {
        CZUVIVisualManagerVS2008::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // An empty clip rectangle means the whole client area. The solid fills below use clipRect,
    // while the gradients use clientRect, so that a pixel's colour does not depend on how much is
    // being repainted.
    if (clipRect.IsRectEmpty())
        clipRect = clientRect;
    CZUVIDrawManager dm(*pDC);
    // IsKindOf also accepts derived classes and the first match wins, so the order of these tests
    // matters wherever one bar class derives from another.
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)))
        dm.FillGradient(clientRect, m_clrMenuBarGradientStart, m_clrMenuBarGradientEnd, TRUE);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideToolBar)))
        OnFillFrameBackground(pDC, clientRect, pBar);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
        pDC->FillRect(clipRect, &m_brRibbonStatusBar);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBox)))
        pDC->FillRect(clipRect, &m_brEditBack);
    else if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
        FillPopupMenu(pDC, pMenuBar, clientRect);
    else
        CZUVIVisualManagerVS2008::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

void CZUVIVisualManagerVS2010::FillPopupMenu(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, const CRect& clientRect)
{
    CZUVIDrawManager(*pDC).FillGradient(clientRect, m_clrMenuBkgnd, m_clrMenuGradientEnd, TRUE);
    // The image column is painted over the gradient, so the gradient has to come first. A menu
    // without the column is finished here.
    if (!pMenuBar->HasImageColumn())
        return;
    CRect column = clientRect;
    column.right = column.left + pMenuBar->GetImageColumnWidth();
    // A column that is not full height loses one pixel at the top and one at the bottom: with a
    // client area from 0 to 200 it covers 1 to 199.
    if (!pMenuBar->IsFullHeightImageColumn())
        column.DeflateRect(0, 1);
    pDC->FillRect(column, &m_brHeader);
}

// Sorts buttons into three paths: menu bar buttons go to FillMenuBarButton, other menu buttons
// with an open menu get the pressed fill, and the rest use the VS2008 look.
void CZUVIVisualManagerVS2010::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    CZUVIToolbarMenuButton* pMenuButton = VS2010BarMenuButton(pButton);
    if (!IsRichColor() || pMenuButton == nullptr)
    {
        CZUVIVisualManagerVS2008::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    if (nState != kVS2010ButtonPressed && nState != kVS2010ButtonHighlighted)
        return;
    const BOOL bOpen = pMenuButton->IsMenuOpen();
    if (VS2010IsOnMenuBar(pButton))
    {
        FillMenuBarButton(pDC, pMenuButton, rect, bOpen);
        return;
    }
    if (!bOpen)
    {
        CZUVIVisualManagerVS2008::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // The joint is handled before the fill. The button is known here to be non-null and not a
    // popup menu item, so OnFillHighlightedArea passes its first test and reaches the branch for
    // m_brHighlightDn.
    OnDrawMenuButtonPopupJoint(pButton, rect);
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, pButton);
}

void CZUVIVisualManagerVS2010::FillMenuBarButton(CDC* pDC, CZUVIToolbarMenuButton* pButton, CRect rect, BOOL bOpen)
{
    CZUVIPopupMenu* pPopup = pButton->GetPopupMenu();
    // The button is joined to its menu when the menu is open, the connect setting is on and a
    // popup object exists. Otherwise it is inset by one pixel on all sides.
    if (bOpen && m_bConnectMenuToParent && pPopup != nullptr)
        VS2010StretchTowardsMenu(rect, pPopup->GetDropDirection());
    else
        rect.DeflateRect(1, 1);
    // The rectangle is adjusted before this call, so the fill and the outline share the same
    // bounds. On glass the fill goes through the draw manager because plain GDI fills leave the
    // alpha channel at zero.
    FillRounded(pDC, rect, bOpen ? m_clrMenuBorder : m_clrHighlightBorder,
                [&]
                {
                    if (!bOpen)
                        CZUVIDrawManager(*pDC).FillGradient2(rect, m_clrHighlightGradientLight,
                                                             m_clrHighlightGradientLight, m_clrHighlightGradientDark,
                                                             m_clrHighlightGradientDark, TRUE, 50);
                    else if (ThemeDraw::OnGlass())
                        CZUVIDrawManager(*pDC).DrawRect(rect, m_clrHeader, kNoColor);
                    else
                        pDC->FillRect(rect, &m_brHeader);
                });
}

void CZUVIVisualManagerVS2010::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // FillMenuBarButton has already drawn the rounded outline, so the base border would be a
    // second frame around the same button.
    if (IsRichColor() && VS2010BarMenuButton(pButton) != nullptr && VS2010IsOnMenuBar(pButton))
        return;
    CZUVIVisualManagerVS2008::OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManagerVS2010::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    // Ordinary items, and a null button, are inset by two pixels at the left and right: 0 to 100
    // becomes 2 to 98. The customize button keeps its full width.
    if (pButton == nullptr || !pButton->IsKindOf(RUNTIME_CLASS(CZUVICustomizeMenuButton)))
        rect.DeflateRect(2, 0);
    FillRounded(pDC, rect, m_clrHighlightBorder,
                [&]
                {
                    CZUVIDrawManager(*pDC).FillGradient2(rect, m_clrCaptionActive1, m_clrCaptionActive2,
                                                         m_clrCaptionActive3, m_clrCaptionActive3, TRUE, 50);
                });
    // clrText is an output: the caller has to draw the item's text with the value left here to
    // match the highlight.
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

void CZUVIVisualManagerVS2010::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    // A null button takes the VS2005 path. OnFillItemByState and FillPropListButton pass null, so
    // their highlights come from there and not from the gradients below.
    if (!IsRichColor() || pButton == nullptr || VS2010IsMenuItem(pButton))
    {
        CZUVIVisualManagerVS2005::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // The brushes are recognised by address, not by colour. A caller has to pass the manager's own
    // member brush; a copy with the same colour would fall through to the last branch.
    if (pBrush == &m_brHighlight)
        CZUVIDrawManager(*pDC).FillGradient2(rect, m_clrHighlightGradientLight, m_clrHighlightGradientLight,
                                             m_clrHighlightGradientDark, m_clrHighlightGradientDark, TRUE, 50);
    else if (pBrush == &m_brHighlightDn || pBrush == &m_brHighlightChecked)
        CZUVIVisualManagerXP::OnFillHighlightedArea(pDC, rect, pBrush, nullptr);
    else
        CZUVIVisualManagerVS2005::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
}

// Breadcrumb items in the theme's look: the highlight fills, framed like hot menu items.
void CZUVIVisualManagerVS2010::OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState)
{
    // A null window or another kind of window fails the cast and is painted by the XP version.
    auto* pBreadcrumb = DYNAMIC_DOWNCAST(CZUVIBreadcrumb, pWnd);
    if (!IsRichColor() || pBreadcrumb == nullptr || !pBreadcrumb->IsVisualManagerStyle())
    {
        CZUVIVisualManagerXP::OnFillItemByState(pDC, pWnd, rect, nState);
        return;
    }
    // A disabled breadcrumb gets no highlight at all, whatever state was passed.
    if (pBreadcrumb->GetSafeHwnd() != nullptr && !pBreadcrumb->IsWindowEnabled())
        return;
    // The state is compared as a whole value, not bit by bit. A combined value such as 0x0041
    // matches none of the three, leaves the brush null and paints nothing.
    constexpr int kCrumbPressed = 0x0001;
    constexpr int kCrumbHot = 0x0040;
    constexpr int kCrumbSelected = 0x0800;
    CBrush* pBrush = nullptr;
    if (nState == kCrumbPressed)
        pBrush = &m_brHighlightDn;
    else if (nState == kCrumbHot || nState == kCrumbSelected)
        pBrush = &m_brHighlight;
    if (pBrush == nullptr)
        return;
    // The inset comes first so that fill and frame use the same smaller rectangle. The frame is
    // drawn last, since the fill would cover it.
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pBrush, nullptr);
    DrawFrame(pDC, rect, m_clrHighlightBorder);
}
