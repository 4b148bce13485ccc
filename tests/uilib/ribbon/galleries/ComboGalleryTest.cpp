// The combo gallery control: items with and without descriptions, clearing, and a control without
// items that opens nothing.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/ribbon/galleries/ZUVIRibbonComboGalleryCtrl.h"

#include <gtest/gtest.h>

namespace combo_gallery_test
{
// Covers a combo gallery control, first as a bare object that only collects items and then as a
// subclassed button in a dialog. Added texts are split into a title and a description, and the
// tests read the outcome from the icons of the gallery inside the control. The dialog tests add
// selection, clearing and a click on the emptied control.
constexpr UINT kComboId = 1201;

// The pointers are borrowed from the gallery; fetch them again after items are added or cleared.
std::vector<CZUVIRibbonPaletteIcon*> Items(CZUVIRibbonComboGalleryCtrl& combo)
{
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    combo.GetGallery().GetItemIcons(icons);
    return icons;
}

TEST(ComboGallery, OneDescriptionGivesEveryItemASecondLine)
{
    CZUVIRibbonComboGalleryCtrl combo;
    EXPECT_EQ(0, combo.AddItem(L"Letter", 0));
    EXPECT_FALSE(combo.HasDescriptions());
    // The line break separates title and description. From this item on the control has
    // descriptions, and the items without one, including "Letter" added earlier, get a single
    // space so that every item has a second line.
    EXPECT_EQ(1, combo.AddItem(L"A4\n210 x 297 mm", 1));
    EXPECT_EQ(2, combo.AddItem(L"Legal", 2));
    EXPECT_TRUE(combo.HasDescriptions());
    const std::vector<CZUVIRibbonPaletteIcon*> items = Items(combo);
    ASSERT_EQ(3u, items.size());
    const wchar_t* titles[] = {L"Letter", L"A4", L"Legal"};
    const wchar_t* descriptions[] = {L" ", L"210 x 297 mm", L" "};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(CString(titles[i]), items[i]->GetText());
        // The qualified name bypasses any override in the icon class and reads the description
        // stored in the base element.
        EXPECT_EQ(CString(descriptions[i]), items[i]->CZUVIBaseRibbonElement::GetDescription());
        EXPECT_EQ(i, items[i]->GetImageIndex());
    }
    EXPECT_EQ(3, combo.GetGallery().GetCount());
}

class ComboGalleryInDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 100);
        builder.Item(L"BUTTON", L"", kComboId, BS_PUSHBUTTON | BS_OWNERDRAW | WS_TABSTOP, 10, 10, 120, 20);
        ASSERT_TRUE(m_dialog.CreateIndirect(builder.Get()));
        // Subclassing attaches the control to the button the dialog template has already created,
        // so the dialog must exist first.
        ASSERT_TRUE(m_combo.SubclassDlgItem(kComboId, &m_dialog));
        m_dialog.ShowWindow(SW_SHOW);
        PumpFor(50);
    }
    // Destroying the dialog takes the button's window with it while m_combo is still alive to see
    // it go.
    void TearDown() override { m_dialog.DestroyWindow(); }

    CDialog m_dialog;
    CZUVIRibbonComboGalleryCtrl m_combo;
};

TEST_F(ComboGalleryInDialog, ClearEmptiesSelectionAndSubItemsAndAnEmptyControlOpensNothing)
{
    m_combo.AddItem(L"Letter", 0);
    m_combo.AddItem(L"A4\n210 x 297 mm", 1);
    m_combo.AddSubItem(0x8901, L"More sizes...");
    // The 0 returned here is not the chosen index, which is 1 as the next check shows.
    EXPECT_EQ(0, m_combo.SelectItem(1));
    EXPECT_EQ(1, m_combo.GetGallery().GetSelectedItem());
    EXPECT_EQ(UINT(kComboId), m_combo.GetGallery().GetItemID()) << "the control's id reports the choice";

    m_combo.Clear();
    EXPECT_EQ(-1, m_combo.GetGallery().GetSelectedItem());
    EXPECT_EQ(0, m_combo.GetGallery().GetSubItemCount());
    EXPECT_EQ(0, m_combo.GetGallery().GetCount());
    EXPECT_FALSE(m_combo.HasDescriptions());

    // The click is sent straight to the control, so neither the cursor nor the foreground window
    // matters. Pumping afterwards gives a posted opening the chance to show itself before the
    // checks.
    m_combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    m_combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    PumpFor(50);
    EXPECT_EQ(nullptr, m_combo.GetGallery().GetPopupMenu());
    EXPECT_EQ(nullptr, CZUVIPopupMenu::GetCurrentMenu());
}
}  // namespace combo_gallery_test
