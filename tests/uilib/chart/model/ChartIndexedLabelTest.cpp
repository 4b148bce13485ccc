// Labels of an axis whose indexed slots are centred (candlesticks at a fixed interval width): the
// labels wider than the slots are thinned, so that none covers the next.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace indexedlabeltest
{
class CLabelChart : public charttest::CMeasuredChart
{
public:
    void OnDrawAxisLabel(CZUVIGraphicsManager*, double value, const CString&, CZUVIChartAxis* pAxis,
                         const CZUVIRect& rect, const CZUVIRect&, const CZUVIRect&) override
    {
        if (pAxis->GetAxisId() == 2)
            m_labels.push_back({value, rect});
    }
    struct Label
    {
        double value;
        CZUVIRect rect;
    };
    std::vector<Label> m_labels;
};

// At 12 pixels a day the two-digit day labels (16 pixels with their padding) need every other
// slot; the one-pixel-per-value length of the scale is the slot width, not the slot plus the
// half slot that centres the candles.
TEST(ChartIndexedLabels, CentredSlotsThinLabelsWiderThanASlot)
{
    CLabelChart chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
    auto* pStock = new CZUVIChartStockSeries(&chart, 0);
    chart.AddSeries(pStock);
    pStock->m_nIntervalWidth = 12;
    pStock->SetRelatedAxis(chart.GetChartAxis(2), 0);
    for (int day = 0; day < 20; ++day)
        pStock->AddStockPoint(20., 22., 19., 21.);
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    chart.RecalcLayout(pGM.get());
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    ASSERT_TRUE(x.IsFixedIntervalMode());
    ASSERT_GT(x.GetIndexedSlotShift(), 0.);
    const double slot = x.PointFromValue(1., TRUE) - x.PointFromValue(0., TRUE);
    EXPECT_DOUBLE_EQ(slot, x.GetValueExtent(1.));
    ASSERT_GT(x.GetLabelSize().cx, slot);

    x.OnDrawAxisLabels(pGM.get(), chart.GetPlotAreaRect());
    ASSERT_GE(chart.m_labels.size(), 5u);
    for (size_t i = 1; i < chart.m_labels.size(); ++i)
    {
        SCOPED_TRACE(chart.m_labels[i].value);
        EXPECT_LE(chart.m_labels[i - 1].rect.right, chart.m_labels[i].rect.left) << "labels apart";
    }
}
}  // namespace indexedlabeltest
