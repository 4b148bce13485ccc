// The items of a toolbar's "Add or Remove Buttons" menu show and hide the toolbar's buttons, and
// add default buttons that are missing, while the menu stays open.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"

namespace customize_menu_button_test
{
using barstest::CBarsTestFrame;
using B = CZUVIToolbarButton;

// A toolbar whose default buttons are the ones it holds when asked.
class CDefaultsToolBar : public CZUVIToolBar
{
public:
    // Opens the reset list's rebuild to the fixture, which has to choose the moment at which the
    // defaults are taken.
    void TakeDefaults() { RebuildResetButtons(); }
};

class CustomizeMenuButton : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 440, 300)));
        ASSERT_TRUE(bar.Create(&frame));
        // Command 0 stands for the separator, so the bar holds 1001, 1002, separator, 1003 at
        // indices 0 to 3.
        for (UINT uiCmd : {1001u, 1002u, 0u, 1003u})
        {
            auto* pButton = new B;
            pButton->m_nID = uiCmd;
            pButton->m_nStyle = uiCmd == 0 ? B::StyleSeparator : 0;
            bar.InsertButton(pButton);
        }
        // Taken while all four buttons are present, so that a button a test removes later still
        // counts as a default and can be added back.
        bar.TakeDefaults();
        // The current toolbar is static state shared by all items, so it is set before a test
        // creates one and cleared in TearDown, before the fixture's bar is gone.
        CZUVICustomizeMenuButton::SetCurrentToolbar(&bar);
        ASSERT_TRUE(menu.Create(&frame, CZUVIToolBar::DefaultBarStyle, 0xE903));
    }

    void TearDown() override
    {
        CZUVICustomizeMenuButton::SetCurrentToolbar(nullptr);
        frame.DestroyWindow();
    }

    // For a button on the bar, nIndex is its present position; for a missing one, it is the
    // position where a click inserts it. The item is put into the menu before SetItem ties it to a
    // button.
    CZUVICustomizeMenuButton* AddItem(int nIndex, BOOL bOnBar)
    {
        auto* pItem = new CZUVICustomizeMenuButton(CZUVICustomizeMenuButton::NoCommand, nullptr, -1, L"item");
        menu.InsertButton(pItem);
        pItem->SetItem(nIndex, bOnBar, nullptr);
        return pItem;
    }

    CBarsTestFrame frame;
    CDefaultsToolBar bar;
    CZUVIPopupMenuBar menu;
};

TEST_F(CustomizeMenuButton, HidingAButtonTakesTheSeparatorAfterItAlong)
{
    bar.RemoveButton(0);  // 1002, separator, 1003
    CZUVICustomizeMenuButton* pItem = AddItem(0, TRUE);
    EXPECT_TRUE(pItem->IsItemChecked());
    EXPECT_TRUE(pItem->OnClickMenuItem());  // the menu stays open
    EXPECT_FALSE(pItem->IsItemChecked());
    EXPECT_FALSE(bar.GetButton(0)->IsVisible());
    // Index 1 is the separator: it goes with 1002, while 1003 at index 2 stays visible.
    EXPECT_FALSE(bar.GetButton(1)->IsVisible());
    EXPECT_TRUE(bar.GetButton(2)->IsVisible());

    EXPECT_TRUE(pItem->OnClickMenuItem());
    EXPECT_TRUE(pItem->IsItemChecked());
    EXPECT_TRUE(bar.GetButton(0)->IsVisible());
    EXPECT_TRUE(bar.GetButton(1)->IsVisible());
}

TEST_F(CustomizeMenuButton, AddingAMissingDefaultButtonMovesTheLaterItemsOn)
{
    bar.RemoveButton(1);  // 1001, separator, 1003
    CZUVICustomizeMenuButton* pFirst = AddItem(0, TRUE);
    CZUVICustomizeMenuButton* pMissing = AddItem(1, FALSE);
    CZUVICustomizeMenuButton* pLast = AddItem(2, TRUE);
    EXPECT_FALSE(pMissing->IsItemChecked());

    EXPECT_TRUE(pMissing->OnClickMenuItem());
    ASSERT_EQ(bar.GetButtonCount(), 4);
    EXPECT_EQ(bar.GetButton(1)->m_nID, 1002u);
    EXPECT_TRUE(pMissing->IsOnBar());
    EXPECT_TRUE(pMissing->IsItemChecked());
    EXPECT_EQ(pFirst->GetItemIndex(), 0);
    // Inserting 1002 at index 1 pushes 1003 from 2 to 3, so the later item's index must follow;
    // the first item lies before the insertion and keeps 0.
    EXPECT_EQ(pLast->GetItemIndex(), 3);

    // The later item still acts on its own button, 1003, and not on the separator.
    EXPECT_TRUE(pLast->OnClickMenuItem());
    EXPECT_FALSE(bar.GetButton(3)->IsVisible());
    EXPECT_TRUE(bar.GetButton(2)->IsVisible());
}

TEST_F(CustomizeMenuButton, LabelsAndDisabledItemsDoNothing)
{
    CZUVICustomizeMenuButton* pLabel = AddItem(0, TRUE);
    pLabel->SetLabelOnly();
    // Set again after the item became a label: even with bOnBar TRUE it shows no check mark, and a
    // click returns TRUE but leaves button 0 visible.
    pLabel->SetItem(0, TRUE, nullptr);
    EXPECT_FALSE(pLabel->IsItemChecked());
    EXPECT_TRUE(pLabel->OnClickMenuItem());
    EXPECT_TRUE(bar.GetButton(0)->IsVisible());
}
}  // namespace customize_menu_button_test
