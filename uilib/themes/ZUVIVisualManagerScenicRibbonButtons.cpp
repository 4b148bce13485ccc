// The Scenic theme's ribbon buttons: plain, split, grouped and collapsed-panel buttons, edits, the
// application button with its optional tint, launchers, recent files, palette icons, status panes
// and the zoom buttons, each a row of a skin renderer picked by the element's state.

#include "uilib/themes/ZUVIVisualManagerScenic.h"

#include "uilib/bars/ZUVIStatusBar.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIThemeDrawing.h"
#include "uilib/ribbon/ZUVIRecentFileButton.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonEdit.h"
#include "uilib/ribbon/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/ZUVIRibbonPaletteIcon.h"

namespace
{
// Tells DrawRowIfAny to paint nothing. It can't be 0, because row 0 is a real image, the hot look
// of a plain button.
constexpr int kNotDrawn = -1;
// The skin's application button is drawn in this blue; a tint replaces it.
constexpr COLORREF kMainButtonTintSource = RGB(0, 0, 192);

// The renderer index of a button's place in a buttons group: single, first, middle, last.
int GroupIndex(int nLocation)
{
    // The result indexes the renderers of FillGroupButton and is also its offset from
    // CacheGroupSingle, so those cache slots must follow one another in this same order.
    switch (nLocation)
    {
    case CZUVIBaseRibbonElement::GroupLocationFirst:
        return 1;
    case CZUVIBaseRibbonElement::GroupLocationLast:
        return 3;
    case CZUVIBaseRibbonElement::GroupLocationSingle:
        return 0;
    default:
        return 2;
    }
}

// Lets the fill methods settle a row first and leave a part unpainted by keeping kNotDrawn.
void DrawRowIfAny(CDC* pDC, CZUVIControlRenderer& renderer, const CRect& rect, int nRow)
{
    if (nRow != kNotDrawn)
        renderer.Draw(pDC, rect, nRow);
}

// Row of a zoom or palette button: disabled 3; pressed 2 while hot, else 0; hot 1.
int PushRow(BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    // Disabled is tested first, so a disabled button ignores leftover hot or pressed flags.
    if (bDisabled)
        return 3;
    // Dragging the pointer off a held button returns it to the normal row until the pointer comes
    // back.
    if (bPressed)
        return bHot ? 2 : 0;
    return bHot ? 1 : 0;
}
}  // namespace

// Reduces the element's flags to the one state that the Fill methods share. The steps depend on
// their order: the main-panel exception changes bInMenu, which then decides whether pressed, open
// and checked count at all.
CZUVIVisualManagerScenic::RibbonButtonState CZUVIVisualManagerScenic::GetRibbonButtonState(
    CZUVIBaseRibbonElement& element)
{
    RibbonButtonState state{};
    BOOL bInMenu = element.IsInMenuModePanel();
    state.bFocused = element.IsFocused();
    // A disabled element that has a menu or the focus is not off, so it can still show hot and
    // open rows. Its text keeps the disabled colour, since RibbonButtonText asks the element
    // itself.
    state.bOff = element.IsDisabled() && !element.HasMenu() && !state.bFocused;
    state.bOn = element.IsChecked();
    state.bHot = element.IsHighlighted() || state.bFocused;
    // A checked main-panel button with a default sub-item is handled as if outside a menu. It
    // therefore keeps its checked look below, and clearing bHot stops the hot row from replacing
    // it.
    if (element.IsInMainPanel() && !state.bOff && !element.IsQATCopy() && element.GetDefaultSubItem() != nullptr &&
        state.bOn)
    {
        bInMenu = FALSE;
        state.bHot = FALSE;
    }
    state.bDown = element.IsPressed() && !bInMenu;
    state.bOpen = element.IsDroppedDown() && !bInMenu;
    // Open is shown as checked, not as hot or pressed. A plain button with its menu down thus ends
    // at row 2 in FillPlainButton.
    if (state.bOpen)
    {
        state.bOn = TRUE;
        state.bDown = FALSE;
        state.bHot = FALSE;
    }
    // In a menu-mode panel only palette icons keep the checked row; other elements show just the
    // hot one.
    if (bInMenu && !element.IsPaletteIcon())
        state.bOn = FALSE;
    return state;
}

// bDrawn says that an image lies under the text, which selects entry 1. A disabled element gets
// entry 2 either way.
COLORREF CZUVIVisualManagerScenic::RibbonButtonText(const CZUVIBaseRibbonElement& element, BOOL bDrawn) const
{
    if (bDrawn && !element.IsDisabled())
        return m_clrRibbonBtnText[1];
    return element.IsDisabled() ? m_clrRibbonBtnText[2] : m_clrRibbonBtnText[0];
}

// Works out the state once, then hands the element to the first method that fits. The tests run
// from special to general: edit, group member, collapsed panel, idle, split, plain.
COLORREF CZUVIVisualManagerScenic::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CZUVIVisualManagerXP::OnFillRibbonButton(pDC, pElement);
    CZUVIBaseRibbonElement& element = *pElement;
    const RibbonButtonState state = GetRibbonButtonState(element);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
    {
        CRect rect = pEdit->GetRect();
        // The fill starts at the edit field, so whatever lies to its left within the element stays
        // unpainted.
        rect.left = pEdit->GetEditRect().left;
        const COLORREF clrFill = state.bOff                ? m_clrRibbonEdit[1]
                                 : state.bOn || state.bHot ? m_clrRibbonEdit[2]
                                                           : m_clrRibbonEdit[0];
        CZUVIDrawManager(*pDC).DrawRect(rect, clrFill, kNoColor);
        return kNoColor;
    }
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    // A button counts as split when it has a menu rectangle of its own.
    const BOOL bSplit = pButton != nullptr && !pButton->GetMenuRect().IsRectEmpty();
    // Group members are handled before the idle test below, because they paint row 0 even at rest;
    // otherwise the group would show gaps.
    if (element.GetLocationInGroup() != CZUVIBaseRibbonElement::GroupLocationNone)
        return bSplit ? FillGroupSplitButton(pDC, *pButton, state) : FillGroupButton(pDC, element, state);
    // Copies on the quick access toolbar and in command lists are left out, so they take the
    // ordinary button path.
    if (pButton != nullptr && pButton->IsDefaultPanelButton() && !element.IsQATCopy() && !element.IsCommandListItem())
        return FillCollapsedPanelButton(pDC, *pButton, state);
    // An idle or off button has no background image, so only its text colour is returned.
    if (state.bOff || !(state.bDown || state.bOn || state.bHot || state.bOpen))
        return RibbonButtonText(element, FALSE);
    if (bSplit)
        return FillSplitButton(pDC, *pButton, state);
    return FillPlainButton(pDC, element, state);
}

// Paints the command half and the menu half separately, each with its own row and its own position
// in the group. The rows are set in rising priority: checked, focused, part under the pointer,
// pressed command.
COLORREF CZUVIVisualManagerScenic::FillGroupSplitButton(CDC* pDC, CZUVIRibbonButton& button,
                                                        const RibbonButtonState& state)
{
    const BOOL bCommandHot = button.IsCommandPartHighlighted();
    const BOOL bMenuHot = button.IsMenuPartHighlighted();
    int nCommand = 0;
    int nMenu = 0;
    if (state.bOff)
    {
        nCommand = state.bOn ? 5 : 0;
        nMenu = state.bOn ? 4 : 0;
    }
    else if (state.bOpen)
    {
        // This asks the button itself, because GetRibbonButtonState sets bOn for every open button
        // and would hide whether it is really checked.
        nCommand = button.IsChecked() ? 3 : 6;
        nMenu = 3;
    }
    else
    {
        nCommand = state.bOn ? 3 : 0;
        nMenu = state.bOn && state.bHot ? 5 : 0;
        // Focus rows are only a starting point; a highlighted part replaces them below.
        if (state.bFocused)
        {
            nCommand = 6;
            nMenu = 5;
        }
        // The part under the pointer gets its hot row and the other half a matching one. Unchecked
        // with the pointer on the menu gives command 6 and menu 1; checked with the pointer on the
        // command gives 4 and 5.
        if (bCommandHot || bMenuHot)
        {
            nCommand = state.bOn ? (bCommandHot ? 4 : 3) : (bCommandHot ? 1 : 6);
            nMenu = bMenuHot ? 1 : 5;
        }
        if (state.bDown && bCommandHot)
            nCommand = 2;
    }
    // A single button pairs the first command part with the last menu part.
    int nCommandPart = 1;
    // The middle position is the starting value, so the switch has to name only the other places.
    int nMenuPart = 1;
    switch (button.GetLocationInGroup())
    {
    case CZUVIBaseRibbonElement::GroupLocationSingle:
        nCommandPart = 0;
        nMenuPart = 2;
        break;
    case CZUVIBaseRibbonElement::GroupLocationFirst:
        nCommandPart = nMenuPart = 0;
        break;
    case CZUVIBaseRibbonElement::GroupLocationLast:
        nCommandPart = nMenuPart = 2;
        break;
    default:
        break;
    }
    // Indexed like the renderers, by position and then command or menu. Both lookups must use the
    // same indices, or a cached bitmap of one renderer would be drawn for another. A single button
    // uses CacheGroupMenuFirstCommand and CacheGroupMenuLastMenu.
    const int kCaches[3][2] = {{CacheGroupMenuFirstCommand, CacheGroupMenuFirstMenu},
                               {CacheGroupMenuMiddleCommand, CacheGroupMenuMiddleMenu},
                               {CacheGroupMenuLastCommand, CacheGroupMenuLastMenu}};
    DrawCached(pDC, m_rndRibbonBtnGroupMenu[nCommandPart][0], m_cacheRibbon[kCaches[nCommandPart][0]],
               button.GetCommandRect(), nCommand);
    DrawCached(pDC, m_rndRibbonBtnGroupMenu[nMenuPart][1], m_cacheRibbon[kCaches[nMenuPart][1]], button.GetMenuRect(),
               nMenu);
    return kNoColor;
}

COLORREF CZUVIVisualManagerScenic::FillGroupButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                   const RibbonButtonState& state)
{
    const int nIndex = GroupIndex(element.GetLocationInGroup());
    // Off overrides everything, so a checked button that is off still shows row 0. Otherwise a
    // checked button gives 3, or 4 when hot, and any button held under the pointer gives 2.
    int nRow = state.bOn ? 3 : 0;
    if (state.bOff)
        nRow = 0;
    else if (state.bDown && state.bHot)
        nRow = 2;
    else if (state.bHot)
        nRow = state.bOn ? 4 : 1;
    DrawCached(pDC, m_rndRibbonBtnGroup[nIndex], m_cacheRibbon[CacheGroupSingle + nIndex], element.GetRect(), nRow);
    // A group button has an image in every state, hence TRUE.
    return RibbonButtonText(element, TRUE);
}

COLORREF CZUVIVisualManagerScenic::FillCollapsedPanelButton(CDC* pDC, CZUVIRibbonButton& button,
                                                            const RibbonButtonState& state)
{
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnDefault;
    CZUVIBitmapCache* pCache = &m_cacheRibbon[CacheDefaultButton];
    // A context category with its own image replaces both renderer and cache. They must change
    // together, since the cache holds bitmaps made from that renderer.
    if (RibbonContextCategoryStyle* pContext = ContextStyleOf(button.GetParentCategory());
        pContext != nullptr && HasImage(pContext->m_rndBtnDefault))
    {
        pRenderer = &pContext->m_rndBtnDefault;
        pCache = &pContext->m_cacheBtnDefault;
    }
    // An open button arrives here checked but neither hot nor pressed, so it gets row 2. Pressed
    // with the pointer elsewhere gives row 0.
    int nRow = state.bDown ? (state.bHot ? 2 : 0) : state.bHot ? 1 : state.bOn ? 2 : 0;
    // Row 3 exists only in skins with more than three images. Without it a focused button keeps
    // the row found above, normally 1, as focus also counts as hot.
    if (state.bFocused && !button.IsDroppedDown() && pRenderer->GetImageCount() > 3)
        nRow = 3;
    DrawCachedY(pDC, *pRenderer, *pCache, button.GetRect(), nRow);
    return ZUVIGlobalData.buttonTextColor;
}

// Reached only when some state is set. Both halves start as not drawn, and each later test
// replaces the rows of the one before it, so the order of the tests is the priority.
COLORREF CZUVIVisualManagerScenic::FillSplitButton(CDC* pDC, CZUVIRibbonButton& button, const RibbonButtonState& state)
{
    const BOOL bCommandHot = button.IsCommandPartHighlighted();
    const BOOL bMenuHot = button.IsMenuPartHighlighted();
    int nCommand = kNotDrawn;
    int nMenu = kNotDrawn;
    if (state.bOpen)
    {
        nCommand = 5;
        nMenu = 2;
    }
    else
    {
        if (state.bFocused)
        {
            nCommand = 5;
            nMenu = 4;
        }
        if (state.bOn)
            nCommand = nMenu = 2;
        // A highlighted part overrides the checked and focus rows for both halves. Unchecked, the
        // pointer on the command gives command 0 and menu 4; on the menu it gives command 5 and
        // menu 0.
        if (bCommandHot || bMenuHot)
        {
            nMenu = 4;
            if (state.bDown && bCommandHot)
                nCommand = 1;
            else if (bMenuHot)
            {
                nCommand = state.bOn ? 3 : 5;
                if (!state.bDown)
                    nMenu = 0;
            }
            else
                nCommand = state.bOn ? 3 : 0;
        }
    }
    // The menu lies either below the command or beside it, and each layout has its own pair of
    // renderers: entry 0 for the command, entry 1 for the menu.
    const BOOL bVertical = button.GetMenuRect().top >= button.GetCommandRect().bottom;
    CZUVIControlRenderer* pPair = m_rndRibbonBtnMenu[bVertical ? 1 : 0];
    DrawRowIfAny(pDC, pPair[0], button.GetCommandRect(), nCommand);
    DrawRowIfAny(pDC, pPair[1], button.GetMenuRect(), nMenu);
    return kNoColor;
}

COLORREF CZUVIVisualManagerScenic::FillPlainButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                   const RibbonButtonState& state)
{
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnNormal[0];
    const int cySmall = m_rndRibbonBtnNormal[0].GetParams().m_rectImage.Height();
    // The large image is used above one and a half times the small image's height. With a small
    // image of 22 pixels, a height of 33 still takes the small one (66 > 66 fails) and 34 takes
    // the large one. Doubling and tripling keep the test in whole numbers.
    if (HasImage(m_rndRibbonBtnNormal[1]) && element.GetRect().Height() * 2 > cySmall * 3)
        pRenderer = &m_rndRibbonBtnNormal[1];
    // An unchecked button held with the pointer elsewhere matches no case below and stays undrawn;
    // its text then takes the colour for a bare background.
    int nRow = state.bOn ? 2 : kNotDrawn;
    if (state.bDown && state.bHot)
        nRow = 1;
    else if (state.bHot)
        nRow = state.bOn ? 3 : 0;
    DrawRowIfAny(pDC, *pRenderer, element.GetRect(), nRow);
    return RibbonButtonText(element, nRow != kNotDrawn);
}

void CZUVIVisualManagerScenic::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement);
    // With the style in force, elements other than edits get no separate border.
    if (pEdit == nullptr)
    {
        if (!IsStyleInForce())
            CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    const BOOL bActive = pEdit->IsHighlighted() || pEdit->IsFocused();
    COLORREF clrBorder = 0;
    // The first match wins: disabled, dropped down, active, idle. Without the style, dropped down
    // shares the active colour.
    if (IsStyleInForce())
        clrBorder = pEdit->IsDisabled()      ? m_clrRibbonEdit[5]
                    : pEdit->IsDroppedDown() ? m_clrRibbonEdit[7]
                    : bActive                ? m_clrRibbonEdit[6]
                                             : m_clrRibbonEdit[4];
    else
        clrBorder = pEdit->IsDisabled()                 ? ZUVIGlobalData.barShadowColor
                    : bActive || pEdit->IsDroppedDown() ? m_clrHighlightBorder
                                                        : m_clrSeparator;
    CRect rect = pEdit->GetRect();
    // The same left edge as the fill in OnFillRibbonButton, so that border and background
    // coincide.
    rect.left = pEdit->GetEditRect().left;
    // Plain GDI drawing sets no alpha, which glass needs, so there the frame goes through the draw
    // manager.
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, clrBorder);
    else
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
}

COLORREF CZUVIVisualManagerScenic::OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem,
                                                                BOOL* pDarkText)
{
    CZUVIRibbonButton* pButton = pRecentItem;
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManagerXP::OnFillRibbonRecentFileButton(pDC, pRecentItem, pDarkText);
    // The caller may pass null when it has no use for the flag.
    if (pDarkText != nullptr)
        *pDarkText = TRUE;
    // The command part or the focus highlights the whole item, menu part included, while the menu
    // part highlights only itself.
    if (pButton->IsCommandPartHighlighted() || pButton->IsFocused())
        m_rndRibbonBtnNormal[0].Draw(pDC, pButton->GetRect(), 0);
    else if (pButton->IsMenuPartHighlighted())
        m_rndRibbonBtnNormal[0].Draw(pDC, pButton->GetMenuRect(), 0);
    return kNoColor;
}

// With the style in force, the highlight painted by the fill method stands without a border.
void CZUVIVisualManagerScenic::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem)
{
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(pDC, pRecentItem);
}

// Paints the background in one of three ways, flat for Windows 8, by the base theme or from the
// skin. The two branches painted here call OnDrawRibbonDefaultPaneButtonContext last, so that the
// content lies over the fill.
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
    // Tested before IsStyleInForce, so the flat look does not depend on the skin. Toolbar copies
    // and high contrast go on to the checks below.
    if (GetEffectiveStyle() == StyleWindows8 && !bOnQAT && !ZUVIGlobalData.IsHighContrastMode())
    {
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
    // Paints the base layer; the toolbar image or the icon frame below goes over it.
    OnFillRibbonButton(pDC, pPanelButton);
    if (bOnQAT)
    {
        if (HasImage(m_rndRibbonBtnDefaultQAT))
        {
            const BOOL bHot = button.IsHighlighted() || button.IsFocused();
            // Pressed shows row 2 only while the pointer is on the button, but an open menu keeps
            // row 2 wherever the pointer is.
            const int nRow = button.IsDroppedDown() ? 2
                             : button.IsPressed()   ? (button.IsHighlighted() ? 2 : 0)
                             : bHot                 ? 1
                                                    : 0;
            m_rndRibbonBtnDefaultQAT.Draw(pDC, rect, nRow);
        }
    }
    else if (HasImage(m_rndRibbonBtnDefaultIcon))
    {
        const CSize image = button.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
        // The frame is 22 pixels larger than the small icon each way and centred across the
        // button. With a 16 by 16 icon and a button spanning 0 to 60, nLeft is 30 - 8 - 11 = 11,
        // so the frame runs from 11 to 49 and from 3 to 41 below the top.
        const int nLeft = rect.CenterPoint().x - image.cx / 2 - 11;
        m_rndRibbonBtnDefaultIcon.Draw(pDC, CRect(nLeft, rect.top + 3, nLeft + image.cx + 22, rect.top + image.cy + 25),
                                       0);
    }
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
    rect.right--;
    rect.bottom--;
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    int nRow = 0;
    // A strip with fewer than four icons has no disabled row, so a disabled launcher falls back to
    // row 0 instead of 3. The background below uses the same row.
    if (m_imgRibbonBtnLaunchIcon.GetCount() < 4)
        nRow = button.IsDisabled() ? 0 : button.IsPressed() ? (bHot ? 2 : 0) : bHot ? 1 : 0;
    else
        nRow = button.IsDisabled() ? 3 : !bHot ? 0 : button.IsPressed() ? 2 : 1;
    if (HasImage(m_rndRibbonBtnLaunch))
        m_rndRibbonBtnLaunch.Draw(pDC, rect, nRow);
    // If the icon strip is too short for this row, only the background is shown.
    if (nRow >= m_imgRibbonBtnLaunchIcon.GetCount())
        return;
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    if (scale == 1.0)
    {
        m_imgRibbonBtnLaunchIcon.Draw(pDC, rect, nRow, 1, 1);
        return;
    }
    const CSize image = m_imgRibbonBtnLaunchIcon.GetImageSize();
    // Adding 0.5 rounds to the nearest pixel: 7 pixels at 150% give 10.5, which becomes 11.
    const CSize scaled(int(image.cx * scale + 0.5), int(image.cy * scale + 0.5));
    const CPoint topLeft(rect.left + (rect.Width() - scaled.cx) / 2, rect.top + (rect.Height() - scaled.cy) / 2);
    m_imgRibbonBtnLaunchIcon.Draw(pDC, CRect(topLeft, scaled), nRow, 3, 3);
}

void CZUVIVisualManagerScenic::OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton)
{
    if (pAppButton == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    const CZUVIRibbonMainButton& button = *pAppButton;
    // High contrast comes before every style and shows a plain fill with no hot or pressed look.
    if (ZUVIGlobalData.isHighContrastBlack || ZUVIGlobalData.isHighContrastWhite)
    {
        pDC->FillSolidRect(button.GetRect(), ZUVIGlobalData.windowColor);
        return;
    }
    const BOOL bDown = button.IsPressed() || button.IsDroppedDown();
    // An open menu counts as both down and hot, so the button keeps row 2 while the pointer is in
    // the menu. Held with the pointer elsewhere and no focus, it shows row 0.
    const BOOL bHot = button.IsHighlighted() || button.IsFocused() || button.IsDroppedDown();
    if (GetEffectiveStyle() == StyleWindows8)
    {
        const COLORREF clrBase = ZUVIGlobalData.highlightColor;
        const COLORREF clrFill = bDown  ? CZUVIDrawManager::ColorMakeDarker(clrBase, 0.1)
                                 : bHot ? CZUVIDrawManager::ColorMakeLighter(clrBase, 0.1)
                                        : clrBase;
        CRect rect = button.GetRect();
        // The top two pixels are left unpainted by the flat fill.
        rect.top += 2;
        pDC->FillSolidRect(rect, clrFill);
        return;
    }
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    int nRow = button.IsDisabled() ? 3 : 0;
    if (bDown && bHot)
        nRow = 2;
    else if (bHot && !bDown)
        nRow = 1;
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnMain;
    // An option of -1 means no tint. The tint goes into a copy, which leaves the skin's own image
    // intact for the disabled and untinted cases.
    if (m_nThemeOption != -1 && !button.IsDisabled())
    {
        // The copy is made on first use and kept until SetThemeOption clears it. The mask drops
        // the option's top byte, so 0xFF123456 maps to 0x00123456.
        if (!HasImage(m_rndRibbonBtnMainColored) && m_rndRibbonBtnMain.CopyTo(m_rndRibbonBtnMainColored))
            m_rndRibbonBtnMainColored.GetImages().MapColor(kMainButtonTintSource,
                                                           COLORREF(m_nThemeOption) & 0x00FFFFFF);
        // If copying failed, the untinted image is drawn instead.
        if (HasImage(m_rndRibbonBtnMainColored))
            pRenderer = &m_rndRibbonBtnMainColored;
    }
    pRenderer->Draw(pDC, button.GetRect(), nRow);
}

void CZUVIVisualManagerScenic::SetThemeOption(int nValue)
{
    CZUVIWinXPVisualManager::SetThemeOption(nValue);
    // The tinted copy is made again with the new colour when the button is next drawn.
    m_rndRibbonBtnMainColored.CleanUp();
}

void CZUVIVisualManagerScenic::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    // The cast also gives null for a null button, so that case goes to the base theme too.
    auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pButton);
    if (!IsStyleInForce() || pIcon == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonPaletteIconButton(pDC, pButton);
        return;
    }
    const int nPart = pIcon->IsMoreIcon() ? 2 : pIcon->IsScrollUpIcon() ? 0 : 1;
    const BOOL bHot = pIcon->IsHighlighted() || pIcon->IsFocused();
    // Focus alone gives the hot row, but the pressed row needs the pointer on the icon.
    const int nRow = pIcon->IsDisabled() ? 3 : pIcon->IsPressed() ? (pIcon->IsHighlighted() ? 2 : 0) : bHot ? 1 : 0;
    m_rndRibbonBtnPalette[nPart].Draw(pDC, pIcon->GetRect(), nRow);
}

void CZUVIVisualManagerScenic::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    // The five pixels at the right edge stay outside the frame.
    rect.right -= 5;
    // These are the fill and border of an idle ribbon edit, so the two look alike.
    CZUVIDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit[0], m_clrRibbonEdit[4]);
}

COLORREF CZUVIVisualManagerScenic::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                             CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsStyleInForce() || pPane == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    // A pane has no checked state here: only a hot pane is drawn.
    if (!pPane->bHighlighted)
        return kNoColor;
    CRect rect = pPane->rect;
    // Keeps the highlight one pixel inside the pane on every side.
    rect.DeflateRect(1, 1);
    m_rndRibbonBtnStatusPane.Draw(pDC, rect, pPane->bPressed ? 1 : 0);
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
    // Renderer 1 is the minus button and 0 the other one; PushRow turns the flags into a row.
    m_rndRibbonSliderBtn[bMinus ? 1 : 0].FillInteriorEx(pDC, rect, 1, 1, PushRow(bHighlighted, bPressed, bDisabled));
}

// Uses the category text colours, unlike the gallery getter below, which shares the button text
// colours of RibbonButtonText. Without the style, enabled text gets kNoColor.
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
