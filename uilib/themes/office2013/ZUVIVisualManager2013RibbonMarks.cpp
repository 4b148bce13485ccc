// The Office 2016 and 2019 ribbon's smaller marks: drop-down arrows, edit frames and texts, links,
// the auto-hide strip, collapsed panels, sliders, context captions and the band behind a quick
// access toolbar below the ribbon.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// The caption's fill reaches down over the tab row below it.
CRect ContextCaptionFill(const CZUVIRibbonContextCaption& caption)
{
    // A caption from 0 to 30 over a tab row 24 high gives a fill from 0 to 54. Without a parent
    // bar the fill is just the caption's rectangle.
    CRect rect = caption.GetRect();
    if (const CZUVIRibbonBar* pBar = caption.GetParentRibbonBar())
        rect.bottom += pBar->GetTabRowHeight();
    return rect;
}

CRect ContextCaptionBand(const CZUVIRibbonContextCaption& caption)
{
    // The coloured band lies along the caption's top edge, and its height of 4 grows with the
    // display's DPI.
    CRect rect = caption.GetRect();
    rect.bottom = rect.top + ZUVIGlobalUtils.ScaleForDpi(4);
    return rect;
}
}  // namespace

// --- Office 2016 ---

BOOL CZUVIVisualManager2016::IsRibbonQuickAccessToolBarOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
        return CZUVIVisualManager2013::IsRibbonQuickAccessToolBarOnDark(pElement);
    // Dark grey and Black count as dark wherever the toolbar is; Colorful only when the toolbar is
    // on the caption and the accent is not light.
    switch (m_Style)
    {
    case DarkGray:
    case Black:
        return TRUE;
    case Colorful:
        return !m_bIsAccentLight && m_bQuickAccessToolbarOnTop;
    default:
        return FALSE;
    }
}

// The White style keeps its tab row white whatever its accent: what stands there is drawn dark.
BOOL CZUVIVisualManager2016::IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (IsRichColor() && m_Style == White)
        return FALSE;
    return CZUVIVisualManager2013::IsRibbonTabsAreaOnDark(pElement);
}

void CZUVIVisualManager2016::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    const BOOL bTabRowEdit =
        pElement != nullptr && pElement->IsTabRowElement() && DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement) != nullptr;
    // Tab-row edits on a coloured caption are left without this border; GetRibbonEditBorderColor
    // has its own shades for their controls.
    if (bTabRowEdit && IsRibbonColoredCaption())
        return;
    CZUVIVisualManager2013::OnDrawRibbonButtonBorder(pDC, pElement);
}

int CZUVIVisualManager2016::OnDrawRibbonDropDownArrow(CDC* pDC, CZUVIBaseRibbonElement* pElement, int nGlyphId,
                                                      CRect rect)
{
    if (!IsColoredStyle() || pElement == nullptr)
        return CZUVIVisualManager2013::OnDrawRibbonDropDownArrow(pDC, pElement, nGlyphId, rect);
    return CZUVIMenuGlyphSet::Draw(pDC, nGlyphId, rect, DropDownArrowVariant(*pElement));
}

// The first match decides, so the order matters: disabled first, then menus, then the position on
// the ribbon. An element that fits none of the cases gets the light grey arrow.
int CZUVIVisualManager2016::DropDownArrowVariant(const CZUVIBaseRibbonElement& element) const
{
    if (element.IsDisabled())
        return m_Style == Colorful ? kDisabledGlyph : kGrayGlyph;
    // Tested before the tab row, so an element shown in a menu is not given an arrow meant for the
    // caption.
    if (element.IsInMenuModePanel())
        return kLightGrayGlyph;
    const BOOL bTabRow = element.IsTabRowElement() && IsColoredStyle();
    if (bTabRow)
    {
        const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
        const BOOL bInDialog = pBar != nullptr && pBar->IsInDialog();
        // A tab row in Colorful is light in a dialog or with a light accent, so the arrow is the
        // normal one; a dark accent outside a dialog gives a white one.
        return m_Style == Colorful && (bInDialog || m_bIsAccentLight) ? kNormalGlyph : kWhiteGlyph;
    }
    if (element.IsOnDarkBackground())
        return kWhiteGlyph;
    if (element.IsQATCopy() && IsQuickAccessToolbarDark())
    {
        // A toolbar copy shown in a popup menu no longer stands on the dark toolbar. If its panel
        // has a parent menu bar it falls through to the light grey arrow; with no panel, or no
        // menu bar, it is white.
        const CZUVIRibbonPanel* pPanel = element.GetParentPanel();
        if (pPanel == nullptr || pPanel->GetParentMenuBar() == nullptr)
            return kWhiteGlyph;
    }
    return kLightGrayGlyph;
}

// Differs from IsRibbonQuickAccessToolBarOnDark in the Black style, which counts as dark here only
// while the toolbar is above the ribbon.
BOOL CZUVIVisualManager2016::IsQuickAccessToolbarDark() const
{
    switch (m_Style)
    {
    case DarkGray:
        return TRUE;
    case Black:
        return m_bQuickAccessToolbarOnTop;
    case Colorful:
        return m_bQuickAccessToolbarOnTop && !m_bIsAccentLight;
    default:
        return FALSE;
    }
}

int CZUVIVisualManager2016::OnDrawRibbonAutoHideButton(CDC* pDC, CRect rect, BOOL bHighlighted, COLORREF clrValue,
                                                       COLORREF clrText)
{
    // Dark grey at rest changes the text alone, while Colorful changes both colours when
    // highlighted, taking the text from the new background's contrast. The other cases pass the
    // caller's values on unchanged.
    if (IsRichColor() && m_Style == DarkGray && !bHighlighted)
        clrText = RGB(200, 200, 200);
    else if (IsRichColor() && m_Style == Colorful && bHighlighted)
    {
        clrValue = m_clrCaptionBack;
        clrText = CZUVIDrawManager::GetContrastColor(m_clrCaptionBack);
    }
    return CZUVIVisualManager2013::OnDrawRibbonAutoHideButton(pDC, rect, bHighlighted, clrValue, clrText);
}

COLORREF CZUVIVisualManager2016::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink)
{
    if (!IsColoredStyle() || pLink == nullptr || pLink->IsDisabled())
        return CZUVIVisualManagerVS2012::GetRibbonHyperlinkTextColor(pLink);
    const BOOL bHot = pLink->IsHighlighted();
    const COLORREF clrHilite = bHot ? Darker(m_clrAccentHilite, 0.1) : m_clrAccentHilite;
    // Caption links are answered before the custom accent is considered, so they keep the accent
    // highlight even when one is set.
    if (pLink->IsCaptionElement())
        return clrHilite;
    // Only status bar links without a custom accent go further; in Colorful they use the accent's
    // text colour, since the highlight colour serves the other styles.
    if (!pLink->IsOnStatusBar() || m_clrCustomAccent != kNoColor)
        return CZUVIVisualManagerVS2012::GetRibbonHyperlinkTextColor(pLink);
    if (m_Style != Colorful)
        return clrHilite;
    if (m_bIsAccentLight)
        return bHot ? Lighter(m_clrAccentText, 0.1) : m_clrAccentText;
    return bHot ? m_clrAccentLight : m_clrAccentText;
}

// A collapsed panel: one button with the panel's icon in a framed box.
void CZUVIVisualManager2016::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    if (!IsColoredStyle() || pPanelButton == nullptr || pPanelButton->IsQATCopy() || pPanelButton->IsCommandListItem())
    {
        CZUVIVisualManager2013::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    const CZUVIRibbonButton& button = *pPanelButton;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Fill for the whole button while its panel is open; highlighting or focus alone uses a scaled
    // shade of it, and at rest nothing is filled.
    const COLORREF clrBack = m_Style == Colorful ? g.barShadowColor : g.barLightColor;
    CRect rect = button.GetRect();
    // Leaves the last pixel column unfilled. The icon box below is centred on the full rectangle,
    // so this does not shift it.
    rect.right--;
    if (button.IsDroppedDown())
        ThemeDraw::FillRect(pDC, rect, clrBack);
    else if (button.IsHighlighted() || button.IsFocused())
        ThemeDraw::FillRect(pDC, rect, Scale(clrBack, 103));

    // Unlike the background, the box does not react to focus.
    const BOOL bLit = button.IsHighlighted() || button.IsDroppedDown();
    COLORREF clrBox = bLit ? g.barLightColor : g.barHighlightColor;
    COLORREF clrFrame = m_clrMenuBorder;
    if (m_Style == Black)
        clrBox = bLit ? m_clrControlBack : m_clrDialogBack;
    else if (m_Style == DarkGray)
    {
        clrBox = bLit ? Lighter(g.barLightColor, 0.1) : g.barHighlightColor;
        clrFrame = g.barShadowColor;
    }
    const CSize image = button.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    const CRect full = button.GetRect();
    // Centres the icon horizontally, 10 pixels from the top. For a button of (0, 0, 50, 80) and a
    // 16 by 16 icon this gives (17, 10, 33, 26), and the inflation makes the box (12, 5, 38, 31).
    CRect box(CPoint(full.CenterPoint().x - image.cx / 2, full.top + 10), image);
    box.InflateRect(5, 5);
    // The order builds up the picture: box, then frame, then the button's content, which the box
    // would otherwise hide.
    ThemeDraw::FillRect(pDC, box, clrBox);
    pDC->Draw3dRect(box, clrFrame, clrFrame);
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
}

// A progress bar on the quick access toolbar over the blue caption is drawn as the status bar's,
// which marks it a ribbon progress bar while it draws.
void CZUVIVisualManager2016::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                     CRect filledRect, BOOL bInfinite)
{
    const BOOL bOnCaption = IsRichColor() && m_Style == Colorful && m_bQuickAccessToolbarOnTop &&
                            pProgress != nullptr && pProgress->IsQATCopy();
    if (!bOnCaption)
    {
        CZUVIVisualManager2013::OnDrawRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
        return;
    }
    // The position is shifted to start at zero: a range of 20 to 120 at 70 is passed as 50 out of
    // 100. There is no status bar to pass, and the three kNoColor values name no colours of their
    // own.
    OnDrawStatusBarProgress(pDC, nullptr, rect, pProgress->GetRangeMax() - pProgress->GetRangeMin(),
                            pProgress->GetPos() - pProgress->GetRangeMin(), kNoColor, kNoColor, kNoColor, FALSE);
}

void CZUVIVisualManager2016::GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                   BOOL bDisabled, COLORREF& clrPen, COLORREF& clrBrush)
{
    // The base class runs first so that both output colours are set before the early returns
    // below, and so that Colorful has a brush when the slider is idle.
    CZUVIVisualManager2013::GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);
    if (!IsColoredStyle())
        return;
    // The parent is asked for only when the slider has a window; otherwise it counts as not on a
    // status bar.
    CWnd* pBar = pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr ? pSlider->GetParent() : nullptr;
    // On a status bar with a custom accent, the base colours stay as they are.
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)) && m_clrCustomAccent != kNoColor)
        return;
    const BOOL bActive = bHighlighted || bPressed;
    // This lasts only in Colorful: the other branches of the switch assign the pen and brush
    // together and overwrite it.
    if (bActive)
        clrBrush = m_clrHighlight;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    switch (m_Style)
    {
    case Colorful:
        clrPen = bActive ? g.barTextColor : g.barDarkShadowColor;
        break;
    case Black:
        clrPen = clrBrush = bActive ? m_clrAccentText : g.barTextColor;
        break;
    default:
        clrPen = clrBrush = bActive ? m_clrAccent : g.barDarkShadowColor;
        break;
    }
}

// The dark styles draw a slider's channel as a hairline through its middle.
void CZUVIVisualManager2016::OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect)
{
    if (!IsRichColor() || pSlider == nullptr || (m_Style != DarkGray && m_Style != Black))
    {
        CZUVIVisualManager2013::OnDrawRibbonSliderTrack(pDC, pSlider, rect);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bOnCaption = pSlider->IsQATCopy() && m_bQuickAccessToolbarOnTop;
    // A toolbar copy above the ribbon stands on the caption and needs a line that reads there;
    // everywhere else the bar's dark shadow colour is used.
    const COLORREF clrLine = !bOnCaption ? g.barDarkShadowColor : m_Style == Black ? g.barTextColor : g.barFaceColor;
    const CPoint centre = rect.CenterPoint();
    // The line is one pixel thick along the slider's direction: a horizontal slider of (0, 0, 100,
    // 21) gets it at y = 10 across the full width.
    if (pSlider->IsVert())
        pDC->FillSolidRect(centre.x, rect.top, 1, rect.Height(), clrLine);
    else
        pDC->FillSolidRect(rect.left, centre.y, rect.Width(), 1, clrLine);
}

void CZUVIVisualManager2016::OnFillRibbonBarExtra(CDC* pDC, CRect rect)
{
    // In every other case nothing is drawn, and the area keeps what is already there.
    if (IsRichColor() && m_Style == DarkGray && !m_bQuickAccessToolbarOnTop)
        pDC->FillRect(rect, &m_brDialogBack);
}

COLORREF CZUVIVisualManager2016::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    if (!IsColoredStyle() || pContextCaption == nullptr)
        return CZUVIVisualManager2013::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const COLORREF clrContext = GetRibbonContextColor(pContextCaption->GetContextColor());
    // A context without a colour gets neither fill nor band, only the bar's text colour.
    if (clrContext == kNoColor)
        return ZUVIGlobalData.barTextColor;
    const COLORREF clrFill = m_Style == Black ? m_clrDialogBack : Darker(m_clrCaptionBack, 0.1);
    // The fill has to precede the band, because both start at the caption's top edge and the fill
    // would cover it.
    ThemeDraw::FillRect(pDC, ContextCaptionFill(*pContextCaption), clrFill);
    const COLORREF clrBand = Lighter(clrContext, 0.1);
    ThemeDraw::FillRect(pDC, ContextCaptionBand(*pContextCaption), clrBand);
    // The band's colour doubles as the caption's text colour, tying the title to its context.
    return clrBand;
}

// --- Office 2019 ---

void CZUVIVisualManager2019::AdjustRibbonBarDrawRect(CZUVIRibbonBar* pRibbonBar, CRect& rect)
{
    // Limits the drawing to the caption's height, except in backstage mode, where the full
    // rectangle is kept. A null bar also leaves the rectangle alone.
    if (pRibbonBar != nullptr && !pRibbonBar->IsBackstageMode())
        rect.bottom = rect.top + pRibbonBar->GetCaptionHeight();
}

void CZUVIVisualManager2019::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                           CZUVIRibbonLabel* pLabel)
{
    // Both paths end in the same base drawing; the highlighted button differs only in having a
    // font selected first.
    const BOOL bOwnFont = IsColoredStyle() && pAppButton != nullptr && pAppButton->IsHighlighted();
    if (!bOwnFont)
    {
        CZUVIVisualManager2016::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
        return;
    }
    const CZUVIRibbonBar* pBar = pAppButton->GetParentRibbonBar();
    CFont* pFont = pBar != nullptr ? pBar->GetFont() : nullptr;
    // The selector has to outlive the base call below, so that the text is drawn in this font.
    // Without a bar, or a font from it, the global regular font is used.
    CZUVIFontSelector font(*pDC, pFont != nullptr ? pFont : &ZUVIGlobalData.regularFont);
    CZUVIVisualManager2016::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
}

// Only the dark grey caption marks its context with a strip under the caption.
COLORREF CZUVIVisualManager2019::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    // The other styles go directly to the VS2012 drawing, so the filled 2016 captions do not
    // appear in this look.
    if (!IsRichColor() || pContextCaption == nullptr || m_Style != DarkGray)
        return CZUVIVisualManagerVS2012::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const COLORREF clrContext = GetRibbonContextColor(pContextCaption->GetContextColor());
    if (clrContext == kNoColor)
        return ZUVIGlobalData.barTextColor;
    const CRect caption = pContextCaption->GetRect();
    ThemeDraw::FillRect(pDC, caption, Darker(m_clrCaptionBack, 0.1));
    CRect strip = ContextCaptionFill(*pContextCaption);
    // Reduces the combined area to the part below the caption: with a caption from 0 to 30 and a
    // tab row 24 high, the strip runs from 30 to 54. Without a parent bar it is empty.
    strip.top = caption.bottom;
    ThemeDraw::FillRect(pDC, strip, Darker(m_clrRibbonBack, 0.07));
    const COLORREF clrBand = Lighter(clrContext, 0.1);
    // Drawn last, since it lies over the top of the caption filled above.
    ThemeDraw::FillRect(pDC, ContextCaptionBand(*pContextCaption), clrBand);
    return clrBand;
}
