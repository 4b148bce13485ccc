// How the item kinds with a look of their own draw their values: a check box (or switch) with its
// label, and a colour box beside the colour's text.

#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace grid_item_kinds_paint
{
constexpr int kLabelGap = 4;
// Item flags that place the box and the label vertically.
constexpr DWORD kFlagTop = 0x10;
constexpr DWORD kFlagBottom = 0x40;

}  // namespace grid_item_kinds_paint

// --- check item ------------------------------------------------------------------------------------

int CZUVIGridCheckItem::GetDrawnState() const
{
    if (m_bThreeState && m_nStyle == 0)
        return m_varValue.vt == VT_I4 ? int(m_varValue.lVal) : 0;
    return m_varValue.vt == VT_BOOL && m_varValue.boolVal != VARIANT_FALSE ? 1 : 0;
}

void CZUVIGridCheckItem::OnDrawValue(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    // The colour returned by the fill is used further down as the label's text colour, unless it
    // is kNoColor or the item is disabled.
    const COLORREF clrFill = OnFillBackground(pDC, rect);
    const CString strLabel = GetKeptLabel();
    const int nAlign = GetColumnAlign();

    CRect rectBox = rect;
    if (!strLabel.IsEmpty())
    {
        // The painted counterpart of nFree in GetCheckBoxHitRect: both have to move the box alike,
        // or clicks miss it. A cell of 150 with a label of 70, a gap of 4, a button of 18 and a
        // margin of 6 leaves 52, so the box moves 52 to the right or, centred, 26.
        const int nRoom = rect.Width() - pDC->GetTextExtent(strLabel).cx -
                          ZUVIGlobalUtils.ScaleForDpi(grid_item_kinds_paint::kLabelGap) - pGrid->GetButtonWidth() -
                          ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin());
        if (nRoom > 0)
            rectBox.left += (nAlign & 1) != 0 ? nRoom : (nAlign & 2) != 0 ? nRoom / 2 : 0;
    }
    const int nVertAlign = (m_dwFlags & grid_item_kinds_paint::kFlagTop) != 0      ? 16
                           : (m_dwFlags & grid_item_kinds_paint::kFlagBottom) != 0 ? 64
                                                                                   : 0;

    // The check style belongs to the whole grid and is only borrowed for this call. It has to be
    // put back before any return, or the other check items and the grid itself would draw in this
    // item's style.
    const int nGridStyle = pGrid->GetCheckStyle();
    pGrid->SetCheckStyle(m_nStyle);
    pGrid->OnDrawCheckBox(pDC, rectBox, GetDrawnState(), FALSE, FALSE, m_bEnabled, strLabel.IsEmpty() ? 2 : 0,
                          nVertAlign);
    pGrid->SetCheckStyle(nGridStyle);
    if (strLabel.IsEmpty())
        return;

    CZUVITextColorSelector text(*pDC);
    if (!m_bEnabled)
        text.Set(ZUVIGlobalData.grayTextColor);
    else if (clrFill != kNoColor)
        text.Set(clrFill);
    // The label gets what lies between the right edge of rectBox, as it stands after the box is
    // drawn, and the cell's right edge.
    CRect rectLabel(rectBox.right, rect.top, rect.right, rect.bottom);
    OnDrawIcon(pDC, rectLabel);
    rectLabel.left += ZUVIGlobalUtils.ScaleForDpi(grid_item_kinds_paint::kLabelGap);
    rectLabel.DeflateRect(0, ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextVertMargin()));
    const UINT nFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS |
                         ((m_dwFlags & grid_item_kinds_paint::kFlagTop) != 0      ? DT_TOP
                          : (m_dwFlags & grid_item_kinds_paint::kFlagBottom) != 0 ? DT_BOTTOM
                                                                                  : DT_VCENTER);
    m_bValueTruncated = pGrid->DoDrawItemText(pDC, strLabel, rectLabel, nFormat);
}

// --- colour item -----------------------------------------------------------------------------------

void CZUVIGridColorItem::OnDrawValue(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    // While the colour is automatic the label is the automatic text.
    m_bDrawing = m_color == kAutomatic;
    // Forces the text to be formatted again while m_bDrawing is set; a kept label would be the
    // empty one used outside painting.
    m_bLabelStale = TRUE;
    CRect rectText = rect;
    rectText.left += rect.Height();
    CZUVIGridItem::OnDrawValue(pDC, rectText);

    // A square as wide as the cell is high, in the strip that rectText left free. For a cell 20
    // high at 0, 0 it shrinks to 1..19 and then starts at 2, leaving a box of 17 by 17.
    CRect rectBox(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    rectBox.DeflateRect(1, 1);
    rectBox.left++;
    rectBox.top++;
    const COLORREF clrBox = m_color != kAutomatic ? m_color : m_colorAutomatic;
    const COLORREF clrFrame =
        pGrid->IsVisualManagerStyle() ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.buttonDarkShadowColor;
    pDC->FillSolidRect(rectBox, clrBox);
    pDC->Draw3dRect(rectBox, clrFrame, clrFrame);

    // The label is made stale once more, so the automatic text does not outlive the painting and
    // reach readers of the item's text.
    m_bDrawing = FALSE;
    m_bLabelStale = TRUE;
}
