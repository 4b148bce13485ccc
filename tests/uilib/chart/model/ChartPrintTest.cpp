// A chart drawn into the run's 300-dpi PDF printer: a titled chart of bars placed in page fractions,
// the printer DC left as found, and the document arriving in the printer's output folder.
// ChartPrintedPage then reads the page's pixels (see check_printed_chart.py, which knows the places).
#include "tests/support/PrintedDocuments.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
constexpr wchar_t kPrinter[] = L"PDF";
constexpr wchar_t kDocumentName[] = L"DapplinChartPrint";

// The chart covers a half of the page's width from a quarter in, and from a quarter to a half down.
constexpr double kChartLeft = 0.25, kChartTop = 0.25, kChartRight = 0.75, kChartBottom = 0.5;
// Where the checker looks for the tallest bar's red and for the title's dark text.
constexpr double kBarSampleX = 0.5, kBarSampleY = 0.45;
constexpr double kTitleBandBottom = 0.31;

// Page fractions to the printable area's device pixels and back.
class PageGeometry
{
public:
    explicit PageGeometry(HDC dc)
        : m_width(GetDeviceCaps(dc, PHYSICALWIDTH)), m_height(GetDeviceCaps(dc, PHYSICALHEIGHT)),
          m_offsetX(GetDeviceCaps(dc, PHYSICALOFFSETX)), m_offsetY(GetDeviceCaps(dc, PHYSICALOFFSETY))
    {
    }
    double X(double fraction) const { return fraction * m_width - m_offsetX; }
    double Y(double fraction) const { return fraction * m_height - m_offsetY; }
    double FractionY(double y) const { return (y + m_offsetY) / m_height; }

private:
    double m_width, m_height, m_offsetX, m_offsetY;
};
}  // namespace

TEST(ChartPrint, ATitledBarChartPrintsToThePdfPrinter)
{
    ASSERT_FALSE(printtest::OutputFolder().empty()) << "the test run names the printer's output folder";
    CDC printer;
    ASSERT_TRUE(printer.Attach(CreateDCW(L"WINSPOOL", kPrinter, nullptr, nullptr)));
    printer.m_bPrinting = TRUE;
    const PageGeometry page(printer.GetSafeHdc());

    CZUVIChartVisualObject chart;
    chart.m_strTitle = _T("Printed sales");
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
    chart.SetRect(CZUVIRect(page.X(kChartLeft), page.Y(kChartTop), page.X(kChartRight), page.Y(kChartBottom)));
    CZUVIChartSeries* pBars = chart.CreateSeries(8, 1);
    chart.AddSeries(pBars);
    pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    for (const double value : {4., 8., 6.})
        pBars->AddDataPoint(value);

    const HGDIOBJ pen = printer.GetCurrentPen()->GetSafeHandle();
    const HGDIOBJ brush = printer.GetCurrentBrush()->GetSafeHandle();
    const HGDIOBJ font = printer.GetCurrentFont()->GetSafeHandle();
    DOCINFOW document{sizeof document, kDocumentName, nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(printer.GetSafeHdc(), &document), 0);
    ASSERT_GT(StartPage(printer.GetSafeHdc()), 0);
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
        pGM->BindDC(&printer, CRect(0, 0, printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES)));
        ASSERT_TRUE(pGM->BeginDraw());
        chart.OnDraw(pGM.get(), chart.GetRect(), 1);
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
    }
    EXPECT_EQ(pen, printer.GetCurrentPen()->GetSafeHandle());
    EXPECT_EQ(brush, printer.GetCurrentBrush()->GetSafeHandle());
    EXPECT_EQ(font, printer.GetCurrentFont()->GetSafeHandle());
    ASSERT_GT(EndPage(printer.GetSafeHdc()), 0);
    ASSERT_GT(EndDoc(printer.GetSafeHdc()), 0);
    printer.DeleteDC();

    // What the checker samples must hold for the chart as laid out on the page.
    const CZUVIRect bar = pBars->GetDataPointScreenRect(1);
    EXPECT_TRUE(bar.PtInRect(CZUVIPoint(page.X(kBarSampleX), page.Y(kBarSampleY))))
        << "the tallest bar covers the sampled point: " << bar.left << "," << bar.top << " " << bar.right << ","
        << bar.bottom;
    const CZUVIRect title = chart.GetTitleRect();
    EXPECT_FALSE(title.IsRectEmpty());
    EXPECT_GE(page.FractionY(title.top), kChartTop);
    EXPECT_LE(page.FractionY(title.bottom), kTitleBandBottom);
    EXPECT_LT(page.FractionY(bar.top), kBarSampleY - 0.05) << "the bar stands well above the sample";
    EXPECT_TRUE(printtest::WaitForPrintedPdf(kDocumentName)) << "no PDF of the chart in the printer's output folder";
}
