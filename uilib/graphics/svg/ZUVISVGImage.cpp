#include "uilib/graphics/svg/ZUVISVGImage.h"

#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/svg/ZUVISVGDeviceShapes.h"
#include "uilib/graphics/svg/ZUVISVGDocumentReader.h"
#include "uilib/graphics/svg/ZUVISVGDrawWorkScope.h"
#include "uilib/graphics/svg/ZUVISVGPassSurface.h"
#include "uilib/graphics/svg/ZUVISVGRasterManager.h"
#include "uilib/graphics/svg/ZUVISVGRenderDC.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace
{
struct BitmapDeleter
{
    void operator()(HBITMAP bitmap) const { ::DeleteObject(bitmap); }
};
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

std::atomic<BOOL> s_bUseOwnRaster = TRUE;

// The manager draws on the DC while this lives, however the pass ends: a manager left drawing or
// bound would end its draw later on a DC that is gone.
class DrawScope
{
public:
    explicit DrawScope(CZUVIGraphicsManager& gm) : m_gm(gm) {}
    ~DrawScope() { m_gm.EndDraw(); }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

private:
    CZUVIGraphicsManager& m_gm;
};

class BindingScope
{
public:
    explicit BindingScope(CZUVIGraphicsManager& gm) : m_gm(gm) {}
    ~BindingScope() { m_gm.BindDCEx(nullptr, FALSE); }
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;

private:
    CZUVIGraphicsManager& m_gm;
};

CString SystemErrorText(DWORD error)
{
    wchar_t text[512] = {};
    if (::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                         DWORD(std::size(text)), nullptr) == 0)
        return CString();
    CString reason(text);
    reason.TrimRight();
    return reason;
}

// Whether one pass over a surface of this size, with one element drawn on it, fits the draw budget
// of the back-end: beyond it a render only binds, clears and copies pixels for seconds.
BOOL IsSurfaceWithinBudget(int backEnd, SIZE size)
{
    const ZUVISVGDrawWeights& weights = ZUVISVGDrawWeights::ForBackEnd(backEnd);
    const double work = double(size.cx) * double(size.cy) * weights.surfacePixel + weights.element;
    return work <= ZUVISVGLimits::kMaxDrawWork;
}

// Whether the back-end may draw the whole of what the tally counts on the render, whose two passes
// may take renderWork: not when it refuses the surface or must cut the drawing whatever the sizes
// of its shapes.
BOOL IsDrawingAffordable(int backEnd, SIZE size, const ZUVISVGDrawTally& tally, double surfacePixels, double renderWork)
{
    const double passWork = tally.LeastWork(ZUVISVGDrawWeights::ForBackEnd(backEnd), surfacePixels);
    return IsSurfaceWithinBudget(backEnd, size) && tally.nSteps <= ZUVISVGLimits::kMaxDrawSteps &&
           passWork <= ZUVISVGLimits::kMaxDrawWork && 2. * passWork <= renderWork;
}

// The work of a render (two passes) in which every element the tally counts paints the whole
// surface in the dearest plain paint and every layer covers the whole surface, at most the
// budget's.
double PlainRenderWork(int backEnd, const ZUVISVGDrawTally& tally, double surfacePixels)
{
    const ZUVISVGDrawWeights& weights = ZUVISVGDrawWeights::ForBackEnd(backEnd);
    const double element = weights.element + surfacePixels * std::max(weights.pixel, weights.radialPixel);
    const double layer = weights.layer + surfacePixels * weights.layerPixel;
    // GDI and GDI+ clip to an opacity group's bounds before its layer, paying twice for it; the
    // tally does not tell those groups from the other layers, so every one is counted twice there.
    const double layersPerLayer = backEnd == CZUVIGraphicsManager::kD2D ? 1. : 2.;
    const double pass = surfacePixels * weights.surfacePixel + double(tally.nSteps) * element +
                        double(tally.nLayers) * layersPerLayer * layer + double(tally.nSurfaceLayers) * layer +
                        double(tally.nCuts) * surfacePixels * weights.cutSurfacePixel +
                        double(tally.nMarkers) * weights.marker;
    return 2. * std::min(pass, ZUVISVGLimits::kMaxDrawWork);
}
}  // namespace

CZUVISVGImage::CZUVISVGImage(const CZUVISVGImage& source) : m_bMonochrome(source.m_bMonochrome)
{
    m_document.CopyFrom(source.m_document);
    m_document.m_colorDefault = source.m_document.m_colorDefault;
}

// --- loading ------------------------------------------------------------------------------------

void CZUVISVGImage::Clear()
{
    m_cache.Clear();
    m_bOwnRasterRefused = FALSE;
    m_document.RemoveChildren();
    const CZUVISVG fresh;
    m_document.CopyFrom(fresh);
    m_document.ResetLimits();
}

BOOL CZUVISVGImage::LoadFromString(const BYTE* pData, UINT nLength)
{
    if (m_bClearOnLoad)
        m_document.m_arMessages.RemoveAll();
    m_bMonochrome = 0;
    return CZUVISVGDocumentReader::RefuseWhenOutOfMemory(m_document,
                                                         [&]
                                                         {
                                                             Clear();
                                                             return CZUVISVGDocumentReader::Read(pData, nLength,
                                                                                                 m_document);
                                                         });
}

BOOL CZUVISVGImage::ReadDocument(CZUVIXmlElement& element, ZUVISVGLimits* pSheetLimits)
{
    const BOOL bCleared = CZUVISVGDocumentReader::RefuseWhenOutOfMemory(m_document,
                                                                        [&]
                                                                        {
                                                                            Clear();
                                                                            return TRUE;
                                                                        });
    if (!bCleared)
        return FALSE;
    m_document.ShareLimits(pSheetLimits);
    const BOOL bRead = CZUVISVGDocumentReader::ReadElements(element, m_document);
    m_document.ShareLimits(nullptr);
    return bRead;
}

BOOL CZUVISVGImage::LoadFromFile(LPCTSTR lpszPath)
{
    m_document.m_arMessages.RemoveAll();
    std::vector<BYTE> data;
    DWORD error = 0;
    switch (CZUVISVGDocumentReader::ReadFileBytes(lpszPath, data, error))
    {
    case CZUVISVGDocumentReader::kFileCannotOpen:
    {
        CString message;
        message.Format(L"CZUVISVGImage: Cannot open %s file.", lpszPath);
        const CString reason = SystemErrorText(error);
        if (!reason.IsEmpty())
            message += L" Reason: " + reason;
        m_document.m_arMessages.Add(message);
        return FALSE;
    }
    case CZUVISVGDocumentReader::kFileNoMemory:
        m_document.m_arMessages.Add(L"General memory error.");
        return FALSE;
    case CZUVISVGDocumentReader::kFileShortRead:
        return FALSE;
    case CZUVISVGDocumentReader::kFileRead:
        break;
    }
    const int bClear = m_bClearOnLoad;
    m_bClearOnLoad = 0;
    const BOOL bLoaded = LoadFromString(data.data(), UINT(data.size()));
    m_bClearOnLoad = bClear;
    return bLoaded;
}

BOOL CZUVISVGImage::LoadFromResource(LPCTSTR lpszName, HINSTANCE hModule)
{
    const BYTE* pData = nullptr;
    UINT nLength = 0;
    return CZUVISVGDocumentReader::FindResourceBytes(lpszName, L"SVG", hModule, pData, nLength) &&
           LoadFromString(pData, nLength);
}

// --- rendering ----------------------------------------------------------------------------------

HBITMAP CZUVISVGImage::RenderToBitmap(SIZE size, const CZUVIPoint& offset, double scaleX, COLORREF background,
                                      double scaleY)
{
    if (!IsRenderSizeAllowed(size))
    {
        m_document.m_arMessages.Add(L"CZUVISVGImage: render size refused");
        return nullptr;
    }
    std::unique_ptr<CZUVIGraphicsManager> pCreated;
    CZUVIGraphicsManager* pGM = ChooseManager(size, scaleX, scaleY > 0. ? scaleY : scaleX, pCreated);
    if (pGM == nullptr)
        return nullptr;
    if (!IsSurfaceWithinBudget(pGM->GetType(), size))
    {
        m_document.m_arMessages.Add(L"CZUVISVGImage: render size refused");
        return nullptr;
    }
    const CZUVIRect target(offset.x, offset.y, offset.x + size.cx, offset.y + size.cy);
    const BOOL bTransparent = background == COLORREF(-1);
    if (bTransparent && IsOwnRasterRender(*pGM, size))
    {
        if (const HBITMAP bitmap = RenderOwnRaster(pGM->GetType(), size, scaleX, scaleY); bitmap != nullptr)
            return bitmap;
    }
    // On a 32-bit surface Wine's GDI+ blends every shape through a bitmap of its own, some ten times
    // as slowly as on a 24-bit one: its passes draw on 24 bits and the 32-bit result is joined from
    // them after. The other back-ends keep the 32-bit surfaces they draw fastest on.
    const int bytesPerPixel = bTransparent && pGM->GetType() != CZUVIGraphicsManager::kGdiPlus ? 4 : 3;
    CZUVISVGPassSurface color(size, bytesPerPixel);
    std::optional<CZUVISVGPassSurface> alpha;
    if (bTransparent)
        alpha.emplace(size, bytesPerPixel);
    if (color.Get() == nullptr || (bTransparent && alpha->Get() == nullptr))
        return nullptr;
    m_document.PrepareDraw(pGM);
    BOOL bDrawn = FALSE;
    {
        // Both passes paint from the same placings, dropped here, before the manager that made them.
        CZUVISVGDeviceShapes deviceShapes;
        const CZUVIScopedValue shapesOfRender(m_document.GetLimits()->pDeviceShapes, &deviceShapes);
        CZUVISVGRenderDC renderDC;
        CDC* pDC = renderDC.Get();
        if (pDC == nullptr)
            return nullptr;
        const BindingScope binding(*pGM);
        const auto drawColour = [&] { return DrawPass(*pGM, *pDC, color.Get(), target, background, scaleX, scaleY); };
        bDrawn = bTransparent ? DrawColourPassOfTwo(drawColour) : drawColour();
        if (bDrawn && bTransparent)
        {
            // Left on, every later render would come out white.
            const CZUVIScopedValue alphaPass(m_document.m_bAlphaPass, 1);
            bDrawn = DrawPass(*pGM, *pDC, alpha->Get(), target, background, scaleX, scaleY);
        }
    }
    pCreated.reset();
    // A blank bitmap is no picture of the document.
    if (!bDrawn)
        return nullptr;
    if (!bTransparent)
        return color.Release();
    // A 32-bit colour surface takes its alpha in place.
    const BYTE* pColorBits = static_cast<const BYTE*>(color.Bits());
    void* pJoinedBits = color.Bits();
    OwnedBitmap joined(bytesPerPixel == 4 ? color.Release() : CZUVIDrawManager::CreateBitmap32(size, &pJoinedBits));
    if (joined == nullptr)
        return nullptr;
    JoinAlpha(pColorBits, static_cast<const BYTE*>(alpha->Bits()), static_cast<BYTE*>(pJoinedBits), size,
              bytesPerPixel);
    return joined.release();
}

CZUVIGraphicsManager* CZUVISVGImage::ChooseManager(SIZE size, double scaleX, double scaleY,
                                                   std::unique_ptr<CZUVIGraphicsManager>& pCreated)
{
    CZUVIGraphicsManager* pGM = m_pGM;
    if (pGM == nullptr)
    {
        pCreated.reset(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kDefault, TRUE));
        pGM = pCreated.get();
    }
    if (pGM == nullptr || pGM->GetType() != CZUVIGraphicsManager::kD2D)
        return pGM;
    // Direct2D under Wine pays for every element and layer many times what GDI+ does: a render it
    // would refuse or cut, GDI+ draws whole into the same bitmap; so does one that Direct2D cannot
    // afford from what a sheet leaves it.
    const ZUVISVGDrawTally tally = m_document.CountDrawing();
    const double surfacePixels = m_document.SurfacePixelsAt(scaleX, scaleY);
    const double renderWork = 2. * ZUVISVGLimits::kMaxDrawWork;
    // Within a sheet Direct2D keeps only a render it would finish within the image's share.
    const double* pSheetWork = m_document.GetSharedDrawWork();
    const BOOL bShareAffords =
        pSheetWork == nullptr || PlainRenderWork(CZUVIGraphicsManager::kD2D, tally, surfacePixels) <= *pSheetWork;
    if ((bShareAffords && IsDrawingAffordable(CZUVIGraphicsManager::kD2D, size, tally, surfacePixels, renderWork)) ||
        !IsDrawingAffordable(CZUVIGraphicsManager::kGdiPlus, size, tally, surfacePixels, renderWork))
        return pGM;
    std::unique_ptr<CZUVIGraphicsManager> pGdiPlus(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    if (pGdiPlus == nullptr)
        return pGM;
    // What the image's own manager realised of the document stays bound to it and GDI+ would not
    // draw it: released, each resource is realised again by whichever manager draws it next.
    if (m_pGM != nullptr)
        m_pGM->ReleaseAllResources();
    pCreated = std::move(pGdiPlus);
    return pCreated.get();
}

void CZUVISVGImage::UseOwnRaster(BOOL bUse)
{
    s_bUseOwnRaster = bUse;
}

BOOL CZUVISVGImage::IsOwnRasterRender(const CZUVIGraphicsManager& gm, SIZE size) const
{
    return s_bUseOwnRaster && gm.GetType() == CZUVIGraphicsManager::kGdiPlus && !m_bMonochrome &&
           !m_bOwnRasterRefused && size.cx <= CZUVISVGRasterManager::kMaxSide &&
           size.cy <= CZUVISVGRasterManager::kMaxSide;
}

HBITMAP CZUVISVGImage::RenderOwnRaster(int kind, SIZE size, double scaleX, double scaleY)
{
    CZUVISVGRasterManager raster(kind, size);
    double* pSheetWork = m_document.GetSharedDrawWork();
    const double sheetWork = pSheetWork != nullptr ? *pSheetWork : 0.;
    m_document.PrepareDraw(&raster);
    // One pass draws what the colour pass of two would, within a sheet from the same share.
    DrawColourPassOfTwo(
        [&]
        {
            DrawDocument(raster, scaleX, scaleY);
            return TRUE;
        });
    if (!raster.IsExact())
    {
        m_bOwnRasterRefused = TRUE;
        if (pSheetWork != nullptr)
            *pSheetWork = sheetWork;
        return nullptr;
    }
    // The alpha pass would have spent what the colour pass did.
    if (pSheetWork != nullptr)
        *pSheetWork = std::max(0., *pSheetWork - (sheetWork - *pSheetWork));
    return raster.CreateBitmap();
}

BOOL CZUVISVGImage::DrawColourPassOfTwo(const std::function<BOOL()>& drawPass)
{
    double* pSheetWork = m_document.GetSharedDrawWork();
    if (pSheetWork == nullptr)
        return drawPass();
    // A pass cut short spends all it was given: within a sheet the colour pass takes at most half
    // of the image's work, so that the alpha pass draws what it drew.
    double colourWork = *pSheetWork / 2.;
    const double alphaWork = *pSheetWork - colourWork;
    BOOL bDrawn = FALSE;
    {
        const CZUVISVGDrawWorkScope colourPass(m_document, colourWork);
        bDrawn = drawPass();
    }
    *pSheetWork = colourWork + alphaWork;
    return bDrawn;
}

void CZUVISVGImage::DrawDocument(CZUVIGraphicsManager& gm, double scaleX, double scaleY)
{
    // The document's own zoom is its reader's: it is given back however the draw ends.
    const CZUVIScopedValue zoomX(m_document.m_dblZoomX, scaleX);
    const CZUVIScopedValue zoomY(m_document.m_dblZoomY, scaleY);
    m_document.Draw(&gm);
}

BOOL CZUVISVGImage::DrawPass(CZUVIGraphicsManager& gm, CDC& dc, HBITMAP bitmap, const CZUVIRect& target,
                             COLORREF background, double scaleX, double scaleY)
{
    CZUVIObjectSelector selected(dc, bitmap);
    gm.BindDC(&dc, CRect(int(target.left), int(target.top), int(target.right), int(target.bottom)));
    if (!gm.BeginDraw())
        return FALSE;
    {
        const DrawScope drawing(gm);
        if (background != COLORREF(-1))
        {
            CZUVIBrush fill{CZUVIColor(background), 1.};
            gm.FillRectangle(target, fill);
        }
        DrawDocument(gm, scaleX, scaleY);
    }
    // A pass the device lost leaves a blank surface, no picture of the document.
    return !gm.IsLastDrawLost();
}

void CZUVISVGImage::JoinAlpha(const BYTE* pColor, const BYTE* pAlpha, BYTE* pJoined, SIZE size, int bytesPerPixel) const
{
    ::GdiFlush();
    // The surfaces run their rows the same way, each row padded to whole DWORDs.
    const size_t sourceStride = (size_t(size.cx) * size_t(bytesPerPixel) + 3) & ~size_t(3);
    for (int y = 0; y < size.cy; y++)
    {
        const BYTE* pColorPixel = pColor + size_t(y) * sourceStride;
        const BYTE* pAlphaPixel = pAlpha + size_t(y) * sourceStride;
        for (int x = 0; x < size.cx; x++, pColorPixel += bytesPerPixel, pAlphaPixel += bytesPerPixel, pJoined += 4)
        {
            // Each source pixel is read before its joined pixel, which may lie on it, is written.
            const BYTE blue = pColorPixel[0];
            const BYTE green = pColorPixel[1];
            const BYTE red = pColorPixel[2];
            if (m_bMonochrome)
            {
                const BYTE c = blue == 0 ? 1 : blue;
                pJoined[0] = pJoined[1] = pJoined[2] = pJoined[3] = c;
            }
            else
            {
                pJoined[0] = blue;
                pJoined[1] = green;
                pJoined[2] = red;
                pJoined[3] = pAlphaPixel[0];
            }
        }
    }
}

CZUVISize CZUVISVGImage::GetExportSize(BOOL bUseViewBoxScale) const
{
    CZUVISize size(GetWidth(), GetHeight());
    if (bUseViewBoxScale && m_document.m_dblScaleX != 0. && m_document.m_dblScaleY != 0.)
    {
        size.cx *= m_document.m_dblScaleX;
        size.cy *= m_document.m_dblScaleY;
    }
    return size;
}

void CZUVISVGImage::ReportNoSize()
{
    m_document.m_arMessages.Add(L"CZUVISVGImage::ExportToBitmap: SVG size is not specified.");
}

HBITMAP CZUVISVGImage::ExportToBitmap(SIZE size, COLORREF background, BOOL bKeepAspectRatio, BOOL bUseViewBoxScale)
{
    if (GetWidth() == 0. || GetHeight() == 0.)
    {
        ReportNoSize();
        return nullptr;
    }
    const CZUVISize document = GetExportSize(bUseViewBoxScale);
    double sx = size.cx / document.cx;
    double sy = size.cy / document.cy;
    if (bKeepAspectRatio)
        sx = sy = std::min(sx, sy);
    const CZUVIPoint offset(std::max(0., (size.cx - sx * document.cx) / 2.),
                            std::max(0., (size.cy - sy * document.cy) / 2.));
    return RenderToBitmap(size, offset, sx, background, bKeepAspectRatio ? 0. : sy);
}

HBITMAP CZUVISVGImage::ExportToBitmap(double scale, COLORREF background, double scaleY, BOOL bUseViewBoxScale)
{
    const CZUVISize document = GetExportSize(bUseViewBoxScale);
    const double width = std::ceil(document.cx * scale);
    const double height = std::ceil(document.cy * (scaleY > 0. ? scaleY : scale));
    if (!(width > 0.) || !(height > 0.))
    {
        ReportNoSize();
        return nullptr;
    }
    // Beyond the largest render the size is refused there; kept in range on the way.
    const SIZE size{int(std::min(width, double(kMaxRenderPixels) + 1.)),
                    int(std::min(height, double(kMaxRenderPixels) + 1.))};
    return RenderToBitmap(size, CZUVIPoint(0., 0.), scale, background, scaleY);
}

ZUVISVGSheetImageWork CZUVISVGImage::GetSheetImageWork(SIZE size)
{
    const ZUVISVGDrawTally tally = m_document.CountDrawing();
    const double surfacePixels = double(size.cx) * double(size.cy);
    const auto workOn = [&](int backEnd)
    {
        return ZUVISVGSheetImageWork{2. * tally.LeastWork(ZUVISVGDrawWeights::ForBackEnd(backEnd), surfacePixels),
                                     PlainRenderWork(backEnd, tally, surfacePixels)};
    };
    if (m_pGM != nullptr && m_pGM->GetType() != CZUVIGraphicsManager::kD2D)
        return workOn(m_pGM->GetType());
    // Direct2D hands to GDI+ what it cannot afford.
    const ZUVISVGSheetImageWork d2d = workOn(CZUVIGraphicsManager::kD2D);
    const ZUVISVGSheetImageWork gdiPlus = workOn(CZUVIGraphicsManager::kGdiPlus);
    return ZUVISVGSheetImageWork{std::min(d2d.least, gdiPlus.least), std::min(d2d.plain, gdiPlus.plain)};
}

void CZUVISVGImage::ReportDrawWorkSpent()
{
    ZUVISVGLimits& limits = *m_document.GetLimits();
    if (limits.bWorkLimitReported)
        return;
    limits.bWorkLimitReported = TRUE;
    m_document.AddMessage(L"CZUVISVGImage: too much drawing work, the rest is skipped");
}

HICON CZUVISVGImage::ExtractIcon(SIZE size)
{
    OwnedBitmap bitmap(ExportToBitmap(size, COLORREF(-1), TRUE, FALSE));
    if (bitmap == nullptr)
        return nullptr;
    CZUVIToolBarImages::UnpremultiplyBitmap(bitmap.get());
    CImageList list;
    if (!list.Create(size.cx, size.cy, ILC_COLOR32, 1, 0) || ::ImageList_Add(list, bitmap.get(), nullptr) < 0)
        return nullptr;
    return list.ExtractIcon(0);
}

void CZUVISVGImage::DrawCached(CDC* pDC, const CRect& rect, BOOL bGrey, BYTE alpha, BOOL bKeepCache,
                               BOOL bKeepAspectRatio, BOOL bUseViewBoxScale)
{
    const SIZE size{rect.Width(), rect.Height()};
    if (m_cache.GetCount() == 0 || m_cache.GetImageSize().cx != size.cx || m_cache.GetImageSize().cy != size.cy)
    {
        m_cache.Clear();
        m_cache.SetImageSize(size);
        OwnedBitmap bitmap(ExportToBitmap(size, COLORREF(-1), bKeepAspectRatio, bUseViewBoxScale));
        if (bitmap == nullptr)
            return;
        // Image 0 is the grey picture, image 1 the coloured one.
        m_cache.AddImage(bitmap.get(), TRUE, FALSE, FALSE);
        m_cache.GrayImages(1.);
        m_cache.AddImage(bitmap.get(), TRUE, FALSE, FALSE);
    }
    m_cache.Draw(pDC, rect, bGrey ? 0 : 1, 0, 0, RECT{0, 0, 0, 0}, alpha);
    if (!bKeepCache)
        m_cache.Clear();
}

// --- colour operations --------------------------------------------------------------------------

void CZUVISVGImage::MapColor(COLORREF from, COLORREF to, BOOL bKeepLightness)
{
    m_document.MapColor(from, to, bKeepLightness);
    m_document.m_colorDefault.MapColor(from, to, bKeepLightness);
    m_cache.Clear();
}

void CZUVISVGImage::ReplaceColor(COLORREF from, COLORREF to)
{
    m_document.ReplaceColor(from, to);
    m_document.m_colorDefault.ReplaceColor(from, to);
    m_cache.Clear();
}

void CZUVISVGImage::InvertColors()
{
    m_document.InvertColors();
    m_cache.Clear();
}

void CZUVISVGImage::GrayScale(double factor)
{
    m_document.GrayScale(factor);
    m_cache.Clear();
}

void CZUVISVGImage::MakeLighter(double ratio)
{
    m_document.MakeLighter(ratio);
    m_cache.Clear();
}

void CZUVISVGImage::MakeDarker(double ratio)
{
    m_document.MakeDarker(ratio);
    m_cache.Clear();
}

void CZUVISVGImage::MakeMonochrome()
{
    m_document.MakeMonochrome();
    m_bMonochrome = 1;
    m_cache.Clear();
}

void CZUVISVGImage::AdjustLightness(double factor)
{
    if (factor > 1.)
        MakeLighter(factor - 1.);
    else if (factor < 1.)
        MakeDarker(factor);
}

void CZUVISVGImage::Mirror()
{
    m_document.m_bMirror = !m_document.m_bMirror;
    m_cache.Clear();
}
