#pragma once
// What the gauge tests share: a plain horizontal gauge kind (a bar whose x maps onto scale 0) and a
// host window that records the gauges' notifications, hosted by the visual tests' fixture.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace gaugetest
{
// Scale 0 runs from the left edge to the right edge; the pointer is a 6-pixel wide mark.
class CBarGauge : public CZUVIGaugeImpl
{
    DECLARE_DYNCREATE(CBarGauge)

public:
    explicit CBarGauge(CZUVIVisualContainer* pContainer = nullptr) : CZUVIGaugeImpl(pContainer)
    {
        AdoptScale(new CZUVIGaugeScaleObject);
        AddData(new CZUVIGaugeDataObject);
    }

    CZUVISize GetDefaultSize(CZUVIGraphicsManager*, const CZUVIBaseVisualObject*) override
    {
        return CZUVISize(200., 40.);
    }
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags) override
    {
        if (drawFlags & VISUAL_DRAW_DYNAMIC)
            pGM->FillRectangle(m_rect, m_brBar);
    }
    BOOL ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const override
    {
        if (mustBeInside && !m_rect.PtInRect(pt))
            return FALSE;
        value = GetScaleStart(scale) +
                (pt.x - m_rect.left) / m_rect.Width() * (GetScaleFinish(scale) - GetScaleStart(scale));
        return TRUE;
    }
    int HitTestPointer(const CZUVIPoint& pt, int scale, BOOL& onPointer) const override
    {
        onPointer = std::abs(pt.x - PointerX()) <= 3.;
        return 0;
    }
    double PointerX() const
    {
        const double range = GetScaleFinish() - GetScaleStart();
        return m_rect.left + (GetValue(0) - GetScaleStart()) / range * m_rect.Width();
    }

    CZUVIBrush m_brBar{CZUVIColor(RGB(0, 128, 0))};
};

using visualtest::PixelOf;

// A white picture of what the drawing paints straight through the manager, as a host window's
// paint does.
inline HBITMAP PaintThrough(CZUVIGraphicsManager& gm, const std::function<void()>& draw)
{
    const CSize size(260, 260);
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    ::PatBlt(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, WHITENESS);
    gm.BindDC(&dc, CRect(CPoint(0, 0), size));
    if (gm.BeginDraw())
    {
        draw();
        gm.EndDraw();
    }
    gm.BindDC(nullptr, CRect());
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return hBitmap;
}

inline HBITMAP PaintGaugeThrough(CZUVIGraphicsManager& gm, CZUVIGaugeImpl& gauge)
{
    return PaintThrough(
        gm, [&] { gauge.OnDraw(&gm, CZUVIRect(0., 0., 260., 260.), VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC); });
}

// Each channel within the tolerance of the expected colour's.
inline bool Near(COLORREF actual, COLORREF expected, int tolerance = 40)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

inline double Distance(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One gauge notification as the host received it.
struct Notification
{
    UINT message = 0;
    WPARAM id = 0;
    LPARAM lParam = 0;
    double value = 0.;
    CZUVIPoint point;
};

// The container window's parent: records gauge notifications and, when asked, answers tracking
// ones by replacing the value.
class CGaugeHostWnd : public CWnd
{
public:
    BOOL CreateHost(const CRect& rect)
    {
        return editstest::CreateFrontPopup(*this, L"ZUVIGaugeTestHost", L"Gauge host", rect);
    }

    int Count(UINT message) const
    {
        int n = 0;
        for (const auto& record : received)
            n += record.message == message;
        return n;
    }

    std::vector<Notification> received;
    std::optional<double> replaceValue;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const UINT tracking[] = {RUVO_ON_GAUGE_START_TRACK, RUVO_ON_GAUGE_TRACK, RUVO_ON_GAUGE_FINISH_TRACK};
        for (UINT notification : tracking)
        {
            if (message != notification)
                continue;
            auto* pData = reinterpret_cast<CZUVIGaugeTrackingData*>(lParam);
            received.push_back({message, wParam, lParam, pData->m_dblValue, pData->m_point});
            *pResult = replaceValue.has_value() ? 1 : 0;
            if (replaceValue.has_value())
                pData->m_dblValue = *replaceValue;
            return TRUE;
        }
        for (UINT notification : {RUVO_ON_GAUGE_CANCEL_TRACK, RUVO_ON_GAUGE_CLICK, RUVO_ON_GAUGE_SCROLL_FINISHED})
        {
            if (message != notification)
                continue;
            received.push_back({message, wParam, lParam});
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

using GaugeFixture = visualtest::HostedContainerFixture<CGaugeHostWnd>;

// The host window already shown, large enough for a few gauges side by side.
class GaugeWindowFixture : public GaugeFixture
{
protected:
    void SetUp() override { CreateCtrl(CRect(100, 100, 500, 400)); }
};
}  // namespace gaugetest
