// A form page of the backstage shows the ribbon's header picture and its header band: opened by a
// real click, the page continues the bar's picture over its top across the bar's width, under the
// band the page asks for, while the theme shows header pictures; a theme without them, or a
// high-contrast scheme, shows none.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

namespace backstage_header_image_test
{
using namespace appmenutest;

constexpr COLORREF kPictureColor = RGB(0x20, 0xA0, 0x40);
constexpr COLORREF kBandColor = RGB(0xB0, 0x40, 0x90);
constexpr int kBandHeight = 12;
constexpr UINT kCmdInfo = 0x8620;

// A theme that shows header pictures and fills the ribbon's area in a colour of its own.
class HeaderPictureTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(HeaderPictureTheme)
public:
    BOOL IsDialogHeaderImageShown() override { return TRUE; }
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override
    {
        pDC->FillSolidRect(rect, kBandColor);
        return kBandColor;
    }
};
IMPLEMENT_DYNCREATE(HeaderPictureTheme, CZUVIVisualManager)

// A page with a header band.
class CBandedPage : public CZUVIDialog
{
    DECLARE_DYNCREATE(CBandedPage)
public:
    int GetBackstageHeaderHeight() const override { return kBandHeight; }
};
IMPLEMENT_DYNCREATE(CBandedPage, CZUVIDialog)

class BackstageHeaderImageTest : public AppMenuFrameTest
{
protected:
    // Wider than the bar and taller than the way from the bar's top into the page.
    static constexpr int kPictureWidth = 1200;
    static constexpr int kPictureHeight = 600;

    void SetUp() override
    {
        AppMenuFrameTest::SetUp();
        CZUVIToolBarImages& picture = Bar().GetBackgroundImages();
        picture.SetImageSize(SIZE{kPictureWidth, kPictureHeight});
        TestDib strip(kPictureWidth, kPictureHeight);
        strip.Fill(Argb(255, GetRValue(kPictureColor), GetGValue(kPictureColor), GetBValue(kPictureColor)));
        ASSERT_EQ(picture.AddImage(strip.Handle(), TRUE), 0);
        CZUVIRibbonBackstageViewPanel* pPanel = Bar().AddBackstageCategory(L"File", IDB_RIBBON_TEST_SMALL);
        auto* pCommand = new CZUVIRibbonButton(kCmdInfo, L"&Info");
        pCommand->SetInMainPanel(TRUE);
        pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(kPageTemplate, nullptr, RUNTIME_CLASS(CBandedPage)));
        pPanel->Insert(pCommand, 0);
        Relayout();
    }
    void TearDown() override
    {
        AppMenuFrameTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    // Opens the view by a real click on the application button; its shown page, or null.
    CBandedPage* OpenPage()
    {
        ClickApplicationButton();
        if (!PumpUntil([&] { return FindView() != nullptr; }))
            return nullptr;
        auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, FindView()->GetPanel());
        auto* pForm = pPanel != nullptr
                          ? DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                             CZUVIRibbonBackstageViewPanel::PageOf(pPanel->FindByID(kCmdInfo)))
                          : nullptr;
        if (pForm == nullptr ||
            !PumpUntil([&] { return pForm->GetPageWnd() != nullptr && pForm->GetPageWnd()->IsWindowVisible(); }))
            return nullptr;
        PumpFor(100);
        return DYNAMIC_DOWNCAST(CBandedPage, pForm->GetPageWnd());
    }

    // How many sampled pixels of the rows below the band show the picture, and how many were seen.
    std::pair<int, int> PicturePixelsBelowTheBand(CBandedPage& page)
    {
        page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        std::pair<int, int> total;
        for (const int y : {kBandHeight, kBandHeight + 40})
        {
            const auto row = RowPixels(page, y, kPictureColor);
            total.first += row.first;
            total.second += row.second;
        }
        return total;
    }

    // The part of a row of the page's client area that lies under the bar's width: how many of its
    // pixels (every fourth) show the colour, and how many were looked at.
    std::pair<int, int> RowPixels(CBandedPage& page, int y, COLORREF clr)
    {
        CRect rectBar;
        Bar().GetClientRect(rectBar);
        Bar().MapWindowPoints(&page, rectBar);
        CRect rectPage;
        page.GetClientRect(rectPage);
        int nMatching = 0;
        int nSeen = 0;
        for (int x = std::max(rectPage.left, rectBar.left); x < std::min(rectPage.right, rectBar.right); x += 4)
        {
            nMatching += framestest::ColorNear(editstest::ClientPixel(page, CPoint(x, y)), clr, 8) ? 1 : 0;
            ++nSeen;
        }
        return {nMatching, nSeen};
    }
};

TEST_F(BackstageHeaderImageTest, AFormPageShowsTheBarsPictureUnderItsBandWhileTheThemeShowsHeaderPictures)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(HeaderPictureTheme));
    CBandedPage* pPage = OpenPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->IsBackstageHeaderImage());
    pPage->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    const auto band = RowPixels(*pPage, kBandHeight / 2, kBandColor);
    ASSERT_GT(band.second, 50) << "the page lies under the bar";
    EXPECT_EQ(band.first, band.second) << "the band across the page's top";
    const auto picture = PicturePixelsBelowTheBand(*pPage);
    EXPECT_EQ(picture.first, picture.second) << "the picture below the band";
}

TEST_F(BackstageHeaderImageTest, AThemeWithoutHeaderPicturesShowsNoneOnThePage)
{
    CBandedPage* pPage = OpenPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->IsBackstageHeaderImage());
    const auto picture = PicturePixelsBelowTheBand(*pPage);
    ASSERT_GT(picture.second, 100);
    EXPECT_EQ(picture.first, 0);
}

TEST_F(BackstageHeaderImageTest, AHighContrastSchemeHidesThePictureUntilItEnds)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(HeaderPictureTheme));
    CBandedPage* pPage = OpenPage();
    ASSERT_NE(pPage, nullptr);
    const int nOldBlack = ZUVIGlobalData.isHighContrastBlack;
    ZUVIGlobalData.isHighContrastBlack = 1;
    const auto contrast = PicturePixelsBelowTheBand(*pPage);
    ZUVIGlobalData.isHighContrastBlack = nOldBlack;
    ASSERT_GT(contrast.second, 100);
    EXPECT_EQ(contrast.first, 0);
    const auto normal = PicturePixelsBelowTheBand(*pPage);
    EXPECT_EQ(normal.first, normal.second);
}
}  // namespace backstage_header_image_test
