// The menu button drops its menu under (or beside) itself on a real click, reports the chosen
// command as a click of the button, reports nothing when the menu is cancelled, and in split mode
// clicks like an ordinary button outside its arrow.
#include "uilib/controls/buttons/ZUVIMenuButton.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

using namespace editstest;

namespace menu_button_test
{
constexpr UINT kMenuButtonId = 1234;
const UINT kMenuCommands[] = {101, 102, 103};

// What the timer saw and did while the menu's own loop ran.
struct MenuVisit
{
    std::vector<WORD> keys;
    CRect menuRect;
    int nVisits = 0;
};
MenuVisit g_menuVisit;

// Runs inside the menu's modal loop: finds the open menu, notes where it is and types the keys
// without pumping, so that the menu loop reads them itself.
void CALLBACK TypeIntoMenu(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    const HWND hMenu = ::FindWindowW(L"#32768", nullptr);
    if (hMenu == nullptr || !::IsWindowVisible(hMenu))
        return;
    ::KillTimer(nullptr, nTimer);
    ++g_menuVisit.nVisits;
    ::GetWindowRect(hMenu, g_menuVisit.menuRect);
    QueueKeys(g_menuVisit.keys);
}

class MenuButtonTest : public HostedTest
{
protected:
    void SetUp() override
    {
        HostedTest::SetUp();
        m_hMenu = ::CreatePopupMenu();
        ::AppendMenuW(m_hMenu, MF_STRING, kMenuCommands[0], L"One");
        ::AppendMenuW(m_hMenu, MF_STRING, kMenuCommands[1], L"Two");
        ::AppendMenuW(m_hMenu, MF_STRING, kMenuCommands[2], L"Three");
        ASSERT_TRUE(m_button.Create(L"Menu", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(20, 20, 180, 50),
                                    &m_host, kMenuButtonId));
        m_button.m_hMenu = m_hMenu;
        g_menuVisit = MenuVisit();
        PumpFor(50);
    }
    void TearDown() override
    {
        ::KillTimer(nullptr, m_nTimer);
        m_button.DestroyWindow();
        ::DestroyMenu(m_hMenu);
        HostedTest::TearDown();
    }

    // Clicks the button at a client point; while a menu is open the keys are typed into it.
    void ClickWhileTyping(CPoint point, std::vector<WORD> keys)
    {
        g_menuVisit.keys = std::move(keys);
        m_nTimer = ::SetTimer(nullptr, 0, 100, TypeIntoMenu);
        m_button.ClientToScreen(&point);
        ClickAt(point);
        PumpFor(100);
    }

    CPoint TextPart() const { return CPoint(20, 15); }
    CPoint ArrowPart() const { return CPoint(150, 15); }

    CZUVIMenuButton m_button;
    HMENU m_hMenu = nullptr;
    UINT_PTR m_nTimer = 0;
};

}  // namespace menu_button_test

using namespace menu_button_test;

TEST_F(MenuButtonTest, ChoosingACommandReportsAClickAndKeepsTheCommand)
{
    ClickWhileTyping(TextPart(), {VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_EQ(g_menuVisit.nVisits, 1);
    EXPECT_EQ(m_button.m_nMenuResult, int(kMenuCommands[1]));
    ASSERT_EQ(m_host.commands.size(), 1u);
    EXPECT_EQ(m_host.commands[0].nId, kMenuButtonId);
    EXPECT_EQ(m_host.commands[0].nCode, UINT(BN_CLICKED));
    // The menu dropped below the button, left-aligned.
    CRect rectButton;
    m_button.GetWindowRect(rectButton);
    EXPECT_NEAR(g_menuVisit.menuRect.left, rectButton.left, 2);
    EXPECT_NEAR(g_menuVisit.menuRect.top, rectButton.bottom, 2);
    EXPECT_FALSE(m_button.IsPushed());
}

TEST_F(MenuButtonTest, CancellingTheMenuReportsNothing)
{
    m_button.m_nMenuResult = int(kMenuCommands[2]);
    ClickWhileTyping(TextPart(), {VK_ESCAPE});
    ASSERT_EQ(g_menuVisit.nVisits, 1);
    EXPECT_EQ(m_button.m_nMenuResult, 0);
    EXPECT_TRUE(m_host.commands.empty());
}

TEST_F(MenuButtonTest, RightArrowOpensTheMenuBesideTheButton)
{
    m_button.m_bRightArrow = TRUE;
    ClickWhileTyping(TextPart(), {VK_ESCAPE});
    ASSERT_EQ(g_menuVisit.nVisits, 1);
    CRect rectButton;
    m_button.GetWindowRect(rectButton);
    EXPECT_NEAR(g_menuVisit.menuRect.left, rectButton.right, 2);
    EXPECT_NEAR(g_menuVisit.menuRect.top, rectButton.top, 2);
}

TEST_F(MenuButtonTest, SplitButtonClicksOutsideTheArrowAndOpensTheMenuOnIt)
{
    m_button.m_bDefaultClick = TRUE;
    ClickWhileTyping(TextPart(), {VK_ESCAPE});
    EXPECT_EQ(g_menuVisit.nVisits, 0);
    EXPECT_EQ(m_button.m_nMenuResult, 0);
    ASSERT_EQ(m_host.commands.size(), 1u);
    EXPECT_EQ(m_host.commands[0].nId, kMenuButtonId);
    ::KillTimer(nullptr, m_nTimer);

    m_host.commands.clear();
    ClickWhileTyping(ArrowPart(), {VK_DOWN, VK_RETURN});
    ASSERT_EQ(g_menuVisit.nVisits, 1);
    EXPECT_EQ(m_button.m_nMenuResult, int(kMenuCommands[0]));
    ASSERT_EQ(m_host.commands.size(), 1u);
}

// A standard glyph shows beside the arrow of a split button; a plain drop-down shows only its arrow.
TEST_F(MenuButtonTest, TheStandardGlyphShowsOnlyOnASplitButton)
{
    m_button.SetWindowText(L"");
    m_button.SetStdImage(CZUVIMenuGlyphSet::Check, CZUVIMenuGlyphSet::Black);
    CRect rectContent;
    m_button.GetClientRect(rectContent);
    rectContent.right = ArrowPart().x - 20;
    rectContent.DeflateRect(4, 4);
    auto darkPixels = [&]
    {
        m_button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // The button has no frame: its window and client coordinates are the same.
        int nDark = 0;
        for (const COLORREF clr : WindowPixels(m_button, rectContent))
            nDark += GetRValue(clr) < 0x80 && GetGValue(clr) < 0x80 && GetBValue(clr) < 0x80;
        return nDark;
    };
    EXPECT_EQ(darkPixels(), 0);
    m_button.m_bDefaultClick = TRUE;
    EXPECT_GT(darkPixels(), 0);
}

TEST_F(MenuButtonTest, DownAndEnterOpenTheMenuFromTheKeyboard)
{
    for (WORD key : {WORD(VK_DOWN), WORD(VK_RETURN)})
    {
        SCOPED_TRACE(key);
        g_menuVisit = MenuVisit();
        g_menuVisit.keys = {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN};
        m_host.commands.clear();
        BringToFront(m_host.GetSafeHwnd());
        m_button.SetFocus();
        ASSERT_EQ(::GetFocus(), m_button.GetSafeHwnd());
        m_nTimer = ::SetTimer(nullptr, 0, 100, TypeIntoMenu);
        SendKeys({key});
        PumpFor(200);
        ASSERT_EQ(g_menuVisit.nVisits, 1);
        EXPECT_EQ(m_button.m_nMenuResult, int(kMenuCommands[2]));
        EXPECT_EQ(m_host.commands.size(), 1u);
    }
}
