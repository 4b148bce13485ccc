// How the GDI+ manager realises images: from files, icons, bitmap handles and resources, sized and
// coloured as the image asks, and the conversion of GDI bitmaps into GDI+ bitmaps.
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIResourceLookup.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"

namespace
{
using namespace Gdiplus::DllExports;

CZUVISize GdiPlusBitmapSize(Gdiplus::GpBitmap* bitmap)
{
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    return CZUVISize(width, height);
}

}  // namespace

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
    image.Attach(this, realised.get());
    return realised.release();
}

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
    if (type != nullptr)
        module = AfxFindResourceHandle(MAKEINTRESOURCE(id), type);
    else
        type = CZUVIResourceLookup::FindImageType(id, module);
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
    return CreateGdiplusBitmapFromHBITMAP(strip.GetImageWell(), FALSE);
}

CZUVISize CZUVIGraphicsManagerGdiPlus::TargetSize(const CZUVIImage& image, const CZUVISize& own, double scale)
{
    const CZUVISize requested = image.GetRequestedSize();
    if (!requested.IsEmpty())
        return requested;
    return scale != 1. ? CZUVISize(own.cx * scale, own.cy * scale) : own;
}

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
    const HBITMAP dib = CZUVIDrawManager::CreateBitmap32(SIZE{int(surface.cx), int(surface.cy)}, nullptr);
    if (dib == nullptr)
        return nullptr;
    {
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
    // GDI hands the rows over from the top, of a section stored either way or of a device bitmap:
    // the header of a section does not keep the sign of its height everywhere.
    BITMAPINFO topDown{};
    topDown.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    const CWindowDC screen(nullptr);
    const bool read = locked.Stride == width * 4 && ::GetDIBits(screen.GetSafeHdc(), source, 0, UINT(height),
                                                                locked.Scan0, &topDown, DIB_RGB_COLORS) == height;
    GdipBitmapUnlockBits(bitmap, &locked);
    if (!read)
    {
        GdipDisposeImage(bitmap);
        return nullptr;
    }
    return bitmap;
}

const CZUVIGdiPlusImage* CZUVIGraphicsManagerGdiPlus::RealisedImage(CZUVIImage& image)
{
    return static_cast<const CZUVIGdiPlusImage*>(CreateImage(image));
}

void CZUVIGraphicsManagerGdiPlus::DestroyImage(CZUVIImage& image)
{
    delete static_cast<CZUVIGdiPlusImage*>(image.GetHandle());
    image.Attach(nullptr, nullptr);
}

CZUVISize CZUVIGraphicsManagerGdiPlus::GetImageSize(CZUVIImage& image)
{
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
    const CZUVIRect pixels = realised->PixelArea(area);
    Gdiplus::GpBitmap* clone = nullptr;
    GdipCloneBitmapArea(Gdiplus::REAL(pixels.left), Gdiplus::REAL(pixels.top), Gdiplus::REAL(pixels.Width()),
                        Gdiplus::REAL(pixels.Height()), format, realised->Get(), &clone);
    auto holder = CZUVIGdiPlusImage::Wrap(CZUVIGdiPlusBitmap::Wrap(clone),
                                          realised->IsScaled() ? CZUVISize(area.Width(), area.Height()) : CZUVISize());
    if (holder == nullptr)
        return FALSE;
    destination.Destroy(TRUE);
    destination.Attach(this, holder.release());
    return TRUE;
}
