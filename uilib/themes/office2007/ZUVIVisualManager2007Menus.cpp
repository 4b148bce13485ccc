// How the Office 2007 theme paints popup menus and what sits in them: the skinned border, the image
// column, hot items, check marks, split lines, labels, tear-off and resize bars, scroll buttons,
// the show-all row, pins, the MDI child's system buttons on the menu bar and popup windows.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

namespace
{
constexpr UINT kStyleDisabled = CZUVIToolbarButton::StateDisabled;
constexpr UINT kStylePressed = CZUVIToolbarButton::StatePressed;
constexpr int kAlignNear = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignFar = 2;
// Style type of the Aqua-like styles, whose ribbon panel menus take the category's image.
constexpr int kCategoryBorderType = 10;

// A renderer counts as skinned once it holds at least one image. The methods below use this to
// choose between the skin and a fallback.
BOOL MenuSkinLoaded(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() > 0;
}

// A null button counts as enabled, so callers may pass one through unchecked.
BOOL MenuItemDisabled(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->m_nStyle & kStyleDisabled) != 0;
}

// One cell of a strip of glyph rows, centred in the rectangle.
void DrawMenuGlyphRow(CDC* pDC, CZUVIToolBarImages& glyphs, const CRect& rect, int nRow)
{
    const CSize size = glyphs.GetImageSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    BITMAP bitmap{};
    // The row is drawn only if the strip is tall enough to hold all of it. With cells 16 pixels
    // high, row 3 needs (3 + 1) * 16 = 64 pixels; a shorter strip draws nothing. A missing bitmap
    // or a failed GetObject ends the same way.
    if (glyphs.GetImageWell() == nullptr || ::GetObject(glyphs.GetImageWell(), sizeof(bitmap), &bitmap) == 0 ||
        (nRow + 1) * size.cy > std::abs(bitmap.bmHeight))
        return;
    // A 16 pixel glyph in a 22 pixel wide rectangle starts 3 pixels in. A glyph larger than the
    // rectangle gets a zero or negative offset and sticks out of it.
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    // The image index stays 0; the source rectangle picks the row by its vertical offset.
    glyphs.Draw(pDC, CRect(at, size), 0, kAlignNear, kAlignNear, CRect(CPoint(0, nRow * size.cy), size));
}
}  // namespace

// --- border and background ------------------------------------------------------------------------

void CZUVIVisualManager2007::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    CZUVIControlRenderer* pBorder = nullptr;
    if (!ChooseMenuBorder(pMenu, pBorder))
    {
        CZUVIVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // A null renderer here is a deliberate answer from ChooseMenuBorder, not a failure, so the
    // menu simply gets no frame.
    if (pBorder != nullptr)
        pBorder->DrawFrame(pDC, rect, 0);
}

// FALSE hands the border to the 2003 look; a null renderer with TRUE draws no border at all.
BOOL CZUVIVisualManager2007::ChooseMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder)
{
    // Stays null for a null menu and for menu bars of other classes; both then end in
    // ChoosePlainMenuBorder.
    auto* pPanelBar = pMenu != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenu->GetMenuBar()) : nullptr;
    // The main panel is tested before menu mode, so it gets its own border in either mode, or the
    // popup border when its skin is not loaded.
    if (pPanelBar != nullptr && pPanelBar->GetPanel() != nullptr && pPanelBar->GetPanel()->IsMainPanel())
    {
        pBorder = MenuSkinLoaded(m_rndRibbonMainPanel) ? &m_rndRibbonMainPanel : &m_rndPopupBorder;
        return TRUE;
    }
    if (pPanelBar != nullptr && !pPanelBar->IsMenuMode())
    {
        // The order of these tests decides the border. An overflow row or floaty bar whose skin is
        // not loaded is not given up but falls through to the tests after it. A bar with a
        // category never reaches the floaty or panel tests: it takes the category image for type
        // 10 and no border for other types.
        if (pPanelBar->IsOverflowRow() && MenuSkinLoaded(m_rndRibbonBorder_QAT))
            pBorder = &m_rndRibbonBorder_QAT;
        else if (pPanelBar->GetCategory() != nullptr)
            pBorder = m_nType == kCategoryBorderType ? &m_rndRibbonCategoryBack : nullptr;
        else if (pPanelBar->IsFloatyBar() && MenuSkinLoaded(m_rndRibbonBorder_Floaty))
            pBorder = &m_rndRibbonBorder_Floaty;
        else if (pPanelBar->GetPanel() != nullptr)
            pBorder = m_nType == kCategoryBorderType            ? &m_rndRibbonCategoryBack
                      : MenuSkinLoaded(m_rndRibbonBorder_Panel) ? &m_rndRibbonBorder_Panel
                                                                : nullptr;
        else
            return ChoosePlainMenuBorder(pMenu, pBorder);
        return TRUE;
    }
    return ChoosePlainMenuBorder(pMenu, pBorder);
}

// Menus dropped from a toolbar or the menu bar, and their sub-menus, keep the 2003 border that
// joins them to their button; context menus take the skin.
BOOL CZUVIVisualManager2007::ChoosePlainMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder)
{
    // Set before any test so that TRUE always comes with a usable renderer. When FALSE is returned
    // the caller ignores it.
    pBorder = &m_rndPopupBorder;
    if (pMenu == nullptr)
        return TRUE;
    CWnd* pButtonBar = nullptr;
    // Climbs to the outermost menu that has a parent button, and the last assignment wins. For a
    // sub-menu of a toolbar menu, the first pass yields the popup menu's bar and the second the
    // toolbar, so the result is FALSE. For a sub-menu of a context menu the climb stops after one
    // pass at a CZUVIPopupMenuBar, giving TRUE.
    for (CZUVIPopupMenu* pLevel = pMenu; pLevel != nullptr && pLevel->GetParentButton() != nullptr;
         pLevel = pLevel->GetParentMenu())
        pButtonBar = pLevel->GetParentButton()->GetParentWnd();
    // A null bar means the menu itself has no parent button, as with a context menu opened on its
    // own.
    return pButtonBar == nullptr || pButtonBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar));
}

void CZUVIVisualManager2007::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    rect.left -= 1;
    // The right edge passed in is replaced. With an image width of 16, a margin of 3 and left at
    // 10, the fill runs from 9 to 33: the 22 pixels of image and margins plus one extra pixel on
    // each side.
    rect.right = rect.left + 2 + CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * GetMenuImageMargin();
    pDC->FillRect(rect, &m_brMenuImageMargin);
}

COLORREF CZUVIVisualManager2007::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    // Prefers the group brush and falls back to the bar background, the same choice
    // GetGridCaptionBrush makes.
    pDC->FillRect(rect, m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd);
    // The separator takes the bottom two pixel rows of the label and goes on after the fill, which
    // would otherwise cover it.
    OnDrawDefaultSeparator(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), TRUE);
    return m_clrMenuGroupText != kNoColor ? m_clrMenuGroupText : m_clrMenuText;
}

// --- items ----------------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    // Image set 0 is for enabled items and 1 for disabled ones. clrText is left as the caller set
    // it; the skinned text colour comes from GetHighlightedMenuItemTextColor.
    m_rndMenuHighlighted[MenuItemDisabled(pButton) ? 1 : 0].Draw(pDC, rect, 0);
}

COLORREF CZUVIVisualManager2007::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    return IsStyleInForce() ? m_clrMenuTextHighlighted : CZUVIVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CZUVIVisualManager2007::GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    // Highlighting makes no difference here, since hot items have their own colour method; only
    // the disabled state changes the result.
    return bDisabled ? m_clrMenuTextDisabled : m_clrMenuText;
}

void CZUVIVisualManager2007::OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                                             BOOL bRadio)
{
    // The strip is chosen before the guard so that the count is checked on the strip about to be
    // drawn: radio marks may be missing while check marks are present.
    CZUVIToolBarImages& marks = bRadio ? m_imgMenuItemMarkerR : m_imgMenuItemMarkerC;
    if (!IsStyleInForce() || marks.GetCount() == 0)
    {
        CZUVIVisualManager::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bRadio);
        return;
    }
    const BOOL rtl = CZUVIToolBarImages::IsRTL();
    // Mirror changes the shared strip in place, so the second call after drawing has to undo it. A
    // return added between the two would leave the marks reversed for the next item.
    if (rtl)
        marks.Mirror();
    DrawMenuGlyphRow(pDC, marks, rect, MenuItemDisabled(pButton) ? 1 : 0);
    if (rtl)
        marks.Mirror();
}

void CZUVIVisualManager2007::OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect,
                                                     BOOL bHighlighted)
{
    if (!IsStyleInForce() || !MenuSkinLoaded(m_rndMenuButtonBorder))
    {
        CZUVIVisualManager::OnDrawMenuItemSplitLine(pDC, pButton, rect, bHighlighted);
        return;
    }
    // Two pixels wide, one on each side of rect.left. A hot item uses it whole for the skin's
    // image. Otherwise it shrinks to a single column: with left 50, top 0 and bottom 22 it goes
    // from 49..51 by 1..21 to 49..50 by 4..18.
    CRect line(rect.left - 1, rect.top + 1, rect.left + 1, rect.bottom - 1);
    if (bHighlighted)
    {
        m_rndMenuButtonBorder.Draw(pDC, line, 0);
        return;
    }
    line.DeflateRect(0, 3, 1, 3);
    pDC->FillSolidRect(line, ZUVIGlobalData.buttonShadowColor);
}

// --- bars inside menus ----------------------------------------------------------------------------

void CZUVIVisualManager2007::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    if (!IsStyleInForce() || m_imgToolBarTear.GetCount() == 0)
    {
        CZUVIVisualManager2003::OnDrawTearOffCaption(pDC, rect, bActive);
        return;
    }
    // Back to front: bar background, the highlight if active, then the grip image. Another order
    // would hide the grip.
    pDC->FillRect(rect, &m_brBarBkgnd);
    if (bActive)
        m_rndMenuHighlighted[0].Draw(pDC, rect, 0);
    m_imgToolBarTear.Draw(pDC, rect, 0, kAlignCentre, kAlignCentre);
}

// Any nResize other than 1 or 3 is treated as vertical only, which selects the centred grip.
void CZUVIVisualManager2007::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    constexpr UINT kBothWays = 1;
    constexpr UINT kBothWaysAtTop = 3;
    // Picked before the guard because the skin is used only when this particular grip has an
    // image; the bar renderer alone is not enough.
    CZUVIToolBarImages& grip = nResize == kBothWays        ? m_imgPopupResizeBar_HV
                               : nResize == kBothWaysAtTop ? m_imgPopupResizeBar_HVT
                                                           : m_imgPopupResizeBar_V;
    if (!IsStyleInForce() || !MenuSkinLoaded(m_rndPopupResizeBar) || grip.GetCount() == 0)
    {
        CZUVIVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, nResize);
        return;
    }
    m_rndPopupResizeBar.Draw(pDC, rect, 0);
    // The alignment follows the strip chosen above: far on both axes for the two-way grip, far and
    // near for the one at the top, and centred for the rest. A new resize kind has to be added in
    // both places.
    if (nResize == kBothWays)
        grip.Draw(pDC, rect, 0, kAlignFar, kAlignFar);
    else if (nResize == kBothWaysAtTop)
        grip.Draw(pDC, rect, 0, kAlignFar, kAlignNear);
    else
        grip.Draw(pDC, rect, 0, kAlignCentre, kAlignCentre);
}

void CZUVIVisualManager2007::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted,
                                                    BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawMenuScrollButton(pDC, rect, bScrollDown, bHighlighted, bPressed, bDisabled);
        return;
    }
    // The down button has its own renderer only if the skin supplies one; otherwise both
    // directions share the first.
    CZUVIControlRenderer& button =
        bScrollDown && MenuSkinLoaded(m_rndMenuScrollBtn[1]) ? m_rndMenuScrollBtn[1] : m_rndMenuScrollBtn[0];
    // The button reaches one pixel above the rectangle given, and the arrow is placed in that
    // enlarged rectangle too.
    rect.top--;
    button.Draw(pDC, rect, bHighlighted ? 1 : 0);
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect);
}

int CZUVIVisualManager2007::GetShowAllMenuItemsHeight(CDC* pDC, CSize size)
{
    if (!IsStyleInForce() || !MenuSkinLoaded(m_rndMenuItemShowAll))
        return CZUVIVisualManager2003::GetShowAllMenuItemsHeight(pDC, size);
    // Image height plus a scaled margin above and below: a 20 pixel image with ScaleForDpi(3)
    // giving 3 makes a row of 26.
    return m_rndMenuItemShowAll.GetParams().m_rectImage.Height() + 2 * ZUVIGlobalUtils.ScaleForDpi(3);
}

// The skin's image holds the glyph as well.
int CZUVIVisualManager2007::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState)
{
    // Has to be the same test as in GetShowAllMenuItemsHeight, or the row would be measured for
    // one look and painted in the other.
    if (!IsStyleInForce() || !MenuSkinLoaded(m_rndMenuItemShowAll))
        return CZUVIVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, nState);
    constexpr int kCentred = 1;
    constexpr int kHighlighted = 2;
    // Only state 2 selects the second image; every other state uses the first. The image is
    // centred, so the margin added to the height is split above and below it.
    m_rndMenuItemShowAll.FillInteriorEx(pDC, rect, kCentred, kCentred, nState == kHighlighted ? 1 : 0);
    return rect.Height();
}

// --- pins -----------------------------------------------------------------------------------------

// A pin strip read before the screen's scale was set is resampled once for it, on first use.
CZUVIToolBarImages* CZUVIVisualManager2007::ScaledPinImages()
{
    if (!IsStyleInForce() || m_imgMenuItemPin.GetCount() == 0)
        return nullptr;
    const double scale = ZUVIGlobalData.GetUiScale();
    // Comparing the strip's own scale with 1.0 is what stops a second resize, so this relies on
    // GetScale reporting the new scale after SmoothResize. The strip is changed in place for all
    // later callers.
    if (scale != 1.0 && m_imgMenuItemPin.GetScale() == 1.0)
        m_imgMenuItemPin.SmoothResize(scale);
    return &m_imgMenuItemPin;
}

CSize CZUVIVisualManager2007::GetPinSize(BOOL bPinned)
{
    CZUVIToolBarImages* pPins = ScaledPinImages();
    return pPins != nullptr ? CSize(pPins->GetImageSize()) : CZUVIVisualManager2003::GetPinSize(bPinned);
}

BOOL CZUVIVisualManager2007::OnDrawPin(CDC* pDC, CRect rect, BOOL bPinned, BOOL bHighlighted, BOOL bThirdFlag,
                                       BOOL bFourthFlag, BOOL bAlternateColor)
{
    CZUVIToolBarImages* pPins = ScaledPinImages();
    if (pPins == nullptr)
        return CZUVIVisualManager2003::OnDrawPin(pDC, rect, bPinned, bHighlighted, bThirdFlag, bFourthFlag,
                                                 bAlternateColor);
    // Image 1 is the pinned state and 0 the unpinned one. Of the other flags only bAlternateColor
    // affects the skinned pin, by passing 100 instead of 255 as the last argument; the rest matter
    // only to the 2003 look.
    return pPins->Draw(pDC, rect, bPinned ? 1 : 0, kAlignCentre, kAlignCentre, CRect(), bAlternateColor ? 100 : 255);
}

// --- MDI child system buttons on the menu bar -----------------------------------------------------

BOOL CZUVIVisualManager2007::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle,
                                                    BOOL bHighlight)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, nSystemCommand, nStyle, bHighlight);
    // The close strip decides for all three buttons, so the second set must supply its minimize
    // and restore strips together with close.
    const int set = IsNewLook() && m_imgSysBtnClose[1].GetCount() > 0 ? 1 : 0;
    CZUVIToolBarImages* pGlyphs = nSystemCommand == SC_MINIMIZE  ? &m_imgSysBtnMinimize[set]
                                  : nSystemCommand == SC_CLOSE   ? &m_imgSysBtnClose[set]
                                  : nSystemCommand == SC_RESTORE ? &m_imgSysBtnRestore[set]
                                                                 : nullptr;
    // Commands other than minimize, close and restore draw nothing but still return TRUE.
    if (pGlyphs == nullptr)
        return TRUE;
    constexpr int kDisabledRow = 3;
    // Disabled buttons return before the highlight, so they never get a hot background. Their
    // glyph is the fourth row, and a strip with fewer rows leaves the button empty.
    if (nStyle & kStyleDisabled)
    {
        DrawMenuGlyphRow(pDC, *pGlyphs, rect, kDisabledRow);
        return TRUE;
    }
    // The pressed image is used only together with the highlight. If this skin part is not loaded,
    // the glyph is drawn without a background.
    if (bHighlight && MenuSkinLoaded(m_rndRibbonBtnNormal_S))
        m_rndRibbonBtnNormal_S.Draw(pDC, rect, (nStyle & kStylePressed) ? 1 : 0);
    DrawMenuGlyphRow(pDC, *pGlyphs, rect, 0);
    return TRUE;
}

// --- popup windows --------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrPopupGradientDark, m_clrPopupGradientLight, TRUE);
}

COLORREF CZUVIVisualManager2007::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    // The 2003 method always runs because it draws the caption; with the style in force only its
    // text colour is replaced, by the same one GetPopupWindowCaptionTextColor returns.
    const COLORREF clrText = CZUVIVisualManager2003::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    return IsStyleInForce() ? m_clrOutlookCaptionText : clrText;
}

COLORREF CZUVIVisualManager2007::GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive)
{
    const COLORREF clrText = CZUVIVisualManager2003::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    // The skinned colour is the same for active and inactive windows; bActive matters only to the
    // 2003 result.
    return IsStyleInForce() ? m_clrOutlookCaptionText : clrText;
}
