// Twenty 200-pixel gauges of one kind on a container, painted through the clip as the host window
// paints them: the full repaint (every static part rebuilt) beside one gauge's value change, which
// repaints its rectangle, and every gauge's value change, which repaints the whole picture. The
// static parts come from the container's cached picture or, without it, from each gauge's own;
// only the dynamic layers are drawn again. Round gauges, progress rings and digital counters.
// Targets: a value change under 4 ms, so that an animation step (75 ms apart with the timer
// fallback) costs under 10 ms. With --layers it shows, for the default graphics manager, what each
// dynamic layer of a kind adds to one value change: the layers are taken away one after another.
//
// GaugesBench [--rounds N] [--layers]   (default 50 rounds)
#include "bench/BenchContainerPaint.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"
#include "uilib/visual/gauges/circular/ZUVICircularProgressIndicatorImpl.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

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

// A gauge kind: how one is made and how its value changes.
struct Kind
{
    const char* name;
    std::function<CZUVIGaugeImpl*()> make;
    std::function<void(CZUVIGaugeImpl&, double)> setValue;
};

const Kind kKinds[] = {
    {"round gauge",
     []
     {
         auto* pGauge = new CZUVICircularGaugeImpl;
         pGauge->AddColoredRange(70., 100., CZUVIBrush(CZUVIColor(RGB(220, 0, 0))), CZUVIBrush());
         return pGauge;
     },
     [](CZUVIGaugeImpl& gauge, double value) { gauge.SetValue(value); }},
    {"progress ring",
     []
     {
         auto* pRing = new CZUVICircularProgressIndicatorImpl;
         CZUVICircularProgressIndicatorColors colors = pRing->GetProgressColors();
         colors.m_brProgressFillNonComplete = CZUVIBrush(CZUVIColor(RGB(225, 225, 225)));
         pRing->SetColors(colors);
         return pRing;
     },
     [](CZUVIGaugeImpl& gauge, double value)
     { static_cast<CZUVICircularProgressIndicatorImpl&>(gauge).SetValue(value); }},
    {"digital counter", [] { return new CZUVINumericIndicatorImpl(NUMERIC_STYLE_DIGITAL); },
     [](CZUVIGaugeImpl& gauge, double value) { gauge.SetValue(value); }},
};

// What a layer of a kind is; Remove takes it away from one gauge.
struct Layer
{
    const char* name;
    std::function<void(CZUVIGaugeImpl&)> remove;
};

void EmptyNeedles(CZUVIGaugeImpl& gauge)
{
    auto& round = static_cast<CZUVICircularGaugeImpl&>(gauge);
    CZUVICircularGaugeColors colors = round.GetColors();
    colors.m_brPointer.Empty();
    colors.m_brPointerOutline.Empty();
    round.SetColors(colors);
}

void EmptyProgress(CZUVIGaugeImpl& gauge)
{
    auto& ring = static_cast<CZUVICircularProgressIndicatorImpl&>(gauge);
    CZUVICircularProgressIndicatorColors colors = ring.GetProgressColors();
    for (CZUVIBrush* pBrush : {&colors.m_brProgressFill, &colors.m_brProgressOutline,
                               &colors.m_brProgressFillNonComplete, &colors.m_brProgressOutlineNonComplete})
        pBrush->Empty();
    ring.SetColors(colors);
}

void EmptyDigits(CZUVIGaugeImpl& gauge)
{
    auto& counter = static_cast<CZUVINumericIndicatorImpl&>(gauge);
    CZUVINumericIndicatorColors colors = counter.GetColors();
    for (CZUVIBrush* pBrush : {&colors.m_brDigit, &colors.m_brDecimal, &colors.m_brSign, &colors.m_brDot})
        pBrush->Empty();
    counter.SetColors(colors);
}

// The dynamic layers of each kind, in the order they are taken away.
const std::vector<Layer> kLayers[] = {
    {{"cap", [](CZUVIGaugeImpl& g) { static_cast<CZUVICircularGaugeImpl&>(g).SetCapSize(0.); }},
     {"needle", EmptyNeedles}},
    {{"value text and label",
      [](CZUVIGaugeImpl& g)
      {
          auto& ring = static_cast<CZUVICircularProgressIndicatorImpl&>(g);
          CZUVICircularProgressIndicatorOptions options = ring.GetOptions();
          options.m_strValueFormat.Empty();
          ring.SetOptions(options);
      }},
     {"cap", [](CZUVIGaugeImpl& g) { static_cast<CZUVICircularGaugeImpl&>(g).SetCapSize(0.); }},
     {"ring", EmptyProgress}},
    {{"digits", EmptyDigits}},
};

// Twenty gauges of a kind laid out in a grid on the container, each through prepare.
std::vector<CZUVIGaugeImpl*> AddGauges(CZUVIVisualContainer& container, const Kind& gaugeKind,
                                       const std::function<void(CZUVIGaugeImpl&)>& prepare)
{
    std::vector<CZUVIGaugeImpl*> gauges;
    for (int i = 0; i < kGauges; ++i)
    {
        CZUVIGaugeImpl* pGauge = gaugeKind.make();
        const double left = (i % kColumns) * kSide;
        const double top = (i / kColumns) * kSide;
        pGauge->SetRect(CZUVIRect(left, top, left + kSide, top + kSide));
        prepare(*pGauge);
        container.Add(pGauge);
        gauges.push_back(pGauge);
    }
    return gauges;
}

// Twenty gauges of a kind on a container with its cached picture; the mean time of one gauge's
// value change after each gauge went through prepare.
double OneChangeMs(CZUVIGraphicsManager& gm, const Kind& gaugeKind, const std::function<void(CZUVIGaugeImpl&)>& prepare,
                   int rounds)
{
    const CSize size(int(kColumns * kSide), int((kGauges / kColumns) * kSide));
    BenchCanvas canvas(size);
    const CZUVIRect whole(0., 0., size.cx, size.cy);
    CZUVIVisualContainer container;
    container.SetRect(whole, FALSE);
    container.SetCacheImage(TRUE);
    container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
    const std::vector<CZUVIGaugeImpl*> gauges = AddGauges(container, gaugeKind, prepare);
    PaintContainer(canvas, gm, container, whole);
    double ms = 0.;
    for (int round = 0; round < rounds; ++round)
    {
        CZUVIGaugeImpl& changed = *gauges[size_t(round % kGauges)];
        gaugeKind.setValue(changed, double((round * 7 + 3) % 100));
        ms += PaintContainer(canvas, gm, container, changed.GetRect());
    }
    return ms / rounds;
}

// One value change with every layer, then with the layers taken away one by one: what each costs.
void MeasureLayers(const Kind& gaugeKind, const std::vector<Layer>& layers, int rounds)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kDefault));
    if (pGM == nullptr)
        return;
    std::printf("\n%s, graphics manager kind %d, one gauge's value change, %d rounds\n", gaugeKind.name, pGM->GetType(),
                rounds);
    std::printf("%-46s %10s %10s\n", "layers drawn", "ms", "layer ms");
    std::vector<const Layer*> removed;
    auto prepare = [&removed](CZUVIGaugeImpl& gauge)
    {
        for (const Layer* pLayer : removed)
            pLayer->remove(gauge);
    };
    double previous = OneChangeMs(*pGM, gaugeKind, prepare, rounds);
    std::printf("%-46s %10.2f %10s\n", "all", previous, "-");
    for (const Layer& layer : layers)
    {
        removed.push_back(&layer);
        const double now = OneChangeMs(*pGM, gaugeKind, prepare, rounds);
        std::printf("without %-38s %10.2f %10.2f\n", layer.name, now, previous - now);
        previous = now;
    }
}

// The repaints of one gauge kind on a container with one kind of graphics manager, with the
// container's cached picture or, without it, each gauge's own.
void Measure(int kind, const Kind& gaugeKind, BOOL bContainerCache, int rounds)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind));
    if (pGM == nullptr)
    {
        std::printf("no graphics manager of kind %d\n", kind);
        return;
    }
    const CSize size(int(kColumns * kSide), int((kGauges / kColumns) * kSide));
    BenchCanvas canvas(size);
    const CZUVIRect whole(0., 0., size.cx, size.cy);
    {
        CZUVIVisualContainer container;
        container.SetRect(whole, FALSE);
        container.SetCacheImage(bContainerCache);
        container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
        const std::vector<CZUVIGaugeImpl*> gauges = AddGauges(container, gaugeKind, [](CZUVIGaugeImpl&) {});
        PaintContainer(canvas, *pGM, container, whole);

        double fullMs = 0.;
        double oneMs = 0.;
        double allMs = 0.;
        for (int round = 0; round < rounds; ++round)
        {
            container.SetDirtyAll(TRUE);
            fullMs += PaintContainer(canvas, *pGM, container, whole);
            CZUVIGaugeImpl& changed = *gauges[size_t(round % kGauges)];
            gaugeKind.setValue(changed, double((round * 7 + 3) % 100));
            oneMs += PaintContainer(canvas, *pGM, container, changed.GetRect());
            for (int i = 0; i < kGauges; ++i)
                gaugeKind.setValue(*gauges[size_t(i)], double((round * 7 + i * 3) % 100));
            allMs += PaintContainer(canvas, *pGM, container, whole);
        }
        std::printf("\n%s, graphics manager kind %d, %d gauges of %.0f px, %s, %d rounds\n", gaugeKind.name,
                    pGM->GetType(), kGauges, kSide,
                    bContainerCache ? "the container's cached picture" : "each gauge's cached picture", rounds);
        std::printf("%-46s %10s %10s\n", "repaint", "ms", "target ms");
        std::printf("%-46s %10.2f %10s\n", "full (static parts rebuilt)", fullMs / rounds, "-");
        std::printf("%-46s %10.2f %10.0f\n", "one gauge's value changed (its rectangle)", oneMs / rounds, 4.);
        std::printf("%-46s %10.2f %10s\n", "every gauge's value changed (whole picture)", allMs / rounds, "-");
        std::printf("%-46s %10.2f %10.0f\n", "  the same per gauge", allMs / rounds / kGauges, 4.);
    }
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    int rounds = 50;
    bool layers = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--layers") == 0)
            layers = true;
    }
    if (layers)
    {
        for (size_t i = 0; i < std::size(kKinds); ++i)
            MeasureLayers(kKinds[i], kLayers[i], rounds);
        return 0;
    }
    for (const Kind& gaugeKind : kKinds)
    {
        for (int kind : {CZUVIGraphicsManager::kDefault, CZUVIGraphicsManager::kGDI})
        {
            for (BOOL bContainerCache : {TRUE, FALSE})
                Measure(kind, gaugeKind, bContainerCache, rounds);
        }
    }
    return 0;
}
