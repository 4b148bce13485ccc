// Toolbars a frame keeps for the user (torn off a menu, of whatever class the menu chose) end
// exactly once: a bar whose class deletes it with its window is not deleted again when the frame
// ends, a bar whose class does not is deleted then, docked or floating, and a saved bar whose window
// cannot be made (early or late in its creation) is not deleted twice.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <memory>

namespace frame_kept_bars_test
{
using framestest::CFramesTestFrame;

// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CKeptBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CKeptBar)
public:
    CKeptBar() { ++s_nAlive; }
    ~CKeptBar() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_SERIAL(CKeptBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

class CSelfEndingBar : public CKeptBar
{
    DECLARE_SERIAL(CSelfEndingBar)
protected:
    void PostNcDestroy() override
    {
        CKeptBar::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_SERIAL(CSelfEndingBar, CKeptBar, VERSIONABLE_SCHEMA | 1)

bool IsToolBarWindow(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszName) && cs.lpszName != nullptr && wcscmp(cs.lpszName, L"ZUVIToolBar") == 0;
}

class FrameKeptBars : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (auto* pFrame : {&m_pFrame, &m_pRestored})
        {
            if (*pFrame != nullptr && (*pFrame)->GetSafeHwnd() != nullptr)
                (*pFrame)->DestroyWindow();
            pFrame->reset();
        }
        EXPECT_EQ(CKeptBar::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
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

    FreedMemoryWatch m_watch;
    framestest::CFramesTestApp m_app{L"FrameKeptBarsTest"};
    CZUVIWorkspace m_workspace;
    std::unique_ptr<CFramesTestFrame> m_pFrame;
    std::unique_ptr<CFramesTestFrame> m_pRestored;
};
}  // namespace frame_kept_bars_test

using namespace frame_kept_bars_test;

TEST_F(FrameKeptBars, TornOffBarsEndOnceWithTheFrameWhateverTheirClass)
{
    m_pFrame = MakeFrame();
    TearOff(new CSelfEndingBar, 2001, FALSE);
    TearOff(new CSelfEndingBar, 2002, TRUE);
    TearOff(new CKeptBar, 2003, FALSE);
    TearOff(new CKeptBar, 2004, TRUE);
    ASSERT_EQ(m_pFrame->GetFrameImpl().GetTornOffBars().GetCount(), 4);
    m_pFrame->DestroyWindow();
    m_pFrame.reset();
    EXPECT_EQ(CKeptBar::s_nAlive, 0);
    EXPECT_EQ(m_watch.Touches(), 0);
}

TEST_F(FrameKeptBars, ASavedTornOffBarWhoseWindowCannotBeMadeEndsOnce)
{
    m_pFrame = MakeFrame();
    TearOff(new CSelfEndingBar, 2001, FALSE);
    ASSERT_TRUE(m_pFrame->GetFrameImpl().SaveTornOffBars(TRUE));
    m_pRestored = MakeFrame();
    const int nAlive = CKeptBar::s_nAlive;
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(IsToolBarWindow, bAfterLibrary);
            EXPECT_FALSE(m_pRestored->GetFrameImpl().LoadTornOffBars()) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_EQ(CKeptBar::s_nAlive, nAlive) << bAfterLibrary;
        EXPECT_EQ(m_watch.Touches(), 0) << bAfterLibrary;
        EXPECT_EQ(m_pRestored->GetFrameImpl().GetTornOffBars().GetCount(), 0) << bAfterLibrary;
    }
    ASSERT_TRUE(m_pRestored->GetFrameImpl().LoadTornOffBars());
    EXPECT_EQ(m_pRestored->GetFrameImpl().GetTornOffBars().GetCount(), 1);
}
