// Command search on the tab row: the box the bar adds, the words it searches for, the ribbon
// commands and application items it lists, and an entry's command reaching the frame.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/buttons/ZUVICommandsMenu.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

namespace command_search_test
{
// Runs the search box on a bar in a live frame. Text reaches the box through Type or as
// keystrokes, the box lists the matching entries, typing drops a menu of them, and a chosen entry
// sends its command to the frame. The frame stands at both ends: it supplies application items
// from appItems and records the searches and commands that reach it. ShownIds reduces the list to
// ids, which the tests compare as a whole, so order and separators count. The keyboard tests first
// click the edit control and wait for its focus, since the keys go to the focused window.
constexpr UINT kSearchAppItem = 0x8801;
constexpr UINT kSearchCopy = 0x8802;
constexpr UINT kSearchCut = 0x8803;

// A frame that answers the search box's request for the application's own items.
class CSearchFrame : public ribbonelementhost::CRecordingFrame
{
public:
    // The texts of the items the frame adds to every search; none adds nothing.
    std::vector<CString> appItems;
    // The search text of each request in order of arrival, so the last one belongs to the latest
    // search.
    std::vector<CString> searches;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_ON_GET_RIBBON_COMMANDS_MENU_CUSTOM_ITEMS)
        {
            // The request comes as a pointer in lParam: the search text is read from it and the
            // answer is added to its element list.
            auto* pCustom = reinterpret_cast<CZUVIRibbonCommandsMenuCustomItems*>(lParam);
            searches.push_back(pCustom->strSearch);
            // Fresh buttons are made for each request, all with the same id, and the frame keeps
            // no pointer to them. The search text is not looked at, so these items appear for
            // words that match nothing too.
            for (const CString& text : appItems)
                pCustom->elements.Add(new CZUVIRibbonButton(kSearchAppItem, text));
            return 0;
        }
        return ribbonelementhost::CRecordingFrame::WindowProc(message, wParam, lParam);
    }
};

// Gives the ids in list order with 0 for a separator, so a Copy entry, a separator and an
// application item read as {kSearchCopy, 0, kSearchAppItem}.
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
    // A run of spaces separates like a single one, and spaces at the ends add no empty word: three
    // spaces between two words still give two, and a text of spaces gives an empty list.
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

// A bar with Copy and Cut in a panel of one category, and the search box placed on it.
class RibbonCommandSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Id 0, the box's own, is in the list as well, so a command sent by the box would be
        // recorded and the checks for zero such commands can fail.
        m_frame.handled = {kSearchCopy, kSearchCut, kSearchAppItem, 0};
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 420)));
        ASSERT_TRUE(m_bar.Create(&m_frame, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0xE805));
        m_bar.SetWindowPos(&CWnd::wndTop, 0, 0, 600, 130, SWP_SHOWWINDOW);
        CZUVIRibbonPanel* pPanel = m_bar.AddCategory(L"&Home", 0, 0)->AddPanel(L"Clipboard");
        for (CZUVIRibbonButton* pButton :
             {new CZUVIRibbonButton(kSearchCopy, L"&Copy"), new CZUVIRibbonButton(kSearchCut, L"Cu&t")})
        {
            pPanel->Add(pButton);
            pButton->SetParentRibbonBar(&m_bar);
        }
        // The prompt and the width of 150 are what the test of enabling twice expects to find
        // unchanged.
        m_bar.EnableCommandSearch(TRUE, L"Tell me", 150, L"Q", L"Search", L"Find a command", FALSE);
        m_pBox = m_bar.GetCommandSearchBox();
        ASSERT_NE(nullptr, m_pBox);
        // Gives the box a fixed place on the bar, so its edit control has a position on screen
        // that the keyboard tests can click.
        m_bar.Place(*m_pBox, CPoint(300, 10), ribbonelementhost::Mode::Intermediate);
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }
    void TearDown() override
    {
        // The bar's window goes first, while its parent frame still exists.
        m_bar.DestroyWindow();
        m_frame.DestroyWindow();
        PumpFor(20);
    }

    // Puts the text into the box's window, which searches as typing does.
    void Type(const CString& text) { m_pBox->SetEditText(text); }
    // Counts instead of asking whether the command came, so one that is sent twice fails a test
    // too.
    int Commands(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }

    // Declared before the bar: members are destroyed in reverse order, so the bar object goes
    // before the frame it was created in.
    CSearchFrame m_frame;
    ribbonelementhost::CElementHostBar m_bar;
    // Borrowed from the bar, and not to be used once the search is switched off.
    CZUVIRibbonCommandsComboBox* m_pBox = nullptr;
};

TEST_F(RibbonCommandSearch, EnablingTwiceKeepsTheFirstBoxAndDisablingTwiceIsHarmless)
{
    // The test bar paints what it was given; it must not outlive the box it is about to lose.
    m_bar.DestroyWindow();
    CZUVIRibbonBar& bar = m_bar;
    // Differs from the first call in prompt, width and key, so the checks that follow show that a
    // second enabling changes nothing: the width stays 150 and does not become 300.
    bar.EnableCommandSearch(TRUE, L"Other", 300, L"X", L"", L"", FALSE);
    EXPECT_EQ(m_pBox, bar.GetCommandSearchBox());
    EXPECT_EQ(CString(L"Tell me"), m_pBox->GetSearchPrompt());
    EXPECT_EQ(150, m_pBox->GetWidth());
    EXPECT_TRUE(m_pBox->IsTabRowElement());
    EXPECT_EQ(0u, m_pBox->GetID());

    // Switching off takes null texts and a width of -1, and the second call does the same with no
    // box left.
    bar.EnableCommandSearch(FALSE, nullptr, -1, nullptr, nullptr, nullptr, FALSE);
    EXPECT_EQ(nullptr, bar.GetCommandSearchBox());
    bar.EnableCommandSearch(FALSE, nullptr, -1, nullptr, nullptr, nullptr, FALSE);
    EXPECT_EQ(nullptr, bar.GetCommandSearchBox());
}

TEST_F(RibbonCommandSearch, TypedWordsListMatchingCommandsAndAnEntryRunsItsCommand)
{
    Type(L"cop");
    ASSERT_EQ(std::vector<UINT>{kSearchCopy}, ShownIds(*m_pBox));
    // Used up before the next Type, which replaces the list this pointer was taken from.
    CZUVIBaseRibbonElement* pEntry = m_pBox->GetShownItems().front();
    EXPECT_EQ(CString(L"Copy"), pEntry->GetText());
    EXPECT_TRUE(pEntry->IsMenuItemLook());

    EXPECT_TRUE(pEntry->NotifyCommand(FALSE));
    EXPECT_EQ(1, Commands(kSearchCopy));
    EXPECT_FALSE(m_pBox->NotifyCommand(FALSE)) << "the box itself sends no command";
    EXPECT_EQ(0, Commands(0));
    // The frame is asked for its items even though it has none to add here.
    ASSERT_FALSE(m_frame.searches.empty());
    EXPECT_EQ(CString(L"cop"), m_frame.searches.back());

    Type(L"");
    EXPECT_TRUE(m_pBox->GetShownItems().empty()) << "an emptied box lists nothing";
}

TEST_F(RibbonCommandSearch, ApplicationItemsFollowTheCommandsAfterASeparator)
{
    m_frame.appItems = {L"Help on copying"};
    Type(L"copy");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<UINT>{kSearchCopy, 0, kSearchAppItem}), ShownIds(*m_pBox));

    // Matches neither Copy nor Cut, but the frame answers regardless, so its item stands alone.
    Type(L"zzz");
    EXPECT_EQ(std::vector<UINT>{kSearchAppItem}, ShownIds(*m_pBox)) << "nothing found: no separator";
    m_pBox->GetShownItems().front()->NotifyCommand(FALSE);
    EXPECT_EQ(1, Commands(kSearchAppItem));
}

TEST_F(RibbonCommandSearch, TypingInTheBoxSearches)
{
    CZUVIRibbonEditCtrl* pCtrl = m_pBox->GetEditCtrl();
    ASSERT_NE(nullptr, pCtrl);
    BringToFront(m_frame.GetSafeHwnd());
    ClickWindow(pCtrl->GetSafeHwnd());
    PumpUntil([&] { return m_pBox->IsEditFocused(); });
    // These are virtual-key codes, which for letters equal the capitals. Together they spell "cu",
    // which fits Cut and rules out Copy.
    SendKeys({'C', 'U'});
    PumpFor(150);
    EXPECT_EQ(std::vector<UINT>{kSearchCut}, ShownIds(*m_pBox));
}

namespace command_search_test
{
// Null when no popup menu is open and also when the open one is of another class, so it can be
// polled both for the opening and for the closing.
CZUVICommandsMenu* OpenCommandsMenu()
{
    return DYNAMIC_DOWNCAST(CZUVICommandsMenu, CZUVIPopupMenu::GetCurrentMenu());
}
}  // namespace command_search_test

TEST_F(RibbonCommandSearch, TypingDropsTheCommandsMenuAndEnterRunsTheHighlightedEntry)
{
    CZUVIRibbonEditCtrl* pCtrl = m_pBox->GetEditCtrl();
    ASSERT_NE(nullptr, pCtrl);
    ClickWindow(pCtrl->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return m_pBox->IsEditFocused(); }));
    SendKeys({'C', 'O'});
    ASSERT_TRUE(PumpUntil([] { return OpenCommandsMenu() != nullptr; }));
    CZUVICommandsMenu* pMenu = OpenCommandsMenu();
    EXPECT_TRUE(pMenu->IsWindowVisible());
    EXPECT_TRUE(m_pBox->IsDroppedDown());
    EXPECT_EQ(pMenu, m_pBox->GetPopupMenu());
    EXPECT_EQ(::GetFocus(), pCtrl->GetSafeHwnd()) << "the keyboard stays in the box";
    // The menu opens just below the box.
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    // The box's rectangle is in the bar's client coordinates and the menu's in screen coordinates,
    // so the corner is converted before the two are compared.
    CPoint corner(m_pBox->GetRect().left, m_pBox->GetRect().bottom + 1);
    m_bar.ClientToScreen(&corner);
    EXPECT_NEAR(corner.y, rectMenu.top, 2);

    // No arrow key was pressed, so Enter runs the first entry, which the menu highlights by
    // itself.
    SendKeys({VK_RETURN});
    EXPECT_TRUE(PumpUntil([&] { return Commands(kSearchCopy) == 1; }));
    EXPECT_EQ(0, Commands(0)) << "the box's own id is never sent";
    EXPECT_TRUE(PumpUntil([] { return OpenCommandsMenu() == nullptr; }));
}

TEST_F(RibbonCommandSearch, ArrowKeysInTheBoxMoveThroughTheEntriesAndLettersStaySearchText)
{
    m_frame.appItems = {L"&Help on copying"};
    CZUVIRibbonEditCtrl* pCtrl = m_pBox->GetEditCtrl();
    ClickWindow(pCtrl->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return m_pBox->IsEditFocused(); }));
    // Types a key and waits for the menu of the entries it leads to, its first entry highlighted.
    const auto typeAndWaitForMenu = [&](WORD vk, const std::vector<UINT>& ids)
    {
        SendKeys({vk});
        return PumpUntil(
            [&]
            {
                // Looked up again on each poll, because a new search can replace the menu or its
                // panel. Waiting for the ids and for the highlight on the first element makes sure
                // the next key meets the finished list.
                CZUVICommandsMenu* pMenu = OpenCommandsMenu();
                CZUVIRibbonPanel* pPanel = pMenu != nullptr ? pMenu->GetRibbonMenuBar().GetPanel() : nullptr;
                return ShownIds(*m_pBox) == ids && pPanel != nullptr &&
                       pPanel->GetHighlighted() == pPanel->GetElement(0);
            });
    };
    // The list for "c": Copy and Cut both contain it, and the frame's item follows after the
    // separator. Adding H makes "ch", which fits neither command and leaves the frame's item
    // alone.
    const std::vector<UINT> allFour{kSearchCopy, kSearchCut, 0, kSearchAppItem};
    ASSERT_TRUE(typeAndWaitForMenu('C', allFour));

    // H is the application item's mnemonic, but typed into the box it only searches.
    EXPECT_TRUE(typeAndWaitForMenu('H', {kSearchAppItem}));
    EXPECT_EQ(0, Commands(kSearchAppItem));

    ASSERT_TRUE(typeAndWaitForMenu(VK_BACK, allFour));
    // Fetched after the wait, when the menu for the shortened text is up; a panel from before the
    // backspace might no longer be the one shown.
    CZUVIRibbonPanel* pPanel = OpenCommandsMenu()->GetRibbonMenuBar().GetPanel();
    // Moves from Copy, the first entry, to Cut, so the Enter below has to run Cut and neither of
    // the others.
    SendKeys({VK_DOWN});
    EXPECT_TRUE(PumpUntil([&] { return pPanel->GetHighlighted() == pPanel->GetElement(1); }))
        << "the menu takes the arrow";
    EXPECT_EQ(::GetFocus(), pCtrl->GetSafeHwnd());
    SendKeys({VK_RETURN});
    EXPECT_TRUE(PumpUntil([&] { return Commands(kSearchCut) == 1; }));
    EXPECT_EQ(0, Commands(kSearchCopy));
    EXPECT_EQ(0, Commands(kSearchAppItem));
}

TEST_F(RibbonCommandSearch, EmptyingTheBoxClosesTheMenuAndAClickOnAnEntryRunsIt)
{
    CZUVIRibbonEditCtrl* pCtrl = m_pBox->GetEditCtrl();
    ClickWindow(pCtrl->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return m_pBox->IsEditFocused(); }));
    SendKeys({'C'});
    ASSERT_TRUE(PumpUntil([] { return OpenCommandsMenu() != nullptr; }));
    // Removes the single letter typed above, which leaves the box empty.
    SendKeys({VK_BACK});
    EXPECT_TRUE(PumpUntil([] { return OpenCommandsMenu() == nullptr; }));
    EXPECT_FALSE(m_pBox->IsDroppedDown());
    EXPECT_TRUE(m_pBox->GetShownItems().empty());

    // The button's label is "Cu&t", so finding it by these three letters shows that the mnemonic
    // mark does not take part in the match.
    SendKeys({'C', 'U', 'T'});
    ASSERT_TRUE(PumpUntil([] { return OpenCommandsMenu() != nullptr; }));
    CZUVIRibbonPanel* pPanel = OpenCommandsMenu()->GetRibbonMenuBar().GetPanel();
    ASSERT_NE(nullptr, pPanel);
    ASSERT_EQ(1, pPanel->GetCount());
    EXPECT_TRUE(pPanel->GetElement(0)->IsCommandListItem());
    CZUVIRibbonPanelMenuBar& menuBar = OpenCommandsMenu()->GetRibbonMenuBar();
    // The entry's rectangle is relative to the menu bar inside the popup, so that window does the
    // conversion.
    CPoint point = pPanel->GetElement(0)->GetRect().CenterPoint();
    menuBar.ClientToScreen(&point);
    ClickAt(point);
    EXPECT_TRUE(PumpUntil([&] { return Commands(kSearchCut) == 1; }));
    EXPECT_TRUE(PumpUntil([] { return OpenCommandsMenu() == nullptr; }));
}
