// How the Office 2007 theme paints bars and what sits on them: backgrounds by bar kind, grippers,
// separators, toolbar and menu-bar buttons from their skin rows, the status bar and the progress bar.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <algorithm>

namespace
{
// Rows of the toolbar button skin.
constexpr int kToolBarRowHot = 1;
constexpr int kToolBarRowPressed = 2;
constexpr int kToolBarRowChecked = 3;
constexpr int kToolBarRowCheckedHot = 4;
// DrawRow rejects any negative row, so a chooser can return this value when the button should get
// no skin fill.
constexpr int kNoRow = -1;

// The nState values this code tests for; GetToolbarButtonTextColor also compares with 0, the state
// of a button left alone.
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 2;

// A null bar answers FALSE here, the same as a themed bar. Callers that go on to dereference the
// bar must test for null themselves.
BOOL BarUnthemed2007(const CZUVIBaseControlBar* pBar)
{
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}

// The bar must not be null. It counts as being in a rebar when it is one itself or when its direct
// parent is one; a rebar further up the parent chain is not looked for.
BOOL BarInRebar2007(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) || DYNAMIC_DOWNCAST(CZUVIReBar, pBar->GetParent()) != nullptr;
}

BOOL BarIsToolBox2007(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBox)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxEx));
}

BOOL BarSkinLoaded(const CZUVIToolBarImages& images)
{
    return images.GetCount() > 0;
}

BOOL BarSkinLoaded(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() > 0;
}

// The number of rows a skin holds, so that a short image never draws a row it lacks.
int RowCount(CZUVIControlRenderer& renderer)
{
    CZUVIToolBarImages& images = renderer.GetImages();
    // Any count other than one is taken as the row count as it stands, so an empty skin gives 0
    // rows and DrawRow then paints nothing. A single image is measured instead, because it may be
    // one tall bitmap with the rows stacked in it.
    if (images.GetCount() != 1)
        return images.GetCount();
    const int rowHeight = renderer.GetParams().m_rectImage.Height();
    BITMAP bitmap{};
    // The row height is the divisor below, so zero or less must leave here. GetObject returns 0
    // when it cannot read the bitmap.
    if (rowHeight <= 0 || images.GetImageWell() == nullptr ||
        ::GetObject(images.GetImageWell(), sizeof(bitmap), &bitmap) == 0)
        return 0;
    // Whole rows are counted and a partial last row is dropped: a bitmap 110 high with rows of 22
    // gives 5, one 100 high gives 4. The sign of the height is ignored.
    return std::abs(bitmap.bmHeight) / rowHeight;
}

// Skin rows in this code are painted through this check. A row that is negative or beyond the
// skin's last one is skipped silently, so callers may pass kNoRow, or ask for an inactive or
// disabled row without knowing whether the skin has it.
void DrawRow(CDC* pDC, CZUVIControlRenderer& renderer, const CRect& rect, int nRow)
{
    if (nRow >= 0 && nRow < RowCount(renderer))
        renderer.Draw(pDC, rect, UINT(nRow));
}

// The row of the toolbar button skin for a button's style and state; kNoRow draws nothing.
int ToolBarButtonRow(UINT nStyle, int nState)
{
    const BOOL disabled = (nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    const BOOL checked = (nStyle & CZUVIToolbarButton::StateChecked) != 0;
    // Disabled outranks the other states: a disabled button shows row 0 if it is checked and no
    // fill otherwise, whatever nState says.
    if (disabled)
        return checked ? 0 : kNoRow;
    // The pressed bit of the style wins over both the check mark and nState, so a checked button
    // that is held down shows row 2.
    if (nStyle & CZUVIToolbarButton::StatePressed)
        return kToolBarRowPressed;
    // For a checked button nState picks the row: highlighted (2) gives row 4 and pressed (1) gives
    // row 3.
    if (checked)
        return nState == kStateHighlighted ? kToolBarRowCheckedHot
               : nState == kStatePressed   ? kToolBarRowChecked
                                           : kNoRow;
    return nState == kStateHighlighted ? kToolBarRowHot : kNoRow;
}

CZUVIToolbarMenuButton* AsMenuButton(CZUVIToolbarButton* pButton)
{
    return DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
}

// Looks at the button's direct parent window and accepts classes derived from pClass. A null
// button or one without a parent gives FALSE, so callers need no test of their own.
BOOL ButtonOnBar(CZUVIToolbarButton* pButton, CRuntimeClass* pClass)
{
    CWnd* pParent = pButton != nullptr ? pButton->GetParentWnd() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(pClass);
}

// An image centred in a rectangle, kept inside it.
void DrawImageAligned(CDC* pDC, CZUVIToolBarImages& images, const CRect& rect, int nHorz, int nVert)
{
    images.Draw(pDC, rect, 0, nHorz, nVert);
}
}  // namespace

// --- bar backgrounds ------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                 BOOL bNonClient)
{
    // On glass, black painted by GDI leaves the alpha at zero, and the desktop composition then
    // shows the glass through it. This comes before the style check, so it also holds while the
    // 2007 style is not in force.
    if (pBar != nullptr && pBar->IsOnGlass())
    {
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
        return;
    }
    // Rebar bands are handed over before the style check too, so FillRebarPane receives them
    // whether or not the style is in force.
    if (pBar != nullptr && BarInRebar2007(pBar))
    {
        FillRebarPane(pDC, pBar, clientRect);
        return;
    }
    // The order of these tests matters. The null test protects the calls after it, and
    // FillStyledBarBackground stands last because it paints: it runs only when nothing before it
    // has chosen the 2003 look, and its FALSE result brings the 2003 look back in.
    if (pBar == nullptr || !IsStyleInForce() || BarUnthemed2007(pBar) ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar)) || !FillStyledBarBackground(pDC, pBar, clientRect))
        CZUVIVisualManager2003::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

// FALSE leaves the bar to the 2003 look.
BOOL CZUVIVisualManager2007::FillStyledBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect)
{
    // A colour bar is treated as part of a dialog only when its direct parent is a CDialog.
    // Elsewhere it goes on to the class tests below.
    const BOOL bDialogColorBar =
        pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) && DYNAMIC_DOWNCAST(CDialog, pBar->GetParent()) != nullptr;
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) || bDialogColorBar)
    {
        // Without a dialog brush nothing has been painted yet, so returning FALSE lets the caller
        // fill the bar in the 2003 way.
        if (m_brDlgBackground.GetSafeHandle() == nullptr)
            return FALSE;
        pDC->FillRect(clientRect, &m_brDlgBackground);
        return TRUE;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)))
    {
        FillMenuBarBackground(pDC, pBar, clientRect);
        return TRUE;
    }
    if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
    {
        FillPopupMenuBarBackground(pDC, pMenuBar, clientRect);
        return TRUE;
    }
    if (auto* pRibbonStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pBar))
    {
        // The extended rectangle is passed on only when the bar reports one; a null pointer tells
        // the fill to draw a single stretch. A bar already extended into the frame must not be
        // stretched over the bottom border as well.
        CRect extended;
        const BOOL hasExtended = pRibbonStatusBar->GetExtendedArea(extended);
        FillStatusBarBackground(pDC, pBar, clientRect, hasExtended ? &extended : nullptr,
                                !pRibbonStatusBar->IsExtendedIntoFrame());
        return TRUE;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)))
    {
        FillStatusBarBackground(pDC, pBar, clientRect, nullptr, TRUE);
        return TRUE;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarToolBar)))
    {
        // The gradient stands in when the skin has no images, so the bar does not stay unpainted.
        if (BarSkinLoaded(m_rndOutlookBarBack))
            m_rndOutlookBarBack.Draw(pDC, clientRect, 0);
        else
            CZUVIDrawManager(*pDC).FillGradient(clientRect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
        return TRUE;
    }
    if (BarIsToolBox2007(pBar))
    {
        CZUVIDrawManager(*pDC).FillGradient(clientRect, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
        return TRUE;
    }
    // A bar that matched none of the classes above has not been touched, and the caller paints it
    // in the 2003 look.
    return FALSE;
}

// The gradient meets itself in the middle: dark at both edges, light in the centre.
void CZUVIVisualManager2007::FillMenuBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect)
{
    CZUVIDrawManager dm(*pDC);
    // The two orientations use separate colour pairs, and the flag before the last argument turns
    // the gradient with the bar.
    if (pBar->IsHorizontal())
        dm.FillGradient2(clientRect, m_clrMenuBarGradientDark, m_clrMenuBarGradientLight, m_clrMenuBarGradientLight,
                         m_clrMenuBarGradientDark, FALSE, 50);
    else
        dm.FillGradient2(clientRect, m_clrMenuBarGradientVertLight, m_clrMenuBarGradientVertDark,
                         m_clrMenuBarGradientVertDark, m_clrMenuBarGradientVertLight, TRUE, 50);
}

void CZUVIVisualManager2007::FillPopupMenuBarBackground(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, const CRect& clientRect)
{
    // The fills are layered: the menu background first over the whole client area, then the image
    // column on top of it, then the line at the column's edge. Changing the order would cover the
    // later parts.
    pDC->FillRect(clientRect, &m_brMenuBkgnd);
    if (!pMenuBar->HasImageColumn() || pMenuBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)))
        return;
    CRect column = clientRect;
    column.right = column.left + pMenuBar->GetImageColumnWidth();
    const BOOL bFullHeight = pMenuBar->IsFullHeightImageColumn();
    // Outside the full-height look one pixel of menu background stays visible above and below the
    // column. The edge line takes its ends from the same rectangle and is shortened with it.
    if (!bFullHeight)
        column.DeflateRect(0, 1);
    pDC->FillRect(column, &m_brBarBkgnd);
    // the edge lies just outside the column, or just inside it in the full-height look
    const int edge = bFullHeight ? column.right - 2 : column.right;
    // The rectangle is two pixels wide, which places the pair of lines exactly on its two columns.
    // With a column from 0 to 25 the lines fall at x 25 and 26, or at 23 and 24 in the full-height
    // look.
    OnDrawDefaultSeparator(pDC, CRect(edge, column.top, edge + 2, column.bottom), FALSE);
}

// The skin runs on under the frame's border so that the bar and the frame meet without a seam.
void CZUVIVisualManager2007::FillStatusBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                     const CRect* pExtended, BOOL bIntoBottomBorder)
{
    CWnd* pFrame = pBar->GetParent();
    CSize border = pFrame != nullptr ? ZUVIGlobalUtils.CalcFrameBorderSize(pFrame) : CSize(0, 0);
    // A parent that is missing or has no border of its own gives zero, and the top-level frame's
    // border is then used instead.
    if (border == CSize(0, 0) && pBar->GetTopLevelFrame() != nullptr)
        border = ZUVIGlobalUtils.CalcFrameBorderSize(pBar->GetTopLevelFrame());
    // Row 0 is the active look and row 1 the inactive one. If the skin has no second row, DrawRow
    // leaves the background of an inactive frame undrawn.
    const int row = GetFrameActiveState(pFrame) ? 0 : 1;
    if (pExtended != nullptr)
        clientRect.right = pExtended->left;
    CRect back = clientRect;
    // Only the sides and, on request, the bottom grow; the top stays at the bar's edge. With a
    // border 8 wide, a client area from 0 to 800 is drawn from -8 to 808.
    back.InflateRect(border.cx, 0, border.cx, bIntoBottomBorder ? border.cy : 0);
    DrawRow(pDC, m_rndStatusBarBack, back, row);
    if (pExtended == nullptr)
        return;
    CRect extended = *pExtended;
    extended.InflateRect(0, 0, border.cx, bIntoBottomBorder ? border.cy : 0);
    // The extended part moves left by the width of its skin's left corner so that the corner
    // overlaps the main stretch: starting at 600 with a corner of 4, it is drawn from 596. It must
    // therefore be drawn after the main part.
    extended.OffsetRect(-m_rndStatusBarBackExt.GetParams().m_rectCorners.left, 0);
    DrawRow(pDC, m_rndStatusBarBackExt, extended, row);
}

// --- grippers and separators ----------------------------------------------------------------------

void CZUVIVisualManager2007::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    if (!IsStyleInForce() || BarUnthemed2007(pBar) || !BarSkinLoaded(m_imgToolBarGripper))
    {
        CZUVIVisualManager2003::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    const CSize dot = m_imgToolBarGripper.GetImageSize();
    // One of these sizes becomes the step that the dot count is divided by, so an empty image has
    // to stop here.
    if (dot.cx <= 0 || dot.cy <= 0)
        return;
    // The strip is narrowed to the thickness of one dot at its right or bottom end. The maximum
    // keeps it from growing beyond the given rectangle when that is thinner than a dot.
    if (bHorizontal)
        rect.left = std::max<LONG>(rect.left, rect.right - dot.cx);
    else
        rect.top = std::max<LONG>(rect.top, rect.bottom - dot.cy);
    if (auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pBar))
        CentreGripperAcrossBar(pToolBar, rect, bHorizontal);

    const int step = bHorizontal ? dot.cy : dot.cx;
    const int length = bHorizontal ? rect.Height() : rect.Width();
    // One step is held back so that the row of dots has room at its ends. A length of 26 with a
    // step of 4 gives 5 dots, and a length below two steps gives none.
    const int count = (length - step) / step;
    if (count <= 0)
        return;
    // Half of what the dots leave over goes in front of them. In the example of 26 and 4, the 5
    // dots take 20, so they start at offset 3 and end at 23.
    const int first = (length - count * step) / 2;
    for (int i = 0; i < count; ++i)
    {
        const int offset = first + i * step;
        const CPoint at = bHorizontal ? CPoint(rect.left, rect.top + offset) : CPoint(rect.left + offset, rect.top);
        m_imgToolBarGripper.Draw(pDC, CRect(at, dot), 0);
    }
}

// With large icons the rows are taller than the buttons: the dots keep to the buttons' height.
void CZUVIVisualManager2007::CentreGripperAcrossBar(CZUVIToolBar* pToolBar, CRect& rect, BOOL bHorizontal)
{
    const CSize button = pToolBar->GetButtonSizeInEffect();
    const BOOL large = CZUVIToolBar::IsLargeIcons();
    if (bHorizontal)
    {
        // With large icons a row 40 high and a button 22 high take 9 off each end. Without them
        // both values are the button's height and the inset is 0. The maximum stops a row lower
        // than the button from enlarging the rectangle.
        const int row = large ? pToolBar->GetRowHeight() : button.cy;
        rect.DeflateRect(0, std::max(0, (row - int(button.cy)) / 2));
    }
    else
    {
        const int column = large ? pToolBar->GetColumnWidth() : button.cx;
        rect.DeflateRect(std::max(0, (column - int(button.cx)) / 2), 0);
    }
}

void CZUVIVisualManager2007::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // The null test must stay here, because the branches below call methods on pBar directly.
    if (!IsStyleInForce() || pBar == nullptr || BarUnthemed2007(pBar))
    {
        CZUVIVisualManager2003::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    if (auto* pRibbonStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pBar))
    {
        // The rectangle grows before the pane border image is drawn: five pixels up and down, but
        // only two down when the bar runs into the frame.
        rect.InflateRect(1, 5, 1, pRibbonStatusBar->IsExtendedIntoFrame() ? 2 : 5);
        m_imgStatusBarPaneBorder.Draw(pDC, rect, 0, 2, 3);
        return;
    }
    // This pointer is used twice. A ribbon panel menu takes the ribbon image when bHorizontal is
    // set; otherwise it is kept out of the popup menu branch and ends with the plain pair of lines
    // at the bottom.
    auto* pPanelMenuBar = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pBar);
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBar)) || (pPanelMenuBar != nullptr && bHorizontal))
    {
        const CSize image = m_imgRibbonPanelSeparator.GetImageSize();
        // A rectangle narrower than the image is widened to the left, keeping its right edge in
        // place.
        if (rect.Width() < image.cx)
            rect.left = rect.right - image.cx;
        m_imgRibbonPanelSeparator.Draw(pDC, rect, 0, 1, 1);
        return;
    }
    // Without bHorizontal the separator lies between menu rows, so the line itself runs from left
    // to right and TRUE is passed on. The cast is valid because IsKindOf has just confirmed the
    // class.
    if (!bHorizontal && pBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)) && pPanelMenuBar == nullptr)
    {
        OnDrawDefaultSeparator(pDC, MenuSeparatorSpan(*static_cast<CZUVIPopupMenuBar*>(pBar), rect, 0), TRUE);
        return;
    }
    // A fifth is cut from each end of the line: a height of 25 loses 5 at the top and 5 at the
    // bottom, leaving 15.
    if (bHorizontal)
        rect.DeflateRect(0, rect.Height() / 5);
    else
        rect.DeflateRect(rect.Width() / 5, 0);
    // bHorizontal describes the bar, while the line runs across it, hence the negation.
    OnDrawSeparatorLines(pDC, rect, &m_penBottomLineLight, &m_penSeparatorLight, !bHorizontal);
}

// While drawing on glass the lines go through the draw manager, which keeps their alpha.
void CZUVIVisualManager2007::OnDrawSeparatorLines(CDC* pDC, CRect rect, CPen* pPenDark, CPen* pPenLight,
                                                  BOOL bHorizontal)
{
    CPoint from, to;
    if (bHorizontal)
    {
        // The first line goes just before the middle and the second just after it. A rectangle
        // with top 10 and height 6 gets them at y 12 and 13; one of height 2 is filled exactly.
        const int y = rect.top + rect.Height() / 2 - 1;
        from = CPoint(rect.left, y);
        to = CPoint(rect.right, y);
    }
    else
    {
        const int x = rect.left + rect.Width() / 2 - 1;
        from = CPoint(x, rect.top);
        to = CPoint(x, rect.bottom);
    }
    const CSize next = bHorizontal ? CSize(0, 1) : CSize(1, 0);
    if (ThemeDraw::OnGlass())
    {
        // Colours are read back from the pens because DrawLine takes a colour. A missing pen, or
        // one that cannot be read, counts as black.
        const auto penColor = [](CPen* pPen)
        {
            LOGPEN logPen{};
            return pPen != nullptr && pPen->GetLogPen(&logPen) ? logPen.lopnColor : COLORREF(0);
        };
        CZUVIDrawManager dm(*pDC);
        dm.DrawLine(from.x, from.y, to.x, to.y, penColor(pPenDark));
        dm.DrawLine(from.x + next.cx, from.y + next.cy, to.x + next.cx, to.y + next.cy, penColor(pPenLight));
        return;
    }
    {
        // The inner block ends the first selector's life before the second pen is selected. LineTo
        // leaves out its end point, so the lines stop one pixel before the right or bottom edge.
        CZUVIPenSelector dark(*pDC, pPenDark);
        pDC->MoveTo(from);
        pDC->LineTo(to);
    }
    CZUVIPenSelector light(*pDC, pPenLight);
    pDC->MoveTo(from + next);
    pDC->LineTo(to + next);
}

void CZUVIVisualManager2007::OnDrawDefaultSeparator(CDC* pDC, CRect rect, BOOL bHorizontal)
{
    OnDrawSeparatorLines(pDC, rect, &m_penSeparator, &m_penMenuSeparator2, bHorizontal);
}

// --- toolbar buttons ------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsStyleInForce() || pButton == nullptr || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) ||
        ButtonOnBar(pButton, RUNTIME_CLASS(CZUVIOutlookBarToolBar)))
    {
        CZUVIVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // In customize mode a button that is not locked gets no fill at all, whatever its state.
    if (CZUVIToolBar::IsCustomizeMode() && !pButton->IsLocked())
        return;
    const UINT style = pButton->m_nStyle;
    const BOOL disabled = (style & CZUVIToolbarButton::StateDisabled) != 0;
    CZUVIToolbarMenuButton* pMenuButton = AsMenuButton(pButton);
    // A top-level menu button is filled only while pressed or highlighted: row 1 if its menu is
    // open, row 0 if not. The joint with the open menu is handled before the fill, using the same
    // rectangle.
    if (pMenuButton != nullptr && ButtonOnBar(pButton, RUNTIME_CLASS(CZUVIMenuBar)))
    {
        if (nState != kStatePressed && nState != kStateHighlighted)
            return;
        const BOOL open = pMenuButton->IsMenuOpen();
        if (open)
            OnDrawMenuButtonPopupJoint(pButton, rect);
        DrawRow(pDC, m_rndMenuBarBtn, rect, open ? 1 : 0);
        return;
    }
    if (pMenuButton != nullptr && ButtonOnBar(pButton, RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        FillPopupMenuButton(pDC, style, rect, nState);
        return;
    }
    // On a colour bar the highlight of an enabled button comes before its check mark. A disabled
    // checked button uses row 1 of the check backing even under the mouse, and a button with
    // neither mark goes to the 2003 look.
    if (pMenuButton == nullptr && ButtonOnBar(pButton, RUNTIME_CLASS(CZUVIColorBar)))
    {
        if (nState == kStateHighlighted && !disabled)
            DrawRow(pDC, m_rndMenuHighlighted[0], rect, 0);
        else if (style & CZUVIToolbarButton::StateChecked)
            DrawRow(pDC, m_rndMenuItemBack, rect, disabled ? 1 : 0);
        else
            CZUVIVisualManager2003::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // The remaining buttons take their row from the toolbar skin. As in the menu bar, an open menu
    // has its joint handled ahead of the fill.
    if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
        OnDrawMenuButtonPopupJoint(pButton, rect);
    DrawRow(pDC, m_rndToolBarBtn, rect, ToolBarButtonRow(style, nState));
}

void CZUVIVisualManager2007::FillPopupMenuButton(CDC* pDC, UINT nStyle, CRect rect, int nState)
{
    const BOOL disabled = (nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    // A checked item gets the check backing and returns, so the highlight is not drawn over it.
    // The backing reaches one pixel further down than the item.
    if (nStyle & CZUVIToolbarButton::StateChecked)
    {
        rect.bottom++;
        DrawRow(pDC, m_rndMenuItemBack, rect, disabled ? 1 : 0);
        return;
    }
    // Enabled and disabled highlights are two separate skins, each drawn with its row 0, unlike
    // the check backing, which keeps both looks as rows of one skin.
    if (nState == kStatePressed || nState == kStateHighlighted)
        DrawRow(pDC, m_rndMenuHighlighted[disabled ? 1 : 0], rect, 0);
}

void CZUVIVisualManager2007::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // Outside these two states nothing is drawn, so an idle button gets no shadow even if its menu
    // is shown.
    if (nState != kStatePressed && nState != kStateHighlighted)
        return;
    DrawOpenMenuButtonShadow(pDC, pButton, rect);
}

// The only mark a skinned button gets beside its image: the shadow beside an open drop-down menu.
void CZUVIVisualManager2007::DrawOpenMenuButtonShadow(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect)
{
    CZUVIPopupMenu* pPopup = ShownMenuOf(pButton);
    if (pPopup == nullptr || !CastsButtonShadow(*pPopup))
        return;
    OnDrawMenuButtonPopupJoint(pButton, rect);
    CZUVIDrawManager(*pDC).DrawShadow(rect, m_nMenuShadowDepth, 100, 75, nullptr, nullptr, m_clrMenuShadowTint, TRUE);
}

// The split line of a menu button: across the button's run, inset two pixels at both ends.
void CZUVIVisualManager2007::OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawMenuButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // A missing button is treated as horizontal. The line follows the left edge of a horizontal
    // button and the top edge of a vertical one: a rectangle from 0 to 22 in height gives a line
    // from y 2 to 20.
    const BOOL verticalLine = pButton == nullptr || pButton->IsHorizontal();
    const CPoint from = verticalLine ? CPoint(rect.left, rect.top + 2) : CPoint(rect.left + 2, rect.top);
    const CPoint to = verticalLine ? CPoint(rect.left, rect.bottom - 2) : CPoint(rect.right - 2, rect.top);
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawLine(from.x, from.y, to.x, to.y, m_clrHighlightBorder);
        return;
    }
    CZUVIPenSelector pen(*pDC, &m_penHighlightBorder);
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

COLORREF CZUVIVisualManager2007::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManagerXP::GetToolbarButtonTextColor(pButton, nState);
    CWnd* pParent = pButton->GetParentWnd();
    auto* pParentBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pParent);
    // Idle buttons on a bar in a rebar take the XP colour, matching OnFillBarBackground, which
    // paints such bars apart from the others. Once pressed, highlighted or open they use the
    // skin's colours below.
    if (nState == 0 && !pButton->IsMenuOpen() && pParentBar != nullptr && BarInRebar2007(pParentBar))
        return CZUVIVisualManagerXP::GetToolbarButtonTextColor(pButton, nState);

    const BOOL customizing = CZUVIToolBar::IsCustomizeMode();
    // In customize mode the button's own disabled bit is ignored, and a button that cannot be
    // stored is greyed instead.
    const BOOL disabled =
        customizing ? !pButton->CanBeStored() : (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    const BOOL active = nState == kStatePressed || nState == kStateHighlighted || pButton->IsMenuOpen();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)))
    {
        // Menu bar texts keep their normal colour in customize mode, so neither the greying nor
        // the active state computed above applies to them.
        if (customizing)
            return m_clrMenuBarBtnText;
        return disabled ? m_clrMenuBarBtnTextDisabled : active ? m_clrMenuBarBtnTextHighlighted : m_clrMenuBarBtnText;
    }
    // Disabled is tested first, so a greyed button keeps its grey text even while highlighted.
    return disabled ? m_clrToolBarBtnTextDisabled : active ? m_clrToolBarBtnTextHighlighted : m_clrToolBarBtnText;
}

// The gradient pair follows the brush the caller would have filled with.
void CZUVIVisualManager2007::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // An open customize button takes the pressed gradient whichever brush the caller passed in.
    const BOOL openCustomize =
        pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) && pButton->IsMenuOpen();
    COLORREF clrDark = kNoColor, clrLight = kNoColor;
    // Brushes are recognised by address, not by colour: another brush of the same colour matches
    // none of these and is filled in the 2003 way. The placeholder colours set above therefore
    // cannot reach the gradient.
    if (openCustomize || pBrush == &m_brHighlightDn)
        clrDark = m_clrHighlightDnGradientDark, clrLight = m_clrHighlightDnGradientLight;
    else if (pBrush == &m_brHighlight)
        clrDark = m_clrHighlightGradientDark, clrLight = m_clrHighlightGradientLight;
    else if (pBrush == &m_brHighlightChecked)
        clrDark = m_clrHighlightCheckedGradientDark, clrLight = m_clrHighlightCheckedGradientLight;
    else
    {
        CZUVIVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, clrDark, clrLight, pButton == nullptr || pButton->IsHorizontal());
}

// Breadcrumb items in the theme's look take the toolbar button rows.
void CZUVIVisualManager2007::OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState)
{
    auto* pBreadcrumb = DYNAMIC_DOWNCAST(CZUVIBreadcrumb, pWnd);
    if (!IsStyleInForce() || pBreadcrumb == nullptr || !pBreadcrumb->IsVisualManagerStyle())
    {
        CZUVIVisualManager2003::OnFillItemByState(pDC, pWnd, rect, nState);
        return;
    }
    // A disabled breadcrumb gets no item fill. The handle is tested first because IsWindowEnabled
    // needs an existing window.
    if (pBreadcrumb->GetSafeHwnd() != nullptr && !pBreadcrumb->IsWindowEnabled())
        return;
    constexpr int kCrumbSelected = 0x0001;
    constexpr int kCrumbHot = 0x0040;
    constexpr int kCrumbOtherSideHot = 0x0800;
    // The states are compared as whole values, not bit by bit. A combination such as 0x0041
    // matches no branch, and the item stays unfilled.
    if (nState == kCrumbSelected)
        DrawRow(pDC, m_rndToolBarBtn, rect, kToolBarRowPressed);
    else if (nState == kCrumbOtherSideHot)
        DrawRow(pDC, m_rndToolBarBtn, rect, kToolBarRowHot);
    else if (nState == kCrumbHot)
        DrawRow(pDC, m_rndToolBarBtn, rect, kToolBarRowChecked);
}

// --- status bar -----------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                                       UINT nPaneStyle)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rect, nPaneId, nPaneStyle);
        return;
    }
    constexpr UINT kNoBorders = 0x100;
    if (nPaneStyle & kNoBorders)
        return;
    // Marked panes lose their border only when the bar asks for it; without a bar they are drawn
    // like the others.
    if (pStatusBar != nullptr && pStatusBar->AreMarkedPanesBorderless() &&
        (nPaneStyle & CZUVIStatusBarPaneInfo::StyleMarked))
        return;
    rect.OffsetRect(1, 0);
    m_imgStatusBarPaneBorder.Draw(pDC, rect, 0, 2, 3);
}

COLORREF CZUVIVisualManager2007::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    if (pPane == nullptr)
        return CZUVIVisualManager2003::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const BOOL skinned = IsStyleInForce();
    // A disabled pane looks only at its own disabled colour and then at the default grey. Its
    // normal text colour is not consulted, even when one is set.
    if (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled)
    {
        if (pPane->clrTextDisabled != kNoColor)
            return pPane->clrTextDisabled;
        return skinned ? m_clrStatusBarTextDisabled : ZUVIGlobalData.grayTextColor;
    }
    if (pPane->clrText != kNoColor)
        return pPane->clrText;
    return skinned ? m_clrStatusBarText : ZUVIGlobalData.buttonTextColor;
}

void CZUVIVisualManager2007::OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect)
{
    if (!IsStyleInForce() || !BarSkinLoaded(m_imgStatusBarSizeBox))
    {
        CZUVIVisualManager2003::OnDrawStatusBarSizeBox(pDC, pStatusBar, rect);
        return;
    }
    DrawImageAligned(pDC, m_imgStatusBarSizeBox, rect, 2, 2);
}

BOOL CZUVIVisualManager2007::IsRibbonCaptionOnGlass()
{
    return IsFrameSkinned();
}

int CZUVIVisualManager2007::GetSmartDockingStyle()
{
    const BOOL layered = ZUVIGlobalData.pfnSetLayeredWindowAttributes != nullptr;
    // Style 2 needs all four conditions together and anything less gives 1. The depth test is
    // strict, so a display of exactly 8 bits per pixel gets style 1.
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode() && layered &&
                   ZUVIGlobalData.isVistaOrLater
               ? 2
               : 1;
}

// --- progress bar ---------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect,
                                                     CRect innerRect, BOOL bVertical)
{
    if (!IsStyleInForce() || pProgress == nullptr)
    {
        CZUVIVisualManager2003::OnDrawProgressBarBorder(pDC, pProgress, rect, innerRect, bVertical);
        return;
    }
    int nMin = 0, nMax = 0;
    pProgress->GetRange(nMin, nMax);
    // The values are handed over in the order marquee flag, orientation, position, minimum,
    // maximum, which must agree with XProgressState.
    DrawStyledProgress(pDC, rect, innerRect,
                       {(pProgress->GetStyle() & PBS_MARQUEE) != 0, bVertical, pProgress->GetPos(), nMin, nMax});
}

void CZUVIVisualManager2007::DrawStyledProgress(CDC* pDC, const CRect& rect, CRect chunk, const XProgressState& state)
{
    CZUVIControlRenderer& back = state.bVertical ? m_rndRibbonProgressBackV : m_rndRibbonProgressBack;
    DrawRow(pDC, back, rect, 0);
    // The corner sizes of the background skin set how far the filling stays inside the frame: with
    // corners of 3, a bar from 0 to 200 is filled between 3 and 197.
    const CRect& corners = back.GetParams().m_rectCorners;
    CRect inner(rect.left + corners.left, rect.top + corners.top, rect.right - corners.right,
                rect.bottom - corners.bottom);
    // The endless bar ignores the chunk and draws a whole frame inside the border, so it needs no
    // clipping of its own.
    if (state.bInfinite)
    {
        DrawInfiniteProgress(pDC, inner, state);
        return;
    }
    chunk.IntersectRect(chunk, inner);
    // An empty chunk ends the drawing only when the position has not passed the minimum. A
    // position slightly above it can round to no width, and the horizontal bar still shows its
    // rounded end for it.
    if (chunk.IsRectEmpty() && state.nPos <= state.nMin)
        return;
    CRect clip;
    // The chunk images are drawn at the full length of the bar and reach beyond its inner area, so
    // they have to be clipped to it. Intersecting with the current clip box keeps the painting
    // within the area the caller allowed.
    pDC->GetClipBox(clip);
    clip.IntersectRect(clip, inner);
    CRgn region;
    // The region is declared before the selector and so outlives it, since locals are destroyed in
    // reverse order.
    region.CreateRectRgnIndirect(clip);
    CZUVIClipSelector clipSelector(*pDC, &region);
    if (state.bVertical)
        DrawVerticalProgressChunk(pDC, inner, chunk);
    else
        DrawHorizontalProgressChunk(pDC, inner, chunk);
}

// A frame of the endless bar per step of the position; 64-bit arithmetic keeps a wide range from overflowing.
void CZUVIVisualManager2007::DrawInfiniteProgress(CDC* pDC, const CRect& inner, const XProgressState& state)
{
    // A range without extent has no position to show, so no frame is drawn.
    if (state.nMax == state.nMin)
        return;
    CZUVIControlRenderer& frames = state.bVertical ? m_rndRibbonProgressInfinityV : m_rndRibbonProgressInfinity;
    const int rows = RowCount(frames);
    if (rows <= 0)
        return;
    // Both ends of the range count, so 0 to 100 spans 101. The cast comes before the subtraction,
    // because the difference of two int limits may not fit in an int.
    const long long span = static_cast<long long>(state.nMax) - state.nMin + 1;
    const long long done = static_cast<long long>(state.nPos) - state.nMin;
    // With 8 frames, position 50 of 0 to 100 gives 50 / 101 * 8, about 3.96, so frame 3; position
    // 100 gives frame 7. A position outside the range is brought to the first or last frame by the
    // clamp below.
    const long long row = span != 0 ? static_cast<long long>(double(done) / double(span) * rows) : 0;
    DrawRow(pDC, frames, inner, int(std::clamp<long long>(row, 0, rows - 1)));
}

// The bar slides in from the left; its rounded end follows the chunk's edge.
void CZUVIVisualManager2007::DrawHorizontalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk)
{
    const int endWidth = m_rndRibbonProgressNormalExt.GetParams().m_rectImage.Width();
    // The caller lets an empty chunk through only for a position above the minimum. The rounded
    // end alone at the left then shows that progress has begun.
    if (chunk.IsRectEmpty())
    {
        DrawRow(pDC, m_rndRibbonProgressNormalExt, CRect(inner.left, inner.top, inner.left + endWidth, inner.bottom),
                0);
        return;
    }
    // The image keeps the full inner width and is aligned to the chunk's right edge. With an inner
    // area from 3 to 197 and a chunk ending at 100 it starts at -94, and the clip region set by
    // the caller hides what lies left of 3.
    DrawRow(pDC, m_rndRibbonProgressNormal, CRect(chunk.right - inner.Width(), chunk.top, chunk.right, chunk.bottom),
            0);
    // The rounded end is added to the right of the chunk, and a full bar leaves it out.
    if (chunk.right != inner.right)
        DrawRow(pDC, m_rndRibbonProgressNormalExt, CRect(chunk.right, chunk.top, chunk.right + endWidth, chunk.bottom),
                0);
}

void CZUVIVisualManager2007::DrawVerticalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk)
{
    // Unlike the horizontal bar, an empty vertical chunk shows no rounded end.
    if (chunk.IsRectEmpty())
        return;
    // The vertical bar rises from the bottom, so the image hangs from the chunk's moving top edge
    // at full inner height, and the clip region cuts off what falls below the bar.
    DrawRow(pDC, m_rndRibbonProgressNormalV, CRect(chunk.left, chunk.top, chunk.right, chunk.top + inner.Height()), 0);
    const int endHeight = m_rndRibbonProgressNormalExtV.GetParams().m_rectImage.Height();
    // The rounded end sits above the chunk and is left out once the chunk reaches the top.
    if (chunk.top != inner.top)
        DrawRow(pDC, m_rndRibbonProgressNormalExtV, CRect(chunk.left, chunk.top - endHeight, chunk.right, chunk.top),
                0);
}
