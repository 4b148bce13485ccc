// How the Office 2003 theme paints popup menus, the customization command list and tooltips: a
// gradient image column, a round show-all button and soft bar-coloured tooltips.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

// Turns m_bConnectMenuToParent off only while the XP manager draws the border. The flag belongs to
// the whole theme object, so the value found on entry has to be back before the method returns, or
// later menus would inherit the change.
void CZUVIVisualManager2003::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    // a menu of the customize button drops without a joint, the chevron stays apart from it
    const BOOL bFromCustomizeButton =
        pMenu != nullptr && DYNAMIC_DOWNCAST(CCustomizeButton, pMenu->GetParentButton()) != nullptr;
    // Saving the value, rather than setting TRUE afterwards, keeps the flag off for a theme that
    // already had it off.
    const BOOL bConnect = m_bConnectMenuToParent;
    if (bFromCustomizeButton)
        m_bConnectMenuToParent = FALSE;
    CZUVIVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = bConnect;
}

// Works out the column width itself and ignores the right edge passed in. With images 16 wide and
// a margin of 2, a left edge of 10 moves to 9 and the right edge becomes 9 + 16 + 4 + 2 = 31. The
// XP fallback receives this adjusted rectangle too.
void CZUVIVisualManager2003::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    rect.left--;
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * GetMenuImageMargin() + 2;
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrMenuImageMargin, m_clrToolBarGradientDark, FALSE);
}

// Paints from the outside in: menu background over everything, then the bar or highlight fill on a
// smaller rectangle, then the gripper. With d = 2, a 100 by 12 caption is filled on 96 by 8, and
// an active one has its gripper on 92 by 8.
void CZUVIVisualManager2003::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawTearOffCaption(pDC, rect, bActive);
        return;
    }
    const int d = ZUVIGlobalUtils.ScaleForDpi(1);
    // This fill stays visible as a rim of width d, because every later step uses the deflated
    // rectangle.
    pDC->FillRect(rect, &m_brMenuBkgnd);
    rect.DeflateRect(d, d);
    if (bActive)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        rect.DeflateRect(d, 0);
    }
    else
        pDC->FillRect(rect, &m_brBarFace);
    OnDrawBarGripper(pDC, rect, FALSE, nullptr);
    // Drawn after the gripper so that the gripper cannot cover the frame.
    if (bActive)
        pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

// Paints one row and returns the colour its text must be drawn in. A selected row has no image
// column; the selection covers the full width.
COLORREF CZUVIVisualManager2003::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnFillCommandsListBackground(pDC, rect, bSelected);
    if (bSelected)
    {
        // m_clrHighlightMenuItem may be unset, so the general highlight colour stands in. The text
        // colour below is derived from this same value and must follow it if the fill changes.
        const COLORREF fill = m_clrHighlightMenuItem != kNoColor ? m_clrHighlightMenuItem : m_clrHighlight;
        // Stretches the selection to the left edge of the drawing area, whatever left edge the
        // caller passed.
        rect.left = 0;
        pDC->FillSolidRect(rect, fill);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
        return TextOnFill(fill);
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    CRect column = rect;
    // Counts the image margin once, where OnFillMenuImageMargin counts it twice: 16 + 2 + 2 gives
    // a column of 20.
    column.right = column.left + CZUVIToolBar::GetScaledMenuImageSize().cx + GetMenuImageMargin() + 2;
    CZUVIDrawManager(*pDC).FillGradient(column, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
    return ZUVIGlobalData.barTextColor;
}

// The 4 extra pixels apply in every colour mode. In rich colour they also enlarge the circle,
// whose diameter follows the row height.
int CZUVIVisualManager2003::GetShowAllMenuItemsHeight(CDC* pDC, CSize size)
{
    return CZUVIVisualManagerXP::GetShowAllMenuItemsHeight(pDC, size) + 4;
}

// Reduces the row to a centred square as wide as the row is high. A row of 100 by 20 starting at 0
// becomes 40 to 60, then 41 to 59 after deflating. The XP manager draws on top of the ellipse,
// inside that square, so the ellipse has to come first.
int CZUVIVisualManager2003::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState)
{
    if (IsRichColor())
    {
        const int side = rect.Height();
        rect.left += (rect.Width() - side) / 2;
        rect.right = rect.left + side;
        rect.DeflateRect(1, 1);
        CZUVIDrawManager(*pDC).DrawEllipse(rect, m_clrMenuBkgnd, m_clrToolBarGradientDark);
    }
    return CZUVIVisualManagerXP::OnDrawShowAllMenuItems(pDC, rect, nState);
}

// Sets only the fields named here; the rest of params keeps what the caller put in. The tooltip
// control itself plays no part in rich colour.
BOOL CZUVIVisualManager2003::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::GetToolTipParams(params, pToolTip);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    params.m_bDrawIcon = TRUE;
    params.m_bDrawDescription = TRUE;
    params.m_bRoundedCorners = TRUE;
    params.m_bBoldLabel = TRUE;
    params.m_bDrawSeparator = FALSE;
    params.m_clrFill = g.barHighlightColor;
    params.m_clrFillGradient = g.barFaceColor;
    params.m_clrText = g.barTextColor;
    params.m_clrBorder = g.barShadowColor;
    return TRUE;
}

COLORREF CZUVIVisualManager2003::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    return IsRichColor() ? m_clrToolBarGradientLight : CZUVIVisualManagerXP::GetTabCtrlBackgroundColor(pTabCtrl);
}

BOOL CZUVIVisualManager2003::IsHotTabRedrawOnLeave()
{
    return TRUE;
}

BOOL CZUVIVisualManager2003::IsDockingTabsFlat()
{
    return FALSE;
}
