// Sliders, dock bars, auto-hide strips and floating frames whose windows cannot be made, early or late
// in their creation: each such object ends exactly once (it deletes itself), the call reports the
// failure, and the next creation works. A saved layout that names more sliders or floating frames than
// windows can be made is refused whole.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"

#include <memory>

namespace refused_docking_windows_test
{
using Bar = CZUVIBaseControlBar;
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\RefusedDockingWindows\\";
constexpr int kFrameID = 5;

// Objects of these classes count themselves: an object deleted twice shows as one too few alive.
class CCountedSlider : public CZUVISlider
{
    DECLARE_DYNCREATE(CCountedSlider)
public:
    CCountedSlider() { ++s_nAlive; }
    ~CCountedSlider() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CCountedSlider, CZUVISlider)

class CCountedStrip : public CZUVIAutoHideToolBar
{
    DECLARE_DYNCREATE(CCountedStrip)
public:
    CCountedStrip() { ++s_nAlive; }
    ~CCountedStrip() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CCountedStrip, CZUVIAutoHideToolBar)

// Not a control bar at all: what an application's class of the wrong kind makes.
class CCountedObject : public CObject
{
    DECLARE_DYNCREATE(CCountedObject)
public:
    CCountedObject() { ++s_nAlive; }
    ~CCountedObject() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CCountedObject, CObject)

// A floating frame that counts itself and lives on pages of its own, so that a second delete or a
// touch after it ended shows; it needs a FreedMemoryWatch alive.
class CWatchedMiniFrame : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CWatchedMiniFrame)
public:
    CWatchedMiniFrame() { ++s_nAlive; }
    ~CWatchedMiniFrame() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_SERIAL(CWatchedMiniFrame, CZUVIMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

// A tabbed pane whose class deletes it with its window whatever its flag says; watched as above.
class CWatchedTabbedBar : public CZUVITabbedControlBar
{
    DECLARE_DYNCREATE(CWatchedTabbedBar)
public:
    CWatchedTabbedBar() { ++s_nAlive; }
    ~CWatchedTabbedBar() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;

protected:
    void PostNcDestroy() override
    {
        CZUVITabbedControlBar::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CWatchedTabbedBar, CZUVITabbedControlBar)

bool HasClassPrefix(const CREATESTRUCTW& cs, LPCWSTR lpszPrefix)
{
    return !IS_INTRESOURCE(cs.lpszClass) && wcsncmp(cs.lpszClass, lpszPrefix, wcslen(lpszPrefix)) == 0;
}

// Matches the nth window of a class whose name starts with the prefix.
CreationRefusal::Match NthOfClass(LPCWSTR lpszPrefix, int nth = 1)
{
    return [lpszPrefix, nth, nSeen = 0](const CREATESTRUCTW& cs) mutable
    { return HasClassPrefix(cs, lpszPrefix) && ++nSeen == nth; };
}

class RefusedDockingWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\RefusedDockingWindows");
        CZUVISlider::s_pSliderClass = RUNTIME_CLASS(CCountedSlider);
        CZUVIDockManager::s_pAutoHideStripClass = RUNTIME_CLASS(CCountedStrip);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 480)));
    }
    void TearDown() override
    {
        for (auto& pPane : m_panes)
            if (pPane->GetSafeHwnd() != nullptr)
                pPane->DestroyWindow();
        m_frame.DestroyWindow();
        PumpFor(20);
        CZUVISlider::s_pSliderClass = RUNTIME_CLASS(CZUVISlider);
        CZUVISlider::s_pContainerManagerClass = RUNTIME_CLASS(CZUVIBarContainerManager);
        CZUVIDockManager::s_pAutoHideStripClass = RUNTIME_CLASS(CZUVIAutoHideToolBar);
        CZUVIAutoHideToolBar::s_pButtonRTC = RUNTIME_CLASS(CZUVIAutoHideButton);
        EXPECT_EQ(CCountedSlider::s_nAlive, 0);
        EXPECT_EQ(CCountedStrip::s_nAlive, 0);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\RefusedDockingWindows");
    }

    CZUVIDockingControlBar& AddPane(UINT nID)
    {
        m_panes.push_back(std::make_unique<CZUVIDockingControlBar>());
        CZUVIDockingControlBar& pane = *m_panes.back();
        EXPECT_TRUE(dockingtest::CreateCaptionedPane(pane, m_frame, CRect(0, 0, 150, 150), nID));
        return pane;
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    CWinApp m_app{L"RefusedDockingWindows"};
    barstest::CBarsTestFrame m_frame;
    std::vector<std::unique_ptr<CZUVIDockingControlBar>> m_panes;
};
}  // namespace refused_docking_windows_test

using namespace refused_docking_windows_test;

TEST_F(RefusedDockingWindows, ARefusedDockBarEndsOnceAndTheSideCanBeEnabledAfterwards)
{
    for (const bool bAfterLibrary : {false, true})
    {
        const size_t nHeapBytes = HeapBytesInUse();
        {
            CreationRefusal refusal(NthOfClass(L"ZUVIDockBar:"), bAfterLibrary);
            EXPECT_FALSE(Manager().EnableDockingSides(Bar::AlignLeft)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_EQ(Manager().DockBarForSide(Bar::AlignLeft, FALSE), nullptr);
        // A dock bar object is hundreds of bytes; the window manager keeps a little of its own.
        EXPECT_LT(HeapBytesInUse(), nHeapBytes + 128) << bAfterLibrary;
    }
    ASSERT_TRUE(Manager().EnableDockingSides(Bar::AlignLeft));
    EXPECT_NE(Manager().DockBarForSide(Bar::AlignLeft, FALSE), nullptr);
}

TEST_F(RefusedDockingWindows, ARefusedSliderEndsOnceWhereverItIsMade)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    CZUVIDockingControlBar& docked = AddPane(301);
    ASSERT_TRUE(docked.DockToFrameSide(Bar::AlignLeft, nullptr));
    CZUVISlider* pDefault = docked.GetDefaultSlider();
    ASSERT_NE(pDefault, nullptr);
    CZUVIDockingControlBar& refused = AddPane(302);
    const int nAlive = CCountedSlider::s_nAlive;
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(NthOfClass(L"ZUVISlider:"), bAfterLibrary);
            EXPECT_FALSE(refused.DockToFrameSide(Bar::AlignRight, nullptr)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_EQ(refused.GetDefaultSlider(), nullptr);
        {
            CreationRefusal refusal(NthOfClass(L"ZUVISlider:"), bAfterLibrary);
            EXPECT_EQ(pDefault->GetContainerManager()->CreateSlider(CRect(0, 0, 4, 100), CZUVISlider::StyleVertical),
                      nullptr)
                << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_EQ(CCountedSlider::s_nAlive, nAlive) << bAfterLibrary;
    }
    ASSERT_TRUE(refused.DockToFrameSide(Bar::AlignRight, nullptr));
    EXPECT_EQ(CCountedSlider::s_nAlive, nAlive + 1);
}

TEST_F(RefusedDockingWindows, ARefusedAutoHideStripEndsOnce)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    ASSERT_TRUE(Manager().EnableAutoHideSides(Bar::AlignAny));
    UINT nID = 303;
    for (const bool bAfterLibrary : {false, true})
    {
        CZUVIDockingControlBar& pane = AddPane(nID++);
        ASSERT_TRUE(pane.DockToFrameSide(Bar::AlignTop, nullptr));
        m_frame.RecalcLayout();
        // The strip is the only control bar made under the frame while the pane hides.
        CreationRefusal refusal([hFrame = m_frame.GetSafeHwnd()](const CREATESTRUCTW& cs)
                                { return cs.hwndParent == hFrame && HasClassPrefix(cs, L"ZUVIControlBar:"); },
                                bAfterLibrary);
        EXPECT_EQ(pane.SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE), nullptr) << bAfterLibrary;
        EXPECT_TRUE(refusal.Refused());
        EXPECT_EQ(CCountedStrip::s_nAlive, 0) << bAfterLibrary;
        // Without a strip the pane is not hidden for good: it stays docked where it was.
        EXPECT_FALSE(pane.IsAutoHideMode()) << bAfterLibrary;
        EXPECT_TRUE(pane.IsWindowVisible()) << bAfterLibrary;
        EXPECT_EQ(pane.GetCurrentAlignment() & Bar::AlignAny, DWORD(Bar::AlignTop)) << bAfterLibrary;
        ASSERT_NE(pane.GetDefaultSlider(), nullptr) << bAfterLibrary;
        EXPECT_FALSE(pane.GetDefaultSlider()->IsAutoHideMode()) << bAfterLibrary;
    }
    CZUVIDockingControlBar& pane = AddPane(nID);
    ASSERT_TRUE(pane.DockToFrameSide(Bar::AlignTop, nullptr));
    m_frame.RecalcLayout();
    EXPECT_NE(pane.SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE), nullptr);
    EXPECT_EQ(CCountedStrip::s_nAlive, 1);
}

// A class set for what docking makes (an auto-hide strip, a tabbed pane, an auto-hide button, a
// default slider's container manager) that makes an object of another kind: the object made is
// deleted, the call reports the failure and the pane stays where it was.
TEST_F(RefusedDockingWindows, AStripOrTabbedPaneClassOfAnotherKindLeavesNothingBehind)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    ASSERT_TRUE(Manager().EnableAutoHideSides(Bar::AlignAny));
    CZUVIDockingControlBar& pane = AddPane(310);
    ASSERT_TRUE(pane.DockToFrameSide(Bar::AlignTop, nullptr));
    m_frame.RecalcLayout();
    CZUVIDockManager::s_pAutoHideStripClass = RUNTIME_CLASS(CCountedObject);
    EXPECT_EQ(pane.SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE), nullptr);
    EXPECT_EQ(CCountedObject::s_nAlive, 0);
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_TRUE(pane.IsWindowVisible());

    pane.SetTabbedBarClass(RUNTIME_CLASS(CCountedObject));
    EXPECT_EQ(pane.CreateTabbedBar(), nullptr);
    EXPECT_EQ(CCountedObject::s_nAlive, 0);

    CZUVIDockManager::s_pAutoHideStripClass = RUNTIME_CLASS(CCountedStrip);
    CZUVIAutoHideToolBar::s_pButtonRTC = RUNTIME_CLASS(CCountedObject);
    pane.SetAutoHideMode(TRUE, Bar::AlignTop, nullptr, FALSE);
    EXPECT_EQ(CCountedObject::s_nAlive, 0) << "auto-hide button";

    CZUVISlider::s_pContainerManagerClass = RUNTIME_CLASS(CCountedObject);
    ASSERT_TRUE(AddPane(311).DockToFrameSide(Bar::AlignLeft, nullptr));
    EXPECT_EQ(CCountedObject::s_nAlive, 0) << "container manager";
}

// A registry layout names two default sliders; the second's window cannot be made. The load is
// refused, the first slider read goes with its window, and the frame's own sliders stay.
TEST_F(RefusedDockingWindows, ALayoutWhoseSliderCannotBeMadeIsRefusedWhole)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    ASSERT_TRUE(AddPane(304).DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(AddPane(305).DockToFrameSide(Bar::AlignRight, nullptr));
    m_frame.RecalcLayout();
    ASSERT_TRUE(Manager().SaveState(kProfile, kFrameID));
    const int nAlive = CCountedSlider::s_nAlive;
    ASSERT_EQ(nAlive, 2);
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(NthOfClass(L"ZUVISlider:", 2), bAfterLibrary);
            EXPECT_FALSE(Manager().LoadState(kProfile, kFrameID)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_TRUE(Manager().IsLoadFailed());
        Manager().ApplyLoadedLayout();
        EXPECT_EQ(CCountedSlider::s_nAlive, nAlive) << bAfterLibrary;
    }
    ASSERT_TRUE(Manager().LoadState(kProfile, kFrameID));
    Manager().ApplyLoadedLayout();
    EXPECT_EQ(m_panes[0]->GetCurrentAlignment(), Bar::AlignLeft);
    EXPECT_EQ(m_panes[1]->GetCurrentAlignment(), Bar::AlignRight);
}

// A pane floated into a frame whose window cannot be made stays docked; the frame ends once and is
// not touched after it ended. The next float works.
TEST_F(RefusedDockingWindows, ARefusedFloatingFrameEndsOnceAndThePaneStaysDocked)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    FreedMemoryWatch watch;
    CZUVIDockingControlBar& pane = AddPane(306);
    pane.SetFloatingFrameClass(RUNTIME_CLASS(CWatchedMiniFrame));
    ASSERT_TRUE(pane.DockToFrameSide(Bar::AlignLeft, nullptr));
    const CRect rectFloat(200, 200, 360, 360);
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(NthOfClass(L"ZUVIMiniFrame"), bAfterLibrary);
            EXPECT_FALSE(pane.FloatBar(rectFloat)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_EQ(CWatchedMiniFrame::s_nAlive, 0) << bAfterLibrary;
        EXPECT_EQ(watch.Touches(), 0) << bAfterLibrary;
        EXPECT_FALSE(pane.IsFloating()) << bAfterLibrary;
        EXPECT_EQ(pane.GetCurrentAlignment(), Bar::AlignLeft) << bAfterLibrary;
    }
    ASSERT_TRUE(pane.FloatBar(rectFloat));
    CZUVIMiniFrameWnd* pFloating = pane.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    EXPECT_EQ(CWatchedMiniFrame::s_nAlive, 1);
    // The watched frame goes before the watch does.
    pFloating->DestroyWindow();
    EXPECT_EQ(CWatchedMiniFrame::s_nAlive, 0);
    EXPECT_EQ(watch.Touches(), 0);
}

// A saved layout whose floating frame cannot be made is refused; the frame read ends once, and the
// pane's own floating frame stays.
TEST_F(RefusedDockingWindows, ALayoutWhoseFloatingFrameCannotBeMadeIsRefusedWhole)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    FreedMemoryWatch watch;
    CZUVIDockingControlBar& pane = AddPane(307);
    pane.SetFloatingFrameClass(RUNTIME_CLASS(CWatchedMiniFrame));
    ASSERT_TRUE(pane.DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(pane.FloatBar(CRect(200, 200, 360, 360)));
    CZUVIMiniFrameWnd* pFloating = pane.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    ASSERT_TRUE(Manager().SaveState(kProfile, kFrameID));
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(NthOfClass(L"ZUVIMiniFrame"), bAfterLibrary);
            EXPECT_FALSE(Manager().LoadState(kProfile, kFrameID)) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_TRUE(Manager().IsLoadFailed());
        Manager().ApplyLoadedLayout();
        EXPECT_EQ(CWatchedMiniFrame::s_nAlive, 1) << bAfterLibrary;
        EXPECT_EQ(watch.Touches(), 0) << bAfterLibrary;
        EXPECT_EQ(pane.GetParentMiniFrame(), pFloating) << bAfterLibrary;
    }
    pFloating->DestroyWindow();
    EXPECT_EQ(CWatchedMiniFrame::s_nAlive, 0);
    EXPECT_EQ(watch.Touches(), 0);
}

// A pane joined as a tab to another whose tabbed pane cannot be made stays where it was; the tabbed
// pane, of a class that deletes itself, ends once.
TEST_F(RefusedDockingWindows, ARefusedTabbedPaneEndsOnce)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    FreedMemoryWatch watch;
    CZUVIDockingControlBar& target = AddPane(308);
    target.SetTabbedBarClass(RUNTIME_CLASS(CWatchedTabbedBar));
    ASSERT_TRUE(target.DockToFrameSide(Bar::AlignLeft, nullptr));
    CZUVIDockingControlBar& joining = AddPane(309);
    ASSERT_TRUE(joining.DockToFrameSide(Bar::AlignRight, nullptr));
    m_frame.RecalcLayout();
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(NthOfClass(L"ZUVIControlBar:"), bAfterLibrary);
            EXPECT_EQ(joining.AttachAsTab(&target, CZUVIControlBar::DockToDefault, TRUE), nullptr) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused());
        }
        EXPECT_EQ(CWatchedTabbedBar::s_nAlive, 0) << bAfterLibrary;
        EXPECT_EQ(watch.Touches(), 0) << bAfterLibrary;
        EXPECT_EQ(target.GetCurrentAlignment(), Bar::AlignLeft) << bAfterLibrary;
    }
}
