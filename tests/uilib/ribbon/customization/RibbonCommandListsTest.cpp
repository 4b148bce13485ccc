// What the ribbon tells others about its commands: the list of every command id (optionally only
// the hidden ones, optionally with the print-preview category's), and the images it lends to classic
// menu items of the same commands.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <algorithm>

namespace ribbon_command_lists_test
{
using namespace ribbontest;

constexpr UINT kCmdHiddenFind = 0x8501;
constexpr UINT kCmdPreviewPrint = 0x8502;

BOOL Has(const std::vector<UINT>& ids, UINT nID)
{
    return std::find(ids.begin(), ids.end(), nID) != ids.end();
}

class RibbonCommandListsTest : public RibbonFrameTest
{
};

TEST_F(RibbonCommandListsTest, ItemIdsCoverTheCategoriesTheirHiddenElementsAndTheTabRow)
{
    frame.Home()->AddHidden(new CZUVIRibbonButton(kCmdHiddenFind, L"Find"));
    Bar().AddToTabs(new CZUVIRibbonButton(kCmdTabRow, L"Help"));
    CZUVIRibbonCategory* pPreview = Bar().AddCategory(L"Preview", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
    pPreview->SetPrintPreview(TRUE);
    pPreview->AddPanel(L"Print", nullptr)->Add(new CZUVIRibbonButton(kCmdPreviewPrint, L"Print"));
    const std::vector<UINT> previewIds = {kCmdPreviewPrint};

    std::vector<UINT> ids;
    Bar().GetItemIDsList(ids);
    for (UINT nID : {kCmdPaste, kCmdCut, kCmdZoom, kCmdCrop, kCmdHiddenFind, kCmdTabRow})
        EXPECT_TRUE(Has(ids, nID)) << nID;
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), kCmdPaste)) << "each id once";
    EXPECT_FALSE(Has(ids, previewIds.front())) << "print preview only when all categories are asked for";

    Bar().GetItemIDsList(ids, FALSE, TRUE);
    EXPECT_TRUE(Has(ids, previewIds.front()));

    Bar().GetItemIDsList(ids, TRUE);
    EXPECT_TRUE(Has(ids, kCmdHiddenFind));
    EXPECT_FALSE(Has(ids, kCmdPaste)) << "panel elements are not hidden ones";
    EXPECT_FALSE(Has(ids, kCmdTabRow));
}

TEST_F(RibbonCommandListsTest, AMenuItemOfARibbonCommandShowsTheRibbonImage)
{
    CZUVIBaseRibbonElement* pCut = Bar().FindByID(kCmdCut);
    ASSERT_NE(nullptr, pCut);
    const CSize sizeSmall = pCut->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    ASSERT_GT(sizeSmall.cx, 0);

    CZUVIToolbarButton item(kCmdCut, -1, L"Cut");
    EXPECT_EQ(sizeSmall, Bar().GetMenuImageSize(&item));
    CZUVIToolbarButton ownImage(kCmdCut, 3, L"Cut");
    EXPECT_EQ(CSize(0, 0), Bar().GetMenuImageSize(&ownImage)) << "a button with its own image keeps it";
    CZUVIToolbarButton stranger(0x7777, -1, L"Other");
    EXPECT_EQ(CSize(0, 0), Bar().GetMenuImageSize(&stranger));

    // Cut's small image is the strip's first, red; drawn disabled it is not.
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 40, 20);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 20, RGB(255, 255, 255));
    const CRect rectEnabled(CPoint(0, 0), sizeSmall);
    const CRect rectDisabled(CPoint(20, 0), sizeSmall);
    EXPECT_EQ(pCut, Bar().DrawMenuImage(&dc, &item, CZUVIBaseRibbonElement::RibbonImageSmall, rectEnabled));
    item.m_nStyle |= CZUVIToolbarButton::StateDisabled;
    EXPECT_EQ(pCut, Bar().DrawMenuImage(&dc, &item, CZUVIBaseRibbonElement::RibbonImageSmall, rectDisabled));
    const COLORREF clrEnabled = dc.GetPixel(rectEnabled.CenterPoint());
    const COLORREF clrDisabled = dc.GetPixel(rectDisabled.CenterPoint());
    dc.SelectObject(pOld);
    EXPECT_TRUE(framestest::ColorNear(clrEnabled, kSmallColors[0], 24));
    EXPECT_FALSE(framestest::ColorNear(clrDisabled, kSmallColors[0], 24));
    EXPECT_FALSE(pCut->IsDisabled()) << "the element's own state comes back";
    EXPECT_EQ(nullptr, Bar().DrawMenuImage(&dc, &stranger, CZUVIBaseRibbonElement::RibbonImageSmall, rectEnabled));
}

// A classic menu opened in the ribbon's frame: an item of a ribbon command without an image of its
// own shows the ribbon's image, an item of another command none. A ribbon popup lends the same
// images to the classic menus opened from it.
TEST_F(RibbonCommandListsTest, AClassicMenuInTheFrameShowsTheRibbonImagesOfItsCommands)
{
    const int nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    // A disabled item gets the image greyed: Copy is enabled, Other has no handler. Copy has no
    // toolbar image (an image of a toolbar button of the same command would come first).
    frame.states[kCmdCopy] = CommandState{TRUE, 0};
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, kCmdCopy, L"Copy");
    ::AppendMenuW(hMenu, MF_STRING, 0x7777, L"Other");
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(pMenu->Create(&frame, rectFrame.left + 60, rectFrame.top + 200, hMenu, FALSE, TRUE));
    const HWND hMenuWnd = pMenu->GetSafeHwnd();
    PumpFor(100);
    pMenu->GetMenuBar()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    pMenu->GetMenuBar()->RedrawWindow();
    std::vector<CPoint> points;
    for (int i = 0; i < pMenu->GetItemCount(); ++i)
    {
        auto* pItem = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pMenu->GetItemAt(i));
        ASSERT_NE(pItem, nullptr);
        ASSERT_LT(pItem->GetActiveImage(), 0);
        CPoint ptImage = pItem->GetImageRect().CenterPoint();
        pMenu->GetMenuBar()->ClientToScreen(&ptImage);
        points.push_back(ptImage);
    }
    ASSERT_EQ(points.size(), 2u);
    // The screen shows the menu once the display has caught up with its painting.
    PumpUntil([&] { return framestest::ColorNear(framestest::ScreenPixel(points[0]), kSmallColors[1], 24); }, 2000);
    std::vector<COLORREF> images;
    for (const CPoint& point : points)
        images.push_back(framestest::ScreenPixel(point));
    pMenu->SendMessage(WM_CLOSE);
    PumpUntil([&] { return !::IsWindow(hMenuWnd); });
    CZUVIPopupMenu::SetAnimationKind(nSavedKind);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(framestest::ColorNear(images[0], kSmallColors[1], 24)) << std::hex << images[0];
    EXPECT_FALSE(framestest::ColorNear(images[1], kSmallColors[1], 24)) << std::hex << images[1];

    CZUVIRibbonPanelMenu ribbonMenu(&Bar());
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 16, 16);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    CZUVIToolbarButton cut(kCmdCut, -1, L"Cut");
    CZUVIToolbarButton stranger(0x7777, -1, L"Other");
    EXPECT_TRUE(ribbonMenu.DrawMenuItemImage(&dc, &cut, CRect(0, 0, 16, 16)));
    EXPECT_FALSE(ribbonMenu.DrawMenuItemImage(&dc, &stranger, CRect(0, 0, 16, 16)));
    const COLORREF clrDrawn = dc.GetPixel(8, 8);
    dc.SelectObject(pOld);
    EXPECT_TRUE(framestest::ColorNear(clrDrawn, kSmallColors[0], 24));
}
}  // namespace ribbon_command_lists_test
