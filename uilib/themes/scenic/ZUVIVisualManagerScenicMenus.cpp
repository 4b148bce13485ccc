// The Scenic theme's menus, bars and separators: skin rows for menu items and borders, the bar
// gradients of the ribbon and caption bars, and the double separator lines.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <cstdlib>
#include <vssym32.h>

namespace
{
// Bits within a button's m_nStyle, so an item can be checked and disabled at once; the drawing
// code masks them separately.
constexpr UINT kStyleDisabled = CZUVIToolbarButton::StateDisabled;
constexpr UINT kStyleChecked = CZUVIToolbarButton::StateChecked;
// Values compared with the nState argument of OnFillButtonInterior. An unchecked popup item in any
// other state gets no fill from this theme.
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 2;
// Menu resize bars: both directions with the bar at the bottom, and with the bar on top.
constexpr UINT kResizeBoth = 1;
// OnDrawMenuResizeBar treats every value other than these two as a bar that resizes vertically
// only.
constexpr UINT kResizeBothTop = 3;

// A null button counts as enabled, so callers can pass on whatever they were given without a test
// of their own.
BOOL IsDisabled(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->m_nStyle & kStyleDisabled) != 0;
}

// An item of a popup menu: a menu button on a popup bar that is not the menu bar itself.
BOOL IsPopupMenuItem(CZUVIToolbarButton* pButton)
{
    // The downcast also yields null for a null button, so this line doubles as the null check that
    // OnDrawButtonBorder relies on before the button is used below.
    if (DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton) == nullptr)
        return FALSE;
    // A button with no parent window is not a popup item. Both class tests accept derived classes,
    // so special popup bars count as popup menus too.
    CWnd* pParent = pButton->GetParentWnd();
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)) &&
           !pParent->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
}

// One row of a strip of images, centred in the rectangle; nothing when the strip lacks that row.
void DrawImageRow(CDC* pDC, CZUVIToolBarImages& images, const CRect& rect, int nRow)
{
    // The size is that of one image, while the bitmap holds the whole strip, with rows counted
    // from 0. With 16-pixel images in a bitmap 32 pixels high, row 1 needs 2 * 16 = 32 and is
    // drawn; row 2 needs 48 and draws nothing. The absolute value lets a negative bitmap height
    // pass the same test.
    const CSize size = images.GetImageSize();
    BITMAP bitmap{};
    if (size.cx <= 0 || size.cy <= 0 || images.GetImageWell() == nullptr ||
        ::GetObject(images.GetImageWell(), sizeof(bitmap), &bitmap) == 0 ||
        (nRow + 1) * size.cy > std::abs(bitmap.bmHeight))
        return;
    // A 16-pixel image in a 24-pixel rectangle starts 4 pixels in. An image larger than the
    // rectangle gets a negative offset and sticks out on both sides; it is not scaled down.
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    // The row is chosen by the source rectangle and not by the image index, which stays 0: row 1
    // of a strip of 16-pixel images is read from y 16 to 32.
    images.Draw(pDC, CRect(at, size), 0, 0, 0, CRect(CPoint(0, nRow * size.cy), size));
}

}  // namespace

// --- separators -----------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnDrawSeparatorLines(CDC* pDC, CRect rect, CPen& pen1, CPen& pen2, BOOL bHorizontal)
{
    // Here bHorizontal is the direction of the lines themselves. OnDrawSeparator receives a flag
    // of the same name that describes the bar, and passes the opposite value when it calls this
    // method directly.
    CPoint from, to, step;
    if (bHorizontal)
    {
        // The pair straddles the middle of the rectangle. With top 10 and height 2, y is 10 + 1 -
        // 1 = 10 and the lines lie at 10 and 11, so a caller that passes a rectangle two pixels
        // thick has it filled exactly. The vertical case works the same way with x.
        const int y = rect.top + rect.Height() / 2 - 1;
        from = CPoint(rect.left, y), to = CPoint(rect.right, y), step = CPoint(0, 1);
    }
    else
    {
        const int x = rect.left + rect.Width() / 2 - 1;
        from = CPoint(x, rect.top), to = CPoint(x, rect.bottom), step = CPoint(1, 0);
    }
    CPen* pens[] = {&pen1, &pen2};
    for (int i = 0; i < 2; ++i)
    {
        const CPoint a = from + CPoint(step.x * i, step.y * i), b = to + CPoint(step.x * i, step.y * i);
        // A pen that was never created is skipped on its own; the other line is still drawn at its
        // usual place.
        if (pens[i]->GetSafeHandle() == nullptr)
            continue;
        // Plain GDI pens do not write the alpha channel that glass needs, so on glass the line
        // goes through the draw manager. Only the pen's colour is carried over, not its width or
        // style.
        if (CZUVIToolBarImages::IsDrawOnGlass())
        {
            LOGPEN logPen{};
            pens[i]->GetLogPen(&logPen);
            CZUVIDrawManager dm(*pDC);
            dm.DrawLine(a.x, a.y, b.x, b.y, logPen.lopnColor);
            continue;
        }
        // LineTo leaves out its end point, so a line to rect.right ends on the last pixel inside
        // the rectangle.
        CZUVIPenSelector selectPen(*pDC, pens[i]);
        pDC->MoveTo(a);
        pDC->LineTo(b);
    }
}

// Uses m_penSeparator for the first line where the other separators use m_penSeparator1. The flag
// is passed straight on, so here too it means the direction of the lines.
void CZUVIVisualManagerScenic::OnDrawDefaultSeparator(CDC* pDC, CRect rect, BOOL bHorizontal)
{
    OnDrawSeparatorLines(pDC, rect, m_penSeparator, m_penSeparator2, bHorizontal);
}

void CZUVIVisualManagerScenic::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    // A null bar gives FALSE here and a null popup bar further down, so it ends up with the plain
    // pen lines.
    const BOOL bThemedBar = pBar != nullptr && !pBar->IsUnthemedDialogBar();
    if (bThemedBar && (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)) ||
                       (bHorizontal && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonPanelMenuBar)))))
    {
        // When no separator image is loaded, control falls out of this block and the pen lines
        // below are used instead.
        if (m_imgRibbonPanelSeparator.GetCount() > 0)
        {
            // A rectangle narrower than the image is widened to the left and keeps its right edge:
            // with an 8-pixel image, 100 to 102 becomes 94 to 102.
            const int cxImage = m_imgRibbonPanelSeparator.GetImageSize().cx;
            if (rect.Width() < cxImage)
                rect.left = rect.right - cxImage;
            m_imgRibbonPanelSeparator.Draw(pDC, rect, 0);
            return;
        }
    }
    // The flag means a horizontal bar, whose separators stand upright, hence the FALSE passed on.
    // A fifth of the height is taken off each end: of 22 pixels, 4 go at the top and 4 at the
    // bottom, leaving 14.
    if (bHorizontal)
    {
        rect.DeflateRect(0, rect.Height() / 5);
        OnDrawSeparatorLines(pDC, rect, m_penSeparator1, m_penSeparator2, FALSE);
        return;
    }
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    if (pMenuBar == nullptr)
    {
        rect.DeflateRect(rect.Width() / 5, 0);
        OnDrawSeparatorLines(pDC, rect, m_penSeparator1, m_penSeparator2, TRUE);
        return;
    }
    // Ribbon panel menus draw across the full rectangle they were given; other popup menus have it
    // adjusted by MenuSeparatorSpan first.
    if (!pMenuBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonPanelMenuBar)))
        rect = MenuSeparatorSpan(*pMenuBar, rect, 0);
    OnDrawDefaultSeparator(pDC, rect, TRUE);
}

COLORREF CZUVIVisualManagerScenic::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    pDC->FillRect(rect, &m_brBarBkgnd);
    // The strip is two pixels high, so the double line takes exactly the label's last two rows.
    // With bottom at 20 the lines are at 18 and 19. It has to follow the fill, which would cover
    // it.
    OnDrawSeparatorLines(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), m_penSeparator1,
                         m_penSeparator2, TRUE);
    return ZUVIGlobalData.barTextColor;
}

// --- bar backgrounds ------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient)
{
    // Covers the Windows 8 look on an older system, where a flat grey stands in for the base
    // class's rebar fill.
    if (GetEffectiveStyle() == StyleWindows8 && !ZUVIGlobalData.isWin8OrLater)
    {
        CBrush brush(RGB(246, 246, 246));
        pDC->FillRect(rectClient, &brush);
        return;
    }
    CZUVIWinXPVisualManager::FillRebarPane(pDC, pBar, rectClient);
}

void CZUVIVisualManagerScenic::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                   CRect clipRect, BOOL bNonClient)
{
    // The cases below run from special to general and each one returns or excludes the rest, so
    // their order decides what a bar gets. A null bar must be turned away here because everything
    // after this uses pBar.
    if (pBar == nullptr || !IsRichColor())
    {
        CZUVIWinXPVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // Black is what the glass shows through.
    if (IsStyleInForce() && pBar->IsOnGlass())
    {
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
        return;
    }
    // This case is tested before the style, so a ribbon status bar is painted by the system theme
    // whether or not the Scenic style is in force. Without a theme handle or the drawing function
    // it is treated like other bars below.
    const HTHEME hStatus = GetThemeHandle(ThemeStatus);
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)) && hStatus != nullptr && m_pfnDrawThemeBackground)
    {
        m_pfnDrawThemeBackground(hStatus, pDC->GetSafeHdc(), 0, 0, &clientRect, nullptr);
        return;
    }
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    if (!IsStyleInForce())
    {
        if (pMenuBar != nullptr)
        {
            pDC->FillRect(clipRect, &m_brMenuBkgnd);
            if (pMenuBar->HasImageColumn() && !pBar->IsUnthemedDialogBar() &&
                !pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)))
            {
                // Marks the right edge of the image column with a single line. Unless the column
                // is full height the line stops one pixel short at both ends: for a client area
                // from 0 to 200 it covers 1 to 198.
                const int x = clientRect.left + pMenuBar->GetImageColumnWidth();
                const int inset = pMenuBar->IsFullHeightImageColumn() ? 0 : 1;
                CZUVIPenSelector pen(*pDC, &m_penSeparator);
                pDC->MoveTo(x, clientRect.top + inset);
                pDC->LineTo(x, clientRect.bottom - inset);
            }
        }
        else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)) && GetEffectiveStyle() == StyleWindows8)
        {
            CZUVIDrawManager dm(*pDC);
            dm.DrawRect(clientRect, RGB(255, 255, 255), kNoColor);
        }
        else
            CZUVIWinXPVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }

    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)))
        FillVertical(pDC, clientRect, m_clrBarGradientLight, m_clrBarGradientDark);
    else if (auto* pCaptionBar = DYNAMIC_DOWNCAST(CZUVICaptionBar, pBar))
    {
        // kNoColor means the caption bar has no message colour of its own. Otherwise both the
        // gradient and the outline are derived from that one colour.
        const COLORREF clrBar = pCaptionBar->GetMessageAreaColor();
        if (clrBar != kNoColor)
        {
            FillVertical(pDC, clientRect, CZUVIDrawManager::ScaleColor(clrBar, 150), clrBar);
            CZUVIDrawManager dm(*pDC);
            dm.DrawRect(clientRect, kNoColor, CZUVIDrawManager::ScaleColor(clrBar, 80));
        }
        else if (pCaptionBar->IsMessageBarMode())
            pDC->FillRect(clipRect, &ZUVIGlobalData.barFaceBrush);
        else
            FillVertical(pDC, clientRect, RGB(255, 255, 255), m_clrBarGradientDark);
    }
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)))
        pDC->FillRect(clientRect, &m_brBarBkgnd);
    else if (pMenuBar != nullptr)
    {
        // Calculators were handled by the branch above and get no image column. The menu is filled
        // first because the column and its edge line are painted over it; colour bars, calendar
        // bars and menus without an image column stop after this fill.
        OnFillMenuBackground(pDC, clientRect);
        if (pMenuBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || pMenuBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar)) ||
            !pMenuBar->HasImageColumn())
            return;
        CRect column = clientRect;
        // The two extra pixels make room for the double edge line. With left 0 and an image width
        // of 24, right is 26; a full-height column then has its lines at 24 and 25, on top of its
        // own fill, and a short one at 26 and 27.
        column.right = column.left + pMenuBar->GetImageColumnWidth() + 2;
        // a full-height column carries its edge line inside, a short one just outside
        const BOOL bFullHeight = pMenuBar->IsFullHeightImageColumn();
        // The edge line takes its top and bottom from the column, so it is shortened together with
        // it.
        if (!bFullHeight)
            column.DeflateRect(0, 1);
        pDC->FillRect(column, &m_brBarBkgnd);
        const int edge = bFullHeight ? column.right - 2 : column.right;
        OnDrawDefaultSeparator(pDC, CRect(edge, column.top, edge + 2, column.bottom), FALSE);
    }
    else
        CZUVIWinXPVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

BOOL CZUVIVisualManagerScenic::OnFillMenuBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::OnFillMenuBackground(pDC, rect);
    pDC->FillRect(rect, &m_brMenuBkgnd);
    return TRUE;
}

void CZUVIVisualManagerScenic::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    // Only the icon that will be drawn is picked, so the test below falls back to the base class
    // when that particular one is not loaded, even if the others are.
    CZUVIToolBarImages& icon = nResize == kResizeBoth      ? m_imgPopupResizeIconHV
                               : nResize == kResizeBothTop ? m_imgPopupResizeIconHVT
                                                           : m_imgPopupResizeIconV;
    if (!IsStyleInForce() || !HasImage(m_rndPopupResizeBar) || icon.GetCount() == 0)
    {
        CZUVIWinXPVisualManager::OnDrawMenuResizeBar(pDC, rect, nResize);
        return;
    }
    m_rndPopupResizeBar.Draw(pDC, rect, 0);
    const CSize size = icon.GetImageSize();
    // The icon is centred first; the bars that resize both ways then push it into a right-hand
    // corner. In a bar of 100 by 12, a 10 by 10 icon starts at (45, 1), and kResizeBoth moves it
    // by (45, 1) to end at (100, 12).
    CRect at(CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2), size);
    if (nResize == kResizeBoth || nResize == kResizeBothTop)
        at.OffsetRect(rect.right - at.right, nResize == kResizeBoth ? rect.bottom - at.bottom : rect.top - at.top);
    icon.Draw(pDC, at, 0);
}

// --- menu items -----------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // The null test has to come before the class test. Anything that is not a popup menu item,
    // such as a toolbar button, keeps the base class's fill.
    if (!IsStyleInForce() || pButton == nullptr || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) ||
        !IsPopupMenuItem(pButton))
    {
        CZUVIWinXPVisualManager::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    const BOOL bDisabled = IsDisabled(pButton);
    // The checked look wins: a checked item under the mouse is not given the highlight as well.
    // Enabled and disabled are two images of one renderer here, but two separate renderers for the
    // highlight.
    if ((pButton->m_nStyle & kStyleChecked) != 0)
    {
        rect.bottom += 1;
        m_rndMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
    }
    else if (nState == kStatePressed || nState == kStateHighlighted)
        m_rndMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
}

BOOL CZUVIVisualManagerScenic::HasFlatMenuHighlight() const
{
    // This matters only while the Scenic style is not in force. OnHighlightMenuItem and
    // GetHighlightedMenuItemTextColor both ask it, so that fill and text colour come from the same
    // base class; change one and the other must follow.
    return IsRichColor() && ZUVIGlobalData.isWin10OrLater && GetEffectiveStyle() == StyleWindows8;
}

void CZUVIVisualManagerScenic::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    if (!IsStyleInForce())
    {
        if (HasFlatMenuHighlight())
            CZUVIVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        else
            CZUVIWinXPVisualManager::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    const BOOL bDisabled = IsDisabled(pButton);
    clrText = bDisabled ? m_clrMenuTextDisabled : ZUVIGlobalData.menuTextColor;
    m_rndMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect, 0);
}

COLORREF CZUVIVisualManagerScenic::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    // The text must suit the fill the item was highlighted with, not the visual style's.
    if (!IsStyleInForce() && HasFlatMenuHighlight())
        return CZUVIVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::GetHighlightedMenuItemTextColor(pButton);
    return IsDisabled(pButton) ? m_clrMenuTextDisabled : m_clrMenuTextHighlighted;
}

BOOL CZUVIVisualManagerScenic::IsShadowHighlightedImage()
{
    return IsStyleInForce() || CZUVIWinXPVisualManager::IsShadowHighlightedImage();
}

// In the Scenic style the caller's bDisabled flag decides, not the button's own style bits, and
// bHighlighted has no effect.
COLORREF CZUVIVisualManagerScenic::GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    return bDisabled ? m_clrMenuTextDisabled : m_clrMenuText;
}

COLORREF CZUVIVisualManagerScenic::GetMenuBkColor()
{
    return m_clrMenuBkgnd;
}

void CZUVIVisualManagerScenic::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // The Windows 8 look also goes through OnFillButtonInterior, which then hands it to the base
    // class's button fill because the Scenic style is not in force. Its image area is therefore
    // painted like a button and not by the base class's image fill.
    if (!IsStyleInForce() && GetEffectiveStyle() != StyleWindows8)
    {
        CZUVIWinXPVisualManager::OnFillMenuImageRect(pDC, pButton, rect, nState);
        return;
    }
    OnFillButtonInterior(pDC, pButton, rect, nState);
}

void CZUVIVisualManagerScenic::OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                                               BOOL bRadio)
{
    CZUVIToolBarImages& marks = bRadio ? m_imgMenuItemRadio : m_imgMenuItemCheck;
    if (!IsStyleInForce() || marks.GetCount() == 0)
    {
        CZUVIVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bRadio);
        return;
    }
    // Row 0 is the enabled mark and row 1 the disabled one. Highlighting does not change the mark,
    // and a strip with a single row leaves a disabled item without one.
    DrawImageRow(pDC, marks, rect, IsDisabled(pButton) ? 1 : 0);
}

// --- popup menu borders ---------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // GetRibbonPanelMenuBorderSize makes a matching choice to report the border's width, so a
    // change in the order of these tests belongs in both places. A popup that shows a whole
    // category returns with no border at all, which is why its size is reported as 0.
    CZUVIControlRenderer* pBorder = &m_rndPopupBorder;
    auto* pPanelBar = pMenu != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenu->GetMenuBar()) : nullptr;
    if (pPanelBar != nullptr)
    {
        CZUVIRibbonPanel* pPanel = pPanelBar->GetPanel();
        if (pPanel != nullptr && pPanel->IsMainPanel())
            pBorder = HasImage(m_rndRibbonMainPanel) ? &m_rndRibbonMainPanel : &m_rndPopupBorder;
        else if (pPanelBar->IsOverflowRow())
            pBorder = HasImage(m_rndRibbonBorderQAT) ? &m_rndRibbonBorderQAT : &m_rndPopupBorder;
        else if (pPanelBar->GetCategory() != nullptr)
            return;
        else if (pPanelBar->IsFloatyBar())
            pBorder = &m_rndRibbonBorderFloaty;
        else if (pPanel != nullptr)
            pBorder = &m_rndRibbonBorderPanel;
    }
    else if (pMenu != nullptr)
    {
        // A menu dropped from a toolbar or the menu bar keeps the border that joins it to its button.
        CWnd* pButtonBar = nullptr;
        // Climbs from submenu to parent and keeps the last button's window, the place where the
        // chain began. For a submenu of a menu dropped from a toolbar this passes the popup bar
        // and ends at the toolbar, so both levels get the base border. A menu without a parent
        // button leaves the pointer null and takes the skin's border.
        for (CZUVIPopupMenu* pLevel = pMenu; pLevel != nullptr && pLevel->GetParentButton() != nullptr;
             pLevel = pLevel->GetParentMenu())
            pButtonBar = pLevel->GetParentButton()->GetParentWnd();
        if (pButtonBar != nullptr && !pButtonBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
        {
            CZUVIWinXPVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
            return;
        }
    }
    if (HasImage(*pBorder))
        pBorder->DrawFrame(pDC, rect, 0);
}

void CZUVIVisualManagerScenic::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // IsPopupMenuItem covers the null button, which goes on to the base class. Popup items get no
    // border here, so their look rests on the fill from OnFillButtonInterior.
    if (IsStyleInForce() && IsPopupMenuItem(pButton))
        return;
    CZUVIWinXPVisualManager::OnDrawButtonBorder(pDC, pButton, rect, nState);
}
