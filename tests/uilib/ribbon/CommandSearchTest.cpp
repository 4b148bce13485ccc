// Command search on the tab row: the box the bar adds, the words it searches for, the ribbon
// commands and application items it lists, and an entry's command reaching the frame.

#include "RibbonTestSupport.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/ZUVIRibbonEditCtrl.h"

namespace command_search_test
{
constexpr UINT kCmdAppItem = 0x8801;

// A ribbon frame that answers the search box's request for the application's own items.
class CSearchFrame : public ribbontest::CRibbonTestFrame
{
public:
    // The texts of the items the frame adds to every search; none adds nothing.
    std::vector<CString> appItems;
    std::vector<CString> searches;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_ON_GET_RIBBON_COMMANDS_MENU_CUSTOM_ITEMS)
        {
            // The request arrives as a pointer in lParam: the frame reads the search text from it
            // and answers by adding new buttons to its elements, which it does not delete itself.
            // The message ends here and does not reach the base frame.
            auto* pCustom = reinterpret_cast<CZUVIRibbonCommandsMenuCustomItems*>(lParam);
            searches.push_back(pCustom->strSearch);
            for (const CString& text : appItems)
                pCustom->elements.Add(new CZUVIRibbonButton(kCmdAppItem, text));
            return 0;
        }
        return ribbontest::CRibbonTestFrame::WindowProc(message, wParam, lParam);
    }
};

// Reduces the shown list to ids in display order, with 0 in place of a separator, so one vector
// comparison checks content, order and grouping.
std::vector<UINT> ShownIds(const CZUVIRibbonCommandsComboBox& box)
{
    std::vector<UINT> ids;
    for (const CZUVIBaseRibbonElement* pItem : box.GetShownItems())
        ids.push_back(pItem->IsSeparator() ? 0 : pItem->GetID());
    return ids;
}
}  // namespace command_search_test

using namespace command_search_test;

TEST(RibbonCommandSearchWords, SpacesSeparateLowerCaseWords)
{
    // Runs of spaces count as one break, and spaces at either end yield no empty word: "  cut "
    // gives just "cut", and a text of spaces alone gives no words.
    const struct
    {
        const wchar_t* pszText;
        std::vector<CString> expected;
    } cases[] = {
        {L"Paste", {L"paste"}},
        {L"bold   ITALIC", {L"bold", L"italic"}},
        {L"  cut ", {L"cut"}},
        {L"   ", {}},
        {L"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CZUVIRibbonCommandsComboBox::SplitWords(c.pszText)) << CStringA(c.pszText).GetString();
}

class RibbonCommandSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 0 is the search box's own id, which a later test counts at the frame and expects never
        // to have been sent.
        m_frame.handled = {ribbontest::kCmdCopy, ribbontest::kCmdCut, kCmdAppItem, 0};
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        m_frame.Ribbon().EnableCommandSearch(TRUE, L"Tell me", 150, L"Q", L"Search", L"Find a command");
        m_frame.Ribbon().RecalcLayout();
        PumpFor(100);
        m_pBox = m_frame.Ribbon().GetCommandSearchBox();
        ASSERT_NE(nullptr, m_pBox);
    }

    // Types into the box as a user does.
    void Type(const CString& text)
    {
        // No key is pressed and no focus is needed: the text is set directly, and the explicit
        // OnEditChange call then runs the search.
        m_pBox->SetEditText(text);
        m_pBox->OnEditChange();
    }

    CSearchFrame m_frame;
    CZUVIRibbonCommandsComboBox* m_pBox = nullptr;
};

TEST_F(RibbonCommandSearch, EnablingTwiceKeepsTheFirstBoxAndDisablingTwiceIsHarmless)
{
    CZUVIRibbonBar& bar = m_frame.Ribbon();
    // Every argument differs from those in SetUp, so the prompt and width checked below show that
    // the second call changed nothing: the width stays 150, not 300.
    bar.EnableCommandSearch(TRUE, L"Other", 300, L"X", L"", L"");
    EXPECT_EQ(m_pBox, bar.GetCommandSearchBox());
    EXPECT_EQ(CString(L"Tell me"), m_pBox->GetSearchPrompt());
    EXPECT_EQ(150, m_pBox->GetWidth());
    EXPECT_TRUE(m_pBox->IsTabRowElement());
    EXPECT_EQ(0u, m_pBox->GetID());

    // m_pBox keeps its old pointer after this call, so the checks from here on ask the bar again.
    bar.EnableCommandSearch(FALSE, nullptr, -1, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, bar.GetCommandSearchBox());
    bar.EnableCommandSearch(FALSE, nullptr, -1, nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, bar.GetCommandSearchBox());
}

TEST_F(RibbonCommandSearch, TypedWordsListMatchingCommandsAndAnEntryRunsItsCommand)
{
    Type(L"co");
    ASSERT_EQ(std::vector<UINT>{ribbontest::kCmdCopy}, ShownIds(*m_pBox));
    CZUVIBaseRibbonElement* pEntry = m_pBox->GetShownItems().front();
    EXPECT_EQ(CString(L"Copy"), pEntry->GetText());
    EXPECT_TRUE(pEntry->IsMenuItemLook());

    // FALSE sends the command instead of posting it, so it can be counted on the next line without
    // pumping messages.
    EXPECT_TRUE(pEntry->NotifyCommand(FALSE));
    EXPECT_EQ(1, ribbontest::CountCommand(m_frame, ribbontest::kCmdCopy));
    EXPECT_FALSE(m_pBox->NotifyCommand(FALSE)) << "the box itself sends no command";
    EXPECT_EQ(0, ribbontest::CountCommand(m_frame, 0));
    // One change of text makes exactly one request to the frame, carrying the text as typed.
    EXPECT_EQ(std::vector<CString>{L"co"}, m_frame.searches);

    Type(L"");
    EXPECT_TRUE(m_pBox->GetShownItems().empty()) << "an emptied box lists nothing";
}

TEST_F(RibbonCommandSearch, ApplicationItemsFollowTheCommandsAfterASeparator)
{
    // Must be set before Type, because the frame is asked for its items during the search.
    m_frame.appItems = {L"Help on copying"};
    Type(L"copy");
    EXPECT_EQ((std::vector<UINT>{ribbontest::kCmdCopy, 0, kCmdAppItem}), ShownIds(*m_pBox));

    Type(L"zzz");
    // The application item is listed although its text does not contain "zzz": the box does not
    // filter what the frame supplies.
    EXPECT_EQ(std::vector<UINT>{kCmdAppItem}, ShownIds(*m_pBox)) << "nothing found: no separator";
    m_pBox->GetShownItems().front()->NotifyCommand(FALSE);
    EXPECT_EQ(1, ribbontest::CountCommand(m_frame, kCmdAppItem));
}

TEST_F(RibbonCommandSearch, TypingInTheBoxSearches)
{
    CZUVIRibbonEditCtrl* pCtrl = m_pBox->GetEditCtrl();
    ASSERT_NE(nullptr, pCtrl);
    BringToFront(m_frame.GetSafeHwnd());
    ClickWindow(pCtrl->GetSafeHwnd());
    // Keystrokes go to whichever window has the focus, so the box must have it before they are
    // sent.
    PumpUntil([&] { return m_pBox->IsEditFocused(); });
    SendKeys({'C', 'U'});
    PumpFor(150);
    EXPECT_EQ(std::vector<UINT>{ribbontest::kCmdCut}, ShownIds(*m_pBox));
}
