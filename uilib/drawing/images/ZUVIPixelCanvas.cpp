/*
 * Provides a 32-bit pixel surface for one box of a target device context. The constructor obtains
 * it, CopyFromTarget may fill it, drawing or direct pixel access changes it, and WriteBack or
 * BlendBack puts it on the target. Small surfaces for displays outlive their canvas in a
 * thread-local store and serve a later canvas of the same size; others are deleted with their
 * canvas. A reused surface still holds its old pixels, so Clear or CopyFromTarget must come before
 * anything that relies on the contents.
 */
#include "uilib/drawing/images/ZUVIPixelCanvas.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <cstring>
#include <vector>

namespace
{
struct KeptSurface
{
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
    DWORD* pixels;
    int width;
    int height;
};

// The surfaces of the last few sizes a thread's small canvases took, idle.
class KeptSurfaces
{
public:
    static constexpr int kMaxPixels = 256 * 256;

    KeptSurfaces() = default;
    KeptSurfaces(const KeptSurfaces&) = delete;
    KeptSurfaces& operator=(const KeptSurfaces&) = delete;
    ~KeptSurfaces()
    {
        for (const KeptSurface& surface : m_idle)
            Delete(surface);
    }

    // An idle surface of the size, as its last user left it; a null context when none is kept.
    KeptSurface Take(int width, int height)
    {
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it)
        {
            if (it->width != width || it->height != height)
                continue;
            const KeptSurface surface = *it;
            m_idle.erase(it);
            return surface;
        }
        return KeptSurface{};
    }
    // When as many are kept as may be, the idle surface used longest ago, which the next one given
    // back would push out, for its context to take a bitmap of another size; else a null context.
    KeptSurface TakeOldestOfFull()
    {
        if (m_idle.size() < kKept)
            return KeptSurface{};
        const KeptSurface surface = m_idle.back();
        m_idle.pop_back();
        return surface;
    }
    void Give(const KeptSurface& surface)
    {
        // The surface given back last goes to the front, which leaves the one used longest ago at
        // the back; TakeOldestOfFull relies on that order.
        m_idle.insert(m_idle.begin(), surface);
        if (m_idle.size() > kKept)
        {
            Delete(m_idle.back());
            m_idle.pop_back();
        }
    }
    static void Delete(const KeptSurface& surface)
    {
        SelectObject(surface.dc, surface.previous);
        DeleteObject(surface.bitmap);
        DeleteDC(surface.dc);
    }

private:
    static constexpr size_t kKept = 8;
    std::vector<KeptSurface> m_idle;
};

thread_local KeptSurfaces t_keptSurfaces;

bool IsKeptSize(HDC target, int width, int height)
{
    return width * height <= KeptSurfaces::kMaxPixels && GetDeviceCaps(target, TECHNOLOGY) == DT_RASDISPLAY;
}
}  // namespace

CZUVIPixelCanvas::CZUVIPixelCanvas(HDC target, const RECT& box)
    : m_target(target), m_box(box), m_width(box.right - box.left), m_height(box.bottom - box.top)
{
    if (m_width <= 0 || m_height <= 0)
        return;
    const bool bKept = IsKeptSize(target, m_width, m_height);
    if (bKept)
    {
        const KeptSurface surface = t_keptSurfaces.Take(m_width, m_height);
        m_dc = surface.dc;
        m_bitmap = surface.bitmap;
        m_previous = surface.previous;
        m_pixels = surface.pixels;
        m_bReused = m_dc != nullptr;
    }
    if (m_dc == nullptr)
    {
        // Under Wine a new context costs more than a new bitmap: one that would be pushed out takes it.
        const KeptSurface other = bKept ? t_keptSurfaces.TakeOldestOfFull() : KeptSurface{};
        // A kept context may later serve another target, so it is made compatible with the screen
        // and not with this one.
        m_dc = other.dc != nullptr ? other.dc : CreateCompatibleDC(bKept ? nullptr : target);
        if (m_dc == nullptr)
            return;
        void* bits = nullptr;
        // The negative height asks for a top-down section, so that Row(0) is the top row.
        m_bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{m_width, -m_height}, &bits);
        if (m_bitmap == nullptr || bits == nullptr)
        {
            if (other.dc != nullptr)
            {
                // This deletes the borrowed context too, so m_dc has to be cleared or the
                // destructor would delete it again.
                KeptSurfaces::Delete(other);
                m_dc = nullptr;
            }
            return;
        }
        if (other.dc != nullptr)
        {
            // SelectObject would return the bitmap deleted just below, so the context's original
            // bitmap is carried over from the old surface.
            m_previous = other.previous;
            SelectObject(m_dc, m_bitmap);
            DeleteObject(other.bitmap);
        }
        else
            m_previous = SelectObject(m_dc, m_bitmap);
        m_pixels = static_cast<DWORD*>(bits);
    }
    // Saved after the bitmap is selected, so that RestoreDC in the destructor undoes the user's
    // pens, clipping and modes but keeps the bitmap in place.
    if (bKept && IsValid())
        m_nSavedState = SaveDC(m_dc);
}

CZUVIPixelCanvas::~CZUVIPixelCanvas()
{
    if (m_nSavedState > 0 && RestoreDC(m_dc, m_nSavedState))
    {
        t_keptSurfaces.Give(KeptSurface{m_dc, m_bitmap, m_previous, m_pixels, m_width, m_height});
        return;
    }
    if (m_previous != nullptr)
        SelectObject(m_dc, m_previous);
    if (m_bitmap != nullptr)
        DeleteObject(m_bitmap);
    if (m_dc != nullptr)
        DeleteDC(m_dc);
}

DWORD* CZUVIPixelCanvas::Row(int y)
{
    // Queued GDI output must reach the bits before they are touched; after further GDI drawing,
    // fetch the pointer anew. The row number is not checked.
    GdiFlush();
    return m_pixels + y * m_width;
}

std::span<DWORD> CZUVIPixelCanvas::Pixels()
{
    GdiFlush();
    return {m_pixels, size_t(m_width) * size_t(m_height)};
}

void CZUVIPixelCanvas::Clear()
{
    // A new section starts out zeroed, so only a reused one is wiped. Call this before drawing: on
    // a new surface it leaves what has been drawn.
    if (!IsValid() || !m_bReused)
        return;
    const std::span<DWORD> pixels = Pixels();
    std::memset(pixels.data(), 0, pixels.size_bytes());
}

bool CZUVIPixelCanvas::CopyFromTarget()
{
    if (!IsValid())
        return false;
    BitBlt(m_dc, 0, 0, m_width, m_height, m_target, m_box.left, m_box.top, SRCCOPY);
    return true;
}

void CZUVIPixelCanvas::WriteBack()
{
    if (IsValid())
        BitBlt(m_target, m_box.left, m_box.top, m_width, m_height, m_dc, 0, 0, SRCCOPY);
}

void CZUVIPixelCanvas::BlendBack(BYTE opacity)
{
    if (IsValid())
        ZUVIAlphaBlendOrCopy(m_target, m_box, m_dc, RECT{0, 0, m_width, m_height}, opacity);
}
