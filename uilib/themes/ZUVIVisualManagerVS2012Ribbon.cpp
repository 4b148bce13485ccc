// The Visual Studio 2012 family's ribbon: the flat IDE look, with category and panel areas in the
// ribbon back colour, one-pixel separators, an accent-coloured application button and status bar,
// and hot and pressed states in the palette's highlight fills.

#include "uilib/themes/ZUVIVisualManagerVS2012.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/ZUVIThemeDrawing.h"
#include "uilib/bars/ZUVIStatusBar.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/ZUVIRibbonEdit.h"
#include "uilib/ribbon/ZUVIRibbonLabel.h"
#include "uilib/ribbon/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/ZUVIRibbonPanel.h"
#include "uilib/ribbon/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/ZUVIRibbonTab.h"

#include <algorithm>

namespace
{
// The caption button states of the family's caption drawing.
constexpr int kCaptionNormal = 0;
constexpr int kCaptionPressed = 1;
constexpr int kCaptionHot = 2;

// A one-pixel outline; on glass through the draw manager, which keeps the alpha GDI would clear.
void FrameRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, color);
    else
        pDC->Draw3dRect(rect, color, color);
}

// The tab row's separator after a squeezed tab: stronger as the tabs are squeezed harder.
COLORREF TabSeparatorColor(int nStrength, BOOL bDarkPalette)
{
    // Both branches move further from the starting shade as the strength grows, and stop at a
    // limit. A strength of 40 halves to 20 and gives a scale of 70 on a dark palette and 80 on a
    // light one; the limits of 150 and 10 are reached at strengths of 200 and 180.
    const int nHalf = nStrength / 2;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    return bDarkPalette ? CZUVIDrawManager::ScaleColor(g.barTextColor, std::min(nHalf + 50, 150))
                        : CZUVIDrawManager::ScaleColor(g.barFaceColor, std::max(100 - nHalf, 10));
}
}  // namespace

void CZUVIVisualManagerVS2012::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    // A null button also yields a null bar, so the test below covers both and the dereference
    // after it can rely on the pointer.
    const CZUVIRibbonBar* pBar = pCaptionButton != nullptr ? pCaptionButton->GetParentRibbonBar() : nullptr;
    if (!IsRich() || pBar == nullptr || !pBar->IsFrameCaptionBar())
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonCaptionButton(pDC, pCaptionButton);
        return;
    }
    const CZUVIRibbonCaptionButton& button = *pCaptionButton;
    // Pressed shows only while the button is highlighted too. A button held down with the
    // highlight gone is drawn as normal.
    const int nState = button.IsPressed() && button.IsHighlighted() ? kCaptionPressed
                       : button.IsHighlighted()                     ? kCaptionHot
                                                                    : kCaptionNormal;
    OnDrawCaptionSysButton(pDC, button.GetRect(), button.GetID(), nState, button.IsActive(), !button.IsDisabled());
}

BOOL CZUVIVisualManagerVS2012::IsRibbonInFrameCaption(CWnd* pWnd)
{
    const CZUVIRibbonBar* pBar = GetFrameRibbonBar(pWnd);
    // The bar object alone is not enough; it must also have a window, so a ribbon not yet created
    // or already destroyed gives FALSE.
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr;
}

// OnDrawRibbonApplicationButton reads this answer and turns the label into capitals when it is
// TRUE.
BOOL CZUVIVisualManagerVS2012::IsRibbonButtonFlat()
{
    return TRUE;
}

// With FALSE the application button's label keeps the case it was given.
BOOL CZUVIVisualManagerVS2013::IsRibbonButtonFlat()
{
    return FALSE;
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
    // Nothing is painted behind the tabs with a rich palette; the call just supplies the text
    // colour.
    return m_clrControlText;
}

void CZUVIVisualManagerVS2012::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsRich() || pCategory == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    // The fill has to come before the outline, which lies inside the same rectangle and would be
    // covered by it.
    pDC->FillRect(rect, &m_brRibbonBack);
    // The top edge stays open under the category's tab, which joins the category.
    const CRect tab = pCategory->GetTabRect();
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.left, rect.top);
    // LineTo leaves out its end point, so the line stops on tab.left and starts again on tab.right
    // - 2. Those are the columns where OnDrawRibbonCategoryTab draws the tab's sides: for a tab
    // from 50 to 120 the columns 51 to 117 stay open. Changing one offset means changing it in
    // both places.
    pDC->LineTo(tab.left + 1, rect.top);
    pDC->MoveTo(tab.right - 2, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsRich() || pTab == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonTab& tab = *pTab;
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // On a minimized ribbon the active tab looks active only while something is dropped down from
    // it; otherwise it is drawn like the rest.
    const BOOL bIsActive = bActive && !(bMinimized && tab.GetDroppedDown() == nullptr);
    // On a minimized ribbon the focus counts as hot as well, and a tab that is dropped down is not
    // hot in either case.
    const BOOL bHot = (tab.IsHighlighted() || (tab.IsFocused() && bMinimized)) && !tab.IsDroppedDown();

    CRect rect = tab.GetRect();
    rect.top += 3;
    // The separator is drawn before the early return below, so that inactive tabs get theirs too.
    // A strength of zero, or a tab without a bar, draws none.
    if (const int nStrength = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0; nStrength > 0)
        ThemeDraw::DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom),
                            TabSeparatorColor(nStrength, IsDarkPalette()));
    // A tab that is neither active nor focused needs no fill or outline, just a text colour. A
    // focused tab goes on even when it is not active.
    if (!bIsActive && !tab.IsFocused())
        return bHot ? m_clrAccentText : ZUVIGlobalData.barTextColor;

    rect.right -= 2;
    COLORREF clrText = m_clrAccentText;
    const CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
    // A tab without a category asks for context colour 0. A result of kNoColor means there is no
    // context, and the accent text colour chosen above is kept.
    const COLORREF clrContext = GetRibbonContextColor(pCategory != nullptr ? pCategory->GetContextColor() : 0);
    if (clrContext != kNoColor)
        clrText = Darker(clrContext, 0.4);

    COLORREF clrOutline = m_clrSeparator;
    if (tab.IsFocused())
    {
        // The focus fill works on a copy that is one row taller, so that the outline below still
        // uses the tab's own rectangle.
        CRect fill = rect;
        fill.bottom++;
        if (clrContext != kNoColor)
        {
            ThemeDraw::FillRect(pDC, fill, Lightness(clrContext, 0.9));
            clrOutline = clrText;
        }
        else
        {
            OnFillHighlightedArea(pDC, fill, &m_brHighlight, nullptr);
            clrOutline = m_clrHighlightDn;
        }
    }
    else
        pDC->FillRect(rect, &m_brRibbonBack);
    // Three sides; the open bottom joins the category below.
    CZUVIPenSelector pen(*pDC, clrOutline);
    // The path runs up the left side, across the top and down the right side, after the fill so
    // that it is not painted over.
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    return clrText;
}

COLORREF CZUVIVisualManagerVS2012::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillRibbonArea(pDC, rect);
    pDC->FillRect(rect, &m_brAccent);
    // The text colour comes from the same method callers can ask on its own, so text drawn later
    // matches the accent fill.
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonAreaTextColor()
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonAreaTextColor();
    return GetAccentTextColor();
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    if (!IsRich() || pPanel == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    // A backstage main panel fills just the frame of its commands and gets no separator. A
    // backstage panel of another class fails the cast and goes on to the line below.
    if (pPanel->IsBackstage())
    {
        if (const auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pPanel))
            return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());
    }
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    // Neighbouring panels are divided by a single line on the right edge; the panel itself gets no
    // fill or frame here.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillRibbonPanelCaptionBackground(pDC, pPanel, rect);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    // A group of buttons gets no background of its own with a rich palette, and kNoColor leaves
    // the text colour unchosen.
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonButtonTextColor(BOOL bDisabled)
{
    if (!IsRich())
        return bDisabled ? GetDisabledTextColor() : kNoColor;
    return bDisabled ? m_clrTextDisabled : ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManagerVS2012::IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement*)
{
    // Whether the area is dark is worked out from its text: light text means a dark background.
    // The answer thus follows the accent without a second test of the fill.
    return IsRich() && CZUVIDrawManager::IsLightColor(GetRibbonAreaTextColor());
}

BOOL CZUVIVisualManagerVS2012::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::IsRibbonBackstageOnDark(pElement);
    return IsDarkBackgroundStyle();
}

BOOL CZUVIVisualManagerVS2012::IsRibbonCaptionOnGlass()
{
    // The answer is FALSE only when three things hold together: the accent is in use, it is not a
    // custom one, and it is light. If any of them fails, the caption counts as on glass.
    return !(IsAccentColorUsed() && m_clrCustomAccent == kNoColor && m_bIsAccentLight);
}

void CZUVIVisualManagerVS2012::OnFillRibbonPanelMenuBarContent(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillRibbonPanelMenuBarContent(pDC, pMenuBar, rect);
        return;
    }
    pDC->FillRect(rect, &m_brControlBack);
}

int CZUVIVisualManagerVS2012::GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar)
{
    const auto* pPanelMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenuBar);
    // The test for the backstage comes before any question about the palette, so a backstage panel
    // has no border with poorer palettes either. A menu bar of another class, or one without a
    // panel, takes the base size.
    if (pPanelMenu != nullptr && pPanelMenu->GetPanel() != nullptr && pPanelMenu->GetPanel()->IsBackstage())
        return 0;
    return CZUVIVisualManagerVS2010::GetRibbonPanelMenuBorderSize(pMenuBar);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonSeparator(CDC* pDC, int nSeparator, CRect rect, BOOL bHorizontal)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonSeparator(pDC, nSeparator, rect, bHorizontal);
        return;
    }
    const int x = rect.CenterPoint().x;
    // On glass the line goes through the draw manager, since plain GDI drawing would clear the
    // alpha there.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawLine(x, rect.top, x, rect.bottom - 1, m_clrSeparator);
        return;
    }
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return;
    // The frame is reduced to a single vertical line through the middle of the rectangle; its
    // width serves just to find that middle.
    const int x = rect.CenterPoint().x;
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom);
}

COLORREF CZUVIVisualManagerVS2012::GetBackstageTextColor()
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetBackstageTextColor();
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::GetBackstagePageTextColor()
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetBackstagePageTextColor();
    // A light accent on a light page would be hard to read, so that one combination takes the
    // accent's text shade. A dark theme, or an accent that is not light, uses the accent itself.
    return IsDarkTheme() || !m_bIsAccentLight ? m_clrAccent : m_clrAccentText;
}

void CZUVIVisualManagerVS2012::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                                         UINT nStyle)
{
    // Panes have no borders with a rich palette, so the status bar reads as one flat strip.
    if (!IsRich())
        CZUVIVisualManagerVS2010::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rect, nPaneId, nStyle);
}

COLORREF CZUVIVisualManagerVS2012::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRich() || pPane == nullptr)
        return CZUVIVisualManagerVS2010::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const BOOL bDisabled = (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
    // A colour set on the pane itself wins, and the base resolves it. Only the colour for the
    // current state is looked at: a disabled pane with just clrText set still goes on to the
    // accent rules below.
    if ((bDisabled ? pPane->clrTextDisabled : pPane->clrText) != kNoColor)
        return CZUVIVisualManagerVS2010::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const COLORREF accent = GetAccentColor();
    // The weights follow how bright each channel looks to the eye. RGB(0, 122, 204) comes to about
    // 95 and gets white text; RGB(255, 200, 0) comes to about 194, which is over the limit of 165,
    // and gets black.
    const double luma = 0.299 * GetRValue(accent) + 0.587 * GetGValue(accent) + 0.114 * GetBValue(accent);
    if (luma >= 165)
        return bDisabled ? m_clrTextDisabled : RGB(0, 0, 0);
    if (!bDisabled)
        return RGB(255, 255, 255);
    // Disabled text on a dark accent is a paler shade of that accent. If the pale shade comes out
    // very light it would look like the white of enabled text, so a shade much closer to the
    // accent is used.
    const COLORREF clrPale = Lighter(accent, 0.8);
    return CZUVIDrawManager::IsVeryLightColor(clrPale) ? Lighter(accent, 0.2) : clrPale;
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    if (!IsRich() || pContextCaption == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const COLORREF clrContext = GetRibbonContextColor(pContextCaption->GetContextColor());
    // Without a context colour nothing is painted, and the caption text takes the ordinary bar
    // colour.
    if (clrContext == kNoColor)
        return ZUVIGlobalData.barTextColor;
    const COLORREF clrBand = IsDarkTheme() ? Darker(clrContext, 0.1) : Lighter(clrContext, 0.1);
    const COLORREF clrFill =
        m_Style == Light ? Lightness(clrContext, 0.97) : Mix(clrContext, ZUVIGlobalData.barFaceColor);
    CRect rect = pContextCaption->GetRect();
    // The fill gets its own copy, because its bottom may move down to the tab row while the band
    // still needs the caption's own top and width. A caption ending at 30 above a tab row starting
    // at 34 is filled to 34; one that already ends lower is not shortened.
    CRect fill = rect;
    // down to the tab row, so that the caption and its tabs read as one
    if (const CZUVIRibbonBar* pBar = pContextCaption->GetParentRibbonBar())
        fill.bottom = std::max<LONG>(fill.bottom, pBar->GetTabRowRect().top);
    ThemeDraw::FillRect(pDC, fill, clrFill);
    // The band is the top 4 pixels, scaled for the screen's DPI. It is painted after the fill,
    // which covers the same strip.
    rect.bottom = rect.top + ZUVIGlobalUtils.ScaleForDpi(4);
    ThemeDraw::FillRect(pDC, rect, clrBand);
    return Darker(clrContext, 0.4);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRich() || pCaptionTab == nullptr)
        return CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabColor(pCaptionTab);
    // Checked is tested first, so the current tab keeps the bar's face colour even under the
    // pointer. A tab that is neither checked nor highlighted returns kNoColor and so has no fill
    // colour.
    if (pCaptionTab->IsChecked())
        return ZUVIGlobalData.barFaceColor;
    if (!pCaptionTab->IsHighlighted())
        return kNoColor;
    return pCaptionTab->IsPressed() ? m_clrCaptionButtonPressed : m_clrCaptionButtonHot;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRich() || pCaptionTab == nullptr)
        return CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabTextColor(pCaptionTab);
    if (pCaptionTab->IsChecked())
        return m_clrAccentText;
    if (pCaptionTab->IsHighlighted())
        return Contrast(GetRibbonCaptionMDITabColor(pCaptionTab));
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabBorderColor(pCaptionTab);
    // A null tab is answered here with the separator colour, which keeps the calls below from
    // reading through it.
    if (pCaptionTab == nullptr || pCaptionTab->IsChecked())
        return m_clrSeparator;
    // A tab whose menu is dropped down keeps the plain separator border even while it is
    // highlighted.
    return !pCaptionTab->IsDroppedDown() && IsRibbonCaptionMDITabHighlighted(pCaptionTab) ? m_clrHighlightBorder
                                                                                          : m_clrSeparator;
}

int CZUVIVisualManagerVS2012::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                              BOOL bMinimised)
{
    if (!IsRich() || pMinimizeButton == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonMinimizeButtonImage(pDC, pMinimizeButton, bMinimised);
    const CZUVIRibbonMinimizeButton& button = *pMinimizeButton;
    int nVariant = GlyphNormal;
    // Disabled outranks the pointer states, and pressed needs the highlight as well. A button that
    // is held down but not highlighted keeps the normal glyph.
    if (button.IsDisabled())
        nVariant = GlyphDisabledOnLight;
    else if (button.IsPressed() && button.IsHighlighted())
        nVariant = m_bIsAccentLight ? GlyphAccent : GlyphWhite;
    else if (button.IsHighlighted())
        nVariant = GlyphAccent;
    // The chevron shows what a click will do: down to open a minimized ribbon, up to fold an open
    // one.
    return CZUVIMenuGlyphSet::Draw(pDC, bMinimised ? CZUVIMenuGlyphSet::ChevronDown : CZUVIMenuGlyphSet::ChevronUp,
                                   button.GetRect(), nVariant);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton)
{
    // These colours are fixed and do not follow the palette. A null button is treated as enabled.
    return pAppButton != nullptr && pAppButton->IsDisabled() ? RGB(128, 128, 128) : RGB(253, 253, 253);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                             CZUVIRibbonLabel* pLabel)
{
    if (!IsRich() || pAppButton == nullptr || pLabel == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
        return;
    }
    // The text is a copy, so turning it into capitals does not alter the label itself.
    CString text = pLabel->GetText();
    if (IsRibbonButtonFlat())
        text.MakeUpper();
    CZUVITextColorSelector textColor(*pDC, GetRibbonApplicationButtonTextColor(pAppButton));
    // With a rich palette this method draws just the label, centred on one line.
    pAppButton->DrawMenuItemText(pDC, text, rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}
