#include "uilib/core/windows/ZUVIMemDC.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <algorithm>
#include <memory>

BOOL CZUVIMemDC::useMemoryDC = TRUE;
BOOL CZUVIMemDC::useBufferedPaint = TRUE;

namespace
{
CRect ScrolledClientRect(CWnd* pWnd)
{
    CRect rect;
    ::GetClientRect(pWnd->GetSafeHwnd(), &rect);
    rect.right += ::GetScrollPos(pWnd->GetSafeHwnd(), SB_HORZ);
    rect.bottom += ::GetScrollPos(pWnd->GetSafeHwnd(), SB_VERT);
    return rect;
}

// The part of the buffer the target can show: a small invalid area makes a small buffer, which
// the system fills, keeps and copies back at a cost that follows its size. The system's buffer
// takes the target's coordinates whatever its rectangle.
CRect ShownPartOfBuffer(CDC& target, const CRect& rect)
{
    CRect clip;
    if (target.GetClipBox(&clip) == ERROR)
        return rect;
    CRect part;
    return part.IntersectRect(rect, clip) ? part : rect;
}

struct BitmapDeleter
{
    void operator()(HBITMAP bitmap) const { ::DeleteObject(bitmap); }
};

// The bitmap a thread's paints share, grown to the largest area one reached. One buffer at a time
// uses it: a buffer made inside another's paint makes a bitmap of its own.
struct KeptBitmap
{
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter> bitmap;
    CSize size;
    int bitsPixel = 0;
    BOOL bInUse = FALSE;
};
thread_local KeptBitmap t_kept;
}  // namespace

CZUVIMemDC::CZUVIMemDC(CDC& dc, const CRect& rect, BYTE alpha, double scale)
    : m_dc(dc), m_rect(rect), m_alpha(alpha), m_scale(scale > 0 ? scale : 1.0)
{
    CreateBuffer();
}

CZUVIMemDC::CZUVIMemDC(CDC& dc, CWnd* pWnd, BYTE alpha, double scale)
    : CZUVIMemDC(dc, ScrolledClientRect(pWnd), alpha, scale)
{
}

void CZUVIMemDC::CreateBuffer()
{
    const BOOL bScreen = m_scale == 1.0 && !m_dc.IsPrinting();
    if (useBufferedPaint && bScreen && m_alpha != 0 && ZUVIGlobalData.IsBufferedPaintAvailable())
    {
        HDC hBufferDC = nullptr;
        const CRect rectBuffer = ShownPartOfBuffer(m_dc, m_rect);
        m_hBufferedPaint =
            ZUVIGlobalData.pfnBeginBufferedPaint(m_dc.GetSafeHdc(), &rectBuffer, BPBF_TOPDOWNDIB, nullptr, &hBufferDC);
        if (m_hBufferedPaint != nullptr && hBufferDC != nullptr)
        {
            m_memDC.Attach(hBufferDC);
            isValid = 1;
            return;
        }
    }
    if (!useMemoryDC || !m_memDC.CreateCompatibleDC(&m_dc))
        return;
    if (bScreen && UseKeptBitmap())
    {
        isValid = 1;
        return;
    }
    if (m_bitmap.CreateCompatibleBitmap(&m_dc, m_rect.Width(), m_rect.Height()))
    {
        isValid = 1;
        m_pOldBitmap = m_memDC.SelectObject(&m_bitmap);
    }
    else
        m_memDC.DeleteDC();
}

BOOL CZUVIMemDC::UseKeptBitmap()
{
    // The buffer takes the target's coordinates: it reaches from 0,0 to the far corner shown.
    const CRect shown = ShownPartOfBuffer(m_dc, m_rect);
    if (t_kept.bInUse || shown.IsRectEmpty() || shown.left < 0 || shown.top < 0)
        return FALSE;
    const int bitsPixel = m_dc.GetDeviceCaps(BITSPIXEL);
    if (t_kept.bitmap == nullptr || t_kept.bitsPixel != bitsPixel || t_kept.size.cx < shown.right ||
        t_kept.size.cy < shown.bottom)
    {
        const CSize size(std::max(t_kept.size.cx, shown.right), std::max(t_kept.size.cy, shown.bottom));
        t_kept.bitmap.reset(::CreateCompatibleBitmap(m_dc.GetSafeHdc(), size.cx, size.cy));
        t_kept.size = t_kept.bitmap != nullptr ? size : CSize();
        t_kept.bitsPixel = bitsPixel;
        if (t_kept.bitmap == nullptr)
            return FALSE;
    }
    t_kept.bInUse = TRUE;
    m_bKeptBitmap = TRUE;
    m_pOldBitmap = m_memDC.SelectObject(CBitmap::FromHandle(t_kept.bitmap.get()));
    // Black, as a new bitmap is, where the last paint left its picture; drawing beyond the part
    // shown would never reach the target.
    m_memDC.PatBlt(shown.left, shown.top, shown.Width(), shown.Height(), BLACKNESS);
    m_memDC.IntersectClipRect(shown);
    return TRUE;
}

CZUVIMemDC::~CZUVIMemDC()
{
    if (m_hBufferedPaint != nullptr)
    {
        m_memDC.Detach();
        if (m_alpha != 0 && ZUVIGlobalData.pfnBufferedPaintSetAlpha != nullptr)
            ZUVIGlobalData.pfnBufferedPaintSetAlpha(m_hBufferedPaint, nullptr, m_alpha);
        ZUVIGlobalData.pfnEndBufferedPaint(m_hBufferedPaint, TRUE);
    }
    else if (isValid)
    {
        CopyToTarget();
        m_memDC.SelectObject(m_pOldBitmap);
        if (m_bKeptBitmap)
            t_kept.bInUse = FALSE;
    }
}

// The buffer is drawn in the target's coordinates. At scale 1 only the target's clip box is
// copied, so that a small invalid area copies little.
void CZUVIMemDC::CopyToTarget()
{
    if (m_scale == 1.0)
    {
        CRect clip;
        const int region = m_dc.GetClipBox(&clip);
        if (region == NULLREGION)
            return;
        if (region != SIMPLEREGION)
            clip = m_rect;
        m_dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &m_memDC, clip.left, clip.top, SRCCOPY);
        return;
    }
    const int width = int(m_rect.Width() * m_scale + 0.5);
    const int height = int(m_rect.Height() * m_scale + 0.5);
    m_dc.SetStretchBltMode(HALFTONE);
    if (m_scale < 1.0)
    {
        const CRect right(m_rect.left + width, m_rect.top, m_rect.right, m_rect.bottom);
        const CRect below(m_rect.left, m_rect.top + height, m_rect.left + width, m_rect.bottom);
        m_dc.FillRect(right, &ZUVIGlobalData.windowBrush);
        m_dc.FillRect(below, &ZUVIGlobalData.windowBrush);
    }
    m_dc.StretchBlt(m_rect.left, m_rect.top, width, height, &m_memDC, m_rect.left, m_rect.top, m_rect.Width(),
                    m_rect.Height(), SRCCOPY);
}
