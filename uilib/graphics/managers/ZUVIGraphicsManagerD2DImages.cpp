// How the Direct2D manager realises images: decoded by WIC from resources and files, taken from
// bitmap and icon handles, scaled and colour-adjusted; and copies, sizes and exports of them.

#include "platform/mfc/MfcResources.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIResourceLookup.h"

#include <wincodec.h>

namespace
{
// Turns an image object into a Direct2D bitmap and caches it there as its handle. CreateImage
// forwards to the parent manager or returns an existing realisation before it builds one, either
// through CreateAdjustedImage, which draws a plain copy into a DIB and recolours it, or through
// LoadImageBitmap, which picks the source. Decoded frames pass through ConvertFrame for scaling
// and then BitmapFromWicSource, while GDI bitmaps enter through CreateBitmapFromHBITMAP. The
// loaders rely on CreateImage having checked the render target and the WIC factory. GetImageSize,
// CopyImage and ExportImageToBitmap realise the image first and work from the result.
constexpr GUID kPixelFormat32bppPBGRA = {0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x10}};

// A type kept as "#n" is an integer resource type again.
LPCTSTR ResourceTypeName(LPCTSTR type)
{
    // "#2" becomes the integer type 2, which equals RT_BITMAP. Null passes through and tells
    // LoadResourceBitmap to look the type up.
    if (type != nullptr && type[0] == L'#')
        return MAKEINTRESOURCE(_wtoi(type + 1));
    return type;
}
}  // namespace

LPVOID CZUVIGraphicsManagerD2D::CreateImage(CZUVIImage& image)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateImage(image);
    // An optional that holds a value ends the call even if that value is null.
    if (const std::optional<LPVOID> handle = OwnRealisation(image))
        return *handle;
    if (GetRenderTarget() == nullptr || m_pWICFactory == nullptr)
        return nullptr;
    // If the adjustment fails, the image is loaded without it, so that a picture still appears.
    ID2D1Bitmap* bitmap = image.HasColorAdjustments() ? CreateAdjustedImage(image) : nullptr;
    if (bitmap == nullptr)
        bitmap = LoadImageBitmap(image);
    image.Attach(this, bitmap);
    return bitmap;
}

ID2D1Bitmap* CZUVIGraphicsManagerD2D::CreateAdjustedImage(CZUVIImage& image)
{
    // The colour effects are cleared on a copy because the drawer realises it through CreateImage,
    // which would otherwise come back to this method. The caller's image keeps its effects.
    CZUVIImage plain(image);
    plain.ClearColorEffects();
    // Premultiplied, so that the drawing keeps the image's transparency for the adjustment.
    CZUVIGraphicsManagerParams params;
    params.bSoftwareRendering = m_bUseSoftwareRendering;
    params.bPremultipliedAlpha = TRUE;
    CZUVIGraphicsManagerD2D drawer(nullptr, TRUE, &params);
    const CZUVISize size = drawer.GetImageSize(plain);
    const int width = int(size.cx);
    const int height = int(size.cy);
    if (width == 0 || height == 0)
        return nullptr;
    const HBITMAP dib = CZUVIDrawManager::CreateBitmap32(SIZE{width, height}, nullptr);
    if (dib == nullptr)
        return nullptr;
    {
        // The block ends the DC's life before ApplyImageColors and WIC read the DIB's pixels.
        CZUVIBitmapDC dc(dib);
        drawer.BindDC(&dc.Cdc(), CRect(0, 0, width, height));
        if (drawer.BeginDraw())
        {
            // The render target is cleared directly with zero alpha, so pixels the image leaves
            // uncovered stay transparent in the DIB.
            const D2D1_COLOR_F transparent{0.f, 0.f, 0.f, 0.f};
            drawer.m_pCurrentRenderTarget->Clear(&transparent);
            drawer.DrawImage(plain, CZUVIPoint(), size, 1., InterpolationNearestNeighbor);
            drawer.EndDraw();
        }
    }
    // The DIB is only an intermediate: the Direct2D bitmap holds its own copy of the pixels, so
    // the DIB is deleted whether or not the colours could be applied.
    ID2D1Bitmap* bitmap = ApplyImageColors(image, dib) ? CreateBitmapFromHBITMAP(dib, image.IsIgnoreAlpha()) : nullptr;
    ::DeleteObject(dib);
    return bitmap;
}

// A file path wins over the other sources; without one the order is icon, bitmap handle, resource
// ID. Icons and decoded files are scaled in ConvertFrame, whereas a bitmap handle is taken at its
// own size.
ID2D1Bitmap* CZUVIGraphicsManagerD2D::LoadImageBitmap(CZUVIImage& image)
{
    const double scale = image.IsAutoScale() ? ZUVIGlobalUtils.GetImageScale() : 1.;
    if (image.GetPath().IsEmpty())
    {
        if (image.GetIcon() != nullptr)
        {
            IWICBitmap* created = nullptr;
            if (FAILED(m_pWICFactory->CreateBitmapFromHICON(image.GetIcon(), &created)))
                return nullptr;
            CZUVIComOwner<IWICBitmap> icon(created);
            return ConvertFrame(icon.get(), image, scale);
        }
        if (image.GetBitmap() != nullptr)
            return CreateBitmapFromHBITMAP(image.GetBitmap(), image.IsIgnoreAlpha());
        if (image.GetResourceID() != 0)
            return LoadResourceBitmap(image, scale);
        return nullptr;
    }
    // WIC has no built-in SVG decoder, so these files are rendered to a GDI bitmap at the wanted
    // scale first.
    if (CZUVISVGImage::IsSvgFilePath(image.GetPath()))
    {
        CZUVISVGImage svg;
        return svg.LoadFromFile(image.GetPath()) ? ConvertSvgExport(svg.ExportToBitmap(scale, COLORREF(-1), scale))
                                                 : nullptr;
    }
    IWICBitmapDecoder* created = nullptr;
    if (FAILED(m_pWICFactory->CreateDecoderFromFilename(image.GetPath(), nullptr, GENERIC_READ,
                                                        WICDecodeMetadataCacheOnLoad, &created)))
        return nullptr;
    CZUVIComOwner<IWICBitmapDecoder> decoder(created);
    IWICBitmapFrameDecode* frame = nullptr;
    if (FAILED(decoder->GetFrame(0, &frame)))
        return nullptr;
    CZUVIComOwner<IWICBitmapFrameDecode> first(frame);
    return ConvertFrame(first.get(), image, scale);
}

// Takes over the exported handle and deletes it on success and failure alike, so callers must not
// use it afterwards.
ID2D1Bitmap* CZUVIGraphicsManagerD2D::ConvertSvgExport(HBITMAP exported)
{
    if (exported == nullptr)
        return nullptr;
    ID2D1Bitmap* bitmap = CreateBitmapFromHBITMAP(exported, FALSE);
    ::DeleteObject(exported);
    return bitmap;
}

ID2D1Bitmap* CZUVIGraphicsManagerD2D::LoadResourceBitmap(CZUVIImage& image, double scale)
{
    const LPCTSTR id = MAKEINTRESOURCE(image.GetResourceID() & 0xFFFF);
    HINSTANCE module = nullptr;
    LPCTSTR type = ResourceTypeName(image.GetResourceType());
    // The lookup supplies type and module together; a type named by the image only needs the
    // module that contains it.
    if (type == nullptr)
        type = CZUVIResourceLookup::FindImageType(image.GetResourceID() & 0xFFFF, module);
    else
        module = AfxFindResourceHandle(id, type);
    if (type == nullptr || module == nullptr)
        return nullptr;
    // An integer type is a small number in a pointer, so it must be ruled out before the string
    // comparison reads through it.
    if (!IS_INTRESOURCE(type) && ::lstrcmpiW(type, L"SVG") == 0)
    {
        CZUVISVGImageList svg;
        return svg.LoadFromResource(id, module) ? ConvertSvgExport(svg.ExportToBitmap(scale)) : nullptr;
    }
    // Comparing pointers suffices, as RT_BITMAP is an integer type. Such resources are stored
    // without the bitmap file header that a WIC decoder expects, so GDI loads them.
    if (type == RT_BITMAP)
    {
        const auto bitmap = HBITMAP(::LoadImageW(module, id, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ID2D1Bitmap* made = CreateBitmapFromHBITMAP(bitmap, FALSE);
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        return made;
    }
    const HRSRC resource = ::FindResourceW(module, id, type);
    const HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    const DWORD length = resource != nullptr ? ::SizeofResource(module, resource) : 0;
    if (bytes == nullptr || length == 0)
        return nullptr;
    IWICStream* createdStream = nullptr;
    if (FAILED(m_pWICFactory->CreateStream(&createdStream)))
        return nullptr;
    CZUVIComOwner<IWICStream> stream(createdStream);
    // WIC only reads the bytes, which stay loaded with the module.
    if (FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), length)))
        return nullptr;
    IWICBitmapDecoder* createdDecoder = nullptr;
    if (FAILED(m_pWICFactory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnLoad,
                                                      &createdDecoder)))
        return nullptr;
    CZUVIComOwner<IWICBitmapDecoder> decoder(createdDecoder);
    IWICBitmapFrameDecode* frame = nullptr;
    if (FAILED(decoder->GetFrame(0, &frame)))
        return nullptr;
    CZUVIComOwner<IWICBitmapFrameDecode> first(frame);
    return ConvertFrame(first.get(), image, scale);
}

ID2D1Bitmap* CZUVIGraphicsManagerD2D::ConvertFrame(IWICBitmapSource* source, const CZUVIImage& image, double scale)
{
    // A requested size replaces the scale instead of being multiplied by it. With neither, the
    // frame skips the scaler.
    const CZUVISize& requested = image.GetRequestedSize();
    if (requested.IsEmpty() && scale == 1.)
        return BitmapFromWicSource(source, TRUE);
    UINT width0 = 0;
    UINT height0 = 0;
    if (FAILED(source->GetSize(&width0, &height0)) || width0 == 0 || height0 == 0)
        return nullptr;
    // Adding .5 before the cut rounds to the nearest pixel: 15 pixels at a scale of 1.5 give 22.5
    // + .5, so 23.
    UINT width = requested.IsEmpty() ? UINT(width0 * scale + .5) : UINT(requested.cx);
    UINT height = requested.IsEmpty() ? UINT(height0 * scale + .5) : UINT(requested.cy);
    // One missing side follows the other's ratio.
    if (width == 0)
        width = UINT(float(width0) * (float(height) / float(height0)));
    // For a frame of 64 x 48 and a width of 32, the height becomes 48 * (32 / 64) = 24. If both
    // sides are 0 they stay 0 and the next check gives up.
    if (height == 0)
        height = UINT(float(height0) * (float(width) / float(width0)));
    if (width == 0 || height == 0)
        return nullptr;
    IWICBitmapScaler* created = nullptr;
    if (FAILED(m_pWICFactory->CreateBitmapScaler(&created)))
        return nullptr;
    CZUVIComOwner<IWICBitmapScaler> scaler(created);
    if (FAILED(scaler->Initialize(source, width, height, WICBitmapInterpolationModeCubic)))
        return nullptr;
    return BitmapFromWicSource(scaler.get(), TRUE);
}

// Without conversion the source must already be in a pixel format the render target accepts. The
// target is not checked here, so callers must have made sure of it.
ID2D1Bitmap* CZUVIGraphicsManagerD2D::BitmapFromWicSource(IWICBitmapSource* source, BOOL convert)
{
    ID2D1RenderTarget* target = GetRenderTarget();
    ID2D1Bitmap* bitmap = nullptr;
    if (!convert)
        return SUCCEEDED(target->CreateBitmapFromWicBitmap(source, nullptr, &bitmap)) ? bitmap : nullptr;
    IWICFormatConverter* created = nullptr;
    if (FAILED(m_pWICFactory->CreateFormatConverter(&created)))
        return nullptr;
    CZUVIComOwner<IWICFormatConverter> converter(created);
    if (FAILED(converter->Initialize(source, kPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.,
                                     WICBitmapPaletteTypeMedianCut)))
        return nullptr;
    return SUCCEEDED(target->CreateBitmapFromWicBitmap(converter.get(), nullptr, &bitmap)) ? bitmap : nullptr;
}

ID2D1Bitmap* CZUVIGraphicsManagerD2D::CreateBitmapFromHBITMAP(HBITMAP bitmap, BOOL ignoreAlpha)
{
    if (bitmap == nullptr || GetRenderTarget() == nullptr || m_pWICFactory == nullptr)
        return nullptr;
    IWICBitmap* created = nullptr;
    if (FAILED(m_pWICFactory->CreateBitmapFromHBITMAP(
            bitmap, nullptr, ignoreAlpha ? WICBitmapIgnoreAlpha : WICBitmapUsePremultipliedAlpha, &created)))
        return nullptr;
    CZUVIComOwner<IWICBitmap> source(created);
    // The bitmap is offered in its own format first, and only if Direct2D refuses that is it
    // converted.
    if (ID2D1Bitmap* direct = BitmapFromWicSource(source.get(), FALSE); direct != nullptr)
        return direct;
    return BitmapFromWicSource(source.get(), TRUE);
}

void CZUVIGraphicsManagerD2D::DestroyImage(CZUVIImage& image)
{
    // Without the WIC factory the handle is dropped unreleased; the image is detached in either
    // case.
    if (m_pWICFactory != nullptr && image.GetHandle() != nullptr)
        static_cast<ID2D1Bitmap*>(image.GetHandle())->Release();
    image.Attach(nullptr, nullptr);
}

CZUVISize CZUVIGraphicsManagerD2D::GetImageSize(CZUVIImage& image)
{
    auto* bitmap = static_cast<ID2D1Bitmap*>(CreateImage(image));
    if (bitmap == nullptr)
        return CZUVISize();
    // GetSize answers in device-independent units, which differ from pixels when the bitmap's DPI
    // is not 96. CopyImage needs pixels and asks GetPixelSize instead.
    const D2D1_SIZE_F size = bitmap->GetSize();
    return CZUVISize(size.width, size.height);
}

BOOL CZUVIGraphicsManagerD2D::CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect)
{
    ID2D1RenderTarget* target = Root()->GetRenderTarget();
    auto* bitmap = static_cast<ID2D1Bitmap*>(CreateImage(source));
    if (target == nullptr || bitmap == nullptr)
        return FALSE;
    destination.Destroy(TRUE);
    // A rectangle is clamped to the image, as the GDI+ back-end reads it.
    const D2D1_SIZE_U whole = bitmap->GetPixelSize();
    // An empty source rectangle means the whole image. For an image of 32 x 32, the rectangle from
    // (24, 24) to (40, 40) is cut to end at (32, 32), giving an 8 x 8 copy; one that misses the
    // image fails.
    CRect area(0, 0, int(whole.width), int(whole.height));
    if (!sourceRect.IsRectEmpty() && !area.IntersectRect(area, CRect(sourceRect)))
        return FALSE;
    // CopyFromBitmap needs matching pixel formats, and the same DPI keeps the copy's reported size
    // in step with the source.
    D2D1_BITMAP_PROPERTIES properties{};
    properties.pixelFormat = bitmap->GetPixelFormat();
    bitmap->GetDpi(&properties.dpiX, &properties.dpiY);
    ID2D1Bitmap* created = nullptr;
    if (FAILED(target->CreateBitmap(D2D1_SIZE_U{UINT32(area.Width()), UINT32(area.Height())}, nullptr, 0, &properties,
                                    &created)))
        return FALSE;
    const D2D1_POINT_2U origin{0, 0};
    const D2D1_RECT_U part{UINT32(area.left), UINT32(area.top), UINT32(area.right), UINT32(area.bottom)};
    const BOOL copied = SUCCEEDED(created->CopyFromBitmap(&origin, bitmap, &part));
    destination.Attach(this, created);
    return copied;
}

// The caller owns the returned bitmap and must delete it.
HBITMAP CZUVIGraphicsManagerD2D::ExportImageToBitmap(CZUVIImage& image)
{
    if (CreateImage(image) == nullptr)
        return nullptr;
    const CZUVISize size = GetImageSize(image);
    const int width = int(size.cx);
    const int height = int(size.cy);
    const HBITMAP dib = CZUVIDrawManager::CreateBitmap32(SIZE{width, height}, nullptr);
    if (dib == nullptr)
        return nullptr;
    CZUVIBitmapDC dc(dib);
    CZUVIGraphicsManagerD2D drawer;
    drawer.BindDC(&dc.Cdc(), CRect(0, 0, width, height));
    // Drawn over the window colour: the export is opaque.
    if (drawer.BeginDraw())
    {
        drawer.Clear();
        // The drawer has a render target of its own, so it realises a copy and the caller's image
        // keeps the handle it has.
        CZUVIImage copy(image);
        drawer.DrawImage(copy, CZUVIPoint(), CZUVISize(), 1.);
        drawer.EndDraw();
    }
    return dib;
}
