// What a frame keeps in the registry through the workspace: torn-off toolbars (only the shown ones,
// numbered from 0, each of its own class with its own state; a damaged saved set is refused whole), the record of the frame's bars under
// "ControlBars" that decides whether a saved layout is the frame's, the user-defined toolbar limit,
// and the menu bar made at state load for a frame that still has a platform menu.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "tests/support/FailingRegistry.h"

#include "platform/mfc/MfcDockState.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include <memory>
#include <ostream>
#include <vector>

namespace frame_state_test
{
using framestest::CFramesTestFrame;

// A torn-off bar as saved: its id, its name and its buttons' commands.
struct SavedBar
{
    int nID;
    CString strName;
    std::vector<UINT> commands;
    bool operator==(const SavedBar& other) const
    {
        return nID == other.nID && strName == other.strName && commands == other.commands;
    }
    friend std::ostream& operator<<(std::ostream& out, const SavedBar& bar)
    {
        out << bar.nID << " " << CStringA(bar.strName).GetString() << " (";
        for (UINT nCommand : bar.commands)
            out << " " << nCommand;
        return out << " )";
    }
};

class FrameState : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(80, 80, 480, 380))); }
    void TearDown() override
    {
        for (CFramesTestFrame* pFrame : {&m_frame, &m_restored})
        {
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
        }
        // A menu bar keeps the menus it showed in the process's menu hash.
        g_menuHash.CleanUp();
        PumpFor(20);
    }

    CZUVIToolBar* TearOff(UINT nID, LPCTSTR lpszName, BOOL bVisible)
    {
        auto* pBar = new CZUVIToolBar;
        EXPECT_TRUE(pBar->Create(&m_frame, CZUVIToolBar::DefaultBarStyle, nID));
        pBar->SetWindowText(lpszName);
        pBar->ShowWindow(bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        m_frame.GetFrameImpl().AddTornOffBar(pBar);
        return pBar;
    }

    CString EntryKey(int nIndex)
    {
        CString strKey;
        strKey.Format(L"%sControlBars-TearOff-%d", LPCTSTR(m_workspace.GetRegSectionPath()), nIndex);
        return strKey;
    }

    BOOL EntryExists(int nIndex)
    {
        HKEY hKey = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, EntryKey(nIndex), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        ::RegCloseKey(hKey);
        return TRUE;
    }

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

    // The shown bars become the new ones, each torn off with its buttons; the old ones are hidden.
    void ReplaceShownBars(const std::vector<SavedBar>& old, const std::vector<SavedBar>& shown)
    {
        for (const SavedBar& saved : old)
            m_frame.GetFrameImpl().FindTornOffBar(saved.nID)->ShowWindow(SW_HIDE);
        for (const SavedBar& saved : shown)
        {
            CZUVIToolBar* pBar = TearOff(UINT(saved.nID), saved.strName, TRUE);
            for (UINT nCommand : saved.commands)
                pBar->InsertButtonCopy(CZUVIToolbarButton(nCommand, -1, saved.strName, TRUE));
        }
    }

    // The bars a new frame loads from the saved set.
    static std::vector<SavedBar> Restored(CFramesTestFrame& frame)
    {
        std::vector<SavedBar> bars;
        EXPECT_TRUE(frame.CreateFrame(CRect(100, 100, 500, 400)));
        EXPECT_TRUE(frame.GetFrameImpl().LoadTornOffBars());
        const CObList& list = frame.GetFrameImpl().GetTornOffBars();
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        {
            auto* pBar = static_cast<CZUVIToolBar*>(list.GetNext(pos));
            SavedBar bar{pBar->GetDlgCtrlID(), CString(), {}};
            pBar->GetWindowText(bar.strName);
            for (int i = 0; i < pBar->GetButtonCount(); ++i)
                bar.commands.push_back(pBar->GetButton(i)->m_nID);
            bars.push_back(bar);
        }
        frame.DestroyWindow();
        return bars;
    }

    framestest::CFramesTestApp m_app{L"FrameStateTest"};
    CZUVIWorkspace m_workspace;
    CFramesTestFrame m_frame;
    CFramesTestFrame m_restored;
};

TEST_F(FrameState, TornOffBarsRoundTripOnlyTheShownOnes)
{
    TearOff(2001, L"Edit", TRUE);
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

// Bars torn off the colour and calendar pickers are saved as what they are, with their own state,
// and the plain bar after them is saved too; a new frame gets all three back.
TEST_F(FrameState, TornOffPickerBarsComeBackWithTheirStateAndTheBarsAfterThem)
{
    constexpr UINT kColorCommand = 0x8201;
    constexpr UINT kCalendarCommand = 0x8202;
    const std::vector<COLORREF> palette{RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(128, 64, 0)};
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF color : palette)
        colors.Add(color);
    const CZUVIColorBar popupColorBar(colors, palette[1], L"Automatic", L"More Colors...", 2, RGB(0, 0, 0),
                                      kColorCommand);
    // Made as the pickers' popups make the bars they are torn into.
    auto* pColorBar = new CZUVIColorBar(popupColorBar, kColorCommand);
    m_frame.GetFrameImpl().AddTornOffBar(pColorBar);
    ASSERT_TRUE(pColorBar->CreateControl(&m_frame, CZUVIToolBar::DefaultBarStyle, 2101));
    pColorBar->SetWindowText(L"Colours");
    CZUVICalendarBar popupCalendarBar(COleDateTime(2026, 3, 14, 0, 0, 0), kCalendarCommand);
    auto* pCalendarBar = new CZUVICalendarBar(popupCalendarBar, kCalendarCommand, FALSE);
    m_frame.GetFrameImpl().AddTornOffBar(pCalendarBar);
    ASSERT_TRUE(pCalendarBar->CreateControl(&m_frame, CZUVIToolBar::DefaultBarStyle, 2102, FALSE));
    pCalendarBar->SetWindowText(L"Date");
    TearOff(2103, L"Format", TRUE);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));

    ASSERT_TRUE(m_restored.CreateFrame(CRect(100, 100, 500, 400)));
    ASSERT_TRUE(m_restored.GetFrameImpl().LoadTornOffBars());
    const CObList& restored = m_restored.GetFrameImpl().GetTornOffBars();
    const std::vector<std::pair<int, CString>> expected{{2101, L"Colours"}, {2102, L"Date"}, {2103, L"Format"}};
    ASSERT_EQ(Bars(restored), expected);

    auto* pLoadedColorBar = DYNAMIC_DOWNCAST(CZUVIColorBar, restored.GetHead());
    ASSERT_NE(pLoadedColorBar, nullptr);
    EXPECT_EQ(pLoadedColorBar->GetCommandID(), kColorCommand);
    std::vector<COLORREF> cells;
    std::vector<CString> labels;
    for (int i = 0; i < pLoadedColorBar->GetButtonCount(); ++i)
    {
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolBarColorButton, pLoadedColorBar->GetButton(i));
        if (pButton == nullptr || pButton->m_bIsCurrent)
            continue;
        if (pButton->m_bIsAutomatic || pButton->m_bIsOther)
            labels.push_back(pButton->m_strText);
        else
            cells.push_back(pButton->m_Color);
    }
    EXPECT_EQ(cells, palette);
    EXPECT_EQ(labels, (std::vector<CString>{L"Automatic", L"More Colors..."}));
    EXPECT_EQ(pLoadedColorBar->GetColorGridSize(FALSE), pColorBar->GetColorGridSize(FALSE));

    auto* pLoadedCalendarBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, restored.GetAt(restored.FindIndex(1)));
    ASSERT_NE(pLoadedCalendarBar, nullptr);
    EXPECT_EQ(pLoadedCalendarBar->GetCommandId(), kCalendarCommand);
    EXPECT_TRUE(pLoadedCalendarBar->IsNotifyOwner());
    EXPECT_NE(pLoadedCalendarBar->GetCalendar().GetSafeHwnd(), nullptr);
}

// A docking layout the registry refuses makes the workspace's save answer FALSE.
TEST_F(FrameState, TheWorkspaceSaveFailsWhenTheDockingLayoutCannotBeWritten)
{
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    {
        const testsupport::CFailingValueScope failing(L"DockingCBAndSliders");
        EXPECT_FALSE(m_workspace.SaveStateOfFrame(&m_frame));
    }
    EXPECT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
}

// Two docked panes of the ids given; the frame's window deletes nothing of them.
class CTwoPaneFrame
{
public:
    std::vector<std::unique_ptr<CZUVIDockingControlBar>> panes;

    BOOL Create(CFramesTestFrame& frame, std::initializer_list<UINT> ids)
    {
        if (!frame.CreateFrame(CRect(80, 80, 580, 480)) || !frame.EnableDocking(CZUVIBaseControlBar::AlignAny))
            return FALSE;
        for (const UINT nID : ids)
        {
            auto pPane = std::make_unique<CZUVIDockingControlBar>();
            if (!pPane->Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft,
                               CRect(0, 0, 120, 120), &frame, nID))
                return FALSE;
            pPane->EnableDocking(CZUVIBaseControlBar::AlignAny);
            frame.AddControlBar(pPane.get());
            frame.DockControlBar(pPane.get());
            panes.push_back(std::move(pPane));
        }
        frame.RecalcLayout();
        return TRUE;
    }

    CZUVIDockingControlBar& Pane(UINT nID)
    {
        for (auto& pPane : panes)
        {
            if (UINT(pPane->GetDlgCtrlID()) == nID)
                return *pPane;
        }
        throw std::out_of_range("no such pane");
    }
};

TEST_F(FrameState, TheRecordOfTheBarsDecidesWhetherTheSavedLayoutIsTheFrames)
{
    CTwoPaneFrame saved;
    ASSERT_TRUE(saved.Create(m_restored, {1001, 1002}));
    saved.Pane(1001).ShowBar(FALSE, FALSE, FALSE);
    ASSERT_TRUE(m_workspace.SaveStateOfFrame(&m_restored));
    const CString strRecordKey = m_workspace.GetRegSectionPath() + L"ControlBars";
    std::vector<BYTE> record(64);
    DWORD dwBytes = DWORD(record.size());
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, strRecordKey, L"BarInfo", RRF_RT_REG_BINARY, nullptr, record.data(),
                             &dwBytes),
              ERROR_SUCCESS);
    record.resize(dwBytes);
    // Each bar: id, shown, floating, horizontal, as little-endian 32-bit words.
    const std::vector<BYTE> expected{0xE9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0xEA, 3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(record, expected);
    m_restored.DestroyWindow();

    // A frame without pane 1002 keeps its own layout, unless the load is forced.
    for (const BOOL bForce : {FALSE, TRUE})
    {
        CFramesTestFrame frame;
        CTwoPaneFrame other;
        ASSERT_TRUE(other.Create(frame, {1001}));
        m_workspace.m_bForceDockingLoad = bForce;
        ASSERT_TRUE(m_workspace.LoadStateOfFrame(&frame));
        EXPECT_EQ(other.Pane(1001).IsBarVisible() != FALSE, !bForce) << "forced: " << bForce;
        frame.DestroyWindow();
    }
    m_workspace.m_bForceDockingLoad = FALSE;

    // Without the record the workspace neither writes it nor asks for it.
    ::RegDeleteTreeW(HKEY_CURRENT_USER, strRecordKey);
    m_workspace.m_bDockState = FALSE;
    ASSERT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
    EXPECT_NE(::RegGetValueW(HKEY_CURRENT_USER, strRecordKey, L"BarInfo", RRF_RT_ANY, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
}

TEST_F(FrameState, ADamagedRecordOfTheBarsIsRefusedWhole)
{
    const CString strSection = m_workspace.GetBaseSection() + L"\\ControlBars";
    const CString strKey = m_workspace.GetRegSectionPath() + L"ControlBars";
    const struct
    {
        const char* what;
        std::vector<BYTE> data;
    } cases[] = {
        {"a cut record", {0xE9, 3, 0, 0, 1, 0, 0, 0, 0}},
        {"a flag that is no flag", {0xE9, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"more bars than a frame holds", std::vector<BYTE>(16 * (CDockState::kMaxBars + 1))},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(
            ::RegSetKeyValueW(HKEY_CURRENT_USER, strKey, L"BarInfo", REG_BINARY, c.data.data(), DWORD(c.data.size())),
            ERROR_SUCCESS);
        CDockState state;
        state.m_arrBarInfo.push_back({7, TRUE, FALSE, TRUE});
        EXPECT_FALSE(state.LoadState(strSection)) << c.what;
        EXPECT_TRUE(state.m_arrBarInfo.empty()) << c.what;
    }
    CDockState written;
    written.m_arrBarInfo = {{1001, TRUE, FALSE, FALSE}, {59419, FALSE, TRUE, TRUE}};
    ASSERT_TRUE(written.SaveState(strSection));
    CDockState read;
    ASSERT_TRUE(read.LoadState(strSection));
    EXPECT_EQ(read.m_arrBarInfo, written.m_arrBarInfo);
}

TEST_F(FrameState, ADamagedSavedSetIsRefusedWhole)
{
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

// A bar the load would refuse (its id is no child-window id) is not saved: the saved set stays.
TEST_F(FrameState, ASetTheLoadWouldRefuseIsNotSaved)
{
    TearOff(2001, L"Edit", TRUE);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    TearOff(0x10001, L"Far", TRUE);
    EXPECT_FALSE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    ASSERT_TRUE(m_restored.CreateFrame(CRect(100, 100, 500, 400)));
    ASSERT_TRUE(m_restored.GetFrameImpl().LoadTornOffBars());
    const std::vector<std::pair<int, CString>> expected{{2001, L"Edit"}};
    EXPECT_EQ(Bars(m_restored.GetFrameImpl().GetTornOffBars()), expected);
}

// A save whose write fails (a bar named past what a registry value holds, or a registry that fails
// the name's write) leaves every entry it did not write; one that succeeds with fewer bars leaves
// no entry of the old set behind.
TEST_F(FrameState, AFailedSaveKeepsTheSavedSetAndASmallerOneDropsTheRest)
{
    CZUVIToolBar* pEdit = TearOff(2001, L"Edit", TRUE);
    CZUVIToolBar* pFormat = TearOff(2003, L"Format", TRUE);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    pEdit->ShowWindow(SW_HIDE);
    pFormat->ShowWindow(SW_HIDE);
    CZUVIToolBar* pTools = TearOff(2005, L"Tools", TRUE);
    const struct
    {
        const char* what;
        CString name;
        LPCTSTR failingValue;
    } cases[] = {
        {"a name past a value's bound", CString(L'T', int(CZUVIRegistry::MaxValueBytes / sizeof(TCHAR))), nullptr},
        {"a failed write of the name", L"Tools", L"Name"},
        {"a bar state whose buttons do not save", L"Tools", L"Buttons"},
    };
    const std::vector<std::pair<int, CString>> saved{{2001, L"Edit"}, {2003, L"Format"}};
    for (const auto& c : cases)
    {
        pTools->SetWindowText(c.name);
        {
            std::unique_ptr<testsupport::CFailingValueScope> pFailing;
            if (c.failingValue != nullptr)
                pFailing = std::make_unique<testsupport::CFailingValueScope>(c.failingValue);
            EXPECT_FALSE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE)) << c.what;
        }
        CFramesTestFrame frame;
        ASSERT_TRUE(frame.CreateFrame(CRect(100, 100, 500, 400)));
        ASSERT_TRUE(frame.GetFrameImpl().LoadTornOffBars()) << c.what;
        EXPECT_EQ(Bars(frame.GetFrameImpl().GetTornOffBars()), saved) << c.what;
        frame.DestroyWindow();
    }

    pTools->SetWindowText(L"Tools");
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    EXPECT_TRUE(EntryExists(0));
    EXPECT_FALSE(EntryExists(1));
    ASSERT_TRUE(m_restored.CreateFrame(CRect(100, 100, 500, 400)));
    ASSERT_TRUE(m_restored.GetFrameImpl().LoadTornOffBars());
    const std::vector<std::pair<int, CString>> smaller{{2005, L"Tools"}};
    EXPECT_EQ(Bars(m_restored.GetFrameImpl().GetTornOffBars()), smaller);
}

// A save that fails at the second of three bars (its entry's key cannot be made) stores nothing of
// the new set: the set saved before loads as it was, each bar with its own buttons, and the next
// save stores the new set whole.
TEST_F(FrameState, ASaveFailingAtTheSecondOfThreeBarsKeepsTheStoredSetWhole)
{
    const std::vector<SavedBar> before{
        {2001, L"Edit", {40001, 40002}}, {2002, L"Format", {40003}}, {2003, L"View", {40004, 40005}}};
    const std::vector<SavedBar> after{
        {2004, L"Tools", {40006}}, {2005, L"Table", {40007, 40008}}, {2006, L"Window", {40009}}};
    ReplaceShownBars({}, before);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    ReplaceShownBars(before, after);
    {
        const testsupport::CFailingKeyScope failing(L"ControlBars-TearOff-1");
        EXPECT_FALSE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    }
    CFramesTestFrame first;
    EXPECT_EQ(Restored(first), before);

    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    EXPECT_EQ(Restored(m_restored), after);
    EXPECT_FALSE(EntryExists(3));
}

// The new set, written whole, fails to take the stored one's place part way (its second entry
// cannot be copied in): the stored set is put back as it was, and nothing is left aside.
TEST_F(FrameState, ASetFailingToTakeTheStoredOnesPlacePutsItBack)
{
    const std::vector<SavedBar> before{{2001, L"Edit", {40001, 40002}}};
    const std::vector<SavedBar> after{{2004, L"Tools", {40006}}, {2005, L"Table", {40007}}, {2006, L"Window", {}}};
    ReplaceShownBars({}, before);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    ReplaceShownBars(before, after);
    {
        const testsupport::CFailingKeyScope failing(EntryKey(1));
        EXPECT_FALSE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    }
    EXPECT_EQ(Restored(m_restored), before);
    EXPECT_FALSE(EntryExists(1));
    CStringArray keys;
    CZUVIRegistry registry(FALSE, TRUE);
    ASSERT_TRUE(registry.OpenKey(m_workspace.GetRegSectionPath()));
    registry.ReadKeyNames(keys);
    for (int i = 0; i < keys.GetSize(); ++i)
        EXPECT_EQ(keys[i].Find(L"TearOffBarsBeing"), -1) << CStringA(keys[i]).GetString();
}

// A stored set that cannot be put back either stays aside, whole: the next load puts it back and
// restores it, leaving nothing aside.
TEST_F(FrameState, AStoredSetThatCannotBePutBackIsRestoredByTheNextLoad)
{
    const std::vector<SavedBar> before{{2001, L"Edit", {40001, 40002}}, {2002, L"View", {40003}}};
    const std::vector<SavedBar> after{{2004, L"Tools", {40006}}, {2005, L"Table", {40007}}, {2006, L"Window", {}}};
    ReplaceShownBars({}, before);
    ASSERT_TRUE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    ReplaceShownBars(before, after);
    {
        // The new set's second entry cannot take its place, nor the stored set's second come back.
        const testsupport::CFailingKeyScope failing(EntryKey(1));
        EXPECT_FALSE(m_frame.GetFrameImpl().SaveTornOffBars(TRUE));
    }
    EXPECT_EQ(Restored(m_restored), before);
    CStringArray keys;
    CZUVIRegistry registry(FALSE, TRUE);
    ASSERT_TRUE(registry.OpenKey(m_workspace.GetRegSectionPath()));
    registry.ReadKeyNames(keys);
    for (int i = 0; i < keys.GetSize(); ++i)
        EXPECT_EQ(keys[i].Find(L"TearOffBarsBeing"), -1) << CStringA(keys[i]).GetString();
}

TEST_F(FrameState, AFullUserToolbarRangeSaysSoAndCreatesNothing)
{
    CZUVIFrameImpl& impl = m_frame.GetFrameImpl();
    ASSERT_TRUE(impl.InitUserToolbars(nullptr, 1000, 1003));
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(impl.CreateUserToolbar(L"Mine"), nullptr);
    barstest::CMessageBoxAnswerer answerer(IDOK, {});
    EXPECT_EQ(impl.CreateUserToolbar(L"Fifth"), nullptr);
    EXPECT_EQ(answerer.answered, 1);
    EXPECT_EQ(impl.GetUserToolbars().GetCount(), 4);
}

// A user toolbar the user docked and then deleted leaves the dock bar's rows and bars: the frame lays
// out, saves its layout and closes without it.
TEST_F(FrameState, ADeletedUserToolbarLeavesTheDockBarItWasDockedIn)
{
    CZUVIFrameImpl& impl = m_frame.GetFrameImpl();
    ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    ASSERT_TRUE(impl.InitUserToolbars(nullptr, 1000, 1003));
    CZUVIToolBar* pKept = impl.CreateUserToolbar(L"Kept");
    CZUVIToolBar* pDeleted = impl.CreateUserToolbar(L"Deleted");
    ASSERT_NE(pKept, nullptr);
    ASSERT_NE(pDeleted, nullptr);
    for (CZUVIToolBar* pBar : {pKept, pDeleted})
    {
        pBar->InsertButtonCopy(CZUVIToolbarButton(40001, -1, L"Run", TRUE));
        pBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        m_frame.DockControlBar(pBar, CZUVIDockBar::IdTop);
    }
    CZUVIDockBar* pDockBar = m_frame.GetDockManager()->DockBarForSide(CZUVIBaseControlBar::AlignTop);
    ASSERT_NE(pDockBar, nullptr);
    ASSERT_NE(pDockBar->FindRowOfBar(pDeleted), nullptr);
    ASSERT_TRUE(impl.DeleteUserToolbar(pDeleted));
    EXPECT_EQ(pDockBar->GetDockedBars().Find(pDeleted), nullptr);
    EXPECT_EQ(pDockBar->FindRowOfBar(pDeleted), nullptr);
    EXPECT_NE(pDockBar->FindRowOfBar(pKept), nullptr);
    m_frame.RecalcLayout();
    EXPECT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
    m_frame.DestroyWindow();
}

TEST_F(FrameState, StateLoadGivesAPlatformMenuItsMenuBar)
{
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
    ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Help");
    ::SetMenu(m_frame.GetSafeHwnd(), hMenu);
    m_workspace.m_bCreateMenuBar = TRUE;
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_frame));
    CZUVIMenuBar* pMenuBar = m_frame.GetFrameImpl().GetMenuBar();
    ASSERT_NE(pMenuBar, nullptr);
    EXPECT_EQ(pMenuBar->GetDlgCtrlID(), 0xE806);
    EXPECT_EQ(::GetMenu(m_frame.GetSafeHwnd()), nullptr);
    EXPECT_EQ(pMenuBar->GetButtonCount(), 2);
    EXPECT_FALSE(m_frame.GetFrameImpl().CreateMenuBarIfNeeded()) << "one menu bar only";
}

TEST_F(FrameState, TheUsersMenuBarItemsSurviveARestart)
{
    const auto GiveMenu = [this](CFramesTestFrame& frame)
    {
        HMENU hMenu = ::CreateMenu();
        ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
        ::AppendMenuW(hMenu, MF_STRING, 40003, L"&Edit");
        ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Help");
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        m_workspace.m_bCreateMenuBar = TRUE;
    };
    const auto Texts = [](CZUVIMenuBar* pMenuBar)
    {
        std::vector<CString> texts;
        for (int i = 0; pMenuBar != nullptr && i < pMenuBar->GetButtonCount(); i++)
            texts.push_back(pMenuBar->GetButton(i)->m_strText);
        return texts;
    };
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_workspace.GetRegSectionPath());
    GiveMenu(m_frame);
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_frame));
    CZUVIMenuBar* pMenuBar = m_frame.GetFrameImpl().GetMenuBar();
    ASSERT_EQ(Texts(pMenuBar), (std::vector<CString>{L"&File", L"&Edit", L"&Help"}));
    ASSERT_TRUE(pMenuBar->RemoveButton(1));
    ASSERT_TRUE(m_workspace.SaveStateOfFrame(&m_frame));
    m_frame.DestroyWindow();

    ASSERT_TRUE(m_restored.CreateFrame(CRect(80, 80, 480, 380)));
    GiveMenu(m_restored);
    ASSERT_TRUE(m_workspace.LoadStateOfFrame(&m_restored));
    EXPECT_EQ(Texts(m_restored.GetFrameImpl().GetMenuBar()), (std::vector<CString>{L"&File", L"&Help"}));
}
}  // namespace frame_state_test
