// How the Office XP theme paints popup menus and popup windows: a near-white menu in a thin dark
// frame, an image column in the bar colour, a soft shadow, hot items tinted and framed.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <algorithm>

namespace
{
// Popup menus and popup windows are put together from separate painters that lay down a fill first
// and then the glyphs, lines and frames that belong on it. Parts at rest use the bar and menu
// background brushes, hot and pressed ones the two highlight tints, and this helper picks the
// glyph variant for the colour underneath. OnHighlightMenuItem and GetHighlightedMenuItemTextColor
// read the same disabled bit, so the fill and the text of an item stay matched. Most of the popup
// window painters leave the work to the base class when colours are not rich.
int XPGlyphVariantOn(COLORREF clrFill)
{
    return CZUVIMenuGlyphSet::GetVariantForColor(clrFill, FALSE);
}
}  // namespace

void CZUVIVisualManagerXP::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
    rect.DeflateRect(1, 1);
    // The strip that follows replaces the left side of this ring, so it has to come second. It
    // sits at a fixed x of 1, which meets the ring when the menu rectangle starts at 0,0.
    pDC->Draw3dRect(rect, m_clrMenuBkgnd, m_clrMenuBkgnd);
    // the inner left line takes the colour of the image column
    pDC->FillRect(CRect(1, 1, 2, rect.bottom - 1), &m_brBarBkgnd);
    if (pMenu == nullptr || CZUVIToolBar::IsCustomizeMode() || ZUVIGlobalData.IsHighContrastMode() ||
        !m_bConnectMenuToParent)
        return;
    CZUVIToolbarMenuButton* pButton = pMenu->GetParentButton();
    CRect buttonRect;
    // A button that is not joined to its menu gives null here, and the border then stays closed.
    CWnd* pButtonBar = pButton != nullptr && pButton->IsMenuJoined() ? pMenu->GetParentButtonRect(buttonRect) : nullptr;
    if (pButtonBar == nullptr)
        return;
    // The rectangle arrives in the button bar's coordinates. It goes through screen coordinates
    // into the menu's own, because the strip is worked out against the menu rectangle.
    pButtonBar->ClientToScreen(buttonRect);
    pMenu->ScreenToClient(buttonRect);
    // Undoes the deflation above, so that menuRect lies on the outer border line again.
    CRect menuRect = rect;
    menuRect.InflateRect(1, 1);
    // the border opens where the button sits, so that button and menu read as one piece
    CRect strip;
    switch (pMenu->GetDropDirection())
    {
    case CZUVIPopupMenu::DropBottom:
    case CZUVIPopupMenu::DropTop:
    {
        // Bottom is exclusive, so the last border row is bottom - 1. A button from x 10 to 60
        // opens the border from 11 to 59, which leaves its own side lines connected to the frame.
        const int y = pMenu->GetDropDirection() == CZUVIPopupMenu::DropBottom ? menuRect.top : menuRect.bottom - 1;
        strip = CRect(buttonRect.left + 1, y, buttonRect.right - 1, y + 1);
        // A menu narrower than the opening keeps its border whole; the sideways case does the same
        // with the heights.
        if (menuRect.Width() < strip.Width())
            return;
        break;
    }
    case CZUVIPopupMenu::DropRight:
    case CZUVIPopupMenu::DropLeft:
    {
        const int x = pMenu->GetDropDirection() == CZUVIPopupMenu::DropRight ? menuRect.left : menuRect.right - 1;
        strip = CRect(x, buttonRect.top + 1, x + 1, buttonRect.bottom - 1);
        if (menuRect.Height() < strip.Height())
            return;
        break;
    }
    default:
        return;
    }
    // Both rectangles grow by one pixel because button and menu may only touch. If the button ends
    // at y 0 and the strip covers row 0, they would not overlap otherwise. Where nothing overlaps,
    // IntersectRect leaves the strip empty and FillRect paints nothing.
    CRect menuBounds = menuRect;
    menuBounds.InflateRect(1, 1);
    buttonRect.InflateRect(1, 1);
    strip.IntersectRect(strip, menuBounds);
    strip.IntersectRect(strip, buttonRect);
    pDC->FillRect(strip, &m_brMenuJoint);
}

void CZUVIVisualManagerXP::OnDrawMenuShadow(CDC* pDC, CRect clientRect, CRect excludedRect, int nDepth,
                                            int nDarkestPercent, int nLightestPercent, CBitmap& bmpSaveBottom,
                                            CBitmap& bmpSaveRight, BOOL bRightLeft)
{
    // A null rectangle means there is no button to spare, so the shadow goes straight to the
    // target and the two save bitmaps are passed along. The off-screen path below does not pass
    // them.
    if (excludedRect.IsRectNull())
    {
        CZUVIDrawManager(*pDC).DrawShadow(clientRect, nDepth, nDarkestPercent, nLightestPercent, &bmpSaveRight,
                                          &bmpSaveBottom, m_clrMenuShadowTint, !bRightLeft);
        return;
    }
    // drawn off screen, so that the shadow never covers the button the menu drops from
    const CSize size(clientRect.Width() + nDepth, clientRect.Height() + nDepth);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy);
    // Declared after the DC and the bitmap and therefore destroyed before them, which matters
    // because a bitmap must not be deleted while it is selected into a DC.
    CZUVIObjectSelector select(memory, &bitmap);
    // The whole area is copied first, since the last step writes all of it back. A menu of 200 by
    // 300 with a depth of 4 needs 204 by 304.
    memory.BitBlt(0, 0, size.cx, size.cy, pDC, clientRect.left, clientRect.top, SRCCOPY);
    CZUVIDrawManager(memory).DrawShadow(CRect(0, 0, clientRect.Width(), clientRect.Height()), nDepth, nDarkestPercent,
                                        nLightestPercent, nullptr, nullptr, m_clrMenuShadowTint, !bRightLeft);
    // Puts the button's pixels back over the shadow. This must happen before the final copy, while
    // the target still holds them. Offsets are relative to the menu: a button at x 110 and a menu
    // at 100 give 10.
    memory.BitBlt(excludedRect.left - clientRect.left, excludedRect.top - clientRect.top, excludedRect.Width(),
                  excludedRect.Height(), pDC, excludedRect.left, excludedRect.top, SRCCOPY);
    pDC->BitBlt(clientRect.left, clientRect.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
}

COLORREF CZUVIVisualManagerXP::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &m_brBarBkgnd);
    // A rectangle two pixels high turns into an etched line, with the shadow colour on the upper
    // row and the highlight on the lower. For a bottom of 22 these are rows 20 and 21.
    pDC->Draw3dRect(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), ZUVIGlobalData.barShadowColor,
                    ZUVIGlobalData.barHighlightColor);
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManagerXP::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle,
                                                  BOOL bHighlight)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::OnDrawMenuSystemButton(pDC, rect, nSystemCommand, nStyle, bHighlight);
    int glyph = -1;
    switch (nSystemCommand)
    {
    case SC_MINIMIZE:
        glyph = CZUVIMenuGlyphSet::Minimize;
        break;
    case SC_CLOSE:
        glyph = CZUVIMenuGlyphSet::Close;
        break;
    case SC_RESTORE:
        glyph = CZUVIMenuGlyphSet::Restore;
        break;
    // Any other command still reports TRUE, although nothing is painted for it.
    default:
        return TRUE;
    }
    const BOOL disabled = (nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    // Disabled wins over highlighted, so such a button gets a grey glyph and no tint.
    if (!bHighlight || disabled)
    {
        CZUVIMenuGlyphSet::Draw(pDC, glyph, rect,
                                disabled ? CZUVIMenuGlyphSet::Gray : XPGlyphVariantOn(ZUVIGlobalData.barFaceColor));
        return TRUE;
    }
    const BOOL pressed = (nStyle & CZUVIToolbarButton::StatePressed) != 0;
    FillAndFrameHighlight(pDC, rect, pressed ? &m_brHighlightDn : &m_brHighlight);
    CZUVIMenuGlyphSet::Draw(pDC, glyph, rect, XPGlyphVariantOn(pressed ? m_clrHighlightDn : m_clrHighlight));
    return TRUE;
}

void CZUVIVisualManagerXP::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    const int d = ZUVIGlobalUtils.ScaleForDpi(1);
    pDC->FillRect(rect, &m_brMenuBkgnd);
    rect.DeflateRect(d, d);
    OnFillHighlightedArea(pDC, rect, bActive ? &m_brHighlight : &m_brBarBkgnd, nullptr);

    // The gripper is twice the image width but at least 20 pixels. With images 16 wide it is 32,
    // and a caption area of 100 leaves 34 on either side.
    const int width = std::max<int>(20, 2 * CZUVIToolBar::GetScaledMenuImageSize().cx);
    CRect gripper = rect;
    gripper.DeflateRect((rect.Width() - width) / 2, d);
    gripper.bottom--;
    if (bActive)
        gripper.DeflateRect(0, d);
    // The brush is created on first use, so the check has to come before the fill.
    if (m_brGripperHorz.GetSafeHandle() == nullptr)
        CreateGripperBrush();
    {
        // The pattern takes its colours from the device context's text and background colours, so
        // both are set just around this one fill.
        CZUVITextColorSelector text(*pDC, bActive ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor);
        CZUVIBkColorSelector back(*pDC, bActive ? m_clrHighlight : m_clrBarBkgnd);
        pDC->FillRect(gripper, &m_brGripperHorz);
    }
    if (bActive)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManagerXP::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, nullptr);
    OnDrawMenuResizeGripper(pDC, rect, nResize, m_clrSeparator);
    // Drawn last, so that the ring stays whole where the fill and the gripper reach the edge.
    pDC->Draw3dRect(rect, m_clrMenuBkgnd, m_clrMenuBkgnd);
}

void CZUVIVisualManagerXP::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL, BOOL)
{
    rect.top--;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect,
                            XPGlyphVariantOn(ZUVIGlobalData.barFaceColor));
    if (!bHighlighted)
        return;
    rect.DeflateRect(1, 1);
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    // RoundRect fills as well as outlines; the null brush keeps it from painting over the arrow
    // drawn just before.
    CZUVIObjectSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->RoundRect(rect, CPoint(2, 2));
}

void CZUVIVisualManagerXP::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    // Leaves one pixel free on the left and right, so the highlight does not touch the menu's
    // frame.
    rect.DeflateRect(1, 0);
    // A disabled item still gets the frame under the mouse, but on the menu background instead of
    // the tint. A null button counts as enabled.
    const BOOL disabled = pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    FillAndFrameHighlight(pDC, rect, disabled ? &m_brMenuBkgnd : &m_brHighlight);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CZUVIVisualManagerXP::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    if (pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled))
        return ZUVIGlobalData.grayTextColor;
    return CZUVIDrawManager::GetContrastColor(m_clrHighlight);
}

// The column is exactly the image width, the margins on both sides and two more pixels wide.
void CZUVIVisualManagerXP::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    // Left moves first, so the width counts from the new left and the caller's right edge is
    // ignored. With images 16 wide and a margin of 3 the column is 16 + 6 + 2 = 24 pixels.
    rect.left--;
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    pDC->FillRect(rect, &m_brMenuImageMargin);
}

COLORREF CZUVIVisualManagerXP::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (bSelected)
    {
        // With this flag set, the highlight starts at x 0 whatever left edge the caller passed.
        if (m_bFillToolbarButtons)
            rect.left = 0;
        FillAndFrameHighlight(pDC, rect, &m_brHighlight);
        return TextOnHighlight();
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    CRect column = rect;
    // Here the margin counts once, unlike in OnFillMenuImageMargin: images 16 wide and a margin of
    // 3 give 21 pixels.
    column.right = column.left + CZUVIToolBar::GetScaledMenuImageSize().cx + GetMenuImageMargin() + 2;
    pDC->FillRect(column, &m_brBarBkgnd);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerXP::OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The glyph sits flush with the right edge and is centred vertically.
    const CRect square(rect.right - glyph.cx, rect.top + (rect.Height() - glyph.cy) / 2, rect.right,
                       rect.top + (rect.Height() - glyph.cy) / 2 + glyph.cy);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowRightLarge, square, XPGlyphVariantOn(m_clrHighlight));
    // The divider is black only if all three channels of the highlight reach 128. RGB(200, 210,
    // 100) fails on blue and gets a white line.
    const BOOL light =
        GetRValue(m_clrHighlight) >= 0x80 && GetGValue(m_clrHighlight) >= 0x80 && GetBValue(m_clrHighlight) >= 0x80;
    pDC->FillSolidRect(square.left - 1, rect.top + 2, 1, rect.Height() - 4, light ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

void CZUVIVisualManagerXP::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
}

void CZUVIVisualManagerXP::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrMenuBkgnd, m_clrMenuBkgnd);
}

void CZUVIVisualManagerXP::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow*, int nCornerSize)
{
    // With the null brush only the two outlines are drawn and the window's contents stay visible.
    CZUVIObjectSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    {
        CZUVIPenSelector pen(*pDC, m_clrMenuBorder);
        pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));
    }
    // The inner outline is one pixel smaller with a corner one pixel tighter, so the curves run
    // side by side: a corner size of 8 gives 9 outside and 8 inside.
    rect.DeflateRect(1, 1);
    CZUVIPenSelector pen(*pDC, m_clrMenuBkgnd);
    pDC->RoundRect(rect, CPoint(nCornerSize, nCornerSize));
}

BOOL CZUVIVisualManagerXP::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
        return CZUVIVisualManager::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    const BOOL hot = pPopupButton->IsHighlighted();
    const BOOL pushed = pPopupButton->IsPushed();
    // A button at rest shows its parent's background, and the caller gets the result of that
    // painting. The darker tint below needs hot and pushed together.
    if (!hot && !pushed)
        return ZUVIGlobalData.PaintParentBackground(pPopupButton, pDC);
    pDC->FillSolidRect(rect, hot && pushed ? m_clrHighlightDn : m_clrHighlight);
    return TRUE;
}

void CZUVIVisualManagerXP::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
    {
        CZUVIVisualManager::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
        return;
    }
    // A button at rest gets no border, in keeping with the parent background that
    // OnErasePopupWindowButton gives it.
    if (pPopupButton->IsHighlighted() || pPopupButton->IsPushed())
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}
