// Window classes, cursor and icon caches, parent backgrounds and command-id ranges, with real
// windows on the test run's display.
#include "uilib/core/globals/ZUVIGlobalData.h"

#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Exercises the parts of the library that deal with real windows, handles and command ids. The
// global data object registers window classes, hands out kept cursors and icons, and paints a
// parent's background under a child, while free functions classify command ids and find the frame
// above a window. Two fixtures build small window trees, one for the frame search and one with a
// parent that logs messages. Tests that change the DPI fields or the theme function pointer save
// the old value and restore it, since all tests share that object.
TEST(LibraryWindows, OneClassPerPrefixRegisteredOnce)
{
    const CString first = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl");
    const CString second = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl");
    EXPECT_STREQ(first, second);
    EXPECT_EQ(first.Find(L"ZUVIGridCtrl:"), 0);
    // The background brush is the last part of the name, written in hexadecimal: 15 + 1 = 16,
    // which prints as 10.
    EXPECT_EQ(first.Right(3), CString(L":10"));  // COLOR_BTNFACE + 1
    WNDCLASSW info{};
    // Asking Windows for the class proves that it was registered under this module, not merely
    // that a name was built.
    ASSERT_TRUE(::GetClassInfoW(::GetModuleHandleW(nullptr), first, &info));
    EXPECT_EQ(info.style, UINT(CS_DBLCLKS));
    EXPECT_STRNE(ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIToolBar"), first);
}

TEST(LibraryWindows, ClassNamesHoldWholeHandles)
{
    wchar_t expected[128];
    // The parts are prefix, instance, style, cursor and brush. The 8 is CS_DBLCLKS. Handles are
    // widened to 64 bits before printing, since a name cut to 32 bits could be the same for two
    // different handles.
    swprintf(expected, 128, L"ZUVIGridCtrl:%llx:8:%llx:10",
             static_cast<unsigned long long>(UINT_PTR(AfxGetInstanceHandle())),
             static_cast<unsigned long long>(UINT_PTR(::LoadCursorW(nullptr, IDC_ARROW))));
    EXPECT_STREQ(ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl"), expected);
}

TEST(LibraryWindows, CursorAndIconsLoadOnceFromTheirSources)
{
    EXPECT_EQ(ZUVIGlobalData.LoadHandCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    for (BOOL large : {FALSE, TRUE})
    {
        HICON icon = ZUVIGlobalData.GetFallbackIcon(large);
        ASSERT_NE(icon, nullptr);
        // Equal handles show that the icon is kept after the first call, so neither this test nor
        // a caller may destroy it.
        EXPECT_EQ(ZUVIGlobalData.GetFallbackIcon(large), icon);
        ICONINFO info{};
        // GetIconInfo makes new bitmaps for the caller, which is why the two bitmaps are deleted
        // below while the icon stays.
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP bitmap{};
        ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, large ? ZUVIGlobalData.largeIconSize[0] : ZUVIGlobalData.smallIconSize[0]);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        EXPECT_NE(ZUVIGlobalData.GetAlternateFallbackIcon(large), nullptr);
        EXPECT_NE(ZUVIGlobalData.GetAlternateFallbackIcon(large), icon);
    }
}

TEST(LibraryWindows, StandardCommandIdRanges)
{
    // The pairs sit on both sides of the range edges: 0xE11F is in and 0xE120 out, 0xF1EF in and
    // 0xF1F0 out, 0xFEFF out and 0xFF00 in. A wrong comparison at one of these ends shows up here.
    const std::pair<UINT, BOOL> cases[] = {{0xE110, TRUE},  {0xE11F, TRUE},  {0xE120, FALSE}, {0xE210, TRUE},
                                           {0xE21F, TRUE},  {0xE220, FALSE}, {0xF000, TRUE},  {0xF1EF, TRUE},
                                           {0xF1F0, FALSE}, {0xFEFF, FALSE}, {0xFF00, TRUE},  {100, FALSE}};
    for (const auto& [id, standard] : cases)
        EXPECT_EQ(ZUVIIsStandardCommandId(id), standard) << std::hex << id;
}

TEST(LibraryWindows, TheUserToolsEntryCommandIsStandardWhileItsManagerLives)
{
    constexpr UINT kToolsEntry = 0x8100;
    EXPECT_FALSE(ZUVIIsStandardCommandId(kToolsEntry));
    {
        // The inner block limits the manager's life. Its entry id counts as standard from
        // construction until destruction, so the answer for the same id changes twice in this
        // test.
        CZUVIUserToolsManager tools(kToolsEntry, 0x8110, 0x8120);
        EXPECT_TRUE(ZUVIIsStandardCommandId(kToolsEntry));
        EXPECT_FALSE(ZUVIIsStandardCommandId(0x8110));  // the tools themselves are the application's
    }
    EXPECT_FALSE(ZUVIIsStandardCommandId(kToolsEntry));
}

// The four cursors are distinct images of the SVG icon list at icon size, made once; other
// standard cursors have none.
TEST(LibraryWindows, ScaledCursorsAreIconsOfTheSvgIconList)
{
    std::set<HCURSOR> cursors;
    for (LPCTSTR id : {IDC_CROSS, IDC_WAIT, IDC_IBEAM, IDC_UPARROW})
    {
        HCURSOR cursor = ZUVIGlobalData.LoadScaledCursor(id);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(ZUVIGlobalUtils.MeasureIcon(cursor),
                  CSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)));
        EXPECT_EQ(ZUVIGlobalData.LoadScaledCursor(id), cursor) << "kept";
        // The set drops repeats, so a size of four at the end proves that no two ids share an
        // image.
        cursors.insert(cursor);
    }
    EXPECT_EQ(cursors.size(), 4u);
    for (LPCTSTR id : {IDC_ARROW, IDC_HAND})
        EXPECT_EQ(ZUVIGlobalData.LoadScaledCursor(id), nullptr);

    // The I-beam is the error icon: its red disc around a white cross.
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(ZUVIGlobalData.LoadScaledCursor(IDC_IBEAM), &info));
    const int side = ::GetSystemMetrics(SM_CXICON);
    std::vector<DWORD> pixels(size_t(side) * side);
    BITMAPINFO format{};
    // The negative height asks for rows from the top down, so the pixel at (x, y) is at y * side +
    // x. With 32 bits a pixel the rows need no padding.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB};
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, info.hbmColor, 0, UINT(side), pixels.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    // (12, 6) lies in the disc whether the 16-unit document is drawn at icon size or at its own.
    const DWORD disc = pixels[size_t(6) * side + 12];
    // The shift binds tighter than the mask, so this takes bits 16 to 23, the red byte. The low
    // byte is blue, and requiring it to be small rules out the white of the cross, which is high
    // in both.
    EXPECT_GT(disc >> 16 & 0xFF, 0xC0u) << std::hex << disc;
    EXPECT_LT(disc & 0xFF, 0x60u) << std::hex << disc;
}

TEST(LibraryWindows, UiScaleFollowsTheDpiScaleOnlyWhileScalingIsOn)
{
    const double savedScale = ZUVIGlobalData.dpiScale;
    const int savedEnabled = ZUVIGlobalData.dpiScalingEnabled;
    const struct
    {
        double scale;
        int enabled;
        // The scale counts only while the flag is set, so 1.5 with the flag at 0 gives 1.0.
        double expected;
    } cases[] = {{1.5, 1, 1.5}, {1.5, 0, 1.0}, {2.0, 1, 2.0}, {1.0, 1, 1.0}};
    for (const auto& c : cases)
    {
        ZUVIGlobalData.dpiScale = c.scale;
        ZUVIGlobalData.dpiScalingEnabled = c.enabled;
        // Exact comparison of doubles works because the expected values are passed through or are
        // the constant 1.0. EXPECT is used so that a failure still reaches the lines that restore
        // the fields.
        EXPECT_EQ(ZUVIGlobalData.GetUiScale(), c.expected) << c.scale << " " << c.enabled;
    }
    ZUVIGlobalData.dpiScale = savedScale;
    ZUVIGlobalData.dpiScalingEnabled = savedEnabled;
}

TEST(LibraryWindows, ReservedCommandIdComesFromALibraryApplication)
{
    {
        // The block ends the plain application before the library one is made, so the two never
        // exist together. An application that is not of the library's class has no reserved id,
        // and the answer is 0.
        CWinApp plainApp(L"PlainApp");
        EXPECT_EQ(ZUVIGetAppReservedCommandId(), 0u);
    }
    CZUVIWinApp app(L"LibraryApp");
    EXPECT_EQ(ZUVIGetAppReservedCommandId(), 0u);
    app.m_nAppReservedCommandId = 0x9000;
    EXPECT_EQ(ZUVIGetAppReservedCommandId(), 0x9000u);
}

// A frame with a child and a grandchild, a floating mini frame it owns holding a child, and a
// plain popup it owns holding a child.
class ParentFrameTest : public testing::Test
{
protected:
    // The order follows the tree: a window must exist before it can be parent or owner of the next
    // one.
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW));
        CreateChild(m_child, m_frame);
        CreateChild(m_grandchild, m_child);
        ASSERT_TRUE(m_miniFrame.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Floating", WS_POPUP | WS_CAPTION,
                                         CRect(0, 0, 100, 100), &m_frame, 0));
        CreateChild(m_floatingChild, m_miniFrame);
        ASSERT_TRUE(m_popup.CreateEx(0, AfxRegisterWndClass(0), L"Popup", WS_POPUP, CRect(0, 0, 50, 50), &m_frame, 0));
        CreateChild(m_popupChild, m_popup);
    }
    void TearDown() override
    {
        // The owned windows go first, because destroying the frame would take them along. The
        // frame comes last since its object is gone once its window is, and the reference must not
        // be used after that.
        m_popup.DestroyWindow();
        m_miniFrame.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure
    // therefore ends this helper, not the SetUp that called it.
    static void CreateChild(CWnd& child, CWnd& parent)
    {
        ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    }

    CFrameWnd& m_frame = *new CFrameWnd;  // deletes itself with its window
    CWnd m_child, m_grandchild, m_floatingChild, m_popupChild, m_popup;
    CZUVIMiniFrameWnd m_miniFrame;
};

TEST_F(ParentFrameTest, TheNearestFrameAboveAWindow)
{
    // A CWnd object with no window behind it must be treated like a null pointer.
    CWnd noWindow;
    const struct
    {
        const CWnd* window;
        // When TRUE, the search gives up at a top-level window that is not a frame. When FALSE, it
        // goes on through the owner.
        BOOL stopAtTopLevel;
        const CFrameWnd* expected;
    } cases[] = {
        {nullptr, FALSE, nullptr},           {&noWindow, FALSE, nullptr},
        {&m_grandchild, FALSE, &m_frame},    {&m_grandchild, TRUE, &m_frame},
        {&m_floatingChild, FALSE, &m_frame},  // the mini frame leads to its owner
        {&m_floatingChild, TRUE, &m_frame},  {&m_popupChild, FALSE, &m_frame},
        {&m_popupChild, TRUE, nullptr},  // the popup is a top-level window on the way
        {&m_frame, FALSE, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ZUVIFindParentFrameWnd(cases[i].window, cases[i].stopAtTopLevel), cases[i].expected) << i;
}

// A parent that records the messages its child's background painting sends it.
struct ParentLog
{
    // Zero tells the library that the parent did not paint, so it goes on to its other ways.
    // Nonzero says the work is done.
    LRESULT answerToLibraryMessage = 0;
    std::vector<UINT> messages;
};

LRESULT CALLBACK ParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto log = reinterpret_cast<ParentLog*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // The log pointer is null until SetUp stores it, so messages sent while the window is being
    // created go to the default procedure.
    if (log != nullptr && (message == RUVO_ONERASECHILDCONTROLBACKGROUND || message == WM_ERASEBKGND))
    {
        log->messages.push_back(message);
        // 1 reports the background as erased. Neither logged message reaches the default
        // procedure.
        return message == WM_ERASEBKGND ? 1 : log->answerToLibraryMessage;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class ParentBackgroundTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs for each test, so the second registration fails because the class already
        // exists. The result is not checked, and the window is made from the class registered
        // first.
        WNDCLASSW windowClass{0,       ParentProc, 0,       0,       ::GetModuleHandleW(nullptr),
                              nullptr, nullptr,    nullptr, nullptr, L"ZUVITestParent"};
        ::RegisterClassW(&windowClass);
        m_parent = ::CreateWindowW(L"ZUVITestParent", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                   nullptr, nullptr);
        ::SetWindowLongPtrW(m_parent, GWLP_USERDATA, LONG_PTR(&m_log));
        m_child =
            ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 20, m_parent, nullptr, nullptr, nullptr);
    }
    // Destroying the parent destroys the child too. The log is a member of the fixture and
    // outlives both windows.
    void TearDown() override { ::DestroyWindow(m_parent); }

    BOOL Paint()
    {
        CDC dc;
        // The device context comes from GetDC and must go back through ReleaseDC. Detach takes it
        // out of the CDC first, as the CDC destructor would otherwise delete a context it did not
        // create.
        dc.Attach(::GetDC(m_child));
        const BOOL painted = ZUVIGlobalData.PaintParentBackground(CWnd::FromHandle(m_child), &dc);
        ::ReleaseDC(m_child, dc.Detach());
        return painted;
    }

    ParentLog m_log;
    HWND m_parent = nullptr;
    HWND m_child = nullptr;
};

TEST_F(ParentBackgroundTest, AParentThatPaintsIsNotAskedToErase)
{
    m_log.answerToLibraryMessage = 1;
    EXPECT_TRUE(Paint());
    // Comparing the whole list shows that nothing followed the library message, not even an erase
    // request.
    EXPECT_EQ(m_log.messages, std::vector<UINT>{RUVO_ONERASECHILDCONTROLBACKGROUND});
}

TEST_F(ParentBackgroundTest, OtherwiseTheParentErasesUnderTheChild)
{
    EXPECT_TRUE(Paint());
    // Must be an ASSERT, since front and back on an empty list are undefined. The count is a lower
    // bound because painting through the visual styles may add erase requests between the first
    // and the last message.
    ASSERT_GE(m_log.messages.size(), 2u);
    EXPECT_EQ(m_log.messages.front(), RUVO_ONERASECHILDCONTROLBACKGROUND);
    EXPECT_EQ(m_log.messages.back(), UINT(WM_ERASEBKGND));
}

// Stands in for the visual styles' parent painting and counts the calls; fails so that the parent
// is asked to erase next.
int g_themeParentPaints = 0;
// The signature has to match the function pointer it replaces, calling convention included.
HRESULT WINAPI CountThemeParentPaint(HWND, HDC, const RECT*)
{
    ++g_themeParentPaints;
    return E_FAIL;
}

// A dialog bar that records the messages its child's background painting sends it.
class CLoggingDialogBar : public CZUVIDialogBar
{
public:
    std::vector<UINT> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_ONERASECHILDCONTROLBACKGROUND || message == WM_ERASEBKGND)
            messages.push_back(message);
        // Messages are only noted and then passed on, so the bar answers them just as its base
        // class does.
        return CZUVIDialogBar::WindowProc(message, wParam, lParam);
    }
};

TEST(LibraryWindows, VisualStylesNeverPaintUnderTheControlsOfADialogBar)
{
    // Kept so that the real function, or null where there is none, can be put back at the end of
    // the test.
    const auto savedThemeParentPaint = ZUVIGlobalData.pfnDrawThemeParentBackground;
    ZUVIGlobalData.pfnDrawThemeParentBackground = CountThemeParentPaint;
    CLoggingDialogBar dialogBar;
    ASSERT_TRUE(dialogBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd plainParent;
    ASSERT_TRUE(plainParent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));

    // The same child is painted on two parents: the theme function must be called once for a plain
    // window and not at all for a dialog bar.
    const struct
    {
        CWnd* parent;
        int themeParentPaints;
    } cases[] = {{&plainParent, 1}, {&dialogBar, 0}};
    for (const auto& c : cases)
    {
        CWnd child;
        ASSERT_TRUE(child.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 40), c.parent, 1));
        // Reset after the child is created, so that only calls made by the painting below are
        // counted.
        g_themeParentPaints = 0;
        CClientDC dc(&child);
        ZUVIGlobalData.PaintParentBackground(&child, &dc);
        EXPECT_EQ(g_themeParentPaints, c.themeParentPaints);
        // Destroyed before its CWnd goes out of scope, and before the parent is used again in the
        // checks that follow.
        child.DestroyWindow();
    }
    // The dialog bar was asked to paint, then to erase under the child.
    EXPECT_EQ(dialogBar.messages, (std::vector<UINT>{RUVO_ONERASECHILDCONTROLBACKGROUND, WM_ERASEBKGND}));

    ZUVIGlobalData.pfnDrawThemeParentBackground = savedThemeParentPaint;
    plainParent.DestroyWindow();
    dialogBar.DestroyWindow();
}

TEST(LibraryWindows, AChildWithoutAWindowPaintsNothing)
{
    // Neither object has a handle, so the call must return FALSE before it sends a message or
    // draws.
    CWnd nothing;
    CDC dc;
    EXPECT_FALSE(ZUVIGlobalData.PaintParentBackground(&nothing, &dc));
}
}  // namespace
