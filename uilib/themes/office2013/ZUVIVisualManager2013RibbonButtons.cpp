// The Office 2013 family's ribbon buttons: their fills and text colours on the coloured caption,
// the quick access toolbar, the application menu, the status bar and the galleries.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

namespace
{
constexpr COLORREF kNearBlack = RGB(10, 10, 10);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDimText = RGB(110, 110, 110);
// Compared with a caption button's ID to pick out the one button that takes the close brushes
// rather than the ordinary caption fills.
constexpr UINT kCloseCommand = 0xF060;

// Text pair for light backgrounds: 10,10,10 when enabled, 110,110,110 when disabled.
COLORREF DarkOrDimText(BOOL bDisabled)
{
    return bDisabled ? kDimText : kNearBlack;
}

// An element without a parent ribbon bar counts as not in a dialog, so callers can pass any
// element without checking for a bar first.
BOOL IsInDialog(const CZUVIBaseRibbonElement& element)
{
    const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
    return pBar != nullptr && pBar->IsInDialog();
}

// The application button's face: its rectangle less two pixels at the top and on the right.
CRect ApplicationButtonFace(const CZUVIBaseRibbonElement& button)
{
    // Works on a copy, so the button's own rectangle is untouched. A button at (0, 0, 50, 24)
    // gives a face of (0, 2, 48, 24).
    CRect rect = button.GetRect();
    rect.top += 2;
    rect.right -= 2;
    return rect;
}

// Disabled also counts as not at rest, so a disabled application button gets the base class's fill
// and not the dark grey resting face.
BOOL IsAtRest(const CZUVIBaseRibbonElement& button)
{
    return !button.IsDisabled() && !button.IsHighlighted() && !button.IsPressed() && !button.IsFocused() &&
           !button.IsDroppedDown();
}

// As with the dialog test, an element with no parent bar answers FALSE.
BOOL IsAutoHideCollapsed(const CZUVIBaseRibbonElement& element)
{
    const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
    return pBar != nullptr && pBar->IsAutoHideCollapsed();
}
}  // namespace

// --- Office 2013 ---

COLORREF CZUVIVisualManager2013::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    // Dark grey keeps an application button at rest on a dark face of its own.
    const auto* pAppButton = DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement);
    if (IsRichColor() && m_Style == DarkGray && pAppButton != nullptr && IsAtRest(*pAppButton))
    {
        // The face is painted here and the base class is skipped, since its fill would go over the
        // same area. The kNoColor result supplies no text colour;
        // GetRibbonApplicationButtonTextColor chooses one separately.
        ThemeDraw::FillRect(pDC, ApplicationButtonFace(*pAppButton), RGB(51, 51, 51));
        return kNoColor;
    }
    // The base class does the filling and proposes a text colour; what follows only decides
    // whether to replace that colour. The null test comes after this call, so the base class also
    // receives null elements.
    const COLORREF clrText = CZUVIVisualManagerVS2012::OnFillRibbonButton(pDC, pElement);
    if (!IsRichColor() || pElement == nullptr || m_Style != DarkGray || !m_bIsAccentLight)
        return clrText;
    const CZUVIBaseRibbonElement& element = *pElement;
    const BOOL bLit = element.IsHighlighted() || element.IsChecked();
    // On dark grey with a light accent, a highlighted or checked item of the main panel turns near
    // black. The quick access toolbar's copy of the same item keeps the base colour, as does an
    // unlit item.
    return bLit && element.IsInMainPanel() && !element.IsQATCopy() ? kNearBlack : clrText;
}

// A light accent needs dark text, but dark grey shows that accent only while the button is
// highlighted or focused. So the other styles get dark or dim text at once, dark grey gets a
// contrast colour only in those two states, and everything else is left to the base class.
COLORREF CZUVIVisualManager2013::GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton)
{
    if (!IsRichColor() || pAppButton == nullptr || !m_bIsAccentLight)
        return CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(pAppButton);
    if (m_Style != DarkGray)
        return DarkOrDimText(pAppButton->IsDisabled());
    if (pAppButton->IsHighlighted() || pAppButton->IsFocused())
        return CZUVIDrawManager::GetContrastColor(m_clrAccentLight);
    return CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(pAppButton);
}

// Despite its name, the result is used as a text colour: FillBackstageElement returns it as the
// text of the element it has just filled.
COLORREF CZUVIVisualManager2013::GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement)
{
    // A null element counts as unchecked. On dark grey with a light accent, a checked element
    // therefore gets dark text, while an unchecked or null one falls through to the base class.
    const BOOL bUncheckedOnDarkGray = m_Style == DarkGray && (pElement == nullptr || !pElement->IsChecked());
    if (IsRichColor() && m_bIsAccentLight && !bUncheckedOnDarkGray)
        return DarkOrDimText(pElement != nullptr && pElement->IsDisabled());
    // The application menu's elements stand on the accent like the application button's text.
    return CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(
        DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement));
}

// Paints the element's background and returns the text colour to use on it. Only one state is
// painted here: dark grey without a custom accent, checked, and neither highlighted nor pressed.
// Every other state goes to the base class before anything is drawn.
COLORREF CZUVIVisualManager2013::GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor() || pElement == nullptr || m_Style != DarkGray || m_clrCustomAccent != kNoColor)
        return CZUVIVisualManagerVS2012::GetRibbonEditFrameColor(pDC, pElement);
    const CZUVIBaseRibbonElement& element = *pElement;
    if (!element.IsChecked() || element.IsHighlighted() || element.IsPressed())
        return CZUVIVisualManagerVS2012::GetRibbonEditFrameColor(pDC, pElement);
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    // A ribbon button may have separate command and menu parts, so it reports which part to fill;
    // other elements are filled whole.
    ThemeDraw::FillRect(pDC, pButton != nullptr ? pButton->GetHighlightedPartRect() : element.GetRect(), RGB(0, 0, 0));
    return CheckedOnBlackText(element.IsDisabled());
}

COLORREF CZUVIVisualManager2013::CheckedOnBlackText(BOOL bDisabled) const
{
    if (bDisabled)
        return m_clrTextDisabled;
    return m_bIsAccentLight ? kNearBlack : kWhite;
}

// Fills the pane and returns its text colour. The checked state on dark grey is handled before the
// base class is called, so that its painting and the black fill never both land on one pane.
COLORREF CZUVIVisualManager2013::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                           CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRichColor() || pPane == nullptr)
        return CZUVIVisualManagerVS2012::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    const BOOL bDisabled = (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
    if (m_Style == DarkGray && m_clrCustomAccent == kNoColor && pPane->bChecked && !pPane->bHighlighted &&
        !pPane->bPressed)
    {
        ThemeDraw::FillRect(pDC, pPane->rect, RGB(0, 0, 0));
        return CheckedOnBlackText(bDisabled);
    }
    // This call is needed even when its colour is dropped below, because it does the drawing; with
    // a light accent outside dark grey only the text colour is replaced.
    const COLORREF clrText = CZUVIVisualManagerVS2012::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    if (m_Style != DarkGray && m_bIsAccentLight)
        return DarkOrDimText(bDisabled);
    return clrText;
}

void CZUVIVisualManager2013::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2012::OnDrawRibbonPaletteIconButton(pDC, pButton);
        return;
    }
    const CZUVIRibbonButton& button = *pButton;
    // The fill must come before the frame, which would otherwise be painted over. The returned
    // text colour is ignored because only a fill is wanted here.
    OnFillRibbonButton(pDC, pButton);
    // Being disabled cancels only the highlight: a disabled button under the mouse gets the plain
    // border, but one that is dropped down or focused still gets the lit one.
    const BOOL bLit = (!button.IsDisabled() && button.IsHighlighted()) || button.IsDroppedDown() || button.IsFocused();
    const COLORREF clrFrame = bLit ? m_clrRibbonPaletteButton : m_clrRibbonPaletteBorder;
    pDC->Draw3dRect(button.GetRect(), clrFrame, clrFrame);
}

void CZUVIVisualManager2013::OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2012::OnDrawRibbonPaletteIcon(pDC, pButton, nGlyphId, rect);
        return;
    }
    // The glyph depends on the disabled state alone; highlighting shows in the button's fill and
    // frame, not in the icon.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyphId, rect, pButton->IsDisabled() ? kDisabledGlyph : kNormalGlyph);
}

// --- Office 2016 ---

// The coloured caption's buttons, tab-row elements and quick access toolbar take the caption's
// fills; the backstage's application menu takes the accent.
COLORREF CZUVIVisualManager2016::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    // The application button keeps the flat family's face; the Office 2013 dark grey one is not this look's.
    if (DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement) != nullptr)
        return CZUVIVisualManagerVS2012::OnFillRibbonButton(pDC, pElement);
    // From here the tests run from special to general and each one returns, so their order is the
    // priority. For example, a highlighted close button turns to the close brushes before the
    // collapsed-bar test could send it to the base fill.
    if (!IsColoredStyle() || pElement == nullptr)
        return CZUVIVisualManager2013::OnFillRibbonButton(pDC, pElement);
    CZUVIBaseRibbonElement& element = *pElement;
    // A tab-row element counts as standing on the caption only while the caption is coloured;
    // otherwise it can still reach the base class's fill below.
    const BOOL bTabRow = element.IsTabRowElement() && IsRibbonColoredCaption();
    auto* pCaptionButton = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionButton, pElement);
    if (m_Style == Colorful && bTabRow && IsInDialog(element))
    {
        // In a dialog the tab row takes the base class's fill, so the base text colour is
        // discarded for the bar's own.
        CZUVIVisualManager2013::OnFillRibbonButton(pDC, pElement);
        return ZUVIGlobalData.barTextColor;
    }
    // Highlighting is required: a close button that is pressed while the mouse is off it goes on
    // to the later tests and does not show the close colours.
    if (pCaptionButton != nullptr && element.GetID() == kCloseCommand && element.IsHighlighted())
    {
        pDC->FillRect(element.GetRect(), element.IsPressed() ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
        return kWhite;
    }
    // While the ribbon is collapsed by auto-hide, its caption buttons take the base fill and the
    // bar's text colour rather than the caption's.
    if (m_Style == Colorful && pCaptionButton != nullptr && IsAutoHideCollapsed(element))
    {
        CZUVIVisualManager2013::OnFillRibbonButton(pDC, pElement);
        return ZUVIGlobalData.barTextColor;
    }
    // Edits leave before the toolbar and caption tests, so an edit copied to the quick access
    // toolbar gets the base fill unless it stands in the coloured tab row.
    if (DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement) != nullptr)
        return bTabRow ? FillTabRowEdit(pDC, element) : CZUVIVisualManager2013::OnFillRibbonButton(pDC, pElement);
    if (m_Style == Colorful && IsInBackstage(element))
        return FillBackstageElement(pDC, element);
    const BOOL bQAT = element.IsQATCopy();
    const BOOL bOnCaption = pCaptionButton != nullptr || element.IsCaptionElement() || bTabRow;
    // In Colorful the toolbar takes caption-style fills wherever it is; in the other styles only
    // when it is above the ribbon. Copies shown in a menu are excluded, as they do not stand on
    // the bar.
    const BOOL bQATOnCaption = bQAT && (m_bQuickAccessToolbarOnTop || m_Style == Colorful) && !element.IsInMenu(TRUE);
    if (!bOnCaption && !bQATOnCaption)
        return CZUVIVisualManager2013::OnFillRibbonButton(pDC, pElement);
    // The last argument is TRUE for a toolbar copy below the ribbon, which selects the softer
    // highlight shades. In Colorful with the toolbar on top it is FALSE, and the same copy gets
    // the caption brushes.
    FillCaptionElement(pDC, element, bQAT && !m_bQuickAccessToolbarOnTop);
    // A toolbar copy that is not itself on the caption asks GetRibbonButtonTextColor, which takes
    // the toolbar's position into account; all others use the caption's text colours.
    return bQAT && !bOnCaption ? GetRibbonButtonTextColor(element.IsDisabled()) : CaptionElementText(element);
}

BOOL CZUVIVisualManager2016::IsInBackstage(const CZUVIBaseRibbonElement& element) const
{
    const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
    return pBar != nullptr && pBar->IsBackstageMode();
}

// The rectangle is filled in every state, at rest with the caption's own back colour.
// GetRibbonEditBackgroundColor picks from the same pair for the edit control inside, so the two
// should be changed together or the control will stand out from its surroundings.
COLORREF CZUVIVisualManager2016::FillTabRowEdit(CDC* pDC, const CZUVIBaseRibbonElement& edit)
{
    const BOOL bActive = edit.IsFocused() || edit.IsHighlighted();
    pDC->FillRect(edit.GetRect(), bActive ? &m_brCaptionButtonPressed : &m_brCaptionBack);
    return kWhite;
}

COLORREF CZUVIVisualManager2016::FillBackstageElement(CDC* pDC, CZUVIBaseRibbonElement& element)
{
    // Only the menu's own items stand on the accent; elements elsewhere and toolbar copies keep
    // the ordinary fill.
    if (!element.IsInMainPanel() || element.IsQATCopy())
        return CZUVIVisualManager2013::OnFillRibbonButton(pDC, &element);
    // A disabled item gets no fill, even when highlighted or checked; only its text changes, to a
    // lightened accent.
    if (element.IsDisabled())
        return Lighter(m_clrAccentLight, 0.5);
    // Highlighting wins over checking, and a checked item is filled only if it has a default
    // sub-item. In the remaining states nothing is painted and the menu's background shows
    // through.
    if (element.IsHighlighted())
        ThemeDraw::FillRect(pDC, element.GetRect(), m_clrAccentLight);
    else if (element.IsChecked() && element.GetDefaultSubItem() != nullptr)
        ThemeDraw::FillRect(pDC, element.GetRect(), Darker(m_clrAccent, 0.25));
    // Disabled items have already returned, so with a dark accent in Colorful
    // GetRibbonEditFaceColor comes out as white here.
    return m_bIsAccentLight ? kNearBlack : GetRibbonEditFaceColor(&element);
}

// bSoftQAT: a toolbar below the ribbon in the Colorful style, lit in the highlight's own shades.
void CZUVIVisualManager2016::FillCaptionElement(CDC* pDC, CZUVIBaseRibbonElement& element, BOOL bSoftQAT)
{
    // Declared at function level because pPressed may point to it until the last fill; in an inner
    // block it would be destroyed while still in use. The GDI brush is created only for the soft
    // toolbar and is released by the destructor.
    CBrush pressedBelow;
    if (bSoftQAT)
        pressedBelow.CreateSolidBrush(Darker(m_clrHighlightDn, 0.1));
    CBrush* pPressed = bSoftQAT ? &pressedBelow : &m_brCaptionButtonPressed;
    CBrush* pLit = bSoftQAT ? &m_brHighlightDn : &m_brCaptionButtonHot;
    const COLORREF clrFrame = bSoftQAT ? m_clrHighlightDn : m_clrCaptionButtonHot;

    // Disabled elements ignore highlighting and dropping down but still light up on focus.
    const BOOL bLit =
        ((element.IsHighlighted() || element.IsDroppedDown()) && !element.IsDisabled()) || element.IsFocused();
    if (!bLit)
    {
        // A checked element that is not lit gets the same fill as a highlighted one. An unchecked
        // one is left unpainted, so the caption stays visible behind it.
        if (element.IsChecked())
            pDC->FillRect(element.GetRect(), pLit);
        return;
    }
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, &element);
    // Without a menu part there is nothing to split, so the whole rectangle takes one brush: the
    // pressed one when pressed or dropped down, otherwise the lit one.
    if (pButton == nullptr || pButton->GetMenuRect().IsRectEmpty())
    {
        const BOOL bDown = element.IsPressed() || element.IsDroppedDown();
        pDC->FillRect(element.GetRect(), bDown ? pPressed : pLit);
        return;
    }
    CRect command = pButton->GetCommandRect();
    CRect menu = pButton->GetMenuRect();
    // The arguments are left, top, right, bottom, so the menu part keeps its left edge and the
    // command part its right edge. A command part of (0, 0, 50, 40) becomes (1, 1, 50, 39), and a
    // menu part of (0, 40, 50, 60) becomes (0, 41, 49, 59).
    if (pButton->IsLargeMode())
    {
        menu.DeflateRect(0, 1, 1, 1);
        command.DeflateRect(1, 1, 0, 1);
    }
    // The part under the mouse is filled and the other only framed. This test precedes the pressed
    // one, so pressing the command part leaves the menu part outlined; pressing elsewhere or
    // dropping down fills the whole button.
    if (pButton->IsCommandPartHighlighted())
    {
        pDC->FillRect(command, pButton->IsPressed() ? pPressed : pLit);
        pDC->Draw3dRect(menu, clrFrame, clrFrame);
    }
    else if (pButton->IsPressed() || pButton->IsDroppedDown())
        pDC->FillRect(pButton->GetRect(), pPressed);
    else
    {
        // Reached when the command part is not highlighted and nothing is pressed or open. That
        // includes a button lit by focus alone, which shows a filled menu part and a framed
        // command part.
        pDC->FillRect(menu, pLit);
        pDC->Draw3dRect(command, clrFrame, clrFrame);
    }
}

COLORREF CZUVIVisualManager2016::CaptionElementText(const CZUVIBaseRibbonElement& element) const
{
    // Disabled is tested first, so a light accent or a collapsed ribbon does not change the colour
    // of disabled text.
    if (element.IsDisabled())
        return m_Style == DarkGray ? ZUVIGlobalData.barLightColor : m_clrHighlightDn;
    // The collapsed case matters for elements other than caption buttons, since OnFillRibbonButton
    // has already answered for those in Colorful.
    if (m_Style == Colorful && (m_bIsAccentLight || IsAutoHideCollapsed(element)))
        return kNearBlack;
    return ZUVIGlobalData.buttonHighlightColor;
}

COLORREF CZUVIVisualManager2016::GetRibbonButtonTextColor(BOOL bDisabled)
{
    // Colorful counts as dark only with the toolbar above the ribbon, where its buttons stand on
    // the caption. Below the ribbon the base class's colour is used.
    const BOOL bOnDark = m_Style == DarkGray || m_Style == Black || (m_Style == Colorful && m_bQuickAccessToolbarOnTop);
    if (!IsRichColor() || !bOnDark)
        return CZUVIVisualManager2013::GetRibbonButtonTextColor(bDisabled);
    if (bDisabled)
        return m_Style == DarkGray ? ZUVIGlobalData.barLightColor : m_clrHighlightDn;
    // The caption may itself be light in Colorful, in which case the usual light text would be
    // lost on it.
    if (m_Style == Colorful && m_bIsAccentLight)
        return kNearBlack;
    return ZUVIGlobalData.buttonHighlightColor;
}

COLORREF CZUVIVisualManager2016::GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton)
{
    if (!IsRichColor() || pAppButton == nullptr)
        return CZUVIVisualManager2013::GetRibbonApplicationButtonTextColor(pAppButton);
    const CZUVIRibbonMainButton& button = *pAppButton;
    const BOOL bHighlighted = button.IsHighlighted();
    if (m_Style == DarkGray && bHighlighted && m_bIsAccentLight)
        return m_clrAccentText;
    if (m_Style == Black && bHighlighted && m_bIsAccentLight)
        return kNearBlack;
    // In a dialog an untouched application button takes dark text even when the accent is dark;
    // highlighting it or dropping it down ends that.
    const BOOL bIdleInDialog = m_Style == Colorful && !bHighlighted && !button.IsDroppedDown() && IsInDialog(button);
    // The dialog case can arise only in Colorful, so White gets dark text through a light accent
    // alone.
    if ((m_Style == Colorful || m_Style == White) && (m_bIsAccentLight || bIdleInDialog))
        return DarkOrDimText(button.IsDisabled());
    // Goes straight to the VS2012 version, passing over the 2013 rules for dark grey.
    return CZUVIVisualManagerVS2012::GetRibbonApplicationButtonTextColor(pAppButton);
}

COLORREF CZUVIVisualManager2016::GetRibbonEditFaceColor(CZUVIBaseRibbonElement* pElement)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetRibbonEditFaceColor(pElement);
    const BOOL bDisabled = pElement != nullptr && pElement->IsDisabled();
    if (m_Style == Colorful)
    {
        // In Colorful the text depends on the accent and the disabled state only; being checked or
        // highlighted matters in the other styles below, where near black is used just for a lit
        // element on a light accent.
        if (m_bIsAccentLight)
            return bDisabled ? RGB(192, 192, 192) : kNearBlack;
        return bDisabled ? RGB(100, 100, 100) : kWhite;
    }
    const BOOL bLit = pElement != nullptr && (pElement->IsChecked() || pElement->IsHighlighted());
    if (bLit && m_bIsAccentLight)
        return kNearBlack;
    return bDisabled ? RGB(100, 100, 100) : kWhite;
}

// Fills the element and returns its text colour, like the version it overrides. A custom accent is
// passed on before any painting, so these fixed bar shades never cover it.
COLORREF CZUVIVisualManager2016::GetRibbonEditFrameColor(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsColoredStyle() || pElement == nullptr || m_clrCustomAccent != kNoColor)
        return CZUVIVisualManager2013::GetRibbonEditFrameColor(pDC, pElement);
    const CZUVIBaseRibbonElement& element = *pElement;
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    const CRect part = pButton != nullptr ? pButton->GetHighlightedPartRect() : element.GetRect();
    // Shares its fill with the status bar's panes, so ribbon elements and plain panes in the same
    // state look alike.
    FillStatusElement(pDC, part, element.IsHighlighted(), element.IsPressed(), element.IsChecked());
    return m_Style == DarkGray ? m_clrMenuBkgnd : ZUVIGlobalData.barTextColor;
}

// Pressing counts only together with highlighting: both give the dark shadow colour, while
// highlighted or checked alone gives the shadow colour. Pressed alone, or no state at all, leaves
// the background as it was.
void CZUVIVisualManager2016::FillStatusElement(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bChecked)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bHighlighted)
        ThemeDraw::FillRect(pDC, rect, bPressed ? g.barDarkShadowColor : g.barShadowColor);
    else if (bChecked)
        ThemeDraw::FillRect(pDC, rect, g.barShadowColor);
}

COLORREF CZUVIVisualManager2016::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                           CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsColoredStyle() || pPane == nullptr || m_clrCustomAccent != kNoColor)
        return CZUVIVisualManager2013::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    FillStatusElement(pDC, pPane->rect, pPane->bHighlighted, pPane->bPressed, pPane->bChecked);
    // The fill is already done, so a disabled pane can still show as checked; only its text is
    // dimmed.
    if ((pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0)
        return m_clrTextDisabled;
    return m_Style == DarkGray ? m_clrMenuBkgnd : ZUVIGlobalData.barTextColor;
}

// --- Office 2019 ---

// The frame's own buttons on the caption light in the highlight, the close button in red.
COLORREF CZUVIVisualManager2019::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    // The application button stands on the caption unfilled until the mouse comes over it.
    const auto* pAppButton = DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement);
    // Answered before the 2016 version is reached, since that one would send every application
    // button to the VS2012 fill.
    if (pAppButton != nullptr && IsColoredStyle())
    {
        if (pAppButton->IsHighlighted())
            ThemeDraw::FillRect(pDC, ApplicationButtonFace(*pAppButton), ZUVIGlobalData.barHighlightColor);
        return kNoColor;
    }
    auto* pCaptionButton = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionButton, pElement);
    // Caption buttons without an owner window are left to the 2016 rules.
    const BOOL bWindowButton = pCaptionButton != nullptr && pCaptionButton->GetOwnerWnd() != nullptr;
    if (!IsRichColor() || !bWindowButton || (m_Style != Colorful && m_Style != DarkGray))
        return CZUVIVisualManager2016::OnFillRibbonButton(pDC, pElement);
    const CZUVIRibbonCaptionButton& button = *pCaptionButton;
    // Nothing is painted at rest, so the caption shows through; pressed without being highlighted
    // looks the same as at rest.
    if (!button.IsHighlighted())
        return ZUVIGlobalData.barTextColor;
    const BOOL bPressed = button.IsPressed();
    if (button.GetID() == kCloseCommand)
    {
        pDC->FillRect(button.GetRect(), bPressed ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
        return kWhite;
    }
    // These are the ordinary highlight brushes, not the caption brushes that FillCaptionElement
    // uses in the 2016 look, which is why the bar's text colour can be kept in every state.
    pDC->FillRect(button.GetRect(), bPressed ? &m_brHighlightDn : &m_brHighlight);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2019::GetRibbonApplicationButtonTextColor(CZUVIRibbonMainButton* pAppButton)
{
    // One colour serves all states, and the pointer is not touched, so null is accepted here.
    if (IsColoredStyle())
        return m_clrControlText;
    return CZUVIVisualManager2016::GetRibbonApplicationButtonTextColor(pAppButton);
}
