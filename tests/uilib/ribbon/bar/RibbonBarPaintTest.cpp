// The ribbon bar paints through the theme: its elements' images show on screen, hidden bodies show
// none, and painting leaves the device context and the process's GDI objects as it found them. The
// picture behind the caption shows while the theme shows header pictures, in the theme's colours
// outside the backstage view.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

namespace ribbon_bar_paint_test
{
using namespace ribbontest;

class RibbonBarPaintTest : public RibbonFrameTest
{
protected:
    CRect ClientRect()
    {
        CRect rect;
        Bar().GetClientRect(rect);
        return rect;
    }
    // Pixels of the large Paste image (purple) in the bar's client area.
    int PastePixels()
    {
        Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        PumpFor(50);
        return editstest::CountWindowPixels(Bar(), ClientRect(), kLargeColors[0]);
    }
};

TEST_F(RibbonBarPaintTest, ActiveCategoryImagesShowOnScreen)
{
    BringToFront(frame.GetSafeHwnd());
    EXPECT_GT(PastePixels(), 100);
    // The small images of Cut and Copy too.
    EXPECT_GT(editstest::CountWindowPixels(Bar(), ClientRect(), kSmallColors[0]), 20);
    // Another category: the Zoom image replaces Paste's.
    ASSERT_TRUE(Bar().SetActiveCategory(frame.View()));
    framestest::Settle(frame);
    EXPECT_EQ(editstest::CountWindowPixels(Bar(), ClientRect(), kLargeColors[0]), 0);
    EXPECT_GT(editstest::CountWindowPixels(Bar(), ClientRect(), kLargeColors[1]), 100);
}

TEST_F(RibbonBarPaintTest, HiddenBodyPaintsNoCategory)
{
    BringToFront(frame.GetSafeHwnd());
    ASSERT_GT(PastePixels(), 0);
    frame.SetWindowPos(nullptr, 0, 0, 290, 400, SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame, 150);
    ASSERT_TRUE(Bar().IsFrameTooSmall());
    EXPECT_EQ(PastePixels(), 0);
}

// Sets one system colour for a test and puts the old one back.
class CSystemColorScope
{
public:
    CSystemColorScope(int nElement, COLORREF clr) : m_nElement(nElement), m_clrOld(::GetSysColor(nElement))
    {
        m_bSet = ::SetSysColors(1, &m_nElement, &clr);
    }
    ~CSystemColorScope()
    {
        if (m_bSet)
            ::SetSysColors(1, &m_nElement, &m_clrOld);
    }
    BOOL IsSet() const { return m_bSet; }

private:
    int m_nElement;
    COLORREF m_clrOld;
    BOOL m_bSet = FALSE;
};

// A system colour change reaches the bar through its frame, gives the library and the theme the new
// colours, and the bar repaints its background in them at once.
TEST_F(RibbonBarPaintTest, SystemColourChangeRepaintsTheBarInTheNewColours)
{
    BringToFront(frame.GetSafeHwnd());
    constexpr COLORREF kFace = RGB(250, 130, 20);
    ASSERT_EQ(editstest::CountWindowPixels(Bar(), ClientRect(), kFace), 0);
    {
        CSystemColorScope face(COLOR_BTNFACE, kFace);
        ASSERT_TRUE(face.IsSet());
        PumpFor(50);
        EXPECT_EQ(ZUVIGlobalData.barFaceColor, kFace);
        EXPECT_GT(editstest::CountWindowPixels(Bar(), ClientRect(), kFace), ClientRect().Width() * 4)
            << "the background, without an invalidation of its own";
        // The images stay as they were.
        EXPECT_GT(editstest::CountWindowPixels(Bar(), ClientRect(), kLargeColors[0]), 100);
    }
    PumpFor(50);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(editstest::CountWindowPixels(Bar(), ClientRect(), kFace), 0);
}

TEST_F(RibbonBarPaintTest, PaintingLeavesTheDeviceContextAndGdiObjects)
{
    CClientDC dcBar(&Bar());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&dcBar));
    CBitmap bitmap;
    const CRect rect = ClientRect();
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dcBar, rect.Width(), rect.Height()));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    Bar().OnDraw(&dc);
    const DWORD dwBefore = GdiObjectCount();
    {
        DcStateCheckAtEnd check(dc.GetSafeHdc());
        for (int i = 0; i < 20; ++i)
            Bar().OnDraw(&dc);
    }
    EXPECT_LE(GdiObjectCount(), dwBefore);
    // What was drawn off screen is the same ribbon: Paste's image is there.
    int nPurple = 0;
    for (int y = 0; y < rect.Height(); y += 2)
        for (int x = 0; x < rect.Width(); x += 2)
            nPurple += framestest::ColorNear(dc.GetPixel(x, y), kLargeColors[0], 8) ? 1 : 0;
    EXPECT_GT(nPurple, 20);
    dc.SelectObject(pOld);
}

constexpr COLORREF kPictureColor = RGB(0x20, 0xA0, 0x40);
constexpr COLORREF kRecoloredColor = RGB(0xC0, 0x30, 0x60);

// A theme that shows header pictures, draws no caption over them, and gives the ribbon a copy of its
// picture in another colour.
class PictureTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(PictureTheme)
public:
    BOOL IsDialogHeaderImageShown() override { return TRUE; }
    void OnDrawRibbonCaption(CDC*, CZUVIRibbonBar*, CRect, CRect) override {}
    void OnRecolorRibbonImages(CZUVIRibbonBar* pRibbonBar, CZUVIToolBarImages* pImages) override
    {
        if (pRibbonBar->GetBackgroundImages().CopyTo(*pImages))
            pImages->MapStripTo3DColors(kPictureColor, kRecoloredColor);
    }
};
IMPLEMENT_DYNCREATE(PictureTheme, CZUVIVisualManager)

class RibbonCaptionPictureTest : public RibbonFrameTest
{
protected:
    static constexpr int kPictureWidth = 200;
    static constexpr int kPictureHeight = 8;

    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        CZUVIToolBarImages& picture = Bar().GetBackgroundImages();
        picture.SetImageSize(SIZE{kPictureWidth, kPictureHeight});
        TestDib strip(kPictureWidth, kPictureHeight);
        strip.Fill(Argb(255, GetRValue(kPictureColor), GetGValue(kPictureColor), GetBValue(kPictureColor)));
        ASSERT_EQ(picture.AddImage(strip.Handle(), TRUE), 0);
    }
    void TearDown() override
    {
        RibbonFrameTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }
    // What the bar paints at the picture's left end, in the top-right corner of its client area, clear
    // of the frame's caption buttons.
    COLORREF PictureColor()
    {
        CRect rect;
        Bar().GetClientRect(rect);
        TestDib canvas(rect.Width(), rect.Height());
        CDC dc;
        dc.Attach(canvas.Dc());
        Bar().OnDraw(&dc);
        dc.Detach();
        const DWORD pixel = canvas.Pixel(rect.Width() - kPictureWidth + 4, kPictureHeight / 2);
        return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
    }
};

TEST_F(RibbonCaptionPictureTest, TheThemesCopyShowsOutsideTheBackstageAndTheBarsOwnInIt)
{
    ASSERT_FALSE(Bar().GetCaptionRect().IsRectEmpty());
    // Switching the theme reaches the bar through its frame.
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(PictureTheme));
    EXPECT_EQ(PictureColor(), kRecoloredColor);
    Bar().SetBackstageMode(TRUE);
    EXPECT_EQ(PictureColor(), kPictureColor);
    Bar().SetBackstageMode(FALSE);

    CZUVIVisualManager::SetDefaultManager(nullptr);
    const COLORREF clrPlain = PictureColor();
    EXPECT_NE(clrPlain, kPictureColor) << "a theme without header pictures shows none";
    EXPECT_NE(clrPlain, kRecoloredColor);
}
// A backstage page with the ribbon's header image, laid over the bar, continues the bar's own
// picture where the bar shows it; a page without it shows none.
TEST_F(RibbonCaptionPictureTest, ABackstagePageWithTheHeaderImageContinuesTheBarsPicture)
{
    constexpr UINT kChildPageTemplate = 9301;
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(PictureTheme));
    CZUVIDialog page;
    page.EnableBackstageMode();
    ASSERT_TRUE(page.Create(kChildPageTemplate, &frame));
    page.EnableVisualManagerStyle(TRUE, FALSE);
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    Bar().MapWindowPoints(&frame, rectBar);
    page.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), 40, SWP_NOZORDER | SWP_NOACTIVATE);
    const auto pictureColor = [&]
    {
        TestDib canvas(rectBar.Width(), 40);
        page.SendMessage(WM_ERASEBKGND, WPARAM(canvas.Dc()));
        const DWORD pixel = canvas.Pixel(rectBar.Width() - kPictureWidth + 4, kPictureHeight / 2);
        return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
    };
    page.SetBackstageHeaderImage(TRUE);
    EXPECT_EQ(pictureColor(), kPictureColor);
    page.SetBackstageHeaderImage(FALSE);
    EXPECT_NE(pictureColor(), kPictureColor);
    page.DestroyWindow();
}
}  // namespace ribbon_bar_paint_test
