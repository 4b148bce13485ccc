#pragma once

#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

// A 32-bit picture to paint into, bound to a graphics manager for the length of one paint.
class BenchCanvas
{
public:
    explicit BenchCanvas(CSize size) : m_size(size), m_hBitmap(CZUVIDrawManager::CreateBitmap32(size, nullptr))
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
    }
    ~BenchCanvas()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    BenchCanvas(const BenchCanvas&) = delete;
    BenchCanvas& operator=(const BenchCanvas&) = delete;

    // A clip, where given, cuts the context for the pass, as the host window's paint cuts it.
    template <class Draw>
    void Paint(CZUVIGraphicsManager& gm, Draw draw, const CRect& clip = CRect())
    {
        CZUVIClipSelector cut(m_dc);
        if (!clip.IsRectEmpty())
            cut.Intersect(clip);
        gm.BindDC(&m_dc, CRect(CPoint(0, 0), m_size));
        if (gm.BeginDraw())
        {
            draw();
            gm.EndDraw();
        }
        gm.BindDC(nullptr, CRect());
    }

private:
    CSize m_size;
    HBITMAP m_hBitmap;
    CDC m_dc;
    HGDIOBJ m_hOld = nullptr;
};
