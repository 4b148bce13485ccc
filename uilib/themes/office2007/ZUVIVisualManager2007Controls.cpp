// How the Office 2007 theme paints ordinary controls with the ribbon's images and colours: check
// boxes and radio buttons, combo borders, header items, list items, and the colours of lists and
// selections.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/themes/skins/ZUVICheckMarkSkin.h"

#include <algorithm>

namespace
{
// Placement codes handed to CZUVICheckMarkSkin::FillRow: centred at the image's own size, or
// stretched over the rectangle.
constexpr int kPlacementCentre = 1;
constexpr int kPlacementStretch = 3;

// Row offset within a check or radio state: disabled, pressed, hot or normal.
int Office2007CheckVisualState(BOOL bHighlighted, BOOL bEnabled, BOOL bPressed)
{
    // Gives 0 for normal, 1 for hot, 2 for pressed and 3 for disabled. Pressed counts only
    // together with the highlight, so a box held down with the mouse moved away returns to 0.
    return !bEnabled ? 3 : bHighlighted ? (bPressed ? 2 : 1) : 0;
}

// A missing header counts as themed, so callers that pass null get the style's colours. A real
// header can opt out through its own setting.
BOOL Office2007HeaderThemed(const CZUVIHeaderCtrl* pHeader)
{
    return pHeader == nullptr || pHeader->IsVisualManagerStyle();
}
}  // namespace

// Finds the image row from the check state and the mouse state, then adds a vector mark on top
// where the image is scaled. Returns TRUE when the style has drawn the box.
BOOL CZUVIVisualManager2007::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                          BOOL bPressed)
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIVisualManager2003::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
    // The image rows are grouped by state, so a value outside 0 to 2 would point to a row beyond
    // the twelve used here.
    nState = std::clamp(nState, 0, 2);
    // Scaled up, the image's mark would blur: the box is drawn empty and a vector mark follows.
    const BOOL scaled = m_nVectorCheckMark != 0;
    // Only state 1 gets the vector mark. State 2 still takes its mark from the image, even when
    // that image is stretched.
    const BOOL vectorMark = scaled && nState == 1;
    // Each state has four rows. A checked, hot box is 4 * 1 + 1 = 5, and state 2 when disabled is
    // 4 * 2 + 3 = 11. With a vector mark the state counts as 0, so the same checked, hot box uses
    // the empty row 1.
    const int row = 4 * (vectorMark ? 0 : nState) + Office2007CheckVisualState(bHighlighted, bEnabled, bPressed);
    const CSize image = m_rndRibbonBtnCheck.GetParams().m_rectImage.Size();
    // An image larger than the box is stretched to fit; a smaller one is centred and keeps its
    // sharp pixels unless the style is scaled.
    const BOOL stretch = scaled || rect.Width() < image.cx || rect.Height() < image.cy;
    const int placement = stretch ? kPlacementStretch : kPlacementCentre;
    CZUVICheckMarkSkin::FillRow(m_rndRibbonBtnCheck, pDC, rect, placement, row);
    if (vectorMark)
    {
        // Takes a third off every side, leaving the middle for the mark: a box of 15 by 15 pixels
        // leaves 5 by 5.
        rect.DeflateRect(rect.Width() / 3, rect.Height() / 3);
        // Adding 0.5 before the cast rounds the width to the nearest whole pixel, so 1.5 becomes 2
        // instead of being cut to 1.
        CZUVIDrawManager(*pDC).DrawCheckMark(rect, bEnabled ? m_clrRibbonPanelBtnText : ZUVIGlobalData.grayTextColor,
                                             int(m_dblCheckMarkLineWidth + 0.5));
    }
    return TRUE;
}

// Works like DrawCheckBox but with two states and no vector mark. The dot comes from the image
// even when scaled, and the rectangle's size is not compared with the image's.
BOOL CZUVIVisualManager2007::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                             BOOL bPressed)
{
    if (!IsStyleInForce() || m_rndRibbonBtnRadio.GetImageCount() == 0)
        return CZUVIVisualManager2003::DrawRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
    // Rows 0 to 3 are for the unchecked button and 4 to 7 for the checked one, so a checked,
    // disabled button uses 4 + 3 = 7.
    const int row = (bChecked ? 4 : 0) + Office2007CheckVisualState(bHighlighted, bEnabled, bPressed);
    const int placement = m_nVectorCheckMark != 0 ? kPlacementStretch : kPlacementCentre;
    CZUVICheckMarkSkin::FillRow(m_rndRibbonBtnRadio, pDC, rect, placement, row);
    return TRUE;
}

// Themed controls ask through these; the skinned boxes above serve both routes.
void CZUVIVisualManager2007::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                              BOOL bEnabled)
{
    // DrawCheckBox makes the same test, but it would fall back to the base DrawCheckBox. Testing
    // here keeps a call without the style on the base OnDrawCheckBoxEx.
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        CZUVIVisualManager2003::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
    else
        DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
}

// The flags arrive here as on, highlighted, pressed, enabled, but DrawRadioButton takes
// highlighted, checked, enabled, pressed. They have the same type, so the compiler will not notice
// a mix-up.
void CZUVIVisualManager2007::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bEnabled)
{
    if (!IsStyleInForce() || m_rndRibbonBtnRadio.GetImageCount() == 0)
        CZUVIVisualManager2003::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
    else
        DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed);
}

CSize CZUVIVisualManager2007::GetCheckRadioDefaultSize()
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIVisualManager2003::GetCheckRadioDefaultSize();
    // Two pixels more than the image in both directions, so a centred image has one pixel of room
    // on every side. Radio buttons get this size too, although it is measured from the check box
    // image.
    return m_rndRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2);
}

// Chooses a single frame colour from the combo's state. The button itself is passed on only to the
// base class.
void CZUVIVisualManager2007::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                               CZUVIToolbarButton* pButton)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // The frame is drawn one pixel inside the given rectangle. The rectangle is a copy, so the
    // caller's is unchanged.
    rect.DeflateRect(1, 1);
    // The later tests override this starting colour, with disabled first. An open combo gets the
    // pressed colour whether or not it is highlighted; the highlighted colour is for a closed one.
    COLORREF color = ThemeDraw::OnGlass() ? m_clrComboBtnStart : m_clrComboBorder;
    if (bDisabled)
        color = m_clrComboBorderDisabled;
    else if (bHighlighted)
        color = bDropped ? m_clrComboBorderPressed : m_clrComboBorderHighlighted;
    else if (bDropped)
        color = m_clrComboBorderPressed;
    DrawFrame(pDC, rect, color);
}

COLORREF CZUVIVisualManager2007::GetDisabledTextColor()
{
    return IsStyleInForce() ? m_clrToolBarBtnTextDisabled : CZUVIVisualManager2003::GetDisabledTextColor();
}

COLORREF CZUVIVisualManager2007::GetHeaderCtrlTextColor(CZUVIHeaderCtrl* pHeader, BOOL bPressed, BOOL bHighlighted)
{
    // The style can be in force while this header still wants the plain look, so both are checked,
    // here and in the border drawing, to keep text and background together.
    if (!IsStyleInForce() || !Office2007HeaderThemed(pHeader))
        return CZUVIVisualManager2003::GetHeaderCtrlTextColor(pHeader, bPressed, bHighlighted);
    return bPressed ? m_clrHeaderPressedText : bHighlighted ? m_clrHeaderHighlightedText : m_clrHeaderNormalText;
}

// Fills the item with a gradient and draws the edges it owns with one pen. The rectangle comes by
// reference but is left unchanged on the themed path.
void CZUVIVisualManager2007::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                                    BOOL bHighlighted)
{
    if (!IsStyleInForce() || !Office2007HeaderThemed(pHeader))
    {
        CZUVIVisualManager2003::OnDrawHeaderCtrlBorder(pHeader, pDC, rect, bPressed, bHighlighted);
        return;
    }
    // All three colours test pressed before highlighted, as the text colour does, so an item that
    // is both looks pressed throughout.
    const COLORREF start = bPressed       ? m_clrHeaderPressedStart
                           : bHighlighted ? m_clrHeaderHighlightedStart
                                          : m_clrHeaderNormalStart;
    const COLORREF finish = bPressed       ? m_clrHeaderPressedFinish
                            : bHighlighted ? m_clrHeaderHighlightedFinish
                                           : m_clrHeaderNormalFinish;
    const COLORREF border = bPressed       ? m_clrHeaderPressedBorder
                            : bHighlighted ? m_clrHeaderHighlightedBorder
                                           : m_clrHeaderNormalBorder;
    CZUVIDrawManager(*pDC).FillGradient(rect, finish, start, TRUE);
    CZUVIPenSelector pen(*pDC, border, 0);
    // The line runs down the right edge and then left along the bottom. LineTo leaves out its end
    // point, which is why the last stops lie one pixel outside, at top - 1 or left - 1: the corner
    // pixel is then still drawn.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    // A marked item is closed on its left as well; a normal one leaves that edge to its neighbour.
    if (bPressed || bHighlighted)
    {
        pDC->LineTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.left, rect.top - 1);
    }
    else
        pDC->LineTo(rect.left - 1, rect.bottom - 1);
}

// The 4 is a value at standard resolution and is scaled with the DPI, so the spacing grows with
// the text.
int CZUVIVisualManager2007::GetListBoxItemExtraHeight(CZUVIListBox* pListBox)
{
    return IsStyleInForce() ? ZUVIGlobalUtils.ScaleForDpi(4)
                            : CZUVIVisualManager2003::GetListBoxItemExtraHeight(pListBox);
}

// Paints the item's background and returns the colour the caller should use for its text.
COLORREF CZUVIVisualManager2007::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bHighlighted, BOOL bSelected)
{
    if (!IsStyleInForce() || m_rndRibbonBtnNormal_S.GetImageCount() == 0)
        return CZUVIVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bHighlighted, bSelected);
    // Leaves one pixel free above and below, so the highlights of neighbouring items do not touch.
    // The height test further down uses this reduced height.
    rect.DeflateRect(0, 1);
    if (pListBox != nullptr && !pListBox->IsItemEnabled(nIndex))
    {
        // A disabled item looks disabled even while it is selected.
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, m_clrRibbonComboBtnDisabledStart, m_clrRibbonComboBtnBorderDisabled);
        return m_clrToolBarBtnTextDisabled;
    }
    // The skin's top and bottom corners must fit without overlapping. With corners of 3 and 3 the
    // reduced height must be at least 6, so the item itself must be at least 8 pixels high;
    // otherwise flat colours are used.
    const CRect& corners = m_rndRibbonBtnNormal_S.GetParams().m_rectCorners;
    FillListItem(pDC, rect, bHighlighted, bSelected, rect.Height() >= corners.top + corners.bottom);
    return m_clrToolBarBtnTextHighlighted;
}

// Serves the drop-down list in the same way as the list box, but does not shrink the item and does
// not look for disabled items.
COLORREF CZUVIVisualManager2007::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nItem, CRect rect,
                                                    BOOL bHighlighted, BOOL bSelected)
{
    if (!IsStyleInForce() || m_rndRibbonBtnNormal_S.GetImageCount() == 0)
        return CZUVIVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nItem, rect, bHighlighted, bSelected);
    // FillListItem paints nothing for a plain item, so its background has to be filled here, with
    // the window colours.
    if (!bHighlighted && !bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return ZUVIGlobalData.windowTextColor;
    }
    // The limit is the full height of the skin's image, stricter than the list box's limit of its
    // corners alone.
    FillListItem(pDC, rect, bHighlighted, bSelected,
                 rect.Height() >= m_rndRibbonBtnNormal_S.GetParams().m_rectImage.Height());
    return m_clrToolBarBtnTextHighlighted;
}

// Shared by list boxes and combo lists. The caller decides whether the skin fits, as the two
// measure it differently, and must paint a plain item itself because this returns without drawing.
void CZUVIVisualManager2007::FillListItem(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bSelected,
                                          BOOL bTallEnough)
{
    if (!bHighlighted && !bSelected)
        return;
    if (bTallEnough)
    {
        // Row 0 is highlighted only, row 1 is both selected and highlighted, and row 2 is selected
        // only.
        m_rndRibbonBtnNormal_S.Draw(pDC, rect, bSelected ? (bHighlighted ? 1 : 2) : 0);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    // The flat version for low items. It does not distinguish a selected item that is also
    // highlighted from one that is only selected.
    if (bSelected)
        dm.DrawRect(rect, m_clrRibbonComboBtnHighlightedStart, m_clrComboBtnBorderPressed);
    else
        dm.DrawRect(rect, m_clrRibbonComboBtnHighlightedFinish, m_clrRibbonComboBtnHighlightedStart);
}

// The returned handle still belongs to the manager's brush object, so the caller must not delete
// it.
HBRUSH CZUVIVisualManager2007::GetListControlBkBrush(CZUVIListCtrl* pListCtrl)
{
    if (!IsStyleInForce() || m_brBarLight.GetSafeHandle() == nullptr)
        return CZUVIVisualManager2003::GetListControlBkBrush(pListCtrl);
    return HBRUSH(m_brBarLight.GetSafeHandle());
}

COLORREF CZUVIVisualManager2007::GetListControlTextColor(CZUVIListCtrl* pListCtrl)
{
    return IsStyleInForce() ? ZUVIGlobalData.barTextColor : CZUVIVisualManager2003::GetListControlTextColor(pListCtrl);
}

// Keep in step with GetSelectionTextColor: highlighted text goes on the selected fill, and the
// bar's text colour on the bar's light one.
COLORREF CZUVIVisualManager2007::GetSelectionBkColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetSelectionBkColor(pControl, bSelected);
    return bSelected ? m_clrRibbonComboBtnHighlightedStart : ZUVIGlobalData.barLightColor;
}

COLORREF CZUVIVisualManager2007::GetSelectionTextColor(CWnd* pControl, BOOL bSelected)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::GetSelectionTextColor(pControl, bSelected);
    return bSelected ? m_clrToolBarBtnTextHighlighted : ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2007::GetSpinButtonBorderColor(CZUVISpinButtonCtrl* pSpin)
{
    return IsStyleInForce() ? m_clrRibbonEditBorder : CZUVIVisualManager2003::GetSpinButtonBorderColor(pSpin);
}

void CZUVIVisualManager2007::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    // Only popup menu bars get the ribbon frame. The downcast also yields null for a null window,
    // so that case goes to the base class too.
    if (!IsStyleInForce() || DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pWnd) == nullptr)
    {
        CZUVIVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
        return;
    }
    m_rndRibbonBtnGroup.DrawFrame(pDC, rect, 0, 255);
}

// The disabled flag is passed to the base class but has no effect here, so a disabled control
// keeps the same item colours.
COLORREF CZUVIVisualManager2007::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bSelected, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetListControlItemBkColor(pListCtrl, bSelected, bDisabled);
    return bSelected ? m_clrRibbonComboBtnHighlightedStart : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager2007::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bSelected, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetListControlItemTextColor(pListCtrl, bSelected, bDisabled);
    return bSelected ? m_clrToolBarBtnTextHighlighted : ZUVIGlobalData.barTextColor;
}

// The tree asks with its selected flag clear for its background, which its unselected items share; a
// selection keeps the highlight only while the tree has the focus.
COLORREF CZUVIVisualManager2007::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                       BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    // Focus is not considered for unselected items, so the tree's background stays the same when
    // it gains or loses the focus.
    if (!bSelected)
        return ZUVIGlobalData.barLightColor;
    return bFocused ? m_clrRibbonComboBtnHighlightedStart : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager2007::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    // Highlighted text is used only where GetTreeControlBkColor gives the highlighted fill. A
    // selected item in a tree without the focus has the shadow fill and therefore the ordinary bar
    // text.
    return bSelected && bFocused ? m_clrToolBarBtnTextHighlighted : ZUVIGlobalData.barTextColor;
}
