/*
 * Builds and paints a group of five docking markers on a diamond plate, all in one popup window.
 * Create sets up the markers first, joins their regions, derives the plate from the joined box and
 * then makes the window. Changes of highlight or enabled state go through Refresh, which either
 * pushes a new 32-bit picture to the layered window or repaints it through OnPaint; both ways end
 * in Draw. Marker regions and offsets are in the window's client coordinates, so HitTest converts
 * the screen point first. The marker ids must stay consecutive, because they index the marker
 * array.
 */
#include "uilib/docking/layout/ZUVISDCentralGroup.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/layout/ZUVISmartDockingParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <cstdint>

namespace central_group
{
constexpr int kNotch = 7;
// About three quarters opaque (192 of 255), for markers that are not highlighted and for the
// background image in alpha drawing.
constexpr BYTE kDimmedAlpha = 192;

BOOL IsRaisedStyle(int nStyle)
{
    return nStyle == 3 || nStyle == 4;
}
}  // namespace central_group
using namespace central_group;

// --- central marker -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVISDCentralGroupMarker, CZUVISmartDockingMarker)

void CZUVISDCentralGroupMarker::CreateInGroup(int nID, CZUVISDCentralGroup* pGroup)
{
    m_nID = nID;
    m_pGroup = pGroup;
    CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    InitImages(params);
    // The default sizes are written into the shared parameters because the offset below and the
    // margin in the group's Create are read from there. This has to come before OffsetInGroup.
    if (m_bDefaultImages)
    {
        if (const auto* pDefaults = CZUVISmartDockingParams::GetDefaultImages(params.GetMarkerStyle()))
        {
            params.m_sizeCentralGroup = pDefaults->sizeCentralGroup;
            params.m_nCentralGroupMargin = pDefaults->nCentralGroupMargin;
        }
    }

    COLORREF clrBase = 0;
    CZUVIVisualManager::GetCurrentManager()->GetSmartDockingBaseColors(clrBase, m_clrBorder);
    // DestroyInGroup leaves the pens alive, so a repeated creation has to free them before new
    // ones can be attached.
    m_penBorder.DeleteObject();
    m_penHighlight.DeleteObject();
    m_penBorder.CreatePen(PS_SOLID, 1, m_clrBorder);
    m_penHighlight.CreatePen(PS_SOLID, 1, CZUVISmartDockingMarker::HighlightFrameColor);

    const CSize sizeImage = m_imagesNormal.GetCount() > 0 ? m_imagesNormal.GetImageSize() : CSize(0, 0);
    m_nImageWidth = sizeImage.cx;
    m_nImageHeight = sizeImage.cy;
    m_ptOffset = OffsetInGroup(params.m_sizeCentralGroup);
    BuildRegion(params.m_clrTransparent);
    // Moves the region from the marker's own origin to its place in the group, as the union in
    // Create and HitTest expect.
    if (m_rgn.GetSafeHandle() != nullptr)
        m_rgn.OffsetRgn(m_ptOffset);
}

// Outer markers touch the middle of their edge, the centre one sits in the middle. In a 100 x 100
// group a 30 x 20 marker lands at (0, 40) left, (70, 40) right, (35, 0) top, (35, 80) bottom and
// (35, 40) in the centre.
CPoint CZUVISDCentralGroupMarker::OffsetInGroup(CSize sizeGroup) const
{
    const int W = sizeGroup.cx;
    const int H = sizeGroup.cy;
    const int w = m_nImageWidth;
    const int h = m_nImageHeight;
    switch (m_nID)
    {
    case IdCentralLeft:
        return CPoint(0, (H - h) / 2);
    case IdCentralRight:
        return CPoint(W - w, (H - h) / 2);
    case IdCentralTop:
        return CPoint((W - w) / 2, 0);
    case IdCentralBottom:
        return CPoint((W - w) / 2, H - h);
    default:
        return CPoint((W - w) / 2, (H - h) / 2);
    }
}

// Without a group pointer HitTest fails and Highlight just stores its flag. The enabled and
// highlighted flags are not reset here.
void CZUVISDCentralGroupMarker::DestroyInGroup()
{
    m_imagesNormal.Clear();
    m_imagesHighlighted.Clear();
    m_rgn.DeleteObject();
    m_pGroup = nullptr;
}

void CZUVISDCentralGroupMarker::Highlight(BOOL bOn)
{
    // A refresh redraws the whole group, so an unchanged state must not cause one.
    if (bOn == m_bHighlighted)
        return;
    m_bHighlighted = bOn;
    if (m_pGroup != nullptr)
        m_pGroup->Refresh();
}

BOOL CZUVISDCentralGroupMarker::HitTest(CPoint ptScreen)
{
    // A disabled marker is not drawn either, so it must not catch the cursor.
    if (!m_bEnabled || m_pGroup == nullptr || m_rgn.GetSafeHandle() == nullptr)
        return FALSE;
    CWnd& wnd = m_pGroup->GetWindow();
    if (wnd.GetSafeHwnd() == nullptr || !wnd.IsWindowVisible())
        return FALSE;
    wnd.ScreenToClient(&ptScreen);
    return m_rgn.PtInRegion(ptScreen);
}

void CZUVISDCentralGroupMarker::Draw(CDC& dc, BOOL bAlpha)
{
    // Without highlighted images the normal ones serve for both states.
    const BOOL bHighlightedImage = m_bHighlighted && m_imagesHighlighted.GetCount() > 0;
    CZUVIToolBarImages& images = bHighlightedImage ? m_imagesHighlighted : m_imagesNormal;
    if (images.GetCount() == 0)
        return;
    const int nStyle = CZUVISmartDockingParams::Get().GetMarkerStyle();
    CPoint pt = m_ptOffset;
    if (IsRaisedStyle(nStyle))
    {
        // These plates leave a rim: the arrows sit a little toward the centre.
        static constexpr POINT toCentre[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
        // The table relies on the ids running left, right, top, bottom: the right marker has index
        // 1 and moves by -2 in x. The centre marker is outside the range and stays put.
        if (m_nID >= IdCentralLeft && m_nID <= IdCentralBottom)
            pt += toCentre[m_nID - IdCentralLeft];
    }
    CRect rect(pt, images.GetImageSize());
    if (bAlpha)
    {
        // In alpha drawing the highlight shows through full opacity, and no outline is drawn.
        rect.DeflateRect(m_nInset, m_nInset);
        images.Draw(&dc, rect, 0, 3, 3, RECT{}, m_bHighlighted ? 255 : kDimmedAlpha);
        return;
    }
    images.Draw(&dc, rect, 0);
    if (nStyle <= 1)
        DrawOutline(dc, rect, nStyle);
}

void CZUVISDCentralGroupMarker::DrawOutline(CDC& dc, CRect rect, int nStyle)
{
    // Right and bottom of a rectangle lie one past its last pixel, so a 30 pixel wide marker at 0
    // has its right line at 29.
    rect.right--;
    rect.bottom--;
    // Clockwise from the top left. Side n runs from corner n to the next one: 0 is the top, 1 the
    // right, 2 the bottom, 3 the left. The left marker therefore opens on side 1.
    const CPoint corners[] = {rect.TopLeft(), CPoint(rect.right, rect.top), rect.BottomRight(),
                              CPoint(rect.left, rect.bottom)};
    // The side toward the centre, as the index of its first corner; -1 for the centre marker.
    int nOpenSide = -1;
    switch (m_nID)
    {
    case IdCentralLeft:
        nOpenSide = 1;
        break;
    case IdCentralRight:
        nOpenSide = 3;
        break;
    case IdCentralTop:
        nOpenSide = 2;
        break;
    case IdCentralBottom:
        nOpenSide = 0;
        break;
    default:
        break;
    }
    CZUVIPenSelector pen(dc, m_bHighlighted ? &m_penHighlight : &m_penBorder);
    for (int nSide = 0; nSide < 4; ++nSide)
    {
        const CPoint from = corners[nSide];
        const CPoint to = corners[(nSide + 1) % 4];
        if (nSide != nOpenSide)
        {
            dc.MoveTo(from);
            dc.LineTo(to);
            continue;
        }
        // The gap is cut around the middle of the side, 3 pixels each way since 7 / 2 is 3. For a
        // right side from (29, 0) to (29, 29) the middle is 14; LineTo leaves out its end point,
        // so rows 0 to 10 and 17 onward are drawn and 11 to 16 stay open.
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        const CSize half(to.x == from.x ? 0 : (to.x > from.x ? kNotch / 2 : -kNotch / 2),
                         to.y == from.y ? 0 : (to.y > from.y ? kNotch / 2 : -kNotch / 2));
        dc.MoveTo(from);
        dc.LineTo(middle - half);
        dc.MoveTo(middle + half);
        dc.LineTo(to);
    }
    if (nStyle != 1)
        return;
    rect.DeflateRect(1, 1);
    // Style 1 gets two more lines inside the outline: down the left edge for the top and bottom
    // markers, along the top edge for the others. The second line lies one pixel further in.
    const BOOL bVertical = m_nID == IdCentralTop || m_nID == IdCentralBottom;
    const CSize step = bVertical ? CSize(1, 0) : CSize(0, 1);
    CPoint start = rect.TopLeft();
    CPoint stop = bVertical ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
    for (COLORREF clrLine :
         {CZUVISmartDockingMarker::Style1InnerLineColor, CZUVISmartDockingMarker::Style1SecondInnerLineColor})
    {
        CZUVIPenSelector line(dc, clrLine);
        dc.MoveTo(start);
        dc.LineTo(stop);
        start += step;
        stop += step;
    }
}

// --- the group's window ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CZUVICentralGroupWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVICentralGroupWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CZUVICentralGroupWnd::OnPaint()
{
    // Constructed before the group is checked, because it validates the window; without it
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_pCentralGroup == nullptr)
        return;
    CZUVIMemDC buffer(dc, this);
    m_pCentralGroup->Draw(buffer.GetDC(), FALSE);
}

void CZUVICentralGroupWnd::UpdateLayered()
{
    CRect rect;
    GetWindowRect(rect);
    SIZE size{rect.Width(), rect.Height()};
    if (m_pCentralGroup == nullptr || size.cx <= 0 || size.cy <= 0)
        return;
    void* pBits = nullptr;
    HBITMAP hSurface = CZUVIDrawManager::CreateBitmap32(size, &pBits);
    if (hSurface == nullptr)
        return;
    {
        // The selector and the DC live in this inner block so that they are gone before the bitmap
        // is deleted; a bitmap still selected into a DC cannot be deleted.
        CDC dcSurface;
        dcSurface.CreateCompatibleDC(nullptr);
        CZUVIObjectSelector surface(dcSurface, hSurface);
        m_pCentralGroup->Draw(dcSurface, TRUE, pBits);
        // The constant alpha is 255, so the pixels' own alpha alone decides the transparency. The
        // null position in the call below leaves the window where it stands.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        POINT ptSource{0, 0};
        ZUVIGlobalData.UpdateLayeredWindow(GetSafeHwnd(), nullptr, nullptr, &size, dcSurface.GetSafeHdc(), &ptSource, 0,
                                           &blend, ULW_ALPHA);
    }
    ::DeleteObject(hSurface);
}

// --- the group ------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVISDCentralGroup, CObject)

CZUVISDCentralGroup::~CZUVISDCentralGroup()
{
    // Within a destructor the call reaches this class's Destroy, not an override in a derived
    // class.
    Destroy();
}

BOOL CZUVISDCentralGroup::Create(CWnd* pParent)
{
    if (m_bCreated)
        return TRUE;
    CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    CRgn rgnGroup;
    rgnGroup.CreateRectRgn(0, 0, 0, 0);
    // The markers come first because creating them may set the group size and the margin used
    // further down. Index 4 is the centre marker, which DrawPlate relies on.
    for (int i = 0; i < MarkerCount; ++i)
    {
        CZUVISDCentralGroupMarker& marker = m_markers[i];
        marker.CreateInGroup(CZUVISmartDockingMarker::IdCentralLeft + i, this);
        if (marker.m_rgn.GetSafeHandle() != nullptr)
            rgnGroup.CombineRgn(&rgnGroup, &marker.m_rgn, RGN_OR);
    }

    const int nStyle = params.GetMarkerStyle();
    // An image set in the parameters wins over the style's default. With neither, the id stays 0
    // and DrawPlate paints the diamond.
    UINT uiBackground = params.m_uiCentralGroupImage;
    if (uiBackground == 0)
    {
        const auto* pDefaults = CZUVISmartDockingParams::GetDefaultImages(nStyle);
        uiBackground = pDefaults != nullptr ? pDefaults->centralGroup : 0;
    }
    m_imageBackground.Clear();
    if (uiBackground != 0)
    {
        m_imageBackground.SetMapTo3DColors(FALSE);
        if (m_imageBackground.Load(uiBackground))
        {
            m_imageBackground.SetSingleImage(FALSE);
            m_imageBackground.SetTransparentColor(params.m_clrTransparent);
        }
    }

    // The plate spans the joined box of the markers less the margin. A box from 0 to 100 with
    // margin 10 gives 10 to 90 and the corners (10, 50), (50, 90), (90, 50) and (50, 10).
    CRect rectDiamond;
    rgnGroup.GetRgnBox(rectDiamond);
    rectDiamond.DeflateRect(params.m_nCentralGroupMargin, params.m_nCentralGroupMargin);
    const CPoint middle = rectDiamond.CenterPoint();
    const POINT corners[] = {
        {rectDiamond.left, middle.y},
        {middle.x, rectDiamond.bottom},
        {rectDiamond.right, middle.y},
        {middle.x, rectDiamond.top},
    };
    m_rgnDiamond.DeleteObject();
    m_rgnDiamond.CreatePolygonRgn(corners, 4, ALTERNATE);
    // The plate belongs to the window's shape too; otherwise a window cut to the region would lose
    // the parts between the markers.
    rgnGroup.CombineRgn(&rgnGroup, &m_rgnDiamond, RGN_OR);

    // The brushes must exist before the window, since creating an alpha window draws the group at
    // once.
    CreateBrushes();
    if (!CreateGroupWindow(pParent, rgnGroup))
        return FALSE;
    m_bCreated = TRUE;
    return TRUE;
}

void CZUVISDCentralGroup::CreateBrushes()
{
    const CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    COLORREF clrBase = 0;
    COLORREF clrBorder = 0;
    // The last source that applies wins: the theme's colours, then white as the base of raised
    // styles, then colours set in the parameters, where -1 means not set.
    CZUVIVisualManager::GetCurrentManager()->GetSmartDockingBaseColors(clrBase, clrBorder);
    if (IsRaisedStyle(params.GetMarkerStyle()))
        clrBase = RGB(255, 255, 255);
    if (params.m_clrCentralBase != COLORREF(-1))
        clrBase = params.m_clrCentralBase;
    if (params.m_clrCentralBorder != COLORREF(-1))
        clrBorder = params.m_clrCentralBorder;
    m_wnd.m_brBase.DeleteObject();
    m_wnd.m_brBorder.DeleteObject();
    m_wnd.m_brBase.CreateSolidBrush(clrBase);
    m_wnd.m_brBorder.CreateSolidBrush(clrBorder);
}

BOOL CZUVISDCentralGroup::CreateGroupWindow(CWnd* pParent, const CRgn& rgnGroup)
{
    const CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    CRect rectBox;
    rgnGroup.GetRgnBox(rectBox);
    m_bLayered = ZUVIGlobalData.hasLayeredWindows && ZUVIGlobalData.pfnSetLayeredWindowAttributes != nullptr;
    // Set before the window is created, because both OnPaint and UpdateLayered draw nothing
    // without it.
    m_wnd.m_pCentralGroup = this;
    const DWORD dwExStyle = WS_EX_TOPMOST | (m_bLayered ? WS_EX_LAYERED : 0);
    if (!m_wnd.CreateEx(dwExStyle, AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC), L"", WS_POPUP, rectBox, pParent, 0))
        return FALSE;
    // The window gets its shape in one of three ways: a window region without layering, per-pixel
    // alpha with alpha images, or else a colour key, which is the colour DrawPlate fills the
    // background with.
    if (!m_bLayered)
    {
        HRGN hWindowRegion = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hWindowRegion, HRGN(rgnGroup.GetSafeHandle()), nullptr, RGN_COPY);
        // The system owns the region after this call, hence the copy; the caller's region remains
        // its own.
        m_wnd.SetWindowRgn(hWindowRegion, FALSE);
    }
    else if (params.UsesAlphaImages())
        m_wnd.UpdateLayered();
    else
        ZUVIGlobalData.SetLayeredWindowAttributes(m_wnd.GetSafeHwnd(), params.m_clrTransparent, 0, LWA_COLORKEY);
    return TRUE;
}

void CZUVISDCentralGroup::Destroy()
{
    // The window goes first, so that no paint can reach markers whose images are already cleared.
    if (m_wnd.GetSafeHwnd() != nullptr)
        m_wnd.DestroyWindow();
    for (CZUVISDCentralGroupMarker& marker : m_markers)
        marker.DestroyInGroup();
    m_imageBackground.Clear();
    m_rgnDiamond.DeleteObject();
    m_bCreated = FALSE;
}

void CZUVISDCentralGroup::Show(BOOL bShow)
{
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    if (bShow && IsAlphaLayered())
        m_wnd.UpdateLayered();
    // Shown without activation, so the active window does not change.
    m_wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CZUVISDCentralGroup::MoveToCentre(CRect rect, int nCentreState)
{
    // The centre marker is switched even if the group then turns out not to move.
    if (nCentreState != CentreUnchanged)
        EnableMarker(CZUVISmartDockingMarker::IdCentre, nCentreState == CentreOn);
    if (m_wnd.GetSafeHwnd() == nullptr)
        return FALSE;
    CRect rectWindow;
    m_wnd.GetWindowRect(rectWindow);
    // For a rectangle from 100 to 300 and a window 88 wide, x is (400 - 88) / 2 = 156. The shift
    // also rounds down for negative coordinates, as on a monitor left of the primary one, where a
    // division would round toward zero.
    const int x = (rect.left + rect.right - rectWindow.Width()) >> 1;
    const int y = (rect.top + rect.bottom - rectWindow.Height()) >> 1;
    if (x == rectWindow.left && y == rectWindow.top)
        return FALSE;
    m_wnd.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

CZUVISDCentralGroupMarker* CZUVISDCentralGroup::GetMarker(int nID)
{
    const int nIndex = nID - CZUVISmartDockingMarker::IdCentralLeft;
    return nIndex >= 0 && nIndex < MarkerCount ? &m_markers[nIndex] : nullptr;
}

void CZUVISDCentralGroup::EnableMarker(int nID, BOOL bEnable, BOOL bRefresh)
{
    CZUVISDCentralGroupMarker* pMarker = GetMarker(nID);
    // An unknown id or an unchanged state causes no redraw.
    if (pMarker == nullptr || pMarker->m_bEnabled == bEnable)
        return;
    pMarker->m_bEnabled = bEnable;
    // A copy of the centre marker's flag, which DrawPlate and IsCentreMarkerEnabled read; both
    // must change together.
    if (nID == CZUVISmartDockingMarker::IdCentre)
        m_bCentreEnabled = bEnable;
    // A caller that switches several markers can pass FALSE and refresh once at the end.
    if (bRefresh)
        Refresh();
}

BOOL CZUVISDCentralGroup::IsAlphaLayered() const
{
    return m_bLayered && CZUVISmartDockingParams::Get().UsesAlphaImages();
}

void CZUVISDCentralGroup::Refresh()
{
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    // A window fed by UpdateLayeredWindow does not show what WM_PAINT draws, so its picture is
    // built anew. The other kind is painted before the call returns.
    if (IsAlphaLayered())
        m_wnd.UpdateLayered();
    else
        m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVISDCentralGroup::Draw(CDC& dc, BOOL bAlpha, void* pBits)
{
    DrawPlate(dc, bAlpha, pBits);
    for (CZUVISDCentralGroupMarker& marker : m_markers)
    {
        if (marker.m_bEnabled)
            marker.Draw(dc, bAlpha);
    }
}

void CZUVISDCentralGroup::DrawPlate(CDC& dc, BOOL bAlpha, void* pBits)
{
    CRect rect;
    m_wnd.GetClientRect(rect);
    // Pixels left in this colour become transparent in a colour-keyed window.
    if (!bAlpha)
        dc.FillSolidRect(rect, CZUVISmartDockingParams::Get().m_clrTransparent);
    // A background image replaces the drawn diamond altogether, frame highlight included.
    if (m_imageBackground.GetCount() > 0)
    {
        m_imageBackground.Draw(&dc, CRect(CPoint(0, 0), m_imageBackground.GetImageSize()), 0, 0, 0, RECT{},
                               bAlpha ? kDimmedAlpha : 255);
        return;
    }
    if (m_rgnDiamond.GetSafeHandle() == nullptr)
        return;
    const CZUVISDCentralGroupMarker& centre = m_markers[MarkerCount - 1];
    // With default images, a highlighted centre marker lights up the frame of the whole plate as
    // well.
    const BOOL bCentreHot = m_bCentreEnabled && centre.IsHighlighted() && centre.UsesDefaultImages();
    CBrush brHighlight;
    if (bCentreHot)
        brHighlight.CreateSolidBrush(CZUVISmartDockingMarker::HighlightFrameColor);
    dc.FillRgn(&m_rgnDiamond, &m_wnd.m_brBase);
    dc.FrameRgn(&m_rgnDiamond, bCentreHot ? &brHighlight : &m_wnd.m_brBorder, 1, 1);
    if (pBits == nullptr)
        return;
    // GDI leaves the alpha of what it drew at 0: the plate must be opaque under the markers. The
    // surface is bottom-up.
    ::GdiFlush();
    // The flush has made sure that batched GDI drawing is in the bitmap before its bits are
    // changed directly.
    auto* pPixels = static_cast<std::uint32_t*>(pBits);
    for (int y = 0; y < rect.Height(); ++y)
    {
        // Row 0 of the window is the last one in memory: with a height of 88, y = 0 is row 87.
        // Rows of 32-bit pixels have no padding, so the width is also the step between them.
        std::uint32_t* pRow = pPixels + (rect.Height() - 1 - y) * rect.Width();
        for (int x = 0; x < rect.Width(); ++x)
        {
            // Just the alpha byte is set and the colour stays; pixels outside the diamond are left
            // alone.
            if (m_rgnDiamond.PtInRegion(x, y))
                pRow[x] |= 0xFF000000;
        }
    }
}
