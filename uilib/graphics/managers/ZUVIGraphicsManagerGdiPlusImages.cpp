// How the GDI+ manager realises images: from files, icons, bitmap handles and resources, sized and
// coloured as the image asks, and the conversion of GDI bitmaps into GDI+ bitmaps.
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVISurfacePixels.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIResourceLookup.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Gdiplus::DllExports;

// Asks GDI+ for both sides of the bitmap in its own pixels. The zeros set beforehand remain if a
// call fails, so a failure reads as an empty size and not as stray values.
CZUVISize GdiPlusBitmapSize(Gdiplus::GpBitmap* bitmap)
{
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    return CZUVISize(width, height);
}

// Every pixel opaque or wholly clear, colours included: those two GDI+ blends as they are.
bool IsOpaqueOrClear(const Gdiplus::BitmapData& locked)
{
    for (UINT y = 0; y < locked.Height; ++y)
    {
        const auto* row = reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(locked.Scan0) + y * locked.Stride);
        for (UINT x = 0; x < locked.Width; ++x)
        {
            // A pixel passes when it is 0 or has alpha 0xFF. For example 0xFF204060 passes, while
            // 0x80402010 (half transparent) and 0x00FF0000 (no alpha but a colour left) both fail,
            // and one such pixel rejects the whole picture.
            if (row[x] != 0 && row[x] >> 24 != 0xFF)
                return false;
        }
    }
    return true;
}

bool IsWhole(double value)
{
    // The bound of 1e9 keeps the value well inside the range of a 32-bit integer, so the later
    // casts to INT and LONG lose nothing. 3.0 and -2.0 pass and 2.5 fails; infinity fails the
    // bound and NaN fails the comparison with itself.
    return std::floor(value) == value && std::fabs(value) < 1e9;
}

// The rows of a 32-bit bitmap from the top into the bits, of a section stored either way or of a
// device bitmap: the header of a section does not keep the sign of its height everywhere.
bool ReadTopDown(HBITMAP source, LONG width, LONG height, void* bits)
{
    // A negative height in the header asks GDI for the top row first. The buffer must hold width *
    // height * 4 bytes, and the bitmap must not be selected into a device context while GetDIBits
    // reads it. Fewer rows than asked for count as failure.
    BITMAPINFO topDown{};
    topDown.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    const CWindowDC screen(nullptr);
    return ::GetDIBits(screen.GetSafeHdc(), source, 0, UINT(height), bits, &topDown, DIB_RGB_COLORS) == height;
}
}  // namespace

// Realises an image once and attaches the result to it, so that OwnRealisation can answer a later
// call. With a parent manager the work and the attachment are the parent's. Null means nothing was
// attached, so the next call tries again from the start.
LPVOID CZUVIGraphicsManagerGdiPlus::CreateImage(CZUVIImage& image)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateImage(image);
    if (const std::optional<LPVOID> existing = OwnRealisation(image))
        return *existing;
    if (image.IsEmpty())
        return nullptr;
    // An SVG source is rendered at the scale already, which then counts as 1.
    double scale = image.IsAutoScale() ? ZUVIGlobalUtils.GetImageScale() : 1.;
    // This has to run before TargetSize, because loading may change the scale through its
    // reference parameter. At a scale of 1.5 an exported SVG comes back with the scale set to 1;
    // left at 1.5 it would be enlarged a second time, to 2.25 times its size.
    auto loaded = CZUVIGdiPlusBitmap::Wrap(LoadBitmap(image, scale));
    if (loaded == nullptr)
        return nullptr;
    const CZUVISize target = TargetSize(image, GdiPlusBitmapSize(loaded->Get()), scale);
    auto adjusted = CZUVIGdiPlusBitmap::Wrap(AdjustBitmap(image, loaded->Get(), target));
    // A bitmap that could not be redrawn is drawn as it loaded.
    auto realised = CZUVIGdiPlusImage::Wrap(adjusted != nullptr ? std::move(adjusted) : std::move(loaded),
                                            image_scaling::ScaledWhenDrawn(target));
    if (realised == nullptr)
        return nullptr;
    // The image gets the raw pointer and the smart pointer then lets go of it, so from here the
    // realisation lives until DestroyImage deletes it.
    image.Attach(this, realised.get());
    return realised.release();
}

// The first source that is set wins: an SVG path, another path, an icon, a bitmap handle, and last
// the resource ID. An SVG file that does not load gives null and no other source is tried. The
// caller owns the bitmap returned.
Gdiplus::GpBitmap* CZUVIGraphicsManagerGdiPlus::LoadBitmap(const CZUVIImage& image, double& scale)
{
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (CZUVISVGImage::IsSvgFilePath(image.GetPath()))
    {
        CZUVISVGImage svg;
        if (svg.LoadFromFile(image.GetPath()))
            bitmap = ConvertSvgExport(svg.ExportToBitmap(scale), image, scale);
    }
    else if (!image.GetPath().IsEmpty())
        GdipCreateBitmapFromFile(image.GetPath(), &bitmap);
    else if (image.GetIcon() != nullptr)
        GdipCreateBitmapFromHICON(image.GetIcon(), &bitmap);
    else if (image.GetBitmap() != nullptr)
        bitmap = CreateGdiplusBitmapFromHBITMAP(image.GetBitmap(), image.IsIgnoreAlpha());
    else
        bitmap = LoadResourceBitmap(image, scale);
    return bitmap;
}

// Takes over the exported bitmap and deletes it once its pixels are converted, whether or not that
// worked. The scale becomes 1 only if there was an export, since only then are the pixels at the
// final size.
Gdiplus::GpBitmap* CZUVIGraphicsManagerGdiPlus::ConvertSvgExport(HBITMAP exported, const CZUVIImage& image,
                                                                 double& scale)
{
    if (exported == nullptr)
        return nullptr;
    scale = 1.;
    Gdiplus::GpBitmap* bitmap = CreateGdiplusBitmapFromHBITMAP(exported, image.IsIgnoreAlpha());
    ::DeleteObject(exported);
    return bitmap;
}

Gdiplus::GpBitmap* CZUVIGraphicsManagerGdiPlus::LoadResourceBitmap(const CZUVIImage& image, double& scale)
{
    const UINT id = image.GetResourceID();
    HINSTANCE module = nullptr;
    LPCTSTR type = image.GetResourceType();
    // With a type given, only the module holding the resource has to be found. Without one, the
    // lookup supplies the type and has the module handle passed along to fill in.
    if (type != nullptr)
        module = AfxFindResourceHandle(MAKEINTRESOURCE(id), type);
    else
        type = CZUVIResourceLookup::FindImageType(id, module);
    // A resource type can be a small integer disguised as a pointer, and reading that as text
    // would crash. The IS_INTRESOURCE test must therefore stay ahead of the CString comparison.
    if (type != nullptr && !IS_INTRESOURCE(type) && CString(type).CompareNoCase(L"SVG") == 0)
    {
        CZUVISVGImageList svg;
        return svg.LoadFromResource(MAKEINTRESOURCE(id), module)
                   ? ConvertSvgExport(svg.ExportToBitmap(scale), image, scale)
                   : nullptr;
    }
    CZUVIToolBarImages strip;
    strip.SetTransparentColor(kNoColor);
    // Bitmaps that are premultiplied already stay as they are.
    strip.SetCheckBeforePremultiply(TRUE);
    if (!strip.LoadEx(MAKEINTRESOURCE(id), module))
        return nullptr;
    strip.SetSingleImage();
    // The image well still belongs to the local strip, so it is converted and not deleted here.
    // The alpha is kept whatever the image says about ignoring it.
    return CreateGdiplusBitmapFromHBITMAP(strip.GetImageWell(), FALSE);
}

// A size the image asks for wins and is taken as it stands, without the scale. Otherwise the
// bitmap's own size is multiplied: 16 by 16 at a scale of 1.5 gives 24 by 24.
CZUVISize CZUVIGraphicsManagerGdiPlus::TargetSize(const CZUVIImage& image, const CZUVISize& own, double scale)
{
    const CZUVISize requested = image.GetRequestedSize();
    if (!requested.IsEmpty())
        return requested;
    return scale != 1. ? CZUVISize(own.cx * scale, own.cy * scale) : own;
}

// Redraws the loaded bitmap into a new 32-bit one at the size and in the colours wanted. Null
// means either that nothing had to change or that a step failed; in both cases the caller keeps
// the loaded bitmap, which stays its own to free.
Gdiplus::GpBitmap* CZUVIGraphicsManagerGdiPlus::AdjustBitmap(const CZUVIImage& image, Gdiplus::GpBitmap* bitmap,
                                                             const CZUVISize& target)
{
    const CZUVISize own = GdiPlusBitmapSize(bitmap);
    const BOOL recolour = image.GetColorEffect() != 1. || !image.GetTintColor().IsEmpty();
    const BOOL resize = !target.IsEmpty();
    // A size left to the drawing has only the colours redrawn here, at the bitmap's own size.
    const CZUVISize surface = resize && image_scaling::ScaledWhenDrawn(target).IsEmpty() ? target : own;
    if (!recolour && surface == own)
        return nullptr;
    // The sides are cut to whole pixels here and in the drawing call below. A bitmap 15 wide at a
    // scale of 1.25 has a target of 18.75 and gets a surface 18 wide.
    const HBITMAP dib = CZUVIDrawManager::CreateBitmap32(SIZE{int(surface.cx), int(surface.cy)}, nullptr);
    if (dib == nullptr)
        return nullptr;
    {
        // The inner block ends the drawer and then the device context before the bitmap is used
        // again. GDI can neither read the rows of a bitmap with GetDIBits nor delete it while it
        // is selected into a context.
        CZUVIBitmapDC dc(dib);
        CZUVIGraphicsManagerGdiPlus drawer;
        drawer.BindDCEx(&dc.Cdc(), FALSE);
        if (drawer.BeginDraw())
        {
            drawer.m_pGraphics->Call(GdipGraphicsClear, Gdiplus::ARGB(0));
            drawer.m_pGraphics->Call(GdipSetInterpolationMode, resize ? Gdiplus::InterpolationModeHighQualityBilinear
                                                                      : Gdiplus::InterpolationModeNearestNeighbor);
            drawer.m_pGraphics->Call(GdipDrawImageRectI, static_cast<Gdiplus::GpImage*>(bitmap), 0, 0, INT(surface.cx),
                                     INT(surface.cy));
            drawer.EndDraw();
        }
    }
    Gdiplus::GpBitmap* converted = nullptr;
    if (!recolour || ApplyImageColors(image, dib))
        converted = CreateGdiplusBitmapFromHBITMAP(dib, image.IsIgnoreAlpha());
    ::DeleteObject(dib);
    return converted;
}

// Copies a GDI bitmap into a new GDI+ bitmap that the caller owns; the source is left for its
// owner to delete. Only 32-bit sources are copied by hand here, because
// GdipCreateBitmapFromHBITMAP drops the alpha channel.
Gdiplus::GpBitmap* CZUVIGraphicsManagerGdiPlus::CreateGdiplusBitmapFromHBITMAP(HBITMAP source, BOOL ignoreAlpha)
{
    BITMAP description{};
    if (::GetObjectW(source, sizeof(description), &description) == 0)
        return nullptr;
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (description.bmBitsPixel != 32)
    {
        GdipCreateBitmapFromHBITMAP(source, nullptr, &bitmap);
        return bitmap;
    }
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    // The bytes are the same either way and only their reading differs: RGB skips the fourth byte,
    // while PARGB takes it as alpha with the colours already multiplied by it.
    const Gdiplus::PixelFormat format = ignoreAlpha ? PixelFormat32bppRGB : PixelFormat32bppPARGB;
    GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &bitmap);
    Gdiplus::BitmapData locked{};
    const Gdiplus::Rect whole(0, 0, width, height);
    if (bitmap == nullptr ||
        GdipBitmapLockBits(bitmap, &whole, Gdiplus::ImageLockModeWrite, format, &locked) != Gdiplus::Ok)
    {
        if (bitmap != nullptr)
            GdipDisposeImage(bitmap);
        return nullptr;
    }
    // GetDIBits writes 32-bit rows one straight after another, so they may go directly into the
    // locked memory only if its rows are exactly width * 4 bytes apart. The unlock follows in both
    // cases and must come before the bitmap is disposed of.
    const bool read = locked.Stride == width * 4 && ReadTopDown(source, width, height, locked.Scan0);
    GdipBitmapUnlockBits(bitmap, &locked);
    if (!read)
    {
        GdipDisposeImage(bitmap);
        return nullptr;
    }
    return bitmap;
}

// Holds when a picture can be copied pixel for pixel: a canvas to write to, no open layer, no
// shadow, full opacity, no stretching and no fractions of a pixel. A 16 by 16 area drawn at 16 by
// 16 from (10, 4) qualifies; from (10.5, 4) it does not.
BOOL CZUVIGraphicsManagerGdiPlus::CanWritePicture(const CZUVIPoint& point, const CZUVISize& size,
                                                  const CZUVIRect& pixels, double opacity) const
{
    return m_pCanvas != nullptr && m_layers.empty() && !IsShadowMode() && opacity == 1. && !pixels.IsRectEmpty() &&
           size.cx == pixels.Width() && size.cy == pixels.Height() && IsWhole(point.x) && IsWhole(point.y) &&
           IsWhole(pixels.left) && IsWhole(pixels.top) && IsWhole(pixels.right) && IsWhole(pixels.bottom);
}

// Tries to copy part of a realised image straight to the canvas. FALSE tells the caller that the
// picture was not written and has to be drawn another way. The lock fails for an area reaching
// outside the bitmap, which ends in FALSE as well.
BOOL CZUVIGraphicsManagerGdiPlus::WriteImagePixels(const CZUVIGdiPlusImage& image, const CZUVIPoint& point,
                                                   const CZUVISize& size, const CZUVIRect& pixels, double opacity,
                                                   int interpolation, BOOL replace)
{
    if (image.IsScaled() || interpolation == InterpolationLinear || !CanWritePicture(point, size, pixels, opacity))
        return FALSE;
    const Gdiplus::Rect area(INT(pixels.left), INT(pixels.top), INT(size.cx), INT(size.cy));
    // A bitmap without alpha (a cached picture made from a surface) is read as it is stored, each
    // pixel taken as opaque as premultiplied colours give it: converted, it cost a call a pixel.
    Gdiplus::PixelFormat stored = 0;
    GdipGetImagePixelFormat(image.Get(), &stored);
    const BOOL opaque = stored == PixelFormat32bppRGB;
    Gdiplus::BitmapData locked{};
    if (GdipBitmapLockBits(image.Get(), &area, Gdiplus::ImageLockModeRead,
                           opaque ? PixelFormat32bppRGB : PixelFormat32bppPARGB, &locked) != Gdiplus::Ok)
        return FALSE;
    // The pixels are scanned only if the format does not settle the matter, and copied only after
    // passing. The result is kept in a variable so that the bitmap is unlocked on every outcome.
    const BOOL written = (opaque || IsOpaqueOrClear(locked)) && CopyPictureToCanvas(point, locked, replace, opaque);
    GdipBitmapUnlockBits(image.Get(), &locked);
    return written;
}

BOOL CZUVIGraphicsManagerGdiPlus::WriteOpaqueBitmapPixels(const CZUVIImage& image, const CZUVIPoint& point,
                                                          const CZUVISize& size, const CZUVIRect& sourceRect,
                                                          double opacity, int interpolation)
{
    BITMAP description{};
    // Accepts only an image that is a plain 32-bit bitmap handle, not yet realised, with no scale,
    // size or colour change to apply. Its pixels can then be read directly, without making a GDI+
    // bitmap first.
    if (!image.IsIgnoreAlpha() || image.GetBitmap() == nullptr || image.GetHandle() != nullptr ||
        !image.GetPath().IsEmpty() || image.GetIcon() != nullptr || image.IsAutoScale() ||
        !image.GetRequestedSize().IsEmpty() || image.GetColorEffect() != 1. || !image.GetTintColor().IsEmpty() ||
        ::GetObjectW(image.GetBitmap(), sizeof(description), &description) == 0 || description.bmBitsPixel != 32)
        return FALSE;
    const CZUVIRect whole(0., 0., description.bmWidth, description.bmHeight);
    const CZUVISize own(whole.Width(), whole.Height());
    // An empty source rectangle means the whole bitmap, and a zero width or height means its own
    // size. Anything else must match the bitmap exactly, since this way neither crops nor
    // stretches.
    if ((!sourceRect.IsRectEmpty() && sourceRect != whole) || (size.cx != 0. && size.cy != 0. && size != own) ||
        !CanWritePicture(point, own, whole, opacity) || !CopiesImagesAsTheyAre(interpolation))
        return FALSE;
    // Where it goes asked before its pixels are read: a refusal leaves them to GDI+.
    CPoint at;
    std::vector<RECT> pieces;
    if (!PicturePieces(point, CSize(description.bmWidth, description.bmHeight), at, pieces))
        return FALSE;
    // Nothing of the picture is left inside the clip, so it counts as drawn and the pixels are
    // never read.
    if (pieces.empty())
        return TRUE;
    // Every pixel is written, so none is cleared first.
    const std::unique_ptr<DWORD[]> pixels(new DWORD[size_t(description.bmWidth) * size_t(description.bmHeight)]);
    if (!ReadTopDown(image.GetBitmap(), description.bmWidth, description.bmHeight, pixels.get()))
        return FALSE;
    // The structure is filled by hand to describe the buffer, top row first and without gaps, in
    // the form a locked bitmap would have. No GDI+ bitmap stands behind it, so there is nothing to
    // unlock.
    Gdiplus::BitmapData source{};
    source.Width = UINT(description.bmWidth);
    source.Height = UINT(description.bmHeight);
    source.Stride = INT(description.bmWidth * 4);
    source.PixelFormat = PixelFormat32bppPARGB;
    source.Scan0 = pixels.get();
    // Each pixel opaque, as GDI+ takes a bitmap whose alpha is ignored.
    CopyToCanvas(pieces, at, source, TRUE, TRUE);
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::CopyPictureToCanvas(const CZUVIPoint& point, const Gdiplus::BitmapData& source,
                                                      BOOL replace, BOOL opaque)
{
    CPoint at;
    std::vector<RECT> pieces;
    if (!PicturePieces(point, CSize(LONG(source.Width), LONG(source.Height)), at, pieces))
        return FALSE;
    CopyToCanvas(pieces, at, source, replace, opaque);
    return TRUE;
}

BOOL CZUVIGraphicsManagerGdiPlus::PicturePieces(const CZUVIPoint& point, const CSize& size, CPoint& at,
                                                std::vector<RECT>& pieces)
{
    Gdiplus::REAL dx = 0.f, dy = 0.f;
    if (!GetWholePixelMove(dx, dy))
        return FALSE;
    // The point is moved by the current whole-pixel shift. A picture of 3 by 3 at (2, 1) with a
    // shift of (1, 2) covers the rectangle (3, 3, 6, 6), which is then cut by the clip into the
    // pieces to write.
    at = CPoint(LONG(point.x + dx), LONG(point.y + dy));
    std::vector<RECT> drawn{RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}};
    return CutByClip(drawn, pieces);
}

// Tells whether GDI+ and the direct copy give the same pixels. A static local is set on first use,
// so each probe runs at most once per process. Every mode other than linear gets the answer of the
// nearest-neighbour probe.
BOOL CZUVIGraphicsManagerGdiPlus::CopiesImagesAsTheyAre(int interpolation)
{
    // Each asked only once a drawing needs it.
    if (interpolation == InterpolationLinear)
    {
        static const BOOL smoothed = ImagesCopiedAlike(InterpolationLinear);
        return smoothed;
    }
    static const BOOL nearest = ImagesCopiedAlike(InterpolationNearestNeighbor);
    return nearest;
}

// Draws one small test image by the direct copy and by PaintImage onto equal surfaces and compares
// the results. Any step that fails gives FALSE, so the direct copy is used only where equality was
// actually seen.
BOOL CZUVIGraphicsManagerGdiPlus::ImagesCopiedAlike(int interpolation)
{
    constexpr SIZE kSurface{8, 6};
    constexpr SIZE kImage{4, 3};
    Gdiplus::GpBitmap* created = nullptr;
    GdipCreateBitmapFromScan0(kImage.cx, kImage.cy, 0, PixelFormat32bppPARGB, nullptr, &created);
    const auto image = CZUVIGdiPlusImage::Wrap(CZUVIGdiPlusBitmap::Wrap(created));
    const Gdiplus::Rect whole(0, 0, kImage.cx, kImage.cy);
    Gdiplus::BitmapData locked{};
    if (image == nullptr || GdipBitmapLockBits(image->Get(), &whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB,
                                               &locked) != Gdiplus::Ok)
        return FALSE;
    // Opaque colours with clear pixels among them, over a surface of opaque and clear ones.
    for (LONG y = 0; y < kImage.cy; ++y)
    {
        auto* row = reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.Scan0) + y * locked.Stride);
        // Each position has its own colour, so a shifted or swapped pixel shows up. Pixel (0, 0)
        // is 0xFF140A35 and (1, 0) is clear. The largest parts are 200 and 170, so none spills
        // into its neighbour.
        for (LONG x = 0; x < kImage.cx; ++x)
            row[x] = (x + y) % 3 == 1 ? 0 : 0xFF000000 | DWORD(x * 60 + 20) << 16 | DWORD(y * 80 + 10) << 8 | 0x35;
    }
    GdipBitmapUnlockBits(image->Get(), &locked);
    // A surface of opaque and clear pixels.
    std::vector<DWORD> start(size_t(kSurface.cx * kSurface.cy));
    for (size_t i = 0; i < start.size(); ++i)
        start[i] = i % 5 == 0 ? 0 : 0xFF000000 | DWORD(i * 7);
    const auto draw = [&](BOOL byCanvas, BOOL replace, BOOL moved)
    {
        const auto paint = [&](CZUVIBitmapDC& dc)
        {
            CZUVIGraphicsManagerGdiPlus manager(&dc.Cdc(), FALSE);
            if (moved)
            {
                // The moved case adds a shift, a clip with edges between pixels and a source area
                // starting at column 1, so rounding at the clip and the offset into the image are
                // compared too.
                manager.SetTranslateTransform(CZUVISize(1., 2.));
                manager.SetClipRect(CZUVIRect(2.4, 1.6, 5.7, 4.5));
            }
            const CZUVIPoint at(2., 1.);
            const CZUVIRect area = moved ? CZUVIRect(1., 0., 4., 3.) : CZUVIRect(0., 0., 4., 3.);
            const CZUVISize size(area.Width(), area.Height());
            Gdiplus::BitmapData pixels{};
            const Gdiplus::Rect part(INT(area.left), INT(area.top), INT(size.cx), INT(size.cy));
            BOOL drawn = manager.IsDrawing();
            if (drawn && byCanvas)
            {
                // The copy every faster way makes, of the image's pixels as they are.
                drawn = GdipBitmapLockBits(image->Get(), &part, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB,
                                           &pixels) == Gdiplus::Ok;
                if (drawn)
                {
                    drawn = manager.CopyPictureToCanvas(at, pixels, replace, FALSE);
                    GdipBitmapUnlockBits(image->Get(), &pixels);
                }
            }
            else if (drawn)
                manager.PaintImage(*image, at, size, area, 1., interpolation, replace);
            return drawn;
        };
        return ZUVIPixelsDrawnOnSurface(kSurface, start, paint);
    };
    for (const BOOL moved : {FALSE, TRUE})
    {
        for (const BOOL replace : {FALSE, TRUE})
        {
            const std::vector<DWORD> byCanvas = draw(TRUE, replace, moved);
            // An empty result means the drawing failed, and two failures would otherwise compare
            // as equal. All four combinations of moved and replace have to match, and the first
            // difference ends the test.
            if (byCanvas.empty() || byCanvas != draw(FALSE, replace, moved))
                return FALSE;
        }
    }
    return TRUE;
}

const CZUVIGdiPlusImage* CZUVIGraphicsManagerGdiPlus::RealisedImage(CZUVIImage& image)
{
    // The cast from a void pointer is valid only because CreateImage attaches exactly this type; a
    // different type stored there would break it without any compiler error.
    return static_cast<const CZUVIGdiPlusImage*>(CreateImage(image));
}

void CZUVIGraphicsManagerGdiPlus::DestroyImage(CZUVIImage& image)
{
    // Deleting null does nothing, so an image that was never realised may be passed. Clearing the
    // handle afterwards keeps a second call from deleting the same object again.
    delete static_cast<CZUVIGdiPlusImage*>(image.GetHandle());
    image.Attach(nullptr, nullptr);
}

CZUVISize CZUVIGraphicsManagerGdiPlus::GetImageSize(CZUVIImage& image)
{
    // Asking for the size realises the image if that has not happened yet, so the first call may
    // load a file or resource. An image that cannot be realised has an empty size.
    const CZUVIGdiPlusImage* realised = RealisedImage(image);
    return realised != nullptr ? realised->GetSize() : CZUVISize();
}

BOOL CZUVIGraphicsManagerGdiPlus::CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect)
{
    const CZUVIGdiPlusImage* realised = RealisedImage(source);
    if (realised == nullptr)
        return FALSE;
    const CZUVISize& size = realised->GetSize();
    CZUVIRect area(0., 0., size.cx, size.cy);
    if (!sourceRect.IsRectEmpty())
    {
        // The rectangle is cut to the image: (24, 24, 40, 40) on a 32 by 32 image becomes (24, 24,
        // 32, 32). One lying wholly outside leaves no width or height and the copy is refused.
        area = CZUVIRect(std::max(sourceRect.left, 0.), std::max(sourceRect.top, 0.),
                         std::min(sourceRect.right, size.cx), std::min(sourceRect.bottom, size.cy));
        if (area.Width() <= 0. || area.Height() <= 0.)
            return FALSE;
    }
    if (IsShadowMode())
        area = CZUVIRect(area.left + GetShadowOffset().x, area.top + GetShadowOffset().y,
                         area.right + GetShadowOffset().x, area.bottom + GetShadowOffset().y);
    Gdiplus::PixelFormat format = PixelFormat32bppPARGB;
    GdipGetImagePixelFormat(realised->Get(), &format);
    // The area is in the image's stated size, which for an image scaled when drawn differs from
    // its stored pixels, so it is converted for the clone. The copy then keeps the stated size of
    // the area and goes on being scaled when drawn.
    const CZUVIRect pixels = realised->PixelArea(area);
    Gdiplus::GpBitmap* clone = nullptr;
    GdipCloneBitmapArea(Gdiplus::REAL(pixels.left), Gdiplus::REAL(pixels.top), Gdiplus::REAL(pixels.Width()),
                        Gdiplus::REAL(pixels.Height()), format, realised->Get(), &clone);
    auto holder = CZUVIGdiPlusImage::Wrap(CZUVIGdiPlusBitmap::Wrap(clone),
                                          realised->IsScaled() ? CZUVISize(area.Width(), area.Height()) : CZUVISize());
    if (holder == nullptr)
        return FALSE;
    // The old content goes only once the clone exists, so a failed copy leaves the destination as
    // it was. The new realisation then passes to the destination.
    destination.Destroy(TRUE);
    destination.Attach(this, holder.release());
    return TRUE;
}
