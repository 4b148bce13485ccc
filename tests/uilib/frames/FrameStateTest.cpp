// What a frame keeps in the registry through the workspace: torn-off toolbars (only the shown ones,
// numbered from 0; a damaged saved set is refused whole), the user-defined toolbar limit, and the
// menu bar made at state load for a frame that still has a platform menu.
#include "FramesTestSupport.h"

#include "tests/support/FailingRegistry.h"

#include "uilib/bars/ZUVIMenuBar.h"
#include "uilib/bars/ZUVIMenuHash.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIWorkspace.h"

namespace frame_state_test
{
using framestest::CFramesTestFrame;

// Keeps two frames over one workspace: a test saves from m_frame and loads into m_restored, so
// what arrives there has passed through the registry.
class FrameState : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(80, 80, 480, 380))); }
    void TearDown() override
    {
        // A test may have destroyed m_frame already or never created m_restored, hence the check
        // for a handle.
        for (CFramesTestFrame* pFrame : {&m_frame, &m_restored})
        {
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
        }
        // A menu bar keeps the menus it showed in the process's menu hash.
        g_menuHash.CleanUp();
        PumpFor(20);
    }

    // Makes a toolbar with the given id and puts it on the frame's torn-off list. Failure is
    // reported with EXPECT because an ASSERT cannot be used in a function that returns a value. No
    // test deletes the bar.
    CZUVIToolBar* TearOff(UINT nID, LPCTSTR lpszName, BOOL bVisible)
    {
        auto* pBar = new CZUVIToolBar;
        EXPECT_TRUE(pBar->Create(&m_frame, CZUVIToolBar::DefaultBarStyle, nID));
        pBar->SetWindowText(lpszName);
        pBar->ShowWindow(bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        m_frame.GetFrameImpl().AddTornOffBar(pBar);
        return pBar;
    }

    // The section path is put in front as it is, with no separator added, and the entry's number
    // follows the fixed name.
    CString EntryKey(int nIndex)
    {
        CString strKey;
        strKey.Format(L"%sControlBars-TearOff-%d", LPCTSTR(m_workspace.GetRegSectionPath()), nIndex);
        return strKey;
    }

    // Any failure to open the key counts as a missing entry, not only its absence.
    BOOL EntryExists(int nIndex)
    {
        HKEY hKey = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, EntryKey(nIndex), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        ::RegCloseKey(hKey);
        return TRUE;
    }

    // Lists id and caption in list order, so a comparison also catches bars that came back in a
    // different order. The cast relies on the list holding nothing but CZUVIToolBar objects.
    static std::vector<std::pair<int, CString>> Bars(const CObList& list)
    {
        std::vector<std::pair<int, CString>> bars;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = static_cast<CZUVIToolBar*>(list.GetNext(pos));
            CString strName;
            pBar->GetWindowText(strName);
            bars.emplace_back(pBar->GetDlgCtrlID(), strName);
        }
        return bars;
    }

    // Members are built in this order and destroyed in reverse, so the application object exists
    // before the workspace and the frames and outlives them.
    framestest::CFramesTestApp m_app{L"FrameStateTest"};
    CZUVIWorkspace m_workspace;
    CFramesTestFrame m_frame;
    CFramesTestFrame m_restored;
};

TEST_F(FrameState, TornOffBarsRoundTripOnlyTheShownOnes)
{
    TearOff(2001, L"Edit", TRUE);
    // The hidden bar sits between two shown ones, so a number given to it would leave a gap. The
    // shown bars must become entries 0 and 1, with no entry 2.
    TearOff(2002, L"Hidden", FALSE);
    TearOff(2003, L"Format", TRUE);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    EXPECT_TRUE(EntryExists(0));
    EXPECT_TRUE(EntryExists(1));
    EXPECT_FALSE(EntryExists(2));

    ASSERT_TRUE(m_restored.CreateFrame(CRect(100, 100, 500, 400)));
    ASSERT_TRUE(m_restored.GetFrameImpl().LoadTornOffBars());
    const std::vector<std::pair<int, CString>> expected{{2001, L"Edit"}, {2003, L"Format"}};
    EXPECT_EQ(Bars(m_restored.GetFrameImpl().GetTornOffBars()), expected);

    // Loading again (as leaving full-screen mode does) keeps one bar per saved entry.
    ASSERT_TRUE(m_restored.GetFrameImpl().LoadTornOffBars());
    EXPECT_EQ(Bars(m_restored.GetFrameImpl().GetTornOffBars()), expected);
}

// A docking layout the registry refuses makes the workspace's save answer FALSE.
TEST_F(FrameState, TheWorkspaceSaveFailsWhenTheDockingLayoutCannotBeWritten)
{
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    {
        // The refusal lasts only as long as this object, so the inner block matters: the same save
        // after it has to succeed, which shows that nothing else was making it fail.
        const testsupport::CFailingValueScope failing(L"DockingCBAndSliders");
        EXPECT_FALSE(m_workspace.SaveStateOfFrame(&m_frame));
    }
    EXPECT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
}

TEST_F(FrameState, ADamagedSavedSetIsRefusedWhole)
{
    // Two bars are needed because only entry 1 gets damaged. The intact entry 0 must not be loaded
    // either, which is what the count of 0 checks.
    TearOff(2001, L"Edit", TRUE);
    TearOff(2003, L"Format", TRUE);
    const struct
    {
        const char* what;
        LPCTSTR value;
        DWORD type;
        std::vector<BYTE> data;
    } cases[] = {
        {"state that is no archive", L"State", REG_BINARY, {1, 2, 3, 4, 5}},
        {"an id of no child window", L"ID", REG_DWORD, {0, 0, 1, 0}},
        {"a zero id", L"ID", REG_DWORD, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // Saving again in each turn puts right the value that the previous case overwrote, so that
        // every case has exactly one fault.
        ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
        ASSERT_EQ(
            ::RegSetKeyValueW(HKEY_CURRENT_USER, EntryKey(1), c.value, c.type, c.data.data(), DWORD(c.data.size())),
            ERROR_SUCCESS);
        CFramesTestFrame frame;
        ASSERT_TRUE(frame.CreateFrame(CRect(100, 100, 500, 400)));
        EXPECT_FALSE(frame.GetFrameImpl().LoadTornOffBars()) << c.what;
        EXPECT_EQ(frame.GetFrameImpl().GetTornOffBars().GetCount(), 0) << c.what;
        frame.DestroyWindow();
    }
}

TEST_F(FrameState, AFullUserToolbarRangeSaysSoAndCreatesNothing)
{
    CZUVIFrameImpl& impl = m_frame.GetFrameImpl();
    // Both ends of the range are usable, 1003 - 1000 + 1 = 4 ids, so four toolbars fit and the
    // fifth finds no id.
    ASSERT_TRUE(impl.InitUserToolbars(nullptr, 1000, 1003));
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(impl.CreateUserToolbar(L"Mine"), nullptr);
    // Answers the message box with OK, which would otherwise wait for a user and stall the test.
    // Its counter shows that the user was told exactly once.
    barstest::CMessageBoxAnswerer answerer(IDOK, {});
    EXPECT_EQ(impl.CreateUserToolbar(L"Fifth"), nullptr);
    EXPECT_EQ(answerer.answered, 1);
    EXPECT_EQ(impl.GetUserToolbars().GetCount(), 4);
}

TEST_F(FrameState, StateLoadGivesAPlatformMenuItsMenuBar)
{
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
    ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Help");
    ::SetMenu(m_frame.GetSafeHwnd(), hMenu);
    // Has to be set before the load, since it is during the load that the menu bar is made.
    m_workspace.m_bCreateMenuBar = TRUE;
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_frame));
    CZUVIMenuBar* pMenuBar = m_frame.GetFrameImpl().GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    EXPECT_EQ(pMenuBar->GetDlgCtrlID(), 0xE806);
    // The platform menu is taken off the frame once its two items have become buttons, so the
    // frame does not show two menus.
    EXPECT_EQ(::GetMenu(m_frame.GetSafeHwnd()), nullptr);
    EXPECT_EQ(pMenuBar->GetButtonCount(), 2);
    EXPECT_FALSE(m_frame.GetFrameImpl().CreateMenuBarIfNeeded()) << "one menu bar only";
}

TEST_F(FrameState, TheUsersMenuBarItemsSurviveARestart)
{
    // Gives both frames the same three items, so any difference between their menu bars must come
    // from the saved state.
    const auto GiveMenu = [this](CFramesTestFrame& frame)
    {
        HMENU hMenu = ::CreateMenu();
        ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
        ::AppendMenuW(hMenu, MF_STRING, 40003, L"&Edit");
        ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Help");
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        m_workspace.m_bCreateMenuBar = TRUE;
    };
    // A missing menu bar gives an empty list, so the comparison fails with a readable message
    // instead of a crash.
    const auto Texts = [](CZUVIMenuBar* pMenuBar)
    {
        std::vector<CString> texts;
        for (int i = 0; pMenuBar != nullptr && i < pMenuBar->GetButtonCount(); i++)
            texts.push_back(pMenuBar->GetButton(i)->m_strText);
        return texts;
    };
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_workspace.GetRegSectionPath());
    // With the saved section deleted first, this load can only take its buttons from the platform
    // menu, whatever an earlier run has left behind.
    GiveMenu(m_frame);
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_frame));
    CZUVIMenuBar* pMenuBar = m_frame.GetFrameImpl().GetMenuBar();
    ASSERT_EQ(Texts(pMenuBar), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));
    // Button 1 is Edit. The save must follow the removal and come before the frame is destroyed,
    // because it reads the buttons from the live menu bar.
    ASSERT_TRUE(pMenuBar->RemoveButton(1));
    ASSERT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
    m_frame.DestroyWindow();

    ASSERT_TRUE(m_restored.CreateFrame(CRect(80, 80, 480, 380)));
    GiveMenu(m_restored);
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_restored));
    // The new frame's menu still holds Edit, so its absence here shows that the saved buttons take
    // precedence over the menu.
    EXPECT_EQ(Texts(m_restored.GetFrameImpl().GetMenuBar()), (std::vector<CString>{L"&File", L"&Help"}));
}
}  // namespace frame_state_test
