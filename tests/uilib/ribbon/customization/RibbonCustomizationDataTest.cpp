// A ribbon's customization data through its description text: what is written is read back into
// the same places, copies are deep, and damaged text leaves the data empty.

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ribbon_customization_data_test
{
// Reads customization text into the data object and checks hidden items, positions, names and
// custom records by key, without a ribbon or a window. One stored text with a value for nearly
// each kind of record serves as the common start, and one helper checks that its content is intact
// after reading, writing and copying. Panels go by a joined key, with the panel's own key in the
// high 16 bits and the category's in the low 16. The remaining tests change positions and commands
// and check how the neighbours move.
constexpr LPCTSTR kStored =
    L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION><VERSION_STAMP>12</VERSION_STAMP></HEADER>"
    L"<DATA_CATEGORY><HIDDEN><ITEM>4</ITEM></HIDDEN>"
    L"<INDEX><ITEM><KEY_MAP>77</KEY_MAP><VALUE>3</VALUE></ITEM></INDEX>"
    L"<NAMES><ITEM><KEY_MAP>78</KEY_MAP><VALUE>Gone &amp; renamed</VALUE></ITEM></NAMES>"
    L"<CUSTOM><CATEGORY><KEY>9</KEY><TEXT>Mine</TEXT><CONTEXT>5</CONTEXT><PANELS>"
    L"<PANEL><KEY>2</KEY><TEXT>Own</TEXT><ELEMENTS>"
    L"<ELEMENT><ID>300</ID><TEXT>Second</TEXT></ELEMENT><ELEMENT><ID>200</ID><IMAGE>6</IMAGE></ELEMENT>"
    L"</ELEMENTS></PANEL></PANELS></CATEGORY></CUSTOM></DATA_CATEGORY>"
    L"<DATA_PANEL><HIDDEN><ITEM>196610</ITEM></HIDDEN>"
    L"<INDEX><ITEM><KEY_MAP>196611</KEY_MAP><VALUE>9999</VALUE></ITEM></INDEX>"
    L"<CUSTOM><ITEM><KEY_MAP>262146</KEY_MAP><PANEL><KEY>4</KEY><ORIGINAL>196610</ORIGINAL><ELEMENTS>"
    L"<ELEMENT><ID>100</ID></ELEMENT></ELEMENTS></PANEL></ITEM></CUSTOM></DATA_PANEL>"
    L"</ZUVI_RIBBON_CUSTOMIZATION>";

// The joined keys in the text split by 65536: 196610 is panel 3 of category 2, 196611 is panel 3
// of category 3, and 262146 is panel 4 of category 2. A failed ASSERT ends only this helper, so
// the calling test goes on.
void ExpectStoredContent(const CZUVIRibbonCustomizationData& data)
{
    EXPECT_EQ(12, data.GetVersionStamp());
    ASSERT_EQ(1, int(data.GetHiddenCategories().GetSize()));
    EXPECT_EQ(4, data.GetHiddenCategories()[0]);
    EXPECT_EQ(3, data.GetCategoryPositionByKey(77));
    CString strName;
    EXPECT_TRUE(data.GetCategoryNameByKey(78, strName));
    EXPECT_EQ(CString(L"Gone & renamed"), strName);
    ASSERT_EQ(1, int(data.GetCustomCategories().GetSize()));
    const CZUVIRibbonCustomCategory* pCategory = data.GetCustomCategories()[0];
    // Category 9 has no entry in the NAMES list. Its name comes from its custom record through the
    // same call that serves standard tabs.
    EXPECT_TRUE(data.GetCategoryNameByKey(9, strName));
    EXPECT_EQ(CString(L"Mine"), strName);
    EXPECT_EQ(5u, pCategory->m_uiContextID);
    ASSERT_EQ(1, int(pCategory->m_arPanels.GetSize()));
    const auto& elements = pCategory->m_arPanels[0]->m_arElements;
    ASSERT_EQ(2, int(elements.GetSize()));
    EXPECT_EQ(300u, elements[0]->m_uiID);
    EXPECT_EQ(CString(L"Second"), elements[0]->m_strName);
    // The element has no IMAGE tag, and -1 stands for no image of its own.
    EXPECT_EQ(-1, elements[0]->m_nCustomIcon);
    EXPECT_EQ(200u, elements[1]->m_uiID);
    EXPECT_EQ(6, elements[1]->m_nCustomIcon);
    ASSERT_EQ(1, int(data.GetHiddenPanels().GetSize()));
    EXPECT_EQ(CZUVIRibbonCustomizationData::MakePanelKey(3, 2), data.GetHiddenPanels()[0]);
    // The reserved position 9999 is read as it stands, though this panel is not in the hidden
    // list.
    EXPECT_EQ(CZUVIRibbonCustomizationData::HiddenPanelPosition, data.GetPanelPositionByKey(196611));
    // A copy of a standard panel keeps no elements of its own.
    const CZUVIRibbonCustomPanel* pCopy = data.GetCustomPanelByKey(262146);
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(196610, pCopy->m_nOriginal);
    // The text lists command 100 for this panel, but the ORIGINAL tag makes it a copy, so the
    // element is dropped on reading.
    EXPECT_EQ(0, int(pCopy->m_arElements.GetSize()));
}

TEST(RibbonCustomizationData, TextReadsIntoItsPlacesAndWritesBackTheSame)
{
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.Read(kStored, nullptr));
    ExpectStoredContent(data);

    CString text;
    ASSERT_TRUE(data.SaveToText(text));
    // The saved text is one line without line breaks.
    EXPECT_EQ(-1, text.Find(L"\r\n"));
    CZUVIRibbonCustomizationData again;
    ASSERT_TRUE(again.LoadFromText(text, nullptr));
    // The same checks on the second object show that writing loses nothing that the first reading
    // found.
    ExpectStoredContent(again);
}

TEST(RibbonCustomizationData, EmptyDataWritesOnlyTheHeaderAndSavesNothing)
{
    CZUVIRibbonCustomizationData data;
    EXPECT_TRUE(data.IsEmpty());
    CString text;
    // Write succeeds even with nothing to store, and leaves out the version stamp because it is 0.
    EXPECT_TRUE(data.Write(text));
    EXPECT_EQ(CString(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION></HEADER>"
                      L"</ZUVI_RIBBON_CUSTOMIZATION>"),
              text);
    // SaveToText refuses empty data and also clears the string, which still held the header from
    // Write. A caller cannot store stale text by mistake.
    EXPECT_FALSE(data.SaveToText(text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(RibbonCustomizationData, DamagedTextLeavesTheDataEmpty)
{
    // The third text is well formed but has no HEADER, and that alone makes it unusable.
    for (LPCTSTR text : {L"x", L"",
                         L"<ZUVI_RIBBON_CUSTOMIZATION><DATA_CATEGORY><HIDDEN><ITEM>4</ITEM></HIDDEN>"
                         L"</DATA_CATEGORY></ZUVI_RIBBON_CUSTOMIZATION>"})
    {
        CZUVIRibbonCustomizationData data;
        // The data is filled first, so the checks below prove that a failed read throws away the
        // old content and does not just add nothing.
        ASSERT_TRUE(data.Read(kStored, nullptr));
        EXPECT_FALSE(data.Read(text, nullptr));
        EXPECT_TRUE(data.IsEmpty());
        EXPECT_EQ(0, data.GetVersionStamp());
    }
}

// Keys beyond what a panel key can join would make panels of two tabs one (65,538 and 2 share
// their low 16 bits), and the largest int plus one overflows: such text is refused whole.
TEST(RibbonCustomizationData, KeysOutOfRangeAreRefusedWhole)
{
    // Three keys are left open, so each case can spoil one of them and keep the other two valid.
    const auto customTab = [](LPCTSTR lpszKey, LPCTSTR lpszPanelKey, LPCTSTR lpszOriginal)
    {
        CString text;
        text.Format(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><CUSTOM><CATEGORY><KEY>%s</KEY>"
                    L"<TEXT>Mine</TEXT><PANELS><PANEL><KEY>%s</KEY><ORIGINAL>%s</ORIGINAL></PANEL></PANELS>"
                    L"</CATEGORY></CUSTOM></DATA_CATEGORY></ZUVI_RIBBON_CUSTOMIZATION>",
                    lpszKey, lpszPanelKey, lpszOriginal);
        return text;
    };
    // The list name is used for both the opening and the closing tag, so the text stays well
    // formed whichever list is chosen.
    const auto panelItem = [](LPCTSTR lpszList, LPCTSTR lpszKey)
    {
        CString text;
        text.Format(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_PANEL><%s><ITEM><KEY_MAP>%s</KEY_MAP>"
                    L"<VALUE>1</VALUE></ITEM></%s></DATA_PANEL></ZUVI_RIBBON_CUSTOMIZATION>",
                    lpszList, lpszKey, lpszList);
        return text;
    };
    CZUVIRibbonCustomizationData data;
    // Both templates must read well with valid keys first. Otherwise the refusals below could come
    // from the shape of the text and not from the key.
    ASSERT_TRUE(data.Read(customTab(L"9", L"2", L"196610"), nullptr));
    ASSERT_TRUE(data.Read(panelItem(L"INDEX", L"196610"), nullptr));
    // Worked out by 65536: 65537 would fold onto panel 1, an original of 2 is panel 0 of category
    // 2, 98304 is 65536 + 32768 and so one past the highest category key 32767, and -65534 has the
    // low 16 bits of category 2.
    const struct
    {
        const char* what;
        CString text;
    } cases[] = {
        {"tab key aliasing tab 2", customTab(L"65538", L"2", L"196610")},
        {"tab key at the top of the int range", customTab(L"2147483647", L"2", L"196610")},
        {"tab key 0", customTab(L"0", L"2", L"196610")},
        {"panel key aliasing panel 1", customTab(L"9", L"65537", L"196610")},
        {"original of a panel key 0", customTab(L"9", L"2", L"2")},
        {"panel key with a category beyond the range", panelItem(L"INDEX", L"98304")},
        {"negative panel key", panelItem(L"NAMES", L"-65534")},
        {"two tabs of one key", CString(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_CATEGORY><CUSTOM>"
                                        L"<CATEGORY><KEY>9</KEY></CATEGORY><CATEGORY><KEY>9</KEY></CATEGORY>"
                                        L"</CUSTOM></DATA_CATEGORY></ZUVI_RIBBON_CUSTOMIZATION>")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Reloaded for each case, because the refused read before it has emptied the data.
        ASSERT_TRUE(data.Read(kStored, nullptr));
        EXPECT_FALSE(data.Read(c.text, nullptr));
        EXPECT_TRUE(data.IsEmpty());
    }
}

TEST(RibbonCustomizationData, CopiesAreDeepAndResetKeepsCustomItems)
{
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.Read(kStored, nullptr));
    // Copying onto itself must change nothing. Clearing the target before reading the source would
    // lose it all.
    data.CopyFrom(data);
    ExpectStoredContent(data);

    // Held by pointer so that the copy can be destroyed in the middle of the test. The source must
    // survive both a change in the copy and its end, which fails if the two share any record.
    auto copy = std::make_unique<CZUVIRibbonCustomizationData>();
    copy->CopyFrom(data);
    copy->GetCustomCategories()[0]->m_arPanels[0]->m_arElements[0]->m_strName = L"Changed";
    ExpectStoredContent(data);
    copy.reset();
    ExpectStoredContent(data);

    // Only the changes to standard items go. The user's own tabs and panels stay, so the data is
    // not empty afterwards.
    data.ResetStandard();
    EXPECT_EQ(0, int(data.GetHiddenCategories().GetSize()));
    // -1 means that no position is recorded, which is different from position 0.
    EXPECT_EQ(-1, data.GetCategoryPositionByKey(77));
    EXPECT_EQ(0, int(data.GetHiddenPanels().GetSize()));
    EXPECT_EQ(1, int(data.GetCustomCategories().GetSize()));
    EXPECT_NE(nullptr, data.GetCustomPanelByKey(262146));
    EXPECT_FALSE(data.IsEmpty());
}

// Each half must lie between 1 and 0x7FFF. The top case gives 0x7FFF7FFF, still a positive int, so
// -1 is free to mean no key. 0x10001 is refused because its low 16 bits would pass for panel 1.
TEST(RibbonCustomizationData, PanelKeysJoinPanelAndCategory)
{
    const struct
    {
        int nPanel;
        int nCategory;
        int expected;
    } cases[] = {{3, 2, 0x30002},  {0, 2, -1},      {3, -1, -1}, {0x7FFF, 0x7FFF, 0x7FFF7FFF},
                 {0x10001, 2, -1}, {1, 0x10002, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CZUVIRibbonCustomizationData::MakePanelKey(c.nPanel, c.nCategory))
            << c.nPanel << " " << c.nCategory;
    // Command texts keep no "&" marks.
    const CZUVIRibbonCustomElement element(7, L"&Paste && go");
    // Each "&" is dropped, also both of a doubled one, which leaves two spaces in "Paste  go".
    EXPECT_EQ(CString(L"Paste  go"), CZUVIRibbonCustomElement(element).m_strName);
}
// Three panels of category 2 at positions 0, 1 and 2, and one of category 3 that never moves.
class PanelPositions : public ::testing::Test
{
protected:
    // The keys are 65536 times the panel plus the category: 65538, 131074 and 196610 are panels 1,
    // 2 and 3 of category 2, and 65539 is panel 1 of category 3.
    void SetUp() override
    {
        ASSERT_TRUE(data.Read(L"<ZUVI_RIBBON_CUSTOMIZATION><HEADER></HEADER><DATA_PANEL><INDEX>"
                              L"<ITEM><KEY_MAP>65538</KEY_MAP><VALUE>0</VALUE></ITEM>"
                              L"<ITEM><KEY_MAP>131074</KEY_MAP><VALUE>1</VALUE></ITEM>"
                              L"<ITEM><KEY_MAP>196610</KEY_MAP><VALUE>2</VALUE></ITEM>"
                              L"<ITEM><KEY_MAP>65539</KEY_MAP><VALUE>1</VALUE></ITEM>"
                              L"</INDEX></DATA_PANEL></ZUVI_RIBBON_CUSTOMIZATION>",
                              nullptr));
    }

    // Gives four numbers: panels 1, 2 and 3 of category 2, then the panel of category 3, whose 1
    // must stay the same in each test.
    std::vector<int> Positions() const
    {
        std::vector<int> positions;
        for (int nOwnKey : {1, 2, 3})
            positions.push_back(data.GetPanelPositionByKey(CZUVIRibbonCustomizationData::MakePanelKey(nOwnKey, 2)));
        positions.push_back(data.GetPanelPositionByKey(CZUVIRibbonCustomizationData::MakePanelKey(1, 3)));
        return positions;
    }

    CZUVIRibbonCustomizationData data;
};

TEST_F(PanelPositions, HidingClosesTheGapAndShowingForgetsThePosition)
{
    const int nSecond = CZUVIRibbonCustomizationData::MakePanelKey(2, 2);
    // The hidden panel goes to 9999 and the third one moves from 2 to 1.
    data.ShowPanelByKey(nSecond, FALSE);
    EXPECT_EQ((std::vector<int>{0, 9999, 1, 1}), Positions());
    EXPECT_TRUE(data.IsPanelHiddenByKey(nSecond));
    data.ShowPanelByKey(nSecond, FALSE);
    // A second hide adds no second entry, nor does it shift the others again.
    EXPECT_EQ(1, int(data.GetHiddenPanels().GetSize()));
    // A hidden panel does not move.
    data.SetPanelPositionByKey(nSecond, 0);
    EXPECT_EQ((std::vector<int>{0, 9999, 1, 1}), Positions());
    // Showing does not bring the old place back. The position becomes -1 and the others stay as
    // they are until the next sort numbers them.
    data.ShowPanelByKey(nSecond, TRUE);
    EXPECT_FALSE(data.IsPanelHiddenByKey(nSecond));
    EXPECT_EQ((std::vector<int>{0, -1, 1, 1}), Positions());
}

TEST_F(PanelPositions, SortingNumbersAfreshWhenAPanelLostItsPosition)
{
    CArray<int, int> keys, sorted;
    for (int nOwnKey : {1, 2, 3})
        keys.Add(CZUVIRibbonCustomizationData::MakePanelKey(nOwnKey, 2));
    // The positions are now 9999, 0 and 1, so the hidden panel sorts last.
    data.ShowPanelByKey(keys[0], FALSE);
    data.SortPanelsByKey(keys, sorted);
    ASSERT_EQ(3, int(sorted.GetSize()));
    EXPECT_EQ(keys[1], sorted[0]);
    EXPECT_EQ(keys[2], sorted[1]);
    EXPECT_EQ(keys[0], sorted[2]);

    data.ShowPanelByKey(keys[0], TRUE);
    // The first panel now has -1, and one missing position is enough to number the whole list
    // afresh in the order of the keys: 0, 1, 2. Its former place is regained only because it comes
    // first in that list.
    data.SortPanelsByKey(keys, sorted);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1}), Positions());
    EXPECT_EQ(keys[0], sorted[0]);
}

TEST_F(PanelPositions, MovingShiftsOnlyTheSameCategory)
{
    const int nFirst = CZUVIRibbonCustomizationData::MakePanelKey(1, 2);
    // Moving from 0 to 2 pulls the panels at 1 and 2 down by one. Moving back to 0 pushes them up
    // again.
    data.SetPanelPositionByKey(nFirst, 2);
    EXPECT_EQ((std::vector<int>{2, 0, 1, 1}), Positions());
    data.SetPanelPositionByKey(nFirst, 0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1}), Positions());
    // The hidden position cannot be set as an ordinary target. The call is ignored, as hiding goes
    // through ShowPanelByKey, which also keeps the hidden list.
    data.SetPanelPositionByKey(nFirst, CZUVIRibbonCustomizationData::HiddenPanelPosition);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1}), Positions());
}

TEST(RibbonCustomizationData, CommandsMoveWithinTheirCustomPanel)
{
    CZUVIRibbonCustomizationData data;
    ASSERT_TRUE(data.Read(kStored, nullptr));
    // The custom panel with own key 2 in the custom category with key 9 holds 300, 200.
    const int nPanelKey = CZUVIRibbonCustomizationData::MakePanelKey(2, 9);
    // A reference to the record's own array, so each move below is seen without looking the panel
    // up again.
    const auto& elements = data.FindCustomPanelRecord(nPanelKey)->m_arElements;
    // Command 200 is at index 1. An offset of -5 would lead to -4 and is held at the first place,
    // and +5 below is held at the last one, 1.
    EXPECT_TRUE(data.MoveElementByKey(nPanelKey, 200, -5));
    EXPECT_EQ(200u, elements[0]->m_uiID);
    EXPECT_TRUE(data.MoveElementByKey(nPanelKey, 200, 5));
    EXPECT_EQ(200u, elements[1]->m_uiID);
    // An offset of 0 changes nothing but still succeeds, because the command was found. False is
    // kept for a command or panel without a record.
    EXPECT_TRUE(data.MoveElementByKey(nPanelKey, 200, 0));
    EXPECT_EQ(200u, elements[1]->m_uiID);
    EXPECT_FALSE(data.MoveElementByKey(nPanelKey, 999, 1));
    EXPECT_FALSE(data.MoveElementByKey(CZUVIRibbonCustomizationData::MakePanelKey(5, 2), 200, 1));

    // For a custom panel the name goes into its own record, and reading the name by key finds it
    // there.
    data.SetPanelNameByKey(nPanelKey, L"Renamed own");
    CString strName;
    EXPECT_TRUE(data.GetPanelNameByKey(nPanelKey, strName));
    EXPECT_EQ(CString(L"Renamed own"), data.FindCustomPanelRecord(nPanelKey)->m_strName);
}
}  // namespace ribbon_customization_data_test
