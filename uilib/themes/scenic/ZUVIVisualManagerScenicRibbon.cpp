// The Scenic theme's ribbon: the tab row, category and panel backgrounds, scroll buttons, the
// quick-access toolbar's background, context captions and the popups of panels and the application menu.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <algorithm>

namespace
{
// A popup that a quick-access toolbar copy opened shows its category without context colours.
BOOL IsOpenedFromQATCopy(const CZUVIRibbonPanelMenuBar* pMenuBar)
{
    // Goes from the bar to its parent window and on to the element that opened it. If any link is
    // null the answer is FALSE, so a category shown in the ribbon itself keeps its context
    // colours.
    auto* pMenu = pMenuBar != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMenuBar->GetParent()) : nullptr;
    return pMenu != nullptr && pMenu->GetOwnerElement() != nullptr && pMenu->GetOwnerElement()->IsQATCopy();
}

// Popup borders are reported as a single number, so the left side of the skin's frame stands for
// all four.
int LeftSide(const CZUVIControlRenderer& renderer)
{
    return renderer.GetParams().m_rectSides.left;
}
}  // namespace

// --- tabs, categories and panels ------------------------------------------------------------------

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    // Nothing is painted here in either of these styles. kNoColor tells the caller that the theme
    // has no text colour of its own to offer.
    if (IsStyleInForce())
        return kNoColor;
    if (GetEffectiveStyle() == StyleWindows8)
        return ZUVIGlobalData.isHighContrastBlack ? ZUVIGlobalData.buttonTextColor : kNoColor;
    return CZUVIWinXPVisualManager::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
}

CZUVIVisualManagerScenic::RibbonContextCategoryStyle* CZUVIVisualManagerScenic::ContextStyleOf(int nContextColor)
{
    // Context colours count from 1, and the array from 0: colour 1 is entry 0 and colour
    // kContextColors the last entry. Zero, negative and larger values give null, which callers
    // take as no context.
    return nContextColor >= 1 && nContextColor <= kContextColors ? &m_RibbonContext[nContextColor - 1] : nullptr;
}

CZUVIVisualManagerScenic::RibbonContextCategoryStyle* CZUVIVisualManagerScenic::ContextStyleOf(
    const CZUVIRibbonCategory* pCategory)
{
    // A null category is turned into colour 0 and so gives null as well, which lets callers pass
    // on a parent category without checking it.
    return ContextStyleOf(pCategory != nullptr ? pCategory->GetContextColor() : 0);
}

void CZUVIVisualManagerScenic::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsStyleInForce() || pCategory == nullptr || pCategory->IsVertical())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    // Renderer and cache are a pair and must be switched together. A cache shared by two renderers
    // could hand back a bitmap made from the other one's skin.
    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CacheCategoryBack];
    RibbonContextCategoryStyle* pContext = ContextStyleOf(pCategory);
    // A context without a background image of its own falls back to the ordinary category skin, as
    // does a popup opened from a quick-access copy.
    if (pContext != nullptr && HasImage(pContext->m_rndBack) && !IsOpenedFromQATCopy(pCategory->GetParentMenuBar()))
    {
        pRenderer = &pContext->m_rndBack;
        pCache = &pContext->m_cacheBack;
    }
    // A popup category whose rectangle begins at a negative coordinate, for example a left edge of
    // -30, gets the plain bar gradient. The skin and cache chosen above are then not used.
    if (pCategory->GetParentMenuBar() != nullptr && (rect.left < 0 || rect.top < 0))
    {
        FillVertical(pDC, rect, m_clrBarGradientLight, m_clrBarGradientDark);
        return;
    }
    if (HasImage(*pRenderer))
        CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pRenderer, *pCache, rect, 0, TRUE);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsStyleInForce() || pTab == nullptr)
        return CZUVIWinXPVisualManager::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonBar* pBar = pTab->GetParentRibbonBar();
    // A tab without a ribbon bar is treated as belonging to one that is not minimized.
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // With the ribbon minimized, the active tab looks selected only while its category is dropped
    // down.
    const BOOL bSelected = bActive && (!bMinimized || pTab->IsDroppedDown());
    // Keyboard focus lights a tab up only on a minimized ribbon, and a dropped-down tab does not
    // count as hot, so it shows the selected image even with the mouse over it.
    const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && bMinimized)) && !pTab->IsDroppedDown();

    const CRect tabRect = pTab->GetRect();
    CRect rect = tabRect;
    // The tab is drawn one pixel past its own bottom edge. tabRect keeps the original rectangle,
    // because the separator further down must be placed from the unchanged edges.
    rect.bottom += 1;
    const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    // The previous tab draws its separator from its right edge onward, so this one gives up its
    // first pixel column to leave it visible.
    if (HasImage(m_rndRibbonCategoryTabSep) && nSeparator > 0)
        rect.left += 1;

    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryTab;
    COLORREF clrText = m_clrRibbonCategoryText[0], clrTextHighlighted = m_clrRibbonCategoryText[1];
    // The context replaces the renderer and both text colours as a set. If its tab has no image,
    // no background is drawn, but the context's text colours still apply.
    if (RibbonContextCategoryStyle* pContext = ContextStyleOf(pTab->GetParentCategory()))
    {
        pRenderer = &pContext->m_rndTab;
        clrText = pContext->m_clrText;
        clrTextHighlighted = pContext->m_clrTextHighlighted;
    }
    const BOOL bPressed = pTab->IsPressed();
    // Image 0 is hot only, 1 is selected or pressed, and 2 is selected and hot. Pressing wins over
    // hot: a selected, hot tab moves from image 2 to image 1 while it is held down.
    if ((bSelected || bPressed || bHot) && HasImage(*pRenderer))
        pRenderer->Draw(pDC, rect, !bHot || bPressed ? 1 : bSelected ? 2 : 0);
    if (nSeparator > 0 && HasImage(m_rndRibbonCategoryTabSep))
    {
        const int cxSeparator = m_rndRibbonCategoryTabSep.GetParams().m_rectImage.Width();
        const CRect separator(tabRect.right, tabRect.top, tabRect.right + cxSeparator, tabRect.bottom);
        // The separator value is a percentage that becomes an opacity: 50 gives 50 * 255 / 100 =
        // 127 and 100 gives 255. The cap is needed before the cast to BYTE, since 120 would give
        // 306 and wrap round to 50.
        m_rndRibbonCategoryTabSep.Draw(pDC, separator, 0, BYTE(std::min(nSeparator * 255 / 100, 255)));
    }
    // The highlighted text colour belongs to the selected tab. A tab that is merely hot or pressed
    // keeps the normal one.
    return bSelected ? clrTextHighlighted : clrText;
}

COLORREF CZUVIVisualManagerScenic::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::OnFillRibbonArea(pDC, rect);
    FillVertical(pDC, rect, m_clrBarGradientLight, m_clrBarGradientDark);
    // The line is drawn after the gradient, which would cover it, in the last pixel column inside
    // the rectangle. OnDrawRibbonPanel also uses this method for the backstage panel, which
    // therefore gets the same edge.
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManagerScenic::GetRibbonAreaTextColor()
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::GetRibbonAreaTextColor();
    return m_clrRibbonPanelText;
}

// Draws nothing, which is why the parameters are unnamed; the caption keeps the panel's background
// and only its text colour is decided here.
COLORREF CZUVIVisualManagerScenic::OnFillRibbonPanelCaptionBackground(CDC*, CZUVIRibbonPanel*, CRect)
{
    if (IsStyleInForce())
        return m_clrRibbonPanelCaptionText;
    if (!IsRichColor())
        return ZUVIGlobalData.barTextColor;
    return ZUVIGlobalData.isWin10OrLater ? RGB(90, 90, 90) : RGB(146, 146, 146);
}

int CZUVIVisualManagerScenic::GetRibbonQuickAccessToolBarOffset()
{
    return 13;
}

BOOL CZUVIVisualManagerScenic::IsRibbonKeyTipLayered()
{
    return IsStyleInForce();
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    // The Windows 8 look is tested before the Scenic style, so such a panel gets its separator
    // line and nothing else, main panels and highlighted ones included.
    if (GetEffectiveStyle() == StyleWindows8 && pPanel != nullptr)
    {
        // The pen has to stay selected for the whole block, because DrawPanelBottomLine draws with
        // whatever pen the device context holds.
        CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
        if (pPanel->HasHorizontalSeparator())
            DrawPanelBottomLine(pDC, rect);
        else
        {
            // The line keeps one pixel clear at both ends: for a panel from 0 to 90 it covers rows
            // 1 to 88.
            pDC->MoveTo(rect.right - 1, rect.top + 1);
            pDC->LineTo(rect.right - 1, rect.bottom - 1);
        }
        return ZUVIGlobalData.barTextColor;
    }
    if (!IsStyleInForce() || pPanel == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    COLORREF clrText = m_clrRibbonPanelText;
    if (pPanel->IsMainPanel())
    {
        if (pPanel->IsBackstage())
            return OnFillRibbonArea(pDC, rect);
        // The skin includes the popup's frame, so the rectangle is grown by the border size to put
        // the frame around the panel's area and not on top of it.
        const int nBorder = GetPopupMenuBorderSize();
        rect.InflateRect(nBorder, nBorder);
        m_rndRibbonMainPanel.Draw(pDC, rect, 0);
        return clrText;
    }
    // Collapsed panels and panels in menu mode get no back or separator here, only the text
    // colour.
    if (pPanel->IsCollapsed() || pPanel->IsMenuMode())
        return clrText;
    const BOOL bHighlighted = pPanel->IsHighlighted();
    if (bHighlighted)
        clrText = m_clrRibbonPanelTextHighlighted;
    // As with categories, renderer and cache change together, and a popup opened from a
    // quick-access copy keeps the ordinary skin.
    CZUVIControlRenderer* pRenderer = &m_rndRibbonPanelBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CachePanelBack];
    RibbonContextCategoryStyle* pContext = ContextStyleOf(pPanel->GetParentCategory());
    if (pContext != nullptr && HasImage(pContext->m_rndPanel) && !IsOpenedFromQATCopy(pPanel->GetParentMenuBar()))
    {
        pRenderer = &pContext->m_rndPanel;
        pCache = &pContext->m_cachePanel;
    }
    // Separators are drawn only for panels in the ribbon itself. In a popup the back fills the
    // whole rectangle.
    if (HasImage(m_rndRibbonPanelBackSep) && pPanel->GetParentMenuBar() == nullptr)
    {
        // The back ends where the separator begins, so that it does not paint over it.
        if (pPanel->HasHorizontalSeparator())
        {
            // The line takes the last row of the rectangle, and the decrement then stops the back
            // just above it. Drawing first and shrinking afterwards matters, since the line is
            // placed from rect.bottom.
            CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
            DrawPanelBottomLine(pDC, rect);
            rect.bottom--;
        }
        else
        {
            // With a separator 2 pixels wide and a panel from 0 to 100, the separator covers 98 to
            // 100 and the back 0 to 98.
            const int cxSeparator = m_rndRibbonPanelBackSep.GetParams().m_rectImage.Width();
            const CRect separator(rect.right - cxSeparator, rect.top, rect.right, rect.bottom);
            m_rndRibbonPanelBackSep.Draw(pDC, separator, 0);
            rect.right = separator.left;
        }
    }
    if (HasImage(*pRenderer))
        CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pRenderer, *pCache, rect, bHighlighted ? 1 : 0, TRUE);
    return clrText;
}

// The caller must have selected the pen already. The line lies on the last row inside the
// rectangle, so a bottom of 90 draws at 89.
void CZUVIVisualManagerScenic::DrawPanelBottomLine(CDC* pDC, const CRect& rect)
{
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
}

COLORREF CZUVIVisualManagerScenic::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                                BOOL bDisabled, BOOL bFocusedOrReadOnly)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocusedOrReadOnly);
    return CZUVIRibbonButtonSkin::EditBackground(pEdit, bHighlighted, bDisabled, m_clrRibbonEdit[0], m_clrRibbonEdit[1],
                                                 m_clrRibbonEdit[2]);
}

void CZUVIVisualManagerScenic::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawRibbonCheckedImageFrame(pDC, pElement, rect);
        return;
    }
    // Uses the same renderer as checked menu items, with the enabled image whatever the state of
    // the element.
    m_rndMenuItemBack.Draw(pDC, rect, 0);
}

void CZUVIVisualManagerScenic::OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect,
                                                  const CString& text)
{
    if (!IsStyleInForce() || !HasImage(m_rndRibbonKeyTip))
    {
        CZUVIWinXPVisualManager::OnDrawRibbonKeyTip(pDC, pElement, rect, text);
        return;
    }
    m_rndRibbonKeyTip.Draw(pDC, rect, 0);
    const BOOL bDisabled = pElement != nullptr && pElement->IsDisabled();
    // Works on a copy, so the caller's string keeps its case. A null element counts as enabled
    // when the colour is picked below.
    CString strUpper = text;
    strUpper.MakeUpper();
    CZUVITextColorSelector textColor(*pDC, m_clrRibbonKeyTipText[bDisabled ? 1 : 0]);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    pDC->DrawText(strUpper, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZUVIVisualManagerScenic::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled)
{
    const int nImage = bDisabled ? 1 : 0;
    // The test is against the image that is needed: a strip with one image serves enabled buttons,
    // while disabled ones, which need index 1, go to the base class.
    if (!IsStyleInForce() || m_imgRibbonBtnDefaultImage.GetCount() <= nImage)
    {
        CZUVIWinXPVisualManager::OnDrawDefaultImage(pDC, rect, bDisabled);
        return;
    }
    m_imgRibbonBtnDefaultImage.Draw(pDC, rect, nImage, 1, 1);
}

// --- scroll buttons, groups, the application menu and popups ----------------------------------------

void CZUVIVisualManagerScenic::OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton)
{
    // The null test must stay ahead of DrawCategoryScroll, which is given the button by reference.
    if (!IsStyleInForce() || pScrollButton == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawRibbonCategoryScroll(pDC, pScrollButton);
        return;
    }
    CZUVIRibbonButtonSkin::DrawCategoryScroll(pDC, m_rndRibbonBtnPage, *pScrollButton);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect)
{
    // The downcast gives null for ordinary groups and for a null group, so both are left to the
    // base class. Only the quick-access toolbar is handled below.
    auto* pQuickAccess = DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessToolbar, pGroup);
    if (!IsStyleInForce() || pQuickAccess == nullptr || !HasImage(m_rndRibbonPanelQAT))
        return CZUVIWinXPVisualManager::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    const CZUVIRibbonBar* pBar = pQuickAccess->GetParentRibbonBar();
    // unlike the 2007 skin, this one backs the toolbar where it stands in the caption above the ribbon
    if (pBar != nullptr && !pBar->IsFrameTooSmall() && pBar->IsQuickAccessToolbarOnTop())
        m_rndRibbonPanelQAT.Draw(pDC, rect, 0);
    // Returned whether or not the background was drawn. A toolbar below the ribbon, or one in a
    // frame that is too small, simply gets none.
    return kNoColor;
}

void CZUVIVisualManagerScenic::OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonMainPanelBorder(pDC, pMainPanel, rect);
        return;
    }
    LOGPEN pen{};
    // Only the colour is taken from the pen. Passing it for both the light and the dark edge turns
    // the 3-D rectangle into a flat one-pixel frame.
    m_penSeparator1.GetLogPen(&pen);
    pDC->Draw3dRect(rect, pen.lopnColor, pen.lopnColor);
}

void CZUVIVisualManagerScenic::OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnFillRibbonMainPanelBottom(pDC, pMainPanel, rect);
        return;
    }
    // The fill is made two pixels wider on the right than the area passed in. The double line then
    // goes over the first two columns at the left, so it has to follow the fill.
    rect.right += 2;
    pDC->FillRect(rect, &m_brBarBkgnd);
    OnDrawSeparatorLines(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), m_penSeparator1, m_penSeparator2,
                         FALSE);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    // A null caption or a colour without a context style leaves the pointer null, and the base
    // class draws the caption instead.
    RibbonContextCategoryStyle* pContext =
        pContextCaption != nullptr ? ContextStyleOf(pContextCaption->GetContextColor()) : nullptr;
    if (!IsStyleInForce() || pContext == nullptr)
        return CZUVIWinXPVisualManager::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const CRect rect = pContextCaption->GetRect();
    pContext->m_rndCaption.Draw(pDC, rect, 0);
    CZUVIRibbonBar* pBar = pContextCaption->GetParentRibbonBar();
    // A position of zero or less means there is no separator to draw. Otherwise the rectangle runs
    // from the caption's left edge to that position and takes its height from the tab row, so the
    // caption's mark continues down between the tabs.
    const int xSeparator = pContextCaption->GetRightBorderPosition();
    if (xSeparator > 0 && pBar != nullptr)
    {
        const CRect tabRow = pBar->GetTabRowElements().GetRect();
        const CRect separator(rect.left, tabRow.top, xSeparator, tabRow.bottom);
        // Contexts without a separator image share the common one, of which only the frame is
        // drawn, so the tabs inside the rectangle are not painted over.
        if (HasImage(pContext->m_rndSeparator))
            pContext->m_rndSeparator.Draw(pDC, separator, 0);
        else
            m_rndRibbonContextSeparator.DrawFrame(pDC, separator, 0);
    }
    return pContext->m_clrCaptionText;
}

void CZUVIVisualManagerScenic::OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnFillRibbonPanelMenuBar(pDC, pMenuBar, rect);
        return;
    }
    // Paints only the interior, since the frame is drawn separately by OnDrawMenuBorder. Without
    // the image the bar's background is left as it is.
    if (HasImage(m_rndRibbonBorderQAT))
        m_rndRibbonBorderQAT.FillInterior(pDC, rect, 0);
}

int CZUVIVisualManagerScenic::GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar)
{
    // Outside the Scenic style the stored member is returned directly, without going through
    // GetPopupMenuBorderSize.
    if (!IsStyleInForce())
        return m_nPopupMenuBorderSize;
    auto* pPanelBar = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenuBar);
    if (pPanelBar == nullptr)
        return GetPopupMenuBorderSize();
    // The same choice of border as the popup's own border drawing.
    CZUVIRibbonPanel* pPanel = pPanelBar->GetPanel();
    // The tests run in the same order as in OnDrawMenuBorder, main panel first, so that the space
    // kept free agrees with the frame drawn there. A main panel is recognised before the overflow
    // and category tests can claim it.
    if (pPanel != nullptr && pPanel->IsMainPanel())
        return LeftSide(m_rndRibbonMainPanel);
    if (pPanelBar->IsOverflowRow())
        return HasImage(m_rndRibbonBorderQAT) ? LeftSide(m_rndRibbonBorderQAT) : GetPopupMenuBorderSize();
    // Matches OnDrawMenuBorder, which returns without drawing a frame for a popup that shows a
    // category.
    if (pPanelBar->GetCategory() != nullptr)
        return 0;
    if (pPanelBar->IsFloatyBar() && HasImage(m_rndRibbonBorderFloaty))
        return LeftSide(m_rndRibbonBorderFloaty);
    if (pPanel != nullptr && HasImage(m_rndRibbonBorderPanel))
        return LeftSide(m_rndRibbonBorderPanel);
    // Reached by panel bars that fit none of the cases above or whose special border has no image;
    // they get the width of an ordinary popup menu.
    return GetPopupMenuBorderSize();
}

int CZUVIVisualManagerScenic::GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory)
{
    // A null category and one outside a main panel both end in the ordinary margin of 2.
    const CZUVIRibbonMainPanel* pMainPanel = pCategory != nullptr ? pCategory->GetMainPanel() : nullptr;
    if (pMainPanel == nullptr)
        return 2;
    // Backstage and Scenic-look main panels start flush at the top; other main panels keep 4
    // pixels.
    return pMainPanel->IsBackstage() || pMainPanel->IsScenicLook() ? 0 : 4;
}
