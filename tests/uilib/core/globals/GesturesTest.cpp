// Gesture wishes, and the decoding of WM_GESTURE against a stand-in for the system's gesture
// records; with Wine's own functions every gesture goes to default handling.
#include "uilib/core/globals/ZUVIGestures.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIWnd.h"

#include <windows.h>
#include <tpcshrd.h>

#include <gtest/gtest.h>

namespace
{
// A copy of the three fields of a system gesture record, which has no comparison of its own.
struct ConfigRow
{
    DWORD id, want, block;
};

// Keeps the order of the configuration, so the tests can address rows by position: 0 is zoom, 1 is
// pan and 2 is rotate.
std::vector<ConfigRow> Rows(const CZUVIGestureConfig& config)
{
    std::vector<ConfigRow> rows;
    for (UINT i = 0; i < config.GetCount(); ++i)
        rows.push_back({config.GetConfigs()[i].dwID, config.GetConfigs()[i].dwWant, config.GetConfigs()[i].dwBlock});
    return rows;
}

bool operator==(const ConfigRow& a, const ConfigRow& b)
{
    return a.id == b.id && a.want == b.want && a.block == b.block;
}

TEST(GestureConfig, StartsWithTheLibraryWishes)
{
    CZUVIGestureConfig config;
    // In the pan row, 0x1a is 2 + 8 + 0x10: vertical one-finger panning, gutter and inertia are
    // wanted, while 4, horizontal one-finger panning, is blocked. Rotation starts blocked.
    EXPECT_EQ(Rows(config), (std::vector<ConfigRow>{{3, 1, 0}, {4, 0x1a, 4}, {5, 0, 1}, {6, 1, 0}, {7, 1, 0}}));
    // No row has the ID 9; the call changes only existing rows and answers FALSE.
    EXPECT_FALSE(config.ModifyGesture(9, 1, 0));
    EXPECT_TRUE(config.ModifyGesture(GID_ZOOM, 1, 1));  // the same bit wanted and blocked clears both
    EXPECT_EQ(Rows(config)[0], (ConfigRow{3, 0, 0}));
    // GC_PAN alone stands for all pan options: 2, 4, 8 and 0x10 make 0x1e, and nothing stays
    // blocked.
    config.SetPanOptions(TRUE, GC_PAN);
    EXPECT_EQ(Rows(config)[1], (ConfigRow{4, 0x1e, 0}));
    // Enabling no option blocks all four, so the call sets the whole row and does not add to the
    // earlier wishes.
    config.SetPanOptions(TRUE, 0);
    EXPECT_EQ(Rows(config)[1], (ConfigRow{4, 0, 0x1e}));
    config.SetPanOptions(TRUE, 0x1e);
    // Disabling moves the bits from wanted to blocked, which ends in the same row as enabling
    // none.
    config.SetPanOptions(FALSE, 0x1e);
    EXPECT_EQ(Rows(config)[1], (ConfigRow{4, 0, 0x1e}));
    EXPECT_TRUE(config.SetRotateEnabled(TRUE));
    EXPECT_EQ(Rows(config)[2], (ConfigRow{5, 1, 0}));
}

// The system's gesture records as a test hands them out.
GESTUREINFO g_next{};
// Counts closed gesture handles. Code that handles a WM_GESTURE itself must close the handle;
// otherwise default handling does so.
int g_closed = 0;
std::vector<std::tuple<LONG, LONG, BOOL>> g_feedback;

BOOL WINAPI FakeGetGestureInfo(HGESTUREINFO, PGESTUREINFO info)
{
    *info = g_next;
    return TRUE;
}
BOOL WINAPI FakeCloseGestureInfoHandle(HGESTUREINFO)
{
    ++g_closed;
    return TRUE;
}
BOOL WINAPI FakeUpdatePanningFeedback(HWND, LONG x, LONG y, BOOL inertia)
{
    g_feedback.emplace_back(x, y, inertia);
    return TRUE;
}

// Notes what the decoding passes on and answers TRUE, which marks the gesture as handled.
class CRecordingGestures : public CZUVIGestureBase
{
public:
    BOOL HandleZoomGesture(const CPoint&, double factor) override
    {
        zoom = factor;
        return TRUE;
    }
    BOOL HandlePanGesture(const CPoint& from, const CPoint& to, CSize& overPan) override
    {
        panFrom = from;
        // An output for the caller: a size other than zero says the content was pulled past its
        // edge and leads to panning feedback.
        overPan = nextOverPan;
        return TRUE;
    }
    BOOL HandleRotateGesture(const CPoint&, double value) override
    {
        angle = value;
        return TRUE;
    }
    void HandleGestureBegin() override { ++begins; }

    double zoom = 0, angle = 0;
    CPoint panFrom;
    CSize nextOverPan;
    int begins = 0;
};

// Swaps the function pointers in the process-wide gesture manager for fakes and puts them back
// afterwards, as later tests need the system's functions.
class GestureDecodingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the pointers are overwritten, or TearDown would restore the fakes.
        m_saved = ZUVIGestureManager;
        ZUVIGestureManager.pfnGetGestureInfo = FakeGetGestureInfo;
        ZUVIGestureManager.pfnCloseGestureInfoHandle = FakeCloseGestureInfoHandle;
        ZUVIGestureManager.pfnUpdatePanningFeedback = FakeUpdatePanningFeedback;
        // Left null, as is the end function, so that no real feedback call reaches the test
        // window.
        ZUVIGestureManager.pfnBeginPanningFeedback = nullptr;
        ZUVIGestureManager.pfnEndPanningFeedback = nullptr;
        m_window = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        g_closed = 0;
        g_feedback.clear();
    }
    void TearDown() override
    {
        ::DestroyWindow(m_window);
        ZUVIGestureManager.pfnGetGestureInfo = m_saved.pfnGetGestureInfo;
        ZUVIGestureManager.pfnCloseGestureInfoHandle = m_saved.pfnCloseGestureInfoHandle;
        ZUVIGestureManager.pfnUpdatePanningFeedback = m_saved.pfnUpdatePanningFeedback;
        ZUVIGestureManager.pfnBeginPanningFeedback = m_saved.pfnBeginPanningFeedback;
        ZUVIGestureManager.pfnEndPanningFeedback = m_saved.pfnEndPanningFeedback;
    }

    // Prepares the record that the fake hands out, then delivers the message with a dummy handle
    // of 1, which the fakes ignore. TRUE means default handling should run, FALSE that the gesture
    // was handled.
    BOOL Send(DWORD id, ULONGLONG arguments, DWORD flags = 0, short x = 10, short y = 20)
    {
        g_next = GESTUREINFO{sizeof(GESTUREINFO), flags, id, m_window, {x, y}, 0, 0, arguments, 0};
        return m_gestures.ProcessGestureMessage(m_window, 0, 1);
    }

    struct SavedPointers
    {
        decltype(CZUVIGestureManager::pfnGetGestureInfo) pfnGetGestureInfo;
        decltype(CZUVIGestureManager::pfnCloseGestureInfoHandle) pfnCloseGestureInfoHandle;
        decltype(CZUVIGestureManager::pfnUpdatePanningFeedback) pfnUpdatePanningFeedback;
        decltype(CZUVIGestureManager::pfnBeginPanningFeedback) pfnBeginPanningFeedback;
        decltype(CZUVIGestureManager::pfnEndPanningFeedback) pfnEndPanningFeedback;
        // Copies just the five pointers the fixture replaces and leaves the rest of the manager
        // alone.
        SavedPointers& operator=(const CZUVIGestureManager& manager)
        {
            pfnGetGestureInfo = manager.pfnGetGestureInfo;
            pfnCloseGestureInfoHandle = manager.pfnCloseGestureInfoHandle;
            pfnUpdatePanningFeedback = manager.pfnUpdatePanningFeedback;
            pfnBeginPanningFeedback = manager.pfnBeginPanningFeedback;
            pfnEndPanningFeedback = manager.pfnEndPanningFeedback;
            return *this;
        }
    } m_saved{};
    HWND m_window = nullptr;
    CRecordingGestures m_gestures;
};

TEST_F(GestureDecodingTest, ZoomDividesByTheLastArgument)
{
    EXPECT_TRUE(Send(GID_ZOOM, 150));  // no sequence yet: not handled, default handling runs
    EXPECT_EQ(m_gestures.zoom, 0);
    EXPECT_TRUE(Send(GID_END, 0));
    // Starts the sequence and keeps 100 as the argument for the next gesture to compare with. It
    // still answers TRUE, so default handling sees the message as well.
    EXPECT_TRUE(Send(GID_BEGIN, 100));
    EXPECT_EQ(m_gestures.begins, 1);
    EXPECT_FALSE(Send(GID_ZOOM, 150));
    // 150 / 100, the new argument divided by the one before it.
    EXPECT_DOUBLE_EQ(m_gestures.zoom, 1.5);
    EXPECT_EQ(g_closed, 2);  // the begin message and the handled zoom
}

TEST_F(GestureDecodingTest, RotationOfEqualArgumentsIsMinusTwoPi)
{
    Send(GID_BEGIN, 7);
    // The first rotation message only sets the starting argument and goes on to default handling;
    // the angle comes with the next one.
    EXPECT_TRUE(Send(GID_ROTATE, 7, GF_BEGIN));
    EXPECT_FALSE(Send(GID_ROTATE, 7));
    // The literal has to be as short as the library's own constant. A more exact value of two pi
    // would lie outside the few rounding steps this comparison allows.
    EXPECT_DOUBLE_EQ(m_gestures.angle, -6.2831853);
}

TEST_F(GestureDecodingTest, PanFeedbackOnlyWhenPulledBeyondTheEdge)
{
    Send(GID_BEGIN, 0, 0, 30, 40);
    EXPECT_FALSE(Send(GID_PAN, 0, GF_BEGIN, 35, 40));
    // The pan starts from the point of the begin message, not from the 35, 40 of the pan message
    // itself.
    EXPECT_EQ(m_gestures.panFrom, CPoint(30, 40));
    EXPECT_TRUE(g_feedback.empty());
    m_gestures.nextOverPan = CSize(0, 12);
    EXPECT_FALSE(Send(GID_PAN, 0, GF_INERTIA, 36, 40));
    ASSERT_EQ(g_feedback.size(), 1u);
    // The flag is passed on as the masked bit, so the expected value is GF_INERTIA itself and not
    // 1.
    EXPECT_EQ(g_feedback[0], std::make_tuple(LONG(0), LONG(12), BOOL(GF_INERTIA)));
}

TEST_F(GestureDecodingTest, LegacyWindowsGoStraightToDefaultHandling)
{
    ::SetPropW(m_window, L"BCBPGestureLegacy", reinterpret_cast<HANDLE>(1));
    // The window property set above turns decoding off from the start: not even the begin message
    // is counted.
    Send(GID_BEGIN, 100);
    EXPECT_TRUE(Send(GID_ZOOM, 200));
    EXPECT_EQ(m_gestures.zoom, 0);
    EXPECT_EQ(m_gestures.begins, 0);
    ::RemovePropW(m_window, L"BCBPGestureLegacy");
}

// Wine binds the gesture functions but hands out no gesture records: every message goes to
// default handling, and configuring a window never marks it legacy unless asked.
TEST(GestureManager, WinesFunctionsLeaveGesturesToDefaultHandling)
{
    HWND window = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CRecordingGestures gestures;
    EXPECT_TRUE(gestures.ProcessGestureMessage(window, 0, 0x1234));
    EXPECT_EQ(gestures.zoom, 0);
    CZUVIGestureConfig config;
    // Whether this succeeds depends on the system's functions, so the result is kept and compared
    // instead of being expected to be TRUE.
    const BOOL configured = ZUVIGestureManager.SetWindowGestureConfig(window, config, FALSE);
    EXPECT_FALSE(ZUVIGestureManager.IsLegacyGestureWindow(window));
    EXPECT_EQ(ZUVIGestureManager.SetWindowGestureConfig(window, config, TRUE), configured);
    // Asking for legacy handling marks the window only if the configuration succeeded, so both
    // answers have to agree.
    EXPECT_EQ(ZUVIGestureManager.IsLegacyGestureWindow(window), configured);
    ::DestroyWindow(window);
}

TEST(GestureManager, LibraryWindowsTurnOffPressAndHold)
{
    CZUVIWnd window;
    ASSERT_TRUE(window.CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVITestBar"), L"", WS_POPUP, 0, 0, 10,
                                10, nullptr, 0));
    EXPECT_EQ(window.SendMessage(WM_TABLET_QUERYSYSTEMGESTURESTATUS), TABLET_DISABLE_PRESSANDHOLD);
    // The switch is read at every query, so the window that already exists changes its answer at
    // once.
    ZUVIGlobalData.disableTabletPressAndHold = 0;
    EXPECT_EQ(window.SendMessage(WM_TABLET_QUERYSYSTEMGESTURESTATUS), 0);
    // The setting is global and has to be on again for other tests.
    ZUVIGlobalData.disableTabletPressAndHold = 1;
    window.DestroyWindow();
}
}  // namespace
