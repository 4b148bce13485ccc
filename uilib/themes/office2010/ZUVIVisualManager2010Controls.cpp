// How the Office 2010 theme paints controls: push buttons on backstage pages, the page list's
// selection arrow, the light orange selection of lists and trees, and the calendar and tile colours.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

namespace
{
// Rows of the push button skin: 0 normal, 1 hot or focused, 2 pressed, 3 checked, 4 checked and
// hot, 5 default, 6 disabled.
int PushButtonRow2010(CZUVIButton& button, BOOL bHot, BOOL bFocused)
{
    if (!button.IsWindowEnabled())
        return 6;
    int row = 0;
    if (button.IsChecked())
        row = 3;
    else if (button.IsDefaultButton() && !bFocused && !bHot)
        row = 5;
    if (bHot || bFocused)
        row = button.IsPushed() && bHot ? 2 : row + 1;
    return row;
}
// Separators of controls placed on backstage pages take the backstage's own images.
BOOL BackstageControl2010(CWnd* pControl)
{
    if (const auto* pStatic = DYNAMIC_DOWNCAST(CZUVIStatic, pControl))
        return pStatic->IsBackstageMode();
    const auto* pListBox = DYNAMIC_DOWNCAST(CZUVIListBox, pControl);
    return pListBox != nullptr && pListBox->IsBackstageMode();
}
}  // namespace

void CZUVIVisualManager2010::OnDrawControlSeparator(CDC* pDC, CWnd* pControl, CRect rect, BOOL bHorizontal)
{
    if (!IsStyleInForce() || !BackstageControl2010(pControl))
    {
        CZUVIVisualManager2007::OnDrawControlSeparator(pDC, pControl, rect, bHorizontal);
        return;
    }
    if (pControl->GetSafeHwnd() != nullptr)
        pDC->FillRect(rect, CBrush::FromHandle(HBRUSH(::GetStockObject(WHITE_BRUSH))));
    if (bHorizontal)
    {
        if (rect.Height() > 1)
        {
            rect.top += rect.Height() / 2;
            rect.bottom = rect.top + 1;
        }
        TileBackstageSeparator(pDC, rect);
        return;
    }
    if (rect.Width() > 1)
    {
        rect.left += rect.Width() / 2;
        rect.right = rect.left + 1;
    }
    if (m_imgBackstageSepVert.GetCount() > 0)
        m_imgBackstageSepVert.Draw(pDC, rect, 0, 3, 3);
}

BOOL CZUVIVisualManager2010::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    // The Office 2007 look may not have its own push button yet; its base answers then.
    if (!IsStyleInForce() || pButton == nullptr || !pButton->IsBackstageMode() ||
        m_rndBackstageBtnPush.GetImageCount() == 0)
        return CZUVIVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
    ZUVIGlobalData.PaintParentBackground(pButton, pDC);
    const BOOL bHot = pButton->IsHighlighted();
    const BOOL bFocused = CWnd::GetFocus() == pButton;
    const int row = PushButtonRow2010(*pButton, bHot, bFocused);
    m_rndBackstageBtnPush.Draw(pDC, rect, row);
    if (row == 6)
        clrText = m_clrToolBarBtnTextDisabled;
    else if (bHot || bFocused)
        clrText = m_clrToolBarBtnTextHighlighted;
    return TRUE;
}

COLORREF CZUVIVisualManager2010::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bHighlighted, BOOL bSelected)
{
    const COLORREF clrText =
        CZUVIVisualManager2007::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bHighlighted, bSelected);
    if (IsStyleInForce() && bSelected && pListBox != nullptr && pListBox->IsPropertySheetNavigator())
    {
        rect.DeflateRect(0, 1);
        m_imgBackstageListIcon.Draw(pDC, rect, 0, 2, 1);
    }
    return clrText;
}

COLORREF CZUVIVisualManager2010::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetListControlItemBkColor(pListCtrl, bFocused, bDisabled);
    return m_clrRibbonComboBtnHighlightedStart;
}

COLORREF CZUVIVisualManager2010::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetListControlItemTextColor(pListCtrl, bFocused, bDisabled);
    return m_clrToolBarBtnTextHighlighted;
}

// As in the 2007 theme, with lighter colours for the background and an unfocused selection.
COLORREF CZUVIVisualManager2010::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                       BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    if (!bSelected)
        return m_clrToolBarGradientLight;
    return bFocused ? m_clrRibbonComboBtnHighlightedStart : ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager2010::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    return bSelected && bFocused ? m_clrToolBarBtnTextHighlighted : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2010::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    CZUVIVisualManager2007::GetCalendarColors(pCalendar, colors);
    if (IsStyleInForce())
        colors.m_clrSelectedText = m_clrMenuBarBtnTextHighlighted;
}

void CZUVIVisualManager2010::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    CZUVIVisualManager2007::GetWinUITilesColors(colors);
    if (!IsStyleInForce())
        return;
    if (m_nStyleScheme != Office2010_Black)
    {
        colors.m_brFill.SetColor(CZUVIColor(m_clrToolBarGradientLight));
        return;
    }
    colors.m_brTile.SetColor(CZUVIColor(m_clrToolBarGradientLight));
    colors.m_brFill.SetColor(CZUVIColor(m_clrToolBarGradientDark));
}
