// The dropped-down copy of a palette has the palette's class, chosen by the application: whether or
// not that class deletes itself with its window, the copy ends exactly once when its frame closes or
// when its window cannot be made (early or late in its creation), nothing touches it afterwards,
// and the palette keeps the buttons the copy showed.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"

#include "uilib/bars/dropdown/ZUVIDropDownFrame.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"

#include <utility>

namespace drop_down_frame_end_test
{
// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CWatchedPalette : public CZUVIDropDownToolBar
{
    DECLARE_SERIAL(CWatchedPalette)
public:
    CWatchedPalette() { ++s_nAlive; }
    ~CWatchedPalette() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_SERIAL(CWatchedPalette, CZUVIDropDownToolBar, VERSIONABLE_SCHEMA | 1)

class CSelfEndingPalette : public CWatchedPalette
{
    DECLARE_SERIAL(CSelfEndingPalette)
protected:
    void PostNcDestroy() override
    {
        CWatchedPalette::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_SERIAL(CSelfEndingPalette, CWatchedPalette, VERSIONABLE_SCHEMA | 1)

bool IsDroppedBarWindow(const CREATESTRUCTW& cs)
{
    return (cs.style & WS_CHILD) != 0 && UINT_PTR(cs.hMenu) == CZUVIDropDownFrame::BarId;
}

CRuntimeClass* const kPaletteClasses[] = {RUNTIME_CLASS(CWatchedPalette), RUNTIME_CLASS(CSelfEndingPalette)};

class DropDownFrameEnd : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 300))); }

    void TearDown() override
    {
        EndPalette();
        m_frame.DestroyWindow();
        EXPECT_EQ(CWatchedPalette::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    void MakePalette(CRuntimeClass* pClass)
    {
        m_pPalette = static_cast<CWatchedPalette*>(pClass->CreateObject());
        ASSERT_TRUE(m_pPalette->Create(&m_frame, CZUVIToolBar::DefaultBarStyle & ~WS_VISIBLE, 0xE901));
        for (const UINT uiCmd : {301u, 302u})
        {
            auto* pItem = new CZUVIToolbarButton;
            pItem->m_nID = uiCmd;
            m_pPalette->InsertButton(pItem);
        }
    }

    void EndPalette()
    {
        if (m_pPalette != nullptr)
            AfxEndWindowObject(std::exchange(m_pPalette, nullptr));
    }

    // The frame deletes itself with its window, or when its creation fails.
    HWND DropDown()
    {
        auto* pDropDown = new CZUVIDropDownFrame;
        return pDropDown->Create(&m_frame, 100, 100, m_pPalette) ? pDropDown->GetSafeHwnd() : nullptr;
    }

    FreedMemoryWatch m_watch;
    barstest::CBarsTestFrame m_frame;
    CWatchedPalette* m_pPalette = nullptr;
};

TEST_F(DropDownFrameEnd, TheCopyEndsOnceWithItsFrame)
{
    for (CRuntimeClass* pClass : kPaletteClasses)
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        MakePalette(pClass);
        const HWND hDropDown = DropDown();
        ASSERT_NE(hDropDown, nullptr);
        EXPECT_EQ(CWatchedPalette::s_nAlive, 2);
        ::DestroyWindow(hDropDown);
        editstest::PumpFor(50);
        EXPECT_EQ(CWatchedPalette::s_nAlive, 1);
        EXPECT_EQ(m_watch.Touches(), 0);
        EXPECT_EQ(m_pPalette->GetButtonCount(), 2);
        EndPalette();
    }
}

TEST_F(DropDownFrameEnd, ACopyWhoseWindowCannotBeMadeEndsOnce)
{
    for (CRuntimeClass* pClass : kPaletteClasses)
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " refused late: " << bAfterLibrary);
            MakePalette(pClass);
            {
                CreationRefusal refusal(IsDroppedBarWindow, bAfterLibrary);
                EXPECT_EQ(DropDown(), nullptr);
                EXPECT_TRUE(refusal.Refused());
            }
            editstest::PumpFor(50);
            EXPECT_EQ(CWatchedPalette::s_nAlive, 1);
            EXPECT_EQ(m_watch.Touches(), 0);
            EXPECT_EQ(m_pPalette->GetButtonCount(), 2);
            EndPalette();
        }
}
}  // namespace drop_down_frame_end_test
