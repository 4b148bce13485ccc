// Status bar panes and progress bars: the pane keeps its template's width and shows a text that
// does not fit as its tooltip, a static pane never lights up, and the progress bar keeps its
// position inside its range and paints it.

#include "platform/mfc/Mfc.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/ribbon/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/ZUVIRibbonStatusBarPane.h"

#include <gtest/gtest.h>

namespace status_bar_test
{
// A white bitmap to paint elements into.
class Canvas
{
public:
    Canvas() : m_screen(::GetDC(nullptr))
    {
        m_dc.CreateCompatibleDC(CDC::FromHandle(m_screen));
        m_bitmap.Attach(::CreateCompatibleBitmap(m_screen, 300, 60));
        m_previous = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 300, 60, RGB(255, 255, 255));
    }
    ~Canvas()
    {
        m_dc.SelectObject(m_previous);
        ::ReleaseDC(nullptr, m_screen);
    }
    CDC& Dc() { return m_dc; }
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }

private:
    HDC m_screen;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST(RibbonProgressBarTest, PositionStaysInsideTheRange)
{
    const std::pair<int, int> cases[] = {{150, 100}, {-5, 0}, {40, 40}, {100, 100}};
    CZUVIRibbonProgressBar bar(1, 200);
    for (const auto& [nAsked, nStored] : cases)
    {
        bar.SetPos(nAsked, FALSE);
        EXPECT_EQ(nStored, bar.GetPos()) << nAsked;
    }
}

TEST(RibbonProgressBarTest, OnTheQuickAccessToolbarItKeepsTheToolbarSize)
{
    Canvas canvas;
    CZUVIRibbonProgressBar bar(1, 300, 10);
    EXPECT_EQ(CSize(300, 10), bar.GetRegularSize(&canvas.Dc()));
    bar.SetQATCopy(TRUE);
    EXPECT_EQ(ZUVIGlobalUtils.ScaleForDpi(CSize(100, 22)), bar.GetRegularSize(&canvas.Dc()));
}

TEST(RibbonProgressBarTest, PaintsItsPositionAsTheFilledPart)
{
    Canvas canvas;
    CZUVIRibbonProgressBar bar(1, 210, 30);
    bar.SetRect(CRect(0, 0, 210, 30));
    bar.SetPos(50, FALSE);
    bar.OnDraw(&canvas.Dc());
    // The bar lies 5 pixels inside the element; its filled half ends at its middle.
    EXPECT_EQ(ZUVIGlobalData.highlightColor, canvas.Pixel(40, 15));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(170, 15));
}

class RibbonStatusBarPaneTest : public ::testing::Test
{
protected:
    CSize MeasuredSize(CZUVIRibbonStatusBarPane& pane)
    {
        CZUVIFontSelector font(m_canvas.Dc(), &ZUVIGlobalData.regularFont);
        pane.OnCalcTextSize(&m_canvas.Dc());
        return pane.GetIntermediateSize(&m_canvas.Dc());
    }

    Canvas m_canvas;
};

TEST_F(RibbonStatusBarPaneTest, TemplateSetsTheWidthAndALongerTextBecomesTheTooltip)
{
    CZUVIRibbonStatusBarPane sample(1, L"Checked 12345 of 12345", TRUE);
    CZUVIRibbonStatusBarPane fits(1, L"Ready", TRUE, nullptr, L"Checked 12345 of 12345");
    EXPECT_EQ(MeasuredSize(sample).cx, MeasuredSize(fits).cx);
    EXPECT_FALSE(fits.IsTextTruncated());
    EXPECT_TRUE(fits.GetToolTipText().IsEmpty());

    CZUVIRibbonStatusBarPane truncated(1, L"Checked 12345 of 12345", TRUE, nullptr, L"Ready");
    EXPECT_LT(MeasuredSize(truncated).cx, MeasuredSize(sample).cx);
    EXPECT_TRUE(truncated.IsTextTruncated());
    EXPECT_STREQ(L"Checked 12345 of 12345", truncated.GetToolTipText());
}

TEST_F(RibbonStatusBarPaneTest, StaticPaneNeverLooksHot)
{
    struct Case
    {
        BOOL bStatic;
        BOOL bFramed;
    };
    for (const Case c : {Case{TRUE, FALSE}, Case{FALSE, TRUE}})
    {
        Canvas canvas;
        CZUVIRibbonStatusBarPane pane(1, L"", c.bStatic);
        pane.SetRect(CRect(10, 10, 110, 40));
        pane.SetHighlighted(TRUE);
        pane.OnFillBackground(&canvas.Dc());
        // A hot pane gets a raised frame one pixel inside its rectangle; its shadow side is dark.
        EXPECT_EQ(c.bFramed, canvas.Pixel(108, 20) != RGB(255, 255, 255)) << "static " << c.bStatic;
        EXPECT_EQ(!c.bStatic, pane.IsTabStop());
    }
}
}  // namespace status_bar_test
