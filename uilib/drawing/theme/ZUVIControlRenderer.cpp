/*
 * Draws skins: a rectangle of any size is put together from the corners, sides and interior of an
 * image that holds one row for each state. Create loads or copies the image, applies colours and
 * mirroring and completes the geometry in m_params, which the drawing methods then read. Draw
 * fills the interior and calls DrawFrame for the edges; both find their state through ImageOfRow.
 * Mirror, Rotate and SmoothResize change the image and must keep m_params or m_bMirror in step
 * with it, since source rectangles are computed from these at each drawing.
 */
#include "uilib/drawing/theme/ZUVIControlRenderer.h"

#include "uilib/drawing/images/ZUVIBitmapPixels.h"

#include <cmath>
#include <cstdlib>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIControlRenderer, CObject)

namespace
{

// Placement codes for the image list's Draw, given once for the horizontal and once for the
// vertical direction. Left and top parts use kNear, right and bottom sides kFar, and kStretched is
// for a direction in which the part has to fill its target.
constexpr int kNear = 0;
constexpr int kFar = 2;
constexpr int kStretched = 3;

// Four widths (or a rectangle) turned by 90 degrees.
CRect RotateSides(const CRect& rect, BOOL clockwise)
{
    // Clockwise, the old left becomes the top and the old bottom the left: (1, 2, 3, 4) turns into
    // (4, 1, 2, 3), and the other way into (2, 3, 4, 1).
    return clockwise ? CRect(rect.bottom, rect.left, rect.top, rect.right)
                     : CRect(rect.top, rect.right, rect.bottom, rect.left);
}

CRect ScaleRect(const CRect& rect, double scale)
{
    // The size is rounded apart from the position, so that equal sizes stay equal wherever they
    // lie. At 1.5 the span from 1 to 4 starts at 2 and is 5 wide, ending at 7, where rounding its
    // end directly would give 6.
    const int left = int(std::lround(rect.left * scale));
    const int top = int(std::lround(rect.top * scale));
    return CRect(left, top, left + int(std::lround(rect.Width() * scale)),
                 top + int(std::lround(rect.Height() * scale)));
}

}  // namespace

// --- parameters -----------------------------------------------------------------------------------

CZUVIControlRendererParams::CZUVIControlRendererParams(UINT uiResource, const CRect& rectImage,
                                                       const CRect& rectCorners, const CRect& rectSides,
                                                       const CRect& rectInter)
    : CZUVIControlRendererParams(reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(uiResource)), rectImage, rectCorners,
                                 rectSides, rectInter)
{
}

CZUVIControlRendererParams::CZUVIControlRendererParams(LPCTSTR lpszResource, const CRect& rectImage,
                                                       const CRect& rectCorners, const CRect& rectSides,
                                                       const CRect& rectInter)
    : m_rectImage(rectImage), m_rectCorners(rectCorners), m_rectSides(rectSides), m_rectInter(rectInter)
{
    SetResource(lpszResource);
}

CZUVIControlRendererParams::CZUVIControlRendererParams(HBITMAP hBitmap, COLORREF clrTransparent, const CRect& rectImage,
                                                       const CRect& rectCorners, const CRect& rectSides,
                                                       const CRect& rectInter, BOOL bPreMultiplyCheck)
    : m_hBitmap(hBitmap), m_rectImage(rectImage), m_rectCorners(rectCorners), m_rectSides(rectSides),
      m_rectInter(rectInter), m_clrTransparent(clrTransparent), m_bPreMultiplyCheck(bPreMultiplyCheck)
{
}

void CZUVIControlRendererParams::SetResource(LPCTSTR lpszResource)
{
    // Id and name exclude each other: both are cleared before one is set, because GetResource
    // prefers a name that is not empty. A null pointer counts as an id and gives 0.
    m_uiResourceId = 0;
    m_strResourceName.Empty();
    if (IS_INTRESOURCE(lpszResource))
        m_uiResourceId = UINT(reinterpret_cast<ULONG_PTR>(lpszResource));
    else
        m_strResourceName = lpszResource;
}

LPCTSTR CZUVIControlRendererParams::GetResource() const
{
    // A returned name points into m_strResourceName, so it is good only while this object lives
    // and its resource is not changed.
    return m_strResourceName.IsEmpty() ? MAKEINTRESOURCE(m_uiResourceId) : LPCTSTR(m_strResourceName);
}

// --- loading --------------------------------------------------------------------------------------

CZUVIControlRenderer::~CZUVIControlRenderer() = default;

BOOL CZUVIControlRenderer::Create(const CZUVIControlRendererParams& params, BOOL bFlipVertically)
{
    // The clean-up resets m_params before the new ones are copied, so the argument must not refer
    // to this renderer's own m_params.
    CleanUp();
    m_params = params;
    // Parameters without an image are accepted, but DrawFrame and FillInteriorEx then return FALSE
    // because there is nothing to draw.
    if (!m_params.HasImage())
        return TRUE;

    m_images.SetImageSize(m_params.m_rectImage.Size());
    m_images.SetMapTo3DColors(m_params.m_bMapTo3DColors);
    if (m_params.m_hBitmap != nullptr)
    {
        // The caller keeps its bitmap: premultiply a copy.
        HBITMAP copy = CZUVIToolBarImages::CopyBitmap(m_params.m_hBitmap);
        if (copy == nullptr)
            return FALSE;
        CZUVIToolBarImages::PremultiplyBitmap(copy, m_params.m_bPreMultiplyCheck);
        const int added = m_images.AddImage(copy, TRUE, FALSE, FALSE);
        // Deleted before the result is checked, so that the failing path frees the copy too.
        DeleteObject(copy);
        if (added < 0)
            return FALSE;
    }
    else if (!m_images.LoadEx(m_params.GetResource()))
    {
        return FALSE;
    }

    if (bFlipVertically)
        m_images.MirrorVert();
    // 0xFF000000 leaves the transparent colour alone. Another value is set only if it differs, and
    // images derived with the former colour are then reset.
    if (m_params.m_clrTransparent != 0xFF000000 && m_params.m_clrTransparent != m_images.GetTransparentColor())
    {
        m_images.SetTransparentColor(m_params.m_clrTransparent);
        m_images.ResetDerivedImages();
    }
    // Mapping needs both colours; -1 in either one turns it off.
    if (m_params.m_clrMapFrom != COLORREF(-1) && m_params.m_clrMapTo != COLORREF(-1))
        m_images.MapColor(m_params.m_clrMapFrom, m_params.m_clrMapTo);
    // Only 32-bit images without a transparent colour of their own are mirrored for right-to-left
    // layouts.
    if (CZUVIToolBarImages::IsRTL() && m_params.m_clrTransparent == 0xFF000000 && m_images.GetBitsPerPixel() == 32)
        Mirror();

    // Missing geometry is filled in before the vertical flip below, which works on the completed
    // values. Sides count as missing only when all four are 0.
    if (m_params.m_rectSides.IsRectNull())
        m_params.m_rectSides = m_params.m_rectCorners;
    // The interior defaults to what the corners leave over: a 20 by 20 image with corners of 4
    // gives (4, 4, 16, 16). It is relative to the top left of a row's image.
    if (m_params.m_rectInter.IsRectEmpty())
        m_params.m_rectInter = CRect(m_params.m_rectCorners.left, m_params.m_rectCorners.top,
                                     m_params.m_rectImage.Width() - m_params.m_rectCorners.right,
                                     m_params.m_rectImage.Height() - m_params.m_rectCorners.bottom);
    if (bFlipVertically)
    {
        // The image has been turned upside down, so the top and bottom measures change places. In
        // a row 20 high an interior from 4 to 14 moves to 6 to 16.
        std::swap(m_params.m_rectCorners.top, m_params.m_rectCorners.bottom);
        std::swap(m_params.m_rectSides.top, m_params.m_rectSides.bottom);
        const int height = m_params.m_rectImage.Height();
        m_params.m_rectInter = CRect(m_params.m_rectInter.left, height - m_params.m_rectInter.bottom,
                                     m_params.m_rectInter.right, height - m_params.m_rectInter.top);
    }
    return TRUE;
}

// --- drawing --------------------------------------------------------------------------------------

int CZUVIControlRenderer::GetImageCount() const
{
    // A list with several images has one for each state. A single image may hold the states
    // stacked in one bitmap, and then its rows are counted.
    const int count = m_images.GetCount();
    if (count != 1)
        return count;
    BITMAP bitmap{};
    const int rowHeight = m_params.m_rectImage.Height();
    if (rowHeight <= 0 || m_images.GetImageWell() == nullptr ||
        ::GetObjectW(m_images.GetImageWell(), sizeof(bitmap), &bitmap) == 0)
        return 0;
    // The division drops an incomplete last row: with rows of 20, a bitmap 60 high has 3 and one
    // 50 high has 2.
    return std::abs(bitmap.bmHeight) / rowHeight;
}

int CZUVIControlRenderer::ImageOfRow(UINT nRow, CRect& rectImage) const
{
    // A state past the image's rows would be read from outside the bitmap.
    if (nRow >= UINT(GetImageCount()))
        return -1;
    rectImage = m_params.m_rectImage;
    if (m_images.GetCount() == 1)
    {
        // Within a single bitmap the state is chosen by moving the source rectangle: row 2 of a 20
        // by 20 image at the origin is (0, 40, 20, 60). With separate images the index chooses the
        // state and the rectangle stays.
        rectImage.OffsetRect(0, int(nRow) * rectImage.Height());
        return 0;
    }
    return int(nRow);
}

BOOL CZUVIControlRenderer::Draw(CDC* pDC, CRect rect, UINT nRow, BYTE alpha)
{
    const CRect& sides = m_params.m_rectSides;
    // The interior is bounded by the side widths, not by the corners, so where corners are larger
    // than the sides the frame is drawn over its edge. The result of the fill is not passed on;
    // only the frame decides the return value.
    CRect interior(rect.left + sides.left, rect.top + sides.top, rect.right - sides.right, rect.bottom - sides.bottom);
    FillInterior(pDC, interior, nRow, alpha);
    return DrawFrame(pDC, rect, nRow, alpha);
}

BOOL CZUVIControlRenderer::DrawFrame(CDC* pDC, CRect rect, UINT nRow, BYTE alpha)
{
    if (pDC == nullptr || m_images.GetCount() == 0)
        return FALSE;
    CRect image;
    const int index = ImageOfRow(nRow, image);
    if (index < 0)
        return FALSE;
    const CRect& corners = m_params.m_rectCorners;
    const CRect& sides = m_params.m_rectSides;
    // The room between the corners, which can be negative. One direction without room only loses
    // the sides that would stretch along it; FALSE is returned when neither has room.
    const int width = rect.Width() - corners.left - corners.right;
    const int height = rect.Height() - corners.top - corners.bottom;
    if (width <= 0 && height < 1)
        return FALSE;
    const int flags = m_nSideFlags;
    const BOOL mirror = m_bMirror;
    const auto part = [&](const CRect& target, const CRect& source, int horizontal, int vertical)
    { m_images.Draw(pDC, target, index, horizontal, vertical, source, alpha); };

    if (height > 0)
    {
        const int top = rect.top + corners.top;
        const int bottom = rect.bottom - corners.bottom;
        const int sourceTop = image.top + corners.top;
        const int sourceBottom = image.bottom - corners.bottom;
        if ((flags & SideLeft) && sides.left > 0)
        {
            // Mirror has flipped the pixels but not m_params, so the original left side now lies
            // at the right end of the image and is fetched from there.
            const int left = mirror ? image.right - sides.left : image.left;
            part(CRect(rect.left, top, rect.left + sides.left, bottom),
                 CRect(left, sourceTop, left + sides.left, sourceBottom), kNear, kStretched);
        }
        if ((flags & SideRight) && sides.right > 0)
        {
            const int left = mirror ? image.left : image.right - sides.right;
            part(CRect(rect.right - sides.right, top, rect.right, bottom),
                 CRect(left, sourceTop, left + sides.right, sourceBottom), kFar, kStretched);
        }
    }
    if (width > 0)
    {
        const int left = rect.left + corners.left;
        const int right = rect.right - corners.right;
        // Mirrored, the corner widths change places in the source. In an image 20 wide with
        // corners of 4 and 6 the middle runs from 4 to 14, and from 6 to 16 when mirrored.
        const int sourceLeft = image.left + (mirror ? corners.right : corners.left);
        const int sourceRight = image.right - (mirror ? corners.left : corners.right);
        if ((flags & SideTop) && sides.top > 0)
            part(CRect(left, rect.top, right, rect.top + sides.top),
                 CRect(sourceLeft, image.top, sourceRight, image.top + sides.top), kStretched, kNear);
        if ((flags & SideBottom) && sides.bottom > 0)
            part(CRect(left, rect.bottom - sides.bottom, right, rect.bottom),
                 CRect(sourceLeft, image.bottom - sides.bottom, sourceRight, image.bottom), kStretched, kFar);
    }

    // Each corner comes from the matching corner of the image, or the opposite one when mirrored.
    const auto corner = [&](int enablingSides, bool atLeft, bool atTop)
    {
        const int cx = atLeft ? corners.left : corners.right;
        const int cy = atTop ? corners.top : corners.bottom;
        // One of the two adjoining sides is enough to draw a corner: with only the right and
        // bottom flags set, three corners appear and the top left one is left out.
        if (!(flags & enablingSides) || cx <= 0 || cy <= 0)
            return;
        const int x = atLeft ? rect.left : rect.right - cx;
        const int y = atTop ? rect.top : rect.bottom - cy;
        const bool sourceLeft = atLeft != bool(mirror);
        const int sx = sourceLeft ? image.left : image.right - cx;
        const int sy = atTop ? image.top : image.bottom - cy;
        // Source and target have the same size, so a corner is not stretched. In a rectangle
        // narrower than both corners they overlap, and the right one, drawn later, lies on top.
        part(CRect(x, y, x + cx, y + cy), CRect(sx, sy, sx + cx, sy + cy), kNear, kNear);
    };
    corner(SideLeft | SideTop, true, true);
    corner(SideRight | SideTop, false, true);
    corner(SideLeft | SideBottom, true, false);
    corner(SideRight | SideBottom, false, false);
    // The results of the single parts are not collected, so TRUE means that the row and the room
    // were valid.
    return TRUE;
}

BOOL CZUVIControlRenderer::FillInteriorEx(CDC* pDC, CRect rect, int nHorzPlacement, int nVertPlacement, UINT nRow,
                                          BYTE alpha)
{
    if (pDC == nullptr || m_params.m_rectInter.IsRectEmpty() || m_images.GetCount() == 0)
        return FALSE;
    CRect image;
    const int index = ImageOfRow(nRow, image);
    if (index < 0)
        return FALSE;
    CRect source = m_params.m_rectInter;
    // The interior is stored for the unmirrored image and reflected here: with a width of 20, the
    // span from 4 to 10 is read from 10 to 16.
    if (m_bMirror)
    {
        const int width = m_params.m_rectImage.Width();
        source = CRect(width - source.right, source.top, width - source.left, source.bottom);
    }
    // Moves the interior from row-relative coordinates to the place of the chosen row in the
    // bitmap.
    source.OffsetRect(image.TopLeft());
    return m_images.Draw(pDC, rect, index, nHorzPlacement, nVertPlacement, source, alpha);
}

BOOL CZUVIControlRenderer::FillInterior(CDC* pDC, CRect rect, UINT nRow, BYTE alpha)
{
    return FillInteriorEx(pDC, rect, kStretched, kStretched, nRow, alpha);
}

// --- changes --------------------------------------------------------------------------------------

void CZUVIControlRenderer::Reload()
{
    if (m_images.GetImageWell() != nullptr)
        m_images.ReloadImages();
}

BOOL CZUVIControlRenderer::Mirror()
{
    if (m_images.GetCount() == 0 || m_images.IsReadOnly())
        return FALSE;
    m_images.Mirror();
    // Toggled together with the pixels, so a second call restores both. The rectangles in m_params
    // keep their unmirrored meaning.
    m_bMirror = !m_bMirror;
    return TRUE;
}

void CZUVIControlRenderer::Rotate(BOOL bClockwise)
{
    if (m_images.GetImageWell() == nullptr)
        return;
    // The turned bitmap is made first, while the old image still exists; if that fails, image and
    // geometry stay as they were.
    HBITMAP rotated = RotateBitmap90(m_images.GetImageWell(), bClockwise);
    if (rotated == nullptr)
        return;
    m_params.m_rectImage = RotateSides(m_params.m_rectImage, bClockwise);
    // Turning swaps edges as well: (0, 0, 10, 40) clockwise gives (40, 0, 0, 10), which
    // normalizing makes (0, 0, 40, 10).
    m_params.m_rectImage.NormalizeRect();
    m_params.m_rectCorners = RotateSides(m_params.m_rectCorners, bClockwise);
    m_params.m_rectSides = RotateSides(m_params.m_rectSides, bClockwise);
    m_params.m_rectInter = RotateSides(m_params.m_rectInter, bClockwise);
    m_params.m_rectInter.NormalizeRect();

    // Remembered across Clear and set again if it was changed by it.
    const COLORREF transparent = m_images.GetTransparentColor();
    m_images.Clear();
    m_images.SetImageSize(m_params.m_rectImage.Size());
    m_images.SetMapTo3DColors(m_params.m_bMapTo3DColors);
    if (m_images.GetTransparentColor() != transparent)
    {
        m_images.SetTransparentColor(transparent);
        m_images.ResetDerivedImages();
    }
    m_images.AddImage(rotated, TRUE, FALSE, FALSE);
    DeleteObject(rotated);
}

void CZUVIControlRenderer::CleanUp()
{
    m_images.Clear();
    if (m_images.GetTransparentColor() != COLORREF(-1))
    {
        m_images.SetTransparentColor(COLORREF(-1));
        m_images.ResetDerivedImages();
    }
    // m_nSideFlags is not reset, so the choice of sides, such as the shadow renderer's right and
    // bottom, outlives a new Create.
    m_params = CZUVIControlRendererParams();
    m_bMirror = 0;
}

BOOL CZUVIControlRenderer::CopyTo(CZUVIControlRenderer& target)
{
    // Copying onto itself has to be refused, because cleaning the target would destroy the source.
    if (&target == this)
        return FALSE;
    // The target loses its former skin even if copying the images then fails.
    target.CleanUp();
    if (!m_images.CopyTo(target.m_images))
        return FALSE;
    target.m_params = m_params;
    target.m_bMirror = m_bMirror;
    target.m_nSideFlags = m_nSideFlags;
    return TRUE;
}

// The style modules hold some skins drawn again for the common screen scales, named after the skin
// with the scale in per cent ("RB_BTN_CHECK_150" for 144 dpi, "_200" for 192 dpi): sharp where
// resampling would blur. The geometry is the one resampling would give.
static BOOL LoadDrawnForScale(const CZUVIControlRendererParams& params, double scale, CZUVIToolBarImages& images)
{
    const long percent = std::lround(scale * 100);
    // Only a named resource can have a drawn variant, and the scale must be a whole percentage.
    // The tolerance absorbs floating-point error, while 4/3 (133.33 per cent) is refused.
    if (params.m_strResourceName.IsEmpty() || params.m_hBitmap != nullptr || std::fabs(scale * 100 - percent) > 1e-6)
        return FALSE;
    CZUVIControlRendererParams drawn = params;
    drawn.m_strResourceName.AppendFormat(L"_%ld", percent);
    drawn.m_rectImage = ScaleRect(params.m_rectImage, scale);
    drawn.m_rectInter = ScaleRect(params.m_rectInter, scale);
    CZUVIControlRenderer renderer;
    // Going through Create treats the drawn image with the same transparent colour and colour
    // mapping as the skin it replaces. Only its images are taken over; the temporary renderer's
    // geometry is dropped.
    return renderer.Create(drawn) && renderer.GetImages().CopyTo(images);
}

BOOL CZUVIControlRenderer::SmoothResize(double scale)
{
    // A drawn variant is tried first and resampling only if there is none. Scales up to 1.0 are
    // refused, so a skin is never made smaller here.
    if (scale <= 1.0 || (!LoadDrawnForScale(m_params, scale, m_images) && !m_images.SmoothResize(scale)))
        return FALSE;
    // Scaled only once the images have been replaced, so a failure leaves the geometry matching
    // the old size. At 1.5 a 20 by 20 row becomes 30 by 30, and ImageOfRow then steps by 30.
    m_params.m_rectImage = ScaleRect(m_params.m_rectImage, scale);
    m_params.m_rectInter = ScaleRect(m_params.m_rectInter, scale);
    m_bScaled = 1;
    return TRUE;
}
