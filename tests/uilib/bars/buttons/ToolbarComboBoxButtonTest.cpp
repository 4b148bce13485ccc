// Combo-box buttons: the item model and its archive, and buttons of one command kept in step on two
// real toolbars.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <functional>
#include <memory>
#include <vector>

namespace toolbar_combo_box_button_test
{
using Bytes = std::vector<BYTE>;
constexpr UINT kCommand = 4800;

// WriteObject records the runtime class ahead of the object's data, which is what lets Load create
// the button again through ReadObject.
Bytes StoreObject(const CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        // The archive buffers its writes. Closing it flushes them, so the length taken below
        // covers the whole record.
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    // Writing left the position at the end, where Read would find nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Takes the bytes by value because CMemFile works directly on a writable buffer it does not own;
// the parameter outlives both the file and the archive. ReadObject throws a CArchiveException
// pointer when the record is cut short or names another class. The caller owns the new button.
std::unique_ptr<CZUVIToolbarComboBoxButton> Load(Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<CZUVIToolbarComboBoxButton>(
        static_cast<CZUVIToolbarComboBoxButton*>(ar.ReadObject(RUNTIME_CLASS(CZUVIToolbarComboBoxButton))));
}

// The texts are not in alphabetical order and the data differ from the indexes, so a test can tell
// a sorted insert from an append, and an item's data from its position.
void FillThree(CZUVIToolbarComboBoxButton& combo)
{
    combo.AddItem(L"Fast", 10);
    combo.AddItem(L"Careful", 20);
    combo.AddItem(L"Thorough", 30);
}

TEST(ToolbarComboBoxButton, ItemsStayUniqueAndSelectionStaysInRange)
{
    CZUVIToolbarComboBoxButton combo(kCommand, -1);
    FillThree(combo);
    EXPECT_EQ(combo.AddItem(L"Careful", 99), 2);  // no duplicate; still the last index
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetText(), L"Fast");  // the first item filled the empty text
    // Index 3 is one past the last item. The refusal leaves the selection at -1, which also shows
    // that the first item gave its text without being selected.
    EXPECT_FALSE(combo.SelectItem(3));
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_TRUE(combo.SelectItem(1));
    // Without an index, the data and the text are those of the selected item.
    EXPECT_EQ(combo.GetItemData(), 20u);
    EXPECT_STREQ(combo.GetItemText(), L"Careful");
    // "Balanced" sorts before "Fast", the item at index 0, so it goes in front although the list
    // as a whole is not sorted.
    EXPECT_EQ(combo.AddSortedItem(L"Balanced", 5), 0);
    EXPECT_EQ(combo.FindItem(L"Balanced"), 0);
}

// However a button came by its items, a text already there is refused, another case of it is not,
// and nothing of the items it had before is left to refuse.
TEST(ToolbarComboBoxButton, ItemsTakenAsAWholeRefuseExactlyTheirOwnTexts)
{
    CZUVIToolbarComboBoxButton source(kCommand, -1);
    FillThree(source);
    // Each button holds "Old" before it takes the source's items, so a take that appends, or that
    // leaves the old text remembered, shows up in the counts below.
    const auto overwrite = [](CZUVIToolbarComboBoxButton& combo, auto take)
    {
        combo.AddItem(L"Old", 1);
        take(combo);
    };
    const struct
    {
        const char* name;
        std::function<void(CZUVIToolbarComboBoxButton&)> take;
    } cases[] = {
        {"copied", [&](CZUVIToolbarComboBoxButton& combo) { combo.CopyFrom(source); }},
        {"read from an archive",
         [&](CZUVIToolbarComboBoxButton& combo)
         {
             CMemFile file;
             {
                 CArchive ar(&file, CArchive::store);
                 // Serialize is called directly, with no class record, so the items are read into
                 // an existing button instead of a newly created one.
                 source.Serialize(ar);
             }
             file.SeekToBegin();
             CArchive ar(&file, CArchive::load);
             combo.Serialize(ar);
         }},
    };
    for (const auto& c : cases)
    {
        CZUVIToolbarComboBoxButton combo(kCommand, -1);
        overwrite(combo, c.take);
        ASSERT_EQ(combo.GetCount(), 3) << c.name;
        // Both ways of adding are tried with a text that came with the taken items; neither may
        // raise the count.
        combo.AddItem(L"Careful", 99);
        combo.AddSortedItem(L"Thorough", 99);
        EXPECT_EQ(combo.GetCount(), 3) << c.name;
        // The append gives Fast, Careful, Thorough, careful. The sorted insert then puts "Old"
        // ahead of "Thorough", giving Fast, Careful, Old, Thorough, careful. The data 50 at index
        // 2 belongs to the new "Old", not to the one added with 1.
        combo.AddItem(L"careful", 40);
        combo.AddSortedItem(L"Old", 50);
        EXPECT_EQ(combo.GetCount(), 5) << c.name;
        EXPECT_EQ(combo.FindItem(L"Old"), 2) << c.name;  // before "Thorough"
        EXPECT_EQ(combo.GetItemData(2), 50u) << c.name;
    }
}

// The workspace's saved version decides what the record holds, so each record is stored, loaded
// and stored again under one setting. Comparing the two records also covers fields without a check
// of their own, such as the context menu id.
TEST(ToolbarComboBoxButton, RecordReadsBackByteForByteUnderEveryVersion)
{
    CZUVIWorkspace workspace;
    struct Case
    {
        const char* name;
        int nMajor, nMinor;
        BOOL bPromptKept;
    };
    const Case cases[] = {
        {"no workspace version", -1, -1, FALSE},
        {"before the context menu id", 6, 40, FALSE},
        {"with the context menu id", 6, 41, FALSE},
        {"with the prompt", 21, 0, TRUE},
    };
    // Style, width, selection, menu id and prompt are all set before storing, so that the records
    // have something to lose.
    CZUVIToolbarComboBoxButton combo(kCommand, -1, CBS_DROPDOWN, 120);
    FillThree(combo);
    combo.SelectItem(2);
    combo.SetContextMenuID(700);
    combo.SetPrompt(L"Pick a mode", RGB(1, 2, 3));
    for (const Case& c : cases)
    {
        workspace.m_nSavedVersionMajor = c.nMajor;
        workspace.m_nSavedVersionMinor = c.nMinor;
        const Bytes stored = StoreObject(combo);
        const auto pLoaded = Load(stored);
        ASSERT_NE(pLoaded, nullptr) << c.name;
        EXPECT_EQ(pLoaded->GetCurSel(), 2) << c.name;
        EXPECT_EQ(pLoaded->GetText(), L"Thorough") << c.name;
        EXPECT_EQ(pLoaded->GetItemData(1), 20u) << c.name;
        EXPECT_EQ(pLoaded->GetWidth(), 120) << c.name;
        // Under the older versions the prompt is expected to be lost, so the check is on whether
        // it survived, not on its text alone.
        EXPECT_EQ(pLoaded->GetAuxText() == L"Pick a mode", c.bPromptKept) << c.name;
        EXPECT_EQ(StoreObject(*pLoaded), stored) << c.name;
    }
}

TEST(ToolbarComboBoxButton, DamagedItemDataIsRefused)
{
    CZUVIToolbarComboBoxButton combo(kCommand, -1);
    FillThree(combo);
    Bytes stored = StoreObject(combo);
    stored.resize(stored.size() - 2);  // the last item's data cut short
    // MFC throws a pointer to an exception object that the catcher must delete. It is deleted here
    // and replaced by a plain int, which EXPECT_THROW can match; any other exception, or none,
    // fails the test.
    EXPECT_THROW(
        {
            try
            {
                Load(stored);
            }
            catch (CArchiveException* pException)
            {
                pException->Delete();
                throw 1;
            }
        },
        int);
}

class ToolbarComboBoxButtonHosted : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 340)));
        for (CZUVIToolBar& toolBar : m_toolBars)
            ASSERT_TRUE(toolBar.Create(&m_frame));
        m_frame.states[kCommand] = {TRUE, 0};
    }
    // Runs while the toolbar objects still exist; destroying the frame takes the toolbars' windows
    // with it.
    void TearDown() override { m_frame.DestroyWindow(); }

    // Puts a filled button on the bar and shows it, after which the tests expect its combo window
    // to exist. The caller gets a plain pointer and must not delete it, as the button stays on the
    // bar.
    CZUVIToolbarComboBoxButton* AddCombo(CZUVIToolBar& toolBar, DWORD dwStyle, int nTop)
    {
        auto* pCombo = new CZUVIToolbarComboBoxButton(kCommand, -1, dwStyle, 150);
        FillThree(*pCombo);
        // With nTop 2 the rectangle runs from (4, 2) to (154, 24), as wide as the 150 given to the
        // constructor.
        pCombo->SetRect(CRect(4, nTop, 154, nTop + 22));
        EXPECT_GE(toolBar.InsertButton(pCombo), 0);
        pCombo->OnShow(TRUE);
        return pCombo;
    }

    // Declared before the bars, so it is destroyed after them.
    barstest::CBarsTestFrame m_frame;
    CZUVIToolBar m_toolBars[2];
};

TEST_F(ToolbarComboBoxButtonHosted, ChoosingAnItemSelectsItOnEveryButtonOfTheCommand)
{
    CZUVIToolbarComboBoxButton* pFirst = AddCombo(m_toolBars[0], CBS_DROPDOWNLIST, 2);
    CZUVIToolbarComboBoxButton* pSecond = AddCombo(m_toolBars[1], CBS_DROPDOWNLIST, 2);
    ASSERT_NE(pFirst->GetComboBox(), nullptr);
    ASSERT_EQ(pFirst->GetComboBox()->GetCount(), 3);

    // SetCurSel sends no notification to the parent, so the one that a user's choice would cause
    // is passed to the button by hand.
    pFirst->GetComboBox()->SetCurSel(1);
    EXPECT_TRUE(pFirst->OnControlNotify(CBN_SELENDOK));
    EXPECT_EQ(pFirst->GetText(), L"Careful");
    EXPECT_EQ(pSecond->GetCurSel(), 1);
    // The second button's item model and its combo window are checked separately, since one could
    // change without the other.
    EXPECT_EQ(pSecond->GetComboBox()->GetCurSel(), 1);
    EXPECT_EQ(pSecond->GetText(), L"Careful");
}

TEST_F(ToolbarComboBoxButtonHosted, TypingShowsInTheOtherButtonAndEnterSendsTheCommand)
{
    CZUVIToolbarComboBoxButton* pFirst = AddCombo(m_toolBars[0], CBS_DROPDOWN, 2);
    CZUVIToolbarComboBoxButton* pSecond = AddCombo(m_toolBars[1], CBS_DROPDOWN, 2);
    CEdit* pEdit = pFirst->GetEditCtrl();
    ASSERT_NE(pEdit, nullptr);
    ASSERT_NE(pSecond->GetEditCtrl(), nullptr);
    // Typed input goes to the focused window of the foreground application, so the frame comes
    // forward before the edit takes the focus.
    BringToFront(m_frame.GetSafeHwnd());
    pEdit->SetFocus();
    // Selects all the text, so that typing replaces whatever the items put there.
    pEdit->SetSel(0, -1);
    editstest::Type(L"quick");
    ASSERT_TRUE(PumpUntil([&] { return pFirst->GetText() == L"quick"; }, 3000));
    CString strOther;
    pSecond->GetEditCtrl()->GetWindowText(strOther);
    EXPECT_EQ(strOther, L"quick");
    // Typing alone changes the texts; no command may go out before Enter.
    EXPECT_TRUE(m_frame.commands.empty());

    editstest::Key(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }, 3000));
    // Comparing with a one-element vector also proves that the second button did not send the
    // command again.
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kCommand});
}
}  // namespace toolbar_combo_box_button_test
