// The Scenic theme's ribbon buttons: plain, split, grouped and collapsed-panel buttons, edits, the
// application button with its optional tint, launchers, recent files, palette icons, status panes
// and the zoom buttons, each a row of a skin renderer picked by the element's state.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"

namespace
{
// The skin's application button is drawn in this blue; a tint replaces it.
constexpr COLORREF kMainButtonTintSource = RGB(0, 0, 192);
}  // namespace

// Boils the element's flags down to the state that the row pickers share. The steps run in a fixed
// order, because the later ones overwrite what the earlier ones set: the default-item case first,
// then the open case, then the menu case.
CZUVIVisualManagerScenic::RibbonButtonState CZUVIVisualManagerScenic::GetRibbonButtonState(
    CZUVIBaseRibbonElement& element)
{
    RibbonButtonState state{};
    BOOL bInMenu = element.IsInMenuModePanel();
    state.bFocused = element.IsFocused();
    // A disabled element that has a menu or holds the focus does not count as off, so it can still
    // reach the hot, pressed and open rows.
    state.bOff = element.IsDisabled() && !element.HasMenu() && !state.bFocused;
    state.bOn = element.IsChecked();
    state.bHot = element.IsHighlighted() || state.bFocused;
    // A checked main-panel element with a default sub-item is treated as if it stood outside a
    // menu. Clearing bInMenu lets its pressed and open flags through and keeps bOn from being
    // erased at the end, while dropping bHot lets the checked look win.
    if (element.IsInMainPanel() && !state.bOff && !element.IsQATCopy() && element.GetDefaultSubItem() != nullptr &&
        state.bOn)
    {
        bInMenu = FALSE;
        state.bHot = FALSE;
    }
    state.bDown = element.IsPressed() && !bInMenu;
    state.bOpen = element.IsDroppedDown() && !bInMenu;
    // An open element shows as checked, not as pressed or hot. One that is pressed, hot and
    // dropped down outside a menu ends with bOpen and bOn TRUE and with bDown and bHot FALSE.
    if (state.bOpen)
    {
        state.bOn = TRUE;
        state.bDown = FALSE;
        state.bHot = FALSE;
    }
    // Inside a menu the checked state is not shown by the button background, except for palette
    // icons, which keep it.
    if (bInMenu && !element.IsPaletteIcon())
        state.bOn = FALSE;
    return state;
}

// The array holds normal text at 0, highlighted at 1 and disabled at 2. bDrawn tells whether a
// skin row lies under the text; a disabled element gets the colour at 2 either way.
COLORREF CZUVIVisualManagerScenic::RibbonButtonText(const CZUVIBaseRibbonElement& element, BOOL bDrawn) const
{
    if (bDrawn && !element.IsDisabled())
        return m_clrRibbonBtnText[1];
    return element.IsDisabled() ? m_clrRibbonBtnText[2] : m_clrRibbonBtnText[0];
}

// Sends the element to the first fitting painter and returns its text colour, or kNoColor when no
// particular colour is asked for. The order matters: grouped and collapsed-panel buttons are
// handled before the idle test because they are painted even at rest.
COLORREF CZUVIVisualManagerScenic::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CZUVIVisualManagerXP::OnFillRibbonButton(pDC, pElement);
    CZUVIBaseRibbonElement& element = *pElement;
    const RibbonButtonState state = GetRibbonButtonState(element);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
    {
        // Off beats checked and hot. A disabled edit with no menu and no focus takes colour 1, but
        // with the focus it is hot instead of off and takes colour 2.
        const COLORREF clrFill = state.bOff                ? m_clrRibbonEdit[1]
                                 : state.bOn || state.bHot ? m_clrRibbonEdit[2]
                                                           : m_clrRibbonEdit[0];
        CZUVIDrawManager(*pDC).DrawRect(CZUVIRibbonButtonSkin::EditBox(*pEdit), clrFill, kNoColor);
        return kNoColor;
    }
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    // A non-empty menu rectangle is what makes a button split. The null test is part of the flag,
    // so the branches that test bSplit may dereference pButton.
    const BOOL bSplit = pButton != nullptr && !pButton->GetMenuRect().IsRectEmpty();
    if (element.GetLocationInGroup() != CZUVIBaseRibbonElement::GroupLocationNone)
        return bSplit ? FillGroupSplitButton(pDC, *pButton, state) : FillGroupButton(pDC, element, state);
    // Copies on the quick access toolbar or in a command list skip this branch and go on to the
    // idle, split and plain cases.
    if (pButton != nullptr && pButton->IsDefaultPanelButton() && !element.IsQATCopy() && !element.IsCommandListItem())
        return FillCollapsedPanelButton(pDC, *pButton, state);
    // Off and idle elements paint nothing and only yield a text colour, so the two painters below
    // are reached with at least one active flag set.
    if (state.bOff || !(state.bDown || state.bOn || state.bHot || state.bOpen))
        return RibbonButtonText(element, FALSE);
    if (bSplit)
        return FillSplitButton(pDC, *pButton, state);
    return FillPlainButton(pDC, element, state);
}

// Paints the command half and the menu half separately, each with its own row, so that one half
// can be lit without the other.
COLORREF CZUVIVisualManagerScenic::FillGroupSplitButton(CDC* pDC, CZUVIRibbonButton& button,
                                                        const RibbonButtonState& state)
{
    const auto rows = CZUVIRibbonButtonSkin::GroupSplitRows(
        state, button.IsChecked(), button.IsCommandPartHighlighted(), button.IsMenuPartHighlighted());
    const auto parts = CZUVIRibbonButtonSkin::GroupSplitParts(button.GetLocationInGroup());
    // The cache table has the layout of m_rndRibbonBtnGroupMenu: position in the group first, then
    // command or menu. The two must stay in step so that a strip keeps its own cache. A menu part
    // of 2, for example, pairs strip [2][1] with CacheGroupMenuLastMenu. Both part indices must
    // lie in 0 to 2.
    const int kCaches[3][2] = {{CacheGroupMenuFirstCommand, CacheGroupMenuFirstMenu},
                               {CacheGroupMenuMiddleCommand, CacheGroupMenuMiddleMenu},
                               {CacheGroupMenuLastCommand, CacheGroupMenuLastMenu}};
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroupMenu[parts.nCommand][0],
                                            m_cacheRibbon[kCaches[parts.nCommand][0]], button.GetCommandRect(),
                                            rows.nCommand, FALSE);
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroupMenu[parts.nMenu][1],
                                            m_cacheRibbon[kCaches[parts.nMenu][1]], button.GetMenuRect(), rows.nMenu,
                                            FALSE);
    return kNoColor;
}

// Grouped buttons have a background in every state, so the text colour is asked for as drawn: an
// enabled button at rest already gets the highlighted text colour, unlike a plain one.
COLORREF CZUVIVisualManagerScenic::FillGroupButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                   const RibbonButtonState& state)
{
    const int nStrip = CZUVIRibbonButtonSkin::GroupStrip(element.GetLocationInGroup());
    // The cache slot is found by adding the strip index, so the slots from CacheGroupSingle on
    // must follow the order of m_rndRibbonBtnGroup. Strip 2 uses CacheGroupSingle + 2.
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroup[nStrip], m_cacheRibbon[CacheGroupSingle + nStrip],
                                            element.GetRect(), CZUVIRibbonButtonSkin::GroupRow(state), FALSE);
    return RibbonButtonText(element, TRUE);
}

COLORREF CZUVIVisualManagerScenic::FillCollapsedPanelButton(CDC* pDC, CZUVIRibbonButton& button,
                                                            const RibbonButtonState& state)
{
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnDefault;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CacheDefaultButton];
    // A context category with its own image replaces the renderer and the cache together, since
    // cached rows belong to one strip. With no context style, or no image in it, the common pair
    // stays.
    if (RibbonContextCategoryStyle* pContext = ContextStyleOf(button.GetParentCategory());
        pContext != nullptr && HasImage(pContext->m_rndBtnDefault))
    {
        pRenderer = &pContext->m_rndBtnDefault;
        pCache = &pContext->m_cacheBtnDefault;
    }
    // The row depends on the image count of the renderer just chosen, so this must follow the
    // context choice. The raw dropped-down flag is passed as well because state.bOpen is cleared
    // inside a menu.
    const int nRow =
        CZUVIRibbonButtonSkin::CollapsedPanelRow(state, button.IsDroppedDown(), pRenderer->GetImageCount());
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pRenderer, *pCache, button.GetRect(), nRow, TRUE);
    return ZUVIGlobalData.buttonTextColor;
}

COLORREF CZUVIVisualManagerScenic::FillSplitButton(CDC* pDC, CZUVIRibbonButton& button, const RibbonButtonState& state)
{
    const auto rows = CZUVIRibbonButtonSkin::SplitButtonRows(state, button.IsCommandPartHighlighted(),
                                                             button.IsMenuPartHighlighted());
    // The layout is read from the rectangles. With a command part ending at 40, a menu part
    // starting at 40 is stacked and takes pair 1; one starting at 0 lies beside it and takes pair
    // 0.
    const BOOL bVertical = button.GetMenuRect().top >= button.GetCommandRect().bottom;
    CZUVIControlRenderer* pPair = m_rndRibbonBtnMenu[bVertical ? 1 : 0];
    // Within a pair, index 0 is the command half and index 1 the menu half, as the style reader
    // loads them.
    CZUVIRibbonButtonSkin::DrawRowIfAny(pDC, pPair[0], button.GetCommandRect(), rows.nCommand);
    CZUVIRibbonButtonSkin::DrawRowIfAny(pDC, pPair[1], button.GetMenuRect(), rows.nMenu);
    return kNoColor;
}

COLORREF CZUVIVisualManagerScenic::FillPlainButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                   const RibbonButtonState& state)
{
    const int nRow = CZUVIRibbonButtonSkin::PlainRow(state);
    // The element's rectangle decides which of the two strips, BUTTON_NORMAL_S or BUTTON_NORMAL_B,
    // supplies the row.
    CZUVIRibbonButtonSkin::DrawRowIfAny(
        pDC, CZUVIRibbonButtonSkin::PlainStrip(m_rndRibbonBtnNormal[0], m_rndRibbonBtnNormal[1], element.GetRect()),
        element.GetRect(), nRow);
    // Without a row the text lies on the bare ribbon background, so it keeps the normal colour
    // instead of the highlighted one.
    return RibbonButtonText(element, nRow != CZUVIRibbonButtonSkin::kNoRow);
}

// Adds a frame to edits only. While the style is in force other elements get no separate border;
// without rich colour, or without the style, the base theme decides.
void CZUVIVisualManagerScenic::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement);
    if (pEdit == nullptr)
    {
        if (!IsStyleInForce())
            CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    // The indices follow the tag order of the style's EDIT section: 4 normal, 5 disabled, 6
    // highlighted, 7 pressed, with 7 passed before 6. Without the style the same frame is drawn
    // from the theme's general colours, and both active states share one.
    const COLORREF clrBorder =
        IsStyleInForce() ? CZUVIRibbonButtonSkin::EditBorder(*pEdit, m_clrRibbonEdit[4], m_clrRibbonEdit[5],
                                                             m_clrRibbonEdit[7], m_clrRibbonEdit[6])
                         : CZUVIRibbonButtonSkin::EditBorder(*pEdit, m_clrSeparator, ZUVIGlobalData.barShadowColor,
                                                             m_clrHighlightBorder, m_clrHighlightBorder);
    CZUVIRibbonButtonSkin::DrawEditFrame(pDC, *pEdit, clrBorder);
}

COLORREF CZUVIVisualManagerScenic::OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem,
                                                                BOOL* pDarkText)
{
    CZUVIRibbonButton* pButton = pRecentItem;
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManagerXP::OnFillRibbonRecentFileButton(pDC, pRecentItem, pDarkText);
    // The flag is an optional output, so a caller may pass null for it.
    if (pDarkText != nullptr)
        *pDarkText = TRUE;
    CZUVIRibbonButtonSkin::FillRecentFileButton(pDC, m_rndRibbonBtnNormal[0], *pButton);
    return kNoColor;
}

void CZUVIVisualManagerScenic::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem)
{
    // With the style in force the item gets its background and no border.
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(pDC, pRecentItem);
}

// Draws a panel that has collapsed into one button, in three ways: flat Windows 8 colours, the
// skin, or the base theme. Both of the ways handled here finish with
// OnDrawRibbonDefaultPaneButtonContext, so its output lands on top.
void CZUVIVisualManagerScenic::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    if (pPanelButton == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    CZUVIRibbonButton& button = *pPanelButton;
    const BOOL bOnQAT = button.IsQATCopy() || button.IsCommandListItem();
    const CRect rect = button.GetRect();
    // This test comes before IsStyleInForce because the flat look needs no skin images. Toolbar
    // and command-list copies, and high contrast, go on to the checks below.
    if (GetEffectiveStyle() == StyleWindows8 && !bOnQAT && !ZUVIGlobalData.IsHighContrastMode())
    {
        // Pressed or open beats hot, so an open button under the pointer keeps the pressed brush.
        if (button.IsPressed() || button.IsDroppedDown())
            pDC->FillRect(rect, &m_brHighlightDn);
        else if (button.IsHighlighted() || button.IsFocused())
            pDC->FillSolidRect(rect, RGB(255, 255, 255));
        else
            pDC->FillRect(rect, &m_brHighlight);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
        OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
        return;
    }
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    // The background must go down before the icon frame. The returned text colour is not needed
    // here.
    OnFillRibbonButton(pDC, pPanelButton);
    if (bOnQAT)
    {
        if (HasImage(m_rndRibbonBtnDefaultQAT))
            m_rndRibbonBtnDefaultQAT.Draw(pDC, rect, CZUVIRibbonButtonSkin::QuickAccessPanelRow(button));
    }
    else if (HasImage(m_rndRibbonBtnDefaultIcon))
        m_rndRibbonBtnDefaultIcon.Draw(pDC, CZUVIRibbonButtonSkin::CollapsedPanelIconFrame(button), 0);
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
}

void CZUVIVisualManagerScenic::OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton,
                                                        CZUVIRibbonPanel* pPanel)
{
    if (!IsStyleInForce() || pLaunchButton == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonLaunchButton(pDC, pLaunchButton, pPanel);
        return;
    }
    const CZUVIRibbonLaunchButton& button = *pLaunchButton;
    CRect rect = button.GetRect();
    // The skin is drawn one pixel short of the right and bottom edges, so a rectangle 16 wide is
    // painted 15 wide.
    rect.right--;
    rect.bottom--;
    const int nRow = CZUVIRibbonButtonSkin::LaunchRow(button, m_imgRibbonBtnLaunchIcon.GetCount());
    if (HasImage(m_rndRibbonBtnLaunch))
        m_rndRibbonBtnLaunch.Draw(pDC, rect, nRow);
    // This also covers an empty glyph list: with a count of 0 even row 0 is out of range, and only
    // the background is left.
    if (nRow >= m_imgRibbonBtnLaunchIcon.GetCount())
        return;
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    // A glyph read for the screen's scale is already that large.
    if (scale == 1.0 || m_imgRibbonBtnLaunchIcon.GetScale() == scale)
    {
        m_imgRibbonBtnLaunchIcon.Draw(pDC, rect, nRow, 1, 1);
        return;
    }
    const CSize image = m_imgRibbonBtnLaunchIcon.GetImageSize();
    // Adding 0.5 before the cast rounds to the nearest pixel: a side of 7 at scale 1.5 gives 10.5,
    // then 11, where a bare cast would give 10.
    const CSize scaled(int(image.cx * scale + 0.5), int(image.cy * scale + 0.5));
    // Centres the scaled glyph. In a rectangle 21 wide, a glyph 11 wide starts 5 pixels in; a
    // glyph larger than the rectangle gets a negative offset and sticks out on both sides.
    const CPoint topLeft(rect.left + (rect.Width() - scaled.cx) / 2, rect.top + (rect.Height() - scaled.cy) / 2);
    m_imgRibbonBtnLaunchIcon.Draw(pDC, CRect(topLeft, scaled), nRow, 3, 3);
}

// High contrast is tested first, then the Windows 8 style, then the skin, so the earlier cases
// work without any skin image.
void CZUVIVisualManagerScenic::OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton)
{
    if (pAppButton == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    const CZUVIRibbonMainButton& button = *pAppButton;
    if (ZUVIGlobalData.isHighContrastBlack || ZUVIGlobalData.isHighContrastWhite)
    {
        pDC->FillSolidRect(button.GetRect(), ZUVIGlobalData.windowColor);
        return;
    }
    const BOOL bDown = button.IsPressed() || button.IsDroppedDown();
    // An open button counts as both down and hot, so it shows the pressed look even when the
    // pointer is elsewhere.
    const BOOL bHot = button.IsHighlighted() || button.IsFocused() || button.IsDroppedDown();
    if (GetEffectiveStyle() == StyleWindows8)
    {
        const COLORREF clrBase = ZUVIGlobalData.highlightColor;
        const COLORREF clrFill = bDown  ? CZUVIDrawManager::ColorMakeDarker(clrBase, 0.1)
                                 : bHot ? CZUVIDrawManager::ColorMakeLighter(clrBase, 0.1)
                                        : clrBase;
        CRect rect = button.GetRect();
        // The top two pixels are left unpainted, so whatever was drawn behind them shows.
        rect.top += 2;
        pDC->FillSolidRect(rect, clrFill);
        return;
    }
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    // The strip's rows are normal, hot, pressed and disabled, from 0 to 3. An enabled button that
    // is pressed but not hot, focused or open stays on row 0.
    int nRow = button.IsDisabled() ? 3 : 0;
    if (bDown && bHot)
        nRow = 2;
    else if (bHot && !bDown)
        nRow = 1;
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnMain;
    // An option of -1 means no tint, and a disabled button keeps the untinted strip.
    if (m_nThemeOption != -1 && !button.IsDisabled())
    {
        // The tinted copy is built on first use and then reused, so the recolouring is not
        // repeated at each paint. The mask keeps the three colour bytes of the option: 0x01FF8000
        // becomes 0x00FF8000.
        if (!HasImage(m_rndRibbonBtnMainColored) && m_rndRibbonBtnMain.CopyTo(m_rndRibbonBtnMainColored))
            m_rndRibbonBtnMainColored.GetImages().MapColor(kMainButtonTintSource,
                                                           COLORREF(m_nThemeOption) & 0x00FFFFFF);
        // If the copy could not be made, the button falls back to the untinted strip.
        if (HasImage(m_rndRibbonBtnMainColored))
            pRenderer = &m_rndRibbonBtnMainColored;
    }
    pRenderer->Draw(pDC, button.GetRect(), nRow);
}

// The cached copy has to be dropped here because drawing builds one only when none exists;
// otherwise the earlier tint would stay.
void CZUVIVisualManagerScenic::SetThemeOption(int nValue)
{
    CZUVIWinXPVisualManager::SetThemeOption(nValue);
    // The tinted copy is made again with the new colour when the button is next drawn.
    m_rndRibbonBtnMainColored.CleanUp();
}

void CZUVIVisualManagerScenic::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    // The cast gives null for a null pointer as well as for another class, so both cases go to the
    // base theme.
    auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pButton);
    if (!IsStyleInForce() || pIcon == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonPaletteIconButton(pDC, pButton);
        return;
    }
    CZUVIRibbonButtonSkin::DrawPaletteIcon(pDC, m_rndRibbonBtnPalette, *pIcon);
}

void CZUVIVisualManagerScenic::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    // The rectangle is passed by value, so trimming 5 pixels from the right does not affect the
    // caller. Colours 0 and 4 are the fill and border of an edit at rest, which makes the palette
    // match the edits beside it.
    rect.right -= 5;
    CZUVIDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit[0], m_clrRibbonEdit[4]);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                             CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsStyleInForce() || pPane == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    const BOOL bHot = pPane->bHighlighted;
    // A pane that is neither hot nor checked has no background.
    if (!bHot && !pPane->bChecked)
        return kNoColor;
    CRect rect = pPane->rect;
    rect.DeflateRect(1, 1);
    // Row 1 is for a pane that is hot and pressed, or checked with neither flag set. Hot alone
    // gives row 0, even on a checked pane, and so does a checked pane that is pressed but not hot.
    const int nRow = pPane->bPressed ? (bHot ? 1 : 0) : pPane->bChecked && !bHot ? 1 : 0;
    m_rndRibbonBtnStatusPane.Draw(pDC, rect, nRow);
    return kNoColor;
}

void CZUVIVisualManagerScenic::OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus,
                                                      BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawSliderZoomButton(pDC, pSlider, rect, bMinus, bHighlighted, bPressed, bDisabled);
        return;
    }
    // Index 0 is the plus button and 1 the minus button, the order in which the style reader fills
    // the array.
    m_rndRibbonSliderBtn[bMinus ? 1 : 0].FillInteriorEx(
        pDC, rect, 1, 1, CZUVIRibbonButtonSkin::PushRow(bHighlighted, bPressed, bDisabled));
}

// Takes its colours from the category tab text, not from the button text used for galleries.
// Without the style only the disabled state has a colour; kNoColor leaves the choice to the
// caller.
COLORREF CZUVIVisualManagerScenic::GetRibbonButtonTextColor(BOOL bDisabled)
{
    if (!IsStyleInForce())
        return bDisabled ? GetDisabledTextColor() : kNoColor;
    return bDisabled ? m_clrRibbonCategoryText[2] : m_clrRibbonCategoryText[0];
}

COLORREF CZUVIVisualManagerScenic::GetRibbonGalleryTextColor(BOOL bDisabled)
{
    if (!IsStyleInForce())
        return bDisabled ? GetDisabledTextColor() : kNoColor;
    return bDisabled ? m_clrRibbonBtnText[2] : m_clrRibbonBtnText[0];
}
