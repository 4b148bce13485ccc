// Key tips and keyboard navigation of the ribbon: real Alt shows the top-level key tips, typed
// letters open a category and run an element's command at the frame, Esc goes back a level, and the
// focus mark's moves between elements.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <set>

namespace key_tips_test
{
using namespace ribbontest;

// The key tips that are visible windows, by their keys.
std::vector<CString> VisibleKeyTips(const CZUVIRibbonBar& bar)
{
    std::vector<CString> keys;
    for (CZUVIRibbonKeyTip* pKeyTip : bar.GetKeyTips())
    {
        if (pKeyTip->GetSafeHwnd() != nullptr && pKeyTip->IsWindowVisible())
            keys.push_back(pKeyTip->GetKeys());
    }
    std::sort(keys.begin(), keys.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    return keys;
}

// The colours a window shows on the screen: one for a blank face, more with a letter on it.
size_t ScreenColours(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(rect);
    std::set<COLORREF> colours;
    HDC screen = ::GetDC(nullptr);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            colours.insert(::GetPixel(screen, x, y));
    ::ReleaseDC(nullptr, screen);
    return colours.size();
}

BOOL HasKeyTip(const CZUVIRibbonBar& bar, LPCTSTR lpszKeys)
{
    const std::vector<CString> keys = VisibleKeyTips(bar);
    return std::find(keys.begin(), keys.end(), CString(lpszKeys)) != keys.end();
}

// A ribbon frame whose F1 is the help command, recording the help contexts it is asked for.
class CHelpRecordingFrame : public CRibbonTestFrame
{
public:
    std::vector<LPARAM> helpContexts;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMANDHELP)
            helpContexts.push_back(lParam);
        return CRibbonTestFrame::WindowProc(message, wParam, lParam);
    }

    void SetHelpKey()
    {
        ACCEL help{FVIRTKEY, VK_F1, ID_HELP};
        m_hAccelTable = ::CreateAcceleratorTable(&help, 1);
    }

    ~CHelpRecordingFrame() override
    {
        if (m_hAccelTable != nullptr)
            ::DestroyAcceleratorTable(m_hAccelTable);
    }
};

class KeyTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        m_frame.handled = {kCmdCut, kCmdCopy, kCmdZoom};
        BringToFront(m_frame.GetSafeHwnd());
        m_frame.SetFocus();
        PumpFor(50);
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    void PressKey(WORD wVk)
    {
        editstest::Key(wVk);
        PumpFor(120);
    }

    // Alt pressed and released at once: the bar takes the focus and shows the top-level tips.
    void TapAlt()
    {
        BringToFront(m_frame.GetSafeHwnd());
        PressKey(VK_MENU);
        PumpUntil([&] { return m_frame.Ribbon().GetKeyTipLevel() == 0; }, 1000);
    }

    CZUVIRibbonBar& Bar() { return m_frame.Ribbon(); }

    CHelpRecordingFrame m_frame;
};

TEST_F(KeyTipsTest, AltHeldShowsTopLevelKeyTipsAfterTheDelay)
{
    BringToFront(m_frame.GetSafeHwnd());
    editstest::SendKey(VK_MENU);
    PumpFor(60);
    EXPECT_EQ(-1, Bar().GetKeyTipLevel()) << "too early";
    PumpUntil([&] { return Bar().GetKeyTipLevel() == 0; }, 1000);
    EXPECT_EQ(0, Bar().GetKeyTipLevel());
    EXPECT_TRUE(HasKeyTip(Bar(), L"H"));
    EXPECT_TRUE(HasKeyTip(Bar(), L"V"));
    // The context category is hidden, so its tab has no tip.
    EXPECT_FALSE(HasKeyTip(Bar(), L"F"));
    editstest::SendKey(VK_MENU, KEYEVENTF_KEYUP);
    PumpFor(100);
}

TEST_F(KeyTipsTest, AnotherKeyWhileAltIsHeldCancelsTheDelay)
{
    BringToFront(m_frame.GetSafeHwnd());
    editstest::SendKey(VK_MENU);
    editstest::SendKey(VK_SHIFT);
    PumpFor(400);
    EXPECT_EQ(-1, Bar().GetKeyTipLevel());
    editstest::SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    editstest::SendKey(VK_MENU, KEYEVENTF_KEYUP);
    PumpFor(100);
}

TEST_F(KeyTipsTest, TabLetterOpensItsCategoryAndElementLettersRunTheCommand)
{
    CZUVIBaseRibbonElement* pZoom = m_frame.View()->FindByID(kCmdZoom, FALSE);
    pZoom->SetKeys(L"Z");
    pZoom->SetNotifyWnd(&m_frame);
    TapAlt();
    ASSERT_EQ(0, Bar().GetKeyTipLevel());

    PressKey('V');
    EXPECT_EQ(m_frame.View(), Bar().GetActiveCategory());
    EXPECT_EQ(1, Bar().GetKeyTipLevel());
    EXPECT_TRUE(HasKeyTip(Bar(), L"Z"));

    PressKey('Z');
    PumpUntil([&] { return CountCommand(m_frame, kCmdZoom) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(m_frame, kCmdZoom));
    EXPECT_EQ(-1, Bar().GetKeyTipLevel());
}

TEST_F(KeyTipsTest, SharedFirstLetterNarrowsTheTipsAndTheSecondRunsTheElement)
{
    CZUVIBaseRibbonElement* pCut = m_frame.Home()->FindByID(kCmdCut, FALSE);
    CZUVIBaseRibbonElement* pCopy = m_frame.Home()->FindByID(kCmdCopy, FALSE);
    pCut->SetKeys(L"FA");
    pCopy->SetKeys(L"FB");
    pCut->SetNotifyWnd(&m_frame);
    pCopy->SetNotifyWnd(&m_frame);
    TapAlt();
    PressKey('H');
    ASSERT_EQ(1, Bar().GetKeyTipLevel());

    PressKey('F');
    EXPECT_STREQ(L"F", Bar().GetTypedKeys());
    EXPECT_EQ((std::vector<CString>{L"FA", L"FB"}), VisibleKeyTips(Bar()));

    // A letter that continues no tip changes nothing.
    PressKey('Q');
    EXPECT_STREQ(L"F", Bar().GetTypedKeys());
    EXPECT_EQ(2u, VisibleKeyTips(Bar()).size());

    PressKey('B');
    PumpUntil([&] { return CountCommand(m_frame, kCmdCopy) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(m_frame, kCmdCopy));
    EXPECT_EQ(0, CountCommand(m_frame, kCmdCut));
}

// A menu's key tip drops the menu down; once the idle pass has brought the menu's command states,
// its items show their "&" letters in place of the tab row's tips, and a letter runs its item's
// command and closes the menu.
TEST_F(KeyTipsTest, AMenuOpenedFromItsKeyTipShowsItsItemsLettersAndOneRunsItsCommand)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, kCmdCut, L"C&ut");
    ::AppendMenuW(hMenu, MF_STRING, kCmdZoom, L"&Zoom");
    auto* pButton = new CZUVIRibbonButton(UINT(-1), L"Styles\nM");
    pButton->SetMenu(hMenu);
    ::DestroyMenu(hMenu);
    Bar().AddToTabs(pButton);
    Bar().RecalcLayout();
    TapAlt();
    ASSERT_TRUE(HasKeyTip(Bar(), L"M"));

    PressKey('M');
    ASSERT_NE(pButton->GetPopupMenu(), nullptr);
    // The items' texts stand after the menu's image column, which the menu makes room for.
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pButton->GetPopupMenu());
    ASSERT_NE(pMenu, nullptr);
    CZUVIRibbonPanel& items = *pMenu->GetRibbonMenuBar().GetPanel();
    {
        CClientDC dc(&pMenu->GetRibbonMenuBar());
        for (int i = 0; i < items.GetCount(); ++i)
            EXPECT_GE(items.GetElement(i)->GetRect().Width(),
                      items.GetElement(i)->GetSize(&dc).cx + CZUVIToolBar::GetMenuImageSize().cx)
                << CStringA(items.GetElement(i)->GetText()).GetString();
    }
    EXPECT_TRUE(VisibleKeyTips(Bar()).empty()) << "the tab row's tips go with the menu's opening";
    pButton->GetPopupMenu()->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_EQ(1, Bar().GetKeyTipLevel());
    EXPECT_EQ((std::vector<CString>{L"U", L"Z"}), VisibleKeyTips(Bar()));
    // Each tip stands on its item in the menu and shows its letter.
    CRect rectMenu;
    pButton->GetPopupMenu()->GetWindowRect(rectMenu);
    PumpFor(100);
    for (CZUVIRibbonKeyTip* pKeyTip : Bar().GetKeyTips())
    {
        if (pKeyTip->GetSafeHwnd() == nullptr || !pKeyTip->IsWindowVisible())
            continue;
        CRect rectTip;
        pKeyTip->GetWindowRect(rectTip);
        CRect rectMeet;
        EXPECT_TRUE(rectMeet.IntersectRect(rectTip, rectMenu)) << CStringA(pKeyTip->GetKeys()).GetString();
        EXPECT_GT(ScreenColours(*pKeyTip), 1u) << CStringA(pKeyTip->GetKeys()).GetString();
    }

    PressKey('Z');
    EXPECT_TRUE(PumpUntil([&] { return CountCommand(m_frame, kCmdZoom) == 1; }, 1000));
    EXPECT_EQ(0, CountCommand(m_frame, kCmdCut));
    EXPECT_TRUE(PumpUntil([&] { return pButton->GetPopupMenu() == nullptr; }, 1000));
    EXPECT_EQ(-1, Bar().GetKeyTipLevel());
}

TEST_F(KeyTipsTest, EscapeGoesBackOneLevelThenLeaves)
{
    TapAlt();
    PressKey('H');
    ASSERT_EQ(1, Bar().GetKeyTipLevel());

    PressKey(VK_ESCAPE);
    EXPECT_EQ(0, Bar().GetKeyTipLevel());
    EXPECT_TRUE(HasKeyTip(Bar(), L"V"));

    PressKey(VK_ESCAPE);
    EXPECT_EQ(-1, Bar().GetKeyTipLevel());
    EXPECT_TRUE(Bar().GetKeyTips().empty());
    EXPECT_EQ(m_frame.GetSafeHwnd(), ::GetFocus());
}

// F1 on the element that has the keyboard focus asks the frame for the help of its command and
// gives the focus back to the frame; a focused tab has no command, so F1 stays the frame's own help
// command, as it is without any focus mark.
TEST_F(KeyTipsTest, F1OnAFocusedElementAsksForItsCommandsHelp)
{
    m_frame.SetHelpKey();
    m_frame.handled.push_back(ID_HELP);
    TapAlt();
    ASSERT_EQ(&m_frame.Home()->GetTab(), Bar().GetFocused());
    PressKey(VK_F1);
    EXPECT_TRUE(PumpUntil([&] { return CountCommand(m_frame, ID_HELP) == 1; }, 1000));
    EXPECT_TRUE(m_frame.helpContexts.empty());
    PressKey(VK_ESCAPE);
    ASSERT_EQ(-1, Bar().GetKeyTipLevel());

    TapAlt();
    PressKey(VK_DOWN);
    CZUVIBaseRibbonElement* pPaste = m_frame.Home()->FindByID(kCmdPaste, FALSE);
    ASSERT_EQ(pPaste, Bar().GetFocused());
    PressKey(VK_F1);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.helpContexts.empty(); }, 1000));
    EXPECT_EQ(std::vector<LPARAM>{0x10000 + LPARAM(kCmdPaste)}, m_frame.helpContexts);
    EXPECT_EQ(1, CountCommand(m_frame, ID_HELP));
    EXPECT_EQ(nullptr, Bar().GetFocused());
    EXPECT_EQ(-1, Bar().GetKeyTipLevel());
    EXPECT_EQ(m_frame.GetSafeHwnd(), ::GetFocus());

    m_frame.helpContexts.clear();
    PressKey(VK_F1);
    EXPECT_TRUE(PumpUntil([&] { return CountCommand(m_frame, ID_HELP) == 2; }, 1000));
    EXPECT_TRUE(m_frame.helpContexts.empty());
}

// Three tab stops in a row and one below the first.
class FindNextElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const CRect rects[] = {CRect(10, 10, 40, 40), CRect(50, 10, 80, 40), CRect(90, 10, 120, 40),
                               CRect(10, 50, 40, 80)};
        for (const CRect& rect : rects)
        {
            m_buttons.push_back(std::make_unique<CZUVIRibbonButton>(1, L"b"));
            m_buttons.back()->SetRect(rect);
            m_elements.push_back(m_buttons.back().get());
        }
    }

    CZUVIBaseRibbonElement* Next(UINT nKey, int nFrom, BOOL bLeftScroll, BOOL bRightScroll, int& nScroll,
                                 BOOL bWrap = TRUE)
    {
        return CZUVIRibbonBar::FindNextElement(nKey, m_elements, CRect(0, 0, 130, 90), m_elements[size_t(nFrom)],
                                               bLeftScroll, bRightScroll, nScroll, bWrap);
    }

    std::vector<std::unique_ptr<CZUVIRibbonButton>> m_buttons;
    std::vector<CZUVIBaseRibbonElement*> m_elements;
};

TEST_F(FindNextElementTest, KeysMoveWrapOrAskTheCategoryToScroll)
{
    struct Case
    {
        const char* what;
        UINT nKey;
        int nFrom;
        BOOL bLeftScroll;
        BOOL bRightScroll;
        int nExpected;  // index, -1 for none
        int nScroll;
    };
    const Case cases[] = {
        {"right to the neighbour", VK_RIGHT, 0, FALSE, FALSE, 1, 0},
        {"right wraps to the row's first", VK_RIGHT, 2, FALSE, FALSE, 0, 0},
        {"right at the end scrolls right", VK_RIGHT, 2, FALSE, TRUE, -1, 1},
        {"right at the end jumps to the first", VK_RIGHT, 2, TRUE, FALSE, -1, -2},
        {"left at the start scrolls left", VK_LEFT, 0, TRUE, FALSE, -1, -1},
        {"left at the start jumps to the last", VK_LEFT, 0, FALSE, TRUE, -1, 2},
        {"down to the element below", VK_DOWN, 0, FALSE, FALSE, 3, 0},
        {"up from below", VK_UP, 3, FALSE, FALSE, 0, 0},
        {"up from the top row finds nothing", VK_UP, 1, FALSE, FALSE, -1, 0},
        {"tab to the next", VK_TAB, 1, FALSE, FALSE, 2, 0},
        {"tab wraps to the first", VK_TAB, 3, FALSE, FALSE, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        int nScroll = 99;
        CZUVIBaseRibbonElement* pFound = Next(c.nKey, c.nFrom, c.bLeftScroll, c.bRightScroll, nScroll);
        EXPECT_EQ(c.nExpected < 0 ? nullptr : m_elements[size_t(c.nExpected)], pFound);
        EXPECT_EQ(c.nScroll, nScroll);
    }
}

TEST_F(FindNextElementTest, TabStopsAtTheEndWithoutWrapAndIgnoresStrangers)
{
    int nScroll = 0;
    EXPECT_EQ(nullptr, Next(VK_TAB, 3, FALSE, FALSE, nScroll, FALSE));
    CZUVIRibbonButton stranger(1, L"s");
    stranger.SetRect(CRect(10, 10, 40, 40));
    EXPECT_EQ(nullptr, CZUVIRibbonBar::FindNextElement(VK_RIGHT, m_elements, CRect(0, 0, 130, 90), &stranger, FALSE,
                                                       FALSE, nScroll));
}

TEST(RibbonKeyTipKeysTest, NumberedItemsCountOnInLetters)
{
    const std::pair<int, LPCTSTR> cases[] = {{1, L"Y1"}, {9, L"Y9"}, {10, L"YA"}, {11, L"YB"}};
    for (const auto& [nNumber, expected] : cases)
        EXPECT_STREQ(expected, CZUVIRibbonBar::MakeKeyTipKeys(L"Y", nNumber));
}
}  // namespace key_tips_test
