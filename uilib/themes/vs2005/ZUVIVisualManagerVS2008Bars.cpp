// How the Visual Studio 2008 theme paints menus, menu-bar buttons, command lists, bars in a rebar
// and popup window captions.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"

#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

namespace
{
// The light blue menu look of the Windows blue scheme.
constexpr COLORREF kBlueHighlightFirst = RGB(193, 210, 238);
constexpr COLORREF kBlueHighlightSecond = RGB(239, 243, 250);
constexpr COLORREF kBlueHighlightBorder = RGB(152, 181, 226);
constexpr COLORREF kImageColumn = RGB(241, 241, 241);
constexpr COLORREF kMenuImageMargin = RGB(225, 225, 225);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A toolbar menu button of a menu bar, which the theme draws two pixels shorter.
CZUVIToolbarMenuButton* VS2008MenuBarButton(CZUVIToolbarButton* pButton)
{
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // A null button also ends here, because DYNAMIC_DOWNCAST gives null for null. Callers take a
    // null result to mean that the 2005 painting applies unchanged.
    if (pMenuButton == nullptr || DYNAMIC_DOWNCAST(CZUVIMenuBar, pMenuButton->GetParentWnd()) == nullptr)
        return nullptr;
    return pMenuButton;
}

BOOL VS2008IsPickerBar(const CZUVIBaseControlBar* pBar)
{
    // Dereferences pBar, so the caller must have ruled out null. IsKindOf accepts derived classes
    // too.
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar));
}
}  // namespace

BOOL CZUVIVisualManagerVS2008::IsBlueMenuLook() const
{
    // Looks at the scheme alone. Callers add the tests for rich colour, and for the explorer-bar
    // palette where that matters.
    return m_nWindowsScheme == SchemeBlue;
}

CZUVIVisualManagerVS2008::XMenuHighlight CZUVIVisualManagerVS2008::MenuHighlightColors() const
{
    // The explorer-bar palette wins over the blue scheme, so the fixed blue colours show up only
    // without it. In the last case the border equals the first fill colour. Menu items and command
    // lists both draw from this choice, which keeps their highlights alike.
    if (m_bExplorerBarColors)
        return {m_clrHighlight, kWhite, m_clrHighlightDn};
    if (IsBlueMenuLook())
        return {kBlueHighlightFirst, kBlueHighlightSecond, kBlueHighlightBorder};
    return {m_clrHighlightGradientDark, m_clrHighlightGradientLight, m_clrHighlightGradientDark};
}

// The image column of menus and command lists, closed on its right by a separator line.
void CZUVIVisualManagerVS2008::DrawImageColumn(CDC* pDC, CRect column)
{
    pDC->FillSolidRect(column, kImageColumn);
    CZUVIObjectSelector pen(*pDC, &m_penSeparator);
    // A solid fill stops short of column.right, so the separator lies just outside it: a column
    // from 0 to 24 fills pixels 0 to 23 and the line stands at 24.
    pDC->MoveTo(column.right, column.top);
    pDC->LineTo(column.right, column.bottom);
}

void CZUVIVisualManagerVS2008::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                   CRect clipRect, BOOL bNonClient)
{
    if (pBar == nullptr || pBar->IsOnGlass())
    {
        CZUVIVisualManagerVS2005::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // Tested before the menu case, so the rebar and the bars directly inside it share the rebar
    // fill whatever the scheme.
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) || DYNAMIC_DOWNCAST(CZUVIReBar, pBar->GetParent()) != nullptr)
    {
        FillRebarPane(pDC, pBar, clientRect);
        return;
    }
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    // The blue menu look needs every one of these conditions. Picker bars are kept out because an
    // image column has no place in them.
    if (pMenuBar == nullptr || VS2008IsPickerBar(pBar) || !IsBlueMenuLook() || m_bExplorerBarColors || !IsRichColor())
    {
        CZUVIVisualManagerVS2005::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // An empty clip rectangle means the whole client area.
    pDC->FillRect(clipRect.IsRectEmpty() ? clientRect : clipRect, &m_brMenuBkgnd);
    if (!pMenuBar->HasImageColumn())
        return;
    CRect column = clientRect;
    column.right = column.left + pMenuBar->GetImageColumnWidth();
    // A column that is not full height gives up one row at the top and one at the bottom.
    if (!pMenuBar->IsFullHeightImageColumn())
        column.DeflateRect(0, 1);
    DrawImageColumn(pDC, column);
}

void CZUVIVisualManagerVS2008::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    CZUVIToolbarMenuButton* pMenuButton = VS2008MenuBarButton(pButton);
    if (pMenuButton == nullptr)
    {
        CZUVIVisualManagerVS2005::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // Must match the cut in OnDrawButtonBorder, or fill and frame would end on different rows. The
    // shortened rectangle also goes to the 2005 painting below.
    rect.bottom -= 2;
    // Only a button whose menu is open looks different from 2005: a gradient with the explorer-bar
    // palette, the highlighted area on the bar brush without it.
    if (!pMenuButton->IsMenuOpen())
        CZUVIVisualManagerVS2005::OnFillButtonInterior(pDC, pButton, rect, nState);
    else if (m_bExplorerBarColors)
        CZUVIDrawManager(*pDC).FillGradient(rect, CZUVIDrawManager::ScaleColor(m_clrHighlight, 85), kWhite, TRUE);
    else
        OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, pButton);
}

void CZUVIVisualManagerVS2008::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    CZUVIToolbarMenuButton* pMenuButton = VS2008MenuBarButton(pButton);
    if (pMenuButton == nullptr)
    {
        CZUVIVisualManagerVS2005::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    rect.bottom -= 2;
    // The open button gets a plain frame in the highlight border colour; a closed one keeps the
    // 2005 border on the shortened rectangle.
    if (pMenuButton->IsMenuOpen())
        DrawFrame(pDC, rect, m_clrHighlightBorder);
    else
        CZUVIVisualManagerVS2005::OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManagerVS2008::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2005::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    const XMenuHighlight colors = MenuHighlightColors();
    // Ordinary items are drawn two pixels in from either side, while customize buttons keep their
    // full width.
    if (DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, pButton) == nullptr)
        rect.DeflateRect(2, 0);
    {
        // The block ends the clip before the border is drawn; otherwise the region would cut into
        // the outline.
        CRgn rounded;
        // A round-rectangle region leaves out its right and bottom edges, so one is added to reach
        // the last column and row of rect.
        rounded.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, 3, 3);
        // RGN_AND intersects with the clip already in the DC, so the fill cannot spill beyond what
        // the caller allowed.
        CZUVIClipSelector clip(*pDC, &rounded, RGN_AND);
        CZUVIDrawManager(*pDC).FillGradient(rect, colors.clrFirst, colors.clrSecond, TRUE);
    }
    CZUVIPenSelector pen(*pDC, colors.clrBorder);
    // RoundRect also fills with the current brush, which would paint over the gradient; the null
    // brush prevents that.
    CZUVIObjectSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->RoundRect(rect, CPoint(5, 5));
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

void CZUVIVisualManagerVS2008::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!IsBlueMenuLook() || !IsRichColor())
    {
        CZUVIVisualManagerVS2005::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    rect.left--;
    // The caller's right edge is dropped. With images 16 wide and a margin of 2 the width is 16 +
    // 4 + 2 = 22, so a rectangle starting at 0 ends up running from -1 to 21.
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    pDC->FillSolidRect(rect, kMenuImageMargin);
}

COLORREF CZUVIVisualManagerVS2008::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2005::OnFillCommandsListBackground(pDC, rect, bSelected);
    if (bSelected)
    {
        const XMenuHighlight colors = MenuHighlightColors();
        CZUVIDrawManager(*pDC).FillGradient(rect, colors.clrFirst, colors.clrSecond, TRUE);
        DrawFrame(pDC, rect, colors.clrBorder);
        // Stands in for a real menu item, because the text colour is asked for by button and a
        // command list has none to offer.
        CZUVIToolbarMenuButton item;
        return GetHighlightedMenuItemTextColor(&item);
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    CRect column = rect;
    // Counts the image margin once, where OnFillMenuImageMargin counts it twice: 16 + 2 + 2 = 20
    // for the same sizes. This is worked out after the row has been filled, so the column is
    // painted over the menu background.
    column.right = column.left + CZUVIToolBar::GetScaledMenuImageSize().cx + GetMenuImageMargin() + 2;
    // The flat column appears with the explorer-bar palette too, unlike in OnFillBarBackground,
    // which leaves that palette to the 2005 painting.
    if (IsBlueMenuLook() || m_bExplorerBarColors)
        DrawImageColumn(pDC, column);
    else
        CZUVIDrawManager(*pDC).FillGradient(column, m_clrToolBarGradientDark, m_clrToolBarGradientLight, FALSE);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2008::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    // A window with its own colours keeps the 2005 caption, and a null window is drawn in the
    // theme's colours.
    if (!IsRichColor() || (pPopupWnd != nullptr && pPopupWnd->HasCustomColors()))
        return CZUVIVisualManagerVS2005::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    if (pPopupWnd != nullptr)
        pPopupWnd->ExtendOverTail(captionRect);
    CZUVIDrawManager(*pDC).FillGradient(captionRect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight, TRUE);
    return ZUVIGlobalData.barTextColor;
}
