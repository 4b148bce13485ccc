/*
 * Maps the state of ribbon elements to row numbers in image strips, and draws the rows, glyphs,
 * edit colours and frames that follow from it. The row functions are chains of tests in which the
 * first match usually wins, so the order of the tests is the priority of the states. Some of them
 * answer kNoRow for a button at rest, which DrawRowIfAny turns into no drawing at all. Nothing is
 * remembered between calls: every result comes from the arguments and the elements passed in.
 */
#include "uilib/themes/skins/ZUVIRibbonButtonSkin.h"

#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"

// A button held down while not hot falls through to its resting row, 3 when on and 0 when not.
// Being disabled outranks everything, so a checked disabled button also gets row 0.
int CZUVIRibbonButtonSkin::GroupRow(const State& state)
{
    if (state.bOff)
        return 0;
    if (state.bDown && state.bHot)
        return 2;
    if (state.bHot)
        return state.bOn ? 4 : 1;
    return state.bOn ? 3 : 0;
}

int CZUVIRibbonButtonSkin::GroupStrip(int nLocation)
{
    switch (nLocation)
    {
    case CZUVIBaseRibbonElement::GroupLocationSingle:
        return 0;
    case CZUVIBaseRibbonElement::GroupLocationFirst:
        return 1;
    case CZUVIBaseRibbonElement::GroupLocationLast:
        return 3;
    default:
        return 2;
    }
}

// Answers the command row first and the menu row second. Disabled and open return at once; after
// that each later test overrides the earlier ones, so a hot part replaces the focus rows. An
// unchecked button with the pointer on its menu part goes from {0, 0} to {6, 1}; with the pointer
// on its command part it gets {1, 5}, and pressing there makes that {2, 5}.
CZUVIRibbonButtonSkin::SplitRows CZUVIRibbonButtonSkin::GroupSplitRows(const State& state, BOOL bChecked,
                                                                       BOOL bCommandHot, BOOL bMenuHot)
{
    if (state.bOff)
        return state.bOn ? SplitRows{5, 4} : SplitRows{0, 0};
    if (state.bOpen)
        return {bChecked ? 3 : 6, 3};
    // The menu row 5 survives only when the button is hot but neither part is, since a hot part
    // sets both rows again below.
    SplitRows rows{state.bOn ? 3 : 0, state.bOn && state.bHot ? 5 : 0};
    if (state.bFocused)
        rows = {6, 5};
    if (bCommandHot || bMenuHot)
        rows = {state.bOn ? (bCommandHot ? 4 : 3) : (bCommandHot ? 1 : 6), bMenuHot ? 1 : 5};
    if (state.bDown && bCommandHot)
        rows.nCommand = 2;
    return rows;
}

CZUVIRibbonButtonSkin::SplitParts CZUVIRibbonButtonSkin::GroupSplitParts(int nLocation)
{
    switch (nLocation)
    {
    case CZUVIBaseRibbonElement::GroupLocationSingle:
        // A single button pairs the first command part with the last menu part.
        return {0, 2};
    case CZUVIBaseRibbonElement::GroupLocationFirst:
        return {0, 0};
    case CZUVIBaseRibbonElement::GroupLocationLast:
        return {2, 2};
    default:
        return {1, 1};
    }
}

// Uses a different row numbering from GroupSplitRows, so the results of the two cannot be
// exchanged. An open menu outranks the hot and pressed states.
CZUVIRibbonButtonSkin::SplitRows CZUVIRibbonButtonSkin::SplitButtonRows(const State& state, BOOL bCommandHot,
                                                                        BOOL bMenuHot)
{
    if (state.bOpen)
        return {5, 2};
    if (!bCommandHot && !bMenuHot)
    {
        if (state.bOn)
            return {2, 2};
        return state.bFocused ? SplitRows{5, 4} : SplitRows{kNoRow, kNoRow};
    }
    if (state.bDown && bCommandHot)
        return {1, 4};
    if (bMenuHot)
        return {state.bOn ? 3 : 5, state.bDown ? 4 : 0};
    // Only the command part can be hot by now, and it is not pressed.
    return {state.bOn ? 3 : 0, 4};
}

// Row 0 is the hot picture here, not the resting one, so a button at rest needs kNoRow to stay
// unpainted.
int CZUVIRibbonButtonSkin::PlainRow(const State& state)
{
    if (state.bDown && state.bHot)
        return 1;
    if (state.bHot)
        return state.bOn ? 3 : 0;
    return state.bOn ? 2 : kNoRow;
}

CZUVIControlRenderer& CZUVIRibbonButtonSkin::PlainStrip(CZUVIControlRenderer& small, CZUVIControlRenderer& big,
                                                        const CRect& button)
{
    const int cySmall = small.GetParams().m_rectImage.Height();
    // The big strip is taken above one and a half times the small image's height, compared in
    // whole numbers to avoid rounding. With a small image of 22, a button of 33 gives 66 > 66 and
    // stays small, while 34 gives 68 and goes big. A big strip without images is never chosen.
    if (big.GetImages().GetCount() > 0 && button.Height() * 2 > cySmall * 3)
        return big;
    return small;
}

int CZUVIRibbonButtonSkin::CollapsedPanelRow(const State& state, BOOL bDroppedDown, int nStripRows)
{
    // A strip of three rows has no focus picture, so there a focused panel falls through to the
    // ordinary states.
    if (state.bFocused && !bDroppedDown && nStripRows > 3)
        return 3;
    if (state.bDown)
        return state.bHot ? 2 : 0;
    if (state.bHot)
        return 1;
    return state.bOn ? 2 : 0;
}

// Focus counts like highlighting only while the button is not pressed; pressed with focus alone
// gives row 0.
int CZUVIRibbonButtonSkin::QuickAccessPanelRow(const CZUVIRibbonButton& button)
{
    if (button.IsDroppedDown())
        return 2;
    if (button.IsPressed())
        return button.IsHighlighted() ? 2 : 0;
    return button.IsHighlighted() || button.IsFocused() ? 1 : 0;
}

CRect CZUVIRibbonButtonSkin::CollapsedPanelIconFrame(const CZUVIRibbonButton& button)
{
    const CRect rect = button.GetRect();
    const CSize image = button.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    // Centres a frame 22 pixels larger than the small image both ways. For a 16 by 16 image and a
    // centre at 50, left is 50 - 8 - 11 = 31 and right is 69, a width of 38; the height runs from
    // top + 3 to top + 41, also 38.
    const int nLeft = rect.CenterPoint().x - image.cx / 2 - 11;
    return CRect(nLeft, rect.top + 3, nLeft + image.cx + 22, rect.top + image.cy + 25);
}

int CZUVIRibbonButtonSkin::LaunchRow(const CZUVIRibbonLaunchButton& button, int nGlyphs)
{
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    // With fewer than four glyphs there is no row 3 for the disabled state, so it shares row 0
    // with the normal one.
    if (nGlyphs < 4)
        return button.IsDisabled() ? 0 : button.IsPressed() ? (bHot ? 2 : 0) : bHot ? 1 : 0;
    return button.IsDisabled() ? 3 : !bHot ? 0 : button.IsPressed() ? 2 : 1;
}

int CZUVIRibbonButtonSkin::PushRow(BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    if (bDisabled)
        return 3;
    if (bPressed)
        return bHot ? 2 : 0;
    return bHot ? 1 : 0;
}

void CZUVIRibbonButtonSkin::DrawThroughCache(CDC* pDC, CZUVIControlRenderer& renderer, CZUVIBitmapCache& cache,
                                             const CRect& rect, int nRow, BOOL bImageWidth)
{
    const CRect& image = renderer.GetParams().m_rectImage;
    // With bImageWidth the lookup ignores the button's width: for an image 40 wide, buttons of 60
    // and 90 at height 22 both look up 40 by 22 and can share one entry. An empty size skips the
    // cache.
    const CSize size = bImageWidth ? CSize(image.Width(), rect.Height()) : rect.Size();
    int nIndex = size.cx > 0 && size.cy > 0 ? cache.FindIndex(size) : -1;
    if (nIndex < 0 && size.cx > 0 && size.cy > 0)
        nIndex = bImageWidth ? cache.CacheY(size.cy, renderer) : cache.Cache(size, renderer);
    CZUVIBitmapCache::CBitmapCacheItem* pItem = nIndex >= 0 ? cache.Get(nIndex) : nullptr;
    // Draws straight from the renderer when there is no cached item or it holds too few rows, so a
    // cache miss costs time but not the picture.
    if (pItem == nullptr || nRow >= pItem->GetCount())
    {
        renderer.Draw(pDC, rect, nRow);
        return;
    }
    if (!bImageWidth)
    {
        pItem->Draw(pDC, rect, nRow);
        return;
    }
    const CRect& inter = renderer.GetParams().m_rectInter;
    // Passes the widths of the fixed left and right edges: an image 40 wide with an interior from
    // 5 to 35 gives 5 and 5.
    pItem->DrawY(pDC, rect, inter.left, image.Width() - inter.right, nRow);
}

void CZUVIRibbonButtonSkin::DrawRowIfAny(CDC* pDC, CZUVIControlRenderer& renderer, const CRect& rect, int nRow)
{
    if (nRow != kNoRow)
        renderer.Draw(pDC, rect, nRow);
}

void CZUVIRibbonButtonSkin::DrawCategoryScroll(CDC* pDC, CZUVIControlRenderer pages[2],
                                               const CZUVIRibbonCategoryScroll& button)
{
    const BOOL bLeft = button.IsLeftScroll();
    const int nRow = button.IsPressed() ? (button.IsHighlighted() ? 2 : 1) : button.IsHighlighted() ? 1 : 0;
    pages[bLeft ? 0 : 1].Draw(pDC, button.GetRect(), nRow);
    const CZUVIRibbonBar* pBar = button.GetParentRibbonBar();
    // The extended style is read only from a bar that has a window; otherwise the layout counts as
    // left to right. The page strip above still goes by bLeft, and only the arrow is swapped.
    const BOOL bRtl = pBar != nullptr && pBar->GetSafeHwnd() != nullptr && (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bPointsLeft = bRtl ? !bLeft : bLeft;
    const BOOL bVertical = button.IsVertical();
    const int nGlyph = bPointsLeft
                           ? (bVertical ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowLeftLarge)
                           : (bVertical ? CZUVIMenuGlyphSet::ArrowDownLarge : CZUVIMenuGlyphSet::ArrowRightLarge);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, button.GetRect(), CZUVIMenuGlyphSet::Plain);
}

void CZUVIRibbonButtonSkin::DrawPaletteIcon(CDC* pDC, CZUVIControlRenderer strips[3],
                                            const CZUVIRibbonPaletteIcon& icon)
{
    // The strips are ordered up, down, more; whatever is neither of the other two icons takes the
    // middle one.
    const int nStrip = icon.IsMoreIcon() ? 2 : icon.IsScrollUpIcon() ? 0 : 1;
    const BOOL bHot = icon.IsHighlighted() || icon.IsFocused();
    const int nRow = icon.IsDisabled() ? 3 : icon.IsPressed() ? (icon.IsHighlighted() ? 2 : 0) : bHot ? 1 : 0;
    strips[nStrip].Draw(pDC, icon.GetRect(), nRow);
}

// Focus or a hot command part fills the whole button, a hot menu part just its own rectangle, and
// otherwise nothing is drawn.
void CZUVIRibbonButtonSkin::FillRecentFileButton(CDC* pDC, CZUVIControlRenderer& strip, CZUVIRibbonButton& button)
{
    if (button.IsCommandPartHighlighted() || button.IsFocused())
        strip.Draw(pDC, button.GetRect(), 0);
    else if (button.IsMenuPartHighlighted())
        strip.Draw(pDC, button.GetMenuRect(), 0);
}

COLORREF CZUVIRibbonButtonSkin::EditBackground(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                               COLORREF clrNormal, COLORREF clrDisabled, COLORREF clrHighlighted)
{
    if (bDisabled)
        return clrDisabled;
    // A null control or one without a window counts as editable, because the style can be read
    // only from a live window. A read-only edit keeps the normal colour even when highlighted.
    const BOOL bReadOnly =
        pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && (pEdit->GetStyle() & ES_READONLY) != 0;
    return !bHighlighted || bReadOnly ? clrNormal : clrHighlighted;
}

COLORREF CZUVIRibbonButtonSkin::EditBorder(const CZUVIRibbonEdit& edit, COLORREF clrNormal, COLORREF clrDisabled,
                                           COLORREF clrPressed, COLORREF clrHighlighted)
{
    if (edit.IsDisabled())
        return clrDisabled;
    if (edit.IsDroppedDown())
        return clrPressed;
    return edit.IsHighlighted() || edit.IsFocused() ? clrHighlighted : clrNormal;
}

CRect CZUVIRibbonButtonSkin::EditBox(const CZUVIRibbonEdit& edit)
{
    CRect rect = edit.GetRect();
    // Only the left edge moves, so an element from 10 to 150 whose edit starts at 60 gives a box
    // from 60 to 150.
    rect.left = edit.GetEditRect().left;
    return rect;
}

void CZUVIRibbonButtonSkin::DrawEditFrame(CDC* pDC, const CZUVIRibbonEdit& edit, COLORREF clrBorder)
{
    const CRect rect = EditBox(edit);
    // Draw3dRect is plain GDI and does not set the alpha that glass is composed with, so glass
    // takes the draw manager's path instead.
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, clrBorder);
    else
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
}
