/*
 * Chooses fills and text colours for the ribbon, its tabs and the backstage in three manager
 * classes, where a class usually hands the cases it does not treat to the one before it, from 2019
 * through 2016 and 2013 to VS2012. Many of the drawing methods both paint and return the text
 * colour, so ground and text are decided together. The choices rest on IsRichColor, m_Style and
 * m_bIsAccentLight, which are only read here. A 2016 tab is first drawn the 2013 way, then StateOf
 * collects its state and a helper paints over it or corrects the text colour. In rich colour, 2019
 * replaces that path with a flat fill and an underline.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

namespace
{
constexpr COLORREF kOfficeNearBlack = RGB(10, 10, 10);
constexpr COLORREF kOfficeWhite = RGB(255, 255, 255);

}  // namespace

// What a category tab is doing while it is drawn.
struct CZUVIVisualManager2016::XTabState
{
    // Null when the tab has no parent bar.
    CZUVIRibbonBar* pBar;
    COLORREF clrContext;  // none without a context colour
    BOOL bHighlighted;
    BOOL bFocused;
    BOOL bMinimized;
    BOOL bInDialog;
    // Active and shown as such: the bar is not minimised, or its panels are dropped down.
    BOOL bShownActive;
};

// Reads the tab once so that the helpers judge the same state. Without a bar, bMinimized and
// bInDialog are false, so an active tab then counts as shown. On a minimised bar an active tab is
// shown only while it is dropped down.
CZUVIVisualManager2016::XTabState CZUVIVisualManager2016::StateOf(CZUVIRibbonTab& tab, BOOL bActive)
{
    XTabState state{};
    state.pBar = tab.GetParentRibbonBar();
    state.clrContext = GetRibbonContextColor(tab.GetContextColor());
    state.bHighlighted = tab.IsHighlighted();
    state.bFocused = tab.IsFocused();
    state.bMinimized = state.pBar != nullptr && state.pBar->IsMinimized();
    state.bInDialog = state.pBar != nullptr && state.pBar->IsInDialog();
    state.bShownActive = bActive && (!state.bMinimized || tab.IsDroppedDown());
    return state;
}

namespace
{
// The tab less its gap to the caption and its right spacing.
CRect TabFillRect(const CZUVIRibbonTab& tab)
{
    // A tab at (10, 0, 90, 24) gives (10, 2, 88, 24); the tab's own rectangle is not changed.
    CRect rect = tab.GetRect();
    rect.top += 2;
    rect.right -= 2;
    return rect;
}
}  // namespace

// --- Office 2013: ribbon and backstage ---

CSize CZUVIVisualManager2013::GetRibbonContextCaptionMargins(CSize& size)
{
    // The result goes both into the reference and into the return value, so a caller may use
    // either.
    size = CSize(ZUVIGlobalUtils.ScaleForDpi(14), ZUVIGlobalUtils.ScaleForDpi(7));
    return size;
}

COLORREF CZUVIVisualManager2013::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    // Only DarkGray in rich colour has its own fill here; the other styles keep the inherited one.
    if (!IsRichColor() || m_Style != DarkGray)
        return CZUVIVisualManagerVS2012::OnFillRibbonArea(pDC, rect);
    pDC->FillSolidRect(rect, RGB(51, 51, 51));
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManager2013::GetRibbonAreaTextColor()
{
    if (!IsRichColor() || !m_bIsAccentLight)
        return CZUVIVisualManagerVS2012::GetRibbonAreaTextColor();
    // Reached only with a light accent. DarkGray still needs white text, because its area is
    // filled with a fixed dark grey and not with the accent.
    return m_Style == DarkGray ? kOfficeWhite : kOfficeNearBlack;
}

void CZUVIVisualManager2013::OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect,
                                                const CString& text)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawRibbonKeyTip(pDC, pElement, rect, text);
        return;
    }
    const BOOL bDark = IsDarkTheme();
    // The tip contrasts with the theme: yellow with black text on dark themes, dark grey with
    // white text on the others.
    pDC->FillSolidRect(rect, bDark ? RGB(255, 214, 51) : RGB(82, 82, 82));
    // The text is const, so a copy is put into upper case.
    CString upper = text;
    upper.MakeUpper();
    CZUVITextColorSelector textColor(*pDC, bDark ? RGB(0, 0, 0) : kOfficeWhite);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    pDC->DrawText(upper, rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void CZUVIVisualManager2013::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    // Passing the same colour for both pairs of sides turns the 3D frame into a flat one-pixel
    // border.
    pDC->Draw3dRect(rect, m_clrRibbonPaletteBorder, m_clrRibbonPaletteBorder);
}

BOOL CZUVIVisualManager2013::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::IsRibbonBackstageOnDark(pElement);
    // Outside DarkGray the accent alone decides: a dark accent means a dark ground, whatever the
    // element.
    if (m_Style != DarkGray)
        return !m_bIsAccentLight;
    if (pElement == nullptr)
        return TRUE;
    // A disabled element under the mouse does not count as hot, so in DarkGray it is still treated
    // as standing on the dark ground.
    const BOOL bHotAndEnabled = pElement->IsHighlighted() && !pElement->IsDisabled();
    if (!pElement->IsDroppedDown() && !bHotAndEnabled)
        return TRUE;
    // Only an element that is dropped down, or hot and enabled, gets here, and it is judged by the
    // accent instead of the dark page.
    return !m_bIsAccentLight;
}

// --- Office 2016 ---

BOOL CZUVIVisualManager2016::IsRibbonColoredCaption()
{
    return IsColoredStyle();
}

BOOL CZUVIVisualManager2016::IsRibbonMainPanelFramed()
{
    return m_Style == White;
}

// The caption picture stands on the accent colour in the Colorful style, so its white takes a tint of
// the accent; the other styles show it as it is.
void CZUVIVisualManager2016::OnRecolorRibbonImages(CZUVIRibbonBar* pRibbonBar, CZUVIToolBarImages* pImages)
{
    if (m_Style != Colorful || pRibbonBar == nullptr || pImages == nullptr)
        return;
    // The colours are mapped only if the copy succeeded; otherwise pImages is not recoloured.
    if (pRibbonBar->GetBackgroundImages().CopyTo(*pImages))
        pImages->MapStripTo3DColors(kOfficeWhite, Lighter(m_clrAccent, 0.05));
}

COLORREF CZUVIVisualManager2016::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    // Rich DarkGray is taken here, so the 2013 fill for that style is not used by this class.
    // Other styles, and drawing without rich colour, go up the chain.
    if (!IsRichColor() || (m_Style != DarkGray && m_Style != Black))
        return CZUVIVisualManager2013::OnFillRibbonArea(pDC, rect);
    pDC->FillSolidRect(rect, m_Style == DarkGray ? ZUVIGlobalData.barTextColor : m_clrCaptionBack);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManager2016::GetRibbonAreaTextColor()
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetRibbonAreaTextColor();
    // The && binds before the ?:, so near black needs both the Colorful style and a light accent;
    // every other coloured case is white.
    return m_Style == Colorful && m_bIsAccentLight ? kOfficeNearBlack : kOfficeWhite;
}

COLORREF CZUVIVisualManager2016::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    if (!IsRichColor() || m_Style != Colorful)
        return CZUVIVisualManager2013::OnFillRibbonPanelCaptionBackground(pDC, pPanel, rect);
    // Nothing is filled in this case: the panel's ground stays, and only the caption's text colour
    // is returned.
    return RGB(102, 102, 102);
}

CSize CZUVIVisualManager2016::GetRibbonButtonsGroupSize(CSize& size)
{
    size = CSize(2, 4);
    return size;
}

int CZUVIVisualManager2016::GetRibbonQuickAccessToolBarSpacing(BOOL bValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(bValue ? 7 : 12);
}

// The tabs stand on the coloured caption band: the inactive ones take its text colour, the active
// one the ribbon's face with the accent text of the style.
COLORREF CZUVIVisualManager2016::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    // This call paints the tab, so it must come before the helpers, which fill over it. Its colour
    // is also the starting point for an active tab's text.
    const COLORREF clrVS2012 = CZUVIVisualManager2013::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    if (!IsColoredStyle() || pTab == nullptr)
        return clrVS2012;
    const XTabState state = StateOf(*pTab, bActive);
    // An inactive tab in a dialog goes with the active ones because it may keep the inherited text
    // colour, which OtherTabText does not know.
    if (bActive || state.bInDialog)
        return ActiveOrDialogTabText(pDC, *pTab, state, bActive, clrVS2012);
    return OtherTabText(pDC, *pTab, state);
}

COLORREF CZUVIVisualManager2016::ActiveOrDialogTabText(CDC* pDC, CZUVIRibbonTab& tab, const XTabState& state,
                                                       BOOL bActive, COLORREF clrText)
{
    if (!bActive)
    {
        if (state.bHighlighted)
        {
            pDC->FillRect(TabFillRect(tab), &m_brHighlight);
            return ZUVIGlobalData.barTextColor;
        }
        return m_Style == DarkGray ? kOfficeWhite : clrText;
    }
    // An active tab on a minimised bar with its panels closed is coloured like an inactive one.
    if (!state.bShownActive)
        return OtherTabText(pDC, tab, state);
    if (state.clrContext != kNoColor)
    {
        // The context colour is lightened in Black, where the text needs to stand out from a dark
        // ground, and darkened in the other styles and for a focused tab.
        if (m_Style == Black && !state.bFocused)
            return Lighter(state.clrContext, .5);
        return Darker(state.clrContext, .5);
    }
    // Only the plain accent colour is swapped here and below. Any other colour the base class
    // chose passes through unchanged.
    if (clrText == m_clrAccentText && m_Style == DarkGray)
        return ZUVIGlobalData.barTextColor;
    if (clrText == m_clrAccentText && m_Style == Black)
        return kOfficeWhite;
    return clrText;
}

// Highlight is tested first, so it wins over focus on a minimised bar, which in turn wins over the
// plain colour of the style.
COLORREF CZUVIVisualManager2016::OtherTabText(CDC* pDC, CZUVIRibbonTab& tab, const XTabState& state)
{
    if (state.bHighlighted)
    {
        // The text colours that follow belong to these brushes: with the light accent brush, a
        // light accent takes accent text, and a dark one takes m_clrAccentHilite in Colorful and
        // white otherwise.
        pDC->FillRect(TabFillRect(tab), m_Style == Black ? &m_brHighlight : &m_brAccentLight);
        if (m_bIsAccentLight && m_Style != Black)
            return m_clrAccentText;
        return m_Style == Colorful ? m_clrAccentHilite : kOfficeWhite;
    }
    if (state.bMinimized && state.bFocused)
        return m_Style == Black ? kOfficeWhite : m_clrAccentText;
    if (m_Style == Colorful)
        return m_bIsAccentLight ? kOfficeNearBlack : kOfficeWhite;
    return m_Style == Black ? RGB(180, 180, 180) : kOfficeWhite;
}

// The order of the tests matters: White answers before the bar is looked up, so a null element or
// a missing bar gives TRUE only in the other styles, and a dialog gives FALSE whatever the
// remaining style.
BOOL CZUVIVisualManager2016::IsRibbonPanelOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
        return CZUVIVisualManager2013::IsRibbonPanelOnDark(pElement);
    if (m_Style == White)
        return FALSE;
    CZUVIRibbonBar* pBar = pElement != nullptr ? pElement->GetParentRibbonBar() : nullptr;
    if (pBar == nullptr)
        return TRUE;
    if (pBar->IsInDialog())
        return FALSE;
    if (m_Style != Colorful)
        return TRUE;
    // Only Colorful gets here; it counts as dark with a dark accent, unless the bar is collapsed
    // by auto-hide.
    return !m_bIsAccentLight && !pBar->IsAutoHideCollapsed();
}

// Unlike the 2013 version, the answer is the same for every element and depends only on the style
// and, for White, the accent.
BOOL CZUVIVisualManager2016::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement*)
{
    if (!IsRichColor())
        return FALSE;
    switch (m_Style)
    {
    case White:
        return !m_bIsAccentLight;
    case Colorful:
        return FALSE;
    default:
        return TRUE;
    }
}

COLORREF CZUVIVisualManager2016::GetBackstageTextColor()
{
    if (IsRichColor() && m_Style == DarkGray)
        return RGB(240, 240, 240);
    return CZUVIVisualManager2013::GetBackstageTextColor();
}

COLORREF CZUVIVisualManager2016::GetBackstagePageTextColor()
{
    if (IsRichColor() && m_Style == DarkGray)
        return RGB(240, 240, 240);
    return CZUVIVisualManager2013::GetBackstagePageTextColor();
}

void CZUVIVisualManager2016::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect)
{
    // The fill must come before the inherited border, which it would otherwise cover.
    if (IsColoredStyle())
        pDC->FillRect(rect, &m_brControlBack);
    CZUVIVisualManager2013::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
}

// --- Office 2019 ---

void CZUVIVisualManager2019::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager2016::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    pDC->FillRect(rect, &m_brRibbonBack);
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
}

// An active tab on a minimised bar gives FALSE unless it is also highlighted or dropped down.
BOOL CZUVIVisualManager2019::IsRibbonTabDrawnByTheme(CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsRichColor() || pTab == nullptr)
        return FALSE;
    CZUVIRibbonBar* pBar = pTab->GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    return (bActive && !bMinimized) || pTab->IsHighlighted() || pTab->IsDroppedDown();
}

// The active tab is an accent line under its name rather than a raised face.
COLORREF CZUVIVisualManager2019::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsRichColor() || pTab == nullptr)
        return CZUVIVisualManager2016::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonBar* pBar = pTab->GetParentRibbonBar();
    // A tab without a bar counts as shown, and so does one dropped down from a minimised bar.
    const BOOL bShown = (pBar == nullptr || !pBar->IsMinimized()) || pTab->IsDroppedDown();
    const BOOL bHighlighted = pTab->IsHighlighted();
    CRect rect = pTab->GetRect();
    // White keeps the top three rows clear of the highlight. The underline is measured from the
    // bottom, so it does not move.
    if (m_Style == White)
        rect.top += 3;
    if (bHighlighted && bShown)
    {
        if (m_Style == White)
        {
            pDC->FillRect(rect, &m_brHighlight);
        }
        else
        {
            pDC->FillSolidRect(rect, ZUVIGlobalData.barHighlightColor);
        }
    }
    // Drawn after the highlight so that the line lies on top. It spans the whole tab only when the
    // tab is highlighted and the bar is not minimised; otherwise it follows the name.
    if (bActive && bShown)
        DrawTabUnderline(pDC, *pTab, rect, bHighlighted && !(pBar != nullptr && pBar->IsMinimized()));
    return bHighlighted && m_Style == White ? m_clrAccentText : m_clrControlText;
}

// The line starts at full width and is narrowed only if the tab has a category whose name, with a
// margin on both sides, is narrower than the tab.
void CZUVIVisualManager2019::DrawTabUnderline(CDC* pDC, CZUVIRibbonTab& tab, CRect rect, BOOL bFullWidth)
{
    const int m = ZUVIGlobalUtils.ScaleForDpi(1);
    const int t = ZUVIGlobalUtils.ScaleForDpi(3);
    CRect line(rect.left, rect.bottom - t, rect.right, rect.bottom);
    CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
    if (!bFullWidth && pCategory != nullptr)
    {
        CRect textRect(0, 0, 0, 0);
        // DT_CALCRECT only measures and draws nothing. It uses the font selected in pDC, so the
        // caller must have selected the font the name is drawn with.
        pDC->DrawText(pCategory->GetName(), textRect, DT_CALCRECT | DT_SINGLELINE);
        const int w = textRect.Width();
        if (w + 2 * m < rect.Width())
        {
            const int c = rect.left + rect.Width() / 2;
            // For a tab from 100 to 180, a name 40 wide and m = 1, the centre is 140 and the line
            // runs from 119 to 161. Taking the right end from the left keeps the full width for
            // odd names: 41 gives 119 to 162.
            line.left = c - w / 2 - m;
            line.right = line.left + w + 2 * m;
        }
    }
    pDC->FillSolidRect(line, m_clrAccentText);
}
