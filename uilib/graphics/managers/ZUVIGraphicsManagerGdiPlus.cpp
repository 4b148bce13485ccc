// The GDI+ manager's process-wide start-up, its drawing surface (binding, passes, the double
// buffer and off-screen bitmaps), clearing, antialiasing, clipping, layers and world transforms.
// Clip areas nest: each keeps the clip it changed, in device units, and its release puts that one
// back. A layer is a transparent bitmap over the visible part of the surface that takes the
// drawing until the layer ends; it is then drawn onto what lies below at its opacity, inside its
// geometry and, for a mask layer, weighted by the mask's luminance.
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVIRegionRects.h"
#include "uilib/graphics/managers/ZUVIGdiPlusClipBuffer.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <mutex>

IMPLEMENT_DYNCREATE(CZUVIGraphicsManagerGdiPlus, CZUVIGraphicsManager)

namespace
{
using namespace Gdiplus::DllExports;

// The process's one start-up of GDI+. The lock is constant-initialised and needs no tear-down, so
// the global data's destructor may still take it at exit.
struct GdiPlusStartupState
{
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartupOutput output;
    ULONG_PTR token = 0;
    int count = 0;
    std::mutex countLock;
    // Owned by GDI+ and gone with its shut-down.
    Gdiplus::GpFontFamily* genericSansSerif = nullptr;
};

GdiPlusStartupState& GdiPlusStartupRecord()
{
    static GdiPlusStartupState record;
    return record;
}

Gdiplus::CombineMode GdiPlusCombineMode(int combineMode)
{
    switch (combineMode)
    {
    case 1:
        return Gdiplus::CombineModeIntersect;
    case 2:
        return Gdiplus::CombineModeUnion;
    case 3:
        return Gdiplus::CombineModeXor;
    case 4:
        return Gdiplus::CombineModeExclude;
    default:
        return Gdiplus::CombineModeReplace;
    }
}

std::unique_ptr<CZUVIGdiPlusRegion> GdiPlusNewRegion()
{
    Gdiplus::GpRegion* region = nullptr;
    GdipCreateRegion(&region);
    return CZUVIGdiPlusRegion::Wrap(region);
}

std::unique_ptr<CZUVIGdiPlusBitmap> GdiPlusNewLayerBitmap(INT width, INT height)
{
    Gdiplus::GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &bitmap);
    return CZUVIGdiPlusBitmap::Wrap(bitmap);
}

// Scales every premultiplied pixel of the content by the luminance of the mask's pixel there (its
// alpha is already in its premultiplied colours).
void GdiPlusApplyLuminanceMask(Gdiplus::GpBitmap* content, Gdiplus::GpBitmap* mask, int width, int height)
{
    const Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData contentData{};
    Gdiplus::BitmapData maskData{};
    if (GdipBitmapLockBits(content, &all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                           PixelFormat32bppPARGB, &contentData) != Gdiplus::Ok)
        return;
    if (GdipBitmapLockBits(mask, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &maskData) == Gdiplus::Ok)
    {
        for (INT y = 0; y < height; ++y)
        {
            auto* pixel = static_cast<BYTE*>(contentData.Scan0) + y * contentData.Stride;
            const auto* weight = static_cast<const BYTE*>(maskData.Scan0) + y * maskData.Stride;
            for (INT x = 0; x < width; ++x, pixel += 4, weight += 4)
            {
                // Bytes in blue, green, red, alpha order; the SVG luminance coefficients.
                const double luminance = (.0721 * weight[0] + .7154 * weight[1] + .2125 * weight[2]) / 255.;
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] = BYTE(std::clamp(pixel[channel] * luminance + .5, 0., 255.));
            }
        }
        GdipBitmapUnlockBits(mask, &maskData);
    }
    GdipBitmapUnlockBits(content, &contentData);
}

// Where the innermost open layer's bitmap lies on the surface: each layer's area is placed in the
// device units of the one below it.
template <class Layers>
CPoint LayersOrigin(const Layers& layers)
{
    CPoint origin(0, 0);
    for (const auto& layer : layers)
        origin += layer.area.TopLeft();
    return origin;
}

std::unique_ptr<CZUVIGdiPlusMatrix> GdiPlusNewMatrix()
{
    Gdiplus::GpMatrix* matrix = nullptr;
    GdipCreateMatrix(&matrix);
    return CZUVIGdiPlusMatrix::Wrap(matrix);
}

// A canvas larger than this (a context with no clip on a huge bitmap) costs more to copy and check
// than the calls it saves: the pass then draws on the context itself.
constexpr long long kMaxCanvasPixels = 4LL * 1024 * 1024;

// The 32-bit section without colour masks that a memory context shows: GDI+ draws every shape on
// it through a blended bitmap of the shape's extent, as it draws on a bitmap of its own. On a
// context without alpha it fills opaque shapes and clears through GDI, which a canvas would make
// slower.
bool GetSection32(HDC dc, DIBSECTION& dib)
{
    const HGDIOBJ bitmap = ::GetObjectType(dc) == OBJ_MEMDC ? ::GetCurrentObject(dc, OBJ_BITMAP) : nullptr;
    return bitmap != nullptr && ::GetObjectW(bitmap, sizeof(dib), &dib) == int(sizeof(dib)) &&
           dib.dsBm.bmBitsPixel == 32 && dib.dsBmih.biCompression == BI_RGB && dib.dsBm.bmBits != nullptr;
}

// A context whose logical units are the section's pixels and that cuts none of them (its clip, if
// any, one rectangle over them all, as a paint of the whole window sets): a pass may draw on the
// section's own memory, as copying it out and back would give the same pixels.
bool MapsWholeSection(HDC dc, const DIBSECTION& dib, int clipKind, const CRect& clipBox)
{
    POINT origin{0, 0};
    return clipKind == SIMPLEREGION && ::GetLayout(dc) == 0 && ::LPtoDP(dc, &origin, 1) && origin.x == 0 &&
           origin.y == 0 && clipBox == CRect(0, 0, dib.dsBm.bmWidth, std::abs(dib.dsBmih.biHeight));
}

// Whether the section stores its top row first. Its header does not keep the sign of its height
// everywhere: the top left pixel, changed through GDI for a moment, tells which stored row it is.
bool StoresTopRowFirst(HDC dc, const DIBSECTION& dib)
{
    auto* first = static_cast<DWORD*>(dib.dsBm.bmBits);
    DWORD* last = first + ptrdiff_t(std::abs(dib.dsBmih.biHeight) - 1) * (dib.dsBm.bmWidthBytes / 4);
    ::GdiFlush();
    const DWORD savedFirst = *first;
    const DWORD savedLast = *last;
    ::SetPixelV(dc, 0, 0, (savedFirst ^ 0xFFFFFF) & 0xFFFFFF);
    ::GdiFlush();
    const bool topFirst = *first != savedFirst;
    *first = savedFirst;
    *last = savedLast;
    return topFirst;
}

// Whether every pixel of the run is opaque. Four pixels a step, each into its own lane: a frame
// checks every pixel of its surface, and one chain of ANDs waited for each pixel in turn.
bool IsOpaqueRun(const DWORD* pixels, LONG count)
{
    DWORD alphas[4] = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
    LONG x = 0;
    for (; x + 4 <= count; x += 4)
    {
        for (int lane = 0; lane < 4; ++lane)
            alphas[lane] &= pixels[x + lane];
    }
    for (; x < count; ++x)
        alphas[0] &= pixels[x];
    return (alphas[0] & alphas[1] & alphas[2] & alphas[3]) == 0xFF000000;
}

// What lies above a pixel's alpha: the alpha less each colour, below zero (its top bit set) for a
// colour above it.
DWORD ColoursAboveAlpha(DWORD pixel)
{
    const DWORD alpha = pixel >> 24;
    return (alpha - (pixel & 0xFF)) | (alpha - ((pixel >> 8) & 0xFF)) | (alpha - ((pixel >> 16) & 0xFF));
}

// Whether no colour of the run is above its pixel's alpha. Four pixels a step, each into its own
// lane and without a branch: a chart's surface has rows of translucent pixels, and tested colour
// by colour they took a fifth of its repaint.
bool IsPremultipliedRun(const DWORD* pixels, LONG count)
{
    DWORD above[4] = {0, 0, 0, 0};
    LONG x = 0;
    for (; x + 4 <= count; x += 4)
    {
        for (int lane = 0; lane < 4; ++lane)
            above[lane] |= ColoursAboveAlpha(pixels[x + lane]);
    }
    for (; x < count; ++x)
        above[0] |= ColoursAboveAlpha(pixels[x]);
    return ((above[0] | above[1] | above[2] | above[3]) >> 31) == 0;
}

// No colour above its pixel's alpha. GDI+ blends onto a context's colours as they are, onto a
// bitmap's as premultiplied by their alpha: the two agree only on pixels like these. GDI's drawing
// leaves its colours at alpha 0. Each row is read once: a surface's pixels mostly come from memory.
bool IsPremultiplied(const DWORD* row, ptrdiff_t stride, LONG width, LONG height)
{
    for (LONG y = 0; y < height; ++y, row += stride)
    {
        if (!IsPremultipliedRun(row, width))
            return false;
    }
    return true;
}

// Per channel, what each of its values becomes blended with the colour: each the colour's and the
// value weighed by the colour's alpha and by the rest, rounded down.
using BlendTable = std::array<std::array<BYTE, 256>, 3>;

BlendTable BlendTableFor(DWORD argb)
{
    const DWORD alpha = argb >> 24;
    BlendTable blended{};
    for (int channel = 0; channel < 3; ++channel)
    {
        const DWORD weighed = ((argb >> (8 * channel)) & 0xFF) * alpha;
        for (DWORD value = 0; value < 256; ++value)
            blended[size_t(channel)][value] = BYTE((weighed + value * (255 - alpha)) / 255);
    }
    return blended;
}
}  // namespace

// The canvas of a pass on a context showing a 32-bit section. Under Wine each GDI+ call on a device
// context makes a bitmap of the shape's extent and blends it on through the server; on a GDI+
// bitmap it writes the pixels in place. Where the context maps the section pixel for pixel and
// cuts nothing, GDI+ draws on the section's own memory. Otherwise the canvas takes the context's
// pixels under its clip box, GDI+ draws over that copy, and Flush copies them back through the
// context, whose clip then cuts them as it cut GDI+'s drawing. A canvas opened on a context that
// another open canvas covers (a manager drawing inside another's pass) takes that one's drawing
// first and gives it back its own when it closes.
class CZUVIGraphicsManagerGdiPlus::Canvas
{
public:
    // Null where the context shows no such bitmap, does not map pixel for pixel, shows nothing or
    // too much, or holds colours that are not premultiplied.
    static std::unique_ptr<Canvas> Open(HDC target)
    {
        // What a covering canvas drew is on the context before this pass draws there, with a canvas
        // or without one.
        Canvas* covering = Covering(target);
        if (covering != nullptr)
            covering->Flush();
        DIBSECTION dib{};
        CRect area;
        const int clipKind = ::GetClipBox(target, &area);
        if (!GetSection32(target, dib) || !IsPixelMapping(target) || clipKind <= NULLREGION || area.IsRectEmpty() ||
            static_cast<long long>(area.Width()) * area.Height() > kMaxCanvasPixels)
            return nullptr;
        std::unique_ptr<Canvas> canvas(MapsWholeSection(target, dib, clipKind, area) ? new Canvas(target, dib)
                                                                                     : new Canvas(target, area));
        if (canvas->m_pBits == nullptr || !canvas->Load())
            return nullptr;
        // The covering canvas's pixels are premultiplied as it found them.
        if (covering == nullptr && !IsPremultiplied(canvas->m_pBits, canvas->m_stride, area.Width(), area.Height()))
            return nullptr;
        Gdiplus::GpBitmap* bitmap = nullptr;
        GdipCreateBitmapFromScan0(area.Width(), area.Height(), INT(canvas->m_stride * 4), PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(canvas->m_pBits), &bitmap);
        canvas->m_pBitmap = CZUVIGdiPlusBitmap::Wrap(bitmap);
        if (canvas->m_pBitmap == nullptr)
            return nullptr;
        canvas->m_pCovered = covering;
        OpenCanvases().push_back(canvas.get());
        return canvas;
    }
    ~Canvas()
    {
        auto& open = OpenCanvases();
        if (const auto it = std::find(open.begin(), open.end(), this); it != open.end())
        {
            open.erase(it);
            Flush();
            if (m_pCovered != nullptr)
                m_pCovered->Load();
            // A pass ended before one opened inside it: that one has nothing left to give back to.
            for (Canvas* other : open)
            {
                if (other->m_pCovered == this)
                    other->m_pCovered = nullptr;
            }
        }
        m_pBitmap.reset();
        m_pDC.reset();
        if (m_hBitmap != nullptr)
            ::DeleteObject(m_hBitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // After a pass that drew on the context itself: a canvas covering it takes that drawing, or
    // its copy back would paint over it.
    static void ReloadCovering(HDC target)
    {
        if (Canvas* covering = Covering(target); covering != nullptr)
            covering->Load();
    }

    Gdiplus::GpBitmap* Bitmap() const { return m_pBitmap->Get(); }
    CPoint Origin() const { return m_area.TopLeft(); }
    // The pixels of the rectangle (in the canvas's own, cut to its size) set to the colour.
    void Fill(const RECT& pixels, DWORD argb) const
    {
        const RECT cut = Cut(pixels);
        for (LONG y = cut.top; y < cut.bottom; ++y)
        {
            DWORD* row = m_pBits + y * m_stride;
            std::fill(row + cut.left, row + cut.right, argb);
        }
    }
    // Whether every pixel of the rectangle (in the canvas's own, cut to its size) is opaque.
    bool IsOpaque(const RECT& pixels) const
    {
        const RECT cut = Cut(pixels);
        for (LONG y = cut.top; y < cut.bottom; ++y)
        {
            if (!IsOpaqueRun(m_pBits + y * m_stride + cut.left, cut.right - cut.left))
                return false;
        }
        return true;
    }
    // The opaque pixels of the rectangle (as for IsOpaque) blended with a colour through its table,
    // which is what Wine's GDI+ makes of a translucent fill over opaque pixels. A pixel like the
    // one before it takes its result: a chart's translucent area mostly lies over one colour.
    void Blend(const RECT& pixels, const BlendTable& blended) const
    {
        const RECT cut = Cut(pixels);
        for (LONG y = cut.top; y < cut.bottom; ++y)
        {
            DWORD* row = m_pBits + y * m_stride;
            DWORD before = ~row[cut.left];
            DWORD result = 0;
            for (LONG x = cut.left; x < cut.right; ++x)
            {
                const DWORD pixel = row[x];
                if (pixel != before)
                {
                    before = pixel;
                    result = 0xFF000000 | DWORD(blended[0][pixel & 0xFF]) |
                             DWORD(blended[1][(pixel >> 8) & 0xFF]) << 8 |
                             DWORD(blended[2][(pixel >> 16) & 0xFF]) << 16;
                }
                row[x] = result;
            }
        }
    }
    CSize Size() const { return m_area.Size(); }
    // The pixels of the rectangles (in the canvas's own, within its size), one after another.
    std::vector<DWORD> Save(const std::vector<RECT>& rects) const
    {
        ::GdiFlush();
        std::vector<DWORD> saved;
        for (const RECT& rect : rects)
        {
            for (LONG y = rect.top; y < rect.bottom; ++y)
            {
                const DWORD* row = m_pBits + y * m_stride;
                saved.insert(saved.end(), row + rect.left, row + rect.right);
            }
        }
        return saved;
    }
    // The pixels of the rectangles put back from what Save gave for them.
    void Restore(const std::vector<DWORD>& saved, const std::vector<RECT>& rects) const
    {
        ::GdiFlush();
        auto from = saved.begin();
        for (const RECT& rect : rects)
        {
            for (LONG y = rect.top; y < rect.bottom; ++y)
            {
                std::copy(from, from + (rect.right - rect.left), m_pBits + y * m_stride + rect.left);
                from += rect.right - rect.left;
            }
        }
    }
    // The opaque pixels of the source's rectangle (in its own pixels, each with the alpha bits
    // added) written with its corner at the point, cut to the canvas; those of no alpha cleared
    // where replace is set.
    void Copy(const RECT& pixels, const CPoint& at, const Gdiplus::BitmapData& source, BOOL replace, DWORD alpha) const
    {
        const LONG left = std::max({pixels.left, -at.x, LONG(0)});
        const LONG right = std::min({pixels.right, LONG(source.Width), m_area.Width() - at.x});
        const LONG top = std::max({pixels.top, -at.y, LONG(0)});
        const LONG bottom = std::min({pixels.bottom, LONG(source.Height), m_area.Height() - at.y});
        for (LONG y = top; y < bottom; ++y)
        {
            const auto* from =
                reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(source.Scan0) + y * source.Stride);
            DWORD* to = m_pBits + (y + at.y) * m_stride + at.x;
            for (LONG x = left; x < right; ++x)
            {
                const DWORD pixel = from[x] | alpha;
                if (pixel >> 24 != 0)
                    to[x] = pixel;
                else if (replace)
                    to[x] = 0;
            }
        }
    }
    // Copies the drawing onto the context; on the section itself it is there already.
    void Flush() const
    {
        ::GdiFlush();
        if (m_pDC != nullptr)
            ::BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_pDC->Dc(), m_area.left,
                     m_area.top, SRCCOPY);
    }

private:
    // The rectangle within the canvas's size; empty ones stay empty.
    RECT Cut(const RECT& pixels) const
    {
        RECT cut{std::max(pixels.left, LONG(0)), std::max(pixels.top, LONG(0)),
                 std::min<LONG>(pixels.right, m_area.Width()), std::min<LONG>(pixels.bottom, m_area.Height())};
        if (cut.left >= cut.right || cut.top >= cut.bottom)
        {
            cut.right = cut.left;
            cut.bottom = cut.top;
        }
        return cut;
    }
    // A copy of the context's pixels under the area.
    Canvas(HDC target, const CRect& area)
        : m_target(target), m_area(area), m_stride(area.Width()),
          m_hBitmap(
              CZUVIDrawManager::CreateBitmap32(SIZE{area.Width(), -area.Height()}, reinterpret_cast<void**>(&m_pBits))),
          m_pDC(std::make_unique<CZUVIBitmapDC>(m_hBitmap, target))
    {
        // Logical units of the canvas's context are the target's: the area's corner is its origin.
        if (m_pDC->IsValid())
            ::SetWindowOrgEx(m_pDC->Dc(), area.left, area.top, nullptr);
        else
            m_pBits = nullptr;
    }
    // The section itself, its top row first however its rows are stored.
    Canvas(HDC target, const DIBSECTION& dib)
        : m_target(target), m_area(0, 0, dib.dsBm.bmWidth, std::abs(dib.dsBmih.biHeight)),
          m_pBits(static_cast<DWORD*>(dib.dsBm.bmBits)), m_stride(dib.dsBm.bmWidthBytes / 4)
    {
        if (!StoresTopRowFirst(target, dib))
        {
            m_pBits += (m_area.Height() - 1) * m_stride;
            m_stride = -m_stride;
        }
    }
    // Takes the context's pixels; on the section itself, what GDI drew there so far.
    bool Load() const
    {
        const BOOL copied = m_pDC == nullptr || ::BitBlt(m_pDC->Dc(), m_area.left, m_area.top, m_area.Width(),
                                                         m_area.Height(), m_target, m_area.left, m_area.top, SRCCOPY);
        ::GdiFlush();
        return copied != FALSE;
    }
    // The canvases open in this thread, innermost last.
    static std::vector<Canvas*>& OpenCanvases()
    {
        thread_local std::vector<Canvas*> open;
        return open;
    }
    static Canvas* Covering(HDC target)
    {
        const auto& open = OpenCanvases();
        const auto it =
            std::find_if(open.rbegin(), open.rend(), [target](const Canvas* c) { return c->m_target == target; });
        return it != open.rend() ? *it : nullptr;
    }

    HDC m_target;
    CRect m_area;
    // The top row and the step to the next, in pixels.
    DWORD* m_pBits = nullptr;
    ptrdiff_t m_stride;
    HBITMAP m_hBitmap = nullptr;
    std::unique_ptr<CZUVIBitmapDC> m_pDC;
    std::unique_ptr<CZUVIGdiPlusBitmap> m_pBitmap;
    Canvas* m_pCovered = nullptr;
};

BOOL CZUVIGraphicsManagerGdiPlus::AcquireGdiplus()
{
    GdiPlusStartupState& record = GdiPlusStartupRecord();
    if (record.token != 0)
        return TRUE;
    if (Gdiplus::GdiplusStartup(&record.token, &record.input, &record.output) != Gdiplus::Ok)
    {
        record.token = 0;
        return FALSE;
    }
    std::lock_guard lock(record.countLock);
    ++record.count;
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::ReleaseGdiplus()
{
    GdiPlusStartupState& record = GdiPlusStartupRecord();
    if (record.token != 0)
    {
        Gdiplus::GdiplusShutdown(record.token);
        record.genericSansSerif = nullptr;
        std::lock_guard lock(record.countLock);
        if (record.count > 0)
            --record.count;
    }
    record.token = 0;
}

int CZUVIGraphicsManagerGdiPlus::GetGdiplusStartupCount()
{
    GdiPlusStartupState& record = GdiPlusStartupRecord();
    std::lock_guard lock(record.countLock);
    return record.count;
}

Gdiplus::GpFontFamily* CZUVIGraphicsManagerGdiPlus::GenericSansSerif()
{
    GdiPlusStartupState& record = GdiPlusStartupRecord();
    if (record.genericSansSerif == nullptr && record.token != 0)
        GdipGetGenericFontFamilySansSerif(&record.genericSansSerif);
    return record.genericSansSerif;
}

BOOL CZUVIGraphicsManagerGdiPlus::GradientTransformsWork()
{
    // Asked once, on a 4 x 4 surface: a white gradient over the unit circle stretched over it must
    // reach its middle, and a horizontal black-to-white unit gradient turned upright must darken
    // its top row.
    static const BOOL works = []
    {
        void* bits = nullptr;
        const HBITMAP surface = CZUVIDrawManager::CreateBitmap32(SIZE{4, -4}, &bits);
        if (surface == nullptr)
            return TRUE;
        {
            CZUVIBitmapDC dc(surface);
            Gdiplus::GpGraphics* graphics = nullptr;
            GdipCreateFromHDC(dc.Dc(), &graphics);
            Gdiplus::GpPath* path = nullptr;
            GdipCreatePath(Gdiplus::FillModeAlternate, &path);
            const auto graphicsHolder = CZUVIGdiPlusGraphics::Wrap(graphics);
            const auto pathHolder = CZUVIGdiPlusPath::Wrap(path);
            Gdiplus::GpPathGradient* radial = nullptr;
            Gdiplus::GpLineGradient* line = nullptr;
            if (pathHolder != nullptr)
            {
                pathHolder->Call(GdipAddPathEllipse, -1.f, -1.f, 2.f, 2.f);
                GdipCreatePathGradientFromPath(path, &radial);
            }
            const Gdiplus::PointF start(0.f, 0.f);
            const Gdiplus::PointF end(1.f, 0.f);
            GdipCreateLineBrush(&start, &end, 0xFF000000, 0xFFFFFFFF, Gdiplus::WrapModeTile, &line);
            const auto radialHolder = CZUVIGdiPlusBrush::Wrap(radial);
            const auto lineHolder = CZUVIGdiPlusBrush::Wrap(line);
            if (graphicsHolder != nullptr && radialHolder != nullptr && lineHolder != nullptr)
            {
                Gdiplus::ARGB white = 0xFFFFFFFF;
                INT count = 1;
                GdipSetPathGradientCenterColor(radial, white);
                GdipSetPathGradientSurroundColorsWithCount(radial, &white, &count);
                GdipScalePathGradientTransform(radial, 2.f, 2.f, Gdiplus::MatrixOrderAppend);
                GdipTranslatePathGradientTransform(radial, 2.f, 2.f, Gdiplus::MatrixOrderAppend);
                GdipFillRectangle(graphics, radial, 0.f, 0.f, 4.f, 2.f);
                GdipRotateLineTransform(line, 90.f, Gdiplus::MatrixOrderAppend);
                GdipScaleLineTransform(line, 4.f, 4.f, Gdiplus::MatrixOrderAppend);
                GdipFillRectangle(graphics, line, 0.f, 2.f, 4.f, 2.f);
            }
        }
        ::GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        const bool radialReached = pixels[1 * 4 + 2] != 0;
        const bool lineTurned = (pixels[2 * 4 + 1] & 0xFF) < (pixels[3 * 4 + 1] & 0xFF);
        ::DeleteObject(surface);
        return BOOL(radialReached && lineTurned);
    }();
    return works;
}

CZUVIGraphicsManagerGdiPlus::CZUVIGraphicsManagerGdiPlus(CDC* pDC, BOOL doubleBuffering,
                                                         const CZUVIGraphicsManagerParams*)
    : CZUVIGraphicsManager(kGdiPlus)
{
    m_nCapabilityFlags = kCapabilitiesAll;
    AcquireGdiplus();
    BindDCEx(pDC, doubleBuffering);
    if (m_pBoundDC != nullptr)
        BeginDraw();
}

CZUVIGraphicsManagerGdiPlus::CZUVIGraphicsManagerGdiPlus(const CZUVIRect& rect, CZUVIImage* pImage)
    : CZUVIGraphicsManager(kGdiPlus, rect, pImage)
{
    m_nCapabilityFlags = kCapabilitiesAll;
}

CZUVIGraphicsManagerGdiPlus::~CZUVIGraphicsManagerGdiPlus()
{
    EndDraw();
    m_transforms.clear();
    ReleaseEveryResource();
}

CZUVIGraphicsManager* CZUVIGraphicsManagerGdiPlus::CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage)
{
    if (m_pBoundDC == nullptr || rect.IsRectEmpty())
        return nullptr;
    std::unique_ptr<CZUVIGraphicsManagerGdiPlus> offScreen(new CZUVIGraphicsManagerGdiPlus(rect, pImage));
    offScreen->InheritFrom(*this);
    // The off-screen surface starts from what this pass has drawn so far.
    if (m_pCanvas != nullptr)
        m_pCanvas->Flush();
    if (!offScreen->BeginDraw())
        return nullptr;
    // Only a drawing manager holds the setting: applied once its pass has begun.
    offScreen->EnableAntialiasing(IsAntialiasingEnabled());
    return offScreen.release();
}

CZUVIGraphicsManager* CZUVIGraphicsManagerGdiPlus::Root()
{
    CZUVIGraphicsManager* root = this;
    while (root->GetParentGM() != nullptr)
        root = root->GetParentGM();
    return root;
}

void CZUVIGraphicsManagerGdiPlus::BindDC(CDC* pDC, const CRect&)
{
    BindDCEx(pDC, TRUE);
}

void CZUVIGraphicsManagerGdiPlus::BindDCEx(CDC* pDC, BOOL doubleBuffering)
{
    if (m_pOffScreenImage != nullptr)
        return;
    m_pBoundDC = pDC;
    const HWND window = pDC != nullptr ? ::WindowFromDC(pDC->GetSafeHdc()) : nullptr;
    m_bDoubleBuffering = doubleBuffering && window != nullptr && CWnd::FromHandle(window) != nullptr &&
                         !pDC->IsPrinting() && ::GetDeviceCaps(pDC->GetSafeHdc(), TECHNOLOGY) != DT_RASPRINTER;
}

BOOL CZUVIGraphicsManagerGdiPlus::BeginDraw()
{
    if (IsDrawing())
        return FALSE;
    if (m_pOffScreenImage != nullptr)
    {
        if (!BeginOffScreen())
            return FALSE;
    }
    else if (m_bDoubleBuffering)
    {
        m_pMemDC = std::make_unique<CZUVIMemDC>(*m_pBoundDC, CWnd::FromHandle(::WindowFromDC(m_pBoundDC->GetSafeHdc())),
                                                BYTE(0), 1.);
        m_pCurrentDC = &m_pMemDC->GetDC();
    }
    else
        m_pCurrentDC = m_pBoundDC;
    Gdiplus::GpGraphics* graphics = nullptr;
    if (m_pCurrentDC != nullptr)
        m_pCanvas = Canvas::Open(m_pCurrentDC->GetSafeHdc());
    if (m_pCanvas != nullptr)
        GdipGetImageGraphicsContext(m_pCanvas->Bitmap(), &graphics);
    else
    {
        OpenClipBuffer();
        GdipCreateFromHDC(m_pCurrentDC != nullptr ? m_pCurrentDC->GetSafeHdc() : nullptr, &graphics);
    }
    m_pGraphics = CZUVIGdiPlusGraphics::Wrap(graphics);
    if (m_pGraphics == nullptr)
    {
        // Reported as a failed pass: without a graphics object nothing could be drawn.
        m_pCanvas.reset();
        m_pClipBuffer.reset();
        m_pMemDC.reset();
        m_offScreen.Release();
        m_pCurrentDC = nullptr;
        return FALSE;
    }
    m_pGraphics->Call(GdipSetPixelOffsetMode, Gdiplus::PixelOffsetModeHighQuality);
    m_pGraphics->Call(GdipSetPageUnit, Gdiplus::UnitPixel);
    ResetTransform();
    EnableAntialiasing(TRUE);
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::OpenClipBuffer()
{
    if (m_pCurrentDC == nullptr || !IsPixelMapping(m_pCurrentDC->GetSafeHdc()))
        return;
    m_pClipBuffer = CZUVIGdiPlusClipBuffer::Open(m_pCurrentDC->GetSafeHdc());
    if (m_pClipBuffer != nullptr)
        m_pCurrentDC = &m_pClipBuffer->Cdc();
}

BOOL CZUVIGraphicsManagerGdiPlus::BeginOffScreen()
{
    // Transparent, so that the image keeps only what was drawn.
    m_pCurrentDC = m_offScreen.Begin(m_rectOffScreen, 0,
                                     static_cast<const CZUVIGraphicsManagerGdiPlus*>(m_pParentGM)->m_pCurrentDC);
    return m_pCurrentDC != nullptr;
}

void CZUVIGraphicsManagerGdiPlus::EndDraw()
{
    // Layers left open still show what was drawn into them.
    while (!m_layers.empty())
        EndLayer();
    m_clips.clear();
    if (IsDrawing())
        m_pGraphics->Call(GdipResetClip);
    const HDC drawnOnContext = m_pCanvas == nullptr && m_pClipBuffer == nullptr && m_pCurrentDC != nullptr
                                   ? m_pCurrentDC->GetSafeHdc()
                                   : nullptr;
    m_pGraphics.reset();
    // Onto the current context, then the buffer to the window.
    m_pCanvas.reset();
    m_pClipBuffer.reset();
    if (drawnOnContext != nullptr)
    {
        Canvas::ReloadCovering(drawnOnContext);
        CZUVIGdiPlusClipBuffer::ReloadCovering(drawnOnContext);
    }
    m_pMemDC.reset();
    DeliverOffScreen();
    m_pCurrentDC = nullptr;
}

CZUVIGraphicsManagerGdiPlus::ClipAside::ClipAside(CZUVIGraphicsManager* pGM)
{
    auto* pManager = DYNAMIC_DOWNCAST(CZUVIGraphicsManagerGdiPlus, pGM);
    if (pManager == nullptr || !pManager->IsDrawing() || pManager->m_pCanvas == nullptr ||
        pManager->m_pClipAside != nullptr || !pManager->m_layers.empty() || pManager->m_clips.empty())
        return;
    CRgn clip;
    if (!pManager->GetClipPixels(clip) || clip.GetSafeHandle() == nullptr)
        return;
    m_pClip = pManager->GetDeviceClip();
    const CSize size = pManager->m_pCanvas->Size();
    CRgn outside;
    if (m_pClip == nullptr || !outside.CreateRectRgn(0, 0, size.cx, size.cy) ||
        outside.CombineRgn(&outside, &clip, RGN_DIFF) == ERROR)
        return;
    m_outside = CZUVIRegionRects::Read(outside).rects;
    m_saved = pManager->m_pCanvas->Save(m_outside);
    m_pManager = pManager;
    m_pSetAsideCanvas = pManager->m_pCanvas.get();
    m_nClips = pManager->m_clips.size();
    pManager->m_pGraphics->Call(GdipResetClip);
    pManager->m_pClipAside = this;
}

CZUVIGraphicsManagerGdiPlus::ClipAside::~ClipAside()
{
    // A pass that ended meanwhile took its canvas and clip with it.
    if (m_pManager == nullptr || m_pManager->m_pClipAside != this)
        return;
    m_pManager->m_pClipAside = nullptr;
    if (!m_pManager->IsDrawing() || m_pManager->m_pCanvas.get() != m_pSetAsideCanvas)
        return;
    // A clip opened meanwhile and left open keeps cutting; the one set aside cuts as before.
    if (m_pManager->m_clips.size() == m_nClips)
        m_pManager->SetDeviceClip(*m_pClip);
    m_pSetAsideCanvas->Restore(m_saved, m_outside);
}

void CZUVIGraphicsManagerGdiPlus::SetCanvasPixels(const RECT& pixels, DWORD argb)
{
    if (m_pCanvas != nullptr)
        m_pCanvas->Fill(pixels, argb);
}

CSize CZUVIGraphicsManagerGdiPlus::CanvasSize() const
{
    return m_pCanvas != nullptr ? m_pCanvas->Size() : CSize();
}

BOOL CZUVIGraphicsManagerGdiPlus::BlendCanvasPixels(const std::vector<RECT>& pixels, DWORD argb)
{
    if (m_pCanvas == nullptr ||
        !std::all_of(pixels.begin(), pixels.end(), [&](const RECT& rect) { return m_pCanvas->IsOpaque(rect); }))
        return FALSE;
    // The colour is the same for every piece.
    const BlendTable blended = BlendTableFor(argb);
    for (const RECT& rect : pixels)
        m_pCanvas->Blend(rect, blended);
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::CopyToCanvas(const std::vector<RECT>& pieces, const CPoint& at,
                                               const Gdiplus::BitmapData& source, BOOL replace, BOOL opaque)
{
    if (m_pCanvas == nullptr)
        return;
    for (const RECT& piece : pieces)
        m_pCanvas->Copy(RECT{piece.left - at.x, piece.top - at.y, piece.right - at.x, piece.bottom - at.y}, at, source,
                        replace, opaque ? 0xFF000000 : 0);
}

CPoint CZUVIGraphicsManagerGdiPlus::SurfaceOrigin() const
{
    return (m_pCanvas != nullptr ? m_pCanvas->Origin() : CPoint(0, 0)) + LayersOrigin(m_layers);
}

void CZUVIGraphicsManagerGdiPlus::AppendSurfaceOffset(MatrixHolder& matrix) const
{
    const CPoint origin = SurfaceOrigin();
    matrix.Call(GdipTranslateMatrix, Gdiplus::REAL(-origin.x), Gdiplus::REAL(-origin.y), Gdiplus::MatrixOrderAppend);
}

BOOL CZUVIGraphicsManagerGdiPlus::GetWorldElements(float (&elements)[6]) const
{
    if (m_pWorldRead == nullptr)
        m_pWorldRead = GdiPlusNewMatrix();
    return m_pWorldRead != nullptr && m_pGraphics->Call(GdipGetWorldTransform, m_pWorldRead->Get()) == Gdiplus::Ok &&
           m_pWorldRead->Call(GdipGetMatrixElements, elements) == Gdiplus::Ok;
}

BOOL CZUVIGraphicsManagerGdiPlus::IsUntransformed() const
{
    Gdiplus::REAL m[6] = {};
    if (!GetWorldElements(m))
        return FALSE;
    const CPoint origin = SurfaceOrigin();
    return m[0] == 1.f && m[1] == 0.f && m[2] == 0.f && m[3] == 1.f && m[4] == Gdiplus::REAL(-origin.x) &&
           m[5] == Gdiplus::REAL(-origin.y);
}

BOOL CZUVIGraphicsManagerGdiPlus::GetWholePixelMove(float& dx, float& dy) const
{
    Gdiplus::REAL m[6] = {};
    // a move past a billion pixels would not fit a device coordinate
    const auto whole = [](float value) { return std::floor(value) == value && std::fabs(value) < 1e9f; };
    if (!GetWorldElements(m) || m[0] != 1.f || m[1] != 0.f || m[2] != 0.f || m[3] != 1.f || !whole(m[4]) ||
        !whole(m[5]) || !IsPixelPage())
        return FALSE;
    dx = m[4];
    dy = m[5];
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::DeliverOffScreen()
{
    const HBITMAP surface = m_offScreen.End();
    if (surface != nullptr && m_pOffScreenImage != nullptr)
    {
        m_pOffScreenImage->Destroy(TRUE);
        Gdiplus::GpBitmap* bitmap = nullptr;
        GdipCreateBitmapFromHBITMAP(surface, nullptr, &bitmap);
        if (auto holder = CZUVIGdiPlusImage::Wrap(CZUVIGdiPlusBitmap::Wrap(bitmap)); holder != nullptr)
            m_pOffScreenImage->Attach(this, holder.release());
    }
    m_offScreen.Release();
}

void CZUVIGraphicsManagerGdiPlus::Clear(const CZUVIColor& color)
{
    if (!IsDrawing())
        return;
    const CZUVIColor fill = color.IsEmpty() ? CZUVIColor(ZUVIGlobalData.windowColor, 1.) : color;
    m_pGraphics->Call(GdipGraphicsClear, Gdiplus::ARGB(ColorToArgb(fill)));
}

void CZUVIGraphicsManagerGdiPlus::EnableAntialiasing(BOOL enable)
{
    if (IsDrawing())
        m_pGraphics->Call(GdipSetSmoothingMode, enable ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone);
}

BOOL CZUVIGraphicsManagerGdiPlus::IsAntialiasingEnabled() const
{
    if (!IsDrawing())
        return FALSE;
    Gdiplus::SmoothingMode mode = Gdiplus::SmoothingModeNone;
    m_pGraphics->Call(GdipGetSmoothingMode, &mode);
    return mode != Gdiplus::SmoothingModeNone;
}

void CZUVIGraphicsManagerGdiPlus::InDeviceUnits(const std::function<void()>& step)
{
    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix(&created);
    const auto world = CZUVIGdiPlusMatrix::Wrap(created);
    if (world == nullptr)
        return;
    m_pGraphics->Call(GdipGetWorldTransform, world->Get());
    m_pGraphics->Call(GdipResetWorldTransform);
    step();
    m_pGraphics->Call(GdipSetWorldTransform, world->Get());
}

std::unique_ptr<CZUVIGdiPlusRegion> CZUVIGraphicsManagerGdiPlus::GetDeviceClip()
{
    auto clip = GdiPlusNewRegion();
    if (clip != nullptr)
        InDeviceUnits([&] { m_pGraphics->Call(GdipGetClip, clip->Get()); });
    return clip;
}

void CZUVIGraphicsManagerGdiPlus::SetDeviceClip(CZUVIGdiPlusRegion& clip)
{
    InDeviceUnits([&] { m_pGraphics->Call(GdipSetClipRegion, clip.Get(), Gdiplus::CombineModeReplace); });
}

void CZUVIGraphicsManagerGdiPlus::SetClipArea(CZUVIGeometry& geometry, int combineMode)
{
    if (!IsDrawing())
        return;
    const auto* realised = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry));
    if (realised == nullptr)
        return;
    auto previous = GetDeviceClip();
    if (previous == nullptr)
        return;
    m_clips.push_back(std::move(previous));
    const Gdiplus::CombineMode mode = GdiPlusCombineMode(combineMode);
    if (realised->IsRegion())
        m_pGraphics->Call(GdipSetClipRegion, realised->region->Get(), mode);
    else
        m_pGraphics->Call(GdipSetClipPath, realised->path->Get(), mode);
}

void CZUVIGraphicsManagerGdiPlus::ReleaseClipArea()
{
    if (!IsDrawing())
        return;
    if (m_clips.empty())
    {
        m_pGraphics->Call(GdipResetClip);
        return;
    }
    const std::unique_ptr<CZUVIGdiPlusRegion> previous = std::move(m_clips.back());
    m_clips.pop_back();
    SetDeviceClip(*previous);
}

std::unique_ptr<CZUVIGdiPlusRegion> CZUVIGraphicsManagerGdiPlus::DeviceRegionOf(CZUVIGeometry& geometry)
{
    if (geometry.IsNull())
        return nullptr;
    const auto* realised = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry));
    if (realised == nullptr)
        return nullptr;
    Gdiplus::GpRegion* region = nullptr;
    if (realised->IsRegion())
        GdipCloneRegion(realised->region->Get(), &region);
    else
        GdipCreateRegionPath(realised->path->Get(), &region);
    auto holder = CZUVIGdiPlusRegion::Wrap(region);
    Gdiplus::GpMatrix* created = nullptr;
    GdipCreateMatrix(&created);
    const auto world = CZUVIGdiPlusMatrix::Wrap(created);
    if (holder == nullptr || world == nullptr)
        return nullptr;
    m_pGraphics->Call(GdipGetWorldTransform, world->Get());
    holder->Call(GdipTransformRegion, world->Get());
    return holder;
}

std::unique_ptr<CZUVIGraphicsManagerGdiPlus::GraphicsHolder> CZUVIGraphicsManagerGdiPlus::CreateLayerGraphics(
    Gdiplus::GpBitmap* bitmap, const CRect& area)
{
    Gdiplus::GpGraphics* created = nullptr;
    GdipGetImageGraphicsContext(bitmap, &created);
    auto graphics = CZUVIGdiPlusGraphics::Wrap(created);
    if (graphics == nullptr)
        return nullptr;
    // The settings of the surface below, its world shifted to the bitmap's corner and its clip with it.
    Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeNone;
    Gdiplus::PixelOffsetMode offset = Gdiplus::PixelOffsetModeDefault;
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintSystemDefault;
    m_pGraphics->Call(GdipGetSmoothingMode, &smoothing);
    m_pGraphics->Call(GdipGetPixelOffsetMode, &offset);
    m_pGraphics->Call(GdipGetTextRenderingHint, &hint);
    graphics->Call(GdipSetPageUnit, Gdiplus::UnitPixel);
    graphics->Call(GdipSetSmoothingMode, smoothing);
    graphics->Call(GdipSetPixelOffsetMode, offset);
    graphics->Call(GdipSetTextRenderingHint, hint);
    if (const auto clip = GetDeviceClip(); clip != nullptr)
    {
        clip->Call(GdipTranslateRegionI, -area.left, -area.top);
        graphics->Call(GdipSetClipRegion, clip->Get(), Gdiplus::CombineModeReplace);
    }
    Gdiplus::GpMatrix* matrix = nullptr;
    GdipCreateMatrix(&matrix);
    if (const auto world = CZUVIGdiPlusMatrix::Wrap(matrix); world != nullptr)
    {
        m_pGraphics->Call(GdipGetWorldTransform, world->Get());
        world->Call(GdipTranslateMatrix, Gdiplus::REAL(-area.left), Gdiplus::REAL(-area.top),
                    Gdiplus::MatrixOrderAppend);
        graphics->Call(GdipSetWorldTransform, world->Get());
    }
    return graphics;
}

BOOL CZUVIGraphicsManagerGdiPlus::PushLayer(CZUVIGeometry& geometry, double opacity)
{
    if (!IsDrawing())
        return FALSE;
    Gdiplus::Rect visible;
    InDeviceUnits([&] { m_pGraphics->Call(GdipGetVisibleClipBoundsI, &visible); });
    Layer layer;
    layer.area =
        CRect(visible.X, visible.Y, visible.X + std::max(visible.Width, 1), visible.Y + std::max(visible.Height, 1));
    layer.pBitmap = GdiPlusNewLayerBitmap(layer.area.Width(), layer.area.Height());
    if (layer.pBitmap == nullptr)
        return FALSE;
    auto graphics = CreateLayerGraphics(layer.pBitmap->Get(), layer.area);
    if (graphics == nullptr)
        return FALSE;
    layer.opacity = std::clamp(opacity, 0., 1.);
    layer.pGeometry = DeviceRegionOf(geometry);
    layer.pBelow = std::move(m_pGraphics);
    m_pGraphics = std::move(graphics);
    m_layers.push_back(std::move(layer));
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::BeginLayer(CZUVIGeometry& geometry, double opacity, const CZUVITransformMatrix*)
{
    PushLayer(geometry, opacity);
}

void CZUVIGraphicsManagerGdiPlus::BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush,
                                                 const CZUVITransformMatrix*)
{
    if (!PushLayer(geometry, 1.))
        return;
    // The mask is painted at once, through a graphics object like the layer's, while the brush
    // and geometry are at hand.
    Layer& layer = m_layers.back();
    auto mask = GdiPlusNewLayerBitmap(layer.area.Width(), layer.area.Height());
    if (mask == nullptr)
        return;
    std::swap(m_pGraphics, layer.pBelow);
    auto maskGraphics = CreateLayerGraphics(mask->Get(), layer.area);
    std::swap(m_pGraphics, layer.pBelow);
    if (maskGraphics == nullptr)
        return;
    std::swap(m_pGraphics, maskGraphics);
    FillGeometry(geometry, brush);
    std::swap(m_pGraphics, maskGraphics);
    maskGraphics.reset();
    layer.pMask = std::move(mask);
}

void CZUVIGraphicsManagerGdiPlus::EndLayer()
{
    if (m_layers.empty() || !IsDrawing())
        return;
    Layer layer = std::move(m_layers.back());
    m_layers.pop_back();
    // The world the drawing ended in goes back to the surface below, in its own device units.
    Gdiplus::GpMatrix* matrix = nullptr;
    GdipCreateMatrix(&matrix);
    const auto world = CZUVIGdiPlusMatrix::Wrap(matrix);
    if (world != nullptr)
    {
        m_pGraphics->Call(GdipGetWorldTransform, world->Get());
        world->Call(GdipTranslateMatrix, Gdiplus::REAL(layer.area.left), Gdiplus::REAL(layer.area.top),
                    Gdiplus::MatrixOrderAppend);
    }
    // The layer's graphics object goes first: its drawing is then in the bitmap.
    m_pGraphics = std::move(layer.pBelow);
    if (world != nullptr)
        m_pGraphics->Call(GdipSetWorldTransform, world->Get());
    const CRect& area = layer.area;
    if (layer.pMask != nullptr)
        GdiPlusApplyLuminanceMask(layer.pBitmap->Get(), layer.pMask->Get(), area.Width(), area.Height());
    const auto attributes = CreateOpacityAttributes(layer.opacity);
    InDeviceUnits(
        [&]
        {
            std::unique_ptr<CZUVIGdiPlusRegion> outer;
            if (layer.pGeometry != nullptr)
            {
                outer = GetDeviceClip();
                m_pGraphics->Call(GdipSetClipRegion, layer.pGeometry->Get(), Gdiplus::CombineModeIntersect);
            }
            Gdiplus::InterpolationMode interpolation = Gdiplus::InterpolationModeDefault;
            m_pGraphics->Call(GdipGetInterpolationMode, &interpolation);
            m_pGraphics->Call(GdipSetInterpolationMode, Gdiplus::InterpolationModeNearestNeighbor);
            m_pGraphics->Call(GdipDrawImageRectRectI, static_cast<Gdiplus::GpImage*>(layer.pBitmap->Get()),
                              INT(area.left), INT(area.top), INT(area.Width()), INT(area.Height()), 0, 0,
                              INT(area.Width()), INT(area.Height()), Gdiplus::UnitPixel,
                              attributes != nullptr ? attributes->Get() : nullptr, nullptr, nullptr);
            m_pGraphics->Call(GdipSetInterpolationMode, interpolation);
            if (outer != nullptr)
                m_pGraphics->Call(GdipSetClipRegion, outer->Get(), Gdiplus::CombineModeReplace);
        });
}

void CZUVIGraphicsManagerGdiPlus::GetTransform()
{
    if (!IsDrawing())
        return;
    auto matrix = GdiPlusNewMatrix();
    if (matrix == nullptr)
        return;
    // Kept in the surface's own device units, so that a world saved before a layer began is
    // restored in its place inside the layer too.
    m_pGraphics->Call(GdipGetWorldTransform, matrix->Get());
    const CPoint origin = SurfaceOrigin();
    matrix->Call(GdipTranslateMatrix, Gdiplus::REAL(origin.x), Gdiplus::REAL(origin.y), Gdiplus::MatrixOrderAppend);
    m_transforms.push_back(std::move(matrix));
}

BOOL CZUVIGraphicsManagerGdiPlus::SetTransform()
{
    if (!IsDrawing() || m_transforms.empty())
        return FALSE;
    const std::unique_ptr<CZUVIGdiPlusMatrix> matrix = std::move(m_transforms.back());
    m_transforms.pop_back();
    AppendSurfaceOffset(*matrix);
    m_pGraphics->Call(GdipSetWorldTransform, matrix->Get());
    return TRUE;
}

void CZUVIGraphicsManagerGdiPlus::ResetTransform()
{
    if (!IsDrawing())
        return;
    if (const auto none = GdiPlusNewMatrix(); none != nullptr)
    {
        AppendSurfaceOffset(*none);
        m_pGraphics->Call(GdipSetWorldTransform, none->Get());
    }
}

void CZUVIGraphicsManagerGdiPlus::PrependWorldTransform(const MatrixHolder& matrix)
{
    m_pGraphics->Call(GdipMultiplyWorldTransform, matrix.Get(), Gdiplus::MatrixOrderPrepend);
}

void CZUVIGraphicsManagerGdiPlus::SetRotateTransform(double angle, const CZUVIPoint& centre)
{
    if (!IsDrawing() || angle == 0.)
        return;
    auto matrix = GdiPlusNewMatrix();
    if (matrix == nullptr)
        return;
    CZUVIPoint pivot(centre.x == DBL_MAX ? 0. : centre.x, centre.y == DBL_MAX ? 0. : centre.y);
    if (IsShadowMode())
    {
        pivot.x += GetShadowOffset().x;
        pivot.y += GetShadowOffset().y;
    }
    // Steps prepended in turn run in reverse: to the origin, turn, and back.
    matrix->Call(GdipTranslateMatrix, Gdiplus::REAL(pivot.x), Gdiplus::REAL(pivot.y), Gdiplus::MatrixOrderPrepend);
    matrix->Call(GdipRotateMatrix, Gdiplus::REAL(-angle), Gdiplus::MatrixOrderPrepend);
    matrix->Call(GdipTranslateMatrix, Gdiplus::REAL(-pivot.x), Gdiplus::REAL(-pivot.y), Gdiplus::MatrixOrderPrepend);
    PrependWorldTransform(*matrix);
}

void CZUVIGraphicsManagerGdiPlus::SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre)
{
    if (!IsDrawing())
        return;
    auto matrix = GdiPlusNewMatrix();
    if (matrix == nullptr)
        return;
    const bool aboutCentre = !(centre == CZUVIPoint(-1., -1., 0.));
    if (aboutCentre)
        matrix->Call(GdipTranslateMatrix, Gdiplus::REAL(centre.x), Gdiplus::REAL(centre.y),
                     Gdiplus::MatrixOrderPrepend);
    matrix->Call(GdipScaleMatrix, Gdiplus::REAL(scale.cx), Gdiplus::REAL(scale.cy), Gdiplus::MatrixOrderPrepend);
    if (aboutCentre)
        matrix->Call(GdipTranslateMatrix, Gdiplus::REAL(-centre.x), Gdiplus::REAL(-centre.y),
                     Gdiplus::MatrixOrderPrepend);
    PrependWorldTransform(*matrix);
}

void CZUVIGraphicsManagerGdiPlus::SetTranslateTransform(const CZUVISize& offset)
{
    if (IsDrawing())
        m_pGraphics->Call(GdipTranslateWorldTransform, Gdiplus::REAL(offset.cx), Gdiplus::REAL(offset.cy),
                          Gdiplus::MatrixOrderPrepend);
}

void CZUVIGraphicsManagerGdiPlus::MultiplyTransform(const CZUVITransformMatrix& transform)
{
    if (!IsDrawing() || transform.m_arValues.IsEmpty())
        return;
    const auto value = [&transform](INT_PTR i)
    { return Gdiplus::REAL(i < transform.m_arValues.GetSize() ? transform.m_arValues[i] : 0.); };
    Gdiplus::GpMatrix* matrix = nullptr;
    GdipCreateMatrix2(value(0), value(1), value(2), value(3), value(4), value(5), &matrix);
    if (const auto holder = CZUVIGdiPlusMatrix::Wrap(matrix); holder != nullptr)
        PrependWorldTransform(*holder);
}
