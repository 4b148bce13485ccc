// How the Office 2010 theme paints the ribbon's buttons: the application button as a tab in the
// accent colour, the application menu's and backstage's command buttons, grouped buttons that look
// alike wherever they sit in their group, and palette glyphs.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

namespace
{
constexpr int kNoRow2010 = -1;

// Row of the application button: 0 normal, 1 hot, 2 pressed, 3 disabled.
int MainButtonRow2010(const CZUVIBaseRibbonElement& button)
{
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    if (button.IsPressed() || button.IsDroppedDown())
        return button.IsDroppedDown() || bHot ? 2 : (button.IsDisabled() ? 3 : 0);
    return bHot ? 1 : (button.IsDisabled() ? 3 : 0);
}

// The states a grouped button shows, as the Office 2007 look reads them.
struct XGroupedState2010
{
    BOOL bDisabled;
    BOOL bPressed;
    BOOL bChecked;
    BOOL bHot;
    BOOL bFocused;
    BOOL bOpen;
};

XGroupedState2010 GroupedState2010(const CZUVIBaseRibbonElement& element)
{
    XGroupedState2010 state{};
    const BOOL bInMenu = element.IsInMenuModePanel();
    state.bFocused = element.IsFocused();
    state.bDisabled = element.IsDisabled() && !element.HasMenu() && !state.bFocused;
    state.bPressed = element.IsPressed() && !bInMenu;
    state.bChecked = element.IsChecked() && !bInMenu;
    state.bHot = element.IsHighlighted() || state.bFocused;
    state.bOpen = element.IsDroppedDown() && !bInMenu;
    return state;
}

// Rows of the group images: 0 normal, 1 hot, 2 pressed, 3 checked, 4 checked and hot, 5 and 6 the
// soft look of the part the cursor is not over. A plain button at rest draws nothing.
int GroupedButtonRow2010(const XGroupedState2010& state)
{
    if (state.bDisabled)
        return kNoRow2010;
    if (state.bPressed && state.bHot)
        return 2;
    if (state.bHot)
        return state.bChecked ? 4 : 1;
    return state.bChecked || state.bOpen ? 3 : kNoRow2010;
}

// Rows of the command and the menu part of a grouped split button.
CPoint GroupedSplitRows2010(const XGroupedState2010& state, const CZUVIRibbonButton& button)
{
    if (state.bDisabled)
        return state.bChecked ? CPoint(3, 3) : CPoint(kNoRow2010, kNoRow2010);
    if (state.bOpen)
        return CPoint(state.bChecked ? 3 : 6, 3);
    if (button.IsCommandPartHighlighted())
        return CPoint(state.bPressed ? 2 : (state.bChecked ? 4 : 1), 5);
    if (button.IsMenuPartHighlighted())
        return CPoint(state.bChecked ? 3 : 6, 1);
    if (state.bFocused)
        return CPoint(6, 5);
    return state.bChecked ? CPoint(3, 3) : CPoint(kNoRow2010, kNoRow2010);
}

}  // namespace

// The application button: a tab in the accent colour, also where it sits on its open menu.
void CZUVIVisualManager2010::OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton)
{
    if (!IsStyleInForce() || pAppButton == nullptr)
    {
        CZUVIVisualManager2007::OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return;
    }
    CZUVIControlRenderer& renderer =
        pAppButton->IsDisabled() ? m_rndRibbonBtnMain : TintedRenderer(m_rndRibbonBtnMain, m_rndRibbonBtnMainTinted);
    renderer.Draw(pDC, pAppButton->GetRect(), MainButtonRow2010(*pAppButton));
}

void CZUVIVisualManager2010::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                           CZUVIRibbonLabel* pLabel)
{
    CZUVIVisualManager::OnDrawRibbonApplicationButton(pDC, pAppButton, rect, pLabel);
}

void CZUVIVisualManager2010::OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager::OnDrawRibbonPaletteIcon(pDC, pButton, nGlyphId, rect);
        return;
    }
    int nVariant = CZUVIMenuGlyphSet::Plain;
    if (pButton != nullptr && pButton->IsDisabled())
        nVariant = m_nStyleScheme == Office2010_Black ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Silver;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyphId, rect, nVariant);
}

COLORREF CZUVIVisualManager2010::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr || pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonEdit)))
        return CZUVIVisualManager2007::OnFillRibbonButton(pDC, pElement);
    // The bar paints its application button as any other button; this look gives it its tab.
    if (auto* pAppButton = DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, pElement))
    {
        OnDrawRibbonMainButtonOnPanel(pDC, pAppButton);
        return pAppButton->IsDisabled() ? m_clrRibbonCategoryTextDisabled : m_clrRibbonCategoryTextActive;
    }
    if (pElement->IsInMainPanel() && !pElement->IsQATCopy())
        return FillBackstageButton(pDC, *pElement);
    const int nLocation = pElement->GetLocationInGroup();
    if (nLocation >= CZUVIBaseRibbonElement::GroupLocationSingle &&
        nLocation <= CZUVIBaseRibbonElement::GroupLocationMiddle)
        return FillGroupedButton2010(pDC, *pElement);
    return CZUVIVisualManager2007::OnFillRibbonButton(pDC, pElement);
}

// A command of the application menu or the backstage; a view button also marks the open view.
COLORREF CZUVIVisualManager2010::FillBackstageButton(CDC* pDC, CZUVIBaseRibbonElement& element)
{
    const BOOL bView = element.GetDefaultSubItem() != nullptr;
    CZUVIControlRenderer& renderer = bView ? TintedRenderer(m_rndBackstageBtnView, m_rndBackstageBtnViewTinted)
                                           : TintedRenderer(m_rndBackstageBtnNormal, m_rndBackstageBtnNormalTinted);
    COLORREF clrText = m_clrBackstageText;
    int row = kNoRow2010;
    if (element.IsDisabled())
    {
        clrText = m_clrBackstageTextDisabled;
        row = element.IsFocused() ? 2 : kNoRow2010;
    }
    else if (element.IsPressed() || (bView && element.IsChecked()))
    {
        clrText = m_clrBackstageTextActive;
        row = 1;
    }
    else if (element.IsFocused() || element.IsHighlighted())
    {
        clrText = m_clrBackstageTextHighlighted;
        row = 0;
    }
    if (row == kNoRow2010)
        return clrText;
    renderer.Draw(pDC, element.GetRect(), row);
    if (bView && element.IsChecked() && !element.IsDisabled())
        m_imgBackstageViewIcon.Draw(pDC, element.GetRect(), 0, 2, 1);
    return clrText;
}

// Grouped buttons use the single button's images wherever they sit; the group gets its own frame.
COLORREF CZUVIVisualManager2010::FillGroupedButton2010(CDC* pDC, CZUVIBaseRibbonElement& element)
{
    const XGroupedState2010 state = GroupedState2010(element);
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, &element);
    if (pButton != nullptr && !pButton->GetMenuRect().IsRectEmpty())
    {
        const CPoint rows = GroupedSplitRows2010(state, *pButton);
        if (rows.x != kNoRow2010)
            CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroupMenu_F[0], m_cacheRibbonBtnGroupMenu_F[0],
                                                    pButton->GetCommandRect(), rows.x, FALSE);
        if (rows.y != kNoRow2010)
            CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroupMenu_L[1], m_cacheRibbonBtnGroupMenu_L[1],
                                                    pButton->GetMenuRect(), rows.y, FALSE);
        return kNoColor;
    }
    const int row = GroupedButtonRow2010(state);
    if (row != kNoRow2010)
        CZUVIRibbonButtonSkin::DrawThroughCache(pDC, m_rndRibbonBtnGroup_S, m_cacheRibbonBtnGroup_S, element.GetRect(),
                                                row, FALSE);
    if (element.IsDisabled())
        return m_clrRibbonPanelBtnTextDisabled;
    return row != kNoRow2010 ? m_clrRibbonPanelBtnTextHighlighted : m_clrRibbonPanelBtnText;
}

// An edit that a popup or application-menu layout set out (text beside its image) stands on the menu's
// plain background; the edits on the ribbon keep the skin's colours.
COLORREF CZUVIVisualManager2010::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                              BOOL bDisabled, BOOL bFocusedOrReadOnly)
{
    if (!IsStyleInForce() || pEdit == nullptr || !pEdit->GetOwnerRibbonEdit().IsTextRightOfImage())
        return CZUVIVisualManager2007::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocusedOrReadOnly);
    return bDisabled ? ZUVIGlobalData.buttonFaceColor : ZUVIGlobalData.barWindowColor;
}
