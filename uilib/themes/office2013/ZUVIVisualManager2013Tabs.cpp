// How the Office 2013 family paints tab windows: 3-D tabs become flat pages whose active tab is
// white with a dark outline, the text of the active tab takes the accent, and tab buttons are lit
// with the highlight tints. Office 2016's dark styles choose their own tab texts.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"

namespace
{
// A dialog's tab window that does not follow the theme keeps the system look.
BOOL KeepsSystemTabLook(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}

// Flat document tabs keep the Visual Studio look of their buttons and colours.
BOOL IsFlatDocumentTabs(const CZUVIBaseTabWnd* pTabWnd)
{
    // A null window counts as not flat, so callers that have no tab window at hand go on with the
    // Office 2013 look.
    return pTabWnd != nullptr && pTabWnd->IsMDITabGroup() && pTabWnd->IsStyleFlat();
}

BOOL IsHotTab(const CZUVIBaseTabWnd& tabs, int nTabIndex)
{
    return nTabIndex == tabs.GetHighlightedTab();
}

// The active tab shows in the accent unless it belongs to a document group that is not the active one.
BOOL HighlightsActiveTab(const CZUVIBaseTabWnd& tabs)
{
    return !tabs.IsMDITabGroup() || tabs.IsActiveTabGroup();
}

BOOL TabsAtBottom(const CZUVIBaseTabWnd& tabs)
{
    return tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM;
}

// The three sides away from the page; the side toward it stays open.
void OutlineActiveTab(CDC* pDC, const CRect& tabRect, const CZUVIBaseTabWnd& tabs, COLORREF color)
{
    // Right and bottom lie one past the last pixel, so the far sides are drawn at minus one. For
    // top tabs in a rectangle 0 to 80 across and 0 to 20 down, the line starts at the open edge y
    // = 20, climbs to y = 0, runs to x = 79 and comes back down. For bottom tabs the open edge is
    // y = 0 and the closed one y = 19.
    CZUVIPenSelector pen(*pDC, color);
    const BOOL bottom = TabsAtBottom(tabs);
    const int open = bottom ? tabRect.top : tabRect.bottom;
    const int closed = bottom ? tabRect.bottom - 1 : tabRect.top;
    pDC->MoveTo(tabRect.left, open);
    pDC->LineTo(tabRect.left, closed);
    pDC->LineTo(tabRect.right - 1, closed);
    pDC->LineTo(tabRect.right - 1, open);
}

CDialog* ParentDialog(const CZUVIBaseTabWnd& tabs)
{
    // Null when the tab window has no parent or its parent is not a CDialog; the text colour
    // lookups below pass the result on as it is.
    return DYNAMIC_DOWNCAST(CDialog, tabs.GetParent());
}

BOOL MiniFrameHoldsFocus(const CWnd* pWnd)
{
    // Both handles are tested before they are compared, because two null handles would otherwise
    // count as a match. GetFocus returns null when the focus is in a window of another thread, and
    // IsChild accepts descendants at any depth, so a control deep inside the frame counts too.
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    const HWND hFocus = ::GetFocus();
    return hWnd != nullptr && hFocus != nullptr && (hFocus == hWnd || ::IsChild(hWnd, hFocus));
}
}  // namespace

// --- Office 2013 ---

void CZUVIVisualManager2013::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    // Only style 3 tabs in rich colour are painted here. The order matters: the fill goes first,
    // then the strip in the tab's own colour, then the outline so that neither covers it, and the
    // text last.
    if (!IsRichColor() || pTabWnd == nullptr || !pTabWnd->IsStyle3())
    {
        CZUVIVisualManagerVS2012::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    const BOOL bHot = IsHotTab(tabs, nTabIndex);
    if (bActive)
    {
        // one row over the edge that joins the tab to its page
        CRect fill = tabRect;
        // The bottom edge is exclusive: a top tab ending at 20 fills rows up to 19, and raising it
        // to 21 also covers row 20, where the page begins. Bottom tabs grow upward for the same
        // reason.
        if (TabsAtBottom(tabs))
            fill.top--;
        else
            fill.bottom++;
        pDC->FillSolidRect(fill, ZUVIGlobalData.barHighlightColor);
    }
    else if (bHot)
    {
        // The hot fill stays one pixel short at the top and bottom. The active tab never gets it,
        // since that case is tested first.
        CRect fill = tabRect;
        fill.DeflateRect(0, 1);
        pDC->FillRect(fill, &m_brHighlight);
    }
    // The strip and the text work on this copy, while the outline below still follows the full tab
    // rectangle.
    CRect contentRect = tabRect;
    const COLORREF own = tabs.GetTabBkColor(nTabIndex);
    if (own != kNoColor)
        DrawTabColorStrip(pDC, contentRect, own, tabs, bActive ? 1 : 2);
    if (bActive)
        OutlineActiveTab(pDC, tabRect, tabs, ZUVIGlobalData.barDarkShadowColor);
    // The colour passed here is a proposal. TabContentTextColor replaces it in most rich colour
    // cases, but a text colour set on an ordinary tab of this style passes through unchanged.
    OnDrawTabContent(pDC, contentRect, nTabIndex, bActive, pTabWnd, PageTabTextColor(tabs, nTabIndex, bActive, bHot));
}

// A text colour set on the tab wins over everything; without one, the active tab and the hot tab
// take the accent.
COLORREF CZUVIVisualManager2013::PageTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive,
                                                  BOOL bHot) const
{
    const COLORREF own = tabs.GetTabTextColor(nTabIndex);
    if (own != kNoColor)
        return own;
    return bActive || bHot ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2013::OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                              CZUVIBaseTabWnd* pTabWnd, COLORREF clrText)
{
    // Without a tab window there is nothing to judge by, so the caller's colour stands.
    if (pTabWnd != nullptr)
        clrText = TabContentTextColor(*pTabWnd, nTabIndex, bActive, clrText);
    CZUVIVisualManager::OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, clrText);
}

// Settles the final text colour in two steps. The first covers rich colour tabs with no colours of
// their own and ignores clrText. The second serves the remaining tabs and touches only specially
// shaped ones that are hot or accented; the others keep clrText.
COLORREF CZUVIVisualManager2013::TabContentTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive,
                                                     COLORREF clrText) const
{
    const BOOL bAccented = bActive && HighlightsActiveTab(tabs);
    const BOOL bShaped = tabs.HasSpecialTabShape();
    const BOOL bHot = IsHotTab(tabs, nTabIndex);
    // On style 3 a tab's own colour is drawn as a strip and does not replace the fill, so it does
    // not count as a coloured background here.
    const BOOL bOwnBack = tabs.GetTabBkColor(nTabIndex) != kNoColor && !tabs.IsStyle3();
    // The active tab of a document group that is not the active one loses the accent only when its
    // shape is plain: bAccented is false, and the second test needs bShaped. A hot inactive tab
    // likewise takes the accent only when shaped.
    if (IsRichColor() && tabs.GetTabTextColor(nTabIndex) == kNoColor && !bOwnBack && !KeepsSystemTabLook(tabs))
        return bAccented || (bShaped && (bActive || bHot)) ? m_clrAccentText : ZUVIGlobalData.barTextColor;
    // This also overrides a text colour set on the tab itself. High contrast falls back to the bar
    // text, as the accent is not one of the user's chosen colours.
    if (bShaped && (bAccented || bHot))
        return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barTextColor : m_clrAccentText;
    return clrText;
}

void CZUVIVisualManager2013::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    // Relies on m_pDrawnTabWnd and m_nCurrDrawedTab describing the tab being painted; this method
    // only reads them.
    if (!IsRichColor() || IsFlatDocumentTabs(m_pDrawnTabWnd))
    {
        CZUVIVisualManagerVS2012::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    rect.DeflateRect(1, 1);
    // Pressed matters only together with hot. A button held down while the pointer is elsewhere
    // keeps this plain glyph and gets no fill.
    int nVariant = IsDarkTheme() ? kDisabledGlyph : kNormalGlyph;
    if (bHot)
    {
        // the button of a tab that is not the active one is lit one tint darker
        const BOOL bOtherTab = m_pDrawnTabWnd != nullptr && m_nCurrDrawedTab != m_pDrawnTabWnd->GetActiveTab();
        // The tints form a ladder: on the active tab hot is m_brHighlight and pressed
        // m_brHighlightDn, on another tab hot is m_brHighlightDn and pressed m_brHighlightChecked.
        // With no tab window known, the active tab's pair is used.
        CBrush* pLit = bPressed ? &m_brHighlightDn : &m_brHighlight;
        if (bOtherTab)
            pLit = bPressed ? &m_brHighlightChecked : &m_brHighlightDn;
        pDC->FillRect(rect, pLit);
        nVariant = kAccentGlyph;
    }
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
}

void CZUVIVisualManager2013::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base call must come first, since it supplies values for all the outputs. Only five
    // colours are replaced below; clrDarkShadow and both brushes keep what it set.
    CZUVIVisualManagerVS2012::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pFaceBrush, pBlackBrush);
    if (!IsRichColor() || IsFlatDocumentTabs(pTabWnd))
        return;
    const COLORREF edge = IsDarkTheme() ? m_clrHighlightDn : ZUVIGlobalData.barDarkShadowColor;
    clrDark = clrBlack = clrHighlight = clrFace = clrLight = edge;
}

void CZUVIVisualManager2013::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect,
                                                COLORREF clrBorder, CPen* pPen)
{
    // Goes straight to CZUVIVisualManager at every colour depth, passing over the Visual Studio
    // 2012 class that the other methods fall back on.
    CZUVIVisualManager::OnDrawTabWndBorder(pDC, pTabWnd, borderRect, clrBorder, pPen);
}

BOOL CZUVIVisualManager2013::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || pTabWnd == nullptr || !(pTabWnd->IsStyle3() || pTabWnd->IsStyle5()))
        return CZUVIVisualManagerVS2012::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    // The strip follows the active tab's own colour. Without one it takes barHighlightColor, the
    // fill OnDrawTab gives the active page tab, so the two join without a seam.
    const COLORREF clrTab = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    pDC->FillSolidRect(rect, clrTab != kNoColor ? clrTab : ZUVIGlobalData.barHighlightColor);
    return TRUE;
}

COLORREF CZUVIVisualManager2013::GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || IsFlatDocumentTabs(pTabWnd))
        return CZUVIVisualManagerVS2012::GetActiveTabBkColor(pTabWnd);
    if (pTabWnd != nullptr && pTabWnd->IsMDIGroupHighlightActive())
        return ZUVIGlobalData.barHighlightColor;
    return IsDarkTheme() ? m_clrHighlightDn : ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager2013::GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetTabCloseButtonMargin(pTabWnd, nTabIndex);
    CRect closeRect;
    BOOL bHot = FALSE;
    BOOL bPressed = FALSE;
    // GetTabCloseButton fills the hot state, which is read only when it reports a button. The
    // margin is therefore 5 while the close button is hot and 0 otherwise; bPressed is there only
    // because the call needs it.
    const BOOL bHasButton = pTabWnd != nullptr && pTabWnd->GetTabCloseButton(nTabIndex, closeRect, bHot, bPressed);
    return bHasButton && bHot ? 5 : 0;
}

void CZUVIVisualManager2013::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                   CSize borderSizes)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // Cutting the inner rectangle out of the clip limits the fill to the border ring, so the
    // window's contents are not painted over. With a frame of 100 by 60 and borders of 4, the
    // middle 92 by 52 stays untouched.
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(borderRect);
    CRect inner = borderRect;
    inner.DeflateRect(borderSizes);
    clip.Exclude(inner);
    pDC->FillRect(borderRect, &ZUVIGlobalData.barFaceBrush);
    COLORREF frame = m_clrMenuBorder;
    // The frame shows the accent while the focus is in the mini frame or in one of its
    // descendants. A light accent is swapped for the accent text colour.
    if (MiniFrameHoldsFocus(pMiniFrame))
        frame = m_bIsAccentLight ? m_clrAccentText : m_clrAccent;
    pDC->Draw3dRect(borderRect, frame, frame);
}

COLORREF CZUVIVisualManager2013::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetTabCtrlBackgroundColor(pTabCtrl);
    return ZUVIGlobalData.barHighlightColor;
}

// --- Office 2016: the dark styles' tab texts and tab area ---

void CZUVIVisualManager2016::OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                              CZUVIBaseTabWnd* pTabWnd, COLORREF clrText)
{
    // DarkTabTextColor is asked first; kNoColor hands the tab to the Office 2013 rule.
    const COLORREF chosen = pTabWnd != nullptr ? DarkTabTextColor(*pTabWnd, nTabIndex, bActive) : kNoColor;
    if (chosen == kNoColor || chosen == clrText)
    {
        CZUVIVisualManager2013::OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, clrText);
        return;
    }
    // Skips the Office 2013 override on purpose: its TabContentTextColor would replace the colour
    // just chosen.
    CZUVIVisualManager::OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, chosen);
}

// No colour when the Office 2013 rule stands.
COLORREF CZUVIVisualManager2016::DarkTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive)
{
    const BOOL bHot = IsHotTab(tabs, nTabIndex);
    const BOOL bBlack = m_Style == Black;
    // A text colour set on the tab always ends the search here. Style 4 gets past this test only
    // for a hot tab in the Black style, which the white text near the end is meant for.
    if (!IsRichColor() || !IsDarkTheme() || tabs.GetTabTextColor(nTabIndex) != kNoColor ||
        (tabs.IsStyle4() && !(bBlack && bHot)))
        return kNoColor;
    const BOOL bOwnBack = tabs.GetTabBkColor(nTabIndex) != kNoColor;
    if (tabs.HasSpecialTabShape())
    {
        // Shaped tabs are settled entirely inside this block. Flat document tabs get a colour only
        // when the tab has its own background: dark shadow if inactive, even when hot, and bar
        // text if active and the window has an MDI client area.
        if (!IsFlatDocumentTabs(&tabs))
            return bActive || bHot ? m_clrAccentHilite : GetDialogTextColor(ParentDialog(tabs));
        if (!bOwnBack)
            return kNoColor;
        if (!bActive)
            return ZUVIGlobalData.barDarkShadowColor;
        return tabs.GetMDIClientArea() != nullptr ? ZUVIGlobalData.barTextColor : kNoColor;
    }
    // A resting page tab in a dialog uses the dialog's text colour, and this comes before the
    // Black rule for flat tabs.
    if (!bActive && !bHot && tabs.IsStyle3() && tabs.IsDialogControl())
        return GetDialogTextColor(ParentDialog(tabs));
    if (bBlack && tabs.IsStyleFlat() && !bOwnBack)
        return ZUVIGlobalData.barTextColor;
    if (bActive && tabs.IsStyle5())
        return m_clrAccentText;
    if (bHot && bBlack && tabs.IsStyle4())
        return RGB(255, 255, 255);
    return kNoColor;
}

void CZUVIVisualManager2016::OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect)
{
    // Flat document tabs keep the inherited tab area even in DarkGray, matching the tests for
    // their buttons and frame colours.
    if (!IsRichColor() || m_Style != DarkGray || IsFlatDocumentTabs(pTabWnd))
    {
        CZUVIVisualManager2013::OnFillTabArea(pDC, pTabWnd, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrAccentHilite);
}

COLORREF CZUVIVisualManager2016::GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                                     BOOL bSeparator)
{
    // Selected wins over hot and pressed in DarkGray; the other states and styles use the
    // inherited colours.
    if (IsRichColor() && m_Style == DarkGray && bSelected)
        return RGB(255, 255, 255);
    return CZUVIVisualManager2013::GetTabCtrlTextColor(pTabCtrl, bSelected, bHot, bPressed, bSeparator);
}
