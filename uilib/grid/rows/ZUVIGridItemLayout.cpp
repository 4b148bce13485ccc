// A cell's parts: its button, the place of its in-place editor and its merged rectangle.

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <algorithm>

CRect CZUVIGridItem::GetMergedRect()
{
    return m_pMerged != nullptr ? m_pMerged->GetRect() : CRect();
}

void CZUVIGridItem::OffsetRects(int dx, int dy)
{
    m_Rect.OffsetRect(dx, dy);
    m_rectClip.OffsetRect(dx, dy);
    // The button's rectangle lives in the optional extras, so it moves only where extras exist and
    // a button has been placed.
    if (m_pExtras != nullptr && !m_pExtras->rectButton.IsRectEmpty())
        m_pExtras->rectButton.OffsetRect(dx, dy);
}

void CZUVIGridItem::AdjustButtonRect()
{
    // Emptied first, so a grid that is not editable is left with no button from an earlier layout.
    EmptyButtonRect();
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || !pGrid->IsEditable())
        return;
    CRect rectButton = IsMerged() ? GetMergedRect() : GetRect();
    // Three pixels narrower than the grid's button width: with a right edge of 200 and a width of
    // 20 the button runs from 183 to 200.
    rectButton.left = rectButton.right - pGrid->GetButtonWidth() + 3;
    rectButton.top += 1;
    SetExtra(&Extras::rectButton, rectButton);
}

void CZUVIGridItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    rectEdit.SetRectEmpty();
    rectSpin.SetRectEmpty();
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    const CRect& rectList = pGrid->GetListRect();
    const int nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin());
    rectEdit = GetRect();
    if (IsMerged())
    {
        rectEdit = GetMergedRect();
        // A merged cell can reach beyond the visible list, so its editor is cut to the part in
        // view.
        rectEdit.top = std::max<int>(rectEdit.top, rectList.top);
        rectEdit.bottom = std::min<int>(rectEdit.bottom, rectList.bottom);
    }
    rectEdit.left = std::max<int>(rectEdit.left, rectList.left);
    rectEdit.right = std::min<int>(rectEdit.right, rectList.right);
    rectEdit.DeflateRect(0, ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextVertMargin()));
    // The editor has a margin of its own, which is taken off so that typed and painted text start
    // at the same place: a text margin of 6 and an editor margin of 2 move the edge by 4.
    rectEdit.left += nHorzMargin - pGrid->GetEditLeftMargin();
    LineUpEditorTop(rectEdit);
    // Needs AdjustButtonRect to have run for the current layout; the editor ends one pixel left of
    // that button.
    if ((m_dwFlags & (kFlagDropDown | kFlagEllipsis)) != 0)
        rectEdit.right = ReadExtras().rectButton.left - 1;
    else
        rectEdit.right += pGrid->GetEditRightMargin() - nHorzMargin;
    if ((m_dwFlags & kFlagSpin) == 0)
        return;
    rectSpin = GetRect();
    rectSpin.left = rectSpin.right - pGrid->GetButtonWidth();
    rectSpin.top += 1;
    rectSpin.DeflateRect(0, 1);
    // Replaces the right edge set above: the spin buttons take the end of the cell.
    rectEdit.right = rectSpin.left;
}

void CZUVIGridItem::LineUpEditorTop(CRect& rectEdit) const
{
    // The editor's text lines up with the painted text.
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid != nullptr && (m_dwFlags & kFlagMultiLineText) == 0)
        rectEdit.top += pGrid->GetEditTopMargin() * ((m_dwFlags & kFlagAlignBottom) != 0 ? 2 : 1);
}

void CZUVIGridColorItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    rectEdit.SetRectEmpty();
    rectSpin.SetRectEmpty();
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    rectEdit = GetRect();
    rectEdit.right = std::min<int>(rectEdit.right, pGrid->GetListRect().right);
    rectEdit.DeflateRect(0, ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextVertMargin()));
    // The square colour box takes the cell's height at its left.
    rectEdit.left +=
        ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin()) + GetRect().Height() - pGrid->GetEditLeftMargin();
    LineUpEditorTop(rectEdit);
    // Relies on the button's rectangle as well, which is why OnEdit calls AdjustButtonRect first.
    rectEdit.right = ReadExtras().rectButton.left - 1;
}

void CZUVIGridDateTimeItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin)
{
    CZUVIGridItem::AdjustInPlaceEditRect(rectEdit, rectSpin);
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || (m_dwFlags & kFlagMultiLineText) != 0)
        return;
    const int nTopOffset = pGrid->GetEditTopMargin();
    // With the pixel added back below, the net cut is twice the offset for top-aligned items and
    // once otherwise: an offset of 3 takes off 6 or 3.
    rectEdit.bottom -= (m_dwFlags & kFlagAlignTop) != 0 ? 2 * nTopOffset + 1 : nTopOffset + 1;
    rectEdit.bottom += 1;
}
