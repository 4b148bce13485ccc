// Twenty 200-pixel gauges of one kind drawn into one picture, as a container paints them: the full
// repaint (every static part rebuilt) beside a value change, where the static parts come from each
// gauge's cached picture and only the dynamic layer is drawn. Round gauges, progress rings and
// digital counters. Targets: a value change under 4 ms, so that an animation step (75 ms apart
// with the timer fallback) costs under 10 ms.
//
// GaugesBench [--rounds N]   (default 50)
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/ZUVICircularGaugeImpl.h"
#include "uilib/visual/gauges/ZUVICircularProgressIndicatorImpl.h"
#include "uilib/visual/gauges/ZUVINumericIndicatorImpl.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int kGauges = 20;
constexpr double kSide = 200.;
constexpr int kColumns = 5;

using Gauges = std::vector<std::unique_ptr<CZUVIGaugeImpl>>;

// A gauge kind: how one is made and how its value changes.
struct Kind
{
    const char* name;
    std::function<std::unique_ptr<CZUVIGaugeImpl>()> make;
    std::function<void(CZUVIGaugeImpl&, double)> setValue;
};

const Kind kKinds[] = {
    {"round gauge",
     []
     {
         auto pGauge = std::make_unique<CZUVICircularGaugeImpl>();
         pGauge->AddColoredRange(70., 100., CZUVIBrush(CZUVIColor(RGB(220, 0, 0))), CZUVIBrush());
         return std::unique_ptr<CZUVIGaugeImpl>(std::move(pGauge));
     },
     [](CZUVIGaugeImpl& gauge, double value) { gauge.SetValue(value); }},
    {"progress ring",
     []
     {
         auto pRing = std::make_unique<CZUVICircularProgressIndicatorImpl>();
         CZUVICircularProgressIndicatorColors colors = pRing->GetProgressColors();
         colors.m_brProgressFillNonComplete = CZUVIBrush(CZUVIColor(RGB(225, 225, 225)));
         pRing->SetColors(colors);
         return std::unique_ptr<CZUVIGaugeImpl>(std::move(pRing));
     },
     [](CZUVIGaugeImpl& gauge, double value)
     { static_cast<CZUVICircularProgressIndicatorImpl&>(gauge).SetValue(value); }},
    {"digital counter",
     [] { return std::unique_ptr<CZUVIGaugeImpl>(std::make_unique<CZUVINumericIndicatorImpl>(NUMERIC_STYLE_DIGITAL)); },
     [](CZUVIGaugeImpl& gauge, double value) { gauge.SetValue(value); }},
};

Gauges MakeGauges(const Kind& kind)
{
    Gauges gauges;
    for (int i = 0; i < kGauges; ++i)
    {
        auto pGauge = kind.make();
        const double left = (i % kColumns) * kSide;
        const double top = (i / kColumns) * kSide;
        pGauge->SetRect(CZUVIRect(left, top, left + kSide, top + kSide));
        gauges.push_back(std::move(pGauge));
    }
    return gauges;
}

// One paint of every gauge, as the container's single pass with both layers; its time in ms.
double Paint(CZUVIGraphicsManager& gm, CDC& dc, const CRect& area, Gauges& gauges)
{
    const auto start = std::chrono::steady_clock::now();
    gm.BindDC(&dc, area);
    if (gm.BeginDraw())
    {
        for (auto& pGauge : gauges)
            pGauge->OnDraw(&gm, pGauge->GetRect(), VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
        gm.EndDraw();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Both repaints of one gauge kind with one kind of graphics manager.
void Measure(int kind, const Kind& gaugeKind, int rounds)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind));
    if (pGM == nullptr)
    {
        std::printf("no graphics manager of kind %d\n", kind);
        return;
    }
    const CSize size(int(kColumns * kSide), int((kGauges / kColumns) * kSide));
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect area(CPoint(0, 0), size);
    Gauges gauges = MakeGauges(gaugeKind);
    Paint(*pGM, dc, area, gauges);

    double fullMs = 0.;
    double valueMs = 0.;
    for (int round = 0; round < rounds; ++round)
    {
        for (auto& pGauge : gauges)
            pGauge->SetDirty(TRUE, FALSE);
        fullMs += Paint(*pGM, dc, area, gauges);
        for (int i = 0; i < kGauges; ++i)
            gaugeKind.setValue(*gauges[size_t(i)], double((round * 7 + i * 3) % 100));
        valueMs += Paint(*pGM, dc, area, gauges);
    }
    std::printf("%s, graphics manager kind %d, %d gauges of %.0f px, %d rounds\n", gaugeKind.name, pGM->GetType(),
                kGauges, kSide, rounds);
    std::printf("%-34s %10s %10s\n", "repaint", "ms", "target ms");
    std::printf("%-34s %10.2f %10s\n", "full (static parts rebuilt)", fullMs / rounds, "-");
    std::printf("%-34s %10.2f %10.0f\n", "value change (cached static parts)", valueMs / rounds, 4.);
    std::printf("%-34s %10.2f %10.0f\n", "animation step (one value change)", valueMs / rounds, 10.);
    gauges.clear();
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    int rounds = 50;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::wcscmp(argv[i], L"--rounds") == 0)
            rounds = std::max(1, _wtoi(argv[++i]));
    for (const Kind& gaugeKind : kKinds)
    {
        for (int kind : {CZUVIGraphicsManager::kDefault, CZUVIGraphicsManager::kGDI})
            Measure(kind, gaugeKind, rounds);
    }
    return 0;
}
