// How the Office XP theme paints the ribbon's smaller parts: category scroll buttons, panels, recent
// file items, edits, checked image frames, the main panel's areas, slider colours, separators, colour
// palette boxes and the minimize button.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"

namespace
{
// A fixed light grey for the grid lines between palette boxes. It doesn't follow the theme's
// colours; DrawPaletteBoxLines uses it for the outline of a box, while the hot or checked frame
// comes from OnDrawColorBox.
constexpr COLORREF kPaletteBoxLine = RGB(197, 197, 197);

// The part of a recent file item that is hot: all of it, its menu part, or none.
CRect HotRecentFilePart(const CZUVIRecentFileButton& item)
{
    // The command part or the focus wins over the menu part, because it is tested first and
    // answers the whole item. An empty rectangle tells the caller to paint nothing. The fill and
    // the border both ask this function, so the frame lies on the tint's edge.
    if (item.IsCommandPartHighlighted() || item.IsFocused())
        return item.GetRect();
    if (item.IsMenuPartHighlighted())
        return item.GetMenuRect();
    return CRect();
}
}  // namespace

COLORREF CZUVIVisualManagerXP::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                            BOOL bDisabled, BOOL)
{
    // The order of the tests matters: GetStyle needs a live window, so the null and IsWindow
    // checks must come before it. An edit without a window counts as not read-only.
    const BOOL readOnly = pEdit != nullptr && ::IsWindow(pEdit->GetSafeHwnd()) && (pEdit->GetStyle() & ES_READONLY);
    // Disabled and read-only come before the highlight, so a read-only edit keeps the bar face
    // colour even under the mouse.
    if (bDisabled || readOnly)
        return ZUVIGlobalData.barFaceColor;
    return bHighlighted ? ZUVIGlobalData.windowColor : m_clrMenuBkgnd;
}

void CZUVIVisualManagerXP::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement*, CRect rect)
{
    FillAndFrameHighlight(pDC, rect, &m_brHighlight);
}

void CZUVIVisualManagerXP::OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->FillRect(rect, &m_brMenuBkgnd);
}

void CZUVIVisualManagerXP::OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    // Fill first: the edge line that follows lies inside this same rectangle and would be covered
    // by a later fill.
    pDC->FillRect(rect, &m_brBarBkgnd);
    // A 3D rectangle two pixels wide has no inside, so it shows as an etched upright line: the
    // left column in the shadow colour, the right one in the highlight colour. With rect.left at
    // 100 it takes columns 100 and 101.
    pDC->Draw3dRect(CRect(rect.left, rect.top, rect.left + 2, rect.bottom), ZUVIGlobalData.barShadowColor,
                    ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManagerXP::GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bDisabled, COLORREF& clrPen, COLORREF& clrBrush)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (!IsRichColor())
    {
        CZUVIVisualManager::GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);
        return;
    }
    // From here both outputs are set on each path. The brush starts as the bar face and line order
    // matters: the highlight test at the end may replace it, while the idle case returns before
    // that test with the bar face kept.
    clrBrush = g.barFaceColor;
    if (bDisabled)
        clrPen = g.barShadowColor;
    else if (bPressed || bHighlighted)
        clrPen = CZUVIDrawManager::ColorMakeDarker(m_clrHighlightBorder, 0.2);
    else
    {
        clrPen = g.barDarkShadowColor;
        return;
    }
    // The brush depends on the highlight first and on the press second. A slider that is pressed
    // but not highlighted gets the darker pen and keeps the bar face brush.
    if (bHighlighted)
        clrBrush = bPressed ? m_clrHighlightDn : m_clrHighlight;
}

void CZUVIVisualManagerXP::OnDrawRibbonSeparator(CDC* pDC, int, CRect rect, BOOL)
{
    // The line stands in the middle of the rectangle, rounded to a whole pixel: edges 10 and 15
    // give x = 12. It ends at bottom - 1, the last row that belongs to the rectangle.
    const int x = (rect.left + rect.right) / 2;
    ThemeDraw::DrawLine(pDC, CPoint(x, rect.top), CPoint(x, rect.bottom - 1), m_clrSeparator);
}

void CZUVIVisualManagerXP::OnDrawColorBox(CDC* pDC, CWnd*, CZUVIBaseRibbonElement*, CRect rect, BOOL bHighlighted,
                                          BOOL bChecked)
{
    // An idle, unchecked box gets no frame here, so the grey lines drawn earlier by
    // OnDrawRibbonColorPaletteBox stay visible.
    if (!bHighlighted && !bChecked)
        return;
    // Checked beats highlighted, but only if the theme has set a border colour for pressed
    // buttons. With kNoColor there, both states share the highlight border.
    const COLORREF color =
        bChecked && m_clrPressedButtonBorder != kNoColor ? m_clrPressedButtonBorder : m_clrHighlightBorder;
    pDC->Draw3dRect(rect, color, color);
}

namespace
{
// Hot or dropped and enabled, or focused: the element shows the tint.
BOOL XPRibbonActive(const CZUVIBaseRibbonElement& element)
{
    // The disabled test covers the mouse and the dropped state but not the focus: a disabled
    // element under the mouse isn't active, yet one with the focus is. The fill and border methods
    // both rely on this answer and must agree on it.
    return ((element.IsHighlighted() || element.IsDroppedDown()) && !element.IsDisabled()) || element.IsFocused();
}

// Fills and frames an edit in one go, which is why OnDrawRibbonButtonBorder skips edits. An active
// edit gets the window colour, a disabled one the bar face and an idle one the menu background.
// The answer is kNoColor on both paths, so no text colour is chosen here.
COLORREF XPFillRibbonEdit(CDC* pDC, const CZUVIRibbonEdit& edit, COLORREF clrMenuBkgnd)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CRect rect = edit.GetEditRect();
    COLORREF fill = g.windowColor;
    if (!XPRibbonActive(edit))
        fill = edit.IsDisabled() ? g.barFaceColor : clrMenuBkgnd;
    // On glass the fill and the outline go through the draw manager in one call and cover the
    // whole element. Otherwise only the edit rectangle is filled, and the frame goes round the
    // whole element afterwards, so that the fill can't cover it.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawRect(edit.GetRect(), fill, g.barShadowColor);
        return kNoColor;
    }
    pDC->FillSolidRect(rect, fill);
    pDC->Draw3dRect(edit.GetRect(), g.barShadowColor, g.barShadowColor);
    return kNoColor;
}
}  // namespace

// Tints a ribbon element by its state and answers the text colour to use, or kNoColor when it has
// none to ask for. The special cases come first and return early: main panel elements, palette
// icons in high contrast, and edits. What is left is handled as a plain element or as a button
// split into a command and a menu part.
COLORREF CZUVIVisualManagerXP::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return kNoColor;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIBaseRibbonElement& element = *pElement;
    const BOOL inMenuPanel = element.IsInMenuModePanel();
    const BOOL active = XPRibbonActive(element);
    CRect rect = element.GetRect();
    if (element.IsInMainPanel())
    {
        // In the main panel a checked but idle element gets no tint; only the active state is
        // filled.
        if (active)
            OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        // Disabled is tested before high contrast, so a disabled element keeps grey text even when
        // the focus has tinted it.
        if (element.IsDisabled())
            return g.grayTextColor;
        return g.IsHighContrastMode() && (active || element.IsChecked()) ? g.highlightTextColor : g.barTextColor;
    }
    if (element.IsPaletteIcon() && g.IsHighContrastMode())
        return CZUVIVisualManager::OnFillRibbonButton(pDC, pElement);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
        return XPFillRibbonEdit(pDC, *pEdit, m_clrMenuBkgnd);
    const BOOL checked = element.IsChecked();
    // Nothing to fill for an idle, unchecked element, nor for a checked one that is idle in a menu
    // mode panel. Past this point an unchecked element is active, and so is a checked one in a
    // menu mode panel; the branches below depend on that.
    if ((!checked && !active) || (checked && inMenuPanel && !active))
        return kNoColor;

    // An element in a group gives up one pixel on each side. OnDrawRibbonButtonBorder shrinks its
    // frame in the same way, so change both together.
    if (element.GetParentGroup() != nullptr)
        rect.DeflateRect(1, 1);
    // Despite its name this is the darker brush only while the element is pressed or dropped down
    // outside a menu mode panel. Otherwise it is the ordinary highlight.
    CBrush* pPressed =
        (element.IsPressed() || element.IsDroppedDown()) && !inMenuPanel ? &m_brHighlightDn : &m_brHighlight;
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    const CRect menuPart = pButton != nullptr ? pButton->GetMenuRect() : CRect();
    // The element is filled as one piece if it has no menu part, or if it is checked but idle. An
    // element that isn't a ribbon button has an empty menu part and so lands here too.
    if (menuPart.IsRectEmpty() || !active)
    {
        if (!checked || inMenuPanel)
            OnFillHighlightedArea(pDC, rect, pPressed, nullptr);
        else if (active)
            OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
        else
        {
            // Checked, idle and outside a menu mode panel: only the command part shows the checked
            // tint. If there is no such part, as with an element that isn't a ribbon button, the
            // whole rectangle takes it.
            const CRect command = pButton != nullptr ? pButton->GetCommandRect() : CRect();
            OnFillHighlightedArea(pDC, command.IsRectEmpty() ? rect : command, &m_brHighlightChecked, nullptr);
        }
    }
    else
    {
        // the part under the mouse takes the pressed tint; the other one a lighter tint
        const auto fillPart = [&](const CRect& part, BOOL bHot)
        {
            if (bHot)
            {
                OnFillHighlightedArea(pDC, part, pPressed, nullptr);
                return;
            }
            OnFillHighlightedArea(pDC, part, &m_brHighlight, nullptr);
            CZUVIDrawManager(*pDC).HighlightRect(part);
        };
        // pButton can't be null here, since a menu part that isn't empty came from it.
        fillPart(pButton->GetCommandRect(), pButton->IsCommandPartHighlighted());
        fillPart(menuPart, pButton->IsMenuPartHighlighted());
    }
    // In high contrast the text is chosen to stand out from the highlight colour. A checked, idle
    // button with a menu part is left out and gets kNoColor.
    if (g.IsHighContrastMode() && (active || (checked && menuPart.IsRectEmpty())))
        return CZUVIDrawManager::GetContrastColor(m_clrHighlight);
    return kNoColor;
}

// Draws the frame that belongs to the tint of OnFillRibbonButton, then the line between the
// command and menu parts. It repeats that method's tests for idle elements and for groups, so a
// changed rule there must be changed here as well.
void CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    // The cast may come before the null test because DYNAMIC_DOWNCAST answers null for a null
    // pointer.
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    if (pElement == nullptr || pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonEdit)) ||
        (pButton != nullptr && pButton->IsDefaultPanelButton()))
        return;
    const CZUVIBaseRibbonElement& element = *pElement;
    const BOOL inMenuPanel = element.IsInMenuModePanel();
    const BOOL active = XPRibbonActive(element);
    const BOOL checked = element.IsChecked();
    // The same test as in OnFillRibbonButton: an element that got no tint gets no frame.
    if ((checked && inMenuPanel && !active) || (!active && !checked))
        return;
    if (element.IsDisabled() && !element.IsFocused() && !checked)
        return;
    CRect rect = element.GetRect();
    const BOOL inGroup = element.GetParentGroup() != nullptr;
    if (inGroup)
        rect.DeflateRect(1, 1);
    COLORREF border = m_clrHighlightBorder;
    // The pressed border replaces the highlight border only if the theme has set one, and on glass
    // the highlight border is used in any case.
    if ((element.IsPressed() || element.IsDroppedDown()) && !inMenuPanel && m_clrPressedButtonBorder != kNoColor)
        border = m_clrPressedButtonBorder;
    DrawFrame(pDC, rect, ThemeDraw::OnGlass() ? m_clrHighlightBorder : border);

    CRect menuPart = pButton != nullptr ? pButton->GetMenuRect() : CRect();
    if (menuPart.IsRectEmpty())
        return;
    // The left side stays where it is, because a dividing line between parts that stand side by
    // side runs along it. The other three sides move in by a pixel to match the frame of a grouped
    // element.
    if (inGroup)
        menuPart.DeflateRect(0, 1, 1, 1);
    const CRect command = pButton->GetCommandRect();
    // The positions tell how the button is split. With the command part ending at 40 and the menu
    // part starting at 40 or 41, the menu lies below and the line runs across its top. If the menu
    // starts at 1 beside a command part that ends at 22, the line runs down its left side.
    if (menuPart.top >= command.bottom)
        ThemeDraw::DrawLine(pDC, menuPart.TopLeft(), CPoint(menuPart.right, menuPart.top), m_clrHighlightBorder);
    else
        ThemeDraw::DrawLine(pDC, menuPart.TopLeft(), CPoint(menuPart.left, menuPart.bottom - 1), m_clrHighlightBorder);
}

COLORREF CZUVIVisualManagerXP::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar*, CZUVIStatusBarPaneInfo* pPane)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // A null pane counts as not highlighted, so nothing is painted for it and it only gets a text
    // colour.
    const BOOL highlighted = pPane != nullptr && pPane->bHighlighted;
    if (highlighted)
    {
        CRect rect = pPane->rect;
        rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pPane->bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
        const COLORREF frame = g.IsHighContrastMode() ? g.barTextColor : m_clrHighlightBorder;
        pDC->Draw3dRect(rect, frame, frame);
    }
    // A text colour is forced only in high contrast; in other modes kNoColor is answered even for
    // a highlighted pane.
    if (!g.IsHighContrastMode())
        return kNoColor;
    return highlighted ? g.highlightTextColor : g.windowTextColor;
}

void CZUVIVisualManagerXP::OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton)
{
    const CZUVIRibbonCategoryScroll& button = ThemeDraw::StateOf(pScrollButton);
    CRect rect = button.GetRect();
    // The bottom row is left out of all that follows: the fill, the glyph and the frame.
    rect.bottom--;
    if (button.IsHighlighted())
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // In a right-to-left layout the two directions swap, so a horizontal left scroll button shows
    // the arrow to the right.
    const BOOL bLeft = ZUVIGlobalData.isRtlLayout ? !button.IsLeftScroll() : button.IsLeftScroll();
    int nGlyph = button.IsVertical() ? CZUVIMenuGlyphSet::ArrowDownLarge : CZUVIMenuGlyphSet::ArrowRightLarge;
    if (bLeft)
        nGlyph = button.IsVertical() ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowLeftLarge;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
    // The frame comes last, so neither the fill nor the glyph can cover it.
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}

COLORREF CZUVIVisualManagerXP::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect)
{
    CZUVIRibbonPanel& panel = ThemeDraw::StateOf(pPanel);
    // A main panel isn't framed like the others: its commands area is painted as ribbon area, and
    // the text colour comes from that call. The rect argument isn't used for it.
    if (const auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, &panel))
        return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());

    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF clrText = g.barTextColor;
    const CZUVIRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    // A collapsed panel whose default button has the focus is tinted like a button and takes the
    // matching text colour. This goes before the mouse highlight, which only changes the
    // brightness and keeps the bar's text colour.
    if (panel.IsCollapsed() && button.IsFocused())
    {
        OnFillHighlightedArea(pDC, rect, button.IsDroppedDown() ? &m_brHighlightDn : &m_brHighlight, nullptr);
        clrText = TextOnHighlight();
    }
    else if (panel.IsHighlighted())
    {
        CZUVIDrawManager(*pDC).HighlightRect(rect, 105);
    }
    pDC->Draw3dRect(rect, g.barHighlightColor, g.barHighlightColor);
    // The second frame is the first one moved a pixel up and left, which makes the edge look
    // etched. For a panel at (10, 10, 100, 80) the shadow frame is (9, 9, 99, 79), so it reaches
    // one pixel outside the given rectangle.
    rect.OffsetRect(-1, -1);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
    return clrText;
}

COLORREF CZUVIVisualManagerXP::OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem,
                                                            BOOL* pDarkText)
{
    // The output is optional, and it is set even if no part of the item is hot.
    if (pDarkText != nullptr)
        *pDarkText = TRUE;
    const CRect hot = HotRecentFilePart(ThemeDraw::StateOf(pRecentItem));
    if (!hot.IsRectEmpty())
        OnFillHighlightedArea(pDC, hot, &m_brHighlight, nullptr);
    return kNoColor;
}

void CZUVIVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem)
{
    const CRect hot = HotRecentFilePart(ThemeDraw::StateOf(pRecentItem));
    if (!hot.IsRectEmpty())
        DrawFrame(pDC, hot, m_clrHighlightBorder);
}

int CZUVIVisualManagerXP::OnDrawRibbonColorPaletteBox(CDC* pDC, CZUVIRibbonPaletteButton* pPaletteButton, CWnd* pWnd,
                                                      COLORREF clrValue, CRect rect, BOOL bTopEdge, BOOL bBottomEdge,
                                                      BOOL bHighlighted, BOOL bChecked)
{
    CRect colorRect = rect;
    // The colour leaves the side columns free for the grey lines. A box of 16 by 16 at the origin
    // shows its colour in (1, 0, 15, 16); when hot or checked that shrinks to (2, 2, 14, 14), so
    // that a rim of the highlight stays visible.
    colorRect.DeflateRect(1, 0);
    if (bHighlighted || bChecked)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        colorRect.DeflateRect(1, 2);
    }
    // kNoColor means a box without a colour: it still gets its highlight, lines and frame.
    if (clrValue != kNoColor)
        pDC->FillSolidRect(colorRect, clrValue);
    // The grey lines go over the colour, and the hot or checked frame goes over the lines. In the
    // other order the grey would cut through the frame.
    DrawPaletteBoxLines(pDC, rect, bTopEdge, bBottomEdge);
    OnDrawColorBox(pDC, pWnd, pPaletteButton, rect, bHighlighted, bChecked);
    return 0;
}

// Boxes inside a column share their top and bottom lines with their neighbours.
void CZUVIVisualManagerXP::DrawPaletteBoxLines(CDC* pDC, const CRect& rect, BOOL bTopEdge, BOOL bBottomEdge)
{
    if (bTopEdge && bBottomEdge)
    {
        pDC->Draw3dRect(rect, kPaletteBoxLine, kPaletteBoxLine);
        return;
    }
    // The sides are drawn for each box. A box in the middle of a column gets nothing more, the
    // first one adds its top line and the last one its bottom line.
    pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), kPaletteBoxLine);
    pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), kPaletteBoxLine);
    if (bTopEdge)
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, kPaletteBoxLine);
    if (bBottomEdge)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, kPaletteBoxLine);
}

// High contrast shows the hot button's chevron in the highlight's text colour.
int CZUVIVisualManagerXP::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                          BOOL bMinimised)
{
    const CZUVIRibbonMinimizeButton& button = ThemeDraw::StateOf(pMinimizeButton);
    // The base class draws the image unless the button is hot in high contrast; both conditions
    // are needed for the special colour below.
    if (!button.IsHighlighted() || !ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::OnDrawRibbonMinimizeButtonImage(pDC, pMinimizeButton, bMinimised);
    const int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.highlightTextColor, TRUE);
    return CZUVIMenuGlyphSet::Draw(pDC, bMinimised ? CZUVIMenuGlyphSet::ChevronDown : CZUVIMenuGlyphSet::ChevronUp,
                                   button.GetRect(), nVariant);
}
