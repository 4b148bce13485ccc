// How the Office XP theme paints stand-alone and toolbar-hosted controls: combo and date-time drop
// buttons, combo items, spin buttons, the calculator display, slider and property list colours and
// the breadcrumb's items.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>

namespace
{
// These values are compared for equality, not tested as bits, all through the breadcrumb code. A
// combined state such as 0x0041 (selected and hot) therefore matches none of them and is handled
// like a plain item.
constexpr int kItemSelected = 0x0001;      // CDIS_SELECTED
constexpr int kItemHot = 0x0040;           // CDIS_HOT
constexpr int kItemOtherSideHot = 0x0800;  // CDIS_OTHERSIDEHOT

// Shared test for the three states that get a fill of their own. Zero and combinations of flags
// count as unmarked.
BOOL IsMarkedCrumbState(int nState)
{
    return nState == kItemSelected || nState == kItemHot || nState == kItemOtherSideHot;
}

// The marked states of a breadcrumb draw their ink black over this theme's fills.
COLORREF CrumbInk(int nState, COLORREF clrValue)
{
    // kNoColor means the caller chose no colour. Only then does a marked state turn black; a
    // chosen colour, or kNoColor on an unmarked item, passes through unchanged for the base class
    // to deal with.
    return IsMarkedCrumbState(nState) && clrValue == kNoColor ? RGB(0, 0, 0) : clrValue;
}

// The Explorer-like look of a breadcrumb item where the system draws no toolbar theme: an outline,
// then frames and fills of two-part vertical gradients.
struct XPBreadcrumbPalette
{
    COLORREF outline;
    COLORREF fill[4];
    COLORREF frame[4];
};

// Fallback look, layered from the outside in: outline, then gradient frames and fill. It does not
// filter the state itself: anything but selected or hot gets the grey look, so the caller has to
// keep unmarked items out.
void XPFillBreadcrumbPlain(CDC* pDC, CRect rect, int nState)
{
    const COLORREF outline = nState == kItemSelected ? RGB(44, 98, 139)
                             : nState == kItemHot    ? RGB(60, 127, 177)
                                                     : RGB(142, 143, 143);
    // The outline starts one row above the item, while the inner area starts one column in, so
    // that neither the top nor the left outline is painted over. For a rect of (10,20)-(50,40) the
    // outline's top is 19 and the inner left is 11.
    CRect outer = rect;
    outer.top--;
    pDC->Draw3dRect(outer, outline, outline);
    CRect inner = rect;
    inner.left++;
    CDC& dc = *pDC;
    // The selected look nests two frames and a fill, moving in by one pixel at the left and top
    // only, which makes the item look sunken. With inner starting at (11,20), the second frame
    // starts at (12,21) and the fill at (13,22).
    if (nState == kItemSelected)
    {
        CZUVIDrawManager::DrawTwoPhaseGradientFrame(dc, inner.left, inner.top, inner.right, inner.bottom,
                                                    RGB(104, 135, 153), RGB(110, 141, 159), RGB(96, 134, 157),
                                                    RGB(82, 126, 152));
        // Recolours the corner where the top and left edges of the first frame meet, so it must
        // follow that frame and precede the shift of inner.
        pDC->SetPixel(inner.left, inner.top, RGB(90, 120, 138));
        inner.DeflateRect(1, 1, 0, 0);
        CZUVIDrawManager::DrawTwoPhaseGradientFrame(dc, inner.left, inner.top, inner.right, inner.bottom,
                                                    RGB(145, 178, 169), RGB(166, 199, 217), RGB(145, 190, 214),
                                                    RGB(123, 178, 208));
        inner.DeflateRect(1, 1, 0, 0);
        CZUVIDrawManager::FillTwoPhaseGradient(dc, inner.left, inner.top, inner.right, inner.bottom, RGB(194, 228, 246),
                                               RGB(194, 228, 246), RGB(169, 217, 242), RGB(144, 203, 235));
        return;
    }
    // Reached by hot and other-side-hot items; only the former takes the blue colours. The frame
    // shares its rectangle with the fill and has to come second, or the fill would cover it.
    const BOOL hot = nState == kItemHot;
    CZUVIDrawManager::FillTwoPhaseGradient(
        dc, inner.left, inner.top, inner.right, inner.bottom, hot ? RGB(234, 246, 253) : RGB(242, 242, 242),
        hot ? RGB(215, 239, 252) : RGB(234, 234, 234), hot ? RGB(189, 230, 253) : RGB(220, 220, 220),
        hot ? RGB(166, 217, 244) : RGB(207, 207, 207));
    CZUVIDrawManager::DrawTwoPhaseGradientFrame(
        dc, inner.left, inner.top, inner.right, inner.bottom, hot ? RGB(250, 253, 254) : RGB(252, 252, 252),
        hot ? RGB(245, 251, 254) : RGB(250, 250, 250), hot ? RGB(238, 249, 254) : RGB(246, 246, 246),
        hot ? RGB(232, 245, 252) : RGB(243, 243, 243));
}
// Decides whether a property list takes bar colours or button colours. A disabled list counts as
// bar look whatever its style, and a null list gives FALSE, so the callers fall back to button
// colours.
BOOL XPPropListInBarLook(CZUVIPropList* pPropList)
{
    return pPropList != nullptr &&
           (pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors() || !pPropList->IsWindowEnabled());
}
}  // namespace

// Paints the face first and the arrow over it. The local face follows the colour chosen for the
// fill, because the arrow's variant is picked to suit it. The DC's text colour is put back at the
// end, so the caller can go on drawing with its own.
void CZUVIVisualManagerXP::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                 CZUVIToolbarButton* pButton)
{
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        CZUVIVisualManager::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    const COLORREF previousText = pDC->GetTextColor();
    COLORREF face = ZUVIGlobalData.barFaceColor;
    // An open list shows the pressed look even when the button is disabled, whereas hovering
    // counts only on an enabled one.
    if (bDropped || (bHighlighted && !bDisabled))
    {
        face = bDropped ? m_clrHighlightDn : m_clrHighlight;
        OnFillHighlightedArea(pDC, rect, bDropped ? &m_brHighlightDn : &m_brHighlight, nullptr);
        // Only the left edge is drawn here, dividing the button from the rest of the combo; the
        // outer border is the work of OnDrawComboBorder.
        ThemeDraw::DrawLine(pDC, rect.TopLeft(), CPoint(rect.left, rect.bottom), m_clrHighlightBorder);
    }
    else
    {
        ThemeDraw::FillRect(pDC, rect, face);
        if (!bDisabled)
            DrawFrame(pDC, rect, ZUVIGlobalData.windowColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::GetVariantForColor(face, FALSE));
    pDC->SetTextColor(previousText);
}

void CZUVIVisualManagerXP::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                             CZUVIToolbarButton*)
{
    // An idle combo has no border in this theme, except in high contrast mode or on glass. Those
    // two cases are also the only way to reach m_clrSeparator below.
    if (!bHighlighted && !bDropped && !ZUVIGlobalData.IsHighContrastMode() && !ThemeDraw::OnGlass())
        return;
    rect.DeflateRect(1, 1);
    // Disabled is tested first, so a disabled combo keeps the shadow colour even while highlighted
    // or dropped.
    const COLORREF color = bDisabled                  ? ZUVIGlobalData.buttonShadowColor
                           : bHighlighted || bDropped ? m_clrHighlightBorder
                                                      : m_clrSeparator;
    DrawFrame(pDC, rect, color);
}

// Fills the item's background and returns the text colour that goes with it, which the caller
// needs for drawing the item's text.
COLORREF CZUVIVisualManagerXP::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect,
                                                  BOOL bHighlighted, BOOL bSelected)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        return CZUVIVisualManager::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bHighlighted, bSelected);
    if (!bHighlighted && !bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return ZUVIGlobalData.windowTextColor;
    }
    // Three brushes tell the cases apart: highlighted only takes m_brHighlight, selected only
    // m_brHighlightChecked, and both together m_brHighlightDn.
    CBrush* pBrush = &m_brHighlight;
    if (bSelected)
        pBrush = bHighlighted ? &m_brHighlightDn : &m_brHighlightChecked;
    FillAndFrameHighlight(pDC, rect, pBrush);
    return ZUVIGlobalData.buttonTextColor;
}

// Works on two halves that share one index: entry 0 of halves and glyphs is the up or right
// button, entry 1 the down or left one. The pressed and hot values below are indexes into the same
// pair, so the order must not change in one place alone.
BOOL CZUVIVisualManagerXP::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                             CZUVISpinButtonCtrl* pSpin)
{
    CRect halves[2] = {rect, rect};
    int glyphs[2] = {CZUVIMenuGlyphSet::ArrowUp, CZUVIMenuGlyphSet::ArrowDown};
    if (bHorizontal)
    {
        // Index 0 is the right half: a rect from x = 0 to 20 gives 10 to 20 for it and 0 to 10 for
        // index 1.
        halves[0].left = halves[1].right = rect.CenterPoint().x;
        glyphs[0] = CZUVIMenuGlyphSet::ArrowRight;
        glyphs[1] = CZUVIMenuGlyphSet::ArrowLeft;
        // In a right-to-left window only the arrows change places; the halves and the state bits
        // that select them stay as they are.
        if (pSpin != nullptr && (pSpin->GetExStyle() & WS_EX_LAYOUTRTL))
            std::swap(glyphs[0], glyphs[1]);
    }
    else
        halves[0].bottom = halves[1].top = rect.CenterPoint().y;
    // both pressed bits together mark neither half
    const int pressed = (nState & 3) - 1;
    // Hot is the index of the half under the pointer, or -1 for none. If bits 4 and 8 are both
    // set, bit 4 wins. The line above maps the low bits in the same way: 0 gives -1, 1 gives 0, 2
    // gives 1, and 3 gives 2, which the loop does not reach.
    const int hot = (nState & 4) ? 0 : (nState & 8) ? 1 : -1;
    const BOOL disabled = (nState & 16) != 0;
    for (int i = 0; i < 2; ++i)
    {
        COLORREF face = ZUVIGlobalData.barFaceColor;
        // Pressed is tested before hot, so a half that is both shows the pressed fill. The fill
        // also sets face, from which the arrow's variant is chosen.
        if (pressed == i)
        {
            OnFillHighlightedArea(pDC, halves[i], &m_brHighlightDn, nullptr);
            face = m_clrHighlightDn;
        }
        else if (hot == i)
        {
            OnFillHighlightedArea(pDC, halves[i], &m_brHighlight, nullptr);
            face = m_clrHighlight;
        }
        else
            OnFillSpinButton(pDC, pSpin, halves[i], disabled);
        CZUVIMenuGlyphSet::Draw(pDC, glyphs[i], halves[i],
                                disabled ? CZUVIMenuGlyphSet::Gray
                                         : CZUVIMenuGlyphSet::GetVariantForColor(face, FALSE));
    }
    // Borders are drawn after both halves are filled, since a later fill would cover them. A tab
    // spin gets a full set of borders in its own colour in place of the hot frame.
    if (pSpin != nullptr && pSpin->IsTabSpin())
    {
        const COLORREF border = GetSpinButtonBorderColor(pSpin);
        pDC->Draw3dRect(rect, border, border);
        pDC->Draw3dRect(halves[0], border, border);
        pDC->Draw3dRect(halves[1], border, border);
    }
    else if (hot >= 0)
        pDC->Draw3dRect(halves[hot], m_clrHighlightBorder, m_clrHighlightBorder);
    return TRUE;
}

// A transparent spin control shows what lies under it.
void CZUVIVisualManagerXP::OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled)
{
    // The window handle is checked before the control is asked about transparency. A null pSpin,
    // or one without a window, is painted as opaque.
    if (pSpin != nullptr && pSpin->GetSafeHwnd() != nullptr && pSpin->IsTransparent())
        return;
    const COLORREF face = bDisabled ? ZUVIGlobalData.buttonFaceColor : ZUVIGlobalData.barFaceColor;
    // GDI fills do not maintain the alpha channel that glass composition relies on, so on glass
    // the face and its edge go through CZUVIDrawManager instead of FillRect and Draw3dRect.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawRect(rect, face, ZUVIGlobalData.barHighlightColor);
        return;
    }
    pDC->FillRect(rect, bDisabled ? &ZUVIGlobalData.buttonFaceBrush : &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

// The pressed and highlighted flags choose the face, with pressed winning. bDisabled affects only
// the arrow, which turns grey.
void CZUVIVisualManagerXP::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                    BOOL bHighlighted, CWnd*)
{
    if (bHighlighted || bPressed)
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    else
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        DrawFrame(pDC, rect, ZUVIGlobalData.barHighlightColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray
                                      : CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.barFaceColor, FALSE));
    // Drawn last so that the frame lies over both fill and arrow. It depends on bHighlighted
    // alone, so a pressed button without the highlight gets no frame here.
    if (bHighlighted)
        DrawFrame(pDC, rect, m_clrHighlightBorder);
}

// The frame uses the same rectangle as the fill and so has to follow it.
BOOL CZUVIVisualManagerXP::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    return TRUE;
}

// The brush handle still belongs to m_brBarShadow: the caller may paint with it but must not
// delete it. The line colour is optional, and a null pointer skips it.
HBRUSH CZUVIVisualManagerXP::GetDialogHeaderBrush(CDialog*, COLORREF* pclrLine)
{
    if (pclrLine != nullptr)
        *pclrLine = m_clrMenuSeparator;
    return static_cast<HBRUSH>(m_brBarShadow.GetSafeHandle());
}

// Disabled sliders go to the base class even in rich colour, so the highlight below applies to
// enabled ones only.
COLORREF CZUVIVisualManagerXP::GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                        BOOL bDisabled)
{
    if (!IsRichColor() || bDisabled)
        return CZUVIVisualManager::GetSliderCtrlBorderColor(pSlider, bHighlighted, bPressed, bDisabled);
    return bHighlighted || bPressed ? m_clrHighlightBorder : ZUVIGlobalData.barShadowColor;
}

// With 8 bits per pixel or fewer the base class chooses the colour. Above that, the group colour
// is derived from the same face, bar or button, that XPPropListInBarLook selects, so groups stay
// related to the list's other colours.
COLORREF CZUVIVisualManagerXP::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    if (ZUVIGlobalData.bitsPerPixel <= 8)
        return CZUVIVisualManager::GetPropListGroupColor(pPropList);
    return CZUVIDrawManager::ScaleColor(
        XPPropListInBarLook(pPropList) ? ZUVIGlobalData.barFaceColor : ZUVIGlobalData.buttonFaceColor, 94);
}

// Uses the same bar or button choice as the group colour, but takes the shadow shade unscaled and
// at every colour depth.
COLORREF CZUVIVisualManagerXP::GetPropListLineColor(CZUVIPropList* pPropList)
{
    return XPPropListInBarLook(pPropList) ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonShadowColor;
}

// Common fill for breadcrumb items and arrows. It uses the system's toolbar theme if there is one,
// and otherwise XPFillBreadcrumbPlain. Unmarked items are left unpainted in both paths, apart from
// those in a disabled window under the theme.
void CZUVIVisualManagerXP::OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState)
{
    const HTHEME hToolBar = GetThemeHandle(ThemeToolBar);
    // Both the theme handle and the drawing function are needed; if either is absent, the
    // gradients further down take over.
    if (hToolBar != nullptr && m_pfnDrawThemeBackground != nullptr)
    {
        constexpr int kSplitButton = 3;
        // Translates the item state to the theme's state number: selected gives 3, hot 2 and
        // other-side hot 8. Zero stands for "draw nothing".
        int state = nState == kItemSelected ? 3 : nState == kItemHot ? 2 : nState == kItemOtherSideHot ? 8 : 0;
        // A disabled window overrides the item's own state. Since 4 is not zero, even its unmarked
        // items are drawn.
        if (pWnd != nullptr && !pWnd->IsWindowEnabled())
            state = 4;
        if (state != 0)
            m_pfnDrawThemeBackground(hToolBar, pDC->GetSafeHdc(), kSplitButton, state, rect, nullptr);
        return;
    }
    // This filter is needed because XPFillBreadcrumbPlain would give the grey look to any other
    // state, including plain items.
    if (nState == kItemSelected || nState == kItemHot || nState == kItemOtherSideHot)
        XPFillBreadcrumbPlain(pDC, rect, nState);
}

// Breadcrumb items with a colour of their own keep the base look.
void CZUVIVisualManagerXP::OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                CRect rect, int nState, COLORREF clrValue)
{
    // A clrValue other than kNoColor is the item's own colour. Without one, a rich-colour display
    // takes the theme fill below.
    if (!IsRichColor() || clrValue != kNoColor)
    {
        CZUVIVisualManager::OnFillBreadcrumbItem(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
        return;
    }
    OnFillItemByState(pDC, pBreadcrumb, rect, nState);
}

void CZUVIVisualManagerXP::OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                 CRect rect, int nState, COLORREF clrValue)
{
    if (!IsRichColor() || clrValue != kNoColor)
    {
        CZUVIVisualManager::OnFillBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
        return;
    }
    // For the arrow, other-side hot is treated as hot. Under the system theme it is thus drawn
    // with state 2 instead of 8, and in the fallback with the blue gradient instead of the grey
    // one.
    OnFillItemByState(pDC, pBreadcrumb, rect, nState == kItemOtherSideHot ? kItemHot : nState);
}

int CZUVIVisualManagerXP::OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                   CRect rect, int nState, COLORREF clrValue)
{
    // Only the ink is settled here; the base class draws the text, and its result is returned
    // unchanged.
    if (IsRichColor())
        clrValue = CrumbInk(nState, clrValue);
    return CZUVIVisualManager::OnDrawBreadcrumbItemText(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

void CZUVIVisualManagerXP::OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                 CRect rect, int nState, COLORREF clrValue)
{
    // Follows the same ink rule as the item text, so an arrow and its label match when they have
    // the same state and colour.
    if (IsRichColor())
        clrValue = CrumbInk(nState, clrValue);
    CZUVIVisualManager::OnDrawBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

void CZUVIVisualManagerXP::OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                                     COLORREF clrValue)
{
    if (!IsRichColor() || clrValue != kNoColor)
    {
        CZUVIVisualManager::OnFillBreadcrumbLeftArrow(pDC, pBreadcrumb, rect, nState, clrValue);
        return;
    }
    // The state is passed on as it is, so other-side hot keeps its own look here, unlike in
    // OnFillBreadcrumbArrow.
    OnFillItemByState(pDC, pBreadcrumb, rect, nState);
}

void CZUVIVisualManagerXP::OnDrawBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, int nState,
                                                     COLORREF clrValue)
{
    // A colour the caller chose (a later theme's own ink) stays.
    if (!ZUVIGlobalData.IsHighContrastMode())
        clrValue = CrumbInk(nState, clrValue);
    CZUVIVisualManager::OnDrawBreadcrumbLeftArrow(pDC, pBreadcrumb, rect, nState, clrValue);
}

COLORREF CZUVIVisualManagerXP::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                 BOOL bFocused, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManager::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bFocused, bSelected);
    // A disabled item is settled first, so focus and selection do not show on it. A null list box
    // skips the check and its items count as enabled.
    if (pListBox != nullptr && !pListBox->IsItemEnabled(nIndex))
    {
        pDC->FillSolidRect(rect, ZUVIGlobalData.barLightColor);
        return ZUVIGlobalData.grayTextColor;
    }
    // An item that is neither focused nor selected is not filled at all: whatever background is
    // already there stays, and only the text colour is returned.
    if (bFocused || bSelected)
    {
        CBrush* pBrush = &m_brHighlight;
        // Same scheme as in OnFillComboBoxItem, with focus in the role of the highlight: selected
        // and focused gives m_brHighlightDn, selected alone m_brHighlightChecked.
        if (bSelected)
            pBrush = bFocused ? &m_brHighlightDn : &m_brHighlightChecked;
        FillAndFrameHighlight(pDC, rect, pBrush);
    }
    return ZUVIGlobalData.buttonTextColor;
}

// Paints face and frame and may change clrText; the label itself is not drawn here. A null button
// is painted in its normal state.
BOOL CZUVIVisualManagerXP::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    // Enabled, focus and default state are asked only of a button whose window exists. The
    // pressed, checked and hot flags need just the object.
    const BOOL hasWindow = pButton != nullptr && ::IsWindow(pButton->GetSafeHwnd());
    const BOOL disabled = hasWindow && !pButton->IsWindowEnabled();
    const BOOL focused = hasWindow && ::GetFocus() == pButton->GetSafeHwnd();
    const BOOL pressed = pButton != nullptr && pButton->IsPressed();
    const BOOL checked = pButton != nullptr && pButton->IsChecked();
    const BOOL hot = pButton != nullptr && pButton->IsHighlighted();
    const BOOL isDefault = hasWindow && pButton->IsDefaultButton(TRUE);
    // The glass flag is static and shared with other drawing code. It is saved here and restored
    // before the return, so an early exit added in between would have to restore it too.
    const BOOL wasOnGlass = CZUVIToolBarImages::IsDrawOnGlass();
    CZUVIToolBarImages::SetDrawOnGlass(pButton != nullptr && pButton->IsOnGlass());

    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF textFace = g.barFaceColor;
    COLORREF frame = g.barDarkShadowColor;
    CBrush* pTint = nullptr;
    // The order sets the priority: disabled, then pressed or checked, then hot or focused, then
    // default. A focused default button is therefore tinted, and a disabled one gets neither tint
    // nor highlight border.
    if (disabled)
        frame = g.barShadowColor;
    else if (pressed || checked)
        pTint = &m_brHighlightDn;
    else if (hot || focused)
        pTint = &m_brHighlight;
    else if (isDefault)
        frame = m_clrHighlightBorder;
    if (pTint != nullptr)
    {
        // textFace has to match the fill actually used, because the text colour below is chosen
        // from it.
        textFace = pTint == &m_brHighlightDn ? m_clrHighlightDn : m_clrHighlight;
        frame = m_clrHighlightBorder;
        OnFillHighlightedArea(pDC, rect, pTint, nullptr);
    }
    else
        ThemeDraw::FillRect(pDC, rect, textFace);
    DrawFrame(pDC, rect, frame);

    // clrText is overwritten only in high contrast or on a darker face; otherwise the caller's
    // value stands. One channel at or below 128 is enough: RGB(200, 180, 120) switches to white,
    // RGB(200, 180, 140) does not.
    if (g.IsHighContrastMode())
        clrText = CZUVIDrawManager::GetContrastColor(textFace);
    else if (!disabled && (GetRValue(textFace) <= 128 || GetGValue(textFace) <= 128 || GetBValue(textFace) <= 128))
        clrText = RGB(255, 255, 255);
    CZUVIToolBarImages::SetDrawOnGlass(wasOnGlass);
    return TRUE;
}

BOOL CZUVIVisualManagerXP::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                  int nCommandId)
{
    if (!IsRichColor())
        return CZUVIVisualManager::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    constexpr int kPressed = 1;
    constexpr int kHot = 2;
    constexpr int kResultKind = 14;
    // The state comes before the kind of key, so the result key loses its checked fill while
    // pressed or hot. Other idle keys get no fill, only the border, and keep the background
    // beneath them.
    if (nState == kPressed)
    {
        pDC->FillRect(rect, &m_brHighlightDn);
        // The text colour is left set on the DC, so text drawn after this call uses it; a caller
        // that needs the old colour has to restore it.
        pDC->SetTextColor(ZUVIGlobalData.windowColor);
    }
    else if (nState == kHot)
        pDC->FillRect(rect, &m_brHighlight);
    else if (nCommandId == kResultKind)
        pDC->FillRect(rect, &m_brHighlightChecked);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    return TRUE;
}

void CZUVIVisualManagerXP::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    // The base class must run first, because the selection colour set below would otherwise be
    // exposed to its changes.
    CZUVIVisualManager::GetCalendarColors(pCalendar, colors);
    if (IsRichColor())
        colors.m_clrSelected = m_clrHighlight;
}

void CZUVIVisualManagerXP::OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect,
                                                     BOOL bHighlighted, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawLightBoxCloseButton(pDC, pLightBox, rect, bHighlighted, bPressed);
        return;
    }
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The box is twice the glyph's size but no larger than the given rectangle.
    const CSize box(std::min<int>(2 * glyph.cx, rect.Width()), std::min<int>(2 * glyph.cy, rect.Height()));
    const CPoint centre = rect.CenterPoint();
    // Right and bottom are computed from left and top plus the box size, so halving an odd size
    // loses no pixel. A 15 pixel box in a rect from 0 to 15 has its centre at 7 and runs from 0 to
    // 15.
    const CRect boxRect(centre.x - box.cx / 2, centre.y - box.cy / 2, centre.x - box.cx / 2 + box.cx,
                        centre.y - box.cy / 2 + box.cy);
    // An idle button is not filled; the button face only serves as the assumed background when the
    // glyph's variant is chosen.
    COLORREF face = ZUVIGlobalData.buttonFaceColor;
    if (bPressed || bHighlighted)
    {
        face = bPressed ? m_clrHighlightDn : m_clrHighlight;
        OnFillHighlightedArea(pDC, boxRect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, boxRect, CZUVIMenuGlyphSet::GetVariantForColor(face, FALSE));
    if (bPressed || bHighlighted)
        pDC->Draw3dRect(boxRect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

BOOL CZUVIVisualManagerXP::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText)
{
    // Only an edit that has opted out of the visual manager style goes to the base class; a null
    // pEdit gets the theme's look.
    if (!IsRichColor() || (pEdit != nullptr && !pEdit->IsVisualManagerStyle()))
        return CZUVIVisualManager::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    CRect frameRect = rect;
    // The frame grows by one pixel at the top, right and bottom but not at the left:
    // (80,2)-(98,18) becomes (80,1)-(99,19). In states 1 and 2 this paints outside rect, so the
    // DC's clipping must allow it.
    frameRect.InflateRect(0, 1, 1, 1);
    if (nState == 1 || nState == 2)
    {
        pDC->FillRect(rect, nState == 1 ? &m_brHighlightDn : &m_brHighlight);
        pDC->Draw3dRect(frameRect, m_clrHighlightBorder, m_clrHighlightBorder);
        if (nState == 1)
        {
            // State 1 needs light text, set both on the DC and in clrText. In the other states
            // drawn here, both keep the caller's values.
            pDC->SetTextColor(ZUVIGlobalData.windowColor);
            clrText = ZUVIGlobalData.windowColor;
        }
        return TRUE;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
    return TRUE;
}

// Flat edit boxes are framed in the highlight border only while hot; framed ones keep the sunken edge.
void CZUVIVisualManagerXP::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                                            CZUVIToolbarEditBoxButton* pEditBox)
{
    // m_bFlatLook is a static setting, so it applies to all toolbar edit boxes at once. In the
    // flat look, bHasBorder is what decides whether anything is drawn.
    if (!CZUVIToolbarEditBoxButton::m_bFlatLook)
        CZUVIVisualManager::OnDrawEditBorder(pDC, rect, bDisabled, bHasBorder, pEditBox);
    else if (bHasBorder)
        DrawFrame(pDC, rect, m_clrHighlightBorder);
}

void CZUVIVisualManagerXP::OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawEditClearButton(pDC, pEdit, rect);
        return;
    }
    // Pressed is looked at only while the button is highlighted, so a press whose highlight is
    // gone is drawn as idle.
    if (pEdit != nullptr && pEdit->IsButtonHighlighted())
    {
        FillAndFrameHighlight(pDC, rect, pEdit->IsButtonPressed() ? &m_brHighlightDn : &m_brHighlight);
        return;
    }
    // the stand-alone clear button passes no edit
    const BOOL enabled = pEdit == nullptr || !::IsWindow(pEdit->GetSafeHwnd()) || pEdit->IsWindowEnabled();
    // An enabled button blends with the menu background. A disabled one gets a gradient, or a flat
    // bar face on glass.
    if (enabled)
        ThemeDraw::FillRect(pDC, rect, m_clrMenuBkgnd);
    else if (ThemeDraw::OnGlass())
        ThemeDraw::FillRect(pDC, rect, ZUVIGlobalData.barFaceColor);
    else
        CZUVIDrawManager(*pDC).FillGradient(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barHighlightColor, TRUE);
}
