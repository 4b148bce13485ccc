#include "uilib/graphics/managers/ZUVIGdiPlusClipBuffer.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>
#include <vector>

namespace
{
// The buffers open in this thread, innermost last.
std::vector<CZUVIGdiPlusClipBuffer*>& OpenBuffers()
{
    thread_local std::vector<CZUVIGdiPlusClipBuffer*> open;
    return open;
}

// The size of the device-dependent bitmap a memory context shows, empty for a section or none.
CSize DeviceBitmapSize(HDC dc)
{
    const HGDIOBJ bitmap = ::GetObjectType(dc) == OBJ_MEMDC ? ::GetCurrentObject(dc, OBJ_BITMAP) : nullptr;
    DIBSECTION dib{};
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(dib), &dib) != int(sizeof(BITMAP)))
        return CSize();
    return CSize(dib.dsBm.bmWidth, dib.dsBm.bmHeight);
}
}  // namespace

std::unique_ptr<CZUVIGdiPlusClipBuffer> CZUVIGdiPlusClipBuffer::Open(HDC target)
{
    // What a covering buffer drew is on the context before this pass draws there.
    CZUVIGdiPlusClipBuffer* covering = Covering(target);
    if (covering != nullptr)
        covering->Flush();
    const CSize bitmap = DeviceBitmapSize(target);
    CRect area;
    // A mirrored context maps its logical units by the bitmap's width, which the buffer's differs from.
    if (bitmap.cx <= 0 || bitmap.cy <= 0 || ::GetLayout(target) != 0 || ::GetClipBox(target, &area) <= NULLREGION ||
        area.IsRectEmpty())
        return nullptr;
    // Two copies of a clip box that is most of the bitmap cost more than the fills they shorten.
    if (2LL * area.Width() * area.Height() > static_cast<long long>(bitmap.cx) * bitmap.cy)
        return nullptr;
    std::unique_ptr<CZUVIGdiPlusClipBuffer> buffer(new CZUVIGdiPlusClipBuffer(target, area));
    if (buffer->m_pDC == nullptr || !buffer->m_pDC->IsValid() || !buffer->Load())
        return nullptr;
    buffer->m_pCovered = covering;
    OpenBuffers().push_back(buffer.get());
    return buffer;
}

CZUVIGdiPlusClipBuffer::CZUVIGdiPlusClipBuffer(HDC target, const CRect& area) : m_target(target), m_area(area)
{
    if (!m_bitmap.Attach(::CreateCompatibleBitmap(target, area.Width(), area.Height())))
        return;
    m_pDC = std::make_unique<CZUVIBitmapDC>(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()), target);
    // Logical units of the buffer's context are the target's: the area's corner is its origin.
    if (m_pDC->IsValid())
        ::SetWindowOrgEx(m_pDC->Dc(), area.left, area.top, nullptr);
}

CZUVIGdiPlusClipBuffer::~CZUVIGdiPlusClipBuffer()
{
    auto& open = OpenBuffers();
    if (const auto it = std::find(open.begin(), open.end(), this); it != open.end())
    {
        open.erase(it);
        Flush();
        if (m_pCovered != nullptr)
            m_pCovered->Load();
        // A pass ended before one opened inside it: that one has nothing left to give back to.
        for (CZUVIGdiPlusClipBuffer* other : open)
        {
            if (other->m_pCovered == this)
                other->m_pCovered = nullptr;
        }
    }
    m_pDC.reset();
}

void CZUVIGdiPlusClipBuffer::ReloadCovering(HDC target)
{
    if (CZUVIGdiPlusClipBuffer* covering = Covering(target); covering != nullptr)
        covering->Load();
}

CDC& CZUVIGdiPlusClipBuffer::Cdc()
{
    return m_pDC->Cdc();
}

bool CZUVIGdiPlusClipBuffer::Load() const
{
    return ::BitBlt(m_pDC->Dc(), m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_target, m_area.left,
                    m_area.top, SRCCOPY) != FALSE;
}

void CZUVIGdiPlusClipBuffer::Flush() const
{
    ::BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_pDC->Dc(), m_area.left, m_area.top,
             SRCCOPY);
}

CZUVIGdiPlusClipBuffer* CZUVIGdiPlusClipBuffer::Covering(HDC target)
{
    const auto& open = OpenBuffers();
    const auto it = std::find_if(open.rbegin(), open.rend(),
                                 [target](const CZUVIGdiPlusClipBuffer* buffer) { return buffer->m_target == target; });
    return it != open.rend() ? *it : nullptr;
}
