// Toolbars a frame keeps for the user (torn off a menu, of whatever class the menu chose) end
// exactly once: a bar whose class deletes it with its window is not deleted again when the frame
// ends, a bar whose class does not is deleted then, docked or floating, and a saved bar whose window
// cannot be made (early or late in its creation) is not deleted twice.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <memory>

namespace frame_kept_bars_test
{
using framestest::CFramesTestFrame;

// Watched bars of the classes a menu may choose for the bars torn off it.
class CKeptBar : public CWatchedControl<CZUVIToolBar>
{
    DECLARE_SERIAL(CKeptBar)
public:
    explicit CKeptBar(bool bEndsItself = false) : CWatchedControl<CZUVIToolBar>(bEndsItself) {}
};
IMPLEMENT_SERIAL(CKeptBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

class CSelfEndingBar : public CKeptBar
{
    DECLARE_SERIAL(CSelfEndingBar)
public:
    CSelfEndingBar() : CKeptBar(true) {}
};
IMPLEMENT_SERIAL(CSelfEndingBar, CKeptBar, VERSIONABLE_SCHEMA | 1)

bool IsToolBarWindow(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszName) && cs.lpszName != nullptr && wcscmp(cs.lpszName, L"ZUVIToolBar") == 0;
}

class FrameKeptBars : public WatchedControlTest<>
{
protected:
    void MakeHost() override
    {
        m_pFrame = MakeFrame();
        ASSERT_NE(m_pFrame->GetSafeHwnd(), nullptr);
    }
    void EndHost() override
    {
        for (auto* pFrame : {&m_pFrame, &m_pRestored})
        {
            if (*pFrame != nullptr && (*pFrame)->GetSafeHwnd() != nullptr)
                (*pFrame)->DestroyWindow();
            pFrame->reset();
        }
    }

    static std::unique_ptr<CFramesTestFrame> MakeFrame()
    {
        auto pFrame = std::make_unique<CFramesTestFrame>();
        EXPECT_TRUE(pFrame->CreateFrame(CRect(80, 80, 480, 380)));
        pFrame->EnableDocking(CZUVIBaseControlBar::AlignAny);
        return pFrame;
    }

    // A bar torn off into the frame, left docked or floated as the user left it.
    void TearOff(CKeptBar* pBar, UINT nID, BOOL bFloat)
    {
        m_pFrame->GetFrameImpl().AddTornOffBar(pBar);
        ASSERT_TRUE(pBar->Create(m_pFrame.get(), CZUVIToolBar::DefaultBarStyle, nID));
        pBar->SetWindowText(L"Torn off");
        pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
        m_pFrame->DockControlBar(pBar);
        if (bFloat)
        {
            ASSERT_TRUE(pBar->FloatBar(CRect(500, 300, 600, 340)));
        }
    }

    framestest::CFramesTestApp m_app{L"FrameKeptBarsTest"};
    CZUVIWorkspace m_workspace;
    std::unique_ptr<CFramesTestFrame> m_pFrame;
    std::unique_ptr<CFramesTestFrame> m_pRestored;
};
}  // namespace frame_kept_bars_test

using namespace frame_kept_bars_test;

TEST_F(FrameKeptBars, TornOffBarsEndOnceWithTheFrameWhateverTheirClass)
{
    TearOff(new CSelfEndingBar, 2001, FALSE);
    TearOff(new CSelfEndingBar, 2002, TRUE);
    TearOff(new CKeptBar, 2003, FALSE);
    TearOff(new CKeptBar, 2004, TRUE);
    ASSERT_EQ(m_pFrame->GetFrameImpl().GetTornOffBars().GetCount(), 4);
    m_pFrame->DestroyWindow();
    m_pFrame.reset();
    ExpectAllEnded();
}

TEST_F(FrameKeptBars, ASavedTornOffBarWhoseWindowCannotBeMadeEndsOnce)
{
    TearOff(new CSelfEndingBar, 2001, FALSE);
    ASSERT_TRUE(m_pFrame->GetFrameImpl().SaveTornOffBars(TRUE));
    m_pRestored = MakeFrame();
    const int nAlive = g_nAliveWatchedControls;
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(IsToolBarWindow, bAfterLibrary);
            EXPECT_FALSE(m_pRestored->GetFrameImpl().LoadTornOffBars()) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_EQ(g_nAliveWatchedControls, nAlive) << bAfterLibrary;
        EXPECT_EQ(m_watch.Touches(), 0) << bAfterLibrary;
        EXPECT_EQ(m_pRestored->GetFrameImpl().GetTornOffBars().GetCount(), 0) << bAfterLibrary;
    }
    ASSERT_TRUE(m_pRestored->GetFrameImpl().LoadTornOffBars());
    EXPECT_EQ(m_pRestored->GetFrameImpl().GetTornOffBars().GetCount(), 1);
}
