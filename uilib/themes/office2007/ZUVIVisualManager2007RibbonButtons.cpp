// How the skinned Office 2007 look paints the ribbon's small elements: the fill of every ribbon
// button (plain, split, grouped, collapsed-panel), edit borders and backgrounds, gallery parts,
// status bar panes, slider parts, the progress bar, check marks on lists and the text colours
// ribbon elements ask for.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// A slider's style bits: upright, and tick marks on either side.
constexpr DWORD kSliderVertical = 0x2;
constexpr DWORD kSliderTicksBoth = 0x4;
constexpr DWORD kSliderTicksOther = 0x8;

// Turns the category's context colour, counted from 1, into an index into m_ctxCategory: colour 3
// gives record 2. Colour 0, a colour above kContextCategoryColors or an element with no category
// gives -1, which callers must test before indexing.
int ElementContextRecord(const CZUVIBaseRibbonElement& element)
{
    const CZUVIRibbonCategory* pCategory = element.GetParentCategory();
    const int nColor = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    return nColor >= 1 && nColor <= CZUVIVisualManager2007::kContextCategoryColors ? nColor - 1 : -1;
}

BOOL IsInGroupedLook(const CZUVIBaseRibbonElement& element)
{
    // This is a range test on the enumerators, so it depends on GroupLocationSingle being the
    // lowest and GroupLocationMiddle the highest of the in-group locations. A new location
    // numbered outside that span would be painted as an ungrouped button.
    const int nLocation = element.GetLocationInGroup();
    return nLocation >= CZUVIBaseRibbonElement::GroupLocationSingle &&
           nLocation <= CZUVIBaseRibbonElement::GroupLocationMiddle;
}
}  // namespace

// Boils the element's many flags down to one consistent set that the fill methods share. The steps
// depend on their order: later ones override flags set earlier, and bInMenu may change halfway
// through.
CZUVIVisualManager2007::XRibbonButtonState CZUVIVisualManager2007::RibbonButtonState(CZUVIBaseRibbonElement& element)
{
    XRibbonButtonState state{};
    BOOL bInMenu = element.IsInMenuModePanel();
    // Two disabled flags are kept because they steer different things. A disabled element that has
    // a menu gets bOwnDisabled TRUE but bDisabled FALSE, so it can still be filled when hot or
    // open while its text stays in the disabled colour.
    state.bOwnDisabled = element.IsDisabled();
    state.bDisabled = element.IsDisabled() && !element.HasMenu();
    state.bFocused = element.IsFocused();
    const BOOL bDropped = element.IsDroppedDown();
    state.bPressed = element.IsPressed() && !bInMenu;
    state.bChecked = element.IsChecked();
    // Keyboard focus counts as hot, so a focused element is lit just like one under the pointer.
    state.bHot = element.IsHighlighted() || state.bFocused;
    // A checked main panel element with a default sub-item is treated as if it were outside a
    // menu. Clearing bInMenu here lets the check survive the last test below and lets bOpen be
    // set, while clearing bHot leaves the checked look to win.
    if (element.IsInMainPanel() && !state.bDisabled && !element.IsQATCopy() && element.GetDefaultSubItem() != nullptr &&
        state.bChecked)
    {
        bInMenu = FALSE;
        state.bHot = FALSE;
    }
    // Focus must show even on a disabled element, so the flag that would suppress the fill is
    // dropped. bOwnDisabled is left alone and still greys the text.
    if (state.bFocused)
        state.bDisabled = FALSE;
    // Uses bInMenu after the main panel case above may have cleared it; moving this line up would
    // change which elements count as open.
    state.bOpen = bDropped && !bInMenu;
    if (state.bOpen)
    {
        // An open element takes the checked look alone. From here on bChecked no longer says
        // whether the element itself is checked, so code that needs to know must ask IsChecked()
        // again, as FillGroupedSplitButton does.
        state.bChecked = TRUE;
        state.bPressed = FALSE;
        state.bHot = FALSE;
    }
    // Inside a menu the checked fill is dropped, except for palette icons, which keep it. An open
    // element is not affected, since bOpen requires bInMenu to be FALSE.
    if (state.bChecked && bInMenu && !element.IsPaletteIcon())
        state.bChecked = FALSE;
    return state;
}

// The tests run in order of priority: disabled beats filled, and filled beats the status bar
// colour. A hot element on the status bar therefore gets the highlighted colour, and the status
// bar colour applies only while nothing is painted behind the text.
COLORREF CZUVIVisualManager2007::RibbonButtonTextColor(CZUVIBaseRibbonElement& element, BOOL bOwnDisabled, BOOL bFilled)
{
    if (bOwnDisabled)
        return m_clrRibbonPanelBtnTextDisabled;
    if (bFilled)
        return m_clrRibbonPanelBtnTextHighlighted;
    if (element.IsOnStatusBar())
        return m_clrStatusBarText;
    return m_clrRibbonPanelBtnText;
}

// Picks one painter and returns the text colour that goes with the fill, or kNoColor from the edit
// and split branches. The order of the tests matters: grouped and default panel buttons are
// handled before the check for a visible state, because they are painted at rest too, while other
// buttons draw nothing until they are pressed, checked, hot or open.
COLORREF CZUVIVisualManager2007::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CZUVIVisualManager2003::OnFillRibbonButton(pDC, pElement);
    CZUVIBaseRibbonElement& element = *pElement;
    const XRibbonButtonState state = RibbonButtonState(element);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement))
    {
        // Only the box is filled here; the frame around it comes from OnDrawRibbonButtonBorder. A
        // checked edit, which includes one that is dropped down outside a menu, gets the same
        // background as a hot one.
        const COLORREF clrBack =
            GetRibbonEditBackgroundColor(pEdit->GetEditCtrl(), state.bChecked || state.bHot, state.bDisabled, FALSE);
        CZUVIDrawManager(*pDC).DrawRect(CZUVIRibbonButtonSkin::EditBox(*pEdit), clrBack, kNoColor);
        return kNoColor;
    }
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    // TRUE implies that pButton is not null, and both split painters below dereference pButton on
    // the strength of this flag alone.
    const BOOL bHasMenuPart = pButton != nullptr && !pButton->GetMenuRect().IsRectEmpty();
    if (IsInGroupedLook(element))
        return bHasMenuPart ? FillGroupedSplitButton(pDC, *pButton, state) : FillGroupedButton(pDC, element, state);
    // Quick access copies and command list items of a default panel button skip this look and go
    // on to the ordinary button fill.
    if (pButton != nullptr && pButton->IsDefaultPanelButton() && !element.IsQATCopy() && !element.IsCommandListItem())
        return FillDefaultPanelButton(pDC, element, state);
    const BOOL bFilled = !state.bDisabled && (state.bPressed || state.bChecked || state.bHot || state.bOpen);
    // Nothing is drawn for a button at rest, so only a text colour for the bare background is
    // returned.
    if (!bFilled)
        return RibbonButtonTextColor(element, state.bOwnDisabled, FALSE);
    if (bHasMenuPart)
        return FillSplitButton(pDC, *pButton, state);
    return FillPlainButton(pDC, element, state);
}

// Paints the command part and the menu part separately, each with its own row, so that one half
// can look pressed while the other is merely lit. Both halves are drawn in every state, with row 0
// as the resting picture.
COLORREF CZUVIVisualManager2007::FillGroupedSplitButton(CDC* pDC, CZUVIRibbonButton& button,
                                                        const XRibbonButtonState& state)
{
    const BOOL bCommandHot = button.IsCommandPartHighlighted();
    const BOOL bMenuHot = button.IsMenuPartHighlighted();
    int nCommand = 0;
    int nMenu = 0;
    if (m_nType >= 20)
    {
        const auto rows =
            CZUVIRibbonButtonSkin::GroupSplitRows(state.Skin(), button.IsChecked(), bCommandHot, bMenuHot);
        nCommand = rows.nCommand;
        nMenu = rows.nMenu;
    }
    else if (state.bDisabled)
        nCommand = nMenu = 0;
    else if (state.bOpen)
    {
        // state.bChecked is forced to TRUE while the button is open, so the button itself is
        // asked. An unchecked open button gets rows 0 and 3, a checked one 3 and 3.
        nCommand = button.IsChecked() ? 3 : 0;
        nMenu = 3;
    }
    else if (state.bPressed && bCommandHot)
    {
        nCommand = 2;
        nMenu = 1;
    }
    else if (state.bPressed)
        nCommand = state.bChecked ? 3 : 0;
    else if (state.bHot)
    {
        // Being hot lights both halves, whichever one the pointer is over. An unchecked button
        // gets rows 1 and 1, a checked one 4 and 1.
        nCommand = state.bChecked ? 4 : 1;
        nMenu = 1;
    }
    else
        nCommand = state.bChecked ? 3 : 0;

    // GroupSplitParts gives an index into the two tables below for each half, depending on where
    // the button sits in its group. The tables must keep the same order as each other, and within
    // an entry element 0 is the command part and element 1 the menu part.
    const auto parts = CZUVIRibbonButtonSkin::GroupSplitParts(button.GetLocationInGroup());
    CZUVIControlRenderer* renderers[3] = {m_rndRibbonBtnGroupMenu_F, m_rndRibbonBtnGroupMenu_M,
                                          m_rndRibbonBtnGroupMenu_L};
    CZUVIBitmapCache* caches[3] = {m_cacheRibbonBtnGroupMenu_F, m_cacheRibbonBtnGroupMenu_M,
                                   m_cacheRibbonBtnGroupMenu_L};
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, renderers[parts.nCommand][0], caches[parts.nCommand][0],
                                            button.GetCommandRect(), nCommand, FALSE);
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, renderers[parts.nMenu][1], caches[parts.nMenu][1],
                                            button.GetMenuRect(), nMenu, FALSE);
    return kNoColor;
}

COLORREF CZUVIVisualManager2007::FillGroupedButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                   const XRibbonButtonState& state)
{
    // The order S, F, M, L is what GroupStrip's result indexes, and the cache table must follow it
    // entry for entry. It differs from the split tables above, which have no S entry.
    CZUVIControlRenderer* renderers[4] = {&m_rndRibbonBtnGroup_S, &m_rndRibbonBtnGroup_F, &m_rndRibbonBtnGroup_M,
                                          &m_rndRibbonBtnGroup_L};
    CZUVIBitmapCache* caches[4] = {&m_cacheRibbonBtnGroup_S, &m_cacheRibbonBtnGroup_F, &m_cacheRibbonBtnGroup_M,
                                   &m_cacheRibbonBtnGroup_L};
    const int nStrip = CZUVIRibbonButtonSkin::GroupStrip(element.GetLocationInGroup());
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *renderers[nStrip], *caches[nStrip], element.GetRect(),
                                            CZUVIRibbonButtonSkin::GroupRow(state.Skin()), FALSE);
    // A grouped button always has a picture behind it, so bFilled is passed as TRUE even at rest
    // and the text is either the disabled or the highlighted colour.
    return RibbonButtonTextColor(element, state.bOwnDisabled, TRUE);
}

COLORREF CZUVIVisualManager2007::FillDefaultPanelButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                        const XRibbonButtonState& state)
{
    CZUVIControlRenderer* pRenderer = &m_rndRibbonBtnDefault;
    CZUVIBitmapCache* pCache = &m_cacheRibbonBtnDefault;
    // A button in a category with a context colour is drawn from that colour's own strip. Renderer
    // and cache are switched together, so that pictures cached for one strip are not used for
    // another.
    const int nRecord = ElementContextRecord(element);
    if (nRecord >= 0)
    {
        pRenderer = &m_ctxCategory[nRecord].rndBtnDefault;
        pCache = &m_ctxCategory[nRecord].cacheBtnDefault;
    }
    // The row is worked out from the image count of the plain strip even when a contextual one is
    // drawn, so contextual strips must have the same rows.
    const int nRow = CZUVIRibbonButtonSkin::CollapsedPanelRow(state.Skin(), element.IsDroppedDown(),
                                                              m_rndRibbonBtnDefault.GetImageCount());
    CZUVIRibbonButtonSkin::DrawThroughCache(pDC, *pRenderer, *pCache, element.GetRect(), nRow, TRUE);
    return m_clrToolBarBtnTextHighlighted;
}

// Called only for a button in a visible state. Unlike in the grouped version, a half may end up
// with kNoRow, which leaves it unpainted.
COLORREF CZUVIVisualManager2007::FillSplitButton(CDC* pDC, CZUVIRibbonButton& button, const XRibbonButtonState& state)
{
    const BOOL bCommandHot = button.IsCommandPartHighlighted();
    const BOOL bMenuHot = button.IsMenuPartHighlighted();
    int nCommand = CZUVIRibbonButtonSkin::kNoRow;
    int nMenu = CZUVIRibbonButtonSkin::kNoRow;
    if (m_nType >= 20)
    {
        const auto rows = CZUVIRibbonButtonSkin::SplitButtonRows(state.Skin(), bCommandHot, bMenuHot);
        nCommand = rows.nCommand;
        nMenu = rows.nMenu;
    }
    else if (state.bOpen)
        nCommand = nMenu = 2;
    else if (state.bPressed && state.bHot)
    {
        // With the pointer on the command part, that part gets row 1 and the menu part row 0, or 2
        // if checked. With the pointer elsewhere on the button, both halves share row 0, or 2 if
        // checked.
        nCommand = bCommandHot ? 1 : (state.bChecked ? 2 : 0);
        nMenu = state.bChecked ? 2 : 0;
    }
    else if (state.bHot)
        nCommand = nMenu = state.bChecked ? 3 : 0;
    else
        nCommand = nMenu = state.bChecked ? 2 : CZUVIRibbonButtonSkin::kNoRow;

    // The parts are stacked when the menu part starts at or below the bottom of the command part.
    // With a command part from 0 to 40, a menu top of 40 means stacked, and a menu top of 0 means
    // side by side.
    const BOOL bVertical = button.GetMenuRect().top >= button.GetCommandRect().bottom;
    CZUVIControlRenderer* pPair = bVertical ? m_rndRibbonBtnMenu_V : m_rndRibbonBtnMenu_H;
    CZUVIRibbonButtonSkin::DrawRowIfAny(pDC, pPair[0], button.GetCommandRect(), nCommand);
    CZUVIRibbonButtonSkin::DrawRowIfAny(pDC, pPair[1], button.GetMenuRect(), nMenu);
    return kNoColor;
}

COLORREF CZUVIVisualManager2007::FillPlainButton(CDC* pDC, CZUVIBaseRibbonElement& element,
                                                 const XRibbonButtonState& state)
{
    const int nRow = CZUVIRibbonButtonSkin::PlainRow(state.Skin());
    CZUVIRibbonButtonSkin::DrawRowIfAny(
        pDC, CZUVIRibbonButtonSkin::PlainStrip(m_rndRibbonBtnNormal_S, m_rndRibbonBtnNormal_B, element.GetRect()),
        element.GetRect(), nRow);
    // The text colour follows the row actually drawn: if PlainRow yields kNoRow, the text gets the
    // colour for an unfilled background.
    return RibbonButtonTextColor(element, state.bOwnDisabled, nRow != CZUVIRibbonButtonSkin::kNoRow);
}

COLORREF CZUVIVisualManager2007::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                              BOOL bDisabled, BOOL bFocusedOrReadOnly)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocusedOrReadOnly);
    // bFocusedOrReadOnly has no effect in this look; it is only handed on to the 2003 version
    // above.
    return CZUVIRibbonButtonSkin::EditBackground(pEdit, bHighlighted, bDisabled, m_clrRibbonEdit,
                                                 m_clrRibbonEditDisabled, m_clrRibbonEditHighlighted);
}

void CZUVIVisualManager2007::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pElement);
        return;
    }
    auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, pElement);
    // Only edits get a frame in this look. For any other element, or a null one, the cast yields
    // null and nothing is drawn.
    if (pEdit == nullptr)
        return;
    CZUVIRibbonButtonSkin::DrawEditFrame(
        pDC, *pEdit,
        CZUVIRibbonButtonSkin::EditBorder(*pEdit, m_clrRibbonEditBorder, m_clrRibbonEditBorderDisabled,
                                          m_clrRibbonEditBorderPressed, m_clrRibbonEditBorderHighlighted));
}

void CZUVIVisualManager2007::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawRibbonCheckedImageFrame(pDC, pElement, rect);
        return;
    }
    m_rndMenuItemBack.Draw(pDC, rect, 0);
}

COLORREF CZUVIVisualManager2007::GetRibbonButtonTextColor(BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetRibbonButtonTextColor(bDisabled);
    return bDisabled ? m_clrRibbonCategoryTextDisabled : m_clrRibbonCategoryText;
}

BOOL CZUVIVisualManager2007::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || m_nStyleScheme != VS2007_ObsidianBlack || pElement == nullptr)
        return FALSE;
    const CZUVIBaseRibbonElement& element = *pElement;
    // The element must stand outside any group and have no lit picture behind it. A highlighted
    // but disabled element still counts as being on the dark background, since highlighting
    // matters only for an enabled one.
    return element.GetParentGroup() == nullptr && !element.IsChecked() && !element.IsDroppedDown() &&
           !(element.IsHighlighted() && !element.IsDisabled());
}

COLORREF CZUVIVisualManager2007::GetRibbonGalleryTextColor(BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetRibbonGalleryTextColor(bDisabled);
    return bDisabled ? m_clrRibbonPanelBtnTextDisabled : m_clrRibbonPanelBtnText;
}

void CZUVIVisualManager2007::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    // A null button or one that isn't a palette icon makes the cast yield null and is left to the
    // 2003 version.
    auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pButton);
    if (!IsStyleInForce() || pIcon == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonPaletteIconButton(pDC, pButton);
        return;
    }
    CZUVIRibbonButtonSkin::DrawPaletteIcon(pDC, m_rndRibbonBtnPalette, *pIcon);
}

void CZUVIVisualManager2007::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    // rect is passed by value, so the narrowing affects only this drawing: a right edge of 100 is
    // drawn at 95.
    rect.right -= 5;
    CZUVIDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit, m_clrRibbonEditBorder);
}

// A lit or checked pane shows the pane skin: the second row while it is held down, or checked at rest.
COLORREF CZUVIVisualManager2007::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                           CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsStyleInForce() || pPane == nullptr)
        return CZUVIVisualManager2003::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    const BOOL bHot = pPane->bHighlighted;
    if (bHot || pPane->bChecked)
    {
        CRect rect = pPane->rect;
        rect.DeflateRect(1, 1);
        // While the pane is held down, the second row shows only as long as it is also
        // highlighted. When it is not held, the second row means checked and not highlighted, so a
        // checked pane goes back to the first row when it is highlighted.
        const BOOL bSecondRow = pPane->bPressed ? bHot : pPane->bChecked && !bHot;
        m_rndRibbonBtnStatusPane.Draw(pDC, rect, bSecondRow ? 1 : 0);
    }
    // Disabled decides the text colour before highlighting does, though a highlighted disabled
    // pane has still had its fill drawn above.
    if ((pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0)
        return pPane->bExtended ? m_clrStatusBarTextExtendedDisabled : m_clrStatusBarTextDisabled;
    return bHot ? m_clrToolBarBtnTextHighlighted : m_clrStatusBarText;
}

void CZUVIVisualManager2007::OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawSliderZoomButton(pDC, pSlider, rect, bMinus, bHighlighted, bPressed, bDisabled);
        return;
    }
    CZUVIControlRenderer& renderer = bMinus ? m_rndRibbonSliderBtnMinus : m_rndRibbonSliderBtnPlus;
    renderer.FillInteriorEx(pDC, rect, 1, 1, CZUVIRibbonButtonSkin::PushRow(bHighlighted, bPressed, bDisabled));
}

void CZUVIVisualManager2007::OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect)
{
    if (!IsStyleInForce() || pSlider == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonSliderTrack(pDC, pSlider, rect);
        return;
    }
    // A quick access copy is always drawn lying down, whatever its style says. The thumb and the
    // progress bar apply the same rule, and track and thumb must agree on it.
    const BOOL bVertical = (pSlider->GetStyle() & kSliderVertical) != 0 && !pSlider->IsQATCopy();
    OnDrawSeparatorLines(pDC, rect, &m_penBottomLineLight, &m_penMenuSeparator2, !bVertical);
    // the centre mark across the channel
    const CPoint centre = rect.CenterPoint();
    // The mark is 2 pixels thick and sticks out 2 pixels on each side of the channel. A horizontal
    // track from (0,10) to (100,12) has its centre at (50,11), so the mark runs from (49,8) to
    // (51,14). It is drawn with the opposite direction flag, because it crosses the track.
    const CRect mark = bVertical ? CRect(rect.left - 2, centre.y - 1, rect.right + 2, centre.y + 1)
                                 : CRect(centre.x - 1, rect.top - 2, centre.x + 1, rect.bottom + 2);
    OnDrawSeparatorLines(pDC, mark, &m_penBottomLineLight, &m_penMenuSeparator2, bVertical);
}

void CZUVIVisualManager2007::OnDrawRibbonSliderThumb(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect thumbRect,
                                                     BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce() || pSlider == nullptr)
    {
        CZUVIVisualManager2003::OnDrawRibbonSliderThumb(pDC, pSlider, thumbRect, bHighlighted, bPressed, bDisabled);
        return;
    }
    const DWORD dwStyle = pSlider->GetStyle();
    int nThumb = 0;
    if ((dwStyle & (kSliderTicksBoth | kSliderTicksOther)) != 0)
        nThumb = (dwStyle & kSliderTicksOther) != 0 || (dwStyle & kSliderTicksBoth) == 0 ? 1 : 2;
    if ((dwStyle & kSliderVertical) != 0 && !pSlider->IsQATCopy())
        nThumb += 3;
    // Thumb 0 has a strip of its own and thumbs 1 to 5 are elements 0 to 4 of the array. An
    // upright slider with only 0x4 set has thumb 2 + 3 = 5 and uses element 4.
    CZUVIControlRenderer& renderer = nThumb == 0 ? m_rndRibbonSliderThumb : m_rndRibbonSliderThumbA[nThumb - 1];
    // Disabled wins over pressed, and pressed over highlighted.
    const int nRow = bDisabled ? 3 : (bPressed ? 2 : (bHighlighted ? 1 : 0));
    renderer.FillInteriorEx(pDC, thumbRect, 1, 1, nRow);
}

void CZUVIVisualManager2007::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                     CRect filledRect, BOOL bInfinite)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
        return;
    }
    if (pProgress != nullptr)
    {
        const XProgressState state{bInfinite, pProgress->IsVertical() && !pProgress->IsQATCopy(), pProgress->GetPos(),
                                   pProgress->GetRangeMin(), pProgress->GetRangeMax()};
        DrawStyledProgress(pDC, rect, filledRect, state);
        return;
    }
    // without an element the filled part of the length stands for the position
    const BOOL bVertical = rect.Height() > rect.Width() && filledRect.Width() == rect.Width();
    const XProgressState state{bInfinite, bVertical, bVertical ? filledRect.Height() : filledRect.Width(), 0,
                               bVertical ? rect.Height() : rect.Width()};
    DrawStyledProgress(pDC, rect, filledRect, state);
}

void CZUVIVisualManager2007::DrawListMark(CDC* pDC, CZUVIToolBarImages& marks, CRect rect)
{
    const double scale = ZUVIGlobalUtils.GetDpiScale();
    // marks read for the screen's scale are drawn as they are; others are stretched
    if (scale != 1.0 && marks.GetScale() != scale)
    {
        // Shrinks the target by 5 on every side before stretching, so a 30 by 30 rectangle leaves
        // 20 by 20 for the mark. At a scale of exactly 1.0 this branch is never taken, whatever
        // scale the marks were read for.
        rect.DeflateRect(5, 5);
        marks.Draw(pDC, rect, 0, 3, 3);
        return;
    }
    marks.Draw(pDC, rect, 0, 1, 1);
}

void CZUVIVisualManager2007::OnDrawRibbonCheckBoxOnList(CDC* pDC, CZUVIButton* pCheckBox, CRect rect)
{
    // With no mark images loaded there is nothing to draw from, so the 2003 version paints the
    // box. The radio button below falls back in the same way.
    if (!IsStyleInForce() || m_imgMenuItemMarkerC.GetCount() == 0)
    {
        CZUVIVisualManager2003::OnDrawRibbonCheckBoxOnList(pDC, pCheckBox, rect);
        return;
    }
    DrawListMark(pDC, m_imgMenuItemMarkerC, rect);
}

void CZUVIVisualManager2007::OnDrawRibbonRadioButtonOnList(CDC* pDC, CZUVIButton* pRadio, CRect rect)
{
    if (!IsStyleInForce() || m_imgMenuItemMarkerR.GetCount() == 0)
    {
        CZUVIVisualManager2003::OnDrawRibbonRadioButtonOnList(pDC, pRadio, rect);
        return;
    }
    DrawListMark(pDC, m_imgMenuItemMarkerR, rect);
}

COLORREF CZUVIVisualManager2007::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink)
{
    if (!IsStyleInForce() || pLink == nullptr || pLink->IsDisabled())
        return CZUVIVisualManager2003::GetRibbonHyperlinkTextColor(pLink);
    const BOOL bHot = pLink->IsHighlighted();
    COLORREF clrText = bHot ? m_clrRibbonHyperlinkActive : m_clrRibbonHyperlinkInactive;
    auto* pStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pLink->GetParentRibbonBar());
    // The status bar colours are used only if both are set, so the hot and the resting colour
    // always come from the same pair. Links in the extended part of the status bar keep the
    // ordinary ribbon colours.
    if (m_clrRibbonStatusbarHyperlinkActive != kNoColor && m_clrRibbonStatusbarHyperlinkInactive != kNoColor &&
        pStatusBar != nullptr && !pStatusBar->IsExtendedElement(pLink))
        clrText = bHot ? m_clrRibbonStatusbarHyperlinkActive : m_clrRibbonStatusbarHyperlinkInactive;
    // A colour left unset reaches this point as kNoColor and is replaced by the 2003 choice.
    return clrText == kNoColor ? CZUVIVisualManager2003::GetRibbonHyperlinkTextColor(pLink) : clrText;
}

COLORREF CZUVIVisualManager2007::GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement)
{
    return IsStyleInForce() ? m_clrStatusBarText : CZUVIVisualManager2003::GetRibbonEditLabelColor(pElement);
}

BOOL CZUVIVisualManager2007::IsDarkColorScheme()
{
    // Looks at the colour scheme alone and, unlike IsRibbonBackstageOnDark, does not ask whether
    // the style is in force.
    return m_nStyleScheme == VS2007_ObsidianBlack;
}
