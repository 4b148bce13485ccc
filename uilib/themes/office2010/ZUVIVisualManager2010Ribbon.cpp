// How the Office 2010 theme paints the ribbon: category tabs with the context glow, one-piece
// panels, the backstage frame, context caption texts, the minimize button, element groups and the
// accent line under the bar.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <algorithm>

namespace
{
// Context colours run from 1 to 7; 0 is none.
BOOL IsContextColor2010(int nColor)
{
    // Callers index the context arrays with nColor - 1, so this check is what keeps that index
    // within 0 to 6.
    return nColor >= 1 && nColor <= CZUVIVisualManager2007::kContextCategoryColors;
}

// A skin without images counts as not loaded. Callers then skip the drawing or fall back to
// another skin.
BOOL IsLoaded2010(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() > 0;
}

constexpr COLORREF kContextTextShadow = RGB(100, 100, 100);
// DT_NOPREFIX draws an ampersand in a caption as it is instead of underlining the next letter.
// DT_VCENTER works only together with DT_SINGLELINE.
constexpr UINT kContextTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
}  // namespace

BOOL CZUVIVisualManager2010::GetRibbonDefaultCaptionOption()
{
    return TRUE;
}

int CZUVIVisualManager2010::GetRibbonQuickAccessToolBarOffset()
{
    return 13;
}

int CZUVIVisualManager2010::GetRibbonQuickAccessToolBarRightMargin()
{
    return 0;
}

// Panels stand edge to edge: the one-piece panel skin carries its own separation. The backstage's
// panel keeps no margin.
int CZUVIVisualManager2010::GetRibbonPanelMarginTop(CZUVIRibbonCategory* pCategory)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetRibbonPanelMarginTop(pCategory);
    // A category without a main panel gets 0, the same as the backstage. Only an ordinary
    // application menu gets a margin, 2 in the scenic look and 4 otherwise.
    const CZUVIRibbonMainPanel* pMainPanel = pCategory != nullptr ? pCategory->GetMainPanel() : nullptr;
    if (pMainPanel == nullptr || pMainPanel->IsBackstage())
        return 0;
    return pMainPanel->IsScenicLook() ? 2 : 4;
}

// The backstage view paints its own pages; the category under it stays unpainted.
void CZUVIVisualManager2010::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (IsStyleInForce() && pCategory != nullptr &&
        DYNAMIC_DOWNCAST(CZUVIRibbonBackstageView, pCategory->GetParentMenuBar()) != nullptr)
        return;
    CZUVIVisualManager2007::OnDrawRibbonCategory(pDC, pCategory, rect);
}

BOOL CZUVIVisualManager2010::IsBarEmptyAreaCaption()
{
    return TRUE;
}

BOOL CZUVIVisualManager2010::IsDarkColorScheme()
{
    return m_nStyleScheme == Office2010_Black;
}

int CZUVIVisualManager2010::GetRibbonButtonsGroupHorzMargin()
{
    return 3;
}

BOOL CZUVIVisualManager2010::IsRibbonElementGroupDrawn()
{
    return TRUE;
}

int CZUVIVisualManager2010::GetRibbonTabsExtraHeight()
{
    return 3;
}

BOOL CZUVIVisualManager2010::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || m_nStyleScheme != Office2010_Black || pElement == nullptr)
        return CZUVIVisualManager2007::IsRibbonBackstageOnDark(pElement);
    // A checked or open element stands on its own lighter image, so it no longer counts as being
    // on dark.
    if (pElement->IsChecked() || pElement->IsDroppedDown())
        return FALSE;
    // Highlighting lifts an element off the dark ground only when it is enabled.
    // FillBackstageButton draws no hot image for a disabled one, so a disabled, highlighted
    // element still answers TRUE.
    return !pElement->IsHighlighted() || pElement->IsDisabled();
}

// --- tabs -----------------------------------------------------------------------------------------

COLORREF CZUVIVisualManager2010::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsStyleInForce() || pTab == nullptr)
        return CZUVIVisualManager2007::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonTab& tab = *pTab;
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // On a minimized ribbon the active tab looks active only while its category is dropped down.
    // Focus makes a tab hot only on a minimized ribbon, and a dropped-down tab is never hot.
    const BOOL bIsActive = bActive && (!bMinimized || tab.IsDroppedDown());
    const BOOL bHot = (tab.IsHighlighted() || (tab.IsFocused() && bMinimized)) && !tab.IsDroppedDown();

    CRect rect = tab.GetRect();
    // The tab image reaches one pixel below the tab. rect is a local copy, so the tab's own
    // rectangle does not change.
    rect.bottom++;
    // The separator strength is 0 when there is no separator image or no bar, and that switches
    // off both the one-pixel inset below and the drawing further down.
    const int nSeparator =
        IsLoaded2010(m_rndRibbonCategoryTabSep) && pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    if (nSeparator > 0)
        rect.left++;

    // The plain tab skin and text colours are the defaults. A context category replaces all four
    // together, so the image and its text colours stay matched.
    CZUVIControlRenderer* pRenderer = &m_rndRibbonCategoryTab;
    COLORREF clrText = m_clrRibbonCategoryText;
    COLORREF clrTextHighlighted = m_clrRibbonCategoryTextHighlighted;
    COLORREF clrTextActive = m_clrRibbonCategoryTextActive;
    const CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
    const int nContext = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    if (IsContextColor2010(nContext))
    {
        ContextCategoryStyle& context = m_ctxCategory[nContext - 1];
        pRenderer = &context.rndTab;
        clrText = context.clrText;
        clrTextHighlighted = context.clrTextHighlighted;
        clrTextActive = context.clrTextActive;
        CZUVIControlRenderer& glow = m_ctxCategoryExtra[nContext - 1].rndTabGlow;
        // The glow is drawn before the tab image, so the image covers it where the two overlap. A
        // minimized ribbon shows no glow, not even on a dropped-down tab.
        if (bIsActive && !bMinimized && IsLoaded2010(glow))
            DrawContextTabGlow(pDC, rect, glow);
    }
    if (bIsActive || tab.IsPressed() || bHot)
    {
        // Row 0 serves hot and pressed tabs, row 1 the active tab, and row 2 the active tab while
        // key tips are showing, that is at key tip level 0 or above.
        const int row = bIsActive ? (pBar != nullptr && pBar->GetKeyTipLevel() >= 0 ? 2 : 1) : 0;
        pRenderer->Draw(pDC, rect, row);
    }
    if (nSeparator > 0)
    {
        const int width = m_rndRibbonCategoryTabSep.GetParams().m_rectImage.Width();
        // The separator lies just outside the tab's right edge, and its strength is a percentage
        // turned into an opacity. A value of 50 gives 50 * 255 / 100 = 127, and 200 would give
        // 510, which is capped at 255.
        m_rndRibbonCategoryTabSep.Draw(pDC, CRect(rect.right, rect.top, rect.right + width, rect.bottom), 0,
                                       BYTE(std::min(255, nSeparator * 255 / 100)));
    }
    // kNoColor means the skin has no separate text colour for the active tab. The highlighted
    // colour then marks the active tab, and a hot tab keeps the normal text.
    if (clrTextActive == kNoColor)
        return bIsActive ? clrTextHighlighted : clrText;
    return bIsActive ? clrTextActive : (bHot ? clrTextHighlighted : clrText);
}

// The glow sits centred on the tab's top edge.
void CZUVIVisualManager2010::DrawContextTabGlow(CDC* pDC, const CRect& tabRect, CZUVIControlRenderer& glow)
{
    // With a tab top of 30 and an image 20 high, the glow covers 20 to 40. On a tab from 100 to
    // 200 an image 60 wide keeps its width and runs from 120 to 180. An image wider than the tab
    // is fitted to the tab's width.
    const CSize image = glow.GetParams().m_rectImage.Size();
    CRect rect(tabRect.left, tabRect.top - image.cy / 2, tabRect.right, tabRect.top - image.cy / 2 + image.cy);
    if (tabRect.Width() > image.cx)
    {
        rect.left = tabRect.CenterPoint().x - image.cx / 2;
        rect.right = rect.left + image.cx;
    }
    glow.Draw(pDC, rect, 0);
}

// --- areas and panels -----------------------------------------------------------------------------

COLORREF CZUVIVisualManager2010::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnFillRibbonArea(pDC, rect);
    m_rndBackstagePanelBack.Draw(pDC, rect, 0);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManager2010::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    if (!IsStyleInForce() || pPanel == nullptr)
        return CZUVIVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    COLORREF clrText = m_clrRibbonPanelText;
    // The backstage fills only its commands frame and returns that fill's text colour. An ordinary
    // application menu widens rect by the popup border, so its skin also covers the menu's border,
    // and then goes on to pick the text colour.
    if (auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pPanel))
    {
        if (pMainPanel->IsBackstage())
            return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());
        const int border = GetPopupMenuBorderSize();
        rect.InflateRect(border, border);
        m_rndRibbonMainPanel.Draw(pDC, rect, 0);
    }
    const BOOL bHighlighted = pPanel->IsHighlighted();
    if (bHighlighted)
        clrText = m_clrRibbonPanelTextHighlighted;
    // These panels take no panel skin here. They need only the text colour chosen so far.
    if (pPanel->IsMainPanel() || pPanel->IsCollapsed() || pPanel->GetParentMenuBar() != nullptr)
        return clrText;

    // Renderer and cache are always switched as a pair, because the cache holds images made from
    // that renderer. A context category without its own panel image keeps the plain pair but still
    // uses the context text colours.
    CZUVIControlRenderer* pRenderer = &m_rndRibbonPanelBack;
    CZUVIBitmapCache* pCache = &m_cacheRibbonPanelBack;
    const CZUVIRibbonCategory* pCategory = pPanel->GetParentCategory();
    const int nContext = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    if (IsContextColor2010(nContext))
    {
        clrText = bHighlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
        ContextCategoryExtra& extra = m_ctxCategoryExtra[nContext - 1];
        if (IsLoaded2010(extra.rndPanel))
        {
            pRenderer = &extra.rndPanel;
            pCache = &extra.cachePanel;
        }
    }
    if (!IsLoaded2010(*pRenderer))
        return clrText;
    const int row = bHighlighted ? 1 : 0;
    // The cache answers -1 for a size it already holds, so it is asked first.
    int index = pCache->FindIndex(CSize(pRenderer->GetParams().m_rectImage.Width(), rect.Height()));
    // Entries are looked up by the skin image's width and the panel's height, so CacheY runs only
    // for a height not seen before. If it fails too, index stays negative and the panel is drawn
    // directly below.
    if (index < 0)
        index = pCache->CacheY(rect.Height(), *pRenderer);
    if (pPanel->HasHorizontalSeparator())
    {
        // Panels stacked from top to bottom are parted by a double line along their bottom.
        pRenderer->FillInterior(pDC, rect, row);
        OnDrawSeparatorLines(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), &m_penBottomLineLight,
                             &m_penMenuSeparator2, TRUE);
        return clrText;
    }
    CZUVIBitmapCache::CBitmapCacheItem* pItem = index >= 0 ? pCache->Get(index) : nullptr;
    // Without a usable cached image for this row the renderer draws straight to the device
    // context, so a cache failure costs speed and not the panel.
    if (pItem == nullptr || pItem->GetCount() <= row)
    {
        pRenderer->Draw(pDC, rect, row);
        return clrText;
    }
    // The cached image has the panel's height but the skin image's width, so DrawY also gets the
    // widths of the left and right sides.
    const CRect& sides = pRenderer->GetParams().m_rectSides;
    pItem->DrawY(pDC, rect, sides.left, sides.right, row);
    return clrText;
}

COLORREF CZUVIVisualManager2010::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    // Nothing is painted in either case. The panel skin already covers the caption, so only the
    // caption's text colour is returned.
    if (!IsStyleInForce())
        return ZUVIGlobalData.captionTextColor;
    return m_clrRibbonPanelCaptionText;
}

// --- context captions -----------------------------------------------------------------------------

int CZUVIVisualManager2010::OnDrawRibbonContextCaptionText(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption,
                                                           const CString& text, CRect rect, BOOL bGlass, BOOL bGlow)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::OnDrawRibbonContextCaptionText(pDC, pContextCaption, text, rect, bGlass, bGlow);
    // On glass the colour goes along with the call. Elsewhere it is set on the device context and
    // put back afterwards, so the caller's text colour survives. DrawText wants a modifiable
    // rectangle, hence the copy of where.
    const auto drawText = [&](const CRect& where, COLORREF color)
    {
        if (bGlass)
        {
            OnDrawTextOnGlass(pDC, text, where, kContextTextFormat, 0, color);
            return;
        }
        const COLORREF previous = pDC->SetTextColor(color);
        CString copy = text;
        pDC->DrawText(copy, CRect(where), kContextTextFormat);
        pDC->SetTextColor(previous);
    };
    CRect shadow = rect;
    shadow.OffsetRect(1, 1);
    // The shadow comes first, one pixel right and down, so the white text lies on top of it.
    drawText(shadow, kContextTextShadow);
    drawText(rect, RGB(255, 255, 255));
    // The result is the shadow colour as a number: RGB(100, 100, 100) is 0x646464, or 6579300.
    return int(kContextTextShadow);
}

// --- minimize button, element groups, bottom line -------------------------------------------------

int CZUVIVisualManager2010::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                            BOOL bMinimised)
{
    // GetRibbonMinimizeButtonImageSize makes the same style and image checks, so the size reported
    // fits the icon drawn here. Keep the two in step.
    if (!IsStyleInForce() || m_imgRibbonMinimizeIcon.GetCount() == 0 || pMinimizeButton == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonMinimizeButtonImage(pDC, pMinimizeButton, bMinimised);
    // Image 0 is for the open ribbon and image 1 for the minimized one. A disabled button is drawn
    // at about half opacity, 128 of 255.
    m_imgRibbonMinimizeIcon.Draw(pDC, pMinimizeButton->GetRect(), bMinimised ? 1 : 0, 1, 1, CRect(0, 0, 0, 0),
                                 pMinimizeButton->IsDisabled() ? 128 : 255);
    return TRUE;
}

CSize CZUVIVisualManager2010::GetRibbonMinimizeButtonImageSize(CSize& size)
{
    if (!IsStyleInForce() || m_imgRibbonMinimizeIcon.GetCount() == 0)
        return CZUVIVisualManager2007::GetRibbonMinimizeButtonImageSize(size);
    const CSize image = m_imgRibbonMinimizeIcon.GetImageSize();
    // The reported width is four pixels more than the icon, so an icon 16 wide reports 20. The
    // size argument is left untouched on this path.
    return CSize(image.cx + 4, image.cy);
}

void CZUVIVisualManager2010::OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect)
{
    if (IsStyleInForce())
        m_rndRibbonBtnGroupSeparator.Draw(pDC, rect, 0);
}

void CZUVIVisualManager2010::OnDrawRibbonBarBottomLine(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager::OnDrawRibbonBarBottomLine(pDC, rect);
        return;
    }
    // -1 stands for no chosen colour and gives the fixed blue. Otherwise the low 24 bits are the
    // colour, so 0x01C00000 becomes 0x00C00000, which is RGB(0, 0, 192).
    const COLORREF accent = m_nThemeOption == -1 ? RGB(0, 0, 192) : COLORREF(m_nThemeOption) & 0x00FFFFFF;
    CZUVIDrawManager dm(*pDC);
    dm.FillGradient(rect, accent, m_clrMenuBkgnd, FALSE);
    // The dark line goes on after the gradient, which would otherwise cover it along the top edge.
    dm.DrawLine(rect.left, rect.top, rect.right, rect.top, ZUVIGlobalData.barDarkShadowColor);
}
