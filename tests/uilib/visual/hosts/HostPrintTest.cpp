// The host window printed: the whole content scaled onto one page with its aspect ratio kept,
// drawn or stretched from a bitmap, with the container and the window's graphics manager given
// back afterwards; and a job on the run's PDF printer.
#include "tests/support/PrintedDocuments.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "platform/mfc/MfcDocView.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"

#include <algorithm>
#include <string>

using visualtest::CBoxObject;

namespace
{
// A white page of a memory DC, the drawing rectangle inside it away from its corner.
class Page
{
public:
    Page()
    {
        m_dc.CreateCompatibleDC(nullptr);
        BITMAPINFO bmi{};
        bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB};
        m_bitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, nullptr, nullptr, 0);
        m_old = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        m_info.m_rectDraw = CRect(20, 30, 20 + 700, 30 + 500);
    }
    ~Page()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_old);
        ::DeleteObject(m_bitmap);
    }
    CDC& Dc() { return m_dc; }
    CPrintInfo& Info() { return m_info; }
    COLORREF Pixel(double x, double y) { return m_dc.GetPixel(int(x), int(y)); }

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

private:
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    CPrintInfo m_info;
};

bool Near(COLORREF actual, COLORREF expected)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= 24 &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= 24 &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= 24;
}
}  // namespace

class HostPrintTest : public visualtest::ContainerFixture
{
protected:
    void SetUp() override
    {
        CreateCtrl(CRect(100, 100, 400, 300));
        new CBoxObject(CZUVIRect(10., 10., 60., 60.), RGB(255, 0, 0), &Container());
        m_far = new CBoxObject(CZUVIRect(400., 20., 500., 80.), RGB(0, 0, 255), &Container());
        Container().EnableScrollBars(TRUE);
        Container().AdjustScrollBars(TRUE);
        editstest::PumpFor(30);
    }

    // The scale the whole content (reaching x = 500, plus 10) takes on the page.
    double ExpectedScale(const CRect& page)
    {
        const CZUVIRect& rect = Container().GetRect();
        const double width = std::max(rect.Width(), Container().GetContentSize().cx + 10.);
        const double height = std::max(rect.Height(), Container().GetContentSize().cy + 10.);
        return std::min(page.Height() / height, page.Width() / width);
    }

    // Both boxes where the scale puts them, white beyond the printed content.
    void ExpectPrintedBoxes(Page& page, double scale)
    {
        const CPoint origin = page.Info().m_rectDraw.TopLeft();
        EXPECT_PRED2(Near, page.Pixel(origin.x + 35 * scale, origin.y + 35 * scale), RGB(255, 0, 0));
        EXPECT_PRED2(Near, page.Pixel(origin.x + 450 * scale, origin.y + 50 * scale), RGB(0, 0, 255));
        EXPECT_PRED2(Near, page.Pixel(origin.x + 200 * scale, origin.y + 100 * scale), RGB(255, 255, 255));
        EXPECT_EQ(page.Pixel(origin.x - 5, origin.y - 5), RGB(255, 255, 255));
        EXPECT_EQ(page.Pixel(origin.x + 520 * scale, origin.y + 10), RGB(255, 255, 255));
    }

    CBoxObject* m_far = nullptr;
};

TEST_F(HostPrintTest, WholeContentFitsThePageAndTheContainerComesBack)
{
    Container().GetScrollBarHorz().SetPos(40.);
    Container().SetScrollOffset(CZUVIPoint(40., 0.));
    const CZUVIRect rect = Container().GetRect();
    const double scale = ExpectedScale(CRect(0, 0, 700, 500));
    ASSERT_GT(scale, 1.);

    Page page;
    ASSERT_TRUE(m_ctrl.DoPrint(&page.Dc(), &page.Info()));
    ExpectPrintedBoxes(page, scale);

    EXPECT_EQ(Container().GetRect(), rect);
    EXPECT_EQ(Container().GetScaleRatio(), CZUVISize(1., 1.));
    EXPECT_EQ(Container().GetScrollOffset(), CZUVIPoint(40., 0.));
    EXPECT_EQ(Container().GetScrollBarHorz().GetPos(), 40.);
    EXPECT_EQ(m_far->GetRect(), CZUVIRect(400., 20., 500., 80.));
    EXPECT_FALSE(Container().IsPrinting());
    EXPECT_TRUE(Container().IsRedrawEnabled());
}

TEST_F(HostPrintTest, PrintSwitchesGiveTheSamePageAndKeepTheManager)
{
    const double scale = ExpectedScale(CRect(0, 0, 700, 500));
    const int kind = m_ctrl.GetGraphicsManager()->GetType();
    // Drawn with GDI for the page, the window's own kind afterwards; then stretched from a bitmap.
    for (const BOOL bAsBitmap : {FALSE, TRUE})
    {
        m_ctrl.SetPrintWithGDI(!bAsBitmap);
        m_ctrl.SetPrintAsBitmap(bAsBitmap);
        Page page;
        ASSERT_TRUE(m_ctrl.DoPrint(&page.Dc(), &page.Info())) << bAsBitmap;
        ExpectPrintedBoxes(page, scale);
        ASSERT_NE(m_ctrl.GetGraphicsManager(), nullptr);
        EXPECT_EQ(m_ctrl.GetGraphicsManager()->GetType(), kind);
    }
}

// Direct2D draws the page the print info gives into a buffer of its own and copies it to the printer.
TEST_F(HostPrintTest, Direct2DPrintsThePageOfThePrintInfo)
{
    m_ctrl.RecreateGraphicsManager(CZUVIGraphicsManager::kD2D);
    if (m_ctrl.GetGraphicsManager() == nullptr || m_ctrl.GetGraphicsManager()->GetType() != CZUVIGraphicsManager::kD2D)
        GTEST_SKIP() << "no Direct2D here";
    Page page;
    page.Dc().m_bPrinting = TRUE;
    page.Dc().FillSolidRect(0, 0, Page::kWidth, Page::kHeight, RGB(128, 128, 128));
    page.Info().m_rectDraw = CRect(0, 0, 700, 500);
    const double scale = ExpectedScale(page.Info().m_rectDraw);
    ASSERT_LT(std::max(Container().GetRect().Height(), Container().GetContentSize().cy + 10.) * scale, 480.);
    ASSERT_TRUE(m_ctrl.DoPrint(&page.Dc(), &page.Info()));
    EXPECT_PRED2(Near, page.Pixel(35 * scale, 35 * scale), RGB(255, 0, 0));
    EXPECT_PRED2(Near, page.Pixel(450 * scale, 50 * scale), RGB(0, 0, 255));
    // The whole drawing rectangle is the manager's page, also below the printed content.
    EXPECT_PRED2(Near, page.Pixel(350, 490), RGB(255, 255, 255));
    EXPECT_EQ(page.Pixel(750, 550), RGB(128, 128, 128));
    EXPECT_EQ(static_cast<CZUVIGraphicsManagerD2D*>(m_ctrl.GetGraphicsManager())->GetPrintInfo(), nullptr);
    EXPECT_EQ(m_ctrl.GetGraphicsManager()->GetType(), CZUVIGraphicsManager::kD2D);
}

TEST_F(HostPrintTest, AnEmptyPageDrawsNothing)
{
    Page page;
    page.Info().m_rectDraw = CRect(20, 30, 20, 30);
    m_ctrl.SetPrintAsBitmap(TRUE);
    EXPECT_FALSE(m_ctrl.DoPrint(&page.Dc(), &page.Info()));
    m_ctrl.SetPrintAsBitmap(FALSE);
    EXPECT_TRUE(m_ctrl.DoPrint(&page.Dc(), &page.Info()));
    EXPECT_EQ(page.Pixel(25, 35), RGB(255, 255, 255));
    EXPECT_EQ(Container().GetScaleRatio(), CZUVISize(1., 1.));
}

// The page goes to the run's PDF printer and arrives as a file in its output folder.
TEST_F(HostPrintTest, APrintedContainerArrivesAtThePrinter)
{
    ASSERT_FALSE(printtest::OutputFolder().empty());

    CDC printer;
    ASSERT_TRUE(printer.Attach(::CreateDCW(nullptr, L"PDF", nullptr, nullptr)));
    printer.m_bPrinting = TRUE;
    DOCINFOW doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = L"DapplinVisualPrint";
    ASSERT_GT(printer.StartDoc(&doc), 0);
    printer.StartPage();
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES));
    EXPECT_TRUE(m_ctrl.DoPrint(&printer, &info));
    printer.EndPage();
    printer.EndDoc();
    printer.DeleteDC();

    EXPECT_TRUE(printtest::WaitForPrintedPdf(L"DapplinVisualPrint"))
        << "no PDF of the container in the printer's output folder";
}
