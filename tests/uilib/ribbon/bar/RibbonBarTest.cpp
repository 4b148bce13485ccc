// The ribbon bar's model and layout in a real frame: categories and context categories, the active
// category, the bar's height, the tab row, squeezed tabs, the frame-too-small rule and a change of
// the bar's layout direction.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

namespace ribbon_bar_test
{
using namespace ribbontest;

class RibbonBarTest : public RibbonFrameTest
{
protected:
    int ChangeNotifications() const
    {
        return int(std::count_if(frame.registeredMessages.begin(), frame.registeredMessages.end(),
                                 [](const auto& entry) { return entry.first == RUVO_ON_CHANGE_RIBBON_CATEGORY; }));
    }
};

TEST_F(RibbonBarTest, FrameTakesTheBarAndTheFirstCategoryIsActive)
{
    EXPECT_EQ(frame.GetRibbonBar(), &Bar());
    EXPECT_EQ(Bar().GetCategoryCount(), 3);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
    EXPECT_TRUE(frame.Home()->IsActive());
    EXPECT_FALSE(frame.View()->IsActive());
    // The context category waits for its context.
    EXPECT_FALSE(frame.Picture()->IsVisible());
    EXPECT_TRUE(frame.Picture()->GetTabRect().IsRectEmpty());
    EXPECT_EQ(Bar().GetVisibleCategoryCount(), 2);
    EXPECT_EQ(Bar().GetCategory(3), nullptr);
    EXPECT_EQ(Bar().GetCategory(-1), nullptr);
    EXPECT_EQ(Bar().GetCategoryIndex(frame.View()), 1);
}

TEST_F(RibbonBarTest, BarHeightIsCaptionTabRowAndCategory)
{
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    ASSERT_GT(Bar().GetCategoryHeight(), 0);
    ASSERT_GT(Bar().GetTabRowHeight(), 0);
    EXPECT_EQ(rectBar.Height(), Bar().GetCaptionHeight() + Bar().GetTabRowHeight() + Bar().GetCategoryHeight());
    EXPECT_EQ(Bar().GetCaptionRect().Height(), Bar().GetCaptionHeight());

    // The tab row sits under the caption; the active category fills the rest.
    const CRect rectTabRow = Bar().GetTabRowRect();
    EXPECT_EQ(rectTabRow.top, Bar().GetCaptionRect().bottom);
    const CRect rectHomeTab = frame.Home()->GetTabRect();
    EXPECT_EQ(rectHomeTab.top, rectTabRow.top);
    EXPECT_EQ(rectHomeTab.bottom, rectTabRow.bottom);
    EXPECT_EQ(frame.View()->GetTabRect().left, rectHomeTab.right);
    const CRect rectCategory = frame.Home()->GetRect();
    EXPECT_EQ(rectCategory.top, rectTabRow.bottom);
    EXPECT_EQ(rectCategory.bottom, rectBar.bottom);
    EXPECT_EQ(rectCategory.Width(), rectBar.Width());
}

TEST_F(RibbonBarTest, FontIsTheLibraryRibbonFontUntilOneIsSet)
{
    EXPECT_EQ(HFONT(Bar().SendMessage(WM_GETFONT)), HFONT(ZUVIGlobalData.regularFont.GetSafeHandle()));
    CFont font;
    font.CreatePointFont(140, L"Tahoma");
    const int nTabRowBefore = Bar().GetTabRowHeight();
    Bar().SendMessage(WM_SETFONT, WPARAM(font.GetSafeHandle()));
    framestest::Settle(frame);
    EXPECT_EQ(HFONT(Bar().SendMessage(WM_GETFONT)), HFONT(font.GetSafeHandle()));
    EXPECT_GT(Bar().GetTabRowHeight(), nTabRowBefore);
    Bar().SendMessage(WM_SETFONT, 0);
}

TEST_F(RibbonBarTest, SetActiveCategoryTellsTheFrame)
{
    ASSERT_TRUE(Bar().SetActiveCategory(frame.View()));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    EXPECT_TRUE(frame.View()->IsActive());
    EXPECT_FALSE(frame.Home()->IsActive());
    EXPECT_EQ(ChangeNotifications(), 1);

    // Again the same: no news for the frame. A hidden category cannot become active.
    EXPECT_TRUE(Bar().SetActiveCategory(frame.View()));
    EXPECT_FALSE(Bar().SetActiveCategory(frame.Picture()));
    EXPECT_FALSE(Bar().SetActiveCategory(nullptr));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    EXPECT_EQ(ChangeNotifications(), 1);
}

TEST_F(RibbonBarTest, ContextCategoriesShowWithTheirCaption)
{
    CZUVIRibbonContextCaption* pCaption = Bar().GetContextCaption(kPictureContext);
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->GetText(), CString(L"Picture Tools"));
    EXPECT_EQ(Bar().GetContextColor(kPictureContext), 1);
    EXPECT_EQ(Bar().GetVisibleContextCount(), 0);

    Bar().ShowContextCategories(kPictureContext, TRUE);
    Bar().RecalcLayout();
    EXPECT_TRUE(frame.Picture()->IsVisible());
    EXPECT_EQ(Bar().GetVisibleContextCount(), 1);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
    const CRect rectTab = frame.Picture()->GetTabRect();
    ASSERT_FALSE(rectTab.IsRectEmpty());
    // The caption stands in the caption strip over its tab.
    const CRect rectCaption = pCaption->GetRect();
    EXPECT_EQ(rectCaption.left, rectTab.left);
    EXPECT_EQ(rectCaption.bottom, Bar().GetCaptionRect().bottom);

    // A second context category of the same id renames and recolours the one caption.
    Bar().AddContextCategory(L"Layout", L"Picture Layout", kPictureContext, 3, IDB_RIBBON_TEST_SMALL,
                             IDB_RIBBON_TEST_LARGE);
    EXPECT_EQ(Bar().GetContextCaption(kPictureContext), pCaption);
    EXPECT_EQ(pCaption->GetText(), CString(L"Picture Layout"));
    EXPECT_EQ(Bar().GetContextColor(kPictureContext), 3);
    EXPECT_EQ(Bar().GetContextCategoryCount(), 2);
}

TEST_F(RibbonBarTest, HidingTheActiveContextActivatesTheFirstShownCategory)
{
    Bar().ShowContextCategories(kPictureContext, TRUE);
    ASSERT_TRUE(Bar().SetActiveCategory(frame.Picture()));
    Bar().ShowContextCategories(kPictureContext, FALSE);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
    EXPECT_FALSE(frame.Picture()->IsActive());
    EXPECT_FALSE(Bar().IsNoCategoryVisible());
}

TEST_F(RibbonBarTest, HidingTheLastShownContextLeavesNoCategory)
{
    ASSERT_TRUE(Bar().RemoveCategory(0));
    ASSERT_TRUE(Bar().RemoveCategory(0));
    EXPECT_EQ(Bar().GetActiveCategory(), nullptr);
    Bar().ShowContextCategories(kPictureContext, TRUE);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Picture());

    Bar().ShowContextCategories(kPictureContext, FALSE);
    EXPECT_EQ(Bar().GetActiveCategory(), nullptr);
    EXPECT_TRUE(Bar().IsNoCategoryVisible());

    // Showing it again gives the bar its category back.
    Bar().ShowContextCategories(kPictureContext, TRUE);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Picture());
    EXPECT_FALSE(Bar().IsNoCategoryVisible());
}

TEST_F(RibbonBarTest, RemovingCategoriesMovesTheActiveOne)
{
    Bar().ShowContextCategories(kPictureContext, TRUE);
    ASSERT_TRUE(Bar().SetActiveCategory(frame.Picture()));
    EXPECT_FALSE(Bar().RemoveCategory(3));
    EXPECT_FALSE(Bar().RemoveCategory(-1));

    // The active last category goes: the category now last takes over.
    ASSERT_TRUE(Bar().RemoveCategory(2));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    // Removing an inactive one leaves the active one alone.
    ASSERT_TRUE(Bar().RemoveCategory(0));
    EXPECT_EQ(Bar().GetActiveCategory(), frame.View());
    ASSERT_TRUE(Bar().RemoveCategory(0));
    EXPECT_EQ(Bar().GetActiveCategory(), nullptr);
    EXPECT_EQ(Bar().GetCategoryCount(), 0);
}

TEST_F(RibbonBarTest, AddCategoryRefusesAClassThatIsNoCategory)
{
    EXPECT_EQ(Bar().AddCategory(L"Wrong", 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CZUVIRibbonButton)),
              nullptr);
    EXPECT_EQ(Bar().GetCategoryCount(), 3);
    // An insert index places the category there; it does not become active.
    CZUVIRibbonCategory* pFirst = Bar().AddCategory(L"&Start", 0, 0, CSize(16, 16), CSize(32, 32), 0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(Bar().GetCategory(0), pFirst);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
}

TEST_F(RibbonBarTest, LookUpsFindElementsOfEveryCategory)
{
    CZUVIBaseRibbonElement* pPaste = Bar().FindByID(kCmdPaste);
    ASSERT_NE(pPaste, nullptr);
    EXPECT_EQ(pPaste->GetText(), CString(L"Paste"));
    // The hidden context category's elements count only when invisible ones are asked for.
    EXPECT_EQ(Bar().FindByID(kCmdCrop), nullptr);
    EXPECT_NE(Bar().FindByID(kCmdCrop, FALSE), nullptr);
    EXPECT_EQ(Bar().FindByID(0x7777, FALSE), nullptr);
    std::vector<CZUVIBaseRibbonElement*> elements;
    Bar().GetElementsByID(kCmdZoom, elements);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->GetText(), CString(L"Zoom"));
}

TEST_F(RibbonBarTest, FindPanelLooksInTheNamedCategoryOrInAny)
{
    // Home's panels and View's first panel share key 1 between the categories.
    CZUVIRibbonPanel* pClipboard = frame.Home()->GetPanel(0);
    CZUVIRibbonPanel* pFont = frame.Home()->GetPanel(1);
    CZUVIRibbonPanel* pZoom = frame.View()->GetPanel(0);
    pClipboard->SetKey(1);
    pFont->SetKey(2);
    pZoom->SetKey(1);
    const int nHome = frame.Home()->GetKey();
    const int nView = frame.View()->GetKey();
    const struct
    {
        const char* name;
        int nCategory;
        int nPanel;
        CZUVIRibbonPanel* pExpected;
    } cases[] = {
        {"any category: the first in order", -1, 1, pClipboard},
        {"the named category's own", nView, 1, pZoom},
        {"a later panel of a category", nHome, 2, pFont},
        {"a key the category lacks", nView, 2, nullptr},
        {"an unknown category", 0x7777, 1, nullptr},
        {"an unknown panel key", -1, 9, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bar().FindPanel(c.nCategory, c.nPanel), c.pExpected) << c.name;
}

TEST_F(RibbonBarTest, PanelElementsAreHostedByTheBar)
{
    // Elements added to a panel know only their category; their window is still the bar, or their
    // drop-downs (a gallery opened from code) would have nowhere to open from.
    CZUVIBaseRibbonElement* pCut = Bar().FindByID(kCmdCut);
    ASSERT_NE(pCut, nullptr);
    EXPECT_EQ(pCut->GetAccHostWnd(), &Bar());
    EXPECT_EQ(pCut->GetParentWnd(), &Bar());
}

TEST_F(RibbonBarTest, TheRibbonDrawsTheCaptionInsteadOfTheSystem)
{
    // With or without composition, the platform draws no caption above the ribbon's own: either the
    // frame loses its caption style, or on glass the caption is client area.
    framestest::Settle(frame, 50);
    CRect rectWindow, rectClient;
    frame.GetWindowRect(rectWindow);
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    // only the border stays above the client area, never a caption's height
    EXPECT_LT(rectClient.top - rectWindow.top, ::GetSystemMetrics(SM_CYCAPTION));
    EXPECT_GT(Bar().GetCaptionHeight(), 0);
    CRect rectBar;
    Bar().GetWindowRect(rectBar);
    EXPECT_EQ(rectBar.top, rectClient.top) << "the ribbon's caption is the frame's top";
}

TEST_F(RibbonBarTest, TabsAreCutToTheirShareWhenTheRowIsTooNarrow)
{
    Bar().AddCategory(L"A rather long category name", 0, 0);
    Bar().AddCategory(L"Another long category name", 0, 0);
    frame.SetWindowPos(nullptr, 0, 0, 420, 400, SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame);
    ASSERT_GT(Bar().GetTabSqueezePercent(), 0);
    EXPECT_LT(Bar().GetTabSqueezePercent(), 100);
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    // No tab passes the row; the cut tabs are as wide as each other.
    const CRect rectLast = Bar().GetCategory(4)->GetTabRect();
    EXPECT_LE(rectLast.right, rectBar.right);
    EXPECT_EQ(Bar().GetCategory(3)->GetTabRect().Width(), rectLast.Width());

    frame.SetWindowPos(nullptr, 0, 0, 1000, 400, SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame);
    EXPECT_EQ(Bar().GetTabSqueezePercent(), 0);
}

TEST_F(RibbonBarTest, FrameTooSmallHidesTheBody)
{
    struct Case
    {
        int cx, cy;
        bool bTooSmall;
    };
    const Case cases[] = {{300, 250, false}, {299, 400, true}, {400, 249, true}, {640, 420, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
        frame.SetWindowPos(nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER);
        framestest::Settle(frame);
        EXPECT_EQ(Bar().IsFrameTooSmall() != FALSE, c.bTooSmall);
        EXPECT_EQ(frame.Home()->GetRect().IsRectEmpty() != FALSE, c.bTooSmall);
        EXPECT_EQ(frame.Home()->GetTabRect().IsRectEmpty() != FALSE, c.bTooSmall);
    }
}

// A 16 x 16 picture, red on its left half and white on its right.
HBITMAP HalfRedBitmap()
{
    CWindowDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 16, 16);
    HGDIOBJ hOld = dc.SelectObject(hBitmap);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    dc.FillSolidRect(0, 0, 8, 16, RGB(255, 0, 0));
    dc.SelectObject(hOld);
    return hBitmap;
}

// The left and the right pixel of the middle row of a store's first image.
std::pair<COLORREF, COLORREF> LeftAndRight(CZUVIToolBarImages& images)
{
    CWindowDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), images.GetImageWell());
    const std::pair<COLORREF, COLORREF> pixels(dc.GetPixel(2, 8), dc.GetPixel(13, 8));
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return pixels;
}

// Turned to right-to-left layout, the bar sets the library's mirroring flag and mirrors its
// galleries' images; turned back, the images are as they were.
TEST_F(RibbonBarTest, ChangingTheBarsLayoutDirectionMirrorsItsGalleriesImages)
{
    auto* pGallery = new CZUVIRibbonPaletteButton(kCmdBold + 0x10, L"Gallery", -1, -1);
    CZUVIToolBarImages& images = pGallery->GetImages();
    images.SetImageSize(CSize(16, 16));
    HBITMAP hBitmap = HalfRedBitmap();
    ASSERT_EQ(images.AddImage(hBitmap), 0);
    ::DeleteObject(hBitmap);
    frame.Home()->GetPanel(0)->Add(pGallery);
    Bar().RecalcAll(TRUE);
    framestest::Settle(frame, 100);
    const auto [clrLeft, clrRight] = LeftAndRight(images);
    ASSERT_NE(clrLeft, clrRight);

    Bar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_TRUE(ZUVIGlobalData.isRtlLayout);
    EXPECT_EQ(LeftAndRight(images), std::make_pair(clrRight, clrLeft));

    Bar().ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_FALSE(ZUVIGlobalData.isRtlLayout);
    EXPECT_EQ(LeftAndRight(images), std::make_pair(clrLeft, clrRight));
}
}  // namespace ribbon_bar_test
