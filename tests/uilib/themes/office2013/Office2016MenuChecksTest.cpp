// A real popup menu under the application's look (Office 2016, "Blue"): a checked item with a plain
// check mark keeps the Visual Studio 2012 box (two grey outlines, no fill), which the Office themes
// replace only for items with an image, submenus and the customize button.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

#include <gtest/gtest.h>

namespace office2016menuchecks
{
class Office2016MenuChecksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        CZUVIVisualManager2016::SetStyle(CZUVIVisualManager2016::Colorful);
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2016));
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 460, 300)));
        // the frame enables and checks the item, as a command handler would
        m_frame.states[101] = {TRUE, 1};
        m_frame.states[102] = {TRUE, 0};
        // the mouse stays off the menu, so that no item is drawn highlighted
        ::SetCursorPos(5, 5);
    }
    void TearDown() override
    {
        while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        editstest::Pump();
        m_frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        CZUVIPopupMenu::SetAnimationKind(m_nSavedAnimation);
    }
    CZUVIPopupMenuBar* OpenCheckedMenu()
    {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuW(hMenu, MF_STRING | MF_CHECKED, 101, L"Checked");
        ::AppendMenuW(hMenu, MF_STRING, 102, L"Plain");
        auto* pMenu = new CZUVIPopupMenu;
        if (!pMenu->Create(&m_frame, 200, 200, hMenu))
            return nullptr;
        editstest::Pump();
        CZUVIPopupMenuBar* pBar = pMenu->GetMenuBar();
        if (pBar != nullptr)
            pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        editstest::Pump();
        return pBar;
    }
    // How many pixels of the item's image column, on the screen, have the colour.
    static int CountInImageColumn(CZUVIPopupMenuBar& bar, int nItem, COLORREF color)
    {
        CRect item;
        bar.GetButtonRect(nItem, item);
        item.right = item.left + bar.GetImageColumnWidth();
        int nCount = 0;
        for (int y = item.top; y < item.bottom; ++y)
            for (int x = item.left; x < item.right; ++x)
                nCount += editstest::ClientPixel(bar, CPoint(x, y)) == color ? 1 : 0;
        return nCount;
    }

    office2016test::ScopedOfficeSettings m_settings;
    int m_nSavedAnimation = CZUVIPopupMenu::GetStoredAnimationKind();
    barstest::CBarsTestFrame m_frame;
};

TEST_F(Office2016MenuChecksTest, APlainCheckMarkKeepsTheTwoGreyOutlinesWithoutAFill)
{
    CZUVIPopupMenuBar* pBar = OpenCheckedMenu();
    ASSERT_NE(pBar, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pBar->IsWindowVisible(); }, 2000));
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2016, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    ASSERT_EQ(pBar->GetButton(0)->m_nStyle & (CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateDisabled),
              CZUVIToolbarButton::StateChecked);

    EXPECT_EQ(CountInImageColumn(*pBar, 0, pTheme->m_clrHighlight), 0) << "no highlight fill behind the check";
    EXPECT_EQ(CountInImageColumn(*pBar, 0, pTheme->m_clrHighlightDn), 0) << "no pressed-colour frame";
    // the box's two outlines, in one of the family's greys for a plain check (dark or light palette)
    int nOutlines = 0;
    for (const COLORREF grey : {RGB(30, 30, 30), RGB(113, 113, 113), RGB(241, 241, 241), RGB(153, 153, 153)})
        nOutlines += CountInImageColumn(*pBar, 0, grey);
    EXPECT_GT(nOutlines, 2 * pBar->GetImageColumnWidth());
}
}  // namespace office2016menuchecks
