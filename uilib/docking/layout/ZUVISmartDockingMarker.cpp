/*
 * Shows one docking marker in its own small popup and tells whether a point lies on it. Create
 * loads the images, takes the marker's shape from the normal image, and sizes the window to that
 * shape. The window appears in one of three ways: per-pixel alpha through UpdateLayeredWindow, a
 * layered window with a colour key, or a plain window cut by a region. Highlight changes the state
 * here and in CZUVIMarkerBmpWnd, which either uploads a new layered picture or repaints. The
 * window holds only a bitmap handle; the images stay with the marker.
 */
#include "uilib/docking/layout/ZUVISmartDockingMarker.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/layout/ZUVISmartDockingParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <cstdint>

namespace smart_docking_marker
{
constexpr std::uint32_t kStyle3Frame = 0xFF636871;  // 0x716863 as an opaque premultiplied pixel

LPCTSTR MarkerWindowClass()
{
    return AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC);
}

// The marker's bitmap copied into a 32-bit surface of the window's size and put on the layered
// window with the given constant alpha.
void PutOnLayeredWindow(HWND hWnd, HBITMAP hBitmap, BYTE alpha, BOOL bFrame)
{
    CRect rect;
    ::GetWindowRect(hWnd, rect);
    // The window's size, not the bitmap's, sets the surface, because UpdateLayeredWindow below
    // also resizes the window to the size it is given.
    SIZE size{rect.Width(), rect.Height()};
    if (size.cx <= 0 || size.cy <= 0)
        return;
    void* pBits = nullptr;
    HBITMAP hSurface = CZUVIDrawManager::CreateBitmap32(size, &pBits);
    if (hSurface == nullptr)
        return;
    {
        // The inner block ends the life of both device contexts before the surface is deleted; GDI
        // does not delete a bitmap that is still selected into one.
        CDC dcSurface;
        dcSurface.CreateCompatibleDC(nullptr);
        CZUVIObjectSelector surface(dcSurface, hSurface);
        if (hBitmap != nullptr)
        {
            CDC dcImage;
            dcImage.CreateCompatibleDC(nullptr);
            CZUVIObjectSelector image(dcImage, hBitmap);
            dcSurface.BitBlt(0, 0, size.cx, size.cy, &dcImage, 0, 0, SRCCOPY);
        }
        ::GdiFlush();
        // The flush above completes the batched BitBlt before the pixels are written directly;
        // otherwise the copy could land on top of the frame.
        if (bFrame)
        {
            auto* pPixels = static_cast<std::uint32_t*>(pBits);
            // Writes the first and last row together, then the first and last column. For a 40 by
            // 30 surface the last row starts at index 29 * 40 = 1160. Both edges get the same
            // colour, so the row order of the bitmap does not matter.
            for (int x = 0; x < size.cx; ++x)
                pPixels[x] = pPixels[(size.cy - 1) * size.cx + x] = kStyle3Frame;
            for (int y = 0; y < size.cy; ++y)
                pPixels[y * size.cx] = pPixels[y * size.cx + size.cx - 1] = kStyle3Frame;
        }
        // AC_SRC_ALPHA makes the pixels' own premultiplied alpha count, and the constant alpha
        // then scales the whole picture.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
        POINT ptSource{0, 0};
        ZUVIGlobalData.UpdateLayeredWindow(hWnd, nullptr, nullptr, &size, dcSurface.GetSafeHdc(), &ptSource, 0, &blend,
                                           ULW_ALPHA);
    }
    ::DeleteObject(hSurface);
}
}  // namespace smart_docking_marker
using namespace smart_docking_marker;

// --- the side marker's window ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CZUVIMarkerBmpWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVIMarkerBmpWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CZUVIMarkerBmpWnd::Create(const CRect& rect, HBITMAP hBitmap, HRGN hRegion, CWnd* pOwner)
{
    // Only the handle is stored, so the bitmap must outlive its use here or be replaced through
    // SetBitmap.
    m_hBitmap = hBitmap;
    COLORREF clrBase = 0;
    // Only the border colour is used, by DrawFrame; the base colour is fetched because the call
    // returns both.
    CZUVIVisualManager::GetCurrentManager()->GetSmartDockingBaseColors(clrBase, m_clrBorder);
    if (!CreateEx(0, MarkerWindowClass(), L"", WS_POPUP, rect, pOwner, 0))
    {
        // This method takes over hRegion in either case: it deletes it on failure and passes it to
        // the system through SetWindowRgn on success. The caller must not delete it.
        if (hRegion != nullptr)
            ::DeleteObject(hRegion);
        return FALSE;
    }
    if (hRegion != nullptr)
        SetWindowRgn(hRegion, FALSE);
    return TRUE;
}

void CZUVIMarkerBmpWnd::SetBitmap(HBITMAP hBitmap)
{
    m_hBitmap = hBitmap;
    Refresh();
}

void CZUVIMarkerBmpWnd::Highlight(BOOL bOn)
{
    m_bHighlighted = bOn;
    Refresh();
}

// False for a colour-key window too, although that is also layered; such a window is painted
// through OnPaint.
BOOL CZUVIMarkerBmpWnd::IsAlphaLayered() const
{
    return GetSafeHwnd() != nullptr && (GetExStyle() & WS_EX_LAYERED) != 0 &&
           CZUVISmartDockingParams::Get().UsesAlphaImages();
}

void CZUVIMarkerBmpWnd::UpdateLayered()
{
    // The highlight is shown by opacity: 255 is full and 192 is about 75 percent. Does nothing for
    // a window without alpha images, so callers need not check.
    if (IsAlphaLayered())
        PutOnLayeredWindow(GetSafeHwnd(), m_hBitmap, m_bHighlighted ? 255 : 192,
                           CZUVISmartDockingParams::Get().GetMarkerStyle() == 3);
}

void CZUVIMarkerBmpWnd::Refresh()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The content of an alpha window comes from UpdateLayeredWindow, so invalidating it would not
    // change the picture. The other kinds repaint at once through OnPaint.
    if (IsAlphaLayered())
        UpdateLayered();
    else
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIMarkerBmpWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    if (m_hBitmap != nullptr)
        ::DrawState(dc.GetSafeHdc(), nullptr, nullptr, LPARAM(m_hBitmap), 0, 0, 0, rect.Width(), rect.Height(),
                    DST_BITMAP);
    const int nStyle = CZUVISmartDockingParams::Get().GetMarkerStyle();
    // The frame belongs to the library's own images in styles 0 and 1; images supplied by the
    // application are drawn without it.
    if (m_bDrawFrame && nStyle <= 1)
        DrawFrame(dc, rect, nStyle);
}

void CZUVIMarkerBmpWnd::DrawFrame(CDC& dc, CRect rect, int nStyle) const
{
    const COLORREF clrFrame = m_bHighlighted ? CZUVISmartDockingMarker::HighlightFrameColor : m_clrBorder;
    dc.Draw3dRect(rect, clrFrame, clrFrame);
    if (nStyle != 1)
        return;
    rect.DeflateRect(1, 1);
    // The two inner lines lie side by side, the second moved by step. In a 40 by 40 vertical
    // marker the deflated rectangle is 1 to 39, so they run down at x = 1 and x = 2. LineTo leaves
    // out its end point, so the last pixel is at y = 38. Otherwise they run along the top at y = 1
    // and y = 2.
    const CSize step = m_bVertical ? CSize(1, 0) : CSize(0, 1);
    const CPoint end = m_bVertical ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
    const COLORREF lines[] = {CZUVISmartDockingMarker::Style1InnerLineColor,
                              CZUVISmartDockingMarker::Style1SecondInnerLineColor};
    CPoint start = rect.TopLeft();
    CPoint stop = end;
    for (COLORREF clrLine : lines)
    {
        CZUVIPenSelector pen(dc, clrLine);
        dc.MoveTo(start);
        dc.LineTo(stop);
        start += step;
        stop += step;
    }
}

// --- the marker -----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVISmartDockingMarker, CObject)

CZUVISmartDockingMarker::~CZUVISmartDockingMarker()
{
    Destroy();
}

DWORD CZUVISmartDockingMarker::AlignmentOf(int nID)
{
    // In id order, left, right, top, bottom, which is not the numeric order of the bits. Outer and
    // inner markers of a side share a bit, so the inner top marker also gives 0x2000. The centre
    // falls through to 0.
    static constexpr DWORD alignments[] = {0x1000, 0x4000, 0x2000, 0x8000};
    if (nID >= IdLeft && nID <= IdBottom)
        return alignments[nID];
    if (nID >= IdCentralLeft && nID <= IdCentralBottom)
        return alignments[nID - IdCentralLeft];
    return 0;
}

// Inner and outer markers of the same side share an image slot: the inner right marker has offset
// 1 from IdCentralLeft and uses slot 1, like the outer right one.
int CZUVISmartDockingMarker::ImageSlot() const
{
    if (m_nID >= IdLeft && m_nID <= IdBottom)
        return m_nID;
    if (m_nID >= IdCentralLeft && m_nID <= IdCentralBottom)
        return m_nID - IdCentralLeft;
    return CZUVISmartDockingParams::SlotCentre;
}

// The order matters: the id selects the image slot, the normal image gives the region, and the
// region's box gives the window its size.
void CZUVISmartDockingMarker::Create(int nID, CWnd* pParent)
{
    m_nID = nID;
    const CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    InitImages(params);
    BuildRegion(params.m_clrTransparent);
    CreateMarkerWindow(pParent);
}

void CZUVISmartDockingMarker::CreateMarkerWindow(CWnd* pParent)
{
    const CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    CRect rectBox;
    // Without an image there is no region, and the window is created with an empty size.
    if (m_rgn.GetSafeHandle() == nullptr || m_rgn.GetRgnBox(rectBox) == NULLREGION)
        rectBox.SetRectEmpty();
    m_nImageWidth = rectBox.Width();
    m_nImageHeight = rectBox.Height();

    m_bLayered = ZUVIGlobalData.hasLayeredWindows && ZUVIGlobalData.pfnSetLayeredWindowAttributes != nullptr;
    HRGN hWindowRegion = nullptr;
    // Only a window that cannot be layered is cut by a region. It gets a copy, because the system
    // takes over the region set on a window while m_rgn is still needed by HitTest.
    if (!m_bLayered && m_rgn.GetSafeHandle() != nullptr)
    {
        hWindowRegion = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hWindowRegion, HRGN(m_rgn.GetSafeHandle()), nullptr, RGN_COPY);
    }
    m_wnd.m_bDrawFrame = m_bDefaultImages;
    m_wnd.m_bVertical = m_nID == IdTop || m_nID == IdBottom;
    if (!m_wnd.Create(rectBox, NormalBitmap(), hWindowRegion, pParent))
        return;
    if (m_bLayered)
    {
        m_wnd.ModifyStyleEx(0, WS_EX_LAYERED);
        // Alpha images carry their own transparency; other images are cut out by treating
        // m_clrTransparent as the colour key.
        if (params.UsesAlphaImages())
            m_wnd.UpdateLayered();
        else
            ZUVIGlobalData.SetLayeredWindowAttributes(m_wnd.GetSafeHwnd(), params.m_clrTransparent, 0, LWA_COLORKEY);
    }
    m_wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVISmartDockingMarker::Destroy()
{
    if (m_wnd.GetSafeHwnd() != nullptr)
        m_wnd.DestroyWindow();
}

void CZUVISmartDockingMarker::Show(BOOL bShow)
{
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    // Uploads the current picture before the window appears; it has no effect on windows that are
    // not alpha layered.
    if (bShow)
        m_wnd.UpdateLayered();
    m_wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CZUVISmartDockingMarker::PlaceAt(CRect rectDockSite)
{
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    const int w = m_nImageWidth;
    const int h = m_nImageHeight;
    // Centres the marker along the edge. For a site from x 100 to 900 and a marker 40 wide, this
    // is 500 - 20 = 480.
    const int xMiddle = ((rectDockSite.left + rectDockSite.right) >> 1) - (w >> 1);
    const int yMiddle = ((rectDockSite.top + rectDockSite.bottom) >> 1) - (h >> 1);
    CPoint pt;
    switch (m_nID)
    {
    case IdLeft:
        pt = CPoint(rectDockSite.left + EdgeDistance, yMiddle);
        break;
    case IdRight:
        pt = CPoint(rectDockSite.right - w - EdgeDistance, yMiddle);
        break;
    case IdTop:
        pt = CPoint(xMiddle, rectDockSite.top + EdgeDistance);
        break;
    case IdBottom:
        pt = CPoint(xMiddle, rectDockSite.bottom - h - EdgeDistance);
        break;
    default:
        // Central markers are not placed by this method and stay where they are.
        return;
    }
    // Putting the marker at the top again keeps it above the place marker, which moves without
    // changing its z-order.
    m_wnd.SetWindowPos(&CWnd::wndTopMost, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVISmartDockingMarker::Highlight(BOOL bOn)
{
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    if (bOn == m_bHighlighted)
    {
        // The state is the same, but an alpha window still has its picture uploaded again.
        m_wnd.UpdateLayered();
        return;
    }
    m_bHighlighted = bOn;
    m_wnd.Highlight(bOn);
    // With default images in styles other than 2, opacity or frame colour alone shows the
    // highlight, and the bitmap stays the normal one.
    if (m_bDefaultImages && CZUVISmartDockingParams::Get().GetMarkerStyle() != 2)
        return;
    const BOOL bHasHighlighted = m_imagesHighlighted.GetCount() > 0;
    // Without a highlighted image the normal one stays in use.
    m_wnd.SetBitmap(bOn && bHasHighlighted ? m_imagesHighlighted.GetImageWell() : NormalBitmap());
}

BOOL CZUVISmartDockingMarker::HitTest(CPoint ptScreen)
{
    if (m_wnd.GetSafeHwnd() == nullptr || !m_wnd.IsWindowVisible() || m_rgn.GetSafeHandle() == nullptr)
        return FALSE;
    m_wnd.ScreenToClient(&ptScreen);
    // Tests the image's shape rather than the window rectangle, so a point on a transparent corner
    // misses. A hidden marker was already ruled out above, which keeps disabled sides from being
    // hit.
    return m_rgn.PtInRegion(ptScreen);
}

void CZUVISmartDockingMarker::InitImages(const CZUVISmartDockingParams& params)
{
    m_imagesNormal.Clear();
    m_imagesHighlighted.Clear();
    const int nSlot = ImageSlot();
    UINT uiNormal = params.m_uiNormalImages[nSlot];
    UINT uiHighlighted = params.m_uiHighlightedImages[nSlot];
    // The normal image alone decides. If it is 0, both images come from the defaults, and a
    // highlighted image given without a normal one is ignored.
    m_bDefaultImages = uiNormal == 0;
    if (m_bDefaultImages)
    {
        const auto* pDefaults = CZUVISmartDockingParams::GetDefaultImages(params.GetMarkerStyle());
        uiNormal = pDefaults != nullptr ? pDefaults->normal[nSlot] : 0;
        uiHighlighted = pDefaults != nullptr ? pDefaults->highlighted[nSlot] : 0;
        m_nInset = pDefaults != nullptr ? pDefaults->nInset : 0;
    }
    LoadImage(m_imagesNormal, uiNormal, params.m_clrTransparent);
    LoadImage(m_imagesHighlighted, uiHighlighted, params.m_clrTransparent);
    ReplaceImageColor(params);

    // On the first call, from Create, there is no window yet. When called later, the window still
    // holds the earlier bitmap handle and must get the new one. The region and the window size are
    // not recomputed here.
    if (m_wnd.GetSafeHwnd() == nullptr)
        return;
    m_wnd.SetBitmap(NormalBitmap());
    if (m_bLayered && !params.UsesAlphaImages())
        ZUVIGlobalData.SetLayeredWindowAttributes(m_wnd.GetSafeHwnd(), params.m_clrTransparent, 0, LWA_COLORKEY);
}

void CZUVISmartDockingMarker::LoadImage(CZUVIToolBarImages& images, UINT uiID, COLORREF clrTransparent)
{
    // An id of 0 means no image. The collection stays empty after the Clear in InitImages, and
    // Highlight relies on that count to fall back to the normal image.
    if (uiID == 0)
        return;
    // The marker images carry their own colours; the system's 3-D colours must not replace them.
    images.SetMapTo3DColors(FALSE);
    if (!images.Load(uiID))
        return;
    images.SetSingleImage(FALSE);
    images.SetTransparentColor(clrTransparent);
}

void CZUVISmartDockingMarker::ReplaceImageColor(const CZUVISmartDockingParams& params)
{
    // COLORREF(-1) stands for no colour: as the source it turns the replacement off.
    if (params.m_clrImageFrom == COLORREF(-1) || m_imagesNormal.GetCount() == 0)
        return;
    COLORREF clrTo = params.m_clrImageTo;
    if (clrTo == COLORREF(-1))
    {
        // Without a target colour, the application's own images are left alone, while the default
        // ones take the visual manager's highlight colour.
        if (!m_bDefaultImages)
            return;
        clrTo = CZUVIVisualManager::GetCurrentManager()->GetSmartDockingHighlightColor();
    }
    // Only the normal images are recoloured; the highlighted ones keep their colours.
    m_imagesNormal.MapStripTo3DColors(params.m_clrImageFrom, clrTo);
}

void CZUVISmartDockingMarker::BuildRegion(COLORREF clrTransparent)
{
    // The old region must go first, since Attach expects an empty CRgn. Only the normal image
    // shapes the marker, so the clickable area stays the same while it is highlighted.
    m_rgn.DeleteObject();
    if (HBITMAP hBitmap = NormalBitmap())
        m_rgn.Attach(CZUVIToolBarImages::CreateRegionFromImage(hBitmap, clrTransparent));
}
