// The Visual Studio 2012 family's ribbon: the flat IDE look, with category and panel areas in the
// ribbon back colour, one-pixel separators, an accent-coloured application button and status bar,
// and hot and pressed states in the palette's highlight fills.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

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
    // Half the strength sets the scale, and it is capped at both ends. A strength of 60 gives a
    // half of 30, so the text colour is scaled by 80 on a dark palette and the face colour by 70
    // on a light one. The dark factor stops rising at 150, the light one stops falling at 10.
    const int nHalf = nStrength / 2;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    return bDarkPalette ? CZUVIDrawManager::ScaleColor(g.barTextColor, std::min(nHalf + 50, 150))
                        : CZUVIDrawManager::ScaleColor(g.barFaceColor, std::max(100 - nHalf, 10));
}

// Copies in the quick access toolbar or a command list must look like ordinary buttons there, so
// OnFillRibbonButton uses this to keep them out of the main panel and default panel button cases.
BOOL IsCopy(const CZUVIBaseRibbonElement& element)
{
    return element.IsQATCopy() || element.IsCommandListItem();
}

// Null and elements of other classes both answer FALSE, because the downcast yields null for them.
BOOL IsDefaultPanelButton(CZUVIBaseRibbonElement* pElement)
{
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    return pButton != nullptr && pButton->IsDefaultPanelButton();
}
}  // namespace

// Only a caption button on a bar that serves as the frame caption is handed to the family's own
// caption drawing. A button without a bar, or on any other bar, goes to the base class.
void CZUVIVisualManagerVS2012::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    const CZUVIRibbonBar* pBar = pCaptionButton != nullptr ? pCaptionButton->GetParentRibbonBar() : nullptr;
    if (!IsRich() || pBar == nullptr || !pBar->IsFrameCaptionBar())
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonCaptionButton(pDC, pCaptionButton);
        return;
    }
    const CZUVIRibbonCaptionButton& button = *pCaptionButton;
    // Pressed counts only while the button is also highlighted. A button that is held down but no
    // longer highlighted is drawn in its normal state.
    const int nState = button.IsPressed() && button.IsHighlighted() ? kCaptionPressed
                       : button.IsHighlighted()                     ? kCaptionHot
                                                                    : kCaptionNormal;
    OnDrawCaptionSysButton(pDC, button.GetRect(), button.GetID(), nState, button.IsActive(), !button.IsDisabled());
}

// A bar object whose window has not been created, or is already destroyed, does not count, so the
// handle is checked as well as the pointer.
BOOL CZUVIVisualManagerVS2012::IsRibbonInFrameCaption(CWnd* pWnd)
{
    const CZUVIRibbonBar* pBar = GetFrameRibbonBar(pWnd);
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr;
}

// OnDrawRibbonApplicationButton asks this to decide whether the application button's label is put
// in capitals.
BOOL CZUVIVisualManagerVS2012::IsRibbonButtonFlat()
{
    return TRUE;
}

// With this answer the application button's label keeps the case it was given.
BOOL CZUVIVisualManagerVS2013::IsRibbonButtonFlat()
{
    return FALSE;
}

// The rich look paints nothing here and only answers the text colour. The rectangle is left as it
// was.
COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
    return m_clrControlText;
}

// Fills the category and then outlines it, leaving a gap in the top edge. The gap has to match the
// sides that OnDrawRibbonCategoryTab draws for the active tab, so a change to either offset needs
// the same change in the other.
void CZUVIVisualManagerVS2012::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsRich() || pCategory == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    // The fill has to come first, since it covers the same pixels as the outline drawn below.
    pDC->FillRect(rect, &m_brRibbonBack);
    // The top edge stays open under the category's tab, which joins the category.
    const CRect tab = pCategory->GetTabRect();
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.left, rect.top);
    // LineTo leaves out its end point. For a tab from 100 to 160 the line ends on pixel 100 and
    // resumes at 158, which are the columns of the active tab's left and right sides.
    pDC->LineTo(tab.left + 1, rect.top);
    pDC->MoveTo(tab.right - 2, rect.top);
    // The right and bottom edges of a rectangle lie just outside it, so the outline runs one pixel
    // further in to stay inside the category.
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top);
}

// An inactive tab gets at most a separator and a text colour. An active or focused one is also
// filled and outlined on three sides. The answer is the colour for the tab's text.
COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsRich() || pTab == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    CZUVIRibbonTab& tab = *pTab;
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // On a minimised bar no category shows below the tabs until one is dropped down, so the active
    // tab is drawn as inactive unless it has something dropped down.
    const BOOL bIsActive = bActive && !(bMinimized && tab.GetDroppedDown() == nullptr);
    // Focus makes a tab hot only on a minimised bar. A tab that is itself dropped down is not hot,
    // even under the pointer.
    const BOOL bHot = (tab.IsHighlighted() || (tab.IsFocused() && bMinimized)) && !tab.IsDroppedDown();

    CRect rect = tab.GetRect();
    rect.top += 3;
    // Drawn before the early return below, so inactive tabs get their separator too. It sits in
    // the tab's last column, and a strength of zero draws none.
    if (const int nStrength = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0; nStrength > 0)
        ThemeDraw::DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom),
                            TabSeparatorColor(nStrength, IsDarkPalette()));
    // Tabs that are neither active nor focused keep the background already there, and being hot
    // changes only their text colour.
    if (!bIsActive && !tab.IsFocused())
        return bHot ? m_clrAccentText : ZUVIGlobalData.barTextColor;

    // Keeps the outline clear of the separator. With a tab ending at 160 the separator is at 159
    // and the outline's right side at 158.
    rect.right -= 2;
    COLORREF clrText = m_clrAccentText;
    const CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
    // kNoColor means the category has no context colour, and the accent text and plain separator
    // colours then stay in force. Otherwise the text is a darker shade of the context colour.
    const COLORREF clrContext = GetRibbonContextColor(pCategory != nullptr ? pCategory->GetContextColor() : 0);
    if (clrContext != kNoColor)
        clrText = Darker(clrContext, 0.4);

    COLORREF clrOutline = m_clrSeparator;
    // Focus is shown by a fill of its own that reaches one row lower than the plain one. A context
    // tab gets a very light tint of its colour with an outline to match its text, other tabs the
    // highlight brush.
    if (tab.IsFocused())
    {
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
    // The accent fill and the text colour answered below belong together, as
    // GetRibbonAreaTextColor picks a colour to go on the accent.
    pDC->FillRect(rect, &m_brAccent);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonAreaTextColor()
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonAreaTextColor();
    return GetAccentTextColor();
}

// Apart from the backstage case only one separator line is painted, so the panel's interior shows
// what was drawn beneath it. The caption rectangle matters only to the base class.
COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    if (!IsRich() || pPanel == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    if (pPanel->IsBackstage())
    {
        // The main panel in the backstage fills just its commands frame and gets no separator. A
        // backstage panel of another class falls through and is parted like an ordinary one.
        if (const auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pPanel))
            return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());
    }
    // Panels stacked from top to bottom are parted along their bottom, side by side ones at their right.
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    if (pPanel->HasHorizontalSeparator())
    {
        pDC->MoveTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.right, rect.bottom - 1);
    }
    else
    {
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
    }
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillRibbonPanelCaptionBackground(pDC, pPanel, rect);
    // No fill of its own: the caption strip keeps the background of the panel, and only the text
    // colour is answered.
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonButtonTextColor(BOOL bDisabled)
{
    // Outside the rich look an enabled button answers kNoColor, so no text colour is chosen for it
    // here.
    if (!IsRich())
        return bDisabled ? GetDisabledTextColor() : kNoColor;
    return bDisabled ? m_clrTextDisabled : ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManagerVS2012::IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement*)
{
    // Judged from the text colour and not from the background: light text implies a dark area.
    // Outside the rich look the answer is FALSE without asking the base class.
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
    // The answer is FALSE only when all three hold: the accent is in use, no custom accent is set
    // and the accent is light. Any custom accent gives TRUE, whatever its lightness.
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
    // The backstage gets no menu border. Every other menu, in the rich look as well, takes the
    // base class's size.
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
    // On glass the line goes through the draw manager for the same reason as in FrameRect: plain
    // GDI would clear the alpha.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawLine(x, rect.top, x, rect.bottom - 1, m_clrSeparator);
        return;
    }
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
}

// Instead of a frame, the rich look draws one vertical line through the middle of the rectangle.
// Outside the rich look nothing is drawn, and the base class is not called.
void CZUVIVisualManagerVS2012::OnDrawRibbonElementGroupFrame(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return;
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
    // The plain accent is used on a dark theme or when the accent itself is dark. A light accent
    // on a light theme gives way to the accent text colour.
    return IsDarkTheme() || !m_bIsAccentLight ? m_clrAccent : m_clrAccentText;
}

void CZUVIVisualManagerVS2012::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                                         UINT nStyle)
{
    // In the rich look panes have no border, so nothing is painted.
    if (!IsRich())
        CZUVIVisualManagerVS2010::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rect, nPaneId, nStyle);
}

COLORREF CZUVIVisualManagerVS2012::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRich() || pPane == nullptr)
        return CZUVIVisualManagerVS2010::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const BOOL bDisabled = (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
    // A colour set on the pane itself wins and is left to the base class. Only the one for the
    // current state is checked, so a disabled pane with just a normal text colour still gets a
    // computed one.
    if ((bDisabled ? pPane->clrTextDisabled : pPane->clrText) != kNoColor)
        return CZUVIVisualManagerVS2010::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const COLORREF accent = GetAccentColor();
    // Weighted brightness of the accent behind the text. RGB(0, 122, 204) gives about 95 and so
    // white text, while RGB(240, 200, 80) gives about 198 and so black.
    const double luma = 0.299 * GetRValue(accent) + 0.587 * GetGValue(accent) + 0.114 * GetBValue(accent);
    if (luma >= 165)
        return bDisabled ? m_clrTextDisabled : RGB(0, 0, 0);
    if (!bDisabled)
        return RGB(255, 255, 255);
    // Disabled text on a dark accent is a pale tint of it. If that comes out almost white it could
    // not be told from the white of enabled panes, so a much weaker tint is used.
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
    // The light style uses a very light tint of the context colour; the others blend it with the
    // bar face so that it follows their palette.
    const COLORREF clrFill =
        m_Style == Light ? Lightness(clrContext, 0.97) : Mix(clrContext, ZUVIGlobalData.barFaceColor);
    CRect rect = pContextCaption->GetRect();
    CRect fill = rect;
    // down to the tab row, so that the caption and its tabs read as one
    if (const CZUVIRibbonBar* pBar = pContextCaption->GetParentRibbonBar())
        fill.bottom = std::max<LONG>(fill.bottom, pBar->GetTabRowRect().top);
    ThemeDraw::FillRect(pDC, fill, clrFill);
    // The rectangle is cut down to a thin strip along the top, scaled for the display. It is
    // painted after the fill, which would otherwise cover it.
    rect.bottom = rect.top + ZUVIGlobalUtils.ScaleForDpi(4);
    ThemeDraw::FillRect(pDC, rect, clrBand);
    return Darker(clrContext, 0.4);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRich() || pCaptionTab == nullptr)
        return CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabColor(pCaptionTab);
    // Checked comes before hot and pressed, so the checked tab keeps the bar face colour under the
    // pointer. A tab in none of these states answers kNoColor.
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
    // The states are tested in the same order as in GetRibbonCaptionMDITabColor. A tab that gets
    // here is highlighted and not checked, so that method answers a real fill colour to contrast
    // with, not kNoColor.
    if (pCaptionTab->IsHighlighted())
        return Contrast(GetRibbonCaptionMDITabColor(pCaptionTab));
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabBorderColor(pCaptionTab);
    // A null tab is allowed here and gets the separator colour, as does the checked tab. The
    // highlight border is for a highlighted tab that is not dropped down.
    if (pCaptionTab == nullptr || pCaptionTab->IsChecked())
        return m_clrSeparator;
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
    // Disabled comes before the pointer states. A pressed button takes the white glyph when the
    // accent is dark and the accent glyph when it is light.
    if (button.IsDisabled())
        nVariant = GlyphDisabledOnLight;
    else if (button.IsPressed() && button.IsHighlighted())
        nVariant = m_bIsAccentLight ? GlyphAccent : GlyphWhite;
    else if (button.IsHighlighted())
        nVariant = GlyphAccent;
    return CZUVIMenuGlyphSet::Draw(pDC, bMinimised ? CZUVIMenuGlyphSet::ChevronDown : CZUVIMenuGlyphSet::ChevronUp,
                                   button.GetRect(), nVariant);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton)
{
    // A null button is treated as enabled. The colours are the same in every style, as the rich
    // look is not checked.
    return pAppButton != nullptr && pAppButton->IsDisabled() ? RGB(128, 128, 128) : RGB(253, 253, 253);
}

// Draws only the centred label. The button's background is painted separately, when
// OnFillRibbonButton hands the main button to FillApplicationButton.
void CZUVIVisualManagerVS2012::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                             CZUVIRibbonLabel* pLabel)
{
    if (!IsRich() || pAppButton == nullptr || pLabel == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
        return;
    }
    // The text is a copy, so putting it in capitals leaves the label's own text unchanged.
    CString text = pLabel->GetText();
    if (IsRibbonButtonFlat())
        text.MakeUpper();
    CZUVITextColorSelector textColor(*pDC, GetRibbonApplicationButtonTextColor(pAppButton));
    pAppButton->DrawMenuItemText(pDC, text, rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

// Besides answering a colour, this paints. It fills the element in its status bar state and
// answers the text colour for that fill, which is how OnFillRibbonButton uses it. On a button only
// the highlighted part is filled.
COLORREF CZUVIVisualManagerVS2012::GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return kNoColor;
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    return FillStatusBarPart(pDC, pButton != nullptr ? pButton->GetHighlightedPartRect() : pElement->GetRect(),
                             pElement->IsHighlighted(), pElement->IsPressed(), pElement->IsChecked());
}

// A part of the accent-coloured status bar by its state; answers its text colour.
COLORREF CZUVIVisualManagerVS2012::FillStatusBarPart(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bPressed,
                                                     BOOL bChecked)
{
    // An idle part keeps the bar's own background. Pressed alone does not fill it: the part must
    // also be highlighted or checked.
    if (!bHighlighted && !bChecked)
        return IsDarkBackgroundStyle() ? RGB(255, 255, 255) : RGB(10, 10, 10);
    const BOOL bCustom = m_clrCustomAccent != kNoColor;
    // This is the fill for pressed and checked parts, and the next test replaces it for a part
    // that is highlighted but not pressed. A checked part under the pointer thus gets the lighter
    // hot fill until it is pressed. A custom accent takes precedence in both cases.
    COLORREF fill = bCustom ? Darker(m_clrCustomAccent, 0.1) : m_bIsAccentLight ? m_clrAccentHilite : m_clrAccentText;
    if (bHighlighted && !bPressed)
        fill = bCustom ? Lighter(m_clrCustomAccent, 0.2) : m_clrAccentLight;
    ThemeDraw::FillRect(pDC, rect, fill);
    return Contrast(fill);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                             CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRich() || pPane == nullptr || (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0)
        return CZUVIVisualManagerVS2010::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    // A pane has no checked state here, so it is filled only while highlighted.
    return FillStatusBarPart(pDC, pPane->rect, pPane->bHighlighted, pPane->bPressed, FALSE);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement)
{
    // FillApplicationMenuElement answers this colour for the text of its elements, so it has to
    // stay readable on the accent fills there.
    return pElement != nullptr && pElement->IsDisabled() ? RGB(192, 192, 192) : GetAccentTextColor();
}

// Sorts the element by kind and state, paints its background and answers its text colour, or
// kNoColor where none is chosen. The order of the tests matters, as an element can meet several of
// them and the first match decides.
COLORREF CZUVIVisualManagerVS2012::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsRich() || pElement == nullptr)
        return CZUVIVisualManagerVS2010::OnFillRibbonButton(pDC, pElement);
    CZUVIBaseRibbonElement& element = *pElement;
    if (auto* pAppButton = DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement))
        return FillApplicationButton(pDC, *pAppButton);
    // A default panel button is left unpainted in its panel. Its copies go on and get the usual
    // hot and pressed fills.
    if (IsDefaultPanelButton(pElement) && !IsCopy(element))
        return kNoColor;
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
        return FillRibbonEdit(pDC, *pEdit);
    // Highlight and drop-down count only on an enabled element, but focus makes even a disabled
    // one hot, so that keyboard users can see where they are.
    const BOOL bHot =
        ((element.IsHighlighted() || element.IsDroppedDown()) && !element.IsDisabled()) || element.IsFocused();
    if (element.IsInMainPanel() && !IsCopy(element))
        return FillApplicationMenuElement(pDC, element, bHot);
    if (!element.IsChecked() && !bHot)
    {
        if (element.IsOnStatusBar())
            return IsDarkBackgroundStyle() ? RGB(255, 255, 255) : kNoColor;
        return kNoColor;
    }
    const BOOL bMenuMode = element.IsInMenuModePanel() && !element.IsPaletteIcon();
    // In a menu a checked element that is not hot gets no background. Palette icons are exempt and
    // keep their checked fill.
    if (element.IsChecked() && bMenuMode && !bHot)
        return kNoColor;
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    // Tested before the split button case, so on the status bar a split button gets the
    // accent-based fills and not the two-part highlight.
    if (element.IsOnStatusBar())
        return GetRibbonEditFrameColor(pDC, pElement);
    // Only a hot split button is drawn in two parts. A checked one that is not hot falls through
    // and is filled as a whole.
    if (pButton != nullptr && bHot && !pButton->GetMenuRect().IsRectEmpty())
        return FillSplitButton(pDC, *pButton);
    // Disabled but checked: an outline alone shows the checked state, without a fill that would
    // suggest the element can be used.
    if (element.IsDisabled() && element.IsChecked())
    {
        FrameRect(pDC, element.GetRect(), m_clrHighlightDn);
        return kNoColor;
    }
    const BOOL bDown = element.IsPressed() || element.IsDroppedDown();
    CBrush* pBrush = bDown && !bMenuMode ? &m_brHighlightDn : &m_brHighlight;
    COLORREF clrText = kNoColor;
    if (element.IsChecked() && !bMenuMode)
    {
        // For a checked element outside menus this replaces the choice above, so hot and checked
        // uses the checked brush even while pressed. Checked and not hot uses the pressed brush.
        pBrush = bHot ? &m_brHighlightChecked : &m_brHighlightDn;
        if (!bHot && (m_bIsAccentLight || pButton == nullptr || pButton->GetCommandRect().IsRectEmpty()))
            clrText = m_clrPressedText;
    }
    OnFillHighlightedArea(pDC, element.GetRect(), pBrush, nullptr);
    return bDown && !element.IsChecked() ? m_clrPressedText : clrText;
}

COLORREF CZUVIVisualManagerVS2012::FillRibbonEdit(CDC* pDC, CZUVIRibbonEdit& edit)
{
    // Disabled outranks read-only. GetRibbonEditBackgroundColor answers the same three colours for
    // the edit control, and the two must agree or the control would stand out from the field
    // around it.
    const COLORREF fill = edit.IsDisabled()   ? m_clrEditBackDisabled
                          : edit.IsReadOnly() ? m_clrRibbonBack
                                              : m_clrComboItemArea;
    ThemeDraw::FillRect(pDC, edit.GetRect(), fill);
    FrameRect(pDC, edit.GetRect(), ZUVIGlobalData.barShadowColor);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::FillApplicationMenuElement(CDC* pDC, CZUVIBaseRibbonElement& element, BOOL bHot)
{
    // Disabled elements can be hot through focus and are then filled too. When not hot, an element
    // is filled only if it is enabled, checked and has a default sub-item.
    if (bHot)
    {
        const COLORREF fill = IsDarkTheme()      ? Darker(m_clrAccentLight, 0.1)
                              : m_bIsAccentLight ? m_clrAccentLight
                                                 : m_clrAccentText;
        ThemeDraw::FillRect(pDC, element.GetRect(), fill);
    }
    else if (!element.IsDisabled() && element.IsChecked() && element.GetDefaultSubItem() != nullptr)
        ThemeDraw::FillRect(pDC, element.GetRect(), m_clrAccentLight);
    return GetRibbonEditFaceColor(&element);
}

// Shows which half of the button would act: the half under the pointer is filled and the other one
// framed. Pressing or opening the menu half fills the whole button instead.
COLORREF CZUVIVisualManagerVS2012::FillSplitButton(CDC* pDC, CZUVIRibbonButton& button)
{
    CRect command = button.GetCommandRect();
    CRect menu = button.GetMenuRect();
    // On a large button both parts are drawn one pixel in from the outer sides. The command part
    // keeps its right edge and the menu part its left one.
    if (button.IsLargeMode())
    {
        menu.top++;
        menu.right--;
        menu.bottom--;
        command.left++;
        command.top++;
        command.bottom--;
    }
    if (button.IsCommandPartHighlighted())
    {
        OnFillHighlightedArea(pDC, command, button.IsPressed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
        COLORREF clrText = kNoColor;
        // The checked state is shown by filling the menu part as well, and this has to happen
        // before the frame is drawn around that part.
        if (button.IsChecked())
        {
            OnFillHighlightedArea(pDC, menu, &m_brHighlightDn, nullptr);
            if (m_clrAccentHilite != RGB(0, 0, 0))
                clrText = m_clrPressedText;
        }
        FrameRect(pDC, menu, m_clrHighlightDn);
        return clrText;
    }
    // Reached only when the command part is not highlighted, so the press or the open menu belongs
    // to the button as a whole, and one fill without an inner frame covers both parts.
    if (button.IsPressed() || button.IsDroppedDown())
    {
        OnFillHighlightedArea(pDC, button.GetRect(), &m_brHighlightDn, nullptr);
        return m_clrPressedText;
    }
    // The mirror of the command case: the menu part gets the hot fill and the command part the
    // frame, over a pressed-style fill if the button is checked. A button that is hot only through
    // focus ends here too.
    if (button.IsChecked())
        OnFillHighlightedArea(pDC, command, &m_brHighlightDn, nullptr);
    OnFillHighlightedArea(pDC, menu, &m_brHighlight, nullptr);
    FrameRect(pDC, command, m_clrHighlightDn);
    return kNoColor;
}

void CZUVIVisualManagerVS2012::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsRich() || pElement == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    const CZUVIBaseRibbonElement& element = *pElement;
    // Edits get a frame in every state, with a colour that depends on it. Other elements get one
    // only when checked, as tested further down.
    if (const auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
    {
        COLORREF border = m_clrControlBorder;
        if (element.IsDisabled())
            border = m_clrTextDisabled;
        else if (element.IsHighlighted() || element.IsDroppedDown() || element.IsFocused())
        {
            const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
            const BOOL bFrameCaption = pBar != nullptr && pBar->IsFrameCaptionBar();
            // The highlight border replaces the focus colour only when all three hold: a blue
            // palette, an element in the caption, and a bar that serves as the frame caption.
            border = IsBluePalette() && element.IsCaptionElement() && bFrameCaption ? m_clrHighlightBorder
                                                                                    : m_clrFocusedBorder;
        }
        CRect rect = element.GetRect();
        // The frame starts at the edit field, so whatever the element shows to the left of it
        // stays outside.
        rect.left = pEdit->GetEditRect().left;
        FrameRect(pDC, rect, border);
        return;
    }
    // Disabled elements are skipped, as OnFillRibbonButton already outlines them when checked.
    // Without m_bRibbonCheckedFrame a checked element is framed only while highlighted.
    if (!element.IsChecked() || element.IsDisabled() || (!m_bRibbonCheckedFrame && !element.IsHighlighted()))
        return;
    FrameRect(pDC, element.GetRect(), element.IsHighlighted() ? m_clrHighlightDn : m_clrAccent);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton,
                                                        CZUVIRibbonPanel* pPanel)
{
    if (!IsRich() || pLaunchButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonLaunchButton(pDC, pLaunchButton, pPanel);
        return;
    }
    const CZUVIRibbonLaunchButton& button = *pLaunchButton;
    // The background goes first, then the arrow, then the border, so that the fill does not cover
    // the other two.
    OnFillRibbonButton(pDC, pLaunchButton);
    int nVariant = GlyphNormal;
    if (button.IsDisabled())
        nVariant = IsDarkTheme() ? GlyphDisabledOnDark : GlyphDisabledOnLight;
    else if ((button.IsPressed() && button.IsHighlighted()) || button.IsDroppedDown())
        nVariant = CZUVIMenuGlyphSet::GetVariantForColor(m_clrHighlightDn, TRUE);
    else if (button.IsHighlighted())
        nVariant = GlyphAccent;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::LaunchArrow, button.GetRect(), nVariant);
    OnDrawRibbonButtonBorder(pDC, pLaunchButton);
}

int CZUVIVisualManagerVS2012::OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId,
                                                        CRect rect)
{
    if (!IsRich() || pElement == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawRibbonDropDownArrow(pDC, pElement, nGlyphId, rect);
    const CZUVIBaseRibbonElement& element = *pElement;
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    const BOOL bMenuPartDown = pButton != nullptr && pButton->IsMenuPartHighlighted() && pButton->IsPressed();
    int nVariant = GlyphNormal;
    // Disabled comes first, then a dark background, then the pressed look. A default panel button
    // keeps the normal arrow when pressed or open, because OnFillRibbonButton puts no pressed fill
    // behind it.
    if (element.IsDisabled())
        nVariant = IsDarkTheme() ? GlyphDisabledOnDark : GlyphDisabledOnLight;
    else if (element.IsOnDarkBackground())
        nVariant = GlyphWhite;
    else if ((bMenuPartDown || element.IsDroppedDown()) && !IsDefaultPanelButton(pElement))
        nVariant = CZUVIMenuGlyphSet::GetVariantForColor(m_clrHighlightDn, TRUE);
    return CZUVIMenuGlyphSet::Draw(pDC, nGlyphId, rect, nVariant);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                                BOOL bDisabled, BOOL bFocused)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocused);
    if (bDisabled)
        return m_clrEditBackDisabled;
    // The window handle is checked first, as the style can be read only from an existing window.
    // Without a control the edit counts as writable.
    const BOOL bReadOnly =
        pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && (pEdit->GetStyle() & ES_READONLY) != 0;
    return bReadOnly ? m_clrRibbonBack : m_clrComboItemArea;
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonEditTextColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetRibbonEditTextColor(pEdit, bHighlighted, bDisabled);
    if (bDisabled)
        return m_clrTextDisabled;
    if (IsDarkTheme())
        return ZUVIGlobalData.barTextColor;
    // Only an enabled edit on a theme that is not dark gets here, and it takes the base class's
    // colour.
    return CZUVIVisualManagerVS2010::GetRibbonEditTextColor(pEdit, bHighlighted, bDisabled);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink)
{
    // A disabled link is left to the base class, so all that follows is about enabled ones.
    if (!IsRich() || pLink == nullptr || pLink->IsDisabled())
        return CZUVIVisualManagerVS2010::GetRibbonHyperlinkTextColor(pLink);
    const BOOL bHot = pLink->IsHighlighted();
    CZUVIRibbonBar* pBar = pLink->GetParentRibbonBar();
    // On a light caption the link uses the accent text colour, a little darker when hot. In any
    // other caption it is treated like the links below.
    if (pLink->IsCaptionElement() && pBar != nullptr &&
        CZUVIDrawManager::IsLightColor(GetRibbonMDIButtonsMetric(pBar, TRUE)))
        return bHot ? Darker(m_clrAccentText, 0.1) : m_clrAccentText;
    // Past this test either the background style is dark or the accent is light. The choices below
    // rely on that.
    if (!IsDarkBackgroundStyle() && !m_bIsAccentLight)
        return CZUVIVisualManagerVS2010::GetRibbonHyperlinkTextColor(pLink);
    if (!pLink->IsOnStatusBar())
    {
        if (IsDarkTheme())
            return bHot ? m_clrAccent : m_clrAccentText;
        return bHot ? m_clrAccentText : m_clrAccentLight;
    }
    if (m_clrCustomAccent != kNoColor)
    {
        // With a custom accent the status bar link is a very light tint of it, and hovering
        // darkens that tint slightly.
        const COLORREF pale = Lightness(m_clrCustomAccent, 0.97);
        return bHot ? Darker(pale, 0.1) : pale;
    }
    if (IsDarkTheme())
        return bHot ? m_clrHighlight : m_clrAccentText;
    if (IsDarkBackgroundStyle() || !m_bIsAccentLight)
        return bHot ? m_clrAccentHilite : m_clrHighlight;
    // Only a light accent on a background style that is not dark is left here. The link darkens
    // the accent text colour slightly and shows it unchanged when hot.
    return bHot ? m_clrAccentText : Darker(m_clrAccentText, 0.1);
}
