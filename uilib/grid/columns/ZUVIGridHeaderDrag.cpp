// The drag image of a grid header item and the drop marker that shows where it would land.

#include "uilib/grid/columns/ZUVIGridHeaderDrag.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/filter/ZUVIGridColumnChooser.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <array>

namespace grid_header_drag
{
// The sizes here are 96 DPI values; each use passes them through ScaleForDpi, so none may be added
// to device pixels unscaled.
constexpr int kTextMargin = 5;
// A group-by box button: the name plus room for the sort mark and the padding.
constexpr int kButtonExtra = 49 + 3;
// Smallest addition to the name's width when the drag starts in the column chooser.
constexpr int kChooserMinExtra = 20;
constexpr int kHeightExtra = 10;
constexpr int kMarkerWidth = 9;
constexpr int kMarkerArrowHeight = 9;

// The two arrows at 96 DPI; the lower one moves down by the arrow height plus the header height.
constexpr std::array<POINT, 8> kDownArrow{{{3, 0}, {3, 4}, {0, 4}, {5, 9}, {5, 8}, {9, 4}, {6, 4}, {6, 0}}};
constexpr std::array<POINT, 8> kUpArrow{{{3, 9}, {3, 5}, {-1, 5}, {5, -1}, {5, 0}, {9, 5}, {6, 5}, {6, 9}}};

// Scales the points but not dy, which the caller passes in device pixels already. The result is
// the same region that came in, so it lives as long as the caller's object.
CRgn* MakeArrowRegion(CRgn& rgn, const std::array<POINT, 8>& points, int dy)
{
    std::array<POINT, 8> scaled{};
    for (size_t i = 0; i < points.size(); ++i)
        scaled[i] = {ZUVIGlobalUtils.ScaleForDpi(int(points[i].x)), ZUVIGlobalUtils.ScaleForDpi(int(points[i].y)) + dy};
    rgn.CreatePolygonRgn(scaled.data(), int(scaled.size()), WINDING);
    return &rgn;
}
}  // namespace grid_header_drag

namespace header_drag = grid_header_drag;

// AfxRegisterWndClass returns the same class name for the same arguments, so both windows can call
// this on each creation. CS_SAVEBITS lets the system restore what a moving window covered instead
// of having the windows below repaint. The + 1 is how a system colour index is passed as a class
// brush.
CString GetHeaderDragWndClass()
{
    return AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1));
}

// --- the drag image ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIHeaderItemDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CZUVIHeaderItemDragWnd::Create(CZUVIGridCtrl* pGrid, int nColumn)
{
    // The pointer is kept for painting, so the grid must outlive this window.
    m_pGrid = pGrid;
    m_nColumn = nColumn;
    // Left and top come from the header cell. Its width lasts only for a drag from the header
    // itself, and its height is always replaced below.
    CRect rect = pGrid->GetColumnsInfo().GetColumnRect(nColumn);
    pGrid->ClientToScreen(rect);

    CClientDC dc(pGrid);
    // OnPaint draws with the same font, so the measured name fits the window.
    CZUVIObjectSelector font(dc, pGrid->GetGridFont());
    const CSize sizeText = dc.GetTextExtent(pGrid->GetColumnsInfo().GetColumnName(nColumn));
    // At 96 DPI a 60 pixel name dragged from the group-by box gives an image 60 + 52 = 112 wide.
    if (pGrid->IsDragFromGroupByBox())
        rect.right = rect.left + sizeText.cx + ZUVIGlobalUtils.ScaleForDpi(header_drag::kButtonExtra);
    else if (pGrid->IsDragFromChooser() && pGrid->GetColumnChooser() != nullptr)
    {
        CRect rectList;
        pGrid->GetColumnChooser()->GetList().GetWindowRect(rectList);
        // The image is as wide as the chooser's list less a scroll bar metric, unless the name
        // needs more. With a list of 150, a metric of 17 and a name of 120 at 96 DPI, the choice
        // is between 133 and 140, so 140 wins.
        const int nWidth = rectList.Width() - ::GetSystemMetrics(SM_CXHSCROLL);
        rect.right =
            rect.left + std::max(nWidth, int(sizeText.cx) + ZUVIGlobalUtils.ScaleForDpi(header_drag::kChooserMinExtra));
    }
    rect.bottom = rect.top + sizeText.cy + ZUVIGlobalUtils.ScaleForDpi(header_drag::kHeightExtra);
    // WS_DISABLED keeps mouse input away from the image. Without WS_VISIBLE it starts hidden, so
    // the caller has to show it.
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, GetHeaderDragWndClass(), L"", WS_POPUP | WS_DISABLED, rect.left,
                    rect.top, rect.Width(), rect.Height(), nullptr, 0);
}

// OnPaint fills the whole client area, so erasing first would only add flicker.
BOOL CZUVIHeaderItemDragWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZUVIHeaderItemDragWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillSolidRect(rect, ZUVIGlobalData.buttonFaceColor);
    if (m_pGrid == nullptr || m_nColumn < 0)
        return;
    CZUVIObjectSelector font(dc, m_pGrid->GetGridFont());
    CZUVIBkModeSelector mode(dc, TRANSPARENT);
    if (m_pGrid->IsDragFromGroupByBox() || m_pGrid->IsDragFromChooser())
    {
        DrawName(&dc, rect);
        return;
    }
    CZUVITextColorSelector text(dc, CZUVIVisualManager::GetCurrentManager()->GetGridPopupBorderColor(m_pGrid));
    // Fields not set here keep their defaults: a single-line caption, no row and nothing hidden.
    CZUVIGridHeaderItemParams params;
    params.strCaption = m_pGrid->GetColumnsInfo().GetColumnName(m_nColumn);
    params.iImage = m_pGrid->GetColumnsInfo().GetColumnImage(m_nColumn);
    params.nAlign = m_pGrid->GetColumnsInfo().GetHeaderAlign(m_nColumn);
    params.nColumn = m_nColumn;
    params.nTextMargin = ZUVIGlobalUtils.ScaleForDpi(header_drag::kTextMargin);
    params.nSortMargin = ZUVIGlobalUtils.ScaleForDpi(header_drag::kTextMargin);
    m_pGrid->DrawHeaderItem(&dc, rect, params);
}

void CZUVIHeaderItemDragWnd::DrawName(CDC* pDC, CRect rect)
{
    CZUVITextColorSelector text(*pDC, ZUVIGlobalData.buttonTextColor);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonShadowColor);
    CRect rectText = rect;
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(header_drag::kTextMargin), 0);
    CString strName = m_pGrid->GetColumnsInfo().GetColumnName(m_nColumn);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand in a
    // name as it is.
    pDC->DrawText(strName, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

BOOL CZUVIHeaderItemDragWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // A refused drop shows no pointer over the image at all.
    if (!m_bDropAllowed)
        return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// The object must come from new and must not be touched once its window is destroyed. MFC can also
// call this when creation fails, so after a FALSE from Create the object may already be gone.
void CZUVIHeaderItemDragWnd::PostNcDestroy()
{
    delete this;
}

// --- the drop marker -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIHeaderItemDropWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CZUVIHeaderItemDropWnd::Create(int nHeaderHeight)
{
    const int nWidth = ZUVIGlobalUtils.ScaleForDpi(header_drag::kMarkerWidth);
    const int nArrow = ZUVIGlobalUtils.ScaleForDpi(header_drag::kMarkerArrowHeight);
    // Room for one arrow above the header and one below: a 20 pixel header at 96 DPI gives 20 + 2
    // * 9 = 38, with the lower arrow starting 29 down.
    const int nHeight = nHeaderHeight + 2 * nArrow;
    if (!CreateEx(WS_EX_TOOLWINDOW, GetHeaderDragWndClass(), L"", WS_POPUP | WS_DISABLED, 0, 0, nWidth, nHeight,
                  nullptr, 0))
        return FALSE;
    CRgn rgnDown;
    CRgn rgnUp;
    header_drag::MakeArrowRegion(rgnDown, header_drag::kDownArrow, 0);
    header_drag::MakeArrowRegion(rgnUp, header_drag::kUpArrow, nArrow + nHeaderHeight);
    CRgn rgn;
    // CombineRgn needs a destination that already has a region handle, hence the empty one.
    rgn.CreateRectRgn(0, 0, 0, 0);
    rgn.CombineRgn(&rgnDown, &rgnUp, RGN_OR);
    // The window owns the region from here on.
    ::SetWindowRgn(GetSafeHwnd(), HRGN(rgn.Detach()), FALSE);
    return TRUE;
}

// The marker is a popup, so the point is in screen coordinates. SWP_NOSIZE makes the two zero
// sizes ignored, and SWP_NOACTIVATE leaves the activation where it is during the drag.
void CZUVIHeaderItemDropWnd::Show(CPoint ptScreen)
{
    CRect rect;
    GetWindowRect(rect);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, ptScreen.x - rect.Width() / 2, ptScreen.y - rect.Height() / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CZUVIHeaderItemDropWnd::Hide()
{
    ShowWindow(SW_HIDE);
}

// This is the marker's whole drawing: one colour fills the rectangle and the window region cuts it
// down to the two arrows.
BOOL CZUVIHeaderItemDropWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, ZUVIGlobalData.buttonTextColor);
    return TRUE;
}

void CZUVIHeaderItemDropWnd::PostNcDestroy()
{
    delete this;
}
