// A whole docking layout through the registry: panes docked at two sides, a tabbed group, an
// auto-hidden pane and a floating pane are saved, moved about, and put back where they were by
// loading the layout; a damaged layout is refused and leaves the frame as it is.

#include "DockingTestSupport.h"

#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"
#include "uilib/docking/ZUVISlider.h"
#include "uilib/docking/ZUVITabbedControlBar.h"
#include "uilib/frames/ZUVIBaseTabWnd.h"

#include <map>

namespace docking_layout_state_test
{
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;
constexpr LPCTSTR kLayoutProfile = L"Software\\DapplinTests\\DockingLayoutState\\";
// This is the profile path followed by the manager's key name and the frame ID, here 3. The three
// constants must change together, or the tests would read and damage a key that SaveState does not
// write.
constexpr LPCTSTR kLayoutKey = L"Software\\DapplinTests\\DockingLayoutState\\ZUVIDockManager-3";
constexpr int kLayoutFrameID = 3;
enum : UINT
{
    // The IDs run from 201 to 206. They serve both as the window IDs of the panes and as the keys
    // of m_panes.
    kLeft = 201,
    kRight,
    kFirstTab,
    kSecondTab,
    kHidden,
    kFloating
};

// SetUp builds the same layout for each test, and the registry tree is deleted both before and
// after it, so no test can load what another one saved.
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
        } panes[] = {
            {kLeft, {150, 200}, L"Left"},        {kRight, {130, 200}, L"Right"},  {kFirstTab, {200, 110}, L"First"},
            {kSecondTab, {200, 110}, L"Second"}, {kHidden, {300, 90}, L"Hidden"}, {kFloating, {160, 140}, L"Floating"},
        };
        // All panes are created before the first one is docked. Each lives on the heap under its
        // ID, so its address stays the same while the layout is changed around it.
        for (const auto& pane : panes)
        {
            m_panes[pane.nID] = std::make_unique<Pane>();
            ASSERT_TRUE(dockingtest::CreateCaptionedPane(*m_panes[pane.nID], m_frame, CRect(CPoint(0, 0), pane.size),
                                                         pane.nID, 0xF, pane.lpszCaption));
        }
        ASSERT_TRUE(PaneOf(kLeft).DockToFrameSide(Bar::AlignLeft, nullptr));
        ASSERT_TRUE(PaneOf(kRight).DockToFrameSide(Bar::AlignRight, nullptr));

        m_pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
        ASSERT_TRUE(m_pTabbed->CreateWithRect(L"Tabs", &m_frame, CRect(0, 0, 200, 110), TRUE, UINT(-1)));
        ASSERT_TRUE(m_pTabbed->AddTab(&PaneOf(kFirstTab)));
        ASSERT_TRUE(m_pTabbed->AddTab(&PaneOf(kSecondTab)));
        ASSERT_TRUE(m_pTabbed->DockToFrameSide(Bar::AlignBottom, nullptr));

        ASSERT_TRUE(PaneOf(kHidden).DockToFrameSide(Bar::AlignTop, nullptr));
        // The sides are laid out while this pane is still docked at the top, and only then is it
        // switched to auto-hide.
        m_frame.RecalcLayout();
        ASSERT_NE(PaneOf(kHidden).SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE), nullptr);
        ASSERT_TRUE(PaneOf(kFloating).FloatBar(CRect(420, 300, 600, 460)));
        m_frame.RecalcLayout();
        PumpFor(50);
    }

    // googletest runs this even when an ASSERT in SetUp has failed, so some panes may have no
    // window yet; hence the handle check. The windows go first, panes before the frame, and the
    // C++ objects are freed later with the fixture's members.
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
    // Pass only IDs that SetUp has put in the map. For an unknown ID, operator[] would insert a
    // null pointer, which is then dereferenced.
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
            // A pane whose window is not visible keeps the rectangle as constructed. Two snapshots
            // therefore agree on a pane that is hidden in both, and differ when it is shown in
            // only one of them.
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

    dockingtest::CDockingTestFrame m_frame;
    CWinApp m_app{L"DockingLayoutState"};
    std::map<UINT, std::unique_ptr<Pane>> m_panes;
    // The fixture does not own this object. It is usable only while its window exists, so it must
    // not be touched once that window is destroyed.
    CZUVITabbedControlBar* m_pTabbed = nullptr;
};
}  // namespace docking_layout_state_test

using docking_layout_state_test::DockingLayoutState;
using namespace docking_layout_state_test;

TEST_F(DockingLayoutState, MovedPanesComeBackFromTheRegistryToTheirSidesAndRectangles)
{
    // The snapshot is taken before anything moves and is what the restored places are compared
    // with.
    const std::map<UINT, CRect> saved = Places();
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    // This proves that the save wrote its data under the expected key, so the later load has
    // something to read.
    ASSERT_FALSE(dockingtest::ReadRegistryBytes(kLayoutKey, L"DockingCBAndSliders").empty());

    // The left pane moves to the right side and the hidden pane is pinned back.
    ASSERT_TRUE(PaneOf(kLeft).DockToFrameSide(Bar::AlignRight, nullptr));
    PaneOf(kHidden).SetAutoHideMode(FALSE, Bar::AlignTop, PaneOf(kHidden).GetAutoHideStrip(), FALSE);
    ASSERT_FALSE(PaneOf(kHidden).IsAutoHideMode());
    m_frame.RecalcLayout();
    // Without this check the comparison after loading could pass simply because the pane had never
    // moved.
    ASSERT_NE(Places().at(kLeft), saved.at(kLeft));

    // The order matters: the state is read, then applied, and then the frame is laid out again, so
    // that Places sees the final windows.
    ASSERT_TRUE(Manager().LoadState(kLayoutProfile, kLayoutFrameID));
    Manager().ApplyLoadedLayout();
    m_frame.RecalcLayout();
    PumpFor(50);

    const std::map<UINT, CRect> restored = Places();
    EXPECT_EQ(restored.at(kLeft), saved.at(kLeft));
    EXPECT_EQ(PaneOf(kLeft).GetCurrentAlignment(), Bar::AlignLeft);
    // For the right pane only the horizontal edges must match; its top and bottom may differ.
    EXPECT_EQ(restored.at(kRight).left, saved.at(kRight).left);
    EXPECT_EQ(restored.at(kRight).right, saved.at(kRight).right);
    // Each docked pane stands in a slider of its own side, and no slider is left over empty.
    for (UINT nID : {kLeft, kRight})
    {
        CZUVISlider* pSlider = PaneOf(nID).GetDefaultSlider();
        ASSERT_NE(pSlider, nullptr) << nID;
        EXPECT_EQ(pSlider->GetCurrentAlignment(), PaneOf(nID).GetCurrentAlignment()) << nID;
    }
    // GetNext moves pos on, so the loop header has no step of its own. Bars that are not sliders
    // come out of the cast as null and pass by the first condition.
    for (POSITION pos = Manager().GetBars().GetHeadPosition(); pos != nullptr;)
    {
        auto* pSlider = DYNAMIC_DOWNCAST(CZUVISlider, Manager().GetBars().GetNext(pos));
        // An empty slider stays only hidden, kept for a pane that remembers its place in it.
        EXPECT_TRUE(pSlider == nullptr || pSlider->GetFirstBar() != nullptr ||
                    (!pSlider->IsWindowVisible() && pSlider->GetContainerManager()->CountReferences() > 0));
    }
    // The pane was pinned just before loading, so its auto-hide state can only have come back from
    // the saved layout.
    EXPECT_TRUE(PaneOf(kHidden).IsAutoHideMode());
    EXPECT_EQ(PaneOf(kHidden).GetCurrentAlignment(), Bar::AlignTop);
}

TEST_F(DockingLayoutState, ADamagedLayoutIsRefusedAndTheFrameKeepsItsLayout)
{
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    std::vector<BYTE> bytes = dockingtest::ReadRegistryBytes(kLayoutKey, L"DockingCBAndSliders");
    // More than 64 bytes keeps the cuts below distinct and rising, each shorter than the whole.
    // With 300 bytes, for example, they are 12, 100, 150 and 294.
    ASSERT_GT(bytes.size(), 64u);
    const std::map<UINT, CRect> before = Places();
    // The count reveals bars that a refused load might have created and left registered, even if
    // no pane has moved.
    const INT_PTR nBars = Manager().GetBars().GetCount();

    for (size_t nCut : {size_t(12), bytes.size() / 3, bytes.size() / 2, bytes.size() - 6})
    {
        // Each pass cuts the intact bytes read at the start, so the damage does not add up from
        // one pass to the next.
        std::vector<BYTE> damaged(bytes.begin(), bytes.begin() + std::ptrdiff_t(nCut));
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kLayoutKey, L"DockingCBAndSliders", REG_BINARY, damaged.data(),
                                    DWORD(damaged.size())),
                  ERROR_SUCCESS);
        EXPECT_FALSE(Manager().LoadState(kLayoutProfile, kLayoutFrameID)) << nCut;
        // The layout is applied even though loading has just failed, since this call too must
        // leave the panes and the list of bars as they were.
        Manager().ApplyLoadedLayout();
        m_frame.RecalcLayout();
        EXPECT_EQ(Places(), before) << nCut;
        EXPECT_EQ(Manager().GetBars().GetCount(), nBars) << nCut;
    }
}

TEST_F(DockingLayoutState, ATabbedPaneLeftWithoutTabsIsNotSaved)
{
    // Both tabs are taken out, which empties the group before the layout is saved.
    ASSERT_TRUE(m_pTabbed->DetachTab(&PaneOf(kSecondTab), FALSE));
    ASSERT_TRUE(m_pTabbed->DetachTab(&PaneOf(kFirstTab), FALSE));
    ASSERT_TRUE(Manager().SaveState(kLayoutProfile, kLayoutFrameID));
    ASSERT_TRUE(Manager().LoadState(kLayoutProfile, kLayoutFrameID));
    Manager().ApplyLoadedLayout();
    for (POSITION pos = Manager().GetBars().GetHeadPosition(); pos != nullptr;)
    {
        // The search goes through the manager's list and not through m_pTabbed, so it also covers
        // a tabbed bar that loading might have created anew.
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, Manager().GetBars().GetNext(pos));
        EXPECT_TRUE(pTabbed == nullptr || pTabbed->GetTabCount() > 0);
    }
}
