// A whole docking layout through the registry: panes docked at two sides, a tabbed group, an
// auto-hidden pane and two panes floating together in one frame are saved, moved about, and put
// back where they were by loading the layout; a damaged layout is refused and leaves the frame as
// it is.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace docking_layout_state_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;
constexpr LPCTSTR kLayoutProfile = L"Software\\DapplinTests\\DockingLayoutState\\";
constexpr LPCTSTR kLayoutKey = L"Software\\DapplinTests\\DockingLayoutState\\ZUVIDockManager-3";
constexpr int kLayoutFrameID = 3;
enum : UINT
{
    kLeft = 201,
    kRight,
    kFirstTab,
    kSecondTab,
    kHidden,
    kFloating,
    kFloatingBeside
};

class DockingLayoutState : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockingLayoutState");
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 760, 560)));
        ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
        ASSERT_TRUE(Manager().EnableAutoHideSides(Bar::AlignAny));
        const struct
        {
            UINT nID;
            CSize size;
            LPCTSTR lpszCaption;
            DWORD dwMoreStyle;
        } panes[] = {
            {kLeft, {150, 200}, L"Left", 0},
            {kRight, {130, 200}, L"Right", 0},
            {kFirstTab, {200, 110}, L"First", 0},
            {kSecondTab, {200, 110}, L"Second", 0},
            {kHidden, {300, 90}, L"Hidden", 0},
            {kFloating, {160, 140}, L"Floating", Bar::StyleFloatMulti},
            {kFloatingBeside, {160, 140}, L"Beside", Bar::StyleFloatMulti},
        };
        for (const auto& pane : panes)
        {
            m_panes[pane.nID] = std::make_unique<Pane>();
            ASSERT_TRUE(dockingtest::CreateCaptionedPane(*m_panes[pane.nID], m_frame, CRect(CPoint(0, 0), pane.size),
                                                         pane.nID, 0xF, pane.lpszCaption, pane.dwMoreStyle));
        }
        ASSERT_TRUE(PaneOf(kLeft).DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(PaneOf(kRight).DockToFrameSide(Bar::AlignRight, nullptr));

        m_pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
        ASSERT_TRUE(m_pTabbed->CreateWithRect(L"Tabs", &m_frame, CRect(0, 0, 200, 110), TRUE, UINT(-1)));
        ASSERT_TRUE(m_pTabbed->AddTab(&PaneOf(kFirstTab)));
        ASSERT_TRUE(m_pTabbed->AddTab(&PaneOf(kSecondTab)));
        ASSERT_TRUE(m_pTabbed->DockToFrameSide(Bar::AlignBottom, nullptr));

        ASSERT_TRUE(PaneOf(kHidden).DockToFrameSide(Bar::AlignTop, nullptr));
        m_frame.RecalcLayout();
        ASSERT_NE(PaneOf(kHidden).SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE), nullptr);
        ASSERT_TRUE(PaneOf(kFloating).FloatBar(CRect(420, 300, 600, 460)));
        ASSERT_TRUE(PaneOf(kFloatingBeside).FloatBar(CRect(150, 300, 330, 460)));
        PumpFor(50);
        JoinFloatingFrame(PaneOf(kFloatingBeside), PaneOf(kFloating));
        m_frame.RecalcLayout();
        PumpFor(50);
    }

    // The pane goes into the target's floating frame on the target's left, as a drop there does.
    static void JoinFloatingFrame(Pane& pane, Pane& target)
    {
        auto* pMulti = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, target.GetParentMiniFrame());
        ASSERT_NE(pMulti, nullptr);
        CRect rectTarget;
        target.GetWindowRect(&rectTarget);
        ::SetCursorPos(rectTarget.left + 6, rectTarget.CenterPoint().y);
        ASSERT_FALSE(pMulti->AddBarAtCursor(&pane));
        ASSERT_EQ(pane.GetParentMiniFrame(), pMulti);
    }

    void TearDown() override
    {
        for (auto& [nID, pPane] : m_panes)
        {
            if (pPane->GetSafeHwnd() != nullptr)
                pPane->DestroyWindow();
        }
        m_frame.DestroyWindow();
        PumpFor(20);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockingLayoutState");
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }
    Pane& PaneOf(UINT nID) { return *m_panes[nID]; }

    // Where every pane stands: its window (the floating pane's frame) in screen coordinates.
    std::map<UINT, CRect> Places()
    {
        std::map<UINT, CRect> places;
        for (auto& [nID, pPane] : m_panes)
        {
            CWnd* pWnd = pPane.get();
            if (CZUVIMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame())
                pWnd = pMiniFrame;
            CRect rect;
            if (pWnd->IsWindowVisible())
                pWnd->GetWindowRect(&rect);
            places[nID] = rect;
        }
        return places;
    }

    CZUVIBaseTabbedBar* TabbedBarOf(Pane& pane)
    {
        CWnd* pTabWnd = pane.GetParent();
        return pTabWnd != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pTabWnd->GetParent()) : nullptr;
    }

    // The control ids of a tabbed pane's tabs, in tab order.
    static std::vector<int> TabOrder(CZUVIBaseTabbedBar* pTabbed)
    {
        std::vector<int> ids;
        CZUVIBaseTabWnd* pTabWnd = pTabbed != nullptr ? pTabbed->GetTabWnd() : nullptr;
        for (int i = 0; pTabWnd != nullptr && i < pTabWnd->GetTabsNum(); ++i)
            ids.push_back(pTabWnd->GetTabWnd(i)->GetDlgCtrlID());
        return ids;
    }

    static BOOL CALLBACK CollectChild(HWND hWnd, LPARAM lParam)
    {
        reinterpret_cast<std::set<HWND>*>(lParam)->insert(hWnd);
        return TRUE;
    }
    static BOOL CALLBACK CollectTopLevel(HWND hWnd, LPARAM lParam)
    {
        CollectChild(hWnd, lParam);
        ::EnumChildWindows(hWnd, CollectChild, lParam);
        return TRUE;
    }
    // Every window of the test: the thread's top-level windows and all their descendants.
    static std::set<HWND> AllWindows()
    {
        std::set<HWND> windows;
        ::EnumThreadWindows(::GetCurrentThreadId(), CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

    dockingtest::CDockingTestFrame m_frame;
    CWinApp m_app{L"DockingLayoutState"};
    std::map<UINT, std::unique_ptr<Pane>> m_panes;
    CZUVITabbedControlBar* m_pTabbed = nullptr;
};
}  // namespace docking_layout_state_test

using docking_layout_state_test::DockingLayoutState;
using namespace docking_layout_state_test;

TEST_F(DockingLayoutState, MovedPanesComeBackFromTheRegistryToTheirSidesAndRectangles)
{
    const std::vector<int> savedTabs = TabOrder(m_pTabbed);
    ASSERT_EQ(savedTabs, (std::vector<int>{kFirstTab, kSecondTab}));
    CRect rectTabbed;
    m_pTabbed->GetWindowRect(&rectTabbed);
    CZUVIMiniFrameWnd* pSavedFrame = PaneOf(kFloating).GetParentMiniFrame();
    ASSERT_EQ(PaneOf(kFloatingBeside).GetParentMiniFrame(), pSavedFrame);
    const std::map<UINT, CRect> saved = Places();
    // The strip's group flags travel with the layout: the hidden pane's strip is not the active one.
    auto* pStrip = DYNAMIC_DOWNCAST(CZUVIControlBar, PaneOf(kHidden).GetAutoHideStrip());
    ASSERT_NE(pStrip, nullptr);
    pStrip->SetBarOption(CZUVIAutoHideToolBar::OptionActiveInGroup, FALSE);
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    ASSERT_FALSE(dockingtest::ReadRegistryBytes(kLayoutKey, L"DockingCBAndSliders").empty());

    // Everything moves: the left pane to the right side, the hidden pane pinned back, the tabs
    // swapped (a tab taken out of two would dissolve the tabbed pane), and both floating panes
    // docked.
    ASSERT_TRUE(PaneOf(kLeft).DockToFrameSide(Bar::AlignRight, nullptr));
    PaneOf(kHidden).SetAutoHideMode(FALSE, Bar::AlignTop, PaneOf(kHidden).GetAutoHideStrip(), FALSE);
    ASSERT_FALSE(PaneOf(kHidden).IsAutoHideMode());
    m_pTabbed->GetTabWnd()->SwapTabs(0, 1);
    ASSERT_EQ(TabOrder(m_pTabbed), (std::vector<int>{kSecondTab, kFirstTab}));
    ASSERT_TRUE(PaneOf(kFloating).DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(PaneOf(kFloatingBeside).DockToFrameSide(Bar::AlignTop, nullptr));
    m_frame.RecalcLayout();
    PumpFor(50);
    ASSERT_EQ(PaneOf(kFloating).GetParentMiniFrame(), nullptr);
    ASSERT_NE(Places().at(kLeft), saved.at(kLeft));

    ASSERT_TRUE(Manager().LoadState(kLayoutProfile, kLayoutFrameID));
    Manager().ApplyLoadedLayout();
    m_frame.RecalcLayout();
    PumpFor(80);

    const std::map<UINT, CRect> restored = Places();
    for (const auto& [nID, rect] : saved)
        EXPECT_EQ(restored.at(nID), rect) << nID;
    EXPECT_EQ(PaneOf(kLeft).GetCurrentAlignment(), Bar::AlignLeft);
    // Each docked pane stands in a slider of its own side, and no slider is left over empty.
    for (UINT nID : {kLeft, kRight})
    {
        CZUVISlider* pSlider = PaneOf(nID).GetDefaultSlider();
        ASSERT_NE(pSlider, nullptr) << nID;
        EXPECT_EQ(pSlider->GetCurrentAlignment(), PaneOf(nID).GetCurrentAlignment()) << nID;
    }
    for (POSITION pos = Manager().GetBars().GetHeadPosition(); pos != nullptr;)
    {
        auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, Manager().GetBars().GetNext(pos));
        // An empty slider stays only hidden, kept for a pane that remembers its place in it.
        EXPECT_TRUE(pSlider == nullptr || pSlider->GetFirstBar() != nullptr ||
                    (!pSlider->IsWindowVisible() && pSlider->GetContainerManager()->CountReferences() > 0));
    }
    EXPECT_TRUE(PaneOf(kHidden).IsAutoHideMode());
    EXPECT_EQ(PaneOf(kHidden).GetCurrentAlignment(), Bar::AlignTop);
    pStrip = DYNAMIC_DOWNCAST(CZUVIControlBar, PaneOf(kHidden).GetAutoHideStrip());
    ASSERT_NE(pStrip, nullptr);
    EXPECT_FALSE(pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionActiveInGroup));
    EXPECT_TRUE(pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionGroupStart));

    // Both tabs in one tabbed pane, in the saved order, where the saved one stood.
    CZUVIBaseTabbedBar* pTabbed = TabbedBarOf(PaneOf(kFirstTab));
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_EQ(TabbedBarOf(PaneOf(kSecondTab)), pTabbed);
    EXPECT_EQ(TabOrder(pTabbed), savedTabs);
    CRect rectRestoredTabbed;
    pTabbed->GetWindowRect(&rectRestoredTabbed);
    EXPECT_EQ(rectRestoredTabbed, rectTabbed);

    // The two floating panes float together again.
    CZUVIMiniFrameWnd* pFrame = PaneOf(kFloating).GetParentMiniFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMultiMiniFrameWnd)));
    EXPECT_EQ(PaneOf(kFloatingBeside).GetParentMiniFrame(), pFrame);
    EXPECT_EQ(pFrame->HasBar(), 2);
    EXPECT_EQ(Manager().GetMiniFrames().GetCount(), 1);
}

TEST_F(DockingLayoutState, ADamagedLayoutIsRefusedAndTheFrameKeepsItsLayout)
{
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    std::vector<BYTE> bytes = dockingtest::ReadRegistryBytes(kLayoutKey, L"DockingCBAndSliders");
    ASSERT_GT(bytes.size(), 64u);
    const std::map<UINT, CRect> before = Places();
    const INT_PTR nBars = Manager().GetBars().GetCount();
    const std::set<HWND> windowsBefore = AllWindows();

    // Cut anywhere, the archive is refused: whatever was made from its first part goes again,
    // tabbed panes and floating frames read from it included.
    const size_t nStep = std::max<size_t>(1, bytes.size() / 40);
    for (size_t nCut = 12; nCut < bytes.size(); nCut += nStep)
    {
        std::vector<BYTE> damaged(bytes.begin(), bytes.begin() + std::ptrdiff_t(nCut));
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kLayoutKey, L"DockingCBAndSliders", REG_BINARY, damaged.data(),
                                    DWORD(damaged.size())),
                  ERROR_SUCCESS);
        EXPECT_FALSE(Manager().LoadState(kLayoutProfile, kLayoutFrameID)) << nCut;
        Manager().ApplyLoadedLayout();
        m_frame.RecalcLayout();
        PumpFor(10);
        EXPECT_EQ(Places(), before) << nCut;
        EXPECT_EQ(Manager().GetBars().GetCount(), nBars) << nCut;
        EXPECT_EQ(AllWindows(), windowsBefore) << nCut;
    }
}

// A slider's place and thickness are window coordinates, checked as a floating frame's are: one
// beyond any screen, inverted or negative refuses the whole layout.
TEST_F(DockingLayoutState, ASliderRecordOffAnyScreenRefusesTheLayout)
{
    const std::map<UINT, CRect> before = Places();
    const auto refused = [&](const std::vector<BYTE>& bytes)
    {
        EXPECT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kLayoutKey, L"DockingCBAndSliders", REG_BINARY, bytes.data(),
                                    DWORD(bytes.size())),
                  ERROR_SUCCESS);
        const BOOL bLoaded = Manager().LoadState(kLayoutProfile, kLayoutFrameID);
        Manager().ApplyLoadedLayout();
        m_frame.RecalcLayout();
        PumpFor(10);
        EXPECT_EQ(Places(), before);
        return !bLoaded;
    };

    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    const std::vector<BYTE> bytes = dockingtest::ReadRegistryBytes(kLayoutKey, L"DockingCBAndSliders");
    CZUVISlider* pSlider = PaneOf(kLeft).GetDefaultSlider();
    ASSERT_NE(pSlider, nullptr);
    CRect rect;
    pSlider->GetWindowRect(&rect);
    pSlider->GetParent()->ScreenToClient(&rect);
    const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
    const BYTE* pSides = reinterpret_cast<const BYTE*>(sides);
    const auto at = std::search(bytes.begin(), bytes.end(), pSides, pSides + sizeof sides);
    ASSERT_NE(at, bytes.end());
    const size_t nRect = size_t(at - bytes.begin());
    // the record goes on with the rectangle, the visible flag, the style and the thickness
    struct Case
    {
        const char* name;
        size_t nOffset;
        LONG nValue;
    };
    const Case cases[] = {{"right side far off", nRect + 8, 0x7FFFFFFF},
                          {"inverted", nRect + 8, rect.left - 1},
                          {"negative thickness", nRect + 24, -1},
                          {"huge thickness", nRect + 24, 0x01000000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> damaged = bytes;
        std::memcpy(damaged.data() + c.nOffset, &c.nValue, sizeof c.nValue);
        EXPECT_TRUE(refused(damaged));
    }
    EXPECT_FALSE(refused(bytes)) << "the record as saved reads";
}

TEST_F(DockingLayoutState, ATabbedPaneLeftWithoutTabsIsNotSaved)
{
    // With its strip always shown the pane is not dissolved when one tab is left.
    m_pTabbed->GetTabWnd()->HideSingleTab(FALSE);
    ASSERT_TRUE(m_pTabbed->DetachTab(&PaneOf(kSecondTab), FALSE));
    ASSERT_TRUE(m_pTabbed->DetachTab(&PaneOf(kFirstTab), FALSE));
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    ASSERT_TRUE(Manager().LoadState(kLayoutProfile, kLayoutFrameID));
    Manager().ApplyLoadedLayout();
    for (POSITION pos = Manager().GetBars().GetHeadPosition(); pos != nullptr;)
    {
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, Manager().GetBars().GetNext(pos));
        EXPECT_TRUE(pTabbed == nullptr || pTabbed->GetTabCount() > 0);
    }
}
