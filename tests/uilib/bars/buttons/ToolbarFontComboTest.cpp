// The toolbar font combo button on a real toolbar lists the screen's fonts in its combo window; the
// shared font list lives from its first user to its last; a button read back from its record
// lists the fonts again and selects the font it had.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/FontTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/edits/ZUVIFontComboBox.h"
#include "uilib/controls/edits/ZUVIToolbarFontCombo.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"

#include <memory>
#include <set>

namespace toolbar_font_combo_test
{
constexpr UINT kFontCommand = 4900;

class ToolbarFontComboTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 340)));
        ASSERT_TRUE(m_toolBar.Create(&m_frame));
        m_frame.states[kFontCommand] = {TRUE, 0};
    }
    // The frame's windows go while the toolbar object, a later member, is still alive.
    void TearDown() override { m_frame.DestroyWindow(); }

    barstest::CBarsTestFrame m_frame;
    CZUVIToolBar m_toolBar;
};

}  // namespace toolbar_font_combo_test

using namespace toolbar_font_combo_test;

TEST_F(ToolbarFontComboTest, ListsEveryScreenFontInItsComboWindow)
{
    auto* pButton = new CZUVIToolbarFontCombo(kFontCommand, -1, DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                                              DEFAULT_CHARSET, CBS_DROPDOWN, 180);
    pButton->SetRect(CRect(4, 2, 184, 24));
    ASSERT_GE(m_toolBar.InsertButton(pButton), 0);
    pButton->OnShow(TRUE);

    // The cast gives null unless the button created the font combo box class, so this checks the
    // kind of window as well as its presence.
    auto* pBox = DYNAMIC_DOWNCAST(CZUVIFontComboBox, pButton->GetComboBox());
    ASSERT_NE(pBox, nullptr);
    ASSERT_GT(pButton->GetCount(), 0);
    ASSERT_EQ(pBox->GetCount(), int(pButton->GetCount()));
    std::set<CString> listed;
    for (int i = 0; i < pBox->GetCount(); ++i)
    {
        CString strText;
        pBox->GetLBText(i, strText);
        EXPECT_EQ(strText, pButton->GetItemText(i)) << i;
        // Each item's data in the window is a pointer to the button's own font description, not a
        // copy, so the pointers themselves are compared.
        const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(pBox->GetItemData(i));
        // Fatal on purpose: a pointer that is not the button's must not be dereferenced below.
        ASSERT_EQ(pDesc, pButton->GetFontDesc(i)) << i;
        listed.insert(pDesc->m_strName);
    }
    // Checks one direction only: each screen font must be listed, while further listed names are
    // allowed. A set counts a name at most once, so repeated items would not show here.
    for (const CString& strName : fonttest::ScreenFaceNames())
        EXPECT_EQ(listed.count(strName), 1u) << CStringA(strName).GetString();
}

TEST(ToolbarFontCombo, SharedListLivesFromTheFirstUserToTheLastAndOwnListsStayApart)
{
    // The count is shared by the whole process, so the test compares with its value at the start
    // instead of assuming zero.
    const int nUsersBefore = CZUVIToolbarFontCombo::GetSharedListUsers();
    {
        CZUVIToolbarFontCombo first(kFontCommand, -1);
        CZUVIToolbarFontCombo second(kFontCommand, -1);
        EXPECT_EQ(CZUVIToolbarFontCombo::GetSharedListUsers(), nUsersBefore + 2);
        EXPECT_GT(first.GetCount(), 0);
        EXPECT_EQ(first.GetCount(), second.GetCount());
        // Both show the same descriptions: there is one list.
        EXPECT_EQ(first.GetFontDesc(0), second.GetFontDesc(0));

        // Declared before the button that uses it, so the list outlives that button.
        CZUVIToolbarFontCombo::FontList own;
        CZUVIToolbarFontCombo onOwnList(&own, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, 0);
        // A button given its own list does not count as a user of the shared one: the count stays
        // two above the start.
        EXPECT_EQ(CZUVIToolbarFontCombo::GetSharedListUsers(), nUsersBefore + 2);
        EXPECT_FALSE(own.empty());
        // The type is a set of flags, so the TrueType bit is tested by mask; other bits may be set
        // too.
        for (int i = 0; i < int(onOwnList.GetCount()); ++i)
            EXPECT_NE(onOwnList.GetFontDesc(i)->m_nType & TRUETYPE_FONTTYPE, 0) << i;
    }
    // The block's end has destroyed both users, which must bring the count back.
    EXPECT_EQ(CZUVIToolbarFontCombo::GetSharedListUsers(), nUsersBefore);
}

TEST(ToolbarFontCombo, RecordReadBackListsTheFontsAgainAndSelectsTheSameOne)
{
    CZUVIToolbarFontCombo combo(kFontCommand, -1, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, CBS_DROPDOWN, 160);
    // Selecting index 2 needs at least three fonts on the machine.
    ASSERT_GT(combo.GetCount(), 2);
    ASSERT_TRUE(combo.SelectItem(2, FALSE));
    CMemFile file;
    {
        // The inner block ends the storing archive, whose destructor flushes it, before the file
        // is rewound and read.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&combo);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // ReadObject creates a new button on the heap, and the unique_ptr frees it.
    std::unique_ptr<CZUVIToolbarFontCombo> pLoaded(
        static_cast<CZUVIToolbarFontCombo*>(ar.ReadObject(RUNTIME_CLASS(CZUVIToolbarFontCombo))));
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->GetCount(), combo.GetCount());
    // The index is comparable because both buttons list the same machine's fonts under the same
    // filter. The text is compared as well, since an equal index alone could stand for another
    // font.
    EXPECT_EQ(pLoaded->GetCurSel(), 2);
    EXPECT_STREQ(pLoaded->GetItemText(), combo.GetItemText());
    EXPECT_EQ(pLoaded->GetWidth(), 160);
}
