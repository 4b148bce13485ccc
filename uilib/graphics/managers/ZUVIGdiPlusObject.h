#pragma once
// The small holders the GDI+ back-end keeps its GDI+ objects in: the object pointer and the last
// failed status of a call made on it. The back-end ignores statuses unless a step depends on them;
// the holder keeps the last failure for a look in the debugger. Holders live on GDI+'s own heap.

#include "uilib/graphics/managers/ZUVIImageScaling.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>
#include <new>
#include <utility>

// Every holder is allocated by GDI+ and freed by it; a null allocation is an ordinary failure.
class CZUVIGdiPlusAllocated
{
public:
    static void* operator new(size_t size, const std::nothrow_t&) noexcept
    {
        return Gdiplus::DllExports::GdipAlloc(size);
    }
    static void operator delete(void* p) noexcept { Gdiplus::DllExports::GdipFree(p); }
    static void operator delete(void* p, const std::nothrow_t&) noexcept { Gdiplus::DllExports::GdipFree(p); }
};

// The one deletion function of each kind of GDI+ object; derived kinds (bitmaps, gradient brushes)
// resolve to their base's.
inline void DeleteGdiPlusObject(Gdiplus::GpGraphics* p)
{
    Gdiplus::DllExports::GdipDeleteGraphics(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpBrush* p)
{
    Gdiplus::DllExports::GdipDeleteBrush(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpPen* p)
{
    Gdiplus::DllExports::GdipDeletePen(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpPath* p)
{
    Gdiplus::DllExports::GdipDeletePath(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpRegion* p)
{
    Gdiplus::DllExports::GdipDeleteRegion(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpMatrix* p)
{
    Gdiplus::DllExports::GdipDeleteMatrix(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpFont* p)
{
    Gdiplus::DllExports::GdipDeleteFont(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpFontFamily* p)
{
    Gdiplus::DllExports::GdipDeleteFontFamily(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpStringFormat* p)
{
    Gdiplus::DllExports::GdipDeleteStringFormat(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpImage* p)
{
    Gdiplus::DllExports::GdipDisposeImage(p);
}
inline void DeleteGdiPlusObject(Gdiplus::GpImageAttributes* p)
{
    Gdiplus::DllExports::GdipDisposeImageAttributes(p);
}

template <class Object>
class CZUVIGdiPlusObject : public CZUVIGdiPlusAllocated
{
public:
    // Takes the object over; null (and the object deleted) when the holder cannot be allocated.
    static std::unique_ptr<CZUVIGdiPlusObject> Wrap(Object* object)
    {
        if (object == nullptr)
            return nullptr;
        std::unique_ptr<CZUVIGdiPlusObject> holder(new (std::nothrow) CZUVIGdiPlusObject(object));
        if (holder == nullptr)
            DeleteGdiPlusObject(object);
        return holder;
    }
    ~CZUVIGdiPlusObject() { DeleteGdiPlusObject(m_object); }
    CZUVIGdiPlusObject(const CZUVIGdiPlusObject&) = delete;
    CZUVIGdiPlusObject& operator=(const CZUVIGdiPlusObject&) = delete;

    Object* Get() const { return m_object; }
    // Calls a flat function with the object (as the kind the function takes) and the arguments.
    template <class Target = Object, class... Params, class... Args>
    Gdiplus::GpStatus Call(Gdiplus::GpStatus(WINGDIPAPI* function)(Target*, Params...), Args&&... args)
    {
        return Record(function(static_cast<Target*>(m_object), std::forward<Args>(args)...));
    }
    Gdiplus::GpStatus Record(Gdiplus::GpStatus status)
    {
        if (status != Gdiplus::Ok)
            m_lastStatus = status;
        return status;
    }
    Gdiplus::GpStatus GetLastStatus() const { return m_lastStatus; }

private:
    explicit CZUVIGdiPlusObject(Object* object) : m_object(object) {}

    Object* m_object;
    Gdiplus::GpStatus m_lastStatus = Gdiplus::Ok;
};

using CZUVIGdiPlusGraphics = CZUVIGdiPlusObject<Gdiplus::GpGraphics>;
using CZUVIGdiPlusBrush = CZUVIGdiPlusObject<Gdiplus::GpBrush>;
using CZUVIGdiPlusPen = CZUVIGdiPlusObject<Gdiplus::GpPen>;
using CZUVIGdiPlusPath = CZUVIGdiPlusObject<Gdiplus::GpPath>;
using CZUVIGdiPlusRegion = CZUVIGdiPlusObject<Gdiplus::GpRegion>;
using CZUVIGdiPlusMatrix = CZUVIGdiPlusObject<Gdiplus::GpMatrix>;
using CZUVIGdiPlusFont = CZUVIGdiPlusObject<Gdiplus::GpFont>;
using CZUVIGdiPlusStringFormat = CZUVIGdiPlusObject<Gdiplus::GpStringFormat>;
using CZUVIGdiPlusBitmap = CZUVIGdiPlusObject<Gdiplus::GpBitmap>;
using CZUVIGdiPlusImageAttributes = CZUVIGdiPlusObject<Gdiplus::GpImageAttributes>;

// A realised geometry: a path, or the region that combining geometries makes.
class CZUVIGdiPlusGeometry : public CZUVIGdiPlusAllocated
{
public:
    std::unique_ptr<CZUVIGdiPlusPath> path;
    std::unique_ptr<CZUVIGdiPlusRegion> region;
    BOOL IsRegion() const { return region != nullptr; }
};

// A realised image: its bitmap and the size it stands for. That is the bitmap's own size, except
// for a large requested size, to which the drawing scales the bitmap: resampling the whole of it
// ahead costs Wine's GDI+ about 0.7 us a pixel (11 s for 4096 x 4096) and keeps up to 64 MB.
class CZUVIGdiPlusImage : public CZUVIGdiPlusAllocated
{
public:
    // Takes the bitmap over; an empty size stands for the bitmap's own. Null (and the bitmap
    // deleted) when the holder cannot be allocated.
    static std::unique_ptr<CZUVIGdiPlusImage> Wrap(std::unique_ptr<CZUVIGdiPlusBitmap> bitmap,
                                                   const CZUVISize& size = CZUVISize())
    {
        if (bitmap == nullptr)
            return nullptr;
        return std::unique_ptr<CZUVIGdiPlusImage>(new (std::nothrow) CZUVIGdiPlusImage(std::move(bitmap), size));
    }
    CZUVIGdiPlusImage(const CZUVIGdiPlusImage&) = delete;
    CZUVIGdiPlusImage& operator=(const CZUVIGdiPlusImage&) = delete;

    Gdiplus::GpBitmap* Get() const { return m_bitmap->Get(); }
    const CZUVISize& GetSize() const { return m_size; }
    const CZUVISize& GetPixelSize() const { return m_pixels; }
    BOOL IsScaled() const { return !(m_size == m_pixels); }
    // The area of the size it stands for, in the bitmap's pixels.
    CZUVIRect PixelArea(const CZUVIRect& area) const { return image_scaling::PixelArea(m_pixels, m_size, area); }

private:
    CZUVIGdiPlusImage(std::unique_ptr<CZUVIGdiPlusBitmap> bitmap, const CZUVISize& size) : m_bitmap(std::move(bitmap))
    {
        UINT width = 0;
        UINT height = 0;
        Gdiplus::DllExports::GdipGetImageWidth(m_bitmap->Get(), &width);
        Gdiplus::DllExports::GdipGetImageHeight(m_bitmap->Get(), &height);
        m_pixels = CZUVISize(width, height);
        m_size = size.IsEmpty() ? m_pixels : size;
    }

    std::unique_ptr<CZUVIGdiPlusBitmap> m_bitmap;
    CZUVISize m_pixels;
    CZUVISize m_size;
};
