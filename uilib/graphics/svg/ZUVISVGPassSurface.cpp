#include "uilib/graphics/svg/ZUVISVGPassSurface.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace
{
struct KeptSurface
{
    HBITMAP bitmap;
    void* pBits;
    SIZE size;
    int bytesPerPixel;
};

// The idle pass surfaces, the last used first. One store for all threads: a store of each thread's
// own, in MinGW's emulated thread storage, broke the heap as a thread that had rendered ended.
class KeptSurfaces
{
public:
    // Larger renders are rare and their drawing outweighs the surface.
    static constexpr LONGLONG kMaxPixels = 256 * 256;

    KeptSurfaces() = default;
    KeptSurfaces(const KeptSurfaces&) = delete;
    KeptSurfaces& operator=(const KeptSurfaces&) = delete;
    ~KeptSurfaces()
    {
        for (const KeptSurface& surface : m_idle)
            ::DeleteObject(surface.bitmap);
    }

    // An idle surface of the size, its pixels as its last pass left them; a null bitmap when none.
    KeptSurface Take(SIZE size, int bytesPerPixel)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it)
        {
            if (it->size.cx != size.cx || it->size.cy != size.cy || it->bytesPerPixel != bytesPerPixel)
                continue;
            const KeptSurface surface = *it;
            m_idle.erase(it);
            return surface;
        }
        return KeptSurface{};
    }
    void Give(const KeptSurface& surface)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_idle.insert(m_idle.begin(), surface);
        if (m_idle.size() > kKept)
        {
            ::DeleteObject(m_idle.back().bitmap);
            m_idle.pop_back();
        }
    }

private:
    // A colour and an alpha pass for each of a few sizes.
    static constexpr size_t kKept = 6;
    std::mutex m_mutex;
    std::vector<KeptSurface> m_idle;
};

KeptSurfaces s_keptSurfaces;

BOOL IsKeptSize(SIZE size)
{
    return LONGLONG(size.cx) * LONGLONG(size.cy) <= KeptSurfaces::kMaxPixels;
}
}  // namespace

CZUVISVGPassSurface::CZUVISVGPassSurface(SIZE size, int bytesPerPixel) : m_size(size), m_bytesPerPixel(bytesPerPixel)
{
    if (IsKeptSize(size))
    {
        const KeptSurface kept = s_keptSurfaces.Take(size, bytesPerPixel);
        if (kept.bitmap != nullptr)
        {
            m_bitmap = kept.bitmap;
            m_pBits = kept.pBits;
            // A new section starts all zero: rows padded to whole DWORDs.
            ::GdiFlush();
            const size_t stride = (size_t(size.cx) * size_t(bytesPerPixel) + 3) & ~size_t(3);
            std::memset(m_pBits, 0, stride * size_t(size.cy));
            return;
        }
    }
    m_bitmap = bytesPerPixel == 4 ? CZUVIDrawManager::CreateBitmap32(size, &m_pBits)
                                  : CZUVIDrawManager::CreateBitmap24(size, &m_pBits);
    if (m_bitmap != nullptr && m_pBits == nullptr)
    {
        ::DeleteObject(m_bitmap);
        m_bitmap = nullptr;
    }
}

CZUVISVGPassSurface::~CZUVISVGPassSurface()
{
    if (m_bitmap == nullptr)
        return;
    if (IsKeptSize(m_size))
        s_keptSurfaces.Give(KeptSurface{m_bitmap, m_pBits, m_size, m_bytesPerPixel});
    else
        ::DeleteObject(m_bitmap);
}

HBITMAP CZUVISVGPassSurface::Release()
{
    const HBITMAP bitmap = m_bitmap;
    m_bitmap = nullptr;
    m_pBits = nullptr;
    return bitmap;
}
