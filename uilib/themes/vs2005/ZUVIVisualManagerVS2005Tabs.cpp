// How the Visual Studio 2005 theme paints tab areas, tabs and auto-hide buttons, and the outline
// those share.

#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <algorithm>

namespace
{
// Fills and outlines tab strips, tabs and auto-hide buttons, handing the cases it does not treat
// itself to the XP and 2003 managers. GetTabShapePoints supplies the one outline that the
// auto-hide fill clips to and the auto-hide border is drawn along, so the two agree whichever side
// the button is on. Tabs are recoloured by storing other colours in the tab window for the length
// of an inherited drawing call and putting the old ones back afterwards. Outside rich colour the
// work falls back to the plainer inherited painting.
constexpr DWORD kAlignMask = 0xF000;
// The docking tab style whose tabs lie flush with the pane.
constexpr int kFlushDockingTabsStyle = 6;

// The side of a tab outline: straight down from the top, then slanting inwards, one pixel for every
// two down and one per pixel near the bottom; dx is +1 on the left side and -1 on the right.
void AddSteppedSide(std::vector<CPoint>& points, int x, int top, int bottom, int dx)
{
    // With x 0, top 0, bottom 20 and dx 1 the points are (0,0), (0,2), then (1,4) to (7,16) in
    // steps of two rows, then (8,17), (9,18) and last (11,20).
    int y = top;
    points.emplace_back(x, y);
    y += 2;
    points.emplace_back(x, y);
    // A side of six rows or less skips this loop, as y already stands at top + 2.
    while (y < bottom - 4)
    {
        x += dx;
        y += 2;
        points.emplace_back(x, y);
    }
    while (y < bottom - 2)
    {
        x += dx;
        y++;
        points.emplace_back(x, y);
    }
    // Two columns are crossed in the last step, which flattens the corner; the end is set from
    // bottom itself, so odd and even heights both finish exactly there.
    points.emplace_back(x + 2 * dx, bottom);
}

std::vector<CPoint> SteppedOutline(const CRect& rect)
{
    std::vector<CPoint> left;
    std::vector<CPoint> right;
    AddSteppedSide(left, rect.left, rect.top, rect.bottom, 1);
    AddSteppedSide(right, rect.right, rect.top, rect.bottom, -1);
    // The right side goes in backwards, so the outline runs down the left and up the right.
    // Appended in its own order it would cross itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<CPoint> PlainOutline(const CRect& rect)
{
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    // For a 20 by 10 rectangle at the origin this gives (0,0), (0,8), (2,10), (17,10), (19,8),
    // (19,0). The first point is not repeated: Polyline leaves the top edge open, while a polygon
    // region closes itself.
    return {{l, t}, {l, b - 2}, {l + 2, b}, {r - 3, b}, {r - 1, b - 2}, {r - 1, t}};
}
}  // namespace

CZUVIVisualManagerVS2005::CTabColorsForDrawing::CTabColorsForDrawing(CZUVIBaseTabWnd& tabs, int nTab, COLORREF clrBack,
                                                                     COLORREF clrText)
    : m_tabs(tabs), m_nTab(nTab), m_clrBack(tabs.GetTabBkColor(nTab)), m_clrText(tabs.GetTabTextColor(nTab))
{
    // The initialisers have already read the tab's own colours, so it is those that the destructor
    // writes back.
    m_tabs.SetTabBkColor(nTab, clrBack);
    m_tabs.SetTabTextColor(nTab, clrText);
}

CZUVIVisualManagerVS2005::CTabColorsForDrawing::~CTabColorsForDrawing()
{
    m_tabs.SetTabBkColor(m_nTab, m_clrBack);
    m_tabs.SetTabTextColor(m_nTab, m_clrText);
}

// Builds the outline for a button with its open edge at the top, then maps the points to the side
// given in dwAlignment. Top needs no mapping.
std::vector<CPoint> CZUVIVisualManagerVS2005::GetTabShapePoints(CRect rect, DWORD dwAlignment)
{
    const DWORD dwSide = dwAlignment & kAlignMask;
    // For left and top the outline's far end falls on rect.right or rect.bottom, one pixel outside
    // the rectangle, hence the decrement. For right and bottom the far end lands on rect.left or
    // rect.top, which is already inside.
    if (dwSide == CZUVIBaseControlBar::AlignLeft)
        rect.right--;
    if (dwSide == CZUVIBaseControlBar::AlignTop)
        rect.bottom--;
    // left and right buttons are outlined lying down and turned back afterwards
    const BOOL bSideways = dwSide == CZUVIBaseControlBar::AlignLeft || dwSide == CZUVIBaseControlBar::AlignRight;
    const CRect work = bSideways ? CRect(0, 0, rect.Height(), rect.Width()) : rect;
    std::vector<CPoint> points = s_bShapedAutoHideButtons ? SteppedOutline(work) : PlainOutline(work);
    for (CPoint& point : points)
    {
        // A left button of 21 by 60 at the origin is worked out as 60 by 20, and its point (2,20)
        // becomes (20,2): depth turns into x and length into y. On the right the depth is counted
        // back from rect.right instead.
        if (dwSide == CZUVIBaseControlBar::AlignLeft)
            point = CPoint(point.y + rect.left, point.x + rect.top);
        else if (dwSide == CZUVIBaseControlBar::AlignRight)
            point = CPoint(rect.right - point.y, point.x + rect.top);
        else if (dwSide == CZUVIBaseControlBar::AlignBottom)
            point.y = rect.top + rect.bottom - point.y;
    }
    return points;
}

void CZUVIVisualManagerVS2005::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || !IsRichColor())
    {
        CZUVIVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (pTabWnd->IsStyle4() || pTabWnd->IsStyle5())
    {
        if (!pTabWnd->IsDialogControl())
            pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        else if (pTabWnd->IsVisualManagerStyle())
            OnFillDialog(pDC, DYNAMIC_DOWNCAST(CDialog, pTabWnd->GetParent()), rect);
        else
            pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        return;
    }
    // Past this point the gradient belongs to the parent bar, so a tab window whose parent is no
    // control bar gets a flat face.
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pTabWnd->GetParent());
    if (pBar == nullptr)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        return;
    }
    // the bar's gradient starts at the left edge of the screens, as it does on the bar itself
    CRect fillRect = rect;
    CPoint workAreaLeft(ZUVIGlobalData.workArea.left, 0);
    pTabWnd->ScreenToClient(&workAreaLeft);
    // With the work area at 0 and the tab window's client area starting at screen x 300, the fill
    // starts at -300. The unwidened rect goes along as the clip rectangle.
    fillRect.left = std::min(fillRect.left, workAreaLeft.x);
    OnFillBarBackground(pDC, pBar, fillRect, rect, FALSE);
}

void CZUVIVisualManagerVS2005::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    if (tabs.IsStyleFlat() || tabs.IsStyle4() || tabs.IsStyle5())
    {
        // Declared outside the condition so that a selected pen is still in the DC during the
        // inherited call below.
        CZUVIObjectSelector pen(*pDC);
        if (bActive && tabs.IsStyle5())
            pen.Select(&m_penActiveTabBorder);
        CZUVIVisualManager2003::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    // The window colours are for an active tab with no colour of its own; in rich colour a
    // specially shaped tab is left out as well.
    const BOOL bWindowFace =
        bActive && tabs.GetTabBkColor(nTabIndex) == kNoColor && (!tabs.HasSpecialTabShape() || !IsRichColor());
    if (!bWindowFace)
    {
        CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    // Needs a name: an unnamed object would restore the old colours before the tab is drawn.
    CTabColorsForDrawing colors(tabs, nTabIndex, ZUVIGlobalData.windowColor, ZUVIGlobalData.windowTextColor);
    CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
}

void CZUVIVisualManagerVS2005::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    CZUVIVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pFaceBrush, pBlackBrush);
    // Has to follow the inherited call, which supplies the clrDarkShadow copied here.
    clrBlack = clrDarkShadow;
    if (pTabWnd != nullptr && pTabWnd->IsStyle5() && m_clrActiveTabBorder != kNoColor)
        clrHighlight = m_clrActiveTabBorder;
}

int CZUVIVisualManagerVS2005::GetMDITabsBordersSize()
{
    return 1;
}

int CZUVIVisualManagerVS2005::GetDockingTabsBordersSize()
{
    if (!IsRichColor())
        return -1;
    return CZUVITabbedControlBar::s_nTabsStyle == kFlushDockingTabsStyle ? 0 : 3;
}

int CZUVIVisualManagerVS2005::GetAutoHideButtonStyle()
{
    return s_bShapedAutoHideButtons;
}

void CZUVIVisualManagerVS2005::OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton)
{
    // Unshaped buttons get no fill from this theme, though their border is still drawn.
    if (!s_bShapedAutoHideButtons || pButton == nullptr)
        return;
    const std::vector<CPoint> points = GetTabShapePoints(rect, pButton->GetSide());
    CRgn shape;
    shape.CreatePolygonRgn(points.data(), int(points.size()), WINDING);
    // The clip must last until the fill is done, in both the inherited and the gradient branch.
    CZUVIClipSelector clip(*pDC, &shape);
    if (!IsRichColor())
    {
        CZUVIVisualManager2003::OnFillAutoHideButtonBackground(pDC, rect, pButton);
        return;
    }
    // The flag follows the button's side, so the gradient turns with buttons on the left and
    // right.
    const BOOL bHorizontal = (pButton->GetSide() & CZUVIBaseControlBar::AlignHorizontal) != 0;
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrBarGradientLight, m_clrBarGradientDark, bHorizontal);
}

void CZUVIVisualManagerVS2005::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect,
                                                          CZUVIAutoHideButton* pButton)
{
    if (pButton == nullptr)
        return;
    // Not tied to s_bShapedAutoHideButtons: with the flag off, GetTabShapePoints returns the plain
    // outline and that is what gets drawn.
    const std::vector<CPoint> points = GetTabShapePoints(boundsRect, pButton->GetSide());
    CZUVIPenSelector pen(*pDC, GetAutoHideButtonBorderColor(pButton));
    pDC->Polyline(points.data(), int(points.size()));
}
