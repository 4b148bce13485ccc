// The desktop application bar as a real top-level window under Wine: its saved placement in the
// registry, its non-client hit areas, the states it refuses, a real drag of a floating bar, and
// docking on a screen edge as far as the shell here takes part.
#include "platform/mfc/Mfc.h"
#include "tests/support/FailingRegistry.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/docking/panes/ZUVIAppBarWnd.h"

#include <gtest/gtest.h>

namespace app_bar_test
{
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\AppBar\\";
constexpr LPCTSTR kBaseKey = L"Software\\DapplinTests";
constexpr int kIndex = 3;
// The profile path ends in a backslash, so the name is simply appended; the suffix must stay equal
// to kIndex, because the tests save through SaveState(kProfile, kIndex) and read the raw values
// back from this key.
const CString kKey = CString(kProfile) + L"ZUVIAppBar-3";

class AppBarTest : public ::testing::Test
{
protected:
    // Clears what an earlier run that stopped halfway may have left behind. The result is ignored,
    // since the key is normally absent here.
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey); }

    void TearDown() override
    {
        // Some tests never create a window for one or both bars, so each handle is checked first.
        // The windows go while the bar objects are still alive.
        for (CZUVIAppBarWnd* pBar : {&m_bar, &m_other})
        {
            if (pBar->GetSafeHwnd() != nullptr)
                pBar->DestroyWindow();
        }
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
    }

    // Answers FALSE when the window can't be created. Callers wrap it in ASSERT_TRUE, so that no
    // test goes on with a bar that has no window.
    static BOOL CreateBar(CZUVIAppBarWnd& bar, const CRect& rect)
    {
        const LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
        if (!bar.CreateEx(WS_EX_TOOLWINDOW, lpszClass, L"App bar", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect,
                          nullptr, 0))
            return FALSE;
        // Moves and sizes nothing: SWP_FRAMECHANGED makes Windows ask the bar for its non-client
        // area again now that the window exists.
        bar.SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        BringToFront(bar.GetSafeHwnd());
        PumpFor(50);
        return TRUE;
    }

    static CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }

    // A missing value reads as 0, because value starts at 0 and the result code is not looked at.
    static DWORD ReadDWord(LPCTSTR lpszValue)
    {
        DWORD value = 0;
        DWORD nBytes = sizeof(value);
        ::RegGetValueW(HKEY_CURRENT_USER, kKey, lpszValue, RRF_RT_REG_DWORD, nullptr, &value, &nBytes);
        return value;
    }

    CZUVIAppBarWnd m_bar;
    CZUVIAppBarWnd m_other;
};

// No window is created here, so these are the values a bar object holds from construction alone.
TEST_F(AppBarTest, NewBarStartsAtTheTopWithItsDefaultThicknesses)
{
    EXPECT_EQ(m_bar.GetSide(), CZUVIAppBarWnd::SideTop);
    EXPECT_EQ(m_bar.GetAllowedStates(), 0x37);
    EXPECT_EQ(m_bar.GetDockedThickness(CZUVIAppBarWnd::SideLeft), 80);
    EXPECT_EQ(m_bar.GetDockedThickness(CZUVIAppBarWnd::SideTop), 60);
    EXPECT_EQ(m_bar.GetDockedThickness(CZUVIAppBarWnd::SideRight), 80);
    EXPECT_EQ(m_bar.GetDockedThickness(CZUVIAppBarWnd::SideBottom), 60);
    EXPECT_FALSE(m_bar.IsRegistered());
    CString text;
    m_bar.GetCaptionText(text);
    EXPECT_EQ(text, L"SideBar");
}

// Follows one placement all the way round: the first bar floats and saves, the raw registry values
// are checked, then a second bar loads the same index and must end up in the same place.
TEST_F(AppBarTest, SavedFloatingStateRestoresTheBarAtItsRectangle)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(100, 100, 300, 220)));
    // Float() places the window at this stored rectangle, so it has to be set first. It differs
    // from the creation rectangle to show that the bar really moved.
    m_bar.SetFloatingRect(CRect(120, 130, 340, 250));
    m_bar.SetDockedThickness(CZUVIAppBarWnd::SideLeft, 120);
    m_bar.SetAlwaysOnTop(TRUE);
    ASSERT_TRUE(m_bar.Float());
    EXPECT_EQ(WindowRect(m_bar), CRect(120, 130, 340, 250));
    ASSERT_TRUE(m_bar.SaveState(kProfile, kIndex));

    // The floating state is stored in the same value as the docked sides, as -2 in an unsigned
    // DWORD, which is 0xFFFFFFFE.
    EXPECT_EQ(ReadDWord(L"Side"), DWORD(-2));
    EXPECT_EQ(ReadDWord(L"DimsDock0"), 120u);
    // The digit is the side: 0 is the left side, changed to 120 above, while 1 is the top, which
    // still has its default of 60.
    EXPECT_EQ(ReadDWord(L"DimsDock1"), 60u);
    EXPECT_EQ(ReadDWord(L"IsAlwaysOnTop"), 1u);
    EXPECT_EQ(ReadDWord(L"IsAutoHide"), 0u);
    RECT saved{};
    DWORD nBytes = sizeof(saved);
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, kKey, L"RectFloat", RRF_RT_REG_BINARY, nullptr, &saved, &nBytes),
              ERROR_SUCCESS);
    // The rectangle is stored as a raw RECT, four LONGs of 4 bytes each.
    EXPECT_EQ(nBytes, 16u);
    EXPECT_EQ(CRect(saved), CRect(120, 130, 340, 250));

    // Starts at a quite different rectangle, so the position checked below can only come from the
    // load.
    ASSERT_TRUE(CreateBar(m_other, CRect(10, 10, 60, 60)));
    ASSERT_TRUE(m_other.LoadState(kProfile, kIndex));
    EXPECT_EQ(m_other.GetSide(), CZUVIAppBarWnd::SideFloating);
    EXPECT_TRUE(m_other.IsFloating());
    EXPECT_EQ(WindowRect(m_other), CRect(120, 130, 340, 250));
    EXPECT_EQ(m_other.GetDockedThickness(CZUVIAppBarWnd::SideLeft), 120);
    EXPECT_TRUE(m_other.IsAlwaysOnTop());

    CZUVIAppBarWnd unsaved;
    // Nothing was saved under index 4, and that is the case in which the load answers FALSE.
    EXPECT_FALSE(unsaved.LoadState(kProfile, kIndex + 1));
}

// Any value the registry refuses makes the save answer FALSE.
TEST_F(AppBarTest, AFailedWriteMakesTheSaveFail)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(100, 100, 300, 220)));
    // Takes a flag, the side, one thickness and the binary rectangle, so a refused write is tried
    // for each kind of value.
    for (LPCTSTR lpszValue : {L"IsAutoHide", L"Side", L"DimsDock2", L"RectFloat"})
    {
        // Lives for one pass of the loop, so one value is refused at a time and the save after the
        // loop succeeds again.
        const testsupport::CFailingValueScope failing(lpszValue);
        EXPECT_FALSE(m_bar.SaveState(kProfile, kIndex)) << CStringA(lpszValue).GetString();
    }
    EXPECT_TRUE(m_bar.SaveState(kProfile, kIndex));
}

// Each unusable value is replaced by its default on its own, and the load as a whole still
// succeeds.
TEST_F(AppBarTest, UnusableSavedValuesLeaveTheBuiltInPlacement)
{
    struct Case
    {
        DWORD dwThickness;
        RECT rectFloat;
    };
    // Negative or huge thicknesses, inverted or far-away floating rectangles.
    for (const Case& c : {Case{DWORD(-5), RECT{300, 300, 100, 100}}, Case{0x7FFFFFFF, RECT{0, 0, 100, 0x10000}}})
    {
        // Not a side the bar accepts, so SideTop stays. RegSetKeyValueW also creates the key if it
        // is absent, which is why nothing has to be saved first.
        const DWORD dwSide = 7;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Side", REG_DWORD, &dwSide, sizeof(dwSide));
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"DimsDock1", REG_DWORD, &c.dwThickness, sizeof(c.dwThickness));
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"RectFloat", REG_BINARY, &c.rectFloat, sizeof(c.rectFloat));

        EXPECT_TRUE(m_bar.LoadState(kProfile, kIndex));
        EXPECT_EQ(m_bar.GetSide(), CZUVIAppBarWnd::SideTop);
        EXPECT_EQ(m_bar.GetDockedThickness(CZUVIAppBarWnd::SideTop), 60) << c.dwThickness;
        EXPECT_TRUE(m_bar.GetFloatingRect().IsRectEmpty()) << c.dwThickness;
    }
}

TEST_F(AppBarTest, FloatingBarHitAreas)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(100, 100, 400, 300)));
    m_bar.SetFloatingRect(CRect(100, 100, 400, 300));
    ASSERT_TRUE(m_bar.Float());
    const int cx = ::GetSystemMetrics(SM_CXFRAME);
    const int cy = ::GetSystemMetrics(SM_CYFRAME);
    // A height inside the caption strip: window top, plus frame, plus half the caption. With a
    // frame of 4 and a caption of 20 it would be 100 + 4 + 10 = 114.
    const int nCaptionMiddle = 100 + cy + m_bar.GetCaptionHeight() / 2;
    struct Case
    {
        CPoint point;
        BOOL bForMouse;
        UINT nExpected;
    };
    // The right and bottom edges of a rectangle are exclusive, so the last pixels of a window
    // ending at 400 and 300 are 399 and 299. The caption row appears twice because it counts as
    // HTCAPTION only when the question is asked for the mouse. The point at 100 + cx - 1 is the
    // innermost column of the left border.
    const Case cases[] = {
        {{250, 250}, TRUE, HTCLIENT},
        {{250, nCaptionMiddle}, TRUE, HTCAPTION},
        {{250, nCaptionMiddle}, FALSE, HTCLIENT},
        {{100, 100}, TRUE, HTTOPLEFT},
        {{250, 100}, TRUE, HTTOP},
        {{399, 100}, TRUE, HTTOPRIGHT},
        {{399, 200}, TRUE, HTRIGHT},
        {{399, 299}, TRUE, HTBOTTOMRIGHT},
        {{250, 299}, TRUE, HTBOTTOM},
        {{100, 299}, TRUE, HTBOTTOMLEFT},
        {{100 + cx - 1, 200}, TRUE, HTLEFT},
        {{50, 50}, TRUE, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_bar.HitTest(c.point, c.bForMouse), c.nExpected) << c.point.x << "," << c.point.y;
}

TEST_F(AppBarTest, StatesThatAreNotAllowedAreRefusedWithoutEffect)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(100, 100, 300, 200)));
    m_bar.SetAllowedStates(CZUVIAppBarWnd::AllowFloating);
    EXPECT_FALSE(m_bar.SetSide(CZUVIAppBarWnd::SideTop));
    EXPECT_FALSE(m_bar.SetSide(CZUVIAppBarWnd::SideLeft));
    EXPECT_FALSE(m_bar.SetSide(5));
    EXPECT_FALSE(m_bar.SetAutoHideOption(TRUE));
    EXPECT_FALSE(m_bar.IsRegistered());
    // The window stands where it was created, so a refused call has not moved it first and failed
    // afterwards.
    EXPECT_EQ(WindowRect(m_bar), CRect(100, 100, 300, 200));

    // The reverse case: with only top and bottom allowed, both ways of asking for the floating
    // state are refused.
    m_bar.SetAllowedStates(CZUVIAppBarWnd::AllowTopBottom);
    EXPECT_FALSE(m_bar.Float());
    EXPECT_FALSE(m_bar.SetSide(CZUVIAppBarWnd::SideFloating));
    EXPECT_EQ(WindowRect(m_bar), CRect(100, 100, 300, 200));
}

TEST_F(AppBarTest, FloatingBarDraggedByItsCaptionFollowsTheMouse)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(200, 200, 400, 320)));
    m_bar.SetFloatingRect(CRect(200, 200, 400, 320));
    ASSERT_TRUE(m_bar.Float());
    PumpFor(50);
    const CPoint ptFrom(300, 200 + ::GetSystemMetrics(SM_CYFRAME) + m_bar.GetCaptionHeight() / 2);
    const CPoint ptTo = ptFrom + CSize(90, 60);
    barstest::DragWithHand(ptFrom, ptTo);
    // The whole rectangle moves by the drag distance of 90 and 60: left 200 becomes 290, top 200
    // becomes 260, and the size stays 200 by 120.
    EXPECT_EQ(WindowRect(m_bar), CRect(290, 260, 490, 380));
    EXPECT_TRUE(m_bar.IsFloating());
}

TEST_F(AppBarTest, DockedBarTakesItsSideBandWhenTheShellAcceptsIt)
{
    ASSERT_TRUE(CreateBar(m_bar, CRect(100, 100, 300, 200)));
    const BOOL bDocked = m_bar.SetSide(CZUVIAppBarWnd::SideTop);
    // Docking needs the shell to grant the space. Where it does not, SetSide answers FALSE and the
    // rest has nothing to check, so the test is skipped rather than failed.
    if (!bDocked)
        GTEST_SKIP() << "the shell here keeps no application bars";
    EXPECT_TRUE(m_bar.IsRegistered());
    const CRect rect = WindowRect(m_bar);
    // The height is the default top thickness, and the width is that of the whole screen.
    EXPECT_EQ(rect.Height(), 60);
    EXPECT_EQ(rect.Width(), ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(m_bar.GetDockedRect(), rect);
    // Only the inner edge sizes a docked bar.
    const LRESULT nInner = m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.CenterPoint().x, rect.bottom - 1));
    // One pixel inside the edge that touches the screen border. WM_NCHITTEST takes screen
    // coordinates, so the window rectangle can be used as it is.
    const LRESULT nOuter = m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.CenterPoint().x, rect.top + 1));
    EXPECT_EQ(nInner, HTBOTTOM);
    EXPECT_EQ(nOuter, HTCLIENT);

    // Goes straight from one side to another without floating in between; 80 is the default left
    // thickness.
    ASSERT_TRUE(m_bar.SetSide(CZUVIAppBarWnd::SideLeft));
    EXPECT_EQ(WindowRect(m_bar).Width(), 80);
    ASSERT_TRUE(m_bar.Float());
    EXPECT_FALSE(m_bar.IsRegistered());
}
}  // namespace app_bar_test
