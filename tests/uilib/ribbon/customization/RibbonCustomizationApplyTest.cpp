// The user's customization applied to a ribbon built from its description: hidden tabs, renamed
// groups and the user's own tabs change the bar, come back through the registry into a new frame,
// and records naming what the ribbon no longer has are left out.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

namespace ribbon_customization_apply_test
{
using namespace ribbontest;

// Edits a customization record, applies it to a live ribbon and checks what the bar then shows.
// The fixture builds a described ribbon before each test. The record is filled from tabs, groups
// and live elements, and the bar changes when ApplyCustomizationData is called with it. Where
// persistence matters, SaveState writes under the profile name and LoadState reads it into a
// second frame built from the same description. Tests that edit the record afterwards must apply
// it again before the bar can follow.
constexpr LPCTSTR kProfile = L"RibbonCustomizationApply";
constexpr UINT kCmdCut = 102;
// The group's own key, not the key by which the data files it. MakePanelKey joins it with the key
// of its tab, so the same 900 can stand under My tab or under Home, depending on the parent
// category.
constexpr int kMyPanelKey = 900;

class RibbonCustomizationApplyTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the ribbon
    // without checking it first.
    void SetUp() override { ASSERT_TRUE(m_frame.CreateDescribedFrame(TRUE)); }
    void TearDown() override
    {
        // The second frame is created only by the tests that reload, so its window handle may
        // still be null here. Both windows go before the fixture's members are destroyed.
        for (CDescribedRibbonFrame* pFrame : {&m_frame, &m_second})
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
    }

    // Matches the name shown now, so a renamed tab is no longer found under its old name. Tests
    // that rename a tab must take its pointer beforehand. The first match wins, and nullptr means
    // there is none.
    static CZUVIRibbonCategory* FindCategory(CZUVIRibbonBar& bar, LPCTSTR lpszName)
    {
        for (int i = 0; i < bar.GetCategoryCount(); i++)
            if (bar.GetCategory(i)->GetName() == lpszName)
                return bar.GetCategory(i);
        return nullptr;
    }

    // Hides "Export", renames the "Check" group and adds a tab "My tab" with a group holding Cut.
    void Customize(CZUVIRibbonBar& bar, CZUVIRibbonCustomizationData& data)
    {
        data.ShowCategory(FindCategory(bar, L"Export"), FALSE);
        // The group is named by its joined key, taken from the bar. Index 1 of Home is "Check"
        // only while the standard order holds, so this must run before a custom group is placed in
        // front.
        data.SetPanelNameByKey(bar.GetPanelKey(FindCategory(bar, L"Home")->GetPanel(1)), L"Verification");
        // The tab is a local that is gone when this helper returns, while the callers apply the
        // data later. The record therefore has to hold its own copy of the names, keys and
        // commands.
        CZUVIRibbonCategory tab(&bar);
        tab.SetName(L"My tab");
        // The bar hands out the next free key, so the new tab cannot share a key with a standard
        // one. Asking does not use the key up: the number moves on only after the data is applied.
        tab.SetKey(bar.GetNextCategoryKey());
        CZUVIRibbonPanel* pGroup = tab.AddPanel(L"My group", static_cast<HICON>(nullptr));
        pGroup->SetKey(kMyPanelKey);
        pGroup->Add(new CZUVIRibbonButton(kCmdCut, L"Cut"));
        // The last argument is the context id, and 0 makes an ordinary tab. The group and its
        // command must already be in the tab, because the record is taken from it here.
        data.AddCustomCategory(&tab, 0, 0);
    }

    // What the customization shows on the bar.
    static void ExpectCustomized(CZUVIRibbonBar& bar)
    {
        // A hidden tab stays in the category list and is only flagged, so it is still found by
        // name. The ASSERT lines leave this helper alone, not the test that called it.
        CZUVIRibbonCategory* pExport = FindCategory(bar, L"Export");
        ASSERT_NE(nullptr, pExport);
        EXPECT_TRUE(pExport->IsHidden());
        // A hidden tab refuses activation, so the user cannot land on it.
        EXPECT_FALSE(bar.SetActiveCategory(pExport));
        EXPECT_EQ(CString(L"Verification"), FindCategory(bar, L"Home")->GetPanel(1)->GetName());
        CZUVIRibbonCategory* pMine = FindCategory(bar, L"My tab");
        ASSERT_NE(nullptr, pMine);
        EXPECT_TRUE(pMine->IsCustom());
        EXPECT_FALSE(pMine->IsHidden());
        // The counts are asserted before indexing, since the lines below would otherwise reach
        // into an empty tab or group.
        ASSERT_EQ(1, pMine->GetPanelCount());
        EXPECT_EQ(CString(L"My group"), pMine->GetPanel(0)->GetName());
        ASSERT_EQ(1, pMine->GetPanel(0)->GetCount());
        EXPECT_EQ(kCmdCut, pMine->GetPanel(0)->GetElement(0)->GetID());
        EXPECT_EQ(CString(L"Cut"), pMine->GetPanel(0)->GetElement(0)->GetText());
    }

    CDescribedRibbonFrame m_frame;
    CDescribedRibbonFrame m_second;
    framestest::CFramesTestApp m_app{kProfile};
};

TEST_F(RibbonCustomizationApplyTest, CustomizationChangesTheBarAndComesBackInANewFrame)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    // Taken before the data is applied, so that the comparison below measures the change and not a
    // fixed number of tabs.
    const int nShownBefore = bar.GetVisibleCategoryCount();
    CZUVIRibbonCustomizationData data;
    Customize(bar, data);
    bar.ApplyCustomizationData(data);
    ExpectCustomized(bar);
    // One tab hidden, one added.
    EXPECT_EQ(nShownBefore, bar.GetVisibleCategoryCount());
    ASSERT_TRUE(bar.SaveState(kProfile));

    ASSERT_TRUE(m_second.CreateDescribedFrame(TRUE));
    // The new frame starts without the custom tab, which proves that what is found after LoadState
    // came from the saved state.
    ASSERT_EQ(nullptr, FindCategory(m_second.Ribbon(), L"My tab"));
    ASSERT_TRUE(m_second.Ribbon().LoadState(kProfile));
    ExpectCustomized(m_second.Ribbon());
    // Loading puts My tab on the bar, yet Home is the active tab afterwards.
    EXPECT_EQ(CString(L"Home"), m_second.Ribbon().GetActiveCategory()->GetName());
}

TEST_F(RibbonCustomizationApplyTest, ApplyingAgainReplacesTheCustomItemsAndRestoresStandardNames)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCustomizationData data;
    Customize(bar, data);
    // The pointer is kept because the next line renames the tab to "Start". The standard tab
    // object outlives each apply, so the pointer stays good to the end of the test.
    CZUVIRibbonCategory* pHome = FindCategory(bar, L"Home");
    data.SetCategoryName(pHome, L"Start");
    bar.ApplyCustomizationData(data);
    // Applying the same data twice must replace the first My tab and not add a second one, hence
    // the count of 1 below.
    bar.ApplyCustomizationData(data);
    EXPECT_EQ(CString(L"Start"), pHome->GetName());
    int nMine = 0;
    for (int i = 0; i < bar.GetCategoryCount(); i++)
        nMine += bar.GetCategory(i)->GetName() == L"My tab" ? 1 : 0;
    EXPECT_EQ(1, nMine);

    // Empty data acts as a full undo: the custom tab goes, Export shows again, and both the tab
    // and the group get back the names from the description.
    bar.ApplyCustomizationData(CZUVIRibbonCustomizationData());
    EXPECT_EQ(nullptr, FindCategory(bar, L"My tab"));
    EXPECT_FALSE(FindCategory(bar, L"Export")->IsHidden());
    EXPECT_EQ(CString(L"Check"), pHome->GetPanel(1)->GetName());
    EXPECT_EQ(CString(L"Home"), pHome->GetName());
    EXPECT_EQ(CString(L"H"), pHome->GetTab().GetKeys());
}

TEST_F(RibbonCustomizationApplyTest, RecordsOfMissingCommandsContextsAndCategoriesAreLeftOut)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCustomizationData data;
    // A tab whose group lists a command the ribbon lost and one it has.
    CZUVIRibbonCategory tab(&bar);
    tab.SetName(L"Mixed");
    tab.SetKey(bar.GetNextCategoryKey());
    CZUVIRibbonPanel* pGroup = tab.AddPanel(L"Group", static_cast<HICON>(nullptr));
    pGroup->SetKey(kMyPanelKey);
    // The command 4242 is absent from the ribbon and is listed first, so dropping it must not cost
    // the group the command behind it.
    pGroup->Add(new CZUVIRibbonButton(4242, L"Gone"));
    pGroup->Add(new CZUVIRibbonButton(kCmdCut, L"Cut"));
    data.AddCustomCategory(&tab, 0, 0);
    // A tab of a context the ribbon does not have.
    CZUVIRibbonCategory orphan(&bar);
    orphan.SetName(L"Orphan");
    // GetNextCategoryKey would give the same number again, as nothing has been applied yet. Adding
    // 1 keeps the two records from sharing a key.
    orphan.SetKey(tab.GetKey() + 1);
    data.AddCustomCategory(&orphan, 1, 99);
    // A group for a category key no category has.
    CZUVIRibbonCategory ghost(&bar);
    // Key 77 with group key 5 joins to 5 * 65536 + 77 = 327757, the key looked up at the end of
    // the test.
    ghost.SetKey(77);
    CZUVIRibbonPanel* pGhostGroup = ghost.AddPanel(L"Ghost group", static_cast<HICON>(nullptr));
    pGhostGroup->SetKey(5);
    data.AddCustomPanel(pGhostGroup, 0);
    const int nCategories = bar.GetCategoryCount();

    bar.ApplyCustomizationData(data);
    CZUVIRibbonCategory* pMixed = FindCategory(bar, L"Mixed");
    ASSERT_NE(nullptr, pMixed);
    ASSERT_EQ(1, pMixed->GetPanelCount());
    // Of the two recorded commands only Cut is left. The group and its tab survive the loss.
    ASSERT_EQ(1, pMixed->GetPanel(0)->GetCount());
    EXPECT_EQ(kCmdCut, pMixed->GetPanel(0)->GetElement(0)->GetID());
    EXPECT_EQ(nullptr, FindCategory(bar, L"Orphan"));
    // Exactly one tab is added, Mixed. Neither the orphan nor the ghost leaves an empty tab
    // behind.
    EXPECT_EQ(nCategories + 1, bar.GetCategoryCount());
    EXPECT_EQ(nullptr, bar.FindPanelByKey(CZUVIRibbonCustomizationData::MakePanelKey(5, 77)));
}

TEST_F(RibbonCustomizationApplyTest, SavedForAnotherVersionKeepsCustomTabsAndDropsStandardChanges)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCustomizationData data;
    Customize(bar, data);
    bar.ApplyCustomizationData(data);
    ASSERT_TRUE(bar.SaveState(kProfile));

    ASSERT_TRUE(m_second.CreateDescribedFrame(TRUE));
    // The stamp must be set before LoadState, which compares it with the one in the saved data. A
    // difference drops hidden tabs and new names of standard items, but keeps the user's own tabs.
    m_second.Ribbon().SetVersionStamp(13);
    ASSERT_TRUE(m_second.Ribbon().LoadState(kProfile));
    CZUVIRibbonBar& second = m_second.Ribbon();
    EXPECT_NE(nullptr, FindCategory(second, L"My tab"));
    EXPECT_FALSE(FindCategory(second, L"Export")->IsHidden());
    EXPECT_EQ(CString(L"Check"), FindCategory(second, L"Home")->GetPanel(1)->GetName());
    // The loaded data takes over the ribbon's stamp, so it no longer counts as saved for another
    // version.
    EXPECT_EQ(13, second.GetCustomizationData().GetVersionStamp());
}
TEST_F(RibbonCustomizationApplyTest, CustomGroupOfAStandardTabIsPlacedAndRemovedWithItsRecord)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCategory* pHome = FindCategory(bar, L"Home");
    CZUVIRibbonCustomizationData data;
    data.ShowCategory(FindCategory(bar, L"Export"), TRUE);
    const int nClipboard = bar.GetPanelKey(pHome->GetPanel(0));
    const int nCheck = bar.GetPanelKey(pHome->GetPanel(1));
    CArray<int, int> keys, sorted;
    keys.Add(nClipboard);
    keys.Add(nCheck);
    // Sorting also writes: panels without a position are numbered in the order given, here
    // Clipboard 0 and Check 1. Without this step there would be no positions for the new group to
    // shift.
    data.SortPanelsByKey(keys, sorted);

    CZUVIRibbonPanel group(L"Extra");
    // The group stands alone, so its parent must be set by hand. The record's joined key takes its
    // category half from Home.
    group.SetParentCategory(pHome);
    group.SetKey(kMyPanelKey);
    group.Add(new CZUVIRibbonButton(100, L"Paste"));
    // Placed first: the standard groups make room behind it.
    data.AddCustomPanel(&group, 0);
    // AddCustomPanel has already recorded this command. Adding it again must not list it twice,
    // which the count of 1 after applying confirms.
    data.AddElementToCustomPanel(&group, group.GetElement(0));
    const int nExtra = CZUVIRibbonCustomizationData::MakePanelKey(kMyPanelKey, pHome->GetKey());
    EXPECT_EQ(0, data.GetPanelPositionByKey(nExtra));
    EXPECT_EQ(1, data.GetPanelPositionByKey(nClipboard));
    EXPECT_EQ(2, data.GetPanelPositionByKey(nCheck));

    bar.ApplyCustomizationData(data);
    ASSERT_EQ(3, pHome->GetPanelCount());
    CZUVIRibbonPanel* pExtra = pHome->GetPanel(0);
    EXPECT_EQ(CString(L"Extra"), pExtra->GetName());
    EXPECT_TRUE(pExtra->IsCustom());
    // The bar gives the custom group's default button its own keys, beginning with Z.
    EXPECT_EQ(CString(L"Z1"), pExtra->GetDefaultButton().GetKeys());
    ASSERT_EQ(1, pExtra->GetCount());
    EXPECT_EQ(100u, pExtra->GetElement(0)->GetID());

    // Removing the record closes the gap at once, so Clipboard falls from 1 to 0. The bar itself
    // still shows the group until the next apply.
    data.RemoveCustomPanel(&group);
    EXPECT_EQ(0, data.GetPanelPositionByKey(nClipboard));
    bar.ApplyCustomizationData(data);
    ASSERT_EQ(2, pHome->GetPanelCount());
    EXPECT_EQ(CString(L"Clipboard"), pHome->GetPanel(0)->GetName());
}

TEST_F(RibbonCustomizationApplyTest, ACustomGroupsCommandsCarryTheUsersTextsImagesAndOrder)
{
    constexpr UINT kCmdVerify = 103;
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCategory* pHome = FindCategory(bar, L"Home");
    CZUVIRibbonCustomizationData data;
    CZUVIRibbonPanel group(L"Extra");
    group.SetParentCategory(pHome);
    group.SetKey(kMyPanelKey);
    // All three commands get the same text, so that a changed text can only come from the record.
    for (const UINT nID : {100u, kCmdCut, kCmdVerify})
        group.Add(new CZUVIRibbonButton(nID, L"Command"));
    data.AddCustomPanel(&group, 0);
    // The record goes from 100, 102, 103 to 100, 102. The move by -1 below then makes it 102, 100.
    data.RemoveElementFromCustomPanel(&group, group.GetElement(2));
    const int nExtra = CZUVIRibbonCustomizationData::MakePanelKey(kMyPanelKey, pHome->GetKey());
    ASSERT_TRUE(data.MoveElementByKey(nExtra, kCmdCut, -1));
    EXPECT_TRUE(data.SetElementText(nExtra, kCmdCut, L"Cut it"));
    EXPECT_TRUE(data.SetElementImage(nExtra, kCmdCut, 7));
    EXPECT_FALSE(data.SetElementImage(nExtra, kCmdVerify, 7)) << "the record has no such command";

    bar.ApplyCustomizationData(data);
    CZUVIRibbonPanel* pExtra = nullptr;
    CZUVIRibbonPanel* pStandard = nullptr;
    // The conditional picks which pointer to assign. After the loop pStandard is the last group
    // not named Extra.
    for (int i = 0; i < pHome->GetPanelCount(); i++)
        (pHome->GetPanel(i)->GetName() == L"Extra" ? pExtra : pStandard) = pHome->GetPanel(i);
    ASSERT_NE(nullptr, pExtra);
    ASSERT_NE(nullptr, pStandard);
    // The live group gets one more command the record does not hold.
    pExtra->Add(new CZUVIRibbonButton(kCmdVerify, L"Verify"));
    std::vector<CZUVIBaseRibbonElement*> ordered;
    // The order comes from the record and the elements from the live group. Command 103 is live
    // but not recorded, so it is left out and the result is 102, 100.
    data.GetCustomPanelElements(pExtra, ordered);
    std::vector<UINT> ids;
    for (const CZUVIBaseRibbonElement* pElement : ordered)
        ids.push_back(pElement->GetID());
    EXPECT_EQ(ids, (std::vector<UINT>{kCmdCut, 100u}));

    ASSERT_EQ(2u, ordered.size());
    CString strText;
    EXPECT_TRUE(data.GetElementText(ordered[0], strText));
    EXPECT_EQ(CString(L"Cut it"), strText);
    EXPECT_EQ(7, data.GetElementImage(ordered[0]));
    EXPECT_TRUE(data.GetElementText(ordered[1], strText));
    EXPECT_EQ(CString(L"Command"), strText);
    // -1 means that the record sets no image, as for command 100, whose record holds only a text.
    EXPECT_EQ(-1, data.GetElementImage(ordered[1]));
    const CZUVIBaseRibbonElement* pUnrecorded = pExtra->FindByID(kCmdVerify);
    ASSERT_NE(nullptr, pUnrecorded);
    // False tells the caller to keep the element's own text, since there is no record to take one
    // from.
    EXPECT_FALSE(data.GetElementText(pUnrecorded, strText));
    EXPECT_EQ(-1, data.GetElementImage(pUnrecorded));
    // A standard group has no record: its commands keep their own.
    EXPECT_FALSE(data.GetElementText(pStandard->GetElement(0), strText));
}

// The forms that take live panels and elements find the records the keys name: a custom tab's
// group only in that tab's record, a standard tab's custom group in the custom groups, either by
// its own key alone; panels the bar does not flag as custom have none.
TEST_F(RibbonCustomizationApplyTest, LivePanelsAndElementsFindTheirRecords)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    CZUVIRibbonCategory* pHome = FindCategory(bar, L"Home");
    CZUVIRibbonCustomizationData data;
    Customize(bar, data);
    CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*> panels, sorted;
    for (int i = 0; i < pHome->GetPanelCount(); i++)
        panels.Add(pHome->GetPanel(i));
    // Gives the two Home groups the positions 0 and 1, so adding Extra at 0 below moves them to 1
    // and 2.
    data.SortPanels(panels, sorted);
    ASSERT_EQ(2, sorted.GetSize());
    EXPECT_EQ(1, data.GetPanelPosition(panels[1])) << "numbered in their order";
    CZUVIRibbonPanel extra(L"Extra");
    extra.SetParentCategory(pHome);
    // A key other than 900 lets the lookups by own key alone tell the two custom groups apart.
    extra.SetKey(kMyPanelKey + 1);
    for (const UINT nID : {100u, kCmdCut})
        extra.Add(new CZUVIRibbonButton(nID, L"Command"));
    data.AddCustomPanel(&extra, 0);
    bar.ApplyCustomizationData(data);

    const int nMyTab = FindCategory(bar, L"My tab")->GetKey();
    // The tab's key comes first here, whereas MakePanelKey takes the panel's key first. Both are
    // plain ints, so swapping them compiles and simply finds nothing.
    const CZUVIRibbonCustomPanel* pMine = data.FindCustomPanel(nMyTab, kMyPanelKey);
    ASSERT_NE(nullptr, pMine);
    EXPECT_EQ(CString(L"My group"), pMine->m_strName);
    EXPECT_EQ(pMine, data.FindCustomPanelByKey(kMyPanelKey));
    EXPECT_EQ(nullptr, data.FindCustomPanel(pHome->GetKey(), kMyPanelKey)) << "not a group of Home";
    const CZUVIRibbonCustomPanel* pExtra = data.FindCustomPanel(pHome->GetKey(), kMyPanelKey + 1);
    ASSERT_NE(nullptr, pExtra);
    EXPECT_EQ(pExtra, data.FindCustomPanelByKey(kMyPanelKey + 1));
    EXPECT_EQ(nullptr, data.FindCustomPanel(nMyTab, kMyPanelKey + 1)) << "not a group of My tab";
    EXPECT_EQ(nullptr, data.FindCustomPanelByKey(0));

    // The live group is a different object from the local one above. It is found by the joined key
    // that the bar gave it on applying.
    CZUVIRibbonPanel* pLiveExtra =
        bar.FindPanelByKey(CZUVIRibbonCustomizationData::MakePanelKey(kMyPanelKey + 1, pHome->GetKey()));
    ASSERT_NE(nullptr, pLiveExtra);
    EXPECT_EQ(pExtra, data.GetCustomPanel(pLiveExtra));
    // Extra was placed first, so index 0 is skipped and Clipboard is found at 1.
    CZUVIRibbonPanel* pClipboard = pHome->GetPanel(pHome->GetPanel(0) == pLiveExtra ? 1 : 0);
    EXPECT_EQ(nullptr, data.GetCustomPanel(pClipboard)) << "a standard group";

    // Elements and panels through their live objects.
    CZUVIBaseRibbonElement* pCut = pLiveExtra->FindByID(kCmdCut);
    ASSERT_NE(nullptr, pCut);
    // The record goes from 100, 102 to 102, 100. pExtra points into the data, so the edits show
    // there without another apply.
    EXPECT_TRUE(data.MoveElement(pCut, -1));
    EXPECT_EQ(kCmdCut, pExtra->m_arElements[0]->m_uiID);
    EXPECT_TRUE(data.SetElementText(pCut, L"Cut it"));
    EXPECT_TRUE(data.SetElementImage(pCut, 3));
    EXPECT_EQ(CString(L"Cut it"), pExtra->m_arElements[0]->m_strName);
    EXPECT_EQ(3, pExtra->m_arElements[0]->m_nCustomIcon);
    EXPECT_FALSE(data.SetElementText(pClipboard->GetElement(0), L"No")) << "a standard group has no records";
    EXPECT_FALSE(data.MoveElement(nullptr, 1));

    data.SetPanelName(pClipboard, L"Clip");
    CString strName;
    EXPECT_TRUE(data.GetPanelName(pClipboard, strName));
    EXPECT_EQ(CString(L"Clip"), strName);
    EXPECT_TRUE(data.GetPanelName(pLiveExtra, strName));
    EXPECT_EQ(CString(L"Extra"), strName);
    EXPECT_EQ(0, data.GetPanelPosition(pLiveExtra)) << "placed first";
    // Moving Extra from 0 to 1 pushes Clipboard from 1 to 0 and leaves Check at 2.
    data.SetPanelPosition(pLiveExtra, 1);
    EXPECT_EQ(0, data.GetPanelPosition(pClipboard));
    // The bar has not been applied again, so the groups still come in their old order with Extra
    // first. The sorted result must follow the record and not the order of the input.
    panels.RemoveAll();
    for (int i = 0; i < pHome->GetPanelCount(); i++)
        panels.Add(pHome->GetPanel(i));
    data.SortPanels(panels, sorted);
    ASSERT_EQ(3, sorted.GetSize());
    EXPECT_EQ(pClipboard, sorted[0]);
    EXPECT_EQ(pLiveExtra, sorted[1]);
    // Hiding Clipboard at 0 moves Extra from 1 back to 0.
    data.ShowPanel(pClipboard, FALSE);
    EXPECT_TRUE(data.IsPanelHidden(pClipboard));
    EXPECT_EQ(0, data.GetPanelPosition(pLiveExtra)) << "the gap closes";
}

TEST_F(RibbonCustomizationApplyTest, RemovingEverythingGivesTheCustomTabKeysOutAgain)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    const int nFirstFree = bar.GetNextCategoryKey();
    CZUVIRibbonCustomizationData data;
    Customize(bar, data);
    bar.ApplyCustomizationData(data);
    // One custom tab was applied, so exactly one key is in use beyond the standard ones.
    ASSERT_EQ(nFirstFree + 1, bar.GetNextCategoryKey());
    // The bar is passed so that its key counter can go back along with the records. Clearing the
    // data alone would not tell it that the keys are free.
    data.RemoveAll(&bar);
    EXPECT_EQ(nFirstFree, bar.GetNextCategoryKey());
    EXPECT_TRUE(data.IsEmpty());

    // This bar has no tabs and nothing is applied to it. The three records with keys 1, 2 and 3
    // must still all be released, so the next key is the lowest, 1.
    CZUVIRibbonBar unbuilt;
    CZUVIRibbonCustomizationData three;
    for (int nKey = 1; nKey <= 3; nKey++)
    {
        CZUVIRibbonCategory tab(&unbuilt);
        tab.SetKey(nKey);
        three.AddCustomCategory(&tab, nKey - 1, 0);
    }
    three.RemoveAll(&unbuilt);
    EXPECT_EQ(1, unbuilt.GetNextCategoryKey());
}
}  // namespace ribbon_customization_apply_test
